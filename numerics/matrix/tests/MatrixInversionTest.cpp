#include "numerics/matrix/MatrixInversion.h"

#include "numerics/matrix/MatrixStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Rows = std::vector<std::vector<double>>;

double** Make(const Rows& r, long base = 0)
{
    const long n = static_cast<long>(r.size()), c = static_cast<long>(r[0].size());
    double** m = CreateAMatrix(n + base, c + base, -99.0);
    for (long i = 0; i < n; i++)
        for (long j = 0; j < c; j++) m[i + base][j + base] = r[i][j];
    return m;
}

void ExpectMatrix(double** m, const Rows& r, long base = 0, double tol = 1e-13)
{
    for (size_t i = 0; i < r.size(); i++)
        for (size_t j = 0; j < r[i].size(); j++)
            EXPECT_NEAR(m[i + base][j + base], r[i][j], tol) << i << "," << j;
}

TEST(MatrixInversion, PlainVanillaCases)
{
    double** a = Make({{2, 0}, {0, 4}});
    double** inv = CreateAMatrix(2, 2, 9.0);
    double det = 0;
    EXPECT_EQ(FindInverseOfSquareMatrixPlainVanilla(a, inv, 2, &det), 1);
    ExpectMatrix(inv, {{0.5, 0}, {0, 0.25}});
    ExpectMatrix(a, {{1, 0}, {0, 1}});
    EXPECT_EQ(det, 8.0);
    KillAMatrix(a, 2);

    // Zero diagonal: refused before any work.
    a = Make({{0, 1}, {1, 0}});
    det = 77;
    EXPECT_EQ(FindInverseOfSquareMatrixPlainVanilla(a, inv, 2, &det), 0);
    ExpectMatrix(a, {{0, 1}, {1, 0}});
    ExpectMatrix(inv, {{0.5, 0}, {0, 0.25}});
    EXPECT_EQ(det, 77.0);
    KillAMatrix(a, 2);

    // The second pivot vanishes during elimination.
    a = Make({{1, 2}, {2, 4}});
    EXPECT_EQ(FindInverseOfSquareMatrixPlainVanilla(a, inv, 2, &det), -1);
    EXPECT_EQ(det, 77.0);
    KillAMatrix(a, 2);
    KillAMatrix(inv, 2);
}

TEST(MatrixInversion, FullPivotingBothOrigins)
{
    struct Case {
        Rows a, inverse;
        double det;
    };
    // Reference inverses computed independently (exact rational arithmetic).
    const Case cases[] = {
        {{{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}, -1},
        {{{2, 0}, {0, 4}}, {{0.5, 0}, {0, 0.25}}, 8},
        {{{4, 7, 2}, {3, 6, 1}, {2, 5, 3}}, {{13.0 / 9, -11.0 / 9, -5.0 / 9}, {-7.0 / 9, 8.0 / 9, 2.0 / 9}, {1.0 / 3, -2.0 / 3, 1.0 / 3}}, 9},
        {{{0, 2, 0}, {0, 0, 3}, {5, 0, 0}}, {{0, 0, 0.2}, {0.5, 0, 0}, {0, 1.0 / 3, 0}}, 30},
    };
    for (const Case& c : cases) {
        const long n = static_cast<long>(c.a.size());
        for (long base : {0L, 1L}) {
            double** a = Make(c.a, base);
            double det = 0;
            const int r = base ? F_Indexed_FindInverseOfSquareMatrix(a, n, &det)
                               : C_Indexed_FindInverseOfSquareMatrix(a, n, &det);
            EXPECT_EQ(r, 0);
            ExpectMatrix(a, c.inverse, base, 1e-12);
            EXPECT_NEAR(det, c.det, 1e-12);
            if (base) {   // row and column 0 are never touched
                for (long k = 0; k <= n; k++) {
                    EXPECT_EQ(a[0][k], -99.0);
                    EXPECT_EQ(a[k][0], -99.0);
                }
            }
            KillAMatrix(a, n + base);
        }
    }
}

TEST(MatrixInversion, FullPivotingRefusesSingularMatrices)
{
    for (const Rows& rows : {Rows{{1, 2}, {2, 4}}, Rows{{0, 0}, {0, 0}}, Rows{{1, 1, 0}, {1, 1, 0}, {0, 0, 1}}}) {
        const long n = static_cast<long>(rows.size());
        for (long base : {0L, 1L}) {
            double** a = Make(rows, base);
            double det = 5;
            const int r = base ? F_Indexed_FindInverseOfSquareMatrix(a, n, &det)
                               : C_Indexed_FindInverseOfSquareMatrix(a, n, &det);
            EXPECT_EQ(r, -1);
            EXPECT_EQ(det, 0.0);
            for (long i = base; i < n + base; i++)
                for (long j = base; j < n + base; j++) EXPECT_TRUE(std::isfinite(a[i][j]));
            KillAMatrix(a, n + base);
        }
    }
}

TEST(MatrixInversion, ProductsDifferenceAndTranspose)
{
    // Column-array layout: a is 1 by 2 held as two columns, b 2 by 1 held as one column.
    double** a = Make({{2}, {3}});
    double** b = Make({{5, 7}});
    double** c = CreateAMatrix(1, 1, 9.0);
    MultiplyMatrixAByMatrixBToFormC_TArnoLayout(a, b, c, 1, 2, 1);
    EXPECT_EQ(c[0][0], 2 * 5 + 3 * 7);
    KillAMatrix(a, 2);
    KillAMatrix(b, 1);
    KillAMatrix(c, 1);

    double** p = Make({{1, 2, 3}, {4, 5, 6}});       // 2 by 3
    double** q = Make({{1, 0}, {0, 1}, {2, -1}});    // 3 by 2
    double** r = CreateAMatrix(2, 2, 9.0);
    MultiplyMatrixAByMatrixBToFormC(p, q, r, 2, 3, 2);
    ExpectMatrix(r, {{7, -1}, {16, -1}});
    // The same product with p and the result in column-array layout.
    double** pt = CreateTransposeOfMatrix(p, 2, 3, 0);
    MultiplyMatrixAByMatrixBToFormC_A_And_C_areTransposeType(pt, q, r, 2, 3, 2);
    ExpectMatrix(r, {{7, 16}, {-1, -1}});
    SubtractTwoMatricesBFromAToFormC(r, r, r, 2, 2);
    ExpectMatrix(r, {{0, 0}, {0, 0}});
    KillAMatrix(p, 2);
    KillAMatrix(q, 3);
    KillAMatrix(pt, 3);
    KillAMatrix(r, 2);

    double** t = Make({{1, 2}, {3, 4}});
    EXPECT_EQ(TransposeSymmetricMatrix(t, 2), 2);
    ExpectMatrix(t, {{1, 3}, {2, 4}});
    KillAMatrix(t, 2);
}

}  // namespace
