// The stacked charts' parts without a port: the stacking test, the fitting of sub-
// rectangles, the slots, the value range with its zero rule and baseline, the sums and band
// outlines, and one object's segment rectangles under a linear pixel mapping.
#include "charts/stacked/StackedCore.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct StackedTable {
    std::vector<std::vector<double>> columns;   // per variable, one value per object
    std::vector<double*> pointers;
    explicit StackedTable(std::vector<std::vector<double>> c) : columns(std::move(c))
    {
        for (auto& column : columns) pointers.push_back(column.data());
    }
    double** Values() { return pointers.data(); }
    long Objects() const { return columns.empty() ? 0 : static_cast<long>(columns[0].size()); }
};

TEST(StackedStackingTest, RefusesMixedSignsAndTwoNegativesAndDrawsLoneNegativesFromTheBaseline)
{
    struct Case {
        const char* what;
        std::vector<std::vector<double>> columns;
        int result, overlapOnly;
    } cases[] = {
        {"one variable", {{5, -1, 3}}, 1, 0},
        {"(3, 0) and (0, -2)", {{3, 0}, {0, -2}}, 1, 1},
        {"(3, 4) and (-1, -2)", {{3, -1}, {4, -2}}, 0, 0},
        {"(5, -1)", {{1, 5}, {1, -1}}, 0, 0},
        {"all zero", {{0, 0}, {0, 0}}, 1, 0},
        // Only lone negatives: each is drawn from the baseline, not stacked out of sight.
        {"(-3, 0) and (0, -2)", {{-3, 0}, {0, -2}}, 1, 1},
        {"undefined counts as positive", {{UNDEFINED_VALUE, 2}, {1, 3}}, 1, 0},
        {"NaN counts as neither", {{std::nan(""), 2}, {-1, 3}}, 1, 1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        StackedTable t(c.columns);
        int overlap = -1;
        EXPECT_EQ(CanWeDrawTheseDataAsStacked(static_cast<long>(t.columns.size()), t.Objects(), t.Values(), &overlap),
                  c.result);
        EXPECT_EQ(overlap, c.overlapOnly);
    }
}

TEST(StackedFitting, PartsShareAPixelAndTooNarrowPartsLeaveTheRectangle)
{
    struct Case {
        int low, high;
        long part, parts, gap;
        int result, newLow, newHigh;
    } cases[] = {
        {100, 140, 0, 4, 1, 1, 100, 109},
        {100, 140, 1, 4, 1, 1, 108, 117},
        {100, 140, 3, 4, 1, 1, 126, 135},
        {100, 104, 0, 3, 1, 0, 100, 104},
        {100, 106, 1, 2, 0, 1, 102, 105},
        // The fallback: 1-pixel parts overlap, each one pixel further on.
        {100, 107, 2, 4, 0, 1, 101, 104},
        // Inverted, no parts, a negative part: nothing fits.
        {140, 100, 0, 4, 1, 0, 140, 100},
        {100, 140, 0, 0, 1, 0, 100, 140},
        {100, 140, -1, 4, 1, 0, 100, 140},
        // Far edges saturate at the 16 bits of a rectangle instead of wrapping.
        {-32768, 32767, 0, 1, 0, 1, -32768, 32767},
        {32000, 40000, 1, 2, 0, 1, 32767, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " part " << c.part << " of " << c.parts);
        Rect columns{0, c.low, 50, c.high};
        EXPECT_EQ(AdjustRectWidthToFitAsPartOf(&columns, c.part, c.parts, c.gap, 2.0), c.result);
        EXPECT_EQ(columns.left, c.newLow);
        EXPECT_EQ(columns.right, c.newHigh);
        EXPECT_EQ(columns.top, 0);
        EXPECT_EQ(columns.bottom, 50);
        Rect bars{c.low, 0, c.high, 50};
        EXPECT_EQ(AdjustRectHightToFitAsPartOf(&bars, c.part, c.parts, c.gap, 2.0), c.result);
        EXPECT_EQ(bars.top, c.newLow);
        EXPECT_EQ(bars.bottom, c.newHigh);
        EXPECT_EQ(bars.left, 0);
        EXPECT_EQ(bars.right, 50);
    }
}

std::vector<std::pair<int, int>> Edges(const std::vector<StackedSlot>& slots)
{
    std::vector<std::pair<int, int>> out;
    for (const StackedSlot& s : slots) out.push_back({s.low, s.high});
    return out;
}

TEST(StackedSlots, LayoutStretchMirrorSpacingAndAreaPoints)
{
    using E = std::vector<std::pair<int, int>>;
    std::vector<StackedSlot> slots;
    bool reversed = true;
    StackedSlotRequest q;
    q.a = 0;
    q.b = 100;
    q.objects = 3;
    // 100 pixels, 3 objects: width 34, margin 1, the last one pixel past the end; the
    // stretch changes nothing, with equal widths or not.
    for (bool equal : {false, true}) {
        q.equalWidth = equal;
        ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
        EXPECT_FALSE(reversed);
        EXPECT_EQ(Edges(slots), (E{{1, 35}, {34, 68}, {67, 101}}));
    }
    // A reversed axis: the first object at the minimum's end.
    q.a = 100;
    q.b = 0;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_TRUE(reversed);
    EXPECT_EQ(Edges(slots), (E{{67, 101}, {34, 68}, {1, 35}}));
    // 110 pixels: one spare pixel goes to the last slot, unless widths are kept equal.
    q.a = 0;
    q.b = 110;
    q.equalWidth = false;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_EQ(Edges(slots), (E{{1, 38}, {37, 74}, {73, 111}}));
    q.equalWidth = true;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_EQ(Edges(slots), (E{{1, 38}, {37, 74}, {73, 110}}));
    // Spacing 0.5 on 34-pixel slots: 15 pixels off, the rest centred by 7.
    q.b = 100;
    q.equalWidth = false;
    q.spacing = 0.5;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_EQ(Edges(slots), (E{{8, 27}, {41, 60}, {74, 93}}));
    // Spacing out of range counts as its nearest bound; lines take no spacing.
    for (double s : {std::nan(""), -3.0}) {
        q.spacing = s;
        ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
        EXPECT_EQ(Edges(slots), (E{{1, 35}, {34, 68}, {67, 101}}));
    }
    q.spacing = 9;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_EQ(slots[0].Width(), 4);
    q.mode = kStackedLines;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_EQ(Edges(slots), (E{{1, 35}, {34, 68}, {67, 101}}));
    // Areas: evenly spaced points up to two pixels inside the last slot; one object keeps
    // its whole slot.
    q.mode = kStackedAreas;
    q.spacing = 0;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_EQ(Edges(slots), (E{{1, 1}, {50, 50}, {99, 99}}));
    q.a = 100;
    q.b = 0;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_EQ(Edges(slots), (E{{99, 99}, {50, 50}, {1, 1}}));
    q.a = 0;
    q.b = 24;
    q.objects = 1;
    ASSERT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::Laid);
    EXPECT_EQ(Edges(slots), (E{{1, 25}}));
    // Clustered columns need more than 4 pixels a variable.
    struct Narrow {
        int extent;
        long variables;
        StackedSlotResult result;
    } narrow[] = {{24, 5, StackedSlotResult::TooNarrow},
                  {15, 3, StackedSlotResult::Laid},
                  {14, 3, StackedSlotResult::TooNarrow},
                  {9, 2, StackedSlotResult::TooNarrow}};
    q.mode = kClusteredColumns;
    for (const Narrow& c : narrow) {
        q.b = c.extent;
        q.variables = c.variables;
        EXPECT_EQ(LayTheStackedSlots(q, &slots, &reversed), c.result) << c.extent << " / " << c.variables;
    }
    // No extent, no objects.
    q.b = 0;
    EXPECT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::NoExtent);
    q.b = 100;
    q.objects = 0;
    EXPECT_EQ(LayTheStackedSlots(q, &slots, &reversed), StackedSlotResult::NoExtent);
}

