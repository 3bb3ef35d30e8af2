/*
 * Pins down the column statistics and the ordering that quantiles read through. The first tests
 * check single statistics against values worked out by hand or in exact arithmetic, with emphasis
 * on undefined entries, too few values and constant data. The last two compare two routes to one
 * result: the fast ordering against the Shell-sorted index, and the many-column routine against
 * the one-column ones, where agreement to the bit is required.
 */
#include "numerics/stats/DescriptiveStatistics.h"

#include "foundation/numeric/Sorting.h"
#include "numerics/stats/QuantileOrder.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


using StatisticFunction = double (*)(double*, long);
// The shared signature lets one loop put every entry through the same empty inputs. CalculateMin
// also has an int32_t overload, and the cast names the double one.
StatisticFunction const kAllStatistics[] = {CalculateSum,      CalculateMax,
                                    static_cast<double (*)(double*, long)>(CalculateMin),
                                    CalculateMean,     CalculateMedian,
                                    CalculateVariance, CalculateStandardDeviation,
                                    CalculateStandardError, CalculateRange,
                                    CalculateSkewness, CalculateSkewnessJMPWay,
                                    CalculateKurtosis};

TEST(DescriptiveStatistics, NothingDefinedGivesTheUndefinedValue)
{
    double none[] = {U, U, U};
    for (StatisticFunction f : kAllStatistics) {
        EXPECT_EQ(f(none, 3), U);
        // A count of zero must give the same answer as entries that are all undefined.
        EXPECT_EQ(f(none, 0), U);
    }
    int32_t ints[] = {4, -2, 9};
    EXPECT_EQ(CalculateMin(ints, 3), -2);
    // The integer overload reports an empty input by the same undefined value, which works because
    // its result is compared as a double.
    EXPECT_EQ(CalculateMin(ints, 0), U);
    EXPECT_EQ(ReturnValueOrZeroIfUndefined(U), 0);
    // Only the undefined value turns into zero; the unset limit, although also a marker, passes
    // through unchanged.
    EXPECT_EQ(ReturnValueOrZeroIfUndefined(UNSET_MINIMUM), UNSET_MINIMUM);
    EXPECT_EQ(ReturnValueOrZeroIfUndefined(-3), -3);
}

TEST(DescriptiveStatistics, UndefinedEntriesAreSkippedInPlace)
{
    // The defined values are 3, 1 and 2, so the median and mean are 2, the sum is 6 and the range
    // is 3 - 1 = 2.
    double v[] = {3, U, 1, 2};
    EXPECT_EQ(CalculateMedian(v, 4), 2);
    EXPECT_EQ(CalculateMean(v, 4), 2);
    EXPECT_EQ(CalculateSum(v, 4), 6);
    EXPECT_EQ(CalculateRange(v, 4), 2);
    EXPECT_EQ(CalculateMax(v, 4), 3);
    EXPECT_EQ(CalculateMin(v, 4), 1);
    EXPECT_EQ(v[1], U);   // the array is left as it was
    // Together with the check above, this catches a median that sorts or compacts the caller's
    // array.
    EXPECT_EQ(v[0], 3);

    double even[] = {4, 1, 3, 2};
    // An even count averages the two middle values: (2 + 3) / 2.
    EXPECT_EQ(CalculateMedian(even, 4), 2.5);
    double single[] = {U, 7.5};
    EXPECT_EQ(CalculateMedian(single, 2), 7.5);
    // Repeated values in the middle.
    double ties[] = {5, 1, 5, 5, 2};
    EXPECT_EQ(CalculateMedian(ties, 5), 5);
}

TEST(DescriptiveStatistics, ExtremesStartFromTheUnsetLimits)
{
    // The search starts from the unset limit and a value replaces it only by exceeding it. -2e306
    // lies below that start, so the limit itself comes back; the minimum mirrors this with 2e306.
    double beyond[] = {-2e306};
    EXPECT_EQ(CalculateMax(beyond, 1), UNSET_MAXIMUM);
    double high[] = {2e306};
    EXPECT_EQ(CalculateMin(high, 1), UNSET_MINIMUM);
}

