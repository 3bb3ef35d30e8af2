// The damped least-squares steps in both precisions: how lambda moves, the elimination's
// failure codes, the driver's stopping rule, a two-exponential fit against scipy, and
// singular single-precision steps and wide models.
#include "numerics/nonlinear/LevenbergMarquardt.h"

#include "numerics/nonlinear/tests/oracle/LevenbergMarquardt.inc"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

int gMarquardtCalls = 0;

// y = a0 + a1 x, and its derivatives.
void MarquardtLine(double x, std::vector<double> a, double& y, std::vector<double>& dyda, int)
{
    ++gMarquardtCalls;
    y = a[0] + a[1] * x;
    dyda[0] = 1;
    dyda[1] = x;
}

void MarquardtTwoExponentials(double x, std::vector<double> a, double& y, std::vector<double>& dyda, int)
{
    const double e1 = std::exp(-a[1] * x), e2 = std::exp(-a[3] * x);
    y = a[0] * e1 + a[2] * e2;
    dyda[0] = e1;
    dyda[1] = -a[0] * x * e1;
    dyda[2] = e2;
    dyda[3] = -a[2] * x * e2;
}

void SingleLine(float x, float* a, float* y, float* dyda, int)
{
    ++gMarquardtCalls;
    *y = a[1] + a[2] * x;
    dyda[1] = 1;
    dyda[2] = x;
}

// The second parameter moves nothing: the curvature matrix is singular.
void SingleDeadParameter(float x, float* a, float* y, float* dyda, int)
{
    *y = a[1] * x;
    dyda[1] = x;
    dyda[2] = 0;
}

// A polynomial of ma - 1 degrees: every derivative slot is written.
void SingleWidePolynomial(float x, float* a, float* y, float* dyda, int ma)
{
    float power = 1, sum = 0;
    for (int k = 1; k <= ma; ++k) {
        sum += a[k] * power;
        dyda[k] = power;
        power *= x;
    }
    *y = sum;
}

LevenbergMarq LineFit(std::vector<double> a, std::vector<int> flags)
{
    return LevenbergMarq({0, 1, 2, 3}, {1, 3.1, 4.9, 7.2}, std::move(a), {1, 1, 1, 1}, std::move(flags), MarquardtLine);
}

TEST(LevenbergMarquardt, LambdaFallsAfterASuccessfulStepAndRisesAfterAFailedOne)
{
    LevenbergMarq rough = LineFit({0, 0}, {1, 1});
    ASSERT_EQ(rough.Fit(), 0);
    EXPECT_DOUBLE_EQ(rough.lambda, 0.001 * 0.1);
    EXPECT_NE(rough.a[1], 0);

    // An exact start: the trial chi-square equals the current one, which counts as failure.
    LevenbergMarq exact({0, 1, 2}, {1, 3, 5}, {1, 2}, {1, 1, 1}, MarquardtLine);
    EXPECT_EQ(exact.flags, (std::vector<int>{1, 1}));
    ASSERT_EQ(exact.Fit(), 0);
    EXPECT_DOUBLE_EQ(exact.lambda, 0.001 * 10);
    EXPECT_EQ(exact.chisq, 0);

    // Nothing fitted: a step changes nothing but lambda.
    LevenbergMarq held = LineFit({0.5, 1.5}, {0, 0});
    ASSERT_EQ(held.Fit(), 0);
    ASSERT_EQ(held.Fit(), 0);
    EXPECT_EQ(held.a, (std::vector<double>{0.5, 1.5}));
    EXPECT_DOUBLE_EQ(held.lambda, 0.001 * 100);
}

TEST(LevenbergMarquardt, FullPivotingSolvesWhatAZeroMatrixCannot)
{
    LevenbergMarq fit = LineFit({0, 0}, {1, 1});
    LevenbergMarq::Matrix swapped{{0, 1}, {1, 0}}, rhs{{2}, {3}};
    ASSERT_EQ(fit.Levenberg_gauss(swapped, 2, rhs, 1), 0);
    EXPECT_DOUBLE_EQ(rhs[0][0], 3);
    EXPECT_DOUBLE_EQ(rhs[1][0], 2);
    EXPECT_DOUBLE_EQ(swapped[0][1], 1);   // the inverse of a swap is the swap
    LevenbergMarq::Matrix zero{{0, 0}, {0, 0}}, b{{1}, {1}};
    EXPECT_EQ(fit.Levenberg_gauss(zero, 2, b, 1), 2);
}

