#pragma once
// Tracking on headless windows: a window object over a plain window, the fake clock, and a
// script of presses, releases and moves played one step at a time into a tracking loop
// (several clicks, as drawing a polyline takes). With the display switched off no pointer
// grab reaches the X server, so these tests run beside the others.
#include "app/window/BaseWindow.h"

#include "platform/core/System.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace tracking_tests {

class TrackingWindow : public BaseWindow {
public:
    explicit TrackingWindow(WindowRef window) : BaseWindow(window) {}
    std::vector<int> updates;  // how often Update reached the window
    void Update(EventRecord& event) override
    {
        updates.push_back(1);
        BaseWindow::Update(event);
    }
};

class TrackingTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        hadDisplay_ = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ResetPlatformForTest();
        UseFakeClock(0);
    }
    void TearDown() override
    {
        delete window;
        window = nullptr;
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay_);
        ScratchFolderTest::TearDown();
    }
    // A window whose content is 300 wide and 200 high at global (100, 100).
    TrackingWindow* MakeWindow(Rect content = Rect{100, 100, 300, 400})
    {
        WindowRef w = nullptr;
        EXPECT_EQ(CreateNewWindow(kPlainWindowClass, 0, &content, &w), noErr);
        ShowWindow(w);
        window = new TrackingWindow(w);
        SetPort(window->GetBaseWindowPort());
        return window;
    }
    // Starts a pointer path and takes its press from the queue, as the window's click
    // handler would before it starts to track.
    void Press(const std::vector<Point>& path, EventModifiers modifiers = 0, uint32_t ticksPerStep = 2)
    {
        ScriptPointerPath(window->GetWindowPtr(), path, modifiers, ticksPerStep);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    }
    TrackingWindow* window = nullptr;
    int hadDisplay_ = 0;
};

// A script of mouse steps played by a timer, one step per `ticks`. When `stop` is given,
// a loop still running 20 steps after the script's end is stopped (its stop request and a
// release), so that a fault fails the test instead of holding it.
struct MouseStep {
    enum Kind { kDown, kUp, kMove } kind;
    Point local;
    EventModifiers modifiers = 0;
};

class MouseScript {
public:
    MouseScript(WindowRef window, std::vector<MouseStep> steps, uint32_t ticks, BaseWindow* stop = nullptr)
        : window_(window), steps_(std::move(steps)), stop_(stop)
    {
        const double seconds = ticks * 16667 / 1e6;
        InstallEventLoopTimer(GetMainEventLoop(), seconds, seconds, &MouseScript::Step, this, &timer_);
    }
    ~MouseScript()
    {
        if (timer_) RemoveEventLoopTimer(timer_);
    }
    bool Done() const { return next_ >= steps_.size(); }
    bool TimedOut() const { return timedOut_; }

private:
    static void Step(EventLoopTimerRef, void* data)
    {
        auto* self = static_cast<MouseScript*>(data);
        if (self->Done()) {
            if (self->stop_ && ++self->idle_ == 20) {
                self->timedOut_ = true;
                self->stop_->RequestStopOfPolyLineTracking();
                PostMouseUp(self->window_, Point{0, 0}, 0);
            }
            return;
        }
        const MouseStep& s = self->steps_[self->next_++];
        switch (s.kind) {
        case MouseStep::kDown: PostMouseDown(self->window_, s.local, s.modifiers); break;
        case MouseStep::kUp: PostMouseUp(self->window_, s.local, s.modifiers); break;
        case MouseStep::kMove: {
            Rect bounds;
            GetWindowBounds(self->window_, kWindowContentRgn, &bounds);
            SetCurrentKeyModifiersState(s.modifiers);
            SetCurrentMouseState(Point{s.local.v + bounds.top, s.local.h + bounds.left}, IsButtonDownState());
            break;
        }
        }
    }
    WindowRef window_;
    std::vector<MouseStep> steps_;
    size_t next_ = 0;
    EventLoopTimerRef timer_ = nullptr;
    BaseWindow* stop_ = nullptr;
    int idle_ = 0;
    bool timedOut_ = false;
};

inline bool SameRect(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

} // namespace tracking_tests
