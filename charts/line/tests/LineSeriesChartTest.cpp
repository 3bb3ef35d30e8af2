// The X-Y line series (charts 0 and 1) through the viewer's screen and print passes over a
// seven-row worksheet: the hit list of objects x series, series-major, undefined points off
// the chart; lines joined over or broken at missing values, sorted or in data order; the
// mirrored chart 1; the legend flag; the series tables after a drawing; pane conditions;
// print leaving the hit list alone and agreeing with the screen; the legend query tables.

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Columns t (shared, shuffled, missing in row 2), a = t (9 in row 2), b = 2t (missing where
// t = 5) and c, defined only where t = 4.
const char* const kLineT[7] = {"3", "1", "", "5", "2", "4", "6"};
const char* const kLineA[7] = {"3", "1", "9", "5", "2", "4", "6"};
const char* const kLineB[7] = {"6", "2", "7", "", "4", "8", "12"};
const char* const kLineC[7] = {"", "", "", "", "", "7", ""};
const RGBColor kLineColours[3] = {{65535, 0, 0}, {0, 40000, 0}, {0, 0, 65535}};

class LineSeriesChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn t{"t", kBXSubNumbers, {}}, a{"a", kBXSubNumbers, {}}, b{"b", kBXSubNumbers, {}},
            c{"c", kBXSubNumbers, {}};
        for (int i = 0; i < 7; i++) {
            t.values.push_back(kLineT[i]);
            a.values.push_back(kLineA[i]);
            b.values.push_back(kLineB[i]);
            c.values.push_back(kLineC[i]);
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Lines", {t, a, b, c}));
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        Choose(1);
    }
    // Chart 0 (item 1) or 1 (item 2) of the second chart-type button, series a, b, c over t,
    // solid lines of three colours, no markers, no legend.
    void Choose(int item, std::initializer_list<int> boxes = {0, 0, 0, 0, 0})
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 1, item), 1);
        ASSERT_EQ(viewer->chart.chartType, item - 1);
        SetPaletteValues(viewer, {}, boxes, {});
        ASSERT_EQ(SetSelectionLists(viewer, {{1, 2, 3}, {0}}), 1);
        SetVariablePicks(viewer, 1, 0);
        for (int s = 0; s < 3; s++) {
            viewer->chart.lineColour[s] = kLineColours[s];
            viewer->chart.lineType[s] = 1;
            viewer->chart.lineWidth[s] = 1;
            viewer->chart.markersShown[s] = 0;
        }
        viewer->chart.legendOn = 0;
    }
};

// The pieces stroked in a colour (a stroke after at least one segment).
int LinePiecesIn(const DrawTraceCapture& trace, const RGBColor& colour)
{
    int n = 0, pending = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "CGContextAddLineToPoint") pending++;
        if (e.operation == "stroke" || e.operation == "CGContextStrokePath") {
            if (pending && std::fabs(e.strokeColor[0] - colour.red / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[1] - colour.green / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[2] - colour.blue / 65535.0) < 0.02)
                n++;
            pending = 0;
        }
    }
    return n;
}

TEST_F(LineSeriesChartTest, TheHitListHoldsEveryRowOfEverySeriesInSortedOrderWithUndefinedPointsOffTheChart)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("line-series-x.png").c_str());
    cairo_surface_destroy(shown);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    // Row 2 has no t: six rows, sorted along t, for each of the three series in turn.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 18u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    const int sortedRows[6] = {1, 4, 0, 5, 3, 6};   // worksheet rows with t = 1 … 6
    for (int s = 0; s < 3; s++)
        for (int k = 0; k < 6; k++) {
            const HitListEntry& e = hits[static_cast<size_t>(s * 6 + k)];
            const int row = sortedRows[k];
            SCOPED_TRACE(testing::Message() << "series " << s << " row " << row);
            EXPECT_EQ(e.objectIndex, row);
            const char* value = s == 0 ? kLineA[row] : s == 1 ? kLineB[row] : kLineC[row];
            if (!*value) {
                EXPECT_EQ(e.h, kOffTheChart);
                EXPECT_EQ(e.v, kOffTheChart);
                continue;
            }
            int h = 0, v = 0;
            port->GetIntegerCoordinates(k + 1.0, std::atof(value), &h, &v);
            EXPECT_EQ(e.h, h);
            EXPECT_EQ(e.v, v);
        }
}

