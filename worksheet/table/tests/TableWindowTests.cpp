// The worksheet window as an object: construction by status, hosting and registration,
// the default tables, popup translations, help-tag areas, the close question, the
// window-state record and the formula editor's undo record.
#include "worksheet/testing/WorksheetWindowTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/records/ObjectParameters.h"
#include "platform/core/Geometry.h"
#include "platform/core/Memory.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/windows/Windows.h"

#include <sys/resource.h>

#include <csignal>
#include <cstring>

namespace {

// Adds nothing to the shared fixture; the name of its own keeps these tests together as one suite.
class TableWindowTest : public WorksheetWindowTest {};

TEST_F(TableWindowTest, ANewSheetHasTheDefaultTablesAndStaysHiddenWhenAsked)
{
    for (int status : {-1000, -1010}) {
        // The status works both ways: the request goes in and 1 comes out on success. The copy
        // keeps the requested value for the failure message.
        int s = status;
        char name[] = "Sheet 1";
        OpenTableWindow window(name, &s);
        ASSERT_EQ(s, 1) << status << TakeLog();
        EXPECT_EQ(window.GetWindowType(), kWindowTypeWorksheet);
        EXPECT_FALSE(IsWindowVisible(window.GetWindowPtr()));
        EXPECT_STREQ(window.GetPointerToWindowTitle(), "Sheet 1");
        // Both start at -1, a value no count can have, so an output that was never written fails
        // the checks.
        long objects = -1, variables = -1;
        window.GetNumObAndVarAllocations(&objects, &variables);
        EXPECT_EQ(objects, 0);
        EXPECT_GE(variables, 20) << "the fitting grows the tables past the columns it shows";
        EXPECT_EQ(window.GetVirtualDataBase()->GetTheNumberOfObjects(), 0);
        EXPECT_TRUE(app->IsThisRegistrantStillAlive(&window));
        EXPECT_NE(window.GetTheTablesWindowsCGScreenContext(), nullptr);
        EXPECT_EQ(window.GetTheWindowsMenuID(), 1255);
        EXPECT_FALSE(window.AreThereAnyUnsavedChanges());
    }
    // Status 0 is the counterpart to the two hidden requests above: the same constructor shows the
    // window at once.
    int shown = 0;
    char name[] = "Shown";
    OpenTableWindow window(name, &shown);
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(IsWindowVisible(window.GetWindowPtr()));
}

// Hosting and registration exclude each other: statuses 1 and 2 give a hosted window that the
// application does not list, 0 and -1000 a registered one. Only hosted windows leave the objects'
// selection bits alone, and 2 differs from 1 in staying hidden.
TEST_F(TableWindowTest, TheStatusChoosesRegistrationOrHostingAndTheSelectionBits)
{
    struct Row {
        int status;
        bool hosted, visible, bitsKept;
    } rows[] = {
        {0, false, true, false},
        {1, true, true, true},
        {2, true, false, true},
        {-1000, false, false, false},
    };
    for (const Row& r : rows) {
        BXVirtualDataBase* view = MakeSheet(2, 3);
        // The bit is set on the objects before the window exists, so finding it gone afterwards
        // means that the constructor cleared it.
        for (long i = 0; i < 3; ++i) SetObjectBits(view->GetObject(i), kObjectLastSelectionBit);
        int status = r.status;
        char name[] = "View";
        auto* window = new OpenTableWindow(name, view, &status);
        ASSERT_EQ(status, 1) << r.status;
        EXPECT_EQ(window->hosted != 0, r.hosted) << r.status;
        EXPECT_EQ(IsWindowVisible(window->GetWindowPtr()) != 0, r.visible) << r.status;
        EXPECT_EQ(HasObjectBits(view->GetObject(1), kObjectLastSelectionBit), r.bitsKept) << r.status;
        EXPECT_EQ(app->IsThisRegistrantStillAlive(window) != 0, !r.hosted) << r.status;
        long objects = 0, variables = 0;
        window->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
        EXPECT_EQ(objects, 3);
        EXPECT_EQ(variables, 2);
        delete window;   // the view goes with the window
    }
}

TEST_F(TableWindowTest, AWindowThatCannotBeMadeLeavesTheViewToTheCaller)
{
    // Without the window's resource nothing is made: status 0, and the caller still owns
    // the view.
    BXVirtualDataBase* view = MakeSheet(1, 1);
    {
        // The folder without the window's resource is in force only inside this block, so the
        // failed window is made and deleted within it.
        ScopedResourceFolder bundle("/tmp/quorel-ws-XXXXXX", "none.rsrc", "# no worksheet window\n");
        int status = 0;
        char name[] = "No";
        auto* window = new OpenTableWindow(name, view, &status);
        EXPECT_EQ(status, 0);
        // The null view is what makes the two deletes below correct: the failed window has nothing
        // to free, and the view is freed once, by this test.
        EXPECT_EQ(window->GetVirtualDataBase(), nullptr);
        delete window;
    }
    delete view;
}

TEST_F(TableWindowTest, PopupItemsAndTypeNumbersTranslateBothWays)
{
    // Items 1, 3, 4, 6 and 8 have a type number of their own; the rest fall back to 1. Item 4
    // gives 13 and comes back as 4, but item 5 gives 1 and comes back as 1.
    const int items[][2] = {{1, 1}, {3, 12}, {4, 13}, {6, 15}, {8, 17}, {2, 1}, {5, 1}, {7, 1}, {9, 1}};
    for (const auto& i : items)
        EXPECT_EQ(BXTableWindow::TranslateFromVariablePopupMenuSettingToVirtualPopupMenuSetting(i[0]), i[1]) << i[0];
    // Numbers that are valid as items are not valid here: 3 is an item but no type number, so it
    // gives 1, just as 0 does.
    const int types[][2] = {{1, 1}, {12, 3}, {13, 4}, {15, 6}, {17, 8}, {3, 1}, {9, 1}, {0, 1}};
    for (const auto& t : types)
        EXPECT_EQ(BXTableWindow::TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(t[0]), t[1]) << t[0];
}

TEST_F(TableWindowTest, TheWindowStateRecordIsCheckedAsItIsTaken)
{
    // Four variables and ten objects; the ranges below are clipped against these two counts.
    BXVirtualDataBase* view = MakeSheet(4, 10);
    int status = -1000;
    char name[] = "State";
    OpenTableWindow window(name, view, &status);
    ASSERT_EQ(status, 1);

    // Builds a list item as the record carries it: first in bytes 0 to 3, last in bytes 4 to 7,
    // and the remaining four zero. The window later reads the same bytes as a SelectionRange. The
    // item passes to the list it is pushed on.
    auto range = [](int32_t first, int32_t last) {
        char* item = new char[12]();
        std::memcpy(item, &first, 4);
        std::memcpy(item + 4, &last, 4);
        return item;
    };
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    record.fontSizeChoice = 7;   // no such variation
    // A good width does not survive a bad height: the size is taken or refused as a pair, so both
    // the window's saved width and the record's end up as -1.
    record.width = 1200;
    record.height = 1 << 30;     // no screen shows it
    // In the order top, bottom, left, right this runs from row 5 back to row 2. The selection is
    // refused as a whole, and left becomes -1.
    const int32_t inverted[4] = {5, 2, 1, 1};
    std::memcpy(record.cellSelection, inverted, sizeof inverted);
    record.objectRanges = new VoidPointerStack();
    // A negative start drops the range, while an end that is too large is only cut back; the range
    // is not moved to begin at 0.
    record.objectRanges->Push(range(-1, 3));           // dropped
    record.objectRanges->Push(range(2, 1 << 30));      // clipped to 0..10
    record.objectRanges->Push(range(6, 4));            // dropped
    record.variableRanges = new VoidPointerStack();
    record.variableRanges->Push(range(3, 9));          // clipped to 0..4
    record.variableRanges->Push(range(1 << 20, 1 << 21));   // beyond the sheet: dropped
    const char16_t info[] = u"Notes";
    record.infoText = NewHandle(sizeof info - 2);
    std::memcpy(*record.infoText, info, sizeof info - 2);

    window.InsertComRecordBetweenWindowAndDataInWindow(&record);

    EXPECT_EQ(window.variationIndex, 0);
    EXPECT_EQ(window.cellSelection.left, -1);
    ASSERT_NE(window.rowRanges, nullptr);
    // Three ranges went in and one is left. Its end is 10, the count of objects itself and not the
    // last row's index 9; the columns end at 4 in the same way.
    ASSERT_EQ(window.rowRanges->Howmany(), 1);
    auto* rows = static_cast<SelectionRange*>(window.rowRanges->GetItem(0));
    EXPECT_EQ(rows->first, 2);
    EXPECT_EQ(rows->last, 10);
    ASSERT_NE(window.columnRanges, nullptr);
    ASSERT_EQ(window.columnRanges->Howmany(), 1);
    auto* columns = static_cast<SelectionRange*>(window.columnRanges->GetItem(0));
    EXPECT_EQ(columns->first, 3);
    EXPECT_EQ(columns->last, 4);
    EXPECT_EQ(window.savedWindowWidth, -1);
    // The record is corrected along with the window, so a caller that goes on using it does not
    // see the refused size.
    EXPECT_EQ(record.width, -1);
    // What the record carried belongs to the window now.
    EXPECT_EQ(record.infoText, nullptr);
    EXPECT_EQ(record.objectRanges, nullptr);
    EXPECT_EQ(record.variableRanges, nullptr);
    ASSERT_NE(window.GetNoteBookHandle(), nullptr);
    // Five characters of two bytes each, without the terminating zero.
    EXPECT_EQ(GetHandleSize(window.GetNoteBookHandle()), 10);

    // A good record: the large variation, a selection and a size.
    InitComRecord(&record);
    // The record could be initialised again without disposing of it, because the checks above
    // found its three pointers null. Anything it still owned would have been lost.
    record.fontSizeChoice = 2;
    record.width = 900;
    record.height = 500;
    const int32_t cells[4] = {1, 3, 2, 2};
    std::memcpy(record.cellSelection, cells, sizeof cells);
    window.InsertComRecordBetweenWindowAndDataInWindow(&record);
    EXPECT_EQ(window.variationIndex, 2);
    EXPECT_EQ(window.GetObjectCheckboxType(), 2);
    EXPECT_EQ(window.GetCellFont(), 0);
    EXPECT_EQ(window.cellSelection.top, 1);
    EXPECT_EQ(window.cellSelection.bottom, 3);
    EXPECT_EQ(window.cellSelection.left, 2);
    EXPECT_EQ(window.savedWindowWidth, 900);
    // This record carries no ranges, and the ones from the first record are gone: a new record
    // replaces the window's state and does not add to it.
    EXPECT_EQ(window.rowRanges, nullptr);
    unsigned char rowHeight = 0, nameRowHeight = 0;
    // Outputs that are not wanted may be null; only the two heights are asked for here.
    window.GetCellDimensions(&rowHeight, nullptr, &nameRowHeight, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr);
    EXPECT_EQ(rowHeight, 22);
    EXPECT_EQ(nameRowHeight, 23);
}

TEST_F(TableWindowTest, InformationLinesAreJoinedByCarriageReturns)
{
    int status = -1000;
    char name[] = "Info";
    OpenTableWindow window(name, &status);
    // A null string is ignored and does not even create the note's handle.
    window.AppendStringToWorksheetsInfoWindow(nullptr);
    EXPECT_EQ(window.GetNoteBookHandle(), nullptr);
    char first[] = "ab";
    // Two bytes of UTF-8 that have to become a single UTF-16 unit in the note.
    char second[] = "\xC3\xA9";   // é
    window.AppendStringToWorksheetsInfoWindow(first);
    window.AppendStringToWorksheetsInfoWindow(second);
    Handle h = window.GetNoteBookHandle();
    ASSERT_NE(h, nullptr);
    // Four units of two bytes: a, b, the carriage return and é. The return stands only between the
    // lines, with none before the first or after the last.
    ASSERT_EQ(GetHandleSize(h), 8);
    const char16_t expected[] = {u'a', u'b', u'\r', 0x00E9};
    EXPECT_EQ(std::memcmp(*h, expected, 8), 0);
}

TEST_F(TableWindowTest, HelpTagAreasFollowTheBuiltWindowAndNotTheVariation)
{
    int status = -1000;
    char name[] = "Tags";
    OpenTableWindow window(name, &status);
    ASSERT_EQ(status, 1);
    RectStack* before = nullptr;
    // The window's list: message 80 is rectangle 1.
    EXPECT_EQ(window.GetFirstHelpTagNumberForTest(), 80);
    before = window.GetHelpTagRectanglesForTest();
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(before->Howmany(), 23);
    // Areas are numbered from 1 here, and the rectangles read top, left, bottom, right. Area 22 is
    // all -1 because no pop-up has been under the mouse yet.
    struct Expect {
        int n;
        Rect r;
    } expected[] = {
        {1, {-1, 7, 27, 35}},   {2, {-1, 41, 27, 59}},  {10, {49, 5, 61, 17}},  {13, {49, 51, 61, 63}},
        {14, {38, 104, 50, 116}}, {15, {38, 119, 50, 131}}, {22, {-1, -1, -1, -1}},
    };
    for (const Expect& e : expected) {
        // The list itself counts from 0, hence the n - 1: area 14 is item 13.
        Rect* r = before->GetItem(e.n - 1);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->top, e.r.top) << e.n;
        EXPECT_EQ(r->left, e.r.left) << e.n;
        EXPECT_EQ(r->bottom, e.r.bottom) << e.n;
        EXPECT_EQ(r->right, e.r.right) << e.n;
    }
    Rect* sixteen = before->GetItem(15);
    Rect port;
    GetPortBounds(window.GetBaseWindowPort(), &port);
    EXPECT_EQ(sixteen->top, 33 + 33);
    EXPECT_EQ(sixteen->bottom, port.bottom - 15);
    // Copied by value, since a pointer into the list would show the new numbers after the change
    // and the comparison could not fail.
    const Rect fourteen = *before->GetItem(13);
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    // Another variation alters the heights of the rows, yet area 14 has to keep its top.
    record.fontSizeChoice = 1;
    window.InsertComRecordBetweenWindowAndDataInWindow(&record);
    EXPECT_EQ(window.GetHelpTagRectanglesForTest()->GetItem(13)->top, fourteen.top);
}

