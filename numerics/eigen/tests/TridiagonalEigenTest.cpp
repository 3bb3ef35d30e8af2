/*
 * Runs the 1-based reduction and QL iteration on matrices whose eigenvalues are known in closed
 * form. Householder_tred2 comes first because its d, e and a are the input of the QL step; only
 * the failure case supplies its own.
 */
#include "numerics/eigen/TridiagonalEigen.h"

#include "numerics/matrix/MatrixStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// 1-based storage with row and column 0 unused.
double** Make1(const std::vector<std::vector<double>>& r)
{
    const long n = static_cast<long>(r.size());
    double** m = CreateAMatrix(n + 1, n + 1, -99.0);
    for (long i = 0; i < n; i++)
        for (long j = 0; j < n; j++) m[i + 1][j + 1] = r[i][j];
    return m;
}

TEST(TridiagonalEigen, DiagonalAndSingleEntry)
{
    double** a = Make1({{3, 0, 0}, {0, -1, 0}, {0, 0, 7}});
    double d[4], e[4];
    Householder_tred2(a, 3, d, e);
    // With nothing off the diagonal no reflection is applied, so the accumulated matrix is exactly
    // the identity.
    for (int i = 1; i <= 3; i++) {
        EXPECT_EQ(e[i], 0.0);
        for (int j = 1; j <= 3; j++) EXPECT_EQ(a[i][j], i == j ? 1.0 : 0.0);
    }
    EXPECT_EQ(TridiagonalQL_Implicit_tqli(d, e, 3, a), 1);
    // The QL step does not sort, so the values stay in their places on the diagonal.
    EXPECT_EQ(d[1], 3);
    EXPECT_EQ(d[2], -1);
    EXPECT_EQ(d[3], 7);
    KillAMatrix(a, 4);

    a = Make1({{4.5}});
    Householder_tred2(a, 1, d, e);
    EXPECT_EQ(TridiagonalQL_Implicit_tqli(d, e, 1, a), 1);
    EXPECT_EQ(d[1], 4.5);
    EXPECT_EQ(a[1][1], 1.0);
    KillAMatrix(a, 2);
}

TEST(TridiagonalEigen, TwoByTwoAndToeplitz)
{
    double** a = Make1({{2, 1}, {1, 2}});
    double d[3], e[3];
    Householder_tred2(a, 2, d, e);
    ASSERT_EQ(TridiagonalQL_Implicit_tqli(d, e, 2, a), 1);
    for (int k = 1; k <= 2; k++) {
        const double r = std::sqrt(0.5);
        // Eigenvalue 3 goes with (1, 1)/sqrt 2, eigenvalue 1 with (1, -1)/sqrt 2, up to sign.
        const double second = d[k] > 2 ? r : -r;
        const double sign = a[1][k] < 0 ? -1 : 1;
        EXPECT_NEAR(sign * a[1][k], r, 1e-15);
        EXPECT_NEAR(sign * a[2][k], second, 1e-15);
    }
    EXPECT_NEAR(std::min(d[1], d[2]), 1, 1e-15);
    EXPECT_NEAR(std::max(d[1], d[2]), 3, 1e-15);
    KillAMatrix(a, 3);

    // The second-difference matrix of order n has eigenvalues 2 - 2 cos(k pi / (n + 1)) and
    // eigenvectors sin(i k pi / (n + 1)), normalised.
    const long n = 7;
    std::vector<std::vector<double>> t(n, std::vector<double>(n, 0.0));
    for (long i = 0; i < n; i++) {
        t[i][i] = 2;
        if (i > 0) t[i][i - 1] = t[i - 1][i] = -1;
    }
    a = Make1(t);
    double dn[n + 1], en[n + 1];
    Householder_tred2(a, n, dn, en);
    ASSERT_EQ(TridiagonalQL_Implicit_tqli(dn, en, n, a), 1);
    for (long c = 1; c <= n; c++) {
        // The order of the eigenvalues is open, so k is recovered by inverting the formula: a
        // value of 2 gives an angle of pi / 2 and, with n = 7, k = 4.
        const double angle = std::acos((2 - dn[c]) / 2);   // k pi / (n + 1)
        const long k = std::lround(angle * (n + 1) / std::numbers::pi);
        EXPECT_NEAR(dn[c], 2 - 2 * std::cos(k * std::numbers::pi / (n + 1)), 1e-13);
        // The squared sines add up to (n + 1) / 2, which is 4 for n = 7, so the norm is 2.
        const double norm = std::sqrt((n + 1) / 2.0);
        // sin(k pi / (n + 1)) is positive for k from 1 to n, so the first component settles the
        // sign.
        const double sign = a[1][c] < 0 ? -1 : 1;
        for (long i = 1; i <= n; i++)
            EXPECT_NEAR(sign * a[i][c], std::sin(i * k * std::numbers::pi / (n + 1)) / norm, 1e-12);
    }
    KillAMatrix(a, n + 1);
}

TEST(TridiagonalEigen, NonConvergenceAnswersZero)
{
    // A value that never settles (not a number) exhausts the 40 sweeps.
    double d[3] = {0, std::nan(""), 1}, e[3] = {0, 0, 1};
    // Comparisons for equality with a NaN are false, so the off-diagonal entry is never found
    // negligible and the iteration count reaches its limit.
    double** z = Make1({{1, 0}, {0, 1}});
    EXPECT_EQ(TridiagonalQL_Implicit_tqli(d, e, 2, z), 0);
    KillAMatrix(z, 3);
}

}  // namespace
