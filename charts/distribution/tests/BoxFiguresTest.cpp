// The box-figure functions: column centres and proportional widths, the quantile set,
// whisker ends per "Whisk:" value with their outlier rule, notch ends, the box-percentile
// outline, the diamond and the error-bar half length per "Add:" value.
#include "charts/distribution/BoxFigures.h"

#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Pairs values, left in the order given, with an index that lists them in ascending order, the
// form the figure functions read. The member order matters: `index` takes its size from the member
// `values`, which must be filled first.
struct BoxFigureValues {
    std::vector<double> values;
    std::vector<int32_t> index;
    explicit BoxFigureValues(std::vector<double> v) : values(std::move(v)), index(values.size())
    {
        // Only the index is ordered: for 5, 3, 1, 4, 2 its first entry is 2, the zero-based place
        // of the 1.
        SortDPFVectorIndex(values.data(), index.data(), static_cast<int32_t>(values.size()));
    }
    int32_t m() const { return static_cast<int32_t>(values.size()); }
};

// Proportional columns share the K units from 1 to K + 1 by count. Counts 1 and 3 give widths 2 ·
// 1/4 = 0.5 and 2 · 3/4 = 1.5, so the edges are 1, 1.5 and 3 and the centres 1.25 and 2.25. A zero
// count among others keeps its place with width 0, as at 2.5 in the fourth case.
TEST(BoxFiguresTest, ColumnsStandAtTheirCentresAndProportionalWidthsFillOneToKPlusOne)
{
    const struct {
        std::vector<long> counts;
        bool proportional;
        std::vector<double> centres, widths;
    } cases[] = {
        {{4, 9, 2}, false, {1.5, 2.5, 3.5}, {1, 1, 1}},
        {{1, 3}, true, {1.25, 2.25}, {0.5, 1.5}},
        {{0, 0}, true, {1.5, 2.5}, {1, 1}},      // no defined counts: the plain layout
        {{2, 0, 2}, true, {1.75, 2.5, 3.25}, {1.5, 0, 1.5}},
        {{-3, 5}, true, {1, 2}, {0, 2}},         // a negative count counts as none
    };
    for (const auto& c : cases) {
        const std::vector<BoxColumn> columns = BoxColumnsOf(c.counts, c.proportional);
        ASSERT_EQ(columns.size(), c.centres.size());
        for (size_t i = 0; i < columns.size(); i++) {
            EXPECT_DOUBLE_EQ(columns[i].centre, c.centres[i]) << i;
            EXPECT_DOUBLE_EQ(columns[i].width, c.widths[i]) << i;
        }
    }
}

TEST(BoxFiguresTest, QuantilesWhiskersAndOutlierRulesFollowTheWhiskValue)
{
    // One odd and one even count, since the quantile rule differs: where n · p is whole, two
    // neighbours are averaged (4 · 1/4 = 1 gives (1 + 2) / 2 = 1.5), otherwise the next order
    // statistic is taken (5 · 1/4 = 1.25 gives the second value, 2).
    BoxFigureValues five({5, 3, 1, 4, 2}), four({4, 1, 3, 2});
    BoxQuantiles q5, q4;
    ASSERT_EQ(BoxQuantilesOf(five.values.data(), five.index.data(), five.m(), &q5), 1);
    ASSERT_EQ(BoxQuantilesOf(four.values.data(), four.index.data(), four.m(), &q4), 1);
    EXPECT_EQ(q5.median, 3);
    EXPECT_EQ(q5.q1, 2);
    EXPECT_EQ(q5.q3, 4);
    EXPECT_EQ(q4.median, 2.5);
    EXPECT_EQ(q4.q1, 1.5);
    EXPECT_EQ(q4.q3, 3.5);
    BoxQuantiles none;
    EXPECT_EQ(BoxQuantilesOf(five.values.data(), five.index.data(), 0, &none), 0);

    // The ends follow from q5: with quartiles 2 and 4 the fences are 2 − 1.5 · 2 = −1 and 4 + 1.5
    // · 2 = 7. Values 2 and 3, 4 and 5, 6 and 7 share their ends in pairs, and the odd one of each
    // pair also marks outliers. 0 and 8 lie outside the range and draw no whisker.
    const struct {
        int whisk;
        int drawn;
        double lo, hi;
        bool outliers;
    } cases[] = {
        {1, 1, 1, 5, false},
        {2, 1, -1, 7, false},   // the fences themselves, beyond the data
        {3, 1, -1, 7, true},
        {4, 1, q5.p10, q5.p90, false},
        {5, 1, q5.p10, q5.p90, true},
        {6, 1, q5.p5, q5.p95, false},
        {7, 1, q5.p5, q5.p95, true},
        {0, 0, 0, 0, false},
        {8, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whisk);
        double lo = 0, hi = 0;
        bool outliers = false;
        ASSERT_EQ(BoxWhiskerEnds(q5, c.whisk, &lo, &hi, &outliers), c.drawn);
        // Without a whisker only the answer 0 is checked; the ends have no expected value.
        if (!c.drawn) continue;
        EXPECT_DOUBLE_EQ(lo, c.lo);
        EXPECT_DOUBLE_EQ(hi, c.hi);
        EXPECT_EQ(outliers, c.outliers);
    }
    // Five values at 1/20 and 19/20 take the first and last order statistics.
    EXPECT_EQ(q5.p5, 1);
    EXPECT_EQ(q5.p95, 5);
}