TEST(StackedValueRange, ModesZeroRuleRefusalsAndBaseline)
{
    struct Case {
        const char* what;
        int mode;
        bool stackingTest;
        std::vector<std::vector<double>> columns;
        bool userFixed;
        bool refused, computed;
        double min, max;
        int overlapOnly;
    } cases[] = {
        {"one variable spans 0", kStackedColumns, true, {{4, -2}}, false, false, true, -2, 4, 0},
        {"sums widen the range", kStackedColumns, true, {{3, 5}, {4, 1}}, false, false, true, 0, 7, 0},
        {"sums, the user's range", kStackedColumns, true, {{3, 5}, {4, 1}}, true, false, true, 3, 7, 0},
        {"lone values from the baseline", kStackedColumns, true, {{3, 0}, {0, -2}}, false, false, true, -2, 3, 1},
        {"lone negatives", kStackedColumns, true, {{-3, 0}, {0, -2}}, false, false, true, -3, 0, 1},
        {"mixed signs", kStackedColumns, true, {{5}, {-1}}, false, true, false, 0, 1, 0},
        {"bars refuse any negative", kStackedColumns, false, {{3, 0}, {0, -2}}, false, true, false, 0, 1, 0},
        {"bars stack", kStackedColumns, false, {{3, 5}, {4, 1}}, false, false, true, 0, 7, 0},
        {"clusters", kClusteredColumns, true, {{3, -5}, {4, 1}}, false, false, true, -5, 4, 0},
        {"areas refuse negatives", kStackedAreas, true, {{3, 1}, {-1, 2}}, false, true, false, 0, 1, 0},
        {"one area may be negative", kStackedAreas, true, {{-3, -1}}, false, false, true, -3, 0, 0},
        {"lines over the defined values", kStackedLines, true, {{UNDEFINED_VALUE, 2}, {5, 3}}, false, false, true, 0, 5, 0},
        {"no values at all", kStackedLines, true, {{UNDEFINED_VALUE}}, false, false, true, 0, 1, 0},
        {"a mode without a range", 5, true, {{3, 5}}, false, false, false, 0, 1, 0},
        {"far sums stay finite", kStackedColumns, true, {{1e306, 1}, {1e306, 1}}, false, false, true, 0,
         1.7976931348623156e306, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        StackedTable t(c.columns);
        const long n = static_cast<long>(t.columns.size());
        std::vector<double> minima(static_cast<size_t>(n)), maxima(static_cast<size_t>(n));
        for (long i = 0; i < n; i++) {
            bool any = false;
            for (double x : t.columns[static_cast<size_t>(i)])
                if (x != UNDEFINED_VALUE) {
                    minima[static_cast<size_t>(i)] = any ? std::min(minima[static_cast<size_t>(i)], x) : x;
                    maxima[static_cast<size_t>(i)] = any ? std::max(maxima[static_cast<size_t>(i)], x) : x;
                    any = true;
                }
            if (!any) minima[static_cast<size_t>(i)] = maxima[static_cast<size_t>(i)] = UNDEFINED_VALUE;
        }
        StackedRangeRequest q;
        q.mode = c.mode;
        q.stackingTest = c.stackingTest;
        q.variables = n;
        q.objects = t.Objects();
        q.values = t.Values();
        q.minima = minima.data();
        q.maxima = maxima.data();
        q.userFixedRange = c.userFixed;
        const StackedRange r = StackedValueRange(q);
        EXPECT_EQ(r.refused, c.refused);
        EXPECT_EQ(r.computed, c.computed);
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
        EXPECT_EQ(r.overlapOnly, c.overlapOnly);
        if (r.computed) {
            EXPECT_EQ(r.negative, r.min < 0);
        }
    }
    EXPECT_EQ(StackedBaseline(5, 20), 5);
    EXPECT_EQ(StackedBaseline(-20, -5), -5);
    EXPECT_EQ(StackedBaseline(-1, 1), 0);
    EXPECT_EQ(StackedBaseline(0, 10), 0);
}

TEST(StackedDatumRange, TheDatumWidensTheRangeAndOnlyAFiniteOneCounts)
{
    struct Case {
        const char* what;
        double lo, hi;
        bool use;
        double datum;
        double min, max;
        bool below, above, inUse;
    } cases[] = {
        {"no datum, 3 to 9", 3, 9, false, 5, 0, 9, false, true, false},
        {"no datum, -4 to 6", -4, 6, false, 5, -4, 6, true, true, false},
        {"no datum, all negative", -9, -3, false, 5, -9, 0, true, false, false},
        {"datum 5 inside", 3, 9, true, 5, 3, 9, true, true, true},
        {"datum 20 above", 3, 9, true, 20, 3, 20, true, true, true},
        {"undefined datum", 3, 9, true, UNDEFINED_VALUE, 0, 9, false, true, false},
        {"infinite datum", 3, 9, true, std::numeric_limits<double>::infinity(), 0, 9, false, true, false},
        {"NaN datum", 3, 9, true, std::nan(""), 0, 9, false, true, false},
        {"far datum", 3, 9, true, 1e307, 0, 9, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StackedDatumRange r = StackedRangeWithDatum(c.lo, c.hi, c.use, c.datum, false);
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
        EXPECT_EQ(r.below, c.below);
        EXPECT_EQ(r.above, c.above);
        EXPECT_EQ(r.datumInUse, c.inUse);
    }
    // The user's range keeps 3 without a datum.
    EXPECT_EQ(StackedRangeWithDatum(3, 9, false, 0, true).min, 3);
}

TEST(StackedBands, CumulativeSumsAndOutlinesFollowTheSlotOrder)
{
    StackedTable t({{1, 2, 3}, {10, 20, 30}});
    const auto cum = StackedCumulativeSums(t.Values(), 2, 3);
    EXPECT_EQ(cum[0], (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(cum[1], (std::vector<double>{11, 22, 33}));
    // Slots show objects 2, 0, 1 at 1, 2, 3; the category axis ends at 4.
    const std::vector<double> at = {1, 2, 3};
    const std::vector<int32_t> order = {2, 0, 1};
    auto pairs = [](const std::vector<StackedVertex>& o) {
        std::vector<std::pair<double, double>> out;
        for (const StackedVertex& x : o) out.push_back({x.c, x.v});
        return out;
    };
    using P = std::vector<std::pair<double, double>>;
    EXPECT_EQ(pairs(StackedBandOutline(0, at, 4, cum, order, 0)),
              (P{{1, 0}, {1, 3}, {2, 1}, {3, 2}, {4, 0}, {1, 0}, {1, 3}}));
    EXPECT_EQ(pairs(StackedBandOutline(1, at, 4, cum, order, 0)),
              (P{{1, 3}, {1, 33}, {2, 11}, {3, 22}, {4, 2}, {2, 1}, {1, 3}, {1, 33}}));
    // One object spread over its slot's two edges.
    EXPECT_EQ(pairs(StackedBandOutline(0, {5, 7}, 7, cum, {1, 1}, 0)), (P{{5, 0}, {5, 2}, {7, 2}, {7, 0}, {5, 0}, {5, 2}}));
    EXPECT_TRUE(StackedBandOutline(2, at, 4, cum, order, 0).empty());
    EXPECT_TRUE(StackedBandOutline(0, {}, 4, cum, order, 0).empty());
}

std::vector<std::vector<int>> Sides(const std::vector<Rect>& rects)
{
    std::vector<std::vector<int>> out;
    for (const Rect& r : rects) out.push_back({r.top, r.left, r.bottom, r.right});
    return out;
}

TEST(StackedRectangles, SegmentsFromTheBaselineStackedClusteredAndTurned)
{
    using R = std::vector<std::vector<int>>;
    // Columns: y(v) = 200 - 10 v; bars: x(v) = 100 + 10 v.
    const auto y = [](double v) { return static_cast<int>(std::lround(200 - 10 * v)); };
    const auto x = [](double v) { return static_cast<int>(std::lround(100 + 10 * v)); };
    const StackedSlot slot{10, 30};
    std::vector<Rect> out;
    StackedColumnInput in;
    in.variables = 2;
    in.valueLow = -5;
    in.valueHigh = 10;
    const double values[2] = {3, 4};
    // Stacked from the baseline 0 (not the axis minimum -5), right and bottom in by one.
    StackedObjectRectangles(in, slot, values, y, &out);
    EXPECT_EQ(Sides(out), (R{{170, 10, 200, 29}, {130, 10, 170, 29}}));
    // Without the Quartz insets the segments overlap by one pixel.
    in.quartz = false;
    StackedObjectRectangles(in, slot, values, y, &out);
    EXPECT_EQ(Sides(out), (R{{170, 10, 201, 30}, {130, 10, 171, 30}}));
    in.quartz = true;
    // A value beyond the axis is clipped to it before it becomes a pixel.
    const double far[2] = {3, 1e300};
    StackedObjectRectangles(in, slot, far, y, &out);
    EXPECT_EQ(out[1].top, y(10));
    // From the baseline: a negative value hangs below it; a reversed axis turns both.
    in.variables = 1;
    in.fromBaseline = true;
    const double negative[1] = {-2};
    StackedObjectRectangles(in, slot, negative, y, &out);
    EXPECT_EQ(Sides(out), (R{{200, 10, 218, 29}}));
    in.valueAxisReversed = true;
    const auto yr = [](double v) { return static_cast<int>(std::lround(100 + 10 * v)); };
    StackedObjectRectangles(in, slot, values, yr, &out);
    EXPECT_EQ(Sides(out), (R{{100, 10, 129, 29}}));
    in.valueAxisReversed = false;
    // From a datum of 5: a value of 3 hangs below it (its side of the datum, not of 0).
    in.compareWithBaseline = true;
    in.baseline = 5;
    const double three[1] = {3};
    StackedObjectRectangles(in, slot, three, y, &out);
    EXPECT_EQ(Sides(out), (R{{150, 10, 168, 29}}));
    in.compareWithBaseline = false;
    in.baseline = 0;
    // Clustered: two parts of the slot, gap 1, each from the baseline.
    in.mode = kClusteredColumns;
    in.variables = 2;
    in.fromBaseline = false;
    StackedObjectRectangles(in, slot, values, y, &out);
    EXPECT_EQ(Sides(out), (R{{171, 10, 200, 18}, {161, 18, 200, 26}}));
    // Bars: the slot gives top and bottom, the values left and right.
    in.bars = true;
    in.mode = kStackedColumns;
    StackedObjectRectangles(in, slot, values, x, &out);
    EXPECT_EQ(Sides(out), (R{{10, 100, 29, 130}, {10, 130, 29, 170}}));
    in.variables = 1;
    in.fromBaseline = true;
    StackedObjectRectangles(in, slot, negative, x, &out);
    EXPECT_EQ(Sides(out), (R{{10, 79, 29, 100}}));
    in.mode = kClusteredColumns;
    in.variables = 2;
    in.fromBaseline = false;
    StackedObjectRectangles(in, slot, values, x, &out);
    EXPECT_EQ(Sides(out), (R{{10, 100, 18, 130}, {18, 100, 26, 140}}));
}

TEST(StackedRectangles, FloatingColumnsSpanTheirPairInOrderAndKeepEmptyOnes)
{
    using R = std::vector<std::vector<int>>;
    const auto y = [](double v) { return static_cast<int>(std::lround(200 - 10 * v)); };
    const StackedSlot slot{10, 30};
    std::vector<Rect> out;
    StackedFloatingInput in;
    in.valueLow = 0;
    in.valueHigh = 10;
    // One pair takes the whole slot; the Quartz insets move right and bottom in by one.
    const double a1[1] = {3}, b1[1] = {8};
    StackedFloatingRectangles(in, slot, a1, b1, y, &out);
    EXPECT_EQ(Sides(out), (R{{120, 10, 169, 29}}));
    // A lower value above the upper one spans the same pixels; equal values give an empty
    // column that is still returned; values beyond the axis are clipped to it.
    const double a2[3] = {8, 5, -4}, b2[3] = {3, 5, 40};
    in.pairs = 3;
    StackedFloatingRectangles(in, slot, a2, b2, y, &out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].top, 120);
    EXPECT_EQ(out[0].bottom, 169);
    EXPECT_EQ(out[1].top, 150);
    EXPECT_EQ(out[1].bottom, 149);
    EXPECT_EQ(out[2].top, 100);
    EXPECT_EQ(out[2].bottom, 199);
    // Side by side: each in its share of the slot, neighbours sharing no more than a pixel.
    for (size_t j = 0; j < out.size(); j++) {
        Rect share{0, 10, 10, 30};
        ASSERT_EQ(AdjustRectWidthToFitAsPartOf(&share, static_cast<long>(j), 3, 1, 1.0), 1);
        EXPECT_EQ(out[j].left, share.left) << j;
        EXPECT_EQ(out[j].right, share.right - 1) << j;
        if (j > 0) EXPECT_LE(out[j - 1].right, out[j].left) << j;
    }
    // A reversed value axis lifts the top by one with two or more pairs, not with one.
    in.valueAxisReversed = true;
    StackedFloatingRectangles(in, slot, a2, b2, y, &out);
    EXPECT_EQ(out[0].top, 119);
    in.pairs = 1;
    StackedFloatingRectangles(in, slot, a1, b1, y, &out);
    EXPECT_EQ(out[0].top, 120);
    // Without Quartz no inset.
    in.quartz = false;
    StackedFloatingRectangles(in, slot, a1, b1, y, &out);
    EXPECT_EQ(Sides(out), (R{{120, 10, 170, 30}}));
    // The error bars stand in the middle of the pair's share, also with one pair.
    Rect one{0, 10, 10, 30};
    ASSERT_EQ(AdjustRectWidthToFitAsPartOf(&one, 0, 1, 1, 1.0), 1);
    EXPECT_EQ(StackedPairMiddle(slot, 0, 1, 1, 1.0), static_cast<int32_t>(one.left + (one.right - one.left) * 0.5));
    EXPECT_NE(StackedPairMiddle(slot, 0, 2, 1, 1.0), StackedPairMiddle(slot, 1, 2, 1, 1.0));
}

}  // namespace
