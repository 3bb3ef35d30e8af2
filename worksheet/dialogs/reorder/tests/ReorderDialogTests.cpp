// The reorderable list dialogs: the drop rule on the dialog's order, reversing, the row
// texts, the layout, and what the worksheet gets on OK.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/ControlLists.h"
#include "platform/drag/Drag.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/MergeColumnsDialog.h"
#include "worksheet/dialogs/RecalculateColumnsDialog.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Checks the reorder, merge and recalculation dialogs against a command window as their parent. A
// test fills a dialog with named entries, drives it by drops or item hits, and compares the order
// as a string of names or the column numbers handed back. Dialogs tested alone live on the stack;
// those that report to the worksheet are made with new and stored in the command's own pointer.
// Their close-down has to be run before that pointer tells whether the dialog has gone.
class ReorderDialogTest : public CommandTest {
protected:
    // The number paired with a name is its type, stored as the entry's data. It travels as a
    // pointer-sized value and is no address, so nothing may follow it.
    static std::unique_ptr<SearchableBxNamedObjectList> Names(std::vector<std::pair<const char*, int>> entries)
    {
        auto names = std::make_unique<SearchableBxNamedObjectList>();
        int ok = 1;
        for (auto& e : entries) names->Insert(e.first, reinterpret_cast<void*>(static_cast<intptr_t>(e.second)), &ok);
        return names;
    }
    // Joins the names in row order. A null order means that nothing has changed, so k stands for
    // itself; the order {0, 3, 4, 1, 2} over A to E gives "ADEBC".
    static std::string Shown(ReorderableListDialog* dialog, SearchableBxNamedObjectList* names)
    {
        std::string s;
        const int32_t* order = dialog->GetPointerToTheLongListWithTheNewOrder();
        for (int k = 0; k < dialog->GetLengthOfPointerArray(); ++k)
            s += names->GetPointerToTextAbsolutePos(order ? order[k] : k);
        return s;
    }
    char title[32] = "Reorder Columns";
};

TEST(ReorderListRowTextTest, RowNumbersArePaddedToThreeCharacters)
{
    // Three characters is a minimum width, so 1000 is shown whole and pushes the name along. A
    // null name leaves the prefix alone.
    EXPECT_EQ(ReorderListRowText(1, "Depth"), "  1: Depth");
    EXPECT_EQ(ReorderListRowText(10, "Depth"), " 10: Depth");
    EXPECT_EQ(ReorderListRowText(100, "Depth"), "100: Depth");
    EXPECT_EQ(ReorderListRowText(1000, "Depth"), "1000: Depth");
    EXPECT_EQ(ReorderListRowText(7, nullptr), "  7: ");
}

TEST_F(ReorderDialogTest, DropsFollowTheRule)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    // Rows are 0-based. Rows from above the target land after it and rows from below land before
    // it: B and C (1, 2) dropped on E (4) give A D E B C with rows 3 and 4 selected, while E (4)
    // dropped on D (3) goes in front of D. An empty `selected` means that the selection is not
    // checked.
    struct Row {
        std::vector<int32_t> dragged;
        int32_t drop;
        const char* expected;
        std::vector<int32_t> selected;
    } rows[] = {
        {{1, 2}, 4, "ADEBC", {3, 4}},
        {{3}, 0, "DABCE", {0}},
        {{4}, 4, "ABCDE", {}},        // the last row onto itself
        {{1, 3}, 2, "ABCDE", {}},     // lands on a dragged row
        {{0}, 4, "BCDEA", {4}},       // from above onto the last row
        {{4}, 3, "ABCED", {3}},       // the last row onto the row above
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        auto names = Names({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}});
        // A new dialog for each case, so every drop starts from the identity.
        ReorderColumnsOrRowsDialog dialog(command, title);
        ASSERT_EQ(dialog.ProvidePointerToTheSearchListToReorderOnlyAPointerList(names.get()), 1);
        dialog.ReceiveDroppedRows(r.dragged.data(), static_cast<int32_t>(r.dragged.size()), r.drop);
        EXPECT_EQ(Shown(&dialog, names.get()), r.expected);
        if (!r.selected.empty()) {
            int32_t n = 0;
            // The selection comes back as an array that the caller has to free.
            std::unique_ptr<int32_t[]> selection(GetSelectionList(dialog.GetListControl(), &n));
            ASSERT_EQ(n, static_cast<int32_t>(r.selected.size()));
            for (int32_t k = 0; k < n; ++k) EXPECT_EQ(selection[k], r.selected[static_cast<size_t>(k)]);
        }
    }
}

