// The Quartz drawers of markers 0 to 175: coordinates are x + k*s plus the pixel shift 0.5,
// kept fractional and passed in single precision; circles end at the angle 6.28. Colours are
// set before each path and left on the context; nothing is saved, restored or allocated.
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/markers/MarkerOutlines.h"
#include "graphics/markers/SymbolMod.h"
#include "platform/draw/Quartz.h"

using namespace marker_outlines;

namespace {

// Coordinates and lengths reach Quartz as single-precision values.
inline double F(double v) { return (double)(float)v; }
// Limits the value to the int range before the cast, since converting an out-of-range double to
// int is undefined. The cast cuts toward zero: 13.5 becomes 13 and -7.5 becomes -7.
inline int Whole(double v) {
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483648.0) return (int)-2147483648.0;
    return (int)v;
}

// Quartz start angle, end angle and clockwise flag of each sector; a second sector where
// the fourth value is not negative.
struct QuartzSector {
    // A first sector that crosses angle 0 cannot be given by rising angles alone, so it carries a
    // direction flag. The second sector has none and is drawn with rising angles.
    float a0, a1;
    int flag;
    float b0, b1;
};
// Indexed directly by the Sector value, so the rows must stay in the order of that enumeration.
// With y down, rising angles run from right through bottom, left and top: 3.14 to 6.28 is the
// upper half. Rows 2 and 3 share the angles 1.57 and 4.71 and differ only in the flag, which sends
// the arc through the right side or the left.
constexpr QuartzSector kQuartzSectors[10] = {
    {3.14f, 6.28f, 0, -1, -1}, {0.0f, 3.14f, 0, -1, -1},   {1.57f, 4.71f, 1, -1, -1},  {1.57f, 4.71f, 0, -1, -1},     {3.14f, 4.71f, 0, -1, -1},
    {4.71f, 6.28f, 0, -1, -1}, {1.57f, 3.14f, 0, -1, -1},  {0.0f, 1.57f, 0, -1, -1},   {3.14f, 4.71f, 0, 0.0f, 1.57f}, {1.57f, 3.14f, 0, 4.71f, 6.28f}};

}  // namespace

// Reads a variable named sizeIndex in the calling scope, so it works only in members that have
// one. The index is not checked, so it must be valid for sizeTable.
#define S_ (sizeTable[sizeIndex])
// The drawers use this member without a null test; a context has to be in place before any of them
// runs.
#define CTX quartzContext

// ---------------------------------------------------------------------------------------
// Helpers

void SymbolMod::MarkerRGBA(const RGBColor* colour, double* rgba) const {
    // The caller's array must have room for four values: red, green, blue and alpha. The
    // components pass through float, so they are rounded to single precision even though the array
    // holds doubles.
    double r, g, b;
    GetRGBColorInNullToUnity(colour, &r, &g, &b);
    rgba[0] = (float)r;
    rgba[1] = (float)g;
    rgba[2] = (float)b;
    rgba[3] = colouredOpacity;
}

void SymbolMod::BlackRGBA(double* rgba) const {
    // The outline called black is whatever blackColour holds. It takes the same opacity as the
    // marker colour, so fill and outline fade together.
    RGBColor c = blackColour;
    float r, g, b;
    GetRGBColorInNullToUnityFloat(&c, &r, &g, &b);
    rgba[0] = r;
    rgba[1] = g;
    rgba[2] = b;
    rgba[3] = colouredOpacity;
}

void SymbolMod::WhiteRGBA(double* rgba) const {
    // The white backing has an opacity of its own, so it can be made more or less transparent than
    // the coloured parts.
    RGBColor c = whiteColour;
    float r, g, b;
    GetRGBColorInNullToUnityFloat(&c, &r, &g, &b);
    rgba[0] = r;
    rgba[1] = g;
    rgba[2] = b;
    rgba[3] = whiteFillOpacity;
}

// The colours of a fill kind, then a new path.
void SymbolMod::CGBegin(RGBColor* colour, FillKind kind) {
    // Both colours are set for every kind, because the previous marker leaves its own on the
    // context. White-backed shapes get a white fill and a marker-coloured line, filled ones a
    // marker fill and a black line, and the remaining kinds use the marker colour for both.
    double marker[4], other[4];
    MarkerRGBA(colour, marker);
    if (kind == kWhiteBacked) {
        WhiteRGBA(other);
        // CGContextSetFillColor and CGContextSetStrokeColor read the components in the context's
        // current colour space, so the fill and stroke spaces must already be RGB for these four
        // values to fit.
        CGContextSetFillColor(CTX, other);
        CGContextSetStrokeColor(CTX, marker);
    } else if (kind == kFilled) {
        BlackRGBA(other);
        CGContextSetFillColor(CTX, marker);
        CGContextSetStrokeColor(CTX, other);
    } else {
        CGContextSetFillColor(CTX, marker);
        CGContextSetStrokeColor(CTX, marker);
    }
    // Drops any path still pending on the context, so that it is not painted along with this
    // shape.
    CGContextBeginPath(CTX);
}

// Must be given the same kind as CGBegin, which chose the colours for it. Outlines are only
// stroked and solid shapes only filled; the other kinds are filled and then stroked, so the line
// lies on top of the fill. Painting also empties the path, so a further shape has to build a new
// one.
void SymbolMod::CGEnd(FillKind kind) {
    if (kind == kOutline) CGContextStrokePath(CTX);
    else if (kind == kSolid) CGContextFillPath(CTX);
    else CGContextDrawPath(CTX, kCGPathFillStroke);
}

// Has to come first in a path: when there is already a current point, Quartz joins it to the start
// of an arc with a straight line. The circle is left open by a hair at its end, which a fill
// closes by itself. The lines added after it each start with a move, so they do not connect to it.
void SymbolMod::CGAddCircle(int x, int y, double radius) {
    const double cx = x + pixelShift, cy = y + pixelShift;
    // The bounds go into the shared member workRectD in the order top, bottom, left, right, and
    // each further circle or square overwrites them.
    workRectD[0] = cy - radius;
    workRectD[1] = cy + radius;
    workRectD[2] = cx - radius;
    workRectD[3] = cx + radius;
    CGContextAddArc(CTX, F(cx), F(cy), F(radius), 0, 6.28f, 0);
}

// The size given is half the side. With x = 10 and half = 4 the rectangle starts at 6.5 and is 8
// wide, ending at 14.5. A rectangle is a closed subpath of its own, so unlike an arc it is not
// joined to what came before.
void SymbolMod::CGAddSquare(int x, int y, double half) {
    // These bounds are stored without the pixel shift, whereas those of a circle include it.
    workRectD[0] = y - half;
    workRectD[1] = y + half;
    workRectD[2] = x - half;
    workRectD[3] = x + half;
    CGContextAddRect(CTX, CGRectMake(F(x - half + pixelShift), F(y - half + pixelShift), F(2 * half), F(2 * half)));
}

// Needs at least one point, since the first is read without a test. It starts with a move, so it
// never connects to earlier parts of the path, and it adds no closing line. The caller chooses the
// shift: with x = 20, s = 1.5, p = -3 and a shift of 0.5 the point lands at 16.
void SymbolMod::CGAddPolyline(int x, int y, double s, const MarkerPoint* points, int count, float shift) {
    CGContextMoveToPoint(CTX, F(x + points[0].p * s + shift), F(y + points[0].q * s + shift));
    for (int i = 1; i < count; ++i) CGContextAddLineToPoint(CTX, F(x + points[i].p * s + shift), F(y + points[i].q * s + shift));
}

