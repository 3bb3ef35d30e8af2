// The small routines under the nonlinear least-squares solver: machine constants, guarded
// dot products and norms, strided copies, packed triangular operations against dense
// arithmetic, the pivoted QR factorisation and the smallest-singular-value estimate.
#include "numerics/nonlinear/UserRegression.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// An object whose constructor does nothing (no parameters): its members serve as routines.
struct KernelSolver {
    double x = 0, y = 0, parameters[2] = {0, 0};
    BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas solver{&x, &y, 0, nullptr, parameters, 0, nullptr, 6};
};

// A Jacobian of n rows and p columns in both forms the kernels take, by row pointers and
// by columns, holding value(i, c) at each element (both 1-based).
struct TwoFormJacobian {
    std::vector<std::vector<double>> rows;
    std::vector<double> columnValues;
    JacobianColumns columns;
    std::vector<double*> j;
    template <class Value>
    TwoFormJacobian(int n, int p, Value value)
        : rows(n + 1, std::vector<double>(p + 2, 0.0)), columnValues(static_cast<size_t>(p) * (n + 1), 0.0),
          columns{columnValues.data(), n + 1}, j(n + 1)
    {
        for (int i = 1; i <= n; ++i) {
            j[i] = rows[i].data();
            for (int c = 1; c <= p; ++c) rows[i][c] = columns.Column(c)[i] = value(i, c);
        }
    }
};

// Packed lower triangle of order m (1-based, (i, j) at i(i-1)/2 + j) to and from dense.
std::vector<std::vector<double>> KernelDense(const std::vector<double>& packed, int m)
{
    std::vector<std::vector<double>> a(m + 1, std::vector<double>(m + 1, 0.0));
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= i; ++j) a[i][j] = packed[i * (i - 1) / 2 + j];
    return a;
}

TEST(LeastSquaresKernels, MachineConstantsAreTheIeeeDoubleOnes)
{
    KernelSolver k;
    auto& s = k.solver;
    EXPECT_EQ(s.Consonanter_Detach_From_Thread(1), 2.2250738585072014e-308);
    EXPECT_EQ(s.Consonanter_Detach_From_Thread(2), 1.7976931348623157e308);
    EXPECT_EQ(s.Consonanter_Detach_From_Thread(3), 1.1102230246251565e-16);
    EXPECT_EQ(s.Consonanter_Detach_From_Thread(4), 2.220446049250313e-16);
    EXPECT_EQ(s.Consonanter_Detach_From_Thread(5), 0.3010299956639812);
    EXPECT_EQ(s.LEAST_SQR_TEMP(1), DBL_MIN);
    EXPECT_DOUBLE_EQ(s.LEAST_SQR_TEMP(2), 1.492413793947814e-154);
    EXPECT_EQ(s.LEAST_SQR_TEMP(3), 2.220446049250313e-16);
    EXPECT_DOUBLE_EQ(s.LEAST_SQR_TEMP(4), 1.4893708749673679e-08);
    EXPECT_DOUBLE_EQ(s.LEAST_SQR_TEMP(5), 1.3401102349163122e+154);
    EXPECT_EQ(s.LEAST_SQR_TEMP(6), DBL_MAX);
    EXPECT_EQ(s.LEAST_SQR_TEMP(7), 0);
    const int integers[16] = {5, 6, 7, 6, 32, 4, 2, 31, 2147483647, 2, 24, -125, 128, 53, -1021, 1024};
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(s.Finn_Rette_Komp_Stuff(i), integers[i - 1]) << i;
    EXPECT_EQ(s.Finn_Consonanter_Mellom(1), 6);
    EXPECT_EQ(s.Finn_Consonanter_Mellom(2), 7);
    EXPECT_EQ(s.Finn_Consonanter_Mellom(3), 5);
    for (int unit : {0, 4, 5}) EXPECT_EQ(s.Finn_Consonanter_Mellom(unit), 0);
}