TEST_F(ReorderDialogTest, RowsDragThroughTheListWithTheirOwnFlavoursOnly)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto names = Names({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}});
    ReorderColumnsOrRowsDialog dialog(command, title);
    ASSERT_EQ(dialog.ProvidePointerToTheSearchListToReorderOnlyAPointerList(names.get()), 1);
    ControlRef list = dialog.GetListControl();
    // Item ids count from 1, so 2 and 3 are B and C. Dropped on item 5 they repeat the first case
    // of the table above, this time through the list's own drag handling.
    const DataBrowserItemID picked[] = {2, 3};
    SetDataBrowserSelectedItems(list, 2, picked, kDataBrowserItemsAssign);
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(list, 5, 0), 1);
    EXPECT_EQ(Shown(&dialog, names.get()), "ADEBC");
    // The moved rows stay selected in their new places, items 4 and 5.
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 4) && IsDataBrowserItemSelected(list, 5));
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(list, 1, cmdKey), 0) << "Command alone refuses the drop";
    EXPECT_EQ(Shown(&dialog, names.get()), "ADEBC");

    // Each dragged row carries the marker text and its item id.
    DragRef own = nullptr;
    NewDrag(&own);
    DragItemRef ref = 0;
    ASSERT_TRUE(ReorderableListDialog::MyAddDragItem(list, own, 4, &ref));
    char marker[40] = {};
    Size size = sizeof marker;
    ASSERT_EQ(GetFlavorData(own, ref, 'BXdi', marker, &size, 0), noErr);
    // GetFlavorData sets the size to what it delivered; the string is built from that length, not
    // from a terminator.
    EXPECT_EQ(std::string(marker, static_cast<size_t>(size)), "Certified BX DragItem Internal");
    int32_t id = 0;
    // Set again, because the call before changed it to the marker's length.
    size = sizeof id;
    ASSERT_EQ(GetFlavorData(own, ref, 'magn', &id, &size, 0), noErr);
    EXPECT_EQ(id, 4);

    // Another window's drag, and a drag of another flavour, move nothing.
    PlatformSetDragAttributesAndModifiers(own, kDragInsideSenderApplication | kDragHasLeftSenderWindow, 0);
    // This drag carries the right flavours and is refused for having left the window. Accept and
    // receive are both asked, since a drop must not rely on the accept step alone.
    EXPECT_FALSE(ReorderableListDialog::MyAcceptDrag(list, own, 1));
    EXPECT_FALSE(ReorderableListDialog::MyReceiveDrag(list, own, 1));
    DragRef foreign = nullptr;
    NewDrag(&foreign);
    AddDragItemFlavor(foreign, 1, 'utxt', "B", 1, 0);
    // The reverse case: the drag is inside the window, so the flavour is what gets it refused.
    PlatformSetDragAttributesAndModifiers(foreign, kDragInsideSenderApplication | kDragInsideSenderWindow, 0);
    EXPECT_FALSE(ReorderableListDialog::MyAcceptDrag(list, foreign, 1));
    EXPECT_FALSE(ReorderableListDialog::MyReceiveDrag(list, foreign, 1));
    EXPECT_EQ(Shown(&dialog, names.get()), "ADEBC");
    DisposeDrag(own);
    DisposeDrag(foreign);
}

TEST_F(ReorderDialogTest, ReverseStaysInTheDialogExceptForSpiderCharts)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto names = Names({{"A", 1}, {"B", 1}, {"C", 1}});
    // Made with new and stored in the command, which clears its pointer when the dialog closes at
    // the end of the test.
    auto* dialog = new ReorderColumnsOrRowsDialog(command, title);
    command->reorderDialog = dialog;
    ASSERT_EQ(dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(names.get()), 1);
    EXPECT_EQ(dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(names.get()), 0) << "only once";
    dialog->SetTypeToBeReordered(1);
    dialog->ShowTheDialogAsSheet(command);
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "reorder_columns.png");
    dialog->HandleItemHit(3);
    EXPECT_EQ(Shown(dialog, names.get()), "CBA");
    dialog->HandleItemHit(3);
    // A null order is how the dialog says that there is nothing to reorder: A B C became C B A and
    // then A B C again.
    EXPECT_EQ(dialog->GetPointerToTheLongListWithTheNewOrder(), nullptr) << "reversed twice: unchanged";
    RunTheCloseDown();
    // A hit handed on to the parent might have closed the dialog, so the close-down is run first
    // to make this check mean something.
    EXPECT_EQ(command->reorderDialog, dialog) << "Reverse is not handed on";

    // Ownership passes to the caller on the first call, hence the unique_ptr; a second call has
    // nothing left to give and answers null.
    std::unique_ptr<SearchableBxNamedObjectList> backup(dialog->GetOriginalBackupGiveUpOwnership());
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(backup->Howmany(), 3);
    EXPECT_EQ(dialog->GetOriginalBackupGiveUpOwnership(), nullptr);

    // With this kind the same item 3 no longer reverses: the names stay A B C, where kind 1 turned
    // them round.
    dialog->SetTypeToBeReordered(5);
    command->ForgetChanges();
    dialog->HandleItemHit(3);   // "Delete History" goes to the parent
    EXPECT_EQ(Shown(dialog, names.get()), "ABC");
    // Given straight to the parent instead of through the dialog; the close-down that follows
    // clears the command's pointer.
    command->MovableModalDialogWasHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->reorderDialog, nullptr);
}

