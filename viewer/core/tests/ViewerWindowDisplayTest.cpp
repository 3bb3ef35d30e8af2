// A new viewer window on the display, made the user's way: File > New Visualization &
// Statistics Pipeline… with one worksheet open shows it with its title, its header band,
// tools and empty page; its picture is kept for the developer to look at.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/commands/Commands.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/PictureInk.h"

#include <string>

namespace {

class ViewerWindowDisplayTest : public ViewerDisplayTest {};

TEST_F(ViewerWindowDisplayTest, TheNewPipelineCommandShowsAViewerWithItsHeaderAndTools)
{
    ASSERT_TRUE(source->IsRegistered());
    ViewerInteraction* viewer = OpenANewPipeline();
    ASSERT_NE(viewer, nullptr);
    WindowRef w = viewer->GetWindowPtr();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(IsWindowVisible(w));
    CFStringRef shown = nullptr;
    ASSERT_EQ(CopyWindowTitleAsCFString(w, &shown), noErr);
    const std::string title = PlatformCFStringUTF8(shown);
    CFRelease(shown);
    EXPECT_NE(title.find(".qvi"), std::string::npos) << title;
    EXPECT_EQ(title.find(".qws"), std::string::npos) << title;
    EXPECT_EQ(viewer->chart.chartType, kChartTypeNone);

    // The controls the user sees are where the layout puts them.
    Rect r{};
    GetControlBounds(viewer->controls.chartTypeButtons[8], &r);
    EXPECT_EQ(r.left, 35 + 42 * 8);
    EXPECT_EQ(r.top, 4);
    GetControlBounds(viewer->controls.tools[15], &r);
    EXPECT_EQ(r.top, 603);
    // Each chart-type button shows the icon of its first item: column, bar and area for 2.
    ControlButtonContentInfo content{};
    GetBevelButtonContentInfo(viewer->controls.chartTypeButtons[2], &content);
    EXPECT_EQ(content.contentType, kControlContentIconRef);
    EXPECT_EQ(content.u.iconRef, app->GetViewersIconRef(28));
    EXPECT_TRUE(IsControlVisible(viewer->controls.header));
    EXPECT_TRUE(IsControlVisible(viewer->controls.tools[0]));
    // The viewer's drawing loop draws its controls on each update; until it exists the
    // test draws them so, the light among them.
    DrawControls(w);
    // The light's letters X and Z, one above the other at its left edge.
    auto inked = [&](int top) {
        for (int v = top; v < top + 12; ++v)
            for (int h = 5; h < 13; ++h)
                if (const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h, v); (p >> 24) && (p & 0xFF) < 0x80)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(4));
    EXPECT_TRUE(inked(20));
    EXPECT_FALSE(inked(42));   // below the light
    // The marker button shows the first marker and the colour button its colour: their
    // pictures hold ink, as the screen shows them.
    for (ControlRef swatch : {viewer->controls.markerButton, viewer->controls.markerColourButton}) {
        ASSERT_NE(swatch, nullptr);
        ControlButtonContentInfo shown{};
        GetBevelButtonContentInfo(swatch, &shown);
        ASSERT_EQ(shown.contentType, kControlContentPictHandle);
        EXPECT_GT(InkOfPicture(shown.u.picture), 10);
    }
    EXPECT_EQ(SaveWindowsAsSeenToPNG({w}, Png("viewer-new-window.png").c_str()), 1);
}

} // namespace
