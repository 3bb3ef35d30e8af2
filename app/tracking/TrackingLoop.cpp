// The pieces of the rubber-band loop shared by every tracking operation.
#include "app/tracking/TrackingLoop.h"

#include "platform/core/Time.h"
#include "platform/windows/Windows.h"

#include <algorithm>

namespace tracking {

namespace {
// Each row is the row above turned left by one bit: diagonal stripes that move by one row
// per step.
constexpr uint8_t kStripeRows[15] = {0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C,
                                     0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E};
} // namespace

Pattern MarchingAnts(int step)
{
    Pattern p{};
    const int first = step & 7;
    std::copy(kStripeRows + first, kStripeRows + first + 8, p.pat);
    return p;
}

Point ClampToBounds(Point mouse, const Rect& bounds)
{
    mouse.h = std::clamp(mouse.h, std::min(bounds.left, bounds.right), std::max(bounds.left, bounds.right));
    mouse.v = std::clamp(mouse.v, std::min(bounds.top, bounds.bottom), std::max(bounds.top, bounds.bottom));
    return mouse;
}

XorPenSession::XorPenSession(WindowRef window, bool marchingAnts)
{
    GetPort(&port_);
    GetPenState(&saved_);
    PenMode(patXor);
    Pattern solid;
    std::fill(solid.pat, solid.pat + 8, 0xFF);
    Pattern first = marchingAnts ? MarchingAnts(0) : solid;
    PenPat(&first);
    flushRegion_ = NewRgn();
    // Motion and the release must reach us even outside the window.
    if (window && !IsMouseTrackingActive()) grabbed_ = BeginMouseTracking(window) == noErr;
}

XorPenSession::~XorPenSession()
{
    if (grabbed_) EndMouseTracking();
    SetPenState(&saved_);
    if (flushRegion_) DisposeRgn(flushRegion_);
}

void XorPenSession::AdvanceStep()
{
    step_ = (step_ + 1) & 7;
    Pattern p = MarchingAnts(step_);
    PenPat(&p);
}

void XorPenSession::Flush()
{
    if (!port_) return;
    if (flushRegion_) GetPortVisibleRegion(port_, flushRegion_);
    QDFlushPortBuffer(port_, flushRegion_);
}

Point MouseFollower::First()
{
    Point mouse{0, 0};
    GetMouse(&mouse);
    return mouse;
}

bool MouseFollower::Next(Point* mouse)
{
    if (passive_) {
        // At most a tick of waiting, so that a resting mouse still lets the stripes move.
        MouseTrackingResult result = kMouseTrackingMouseMoved;
        Point where = *mouse;
        TrackMouseLocationWithOptions(port_, 0, 1.0 / 60.0, &where, nullptr, &result);
        moved_ = result != kMouseTrackingTimedOut;
        if (result == kMouseTrackingTimedOut) return true;
        *mouse = where;
        return result != kMouseTrackingMouseUp && result != kMouseTrackingMouseDown;
    }
    // Polling: a tick's pause between looks keeps the loop from spinning (and moves the
    // clock of the tests).
    EventRecord idle;
    WaitNextEvent(0, &idle, 1, nullptr);
    if (!StillDown()) return false;
    Point where{0, 0};
    GetMouse(&where);
    moved_ = where.h != mouse->h || where.v != mouse->v;
    *mouse = where;
    return true;
}

RefreshClock::RefreshClock(uint32_t interval) : interval_(interval), last_(TickCount()) {}

bool RefreshClock::Due(bool changed)
{
    const uint32_t now = TickCount();
    if (now > last_ + interval_) {
        last_ = now;
        return true;
    }
    return changed;
}

void LimitOffsetToBounds(const Rect& box, const Rect& bounds, int32_t* dh, int32_t* dv)
{
    if (box.left + *dh < bounds.left) *dh = bounds.left - box.left;
    if (box.right + *dh > bounds.right) *dh = bounds.right - box.right;
    if (box.top + *dv < bounds.top) *dv = bounds.top - box.top;
    if (box.bottom + *dv > bounds.bottom) *dv = bounds.bottom - box.bottom;
}

Rect SpannedRect(int32_t h1, int32_t v1, int32_t h2, int32_t v2)
{
    return Rect{std::min(v1, v2), std::min(h1, h2), std::max(v1, v2), std::max(h1, h2)};
}

bool SameRect(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

bool SamePoint(Point a, Point b)
{
    return a.h == b.h && a.v == b.v;
}

void FrameRectOrLine(const Rect& r)
{
    if (r.right == r.left || r.bottom == r.top) {
        MoveTo(r.left, r.top);
        LineTo(r.right, r.bottom);
    } else {
        FrameRect(&r);
    }
}

}  // namespace tracking
