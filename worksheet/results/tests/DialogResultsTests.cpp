// The window's handling of its dialogs' item hits and close-downs, with its dialogs: the first open slot handles a hit, and each close-down deletes its dialog,
// clears the slot and tidies up.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/VariableDescription.h"
#include "dialogs/attributes/MapCategoryToMarkerDialog.h"
#include "dialogs/viewer/MapDataToMarkerSizeDialog.h"
#include "worksheet/dialogs/FindAndReplaceDialog.h"
#include "worksheet/dialogs/MultipleVariableFormatDialog.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"
#include "worksheet/dialogs/SelNumofColumnsDialog.h"
#include "worksheet/dialogs/Set_Line_FIll_MarkerForSelectedVar_Dialog.h"
#include "worksheet/dialogs/SortWithKeysDialog.h"
#include "worksheet/dialogs/TextVariablePropertyDialog.h"
#include "worksheet/dialogs/VariablePropertyDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Opens a window with two numeric columns, a and b, and three rows, on which the tests put dialogs
// straight into the window's slots and send item hits as a click would. A hit and the close-down
// it asks for are two steps, so a slot keeps its dialog until RunTheCloseDown() has run.
class DialogResultsTest : public CommandTest {
protected:
    // Changes are forgotten last, after the window is open and listened to, so that Changed()
    // speaks only of what the test does afterwards.
    void OpenListening()
    {
        OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}}, 3);
        ListenToTheSheet();
        command->ForgetChanges();
    }
    // Serves the application's close-down queue as its event would.
    char title[8] = "t";
};

// Two dialogs are open at once here. Which of them gets a hit depends on the order in which the
// window looks through its slots, not on which dialog knows the item.
TEST_F(DialogResultsTest, TheFirstOpenSlotHandlesTheHit)
{
    OpenListening();
    command->insertColumnsDialog = new SelNumofColumnsDialog(command, title);
    command->findAndReplaceDialog = new FindAndReplaceDialog(command, title, title, title, 0, 0, 0);

    // Item 4 is the find dialog's, but the insert dialog comes first and ignores it.
    command->MovableModalDialogWasHit(4);
    EXPECT_FALSE(command->Changed());
    // Serving the queue after an ignored hit shows that no close-down was waiting in it; without
    // this call the next check would hold even if one had been asked for.
    RunTheCloseDown();
    EXPECT_NE(command->insertColumnsDialog, nullptr) << "nothing asked for a close-down";

    // Item 1 is the insert dialog's own: it changes the sheet at once, while the slot is emptied
    // only by the close-down that follows. The find dialog behind it must survive that close-down.
    command->MovableModalDialogWasHit(1);
    EXPECT_TRUE(command->Changed());
    RunTheCloseDown();
    EXPECT_EQ(command->insertColumnsDialog, nullptr);
    EXPECT_NE(command->findAndReplaceDialog, nullptr);

    // The insertion has already marked the window as changed, so the mark is reset before the find
    // dialog's turn. With the insert slot empty, the same item 4 that was ignored above now
    // reaches the find dialog.
    command->ForgetChanges();
    command->MovableModalDialogWasHit(4);
    EXPECT_TRUE(command->Changed());
    RunTheCloseDown();
    EXPECT_EQ(command->findAndReplaceDialog, nullptr);
}

