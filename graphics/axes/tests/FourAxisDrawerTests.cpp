// The four-axis drawer: grid positions (linear, to the edges, inner start and stop,
// logarithmic, special scale, dotted), step repair, orientation, offsets, grids only, the
// Quartz state on every way out, and walks that could not end.
#include "graphics/axes/tests/AxisDrawingCanvas.h"

#include "foundation/globals/GlobalFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

using namespace axis_test;

namespace {

// Limits grid drawing to the lower X item and turns the vertical lines in the draw trace back into
// world values, so that the tests can compare grid positions as exact lists.
class FourAxisDrawer : public AxisDrawingTest {
protected:
    // Only the lower X axis draws grids; the others are on without grids.
    void OnlyLowerXGrids()
    {
        for (AxisPropertyItem* item : {ly, ux, ry}) item->SetAxisGridType(kNoGrid, kNoGrid);
    }
    // World x of the vertical grid lines of a colour, sorted, from device positions.
    std::vector<double> VerticalLines(AxisCanvas& canvas, const DrawTraceCapture& trace, const RGBColor& colour,
                                      const std::vector<double>& candidates)
    {
        // A line drawn twice is listed twice, so comparing whole vectors also catches duplicates.
        std::vector<double> found;
        for (const Segment& s : StrokedSegments(trace)) {
            if (!s.Vertical() || !s.Is(colour)) continue;
            // A line near no candidate is kept as NaN, which equals nothing, so a stray line
            // breaks a comparison or an emptiness check instead of dropping out unseen.
            double best = std::numeric_limits<double>::quiet_NaN();
            // Matching is done in device pixels, within 0.01, but yields the candidate itself, so
            // results compare exactly with the literals in the tables.
            for (double c : candidates)
                if (std::fabs(canvas.DeviceX(c) - s.x1) < 0.01) best = c;
            found.push_back(best);
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    static std::vector<double> Range(double from, double to, double step)
    {
        std::vector<double> v;
        // The slack keeps the end value when the added steps have rounded slightly above it:
        // Range(0, 10, 1) gives 11 values, 0 and 10 included.
        for (double x = from; x <= to + 1e-9; x += step) v.push_back(x);
        return v;
    }
};

TEST_F(FourAxisDrawer, LinearGridPositions)
{
    OnlyLowerXGrids();
    property->SetOnlyPlotTheGrids(1);
    struct Row {
        double start, stop;
        int toEdges;
        std::vector<double> major, minor;
    };
    // Row 1 leaves out the major lines on the edges 0 and 10; row 2 asks for them with toEdges. In
    // row 3 the majors go from 1 to 9 by 2, while the minors between them run on past the inner
    // start and stop to 0 and 10.
    const Row rows[] = {
        {0, 10, 0, {2, 4, 6, 8}, {1, 3, 5, 7, 9}},
        {0, 10, 1, {0, 2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}},
        {1, 9, 0, {1, 3, 5, 7, 9}, {0, 2, 4, 6, 8, 10}},
    };
    for (const Row& row : rows) {
        AxisCanvas canvas(800, 600, true, 100, 0, 0, 10, 100);
        lx->SetMinStart(row.start);
        lx->SetMaxStop(row.stop);
        lx->DrawGridToEdges(row.toEdges);
        DrawTraceCapture trace;
        canvas.port->DrawXYAxis(property.get());
        const auto all = Range(0, 10, 1);
        EXPECT_EQ(VerticalLines(canvas, trace, kMajorColour, all), row.major) << row.start << " " << row.toEdges;
        EXPECT_EQ(VerticalLines(canvas, trace, kMinorColour, all), row.minor) << row.start << " " << row.toEdges;
    }
}

TEST_F(FourAxisDrawer, LogarithmicGridPositions)
{
    OnlyLowerXGrids();
    property->SetOnlyPlotTheGrids(1);
    lx->SetAxisScale(kLogAxisScale);
    // Zero has no place on a logarithmic axis, so the range starts at 1.
    lx->SetMin(1);
    lx->SetMax(1000);
    // Start 1 has eight minors (2 to 9 times the decade) in each of three decades: 24. Start 50
    // gets no line before 100, which leaves 200 to 900: 8. Start 20 keeps a major line at 20
    // itself, then minors at 30 to 90 and 200 to 900: 7 + 8 = 15.
    struct Row {
        double start;
        std::vector<double> major;
        double firstMinor;
        size_t minorCount;
    };
    // Start 20 rounds to the first decade (10 to 100): minor lines from 30.
    const Row rows[] = {{1, {1, 10, 100, 1000}, 2, 24}, {50, {100, 1000}, 200, 8}, {20, {20, 100, 1000}, 30, 15}};
    std::vector<double> candidates;
    for (double d = 1; d <= 1000; d *= 10)
        for (int j = 1; j <= 9; ++j) candidates.push_back(j * d);
    candidates.push_back(20);
    for (const Row& row : rows) {
        AxisCanvas canvas(800, 600, true, 100, 1, 0, 1000, 100);
        lx->SetMinStart(row.start);
        DrawTraceCapture trace;
        canvas.port->DrawXYAxis(property.get());
        // The port is left in the logarithmic X mode, so device positions map back.
        EXPECT_EQ(VerticalLines(canvas, trace, kMajorColour, candidates), row.major) << row.start;
        const auto minor = VerticalLines(canvas, trace, kMinorColour, candidates);
        // This must stop the test on a wrong count, because front() and back() below are undefined
        // on an empty vector.
        ASSERT_EQ(minor.size(), row.minorCount) << row.start;
        EXPECT_EQ(minor.front(), row.firstMinor) << row.start;
        EXPECT_EQ(minor.back(), 900) << row.start;
    }
}

TEST_F(FourAxisDrawer, SpecialScaleGridsStandAtTheGivenPositionsOnly)
{
    OnlyLowerXGrids();
    property->SetOnlyPlotTheGrids(1);
    double positions[5] = {0.5, 2.5, 3, 7, 9.5};
    char* texts[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    property->ProvideSpecialScaleForX(positions, texts, 5);
    {
        AxisCanvas canvas(800, 600, true, 100, 0, 0, 10, 100);
        DrawTraceCapture trace;
        canvas.port->DrawXYAxis(property.get());
        // An ordinary line left at 2, 4, 6 or 8 would match no candidate and come back as NaN, so
        // equality also proves that the regular steps are not drawn.
        EXPECT_EQ(VerticalLines(canvas, trace, kMajorColour, {0.5, 2.5, 3, 7, 9.5}),
                  (std::vector<double>{0.5, 2.5, 3, 7, 9.5}));
        EXPECT_TRUE(VerticalLines(canvas, trace, kMinorColour, Range(0, 10, 0.5)).empty());
    }
}

TEST_F(FourAxisDrawer, DottedMajorGridWithoutMinorGrid)
{
    OnlyLowerXGrids();
    property->SetOnlyPlotTheGrids(1);
    lx->SetAxisGridType(kDottedGrid, kNoGrid);
    AxisCanvas canvas(800, 600, true, 100, 0, 0, 10, 100);
    DrawTraceCapture trace;
    canvas.port->DrawXYAxis(property.get());
    EXPECT_EQ(VerticalLines(canvas, trace, kMajorColour, Range(0, 10, 1)), (std::vector<double>{2, 4, 6, 8}));
    EXPECT_TRUE(VerticalLines(canvas, trace, kMinorColour, Range(0, 10, 0.5)).empty());
    // Dotted: along the line at 4 some pixels carry ink and some stay white.
    const int h = (int)canvas.DeviceX(4);
    int ink = 0, white = 0;
    // Each of the 200 pixels goes to one of the two counters. A missing line would leave ink at 0
    // and an unbroken one white at 0, so both limits together need a broken line.
    for (int v = 200; v < 400; ++v) (canvas.White(h, v) ? white : ink)++;
    EXPECT_GT(ink, 20);
    EXPECT_GT(white, 20);
}

TEST_F(FourAxisDrawer, StepRepairIsStoredInTheItem)
{
    lx->SetMin(0);
    lx->SetMax(100);
    // A step of 0.3 over 0 to 100 would take more than 300 steps; drawing replaces it with 1 and
    // writes that back to the item. The Y step of 0.5 comes through unchanged.
    lx->SetStep(0.3);
    ly->SetStep(0.5);
    AxisCanvas canvas(400, 300, true, 50, 0, 0, 100, 100);
    canvas.port->DrawXYAxis(property.get());
    EXPECT_DOUBLE_EQ(lx->GetStep(), 1.0);
    EXPECT_DOUBLE_EQ(ly->GetStep(), 0.5);
}

TEST_F(FourAxisDrawer, OrientationFromTheItems)
{
    struct Row {
        int lowerOn, lowerReversed, upperReversed, expectX;
    };
    // The lower item's reverse flag decides while that axis is on, even against the upper one
    // (rows 2 and 3); with the lower axis off, the upper item's flag is used (row 1).
    for (Row r : {Row{0, 0, 1, 1}, Row{1, 0, 1, 0}, Row{1, 1, 0, 1}}) {
        lx->SetAxisState(r.lowerOn);
        lx->SetAxisReverseFlag(r.lowerReversed);
        ux->SetAxisReverseFlag(r.upperReversed);
        AxisCanvas canvas(400, 300, true, 50, 0, 0, 10, 100);
        canvas.port->DrawXYAxis(property.get());
        // Starting at -1 keeps an output that was never written from passing as 0 or 1.
        int rx = -1, ry2 = -1;
        canvas.port->GetAxisOrientation(&rx, &ry2);
        EXPECT_EQ(rx, r.expectX) << r.lowerOn << r.lowerReversed << r.upperReversed;
    }
}

TEST_F(FourAxisDrawer, AxisOffsetStretchesVerticalGridLines)
{
    OnlyLowerXGrids();
    property->SetOnlyPlotTheGrids(1);
    ly->SetMax(200);
    lx->SetAxisOffset(25);
    for (int lowerOn : {1, 0}) {
        lx->SetAxisState(lowerOn);
        // The grid moves to the upper item when the lower axis is off, so one X item draws major
        // lines in each pass.
        ux->SetAxisGridType(lowerOn ? kNoGrid : kSolidGrid, kNoGrid);
        AxisCanvas canvas(800, 600, true, 100, 0, 0, 10, 200);
        DrawTraceCapture trace;
        canvas.port->DrawXYAxis(property.get());
        // Without this flag, a trace with no major vertical lines would pass the loop unchecked.
        bool seen = false;
        for (const Segment& s : StrokedSegments(trace)) {
            if (!s.Vertical() || !s.Is(kMajorColour)) continue;
            seen = true;
            // Device y grows downwards, so the larger y is the lower end whichever way the line
            // was drawn. It reaches down to world -10 with the offset lower axis on, and stops at
            // 0 with it off.
            EXPECT_DOUBLE_EQ(std::max(s.y1, s.y2), canvas.DeviceY(lowerOn ? -10 : 0)) << lowerOn;
        }
        EXPECT_TRUE(seen);
    }
}

TEST_F(FourAxisDrawer, GridsOnlyDrawNoTextOrAxisLine)
{
    property->SetOnlyPlotTheGrids(1);
    AxisCanvas canvas(400, 300, true, 50, 0, 0, 10, 100);
    DrawTraceCapture trace;
    canvas.port->DrawXYAxis(property.get());
    EXPECT_TRUE(TextOrigins(trace).empty());
    for (const Segment& s : StrokedSegments(trace)) EXPECT_FALSE(s.Is(kAxisColour));
}

TEST_F(FourAxisDrawer, QuartzStateIsRestoredOnEveryWayOut)
{
    AxisCanvas canvas(400, 300, true, 50, 0, 0, 10, 100);
    // The depth is taken after the canvas is set up and compared after each draw, so every save
    // made while drawing must have its restore, whatever the starting depth.
    const int32_t depth = TheGlobalApplicationFlags->quartzStateDepth;
    canvas.port->DrawXYAxis(nullptr);
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, depth);
    canvas.port->DrawXYAxis(property.get());
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, depth);
    // With all four axes off, the property is present but no axis is on to be drawn.
    for (AxisPropertyItem* item : {lx, ly, ux, ry}) item->SetAxisState(0);
    canvas.port->DrawXYAxis(property.get());
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, depth);
    // This property is given a lower X item only, so the draw has to cope without the other three.
    AxisProperty partial;
    auto* only = new AxisPropertyItem;
    MakePlainItem(only, kLowerXAxis, 0, 10, 2, "x");
    partial.InsertLowerXAxis(only);
    canvas.port->DrawXYAxis(&partial);
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, depth);
}

