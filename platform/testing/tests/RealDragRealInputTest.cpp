// The real drag of the test fixture as a tracker sees it: the press, every point, and the
// release only once the pointer is seen at the last point, also by a tracker that does a
// drawing's worth of work between its looks at the pointer. The suite moves the server's
// pointer, so it runs on its own.
#include "platform/core/Geometry.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

class RealDragRealInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        Rect frame{100, 100, 400, 500};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
        ShowWindow(window_);
        SelectWindow(window_);
        PumpFor(400);
        FlushEvents(everyEvent, 0);
    }
    void TearDown() override
    {
        if (window_) DisposeWindow(window_);
        ResetPlatformForTest();
    }
    Point Global(Point local) const
    {
        Rect content{};
        GetWindowBounds(window_, kWindowContentRgn, &content);
        return Point{static_cast<int16_t>(content.top + local.v), static_cast<int16_t>(content.left + local.h)};
    }
    WindowRef window_ = nullptr;
};

TEST_F(RealDragRealInputTest, ABusyTrackerSeesTheLastPointBeforeTheRelease)
{
    for (int pause : {0, 60, 120}) {
        SCOPED_TRACE(pause);
        const std::vector<Point> path = {{40, 40}, {60, 90}, {80, 140}, {100, 190}};
        ASSERT_TRUE(SimulateRealDrag(window_, path, 1, 0));
        // The press is taken as the application takes it, then tracked.
        ASSERT_TRUE(PumpUntil(
            [](void*) {
                EventRecord press{};
                return GetNextEvent(mDownMask, &press) != 0;
            },
            nullptr, 3000))
            << "the press";
        Point seen{-1, -1};
        const gint64 end = g_get_monotonic_time() + 6 * G_USEC_PER_SEC;
        while (StillDown() && g_get_monotonic_time() < end) {
            GetGlobalMouse(&seen);
            if (pause) g_usleep(pause * 1000);
        }
        ASSERT_TRUE(PumpUntil([](void*) { return !RealDragPlaying(); }, nullptr, 3000));
        const Point last = Global(path.back());
        EXPECT_EQ(seen.h, last.h);
        EXPECT_EQ(seen.v, last.v);
        PumpFor(100);
        FlushEvents(everyEvent, 0);
    }
}

} // namespace
