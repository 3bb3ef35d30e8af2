// Object labels and their leader lines.
#include "graphics/primitives/labels/ObjectLabels.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <cmath>

namespace {

// Draws an object's label in the style its connection type selects: offset text with a leader,
// centred text with or without a shape behind it, or an offset box. DrawObjectLabel loads the
// record's font into the port before Measure, because the later box and text positions come from
// those widths and heights. It then takes one branch by ascending type; the helpers paint a fill
// first, the frame and text over it, and a leader last. Computed positions pass through Trunc,
// which turns NaN into 0 and holds out-of-range values at the 32-bit limits, where a plain cast
// would be undefined.
int32_t Trunc(double v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return (int32_t)v;
}

// The measures of a label text in the record's font.
struct TextMeasure {
    // Width and height of the text, width of one space and descent of "y", then the port
    // magnification. They hold only while the port keeps the font they were measured in.
    int w, h, s, d;
    double m;
};

TextMeasure Measure(GraphicsPort* port, const char* text)
{
    TextMeasure t;
    t.w = port->GetStringWidth(text);
    t.h = port->GetStringHeight(text);
    t.s = port->GetStringWidth(" ");
    t.d = port->GetStringDescent("y");
    t.m = port->GetPortMagnification();
    return t;
}

void DrawTextAt(GraphicsPort* port, int32_t h, int32_t v, const char* text)
{
    port->MoveTo(h, v);
    port->DrawCharStr(text);
}

// Centred on x, its baseline half a text height below y.
void DrawCentred(GraphicsPort* port, long x, long y, const TextMeasure& t, const char* text)
{
    port->MoveTo((int)x, (int)y);
    port->Move(Trunc(-0.5 * t.w), Trunc(0.5 * t.h));
    port->DrawCharStr(text);
}

enum class Shape { kOval, kRoundRect, kRect };

void PaintShape(GraphicsPort* port, Shape shape, const Rect& r, int corner)
{
    switch (shape) {
    case Shape::kOval: port->PaintOval(&r); break;
    case Shape::kRoundRect: port->PaintRoundRect(&r, corner, corner); break;
    case Shape::kRect: port->PaintRect(&r); break;
    }
}

void FrameShape(GraphicsPort* port, Shape shape, const Rect& r, int corner)
{
    switch (shape) {
    case Shape::kOval: port->FrameOval(&r); break;
    case Shape::kRoundRect: port->FrameRoundRect(&r, corner, corner); break;
    case Shape::kRect: port->FrameRect(&r); break;
    }
}

// Types 7 to 12: a centred shape behind centred text.
void DrawCentredShape(GraphicsPort* port, long x, long y, const TextMeasure& t, const char* text, const ObjectParameters* r,
                      const RGBColor* fill, Shape shape, bool framed)
{
    const int corner = Trunc(7.2 * t.m);
    Rect box;
    // The oval's box is square, built from the text width both ways and moved down an eighth of
    // the text height. With x = y = 100, w = 40, h = 12, s = 4 it runs from 77 to 125 down and 76
    // to 124 across. The other shapes run from 94 to 108 down: the top is h above the baseline at
    // 106, the bottom 0.2 h below it.
    if (shape == Shape::kOval)
        box = Rect{Trunc((y - t.s) - 0.5 * t.w + 0.125 * t.h), Trunc((x - t.s) - 0.5 * t.w),
                   Trunc((y + t.s) + 0.5 * t.w + 0.125 * t.h), Trunc((x + t.s) + 0.5 * t.w)};
    else
        box = Rect{Trunc((y - t.h) + 0.5 * t.h), Trunc((x - t.s) - 0.5 * t.w), Trunc(y + 0.2 * t.h + 0.5 * t.h),
                   Trunc((x + t.s) + 0.5 * t.w)};
    port->RGBForeColor(fill);
    PaintShape(port, shape, box, corner);
    // The fill took over the pen colour, so it is set back before the frame and text.
    const RGBColor textColour = GetObjectTextColor(r);
    port->RGBForeColor(&textColour);
    port->PenThickness(255, 255);
    if (framed) FrameShape(port, shape, box, corner);
    DrawCentred(port, x, y, t, text);
    port->PenThickness(1, 1);
}

// The name box of the offset types: left and bottom from the offset anchor, as wide as the
// text and two spaces, as high as the text.
Rect NameBox(int32_t left, int32_t bottom, const TextMeasure& t)
{
    return Rect{Trunc((double)bottom - t.h), left, bottom, Trunc((double)left + t.w + 2.0 * t.s)};
}

Point NearestOnBox(const Rect& box, long x, long y)
{
    // longRect lists top, bottom, left, right, unlike Rect, and Point takes v before h.
    longRect lr{box.top, box.bottom, box.left, box.right};
    Point anchor{(int32_t)y, (int32_t)x};
    Point out{0, 0};
    GetTheConnectionPointForNameBox(&lr, anchor, &out);
    return out;
}

// Types 13 to 18: an offset box padded by half the line width, framed with the line width.
void DrawOffsetBox(GraphicsPort* port, long x, long y, double px, double py, const TextMeasure& t, const char* text,
                   const ObjectParameters* r, const RGBColor* fill, int type)
{
    const int lineWidth = GetObjectConnectionThickness(r);
    const bool leader = type == 13 || type == 14;
    const Shape shape = type == 13 || type == 15 || type == 16 ? Shape::kRoundRect : Shape::kRect;
    // Types 16 and 18 are the unframed ones, rounded and square.
    const bool framed = type == 13 || type == 14 || type == 15 || type == 17;
    // The text sits one space inside the box either way: with a leader the box starts at px and
    // the text moves right, without one the text starts at px and the box moves left.
    const Rect inner = NameBox(leader ? Trunc(px) : Trunc(px - t.s), Trunc(py), t);
    const int pad = lineWidth == 255 ? 0 : Trunc(0.5 * lineWidth * t.m);
    // Only the bottom gets the descent. With inner edges 68 to 80 down and 50 to 98 across, d = 3
    // and pad = 2, the outer box is 66 to 85 down and 48 to 100 across.
    const Rect outer{Trunc((double)inner.top - pad), Trunc((double)inner.left - pad), Trunc((double)inner.bottom + t.d + pad),
                     Trunc((double)inner.right + pad)};
    const int corner = Trunc(7.2 * t.m);
    port->RGBForeColor(fill);
    PaintShape(port, shape, outer, corner);
    const RGBColor textColour = GetObjectTextColor(r);
    port->RGBForeColor(&textColour);
    port->PenThickness(lineWidth, lineWidth);
    if (framed) FrameShape(port, shape, outer, corner);
    DrawTextAt(port, leader ? Trunc(px + t.s) : Trunc(px), Trunc(py), text);
    if (!leader) return;
    // The connection point is found on the unpadded box, then each coordinate lying on an edge
    // moves to the matching outer edge, so the leader stops at the frame. A coordinate between two
    // edges stays.
    Point end = NearestOnBox(inner, x, y);
    if (end.v == inner.bottom)
        end.v = outer.bottom;
    else if (end.v == inner.top)
        end.v = outer.top;
    if (end.h == inner.left)
        end.h = outer.left;
    else if (end.h == inner.right)
        end.h = outer.right;
    DrawConnectionArrow(port, (int)x, (int)y, end.h, end.v, 0, lineWidth);
}

} // namespace

