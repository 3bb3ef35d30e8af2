// The in-cell editor over a real worksheet window: which editor a cell gets (text field,
// date or time clock, the formatted text of an extended-format date), where it sits, the
// wrappers that hide its kind, and the extended date texts and readings behind it.
#include "app/application/GlobalApplicationClass.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "app/main/Startup.h"
#include "app/window/PseudoControlWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/StringUtilities.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/testing/ClipboardFake.h"
#include "platform/testing/TestFixtures.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

using namespace tablewindowtest;

class EditorWindow : public RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;
    using BXTableWindow::editorKind;
    using BXTableWindow::windowPort;
    using BXTableWindow::pseudoControlWindow;
    using BXTableWindow::editedCellRect;
    using BXTableWindow::StartTheInCellEdit;
    BasePseudoControlWindow* Pseudo() { return static_cast<BasePseudoControlWindow*>(pseudoControlWindow); }
};

// The present moment of every test: 15 June 2026, 10:20:30.
constexpr int kYear = 2026, kMonth = 6, kDay = 15, kHour = 10, kMinute = 20, kSecond = 30;

class InCellEditorTest : public tablewindowtest::TableWindowTest {
protected:
    void SetUp() override
    {
        TableWindowTest::SetUp();
        if (IsSkipped()) return;
        std::tm t = {};
        t.tm_year = kYear - 1900;
        t.tm_mon = kMonth - 1;
        t.tm_mday = kDay;
        t.tm_hour = kHour;
        t.tm_min = kMinute;
        t.tm_sec = kSecond;
        PlatformUseFakeClock(0, static_cast<uint32_t>(timegm(&t) + kSecondsFrom1904To1970));
    }
    void TearDown() override
    {
        editor = nullptr;
        TableWindowTest::TearDown();
    }
    // Columns: 0 number, 1 classic date, 2 extended date (selector 255 "yyyy-mm-dd hh:nn"),
    // 3 time, 4 text; 3 objects. The window shows.
    EditorWindow* OpenDates()
    {
        BXDataSheet* sheet = viewtest::MakeSheet("sheet", {{"n", kMenuNumber}, {"d", kMenuDate}, {"x", kMenuDate},
                                                           {"tm", kMenuTime}, {"t", kMenuText}},
                                                 3);
        char format[] = "yyyy-mm-dd hh:nn";
        sheet->GetVariableDescription(2)->SetDateIsNewDateTimeFormat(1, 255, format);
        sheet->GetVariableDescription(1)->SetDateIsNewDateTimeFormat(0, 1, nullptr);
        auto* view = new BXVirtualDataBase();
        view->InsertDataSheet(sheet, 1);
        char name[] = "sheet";
        int ok = 0;
        editor = new EditorWindow(name, view, &ok);
        window = editor;
        EXPECT_EQ(ok, 1);
        SetPort(editor->windowPort);
        editor->Draw();
        return editor;
    }
    Rect CellRect(int32_t row, int32_t column)
    {
        longRect cell = {row, row, column, column};
        Rect r;
        editor->GetCellRectFromlongRectTopLeftCellCoordinates(&cell, &r);
        return r;
    }
    std::string EditorText()
    {
        char text[2048] = {};
        editor->GetEditTextCharTextFromCOrP(text, sizeof text - 2);
        return text;
    }
    // What the shared formatter writes for the value in the extended column's format.
    std::string Formatted(double value)
    {
        char format[] = "yyyy-mm-dd hh:nn";
        app->SetNewTranslationParameters(255, format);
        char* made = app->CreateTranslation(&value);
        std::string s = made ? made : "";
        delete[] made;
        return s;
    }
    static std::string Png(const char* name) { return ReviewPicturePath(name); }
    // The stored value of a day.
    static double Day(int16_t year, int16_t month, int16_t day)
    {
        LongDateRec record{};
        record.year = year;
        record.month = month;
        record.day = day;
        return GetDateRecAsDFP(&record);
    }
    // The field of the open clock, which has the keyboard focus; null when it is no field.
    GtkWidget* FocusedClockField()
    {
        PumpFor(20);
        GtkWidget* layer = GetWindowControlLayer(editor->GetWindowPtr());
        GtkWidget* entry = layer ? gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(layer))) : nullptr;
        return entry && GTK_IS_ENTRY(entry) ? entry : nullptr;
    }
    EditorWindow* editor = nullptr;
};