// Resizing moves the bottoms of the row selection areas (16 to 20) and the right edge of the
// column selection band (21) with the port, and only those: the band stays one row high,
// so its tag never shows over the cells. The pop-up under the mouse and its property button
// become areas 22 and 23.
TEST_F(TableWindowTest, ResizingKeepsEachHelpTagAreaOverItsControls)
{
    int status = -1000;
    char name[] = "Tags";
    OpenTableWindow window(name, MakeSheet(3, 4), &status);
    ASSERT_EQ(status, 1);
    // The same list is read before and after the resize and again after the pop-up call, so the
    // window has to update it in place and not build another.
    RectStack* areas = window.GetHelpTagRectanglesForTest();
    // A copy of area 21 from before the resize, to compare its top and bottom with afterwards.
    const Rect band = *areas->GetItem(20);
    window.SizeThePort(700, 500);
    window.Resize(700, 500);
    Rect port;
    // The expected edges come from the port as it is after the resize, not from the 700 by 500
    // asked for.
    GetPortBounds(window.GetBaseWindowPort(), &port);
    for (int n = 16; n <= 20; ++n) EXPECT_EQ(areas->GetItem(n - 1)->bottom, port.bottom - 15) << n;
    const Rect* after = areas->GetItem(20);
    EXPECT_EQ(after->top, band.top);
    EXPECT_EQ(after->bottom, band.bottom) << "the column selection band keeps its height";
    EXPECT_EQ(after->right, port.right - 15);
    EXPECT_EQ(after->bottom - after->top, 16);

    ControlRef popup = window.GetVariablePopupForTest(0);
    ASSERT_NE(popup, nullptr);
    Rect bounds;
    GetControlBounds(popup, &bounds);
    // A Point takes the vertical coordinate first, then the horizontal one; this is the middle of
    // the pop-up.
    window.SetupCurrentVariablePopupAndVarPropertyButtonHotRects(
        Point{static_cast<int16_t>((bounds.top + bounds.bottom) / 2), static_cast<int16_t>((bounds.left + bounds.right) / 2)});
    EXPECT_TRUE(EqualRect(areas->GetItem(21), &bounds)) << "area 22 is the pop-up under the mouse";
    // The right edge was -1 as long as the area was unset, so any other value shows that it was
    // filled in together with area 22.
    EXPECT_NE(areas->GetItem(22)->right, -1) << "area 23 is its property button";
}

