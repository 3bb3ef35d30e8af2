// Windows on the virtual X server: GTK windows for the models, real input through
// WaitNextEvent, the window manager's requests, updates and snapshots. Skipped cleanly
// without a display.
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/testing/TestWindowManager.h"
#include "platform/windows/WindowMenuBar.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#ifdef GDK_WINDOWING_X11
#include <X11/Xatom.h>
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

class WindowsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
    }
    void TearDown() override { ResetPlatformForTest(); }

    static WindowRef Make(WindowClass c, Rect bounds)
    {
        WindowRef w = nullptr;
        EXPECT_EQ(CreateNewWindow(c, kWindowStandardDocumentAttributes | kWindowStandardHandlerAttribute, &bounds, &w),
                  noErr);
        ShowWindow(w);
        return w;
    }

    static bool Mapped(void* w)
    {
        GtkWidget* canvas = GetWindowCanvas(static_cast<WindowRef>(w));
        return canvas && gtk_widget_get_mapped(canvas) && gtk_widget_get_window(canvas) &&
               gdk_window_is_viewable(gtk_widget_get_window(canvas));
    }

    // The next event of the mask, waiting up to `ticks` of real time.
    static bool Next(EventMask mask, EventRecord* e, int ticks = 300)
    {
        for (int i = 0; i < ticks; ++i) {
            if (WaitNextEvent(mask, e, 1, nullptr)) return true;
        }
        return false;
    }

    // A real click and its press through the queue. The X server is shared with tests
    // running at the same time, whose pointer grabs can swallow a synthetic click: it
    // is sent again a few times before the test gives up.
    static bool ClickAndTakePress(WindowRef w, Point local, EventRecord* e, WindowRef first = nullptr)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (first && !SimulateRealClick(first, local, 1, 0)) return false;
            if (!SimulateRealClick(w, local, 1, 0)) return false;
            if (Next(mDownMask, e, 90)) return true;
        }
        return false;
    }
};

// Tests that send real input through the X server, follow its focus or hold its pointer
// run on their own after the others (test.sh picks them out by the "RealInputTest" suffix):
// tests running side by side share the server, its pointer and its focus.
class WindowsRealInputTest : public WindowsDisplayTest {};

TEST_F(WindowsDisplayTest, WindowsByClassKeepTheirOrderOnScreen)
{
    WindowRef doc = Make(kDocumentWindowClass, Rect{100, 100, 300, 400});
    WindowRef palette = Make(kFloatingWindowClass, Rect{120, 500, 220, 600});
    ASSERT_TRUE(PumpUntil(Mapped, doc, 3000));
    ASSERT_TRUE(PumpUntil(Mapped, palette, 3000));
    EXPECT_EQ(FrontWindow(), palette);
    EXPECT_EQ(FrontNonFloatingWindow(), doc);
    EXPECT_TRUE(IsWindowActive(doc));
    GtkWidget* top = GetWindowGtkWindow(palette);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(gtk_window_get_type_hint(GTK_WINDOW(top)), GDK_WINDOW_TYPE_HINT_UTILITY);
    EXPECT_NE(GetWindowControlLayer(doc), nullptr);

    EventRecord e;
    ASSERT_TRUE(Next(activMask, &e));
    EXPECT_EQ(reinterpret_cast<WindowRef>(e.message), doc);
    EXPECT_TRUE(e.modifiers & activeFlag);
}

TEST_F(WindowsDisplayTest, UpdatesPaintTheBackingStoreAndASnapshotSavesIt)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 200, 250});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    EventRecord e;
    ASSERT_TRUE(Next(updateMask, &e));
    ASSERT_EQ(reinterpret_cast<WindowRef>(e.message), w);
    SetPort(GetWindowPort(w));
    BeginUpdate(w);
    RGBColor blue{0, 0, 0xFFFF};
    RGBForeColor(&blue);
    Rect all;
    GetWindowPortBounds(w, &all);
    PaintRect(&all);
    EndUpdate(w);
    QDFlushPortBuffer(GetWindowPort(w), nullptr);

    std::string path = std::string(g_get_tmp_dir()) + "/quorel-window-snapshot-" + std::to_string(getpid()) + ".png";
    ASSERT_EQ(SnapshotWindowToPNG(w, path.c_str()), 1);
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_GE(cairo_image_surface_get_width(png), 150);
    cairo_surface_flush(png);
    auto* pixel = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(png));
    EXPECT_EQ(pixel[0] & 0x00FFFFFF, 0x0000FFu);
    cairo_surface_destroy(png);
    unlink(path.c_str());
}

// An inverting pen's drawing shows on the screen as the inverse of what lies under it, on a
// light background as on a dark one, and drawing it again takes it away. The rubber band and
// the rulers' marks are drawn so; shown over the page, they were white on white.
TEST_F(WindowsDisplayTest, InvertedDrawingShowsAsTheInverseOfWhatLiesUnderIt)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 200, 300});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    SetPort(GetWindowPort(w));
    BeginUpdate(w);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0}, blue{0, 0, 0xFFFF};
    const Rect light{0, 0, 100, 100}, dark{0, 100, 100, 200};
    RGBForeColor(&white);
    PaintRect(&light);
    RGBForeColor(&blue);
    PaintRect(&dark);
    EndUpdate(w);
    const Rect band{40, 20, 60, 180};
    auto invertTheBand = [&] {
        RGBForeColor(&black);
        PenMode(patXor);
        PaintRect(&band);
        PenNormal();
        QDFlushPortBuffer(GetWindowPort(w), nullptr);
        PumpFor(200);
    };
    auto shown = [&](int h, int v) {
        GdkPixbuf* p = gdk_pixbuf_get_from_window(gtk_widget_get_window(GetWindowCanvas(w)), h, v, 1, 1);
        if (!p) return 0xFF000000u;
        const unsigned char* s = gdk_pixbuf_read_pixels(p);
        const uint32_t rgb = (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
        g_object_unref(p);
        return rgb;
    };
    invertTheBand();
    EXPECT_EQ(shown(50, 50), 0x000000u) << "white inverted";
    EXPECT_EQ(shown(150, 50), 0xFFFF00u) << "blue inverted";
    EXPECT_EQ(shown(50, 20), 0xFFFFFFu) << "outside the band";
    EXPECT_EQ(shown(150, 80), 0x0000FFu) << "outside the band";
    invertTheBand();
    EXPECT_EQ(shown(50, 50), 0xFFFFFFu) << "inverted twice";
    EXPECT_EQ(shown(150, 50), 0x0000FFu) << "inverted twice";
    DisposeWindow(w);
}

