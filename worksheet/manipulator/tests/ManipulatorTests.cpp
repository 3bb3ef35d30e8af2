// The data manipulator: the keypad's editing rules, construction over a worksheet, and runs
// with their undo and reset.
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/BaseDialog.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/numeric/UndefinedValue.h"
#include "app/application/ApplicationDataViews.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/MenuRenderer.h"
#include "platform/menus/Menus.h"
#include "platform/windows/WindowMenuBar.h"
#include "platform/windows/Windows.h"
#include "dialogs/viewer/ReorderPipelineMembersDialog.h"
#include "foundation/collections/NamedObjectList.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "worksheet/manipulator/ManipulatorKeypad.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/testing/WorksheetWindows.h"
#include "tests/support/ShownPortParts.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Each case applies one key to a given text and selection. It must answer 1 and leave a collapsed
// selection, with start and end both at the expected caret.
TEST(ManipulatorKeypad, KeysEditTheFormulaByTheirRules)
{
    // Positions are bytes. In "x+y" with x selected, item 24 gives "sin(x)+y" and the caret goes
    // after the ")" at 6. With nothing selected it stands between the parentheses, at 4. The é
    // takes two bytes, so a digit typed after it moves the caret from 2 to 3.
    struct Case {
        const char* text;
        int start, end, item;
        bool shift;
        std::vector<int32_t> selected;
        const char* after;
        int caret;
    } cases[] = {
        {"", 0, 0, 24, false, {}, "sin()", 4},
        {"x+y", 0, 1, 24, false, {}, "sin(x)+y", 6},
        {"ab", 1, 1, 48, false, {}, "a.Minb", 5},
        {"", 0, 0, 47, true, {}, "RndGaussStdDev()", 15},
        {"", 0, 0, 47, false, {}, "RndGauss", 8},
        {"q", 0, 1, 63, false, {}, "(q)", 3},
        {"", 0, 0, 68, false, {0, 1, 2, 4}, "@RowMean(1..3,5)", 16},
        {"", 0, 0, 68, false, {1}, "@RowMean(2)", 11},
        {"é", 2, 2, 10, false, {}, "é1", 3},
        {"1+2", 0, 3, 11, false, {}, "2", 1},
    };
    for (const Case& c : cases) {
        KeypadEdit e{c.text, c.start, c.end};
        EXPECT_EQ(ApplyKeypadItem(&e, c.item, c.shift, "", c.selected), 1) << c.item;
        EXPECT_EQ(e.text, c.after) << c.item;
        EXPECT_EQ(e.start, c.caret) << c.item;
        EXPECT_EQ(e.end, c.caret) << c.item;
    }
}

TEST(ManipulatorKeypad, KeysThatWouldOverflowOrHaveNothingDoNothing)
{
    // The buffer holds 1,023 bytes of text. From 1,020, the five bytes of "sin()" would make 1,025
    // and are refused as a whole, whereas one digit makes 1,021.
    KeypadEdit full{std::string(1020, 'x'), 1020, 1020};
    EXPECT_EQ(ApplyKeypadItem(&full, 24, false, "", {}), 0);   // "sin()" would pass 1,023 bytes
    EXPECT_EQ(full.text.size(), 1020u);
    EXPECT_EQ(ApplyKeypadItem(&full, 10, false, "", {}), 1);   // one byte still fits
    // The refused keys leave this edit empty, so the same object can serve for the accepted one at
    // the end.
    KeypadEdit e{"", 0, 0};
    EXPECT_EQ(ApplyKeypadItem(&e, 58, false, "", {}), 0);      // no variable selected
    EXPECT_EQ(ApplyKeypadItem(&e, 66, false, "", {}), 0);
    std::vector<int32_t> many;
    // The 100 positions have gaps, so no run shortens the list. The numbers 1 to 199 in steps of 2
    // need 245 digits and 99 commas, 344 characters in all.
    for (int i = 0; i < 200; i += 2) many.push_back(i);        // "1,3,5,..." over 236 characters
    EXPECT_EQ(ApplyKeypadItem(&e, 66, false, "", many), 0);
    EXPECT_EQ(ApplyKeypadItem(&e, 58, false, "my var", {0}), 1);
    EXPECT_NE(e.text, "my var");                               // quoted for the blank
    EXPECT_NE(e.text.find("my var"), std::string::npos);
}

