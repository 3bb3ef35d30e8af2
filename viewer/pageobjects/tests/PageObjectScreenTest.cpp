// A page holding one object of every kind, drawn by the viewer's screen pass into its window:
// fills at known pixels, opacity, handles of a selected locked rectangle, nothing outside the
// frames; the window saved as a PNG for review. Also Undo through the viewer's command.

#include "app/application/ApplicationColourThemes.h"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/port/GraphicsPort.h"
#include "prefs/themes/ColorThemes.h"
#include "foundation/collections/PointerList.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/tests/NamedPoints.h"
#include "tests/support/RecordedPicture.h"
#include "tests/support/SourceFolder.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// cairo may deliver a document in several pieces, so each call appends to the string behind
// closure. Returning success lets cairo go on; any other status would put the surface into an
// error state.
cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A one-page PDF of a green square on white.
Handle GreenSquarePDF()
{
    std::string bytes;
    // The page is 40 by 40 points. The string has to outlive the surface, because cairo still
    // writes into it while the surface is being closed.
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(Collect, &bytes, 40, 40);
    cairo_t* cr = cairo_create(s);
    // 0.6 of 255 is 153, or 0x99, which is the green value the pixel check on the PDF image
    // expects.
    cairo_set_source_rgb(cr, 0, 0.6, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // cairo writes the end of the PDF when the surface is finished, which happens here with its
    // last reference. Reading bytes any earlier would give a truncated document.
    cairo_surface_destroy(s);
    // The handle gets its own copy of the bytes, since the string goes away on return.
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

// Records white with four blue bars, 5 wide and 10 apart: 0 to 5, 10 to 15, 20 to 25 and 30 to 35.
// Stretched to a frame 80 wide, the first bar covers the frame's first 10 pixels, so a probe 2
// pixels in meets blue.
PicHandle BlueBarsPicture()
{
    return RecordPicture(40, 40, Rect{0, 0, 40, 40}, [](const Rect& frame) {
        RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, blue{0, 0, 0xFFFF};
        RGBForeColor(&white);
        PaintRect(&frame);
        RGBForeColor(&blue);
        for (int x = 0; x < 40; x += 10) {
            // A Rect lists top, left, bottom, right, so x and x + 5 are the bar's sides and 0 and
            // 40 its top and bottom.
            Rect bar{0, x, 40, x + 5};
            PaintRect(&bar);
        }
    });
}

// Tests give positions relative to the page's top left corner; Add, H and V shift them by area
// into the window coordinates that the objects' frames and the pixel probes use.
class PageObjectScreen : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        // The size is set and one pass run before the printable area is read, so area matches the
        // window the tests draw into. A failed ASSERT here keeps the test body from running.
        SizeTheWindowAtFullScale(viewer, 1000, 900);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        area = viewer->well.livePrintableArea;
        // The chart stays out of the way: objects only.
        viewer->chart.chartShown = 0;
    }
    void UseTool(int tool) { SetSelectedTool(viewer, tool); }
    // The mask drops the top byte, so results compare directly with 0xRRGGBB values.
    uint32_t Pixel(int h, int v) { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
    // An object of that kind in the frame (left, top) to (right, bottom) of the page area.
    BXOtherPlotObjects* Add(int kind, int l, int t, int r, int b)
    {
        // The page's list takes the object and the tests never delete it. Push appends, which puts
        // the newest object last, and the kind and frame are set before change reporting starts.
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        // A longRect lists top, bottom, left, right, unlike a Rect, so the arguments are reordered
        // here.
        longRect f{area.top + t, area.top + b, area.left + l, area.left + r};
        o->SetFrame(&f);
        viewer->pages.objects->Push(o);
        o->StartToReportChanges();
        return o;
    }
    int H(int x) const { return area.left + x; }
    int V(int y) const { return area.top + y; }
    // Holds for the scale at which it was read; a test that changes the magnification has to run a
    // pass and read it again.
    longRect area{};
};

} // namespace

