/*
 * Checks sample summaries, scaled sums of squares and the paired and unpaired t and z tests
 * against hand-worked values and exact quantiles. Many summaries take the length through a pointer
 * and leave the number of defined entries there, so the count is set again before each call. Where
 * a routine may refuse its input, outputs are first set to a marker such as -1 or -7, which shows
 * whether the call wrote to them. The return value then tells refusal from success.
 */
#include "numerics/stats/SampleSummaries.h"
#include "numerics/stats/CentredSums.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ProbabilityDistributions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


TEST(SampleSummaries, SumsMeansAndTheirCounts)
{
    // Two entries count: the sum is 2 + 4 = 6, the mean 6 / 2 = 3 and the sum of squares 4 + 16 =
    // 20.
    double a[] = {2, U, 4};
    int32_t n = 3;
    EXPECT_EQ(get_mean(a, &n), 3);
    EXPECT_EQ(n, 2);
    n = 3;
    EXPECT_EQ(get_sum(a, &n), 6);
    EXPECT_EQ(n, 2);
    n = 3;
    EXPECT_EQ(get_qsum(a, &n), 20);
    EXPECT_EQ(n, 2);

    // With nothing defined, the sum and the mean are undefined while the sum of squares is 0.
    // Callers can't use one test for all three; the count of 0 is the common sign.
    double none[] = {U, U};
    n = 2;
    EXPECT_EQ(get_qsum(none, &n), 0);
    EXPECT_EQ(n, 0);
    n = 2;
    EXPECT_EQ(get_sum(none, &n), U);
    EXPECT_EQ(n, 0);
    n = 2;
    EXPECT_EQ(get_mean(none, &n), U);
    EXPECT_EQ(n, 0);

    // A pair drops out whole when either side is undefined. Positions 0 and 3 remain: 1 * 2 + 4 *
    // 10 = 42.
    double x[] = {1, U, 3, 4};
    double y[] = {2, 5, U, 10};
    n = 4;
    EXPECT_EQ(get_xysum(x, y, &n), 42);
    EXPECT_EQ(n, 2);
    n = 2;
    double y2[] = {U, U};
    EXPECT_EQ(get_xysum(x, y2, &n), 0);
    EXPECT_EQ(n, 0);

    // The unset limits and a NaN are ordinary entries; only the exact undefined value is skipped.
    double odd[] = {UNSET_MINIMUM, U};
    n = 2;
    EXPECT_EQ(get_sum(odd, &n), UNSET_MINIMUM);
    EXPECT_EQ(n, 1);
}

TEST(SampleSummaries, VarianceNeedsTwoDefinedValues)
{
    double one[] = {7};
    int32_t n = 1;
    EXPECT_EQ(get_sdv(one, &n), U);
    EXPECT_EQ(n, 1);
    // One defined value is too few for a variance. On this refusal the count stays at the length
    // passed in, 2, and does not become the 1 that was found.
    double pair[] = {1, U};
    n = 2;
    EXPECT_EQ(get_variance(pair, &n), U);
    EXPECT_EQ(n, 2);

    // The defined values have mean 2.5 and squared deviations 2.25 + 0.25 + 0.25 + 2.25 = 5,
    // divided by 4 - 1. The standard error then divides by the root of the four defined values,
    // not of the length 5.
    double v[] = {1, 2, U, 3, 4};
    n = 5;
    EXPECT_DOUBLE_EQ(get_variance(v, &n), 5.0 / 3);
    EXPECT_EQ(n, 4);
    n = 5;
    EXPECT_DOUBLE_EQ(get_sdv(v, &n), std::sqrt(5.0 / 3));
    EXPECT_DOUBLE_EQ(Get_Standard_Error(v, 5), std::sqrt(5.0 / 3) / 2);
    EXPECT_EQ(Get_Standard_Error(v, 1), U);
    EXPECT_EQ(Get_Standard_Error(pair, 2), U);
}

