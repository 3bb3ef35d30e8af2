// Commands on the selected page objects: images into objects and onto the page, scaling,
// snapping, duplication, equation tags and every choice of the objects' contextual menus.
#include "viewer/core/tests/PageFixture.h"

#include "dialogs/palette/ColorPaletteBuild.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/PointerListTesting.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/core/Memory.h"
#include "platform/pict/Pict.h"
#include "platform/testing/ScriptedAnswers.h"
#include "tests/support/OnePagePDF.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

// A viewer whose content rectangle and image-well scaling the test decides.
class ContentViewer : public BXGraphicsViewerWindow {
public:
    using BXGraphicsViewerWindow::BXGraphicsViewerWindow;
    // The placement of a new image is worked out from this rectangle, so a test picks the numbers
    // by setting content instead of sizing a real window.
    void GetContentRect(Rect& rect) override { rect = content; }
    double GetImageWellScaling() override { return scaling; }
    // The commands other windows' work provides, as the menu reached them.
    void DoVieweOpenAxisDialog() override { calls += "axis "; }
    // The argument goes into the log along with the name, so a test sees which legend the menu
    // passed on: a call with 1 leaves "legend1 ".
    void DoVieweEditLegendProperties(int second) override { calls += "legend" + std::to_string(second) + " "; }
    void DoVieweEditLegendItemProperties() override { calls += "item "; }
    void DoViewerMapSelectedPolylineAsPolygonToClipboard() override { calls += "clip "; }
    void DoViewerMapSelectedPolylineAsPolygonAndCarvePolygons() override { calls += "carve "; }
    // One word and a space per command, in the order of the calls. Comparing the whole string
    // therefore also shows a command that ran twice, out of turn or when it should not have.
    std::string calls;
    // A Rect reads top, left, bottom, right, so this is 800 wide and 600 high. The longRect values
    // of the page objects read top, bottom, left, right; mixing the two orders compiles without
    // complaint.
    Rect content{0, 0, 600, 800};
    double scaling = 1.0;
};

// Runs the page fixture around a ContentViewer instead of the fixture's own viewer. Objects are
// put straight on the page list, so a test addresses them by the order in which it added them.
class SelectedObjectCommandsTest : public PageFixture {
protected:
    void SetUp() override
    {
        // Calls ApplicationTest directly and passes over PageFixture's own SetUp, because the
        // viewer has to be the ContentViewer created below. TearDown still goes through
        // PageFixture.
        ApplicationTest::SetUp();
        int status = 0;
        content = new ContentViewer(const_cast<char*>("Results"), nullptr, nullptr, &status);
        // Both pointers name one object. The tests drive it through viewer and use content for the
        // members that only ContentViewer has.
        viewer = content;
        viewer->chart.chartType = kChartTypeNone;
        viewer->chart.chartShown = viewer->chart.axes2DDrawn = 1;
        viewer->pages.printableArea = longRect{0, 800, 0, 600};
        DeleteTheChartsDynamicStorage(&viewer->chart, 1);
        viewer->InitializePageSpecificData();
        EmptyThePage(viewer);
    }
    void TearDown() override
    {
        // The palette editor test leaves its editor open, so it is deleted here while the viewer
        // still exists, and the pointer is cleared so that the rest of the teardown finds no
        // dangling one. For tests that open no editor the pointer is expected to be null, and the
        // delete does nothing.
        delete viewer->legendEditors.palette;
        viewer->legendEditors.palette = nullptr;
        PageFixture::TearDown();
    }
    // The new object goes to the end of the page list, so the first Add after EmptyThePage is
    // At(0) and the latest is At(Count() - 1). The default frame is 40 high and 60 wide.
    BXOtherPlotObjects* Add(int kind, int selected, longRect frame = longRect{10, 50, 20, 80})
    {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        o->SetFrame(&frame);
        o->SetSelected(selected);
        viewer->pages.objects->Push(o);
        return o;
    }
    BXOtherPlotObjects* At(int32_t i) { return static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i)); }
    int32_t Count() { return viewer->pages.objects->Howmany(); }
    // Draws nothing: the surface is blank, and only its size matters to the tests. It goes through
    // PICT bytes and back because the clipboard and the page objects take a picture handle. The
    // caller has to hand the result on to an owner.
    static PicHandle MakePicture(int width, int height)
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        std::vector<uint8_t> bytes;
        // The Rect wants bottom before right, hence height before width.
        EXPECT_TRUE(WritePICTFromSurface(s, Rect{0, 0, height, width}, &bytes));
        cairo_surface_destroy(s);
        OSErr error = noErr;
        return ReadPICTAsPicture(bytes.data(), bytes.size(), &error);
    }
    // A picture on the internal clipboard, as a copy from another viewer leaves it.
    void PictureOnTheClipboard(int width, int height)
    {
        // An ASSERT returns only from the function it stands in, which is why this helper must
        // return void; a failure here is recorded, but the calling test goes on.
        InternalClipboard* clipboard = app->GetInternalClipboard();
        ASSERT_NE(clipboard, nullptr);
        clipboard->PutPictureOnClipboardAndGiveUpOwnership(MakePicture(width, height));
        ASSERT_EQ(clipboard->IsThereAValidPictOrPDFCopyObject(), 1);
    }
    std::string PictFile(int width, int height)
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        // The name is fixed, so a second call in the same test replaces the first image. The
        // command that reads the file must run before the next PictFile.
        const std::string path = PathOf("image.png");
        EXPECT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
        return path;
    }
    // Returns a copy in the order top, bottom, left, right. Being a copy, it can be kept as the
    // state before a command, and a failed comparison prints all four numbers.
    static std::vector<int32_t> Frame(BXOtherPlotObjects* o)
    {
        const longRect f = *o->GetFrame();
        return {f.top, f.bottom, f.left, f.right};
    }
    ContentViewer* content = nullptr;
};

} // namespace

