#include "numerics/regression/LogisticRegression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Fit {
    std::vector<double> y, x;
    int status = -1;
    LogisticRegressionClass* fit = nullptr;
    Fit(std::vector<double> yy, std::vector<double> xx, long limit = 150) : y(std::move(yy)), x(std::move(xx))
    {
        double* data[] = {y.data(), x.data()};
        fit = new LogisticRegressionClass(data, 1, static_cast<long>(y.size()), limit, 1, &status);
    }
    ~Fit() { delete fit; }
};

TEST(LogisticRegression, ChiSquareSeries)
{
    Fit f({0, 1}, {0, 1});
    LogisticRegressionClass& c = *f.fit;
    EXPECT_NEAR(c.ChiSquare(3.841458820694124, 1), 0.0500000, 1e-7);
    EXPECT_NEAR(c.ChiSquare(5.991464547107979, 2), 0.0500001, 1e-7);
    EXPECT_NEAR(c.BackTrace(1.96), 0.0499958, 1e-7);
    EXPECT_EQ(c.ChiSquare(0, 1), 1);
    EXPECT_EQ(c.ChiSquare(0, 2), 1);
    long n = 0;
    EXPECT_EQ(c.GetPointerToVector(8, &n), nullptr);
    EXPECT_EQ(n, -1);
}

// A binary predictor gives the saturated model in closed form: intercept logit(1/3),
// slope logit(2/3) - logit(1/3) = 2 ln 2 with standard error √3, -2 ln L = -4 (ln 1/3 + 2 ln 2/3)
// against 12 ln 2 for the intercept alone.
TEST(LogisticRegression, SaturatedBinaryPredictor)
{
    Fit f({1, 0, 0, 1, 1, 0}, {0, 0, 0, 1, 1, 1});
    ASSERT_EQ(f.status, 1);
    double** v = nullptr;
    double chi, df, pChi, icpt, ll, aic, bic;
    ASSERT_EQ(f.fit->FillInSummary(&v, &chi, &df, &pChi, &icpt, &ll, &aic, &bic), 1);
    const double llExpected = -4 * (std::log(1.0 / 3) + 2 * std::log(2.0 / 3));
    EXPECT_NEAR(icpt, std::log(0.5), 1e-4);
    EXPECT_NEAR(v[0][0], 2 * std::log(2.0), 1e-4);
    EXPECT_NEAR(v[1][0], std::sqrt(3.0), 1e-4);
    EXPECT_NEAR(v[3][0], 4, 1e-3);
    EXPECT_NEAR(v[4][0], std::exp(2 * std::log(2.0) - 1.96 * std::sqrt(3.0)), 1e-3);
    EXPECT_NEAR(ll, llExpected, 1e-6);
    EXPECT_NEAR(chi, 12 * std::log(2.0) - llExpected, 1e-6);
    EXPECT_EQ(df, 1);
    EXPECT_NEAR(aic, llExpected + 4, 1e-6);
    EXPECT_NEAR(bic, llExpected + 2 * std::log(6.0), 1e-6);
    const int32_t table[3][3] = {{2, 1, 3}, {1, 2, 3}, {3, 3, 6}};
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++) EXPECT_EQ(f.fit->classificationTable[r][c], table[r][c]) << r << c;
    long n = 0;
    const double* predicted = f.fit->GetPointerToVector(10, &n);
    ASSERT_EQ(n, 6);
    EXPECT_NEAR(predicted[0], 1.0 / 3, 1e-4);
    EXPECT_NEAR(predicted[5], 2.0 / 3, 1e-4);
}

TEST(LogisticRegression, DistinctValuesAndAnyNonZeroOutcomeIsPositive)
{
    Fit f({2, 0, -1, 0, 0, 1}, {1, 1, 2, 2, 2, 3});
    ASSERT_GE(f.status, 1);
    long n = 0;
    const double* values = f.fit->GetPointerToVector(30, &n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 3);
    const double* shares = f.fit->GetPointerToVector(20, &n);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(shares[0], 0.5);
    EXPECT_DOUBLE_EQ(shares[1], 1.0 / 3);
    EXPECT_DOUBLE_EQ(shares[2], 1.0);
    EXPECT_EQ(f.fit->oneCount, 3);
    EXPECT_EQ(f.fit->zeroCount, 3);
}

TEST(LogisticRegression, RefusalsAndSeparatedData)
{
    struct Case {
        std::vector<double> y, x;
        long limit;
        int status;
    } cases[] = {
        {{1, 1, 1}, {1, 2, 3}, 150, 0},   // a single outcome class
        {{0, 1, 0}, {4, 4, 4}, 150, 0},   // a constant predictor
        {{0, 1, 0, 1}, {1, 2, 3, 4}, 0, 0},   // no step allowed
        {{0, 1, 0, 1}, {1, 2, 3, 4}, 1, 2},   // stopped at the limit
    };
    for (const Case& c : cases) {
        Fit f(c.y, c.x, c.limit);
        EXPECT_EQ(f.status, c.status);
    }
    // Perfectly separated: the likelihood runs off; the fit stops with finite numbers.
    Fit sep({0, 0, 0, 1, 1, 1}, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(sep.status, 2);
    double** v = nullptr;
    double chi, df, pChi, icpt, ll, aic, bic;
    sep.fit->FillInSummary(&v, &chi, &df, &pChi, &icpt, &ll, &aic, &bic);
    EXPECT_TRUE(std::isfinite(ll));
    EXPECT_TRUE(std::isfinite(v[0][0]));
    EXPECT_TRUE(std::isfinite(icpt));
}


// Predictors that depend on one another leave the information matrix singular: the fit is
// refused, where the unsolvable step gave a table of slopes 0, odds ratios 1 and the null
// model's likelihood as if fitted. Two predictors that merely correlate still fit.
TEST(LogisticRegression, PredictorsThatDependOnOneAnotherAreRefused)
{
    const std::vector<double> y{0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1};
    std::vector<double> x, twiceXPlusOne, other;
    for (int i = 1; i <= 20; ++i) {
        x.push_back(i);
        twiceXPlusOne.push_back(2.0 * i + 1);
        other.push_back((i * 7) % 5 + 0.5 * i);
    }
    struct Case {
        const char* what;
        std::vector<double> added;
        int status;
    } cases[] = {
        {"the same column twice", x, 0},
        {"one a multiple of the other plus a constant", twiceXPlusOne, 0},
        {"correlated but independent", other, 1},
    };
    for (Case& c : cases) {
        std::vector<double> yy = y, xx = x;
        double* data[] = {yy.data(), c.added.data(), xx.data()};
        int status = -1;
        LogisticRegressionClass fit(data, 2, static_cast<long>(y.size()), 150, 1, &status);
        EXPECT_EQ(status, c.status) << c.what;
    }
}

}  // namespace
