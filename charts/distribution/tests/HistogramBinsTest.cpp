// The bins of the histograms: their number, positions and width for each layout, the
// user's bins and their refusal, integer bins, which bin each value counts in, the block
// bins and counts against the value-by-value answer, and the defined values' range.
#include "charts/distribution/HistogramBins.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Counts one value at a time through HistogramBinOfValue. A negative bin number means no bin takes
// the value, so such values drop out and the counts may add up to less than the number of values.
std::vector<long> CountsOf(const HistogramBinChoice& bins, const std::vector<double>& values)
{
    std::vector<long> counts(static_cast<size_t>(bins.n), 0);
    for (double v : values) {
        const long i = HistogramBinOfValue(bins, v);
        if (i >= 0) counts[static_cast<size_t>(i)]++;
    }
    return counts;
}

// Adds the step repeatedly; the bound is widened by 1e-9 so that rounding in the sum does not lose
// the last value. The step must be positive or the loop would not end. Range(0.5, 9.5, 1) gives
// ten values.
std::vector<double> Range(double first, double last, double step)
{
    std::vector<double> v;
    for (double x = first; x <= last + 1e-9; x += step) v.push_back(x);
    return v;
}

}  // namespace

// Each case chooses a layout from the smallest and largest value, compares its numbers with those
// worked out by hand, then counts the values into it. A refused manual layout still has to
// succeed, with the automatic bins and manualRefused set.
TEST(HistogramBinsTest, LayoutsCountEveryValueInItsBin)
{
    struct Case {
        const char* what;
        std::vector<double> values;
        // The number of bins asked for, which the layout need not keep: three asked over the
        // integers 0 to 7 become four of step 2, and 1000 asked become 200.
        long bins;
        // The anchor comes first, then the width: {0, 2, 1} over 0.5 to 9.5 puts edges at 0, 2, 4,
        // 6, 8 and 10.
        ManualHistogramBins manual;
        bool integer, startAtMinimum;
        long n;
        // With bins from the minimum, lower and upper are the outermost edges and w is their
        // distance over n: 9 / 10 = 0.9. Otherwise they are the centres of the first and last bin,
        // n - 1 widths apart: 9 / 9 = 1.
        double lower, upper, w;
        // A bin takes its left edge, and the last bin its right edge too. For 0 to 7 in step 2 the
        // edges are -1, 1, 3, 5 and 7, so the bins hold 0; 1 and 2; 3 and 4; then 5, 6 and 7.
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
        // The first and last value stand for the smallest and largest, so the values of a case
        // must be in ascending order and not empty.
        double lo = c.values.front(), hi = c.values.back();
        HistogramBinChoice b;
        // The 1000 is the limit for the user's own bins: a width of 0.009 over a span of 10 would
        // need about 1112 and is refused.
        ASSERT_TRUE(ChooseTheHistogramBins(lo, hi, c.bins, c.manual, c.integer, c.startAtMinimum, 1000, &b));
        EXPECT_EQ(b.n, c.n);
        EXPECT_NEAR(b.lower, c.lower, 1e-12);
        EXPECT_NEAR(b.upper, c.upper, 1e-12);
        EXPECT_NEAR(b.w, c.w, 1e-12);
        EXPECT_EQ(b.manualRefused, c.refused);
        // An empty list means the counts are not compared, as in the case of 200 bins.
        if (!c.counts.empty()) {
            EXPECT_EQ(CountsOf(b, c.values), c.counts);
        }
    }
}

