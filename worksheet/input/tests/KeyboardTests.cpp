// The worksheet window's keys: one table of (selection, key, modifiers) giving the new
// selection or the call made, typing on one cell, the delayed paste of multi-cell text,
// and keys and a wheel step sent through the X server arriving once each.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "app/loop/EventLoop.h"
#include "platform/events/EventHandlers.h"
#include "platform/testing/ClipboardFake.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class KeyboardTest : public tablewindowtest::TableWindowTest {
protected:
    // The key goes through the queue and reaches the window as the event loop hands it on.
    void Press(uint32_t keyCode, uint8_t character, EventModifiers modifiers = 0)
    {
        PostKey(keyCode, character, modifiers);
        EventRecord event = {};
        ASSERT_TRUE(WaitNextEvent(keyDownMask, &event, 0, nullptr));
        window->HandleKeyDown(event);
    }
};

TEST_F(KeyboardTest, KeysMoveTheSelectionOrReachTheirCommand)
{
    struct Case {
        const char* name;
        longRect before;
        uint32_t key;
        uint8_t character;
        EventModifiers modifiers;
        longRect after;
        std::vector<std::pair<long, long>> scrolls;
        std::vector<std::string> calls;
    };
    const longRect none = {-1, -1, -1, -1};
    const Case cases[] = {
        {"Return, method 1: left", {3, 3, 2, 2}, kVK_Return, 13, 0, {3, 3, 1, 1}, {}, {}},
        {"shift-Return, method 1: right", {3, 3, 2, 2}, kVK_Return, 13, shiftKey, {3, 3, 3, 3}, {}, {}},
        {"Enter as Return", {3, 3, 2, 2}, kVK_ANSI_KeypadEnter, 3, 0, {3, 3, 1, 1}, {}, {}},
        {"Tab, method 2: right", {3, 3, 2, 2}, kVK_Tab, 9, 0, {3, 3, 3, 3}, {}, {}},
        {"shift-Tab: left", {3, 3, 2, 2}, kVK_Tab, 9, shiftKey, {3, 3, 1, 1}, {}, {}},
        {"Left from the first variable name stays", {0, 0, 1, 1}, kVK_LeftArrow, 28, 0, {0, 0, 1, 1}, {}, {}},
        {"Up from the first object name stays", {1, 1, 0, 0}, kVK_UpArrow, 30, 0, {1, 1, 0, 0}, {}, {}},
        {"Right past the last variable", {2, 2, 3, 3}, kVK_RightArrow, 29, 0, {2, 2, 4, 4}, {}, {}},
        {"a range collapses to its corner and moves", {2, 6, 1, 3}, kVK_DownArrow, 31, 0, {3, 3, 1, 1}, {}, {}},
        {"Down on the last visible row scrolls one row", {25, 25, 1, 1}, kVK_DownArrow, 31, 0, {26, 26, 1, 1},
         {{1, 0}}, {}},
        {"Up from the first object reaches the name row", {1, 1, 1, 1}, kVK_UpArrow, 30, 0, {0, 0, 1, 1}, {}, {}},
        {"Escape clears", {2, 6, 1, 3}, kVK_Escape, 27, 0, none, {}, {}},
        {"Delete clears the cells", {2, 2, 1, 1}, kVK_Delete, 8, 0, {2, 2, 1, 1}, {}, {"DoClearCommand"}},
        {"Down without a selection scrolls", none, kVK_DownArrow, 31, 0, none, {{1, 0}}, {}},
        {"Left without a selection at the first column", none, kVK_LeftArrow, 28, 0, none, {{0, -1}}, {}},
    };
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuText}}, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->returnKeyMethod = 1;
        window->anchorObject = 0;
        window->anchorVariable = 0;
        window->lastVisibleObject = 24;
        window->lastVisibleVariable = 6;
        window->scrolls.clear();
        window->calls.clear();
        window->SetCellSelection(c.before.top, c.before.bottom, c.before.left, c.before.right);
        Press(c.key, c.character, c.modifiers);
        EXPECT_TRUE(SameRect(window->cellSelection, c.after))
            << window->cellSelection.top << ".." << window->cellSelection.bottom << " x " << window->cellSelection.left
            << ".." << window->cellSelection.right;
        EXPECT_EQ(window->scrolls, c.scrolls);
        EXPECT_EQ(window->calls, c.calls);
        EXPECT_TRUE(SameRect(window->targetCell, none));
    }
}

