// The pointer through the X server over a window's controls and its content, as a user's
// mouse moves and presses: the control under the pointer takes the press wherever it lies in
// the window (the rows of a list far from the window's corner included), away from every
// control the press is the window's content mouse-down, and the mouse is where the pointer is
// over controls as over the content. The suite moves the server's pointer, so it runs on its
// own.
#include "platform/controls/Controls.h"
#include "platform/controls/tests/TextColumnList.h"
#include "platform/core/Geometry.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/testing/TestWindowManager.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

OSStatus RowText(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                 Boolean setValue)
{
    if (setValue || property != 'name') return errDataBrowserPropertyNotSupported;
    char text[32];
    std::snprintf(text, sizeof text, "row %u", static_cast<unsigned>(item));
    CFStringRef s = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    SetDataBrowserItemDataText(data, s);
    CFRelease(s);
    return noErr;
}

// The tree view of the list control whose frame lies at `bounds` in the window's content.
GtkWidget* TreeOfListAt(WindowRef window, const Rect& bounds)
{
    GtkWidget* layer = GetWindowControlLayer(window);
    GList* children = gtk_container_get_children(GTK_CONTAINER(layer));
    GtkWidget* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) {
        GtkWidget* frame = GTK_WIDGET(c->data);
        if (!GTK_IS_SCROLLED_WINDOW(frame)) continue;
        GtkAllocation a;
        gtk_widget_get_allocation(frame, &a);
        if (std::abs(a.y - bounds.top) <= 2 && std::abs(a.x - bounds.left) <= 2) found = gtk_bin_get_child(GTK_BIN(frame));
    }
    g_list_free(children);
    return found;
}

// The middle of a row of the list in global pixels.
bool RowCentre(GtkWidget* tree, int row, int* h, int* v)
{
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    GdkRectangle cell{};
    gtk_tree_view_get_background_area(GTK_TREE_VIEW(tree), path, nullptr, &cell);
    gtk_tree_path_free(path);
    int x = 0, y = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(tree), cell.x + 30, cell.y + cell.height / 2, &x, &y);
    GtkWidget* top = gtk_widget_get_toplevel(tree);
    int tx = 0, ty = 0, ox = 0, oy = 0;
    if (!gtk_widget_translate_coordinates(tree, top, x, y, &tx, &ty)) return false;
    gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
    *h = ox + tx;
    *v = oy + ty;
    return cell.height > 0;
}

class ControlLayerRealInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable() || !xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        ResetPlatformForTest();
        Rect frame{100, 100, 460, 720};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
    }
    void TearDown() override { ResetPlatformForTest(); }

    ControlRef MakeList(const Rect& bounds, int rows, DataBrowserPropertyFlags moreFlags = 0)
    {
        TextColumnList how;
        how.data = RowText;
        how.columnFlags = kDataBrowserListViewSelectionColumn | moreFlags;
        how.title = CFSTR("Name");
        how.minimumWidth = 150;
        ControlRef list = MakeTextColumnList(window_, bounds, how);
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        AddDataBrowserItems(list, kDataBrowserNoItem, rows, nullptr, 0);
        SetDataBrowserSelectionFlags(list, kDataBrowserSelectOnlyOne);
        return list;
    }

    // A sheet of the given frame whose one push button counts its hits in *hits.
    static WindowRef SheetWithACountingButton(Rect frame, const Rect& place, CFStringRef title, int* hits)
    {
        WindowRef sheet = nullptr;
        if (CreateNewWindow(kSheetWindowClass, 0, &frame, &sheet) != noErr) return nullptr;
        ControlRef button = nullptr;
        if (CreatePushButtonControl(sheet, &place, title, &button) != noErr) return nullptr;
        const EventTypeSpec hit = {kEventClassControl, kEventControlHit};
        InstallControlEventHandler(
            button,
            [](EventHandlerCallRef, EventRef, void* data) -> OSStatus {
                ++*static_cast<int*>(data);
                return noErr;
            },
            1, &hit, hits, nullptr);
        return sheet;
    }

    void Show()
    {
        ShowWindow(window_);
        SelectWindow(window_);
        PumpUntil([](void* w) { return gtk_widget_get_mapped(GetWindowControlLayer(static_cast<WindowRef>(w))) != 0; },
                  window_, 3000);
        PumpFor(300);
        FlushEvents(everyEvent, 0);
    }

    static void ClickAt(int h, int v)
    {
        xtestpointer::MoveTo(h, v);
        PumpFor(80);
        xtestpointer::Button(1, true);
        PumpFor(80);
        xtestpointer::Button(1, false);
        PumpFor(200);
    }

    // A shown window of the class, with one text field holding "abc".
    static WindowRef ShownWindowWithAField(WindowClass kind, ControlRef* field)
    {
        Rect frame{150, 150, 350, 450};
        WindowRef w = nullptr;
        if (CreateNewWindow(kind, kWindowStandardHandlerAttribute, &frame, &w) != noErr) return nullptr;
        Rect r{20, 20, 42, 220};
        if (CreateEditUnicodeTextControl(w, &r, CFSTR("abc"), false, nullptr, field) != noErr) {
            DisposeWindow(w);
            return nullptr;
        }
        ShowWindow(w);
        PumpUntil([](void* p) { return gtk_widget_get_mapped(GetWindowControlLayer(static_cast<WindowRef>(p))) != 0; }, w,
                  3000);
        return w;
    }

    // The body run in a shown palette and in a shown document, each with one text field
    // holding "abc"; the window goes after it.
    template <class Body>
    static void InAPaletteAndADocument(Body body)
    {
        for (WindowClass kind : {kFloatingWindowClass, kDocumentWindowClass}) {
            const bool palette = kind == kFloatingWindowClass;
            SCOPED_TRACE(palette ? "palette" : "document");
            ControlRef field = nullptr;
            WindowRef w = ShownWindowWithAField(kind, &field);
            ASSERT_NE(w, nullptr);
            body(w, field, palette);
            DisposeWindow(w);
            FlushEvents(everyEvent, 0);
        }
    }

    // Whether a key press reached the queue within `waits` rounds of 10 ms; it is taken.
    static bool QueuedKey(int waits, EventRecord* e)
    {
        for (int i = 0; i < waits; ++i) {
            PumpFor(10);
            if (GetNextEvent(keyDownMask, e)) return true;
        }
        return false;
    }

    WindowRef window_ = nullptr;
};

