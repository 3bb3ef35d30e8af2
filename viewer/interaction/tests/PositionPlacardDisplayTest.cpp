// The page-position placard at the foot of a shown viewer, drawn with the display's theme:
// each position replaces the last one, whatever was shown before it.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PositionPlacardDisplayTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        int status = 0;
        viewer = MakeHeadlessViewerLayers({source}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        SizeWindow(viewer->GetWindowPtr(), 700, 600, false);
        ShowWindow(viewer->GetWindowPtr());
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);   // 100 %
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->GetImageWellRect(well);
        viewer->tracking.placardShown = 1;
    }
    // The placard drawn for a point of the well, and its pixels.
    std::vector<uint32_t> PlacardAfter(int dh, int dv)
    {
        Point p{static_cast<int16_t>(well.top + dv), static_cast<int16_t>(well.left + dh)};
        viewer->DrawMousePositionInPositionPlacard(&p);
        Rect port{};
        GetPortBounds(viewer->GetBaseWindowPort(), &port);
        std::vector<uint32_t> pixels;
        for (int v = port.bottom - 15; v < port.bottom; ++v)
            for (int h = 70; h < 231; ++h) pixels.push_back(ProbePortPixel(viewer->GetBaseWindowPort(), h, v));
        return pixels;
    }
    ViewerInteraction* viewer = nullptr;
    longRect well{};
};

TEST_F(PositionPlacardDisplayTest, APositionReplacesTheOneShownBefore)
{
    // The same position after two different ones looks the same, also when the port's clip
    // is the page's, as it is in the middle of a mouse move over the chart.
    for (bool clippedToThePage : {false, true}) {
        auto draw = [&](int dh, int dv) {
            GrafPtr previous = nullptr;
            GetPort(&previous);
            SetPort(viewer->GetBaseWindowPort());
            if (clippedToThePage) {
                const Rect page{static_cast<int16_t>(well.top), static_cast<int16_t>(well.left),
                                static_cast<int16_t>(well.top + 200), static_cast<int16_t>(well.left + 200)};
                ClipRect(&page);
            }
            SetPort(previous);
            return PlacardAfter(dh, dv);
        };
        draw(333, 444);
        const std::vector<uint32_t> afterTheFirst = draw(72, 144);
        draw(1, 7);
        const std::vector<uint32_t> afterTheSecond = draw(72, 144);
        EXPECT_TRUE(afterTheFirst == afterTheSecond) << (clippedToThePage ? "clipped to the page" : "unclipped");
    }
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), Png("viewer-position-placard.png").c_str()), 1);
}

} // namespace