TEST_F(WindowsRealInputTest, RealClicksAndKeysArriveThroughWaitNextEvent)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{150, 150, 350, 450});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    PumpFor(100);
    FlushEvents(everyEvent, 0);

    EventRecord e;
    ASSERT_TRUE(ClickAndTakePress(w, Point{20, 30}, &e));
    WindowRef found = nullptr;
    EXPECT_EQ(FindWindow(e.where, &found), inContent);
    EXPECT_EQ(found, w);
    Rect content;
    GetWindowBounds(w, kWindowContentRgn, &content);
    EXPECT_EQ(e.where.h - content.left, 30);
    EXPECT_EQ(e.where.v - content.top, 20);
    ASSERT_TRUE(Next(mUpMask, &e));

    ASSERT_TRUE(SimulateRealKey(w, GDK_KEY_F5, GDK_CONTROL_MASK));
    ASSERT_TRUE(Next(keyDownMask, &e));
    EXPECT_EQ(e.virtualKey, uint32_t{kVK_F5});
    EXPECT_EQ(e.message & charCodeMask, uintptr_t{kFunctionKeyCharCode});
    EXPECT_TRUE(e.modifiers & cmdKey);
}

// The window system's report of a toplevel size, as its configure event brings it.
void ReportTheToplevelSize(WindowRef w, int width, int height)
{
    GtkWidget* gtkWindow = GetWindowGtkWindow(w);
    GdkEvent* e = gdk_event_new(GDK_CONFIGURE);
    e->configure.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(gtkWindow)));
    e->configure.send_event = TRUE;
    e->configure.width = width;
    e->configure.height = height;
    gboolean handled = FALSE;
    g_signal_emit_by_name(gtkWindow, "configure-event", e, &handled);
    gdk_event_free(e);
}

Rect ContentOf(WindowRef w)
{
    Rect r{};
    GetWindowBounds(w, kWindowContentRgn, &r);
    return r;
}

// The window system's report of a size asked for before the newest request comes late:
// it must not size the window back. A size nobody asked for (the user's) is taken.
TEST_F(WindowsDisplayTest, ALateReportOfAnEarlierSizeDoesNotUndoTheNewestOne)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 300, 400});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    PumpFor(100);
    auto width = [&] { return ContentOf(w).right - ContentOf(w).left; };
    SizeWindow(w, 700, 500, false);
    SizeWindow(w, 320, 240, false);
    ReportTheToplevelSize(w, 700, 500);
    EXPECT_EQ(width(), 320) << "the late report of the first size undid the second";
    ReportTheToplevelSize(w, 320, 240);
    EXPECT_EQ(width(), 320);
    ReportTheToplevelSize(w, 360, 280);
    EXPECT_EQ(width(), 360) << "a size the program did not ask for is the user's";
}

// A menu bar set on a shown window grows the toplevel above the content, which keeps its
// size. The report of the toplevel's old size that the window system sends for the move
// comes after the bar: it is stale, not a content shorter by the bar's height.
TEST_F(WindowsDisplayTest, TheOldSizeReportedAfterAMenuBarCameLeavesTheContentAsItWas)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 300, 400});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    PumpFor(100);
    ReportTheToplevelSize(w, 300, 200);
    GtkWidget* bar = gtk_menu_bar_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("File"));
    SetWindowMenuBarWidget(w, bar);
    int barHeight = 0;
    gtk_widget_get_preferred_height(bar, nullptr, &barHeight);
    ASSERT_GT(barHeight, 0);
    ReportTheToplevelSize(w, 300, 200);
    Rect r = ContentOf(w);
    EXPECT_EQ(r.bottom - r.top, 200) << "the toplevel's size from before the bar shortened the content";
    ReportTheToplevelSize(w, 300, 200 + barHeight);
    r = ContentOf(w);
    EXPECT_EQ(r.bottom - r.top, 200);
    EXPECT_EQ(r.right - r.left, 300);
    // Shortened by the user, it takes the size.
    ReportTheToplevelSize(w, 300, 150 + barHeight);
    r = ContentOf(w);
    EXPECT_EQ(r.bottom - r.top, 150);
}

TEST_F(WindowsDisplayTest, TheCloseRequestReachesTheWindowHandler)
{
    WindowRef keep = Make(kDocumentWindowClass, Rect{100, 100, 200, 200});
    ASSERT_TRUE(PumpUntil(Mapped, keep, 3000));
    int closes = 0;
    EventTypeSpec close = {kEventClassWindow, kEventWindowClose};
    InstallWindowEventHandler(
        keep,
        [](EventHandlerCallRef, EventRef, void* data) -> OSStatus {
            ++*static_cast<int*>(data);
            return noErr;  // keeps the window open
        },
        1, &close, &closes, nullptr);
    gtk_window_close(GTK_WINDOW(GetWindowGtkWindow(keep)));
    PumpUntil([](void* c) { return *static_cast<int*>(c) > 0; }, &closes, 2000);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(IsValidWindowPtr(keep));

    // Without a close box nobody but the standard handler answers: it closes the window.
    WindowRef goes = nullptr;
    Rect bounds{100, 300, 200, 400};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &bounds, &goes), noErr);
    ShowWindow(goes);
    ASSERT_TRUE(PumpUntil(Mapped, goes, 3000));
    gtk_window_close(GTK_WINDOW(GetWindowGtkWindow(goes)));
    PumpUntil([](void* w) { return !IsValidWindowPtr(static_cast<WindowRef>(w)); }, goes, 2000);
    EXPECT_FALSE(IsValidWindowPtr(goes));

    // One with an owner is the owner's to close: it stays.
    WindowRef owned = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &bounds, &owned), noErr);
    SetWRefCon(owned, reinterpret_cast<SRefCon>(&closes));
    ShowWindow(owned);
    ASSERT_TRUE(PumpUntil(Mapped, owned, 3000));
    gtk_window_close(GTK_WINDOW(GetWindowGtkWindow(owned)));
    PumpFor(200);
    EXPECT_TRUE(IsValidWindowPtr(owned)) << "the window was disposed of under its owner";
    EventRecord e{};
    EXPECT_FALSE(Next(mDownMask, &e, 30)) << "a click came in a close box the window does not have";
    DisposeWindow(owned);
}

// The window manager's close button on a window whose object takes no close event is a
// click in the window's close box, for the program's event loop to close the window as
// its owner closes it (asking to save, letting its object go). The standard handler must
// not dispose of the window under the object.
TEST_F(WindowsDisplayTest, TheCloseButtonOfAWindowWithoutCloseHandlerIsAClickInItsCloseBox)
{
    WindowRef front = Make(kDocumentWindowClass, Rect{100, 100, 300, 400});
    WindowRef behind = Make(kDocumentWindowClass, Rect{110, 120, 310, 420});
    ASSERT_TRUE(PumpUntil(Mapped, front, 3000));
    ASSERT_TRUE(PumpUntil(Mapped, behind, 3000));
    SelectWindow(front);
    PumpFor(100);
    FlushEvents(everyEvent, 0);
    gtk_window_close(GTK_WINDOW(GetWindowGtkWindow(behind)));
    EventRecord e{};
    ASSERT_TRUE(Next(mDownMask, &e)) << "no click came";
    WindowRef hit = nullptr;
    EXPECT_EQ(FindWindow(e.where, &hit), inGoAway);
    EXPECT_EQ(hit, behind);
    EXPECT_TRUE(TrackGoAway(hit, e.where));
    EXPECT_TRUE(IsValidWindowPtr(behind)) << "the window went under its owner";
    EXPECT_EQ(FrontWindow(), behind) << "the click on its frame brings it to the front";
}

