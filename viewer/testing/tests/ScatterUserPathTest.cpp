// The user's first chart, in this process through the program's whole start-up: a worksheet
// file opened with File > Open…, a new viewer over it with File > New Visualization &
// Statistics Pipeline…, "X-Y Binary Scatter" from the first chart-type menu button, X and Y picked
// as the palette reports them; the window drawn, saved as a PNG and probed at every
// marker; File > Print… to a PDF file and File > Export All Pages as PDF…, each page drawn
// as the fixture's print pass draws it; and the chart's print pass written as PDF matching
// the same pass drawn into an image.
#include "viewer/testing/HeadlessViewer.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "graphics/port/GraphicsPort.h"
#include "model/worksheet/DataSheet.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/events/PlatformInit.h"
#include "platform/files/Files.h"
#include "platform/menus/Menus.h"
#include "platform/printing/Printing.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void StopAtTheFirstWait() { gQuit = 1; }

class ScatterUserPathTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        PrepareTestEnvironment();
        CreateTheGlobalFlagRecords();
        ResetPlatformForTest();
        ClearModalScripts();
        int argc = 1;
        char name[] = "quorel";
        char* args[] = {name, nullptr};
        char** argv = args;
        ASSERT_TRUE(PlatformInitialise(&argc, &argv));
        // The splash hold passes on the fake clock; the loop stops at its first wait, with
        // start-up done and the application ready for commands.
        UseFakeClock(0);
        SetMainEventLoopFirstWaitHook(StopAtTheFirstWait);
        ResetAppleEventsForTesting();
        ASSERT_EQ(StartQuorel(argc, argv), 0);
        started = true;
        gQuit = 0;
        MainEventLoop();
        gQuit = 0;
        SetMainEventLoopFirstWaitHook(nullptr);
        ASSERT_NE(TheGlobalApplicationClass, nullptr);
    }
    void TearDown() override
    {
        if (started) {
            for (BXGraphicsViewerWindow* v : ViewerWindows()) v->SetWindowHasUnsavedChanges(0);
            DeleteViewerWindows();
            DeleteWorksheetWindows();
            EndQuorel();
            DisposeAllWindowsForTesting();
            UseRealClock();
            gQuit = 0;
        }
        ClearModalScripts();
        ResetPlatformForTest();
        ScratchFolderTest::TearDown();
    }
    // x 1 … 10 and y = x², y left empty in the fourth row, as the worksheet writer saves it.
    std::string WriteSquares()
    {
        const std::string path = PathOf("Squares.qws");
        int ok = 0;
        BXDataSheet sheet("Squares", &ok);
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
        EXPECT_EQ(sheet.BuildFileObject(leaf.data(), &spec), 1);
        EXPECT_EQ(sheet.AppendNewVariableColumnSafeName("x"), 1);
        EXPECT_EQ(sheet.AppendNewVariableColumnSafeName("y"), 1);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(sheet.AppendNewObjectRow(("o" + std::to_string(i)).c_str()), 1);
            EXPECT_EQ(sheet.SetValue(static_cast<long>(i - 1), "x", static_cast<double>(i)), 1);
            if (i != 4) EXPECT_EQ(sheet.SetValue(static_cast<long>(i - 1), "y", static_cast<double>(i * i)), 1);
        }
        ComRecordBetweenWindowAndData state;
        InitComRecord(&state);
        EXPECT_EQ(sheet.SaveVersion2_0(&state), 1);
        DisposeComRecordContents(&state);
        return path;
    }
    // A press in the middle of a header control, as the window receives it.
    static void Press(BXGraphicsViewerWindow* viewer, ControlRef control)
    {
        Rect r{};
        GetControlBounds(control, &r);
        Point p{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(viewer->GetBaseWindowPort());
        LocalToGlobal(&p);
        SetPort(previous);
        EventRecord down{};
        down.what = mouseDown;
        down.where = p;
        down.window = viewer->GetWindowPtr();
        viewer->HandleClick(down);
    }
    bool started = false;
};

