// The QuickDraw drawers of markers 0 to 186: coordinates are x + k*s truncated toward zero to
// 16-bit values, whole-pixel offsets are truncated before they are added, and a drawer ends
// with the pen in the black colour unless its shape keeps the marker colour.
#include "graphics/markers/MarkerOutlines.h"
#include "graphics/markers/SymbolMod.h"
#include "platform/draw/QuickDraw.h"

using namespace marker_outlines;

namespace {

// Draws chart markers with QuickDraw calls, one member function per shape, around a centre x, y
// and at a scale looked up in sizeTable by sizeIndex. A drawer sets the foreground colour, then
// either fills the shared workRect through QDBox and frames or paints it, or turns a point list
// into pen moves or a polygon. Because workRect is a member that the helpers overwrite and shrink
// in place, a drawer that needs the full box again copies it before calling Inset. Drawing order
// matters in the two-colour shapes: lines that should vanish behind a body come first, the fill
// next and the frame last. The many near-identical shapes are stamped out by macros that differ
// only in box size, sector and colour flags.
int16_t T(double v) {
    // Out-of-range values are pinned to the 16-bit limits before the cast, since converting a
    // double that does not fit is undefined in C++. The cast drops the fraction toward zero: 94.8
    // becomes 94, but -0.5 becomes 0, so coordinates left of or above the origin move the other
    // way.
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return (int16_t)v;
}

// A polyline through integer points (h0, v0, h1, v1, ...).
void PolyPath(const int* hv, int count) {
    // Here count is the number of points, so hv must hold 2 * count integers and at least one
    // point. Nothing closes the path: a closed shape has to repeat its first point at the end, as
    // the point builders below do.
    MoveTo(hv[0], hv[1]);
    for (int i = 1; i < count; ++i) LineTo(hv[2 * i], hv[2 * i + 1]);
}

// Painted polygon and its outline: the filled kind outlines in black, the one-colour kind in
// the marker colour; savePen brackets both with the pen saved and set to one pixel.
void PolyFill(const int* hv, int count, const RGBColor* colour, const RGBColor* black, bool savePen, bool uni) {
    // A PenState carries the pen's location, size, mode and pattern but not the foreground colour.
    // That is why the colour is handled separately below and survives SetPenState.
    PenState saved;
    if (savePen) {
        GetPenState(&saved);
        PenSize(1, 1);
    }
    RGBForeColor(colour);
    // While a polygon is open QuickDraw records the lines instead of showing them, so this first
    // pass over the path leaves no pixels. The same path is walked again after the fill to draw
    // the visible outline.
    PolyHandle poly = OpenPoly();
    PolyPath(hv, count);
    ClosePoly();
    PaintPoly(poly);
    // The polygon was allocated by OpenPoly and belongs to this function, so it has to be released
    // once painted or each marker drawn would leak one.
    KillPoly(poly);
    // The outline comes after the fill because the fill would otherwise cover its inner pixels. In
    // the one-colour kind the marker colour simply stays set for the outline, and black is
    // restored only afterwards, so both kinds end in black.
    if (!uni) RGBForeColor(black);
    PolyPath(hv, count);
    if (uni) RGBForeColor(black);
    if (savePen) SetPenState(&saved);
}

// Pulls each edge in by one pixel so that a fill stays inside a one-pixel frame drawn on the
// original box. There is no check for tiny boxes: at x = 10 and s = 0.5 a -2 to 3 box spans 9 to
// 11, shrinks to 10 to 10, and QuickDraw paints nothing for such an empty rectangle.
void Inset(Rect* r) {
    r->left += 1;
    r->top += 1;
    r->right -= 1;
    r->bottom -= 1;
}

// QuickDraw start angle and arc of each sector (a second pair with arc 0 is absent).
constexpr int16_t kQuickDrawSectors[10][4] = {{-90, 180, 0, 0}, {90, 180, 0, 0}, {0, 180, 0, 0},  {180, 180, 0, 0}, {270, 90, 0, 0},
                                              {0, 90, 0, 0},    {180, 90, 0, 0}, {90, 90, 0, 0}, {270, 90, 90, 90}, {180, 90, 0, 90}};

// The outline of a plus sign with arms reaching `arm` and half-width d pixels.
void OpenCrossPoints(int x, int y, double s, double arm, int d, int* hv) {
    // The arm ends are truncated as whole coordinates, while d arrives already truncated, so
    // opposite arms can differ by a pixel. With x = 100, s = 1.3 and arm = 7, l is T(90.9) = 90
    // and r is T(109.1) = 109, ten pixels to the left and nine to the right.
    const int l = T(x - arm * s), r = T(x + arm * s), t = T(y - arm * s), b = T(y + arm * s);
    // Thirteen points walk the outline clockwise on screen from the lower corner of the left arm,
    // with the first repeated to close it. Callers must supply room for 26 integers and pass 13 as
    // the point count.
    const int pts[26] = {l, y + d, l, y - d, x - d, y - d, x - d, t, x + d, t, x + d, y - d, r, y - d,
                         r, y + d, x + d, y + d, x + d, b, x - d, b, x - d, y + d, l, y + d};
    for (int i = 0; i < 26; ++i) hv[i] = pts[i];
}

void StarPoints(int x, int y, double s, int* hv) {
    const int d = (int)(2 * s);
    const int l = T(x - 7 * s), r = T(x + 7 * s), t = T(y - 7 * s), b = T(y + 7 * s);
    const int pts[18] = {l, y, x - d, y - d, x, t, x + d, y - d, r, y, x + d, y + d, x, b, x - d, y + d, l, y};
    for (int i = 0; i < 18; ++i) hv[i] = pts[i];
}

// Builds three triangles in one path of ten points, 20 integers, by returning to the centre after
// each one: lower left, top, then lower right. The path therefore both starts and ends at x, y and
// can be outlined or filled in a single pass.
void FirewirePoints(int x, int y, double s, int* hv) {
    const int a = (int)(4 * s);
    const int l = T(x - 7 * s), r = T(x + 7 * s), t = T(y - 7 * s), b = T(y + 7 * s);
    // The top triangle's half-width is taken from the already truncated a. With x = 100 and s = 1,
    // a is 4 and the corners are T(97.96) = 97 and T(102.04) = 102.
    const int pts[20] = {x, y, l, y + a, x - a, b, x, y, T(x - 0.51 * a), t, T(x + 0.51 * a), t, x, y, r, y + a, x + a, b, x, y};
    for (int i = 0; i < 20; ++i) hv[i] = pts[i];
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Helpers

void SymbolMod::QDBox(int x, int y, double s, double a, double b) {
    // Callers mostly pass a far edge one unit larger than the near one because a QuickDraw
    // rectangle excludes its right and bottom edges. With x = 100, s = 1 and -4 to 5 the box is 96
    // to 105, covering pixels 96 to 104, centred on 100. The extra unit is scaled too, so at s = 2
    // it adds two pixels, not one.
    workRect.left = T(x + a * s);
    workRect.right = T(x + b * s);
    workRect.top = T(y + a * s);
    workRect.bottom = T(y + b * s);
}

// Draws four lines from 7 * s inward to the edges of the box, so nothing crosses the shape's
// interior. The box must be the full one, taken before Inset, or the ticks would run into the
// body. It is passed by value, and the caller sets the colour beforehand.
void SymbolMod::QDTicks(int x, int y, double s, Rect box) {
    MoveTo(T(x - 7 * s), y);
    LineTo(box.left, y);
    MoveTo(T(x + 7 * s), y);
    LineTo(box.right, y);
    MoveTo(x, T(y - 7 * s));
    LineTo(x, box.top);
    MoveTo(x, T(y + 7 * s));
    LineTo(x, box.bottom);
}

// Draws both diagonals straight through the centre, out to 7 * s on each axis. Shapes with an
// opaque body call this before painting that body, so only the ends stay visible.
void SymbolMod::QDCross(int x, int y, double s) {
    MoveTo(T(x - 7 * s), T(y - 7 * s));
    LineTo(T(x + 7 * s), T(y + 7 * s));
    MoveTo(T(x + 7 * s), T(y - 7 * s));
    LineTo(T(x - 7 * s), T(y + 7 * s));
}

// Scales and truncates each table point on its own and draws in the current colour and pen. The
// first point is read unconditionally, so count must be at least 1, and a closed outline needs its
// first point repeated in the table. It leaves workRect alone.
void SymbolMod::QDPolyline(int x, int y, double s, const MarkerPoint* points, int count) {
    MoveTo(T(x + points[0].p * s), T(y + points[0].q * s));
    for (int i = 1; i < count; ++i) LineTo(T(x + points[i].p * s), T(y + points[i].q * s));
}

void SymbolMod::QDPolygon(int x, int y, double s, const MarkerPoint* points, int count, RGBColor* colour, int savePen, int uni) {
    // Room for eight points, counting the repeated closing point. The count is not checked here,
    // so a table passed to this function must not be longer unless this array grows with it.
    int hv[2 * 8];
    for (int i = 0; i < count; ++i) {
        hv[2 * i] = T(x + points[i].p * s);
        hv[2 * i + 1] = T(y + points[i].q * s);
    }
    PolyFill(hv, count, colour, &blackColour, savePen, uni);
}

void SymbolMod::QDFrameAndPaint(int x, int y, double s, double a, double b, int oval, RGBColor* colour, int uni) {
    // The frame goes on the full box and the fill on the box shrunk by one pixel, so the two do
    // not overlap with a one-pixel pen. On return workRect holds the shrunken box, not the
    // marker's full extent.
    QDBox(x, y, s, a, b);
    RGBForeColor(uni ? colour : &blackColour);
    if (oval) FrameOval(&workRect);
    else FrameRect(&workRect);
    Inset(&workRect);
    RGBForeColor(colour);
    if (oval) PaintOval(&workRect);
    else PaintRect(&workRect);
    RGBForeColor(&blackColour);
}

void SymbolMod::QDPartFilled(int x, int y, double s, double a, double b, Sector sector, int ticks, int cross, RGBColor* colour, int uni) {
    QDBox(x, y, s, a, b);
    // Keeps the full box for the white disc, the ticks and the frame, because workRect is shrunk
    // below for the coloured sector.
    const Rect box = workRect;
    // The diagonals have to come before the white disc, which then wipes out their middle and
    // leaves only the parts outside the circle.
    if (cross) {
        RGBForeColor(uni ? colour : &blackColour);
        QDCross(x, y, s);
    }
    // The whole disc is painted white first, so the unfilled sectors are opaque and hide whatever
    // was already drawn beneath the marker.
    RGBForeColor(&whiteColour);
    PaintOval(&box);
    Inset(&workRect);
    RGBForeColor(colour);
    // The sector value is used directly as a row number, so the order of the Sector constants and
    // the table rows must stay in step. QuickDraw measures angles clockwise from twelve o'clock:
    // the row {-90, 180} sweeps from nine o'clock over the top to three o'clock.
    const int16_t* arcs = kQuickDrawSectors[sector];
    PaintArc(&workRect, arcs[0], arcs[1]);
    // The test is on the arc length, not the start angle, because a start of 0 is valid: the last
    // row's second pair {0, 90} paints the upper right quarter.
    if (arcs[3]) PaintArc(&workRect, arcs[2], arcs[3]);
    // In the one-colour kind the marker colour set for the sector carries on through the ticks and
    // the frame. The frame is last so that it covers the edge of the white disc.
    if (!uni) RGBForeColor(&blackColour);
    if (ticks) QDTicks(x, y, s, box);
    FrameOval(&box);
    if (uni) RGBForeColor(&blackColour);
}

// Halves 0..3: upper, lower, left, right; 4..7: the triangles of the diagonal halves.
void SymbolMod::QDHalfSquare(int x, int y, double s, int half, RGBColor* colour, int uni) {
    // The frame takes the full box and everything after it works on the inset one, which is why
    // the frame need not be redrawn at the end. The value of half must lie in 0 to 7, since it
    // also selects a triangle row below.
    QDBox(x, y, s, -4, 5);
    RGBForeColor(uni ? colour : &blackColour);
    FrameRect(&workRect);
    Inset(&workRect);
    RGBForeColor(&whiteColour);
    PaintRect(&workRect);
    if (half < 4) {
        Rect h = workRect;
        // Rectangles exclude their bottom and right edges, so the centre row or column belongs to
        // the lower or right half. With y = 100 and s = 1 the inset box is 97 to 104: the upper
        // half paints rows 97 to 99, the lower half rows 100 to 103.
        if (half == 0) h.bottom = (int16_t)y;
        else if (half == 1) h.top = (int16_t)y;
        else if (half == 2) h.right = (int16_t)x;
        else h.left = (int16_t)x;
        RGBForeColor(colour);
        PaintRect(&h);
        RGBForeColor(&blackColour);
        return;
    }
    const int L = workRect.left, Tp = workRect.top, R = workRect.right, B = workRect.bottom;
    // In row order the triangles fill the lower left, lower right, upper left and upper right of
    // the inset square. Each lists its first corner again, giving the four points that PolyPath is
    // asked for.
    const int triangles[4][8] = {{L, Tp, L, B, R, B, L, Tp}, {R, Tp, L, B, R, B, R, Tp}, {L, Tp, R, Tp, L, B, L, Tp}, {R, Tp, L, Tp, R, B, R, Tp}};
    PenState saved;
    // The colour is still white from the background, so it must be changed before PaintPoly.
    // Either this line or the matching one below does so, and the order against GetPenState has no
    // effect because the pen state does not include colour.
    if (!uni) RGBForeColor(colour);
    GetPenState(&saved);
    PenSize(1, 1);
    if (uni) RGBForeColor(colour);
    PolyHandle poly = OpenPoly();
    PolyPath(triangles[half - 4], 4);
    ClosePoly();
    PaintPoly(poly);
    KillPoly(poly);
    RGBForeColor(&blackColour);
    SetPenState(&saved);
}

// Draws lines across a box made with -2 to 3, in the current colour. The last argument matters
// only when both lines are asked for, and then it changes just their order.
void SymbolMod::QDInnerLines(int x, int y, double s, int horizontal, int vertical, int verticalFirst) {
    if (vertical && verticalFirst) {
        MoveTo(x, T(y - 2 * s));
        // LineTo draws its end pixel while a rectangle excludes its far edge, so one whole pixel
        // is taken off after truncation. With y = 100 and s = 1 the box is 98 to 103 and the line
        // runs from 98 to 102, ending on the frame instead of past it.
        LineTo(x, T(y + 3 * s) - 1);
    }
    if (horizontal) {
        MoveTo(T(x - 2 * s), y);
        LineTo(T(x + 3 * s) - 1, y);
    }
    if (vertical && !verticalFirst) {
        MoveTo(x, T(y - 2 * s));
        LineTo(x, T(y + 3 * s) - 1);
    }
}

// ---------------------------------------------------------------------------------------
// 0 to 19: outline and solid shapes

#define S_ (sizeTable[sizeIndex])

// Paints a solid block with no frame; at s = 1 and x = 100 it covers pixels 99 to 101. Like the
// other drawers it indexes sizeTable without a range check, so sizeIndex must be valid for that
// table.
void SymbolMod::Dot(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -1, 2);
    PaintRect(&workRect);
    RGBForeColor(&blackColour);
}

// Only the frame is drawn, so the interior stays transparent and earlier drawing shows through,
// unlike the part-filled circles that lay down white first.
void SymbolMod::Circle(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -4, 5);
    FrameOval(&workRect);
    RGBForeColor(&blackColour);
}

