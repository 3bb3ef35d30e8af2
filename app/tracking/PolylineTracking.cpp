// Drawing a polyline point by point and editing it afterwards. The window keeps the
// polyline in a member: a named list whose entries are the vertices in drawing order,
// named "S" for a smooth vertex and " " for an ordinary one, each holding a separately
// allocated Point (local coordinates) that the window owns and frees.
//
// While a polyline is drawn or edited the window follows the mouse with its own wait for
// events (BXTrackMouseLocation), which keeps the application's records of mouse downs and
// ups up to date; it serves the updates and activations of every window meanwhile, so
// that the windows behind keep drawing, and drops keys.
#include "app/window/BaseWindow.h"

#include "app/application/ApplicationEventLoop.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "platform/core/Time.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr const char* kSmoothVertex = "S";
constexpr const char* kPlainVertex = " ";
// A vertex or segment is hit within this many pixels.
constexpr double kHitDistance = 4.1;

Point* VertexAt(SearchableBxNamedObjectList* list, int32_t i)
{
    return static_cast<Point*>(list->GetPointerToDataAbsolutePos(i));
}

void FreeVertices(SearchableBxNamedObjectList* list)
{
    for (int32_t i = 0; i < list->Howmany(); ++i) delete VertexAt(list, i);
}

// Appends (at = -1) or inserts a vertex; false when memory fails.
bool AddVertex(SearchableBxNamedObjectList* list, Point p, const char* name, int32_t at = -1)
{
    auto* record = new (std::nothrow) Point(p);
    if (!record) return false;
    int ok = 0;
    if (at < 0)
        list->Insert(name, record, &ok);
    else
        list->InsertAtAbsolutePos(at, name, record, &ok);
    if (!ok) delete record;
    return ok != 0;
}

bool InRegion(Point p, RgnHandle region)
{
    return region && PtInRgn(p, region);
}

bool InRect(Point p, const Rect* r)
{
    return !r || (p.h >= r->left && p.h < r->right && p.v >= r->top && p.v < r->bottom);
}

bool ShortDoubleClick()
{
    // The last release and the press after it came less than 0.3 double-click times apart.
    if (!TheGlobalApplicationClass) return false;
    const double gap = std::fabs(static_cast<double>(TheApplicationNamesAndClicks()->WhenDidMouseGoDown()) -
                                 static_cast<double>(TheApplicationNamesAndClicks()->WhenDidMouseGoUp()));
    return gap < 0.3 * GetDblTime();
}

void StrokeLine(Point a, Point b)
{
    MoveTo(a.h, a.v);
    LineTo(b.h, b.v);
}

} // namespace

// ---- the polyline member

void BaseWindowTracking::SetThePolyLineForTracking(SearchableBxNamedObjectList* list)
{
    if (polyLineForTracking && list && list != polyLineForTracking) SendCharMessage("Bug 678");
    polyLineForTracking = list;
}

void BaseWindowTracking::DeleteThePolygonForTracking()
{
    if (!polyLineForTracking) return;
    FreeVertices(polyLineForTracking);
    delete polyLineForTracking;
    polyLineForTracking = nullptr;
}

void BaseWindowTracking::DrawPoint(Point point)
{
    const Rect square{point.v - 2, point.h - 2, point.v + 3, point.h + 3};
    PaintRect(&square);
}

