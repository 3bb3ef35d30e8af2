// The menu bar on screen: widgets touched only where the model changed, and a chosen item
// reaching the event loop as a menu-bar mouse-down that MenuSelect answers.
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/menus/MenuModel.h"
#include "platform/menus/MenuRenderer.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/ShownMenu.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/WindowMenuBar.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

void P(const char* s, Str255 out)
{
    size_t n = std::strlen(s);
    out[0] = static_cast<unsigned char>(n);
    std::memcpy(out + 1, s, n);
}

MenuRef Make(MenuID id, const char* title, const char* items)
{
    Str255 t, i;
    P(title, t);
    MenuRef m = NewMenu(id, t);
    P(items, i);
    AppendMenu(m, i);
    return m;
}

struct MenuRendererTest : ::testing::Test {
    void SetUp() override { ResetMenusForTesting(); }
    void TearDown() override { ResetMenusForTesting(); }
};

TEST_F(MenuRendererTest, OnlyWhatChangedIsTouched)
{
    MenuRef file = Make(128, "File", "New/N;Open/O;-;Close/W");
    MenuRef edit = Make(129, "Edit", "Undo/Z;Cut/X;Copy/C");
    MenuRef sub = Make(200, "Recent", "a.qdoc;b.qdoc");
    InsertMenu(file, 0);
    InsertMenu(edit, 0);
    InsertMenu(sub, hierMenu);
    SetMenuItemHierarchicalID(file, 2, 200);
    DrawMenuBar();
    int bars = MenuRendererBarCount();
    ASSERT_GE(bars, 1);

    struct Step {
        const char* what;
        void (*change)(MenuRef file, MenuRef edit, MenuRef sub);
        int updatesPerBar;
    } steps[] = {
        {"nothing", [](MenuRef, MenuRef, MenuRef) {}, 0},
        {"the same states set again",
         [](MenuRef f, MenuRef e, MenuRef) {
             EnableMenuItem(f, 1);
             EnableMenuItem(e, 0);
             CheckMenuItem(e, 1, false);
             Str255 t;
             P("Copy", t);
             SetMenuItemText(e, 3, t);
         },
         0},
        {"one item disabled", [](MenuRef, MenuRef e, MenuRef) { DisableMenuItem(e, 2); }, 1},
        {"one text", [](MenuRef f, MenuRef, MenuRef) {
             Str255 t;
             P("Close Window", t);
             SetMenuItemText(f, 4, t);
         }, 1},
        {"one mark", [](MenuRef, MenuRef e, MenuRef) { CheckMenuItem(e, 1, true); }, 1},
        {"one key", [](MenuRef f, MenuRef, MenuRef) { SetMenuItemModifiers(f, 1, kMenuShiftModifier); }, 1},
        {"a submenu item text", [](MenuRef, MenuRef, MenuRef s) {
             Str255 t;
             P("c.qdoc", t);
             SetMenuItemText(s, 2, t);
         }, 1},
        {"a whole menu off", [](MenuRef, MenuRef e, MenuRef) { DisableMenuItem(e, 0); }, 1},
        {"an item appended (made, text, key)", [](MenuRef, MenuRef e, MenuRef) {
             Str255 t;
             P("Paste/V", t);
             AppendMenu(e, t);
         }, 3},
        {"an item deleted", [](MenuRef, MenuRef e, MenuRef) { DeleteMenuItem(e, 4); }, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(file, edit, sub);
        uint64_t before = MenuWidgetUpdateCount();
        DrawMenuBar();
        EXPECT_EQ(MenuWidgetUpdateCount() - before, static_cast<uint64_t>(s.updatesPerBar * bars));
        before = MenuWidgetUpdateCount();
        DrawMenuBar();
        EXPECT_EQ(MenuWidgetUpdateCount() - before, 0u);
    }
}

TEST_F(MenuRendererTest, AChosenLeafArrivesAsAMenuBarMouseDown)
{
    ResetEventQueueForTesting();
    MenuRendererQueueChoice(129, 3);
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    EXPECT_TRUE(PointIsInMenuBar(e.where));
    EXPECT_EQ(MenuSelect(e.where), (129 << 16) | 3);
    EXPECT_EQ(GetHilitedMenu(), 129);
    EXPECT_FALSE(PointIsInMenuBar(e.where));  // taken once
    EXPECT_EQ(MenuSelect(e.where), 0);
}

// ---- On the virtual X server -----------------------------------------------------------------

class MenuBarDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        ResetMenusForTesting();
    }
    void TearDown() override
    {
        ResetMenusForTesting();
        ResetPlatformForTest();
    }

    static GtkWidget* Child(GtkWidget* shell, int index)
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
        auto* w = static_cast<GtkWidget*>(g_list_nth_data(children, static_cast<guint>(index)));
        g_list_free(children);
        return w;
    }

    // A document window shown on the screen.
    static WindowRef ShownDocumentWindow(Rect bounds = Rect{200, 100, 400, 500})
    {
        WindowRef w = nullptr;
        if (CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &w) != noErr) return nullptr;
        ShowWindow(w);
        return w;
    }

    // A File and a Text menu in the bar, the Text one off as a whole when asked: the Text
    // menu and its title in the bar of w.
    struct TextMenuInBar {
        MenuRef file = nullptr, text = nullptr;
        GtkWidget* bar = nullptr;
        GtkWidget* title = nullptr;
    };
    static TextMenuInBar InsertFileAndTextMenus(WindowRef w, bool textOff)
    {
        TextMenuInBar made;
        made.file = Make(128, "File", "New/N;Quit/Q");
        made.text = Make(143, "Text", "Font;Size;Style");
        InsertMenu(made.file, 0);
        InsertMenu(made.text, 0);
        if (textOff) DisableMenuItem(made.text, 0);
        DrawMenuBar();
        made.bar = GetWindowMenuBarWidget(w);
        if (made.bar) made.title = Child(made.bar, 1);
        return made;
    }

    static int gPopulated;
    static int gAdjusted;
    static OSStatus OnPopulate(EventHandlerCallRef, EventRef event, void*)
    {
        MenuRef m = nullptr;
        GetEventParameter(event, kEventParamDirectObject, typeMenuRef, nullptr, sizeof m, nullptr, &m);
        if (GetMenuID(m) == 128) ++gPopulated;
        EXPECT_EQ(gAdjusted, 0);  // 'menu' 9 before the adjustment
        return noErr;
    }
};

