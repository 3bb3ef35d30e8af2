/*
 * Checks a regression's analysis-of-variance table and its goodness-of-fit figures against sums
 * worked out by hand and against each other. The first tests use eight fixed rows, collect the
 * outputs in a Table and pin the degrees of freedom, F and p, including what is still written when
 * a call returns 0. The later tests tie the routes together with exact comparisons: the figures
 * must use the table's own sums, a table built from those sums must equal the one built from the
 * rows, and sums gathered while the predictions are made must change nothing.
 */
#include "numerics/fit/RegressionAnova.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Receives the outputs of one table call. The degrees of freedom start at -9, a value no case here
// expects, so a refused call that fails to write them is caught; the sums, F and p start at 0.
struct Table {
    long dfReg = -9, dfRes = -9, dfTot = -9;
    double ssReg = 0, ssRes = 0, ssTot = 0, msReg = 0, msRes = 0, F = 0, p = 0;
};

// The mean is 4.5 and the squares about it add up to 42, the regression sum of squares expected
// below.
const double kFitted[8] = {1, 2, 3, 4, 5, 6, 7, 8};
// The residuals are ±0.5, ±0.3, ±0.2 and ±0.1, so their squares add up to 2·(0.25 + 0.09 + 0.04 +
// 0.01) = 0.78. The mean is 4.5, as for the fitted values.
const double kObserved[8] = {1.5, 1.5, 3.3, 3.7, 5.2, 5.8, 7.1, 7.9};

