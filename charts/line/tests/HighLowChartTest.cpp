// The X-Y high-low and range charts (88 and 89): runs of variables grouped block-major,
// the points of each object in the hit list (two per series for high-low, three for
// range, in stored or ascending order), bars and connecting lines, the axis titles of one
// series and of two, and chart 89 mirroring 88.
#include "viewer/core/ViewerChartFamilies.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "dialogs/legends/DataObjectNameListDialog.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "foundation/text/StringHolders.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TestFixtures.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const RGBColor kHighLowRed{65535, 0, 0};
const RGBColor kHighLowBlue{0, 0, 65535};

// The first entry's line sample of legend 0: red (Q) or blue (R), and where it is.
struct LegendEntrySample {
    int h = -1, v = -1;
    bool red = false, blue = false;
};
LegendEntrySample TopLegendSample(ViewerChartFamilies* viewer)
{
    const RGBColor colours[2] = {kHighLowRed, kHighLowBlue};
    const LegendSample s = TopLegendSample(viewer, 0, colours, 2);
    return {s.h, s.v, s.colour == 0, s.colour == 1};
}

// A high-low run P, L, H (row 1 with the high below the low) and two range runs Q, V1,
// V2, V3 (V2 missing in row 2) and R, W1, W2, W3.
class HighLowChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Runs", {{"P", kBXSubNumbers, {"1", "2", "3"}},
                                                        {"L", kBXSubNumbers, {"2", "8", "4"}},
                                                        {"H", kBXSubNumbers, {"6", "3", "9"}},
                                                        {"Q", kBXSubNumbers, {"1", "2", "3"}},
                                                        {"V1", kBXSubNumbers, {"7", "5", "1"}},
                                                        {"V2", kBXSubNumbers, {"2", "1", ""}},
                                                        {"V3", kBXSubNumbers, {"5", "3", "2"}},
                                                        {"R", kBXSubNumbers, {"1", "2", "3"}},
                                                        {"W1", kBXSubNumbers, {"1", "1", "1"}},
                                                        {"W2", kBXSubNumbers, {"2", "2", "2"}},
                                                        {"W3", kBXSubNumbers, {"3", "3", "3"}}}));
    }
    // Chart 88 (item 12 of the third button) or 89 (item 13).
    void Choose(int item, const std::vector<long>& picks, int subType, std::initializer_list<int> boxes = {0, 0, 0})
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, item), 1);
        ASSERT_EQ(viewer->chart.chartType, item == 12 ? 88 : 89);
        SetPaletteValues(viewer, {}, boxes, {subType});
        ASSERT_EQ(SetSelectionLists(viewer, {picks}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(picks[0]), -1);
        viewer->chart.lineColour[0] = kHighLowRed;
        viewer->chart.lineType[0] = 1;
        viewer->chart.lineWidth[0] = 1;
        viewer->chart.legendOn = 0;
    }
};

TEST_F(HighLowChartTest, PicksAreGroupedIntoRunsBlockByBlock)
{
    struct Case {
        std::vector<long> picks;
        bool range;
        std::vector<long> grouped;
    } cases[] = {
        {{4, 5, 9}, false, {4, 9, 5, 10, 6, 11}},
        {{4, 5, 6, 7}, false, {4, 7, 5, 8, 6, 9}},
        {{4, 6}, false, {4, 5, 6}},
        {{4, 7}, true, {4, 5, 6, 7}},
        {{4, 9}, true, {4, 9, 5, 10, 6, 11, 7, 12}},
        {{4, 4}, false, {4, 4, 5, 5, 6, 6}},
    };
    for (const Case& c : cases) {
        long* list = new long[c.picks.size()];
        std::copy(c.picks.begin(), c.picks.end(), list);
        long count = static_cast<long>(c.picks.size());
        if (c.range)
            viewer->ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(&list, &count, 0);
        else
            viewer->ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(&list, &count, 0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(std::vector<long>(list, list + count), c.grouped) << c.picks.size() << " " << c.range;
        delete[] list;
    }
    EXPECT_EQ(viewer->OkDataForHighlowDFPCharts(nullptr, 1, 0), 0);
    // The sub-types' names, in order.
    const ResourceMenu* types = GetResourceMenu(5009);
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->items.size(), 3u);
    EXPECT_EQ(types->items[2].text, "Range (Unordered Data)");
    ASSERT_NE(GetResourceMenu(5008), nullptr);
    EXPECT_EQ(GetResourceMenu(5008)->items.size(), 5u);
    // The gallery finds the family's charts by their names, in any case.
    const std::pair<const char*, int> named[] = {{"bxHorizontalHighLowChartID", 88}, {"bxVerticalHighLowChartID", 89},
                                                 {"bxHorizontalHighLowCategoryChartID", 92},
                                                 {"bxVerticalHighLowCategoryChartID", 93},
                                                 {"bxHorizontalPairedLine", 54}, {"BXVERTICALPAIREDLINE", 55},
                                                 {"bxGeochemicalSpider", 39}};
    for (const auto& [name, id] : named) EXPECT_EQ(GetChartIDFromName(name), id) << name;
}