TEST_F(LineSeriesChartTest, LinesJoinOverOrBreakAtMissingValuesAsTheCheckBoxesSay)
{
    struct Case {
        std::initializer_list<int> boxes;
        size_t entries;
        int segments[3], pieces[3];
    } cases[] = {
        // sorted, missing b joined over, c a lone point
        {{0, 0, 0, 0, 0}, 18, {5, 4, 0}, {1, 1, 0}},
        // break box without data order: as off
        {{0, 0, 0, 1, 0}, 18, {5, 4, 0}, {1, 1, 0}},
        // data order without breaks: the same rows, doubling back
        {{0, 0, 1, 0, 0}, 18, {5, 4, 0}, {1, 1, 0}},
        // break mode: every row kept, pieces end at a missing t or series value
        {{0, 0, 1, 1, 0}, 21, {4, 3, 0}, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries * 10 + c.segments[0]);
        Choose(1, c.boxes);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(ScreenHitList(viewer).size(), c.entries);
        for (int s = 0; s < 3; s++) {
            EXPECT_EQ(SegmentsIn(trace, kLineColours[s]), c.segments[s]) << s;
            EXPECT_EQ(LinePiecesIn(trace, kLineColours[s]), c.pieces[s]) << s;
        }
    }
    // Line type 25 draws no line and still lists its points.
    Choose(1);
    viewer->chart.lineType[0] = kNoSeriesLine;
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SegmentsIn(trace, kLineColours[0]), 0);
    EXPECT_EQ(ScreenHitList(viewer).size(), 18u);
}

TEST_F(LineSeriesChartTest, ChartOneRunsTheSharedVariableAlongY)
{
    Choose(2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("line-series-y.png").c_str());
    cairo_surface_destroy(shown);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 18u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    // Series b at t = 1 … 6 (sorted along Y), b = 2t except the missing one at t = 5.
    for (int k = 0; k < 6; k++) {
        const HitListEntry& e = hits[static_cast<size_t>(6 + k)];
        if (k == 4) {
            EXPECT_EQ(e.h, kOffTheChart);
            continue;
        }
        int h = 0, v = 0;
        port->GetIntegerCoordinates(2.0 * (k + 1), k + 1.0, &h, &v);
        EXPECT_EQ(e.h, h) << k;
        EXPECT_EQ(e.v, v) << k;
    }
}

TEST_F(LineSeriesChartTest, TheLegendFlagDecidesTheLegendAndTheSeriesTablesSurviveTheGradient)
{
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    longRect r{};
    EXPECT_TRUE(LegendDrawn(viewer, 0, &r));
    EXPECT_GT(r.bottom - r.top, 20);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("line-series-legend.png").c_str());
    cairo_surface_destroy(shown);
    viewer->chart.legendOn = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(LegendDrawn(viewer, 0));
    // The gradient draws every series in the toolbar's pen; the tables are as before afterwards.
    Choose(1, {0, 0, 0, 0, 1});
    viewer->chart.frameLineThickness = 4;
    viewer->chart.frameLineType = 3;
    std::vector<uint8_t> widths(viewer->chart.lineWidth, viewer->chart.lineWidth + 256);
    std::vector<uint8_t> types(viewer->chart.lineType, viewer->chart.lineType + 256);
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SegmentsIn(trace, kLineColours[0]), 0);   // gradient colours, not the table's
    EXPECT_EQ(std::vector<uint8_t>(viewer->chart.lineWidth, viewer->chart.lineWidth + 256), widths);
    EXPECT_EQ(std::vector<uint8_t>(viewer->chart.lineType, viewer->chart.lineType + 256), types);
}

