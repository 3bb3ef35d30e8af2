// Resizing and moving rectangles and quadrilaterals with the mouse, and the small
// geometric operations the viewer's own tracking builds on.
#include "app/window/BaseWindow.h"

#include "app/tracking/TrackingLoop.h"
#include "foundation/numeric/PlaneRecords.h"
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace tracking;

namespace {

Rect RectangleTrackingMoved(const Rect& r, int32_t dh, int32_t dv)
{
    return Rect{r.top + dv, r.left + dh, r.bottom + dv, r.right + dh};
}

bool Intersect(const Rect& a, const Rect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

void FrameCorners(const FourCorners& q)
{
    MoveTo(q.corner[0].x, q.corner[0].y);
    for (int i = 1; i <= 4; ++i) LineTo(q.corner[i % 4].x, q.corner[i % 4].y);
}

bool SameCorners(const FourCorners& a, const FourCorners& b)
{
    for (int i = 0; i < 4; ++i)
        if (a.corner[i].x != b.corner[i].x || a.corner[i].y != b.corner[i].y) return false;
    return true;
}

FourCorners MovedCorners(const FourCorners& q, int32_t dh, int32_t dv)
{
    FourCorners out = q;
    for (auto& c : out.corner) {
        c.x += dh;
        c.y += dv;
    }
    return out;
}

// The resize family: the moving corner follows the mouse (keeping its first offset from
// it when asked), the rectangle is spanned by it and the fixed corner, and proportions are
// kept against the starting rectangle when asked.
int FollowResize(BaseWindowTracking* self, WindowRef window, Point moving, Point fixed, Rect* bounds, bool proportional,
                 bool anywhere)
{
    if (!bounds) return 0;
    const Rect limit = *bounds;
    const Rect startRect = SpannedRect(moving.h, moving.v, fixed.h, fixed.v);
    Point offset{0, 0};
    if (anywhere) {
        Point mouse{0, 0};
        GetMouse(&mouse);
        offset = Point{moving.v - mouse.v, moving.h - mouse.h};
    }
    *bounds = FollowShape(
        window, true, startRect,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            Rect r = SpannedRect(fixed.h, fixed.v, mouse.h + offset.h, mouse.v + offset.v);
            if (proportional) {
                Rect reference = startRect;
                self->EnsureProportionality(&reference, &r);
            }
            return r;
        },
        [](const Rect& r) { FrameRect(&r); }, SameRect);
    return 1;
}

// The rectangle between two locked points and an edge that follows the clamped mouse, at
// the place `edgeAt(mouse)` gives; it starts at `startEdge`.
template <class EdgeAt>
Rect FollowLockedEdge(BaseWindowTracking* self, WindowRef window, Point locked1, Point locked2, Point startEdge,
                      const Rect& limit, EdgeAt edgeAt)
{
    auto spanned = [&](Point edge) {
        Rect r;
        self->SetResizeRectTwoLockedPoints(&r, locked1, locked2, static_cast<short>(edge.h), static_cast<short>(edge.v));
        return r;
    };
    return FollowShape(
        window, true, spanned(startEdge), [&](Point mouse) { return spanned(edgeAt(ClampToBounds(mouse, limit))); },
        [](const Rect& r) { FrameRect(&r); }, SameRect);
}

}  // namespace

// ---- geometric operations

void BaseWindowTracking::SetResizeRect(Rect* rect, short h1, short v1, short h2, short v2)
{
    if (rect) *rect = SpannedRect(h1, v1, h2, v2);
}

void BaseWindowTracking::EnsureProportionality(Rect* reference, Rect* r)
{
    if (!reference || !r) return;
    double w = std::abs(reference->right - reference->left), h = std::abs(reference->bottom - reference->top);
    if (w == 0) w = 1;
    if (h == 0) h = 1;
    r->bottom = r->top + static_cast<int32_t>(std::trunc(static_cast<double>(r->right - r->left) * h / w));
}