// Gives each test a worksheet of six rows with the variables x, y and t and a manipulator over it.
// x is -2, undefined, 0, 1, 2, 3 and y is 0 to 50 in tens. t is given no values, so it is
// undefined throughout.
class ManipulatorTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // When the base fixture skips the test, nothing further is built. The pointers stay null,
        // and deleting them in TearDown does nothing.
        if (IsSkipped()) return;
        menutest::LoadTheFixedMenus();
        char name[] = "Sheet";
        auto* view = new BXVirtualDataBase();
        ASSERT_TRUE(view->InsertNewDataSheet(name));
        char object[] = "Ob";
        view->AppendNewRows(object, 6);
        char x[] = "x", y[] = "y", t[] = "t";
        view->InsertNewColumns(-1, x, 1, 1);
        view->InsertNewColumns(-1, y, 1, 1);
        view->InsertNewColumns(-1, t, 1, 1);
        for (int i = 0; i < 6; ++i) {
            view->SetValue(i, 0, i - 2.0);   // x: -2 ... 3
            view->SetValue(i, 1, 10.0 * i);
        }
        // One undefined x among defined ones lets the tests check how a missing value passes
        // through a formula.
        view->SetValue(1, 0, UNDEFINED_VALUE);
        int mode = 0;
        char title[] = "Sheet.qws";
        sheet = new BXTableWindow(title, view, &mode);
        ASSERT_NE(mode, 0);
        sheetView = view;
        char base[ApplicationCommands::kNewUserNameSize] = "Manipulator";
        BXVirtualDataBase* data = app->GetAppropriateVirtualDataBaseForUser(sheet, base);
        ASSERT_NE(data, nullptr);
        int ok = 0;
        manipulator = new DataManipulatorDialog(base, data, &ok);
        ASSERT_EQ(ok, 1);
    }
    void TearDown() override
    {
        // The manipulator goes first because its data comes from the worksheet. The view is not
        // deleted here, as it was handed to the worksheet's window.
        delete manipulator;
        delete sheet;
        ResetMenusForTesting();
        DisplayApplicationTest::TearDown();
    }
    // Selects a target as a click would. The row is the position plus 1, and the new selection
    // replaces the old one.
    void Target(long position)
    {
        const DataBrowserItemID row = static_cast<DataBrowserItemID>(position + 1);
        SetDataBrowserSelectedItems(manipulator->GetTargetList(), 1, &row, kDataBrowserItemsAssign);
    }
    // Reads the six rows from the worksheet's own view and not from the manipulator's, so it shows
    // what really reached the worksheet, in the worksheet's own column order.
    std::vector<double> Column(long j)
    {
        std::vector<double> out;
        for (long i = 0; i < 6; ++i) out.push_back(sheetView->GetValue(i, j));
        return out;
    }
    // A second worksheet "Second.qws" of two rows whose x is 100 and 200, and a manipulator
    // over both worksheets (the first one's rows first).
    struct TwoMembers {
        // Members are destroyed in the reverse of their declaration, so this window outlives the
        // manipulator that reads from it. The two plain pointers below are for looking only and
        // free nothing.
        std::unique_ptr<BXTableWindow> second;
        BXVirtualDataBase* secondView = nullptr;
        BXVirtualDataBase* data = nullptr;
        std::unique_ptr<DataManipulatorDialog> both;   // made last, so it goes first
    };
    // `dates`: the second worksheet also holds a date column "when" of those two values.
    void OpenOverTwoMembers(TwoMembers* m, const double* dates = nullptr)
    {
        // A failed ASSERT here leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        char secondName[] = "Second";
        m->secondView = new BXVirtualDataBase();
        ASSERT_TRUE(m->secondView->InsertNewDataSheet(secondName));
        char object[] = "Z";
        m->secondView->AppendNewRows(object, 2);
        char x[] = "x";
        m->secondView->InsertNewColumns(-1, x, 1, 1);
        m->secondView->SetValue(0, 0, 100.0);
        m->secondView->SetValue(1, 0, 200.0);
        int mode = 0;
        char title[] = "Second.qws";
        m->second = std::make_unique<BXTableWindow>(title, m->secondView, &mode);
        ASSERT_NE(mode, 0);
        if (dates) {
            char when[] = "when";
            // The date column is added through the window and is column 1, after x. Its type is
            // changed before the values are written.
            ASSERT_EQ(m->second->ExecuteAppendColumns(1, when), 1);
            ASSERT_EQ(m->second->ChangeTheMainVariableType(1, GetVariableMainTypeFromPositionInMenuList(kMenuDate)), 1);
            m->secondView->SetValue(0, 1, dates[0]);
            m->secondView->SetValue(1, 1, dates[1]);
        }
        // The order of this array is the order of the rows: the first worksheet has rows 0 to 5 of
        // the common view and the second has rows 6 and 7.
        BaseWindow* members[] = {sheet, m->second.get()};
        char base[ApplicationCommands::kNewUserNameSize] = "Manipulator";
        m->data = app->GetAppropriateVirtualDataBaseForUser(members, 2, base);
        ASSERT_NE(m->data, nullptr);
        int ok = 0;
        m->both = std::make_unique<DataManipulatorDialog>(base, m->data, &ok);
        ASSERT_EQ(ok, 1);
    }
    BXTableWindow* sheet = nullptr;
    BXVirtualDataBase* sheetView = nullptr;
    DataManipulatorDialog* manipulator = nullptr;
};