TEST_F(InCellEditorTest, EachCellGetsTheEditorOfItsKind)
{
    OpenDates();
    const std::string now = Formatted(app->GetCurrentDateTimeAsExtendedBitPattern());
    ASSERT_EQ(now, "2026-06-15 10:20");
    struct Case {
        const char* name;
        long row, column;        // data indices, -1 for the names
        int kind;
        bool clock;
    };
    const Case cases[] = {
        {"object name", 0, -1, 1, false},   {"variable name", -1, 2, 1, false}, {"number", 1, 0, 1, false},
        {"text", 1, 4, 1, false},           {"classic date", 1, 1, 2, true},    {"time", 2, 3, 3, true},
        {"extended date", 0, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect cell = CellRect(c.row + 1, c.column + 1);
        ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, c.row, c.column), 1);
        EXPECT_EQ(editor->editorKind, c.kind);
        EXPECT_EQ(editor->editControl != nullptr, c.clock);
        EXPECT_EQ(editor->pseudoControlWindow != nullptr, !c.clock);
        Rect bounds = {0, 0, 0, 0};
        if (c.clock) {
            LongDateRec date;
            ASSERT_EQ(GetClockDateTime(editor->editControl, &date), noErr);
            if (c.kind == 2)
                EXPECT_TRUE(date.year == kYear && date.month == kMonth && date.day == kDay) << "today";
            else
                EXPECT_TRUE(date.hour == kHour && date.minute == kMinute && date.second == kSecond) << "now";
            // Inset by 4 at the sides, 2 at the top and 1 at the bottom, in the window.
            editor->GetControlOrPseudoBounds(&bounds);
            EXPECT_EQ(bounds.left, cell.left + 4);
            EXPECT_EQ(bounds.right, cell.right - 4);
            EXPECT_EQ(bounds.top, cell.top + 2);
            EXPECT_EQ(bounds.bottom, cell.bottom - 1);
        } else if (c.column == 2 && c.row >= 0) {
            // The extended date's text, all of it selected.
            EXPECT_EQ(EditorText(), now);
            short start = -1, end = -1;
            editor->GetEditTextSelectionFromCOrP(&start, &end);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, static_cast<short>(now.size()));
        } else {
            EXPECT_EQ(EditorText(), "");
        }
        editor->DisposeEditControlOrPseudo();
        EXPECT_EQ(editor->HasAnEditControlOrPseudo(), 0);
        EXPECT_EQ(editor->editorKind, -1);
    }
}

TEST_F(InCellEditorTest, StartingAnEditClearsTheSelectionAndASecondEditorIsRefused)
{
    OpenDates();
    editor->SetCellSelection(1, 3, 1, 2);
    Rect cell = CellRect(2, 1);
    ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, 0), 1);
    EXPECT_EQ(editor->AreThereAnySelections(), 0);
    BaseWindow* first = editor->pseudoControlWindow;
    TakeLog();
    Rect other = CellRect(3, 1);
    editor->CreateTheActualPlainEditControlForTableWindow(&other);
    EXPECT_EQ(editor->pseudoControlWindow, first) << "the open editor stays";
    EXPECT_NE(TakeLog().find("@frtu_89"), std::string::npos);
}

// An edit opened on a cell (a double click) shows the cell's text picked whole, so that what
// is typed replaces it and the Text menu can style it; a style chosen keeps the styled text
// picked and the Text menu on, showing the style (it went off, as for the selection before
// the style was put in, so that no second style could be chosen).
TEST_F(InCellEditorTest, AnEditedCellsTextIsPickedWholeAndStaysPickedAsItIsStyled)
{
    OpenDates();
    ASSERT_EQ(editor->GetVirtualDataBase()->SetTextValue(1L, 4L, "abc"), 1);
    Rect cell = CellRect(2, 5);
    editor->StartTheInCellEdit(&cell, 1, 4, 0, 0, nullptr);
    ASSERT_NE(editor->pseudoControlWindow, nullptr);
    PumpFor(50);
    MenuRef textMenu = GetMenuHandle(143), styles = GetMenuHandle(146);
    ASSERT_NE(textMenu, nullptr);
    ASSERT_NE(styles, nullptr);
    const struct {
        const char* name;
        BXFontStyle style;
        const char* text;
        short start, end;
    } steps[] = {{"opened", kBXPlain, "abc", 0, 3}, {"bold", kBXBold, "!Babc;", 2, 5}, {"italic", kBXItalic, "!Iabc;", 2, 5}};
    for (const auto& c : steps) {
        SCOPED_TRACE(c.name);
        if (c.style != kBXPlain) editor->DoFontStyle(c.style, 0);
        EXPECT_EQ(EditorText(), c.text);
        short start = -1, end = -1;
        ASSERT_EQ(editor->GetEditTextSelectionFromCOrP(&start, &end), noErr);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        EXPECT_TRUE(IsMenuItemEnabled(textMenu, 0));
        EXPECT_TRUE(IsMenuItemEnabled(textMenu, 3));
        CharParameter mark = 0;
        GetItemMark(styles, c.style == kBXPlain ? 1 : c.style == kBXBold ? 2 : 3, &mark);
        EXPECT_NE(mark, 0);
    }
    editor->DisposeEditControlOrPseudo();
}

