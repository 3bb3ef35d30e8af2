#pragma once
// Pictures of the analyser's windows as the server shows them, toolkit widgets included,
// taken once every window has painted what it holds now: each window is asked to draw
// again, and the screen is read only after each one's drawing has ended and the server
// has taken all of it. No set time is waited for.
#include "platform/core/Geometry.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <vector>

namespace analyserpictures {

inline gboolean CountThePaint(GtkWidget*, cairo_t*, gpointer count)
{
    ++*static_cast<int*>(count);
    return FALSE;
}

// Saves the screen area the windows' frames cover; 1 when every window painted within a
// few seconds and the picture was written.
inline int SaveWindowsOnceDrawnToPNG(const std::vector<WindowRef>& windows, const char* path)
{
    if (!gdk_display_get_default()) return 0;
    struct Painting {
        GtkWidget* top;
        gulong handler;
        int count;
    };
    std::vector<Painting> paintings(windows.size());
    Rect area = {0, 0, 0, 0};
    for (size_t i = 0; i < windows.size(); ++i) {
        Rect frame;
        GtkWidget* top = GetWindowGtkWindow(windows[i]);
        if (!top || GetWindowBounds(windows[i], kWindowStructureRgn, &frame) != noErr) return 0;
        if (i == 0) area = frame;
        else UnionRect(&area, &frame, &area);
        paintings[i] = {top, 0, 0};
        // After the window's own handler, so its children have drawn too.
        paintings[i].handler = g_signal_connect_after(top, "draw", G_CALLBACK(CountThePaint), &paintings[i].count);
        gtk_widget_queue_draw(top);
    }
    const bool painted = PumpUntil(
        [](void* p) {
            for (const Painting& one : *static_cast<std::vector<Painting>*>(p))
                if (one.count == 0) return false;
            return true;
        },
        &paintings, 5000);
    for (const Painting& one : paintings) g_signal_handler_disconnect(one.top, one.handler);
    if (!painted || windows.empty()) return 0;
    gdk_display_sync(gdk_display_get_default());
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.left, area.top,
                                                   area.right - area.left, area.bottom - area.top);
    if (!pixels) return 0;
    const gboolean saved = gdk_pixbuf_save(pixels, path, "png", nullptr, nullptr);
    g_object_unref(pixels);
    return saved ? 1 : 0;
}

}  // namespace analyserpictures
