// A new viewer on the display paints its page on its update, as the user sees it after
// File > New Visualization & Statistics Pipeline…: the surround's greys, the white page
// with its black edges and its shadow, the rulers and grid guide, around the empty pane.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/commands/Commands.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <string>

namespace {

class ViewerPageDisplayTest : public ViewerDisplayTest {};

TEST_F(ViewerPageDisplayTest, ANewViewerPaintsItsPageOnItsUpdate)
{
    ViewerInteraction* viewer = OpenANewPipeline();
    ASSERT_NE(viewer, nullptr);
    WindowRef w = viewer->GetWindowPtr();
    ASSERT_NE(w, nullptr);
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);   // 100 %
    viewer->drawing.rulersShown = 1;
    viewer->window.gridSettings.gridOn = 1;
    const int passes = viewer->drawing.passes;
    EventRecord update{};
    viewer->Update(update);
    DrawControls(w);
    ASSERT_EQ(viewer->drawing.passes, passes + 1) << ReadLog();

    CGrafPtr port = viewer->GetBaseWindowPort();
    auto pixel = [&](int h, int v) { return ProbePortPixel(port, h, v) & 0xFFFFFF; };
    auto grey = [](uint32_t g) { return g << 16 | g << 8 | g; };
    Rect bounds{};
    GetWindowPortBounds(w, &bounds);
    const longRect frame = viewer->well.printableArea;
    const longRect area = viewer->well.livePrintableArea;
    const int v = (area.top + std::min<int>(area.bottom, bounds.bottom - 16)) / 2;
    // The surround's greys at its inner edges.
    EXPECT_EQ(pixel(35, v), grey(0x8F));
    EXPECT_EQ(pixel(36, v), grey(0xAF));
    EXPECT_EQ(pixel(37, v), grey(0xDF));
    EXPECT_EQ(pixel(38, v), grey(0xEF));
    // The page's edge, its frame and the white page inside.
    EXPECT_EQ(pixel(frame.left, v), 0u);
    EXPECT_EQ(pixel(area.left, v), 0u);
    EXPECT_EQ(pixel(area.left + 40, v), grey(0xFF));
    EXPECT_EQ(pixel(area.left + 40, area.top), 0u);
    // The horizontal ruler's inch mark 72 pixels from the page's origin at 100 % and 72 dpi.
    EXPECT_EQ(pixel(area.left + 72, frame.top - 11), 0u);
    EXPECT_EQ(pixel(area.left + 67, frame.top - 11), grey(0xFF));
    EXPECT_EQ(SaveWindowsAsSeenToPNG({w}, Png("viewer-page.png").c_str()), 1);
}

} // namespace