// Ranges and steps read from a file that would make a walk endless: each draw ends quickly.
TEST_F(FourAxisDrawer, UnboundedWalksEnd)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double min, max, step, start, stop;
        AxisScale scale;
    };
    // Adding 2 to -inf or -1e300 changes nothing, and at 1e15 neighbouring doubles are 0.125
    // apart, so a step of 1e-3 is lost too. Comparisons with a NaN step are false. On the
    // logarithmic rows, 0 times ten stays 0, -5 has no logarithm, and an infinite stop is never
    // passed.
    const Row rows[] = {
        {0, 10, 2, -inf, 10, kLinearAxisScale},
        {0, 10, 2, -1e300, 1e300, kLinearAxisScale},
        {1e15, 1e15 + 1, 1e-3, 1e15, 1e15 + 1, kLinearAxisScale},
        {0, 10, nan, 0, 10, kLinearAxisScale},
        {1, 1000, 1, 0, 1000, kLogAxisScale},
        {1, 1000, 1, -5, 1000, kLogAxisScale},
        {1, 1000, 1, 1, inf, kLogAxisScale},
    };
    for (const Row& r : rows) {
        for (AxisPropertyItem* item : {lx, ux}) {
            item->SetAxisScale(r.scale);
            item->SetMin(r.min, r.start);
            item->SetMax(r.max, r.stop);
            item->SetStep(r.step);
        }
        // The canvas takes the finite min and max, so only the walk's own start, stop and step are
        // extreme.
        AxisCanvas canvas(400, 300, true, 50, r.min, 0, r.max, 100);
        const auto began = std::chrono::steady_clock::now();
        canvas.port->DrawXYAxis(property.get());
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20)) << r.start << " " << r.step;
    }
}

}  // namespace