// Tests that send real input through the X server or hold its pointer run on their own after
// the others (test.sh picks them out by the "RealInputTest" suffix): tests running side by
// side share the server and its pointer.
class MenuBarRealInputTest : public MenuBarDisplayTest {};

int MenuBarDisplayTest::gPopulated = 0;
int MenuBarDisplayTest::gAdjusted = 0;

TEST_F(MenuBarDisplayTest, AWindowsMenuBarDeliversTheChosenItemAsMenuIDAndItem)
{
    WindowRef w = ShownDocumentWindow();
    ASSERT_NE(w, nullptr);
    MenuRef file = Make(128, "File", "New/N;Open\xC9/O;Quit/Q");
    MenuRef edit = Make(129, "Edit", "Undo/Z;(Cut/X");
    InsertMenu(file, 0);
    InsertMenu(edit, 0);
    gPopulated = gAdjusted = 0;
    EventTypeSpec spec{kEventClassMenu, kEventMenuPopulate};
    InstallMenuEventHandler(file, NewEventHandlerUPP(OnPopulate), 1, &spec, nullptr, nullptr);
    SetMenuAdjustmentHook([] {
        ++gAdjusted;
        DisableMenuItem(GetMenuHandle(128), 3);  // the application's adjustment shows at once
    });
    DrawMenuBar();

    GtkWidget* bar = GetWindowMenuBarWidget(w);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(GTK_IS_MENU_BAR(bar));
    // The content keeps its place and size under the bar, once the window system has laid
    // the bar out (late under load).
    Rect content{};
    PumpUntil(
        [](void* win) {
            Rect r{};
            GetWindowBounds(static_cast<WindowRef>(win), kWindowContentRgn, &r);
            return r.bottom - r.top == 200 && r.right - r.left == 400;
        },
        w, 2000);
    GetWindowBounds(w, kWindowContentRgn, &content);
    EXPECT_EQ(content.bottom - content.top, 200);
    EXPECT_EQ(content.right - content.left, 400);

    GtkWidget* fileTitle = Child(bar, 0);
    ASSERT_NE(fileTitle, nullptr);
    EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(fileTitle)), "File");
    GtkWidget* fileMenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(fileTitle));
    ASSERT_NE(fileMenu, nullptr);
    GtkWidget* open = Child(fileMenu, 1);
    auto* openLabel = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(open), "quorel-label"));
    ASSERT_NE(openLabel, nullptr);
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(openLabel)), "Open\xE2\x80\xA6");
    // The window shows its bar with all in it; an item without an icon still shows no
    // image, or its text would stand an icon's width to the right of its neighbours'.
    for (int item = 0; item < 3; ++item) {
        auto* image = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(Child(fileMenu, item)), "quorel-image"));
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(gtk_widget_get_visible(image)) << "item " << item + 1;
    }
    guint key = 0;
    GdkModifierType mods = GdkModifierType(0);
    gtk_accel_label_get_accel(GTK_ACCEL_LABEL(openLabel), &key, &mods);
    EXPECT_EQ(key, static_cast<guint>(GDK_KEY_O));  // shown, not registered as a GTK accelerator
    EXPECT_EQ(mods, GDK_CONTROL_MASK);
    EXPECT_FALSE(gtk_widget_get_sensitive(Child(gtk_menu_item_get_submenu(GTK_MENU_ITEM(Child(bar, 1))), 1)));

    // Opening the menu: 'menu' 9, then the adjustment, then the menu shows what they did.
    gtk_menu_item_select(GTK_MENU_ITEM(fileTitle));
    EXPECT_EQ(gPopulated, 1);
    EXPECT_EQ(gAdjusted, 1);
    EXPECT_FALSE(gtk_widget_get_sensitive(Child(fileMenu, 2)));
    gtk_menu_item_deselect(GTK_MENU_ITEM(fileTitle));

    // Choosing "Open…": a mouse-down in the menu bar, answered by MenuSelect.
    ResetEventQueueForTesting();
    gtk_menu_item_activate(GTK_MENU_ITEM(open));
    EventRecord e{};
    bool got = false;
    // Up to two seconds: the event comes through the main loop, which a loaded machine slows.
    for (int i = 0; i < 120 && !got; ++i) got = WaitNextEvent(mDownMask, &e, 1, nullptr);
    ASSERT_TRUE(got);
    WindowRef hit = nullptr;
    EXPECT_EQ(FindWindow(e.where, &hit), inMenuBar);
    EXPECT_EQ(MenuSelect(e.where), (128 << 16) | 2);
    // A disabled item chooses nothing.
    gtk_menu_item_activate(GTK_MENU_ITEM(Child(fileMenu, 2)));
    EXPECT_FALSE(WaitNextEvent(mDownMask, &e, 1, nullptr));

    // An item whose submenu is replaced opens the new one (the old one's view is gone).
    MenuRef subA = Make(300, "A", "a1");
    MenuRef subB = Make(301, "B", "b1;b2");
    InsertMenu(subA, hierMenu);
    InsertMenu(subB, hierMenu);
    SetMenuItemHierarchicalID(edit, 1, 300);
    DrawMenuBar();
    SetMenuItemHierarchicalID(edit, 1, 301);
    DrawMenuBar();
    DisposeMenu(subA);
    GtkWidget* undo = Child(gtk_menu_item_get_submenu(GTK_MENU_ITEM(Child(bar, 1))), 0);
    GtkWidget* shown = gtk_menu_item_get_submenu(GTK_MENU_ITEM(undo));
    ASSERT_NE(shown, nullptr);
    GList* subItems = gtk_container_get_children(GTK_CONTAINER(shown));
    EXPECT_EQ(g_list_length(subItems), 2u);
    g_list_free(subItems);
    gtk_menu_item_select(GTK_MENU_ITEM(undo));
    gtk_menu_item_deselect(GTK_MENU_ITEM(undo));

    // The menu-bar window shows while no document window does, without being asked.
    WindowRef host = MenuRendererHostWindow();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(IsWindowVisible(host));
    HideWindow(w);
    PumpUntil([](void* h) { return IsWindowVisible(static_cast<WindowRef>(h)); }, host, 2000);
    EXPECT_TRUE(IsWindowVisible(host));
    EXPECT_EQ(MenuRendererBarCount(), 2);
    // A new document window has its bar as it first shows, so it comes up at the size it
    // keeps (a bar added on the next idle pass grew the window on the screen and moved it
    // up by the bar's height), and the menu-bar window goes.
    WindowRef second = nullptr;
    Rect b2{250, 150, 400, 500};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &b2, &second), noErr);
    ShowWindow(second);
    GtkWidget* secondBar = GetWindowMenuBarWidget(second);
    ASSERT_NE(secondBar, nullptr) << "the bar before the window shows";
    int barHeight = 0, natural = 0;
    gtk_widget_get_preferred_height(secondBar, &barHeight, &natural);
    barHeight = std::max(barHeight, natural);
    int shownWide = 0, shownHigh = 0;
    gtk_window_get_size(GTK_WINDOW(GetWindowGtkWindow(second)), &shownWide, &shownHigh);
    EXPECT_EQ(shownHigh, 150 + barHeight) << "the window is shown with its bar";
    PumpFor(200);
    int laterWide = 0, laterHigh = 0;
    gtk_window_get_size(GTK_WINDOW(GetWindowGtkWindow(second)), &laterWide, &laterHigh);
    EXPECT_EQ(laterHigh, shownHigh);
    EXPECT_EQ(laterWide, shownWide);
    PumpUntil([](void* h) { return !IsWindowVisible(static_cast<WindowRef>(h)); }, host, 2000);
    EXPECT_FALSE(IsWindowVisible(host));
    DisposeWindow(w);
    DisposeWindow(second);
    DrawMenuBar();
    EXPECT_EQ(MenuRendererBarCount(), 1);
    PumpUntil([](void* h) { return IsWindowVisible(static_cast<WindowRef>(h)); }, host, 2000);
    EXPECT_TRUE(IsWindowVisible(host));
}