TEST_F(ManipulatorTest, ConstructionNamesTheFirstVariableAndHoldsTheMenu)
{
    const std::string title = manipulator->GetPointerToWindowTitle();
    EXPECT_EQ(title.rfind("Manipulator", 0), 0u);
    EXPECT_EQ(title.find("Worksheets("), std::string::npos);   // one member: no counts
    // A new manipulator offers the first variable's name as its formula.
    EXPECT_EQ(manipulator->GetFormulaText(), "x");
    EXPECT_NE(GetMenuHandle(kDataManipulatorMenuID), nullptr);
    EXPECT_EQ(manipulator->OKToCloseTheWindow(), 1);   // nothing to reset yet
}

TEST_F(ManipulatorTest, RunsUndoAndResetPutValuesBack)
{
    // The values before any run; both the first Undo and the Reset at the end have to give exactly
    // these.
    const std::vector<double> before = Column(1);
    Target(1);
    manipulator->SetFormulaText("x * 2 + 1");
    // The mark left by the set-up is cleared, so the check further down proves that the run itself
    // marked the worksheet as changed.
    sheet->SetWindowHasUnsavedChanges(0);
    manipulator->RunItem();
    EXPECT_STREQ(manipulator->GetMessageText(), "OK");
    const std::vector<double> run = Column(1);
    // Row 0 has x = -2 and gives -2 * 2 + 1 = -3; row 5 has x = 3 and gives 7. In row 1 x is
    // undefined, and so is the result.
    EXPECT_EQ(run[0], -3.0);
    EXPECT_EQ(run[1], UNDEFINED_VALUE);
    EXPECT_EQ(run[5], 7.0);
    EXPECT_EQ(sheet->AreThereAnyUnsavedChanges(), 1);
    manipulator->DoUndoCommand();
    EXPECT_EQ(Column(1), before);
    // Undo exchanges the copy with the present values, so a second one acts as a redo.
    manipulator->DoUndoCommand();
    EXPECT_EQ(Column(1), run);
    // A second run into the same target, then Reset: the values before the first run.
    manipulator->SetFormulaText("y+1");
    // y is still the selected target, because RunItem selects it again by name.
    manipulator->RunItem();
    // A run into another variable adds a second entry to the reset store, so one Reset has two
    // columns to put back.
    Target(2);
    manipulator->SetFormulaText("x");
    manipulator->RunItem();
    // Supplies the answer to the alert that the Reset button raises, since nobody is there to
    // press it.
    ScriptStandardAlert(1);
    manipulator->HandleItemHit(4);
    EXPECT_EQ(Column(1), before);
    // t had no values before its run, so putting it back means undefined in all six rows.
    EXPECT_EQ(Column(2), std::vector<double>(6, UNDEFINED_VALUE));
    EXPECT_EQ(manipulator->IsUndoAvailable(), 0);
}

TEST_F(ManipulatorTest, FailuresAndConditionalsLeaveWellDefinedValues)
{
    const std::vector<double> before = Column(1);
    Target(1);
    // No row can give a valid quotient. The run has to fail, and the target has to keep the values
    // it had.
    manipulator->SetFormulaText("x/0");
    manipulator->RunItem();
    EXPECT_EQ(Column(1), before);
    EXPECT_STRNE(manipulator->GetMessageText(), "OK");
    // Undefined everywhere: the message without a row and no change.
    manipulator->SetFormulaText("t");
    manipulator->RunItem();
    EXPECT_STREQ(manipulator->GetMessageText(), "Error: No results stored, since all results where undefined");
    EXPECT_EQ(Column(1), before);
    // if(x)>(0):(x):(0): an undefined x gives the undefined value, not x.
    manipulator->SetFormulaText("IF (x) > (0) : (x) : (0)");
    manipulator->RunItem();
    EXPECT_STREQ(manipulator->GetMessageText(), "OK");
    const std::vector<double> v = Column(1);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], UNDEFINED_VALUE);
    EXPECT_EQ(v[4], 2.0);
}

// A run's message is drawn between updates: it must be shown then (the area stayed blank
// until the window was covered and uncovered).
TEST_F(ManipulatorTest, ARunsMessageIsShownAtOnce)
{
    Rect area = {0, 0, 0, 0};
    DialogItemType type = 0;
    Handle handle = nullptr;
    // Item 7 is the message area. Its middle is the point that must be among the parts sent to the
    // screen.
    GetDialogItem(manipulator->GetfDialogPtr(), 7, &type, &handle, &area);
    ASSERT_FALSE(EmptyRect(&area));
    const Point middle = {static_cast<short>((area.top + area.bottom) / 2),
                          static_cast<short>((area.left + area.right) / 2)};
    ShownPortParts::Port() = manipulator->GetBaseWindowPort();
    // The recording handler notes what is flushed from the manipulator's port. The handler found
    // here is put back at the end, so later tests do not go through the recorder.
    const PortFlushHandler previous = SetPortFlushHandler(ShownPortParts::Record);
    const struct {
        const char* formula;
        long target;
    } cases[] = {{"x + 1", 1}, {"sqrt(", 1}, {"x", 2}};   // OK, a compiler error, a text target
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        // Emptied for each case; otherwise the area shown for an earlier message would count for
        // this one.
        ShownPortParts::Parts().clear();
        Target(c.target);
        manipulator->SetFormulaText(c.formula);
        manipulator->RunItem();
        EXPECT_TRUE(ShownPortParts::Shown(middle)) << manipulator->GetMessageText();
    }
    SetPortFlushHandler(previous);
}

