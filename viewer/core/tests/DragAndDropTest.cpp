// The viewer in drag and drop: which dropped items it takes (every flavour of every item
// examined), the frame a dropped image gets, its own drag refused, the outgoing drag's
// label, and the object list of the active pie chart.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/PointerList.h"
#include "platform/core/Memory.h"
#include "platform/drag/Drag.h"
#include "platform/pict/Pict.h"
#include "tests/support/OnePagePDF.h"
#include "tests/support/SourceFolder.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr OSErr kRefused = -1857;

class DragAndDropTest : public HeadlessViewerLayersTest {
protected:
    void TearDown() override
    {
        for (DragRef d : drags) DisposeDrag(d);
        HeadlessViewerLayersTest::TearDown();
    }
    // A drag of items, each a list of (flavour, bytes).
    DragRef Drag(const std::vector<std::vector<std::pair<FlavorType, std::string>>>& items)
    {
        DragRef drag = nullptr;
        EXPECT_EQ(NewDrag(&drag), noErr);
        drags.push_back(drag);
        for (size_t i = 0; i < items.size(); ++i)
            for (const auto& [flavour, bytes] : items[i])
                EXPECT_EQ(AddDragItemFlavor(drag, static_cast<DragItemRef>(i + 1), flavour, bytes.data(),
                                            static_cast<Size>(bytes.size()), 0),
                          noErr);
        return drag;
    }
    static std::string Pict(int width, int height)
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(WritePICTFromSurface(s, Rect{0, 0, static_cast<int16_t>(height), static_cast<int16_t>(width)}, &bytes));
        cairo_surface_destroy(s);
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string HFS(const std::string& path)
    {
        HFSFlavor file{};
        EXPECT_EQ(FSPathMakeFSSpec(path.c_str(), &file.fileSpec), noErr);
        return std::string(reinterpret_cast<const char*>(&file), sizeof file);
    }
    std::string Jpeg()
    {
        const std::string path = PathOf("photo.jpg");
        GdkPixbuf* pixels = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 8, 8);
        gdk_pixbuf_fill(pixels, 0x3366CCFF);
        EXPECT_TRUE(gdk_pixbuf_save(pixels, path.c_str(), "jpeg", nullptr, nullptr));
        g_object_unref(pixels);
        return path;
    }
    long Objects() { return viewer->pages.objects->Howmany(); }
    BXOtherPlotObjects* LastObject()
    {
        return static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(viewer->pages.objects->Howmany() - 1));
    }
    std::vector<DragRef> drags;
};