TEST_F(WindowsDisplayTest, AWindowTakenAwayBySomeoneElseEndsAModalLoopWithAnOutsideClick)
{
    WindowRef picker = Make(kPlainWindowClass, Rect{200, 200, 260, 300});
    ASSERT_TRUE(PumpUntil(Mapped, picker, 3000));
    FlushEvents(everyEvent, 0);
    gtk_widget_hide(GetWindowGtkWindow(picker));  // not through HideWindow
    EventRecord e;
    ASSERT_TRUE(Next(mDownMask, &e));
    WindowRef found = picker;
    EXPECT_EQ(FindWindow(e.where, &found), inDesk);
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(IsWindowVisible(picker));

    gtk_widget_destroy(GetWindowGtkWindow(picker));  // gone altogether
    ASSERT_TRUE(Next(mDownMask, &e));
    EXPECT_EQ(FindWindow(e.where, &found), inDesk);
    EXPECT_FALSE(IsValidWindowPtr(picker));
}

// A window the program hides and shows again before serving any event (a palette put away
// as one window closes and brought back by the next) hears of its unmapping only afterwards,
// while shown: that notice is the program's own hiding, not the window manager's, and must
// neither mark the window hidden nor end a click in progress with an outside one.
TEST_F(WindowsDisplayTest, AWindowHiddenAndShownAgainByUsStaysShownWhenTheLateUnmapArrives)
{
    WindowRef palette = Make(kFloatingWindowClass, Rect{200, 200, 260, 300});
    ASSERT_TRUE(PumpUntil(Mapped, palette, 3000));
    PumpFor(100);
    FlushEvents(everyEvent, 0);
    HideWindow(palette);
    ShowWindow(palette);
    ASSERT_TRUE(PumpUntil(Mapped, palette, 3000));
    EventRecord e;
    EXPECT_FALSE(Next(mDownMask, &e, 30)) << "an outside click came at " << e.where.h << ", " << e.where.v;
    EXPECT_TRUE(IsWindowVisible(palette));
    DisposeWindow(palette);
}

WindowRef gRefused = nullptr;

TEST_F(WindowsRealInputTest, TheAdmissionHookRefusesInputBeforeAnyoneSeesIt)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{150, 150, 350, 450});
    WindowRef admitted = Make(kDocumentWindowClass, Rect{150, 600, 350, 900});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    ASSERT_TRUE(PumpUntil(Mapped, admitted, 3000));
    PumpFor(100);
    FlushEvents(everyEvent, 0);
    gRefused = w;
    SetInputAdmissionHook([](WindowRef window, EventKind) { return window == gRefused ? 0 : 1; });
    // The X server delivers in order: the refused press comes before the admitted one.
    EventRecord e;
    ASSERT_TRUE(ClickAndTakePress(admitted, Point{20, 30}, &e, w));
    EXPECT_EQ(e.window, admitted);
    EXPECT_FALSE(GetNextEvent(mDownMask, &e));
    SetInputAdmissionHook(nullptr);
    FlushEvents(everyEvent, 0);
    ASSERT_TRUE(ClickAndTakePress(w, Point{20, 30}, &e));
    EXPECT_EQ(e.window, w);
}

// A window the user cannot resize is as tall on the screen as the program makes it: made
// taller and shortened (as the Export sheet drops its spare rows), before it is shown or
// after, it does not keep its first height.
TEST_F(WindowsDisplayTest, AFixedSizeWindowTakesTheSizeItIsGivenOnTheScreen)
{
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "shortened when shown" : "shortened before it is shown");
        Rect bounds{100, 100, 272, 520};
        WindowRef w = nullptr;
        ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowNoAttributes, &bounds, &w), noErr);
        if (shownFirst) {
            ShowWindow(w);
            ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
        }
        SizeWindow(w, 420, 120, true);
        if (!shownFirst) {
            ShowWindow(w);
            ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
        }
        GtkWindow* top = GTK_WINDOW(GetWindowGtkWindow(w));
        ASSERT_NE(top, nullptr);
        const auto asGiven = [](void* window) {
            int width = 0, height = 0;
            gtk_window_get_size(static_cast<GtkWindow*>(window), &width, &height);
            return width == 420 && height == 120;
        };
        EXPECT_TRUE(PumpUntil(asGiven, top, 3000));
        int width = 0, height = 0;
        gtk_window_get_size(top, &width, &height);
        EXPECT_EQ(width, 420);
        EXPECT_EQ(height, 120);
        DisposeWindow(w);
    }
}

TEST_F(WindowsDisplayTest, TheMinimumSizeIsAskedOfTheWindowWhenItIsShown)
{
    Rect bounds{100, 100, 400, 500};
    WindowRef w = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowResizableAttribute, &bounds, &w), noErr);
    int asked = 0;
    EventTypeSpec kind = {kEventClassWindow, kEventWindowGetMinimumSize};
    InstallWindowEventHandler(
        w,
        [](EventHandlerCallRef, EventRef e, void* data) -> OSStatus {
            ++*static_cast<int*>(data);
            Point minimum{200, 300};
            SetEventParameter(e, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
            return noErr;
        },
        1, &kind, &asked, nullptr);
    ShowWindow(w);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
}

// Without a window manager the focus follows the pointer: losing it is no switch to another
// program, and the program is never suspended.
TEST_F(WindowsRealInputTest, WithoutAWindowManagerLosingTheFocusIsNoSuspend)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 200, 200});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    SelectWindow(w);
    auto focused = [](void* w) {
        GtkWidget* top = GetWindowGtkWindow(static_cast<WindowRef>(w));
        return top && gtk_window_is_active(GTK_WINDOW(top));
    };
    if (!PumpUntil(focused, w, 2000)) GTEST_SKIP() << "the X server gives no focus";
    FlushEvents(everyEvent, 0);
    HideWindow(w);
    EventRecord e;
    for (int i = 0; i < 60; ++i) {
        if (WaitNextEvent(osMask, &e, 1, nullptr) && ((e.message >> 24) & 0xFF) == suspendResumeMessage)
            FAIL() << "suspended";
    }
}

// The mouse position the events keep follows the pointer over a window's controls and out
// of all our windows, not only over a canvas: what asks where the mouse is (help tags, the
// mouse-moved region) is not told the last place over a canvas.
TEST_F(WindowsRealInputTest, TheMousePositionFollowsThePointerOutOfOurWindows)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{150, 150, 350, 450});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    auto warp = [&](int x, int y) {
        gdk_device_warp(pointer, gdk_display_get_default_screen(display), x, y);
        gdk_display_flush(display);
        PumpFor(200);
        Point mouse;
        GetGlobalMouse(&mouse);
        return mouse;
    };
    Point inside = warp(300, 250);
    EXPECT_EQ(inside.h, 300);
    EXPECT_EQ(inside.v, 250);
    Point outside = warp(1000, 900);
    EXPECT_EQ(outside.h, 1000) << "the position where the pointer left";
    EXPECT_EQ(outside.v, 900);
}

