// The bins of the histograms: their number, positions and width for each layout, the
// user's bins and their refusal, integer bins, and which bin each value counts in.
#include "charts/distribution/HistogramBins.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<long> CountsOf(const HistogramBinChoice& bins, const std::vector<double>& values)
{
    std::vector<long> counts(static_cast<size_t>(bins.n), 0);
    for (double v : values) {
        const long i = HistogramBinOfValue(bins, v);
        if (i >= 0) counts[static_cast<size_t>(i)]++;
    }
    return counts;
}

std::vector<double> Range(double first, double last, double step)
{
    std::vector<double> v;
    for (double x = first; x <= last + 1e-9; x += step) v.push_back(x);
    return v;
}

}  // namespace

TEST(HistogramBinsTest, LayoutsCountEveryValueInItsBin)
{
    struct Case {
        const char* what;
        std::vector<double> values;
        long bins;
        ManualHistogramBins manual;
        bool integer, startAtMinimum;
        long n;
        double lower, upper, w;
        std::vector<long> counts;
        bool refused;
    } cases[] = {
        {"1 to 10 from the minimum: the 10 falls in the last bin", Range(1, 10, 1), 10, {}, false, true, 10, 1, 10, 0.9,
         std::vector<long>(10, 1), false},
        {"1 to 10 centred on the smallest and largest", Range(1, 10, 1), 10, {}, false, false, 10, 1, 10, 1,
         std::vector<long>(10, 1), false},
        {"integers 0 to 7 in three bins: step 2, the 7 in the last", Range(0, 7, 1), 3, {}, true, false, 4, 0, 6, 2,
         {1, 2, 2, 3}, false},
        {"anchor 0 width 2 over 0.5 to 9.5: five bins from 0 to 10", Range(0.5, 9.5, 1), 20, {0, 2, 1}, false, true, 5,
         1, 9, 2, {2, 2, 2, 2, 2}, false},
        {"an anchor above the smallest value falls back to centred bins", Range(0.5, 9.5, 1), 10, {1, 2, 1}, false,
         true, 10, 0.5, 9.5, 1, std::vector<long>(10, 1), true},
        {"a width giving more than a thousand bins is refused", Range(0, 10, 1), 5, {0, 0.009, 1}, false, false, 5, 0,
         10, 2.5, {2, 2, 3, 2, 2}, true},
        {"a NaN width is refused", Range(0, 10, 1), 5, {0, NAN, 1}, false, false, 5, 0, 10, 2.5, {2, 2, 3, 2, 2}, true},
        {"bin requests beyond 2 to 200 are clamped", Range(1, 10, 1), 1000, {}, false, true, 200, 1, 10, 9.0 / 200, {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double lo = c.values.front(), hi = c.values.back();
        HistogramBinChoice b;
        ASSERT_TRUE(ChooseTheHistogramBins(lo, hi, c.bins, c.manual, c.integer, c.startAtMinimum, 1000, &b));
        EXPECT_EQ(b.n, c.n);
        EXPECT_NEAR(b.lower, c.lower, 1e-12);
        EXPECT_NEAR(b.upper, c.upper, 1e-12);
        EXPECT_NEAR(b.w, c.w, 1e-12);
        EXPECT_EQ(b.manualRefused, c.refused);
        if (!c.counts.empty()) {
            EXPECT_EQ(CountsOf(b, c.values), c.counts);
        }
    }
}

TEST(HistogramBinsTest, EdgesAndValueRangesFollowTheLayout)
{
    HistogramBinChoice centred, fromMinimum, manual;
    ASSERT_TRUE(ChooseTheHistogramBins(1, 10, 10, {}, false, false, 1000, &centred));
    ASSERT_TRUE(ChooseTheHistogramBins(1, 10, 10, {}, false, true, 1000, &fromMinimum));
    ASSERT_TRUE(ChooseTheHistogramBins(0.5, 9.5, 10, {0, 2, 1}, false, true, 1000, &manual));
    EXPECT_FALSE(manual.startAtMinimum);
    double s = 0, e = 0;
    HistogramBinEdges(centred, 0, &s, &e);
    EXPECT_DOUBLE_EQ(s, 0.5);
    EXPECT_DOUBLE_EQ(e, 1.5);
    HistogramBinEdges(fromMinimum, 9, &s, &e);
    EXPECT_NEAR(s, 9.1, 1e-12);
    EXPECT_NEAR(e, 10, 1e-12);
    HistogramBinEdges(manual, 4, &s, &e);
    EXPECT_DOUBLE_EQ(s, 8);
    EXPECT_DOUBLE_EQ(e, 10);
    double lo = 0, hi = 0;
    HistogramValueRange(centred, 1, &lo, &hi);
    EXPECT_NEAR(lo, 1 - 9.0 / 11, 1e-12);
    EXPECT_NEAR(hi, 10 + 9.0 / 11, 1e-12);
    HistogramValueRange(centred, 5, &lo, &hi);
    EXPECT_NEAR(lo, 1 - 0.9, 1e-12);
    EXPECT_NEAR(hi, 10 + 0.9, 1e-12);
    HistogramValueRange(fromMinimum, 1, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 10);
}

TEST(HistogramBinsTest, ValuesOutsideEveryBinAndHugeIntegersAreHandled)
{
    HistogramBinChoice b;
    ASSERT_TRUE(ChooseTheHistogramBins(0, 10, 5, {}, false, true, 1000, &b));
    EXPECT_EQ(HistogramBinOfValue(b, 12.5), -1);
    EXPECT_EQ(HistogramBinOfValue(b, -3), -1);
    EXPECT_EQ(HistogramBinOfValue(b, NAN), -1);
    EXPECT_EQ(HistogramBinOfValue(b, INFINITY), -1);
    // Integer bins over a span beyond the 32-bit range keep their step exact.
    EXPECT_EQ(HistogramIntegerValue(1e12 + 0.4), 1e12);
    EXPECT_EQ(HistogramIntegerValue(-2.5e11 - 0.6), -2.5e11 - 1);
    EXPECT_EQ(HistogramIntegerValue(UNDEFINED_VALUE), UNDEFINED_VALUE);
    ASSERT_TRUE(ChooseTheHistogramBins(-1e12, 1e12, 20, {}, true, false, 1000, &b));
    EXPECT_EQ(b.w, 1e11);
    EXPECT_EQ(b.n, 21);
    EXPECT_EQ(HistogramBinOfValue(b, 1e12), 20);
    // One bin or fewer draws nothing.
    EXPECT_FALSE(ChooseTheMatrixCellBins(0, 1, 1, &b));
    ASSERT_TRUE(ChooseTheMatrixCellBins(0, 1, 4, &b));
    EXPECT_EQ(HistogramBinOfValue(b, 1), 3);
}