TEST_F(ReorderDialogTest, TheLayoutFollowsTheWindowSize)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto names = Names({{"A", 1}, {"B", 1}});
    ReorderColumnsOrRowsDialog dialog(command, title);
    ASSERT_EQ(dialog.ProvidePointerToTheSearchListToReorderOnlyAPointerList(names.get()), 1);
    DialogRef d = dialog.GetfDialogPtr();
    // Point is {v, h}, so the two sizes are 360 by 200 and 800 by 600, width first.
    for (Point size : {Point{200, 360}, Point{600, 800}}) {
        const int w = size.h, h = size.v;
        dialog.LayOutForSize(w, h);
        ExpectTheListSheetFrame(d, 7, w, h);
        Rect reverse, slider;
        UDialogUtils::GetItemRect(d, 3, &reverse);
        UDialogUtils::GetItemRect(d, 6, &slider);
        // Both tops follow the bottom edge: 146 and 167 for a height of 200, 546 and 567 for 600.
        // The slider's left stays at 127 whatever the width.
        EXPECT_EQ(reverse.top, h - 54);
        EXPECT_EQ(slider.left, 127);
        EXPECT_EQ(slider.top, h - 33);
    }
}

TEST_F(ReorderDialogTest, ReorderingColumnsThroughTheWorksheet)
{
    OpenCommandWindow({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuNumber}, {"D", kMenuNumber}, {"E", kMenuNumber}}, 3);
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    // Comes before GetVariableList, whose list is shown in the dialog below.
    view->BuildTheVariableList();
    // Forgets the changes made by setting up, so that Changed() at the end speaks for the
    // reordering alone.
    command->ForgetChanges();
    auto* dialog = new ReorderColumnsOrRowsDialog(command, title);
    command->reorderDialog = dialog;
    // The worksheet's own list goes in here, not one made by Names(), so the dialog has to cope
    // with that list being replaced on OK.
    ASSERT_EQ(dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(view->GetVariableList()), 1);
    dialog->SetTypeToBeReordered(1);
    dialog->ShowTheDialogAsSheet(command);
    const int32_t dragged[] = {1, 2};
    // B and C go behind E, which makes the order {0, 3, 4, 1, 2}.
    dialog->ReceiveDroppedRows(dragged, 2, 4);
    dialog->HandleItemHit(1);
    // OK gave the worksheet its new order and a new list of names, while the dialog stays on
    // screen until its close-down: its rows still draw their names, which were the old list's.
    EXPECT_EQ(PlatformDataBrowserCellText(dialog->GetListControl(), 2, kReorderNameColumn), "  2: D");
    RunTheCloseDown();
    EXPECT_EQ(command->reorderDialog, nullptr);
    std::string names;
    // Reads the names from the worksheet itself, which shows that the variables moved and not just
    // the dialog's rows.
    for (long v = 0; v < view->GetTheNumberOfVariables(); ++v) names += view->GetPointerToVariableName(v);
    EXPECT_EQ(names, "ADEBC");
    EXPECT_TRUE(command->Changed());
}

