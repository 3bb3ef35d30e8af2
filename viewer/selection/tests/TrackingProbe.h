#pragma once
// Tracking tests of the viewer: a headless viewer 700 by 600 at 100 % on the fake clock,
// pointer paths in its drawing area, and timers that look at the window's overlay while a
// loop runs (how much is inked, how the stripes of an edge change, a review picture).

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "platform/controls/Controls.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <cairo.h>

#include <algorithm>
#include <string>
#include <vector>

class ViewerInteraction;

namespace trackingprobe {

// Inked overlay pixels inside r (window coordinates), or in the whole overlay.
inline long OverlayInkIn(ViewerInteraction* viewer, const Rect* r)
{
    cairo_surface_t* overlay = GetPortOverlaySurface(viewer->GetBaseWindowPort());
    if (!overlay) return 0;
    cairo_surface_flush(overlay);
    const unsigned char* data = cairo_image_surface_get_data(overlay);
    const int stride = cairo_image_surface_get_stride(overlay);
    const int width = cairo_image_surface_get_width(overlay), height = cairo_image_surface_get_height(overlay);
    const int top = r ? std::max(0, r->top) : 0, bottom = r ? std::min(height, r->bottom) : height;
    const int left = r ? std::max(0, r->left) : 0, right = r ? std::min(width, r->right) : width;
    long n = 0;
    for (int v = top; v < bottom; ++v)
        for (int h = left; h < right; ++h) n += reinterpret_cast<const uint32_t*>(data + v * stride)[h] != 0;
    return n;
}

inline long OverlayInk(ViewerInteraction* viewer)
{
    return OverlayInkIn(viewer, nullptr);
}

// A repeating timer of `ticks` that calls Sample until destroyed.
class TickTimer {
public:
    explicit TickTimer(uint32_t ticks)
    {
        const double seconds = ticks * 16667 / 1e6;   // whole ticks of TickCount
        InstallEventLoopTimer(GetMainEventLoop(), seconds, seconds, &TickTimer::Fire, this, &timer_);
    }
    virtual ~TickTimer()
    {
        if (timer_) RemoveEventLoopTimer(timer_);
    }
    TickTimer(const TickTimer&) = delete;
    TickTimer& operator=(const TickTimer&) = delete;

    virtual void Sample() = 0;

private:
    static void Fire(EventLoopTimerRef, void* data) { static_cast<TickTimer*>(data)->Sample(); }
    EventLoopTimerRef timer_ = nullptr;
};

// The most overlay ink seen by a timer while a loop ran.
class OverlayWatch : public TickTimer {
public:
    OverlayWatch(ViewerInteraction* viewer, uint32_t ticks) : TickTimer(ticks), viewer_(viewer) {}
    long MostInk() const { return most_; }

protected:
    void Sample() override { most_ = std::max(most_, OverlayInk(viewer_)); }

private:
    ViewerInteraction* viewer_;
    long most_ = 0;
};

// The ticks at which the overlay's pixels in a strip changed, sampled every tick.
class StripeWatch : public TickTimer {
public:
    StripeWatch(ViewerInteraction* viewer, Rect strip) : TickTimer(1), viewer_(viewer), strip_(strip) {}
    const std::vector<uint32_t>& ChangeTicks() const { return changes_; }

protected:
    void Sample() override
    {
        std::vector<uint32_t> now;
        if (cairo_surface_t* overlay = GetPortOverlaySurface(viewer_->GetBaseWindowPort())) {
            cairo_surface_flush(overlay);
            const unsigned char* data = cairo_image_surface_get_data(overlay);
            const int stride = cairo_image_surface_get_stride(overlay);
            for (int v = strip_.top; v < strip_.bottom; ++v)
                for (int h = strip_.left; h < strip_.right; ++h)
                    now.push_back(reinterpret_cast<const uint32_t*>(data + v * stride)[h]);
        }
        if (!now.empty() && !last_.empty() && now != last_) changes_.push_back(TickCount());
        last_ = now;
    }

private:
    ViewerInteraction* viewer_;
    Rect strip_;
    std::vector<uint32_t> last_;
    std::vector<uint32_t> changes_;
};

// The window with its overlay saved as a PNG once, `ticks` into the loop.
class Snapshot : public TickTimer {
public:
    Snapshot(ViewerInteraction* viewer, std::string path, uint32_t ticks)
        : TickTimer(ticks), viewer_(viewer), path_(std::move(path))
    {
    }
    bool Taken() const { return taken_; }
    long Ink() const { return ink_; }

protected:
    void Sample() override
    {
        if (taken_) return;
        taken_ = SnapshotPortWithOverlayToPNG(viewer_->GetBaseWindowPort(), path_.c_str()) != 0;
        ink_ = OverlayInk(viewer_);
    }

private:
    ViewerInteraction* viewer_;
    std::string path_;
    bool taken_ = false;
    long ink_ = 0;
};

class ViewerTrackingTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        // Headless whatever ran before: no pointer grab or real pointer reaches the X server,
        // so only the scripted paths move the mouse.
        hadDisplay = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        HeadlessViewerLayersTest::SetUp();
        UseFakeClock(0);
        SizeTheWindowAtFullScale(viewer, 700, 600);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->drawing.rulersShown = 0;   // ruler marks would ink the overlay too
        viewer->MakeBigScreenClipRectForChart(&area);
        GetPort(&previous);
        SetPort(viewer->GetBaseWindowPort());
    }
    void TearDown() override
    {
        SetPort(previous);
        // Nothing a loop left unread (a release it never waited for) reaches the next test.
        FlushEvents(everyEvent, 0);
        SetCurrentMouseState(Point{0, 0}, false);
        SetCurrentKeyModifiersState(0);
        HeadlessViewerLayersTest::TearDown();
        UseRealClock();
        PlatformSetHasDisplay(hadDisplay);
    }
    // A point dv below and dh right of the drawing area's top-left.
    Point Inside(int dv, int dh) const { return Point{area.top + dv, area.left + dh}; }
    // Starts a pointer path and takes its press from the queue, as the click engine does
    // before it calls a loop.
    void Press(const std::vector<Point>& path, EventModifiers modifiers = 0, uint32_t ticksPerStep = 2)
    {
        ScriptPointerPath(viewer->GetWindowPtr(), path, modifiers, ticksPerStep);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    }
    Rect area{};
    GrafPtr previous = nullptr;
    int hadDisplay = 0;
};

}  // namespace trackingprobe