void CountLogged(const gchar*, GLogLevelFlags, const gchar*, gpointer count)
{
    ++*static_cast<int*>(count);
}

// A window closed while a menu of its bar is open (a timer or an activation closes it while
// the user holds the menu), and a bar replaced while active: the toolkit must not be handed
// something else as the bar's window.
TEST_F(MenuBarDisplayTest, AWindowOrABarDestroyedWhileTheBarIsActiveWarnsOfNothing)
{
    int logged = 0;
    const guint gtkHandler = g_log_set_handler("Gtk", G_LOG_LEVEL_CRITICAL, CountLogged, &logged);
    const guint objectHandler =
        g_log_set_handler("GLib-GObject", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL), CountLogged, &logged);
    MenuRef file = Make(128, "File", "New/N;Quit/Q");
    InsertMenu(file, 0);
    for (const bool wholeWindow : {false, true}) {
        SCOPED_TRACE(wholeWindow ? "the window destroyed" : "the bar replaced");
        WindowRef w = ShownDocumentWindow();
        ASSERT_NE(w, nullptr);
        DrawMenuBar();
        GtkWidget* bar = GetWindowMenuBarWidget(w);
        ASSERT_NE(bar, nullptr);
        gtk_menu_shell_select_item(GTK_MENU_SHELL(bar), Child(bar, 0));
        PumpFor(50);
        if (wholeWindow) {
            DisposeWindow(w);
        } else {
            SetWindowMenuBarWidget(w, gtk_menu_bar_new());
            DisposeWindow(w);
        }
        PumpFor(50);
    }
    g_log_remove_handler("Gtk", gtkHandler);
    g_log_remove_handler("GLib-GObject", objectHandler);
    EXPECT_EQ(logged, 0);
    DisposeMenu(file);
}