TEST(LeastSquaresKernels, GuardedProductsAndNormsAvoidUnderflow)
{
    KernelSolver k;
    auto& s = k.solver;
    EXPECT_EQ(s.guardThreshold, 0);
    double tiny[] = {0, 1e-160, -3e-155, 1e-200}, small[] = {0, 2e-160, 1e-156, 5e-170};
    EXPECT_EQ(s.Punkt_Product(3, tiny, small), 0);
    EXPECT_DOUBLE_EQ(s.guardThreshold, 1.492413793947814e-154);   // kept on first use
    double a[] = {0, 1, 2, 3}, b[] = {0, 4, -5, 6};
    EXPECT_EQ(s.Punkt_Product(3, a, b), 12);
    EXPECT_EQ(s.Punkt_Product(0, a, b), 0);
    // The column forms read the same numbers from rows.
    double r1[] = {0, 1, 4}, r2[] = {0, 2, -5}, r3[] = {0, 3, 6};
    double* m[] = {nullptr, r1, r2, r3};
    EXPECT_EQ(s.Punkt_Product(3, a, m, 2), 12);
    EXPECT_EQ(s.Punkt_Product(3, m, 1, b), 12);
    EXPECT_EQ(s.Punkt_Product(3, m, 1, m, 2), 12);
    EXPECT_EQ(s.Punkt_Product(2, m, 1, 2, m, 2, 2), -10 + 18);
    EXPECT_EQ(s.Punkt_Product(2, m, 1, 2, b, 2), -10 + 18);

    double three4[] = {0, 3, 4}, one[] = {0, 0, -7, 0}, zeros[] = {0, 0, 0};
    EXPECT_EQ(s.New_Eigen_Step_Search(2, three4), 5);
    EXPECT_EQ(s.New_Eigen_Step_Search(3, one), 7);
    EXPECT_EQ(s.New_Eigen_Step_Search(2, zeros), 0);
    EXPECT_EQ(s.New_Eigen_Step_Search(0, three4), 0);
    double c1[] = {0, 3}, c2[] = {0, 4};
    double* column[] = {nullptr, c1, c2};
    EXPECT_EQ(s.New_Eigen_Step_Search(2, column, 1), 5);
    EXPECT_EQ(s.New_Eigen_Step_Search(1, column, 1, 2), 4);
    double huge[] = {0, 3e300, 4e300}, minute[] = {0, 3e-300, 4e-300};
    EXPECT_DOUBLE_EQ(s.New_Eigen_Step_Search(2, huge), 5e300);
    EXPECT_DOUBLE_EQ(s.New_Eigen_Step_Search(2, minute), 5e-300);
}

TEST(LeastSquaresKernels, TheFourPhaseNormMatchesAPlainSumAtEveryScale)
{
    KernelSolver k;
    const double u[] = {0.5, -1.25, 3, 0, 2.5e-3, -7, 1e-12, 4};
    double plain = 0;
    for (double e : u) plain += e * e;
    plain = std::sqrt(plain);
    for (double scale : {1e-200, 1.0, 1e200}) {
        // stride 1, and stride 2 with other values between
        std::vector<double> one(1), two(1);
        for (double e : u) {
            one.push_back(scale * e);
            two.push_back(scale * e);
            two.push_back(12345.0);
        }
        int count = 8;
        EXPECT_NEAR(k.solver.NULL_ALL_ENTRIES(count, one.data(), 1), scale * plain, 1e-14 * scale * plain) << scale;
        EXPECT_NEAR(k.solver.NULL_ALL_ENTRIES(count, two.data(), 2), scale * plain, 1e-14 * scale * plain) << scale;
    }
    int none = 0;
    double x[] = {0, 1};
    EXPECT_EQ(k.solver.NULL_ALL_ENTRIES(none, x, 1), 0);
}

