// The box-and-whisker chart 84 by groups: its checks and conditions, the split columns, the
// X layout and Y range it draws the grouped core over, and the fills it keeps.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/distribution/BoxWhiskerCharts.h"
#include "charts/distribution/BoxFigures.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// a = 1 … 6 and b = 10 … 60 in the groups x, y, x, y, z, x of g; t is another text column.
class BoxByGroupChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn a{"a", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}};
        HeadlessColumn b{"b", kBXSubNumbers, {"10", "20", "30", "40", "50", "60"}};
        HeadlessColumn g{"g", kBXSubText, {"x", "y", "x", "y", "z", "x"}};
        HeadlessColumn t{"t", kBXSubText, {"p", "q", "r", "s", "u", "v"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Groups", {a, b, g, t}));
        // Item 6 of the eighth chart-type button is chart 84.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
        ASSERT_EQ(viewer->chart.chartType, bxBoxAndWhiskerByGroup);
    }
    // "Type:", "Whisk:", "Add:" and the arrangement pop-up over the variables of list 0
    // grouped by `group`.
    // The X range the chart's axis description was given.
    double XMax() const { return viewer->drawing.currentAxis->GetLowerXAxis()->GetMax(); }
    void Choose(int type, int whisk, int add, int arrangement, std::vector<long> variables, long group,
                int dataPoints = 0)
    {
        SetPaletteValues(viewer, {}, {0, dataPoints, 0, 0, 0}, {type, whisk, add, arrangement});
        ASSERT_EQ(SetSelectionLists(viewer, {variables, {group}}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables.empty() ? -1 : variables[0]),
                         static_cast<int32_t>(group));
    }
};

const char kByGroupKey[] =
    "Bx_InsufficientSelections_Clustered Box & Whisker, Box-Percentile, Diamond Mean Comparison and "
    "Univariate Bar & Line Plots";

}  // namespace

// Missing picks, the same variable in both roles and a text among the values stop the chart
// with their conditions on screen and nothing in print; the core is not reached.
TEST_F(BoxByGroupChartTest, ChecksStopTheChartBeforeTheCore)
{
    struct Case {
        std::vector<long> variables;
        long group;
        const char* key;
    } cases[] = {
        {{}, 2, kByGroupKey},
        {{0}, -1, kByGroupKey},
        {{0}, 0, "AllSelectionsMustBeDifferentSelectionsMessage"},
        {{0, 3}, 2, "UnUsableDateOrTimeOrTextData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Choose(1, 2, 1, 2, c.variables, c.group);
        // Kept by the drawer only once its arrays are built.
        viewer->boxByGroupCategories = -5;
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(Posted(c.key));
        ExpectThePrintPostsNothing(bxBoxAndWhiskerByGroup);
        EXPECT_EQ(viewer->boxByGroupCategories, -5);
    }
}

// Two variables split by three groups give six columns, the user's order first: the data
// points of b (x: 10, 30, 60; y: 20, 40; z: 50) stand at 1.5 to 3.5, those of a at 4.5 to
// 6.5, over X from 1 to 7; the group count is kept.
TEST_F(BoxByGroupChartTest, SplitColumnsReachTheCoreInTheUsersOrder)
{
    viewer->userBoxOrder.order[0] = 1;
    viewer->userBoxOrder.order[1] = 0;
    Choose(1, 1, 1, 2, {0, 1}, 2, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->boxByGroupCategories, 3);
    EXPECT_DOUBLE_EQ(XMax(), 7);
    EXPECT_EQ(ReadLog().find("Plot failed"), std::string::npos);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 12u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    auto at = [&](double x, double y) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, y, &h, &v);
        for (const HitListEntry& e : hits)
            if (std::abs(e.h - h) <= 1 && std::abs(e.v - v) <= 1) return e.objectIndex;
        return -1;
    };
    EXPECT_EQ(at(1.5, 10), 0);
    EXPECT_EQ(at(1.5, 60), 5);
    EXPECT_EQ(at(2.5, 40), 3);
    EXPECT_EQ(at(3.5, 50), 4);
    EXPECT_EQ(at(4.5, 3), 2);
    EXPECT_EQ(at(6.5, 5), 4);

    // Printing draws over a scratch hit list.
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxBoxAndWhiskerByGroup)->print);
    EXPECT_EQ(ScreenHitList(viewer).size(), hits.size());
}

// The by-group line type (14) lays its X range out by variable or by group; other types
// keep one place per column; a mean bar's range includes 0.
TEST_F(BoxByGroupChartTest, TheLineFormLaysOutByVariableOrByGroup)
{
    struct Case {
        int type, arrangement;
        std::vector<long> variables;
        double xMax;
    } cases[] = {
        {14, 2, {0}, 2},     // one variable: one place for it
        {14, 1, {0, 1}, 3},  // several, arranged by variable
        {14, 2, {0, 1}, 4},  // several, arranged by group: three groups
        {9, 2, {0, 1}, 7},   // other types keep one place per column
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type * 10 + k.arrangement);
        Choose(k.type, 1, 1, k.arrangement, k.variables, 2);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_DOUBLE_EQ(XMax(), k.xMax);
    }
    Choose(5, 1, 1, 2, {1}, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_LE(viewer->drawing.currentAxis->GetLeftYAxis()->GetMin(), 0) << "bars stand on 0";
}