TEST_F(SelectedObjectCommandsTest, AnImageGoesIntoTheFirstEligibleSelectedObject)
{
    // The file form passes over a locked object, the clipboard form does not; an unselected
    // or text object never takes one.
    struct Case {
        const char* name;
        bool clipboard;
        bool firstLocked;
        int filled;   // index of the object that got the image, -1 none
    };
    // With the first selected object locked, the file form goes on to index 2 while the clipboard
    // form still fills index 1. Index 0 is unselected and is never the expected one.
    const Case cases[] = {
        {"file, first unlocked", false, false, 1},
        {"file, first locked", false, true, 2},
        {"clipboard, first unlocked", true, false, 1},
        {"clipboard, first locked", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyThePage(viewer);
        Add(kPageObjectRectangle, 0);
        Add(kPageObjectRectangle, 1)->SetLockState(c.firstLocked ? 1 : 0);
        Add(kPageObjectRectangle, 1);
        if (c.clipboard) {
            PictureOnTheClipboard(30, 20);
            viewer->AddImageToTheSelectedFillableObjectsFromClipboard();
        } else {
            ScriptGetFile({PictFile(30, 20)});
            viewer->AddImageToTheSelectedFillableObjects();
        }
        // All three objects are checked, not just the expected one, so an image that lands in two
        // of them fails. Taking an image also turns the plain rectangle into a filled one.
        for (int32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(At(i)->GetPicHandleForObject() != nullptr, i == c.filled);
            EXPECT_EQ(At(i)->GetState(), i == c.filled ? kPageObjectFilledRectangle : kPageObjectRectangle);
        }
    }
    // Nothing eligible, or no file chosen: nothing changes and the image is let go.
    EmptyThePage(viewer);
    // The only object is selected but is a text line, so each of the three calls below has no
    // target. The middle one is also given a cancelled file dialog.
    Add(kPageObjectTextLine, 1);
    ScriptGetFile({PictFile(30, 20)});
    viewer->AddImageToTheSelectedFillableObjects();
    ScriptGetFileCancel();
    viewer->AddImageToTheSelectedFillableObjects();
    PictureOnTheClipboard(30, 20);
    viewer->AddImageToTheSelectedFillableObjectsFromClipboard();
    EXPECT_EQ(At(0)->GetState(), kPageObjectTextLine);
}

TEST_F(SelectedObjectCommandsTest, ANewImageObjectIsFittedIntoThePlaceholderOfTheContent)
{
    // 800 x 600 at (0, 0): placeholder top 100, left 200, bottom 585, right 780 (580 wide,
    // 485 high). A content much wider than high would put the top above the content: it
    // stops at the content's top.
    struct Case {
        const char* name;
        Rect content;
        int32_t offset[2];
        int width, height;
        std::vector<int32_t> frame;   // top, bottom, left, right
    };
    // An image larger than the placeholder is halved until it fits. 581 is one over 580 and
    // becomes 290 by 50, so right is 200 + 290 = 490. 1200 halves to 600, still too wide, then to
    // 300 by 25. A height of 486 is one over 485 and becomes 243, with the width going from 100 to
    // 50.
    const Case cases[] = {
        {"exactly as wide", {0, 0, 600, 800}, {0, 0}, 580, 100, {100, 200, 200, 780}},
        {"one pixel wider: half", {0, 0, 600, 800}, {0, 0}, 581, 100, {100, 150, 200, 490}},
        {"more than twice as wide: a quarter", {0, 0, 600, 800}, {0, 0}, 1200, 100, {100, 125, 200, 500}},
        {"taller than the placeholder: half", {0, 0, 600, 800}, {0, 0}, 100, 486, {100, 343, 200, 250}},
        {"scrolled page", {0, 0, 600, 800}, {-30, -40}, 100, 100, {140, 240, 230, 330}},
        {"wide content keeps the top inside", {0, 0, 600, 1600}, {0, 0}, 100, 100, {0, 100, 400, 500}},
        {"wide content below the header", {60, 35, 660, 1635}, {0, 0}, 100, 100, {60, 160, 435, 535}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content->content = c.content;
        // The frame is in page coordinates, which are window coordinates minus this offset. With
        // -30 and -40 the placeholder's corner at left 200, top 100 becomes left 230, top 140 on
        // the page.
        viewer->drawing.globalOffset[0] = c.offset[0];
        viewer->drawing.globalOffset[1] = c.offset[1];
        PictureOnTheClipboard(c.width, c.height);
        // The page is not emptied between the cases, so the count is compared with the one just
        // before the command, and the new object is the last in the list.
        const int32_t before = Count();
        viewer->AddImageToTheViewerAsFilledObjectObjectsFromClipboard();
        ASSERT_EQ(Count(), before + 1);
        BXOtherPlotObjects* o = At(Count() - 1);
        EXPECT_EQ(Frame(o), c.frame);
        EXPECT_EQ(o->GetState(), kPageObjectFilledRectangle);
        EXPECT_EQ(o->IsSelected(), 0);
        EXPECT_EQ(o->ReportsChanges(), 1);
    }
    // The last case left a wide content below a header; the checks that follow use the 800 by 600
    // numbers again and need an unscrolled page.
    content->content = Rect{0, 0, 600, 800};
    viewer->drawing.globalOffset[0] = viewer->drawing.globalOffset[1] = 0;
    Rect placeholder{};
    viewer->ImagePlaceholderForTheContent(&placeholder);
    EXPECT_TRUE(placeholder.top == 100 && placeholder.left == 200 && placeholder.bottom == 585 &&
                placeholder.right == 780);

    // The file form places its image the same way.
    ScriptGetFile({PictFile(580, 100)});
    viewer->AddImageToTheViewerAsFilledObjectObjects();
    EXPECT_EQ(Frame(At(Count() - 1)), (std::vector<int32_t>{100, 200, 200, 780}));
}

// A pasted image is one user action: the first Undo takes back the paste alone (a new
// image object comes off the page, not left behind as an empty rectangle; an image put into
// the selected rectangle leaves it), the move made before stays, and the next Undo redoes.
TEST_F(SelectedObjectCommandsTest, APastedImageIsUndoneAloneAndRedone)
{
    struct Case {
        const char* name;
        bool intoSelected;
    };
    const Case cases[] = {{"onto the page", false}, {"into the selected rectangle", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyThePage(viewer);
        // The undo records of the previous case belong to objects that EmptyThePage took off the
        // page. They are purged so that the two Undo calls below meet only this case's move and
        // paste.
        viewer->PurgeGraphObjectUndoStack();
        // Left unselected, so that the paste cannot choose it as its target. It is there only to
        // carry an earlier action that the Undo must not touch.
        BXOtherPlotObjects* moved = Add(kPageObjectRectangle, 0);
        moved->StartToReportChanges();
        BXOtherPlotObjects* holder = nullptr;
        // The selected rectangle decides the path: with it, DoPasteCommand fills the rectangle;
        // without it, the paste adds a new object at the end of the page list.
        if (c.intoSelected) {
            holder = Add(kPageObjectRectangle, 1, longRect{100, 200, 100, 300});
            holder->StartToReportChanges();
        }
        longRect there{300, 340, 320, 380};
        // The flag is raised just for this one change and lowered again, which makes the move an
        // undo set of its own, apart from the paste that follows.
        viewer->SetNewUndoSetFlag(1);   // the move before, as a drag makes it
        moved->SetFrame(&there);
        viewer->SetNewUndoSetFlag(0);
        const std::vector<int32_t> movedFrame = Frame(moved);

        PictureOnTheClipboard(40, 20);
        viewer->DoPasteCommand();
        BXOtherPlotObjects* image = c.intoSelected ? holder : At(Count() - 1);
        // Guards the lookup above: had the paste added nothing, the last object on the page would
        // be the moved one, and the checks below would look at the wrong object.
        ASSERT_NE(image, moved);
        ASSERT_EQ(image->GetState(), kPageObjectFilledRectangle);
        const std::vector<int32_t> imageFrame = Frame(image);

        viewer->ExecuteTheOtherObjectsUndoStack();
        EXPECT_EQ(Frame(moved), movedFrame) << "the move before the paste stays";
        if (c.intoSelected) {
            EXPECT_EQ(image->GetState(), kPageObjectRectangle);
        } else {
            // The undone object is only marked as deleted, not freed. That is why the image
            // pointer can still be used here and why the next call can bring the same object back.
            EXPECT_TRUE(image->IsObjectSetAsUndoableDeleted());
        }

        // The same call now works the other way: after an undo it redoes the paste, with the image
        // in its former frame, and the earlier move is still left alone.
        viewer->ExecuteTheOtherObjectsUndoStack();
        EXPECT_FALSE(image->IsObjectSetAsUndoableDeleted());
        EXPECT_EQ(image->GetState(), kPageObjectFilledRectangle);
        EXPECT_EQ(Frame(image), imageFrame);
        EXPECT_EQ(Frame(moved), movedFrame);
    }
}

// PDF data on the clipboard go onto the page at their page's size: a page of an absurd size
// (3e10 points a side, whose object frame wrapped round to negative sides) is not pasted,
// while a page of an ordinary size is.
TEST_F(SelectedObjectCommandsTest, APastedPDFPageOfAnAbsurdSizeIsNotPlaced)
{
    // 30000000000 is far beyond the 2147483647 that a 32-bit frame coordinate can hold, so this
    // page must add no object. The 200 point page shows that the same path does place a page that
    // fits.
    const struct {
        const char* side;
        int32_t added;
    } cases[] = {{"30000000000", 0}, {"200", 1}};
    InternalClipboard* clipboard = app->GetInternalClipboard();
    // The clipboard belongs to the application, not to this test, so its mode is kept here and put
    // back after the loop.
    const PICTPDFStatus mode = clipboard->GetPICTvsPDFStatus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        EmptyThePage(viewer);
        const std::string bytes = OnePagePDF(c.side);
        Handle pdf = NewHandle(static_cast<Size>(bytes.size()));
        ASSERT_NE(pdf, nullptr);
        std::memcpy(*pdf, bytes.data(), bytes.size());
        clipboard->SetPICTvsPDFStatus(kPICTPDFStatusPDF);
        // The handle belongs to the clipboard from here on; the test must not dispose of it.
        clipboard->PutPDFOnClipboardAndGiveUpOwnership(pdf, nullptr, nullptr, 0);
        ASSERT_EQ(clipboard->IsThereAValidPictOrPDFCopyObject(), 1);
        const int32_t before = Count();
        viewer->AddImageToTheViewerAsFilledObjectObjectsFromClipboard();
        ASSERT_EQ(Count(), before + c.added);
        // One point of the page becomes one unit of the frame: bottom minus top is 200.
        if (c.added) EXPECT_EQ(Frame(At(Count() - 1))[1] - Frame(At(Count() - 1))[0], 200);
    }
    clipboard->SetPICTvsPDFStatus(mode);
}

TEST_F(SelectedObjectCommandsTest, ImageScalingFollowsTheWellScalingAndIgnoresLocks)
{
    BXOtherPlotObjects* image = Add(kPageObjectRectangle, 1);
    ASSERT_EQ(image->AssociatePictureWithObject(MakePicture(40, 20)), 1);
    // The lock is set before the first scaling, so the changed widths below show that a locked
    // image is resized all the same.
    image->SetLockState(1);
    // The percentage is multiplied by the well scaling and applied to the picture's own width of
    // 40, not to the current frame. 200 x 1.0 gives 80; then 100 x 0.5 gives 20, where half of the
    // current 80 would be 40.
    viewer->SetPictureFrameForSelectedObjects(200);
    EXPECT_EQ(image->GetFrame()->right - image->GetFrame()->left, 80);
    content->scaling = 0.5;
    viewer->SetPictureFrameForSelectedObjects(100);
    EXPECT_EQ(image->GetFrame()->right - image->GetFrame()->left, 20);
    // 25 x 0.039 is 0.975, and a result below 1 percent leaves the frame as it was, here at 20.
    content->scaling = 0.039;   // 25 x 0.039 is below 1 percent
    viewer->SetPictureFrameForSelectedObjects(25);
    EXPECT_EQ(image->GetFrame()->right - image->GetFrame()->left, 20);
}

TEST_F(SelectedObjectCommandsTest, SnappingMovesOrSetsCornersOnTheGridPoints)
{
    viewer->window.gridSettings.unit = kGridUnitCentimetres;
    // Asks the viewer itself for the grid point, so the expected frames follow the grid instead of
    // repeating its spacing. The pair is horizontal first, vertical second, while the frames list
    // the vertical values first. The grid unit must be set before this is called.
    auto grid = [&](long h, long v) {
        long gh = h, gv = v;
        viewer->FindNearestGridPosition(h, v, &gh, &gv);
        return std::pair<int32_t, int32_t>(static_cast<int32_t>(gh), static_cast<int32_t>(gv));
    };
    const longRect start{103, 161, 207, 289};   // top, bottom, left, right
    const auto tl = grid(start.left, start.top), br = grid(start.right, start.bottom);
    // If the corner already lay on a grid point, a command that did nothing would pass the cases
    // for the top-left corner.
    ASSERT_TRUE(tl.first != start.left || tl.second != start.top) << "the grid must move the corner";
    struct Case {
        int mode;
        std::vector<int32_t> frame;
    };
    const int32_t w = start.right - start.left, h = start.bottom - start.top;
    // Modes 1 and 2 move the whole object to bring its top-left or bottom-right corner onto the
    // grid, keeping the size of 82 by 58. Modes 4 and 5 set just that corner, and 7 sets both, so
    // the size may change. Modes 3 and 6 leave the object alone.
    std::vector<Case> cases = {
        {1, {tl.second, tl.second + h, tl.first, tl.first + w}},
        {2, {br.second - h, br.second, br.first - w, br.first}},
        {4, {tl.second, start.bottom, tl.first, start.right}},
        {5, {start.top, br.second, start.left, br.first}},
        {7, {tl.second, br.second, tl.first, br.first}},
        {3, {start.top, start.bottom, start.left, start.right}},
        {6, {start.top, start.bottom, start.left, start.right}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EmptyThePage(viewer);
        BXOtherPlotObjects* o = Add(kPageObjectRectangle, 1, start);
        // From 207 to 209 it is 2 wide. It must stay put in all modes, even in those that would
        // only move it.
        BXOtherPlotObjects* narrow = Add(kPageObjectRectangle, 1, longRect{103, 161, 207, 209});
        BXOtherPlotObjects* locked = Add(kPageObjectRectangle, 1, start);
        locked->SetLockState(1);
        // A line drawn down from the top-left corner: its frame's top lies below its bottom.
        BXOtherPlotObjects* line = Add(kPageObjectLine, 1, longRect{0, 0, 0, 0});
        // SetOrigo and SetLineEnd take horizontal before vertical. The line runs between the same
        // two corners as the rectangle, so both share one table of expected frames.
        line->SetOrigo(start.left, start.top);
        line->SetLineEnd(start.right, start.bottom);
        viewer->SnapSelectedObjectsToGrid(c.mode);
        EXPECT_EQ(Frame(o), c.frame);
        std::vector<int32_t> lineFrame = Frame(line);
        // The line's frame keeps the direction of drawing, so top and bottom are put in order
        // before the comparison. The origin is then checked against the smaller value, which would
        // fail if the snap had turned the line round.
        if (lineFrame[0] > lineFrame[1]) std::swap(lineFrame[0], lineFrame[1]);
        EXPECT_EQ(lineFrame, c.frame) << "a line drawn downwards snaps as the rectangle it spans";
        EXPECT_EQ(line->GetOrigo()->v, lineFrame[0]) << "and still runs downwards from its origin";
        EXPECT_EQ(Frame(narrow), (std::vector<int32_t>{103, 161, 207, 209})) << "2 units wide";
        EXPECT_EQ(Frame(locked), (std::vector<int32_t>{start.top, start.bottom, start.left, start.right}));
    }
}

TEST_F(SelectedObjectCommandsTest, DuplicationClonesSelectedObjectsButNeverChartAnchors)
{
    BXOtherPlotObjects* text = Add(kPageObjectTextLine, 1, longRect{10, 20, 30, 90});
    text->SetText("label");
    text->SetOrigo(30, 20);
    BXOtherPlotObjects* anchor = Add(kPageObjectChartAnchor, 1);
    Add(kPageObjectRectangle, 0);

    // For the clipboard: clones in place, selected, the originals keep their selection.
    VoidPointerStack* copies = viewer->DuplicateAllSelectedAndGiveMeThatNewStack();
    ASSERT_NE(copies, nullptr);
    // Three objects are on the page: the unselected rectangle is passed over as expected, and the
    // chart anchor is left out although it is selected.
    ASSERT_EQ(copies->Howmany(), 1);
    auto* copy = static_cast<BXOtherPlotObjects*>(copies->GetItem(0));
    EXPECT_EQ(copy->GetOrigo()->h, 30);
    EXPECT_EQ(copy->IsSelected(), 1);
    EXPECT_EQ(text->IsSelected(), 1);
    EXPECT_EQ(Count(), 3);
    // The clone was never put on the page, so the caller owns it as well as the list and deletes
    // each of them.
    delete copy;
    delete copies;

    // Onto the page: 12 right and 12 down, the clone selected and the original not.
    viewer->DuplicateAllSelectedOtherObjects();
    // The anchor is still selected but again gets no clone, so the page grows by one. The origin
    // moves from 30, 20 to 42, 32.
    ASSERT_EQ(Count(), 4);
    BXOtherPlotObjects* clone = At(3);
    EXPECT_EQ(clone->GetState(), kPageObjectTextLine);
    EXPECT_EQ(clone->GetOrigo()->h, 42);
    EXPECT_EQ(clone->GetOrigo()->v, 32);
    EXPECT_STREQ(clone->GetPointerToText(), "label");
    EXPECT_EQ(clone->IsSelected(), 1);
    EXPECT_EQ(text->IsSelected(), 0);

    // Nothing selected: no list.
    clone->SetSelected(0);
    // The text lost its selection to its clone in the step above, so with these two cleared
    // nothing is selected. The result is then a null pointer, not an empty list, and a caller has
    // to test for it.
    anchor->SetSelected(0);
    EXPECT_EQ(viewer->DuplicateAllSelectedAndGiveMeThatNewStack(), nullptr);
}

TEST_F(SelectedObjectCommandsTest, ClonesThatCannotBeInstalledAreFreedNotLost)
{
    // Three selected rectangles: the temporary list takes three items, the page the first
    // clone; the second install finds no memory. The second and third clones reach no list
    // and must be freed (the leak check of the test run sees any that is not).
    for (int k = 0; k < 3; ++k) Add(kPageObjectRectangle, 1, longRect{10 + k, 50 + k, 20, 80});
    // Takes out what was logged so far, so that the text searched for below can only come from
    // this duplication.
    TakeLog();
    SetVoidPointerStackPushFailureForTesting(5);   // four pushes go through, the fifth finds no memory
    viewer->DuplicateAllSelectedOtherObjects();
    SetVoidPointerStackPushFailureForTesting(0);
    // Pushes one to three fill the temporary list, the fourth puts the first clone on the page,
    // and the fifth fails: 3 + 1 = 4 objects. The installed clone comes from the rectangle with
    // top 10, moved down by 12 to 22.
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(At(3)->GetFrame()->top, 22);
    EXPECT_NE(TakeLog().find("@ dup 5tq2"), std::string::npos);

    // A clone list that cannot grow: no clone at all, for either form.
    for (int32_t i = 0; i < Count(); ++i) At(i)->SetSelected(1);
    // The second push is still one onto the temporary list. The clone already in that list is
    // given up too, so the page stays at 4. The failure is set anew before the next command so
    // that its pushes are counted from the start.
    SetVoidPointerStackPushFailureForTesting(2);
    viewer->DuplicateAllSelectedOtherObjects();
    EXPECT_EQ(Count(), 4);
    SetVoidPointerStackPushFailureForTesting(2);
    EXPECT_EQ(viewer->DuplicateAllSelectedAndGiveMeThatNewStack(), nullptr);
    // Zero switches the failure off. The setting is not part of the viewer, so leaving it on could
    // make a push in a later test fail.
    SetVoidPointerStackPushFailureForTesting(0);
}

TEST_F(SelectedObjectCommandsTest, RemovingEquationTagsReachesEveryEquationTextAndEveryChart)
{
    BXOtherPlotObjects* selected = Add(kPageObjectTextLine, 1);
    BXOtherPlotObjects* unselected = Add(kPageObjectTextLine, 0);
    BXOtherPlotObjects* plain = Add(kPageObjectTextLine, 0);
    // Two texts are marked as equations and the third is not. The removal has to clear both marks,
    // although none of the three is selected when the command runs.
    selected->SetInsertedAsEquation(1, 77);
    unselected->SetInsertedAsEquation(1, 78);
    AddChart();
    viewer->chart.curveFit.equationLabel = 2;
    // The viewer's main chart and the live chart added above keep their labels in separate blocks.
    // They start at 2 and 1, so each zero below has to come from the command.
    viewer->GetPointerToLiveCharsDataBlocktNo(0)->curveFit.equationLabel = 1;
    selected->SetSelected(0);   // nothing selected at all
    // The menu handler takes its choice from these two numbers, menu first and item second, so a
    // test sets them in place of opening the menu.
    viewer->objectMenuChoice[0] = 162;
    viewer->objectMenuChoice[1] = 4;
    viewer->HandleOperateOnSelectedOtherObjectsMenu(0);
    EXPECT_EQ(selected->IsItInsertedAsEquation(), 0);
    EXPECT_EQ(unselected->IsItInsertedAsEquation(), 0);
    EXPECT_EQ(plain->IsItInsertedAsEquation(), 0);
    EXPECT_EQ(viewer->chart.curveFit.equationLabel, 0);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->curveFit.equationLabel, 0);
}

TEST_F(SelectedObjectCommandsTest, EveryChoiceOfTheObjectsMenuReachesItsCommand)
{
    // One selected object of each kind the rows act on, with a locked twin where the row
    // respects locks.
    struct Row {
        int menu, item;
        std::function<bool(BXOtherPlotObjects* open, BXOtherPlotObjects* locked)> done;
        int kind = kPageObjectFilledRectangle;
    };
    const longRect f0{10, 50, 20, 80};
    // Both objects start with termination 3, thickness 4 and line type 1, so a locked twin still
    // at 3 or 4 was left alone. Menu 160 stores the item less one. In menu 161 items 5 and 8 give
    // 3 and 6, while item 1 gives 255. Locking, unlocking and line type reach the locked twin as
    // well. The unknown menu 999 changes no lock.
    const Row rows[] = {
        {3014, 13, [](auto* o, auto* l) { return o->IsLocked() && l->IsLocked(); }},
        {3014, 14, [](auto* o, auto* l) { return !o->IsLocked() && !l->IsLocked(); }},
        {160, 1, [](auto* o, auto* l) { return o->GetLineTermination() == 0 && l->GetLineTermination() == 3; },
         kPageObjectLine},
        {160, 3, [](auto* o, auto* l) { return o->GetLineTermination() == 2 && l->GetLineTermination() == 3; },
         kPageObjectLine},
        {161, 1, [](auto* o, auto* l) { return o->GetLineThickness() == 255 && l->GetLineThickness() == 4; }},
        {161, 2, [](auto* o, auto* l) { return o->GetLineThickness() == 4 && l->GetLineThickness() == 4; }},
        {161, 5, [](auto* o, auto* l) { return o->GetLineThickness() == 3 && l->GetLineThickness() == 4; }},
        {161, 8, [](auto* o, auto* l) { return o->GetLineThickness() == 6 && l->GetLineThickness() == 4; }},
        {162, 1, [](auto* o, auto* l) { return !o->HasAFill() && l->HasAFill(); }},
        {162, 2, [](auto* o, auto* l) { return !o->HasALine() && l->HasALine(); }},
        {170, 5, [](auto* o, auto* l) { return o->GetLineType() == 5 && l->GetLineType() == 5; }},
        {999, 1, [](auto* o, auto* l) { return !o->IsLocked() && l->IsLocked(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.menu) + "/" + std::to_string(r.item));
        EmptyThePage(viewer);
        BXOtherPlotObjects* open = Add(r.kind, 1, f0);
        BXOtherPlotObjects* locked = Add(r.kind, 1, f0);
        for (BXOtherPlotObjects* o : {open, locked}) {
            o->SetLineTermination(3);
            o->SetLineThickness(4);
            o->SetLineType(1);
        }
        locked->SetLockState(1);
        viewer->objectMenuChoice[0] = r.menu;
        viewer->objectMenuChoice[1] = r.item;
        viewer->HandleOperateOnSelectedOtherObjectsMenu(0);
        EXPECT_TRUE(r.done(open, locked));
    }

    // Snapping and image sizes reach their commands with the row's number.
    EmptyThePage(viewer);
    BXOtherPlotObjects* image = Add(kPageObjectRectangle, 1);
    ASSERT_EQ(image->AssociatePictureWithObject(MakePicture(40, 20)), 1);
    // Items count from 1 and the array from 0, hence k - 1. Each size is taken from the picture's
    // width of 40 and not from the previous step: 300 percent gives 120 although the frame was 160
    // just before, and 75 percent gives 30.
    const int percents[] = {400, 300, 200, 100, 75, 50, 25};
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        viewer->objectMenuChoice[0] = 173;
        viewer->objectMenuChoice[1] = k;
        viewer->HandleOperateOnSelectedOtherObjectsMenu(0);
        EXPECT_EQ(image->GetFrame()->right - image->GetFrame()->left, 40 * percents[k - 1] / 100);
    }
    viewer->window.gridSettings.unit = kGridUnitCentimetres;
    longRect odd{103, 161, 207, 289};
    image->SetFrame(&odd);
    long gh = odd.left, gv = odd.top;
    viewer->FindNearestGridPosition(odd.left, odd.top, &gh, &gv);
    // Item 1 of this menu is snap mode 1, so the top-left corner must land on the grid point found
    // above.
    viewer->objectMenuChoice[0] = 172;
    viewer->objectMenuChoice[1] = 1;
    viewer->HandleOperateOnSelectedOtherObjectsMenu(0);
    EXPECT_EQ(image->GetFrame()->left, gh);
    EXPECT_EQ(image->GetFrame()->top, gv);

    // The charts' menu: lock and unlock, then snapping; another menu does nothing.
    viewer->HandleOperateOnSelectedLiveChartsEtc(1, 3007);
    EXPECT_EQ(image->IsLocked(), 1);
    viewer->HandleOperateOnSelectedLiveChartsEtc(2, 3007);
    EXPECT_EQ(image->IsLocked(), 0);
    // This handler takes the item first and the menu second. Item 1 locked the image under menu
    // 3007; under 3008 the same item must leave it unlocked.
    viewer->HandleOperateOnSelectedLiveChartsEtc(1, 3008);
    EXPECT_EQ(image->IsLocked(), 0);
}

TEST_F(SelectedObjectCommandsTest, TheZLevelPaletteEditorOpensOnceWithTheViewersMapping)
{
    for (int j = 0; j < 256; ++j) {
        // Each entry gets its own value, and only the odd ones count as set. Entry 7 is therefore
        // 3.5 and set, entry 8 is not set, and a shift by one entry would show.
        viewer->drawing.legendValues[j] = j * 0.5;
        viewer->drawing.legendValueSet[j] = j % 2;
    }
    // Starts from a value the command does not use, so the 4 checked below was written by opening
    // the editor.
    viewer->legendEditors.paletteMode = -1;
    viewer->objectMenuChoice[0] = 3014;
    viewer->objectMenuChoice[1] = 23;
    viewer->HandleOperateOnSelectedOtherObjectsMenu(0);
    // The cast gives null both when no editor was opened and when some other window was, so the
    // assertion after it covers the two cases.
    auto* editor = dynamic_cast<ColorPaletteBuild*>(viewer->legendEditors.palette);
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->GetPointerToWindowTitle(), "Graphic Viewer Color Palette Editor (Z-Level)");
    // The pointers are equal, so the editor was handed the viewer's own palette as its input and
    // not a copy of it.
    EXPECT_EQ(editor->GetInputPalette(), viewer->GetPointerToViewersZmapColorPalette());
    EXPECT_EQ(editor->GetPaletteToDFPMappings()[7], 3.5);
    EXPECT_EQ(editor->GetPaletteToDFPMappingsDefinedPoints()[7], 1);
    EXPECT_EQ(editor->GetPaletteToDFPMappingsDefinedPoints()[8], 0);
    // UpdateMappings took them up: Reset comes back to them.
    EXPECT_EQ(editor->GetReferenceMappings()[7], 3.5);
    EXPECT_EQ(editor->GetReferenceDefinedPoints()[7], 1);
    EXPECT_EQ(viewer->legendEditors.paletteMode, 4);
    EXPECT_TRUE(editor->WasWindowCreationSuccessful());

    // The menu choice is still 3014 and 23, so this asks for the editor a second time. The pointer
    // must not change; a second editor in its place would leave the first without an owner.
    viewer->HandleOperateOnSelectedOtherObjectsMenu(0);
    EXPECT_EQ(viewer->legendEditors.palette, editor) << "the open editor stays the one";
}

TEST_F(SelectedObjectCommandsTest, TheObjectsMenuHandsItsOtherChoicesOn)
{
    // Flips of a line swap its ends; a locked line keeps them.
    BXOtherPlotObjects* line = Add(kPageObjectLine, 1);
    line->SetOrigo(10, 20);
    line->SetLineEnd(60, 90);
    BXOtherPlotObjects* locked = Add(kPageObjectLine, 1);
    locked->SetOrigo(10, 20);
    locked->SetLineEnd(60, 90);
    locked->SetLockState(1);
    // The last argument is passed to the handler as it is; only the legend command below sets it
    // to 1.
    auto choose = [&](int menu, int item, int secondLegend = 0) {
        viewer->objectMenuChoice[0] = menu;
        viewer->objectMenuChoice[1] = item;
        viewer->HandleOperateOnSelectedOtherObjectsMenu(secondLegend);
    };
    // Item 3 swaps the horizontal ends, 10 and 60; item 4 swaps the vertical ones, 20 and 90. The
    // second flip works on the line already flipped once, and the two directions do not affect
    // each other.
    choose(3014, 3);
    EXPECT_EQ(line->GetOrigo()->h, 60);
    EXPECT_EQ(line->GetLineEnd()->h, 10);
    EXPECT_EQ(locked->GetOrigo()->h, 10);
    choose(3014, 4);
    EXPECT_EQ(line->GetOrigo()->v, 90);
    EXPECT_EQ(locked->GetOrigo()->v, 20);

    // An image from a file into the first selected holder.
    BXOtherPlotObjects* holder = Add(kPageObjectRectangle, 1);
    ScriptGetFile({PictFile(30, 20)});
    choose(3014, 10);
    EXPECT_EQ(holder->GetState(), kPageObjectFilledRectangle);

    // The axis, legend and polygon commands.
    choose(3014, 20);
    choose(3014, 21, 1);
    choose(3014, 22);
    choose(133, 1);
    choose(133, 2);
    // This item has no command behind it among those recorded: the log checked next must end with
    // "carve ".
    choose(133, 3);
    EXPECT_EQ(content->calls, "axis legend1 item clip carve ");
}
