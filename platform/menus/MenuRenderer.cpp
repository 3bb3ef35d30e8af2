#include "platform/menus/MenuRenderer.h"

#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/icons/Icons.h"
#include "platform/menus/MenuModel.h"
#include "platform/windows/WindowMenuBar.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace menu_model;

namespace {

constexpr int kMaxSubmenuDepth = 8;

uint64_t gUpdates = 0;

struct MenuView;

// What one item shows; the widget (null headless) shows exactly this.
struct ItemView {
    GtkWidget* widget = nullptr;
    bool separator = false;
    bool fresh = true;  // made and not yet given its texts and states
    std::string label;
    std::string keyLabel;
    uint32_t keyval = 0;
    GdkModifierType keyMods = GdkModifierType(0);
    bool sensitive = true;
    uint8_t iconType = kMenuNoIcon;
    Handle icon = nullptr;
    MenuRef submenu = nullptr;
    std::unique_ptr<MenuView> subView;
};

struct MenuView {
    MenuRef menu = nullptr;
    GtkWidget* gtkMenu = nullptr;  // GtkMenu
    uint64_t revision = 0;         // of the menu when last brought up to date
    bool sensitive = true;
    std::vector<ItemView> items;
};

struct TopView {
    GtkWidget* titleItem = nullptr;
    std::string title;
    bool fresh = true;
    bool sensitive = true;
    std::unique_ptr<MenuView> view;
};

struct BarView {
    WindowRef window = nullptr;     // null: the record kept headless
    GtkWidget* bar = nullptr;       // GtkMenuBar
    uint64_t listRevision = 0;
    std::vector<std::unique_ptr<TopView>> tops;
};

struct RendererState {
    std::vector<std::unique_ptr<BarView>> bars;
    WindowRef host = nullptr;       // the menu-bar window shown while no document is open
    bool initialised = false;
    bool displayHooksInstalled = false;  // waits for a display, which may come after the first menus
    guint idleSource = 0;
    // The chosen leaf waiting for MenuSelect.
    bool choicePending = false;
    int32_t choice = 0;
    Point choicePoint = {0, 0};
};

RendererState& S()
{
    static RendererState s;
    return s;
}

void Count()
{
    ++gUpdates;
}

// ---- Events of the menus --------------------------------------------------------------------

void SendPopulate(MenuRef menu)
{
    if (!Live(menu)) return;
    EventRef event = nullptr;
    if (CreateEvent(nullptr, kEventClassMenu, kEventMenuPopulate, 0, kEventAttributeUserEvent, &event) != noErr) return;
    SetEventParameter(event, kEventParamDirectObject, typeMenuRef, sizeof menu, &menu);
    SendEventToEventTarget(event, GetMenuEventTarget(menu));
    ReleaseEvent(event);
}

bool ChoicePointHit(Point p)
{
    RendererState& s = S();
    return s.choicePending && p.h == s.choicePoint.h && p.v == s.choicePoint.v;
}

void OnItemActivate(GtkMenuItem* widget, gpointer data)
{
    auto* view = static_cast<MenuView*>(data);
    int index = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), "quorel-item"));
    MenuItemRecord* r = Item(view->menu, index);
    if (!r || r->separator || r->submenu != 0 || !ItemEnabled(view->menu, index)) return;
    MenuRendererQueueChoice(view->menu->id, index);
}

void OnTopSelect(GtkMenuItem*, gpointer data)
{
    auto* top = static_cast<TopView*>(data);
    if (!top->view) return;
    MenuRef menu = top->view->menu;
    // The menu's handlers (and the application's) fill it, then the application adjusts
    // every menu, and what they changed shows before the menu opens.
    SendPopulate(menu);
    PlatformRunMenuAdjustmentHook();
    MenuRendererSync();
}

void OnSubmenuSelect(GtkMenuItem*, gpointer data)
{
    auto* view = static_cast<MenuView*>(data);
    SendPopulate(view->menu);
    MenuRendererSync();
}

// ---- Bringing widgets up to date ------------------------------------------------------------