TEST(BoxFiguresTest, TheNotchIsHeldInsideTheBoxAndASingleValueHasNone)
{
    BoxFigureValues spread({1, 2, 3, 4, 5}), single({7});
    BoxQuantiles q, one;
    ASSERT_EQ(BoxQuantilesOf(spread.values.data(), spread.index.data(), spread.m(), &q), 1);
    double lower = 0, upper = 0;
    // The half width is laid off on both sides of the median, 3 ± 0.5. With 10 the ends would be
    // −7 and 13, outside the box from 2 to 4.
    BoxNotchEnds(q, 0.5, &lower, &upper);
    EXPECT_EQ(lower, 2.5);
    EXPECT_EQ(upper, 3.5);
    BoxNotchEnds(q, 10, &lower, &upper);   // wider than the box: cut at Q1 and Q3
    EXPECT_EQ(lower, 2);
    EXPECT_EQ(upper, 4);
    ASSERT_EQ(BoxQuantilesOf(single.values.data(), single.index.data(), single.m(), &one), 1);
    // With one value both quartiles and the median are 7, so the notch shrinks to that point
    // instead of failing.
    const double h = GetNotchHalfWidth(single.values.data(), single.index.data(), single.m());
    EXPECT_EQ(h, 0);
    BoxNotchEnds(one, h, &lower, &upper);
    EXPECT_EQ(lower, 7);
    EXPECT_EQ(upper, 7);
}

TEST(BoxFiguresTest, ThePercentileOutlineRunsUpTheLeftAndDownTheRightWidestAtTheMedian)
{
    std::vector<double> v;
    for (int i = 1; i <= 200; i++) v.push_back(i);
    BoxFigureValues values(v);
    const BoxColumn column{2.5, 0.5};
    std::vector<BoxPoint> outline;
    ASSERT_EQ(BoxPercentileOutline(values.values.data(), values.index.data(), values.m(), column, &outline), 1);
    // The outline has 102 points up the left side and 102 down the right. Point 203 − j mirrors
    // point j, which is why the right side of the median is read at 203 − 50 = 153.
    ASSERT_EQ(outline.size(), 204u);
    EXPECT_EQ(outline.front().x, 2.5);
    EXPECT_EQ(outline.front().y, 1);      // P0, the smallest value
    EXPECT_EQ(outline[101].x, 2.5);
    EXPECT_EQ(outline[101].y, 200);       // P101, the largest
    EXPECT_DOUBLE_EQ(outline[50].x, 2.5 - 0.4 * 0.5);   // the median is the widest
    EXPECT_DOUBLE_EQ(outline[50].y, Quantile(values.values.data(), values.index.data(), values.m(), 50, 100));
    // The half width grows in proportion to the percentile up to the median: 0.4 · 0.5 = 0.2 at
    // P50 and half of that, 0.1, at P25, so x is 2.3 and 2.4.
    EXPECT_DOUBLE_EQ(outline[25].x, 2.5 - 0.4 * 0.5 * 25 / 50);
    EXPECT_DOUBLE_EQ(outline[203 - 50].x, 2.5 + 0.4 * 0.5);
    EXPECT_EQ(outline.back().x, 2.5);
    EXPECT_EQ(outline.back().y, 1);
    for (size_t j = 1; j <= 101; j++) EXPECT_GE(outline[j].y, outline[j - 1].y) << j;
    EXPECT_EQ(BoxPercentileOutline(values.values.data(), values.index.data(), 0, column, &outline), 0);
}

