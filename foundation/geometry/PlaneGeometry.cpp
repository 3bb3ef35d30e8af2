/*
 * Converts, normalises, moves, measures and compares rectangles held as Rect, longRect or
 * floating-point DFPRect, and does the same kind of work for points, four-cornered shapes and
 * ellipses. Vertical values grow from top to bottom, and yes or no answers come as 1 or 0. Many
 * functions expect left not above right and top not above bottom; the Check and Ensure functions
 * bring a rectangle into that order. The overlap tests call them on their own arguments, so they
 * may change the caller's rectangles. Nothing is kept between calls.
 */
#include "foundation/geometry/PlaneGeometry.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The caller has to widen to 64 bits before it adds or subtracts, or the overflow happens before
// this is reached. 2147483647 minus -1 is 2147483648 and comes back as 2147483647.
int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// ---- conversions

void CopyRectTolongRect(const Rect* rect, longRect* lrect)
{
    lrect->top = rect->top;
    lrect->bottom = rect->bottom;
    lrect->left = rect->left;
    lrect->right = rect->right;
}

void CopylongRectToRect(const longRect* lrect, Rect* rect)
{
    rect->top = lrect->top;
    rect->left = lrect->left;
    rect->bottom = lrect->bottom;
    rect->right = lrect->right;
}

void CopyRectToDFPRect(const Rect* rect, DFPRect* drect)
{
    drect->top = rect->top;
    drect->bottom = rect->bottom;
    drect->left = rect->left;
    drect->right = rect->right;
}

void CopylongRectToDFPRect(const longRect* lrect, DFPRect* drect)
{
    drect->top = lrect->top;
    drect->bottom = lrect->bottom;
    drect->left = lrect->left;
    drect->right = lrect->right;
}

// Each edge is rounded by itself, so the new width need not be the rounded old one: 0.4 to 1.6 is
// 1.2 wide but becomes 0 to 2.
void CopyDFPRectTolongRectNearest(const DFPRect* drect, longRect* lrect)
{
    lrect->top = NearestInteger(drect->top);
    lrect->bottom = NearestInteger(drect->bottom);
    lrect->left = NearestInteger(drect->left);
    lrect->right = NearestInteger(drect->right);
}

void CopyDFPRectTolongRectDirectTruncation(const DFPRect* drect, longRect* lrect)
{
    lrect->top = Integer(drect->top);
    lrect->bottom = Integer(drect->bottom);
    lrect->left = Integer(drect->left);
    lrect->right = Integer(drect->right);
}

void CopyDFPRectToRect(const DFPRect* drect, Rect* rect)
{
    rect->top = NearestInteger(drect->top);
    rect->left = NearestInteger(drect->left);
    rect->bottom = NearestInteger(drect->bottom);
    rect->right = NearestInteger(drect->right);
}

void SetlongRect(longRect* lrect, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    lrect->left = left;
    lrect->top = top;
    lrect->right = right;
    lrect->bottom = bottom;
}

// ---- mapping

void MapDFPPointFromOldToNewDFPRect(double* x, double* y, const DFPRect* oldRect, const DFPRect* newRect)
{
    *x = newRect->left + (newRect->right - newRect->left) / (oldRect->right - oldRect->left) * (*x - oldRect->left);
    *y = newRect->top + (newRect->bottom - newRect->top) / (oldRect->bottom - oldRect->top) * (*y - oldRect->top);
}

// Maps two opposite corners with the linear rule above: x = 5 in an old range of 0 to 10 lands at
// 150 in a new range of 100 to 200. The old rectangle needs a width and height other than zero, as
// both are divisors. The rectangle being mapped must not be oldRect or newRect itself, since the
// first call overwrites left and top before the second call reads them.
void MapDFPRectFromOldToNewDFPRect(DFPRect* rect, const DFPRect* oldRect, const DFPRect* newRect)
{
    MapDFPPointFromOldToNewDFPRect(&rect->left, &rect->top, oldRect, newRect);
    MapDFPPointFromOldToNewDFPRect(&rect->right, &rect->bottom, oldRect, newRect);
}

// ---- normalising, moving and measuring

longRect* ChecklongRectangle(longRect* lrect)
{
    // The two directions are put in order independently, and a zero width or height stays zero.
    // The same pointer is returned, so the call can be used inside an expression.
    if (lrect->right < lrect->left) std::swap(lrect->left, lrect->right);
    if (lrect->bottom < lrect->top) std::swap(lrect->top, lrect->bottom);
    return lrect;
}

longRect* EnsureConsistentMinMaxOflongRect(longRect* lrect)
{
    return ChecklongRectangle(lrect);
}

DFPRect* EnsureConsistentMinMaxOfDFPRect(DFPRect* drect)
{
    if (drect->right < drect->left) std::swap(drect->left, drect->right);
    if (drect->bottom < drect->top) std::swap(drect->top, drect->bottom);
    return drect;
}

