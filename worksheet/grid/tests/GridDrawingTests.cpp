// The worksheet grid as drawn: cells in the colours of the selection rule, alignment of
// numbers and texts, white cells beyond the data, the dirty range and the alert glow,
// changed rows, placard attributes, and scrolling by wheel, arrows and pages.
#include "worksheet/grid/tests/GridTestWindow.h"
#include "worksheet/selection/SelectionRanges.h"
#include "worksheet/testing/WorksheetWindowTest.h"

#include "app/loop/EventLoop.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "platform/testing/TestFixtures.h"
#include "prefs/records/PreferenceRecords.h"

#include <cairo.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

uint32_t Pixel(const RGBColor& c)
{
    return 0xFF000000u | (static_cast<uint32_t>(c.red >> 8) << 16) | (static_cast<uint32_t>(c.green >> 8) << 8) |
           static_cast<uint32_t>(c.blue >> 8);
}

bool Near(uint32_t a, uint32_t b, int tolerance = 2)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > tolerance) return false;
    }
    return true;
}

bool IsInk(uint32_t p)
{
    return ((p >> 16) & 0xFF) < 0x90 && ((p >> 8) & 0xFF) < 0x90 && (p & 0xFF) < 0x90;
}

// A copy of a rectangle of a port's pixels as they show (over white, no alpha).
cairo_surface_t* Crop(CGrafPtr port, const Rect& r)
{
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.right - r.left, r.bottom - r.top);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, GetPortSurface(port), -r.left, -r.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

class GridDrawingTest : public WorksheetWindowTest {
protected:
    void SetUp() override
    {
        WorksheetWindowTest::SetUp();
        if (IsSkipped()) return;
        ApplicationPrefSettings* prefs = app->GetTheApplicationPreferences();
        prefs->selectedObjectColor = {0x7FFF, 0xBFFF, 0xFFFF};
        prefs->selectedCellColor = {0x2000, 0xF000, 0x2000};
        prefs->selectedCellOfSelectedObjectColor = {0x1000, 0x8000, 0x1000};
        prefs->alertCellColor = {0xD709, 0x7FFF, 0x7FFF};
        prefs->maxAlertCellColor = {0xFFFF, 0, 0};
        prefs->selectedAlertCellOfSelectedObjectColor = {0xBFFF, 0x63D6, 0x3FFF};
        prefs->selectedAlertCellColor = {0xDC28, 0xBAE0, 0x6E14};
        prefs->alertCellOfSelectedObjectColor = {0xBFFF, 0x828E, 0x3FFF};
        prefs->focusCellColor = {0xDFFF, 0xDFFF, 0xDFFF};
    }
    std::unique_ptr<GridTestWindow> Make(int variation, short width = 900, short height = 500)
    {
        return std::make_unique<GridTestWindow>(MakeMixedSheet(), width, height, variation);
    }
    static void DrawAll(GridTestWindow* w)
    {
        SetPort(w->windowPort);
        w->Draw();
    }
    // The data cell of object i and variable j with the anchors at 0 (variation 0).
    static Rect Cell(long i, long j)
    {
        return Rect{static_cast<int16_t>(66 + 16 * i), static_cast<int16_t>(234 + 75 * j),
                    static_cast<int16_t>(81 + 16 * i), static_cast<int16_t>(308 + 75 * j)};
    }
    // Pumps events until the window's backing store has kept its size for 300 ms.
    static void SettleWindowSize(GridTestWindow* w)
    {
        cairo_surface_t* last = GetPortSurface(w->windowPort);
        for (int quiet = 0, rounds = 0; quiet < 15 && rounds < 150; ++rounds) {
            PumpPlatformEvents();
            PumpFor(20);
            cairo_surface_t* now = GetPortSurface(w->windowPort);
            quiet = now == last ? quiet + 1 : 0;
            last = now;
        }
    }
    std::string Png(const char* name) { return ReviewPicturePath(name); }
    // Scrolls a fully drawn sheet a page down (row 15 at the top) and gives how many pixels of
    // the area differ by more than the tolerance from a full redraw of the same rows (-1 when
    // the scroll did not land; the scrolled area is kept as a review picture).
    long PixelsAPageScrollLeavesUnlikeAFullRedraw(GridTestWindow* w, const Rect& area, int tolerance,
                                                 const char* picture)
    {
        SettleWindowSize(w);
        DrawAll(w);
        w->ScrollTableViewToThisObjectAtTop(15);
        EXPECT_EQ(w->anchorObject, 14);
        if (w->anchorObject != 14) return -1;
        cairo_surface_t* paged = Crop(w->windowPort, area);
        cairo_surface_write_to_png(paged, Png(picture).c_str());
        DrawAll(w);
        cairo_surface_t* full = Crop(w->windowPort, area);
        const long differing = CompareSurfaces(paged, full, tolerance);
        cairo_surface_destroy(paged);
        cairo_surface_destroy(full);
        return differing;
    }
};