// The manipulator is a main window built from a dialog: it carries the menu bar, so that its
// own menu (the filter, the pipelines) can be chosen while it is in front. Without a bar of
// its own, a press in the worksheet's bar brought the worksheet to the front and the
// manipulator's items did nothing.
TEST_F(ManipulatorTest, TheManipulatorCarriesTheMenuBarWithItsOwnMenu)
{
    SelectWindow(manipulator->GetWindowPtr());
    DrawMenuBar();
    // The bar is brought up to date before its widgets are read, so that the labels belong to the
    // window just brought to the front.
    MenuRendererSync();
    GtkWidget* bar = GetWindowMenuBarWidget(manipulator->GetWindowPtr());
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> titles;
    // GTK hands out a new list of the bar's children. The list is freed after use, while the
    // widgets in it still belong to the bar.
    GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
    for (GList* c = children; c; c = c->next)
        if (GTK_IS_MENU_ITEM(c->data))
            if (const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(c->data))) titles.push_back(label);
    g_list_free(children);
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Manipulator"), titles.end());
}

} // namespace

#include "foundation/collections/PointerList.h"
#include "platform/testing/ScriptedAnswers.h"
#include "worksheet/manipulator/SelectPipelineFileMembersForDataManipulator.h"

namespace {

// Item 1 of the manipulator asks for a new variable through a modal dialog, which is answered by
// script: a name in its item 4, then a click on its item 1.
TEST_F(ManipulatorTest, NewVariablesAreCheckedAndReachEveryMember)
{
    // "X" is refused because x exists, so names are compared without regard to capitals. The
    // worksheet must keep its three variables.
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "X"}, {ModalDialogStep::kClick, 1, ""}});
    manipulator->HandleItemHit(1);
    EXPECT_STREQ(manipulator->GetMessageText(), "Error: New Variable Name Already in Use in Pipeline");
    EXPECT_EQ(sheetView->GetTheNumberOfVariables(), 3);
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "fresh"}, {ModalDialogStep::kClick, 1, ""}});
    manipulator->HandleItemHit(1);
    // Checks that the dialogs used up both scripts, so that no answer is left over to reach a
    // later dialog.
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    EXPECT_EQ(sheetView->GetTheNumberOfVariables(), 4);
    ItemCount rows = 0;
    GetDataBrowserItemCount(manipulator->GetTargetList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
    EXPECT_EQ(rows, 4u);   // message 10 refilled the lists
}

TEST_F(ManipulatorTest, ThePipelineMemberPickerListsWindowsByTitle)
{
    // Allocated and not deleted in the test, because the picker frees the list it is given. The
    // windows in it still belong to the fixture.
    auto* windows = new VoidPointerStack();
    windows->Push(sheet);
    windows->Push(manipulator);
    char title[] = "Select Training File";
    SelectPipelineFileMembersForDataManipulator picker(title, manipulator, windows);
    ASSERT_TRUE(picker.WasWindowCreationSuccessful());
    EXPECT_EQ(picker.TitleOfRow(1), "Sheet.qws");
    // A worksheet window is not a database window, so it shows the other icon.
    EXPECT_EQ(picker.IconOfRow(1), 71);
    long count = 0;
    // The array comes from new[] and is the caller's to free, which the array form of unique_ptr
    // does.
    std::unique_ptr<BaseWindow*[]> chosen(picker.CreateAndGiveMeAListOfAllTheSelectedWindows(&count));
    ASSERT_EQ(count, 1);   // the first row starts selected
    EXPECT_EQ(chosen[0], sheet);
    // Cancel leaves the answer at 0. The 1 after the double-click below can therefore only come
    // from the list's notification.
    picker.HandleItemHit(2);
    EXPECT_EQ(picker.DidTheUserClickOK(), 0);
    EXPECT_EQ(PlatformActivateDataBrowserItem(picker.GetList(), 2), 1);   // a double-click is OK
    EXPECT_EQ(picker.DidTheUserClickOK(), 1);
}