TEST(DescriptiveStatistics, SpreadOfOneValueIsUndefinedAndTheCountIsKept)
{
    double one[] = {4, U};
    // Two entries but one defined value: the divisor must come from the defined count, which
    // leaves no degrees of freedom.
    EXPECT_EQ(CalculateVariance(one, 2), U);
    EXPECT_EQ(CalculateStandardDeviation(one, 1), U);
    EXPECT_EQ(CalculateStandardError(one, 2), U);

    double v[] = {1, 2, 3, 4};
    long n = 4;
    // The mean is 2.5 and the squared deviations 2.25, 0.25, 0.25 and 2.25 add up to 5, divided by
    // n - 1 = 3. The standard error divides the deviation by the square root of 4.
    EXPECT_DOUBLE_EQ(CalculateVariance(v, n), 5.0 / 3);
    EXPECT_DOUBLE_EQ(CalculateStandardDeviation(v, n), std::sqrt(5.0 / 3));
    EXPECT_DOUBLE_EQ(CalculateStandardError(v, n), std::sqrt(5.0 / 3) / 2);
    EXPECT_EQ(n, 4);
}

TEST(DescriptiveStatistics, SkewnessAndKurtosis)
{
    // Bias-corrected sample skewness and excess kurtosis from exact arithmetic.
    double v[] = {2, 8, U, 0, 4, 1, 9, 9, 0};
    EXPECT_NEAR(CalculateSkewness(v, 9), 0.330582180407975, 1e-13);
    EXPECT_NEAR(CalculateSkewnessJMPWay(v, 9), 0.330582180407975, 1e-13);
    EXPECT_NEAR(CalculateKurtosis(v, 9), -2.09860225809609, 1e-13);
    double w[] = {3, 1, 2, 50};
    EXPECT_NEAR(CalculateSkewness(w, 4), 1.99306659170483, 1e-13);
    EXPECT_NEAR(CalculateKurtosis(w, 4), 3.97690200140332, 1e-13);

    double flat[] = {4, 4, 4, 4, 4};
    // Constant data has zero deviation, which both formulas would divide by.
    EXPECT_EQ(CalculateSkewness(flat, 5), U);
    EXPECT_EQ(CalculateKurtosis(flat, 5), U);

    // Too few values for the formulas: the undefined value, not a division by zero.
    double two[] = {1, U, 3};
    // The corrections divide by n - 2 for skewness and also by n - 3 for kurtosis, so they need
    // three and four defined values. Here only two of the three entries are defined.
    EXPECT_EQ(CalculateSkewness(two, 3), U);
    EXPECT_EQ(CalculateKurtosis(two, 3), U);
    double three[] = {1, 2, 10};
    EXPECT_NEAR(CalculateSkewness(three, 3), 1.65231674033299, 1e-13);
    EXPECT_EQ(CalculateKurtosis(three, 3), U);
}

TEST(DescriptiveStatistics, CombinedRoutine)
{
    double v[] = {2, 8, U, 0, 4, 1, 9, 9, 0};
    // Starting at -1 shows whether an output was written at all.
    double k = -1, s = -1, m = -1, sd = -1;
    EXPECT_EQ(CalculateKurtosisSkewnessMeanAndStdev(v, 9, &k, &s, &m, &sd), 1);
    EXPECT_NEAR(k, -2.09860225809609, 1e-13);
    EXPECT_NEAR(s, 0.330582180407975, 1e-13);
    // The eight defined values add up to 33, and 33 / 8 = 4.125.
    EXPECT_DOUBLE_EQ(m, 4.125);
    EXPECT_NEAR(sd, 3.97986001189561, 1e-13);

    double three[] = {1, 2, 10};
    k = s = m = sd = -1;
    // Too few values for kurtosis is not a failure: the call still returns 1 and marks just that
    // output undefined.
    EXPECT_EQ(CalculateKurtosisSkewnessMeanAndStdev(three, 3, &k, &s, &m, &sd), 1);
    EXPECT_EQ(k, U);
    EXPECT_NEAR(s, 1.65231674033299, 1e-13);
    double two[] = {1, 3};
    EXPECT_EQ(CalculateKurtosisSkewnessMeanAndStdev(two, 2, &k, &s, &m, &sd), 1);
    EXPECT_EQ(k, U);
    EXPECT_EQ(s, U);
    EXPECT_EQ(m, 2);

    double flat[] = {4, 4, 4};
    k = s = m = sd = -1;
    // Constant data is reported by this special return value, with the checked outputs left at -1,
    // whereas the single routines return the undefined value.
    EXPECT_EQ(CalculateKurtosisSkewnessMeanAndStdev(flat, 3, &k, &s, &m, &sd), 2147483647);
    EXPECT_EQ(k, -1);
    EXPECT_EQ(m, -1);
    EXPECT_EQ(sd, -1);
}

}   // namespace