// One layout of each sort: centred, from the minimum, and the user's. The edges must follow from
// what lower means in each, and the value range gets a margin only where the bins are centred.
TEST(HistogramBinsTest, EdgesAndValueRangesFollowTheLayout)
{
    HistogramBinChoice centred, fromMinimum, manual;
    ASSERT_TRUE(ChooseTheHistogramBins(1, 10, 10, {}, false, false, 1000, &centred));
    ASSERT_TRUE(ChooseTheHistogramBins(1, 10, 10, {}, false, true, 1000, &fromMinimum));
    ASSERT_TRUE(ChooseTheHistogramBins(0.5, 9.5, 10, {0, 2, 1}, false, true, 1000, &manual));
    // The user's bins were asked for together with a start at the minimum. The flag has to come
    // back off, because lower is now the centre 1 of the bin from 0 to 2.
    EXPECT_FALSE(manual.startAtMinimum);
    double s = 0, e = 0;
    HistogramBinEdges(centred, 0, &s, &e);
    EXPECT_DOUBLE_EQ(s, 0.5);
    EXPECT_DOUBLE_EQ(e, 1.5);
    HistogramBinEdges(fromMinimum, 9, &s, &e);
    EXPECT_NEAR(s, 9.1, 1e-12);
    EXPECT_NEAR(e, 10, 1e-12);
    // The centre of bin 4 is 1 + 4 * 2 = 9, and half a width to either side gives 8 and 10.
    HistogramBinEdges(manual, 4, &s, &e);
    EXPECT_DOUBLE_EQ(s, 8);
    EXPECT_DOUBLE_EQ(e, 10);
    double lo = 0, hi = 0;
    // The margin depends on the second argument: the span of 9 is divided by 11 for 1, and by 10
    // for 5 below.
    HistogramValueRange(centred, 1, &lo, &hi);
    EXPECT_NEAR(lo, 1 - 9.0 / 11, 1e-12);
    EXPECT_NEAR(hi, 10 + 9.0 / 11, 1e-12);
    HistogramValueRange(centred, 5, &lo, &hi);
    EXPECT_NEAR(lo, 1 - 0.9, 1e-12);
    EXPECT_NEAR(hi, 10 + 0.9, 1e-12);
    // Bins from the minimum already end at the smallest and largest value, so the range is exactly
    // theirs and is compared without a tolerance.
    HistogramValueRange(fromMinimum, 1, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 10);
}

TEST(HistogramBinsTest, ValuesOutsideEveryBinAndHugeIntegersAreHandled)
{
    HistogramBinChoice b;
    ASSERT_TRUE(ChooseTheHistogramBins(0, 10, 5, {}, false, true, 1000, &b));
    // The bins cover 0 to 10. Values past either end and values that are no finite number all
    // answer -1, so a caller must test the sign before using the result as an index.
    EXPECT_EQ(HistogramBinOfValue(b, 12.5), -1);
    EXPECT_EQ(HistogramBinOfValue(b, -3), -1);
    EXPECT_EQ(HistogramBinOfValue(b, NAN), -1);
    EXPECT_EQ(HistogramBinOfValue(b, INFINITY), -1);
    // Integer bins over a span beyond the 32-bit range keep their step exact.
    EXPECT_EQ(HistogramIntegerValue(1e12 + 0.4), 1e12);
    EXPECT_EQ(HistogramIntegerValue(-2.5e11 - 0.6), -2.5e11 - 1);
    // The undefined value passes through the rounding unchanged; otherwise later comparisons with
    // it would fail and it would count as data.
    EXPECT_EQ(HistogramIntegerValue(UNDEFINED_VALUE), UNDEFINED_VALUE);
    // The step is 2e12 / 20 = 1e11. Centres stand at both ends, which makes 21 bins, and the
    // largest value is the centre of bin 20.
    ASSERT_TRUE(ChooseTheHistogramBins(-1e12, 1e12, 20, {}, true, false, 1000, &b));
    EXPECT_EQ(b.w, 1e11);
    EXPECT_EQ(b.n, 21);
    EXPECT_EQ(HistogramBinOfValue(b, 1e12), 20);
    // One bin or fewer draws nothing.
    EXPECT_FALSE(ChooseTheMatrixCellBins(0, 1, 1, &b));
    ASSERT_TRUE(ChooseTheMatrixCellBins(0, 1, 4, &b));
    EXPECT_EQ(HistogramBinOfValue(b, 1), 3);
}

