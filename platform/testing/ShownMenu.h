#pragma once
// The pop-up menu a test has made show, found as a user sees it: among the toolkit's
// top-level windows, and an item's centre in screen coordinates, where a real press on it
// lands.
#include <gtk/gtk.h>

// The pop-up menu on the screen, or null while none shows.
inline GtkWidget* ShownPopUpMenu()
{
    GList* toplevels = gtk_window_list_toplevels();
    GtkWidget* menu = nullptr;
    for (GList* l = toplevels; l; l = l->next) {
        GtkWidget* child = GTK_IS_BIN(l->data) ? gtk_bin_get_child(GTK_BIN(l->data)) : nullptr;
        if (child && GTK_IS_MENU(child) && gtk_widget_get_visible(child)) menu = child;
    }
    g_list_free(toplevels);
    return menu;
}

// The centre of item `index` (from 0) of the shown pop-up menu in screen coordinates;
// false while no menu is mapped or the item has no window yet.
inline bool CentreOfTheShownMenusItem(int index, int* h, int* v)
{
    GtkWidget* menu = ShownPopUpMenu();
    if (!menu || !gtk_widget_get_mapped(menu)) return false;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    auto* item = static_cast<GtkWidget*>(g_list_nth_data(items, static_cast<guint>(index)));
    g_list_free(items);
    GdkWindow* shown = item ? gtk_widget_get_window(item) : nullptr;
    if (!shown) return false;
    GtkAllocation a;
    gtk_widget_get_allocation(item, &a);
    int x = 0, y = 0;
    gdk_window_get_origin(shown, &x, &y);
    *h = x + a.x + a.width / 2;
    *v = y + a.y + a.height / 2;
    return true;
}

// An item to choose in the next pop-up menu that shows (from a GLib timeout, as a user's
// release on it does); `chosen` says it was.
struct MenuChoice {
    int index = 0;   // from 0
    bool chosen = false;
};

inline gboolean ChooseTheItemOfTheShownMenu(gpointer data)
{
    auto* choice = static_cast<MenuChoice*>(data);
    GtkWidget* menu = ShownPopUpMenu();
    if (!menu) return G_SOURCE_CONTINUE;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    auto* item = static_cast<GtkWidget*>(g_list_nth_data(items, static_cast<guint>(choice->index)));
    g_list_free(items);
    if (item) gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
    choice->chosen = true;
    return G_SOURCE_REMOVE;
}