// Keys typed right after the one that opened the editor can reach the worksheet before the
// editor's window has the keyboard: each goes into the editor, in the order typed, whatever
// the kind of the cell, and the worksheet keeps its selection and opens no second editor.
TEST_F(InCellEditorTest, KeysThatReachTheWorksheetWhileTheEditorOpensAreTypedIntoIt)
{
    OpenDates();
    struct Case {
        const char* name;
        long row, column;
        const char16_t* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"number", 1, 0, u".25", "6.25"},
        {"text", 1, 4, u"\u00e9t\u00e9 \u2192", "6\xc3\xa9t\xc3\xa9 \xe2\x86\x92"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect cell = CellRect(c.row + 1, c.column + 1);
        ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, c.row, c.column), 1);
        ASSERT_NE(editor->pseudoControlWindow, nullptr);
        char six[] = "6";
        editor->SetEditTextCharTextForCorP(six, 0);
        editor->SetEditTextSelectionForCorP(1, 1);
        for (const char16_t* u = c.typed; *u; ++u) EXPECT_EQ(SendTypedText(editor, 47, u, 1), noErr);
        EXPECT_EQ(EditorText(), c.shown);
        EXPECT_TRUE(editor->clicks.empty()) << "no second edit was started";
        editor->DisposeEditControlOrPseudo();
    }
}

// Keys typed before the editor opened can also be handed out after it, as event records of
// the editor's own window, which is then in front: each is typed into the editor in the
// order typed, and a Return among them moves on as the editor's own Return does (a click on
// the cell below, which commits this one).
TEST_F(InCellEditorTest, KeysHandedToTheEditorsWindowAsEventRecordsAreTypedIntoIt)
{
    OpenDates();
    Rect cell = CellRect(2, 1);
    ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, 0), 1);
    ASSERT_NE(editor->pseudoControlWindow, nullptr);
    // As a key on the cell opens its editor.
    editor->editedObject = 1;
    editor->editedVariable = 0;
    editor->editedCellRect = cell;
    char six[] = "6";
    editor->SetEditTextCharTextForCorP(six, 0);
    editor->SetEditTextSelectionForCorP(1, 1);
    const struct {
        unsigned long keyCode;
        char character;
    } keys[] = {{47, '.'}, {19, '2'}, {23, '5'}};   // virtual key codes of the US layout
    for (const auto& k : keys) {
        EventRecord record{};
        record.what = keyDown;
        record.message = (k.keyCode << 8) | static_cast<unsigned char>(k.character);
        editor->Pseudo()->HandleKeyDown(record);
    }
    EXPECT_EQ(EditorText(), "6.25");
    EventRecord returnKey{};
    returnKey.what = keyDown;
    returnKey.message = (36UL << 8) | 13;   // Return
    editor->Pseudo()->HandleKeyDown(returnKey);
    ASSERT_EQ(editor->clicks.size(), 1u) << "the Return moved on";
    EXPECT_GT(editor->clicks[0].where.v, cell.bottom);
    EXPECT_GT(editor->clicks[0].where.h, cell.left);
    EXPECT_LT(editor->clicks[0].where.h, cell.right);
    editor->DisposeEditControlOrPseudo();
}