// All objects are set up first and then drawn in one pass; the pixels are probed after that. Most
// probes sit at the centre of a frame, such as (70, 50) for the one from (20, 20) to (120, 80),
// well away from its outline.
TEST_F(PageObjectScreen, EveryKindDrawsOnTheViewerPage)
{
    RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF}, green{0, 0x9999, 0}, black{0, 0, 0}, orange{0xFFFF, 0x8000, 0};
    BXOtherPlotObjects* filled = Add(3, 20, 20, 120, 80);
    filled->SetFillColor(&red);
    BXOtherPlotObjects* translucent = Add(3, 140, 20, 240, 80);
    translucent->SetFillColor(&blue);
    translucent->SetFillAndLineOpaqueness(0.5f, 1.0f);
    BXOtherPlotObjects* patterned = Add(3, 260, 20, 360, 80);
    // No pixel of this rectangle is probed below, so its pattern shows up in the saved PNG alone.
    patterned->SetPatternNum(3);
    patterned->SetFillColorWithoutTouchingPatternNum(&green);
    BXOtherPlotObjects* round = Add(5, 380, 20, 480, 80);
    round->SetFillColor(&green);
    BXOtherPlotObjects* oval = Add(7, 500, 20, 600, 80);
    oval->SetFillColor(&orange);

    BXOtherPlotObjects* line = Add(1, 20, 110, 200, 170);
    // These setters take the horizontal position first, while the polygon points below give the
    // vertical one first. The line rises from the frame's bottom left corner to its top right.
    line->SetOrigo(H(20), V(170));
    line->SetLineEnd(H(200), V(110));
    line->SetLineTermination(3);
    line->SetLineThickness(2);
    BXOtherPlotObjects* text = Add(0, 220, 120, 400, 150);
    text->SetText("Quorel page text");
    text->SetFontSize(18);
    text->SetOrigo(H(220), V(150));
    BXOtherPlotObjects* open = Add(8, 420, 100, 600, 180);
    open->SetPolygon(Points({{" ", {V(170), H(420)}}, {"S", {V(110), H(480)}}, {" ", {V(170), H(540)}},
                             {" ", {V(110), H(600)}}}));
    // This has to follow SetPolygon, as the frame is taken from the points. Here they span 110 to
    // 170 vertically, so the 100 to 180 passed to Add was provisional.
    open->SetFrameFromPolygon();
    open->SetLineTermination(2);
    BXOtherPlotObjects* smooth = Add(9, 20, 200, 200, 320);
    // The points are the middles of the four sides of the box. The smoothed outline therefore
    // encloses the centre (110, 260) but stays clear of the corners, and the two probes below rely
    // on that.
    smooth->SetPolygon(Points({{"S", {V(260), H(20)}}, {"S", {V(200), H(110)}}, {"S", {V(260), H(200)}},
                               {"S", {V(320), H(110)}}}));
    smooth->SetFrameFromPolygon();
    smooth->SetFillColor(&blue);

    BXOtherPlotObjects* picture = Add(2, 220, 200, 300, 280);
    ASSERT_EQ(picture->AssociatePictureWithObject(BlueBarsPicture()), 1);
    BXOtherPlotObjects* pdf = Add(2, 320, 200, 400, 280);
    ASSERT_EQ(pdf->AssociatePDFWithObject(GreenSquarePDF()), 1);

    BXOtherPlotObjects* table = Add(15, 420, 200, 600, 280);
    int size = 9;
    table->ProvideNewTable(new BXTableObjects(3, 3, &black, 0, &size));

    BXOtherPlotObjects* a = Add(2, 20, 350, 80, 400);
    BXOtherPlotObjects* b = Add(6, 100, 350, 160, 400);
    // The group is built by hand instead of through Add, so it gets no frame of its own here and
    // no call to StartToReportChanges.
    auto* group = new BXOtherPlotObjects(viewer);
    group->SetState(kPageObjectGroup);
    group->InsertMember(a);
    group->InsertMember(b);
    viewer->pages.objects->Push(group);
    RGBColor purple{0x8000, 0, 0x8000};
    group->SetLineColor(&purple);

    BXOtherPlotObjects* locked = Add(2, 220, 350, 320, 420);
    locked->SetSelected(1);
    locked->SetLockState(1);
    locked->SetLineThickness(3);

    UseTool(3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const char* dir = std::getenv("QUOREL_TEST_PNG_DIR");
    // The temporary path lives until the end of the full expression, long enough for std::string
    // to copy it.
    const std::string png = std::string(dir ? dir : QuorelSourcePath("/build").c_str()) + "/page-objects-every-kind.png";
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), png.c_str()), 1);

    EXPECT_EQ(Pixel(H(70), V(50)), 0xFF0000u) << "the filled rectangle's fill";
    // Blue at half opacity over white keeps the blue channel at 255 and leaves red at about 255 *
    // 0.5 = 127. The tolerance of 3 absorbs rounding in the blend.
    const uint32_t half = Pixel(H(190), V(50));
    EXPECT_NEAR(int(half >> 16 & 0xFF), 0x7F, 3) << "blue at opacity 0.5 over the white page";
    EXPECT_EQ(int(half & 0xFF), 0xFF);
    EXPECT_EQ(Pixel(H(430), V(50)), 0x009900u) << "the rounded rectangle's middle";
    EXPECT_EQ(Pixel(H(550), V(50)), 0xFF8000u) << "the oval's middle";
    EXPECT_EQ(Pixel(H(110), V(260)), 0x0000FFu) << "inside the smoothed polygon";
    EXPECT_EQ(Pixel(H(22), V(202)), 0xFFFFFFu) << "outside the smoothed outline, inside its box";
    // The mask keeps the green channel alone, so red and blue are not compared for the PDF.
    EXPECT_EQ(Pixel(H(360), V(240)) & 0x00FF00, 0x009900u) << "the PDF image";
    EXPECT_EQ(Pixel(H(222), V(240)), 0x0000FFu) << "the picture's first bar";
    // The point lies between two rows of objects: the smoothed polygon ends at 320 and the next
    // row starts at 350. The point after it, (700, 600), is right of and below every frame.
    EXPECT_EQ(Pixel(H(130), V(330)), 0xFFFFFFu) << "nothing between the frames";
    EXPECT_EQ(Pixel(H(700), V(600)), 0xFFFFFFu);
    // The locked rectangle's handle squares sit on its corners and go into no handle list.
    EXPECT_NE(Pixel(H(220), V(350)), 0xFFFFFFu);
    EXPECT_NE(Pixel(H(320), V(420)), 0xFFFFFFu);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(viewer->window.frameStacks[i], nullptr);
    // Drawing leaves the objects' own colours as they were.
    EXPECT_EQ(filled->GetFillColor().red, 0xFFFF);
    EXPECT_EQ(text->GetFrame()->left, H(220));
    EXPECT_GT(text->GetFrame()->right, H(260));
}