TEST_F(ReorderDialogTest, MergeOffersJoiningOnlyForTextsAndRefusesMixedTypes)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    char merge[] = "Merge to New Variable";
    // Two entries of type 15 offer joining; 15 together with 1 does not, and OK refuses that pair.
    struct Row {
        std::vector<std::pair<const char*, int>> entries;
        bool joinOffered;
    } rows[] = {{{{"a", 15}, {"b", 15}}, true}, {{{"a", 15}, {"n", 1}}, false}};
    for (const Row& r : rows) {
        auto* dialog = new MergeColumnsDialog(command, merge);
        command->mergeColumnsDialog = dialog;
        // Both the names and the column numbers are handed over, and the test frees neither. The
        // numbers run parallel to the entries: the first is column 0, the second column 3.
        ASSERT_EQ(dialog->ProvidePointerToTheSearchListWhichDialogShoulddelete(Names(r.entries).release(), new long[2]{0, 3}), 1);
        dialog->ShowTheDialogAsSheet(command);
        DialogRef d = dialog->GetfDialogPtr();
        // These three items are active or inactive together, depending on the types.
        for (short item : {7, 9, 10}) EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, item), r.joinOffered ? 1 : 0) << item;
        if (r.joinOffered) {
            SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "merge_columns.png");
            dialog->HandleItemHit(7);
            // The hit on item 7 is what selects this way of merging.
            EXPECT_EQ(dialog->HowShouldWeMerge(), 2);
            dialog->HandleItemHit(3);   // reversed: the rightmost column first
            long n = 0;
            long* columns = dialog->GetPointerToListTheDialogOwnForVarInVirtCoordinates(&n);
            ASSERT_EQ(n, 2);
            // The column numbers follow the rows: {0, 3} reversed is {3, 0}.
            EXPECT_EQ(columns[0], 3);
            EXPECT_EQ(columns[1], 0);
            UDialogUtils::SetItemTextWithCString(d, 10, "-^+");
            EXPECT_STREQ(dialog->GetPointerToMergeGlyphs(), "-^+");
            dialog->HandleItemHit(2);
        } else {
            // The answer has to be waiting before the hit on OK puts up the alert.
            ScriptStandardAlert(1);
            command->ForgetChanges();
            dialog->HandleItemHit(1);
            EXPECT_EQ(ModalTranscript().back().title, "Columns of different types cannot be merged.");
            RunTheCloseDown();
            // Checked after the close-down has run, so a dialog that was only waiting to close
            // would be noticed.
            EXPECT_EQ(command->mergeColumnsDialog, dialog) << "refused: the dialog stays";
            EXPECT_FALSE(command->Changed());
            // The refused dialog is still open, so the test cancels it to let the next round start
            // clean.
            dialog->HandleItemHit(2);
        }
        RunTheCloseDown();
        EXPECT_EQ(command->mergeColumnsDialog, nullptr);
    }
}

TEST_F(ReorderDialogTest, RecalculationKeepsOnlyFormulaColumns)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    char recalc[] = "Recalculate Selected Columns";
    auto* dialog = new RecalculateColumnsDialog(command, recalc);
    command->recalculateColumnsDialog = dialog;
    // Only the two entries of type 17 are kept, and their column numbers must stay with them: f is
    // column 2 and g column 7, while columns 0 and 5 drop out.
    ASSERT_EQ(dialog->ProvidePointerToTheSearchListWhichDialogShoulddelete(
                  Names({{"n", 1}, {"f", 17}, {"t", 15}, {"g", 17}}).release(), new long[4]{0, 2, 5, 7}),
              1);
    dialog->ShowTheDialogAsSheet(command);
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "recalculate_columns.png");
    // The sheet opens wide enough for the name column's title to show whole ("...Calculation
    // Orde" was cut at its edge).
    UInt16 whole = 0, shown = 0;
    // Compares the width the title needs with the width the column has, so the check holds
    // whatever the font measures.
    ASSERT_EQ(PlatformGetDataBrowserColumnWidthForItsWholeTitle(dialog->GetListControl(), kReorderNameColumn, &whole),
              noErr);
    ASSERT_EQ(GetDataBrowserTableViewNamedColumnWidth(dialog->GetListControl(), kReorderNameColumn, &shown), noErr);
    EXPECT_GE(shown, whole);
    EXPECT_EQ(dialog->GetLengthOfPointerArray(), 2);
    dialog->HandleItemHit(3);
    long n = 0;
    long* columns = dialog->GetPointerToListTheDialogOwnForVarInVirtCoordinates(&n);
    ASSERT_EQ(n, 2);
    // Reversing the kept pair {2, 7} gives {7, 2}; a 0 or 5 here would mean that the numbers were
    // not filtered along with the names.
    EXPECT_EQ(columns[0], 7);
    EXPECT_EQ(columns[1], 2);
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->recalculateColumnsDialog, nullptr);
}

} // namespace