// Command-V in the editor arrives as the Paste command: one value goes into the editor where
// the caret is, while several cells (or a long text) are left to the worksheet, which closes
// the editor and pastes them from the edited cell at the next idle, the editor's own (it is
// the front window), not at the next click in the sheet.
TEST_F(InCellEditorTest, PasteIntoTheEditorLeavesSeveralCellsToTheWorksheet)
{
    OpenDates();
    Rect cell = CellRect(1, 1);
    const struct {
        const char* name;
        std::string clipboard;
        std::string shown;
        bool byTheSheet;
    } cases[] = {
        {"one value goes into the editor", "2.5", "12.5", false},
        {"two cells go to the worksheet", "3\t6\n55\t66", "1", true},
        {"a long text goes to the worksheet", std::string(600, '7'), "1", true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 0, 0), 1);
        ASSERT_NE(editor->pseudoControlWindow, nullptr);
        editor->editCellKind = 2;
        editor->editedObject = 0;
        editor->editedVariable = 0;
        editor->calls.clear();
        char one[] = "1";
        editor->SetEditTextCharTextForCorP(one, 0);
        editor->SetEditTextSelectionForCorP(1, 1);
        FakeForeignClipboard({{"UTF8_STRING", c.clipboard}});
        editor->Pseudo()->DoPasteCommand();
        EXPECT_EQ(EditorText(), c.shown) << c.name;
        editor->Pseudo()->Idle();
        EXPECT_EQ(editor->calls, c.byTheSheet ? std::vector<std::string>{"DoPasteCommand"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(editor->pseudoControlWindow == nullptr, c.byTheSheet) << c.name << ": the editor closes";
        if (c.byTheSheet) EXPECT_TRUE(SameRect(editor->cellSelection, {1, 1, 1, 1})) << c.name;
        editor->DisposeEditControlOrPseudo();
    }
}

// Closing every window without saving (quitting with no questions, or on a signal) while
// a cell is being edited leaves the editor to the worksheet, which deletes it with itself.
TEST_F(InCellEditorTest, ClosingEveryWindowWhileACellIsEditedLeavesTheEditorToItsWorksheet)
{
    OpenDates();
    Rect cell = CellRect(2, 4);
    ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 4, 0), 1);
    ASSERT_NE(editor->pseudoControlWindow, nullptr);
    EXPECT_EQ(editor->pseudoControlWindow->CanYouOnlyBeDeletedByYourParent(), 1);
    WindowRef sheetWindow = editor->GetWindowPtr();
    WindowRef editorWindow = editor->pseudoControlWindow->GetWindowPtr();
    ASSERT_EQ(FrontNonFloatingWindow(), editorWindow) << "the editor lies over its worksheet";
    TheGlobalApplicationClass->CloseEveryWindowWithoutSaving();
    window = nullptr;  // the loop deleted it
    editor = nullptr;
    EXPECT_FALSE(IsValidWindowPtr(sheetWindow));
    EXPECT_FALSE(IsValidWindowPtr(editorWindow));
    TheGlobalApplicationClass->QuitInProgress(0);
    TheGlobalApplicationClass->SetQuitWithoutSaveInProgress(0);
    gQuit = 0;
}

TEST_F(InCellEditorTest, TheWrappersFitMoveAndSpeakForEitherKind)
{
    OpenDates();
    // Without an editor every wrapper does nothing and answers 0.
    char text[16] = "x";
    EXPECT_EQ(editor->GetEditTextCharTextFromCOrP(text, sizeof text), 0);
    EXPECT_STREQ(text, "x");
    EXPECT_EQ(editor->SetEditTextCharTextForCorP(text, 0), 0);
    EXPECT_EQ(editor->SetEditTextSelectionForCorP(0, 1), 0);
    EXPECT_EQ(editor->SetKeyboardFocusForCorP(), 0);
    Rect cell = CellRect(2, 2);
    Rect fitted = cell;
    editor->ResizeEditControlForTableWindow(&fitted);
    EXPECT_EQ(fitted.right - fitted.left, cell.right - cell.left - 6);
    EXPECT_EQ(fitted.bottom - fitted.top, cell.bottom - cell.top - 8);

    // A clock is fitted to another cell: inset by 3 and 4, moved there.
    ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, 1), 1);
    Rect next = CellRect(3, 2);
    editor->ResizeEditControlForTableWindow(&next);
    Rect bounds;
    editor->GetControlOrPseudoBounds(&bounds);
    EXPECT_EQ(bounds.left, next.left);
    EXPECT_EQ(bounds.top, next.top);
    EXPECT_EQ(bounds.right - bounds.left, next.right - next.left);
    EXPECT_EQ(bounds.bottom - bounds.top, next.bottom - next.top);
    editor->HideEditControlOrPseudo();
    EXPECT_FALSE(IsControlVisible(editor->editControl));
    editor->ShowEditControlOrPseudo();
    EXPECT_TRUE(IsControlVisible(editor->editControl));
    editor->DisposeEditControlOrPseudo();

    // A text longer than the editor holds is cut at a character boundary.
    cell = CellRect(1, 5);
    ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 0, 4), 1);
    std::string longText(2045, 'a');
    longText += "\xC3\xA9\xC3\xA9";   // two two-byte characters across the limit
    EXPECT_EQ(editor->SetEditTextCharTextForCorP(longText.data(), 0), noErr);
    EXPECT_EQ(EditorText(), std::string(2045, 'a'));
    EXPECT_EQ(editor->SetEditTextSelectionForCorP(2, 5), noErr);
    short start = 0, end = 0;
    editor->GetEditTextSelectionFromCOrP(&start, &end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 5);
}