void DrawObjectLabel(long x, long y, const char* text, ObjectParameters* record, GraphicsPort* port, RGBColor* fill)
{
    if (!text || !text[0] || !record || !port) return;
    const RGBColor textColour = GetObjectTextColor(record);
    port->RGBForeColor(&textColour);
    port->SetFont(GetObjectTextFont(record));
    port->SetTextSize(GetObjectTextSize(record));
    port->SetFontStyle((BXFontStyle)GetObjectTextStyle(record));
    port->RGBTextColor(&textColour);
    const TextMeasure t = Measure(port, text);
    // Offsets point up while device y grows down, hence the minus: offsets (10, 5) at
    // magnification 2 put the anchor of (100, 100) at (120, 90).
    const double px = x + GetObjectNameOffsetX(record) * t.m, py = y - GetObjectNameOffsetY(record) * t.m;
    const int type = GetObjectConnectionType(record);
    // The tests run in ascending order and each relies on the earlier ones having returned. A
    // negative type also lands here and gets text without a line, since DrawConnectionArrow
    // rejects its kind.
    if (type <= 3) {
        DrawTextAt(port, Trunc(px + t.s), Trunc(py), text);
        const Point end = NearestOnBox(NameBox(Trunc(px), Trunc(py), t), x, y);
        DrawConnectionArrow(port, (int)x, (int)y, end.h, end.v, type, GetObjectConnectionThickness(record));
        return;
    }
    if (type == 4) {
        DrawTextAt(port, Trunc(px), Trunc(py), text);
        return;
    }
    if (type == 5 || type == 6) {
        DrawCentred(port, x, y, t, text);
        return;
    }
    if (type <= 12) {
        if (!fill) {
            DrawCentred(port, x, y, t, text);
            return;
        }
        // 7 and 8 are ovals, 9 and 10 rounded, 11 and 12 rectangles; the odd type of each pair is
        // framed.
        const Shape shape = type <= 8 ? Shape::kOval : type <= 10 ? Shape::kRoundRect : Shape::kRect;
        DrawCentredShape(port, x, y, t, text, record, fill, shape, type % 2 == 1);
        return;
    }
    if (type <= 18 && fill) DrawOffsetBox(port, x, y, px, py, t, text, record, fill, type);
}