void SymbolMod::SmallCircle(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -2, 3);
    FrameOval(&workRect);
    RGBForeColor(&blackColour);
}

void SymbolMod::Square(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -4, 5);
    FrameRect(&workRect);
    RGBForeColor(&blackColour);
}

void SymbolMod::SmallSquare(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -2, 3);
    FrameRect(&workRect);
    RGBForeColor(&blackColour);
}

void SymbolMod::Diamond(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kDiamond, Count(kDiamond));
    RGBForeColor(&blackColour);
}

// Segments: pairs of end points, each a MoveTo and a LineTo.
#define QD_SEGMENTS(list)                                                              \
    do {                                                                               \
        const double s_ = S_;                                                          \
        for (int i_ = 0; i_ + 1 < Count(list); i_ += 2) QDPolyline(x, y, s_, list + i_, 2); \
    } while (0)

void SymbolMod::SimplePluss(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    // The table is read two points at a time and the pen is lifted between pairs, so neighbouring
    // segments are not joined. A single point left over at the end of a table would be skipped.
    QD_SEGMENTS(kSimplePluss);
    RGBForeColor(&blackColour);
}

void SymbolMod::SimpleX(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QD_SEGMENTS(kSimpleX);
    RGBForeColor(&blackColour);
}

void SymbolMod::UpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kUpwardTriangle, Count(kUpwardTriangle));
    RGBForeColor(&blackColour);
}

