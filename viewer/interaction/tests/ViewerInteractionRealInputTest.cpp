// A viewer used through the X server as a user uses it: the application opens a worksheet
// file of x = 1 ... 10 and y = x² written in the set-up, a viewer draws it as an X-Y
// scatter with a filled rectangle on its page, the page as the X server shows it is read
// back against the port's drawing, and real clicks, drags and keys select rows
// (the worksheet hears them), nudge, delete and bring back the rectangle, open the axis
// dialog and the operate menu, press the tool buttons (a click, and a hold that opens the
// zoom tool's selector), drag the rectangle, and move and select in the text tool's field
// with Home and End. The window as seen is saved after each step. Run on their own (the
// suite's name ends in "RealInputTest"): they move the pointer and need the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/PseudoControlWindow.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/legends/RegressionLineDialog.h"
#include "dialogs/legends/StandardLegendDialog.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/testing/TestFixtures.h"
#include "platform/testing/TestWindowManager.h"
#include "platform/windows/Windows.h"
#include "viewer/core/ViewerPageDrawerWindow.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"
#include "worksheet/table/BXTableWindow.h"
#include "tests/support/XTestPointer.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

Point Centre(const Rect& r)
{
    return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

// The pointer moved over a point of a window's content, as a user's hand moves it there
// before pressing: tracking loops read where the pointer is, not where the press was.
void MovePointerTo(WindowRef window, Point p)
{
    GtkWidget* canvas = GetWindowCanvas(window);
    GdkWindow* shown = canvas ? gtk_widget_get_window(canvas) : nullptr;
    if (!shown) return;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(shown));
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return;
    gint x = 0, y = 0;
    gdk_window_get_origin(shown, &x, &y);
    gdk_device_warp(pointer, gdk_window_get_screen(shown), x + p.h, y + p.v);
    gdk_display_flush(gdk_window_get_display(shown));
}

// The window of the application's that lies under a point of a window's content once the
// pointer is there, and the point in it: where the server delivers a press made there
// (a control's own window over the viewer's canvas, say). Null when none is.
GdkWindow* WindowUnder(WindowRef window, Point p, Point* inside)
{
    MovePointerTo(window, p);
    PumpFor(30);
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return nullptr;
    GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    if (!under) return nullptr;
    // The point inside the window found, from root coordinates: the device answers points
    // in the toplevel, not in the child window under it.
    gint x = 0, y = 0, left = 0, top = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    gdk_window_get_origin(under, &left, &top);
    if (inside) *inside = Point{static_cast<int16_t>(y - top), static_cast<int16_t>(x - left)};
    return under;
}

bool RealButton(GdkWindow* under, Point inside, unsigned button, unsigned modifiers, GdkEventType kind)
{
    return under && gdk_test_simulate_button(under, inside.h, inside.v, button, GdkModifierType(modifiers), kind);
}

// A press and release where the pointer is put, whatever window takes them.
bool RealClickAt(WindowRef window, Point p, unsigned button = 1, unsigned modifiers = 0)
{
    Point inside{};
    GdkWindow* under = WindowUnder(window, p, &inside);
    return RealButton(under, inside, button, modifiers, GDK_BUTTON_PRESS) &&
           RealButton(under, inside, button, modifiers, GDK_BUTTON_RELEASE);
}

// The text of a menu item's first label, wherever the item's box put it.
std::string LabelOf(GtkWidget* widget)
{
    if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
    if (!GTK_IS_CONTAINER(widget)) return "";
    std::string found;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c && found.empty(); c = c->next) found = LabelOf(GTK_WIDGET(c->data));
    g_list_free(children);
    return found;
}

Point Offset(Point p, int dh, int dv)
{
    return Point{static_cast<int16_t>(p.v + dv), static_cast<int16_t>(p.h + dh)};
}

class ViewerInteractionRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        // x and y = x².
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Squares", SquaresColumns(), "Results"));
        Pump(300);
        // The chart once the window is shown: its activation re-reads the palette's picks.
        // The scatter's cell, with its two browsers, as the chart-type grid sets it.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        SetVariablePicks(viewer, 0, 1);
        // No legend beside the chart, where the cases put their page objects.
        viewer->chart.legendOn = 0;
        // The pop-up's choice: the page area moves, and the chart with it.
        ShowThePageAtFullSize();
        Draw();
        const longRect area = viewer->well.livePrintableArea;
        rectangle = new BXOtherPlotObjects(viewer);
        rectangle->SetState(kPageObjectFilledRectangle);
        longRect frame{area.top + 30, area.top + 80, area.right - 160, area.right - 60};
        rectangle->SetFrame(&frame);
        RGBColor blue{0x2000, 0x4000, 0xE000};
        rectangle->SetFillColor(&blue);
        rectangle->StartToReportChanges();
        viewer->pages.objects->Push(rectangle);
        Draw();
        ASSERT_FALSE(markers.empty()) << "the chart drew its markers";
    }
    void Drag(const std::vector<Point>& path, unsigned modifiers = 0)
    {
        ASSERT_TRUE(SimulateRealDrag(window, path, 1, modifiers));
        for (int k = 0; k < 200 && (RealDragPlaying() || k < 5); ++k) Pump(20);
        Pump(200);
    }
    void Click(Point p, unsigned button = 1, unsigned modifiers = 0)
    {
        ASSERT_TRUE(RealClickAt(window, p, button, modifiers));
        Pump(300);
    }
    void Key(unsigned key, unsigned modifiers = 0)
    {
        ASSERT_TRUE(SimulateRealKey(window, key, modifiers));
        Pump(300);
    }
    // The page drawer a click on the header's page button opened; null when none opened.
    ViewerPageDrawerWindow* OpenThePageDrawer()
    {
        Rect button{};
        GetControlBounds(viewer->controls.pagesDrawerButton, &button);
        if (!RealClickAt(window, Centre(button))) return nullptr;
        Pump(700);
        return static_cast<ViewerPageDrawerWindow*>(viewer->toolWindows.pagesDrawer.get());
    }
    // The screen pass, and where each row's marker was drawn.
    void Draw()
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        markers.clear();
        for (const HitListEntry& e : ScreenHitList(viewer)) markers[e.objectIndex] = Point{e.v, e.h};
    }
    Point Marker(int row) { return markers.count(row) ? markers[row] : Point{-1, -1}; }
    // The rows whose marker is dark in the window's pixels where the last pass drew it.
    std::set<int> RowsShown()
    {
        std::set<int> rows;
        for (const auto& [row, p] : markers) {
            const uint32_t argb = ProbePortPixel(GetWindowPort(window), p.h, p.v);
            const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            if (r + g + b < 3 * 0x80) rows.insert(row);
        }
        return rows;
    }
    static std::set<int> Selected(BXVirtualDataBase* view)
    {
        std::set<int> rows;
        for (int r = 0; view && r < 10; ++r)
            if (HasObjectBits(view->GetObject(r), kObjectSelectedBit)) rows.insert(r);
        return rows;
    }
    std::set<int> ZoomSubset() const
    {
        std::set<int> rows;
        for (int r = 0; r < 10; ++r)
            if (HasObjectBits(viewer->chart.dataView->GetObject(r), kObjectZoomedSubsetBit)) rows.insert(r);
        return rows;
    }
    // The filled rectangles on the page.
    int Rectangles() const
    {
        int count = 0;
        VoidPointerStack* objects = viewer->pages.objects;
        for (int32_t k = 0; objects && k < objects->Howmany(); ++k) {
            auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
            if (o && o->GetState() == kPageObjectFilledRectangle) ++count;
        }
        return count;
    }
    Point Tool(int k) const
    {
        Rect r{};
        GetControlBounds(viewer->controls.tools[k], &r);
        return Centre(r);
    }
    // The window point of a page point.
    Point Window(int32_t h, int32_t v) const
    {
        return Point{static_cast<int16_t>(v + viewer->drawing.globalOffset[1]),
                     static_cast<int16_t>(h + viewer->drawing.globalOffset[0])};
    }
    void Picture(const char* name)
    {
        Draw();
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath(name).c_str()), 1);
    }

    // What the X server shows of the viewer's page is what the port drew: the window's
    // pixels, read back from the screen, against the port's own surface over the page's
    // visible part (markers, axes, labels and the rectangle), where no control lies over
    // the canvas.
    void ExpectTheScreenToShowThePageThePortDrew()
    {
        Draw();
        Pump(300);
        gdk_display_sync(gdk_display_get_default());
        GtkWidget* canvas = GetWindowCanvas(window);
        ASSERT_NE(canvas, nullptr);
        GdkWindow* shown = gtk_widget_get_window(canvas);
        ASSERT_NE(shown, nullptr);
        cairo_surface_t* drawn = GetPortSurface(GetWindowPort(window));
        ASSERT_NE(drawn, nullptr);
        cairo_surface_flush(drawn);
        const int drawnWide = cairo_image_surface_get_width(drawn), drawnHigh = cairo_image_surface_get_height(drawn);

        // The page in window pixels, within the canvas and clear of the scroll bars.
        const longRect page = viewer->well.livePrintableArea;
        const Point topLeft = Window(page.left, page.top), bottomRight = Window(page.right, page.bottom);
        const int left = std::max<int>(topLeft.h, 0), top = std::max<int>(topLeft.v, 0);
        const int right = std::min({static_cast<int>(bottomRight.h), gdk_window_get_width(shown) - 16, drawnWide});
        const int bottom = std::min({static_cast<int>(bottomRight.v), gdk_window_get_height(shown) - 16, drawnHigh});
        ASSERT_GT(right - left, 200);
        ASSERT_GT(bottom - top, 200);
        GdkPixbuf* seen = gdk_pixbuf_get_from_window(shown, left, top, right - left, bottom - top);
        ASSERT_NE(seen, nullptr);
        const int channels = gdk_pixbuf_get_n_channels(seen), stride = gdk_pixbuf_get_rowstride(seen);
        const guchar* pixels = gdk_pixbuf_get_pixels(seen);
        const unsigned char* port = cairo_image_surface_get_data(drawn);
        const int portStride = cairo_image_surface_get_stride(drawn);
        long compared = 0, differing = 0, dark = 0;
        for (int v = top; v < bottom; v++)
            for (int h = left; h < right; h++) {
                const guchar* s = pixels + (v - top) * stride + (h - left) * channels;
                const uint32_t d = reinterpret_cast<const uint32_t*>(port + v * portStride)[h];
                const int dr = d >> 16 & 255, dg = d >> 8 & 255, db = d & 255;
                ++compared;
                if (std::max({std::abs(s[0] - dr), std::abs(s[1] - dg), std::abs(s[2] - db)}) > 24) ++differing;
                if (dr + dg + db < 3 * 0x80) ++dark;
            }
        (void)gdk_pixbuf_save(seen, ReviewPicturePath("viewer-real-page-seen.png").c_str(), "png", nullptr, nullptr);
        g_object_unref(seen);
        EXPECT_GT(dark, 500) << "the page shows the chart's ink";
        EXPECT_LE(differing, compared / 1000) << differing << " of " << compared << " pixels differ";
    }

    // The zoom tool's path (TheZoomToolsDragZoomsTheAxesInAndAClickZoomsBackOut below).
    void ZoomInAndBackOut()
    {
        ASSERT_EQ(viewer->grid.zoomMode, 0) << "the axis zoom is the tool's first mode";
        Click(Tool(kZoomTool));
        EXPECT_EQ(viewer->GetSelectedActionSelButton(), kZoomTool);
        EXPECT_EQ(GetControl32BitValue(viewer->controls.tools[kZoomTool]), 1) << "the column shows the tool chosen";
        EXPECT_EQ(GetControl32BitValue(viewer->controls.tools[0]), 0);
        Picture("viewer-real-zoom-tool-chosen.png");
        // As the server shows them: the chosen button pressed in, the marquee's not.
        auto shade = [&](int tool) {
            Rect r{};
            GetControlBounds(viewer->controls.tools[tool], &r);
            GtkWidget* canvas = GetWindowCanvas(window);
            GdkPixbuf* seen = gdk_pixbuf_get_from_window(gtk_widget_get_window(canvas), r.left + 3, r.top + 3, 1, 1);
            if (!seen) return 0u;
            const guchar* p = gdk_pixbuf_get_pixels(seen);
            const unsigned rgb = unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
            g_object_unref(seen);
            return rgb;
        };
        Pump(200);
        EXPECT_NE(shade(kZoomTool), shade(0)) << "the chosen tool looks chosen";
        EXPECT_EQ(shade(0), shade(1)) << "two tools not chosen look alike";
        const std::map<int, Point> before = markers;
        const Point a = Marker(2), b = Marker(5);
        const Point from{static_cast<int16_t>(b.v - 6), static_cast<int16_t>(a.h - 6)};
        const Point to{static_cast<int16_t>(a.v + 6), static_cast<int16_t>(b.h + 6)};
        Drag({from, Offset(from, 10, 5), Offset(to, -10, -5), to, to});
        Draw();
        Picture("viewer-real-zoomed-in.png");
        ASSERT_TRUE(markers.count(2) && markers.count(5)) << "rows 3 and 6 stay in the plot";
        EXPECT_GT(Marker(5).h - Marker(2).h, 2 * (b.h - a.h)) << "their markers spread over the zoomed plot";
        EXPECT_FALSE(markers.count(9)) << "row 10 lies outside the zoomed ranges";
        // A click inside the plot, not on a marker, goes back out: a press held a moment, as a
        // hand clicks (a press already let go when the tool reads it is no gesture).
        const Point inside{static_cast<int16_t>((Marker(2).v + Marker(5).v) / 2 + 20),
                           static_cast<int16_t>((Marker(2).h + Marker(5).h) / 2)};
        Drag({inside, inside, inside, inside});
        Draw();
        Picture("viewer-real-zoomed-out.png");
        for (const auto& [row, p] : before) {
            ASSERT_TRUE(markers.count(row)) << "row " << row;
            EXPECT_EQ(markers[row].h, p.h) << "row " << row << " back where it was";
            EXPECT_EQ(markers[row].v, p.v) << "row " << row;
        }
    }

    BXOtherPlotObjects* rectangle = nullptr;
    std::map<int, Point> markers;
};

// The fixture under a window manager (openbox), started before the windows are shown.
class ViewerUnderAWindowManagerRealInputTest : public ViewerInteractionRealInputTest {
protected:
    void SetUp() override
    {
        manager = std::make_unique<TestWindowManager>();
        ViewerInteractionRealInputTest::SetUp();
        if (!IsSkipped() && !manager->Running()) GTEST_SKIP() << "no window manager could be started";
    }
    void TearDown() override
    {
        ViewerInteractionRealInputTest::TearDown();
        manager.reset();
    }
    std::unique_ptr<TestWindowManager> manager;
};

// The page on screen is the port's (one set-up serves both: the suite runs alone), then the
// clicks.
TEST_F(ViewerInteractionRealInputTest, ThePageOnScreenIsThePortsAndAClickOnAMarkerAndAMarqueeSelectRows)
{
    ExpectTheScreenToShowThePageThePortDrew();
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    Click(Marker(4));
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{4}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{4})) << "the worksheet hears it";
    Picture("viewer-real-marker-click.png");

    // From left of and above row 3's marker to right of and below row 6's.
    const Point a = Marker(2), b = Marker(5);
    const Point from{static_cast<int16_t>(b.v - 6), static_cast<int16_t>(a.h - 6)};
    const Point to{static_cast<int16_t>(a.v + 6), static_cast<int16_t>(b.h + 6)};
    Drag({from, Offset(from, 10, 5), Offset(to, -10, -5), to, to});
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{2, 3, 4, 5}));
    Picture("viewer-real-marquee.png");
}

