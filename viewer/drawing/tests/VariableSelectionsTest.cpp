// The loaded chart's selection checks: date and time variables refused where the chart
// type needs numbers, lists with too few numeric variables, and the palette rebuild
// without a chart-type button.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "model/view/DataView.h"

#include <string>

namespace {

constexpr int kDateType = 12;

class VariableSelectionsTest : public HeadlessViewerLayersTest {
protected:
    HeadlessWorksheet* MakeTheSource() override
    {
        std::vector<HeadlessColumn> columns;
        for (const char* name : {"A", "B", "When", "D", "E", "F"})
            columns.push_back({name, kBXSubNumbers, {"1", "2", "3"}});
        for (const char* name : {"T1", "T2", "T3"}) columns.push_back({name, kBXSubText, {"a", "b", "c"}});
        return new HeadlessWorksheet("Data", columns);
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerLayersTest::SetUp());
        view = viewer->chart.dataView;
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetTheNumberOfVariables(), 9);
        view->ChangeVariableListsVirtualVarMenuTypeNum(2, kDateType);
        int32_t when = 2;
        ASSERT_EQ(view->DateOrTimeInSelectionList(&when, 1), 1);
    }
    BXVirtualDataBase* view = nullptr;
};

TEST_F(VariableSelectionsTest, DatesAreRefusedOnlyWhereTheChartTypeNeedsNumbers)
{
    const struct {
        const char* what;
        int32_t type;
        int popUp0;
        int32_t picks[4];
        int ok;
        long slot;
    } cases[] = {
        {"high-low: a date after X", 88, 1, {1, -1, -1, -1}, 0, 0},
        {"high-low: numbers after X", 88, 1, {3, -1, -1, -1}, 1, -1},
        {"high-low: a date as Z", 89, 1, {3, -1, 2, -1}, 0, 2},
        {"chart 5, pop-up 3: fourth not checked", 5, 3, {0, 1, 3, 2}, 1, -1},
        {"chart 5, pop-up 4: fourth checked", 5, 4, {0, 1, 3, 2}, 0, 3},
        {"X only: a date as Y", 2, 1, {0, 2, -1, -1}, 1, -1},
        {"X only: a date as X", 2, 1, {2, 0, -1, -1}, 0, 0},
        {"an unlisted chart", 0, 1, {2, 2, 2, 2}, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->chart.chartType = c.type;
        SetPaletteValues(viewer, {}, {}, {c.popUp0});
        ASSERT_EQ(viewer->GetPallettesPopupMenuValue(0), c.popUp0);
        for (int s = 0; s < 4; ++s) viewer->chart.picks[s] = c.picks[s];
        long slot = -1;
        EXPECT_EQ(viewer->OKToUseSelectedVariablesForChart(&slot), c.ok);
        if (!c.ok) EXPECT_EQ(slot, c.slot);
        EXPECT_EQ(viewer->drawing.paneProblemKind, c.ok ? 0 : 1);
        EXPECT_EQ(viewer->OKToUseSelectedVariablesForChart(), c.ok);
        EXPECT_EQ(viewer->drawing.paneProblemSlot, c.ok ? -1 : c.slot);
    }
}

TEST_F(VariableSelectionsTest, TextVariablesDoNotCountAsNumericSelections)
{
    // Without a chart-type button there is no palette memory to judge.
    viewer->UnselectAllPushButtons();
    TakeLog();
    EXPECT_EQ(viewer->ifNumericSelectionsOfListLessThanNoDo(0, 3, ViewerInteraction::kSelectAllNumericVariables, 0),
              0);
    EXPECT_NE(TakeLog().find("@ nvaa@arseqlocc"), std::string::npos);

    ASSERT_NE(SetChartTypeThroughGridCell(viewer, 0, 1), 0);
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 3}}), 1);
    EXPECT_EQ(viewer->ifNumericSelectionsOfListLessThanNoDo(0, 3, ViewerInteraction::kSelectAllNumericVariables, 0),
              1);
    // Three text variables are too few: the action runs and answers for itself (the
    // headless application has no palette to take the selection), and the memory keeps
    // the old list.
    ASSERT_EQ(SetSelectionLists(viewer, {{6, 7, 8}}), 1);
    EXPECT_EQ(viewer->ifNumericSelectionsOfListLessThanNoDo(0, 3, ViewerInteraction::kSelectAllNumericVariables, 0),
              0);
    EXPECT_EQ(viewer->ifNumericSelectionsOfListLessThanNoDo(0, 3, ViewerInteraction::kSelectFirstNumericVariables,
                                                            99),
              0);
    // More numbers asked for than the view has.
    EXPECT_EQ(viewer->ifNumericSelectionsOfListLessThanNoDo(0, 9, ViewerInteraction::kSelectAllNumericVariables, 0),
              0);
}

TEST_F(VariableSelectionsTest, RebuildingWithoutAChartTypeButtonKeepsNoChartType)
{
    viewer->UnselectAllPushButtons();
    viewer->chart.chartType = kChartTypeNone;
    viewer->DeleteOldAndCreateNewVariableSelPalette();
    EXPECT_EQ(viewer->chart.chartType, kChartTypeNone);
    EXPECT_EQ(viewer->drawing.screenContext, nullptr);
}

} // namespace