TEST_F(DragAndDropTest, PicturesPdfAndImageFilesAreTakenAndOtherFilesRefused)
{
    const std::string jpeg = Jpeg();
    const std::string text = Make("notes.txt", "just words\n");
    const struct {
        const char* what;
        FlavorType flavour;
        std::string bytes;
        int taken;
    } cases[] = {
        {"pict", 'pict', Pict(4, 4), 1},
        {"PDF ", 'PDF ', "%PDF-1.4", 1},
        {"hfs  of a JPEG", 'hfs ', HFS(jpeg), 1},
        {"hfs  of a text file", 'hfs ', HFS(text), 0},
        {"furl of a JPEG", 'furl', "file://" + jpeg, 1},
        {"furl of a text file", 'furl', "file://" + text, 0},
        {"a truncated hfs ", 'hfs ', HFS(jpeg).substr(0, 10), 0},
        {"text", 'TEXT', "words", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DragRef drag = Drag({{{c.flavour, c.bytes}}});
        EXPECT_EQ(viewer->CanYouPasteThisTypeOfData(c.flavour, drag, 1), c.taken);
    }
}

TEST_F(DragAndDropTest, EveryFlavourOfEveryItemIsExaminedAndTheViewersOwnDragIsRefused)
{
    // The picture is the item's second flavour: judged by its first alone the drop would go.
    DragRef drag = Drag({{{'TEXT', "caption"}, {'PICT', Pict(40, 20)}}});
    const long before = Objects();
    ASSERT_EQ(viewer->RespondToMyDragReceiveHandler(viewer->GetWindowPtr(), drag), noErr);
    ASSERT_EQ(Objects(), before + 1);
    EXPECT_EQ(LastObject()->GetState(), 3);

    DragRef own = Drag({{{'PDF ', "%PDF-1.4"}}});
    viewer->dragging.outgoing = own;
    EXPECT_EQ(viewer->RespondToMyDragReceiveHandler(viewer->GetWindowPtr(), own), kRefused);
    EXPECT_EQ(viewer->RespondToMyDragTrackingHandler(kDragTrackingInWindow, viewer->GetWindowPtr(), own), kRefused);
    EXPECT_EQ(viewer->dragging.dropAcceptance, -1);
    viewer->dragging.outgoing = nullptr;
    EXPECT_EQ(Objects(), before + 1);
    // Entering the handler forgets the decision.
    EXPECT_EQ(viewer->RespondToMyDragTrackingHandler(kDragTrackingEnterHandler, viewer->GetWindowPtr(), own), kRefused);
    EXPECT_EQ(viewer->dragging.dropAcceptance, 0);
}

TEST_F(DragAndDropTest, ADroppedImageTakesTheItemsBoundsOrItsOwnSizeInPagePixels)
{
    Rect content{};
    viewer->GetContentRect(content);
    const int16_t w = static_cast<int16_t>((content.right - content.left) / 2),
                  h = static_cast<int16_t>((content.bottom - content.top) / 2);
    const struct {
        const char* what;
        Rect bounds;
        int32_t scroll[2];
        std::vector<int32_t> frame;   // top, bottom, left, right
    } cases[] = {
        // The 40 x 20 image at its own size where that fits the place it was dropped on,
        // else at half or a quarter of it.
        {"item bounds, half size", {100, 200, 132, 232}, {0, 0}, {100, 110, 200, 220}},
        {"item bounds, quarter size", {100, 200, 132, 215}, {0, 0}, {100, 105, 200, 210}},
        {"own size", {0, 0, 0, 0}, {0, 0}, {290, 310, 380, 420}},
        {"own size, scrolled", {0, 0, 0, 0}, {-30, -40}, {330, 350, 410, 450}},
        {"bounds without a height", {100, 200, 100, 260}, {0, 0},
         {300 - h / 2, 300 - h / 2 + 20, 400 - w / 2, 400 - w / 2 + 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->drawing.globalOffset[0] = c.scroll[0];
        viewer->drawing.globalOffset[1] = c.scroll[1];
        const std::string bytes = Pict(40, 20);
        OSErr error = noErr;
        PicHandle picture = ReadPICTAsPicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error);
        ASSERT_NE(picture, nullptr);
        Rect bounds = c.bounds;
        ASSERT_EQ(viewer->AddImageToTheViewerAsFilledObjectObjectsFromDrag(reinterpret_cast<char**>(picture), 'pict',
                                                                           400, 300, &bounds),
                  1);
        const longRect f = *LastObject()->GetFrame();
        EXPECT_EQ((std::vector<int32_t>{f.top, f.bottom, f.left, f.right}), c.frame);
        EXPECT_EQ(LastObject()->IsSelected(), 0);
        EXPECT_EQ(LastObject()->ReportsChanges(), 1);
    }
    // Other data are not placed, and the caller keeps them.
    char text[] = "x";
    char* pointer = text;
    EXPECT_EQ(viewer->AddImageToTheViewerAsFilledObjectObjectsFromDrag(&pointer, 'TEXT', 1, 1, nullptr), 0);
}

// A dropped image is one user action, as a pasted one: the first Undo takes it off the page
// (not left there as an empty rectangle, which a drop draws without an outline, so nobody
// could see it), the move made before stays, and the next Undo brings the image back.
TEST_F(DragAndDropTest, ADroppedImageIsUndoneAloneAndRedone)
{
    auto drop = [&](int h, int v) {
        const std::string bytes = Pict(40, 20);
        OSErr error = noErr;
        PicHandle picture = ReadPICTAsPicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error);
        EXPECT_NE(picture, nullptr);
        Rect none{};
        EXPECT_EQ(viewer->AddImageToTheViewerAsFilledObjectObjectsFromDrag(reinterpret_cast<char**>(picture), 'PICT',
                                                                           h, v, &none),
                  1);
        return LastObject();
    };
    auto frame = [](BXOtherPlotObjects* o) {
        const longRect f = *o->GetFrame();
        return std::vector<int32_t>{f.top, f.bottom, f.left, f.right};
    };
    viewer->PurgeGraphObjectUndoStack();
    BXOtherPlotObjects* moved = drop(200, 200);
    longRect there{300, 320, 320, 360};
    viewer->SetNewUndoSetFlag(1);   // the move before, as a drag makes it
    moved->SetFrame(&there);
    viewer->SetNewUndoSetFlag(0);
    const std::vector<int32_t> movedFrame = frame(moved);

    BXOtherPlotObjects* image = drop(400, 300);
    ASSERT_NE(image, moved);
    ASSERT_EQ(image->GetState(), kPageObjectFilledRectangle);
    const std::vector<int32_t> imageFrame = frame(image);

    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_EQ(frame(moved), movedFrame) << "the move before the drop stays";
    EXPECT_TRUE(image->IsObjectSetAsUndoableDeleted());

    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_FALSE(image->IsObjectSetAsUndoableDeleted());
    EXPECT_EQ(image->GetState(), kPageObjectFilledRectangle);
    EXPECT_EQ(frame(image), imageFrame);
    EXPECT_EQ(frame(moved), movedFrame);
}

// Dropped PDF data go onto the page at their page's size: a page of an absurd size is
// refused and left to the caller, a page of an ordinary size placed.
TEST_F(DragAndDropTest, DroppedPDFDataOfAnAbsurdPageSizeAreRefused)
{
    const struct {
        const char* side;
        int placed;
    } cases[] = {{"30000000000", 0}, {"200", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const std::string bytes = OnePagePDF(c.side);
        Handle pdf = NewHandle(static_cast<Size>(bytes.size()));
        ASSERT_NE(pdf, nullptr);
        std::memcpy(*pdf, bytes.data(), bytes.size());
        const long before = Objects();
        Rect none{};
        const int placed = viewer->AddImageToTheViewerAsFilledObjectObjectsFromDrag(pdf, 'PDF ', 400, 300, &none);
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(Objects(), before + c.placed);
        if (!placed) DisposeHandle(pdf);
    }
}

TEST_F(DragAndDropTest, TheOutgoingLabelIsGreyWithItsBorderAndBlueTitle)
{
    cairo_surface_t* pdf = ViewerInteraction::MakeTheOutgoingDragImage('PDF ', 182, 68);
    ASSERT_EQ(cairo_image_surface_get_width(pdf), 182);
    ASSERT_EQ(cairo_image_surface_get_height(pdf), 68);
    auto pixel = [](cairo_surface_t* s, int x, int y) {
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(pdf, 1, 30), 0u);           // black border after the PDF label
    EXPECT_EQ(pixel(pdf, 180, 66), 0u);
    EXPECT_EQ(pixel(pdf, 172, 60), 0xCCCCCCu);  // grey ground
    // The title's ink lies above its baseline 56 pixels from the bottom (row 12), the next
    // line's above row 32 and not below it.
    auto ink = [&](cairo_surface_t* s, int top, int bottom, bool blue) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 12; x < 170; ++x) {
                const uint32_t p = pixel(s, x, y);
                const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
                n += blue ? (b > r + 0x40 && b > g + 0x40) : (r < 0x40 && g < 0x40 && b < 0x40);
            }
        return n;
    };
    EXPECT_GT(ink(pdf, 4, 13, true), 0);
    EXPECT_EQ(ink(pdf, 14, 60, true), 0);
    EXPECT_GT(ink(pdf, 22, 33, false), 0);
    (void)cairo_surface_write_to_png(pdf, QuorelSourcePath("/build/viewer-drag-image.png").c_str());
    cairo_surface_destroy(pdf);

    cairo_surface_t* pict = ViewerInteraction::MakeTheOutgoingDragImage('PICT', 182, 68);
    EXPECT_EQ(pixel(pict, 1, 30), 0x0000FFu);   // blue border after the PICT label
    cairo_surface_destroy(pict);

    // Without a display nobody can drop: the drag ends and the viewer takes drops again.
    EXPECT_EQ(viewer->HandleDrag('PDF ', Rect{100, 100, 140, 200}), 1);
    EXPECT_EQ(viewer->dragging.outgoing, nullptr);
}

TEST_F(DragAndDropTest, OnlyTheActiveChartChangesThePieObjectList)
{
    long first[] = {4, 2, 9};
    viewer->CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(first, 3);
    ASSERT_EQ(viewer->dragging.pieObjectCount, 3);
    EXPECT_EQ(viewer->dragging.pieObjects[2], 9);
    ASSERT_GE(AddChart(viewer), 0);
    ASSERT_GE(viewer->pages.activeChart, 1);
    viewer->pages.chartBeingDrawn = 0;   // another chart's drawer
    long other[] = {1};
    viewer->CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(other, 1);
    EXPECT_EQ(viewer->dragging.pieObjectCount, 3);
    viewer->pages.chartBeingDrawn = viewer->pages.activeChart;
    viewer->CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(nullptr, 0);
    EXPECT_EQ(viewer->dragging.pieObjectCount, 0);
    EXPECT_EQ(viewer->dragging.pieObjects, nullptr);
    viewer->pages.chartBeingDrawn = -1;
}

} // namespace