TEST(LevenbergMarquardt, TwoExponentialsMatchTheDampedFitOfScipy)
{
    std::vector<double> x(std::begin(kTwoExpX), std::end(kTwoExpX)), y(std::begin(kTwoExpY), std::end(kTwoExpY));
    std::vector<double> sigma(std::begin(kTwoExpSigma), std::end(kTwoExpSigma));
    LevenbergMarq fit(x, y, {std::begin(kTwoExpStart), std::end(kTwoExpStart)}, sigma, MarquardtTwoExponentials);
    for (int step = 0; step < 200 && fit.lambda < 1e6; ++step) ASSERT_EQ(fit.Fit(), 0);
    EXPECT_NEAR(fit.chisq, kTwoExpChiSquare, 1e-8 * kTwoExpChiSquare);
    fit.lambda = 0;
    ASSERT_EQ(fit.Fit(), 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(fit.a[k], kTwoExpParameters[k], 1e-5 * std::fabs(kTwoExpParameters[k])) << k;
        for (int l = 0; l < 4; ++l) {
            const double want = kTwoExpCovariance[4 * k + l];
            EXPECT_NEAR(fit.covar[k][l], want, 1e-5 * std::sqrt(kTwoExpCovariance[5 * k] * kTwoExpCovariance[5 * l]))
                << k << " " << l;
        }
    }
}

TEST(LevenbergMarquardt, HeldParametersGetZeroCovarianceRowsAndColumns)
{
    LevenbergMarq fit = LineFit({0.9, 0}, {0, 1});
    for (int step = 0; step < 20; ++step) ASSERT_EQ(fit.Fit(), 0);
    EXPECT_EQ(fit.a[0], 0.9);
    fit.lambda = 0;
    ASSERT_EQ(fit.Fit(), 0);
    EXPECT_EQ(fit.covar[0][0], 0);
    EXPECT_EQ(fit.covar[0][1], 0);
    EXPECT_EQ(fit.covar[1][0], 0);
    EXPECT_NEAR(fit.covar[1][1], 1.0 / 14, 1e-12);   // 1 / Σx² for x = 0..3
}

TEST(SingleMarquardt, FitdataStopsAfterThreeQuietStepsAtAnExactStart)
{
    float x[] = {0, 0, 1, 2, 3}, y[] = {0, 1, 3, 5, 7}, sigma[] = {0, 1, 1, 1, 1}, a[] = {0, 1, 2};
    int flags[] = {0, 1, 1};
    gMarquardtCalls = 0;
    fitdata(x, y, sigma, 4, a, flags, 2, SingleLine);
    // The initialising step weighs the start and one trial point; three quiet steps follow,
    // and the covariance step needs no model values.
    EXPECT_EQ(gMarquardtCalls, 5 * 4);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[2], 2);
}

TEST(SingleMarquardt, FitdataFitsALine)
{
    float x[] = {0, 0, 1, 2, 3, 4}, y[] = {0, 1.1f, 2.9f, 5.2f, 6.8f, 9.1f}, sigma[] = {0, 1, 1, 1, 1, 1};
    float a[] = {0, 0, 0};
    int flags[] = {0, 1, 1};
    fitdata(x, y, sigma, 5, a, flags, 2, SingleLine);
    EXPECT_NEAR(a[1], 1.04f, 1e-4);
    EXPECT_NEAR(a[2], 1.99f, 1e-4);
}

TEST(SingleMarquardt, ASingularStepIsRefusedAndKeepsTheFit)
{
    float x[] = {0, 1, 2, 3}, y[] = {0, 2, 4, 6.5f}, sigma[] = {0, 1, 1, 1};
    float a[] = {0, 1.5f, 7};
    int flags[] = {0, 1, 1};
    float** covar = matrix(1, 2, 1, 2);
    float** alpha = matrix(1, 2, 1, 2);
    ASSERT_TRUE(covar && alpha);
    float lambda = -1, chisq = -1;
    EXPECT_EQ(MarqueMinimizeNew(x, y, sigma, 3, a, flags, 2, covar, alpha, &chisq, SingleDeadParameter, &lambda), 2);
    EXPECT_EQ(a[1], 1.5f);
    EXPECT_EQ(a[2], 7);
    EXPECT_FLOAT_EQ(lambda, 0.001f);
    const float kept = chisq;
    EXPECT_EQ(MarqueMinimizeNew(x, y, sigma, 3, a, flags, 2, covar, alpha, &chisq, SingleDeadParameter, &lambda), 2);
    EXPECT_EQ(chisq, kept);
    EXPECT_FLOAT_EQ(lambda, 0.001f);
    // The driver stops at the failed step and leaves the start alone.
    fitdata(x, y, sigma, 3, a, flags, 2, SingleDeadParameter);
    EXPECT_EQ(a[1], 1.5f);
    EXPECT_EQ(a[2], 7);
    lambda = 0;   // releases the work values of the fit that was left
    MarqueMinimizeNew(x, y, sigma, 3, a, flags, 2, covar, alpha, &chisq, SingleDeadParameter, &lambda);
    free_matrix(alpha, 1, 2, 1, 2);
    free_matrix(covar, 1, 2, 1, 2);
}

