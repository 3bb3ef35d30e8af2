// The append and insert dialogs: the count comes from the arrows (clamped to their range),
// the name is read whole, large operations are confirmed first, and OK always reaches the
// worksheet, which marks itself changed and closes the dialog.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/AppendColumnsDialog.h"
#include "worksheet/dialogs/AppendRowsDialog.h"
#include "worksheet/dialogs/SelNumofColumnsDialog.h"
#include "worksheet/dialogs/SelNumofRowsDialog.h"
#include "worksheet/dialogs/frame/tests/ArrowPresses.h"

#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Records the insertions instead of making thousands of columns or rows.
class InsertRecordingWindow : public CommandWindow {
public:
    using CommandWindow::CommandWindow;
    // One insertion as the window received it. The name is copied into a string, so the record
    // stays readable after the dialog that supplied the text has gone.
    struct Call {
        long position, count;
        std::string name;
    };
    std::vector<Call> columnCalls, rowCalls;
    // Both overrides note their arguments and report 1 without touching the table, so the sheet
    // keeps the size it was opened with, and a later dialog in the same test still meets that
    // size.
    int ExecuteInsertColumns(long position, long count, char* name) override
    {
        columnCalls.push_back({position, count, name});
        return 1;
    }
    int ExecuteInsertRows(long position, long count, char* name) override
    {
        rowCalls.push_back({position, count, name});
        return 1;
    }
};

// Adds a recording window of a chosen size and a shortcut for filling in a dialog. A test that
// makes a dialog directly stores it in the window's slot itself before showing it, as the menu
// command is not there to do so; the close-down is then expected to clear that slot.
class CountAndNameDialogTest : public CommandTest {
protected:
    InsertRecordingWindow* OpenRecording(int variables, int rows)
    {
        names_.clear();
        // The list of names is finished before the first c_str() is taken below: a later push_back
        // could move the strings and leave the columns' pointers dangling. As a member it also
        // outlives this method.
        for (int v = 0; v < variables; ++v) names_.push_back("v" + std::to_string(v + 1));
        std::vector<viewtest::Column> columns;
        for (const std::string& n : names_) columns.push_back({n.c_str(), kMenuNumber});
        auto* w = tablewindowtest::MakeWindowOverASheet<InsertRecordingWindow>(std::move(columns), rows);
        window = command = w;
        return w;
    }
    // Types the count and the name, as a user would, and presses OK.
    static void TypeAndPressOK(BaseDialog* dialog, const char* count, const std::string& name)
    {
        // Setting a text from code produces no hit, so each hit is sent by hand afterwards. The
        // one on item 4 lets the dialog carry the typed number to the arrows, from which OK takes
        // the count. The dialog is still open on return; the caller runs the close-down.
        DialogRef d = dialog->GetfDialogPtr();
        UDialogUtils::SetItemTextWithCString(d, 4, count);
        dialog->HandleItemHit(4);
        UDialogUtils::SetItemTextWithCString(d, 7, name.c_str());
        dialog->HandleItemHit(7);
        dialog->HandleItemHit(1);
    }
    char title[32] = "t";
    std::vector<std::string> names_;
};

TEST_F(CountAndNameDialogTest, AppendedColumnsAndRowsAreNamedAndTheDialogCloses)
{
    OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}, {"d", kMenuNumber}, {"e", kMenuNumber}}, 10);
    // Clears the mark left by building the sheet, so that Changed() below can be true only because
    // of the append.
    command->ForgetChanges();
    auto* columns = new AppendColumnsDialog(command, title);
    command->appendColumnsDialog = columns;
    columns->ShowTheDialogAsSheet(command);
    SaveWindowsAsSeenToPNG({columns->GetWindowPtr()}, "append_columns_sheet.png");
    TypeAndPressOK(columns, "3", "  X ");
    EXPECT_EQ(command->appendColumnsDialog, columns) << "closed only at the close-down event";
    RunTheCloseDown();
    EXPECT_EQ(command->appendColumnsDialog, nullptr);
    EXPECT_TRUE(command->Changed());
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 8) << "three columns from the arrows' count";
    // Just the first character is compared: it shows that the two leading blanks of "  X " are
    // gone and leaves open what follows the X.
    for (long v = 5; v < 8; ++v) EXPECT_EQ(view->GetPointerToVariableName(v)[0], 'X') << "the name without its blanks";

    auto* rows = new AppendRowsDialog(command, title);
    command->appendRowsDialog = rows;
    rows->ShowTheDialogAsSheet(command);
    SaveWindowsAsSeenToPNG({rows->GetWindowPtr()}, "append_rows_sheet.png");
    TypeAndPressOK(rows, "3", "R");
    RunTheCloseDown();
    EXPECT_EQ(command->appendRowsDialog, nullptr);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 13);
    // The new rows take indexes 10 to 12, and their names carry the row number counted from one,
    // so index 10 is R11 and index 12 is R13.
    EXPECT_STREQ(view->GetPointerToObjectName(10), "R11");
    EXPECT_STREQ(view->GetPointerToObjectName(12), "R13");
}

