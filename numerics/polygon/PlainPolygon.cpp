/*
 * Holds a polygon as parallel coordinate arrays and answers geometric questions about it:
 * containment, nearest edge, orientation, convexity, area and rectangle overlap. Arrays come from
 * the caller or from a PolygonBuild, and ownsVectors decides whether the destructor frees them.
 * The query methods mostly forward to free functions that also work on plain arrays, which in turn
 * share the edge and turn walkers below. The cached box is not kept in step with the arrays, so
 * FillInExtremals has to run again after points change. A failed build leaves a negative count and
 * null arrays, which the count checks treat as empty.
 */
#include "numerics/polygon/PlainPolygon.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "numerics/polygon/SegmentTests.h"

#include <cmath>

namespace {

// The self-comparisons reject NaN, which is unequal to itself.
bool DefinedPoint(double x, double y) { return IsValueDefined(x) && IsValueDefined(y) && x == x && y == y; }

// The box of the defined points: false when there is none.
bool BoxOfDefinedPoints(int n, const double* x, const double* y, double box[4]) {
    bool any = false;
    for (int i = 0; i < n; ++i) {
        if (!DefinedPoint(x[i], y[i])) continue;
        // The first defined point seeds all four sides, so no artificial start limits are needed.
        // If none is found, box stays unwritten and must not be read.
        if (!any) {
            box[0] = box[2] = x[i];
            box[1] = box[3] = y[i];
            any = true;
            continue;
        }
        if (x[i] < box[0]) box[0] = x[i];
        if (x[i] > box[2]) box[2] = x[i];
        if (y[i] < box[1]) box[1] = y[i];
        if (y[i] > box[3]) box[3] = y[i];
    }
    return any;
}

// The edge tests' point count: a stored closing duplicate is dropped.
int EdgeCount(int n, const double* x, const double* y) {
    if (n <= 0 || !x || !y) return 0;
    // Only an exact repeat of point 0 counts as closing: a square stored as 5 points gives 4. The
    // n > 1 test keeps a single point from matching itself.
    return n > 1 && x[n - 1] == x[0] && y[n - 1] == y[0] ? n - 1 : n;
}

// Edges k = 0 .. m - 2 joining k and k + 1, then the closing edge (index m - 1) joining
// point 0 and point m - 1; `visit` answers false to stop.
template <class Visit>
void ForEachEdge(int m, const double* x, const double* y, Visit visit) {
    if (m < 2) return;
    for (int k = 0; k <= m - 2; ++k)
        if (!visit(k, x[k], y[k], x[k + 1], y[k + 1])) return;
    // The closing edge is handed over from point 0 to point m - 1, against the walking direction,
    // yet its index still names the last point. With m = 2 it covers the same segment as edge 0.
    visit(m - 1, x[0], y[0], x[m - 1], y[m - 1]);
}

// The turn at each point (i, i + 1, i + 2, wrapping): calls turn(z) for every one.
template <class Turn>
void ForEachTurn(const double* x, const double* y, int n, Turn turn) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n, k = (i + 2) % n;
        // Cross product of two successive edges: (0,0), (1,0), (1,1) gives 1, a left turn with y
        // up. Collinear or repeated points give 0. A false answer from turn ends the walk.
        if (!turn((x[j] - x[i]) * (y[k] - y[j]) - (y[j] - y[i]) * (x[k] - x[j]))) return;
    }
}

} // namespace

PlainPolygon::PlainPolygon(double* x, double* y, int n) : PlainPolygon(x, y, n, 1) {}

// A negative count is stored as 0, so here it cannot be confused with a builder's failure code.
PlainPolygon::PlainPolygon(double* x, double* y, int n, int owns)
    : numberOfPoints(n > 0 ? n : 0), ownsVectors(owns), xVector(x), yVector(y), xMin(UNDEFINED_VALUE),
      yMin(UNDEFINED_VALUE), xMax(UNDEFINED_VALUE), yMax(UNDEFINED_VALUE) {}

PlainPolygon::PlainPolygon(PolygonBuild* build, int* ok)
    : xMin(UNDEFINED_VALUE), yMin(UNDEFINED_VALUE), xMax(UNDEFINED_VALUE), yMax(UNDEFINED_VALUE) {
    TakeFromBuilder(build, ok, 0);
}