// Each pair becomes a separate subpath. A list of 4 points gives passes at i = 0 and i = 2; a
// leftover odd point would be skipped, not read past.
void SymbolMod::CGAddSegments(int x, int y, double s, const MarkerPoint* ends, int count, float shift) {
    for (int i = 0; i + 1 < count; i += 2) CGAddPolyline(x, y, s, ends + i, 2, shift);
}

// Ticks on the axes through the point, from `inner` to `outer` times s.
void SymbolMod::CGAddTicks(int x, int y, double s, double inner, double outer) {
    // The inner factor is normally the shape's own radius or half-side, which makes each tick
    // start on its edge. With s = 2, inner = 3 and outer = 7 the left tick runs from 6 to 14
    // pixels left of the centre.
    const double cx = x + pixelShift, cy = y + pixelShift;
    CGContextMoveToPoint(CTX, F(cx - inner * s), F(cy));
    CGContextAddLineToPoint(CTX, F(cx - outer * s), F(cy));
    CGContextMoveToPoint(CTX, F(cx + inner * s), F(cy));
    CGContextAddLineToPoint(CTX, F(cx + outer * s), F(cy));
    CGContextMoveToPoint(CTX, F(cx), F(cy - inner * s));
    CGContextAddLineToPoint(CTX, F(cx), F(cy - outer * s));
    CGContextMoveToPoint(CTX, F(cx), F(cy + inner * s));
    CGContextAddLineToPoint(CTX, F(cx), F(cy + outer * s));
}

// The circle of radius c*s and its four diagonal arms to the whole-pixel corners at 7s, one
// open subpath: each quarter arc ends with the line out to its corner.
void SymbolMod::CGAddCircleWithArms(int x, int y, double s, double c) {
    // The arcs break at odd multiples of a quarter of pi (0.785, 2.355, 3.925, 5.495), the
    // directions of the four corners. The first arc passes through angle 0 and covers the right
    // quarter. Like a plain circle, this has to be the first thing in its path, or a stray line
    // would lead to the first arc.
    const double cx = x + pixelShift, cy = y + pixelShift, r = c * s;
    // Cutting to whole pixels can make the arms differ by a pixel. With x = 101 and s = 1.5 the
    // ends 90.5 and 111.5 become 90 and 111 and are drawn at 90.5 and 111.5, which is 11 left but
    // 10 right of the centre at 101.5.
    const double left = Whole(x - 7 * s) + pixelShift, right = Whole(x + 7 * s) + pixelShift;
    const double top = Whole(y - 7 * s) + pixelShift, bottom = Whole(y + 7 * s) + pixelShift;
    workRectD[0] = cy - r;
    workRectD[1] = cy + r;
    workRectD[2] = cx - r;
    workRectD[3] = cx + r;
    CGContextAddArc(CTX, F(cx), F(cy), F(r), 5.495f, 0.785f, 0);
    CGContextAddLineToPoint(CTX, F(right), F(bottom));
    // The current point is now the corner, so Quartz draws back along the same arm to where this
    // arc starts. Each arm is thus traced out and back without lifting the pen, except the last,
    // which ends at its corner.
    CGContextAddArc(CTX, F(cx), F(cy), F(r), 0.785f, 2.355f, 0);
    CGContextAddLineToPoint(CTX, F(left), F(bottom));
    CGContextAddArc(CTX, F(cx), F(cy), F(r), 2.355f, 3.925f, 0);
    CGContextAddLineToPoint(CTX, F(left), F(top));
    CGContextAddArc(CTX, F(cx), F(cy), F(r), 3.925f, 5.495f, 0);
    CGContextAddLineToPoint(CTX, F(right), F(top));
}

// One path of one fill kind: a circle (or square) of k*s, with ticks out to 7s when asked.
void SymbolMod::CGRoundOrSquare(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind, int circle, double k, int ticks) {
    const double s = S_;
    CGBegin(colour, kind);
    if (circle) CGAddCircle(x, y, k * s);
    else CGAddSquare(x, y, k * s);
    // Ticks begin at the shape's edge and end at 7s. They are straight lines that enclose nothing,
    // so for the filled kinds they change only the stroke, not the filled area.
    if (ticks) CGAddTicks(x, y, s, k, 7);
    CGEnd(kind);
}

// Draws one outline from start to finish in a single path. For the filled kinds the table should
// return to its first point: a fill closes an open line by itself, but the stroke would leave that
// side undrawn.
void SymbolMod::CGShape(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind, const MarkerPoint* points, int count, float shift) {
    CGBegin(colour, kind);
    CGAddPolyline(x, y, S_, points, count, shift);
    CGEnd(kind);
}

// For lists of separate lines, which have no inside to fill, hence the fixed outline kind. The
// count is the number of points, twice the number of lines.
void SymbolMod::CGSegments(int x, int y, int sizeIndex, RGBColor* colour, const MarkerPoint* ends, int count, float shift) {
    CGBegin(colour, kOutline);
    CGAddSegments(x, y, S_, ends, count, shift);
    CGContextStrokePath(CTX);
}

// White disc, the sectors in the marker colour (one path each), then the outline (with its
// arms when `cross`, with ticks out to r + 2 when `ticks`) in the black or the marker colour.
void SymbolMod::CGPartFilled(int x, int y, int sizeIndex, RGBColor* colour, double r, Sector sector, int ticks, int cross, int uni) {
    const double s = S_;
    double white[4], marker[4], outline[4];
    // The layers are painted in a fixed order: the white disc first, the sectors over it, and the
    // outline last so that the fills do not cover its inner half.
    WhiteRGBA(white);
    MarkerRGBA(colour, marker);
    CGContextSetFillColor(CTX, white);
    CGContextBeginPath(CTX);
    CGAddCircle(x, y, r * s);
    CGContextFillPath(CTX);
    CGContextSetFillColor(CTX, marker);
    // An index into a table of ten rows with no range check, so the sector must be one of the ten
    // listed there.
    const QuartzSector& q = kQuartzSectors[sector];
    // Rounded once here, so that the arc and the line to the centre use exactly the same point.
    const double cx = F(x + pixelShift), cy = F(y + pixelShift), radius = F(r * s);
    CGContextBeginPath(CTX);
    CGContextAddArc(CTX, cx, cy, radius, q.a0, q.a1, q.flag);
    // The line to the centre turns the arc into a pie slice, and the fill closes the remaining
    // side. For a half circle the centre already lies on the line between the arc's ends, so the
    // step hardly changes the shape.
    CGContextAddLineToPoint(CTX, cx, cy);
    CGContextFillPath(CTX);
    // Zero is a real start angle here: the second slice of the row for opposite upper-left and
    // lower-right quarters starts at 0. That is why a missing second sector is marked by -1 and
    // the test includes zero.
    if (q.b0 >= 0) {
        CGContextBeginPath(CTX);
        CGContextAddArc(CTX, cx, cy, radius, q.b0, q.b1, 0);
        CGContextAddLineToPoint(CTX, cx, cy);
        CGContextFillPath(CTX);
    }
    if (uni) CGContextSetStrokeColor(CTX, marker);
    else {
        BlackRGBA(outline);
        CGContextSetStrokeColor(CTX, outline);
    }
    CGContextBeginPath(CTX);
    // The disc has already been filled, so this path is only stroked. The circle or the armed
    // circle has to be added before the ticks, because both begin with an arc.
    if (cross) CGAddCircleWithArms(x, y, s, r);
    else CGAddCircle(x, y, r * s);
    // With the radius 5 used by the drawers that ask for ticks, they end at 7s, level with the
    // arms.
    if (ticks) CGAddTicks(x, y, s, r, r + 2);
    CGContextStrokePath(CTX);
}