// A press on the count's arrows reaches the dialog as their hit alone: the up arrow raises the
// count by one, the down arrow lowers it, never below one, and OK takes the count they show.
TEST_F(CountAndNameDialogTest, TheCountsArrowsStepBothWaysAndOKTakesTheirCount)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 2);
    auto* columns = new AppendColumnsDialog(command, title);
    command->appendColumnsDialog = columns;
    columns->ShowTheDialogAsSheet(command);
    DialogRef d = columns->GetfDialogPtr();
    using namespace arrowtest;
    // The count starts at 1, its lower end, so the first down press leaves it at 1; the others
    // give 2, 3, 2 and 3. Ending on 3 lets the final check tell the arrows' count from the
    // starting one: 1 + 3 = 4 variables.
    for (const auto& [part, expected] : std::vector<std::pair<ControlPartCode, int>>{
             {kDown, 1}, {kUp, 2}, {kUp, 3}, {kDown, 2}, {kUp, 3}}) {
        PressTheArrow(columns, 5, part);
        char text[16] = "";
        UDialogUtils::GetItemTextAsCString(d, 4, text, sizeof text);
        EXPECT_EQ(text, std::to_string(expected));
    }
    // Item 4 gets no hit here, unlike in TypeAndPressOK, so the count that OK uses can have come
    // from the arrow presses alone.
    UDialogUtils::SetItemTextWithCString(d, 7, "N");
    columns->HandleItemHit(7);
    columns->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(command->GetVirtualDataBase()->GetTheNumberOfVariables(), 4) << "three columns from the arrows";
}

TEST_F(CountAndNameDialogTest, ALongNameIsReadWhole)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 2);
    auto* columns = new AppendColumnsDialog(command, title);
    command->appendColumnsDialog = columns;
    columns->ShowTheDialogAsSheet(command);
    TypeAndPressOK(columns, "1", std::string(1500, 'n'));
    RunTheCloseDown();
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 2) << "a long name still appends";
    // Only the first ten characters are compared, so the test does not fix the length at which the
    // view may hold or cut a name.
    EXPECT_EQ(std::string(view->GetPointerToVariableName(1)).substr(0, 10), "nnnnnnnnnn");
}

TEST_F(CountAndNameDialogTest, CountsAreClampedAndLargeOnesConfirmed)
{
    // Ten variables keep the row question in its plain form; the form that also names the columns
    // has its own test with 1001.
    InsertRecordingWindow* w = OpenRecording(10, 3);

    // Insert columns: typed 50000, the arrows keep 32000; no question.
    const size_t questions = ModalTranscript().size();
    auto* columns = new SelNumofColumnsDialog(w, title);
    w->insertColumnsDialog = columns;
    columns->ShowTheDialogAsSheet(w);
    SaveWindowsAsSeenToPNG({columns->GetWindowPtr()}, "insert_columns_sheet.png");
    TypeAndPressOK(columns, "50000", "C");
    RunTheCloseDown();
    ASSERT_EQ(w->columnCalls.size(), 1u);
    EXPECT_EQ(w->columnCalls[0].position, -1);
    EXPECT_EQ(w->columnCalls[0].count, 32000);
    EXPECT_EQ(ModalTranscript().size(), questions);

    // Insert rows: above 1000 over 10 variables asks the plain question; declining closes
    // the dialog all the same and the worksheet is still marked changed.
    struct Row {
        const char* count;
        short answer;   // 0: no question expected
        // A running total, because one window records all three rounds: 1000 rows go in unasked
        // (1), 1001 declined with answer 2 add nothing (still 1), and 1001 accepted with answer 1
        // add a call (2).
        size_t calls;
    } rows[] = {{"1000", 0, 1}, {"1001", 2, 1}, {"1001", 1, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        // The mark is cleared in each round, so the declined round has to set it again by itself.
        w->ForgetChanges();
        ClearModalScripts();
        if (r.answer) ScriptStandardAlert(r.answer);
        auto* dialog = new SelNumofRowsDialog(w, title);
        w->insertRowsDialog = dialog;
        dialog->ShowTheDialogAsSheet(w);
        TypeAndPressOK(dialog, r.count, "R");
        RunTheCloseDown();
        EXPECT_EQ(w->insertRowsDialog, nullptr);
        EXPECT_TRUE(w->Changed());
        EXPECT_EQ(w->rowCalls.size(), r.calls);
        if (r.answer) {
            ASSERT_FALSE(ModalTranscript().empty());
            EXPECT_EQ(ModalTranscript().back().title, "Do you really want to insert > 1000 new rows ?");
        }
    }
}

TEST_F(CountAndNameDialogTest, TheRowQuestionNamesManyColumns)
{
    // Both numbers are one past the thousand named in the question: 1001 variables and, below,
    // 1001 rows.
    InsertRecordingWindow* w = OpenRecording(1001, 1);
    ScriptStandardAlert(1);
    auto* dialog = new SelNumofRowsDialog(w, title);
    w->insertRowsDialog = dialog;
    dialog->ShowTheDialogAsSheet(w);
    TypeAndPressOK(dialog, "1001", "R");
    RunTheCloseDown();
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Do you really want to insert > 1000 new rows for > 1000  columns ?");
    ASSERT_EQ(w->rowCalls.size(), 1u);
    EXPECT_EQ(w->rowCalls[0].count, 1001);
}

TEST_F(CountAndNameDialogTest, AppendingMoreThanAHundredThousandIsConfirmed)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 2);
    // Answer 2 declines, so the sheet must still have its single variable at the end although the
    // dialog closes as usual.
    ScriptStandardAlert(2);
    auto* columns = new AppendColumnsDialog(command, title);
    command->appendColumnsDialog = columns;
    columns->ShowTheDialogAsSheet(command);
    // Typed beyond the arrows' maximum: 999999, which asks.
    TypeAndPressOK(columns, "1000000", "X");
    RunTheCloseDown();
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Do you really want to create > 100 000 new columns ?");
    EXPECT_EQ(command->GetVirtualDataBase()->GetTheNumberOfVariables(), 1) << "declined: nothing appended";
    EXPECT_EQ(command->appendColumnsDialog, nullptr);
}

