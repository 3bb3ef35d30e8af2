// The histogram charts 11 and 12 drawn through the viewer's screen pass and their print
// drawers: bars of the counts at their pixels in both orientations, the bin range left for
// the bin dialog, the conditions a chart posts instead of bars, and printing that leaves
// the screen's state alone.
#include "viewer/core/ViewerInteraction.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/distribution/HistogramCharts.h"
#include "charts/distribution/tests/BandSelectionCases.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "viewer/core/ChartResultTables.h"
#include "graphics/port/GraphicsPort.h"
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "tests/support/SourceFolder.h"

#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

// Column v holds 1, 2, 2, 3, 3, 3, 4, 4, 4, 4: four bins count 1 to 4. Column k is constant.
class HistogramChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn v{"v", kBXSubNumbers, {}}, k{"k", kBXSubNumbers, {}};
        for (int value = 1; value <= 4; value++)
            for (int i = 0; i < value; i++) v.values.push_back(std::to_string(value));
        for (size_t i = 0; i < v.values.size(); i++) k.values.push_back("5");
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Counts", {v, k}));
    }
    // Item 1 of the eighth chart-type button draws chart 12, item 2 chart 11.
    void Choose(int item, int32_t expected)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, item), 1);
        ASSERT_EQ(viewer->chart.chartType, expected);
        // Four bins, no spacing, no curves, "Type:" 1.
        SetPaletteValues(viewer, {4, 0}, {0, 0, 0, 0, 0}, {1, 3, 1, 1});
        SetVariablePicks(viewer, 0, -1);
    }
    // The pixel of a (count, value) position on the chart's port.
    uint32_t At(bool upright, double count, double value)
    {
        int h = 0, v = 0;
        GraphicsPort* port = viewer->GetGraphicsPort();
        if (!port) return 0;
        if (upright)
            port->GetIntegerCoordinates(count, value, &h, &v);
        else
            port->GetIntegerCoordinates(value, count, &h, &v);
        return WindowPixel(h, v);
    }
    bool Posted(const std::string& key)
    {
        for (const std::string& k : PendingKeys())
            if (k == key) return true;
        return false;
    }

};

}  // namespace

// Each bin's bar reaches its count and no further, across for chart 12 and upright for 11.
TEST_F(HistogramChartTest, BarsReachTheirCountsInBothOrientations)
{
    struct Case {
        int item;
        int32_t chart;
        bool upright;
        const char* png;
    } cases[] = {{1, 12, false, "histogram-chart-12.png"}, {2, 11, true, "histogram-chart-11.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        Choose(c.item, c.chart);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->chart.histogramBin[0], 1);
        EXPECT_EQ(viewer->chart.histogramBin[1], 4);
        for (int value = 1; value <= 4; value++) {
            SCOPED_TRACE(value);
            EXPECT_NE(At(c.upright, value - 0.5, value), 0xFFFFFFu) << "inside the bar";
            EXPECT_EQ(At(c.upright, value + 0.5, value + 0.25), 0xFFFFFFu) << "beyond the bar";
        }
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath((std::string("/build/") + c.png).c_str()).c_str());
    }
}

// Without a pick the chart asks for one; a constant variable has nothing to bin. Neither
// posts anything in print, and printing keeps the screen's hit list.
TEST_F(HistogramChartTest, ConditionsShowOnScreenOnlyAndPrintingKeepsTheScreensState)
{
    Choose(1, 12);
    SetVariablePicks(viewer, -1, -1);
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_Histogram and Bihistogram of Continuous Data"))
        << ::testing::PrintToString(PendingKeys());
    SetVariablePicks(viewer, 1, -1);
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("No_Data_Variability")) << ::testing::PrintToString(PendingKeys());
    viewer->paneMessages.pending.clear();
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxUnivariateHistverticalID)->print);
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxUnivariateHistHorisontalID)->print);
    EXPECT_TRUE(PendingKeys().empty());

    SetVariablePicks(viewer, 0, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ShortXYVectorWithDataPointer* screen = viewer->window.hitList;
    ASSERT_NE(screen, nullptr);
    viewer->chart.histogramBin[0] = -7;
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxUnivariateHistverticalID)->print);
    EXPECT_EQ(viewer->window.hitList, screen);
    EXPECT_EQ(viewer->chart.histogramBin[0], 1);
}

// A call without a viewer writes the family's tag and draws nothing.
TEST_F(HistogramChartTest, AnEntryWithoutAViewerLogsItsTag)
{
    ChartTypeRowOf(bxUnivariateHistverticalID)->screen(32, 0, nullptr, 0);
    ExpectTheEntryWritesItsTag(bxUnivariateHistHorisontalID, "@ ent dist");
}