TEST_F(PageObjectScreen, UndoFollowsTheSelectedTool)
{
    BXOtherPlotObjects* rect = Add(2, 20, 20, 120, 80);
    RGBColor red{0xFFFF, 0, 0};
    // The change is made while this flag is on, which puts it into an undo set of its own; the
    // flag goes off again before any Undo.
    viewer->SetNewUndoSetFlag(1);
    rect->SetLineColor(&red);
    viewer->SetNewUndoSetFlag(0);
    UseTool(0);
    viewer->DoUndoCommand();
    EXPECT_EQ(rect->GetPointerToLineColor()->red, 0xFFFF) << "tool 0 undoes data-object properties, of which none";
    // Under tool 3 the same command reaches the page object. The first Undo takes red back to 0
    // and the second brings the change back, so Undo swaps the two states instead of walking
    // further back.
    UseTool(3);
    viewer->DoUndoCommand();
    EXPECT_EQ(rect->GetPointerToLineColor()->red, 0);
    viewer->DoUndoCommand();
    EXPECT_EQ(rect->GetPointerToLineColor()->red, 0xFFFF);
}

TEST_F(PageObjectScreen, TheSelectionToolCopiesOnlyWhatIsSelected)
{
    BXOtherPlotObjects* rect = Add(2, 20, 20, 120, 80);
    UseTool(3);
    // Indexes run over all plottable objects, with the rectangle just added at n - 1. Under tool 3
    // each is refused until it is selected, and an index past the end, n + 5, gives 0.
    const long n = viewer->HowmanyPlottableGraphicObjectsOfThisType(0);
    for (long i = 0; i < n; ++i) EXPECT_EQ(viewer->ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(i), 0) << i;
    rect->SetSelected(1);
    EXPECT_EQ(viewer->ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(n - 1), 1);
    EXPECT_EQ(viewer->ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(n + 5), 0);
    UseTool(0);
    EXPECT_EQ(viewer->ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(0), 1);
}

