#include "numerics/multivariate/PrincipalComponents.h"

#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/tests/VariableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {


TEST(PrincipalComponents, SameVariableTwice)
{
    double** x = Data({{1, 2, 3}, {1, 2, 3}});
    int ok = 0;
    PCA pca(x, 3, 2, 0, 0, &ok);
    ASSERT_EQ(ok, 1);
    double** c = pca.GetPointerToCovarianceMatrix();
    EXPECT_EQ(c[0][0], 1);
    EXPECT_EQ(c[0][1], 1);
    EXPECT_EQ(c[1][1], 1);
    double** e = pca.GetPointerToMatrixWithEigValAtDiag();
    EXPECT_NEAR(e[0][0], 2, 1e-15);
    EXPECT_NEAR(e[1][1], 0, 1e-15);
    double** l = pca.GetPointerToLoadings();
    EXPECT_NEAR(l[0][0], 0.7071067811865476, 1e-16);
    EXPECT_NEAR(l[0][1], 0.7071067811865476, 1e-16);
    for (int o = 0; o < 3; o++) EXPECT_NEAR(pca.GetPointerToPC()[0][o], (o + 1) * std::sqrt(2.0), 1e-14);
    KillAMatrix(x, 2);
}

TEST(PrincipalComponents, AgainstReference)
{
    // Eigenvalues (descending), loadings and scores computed once in 40-digit arithmetic
    // (mpmath) from the covariance matrix.
    const double values[] = {9.820254121528943258, 2.3890729663861954131, 0.62400624541819466222};
    const Rows loadings = {{0.56495428915699899442, 0.72884166591382403453, -0.38680289191146397233},
                           {0.7921074292894577575, -0.61034292701129374343, 0.0068798191642830905686},
                           {0.23106811036479405798, 0.31027622769920397276, 0.92213675281771254332}};
    const Rows scores = {{-1.6224757829753537276, 1.7387219109892202749, 2.2446480617484053773,
                          4.5492293362855052651, 6.7214903135382673867, -0.68498262239560074285},
                         {1.0357903040461695867, 1.3855596702739314337, -0.6203537938738307201,
                          3.1446592119667278722, -0.88780717382164570709, -0.38041969058314809538},
                         {9.0716432237882049786, 8.3100583942807759534, 9.6216794921321023843,
                          8.3914022002566495568, 8.2482341375061647886, 7.3065778354871898067}};
    double** x = Data({{2, 4, 3, 7, 5, 1}, {1, 3, 5, 4, 8, 2}, {9, 7, 8, 6, 5, 7}});
    int ok = 0;
    PCA pca(x, 6, 3, 0, 0, &ok);
    ASSERT_EQ(ok, 1);
    // The Jacobi iteration runs to rounding: values, loadings and scores to 12 digits.
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(pca.GetPointerToMatrixWithEigValAtDiag()[k][k], values[k], 1e-12);
        for (int v = 0; v < 3; v++) EXPECT_NEAR(pca.GetPointerToLoadings()[k][v], loadings[k][v], 1e-12);
        for (int o = 0; o < 6; o++) EXPECT_NEAR(pca.GetPointerToPC()[k][o], scores[k][o], 1e-11);
    }
    KillAMatrix(x, 3);
}

TEST(PrincipalComponents, StandardisingKeepsCorrelationLoadings)
{
    const Rows data = {{2, 4, 3, 7, 5, 1}, {1, 3, 5, 4, 8, 2}, {9, 7, 8, 6, 5, 7}};
    double** raw = Data(data);
    double** standardised = Data(data);
    int ok1 = 0, ok2 = 0;
    PCA a(raw, 6, 3, 1, 0, &ok1);
    PCA b(standardised, 6, 3, 1, 1, &ok2);
    ASSERT_EQ(ok1, 1);
    ASSERT_EQ(ok2, 1);
    // Equal to rounding (which differs between the two inputs).
    for (int k = 0; k < 3; k++)
        for (int v = 0; v < 3; v++)
            EXPECT_NEAR(a.GetPointerToLoadings()[k][v], b.GetPointerToLoadings()[k][v], 1e-12);
    EXPECT_EQ(raw[0][0], 2);                 // read only
    EXPECT_NE(standardised[0][0], 2);        // standardised in place
    EXPECT_GT(std::fabs(a.GetPointerToPC()[0][0] - b.GetPointerToPC()[0][0]), 0.1);
    KillAMatrix(raw, 3);
    KillAMatrix(standardised, 3);
}

TEST(PrincipalComponents, RefusedInputsMakeNothing)
{
    double** x = Data({{1, 2, 3}, {3, 1, 2}});
    const long cases[][3] = {{3, 1, 0}, {1, 2, 0}, {3, 2, 2}, {3, 2, -1}};   // n, p, kind
    for (const auto& c : cases) {
        int ok = 7;
        PCA pca(x, c[0], c[1], static_cast<int>(c[2]), 0, &ok);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(pca.GetPointerToPC(), nullptr);
        EXPECT_EQ(pca.GetPointerToLoadings(), nullptr);
        EXPECT_EQ(pca.GetPointerToCovarianceMatrix(), nullptr);
        EXPECT_EQ(pca.GetPointerToMatrixWithEigValAtDiag(), nullptr);
    }
    KillAMatrix(x, 2);
}

}  // namespace