namespace {
// The coordinate (horizontal or vertical) of the vertex nearest to `target`, among all but
// the last; the first of equal distances.
int FindClosestNotLast(SearchableBxNamedObjectList* list, long target, long* out, bool horizontal)
{
    if (!list || list->Howmany() < 2) return 0;
    long best = 0, bestDistance = -1;
    for (int32_t i = 0; i + 1 < list->Howmany(); ++i) {
        const Point* p = VertexAt(list, i);
        if (!p) continue;
        const long c = horizontal ? p->h : p->v;
        const long d = std::labs(c - target);
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    if (bestDistance < 0) return 0;
    if (out) *out = best;
    return 1;
}
} // namespace

int BaseWindowTracking::FindClosestXPointNotLast(SearchableBxNamedObjectList* list, long h, long* out)
{
    return FindClosestNotLast(list, h, out, true);
}

int BaseWindowTracking::FindClosestYPointNotLast(SearchableBxNamedObjectList* list, long v, long* out)
{
    return FindClosestNotLast(list, v, out, false);
}

// ---- following the mouse

int BaseWindow::BXTrackMouseLocation(GrafPtr port, Point* where, unsigned short* result)
{
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (port) SetPort(port);
    Point global = where ? *where : Point{0, 0};
    LocalToGlobal(&global);
    ApplicationEventLoop* app = TheApplicationEventLoop();
    if (app) {
        app->ResumeMouseMovedEventsForApp();
        app->ChangeMouseMoveRadius(0);
        app->RelocateMouseMoveRegion(global);
    }
    // A region of radius 0 is the pixel under the mouse: a mouse at rest makes no
    // mouse-moved events (an empty region would make them without end).
    RgnHandle moved = NewRgn();
    if (moved) SetRectRgn(moved, global.h, global.v, global.h + 1, global.v + 1);
    const uint32_t sleep = app ? app->GetTheSleepTime() : kEventSleepForever;
    for (;;) {
        EventRecord event{};
        if (!WaitNextEvent(everyEvent, &event, sleep, moved)) continue;
        unsigned short got = 0;
        if (event.what == mouseDown) {
            if (app) app->Mousewentdown(event.when);
            got = kMouseTrackingMouseDown;
        } else if (event.what == mouseUp) {
            if (app) app->Mousewentup(event.when);
            got = kMouseTrackingMouseUp;
        } else if (event.what == osEvt && ((event.message >> 24) & 0xFF) == mouseMovedMessage) {
            got = kMouseTrackingMouseMoved;
            event.where = CurrentMouseState();
        } else if (event.what == osEvt) {
            break;  // suspend or resume: the point and the result stay as they were
        } else if (event.what == diskEvt) {
            if (app) app->HandleDiskInsert(&event);
            continue;
        } else if (event.what == updateEvt || event.what == activateEvt) {
            ServeUpdateOrActivateEvent(&event);
            continue;
        } else {
            continue;  // keys and everything else are dropped
        }
        if (result) *result = got;
        if (where) {
            *where = event.where;
            GlobalToLocal(where);
        }
        break;
    }
    if (moved) DisposeRgn(moved);
    if (app) {
        app->ChangeMouseMoveRadius(10);
        app->SuspendMouseMovedEventsForApp();
    }
    SetPort(previous);
    return 0;
}

// ---- drawing a new polyline

int BaseWindow::TrackNewLineSegments(Point start, RgnHandle allowed, Rect*)
{
    RgnHandle flushRegion = NewRgn();
    if (!flushRegion) return 0;
    DeleteThePolygonForTracking();
    polyLineForTracking = new (std::nothrow) SearchableBxNamedObjectList();
    if (!polyLineForTracking) {
        SendCharMessage("@ mem er aa");
        DisposeRgn(flushRegion);
        return 0;
    }
    if (!AddVertex(polyLineForTracking, start, kPlainVertex) || !StillDown()) {
        DeleteThePolygonForTracking();
        DisposeRgn(flushRegion);
        return 0;
    }
    GrafPtr port = nullptr;
    GetPort(&port);
    ApplicationEventLoop* app = TheApplicationEventLoop();

    DrawPoint(start);
    PenState saved;
    GetPenState(&saved);
    PenMode(patXor);
    stopPolyLineTracking = 0;
    if (app) app->Mousewentup(0);  // the first click is never half of a double click

    Point last = start, rubberEnd = start;
    bool rubberDrawn = false, justClicked = true, done = false;
    auto removeRubber = [&]() {
        if (rubberDrawn) StrokeLine(last, rubberEnd);
        rubberDrawn = false;
    };
    // The Shift constraint against the last vertex, then the pull onto the column or level
    // of an earlier vertex within 5 pixels.
    auto snap = [&](Point* p) {
        if (!(GetCurrentKeyModifiers() & shiftKey)) return;
        AdjustPointsForShiftclickedLineGeneration(&last, p);
        long closest = 0;
        if (p->v == last.v && FindClosestXPointNotLast(polyLineForTracking, p->h, &closest) &&
            std::labs(closest - p->h) <= 5)
            p->h = static_cast<int32_t>(closest);
        else if (p->h == last.h && FindClosestYPointNotLast(polyLineForTracking, p->v, &closest) &&
                 std::labs(closest - p->v) <= 5)
            p->v = static_cast<int32_t>(closest);
    };
    auto moveTo = [&](Point p) {
        snap(&p);
        if (InRegion(p, allowed)) {
            removeRubber();
            StrokeLine(last, p);
            rubberEnd = p;
            rubberDrawn = true;
        }
        justClicked = false;
    };

    Point where = start;
    while (!done) {
        unsigned short result = 0;
        BXTrackMouseLocation(port, &where, &result);
        if (result == kMouseTrackingMouseDown) {
            if (app) app->Mousewentdown(TickCount());
            Point p = where;
            snap(&p);
            if (InRegion(p, allowed)) {
                removeRubber();
                SetPenState(&saved);
                const bool onLast = std::abs(p.h - last.h) <= 2 && std::abs(p.v - last.v) <= 2;
                if (onLast || ((GetCurrentKeyModifiers() & shiftKey) && ShortDoubleClick())) {
                    done = true;
                } else {
                    StrokeLine(last, p);  // in the normal pen: the segment stays
                    DrawPoint(p);
                    if (AddVertex(polyLineForTracking, p, kPlainVertex))
                        last = p;
                    else
                        SendCharMessage("Mem fau");
                    rubberEnd = last;
                    PenMode(patXor);
                }
            }
            justClicked = true;
        } else if (result == kMouseTrackingMouseUp) {
            if (app) app->Mousewentup(TickCount());
            moveTo(where);
        } else if (result == kMouseTrackingMouseMoved) {
            if (justClicked)
                justClicked = false;
            else
                moveTo(where);
        }
        if (!done && (stopPolyLineTracking || (justClicked && ShortDoubleClick()))) {
            removeRubber();
            done = true;
        }
        GetPortVisibleRegion(port, flushRegion);
        QDFlushPortBuffer(port, flushRegion);
    }
    SetPenState(&saved);
    DisposeRgn(flushRegion);
    stopPolyLineTracking = 0;
    return 1;
}

// ---- editing a polyline

int BaseWindow::EditExistingLineSegments(Point click, RgnHandle allowed, Rect* limit)
{
    SearchableBxNamedObjectList* list = polyLineForTracking;
    if (!StillDown() || !list || list->Howmany() == 0) return 0;
    const int32_t count = list->Howmany();
    bool allSmooth = true;
    for (int32_t i = 0; i < count; ++i) {
        const char* name = list->GetPointerToTextAbsolutePos(i);
        if (!name || std::strcmp(name, kSmoothVertex) != 0) allSmooth = false;
    }
    auto near = [&](const Point& p) {
        return std::abs(p.h - click.h) < kHitDistance && std::abs(p.v - click.v) < kHitDistance;
    };
    const uint32_t modifiers = GetCurrentKeyModifiers();
    const bool command = (modifiers & cmdKey) != 0, shift = (modifiers & shiftKey) != 0,
               option = (modifiers & optionKey) != 0;

    int32_t hit = -1;
    if (count == 1) {
        const Point* only = VertexAt(list, 0);
        if (!only || !near(*only)) return 0;
        hit = 0;
    } else {
        for (int32_t i = 0; i < count && hit < 0; ++i)
            if (const Point* p = VertexAt(list, i); p && near(*p)) hit = i;
        if (hit < 0) {
            if (!command) return 0;
            int32_t segment = -1;
            for (int32_t i = 0; i + 1 < count && segment < 0; ++i) {
                const Point* a = VertexAt(list, i);
                const Point* b = VertexAt(list, i + 1);
                if (!a || !b) continue;
                double distance = 0, xf = 0, yf = 0;
                MinDistAndCoord(click.h, click.v, a->h, a->v, b->h, b->v, &distance, &xf, &yf);
                if (distance < kHitDistance && IsBetweenBoundsOfSegment(click.h, click.v, a->h, a->v, b->h, b->v))
                    segment = i;
            }
            if (segment < 0) return 0;
            if (!AddVertex(list, click, allSmooth ? kSmoothVertex : kPlainVertex, segment + 1)) {
                SendCharMessage("Mem err");
                return 0;
            }
            hit = segment + 1;
        }
        if (shift && command && list->Howmany() > 1) {
            delete VertexAt(list, hit);
            if (!list->DeleteObjectAbsolutePos(hit)) SendCharMessage("Bug not present");
            return 1;
        }
        if (option && !list->ChangeTextAbsolutePosNoResort(hit, shift ? kPlainVertex : kSmoothVertex))
            SendCharMessage("Bug not present");
    }

    // Drag the vertex: the rubber segments from its neighbours and its marker follow the
    // mouse inside the allowed region until a press or release, or until the mouse leaves
    // the limit.
    const int32_t n = list->Howmany();
    const Point* before = hit > 0 ? VertexAt(list, hit - 1) : nullptr;
    const Point* after = hit + 1 < n ? VertexAt(list, hit + 1) : nullptr;
    GrafPtr port = nullptr;
    GetPort(&port);
    PenState saved;
    GetPenState(&saved);
    PenMode(patXor);
    auto drawAt = [&](Point p) {
        if (before) StrokeLine(*before, p);
        if (after) StrokeLine(*after, p);
        DrawPoint(p);
    };
    Point shown = click, where = click;
    drawAt(shown);
    QDFlushPortBuffer(port, nullptr);
    for (;;) {
        unsigned short result = 0;
        BXTrackMouseLocation(port, &where, &result);
        if (result == kMouseTrackingMouseDown || result == kMouseTrackingMouseUp) break;
        if (!InRect(where, limit)) break;
        if (result == kMouseTrackingMouseMoved && InRegion(where, allowed)) {
            drawAt(shown);
            shown = where;
            drawAt(shown);
            QDFlushPortBuffer(port, nullptr);
        }
    }
    drawAt(shown);
    SetPenState(&saved);
    QDFlushPortBuffer(port, nullptr);
    if (InRegion(where, allowed))
        if (Point* vertex = VertexAt(list, hit)) *vertex = where;
    return 1;
}