void SymbolMod::DownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kDownwardTriangle, Count(kDownwardTriangle));
    RGBForeColor(&blackColour);
}

// Traces the nine points that FilledStar also uses, so the open and filled stars share one
// geometry.
void SymbolMod::Star(int x, int y, int sizeIndex, RGBColor* colour) {
    int hv[18];
    StarPoints(x, y, S_, hv);
    RGBForeColor(colour);
    PolyPath(hv, 9);
    RGBForeColor(&blackColour);
}

void SymbolMod::OpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    int hv[26];
    // The half-width is cut to whole pixels before it reaches the builder: s = 1.3 gives 2.6 and
    // so 2 pixels, the same on both sides of the centre.
    OpenCrossPoints(x, y, S_, 7, (int)(2 * S_), hv);
    RGBForeColor(colour);
    PolyPath(hv, 13);
    RGBForeColor(&blackColour);
}

void SymbolMod::SmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    int hv[26];
    // For scales below 1 the half-width becomes 0, so the two sides of each arm coincide and the
    // cross looks like a plain plus.
    OpenCrossPoints(x, y, S_, 5, (int)S_, hv);
    RGBForeColor(colour);
    PolyPath(hv, 13);
    RGBForeColor(&blackColour);
}

void SymbolMod::Firewirelike(int x, int y, int sizeIndex, RGBColor* colour) {
    int hv[20];
    FirewirePoints(x, y, S_, hv);
    RGBForeColor(colour);
    PolyPath(hv, 10);
    RGBForeColor(&blackColour);
}

void SymbolMod::SmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -3, 4);
    FrameOval(&workRect);
    // The box can be passed straight from workRect because an open shape never shrinks it. The
    // ticks then meet the frame that has just been drawn.
    QDTicks(x, y, S_, workRect);
    RGBForeColor(&blackColour);
}

void SymbolMod::SmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -3, 4);
    FrameRect(&workRect);
    QDTicks(x, y, S_, workRect);
    RGBForeColor(&blackColour);
}

void SymbolMod::CircleWithPluss(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -4, 5);
    FrameOval(&workRect);
    // The inner lines come from a fixed point table, not from the box, so a change to the circle's
    // extent does not move them.
    QD_SEGMENTS(kPlussOf4);
    RGBForeColor(&blackColour);
}

void SymbolMod::CircleWithX(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -4, 5);
    FrameOval(&workRect);
    QD_SEGMENTS(kXOf4);
    RGBForeColor(&blackColour);
}

void SymbolMod::SquareWithPluss(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -4, 5);
    FrameRect(&workRect);
    QD_SEGMENTS(kPlussOf4);
    RGBForeColor(&blackColour);
}

void SymbolMod::SquareWithX(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDBox(x, y, S_, -4, 5);
    FrameRect(&workRect);
    QD_SEGMENTS(kXOf4);
    RGBForeColor(&blackColour);
}