TEST(SampleSummaries, CombinedVarianceMeanMinMaxSum)
{
    // The mean is 13 / 4 = 3.25, and the squared deviations 0.0625 + 5.0625 + 1.5625 + 14.0625 add
    // up to 20.75.
    double v[] = {3, U, 1, 2, 7};
    int32_t n = 5;
    double mean = -1, lo = -1, hi = -1, sum = -1;
    EXPECT_DOUBLE_EQ(get_variance_mean_min_max_sum(v, &n, &mean, &lo, &hi, &sum), 20.75 / 3);
    EXPECT_EQ(n, 4);
    EXPECT_DOUBLE_EQ(mean, 3.25);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 7);
    EXPECT_EQ(sum, 13);

    // A length below two sets every output to undefined. The later case, long enough but with a
    // single defined value, returns undefined too, yet leaves the outputs and the count as they
    // were.
    n = 1;
    EXPECT_EQ(get_variance_mean_min_max_sum(v, &n, &mean, &lo, &hi, &sum), U);
    EXPECT_EQ(mean, U);
    EXPECT_EQ(lo, U);
    EXPECT_EQ(hi, U);
    EXPECT_EQ(sum, U);

    double single[] = {U, 4, U};
    n = 3;
    mean = lo = hi = sum = -1;
    EXPECT_EQ(get_variance_mean_min_max_sum(single, &n, &mean, &lo, &hi, &sum), U);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(mean, -1);
    EXPECT_EQ(sum, -1);
}

TEST(SampleSummaries, MeanAndDeviationHelpers)
{
    // A single defined value still gives its mean, though the deviation is undefined and the
    // return is 0. A length of 1 is refused earlier, before the mean is written.
    double v[] = {5, U, U};
    double mean = -1, sd = -1;
    EXPECT_EQ(GetMeanAndStandardDeviationOfVector(v, 3, &mean, &sd), 0);
    EXPECT_EQ(mean, 5);
    EXPECT_EQ(sd, U);
    mean = sd = -1;
    EXPECT_EQ(GetMeanAndStandardDeviationOfVector(v, 1, &mean, &sd), 0);
    EXPECT_EQ(mean, -1);

    double w[] = {1, 2, 3, 4};
    double m = -1;
    // Two-tailed t for 3 degrees of freedom: 3.18244630528 (exact).
    EXPECT_NEAR(Get_ConfidenceIntervalWidth_And_Mean(w, 4, 95, &m), std::sqrt(5.0 / 3) * 0.5 * 3.18244630528, 2e-4);
    EXPECT_EQ(m, 2.5);
    // Unlike the helper above, the interval routine does not write the mean when only one value is
    // defined.
    m = -1;
    EXPECT_EQ(Get_ConfidenceIntervalWidth_And_Mean(v, 3, 95, &m), U);
    EXPECT_EQ(m, -1);

    // Mean 2 and deviation 1 turn 1, 2, 3 into -1, 0, 1 in place; the undefined entry keeps its
    // position and value.
    double s[] = {1, 2, U, 3};
    EXPECT_EQ(StandardizeVector(s, 4), 1);
    EXPECT_EQ(s[0], -1);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(s[2], U);
    EXPECT_EQ(s[3], 1);
    // Without spread there is nothing to divide by, so the answer is 0 and the vector stays
    // unchanged.
    double flat[] = {4, 4, 4};
    EXPECT_EQ(StandardizeVector(flat, 3), 0);
    EXPECT_EQ(flat[0], 4);

    // A confidence of 95 percent corresponds to a two-tailed probability of 0.05. The comparison
    // is exact, so both paths must reach the same double.
    P_Values p;
    EXPECT_EQ(GetCriticalTwoTailed_t(95, 10), p.AStudT(0.05, 10));
    double out = -1;
    // A zero divisor returns 0 and leaves the output alone; otherwise the output is the quotient,
    // here 1 / 4.
    EXPECT_EQ(Del_If_MULIG(&out, 1, 0), 0);
    EXPECT_EQ(out, -1);
    EXPECT_EQ(Del_If_MULIG(&out, 1, 4), 1);
    EXPECT_EQ(out, 0.25);
}