TEST_F(ControlLayerRealInputTest, APressOnARowSelectsItWhereverTheListLies)
{
    // One list at the content's top left corner and two further in: the server's window
    // under the pointer must be each list's rows, not its frame.
    const Rect places[] = {{10, 10, 128, 300}, {136, 10, 254, 300}, {160, 330, 340, 600}};
    std::vector<ControlRef> lists;
    for (const Rect& r : places) lists.push_back(MakeList(r, 6));
    Show();
    for (size_t n = 0; n < lists.size(); ++n) {
        ASSERT_NE(lists[n], nullptr);
        GtkWidget* tree = TreeOfListAt(window_, places[n]);
        ASSERT_NE(tree, nullptr) << "list " << n;
        for (int row : {1, 4}) {
            SCOPED_TRACE(testing::Message() << "list " << n << ", row " << row);
            int h = 0, v = 0;
            ASSERT_TRUE(RowCentre(tree, row, &h, &v));
            ClickAt(h, v);
            EXPECT_TRUE(IsDataBrowserItemSelected(lists[n], static_cast<DataBrowserItemID>(row + 1)));
            ItemCount count = 0;
            GetDataBrowserItemCount(lists[n], kDataBrowserNoItem, false, kDataBrowserItemIsSelected, &count);
            EXPECT_EQ(count, 1u);
        }
    }
    SnapshotWindowToPNG(window_, ReviewPicturePath("control-layer-lists.png").c_str());
}

TEST_F(ControlLayerRealInputTest, APressAwayFromTheControlsIsTheContentsAndOneOnAListIsNot)
{
    const Rect listPlace{136, 10, 254, 300};
    ControlRef list = MakeList(listPlace, 6);
    ASSERT_NE(list, nullptr);
    Show();
    Rect content{};
    GetWindowBounds(window_, kWindowContentRgn, &content);

    // Over the content, between and beside the controls, the canvas takes the press.
    const Point outside[] = {{60, 400}, {300, 100}, {270, 150}};
    for (const Point& p : outside) {
        SCOPED_TRACE(testing::Message() << "at " << p.v << ", " << p.h);
        FlushEvents(everyEvent, 0);
        ClickAt(content.left + p.h, content.top + p.v);
        EventRecord down{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &down)) << "the content's mouse-down";
        EXPECT_EQ(down.where.h, content.left + p.h);
        EXPECT_EQ(down.where.v, content.top + p.v);
    }

    // On the list the list takes it, and the content hears nothing.
    FlushEvents(everyEvent, 0);
    int h = 0, v = 0;
    ASSERT_TRUE(RowCentre(TreeOfListAt(window_, listPlace), 2, &h, &v));
    ClickAt(h, v);
    EventRecord down{};
    EXPECT_FALSE(GetNextEvent(mDownMask, &down));
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 3));
}

