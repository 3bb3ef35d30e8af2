// The rubber-band operations of every window: marquees, lassos, lines, label boxes and a
// small object slid along one axis. Each follows the mouse with a striped inverting outline
// (TrackingLoop.h) until the button goes up and hands the final shape back.
#include "app/window/BaseWindow.h"

#include "app/tracking/TrackingLoop.h"
#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/PlaneRecords.h"
#include "platform/appearance/Appearance.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

using namespace tracking;

namespace {

// A line with a direction: in FollowLineEnd `from` stays put and `to` follows the mouse, while
// FollowDivider moves both ends together.
struct LineShape {
    Point from, to;
};

// Handed to FollowShape as its test for an unchanged shape. The ends are compared in order, so the
// same line reversed counts as different.
bool SameLine(const LineShape& a, const LineShape& b)
{
    return SamePoint(a.from, b.from) && SamePoint(a.to, b.to);
}

void FrameLine(const LineShape& line)
{
    MoveTo(line.from.h, line.from.v);
    LineTo(line.to.h, line.to.v);
}

// Reads the keyboard at the moment of the call, so pressing or releasing Shift in the middle of a
// drag takes effect the next time a shape is computed.
bool ShiftIsDown()
{
    return (GetCurrentKeyModifiers() & shiftKey) != 0;
}

int SignOf(int32_t x)
{
    return (x > 0) - (x < 0);
}

// The marquee family: the rectangle from the start to the mouse, made square on its longer
// side when asked.
int FollowMarquee(WindowRef window, Point start, Rect* bounds, bool passive, bool square)
{
    // `bounds` works both ways: on entry it holds the area the mouse is clamped to, on return the
    // final marquee. A caller that still needs the area must keep its own copy.
    if (!bounds) return 0;
    const Rect limit = *bounds;
    const Rect initial{start.v, start.h, start.v, start.h};
    *bounds = FollowShape(
        window, passive, initial,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            Rect r = SpannedRect(start.h, start.v, mouse.h, mouse.v);
            // Lengthens the shorter side from the top left corner: a rectangle 30 wide and 20 high
            // gets bottom = top + 30.
            if (square) {
                const int32_t width = r.right - r.left, height = r.bottom - r.top;
                if (width > height) r.bottom = r.top + width;
                else if (height > width) r.right = r.left + height;
            }
            return r;
        },
        [](const Rect& r) { FrameRect(&r); }, SameRect);
    return 1;
}

// The line from a fixed point to the mouse, with the Shift constraint applied before the
// mouse is clamped.
Point FollowLineEnd(BaseWindowTracking* self, WindowRef window, Point fixed, Point moving, const Rect& limit)
{
    // Starts from the given moving end, so a line being reshaped first appears as it was, and a
    // new line, with both ends equal, as a point.
    const LineShape initial{fixed, moving};
    LineShape last = FollowShape(
        window, true, initial,
        [&](Point mouse) {
            // Just the mouse point is changed by this call; `fixed` is passed as the anchor and
            // keeps its value through the whole drag.
            if (ShiftIsDown()) self->AdjustPointsForShiftclickedLineGeneration(&fixed, &mouse);
            return LineShape{fixed, ClampToBounds(mouse, limit)};
        },
        FrameLine, SameLine);
    return last.to;
}

// A divider dragged across the window: a vertical line moves sideways, any other line up
// and down. The cursor tells which way it may still go.
int FollowDivider(WindowRef window, Rect* line, Rect* bounds, bool passive)
{
    if (!line || !bounds) return 0;
    // The allowed area comes in through `bounds`, which is overwritten with the final line at the
    // end. `line` itself is read but not changed.
    const Rect limit = *bounds;
    const bool sideways = line->left == line->right;
    // Remembers which cursor was set last, so the theme cursor changes only when the state does.
    // Starting from kUnknown makes the first mouse position set one. At the left limit the cursor
    // points right, the one way still open, and the reverse at the right limit.
    enum Freedom { kUnknown, kAtLeft, kAtRight, kBetween } freedom = kUnknown;
    const LineShape initial{Point{line->top, line->left}, Point{line->bottom, line->right}};
    LineShape last = FollowShape(
        window, passive, initial,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            // Starts from the original line at each mouse position and replaces one coordinate, so
            // the length and the other axis stay fixed. A line at h = 100 from v = 0 to 300 with
            // the mouse at h = 140 becomes h = 140, still from 0 to 300.
            LineShape shape = initial;
            if (sideways) {
                Freedom now = mouse.h <= limit.left ? kAtLeft : mouse.h >= limit.right ? kAtRight : kBetween;
                if (now != freedom) {
                    freedom = now;
                    SetThemeCursor(now == kAtLeft    ? kThemeResizeRightCursor
                                   : now == kAtRight ? kThemeResizeLeftCursor
                                                     : kThemeResizeLeftRightCursor);
                }
                shape.from.h = shape.to.h = mouse.h;
            } else {
                shape.from.v = shape.to.v = mouse.v;
            }
            return shape;
        },
        FrameLine, SameLine);
    *bounds = Rect{last.from.v, last.from.h, last.to.v, last.to.h};
    return 1;
}