TEST(BoxFiguresTest, DiamondsAndErrorBarsNeedTheirDegreesOfFreedom)
{
    BoxDiamond d;
    // The half height is t · sd / √n = 3 · 2 / √4 = 3 around the mean 10. The overlap offset is
    // that half height times √2 / 2, about 2.12.
    ASSERT_EQ(BoxDiamondOf(10, 4, 2, 3, &d), 1);
    EXPECT_DOUBLE_EQ(d.top, 13);
    EXPECT_DOUBLE_EQ(d.bottom, 7);
    EXPECT_DOUBLE_EQ(d.overlap, 3 * std::sqrt(2.0) / 2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(BoxDiamondOf(10, 0, 2, 3, &d), 0);
    EXPECT_EQ(BoxDiamondOf(10, 4, nan, 3, &d), 0);   // N − k = 0 leaves no pooled sd
    EXPECT_EQ(BoxDiamondOf(10, 4, 2, nan, &d), 0);
    EXPECT_EQ(BoxDiamondOf(10, 4, UNDEFINED_VALUE, UNDEFINED_VALUE, &d), 0) << "what a failed spread leaves";

    // The shared spread: 1 … 5 and 10 … 14 pool to √(20 / 8) with t of 8 degrees; columns of
    // one value each leave no degrees of freedom.
    std::vector<double> a{1, 2, 3, 4, 5}, b{10, 11, 12, 13, 14};
    double* columns[2] = {a.data(), b.data()};
    double pooled = 0, t = 0;
    // Each column's squared deviations from its own mean sum to 10, so the distance between the
    // two means does not enter the pooled deviation. The degrees of freedom are 10 values less 2
    // columns.
    ASSERT_EQ(BoxDiamondSpread(columns, 2, 5, {5, 5}, &pooled, &t), 1);
    EXPECT_NEAR(pooled, std::sqrt(2.5), 1e-12);
    EXPECT_NEAR(t, 2.306, 0.005);
    EXPECT_EQ(BoxDiamondSpread(columns, 2, 1, {1, 1}, &pooled, &t), 0);
    EXPECT_EQ(pooled, UNDEFINED_VALUE);
    EXPECT_EQ(t, UNDEFINED_VALUE);

    // The calls below pass a standard error of 0.5 and a standard deviation of 1.5. Add 2 draws
    // the first and 3 the second; 4 to 7 multiply the standard error by a t value of n − 1 = 9
    // degrees, so 5 gives 0.5 · 2.262 = 1.131. 1 and 8 draw no bar.
    const struct {
        int add;
        long n;
        int drawn;
        double half;
    } cases[] = {
        {1, 10, 0, 0},
        {2, 10, 1, 0.5},
        {3, 10, 1, 1.5},
        {4, 10, 1, 0.5 * 1.833113},
        {5, 10, 1, 0.5 * 2.262157},
        {6, 10, 1, 0.5 * 2.685011},
        {7, 10, 1, 0.5 * 3.249836},
        {5, 1, 0, 0},    // one value: no t bar
        {2, 1, 1, 0.5},  // the standard error itself still stands
        {8, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.add);
        double half = -1;
        ASSERT_EQ(BoxErrorHalfLength(c.add, 0.5, 1.5, c.n, &half), c.drawn);
        if (c.drawn) {
            EXPECT_NEAR(half, c.half, 2e-3);
        }
    }
    EXPECT_EQ(BoxConfidenceOfAdd(4), 90.0);
    EXPECT_EQ(BoxConfidenceOfAdd(6), 97.5);
    // A value that stands for no t interval still answers 90, so this result does not tell whether
    // a bar is drawn.
    EXPECT_EQ(BoxConfidenceOfAdd(1), 90.0);
}

}  // namespace