// A menu turned on or off as a whole shows it on its title in the bar by itself: a title
// left off could not be opened, so the adjustment that runs as a menu opens never came to
// turn it on again (a worksheet's Text menu stayed off while a cell's text was edited).
TEST_F(MenuBarDisplayTest, AMenuTurnedOnOrOffAsAWholeShowsItOnItsTitle)
{
    WindowRef w = ShownDocumentWindow();
    ASSERT_NE(w, nullptr);
    const TextMenuInBar made = InsertFileAndTextMenus(w, false);
    MenuRef file = made.file, text = made.text;
    static GtkWidget* title = nullptr;
    title = made.title;
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(gtk_widget_get_sensitive(title));
    const struct {
        const char* name;
        void (*change)(MenuRef);
        bool on;
    } cases[] = {
        {"DisableMenuItem 0", [](MenuRef m) { DisableMenuItem(m, 0); }, false},
        {"EnableMenuItem 0", [](MenuRef m) { EnableMenuItem(m, 0); }, true},
        {"DisableMenuItem 0 again", [](MenuRef m) { DisableMenuItem(m, 0); }, false},
        {"EnableAllMenuItems", [](MenuRef m) { EnableAllMenuItems(m); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(text);
        if (c.on) PumpUntil([](void*) { return bool(gtk_widget_get_sensitive(title)); }, nullptr, 2000);
        else PumpUntil([](void*) { return !gtk_widget_get_sensitive(title); }, nullptr, 2000);
        EXPECT_EQ(bool(gtk_widget_get_sensitive(title)), c.on);
    }
    title = nullptr;
    DisposeWindow(w);
    DisposeMenu(text);
    DisposeMenu(file);
}

TEST_F(MenuBarDisplayTest, APopUpMenuGivesTheScriptedChoiceWithoutShowing)
{
    MenuRef m = Make(3068, "Kinds", "Line;Bar;Pie");
    ScriptPopUpMenu(3068, 3);
    EXPECT_EQ(PopUpMenuSelect(m, 300, 300, 1), (3068 << 16) | 3);
    DisposeMenu(m);
}

// The real pop-up loop: a choice, Escape and a lost grab each end it; the pointer passing
// between the menu's own windows does not.
struct PopUpAction {
    int kind;  // 0 choose item 2, 1 Escape, 2 the grab lost, 3 the grab passed to the menu's own window, then item 2
    bool acted = false;
    bool itemShownOn = false;  // item 2 as the user sees it
};

gboolean ActOnPopUp(gpointer data)
{
    auto* action = static_cast<PopUpAction*>(data);
    GtkWidget* menu = ShownPopUpMenu();
    if (!menu) return G_SOURCE_CONTINUE;
    action->acted = true;
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    action->itemShownOn = gtk_widget_is_sensitive(static_cast<GtkWidget*>(g_list_nth_data(children, 1)));
    g_list_free(children);
    if (action->kind == 0) {
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        auto* item = static_cast<GtkWidget*>(g_list_nth_data(items, 1));
        g_list_free(items);
        gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
    } else if (action->kind == 1) {
        gtk_bindings_activate(G_OBJECT(menu), GDK_KEY_Escape, GdkModifierType(0));
    } else {
        GdkEvent* ev = gdk_event_new(GDK_GRAB_BROKEN);
        ev->grab_broken.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(gtk_widget_get_toplevel(menu))));
        ev->grab_broken.send_event = TRUE;
        ev->grab_broken.keyboard = FALSE;
        ev->grab_broken.implicit = FALSE;
        ev->grab_broken.grab_window = action->kind == 3 ? gtk_widget_get_window(menu) : nullptr;
        gtk_widget_event(menu, ev);
        ev->grab_broken.grab_window = nullptr;  // not owned by the event
        gdk_event_free(ev);
        if (action->kind == 3) {
            GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
            auto* item = static_cast<GtkWidget*>(g_list_nth_data(items, 1));
            g_list_free(items);
            gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
        }
    }
    return G_SOURCE_REMOVE;
}