void BaseWindowTracking::SetResizeRectTwoLockedPoints(Rect* rect, Point locked1, Point locked2, short h, short v)
{
    if (!rect) return;
    if (locked1.h == locked2.h) {
        // The locked points fix a vertical edge; the mouse gives the opposite one.
        *rect = Rect{locked1.v, locked1.h, locked2.v, h};
    } else {
        *rect = Rect{locked1.v, locked1.h, v, locked2.h};
    }
    if (rect->right < rect->left) std::swap(rect->left, rect->right);
    if (rect->bottom < rect->top) std::swap(rect->top, rect->bottom);
}

void BaseWindowTracking::MoveTheRect(Rect* from, Rect* to, short dh, short dv)
{
    if (from && to) *to = RectangleTrackingMoved(*from, -dh, -dv);
}

void BaseWindowTracking::MapTheRect(Rect* from, Rect* to, Rect* source, Rect* destination)
{
    if (!from || !to || !source || !destination) return;
    *to = *from;
    MapRect(to, source, destination);
}

void BaseWindowTracking::MoveTheCorners(FourCorners* from, FourCorners* to, short dh, short dv)
{
    if (from && to) *to = MovedCorners(*from, -dh, -dv);
}

long BaseWindowTracking::UniquelyCoveringNewRect(Rect* rects, long count, Rect* r, long own, long current)
{
    if (!rects || !r) return -1;
    // While the moved rectangle still overlaps where it came from, or its current target,
    // nothing new is covered.
    if (own >= 0 && own < count && Intersect(*r, rects[own])) return -1;
    if (current >= 0 && current < count && Intersect(*r, rects[current])) return -1;
    for (long i = 0; i < count; ++i)
        if (Intersect(*r, rects[i])) return i;
    return -1;
}

// ---- resizing

int BaseWindowTracking::TrackResizeRectPassive(Point moving, Point fixed, Rect* bounds)
{
    return FollowResize(this, platformWindow, moving, fixed, bounds, false, false);
}

int BaseWindowTracking::TrackResizeRectPassiveConstrainProportions(Point moving, Point fixed, Rect* bounds)
{
    return FollowResize(this, platformWindow, moving, fixed, bounds, true, false);
}

int BaseWindowTracking::TrackResizeRectPassiveMouseAnyWhere(Point moving, Point fixed, Rect* bounds)
{
    return FollowResize(this, platformWindow, moving, fixed, bounds, false, true);
}

int BaseWindowTracking::TrackResizeRectPassiveConstrainProportionsMouseAnyWhere(Point moving, Point fixed, Rect* bounds)
{
    return FollowResize(this, platformWindow, moving, fixed, bounds, true, true);
}

int BaseWindowTracking::TrackResizeRectPassiveTwoLockedPoints(Point start, Point locked1, Point locked2, Rect* bounds)
{
    if (!bounds) return 0;
    *bounds = FollowLockedEdge(this, platformWindow, locked1, locked2, start, *bounds, [](Point mouse) { return mouse; });
    return 1;
}

int BaseWindowTracking::TrackResizeRectPassiveTwoLockedPointsHonorRectForInitialMouse(Point start, Point locked1,
                                                                              Point locked2, Rect* bounds,
                                                                              Rect* object)
{
    if (!bounds || !object) return 0;
    // The moving edge starts on the object's edge opposite the locked one, the other
    // coordinate on the object's centre line; both then follow the mouse's movement.
    Point edge;
    if (locked1.h == locked2.h) {
        edge.h = object->left < locked1.h ? object->left : object->right;
        edge.v = (object->top + object->bottom) / 2;
    } else {
        edge.v = object->top < locked1.v ? object->top : object->bottom;
        edge.h = (object->left + object->right) / 2;
    }
    *bounds = FollowLockedEdge(this, platformWindow, locked1, locked2, edge, *bounds, [&](Point mouse) {
        return Point{edge.v + mouse.v - start.v, edge.h + mouse.h - start.h};
    });
    return 1;
}