// ---------------------------------------------------------------------------------------
// 20 to 49 and 128 to 157: part-filled circles

#define QD_PART(name, a, b, sector, ticks, uni) \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) { QDPartFilled(x, y, S_, a, b, sector, ticks, 0, colour, uni); }

// The numbers in each row are the near and far edges of the box, then the sector, the ticks flag
// and the one-colour flag. At s = 1 the large circle is 13 pixels wide, the small one 9 and the
// ticked one 11; the ticked one stays inside the 7 * s reach of QDTicks, so its ticks remain
// visible.
QD_PART(CircleWithUpperHalfFilled, -6, 7, kUpperHalf, 0, 0)
QD_PART(CircleWithLowerHalfFilled, -6, 7, kLowerHalf, 0, 0)
QD_PART(CircleWithRightHalfFilled, -6, 7, kRightHalf, 0, 0)
QD_PART(CircleWithLeftHalfFilled, -6, 7, kLeftHalf, 0, 0)
QD_PART(CircleWithNWQuartFilled, -6, 7, kNWQuart, 0, 0)
QD_PART(CircleWithNEQuartFilled, -6, 7, kNEQuart, 0, 0)
QD_PART(CircleWithSWQuartFilled, -6, 7, kSWQuart, 0, 0)
QD_PART(CircleWithSEQuartFilled, -6, 7, kSEQuart, 0, 0)
QD_PART(CircleWithNWSEQuartsFilled, -6, 7, kNWSEQuarts, 0, 0)
QD_PART(CircleWithSWNEQuartsFilled, -6, 7, kSWNEQuarts, 0, 0)
QD_PART(SmallCircleWithUpperHalfFilled, -4, 5, kUpperHalf, 0, 0)
QD_PART(SmallCircleWithLowerHalfFilled, -4, 5, kLowerHalf, 0, 0)
QD_PART(SmallCircleWithRightHalfFilled, -4, 5, kRightHalf, 0, 0)
QD_PART(SmallCircleWithLeftHalfFilled, -4, 5, kLeftHalf, 0, 0)
QD_PART(SmallCircleWithNWQuartFilled, -4, 5, kNWQuart, 0, 0)
QD_PART(SmallCircleWithNEQuartFilled, -4, 5, kNEQuart, 0, 0)
QD_PART(SmallCircleWithSWQuartFilled, -4, 5, kSWQuart, 0, 0)
QD_PART(SmallCircleWithSEQuartFilled, -4, 5, kSEQuart, 0, 0)
QD_PART(SmallCircleWithNWSEQuartsFilled, -4, 5, kNWSEQuarts, 0, 0)
QD_PART(SmallCircleWithSWNEQuartsFilled, -4, 5, kSWNEQuarts, 0, 0)
QD_PART(SmallCircleWithUpperHalfFilledAndOplus, -5, 6, kUpperHalf, 1, 0)
QD_PART(SmallCircleWithLowerHalfFilledAndOplus, -5, 6, kLowerHalf, 1, 0)
QD_PART(SmallCircleWithRightHalfFilledAndOplus, -5, 6, kRightHalf, 1, 0)
QD_PART(SmallCircleWithLeftHalfFilledAndOplus, -5, 6, kLeftHalf, 1, 0)
QD_PART(SmallCircleWithNWQuartFilledAndOplus, -5, 6, kNWQuart, 1, 0)
QD_PART(SmallCircleWithNEQuartFilledAndOplus, -5, 6, kNEQuart, 1, 0)
QD_PART(SmallCircleWithSWQuartFilledAndOplus, -5, 6, kSWQuart, 1, 0)
QD_PART(SmallCircleWithSEQuartFilledAndOplus, -5, 6, kSEQuart, 1, 0)
QD_PART(SmallCircleWithNWSEQuartsFilledAndOplus, -5, 6, kNWSEQuarts, 1, 0)
QD_PART(SmallCircleWithSWNEQuartsFilledAndOplus, -5, 6, kSWNEQuarts, 1, 0)
QD_PART(UniCircleWithUpperHalfFilled, -6, 7, kUpperHalf, 0, 1)
QD_PART(UniCircleWithLowerHalfFilled, -6, 7, kLowerHalf, 0, 1)
QD_PART(UniCircleWithRightHalfFilled, -6, 7, kRightHalf, 0, 1)
QD_PART(UniCircleWithLeftHalfFilled, -6, 7, kLeftHalf, 0, 1)
QD_PART(UniCircleWithNWQuartFilled, -6, 7, kNWQuart, 0, 1)
QD_PART(UniCircleWithNEQuartFilled, -6, 7, kNEQuart, 0, 1)
QD_PART(UniCircleWithSWQuartFilled, -6, 7, kSWQuart, 0, 1)
QD_PART(UniCircleWithSEQuartFilled, -6, 7, kSEQuart, 0, 1)
QD_PART(UniCircleWithNWSEQuartsFilled, -6, 7, kNWSEQuarts, 0, 1)
QD_PART(UniCircleWithSWNEQuartsFilled, -6, 7, kSWNEQuarts, 0, 1)
QD_PART(UniSmallCircleWithUpperHalfFilled, -4, 5, kUpperHalf, 0, 1)
QD_PART(UniSmallCircleWithLowerHalfFilled, -4, 5, kLowerHalf, 0, 1)
QD_PART(UniSmallCircleWithRightHalfFilled, -4, 5, kRightHalf, 0, 1)
QD_PART(UniSmallCircleWithLeftHalfFilled, -4, 5, kLeftHalf, 0, 1)
QD_PART(UniSmallCircleWithNWQuartFilled, -4, 5, kNWQuart, 0, 1)
QD_PART(UniSmallCircleWithNEQuartFilled, -4, 5, kNEQuart, 0, 1)
QD_PART(UniSmallCircleWithSWQuartFilled, -4, 5, kSWQuart, 0, 1)
QD_PART(UniSmallCircleWithSEQuartFilled, -4, 5, kSEQuart, 0, 1)
QD_PART(UniSmallCircleWithNWSEQuartsFilled, -4, 5, kNWSEQuarts, 0, 1)
QD_PART(UniSmallCircleWithSWNEQuartsFilled, -4, 5, kSWNEQuarts, 0, 1)
QD_PART(UniSmallCircleWithUpperHalfFilledAndOplus, -5, 6, kUpperHalf, 1, 1)
QD_PART(UniSmallCircleWithLowerHalfFilledAndOplus, -5, 6, kLowerHalf, 1, 1)
QD_PART(UniSmallCircleWithRightHalfFilledAndOplus, -5, 6, kRightHalf, 1, 1)
QD_PART(UniSmallCircleWithLeftHalfFilledAndOplus, -5, 6, kLeftHalf, 1, 1)
QD_PART(UniSmallCircleWithNWQuartFilledAndOplus, -5, 6, kNWQuart, 1, 1)
QD_PART(UniSmallCircleWithNEQuartFilledAndOplus, -5, 6, kNEQuart, 1, 1)
QD_PART(UniSmallCircleWithSWQuartFilledAndOplus, -5, 6, kSWQuart, 1, 1)
QD_PART(UniSmallCircleWithSEQuartFilledAndOplus, -5, 6, kSEQuart, 1, 1)
QD_PART(UniSmallCircleWithNWSEQuartsFilledAndOplus, -5, 6, kNWSEQuarts, 1, 1)
QD_PART(UniSmallCircleWithSWNEQuartsFilledAndOplus, -5, 6, kSWNEQuarts, 1, 1)

