// Sizing the viewer window: a new viewer grows to the screen's work area (and keeps the size
// it is made with when that is switched off), a live-resize step paints the well with the
// outlines of the charts and page objects mapped onto the new page area, and a size the
// window manager gives takes the chart along with the page.
#include "viewer/interaction/WindowResize.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/platform/WindowUtilities.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class ViewerInteraction;

namespace {

class WindowResizeTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        source = new HeadlessWorksheet("Squares", {{"x", kBXSubNumbers, {"1", "2", "3"}},
                                                   {"y", kBXSubNumbers, {"1", "4", "9"}}});
    }
    void TearDown() override
    {
        SetNewViewersExpandToTheWorkArea(true);
        delete viewer;
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    void Make()
    {
        int status = 0;
        viewer = MakeHeadlessViewerLayers({source}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
    }
    Rect Port() const
    {
        Rect port{};
        GetPortBounds(viewer->GetBaseWindowPort(), &port);
        return port;
    }
    HeadlessWorksheet* source = nullptr;
    ViewerInteraction* viewer = nullptr;
};

TEST_F(WindowResizeTest, ANewViewerFillsTheWorkAreaDownToItsPageAndItsControlsFollow)
{
    ASSERT_TRUE(NewViewersExpandToTheWorkArea());
    Make();
    Rect frame{}, bounds{};
    GetWindowBounds(viewer->GetWindowPtr(), kWindowContentRgn, &frame);
    ASSERT_EQ(Bx_GetAvailableWindowPositioningBounds(viewer->GetWindowPtr(), &bounds, 2), noErr);
    const Rect port = Port();
    const long wide = port.right - port.left, high = port.bottom - port.top;
    // Never beyond the work area, and larger than the size it is made with (the server's
    // screen is 1600 x 1200; how far the page shrinks it back the margin cases pin down).
    EXPECT_LE(wide, bounds.right - frame.left - bounds.left);
    EXPECT_LE(high, bounds.bottom - frame.top - bounds.top);
    EXPECT_GT(high, 640);
    // The scroll bars and the bottom placard sit on the grown window's edges.
    Rect bar{};
    GetControlBounds(viewer->controls.horizontalScrollBar, &bar);
    EXPECT_EQ(bar.bottom, port.bottom + 1);
    GetControlBounds(viewer->controls.verticalScrollBar, &bar);
    EXPECT_EQ(bar.right, port.right + 1);
    GetControlBounds(viewer->controls.bottomPlacard, &bar);
    EXPECT_EQ(bar.bottom, port.bottom + 1);
}

TEST_F(WindowResizeTest, SwitchedOffANewViewerKeepsTheSizeItIsMadeWith)
{
    SetNewViewersExpandToTheWorkArea(false);
    Make();
    const Rect port = Port();
    EXPECT_EQ(port.right - port.left, 984);   // the viewer window's own size
    EXPECT_EQ(port.bottom - port.top, 640);
}

TEST_F(WindowResizeTest, ALiveResizeStepOutlinesTheObjectsWhereTheNewScalePutsThem)
{
    Make();
    SizeTheViewerWindow(viewer, 900, 800);
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);   // 100 %
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const longRect old = viewer->well.livePrintableArea;
    auto add = [&](int kind, longRect f) {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        o->SetFrame(&f);
        RGBColor red{0xFFFF, 0, 0};
        o->SetFillColor(&red);
        viewer->pages.objects->Push(o);
    };
    const longRect box{old.top + 200, old.top + 300, old.left + 200, old.left + 400};
    add(kPageObjectFilledRectangle, box);
    add(kPageObjectOval, longRect{old.top + 40, old.top + 90, old.left + 300, old.left + 380});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    viewer->resizeStacks[0] = viewer->MakeTheChartFrameStackForResize();
    viewer->resizeStacks[1] = viewer->MakeTheObjectFrameStackForResize();
    ASSERT_NE(viewer->resizeStacks[1], nullptr);
    ASSERT_EQ(viewer->resizeStacks[1]->Howmany(), 2);

    SetBevelButtonMenuValue(viewer->controls.magnification, 7);   // 50 %, as the drag shrinks the page
    viewer->RespondToLiveResize(nullptr);
    const longRect now = viewer->well.livePrintableArea;
    ASSERT_LT(now.right - now.left, old.right - old.left);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("window-resize-live-outlines.png").c_str());
    auto pixel = [&](long h, long v) {
        const unsigned char* data = cairo_image_surface_get_data(shown);
        return *reinterpret_cast<const uint32_t*>(data + v * cairo_image_surface_get_stride(shown) + 4 * h) &
               0xFFFFFF;
    };
    auto mapH = [&](long h) {
        return now.left + (h - old.left) * (now.right - now.left) / (old.right - old.left);
    };
    auto mapV = [&](long v) {
        return now.top + (v - old.top) * (now.bottom - now.top) / (old.bottom - old.top);
    };
    const long top = mapV(box.top), left = mapH(box.left), right = mapH(box.right), bottom = mapV(box.bottom);
    // The rectangle is framed in grey at its mapped place, its inside left unpainted: only
    // outlines are drawn while the size box moves.
    const uint32_t edge = pixel((left + right) / 2, top);
    EXPECT_LT(edge & 0xFF, 0x80) << std::hex << edge;
    EXPECT_EQ((edge >> 16) & 0xFF, edge & 0xFF) << std::hex << edge;
    EXPECT_NE(pixel((left + right) / 2, (top + bottom) / 2), 0xFF0000u);
    // Nothing stays where the rectangle was before the scale changed.
    EXPECT_NE(pixel(box.left + 150, box.bottom - 1), edge);
    cairo_surface_destroy(shown);
    delete viewer->resizeStacks[0];
    delete viewer->resizeStacks[1];
    viewer->resizeStacks[0] = viewer->resizeStacks[1] = nullptr;
}

// The window manager sizes the window with no resize of the viewer's own after it: the
// fitted page changes its scale and the chart keeps its share of the page.
TEST_F(WindowResizeTest, ASizeFromOutsideTakesTheChartAlongWithThePage)
{
    Make();
    SetBevelButtonMenuValue(viewer->controls.magnification, 1);   // fit in window
    SizeTheViewerWindow(viewer, 900, 1000);
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(viewer->chart.frame.left, -1);
    const std::vector<double> before = ChartShareOfThePage(viewer);
    const double scale = viewer->GetImageWellScaling();
    SizeWindow(viewer->GetWindowPtr(), 700, 600, true);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_LT(viewer->GetImageWellScaling(), scale * 0.9) << "the fitted page shrank";
    const std::vector<double> after = ChartShareOfThePage(viewer);
    for (size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(after[k], before[k], 0.01) << "side " << k;
}

} // namespace