// The order quantiles read: the same values at every rank as the Shell-sorted index gives,
// by the fast sort where equal values are the same number, by that index where they are
// not (a NaN, both signs of zero), with ties, negatives and both sizes of the fast sort.
TEST(QuantileOrder, EveryRankHoldsTheValueTheShellSortGives)
{
    // A fixed seed makes every run use the same data.
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The top 12 bits give steps of 0.125 from -256 to 255.875. That is 4096 possible values,
        // so the case of 5000 must contain ties.
        return (double)((int)(seed >> 20) - 2048) / 8.0;
    };
    std::vector<std::vector<double>> cases = {{3, 1, 2}, {5}, {-0.0, 1, -0.0}};
    // One size on each side of the 512 limit, so that both std::sort and the radix sort are
    // exercised.
    for (int size : {300, 5000}) {
        std::vector<double> values((size_t)size);
        for (double& v : values) v = next();
        values[7] = 1e300;
        values[9] = -std::numeric_limits<double>::infinity();
        cases.push_back(values);
        // The NaN forces the Shell-sorted index; below, zeros of both signs replace it and force
        // the same route for the other reason.
        values[11] = std::nan("");
        cases.push_back(values);
        values[11] = 0.0;
        values[12] = -0.0;
        cases.push_back(values);
    }
    for (size_t c = 0; c < cases.size(); ++c) {
        const std::vector<double>& given = cases[c];
        const int32_t n = (int32_t)given.size();
        std::vector<int32_t> shellIndex((size_t)n), index((size_t)n);
        SortDPFVectorIndex(given.data(), shellIndex.data(), n);
        // Works on a copy, since the call may reorder the values while the expected ranks refer to
        // the given order.
        std::vector<double> values = given;
        OrderValuesForQuantiles(values.data(), index.data(), n);
        for (int32_t k = 0; k < n; ++k) {
            const double want = given[(size_t)shellIndex[(size_t)k]], got = values[(size_t)index[(size_t)k]];
            // Comparing bytes tells -0.0 from 0.0, which == would not; two NaNs match whatever
            // their bits.
            ASSERT_TRUE(std::memcmp(&want, &got, sizeof want) == 0 || (std::isnan(want) && std::isnan(got)))
                << "case " << c << " rank " << k << ": " << want << " " << got;
        }
        for (int32_t q = 1; q < 100; ++q) {
            const double fast = Quantile(values.data(), index.data(), n, q, 100);
            const double shell = Quantile(given.data(), shellIndex.data(), n, q, 100);
            EXPECT_TRUE(fast == shell || (std::isnan(fast) && std::isnan(shell))) << c << " " << q;
        }
    }
}

// Many columns at once give each column's mean, variance and deviation to the bit as the
// one-column routines do: seven columns (a pass of four and one of three) with undefined
// entries, a constant, one defined value, none, and values near 10^12.
TEST(DescriptiveStatistics, ColumnsTogetherEqualEachColumnAlone)
{
    const long n = 9;
    std::vector<std::vector<double>> columns = {
        {1.5, 2.25, U, 4, 5.125, -6, 7, 8.5, 9},
        {1e12 + 0.1, 1e12 + 0.7, 1e12 + 0.3, U, 1e12 + 0.9, 1e12, 1e12 + 0.2, 1e12 + 0.4, 1e12 + 0.6},
        {3, 3, 3, 3, 3, 3, 3, 3, 3},
        {U, U, U, 42, U, U, U, U, U},
        {U, U, U, U, U, U, U, U, U},
        {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9},
        {-1e-300, 1e-300, U, 2e-300, U, 0, -0.0, 5, U},
    };
    std::vector<double*> pointers;
    for (auto& c : columns) pointers.push_back(c.data());
    // One row and no rows take the same columns through the too-few-values cases.
    for (long rows : {n, 1L, 0L}) {
        const long k = (long)columns.size();
        std::vector<double> means((size_t)k), variances((size_t)k), deviations((size_t)k);
        CalculateMeansAndVariances(pointers.data(), rows, k, means.data(), variances.data(), deviations.data());
        // A byte comparison demands equality to the last bit, so the joint routine must round as
        // the one-column routines do.
        auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        for (long c = 0; c < k; ++c) {
            EXPECT_TRUE(same(means[(size_t)c], CalculateMean(pointers[(size_t)c], rows))) << rows << " " << c;
            EXPECT_TRUE(same(variances[(size_t)c], CalculateVariance(pointers[(size_t)c], rows))) << rows << " " << c;
            EXPECT_TRUE(same(deviations[(size_t)c], CalculateStandardDeviation(pointers[(size_t)c], rows)))
                << rows << " " << c;
        }
    }
}