TEST_F(PageObjectScreen, AThemeRecoloursTheDrawingOnlyAndOpacityIsPutBack)
{
    ApplicationColourThemes* app = TheApplicationColourThemes();
    ViewerColorThemeRecord theme{};
    app->InitThisColorThemeRecord(&theme);
    // With every switch off except one, the theme can replace shape fills and nothing else.
    for (uint8_t& on : theme.switches) on = 0;
    theme.switches[23] = 1;   // shape fills
    theme.colours[23] = RGBColor{0, 0xFFFF, 0};
    char name[] = "Green fills";
    ASSERT_EQ(app->TakeACopyAndStoreNewColorTheme(&theme, name), 1);
    const int id = app->GetIDForThisColorThemeName(name);
    ASSERT_GE(id, 0);

    RGBColor red{0xFFFF, 0, 0};
    BXOtherPlotObjects* filled = Add(3, 20, 20, 120, 80);
    filled->SetFillColor(&red);
    BXOtherPlotObjects* plain = Add(3, 140, 20, 240, 80);
    plain->SetFillColor(&red);
    plain->SetFillAndLineOpaqueness(0.5f, 0.5f);
    // The theme is switched on after both objects have their red fills, so any green can come only
    // from drawing.
    app->SetTheViewerWhichDrawsActiveColorTheme(id);
    GraphicsPort* port = nullptr;
    int ok = 0;
    GraphicsPort offscreen(longRect{0, 200, 0, 300}, 32, &ok);
    port = &offscreen;
    port->BeginDrawing(nullptr, 1);
    // A world of 300 by 200 units on a port of 300 by 200 pixels makes one unit one pixel.
    port->World(0, 0, 300, 200);
    port->AxisOrientation(0, 1);
    // Three different values, none of them the 0.5 that the second object draws with, so a swapped
    // or left-over opacity would show.
    float l = 0.9f, f = 0.8f, a = 0.7f;
    port->SetPortOpaqueness(l, f, a);
    for (BXOtherPlotObjects* o : {filled, plain}) {
        longRect frame = *o->GetFrame();
        // The frames hold window coordinates. Taking off the page's corner brings them into the
        // port, where the first rectangle again runs from (20, 20) to (120, 80).
        frame.left -= area.left, frame.right -= area.left, frame.top -= area.top, frame.bottom -= area.top;
        o->SetFrame(&frame);
        SetGWorld(port->GetOffscreenGWorld(), nullptr);
        o->Draw(port);
    }
    // Drawing has to be flushed before the pixels are probed.
    port->FlushPort();
    // An id of -1 means no active theme. The setting lives in the application's theme object, so
    // left on it would recolour whatever is drawn later.
    app->SetTheViewerWhichDrawsActiveColorTheme(-1);
    EXPECT_EQ(ProbePortPixel(port->GetOffscreenGWorld(), 70, 50) & 0xFFFFFF, 0x00FF00u) << "the theme's fill";
    EXPECT_EQ(filled->GetFillColor().red, 0xFFFF) << "its own colour is unchanged";
    EXPECT_EQ(filled->GetFillColor().green, 0);
    float l2, f2, a2;
    port->GetPortOpaqueness(&l2, &f2, &a2);
    EXPECT_FLOAT_EQ(l2, 0.9f);
    EXPECT_FLOAT_EQ(f2, 0.8f);
    EXPECT_FLOAT_EQ(a2, 0.7f);
    port->EndDrawing();
    // The offscreen port is destroyed at the end of this scope, so it must not stay the current
    // one.
    SetGWorld(nullptr, nullptr);
}

TEST_F(PageObjectScreen, ANewChartGetsItsAnchorOnTopOrTheSourceChooser)
{
    const long charts = viewer->HowmanyPlottableGraphicObjectsOfThisType(1);
    // The rectangle gives the new chart something to be on top of; the anchor must come after it,
    // as the last item in the list.
    Add(2, 20, 20, 120, 80);
    viewer->CreateANewChartInstance(1);
    EXPECT_EQ(viewer->HowmanyPlottableGraphicObjectsOfThisType(1), charts + 1);
    auto* last = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(viewer->pages.objects->Howmany() - 1));
    EXPECT_EQ(last->GetState(), kPageObjectChartAnchor) << "the new chart is drawn on top";
    EXPECT_EQ(viewer->EnsureThatOtherListContainTheRightNumberOfLiveRefs(), 1);
    EXPECT_EQ(viewer->newChartSourceChooser, nullptr);
    // An argument of 1 made the chart at once without a chooser; 0 opens the source chooser.
    viewer->CreateANewChartInstance(0);
    EXPECT_NE(viewer->newChartSourceChooser, nullptr);
}

