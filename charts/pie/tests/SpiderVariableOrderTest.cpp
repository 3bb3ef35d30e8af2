// The spider chart's variable-order guide: building it from the selection, completing it,
// rewriting its order (the chart's stored state and the open order dialog following it),
// putting variable lists into its order (letter case aside), thinning lists by a step, and
// the reorder command with and without variables.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ViewerInteraction;

namespace {

class SpiderVariableOrderTest : public ChartViewerTestOf<ViewerInteraction> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerTestOf::SetUp());
        std::vector<HeadlessColumn> columns;
        for (const char* name : {"A", "B", "C", "D"}) columns.push_back({name, kBXSubNumbers, {"1", "2", "3"}});
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Rocks", columns, 0, 0));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxSpiderID);
    }
    void Select(const std::vector<long>& variables) { ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1); }
    void Guide(std::initializer_list<const char*> names)
    {
        delete viewer->mirrors.spiderOrder;
        viewer->mirrors.spiderOrder = new SearchableBxNamedObjectList;
        int ok = 0;
        for (const char* name : names) viewer->mirrors.spiderOrder->Insert(name, &ok);
    }
    std::string Names()
    {
        std::string out;
        SearchableBxNamedObjectList* guide = viewer->mirrors.spiderOrder;
        if (!guide) return "null";
        for (int32_t i = 0; i < guide->Howmany(); ++i) {
            const char* name = guide->GetPointerToTextAbsolutePos(i);
            out += name ? name : "?";
        }
        return out;
    }
};

TEST_F(SpiderVariableOrderTest, ThinningKeepsTheFirstOfEachRunOfStepNumbers)
{
    struct Case {
        std::vector<long> in;
        int step;
        std::vector<long> kept;
    };
    const Case cases[] = {
        {{3, 5, 13, 14, 23}, 10, {3, 13, 23}},
        {{3, 5, 13, 14, 23}, 1, {3, 5, 13, 14, 23}},
        {{1, 2, 3, 4, 5}, 2, {1, 3, 5}},
        {{7}, 10, {7}},
    };
    for (const Case& c : cases) {
        std::vector<long> v = c.in;
        long count = static_cast<long>(v.size());
        viewer->PreProcessVariableSelectionListForVasOrODI(v.data(), &count, c.step);
        ASSERT_EQ(count, static_cast<long>(c.kept.size())) << c.step;
        EXPECT_EQ(std::vector<long>(v.begin(), v.begin() + count), c.kept) << c.step;
    }
    long none = 0;
    viewer->PreProcessVariableSelectionListForVasOrODI(nullptr, &none, 10);
    EXPECT_EQ(none, 0);
}

TEST_F(SpiderVariableOrderTest, OrderingCompletesTheGuideAndFollowsItIgnoringCase)
{
    // The guide knows B, A, C; D is newly selected and goes to its end.
    Select({0, 1, 2, 3});
    Guide({"B", "A", "C"});
    std::vector<long> variables{0, 1, 2, 3};
    viewer->ReorderSelectionListForSpiderIfGuideExist(variables.data(), 4);
    EXPECT_EQ(Names(), "BACD");
    EXPECT_EQ(variables, (std::vector<long>{1, 0, 2, 3}));

    // A name differing only in letter case takes the entry's place.
    Guide({"c", "b", "a", "d"});
    variables = {0, 1, 2, 3};
    viewer->ReorderSelectionListForSpiderIfGuideExist(variables.data(), 4);
    EXPECT_EQ(variables, (std::vector<long>{2, 1, 0, 3}));
    EXPECT_EQ(Names(), "cbad") << "no second entry for a name in another case";

    // Without a guide the list keeps its order and none is made.
    delete viewer->mirrors.spiderOrder;
    viewer->mirrors.spiderOrder = nullptr;
    variables = {3, 2};
    viewer->ReorderSelectionListForSpiderIfGuideExist(variables.data(), 2);
    EXPECT_EQ(variables, (std::vector<long>{3, 2}));
    EXPECT_EQ(Names(), "null");
}

TEST_F(SpiderVariableOrderTest, BuildingAndRewritingTheGuide)
{
    Select({2, 0});
    SearchableBxNamedObjectList* built = viewer->BuildTheVariableListToHandleOrderOfVariablesInSpiderChart();
    ASSERT_NE(built, nullptr);
    viewer->mirrors.spiderOrder = built;
    EXPECT_EQ(Names(), "CA");

    // A rewrite of the wrong length changes nothing; a full one reorders.
    long shortOrder[1] = {1};
    EXPECT_EQ(viewer->ReorderVariableNameListForSpiderChart(shortOrder, 1), 0);
    EXPECT_EQ(Names(), "CA");
    long order[2] = {1, 0};
    EXPECT_EQ(viewer->ReorderVariableNameListForSpiderChart(order, 2), 1);
    EXPECT_EQ(Names(), "AC");

    // Completing adds only what the guide lacks.
    Select({1, 2, 0});
    viewer->EnsureAllSelectedVariablesForSpiderIsPresentInTheList();
    EXPECT_EQ(Names(), "ACB");

    // An empty selection builds nothing and leaves the chart without a guide.
    Select({});
    EXPECT_EQ(viewer->BuildTheVariableListToHandleOrderOfVariablesInSpiderChart(), nullptr);
    EXPECT_EQ(Names(), "null");
}