TEST_F(ViewerInteractionRealInputTest, ArrowKeysNudgeTheClickedRectangleDeleteRemovesItAndControlZBringsItBack)
{
    // The tool as the click engine leaves it (a real click on its button is tried below).
    SetSelectedTool(viewer, 3);
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 3);
    const longRect r0 = *rectangle->GetFrame();
    Click(Window((r0.left + r0.right) / 2, (r0.top + r0.bottom) / 2));
    ASSERT_EQ(rectangle->IsSelected(), 1) << "a click selects it";
    Picture("viewer-real-rectangle-selected.png");

    Key(GDK_KEY_Right);
    Key(GDK_KEY_Down);
    EXPECT_EQ(rectangle->GetFrame()->left, r0.left + 1) << "one pixel a key";
    EXPECT_EQ(rectangle->GetFrame()->top, r0.top + 1);
    EXPECT_EQ(rectangle->GetFrame()->right - rectangle->GetFrame()->left, r0.right - r0.left);
    Picture("viewer-real-rectangle-nudged.png");

    Key(GDK_KEY_Delete);
    EXPECT_EQ(Rectangles(), 0) << "Delete removes the selection";
    Picture("viewer-real-rectangle-deleted.png");
    Key(GDK_KEY_z, GDK_CONTROL_MASK);
    ASSERT_EQ(Rectangles(), 1) << "Edit > Undo brings it back";
    Picture("viewer-real-rectangle-undone.png");
}

// Home and End in the text tool's field are the field's: they move its caret, and with
// Shift select to an end of its text; the page stays put and the field stays open.
TEST_F(ViewerInteractionRealInputTest, HomeAndEndInTheTextToolsFieldMoveAndSelectInTheField)
{
    viewer->window.textTool = 0;
    const longRect r0 = *rectangle->GetFrame();
    Point at = Window(r0.left, r0.bottom + 60);
    ASSERT_EQ(viewer->WasTextToolUsed(&at), 1);
    BasePseudoControlWindow* field = viewer->inlineTextEditor;
    ASSERT_NE(field, nullptr);
    char typed[] = "abcdef";
    field->SetEditTextCharText(typed, 0);
    Pump(300);
    const int32_t scrolled[2] = {viewer->drawing.globalOffset[0], viewer->drawing.globalOffset[1]};
    const struct {
        unsigned key, modifiers;
        short start, end;
    } cases[] = {
        {GDK_KEY_Home, GDK_SHIFT_MASK, 0, 3}, {GDK_KEY_End, GDK_SHIFT_MASK, 3, 6},
        {GDK_KEY_Home, 0, 0, 0},              {GDK_KEY_End, 0, 6, 6},
        {GDK_KEY_KP_Home, GDK_SHIFT_MASK, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " with " << c.modifiers);
        field->SetEditTextSelection(3, 3);
        // The field sits in the viewer's window, which takes the real key.
        Key(c.key, c.modifiers);
        ASSERT_EQ(viewer->inlineTextEditor, field);
        short start = -1, end = -1;
        field->GetEditTextSelection(&start, &end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        char text[64] = {};
        field->GetEditTextCharText(text, sizeof text);
        EXPECT_STREQ(text, "abcdef");
        EXPECT_EQ(viewer->drawing.globalOffset[0], scrolled[0]);
        EXPECT_EQ(viewer->drawing.globalOffset[1], scrolled[1]);
    }
    viewer->DeleteTheTextToolWindows();
}

TEST_F(ViewerInteractionRealInputTest, ADoubleClickOnTheXAxisOpensTheAxisDialog)
{
    const Rect band = viewer->window.axisHotRects[BXGraphicsViewerWindow::kLowerAxisBand];
    ASSERT_GT(band.right - band.left, 100) << "the drawing laid out the lower X band";
    const Point onTheAxis = Centre(band);
    MovePointerTo(window, onTheAxis);
    PumpFor(30);
    // The second click follows the first as a hand's does, whatever the program is busy
    // with: only the toolkit's loop runs between them, so both wait in the queue stamped
    // when they came. Then the test waits for the dialog, not for a span of time; the
    // bound only ends a run whose dialog never opens (a loaded machine may take seconds).
    ASSERT_TRUE(SimulateRealClick(window, onTheAxis, 1, 0));
    PumpFor(60);
    ASSERT_TRUE(SimulateRealClick(window, onTheAxis, 1, 0));
    const auto shownDialog = [&]() -> Axis2DDialogNewMachO* {
        auto* d = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D);
        return d && IsWindowVisible(d->GetWindowPtr()) ? d : nullptr;
    };
    gint64 giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (!shownDialog() && g_get_monotonic_time() < giveUp) Pump(20);
    Pump(100);   // lets the server draw it before its picture
    auto* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr) << "the double click opened the axis dialog";
    EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), "Chart Instance: Set Plot Axes Parameters");
    EXPECT_EQ(dialog->GetDialogResource(), 1601);
    EXPECT_EQ(dialog->GetCurrentAxisIndex(), 0) << "the X axis";
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dialog->GetfDialogPtr(), 116), 1);
    EXPECT_TRUE(Selected(viewer->chart.dataView).empty()) << "the clicks on the axis selected no row";
    Picture("viewer-real-axis-double-click.png");
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, dialog->GetWindowPtr()},
                                     ReviewPicturePath("viewer-real-axis-dialog.png").c_str()),
              1);
    // Escape in the dialog is its Cancel: the viewer closes it and clears its slot.
    ASSERT_TRUE(SimulateRealKey(dialog->GetWindowPtr(), GDK_KEY_Escape, 0));
    giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (shownDialog() && g_get_monotonic_time() < giveUp) Pump(20);
    Pump(100);
    if (viewer->dialogSlots.axes2D) app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.axes2D, nullptr) << ReadLog();
    if (viewer->dialogSlots.axes2D) {
        delete viewer->dialogSlots.axes2D;
        viewer->dialogSlots.axes2D = nullptr;
    }

    // Open again, type a new maximum for the X axis and press OK: the chart keeps the
    // axis in its template and draws to the typed maximum.
    ASSERT_TRUE(SimulateRealClick(window, onTheAxis, 1, 0));
    PumpFor(60);
    ASSERT_TRUE(SimulateRealClick(window, onTheAxis, 1, 0));
    giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (!shownDialog() && g_get_monotonic_time() < giveUp) Pump(20);
    Pump(100);
    dialog = shownDialog();
    ASSERT_NE(dialog, nullptr) << "the double click opened the axis dialog again";
    Rect maximum{};
    UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), 13, &maximum);
    ASSERT_TRUE(RealClickAt(dialog->GetWindowPtr(), Centre(maximum)));
    Pump(100);
    // Select All goes through the menu command, after the keys the field takes itself: a
    // hand's pause before typing.
    ASSERT_TRUE(SimulateRealKey(dialog->GetWindowPtr(), GDK_KEY_a, GDK_CONTROL_MASK));
    Pump(100);
    for (unsigned key : {GDK_KEY_1, GDK_KEY_2}) ASSERT_TRUE(SimulateRealKey(dialog->GetWindowPtr(), key, 0));
    Pump(100);
    Rect ok{};
    UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), 1, &ok);
    ASSERT_TRUE(RealClickAt(dialog->GetWindowPtr(), Centre(ok)));
    giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (shownDialog() && g_get_monotonic_time() < giveUp) Pump(20);
    Pump(100);
    if (viewer->dialogSlots.axes2D) app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.axes2D, nullptr) << "OK closed it; " << ReadLog();
    PlotTemplateRecord* kept = viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    ASSERT_NE(kept, nullptr) << "the chart keeps the axes; " << ReadLog();
    ASSERT_NE(kept->GetAxisProperty(), nullptr);
    EXPECT_EQ(kept->GetAxisProperty()->GetLowerXAxis()->GetMax(), 12);
    viewer->Draw();
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    EXPECT_EQ(viewer->drawing.currentAxis->GetLowerXAxis()->GetMax(), 12) << "the chart draws to the typed maximum";
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath("viewer-real-axis-typed-maximum.png").c_str()), 1);
    if (viewer->dialogSlots.axes2D) {
        delete viewer->dialogSlots.axes2D;
        viewer->dialogSlots.axes2D = nullptr;
    }
}