// The scaled sums multiply by the power of two where it is a double, and agree with a
// scaling of each deviation by ldexp to the bit: plain data, data spread over 1e300, data
// near the smallest subnormal (exponent -1074, whose power 2^1074 is no double), and an
// exponent well beyond the deviations.
TEST(SampleSummaries, ScaledSumsOfSquaresAgreeWithLdexpScaling)
{
    // The last term takes out the error of an inexact mean: the sum of d² less (sum of d)² / n is
    // the same for any centre, apart from rounding.
    auto byLdexp = [](const std::vector<double>& v, double mean, int exponent) {
        double sum = 0.0, deviations = 0.0;
        for (double x : v) {
            const double d = std::ldexp(x - mean, -exponent);
            deviations += d;
            sum += d * d;
        }
        return sum - deviations * deviations / static_cast<double>(v.size());
    };
    const std::vector<std::vector<double>> samples = {
        {1.5, 2.25, -3.125, 7.0, 0.1, 0.3},
        {1e300, -8e307, 3e307, 8e307},
        {4.9406564584124654e-324, 1.5e-323, 0.0, -9.9e-324},
        {2.2250738585072014e-308, 2.2250738585072019e-308, 1e-310, 3e-309},
    };
    for (const std::vector<double>& v : samples) {
        const long n = static_cast<long>(v.size());
        // The midpoint of the first two values is not the sample's mean, so the correction term
        // has real work to do. Halving before adding keeps the sum from overflowing.
        const double mean = v[0] / 2 + v[1] / 2;
        const int exponent = DeviationExponent(v.data(), n, mean);
        const double scaled = CentredSumOfSquaresToScale(v.data(), n, mean, exponent);
        const double expected = byLdexp(v, mean, exponent);
        EXPECT_EQ(scaled, expected) << "exponent " << exponent;
        // The factor needed is 2^-e, which is a double for e from -1023 to 1074. The list stands
        // on both sides of each end, so both ways of scaling are reached.
        for (const int e : {-1080, -1074, -1024, -1023, 0, 900, 1074, 1075, 1100}) {
            const double a = CentredSumOfSquaresToScale(v.data(), n, mean, e), b = byLdexp(v, mean, e);
            // Large deviations scaled up become infinite, and infinity less infinity is NaN. A NaN
            // never equals itself, so two NaNs have to be accepted explicitly.
            EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << "exponent " << e << ": " << a << " " << b;
        }
    }
}

// The walk that takes both is each of its two parts to the bit: the skipped value out of
// the mean only, a NaN or an infinite deviation giving exponent 0, no values at all.
TEST(SampleSummaries, MeanBeyondAndExponentInOneWalkAreThoseOfTwo)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // The skip field is a value to look for, not an index; -1 occurs in none of these samples, so
    // there nothing is left out.
    struct Case {
        std::vector<double> v;
        double mean, skip;
    };
    const Case cases[] = {{{1e7 + 0.1, 1e7 + 0.3, 1e7 + 0.2, 1e7}, 1e7 + 0.15, -1},
                          {{3, -1e300, 7, 3, 5e299}, 0.5, 3},
                          {{2, nan, 4}, 3, -1},
                          {{2, inf, 4}, 3, inf},
                          {{1e-310, 3e-310, -2e-310}, 0, 1e-310},
                          {{}, 1, -1}};
    for (const Case& c : cases) {
        const long n = static_cast<long>(c.v.size());
        const MeanBeyondAndExponent both = MeanBeyondAndDeviationExponent(c.v.data(), n, c.mean, c.skip);
        const double beyond = MeanBeyond(c.v.data(), n, c.mean, c.skip);
        // Comparing bits tells 0.0 from -0.0, which == does not. NaNs may differ in their bits, so
        // any two of them count as equal.
        EXPECT_TRUE(std::bit_cast<uint64_t>(both.beyond) == std::bit_cast<uint64_t>(beyond) ||
                    (std::isnan(both.beyond) && std::isnan(beyond)))
            << n << " " << both.beyond << " " << beyond;
        EXPECT_EQ(both.exponent, DeviationExponent(c.v.data(), n, c.mean)) << n;
    }
}