TEST_F(GridDrawingTest, AMixedSheetDrawsItsCellsLinesAndSelectionInBothVariations)
{
    for (int variation : {0, 1}) {
        SCOPED_TRACE(variation);
        auto w = Make(variation, 900, 700);
        w->SetCellSelection(3, 5, 2, 3);          // rows 3 to 5, columns 2 and 3
        SetObjectBits(w->GetVirtualDataBase()->GetObject(7), kObjectSelectedBit);
        DrawAll(w.get());
        EXPECT_EQ(SnapshotWindowToPNG(w->GetWindowPtr(), Png(variation ? "grid-variation1.png" : "grid-variation0.png").c_str()), 1);
        CGrafPtr port = w->windowPort;
        const int rowH = variation ? 22 : 16;
        const int top = 33 + (variation ? 22 + 23 : 16 + 17);
        const RGBColor grid = *app->GetDefaultColor(34);
        // A grid line under the first row, and a column's right line.
        EXPECT_TRUE(Near(ProbePortPixel(port, 300, top + rowH - 1), Pixel(grid)));
        EXPECT_TRUE(Near(ProbePortPixel(port, 308, top + 5), Pixel(grid)));
        // The header band is drawn (not left white) above the control row.
        EXPECT_NE(ProbePortPixel(port, 600, 25), 0u);
        // A selected cell (object 2, variable 1) and an unselected cell of the selected object.
        const int row2 = top + 2 * rowH, row7 = top + 7 * rowH;
        EXPECT_TRUE(Near(ProbePortPixel(port, 309 + 3, row2 + 2), Pixel({0x2000, 0xF000, 0x2000})));
        EXPECT_TRUE(Near(ProbePortPixel(port, 234 + 3, row7 + 2), Pixel({0x7FFF, 0xBFFF, 0xFFFF})));
        // Cells beyond the last object are white.
        EXPECT_EQ(ProbePortPixel(port, 300, top + 20 * rowH + 3), 0xFFFFFFFFu);
        // Numbers hug the right of their cell, texts the left (object 0: variable 0 a number,
        // variable 2 a text).
        int inkLeft = 0, inkRight = 0, textLeft = 0, textRight = 0;
        for (int y = top + 1; y < top + rowH - 1; ++y) {
            for (int x = 0; x < 30; ++x) {
                inkLeft += IsInk(ProbePortPixel(port, 235 + x, y));
                inkRight += IsInk(ProbePortPixel(port, 305 - x, y));
                textLeft += IsInk(ProbePortPixel(port, 385 + x, y));
                textRight += IsInk(ProbePortPixel(port, 455 - x, y));
            }
        }
        EXPECT_GT(inkRight, inkLeft);
        EXPECT_GT(textLeft, textRight);
        EXPECT_GT(inkRight + textLeft, 20);  // texts were drawn at all
    }
}

// Row and column ranges (discontinuous selections) paint whole rows or columns, as the
// window's selection query answers, with ranges out of view or over the name row too.
// The header's "Object Label" looks the same after any number of activations: each one
// drew the text over the last, with nothing under it erased, a shade bolder every time.
TEST_F(GridDrawingTest, ActivationsDrawTheObjectLabelOnceOverWhatTheyDrewBefore)
{
    auto w = Make(0);
    DrawAll(w.get());
    const Rect label{static_cast<int16_t>(w->controlRowHeight + 35), static_cast<int16_t>(w->placardColumnWidth),
                     static_cast<int16_t>(w->controlRowHeight + w->variableNameRowHeight + 32),
                     static_cast<int16_t>(w->placardColumnWidth + w->objectNameColumnWidth - 2)};
    cairo_surface_t* drawn = Crop(w->windowPort, label);
    EventRecord event{};
    for (int round = 0; round < 4; ++round) {
        w->Deactivate(event);
        w->Activate(event);
    }
    cairo_surface_t* again = Crop(w->windowPort, label);
    EXPECT_EQ(CompareSurfaces(drawn, again, 0), 0);
    cairo_surface_destroy(drawn);
    cairo_surface_destroy(again);
}

TEST_F(GridDrawingTest, AZeroInATwoDecimalColumnShowsItsLeadingZero)
{
    auto w = Make(0);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    char shown[64];
    for (double zero : {0.0, -0.0}) {
        view->SetValue(0, 0, zero);
        w->FillInCStringForTableWindowCell(0, 0, shown, sizeof shown);
        EXPECT_STREQ(shown, "0.00");
    }
    // Fractions take the form the worksheet's leading-zero preference gives.
    const int32_t kept = TheGlobalApplicationFlags->cellFormatting;
    for (int on : {1, 0}) {
        TheGlobalApplicationFlags->cellFormatting = on;
        for (double value : {0.25, -0.25}) {
            view->SetValue(0, 0, value);
            w->FillInCStringForTableWindowCell(0, 0, shown, sizeof shown);
            EXPECT_STREQ(shown, on ? (value > 0 ? "0.25" : "-0.25") : (value > 0 ? ".25" : "-.25"));
        }
    }
    TheGlobalApplicationFlags->cellFormatting = kept;
}

TEST_F(GridDrawingTest, RowAndColumnRangesPaintTheirCellsLikeTheSelectionQuery)
{
    auto w = Make(0);
    const RGBColor selected{0x2000, 0xF000, 0x2000};
    AppendSelectionRange(w->rowRanges, 5000, 6000);   // out of view
    AppendSelectionRange(w->rowRanges, 2, 3);         // objects 1 and 2
    AppendSelectionRange(w->rowRanges, 0, 0);         // the name row
    DrawAll(w.get());
    for (long i = 0; i < 5; ++i)
        for (long j : {0, 2}) {
            const Rect r = Cell(i, j);
            EXPECT_EQ(Near(ProbePortPixel(w->windowPort, r.left + 1, r.top + 1), Pixel(selected)),
                      w->IsCellSelected(i + 1, j + 1) != 0)
                << i << "," << j;
        }
    EXPECT_NE(w->IsCellSelected(2, 1), 0);
    w->ClearAllSelections();
    AppendSelectionRange(w->columnRanges, 2, 2);   // variable 1
    DrawAll(w.get());
    for (long j = 0; j < 3; ++j) {
        const Rect r = Cell(4, j);
        EXPECT_EQ(Near(ProbePortPixel(w->windowPort, r.left + 1, r.top + 1), Pixel(selected)), j == 1) << j;
    }
}

