// The box-and-whisker chart 84 by groups: its checks and conditions, the split columns, the
// X layout and Y range it hands the grouped core, and the fills it keeps.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/tests/ChartViewerTest.h"
#include "charts/distribution/BoxFigures.h"
#include "charts/grouped/StubCalls.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/testing/HeadlessViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// a = 1 … 6 and b = 10 … 60 in the groups x, y, x, y, z, x of g; t is another text column.
class BoxByGroupChartTest : public ChartViewerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerTest::SetUp());
        HeadlessColumn a{"a", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}};
        HeadlessColumn b{"b", kBXSubNumbers, {"10", "20", "30", "40", "50", "60"}};
        HeadlessColumn g{"g", kBXSubText, {"x", "y", "x", "y", "z", "x"}};
        HeadlessColumn t{"t", kBXSubText, {"p", "q", "r", "s", "u", "v"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Groups", {a, b, g, t}));
        // Item 6 of the eighth chart-type button is chart 84.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
        ASSERT_EQ(viewer->chart.chartType, 84);
    }
    // "Type:", "Whisk:", "Add:" and the arrangement pop-up over the variables of list 0
    // grouped by `group`.
    void Choose(int type, int whisk, int add, int arrangement, std::vector<long> variables, long group)
    {
        SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {type, whisk, add, arrangement});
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
        const long before = LastBoxByGroupCoreCall().calls;
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(Posted(c.key));
        viewer->paneMessages.pending.clear();
        viewer->NewBoxWhiskerByGroupEtcPrintOrPict();
        EXPECT_TRUE(viewer->paneMessages.pending.empty());
        EXPECT_EQ(LastBoxByGroupCoreCall().calls, before);
    }
}

// Two variables split by three groups give six columns; the core gets them in the user's
// order, X from 1 to 7 one step apart, the data range rounded, and the group count is kept.
// The core stand-in answers 0, so the drawer logs "Plot failed".
TEST_F(BoxByGroupChartTest, SplitColumnsReachTheCoreInTheUsersOrder)
{
    viewer->userBoxOrder.order[0] = 1;
    viewer->userBoxOrder.order[1] = 0;
    Choose(1, 1, 1, 2, {0, 1}, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const BoxByGroupCoreCall& c = LastBoxByGroupCoreCall();
    EXPECT_EQ(c.columns, 6);
    EXPECT_EQ(c.categories, 3);
    EXPECT_EQ(viewer->boxByGroupCategories, 3);
    EXPECT_EQ(c.variables, (std::vector<long>{1, 0}));
    EXPECT_EQ(c.variableCount, 2);
    EXPECT_EQ(c.singleVariable, 0);
    EXPECT_EQ(c.lineForm, 0);
    EXPECT_EQ(c.objectCount, 6);
    EXPECT_TRUE(c.hasHits);
    EXPECT_EQ(c.font, "Helvetica");
    EXPECT_EQ(c.size, 10);
    EXPECT_DOUBLE_EQ(c.xMin, 1);
    EXPECT_DOUBLE_EQ(c.xMax, 7);
    EXPECT_DOUBLE_EQ(c.xStep, 1);
    EXPECT_LE(c.yMin, 1);
    EXPECT_GE(c.yMax, 60);
    EXPECT_NE(ReadLog().find("Plot failed"), std::string::npos);

    // Printing reaches the core too, over a scratch hit list.
    const long screenCalls = c.calls;
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    viewer->NewBoxWhiskerByGroupEtcPrintOrPict();
    EXPECT_EQ(LastBoxByGroupCoreCall().calls, screenCalls + 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), hits.size());
}

// The by-group line type (14) becomes form 7 with the line flag; its X range counts the
// variables or the groups as the layout says; a mean bar's range includes 0.
TEST_F(BoxByGroupChartTest, TheLineFormLaysOutByVariableOrByGroup)
{
    struct Case {
        int type, arrangement;
        std::vector<long> variables;
        int lineForm;
        double xMax;
    } cases[] = {
        {14, 2, {0}, 1, 2},     // one variable: one place for it
        {14, 1, {0, 1}, 1, 3},  // several, arranged by variable
        {14, 2, {0, 1}, 1, 4},  // several, arranged by group: three groups
        {9, 2, {0, 1}, 0, 7},   // other types keep one place per column
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type * 10 + k.arrangement);
        Choose(k.type, 1, 1, k.arrangement, k.variables, 2);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const BoxByGroupCoreCall& c = LastBoxByGroupCoreCall();
        EXPECT_EQ(c.lineForm, k.lineForm);
        EXPECT_EQ(c.singleVariable, k.variables.size() == 1 ? 1 : 0);
        EXPECT_DOUBLE_EQ(c.xMax, k.xMax);
    }
    Choose(5, 1, 1, 2, {1}, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_LE(LastBoxByGroupCoreCall().yMin, 0) << "bars stand on 0";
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
    ASSERT_EQ(viewer->chart.chartType, 41);
    SetPaletteValues(viewer, {}, {0, 0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    SetVariablePicks(viewer, 0, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.boxColour[0].red, before.red);
    EXPECT_EQ(viewer->chart.boxColour[0].green, before.green);
}
