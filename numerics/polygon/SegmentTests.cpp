/*
 * Works out segment crossings, polygon self-crossings, equal points, point-in-rectangle tests and
 * handle hits. Both self-crossing functions drop a closing duplicate, then take edge pairs from
 * the same ordered walk and put them to the same strict test; one stops at the first crossing, the
 * other walks twice, to count and then to fill its arrays. The two handle tests share one decision
 * about the geometry and differ in the table that turns it into a code. The point-in-rectangle
 * tests put the sides of the caller's own rectangle in order first, so the caller sees it changed.
 */
#include "numerics/polygon/SegmentTests.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <new>

int DoesTheseLinesIntersectWithinBounds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    double ix = 0, iy = 0;
    return DoesTheseLinesIntersectWithinBounds(x1, y1, x2, y2, x3, y3, x4, y4, &ix, &iy);
}

int DoesTheseLinesIntersectWithinBounds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                        double* ix, double* iy) {
    double xi = 0, yi = 0;
    int same = 0;
    if (!GetIntersectionfromCoor(x1, y1, x2, y2, x3, y3, x4, y4, &xi, &yi, &same)) return 0;
    // A null output is skipped. When no intersection was found, the return above leaves both
    // outputs untouched.
    if (ix) *ix = xi;
    if (iy) *iy = yi;
    return std::min(x1, x2) <= xi && std::min(x3, x4) <= xi && xi <= std::max(x1, x2) && xi <= std::max(x3, x4) &&
                   std::min(y1, y2) <= yi && std::min(y3, y4) <= yi && yi <= std::max(y1, y2) && yi <= std::max(y3, y4)
               ? 1
               : 0;
}

namespace {

// The points the self-crossing tests work on: a stored closing duplicate is dropped.
int WorkingCount(const double* x, const double* y, int n) {
    if (!x || !y || n <= 0) return 0;
    // Without n > 1 a single point would match itself and be dropped. A square stored as five
    // points, (0, 0) first and last, gives 4.
    return n > 1 && x[n - 1] == x[0] && y[n - 1] == y[0] ? n - 1 : n;
}

// Edge j (points a, b) against edge l (points c, d): the crossing strictly inside both
// boxes, after a cheap rejection of edges wholly beyond one side of the first box.
bool EdgesCrossStrictly(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, double* ix,
                        double* iy) {
    const double xl = std::min(ax, bx), xh = std::max(ax, bx), yl = std::min(ay, by), yh = std::max(ay, by);
    if ((cx < xl && dx < xl) || (cx > xh && dx > xh) || (cy < yl && dy < yl) || (cy > yh && dy > yh)) return false;
    double px = 0, py = 0;
    int same = 0;
    if (!GetIntersectionfromCoor(ax, ay, bx, by, cx, cy, dx, dy, &px, &py, &same)) return false;
    const double cxl = std::min(cx, dx), cxh = std::max(cx, dx), cyl = std::min(cy, dy), cyh = std::max(cy, dy);
    if (!(xl < px && px < xh && yl < py && py < yh)) return false;
    if (!(cxl < px && px < cxh && cyl < py && py < cyh)) return false;
    *ix = px;
    *iy = py;
    return true;
}

// Visits every pair of non-adjacent edges in order (edge j, then the edges l = j + 2 up to
// the last open one, then the closing edge when j > 0); `visit` answers false to stop.
template <class Visit>
void ForEachEdgePair(const double* x, const double* y, int m, Visit visit) {
    // e is the last point and also the number of the closing edge, which runs from there to point
    // 0. Edge 0 shares point 0 with that edge, hence j > 0 below. With m = 4 the pairs are (0, 2)
    // and (1, 3); with m = 5 they are (0, 2), (0, 3), (1, 3), (1, 4) and (2, 4).
    const int e = m - 1;
    for (int j = 0; j <= m - 3; ++j) {
        for (int l = j + 2; l <= e - 1; ++l)
            if (!visit(j, l, x[j], y[j], x[j + 1], y[j + 1], x[l], y[l], x[l + 1], y[l + 1])) return;
        if (j > 0 && !visit(j, e, x[j], y[j], x[j + 1], y[j + 1], x[e], y[e], x[0], y[0])) return;
    }
}

} // namespace

int PolygonSelfIntersect(const double* x, const double* y, int n, double* ix, double* iy, int* edgeA, int* edgeB) {
    const int m = WorkingCount(x, y, n);
    if (m <= 3) return 0;
    int found = 0;
    double px = 0, py = 0;
    ForEachEdgePair(x, y, m, [&](int j, int l, double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
        // Written before the test, for every pair visited, so the edge numbers mean something only
        // when the result is 1.
        if (edgeA) *edgeA = j;
        if (edgeB) *edgeB = l;
        if (!EdgesCrossStrictly(ax, ay, bx, by, cx, cy, dx, dy, &px, &py)) return true;
        found = 1;
        return false;
    });
    if (ix) *ix = found ? px : 0;
    if (iy) *iy = found ? py : 0;
    return found;
}