// Halves 0..3: upper, lower, left, right; 4..7: the triangles of the diagonal halves.
void SymbolMod::CGHalfSquare(int x, int y, int sizeIndex, RGBColor* colour, int half, int uni) {
    // Indexed by half - 4. In order the triangles cover the lower left, lower right, upper left
    // and upper right of the square, each repeating its first corner to close.
    static constexpr MarkerPoint kTriangles[4][4] = {{{-4, -4}, {-4, 4}, {4, 4}, {-4, -4}},
                                                     {{4, -4}, {-4, 4}, {4, 4}, {4, -4}},
                                                     {{-4, -4}, {4, -4}, {-4, 4}, {-4, -4}},
                                                     {{4, -4}, {-4, -4}, {4, 4}, {4, -4}}};
    const double s = S_;
    double white[4], marker[4], outline[4];
    WhiteRGBA(white);
    MarkerRGBA(colour, marker);
    // The whole square is laid down in white first, so the half that stays uncoloured hides what
    // is behind it as far as the white opacity allows.
    CGContextSetFillColor(CTX, white);
    CGContextBeginPath(CTX);
    CGAddSquare(x, y, 4 * s);
    CGContextFillPath(CTX);
    CGContextSetFillColor(CTX, marker);
    CGContextBeginPath(CTX);
    if (half < 4) {
        // The left and top edges of the full square. With x = 50 and s = 1.5 the left edge is 44.5
        // and half the width is 6, so the left half ends at 50.5, exactly where the right half
        // starts at x plus the shift.
        const double l = x - 4 * s + pixelShift, t = y - 4 * s + pixelShift;
        CGRect r = half == 0   ? CGRectMake(F(l), F(t), F(8 * s), F(4 * s))
                   : half == 1 ? CGRectMake(F(l), F(y + pixelShift), F(8 * s), F(4 * s))
                   : half == 2 ? CGRectMake(F(l), F(t), F(4 * s), F(8 * s))
                               : CGRectMake(F(x + pixelShift), F(t), F(4 * s), F(8 * s));
        CGContextAddRect(CTX, r);
    } else {
        // Any value from 4 up reaches this branch and the index is not checked, so 7 is the
        // largest allowed.
        CGAddPolyline(x, y, s, kTriangles[half - 4], 4, pixelShift);
    }
    CGContextFillPath(CTX);
    if (uni) CGContextSetStrokeColor(CTX, marker);
    else {
        BlackRGBA(outline);
        CGContextSetStrokeColor(CTX, outline);
    }
    CGContextBeginPath(CTX);
    // The outline follows the full square, not just the coloured half, and comes last so that it
    // lies over both halves.
    CGAddSquare(x, y, 4 * s);
    CGContextStrokePath(CTX);
}

// ---------------------------------------------------------------------------------------
// 0 to 19

void SymbolMod::CGDot(int x, int y, int sizeIndex, RGBColor* colour) {
    // A filled square with no outline, 3s on a side. With x = 10 and s = 2 it spans 7.5 to 13.5,
    // centred on the shifted point 10.5.
    const double s = S_;
    CGBegin(colour, kSolid);
    CGContextAddRect(CTX, CGRectMake(F(x - 1.5 * s + pixelShift), F(y - 1.5 * s + pixelShift), F(3 * s), F(3 * s)));
    CGContextFillPath(CTX);
}

// The three values at the end are the circle flag, the size factor and the tick flag. A factor of
// 4 is a radius for circles and half a side for squares, so both kinds come out 8s wide.
void SymbolMod::CGCircle(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kOutline, 1, 4, 0); }
void SymbolMod::CGSmallCircle(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kOutline, 1, 2, 0); }
void SymbolMod::CGSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kOutline, 0, 4, 0); }
void SymbolMod::CGSmallSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kOutline, 0, 2, 0); }
void SymbolMod::CGDiamond(int x, int y, int sizeIndex, RGBColor* colour) { CGShape(x, y, sizeIndex, colour, kOutline, kDiamond, Count(kDiamond), pixelShift); }
void SymbolMod::CGSimplePluss(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kSimplePluss, Count(kSimplePluss), pixelShift); }
void SymbolMod::CGSimpleX(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kSimpleX, Count(kSimpleX), pixelShift); }
// The tip is 7 above the marker's point and the base 5 below it, so the point lies inside the
// triangle but not midway up. The downward form mirrors this.
void SymbolMod::CGUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kOutline, kUpwardTriangle, Count(kUpwardTriangle), pixelShift);
}
void SymbolMod::CGDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kOutline, kDownwardTriangle, Count(kDownwardTriangle), pixelShift);
}

// The star, the open crosses and the three blades carry whole-pixel offsets.
void SymbolMod::CGStarShape(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind) {
    // The tips lie at the fractional distance 7s while the inner corners use the whole number d.
    // With s = 1.25 the tips are 8.75 away and d is cut from 2.5 to 2. Nine points make up the
    // eight corners, with the first repeated to close.
    const double s = S_;
    CGBegin(colour, kind);
    const int d = (int)(2 * s);
    const double h = pixelShift;
    const double pts[18] = {x - 7 * s, (double)y, (double)(x - d), (double)(y - d), (double)x, y - 7 * s, (double)(x + d), (double)(y - d),
                            x + 7 * s, (double)y, (double)(x + d), (double)(y + d), (double)x, y + 7 * s, (double)(x - d), (double)(y + d),
                            x - 7 * s, (double)y};
    CGContextMoveToPoint(CTX, F(pts[0] + h), F(pts[1] + h));
    for (int i = 1; i < 9; ++i) CGContextAddLineToPoint(CTX, F(pts[2 * i] + h), F(pts[2 * i + 1] + h));
    CGEnd(kind);
}

// The two sizes use different units: arm is a multiple of the size factor, but d, half the
// thickness of a bar, is already in whole pixels and is not scaled again. The path has thirteen
// points, twelve corners and a repeat of the first.
void SymbolMod::CGOpenCrossShape(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind, double arm, int d) {
    const double s = S_;
    CGBegin(colour, kind);
    const double l = x - arm * s, r = x + arm * s, t = y - arm * s, b = y + arm * s;
    const double pts[26] = {l, (double)(y + d), l, (double)(y - d), (double)(x - d), (double)(y - d), (double)(x - d), t, (double)(x + d), t,
                            (double)(x + d), (double)(y - d), r, (double)(y - d), r, (double)(y + d), (double)(x + d), (double)(y + d),
                            (double)(x + d), b, (double)(x - d), b, (double)(x - d), (double)(y + d), l, (double)(y + d)};
    const double h = pixelShift;
    CGContextMoveToPoint(CTX, F(pts[0] + h), F(pts[1] + h));
    for (int i = 1; i < 13; ++i) CGContextAddLineToPoint(CTX, F(pts[2 * i] + h), F(pts[2 * i + 1] + h));
    CGEnd(kind);
}

