#pragma once
// Pictures of windows as the user sees them, widgets included: the area of the screen that
// the windows cover, saved as PNG after the window system has drawn them. The windows'
// own surfaces hold only what the application draws; the controls are the toolkit's.
#include "platform/core/Geometry.h"
#include "platform/testing/SettledLoop.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <initializer_list>

// Waits until the windows shown are mapped by the window manager, then until the loop
// settles, so that the screen shows them drawn.
inline void WaitTillTheScreenShows(std::initializer_list<WindowRef> windows)
{
    const auto mapped = [](void* list) {
        for (WindowRef window : *static_cast<std::initializer_list<WindowRef>*>(list)) {
            GtkWidget* top = window ? GetWindowGtkWindow(window) : nullptr;
            if (top && gtk_widget_get_visible(top) &&
                !(gtk_widget_get_window(top) && gdk_window_is_viewable(gtk_widget_get_window(top))))
                return false;
        }
        return true;
    };
    PumpUntil(mapped, &windows, 3000);
    PumpUntilSettled();
}

// The screen rectangle a window covers as shown: its frame as the window manager draws it
// (the content alone where none frames it, which leaves no strip of bare screen where a
// title bar would be), else the structure the window reports.
inline bool ScreenRectOfTheWindowAsShown(WindowRef window, Rect* frame)
{
    if (!window) return false;
    GtkWidget* top = GetWindowGtkWindow(window);
    GdkWindow* shown = top ? gtk_widget_get_window(top) : nullptr;
    if (shown && gdk_window_is_viewable(shown)) {
        GdkRectangle r{};
        gdk_window_get_frame_extents(shown, &r);
        if (r.width > 0 && r.height > 0) {
            *frame = Rect{static_cast<int16_t>(r.y), static_cast<int16_t>(r.x), static_cast<int16_t>(r.y + r.height),
                          static_cast<int16_t>(r.x + r.width)};
            return true;
        }
    }
    return GetWindowBounds(window, kWindowStructureRgn, frame) == noErr;
}

// Saves the screen area that the windows cover as shown; 1 when written.
inline int SaveWindowsAsSeenToPNG(std::initializer_list<WindowRef> windows, const char* path)
{
    if (!gdk_display_get_default()) return 0;
    WaitTillTheScreenShows(windows);
    Rect area = {0, 0, 0, 0};
    bool first = true;
    for (WindowRef window : windows) {
        Rect frame;
        if (!ScreenRectOfTheWindowAsShown(window, &frame)) continue;
        if (first) area = frame;
        else UnionRect(&area, &frame, &area);
        first = false;
    }
    if (first) return 0;
    gdk_display_sync(gdk_display_get_default());
    GdkWindow* root = gdk_get_default_root_window();
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(root, area.left, area.top, area.right - area.left,
                                                   area.bottom - area.top);
    if (!pixels) return 0;
    // The least compression: the pictures are for a person to look at, and the test that
    // leaves dozens of them should not spend its time packing them small.
    const gboolean saved = gdk_pixbuf_save(pixels, path, "png", nullptr, "compression", "1", nullptr);
    g_object_unref(pixels);
    return saved ? 1 : 0;
}