Rect* CheckRectangle(Rect* rect)
{
    if (rect->right < rect->left) std::swap(rect->left, rect->right);
    if (rect->bottom < rect->top) std::swap(rect->top, rect->bottom);
    return rect;
}

// Plain 32-bit sums: the caller keeps each edge plus its offset within range.
void OffsetlongRect(longRect* lrect, int32_t dx, int32_t dy)
{
    lrect->left += dx;
    lrect->right += dx;
    lrect->top += dy;
    lrect->bottom += dy;
}

// Both rectangles move by the same whole amounts, so a pair that describes one area stays in step.
void OffsetlongRectAndDFPRect(longRect* lrect, DFPRect* drect, int32_t dx, int32_t dy)
{
    OffsetlongRect(lrect, dx, dy);
    drect->left += dx;
    drect->right += dx;
    drect->top += dy;
    drect->bottom += dy;
}

void OffsetFourCorners(FourCorners* corners, int32_t dx, int32_t dy)
{
    for (auto& c : corners->corner) {
        c.x += dx;
        c.y += dy;
    }
}

// Both rectangles must be in order already. An empty b still counts with its position: 0 to 10
// joined with 20 to 20 gives 0 to 20.
void ExpandFirstlongRectToCoverBothRects(longRect* a, const longRect* b)
{
    a->top = std::min(a->top, b->top);
    a->left = std::min(a->left, b->left);
    a->bottom = std::max(a->bottom, b->bottom);
    a->right = std::max(a->right, b->right);
}

// A rectangle whose edges are reversed gives a negative width; nothing is reordered here.
int32_t WidthOfRect(const longRect* lrect)
{
    return Clamp32(static_cast<int64_t>(lrect->right) - lrect->left);
}

int32_t HeightOfRect(const longRect* lrect)
{
    return Clamp32(static_cast<int64_t>(lrect->bottom) - lrect->top);
}

int32_t WidthOfRect(const Rect* rect)
{
    return Clamp32(static_cast<int64_t>(rect->right) - rect->left);
}

int32_t HeightOfRect(const Rect* rect)
{
    return Clamp32(static_cast<int64_t>(rect->bottom) - rect->top);
}

double WidthOfRect(const DFPRect* drect)
{
    return drect->right - drect->left;
}

double HeightOfRect(const DFPRect* drect)
{
    return drect->bottom - drect->top;
}

// Reversed edges count as empty, just like a zero width or height.
int EmptyRectangle(const longRect* lrect)
{
    return (lrect->top < lrect->bottom && lrect->left < lrect->right) ? 0 : 1;
}

int EquallongRect(const longRect* a, const longRect* b)
{
    return (a->top == b->top && a->bottom == b->bottom && a->left == b->left && a->right == b->right) ? 1 : 0;
}

// The edges are compared exactly, without a tolerance, so values that went through a calculation
// may differ in the last digits.
int EqualDFPRect(const DFPRect* a, const DFPRect* b)
{
    return (a->top == b->top && a->bottom == b->bottom && a->left == b->left && a->right == b->right) ? 1 : 0;
}

// Corners are compared by index, so the same shape listed from another starting corner is not
// equal.
int EqualFourCorners(const FourCorners* a, const FourCorners* b)
{
    for (int k = 0; k < 4; k++)
        if (a->corner[k].x != b->corner[k].x || a->corner[k].y != b->corner[k].y) return 0;
    return 1;
}

// ---- containment and overlap

int InsideRect(int32_t v, int32_t h, const longRect* lrect)
{
    // The vertical value comes first in the argument list. All four edges belong to the rectangle,
    // while one with reversed edges contains no point.
    return (lrect->top <= v && v <= lrect->bottom && lrect->left <= h && h <= lrect->right) ? 1 : 0;
}

// Edges may come in either order: they are sorted into local copies, and the caller's rectangle
// stays as it is.
int PtInDFPRect(double x, double y, const DFPRect* drect)
{
    double left = std::min(drect->left, drect->right), right = std::max(drect->left, drect->right);
    double top = std::min(drect->top, drect->bottom), bottom = std::max(drect->top, drect->bottom);
    return (left <= x && x <= right && top <= y && y <= bottom) ? 1 : 0;
}

// Counts the sides that a line from the point towards larger x crosses; an odd count means inside.
// In a square from 0 to 10 the point (5, 5) crosses only the side at x = 10, so the answer is 1.
int PtInFourCorners(double x, double y, const FourCorners* corners)
{
    if (!corners) return 0;
    int inside = 0;
    // i trails j by one corner and starts at 3, so the side that closes the shape is tested first.
    for (int j = 0, i = 3; j < 4; i = j++) {
        double xi = corners->corner[i].x, yi = corners->corner[i].y;
        double xj = corners->corner[j].x, yj = corners->corner[j].y;
        // Only the lower y of a side belongs to it, so a line through a shared corner is not
        // counted for both sides of a passing edge. Horizontal sides never qualify, which keeps
        // the divisor below from being zero.
        if ((yj <= y && y < yi) || (yi <= y && y < yj)) {
            double xc = xj + (xi - xj) * (y - yj) / (yi - yj);
            if (x < xc) inside = !inside;
        }
    }
    return inside;
}