namespace {

// Values at and beside every bin's edges and centre, beyond both ends, and the values no bin
// takes, in an odd number so that the block's last value is left over.
std::vector<double> ValuesAtTheEdges(const HistogramBinChoice& b)
{
    std::vector<double> v;
    // Runs past both ends on purpose, so HistogramBinEdges is also asked for bins that do not
    // exist and has to extend the layout evenly.
    for (long i = -2; i <= b.n + 2; i++) {
        double edge0 = 0, edge1 = 0;
        HistogramBinEdges(b, i, &edge0, &edge1);
        // The third value is a centre when bins are centred and a left edge, reached by another
        // calculation, when they start at the minimum; the fourth is the middle in both. Each goes
        // in with its nearest double on either side.
        for (double x : {edge0, edge1, b.lower + static_cast<double>(i) * b.w, (edge0 + edge1) / 2})
            for (double y : {x, std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY)}) v.push_back(y);
    }
    const double special[] = {UNDEFINED_VALUE, -UNDEFINED_VALUE, NAN, INFINITY, -INFINITY, 0.0, -0.0,
                              std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min()};
    v.insert(v.end(), std::begin(special), std::end(special));
    // A fixed seed repeats the same values on each run. The product wraps modulo 2^32, and
    // dividing by 2^32 gives a fraction from 0 to below 1, stretched from one width below lower to
    // one above upper.
    uint32_t seed = 12345;
    // The edge values come twelve to a bin number and the special ones are ten, both even, so an
    // odd number here makes the total odd: with 4 bins, 108 + 10 + 2001 = 2119.
    for (int k = 0; k < 2001; k++) {
        seed = seed * 1664525u + 1013904223u;
        v.push_back(b.lower - b.w + (b.upper - b.lower + 2 * b.w) * (seed / 4294967296.0));
    }
    if (v.size() % 2 == 0) v.push_back(b.upper);
    return v;
}

// Allows 5000 of the user's bins, which the case of 5000 needs. The check is an EXPECT because an
// ASSERT cannot be used in a function that returns a value.
HistogramBinChoice Bins(double lo, double hi, long n, bool integer, bool startAtMinimum, ManualHistogramBins manual = {})
{
    HistogramBinChoice b;
    EXPECT_TRUE(ChooseTheHistogramBins(lo, hi, n, manual, integer, startAtMinimum, 5000, &b));
    return b;
}

}  // namespace