Rect Moved(const Rect& r, int32_t dh, int32_t dv)
{
    return Rect{r.top + dv, r.left + dh, r.bottom + dv, r.right + dh};
}

// A label box and the line from its anchor to the box's nearest connection point.
void FrameNameBox(const Rect& box, Point anchor, bool connector)
{
    FrameRect(&box);
    if (!connector) return;
    // The connection point is worked out again for the box's present position, so the connector
    // can change the place where it joins as the box moves around its anchor.
    longRect outline;
    CopyRectTolongRect(&box, &outline);
    Point join{0, 0};
    GetTheConnectionPointForNameBox(&outline, anchor, &join);
    MoveTo(anchor.h, anchor.v);
    LineTo(join.h, join.v);
}

int FollowNameBox(WindowRef window, Point* click, Rect* box, Rect* bounds, Point* anchor, bool connector)
{
    if (!click || !box || !bounds) return 0;
    // The offset is measured from the click and applied to the original box, so the box keeps its
    // place under the mouse. With a click at h = 100 and the mouse at 130, a box at left 80 goes
    // to 110, unless the limit shortens the move. The result goes into `bounds`; `box` and `click`
    // are left as they were.
    const Rect limit = *bounds, original = *box;
    const Point from = *click, tie = anchor ? *anchor : Point{0, 0};
    // Without an anchor there is nothing to tie the box to, so the connector is switched off and
    // the placeholder point in `tie` is not used.
    connector = connector && anchor;
    Rect last = FollowShape(
        window, true, original,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            int32_t dh = mouse.h - from.h, dv = mouse.v - from.v;
            LimitOffsetToBounds(original, limit, &dh, &dv);
            return Moved(original, dh, dv);
        },
        [&](const Rect& r) { FrameNameBox(r, tie, connector); }, SameRect);
    *bounds = last;
    return 1;
}

Rect BoxOf(const ObjectNameBox& b)
{
    return Rect{b.top, b.left, b.bottom, b.right};
}

