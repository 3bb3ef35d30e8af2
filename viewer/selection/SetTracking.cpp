// Moving and resizing the selected set of page items with the mouse: every selected,
// unlocked part follows as an outline, and an encapsulating frame with handles marks the
// set as a whole. Both loops draw with the inverting pen into the port's overlay, so each
// outline is erased by drawing it again with the same pattern; they redraw and step the
// marching ants at every movement of the mouse, not on a clock.
//
// Coordinates are window pixels. An offset is start minus mouse, so a part at the mouse
// is the part minus the offset (MoveTheRect). A frame whose left or right is -1 is none.
#include "viewer/core/ViewerEditCommands.h"

#include "app/tracking/TrackingLoop.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"

#include <algorithm>

namespace {

bool HasFrame(const Rect* frame) { return frame && frame->left != -1 && frame->right != -1; }

Rect Union(const Rect& a, const Rect& b)
{
    return Rect{std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
                std::max(a.right, b.right)};
}

// The encapsulating frame: eight dashed pieces in the marching-ants pattern of `phase`,
// with gaps at the corners and the middles, and the handles (9 x 9 at the corners, 5 x 5
// at the middles of the edges) painted with the loop's own pen pattern.
void FrameTheEncapsulator(const Rect& r, int phase, const Pattern& own)
{
    const int32_t T = r.top, L = r.left, B = r.bottom, R = r.right;
    const int32_t Mh = L + (R - L) / 2, Mv = T + (B - T) / 2;
    const Pattern ants = tracking::MarchingAnts(phase);
    PenPat(&ants);
    const int32_t pieces[8][4] = {
        {L, T + 5, L, Mv - 2}, {L, Mv + 2, L, B - 5}, {L + 5, B, Mh - 2, B}, {Mh + 2, B, R - 5, B},
        {R, B - 5, R, Mv + 2}, {R, Mv - 2, R, T + 5}, {R - 5, T, Mh + 2, T}, {Mh - 2, T, L + 5, T},
    };
    for (const auto& p : pieces) {
        MoveTo(p[0], p[1]);
        LineTo(p[2], p[3]);
    }
    PenPat(&own);
    const Point corners[4] = {{T, L}, {T, R}, {B, R}, {B, L}};
    for (const Point& c : corners) {
        const Rect handle{c.v - 4, c.h - 4, c.v + 5, c.h + 5};
        PaintRect(&handle);
    }
    const Point middles[4] = {{T, Mh}, {Mv, R}, {B, Mh}, {Mv, L}};
    for (const Point& m : middles) {
        const Rect handle{m.v - 2, m.h - 2, m.v + 3, m.h + 3};
        PaintRect(&handle);
    }
}

// The pointer grab, the saved pen and the flush over the visible region for one loop.
class SetTrackingPen {
public:
    explicit SetTrackingPen(WindowRef window)
    {
        GetPort(&port_);
        GetPenState(&saved_);
        own_ = saved_.pnPat;
        PenMode(patXor);
        visible_ = NewRgn();
        if (window && !IsMouseTrackingActive()) grabbed_ = BeginMouseTracking(window) == noErr;
    }
    ~SetTrackingPen()
    {
        if (grabbed_) EndMouseTracking();
        SetPenState(&saved_);
        if (visible_) DisposeRgn(visible_);
    }
    SetTrackingPen(const SetTrackingPen&) = delete;
    SetTrackingPen& operator=(const SetTrackingPen&) = delete;
    const Pattern& Own() const { return own_; }
    CGrafPtr Port() const { return port_; }
    void Flush()
    {
        if (!port_) return;
        if (visible_) GetPortVisibleRegion(port_, visible_);
        QDFlushPortBuffer(port_, visible_);
    }

private:
    CGrafPtr port_ = nullptr;
    PenState saved_{};
    Pattern own_{};
    RgnHandle visible_ = nullptr;
    bool grabbed_ = false;
};

} // namespace

