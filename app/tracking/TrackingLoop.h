#pragma once
// The rubber-band loop every tracking operation of a window runs while the mouse button is
// held: the outline is drawn with an inverting pen into the port's overlay (drawing it again
// removes it), animated by stepping a striped pen pattern (marching ants), and the mouse is
// kept inside the caller's bounds.
//
// One pass of the loop, in order:
//   1. the mouse is read (passive operations wait for the next movement, at most a tick;
//      active ones poll the button and the mouse);
//   2. it is clamped to the bounds, both ends included;
//   3. the caller makes the current shape from it;
//   4. the shape is redrawn when more than `interval` ticks have passed since the last
//      refresh (which keeps the stripes moving while the mouse rests), or when it differs
//      from the drawn one: the drawn shape is framed again with its own pattern (erasing
//      it), the pattern steps on, and the current shape is framed and becomes the drawn one;
//   5. the port's buffer is flushed once.
// At the release the drawn shape is erased and the pen restored.
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/WindowTypes.h"

#include <cstdint>

namespace tracking {

// The pen pattern of marching-ants step `step` (0 to 7): eight rows of the stripe table
// starting at that row.
Pattern MarchingAnts(int step);

// The mouse coordinate held inside the bounds (edges included).
Point ClampToBounds(Point mouse, const Rect& bounds);

// The XOR pen, its stripe step and the flushing region for the time of one operation,
// over the port current at construction. The pen is restored at destruction. While it
// lives, a passive operation holds the pointer grab on the window (released at the end).
class XorPenSession {
public:
    // marchingAnts false: the plain XOR pen (no stripes), as the sliding object draws.
    XorPenSession(WindowRef window, bool marchingAnts);
    ~XorPenSession();
    XorPenSession(const XorPenSession&) = delete;
    XorPenSession& operator=(const XorPenSession&) = delete;

    void AdvanceStep();
    int Step() const { return step_; }
    CGrafPtr Port() const { return port_; }
    // Shows what was drawn over the port's visible region.
    void Flush();

private:
    CGrafPtr port_ = nullptr;
    PenState saved_{};
    RgnHandle flushRegion_ = nullptr;
    bool grabbed_ = false;
    int step_ = 0;
};

// Where the mouse is next, in the port's local coordinates.
class MouseFollower {
public:
    MouseFollower(CGrafPtr port, bool passive) : port_(port), passive_(passive) {}
    // The first location (GetMouse).
    Point First();
    // The next location; false once the button is up (or a press elsewhere broke the
    // tracking), with the location of the release.
    bool Next(Point* mouse);
    // Whether the mouse moved since the previous location (a passive wait may time out).
    bool Moved() const { return moved_; }

private:
    CGrafPtr port_;
    bool passive_;
    bool moved_ = true;
};

// The refresh rule of step 4.
class RefreshClock {
public:
    explicit RefreshClock(uint32_t interval);
    // True when the shape must be redrawn now; a refresh by time restarts the count.
    bool Due(bool changed);

private:
    uint32_t interval_;
    uint32_t last_;
};

// Runs the loop for a shape made from the mouse. `make(mouse)` gives the current shape
// (it clamps the mouse itself, after whatever must come first, such as the Shift
// constraint), `frame(shape)` draws it with the current pen (drawing it twice removes it),
// and `equal(a, b)` compares two shapes (never equal: redrawn on every pass). Answers the
// shape drawn last, which is the result.
template <class Shape, class Make, class Frame, class Equal>
Shape FollowShape(WindowRef window, bool passive, const Shape& initial, Make make, Frame frame, Equal equal,
                  uint32_t interval = 2)
{
    XorPenSession session(window, true);
    MouseFollower follower(session.Port(), passive);
    RefreshClock clock(interval);
    Shape drawn = initial;
    frame(drawn);
    Point mouse = follower.First();
    for (;;) {
        Shape current = make(mouse);
        if (clock.Due(!equal(current, drawn))) {
            frame(drawn);
            session.AdvanceStep();
            frame(current);
            drawn = current;
        }
        session.Flush();
        if (!follower.Next(&mouse)) break;
    }
    frame(drawn);
    session.Flush();
    return drawn;
}

// The offset (dh, dv) from the click to the mouse, limited so that a box moved by it stays
// inside the bounds; when the box is wider (or taller) than the bounds, the right (or
// bottom) limit wins.
void LimitOffsetToBounds(const Rect& box, const Rect& bounds, int32_t* dh, int32_t* dv);

// The rectangle spanned by two corners, given in any order.
Rect SpannedRect(int32_t h1, int32_t v1, int32_t h2, int32_t v2);

// Equality of the shapes the loops compare.
bool SameRect(const Rect& a, const Rect& b);
bool SamePoint(Point a, Point b);

// Frames a rectangle with the current pen; one of zero width or height is drawn as the
// line from its top-left to its bottom-right (so a line dragged as a rectangle shows).
void FrameRectOrLine(const Rect& r);

}  // namespace tracking
