// The rulers along the page's top and left edges, and the grid guide over the page area.
//
// Both measure from the page area's top-left corner (offset by the pan offset) in the
// viewer's length unit: inches, centimetres, or millimetres (major ticks every centimetre,
// labelled in millimetres). u is the pixels per unit: the screen resolution times the
// page scale. Neither draws below 2 pixels per unit, where the ticks would run together.
#include "viewer/core/ViewerDrawingLoop.h"

#include "graphics/port/PagePort.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMajorTick = 12;
// Marks the window overlay that holds ruler marks: an overlay made afresh (the window was
// resized) holds none, and drawing the remembered marks there would show them, not erase them.
cairo_user_data_key_t kRulerMarksKey;
constexpr int kLimit = 100000;   // ticks per ruler, far beyond any window

void Line(int32_t h1, int32_t v1, int32_t h2, int32_t v2)
{
    MoveTo(h1, v1);
    LineTo(h2, v2);
}

void Label(long value, int32_t h, int32_t v)
{
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%ld", value);
    unsigned char pascal[33];
    pascal[0] = static_cast<unsigned char>(std::clamp(n, 0, 31));
    std::memcpy(pascal + 1, text, pascal[0]);
    MoveTo(h, v);
    DrawString(pascal);
}

} // namespace

void ViewerDrawingLoop::DrawTheRulersInViewer()
{
    EraseTheRulerMarks();
    if (drawing.renderingOutput) return;
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    PenSize(1, 1);
    Rect R{};
    MakeBigScreenClipRectForChart(&R);
    const int32_t originH = R.left + drawing.globalOffset[0] + 1;
    const int32_t originV = R.top + drawing.globalOffset[1] + 1;

    double resolution = pagePort ? pagePort->GetScreenResolution() : 72.0;
    if (resolution <= 0.0) resolution = 72.0;
    const double s = GetImageWellScaling();
    double u = resolution * s;
    bool labels = s >= 0.499;
    long factor = 1;
    if (static_cast<int>(window.gridSettings.unit) == 2) {
        u /= 2.54;
        labels = s >= 0.699;
    } else if (static_cast<int>(window.gridSettings.unit) == 3) {
        u /= 2.54;
        labels = s >= 0.7499;
        factor = 10;
    }
    if (u < 2.0) return;
    const int n = std::max(1, static_cast<int>(window.gridSettings.density));
    const int half = n % 2 == 0 ? n / 2 : -1;
    const double step = u / n;
    auto length = [&](int j) {
        if (j == half) return 6;
        if ((n == 8 && (j == 2 || j == 6)) || (n == 12 && (j == 3 || j == 9))) return 4;
        return 3;
    };
    const longRect& frame = well.printableArea;
    const longRect& area = well.livePrintableArea;
    const int32_t dx = frame.left + 1 < area.left ? area.left - frame.left - 1 : 0;
    const int32_t dy = frame.top + 1 < area.top ? area.top - frame.top - 1 : 0;

    static const unsigned char kHelvetica[] = {9, 'H', 'e', 'l', 'v', 'e', 't', 'i', 'c', 'a'};
    int16_t family = 0;
    GetFNum(kHelvetica, &family);
    TextFont(family);
    TextSize(11);

    // The top ruler, ticks pointing up; leftwards of the origin when the page is shifted.
    auto topMinors = [&](int32_t x, int sign) {
        for (int j = 1; j < n; ++j) {
            const int32_t m = static_cast<int32_t>(x + sign * j * step);
            if (m >= R.left && m <= R.right) Line(m, R.top, m, R.top - length(j));
        }
    };
    for (int k = 1; k < kLimit; ++k) {
        const int32_t x = static_cast<int32_t>(originH + (k - 1) * u + dx);
        if (x > R.right) break;
        if (x >= R.left) {
            Line(x, R.top, x, R.top - kMajorTick);
            if (labels) Label((k - 1) * factor, x + 3, R.top - 4);
        }
        topMinors(x, 1);
    }
    if (dx > 0)
        for (int i = 0; i < kLimit; ++i) {
            const int32_t x = static_cast<int32_t>(originH - i * u + dx);
            if (x < R.left) break;
            if (i > 0 && x <= R.right) {
                Line(x, R.top, x, R.top - kMajorTick);
                if (labels) Label(-i * factor, x + 3, R.top - 4);
            }
            topMinors(x, -1);
        }

    // The left ruler, ticks pointing left; upwards of the origin when the page is shifted.
    auto leftMinors = [&](int32_t y, int sign) {
        for (int j = 1; j < n; ++j) {
            const int32_t m = static_cast<int32_t>(y + sign * j * step);
            if (m >= R.top && m <= R.bottom) Line(R.left, m, R.left - length(j), m);
        }
    };
    for (int k = 0; k < kLimit; ++k) {
        const int32_t y = static_cast<int32_t>(originV + k * u + dy);
        if (y > R.bottom) break;
        if (y >= R.top) {
            Line(R.left, y, R.left - kMajorTick, y);
            if (k > 0 && labels) Label(k * factor, R.left - 11, y - 3);
        }
        leftMinors(y, 1);
    }
    if (dy > 0)
        for (int k = 1; k < kLimit; ++k) {
            const int32_t y = static_cast<int32_t>(originV - (k - 1) * u + dy);
            if (y < R.top) break;
            if (y <= R.bottom) {
                Line(R.left, y, R.left - kMajorTick, y);
                if (labels) Label((1 - k) * factor, R.left - 11, y - 3);
            }
            leftMinors(y, -1);
        }
}

