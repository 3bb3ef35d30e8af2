#include "numerics/fit/SingularValueDecomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A 1-based matrix: rows and columns 0 exist but stay unused.
struct OneBased {
    OneBased(long rows, long cols) : store((rows + 1) * (cols + 1), 0.0), ptr(rows + 1)
    {
        for (long i = 0; i <= rows; ++i) ptr[i] = store.data() + i * (cols + 1);
    }
    double** operator*() { return ptr.data(); }
    std::vector<double> store;
    std::vector<double*> ptr;
};

TEST(SingularValueDecomposition, SmallFunctions)
{
    EXPECT_EQ(pythagoreas(3, 4), 5);
    EXPECT_EQ(pythagoreas(0, 0), 0);
    EXPECT_NEAR(pythagoreas(1e200, 1e200) / 1e200, std::sqrt(2.0), 1e-15);
    EXPECT_EQ(SIGN(-2, 0), 2);
    EXPECT_EQ(SIGN(2, -0.5), -2);
    EXPECT_EQ(SQR(-3), 9);
    EXPECT_EQ(FMAX(1, 2), 2);
    EXPECT_EQ(IMIN(3, 2), 2);
    EXPECT_EQ(IMAX(3, 2), 3);
}

TEST(SingularValueDecomposition, ReconstructsTheMatrixWithOrthonormalFactors)
{
    const double m[3][2] = {{3, 2}, {2, 3}, {2, -2}};
    OneBased a(3, 2), v(2, 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) (*a)[i + 1][j + 1] = m[i][j];
    double w[3] = {-99, 0, 0};
    ASSERT_EQ(SingularValueDecomposition(*a, 3, 2, w, *v), 1);
    EXPECT_EQ(w[0], -99);   // element 0 is never touched
    std::vector<double> sv = {w[1], w[2]};
    std::sort(sv.begin(), sv.end());
    EXPECT_NEAR(sv[0], 3, 1e-13);
    EXPECT_NEAR(sv[1], 5, 1e-13);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            double s = 0;
            for (int k = 1; k <= 2; ++k) s += (*a)[i][k] * w[k] * (*v)[j][k];
            EXPECT_NEAR(s, m[i - 1][j - 1], 1e-13);
        }
    for (int p = 1; p <= 2; ++p)
        for (int q = 1; q <= 2; ++q) {
            double uu = 0, vv = 0;
            for (int i = 1; i <= 3; ++i) uu += (*a)[i][p] * (*a)[i][q];
            for (int i = 1; i <= 2; ++i) vv += (*v)[i][p] * (*v)[i][q];
            EXPECT_NEAR(uu, p == q ? 1 : 0, 1e-13);
            EXPECT_NEAR(vv, p == q ? 1 : 0, 1e-13);
        }
    OneBased cvm(2, 2);
    ASSERT_EQ(SingularValueDecompositionVarience(*v, 2, w, *cvm), 1);
    // (AᵀA)⁻¹ of this matrix: AᵀA = [[17, 8], [8, 17]].
    EXPECT_NEAR((*cvm)[1][1], 17.0 / 225, 1e-14);
    EXPECT_NEAR((*cvm)[1][2], -8.0 / 225, 1e-14);
    EXPECT_EQ((*cvm)[2][1], (*cvm)[1][2]);
}

// A value that is not finite fails the decomposition at once, the matrix left as it was:
// every convergence test fails on it, so without the check each of a large matrix's values
// spent all its sweeps first (seconds for a hundred columns).
TEST(SingularValueDecomposition, AValueThatIsNotFiniteFailsAtOnceAndLeavesTheMatrix)
{
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        const long k = 120;
        OneBased a(k, k), v(k, k);
        for (long i = 1; i <= k; ++i)
            for (long j = i; j <= k; ++j) (*a)[i][j] = 1.0 / (double)(i + j);
        (*a)[k][k] = bad;
        std::vector<double> w(k + 1, -7.0);
        EXPECT_EQ(SingularValueDecomposition(*a, k, k, w.data(), *v), 0) << bad;
        EXPECT_EQ((*a)[1][1], 0.5);
        EXPECT_EQ(w[1], -7.0);
    }
}

