/*
 * Checks the compact regression, its allocating variant, the full regression and the correlation
 * routine, mostly against one line worked out by hand: x = 1..4 with y = 3, 5, 7, 10. The compact
 * forms take y apart from the predictors, count rows from 0 and put the intercept in b[0]. The
 * full form and the correlation routine take y as the first column, with an unused element before
 * the first row, and the full form puts the intercept after the slopes. Further tests pin what
 * happens to the outputs on a zero predictor and on failed allocations.
 */
#include "numerics/regression/MultipleRegression.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/matrix/MatrixStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Hand-derived: x = 1..4, y = 3, 5, 7, 10 gives Sxx 5, Sxy 11.5, Syy 26.75, slope 2.3,
// intercept 0.5, SSR 26.45, SSE 0.3.
TEST(MultipleRegression, CompactFitCases)
{
    struct Case {
        std::vector<double> y;
        // With n = 4 and one predictor the residual has 2 degrees of freedom, so se is sqrt(0.3 /
        // 2) = sqrt(0.15) and F is 26.45 / 0.15, about 176.3.
        double b0, b1, r2, se, f;
    } cases[] = {
        {{3, 5, 7, 9}, 1, 2, 1, 0, std::numeric_limits<double>::infinity()},
        {{3, 5, 7, 10}, 0.5, 2.3, 26.45 / 26.75, std::sqrt(0.15), 26.45 / 0.15},
    };
    for (Case& c : cases) {
        double xs[] = {1, 2, 3, 4};
        double* x[] = {xs};
        double b[2] = {}, se = -1, f = -1;
        const double r2 = Get_Multiple_Regression(c.y.data(), x, 4, 1, b, &se, &f);
        EXPECT_NEAR(r2, c.r2, 1e-12);
        EXPECT_NEAR(b[0], c.b0, 1e-12);
        EXPECT_NEAR(b[1], c.b1, 1e-12);
        EXPECT_NEAR(se, c.se, 1e-6);
        // On the exact line rounding may leave a tiny residual instead of 0, so F need only be
        // huge, not infinite.
        if (std::isinf(c.f))
            EXPECT_TRUE(f > 1e12);
        else
            EXPECT_NEAR(f, c.f, 1e-8);
    }
    double ys[] = {3, 5, 7, 10};
    double xs[] = {1, 2, 3, 4};
    double* x[] = {xs};
    double *b = nullptr, *fitted = nullptr, *residuals = nullptr, r2 = 0, f = 0, se = 0;
    ASSERT_EQ(Calculate_Multiple_Regressiong(ys, x, 4, 1, &b, &fitted, &residuals, &r2, &f, &se), 1);
    const double expectFitted[] = {2.8, 5.1, 7.4, 9.7};
    for (int j = 0; j < 4; j++) {
        EXPECT_NEAR(fitted[j], expectFitted[j], 1e-12);
        EXPECT_NEAR(residuals[j], ys[j] - expectFitted[j], 1e-12);
    }
    // The three arrays were allocated by the call and belong to the caller, who frees them with
    // delete[].
    delete[] b;
    delete[] fitted;
    delete[] residuals;
}

TEST(MultipleRegression, CompactFitRefusesZeroPredictor)
{
    double ys[] = {3, 5, 7, 10}, x1[] = {1, 2, 3, 4}, x2[] = {0, 0, 0, 0};
    double* x[] = {x1, x2};
    // The -7 marks show that a refused fit leaves the caller's coefficients and statistics
    // untouched.
    double b[3] = {-7, -7, -7}, se = -7, f = -7;
    EXPECT_EQ(Get_Multiple_Regression(ys, x, 4, 2, b, &se, &f), UNDEFINED_VALUE);
    EXPECT_EQ(b[0], -7);
    EXPECT_EQ(se, -7);
    double *cb = nullptr, *fit = nullptr, *res = nullptr, r2 = -7;
    EXPECT_EQ(Calculate_Multiple_Regressiong(ys, x, 4, 2, &cb, &fit, &res, &r2, &f, &se), 0);
    // On refusal the allocating form hands out no arrays, so there is nothing to free.
    EXPECT_EQ(cb, nullptr);
    EXPECT_EQ(r2, -7);
}

// Holds the outputs of one full fit. The arrays have three places, enough for two predictors plus
// the last place, which is the intercept in b and y in the summaries; a larger k would overrun
// them.
struct FullFit {
    double means[3], variances[3], sds[3], b[3], beta[3], seB[3], t[3], p[3];
    double R2 = 0, F = 0, se = 0, adj = 0, dfReg = 0, dfRes = 0, pF = 0;
    // n counts the data rows without the unused element 0, so each column needs n + 1 values;
    // columns lists y and then the k predictors.
    int Run(long k, long n, double** columns)
    {
        return Mutiple_Regression_Alg_II(k, means, variances, sds, b, beta, seB, t, p, R2, F, se, adj, dfReg,
                                         dfRes, pF, n, columns);
    }
};