TEST_F(ManipulatorTest, TheFileSelecterNamesTheTrainingOrPredictionFileFromTheFirstChosenMember)
{
    // This flag makes the next pick stand for the training file. Without it the pick names the
    // prediction file, as the second half of the test shows.
    manipulator->SetTrainingPick(1);
    manipulator->DoOpenFileSelecter();
    auto* picker = dynamic_cast<SelectPipelineFileMembersForDataManipulator*>(manipulator->GetMemberPicker());
    ASSERT_NE(picker, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(picker->GetWindowPtr()), "Select Training File");
    EXPECT_EQ(picker->TitleOfRow(1), "Sheet.qws") << "the manipulator's member window";
    manipulator->DoOpenFileSelecter();
    EXPECT_EQ(manipulator->GetMemberPicker(), picker) << "one picker at a time";
    // The press only records the answer. The picker is closed and its choice read when the
    // application responds on the next line.
    picker->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(manipulator->GetMemberPicker(), nullptr);
    EXPECT_STREQ(manipulator->GetTrainingFileName(), "Sheet.qws");
    // Only the training name has changed; the prediction name still has its starting text.
    EXPECT_STREQ(manipulator->GetPredictionFileName(), "None defined");

    // The flag was cleared: the next pick names the prediction file.
    manipulator->DoOpenFileSelecter();
    ASSERT_NE(manipulator->GetMemberPicker(), nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(manipulator->GetMemberPicker()->GetWindowPtr()), "Select Prediction File");
    static_cast<SelectPipelineFileMembersForDataManipulator*>(manipulator->GetMemberPicker())->HandleItemHit(2);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(manipulator->GetMemberPicker(), nullptr);
    EXPECT_STREQ(manipulator->GetPredictionFileName(), "None defined") << "Cancel names nothing";
}

TEST_F(ManipulatorTest, ThePreferencesCommandOpensItsDialogOverTheManipulatorAndClosesItUnread)
{
    manipulator->DoDataManipulatorPreferences();
    BaseWindow* dialog = manipulator->GetPreferencesDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(dialog->GetWindowPtr()), "DataManipulator Preferences");
    Rect mine, theirs;
    // The manipulator is measured with its frame and the dialog by its content, so the 2 pixels
    // run from the outer top edge of the one to the content of the other.
    GetWindowBounds(manipulator->GetWindowPtr(), kWindowStructureRgn, &mine);
    GetWindowBounds(dialog->GetWindowPtr(), kWindowContentRgn, &theirs);
    EXPECT_EQ(theirs.top, mine.top + 2) << "2 pixels below the manipulator's top";
    EXPECT_NEAR((theirs.left + theirs.right) / 2.0, (mine.left + mine.right) / 2.0, 2) << "centred over it";
    // Asking for the preferences again while the dialog is open must keep the same dialog and not
    // make a second.
    manipulator->DoDataManipulatorPreferences();
    EXPECT_EQ(manipulator->GetPreferencesDialog(), dialog);
    // Item 2 is passed straight to the manipulator, as the dialog would do on Cancel. The dialog
    // exists until the application responds.
    manipulator->MovableModalDialogWasHit(2);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(manipulator->GetPreferencesDialog(), nullptr);
}

// The members' order: a view over two worksheets, the dialog from the manipulator's menu, the
// rows dragged and OK pressed reorder the view's rows; Cancel keeps them.
TEST_F(ManipulatorTest, TheMemberReorderDialogReordersTheViewsWorksheetsOnOK)
{
    TwoMembers m;
    ASSERT_NO_FATAL_FAILURE(OpenOverTwoMembers(&m));
    BXVirtualDataBase* data = m.data;
    DataManipulatorDialog* both = m.both.get();
    ASSERT_EQ(data->GetTheNumberOfObjects(), 8);
    EXPECT_EQ(data->GetValue(6L, 0L), 100.0) << "the first worksheet's six rows come first";

    // Goes through the menu command, so the link from the command to the dialog is tested as well
    // as the dialog.
    EXPECT_EQ(both->HandleMenuSelection(kDataManipulatorMenuID, 4, 'DoRM'), 1);
    ReorderPipelineMembersDialog* dialog = both->GetMemberReorderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(dialog->GetWindowPtr()), "Reorder Pipeline Members");
    EXPECT_TRUE(IsWindowVisible(dialog->GetWindowPtr()));
    both->DoReorderPipelineMembers();
    EXPECT_EQ(both->GetMemberReorderDialog(), dialog) << "one at a time";
    EXPECT_EQ(dialog->GetLengthOfPointerArray(), 2);
    EXPECT_EQ(dialog->GetLengthOfPointerArray2(), 0);
    EXPECT_EQ(dialog->GetPointerToTheLongListWithTheNewOrder(), nullptr) << "unchanged yet";

    // Row 1 is the second worksheet, and dropping it at position 0 puts it above the first.
    const int32_t dragged[] = {1};
    ASSERT_EQ(dialog->ReceiveDroppedRows(dragged, 1, 0), 1);
    dialog->RefreshTheRows();
    // Also saves a picture of both windows as they appear with the new order, and fails if it
    // cannot be written.
    EXPECT_EQ(SaveWindowsAsSeenToPNG({both->GetWindowPtr(), dialog->GetWindowPtr()},
                                     (std::string(QuorelSourceFolder()) + "/build/reorder-pipeline-members.png").c_str()),
              1);
    dialog->HandleItemHit(1);
    // The view's rows take the new order when the dialog is closed, so its values are read only
    // after this.
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(both->GetMemberReorderDialog(), nullptr);
    EXPECT_EQ(data->GetValue(0L, 0L), 100.0) << "the second worksheet now comes first";
    SearchableBxNamedObjectList *sheetNames = nullptr, *databaseNames = nullptr;
    ASSERT_EQ(data->GetPointersToSheetnamesAndDataBaseNames(&sheetNames, &databaseNames), 1);
    ASSERT_NE(sheetNames, nullptr);
    EXPECT_STREQ(sheetNames->GetPointerToTextAbsolutePos(0), "Second.qws") << "the names are made anew";

    both->DoReorderPipelineMembers();
    dialog = both->GetMemberReorderDialog();
    ASSERT_NE(dialog, nullptr);
    // The same drag would now bring the first worksheet back to the top. Row 0 still reading 100
    // after Cancel proves that it was not applied.
    ASSERT_EQ(dialog->ReceiveDroppedRows(dragged, 1, 0), 1);
    dialog->HandleItemHit(2);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(both->GetMemberReorderDialog(), nullptr);
    EXPECT_EQ(data->GetValue(0L, 0L), 100.0) << "Cancel keeps the order";
}