// "Show Curve Name" writes each series' name beside its last point, which the sort along X
// puts on the plot's right edge: the name is seen there, past the plot's clip.
TEST_F(LineSeriesChartTest, ACurveNameIsSeenBesideItsLastPointAtThePlotsEdge)
{
    Choose(1, {1, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    int h = 0, v = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(6, 6, &h, &v);   // a's last point, t = 6
    int red = 0;
    for (int x = h + 1; x < h + 24; ++x)
        for (int y = v - 16; y < v + 4; ++y) {
            const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), x, y);
            if (((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110) ++red;
        }
    EXPECT_GE(red, 2) << "the name \"a\" in the series' red right of its last point at " << h << "," << v;
}

TEST_F(LineSeriesChartTest, ASelectedObjectIsHaloedAtEachOfItsDefinedPoints)
{
    viewer->chart.markersShown[0] = 1;   // series a shows markers, b and c do not
    viewer->mirrors.markerTables[0][0] = 1;
    viewer->chart.markerSizeStep[0] = 4;
    SetSelectedRows(viewer, {0});        // t = 3: a and b defined, c not
    const RGBColor halo = app->GetTheApplicationPreferences()->selectedObjectColor;
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    int discs = 0;
    for (const auto& e : trace.Entries())
        if ((e.operation == "fill" || e.operation == "CGContextFillPath") &&
            std::fabs(e.fillColor[0] - halo.red / 65535.0) < 0.02 &&
            std::fabs(e.fillColor[1] - halo.green / 65535.0) < 0.02 &&
            std::fabs(e.fillColor[2] - halo.blue / 65535.0) < 0.02 && e.fillColor[3] < 0.9)
            discs++;
    EXPECT_EQ(discs, 2);
    SetSelectedRows(viewer, {});
}

TEST_F(LineSeriesChartTest, MissingPicksAndDataPostTheirPaneConditions)
{
    SetVariablePicks(viewer, 1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::InsufficientSelections);
    // Series c alone has one row, t = 4, which the filter drops.
    ASSERT_EQ(SetSelectionLists(viewer, {{3}, {0}}), 1);
    SetVariablePicks(viewer, 3, 0);
    ASSERT_EQ(FilterOutRowsWhere(viewer, "Not four", "t", 4), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);
}

TEST_F(LineSeriesChartTest, ThePrintPassDrawsWhatTheScreenShowsAndLeavesTheHitListAlone)
{
    for (int item : {1, 2}) {
        SCOPED_TRACE(item);
        Choose(item);
        viewer->chart.legendOn = 1;
        ExpectTheScreenAndPrintToAgree(viewer, item == 1 ? "line-series-x" : "line-series-y", 500);
    }
}

TEST_F(LineSeriesChartTest, TheLegendQueriesAnswerByChartTypeAndTheSecondPopUp)
{
    const int none[] = {11, 12, 19, 23, 45, 46, 47, 96, 104};
    const int scale[] = {7, 15, 16, 17, 18, 20, 31, 43, 50, 94, 95, 129, 138, 139};
    for (int id = 0; id <= 146; id++) {
        const int type = id == 146 ? 255 : id;
        SetChartTypeByID(viewer, type);
        SetPaletteValues(viewer, {}, {}, {1, 1});
        const bool hidden = std::find(std::begin(none), std::end(none), type) != std::end(none) || type == 80 ||
                            type == 81 || type == 127;
        const bool single = std::find(std::begin(scale), std::end(scale), type) != std::end(scale);
        EXPECT_EQ(viewer->DoesTheActiveChartHasAnyKindOfLegend(), hidden ? 0 : 1) << type;
        EXPECT_EQ(viewer->DoesTheActiveChartHasALegendWithEntries(), hidden || single ? 0 : 1) << type;
    }
    for (int type : {80, 81, 127}) {
        SetChartTypeByID(viewer, type);
        SetPaletteValues(viewer, {}, {}, {1, 2});
        EXPECT_EQ(viewer->DoesTheActiveChartHasAnyKindOfLegend(), 1) << type;
        EXPECT_EQ(viewer->DoesTheActiveChartHasALegendWithEntries(), 1) << type;
    }
}

}  // namespace

namespace {

// With more series than slots, series 256 takes slot 0 again; with the toolbar gradient
// (255 sampled colours) slot 255 takes the gradient's last colour, never one past it.
TEST_F(LineSeriesChartTest, TwoHundredFiftySevenSeriesReuseTheSlotsAndTheGradientsLastColour)
{
    std::vector<HeadlessColumn> columns{{"t", kBXSubNumbers, {"1", "2", "3"}}};
    std::vector<long> series;
    for (int s = 0; s < 257; s++) {
        const std::string v = std::to_string(s);
        columns.push_back({"s" + v, kBXSubNumbers, {v, v, v}});
        series.push_back(s + 1);
    }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Many", columns));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 1, 1), 1);
    SetPaletteValues(viewer, {}, {0, 0, 0, 0, 1}, {});
    ASSERT_EQ(SetSelectionLists(viewer, {series, {0}}), 1);
    SetVariablePicks(viewer, 1, 0);
    viewer->chart.legendOn = 0;
    viewer->chart.frameLineThickness = 3;
    viewer->chart.frameLineType = 1;
    // A colour palette of distinct colours to sample from.
    for (int i = 0; i < 256; i++)
        viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>(65535 - i * 257)};
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 257u * 3u);
    // The series' strokes, in drawing order, are those in the toolbar's pen (3 pixels at the
    // page's scale, the widest on the page).
    std::vector<std::vector<double>> colours;
    for (const auto& e : trace.Entries())
        if ((e.operation == "stroke" || e.operation == "CGContextStrokePath") && e.lineWidth > 2.5)
            colours.push_back({e.strokeColor[0], e.strokeColor[1], e.strokeColor[2]});
    ASSERT_EQ(colours.size(), 257u);
    EXPECT_EQ(colours[255], colours[254]);
    EXPECT_EQ(colours[256], colours[0]);
    EXPECT_NE(colours[254], colours[0]);
}

}  // namespace
