// The chart gallery as a sheet of its viewer: while it is open the viewer behind it, gone
// from the front and drawn again, shows its page as before and its magnification as its own.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "dialogs/viewer/ViewerToolDialogs.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class ChartGallerySheetTest : public SquaresScatterViewerTest {
protected:
    std::string Magnification()
    {
        std::string title;
        GetControlTitleUTF8(viewer->controls.magnification, &title);
        return title;
    }
    cairo_surface_t* Snapshot(const char* name)
    {
        const std::string path = Png(name);
        if (SnapshotWindowToPNG(viewer->GetWindowPtr(), path.c_str()) != 1) return nullptr;
        return cairo_image_surface_create_from_png(path.c_str());
    }
};

TEST_F(ChartGallerySheetTest, ThePageAndTheMagnificationStayTheViewersWhileTheGalleryIsOpen)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    ASSERT_EQ(SetSelectionLists(viewer, {{0}, {1}}), 1);
    SetVariablePicks(viewer, 0, 1);
    ShowWindow(viewer->GetWindowPtr());
    EventRecord event{};
    viewer->Update(event);
    PumpFor(200);
    const std::string magnification = Magnification();
    EXPECT_NE(magnification, "");
    cairo_surface_t* before = Snapshot("gallery-sheet-before.png");
    ASSERT_NE(before, nullptr);

    viewer->DoOpenViewerChartGallery();
    ASSERT_NE(viewer->toolWindows.gallery, nullptr);
    // Its first showing draws the pictures the cache does not hold, each from a viewer of
    // its own over the gallery's sample.
    auto* gallery = static_cast<ViewerChartGalleryDialog*>(viewer->toolWindows.gallery.get());
    gallery->DrawChartGallery(UDialogUtils::GetItemControlHandle(gallery->GetfDialogPtr(), 4));
    // The sheet takes the front: the viewer goes behind it and is drawn again there.
    viewer->Deactivate(event);
    viewer->Idle();
    viewer->Update(event);
    PumpFor(300);
    cairo_surface_t* during = Snapshot("gallery-sheet-during.png");
    ASSERT_NE(during, nullptr);
    // The header's lights are drawn by every update; the page is below the header.
    for (cairo_surface_t* s : {before, during}) {
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(s), kViewerHeaderHeight);
        cairo_fill(cr);
        cairo_destroy(cr);
    }
    EXPECT_EQ(CompareSurfaces(before, during, 8), 0) << "the page behind the gallery is drawn as it was";
    EXPECT_EQ(Magnification(), magnification);
    cairo_surface_destroy(before);
    cairo_surface_destroy(during);
    viewer->toolWindows.gallery.reset();
}

} // namespace