TEST_F(GridDrawingTest, ALongMultibyteTextIsShownAsFarAsItsCellAllows)
{
    auto w = Make(0);
    // 300 bytes of zero-width spaces first: a text cut at 255 bytes would show nothing.
    std::string text;
    for (int k = 0; k < 100; ++k) text += "\u200B";
    while (text.size() < 20000) text += "\u00E9t\u00E9 \u4E2D\u6587 ";
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    ASSERT_TRUE(view->SetTextValue(0, 2, text.c_str()));
    DrawAll(w.get());
    EXPECT_EQ(SnapshotWindowToPNG(w->GetWindowPtr(), Png("grid-long-text.png").c_str()), 1);
    CGrafPtr port = w->windowPort;
    const Rect cell = Cell(0, 2), next = Cell(0, 3);
    int inside = 0, beyond = 0;
    for (int y = cell.top + 1; y < cell.bottom - 1; ++y) {
        for (int x = cell.left + 1; x < cell.right - 1; ++x) inside += IsInk(ProbePortPixel(port, x, y));
        for (int x = next.left + 1; x < next.left + 30; ++x) beyond += IsInk(ProbePortPixel(port, x, y));
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(beyond, 0);  // the text stops at its cell; the number next to it sits at the right
    EXPECT_TRUE(Near(ProbePortPixel(port, cell.right, cell.top + 5), Pixel(*app->GetDefaultColor(34))));
}

TEST_F(GridDrawingTest, DeactivationAndActivationRedrawTheHeaderBandInTheirState)
{
    auto w = Make(0);
    DrawAll(w.get());
    CGrafPtr port = w->windowPort;
    const uint32_t active = ProbePortPixel(port, 600, 20);
    EventRecord event{};
    w->Deactivate(event);
    const uint32_t inactive = ProbePortPixel(port, 600, 20);
    EXPECT_NE(inactive, active);
    EXPECT_EQ(SnapshotWindowToPNG(w->GetWindowPtr(), Png("grid-inactive.png").c_str()), 1);
    w->Activate(event);
    EXPECT_EQ(ProbePortPixel(port, 600, 20), active);
}

// An activation draws the placards and leaves them out of the update that follows (a sheet
// opened from a file is activated after its first paint showed an empty window), so the
// screen shows them only if the activation put them there itself: the row placards as
// shown match the port.
TEST_F(GridDrawingTest, AnActivationShowsTheRowPlacardsItDrew)
{
    int status = -1000;   // hidden, as a sheet read from a file is made
    char name[] = "Opened";
    auto w = std::make_unique<OpenTableWindow>(name, MakeMixedSheet(), &status);
    ASSERT_EQ(status, 1);
    w->ShowTheWindow();
    WaitTillTheScreenShows({w->GetWindowPtr()});
    const auto runTheLoop = [] {
        for (int round = 0; round < 20; ++round) {
            EventRecord event{};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
            PumpFor(20);
        }
        PumpUntilSettled();
    };
    runTheLoop();
    // The placard column shown empty, as the first paint of an opened sheet shows it.
    CGrafPtr port = w->GetBaseWindowPort();
    SetPort(port);
    Rect column{34, 0, 2000, 131};
    EraseRect(&column);
    QDFlushPortBuffer(port, nullptr);
    PumpUntilSettled();
    EventRecord activation{};
    w->Activate(activation);
    runTheLoop();
    GtkWidget* canvas = GetWindowCanvas(w->GetWindowPtr());
    ASSERT_TRUE(canvas && gtk_widget_get_window(canvas));
    Rect content;
    w->GetContentRect(content);
    // The row numbers and state boxes, left of the object names and below the header band's
    // buttons (toolkit widgets over the port).
    const int top = 50, width = 131, height = content.bottom - 16 - top;
    ASSERT_GT(height, 100);
    GdkPixbuf* shown = gdk_pixbuf_get_from_window(gtk_widget_get_window(canvas), 0, top, width, height);
    ASSERT_NE(shown, nullptr);
    cairo_surface_t* drawn = Crop(port, Rect{static_cast<int16_t>(top), 0,
                                                      static_cast<int16_t>(top + height), static_cast<int16_t>(width)});
    cairo_surface_flush(drawn);
    const unsigned char* screen = gdk_pixbuf_read_pixels(shown);
    const int stride = gdk_pixbuf_get_rowstride(shown), channels = gdk_pixbuf_get_n_channels(shown);
    const unsigned char* held = cairo_image_surface_get_data(drawn);
    const int heldStride = cairo_image_surface_get_stride(drawn);
    int ink = 0, differ = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t port = 0xFF000000u | *reinterpret_cast<const uint32_t*>(held + y * heldStride + x * 4);
            const unsigned char* s = screen + y * stride + x * channels;
            const uint32_t seen = 0xFF000000u | (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
            if (!IsInk(port)) continue;   // the port's blank parts let the window's ground show
            ++ink;
            if (!Near(port, seen, 8)) ++differ;
        }
    }
    cairo_surface_destroy(drawn);
    g_object_unref(shown);
    EXPECT_GT(ink, 200) << "the placards hold row numbers";
    EXPECT_LT(differ, ink / 50) << "the screen shows the placards' ink as the port holds it";
}