// Several label boxes moved by one offset. Boxes with the same left and bottom as an
// earlier one lie on top of it: they move, but are neither drawn (the XOR outlines would
// cancel) nor used to limit the offset.
int FollowNameBoxes(WindowRef window, Point* click, ObjectNameBox*** boxes, long count, Rect* bounds, bool connectors)
{
    if (!click || !bounds) return 0;
    if (count <= 0 || !boxes || !*boxes) {
        // Nothing to follow: wait for the release.
        EventRecord idle;
        while (StillDown()) WaitNextEvent(0, &idle, 1, nullptr);
        return 0;
    }
    ObjectNameBox** records = *boxes;
    // The working arrays are indexed by the box's position in the caller's list, except `order`,
    // which holds those positions sorted. `duplicate` is value-initialised to false. A failed
    // allocation or a null record returns 0 before a record has been changed.
    std::unique_ptr<Rect[]> original(new (std::nothrow) Rect[count]);
    std::unique_ptr<Point[]> anchors(new (std::nothrow) Point[count]);
    std::unique_ptr<bool[]> duplicate(new (std::nothrow) bool[count]());
    std::unique_ptr<long[]> order(new (std::nothrow) long[count]);
    if (!original || !anchors || !duplicate || !order) return 0;
    for (long i = 0; i < count; ++i) {
        if (!records[i]) return 0;
        original[i] = BoxOf(*records[i]);
        anchors[i] = Point{records[i]->anchorV, records[i]->anchorH};
        order[i] = i;
    }
    // Sorted by left edge, equal edges in their own order.
    std::stable_sort(order.get(), order.get() + count, [&](long a, long b) { return original[a].left < original[b].left; });
    // Sorting puts equal left edges side by side, so the inner loop can stop at the first
    // different one. Of boxes with left 10 and bottom 40 at positions 2 and 5, the stable sort
    // keeps 2 first, and 5 becomes the duplicate.
    for (long i = 0; i < count; ++i) {
        const long a = order[i];
        if (duplicate[a]) continue;
        for (long j = i + 1; j < count && original[order[j]].left == original[a].left; ++j)
            if (original[order[j]].bottom == original[a].bottom) duplicate[order[j]] = true;
    }
    const Rect limit = *bounds;
    const Point from = *click;
    Point last = FollowShape(
        window, true, Point{0, 0},
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, limit);
            int32_t dh = mouse.h - from.h, dv = mouse.v - from.v;
            // The one offset is passed through the boxes in turn, so each can narrow what the
            // earlier ones left. Sharing it keeps the boxes' arrangement unchanged.
            for (long i = 0; i < count; ++i)
                if (!duplicate[i]) LimitOffsetToBounds(original[i], limit, &dh, &dv);
            // Point takes v before h, so the offset is built as dv, dh and read back below as
            // offset.h and offset.v.
            return Point{dv, dh};
        },
        [&](Point offset) {
            for (long i = 0; i < count; ++i)
                if (!duplicate[i]) FrameNameBox(Moved(original[i], offset.h, offset.v), anchors[i], connectors);
        },
        SamePoint, 4);
    // The final offset is written into the caller's records, duplicates included, or stacked boxes
    // would come apart. `bounds` is not changed here, unlike in FollowNameBox.
    for (long i = 0; i < count; ++i) {
        const Rect r = Moved(original[i], last.h, last.v);
        records[i]->top = static_cast<int16_t>(r.top);
        records[i]->left = static_cast<int16_t>(r.left);
        records[i]->bottom = static_cast<int16_t>(r.bottom);
        records[i]->right = static_cast<int16_t>(r.right);
    }
    return 1;
}

// The lasso: a vertex is kept whenever the mouse has gone more than 5 pixels from the last
// one in either direction, and the polygon through all vertices is shown at each refresh.
int FollowLasso(WindowRef window, Point start, const Rect& limit, ShortXYVector** out, bool passive)
{
    // On success the caller receives a new vertex list through `out` and owns it. Once the list
    // has been handed over, a later failure deletes it and sets `out` back to null.
    if (!out) return 0;
    int32_t size = 1000;
    auto* vertices = new (std::nothrow) ShortXYVector(&size);
    // The size is passed by address and read again afterwards: 0 counts as a failed construction
    // even when the object itself exists.
    if (!vertices || !size) {
        delete vertices;
        return 0;
    }
    *out = vertices;
    if (!vertices->AddNewPair(start.h, start.v)) {
        delete vertices;
        *out = nullptr;
        return 0;
    }
    // A second copy of the vertices, used to find the last one and to rebuild the polygon, which
    // is recorded anew for each added vertex.
    std::vector<Point> points{start};
    PolyHandle drawn = nullptr, newest = nullptr;
    // Counts the polygons made and not yet killed. It has to be 0 at the end, so a new path that
    // makes or kills one must adjust it too.
    int alive = 0;
    bool failed = false;
    {
        XorPenSession session(window, true);
        MouseFollower follower(session.Port(), passive);
        RefreshClock clock(2);
        Point mouse = follower.First();
        for (;;) {
            mouse = ClampToBounds(mouse, limit);
            const Point lastVertex = points.back();
            // The axes are tested separately: from (100, 100) a mouse at (105, 105) adds nothing,
            // while (106, 100) adds a vertex.
            if (std::abs(mouse.h - lastVertex.h) > 5 || std::abs(mouse.v - lastVertex.v) > 5) {
                if (!vertices->AddNewPair(mouse.h, mouse.v)) {
                    failed = true;
                    break;
                }
                points.push_back(mouse);
                PolyHandle made = OpenPoly();
                if (made) {
                    ++alive;
                    MoveTo(points[0].h, points[0].v);
                    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].h, points[i].v);
                    ClosePoly();
                } else {
                    failed = true;
                    break;
                }
                // The first polygon is drawn at once. Later ones wait in `newest` for the clock,
                // because `drawn` is on the screen and must survive until it has been erased with
                // its own shape.
                if (!drawn) {
                    drawn = made;
                    FramePoly(drawn);
                } else {
                    // A newer polygon replaces one not yet shown.
                    if (newest && newest != drawn) {
                        KillPoly(newest);
                        --alive;
                    }
                    newest = made;
                }
            }
            // Drawing the same polygon again in XOR erases it, so this comes before it is
            // replaced. AdvanceStep falls between the erasing and the new drawing, which keeps
            // both drawings of one outline within the same step.
            if (clock.Due(false) && drawn) {
                FramePoly(drawn);
                if (newest && newest != drawn) {
                    KillPoly(drawn);
                    --alive;
                    drawn = newest;
                }
                newest = nullptr;
                session.AdvanceStep();
                FramePoly(drawn);
            }
            session.Flush();
            if (!follower.Next(&mouse)) break;
        }
        // Reached after a release and after a failure alike. A waiting polygon was never drawn and
        // is just killed; the one on the screen is drawn once more to remove it first.
        if (newest && newest != drawn) {
            KillPoly(newest);
            --alive;
        }
        if (drawn) {
            FramePoly(drawn);
            KillPoly(drawn);
            --alive;
        }
        session.Flush();
    }
    if (failed) {
        delete vertices;
        *out = nullptr;
    }
    if (alive != 0) SendCharMessage("TrackLasso mem allocation error");
    return failed ? 0 : 1;
}

}  // namespace

