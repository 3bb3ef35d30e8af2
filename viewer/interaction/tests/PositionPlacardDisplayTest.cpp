// The page-position placard at the foot of a shown viewer, drawn with the display's theme:
// each position replaces the last one, whatever was shown before it.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/SettledLoop.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <array>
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

// The window shrunk keeps its old pixels where the placard now lies, the page's among them;
// the update that follows paints the placard's ground and its last position over them.
TEST_F(PositionPlacardDisplayTest, AnUpdateAfterTheWindowShrankShowsThePlacardOnly)
{
    PlacardAfter(72, 144);
    PumpUntilSettled();
    SizeWindow(viewer->GetWindowPtr(), 700, 450, true);
    EventRecord update{};
    viewer->Update(update);
    Rect port{};
    GetPortBounds(viewer->GetBaseWindowPort(), &port);
    ASSERT_EQ(port.bottom - port.top, 450);
    auto strip = [&] {
        std::vector<uint32_t> pixels;
        for (int v = port.bottom - 13; v < port.bottom - 2; ++v)
            for (int h = 72; h < 229; ++h) pixels.push_back(ProbePortPixel(viewer->GetBaseWindowPort(), h, v));
        return pixels;
    };
    const std::vector<uint32_t> updated = strip();
    viewer->DrawThePositionPlacard();
    EXPECT_TRUE(updated == strip());
}

// A position drawn at a mouse move reaches the screen at once: it is drawn outside any
// update, and the screen kept showing the old position until the next click.
TEST_F(PositionPlacardDisplayTest, APositionDrawnAtAMouseMoveReachesTheScreen)
{
    PumpUntilSettled();
    GtkWidget* canvas = GetWindowCanvas(viewer->GetWindowPtr());
    ASSERT_TRUE(canvas && gtk_widget_get_window(canvas));
    Rect port{};
    GetPortBounds(viewer->GetBaseWindowPort(), &port);
    for (int dh : {333, 72}) {
        const std::vector<uint32_t> drawn = PlacardAfter(dh, 144);
        PumpUntilSettled();
        GdkPixbuf* shown = gdk_pixbuf_get_from_window(gtk_widget_get_window(canvas), 70, port.bottom - 15, 161, 15);
        ASSERT_NE(shown, nullptr);
        const unsigned char* screen = gdk_pixbuf_read_pixels(shown);
        const int stride = gdk_pixbuf_get_rowstride(shown), channels = gdk_pixbuf_get_n_channels(shown);
        int differ = 0;
        // Inside its edges: the toolkit's frames of the window's foot lie over those.
        for (int y = 2; y < 13; ++y)
            for (int x = 2; x < 159; ++x) {
                const unsigned char* s = screen + y * stride + x * channels;
                const uint32_t d = drawn[static_cast<size_t>(y * 161 + x)];
                if (s[0] != ((d >> 16) & 0xFF) || s[1] != ((d >> 8) & 0xFF) || s[2] != (d & 0xFF)) ++differ;
            }
        g_object_unref(shown);
        EXPECT_EQ(differ, 0) << "the position drawn for " << dh;
    }
}

// The rulers' marks drawn at a mouse move reach the screen at once, and the next move takes
// the old ones away there too.
TEST_F(PositionPlacardDisplayTest, RulerMarksDrawnAtAMouseMoveReachTheScreen)
{
    viewer->drawing.rulersShown = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    PumpUntilSettled();
    GtkWidget* canvas = GetWindowCanvas(viewer->GetWindowPtr());
    ASSERT_TRUE(canvas && gtk_widget_get_window(canvas));
    const longRect frame = viewer->well.printableArea;
    const int h = static_cast<int>(frame.left + 157), v = static_cast<int>(frame.top + 93);
    // The top ruler's column over h and the left ruler's row over v, as the screen shows them.
    auto shown = [&] {
        std::vector<uint32_t> pixels;
        for (const auto& [x, y, w, hgt] : {std::array<int, 4>{h, static_cast<int>(frame.top) - 12, 1, 12},
                                           std::array<int, 4>{static_cast<int>(frame.left) - 12, v, 12, 1}}) {
            GdkPixbuf* p = gdk_pixbuf_get_from_window(gtk_widget_get_window(canvas), x, y, w, hgt);
            if (!p) return std::vector<uint32_t>{};
            const unsigned char* s = gdk_pixbuf_read_pixels(p);
            const int stride = gdk_pixbuf_get_rowstride(p), channels = gdk_pixbuf_get_n_channels(p);
            for (int j = 0; j < hgt; ++j)
                for (int i = 0; i < w; ++i) {
                    const unsigned char* c = s + j * stride + i * channels;
                    pixels.push_back((uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2]);
                }
            g_object_unref(p);
        }
        return pixels;
    };
    const std::vector<uint32_t> before = shown();
    ASSERT_EQ(before.size(), 24u);
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(viewer->GetBaseWindowPort());
    auto moveTo = [&](int dh, int dv) {
        Point p{static_cast<int16_t>(v + dv), static_cast<int16_t>(h + dh)};
        viewer->DrawMousePositionInRuler(&p);
        PumpUntilSettled();
    };
    moveTo(0, 0);
    const std::vector<uint32_t> marked = shown();
    int changed[2] = {0, 0};
    for (size_t k = 0; k < marked.size(); ++k) changed[k / 12] += marked[k] != before[k];
    EXPECT_GT(changed[0], 3) << "the top ruler's mark";
    EXPECT_GT(changed[1], 3) << "the left ruler's mark";
    moveTo(40, 40);
    EXPECT_TRUE(shown() == before) << "the marks moved away";
    SetPort(previous);
}

} // namespace