// A sheet made hidden, sized, shown and collapsed at once (as the analyser leaves its result
// sheets) draws nothing while its content cannot be seen, however it was sized: its surface
// stays blank. Expanded, its update draws the whole window as a full redraw does; a shown
// window's resize still draws at once.
TEST_F(GridDrawingTest, AHiddenOrCollapsedSheetDrawsOnlyWhenItShows)
{
    struct CountingSheet : OpenTableWindow {
        using OpenTableWindow::OpenTableWindow;
        void Draw() override
        {
            ++draws;
            OpenTableWindow::Draw();
        }
        int draws = 0;
    };
    auto painted = [](CGrafPtr port) {
        cairo_surface_t* surface = GetPortSurface(port);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const long bytes = static_cast<long>(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface);
        long count = 0;
        for (long i = 0; i < bytes; ++i) count += data[i] != 0;
        return count;
    };
    for (bool invalidating : {true, false}) {
        SCOPED_TRACE(invalidating);
        int status = -1000;
        char name[] = "Hidden";
        auto w = std::make_unique<CountingSheet>(name, MakeMixedSheet(), &status);
        ASSERT_EQ(status, 1) << TakeLog();
        WindowRef ref = w->GetWindowPtr();
        CGrafPtr port = GetWindowPort(ref);
        SizeWindow(ref, 900, 500, invalidating);
        EXPECT_EQ(w->draws, 0) << "drawn while hidden";
        ShowWindow(ref);
        w->CollapseTheWindow(1);
        EXPECT_EQ(w->draws, 0) << "drawn while collapsed";
        EXPECT_EQ(painted(port), 0) << "the surface was drawn on before the window showed";
        EXPECT_TRUE(WindowHasPendingUpdate(ref));

        w->CollapseTheWindow(0);
        EventRecord event{};
        while (GetNextEvent(updateMask, &event)) DispatchMainLoopEvent(&event);
        EXPECT_EQ(w->draws, 1);
        EXPECT_FALSE(WindowHasPendingUpdate(ref));
        if (invalidating) EXPECT_EQ(SnapshotWindowToPNG(ref, Png("grid-shown-after-hidden.png").c_str()), 1);

        const RGBColor grid = *app->GetDefaultColor(34);
        const Rect first = Cell(0, 0), text = Cell(0, 2);
        EXPECT_TRUE(Near(ProbePortPixel(port, first.left + 40, first.bottom), Pixel(grid)));
        int number = 0, words = 0;
        for (int y = first.top + 1; y < first.bottom - 1; ++y) {
            for (int x = 1; x < 30; ++x) {
                number += IsInk(ProbePortPixel(port, first.right - x, y));
                words += IsInk(ProbePortPixel(port, text.left + x, y));
            }
        }
        EXPECT_GT(number, 5) << "the number of object 0, variable 0";
        EXPECT_GT(words, 5) << "the text of object 0, variable 2";
        EXPECT_NE(ProbePortPixel(port, 600, 20), 0u) << "the header band";

        // What the update drew is what a full redraw of the window as it stands draws.
        Rect bounds;
        GetPortBounds(port, &bounds);
        cairo_surface_t* shown = Crop(port, bounds);
        SetPort(port);
        w->Draw();
        cairo_surface_t* redrawn = Crop(port, bounds);
        const int stride = cairo_image_surface_get_stride(shown);
        long differing = 0;
        for (int y = 0; y < bounds.bottom - bounds.top; ++y) {
            const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(shown) + y * stride);
            const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(redrawn) + y * stride);
            for (int x = 0; x < bounds.right - bounds.left; ++x) differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
        EXPECT_EQ(differing, 0);
        cairo_surface_destroy(shown);
        cairo_surface_destroy(redrawn);

        const int before = w->draws;
        SizeWindow(ref, 800, 450, invalidating);
        EXPECT_EQ(w->draws, before + 1) << "a shown window's live resize draws it at once";
    }
}