std::string MarkPrefix(int16_t mark)
{
    switch (mark) {
    case noMark: return {};
    case checkMark: return "\xE2\x9C\x93 ";  // ✓
    case diamondMark: return "\xE2\x97\x86 ";  // ◆
    case kMenuBulletMark: return "\xE2\x80\xA2 ";  // •
    default: return "\xE2\x80\xA2 ";
    }
}

void KeyOf(const MenuItemRecord& r, uint32_t* keyval, GdkModifierType* mods)
{
    *keyval = 0;
    *mods = GdkModifierType(0);
    if (r.virtualKey >= 0) {
        static const struct { int vk; guint keyval; } kKeys[] = {
            {0x7A, GDK_KEY_F1}, {0x78, GDK_KEY_F2}, {0x63, GDK_KEY_F3},  {0x76, GDK_KEY_F4},
            {0x60, GDK_KEY_F5}, {0x61, GDK_KEY_F6}, {0x62, GDK_KEY_F7},  {0x64, GDK_KEY_F8},
            {0x65, GDK_KEY_F9}, {0x6D, GDK_KEY_F10}, {0x67, GDK_KEY_F11}, {0x6F, GDK_KEY_F12},
        };
        for (const auto& k : kKeys) {
            if (k.vk == r.virtualKey) *keyval = k.keyval;
        }
    } else if (r.keyChar != 0) {
        *keyval = gdk_unicode_to_keyval(r.keyChar);
    }
    if (*keyval == 0) return;
    unsigned m = 0;
    if (!(r.modifiers & kMenuNoCommandModifier)) m |= GDK_CONTROL_MASK;
    if (r.modifiers & kMenuShiftModifier) m |= GDK_SHIFT_MASK;
    if (r.modifiers & kMenuOptionModifier) m |= GDK_MOD1_MASK;
    if (r.modifiers & kMenuControlModifier) m |= GDK_SUPER_MASK;
    *mods = GdkModifierType(m);
}

// A leaf is an item holding an icon (hidden while it has none) and a label that shows the
// item's key.
GtkWidget* NewLeafWidget()
{
    GtkWidget* item = gtk_menu_item_new();
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    GtkWidget* image = gtk_image_new();
    // Shown only while it holds an icon: a window showing its bar with everything in it
    // would show the empty image too, and the item's text would stand an icon's width to
    // the right of its neighbours'.
    gtk_widget_set_no_show_all(image, TRUE);
    GtkWidget* label = gtk_accel_label_new("");
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_widget_set_hexpand(label, TRUE);
    gtk_accel_label_set_accel_widget(GTK_ACCEL_LABEL(label), item);
    gtk_box_pack_start(GTK_BOX(box), image, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), label, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(item), box);
    gtk_widget_show(box);
    gtk_widget_show(label);
    g_object_set_data(G_OBJECT(item), "quorel-label", label);
    g_object_set_data(G_OBJECT(item), "quorel-image", image);
    return item;
}

GtkWidget* LabelOf(GtkWidget* item)
{
    return static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(item), "quorel-label"));
}

void ShowIcon(GtkWidget* item, uint8_t iconType, Handle icon)
{
    auto* image = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(item), "quorel-image"));
    if (!image) return;
    GdkPixbuf* pixbuf = nullptr;
    if (icon && iconType == kMenuColorIconType) {
        pixbuf = CopyCIconPixbuf(reinterpret_cast<CIconHandle>(icon));
    } else if (icon && iconType == kMenuIconRefType) {
        pixbuf = CopyIconRefPixbuf(reinterpret_cast<IconRef>(icon), 16);
    }
    if (pixbuf && (gdk_pixbuf_get_width(pixbuf) != 16 || gdk_pixbuf_get_height(pixbuf) != 16)) {
        GdkPixbuf* scaled = gdk_pixbuf_scale_simple(pixbuf, 16, 16, GDK_INTERP_BILINEAR);
        g_object_unref(pixbuf);
        pixbuf = scaled;
    }
    gtk_image_set_from_pixbuf(GTK_IMAGE(image), pixbuf);
    gtk_widget_set_visible(image, pixbuf != nullptr);
    if (pixbuf) g_object_unref(pixbuf);
}