// "Bin Data to Table" and "Bin Data to WS" are served by the next screen drawing of the
// active chart: a table of the bins for the page, and rows of counts, percentages and
// running sums for a worksheet. Printing serves neither.
TEST_F(HistogramChartTest, BinTableRequestsAreServedByTheScreenDrawingOnly)
{
    Choose(1, 12);
    VoidPointerStack* tables = viewer->requests.newTables;
    VoidPointerStack* sheets = viewer->requests.pendingWorksheets;
    ASSERT_NE(tables, nullptr);
    ASSERT_NE(sheets, nullptr);
    const int32_t tablesBefore = tables->Howmany(), sheetsBefore = sheets->Howmany();
    SetTableRequest(viewer, TableRequest::UnivariateHistogramTable, 1);
    viewer->actionRequests.histogramWorksheet = 1;
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxUnivariateHistverticalID)->print);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::UnivariateHistogramTable), 1);
    EXPECT_EQ(viewer->actionRequests.histogramWorksheet, 1);
    EXPECT_EQ(tables->Howmany(), tablesBefore);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::UnivariateHistogramTable), 0);
    EXPECT_EQ(viewer->actionRequests.histogramWorksheet, 0);
    ASSERT_EQ(tables->Howmany(), tablesBefore + 1);
    auto* table = static_cast<BXTableObjects*>(tables->GetItem(tables->Howmany() - 1));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetNumColumns(), 5);
    EXPECT_EQ(table->GetNumRows(), 4 + 2);
    // One request: a stack of the four rows in bin order.
    ASSERT_EQ(sheets->Howmany(), sheetsBefore + 1);
    auto* request = static_cast<VoidPointerStack*>(sheets->GetItem(sheetsBefore));
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(request->Howmany(), 4);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxUnivariateHistverticalID);
    const double expected[4][5] = {{0.5, 1.5, 1, 10, 1}, {1.5, 2.5, 2, 20, 3}, {2.5, 3.5, 3, 30, 6}, {3.5, 4.5, 4, 40, 10}};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        auto* row = static_cast<HistogramBinRecord*>(request->GetItem(i));
        ASSERT_NE(row, nullptr);
        EXPECT_DOUBLE_EQ(row->binStart, expected[i][0]);
        EXPECT_DOUBLE_EQ(row->binEnd, expected[i][1]);
        EXPECT_EQ(row->frequency, expected[i][2]);
        EXPECT_DOUBLE_EQ(row->percentage, expected[i][3]);
        EXPECT_EQ(row->cumulative, expected[i][4]);
        EXPECT_EQ(row->frequency2, UNDEFINED_VALUE);
    }
    // The idle tick empties both queues; the request becomes a worksheet window.
    viewer->FlushCreatedTablesIntoThePlottingPipeline();
    std::unique_ptr<BXTableWindow> made(viewer->CreateThePendingWorksheetForUnivariateHistogram());
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
}

