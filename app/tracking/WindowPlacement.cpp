// Keeping windows on the desktop: tests of points and rectangles against the union of the
// screens' work areas, the correction of a pop-up or palette placed partly off it, the
// placement of a window beside a rectangle, and the check made when a window is shown. A
// rectangle counts as on the desktop when its four corners are; every test reads the
// desktop anew, so a screen added or removed meanwhile is seen.
#include "app/window/BaseWindow.h"

#include "app/application/ApplicationEventLoop.h"
#include "app/application/HeadlessApplication.h"
#include "platform/windows/Windows.h"

namespace {

struct CornerTest {
    int topLeft, bottomLeft, topRight, bottomRight;
    bool All() const { return topLeft && bottomLeft && topRight && bottomRight; }
};

Rect WindowPlacementMoved(const Rect& r, int32_t dh, int32_t dv)
{
    return Rect{r.top + dv, r.left + dh, r.bottom + dv, r.right + dh};
}

bool OnDesktop(int32_t h, int32_t v)
{
    RgnHandle desktop = GetGrayRgn();
    return desktop && PtInRgn(Point{v, h}, desktop);
}

CornerTest Corners(const Rect& r)
{
    return CornerTest{OnDesktop(r.left, r.top), OnDesktop(r.left, r.bottom), OnDesktop(r.right, r.top),
                      OnDesktop(r.right, r.bottom)};
}

// Slides the rectangle one pixel at a time by (dh, dv) per step, at most `steps` steps;
// the first step count at which all four corners are on the desktop, or 0.
int32_t Slide(const Rect& r, int32_t dh, int32_t dv, int32_t steps)
{
    for (int32_t k = 1; k <= steps; ++k)
        if (Corners(WindowPlacementMoved(r, dh * k, dv * k)).All()) return k;
    return 0;
}

// The corrections of a rectangle whose corners were tested; adds the slide found to the
// result and answers whether one was found. A change made on the way (the step to the left
// when sliding left failed) stays in the result either way.
bool CorrectByCorners(const Rect& w, const CornerTest& c, Point* result)
{
    const int32_t width = w.right - w.left, height = w.bottom - w.top;
    if (c.topLeft && !c.topRight) {
        if (int32_t k = Slide(w, -1, 0, width)) {
            result->h -= k;
            return true;
        }
        result->h -= width;
        if (int32_t k = Slide(WindowPlacementMoved(w, -width, 0), 0, -1, height)) {
            result->v -= k;
            return true;
        }
        return false;
    }
    if (!c.topLeft && c.topRight) {
        if (int32_t k = Slide(w, 1, 0, width)) {
            result->h += k;
            return true;
        }
        Rect copy = w;
        for (int32_t d = 1; d <= width; ++d)
            if (OnDesktop(w.left + d, w.top)) {
                copy = WindowPlacementMoved(w, d, 0);
                result->h += d;
                break;
            }
        if (int32_t k = Slide(copy, 0, -1, height)) {
            result->v -= k;
            return true;
        }
        return false;
    }
    if (c.topLeft && c.topRight) {
        if (c.bottomLeft) return false;
        if (int32_t k = Slide(w, 0, -1, height)) {
            result->v -= k;
            return true;
        }
        return false;
    }
    if (c.bottomLeft) {
        if (int32_t k = Slide(w, 0, 1, height)) {
            result->v += k;
            return true;
        }
    }
    return false;
}

// The first point on the desktop near an off-desktop point: along the four directions from
// it, then along the lines 50 pixels above, to the right and to the left of it.
bool NearestProbeOnDesktop(Point p, Point* found)
{
    struct Probe {
        int32_t dh0, dv0, dh, dv;  // the line's offset and the direction of the probes
    };
    static const Probe kProbes[] = {
        {0, 0, 1, 0},   {0, 0, -1, 0},   {0, 0, 0, -1},   {0, 0, 0, 1},    // right, left, up, down
        {0, -50, 1, 0}, {0, -50, -1, 0},                                   // 50 above: right, left
        {50, 0, 0, -1}, {50, 0, 0, 1},                                     // 50 right: up, down
        {-50, 0, 0, -1}, {-50, 0, 0, 1},                                   // 50 left: up, down
    };
    for (const Probe& probe : kProbes)
        for (int32_t k = 1; k <= 99; ++k) {
            const int32_t h = p.h + probe.dh0 + probe.dh * k, v = p.v + probe.dv0 + probe.dv * k;
            if (OnDesktop(h, v)) {
                *found = Point{v, h};
                return true;
            }
        }
    return false;
}

} // namespace

int BaseWindowTracking::ThePointInGrayRegion(long h, long v)
{
    return OnDesktop(static_cast<int32_t>(h), static_cast<int32_t>(v)) ? 1 : 0;
}

int BaseWindowTracking::TheRectInGrayRegion(Rect* rect)
{
    return rect && Corners(*rect).All() ? 1 : 0;
}

int BaseWindowTracking::TheRectInGrayRegion(Rect* rect, int* topLeft, int* bottomLeft, int* topRight, int* bottomRight)
{
    const CornerTest c = rect ? Corners(*rect) : CornerTest{0, 0, 0, 0};
    if (topLeft) *topLeft = c.topLeft;
    if (bottomLeft) *bottomLeft = c.bottomLeft;
    if (topRight) *topRight = c.topRight;
    if (bottomRight) *bottomRight = c.bottomRight;
    return c.All() ? 1 : 0;
}