namespace {

// Builds a column summary from raw values. The standard error and deviation are taken as given and
// need not agree with the values, so the ranges expected of them can be worked out by hand.
BoxColumnSummary BoxSummaryOf(std::vector<double> v, double se, double sd)
{
    BoxFigureValues values(std::move(v));
    BoxColumnSummary c;
    c.m = values.m();
    // An empty column keeps the summary's defaults apart from m; going on would divide the sum by
    // zero.
    if (c.m == 0) return c;
    BoxQuantilesOf(values.values.data(), values.index.data(), values.m(), &c.quantiles);
    c.minimum = c.quantiles.smallest;
    c.maximum = c.quantiles.largest;
    double sum = 0;
    for (double x : values.values) sum += x;
    c.mean = sum / static_cast<double>(c.m);
    c.standardError = se;
    c.standardDeviation = sd;
    return c;
}

// Compares the Y range for each plot form with one worked out from a few small columns. A result
// of 0 marks a scan cut short by an empty column, and the range gathered up to there is part of
// what is expected.
TEST(BoxFiguresTest, TheYRangeFollowsTheFormWhiskersErrorBarsAndBars)
{
    // Column 0: 1 … 5 (fences −1 and 7); column 1: 10 … 14 (fences 8 and 16), mean 12.
    const std::vector<BoxColumnSummary> two = {BoxSummaryOf({1, 2, 3, 4, 5}, 0.5, 1), BoxSummaryOf({10, 11, 12, 13, 14}, 1, 2)};
    // The mean is −4, so bars standing on zero need the range −4 to 0, zero being the upper end
    // here.
    const std::vector<BoxColumnSummary> negative = {BoxSummaryOf({-5, -4, -3}, 0.5, 1)};
    const std::vector<BoxColumnSummary> withEmpty = {BoxSummaryOf({1, 2, 3, 4, 5}, 0.5, 1), BoxSummaryOf({}, 0, 0)};
    const std::vector<BoxColumnSummary> single = {BoxSummaryOf({4}, 0, 0), BoxSummaryOf({1, 2, 3, 4, 5}, 0.5, 1)};
    const std::vector<BoxColumnSummary> lone = {BoxSummaryOf({9}, 0, 0), BoxSummaryOf({1, 2, 3, 4, 5}, 0.5, 1)};
    // Diamonds of a pooled deviation 4 and t 3: half lengths 12 / √5 for the columns of five.
    const double wide = 12 / std::sqrt(5.0);
    // The 1.1 in the expected values is the factor passed to the range function, which lengthens
    // error bars: mean 12 with standard error 1 reaches 13.1. Diamonds without a pooled spread use
    // 3 standard errors, giving 3 − 1.5 and 12 + 3; with 4 and 3 supplied the half length is 3 · 4
    // / √5, about 5.37.
    const struct {
        const char* name;
        const std::vector<BoxColumnSummary>* columns;
        int form, whisk, add;
        bool dataPoints;
        int sound;
        double low, high;
        // Cases that leave these out get the undefined value, which selects the diamonds' fallback
        // to standard errors.
        double pooled = UNDEFINED_VALUE, t = UNDEFINED_VALUE;
    } cases[] = {
        {"min-max whiskers keep the data range", &two, 1, 1, 1, false, 1, 1, 14},
        {"fences with outliers widen", &two, 1, 3, 1, false, 1, -1, 16},
        {"fences narrow to the first column, then widen", &two, 1, 2, 1, false, 1, -1, 16},
        {"10-90 narrow to the first column's ends", &two, 1, 4, 1, false, 1, 1, 14},
        {"10-90 with data points keep the data range", &two, 1, 4, 1, true, 1, 1, 14},
        {"percentile plot: the data range", &two, 2, 2, 1, false, 1, 1, 14},
        {"mean bars with standard errors and zero", &two, 3, 1, 2, false, 1, 0, 12 + 1.1 * 1},
        {"mean bars without error bars: the means and zero", &two, 3, 1, 1, false, 1, 0, 12},
        {"mean line with standard deviations", &two, 7, 1, 3, false, 1, 3 - 1.1 * 1, 12 + 1.1 * 2},
        {"negative mean bars end at zero", &negative, 3, 1, 1, false, 1, -4, 0},
        {"maximum bars take in zero", &two, 4, 1, 1, false, 1, 0, 14},
        {"minimum line", &two, 9, 1, 1, false, 1, 1, 10},
        {"median bars", &two, 6, 1, 1, false, 1, 0, 12},
        {"diamonds replace the data range", &two, 11, 1, 1, false, 1, 3 - 1.5, 12 + 3},
        {"diamonds with data points widen it", &two, 11, 1, 1, true, 1, 1, 15},
        {"diamonds wider than 3 standard errors are held", &two, 11, 1, 1, false, 1, 3 - wide, 12 + wide, 4, 3},
        {"a single value adds its mean to the diamonds' range", &lone, 11, 1, 1, false, 1, 1.5, 9},
        {"an empty column stops the whisker scan", &withEmpty, 1, 3, 1, false, 0, -1, 7},
        {"an empty column stops the median scan", &withEmpty, 6, 1, 1, false, 0, 0, 3},
        {"a single value adds only its mean to a t range", &single, 3, 1, 5, false, 1, 0, 3 + 1.1 * 0.5 * 2.776445},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double low = 0, high = 0;
        // The range is compared even when the answer is 0: with the empty second column the
        // whisker case still has to return the first column's fences, −1 and 7.
        EXPECT_EQ(BoxChartYRange(*c.columns, c.form, c.whisk, c.add, c.dataPoints, 1.1, &low, &high, c.pooled, c.t),
                  c.sound);
        EXPECT_NEAR(low, c.low, 1e-3);
        EXPECT_NEAR(high, c.high, 1e-3);
    }
}

}  // namespace

