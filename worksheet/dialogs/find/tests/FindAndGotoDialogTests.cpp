// The find and go-to dialogs hand their settings to the worksheet: the search position
// restarts whenever a step finds nothing, an option changes or a key hits an item; Done
// closes; the go-to arrows move the worksheet at once and OK goes to the arrows' cell.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/XTestPointer.h"
#include "worksheet/dialogs/FindAndReplaceDialog.h"
#include "worksheet/dialogs/GotoCellDialog.h"
#include "worksheet/dialogs/frame/tests/ArrowPresses.h"

#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Records what the dialogs ask of the worksheet; a search answers from a script.
class SearchRecordingWindow : public CommandWindow {
public:
    using CommandWindow::CommandWindow;
    struct Search {
        std::string find, replace;
        longPoint from;
        int mode, whole, cased, byColumn;
    };
    std::vector<Search> searches;
    std::vector<int> answers;   // taken in order; 0 once they run out
    std::vector<std::pair<long, long>> cells;
    int ExecuteFindAndReplace(char* find, char* replace, longPoint* position, int mode, int whole, int cased,
                              int byColumn) override
    {
        searches.push_back({find, replace, *position, mode, whole, cased, byColumn});
        CommandWindow::ExecuteFindAndReplace(find, replace, position, -1, whole, cased, byColumn);   // keeps the settings
        const int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        if (answer) *position = {position->v + 1, 0};
        return answer;
    }
    void GotoCell(long row, long column, int select) override
    {
        cells.push_back({row, column});
        CommandWindow::GotoCell(row, column, select);
    }
};

class FindAndGotoDialogTest : public CommandTest {
protected:
    SearchRecordingWindow* OpenRecording()
    {
        auto* w = tablewindowtest::MakeWindowOverASheet<SearchRecordingWindow>(
            {{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}}, 20);
        window = command = w;
        return w;
    }
    // The go-to dialog over the window, shown as the command shows it.
    GotoCellDialog* OpenTheGoTo(SearchRecordingWindow* w)
    {
        char title[] = "Go to Cell";
        auto* dialog = new GotoCellDialog(w, title);
        EXPECT_TRUE(dialog->WasWindowCreationSuccessful());
        w->gotoCellDialog = dialog;
        dialog->ShowAsMovableModalOver(w);
        return dialog;
    }
};

// A worksheet closed while its Find dialog is open takes the dialog with it: no click can
// reach a dialog whose parent is gone.
TEST_F(FindAndGotoDialogTest, AClosedWorksheetTakesItsOpenDialogsWithIt)
{
    SearchRecordingWindow* w = OpenRecording();
    w->DoWorkSheetFindAndReplace();
    ASSERT_NE(w->findAndReplaceDialog, nullptr);
    WindowRef dialog = w->findAndReplaceDialog->GetWindowPtr();
    ASSERT_TRUE(IsValidWindowPtr(dialog));
    CloseCommandWindow();
    EXPECT_FALSE(IsValidWindowPtr(dialog));
}