// The selection pointer's double click on the legend's frame opens "Edit Legend" with the
// chart's record; a real click ticks "draw the frame" and one on OK closes it. The record
// taken from the dialog as the viewer will at OK asks for the frame, and the redrawn legend
// shows it on all four sides.
TEST_F(ViewerInteractionRealInputTest, ADoubleClickOnTheLegendsFrameOpensEditLegendAndItsFrameIsDrawn)
{
    viewer->chart.legendOn = 1;
    viewer->chart.legendShown[0] = 1;
    // The rectangle would lie over the legend: it goes to the page's lower left.
    const longRect area = viewer->well.livePrintableArea;
    longRect away{area.bottom - 120, area.left + 30, area.bottom - 80, area.left + 130};
    rectangle->SetFrame(&away);
    Draw();
    const longRect legend = viewer->chart.legendRect[0];
    ASSERT_GT(legend.right - legend.left, 10) << "the legend was laid out";
    Click(Tool(3));
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 3);
    const int32_t dh = viewer->drawing.globalOffset[0], dv = viewer->drawing.globalOffset[1];
    const Point edge{static_cast<int16_t>((legend.top + legend.bottom) / 2 - dv), static_cast<int16_t>(legend.left - dh)};
    // How many of the frame's four edges the X server shows: a dark pixel within two of each
    // edge at the middle of its side, read from the canvas's window (canvas pixels are the
    // port's). The drawings before it have shown the port again, so no wait is needed.
    const auto frameEdgesSeen = [&](const longRect& box) {
        gdk_display_sync(gdk_display_get_default());
        GtkWidget* canvas = GetWindowCanvas(window);
        GdkWindow* shown = canvas ? gtk_widget_get_window(canvas) : nullptr;
        GdkPixbuf* seen = shown ? gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown),
                                                             gdk_window_get_height(shown))
                                : nullptr;
        if (!seen) return -1;
        const int wide = gdk_pixbuf_get_width(seen), high = gdk_pixbuf_get_height(seen);
        const int channels = gdk_pixbuf_get_n_channels(seen), stride = gdk_pixbuf_get_rowstride(seen);
        const guchar* pixels = gdk_pixbuf_get_pixels(seen);
        const auto dark = [&](int h, int v) {
            if (h < 0 || v < 0 || h >= wide || v >= high) return false;
            const guchar* p = pixels + v * stride + h * channels;
            return p[0] + p[1] + p[2] < 3 * 0x80;
        };
        const int midH = (box.left + box.right) / 2 - dh, midV = (box.top + box.bottom) / 2 - dv;
        int edges = 0;
        for (int side = 0; side < 4; ++side) {
            bool inked = false;
            for (int d = -2; d <= 2 && !inked; ++d) {
                if (side == 0) inked = dark(box.left - dh + d, midV);
                if (side == 1) inked = dark(box.right - dh + d, midV);
                if (side == 2) inked = dark(midH, box.top - dv + d);
                if (side == 3) inked = dark(midH, box.bottom - dv + d);
            }
            edges += inked;
        }
        g_object_unref(seen);
        return edges;
    };
    ASSERT_FALSE(ShouldWeDrawFrame(&viewer->chart.standardLegend));
    EXPECT_EQ(frameEdgesSeen(legend), 0) << "no frame before the edit";
    MovePointerTo(window, edge);
    PumpFor(30);
    ASSERT_TRUE(SimulateRealClick(window, edge, 1, 0));
    PumpFor(60);
    ASSERT_TRUE(SimulateRealClick(window, edge, 1, 0));
    const auto shownDialog = [&]() -> StandardLegendDialog* {
        auto* d = dynamic_cast<StandardLegendDialog*>(viewer->legendEditors.standard);
        return d && IsWindowVisible(d->GetWindowPtr()) ? d : nullptr;
    };
    gint64 giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (!shownDialog() && g_get_monotonic_time() < giveUp) Pump(20);
    Pump(200);
    StandardLegendDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr) << "the double click opened the legend dialog";
    EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), "Edit Legend");
    EXPECT_EQ(dialog->GetEditedRecord(), &viewer->chart.standardLegend);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, dialog->GetWindowPtr()}, ReviewPicturePath("legend-real-edit-legend.png").c_str()), 1);

    Rect box{};
    UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), 3, &box);
    ASSERT_TRUE(RealClickAt(dialog->GetWindowPtr(), Point{static_cast<int16_t>((box.top + box.bottom) / 2),
                                                           static_cast<int16_t>(box.left + 8)}));
    Pump(300);
    ASSERT_EQ(UDialogUtils::GetItemValue(dialog->GetfDialogPtr(), 3), 1) << "the click ticked the frame";
    dialog->FillinLegendProperty(&viewer->chart.standardLegend);

    Rect ok{};
    UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), 1, &ok);
    ASSERT_TRUE(RealClickAt(dialog->GetWindowPtr(), Centre(ok)));
    giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (viewer->legendEditors.standard && g_get_monotonic_time() < giveUp) Pump(20);
    EXPECT_EQ(viewer->legendEditors.standard, nullptr) << "OK closed it";
    EXPECT_TRUE(ShouldWeDrawFrame(&viewer->chart.standardLegend));
    EXPECT_EQ(GetFrameLineThickness(&viewer->chart.standardLegend), 1);
    // The viewer's own drawing, as its update runs it: the page is drawn and the port shown
    // again, so the screen is read after a drawing that reached it.
    viewer->Draw();
    EXPECT_EQ(frameEdgesSeen(viewer->chart.legendRect[0]), 4) << "the redrawn legend shows its frame";
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath("legend-real-after-ok.png").c_str()), 1);
}

// Looks at the pop-up menu the right click opened, pictures it, and presses Escape in it.
struct MenuWatch {
    WindowRef viewer = nullptr;
    int looks = 0;
    bool escaped = false;
    std::vector<std::string> items;   // the first three, "-" before a disabled one
    std::string picture;
};

gboolean WatchTheMenu(gpointer data)
{
    auto* watch = static_cast<MenuWatch*>(data);
    GtkWidget* menu = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* l = toplevels; l; l = l->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(l->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child)) menu = child;
    }
    g_list_free(toplevels);
    if (!menu) return G_SOURCE_CONTINUE;
    if (++watch->looks < 4) return G_SOURCE_CONTINUE;   // let the server draw it
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* i = items; i && watch->items.size() < 3; i = i->next) {
        GtkWidget* item = GTK_WIDGET(i->data);
        watch->items.push_back((gtk_widget_get_sensitive(item) ? "" : "-") + LabelOf(item));
    }
    g_list_free(items);
    // The viewer with the menu over it, as the screen shows them.
    GdkWindow* root = gdk_get_default_root_window();
    Rect frame{};
    GetWindowBounds(watch->viewer, kWindowStructureRgn, &frame);
    gdk_display_sync(gdk_display_get_default());
    if (GdkPixbuf* pixels =
            gdk_pixbuf_get_from_window(root, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top)) {
        gdk_pixbuf_save(pixels, watch->picture.c_str(), "png", nullptr, nullptr);
        g_object_unref(pixels);
    }
    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
    watch->escaped = gdk_test_simulate_key(shown, -1, -1, GDK_KEY_Escape, GdkModifierType(0), GDK_KEY_PRESS) &&
                     gdk_test_simulate_key(shown, -1, -1, GDK_KEY_Escape, GdkModifierType(0), GDK_KEY_RELEASE);
    return G_SOURCE_REMOVE;
}