TEST(LeastSquaresKernels, StridedCopiesReachEveryElement)
{
    KernelSolver k;
    struct Case {
        int count, incx, incy;
    } cases[] = {{6, 1, 1}, {7, 1, 1}, {15, 1, 1}, {5, 2, 2}, {5, -1, 1}};
    for (const Case& c : cases) {
        std::vector<double> x(40), y(40, -1.0);
        for (int i = 0; i < 40; ++i) x[i] = i;
        int count = c.count;
        k.solver.DCOPY(count, x.data(), c.incx, y.data(), c.incy);
        for (int i = 0; i < c.count; ++i) {
            // element i of each vector, counted from its first element in its direction
            const int ix = c.incx > 0 ? 1 + i * c.incx : 1 + (c.count - 1 - i) * -c.incx;
            const int iy = c.incy > 0 ? 1 + i * c.incy : 1 + (c.count - 1 - i) * -c.incy;
            EXPECT_EQ(y[iy], x[ix]) << c.count << " " << c.incx << " " << c.incy << " " << i;
        }
        int written = 0;
        for (double v : y) written += v != -1.0;
        EXPECT_EQ(written, c.count);
        std::vector<int> xi(40), yi(40, -1);
        for (int i = 0; i < 40; ++i) xi[i] = i;
        count = c.count;
        k.solver.Reset_Next_Iteration(count, xi.data(), c.incx, yi.data(), c.incy);
        k.solver.ReIteraate_New(c.count, xi.data(), c.incx, yi.data(), c.incy);
        for (int i = 0; i < 40; ++i) EXPECT_EQ(yi[i] == -1 ? y[i] == -1.0 : yi[i] == y[i], true) << i;
    }
}

TEST(LeastSquaresKernels, PackedTriangularOperationsAgreeWithDenseArithmetic)
{
    KernelSolver k;
    auto& s = k.solver;
    constexpr int m = 4;
    // A = B B' + I, positive definite
    const double b[m][m] = {{2, 0.5, -1, 0}, {1, 3, 0.25, -0.5}, {0, -1, 1.5, 2}, {0.5, 0.75, -2, 1}};
    std::vector<double> a(m * (m + 1) / 2 + 1);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= i; ++j) {
            double sum = i == j ? 1 : 0;
            for (int l = 0; l < m; ++l) sum += b[i - 1][l] * b[j - 1][l];
            a[i * (i - 1) / 2 + j] = sum;
        }
    std::vector<double> l(a.size());
    int failed = -1;
    s.LSQRT(1, m, l.data(), a.data(), failed);
    ASSERT_EQ(failed, 0);
    const auto L = KernelDense(l, m);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= i; ++j) {
            double sum = 0;
            for (int q = 1; q <= m; ++q) sum += L[i][q] * L[j][q];
            EXPECT_NEAR(sum, a[i * (i - 1) / 2 + j], 1e-13) << i << " " << j;
        }
    // L x = y and L' x = y
    double y[] = {0, 1, -2, 0.5, 3}, x[m + 1], xt[m + 1];
    s.NULL_Set_Curl(m, x, l.data(), y);
    s.Get_Previous_Iteration_By_name(m, xt, l.data(), y);
    for (int i = 1; i <= m; ++i) {
        double lx = 0, ltx = 0;
        for (int q = 1; q <= m; ++q) {
            lx += L[i][q] * x[q];
            ltx += L[q][i] * xt[q];
        }
        EXPECT_NEAR(lx, y[i], 1e-13) << i;
        EXPECT_NEAR(ltx, y[i], 1e-13) << i;
    }
    // Leading zeros of y give zeros without arithmetic.
    double z[] = {0, 0, 0, 1, 0}, zx[m + 1] = {7, 7, 7, 7, 7};
    s.NULL_Set_Curl(m, zx, l.data(), z);
    EXPECT_EQ(zx[1], 0);
    EXPECT_EQ(zx[2], 0);
    // L^-1 in place, and L'L
    std::vector<double> inverse(l);
    s.Pasvik_Dalen_Get(m, inverse.data(), inverse.data());
    const auto Li = KernelDense(inverse, m);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j) {
            double sum = 0;
            for (int q = 1; q <= m; ++q) sum += Li[i][q] * L[q][j];
            EXPECT_NEAR(sum, i == j ? 1 : 0, 1e-13) << i << " " << j;
        }
    std::vector<double> ltl(l);
    s.OT_Bacg_Step(m, ltl.data(), ltl.data());
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= i; ++j) {
            double sum = 0;
            for (int q = 1; q <= m; ++q) sum += L[q][i] * L[q][j];
            EXPECT_NEAR(ltl[i * (i - 1) / 2 + j], sum, 1e-13) << i << " " << j;
        }
    // y = S x for the packed symmetric A
    int order = m;
    double sx[m + 1];
    s.NesteGangetabell(order, sx, a.data(), y);
    for (int i = 1; i <= m; ++i) {
        double sum = 0;
        for (int q = 1; q <= m; ++q) sum += (q <= i ? a[i * (i - 1) / 2 + q] : a[q * (q - 1) / 2 + i]) * y[q];
        EXPECT_NEAR(sx[i], sum, 1e-12) << i;
    }
}