TEST(SingularValueDecomposition, RankOneGivesTheMinimumNormSolution)
{
    OneBased a(3, 2), v(2, 2);
    for (int i = 1; i <= 3; ++i) {
        (*a)[i][1] = i;
        (*a)[i][2] = 2 * i;
    }
    double w[3] = {};
    ASSERT_EQ(SingularValueDecomposition(*a, 3, 2, w, *v), 1);
    double big = std::max(w[1], w[2]);
    double small = std::min(w[1], w[2]);
    EXPECT_NEAR(big, std::sqrt(70.0), 1e-12);
    EXPECT_LT(small, 1e-14);
    for (int j = 1; j <= 2; ++j)
        if (w[j] < 1e-12 * big) w[j] = 0;
    double b[4] = {0, 1, 2, 3};
    double x[3] = {};
    ASSERT_EQ(SingularValueBackSubstitution(*a, w, *v, 3, 2, b, x), 1);
    EXPECT_NEAR(x[1], 0.2, 1e-13);
    EXPECT_NEAR(x[2], 0.4, 1e-13);
}

TEST(SingularValueDecompositionFit, QuadraticAgainstAnExactSolve)
{
    // Coefficients and chi-squared from exact rational normal equations.
    double x[8] = {0, 0, 1, 2, 3, 4, 5, 6};
    double y[8] = {0, 1.2, 1.9, 3.2, 5.1, 7.3, 9.8, 13.1};
    OneBased u(7, 3), v(3, 3);
    double w[4], a[4], chisq = -1;
    ASSERT_EQ(SingularValueDecompositionFit(x, y, nullptr, 7, a, 3, *u, *v, w, &chisq, Fitpolynomial), 1);
    EXPECT_NEAR(a[1], 1.1523809523809523, 1e-12);
    EXPECT_NEAR(a[2], 0.5857142857142857, 1e-12);
    EXPECT_NEAR(a[3], 0.23333333333333334, 1e-12);
    EXPECT_NEAR(chisq, 0.0380952380952381, 1e-12);
    // With every sig 2 the coefficients stay and chi-squared is divided by 4.
    double sig[8] = {0, 2, 2, 2, 2, 2, 2, 2};
    ASSERT_EQ(SingularValueDecompositionFit(x, y, sig, 7, a, 3, *u, *v, w, &chisq, Fitpolynomial), 1);
    EXPECT_NEAR(a[3], 0.23333333333333334, 1e-12);
    EXPECT_NEAR(chisq, 0.0380952380952381 / 4, 1e-12);
}

TEST(SingularValueDecompositionFit, EdgeCases)
{
    OneBased u(3, 3), v(3, 3);
    double w[4], a[4], chisq = -1;
    // Two points, two coefficients: the line passes through both.
    double x2[3] = {0, 1, 3};
    double y2[3] = {0, 5, 9};
    ASSERT_EQ(SingularValueDecompositionFit(x2, y2, nullptr, 2, a, 2, *u, *v, w, &chisq, Fitpolynomial), 1);
    EXPECT_NEAR(a[1], 3, 1e-12);
    EXPECT_NEAR(a[2], 2, 1e-12);
    EXPECT_NEAR(chisq, 0, 1e-20);
    // All x equal: dependent columns, a minimum-norm fit through the mean.
    double x3[4] = {0, 2, 2, 2};
    double y3[4] = {0, 1, 2, 3};
    ASSERT_EQ(SingularValueDecompositionFit(x3, y3, nullptr, 3, a, 2, *u, *v, w, &chisq, Fitpolynomial), 1);
    EXPECT_TRUE(w[1] == 0 || w[2] == 0);
    EXPECT_NEAR(a[1] + 2 * a[2], 2, 1e-12);
    EXPECT_NEAR(a[1], 0.4, 1e-12);   // minimum norm: (1, 2)·2/5
    EXPECT_NEAR(chisq, 2, 1e-12);
    // Fewer points than coefficients.
    a[1] = 42;
    EXPECT_EQ(SingularValueDecompositionFit(x2, y2, nullptr, 1, a, 2, *u, *v, w, &chisq, Fitpolynomial), 0);
    EXPECT_EQ(a[1], 42);
}

} // namespace

namespace {

TEST(SingularValueDecomposition, NonConvergenceIsReportedAndTheCallEnds)
{
    // A NaN never meets the convergence test: every value gets its 40 sweeps, then 0.
    OneBased a(2, 2), v(2, 2);
    (*a)[1][1] = std::nan("");
    (*a)[1][2] = 1;
    (*a)[2][1] = 2;
    (*a)[2][2] = 3;
    double w[3] = {};
    EXPECT_EQ(SingularValueDecomposition(*a, 2, 2, w, *v), 0);
}

} // namespace