TEST(SingleMarquardt, FitgendataServesModelsOfManyParameters)
{
    constexpr int ma = 25;
    float a[ma + 1] = {0};
    for (int k = 1; k <= ma; ++k) a[k] = 1.0f / static_cast<float>(k);
    float x[] = {0, 0.5f, -1}, y[3] = {0, 0, 0};
    EXPECT_EQ(fitgendata(x, y, 3, a, ma, SingleWidePolynomial), -1);
    EXPECT_FLOAT_EQ(y[0], 1);
    float at1 = 0, atMinus1 = 0, power = 1, powerMinus = 1;
    for (int k = 1; k <= ma; ++k) {
        at1 += a[k] * power;
        atMinus1 += a[k] * powerMinus;
        power *= 0.5f;
        powerMinus = -powerMinus;
    }
    EXPECT_FLOAT_EQ(y[1], at1);
    EXPECT_FLOAT_EQ(y[2], atMinus1);
}

} // namespace

// Misra1a and Chwirut2 from both NIST starts through the single-precision driver: a second
// reading of the fixture files, by a different method and precision. The driver stops at
// changes of 1e-6 in absolute terms, so a parameter near 0.01 keeps 4 digits.
#include "numerics/nonlinear/tests/NistProblems.h"
#include "numerics/tests/AgreedDigits.h"

namespace {

const nist::NistProblem* gSingleProblem = nullptr;

void SingleNistModel(float x, float* a, float* y, float* dyda, int ma)
{
    // the model in double at the float parameters, with central-difference derivatives
    double b[10] = {0};
    for (int k = 1; k <= ma; ++k) b[k] = a[k];
    *y = static_cast<float>(gSingleProblem->entry.model(b, x, 0));
    for (int k = 1; k <= ma; ++k) {
        const double h = 1e-4 * (std::fabs(b[k]) + 1e-10);
        const double keep = b[k];
        b[k] = keep + h;
        const double up = gSingleProblem->entry.model(b, x, 0);
        b[k] = keep - h;
        const double down = gSingleProblem->entry.model(b, x, 0);
        b[k] = keep;
        dyda[k] = static_cast<float>((up - down) / (2 * h));
    }
}

TEST(SingleMarquardt, TwoNistProblemsFromBothStartsReachTheCertifiedValues)
{
    for (int index : {0, 1}) {
        const nist::NistProblem p = nist::ReadNistProblem(nist::kNistProblems[index]);
        ASSERT_TRUE(p.ok);
        gSingleProblem = &p;
        const int n = static_cast<int>(p.y.size());
        std::vector<float> x(n + 1), y(n + 1), sigma(n + 1, 1.0f);
        for (int i = 0; i < n; ++i) {
            x[i + 1] = static_cast<float>(p.x[i]);
            y[i + 1] = static_cast<float>(p.y[i]);
        }
        for (int start = 1; start <= 2; ++start) {
            std::vector<float> a(p.k + 1);
            std::vector<int> flags(p.k + 1, 1);
            for (int k = 1; k <= p.k; ++k) a[k] = static_cast<float>(start == 1 ? p.start1[k] : p.start2[k]);
            fitdata(x.data(), y.data(), sigma.data(), n, a.data(), flags.data(), p.k, SingleNistModel);
            for (int k = 1; k <= p.k; ++k)
                EXPECT_GE(AgreedDigits(a[k], p.certified[k]), 4) << p.entry.name << " " << start << " b" << k;
        }
    }
    gSingleProblem = nullptr;
}

} // namespace