// ---- marquees

int BaseWindowTracking::TrackMarqueePassive(Point start, Rect* bounds)
{
    return FollowMarquee(platformWindow, start, bounds, true, false);
}

int BaseWindowTracking::TrackMarquee(Point start, Rect* bounds)
{
    return FollowMarquee(platformWindow, start, bounds, false, false);
}

int BaseWindowTracking::TrackMarqueePassiveSquare(Point start, Rect* bounds)
{
    return FollowMarquee(platformWindow, start, bounds, true, true);
}

void BaseWindowTracking::SetMobiusRect(Rect* rect, short h1, short v1, short h2, short v2)
{
    if (rect) *rect = SpannedRect(h1, v1, h2, v2);
}

// ---- the lasso

int BaseWindowTracking::TrackLassoPassive(Point start, Rect bounds, ShortXYVector** vertices)
{
    return FollowLasso(platformWindow, start, bounds, vertices, true);
}

int BaseWindowTracking::TrackLasso(Point start, Rect bounds, ShortXYVector** vertices)
{
    return FollowLasso(platformWindow, start, bounds, vertices, false);
}

// ---- lines

void BaseWindowTracking::AdjustPointsForShiftclickedLineGeneration(Point* anchor, Point* p)
{
    if (!anchor || !p) return;
    // Offsets steeper than 2 to 1 snap to an axis, the rest to a diagonal. (10, 25) becomes
    // vertical since 25 > 20; (30, -20) becomes (30, -30). Exactly 2 to 1 is diagonal, so (10, 20)
    // becomes (20, 20). With both offsets 0 the point stays where it is.
    const int32_t dx = p->h - anchor->h, dy = p->v - anchor->v;
    const int32_t ax = std::abs(dx), ay = std::abs(dy);
    if (ay > 2 * ax)
        p->h = anchor->h;  // vertical
    else if (ax > 2 * ay)
        p->v = anchor->v;  // horizontal
    else if (ax >= ay)
        p->v = anchor->v + ax * SignOf(dy);  // diagonal, as long as the longer offset
    else
        p->h = anchor->h + ay * SignOf(dx);
}

// The rectangle stands for a line from top left, the anchor, to bottom right, the end that is
// adjusted. It is not put in order, so bottom may be less than top.
void BaseWindowTracking::AdjustPointsForShiftclickedLineGeneration(Rect* line)
{
    if (!line) return;
    Point anchor{line->top, line->left}, moving{line->bottom, line->right};
    AdjustPointsForShiftclickedLineGeneration(&anchor, &moving);
    line->bottom = moving.v;
    line->right = moving.h;
}

