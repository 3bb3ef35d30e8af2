#pragma once
// A hand on a window's menu bar through the X server, for the real-input suites of the
// viewer, its charts and the dialogs: the program's loop run until a condition holds, the
// menu items found by the text they show, and a real press and release on each in turn.
#include "app/loop/EventLoop.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/WindowMenuBar.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>

#include <cstring>
#include <functional>
#include <initializer_list>

namespace realinputviewer {

// The program's loop until `done` holds, at most `limit` milliseconds: the server's input
// dispatched as the running program takes it; answers `done`.
inline bool DispatchUntil(const std::function<bool()>& done, int limit)
{
    for (int waited = 0; waited < limit && !done(); waited += 10) {
        PumpFor(10);
        EventRecord event = {};
        while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
    }
    return done();
}

// The item of a menu bar or a menu whose shown text is `text`, or null.
inline GtkWidget* MenuItemShowing(GtkWidget* shell, const char* text)
{
    GtkWidget* found = nullptr;
    GList* children = shell ? gtk_container_get_children(GTK_CONTAINER(shell)) : nullptr;
    for (GList* c = children; c && !found; c = c->next) {
        auto* item = static_cast<GtkWidget*>(c->data);
        if (!GTK_IS_MENU_ITEM(item)) continue;
        // Leaves show their text in a label of their own; titles carry it as the item's.
        auto* label = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(item), "quorel-label"));
        const char* shown = label && GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label))
                                                         : gtk_menu_item_get_label(GTK_MENU_ITEM(item));
        if (shown && std::strcmp(shown, text) == 0) found = item;
    }
    g_list_free(children);
    return found;
}

// A real press and release, through the X server, at the middle of a shown widget.
inline bool PressAndReleaseOn(GtkWidget* widget)
{
    GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    if (!top || !gtk_widget_get_window(top) || !xtestpointer::Available()) return false;
    GtkAllocation a{};
    gtk_widget_get_allocation(widget, &a);
    int x = 0, y = 0, ox = 0, oy = 0;
    if (!gtk_widget_translate_coordinates(widget, top, a.width / 2, a.height / 2, &x, &y)) return false;
    gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
    xtestpointer::MoveTo(ox + x, oy + y);
    DispatchUntil([] { return false; }, 60);
    xtestpointer::Button(1, true);
    DispatchUntil([] { return false; }, 60);
    xtestpointer::Button(1, false);
    return true;
}

// Chooses `path` (a title of the window's menu bar, then an item of each menu it opens) as
// a hand does: a press and release on the title, then on each item in turn once it shows,
// all through the X server. False (the hand lifted) when the bar, a title or an item never
// showed; what the chosen command does is the caller's to wait for.
inline bool ChooseFromTheMenuBar(WindowRef window, std::initializer_list<const char*> path)
{
    GtkWidget* shell = GetWindowMenuBarWidget(window);
    if (!shell || path.size() == 0) return false;
    size_t step = 0;
    for (const char* text : path) {
        GtkWidget* item = nullptr;
        if (!DispatchUntil([&] { return (item = MenuItemShowing(shell, text)) && gtk_widget_get_mapped(item); }, 3000))
            return false;
        const bool last = ++step == path.size();
        GtkWidget* next = last ? nullptr : gtk_menu_item_get_submenu(GTK_MENU_ITEM(item));
        if (!last && !next) return false;
        if (!PressAndReleaseOn(item)) return false;
        if (!last && !DispatchUntil([&] { return gtk_widget_get_mapped(next); }, 3000)) return false;
        shell = next;
    }
    return true;
}

}  // namespace realinputviewer
