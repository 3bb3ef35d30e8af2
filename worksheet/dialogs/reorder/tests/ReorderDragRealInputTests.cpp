// A user's drag of two selected rows in the reorder sheet, through the X server: the rows
// land below the drop row and the worksheet's columns follow on OK; and a user's click on
// a sort-order cell of the sort-with-keys sheet, which pops up its menu. Run on their own
// (the suite's name ends in "RealInputTest"): they hold the pointer.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/window/testing/ScreenPictures.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/testing/ScriptedAnswers.h"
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

} // namespace