TEST_F(ScatterUserPathTest, AWorksheetOpensIntoAScatterThatPrintsAsPDF)
{
    const std::string worksheet = WriteSquares();
    ScriptGetFile({worksheet});
    EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_EQ(WorksheetWindows().size(), 1u);

    EXPECT_TRUE(DoHandleKBCommandNew('Ngvw'));
    const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
    ASSERT_EQ(viewers.size(), 1u);
    BXGraphicsViewerWindow* viewer = viewers[0];
    SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
    EventRecord activate{};
    viewer->Activate(activate);

    // The new viewer comes up with the first chart type, "X-Y Binary Scatter", chosen again
    // from the menu the first chart-type menu button pops up.
    ASSERT_EQ(viewer->chart.chartType, 24);
    MenuRef types = nullptr;
    GetControlData(viewer->controls.chartTypeMenuButtons[0], 0, kControlBevelButtonMenuRefTag, sizeof types, &types,
                   nullptr);
    ASSERT_NE(types, nullptr);
    CFStringRef first = nullptr;
    ASSERT_EQ(CopyMenuItemTextAsCFString(types, 1, &first), noErr);
    char text[64] = {};
    CFStringGetCString(first, text, sizeof text, kCFStringEncodingUTF8);
    CFRelease(first);
    EXPECT_STREQ(text, "X-Y Binary Scatter");
    ScriptPopUpMenu(GetMenuID(types), 1);
    Press(viewer, viewer->controls.chartTypeMenuButtons[0]);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_EQ(viewer->chart.chartType, 24);
    EXPECT_EQ(GetControl32BitValue(viewer->controls.chartTypeButtons[0]), 1);
    // X and Y as the palette reports its browsers' picks.
    TheGlobalApplicationClass->NewVariableSelectionOccurred(0, 1, -1, -1, 0);
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 1);
    // Going behind another window and coming back keeps them: the activation reads them
    // back from the palette, which shows what the chart's cell remembered.
    EventRecord deactivate{};
    viewer->Deactivate(deactivate);
    viewer->Activate(activate);
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 1);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-scatter.png").c_str()), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 9u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    size_t k = 0;
    for (int x = 1; x <= 10; ++x) {
        if (x == 4) continue;
        SCOPED_TRACE(x);
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, x * x, &h, &v);
        EXPECT_EQ(hits[k].h, h);
        EXPECT_EQ(hits[k].v, v);
        int inked = 0;
        for (int dv = -4; dv <= 4; ++dv)
            for (int dh = -4; dh <= 4; ++dh)
                inked += (ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv) & 0xFFFFFF) != 0xFFFFFFu;
        EXPECT_GT(inked, 6);
        ++k;
    }
    // The screen shows what the window drew: the plot area as the X server has it, against
    // the window's backing store.
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        port->GetIntegerCoordinates(1, 100, &left, &top);
        port->GetIntegerCoordinates(10, 1, &right, &bottom);
        left -= 20, top -= 20, right += 20, bottom += 20;
        // Drawn again as a user's screen gets it: the window asks for an update, and the
        // event loop hands the update event to the viewer.
        viewer->InvalidateDrawingArea();
        for (int waited = 0; waited < 400; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
        GtkWidget* canvas = GetWindowCanvas(viewer->GetWindowPtr());
        cairo_surface_t* backing = GetPortSurface(viewer->GetBaseWindowPort());
        ASSERT_TRUE(canvas && gtk_widget_get_window(canvas) && backing);
        const int width = right - left, height = bottom - top;
        ASSERT_GT(width, 100);
        ASSERT_GT(height, 100);
        GdkPixbuf* shown = gdk_pixbuf_get_from_window(gtk_widget_get_window(canvas), left, top, width, height);
        ASSERT_NE(shown, nullptr);
        cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(screen);
        gdk_cairo_set_source_pixbuf(cr, shown, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cr = cairo_create(drawn);
        cairo_set_source_surface(cr, backing, -left, -top);
        cairo_paint(cr);
        cairo_destroy(cr);
        g_object_unref(shown);
        EXPECT_EQ(CompareSurfaces(screen, drawn, 2), 0);
        cairo_surface_write_to_png(screen, ReviewPicturePath("user-path-scatter-on-screen.png").c_str());
        cairo_surface_destroy(screen);
        cairo_surface_destroy(drawn);
    }

    // File > Print… to a PDF file: one page, drawn as the fixture's print pass draws it
    // (at the corner of the paper's imageable area instead of the page's).
    const std::string printed = PathOf("Printed.pdf");
    ScriptPrint(printed);
    EXPECT_TRUE(DoHandleKBCommandNew('prin'));
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    EXPECT_EQ(PDFFilePageCount(printed.c_str()), 1);
    const std::string fixturePrint = PathOf("FixturePrint.pdf");
    ASSERT_EQ(RunThePDFPrintPass(viewer, fixturePrint.c_str(), 1, 1), 1);
    cairo_surface_t* expectedPage = RasterisePDFPage(fixturePrint.c_str(), 0, 1.0);
    ASSERT_NE(expectedPage, nullptr);
    const int pageWide = cairo_image_surface_get_width(expectedPage);
    const int pageHigh = cairo_image_surface_get_height(expectedPage);
    PMPageFormat format = nullptr;
    ASSERT_EQ(viewer->LoadAndUnflattenPageFormat(&format), noErr);
    PMRect paper{};
    ASSERT_EQ(PMGetAdjustedPaperRect(format, &paper), noErr);
    PMRelease(format);
    {
        cairo_surface_t* sheet = RasterisePDFPage(printed.c_str(), 0, 1.0);
        ASSERT_NE(sheet, nullptr);
        (void)cairo_surface_write_to_png(sheet, ReviewPicturePath("user-path-scatter-printed.png").c_str());
        cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pageWide, pageHigh);
        cairo_t* crop = cairo_create(page);
        cairo_set_source_surface(crop, sheet, static_cast<double>(std::lround(paper.left)),
                                 static_cast<double>(std::lround(paper.top)));
        cairo_paint(crop);
        cairo_destroy(crop);
        const long differing = CompareSurfaces(page, expectedPage, 96);
        EXPECT_GE(differing, 0);
        EXPECT_LT(differing, static_cast<long>(pageWide) * pageHigh / 500) << differing;
        cairo_surface_destroy(page);
        cairo_surface_destroy(sheet);
    }

    // File > Export All Pages as PDF…: the one page, as it prints.
    const std::string allPages = PathOf("All Pages.pdf");
    ScriptPutFile(allPages);
    EXPECT_TRUE(DoHandleKBCommandNew('ExPD'));
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_EQ(PDFFilePageCount(allPages.c_str()), 1);
    {
        cairo_surface_t* page = RasterisePDFPage(allPages.c_str(), 0, 1.0);
        ASSERT_NE(page, nullptr);
        (void)cairo_surface_write_to_png(page, ReviewPicturePath("user-path-scatter-all-pages.png").c_str());
        const long differing = CompareSurfaces(page, expectedPage, 96);
        EXPECT_GE(differing, 0);
        EXPECT_LT(differing, static_cast<long>(pageWide) * pageHigh / 500) << differing;
        cairo_surface_destroy(page);
    }
    cairo_surface_destroy(expectedPage);

    // The chart's print pass as a PDF file, and the same pass into an image: one drawing.
    Rect bounds{};
    GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
    const std::string exported = ReviewPicturePath("user-path-scatter.pdf");
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, exported.c_str(), bounds.right, bounds.bottom), 1);
    cairo_surface_t* fromPDF = RasterisePDFPage(exported.c_str(), 0, 1.0);
    ASSERT_NE(fromPDF, nullptr);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bounds.right, bounds.bottom);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(RunThePrintPass(viewer, image, bounds.right, bounds.bottom), 1);
    (void)cairo_surface_write_to_png(fromPDF, ReviewPicturePath("user-path-scatter-pdf.png").c_str());
    const long differing = CompareSurfaces(image, fromPDF, 96);
    EXPECT_GE(differing, 0);
    EXPECT_LT(differing, static_cast<long>(bounds.right) * bounds.bottom / 1000) << differing;
    // The print left the screen's hit list as it was.
    EXPECT_EQ(ScreenHitList(viewer).size(), 9u);
    cairo_surface_destroy(image);
    cairo_surface_destroy(fromPDF);
}

} // namespace