TEST_F(MenuBarRealInputTest, APopUpMenuEndsOnAChoiceOnEscapeAndOnALostGrabAndShowsItsItemsOffWhenItIsOff)
{
    MenuRef m = Make(3070, "Sides", "Left;Right;(Top;Bottom");
    EnableModalScripting(false);
    // The last case: a button's menu that is off as a whole shows its items off, and gives
    // no choice.
    struct Case {
        int kind;
        int32_t result;
        bool menuOn;
    } cases[] = {{0, (3070 << 16) | 2, true}, {1, 0, true}, {2, 0, true}, {3, (3070 << 16) | 2, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (!c.menuOn) DisableMenuItem(m, 0);
        PopUpAction action{c.kind};
        int32_t result = -1;
        // Test programs running side by side share the X server: while one of them holds the
        // pointer a menu cannot take it and never shows, and that grab may be gone again by
        // the time we could look for it. So a menu that never showed is simply tried again.
        for (int attempt = 0; attempt < 200 && !action.acted; ++attempt) {
            guint source = g_timeout_add(50, ActOnPopUp, &action);
            result = PopUpMenuSelect(m, 300, 300, 1);
            if (!action.acted) {
                g_source_remove(source);
                PumpFor(50);
            }
        }
        EXPECT_TRUE(action.acted);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(action.itemShownOn, c.menuOn);
    }
    EnableModalScripting(true);
    DisposeMenu(m);
}

// A menu popped up by a real press, as the chart-type buttons pop theirs: the press reaches
// the queue, the handler of its mouse-down pops the menu (GTK has long dispatched the press
// by then), and the user chooses through the server. A click held as long as a hand holds it
// ends after the menu is up: its release must not close the menu. A press held and dragged
// onto an item chooses it on release.
struct PressChoice {
    int h = 0, v = 0;        // where the menu's third item is, once it shows
    bool shown = false;
    std::vector<int> steps;  // what the timer does next: 0 release, 1 move to the item, 2 press
};

bool FindThirdItem(PressChoice* choice)
{
    return CentreOfTheShownMenusItem(2, &choice->h, &choice->v);
}

gboolean StepThroughTheChoice(gpointer data)
{
    auto* choice = static_cast<PressChoice*>(data);
    if (choice->steps.empty()) return G_SOURCE_REMOVE;
    const int step = choice->steps.front();
    if (step == 1 && !(choice->shown = FindThirdItem(choice))) return G_SOURCE_CONTINUE;
    choice->steps.erase(choice->steps.begin());
    if (step == 0) xtestpointer::Button(1, false);
    if (step == 1) xtestpointer::MoveTo(choice->h, choice->v);
    if (step == 2) xtestpointer::Button(1, true);
    return G_SOURCE_CONTINUE;
}

TEST_F(MenuBarRealInputTest, AMenuPoppedByARealPressTakesAClickedOrADraggedChoice)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    EnableModalScripting(false);
    WindowRef w = ShownDocumentWindow(Rect{200, 100, 500, 600});
    ASSERT_NE(w, nullptr);
    SelectWindow(w);
    PumpFor(400);
    MenuRef m = Make(3072, "Charts", "Scatter;Matrix;Mosaic;Bubble");
    Rect content{};
    GetWindowBounds(w, kWindowContentRgn, &content);
    struct Case {
        const char* what;
        std::vector<int> steps;  // after the press
    } cases[] = {{"a click, then a click on the item", {0, 1, 2, 0}}, {"a press dragged onto the item", {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlushEvents(everyEvent, 0);
        xtestpointer::MoveTo(content.left + 40, content.top + 30);
        PumpFor(100);
        xtestpointer::Button(1, true);
        EventRecord down{};
        bool pressed = false;
        for (int i = 0; i < 200 && !pressed; ++i) pressed = WaitNextEvent(mDownMask, &down, 1, nullptr);
        ASSERT_TRUE(pressed) << "the press reaches the queue";
        PressChoice choice;
        choice.steps = c.steps;
        // A hand's click lasts longer than the menu takes to come up.
        const guint source = g_timeout_add(150, StepThroughTheChoice, &choice);
        const int32_t result = PopUpMenuSelect(m, static_cast<int16_t>(content.top + 60),
                                               static_cast<int16_t>(content.left + 120), 1);
        g_source_remove(source);
        xtestpointer::Button(1, false);
        PumpFor(150);
        EXPECT_TRUE(choice.shown);
        EXPECT_EQ(result, (3072 << 16) | 3);
    }
    EnableModalScripting(true);
    DisposeMenu(m);
}


// A title that the last adjustment turned off takes a real press all the same when the
// adjustment made at the press turns it on: the menu opens at once. (Before, GTK dropped the
// press on the insensitive title, so no adjustment ran and the menu stayed shut.)
TEST_F(MenuBarRealInputTest, APressOnATitleTurnedOffIsAdjustedFirstAndOpensTheMenuItTurnedOn)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    WindowRef w = ShownDocumentWindow(Rect{200, 100, 500, 600});
    ASSERT_NE(w, nullptr);
    const TextMenuInBar made = InsertFileAndTextMenus(w, true);
    static MenuRef text = nullptr;
    MenuRef file = made.file;
    text = made.text;
    GtkWidget* bar = made.bar;
    static GtkWidget* title = nullptr;
    title = made.title;
    ASSERT_NE(title, nullptr);
    SelectWindow(w);
    PumpUntil(
        [](void*) {
            return !gtk_widget_get_sensitive(title) && xtestpointer::ShownOnTheServer(title) &&
                   gtk_widget_get_allocated_width(title) > 1;
        },
        nullptr, 2000);
    ASSERT_FALSE(gtk_widget_get_sensitive(title));
    gAdjusted = 0;
    SetMenuAdjustmentHook([] {
        ++gAdjusted;
        EnableMenuItem(text, 0);
    });

    GtkAllocation area{};
    gtk_widget_get_allocation(title, &area);
    int h = 0, v = 0;
    gdk_window_get_origin(gtk_widget_get_window(title), &h, &v);
    xtestpointer::MoveTo(h + area.x + area.width / 2, v + area.y + area.height / 2);
    PumpFor(100);
    xtestpointer::Button(1, true);
    xtestpointer::Button(1, false);
    static GtkWidget* shown = nullptr;
    shown = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
    ASSERT_NE(shown, nullptr);
    PumpUntil([](void*) { return bool(gtk_widget_get_mapped(shown)); }, nullptr, 2000);
    EXPECT_GE(gAdjusted, 1);
    EXPECT_TRUE(gtk_widget_get_sensitive(title));
    EXPECT_TRUE(gtk_widget_get_mapped(shown)) << "the Text menu opened";

    gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar));
    PumpFor(100);
    SetMenuAdjustmentHook(nullptr);
    shown = title = nullptr;
    DisposeWindow(w);
    DisposeMenu(text);
    DisposeMenu(file);
    text = nullptr;
}

}  // namespace
