// A user's drag of two selected rows in the reorder sheet, through the X server: the rows
// land below the drop row and the worksheet's columns follow on OK; a user's click on a
// sort-order cell of the sort-with-keys sheet, which pops up its menu; and a user's drag in
// the live multi-line chart's variable-order sheet, whose chart takes each drop at once and
// keeps it on OK. Run on their own (the suites' names end in "RealInputTest"): they hold
// the pointer.
#include "worksheet/commands/tests/CommandWindow.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/RealInputViewer.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/window/testing/ScreenPictures.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/testing/ScriptedAnswers.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"
#include "worksheet/dialogs/SortWithKeysDialog.h"

#include <string>

namespace {

using namespace commandtest;

class ReorderDragRealInputTest : public CommandTest {
protected:
    static void Dispatch(int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
    }
    static Point RowCentre(ControlRef list, DataBrowserItemID row, DataBrowserPropertyID column = kReorderNameColumn)
    {
        Rect r = {0, 0, 0, 0};
        EXPECT_EQ(GetDataBrowserItemPartBounds(list, row, column, kDataBrowserPropertyContentPart, &r), noErr);
        return Point{(r.top + r.bottom) / 2, (r.left + r.right) / 2};
    }
};

TEST_F(ReorderDragRealInputTest, DraggingTwoRowsOntoALaterRowMovesThemBelowIt)
{
    UseRealClock();
    OpenCommandWindow({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuNumber}, {"D", kMenuNumber}, {"E", kMenuNumber}}, 3);
    command->ForgetChanges();
    command->DoWorkSheetReorderColumns();
    auto* dialog = static_cast<ReorderColumnsOrRowsDialog*>(command->reorderDialog);
    ASSERT_NE(dialog, nullptr);
    Dispatch(400);
    ControlRef list = dialog->GetListControl();
    const DataBrowserItemID picked[] = {2, 3};
    SetDataBrowserSelectedItems(list, 2, picked, kDataBrowserItemsAssign);
    Dispatch(100);

    const Point from = RowCentre(list, 2), onto = RowCentre(list, 5);
    ASSERT_TRUE(SimulateRealDrag(dialog->GetWindowPtr(),
                                 {from, Point{from.v + 6, from.h}, Point{from.v + 20, from.h},
                                  Point{(from.v + onto.v) / 2, onto.h}, onto, onto},
                                 1, 0));
    for (int k = 0; k < 100 && (RealDragPlaying() || k < 5); ++k) Dispatch(30);
    Dispatch(200);

    const int32_t* order = dialog->GetPointerToTheLongListWithTheNewOrder();
    ASSERT_NE(order, nullptr) << "the drag moved nothing";
    std::string shown;
    for (int k = 0; k < 5; ++k) shown += static_cast<char>('A' + order[k]);
    EXPECT_EQ(shown, "ADEBC");
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 4) && IsDataBrowserItemSelected(list, 5)) << "the moved rows";
    EXPECT_FALSE(IsDataBrowserItemSelected(list, 2));
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "reorder_after_a_drag.png");

    dialog->HandleItemHit(1);
    TheGlobalApplicationClass->RespondToCloseDownMovableModalWindow();
    std::string names;
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    for (long v = 0; v < view->GetTheNumberOfVariables(); ++v) names += view->GetPointerToVariableName(v);
    EXPECT_EQ(names, "ADEBC");
}

TEST_F(ReorderDragRealInputTest, AClickOnASortOrderCellPopsUpItsMenu)
{
    UseRealClock();
    OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}}, 3);
    command->DoWorkSheetSortUseKey();
    auto* dialog = static_cast<SortWithKeysDialog*>(command->sortWithKeysDialog);
    ASSERT_NE(dialog, nullptr);
    Dispatch(400);
    ScriptPopUpMenu(kSortOrderMenuID, 2);
    ASSERT_TRUE(SimulateRealClick(dialog->GetWindowPtr(), RowCentre(dialog->GetListControl(), 2, kSortOrderColumn), 1, 0));
    Dispatch(400);
    EXPECT_EQ(dialog->GetDirectionOfEntry(1), 2) << "the row's variable is now descending";
    EXPECT_EQ(dialog->GetDirectionOfEntry(0), 1);
    EXPECT_FALSE(IsDataBrowserItemSelected(dialog->GetListControl(), 2)) << "the cell's click selects nothing";
    dialog->HandleItemHit(2);
    TheGlobalApplicationClass->RespondToCloseDownMovableModalWindow();
}

class SpiderOrderDragRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        // Object 0 is highest on b, on one scale for all axes or a scale for each.
        ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet(
            "Profiles", {{"a", kBXSubNumbers, {"1", "2"}}, {"b", kBXSubNumbers, {"6", "5"}}, {"c", kBXSubNumbers, {"3", "4"}}},
            "Lines"));
    }
    std::string Guide() const
    {
        SearchableBxNamedObjectList* guide = viewer->mirrors.spiderOrder;
        std::string names;
        for (int32_t k = 0; guide && k < guide->Howmany(); ++k) names += guide->GetPointerToTextAbsolutePos(k);
        return guide ? names : "null";
    }
    // The axis, from the left, on which object 0's line is drawn highest; -1 without a line.
    int HighestAxis()
    {
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        int axis = -1, k = 0;
        int16_t top = 0;
        for (const HitListEntry& e : ScreenHitList(viewer))
            if (e.objectIndex == 0) {
                if (axis < 0 || e.v < top) {
                    axis = k;
                    top = e.v;
                }
                ++k;
            }
        return k == 3 ? axis : -1;
    }
    static Point Middle(const Rect& r) { return Point{(r.top + r.bottom) / 2, (r.left + r.right) / 2}; }
};

// The drop arrives from the toolkit after the press's own hit was handed on; the list's hit
// that follows the drop reaches the viewer, so the multi-line chart shows the new order
// before OK.
TEST_F(SpiderOrderDragRealInputTest, ARowDraggedOntoAnotherReordersTheLiveChartAtOnceAndOkKeepsIt)
{
    // Chart 128 has no cell of the chart-type buttons: it keeps its list in the first cell's.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetChartTypeByID(viewer, bxMultiLineMultiVarDiagram);
    viewer->chart.legendOn = 0;
    SetPaletteValues(viewer, {}, {1, 0, 1, 0, 0}, {1, 1});
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 2}}), 1);
    SetVariablePicks(viewer, 0, -1);
    viewer->DoViewerReorderVariablesForSpiderChart();
    ASSERT_EQ(Guide(), "abc");
    EXPECT_EQ(HighestAxis(), 1) << "a, b, c";
    auto* dialog = dynamic_cast<ReorderColumnsOrRowsDialog*>(viewer->dialogSlots.spiderReorder);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(dialog->GetWindowPtr()); }, 2000));
    Pump(200);

    // Row 3 onto row 1: c goes before a.
    ControlRef list = dialog->GetListControl();
    Rect from{}, onto{};
    ASSERT_EQ(GetDataBrowserItemPartBounds(list, 3, kReorderNameColumn, kDataBrowserPropertyContentPart, &from), noErr);
    ASSERT_EQ(GetDataBrowserItemPartBounds(list, 1, kReorderNameColumn, kDataBrowserPropertyContentPart, &onto), noErr);
    const Point a = Middle(from), b = Middle(onto);
    ASSERT_TRUE(SimulateRealDrag(dialog->GetWindowPtr(),
                                 {a, Point{a.v - 6, a.h}, Point{a.v - 12, a.h}, Point{(a.v + b.v) / 2, b.h}, b, b}, 1, 0));
    EXPECT_TRUE(PumpUntil([&] { return !RealDragPlaying() && Guide() == "cab"; }, 4000)) << Guide();
    EXPECT_EQ(viewer->dialogSlots.spiderReorder, dialog) << "the sheet stays open";
    EXPECT_EQ(HighestAxis(), 2) << "c, a, b";
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, dialog->GetWindowPtr()},
                                     ReviewPicturePath("spider-order-real-drop.png").c_str()),
              1);

    // A real click on OK: the sheet goes and the chart keeps the order.
    ControlRef okButton = UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), 1);
    ASSERT_NE(okButton, nullptr);
    Rect okBounds{};
    GetControlBounds(okButton, &okBounds);
    ASSERT_TRUE(SimulateRealClick(dialog->GetWindowPtr(), Middle(okBounds), 1, 0));
    EXPECT_TRUE(PumpUntil([&] { return viewer->dialogSlots.spiderReorder == nullptr; }, 3000));
    EXPECT_EQ(Guide(), "cab");
    EXPECT_EQ(HighestAxis(), 2) << "c, a, b";
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath("spider-order-real-ok.png").c_str()), 1);
}

} // namespace