// 65 to 74 and 166 to 171: the same with the X drawn first.
#define QD_PART_X(name, sector, uni) \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) { QDPartFilled(x, y, S_, -5, 6, sector, 1, 1, colour, uni); }

QD_PART_X(SmallCircleWithUpperHalfFilledAndOplusAndX, kUpperHalf, 0)
QD_PART_X(SmallCircleWithLowerrHalfFilledAndOplusAndX, kLowerHalf, 0)
QD_PART_X(SmallCircleWithRightHalfFilledAndOplusAndX, kRightHalf, 0)
QD_PART_X(SmallCircleWithLeftHalfFilledAndOplusAndX, kLeftHalf, 0)
QD_PART_X(SmallCircleWithNWQuartFilledAndOplusAndX, kNWQuart, 0)
QD_PART_X(SmallCircleWithNEQuartFilledAndOplusAndX, kNEQuart, 0)
QD_PART_X(SmallCircleWithSWQuartFilledAndOplusAndX, kSWQuart, 0)
QD_PART_X(SmallCircleWithSEQuartFilledAndOplusAndX, kSEQuart, 0)
QD_PART_X(SmallCircleWithNWSEQuartsFilledAndOplusAndX, kNWSEQuarts, 0)
QD_PART_X(SmallCircleWithSWNEQuartsFilledAndOplusAndX, kSWNEQuarts, 0)
QD_PART_X(UniSmallCircleWithUpperHalfFilledAndOplusAndX, kUpperHalf, 1)
QD_PART_X(UniSmallCircleWithLowerrHalfFilledAndOplusAndX, kLowerHalf, 1)
QD_PART_X(UniSmallCircleWithRightHalfFilledAndOplusAndX, kRightHalf, 1)
QD_PART_X(UniSmallCircleWithLeftHalfFilledAndOplusAndX, kLeftHalf, 1)
QD_PART_X(UniSmallCircleWithNWSEQuartsFilledAndOplusAndX, kNWSEQuarts, 1)
QD_PART_X(UniSmallCircleWithSWNEQuartsFilledAndOplusAndX, kSWNEQuarts, 1)

// ---------------------------------------------------------------------------------------
// 50 to 63 and 158 to 165: filled shapes

void SymbolMod::FilledCircle(int x, int y, int sizeIndex, RGBColor* colour) { QDFrameAndPaint(x, y, S_, -4, 5, 1, colour, 0); }
// The flag before the colour picks oval or rectangle, and the one after it picks a frame in the
// marker colour instead of black. At s = 1 this box is five pixels wide, leaving three across for
// the fill inside the frame.
void SymbolMod::SmallFilledCircle(int x, int y, int sizeIndex, RGBColor* colour) { QDFrameAndPaint(x, y, S_, -2, 3, 1, colour, 0); }
void SymbolMod::FilledSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDFrameAndPaint(x, y, S_, -4, 5, 0, colour, 0); }
void SymbolMod::SmallFilledSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDFrameAndPaint(x, y, S_, -2, 3, 0, colour, 0); }
void SymbolMod::UniFilledCircle(int x, int y, int sizeIndex, RGBColor* colour) { QDFrameAndPaint(x, y, S_, -4, 5, 1, colour, 1); }
void SymbolMod::UniSmallFilledCircle(int x, int y, int sizeIndex, RGBColor* colour) { QDFrameAndPaint(x, y, S_, -2, 3, 1, colour, 1); }
void SymbolMod::UniFilledSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDFrameAndPaint(x, y, S_, -4, 5, 0, colour, 1); }
void SymbolMod::UniSmallFilledSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDFrameAndPaint(x, y, S_, -2, 3, 0, colour, 1); }

// The 1 before the final flag saves the pen and forces a one-pixel outline, whatever pen size the
// caller had set.
void SymbolMod::FilledDiamond(int x, int y, int sizeIndex, RGBColor* colour) { QDPolygon(x, y, S_, kDiamond, Count(kDiamond), colour, 1, 0); }
void SymbolMod::UniFilledDiamond(int x, int y, int sizeIndex, RGBColor* colour) {
    // QDPolygon does not touch workRect, so after the call it still holds these bounds. They are
    // symmetric because the diamond is built from points, not from an edge-excluding rectangle.
    QDBox(x, y, S_, -4, 4);
    QDPolygon(x, y, S_, kDiamond, Count(kDiamond), colour, 1, 1);
}
void SymbolMod::FilledUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    QDPolygon(x, y, S_, kUpwardTriangle, Count(kUpwardTriangle), colour, 1, 0);
}
void SymbolMod::FilledDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    QDPolygon(x, y, S_, kDownwardTriangle, Count(kDownwardTriangle), colour, 1, 0);
}

void SymbolMod::FilledStar(int x, int y, int sizeIndex, RGBColor* colour) {
    int hv[18];
    StarPoints(x, y, S_, hv);
    // PolyFill receives the points already truncated by StarPoints, so the fill and the black
    // outline follow exactly the same vertices.
    PolyFill(hv, 9, colour, &blackColour, true, false);
}

void SymbolMod::FilledOpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    int hv[26];
    OpenCrossPoints(x, y, S_, 7, (int)(2 * S_), hv);
    PolyFill(hv, 13, colour, &blackColour, true, false);
}

void SymbolMod::FilledSmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    int hv[26];
    OpenCrossPoints(x, y, S_, 5, (int)S_, hv);
    PolyFill(hv, 13, colour, &blackColour, true, false);
}

void SymbolMod::FilledFirewirelike(int x, int y, int sizeIndex, RGBColor* colour) {
    int hv[20];
    FirewirePoints(x, y, S_, hv);
    // The path passes through the centre between triangles, so the black outline also draws the
    // inner edges that separate the three filled parts.
    PolyFill(hv, 10, colour, &blackColour, true, false);
}

