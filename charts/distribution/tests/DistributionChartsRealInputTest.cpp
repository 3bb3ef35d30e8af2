// A histogram reached through the X server as a user reaches it: the application opens a
// worksheet file of v = 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, a viewer shows over it, a real press on
// the eighth chart-type button opens its menu and a real click on its first item chooses
// the histogram of continuous data, the palette's list selects v as its own tracking of a
// press does, a real click on the marquee tool's button and a real drag over the bars of 3
// and 4 select exactly their rows in the chart and in the worksheet window. The window as
// seen is saved after each step. Run on its own (the suite's name ends in
// "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// The window of the application's under a point of a window's content once the pointer is
// there, and the point inside it: where the server delivers a press made there.
GdkWindow* DistributionWindowUnder(WindowRef window, Point p, Point* inside)
{
    GtkWidget* canvas = GetWindowCanvas(window);
    GdkWindow* shown = canvas ? gtk_widget_get_window(canvas) : nullptr;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!shown || !pointer) return nullptr;
    gint x = 0, y = 0;
    gdk_window_get_origin(shown, &x, &y);
    gdk_device_warp(pointer, gdk_window_get_screen(shown), x + p.h, y + p.v);
    gdk_display_flush(gdk_display_get_default());
    PumpFor(30);
    GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    if (!under) return nullptr;
    gint left = 0, top = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    gdk_window_get_origin(under, &left, &top);
    *inside = Point{static_cast<int16_t>(y - top), static_cast<int16_t>(x - left)};
    return under;
}

bool DistributionRealClick(WindowRef window, Point p)
{
    Point inside{};
    GdkWindow* under = DistributionWindowUnder(window, p, &inside);
    return under && gdk_test_simulate_button(under, inside.h, inside.v, 1, GdkModifierType(0), GDK_BUTTON_PRESS) &&
           gdk_test_simulate_button(under, inside.h, inside.v, 1, GdkModifierType(0), GDK_BUTTON_RELEASE);
}

// While the chart-type menu tracks, a real click on its first item once the server shows it.
struct ChartMenuWatch {
    int looks = 0;
    bool clicked = false, stuck = false;
    int clicks = 0, lastClick = 0;
    std::string item;
    std::string picture;
    WindowRef viewer = nullptr;
};

std::string DistributionLabelOf(GtkWidget* widget)
{
    if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
    if (!GTK_IS_CONTAINER(widget)) return "";
    std::string found;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c && found.empty(); c = c->next) found = DistributionLabelOf(GTK_WIDGET(c->data));
    g_list_free(children);
    return found;
}

gboolean ClickTheFirstChartItem(gpointer data)
{
    auto* watch = static_cast<ChartMenuWatch*>(data);
    GtkWidget* menu = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* l = toplevels; l; l = l->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(l->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child)) menu = child;
    }
    g_list_free(toplevels);
    if (!menu) return watch->clicked ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
    if (++watch->looks < 4) return G_SOURCE_CONTINUE;   // let the server draw it
    // The menu lets the first release after it opened go (it takes it for the release of
    // the press that opened it), so a hand's second click chooses; after three clicks that
    // chose nothing, Escape ends the menu's tracking.
    if (watch->clicks > 0 && watch->looks - watch->lastClick < 8) return G_SOURCE_CONTINUE;
    if (watch->clicks >= 3) {
        GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
        watch->stuck = true;
        gdk_test_simulate_key(shown, -1, -1, GDK_KEY_Escape, GdkModifierType(0), GDK_KEY_PRESS);
        gdk_test_simulate_key(shown, -1, -1, GDK_KEY_Escape, GdkModifierType(0), GDK_KEY_RELEASE);
        return G_SOURCE_REMOVE;
    }
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    GtkWidget* first = items ? GTK_WIDGET(items->data) : nullptr;
    g_list_free(items);
    if (!first) return G_SOURCE_CONTINUE;
    watch->item = DistributionLabelOf(first);
    if (watch->clicks == 0) {
    Rect frame{};
    GetWindowBounds(watch->viewer, kWindowStructureRgn, &frame);
    gdk_display_sync(gdk_display_get_default());
    if (GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), frame.left, frame.top,
                                                       frame.right - frame.left, frame.bottom - frame.top)) {
        gdk_pixbuf_save(pixels, watch->picture.c_str(), "png", nullptr, nullptr);
        g_object_unref(pixels);
    }
    }
    // The keyboard, as a user's hand goes: Up from the highlighted item (the menu opens on
    // the button's current one) to the first, then Return.
    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
    int steps = 0;
    {
        GtkWidget* selected = gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu));
        GList* all = gtk_container_get_children(GTK_CONTAINER(menu));
        const int at = selected ? g_list_index(all, selected) : -1;
        g_list_free(all);
        steps = at > 0 ? at : 0;
    }
    watch->clicks++;
    watch->lastClick = watch->looks;
    // The server puts the pointer where a key is sent: over the first item, so that its
    // hover keeps the highlight there (the window's middle would highlight another).
    gint px = 0, py = 0;
    GtkAllocation a{};
    gtk_widget_get_allocation(first, &a);
    gtk_widget_translate_coordinates(first, gtk_widget_get_toplevel(menu), a.width / 2, a.height / 2, &px, &py);
    auto key = [shown, px, py](guint k) {
        return gdk_test_simulate_key(shown, px, py, k, GdkModifierType(0), GDK_KEY_PRESS) &&
               gdk_test_simulate_key(shown, px, py, k, GdkModifierType(0), GDK_KEY_RELEASE);
    };
    bool pressed = shown != nullptr;
    for (int k = 0; pressed && k < steps; k++) pressed = key(GDK_KEY_Up);
    watch->clicked = pressed && key(GDK_KEY_Return);
    return G_SOURCE_CONTINUE;
}

class DistributionChartsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet(
            "Steps", {{"v", kBXSubNumbers, {"1", "2", "2", "3", "3", "3", "4", "4", "4", "4"}}}, "Results"));
        Settle();
        viewer->chart.legendOn = 0;
    }
    static std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, 10); }
    static Point CentreOf(ControlRef control)
    {
        Rect r{};
        GetControlBounds(control, &r);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
    // The window point of a chart value and count, as the last screen pass placed them.
    Point At(double value, double count)
    {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(value, count, &h, &v);
        return Point{static_cast<int16_t>(v), static_cast<int16_t>(h)};
    }
    void Picture(const char* name)
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Settle();
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath(name).c_str()), 1);
    }
};

}  // namespace

TEST_F(DistributionChartsRealInputTest, TheChartTypeMenuAPickAndADragOverTwoBarsSelectTheirRows)
{
    // 1. A real press on the eighth chart-type button; a real click on the menu's first item.
    EnableModalScripting(false);
    ChartMenuWatch watch;
    watch.viewer = window;
    watch.picture = ReviewPicturePath("distribution-real-chart-menu.png");
    const guint source = g_timeout_add(50, ClickTheFirstChartItem, &watch);
    ASSERT_TRUE(DistributionRealClick(window, CentreOf(viewer->controls.chartTypeMenuButtons[7])));
    for (int k = 0; k < 150 && !watch.clicked; ++k) Pump(20);
    SettleOnce([&] { return viewer->chart.chartType == bxUnivariateHistverticalID; });
    EnableModalScripting(true);
    if (!watch.clicked) g_source_remove(source);
    ASSERT_TRUE(watch.clicked) << "the menu showed";
    ASSERT_FALSE(watch.stuck) << "the click on the item chose it";
    EXPECT_EQ(watch.item, "Histogram & Bihistogram of Continuous Data (V)");
    ASSERT_EQ(viewer->chart.chartType, bxUnivariateHistverticalID);
    Picture("distribution-real-chosen.png");

    // 2. The palette's list selects v, as its own tracking of a press selects a row.
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    const DataBrowserItemID first = 1;
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 1, &first, kDataBrowserItemsAssign);
    SettleOnce([&] { return viewer->chart.picks[0] == 0; });
    ASSERT_EQ(viewer->chart.picks[0], 0);
    Picture("distribution-real-histogram.png");

    // 3. A real click on the marquee tool's button, then a real drag from below the bar of 3
    // to above the foot of the bar of 4, clear of the bar of 2.
    ASSERT_TRUE(DistributionRealClick(window, CentreOf(viewer->controls.tools[0])));
    SettleOnce([&] { return viewer->GetSelectedActionSelButton() == 0; });
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool";
    const Point from = At(2.85, 0.3), to = At(4.15, 0.7);
    const Point mid{static_cast<int16_t>((from.v + to.v) / 2), static_cast<int16_t>((from.h + to.h) / 2)};
    ASSERT_TRUE(SimulateRealDrag(window, {from, mid, to, to}, 1, 0));
    for (int k = 0; k < 200 && (RealDragPlaying() || k < 5); ++k) Pump(20);
    SettleOnce([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{3, 4, 5, 6, 7, 8, 9}; });
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{3, 4, 5, 6, 7, 8, 9})) << "the worksheet hears it";
    Picture("distribution-real-marquee.png");
}