int PolygonSelfIntersect(const double* x, const double* y, int n, double** xs, double** ys, int* count) {
    const int m = WorkingCount(x, y, n);
    if (m <= 3 || !xs || !ys || !count) return 0;
    *count = 0;
    long crossings = 0;
    double px, py;
    ForEachEdgePair(x, y, m, [&](int, int, double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
        if (EdgesCrossStrictly(ax, ay, bx, by, cx, cy, dx, dy, &px, &py)) ++crossings;
        return true;
    });
    if (crossings == 0) return 0;
    double* cxs = new (std::nothrow) double[crossings];
    double* cys = new (std::nothrow) double[crossings];
    // One of the two may have succeeded; delete[] on the null one does nothing. The count is
    // already 0, and the array outputs stay as the caller set them.
    if (!cxs || !cys) {
        delete[] cxs;
        delete[] cys;
        SendCharMessage("Mem err PolygonSelfIntersect");
        return 0;
    }
    long k = 0;
    // This walk must use the same pairs and the same test as the counting walk: only then does k
    // stop at the number of elements allocated.
    ForEachEdgePair(x, y, m, [&](int, int, double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
        if (EdgesCrossStrictly(ax, ay, bx, by, cx, cy, dx, dy, &px, &py)) {
            cxs[k] = px;
            cys[k] = py;
            ++k;
        }
        return true;
    });
    *xs = cxs;
    *ys = cys;
    *count = (int)crossings;
    return 1;
}

int PointInlongRect(longRect* r, double x, double y) {
    if (!r) return 0;
    // Without this an inverted rectangle, say left 8 and right 2, would contain no point at all.
    EnsureConsistentMinMaxOflongRect(r);
    return r->left <= x && x <= r->right && r->top <= y && y <= r->bottom ? 1 : 0;
}

int IsPointInlongRect(longRect* r, double x, double y) { return PointInlongRect(r, x, y); }

int IsPointInDFPRect(DFPRect* r, double x, double y) {
    if (!r) return 0;
    EnsureConsistentMinMaxOfDFPRect(r);
    return r->left <= x && x <= r->right && r->top <= y && y <= r->bottom ? 1 : 0;
}

int AreThereAnyOverlappingPoints(const double* x, const double* y, int n, int* index) {
    if (!x || !y) return 1;
    // The earliest point that has a twin decides, not the earliest twin: for A, B, B, A the pair
    // found is (0, 3), so the index is 3 and not 2. Fewer than two points count as distinct.
    for (int j = 0; j < n - 1; ++j)
        for (int l = j + 1; l < n; ++l)
            if (x[l] == x[j] && y[l] == y[j]) {
                if (index) *index = l;
                return 0;
            }
    return 1;
}

namespace {

// Steps 1 to 12 of both rectangle hit tests: which handle or edge, as an index 0 to 11,
// or -1.
int HandleOrEdge(long h, long v, const longRect* r, long t) {
    const long L = r->left, R = r->right, T = r->top, B = r->bottom;
    // The halves are cut to whole pixels: top 0 and bottom 5 give a middle of 2.
    const long cy = (long)(T + (B - T) * 0.5), cx = (long)(L + (R - L) * 0.5);
    auto near = [t](long p, long c) { return c - t <= p && p <= c + t; };
    const bool vSpan = T - t <= v && v <= B + t, hSpan = L - t <= h && h <= R + t;
    // Corners come before middle handles and these before plain edges, because a point on a corner
    // also passes the later tests. Left is tried before right and top before bottom, which decides
    // for rectangles no larger than the tolerance.
    if (near(h, L)) {
        if (near(v, T)) return 0;
        if (near(v, B)) return 1;
        if (vSpan && near(v, cy)) return 2;
        if (vSpan) return 3;
    } else if (near(h, R)) {
        if (near(v, T)) return 4;
        if (near(v, B)) return 5;
        if (vSpan && near(v, cy)) return 6;
        if (vSpan) return 7;
    }
    if (near(v, T) && hSpan) return near(h, cx) ? 8 : 9;
    if (near(v, B) && hSpan) return near(h, cx) ? 10 : 11;
    return -1;
}

} // namespace

int longRectHit(long h, long v, const longRect* r, long tolerance) {
    // Indexed by the step from HandleOrEdge, so a change of order there must be made in both
    // tables. Step 2, the middle of the left side, is 7 here and 8 in longRectHitNew.
    static const int kCodes[12] = {0, 3, 7, 10, 1, 2, 5, 11, 4, 12, 6, 13};
    if (!r) return -1;
    const int step = HandleOrEdge(h, v, r, tolerance);
    return step < 0 ? -1 : kCodes[step];
}

int longRectHitNew(long h, long v, const longRect* r, long tolerance) {
    static const int kCodes[12] = {1, 4, 8, 9, 2, 3, 6, 10, 5, 11, 7, 12};
    if (!r) return 0;
    const int step = HandleOrEdge(h, v, r, tolerance);
    if (step >= 0) return kCodes[step];
    // Handles and edges were tested first, so a point slightly outside can still hit one; from
    // here on the exact sides count.
    if (h < r->left || h > r->right || v < r->top || v > r->bottom) return 0;
    double d = 0, fx = 0, fy = 0;
    MinDistAndCoord((double)h, (double)v, r->left, r->top, r->right, r->bottom, &d, &fx, &fy);
    // Near the centre both diagonals are within the tolerance, and this one wins because it is
    // tested first.
    if (tolerance >= d) return 14;
    MinDistAndCoord((double)h, (double)v, r->left, r->bottom, r->right, r->top, &d, &fx, &fy);
    return tolerance >= d ? 15 : 13;
}
