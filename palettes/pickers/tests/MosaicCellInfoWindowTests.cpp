// The mosaic cell information window: its six lines, the ways it closes (a click in it, a
// press outside, Escape, a press from elsewhere released after moving in) with queued
// input, and on the virtual X server as the screen shows it, closed by a real click (the
// second suite runs on its own).
#include "palettes/pickers/MosaicCellInfoWindow.h"
#include "palettes/pickers/tests/PickerRealInputFixture.h"

#include "app/application/HeadlessApplication.h"
#include "charts/scatter/MosaicCellInfo.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/events/Events.h"
#include "platform/core/System.h"
#include "platform/events/Timers.h"
#include "platform/testing/SettledLoop.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"
#include "tests/support/SourceFolder.h"
#include "tests/support/GuardedModalLoop.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct Record {
    MosaicCellInfo* r;
    Record(double observed, double expected)
        : r(NewMosaicCellInfo("Colour", "Shape", "red", "round", observed, expected, 2, longRect{0, 10, 0, 10}))
    {
    }
    ~Record() { FreeMosaicCellInfo(r); }
};

// Runs the window's loop; true when it ended before a 5-second guard did.
bool RunEnds(BaseWindow* w) { return RunTheModalLoopGuarded(w, 5.0); }

TEST(MosaicCellInfoWindowTest, SixLinesWithCountsRoundedAfterATenthIsAdded)
{
    Record a(12, 7.45), b(0, 2.45), c(3, 2.39);
    const char* lines[] = {"X Variable: Colour", "Y Variable: Shape", "Categories: red AND round",
                           "Observed Frequency: 12", "Expected Frequency: 8", "Selected Objects: 2"};
    for (int k = 0; k < 6; k++) EXPECT_EQ(MosaicCellInfoWindow::LineText(a.r, k), lines[k]);
    EXPECT_EQ(MosaicCellInfoWindow::LineText(b.r, 4), "Expected Frequency: 3");
    EXPECT_EQ(MosaicCellInfoWindow::LineText(c.r, 4), "Expected Frequency: 2");
    EXPECT_EQ(MosaicCellInfoWindow::LineText(a.r, 6), "");
    // Texts the record lacks show as empty.
    MosaicCellInfo* bare = NewMosaicCellInfo(nullptr, "", nullptr, nullptr, 0, 0, 0, longRect{});
    EXPECT_EQ(MosaicCellInfoWindow::LineText(bare, 2), "Categories:  AND ");
    FreeMosaicCellInfo(bare);
}

class MosaicCellInfoWindowQueuedTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        hadDisplay = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ResetPlatformForTest();
        UseFakeClock(0);
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay);
        ScratchFolderTest::TearDown();
    }
    int hadDisplay = 0;
    const Point where{300, 400};
};

TEST_F(MosaicCellInfoWindowQueuedTest, AClickInsideAPressOutsideAndEscapeCloseIt)
{
    Record record(12, 7.45);
    enum Way { kClickInside, kPressOutside, kEscape };
    for (Way way : {kClickInside, kPressOutside, kEscape}) {
        SCOPED_TRACE(way);
        int status = 0;
        MosaicCellInfoWindow info(where, record.r, &status);
        ASSERT_EQ(status, 1);
        Rect bounds{};
        GetPortBounds(info.GetBaseWindowPort(), &bounds);
        EXPECT_EQ(bounds.right - bounds.left, 318);
        EXPECT_EQ(bounds.bottom - bounds.top, 102);
        if (way == kClickInside) {
            PostMouseDown(info.GetWindowPtr(), Point{50, 150}, 0);
            PostMouseUp(info.GetWindowPtr(), Point{50, 150}, 0);
        } else if (way == kPressOutside) {
            EventRecord press{};
            press.what = mouseDown;
            press.where = Point{50, 50};   // on the desktop
            PostEventRecord(press);
        } else {
            PostKey(kVK_Escape, kEscapeCharCode, 0);
        }
        EXPECT_TRUE(RunEnds(&info));
    }
}

TEST_F(MosaicCellInfoWindowQueuedTest, APressFromElsewhereClosesItWhenReleasedAfterMovingIn)
{
    Record record(12, 7.45);
    int status = 0;
    MosaicCellInfoWindow info(where, record.r, &status);
    ASSERT_EQ(status, 1);
    // The press is the viewer's (the click that opened the window): only its moves and its
    // release reach the window.
    ScriptPointerPath(info.GetWindowPtr(), {Point{-30, -40}, Point{-20, -20}, Point{40, 100}, Point{45, 110}}, 0, 2);
    EventRecord press{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &press));
    EXPECT_TRUE(RunEnds(&info));
    EXPECT_FALSE(PointerPathPlaying());

    // Released where it stayed, outside, the press leaves the window open.
    MosaicCellInfoWindow open(where, record.r, &status);
    ScriptPointerPath(open.GetWindowPtr(), {Point{-30, -40}, Point{-20, -20}, Point{-25, -10}}, 0, 2);
    ASSERT_TRUE(GetNextEvent(mDownMask, &press));
    EXPECT_FALSE(RunEnds(&open));
}

class MosaicCellInfoWindowRealInputTest : public PickerRealInputFixture {};

TEST_F(MosaicCellInfoWindowRealInputTest, TheWindowShowsItsLinesAndARealClickInsideClosesIt)
{
    Record record(12, 7.45);
    int status = 0;
    MosaicCellInfoWindow info(Point{200, 300}, record.r, &status);
    ASSERT_EQ(status, 1);
    ASSERT_TRUE(PumpUntil(Shown, info.GetWindowPtr(), 3000));
    SetPort(info.GetBaseWindowPort());
    info.Draw();
    PumpUntilSettled();
    GdkWindow* window = gtk_widget_get_window(GetWindowGtkWindow(info.GetWindowPtr()));
    ASSERT_NE(window, nullptr);
    GdkPixbuf* pixels =
        gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
    ASSERT_NE(pixels, nullptr);
    gdk_pixbuf_save(pixels, QuorelSourcePath("/build/mosaic-cell-info.png").c_str(), "png", nullptr, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(pixels), 318);
    EXPECT_EQ(gdk_pixbuf_get_height(pixels), 102);
    // A white sheet with dark text on its lines.
    const guchar* p = gdk_pixbuf_get_pixels(pixels);
    const int stride = gdk_pixbuf_get_rowstride(pixels), n = gdk_pixbuf_get_n_channels(pixels);
    auto at = [&](int h, int v) { return p + v * stride + h * n; };
    EXPECT_EQ(at(300, 98)[0] + at(300, 98)[1] + at(300, 98)[2], 3 * 255);
    int dark = 0;
    for (int v = 4; v < 100; v++)
        for (int h = 8; h < 200; h++) dark += at(h, v)[0] < 100;
    EXPECT_GT(dark, 100);
    g_object_unref(pixels);

    EventRecord drop;
    while (GetNextEvent(everyEvent & ~updateMask, &drop)) {}
    ASSERT_TRUE(SimulateRealClick(info.GetWindowPtr(), Point{60, 200}, 1, 0));
    EXPECT_TRUE(RunEnds(&info));
}

}  // namespace