TEST_F(InCellEditorTest, ExtendedFormatsAreFoundByDescriptionOrWindowDefault)
{
    OpenDates();
    WindowsCopyOfGlobalPrefsRelevantToWindow* own = editor->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    ASSERT_NE(own, nullptr);
    std::strcpy(own->customDateFormat, "yyyy-mm-dd hh:nn");
    own->dateSelector = 255;
    // Column 6 has no variable yet; the popups would call it a date column.
    editor->columnTypeNumbers[6] = kMenuDate;
    const std::string now = "2026-06-15 10:20";
    struct Case {
        const char* name;
        long column;
        int windowStyle;
        int extended;
        const char* text;
    };
    const Case cases[] = {
        {"number column", 0, 1, 0, ""},
        {"classic date column", 1, 1, 0, ""},
        {"extended date column", 2, 0, 1, now.c_str()},
        {"no description, window extended", 6, 1, 1, now.c_str()},
        {"no description, window classic", 6, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own->dateStyle = c.windowStyle;
        char text[kWorksheetDateTextSize] = "stale";
        EXPECT_EQ(editor->DateFormat_IsNewExtendedFormat(c.column, text), c.extended);
        EXPECT_STREQ(text, c.text);
        long selector = 0;
        char* format = reinterpret_cast<char*>(1);
        EXPECT_EQ(editor->DateFormat_IsNewExtendedFormatGetParameters(c.column, &selector, &format), c.extended);
        if (c.extended) {
            EXPECT_EQ(selector, 255);
            EXPECT_STREQ(format, "yyyy-mm-dd hh:nn");
        } else {
            EXPECT_EQ(selector, 1);
            EXPECT_EQ(format, nullptr);
        }
    }

    // A cell's own value, or the present moment where it is undefined.
    BXVirtualDataBase* view = editor->GetVirtualDataBase();
    char format[] = "yyyy-mm-dd hh:nn";
    char written[] = "2001-02-03 04:05";
    const double stored = editor->TryToTransformTextStrIngtoExdendeDateTimeBitPattern(written, 255, format,
                                                                                       UNDEFINED_VALUE);
    ASSERT_NE(stored, UNDEFINED_VALUE);
    view->SetValue(0L, 2L, stored);
    view->SetValue(1L, 2L, UNDEFINED_VALUE);
    char text[kWorksheetDateTextSize];
    EXPECT_EQ(editor->DateFormat_IsNewExtendedFormatReturnExistingOrCurrent(0, 2, text), 1);
    EXPECT_STREQ(text, "2001-02-03 04:05");
    EXPECT_EQ(editor->DateFormat_IsNewExtendedFormatReturnExistingOrCurrent(1, 2, text), 1);
    EXPECT_EQ(text, now);
    EXPECT_EQ(editor->DateFormat_IsNewExtendedFormatReturnExistingOrCurrent(0, 0, text), 0);
    EXPECT_STREQ(text, "");
}

TEST_F(InCellEditorTest, AReadingWithoutDefaultDoesNotDependOnTheReadingBefore)
{
    OpenDates();
    char format[] = "hh:nn";
    char time[] = "12:05";
    char day[] = "2001-02-03 00:00";
    char dayFormat[] = "yyyy-mm-dd hh:nn";
    const double earlier = editor->TryToTransformTextStrIngtoExdendeDateTimeBitPattern(day, 255, dayFormat,
                                                                                        UNDEFINED_VALUE);
    const double fresh = editor->TryToTransformTextStrIngtoExdendeDateTimeBitPattern(time, 255, format,
                                                                                      UNDEFINED_VALUE);
    // The day a time-only text lands on comes from its own default, or from today.
    EXPECT_EQ(editor->TryToTransformTextStrIngtoExdendeDateTimeBitPattern(time, 255, format, earlier),
              earlier + (12 * 60 + 5) * 60000.0);
    EXPECT_EQ(editor->TryToTransformTextStrIngtoExdendeDateTimeBitPattern(time, 255, format, UNDEFINED_VALUE), fresh);
    EXPECT_EQ(Formatted(fresh), "2026-06-15 12:05");
    char junk[] = "no time";
    EXPECT_EQ(editor->TryToTransformTextStrIngtoExdendeDateTimeBitPattern(junk, 255, format, earlier),
              UNDEFINED_VALUE);
}

TEST_F(InCellEditorTest, PicturesOfTheEditorsInTheirCells)
{
    OpenDates();
    ShowWindow(editor->GetWindowPtr());
    SelectWindow(editor->GetWindowPtr());
    Rect cell = CellRect(2, 1);
    ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, 0), 1);
    char typed[] = "12.75";
    editor->SetEditTextCharTextForCorP(typed, 1);
    editor->ShowEditControlOrPseudo();
    editor->SetKeyboardFocusForCorP();
    EXPECT_EQ(SaveWindowsAsSeenToPNG({editor->GetWindowPtr(), editor->Pseudo()->GetWindowPtr()},
                                     Png("editor-number-cell.png").c_str()),
              1);
    editor->DisposeEditControlOrPseudo();

    cell = CellRect(2, 2);
    ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, 1), 1);
    editor->ShowEditControlOrPseudo();
    EXPECT_EQ(SaveWindowsAsSeenToPNG({editor->GetWindowPtr()}, Png("editor-date-cell.png").c_str()), 1);
}