// A column's values leave out the undefined and non-finite ones, sort through the index and
// take the column's statistics where given; a column without values (or without an array)
// has m 0, and without means the mean is the plain average.
TEST(BoxFiguresTest, ColumnValuesKeepTheDefinedOnesInOrder)
{
    // Of the first column 4, 1, 3 and 2 remain, so m is 4 out of 6 rows and the quartiles are
    // those of 1 to 4. The second column has rows but no defined value, the third has no array at
    // all.
    const double u = UNDEFINED_VALUE, inf = std::numeric_limits<double>::infinity();
    std::vector<double> a{4, u, 1, 3, inf, 2}, b{u, u, u, u, u, u};
    double* arrays[3] = {a.data(), b.data(), nullptr};
    // The mean 7 deliberately differs from the average 2.5 of the kept values, so the checks can
    // tell a supplied statistic from a computed one.
    const double mean[3] = {7, 0, 0}, se[3] = {0.5, 0, 0}, sd[3] = {1, 0, 0};
    std::vector<BoxColumnValues> columns = BoxColumnValuesOf(arrays, 3, 6, mean, se, sd);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].summary.m, 4);
    EXPECT_EQ(columns[0].values[static_cast<size_t>(columns[0].index[0])], 1);
    EXPECT_EQ(columns[0].summary.quantiles.median, 2.5);
    EXPECT_EQ(columns[0].summary.quantiles.q1, 1.5);
    EXPECT_EQ(columns[0].summary.quantiles.q3, 3.5);
    EXPECT_EQ(columns[0].summary.minimum, 1);
    EXPECT_EQ(columns[0].summary.maximum, 4);
    EXPECT_EQ(columns[0].summary.mean, 7) << "the arrays' statistics";
    EXPECT_EQ(columns[0].summary.standardError, 0.5);
    EXPECT_EQ(columns[1].summary.m, 0);
    EXPECT_EQ(columns[2].summary.m, 0);
    EXPECT_EQ(BoxColumnValuesOf(arrays, 1, 6, nullptr, nullptr, nullptr)[0].summary.mean, 2.5);
    EXPECT_TRUE(BoxColumnValuesOf(nullptr, 2, 6, nullptr, nullptr, nullptr)[1].values.empty());
}