void ViewerEditCommands::TrackMoveRectVectorPassiveWithEncapsulator(Point start, Rect* rects, long count, Rect*,
                                                                        Rect* frame, int* dh, int* dv)
{
    if (dh) *dh = 0;
    if (dv) *dv = 0;
    if (!rects || count < 0) count = 0;
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    RgnHandle savedClip = NewRgn();
    if (savedClip) GetClip(savedClip);
    ClipRect(&area);
    const bool shown = HasFrame(frame);

    int phase = 0;
    bool draggedOut = false;
    Point offset{0, 0};
    {
        SetTrackingPen pen(GetWindowPtr());
        // One drawing of the set at an offset; the same call again erases it.
        auto drawSet = [&](Point at, int withPhase) {
            PenPat(&pen.Own());
            for (long i = 0; i < count; ++i) {
                Rect moved{};
                MoveTheRect(&rects[i], &moved, static_cast<short>(at.h), static_cast<short>(at.v));
                FrameRect(&moved);
            }
            if (shown) {
                Rect moved{};
                MoveTheRect(frame, &moved, static_cast<short>(at.h), static_cast<short>(at.v));
                FrameTheEncapsulator(moved, withPhase, pen.Own());
            }
        };
        drawSet(offset, phase);
        pen.Flush();
        tracking::MouseFollower follower(pen.Port(), true);
        Point mouse = follower.First();
        while (follower.Next(&mouse)) {
            // A pass is a movement of the mouse: at rest the set stays as drawn.
            if (!follower.Moved()) continue;
            if (!InsideDrawingArea(mouse)) {
                draggedOut = true;
                break;
            }
            const Point clamped = tracking::ClampToBounds(mouse, area);
            const Point next{start.v - clamped.v, start.h - clamped.h};
            drawSet(offset, phase);
            phase = (phase + 1) & 7;
            Point placard = clamped;
            DrawMousePositionInPositionPlacard(&placard);
            drawSet(next, phase);
            if (shown) {
                Rect moved{};
                MoveTheRect(frame, &moved, static_cast<short>(next.h), static_cast<short>(next.v));
                Point topLeft{moved.top, moved.left}, bottomRight{moved.bottom, moved.right};
                DrawMousePositionInRuler(&topLeft, &bottomRight);
            }
            pen.Flush();
            offset = next;
        }
        drawSet(offset, phase);
        pen.Flush();
    }
    if (savedClip) {
        SetClip(savedClip);
        DisposeRgn(savedClip);
    }
    if (!draggedOut) {
        if (dh) *dh = offset.h;
        if (dv) *dv = offset.v;
        return;
    }
    // Out of the drawing area the set leaves as a picture instead of moving.
    Rect dragged{0, 0, 0, 0};
    if (shown) {
        MoveTheRect(frame, &dragged, static_cast<short>(offset.h), static_cast<short>(offset.v));
    } else {
        for (long i = 0; i < count; ++i) {
            Rect moved{};
            MoveTheRect(&rects[i], &moved, static_cast<short>(offset.h), static_cast<short>(offset.v));
            dragged = i == 0 ? moved : Union(dragged, moved);
        }
    }
    setTracking.lastDragFlavour = ShouldWeUseQuartzForGraphics() ? 'PDF ' : 'PICT';
    setTracking.lastDragRect = dragged;
    ++setTracking.dragsStarted;
    HandleDrag(setTracking.lastDragFlavour, dragged);
}

void ViewerEditCommands::TrackResizeRectsVectorPassiveWithEncapsulator(Rect* rects, unsigned char* kinds,
                                                                          long count, Point moving, Point fixed,
                                                                          Rect* result, Rect*, int constrain,
                                                                          int lockH, int lockV)
{
    if (!rects || count < 0) count = 0;
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    Rect startFrame = tracking::SpannedRect(moving.h, moving.v, fixed.h, fixed.v);
    Rect previous = startFrame, current = startFrame;
    const bool styled = count > 1;
    int phase = 0;
    {
        SetTrackingPen pen(GetWindowPtr());
        Point mouse{0, 0};
        GetMouse(&mouse);
        const Point grab{moving.v - mouse.v, moving.h - mouse.h};
        Pattern gray{};
        GetQDGlobalsGray(&gray);
        // The parts mapped from the starting frame to `to`; text lines and legends (kind 0)
        // travel with the set but keep their own size.
        auto drawSet = [&](Rect to, int withPhase) {
            PenPat(&gray);
            for (long i = 0; i < count; ++i) {
                Rect mapped{};
                MapTheRect(&rects[i], &mapped, &startFrame, &to);
                if (kinds && kinds[i] == 0) {
                    mapped.right = mapped.left + (rects[i].right - rects[i].left);
                    mapped.bottom = mapped.top + (rects[i].bottom - rects[i].top);
                }
                FrameRect(&mapped);
            }
            if (styled) FrameTheEncapsulator(to, withPhase, pen.Own());
        };
        drawSet(current, phase);
        pen.Flush();
        tracking::MouseFollower follower(pen.Port(), true);
        while (follower.Next(&mouse)) {
            if (!follower.Moved()) continue;
            Point tracked{lockV ? moving.v : mouse.v + grab.v, lockH ? moving.h : mouse.h + grab.h};
            tracked = tracking::ClampToBounds(tracked, area);
            Rect next{};
            SetResizeRect(&next, static_cast<short>(fixed.h), static_cast<short>(fixed.v),
                          static_cast<short>(tracked.h), static_cast<short>(tracked.v));
            // A frame never shrinks to 5 pixels or less: it stays at its last larger size.
            if (next.right - next.left <= 5 || next.bottom - next.top <= 5) next = current;
            if (constrain) EnsureProportionality(&startFrame, &next);
            current = next;
            drawSet(previous, phase);
            phase = (phase + 1) & 7;
            drawSet(current, phase);
            if (styled) {
                Point topLeft{current.top, current.left}, bottomRight{current.bottom, current.right};
                DrawMousePositionInRuler(&topLeft, &bottomRight);
            }
            previous = current;
            DrawMousePositionInPositionPlacard(&tracked);
            pen.Flush();
        }
        drawSet(previous, phase);
        pen.Flush();
    }
    if (result) *result = previous;
}