// The multi-line chart's "Sort Variables" request rewrites the guide while the chart is
// active, with the order dialog closed or open. The chart's stored state shares the guide
// after a switch out and in, and the dialog shows it: both take the new one, so a switch
// out and in again frees nothing twice and the dialog's rows read the new order.
TEST_F(SpiderVariableOrderTest, ARewrittenGuideGoesWithTheChartAndIntoTheOpenDialog)
{
    const long spider = viewer->pages.activeChart;
    const long other = AddChart(viewer, 24);
    ASSERT_GE(other, 0);
    viewer->ChangeToThisChartAsActiveChart(spider);
    Select({0, 1, 2});
    Guide({"A", "B", "C"});
    auto outAndIn = [&] {
        viewer->ChangeToThisChartAsActiveChart(other);
        viewer->ChangeToThisChartAsActiveChart(spider);
    };
    outAndIn();
    ASSERT_EQ(Names(), "ABC");
    long order[3] = {2, 0, 1};
    ASSERT_EQ(viewer->ReorderVariableNameListForSpiderChart(order, 3), 1);
    outAndIn();
    EXPECT_EQ(Names(), "CAB");

    viewer->DoViewerReorderVariablesForSpiderChart();
    auto* dialog = dynamic_cast<ReorderColumnsOrRowsDialog*>(viewer->dialogSlots.spiderReorder);
    ASSERT_NE(dialog, nullptr);
    const int32_t moved[] = {0};
    ASSERT_EQ(dialog->ReceiveDroppedRows(moved, 1, 2), 1) << "a drop the dialog has not handed on";
    long back[3] = {1, 2, 0};
    ASSERT_EQ(viewer->ReorderVariableNameListForSpiderChart(back, 3), 1);
    EXPECT_EQ(Names(), "ABC");
    EXPECT_EQ(dialog->GetPointerToTheLongListWithTheNewOrder(), nullptr) << "the new guide, unmoved";
    std::string rows;
    for (DataBrowserItemID row = 1; row <= 3; ++row)
        rows += PlatformDataBrowserCellText(dialog->GetListControl(), row, kReorderNameColumn) + "|";
    EXPECT_EQ(rows, "  1: A|  2: B|  3: C|");
    outAndIn();
    EXPECT_EQ(Names(), "ABC");
}

TEST_F(SpiderVariableOrderTest, AVariableTheViewDoesNotHaveIsSkippedAndSortsFirst)
{
    // Variable 9 is past the four columns: it gives no name.
    Select({9, 1});
    SearchableBxNamedObjectList* built = viewer->BuildTheVariableListToHandleOrderOfVariablesInSpiderChart();
    ASSERT_NE(built, nullptr);
    viewer->mirrors.spiderOrder = built;
    EXPECT_EQ(Names(), "B");
    EXPECT_NE(ReadLog().find("Index err 5"), std::string::npos);

    Select({0, 9});
    viewer->EnsureAllSelectedVariablesForSpiderIsPresentInTheList();
    EXPECT_EQ(Names(), "BA") << "completed with A only";
    std::vector<long> variables{0, 9};
    viewer->ReorderSelectionListForSpiderIfGuideExist(variables.data(), 2);
    EXPECT_EQ(variables, (std::vector<long>{9, 0})) << "no name: key 0, ahead of A at 1";

    // A rewrite naming a position past the guide keeps the count with an empty entry.
    long order[2] = {1, 5};
    EXPECT_EQ(viewer->ReorderVariableNameListForSpiderChart(order, 2), 1);
    EXPECT_EQ(Names(), "A");
    EXPECT_EQ(viewer->mirrors.spiderOrder->Howmany(), 2);
}

TEST_F(SpiderVariableOrderTest, TheReorderCommandAlertsWithoutVariablesAndOpensOneDialog)
{
    AllowHeadlessAnswers();
    Select({});
    viewer->DoViewerReorderVariablesForSpiderChart();
    EXPECT_EQ(viewer->dialogSlots.spiderReorder, nullptr);
    bool alerted = false;
    for (const ModalTranscriptEntry& e : ModalTranscript())
        alerted = alerted || (e.title + e.message).find("No variable selections or history") != std::string::npos;
    EXPECT_TRUE(alerted);

    Select({3, 1});
    viewer->DoViewerReorderVariablesForSpiderChart();
    EXPECT_EQ(Names(), "DB");
    BaseDialog* open = viewer->dialogSlots.spiderReorder;
    ASSERT_NE(open, nullptr);
    viewer->DoViewerReorderVariablesForSpiderChart();
    EXPECT_EQ(viewer->dialogSlots.spiderReorder, open) << "the open dialog serves again";
}

} // namespace