TEST_F(CountAndNameDialogTest, TheFourCommandsOpenTheirDialogsOnceAndOverTheFormulaEditorAsMovableWindows)
{
    OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}}, 3);
    // Member pointers let one loop run each command and look at the slot it fills.
    struct Case {
        void (BXTableWindow::*command)();
        BaseWindow* CommandWindow::*slot;
        const char* title;
        bool overTheEditor;
    };
    // The first four cases expect a sheet. The last two repeat the column commands with the
    // formula editor present, where a window of its own is expected instead.
    const Case cases[] = {
        {&BXTableWindow::DoWorkSheetInsertColumn, &CommandWindow::insertColumnsDialog, "Insert Column(s)", false},
        {&BXTableWindow::DoWorkSheetAppendColumn, &CommandWindow::appendColumnsDialog, "Append Column(s)", false},
        {&BXTableWindow::DoWorkSheetInsertRow, &CommandWindow::insertRowsDialog, "Insert Row(s)", false},
        {&BXTableWindow::DoWorkSheetAppendRow, &CommandWindow::appendRowsDialog, "Append Row(s)", false},
        {&BXTableWindow::DoWorkSheetInsertColumn, &CommandWindow::insertColumnsDialog, "Insert Column(s)", true},
        {&BXTableWindow::DoWorkSheetAppendColumn, &CommandWindow::appendColumnsDialog, "Append Column(s)", true},
    };
    // Any window stands for the open formula editor: only its presence counts here.
    AppendRowsDialog editor(command, title);
    for (const Case& c : cases) {
        command->formulaEditorDialog = c.overTheEditor ? &editor : nullptr;
        (command->*c.command)();
        BaseWindow* opened = command->*c.slot;
        ASSERT_NE(opened, nullptr) << c.title;
        EXPECT_STREQ(GetWindowTitleUTF8(opened->GetWindowPtr()), c.title);
        EXPECT_EQ(opened->GetWindowModality() == kWindowModalitySheet, !c.overTheEditor) << c.title;
        // A second command while it is open opens nothing more.
        (command->*c.command)();
        EXPECT_EQ(command->*c.slot, opened);
        if (c.overTheEditor) {
            Rect content, box;
            command->GetWindowPortRectInGlobaCoordinates(&content);
            opened->GetWindowPortRectInGlobaCoordinates(&box);
            // The movable window has to start at least 2 pixels below the top of the worksheet's
            // content and be centred across it. The centres may differ by 1 because the halves are
            // whole numbers.
            EXPECT_GE(box.top, content.top + 2) << c.title;
            EXPECT_NEAR((box.left + box.right) / 2, (content.left + content.right) / 2, 1) << c.title;
        }
        // Item 2 is reported to the worksheet, not to the dialog, because that is where hits end
        // up; the worksheet then has the dialog closed at the close-down. The slot must be empty
        // before the next case, since a filled slot keeps the command from opening anything.
        command->MovableModalDialogWasHit(2);
        RunTheCloseDown();
        EXPECT_EQ(command->*c.slot, nullptr) << c.title;
    }
    // The editor is a local object, so the window must not keep its address when the test ends.
    command->formulaEditorDialog = nullptr;
}

} // namespace