// The undo copy and the reset store are kept row by row in the view's order: after the members
// are reordered, Undo and Reset must not write them into the rows now in those places (the
// first worksheet's x took the second's values and the second's took the first's).
TEST_F(ManipulatorTest, AMemberReorderDropsTheUndoAndResetValues)
{
    TwoMembers m;
    ASSERT_NO_FATAL_FAILURE(OpenOverTwoMembers(&m));
    BXVirtualDataBase *data = m.data, *secondView = m.secondView;
    DataManipulatorDialog* both = m.both.get();
    const DataBrowserItemID row = 1;   // x
    SetDataBrowserSelectedItems(both->GetTargetList(), 1, &row, kDataBrowserItemsAssign);
    // The constant writes 7 into x in all eight rows, so a single old value written back later
    // would stand out.
    both->SetFormulaText("7");
    both->RunItem();
    ASSERT_STREQ(both->GetMessageText(), "OK");
    ASSERT_EQ(both->IsUndoAvailable(), 1);

    // An OK that changes no order keeps them.
    EXPECT_EQ(both->HandleMenuSelection(kDataManipulatorMenuID, 4, 'DoRM'), 1);
    // The dialog is opened and confirmed without a drag. The rows keep their places, so the saved
    // values still fit them.
    ASSERT_NE(both->GetMemberReorderDialog(), nullptr);
    both->GetMemberReorderDialog()->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(both->IsUndoAvailable(), 1);

    EXPECT_EQ(both->HandleMenuSelection(kDataManipulatorMenuID, 4, 'DoRM'), 1);
    ReorderPipelineMembersDialog* dialog = both->GetMemberReorderDialog();
    ASSERT_NE(dialog, nullptr);
    const int32_t dragged[] = {1};
    ASSERT_EQ(dialog->ReceiveDroppedRows(dragged, 1, 0), 1);
    dialog->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    ASSERT_EQ(data->GetValue(0L, 0L), 7.0);

    EXPECT_EQ(both->IsUndoAvailable(), 0);
    // Both commands must now do nothing. The store is separate from the undo copy, so each is
    // tried on its own and all eight rows are read again.
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "Undo" : "Reset");
        if (undo) both->DoUndoCommand();
        else both->DoResetCommand();
        EXPECT_EQ(secondView->GetValue(0L, 0L), 7.0);
        EXPECT_EQ(secondView->GetValue(1L, 0L), 7.0);
        EXPECT_EQ(Column(0), std::vector<double>(6, 7.0));
    }
}

// A run into a date variable that the first worksheet lacks gives that worksheet a date
// column: the pipeline merges it with the second's without a type mismatch, and the
// second's values come out of the run as the formula made them.
TEST_F(ManipulatorTest, ARunIntoADateTheFirstWorksheetLacksAddsADateColumnThere)
{
    const double dates[] = {3786825600.0, 3789504000.0};
    TwoMembers m;
    ASSERT_NO_FATAL_FAILURE(OpenOverTwoMembers(&m, dates));
    ASSERT_EQ(sheetView->GetTheNumberOfVariables(), 3);
    long target = -1;
    // The position in the merged list is looked up by name, so the test does not depend on where
    // the pipeline places a variable that only one member has.
    for (long v = 0; v < m.data->GetTheNumberOfVariables(); ++v)
        if (std::string(m.data->GetPointerToVariableName(v)) == "when") target = v;
    ASSERT_GE(target, 0);
    const DataBrowserItemID row = static_cast<DataBrowserItemID>(target + 1);
    SetDataBrowserSelectedItems(m.both->GetTargetList(), 1, &row, kDataBrowserItemsAssign);
    m.both->SetFormulaText("when + 86400");
    // Before it calculates, RunItem gives the variable to the worksheets that lack it; this is
    // where the first worksheet gets its fourth column.
    m.both->RunItem();
    EXPECT_STREQ(m.both->GetMessageText(), "OK");

    ASSERT_EQ(sheetView->GetTheNumberOfVariables(), 4);
    EXPECT_STREQ(sheetView->GetPointerToVariableName(3), "when");
    // The type is checked in the data sheet and in the view's variable list, as both have to say
    // date for the pipeline to merge the columns.
    EXPECT_EQ(sheetView->GetDataSheet(0)->GetVariableMenuIntegerTypeNum(3), kMenuDate);
    EXPECT_EQ(sheetView->GetVariableMenuIntegerTypeNumFromVariableList(3), kMenuDate);
    // The new column starts without values, and an undefined value plus 86400 stays undefined, so
    // the run leaves all six rows as they were.
    EXPECT_EQ(Column(3), std::vector<double>(6, UNDEFINED_VALUE));
    EXPECT_EQ(m.secondView->GetValue(0L, 1L), dates[0] + 86400);
    EXPECT_EQ(m.secondView->GetValue(1L, 1L), dates[1] + 86400);
    EXPECT_EQ(TheApplicationDataViews()->GetVariableTypeMismatchCount(), 0);
    // The list is built once more because the types of the members are compared in the merge. The
    // count must still be 0 afterwards.
    m.data->BuildTheVariableList();
    EXPECT_EQ(TheApplicationDataViews()->GetVariableTypeMismatchCount(), 0);
    EXPECT_EQ(m.data->GetVariableMenuIntegerTypeNumFromVariableList(target), kMenuDate);
}