TEST(LeastSquaresKernels, CholeskyReportsTheFirstRowThatIsNotPositive)
{
    KernelSolver k;
    // rows 1 and 2 fine, row 3 reduces to 4 - 1 - 4 = -1
    double a[] = {0, 1, 0, 4, 1, 4, 4};
    double l[7];
    int failed = 0;
    k.solver.LSQRT(1, 3, l, a, failed);
    EXPECT_EQ(failed, 3);
    EXPECT_DOUBLE_EQ(l[6], -1);
}

TEST(LeastSquaresKernels, PivotedQrReproducesTheMatrixAndFlagsItsRank)
{
    KernelSolver k;
    auto& s = k.solver;
    constexpr int n = 6, p = 3;
    const double values[n][p] = {{1, 10, 0.5}, {2, -3, 0.25}, {0.5, 4, 1}, {-1, 2, 2}, {3, 1, -0.5}, {0, 5, 1.5}};
    std::vector<std::vector<double>> rows(n + 1, std::vector<double>(p + 2, 0.0));
    std::vector<double*> j(n + 1);
    for (int i = 1; i <= n; ++i) {
        for (int c = 1; c <= p; ++c) rows[i][c] = values[i - 1][c - 1];
        j[i] = rows[i].data();
    }
    double rDiag[p + 1], work[p + 1];
    int perm[p + 1], rank = -7, rowDim = n, count = n, columns = p;
    s.Get_Eig_Val_For_CT(rowDim, count, columns, j.data(), rDiag, perm, rank, 0, work);
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(perm[1], 2);   // the column of largest norm first
    // Q R column by column: Q = H1 H2 H3, H_k = I - u_k u_k' with u_k below the diagonal
    for (int c = 1; c <= p; ++c) {
        std::vector<double> col(n + 1, 0.0);
        for (int i = 1; i < c; ++i) col[i] = j[i][c];
        col[c] = rDiag[c];
        for (int h = p; h >= 1; --h) {
            double dot = 0;
            for (int i = h; i <= n; ++i) dot += j[i][h] * col[i];
            for (int i = h; i <= n; ++i) col[i] -= j[i][h] * dot;
        }
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(col[i], values[i - 1][perm[c] - 1], 1e-14 * 10) << i << " " << c;
    }
    // Q' r applied twice returns r (Q' Q = I through the stored reflections).
    double r[n + 1] = {0, 1, 2, 3, 4, 5, 6};
    s.Product_Cat_1_Detach(rowDim, count, columns, j.data(), r, rank);
    double norm = 0;
    for (int i = 1; i <= n; ++i) norm += r[i] * r[i];
    EXPECT_NEAR(norm, 91, 1e-12);

    // A zero column leaves no acceptable pivot for the last step; a column below the
    // smallest normal double has its largest element below it.
    for (double fill : {0.0, 1e-310}) {
        for (int i = 1; i <= n; ++i) {
            for (int c = 1; c <= p; ++c) rows[i][c] = values[i - 1][c - 1];
            rows[i][3] = fill;
        }
        s.Get_Eig_Val_For_CT(rowDim, count, columns, j.data(), rDiag, perm, rank, 0, work);
        EXPECT_EQ(rank, fill == 0 ? 3 : -3) << fill;
        EXPECT_EQ(rDiag[3], 0);
    }
}