// A window shown, hidden or raised under a pointer that stands still crosses the pointer
// without moving it: the mouse position stays wherever it was put.
TEST_F(WindowsRealInputTest, AWindowShownUnderAStillPointerDoesNotMoveTheMouse)
{
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    gdk_device_warp(pointer, gdk_display_get_default_screen(display), 700, 500);
    gdk_display_flush(display);
    WindowRef under = Make(kDocumentWindowClass, Rect{400, 600, 700, 900});  // the pointer comes in
    ASSERT_TRUE(PumpUntil(Mapped, under, 3000));
    PumpFor(200);
    const Point put{40, 60};
    SetCurrentMouseState(put, false);
    WindowRef over = Make(kDocumentWindowClass, Rect{450, 650, 650, 850});
    ASSERT_TRUE(PumpUntil(Mapped, over, 3000));
    HideWindow(over);
    PumpFor(300);
    Point mouse;
    GetGlobalMouse(&mouse);
    EXPECT_EQ(mouse.h, put.h);
    EXPECT_EQ(mouse.v, put.v);
}

TEST_F(WindowsRealInputTest, ASimpleWindowShowsInsideTheWindowOfItsGroup)
{
    WindowRef doc = Make(kDocumentWindowClass, Rect{100, 100, 400, 500});
    ASSERT_TRUE(PumpUntil(Mapped, doc, 3000));
    WindowGroupRef group = nullptr;
    CreateWindowGroup(kWindowGroupAttrMoveTogether | kWindowGroupAttrLayerTogether |
                          kWindowGroupAttrSharedActivation | kWindowGroupAttrHideOnCollapse,
                      &group);
    SetWindowGroup(doc, group);
    Rect fieldBounds{150, 200, 170, 320};
    WindowRef field = nullptr;
    ASSERT_EQ(CreateNewWindow(kSimpleWindowClass, kWindowStandardHandlerAttribute, &fieldBounds, &field), noErr);
    SetWindowGroup(field, group);
    ShowWindow(field);
    ASSERT_TRUE(PumpUntil(Mapped, field, 3000));
    EXPECT_EQ(GetWindowGtkWindow(field), nullptr);  // no toplevel of its own
    EXPECT_TRUE(gtk_widget_is_ancestor(GetWindowCanvas(field), GetWindowGtkWindow(doc)));
    PumpFor(100);
    GtkAllocation a;
    gtk_widget_get_allocation(GetWindowCanvas(field), &a);
    EXPECT_EQ(a.width, 120);
    EXPECT_EQ(a.height, 20);

    FlushEvents(everyEvent, 0);
    EventRecord e;
    ASSERT_TRUE(ClickAndTakePress(field, Point{5, 5}, &e));
    EXPECT_EQ(e.window, field);
    WindowRef found = nullptr;
    EXPECT_EQ(FindWindow(e.where, &found), inContent);
    EXPECT_EQ(found, field);

    DisposeWindow(doc);  // the host goes first: the field stays a model, out of sight
    EXPECT_TRUE(IsValidWindowPtr(field));
    DisposeWindow(field);
}

TEST_F(WindowsRealInputTest, TrackingGrabsThePointer)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 300, 300});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    PumpFor(100);
    EXPECT_EQ(BeginMouseTracking(w), noErr);
    EXPECT_TRUE(IsMouseTrackingActive());
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = gdk_seat_get_pointer(seat);
    EXPECT_TRUE(gdk_display_device_is_grabbed(gdk_display_get_default(), pointer));
    EndMouseTracking();
    EXPECT_FALSE(IsMouseTrackingActive());
    PumpFor(50);
    EXPECT_FALSE(gdk_display_device_is_grabbed(gdk_display_get_default(), pointer));
}

// A window out of sight cannot take the pointer (a key standing for a click in a minimized
// worksheet tracks there): the toolkit is not asked, and the refusal leaves no tracking that
// no caller would end.
TEST_F(WindowsRealInputTest, TrackingAHiddenWindowTakesNoGrabAndLeavesNoTracking)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 300, 300});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    HideWindow(w);
    PumpFor(100);
    EXPECT_NE(BeginMouseTracking(w), noErr);
    EXPECT_FALSE(IsMouseTrackingActive());
    ShowWindow(w);
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    PumpFor(100);
    EXPECT_EQ(BeginMouseTracking(w), noErr) << "in sight again, it grabs";
    EXPECT_TRUE(IsMouseTrackingActive());
    EndMouseTracking();
}

// A press sent through the server leaves no button held there, so the motion after it says
// the button is up: the press stays down, before any tracking takes the pointer, until its
// own release arrives.
TEST_F(WindowsRealInputTest, ASentPressStaysDownThroughMotionUntilItsRelease)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 300, 300});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    PumpFor(100);
    FlushEvents(everyEvent, 0);
    GdkWindow* canvas = gtk_widget_get_window(GetWindowCanvas(w));
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    gint left = 0, top = 0;
    gdk_window_get_origin(canvas, &left, &top);
    gdk_device_warp(pointer, gdk_window_get_screen(canvas), left + 40, top + 40);
    PumpFor(50);
    ASSERT_TRUE(gdk_test_simulate_button(canvas, 40, 40, 1, GdkModifierType(0), GDK_BUTTON_PRESS));
    EventRecord e;
    ASSERT_TRUE(Next(mDownMask, &e));
    ASSERT_FALSE(IsMouseTrackingActive());
    for (int step = 1; step <= 3; ++step) {
        gdk_device_warp(pointer, gdk_window_get_screen(canvas), left + 40 + 10 * step, top + 40 + 5 * step);
        PumpFor(40);
    }
    EXPECT_EQ(CurrentMouseState().h, left + 70) << "the motion arrived";
    EXPECT_TRUE(StillDown()) << "the sent press is still held";
    ASSERT_TRUE(gdk_test_simulate_button(canvas, 70, 55, 1, GdkModifierType(0), GDK_BUTTON_RELEASE));
    ASSERT_TRUE(Next(mUpMask, &e));
    gdk_device_warp(pointer, gdk_window_get_screen(canvas), left + 20, top + 20);
    PumpFor(40);
    EXPECT_FALSE(IsButtonDownState()) << "its release ended it";
}

}  // namespace

// What GTK paints of a toplevel, as rectangles in its own coordinates; a handler connected
// to the toplevel's draw runs before GTK paints it and lets the painting go on.
struct PaintedAreas {
    std::vector<cairo_rectangle_int_t> rects;
    // The smallest rectangle holding everything painted, moved into the canvas's coordinates.
    cairo_rectangle_int_t Bounds(GtkWidget* canvas, GtkWidget* top) const
    {
        int dx = 0, dy = 0;
        gtk_widget_translate_coordinates(canvas, top, 0, 0, &dx, &dy);
        cairo_region_t* all = cairo_region_create();
        for (const cairo_rectangle_int_t& r : rects) cairo_region_union_rectangle(all, &r);
        cairo_rectangle_int_t b;
        cairo_region_get_extents(all, &b);
        cairo_region_destroy(all);
        b.x -= dx;
        b.y -= dy;
        return b;
    }
};