bool AMenuIsShown()
{
    bool shown = false;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* l = toplevels; l; l = l->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(l->data));
        shown = shown || (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child));
    }
    g_list_free(toplevels);
    return shown;
}

TEST_F(ViewerInteractionRealInputTest, ARightClickOnSelectedPointsOpensTheOperateMenuAndEscapeClosesIt)
{
    Click(Marker(4));
    ASSERT_EQ(Selected(viewer->chart.dataView), (std::set<int>{4}));
    EnableModalScripting(false);
    MenuWatch watch;
    watch.viewer = window;
    watch.picture = ReviewPicturePath("viewer-real-operate-menu.png");
    const guint source = g_timeout_add(50, WatchTheMenu, &watch);
    MovePointerTo(window, Marker(4));
    PumpFor(30);
    ASSERT_TRUE(SimulateRealClick(window, Marker(4), 3, 0));
    for (int k = 0; k < 100 && !watch.escaped; ++k) Pump(20);
    Pump(300);
    EnableModalScripting(true);
    if (!watch.escaped) g_source_remove(source);
    ASSERT_TRUE(watch.escaped) << "the menu showed";
    EXPECT_EQ(watch.items, (std::vector<std::string>{"Show Labels", "-Hide Labels", "Toggle Labels"}))
        << "the operate menu, hiding disabled while no label shows";
    EXPECT_FALSE(AMenuIsShown()) << "Escape closed it";
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{4})) << "and chose nothing";
    EXPECT_EQ(viewer->chart.dataView->AreAnyObjectsSelectedAndNameDrawn(), 0) << "no labels turned on";
    Picture("viewer-real-operate-menu-closed.png");
}

// A held press, let go on the GLib loop while whoever tracks the press pumps it.
struct Hold {
    GdkWindow* window = nullptr;
    Point inside{};
    bool released = false;
    guint latest = 0;   // the timer that lets go at the latest
};

void LetGo(Hold* hold)
{
    if (!hold->released) hold->released = RealButton(hold->window, hold->inside, 1, 0, GDK_BUTTON_RELEASE);
}

gboolean LetGoAtTheLatest(gpointer data)
{
    auto* hold = static_cast<Hold*>(data);
    hold->latest = 0;
    LetGo(hold);
    return G_SOURCE_REMOVE;
}

// Waits for the zoom tool's selector, lets the press go once it shows (as a hand holds the
// button until the selector is there: a hold timed from the press would be a click when
// the loaded program takes the press late), pictures it, and clicks its X-zoom button.
struct SelectorWatch {
    Hold* hold = nullptr;
    WindowRef viewer = nullptr;
    WindowRef sheet = nullptr;
    WindowRef selector = nullptr;
    std::vector<WindowRef> shownBefore;  // the palettes and others already up at the press
    int looks = 0;
    bool clicked = false;
    std::string picture;
};

gboolean WatchTheSelector(gpointer data)
{
    auto* watch = static_cast<SelectorWatch*>(data);
    WindowRef found = nullptr;
    for (WindowRef w = FrontWindow(); w && !found; w = GetNextWindow(w))
        if (w != watch->viewer && w != watch->sheet && IsWindowVisible(w) &&
            std::find(watch->shownBefore.begin(), watch->shownBefore.end(), w) == watch->shownBefore.end())
            found = w;
    if (!found) return G_SOURCE_CONTINUE;
    if (!watch->hold->released) {
        LetGo(watch->hold);
        return G_SOURCE_CONTINUE;
    }
    if (++watch->looks < 4) return G_SOURCE_CONTINUE;
    // Clicked only once the server shows it: a press sent before its window is mapped
    // falls through to the viewer under it, or finds no window at all.
    GtkWidget* shell = GetWindowGtkWindow(found);
    GdkWindow* onServer = shell ? gtk_widget_get_window(shell) : nullptr;
    if (!onServer || !gdk_window_is_viewable(onServer)) return G_SOURCE_CONTINUE;
    watch->selector = found;
    SaveWindowsAsSeenToPNG({found}, watch->picture.c_str());   // its buttons are widgets
    // The second of its buttons, 32 pixels apart from 4 in.
    watch->clicked = RealClickAt(found, Point{18, 4 + 32 + 14});
    return G_SOURCE_REMOVE;
}

// The tool column's buttons are toolkit buttons laid over the canvas: a press on one
// reaches the button's own window, and the viewer, which tracks its controls from the
// presses in its content, must hear it as its own mouse-down, held until its release.
TEST_F(ViewerInteractionRealInputTest, AClickOnToolButtonThreeSelectsTheSelectionPointer)
{
    Click(Tool(3));
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 3);
    Picture("viewer-real-tool-three.png");
}

// The header's last button is the way to the viewer's other pages (the statistics results
// add pages, and the window shows only the active one): a click opens the page drawer with a
// row for each page, a press in a row's "Active" cell brings that page back, and a second
// click closes the drawer.
TEST_F(ViewerInteractionRealInputTest, TheHeadersPageButtonOpensThePageDrawerWhoseRowsBringThePagesBack)
{
    ASSERT_NE(viewer->controls.pagesDrawerButton, nullptr);
    viewer->CreateNewPage(-1);
    ASSERT_EQ(viewer->GetNumberOfPages(), 2);
    ASSERT_EQ(viewer->GetActivePage(), 1) << "the new page is the one shown";
    Rect r{};
    GetControlBounds(viewer->controls.pagesDrawerButton, &r);
    Click(Centre(r));
    auto* drawer = static_cast<ViewerPageDrawerWindow*>(viewer->toolWindows.pagesDrawer.get());
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(GetDrawerState(drawer->GetWindowPtr()), kWindowDrawerOpen);
    ItemCount rows = 0;
    GetDataBrowserItemCount(drawer->GetPageList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
    EXPECT_EQ(rows, 2u);
    drawer->ClickInActiveCell(1, 2);
    EXPECT_EQ(viewer->GetActivePage(), 0) << "the first page, with the chart, is back";
    Pump(300);
    Draw();
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, drawer->GetWindowPtr()}, ReviewPicturePath("viewer-real-pages-drawer.png").c_str()), 1);
    Click(Centre(r));
    EXPECT_EQ(GetDrawerState(drawer->GetWindowPtr()), kWindowDrawerClosed);
    Click(Centre(r));
    EXPECT_EQ(GetDrawerState(drawer->GetWindowPtr()), kWindowDrawerOpen) << "the same drawer opens again";
}

// The palettes float above the drawer where a window manager puts them beside the viewer:
// out of the hand's way.
void HideThePalettes()
{
    for (int k = 0; k < 16; ++k) {
        WindowRef palette = GetFrontWindowOfClass(kFloatingWindowClass, true);
        if (!palette) break;
        HideWindow(palette);
    }
    PumpFor(100);
}

// A row of the page drawer dragged by the server's pointer onto the trash well beside the
// list: the page goes to the deleted pages, the other stays.
struct RowDragHand {
    std::vector<Point> path;   // global; pressed at the first, let go after the last
    size_t next = 0;
    bool done = false;
};

// One step of a hand along its path of global points: to the next, pressed at the first;
// after the last it lets go and answers false.
bool StepAlongThePath(const std::vector<Point>& path, size_t* next)
{
    if (*next < path.size()) {
        xtestpointer::MoveTo(path[*next].h, path[*next].v);
        if (*next == 0) xtestpointer::Button(1, true);
        ++*next;
        return true;
    }
    xtestpointer::Button(1, false);
    return false;
}

gboolean PlayTheRowDragHand(gpointer data)
{
    auto* hand = static_cast<RowDragHand*>(data);
    if (StepAlongThePath(hand->path, &hand->next)) return G_SOURCE_CONTINUE;
    hand->done = true;
    return G_SOURCE_REMOVE;
}