void BaseWindow::ConstrainWindowFromProvidedPointReturnNewPoint(Point* provided, Point* result)
{
    if (!provided || !result) return;
    *result = *provided;
    if (!OnDesktop(provided->h, provided->v)) NearestProbeOnDesktop(*provided, result);
    Rect w;
    GetWindowPortRectInGlobaCoordinates(&w);
    const CornerTest first = Corners(w);
    if (first.All()) return;
    if (CorrectByCorners(w, first, result)) return;
    // Once more for the window's size at the place reached; a corner on before stays on,
    // and the bottom-right corner plays no part in choosing the case.
    const Rect again{result->v, result->h, result->v + (w.bottom - w.top), result->h + (w.right - w.left)};
    const CornerTest now = Corners(again);
    const CornerTest merged{first.topLeft || now.topLeft, first.bottomLeft || now.bottomLeft,
                            first.topRight || now.topRight, 0};
    CorrectByCorners(again, merged, result);
}

void BaseWindow::MoveWindowRelativeGlobalCoorRect(Rect* target, MoveWindowAction action)
{
    if (!target || !platformWindow) return;
    Rect w;
    GetWindowPortRectInGlobaCoordinates(&w);
    const int32_t width = w.right - w.left, height = w.bottom - w.top;
    if (action == kMoveWindowCentredOnCorner || action == kMoveWindowToTheLeft) {
        Point place = action == kMoveWindowCentredOnCorner
                          ? Point{target->top - static_cast<int32_t>(height / 2.0), target->left - static_cast<int32_t>(width / 2.0)}
                          : Point{target->top, target->left - width};
        // A window that would reach past the desktop there slides back onto it by the least
        // that brings its corners on, so that it stays by the rectangle it was opened from:
        // taking its far corner as the place to start from sends a big window its own size
        // away, the rectangle left outside it.
        MoveWindow(platformWindow, place.h, place.v, false);
        EnsureWidowIsPositionedOnScreen(0);
        Rect now;
        GetWindowPortRectInGlobaCoordinates(&now);
        MoveWindow(platformWindow, now.left, now.top, true);
        return;
    }
    if (action != kMoveWindowToTheRight) return;
    Point place{target->top, target->right};
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (OnDesktop(place.h + width, place.v + height)) {
            MoveWindow(platformWindow, place.h, place.v, true);
            return;
        }
        place.h -= width / 2;
    }
}

void BaseWindow::EnsureWidowIsPositionedOnScreen(int restore)
{
    if (!platformWindow) return;
    if (restore && TheGlobalApplicationClass) TheApplicationEventLoop()->SeeIfWeShouldRestoreWindowPosition(this);
    Rect w;
    GetWindowPortRectInGlobaCoordinates(&w);
    const CornerTest c = Corners(w);
    if (c.All()) return;
    if (!c.topLeft && !c.topRight && !c.bottomLeft && !c.bottomRight) {
        MoveWindow(platformWindow, 40, 80, false);
        return;
    }
    const int32_t width = w.right - w.left, height = w.bottom - w.top;
    // The distance along an edge from its off end to the first point on the desktop.
    auto scan = [](int32_t steps, auto onAt) -> int32_t {
        for (int32_t d = 1; d <= steps; ++d)
            if (onAt(d)) return d;
        return 0;
    };
    int32_t dh = 0, dv = 0;
    if (c.topLeft != c.topRight) {
        dh = c.topRight ? scan(width, [&](int32_t d) { return OnDesktop(w.left + d, w.top); })
                        : -scan(width, [&](int32_t d) { return OnDesktop(w.right - d, w.top); });
    }
    if (dh == 0 && c.bottomLeft != c.bottomRight) {
        dh = c.bottomRight ? scan(width, [&](int32_t d) { return OnDesktop(w.left + d, w.bottom); })
                           : -scan(width, [&](int32_t d) { return OnDesktop(w.right - d, w.bottom); });
    }
    if (c.topLeft != c.bottomLeft) {
        dv = c.topLeft ? -scan(height, [&](int32_t d) { return OnDesktop(w.left, w.bottom - d); })
                       : scan(height, [&](int32_t d) { return OnDesktop(w.left, w.top + d); });
    }
    if (dv == 0 && c.topRight != c.bottomRight) {
        dv = c.topRight ? -scan(height, [&](int32_t d) { return OnDesktop(w.right, w.bottom - d); })
                        : scan(height, [&](int32_t d) { return OnDesktop(w.right, w.top + d); });
    }
    if (dh || dv) MoveWindow(platformWindow, w.left + dh, w.top + dv, true);
}

void BaseWindow::ZoomWindow()
{
    if (!platformWindow || !windowPort) return;
    if (idealZoomHeight == -1 || idealZoomWidth == -1) {
        Rect port;
        GetPortBounds(windowPort, &port);
        idealZoomHeight = static_cast<int16_t>(port.bottom - port.top);
        idealZoomWidth = static_cast<int16_t>(port.right - port.left);
    }
    Point ideal{idealZoomHeight, idealZoomWidth};
    if (IsWindowInStandardState(platformWindow, nullptr, nullptr))
        ZoomWindowIdeal(platformWindow, inZoomIn, &ideal);
    else
        ZoomWindowIdeal(platformWindow, inZoomOut, &ideal);
}
