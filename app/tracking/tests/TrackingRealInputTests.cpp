// Tracking on a real window of the virtual X server, where it holds the pointer grab while
// it follows the mouse and lets it go at the release. Run on their own (the suite's name
// ends in "RealInputTest"): a grab held beside other tests would take their input.
#include "app/tracking/tests/TrackingTestSupport.h"

namespace {

class TrackingRealInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        UseFakeClock(0);
        Rect content{100, 100, 300, 400};
        ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &content, &w), noErr);
        ShowWindow(w);
        PumpFor(50);
        window = new tracking_tests::TrackingWindow(w);
        SetPort(window->GetBaseWindowPort());
    }
    void TearDown() override
    {
        delete window;
        ResetPlatformForTest();
    }
    WindowRef w = nullptr;
    tracking_tests::TrackingWindow* window = nullptr;
};

TEST_F(TrackingRealInputTest, AMarqueeHoldsThePointerWhileItTracks)
{
    ScriptPointerPath(w, {Point{10, 10}, Point{50, 80}, Point{50, 80}}, 0, 3);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    static bool heldMidway = false;
    heldMidway = false;
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(
        GetMainEventLoop(), 4 * 16667 / 1e6, 0, [](EventLoopTimerRef, void*) { heldMidway = IsMouseTrackingActive(); },
        nullptr, &timer);
    Rect r{0, 0, 200, 300};
    window->TrackMarqueePassive(Point{10, 10}, &r);
    RemoveEventLoopTimer(timer);
    EXPECT_TRUE(heldMidway);
    EXPECT_FALSE(IsMouseTrackingActive());
    EXPECT_TRUE(tracking_tests::SameRect(r, Rect{10, 10, 50, 80}));
}

} // namespace