TEST_F(PageObjectScreen, ThePropertyCopySwapsTwiceAndIsDroppedAfterAReorder)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 3);
    view->SelectAllObjects();
    const RGBColor before = GetObjectSymbolColor(view->GetObject(0));
    // The copy has to be taken before the colour changes, since it holds the values that Undo
    // swaps back in.
    viewer->CreateACopyOfTheObjectsExludingFlags();
    ASSERT_EQ(viewer->pages.undoMode, 1);
    RGBColor red{0xFFFF, 0, 0};
    view->SetNewColorForSelectedObjects(&red);
    UseTool(0);
    viewer->DoUndoCommand();
    EXPECT_EQ(GetObjectSymbolColor(view->GetObject(0)).red, before.red);
    EXPECT_TRUE(HasObjectBits(view->GetObject(0), kObjectSelectedBit)) << "selection flags stay";
    viewer->DoUndoCommand();
    EXPECT_EQ(GetObjectSymbolColor(view->GetObject(0)).red, 0xFFFF) << "a second Undo reapplies the change";

    viewer->CreateACopyOfTheObjectsExludingFlags();
    view->SetNewColorForSelectedObjects(&red);
    const int32_t order[3] = {2, 1, 0};
    ASSERT_EQ(view->ReorderObjectNameListAccordingToIndexList(order, 3), 1);
    // Fetched after the reorder, which reverses the three objects: index 0 now names the one that
    // was at index 2.
    ObjectParameters* first = view->GetObject(0);
    const RGBColor now = GetObjectSymbolColor(first);
    viewer->DoUndoCommand();
    EXPECT_EQ(viewer->pages.undoMode, 2) << "the copy taken before the reorder is dropped";
    EXPECT_EQ(GetObjectSymbolColor(first).red, now.red);
}

namespace {

// A table of two columns and four rows of the default 80 by 11 cells on the viewer's page,
// its frame the table's size at the page's scale, as the viewer gives a new table: row 0
// holds text, rows 1 and 3 are filled red and blue.
class PageObjectTableAtScale : public PageObjectScreen, public testing::WithParamInterface<int> {};

// The limits allow slight colour shifts but reject blended edges: red mixed half with white is
// about (255, 127, 127), and 127 is over 80. Blue mirrors this.
bool Red(uint32_t p) { return (p >> 16 & 255) > 200 && (p >> 8 & 255) < 80 && (p & 255) < 80; }
bool Blue(uint32_t p) { return (p >> 16 & 255) < 80 && (p >> 8 & 255) < 80 && (p & 255) > 200; }

uint32_t SurfacePixel(cairo_surface_t* s, int h, int v)
{
    // Points outside the image count as white, so the scans below treat them as bare page. The row
    // is found through the stride because cairo may pad rows.
    if (h < 0 || v < 0 || h >= cairo_image_surface_get_width(s) || v >= cairo_image_surface_get_height(s)) return 0xFFFFFF;
    const unsigned char* row = cairo_image_surface_get_data(s) + v * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[h] & 0xFFFFFF;
}

} // namespace