void InsetLine(int x1, int y1, int x2, int y2, int* a1, int* b1, int* a2, int* b2, int distance)
{
    const double dx = (double)x2 - x1, dy = (double)y2 - y1;
    double a;
    if (dx == 0)
        a = dy > 0 ? 90 : dy < 0 ? 270 : 0;
    else if (dy == 0)
        a = dx > 0 ? 0 : 180;
    else {
        // atan covers only -90 to 90 degrees, so leftward lines add 180 and lines in the last
        // quadrant add 360. From (0, 0) to (-30, 40) it gives about -53, then 127; a distance of 6
        // yields the step (-3, 4) and the ends (-3, 4) and (-27, 36).
        a = std::atan(dy / dx) * 180.0 / M_PI;
        if (dx < 0)
            a += 180;
        else if (dy < 0)
            a += 360;
    }
    const int ex = Trunc(COS_DEG(a) * distance), ey = Trunc(SIN_DEG(a) * distance);
    // Ends far off the page stop at the end of the range.
    if (a1) *a1 = Trunc((double)x1 + ex);
    if (b1) *b1 = Trunc((double)y1 + ey);
    if (a2) *a2 = Trunc((double)x2 - ex);
    if (b2) *b2 = Trunc((double)y2 - ey);
}

void DrawConnectionArrow(GraphicsPort* port, int x1, int y1, int x2, int y2, int kind, int lineWidth)
{
    if (!port) return;
    port->FlushPort();
    if (kind < 0 || kind > 3) return;
    port->PenThickness(lineWidth, lineWidth);
    // A width of 255 gets the same n and c as a width of 1: 4 and 0.
    const int n = lineWidth == 255 ? 4 : lineWidth + 3;
    const int c = lineWidth == 255 ? 0 : (lineWidth - 1) / 2;
    // Width 3 gives n = 6, so at magnification 1 a headed end is drawn 8 pixels in.
    const int r = Trunc((n + 2) * port->GetPortMagnification());
    int a1, b1, a2, b2;
    InsetLine(x1, y1, x2, y2, &a1, &b1, &a2, &b2, r);
    int sx = x1, sy = y1, ex = x2, ey = y2;
    // Only an end that carries a head uses its inset point; the other keeps the caller's.
    if (kind == 1 || kind == 3) sx = a1, sy = b1;
    if (kind == 2 || kind == 3) ex = a2, ey = b2;
    if (kind == 1) port->DrawArrowAtEnd(x2, y2, sx, sy, 3, 3, 3);
    if (kind == 2 || kind == 3) port->DrawArrowAtEnd(x1, y1, ex, ey, 3, 3, 3);
    if (kind == 3) {
        // The width is set again before the second head and the line, so neither depends on the
        // pen state DrawArrowAtEnd leaves.
        port->PenThickness(lineWidth, lineWidth);
        port->DrawArrowAtEnd(x2, y2, sx, sy, 3, 3, 3);
    }
    port->PenThickness(lineWidth, lineWidth);
    port->DrawLineInDeviceCoordinates(Trunc((double)sx - c), Trunc((double)sy - c), Trunc((double)ex - c), Trunc((double)ey - c));
}