PlainPolygon::PlainPolygon(PolygonBuild* build, int* ok, int keepAsIs)
    : xMin(UNDEFINED_VALUE), yMin(UNDEFINED_VALUE), xMax(UNDEFINED_VALUE), yMax(UNDEFINED_VALUE) {
    TakeFromBuilder(build, ok, keepAsIs ? 1 : 0);
}

// The two unnamed integers serve only to select this overload, and with it form 2.
PlainPolygon::PlainPolygon(PolygonBuild* build, int* ok, int, int)
    : xMin(UNDEFINED_VALUE), yMin(UNDEFINED_VALUE), xMax(UNDEFINED_VALUE), yMax(UNDEFINED_VALUE) {
    TakeFromBuilder(build, ok, 2);
}

void PlainPolygon::TakeFromBuilder(PolygonBuild* build, int* ok, int form) {
    if (ok) *ok = 0;
    ownsVectors = 0;
    // The pointers must be null before the call, because the builder refuses to overwrite a
    // non-null one and reports -1 or -2.
    xVector = yVector = nullptr;
    long n = 0;
    int made = 0;
    if (build) {
        // Form 0 also changes the builder itself, as its duplicate points are deleted from the
        // list before copying.
        if (form == 0)
            made = build->CreatePolygonVectors(&xVector, &yVector, &n);
        else if (form == 1)
            made = build->CreatePolygonVectorsNoOverlapOrSelfIntersectTest(&xVector, &yVector, &n, &xMin, &yMin, &xMax, &yMax);
        else
            made = build->CreatePolygonVectorsNoOverlapOrSelfIntersectTest(&xVector, &yVector, &n);
    } else {
        // No builder gets the same code as too few points.
        n = -3;
    }
    numberOfPoints = (int32_t)n;
    // Any non-zero result means the arrays were handed over, including 3 for a self-crossing
    // polygon, so ownership begins only here.
    if (made) {
        ownsVectors = 1;
        if (ok) *ok = 1;
    }
}

PlainPolygon::~PlainPolygon() {
    if (ownsVectors) {
        delete[] xVector;
        delete[] yVector;
    }
}

int PlainPolygon::GetPoint(int i, double* x, double* y) const {
    if (i < 0 || i >= numberOfPoints) return 0;
    if (x) *x = xVector[i];
    if (y) *y = yVector[i];
    return 1;
}

void PlainPolygon::FillInExtremals() {
    double box[4];
    // Without a defined point the previous box stays as it was, rather than being reset.
    if (numberOfPoints <= 0 || !BoxOfDefinedPoints(numberOfPoints, xVector, yVector, box)) return;
    xMin = box[0];
    yMin = box[1];
    xMax = box[2];
    yMax = box[3];
}

void PlainPolygon::FillInExtremalsInlongRect(longRect* r) const {
    if (!r) return;
    double box[4];
    if (numberOfPoints <= 0 || !BoxOfDefinedPoints(numberOfPoints, xVector, yVector, box)) {
        r->left = r->right = r->top = r->bottom = -1;
        return;
    }
    r->left = Integer(box[0]);
    r->top = Integer(box[1]);
    r->right = Integer(box[2]);
    r->bottom = Integer(box[3]);
}

int PlainPolygon::IsPointInPolygon(double x, double y) const { return PointInPolygon(numberOfPoints, xVector, yVector, x, y); }

int PlainPolygon::IsPointOnPolygonLineSegment(double x, double y, double tolerance) const {
    int edge = 0;
    double fx = 0, fy = 0;
    // The leading :: is needed, since the member of the same name would otherwise hide the free
    // function.
    return ::IsPointOnPolygonLineSegment(numberOfPoints, xVector, yVector, x, y, tolerance, &edge, &fx, &fy);
}

int PlainPolygon::FindPointIndexOfFirstPointOfBestFitHitSeg(double x, double y) const {
    int edge = 0;
    double fx = 0, fy = 0;
    // Edge k starts at point k, so the edge index is also the point index; for the closing edge
    // that is the last point.
    return ::FindPointIndexOfFirstPointOfBestFitHitSeg(numberOfPoints, xVector, yVector, x, y, &edge, &fx, &fy) ? edge : -1;
}