TEST_F(ViewerInteractionRealInputTest, APageDrawersRowDraggedOntoTheTrashWellDeletesItsPage)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    viewer->CreateNewPage(-1);
    viewer->SetActivePage(0, 1);
    ViewerPageDrawerWindow* drawer = OpenThePageDrawer();
    ASSERT_NE(drawer, nullptr);
    Rect row{}, well{};
    ASSERT_EQ(GetDataBrowserItemPartBounds(drawer->GetPageList(), 2, kPageDrawerNameColumn,
                                           kDataBrowserPropertyEnclosingPart, &row),
              noErr);
    GetControlBounds(drawer->GetTrashWell(), &well);
    // Where the drawer's content lies on the screen is asked of the server, as a window
    // manager places the drawer's frame where it likes.
    HideThePalettes();
    GtkWidget* canvas = GetWindowCanvas(drawer->GetWindowPtr());
    ASSERT_NE(canvas, nullptr);
    gint left = 0, top = 0;
    gdk_window_get_origin(gtk_widget_get_window(canvas), &left, &top);
    auto global = [&](int v, int h) { return Point{static_cast<int16_t>(top + v), static_cast<int16_t>(left + h)}; };
    RowDragHand hand;
    const Point from = Centre(row), to = Centre(well);
    for (int k = 0; k <= 8; ++k)
        hand.path.push_back(global(from.v + (to.v - from.v) * k / 8, from.h + (to.h - from.h) * k / 8));
    hand.path.push_back(global(to.v, to.h));
    const guint source = g_timeout_add(40, PlayTheRowDragHand, &hand);
    const bool played = PumpUntil([&] { return hand.done; }, 20000);
    if (!played) {
        g_source_remove(source);
        xtestpointer::Button(1, false);
    }
    Pump(300);
    ASSERT_TRUE(played);
    EXPECT_EQ(viewer->GetNumberOfPages(), 1);
    auto* deleted = static_cast<SearchableBxNamedObjectList*>(viewer->GetPointerToDeletedPageList());
    ASSERT_NE(deleted, nullptr) << "the page reached the trash";
    EXPECT_EQ(deleted->Howmany(), 1);
    EXPECT_TRUE(drawer->TrashIsFull());
}

// The arrows and the page keys typed in the page drawer's list change the active page, as a
// press in a row's "Active" cell does: Down makes the page after the selected row's page the
// active one and Up the page before it, Home and End the first and the last, Page Up and
// Page Down the page before and after the active one, round past the ends; the active
// page's row is then the selected one. The list's own cursor took the keys, which moved
// the selection and left the page as it was.
TEST_F(ViewerInteractionRealInputTest, TheArrowAndPageKeysInThePageDrawersListChangeTheActivePage)
{
    viewer->CreateNewPage(-1);
    viewer->CreateNewPage(-1);
    ASSERT_EQ(viewer->GetNumberOfPages(), 3);
    viewer->SetActivePage(0, 1);
    ViewerPageDrawerWindow* drawer = OpenThePageDrawer();
    ASSERT_NE(drawer, nullptr);
    HideThePalettes();
    ControlRef list = drawer->GetPageList();
    // A press on the second row's name selects the row and gives the list the keys.
    Rect row{};
    ASSERT_EQ(GetDataBrowserItemPartBounds(list, 2, kPageDrawerNameColumn, kDataBrowserPropertyEnclosingPart, &row),
              noErr);
    ASSERT_TRUE(RealClickAt(drawer->GetWindowPtr(), Centre(row)));
    Pump(300);
    ASSERT_TRUE(IsDataBrowserItemSelected(list, 2));
    ASSERT_EQ(viewer->GetActivePage(), 0) << "a press on a name selects its row alone";
    const struct {
        unsigned key;
        long active;
    } steps[] = {
        {GDK_KEY_Down, 2},  // the page after the selected row's
        {GDK_KEY_Up, 1},        {GDK_KEY_Home, 0}, {GDK_KEY_Page_Up, 2}, {GDK_KEY_Page_Down, 0},
        {GDK_KEY_Page_Down, 1}, {GDK_KEY_End, 2},
        {GDK_KEY_Down, 2},  // nothing below the last row
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(gdk_keyval_name(step.key));
        ASSERT_TRUE(SimulateRealKey(drawer->GetWindowPtr(), step.key, 0));
        Pump(300);
        EXPECT_EQ(viewer->GetActivePage(), step.active);
        for (DataBrowserItemID item = 1; item <= 3; ++item)
            EXPECT_EQ(IsDataBrowserItemSelected(list, item) != 0, static_cast<long>(item) == step.active + 1) << item;
    }
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, drawer->GetWindowPtr()},
                                     ReviewPicturePath("viewer-real-pages-drawer-keys.png").c_str()),
              1);
}

TEST_F(ViewerInteractionRealInputTest, AHeldZoomButtonOpensItsSelectorWhoseXZoomButtonHidesTheRowsOutsideADrag)
{
    ASSERT_NE(viewer->grid.zoomMode, 1);
    // Pressed and held still on the button's own window until the selector shows, then let
    // go. The bounds below only end a run whose selector never shows: a loaded machine may
    // take seconds over the press, the hold's fifteen ticks and the selector's window, so
    // each step waits for what it needs, not for a span of time.
    Hold hold;
    hold.window = WindowUnder(window, Tool(kZoomTool), &hold.inside);
    SelectorWatch watch;
    watch.hold = &hold;
    watch.viewer = window;
    watch.sheet = sheet->GetWindowPtr();
    watch.picture = ReviewPicturePath("viewer-real-zoom-selector.png");
    // A palette already shown is not the selector: let go only for a window the press opened.
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w))
        if (IsWindowVisible(w)) watch.shownBefore.push_back(w);
    ASSERT_TRUE(RealButton(hold.window, hold.inside, 1, 0, GDK_BUTTON_PRESS));
    hold.latest = g_timeout_add(20000, LetGoAtTheLatest, &hold);
    const guint source = g_timeout_add(50, WatchTheSelector, &watch);
    const gint64 giveUp = g_get_monotonic_time() + 25 * G_USEC_PER_SEC;
    while (!(watch.clicked && hold.released) && g_get_monotonic_time() < giveUp) Pump(20);
    if (hold.latest) g_source_remove(hold.latest);
    Pump(400);
    if (!watch.clicked) g_source_remove(source);
    ASSERT_TRUE(watch.clicked) << "the selector opened";
    EXPECT_EQ(viewer->grid.zoomMode, 1) << "X-zoom picked";
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), kZoomTool);
    EXPECT_FALSE(IsValidWindowPtr(watch.selector) && IsWindowVisible(watch.selector)) << "the click ended it";
    Picture("viewer-real-zoom-x-picked.png");
    // The selector's window going away brings the viewer to the front again, and the chart
    // keeps its variables through that activation.
    EXPECT_EQ(viewer->chart.picks[0], 0);
    EXPECT_EQ(viewer->chart.picks[1], 1);
    EXPECT_EQ(RowsShown().size(), 10u) << "the chart is drawn after the choice";

    // An X-zoom dragged over rows 3 to 6 keeps only them.
    const Point a = Marker(2), b = Marker(5);
    const Point from{static_cast<int16_t>(b.v - 6), static_cast<int16_t>(a.h - 6)};
    const Point to{static_cast<int16_t>(a.v + 6), static_cast<int16_t>(b.h + 6)};
    Drag({from, Offset(from, 10, 5), Offset(to, -10, -5), to, to});
    EXPECT_EQ(ZoomSubset(), (std::set<int>{2, 3, 4, 5}));
    Picture("viewer-real-x-zoom.png");
}

// The zoom tool as a user takes it: a click on its button shows it chosen in the column, a
// drag over rows 3 to 6 zooms the axes in to about them (their markers spread over the
// plot, the others leave it), and a click on the chart goes back out to the ranges before.
TEST_F(ViewerInteractionRealInputTest, TheZoomToolsDragZoomsTheAxesInAndAClickZoomsBackOut)
{
    ZoomInAndBackOut();
}