// A long column of both signs, both zeros, many ties and magnitudes far apart, as a column
// sorted by digits meets it.
std::vector<double> LongColumnOfTiesAndSigns()
{
    std::vector<double> rows;
    // A fixed seed gives the same rows on every run, and the unsigned product wraps modulo 2^32 by
    // definition.
    uint32_t seed = 41;
    for (int i = 0; i < 5000; i++) {
        seed = seed * 1664525u + 1013904223u;
        // The low 8 bits are dropped because the low bits of such a generator repeat after short
        // periods. The result lies between 0 and 999.
        const int pick = static_cast<int>((seed >> 8) % 1000);
        // Divisibility by 7 is tested first, so row 77 takes the small scale. Both scales keep the
        // products finite, the largest magnitude being 125 · 1e300.
        const double scale = i % 7 == 0 ? 1e-300 : i % 11 == 0 ? 1e300 : 1;
        // Every 13th row is a zero, negative on odd rows: row 13 holds −0.0 and row 26 holds 0.0.
        // The others fall on steps of 0.25 from −125 to 124.75 before scaling, few enough for many
        // ties in 5000 rows.
        rows.push_back(i % 13 == 0 ? (i % 2 ? -0.0 : 0.0) : (pick - 500) * 0.25 * scale);
    }
    return rows;
}

// The columns' own sort against the foundation's index sort over the rows, ties included:
// the same values in order, quantiles, notch and percentile outline, so the drawing is the
// same either way; a short column and a long one.
TEST(BoxFiguresTest, TheColumnsSortDrawsWhatTheIndexSortDraws)
{
    for (std::vector<double> rows :
         {std::vector<double>{5, 2, 2, 9, 5, 5, 1, 7, 2, 5, 3, 3, 8, 5, 2}, LongColumnOfTiesAndSigns()}) {
        SCOPED_TRACE(rows.size());
        double* arrays[1] = {rows.data()};
        const std::vector<BoxColumnValues> columns =
            BoxColumnValuesOf(arrays, 1, static_cast<long>(rows.size()), nullptr, nullptr, nullptr);
        const BoxColumnValues& c = columns[0];
        const auto m = static_cast<int32_t>(rows.size());
        std::vector<int32_t> index(rows.size());
        SortDPFVectorIndex(rows.data(), index.data(), m);
        ASSERT_EQ(c.values.size(), rows.size());
        // Values are compared, not index entries, because two sorts may order equal rows
        // differently. Equality also lets −0.0 and 0.0 stand for each other.
        for (int32_t k = 0; k < m; k++)
            ASSERT_EQ(c.values[static_cast<size_t>(k)], rows[static_cast<size_t>(index[k])]) << k;
        BoxQuantiles expected;
        ASSERT_EQ(BoxQuantilesOf(rows.data(), index.data(), m, &expected), 1);
        const BoxQuantiles& got = c.summary.quantiles;
        for (auto [a, b] : {std::pair{got.median, expected.median}, {got.q1, expected.q1}, {got.q3, expected.q3},
                            {got.p5, expected.p5}, {got.p10, expected.p10}, {got.p90, expected.p90},
                            {got.p95, expected.p95}, {got.smallest, expected.smallest}, {got.largest, expected.largest}})
            EXPECT_EQ(a, b);
        // Each side is read through its own index, so the column's index has to fit its reordered
        // values and not the original rows.
        EXPECT_EQ(GetNotchHalfWidth(c.values.data(), c.index.data(), m), GetNotchHalfWidth(rows.data(), index.data(), m));
        std::vector<BoxPoint> mine, theirs;
        const BoxColumn column{1.5, 1};
        ASSERT_EQ(BoxPercentileOutline(c.values.data(), c.index.data(), m, column, &mine), 1);
        ASSERT_EQ(BoxPercentileOutline(rows.data(), index.data(), m, column, &theirs), 1);
        ASSERT_EQ(mine.size(), theirs.size());
        for (size_t k = 0; k < mine.size(); k++) {
            EXPECT_EQ(mine[k].x, theirs[k].x) << k;
            EXPECT_EQ(mine[k].y, theirs[k].y) << k;
        }
    }
}