TEST_F(InCellEditorTest, CommittingAClockStoresTheDateOrTimeItShows)
{
    OpenDates();
    BXVirtualDataBase* view = editor->GetVirtualDataBase();
    struct Case {
        const char* name;
        long column;
        double expected;
    };
    LongDateRec now;
    now.year = kYear;
    now.month = kMonth;
    now.day = kDay;
    now.hour = kHour;
    now.minute = kMinute;
    now.second = kSecond;
    const Case cases[] = {{"date", 1, GetDateRecAsDFP(&now)}, {"time", 3, kHour * 3600.0 + kMinute * 60.0 + kSecond}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect cell = CellRect(2, c.column + 1);
        ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, c.column), 1);
        editor->editCellKind = 2;
        editor->editedObject = 1;
        editor->editedVariable = static_cast<int32_t>(c.column);
        EXPECT_NE(EditorText(), "");
        editor->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        EXPECT_EQ(view->GetValue(1L, c.column), c.expected);
        EXPECT_EQ(editor->HasAnEditControlOrPseudo(), 0);
    }
}

// A date or time typed into a clock is stored only when the whole text is one: a text that
// is none (a thirteenth month, 30 February, 25 o'clock, a letter at the end) leaves the
// cell as it was. A time clock reads 12-hour times as a time column does; it refused them. The clock took whatever part of the text read while it was typed, so
// 2021-13-45 stored 2021-01 with the old day and 2021-02-30 a day that does not exist.
TEST_F(InCellEditorTest, AClockStoresOnlyAWholeDateOrTimeTyped)
{
    OpenDates();
    BXVirtualDataBase* view = editor->GetVirtualDataBase();
    const double oldDate = Day(2000, 7, 14);
    const double oldTime = 8 * 3600.0 + 9 * 60.0 + 10;
    const double typed = Day(2021, 3, 4);
    struct Case {
        long column;
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {1, "2021-13-45", oldDate},  {1, "2021-02-30", oldDate},        {1, "2021-03-04x", oldDate},
        {1, "2021-3", oldDate},      {1, "2021-03-04", typed}, {1, "2021-3-4", typed},
        {3, "25:10:00", oldTime},    {3, "12:30:75", oldTime},          {3, "12:3x", oldTime},
        {3, "07:05:03", 7 * 3600.0 + 5 * 60.0 + 3}, {3, "7:05", 7 * 3600.0 + 5 * 60.0},
        // The 12-hour form a time column takes from a pasted or converted text.
        {3, "12:00 PM", 12 * 3600.0},                {3, "11:59:59 PM", 23 * 3600.0 + 59 * 60.0 + 59},
        {3, "1:02:03 AM", 3600.0 + 2 * 60.0 + 3},    {3, "12:30 am", 30 * 60.0},
        {3, "13:00 PM", oldTime},                    {3, "3:30 XM", oldTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(view->SetValue(1L, c.column, c.column == 1 ? oldDate : oldTime), 1);
        Rect cell = CellRect(2, c.column + 1);
        ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, c.column), 1);
        editor->editCellKind = 2;
        editor->editedObject = 1;
        editor->editedVariable = static_cast<int32_t>(c.column);
        LongDateRec shown{};
        shown.year = 2000;
        shown.month = 7;
        shown.day = 14;
        shown.hour = 8;
        shown.minute = 9;
        shown.second = 10;
        ASSERT_EQ(SetClockDateTime(editor->editControl, &shown), noErr);
        editor->ShowEditControlOrPseudo();
        ASSERT_EQ(editor->SetKeyboardFocusForCorP(), noErr);
        GtkWidget* entry = FocusedClockField();
        ASSERT_NE(entry, nullptr);
        // Typed a character at a time, as the field sees it.
        const std::string text = c.text;
        for (size_t n = 1; n <= text.size(); ++n) gtk_entry_set_text(GTK_ENTRY(entry), text.substr(0, n).c_str());
        editor->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        EXPECT_EQ(view->GetValue(1L, c.column), c.expected);
    }
}