// The bell shape of kind 1 peaks at the tallest bar: over the mean (3) its only ink beyond
// the bar of 3 lies at the count 4 of the tallest bin, not at a density.
TEST_F(HistogramChartTest, TheNormalCurvePeaksAtTheTallestBar)
{
    Choose(1, 12);
    SetPaletteValues(viewer, {4, 0}, {1, 0, 0, 0, 0}, {1, 3, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    int h = 0, above = 0, peak = 0, beyond = 0, dummy = 0;
    port->GetIntegerCoordinates(3, 3.1, &h, &above);
    port->GetIntegerCoordinates(3, 4, &dummy, &peak);
    port->GetIntegerCoordinates(3, 4.6, &dummy, &beyond);
    std::vector<int> inked;
    for (int v = beyond; v <= above; v++)
        if (WindowPixel(h, v) != 0xFFFFFFu) inked.push_back(v);
    ASSERT_FALSE(inked.empty());
    for (int v : inked) EXPECT_NEAR(v, peak, 2) << "ink at " << v;
    // With the cumulative curve and points as well, for the eye.
    SetPaletteValues(viewer, {4, 0}, {1, 1, 1, 0, 0}, {1, 3, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/histogram-curves.png").c_str());
}

// Redrawn unchanged, the chart reads the values its view kept, with the mean and spread an
// earlier drawing worked out of them; integer bins round values of their own, so a later
// drawing without them finds the kept values as they were. The print's drawing, bars and
// normal curve, operation by operation.
TEST_F(HistogramChartTest, IntegerBinsLeaveTheKeptValuesAsTheyWere)
{
    HeadlessColumn f{"f", kBXSubNumbers, {"0.6", "1.4", "1.6", "2.4", "2.6", "2.8", "3.4", "3.2", "0.4"}};
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Fractions", {f}));
    Choose(2, 11);
    auto drawing = [&](int integers) {
        SetPaletteValues(viewer, {4, 0}, {1, 0, 0, 0, integers}, {1, 3, 1, 1});
        std::vector<std::string> operations;
        DrawTraceCapture trace;
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxUnivariateHistverticalID)->print);
        for (const auto& e : trace.Entries()) {
            std::string s = e.operation;
            for (double a : e.arguments) s += " " + std::to_string(a);
            operations.push_back(s);
        }
        return operations;
    };
    const std::vector<std::string> first = drawing(0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(drawing(0), first);   // kept from here on
    EXPECT_EQ(drawing(0), first);   // lent the kept values
    const std::vector<std::string> whole = drawing(1);
    EXPECT_NE(whole, first);
    EXPECT_EQ(drawing(1), whole);
    EXPECT_EQ(drawing(0), first);
}

// A bihistogram names its two variables where "Show:" puts them, inside the frame: the
// ink the names add, against the placement at the value axis's other end, lies on the
// asked side of that axis's middle and on both sides of the count-0 line, the first name
// ("k", drawn first by "Order:" 1) on the positive side.
TEST_F(HistogramChartTest, ABihistogramNamesItsVariablesWhereShowPutsThem)
{
    struct Case {
        int item;
        int32_t chart;
        bool upright;
        int show;
        bool farEnd;
    } cases[] = {{1, 12, false, 2, false}, {1, 12, false, 3, true}, {2, 11, true, 2, false}, {2, 11, true, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart * 10 + c.show);
        Choose(c.item, c.chart);
        ASSERT_EQ(SetSelectionLists(viewer, {{0, 1}}), 1);
        const longRect f = viewer->chart.frame;
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        auto render = [&](int show) {
            SetPaletteValues(viewer, {4, 0}, {0, 0, 0, 0, 0}, {1, 3, 1, show});
            std::vector<uint32_t> pixels;
            if (RunTheScreenPass(viewer) != 1) return pixels;
            for (int v = f.top + gy; v < f.bottom + gy; v++)
                for (int h = f.left + gx; h < f.right + gx; h++) pixels.push_back(WindowPixel(h, v));
            return pixels;
        };
        // 1 and 2, 3 and 4 differ only in the end of the value axis.
        const std::vector<uint32_t> other = render(c.show % 2 ? c.show + 1 : c.show - 1), named = render(c.show);
        ASSERT_FALSE(other.empty());
        ASSERT_EQ(other.size(), named.size());
        GraphicsPort* port = viewer->GetGraphicsPort();
        ASSERT_NE(port, nullptr);
        // The pixel of count 0 at the middle of the value axis (1 to 5).
        int zeroH = 0, zeroV = 0;
        if (c.upright)
            port->GetIntegerCoordinates(0, 3, &zeroH, &zeroV);
        else
            port->GetIntegerCoordinates(3, 0, &zeroH, &zeroV);
        const long width = f.right - f.left;
        int positive = 0, negative = 0, wrongEnd = 0;
        for (size_t i = 0; i < named.size(); i++) {
            if (named[i] == 0xFFFFFFu || other[i] != 0xFFFFFFu) continue;
            const int h = static_cast<int>(f.left + gx + static_cast<long>(i) % width);
            const int v = static_cast<int>(f.top + gy + static_cast<long>(i) / width);
            const int along = c.upright ? zeroV - v : h - zeroH;   // towards the value maximum
            const int across = c.upright ? h - zeroH : zeroV - v;  // towards positive counts
            if ((along > 0) != c.farEnd) wrongEnd++;
            (across > 0 ? positive : negative)++;
        }
        EXPECT_GT(positive, 0) << "the first name";
        EXPECT_GT(negative, 0) << "the second name";
        EXPECT_EQ(wrongEnd, 0);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                QuorelSourcePath(("/build/bihistogram-names-" + std::to_string(c.chart) + "-" +
                                                  std::to_string(c.show) + ".png").c_str()).c_str());
    }
}

// Kind 5 draws no bars but one marker per defined value at (rank, value), each on the hit
// list with its row, first variable in ascending order; cumulative points of kind 1 end at
// the top of the count axis.
TEST_F(HistogramChartTest, PointsJoinTheHitListInRankOrderWithTheirRows)
{
    source->ChangeTableWindowsMarkerID(1);
    source->SetWindowMarkerSize(4);
    viewer->SetLocalMarkerInUse(0);
    Choose(1, 12);
    SetPaletteValues(viewer, {4, 0}, {0, 0, 0, 0, 0}, {5, 3, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 10u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    const double values[10] = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4};
    for (int k = 0; k < 10; k++) {
        SCOPED_TRACE(k);
        int h = 0, v = 0;
        port->GetIntegerCoordinates(values[k], k + 1, &h, &v);
        EXPECT_EQ(hits[k].h, h);
        EXPECT_EQ(hits[k].v, v);
        EXPECT_EQ(hits[k].objectIndex, k);
    }
    // No bars: the middle of the first bin's bar stays blank.
    EXPECT_EQ(At(false, 0.3, 1.2), 0xFFFFFFu);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/histogram-kind-5.png").c_str());

    SetPaletteValues(viewer, {4, 0}, {0, 0, 1, 0, 0}, {1, 3, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 10u);
    int h = 0, v = 0;
    port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    port->GetIntegerCoordinates(4, 4, &h, &v);
    EXPECT_EQ(hits[9].h, h);
    EXPECT_EQ(hits[9].v, v);
}

// An object that shows its name gets it drawn by its point; the others stay unnamed.
TEST_F(HistogramChartTest, APointWhoseObjectShowsItsNameIsLabelled)
{
    Choose(1, 12);
    SetPaletteValues(viewer, {4, 0}, {0, 0, 0, 0, 0}, {5, 3, 1, 1});
    ObjectParameters* first = viewer->chart.dataView->GetObject(0);
    ASSERT_NE(first, nullptr);
    ClearNameToBeDrawnFlag(first);
    auto inkNearTheFirstPoint = [&]() {
        if (RunTheScreenPass(viewer) != 1) return -1;
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        if (hits.empty()) return -1;
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        return InkedAround(hits[0].h + gx, hits[0].v + gy, 40);
    };
    const int plain = inkNearTheFirstPoint();
    ASSERT_GE(plain, 0);
    SetNameToBeDrawnFlag(first);
    const int named = inkNearTheFirstPoint();
    EXPECT_GT(named, plain + 10) << "the name adds its ink";
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/histogram-point-label.png").c_str());
    ClearNameToBeDrawnFlag(first);
}

// With the legend on, the points' groups get their legend; bars alone draw none.
TEST_F(HistogramChartTest, PointsBringTheGroupLegendAndBarsAloneDoNot)
{
    Choose(1, 12);
    viewer->chart.legendOn = 1;
    SetPaletteValues(viewer, {4, 0}, {0, 0, 0, 0, 0}, {5, 3, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    const longRect r = viewer->chart.legendRect[0];
    ASSERT_GT(r.right, r.left);
    ASSERT_GT(r.bottom, r.top);
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    EXPECT_GT(Inked(longRect{r.top + gy, r.bottom + gy, r.left + gx, r.right + gx}), 0);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/histogram-points-legend.png").c_str());

    SetPaletteValues(viewer, {4, 0}, {0, 0, 0, 0, 0}, {1, 3, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
}

// A marquee over the bars of 3 and 4 selects exactly their rows (3 to 9); Shift keeps the
// other rows as they were, Option deselects the rows of the touched bars. Print leaves the
// marquee waiting for the screen.
TEST_F(HistogramChartTest, AMarqueeOverTwoBarsSelectsTheirRows)
{
    Choose(1, 12);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    // Across the middles of the bars of 3 and 4, at a count all four bars reach.
    ASSERT_NO_FATAL_FAILURE(ExpectTheBandSelections(
        viewer, DeviceBandOf(port, 2.9, 0.6, 4.1, 0.4),
        {
            {"no modifier", {0}, 0, 0, {false, false, false, true, true, true, true, true, true, true}},
            {"shift", {0}, 1, 0, {true, false, false, true, true, true, true, true, true, true}},
            {"option", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 1, {true, true, true, false, false, false, false, false, false, false}},
        },
        ChartTypeRowOf(bxUnivariateHistverticalID)->print));
    SetSelectedRows(viewer, {3, 4});
    SetFillSettings(viewer, kFillWithColour, RGBColor{65535, 0, 0}, 0);
    RGBColor& selection = app->GetTheApplicationPreferences()->selectedObjectColor;
    const RGBColor kept = selection;
    selection = RGBColor{0, 0, 65535};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    selection = kept;
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/histogram-selection.png").c_str());
    // Two of the three rows of the bar of 3 are selected: its lower two thirds take the
    // selection colour, its top third keeps the fill.
    EXPECT_EQ(At(false, 1, 3), 0x0000FFu);
    EXPECT_EQ(At(false, 2.6, 3), 0xFF0000u);
    // The pass that acts on a marquee draws the selection it made: a marquee over the bar of
    // 3 alone, nothing selected before, paints that whole bar in the selection colour.
    SetSelectedRows(viewer, {});
    port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    viewer->StoreThePendingChartSelection(DeviceBandOf(port, 2.9, 0.6, 3.1, 0.4), 0, 0, 0);
    selection = RGBColor{0, 0, 65535};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    selection = kept;
    EXPECT_EQ(IsSelected(viewer->chart.dataView->GetObject(5)), 1);
    EXPECT_EQ(At(false, 1, 3), 0x0000FFu);
    EXPECT_EQ(At(false, 2.6, 3), 0x0000FFu);
    EXPECT_EQ(At(false, 1, 4), 0xFF0000u);
}
