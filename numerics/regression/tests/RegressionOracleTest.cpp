// The regressions against independent reference values (scripts/oracles/regression.R).
#include "numerics/regression/LogisticRegression.h"
#include "numerics/regression/MultipleRegression.h"
#include "numerics/regression/PartialLeastSquares.h"

#include "numerics/regression/tests/oracle/Regression.inc"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// The row count follows kMlrY; the fill loop reads the three x tables to the same length, so each
// must hold at least as many values.
constexpr long kMlrRows = std::size(kMlrY);

TEST(RegressionOracle, MultipleRegressionMatchesLinearModelSummary)
{
    // Rows 1..n; entry 0 is never read.
    std::vector<std::vector<double>> c(4, std::vector<double>(kMlrRows + 1, 0.0));
    for (long i = 0; i < kMlrRows; i++) {
        // Column 0 carries the response and columns 1 to 3 the predictors. The shift by one puts
        // kMlrY[0] in c[0][1] and the last value in c[0][kMlrRows], hence the extra entry in each
        // vector.
        c[0][i + 1] = kMlrY[i];
        c[1][i + 1] = kMlrX1[i];
        c[2][i + 1] = kMlrX2[i];
        c[3][i + 1] = kMlrX3[i];
    }
    double* columns[] = {c[0].data(), c[1].data(), c[2].data(), c[3].data()};
    double means[4], variances[4], sd[4], b[4], beta[4], seB[4], t[4], p[4];
    double r2, f, see, adj, dfReg, dfRes, pF;
    // An ASSERT, not an EXPECT: the output arrays start uninitialised, so nothing below may be
    // compared unless the call answered 1.
    ASSERT_EQ(Mutiple_Regression_Alg_II(3, means, variances, sd, b, beta, seB, t, p, r2, f, see, adj, dfReg, dfRes,
                                        pF, kMlrRows, columns),
              1);
    for (int l = 0; l < 4; l++) {   // x1, x2, x3, intercept: the library's order too
        // The table holds four values per coefficient: estimate, standard error, t and p. The
        // intercept, l = 3, starts at entry 12.
        const double* e = kMlrCoefficients + 4 * l;
        // The 1 + |e| factor makes the tolerance absolute near zero and relative for large values:
        // a reference of 1000 allows about 1e-6.
        EXPECT_NEAR(b[l], e[0], 1e-9 * (1 + std::fabs(e[0]))) << l;
        EXPECT_NEAR(seB[l], e[1], 1e-9 * (1 + e[1])) << l;
        EXPECT_NEAR(t[l], e[2], 1e-8 * (1 + std::fabs(e[2]))) << l;
        EXPECT_NEAR(p[l], e[3], 1e-7) << l;
    }
    EXPECT_NEAR(r2, kMlrSummary[0], 1e-10);
    EXPECT_NEAR(adj, kMlrSummary[1], 1e-10);
    EXPECT_NEAR(f, kMlrSummary[2], 1e-8 * kMlrSummary[2]);
    // Degrees of freedom are whole numbers held in doubles, so they are compared exactly.
    EXPECT_EQ(dfReg, kMlrSummary[3]);
    EXPECT_EQ(dfRes, kMlrSummary[4]);
    EXPECT_NEAR(pF, kMlrSummary[5], 1e-7);
    EXPECT_NEAR(see, kMlrSummary[6], 1e-10);
}