// A chart type that has no cell in the chart-type grid comes only from a viewer file or a
// statistics request: loaded so, with no grid button chosen, the picks the user then makes
// in the palette stay when the viewer goes behind another window and comes back, since
// the viewer hands the palette its own picks on coming to the front.
TEST_F(ScatterUserPathTest, PicksOfAChartWithoutAGridCellSurviveGoingBehindAndComingBack)
{
    ScriptGetFile({WriteSquares()});
    EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
    ASSERT_EQ(WorksheetWindows().size(), 1u);
    EXPECT_TRUE(DoHandleKBCommandNew('Ngvw'));
    const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
    ASSERT_EQ(viewers.size(), 1u);
    BXGraphicsViewerWindow* viewer = viewers[0];
    EventRecord activate{}, deactivate{};
    viewer->Activate(activate);

    for (int chartType : {117, 43}) {
        SCOPED_TRACE(chartType);
        long column = -1, row = -1;
        ASSERT_FALSE(viewer->GetCoordinatesForDiaID(chartType, &column, &row)) << "the chart has a grid cell";
        // As a viewer file's chart record sets it: the type, two browsers, the plain layout.
        viewer->UnselectAllPushButtons();
        SetChartTypeByID(viewer, chartType, 2, 0);
        viewer->Deactivate(deactivate);
        viewer->Activate(activate);
        int item = -1;
        ASSERT_LT(viewer->GetSelectedPushButton(&item), 0);
        // The user picks y, then x, as the palette reports its browsers' picks.
        TheGlobalApplicationClass->NewVariableSelectionOccurred(1, 0, -1, -1, 0);
        ASSERT_EQ(viewer->chart.picks[0], 1);
        ASSERT_EQ(viewer->chart.picks[1], 0);
        viewer->Deactivate(deactivate);
        viewer->Activate(activate);
        EXPECT_EQ(viewer->chart.chartType, chartType);
        EXPECT_EQ(viewer->chart.picks[0], 1);
        EXPECT_EQ(viewer->chart.picks[1], 0);
        long shown[4] = {-1, -1, -1, -1};
        TheGlobalApplicationClass->GetSelectedVariables(&shown[0], &shown[1], &shown[2], &shown[3]);
        EXPECT_EQ(shown[0], 1);
        EXPECT_EQ(shown[1], 0);
    }
}