// No pixel shift on any point of the blades.
void SymbolMod::CGFirewireShape(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind) {
    // Three triangles drawn as one line that returns to the centre after each of them, at points
    // 0, 3, 6 and 9. They point to the lower left, up and to the lower right. With s = 1.5, a is 6
    // and the upper blade is 3.06 wide on either side.
    const double s = S_;
    CGBegin(colour, kind);
    const int a = (int)(4 * s);
    const double pts[20] = {(double)x, (double)y, x - 7 * s, (double)(y + a), (double)(x - a), y + 7 * s, (double)x, (double)y,
                            x - 0.51 * a, y - 7 * s, x + 0.51 * a, y - 7 * s, (double)x, (double)y, x + 7 * s, (double)(y + a),
                            (double)(x + a), y + 7 * s, (double)x, (double)y};
    CGContextMoveToPoint(CTX, F(pts[0]), F(pts[1]));
    for (int i = 1; i < 10; ++i) CGContextAddLineToPoint(CTX, F(pts[2 * i]), F(pts[2 * i + 1]));
    CGEnd(kind);
}

void SymbolMod::CGStar(int x, int y, int sizeIndex, RGBColor* colour) {
    CGStarShape(x, y, sizeIndex, colour, kOutline);
}
void SymbolMod::CGOpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    // The thickness is scaled and cut to whole pixels here, before the call: a size factor of 1.75
    // gives 3, while the small form below gives 1.
    CGOpenCrossShape(x, y, sizeIndex, colour, kOutline, 7, (int)(2 * S_));
}
void SymbolMod::CGSmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    // A size factor below 1 gives a thickness of 0, and the cross then shrinks to two plain lines.
    CGOpenCrossShape(x, y, sizeIndex, colour, kOutline, 5, (int)S_);
}
void SymbolMod::CGFirewirelike(int x, int y, int sizeIndex, RGBColor* colour) {
    CGFirewireShape(x, y, sizeIndex, colour, kOutline);
}

// Radius 3 with ticks from 3s to 7s. The white backing covers what lies behind the disc, but not
// what lies behind the ticks.
void SymbolMod::CGSmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour) {
    CGRoundOrSquare(x, y, sizeIndex, colour, kWhiteBacked, 1, 3, 1);
}
void SymbolMod::CGSmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour) {
    CGRoundOrSquare(x, y, sizeIndex, colour, kWhiteBacked, 0, 3, 1);
}

// Defines a drawer that puts a shape and a list of lines into one path. The shape is added first
// because a circle must open its path. The lines argument has to be the array itself, since Count
// takes its length from the type.
#define CG_SHAPE_AND_LINES(name, kind, circle, k, lines)                   \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) {  \
        const double s = S_;                                               \
        CGBegin(colour, kind);                                             \
        if (circle) CGAddCircle(x, y, k * s);                              \
        else CGAddSquare(x, y, k * s);                                     \
        CGAddSegments(x, y, s, lines, Count(lines), pixelShift);           \
        CGEnd(kind);                                                       \
    }

// Of these four only the circle with the plus is backed in white; the others let the background
// show. The plus ends on the circle, but the arms of the X reach (5, 5), about 7.07 from the
// centre, and so stick out beyond the radius of 5. In the square the same diagonals end at its
// corners.
CG_SHAPE_AND_LINES(CGCircleWithPluss, kWhiteBacked, 1, 5, kPlussOf5)
CG_SHAPE_AND_LINES(CGCircleWithX, kOutline, 1, 5, kXOf5)
CG_SHAPE_AND_LINES(CGSquareWithPluss, kOutline, 0, 5, kPlussOf5)
CG_SHAPE_AND_LINES(CGSquareWithX, kOutline, 0, 5, kSquareDiagonalsOf5)

// ---------------------------------------------------------------------------------------
// Part-filled circles

#define CG_PART(name, r, sector, ticks, cross, uni) \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) { CGPartFilled(x, y, sizeIndex, colour, r, sector, ticks, cross, uni); }