TEST_F(HighLowChartTest, EachObjectListsItsValuesAndDrawsItsBar)
{
    struct Case {
        int item, subType;
        std::vector<long> picks;
        int connect;
        size_t entries;
        int segments;            // bars, plus the connecting line's
        double firstRow[3];      // row 0's points in the hit list
    } cases[] = {
        {12, 1, {0}, 0, 6, 3, {2, 6, 0}},          // high-low: three bars, row 1 upside down
        {12, 1, {0, 1, 2}, 1, 6, 5, {2, 6, 0}},    // one series from the whole run; midpoints joined
        {12, 2, {3}, 0, 9, 2, {7, 2, 5}},          // range in stored order; row 2 incomplete
        {12, 3, {3}, 1, 9, 3, {2, 5, 7}},          // unordered: ascending, line through 5 and 3
        {13, 3, {3}, 1, 9, 3, {2, 5, 7}},          // the bars' chart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.subType << " " << c.picks.size());
        Choose(c.item, c.picks, c.subType, {0, 0, c.connect});
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), c.entries);
        EXPECT_EQ(SegmentsIn(trace, kHighLowRed), c.segments);
        GraphicsPort* port = viewer->GetGraphicsPort();
        const int values = c.subType == 1 ? 2 : 3;
        for (int b = 0; b < values; b++) {
            int h = 0, v = 0;
            if (c.item == 12)
                port->GetIntegerCoordinates(1, c.firstRow[b], &h, &v);
            else
                port->GetIntegerCoordinates(c.firstRow[b], 1, &h, &v);
            EXPECT_EQ(hits[static_cast<size_t>(b)].h, h) << b;
            EXPECT_EQ(hits[static_cast<size_t>(b)].v, v) << b;
        }
        if (values == 3)
            for (int b = 0; b < 3; b++) EXPECT_EQ(hits[static_cast<size_t>(6 + b)].h, kOffTheChart);
    }
    // End ticks and midpoint marks add their strokes in the series' colour.
    for (int item : {12, 13}) {
        Choose(item, {3}, 3, {1, 1, 1});
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_GT(SegmentsIn(trace, kHighLowRed), 3) << item;
        cairo_surface_t* shown = ScreenPassImage(viewer);
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath(item == 12 ? "high-low-range-column.png"
                                                                             : "high-low-range-bar.png").c_str());
        cairo_surface_destroy(shown);
    }
}

