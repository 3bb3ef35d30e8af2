// The user's path under the virtual X server with scripted answers: a new database, two
// worksheet files imported, a folder, a link and a colour changed, Save As, the window and
// its information sheet drawn; then a data manipulator over one worksheet, a formula built
// with keypad keys and typing, a run into a chosen target. The pictures go to build/.
#include "app/commands/Commands.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/database/DataBaseDialogs.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "worksheet/testing/WorksheetWindowTest.h"
#include "worksheet/testing/WorksheetWindows.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a path in the source tree's build folder: PngPath("a.png") gives QUOREL_SOURCE_DIR +
// "/build/a.png", whatever folder the test is started from.
std::string PngPath(const char* name) { return std::string(QUOREL_SOURCE_DIR) + "/build/" + name; }

// The picture call is expected to answer 1; the file name is added to a failure so that it tells
// which of the pictures was not written.
void GrabWindow(WindowRef window, const char* name)
{
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, PngPath(name).c_str()), 1) << name;
}

class DataBaseUserPath : public WorksheetWindowTest {
protected:
    // A test leaves its windows open, and a failed ASSERT returns early, so they are deleted here,
    // while the base fixture still stands; its own TearDown comes last.
    void TearDown() override
    {
        DeleteDataBaseWindows();
        DeleteWorksheetWindows();
        WorksheetWindowTest::TearDown();
    }
    // Writes a worksheet file and returns its path. Row i is named "s" + i and holds depth 2.5 * i
    // and grade 0.1 * i, so 4 rows give the depths 0, 2.5, 5 and 7.5. The sheet is a local, gone
    // on return: what the database imports is the file.
    std::string WriteMember(const std::string& name, int rows)
    {
        std::string path = PathOf(name);
        int ok = 0;
        BXDataSheet sheet("member", &ok);
        EXPECT_EQ(GiveTheSheetItsFile(&sheet, path), 1);
        EXPECT_EQ(sheet.AppendNewVariableColumnSafeName("depth"), 1);
        EXPECT_EQ(sheet.AppendNewVariableColumnSafeName("grade"), 1);
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(sheet.AppendNewObjectRow(("s" + std::to_string(i)).c_str()), 1);
            EXPECT_EQ(sheet.SetValue(static_cast<long>(i), "depth", 2.5 * i), 1);
            EXPECT_EQ(sheet.SetValue(static_cast<long>(i), "grade", 0.1 * i), 1);
        }
        ComRecordBetweenWindowAndData state;
        InitComRecord(&state);
        EXPECT_EQ(sheet.SaveVersion2_0(&state), 1);
        return path;
    }
};

TEST_F(DataBaseUserPath, ADatabaseIsBuiltSavedAndDrawn)
{
    const std::string first = WriteMember("North.qws", 4), second = WriteMember("South.qws", 3);
    EXPECT_TRUE(DoHandleKBCommandNew('NdBw'));
    // The command answers with a success value alone, so the window it made is looked up in the
    // list of database windows; exactly one must be there.
    std::vector<BXDataBaseWindow*> made = DataBaseWindows();
    ASSERT_EQ(made.size(), 1u);
    BXDataBaseWindow* window = made[0];
    // Answers are queued before the command that asks for them. One answer carries both files, as
    // a multiple selection in the file dialog would.
    ScriptGetFile({first, second});
    EXPECT_EQ(window->HandleMenuSelection(0, 0, 'dbif'), 1);
    // An empty queue proves that the command really asked for files and took the answer.
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    BXDataBaseMainContainer* root = window->GetBXDataBaseMainContainer();
    ASSERT_EQ(root->GetTotalNumberOfFilesFromNode(), 2);
    EXPECT_EQ(window->HandleMenuSelection(0, 0, 'dbnc'), 1);
    // The new folder is expected as the root's last child; the type check below stops the test if
    // another node is there.
    BXDataBaseNode* folder = root->GetChildNodeNumber(root->GetNumberOfChildNodes() - 1);
    ASSERT_EQ(folder->TypeOfNode(), kNodeFolder);
    // South moves into the new folder; North is unlinked; the folder takes colour 5.
    BXDataBaseNode* south = nullptr;
    BXDataBaseNode* north = nullptr;
    // The two files are found by name, so the test does not depend on the order in which the
    // import placed them.
    for (long i = 0; i < root->GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = root->GetChildNodeNumber(i);
        if (std::string(c->GetPointerToName()) == "South.qws") south = c;
        if (std::string(c->GetPointerToName()) == "North.qws") north = c;
    }
    ASSERT_NE(south, nullptr);
    ASSERT_NE(north, nullptr);
    // A drop names its rows by unique ID, the same number the list uses as item ID.
    const long ids[] = {south->GetUniqueID()};
    EXPECT_EQ(window->ReceiveInternalDrop(ids, 1, folder), 1);
    ThemeButtonValue shown = kThemeButtonOff;
    // The link is changed through the list's button cell, not on the node, so the window's own
    // handling of the click is tested too. It takes North from linked to state 0.
    PlatformDataBrowserSetButtonCell(window->GetDataBrowser(), static_cast<DataBrowserItemID>(north->GetUniqueID()),
                                     kDataBaseLinkColumn, kThemeButtonOff, &shown);
    EXPECT_EQ(north->GetNodeLinkState(), 0);
    folder->SetNodesColorNum(5);
    window->ActOnTheTreeChangedFlag();
    const std::string saved = PathOf("Field Survey.db");
    // The database has no file yet; the path is queued here, and afterwards the title must be the
    // file's name and the unsaved mark gone.
    ScriptPutFile(saved);
    window->DoWindowSaveAs();
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 0);
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Field Survey.db");
    OpenDataBrowserContainer(window->GetDataBrowser(), static_cast<DataBrowserItemID>(folder->GetUniqueID()));
    // Two steps are needed: SizeWindow changes the platform window, and Resize tells the window
    // object the same new size so that it can lay out its contents.
    SizeWindow(window->GetWindowPtr(), 640, 320, true);
    window->Resize(640, 320);
    MoveWindow(window->GetWindowPtr(), 60, 60, true);
    SelectWindow(window->GetWindowPtr());
    window->InvalidateDrawingArea();
    window->Draw();
    GrabWindow(window->GetWindowPtr(), "database-window.png");

    window->ShowTheInformationDialog();
    InfoDialogForDataBase* info = window->GetInformationDialog();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->CountLine(2), "Number of worksheets: 2");
    // Both worksheets are counted, but North with its 4 rows is unlinked, so the 3 rows of South
    // are what pipelines see.
    EXPECT_EQ(info->CountLine(5), "Number of data objects visible to pipelines using the database: 3");
    EXPECT_EQ(info->PathText(), saved);
    EventRecord update = {};
    info->Update(update);
    GrabWindow(info->GetWindowPtr(), "database-info.png");
    // The window is left without unsaved changes for its deletion in TearDown.
    window->SetWindowHasUnsavedChanges(0);
}