GtkWidget* NewItemWidget(MenuView& v, bool separator, int index)
{
    if (!v.gtkMenu) return nullptr;
    GtkWidget* w = separator ? gtk_separator_menu_item_new() : NewLeafWidget();
    g_object_set_data(G_OBJECT(w), "quorel-item", GINT_TO_POINTER(index + 1));
    if (!separator) g_signal_connect(w, "activate", G_CALLBACK(OnItemActivate), &v);
    gtk_menu_shell_insert(GTK_MENU_SHELL(v.gtkMenu), w, index);
    gtk_widget_show(w);
    return w;
}

void DestroyWidget(GtkWidget* w)
{
    if (w) gtk_widget_destroy(w);
}

std::unique_ptr<MenuView> NewMenuView(MenuRef menu, bool withWidgets)
{
    auto v = std::make_unique<MenuView>();
    v->menu = menu;
    if (withWidgets) {
        v->gtkMenu = gtk_menu_new();
        g_object_ref_sink(v->gtkMenu);
    }
    return v;
}

void DropMenuView(std::unique_ptr<MenuView>& v)
{
    if (!v) return;
    for (ItemView& iv : v->items) DropMenuView(iv.subView);
    if (v->gtkMenu) {
        gtk_widget_destroy(v->gtkMenu);
        g_object_unref(v->gtkMenu);
    }
    v.reset();
}

bool OnPath(const std::vector<MenuRef>& path, MenuRef m)
{
    return std::find(path.begin(), path.end(), m) != path.end();
}

void SyncMenu(MenuView& v, std::vector<MenuRef>& path);

void SyncSubmenu(MenuView& v, size_t i, std::vector<MenuRef>& path)
{
    ItemView& iv = v.items[i];
    const MenuItemRecord& r = v.menu->items[i];
    MenuRef sub = (!r.separator && r.submenu != 0) ? Find(r.submenu) : nullptr;
    if (sub && (OnPath(path, sub) || path.size() >= kMaxSubmenuDepth)) sub = nullptr;  // no loops
    if (sub != iv.submenu) {
        if (iv.widget) {
            // The old submenu's view goes: so does the handler that points at it.
            g_signal_handlers_disconnect_matched(iv.widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                                 reinterpret_cast<gpointer>(OnSubmenuSelect), nullptr);
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(iv.widget), nullptr);
        }
        DropMenuView(iv.subView);
        iv.submenu = sub;
        Count();
        if (sub) {
            iv.subView = NewMenuView(sub, iv.widget != nullptr);
            if (iv.widget) {
                gtk_menu_item_set_submenu(GTK_MENU_ITEM(iv.widget), iv.subView->gtkMenu);
                g_signal_connect(iv.widget, "select", G_CALLBACK(OnSubmenuSelect), iv.subView.get());
            }
        }
    }
    if (iv.subView) SyncMenu(*iv.subView, path);
}