CG_PART(CGCircleWithUpperHalfFilled, 6, kUpperHalf, 0, 0, 0)
CG_PART(CGCircleWithLowerHalfFilled, 6, kLowerHalf, 0, 0, 0)
CG_PART(CGCircleWithRightHalfFilled, 6, kRightHalf, 0, 0, 0)
CG_PART(CGCircleWithLeftHalfFilled, 6, kLeftHalf, 0, 0, 0)
CG_PART(CGCircleWithNWQuartFilled, 6, kNWQuart, 0, 0, 0)
CG_PART(CGCircleWithNEQuartFilled, 6, kNEQuart, 0, 0, 0)
CG_PART(CGCircleWithSWQuartFilled, 6, kSWQuart, 0, 0, 0)
CG_PART(CGCircleWithSEQuartFilled, 6, kSEQuart, 0, 0, 0)
CG_PART(CGCircleWithNWSEQuartsFilled, 6, kNWSEQuarts, 0, 0, 0)
CG_PART(CGCircleWithSWNEQuartsFilled, 6, kSWNEQuarts, 0, 0, 0)
CG_PART(CGSmallCircleWithUpperHalfFilled, 4, kUpperHalf, 0, 0, 0)
CG_PART(CGSmallCircleWithLowerHalfFilled, 4, kLowerHalf, 0, 0, 0)
CG_PART(CGSmallCircleWithRightHalfFilled, 4, kRightHalf, 0, 0, 0)
CG_PART(CGSmallCircleWithLeftHalfFilled, 4, kLeftHalf, 0, 0, 0)
CG_PART(CGSmallCircleWithNWQuartFilled, 4, kNWQuart, 0, 0, 0)
CG_PART(CGSmallCircleWithNEQuartFilled, 4, kNEQuart, 0, 0, 0)
CG_PART(CGSmallCircleWithSWQuartFilled, 4, kSWQuart, 0, 0, 0)
CG_PART(CGSmallCircleWithSEQuartFilled, 4, kSEQuart, 0, 0, 0)
CG_PART(CGSmallCircleWithNWSEQuartsFilled, 4, kNWSEQuarts, 0, 0, 0)
CG_PART(CGSmallCircleWithSWNEQuartsFilled, 4, kSWNEQuarts, 0, 0, 0)
CG_PART(CGSmallCircleWithUpperHalfFilledAndOplus, 5, kUpperHalf, 1, 0, 0)
CG_PART(CGSmallCircleWithLowerHalfFilledAndOplus, 5, kLowerHalf, 1, 0, 0)
CG_PART(CGSmallCircleWithRightHalfFilledAndOplus, 5, kRightHalf, 1, 0, 0)
CG_PART(CGSmallCircleWithLeftHalfFilledAndOplus, 5, kLeftHalf, 1, 0, 0)
CG_PART(CGSmallCircleWithNWQuartFilledAndOplus, 5, kNWQuart, 1, 0, 0)
CG_PART(CGSmallCircleWithNEQuartFilledAndOplus, 5, kNEQuart, 1, 0, 0)
CG_PART(CGSmallCircleWithSWQuartFilledAndOplus, 5, kSWQuart, 1, 0, 0)
CG_PART(CGSmallCircleWithSEQuartFilledAndOplus, 5, kSEQuart, 1, 0, 0)
CG_PART(CGSmallCircleWithNWSEQuartsFilledAndOplus, 5, kNWSEQuarts, 1, 0, 0)
CG_PART(CGSmallCircleWithSWNEQuartsFilledAndOplus, 5, kSWNEQuarts, 1, 0, 0)
CG_PART(CGSmallCircleWithUpperHalfFilledAndOplusAndX, 5, kUpperHalf, 1, 1, 0)
CG_PART(CGSmallCircleWithLowerrHalfFilledAndOplusAndX, 5, kLowerHalf, 1, 1, 0)
CG_PART(CGSmallCircleWithRightHalfFilledAndOplusAndX, 5, kRightHalf, 1, 1, 0)
CG_PART(CGSmallCircleWithLeftHalfFilledAndOplusAndX, 5, kLeftHalf, 1, 1, 0)
CG_PART(CGSmallCircleWithNWQuartFilledAndOplusAndX, 5, kNWQuart, 1, 1, 0)
CG_PART(CGSmallCircleWithNEQuartFilledAndOplusAndX, 5, kNEQuart, 1, 1, 0)
CG_PART(CGSmallCircleWithSWQuartFilledAndOplusAndX, 5, kSWQuart, 1, 1, 0)
CG_PART(CGSmallCircleWithSEQuartFilledAndOplusAndX, 5, kSEQuart, 1, 1, 0)
CG_PART(CGSmallCircleWithNWSEQuartsFilledAndOplusAndX, 5, kNWSEQuarts, 1, 1, 0)
CG_PART(CGSmallCircleWithSWNEQuartsFilledAndOplusAndX, 5, kSWNEQuarts, 1, 1, 0)
CG_PART(CGUniCircleWithUpperHalfFilled, 6, kUpperHalf, 0, 0, 1)
CG_PART(CGUniCircleWithLowerHalfFilled, 6, kLowerHalf, 0, 0, 1)
CG_PART(CGUniCircleWithRightHalfFilled, 6, kRightHalf, 0, 0, 1)
CG_PART(CGUniCircleWithLeftHalfFilled, 6, kLeftHalf, 0, 0, 1)
CG_PART(CGUniCircleWithNWQuartFilled, 6, kNWQuart, 0, 0, 1)
CG_PART(CGUniCircleWithNEQuartFilled, 6, kNEQuart, 0, 0, 1)
CG_PART(CGUniCircleWithSWQuartFilled, 6, kSWQuart, 0, 0, 1)
CG_PART(CGUniCircleWithSEQuartFilled, 6, kSEQuart, 0, 0, 1)
CG_PART(CGUniCircleWithNWSEQuartsFilled, 6, kNWSEQuarts, 0, 0, 1)
CG_PART(CGUniCircleWithSWNEQuartsFilled, 6, kSWNEQuarts, 0, 0, 1)
CG_PART(CGUniSmallCircleWithUpperHalfFilled, 4, kUpperHalf, 0, 0, 1)
CG_PART(CGUniSmallCircleWithLowerHalfFilled, 4, kLowerHalf, 0, 0, 1)
CG_PART(CGUniSmallCircleWithRightHalfFilled, 4, kRightHalf, 0, 0, 1)
CG_PART(CGUniSmallCircleWithLeftHalfFilled, 4, kLeftHalf, 0, 0, 1)
CG_PART(CGUniSmallCircleWithNWQuartFilled, 4, kNWQuart, 0, 0, 1)
CG_PART(CGUniSmallCircleWithNEQuartFilled, 4, kNEQuart, 0, 0, 1)
CG_PART(CGUniSmallCircleWithSWQuartFilled, 4, kSWQuart, 0, 0, 1)
CG_PART(CGUniSmallCircleWithSEQuartFilled, 4, kSEQuart, 0, 0, 1)
CG_PART(CGUniSmallCircleWithNWSEQuartsFilled, 4, kNWSEQuarts, 0, 0, 1)
CG_PART(CGUniSmallCircleWithSWNEQuartsFilled, 4, kSWNEQuarts, 0, 0, 1)
CG_PART(CGUniSmallCircleWithUpperHalfFilledAndOplus, 5, kUpperHalf, 1, 0, 1)
CG_PART(CGUniSmallCircleWithLowerHalfFilledAndOplus, 5, kLowerHalf, 1, 0, 1)
CG_PART(CGUniSmallCircleWithRightHalfFilledAndOplus, 5, kRightHalf, 1, 0, 1)
CG_PART(CGUniSmallCircleWithLeftHalfFilledAndOplus, 5, kLeftHalf, 1, 0, 1)
CG_PART(CGUniSmallCircleWithNWQuartFilledAndOplus, 5, kNWQuart, 1, 0, 1)
CG_PART(CGUniSmallCircleWithNEQuartFilledAndOplus, 5, kNEQuart, 1, 0, 1)
CG_PART(CGUniSmallCircleWithSWQuartFilledAndOplus, 5, kSWQuart, 1, 0, 1)
CG_PART(CGUniSmallCircleWithSEQuartFilledAndOplus, 5, kSEQuart, 1, 0, 1)
CG_PART(CGUniSmallCircleWithNWSEQuartsFilledAndOplus, 5, kNWSEQuarts, 1, 0, 1)
CG_PART(CGUniSmallCircleWithSWNEQuartsFilledAndOplus, 5, kSWNEQuarts, 1, 0, 1)
CG_PART(CGUniSmallCircleWithUpperHalfFilledAndOplusAndX, 5, kUpperHalf, 1, 1, 1)
CG_PART(CGUniSmallCircleWithLowerrHalfFilledAndOplusAndX, 5, kLowerHalf, 1, 1, 1)
CG_PART(CGUniSmallCircleWithRightHalfFilledAndOplusAndX, 5, kRightHalf, 1, 1, 1)
CG_PART(CGUniSmallCircleWithLeftHalfFilledAndOplusAndX, 5, kLeftHalf, 1, 1, 1)
CG_PART(CGUniSmallCircleWithNWSEQuartsFilledAndOplusAndX, 5, kNWSEQuarts, 1, 1, 1)
CG_PART(CGUniSmallCircleWithSWNEQuartsFilledAndOplusAndX, 5, kSWNEQuarts, 1, 1, 1)

// ---------------------------------------------------------------------------------------
// Filled shapes, 50 to 63 and 158 to 165