int PlainPolygon::IsItClockWise() const { return ClockWise(xVector, yVector, numberOfPoints); }
int PlainPolygon::IsItConvex() const { return Convex(xVector, yVector, numberOfPoints); }
double PlainPolygon::GetPolygonArea() const { return PolygonArea(xVector, yVector, numberOfPoints); }

void PlainPolygon::FillInBestPossibleMidPointInsideOrOnEdge(double* x, double* y) {
    if (numberOfPoints <= 0 || !x || !y) return;
    // Refresh the box first, as the arrays may have changed since it was last filled.
    FillInExtremals();
    if (xMin == UNDEFINED_VALUE) return;   // no defined point
    const double cx = xMin + (xMax - xMin) * 0.5, cy = yMin + (yMax - yMin) * 0.5;
    // The centre of the box can lie outside a concave shape, such as an L, so it is used only if
    // the crossing test accepts it.
    if (PointInPolygon(numberOfPoints, xVector, yVector, cx, cy)) {
        *x = cx;
        *y = cy;
        return;
    }
    double best = 0;
    int bestIndex = -1;
    for (int i = 0; i < numberOfPoints; ++i) {
        // Undefined points were left out of the box and must not compete for nearest either. Among
        // equal distances the first point wins.
        if (!DefinedPoint(xVector[i], yVector[i])) continue;
        const double d = std::hypot(xVector[i] - cx, yVector[i] - cy);
        if (bestIndex < 0 || d < best) {
            best = d;
            bestIndex = i;
        }
    }
    *x = xVector[bestIndex];
    *y = yVector[bestIndex];
}

int PlainPolygon::AnyOverlapWithThislongRect(const longRect* r) const {
    if (!r) return 0;
    return AnyOverlapOfPolygonWithRectangle(numberOfPoints, xVector, yVector, r->left, r->top, r->right, r->bottom);
}

int PlainPolygon::AnyOverlapWithThislongRect(const Rect* r) const {
    if (!r) return 0;
    return AnyOverlapOfPolygonWithRectangle(numberOfPoints, xVector, yVector, r->left, r->top, r->right, r->bottom);
}

// ---- free functions --------------------------------------------------------------------

int PointInPolygon(int n, const double* x, const double* y, double px, double py) {
    if (n <= 0 || !x || !y) return 0;
    int inside = 0;
    // i trails j by one, so the first pass handles the edge from the last point to point 0. A
    // stored closing duplicate does no harm, because a zero-length edge fails the test below.
    for (int j = 0, i = n - 1; j < n; i = j++) {
        // Half-open ranges count a vertex at height py once where the outline passes through it,
        // and skip horizontal edges, so the division below never sees equal y values.
        if ((y[j] <= py && py < y[i]) || (y[i] <= py && py < y[j])) {
            double xc = x[j] + (x[i] - x[j]) * (py - y[j]) / (y[i] - y[j]);
            // Each crossing to the right of the point flips the answer. For (5, 5) in a square
            // from 0 to 10, only the side at x = 10 does, giving 1.
            if (px < xc) inside = !inside;
        }
    }
    return inside;
}

int IsPointOnPolygonLineSegment(int n, const double* x, const double* y, double px, double py, double tolerance, int* edge,
                                double* footX, double* footY) {
    int hit = 0;
    ForEachEdge(EdgeCount(n, x, y), x, y, [&](int k, double x1, double y1, double x2, double y2) {
        double d = 0, fx = 0, fy = 0;
        MinDistAndCoord(px, py, x1, y1, x2, y2, &d, &fx, &fy);
        // Written as a negated comparison so that a NaN distance counts as a miss. True moves on
        // to the next edge.
        if (!(tolerance >= d) || !IsBetweenBoundsOfSegment(fx, fy, x1, y1, x2, y2)) return true;
        if (edge) *edge = k;
        if (footX) *footX = fx;
        if (footY) *footY = fy;
        hit = 1;
        return false;
    });
    return hit;
}