// Looks only at the corners of b, and only strictly within a. Two rectangles that cross like a
// plus sign give 0, and so do equal ones or a b that encloses a.
int AnyElementOFSecondlonRectInFirst(const longRect* a, const longRect* b)
{
    auto strictlyInside = [a](int32_t v, int32_t h) {
        return a->top < v && v < a->bottom && a->left < h && h < a->right;
    };
    return (strictlyInside(b->top, b->left) || strictlyInside(b->top, b->right) ||
            strictlyInside(b->bottom, b->left) || strictlyInside(b->bottom, b->right))
               ? 1
               : 0;
}

namespace {

// The rectangle as a Toolbox Rect, a zero width or height given the extent 2.
Rect WidenedRect(const longRect* lrect)
{
    Rect r;
    CopylongRectToRect(lrect, &r);
    // SectRect finds no overlap with an empty rectangle, so a line or a single point gets some
    // extent: left and right both 5 become 5 to 7. The clamp keeps an edge near INT32_MAX from
    // wrapping round.
    if (r.right == r.left) r.right = Clamp32(static_cast<int64_t>(r.left) + 2);
    if (r.bottom == r.top) r.bottom = Clamp32(static_cast<int64_t>(r.top) + 2);
    return r;
}

// The arguments are normalised in place. The margin raises the top of a and lowers the bottom of
// b, so it bridges a gap only where b lies above a, and it counts from both sides: b ending at 10
// and a starting at 15 meet with a margin of 3, as 13 and 12.
int Overlap(longRect* a, longRect* b, int32_t margin)
{
    ChecklongRectangle(a);
    ChecklongRectangle(b);
    Rect ra = WidenedRect(a), rb = WidenedRect(b), common;
    ra.top = Clamp32(static_cast<int64_t>(ra.top) - margin);
    rb.bottom = Clamp32(static_cast<int64_t>(rb.bottom) + margin);
    return SectRect(&ra, &rb, &common) ? 1 : 0;
}

}  // namespace

int AnyOverlapBetweenTheTwoRects(longRect* a, longRect* b)
{
    return Overlap(a, b, 0);
}

int AnyOverlapBetweenTheTwoRects(longRect* a, longRect* b, int32_t margin)
{
    return Overlap(a, b, margin);
}

int AnyVerticalOverlapBetweenTheTwoRects(longRect* a, longRect* b)
{
    return AnyVerticalOverlapBetweenTheTwoRects(a, b, 0);
}

// The margin here is an overlap that is required, not a gap that is forgiven: 0 to 10 and 8 to 20
// share 2, which passes with margin 2 and fails with 3. With margin 0 edges that merely touch
// count as overlapping.
int AnyVerticalOverlapBetweenTheTwoRects(longRect* a, longRect* b, int32_t margin)
{
    ChecklongRectangle(a);
    ChecklongRectangle(b);
    // Widened so that adding it to a top edge cannot overflow.
    int64_t m = margin;
    return (a->bottom < b->top + m || b->bottom < a->top + m) ? 0 : 1;
}

// ---- points and shapes

void GetMidPoint(const longPoint* p, const longPoint* q, longPoint* out)
{
    // Worked out in double because the distance between two 32-bit values may not fit 32 bits.
    // Halves are cut towards zero: 1 and 4 give 2, while -3 and 0 give -1.
    auto mid = [](int32_t a, int32_t b) {
        double lo = std::min(a, b), hi = std::max(a, b);
        return static_cast<int32_t>(std::trunc(lo + (hi - lo) * 0.5));
    };
    out->v = mid(p->v, q->v);
    out->h = mid(p->h, q->h);
}

double DistanceBetweenlongPoints(const longPoint* p, const longPoint* q)
{
    return DistanceBetweenXYPoints(p->h, p->v, q->h, q->v);
}