// The layout rule on its own, where the drawer has no case for it: a type outside the line
// group with several variables takes the arrangement as it stands.
TEST(BoxByGroupLayoutTest, LayoutFollowsTypeCountAndArrangement)
{
    EXPECT_EQ(BoxByGroupLayout(1, 2, 1), 1);
    EXPECT_EQ(BoxByGroupLayout(11, 2, 1), 2);
    EXPECT_EQ(BoxByGroupLayout(12, 1, 3), 2);
    EXPECT_EQ(BoxByGroupLayout(12, 2, 3), 1);
    EXPECT_EQ(BoxByGroupLayout(3, 2, 3), 2);
    EXPECT_EQ(BoxByGroupLayout(3, 1, 3), 1);
}

// A variable's own fill goes into the box tables: chart 84 keeps it there after drawing,
// chart 41 puts its tables back.
TEST_F(BoxByGroupChartTest, TheByGroupChartKeepsTheVariablesOwnFills)
{
    const RGBColor own{65535, 0, 0}, before{1000, 2000, 3000};
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    RGBColor fill = own;
    view->SetTheVariablesGraphicFilProperties(0, &fill, 0, 0);
    VariableDescription* a = view->GetVariableDescriptionForTableWindow(0L);
    ASSERT_NE(a, nullptr);
    a->SetYouHaveDefinedLineOrFillProperties(1);
    viewer->chart.boxColour[0] = before;
    Choose(1, 1, 1, 2, {0}, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.boxColour[0].red, own.red);
    EXPECT_EQ(viewer->chart.boxColour[0].green, own.green);

    viewer->chart.boxColour[0] = before;
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 5), 1);
    ASSERT_EQ(viewer->chart.chartType, bxBoxAndWhisker);
    SetPaletteValues(viewer, {}, {0, 0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    SetVariablePicks(viewer, 0, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.boxColour[0].red, before.red);
    EXPECT_EQ(viewer->chart.boxColour[0].green, before.green);
}

// Cells of thousands of values are summarised without their values unless a figure reads
// them: the percentile outline and the mean marker are drawn from the values all the same,
// from the packed split and, with the rows' points, from the split of every row. The cells u
// and v of x each hold 4500 ones and 500 thousands: the box of ones, its fences at 1 and the
// thousands marked beyond them, the 5-95 box from 1 to 1000, the bars up to 1000; the mean
// 100.9 alone in its band but for the mean marker.
TEST_F(BoxByGroupChartTest, FiguresThatReadTheValuesDrawThemOverLargeCells)
{
    std::vector<std::string> x, g;
    for (int i = 0; i < 10000; i++) {
        x.push_back(i % 20 < 2 ? "1000" : "1");
        g.push_back(i % 2 ? "v" : "u");
    }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Large cells", {{"x", kBXSubNumbers, x}, {"g", kBXSubText, g}}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
    viewer->chart.boxColour[0] = RGBColor{52000, 56000, 65535};
    viewer->chart.boxFlags[1][0] = 1, viewer->chart.boxByte[0] = 0;
    viewer->chart.legendOn = 0;
    const uint32_t fill = 0xCBDAFF;
    auto choose = [&](int type, int meanMarker, int points) {
        SetPaletteValues(viewer, {}, {meanMarker, points, 0, 0, 0}, {type, 3, 1, 2});
        ASSERT_EQ(SetSelectionLists(viewer, {{0}, {1}}), 1);
        SetVariablePicks(viewer, 0, 1);
    };
    // The pixels of the band from y0 to y1 around the first cell's centre line neither white
    // nor the box's fill.
    auto marked = [&](double y0, double y1) {
        int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
        GraphicsPort* port = viewer->GetGraphicsPort();
        if (!port) return -1;
        port->GetIntegerCoordinates(1.4, y1, &h0, &v0);
        port->GetIntegerCoordinates(1.6, y0, &h1, &v1);
        int count = 0;
        for (int v = v0; v <= v1; v++)
            for (int h = h0; h <= h1; h++) count += WindowPixel(h, v) != 0xFFFFFFu && WindowPixel(h, v) != fill;
        return count;
    };
    const struct {
        int type, meanMarker, points;
        bool markerDrawn;
    } cases[] = {{1, 0, 0, false}, {1, 1, 0, true},  {2, 1, 0, true}, {4, 1, 0, true},
                 {4, 0, 0, false}, {6, 1, 0, true},  {6, 0, 0, false}, {1, 1, 1, true}, {1, 0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", mean marker " << c.meanMarker << ", points "
                                          << c.points);
        choose(c.type, c.meanMarker, c.points);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(marked(60, 140) > 0, c.markerDrawn);
        EXPECT_EQ(marked(200, 900), 0) << "nothing else in the band";
    }
    // The percentile outline's shape is made of the cells' values: both cells filled.
    for (int points : {0, 1}) {
        choose(3, 0, points);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(At(1.5, 500), fill) << "points " << points;
        EXPECT_EQ(At(2.5, 500), fill) << "points " << points;
    }
    EXPECT_EQ(ReadLog().find("Plot failed"), std::string::npos);
}