gboolean RecordPainting(GtkWidget*, cairo_t* cr, gpointer data)
{
    auto* painted = static_cast<PaintedAreas*>(data);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    if (list->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            painted->rects.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                      static_cast<int>(r.height)});
        }
    }
    cairo_rectangle_list_destroy(list);
    return FALSE;
}

bool Within(const cairo_rectangle_int_t& inner, const Rect& outer)
{
    return inner.width > 0 && inner.height > 0 && inner.x >= outer.left && inner.y >= outer.top &&
           inner.x + inner.width <= outer.right && inner.y + inner.height <= outer.bottom;
}

// A flush, an update and a child window appearing each show the screen again only where
// they changed it; a flush of no region shows the whole window. (Run alone: a focus change
// repaints a whole window.)
TEST_F(WindowsRealInputTest, TheScreenIsPaintedOnlyWhereDrawingChangedIt)
{
    WindowRef doc = Make(kDocumentWindowClass, Rect{100, 100, 400, 500});
    ASSERT_TRUE(PumpUntil(Mapped, doc, 3000));
    BeginUpdate(doc);
    EndUpdate(doc);
    PumpFor(200);
    GtkWidget* top = GetWindowGtkWindow(doc);
    GtkWidget* canvas = GetWindowCanvas(doc);
    PaintedAreas painted;
    g_signal_connect(top, "draw", G_CALLBACK(RecordPainting), &painted);

    const Rect cell{10, 20, 30, 60};
    RgnHandle region = NewRgn();
    RectRgn(region, &cell);
    QDFlushPortBuffer(GetWindowPort(doc), region);
    DisposeRgn(region);
    EXPECT_TRUE(Within(painted.Bounds(canvas, top), cell));

    painted.rects.clear();
    QDFlushPortBuffer(GetWindowPort(doc), nullptr);
    const cairo_rectangle_int_t whole = painted.Bounds(canvas, top);
    EXPECT_EQ(whole.width, 400);
    EXPECT_EQ(whole.height, 300);

    painted.rects.clear();
    const Rect invalid{100, 150, 140, 250};
    InvalWindowRect(doc, &invalid);
    BeginUpdate(doc);
    EndUpdate(doc);
    PumpFor(200);
    EXPECT_TRUE(Within(painted.Bounds(canvas, top), invalid));

    painted.rects.clear();
    const Rect moved{60, 0, 200, 300};
    ASSERT_EQ(ScrollWindowRect(doc, &moved, 0, -20, kScrollWindowNoOptions, nullptr), noErr);
    PumpFor(200);
    EXPECT_TRUE(Within(painted.Bounds(canvas, top), Rect{40, 0, 200, 300}));

    WindowGroupRef group = nullptr;
    CreateWindowGroup(kWindowGroupAttrMoveTogether | kWindowGroupAttrLayerTogether, &group);
    SetWindowGroup(doc, group);
    Rect fieldBounds{150, 200, 170, 320};
    WindowRef field = nullptr;
    ASSERT_EQ(CreateNewWindow(kSimpleWindowClass, kWindowStandardHandlerAttribute, &fieldBounds, &field), noErr);
    SetWindowGroup(field, group);
    painted.rects.clear();
    // What joining the host changes is shown at once by a flush of nothing more.
    ShowWindow(field);
    RgnHandle nothing = NewRgn();
    QDFlushPortBuffer(GetWindowPort(doc), nothing);
    DisposeRgn(nothing);
    EXPECT_TRUE(Within(painted.Bounds(canvas, top), Rect{50, 100, 70, 220}));
    // Nor does GTK's next layout of the window, though its overlay shows its layers anew.
    painted.rects.clear();
    ASSERT_TRUE(PumpUntil(Mapped, field, 3000));
    PumpFor(200);
    long area = 0;
    for (const cairo_rectangle_int_t& r : painted.rects) area += static_cast<long>(r.width) * r.height;
    EXPECT_LE(area, 2 * 120 * 20);

    g_signal_handlers_disconnect_by_data(top, &painted);
    DisposeWindow(field);
    DisposeWindow(doc);
}

// ---- Under a window manager ---------------------------------------------------------------

// The window manager focuses what it maps and what we raise, and hands the focus of a
// window that goes away to another window: none of that is the user choosing a window.
class WindowManagerRealInputTest : public WindowsDisplayTest {
protected:
    void SetUp() override
    {
        WindowsDisplayTest::SetUp();
        if (IsSkipped()) return;
        manager = std::make_unique<TestWindowManager>();
        if (!manager->Running()) GTEST_SKIP() << "no window manager could be started";
    }
    void TearDown() override
    {
        WindowsDisplayTest::TearDown();
        manager.reset();
    }

    static bool Focused(void* top)
    {
        return top && gtk_window_is_active(GTK_WINDOW(top));
    }
    // A document window (the viewer) of the given bounds showing a 200 by 300 sheet, both
    // mapped; null sheet when it could not be shown.
    static WindowRef ShownSheetOfANewWindow(Rect bounds, WindowRef* window)
    {
        *window = Make(kDocumentWindowClass, bounds);
        if (!PumpUntil(Mapped, *window, 3000)) return nullptr;
        WindowRef sheet = nullptr;
        Rect sheetBounds{0, 0, 200, 300};
        if (CreateNewWindow(kSheetWindowClass, 0, &sheetBounds, &sheet) != noErr) return nullptr;
        if (ShowSheetWindow(sheet, *window) != noErr || !PumpUntil(Mapped, sheet, 3000)) return nullptr;
        return sheet;
    }
    static bool WindowFocused(void* w)
    {
        return Focused(GetWindowGtkWindow(static_cast<WindowRef>(w)));
    }
    // Our own GTK dialog over a window, as a file chooser or print dialog is: not in our
    // list, focused by the window manager.
    static GtkWidget* OwnDialogOver(WindowRef parent)
    {
        GtkWidget* dialog = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_transient_for(GTK_WINDOW(dialog), GTK_WINDOW(GetWindowGtkWindow(parent)));
        gtk_window_set_type_hint(GTK_WINDOW(dialog), GDK_WINDOW_TYPE_HINT_DIALOG);
        gtk_window_set_default_size(GTK_WINDOW(dialog), 200, 120);
        gtk_widget_show_all(dialog);
        gtk_window_present(GTK_WINDOW(dialog));
        return dialog;
    }
    // The activate and deactivate events of the next milliseconds, window and whether
    // it became active.
    static std::vector<std::pair<WindowRef, bool>> ActivationsFor(int milliseconds)
    {
        std::vector<std::pair<WindowRef, bool>> seen;
        gint64 end = g_get_monotonic_time() + static_cast<gint64>(milliseconds) * 1000;
        EventRecord e;
        while (g_get_monotonic_time() < end) {
            if (WaitNextEvent(activMask, &e, 1, nullptr))
                seen.emplace_back(reinterpret_cast<WindowRef>(e.message), (e.modifiers & activeFlag) != 0);
        }
        return seen;
    }
    static int SuspendsFor(int milliseconds)
    {
        int suspends = 0;
        gint64 end = g_get_monotonic_time() + static_cast<gint64>(milliseconds) * 1000;
        EventRecord e;
        while (g_get_monotonic_time() < end) {
            if (WaitNextEvent(osMask, &e, 1, nullptr) && ((e.message >> 24) & 0xFF) == suspendResumeMessage &&
                !(e.message & resumeFlag))
                ++suspends;
        }
        return suspends;
    }