// An empty date or time cell opens its clock on today's date or the present time: a text
// typed there that is none left that in the clock, and it was stored without a beep. The
// empty cell stays empty (with a beep, as a filled cell keeps its value); a whole date or
// time is stored, and so is the clock's own text when nothing was typed.
TEST_F(InCellEditorTest, AnEmptyClockCellGivenNoDateOrTimeStaysEmpty)
{
    OpenDates();
    BXVirtualDataBase* view = editor->GetVirtualDataBase();
    const double today = Day(kYear, kMonth, kDay);
    const struct {
        long column;
        const char* text;   // null: nothing typed
        double expected;
        bool beeps;
    } cases[] = {
        {1, "2021-13-45", UNDEFINED_VALUE, true}, {1, "tomorrow", UNDEFINED_VALUE, true},
        {1, "2021-03-04", Day(2021, 3, 4), false}, {3, "25:10", UNDEFINED_VALUE, true},
        {3, "07:05:03", 7 * 3600.0 + 5 * 60.0 + 3, false},
        {1, nullptr, today, false},               {3, nullptr, kHour * 3600.0 + kMinute * 60.0 + kSecond, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(nothing typed)");
        ASSERT_EQ(view->SetValue(1L, c.column, UNDEFINED_VALUE), 1);
        Rect cell = CellRect(2, c.column + 1);
        ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, c.column), 1);
        editor->editCellKind = 2;
        editor->editedObject = 1;
        editor->editedVariable = static_cast<int32_t>(c.column);
        editor->ShowEditControlOrPseudo();
        ASSERT_EQ(editor->SetKeyboardFocusForCorP(), noErr);
        GtkWidget* entry = FocusedClockField();
        ASSERT_NE(entry, nullptr);
        if (c.text) gtk_entry_set_text(GTK_ENTRY(entry), c.text);
        const long beeps = PlatformBeepCount();
        editor->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        EXPECT_EQ(view->GetValue(1L, c.column), c.expected);
        EXPECT_EQ(PlatformBeepCount() > beeps, c.beeps);
    }
}