TEST_F(DataBaseUserPath, AManipulatorRunsIntoTheChosenTarget)
{
    auto* view = new BXVirtualDataBase();
    char sheetName[] = "Sheet";
    ASSERT_TRUE(view->InsertNewDataSheet(sheetName));
    char object[] = "Ob";
    view->AppendNewRows(object, 5);
    char depth[] = "depth", result[] = "result";
    view->InsertNewColumns(-1, depth, 1, 1);
    view->InsertNewColumns(-1, result, 1, 1);
    // Column 0, "depth", gets 1 to 5; column 1, "result", is left for the run to fill.
    for (int i = 0; i < 5; ++i) view->SetValue(i, 0, i + 1.0);
    // Passed in as 0 and set by the constructor; a value other than 0 afterwards means that the
    // window was made.
    int mode = 0;
    char title[] = "Cores.qws";
    auto* sheet = new BXTableWindow(title, view, &mode);
    ASSERT_NE(mode, 0);
    sheet->ShowTheWindow();
    sheet->SetWindowHasUnsavedChanges(0);
    char chooser[] = "Select Data Processng Pipeline Members";
    EXPECT_EQ(app->CreateSourceListForNewUser(chooser, 2), 1);
    DataManipulatorDialog* m = nullptr;
    // The call above returns no pointer, so the windows are walked from front to back and the cast
    // picks out the dialog among them.
    for (WindowRef wr = FrontWindow(); wr; wr = GetNextWindow(wr)) {
        BaseWindow* o = nullptr;
        if (app->GetObjectFromWindow(wr, &o))
            if (auto* d = dynamic_cast<DataManipulatorDialog*>(o)) m = d;
    }
    ASSERT_NE(m, nullptr);
    EXPECT_NE(GetMenuHandle(kDataManipulatorMenuID), nullptr);
    // "depth" typed, then "*", "2", "+", "1" from the keypad after it.
    m->SetFormulaText("depth");
    SetKeyboardFocus(m->GetWindowPtr(), m->GetFormulaField(), kControlFocusNextPart);
    // The caret goes behind the 5 letters of "depth"; the keypad's text is inserted there.
    SetEditTextSelection(m->GetFormulaField(), 5, 5);
    // Items 21, 11, 19 and 10 are the keys "*", "2", "+" and "1", as the formula checked below
    // shows.
    for (short item : {21, 11, 19, 10}) m->HandleItemHit(item);
    EXPECT_EQ(m->GetFormulaText(), "depth*2+1");
    // Row 2 of the target list is the second variable, "result": rows count from 1, the view's
    // columns from 0.
    const DataBrowserItemID target = 2;
    SetDataBrowserSelectedItems(m->GetTargetList(), 1, &target, kDataBrowserItemsAssign);
    m->HandleItemHit(3);
    EXPECT_STREQ(m->GetMessageText(), "OK");
    // Row i holds i + 1, so the results are 3, 5, 7, 9 and 11. These are exact in a double and can
    // be compared for equality.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view->GetValue(i, 1), 2.0 * (i + 1) + 1) << i;
    EXPECT_EQ(sheet->AreThereAnyUnsavedChanges(), 1);
    MoveWindow(m->GetWindowPtr(), 40, 40, true);
    SelectWindow(m->GetWindowPtr());
    EventRecord update = {};
    m->Update(update);
    GrabWindow(m->GetWindowPtr(), "data-manipulator.png");
    ScriptStandardAlert(1);
    EXPECT_EQ(m->OKToCloseTheWindow(), 1);   // a run was made: the close is asked first
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    // The dialog goes before the worksheet it worked on, and its menu must go with it.
    delete m;
    EXPECT_EQ(GetMenuHandle(kDataManipulatorMenuID), nullptr);
    sheet->SetWindowHasUnsavedChanges(0);
}

} // namespace