    std::unique_ptr<TestWindowManager> manager;
};

// A file chooser closes and the import it ran opens a window: the window manager hands the
// chooser's focus to the window behind, which must not come to the front and deactivate
// the new one (a window that closes when deactivated would be gone at once).
TEST_F(WindowManagerRealInputTest, AWindowOpenedAsOurDialogClosesStaysInFrontAndActive)
{
    WindowRef older = Make(kDocumentWindowClass, Rect{100, 100, 300, 400});
    ASSERT_TRUE(PumpUntil(Mapped, older, 3000));
    SelectWindow(older);
    ASSERT_TRUE(PumpUntil(WindowFocused, older, 3000));
    GtkWidget* dialog = OwnDialogOver(older);
    ASSERT_TRUE(PumpUntil(Focused, dialog, 3000));
    PumpFor(100);
    FlushEvents(everyEvent, 0);

    gtk_widget_destroy(dialog);
    WindowRef opened = Make(kDocumentWindowClass, Rect{150, 450, 350, 750});
    const auto activations = ActivationsFor(1500);
    EXPECT_EQ(FrontNonFloatingWindow(), opened);
    EXPECT_TRUE(IsWindowActive(opened));
    EXPECT_FALSE(IsWindowActive(older));
    const auto deactivated = std::count(activations.begin(), activations.end(), std::make_pair(opened, false));
    EXPECT_EQ(deactivated, 0) << "the new window was deactivated";
    EXPECT_TRUE(PumpUntil(WindowFocused, opened, 3000)) << "the window in front has the focus";
}

// Two windows raised one after the other: each focus change the window manager makes is
// the answer to one of them. Taken as choices, they selected each other's window in turn,
// and the focus and the activation swung between the two for ever.
TEST_F(WindowManagerRealInputTest, WindowsRaisedInQuickSuccessionLeaveTheLastInFrontAndTheFocusAtRest)
{
    WindowRef first = Make(kDocumentWindowClass, Rect{100, 100, 300, 400});
    WindowRef second = Make(kDocumentWindowClass, Rect{150, 450, 350, 750});
    ASSERT_TRUE(PumpUntil(Mapped, first, 3000));
    ASSERT_TRUE(PumpUntil(Mapped, second, 3000));
    SelectWindow(first);
    ASSERT_TRUE(PumpUntil(WindowFocused, first, 3000));
    PumpFor(300);
    FlushEvents(everyEvent, 0);

    SelectWindow(second);
    SelectWindow(first);
    ActivationsFor(1000);
    EXPECT_TRUE(ActivationsFor(1000).empty()) << "the activation settles";
    EXPECT_EQ(FrontNonFloatingWindow(), first);
    EXPECT_TRUE(IsWindowActive(first));
    EXPECT_TRUE(WindowFocused(first));
}

// The focus in a GTK dialog of ours (a chooser) is still the program's: no suspend may wait
// in the queue for the window the dialog leaves behind.
TEST_F(WindowManagerRealInputTest, OurOwnDialogTakingTheFocusIsNoSuspend)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 300, 400});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    SelectWindow(w);
    ASSERT_TRUE(PumpUntil(WindowFocused, w, 3000));
    PumpFor(300);
    FlushEvents(everyEvent, 0);

    GtkWidget* dialog = OwnDialogOver(w);
    ASSERT_TRUE(PumpUntil(Focused, dialog, 3000));
    EXPECT_EQ(SuspendsFor(600), 0);
    gtk_widget_destroy(dialog);
    EXPECT_TRUE(PumpUntil(WindowFocused, w, 3000));
    EXPECT_EQ(SuspendsFor(600), 0);
}

// At start-up a progress window comes and goes before the first document window maps, and
// a chooser that closes leaves the focus to be handed back: neither is the program going
// to the background (whose suspend deactivated, and so closed, the import chooser that a
// data file named on the command line opened).
TEST_F(WindowManagerRealInputTest, AFocusedWindowThatGoesAwayIsNoSuspendWhileTheNextOneComes)
{
    GtkWidget* progress = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(progress), 200, 60);
    gtk_widget_show_all(progress);
    gtk_window_present(GTK_WINDOW(progress));
    ASSERT_TRUE(PumpUntil(Focused, progress, 3000));
    PumpFor(200);
    FlushEvents(everyEvent, 0);
    gtk_widget_destroy(progress);
    PumpFor(500);
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 300, 400});
    ASSERT_TRUE(PumpUntil(WindowFocused, w, 3000));
    EXPECT_EQ(SuspendsFor(600), 0);
}

TEST_F(WindowManagerRealInputTest, LosingFocusToNoWindowOfOursSuspendsAndRegainingItResumes)
{
    WindowRef w = Make(kDocumentWindowClass, Rect{100, 100, 200, 200});
    ASSERT_TRUE(PumpUntil(Mapped, w, 3000));
    SelectWindow(w);
    auto focused = [](void* w) {
        GtkWidget* top = GetWindowGtkWindow(static_cast<WindowRef>(w));
        return top && gtk_window_is_active(GTK_WINDOW(top));
    };
    if (!PumpUntil(focused, w, 2000)) GTEST_SKIP() << "the X server gives no focus";
    // A focused window of ours that goes away leaves the focus to be handed back first: the
    // suspend comes once the window manager has had its time for that.
    auto suspendResume = [](EventRecord* e) {
        for (int i = 0; i < 360; ++i) {
            if (WaitNextEvent(osMask, e, 1, nullptr) && ((e->message >> 24) & 0xFF) == suspendResumeMessage) return true;
        }
        return false;
    };
    EventRecord e;
    FlushEvents(everyEvent, 0);
    HideWindow(w);
    ASSERT_TRUE(suspendResume(&e)) << "no suspend once the focus went to no window of ours";
    EXPECT_EQ(e.message & resumeFlag, 0u);
    ShowWindow(w);
    SelectWindow(w);
    if (!PumpUntil(focused, w, 2000)) GTEST_SKIP() << "another client holds the focus";
    if (!suspendResume(&e)) {
        if (!focused(w)) GTEST_SKIP() << "another client took the focus back";
        FAIL() << "focused again without a resume event";
    }
    EXPECT_EQ(e.message & resumeFlag, uintptr_t{resumeFlag});
}