// 61, 63, 163, 165: the inset oval painted, then the ticks and the frame.
#define QD_TICKED_CIRCLE(name, a, b, uni)                                  \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) {  \
        QDBox(x, y, S_, a, b);                                             \
        const Rect box = workRect;                                         \
        Inset(&workRect);                                                  \
        RGBForeColor(colour);                                              \
        PaintOval(&workRect);                                              \
        if (!uni) RGBForeColor(&blackColour);                              \
        QDTicks(x, y, S_, box);                                            \
        FrameOval(&box);                                                   \
        if (uni) RGBForeColor(&blackColour);                               \
    }

// The full box is copied before the fill is inset, so the ticks stop at the frame and the frame is
// drawn at full size. No white disc is needed because the fill covers the whole interior. With the
// last flag set, ticks and frame keep the marker colour.
QD_TICKED_CIRCLE(FilledSmallCircleWithOutsideplus, -5, 6, 0)
QD_TICKED_CIRCLE(FilledSmallCircleWithOutsidepluss, -3, 4, 0)
QD_TICKED_CIRCLE(UniFilledSmallCircleWithOutsideplus, -5, 6, 1)
QD_TICKED_CIRCLE(UniFilledSmallCircleWithOutsidepluss, -3, 4, 1)

// 62, 164: the ticks, then the inset square painted, then the frame.
#define QD_TICKED_SQUARE(name, uni)                                        \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) {  \
        QDBox(x, y, S_, -3, 4);                                            \
        const Rect box = workRect;                                         \
        RGBForeColor(uni ? colour : &blackColour);                         \
        QDTicks(x, y, S_, box);                                            \
        Inset(&workRect);                                                  \
        RGBForeColor(colour);                                              \
        PaintRect(&workRect);                                              \
        if (!uni) RGBForeColor(&blackColour);                              \
        FrameRect(&box);                                                   \
        if (uni) RGBForeColor(&blackColour);                               \
    }

QD_TICKED_SQUARE(FilledSmallSquareWithOutsidepluss, 0)
QD_TICKED_SQUARE(UniFilledSmallSquareWithOutsidepluss, 1)

// ---------------------------------------------------------------------------------------
// 64 to 91

void SymbolMod::SmallCircleWithhoutFillAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    QDBox(x, y, s, -5, 6);
    RGBForeColor(colour);
    // The diagonals are drawn first so that the white oval can erase their middle, leaving an
    // empty circle with the arms showing only outside it.
    QDCross(x, y, s);
    RGBForeColor(&whiteColour);
    PaintOval(&workRect);
    RGBForeColor(colour);
    QDTicks(x, y, s, workRect);
    FrameOval(&workRect);  // the pen stays in the marker colour
}

void SymbolMod::SmallCircleWithCompleteFillAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    QDBox(x, y, s, -5, 6);
    // The copy is needed because the ticks and the frame come after Inset has shrunk workRect.
    const Rect box = workRect;
    RGBForeColor(&blackColour);
    // The black diagonals go under the coloured disc. The fill hides them inside the inset oval,
    // and the frame then covers the ring between the fill and the full box.
    QDCross(x, y, s);
    Inset(&workRect);
    RGBForeColor(colour);
    PaintOval(&workRect);
    RGBForeColor(&blackColour);
    QDTicks(x, y, s, box);
    FrameOval(&box);
}

void SymbolMod::FilledSmallSquareWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    QDBox(x, y, s, -3, 4);
    const Rect box = workRect;
    RGBForeColor(&blackColour);
    QDTicks(x, y, s, box);
    // These diagonals cross the centre, so they must precede the square's fill; drawn later, they
    // would show as an X on top of it. The ticks end at the box, so their place in the order
    // matters less.
    QDCross(x, y, s);
    Inset(&workRect);
    RGBForeColor(colour);
    PaintRect(&workRect);
    RGBForeColor(&blackColour);
    FrameRect(&box);
}

void SymbolMod::FilledSmallCircleWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    QDBox(x, y, s, -3, 4);
    const Rect box = workRect;
    RGBForeColor(&blackColour);
    // As with the square version, the coloured oval is painted over the middle of the X and the
    // black frame closes the edge.
    QDCross(x, y, s);
    QDTicks(x, y, s, box);
    Inset(&workRect);
    RGBForeColor(colour);
    PaintOval(&workRect);
    RGBForeColor(&blackColour);
    FrameOval(&box);
}

void SymbolMod::UniFilledSmallSquareWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    QDBox(x, y, s, -3, 4);
    const Rect box = workRect;
    // Everything is drawn in one colour, so the X disappears into the solid body and only its ends
    // and the ticks stand out. Black is restored just once, at the end.
    RGBForeColor(colour);
    QDTicks(x, y, s, box);
    QDCross(x, y, s);
    RGBForeColor(colour);
    Inset(&workRect);
    PaintRect(&workRect);
    FrameRect(&box);
    RGBForeColor(&blackColour);
}

void SymbolMod::UniFilledSmallCircleWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    QDBox(x, y, s, -3, 4);
    const Rect box = workRect;
    RGBForeColor(colour);
    QDCross(x, y, s);
    QDTicks(x, y, s, box);
    RGBForeColor(colour);
    Inset(&workRect);
    PaintOval(&workRect);
    FrameOval(&box);
    RGBForeColor(&blackColour);
}

// The number passed is the half code of QDHalfSquare: 0 upper, 1 lower, 2 left, 3 right. The
// opposite half is painted white, so it is opaque, not see-through.
void SymbolMod::FilledUpperHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 0, colour, 0); }
void SymbolMod::FilledLowerrHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 1, colour, 0); }
void SymbolMod::FilledLeftHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 2, colour, 0); }
void SymbolMod::FilledRightHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 3, colour, 0); }
// Codes 4 to 7 pick the triangles, and the names do not say which corner is filled: 4 is lower
// left, 5 lower right, 6 upper left and 7 upper right.
void SymbolMod::FilledLeftDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 4, colour, 0); }
void SymbolMod::FilledRightDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 5, colour, 0); }
void SymbolMod::FilledLeftDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 6, colour, 0); }
void SymbolMod::FilledRightDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 7, colour, 0); }
// The final 1 changes only the frame from black to the marker colour; the empty half is still
// painted white.
void SymbolMod::UniFilledUpperHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 0, colour, 1); }
void SymbolMod::UniFilledLowerrHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 1, colour, 1); }
void SymbolMod::UniFilledLeftHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 2, colour, 1); }
void SymbolMod::UniFilledRightHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 3, colour, 1); }
void SymbolMod::UniFilledLeftDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 4, colour, 1); }
void SymbolMod::UniFilledRightDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 5, colour, 1); }
void SymbolMod::UniFilledLeftDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 6, colour, 1); }
void SymbolMod::UniFilledRightDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour) { QDHalfSquare(x, y, S_, 7, colour, 1); }