TEST_F(ControlLayerRealInputTest, TheMouseIsWhereThePointerIsOverControlsAsOverTheContent)
{
    const Rect listPlace{136, 10, 254, 300};
    ControlRef list = MakeList(listPlace, 6);
    ControlRef button = nullptr;
    const Rect buttonPlace{20, 330, 44, 430};
    ASSERT_EQ(CreatePushButtonControl(window_, &buttonPlace, CFSTR("Apply"), &button), noErr);
    ASSERT_NE(list, nullptr);
    Show();
    Rect content{};
    GetWindowBounds(window_, kWindowContentRgn, &content);
    int rowH = 0, rowV = 0;
    ASSERT_TRUE(RowCentre(TreeOfListAt(window_, listPlace), 3, &rowH, &rowV));
    struct Place {
        const char* what;
        int h, v;
    } places[] = {{"the content", content.left + 400, content.top + 200},
                  {"a button", content.left + 380, content.top + 32},
                  {"a list's rows", rowH, rowV},
                  {"the content again", content.left + 500, content.top + 300}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        // Two steps, so that the server reports motion inside the place.
        xtestpointer::MoveTo(p.h - 3, p.v - 2);
        PumpFor(60);
        xtestpointer::MoveTo(p.h, p.v);
        PumpFor(120);
        Point mouse{};
        GetGlobalMouse(&mouse);
        EXPECT_EQ(mouse.h, p.h);
        EXPECT_EQ(mouse.v, p.v);
    }
}

}  // namespace

// A sheet wider and taller than its parent, its parent then chosen again (as a window
// manager's focus on the parent does): the press on the sheet where it lies over the parent
// is the sheet's, on its content as on its button, while the window manager keeps it above.
TEST_F(ControlLayerRealInputTest, APressOnASheetOverItsParentIsTheSheets)
{
    Rect small{200, 300, 320, 500};
    SetWindowBounds(window_, kWindowContentRgn, &small);
    int hits = 0;
    WindowRef sheet = SheetWithACountingButton(Rect{0, 0, 260, 420}, Rect{60, 150, 84, 260}, CFSTR("Calculate"), &hits);
    ASSERT_NE(sheet, nullptr);
    Show();
    ASSERT_EQ(ShowSheetWindow(sheet, window_), noErr);
    SelectWindow(window_);
    PumpUntil([](void* w) { return gtk_widget_get_mapped(GetWindowControlLayer(static_cast<WindowRef>(w))) != 0; },
              sheet, 3000);
    PumpFor(300);
    FlushEvents(everyEvent, 0);
    Rect parent{}, placed{};
    GetWindowBounds(window_, kWindowContentRgn, &parent);
    GetWindowBounds(sheet, kWindowContentRgn, &placed);
    ASSERT_GT(placed.right - placed.left, parent.right - parent.left);
    ASSERT_GT(placed.bottom - placed.top, parent.bottom - parent.top);

    // On the content, inside the parent's content too.
    const Point over{parent.top + 100, parent.left + 20};
    ASSERT_TRUE(PtInRect(over, &placed));
    ClickAt(over.h, over.v);
    EventRecord down{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &down)) << "the sheet's mouse-down";
    WindowRef found = nullptr;
    EXPECT_EQ(FindWindow(down.where, &found), inContent);
    EXPECT_EQ(found, sheet);

    // On the button, which lies over the parent.
    const Point onButton{placed.top + 72, placed.left + 205};
    ASSERT_TRUE(PtInRect(onButton, &parent));
    ClickAt(onButton.h, onButton.v);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(FindWindow(onButton, &found), inContent);
    EXPECT_EQ(found, sheet);
    HideSheetWindow(sheet);
    DisposeWindow(sheet);
}