TEST(RegressionOracle, LogisticRegressionMatchesBinomialModel)
{
    // The fit takes mutable double columns, so the tables are copied: the outcome first, then the
    // two predictors.
    std::vector<double> y(std::begin(kLogitOutcome), std::end(kLogitOutcome));
    std::vector<double> z1(std::begin(kLogitZ1), std::end(kLogitZ1)), z2(std::begin(kLogitZ2), std::end(kLogitZ2));
    double* data[] = {y.data(), z1.data(), z2.data()};
    // Starting at -1 means the check for 1 passes only if the constructor has reported success
    // itself.
    int status = -1;
    LogisticRegressionClass fit(data, 2, static_cast<long>(y.size()), 150, 1, &status);
    ASSERT_EQ(status, 1);
    double** v = nullptr;
    double chi, df, pChi, intercept, minus2LL, aic, bic;
    ASSERT_EQ(fit.FillInSummary(&v, &chi, &df, &pChi, &intercept, &minus2LL, &aic, &bic), 1);
    for (int l = 0; l < 2; l++) {
        // Three values per predictor: coefficient, standard error and Wald p. Two predictors fill
        // entries 0 to 5, which puts the intercept at entry 6.
        const double* e = kLogitCoefficients + 3 * l;
        EXPECT_NEAR(v[0][l], e[0], 1e-6) << l;
        // The standard errors come from the information at the step before the last, and the
        // iteration stops once -2 log L changes by at most 1e-5: they agree to about 1e-5.
        EXPECT_NEAR(v[1][l], e[1], 1e-5) << l;
        EXPECT_NEAR(v[2][l], e[2], 1e-6) << l;   // the Wald p's series stops at 1e-6 relative
    }
    EXPECT_NEAR(intercept, kLogitCoefficients[6], 1e-6);
    EXPECT_NEAR(minus2LL, kLogitSummary[0], 1e-6);
    EXPECT_NEAR(chi, kLogitSummary[1], 1e-6);
    EXPECT_EQ(df, 2);
    EXPECT_NEAR(aic, kLogitSummary[2], 1e-6);
    EXPECT_NEAR(bic, kLogitSummary[3], 1e-6);
}

// Fitted values of the calibration (the calibration block predicted by itself) and the
// leave-one-out predictions, for one to three components, with the predictors centred or
// scaled (the reference scales predictors only, so the responses stay centred).
TEST(RegressionOracle, PartialLeastSquaresMatchesOrthogonalScoresFit)
{
    constexpr long objects = 15, predictors = 4, responses = 2, components = 3;
    // The pointer arithmetic below relies on these sizes, 60 and 30 values; a table regenerated
    // with another shape stops the build here.
    static_assert(std::size(kPlsX) == objects * predictors && std::size(kPlsY) == objects * responses);
    std::vector<double*> x, y;
    std::vector<std::vector<double>> xs(predictors), ys(responses);
    // The tables run variable after variable: v = 2 takes entries 30 to 44.
    for (long v = 0; v < predictors; v++) xs[v].assign(kPlsX + v * objects, kPlsX + (v + 1) * objects);
    for (long r = 0; r < responses; r++) ys[r].assign(kPlsY + r * objects, kPlsY + (r + 1) * objects);
    // Pointers are collected only after every column is filled, because assign may move a vector's
    // storage.
    for (auto& c : xs) x.push_back(c.data());
    for (auto& c : ys) y.push_back(c.data());
    struct Case {
        int scaled;
        const double* fitted;
        const double* loo;
    } cases[] = {{0, kPlsFittedCentred, kPlsLooCentred}, {1, kPlsFittedScaled, kPlsLooScaled}};
    for (const Case& c : cases) {
        for (int leaveOneOut : {0, 1}) {
            int ok = 0;
            // Leave-one-out passes no prediction responses and a count of 0 for them; otherwise
            // the calibration block is also the block to predict.
            PLSCalculatorClass pls(y.data(), responses, objects, x.data(), predictors, objects,
                                   leaveOneOut ? nullptr : y.data(), responses, leaveOneOut ? 0 : objects,
                                   x.data(), predictors, objects, 1e-14, leaveOneOut, 0, c.scaled,
                                   components, 0, nullptr, &ok);
            ASSERT_EQ(ok, 1);
            // These sizes bound the indexes into predicted, so a mismatch must end the test before
            // the loops.
            ASSERT_EQ(pls.componentsOut, components);
            ASSERT_EQ(pls.objectsOut, objects);
            const double* expected = leaveOneOut ? c.loo : c.fitted;
            // The references run by component, then response, then object: l = 1, r = 1, i = 4
            // reads entry (1 * 2 + 1) * 15 + 4 = 49.
            for (long l = 0; l < components; l++)
                for (long r = 0; r < responses; r++)
                    for (long i = 0; i < objects; i++)
                        EXPECT_NEAR(pls.predicted[l][r][i], expected[(l * responses + r) * objects + i], 1e-8)
                            << "scaled " << c.scaled << " loo " << leaveOneOut << " component " << l
                            << " response " << r << " object " << i;
        }
    }
}

}  // namespace