double DistanceBetweenXYPoints(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

int GetCenterOfCircleFromThreePointsOnCircle(double x1, double y1, double x2, double y2, double x3, double y3,
                                             double* cx, double* cy)
{
    // Subtracting the circle equation of point 3 from those of points 1 and 2 leaves two linear
    // equations for the centre, and A is their determinant. It is zero when the points lie on one
    // line or coincide; then cx and cy are left untouched. The points (2, 0), (0, 2) and (0, 0)
    // give A, B and C as 4 and the centre (1, 1).
    double A = (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
    if (A == 0.0) return 0;
    double B = x1 * x1 - x3 * x3 + y1 * y1 - y3 * y3;
    double C = x2 * x2 - x3 * x3 + y2 * y2 - y3 * y3;
    *cx = ((y2 - y3) * B / 2 - (y1 - y3) * C / 2) / A;
    *cy = ((x1 - x3) * C / 2 - (x2 - x3) * B / 2) / A;
    return 1;
}

namespace {

// Tells whether a point lies in an ellipse with half axes a and b, turned by an angle in radians;
// neither half axis may be zero. Both output pointers may be null. They are filled before the
// first test, so the distance is valid for points outside too.
int EllipseTest(double px, double py, double cx, double cy, double a, double b, double angle, double* distance,
                double* inverseReach)
{
    double dx = px - cx, dy = py - cy;
    double d = std::sqrt(dx * dx + dy * dy);
    if (distance) *distance = d;
    // Stays as the answer for circles, for points rejected below and for points on the a axis;
    // other points inside get their own value further down.
    if (inverseReach) *inverseReach = 1.0 / a;
    // Farther out than both half axes cannot be inside, which spares the trigonometry. When a
    // equals b, passing this test already settles it.
    if (d > a && d > b) return 0;
    if (a == b) return 1;
    // Turns the offset back by the angle, so that the ellipse lies along the axes for the rest of
    // the test.
    double c = std::cos(-angle), s = std::sin(-angle);
    double rx = c * dx - s * dy;
    double ry = s * dx + c * dy;
    double q = rx * rx / (a * a);
    // Above 1 the point is beyond the end of the a axis, and the square root below would get a
    // negative value.
    if (q > 1) return 0;
    if (q == 1 || ry == 0) return 1;
    // Half the height of the ellipse at rx. With a = 10, b = 5 and rx = 6, q is 0.36 and the limit
    // is 5 * 0.8 = 4.
    double limit = std::sqrt(b * b * (1 - q));
    if (!(-limit <= ry && ry <= limit)) return 0;
    if (inverseReach) {
        // Straight along the b axis the slope used below would divide by zero, and the reach is
        // simply b.
        if (rx == 0) {
            *inverseReach = 1.0 / b;
        } else {
            // Finds where the ray from the centre through the point meets the ellipse; r is the
            // length to there. With a = 4, b = 3 and slope 1, x2 is 5.76 and r about 3.39.
            // Distance times the inverse reach thus runs from 0 at the centre to 1 on the edge.
            double m = std::fabs(ry) / std::fabs(rx);
            double x2 = b * b / (b * b / (a * a) + m * m);
            double r = std::sqrt(b * b * (1 - x2 / (a * a)) + x2);
            if (r == 0 || r > a) Core_Sys_Beep(1);
            *inverseReach = 1.0 / r;
        }
    }
    return 1;
}

}  // namespace

int IsPointInsideEllipse(double px, double py, double cx, double cy, double a, double b, double angle)
{
    return EllipseTest(px, py, cx, cy, a, b, angle, nullptr, nullptr);
}

int IsPointInsideEllipseAlsoGetDistance(double px, double py, double cx, double cy, double a, double b, double angle,
                                        double* distance, double* inverseReach)
{
    return EllipseTest(px, py, cx, cy, a, b, angle, distance, inverseReach);
}

// Picks the nearest of twelve places on the outline: the corners, the middles of the sides, and
// the quarter points of top and bottom. For a box from (0, 0) to (40, 20) and a point at h 12, v
// 30, that is (10, 20).
void GetTheConnectionPointForNameBox(const longRect* box, Point point, Point* out)
{
    int32_t w = Clamp32(static_cast<int64_t>(box->right) - box->left);
    int32_t h = Clamp32(static_cast<int64_t>(box->bottom) - box->top);
    int32_t l = box->left, r = box->right, t = box->top, b = box->bottom;
    // Quarters are whole numbers taken from the nearer end, which keeps the places symmetrical: a
    // width of 10 gives 2 and 8.
    const struct {
        int32_t h, v;
    } candidates[12] = {
        {l, b},         {l + w / 4, b}, {l + w / 2, b}, {r - w / 4, b}, {r, b}, {r, b - h / 2},
        {r, t},         {r - w / 4, t}, {l + w / 2, t}, {l + w / 4, t}, {l, t}, {l, b - h / 2},
    };
    int best = 0;
    double bestDistance = 0;
    for (int k = 0; k < 12; k++) {
        double d = DistanceBetweenXYPoints(candidates[k].h, candidates[k].v, point.h, point.v);
        // The first candidate sets the start value. On equal distances the earlier entry stays, so
        // the table order, which begins at the bottom left, decides ties.
        if (k == 0 || d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    out->h = candidates[best].h;
    out->v = candidates[best].v;
}