// Worksheets always stay before databases in the members' list, whatever is dropped where.
TEST_F(ManipulatorTest, TheMemberReorderDialogKeepsWorksheetsBeforeDatabases)
{
    SearchableBxNamedObjectList sheets, databases;
    int ok = 1;
    // The dialog shows the kinds as one list: A and B are rows 0 and 1, C and D rows 2 and 3.
    for (const char* n : {"A.qws", "B.qws"}) sheets.Insert(n, &ok);
    for (const char* n : {"C.db", "D.db"}) databases.Insert(n, &ok);
    char title[] = "Reorder Pipeline Members";
    struct Case {
        std::vector<int32_t> dragged;
        // The dragged rows and the drop position count through the whole list, but the expected
        // orders count within each kind. D is row 3 of the list and number 1 of the databases,
        // hence {1, 0} when it comes before C.
        int32_t drop;
        std::vector<int32_t> sheetOrder, databaseOrder;   // empty: unchanged
    } cases[] = {
        {{1}, 0, {1, 0}, {}},         // B above A
        {{0}, 3, {1, 0}, {}},         // A dropped among the databases: the last worksheet
        {{3}, 0, {}, {1, 0}},         // D dropped on the worksheets: the first database
        {{2, 3}, 0, {}, {}},          // both databases on the worksheets: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        // A new dialog for each case, since a dialog takes its lists only once and keeps the order
        // of earlier drops.
        ReorderPipelineMembersDialog dialog(manipulator, title);
        ASSERT_EQ(dialog.ProvidePointerToTheSearchListToReorderOnlyAPointerList(&sheets, &databases), 1);
        EXPECT_EQ(dialog.ProvidePointerToTheSearchListToReorderOnlyAPointerList(&sheets, &databases), 0);
        dialog.ReceiveDroppedRows(c.dragged.data(), static_cast<int32_t>(c.dragged.size()), c.drop);
        const int32_t* s = dialog.GetPointerToTheLongListWithTheNewOrder();
        const int32_t* d = dialog.GetPointerToTheLongListWithTheNewOrder2();
        // A null order means that this kind was not changed, and it is turned into the empty list
        // of the table.
        EXPECT_EQ(s ? std::vector<int32_t>(s, s + 2) : std::vector<int32_t>{}, c.sheetOrder);
        EXPECT_EQ(d ? std::vector<int32_t>(d, d + 2) : std::vector<int32_t>{}, c.databaseOrder);
    }
    ReorderPipelineMembersDialog reversed(manipulator, title);
    ASSERT_EQ(reversed.ProvidePointerToTheSearchListToReorderOnlyAPointerList(&sheets, &databases), 1);
    // Item 3 is the Reverse button. It turns each kind round by itself, so the worksheets still
    // come first.
    reversed.HandleItemHit(3);
    const int32_t* s = reversed.GetPointerToTheLongListWithTheNewOrder();
    const int32_t* d = reversed.GetPointerToTheLongListWithTheNewOrder2();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(std::vector<int32_t>(s, s + 2), (std::vector<int32_t>{1, 0})) << "Reverse reverses each kind";
    EXPECT_EQ(std::vector<int32_t>(d, d + 2), (std::vector<int32_t>{1, 0}));
    // Without any list there is nothing to reorder, and the dialog says so with 0.
    ReorderPipelineMembersDialog empty(manipulator, title);
    EXPECT_EQ(empty.ProvidePointerToTheSearchListToReorderOnlyAPointerList(nullptr, nullptr), 0);
}