void SymbolMod::CGFilledCircle(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kFilled, 1, 4, 0); }
// Filled shapes have an outline in the black colour; their one-colour forms below use the same
// sizes but pass kUniFilled, so line and fill are both in the marker colour.
void SymbolMod::CGSmallFilledCircle(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kFilled, 1, 2, 0); }
void SymbolMod::CGFilledSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kFilled, 0, 4, 0); }
void SymbolMod::CGSmallFilledSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kFilled, 0, 2, 0); }
void SymbolMod::CGUniFilledCircle(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kUniFilled, 1, 4, 0); }
void SymbolMod::CGUniSmallFilledCircle(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kUniFilled, 1, 2, 0); }
void SymbolMod::CGUniFilledSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kUniFilled, 0, 4, 0); }
void SymbolMod::CGUniSmallFilledSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGRoundOrSquare(x, y, sizeIndex, colour, kUniFilled, 0, 2, 0); }
// Its name differs from that of a later drawer by a single letter, but the disc is larger: radius
// 5 here, with ticks only from 5s to 7s, against radius 3 and ticks from 3s to 7s there.
void SymbolMod::CGFilledSmallCircleWithOutsideplus(int x, int y, int sizeIndex, RGBColor* colour) {
    CGRoundOrSquare(x, y, sizeIndex, colour, kFilled, 1, 5, 1);
}
void SymbolMod::CGFilledSmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour) {
    CGRoundOrSquare(x, y, sizeIndex, colour, kFilled, 0, 3, 1);
}
void SymbolMod::CGFilledSmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour) {
    CGRoundOrSquare(x, y, sizeIndex, colour, kFilled, 1, 3, 1);
}
// The one-colour pair has the same near-identical names: this drawer has radius 5, and the one
// ending in "pluss" has radius 3.
void SymbolMod::CGUniFilledSmallCircleWithOutsideplus(int x, int y, int sizeIndex, RGBColor* colour) {
    CGRoundOrSquare(x, y, sizeIndex, colour, kUniFilled, 1, 5, 1);
}
void SymbolMod::CGUniFilledSmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour) {
    CGRoundOrSquare(x, y, sizeIndex, colour, kUniFilled, 0, 3, 1);
}
void SymbolMod::CGUniFilledSmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour) {
    CGRoundOrSquare(x, y, sizeIndex, colour, kUniFilled, 1, 3, 1);
}

// Uses the same table as the open diamond, so a change to kDiamond alters the open, filled and
// lined diamonds together.
void SymbolMod::CGFilledDiamond(int x, int y, int sizeIndex, RGBColor* colour) { CGShape(x, y, sizeIndex, colour, kFilled, kDiamond, Count(kDiamond), pixelShift); }
void SymbolMod::CGUniFilledDiamond(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kUniFilled, kDiamond, Count(kDiamond), pixelShift);
}
void SymbolMod::CGFilledUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kFilled, kUpwardTriangle, Count(kUpwardTriangle), pixelShift);
}
void SymbolMod::CGFilledDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kFilled, kDownwardTriangle, Count(kDownwardTriangle), pixelShift);
}
void SymbolMod::CGFilledStar(int x, int y, int sizeIndex, RGBColor* colour) {
    CGStarShape(x, y, sizeIndex, colour, kFilled);
}
// Geometry and thickness repeat those of the open cross; only the kind differs. A change to one of
// the two calls must be made in the other as well if they are to keep the same outline.
void SymbolMod::CGFilledOpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    CGOpenCrossShape(x, y, sizeIndex, colour, kFilled, 7, (int)(2 * S_));
}
void SymbolMod::CGFilledSmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour) {
    CGOpenCrossShape(x, y, sizeIndex, colour, kFilled, 5, (int)S_);
}
void SymbolMod::CGFilledFirewirelike(int x, int y, int sizeIndex, RGBColor* colour) {
    CGFirewireShape(x, y, sizeIndex, colour, kFilled);
}

// ---------------------------------------------------------------------------------------
// 64 to 91

void SymbolMod::CGSmallCircleWithhoutFillAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour) {
    const double s = S_;
    // Sets a white fill and a marker-coloured line. Both stay on the context for the two painting
    // steps that follow, which set no colours of their own.
    CGBegin(colour, kWhiteBacked);
    CGAddCircle(x, y, 5 * s);
    // The disc is filled as a path of its own, so the arms and ticks added later are only stroked.
    CGContextFillPath(CTX);
    CGContextBeginPath(CTX);
    // The armed circle goes in before the ticks. The other way round, its first arc would be
    // joined by a line to the end of the last tick.
    CGAddCircleWithArms(x, y, s, 5);
    CGAddTicks(x, y, s, 5, 7);
    CGContextStrokePath(CTX);
}

// 75, 77 and 173: the disc filled in the marker colour, then the circle with its arms and
// ticks stroked in the black colour (the marker colour for the one-colour form).
void SymbolMod::CGDiscWithArms(int x, int y, int sizeIndex, RGBColor* colour, double c, int uni) {
    const double s = S_;
    double marker[4], outline[4];
    MarkerRGBA(colour, marker);
    CGContextSetFillColor(CTX, marker);
    // The stroke colour can be set this early because filling the disc uses only the fill colour.
    // The other form sets its black line colour after the fill.
    if (uni) CGContextSetStrokeColor(CTX, marker);
    CGContextBeginPath(CTX);
    CGAddCircle(x, y, c * s);
    CGContextFillPath(CTX);
    if (!uni) {
        BlackRGBA(outline);
        CGContextSetStrokeColor(CTX, outline);
    }
    CGContextBeginPath(CTX);
    CGAddCircleWithArms(x, y, s, c);
    // The ticks grow with the disc while the arms do not. With c = 5 both use the factor 7, but
    // with c = 3 the ticks stop at 5s and the arms still run to the corners at 7s.
    CGAddTicks(x, y, s, c, c + 2);
    CGContextStrokePath(CTX);
}

void SymbolMod::CGSmallCircleWithCompleteFillAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour) { CGDiscWithArms(x, y, sizeIndex, colour, 5, 0); }
void SymbolMod::CGFilledSmallCircleWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour) { CGDiscWithArms(x, y, sizeIndex, colour, 3, 0); }
// Passes the same radius as the drawer above it, 3; the last argument alone makes the lines take
// the marker colour.
void SymbolMod::CGUniFilledSmallCircleWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour) { CGDiscWithArms(x, y, sizeIndex, colour, 3, 1); }

// 76 and 172: square 3, ticks from whole-pixel outer ends to its edges, and arms from the
// whole-pixel corners to its corners, in one path.
void SymbolMod::CGSquareWithArms(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind) {
    const double s = S_, h = pixelShift;
    // Only the outer ends are cut to whole pixels; the inner ends follow the square's exact edges.
    // With x = 100 and s = 1.5 the left tick runs from 89.5 to 96.
    const double l = Whole(x - 7 * s) + h, r = Whole(x + 7 * s) + h, t = Whole(y - 7 * s) + h, b = Whole(y + 7 * s) + h;
    const double cx = x + h, cy = y + h, k = 3 * s;
    CGBegin(colour, kind);
    CGAddSquare(x, y, k);
    // Eight lines as pairs of points, each from its outer end to the square: first the four ticks,
    // then the four arms to the corners. The loop below relies on this pairing.
    const double lines[16][2] = {{l, cy},         {cx - k, cy},     {r, cy},          {cx + k, cy},     {cx, t},          {cx, cy - k},
                                 {cx, b},         {cx, cy + k},     {l, t},           {cx - k, cy - k}, {r, t},           {cx + k, cy - k},
                                 {l, b},          {cx - k, cy + k}, {r, b},           {cx + k, cy + k}};
    for (int i = 0; i < 16; i += 2) {
        CGContextMoveToPoint(CTX, F(lines[i][0]), F(lines[i][1]));
        CGContextAddLineToPoint(CTX, F(lines[i + 1][0]), F(lines[i + 1][1]));
    }
    // Lines enclose nothing, so the fill colours just the square, and a single stroke then draws
    // its edge together with the ticks and arms.
    CGEnd(kind);
}