// The close question: what each scripted answer leads to.
TEST_F(TableWindowTest, TheCloseQuestionByAnswer)
{
    struct Row {
        const char* label;
        bool changed;
        int answer;   // 0 none asked, else a ScriptedSaveAnswer
        bool withFile;
        int closes;
        bool alert;
    } rows[] = {
        {"no changes", false, 0, false, 1, false},
        {"don't save", true, kScriptedDontSave, false, 1, false},
        {"cancel", true, kScriptedCancel, false, 0, false},
        // The writer fails: the window stays open, still unsaved, and the user is told.
        {"save fails", true, kScriptedSave, true, 0, true},
    };
    for (const Row& r : rows) {
        // The loop looks for alerts in the transcript, so entries of the row before must not be
        // left in it.
        ClearModalScripts();
        BXVirtualDataBase* view = MakeSheet(1, 2);
        if (r.withFile) {
            FSSpec spec;
            const std::string path = PathOf("kept.qws");
            FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs("old", f);
            std::fclose(f);
            FSPathMakeFSSpec(path.c_str(), &spec);
            // The view gets its file before the window is built, so Save has a target and no
            // chooser is needed.
            view->TakeACopyOfTheFSSpec(&spec);
        }
        int status = -1000;
        char name[] = "Close";
        auto* window = new OpenTableWindow(name, view, &status);
        ASSERT_EQ(status, 1);
        if (r.changed) window->SetWindowHasUnsavedChanges(1);
        if (r.answer) ScriptAskSaveChanges(static_cast<ScriptedSaveAnswer>(r.answer));
        if (r.alert) {
            ScriptStandardAlert(1);
            ScriptStandardAlert(1);
        }
        // A failing save: the file system refuses the write half-way (a file-size limit).
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        if (r.withFile) {
            // Without this, the write past the limit would end the test process and never return
            // an error to the writer.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // More than the three bytes already in the file and less than a saved sheet needs, so
            // the write begins and then fails.
            small.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        // The call only answers whether the window may close and does not delete it, which is why
        // each row deletes its window at the end, even after a yes.
        EXPECT_EQ(window->OKToCloseTheWindow(), r.closes) << r.label;
        if (r.withFile) {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, SIG_DFL);
            // The old content is still whole, so a failed save on closing costs the user neither
            // the file nor the open sheet.
            EXPECT_EQ(Read(PathOf("kept.qws")), "old") << r.label;
        }
        if (!r.closes) {
            EXPECT_TRUE(window->AreThereAnyUnsavedChanges()) << r.label;
        }
        bool alerted = false;
        // The save question is not one of these two kinds, so the rows answered with don't save or
        // cancel count as having no alert.
        for (const auto& entry : ModalTranscript())
            if (entry.kind == kModalAlert || entry.kind == kModalStandardAlert) alerted = true;
        EXPECT_EQ(alerted, r.alert) << r.label;
        ClearModalScripts();
        delete window;
    }
}