int FindPointIndexOfFirstPointOfBestFitHitSeg(int n, const double* x, const double* y, double px, double py, int* edge,
                                              double* footX, double* footY) {
    // Index 0 is also a valid edge, so callers must judge by the return value and not by *edge.
    if (edge) *edge = 0;
    double best = UNDEFINED_VALUE;
    int found = 0;
    ForEachEdge(EdgeCount(n, x, y), x, y, [&](int k, double x1, double y1, double x2, double y2) {
        double d = 0, fx = 0, fy = 0;
        MinDistAndCoord(px, py, x1, y1, x2, y2, &d, &fx, &fy);
        // The <= hands a tie to the later edge: if the two edges at point 0 of a four-point
        // polygon tie for nearest, the result is 3, not 0.
        if (IsBetweenBoundsOfSegment(fx, fy, x1, y1, x2, y2) && d <= best) {
            best = d;
            found = 1;
            if (edge) *edge = k;
            if (footX) *footX = fx;
            if (footY) *footY = fy;
        }
        return true;
    });
    return found;
}

int ClockWise(const double* x, const double* y, int n) {
    if (n < 3 || !x || !y) return 0;
    long count = 0;
    ForEachTurn(x, y, n, [&](double z) {
        if (z > 0) ++count;
        if (z < 0) --count;
        return true;
    });
    // Every turn weighs the same, whatever its size. A counter-clockwise L of six points has five
    // left turns and one right, so count is 4 and the result -1.
    return count > 0 ? -1 : count < 0 ? 1 : 0;
}

int Convex(const double* x, const double* y, int n) {
    if (n < 3 || !x || !y) return 0;
    int flag = 0;
    ForEachTurn(x, y, n, [&](double z) {
        // Bit 1 records a right turn and bit 2 a left one; straight runs set neither. Once both
        // are set the answer is fixed and the walk stops.
        if (z < 0) flag |= 1;
        if (z > 0) flag |= 2;
        return flag != 3;
    });
    return flag == 3 ? -1 : flag ? 1 : 0;
}

double PolygonArea(const double* x, const double* y, int n) {
    if (n <= 0 || !x || !y) return 0;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += x[i] * y[j] - y[i] * x[j];
    }
    // The sign of the sum only tells the direction of travel. A square of side 2 sums to 8 and
    // gives 4 either way round.
    return std::fabs(sum * 0.5);
}

int AnyOverlapOfPolygonWithRectangle(int n, const double* x, const double* y, double left, double top, double right,
                                     double bottom) {
    if (n <= 0 || !x || !y) return 0;
    const double corners[4][2] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
    // Catches a rectangle lying wholly inside the polygon, where no edges cross.
    for (const auto& c : corners)
        if (PointInPolygon(n, x, y, c[0], c[1])) return 1;
    // Every edge, the closing one too: a polygon that meets the rectangle only along its
    // closing edge overlaps it as much as through any other.
    for (int j = 1; n > 1 && j <= n; ++j) {
        const int i = j - 1, k = j % n;
        const double ax = x[i], ay = y[i], bx = x[k], by = y[k];
        if (ax == bx && ay == by) continue;   // a stored closing point adds no edge
        if (DoesTheseLinesIntersectWithinBounds(ax, ay, bx, by, left, top, right, top) ||
            DoesTheseLinesIntersectWithinBounds(ax, ay, bx, by, left, top, left, bottom) ||
            DoesTheseLinesIntersectWithinBounds(ax, ay, bx, by, left, bottom, right, bottom) ||
            DoesTheseLinesIntersectWithinBounds(ax, ay, bx, by, right, top, right, bottom))
            return 1;
    }
    // What remains is a polygon wholly inside the rectangle. Its box is passed through Integer
    // before comparing, so a right side at 10.7 counts as 10 and fits right = 10.
    double box[4];
    if (!BoxOfDefinedPoints(n, x, y, box)) return 0;
    const double bl = Integer(box[0]), bt = Integer(box[1]), br = Integer(box[2]), bb = Integer(box[3]);
    return bl >= left && br <= right && bt >= top && bb <= bottom ? 1 : 0;
}