void SyncMenu(MenuView& v, std::vector<MenuRef>& path)
{
    MenuRef m = v.menu;
    if (!Live(m)) return;
    path.push_back(m);
    if (v.revision != m->revision) {
        size_t n = m->items.size();
        for (size_t i = 0; i < n; ++i) {
            const MenuItemRecord& r = m->items[i];
            if (i >= v.items.size()) {
                v.items.emplace_back();
                v.items.back().separator = r.separator;
                v.items.back().widget = NewItemWidget(v, r.separator, static_cast<int>(i));
                Count();
            }
            ItemView& iv = v.items[i];
            if (iv.separator != r.separator) {
                if (iv.widget) gtk_menu_item_set_submenu(GTK_MENU_ITEM(iv.widget), nullptr);
                DropMenuView(iv.subView);
                DestroyWidget(iv.widget);
                iv = ItemView();
                iv.separator = r.separator;
                iv.widget = NewItemWidget(v, r.separator, static_cast<int>(i));
                Count();
            }
            if (r.separator) continue;
            std::string label = MarkPrefix(r.mark) + r.text;
            if (iv.fresh || label != iv.label) {
                iv.label = label;
                if (iv.widget) gtk_label_set_text(GTK_LABEL(LabelOf(iv.widget)), label.c_str());
                Count();
            }
            if (iv.fresh ? r.icon != nullptr : (r.icon != iv.icon || r.iconType != iv.iconType)) {
                iv.icon = r.icon;
                iv.iconType = r.iconType;
                if (iv.widget) ShowIcon(iv.widget, r.iconType, r.icon);
                Count();
            }
            uint32_t keyval = 0;
            GdkModifierType mods;
            KeyOf(r, &keyval, &mods);
            if (iv.fresh ? keyval != 0 : (keyval != iv.keyval || mods != iv.keyMods)) {
                iv.keyval = keyval;
                iv.keyMods = mods;
                // The key is only shown: no GTK accelerator is registered, so keys reach the
                // event queue and the menus are searched by MenuEvent.
                if (iv.widget) gtk_accel_label_set_accel(GTK_ACCEL_LABEL(LabelOf(iv.widget)), keyval, mods);
                Count();
            }
            bool sensitive = r.enabled;
            if (iv.fresh ? !sensitive : sensitive != iv.sensitive) {
                iv.sensitive = sensitive;
                if (iv.widget) gtk_widget_set_sensitive(iv.widget, sensitive);
                Count();
            }
            iv.fresh = false;
        }
        while (v.items.size() > n) {
            ItemView& iv = v.items.back();
            DropMenuView(iv.subView);
            DestroyWidget(iv.widget);
            v.items.pop_back();
            Count();
        }
        // The whole menu (item 0) off: a submenu shows every item off (a menu of the bar
        // shows it on its title).
        if (path.size() > 1 && v.sensitive != m->enabled) {
            v.sensitive = m->enabled;
            if (v.gtkMenu) gtk_widget_set_sensitive(v.gtkMenu, m->enabled);
            Count();
        }
        v.revision = m->revision;
    }
    for (size_t i = 0; i < v.items.size(); ++i) SyncSubmenu(v, i, path);
    path.pop_back();
}

void SyncBar(BarView& b)
{
    MenuList& l = TheMenuList();
    if (b.listRevision == l.revision) return;
    const std::vector<MenuRef>& menus = l.bar;
    std::vector<MenuRef> path;
    for (size_t i = 0; i < menus.size(); ++i) {
        MenuRef m = menus[i];
        if (i >= b.tops.size()) {
            auto t = std::make_unique<TopView>();
            if (b.bar) {
                t->titleItem = gtk_menu_item_new_with_label("");
                g_signal_connect(t->titleItem, "select", G_CALLBACK(OnTopSelect), t.get());
                gtk_menu_shell_append(GTK_MENU_SHELL(b.bar), t->titleItem);
                gtk_widget_show(t->titleItem);
            }
            b.tops.push_back(std::move(t));
            Count();
        }
        TopView& t = *b.tops[i];
        if (!t.view || t.view->menu != m) {
            // Another menu in this place: the same widgets show it, changed where it differs.
            if (!t.view) {
                t.view = NewMenuView(m, t.titleItem != nullptr);
                if (t.titleItem) gtk_menu_item_set_submenu(GTK_MENU_ITEM(t.titleItem), t.view->gtkMenu);
                Count();
            }
            t.view->menu = m;
            t.view->revision = 0;
        }
        if (t.fresh || t.title != m->title) {
            t.title = m->title;
            if (t.titleItem) gtk_menu_item_set_label(GTK_MENU_ITEM(t.titleItem), m->title.c_str());
            Count();
        }
        if (t.fresh ? !m->enabled : t.sensitive != m->enabled) {
            t.sensitive = m->enabled;
            if (t.titleItem) gtk_widget_set_sensitive(t.titleItem, m->enabled);
            Count();
        }
        t.fresh = false;
        SyncMenu(*t.view, path);
    }
    while (b.tops.size() > menus.size()) {
        TopView& t = *b.tops.back();
        if (t.titleItem) gtk_menu_item_set_submenu(GTK_MENU_ITEM(t.titleItem), nullptr);
        DropMenuView(t.view);
        DestroyWidget(t.titleItem);
        b.tops.pop_back();
        Count();
    }
    b.listRevision = l.revision;
}