void ViewerDrawingLoop::DrawTheViewersGridGuide()
{
    if (drawing.renderingOutput) return;
    RGBForeColor(&window.gridSettings.colour);
    PenSize(1, 1);
    longRect D = well.livePrintableArea;
    D.left += drawing.globalOffset[0];
    D.right += drawing.globalOffset[0];
    D.top += drawing.globalOffset[1];
    D.bottom += drawing.globalOffset[1];
    double resolution = pagePort ? pagePort->GetScreenResolution() : 72.0;
    if (resolution <= 0.0) resolution = 72.0;
    double u = resolution * GetImageWellScaling();
    if (static_cast<int>(window.gridSettings.unit) == 2) u /= 2.54;
    else if (static_cast<int>(window.gridSettings.unit) == 3) u /= 25.4;
    if (u >= 2.0) {
        const Pattern vertical{{0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF}};
        PenPat(&vertical);
        for (int k = 1; k < kLimit; ++k) {
            const int32_t x = static_cast<int32_t>(D.left + k * u);
            if (x >= D.right) break;
            if (x > D.left) Line(x, D.top + 3, x, D.bottom - 3);
        }
        PenNormal();
        const Pattern horizontal{{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}};
        PenPat(&horizontal);
        for (int k = 1; k < kLimit; ++k) {
            const int32_t y = static_cast<int32_t>(D.top + k * u);
            if (y >= D.bottom) break;
            if (y > D.top) Line(D.left + 3, y, D.right - 3, y);
        }
        PenNormal();
    }
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
}

// The marks that follow the mouse in the rulers. They are drawn in XOR, so drawing a mark
// again erases it: each move erases the old mark and draws the new one. Marks 0 and 1 are
// the one-point form's, 2 to 5 the two-point form's (x, y of each point).
void ViewerDrawingLoop::DrawMousePositionInRuler(Point* point)
{
    if (point) MoveTheRulerMarks(point, nullptr);
}

void ViewerDrawingLoop::DrawMousePositionInRuler(Point* point, Point* second)
{
    if (point && second) MoveTheRulerMarks(point, second);
}

