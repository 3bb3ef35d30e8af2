// The Edit menu and the paging commands of a real worksheet window: what a cut leaves in
// the sheet and the two clipboards, who hears of a change, where paging stops, and the
// changed mark a hosted worksheet shares with its database window.
#include "app/application/ApplicationUserData.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "app/window/PseudoControlWindow.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/scrap/Scrap.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

// Runs the edit and paging commands on a real window while a second user is registered on the same
// data, then checks the sheet's values, the clipboards, the messages that user received and the
// changed mark. Opening builds the sheet and window, registers the user and clears the mark last,
// so whatever is recorded afterwards comes from the test's own steps. A recording owner window
// takes the place of the database window where the shared mark is tested.
class EditCommandWindow : public OpenTableWindow {
public:
    using OpenTableWindow::OpenTableWindow;
    using BXTableWindow::hosted;
    using BXTableWindow::ownerWindow;
    using BXTableWindow::pseudoControlWindow;
    using BXTableWindow::windowPort;
    std::vector<std::pair<long, long>> scrolls;
    void ScrollToNewAnchorVaAndOb(long object, long variable) override
    {
        scrolls.emplace_back(object, variable);
        OpenTableWindow::ScrollToNewAnchorVaAndOb(object, variable);
    }
};

// A database window, as far as the changed mark goes.
class OwnerWindow : public RecordingWindow {
public:
    OwnerWindow() : RecordingWindow(kWindowTypeViewer) {}
    std::vector<int> marks;
    void SetWindowHasUnsavedChanges(int changes) override
    {
        // Zeros are recorded as well as ones, so a list holding just 1 proves that the clearing
        // call was not passed on.
        marks.push_back(changes);
        RecordingWindow::SetWindowHasUnsavedChanges(changes);
    }
};

class EditCommandTest : public WorksheetWindowTest {
protected:
    void TearDown() override
    {
        // The user is unregistered while the window still exists. The flag and the view go in by
        // pointer, so the call also sees the state left by a test that has already unregistered.
        UnregisterTheSheetUser(&user, &userView, &userRegistered);
        w.reset();
        WorksheetWindowTest::TearDown();
    }
    EditCommandWindow* Open(int variables, int objects, short width = 900, short height = 500)
    {
        char name[] = "Sheet";
        int ok = 0;
        w = std::make_unique<EditCommandWindow>(name, MakeSheet(variables, objects), &ok);
        EXPECT_EQ(ok, 1);
        w->SizeThePort(width, height);
        SetPort(w->windowPort);
        w->Draw();
        userRegistered = RegisterTheSheetUser(&user, w->GetVirtualDataBase(), &userView);
        EXPECT_TRUE(userRegistered);
        // This comes last because the steps before it may mark the window; a mark found later then
        // belongs to the command under test.
        w->SetWindowHasUnsavedChanges(0);
        return w.get();
    }
    // The numeric columns of a clipboard, each as its values.
    static std::vector<std::vector<double>> Columns(InternalClipboard* clipboard)
    {
        std::vector<std::vector<double>> out;
        // A null clipboard ends the loop at once and gives an empty list.
        for (int32_t j = 0; clipboard && j < clipboard->GetNumberOfColumnObjects(); ++j) {
            int isText = 0;
            auto* column = static_cast<DFPColumnDescription*>(clipboard->GetPointerToColumnObject(j, &isText));
            std::vector<double> values;
            // The call above sets the flag together with the pointer, so the cast pointer is used
            // only once the column is known not to be text. A text column still adds an empty
            // entry, which keeps the indexes in step with the clipboard.
            if (column && !isText)
                for (int32_t i = 0; i < column->GetNumAllocated(); ++i) values.push_back(column->GetValue(i));
            out.push_back(values);
        }
        return out;
    }
    std::unique_ptr<EditCommandWindow> w;
    MessageUser user;
    BXVirtualDataBase* userView = nullptr;
    bool userRegistered = false;
};