void DropBar(std::unique_ptr<BarView>& b)
{
    for (auto& t : b->tops) {
        if (t->titleItem) gtk_menu_item_set_submenu(GTK_MENU_ITEM(t->titleItem), nullptr);
        DropMenuView(t->view);
    }
    b->tops.clear();
}

// ---- Bars of windows --------------------------------------------------------------------------

void OnBarDestroyed(GtkWidget* bar, gpointer)
{
    RendererState& s = S();
    for (auto it = s.bars.begin(); it != s.bars.end(); ++it) {
        if ((*it)->bar == bar) {
            // The window took its widgets with it; the menus' own widgets are ours to free.
            (*it)->bar = nullptr;
            for (auto& t : (*it)->tops) t->titleItem = nullptr;
            DropBar(*it);
            s.bars.erase(it);
            return;
        }
    }
}

// The menus are adjusted when the mouse goes down in a bar, before GTK sees the press: a
// title that the last adjustment turned off takes no press (GTK drops a press on an
// insensitive widget) and so opened no menu, although the front window's state had turned
// it on since (a word selected in a text field with the mouse, which no queue event reports).
void AdjustBeforeAPressInABar(GdkEvent* event, gpointer)
{
    if (event->type == GDK_BUTTON_PRESS) {
        GtkWidget* target = gtk_get_event_widget(event);
        if (target && (GTK_IS_MENU_BAR(target) || gtk_widget_get_ancestor(target, GTK_TYPE_MENU_BAR))) {
            PlatformRunMenuAdjustmentHook();
            MenuRendererSync();
        }
    }
    gtk_main_do_event(event);
}

BarView* BarOf(WindowRef window)
{
    for (auto& b : S().bars) {
        if (b->window == window) return b.get();
    }
    return nullptr;
}

BarView* Attach(WindowRef window)
{
    if (BarView* b = BarOf(window)) return b;
    auto b = std::make_unique<BarView>();
    b->window = window;
    if (window && PlatformHasDisplay() && GetWindowGtkWindow(window)) {
        b->bar = gtk_menu_bar_new();
        g_signal_connect(b->bar, "destroy", G_CALLBACK(OnBarDestroyed), nullptr);
        static const bool watching = [] {
            gdk_event_handler_set(AdjustBeforeAPressInABar, nullptr, nullptr);
            return true;
        }();
        (void)watching;
    }
    BarView* raw = b.get();
    S().bars.push_back(std::move(b));
    SyncBar(*raw);
    if (raw->bar) SetWindowMenuBarWidget(window, raw->bar);
    return raw;
}

void EnsureInitialised();

// The windows that show the application's menu bar: the document windows, not the dialogs
// made in that class (an import chooser): the application has one menu bar, and a dialog
// that shows a copy of it looks like a document and grows by the bar's height. A dialog
// that is one of the main windows (the data manipulator) carries it: its own menu is
// reached only through a bar of its own, as a press in another window's bar brings that
// window to the front.
bool CarriesTheMenuBar(WindowRef window)
{
    WindowClass kind = 0;
    return window && GetWindowClass(window, &kind) == noErr && kind == kDocumentWindowClass &&
           (!GetDialogFromWindow(window) || DoesTheDialogWindowCarryTheMenuBar(window));
}