// The legend of two range series Q and R: an entry dragged to the second place is drawn
// there and a click on the first entry edits the series now drawn first; the names edited
// through the legend's name list are the names the next drawing shows.
TEST_F(HighLowChartTest, TheLegendDrawsItsEntriesInTheOrderAndNamesItsEditorsLeave)
{
    Choose(12, {3, 7}, 3, {0, 0, 1});
    TheViewersSwapSpace& c = viewer->chart;
    c.legendOn = 1;
    c.legendShown[0] = 1;
    c.lineColour[1] = kHighLowBlue;
    c.lineType[1] = 1;
    c.lineWidth[0] = c.lineWidth[1] = 2;
    for (int k = 0; k < 256; ++k) c.orderMaps[ViewerChartFamilies::kOrderMapLine][k] = static_cast<uint8_t>(k);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_TRUE(LegendDrawn(viewer, 0));
    LegendEntrySample top = TopLegendSample(viewer);
    EXPECT_TRUE(top.red) << "Q first";

    viewer->MoveVariableObjectIndicesForCurrentLineDiagramSelection(0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    top = TopLegendSample(viewer);
    ASSERT_GE(top.v, 0);
    EXPECT_TRUE(top.blue) << "R drawn first after the drag";
    Point entry{static_cast<int16_t>(top.v), static_cast<int16_t>(top.h + 2)};
    viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&entry, 0, 0, 0, 0);
    ASSERT_NE(viewer->legendEntries.highLow, nullptr);
    EXPECT_EQ(viewer->legendEntries.editedItem, 1) << "the click edits the series drawn there";
    viewer->CloseTheLegendEditors();

    // Below the entries, inside the legend: the name list; its OK renames the entry of the
    // first row.
    const long narrow = c.legendRect[0].right - c.legendRect[0].left;
    Point below{static_cast<int16_t>(c.legendRect[0].bottom - 2), static_cast<int16_t>(c.legendRect[0].right - 2)};
    viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&below, 0, 0, 0, 0);
    auto* names = dynamic_cast<DataObjectNameListDialog*>(viewer->legendEntries.nameList[0]);
    ASSERT_NE(names, nullptr);
    names->RenameRow(1, "Quarterly range of the gauges");
    names->HandleItemHit(1);
    while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(c.localMarkers[1], nullptr);
    // The list shows the entries in legend order: its first row is R.
    EXPECT_STREQ(c.localMarkers[1]->GetPointerToTextAbsolutePos(1), "Quarterly range of the gauges");
    EXPECT_STREQ(c.localMarkers[1]->GetPointerToTextAbsolutePos(0), "Group: 1");
    EXPECT_GT(c.legendRect[0].right - c.legendRect[0].left, narrow + 40) << "the legend is laid out for the new name";
    cairo_surface_t* shown = ScreenPassImage(viewer);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("high-low-legend-renamed.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(HighLowChartTest, ThePrintPassDrawsWhatTheScreenShows)
{
    for (int item : {12, 13}) {
        SCOPED_TRACE(item);
        Choose(item, {3, 7}, 3, {1, 1, 1});
        viewer->chart.legendOn = 1;
        ExpectTheScreenAndPrintToAgree(viewer, item == 12 ? "high-low-x" : "high-low-y", 500);
    }
}

TEST_F(HighLowChartTest, OneSeriesTitlesItsAxesByNameAndTwoBySelectedVariables)
{
    Choose(12, {3}, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_STREQ(axes->GetLowerXAxis()->GetPointerToTitle(), "Q");
    EXPECT_STREQ(axes->GetLeftYAxis()->GetPointerToTitle(), "V1 - V2 - V3");
    Choose(12, {3, 7}, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_STREQ(axes->GetLowerXAxis()->GetPointerToTitle(), "Selected Variables");
    EXPECT_STREQ(axes->GetLeftYAxis()->GetPointerToTitle(), "Selected Variables");
    EXPECT_EQ(ScreenHitList(viewer).size(), 18u);
    // A run past the last variable has no data.
    Choose(12, {9}, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);
}

// Dates among the values are refused only with three or more series, as the chart has
// always done; with fewer the values draw as numbers.
TEST_F(HighLowChartTest, DateValuesAreRefusedFromThreeSeriesOn)
{
    // The view reads V1 as a date variable.
    auto* type = static_cast<unsigned char*>(viewer->chart.dataView->GetVariableList()->GetPointerToDataAbsolutePos(4));
    ASSERT_NE(type, nullptr);
    const unsigned char numeric = *type;
    *type = kMenuDate;
    struct Case {
        std::vector<long> picks;
        PostedPane pane;
    } cases[] = {{{0, 3}, PostedPane::None}, {{0, 3, 7}, PostedPane::InsufficientSelections}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks.size());
        Choose(12, c.picks, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane);
        if (c.pane != PostedPane::None) {
            EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const std::string& k) {
                return k.find("UnUsableDateOrTimeData") != std::string::npos;
            }));
        }
    }
    *type = numeric;
}

}  // namespace