// Each case closes one kind of dialog without an item hit before it, so the messages and redraws
// seen come from the close-down alone and not from applying the dialog's values.
TEST_F(DialogResultsTest, CloseDownTidyUps)
{
    struct Case {
        const char* name;
        // Null for the variable property dialog: its slot is an element of an array, which a
        // pointer to member cannot name, so the loop picks element 1 itself.
        BaseWindow* CommandWindow::*slot;
        std::function<BaseWindow*(CommandWindow*)> make;
        // The exact messages expected, in order; an empty list demands that none is sent.
        std::vector<int> messages;
        // Whether the close-down must invalidate the window; where false, the count of
        // invalidations must not rise at all.
        bool redraws;
    };
    char t[] = "t";
    const Case cases[] = {
        {"variable property", nullptr, [&](CommandWindow* w) { return new VariablePropertyDialog(w, t); }, {10}, false},
        {"text property", &CommandWindow::textVariablePropertyDialog, [&](CommandWindow* w) { return new TextVariablePropertyDialog(w, t); }, {}, false},
        {"marker sizes", &CommandWindow::markerSizeDialog, [&](CommandWindow* w) { return new MapDataToMarkerSizeDialog(w, t); }, {11}, true},
        // A dialog closed without a mapping applied tells the users nothing.
        {"category markers", &CommandWindow::categoryToMarkerDialog, [&](CommandWindow* w) { return new MapCategoryToMarkerDialog(w, t, 0); }, {}, true},
        {"sort with keys", &CommandWindow::sortWithKeysDialog, [&](CommandWindow* w) { return new SortWithKeysDialog(w, t); }, {}, false},
    };
    for (const Case& c : cases) {
        OpenListening();
        BaseWindow* dialog = c.make(command);
        // A reference to the window's own slot, so that the check after the close-down reads what
        // the window holds then. The local dialog pointer still has the old address at that point
        // and must not be used any more.
        BaseWindow*& slot = c.slot ? command->*c.slot : command->variablePropertyDialogs[1];
        slot = dialog;
        // Taken after the dialog is in place and just before the close-down, so that redraws from
        // opening the window are not counted.
        const int invalidations = command->invalidations;
        command->CloseDownYourMovableModalDialog();
        EXPECT_EQ(slot, nullptr) << c.name;
        EXPECT_EQ(user.messages, c.messages) << c.name;
        EXPECT_EQ(command->invalidations > invalidations, c.redraws) << c.name;
        CloseCommandWindow();
    }
}

TEST_F(DialogResultsTest, GettersThatReportNothingSkipTheOperation)
{
    OpenListening();
    // The sort-with-keys dialog stays open when it gives no keys.
    command->sortWithKeysDialog = new SortWithKeysDialog(command, title);
    // Item 1 is the OK. With no keys given there is nothing to sort by, so neither a message nor a
    // close-down may follow.
    command->MovableModalDialogWasHit(1);
    RunTheCloseDown();
    EXPECT_NE(command->sortWithKeysDialog, nullptr);
    EXPECT_TRUE(user.messages.empty()) << "no sort ran";
    // Item 2 closes the dialog whatever its state, which shows that the refusal above concerned
    // the missing keys and did not leave the dialog stuck.
    command->MovableModalDialogWasHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->sortWithKeysDialog, nullptr);

    // Without selected columns the look dialog stays open.
    command->lineFillMarkerDialog = new Set_Line_FIll_MarkerForSelectedVar_Dialog(command, title, 0);
    command->MovableModalDialogWasHit(1);
    RunTheCloseDown();
    EXPECT_NE(command->lineFillMarkerDialog, nullptr);
    EXPECT_FALSE(command->Changed());
    // Window column 1 is the first variable, since column 0 holds the object names. One selected
    // column is enough for the same item 1 to be applied this time.
    command->SetVariableRangeCellSelection(1, 1, 0);
    command->MovableModalDialogWasHit(1);
    EXPECT_TRUE(command->Changed());
    // Checked before the close-down is served: the change and its message belong to the hit, and
    // only the slot waits for the queue.
    EXPECT_EQ(user.messages, std::vector<int>{2});
    RunTheCloseDown();
    EXPECT_EQ(command->lineFillMarkerDialog, nullptr);
}