TEST_F(KeyboardTest, PageKeysScrollByAScreenOfRows)
{
    Open({{"a", kMenuNumber}}, 40);
    struct Case {
        uint32_t key;
        uint8_t character;
        std::pair<long, long> scroll;
    };
    // 40 objects, 20 a page: Page Down stops at the last page's anchor, as End does.
    const Case cases[] = {{kVK_PageUp, 11, {0, 2}}, {kVK_PageDown, 12, {20, 2}}, {kVK_Home, 1, {0, 0}}};
    for (const Case& c : cases) {
        window->anchorObject = 5;
        window->anchorVariable = 2;
        window->lastVisibleObject = 24;
        window->scrolls.clear();
        // The event loop gives these keys commands of their own; the window's engine serves
        // them when they reach it.
        EventRecord event = {};
        event.what = keyDown;
        event.message = (static_cast<uintptr_t>(c.key) << 8) | c.character;
        window->HandleKeyDown(event);
        EXPECT_EQ(window->scrolls, (std::vector<std::pair<long, long>>{c.scroll})) << c.key;
    }
}

TEST_F(KeyboardTest, TypingOnOneCellStartsAnEditThere)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}}, 10);
    window->SetCellSelection(2, 2, 1, 1);
    Rect cell = {0, 0, 0, 0};
    window->GetCellRectFromContinuousCellSelectionAnchor(&cell);
    Press(26, '7');
    ASSERT_EQ(window->clicks.size(), 1u);
    EXPECT_EQ(window->clicks[0].where.v, (cell.top + cell.bottom) / 2);
    EXPECT_EQ(window->clicks[0].where.h, cell.left + 4);
    EXPECT_EQ(window->clicks[0].character, '7');

    // The text-input path brings the typed text with it.
    EXPECT_EQ(SendTypedText(window, 26, u"7", 1), noErr);
    ASSERT_EQ(window->clicks.size(), 2u);
    EXPECT_EQ(window->clicks[1].character, 1);
    EXPECT_EQ(window->clicks[1].text, std::string("7\0", 2));

    // A key beyond ASCII from the queue starts the edit with its own text: its character
    // code, a Mac Roman byte or "?" for a character Mac Roman lacks, cannot.
    struct Typed {
        const char* utf8;
        uint8_t characterCode;
        std::u16string units;
    };
    for (const Typed& t : {Typed{"é", 0x8E, u"é"}, Typed{"中", '?', u"中"}}) {
        SCOPED_TRACE(t.utf8);
        window->clicks.clear();
        EventRecord event = {};
        event.what = keyDown;
        event.message = t.characterCode;
        std::strcpy(event.text, t.utf8);
        window->HandleKeyDown(event);
        ASSERT_EQ(window->clicks.size(), 1u);
        EXPECT_EQ(window->clicks[0].character, 1);
        const std::string bytes(reinterpret_cast<const char*>(t.units.data()), t.units.size() * 2);
        EXPECT_EQ(window->clicks[0].text, bytes);
    }

    for (auto select : {+[](RecordingTableWindow* w) { w->SetObjectRangeCellSelection(2, 3, 0); },
                        +[](RecordingTableWindow* w) { w->SetCellSelection(2, 3, 1, 1); }}) {
        window->clicks.clear();
        select(window);
        Press(26, '7');
        EXPECT_TRUE(window->clicks.empty());
    }
}