// Draws the marks of one form (0 one point, 1 two points) that are set, at the place where
// that form drew them, and shows the rulers' bands there. Drawn again they go; erasing
// draws nothing where the overlay no longer holds them.
void ViewerDrawingLoop::XorTheRulerMarks(int form, const int16_t* marks, bool erase)
{
    const int count = form ? 2 : 1;
    bool any = false;
    for (int i = 0; i < 2 * count; ++i) any = any || marks[i] != -1;
    if (!any) return;
    cairo_surface_t* overlay = GetPortOverlaySurface(GetBaseWindowPort());
    if (erase && (!overlay || !cairo_surface_get_user_data(overlay, &kRulerMarksKey))) return;
    const ViewerWindowState::RulerMarkPlace& place = window.rulerMarkPlaces[form];
    PenState pen{};
    GetPenState(&pen);
    RgnHandle saved = NewRgn();
    if (!saved) return;
    GetClip(saved);
    ClipRect(&place.clip);
    PenMode(patXor);
    const Pattern across{{0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}};
    const Pattern down{{0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}};
    // The one-point form's marks stop a pixel short of the page's edge line.
    const int32_t inset = form ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        const int16_t x = marks[2 * i], y = marks[2 * i + 1];
        PenPat(&across);
        if (x != -1) Line(x, place.top - inset, x, place.top - 12);
        PenPat(&down);
        if (y != -1) Line(place.left - 12, y, place.left - inset, y);
    }
    PenNormal();
    SetClip(saved);
    DisposeRgn(saved);
    SetPenState(&pen);
    if (!erase && (overlay = GetPortOverlaySurface(GetBaseWindowPort())))
        cairo_surface_set_user_data(overlay, &kRulerMarksKey, this, nullptr);
    // Drawn at a mouse move, outside any update: the screen shows the marks only when the
    // rulers' bands are flushed.
    const Rect& clip = place.clip;
    Rect top{static_cast<int16_t>(place.top - 13), clip.left, static_cast<int16_t>(place.top + 1), clip.right};
    Rect left{clip.top, static_cast<int16_t>(place.left - 13), clip.bottom, static_cast<int16_t>(place.left + 1)};
    FlushPortBufferForRect(&top);
    FlushPortBufferForRect(&left);
}

void ViewerDrawingLoop::MoveTheRulerMarks(Point* first, Point* second)
{
    if (!drawing.rulersShown) return;
    const int form = second ? 1 : 0, count = second ? 2 : 1;
    int16_t* marks = &window.rulerMarks[2 * form];
    XorTheRulerMarks(form, marks, true);
    for (int i = 0; i < 2 * count; ++i) marks[i] = -1;
    Rect clip{};
    MakeBigScreenClipRectForChart(&clip);
    clip.left = static_cast<int16_t>(clip.left - 13);
    clip.top = static_cast<int16_t>(clip.top - 13);
    window.rulerMarkPlaces[form] = {clip, well.printableArea.top, well.printableArea.left};
    Point* points[2] = {first, second};
    for (int i = 0; i < count; ++i) {
        const Point& p = *points[i];
        if (p.h > clip.left && p.h < clip.right) {
            marks[2 * i] = p.h;
            marks[2 * i + 1] = p.v;
        }
    }
    XorTheRulerMarks(form, marks, false);
}

// The marks are XOR drawing over the page, and the page's port keeps such drawing apart
// from what the page draws: a repaint of the rulers' bands leaves them showing, and once
// forgotten no move erased them. Each drag of an object left its last marks in the rulers.
void ViewerDrawingLoop::EraseTheRulerMarks()
{
    CGrafPtr port = GetBaseWindowPort();
    if (port) {
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(port);
        XorTheRulerMarks(0, &window.rulerMarks[0], true);
        XorTheRulerMarks(1, &window.rulerMarks[2], true);
        SetPort(previous);
    }
    for (int16_t& mark : window.rulerMarks) mark = -1;
}
