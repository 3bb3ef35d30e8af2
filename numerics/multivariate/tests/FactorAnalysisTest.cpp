#include "numerics/multivariate/FactorAnalysis.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(FactorAnalysis, ThreePerfectlyCorrelatedVariables)
{
    std::vector<double> a = {1, 2, 3, 4, 6}, b = {2, 4, 6, 8, 12}, c = {-1, 1, 3, 5, 9};
    double* x[] = {a.data(), b.data(), c.data()};
    int ok = 0;
    FACTOR f(x, 5, 3, 1, 1, 1, &ok);
    ASSERT_EQ(ok, 1);
    double** s = f.GetPointerToMatrixWithEigValAtDiag();
    const double summary[3][3] = {{3, 100, 100}, {0, 0, 100}, {0, 0, 100}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(s[i][j], summary[i][j], 1e-9) << i << "," << j;
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(f.GetPointerToLoadings()[0][j], 1.0, 1e-9);
        EXPECT_NEAR(f.GetPointerToVarimaxRotatedLoadings()[0][j], 1.0, 1e-9);
        EXPECT_NEAR(f.GetPointerToFinalCommunalities()[j], 1.0, 1e-9);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(f.GetPointerToReproducedCorrelationMatrix()[i][j], 1.0, 1e-9);
            EXPECT_NEAR(f.GetPointerToResidualCorrelationMatrix()[i][j], 0.0, 1e-9);
        }
    }
    // One factor with loadings 1: a score is the mean of the standardised items, here all equal.
    EXPECT_NEAR(f.GetPointerToFactorScores()[0][0], a[0], 1e-9);
}

TEST(FactorAnalysis, SingularFactorProductGivesUndefinedScores)
{
    // A second factor with eigenvalue 0 makes L'L singular: loadings stay, scores are undefined.
    std::vector<double> a = {1, 2, 3, 4, 6}, b = {2, 4, 6, 8, 12}, c = {-1, 1, 3, 5, 9};
    double* x[] = {a.data(), b.data(), c.data()};
    int ok = 0;
    FACTOR f(x, 5, 3, 1, 1, 2, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(f.GetPointerToLoadings()[0][1], 1.0, 1e-9);
    for (int l = 0; l < 2; ++l)
        for (int o = 0; o < 5; ++o)
            EXPECT_EQ(f.GetPointerToFactorScores()[l][o], UNDEFINED_VALUE);
    EXPECT_EQ(f.GetPointerToFactorScores()[2][0], 0.0);
}

TEST(FactorAnalysis, TwoItemsAndRefusedFactorCounts)
{
    std::vector<double> a = {1, 2, 3, 5}, b = {2, 1, 4, 3};
    double* x[] = {a.data(), b.data()};
    int ok = 0;
    FACTOR two(x, 4, 2, 1, 1, 2, &ok);
    ASSERT_EQ(ok, 1);
    double** s = two.GetPointerToMatrixWithEigValAtDiag();
    EXPECT_NEAR(s[0][2], s[0][1], 1e-12); // the third summary column exists with two items
    EXPECT_NEAR(s[1][2], 100.0, 1e-9);
    for (long k : {0L, 3L}) {
        FACTOR bad(x, 4, 2, 1, 1, k, &ok);
        EXPECT_EQ(ok, 0) << k;
    }
}

TEST(FactorAnalysis, VarimaxRecoversSimpleStructure)
{
    // Two clean factors turned by 30 degrees; an item with no loadings stays at zero.
    const double t = M_PI / 6, c = std::cos(t), s = std::sin(t);
    const double simple[5][2] = {{0.9, 0}, {0.8, 0}, {0, 0.7}, {0, 0.9}, {0, 0}};
    std::vector<std::vector<double>> rows(5, std::vector<double>(2));
    std::vector<double*> a(5);
    for (int i = 0; i < 5; ++i) {
        rows[i][0] = c * simple[i][0] - s * simple[i][1];
        rows[i][1] = s * simple[i][0] + c * simple[i][1];
        a[i] = rows[i].data();
    }
    std::vector<double> before(5), after(5);
    KaiserVarimaxRotation(a.data(), 5, 2, before.data(), after.data());
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(std::fabs(rows[i][0]), simple[i][0], 1e-6) << i;
        EXPECT_NEAR(std::fabs(rows[i][1]), simple[i][1], 1e-6) << i;
        EXPECT_NEAR(after[i], before[i], 1e-12);
        EXPECT_FALSE(std::isnan(rows[i][0]));
    }
    EXPECT_EQ(after[4], 0.0);
}

} // namespace