void SymbolMod::CGFilledSmallSquareWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour) { CGSquareWithArms(x, y, sizeIndex, colour, kFilled); }
void SymbolMod::CGUniFilledSmallSquareWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour) {
    CGSquareWithArms(x, y, sizeIndex, colour, kUniFilled);
}

// The number after the colour picks the half (0 upper, 1 lower, 2 left, 3 right) and the last one
// chooses the outline: 0 for black, 1 for the marker colour.
void SymbolMod::CGFilledUpperHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 0, 0); }
void SymbolMod::CGFilledLowerrHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 1, 0); }
void SymbolMod::CGFilledLeftHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 2, 0); }
void SymbolMod::CGFilledRightHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 3, 0); }
// The four diagonal forms colour the lower left (4), the lower right (5), the upper left (6) and
// the upper right (7). Names ending in 2 are therefore the upper counterparts of the first two.
void SymbolMod::CGFilledLeftDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 4, 0); }
void SymbolMod::CGFilledRightDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 5, 0); }
void SymbolMod::CGFilledLeftDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 6, 0); }
void SymbolMod::CGFilledRightDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 7, 0); }
void SymbolMod::CGUniFilledUpperHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 0, 1); }
void SymbolMod::CGUniFilledLowerrHalfSquare(int x, int y, int sizeIndex, RGBColor* colour) { CGHalfSquare(x, y, sizeIndex, colour, 1, 1); }

// Filled, although the name does not say so; the outline-only form is
// CGSmallEmptyUpwardFacingTriangle, drawn from the same table.
void SymbolMod::CGSmallUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kFilled, kSmallUpwardTriangle, Count(kSmallUpwardTriangle), pixelShift);
}
void SymbolMod::CGSmallDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kFilled, kSmallDownwardTriangle, Count(kSmallDownwardTriangle), pixelShift);
}
// Passed without the pixel shift, so with a whole size factor the corners fall on whole
// coordinates. The two triangles are traced in opposite directions, but the fill follows the
// nonzero winding rule and therefore colours both.
void SymbolMod::CGFilledSimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kFilled, kHourGlass, Count(kHourGlass), 0.0f);
}
void SymbolMod::CGFilledSimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kFilled, kHourGlassLying, Count(kHourGlassLying), 0.0f);
}

void SymbolMod::CGTinyDot(int x, int y, int sizeIndex, RGBColor* colour) {
    // Half the side of CGDot, 1.5s against 3s, and likewise filled without an outline.
    const double s = S_;
    CGBegin(colour, kSolid);
    CGContextAddRect(CTX, CGRectMake(F(x - 0.75 * s + pixelShift), F(y - 0.75 * s + pixelShift), F(1.5 * s), F(1.5 * s)));
    CGContextFillPath(CTX);
}

// ---------------------------------------------------------------------------------------
// 92 to 127

void SymbolMod::CGHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kHorizontalLine, 2, 0.0f); }
// The simple lines in this group use a shift of 0, unlike CGSimplePluss and CGSimpleX, which use
// pixelShift. The point counts are written as numbers here and must be kept equal to the table
// lengths: 2 for one line, 4 for two, 8 for four.
void SymbolMod::CGVerticalLine(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kVerticalLine, 2, 0.0f); }
void SymbolMod::CGShortHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kShortHorizontalLine, 2, 0.0f); }
void SymbolMod::CGShortVerticalLine(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kShortVerticalLine, 2, 0.0f); }
void SymbolMod::CGSmallSimplePluss(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kSmallSimplePluss, 4, 0.0f); }
void SymbolMod::CGSmallSimpleX(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kSmallSimpleX, 4, 0.0f); }
void SymbolMod::CGSmallSimpleStar(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kSmallSimpleStar, 8, 0.0f); }
void SymbolMod::CGSimpleStar(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kSimpleStar, 8, 0.0f); }
// Four separate lines, the two diagonals and two edges. It looks like the edge of the filled
// hourglass but is never filled.
void SymbolMod::CGSimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kSimpleHourGlass, 8, 0.0f); }
void SymbolMod::CGSimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour) {
    CGSegments(x, y, sizeIndex, colour, kSimpleHourGlassLying, 8, 0.0f);
}

void SymbolMod::CGDiamondWithHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour) {
    CGBegin(colour, kOutline);
    CGAddPolyline(x, y, S_, kDiamond, Count(kDiamond), pixelShift);
    // The line starts with a move, so it is a separate part of the same path. Stroking both at
    // once paints the places where they meet a single time, which matters when the colour is
    // partly transparent.
    CGAddPolyline(x, y, S_, kDiamondHorizontal, 2, pixelShift);
    CGContextStrokePath(CTX);
}
void SymbolMod::CGDiamondWithVerticalLine(int x, int y, int sizeIndex, RGBColor* colour) {
    CGBegin(colour, kOutline);
    CGAddPolyline(x, y, S_, kDiamond, Count(kDiamond), pixelShift);
    CGAddPolyline(x, y, S_, kDiamondVertical, 2, pixelShift);
    CGContextStrokePath(CTX);
}
// The same small triangle as the filled form, stroked in the marker colour with no fill, so the
// background shows through.
void SymbolMod::CGSmallEmptyUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kOutline, kSmallUpwardTriangle, Count(kSmallUpwardTriangle), pixelShift);
}
void SymbolMod::CGSmallEmptyDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGShape(x, y, sizeIndex, colour, kOutline, kSmallDownwardTriangle, Count(kSmallDownwardTriangle), pixelShift);
}

// Small circle (radius 3) or square (half-side 2) with lines across it.
#define CG_INNER(name, circle, horizontal, vertical, verticalFirst)                         \
    void SymbolMod::name(int x, int y, int sizeIndex, RGBColor* colour) {                   \
        const double s = S_;                                                                \
        const float k = circle ? 3.0f : 2.0f;                                               \
        const MarkerPoint across[4] = {{-k, 0}, {k, 0}, {0, -k}, {0, k}};                   \
        CGBegin(colour, kOutline);                                                          \
        if (circle) CGAddCircle(x, y, 3 * s);                                               \
        else CGAddSquare(x, y, 2 * s);                                                      \
        if (vertical && verticalFirst) CGAddPolyline(x, y, s, across + 2, 2, pixelShift);   \
        if (horizontal) CGAddPolyline(x, y, s, across, 2, pixelShift);                      \
        if (vertical && !verticalFirst) CGAddPolyline(x, y, s, across + 2, 2, pixelShift);  \
        CGContextStrokePath(CTX);                                                           \
    }

// The flags after the name are circle, horizontal, vertical and vertical first. The lines span the
// shape exactly, from -3s to 3s in the circle and from -2s to 2s in the square. The last flag has
// an effect only when the vertical line is drawn; it changes the order within the path, and only
// the square with the plus sets it.
CG_INNER(CGSmallCircleInnerHorizontal, 1, 1, 0, 0)
CG_INNER(CGSmallCircleInnerVertical, 1, 0, 1, 0)
CG_INNER(CGSmallCircleInnerPluss, 1, 1, 1, 0)
CG_INNER(CGSmallSquareInnerHorizontal, 0, 1, 0, 0)
CG_INNER(CGSmallSquareInnerVertical, 0, 0, 1, 0)
CG_INNER(CGSmallSquareInnerPluss, 0, 1, 1, 1)