// Every document window has a bar; the menu-bar window shows while none is visible.
void AttachAndShowHost()
{
    RendererState& s = S();
    if (!PlatformHasDisplay()) {
        if (!BarOf(nullptr)) Attach(nullptr);
        return;
    }
    bool anyDocument = false;
    for (WindowRef w = GetFrontWindowOfClass(kDocumentWindowClass, false); w;
         w = GetNextWindowOfClass(w, kDocumentWindowClass, false)) {
        if (!CarriesTheMenuBar(w)) continue;
        Attach(w);
        if (IsWindowVisible(w)) anyDocument = true;
    }
    if (!s.host || !IsValidWindowPtr(s.host)) {
        Rect r{40, 0, 41, 640};
        s.host = nullptr;
        if (CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &r, &s.host) != noErr) return;
        ExcludeWindowFromList(s.host);
        SetWindowTitleWithCFString(s.host, PlatformConstantCFString("Quorel"));
        Attach(s.host);
    }
    if (anyDocument == IsWindowVisible(s.host)) {
        if (anyDocument) HideWindow(s.host);
        else ShowWindow(s.host);
    }
}

gboolean OnIdleSync(gpointer)
{
    S().idleSource = 0;
    MenuRendererSync();
    return G_SOURCE_REMOVE;
}

// A toplevel window of ours appeared or went: new document windows get their bar, and the
// menu-bar window shows when the last document window goes. Only a one-shot idle pass is
// queued, so an idle program never wakes for the menus.
gboolean OnToplevelMappedOrUnmapped(GSignalInvocationHint*, guint count, const GValue* params, gpointer)
{
    if (count == 0 || !G_VALUE_HOLDS_OBJECT(&params[0])) return TRUE;
    auto* object = static_cast<GObject*>(g_value_get_object(&params[0]));
    if (GTK_IS_WINDOW(object) && gtk_window_get_window_type(GTK_WINDOW(object)) == GTK_WINDOW_TOPLEVEL &&
        !TheMenuList().bar.empty()) {
        MenuRendererModelChanged();
    }
    return TRUE;  // stay installed
}

// A document window gets its bar before it first shows, not on the idle pass after its
// mapping: added to a window on the screen, the bar grew it (to the bar's width, too) and
// moved it up by the bar's height in front of the user.
void AttachBeforeTheFirstShow(WindowRef window)
{
    if (!PlatformHasDisplay() || TheMenuList().bar.empty() || BarOf(window)) return;
    if (!CarriesTheMenuBar(window)) return;
    Attach(window);
}

void EnsureInitialised()
{
    RendererState& s = S();
    if (!s.initialised) {
        s.initialised = true;
        SetMenuBarHitTest(ChoicePointHit);
        SetMenuBarBeforeFirstShowHook(AttachBeforeTheFirstShow);
    }
    if (PlatformHasDisplay() && !s.displayHooksInstalled) {
        s.displayHooksInstalled = true;
        g_type_class_unref(g_type_class_ref(GTK_TYPE_WIDGET));  // its signals exist from here on
        g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, OnToplevelMappedOrUnmapped, nullptr,
                                   nullptr);
        g_signal_add_emission_hook(g_signal_lookup("unmap", GTK_TYPE_WIDGET), 0, OnToplevelMappedOrUnmapped, nullptr,
                                   nullptr);
        if (GtkSettings* settings = gtk_settings_get_default()) {
            // F10 stays a key of ours, not GTK's way into the menu bar. No accelerator at all
            // (null) rather than an empty one: GTK's key handling drops without freeing the
            // copy of an empty accelerator it reads on every key press.
            g_object_set(settings, "gtk-menu-bar-accel", static_cast<const char*>(nullptr), nullptr);
        }
    }
}

// ---- Pop-up menus -----------------------------------------------------------------------------

struct PopUpRun {
    bool done = false;
    int32_t result = 0;
    MenuView* view = nullptr;
};

void OnPopUpActivate(GtkMenuItem* widget, gpointer data)
{
    auto* run = static_cast<PopUpRun*>(data);
    int index = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), "quorel-item"));
    GtkWidget* parent = gtk_widget_get_parent(GTK_WIDGET(widget));
    // Which menu: the view whose GtkMenu holds the item.
    std::vector<MenuView*> stack{run->view};
    while (!stack.empty()) {
        MenuView* v = stack.back();
        stack.pop_back();
        if (v->gtkMenu == parent) {
            MenuItemRecord* r = Item(v->menu, index);
            if (r && !r->separator && r->submenu == 0 && ItemEnabled(v->menu, index)) {
                run->result = (static_cast<int32_t>(static_cast<uint16_t>(v->menu->id)) << 16) | index;
            }
            return;
        }
        for (ItemView& iv : v->items) {
            if (iv.subView) stack.push_back(iv.subView.get());
        }
    }
}