TEST(MultipleRegression, FullFitStatistics)
{
    // 1-based rows; the fifth row has an undefined predictor and stays out of the fit.
    double y[] = {0, 3, 5, 7, 10, 100};
    double x[] = {0, 1, 2, 3, 4, UNDEFINED_VALUE};
    double* columns[] = {y, x};
    FullFit r;
    ASSERT_EQ(r.Run(1, 5, columns), 1);
    EXPECT_NEAR(r.b[0], 2.3, 1e-10);
    EXPECT_NEAR(r.b[1], 0.5, 1e-10);
    EXPECT_NEAR(r.R2, 26.45 / 26.75, 1e-10);
    EXPECT_NEAR(r.F, 26.45 / 0.15, 1e-6);
    EXPECT_NEAR(r.se, std::sqrt(0.15), 1e-10);
    // Adjusted R² is 1 - (1 - R²)(n - 1)/(n - k - 1), here with 3/2 because the fifth row is not
    // counted in n.
    EXPECT_NEAR(r.adj, 1 - (1 - 26.45 / 26.75) * 3 / 2, 1e-10);
    EXPECT_EQ(r.dfReg, 1);
    EXPECT_EQ(r.dfRes, 2);
    // The slope's standard error is the residual SD over the root of Sxx: sqrt(0.15 / 5) =
    // sqrt(0.03).
    EXPECT_NEAR(r.seB[0], std::sqrt(0.03), 1e-10);
    const double t = 2.3 / std::sqrt(0.03);
    EXPECT_NEAR(r.t[0], t, 1e-8);
    // Two-sided Student t with 2 df has the closed form 1 - t/sqrt(t² + 2).
    EXPECT_NEAR(r.p[0], 1 - t / std::sqrt(t * t + 2), 1e-6);
    // The standardised slope is 2.3 · sqrt(5 / 26.75), about 0.994, which for a single predictor
    // equals the correlation.
    EXPECT_NEAR(r.beta[0], std::sqrt(26.45 / 26.75), 1e-10);
    EXPECT_EQ(r.beta[1], 0);
    // With one predictor F is t squared, so both tests must give the same probability.
    EXPECT_NEAR(r.pF, r.p[0], 1e-6);
}

TEST(MultipleRegression, FullFitWithZeroPredictorGivesZeroCoefficient)
{
    double y[] = {0, 3, 5, 7, 10}, x1[] = {0, 1, 2, 3, 4}, x2[] = {0, 0, 0, 0, 0};
    double* columns[] = {y, x1, x2};
    FullFit r;
    ASSERT_EQ(r.Run(2, 4, columns), 1);
    EXPECT_NEAR(r.b[0], 2.3, 1e-8);
    EXPECT_NEAR(r.b[1], 0, 1e-8);
    EXPECT_NEAR(r.b[2], 0.5, 1e-8);
    // A column of zeros supports no standard error, so t and p are undefined although the
    // coefficient itself is 0.
    EXPECT_EQ(r.t[1], UNDEFINED_VALUE);
    EXPECT_EQ(r.p[1], UNDEFINED_VALUE);
    // Summaries: predictors first, y last.
    EXPECT_NEAR(r.means[0], 2.5, 1e-12);
    EXPECT_NEAR(r.means[2], 6.25, 1e-12);
    EXPECT_NEAR(r.variances[0], 5.0 / 3, 1e-12);
    EXPECT_NEAR(r.variances[2], 26.75 / 3, 1e-12);
    EXPECT_EQ(r.sds[1], 0);
}

TEST(MultipleRegression, FullFitFailsSoundlyWhenInverseStorageIsShort)
{
    double y[] = {0, 3, 5, 7, 10}, x[] = {0, 1, 2, 3, 4};
    double* columns[] = {y, x};
    FullFit r;
    // Every allocation fails in turn, those of the inverse among them: each run either
    // succeeds in full or answers 0 with undefined outputs.
    int failed = 0;
    for (long after = 0; after < 200; after++) {
        // Run number `after` moves the simulated failure one allocation further on; the -1 below
        // switches it off again before the results are checked, so it cannot spill into other
        // tests.
        MatrixStorageFailAllocationAfter(after);
        const int status = r.Run(1, 4, columns);
        MatrixStorageFailAllocationAfter(-1);
        if (status == 0) {
            failed = 1;
            EXPECT_EQ(r.b[0], UNDEFINED_VALUE);
            EXPECT_EQ(r.R2, UNDEFINED_VALUE);
        } else {
            EXPECT_NEAR(r.b[0], 2.3, 1e-10);
        }
    }
    // Guards against a loop in which no failure was ever triggered and the status 0 branch went
    // unchecked.
    EXPECT_EQ(failed, 1);
}

TEST(MultipleRegression, CorrelationStuffFlagsConstantColumn)
{
    double y[] = {0, 3, 5, 7, 10}, x[] = {0, 1, 2, 3, 4};
    double* columns[] = {y, x};
    double sums[3], sds[3];
    double** m = CreateAMatrix(3, 3, 0.0);
    EXPECT_EQ(Get_Correlation_Stuff(sums, sds, m, 2, 4, 3, true, 3, columns, 4), 1);
    // Same data as the call before; the bool argument alone turns the answer from 1 to 0.
    EXPECT_EQ(Get_Correlation_Stuff(sums, sds, m, 2, 4, 3, false, 3, columns, 4), 0);
    EXPECT_NEAR(m[0][1], std::sqrt(26.45 / 26.75), 1e-12);
    EXPECT_NEAR(m[1][1], 1, 1e-12);
    // Mode 2 gives covariances where mode 3 gave correlations: Sxy / (n - 1) = 11.5 / 3. The
    // predictor again comes first and y last, and sums holds means, so sums[1] is 25 / 4 = 6.25.
    EXPECT_EQ(Get_Correlation_Stuff(sums, sds, m, 2, 4, 2, false, 3, columns, 4), 0);
    EXPECT_NEAR(m[0][1], 11.5 / 3, 1e-12);
    EXPECT_NEAR(sums[1], 6.25, 1e-12);
    KillAMatrix(m, 3);
}

}  // namespace