// The same under a window manager, as a user's desktop runs one: it frames and focuses the
// viewer, and the drag and the click must still reach the chart.
TEST_F(ViewerUnderAWindowManagerRealInputTest, TheZoomToolsDragZoomsTheAxesInAndAClickZoomsBackOut)
{
    ZoomInAndBackOut();
}

// A press sent through the server leaves no button state in the motion that follows, and
// the selection pointer reads the button before its tracking takes the pointer: the press
// must stay down until its release for the drag to move the rectangle.
TEST_F(ViewerInteractionRealInputTest, ADragMovesTheSelectedRectangleAndControlZPutsItBack)
{
    SetSelectedTool(viewer, 3);
    const longRect r0 = *rectangle->GetFrame();
    const Point inside = Window((r0.left + r0.right) / 2, (r0.top + r0.bottom) / 2);
    Click(inside);
    ASSERT_EQ(rectangle->IsSelected(), 1);
    Drag({inside, Offset(inside, 10, 5), Offset(inside, 20, 15), Offset(inside, 30, 20), Offset(inside, 30, 20)});
    EXPECT_EQ(rectangle->GetFrame()->left, r0.left + 30);
    EXPECT_EQ(rectangle->GetFrame()->top, r0.top + 20);
    Picture("viewer-real-rectangle-dragged.png");
    Key(GDK_KEY_z, GDK_CONTROL_MASK);
    EXPECT_EQ(rectangle->GetFrame()->left, r0.left);
    EXPECT_EQ(rectangle->GetFrame()->top, r0.top);
}

// The server's own pointer played on the loop's timer, 40 ms a step, so that it goes on
// while a tracking loop holds the press; and what the drag moves (a window's transparency,
// a page's offset) read at each step. The moves that each change what is read (the first
// `changingMoves` after the press) are followed by the next step only once the tracking has
// acted on them: on a loaded machine the server's reports of two moves can come in one
// round, and the tracking, which reads where the pointer is, would act on the second only.
struct SliderHand {
    std::vector<Point> path;   // global points: pressed at the first, let go at the last
    size_t changingMoves = 0;  // path[1] to path[changingMoves] each change the value read
    size_t next = 0;
    int waits = 0;             // ticks spent waiting for the tracking, bounded
    bool done = false;
    WindowRef window = nullptr;      // whose transparency is read, or
    const int32_t* offset = nullptr; // the offset read instead
    std::vector<float> seen;         // the values read, repeats left out
    float valueAtMove = 0;           // the value read when the last move was sent
};
inline constexpr int kMostTicksWaited = 250;   // 10 s

gboolean PlayTheSliderHand(gpointer data)
{
    auto* hand = static_cast<SliderHand*>(data);
    float value = 1.0f;
    const bool read = hand->offset ? (value = static_cast<float>(*hand->offset), true)
                                   : GetWindowAlpha(hand->window, &value) == noErr;
    if (read && (hand->seen.empty() || hand->seen.back() != value)) hand->seen.push_back(value);
    // The moves wait for the tracking to take the press: pressed low on the thumb, the
    // window shows through as soon as it does.
    if (!hand->offset && hand->next == 1 && value >= 1.0f && ++hand->waits < kMostTicksWaited) return G_SOURCE_CONTINUE;
    const bool lastMoveChanges = hand->next >= 2 && hand->next - 1 <= hand->changingMoves;
    if (lastMoveChanges && read && value == hand->valueAtMove && ++hand->waits < kMostTicksWaited)
        return G_SOURCE_CONTINUE;
    hand->waits = 0;
    if (hand->next < hand->path.size()) hand->valueAtMove = value;
    if (StepAlongThePath(hand->path, &hand->next)) return G_SOURCE_CONTINUE;
    hand->done = true;
    return G_SOURCE_REMOVE;
}

// The header's transparency slider (upright, 40 pixels with a 12-pixel thumb) dragged from
// its top (pressed on the thumb's lower part) to its foot: the window shows through more with each move while the press lasts,
// and comes back opaque with the slider at 0 once let go.
TEST_F(ViewerInteractionRealInputTest, DraggingTheTransparencySliderFadesTheWindowWhileItIsHeld)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    Rect r{}, content{};
    GetControlBounds(viewer->controls.transparencySlider, &r);
    ASSERT_GT(r.bottom - r.top, r.right - r.left) << "the slider stands upright";
    GetWindowBounds(window, kWindowContentRgn, &content);
    SliderHand hand;
    hand.window = window;
    const int16_t h = static_cast<int16_t>(content.left + (r.left + r.right) / 2);
    for (int v : {11, 18, 25, 32, 34, 34}) hand.path.push_back(Point{static_cast<int16_t>(content.top + r.top + v), h});
    hand.changingMoves = 3;   // down to 32; the thumb may already stand at its foot there
    const guint source = g_timeout_add(40, PlayTheSliderHand, &hand);
    const bool played = PumpUntil([&] { return hand.done; }, 40000);
    if (!played) {
        g_source_remove(source);
        xtestpointer::Button(1, false);
    }
    Pump(200);
    ASSERT_TRUE(played);
    ASSERT_GE(hand.seen.size(), 4u) << "the window faded step by step while held";
    EXPECT_TRUE(std::is_sorted(hand.seen.begin(), hand.seen.end(), std::greater<float>()));
    EXPECT_LT(hand.seen.back(), 0.1f) << "almost clear with the thumb at the foot";
    float alpha = 0;
    GetWindowAlpha(window, &alpha);
    EXPECT_FLOAT_EQ(alpha, 1.0f) << "opaque again once let go";
    EXPECT_EQ(GetControl32BitValue(viewer->controls.transparencySlider), 0);
    Picture("viewer-real-transparency-let-go.png");
}

// The 2-D axis dialog's transparency slider dragged by the server's pointer: the dialog
// tracks the press as its own click, so the dialog shows through more with each move while
// the press lasts, and is opaque again with the slider at 0 once let go.
TEST_F(ViewerInteractionRealInputTest, DraggingTheAxisDialogsTransparencySliderFadesItWhileItIsHeld)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    viewer->DoVieweOpenAxisDialog();
    auto* dialog = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D);
    ASSERT_NE(dialog, nullptr) << ReadLog();
    Pump(300);
    Rect r{}, content{};
    UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), 157, &r);
    ASSERT_GT(r.right - r.left, 40) << "the slider lies across";
    GetWindowBounds(dialog->GetWindowPtr(), kWindowContentRgn, &content);
    SliderHand hand;
    hand.window = dialog->GetWindowPtr();
    const int16_t v = static_cast<int16_t>(content.top + (r.top + r.bottom) / 2);
    const int width = r.right - r.left;
    // Pressed on the thumb (at 0, the slider's left end) a little right of its middle, so
    // that the press itself shows through; moved right while held.
    hand.path.push_back(Point{v, static_cast<int16_t>(content.left + r.left + 9)});
    for (int percent : {35, 50, 65, 80, 80})
        hand.path.push_back(Point{v, static_cast<int16_t>(content.left + r.left + width * percent / 100)});
    hand.changingMoves = 4;
    const guint source = g_timeout_add(40, PlayTheSliderHand, &hand);
    const bool played = PumpUntil([&] { return hand.done; }, 40000);
    if (!played) {
        g_source_remove(source);
        xtestpointer::Button(1, false);
    }
    Pump(200);
    ASSERT_TRUE(played);
    ASSERT_GE(hand.seen.size(), 4u) << "the dialog faded step by step while held";
    EXPECT_TRUE(std::is_sorted(hand.seen.begin(), hand.seen.end(), std::greater<float>()));
    EXPECT_LT(hand.seen.back(), 0.6f) << "well faded with the thumb far along";
    float alpha = 0;
    GetWindowAlpha(dialog->GetWindowPtr(), &alpha);
    EXPECT_FLOAT_EQ(alpha, 1.0f) << "opaque again once let go";
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog->GetfDialogPtr(), 157), 0);
    viewer->CloseTheViewersDialogs();
}