// A press on the button of a sheet whose window went behind another document (the user
// clicked the worksheet while a viewer's chart gallery was up, then the gallery's Cancel):
// the window comes forward with its sheet, and once the sheet is put away it is the active
// window again, holding the keys. The worksheet stayed in front and active, and the viewer
// inactive behind it, without its palette until it was clicked.
TEST_F(ControlLayerRealInputTest, APressOnTheSheetOfAWindowBehindAnotherBringsTheWindowBack)
{
    // The window manager focuses the window pressed on, which is what chooses it. Started
    // here, it begins with a clean platform: the window of the suite is made again.
    TestWindowManager manager;
    if (!manager.Running()) GTEST_SKIP() << "no window manager could be started";
    if (!IsValidWindowPtr(window_)) {
        Rect frame{100, 100, 460, 720};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
    }
    int hits = 0;
    WindowRef sheet = SheetWithACountingButton(Rect{0, 0, 200, 400}, Rect{150, 150, 174, 250}, CFSTR("Cancel"), &hits);
    ASSERT_NE(sheet, nullptr);
    Show();
    ASSERT_EQ(ShowSheetWindow(sheet, window_), noErr);
    const auto mapped = [](void* w) {
        return gtk_widget_get_mapped(GetWindowControlLayer(static_cast<WindowRef>(w))) != 0;
    };
    PumpUntil(mapped, sheet, 3000);
    Rect frame{500, 100, 700, 720};
    WindowRef worksheet = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &frame, &worksheet), noErr);
    ShowWindow(worksheet);
    PumpUntil(mapped, worksheet, 3000);
    Rect placed{}, other{};
    GetWindowBounds(sheet, kWindowContentRgn, &placed);
    GetWindowBounds(worksheet, kWindowContentRgn, &other);
    ASSERT_FALSE(SectRect(&placed, &other, &frame)) << "the worksheet lies clear of the sheet";

    // The click on the worksheet, which its own click handling brings forward.
    ClickAt((other.left + other.right) / 2, (other.top + other.bottom) / 2);
    SelectWindow(worksheet);
    PumpFor(300);
    FlushEvents(everyEvent, 0);
    ASSERT_EQ(FrontNonFloatingWindow(), worksheet);

    ClickAt(placed.left + 200, placed.top + 162);
    EXPECT_EQ(hits, 1);
    // The sheet's owner puts it away.
    HideSheetWindow(sheet);
    PumpFor(300);
    EXPECT_EQ(FrontNonFloatingWindow(), window_);
    EXPECT_TRUE(IsWindowActive(window_));
    EXPECT_FALSE(IsWindowActive(worksheet));
    const auto hasTheKeys = [](void* w) {
        GtkWidget* top = gtk_widget_get_toplevel(GetWindowControlLayer(static_cast<WindowRef>(w)));
        return gtk_window_has_toplevel_focus(GTK_WINDOW(top)) != 0;
    };
    EXPECT_TRUE(PumpUntil(hasTheKeys, window_, 3000)) << "the window has the keys";
    DisposeWindow(sheet);
    DisposeWindow(worksheet);
}

TEST_F(ControlLayerRealInputTest, AClickedBevelButtonLeavesTheKeysToTheWindow)
{
    // A tool button of a viewer is a bevel button: after a click on it, the arrow and delete
    // keys still reach the window (they nudge and delete what is selected on its page). A
    // button that kept the keyboard focus took them itself, and they did nothing.
    const Rect place{10, 10, 42, 42};
    ControlRef tool = nullptr;
    ASSERT_EQ(CreateBevelButtonControl(window_, &place, CFSTR(""), kControlBevelButtonNormalBevel,
                                       kControlBehaviorToggles, nullptr, 0, 0, 0, &tool),
              noErr);
    Show();
    Rect content{};
    GetWindowBounds(window_, kWindowContentRgn, &content);
    ClickAt(content.left + 26, content.top + 26);
    EXPECT_EQ(GetControl32BitValue(tool), 1) << "the click reached the button";
    FlushEvents(everyEvent, 0);
    for (unsigned key : {GDK_KEY_Right, GDK_KEY_BackSpace}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        ASSERT_TRUE(SimulateRealKey(window_, key, 0));
        EventRecord down{};
        bool got = false;
        for (int i = 0; i < 100 && !got; ++i) {
            PumpFor(10);
            got = GetNextEvent(keyDownMask, &down);
        }
        EXPECT_TRUE(got) << "the key went to the button";
        FlushEvents(everyEvent, 0);
    }
}

// A text field of a floating palette keeps Command with A, C, V and X for itself: the
// menus' edit commands act on the document under the palette (Command-A in the layers
// palette's width selected every point of the chart). Other command keys there, and the same
// keys in a document's field, go to the queue as before.
TEST_F(ControlLayerRealInputTest, APalettesTextFieldKeepsItsEditKeys)
{
    InAPaletteAndADocument([](WindowRef w, ControlRef field, bool palette) {
        ASSERT_EQ(SetKeyboardFocus(w, field, kControlEditTextPart), noErr);
        ControlEditTextSelectionRec caret{3, 3};
        ASSERT_EQ(SetControlData(field, 0, kControlEditTextSelectionTag, sizeof caret, &caret), noErr);
        PumpFor(200);
        FlushEvents(everyEvent, 0);
        EventRecord e{};
        ASSERT_TRUE(SimulateRealKey(w, GDK_KEY_a, GDK_CONTROL_MASK));
        EXPECT_EQ(QueuedKey(palette ? 30 : 100, &e), !palette);
        if (palette) {
            ControlEditTextSelectionRec got{};
            ASSERT_EQ(GetControlData(field, 0, kControlEditTextSelectionTag, sizeof got, &got, nullptr), noErr);
            EXPECT_EQ(got.selStart, 0);
            EXPECT_EQ(got.selEnd, 3) << "the field selected its text";
        }
        FlushEvents(everyEvent, 0);
        ASSERT_TRUE(SimulateRealKey(w, GDK_KEY_s, GDK_CONTROL_MASK));
        ASSERT_TRUE(QueuedKey(100, &e)) << "a command key that edits no text is the menus'";
        EXPECT_EQ(e.message & charCodeMask, uintptr_t{'s'});
        EXPECT_TRUE(e.modifiers & cmdKey);
    });
}