TEST_F(FindAndGotoDialogTest, TheFindDialogShowsTheKeptSettingsAndRestartsWhenItShould)
{
    SearchRecordingWindow* w = OpenRecording();
    char find[] = "cat", replace[] = "dog";
    w->DoWorkSheetFindAndReplace();   // the window's own opener
    ASSERT_NE(w->findAndReplaceDialog, nullptr);
    delete w->findAndReplaceDialog;
    w->findAndReplaceDialog = nullptr;

    char title[] = "Find and Replace";
    auto* dialog = new FindAndReplaceDialog(w, title, find, replace, 1, 0, 0);
    ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
    w->findAndReplaceDialog = dialog;
    dialog->ShowAsMovableModalOver(w);
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "find_and_replace.png");
    DialogRef d = dialog->GetfDialogPtr();
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 9), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 10), 0);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 12), 2) << "row by row";

    w->answers = {1, 1, 1, 0};
    dialog->HandleItemHit(1);   // Find from the start
    dialog->HandleItemHit(1);   // Find the next one
    dialog->HandleItemHit(2);   // Replace after it
    ASSERT_EQ(w->searches.size(), 3u);
    EXPECT_EQ(w->searches[0].from.v, -1);
    EXPECT_EQ(w->searches[1].from.v, 0) << "the second search starts after the first match";
    EXPECT_EQ(w->searches[2].mode, 1);
    EXPECT_EQ(w->searches[2].find, "cat");
    EXPECT_EQ(w->searches[2].replace, "dog");
    EXPECT_EQ(w->searches[2].whole, 1);
    EXPECT_EQ(w->searches[2].byColumn, 0);

    dialog->HandleItemHit(10);   // the case option restarts the search
    EXPECT_EQ(dialog->GetSearchPosition().v, -1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 10), 1);
    w->answers = {1, 0};
    dialog->HandleItemHit(3);    // Replace All, then nothing more found
    dialog->HandleItemHit(1);
    EXPECT_EQ(w->searches.back().mode, 0);
    EXPECT_EQ(w->searches.back().cased, 1);
    EXPECT_EQ(dialog->GetSearchPosition().v, -1) << "nothing found: back to the start";

    // Return is Done: the settings are kept, the window marked changed and the dialog closed.
    w->ForgetChanges();
    EventRecord enter = Key(13);
    dialog->HandleKeyDown(enter);
    EXPECT_EQ(w->searches.back().mode, -1);
    RunTheCloseDown();
    EXPECT_EQ(w->findAndReplaceDialog, nullptr);
    EXPECT_TRUE(w->Changed());
    EXPECT_EQ(w->findCaseSensitive, 1);
}

TEST_F(FindAndGotoDialogTest, GoToCellUsesTheArrowsAndMovesAtOnce)
{
    SearchRecordingWindow* w = OpenRecording();
    GotoCellDialog* dialog = OpenTheGoTo(w);
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "go_to_cell.png");
    DialogRef d = dialog->GetfDialogPtr();
    // The row field takes the keys as the dialog opens.
    EXPECT_EQ(GetDialogKeyboardFocusItem(d), 3);
    EXPECT_EQ(GetControl32BitMaximum(UDialogUtils::GetItemControlHandle(d, 4)), 20);
    EXPECT_EQ(GetControl32BitMaximum(UDialogUtils::GetItemControlHandle(d, 6)), 3);

    // An arrow moves the worksheet at once, each way, within the worksheet's rows and
    // columns; a hit with no arrow pressed steps down (the value stays at its minimum).
    dialog->HandleItemHit(6);
    ASSERT_EQ(w->cells.size(), 1u);
    EXPECT_EQ(w->cells[0], (std::pair<long, long>{0, 0}));
    using namespace arrowtest;
    struct Press {
        short arrows;
        ControlPartCode part;
        std::pair<long, long> cell;
    };
    for (const Press& p : {Press{4, kUp, {1, 0}}, Press{6, kUp, {1, 1}}, Press{6, kUp, {1, 2}}, Press{6, kUp, {1, 2}},
                           Press{4, kDown, {0, 2}}, Press{6, kDown, {0, 1}}, Press{6, kDown, {0, 0}}}) {
        w->cells.clear();
        PressTheArrow(dialog, p.arrows, p.part);
        ASSERT_EQ(w->cells.size(), 1u) << p.arrows;
        EXPECT_EQ(w->cells[0], p.cell) << p.arrows;
    }
    w->cells.clear();

    // A row beyond the worksheet goes to the last row; a text that is no number keeps the
    // last valid value.
    UDialogUtils::SetItemTextWithCString(d, 3, "500");
    dialog->HandleItemHit(3);
    UDialogUtils::SetItemTextWithCString(d, 5, "two");
    dialog->HandleItemHit(5);
    EXPECT_NE(TakeLog().find("Upd comb failed 6"), std::string::npos);
    dialog->HandleItemHit(1);
    ASSERT_EQ(w->cells.size(), 1u);
    EXPECT_EQ(w->cells[0], (std::pair<long, long>{19, 0}));
    RunTheCloseDown();
    EXPECT_EQ(w->gotoCellDialog, nullptr);
}