TEST_P(PageObjectTableAtScale, ATableDrawsInsideItsFrameWithRowsAtThePageScale)
{
    // The parameter is an item number in the scale pop-up, not a percentage, so the scale itself
    // is read back from the viewer after the pass.
    SetBevelButtonMenuValue(viewer->controls.magnification, GetParam());
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    area = viewer->well.livePrintableArea;
    const double s = viewer->GetImageWellScaling();
    SCOPED_TRACE("scale " + std::to_string(s));

    RGBColor black{0, 0, 0}, red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
    int size = 9;
    auto* table = new BXTableObjects(2, 4, &black, 0, &size);
    // The constructor reports back through the same variable that carried 9 in; 1 is the result
    // expected here.
    ASSERT_EQ(size, 1);
    for (long c = 0; c < 2; ++c) {
        table->SetCellContent(c, 0, c == 0 ? "Name" : "Value");
        // Cells are addressed by column, then row, both from 0.
        table->SetBacgroundToBeDrawn(c, 1, 1);
        table->SetBackgroundColor(c, 1, &red);
        table->SetBacgroundToBeDrawn(c, 3, 1);
        table->SetBackgroundColor(c, 3, &blue);
    }
    double width = 0, height = 0;
    // The size comes back already scaled: two columns of 80 and four rows of 11 make 160 by 44 at
    // 100 % and 240 by 66 at 150 %, where the corner lands at (60, 90).
    ASSERT_EQ(table->GetTableSize(s, &width, &height), 1);
    const int left = int(40 * s), top = int(60 * s);
    BXOtherPlotObjects* object = Add(15, left, top, left + int(width), top + int(height));
    object->ProvideNewTable(table);
    const longRect f = *object->GetFrame();

    // Every inked pixel of the page that the picture holds (on screen: above and left of
    // the scroll bars) lies in the frame, or on the pixel beside it that the antialiased
    // hairline of the table's outline touches; the red and blue rows start and end where
    // rows of 11 units at this scale do, in both columns.
    auto check = [&](cairo_surface_t* image, int dx, int dy, int right, int bottom, const char* pass) {
        SCOPED_TRACE(pass);
        long outside = 0, inside = 0;
        // dx and dy lead from window coordinates to the image's, while right and bottom are limits
        // in the image, hence the subtraction. Two pixels along each page edge are left out.
        for (int v = area.top + 2; v < std::min(area.bottom - 2, bottom - dy); ++v)
            for (int h = area.left + 2; h < std::min(area.right - 2, right - dx); ++h) {
                if (SurfacePixel(image, h + dx, v + dy) == 0xFFFFFFu) continue;
                const bool in = h >= f.left - 1 && h <= f.right + 1 && v >= f.top - 1 && v <= f.bottom + 1;
                (in ? inside : outside) += 1;
            }
        EXPECT_EQ(outside, 0);
        // Keeps an empty picture from passing. The two filled rows cover about half the frame, so
        // a quarter leaves ample room.
        EXPECT_GT(inside, (f.right - f.left) * (f.bottom - f.top) / 4);
        for (const double column : {0.5, 1.5}) {
            // The middle of each column: 40 and 120 units from the left at 100 %.
            const int h = f.left + int(column * 80 * s);
            // A colour that is not found leaves -1, which puts the differences below far from the
            // expected rows.
            int redFirst = -1, redLast = -1, blueFirst = -1, blueLast = -1;
            for (int v = f.top; v <= f.bottom; ++v) {
                const uint32_t p = SurfacePixel(image, h + dx, v + dy);
                if (Red(p)) {
                    if (redFirst < 0) redFirst = v;
                    redLast = v;
                }
                if (Blue(p)) {
                    if (blueFirst < 0) blueFirst = v;
                    blueLast = v;
                }
            }
            // Row 1 spans 11 to 22 units and row 3 spans 33 to 44; at 150 % that is 16.5 to 33 and
            // 49.5 to 66 pixels. The last row found is inclusive, so 1 is added to get the lower
            // edge. The 1.5 covers rounding to whole pixels.
            EXPECT_NEAR(redFirst - f.top, 11 * s, 1.5) << "column " << column;
            EXPECT_NEAR(redLast + 1 - f.top, 22 * s, 1.5);
            EXPECT_NEAR(blueFirst - f.top, 33 * s, 1.5);
            EXPECT_NEAR(blueLast + 1 - f.top, 44 * s, 1.5);
        }
    };

    const std::string stem = "page-object-table-" + std::to_string(GetParam());
    Rect bounds{};
    GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
    // A second pass is needed, as the first ran before the table was on the page.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath((stem + ".png").c_str()).c_str());
    check(shown, viewer->drawing.globalOffset[0], viewer->drawing.globalOffset[1], bounds.right - 15, bounds.bottom - 15,
          "screen");
    cairo_surface_destroy(shown);

    const std::string pdf = ReviewPicturePath((stem + ".pdf").c_str());
    // The PDF page takes the window's size and is rasterised at 1.0, so page and window
    // coordinates agree: the check needs no offset and no allowance for scroll bars.
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), bounds.right, bounds.bottom), 1);
    cairo_surface_t* printed = RasterisePDFPage(pdf.c_str(), 0, 1.0);
    ASSERT_NE(printed, nullptr);
    (void)cairo_surface_write_to_png(printed, ReviewPicturePath((stem + "-pdf.png").c_str()).c_str());
    check(printed, 0, 0, bounds.right, bounds.bottom, "printed into a PDF");
    cairo_surface_destroy(printed);
}

// 100 %, 150 % and 70 %: items 13, 19 and 9 of the scale pop-up.
INSTANTIATE_TEST_SUITE_P(Scales, PageObjectTableAtScale, testing::Values(13, 19, 9));