TEST_F(GridDrawingTest, EachCellIsPaintedByTheColourRule)
{
    auto w = Make(0);
    DrawAll(w.get());
    ApplicationPrefSettings* p = app->GetTheApplicationPreferences();
    struct Case {
        bool alert, focus, selected, objectSelected;
        RGBColor expected;
    } cases[] = {
        {false, true, true, true, p->focusCellColor},
        {false, false, true, true, p->selectedCellOfSelectedObjectColor},
        {false, false, true, false, p->selectedCellColor},
        {false, false, false, true, p->selectedObjectColor},
        {false, false, false, false, {0xFFFF, 0xFFFF, 0xFFFF}},
        {true, true, false, false, p->focusCellColor},  // the ring; the inside is checked below
        {true, false, true, true, p->selectedAlertCellOfSelectedObjectColor},
        {true, false, true, false, p->selectedAlertCellColor},
        {true, false, false, true, p->alertCellOfSelectedObjectColor},
        {true, false, false, false, p->alertCellColor},
    };
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alert << c.focus << c.selected << c.objectSelected);
        const long i = 4, j = 1;  // a number cell: its text sits at the right
        VariableDescription* d = view->GetVariableDescriptionForTableWindow(j);
        d->SetRangeControlState(c.alert ? 1 : 0);
        d->SetRangeControlValues(0, 1);
        if (c.selected) w->SetCellSelection(i + 1, i + 1, j + 1, j + 1);
        else w->ClearAllSelections();
        w->focusRectangleCount = c.focus ? 1 : 0;
        w->focusRectangles[0] = longRect{static_cast<int32_t>(i + 1), static_cast<int32_t>(i + 1),
                                         static_cast<int32_t>(j + 1), static_cast<int32_t>(j + 1)};
        ObjectParameters* o = view->GetObject(i);
        if (c.objectSelected) SetObjectBits(o, kObjectSelectedBit);
        else ClearObjectBits(o, kObjectSelectedBit);
        longRect cells{static_cast<int32_t>(i + 1), static_cast<int32_t>(i + 1), static_cast<int32_t>(j + 1),
                       static_cast<int32_t>(j + 1)};
        w->DrawTheDirtyRect(&cells);
        const Rect r = Cell(i, j);
        EXPECT_TRUE(Near(ProbePortPixel(w->windowPort, r.left + 1, r.top + 1), Pixel(c.expected)))
            << std::hex << ProbePortPixel(w->windowPort, r.left + 1, r.top + 1);
        if (c.alert && c.focus) {
            EXPECT_TRUE(Near(ProbePortPixel(w->windowPort, r.left + 4, r.top + 4), Pixel(p->alertCellColor)));
        }
        EXPECT_EQ(w->dirtyCells.left, -1);  // the range is used up
    }
}

TEST_F(GridDrawingTest, DirtyRangesOutsideTheViewDrawNothingAndTheMaximumAlertCellGlows)
{
    auto w = Make(0);
    DrawAll(w.get());
    cairo_surface_t* before = Crop(w->windowPort, Rect{0, 0, 500, 900});
    longRect far{200, 210, 1, 3};
    w->DrawTheDirtyRect(&far);
    cairo_surface_t* after = Crop(w->windowPort, Rect{0, 0, 500, 900});
    EXPECT_EQ(CompareSurfaces(before, after, 0), 0);
    EXPECT_EQ(w->dirtyCells.left, -1);
    cairo_surface_destroy(before);
    cairo_surface_destroy(after);

    // The glow: 16 steps from the maximum-alert colour at the edge to a paler centre in a
    // 75-pixel column; green rises by 0x0FF0 a step.
    w->SetMaxAlertCell(1, 2);  // variable 0, object 1
    longRect cell{2, 2, 1, 1};
    w->DrawTheDirtyRect(&cell);
    const Rect r = Cell(1, 0);
    const uint32_t edge = ProbePortPixel(w->windowPort, r.left, r.top + 7);
    const uint32_t step = ProbePortPixel(w->windowPort, r.left + 2, r.top + 7);
    const uint32_t third = ProbePortPixel(w->windowPort, r.left + 6, r.top + 7);
    EXPECT_TRUE(Near(edge, 0xFFFF0000u));
    EXPECT_TRUE(Near(step, 0xFFFF0F0Fu));
    EXPECT_TRUE(Near(third, 0xFFFF2F2Fu));
}

TEST_F(GridDrawingTest, AStoredValueRedrawsOnlyRoundItsCellAndLeavesTheWindowAsAFullRedrawDrawsIt)
{
    // Wide enough that the column after the last variable shows.
    auto w = Make(0, 1100, 500);
    SettleWindowSize(w.get());
    DrawAll(w.get());
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    struct Case {
        const char* name;
        long object, variable;  // -1: the name row or column
        const char* text;
    };
    const Case cases[] = {
        {"a number inside the grid", 5, 3, "1234.5"},
        {"a text under the name row", 0, 2, "new site"},
        {"a variable name under the placards", -1, 1, "Depth"},
        {"an object name beside the placards", 4, -1, "Core 7"},
        {"a value that makes a row", 20, 1, "7"},
        {"a value that makes a column", 3, 10, "8"},
    };
    const Rect area{0, 0, 485, 1085};
    for (const Case& c : cases) {
        const auto row = static_cast<int32_t>(c.object + 1), column = static_cast<int32_t>(c.variable + 1);
        longRect cell{row, row, column, column};
        Rect r;
        w->GetCellRectFromlongRectTopLeftCellCoordinates(&cell, &r);
        w->StartTheInCellEdit(&r, c.object, c.variable, 0, 0, nullptr);
        ASSERT_TRUE(w->HasAnEditControlOrPseudo()) << c.name;
        w->SetEditTextCharTextForCorP(const_cast<char*>(c.text), 0);
        long texts = 0;
        {
            DrawTraceCapture trace;
            w->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
            for (const auto& e : trace.Entries()) texts += e.operation == "DrawThemeTextBox";
        }
        if (c.object < 0)
            EXPECT_STREQ(view->GetPointerToVariableName(c.variable), c.text) << c.name;
        else if (c.variable < 0)
            EXPECT_STREQ(view->GetPointerToObjectName(c.object), c.text) << c.name;
        else if (c.variable == 2)
            EXPECT_STREQ(view->GetPointerToTextValue(c.object, c.variable), c.text) << c.name;
        else
            EXPECT_EQ(view->GetValue(c.object, c.variable), std::strtod(c.text, nullptr)) << c.name;
        // The cell and its neighbours are laid out again, not the window's hundreds of texts
        // (a new row or column changes placards and names away from the cell: all is drawn).
        if (c.object < 20 && c.variable < 10) EXPECT_LT(texts, 12) << c.name;
        cairo_surface_t* typed = Crop(w->windowPort, area);
        DrawAll(w.get());
        cairo_surface_t* full = Crop(w->windowPort, area);
        EXPECT_EQ(CompareSurfaces(typed, full, 0), 0) << c.name;
        if (c.object == 5) cairo_surface_write_to_png(typed, Png("grid-typed-value.png").c_str());
        cairo_surface_destroy(typed);
        cairo_surface_destroy(full);
    }
    EXPECT_EQ(view->GetTheNumberOfObjects(), 21);
    EXPECT_EQ(view->GetTheNumberOfVariables(), 11);
}