// The window manager's stacking, bottom to top: the X windows of its clients.
static std::vector<unsigned long> ClientsBottomToTop()
{
    std::vector<unsigned long> clients;
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display)) return clients;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    Atom stacking = XInternAtom(x, "_NET_CLIENT_LIST_STACKING", False), type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, DefaultRootWindow(x), stacking, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32)
        clients.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data) XFree(data);
#endif
    return clients;
}

// A colour or marker picker opened from a movable-modal dialog (the axis dialog's colour
// pop-up) lies over the dialog: the window manager keeps modal dialogs above the other
// windows, so a picker kept at the normal height came up behind the dialog that opened it,
// its top rows hidden.
TEST_F(WindowManagerRealInputTest, APickerOpenedFromAModalDialogComesUpInFrontOfIt)
{
#ifdef GDK_WINDOWING_X11
    WindowRef dialog = Make(kMovableModalWindowClass, Rect{100, 100, 400, 500});
    ASSERT_TRUE(PumpUntil(Mapped, dialog, 3000));
    WindowRef picker = Make(kHelpWindowClass, Rect{350, 300, 600, 560});
    ASSERT_TRUE(PumpUntil(Mapped, picker, 3000));
    auto xid = [](WindowRef w) {
        return static_cast<unsigned long>(GDK_WINDOW_XID(gtk_widget_get_window(GetWindowGtkWindow(w))));
    };
    struct Pair {
        unsigned long below, above;
    } pair{xid(dialog), xid(picker)};
    // Stacked once the window manager lists both.
    auto listed = [](void* p) {
        const auto clients = ClientsBottomToTop();
        const auto* ids = static_cast<Pair*>(p);
        return std::count(clients.begin(), clients.end(), ids->below) + std::count(clients.begin(), clients.end(), ids->above) == 2;
    };
    ASSERT_TRUE(PumpUntil(listed, &pair, 3000));
    PumpFor(200);
    const auto clients = ClientsBottomToTop();
    const auto dialogAt = std::find(clients.begin(), clients.end(), pair.below);
    const auto pickerAt = std::find(clients.begin(), clients.end(), pair.above);
    EXPECT_GT(pickerAt, dialogAt) << "the picker lies behind the dialog";
    DisposeWindow(picker);
    DisposeWindow(dialog);
#else
    GTEST_SKIP() << "not on X11";
#endif
}

// Two X windows of ours, the one expected below and the one expected above.
struct StackedPair {
    unsigned long lower, upper;
};
// 1 when the window manager stacks the pair's upper window above its lower one, 0 when
// below, -1 while it does not list both.
static int UpperOfThePairOnTop(const StackedPair& pair)
{
    const auto clients = ClientsBottomToTop();
    const auto lower = std::find(clients.begin(), clients.end(), pair.lower);
    const auto upper = std::find(clients.begin(), clients.end(), pair.upper);
    if (lower == clients.end() || upper == clients.end()) return -1;
    return upper > lower ? 1 : 0;
}

// A sheet (the chart gallery over a viewer) goes behind another document window brought to
// the front, and comes forward again with its own window. Kept above every window, it lay
// over the worksheet the user had chosen from the Windows menu.
TEST_F(WindowManagerRealInputTest, ASheetStaysWithItsWindowWhenAnotherDocumentComesToTheFront)
{
#ifdef GDK_WINDOWING_X11
    WindowRef viewer = nullptr;
    WindowRef sheet = ShownSheetOfANewWindow(Rect{100, 100, 500, 600}, &viewer);
    ASSERT_NE(sheet, nullptr);
    WindowRef worksheet = Make(kDocumentWindowClass, Rect{150, 150, 550, 650});
    ASSERT_TRUE(PumpUntil(Mapped, worksheet, 3000));
    auto xid = [](WindowRef w) {
        return static_cast<unsigned long>(GDK_WINDOW_XID(gtk_widget_get_window(GetWindowGtkWindow(w))));
    };
    StackedPair ids{xid(sheet), xid(worksheet)};
    auto above = [](void* p) { return UpperOfThePairOnTop(*static_cast<StackedPair*>(p)) == 1; };
    auto below = [](void* p) { return UpperOfThePairOnTop(*static_cast<StackedPair*>(p)) == 0; };

    SelectWindow(worksheet);
    EXPECT_TRUE(PumpUntil(above, &ids, 3000)) << "the sheet lies over the worksheet in front";
    EXPECT_EQ(FrontNonFloatingWindow(), worksheet);

    SelectWindow(viewer);
    EXPECT_TRUE(PumpUntil(below, &ids, 3000)) << "the sheet stays behind the worksheet with its viewer in front";
    EXPECT_EQ(FrontNonFloatingWindow(), sheet);

    HideSheetWindow(sheet);
    DisposeWindow(sheet);
    DisposeWindow(worksheet);
    DisposeWindow(viewer);
#else
    GTEST_SKIP() << "not on X11";
#endif
}

#ifdef GDK_WINDOWING_X11
// A request to the window manager, as a pager, a task bar or the wheel on the desktop
// sends it: about a window of ours, or (with none) about the desktop.
static void AskTheWindowManager(unsigned long about, const char* request, long first, long second = 0)
{
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = about ? about : DefaultRootWindow(x);
    e.xclient.message_type = XInternAtom(x, request, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = first;
    e.xclient.data.l[1] = second;
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(x);
}

static bool ViewableOnTheServer(unsigned long xid)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), xid, &a) && a.map_state == IsViewable;
}
#endif