// The text of a list's cell being edited keeps Command with A, C, V and X, in a document as
// in a palette: the menus' edit commands know the window's own fields, not the list's editor,
// so they did nothing there and Command-A left the caret where it was (a filter's value "0",
// selected with Command-A and typed over with "5", became "05"). Other command keys are
// still the menus'.
TEST_F(ControlLayerRealInputTest, AListCellBeingEditedKeepsItsEditKeys)
{
    ControlRef list = MakeList(Rect{10, 10, 150, 300}, 3, kDataBrowserPropertyIsEditable);
    ASSERT_NE(list, nullptr);
    Show();
    ASSERT_EQ(SetDataBrowserEditItem(list, 2, 'name'), noErr);
    GtkWindow* top = GTK_WINDOW(GetWindowGtkWindow(window_));
    auto editing = [](void* t) -> bool { return GTK_IS_ENTRY(gtk_window_get_focus(static_cast<GtkWindow*>(t))); };
    ASSERT_TRUE(PumpUntil(editing, top, 2000))
        << "no editor opened on the row";
    GtkEditable* editor = GTK_EDITABLE(gtk_window_get_focus(top));
    gtk_editable_set_position(editor, -1);
    PumpFor(100);
    FlushEvents(everyEvent, 0);

    EventRecord e{};
    ASSERT_TRUE(SimulateRealKey(window_, GDK_KEY_a, GDK_CONTROL_MASK));
    EXPECT_FALSE(QueuedKey(30, &e)) << "Command-A went to the menus";
    gint start = -1, end = -1;
    gtk_editable_get_selection_bounds(editor, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5) << "the editor did not select its text \"row 2\"";
    ASSERT_TRUE(SimulateRealKey(window_, GDK_KEY_5, 0));
    PumpFor(100);
    gchar* typed = gtk_editable_get_chars(editor, 0, -1);
    EXPECT_STREQ(typed, "5");
    g_free(typed);

    FlushEvents(everyEvent, 0);
    ASSERT_TRUE(SimulateRealKey(window_, GDK_KEY_s, GDK_CONTROL_MASK));
    ASSERT_TRUE(QueuedKey(100, &e)) << "a command key that edits no text is the menus'";
    EXPECT_EQ(e.message & charCodeMask, uintptr_t{'s'});
    SetDataBrowserEditItem(list, kDataBrowserNoItem, 0);
}

// Tab on a floating palette's canvas (where the toolkit's step on from the palette's last
// control arrives) steps into the palette's controls; a document's canvas still gets Tab as
// its key press (the worksheet moves to the next cell with it).
TEST_F(ControlLayerRealInputTest, TabOnAPalettesCanvasStepsIntoItsControls)
{
    InAPaletteAndADocument([](WindowRef w, ControlRef, bool palette) {
        GtkWidget* canvas = GetWindowCanvas(w);
        ASSERT_NE(canvas, nullptr);
        gtk_widget_grab_focus(canvas);
        PumpFor(200);
        FlushEvents(everyEvent, 0);
        GtkWindow* top = GTK_WINDOW(gtk_widget_get_toplevel(canvas));
        ASSERT_EQ(gtk_window_get_focus(top), canvas);
        ASSERT_TRUE(SimulateRealKey(w, GDK_KEY_Tab, 0));
        EventRecord e{};
        EXPECT_EQ(QueuedKey(palette ? 30 : 100, &e), !palette);
        GtkWidget* focus = gtk_window_get_focus(top);
        if (palette) {
            EXPECT_TRUE(focus && GTK_IS_ENTRY(focus)) << "the keyboard stayed on the canvas";
        } else {
            EXPECT_EQ(e.message & charCodeMask, uintptr_t{kTabCharCode});
            EXPECT_EQ(focus, canvas);
        }
    });
}