TEST_F(EditCommandTest, CuttingCellsKeepsNamesAndFillsBothClipboards)
{
    Open(3, 5);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    // Rows 0 to 2 and columns 0 to 2: the header row and the name column included.
    w->SetCellSelection(0, 2, 0, 2);
    w->DoCutCommand();
    EXPECT_STREQ(view->GetPointerToVariableName(0), "Var1");
    EXPECT_STREQ(view->GetPointerToObjectName(0), "Ob1");
    EXPECT_STREQ(view->GetPointerToObjectName(1), "Ob2");
    // Selection rows and columns 1 and 2 are data rows and columns 0 and 1, because 0 stands for
    // the headers.
    for (long i : {0L, 1L})
        for (long j : {0L, 1L}) EXPECT_EQ(view->GetValue(i, j), UNDEFINED_VALUE) << i << "," << j;
    EXPECT_EQ(view->GetValue(0L, 2L), 2.0) << "outside the selection";
    const auto main = Columns(TheApplicationClipboards()->GetInternalClipboard());
    const auto undo = Columns(TheApplicationClipboards()->GetUndoClipboard());
    // The name column takes index 0, so data column 0 is main[1] and data column 1 is main[2]. The
    // sheet's values here follow ten times the row plus the column, hence 11 for row 1, column 1.
    ASSERT_EQ(main.size(), 3u);
    EXPECT_EQ(main, undo);
    EXPECT_EQ(main[1][0], 0.0);
    EXPECT_EQ(main[2][1], 11.0);
    // Comparing the whole list proves that the cut sends one message in all, not one for each cell
    // it clears.
    EXPECT_EQ(user.messages, (std::vector<int>{13}));
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
}

TEST_F(EditCommandTest, ClearWithNothingSelectedStillTellsTheUsers)
{
    Open(2, 3);
    // None of the three selection branches applies, but the closing steps after them run
    // regardless. The first value stays 0, not undefined.
    w->DoClearCommand();
    EXPECT_EQ(user.messages, (std::vector<int>{13}));
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
    EXPECT_EQ(w->GetVirtualDataBase()->GetValue(0L, 0L), 0.0);
}

TEST_F(EditCommandTest, AHostedSheetSpeaksInItsOwnersNameAndSharesItsMark)
{
    Open(2, 3);
    // The sheet is now hosted but its owner is still null, a state the changed mark has to check
    // for before it passes anything on.
    w->hosted = 1;
    // Without its owner: no message, but the window is redrawn and marked.
    w->SetCellSelection(1, 1, 1, 1);
    w->DoCutCommand();
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
    EXPECT_EQ(w->GetVirtualDataBase()->GetValue(0L, 0L), UNDEFINED_VALUE);

    OwnerWindow owner;
    w->ownerWindow = &owner;
    w->SetWindowHasUnsavedChanges(1);
    w->SetWindowHasUnsavedChanges(0);
    // The 1 is forwarded and the 0 stops at the worksheet, whose own mark does clear.
    EXPECT_EQ(owner.marks, (std::vector<int>{1})) << "clearing the mark never clears the owner's";
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 0);
    owner.marks.clear();
    w->DoClearCommand();
    // The closing steps call the base class version by name, which bypasses the override that
    // forwards to the owner.
    EXPECT_TRUE(owner.marks.empty()) << "the closing steps mark the worksheet only";
    // The owner is a local object while the window lives on until the teardown, so the link must
    // be cut before this function ends.
    w->ownerWindow = nullptr;
    w->hosted = 0;
}

TEST_F(EditCommandTest, PastingWithTheTextEditorOpenGoesToTheEditorOnly)
{
    Open(2, 3);
    // Text another application offered.
    ClearCurrentScrap();
    ScrapRef scrap = nullptr;
    ASSERT_EQ(GetCurrentScrap(&scrap), noErr);
    PutScrapFlavor(scrap, 'TEXT', 0, 3, "abc");
    Rect cell = {100, 240, 116, 310};
    ASSERT_EQ(w->CreateNewEditControlForTableWindow(&cell, 1, 1), 1);
    // The paste command chooses its path by this pointer, so without it the test would follow the
    // ordinary paste into the sheet.
    ASSERT_NE(w->pseudoControlWindow, nullptr);
    // Cleared after the editor is open, so that the 0 checked below speaks for the paste alone.
    w->SetWindowHasUnsavedChanges(0);
    w->DoPasteCommand();
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 0);
    char text[64] = {};
    w->GetEditTextCharTextFromCOrP(text, sizeof text);
    EXPECT_STREQ(text, "abc");
    // The pasted text is still only in the editor; the cell beneath keeps its value.
    EXPECT_EQ(w->GetVirtualDataBase()->GetValue(1L, 1L), 11.0);
    w->DisposeEditControlOrPseudo();
}

