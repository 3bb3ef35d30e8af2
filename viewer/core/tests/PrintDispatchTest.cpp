// Print and picture dispatch: which charts and objects a copy, export or print draws, the
// pen mode of a copy, what a print leaves in the viewer, and the fixture's passes into
// image, recording and PDF surfaces.

#include "viewer/core/tests/HeadlessViewerTest.h"
#include "viewer/interaction/PrintDispatchObserver.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/PointerList.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/PagePort.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/themes/ColorThemes.h"
#include "tests/support/SourceFolder.h"

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Runs copy, print and PDF passes over a headless viewer and checks what was drawn and what state
// is left behind. An observer hooked into the print dispatch notes each chart as it is printed,
// while page objects show that they were drawn by losing their handles. The notes, the observer,
// the key state and the copy-from-rectangle state live outside the viewer, so tests clear the
// notes before a pass and TearDown resets the rest. A screen pass must come first, because prints
// use the chart position it sets.
class BXGraphicsViewerWindow;

namespace {

// What the print dispatch was asked to draw: one entry per chart printed, as the chart's
// drawer would have seen it, and an action run inside each (as a drawer that appends an
// equation text does).
struct PrintedChartLayer {
    std::string name;
    int32_t unscaledPens = 0;
    int32_t refit = 0;
    uint8_t interactive = 0;
    uint8_t drawingActive = 0;
};
// Kept at file level because the observer is a plain function pointer and can carry no data of its
// own.
std::vector<PrintedChartLayer> printedLayers;
void (*layerAction)(BXGraphicsViewerWindow*) = nullptr;

std::vector<PrintedChartLayer>& PrintedChartLayers() { return printedLayers; }
void SetPrintedChartLayerAction(void (*action)(BXGraphicsViewerWindow*)) { layerAction = action; }

// Copies the values while the chart is being printed, since the pass loads other charts and puts
// the flags back before it returns.
void RecordThePrintedChart(BXGraphicsViewerWindow* v)
{
    PrintedChartLayer layer;
    layer.name = v->chart.name;
    layer.unscaledPens = TheGlobalApplicationRuntimeFlags ? TheGlobalApplicationRuntimeFlags->penThicknessScalingOff : 0;
    layer.refit = v->window.curveFitRefresh;
    layer.interactive = v->drawing.interactiveChart;
    layer.drawingActive = v->drawing.drawingActiveChart;
    printedLayers.push_back(layer);
    // Runs after the entry is stored, so what the action changes in the viewer does not show in
    // that chart's own entry.
    if (layerAction) layerAction(v);
}

class PrintDispatchTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        SizeTheWindowAtFullScale(viewer, 700, 600);
        // The screen places the chart; prints use its place.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        PrintedChartLayers().clear();
        SetPrintedChartLayerAction(nullptr);
        // Installed after the screen pass and the clearing, so the list starts with the first
        // print of the test.
        SetPrintDispatchObserver(&RecordThePrintedChart);
    }
    void TearDown() override
    {
        // The observer and the action would outlive the test, so they are removed before the base
        // class takes the viewer down.
        SetPrintDispatchObserver(nullptr);
        SetPrintedChartLayerAction(nullptr);
        SetCurrentKeyModifiersState(0);
        app->SetViewerCopyOrExportFromRectangleState(0);
        HeadlessViewerTest::TearDown();
    }
    void UseTool(int tool) { SetSelectedTool(viewer, tool); }
    // A text object in the page area, its handles on so that a drawing shows (it draws
    // without them).
    BXOtherPlotObjects* AddObject(int k, bool selected = false)
    {
        // Objects are 20 high and 30 apart, so they never overlap: object 0 spans 20 to 40 below
        // the top of the area, object 1 spans 50 to 70. The rectangle is given as top, bottom,
        // left, right.
        const longRect area = viewer->well.livePrintableArea;
        BXOtherPlotObjects* object = AddPageObject(
            viewer, 1, longRect{area.top + 20 + 30 * k, area.top + 40 + 30 * k, area.left + 20, area.left + 120});
        object->SetSelected(selected ? 1 : 0);
        object->SetHandleState(1);
        return object;
    }
    // Holds only if the handles were turned on before the pass, so a test that prints again must
    // first set the handle state back to 1.
    static bool Drawn(BXOtherPlotObjects* object) { return object->GetHandleState() == 0; }
    // Draws into a fresh image the size of the window's port and throws the image away, since
    // callers look only at the viewer and the notes. The session flag is what makes the pass a
    // print job rather than a copy. The result is 1 when the pass was done.
    int Print(PrintPassKind kind, bool session = false)
    {
        Rect bounds{};
        GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bounds.right, bounds.bottom);
        const int done = RunThePrintPass(viewer, image, bounds.right, bounds.bottom, kind, session);
        cairo_surface_destroy(image);
        return done;
    }
    // A theme whose background is its colour, made the viewer's.
    void UseBackgroundTheme(RGBColor colour)
    {
        ViewerColorThemeRecord theme{};
        app->InitThisColorThemeRecord(&theme);
        // The other switches are cleared so that entry 13, the background, is the only one the
        // theme turns on.
        std::memset(theme.switches, 0, sizeof theme.switches);
        theme.switches[13] = 1;
        theme.colours[13] = colour;
        theme.backgroundOn = 1;
        char name[] = "Print background";
        // The viewer refers to a theme by ID, so it must be stored under its name before the ID
        // can be looked up. A failed assertion here leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(app->TakeACopyAndStoreNewColorTheme(&theme, name));
        viewer->window.colourTheme = app->GetIDForThisColorThemeName(name);
    }
};