// The iteration works on a column copy of J: its forms of the factorisation, of Q' r, of
// the products with R, of the scale update and the passes over several columns must give
// the very bits of the row-pointer forms (equal, not near), on matrices whose values span
// the guard threshold and many orders of magnitude, with and without a rank deficiency.
TEST(LeastSquaresKernels, ColumnFormsGiveTheBitsOfTheRowForms)
{
    KernelSolver k;
    auto& s = k.solver;
    constexpr int p = 9;
    // A small Jacobian, and one tall enough for its columns to be shared among threads.
    for (const int n : {23, 40000}) {
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(n);
            auto element = [](int i, int c) {
                if ((i + c) % 11 == 0) return 1e-160 * (c - 4.5);   // around the guard threshold
                return std::sin(1.3 * i + 0.7 * c * c) * std::pow(10.0, (i * c) % 9 - 4);
            };
            TwoFormJacobian jacobian(n, p, [&](int i, int c) {
                if (variant == 1 && c == 6) return 0.0;                  // a zero column
                if (variant == 2 && c == 4) return 2 * element(i, 2);    // a dependent column
                return element(i, c);
            });
            auto& rows = jacobian.rows;
            const JacobianColumns columns = jacobian.columns;
            auto& j = jacobian.j;
            int rowDim = n, count = n, width = p, rankRows = -7, rankColumns = -7;
            double rDiagRows[p + 1], rDiagColumns[p + 1], workRows[p + 1], workColumns[p + 1];
            int permRows[p + 1], permColumns[p + 1];
            s.Get_Eig_Val_For_CT(rowDim, count, width, j.data(), rDiagRows, permRows, rankRows, 0, workRows);
            s.Get_Eig_Val_For_CT(rowDim, count, width, columns, rDiagColumns, permColumns, rankColumns, 0, workColumns);
            ASSERT_EQ(rankRows, rankColumns) << variant;
            for (int c = 1; c <= p; ++c) {
                EXPECT_EQ(permRows[c], permColumns[c]) << variant << " " << c;
                EXPECT_EQ(rDiagRows[c], rDiagColumns[c]) << variant << " " << c;
                for (int i = 1; i <= n; ++i) ASSERT_EQ(rows[i][c], columns.Column(c)[i]) << variant << " " << i << " " << c;
            }
            std::vector<double> rRows(n + 1), rColumns(n + 1);
            for (int i = 1; i <= n; ++i) rRows[i] = rColumns[i] = std::cos(0.9 * i) * (i % 4 + 1);
            s.Product_Cat_1_Detach(rowDim, count, width, j.data(), rRows.data(), rankRows);
            s.Product_Cat_1_Detach(rowDim, count, width, columns, rColumns.data(), rankColumns);
            for (int i = 1; i <= n; ++i) EXPECT_EQ(rRows[i], rColumns[i]) << variant << " " << i;
            for (int mode : {2, 3}) {
                double x[p + 1], yRows[p + 1], yColumns[p + 1], zRows[p + 1], zColumns[p + 1];
                for (int c = 1; c <= p; ++c) x[c] = 0.25 * c - 1.1;
                s.EigenVector_Next_Iteration_A(mode, permRows, j.data(), rowDim, width, rDiagRows, x, yRows, zRows);
                s.EigenVector_Next_Iteration_A(mode, permColumns, columns, rowDim, width, rDiagColumns, x, yColumns,
                                               zColumns);
                for (int c = 1; c <= p; ++c) EXPECT_EQ(yRows[c], yColumns[c]) << variant << " " << mode << " " << c;
            }
        }
    }

    // The scale update: IV(16) = 1 (adaptive), V(41) the decay, V(87..) thresholds and
    // V(87 + p..) replacements, S at IV(53) with one positive diagonal element.
    for (const int n : {23, 40000}) {
        SCOPED_TRACE(n);
        TwoFormJacobian jacobian(n, p, [](int i, int c) { return c == 3 ? 1e-9 : std::exp(-0.3 * i * c); });
        const JacobianColumns columns = jacobian.columns;
        auto& j = jacobian.j;
        int iv[60] = {0};
        iv[16] = 1;
        iv[53] = 120;
        std::vector<double> v(200, 0.0);
        v[41] = 0.6;
        for (int c = 1; c <= p; ++c) {
            v[86 + c] = 1e-6;
            v[86 + p + c] = 1.0;
        }
        v[120 + 2] = 0.5;   // S(2, 2)
        double dRows[p + 1], dColumns[p + 1];
        for (int c = 1; c <= p; ++c) dRows[c] = dColumns[c] = 0.3 * c;
        s.Lag_Mange_av_Informasjonen(dRows, iv, j.data(), n, n, p, v.data());
        s.Lag_Mange_av_Informasjonen(dColumns, iv, columns, n, n, p, v.data());
        for (int c = 1; c <= p; ++c) EXPECT_EQ(dRows[c], dColumns[c]) << c;
        EXPECT_EQ(dRows[3], 1.0);   // a column below its threshold takes the replacement

        // Several dot products or norms in one pass, against one at a time, for every width
        // of the passes and the rest.
        std::vector<double*> starts(p);
        for (int c = 1; c <= p; ++c) starts[c - 1] = columns.Column(c);
        std::vector<double> x(n + 1);
        for (int i = 1; i <= n; ++i) x[i] = i % 5 == 0 ? 1e-170 : std::sin(2.1 * i) * 1e3;
        for (int m = 1; m <= p; ++m) {
            std::vector<double> first(m), second(m), norms(m);
            s.Punkt_Products(n, x.data(), true, starts.data(), m, first.data());
            s.Punkt_Products(n, x.data(), false, starts.data(), m, second.data());
            s.New_Eigen_Step_Searches(n, starts.data(), m, norms.data());
            for (int c = 0; c < m; ++c) {
                EXPECT_EQ(first[c], s.Punkt_Product(n, x.data(), starts[c])) << m << " " << c;
                EXPECT_EQ(second[c], s.Punkt_Product(n, starts[c], x.data())) << m << " " << c;
                EXPECT_EQ(norms[c], s.New_Eigen_Step_Search(n, starts[c])) << m << " " << c;
            }
        }
    }
}