void ConnectPopUp(MenuView& v, PopUpRun* run)
{
    for (ItemView& iv : v.items) {
        if (!iv.widget || iv.separator) continue;
        g_signal_handlers_disconnect_matched(iv.widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                             reinterpret_cast<gpointer>(OnItemActivate), nullptr);
        g_signal_connect(iv.widget, "activate", G_CALLBACK(OnPopUpActivate), run);
        if (iv.subView) ConnectPopUp(*iv.subView, run);
    }
}

void OnPopUpDone(GtkWidget*, gpointer data)
{
    static_cast<PopUpRun*>(data)->done = true;
}

// A window of a menu: a menu's own window or the toplevel that shows it.
bool IsAMenusWindow(GdkWindow* window)
{
    gpointer owner = nullptr;
    if (window) gdk_window_get_user_data(window, &owner);
    if (!owner || !GTK_IS_WIDGET(owner)) return false;
    if (GTK_IS_MENU(owner)) return true;
    return GTK_IS_WINDOW(owner) && GTK_IS_MENU(gtk_bin_get_child(GTK_BIN(owner)));
}

gboolean OnPopUpGrabBroken(GtkWidget*, GdkEvent* event, gpointer data)
{
    // While a menu comes up the pointer can pass from one of its windows to another (GTK
    // takes it on a window of its own first, then on the menu once it shows): the choice
    // stays open. Taken by any other window, or by another client, nobody can choose.
    if (!IsAMenusWindow(event->grab_broken.grab_window)) static_cast<PopUpRun*>(data)->done = true;
    return FALSE;
}

}  // namespace

// ---- The renderer's calls -------------------------------------------------------------------

void MenuRendererModelChanged()
{
    EnsureInitialised();
    RendererState& s = S();
    if (!PlatformHasDisplay()) return;  // headless bars are brought up to date when asked
    if (s.idleSource == 0) s.idleSource = g_idle_add(OnIdleSync, nullptr);
}

void MenuRendererSync()
{
    EnsureInitialised();
    AttachAndShowHost();
    for (auto& b : S().bars) SyncBar(*b);
}

void MenuRendererForgetMenu(MenuRef menu)
{
    // Every view of the menu lets go of it now; the next pass rebinds or removes the places.
    std::vector<MenuView*> stack;
    for (auto& b : S().bars) {
        for (auto& t : b->tops) {
            if (t->view) stack.push_back(t->view.get());
        }
        b->listRevision = 0;
    }
    while (!stack.empty()) {
        MenuView* v = stack.back();
        stack.pop_back();
        if (v->menu == menu) {
            v->menu = nullptr;
            v->revision = 0;
        }
        for (ItemView& iv : v->items) {
            if (iv.submenu == menu) iv.submenu = nullptr;
            if (iv.subView) stack.push_back(iv.subView.get());
        }
    }
}

int32_t MenuRendererTakeChoice(Point where)
{
    RendererState& s = S();
    if (!s.choicePending || where.h != s.choicePoint.h || where.v != s.choicePoint.v) return 0;
    s.choicePending = false;
    MenuID id = static_cast<MenuID>(s.choice >> 16);
    HiliteMenu(id);
    return s.choice;
}

void MenuRendererQueueChoice(MenuID menuID, int item)
{
    EnsureInitialised();
    RendererState& s = S();
    s.choice = (static_cast<int32_t>(static_cast<uint16_t>(menuID)) << 16) | (item & 0xFFFF);
    s.choicePending = true;
    GetGlobalMouse(&s.choicePoint);
    EventRecord e{};
    e.what = mouseDown;
    e.where = s.choicePoint;
    e.modifiers = static_cast<EventModifiers>(GetCurrentKeyModifiers() & 0xFF00);
    PostEventRecord(e);
}