TEST_F(EditCommandTest, SelectAllWidensTheKindOfSelectionThereIs)
{
    Open(4, 6);
    struct Case {
        const char* name;
        void (*select)(EditCommandWindow*);
        Ranges rows, columns;
        longRect cells;
    };
    // With 4 columns and 6 rows, full ranges run from the header at 0 to 4 and to 6. The cell
    // rectangle lists top, bottom, left, right, and -1 throughout means no cells are selected.
    const Case cases[] = {
        {"rows", [](EditCommandWindow* w) { w->SetObjectRangeCellSelection(2, 3, 0); }, {{0, 6}}, {}, {-1, -1, -1, -1}},
        {"columns", [](EditCommandWindow* w) { w->SetVariableRangeCellSelection(1, 1, 0); }, {}, {{0, 4}}, {-1, -1, -1, -1}},
        {"cells", [](EditCommandWindow* w) { w->SetCellSelection(2, 2, 2, 2); }, {}, {}, {0, 6, 0, 4}},
        {"nothing", [](EditCommandWindow* w) { w->ClearAllSelections(); }, {}, {}, {0, 6, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->ClearAllSelections();
        c.select(w.get());
        w->DoSelectAllCommand();
        // All three kinds are checked in each case, so that widening one kind cannot leave another
        // selected beside it.
        EXPECT_EQ(ReadRanges(w->rowRanges), c.rows);
        EXPECT_EQ(ReadRanges(w->columnRanges), c.columns);
        EXPECT_TRUE(SameRect(w->cellSelection, c.cells));
    }
}

TEST_F(EditCommandTest, PagingStopsAtBothEnds)
{
    // Whole rows, so that fitting the window after a scroll keeps its height.
    Open(3, 200, 900, 496);
    const long rows = w->lastVisibleObject - w->anchorObject + 1;
    w->DoPageUpCommand();
    EXPECT_EQ(w->anchorObject, 0) << "Page Up at the top";
    w->DoPageDownCommand();
    // The next page starts just after the last visible row: rows 0 to rows - 1 were in view, so
    // the anchor becomes rows.
    EXPECT_EQ(w->anchorObject, rows);
    w->DoPageUpCommand();
    EXPECT_EQ(w->anchorObject, 0);
    w->DoEndCommand();
    EXPECT_EQ(w->anchorObject, 200 - rows);
    EXPECT_EQ(w->anchorVariable, 0) << "three columns fit";
    w->DoPageDownCommand();
    // With 25 rows in view, End stops at 175 and shows up to 199. Page Down would then aim for
    // 200, but is held at 200 - 25 = 175.
    EXPECT_EQ(w->anchorObject, 200 - rows) << "Page Down on the last page stays there";
    w->DoHomeCommand();
    EXPECT_EQ(w->anchorObject, 0);
}

// A window the user sized to no whole number of rows or columns is fitted to whole ones by
// the scroll itself: End must still leave the last row and column in the fitted window.
TEST_F(EditCommandTest, EndShowsTheLastRowAndColumnInAWindowOfPartRows)
{
    for (short height : {500, 509, 900}) {
        for (short width : {430, 900, 1100}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            Open(12, 200, width, height);
            w->DoEndCommand();
            Rect port;
            GetPortBounds(w->windowPort, &port);
            // 199 and 11 are the last indexes of 200 rows and 12 columns. Further empty ones may
            // be in view, so the check is not for equality.
            EXPECT_GE(w->lastVisibleObject, 199) << "anchor " << w->anchorObject << ", port height " << port.bottom;
            EXPECT_GE(w->lastVisibleVariable, 11) << "anchor " << w->anchorVariable << ", port width " << port.right;
            // Shows that End really scrolled, since a window that held all 200 rows would pass the
            // checks above without moving.
            EXPECT_GT(w->anchorObject, 0);
            // The next pass registers the same user again on a new sheet, so it has to be released
            // here, before its window goes.
            UnregisterTheSheetUser(&user, &userView, &userRegistered);
            w.reset();
        }
    }
}

TEST_F(EditCommandTest, EndOnASheetSmallerThanTheWindowGoesToTheTopLeft)
{
    Open(2, 3);
    // Starting away from the corner makes End do the moving. Fewer rows and columns than fit give
    // a negative difference, which is raised to 0.
    w->ScrollToNewAnchorVaAndOb(2, 1);
    w->DoEndCommand();
    EXPECT_EQ(w->anchorObject, 0);
    EXPECT_EQ(w->anchorVariable, 0);
}

} // namespace