// A sheet chosen while another document stands in front of its window (the user clicked the
// worksheet with a viewer's chart gallery up, then the gallery) brings its window forward on
// the screen too, as it does in the order, whether the window manager chose it on a click
// or the program did. Raised alone, the gallery lay over the worksheet with its viewer
// hidden behind the worksheet until the gallery closed.
TEST_F(WindowManagerRealInputTest, ASheetChosenBehindAnotherDocumentBringsItsWindowUpOnTheScreen)
{
#ifdef GDK_WINDOWING_X11
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST input";
    auto xid = [](WindowRef w) {
        return static_cast<unsigned long>(GDK_WINDOW_XID(gtk_widget_get_window(GetWindowGtkWindow(w))));
    };
    struct Way {
        const char* how;
        void (*choose)(WindowRef sheet);
    };
    const Way ways[] = {
        {"a click, which the window manager focuses",
         [](WindowRef sheet) {
             Rect placed{};
             GetWindowBounds(sheet, kWindowContentRgn, &placed);
             xtestpointer::MoveTo(placed.left + 20, placed.top + 20);
             PumpFor(80);
             xtestpointer::Button(1, true);
             PumpFor(80);
             xtestpointer::Button(1, false);
         }},
        {"the program's choice", [](WindowRef sheet) { SelectWindow(sheet); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        WindowRef viewer = nullptr;
        WindowRef sheet = ShownSheetOfANewWindow(Rect{100, 100, 500, 600}, &viewer);
        ASSERT_NE(sheet, nullptr);
        // The worksheet covers the viewer's lower part, clear of the sheet.
        WindowRef worksheet = Make(kDocumentWindowClass, Rect{420, 150, 820, 650});
        ASSERT_TRUE(PumpUntil(Mapped, worksheet, 3000));
        StackedPair viewerOverWorksheet{xid(worksheet), xid(viewer)}, sheetOverViewer{xid(viewer), xid(sheet)};
        auto onTop = [](void* p) { return UpperOfThePairOnTop(*static_cast<StackedPair*>(p)) == 1; };
        auto under = [](void* p) { return UpperOfThePairOnTop(*static_cast<StackedPair*>(p)) == 0; };
        SelectWindow(worksheet);
        ASSERT_TRUE(PumpUntil(under, &viewerOverWorksheet, 3000)) << "the worksheet lies over the viewer";
        // The worksheet's focus has come and gone from the window manager's answers.
        PumpFor(1000);
        FlushEvents(everyEvent, 0);

        way.choose(sheet);
        EXPECT_TRUE(PumpUntil(onTop, &viewerOverWorksheet, 3000)) << "the viewer stays behind the worksheet";
        PumpFor(200);
        EXPECT_EQ(UpperOfThePairOnTop(sheetOverViewer), 1) << "the sheet lies behind its viewer";
        EXPECT_EQ(FrontNonFloatingWindow(), sheet);
        EXPECT_TRUE(PumpUntil(WindowFocused, sheet, 3000)) << "the sheet has the keys";

        FlushEvents(everyEvent, 0);
        HideSheetWindow(sheet);
        DisposeWindow(sheet);
        DisposeWindow(worksheet);
        DisposeWindow(viewer);
        PumpFor(200);
    }
#else
    GTEST_SKIP() << "not on X11";
#endif
}

// The window manager unmaps a window it minimises or keeps on a desktop the user left, and
// maps it again on the way back. Taken for the program's own hiding, that ended a modal
// dialog's loop with an outside click, or left the dialog deaf to every click and key once
// it was back, and its updates undrawn.
TEST_F(WindowManagerRealInputTest, AWindowTheWindowManagerTookAwayAndBroughtBackIsShownAndTakesClicks)
{
#ifdef GDK_WINDOWING_X11
    struct Case {
        const char* path;
        void (*away)(unsigned long xid);
        void (*back)(unsigned long xid);
    };
    const Case cases[] = {
        {"another desktop and back", [](unsigned long) { AskTheWindowManager(0, "_NET_CURRENT_DESKTOP", 1); },
         [](unsigned long) { AskTheWindowManager(0, "_NET_CURRENT_DESKTOP", 0); }},
        {"minimised and restored", [](unsigned long xid) { AskTheWindowManager(xid, "WM_CHANGE_STATE", IconicState); },
         [](unsigned long xid) { AskTheWindowManager(xid, "_NET_ACTIVE_WINDOW", 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WindowRef dialog = Make(kMovableModalWindowClass, Rect{150, 150, 350, 450});
        ASSERT_TRUE(PumpUntil(Mapped, dialog, 3000));
        PumpFor(200);
        unsigned long xid = GDK_WINDOW_XID(gtk_widget_get_window(GetWindowGtkWindow(dialog)));
        FlushEvents(everyEvent, 0);

        c.away(xid);
        auto unmapped = [](void* id) { return !ViewableOnTheServer(*static_cast<unsigned long*>(id)); };
        ASSERT_TRUE(PumpUntil(unmapped, &xid, 3000)) << "the window manager left the window mapped";
        PumpFor(200);
        EventRecord e;
        EXPECT_FALSE(Next(mDownMask, &e, 30)) << "an outside click came at " << e.where.h << ", " << e.where.v;
        c.back(xid);
        auto viewable = [](void* id) { return ViewableOnTheServer(*static_cast<unsigned long*>(id)); };
        ASSERT_TRUE(PumpUntil(viewable, &xid, 3000)) << "the window manager did not bring the window back";
        PumpFor(200);
        EXPECT_FALSE(Next(mDownMask, &e, 30)) << "an outside click came at " << e.where.h << ", " << e.where.v;

        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_FALSE(IsWindowCollapsed(dialog));
        ASSERT_TRUE(ClickAndTakePress(dialog, Point{40, 60}, &e)) << "no click came";
        WindowRef hit = nullptr;
        EXPECT_EQ(FindWindow(e.where, &hit), inContent);
        EXPECT_EQ(hit, dialog);
        DisposeWindow(dialog);
        PumpFor(100);
    }
#else
    GTEST_SKIP() << "not on X11";
#endif
}

namespace {

// The window manager offers its close button only where a close is answered: on a window
// with a close box (while it has one), or one whose owner says it answers the close.
TEST_F(WindowsDisplayTest, OnlyAWindowThatAnswersTheCloseOffersTheWindowManagersCloseButton)
{
    struct Case {
        WindowClass windowClass;
        WindowAttributes attributes;
        bool offered;
    };
    const Case cases[] = {
        {kDocumentWindowClass, kWindowStandardDocumentAttributes, true},
        {kFloatingWindowClass, kWindowStandardFloatingAttributes, true},
        {kDocumentWindowClass, kWindowResizableAttribute, false},
        {kMovableModalWindowClass, kWindowResizableAttribute | kWindowStandardHandlerAttribute, false},
        {kModalWindowClass, kWindowNoAttributes, false},
    };
    for (const Case& c : cases) {
        Rect bounds{100, 100, 200, 300};
        WindowRef w = nullptr;
        ASSERT_EQ(CreateNewWindow(c.windowClass, c.attributes, &bounds, &w), noErr);
        GtkWidget* gtkWindow = GetWindowGtkWindow(w);
        ASSERT_NE(gtkWindow, nullptr);
        EXPECT_EQ(gtk_window_get_deletable(GTK_WINDOW(gtkWindow)) != FALSE, c.offered) << "class " << c.windowClass;
        DisposeWindow(w);
    }

    Rect bounds{100, 100, 200, 300};
    WindowRef w = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &w), noErr);
    ShowWindow(w);
    GtkWindow* gtkWindow = GTK_WINDOW(GetWindowGtkWindow(w));
    // Taken away while the window asks what to do with its file, and given back after.
    ChangeWindowAttributes(w, 0, kWindowCloseBoxAttribute);
    EXPECT_FALSE(gtk_window_get_deletable(gtkWindow));
    // An owner that answers the close itself has the button without a close box.
    SetWindowAnswersTheClose(w, true);
    EXPECT_TRUE(gtk_window_get_deletable(gtkWindow));
    SetWindowAnswersTheClose(w, false);
    EXPECT_FALSE(gtk_window_get_deletable(gtkWindow));
    ChangeWindowAttributes(w, kWindowCloseBoxAttribute, 0);
    EXPECT_TRUE(gtk_window_get_deletable(gtkWindow));
    DisposeWindow(w);
}

} // namespace