TEST(SampleSummaries, ApproximateTProbabilityWithinPlusMinusT)
{
    // The expected figures are those of the routine's approximation. At 10 degrees of freedom
    // 2.228 is the usual 95 percent point, yet 0.951932 is wanted here. A more exact formula would
    // therefore fail this test, and would also move the paired p below, 1 - 0.966446 = 0.033554.
    struct Case {
        double t;
        int df;
        double expected;
    } cases[] = {{1, 1, 0.5}, {2, 10, 0.929003}, {2.228, 10, 0.951932}, {0.5, 5, 0.359475}, {3.137858, 4, 0.966446}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(get_t_int(c.t, c.df), c.expected) << c.t << " " << c.df;
}

TEST(PairedTests, TTestOnTheReferenceSamples)
{
    // The differences are 2, 1, 0, 2, 3, with mean 1.6 and variance 5.2 / 4 = 1.3. Hence t = 1.6 /
    // sqrt(1.3 / 5) = 3.137858.
    double x[] = {10, 12, 9, 11, 13};
    double y[] = {8, 11, 9, 9, 10};
    double t = 0, p = 0, u95 = 0, l95 = 0, u99 = 0, l99 = 0;
    int32_t df = 0;
    ASSERT_EQ(pair_t_test_NEW(x, y, 5, &t, &df, &p, &u95, &l95, &u99, &l99), 1);
    EXPECT_NEAR(t, 3.137858, 1e-6);
    EXPECT_EQ(df, 4);
    EXPECT_NEAR(p, 0.033554, 1e-9);
    // Mean difference 1.6, its standard error sqrt(1.3 / 5); exact t at 4 degrees of freedom
    // 2.77644510520 and 4.60409487142 (the bisection carries about 1e-4).
    double se = std::sqrt(1.3 / 5);
    EXPECT_NEAR(u95, 1.6 + se * 2.77644510520, 1e-4);
    EXPECT_NEAR(l95, 1.6 - se * 2.77644510520, 1e-4);
    EXPECT_NEAR(u99, 1.6 + se * 4.60409487142, 1e-4);
    EXPECT_NEAR(l99, 1.6 - se * 4.60409487142, 1e-4);

    // The shorter forms must give the same t, p and limits as the full one, so a change to one has
    // to be carried to the others.
    double t2 = 0, p2 = 0;
    int32_t df2 = 0;
    ASSERT_EQ(pair_t_test(x, y, 5, &t2, &df2, &p2), 1);
    EXPECT_NEAR(t2, t, 1e-12);
    EXPECT_EQ(df2, 4);
    EXPECT_NEAR(p2, p, 1e-12);

    double cu95 = 0, cl95 = 0, cu99 = 0, cl99 = 0;
    ASSERT_EQ(pair_t_test_CI(x, y, 5, &cu95, &cl95, &cu99, &cl99), 1);
    EXPECT_DOUBLE_EQ(cu95, u95);
    EXPECT_DOUBLE_EQ(cl99, l99);
    EXPECT_EQ(pair_t_test_CI(x, y, 1, &cu95, &cl95, &cu99, &cl99), 0);

    // Swapping the samples mirrors the limits and keeps upper above lower.
    ASSERT_EQ(pair_t_test_NEW(y, x, 5, &t, &df, &p, &u95, &l95, &u99, &l99), 1);
    EXPECT_NEAR(u95, -1.6 + se * 2.77644510520, 1e-4);
    EXPECT_LT(l95, u95);
}

TEST(PairedTests, DegenerateSamplesAnswerZeroWithoutWriting)
{
    double t = -7, p = -7, u95 = -7, l95 = -7, u99 = -7, l99 = -7;
    int32_t df = -7;
    double flat[] = {5, 5, 5};
    double other[] = {1, 2, 4};
    // A constant sample is refused even though the differences 4, 3, 1 do have spread.
    EXPECT_EQ(pair_t_test_NEW(flat, other, 3, &t, &df, &p, &u95, &l95, &u99, &l99), 0);
    EXPECT_EQ(pair_t_test_NEW(other, other, 1, &t, &df, &p, &u95, &l95, &u99, &l99), 0);

    // A constant difference: its spread is zero, so there is no t.
    double x[] = {1, 2, 3, 4};
    double y[] = {3, 4, 5, 6};
    EXPECT_EQ(pair_t_test_NEW(x, y, 4, &t, &df, &p, &u95, &l95, &u99, &l99), 0);
    double z = -7;
    EXPECT_EQ(pair_z_test_NEW(x, y, 4, 1.5, 1.5, &z, &df, &p), 0);
    EXPECT_EQ(p, 0);   // the z test clears p before anything else
    EXPECT_EQ(z, -7);
    // Only p needs its marker again, because the z test cleared it. The checks below on the other
    // outputs cover every call since the top of the test.
    p = -7;
    EXPECT_EQ(pair_t_test(x, y, 4, &t, &df, &p), 0);
    EXPECT_EQ(t, -7);
    EXPECT_EQ(df, -7);
    EXPECT_EQ(p, -7);
    EXPECT_EQ(u95, -7);
    EXPECT_EQ(l99, -7);

    // Identical samples in pair_t_test: the differences have no spread either.
    EXPECT_EQ(pair_t_test(x, x, 4, &t, &df, &p), 0);
}

TEST(PairedTests, ZTest)
{
    double x[] = {10, 12, 9, 11, 13};
    double y[] = {8, 11, 9, 9, 10};
    double z = 0, p = -1;
    int32_t df = 0;
    // The variances passed in, 2.5 and 1.3, are the samples' own. With their covariance 1.25 the
    // differences have variance 2.5 + 1.3 - 2 * 1.25 = 1.3, so z equals the paired t.
    ASSERT_EQ(pair_z_test_NEW(x, y, 5, 2.5, 1.3, &z, &df, &p), 1);
    EXPECT_NEAR(z, 3.137858, 1e-6);
    EXPECT_EQ(df, 4);
    EXPECT_NEAR(p, 0.000851, 2e-6);   // exact one-sided normal tail 0.00085094

    // Both samples sum to 10, so the mean difference is zero. The call returns 0 but still writes
    // z = 0 and p = 0.5; only the degrees of freedom keep their marker.
    double a[] = {1, 2, 3, 4};
    double b[] = {2, 4, 1, 3};
    df = -7;
    EXPECT_EQ(pair_z_test_NEW(a, b, 4, 1.5, 1.5, &z, &df, &p), 0);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(p, 0.5);
    EXPECT_EQ(df, -7);
}

TEST(UnpairedTests, PooledTAndZ)
{
    double x[] = {10, 12, 9, 11, 13};
    double y[] = {8, 11, 9, 9, 10};
    double pooled = 0, t = 0, df = 0, se = 0, u95 = 0, l95 = 0, u99 = 0, l99 = 0;
    ASSERT_EQ(Unpaired_t_Test(x, y, 5, 5, &pooled, &t, &df, &se, &u95, &l95, &u99, &l99), 1);
    // The pooled variance is (4 * 2.5 + 4 * 1.3) / 8 = 1.9, and the standard error multiplies it
    // by 1/5 + 1/5 = 0.4 before the root.
    EXPECT_DOUBLE_EQ(pooled, 1.9);
    EXPECT_NEAR(t, 1.8353258709644942, 1e-12);   // the textbook pooled t of these samples
    EXPECT_EQ(df, 8);
    EXPECT_NEAR(se, std::sqrt(1.9 * 0.4), 1e-15);
    // Exact two-tailed t at 8 degrees of freedom: 2.30600413520 and 3.35538733133.
    EXPECT_NEAR(u95, 1.6 + se * 2.30600413520, 1e-4);
    EXPECT_NEAR(l95, 1.6 - se * 2.30600413520, 1e-4);
    EXPECT_NEAR(u99, 1.6 + se * 3.35538733133, 2e-4);
    EXPECT_NEAR(l99, 1.6 - se * 3.35538733133, 2e-4);
    EXPECT_EQ(Unpaired_t_Test(x, y, 1, 5, &pooled, &t, &df, &se, &u95, &l95, &u99, &l99), 0);

    // Spread over 1e300 the squares are beyond a double, the t and its error are not; a
    // sample spread over 1e-300 beside one over 1e300 (scipy: t 3.43693177121688).
    double bx[5], by[5];
    for (int i = 0; i < 5; ++i) bx[i] = x[i] * 1e300, by[i] = y[i] * 1e300;
    ASSERT_EQ(Unpaired_t_Test(bx, by, 5, 5, &pooled, &t, &df, &se, &u95, &l95, &u99, &l99), 1);
    EXPECT_NEAR(t, 1.8353258709644942, 1e-12);
    EXPECT_NEAR(se / 1e300, std::sqrt(1.9 * 0.4), 1e-14);
    // The pooled variance would be 1.9e600 and comes out infinite. The standard error therefore
    // can't be taken as the root of this output and has to come from scaled sums.
    EXPECT_EQ(pooled, HUGE_VAL);
    EXPECT_NEAR(u95 / 1e300, 1.6 + se / 1e300 * 2.30600413520, 1e-4);
    double big[] = {1e300, 2e300, 3e300, -1e300, 5e300, 2.5e300, 4e300, 1.5e300};
    double tiny[] = {1e-300, 2e-300, 3e-300, -1e-300, 5e-300, 2.5e-300, 4e-300, 1.5e-300};
    ASSERT_EQ(Unpaired_t_Test(big, tiny, 8, 8, &pooled, &t, &df, &se, &u95, &l95, &u99, &l99), 1);
    EXPECT_NEAR(t, 3.43693177121688, 1e-12);

    double z = 0;
    df = 0;
    // With variances 4 and 1 the standard error is sqrt(4/5 + 1/5) = 1, which leaves z equal to
    // the mean difference 1.6.
    ASSERT_EQ(Unpaired_z_Test(x, y, 5, 5, 4, 1, &z, &df), 1);
    EXPECT_DOUBLE_EQ(z, 1.6);
    EXPECT_EQ(df, 8);
    EXPECT_EQ(Unpaired_z_Test(x, y, 5, 1, 4, 1, &z, &df), 0);

    // Two constant samples leave no spread: nothing is written.
    double f1[] = {2, 2, 2};
    double f2[] = {3, 3};
    t = -7;
    EXPECT_EQ(Unpaired_t_Test(f1, f2, 3, 2, &pooled, &t, &df, &se, &u95, &l95, &u99, &l99), 0);
    EXPECT_EQ(t, -7);
    z = -7;
    EXPECT_EQ(Unpaired_z_Test(f1, f2, 3, 2, 0, 0, &z, &df), 0);
    EXPECT_EQ(z, -7);
}

}   // namespace