TEST_F(PrintDispatchTest, ACopyDrawsTheSelectionUnderTheSelectionToolAndAPrintDrawsEverything)
{
    std::vector<BXOtherPlotObjects*> objects;
    // Objects 1 and 3 are selected, which is why the first case expects "01010-": those two drawn,
    // and the chart left out.
    for (int k = 0; k < 5; ++k) objects.push_back(AddObject(k, k == 1 || k == 3));
    const struct {
        const char* what;
        int tool;
        bool session;
        bool deselect;
        const char* drawn;   // per object, and the chart last
    } cases[] = {
        {"copy, selection tool, two selected", 3, false, false, "01010-"},
        {"print, selection tool, two selected", 3, true, false, "11111c"},
        {"copy, another tool", 0, false, false, "11111c"},
        {"copy, selection tool, nothing selected", 3, false, true, "11111c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseTool(c.tool);
        // The selection is not restored, so the case that clears it has to stay last.
        if (c.deselect)
            for (auto* o : objects) o->SetSelected(0);
        // The previous case left the drawn objects without handles, and they would count as drawn
        // again.
        for (auto* o : objects) o->SetHandleState(1);
        PrintedChartLayers().clear();
        ASSERT_EQ(Print(c.session ? PrintPassKind::kPrint : PrintPassKind::kCopy, c.session), 1);
        std::string drawn;
        for (auto* o : objects) drawn += Drawn(o) ? '1' : '0';
        drawn += PrintedChartLayers().empty() ? '-' : 'c';
        EXPECT_EQ(drawn, c.drawn);
    }
}

// The page's drawn objects are the page's, not the chart's: a page whose chart has no data
// view (every source closed) still prints and copies them.
TEST_F(PrintDispatchTest, APageWhoseChartHasNoDataPrintsItsObjects)
{
    BXOtherPlotObjects* object = AddObject(0);
    BXVirtualDataBase* view = viewer->chart.dataView;
    // Only detached for the passes. The same view is put back at the end, so that teardown finds
    // the chart as it was.
    viewer->chart.dataView = nullptr;
    for (PrintPassKind kind : {PrintPassKind::kPrint, PrintPassKind::kCopy}) {
        object->SetHandleState(1);
        ASSERT_EQ(Print(kind, kind == PrintPassKind::kPrint), 1);
        EXPECT_TRUE(Drawn(object)) << static_cast<int>(kind);
    }
    viewer->chart.dataView = view;
}

TEST_F(PrintDispatchTest, ACopyOfARectangleDrawsOnlyWhatMeetsIt)
{
    BXOtherPlotObjects* inside = AddObject(0);
    // Object 8 starts 260 below the top of the area, far from the rectangle, which covers 20 to
    // 45.
    BXOtherPlotObjects* outside = AddObject(8);
    const longRect pane = viewer->chart.frame;
    // A left edge of -1 would mean that the screen pass has not placed the chart.
    ASSERT_NE(pane.left, -1);
    longRect rect = *inside->GetFrame();
    rect.right += 5;
    rect.bottom += 5;
    // Out of the chart's pane: move the chart away from the rectangle.
    viewer->chart.frame = longRect{rect.bottom + 300, rect.bottom + 400, rect.right + 200, rect.right + 300};
    app->SetViewerCopyOrExportFromRectangleState(1);
    viewer->drawing.copyRectangle = rect;
    ASSERT_EQ(Print(PrintPassKind::kCopy), 1);
    EXPECT_TRUE(Drawn(inside));
    EXPECT_FALSE(Drawn(outside));
    EXPECT_TRUE(PrintedChartLayers().empty());
    // The same rectangle over the chart's pane draws the chart.
    viewer->chart.frame = rect;
    ASSERT_EQ(Print(PrintPassKind::kCopy), 1);
    EXPECT_EQ(PrintedChartLayers().size(), 1u);
    viewer->chart.frame = pane;
}

// A chart's page print draws the objects stacked below its anchor first (the print-mode
// flag set) and those above it after; the copy of a rectangle keeps to what meets it.
TEST_F(PrintDispatchTest, ThePagePrintPassesDrawTheObjectsBelowAndAboveTheChart)
{
    VoidPointerStack* stack = viewer->pages.objects;
    ASSERT_EQ(stack->Howmany(), 1);
    BXOtherPlotObjects* below = AddObject(0);
    void* anchor = stack->GetItem(0);
    // New objects go on top, so the chart's anchor starts at 0 and the object at 1. Swapping them
    // puts the object under the chart, and the two added next land above it at 2 and 3.
    stack->SetItem(0, below);
    stack->SetItem(1, anchor);
    BXOtherPlotObjects* above = AddObject(1);
    BXOtherPlotObjects* far = AddObject(2);
    viewer->drawingObjectsBelowChart = 1;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
    EXPECT_TRUE(Drawn(below));
    EXPECT_FALSE(Drawn(above));
    EXPECT_FALSE(Drawn(far));
    viewer->drawingObjectsBelowChart = 0;
    // This object was drawn in the first call. With its handles on again, finding them still on
    // shows that the second call passed it over.
    below->SetHandleState(1);
    app->SetViewerCopyOrExportFromRectangleState(1);
    viewer->drawing.copyRectangle = *above->GetFrame();
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
    EXPECT_FALSE(Drawn(below));
    EXPECT_TRUE(Drawn(above));
    EXPECT_FALSE(Drawn(far)) << "outside the rectangle being copied";
    app->SetViewerCopyOrExportFromRectangleState(0);
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
    EXPECT_TRUE(Drawn(far));
}

// A viewer made without a file stands for a viewer document not yet on disk.
TEST_F(PrintDispatchTest, AViewerWithoutAFileTakesTheViewerDocumentAsItsProxy)
{
    viewer->SetProxyForViewerWithoutAssociatedFile();
    // Both start at 0, so a call that returns noErr without filling them in would be noticed.
    OSType creator = 0, type = 0;
    ASSERT_EQ(GetWindowProxyCreatorAndType(viewer->GetWindowPtr(), &creator, &type), noErr);
    EXPECT_EQ(creator, static_cast<OSType>('BXq2'));
    EXPECT_EQ(type, static_cast<OSType>('BXQv'));
}

TEST_F(PrintDispatchTest, OnlyShiftOptionAndControlTogetherKeepPensUnscaledAndOnlyDuringTheCopy)
{
    // The second row holds two of the three keys, which must not be enough.
    const struct {
        uint32_t keys;
        int32_t unscaled;
    } cases[] = {{shiftKey | optionKey | controlKey, 1}, {shiftKey | optionKey, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        SetCurrentKeyModifiersState(c.keys);
        PrintedChartLayers().clear();
        ASSERT_EQ(Print(PrintPassKind::kCopy), 1);
        ASSERT_EQ(PrintedChartLayers().size(), 1u);
        EXPECT_EQ(PrintedChartLayers()[0].unscaledPens, c.unscaled);
        // The flag is global, so the 1 seen by the observer during the copy must be gone
        // afterwards or later drawing would use unscaled pens too.
        EXPECT_EQ(TheGlobalApplicationRuntimeFlags->penThicknessScalingOff, 0);
    }
}

TEST_F(PrintDispatchTest, APrintUsesTheScreensFitsDrawsAppendedTextsAndKeepsARaisedRequest)
{
    // Stands for a scrolled page. The print may move the origin for its own use but must put these
    // offsets back.
    viewer->drawing.globalOffset[0] = -40;
    viewer->drawing.globalOffset[1] = -25;
    // A refit is pending when the print starts, yet the chart's entry must show 0, because a print
    // draws the fits the screen already has.
    SetCurveFitRefresh(viewer, 1);
    // The drawer appends an equation text and raises a change request, as a fit drawer does.
    static BXOtherPlotObjects* appended;
    // Static because a lambda that captures cannot be passed as a plain function pointer. It is
    // set here so that a repeated run does not start with an old address.
    appended = nullptr;
    SetPrintedChartLayerAction([](BXGraphicsViewerWindow* v) {
        appended = new BXOtherPlotObjects(v);
        appended->SetState(1);
        longRect frame = v->well.livePrintableArea;
        frame.right = frame.left + 50;
        frame.bottom = frame.top + 20;
        appended->SetFrame(&frame);
        appended->SetHandleState(1);
        v->pages.objects->Push(appended);
        v->drawing.delayedActionRequest = 2;
    });
    ASSERT_EQ(Print(PrintPassKind::kPrint, true), 1);
    ASSERT_EQ(PrintedChartLayers().size(), 1u);
    EXPECT_EQ(PrintedChartLayers()[0].refit, 0);
    EXPECT_EQ(PrintedChartLayers()[0].drawingActive, 1);
    ASSERT_NE(appended, nullptr);
    EXPECT_TRUE(Drawn(appended));
    EXPECT_EQ(viewer->window.curveFitRefresh, 0);
    EXPECT_EQ(viewer->drawing.chartDrawing, 0);
    EXPECT_EQ(viewer->drawing.renderingOutput, 0);
    EXPECT_EQ(viewer->drawing.globalOffset[0], -40);
    EXPECT_EQ(viewer->drawing.globalOffset[1], -25);
    // Nothing is posted from a print: the request waits for the screen, which reports it.
    EXPECT_EQ(viewer->drawing.delayedActionRequest, 2);
    EXPECT_EQ(viewer->drawing.delayedAction, 0);
    // Without the action nothing raises the request again, so the 2 that the screen pass moves
    // into delayedAction is the one left by the print.
    SetPrintedChartLayerAction(nullptr);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.delayedAction, 2);
    EXPECT_EQ(viewer->drawing.delayedActionRequest, 0);
}

TEST_F(PrintDispatchTest, AListedPageIsPrintedInZOrderWithTheActiveChartLoadedAfterwards)
{
    ASSERT_GE(AddChart(viewer, kChartTypeNone, "second"), 0);
    ASSERT_GE(AddChart(viewer, kChartTypeNone, "third"), 0);
    // The middle chart is made active, so the pass has to load another chart before it and come
    // back to it.
    viewer->ChangeToThisChartAsActiveChart(1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_STREQ(viewer->chart.name, "second");
    // Hiding the third chart leaves two to print: the one at index 0, drawn as not active, and
    // then "second", drawn as the active one.
    viewer->GetPointerToLiveCharsDataBlocktNo(2)->chartShown = 0;
    PrintedChartLayers().clear();
    ASSERT_EQ(Print(PrintPassKind::kPrint, true), 1);
    ASSERT_EQ(PrintedChartLayers().size(), 2u);
    EXPECT_EQ(PrintedChartLayers()[0].drawingActive, 0);
    EXPECT_EQ(PrintedChartLayers()[0].interactive, 0);
    EXPECT_EQ(PrintedChartLayers()[1].name, "second");
    EXPECT_EQ(PrintedChartLayers()[1].drawingActive, 1);
    EXPECT_STREQ(viewer->chart.name, "second");
    // -1 means that no chart is being drawn, as it must be once the pass has ended.
    EXPECT_EQ(viewer->pages.chartBeingDrawn, -1);
    EXPECT_EQ(viewer->drawing.interactiveChart, 1);
    EXPECT_EQ(viewer->drawing.drawingActiveChart, 0);
    EXPECT_EQ(viewer->drawing.parkedHitList, nullptr);
}

TEST_F(PrintDispatchTest, ImageAndRecordingSurfacesGetTheSamePageWithTheThemeBackground)
{
    const RGBColor tint{0x2000, 0x8000, 0xC000};
    UseBackgroundTheme(tint);
    Rect bounds{};
    GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
    const int w = bounds.right, h = bounds.bottom;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    ASSERT_EQ(RunThePrintPass(viewer, image, w, h), 1);
    const longRect area = viewer->well.livePrintableArea;
    auto pixel = [&](cairo_surface_t* s, int x, int y) {
        // cairo may still hold drawing back, so the surface is flushed before its bytes are read.
        // The stride is in bytes, hence the step is made on a char pointer before the cast, and
        // the mask drops the alpha byte.
        cairo_surface_flush(s);
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    };
    // Colour channels have 16 bits and the image keeps the upper 8 of each: 0x2000, 0x8000 and
    // 0xC000 become 20, 80 and C0.
    EXPECT_EQ(pixel(image, area.left + 30, area.top + 30), 0x2080C0u);
    // No page furniture in print: outside the drawing area nothing is painted.
    EXPECT_EQ(pixel(image, area.left - 3, area.top + 30), 0u);

    // A null extent makes the recording unbounded, so nothing is cut off before it is replayed
    // into an image of the page's size.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    ASSERT_EQ(RunThePrintPass(viewer, recording, w, h), 1);
    cairo_surface_t* replayed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(replayed);
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_EQ(CompareSurfaces(image, replayed, 2), 0);
    (void)cairo_surface_write_to_png(image, QuorelSourcePath("/build/viewer-print-image.png").c_str());
    cairo_surface_destroy(replayed);
    cairo_surface_destroy(recording);
    cairo_surface_destroy(image);
}

TEST_F(PrintDispatchTest, PrintingPagesTwoAndThreeOfThreeMakesEachActiveInTurnAndTheFirstAgain)
{
    // AddPage returns the new page's index, counted from 0, and leaves that page active, so the
    // name set next goes to its chart.
    ASSERT_EQ(AddPage(viewer), 1);
    std::snprintf(viewer->chart.name, sizeof viewer->chart.name, "on page 2");
    ASSERT_EQ(AddPage(viewer), 2);
    std::snprintf(viewer->chart.name, sizeof viewer->chart.name, "on page 3");
    // Back to the first page, so that ending on page 0 after printing shows a return and not
    // merely the last page added.
    ASSERT_EQ(viewer->SetActivePage(0, 0), 1);
    UseBackgroundTheme(RGBColor{0xFFFF, 0xE000, 0x8000});
    double pageWide = 0.0, pageHigh = 0.0;
    viewer->GetPagePixelSize(&pageWide, &pageHigh);
    const double resolution = viewer->GetPagePort()->GetScreenResolution();

    const struct {
        long first, last;
        int pages;
        std::vector<std::string> charts;
    } cases[] = {{2, 3, 2, {"on page 2", "on page 3"}}, {1, 9, 3, {"Untitled", "on page 2", "on page 3"}}};
    // The print range counts pages from 1, so 2 to 3 covers indexes 1 and 2. A last page of 9 is
    // cut to the three that exist.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        PrintedChartLayers().clear();
        const std::string path = PathOf("pages.pdf");
        std::vector<PdfMediaBox> boxes;
        ASSERT_EQ(RunThePDFPrintPass(viewer, path.c_str(), c.first, c.last, &boxes), c.pages);
        std::vector<std::string> charts;
        for (const auto& layer : PrintedChartLayers()) charts.push_back(layer.name);
        EXPECT_EQ(charts, c.charts);
        EXPECT_EQ(viewer->GetActivePage(), 0);
        ASSERT_EQ(boxes.size(), static_cast<size_t>(c.pages));
        for (const PdfMediaBox& box : boxes) {
            // PDF sizes are in points, 72 to the inch, so pixels are divided by the screen
            // resolution: at 96 pixels to the inch, 960 pixels make 720 points.
            EXPECT_NEAR(box.width, pageWide * 72.0 / resolution, 0.5);
            EXPECT_NEAR(box.height, pageHigh * 72.0 / resolution, 0.5);
        }
        // The copy is only for looking at, so failing to write it does not fail the test.
        std::error_code ignored;
        std::filesystem::copy_file(path, QuorelSourcePath("/build/viewer-print-pages.pdf").c_str(),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    // The page is the screen's again.
    EXPECT_EQ(viewer->GetPagePort()->GetPagePortState(), 1);
}

} // namespace