// Values typed one under another, each ended with Return: the update that follows each
// draws only what was invalid, so the rows above are left as they were, not drawn again over
// themselves (antialiased texts drawn twice darken and look bold). The second value's update
// drew every text of the grid a second time.
TEST_F(GridDrawingTest, ValuesEndedWithReturnLeaveTheRowsAboveAsTheyWere)
{
    auto w = Make(0);
    SettleWindowSize(w.get());
    DrawAll(w.get());
    const Rect above{66, 0, 66 + 16 * 3, 885};
    cairo_surface_t* before = Crop(w->windowPort, above);
    for (long object : {3L, 4L, 5L}) {
        const auto row = static_cast<int32_t>(object + 1);
        longRect cell{row, row, 2, 2};
        Rect r;
        w->GetCellRectFromlongRectTopLeftCellCoordinates(&cell, &r);
        w->StartTheInCellEdit(&r, object, 1, 0, 0, nullptr);
        ASSERT_TRUE(w->HasAnEditControlOrPseudo());
        w->SetEditTextCharTextForCorP(const_cast<char*>("7"), 0);
        w->NewHandleKeyDownForNavigationKeysAndCREnter(nullptr, nullptr, nullptr, kVK_Return);
        PumpPlatformEvents();
        EventRecord update{};
        w->Update(update);
        cairo_surface_t* after = Crop(w->windowPort, above);
        EXPECT_EQ(CompareSurfaces(before, after, 0), 0) << "after the value in row " << row;
        cairo_surface_destroy(after);
        const Rect whole{0, 0, 485, 885};
        cairo_surface_t* shown = Crop(w->windowPort, whole);
        DrawAll(w.get());
        cairo_surface_t* full = Crop(w->windowPort, whole);
        EXPECT_EQ(CompareSurfaces(shown, full, 0), 0) << "the window after the value in row " << row;
        cairo_surface_destroy(shown);
        cairo_surface_destroy(full);
    }
    cairo_surface_destroy(before);
}

TEST_F(GridDrawingTest, ChangedRowsRedrawOnlyWhenThereAreAnyAndThenMarkTheWindowChanged)
{
    auto w = Make(0);
    DrawAll(w.get());
    w->GetVirtualDataBase()->MarkAllObjectsAsUnChanged();
    w->SetWindowHasUnsavedChanges(0);
    w->DrawChangedObjects();
    EXPECT_FALSE(IsWindowModified(w->GetWindowPtr()));
    ObjectParameters* o = w->GetVirtualDataBase()->GetObject(2);
    SetObjectBits(o, kObjectChangedBit | kObjectSelectedBit);
    w->DrawChangedObjects();
    EXPECT_TRUE(IsWindowModified(w->GetWindowPtr()));
    // The changed row now shows its object's selection colour.
    EXPECT_TRUE(Near(ProbePortPixel(w->windowPort, 234 + 3, 66 + 32 + 2), Pixel({0x7FFF, 0xBFFF, 0xFFFF})));
}

TEST_F(GridDrawingTest, PlacardAttributesChangeOnlyWhatDiffers)
{
    auto w = Make(0);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    view->MarkAllObjectsAsUnChanged();
    RGBColor colour{1, 2, 3};
    EXPECT_EQ(w->GetJointColorForAllObjectSelected(&colour), 0);  // nothing selected: untouched
    EXPECT_EQ(colour.red, 1);
    int marker = 77;
    EXPECT_EQ(w->GetJointMarkerForAllObjectSelected(&marker), 0);
    EXPECT_EQ(marker, 77);
    w->SetObjectRangeCellSelection(2, 4, 0);  // objects 1 to 3
    RGBColor same = GetObjectSymbolColor(view->GetObject(1));
    for (long i = 1; i <= 3; ++i) SetObjectSymbolColor(view->GetObject(i), same);
    w->SetColorForAllObjectSelected(&same);
    EXPECT_EQ(view->GetNumbeOfChangedObjects(), 0);
    w->SetActiveStateForAllObjectSelected(1);  // all active already
    EXPECT_EQ(view->GetNumbeOfChangedObjects(), 0);
    EXPECT_EQ(w->GetJointColorForAllObjectSelected(&colour), 1);
    SetEditableSymbol(view->GetObject(3), 5);
    EXPECT_EQ(w->GetJointMarkerForAllObjectSelected(&marker), 0);
    EXPECT_EQ(marker, GetEditableSymbol(view->GetObject(1)));  // the first selected object's
    w->SetMarkerForAllObjectSelected(5);
    EXPECT_EQ(view->GetNumbeOfChangedObjects(), 2);  // objects 1 and 2 differed
    w->SetActiveStateForAllObjectSelected(0);
    EXPECT_EQ(view->GetNumbeOfChangedObjects(), 3);
    EXPECT_EQ(GetObjectFlags(view->GetObject(2)) & kObjectActiveBit, 0);
}