TEST_F(KeyboardTest, CommandVWithSeveralCellsIsLeftToTheWorksheet)
{
    Open({{"a", kMenuNumber}}, 5);
    auto commandV = [&]() {
        EventRef raw = nullptr, input = nullptr;
        CreateEvent(nullptr, kEventClassKeyboard, kEventRawKeyDown, 0, 0, &raw);
        uint32_t modifiers = cmdKey;
        SetEventParameter(raw, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
        CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, 0, 0, &input);
        SetEventParameter(input, kEventParamTextInputSendKeyboardEvent, typeEventRef, sizeof raw, &raw);
        SetEventParameter(input, kEventParamTextInputSendText, typeUnicodeText, 2, u"v");
        int answer = window->CanWeLetTheDefaultHandlerHandleThisEvent(nullptr, nullptr, input);
        ReleaseEvent(input);
        ReleaseEvent(raw);
        return answer;
    };
    struct Case {
        const char* name;
        std::string text;
        int answer;
    };
    const Case cases[] = {
        {"one line goes into the editor", "12.5", 1},
        {"two cells are pasted by the worksheet", "1\t2", 0},
        {"a long text is pasted by the worksheet", std::string(300, 'x'), 0},
        {"a trailing tab is still one cell", "abc\t", 1},
    };
    for (const Case& c : cases) {
        window->delayedPastePending = 0;
        FakeForeignClipboard({{"UTF8_STRING", c.text}});
        EXPECT_EQ(commandV(), c.answer) << c.name;
        EXPECT_EQ(window->delayedPastePending, c.answer ? 0 : 1) << c.name;
    }
    window->delayedPastePending = 1;
    window->editCellKind = 2;
    window->editedObject = 1;
    window->editedVariable = 0;
    window->Idle();
    EXPECT_EQ(window->delayedPastePending, 0);
    EXPECT_EQ(window->calls, (std::vector<std::string>{"DoPasteCommand"}));
    EXPECT_TRUE(SameRect(window->cellSelection, {2, 2, 1, 1})) << "from the cell that was edited";
}

// Real input through the X server: run alone by the test command.
class KeyboardRealInputTest : public KeyboardTest {};

class WheelCountingWindow : public RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;
    int wheelSteps = 0;
    void HandleMouseWheelAxisY(int axis, int a, int b, int c, int delta) override
    {
        ++wheelSteps;
        RecordingTableWindow::HandleMouseWheelAxisY(axis, a, b, c, delta);
    }
};

TEST_F(KeyboardRealInputTest, ArrowKeysAndAWheelStepArriveOnce)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(viewtest::MakeSheet("sheet", {{"a", kMenuNumber}, {"b", kMenuNumber}}, 60), 1);
    char name[] = "sheet";
    int status = 0;   // registered and shown
    auto* counting = new WheelCountingWindow(name, view, &status);
    window = counting;
    ASSERT_EQ(status, 1);
    PumpFor(200);
    window->SetCellSelection(3, 3, 1, 1);

    auto pumpKeys = [&](int milliseconds) {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(keyDownMask | autoKeyMask, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
    };
    struct Step {
        unsigned keyval;
        longRect after;
    };
    const Step steps[] = {{GDK_KEY_Down, {4, 4, 1, 1}}, {GDK_KEY_Right, {4, 4, 2, 2}}, {GDK_KEY_Up, {3, 3, 2, 2}},
                          {GDK_KEY_Left, {3, 3, 1, 1}}};
    for (const Step& s : steps) {
        ASSERT_TRUE(SimulateRealKey(window->GetWindowPtr(), s.keyval, 0));
        pumpKeys(300);
        EXPECT_TRUE(SameRect(window->cellSelection, s.after)) << s.keyval;
    }

    // The wheel step reaches the window's event target once; the application's wheel
    // responder hands it to the window's wheel operation, at most once.
    static int wheelEvents = 0;
    wheelEvents = 0;
    EventTypeSpec wheel = {kEventClassMouse, kEventMouseWheelMoved};
    EventHandlerRef counter = nullptr;
    ASSERT_EQ(InstallWindowEventHandler(
                  window->GetWindowPtr(),
                  NewEventHandlerUPP([](EventHandlerCallRef, EventRef, void*) -> OSStatus {
                      ++wheelEvents;
                      return eventNotHandledErr;
                  }),
                  1, &wheel, nullptr, &counter),
              noErr);
    Point inside = {120, 300};
    ASSERT_TRUE(SimulateRealClick(window->GetWindowPtr(), inside, 5, 0));
    PumpUntil([](void*) { return wheelEvents > 0; }, nullptr, 2000);
    PumpFor(200);
    EXPECT_EQ(wheelEvents, 1);
    EXPECT_LE(counting->wheelSteps, 1);
    RemoveEventHandler(counter);
}

} // namespace