TEST(LeastSquaresKernels, TheSmallestSingularValueEstimateIsNearTheTrueOne)
{
    KernelSolver k;
    // L = [[a, 0], [b, c]]: the singular values are the roots of σ⁴ - (a² + b² + c²) σ² + a²c².
    struct Case {
        double a, b, c;
    } cases[] = {{2, 1, 0.5}, {1, 100, 1}, {1e-3, 1, 5}, {3, 0, 4}};
    for (const Case& c : cases) {
        double l[] = {0, c.a, c.b, c.c}, x[3], y[3];
        const double t = c.a * c.a + c.b * c.b + c.c * c.c;
        const double smallest = std::sqrt((t - std::sqrt(t * t - 4 * c.a * c.a * c.c * c.c)) / 2);
        const double estimate = k.solver.Pasvik_Ikke_Stoerste(2, l, x, y);
        EXPECT_GE(estimate, smallest * (1 - 1e-12)) << c.a << " " << c.b << " " << c.c;
        EXPECT_LE(estimate, 3 * smallest) << c.a << " " << c.b << " " << c.c;
    }
    double singular[] = {0, 1, 2, 0}, x[3], y[3];
    EXPECT_EQ(k.solver.Pasvik_Ikke_Stoerste(2, singular, x, y), 0);
    // and the relative difference of two points in scaled terms
    double d[] = {0, 1, 10}, a[] = {0, 1, 2}, b[] = {0, 1.5, 2};
    EXPECT_DOUBLE_EQ(k.solver.Pasvik_Ikke_Minste(2, d, a, b), 0.5 / 40);
    double zero[] = {0, 0, 0};
    EXPECT_EQ(k.solver.Pasvik_Ikke_Minste(2, d, zero, zero), 0);
}

} // namespace