// The key that starts the edit of a date or time cell is the first of what is typed into its
// clock, as in the text field of any other cell: it was dropped, so 1999-12-31 typed into a
// date cell stored the year 999, and 12:30 typed into a time cell 2:30.
TEST_F(InCellEditorTest, TheKeyThatOpensAClockIsItsFirstTypedCharacter)
{
    OpenDates();
    BXVirtualDataBase* view = editor->GetVirtualDataBase();
    const struct {
        long column;
        const char* typed;
        double expected;
    } cases[] = {{1, "1999-12-31", Day(1999, 12, 31)}, {3, "12:30:05", 12 * 3600.0 + 30 * 60.0 + 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Rect cell = CellRect(2, c.column + 1);
        editor->StartTheInCellEdit(&cell, 1, c.column, c.typed[0], 0, nullptr);
        ASSERT_NE(editor->editControl, nullptr);
        ASSERT_EQ(editor->pseudoControlWindow, nullptr) << "a clock, not the field";
        GtkWidget* entry = FocusedClockField();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(std::string(gtk_entry_get_text(GTK_ENTRY(entry))), std::string(c.typed, 1));
        // The rest, typed at the caret.
        gint at = gtk_editable_get_position(GTK_EDITABLE(entry));
        gtk_editable_insert_text(GTK_EDITABLE(entry), c.typed + 1, -1, &at);
        editor->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        EXPECT_EQ(view->GetValue(1L, c.column), c.expected);
    }
}

// A text typed into a cell of an extended-format date column that reads as no date leaves
// the cell as it was: it stored the undefined value and the date was gone. An emptied
// field still empties the cell.
TEST_F(InCellEditorTest, AnExtendedDateTypedThatIsNoDateLeavesTheCell)
{
    OpenDates();
    BXVirtualDataBase* view = editor->GetVirtualDataBase();
    char format[] = "yyyy-mm-dd hh:nn";
    char written[] = "2001-02-03 04:05";
    const double old = editor->TryToTransformTextStrIngtoExdendeDateTimeBitPattern(written, 255, format, UNDEFINED_VALUE);
    ASSERT_NE(old, UNDEFINED_VALUE);
    char later[] = "2002-03-04 05:06";
    const double typed = editor->TryToTransformTextStrIngtoExdendeDateTimeBitPattern(later, 255, format, UNDEFINED_VALUE);
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"no date at all", old}, {"2002-03-04 05:06", typed}, {"", UNDEFINED_VALUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(view->SetValue(1L, 2L, old), 1);
        Rect cell = CellRect(2, 3);
        ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, 2), 1);
        editor->editCellKind = 2;
        editor->editedObject = 1;
        editor->editedVariable = 2;
        editor->editInitialText[0] = 0;   // an extended date's edit is always stored
        std::string text = c.text;
        editor->SetEditTextCharTextForCorP(text.data(), 1);
        editor->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        if (c.expected == typed) EXPECT_EQ(Formatted(view->GetValue(1L, 2L)), later);
        else EXPECT_EQ(view->GetValue(1L, 2L), c.expected);
    }
}

// Return and Tab in a clock reach the worksheet as its key presses (the clock takes none):
// they move on by their methods, as they do in the plain editor (a click on the cell below,
// or on the cell to the right, which commits this one). Return did nothing, and the clock
// stayed open until another cell was clicked; so did Tab, and what was typed for the next
// cell went on into this one's clock (12:3013:00, which is no time).
TEST_F(InCellEditorTest, ReturnAndTabInAClockMoveOnAsInThePlainEditor)
{
    OpenDates();
    const struct {
        const char* name;
        unsigned long key;
        char character;
        bool right;   // the Tab method's default: to the cell on the right
    } keys[] = {{"Return", 36, 13, false}, {"Tab", 48, 9, true}};
    for (const auto& k : keys) {
        for (long column : {1L, 3L}) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(column));
            Rect cell = CellRect(2, column + 1);
            ASSERT_EQ(editor->CreateNewEditControlForTableWindow(&cell, 1, column), 1);
            ASSERT_EQ(editor->pseudoControlWindow, nullptr) << "a clock, not the field";
            editor->editedObject = 1;
            editor->editedVariable = static_cast<int32_t>(column);
            editor->editedCellRect = cell;
            ASSERT_EQ(editor->SetKeyboardFocusForCorP(), noErr);
            editor->clicks.clear();
            EventRecord key{};
            key.what = keyDown;
            key.message = (k.key << 8) | static_cast<unsigned char>(k.character);
            editor->HandleKeyDown(key);
            ASSERT_EQ(editor->clicks.size(), 1u) << "the key did not move on";
            if (k.right) {
                EXPECT_GT(editor->clicks[0].where.h, cell.right);
                EXPECT_GT(editor->clicks[0].where.v, cell.top);
                EXPECT_LT(editor->clicks[0].where.v, cell.bottom);
            } else {
                EXPECT_GT(editor->clicks[0].where.v, cell.bottom);
                EXPECT_GT(editor->clicks[0].where.h, cell.left);
                EXPECT_LT(editor->clicks[0].where.h, cell.right);
            }
            editor->DisposeEditControlOrPseudo();
        }
    }
}

} // namespace