TEST_F(GridDrawingTest, AWheelStepMovesThePixelsAndDrawsTheUncoveredRowsLikeAFullRedraw)
{
    auto w = Make(0);
    Rect global{0, 0, 0, 0};
    GetWindowBounds(w->GetWindowPtr(), kWindowContentRgn, &global);
    SetCurrentMouseState(Point{static_cast<int16_t>(global.top + 200), static_cast<int16_t>(global.left + 300)}, false);
    // The window's size settles first: the X server's answers to its resize (a passing
    // size among them, which leaves the bottom of the backing store blank) arrive now, not
    // inside the wheel's mouse query after the drawing.
    SettleWindowSize(w.get());
    DrawAll(w.get());
    w->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_EQ(w->anchorObject, 1);
    EXPECT_EQ(GetControl32BitValue(w->verticalScrollBar), 2);
    // The whole window above the horizontal bar, placards and header band included: the
    // window's height is not a whole number of rows, so the step uncovers parts of two rows.
    const Rect area{0, 0, 485, 885};
    // And the band left of the horizontal bar, below the placards: a placard left there
    // by an earlier drawing kept its row number while the rows scrolled.
    Rect bar{0, 0, 0, 0};
    w->CalcHorizScrollBarRect(bar);
    const Rect band{static_cast<int16_t>(bar.top), 0, static_cast<int16_t>(bar.top + 14), bar.left};
    auto expectLikeAFullRedraw = [&](const char* name) {
        cairo_surface_t* stepped = Crop(w->windowPort, area);
        cairo_surface_t* steppedBand = Crop(w->windowPort, band);
        cairo_surface_write_to_png(stepped, Png(name).c_str());
        DrawAll(w.get());
        cairo_surface_t* full = Crop(w->windowPort, area);
        cairo_surface_t* fullBand = Crop(w->windowPort, band);
        EXPECT_EQ(CompareSurfaces(stepped, full, 0), 0) << name;
        EXPECT_EQ(CompareSurfaces(steppedBand, fullBand, 0), 0) << name << ": the band left of the bar";
        for (cairo_surface_t* s : {stepped, full, steppedBand, fullBand}) cairo_surface_destroy(s);
    };
    expectLikeAFullRedraw("grid-wheel-step.png");
    // A full redraw over a drawn window changes nothing either.
    expectLikeAFullRedraw("grid-redrawn.png");
    // And back up: the first row is uncovered.
    w->HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    EXPECT_EQ(w->anchorObject, 0);
    expectLikeAFullRedraw("grid-wheel-step-up.png");

    // Outside the port the wheel does nothing.
    SetCurrentMouseState(Point{static_cast<int16_t>(global.bottom + 50), static_cast<int16_t>(global.right + 50)}, false);
    w->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_EQ(w->anchorObject, 0);
    // A non-zero axis scrolls horizontally.
    SetCurrentMouseState(Point{static_cast<int16_t>(global.top + 200), static_cast<int16_t>(global.left + 300)}, false);
    w->HandleMouseWheelAxisY(1, 0, 0, 0, -1);
    ASSERT_EQ(w->scrolls.size(), 1u);
    EXPECT_EQ(w->scrolls[0], (std::pair<long, long>{0, 1}));
}

// A page scroll (the bar's thumb dragged, a failing formula row brought to the top) draws
// every row placard again over what the rows showed before: rows past the last object keep
// no active box, swatch or marker of the object that stood there, and the placards look as
// a full redraw draws them, their soft edges not darkened by a second drawing.
TEST_F(GridDrawingTest, APageScrollDrawsTheRowPlacardsAsAFullRedrawDoes)
{
    auto w = Make(0);
    // The rows' placards and object names, from the first row's top line to the bar's band.
    const int firstRow = w->variableNameRowHeight + w->controlRowHeight + 33;
    const Rect rows{static_cast<int16_t>(firstRow), 0, 485,
                    static_cast<int16_t>(w->placardColumnWidth + w->objectNameColumnWidth)};
    EXPECT_EQ(PixelsAPageScrollLeavesUnlikeAFullRedraw(w.get(), rows, 0, "grid-page-scroll.png"), 0);
}

// Above the rows, a page scroll draws the corner button and the line under the name row
// again: the button is not darkened by a second drawing over itself, and the line keeps the
// grid's colour over the cells, as a full redraw draws them.
TEST_F(GridDrawingTest, APageScrollLeavesTheCornerButtonAndTheNameRowLineAsAFullRedrawDoes)
{
    auto w = Make(0);
    // From the corner's top to the first row, across the placards, object names and cells.
    const Rect band{static_cast<int16_t>(w->controlRowHeight + 33), 0,
                    static_cast<int16_t>(w->controlRowHeight + w->variableNameRowHeight + 33), 885};
    // One level of difference is the faintest edge of the buttons above the corner, which
    // reaches into it; drawn twice, the button differed by up to five levels and the line
    // by the whole difference of black and the grid's blue.
    EXPECT_EQ(PixelsAPageScrollLeavesUnlikeAFullRedraw(w.get(), band, 1, "grid-page-scroll-corner.png"), 0);
}