TEST(RegressionAnova, PlainTableWithTwoTermsAgainstTheClosedFormF)
{
    Table t;
    ASSERT_EQ(AnovaTableForPlain_LinReg(kObserved, kFitted, 8, 2, 0, &t.dfReg, &t.dfRes, &t.dfTot, &t.ssReg,
                                        &t.ssRes, &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
              1);
    EXPECT_EQ(t.dfReg, 2);
    // Rows less terms less one for the constant: 8 - 2 - 1 = 5.
    EXPECT_EQ(t.dfRes, 5);
    EXPECT_EQ(t.dfTot, 7);
    EXPECT_NEAR(t.ssReg, 42, 1e-12);
    EXPECT_NEAR(t.ssRes, 0.78, 1e-12);
    // These values are not a least-squares fit of each other, so the two totals differ: the
    // squares of the observed values about their mean add up to only 40.58.
    EXPECT_NEAR(t.ssTot, 42.78, 1e-12);   // the sum of the parts, not Σ(observed - mean)²
    // The mean squares are 42 / 2 = 21 and 0.78 / 5 = 0.156, which puts F near 134.6.
    EXPECT_NEAR(t.F, 21 / 0.156, 1e-9);
    // With 2 numerator degrees of freedom the upper tail is (1 + 2F/d)^(-d/2).
    EXPECT_NEAR(t.p, std::pow(1 + 2 * t.F / 5, -2.5), 1e-6 * std::pow(1 + 2 * t.F / 5, -2.5) + 1e-9);

    // A positive adjust gives back one residual degree of freedom whatever its size, so 1 and 7
    // both turn 5 into 6 and the exponent of the closed form into -6/2.
    for (long adjust : {1L, 7L}) {
        ASSERT_EQ(AnovaTableForPlain_LinReg(kObserved, kFitted, 8, 2, adjust, &t.dfReg, &t.dfRes, &t.dfTot,
                                            &t.ssReg, &t.ssRes, &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
                  1);
        EXPECT_EQ(t.dfRes, 6);
        EXPECT_EQ(t.dfTot, 8);
        EXPECT_NEAR(t.p, std::pow(1 + 2 * t.F / 6, -3.0), 1e-6 * std::pow(1 + 2 * t.F / 6, -3.0) + 1e-9);
    }
    // A negative adjust counts as 0, so the residual degrees of freedom return to 5.
    AnovaTableForPlain_LinReg(kObserved, kFitted, 8, 2, -3, &t.dfReg, &t.dfRes, &t.dfTot, &t.ssReg, &t.ssRes,
                              &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p);
    EXPECT_EQ(t.dfRes, 5);
    // With no terms there is no regression mean square, so the call returns 0. It still writes 8 -
    // 0 - 1 = 7 residual degrees of freedom, while the regression sum reads 0 and not the 42 these
    // rows would give.
    Table refused;
    EXPECT_EQ(AnovaTableForPlain_LinReg(kObserved, kFitted, 8, 0, 0, &refused.dfReg, &refused.dfRes, &refused.dfTot,
                                        &refused.ssReg, &refused.ssRes, &refused.ssTot, &refused.msReg,
                                        &refused.msRes, &refused.F, &refused.p),
              0);
    EXPECT_EQ(refused.dfRes, 7);
    EXPECT_EQ(refused.ssReg, 0);
}

TEST(RegressionAnova, PlainTableRefusesAFitThatLeavesNoResidualDegreesOfFreedom)
{
    // As many terms as the rows allow (a line through two points, a sextic through seven)
    // leave no residual mean square to test against: no F, no p, no table. The degrees of
    // freedom are still written.
    struct Case {
        // The expected residual degrees of freedom are n - k - 1, plus one for a positive adjust:
        // {3, 3, 0} gives -1, and {6, 6, 1} gives 6 - 6 - 1 + 1 = 0, so the adjustment alone does
        // not rescue a saturated fit.
        long n, k, adjust, dfResidual;
    };
    const Case cases[] = {{2, 1, 0, 0}, {7, 6, 0, 0}, {3, 3, 0, -1}, {6, 6, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ", k " << c.k << ", adjust " << c.adjust);
        Table t;
        EXPECT_EQ(AnovaTableForPlain_LinReg(kObserved, kFitted, c.n, c.k, c.adjust, &t.dfReg, &t.dfRes, &t.dfTot,
                                            &t.ssReg, &t.ssRes, &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
                  0);
        EXPECT_EQ(t.dfReg, c.k);
        EXPECT_EQ(t.dfRes, c.dfResidual);
        EXPECT_EQ(t.F, 0);
        // The form that starts from sums must refuse the same cases. Both sums passed are
        // positive, so the refusal has to come from the degrees of freedom and not from a zero
        // residual.
        Table u;
        EXPECT_EQ(AnovaTableForPlain_LinRegFromSums(c.n, c.k, c.adjust, 42.0, 1e-24, &u.dfReg, &u.dfRes, &u.dfTot,
                                                    &u.ssReg, &u.ssRes, &u.ssTot, &u.msReg, &u.msRes, &u.F, &u.p),
                  0);
        EXPECT_EQ(u.dfRes, c.dfResidual);
        EXPECT_EQ(u.F, 0);
    }
    // One residual degree of freedom is enough.
    Table t;
    EXPECT_EQ(AnovaTableForPlain_LinReg(kObserved, kFitted, 3, 1, 0, &t.dfReg, &t.dfRes, &t.dfTot, &t.ssReg, &t.ssRes,
                                        &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
              1);
    EXPECT_EQ(t.dfRes, 1);
}

// The regression degrees of freedom are the surface's terms without the constant: x and y for
// degree 1, and x², xy and y² as well for degree 2, which makes 5. Six rows then leave 6 - 5 - 1 =
// 0 for the residual, and the table is refused with its degrees of freedom written.
TEST(RegressionAnova, PolynomialSurfaceDegreesOfFreedom)
{
    Table t;
    double six[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(AnovaTableFor_MAP_Polynomial_Regression(six, six, 6, 2, &t.dfReg, &t.dfRes, &t.dfTot, &t.ssReg,
                                                      &t.ssRes, &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
              0);
    EXPECT_EQ(t.dfReg, 5);
    EXPECT_EQ(t.dfRes, 0);
    EXPECT_EQ(t.dfTot, 5);
    ASSERT_EQ(AnovaTableFor_MAP_Polynomial_Regression(kObserved, kFitted, 8, 1, &t.dfReg, &t.dfRes, &t.dfTot,
                                                      &t.ssReg, &t.ssRes, &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
              1);
    EXPECT_EQ(t.dfReg, 2);
    EXPECT_EQ(t.dfRes, 5);
    EXPECT_NEAR(t.msRes, 0.156, 1e-12);
    // Degree 0 has no regression term to divide by.
    EXPECT_EQ(AnovaTableFor_MAP_Polynomial_Regression(kObserved, kFitted, 8, 0, &t.dfReg, &t.dfRes, &t.dfTot,
                                                      &t.ssReg, &t.ssRes, &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
              0);
}

// A zero residual with degrees of freedom to spare is a valid table, unlike a saturated fit: the
// call returns 1 and F is infinite.
TEST(RegressionAnova, PerfectFit)
{
    Table t;
    ASSERT_EQ(AnovaTableForPlain_LinReg(kFitted, kFitted, 8, 1, 0, &t.dfReg, &t.dfRes, &t.dfTot, &t.ssReg, &t.ssRes,
                                        &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
              1);
    EXPECT_EQ(t.ssRes, 0);
    EXPECT_EQ(t.msRes, 0);
    EXPECT_TRUE(std::isinf(t.F));
    double r2 = -1, rms = -1;
    ASSERT_EQ(GetCoefficientOfDeterminationAndRMSResidual(kFitted, kFitted, 8, &r2, &rms, 2), 1);
    EXPECT_EQ(r2, 1);
    EXPECT_EQ(rms, 0);
}

TEST(RegressionAnova, GoodnessOfFit)
{
    double r2 = -1, rms = -1;
    ASSERT_EQ(GetCoefficientOfDeterminationAndRMSResidual(kObserved, kFitted, 8, &r2, &rms, 2), 1);
    EXPECT_NEAR(r2, 1 - 0.78 / 42.78, 1e-14);
    // The last argument counts the fitted parameters with the constant, so the divisor is 8 - 2 =
    // 6.
    EXPECT_NEAR(rms, std::sqrt(0.78 / 6), 1e-14);
    double withUndefined[3] = {1, UNDEFINED_VALUE, 3};
    // One undefined value refuses the whole set. Both outputs still hold the previous call's
    // nonzero figures, so the zeros below prove that they are cleared.
    EXPECT_EQ(GetCoefficientOfDeterminationAndRMSResidual(withUndefined, kFitted, 3, &r2, &rms, 2), 0);
    EXPECT_EQ(r2, 0);
    EXPECT_EQ(rms, 0);
    double two[2] = {1, 3};
    double fittedTwo[2] = {1.5, 2};
    // Two rows and two parameters return 0, yet r2 is written. It is the fitted values' squares
    // about the observed mean 2, which are 0.25 + 0, over the observed values' own 1 + 1, giving
    // 0.125.
    EXPECT_EQ(GetCoefficientOfDeterminationAndRMSResidual(two, fittedTwo, 2, &r2, &rms, 2), 0);
    EXPECT_NEAR(r2, (0.25 + 0) / 2.0, 1e-15);
    // No residual degrees of freedom left: no root of a negative or infinite ratio.
    EXPECT_EQ(GetCoefficientOfDeterminationAndRMSResidual(kObserved, kFitted, 3, &r2, &rms, 3), 0);
    EXPECT_EQ(rms, 0);
}

TEST(RegressionAnova, GoodnessOfFitFarFromZeroTakesTheTablesSumsBitForBit)
{
    // A shifted response: the figures must be those of the table's own sums of squares, and
    // a mean taken in a different order would move their last digits.
    const long n = 501;
    std::vector<double> observed(n), fitted(n);
    for (long i = 0; i < n; ++i) {
        // Near 1e9 neighbouring doubles lie about 1.2e-7 apart, so the running sums round at
        // nearly every step and a different order of summation becomes visible.
        fitted[i] = 1e9 + 0.37 * static_cast<double>(i) + std::sin(0.91 * static_cast<double>(i));
        observed[i] = fitted[i] + 3 * std::cos(1.3 * static_cast<double>(i));
    }
    Table t;
    ASSERT_EQ(AnovaTableForPlain_LinReg(observed.data(), fitted.data(), n, 1, 0, &t.dfReg, &t.dfRes, &t.dfTot,
                                        &t.ssReg, &t.ssRes, &t.ssTot, &t.msReg, &t.msRes, &t.F, &t.p),
              1);
    double r2 = -1, rms = -1, ssReg = 0, ssRes = 0;
    ASSERT_EQ(GetCoefficientOfDeterminationAndRMSResidual(observed.data(), fitted.data(), n, &r2, &rms, 2, &ssReg,
                                                          &ssRes),
              1);
    // Exact equality is intended here and below. The table counts one term, the figures two
    // parameters, so both divide by n - 2.
    EXPECT_EQ(r2, 1.0 - t.ssRes / (t.ssReg + t.ssRes));
    EXPECT_EQ(rms, std::sqrt(t.ssRes / static_cast<double>(n - 2)));
    // The table made from the figures' sums is the table.
    Table u;
    ASSERT_EQ(AnovaTableForPlain_LinRegFromSums(n, 1, 0, ssReg, ssRes, &u.dfReg, &u.dfRes, &u.dfTot, &u.ssReg, &u.ssRes,
                                                &u.ssTot, &u.msReg, &u.msRes, &u.F, &u.p),
              1);
    EXPECT_EQ(std::vector<double>({u.ssReg, u.ssRes, u.ssTot, u.msReg, u.msRes, u.F, u.p}),
              std::vector<double>({t.ssReg, t.ssRes, t.ssTot, t.msReg, t.msRes, t.F, t.p}));
    EXPECT_EQ(std::vector<long>({u.dfReg, u.dfRes, u.dfTot}), std::vector<long>({t.dfReg, t.dfRes, t.dfTot}));
    // A response that never varies leaves nothing to explain, so the figures are refused even
    // though the fitted values do vary.
    const std::vector<double> level(n, 1e9);
    EXPECT_EQ(GetCoefficientOfDeterminationAndRMSResidual(level.data(), fitted.data(), n, &r2, &rms, 2), 0);
}

TEST(RegressionAnova, FirstSumsTakenWithThePredictionsGiveTheSameFigures)
{
    // A line's predictions made in a pass that takes the figures' first sums along, as the
    // regression method makes them: every figure and sum as the figures' own passes give it.
    const long n = 777;
    std::vector<double> x(n), observed(n), fitted(n);
    const double slope = 0.37000000000000011, intercept = 1e9 + 0.1;
    for (long i = 0; i < n; ++i) {
        x[i] = 1e3 + static_cast<double>(i) / 7.0;
        observed[i] = slope * x[i] + intercept + 3 * std::cos(1.3 * static_cast<double>(i));
    }
    // The plain round must come first, because the undefined value stays in observed once it is
    // set.
    for (const bool withUndefined : {false, true}) {
        if (withUndefined) observed[n / 2] = UNDEFINED_VALUE;
        // The sums start afresh in each round and take the rows in index order, one Add for each
        // prediction.
        FitFirstPassSums first;
        for (long i = 0; i < n; ++i) {
            fitted[i] = slope * x[i] + intercept;
            first.Add(observed[i], fitted[i]);
        }
        // r2 and rms start at different values for the two forms, so a form that leaves them
        // unwritten fails the comparison.
        double r2 = -1, rms = -1, ssReg = -1, ssRes = -1, r2Along = -2, rmsAlong = -2, ssRegAlong = -1, ssResAlong = -1;
        const int plain = GetCoefficientOfDeterminationAndRMSResidual(observed.data(), fitted.data(), n, &r2, &rms, 2,
                                                                      &ssReg, &ssRes);
        const int along = GetCoefficientOfDeterminationAndRMSResidual(observed.data(), fitted.data(), n, first, &r2Along,
                                                                      &rmsAlong, 2, &ssRegAlong, &ssResAlong);
        EXPECT_EQ(plain, withUndefined ? 0 : 1);
        EXPECT_EQ(along, plain);
        EXPECT_EQ(std::vector<double>({r2Along, rmsAlong, ssRegAlong, ssResAlong}),
                  std::vector<double>({r2, rms, ssReg, ssRes}));
    }
}

} // namespace