// ---- moving

int BaseWindowTracking::TrackMoveRectPassive(Point start, Rect* rect, Rect* bounds)
{
    if (!rect || !bounds) return 0;
    const Rect limit = *bounds, original = *rect;
    *bounds = FollowShape(
        platformWindow, true, original,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            return RectangleTrackingMoved(original, mouse.h - start.h, mouse.v - start.v);
        },
        FrameRectOrLine, SameRect);
    return 1;
}

int BaseWindowTracking::TrackMoveRectVectorPassive(Point start, Rect* rects, long count, Rect* bounds, int* dh, int* dv)
{
    if (!rects || count <= 0 || !bounds) return 0;
    const Rect limit = *bounds;
    // Redrawn on every pass, without the throttle.
    Point offset = FollowShape(
        platformWindow, true, Point{0, 0},
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            return Point{mouse.v - start.v, mouse.h - start.h};
        },
        [&](Point o) {
            for (long i = 0; i < count; ++i) {
                const Rect r = RectangleTrackingMoved(rects[i], o.h, o.v);
                FrameRect(&r);
            }
        },
        [](Point, Point) { return false; });
    if (dh) *dh = -offset.h;
    if (dv) *dv = -offset.v;
    return 1;
}

int BaseWindowTracking::TrackMoveRectPassiveOverTargetRects(Point start, Rect* rects, long count, long index, Rect* bounds,
                                                    long* target, RGBColor* colour)
{
    if (target) *target = -1;
    if (!rects || index < 0 || index >= count || !bounds) return 0;
    const Rect limit = *bounds, original = rects[index];
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    const RGBColor highlight = colour ? *colour : black;
    long covered = -1;
    // A target is shown by painting it inverted in the colour on white; painting it again
    // takes the highlight away. The outline's striped pen comes back afterwards.
    auto paint = [&](long which) {
        PenState pen;
        GetPenState(&pen);
        Pattern solid;
        std::fill(solid.pat, solid.pat + 8, 0xFF);
        PenMode(patXor);
        PenPat(&solid);
        RGBForeColor(&highlight);
        RGBBackColor(&white);
        PaintRect(&rects[which]);
        RGBForeColor(&black);
        SetPenState(&pen);
    };
    // The target follows the moved rectangle; it changes only when the rectangle does, so
    // it is settled as each new place is made.
    FollowShape(
        platformWindow, true, original,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            Rect r = RectangleTrackingMoved(original, mouse.h - start.h, mouse.v - start.v);
            long next = UniquelyCoveringNewRect(rects, count, &r, index, covered);
            if (next >= 0 && next != covered) {
                if (covered >= 0) paint(covered);
                paint(next);
                covered = next;
            } else if (next < 0 && covered >= 0 && !Intersect(r, rects[covered])) {
                paint(covered);
                covered = -1;
            }
            return r;
        },
        [](const Rect& r) { FrameRect(&r); }, SameRect);
    if (covered >= 0) {
        // Released over a target: it is the answer; its highlight goes with the outline.
        paint(covered);
        GrafPtr port = nullptr;
        GetPort(&port);
        QDFlushPortBuffer(port, nullptr);
    }
    RGBForeColor(&black);
    if (target) *target = covered;
    return 1;
}

int BaseWindowTracking::TrackFourCornersPassive(Point start, FourCorners* corners, FourCorners* result, Rect* bounds)
{
    if (!corners || !result || !bounds) return 0;
    const Rect limit = *bounds;
    const FourCorners original = *corners;
    *result = FollowShape(
        platformWindow, true, original,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            return MovedCorners(original, mouse.h - start.h, mouse.v - start.v);
        },
        FrameCorners, SameCorners);
    return 1;
}