// Despite the plain name this triangle is filled and has a black outline. The outline-only one is
// SmallEmptyUpwardFacingTriangle, which uses the same points.
void SymbolMod::SmallUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    QDPolygon(x, y, S_, kSmallUpwardTriangle, Count(kSmallUpwardTriangle), colour, 1, 0);
}
void SymbolMod::SmallDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    QDPolygon(x, y, S_, kSmallDownwardTriangle, Count(kSmallDownwardTriangle), colour, 1, 0);
}
// The 0 before the last flag leaves the pen as the caller set it, so the outline takes the current
// pen size instead of being forced to one pixel as in the triangles above.
void SymbolMod::FilledSimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour) {
    QDPolygon(x, y, S_, kHourGlass, Count(kHourGlass), colour, 0, 0);
}
void SymbolMod::FilledSimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour) {
    QDPolygon(x, y, S_, kHourGlassLying, Count(kHourGlassLying), colour, 0, 0);
}
void SymbolMod::UniSmallUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    // A Rect lists top, left, bottom, right, so the y values come first and third. The height is
    // uneven to suit the triangle: with y = 100 and s = 2 it runs from 94 to 104, while the width
    // is 6 units. QDPolygon leaves this value in workRect.
    workRect = Rect{T(y - 3 * s), T(x - 3 * s), T(y + 2 * s), T(x + 3 * s)};
    QDPolygon(x, y, s, kSmallUpwardTriangle, Count(kSmallUpwardTriangle), colour, 1, 1);
}
void SymbolMod::UniSmallDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    // The vertical extent is the mirror image of the upward triangle's, two units above the centre
    // and three below.
    workRect = Rect{T(y - 2 * s), T(x - 3 * s), T(y + 3 * s), T(x + 3 * s)};
    QDPolygon(x, y, s, kSmallDownwardTriangle, Count(kSmallDownwardTriangle), colour, 1, 1);
}
void SymbolMod::UniFilledSimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour) {
    QDBox(x, y, S_, -3, 3);
    QDPolygon(x, y, S_, kHourGlass, Count(kHourGlass), colour, 0, 1);
}
void SymbolMod::UniFilledSimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour) {
    QDBox(x, y, S_, -3, 3);
    QDPolygon(x, y, S_, kHourGlassLying, Count(kHourGlassLying), colour, 0, 1);
}

void SymbolMod::UniFilledSmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    QDBox(x, y, s, -5, 5);
    int hv[26];
    OpenCrossPoints(x, y, s, 5, (int)s, hv);
    // PolyFill is not used here because it would also draw an outline. Restoring the saved state
    // brings back the pen's size and position but not a colour. For scales below 1 the half-width
    // is 0, the polygon has no area and there is nothing to paint.
    PenState saved;
    GetPenState(&saved);
    PenSize(1, 1);
    RGBForeColor(colour);
    PolyHandle poly = OpenPoly();
    PolyPath(hv, 13);
    ClosePoly();
    PaintPoly(poly);
    KillPoly(poly);
    SetPenState(&saved);  // no outline, and the pen stays in the marker colour
}

void SymbolMod::TinyDot(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    RGBForeColor(colour);
    // Above 2 the dot grows into a square of about 2 * s pixels: with x = 100 and s = 2.5 it spans
    // 97 to 102, five pixels. A scale of exactly 2.0 still takes the other branch.
    if (s > 2.0) {
        Rect r{T(y - s), T(x - s), T(y + s), T(x + s)};
        PaintRect(&r);
    } else {
        // A line that ends where it starts still leaves one mark the size of the pen, so small
        // markers stay visible, and its size follows the caller's pen, not s.
        MoveTo(x, y);
        LineTo(x, y);
    }
    RGBForeColor(&blackColour);
}

// ---------------------------------------------------------------------------------------
// 92 to 127

#define QD_LINES(name, list, keep)                                         \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) {  \
        RGBForeColor(colour);                                              \
        QD_SEGMENTS(list);                                                 \
        if (!keep) RGBForeColor(&blackColour);                             \
    }

// The last argument tells whether the marker colour is kept. The three error bar shapes pass 1 and
// return with the pen still in that colour, so code that draws after them must set its own; the
// rest return to black.
QD_LINES(HorizontalLine, kHorizontalLine, 0)
QD_LINES(VerticalLine, kVerticalLine, 0)
QD_LINES(ShortHorizontalLine, kShortHorizontalLine, 0)
QD_LINES(ShortVerticalLine, kShortVerticalLine, 0)
QD_LINES(SmallSimplePluss, kSmallSimplePluss, 0)
QD_LINES(SmallSimpleX, kSmallSimpleX, 0)
QD_LINES(SmallSimpleStar, kSmallSimpleStar, 0)
QD_LINES(SimpleStar, kSimpleStar, 0)
QD_LINES(SimpleHourGlass, kSimpleHourGlass, 0)
QD_LINES(SimpleHourGlassHorisontal, kSimpleHourGlassLying, 0)
QD_LINES(ErrobarLikeBoth, kErrorBarsBoth, 1)
QD_LINES(ErrorbarLikeVertical, kErrorBarVertical, 1)
QD_LINES(ErrorbarLikeHorizontal, kErrorBarHorizontal, 1)

void SymbolMod::DiamondWithHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kDiamond, Count(kDiamond));
    // The line is a separate two-point path drawn after the outline, so the pen is lifted and no
    // edge links it to the diamond's last corner.
    QDPolyline(x, y, S_, kDiamondHorizontal, 2);
    RGBForeColor(&blackColour);
}

void SymbolMod::DiamondWithVerticalLine(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kDiamond, Count(kDiamond));
    QDPolyline(x, y, S_, kDiamondVertical, 2);
    RGBForeColor(&blackColour);
}

void SymbolMod::SmallEmptyUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    PenState saved;
    // The pen is saved so that the outline is one pixel thick whatever the caller uses. Resetting
    // the colour to black is a separate step because SetPenState does not restore it.
    GetPenState(&saved);
    PenSize(1, 1);
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kSmallUpwardTriangle, Count(kSmallUpwardTriangle));
    RGBForeColor(&blackColour);
    SetPenState(&saved);
}

void SymbolMod::SmallEmptyDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    PenState saved;
    GetPenState(&saved);
    PenSize(1, 1);
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kSmallDownwardTriangle, Count(kSmallDownwardTriangle));
    RGBForeColor(&blackColour);
    SetPenState(&saved);
}