// The dialog opens on the cell the user is looking at: the worksheet's top-left visible
// cell, so an arrow steps from there rather than from the first row.
TEST_F(FindAndGotoDialogTest, GoToCellStartsAtTheTopLeftVisibleCell)
{
    SearchRecordingWindow* w = OpenRecording();
    w->ScrollToNewAnchorVaAndOb(12, 1);
    long counts[4] = {0, 0, 0, 0};
    w->GetTheNumberOfVariablesAndObjects(&counts[0], &counts[1], &counts[2], &counts[3]);
    EXPECT_EQ(counts[0], 20);   // objects
    EXPECT_EQ(counts[1], 3);    // variables
    EXPECT_EQ(counts[2], 12);   // top visible row
    EXPECT_EQ(counts[3], 1);    // left visible column

    GotoCellDialog* dialog = OpenTheGoTo(w);
    DialogRef d = dialog->GetfDialogPtr();
    EXPECT_EQ(GetControl32BitValue(UDialogUtils::GetItemControlHandle(d, 4)), 13);
    EXPECT_EQ(GetControl32BitValue(UDialogUtils::GetItemControlHandle(d, 6)), 2);
    char text[16] = {};
    UDialogUtils::GetItemTextAsCString(d, 3, text, sizeof text);
    EXPECT_STREQ(text, "13");
    arrowtest::PressTheArrow(dialog, 4, arrowtest::kUp);
    ASSERT_EQ(w->cells.size(), 1u);
    EXPECT_EQ(w->cells[0], (std::pair<long, long>{13, 1}));
    dialog->HandleItemHit(2);
    RunTheCloseDown();
}

} // namespace

namespace {

// The pointer through the X server (the suite holds it, so it runs on its own).
class GotoCellRealInputTest : public FindAndGotoDialogTest {
protected:
    void SetUp() override
    {
        FindAndGotoDialogTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
    }
};

// A real press on the row's up arrow is taken by the arrows themselves, so the dialog sees
// no click: the arrow under the pointer decides, and the row goes up by one each time.
TEST_F(GotoCellRealInputTest, RealPressesOnTheUpArrowRaiseTheRow)
{
    SearchRecordingWindow* w = OpenRecording();
    GotoCellDialog* dialog = OpenTheGoTo(w);
    DialogRef d = dialog->GetfDialogPtr();
    WaitTillTheScreenShows({dialog->GetWindowPtr()});
    Rect arrows{};
    UDialogUtils::GetItemRect(d, 4, &arrows);
    Point at{static_cast<int16_t>(arrows.top + 4), static_cast<int16_t>((arrows.left + arrows.right) / 2)};
    SetPort(dialog->GetBaseWindowPort());
    LocalToGlobal(&at);
    for (int press = 1; press <= 2; ++press) {
        xtestpointer::MoveTo(at.h, at.v);
        DispatchUntilSettled();
        xtestpointer::Button(1, true);
        PumpFor(60);
        xtestpointer::Button(1, false);
        DispatchUntilSettled();
        EXPECT_EQ(GetControl32BitValue(UDialogUtils::GetItemControlHandle(d, 4)), 1 + press) << "press " << press;
    }
    ASSERT_FALSE(w->cells.empty());
    EXPECT_EQ(w->cells.back(), (std::pair<long, long>{2, 0})) << "the worksheet moved with the arrows";
    dialog->HandleItemHit(2);
    RunTheCloseDown();
}

} // namespace