TEST_F(DialogResultsTest, TheFormatDialogFreesTheSavedColumnsOnOkAndCancel)
{
    OpenListening();
    command->multipleVariableFormatDialog = new MultipleVariableFormatDialog(command, title);
    // The list comes from new[] and passes to the window, which gives it up during the hit, so the
    // test must not delete it. Its columns count from 1, while the description fetched below
    // counts from 0: entry 1 is description 0.
    command->pendingColumnList = new long[2]{1, 2};
    command->pendingColumnCount = 2;
    VariableDescription* description = command->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L);
    ASSERT_NE(description, nullptr);
    // Gives the column nine decimal places beforehand, so that any other number after the OK
    // proves that the dialog's format was written over it.
    description->SetNumericFormat(7, 9);
    command->MovableModalDialogWasHit(1);
    EXPECT_NE(description->GetNumericFormatDecimalPlaces(), 9u) << "the listed columns took the dialog's format";
    // The list and its count are cleared together by the hit itself, before the close-down runs; a
    // count left at 2 beside a null list would send a later reader through a null pointer.
    EXPECT_EQ(command->pendingColumnList, nullptr);
    EXPECT_EQ(command->pendingColumnCount, 0);
    EXPECT_EQ(user.messages, (std::vector<int>{10, 2}));
    RunTheCloseDown();
    EXPECT_EQ(command->multipleVariableFormatDialog, nullptr);
}

TEST_F(DialogResultsTest, TheTextToDateQuestionNeedsAPendingVariable)
{
    OpenListening();
    command->textToDateDialog = new MultipleVariableFormatDialog(command, title);   // any dialog will do
    // A column of -1 means that no variable waits for the answer. Item 1 then has nothing to
    // convert and leaves the question open, while item 2 needs no variable and closes it.
    command->textToDateColumn = -1;
    command->MovableModalDialogWasHit(1);
    RunTheCloseDown();
    EXPECT_NE(command->textToDateDialog, nullptr) << "the question stays open";
    command->MovableModalDialogWasHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->textToDateDialog, nullptr);
}

// The reorder dialog's OK moves the rows with an undo record; an order the view refuses
// (a row came while the dialog was open) stores, marks and sends nothing.
TEST_F(DialogResultsTest, ARowOrderTheViewRefusesChangesNothing)
{
    InternalClipboard* undo = TheApplicationClipboards()->GetUndoClipboard();
    for (bool rowAdded : {false, true}) {
        SCOPED_TRACE(rowAdded ? "a row came" : "the rows as they were");
        OpenListening();
        BXVirtualDataBase* view = command->GetVirtualDataBase();
        auto* dialog = new ReorderColumnsOrRowsDialog(command, title);
        // The dialog takes its list of rows here, while the view has three. A row appended later
        // is not in that list, so the dialog's order covers three rows of four.
        ASSERT_EQ(dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(view->GetObjectListForFirstSheet()), 1);
        // Type 2 goes with the object list given above: rows are reordered, not columns.
        dialog->SetTypeToBeReordered(2);
        dialog->ReverseTheOrder();
        command->reorderDialog = dialog;
        if (rowAdded) {
            char row[] = "late";
            ASSERT_TRUE(view->AppendNewRows(row, 1));
        }
        // The undo clipboard belongs to the application and outlives each window of the loop, so a
        // record from the first round would still be found in the second. Clearing it and the
        // messages here leaves only what the OK adds.
        undo->ClearStack();
        user.messages.clear();
        // Both values are read before the OK: reversing three rows brings the value of row 2 to
        // row 0, while a refused order leaves row 0 with its own.
        const double first = view->GetValue(0L, 0L), third = view->GetValue(2L, 0L);
        command->MovableModalDialogWasHit(1);
        RunTheCloseDown();
        // The dialog closes in both rounds, also when its order was refused.
        EXPECT_EQ(command->reorderDialog, nullptr);
        if (rowAdded) {
            EXPECT_EQ(view->GetValue(0L, 0L), first);
            EXPECT_FALSE(command->Changed());
            EXPECT_FALSE(undo->IsThereAnUndoObject());
            EXPECT_TRUE(user.messages.empty());
        } else {
            EXPECT_EQ(view->GetValue(0L, 0L), third) << "the rows reversed";
            EXPECT_TRUE(command->Changed());
            EXPECT_TRUE(undo->IsThereAnUndoObject());
            EXPECT_EQ(user.messages, (std::vector<int>{kSourceObjectsChanged}));
        }
        CloseCommandWindow();
    }
}

} // namespace