TEST_F(ManipulatorTest, TheVariableReorderSheetReordersTheViewsVariablesOnOK)
{
    EXPECT_EQ(manipulator->HandleMenuSelection(kDataManipulatorMenuID, 5, 'DoRV'), 1);
    ReorderColumnsOrRowsDialog* reorder = manipulator->GetVariableReorderSheet();
    ASSERT_NE(reorder, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(reorder->GetWindowPtr()), "Reorder Pipeline Variables");
    // t is at position 2 and goes to 0, so the new order is t, x, y.
    const int32_t dragged[] = {2};
    ASSERT_EQ(reorder->ReceiveDroppedRows(dragged, 1, 0), 1);   // t above x
    reorder->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(manipulator->GetVariableReorderSheet(), nullptr);
    // The order is read from the manipulator's view, since it is the pipeline's variables that
    // were reordered.
    BXVirtualDataBase* data = manipulator->GetVirtualDataBase();
    EXPECT_STREQ(data->GetPointerToVariableName(0), "t");
    EXPECT_STREQ(data->GetPointerToVariableName(1), "x");
}

// After the reorder the lists' rows stand for new positions: a target chosen before must not
// carry over to whatever variable now holds its place (a run meant for x went into y).
TEST_F(ManipulatorTest, AReorderOfThePipelineVariablesLeavesNoStaleTarget)
{
    const std::vector<double> x = Column(0), y = Column(1);
    Target(0);   // x
    EXPECT_EQ(manipulator->HandleMenuSelection(kDataManipulatorMenuID, 5, 'DoRV'), 1);
    ReorderColumnsOrRowsDialog* reorder = manipulator->GetVariableReorderSheet();
    ASSERT_NE(reorder, nullptr);
    // Moving y above x makes position 0 stand for y, the very row that was selected as the target
    // for x.
    const int32_t dragged[] = {1};
    ASSERT_EQ(reorder->ReceiveDroppedRows(dragged, 1, 0), 1);   // y above x
    reorder->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    ASSERT_STREQ(manipulator->GetVirtualDataBase()->GetPointerToVariableName(0), "y");
    manipulator->SetFormulaText("x + 100");
    manipulator->RunItem();
    // The run stops before it writes, because the reorder cleared the selection. Both columns have
    // to be unchanged.
    EXPECT_STREQ(manipulator->GetMessageText(), "No Target Variable Selected !");
    EXPECT_EQ(Column(0), x);
    EXPECT_EQ(Column(1), y);
    // Chosen again, the row runs into the variable it shows.
    Target(1);
    manipulator->RunItem();
    EXPECT_STREQ(manipulator->GetMessageText(), "OK");
    EXPECT_EQ(Column(0)[0], x[0] + 100);
    EXPECT_EQ(Column(1), y);
}

// An Option-press in the title bar shows the manipulator's pipeline over it, once; OK closes it.
TEST_F(ManipulatorTest, TheOptionPressInTheTitleBarShowsItsPipelineOnce)
{
    EXPECT_EQ(manipulator->AnyActionOnOptionDragClick(), 1);
    BaseWindow* display = manipulator->GetPipelineDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(std::string(GetWindowTitleUTF8(display->GetWindowPtr())),
              std::string("Pipeline For: ") + manipulator->GetPointerToWindowTitle());
    EXPECT_TRUE(IsWindowVisible(display->GetWindowPtr()));
    // The answer 0 says that the press was not used, because the display is already open.
    EXPECT_EQ(manipulator->AnyActionOnOptionDragClick(), 0) << "a second press drags the window";
    EXPECT_EQ(manipulator->GetPipelineDisplay(), display);
    // OK in the display goes through the same delayed closing as the other dialogs, so the pointer
    // is null only after the application has responded.
    static_cast<BaseDialog*>(display)->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(manipulator->GetPipelineDisplay(), nullptr);
}

TEST_F(ManipulatorTest, PrincipalComponentsNeedTwoVariables)
{
    // Counts the open windows before the analysis, so that a worksheet made by mistake shows up as
    // a difference.
    const size_t windows = [] {
        size_t n = 0;
        for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) ++n;
        return n;
    }();
    // Only y is selected. The analysis has to stop before it makes the first of its worksheets.
    const DataBrowserItemID one = 2;
    SetDataBrowserSelectedItems(manipulator->GetVariableList(), 1, &one, kDataBrowserItemsAssign);
    manipulator->ExecutePCAAnalysis();
    size_t after = 0;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) ++after;
    EXPECT_EQ(after, windows);
    // x and y: three new worksheets, each marked as changed.
    const DataBrowserItemID two[] = {1, 2};
    SetDataBrowserSelectedItems(manipulator->GetVariableList(), 2, two, kDataBrowserItemsAssign);
    manipulator->ExecutePCAAnalysis();
    // The new windows are gathered first and deleted afterwards, so the list of worksheets is not
    // changed while it is walked. The fixture's own sheet is left out, as TearDown deletes it.
    std::vector<BXTableWindow*> made;
    for (BXTableWindow* t : WorksheetWindows())
        if (t != sheet) made.push_back(t);
    EXPECT_EQ(made.size(), 3u);
    for (BXTableWindow* t : made) {
        EXPECT_EQ(t->AreThereAnyUnsavedChanges(), 1);
        t->SetWindowHasUnsavedChanges(0);
        delete t;
    }
}

} // namespace