TEST_F(GridDrawingTest, PageAndArrowScrollsMoveTheAnchorsAndTheBars)
{
    auto w = Make(0);
    DrawAll(w.get());
    // Page up from anchor 3 with a page of 20 rows goes to anchor 0.
    w->anchorObject = 3;
    w->lastVisibleObject = 22;
    BXTableWindow::ScrollBarActionVert(w->verticalScrollBar, 22);
    EXPECT_EQ(w->anchorObject, 0);
    EXPECT_EQ(GetControl32BitValue(w->verticalScrollBar), 1);
    // At the end of the bar the down arrow grows it.
    const SInt32 maximum = GetControl32BitMaximum(w->verticalScrollBar);
    SetControl32BitValue(w->verticalScrollBar, maximum);
    w->anchorObject = maximum - 1;
    w->CalculateSpreadsheetSize();
    BXTableWindow::ScrollBarActionVert(w->verticalScrollBar, 21);
    EXPECT_EQ(GetControl32BitMaximum(w->verticalScrollBar), maximum + 1);
    EXPECT_EQ(w->anchorObject, maximum);
    // Page right never makes a column past the last variable the anchor.
    w->anchorVariable = 8;
    w->lastVisibleVariable = 15;
    w->ScrollBarActionHoriNewNew1_5_RealThing(w->horizontalScrollBar, 23);
    ASSERT_FALSE(w->scrolls.empty());
    EXPECT_EQ(w->scrolls.back().second, 9);
}

}  // namespace
// The content's bottom edge cuts the 15th row through its texts: what shows of them above the
// edge is their tops, drawn where a whole row draws them, and nothing of them stands out below
// the edge or right of the content, as the row's cells and lines end there too. Where a text's
// ink starts within its row is the font's hinting's to say (it snaps the tops of 10-pixel
// digits to one pixel row or the next), so the row above, drawn whole, is the measure: the edge
// is put through the middle of that row's ink, and each pixel row of the cut row's visible part
// holds ink exactly where the same pixel row of the row above does.
TEST_F(GridDrawingTest, ARowCutByTheContentsEdgeShowsTheTopsOfItsTextsAndNothingBeyond)
{
    const int wholeTop = Cell(13, 0).top, cutTop = Cell(14, 0).top, rowHeight = cutTop - wholeTop;
    auto inkInRow = [](GridTestWindow* w, const Rect& content, int y) {
        int ink = 0;
        for (int x = content.left + 2; x < content.right; ++x) ink += IsInk(ProbePortPixel(w->windowPort, x, y));
        return ink;
    };
    // Where the 14th row's texts have ink, in a window whose edge cuts the 15th row above them.
    int firstInk = -1, lastInk = -1, edgeToWindowBottom = 0;
    {
        auto w = Make(0, 600, 309);
        DrawAll(w.get());
        Rect content, port;
        w->GetContentRect(content);
        GetPortBounds(w->windowPort, &port);
        ASSERT_GE(content.bottom, cutTop);   // the 14th row is whole
        edgeToWindowBottom = port.bottom - content.bottom;
        for (int dy = 0; dy < rowHeight; ++dy)
            if (inkInRow(w.get(), content, wholeTop + dy) > 0) {
                if (firstInk < 0) firstInk = dy;
                lastInk = dy;
            }
        ASSERT_GE(firstInk, 0) << "the 14th row shows no text";
    }
    const int shown = (firstInk + lastInk + 1) / 2 + 1;   // the cut row's pixel rows above the edge
    ASSERT_LT(shown, lastInk + 1);
    auto w = Make(0, 600, static_cast<short>(cutTop + shown + edgeToWindowBottom));
    DrawAll(w.get());
    EXPECT_EQ(SnapshotWindowToPNG(w->GetWindowPtr(), Png("grid-cut-last-row.png").c_str()), 1);
    Rect content, port;
    w->GetContentRect(content);
    GetPortBounds(w->windowPort, &port);
    ASSERT_EQ(w->lastVisibleObject, 14);
    ASSERT_EQ(content.bottom, cutTop + shown);   // the row's cells reach past the edge
    int inkInside = 0;
    for (int dy = 0; dy < shown; ++dy) {
        SCOPED_TRACE("pixel row " + std::to_string(dy) + " of the cut row");
        const int cut = inkInRow(w.get(), content, cutTop + dy), whole = inkInRow(w.get(), content, wholeTop + dy);
        EXPECT_EQ(cut > 0, whole > 0) << cut << " inked pixels against " << whole << " in the row above";
        inkInside += cut;
    }
    EXPECT_GT(inkInside, 0);   // the tops of the cut row's texts are there
    int inkBelow = 0, inkRight = 0;
    for (int x = content.left + 2; x < content.right; ++x)
        for (int y = content.bottom; y < port.bottom; ++y) inkBelow += IsInk(ProbePortPixel(w->windowPort, x, y));
    for (int x = content.right; x < port.right; ++x)
        for (int y = content.top + 40; y < content.bottom; ++y) inkRight += IsInk(ProbePortPixel(w->windowPort, x, y));
    EXPECT_EQ(inkBelow, 0);
    EXPECT_EQ(inkRight, 0);
}