// The box must keep the -2 to 3 extent that QDInnerLines assumes, otherwise the lines would stop
// short of the frame or run past it. The interior is not painted, so only the frame and the chosen
// lines appear.
#define QD_INNER(name, oval, horizontal, vertical, verticalFirst)          \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) {  \
        RGBForeColor(colour);                                              \
        QDBox(x, y, S_, -2, 3);                                            \
        if (oval) FrameOval(&workRect);                                    \
        else FrameRect(&workRect);                                         \
        QDInnerLines(x, y, S_, horizontal, vertical, verticalFirst);       \
        RGBForeColor(&blackColour);                                        \
    }

// After the name come oval or rectangle, the horizontal line, the vertical line and whether the
// vertical goes first. That last flag is set only for the two shapes that have both lines.
QD_INNER(SmallCircleInnerHorizontal, 1, 1, 0, 0)
QD_INNER(SmallCircleInnerVertical, 1, 0, 1, 0)
QD_INNER(SmallCircleInnerPluss, 1, 1, 1, 1)
QD_INNER(SmallSquareInnerHorizontal, 0, 1, 0, 0)
QD_INNER(SmallSquareInnerVertical, 0, 0, 1, 0)
QD_INNER(SmallSquareInnerPluss, 0, 1, 1, 1)

namespace {
// The small hexagon's inner square carries its one-pixel step on x only.
Rect SmallHexagonSquare(int x, int y, double s) { return Rect{T(y - 1.5 * s), T(x - 1.5 * s + 1), T(y + 1.5 * s), T(x + 1.5 * s + 1)}; }
}  // namespace

void SymbolMod::SmallOpenHexagon(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    RGBForeColor(colour);
    QDPolyline(x, y, s, kSmallHexagonQuickDraw, Count(kSmallHexagonQuickDraw));
    // With x = y = 100 and s = 1 the square spans 99 to 102 across and 98 to 101 down. The colour
    // is not reset, so this shape returns with the pen in the marker colour.
    workRect = SmallHexagonSquare(x, y, s);
    FrameRect(&workRect);
}

void SymbolMod::SmallFilledHexagon(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    RGBForeColor(colour);
    // The fill is built by hand because the inner square has to be drawn as well. The points are
    // recorded here without being shown, and the polygon must be released after painting.
    PolyHandle poly = OpenPoly();
    QDPolyline(x, y, s, kSmallHexagonQuickDraw, Count(kSmallHexagonQuickDraw));
    ClosePoly();
    PaintPoly(poly);
    KillPoly(poly);
    RGBForeColor(&blackColour);
    // The square and the outline are drawn in black after the fill, which would otherwise hide the
    // square completely.
    workRect = SmallHexagonSquare(x, y, s);
    FrameRect(&workRect);
    QDPolyline(x, y, s, kSmallHexagonQuickDraw, Count(kSmallHexagonQuickDraw));
}

// Outline only, and the pen is left in the marker colour, whereas the filled version goes through
// PolyFill and returns in black.
void SymbolMod::OpenHexagon(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kHexagon, Count(kHexagon));
}

// The 0 before the last flag means the outline uses the caller's pen size, so it matches the open
// hexagon drawn with the same pen.
void SymbolMod::FilledHexagon(int x, int y, int sizeIndex, RGBColor* colour) { QDPolygon(x, y, S_, kHexagon, Count(kHexagon), colour, 0, 0); }

// Like the open hexagon, this returns with the marker colour still set.
void SymbolMod::Pentagon(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kPentagon, Count(kPentagon));
}

void SymbolMod::FilledPentagon(int x, int y, int sizeIndex, RGBColor* colour) { QDPolygon(x, y, S_, kPentagon, Count(kPentagon), colour, 0, 0); }

// Outline and circle share one colour, so their order is not visible, and black is not restored.
// The circle's interior stays transparent.
#define QD_WITH_CIRCLE(name, outline)                                      \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) {  \
        RGBForeColor(colour);                                              \
        QDPolyline(x, y, S_, outline, Count(outline));                     \
        QDBox(x, y, S_, -2, 3);                                            \
        FrameOval(&workRect);                                              \
    }
// The disc is painted on the full box with no inset, so the black frame must come afterwards to
// show on its edge. QDPolyline does not alter workRect, which lets the same box serve both the
// fill and the frame. The pen ends in black.
#define QD_WITH_FILLED_CIRCLE(name, outline)                               \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) {  \
        QDBox(x, y, S_, -2, 3);                                            \
        RGBForeColor(colour);                                              \
        PaintOval(&workRect);                                              \
        RGBForeColor(&blackColour);                                        \
        QDPolyline(x, y, S_, outline, Count(outline));                     \
        FrameOval(&workRect);                                              \
    }

// The table argument serves both as the points and as the source of their count, so one macro fits
// hexagon and pentagon alike. The open and filled kinds alternate here and differ in the colour
// they leave behind.
QD_WITH_CIRCLE(HexagonWithInnerCircle, kHexagon)
QD_WITH_FILLED_CIRCLE(HexagonWithFilledInnerCircle, kHexagon)
QD_WITH_CIRCLE(PentagonWithInnerCircle, kPentagon)
QD_WITH_FILLED_CIRCLE(PentagonFithFilledInnerCircle, kPentagon)

void SymbolMod::HorizontalMeetingArrows(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kYArrows, Count(kYArrows));
    // The stem is drawn as its own two-point path so that it is not joined to the end of the arrow
    // path. The marker colour stays set on return.
    QDPolyline(x, y, S_, kYStem, 2);
}

void SymbolMod::VerticalMeetingArrows(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    QDPolyline(x, y, S_, kInvertedYArrows, Count(kInvertedYArrows));
    // Same structure as the horizontal version with the other pair of tables, again leaving the
    // pen in the marker colour.
    QDPolyline(x, y, S_, kInvertedYStem, 2);
}

void SymbolMod::CrossedErrorbars(int x, int y, int sizeIndex, RGBColor* colour) {
    RGBForeColor(colour);
    // The box is symmetric so that the diagonal passes through the centre. With x = y = 100 and s
    // = 1 it is 96 to 104, and the line runs from (104, 96) to (96, 104) through (100, 100).
    QDBox(x, y, S_, -4, 4);
    FrameOval(&workRect);
    // The end points are the corners of the box, so the line sticks out beyond the circle at the
    // upper right and lower left. It relies on workRect being unchanged since QDBox, and the pen
    // keeps the marker colour afterwards.
    MoveTo(workRect.right, workRect.top);
    LineTo(workRect.left, workRect.bottom);
}