namespace {

// The grid's data area as the screen shows it and as the window drew it, painted into two
// surfaces of its size; false when the screen cannot be read.
bool ScreenAndDrawingOfTheData(BXTableWindow* w, long anchor, cairo_surface_t** screen, cairo_surface_t** drawn)
{
    GtkWidget* canvas = GetWindowCanvas(w->GetWindowPtr());
    CGrafPtr port = w->GetBaseWindowPort();
    cairo_surface_t* backing = port ? GetPortSurface(port) : nullptr;
    if (!canvas || !gtk_widget_get_window(canvas) || !backing) return false;
    Rect content;
    w->GetContentRect(content);
    // From the first data cell in view, left of the scroll bar and above the other.
    longRect first = {static_cast<int32_t>(anchor + 1), static_cast<int32_t>(anchor + 1), 1, 1};
    Rect cell;
    w->GetCellRectFromlongRectTopLeftCellCoordinates(&first, &cell);
    const int x = cell.left - 2, y = cell.top - 1, width = content.right - 16 - x, height = content.bottom - 16 - y;
    GdkPixbuf* shown = gdk_pixbuf_get_from_window(gtk_widget_get_window(canvas), x, y, width, height);
    if (!shown) return false;
    *screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    *drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(*screen);
    gdk_cairo_set_source_pixbuf(cr, shown, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cr = cairo_create(*drawn);
    cairo_set_source_surface(cr, backing, -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    g_object_unref(shown);
    return true;
}

} // namespace

// Typing a value and arrow steps that scroll show on the screen exactly what the window
// drew: each shows only the part it changed, and no part it changed is left unshown.
TEST_F(KeyboardRealInputTest, TheScreenShowsWhatTypingAndArrowStepsDrew)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(viewtest::MakeSheet("sheet", {{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuText}}, 80),
                          1);
    char name[] = "sheet";
    int status = 0;   // registered and shown
    auto sheet = std::make_unique<OpenTableWindow>(name, view, &status);
    ASSERT_EQ(status, 1);
    PumpFor(300);

    // A value typed into a cell in view, committed.
    longRect cell = {3, 3, 2, 2};
    Rect r;
    sheet->GetCellRectFromlongRectTopLeftCellCoordinates(&cell, &r);
    sheet->StartTheInCellEdit(&r, 2, 1, 0, 0, nullptr);
    ASSERT_TRUE(sheet->HasAnEditControlOrPseudo());
    char typed[] = "1234.5";
    sheet->SetEditTextCharTextForCorP(typed, 0);
    sheet->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    PumpFor(300);

    // Down past the last row in view and back up past the first, each scrolling a row,
    // and a step that scrolls nothing.
    auto press = [&](uint32_t key, uint8_t character) {
        PostKey(key, character, 0);
        EventRecord event = {};
        ASSERT_TRUE(WaitNextEvent(keyDownMask, &event, 0, nullptr));
        sheet->HandleKeyDown(event);
    };
    const long last = sheet->lastVisibleObject + 1;
    sheet->SetCellSelection(last, last, 1, 1);
    press(kVK_DownArrow, 31);
    press(kVK_DownArrow, 31);
    press(kVK_RightArrow, 29);
    sheet->SetCellSelection(sheet->anchorObject + 1, sheet->anchorObject + 1, 2, 2);
    press(kVK_UpArrow, 30);
    PumpFor(300);
    press(kVK_RightArrow, 29);   // after the scrolls are shown: it stands alone
    PumpFor(300);

    cairo_surface_t* screen = nullptr;
    cairo_surface_t* drawn = nullptr;
    ASSERT_TRUE(ScreenAndDrawingOfTheData(sheet.get(), sheet->anchorObject, &screen, &drawn));
    cairo_surface_write_to_png(screen, "worksheet-screen-after-typing-and-steps.png");
    cairo_surface_write_to_png(drawn, "worksheet-drawing-after-typing-and-steps.png");
    EXPECT_EQ(CompareSurfaces(screen, drawn, 2), 0);
    cairo_surface_destroy(screen);
    cairo_surface_destroy(drawn);
}

namespace {

struct KeyboardBarPeek : OpenTableWindow {
    using OpenTableWindow::placardColumnWidth;
    using OpenTableWindow::verticalScrollBar;
};

} // namespace

// Page steps and a thumb move of the vertical bar show on the screen the rows they drew,
// row numbers and names included, without waiting for an update.
TEST_F(KeyboardRealInputTest, PageStepsAndThumbMovesShowTheRowsTheyDrew)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(viewtest::MakeSheet("sheet", {{"a", kMenuNumber}, {"b", kMenuNumber}}, 300), 1);
    char name[] = "sheet";
    int status = 0;   // registered and shown
    auto sheet = std::make_unique<OpenTableWindow>(name, view, &status);
    ASSERT_EQ(status, 1);
    // The shown window is first drawn by its update, as the main loop gives it.
    EventRecord update{};
    while (GetNextEvent(updateMask, &update)) DispatchMainLoopEvent(&update);
    PumpFor(300);
    ControlRef bar = sheet.get()->*(&KeyboardBarPeek::verticalScrollBar);
    ASSERT_NE(bar, nullptr);
    struct Step {
        const char* name;
        short part;
        long thumbValue;
    };
    for (const Step& step : {Step{"page down", 23, 0}, Step{"page up", 22, 0}, Step{"thumb", 129, 120}}) {
        SCOPED_TRACE(step.name);
        const long before = sheet->anchorObject;
        if (step.thumbValue) SetControl32BitValue(bar, static_cast<SInt32>(step.thumbValue));
        sheet->ScrollBarActionVertPublic(bar, step.part);
        ASSERT_NE(sheet->anchorObject, before);
        PumpFor(300);
        // The row-number and name columns of the first dozen rows.
        GtkWidget* canvas = GetWindowCanvas(sheet->GetWindowPtr());
        cairo_surface_t* backing = GetPortSurface(sheet->GetBaseWindowPort());
        ASSERT_TRUE(canvas && gtk_widget_get_window(canvas) && backing);
        const int top = 60, width = sheet.get()->*(&KeyboardBarPeek::placardColumnWidth) + sheet->objectNameColumnWidth, height = 200;
        GdkPixbuf* shown = gdk_pixbuf_get_from_window(gtk_widget_get_window(canvas), 0, top, width, height);
        ASSERT_NE(shown, nullptr);
        cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(screen);
        gdk_cairo_set_source_pixbuf(cr, shown, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cr = cairo_create(drawn);
        cairo_set_source_surface(cr, backing, 0, -top);
        cairo_paint(cr);
        cairo_destroy(cr);
        g_object_unref(shown);
        EXPECT_EQ(CompareSurfaces(screen, drawn, 2), 0);
        cairo_surface_destroy(screen);
        cairo_surface_destroy(drawn);
    }
}