TEST_F(TableWindowTest, AnOpenSheetKeepsTheWindow)
{
    int status = -1000;
    char name[] = "Sheet";
    OpenTableWindow window(name, &status);
    int other = -1000;
    char second[] = "Other";
    OpenTableWindow sheet(second, &other);
    // Neither window has unsaved changes, so the reference alone makes the answer 0, and no
    // question needs to be scripted.
    window.ProvidingReferenceToYourSheet(&sheet);
    EXPECT_EQ(window.OKToCloseTheWindow(), 0);
    // Taking the reference back is enough to allow closing. It also has to happen while both
    // windows live, as the second is destroyed first.
    window.ForgetYourSheetWindowReference();
    EXPECT_EQ(window.OKToCloseTheWindow(), 1);
}

// The saved columns are put back over the rows both hold: rows added since the editor
// closed are left alone and nothing is read past the saved arrays.
TEST_F(TableWindowTest, TheFormulaUndoRestoresOnlyTheRowsItSaved)
{
    BXVirtualDataBase* view = MakeSheet(2, 3);
    int status = -1000;
    char name[] = "Undo";
    OpenTableWindow window(name, view, &status);
    ASSERT_EQ(status, 1);
    auto* record = new SearchableBxNamedObjectList();
    int ok = 0;
    // One value for each of the three rows present now. The array goes to the record and the
    // record to the window, so the test frees neither.
    auto* saved = new double[3]{-1, -2, -3};
    // The variable is found by its name: "Var2" is the column with index 1.
    record->Insert("Var2", saved, &ok);
    ASSERT_TRUE(ok);
    window.SetFormulaCalculationsUndoRecord(record, 3);
    char more[] = "New";
    // The sheet grows from three rows to seven while the record still covers three. Row 5 is one
    // of the new ones and must keep its 99.
    view->AppendNewRows(more, 4);
    view->SetValue(5, 1, 99);
    // Button 1 agrees to the undo; button 2, used further down, refuses it.
    ScriptStandardAlert(1);
    window.CancelAllCalculationsWeMightHaveExecutedInTheFormulaEditor();
    EXPECT_EQ(view->GetValue(0, 1), -1);
    EXPECT_EQ(view->GetValue(2, 1), -3);
    EXPECT_EQ(view->GetValue(5, 1), 99);
    // The first column is not in the record, so the undo leaves it as it was.
    EXPECT_EQ(view->GetValue(0L, 0L), 0);

    // A refusal discards the record: a second undo finds nothing.
    record = new SearchableBxNamedObjectList();
    // Seven values would cover all the rows, so if the refusal were ignored the first cell would
    // read 5 and not 0.
    record->Insert("Var1", new double[7]{5, 5, 5, 5, 5, 5, 5}, &ok);
    window.SetFormulaCalculationsUndoRecord(record, 7);
    ScriptStandardAlert(2);
    window.CancelAllCalculationsWeMightHaveExecutedInTheFormulaEditor();
    EXPECT_EQ(view->GetValue(0L, 0L), 0);
    // No answer is queued for this call, as the refusal has already discarded the record and there
    // is nothing left to ask about.
    window.CancelAllCalculationsWeMightHaveExecutedInTheFormulaEditor();   // nothing asked
}

} // namespace
