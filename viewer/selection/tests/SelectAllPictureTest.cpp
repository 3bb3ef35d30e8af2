// Select All on a drawn page as a person sees it: every object and the chart selected, and
// the screen pass drawing the frame around them with its handles.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "tests/support/SourceFolder.h"
#include "tests/support/SurfacePixels.h"

#include <cairo.h>
#include <gtest/gtest.h>


namespace {

class SelectAllPictureTest : public HeadlessViewerLayersTest {};

TEST_F(SelectAllPictureTest, TheFrameAroundEverythingIsDrawnWithItsHandles)
{
    long row = -1, column = -1;
    ASSERT_TRUE(viewer->GetIndicesForThisDiagramID(24, &row, &column));
    ASSERT_TRUE(SetChartTypeThroughGridCell(viewer, int(column), int(row + 1)));
    SetVariablePicks(viewer, 0, 1);
    SetSelectedTool(viewer, 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);   // places the chart's pane
    auto* text = new BXOtherPlotObjects(viewer);
    text->SetState(kPageObjectTextLine);
    longRect line{64, 80, 60, 260};
    text->SetFrame(&line);
    text->SetText("Selected by Select All");
    text->SetOrigo(60, 80);
    viewer->pages.objects->Push(text);
    auto* box = new BXOtherPlotObjects(viewer);
    box->SetState(kPageObjectFilledRectangle);
    longRect f{120, 220, 420, 560};
    box->SetFrame(&f);
    viewer->pages.objects->Push(box);

    viewer->DoSelectAllCommand();
    EXPECT_EQ(text->IsSelected(), 1);
    EXPECT_EQ(box->IsSelected(), 1);
    EXPECT_EQ(viewer->chart.frameSelected, 1);
    const Rect e = viewer->window.encapsulatingFrame;
    EXPECT_LE(e.left, 60);
    EXPECT_GE(e.right, 560);
    EXPECT_LE(e.top, viewer->chart.frame.top);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* image = ScreenPassImage(viewer);
    ASSERT_NE(image, nullptr);
    (void)cairo_surface_write_to_png(image, QuorelSourcePath("/build/viewer-select-all.png").c_str());
    const int dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
    const int hx = e.left + dx - 4, hy = e.top + dy;
    ASSERT_TRUE(hx >= 0 && hy >= 0 && hx < cairo_image_surface_get_width(image) &&
                hy < cairo_image_surface_get_height(image))
        << hx << "," << hy << " in " << cairo_image_surface_get_width(image) << "x"
        << cairo_image_surface_get_height(image) << "; frame " << e.top << " " << e.left << " " << e.bottom << " "
        << e.right;
    // The left side of the top-left handle square, 4 pixels outside the frame's corner.
    EXPECT_NE(PixelAt(image, hx, hy), 0xFFFFFFu) << "no handle at the frame's corner";
    cairo_surface_destroy(image);
}

} // namespace