// `bounds` brings in the limit and returns the line's end in top and left; its bottom and right
// still hold the limit.
int BaseWindowTracking::TrackLineToolPassive(Point start, Rect* bounds)
{
    if (!bounds) return 0;
    const Point end = FollowLineEnd(this, platformWindow, start, start, *bounds);
    bounds->top = end.v;
    bounds->left = end.h;
    return 1;
}

// Like TrackLineToolPassive, but the line starts at its present end, and the final end is stored
// in `moving` as well as in the top and left of `bounds`.
int BaseWindowTracking::TrackLinePassiveLineReshape(Point fixed, Point* moving, Rect* bounds)
{
    if (!moving || !bounds) return 0;
    const Point end = FollowLineEnd(this, platformWindow, fixed, *moving, *bounds);
    *moving = end;
    bounds->top = end.v;
    bounds->left = end.h;
    return 1;
}

int BaseWindowTracking::TrackLinePassive(Rect* line, Rect* bounds)
{
    return FollowDivider(platformWindow, line, bounds, true);
}

int BaseWindowTracking::TrackLine(Rect* line, Rect* bounds)
{
    return FollowDivider(platformWindow, line, bounds, false);
}

// ---- label boxes

int BaseWindowTracking::TrackNameBoxMarquee(Point* click, Rect* box, Rect* bounds, Point* anchor)
{
    return FollowNameBox(platformWindow, click, box, bounds, anchor, true);
}

int BaseWindowTracking::TrackNameBoxMarqueeWithoutLabelConnector(Point* click, Rect* box, Rect* bounds, Point* anchor)
{
    return FollowNameBox(platformWindow, click, box, bounds, anchor, false);
}

int BaseWindowTracking::TrackNameBoxesMarquee(Point* click, ObjectNameBox*** boxes, long count, Rect* bounds)
{
    return FollowNameBoxes(platformWindow, click, boxes, count, bounds, true);
}

int BaseWindowTracking::TrackNameBoxesMarqueeWithoutLabelConnectors(Point* click, ObjectNameBox*** boxes, long count,
                                                            Rect* bounds)
{
    return FollowNameBoxes(platformWindow, click, boxes, count, bounds, false);
}

// ---- an object slid along one axis

void BaseWindowTracking::DrawMovableObject(Rect* object, int size)
{
    if (!object) return;
    // Draws a cross around the rectangle's top left corner. The sign of `size` makes no difference
    // to the pixels, so a call with -size inverts the same ones again and removes the cross.
    const int32_t arm = std::abs(size);
    MoveTo(object->left - arm, object->top);
    LineTo(object->left + arm, object->top);
    MoveTo(object->left, object->top - arm);
    LineTo(object->left, object->top + arm);
}

int BaseWindowTracking::TrackHorOrVerticalObject(Rect* object, Rect* bounds, int size)
{
    if (!object || !bounds) return 0;
    const Rect limit = *bounds;
    Rect current = *object;
    // Equal left and right mean movement up and down here, the reverse of FollowDivider, where
    // such a line moves sideways.
    const bool upAndDown = current.left == current.right;
    {
        XorPenSession session(platformWindow, false);
        MouseFollower follower(session.Port(), false);
        // The cross is shown before the first mouse position is handled, so the loop can take for
        // granted that `current` is on the screen whenever it erases.
        DrawMovableObject(&current, size);
        session.Flush();
        Point mouse = follower.First();
        for (;;) {
            mouse = ClampToBounds(mouse, limit);
            Rect moved = current;
            if (upAndDown)
                moved.top = moved.bottom = mouse.v;
            else
                moved.left = moved.right = mouse.h;
            // Redraws only after a real move. The old cross has to be removed before `current`
            // changes, since its position is what the erasing relies on.
            if (!SameRect(moved, current)) {
                DrawMovableObject(&current, -size);
                current = moved;
                DrawMovableObject(&current, size);
                session.Flush();
            }
            if (!follower.Next(&mouse)) break;
        }
        // Removes the last cross while the pen session is still open; the final position then goes
        // back through `bounds`, and `object` keeps its old one.
        DrawMovableObject(&current, -size);
        session.Flush();
    }
    *bounds = current;
    return 1;
}
