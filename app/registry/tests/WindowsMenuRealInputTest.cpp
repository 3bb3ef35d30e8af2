// The window items of the Windows menu as the user sees them: the front window checked, a
// window in the Dock with the diamond, one with unsaved changes with the bullet. The menu
// pops up for real on the X server (it takes the pointer), is pictured once drawn and
// closed with Escape, so it runs with the tests that own the server.
#include "app/registry/tests/RegistryFixture.h"

#include "platform/menus/Menus.h"

#include <gtk/gtk.h>

namespace {

struct MenuPicture {
    int looks = 0;
    bool pictured = false;
    bool closed = false;
    std::string path;
};

gboolean PictureThePoppedUpMenu(gpointer data)
{
    auto* picture = static_cast<MenuPicture*>(data);
    GList* toplevels = gtk_window_list_toplevels();
    GtkWidget* menu = nullptr;
    for (GList* l = toplevels; l; l = l->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(l->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child)) menu = child;
    }
    g_list_free(toplevels);
    if (!menu) return G_SOURCE_CONTINUE;
    // A few looks first, so the window system has drawn the items.
    if (++picture->looks < 4) return G_SOURCE_CONTINUE;
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
    gdk_display_sync(gdk_display_get_default());
    if (GdkPixbuf* pixels =
            gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window))) {
        picture->pictured = gdk_pixbuf_save(pixels, picture->path.c_str(), "png", nullptr, nullptr);
        g_object_unref(pixels);
    }
    picture->closed = true;
    gtk_bindings_activate(G_OBJECT(menu), GDK_KEY_Escape, GdkModifierType(0));
    return G_SOURCE_REMOVE;
}

class RegistryWindowsMenuRealInputTest : public RegistryTest {};

} // namespace

TEST_F(RegistryWindowsMenuRealInputTest, TheWindowItemsWithTheirMarksAsTheUserSeesThem)
{
    RegisteredWindow* front = Sheet("Front sheet.qws");
    RegisteredWindow* docked = Sheet("Docked sheet.qws");
    RegisteredWindow* changed = Base("Changed database.db");
    RegisteredWindow* viewer = User(1, "Viewer(1-1) Front sheet", {front, changed});
    registry->AMainTypeWindowHasBeenActivated(front);
    registry->SignalMainTypeWindowCollapseState(docked, 1);
    registry->SignalMainTypeWindowUnsavedChanges(changed, 1);
    registry->SignalMainTypeWindowUnsavedChanges(front, 1);   // the check stays
    (void)viewer;
    const int first = app->PosOfFirstFileInWindowsMenu();
    EXPECT_EQ(WindowItems(), "Front sheet.qws;Docked sheet.qws;Changed database.db;Viewer(1-1) Front sheet");
    EXPECT_EQ(app->GetWindowsMenuItemMark(0), checkMark);
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), diamondMark);
    EXPECT_EQ(app->GetWindowsMenuItemMark(2), kMenuBulletMark);
    EXPECT_EQ(app->GetWindowsMenuItemMark(3), noMark);

    MenuPicture picture;
    picture.path = "windows_menu_marks.png";
    EnableModalScripting(false);
    // Another test program may hold the pointer: a menu that never showed is tried again.
    for (int attempt = 0; attempt < 200 && !picture.closed; ++attempt) {
        guint source = g_timeout_add(50, PictureThePoppedUpMenu, &picture);
        PopUpMenuSelect(GetMenuHandle(131), 200, 200, static_cast<int16_t>(first));
        if (!picture.closed) {
            g_source_remove(source);
            PumpFor(50);
        }
    }
    EnableModalScripting(true);
    EXPECT_TRUE(picture.pictured);
}