// The block form finds each value's bin by a product with the width's reciprocal and divides
// only near an edge: every value, at an edge, a step beside it or no number, gets the bin
// the division gives, and every count and selected count is the value-by-value one.
TEST(HistogramBinsTest, BlocksPlaceEveryValueAsTheDivisionDoes)
{
    HistogramBinChoice zeroWidth = Bins(0, 1, 4, false, true);
    // The width is overwritten after a valid choice, so n stays 4 and the count arrays keep their
    // size while the width has no usable reciprocal.
    zeroWidth.w = 0;
    HistogramBinChoice tiny;
    // The width comes to about two of the smallest subnormal steps, and its reciprocal overflows
    // to infinity.
    ASSERT_TRUE(ChooseTheMatrixCellBins(0, 80 * std::numeric_limits<double>::denorm_min(), 40, &tiny));
    const struct {
        const char* what;
        HistogramBinChoice bins;
    } cases[] = {
        {"20 centred bins over normal values", Bins(-4.873, 4.912, 20, false, false)},
        {"20 bins from the minimum", Bins(-4.873, 4.912, 20, false, true)},
        {"ten bins of 0.1 over 0 to 1, edges at decimals", Bins(0, 1, 10, false, true)},
        {"centred bins of 1 over whole numbers", Bins(1, 10, 10, false, false)},
        {"integer bins beyond the 32-bit range", Bins(-1e12, 1e12, 20, true, false)},
        {"5000 of the user's bins", Bins(0.5, 4999.5, 20, false, true, {0, 1, 1})},
        {"200 bins near the largest doubles", Bins(-1e307, 1e307, 200, false, true)},
        {"bins so wide that the undefined value lies among them", Bins(0, 1.7e308, 20, false, true)},
        {"bins a few units in the last place wide", Bins(1, std::nextafter(std::nextafter(1.0, 2.0), 2.0), 2, false, true)},
        {"a width no product serves: subnormal", tiny},
        {"a width of 0", zeroWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HistogramBinChoice& b = c.bins;
        const std::vector<double> v = ValuesAtTheEdges(b);
        const long n = static_cast<long>(v.size());
        // Filled with 99 so that an entry the call leaves unwritten does not pass for bin 0.
        std::vector<int32_t> got(v.size(), 99);
        TheBinsOfTheValues(b, v.data(), n, got.data());
        std::vector<uint8_t> chosen(v.size());
        // The declarations take effect from left to right, so the last three copy counts while it
        // is all zeros.
        std::vector<long> counts(static_cast<size_t>(b.n), 0), selected(counts), wantCounts(counts), wantSelected(counts);
        long wantOutside = 0;
        for (long i = 0; i < n; i++) {
            const double x = v[static_cast<size_t>(i)];
            chosen[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 3 == 0);
            // The undefined value is tested by equality as well as by isfinite, since it is an
            // ordinary number to the arithmetic and one layout is wide enough to contain it. Its
            // negative counts as a defined value.
            const bool defined = x != UNDEFINED_VALUE && std::isfinite(x);
            const long want = defined ? HistogramBinOfValue(b, x) : kNoValueForTheBins;
            ASSERT_EQ(got[static_cast<size_t>(i)], want) << "value " << x;
            if (!defined) continue;
            // Only defined values beyond the bins add to the number the counting call returns;
            // undefined ones were left out above.
            if (want < 0) {
                wantOutside++;
                continue;
            }
            wantCounts[static_cast<size_t>(want)]++;
            // The flag itself, 0 or 1, is the amount added.
            wantSelected[static_cast<size_t>(want)] += chosen[static_cast<size_t>(i)];
        }
        EXPECT_EQ(CountTheValuesIntoBins(b, v.data(), n, chosen.data(), counts.data(), selected.data()), wantOutside);
        EXPECT_EQ(counts, wantCounts);
        EXPECT_EQ(selected, wantSelected);
        // Without a selection only the counts grow, added to what they held.
        std::vector<long> none(static_cast<size_t>(b.n), 0);
        EXPECT_EQ(CountTheValuesIntoBins(b, v.data(), n, nullptr, counts.data(), none.data()), wantOutside);
        for (size_t k = 0; k < counts.size(); k++) EXPECT_EQ(counts[k], 2 * wantCounts[k]);
        EXPECT_EQ(none, std::vector<long>(static_cast<size_t>(b.n), 0));
    }
}

// The range of the defined values is the one walk's, to the bit: of the ends the first of
// equal values (a zero keeps its sign), over lengths that leave each lane's remainder, with
// undefined, NaN and infinite values skipped, and the unset bounds when nothing is defined.
TEST(HistogramBinsTest, TheDefinedSpanIsTheWalksToTheBit)
{
    const double u = UNDEFINED_VALUE;
    const std::vector<std::vector<double>> cases = {
        {},
        {u, NAN, INFINITY, -INFINITY},
        {3},
        {0.0, -0.0, 1, 2, 3, -0.0, 0.0},
        {-0.0, 0.0, -1, -2, -3, 0.0, -0.0, u},
        {5, 4, 0.0, 3, -0.0, 2, 1, 0.0, -0.0},
        {-5, u, 2, -0.0, 0.0, 7, NAN, 7, -5, 1},
        {1, 2, 3, 4, 5, 6, 7, 8, 0.0, -0.0, 0.0},
        {UNSET_MINIMUM, UNSET_MAXIMUM, UNSET_MINIMUM},
        {1e308, -1e308, -u, 4.9e-324, -4.9e-324},
    };
    // Each case is also run for every shorter beginning of it, down to length 0, so one list
    // covers many remainders.
    for (const auto& values : cases)
        for (size_t length = 0; length <= values.size(); length++) {
            SCOPED_TRACE(::testing::Message() << "case of " << values.size() << ", first " << length);
            double lo = UNSET_MINIMUM, hi = UNSET_MAXIMUM;
            long defined = 0;
            for (size_t i = 0; i < length; i++) {
                const double x = values[i];
                if (x == UNDEFINED_VALUE || !std::isfinite(x)) continue;
                defined++;
                // std::min and std::max return their first argument when both are equal, so the
                // bound must come first: after 0.0, a later -0.0 leaves it at 0.0. Swapping the
                // arguments would keep the last of equal values instead.
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            // For the empty case data() may be null, so a length of 0 must not lead to a read.
            const DefinedValueSpan span = TheDefinedSpanOf(values.data(), static_cast<long>(length));
            EXPECT_EQ(span.defined, defined);
            // Compares the bytes, because 0.0 == -0.0 holds and an ordinary comparison would miss
            // a lost sign.
            EXPECT_EQ(std::memcmp(&span.lo, &lo, sizeof lo), 0) << span.lo << " against " << lo;
            EXPECT_EQ(std::memcmp(&span.hi, &hi, sizeof hi), 0) << span.hi << " against " << hi;
        }
}