// The page's vertical scroll bar: its thumb grabbed and dragged down by the server's pointer
// scrolls the page while the press lasts, and the page stays where the thumb was let go.
TEST_F(ViewerInteractionRealInputTest, DraggingThePagesScrollThumbScrollsItWhileItIsHeld)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    ControlRef bar = viewer->controls.verticalScrollBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(GetControl32BitMaximum(bar), 100) << "the page is taller than the window";
    ASSERT_EQ(GetControl32BitValue(bar), 0);
    Rect r{}, content{};
    GetControlBounds(bar, &r);
    GetWindowBounds(window, kWindowContentRgn, &content);
    SliderHand hand;
    hand.offset = &viewer->drawing.globalOffset[1];
    // Grabbed just below the top arrow (the thumb's top at 0), dragged down 10 pixels a step.
    const int16_t h = static_cast<int16_t>(content.left + (r.left + r.right) / 2);
    for (int dv : {20, 30, 40, 50, 60, 60}) hand.path.push_back(Point{static_cast<int16_t>(content.top + r.top + dv), h});
    hand.changingMoves = 4;
    const guint source = g_timeout_add(40, PlayTheSliderHand, &hand);
    const bool played = PumpUntil([&] { return hand.done; }, 40000);
    if (!played) {
        g_source_remove(source);
        xtestpointer::Button(1, false);
    }
    Pump(200);
    ASSERT_TRUE(played);
    EXPECT_GE(hand.seen.size(), 4u) << "the page moved step by step while the thumb was held";
    EXPECT_TRUE(std::is_sorted(hand.seen.begin(), hand.seen.end(), std::greater<float>()));
    EXPECT_GT(GetControl32BitValue(bar), 0) << "the thumb stays where it was let go";
    EXPECT_EQ(viewer->drawing.globalOffset[1], -GetControl32BitValue(bar));
    Picture("viewer-real-scroll-thumb-dragged.png");
}

// The user path of a legend entry's editor, through the X server: a real click on the
// source's entry in the scatter's legend opens "Define Attributes" beside the legend, a real
// click on its marker colour button opens the picker, a real click on a swatch there shows
// the new colour on the chart, and a real click on OK keeps it in the worksheet's marker.
class LegendHitsRealInputTest : public ViewerInteractionRealInputTest {};

// Clicks a swatch of the colour picker once it is the front window (its own modal loop runs
// inside the click on the button, so the click comes from the main loop).
struct PickerWatch {
    ApplicationCommands* app = nullptr;
    bool clicked = false;
};

gboolean ClickTheShownPicker(gpointer data)
{
    auto* watch = static_cast<PickerWatch*>(data);
    BaseWindow* front = nullptr;
    if (!FrontWindow() || !watch->app->GetObjectFromWindow(FrontWindow(), &front)) return G_SOURCE_CONTINUE;
    auto* picker = dynamic_cast<ColorPaletteSelection*>(front);
    if (!picker || !IsWindowVisible(picker->GetWindowPtr())) return G_SOURCE_CONTINUE;
    watch->clicked = RealClickAt(picker->GetWindowPtr(), Point{40, 60});
    return G_SOURCE_REMOVE;
}

TEST_F(LegendHitsRealInputTest, AClickOnTheSourcesEntryOpensItsEditorWhoseColourTheChartAndTheWorksheetKeep)
{
    // The program's palettes, from which the picker and the worksheet take their colours.
    app->BuildColorPalettesForWindows();
    viewer->chart.legendOn = 1;
    viewer->chart.legendShown[0] = 1;
    viewer->chart.localMarkerInUse = 0;   // the legend lists the worksheet as the chart's source
    const longRect area = viewer->well.livePrintableArea;
    longRect away{area.bottom - 120, area.left + 30, area.bottom - 80, area.left + 130};
    rectangle->SetFrame(&away);
    Draw();
    const longRect legend = viewer->chart.legendRect[0];
    ASSERT_GT(legend.right - legend.left, 10) << "the legend was laid out";
    RGBColor before{};
    sheet->GetACopyOfTheWindowColor(&before);
    // The entry's swatch: rows of the item size from half an item below the top.
    const int32_t s = viewer->chart.legendItemSize[0];
    const Point entry = Window(legend.left + s / 2 + s / 2, legend.top + s / 2 + s / 2);
    Click(entry);
    const auto shownEditor = [&]() -> LineObjectWithRegressionForBinaryScatterDialog* {
        auto* d = dynamic_cast<LineObjectWithRegressionForBinaryScatterDialog*>(viewer->legendEntries.binaryScatter);
        return d && IsWindowVisible(d->GetWindowPtr()) ? d : nullptr;
    };
    gint64 giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (!shownEditor() && g_get_monotonic_time() < giveUp) Pump(20);
    LineObjectWithRegressionForBinaryScatterDialog* editor = shownEditor();
    ASSERT_NE(editor, nullptr) << "the click opened the source's editor";
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, editor->GetWindowPtr()}, ReviewPicturePath("legend-hit-real-editor.png").c_str()), 1);

    PickerWatch watch{app};
    const guint watcher = g_timeout_add(50, ClickTheShownPicker, &watch);
    Rect button{};
    UDialogUtils::GetItemRect(editor->GetfDialogPtr(), 11, &button);
    ASSERT_TRUE(RealClickAt(editor->GetWindowPtr(), Centre(button)));
    giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (!watch.clicked && g_get_monotonic_time() < giveUp) Pump(20);
    if (!watch.clicked) g_source_remove(watcher);
    ASSERT_TRUE(watch.clicked) << "the picker opened and took the click";
    Pump(300);
    RGBColor previewed{};
    sheet->GetACopyOfTheWindowColor(&previewed);
    EXPECT_FALSE(previewed.red == before.red && previewed.green == before.green && previewed.blue == before.blue)
        << "the preview reached the worksheet";

    // The colour the user picked, as the editor shows it.
    RGBColor line{}, swatch{};
    int number = 0, size = 0, thickness = 0, type = 0;
    editor->FillInSelectedProperties(&line, &swatch, &number, &size, &thickness, &type);
    Rect ok{};
    UDialogUtils::GetItemRect(editor->GetfDialogPtr(), 1, &ok);
    ASSERT_TRUE(RealClickAt(editor->GetWindowPtr(), Centre(ok)));
    giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (viewer->legendEntries.binaryScatter && g_get_monotonic_time() < giveUp) Pump(20);
    EXPECT_EQ(viewer->legendEntries.binaryScatter, nullptr) << "OK closed it";
    RGBColor kept{};
    sheet->GetACopyOfTheWindowColor(&kept);
    EXPECT_TRUE(kept.red == previewed.red && kept.green == previewed.green && kept.blue == previewed.blue);
    // The worksheet keeps the nearest of its own colours to the colour picked.
    const RGBColor nearest = app->GetPointerToTablesColorPalette()[app->FindBestMatchInWSTablesMarkerColorPalette(&swatch)];
    EXPECT_TRUE(kept.red == nearest.red && kept.green == nearest.green && kept.blue == nearest.blue);
    Draw();
    const Point m = Marker(4);
    ASSERT_GE(m.h, 0);
    const uint32_t argb = ProbePortPixel(GetWindowPort(window), m.h, m.v);
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // The chart's markers are drawn in the picked colour (smoothed at their small size: the
    // pixel is nearer the new colour than the old by far).
    const auto distance = [&](const RGBColor& c) {
        return std::abs(r - (c.red >> 8)) + std::abs(g - (c.green >> 8)) + std::abs(b - (c.blue >> 8));
    };
    EXPECT_LT(distance(swatch) * 4, distance(before)) << "marker pixel " << r << " " << g << " " << b;
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, sheet->GetWindowPtr()}, ReviewPicturePath("legend-hit-real-after-ok.png").c_str()), 1);
}

} // namespace