// A box that reads only its outliers, or none of its values, is summarised to the bit as
// the sorted column gives it (quartiles, percentiles, ends and the notch), and its outliers
// of each "Whisk:" value are the sorted column's beyond the whisker ends, in its order:
// long columns with undefined values, both zeros and far magnitudes; a short column, and a
// column without its mean, keep every value sorted.
TEST(BoxFiguresTest, ABoxOfItsOutliersOnlyHasTheSortedColumnsFigures)
{
    std::vector<double> shortColumn = {5, 2, 2, 9, 5, 5, 1, 7, 2, 5, 3, 3, 8, 5, 2};
    std::vector<double> ties = LongColumnOfTiesAndSigns();
    std::vector<double> wide(50000);
    uint32_t seed = 5;
    for (size_t i = 0; i < wide.size(); i++) {
        seed = seed * 1664525u + 1013904223u;
        // Plain rows lie within ±10 and every 61st is stretched up to ±400. The quartiles fall
        // near ±5 and the fences near ±20, so only stretched rows can pass them. Subtracting
        // 100000.0 as a double matters: in unsigned arithmetic a smaller remainder would wrap to a
        // huge number.
        wide[i] = i % 900 == 0 ? UNDEFINED_VALUE : ((seed >> 4) % 200001 - 100000.0) * 1e-4 * (i % 61 == 0 ? 40 : 1);
    }
    for (std::vector<double>* rows : {&shortColumn, &ties, &wide}) {
        SCOPED_TRACE(rows->size());
        double* arrays[1] = {rows->data()};
        const auto n = static_cast<long>(rows->size());
        // The mean is supplied because the shorter summary depends on it; the last check of this
        // test shows a long column keeping all its values without one.
        const double mean = 0.25, se = 0.5, sd = 2;
        // With the last two arguments left at their defaults every value is kept in order; this is
        // the reference for all the comparisons below.
        const BoxColumnValues all = BoxColumnValuesOf(arrays, 1, n, &mean, &se, &sd)[0];
        ASSERT_TRUE(all.all);
        for (int whisk = 0; whisk <= 8; whisk++) {
            for (BoxValuesKept kept : {BoxValuesKept::Outliers, BoxValuesKept::None}) {
                SCOPED_TRACE(whisk);
                const BoxColumnValues c = BoxColumnValuesOf(arrays, 1, n, &mean, &se, &sd, kept, whisk)[0];
                // 15 rows stay below the limit and are kept whole, while 5000 and 50000 rows take
                // the shorter summary.
                EXPECT_EQ(c.all, rows->size() < 4096);
                EXPECT_EQ(c.summary.m, all.summary.m);
                // Comparing bytes is stricter than ==, which would accept −0.0 for 0.0.
                EXPECT_EQ(std::memcmp(&c.summary.quantiles, &all.summary.quantiles, sizeof(BoxQuantiles)), 0);
                for (auto [a, b] : {std::pair{c.summary.minimum, all.summary.minimum},
                                    {c.summary.maximum, all.summary.maximum}, {c.summary.mean, all.summary.mean},
                                    {c.summary.standardError, all.summary.standardError},
                                    {c.summary.standardDeviation, all.summary.standardDeviation}})
                    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
                // The left side works from the quantiles alone, the right side from the sorted
                // values, so a column that has dropped its values still gets the same notch.
                EXPECT_EQ(BoxNotchHalfWidth(c.summary.quantiles),
                          GetNotchHalfWidth(all.values.data(), all.index.data(), static_cast<int32_t>(all.summary.m)));
                if (c.all) continue;
                double lo = 0, hi = 0;
                bool outliers = false;
                std::vector<double> want;
                // The call comes before `outliers` in the condition because it sets that flag. The
                // list therefore stays empty for None and for every "Whisk:" value but 3, 5 and 7.
                if (kept == BoxValuesKept::Outliers && BoxWhiskerEnds(all.summary.quantiles, whisk, &lo, &hi, &outliers) &&
                    outliers)
                    for (double y : all.values)
                        if (y < lo || y > hi) want.push_back(y);
                ASSERT_EQ(c.values.size(), want.size());
                EXPECT_EQ(std::memcmp(c.values.data(), want.data(), want.size() * sizeof(double)), 0);
                // The kept outliers are already in ascending order, so code that reads values
                // through the index must check `all` first.
                EXPECT_TRUE(c.index.empty());
            }
        }
    }
    double* arrays[1] = {wide.data()};
    EXPECT_TRUE(BoxColumnValuesOf(arrays, 1, static_cast<long>(wide.size()), nullptr, nullptr, nullptr,
                                  BoxValuesKept::Outliers, 3)[0].all)
        << "without the mean, which is then the sorted values' sum";
}