int32_t MenuRendererPopUp(MenuRef menu, int16_t top, int16_t left, int16_t popUpItem)
{
    if (!Live(menu) || !PlatformHasDisplay()) return 0;
    PopUpRun run;
    std::unique_ptr<MenuView> view = NewMenuView(menu, true);
    std::vector<MenuRef> path;
    uint64_t before = gUpdates;
    SyncMenu(*view, path);
    gUpdates = before;  // a pop-up's widgets are its own, not the bar's
    // A menu of the bar that is off shows it on its title and cannot be opened; a menu popped
    // up by a button has no title, so it shows every item off, as a submenu does.
    if (!ItemEnabled(menu, 0)) gtk_widget_set_sensitive(view->gtkMenu, FALSE);
    run.view = view.get();
    ConnectPopUp(*view, &run);
    GtkWidget* gtkMenu = view->gtkMenu;
    g_signal_connect(gtkMenu, "deactivate", G_CALLBACK(OnPopUpDone), &run);
    g_signal_connect(gtkMenu, "hide", G_CALLBACK(OnPopUpDone), &run);
    g_signal_connect(gtkMenu, "grab-broken-event", G_CALLBACK(OnPopUpGrabBroken), &run);
    GdkWindow* root = gdk_get_default_root_window();
    GdkRectangle at{left, top, 1, 1};
    // The click that asked for the menu: the toolkit's current event inside its own
    // handlers, else the press whose mouse-down is being handled. Without it the menu
    // cannot tell the release of that click from a choice.
    GdkEvent* trigger = gtk_get_current_event();
    if (!trigger) trigger = CopyTheToolkitPressBeingHandled();
    gtk_menu_popup_at_rect(GTK_MENU(gtkMenu), root, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, trigger);
    if (trigger) gdk_event_free(trigger);
    if (popUpItem >= 1 && popUpItem <= static_cast<int>(view->items.size()) && view->items[popUpItem - 1].widget) {
        gtk_menu_shell_select_item(GTK_MENU_SHELL(gtkMenu), view->items[popUpItem - 1].widget);
    }
    // A menu that could not take the pointer never shows: nothing is chosen.
    if (!gtk_widget_get_visible(gtkMenu)) run.done = true;
    while (!run.done) g_main_context_iteration(nullptr, TRUE);
    g_signal_handlers_disconnect_by_data(gtkMenu, &run);
    DropMenuView(view);
    return run.result;
}

uint64_t MenuWidgetUpdateCount()
{
    return gUpdates;
}

WindowRef MenuRendererHostWindow()
{
    return S().host;
}

int MenuRendererBarCount()
{
    return static_cast<int>(S().bars.size());
}

void* MenuRendererAttachWindow(WindowRef window)
{
    EnsureInitialised();
    BarView* b = Attach(window);
    return b ? b->bar : nullptr;
}

void MenuRendererDetachWindow(WindowRef window)
{
    RendererState& s = S();
    for (auto it = s.bars.begin(); it != s.bars.end(); ++it) {
        if ((*it)->window != window) continue;
        std::unique_ptr<BarView> b = std::move(*it);
        s.bars.erase(it);
        if (b->bar) {
            g_signal_handlers_disconnect_by_func(b->bar, reinterpret_cast<gpointer>(OnBarDestroyed), nullptr);
            DropBar(b);
            if (IsValidWindowPtr(window)) SetWindowMenuBarWidget(window, nullptr);
        } else {
            DropBar(b);
        }
        return;
    }
}

void MenuRendererResetForTesting()
{
    RendererState& s = S();
    while (!s.bars.empty()) MenuRendererDetachWindow(s.bars.back()->window);
    if (s.host && IsValidWindowPtr(s.host)) DisposeWindow(s.host);
    s.host = nullptr;
    s.choicePending = false;
    s.choice = 0;
}