void SymbolMod::CGSmallOpenHexagon(int x, int y, int sizeIndex, RGBColor* colour) {
    CGBegin(colour, kWhiteBacked);
    CGAddPolyline(x, y, S_, kSmallHexagonQuartz, Count(kSmallHexagonQuartz), pixelShift);
    // The small square runs in the same direction as the hexagon, so under the nonzero winding
    // rule it does not cut a hole. It shows only through its outline, drawn by the stroke.
    CGAddSquare(x, y, 1.5 * S_);
    CGEnd(kWhiteBacked);
}
void SymbolMod::CGSmallFilledHexagon(int x, int y, int sizeIndex, RGBColor* colour) {
    CGBegin(colour, kFilled);
    CGAddPolyline(x, y, S_, kSmallHexagonQuartz, Count(kSmallHexagonQuartz), pixelShift);
    // Half-side 1.5, and as in the open form it is visible only as a line, here in black on the
    // marker colour.
    CGAddSquare(x, y, 1.5 * S_);
    CGEnd(kFilled);
}
// White-backed, so what lies behind the hexagon is covered to the extent the white opacity allows.
// The open pentagon is drawn the same way.
void SymbolMod::CGOpenHexagon(int x, int y, int sizeIndex, RGBColor* colour) { CGShape(x, y, sizeIndex, colour, kWhiteBacked, kHexagon, Count(kHexagon), pixelShift); }
void SymbolMod::CGFilledHexagon(int x, int y, int sizeIndex, RGBColor* colour) { CGShape(x, y, sizeIndex, colour, kFilled, kHexagon, Count(kHexagon), pixelShift); }
void SymbolMod::CGPentagon(int x, int y, int sizeIndex, RGBColor* colour) { CGShape(x, y, sizeIndex, colour, kWhiteBacked, kPentagon, Count(kPentagon), pixelShift); }
void SymbolMod::CGFilledPentagon(int x, int y, int sizeIndex, RGBColor* colour) { CGShape(x, y, sizeIndex, colour, kFilled, kPentagon, Count(kPentagon), pixelShift); }

// 116 and 120: a white-backed outline, then the inner circle stroked in the marker colour.
void SymbolMod::CGOutlineWithInnerCircle(int x, int y, int sizeIndex, RGBColor* colour, const MarkerPoint* outline, int count, double r) {
    // Leaves the marker colour set as the stroke colour, which the circle below depends on. The
    // outline has already been painted, so the circle goes into a new path and is only stroked.
    CGShape(x, y, sizeIndex, colour, kWhiteBacked, outline, count, pixelShift);
    CGContextBeginPath(CTX);
    CGAddCircle(x, y, r * S_);
    CGContextStrokePath(CTX);
}

// 117 and 121: the outline white inside and black around, then the inner disc in the marker
// colour, outlined in black.
void SymbolMod::CGOutlineWithFilledInnerCircle(int x, int y, int sizeIndex, RGBColor* colour, const MarkerPoint* outline, int count, double r) {
    // A white fill with a black line is a pairing that CGBegin does not offer, so the colours are
    // set by hand here.
    double white[4], black[4], marker[4];
    WhiteRGBA(white);
    BlackRGBA(black);
    MarkerRGBA(colour, marker);
    CGContextSetFillColor(CTX, white);
    CGContextSetStrokeColor(CTX, black);
    CGContextBeginPath(CTX);
    CGAddPolyline(x, y, S_, outline, count, pixelShift);
    CGContextDrawPath(CTX, kCGPathFillStroke);
    // Only the fill changes; the black stroke colour set above remains and also draws the edge of
    // the inner disc.
    CGContextSetFillColor(CTX, marker);
    CGContextBeginPath(CTX);
    CGAddCircle(x, y, r * S_);
    CGContextDrawPath(CTX, kCGPathFillStroke);
}

void SymbolMod::CGHexagonWithInnerCircle(int x, int y, int sizeIndex, RGBColor* colour) {
    // The inner radius is 3 in a hexagon whose sides are 6 from the centre; the wider pentagon
    // takes 4. The filled forms use the same radii.
    CGOutlineWithInnerCircle(x, y, sizeIndex, colour, kHexagon, Count(kHexagon), 3);
}
void SymbolMod::CGHexagonWithFilledInnerCircle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGOutlineWithFilledInnerCircle(x, y, sizeIndex, colour, kHexagon, Count(kHexagon), 3);
}
void SymbolMod::CGPentagonWithInnerCircle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGOutlineWithInnerCircle(x, y, sizeIndex, colour, kPentagon, Count(kPentagon), 4);
}
void SymbolMod::CGPentagonFithFilledInnerCircle(int x, int y, int sizeIndex, RGBColor* colour) {
    CGOutlineWithFilledInnerCircle(x, y, sizeIndex, colour, kPentagon, Count(kPentagon), 4);
}

// The result looks like a Y: two arms from the upper left and upper right meet at the marker's
// point, and a stem runs 2s down from there. Arms and stem are two subpaths stroked together.
void SymbolMod::CGHorizontalMeetingArrows(int x, int y, int sizeIndex, RGBColor* colour) {
    CGBegin(colour, kOutline);
    CGAddPolyline(x, y, S_, kYArrows, Count(kYArrows), pixelShift);
    CGAddPolyline(x, y, S_, kYStem, 2, pixelShift);
    CGContextStrokePath(CTX);
}
// The same figure upside down: the arms come from below and the stem goes up.
void SymbolMod::CGVerticalMeetingArrows(int x, int y, int sizeIndex, RGBColor* colour) {
    CGBegin(colour, kOutline);
    CGAddPolyline(x, y, S_, kInvertedYArrows, Count(kInvertedYArrows), pixelShift);
    CGAddPolyline(x, y, S_, kInvertedYStem, 2, pixelShift);
    CGContextStrokePath(CTX);
}
void SymbolMod::CGErrobarLikeBoth(int x, int y, int sizeIndex, RGBColor* colour) { CGSegments(x, y, sizeIndex, colour, kErrorBarsBoth, Count(kErrorBarsBoth), pixelShift); }
// One bar with a cap at the top and bottom, three lines in all. These error-bar drawers apply the
// pixel shift, unlike the plain lines earlier.
void SymbolMod::CGErrorbarLikeVertical(int x, int y, int sizeIndex, RGBColor* colour) {
    CGSegments(x, y, sizeIndex, colour, kErrorBarVertical, Count(kErrorBarVertical), pixelShift);
}
void SymbolMod::CGErrorbarLikeHorizontal(int x, int y, int sizeIndex, RGBColor* colour) {
    CGSegments(x, y, sizeIndex, colour, kErrorBarHorizontal, Count(kErrorBarHorizontal), pixelShift);
}
void SymbolMod::CGCrossedErrorbars(int x, int y, int sizeIndex, RGBColor* colour) {
    CGBegin(colour, kOutline);
    // The circle is added first so that no line leads into it. The single diagonal then runs
    // between corners at (4, -4) and (-4, 4), about 5.66 from the centre, so it extends past the
    // radius of 4 on both sides.
    CGAddCircle(x, y, 4 * S_);
    CGAddPolyline(x, y, S_, kCrossedErrorBars, 2, pixelShift);
    CGContextStrokePath(CTX);
}
