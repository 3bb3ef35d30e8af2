#pragma once
// What every answer of triangulate must satisfy, whatever the input: shared by the tests and
// the fuzz target. Each check answers an empty text when it holds, else what failed.
//   - the output points and attributes are the input's, in order and count, one marker each;
//   - every triangle has three distinct 1-based corners naming sites (usable points, the
//     lowest index of exact repeats), counter-clockwise with positive area (y up), decided
//     exactly;
//   - the areas add up to the convex hull area of the sites (relative tolerance, and the
//     slivers Qhull may lose merging nearly coincident sites), the hull's corners found by
//     exact turns: where nearly all sites lie on one line, a turn is smaller than the
//     rounding of its products even in long double, and a rounded hull can miss half the
//     area;
//   - no site lies strictly inside a triangle's circumcircle (relative tolerance; slivers
//     flatter than 1e-12 of the box's area are left out).
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/PlatformUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace triangulation_properties {

inline bool SiteUsable(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && IsValueDefined(x) && IsValueDefined(y);
}

// For each input point: 1 when it takes part in the triangulation.
inline std::vector<char> Sites(const double* xy, int n)
{
    std::vector<int> order;
    for (int i = 0; i < n; ++i)
        if (SiteUsable(xy[2 * i], xy[2 * i + 1])) order.push_back(i);
    std::sort(order.begin(), order.end(), [xy](int a, int b) {
        if (xy[2 * a] != xy[2 * b]) return xy[2 * a] < xy[2 * b];
        if (xy[2 * a + 1] != xy[2 * b + 1]) return xy[2 * a + 1] < xy[2 * b + 1];
        return a < b;
    });
    std::vector<char> site((size_t)n, 0);
    for (size_t k = 0; k < order.size(); ++k) {
        const int i = order[k], p = k ? order[k - 1] : -1;
        if (p >= 0 && xy[2 * i] == xy[2 * p] && xy[2 * i + 1] == xy[2 * p + 1]) continue;
        site[(size_t)i] = 1;
    }
    return site;
}

inline long double Cross(const double* xy, int a, int b, int c)
{
    return ((long double)xy[2 * b] - xy[2 * a]) * ((long double)xy[2 * c + 1] - xy[2 * a + 1]) -
           ((long double)xy[2 * b + 1] - xy[2 * a + 1]) * ((long double)xy[2 * c] - xy[2 * a]);
}

// +1, -1 or 0: the exact side of the line a → b on which c lies (counter-clockwise, y up).
// The determinant multiplied out into the six products of the coordinates, each split
// exactly into two doubles by a fused multiply-add, summed as a growing expansion
// (nonoverlapping parts in increasing magnitude, Shewchuk's): its sign is that of the
// largest nonzero part. Exact while no product overflows or falls below about 2^-969.
inline int ExactTurnSign(const double* xy, int a, int b, int c)
{
    const double ax = xy[2 * a], ay = xy[2 * a + 1], bx = xy[2 * b], by = xy[2 * b + 1], cx = xy[2 * c],
                 cy = xy[2 * c + 1];
    const double factor[6][2] = {{bx, cy}, {-bx, ay}, {-ax, cy}, {-by, cx}, {by, ax}, {ay, cx}};
    double part[12];
    int parts = 0;
    for (const auto& f : factor) {
        const double product = f[0] * f[1];
        const double rest = std::fma(f[0], f[1], -product);
        for (double q : {rest, product}) {
            for (int i = 0; i < parts; ++i) {   // q + part[i] as the rounded sum and its error
                const double sum = q + part[i], virtualPart = sum - q, virtualQ = sum - virtualPart;
                part[i] = (q - virtualQ) + (part[i] - virtualPart);
                q = sum;
            }
            part[parts++] = q;
        }
    }
    for (int i = parts - 1; i >= 0; --i)
        if (part[i] != 0) return part[i] > 0 ? 1 : -1;
    return 0;
}

// The convex hull area of the marked points (monotone chain on exact turns; the area summed
// in long double).
inline long double HullArea(const double* xy, const std::vector<char>& site)
{
    std::vector<int> p;
    for (int i = 0; i < (int)site.size(); ++i)
        if (site[(size_t)i]) p.push_back(i);
    std::sort(p.begin(), p.end(), [xy](int a, int b) {
        return xy[2 * a] != xy[2 * b] ? xy[2 * a] < xy[2 * b] : xy[2 * a + 1] < xy[2 * b + 1];
    });
    if (p.size() < 3) return 0;
    std::vector<int> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && ExactTurnSign(xy, hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && ExactTurnSign(xy, hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    long double area = 0;
    for (size_t i = 1; i + 1 < k; ++i) area += Cross(xy, hull[0], hull[i], hull[i + 1]);
    return area / 2;
}

inline std::string CheckTriangulation(const BX_Tri_Communication& in, const BX_Tri_Communication& out,
                                      double tolerance = 1e-9, bool delaunay = true)
{
    const int n = in.pointlist && in.numberofpoints > 0 ? in.numberofpoints : 0;
    if (out.numberofpoints != n) return "point count " + std::to_string(out.numberofpoints);
    if (n && (!out.pointlist || std::memcmp(out.pointlist, in.pointlist, 2 * (size_t)n * sizeof(double))))
        return "points differ";
    const int attributes = in.pointattributelist && in.numberofpointattributes > 0 ? in.numberofpointattributes : 0;
    if (out.numberofpointattributes != attributes) return "attribute count";
    if (attributes && (!out.pointattributelist ||
                       std::memcmp(out.pointattributelist, in.pointattributelist, (size_t)n * attributes * sizeof(double))))
        return "attributes differ";
    if (n && !out.pointmarkerlist) return "no markers";
    if (out.numberofcorners != 3) return "corners per triangle";
    if (out.numberoftriangles < 0 || (out.numberoftriangles > 0 && !out.trianglelist)) return "triangle list";
    if (n == 0) return out.numberoftriangles == 0 ? "" : "triangles without points";

    const double* xy = in.pointlist;
    const std::vector<char> site = Sites(xy, n);
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool first = true;
    for (int i = 0; i < n; ++i)
        if (site[(size_t)i]) {
            if (first) xMin = xMax = xy[2 * i], yMin = yMax = xy[2 * i + 1], first = false;
            xMin = std::min(xMin, xy[2 * i]), xMax = std::max(xMax, xy[2 * i]);
            yMin = std::min(yMin, xy[2 * i + 1]), yMax = std::max(yMax, xy[2 * i + 1]);
        }
    const long double span = std::max(xMax - xMin, yMax - yMin);

    long double area = 0;
    for (int t = 0; t < out.numberoftriangles; ++t) {
        const int* c = out.trianglelist + 3 * t;
        for (int k = 0; k < 3; ++k) {
            if (c[k] < 1 || c[k] > n) return "corner out of range in triangle " + std::to_string(t);
            if (!site[(size_t)(c[k] - 1)]) return "triangle " + std::to_string(t) + " names a skipped point";
        }
        if (c[0] == c[1] || c[0] == c[2] || c[1] == c[2]) return "repeated corner in triangle " + std::to_string(t);
        if (ExactTurnSign(xy, c[0] - 1, c[1] - 1, c[2] - 1) <= 0)
            return "triangle " + std::to_string(t) + " not counter-clockwise";
        area += Cross(xy, c[0] - 1, c[1] - 1, c[2] - 1) / 2;
    }
    const long double hull = out.numberoftriangles ? HullArea(xy, site) : 0;
    // Qhull may merge nearly coincident sites: a sliver of the order of the box's perimeter
    // times its rounding (about 1e-13 of its side) may go missing.
    if (std::fabs((double)(area - hull)) > tolerance * (double)hull + 1e-11 * (double)(span * span))
        { char text[120]; std::snprintf(text, sizeof text, "areas %.17g against hull %.17g", (double)area, (double)hull); return text; }

    if (!delaunay) return "";
    // In-circle determinants on coordinates scaled to the sites' box.
    auto nx = [&](int i) { return ((long double)xy[2 * i] - xMin) / span; };
    auto ny = [&](int i) { return ((long double)xy[2 * i + 1] - yMin) / span; };
    for (int t = 0; t < out.numberoftriangles; ++t) {
        const int a = out.trianglelist[3 * t] - 1, b = out.trianglelist[3 * t + 1] - 1, c = out.trianglelist[3 * t + 2] - 1;
        // A sliver flatter than the arithmetic resolves has a circle of no meaning: which of
        // two such slivers Qhull keeps is decided by its merging, not by the empty circle.
        const long double flatness = (nx(b) - nx(a)) * (ny(c) - ny(a)) - (ny(b) - ny(a)) * (nx(c) - nx(a));
        if (flatness < 1e-12L) continue;
        for (int p = 0; p < n; ++p) {
            if (!site[(size_t)p] || p == a || p == b || p == c) continue;
            const long double ax = nx(a) - nx(p), ay = ny(a) - ny(p), bx = nx(b) - nx(p), by = ny(b) - ny(p),
                              cx = nx(c) - nx(p), cy = ny(c) - ny(p);
            const long double det = (ax * ax + ay * ay) * (bx * cy - cx * by) - (bx * bx + by * by) * (ax * cy - cx * ay) +
                                    (cx * cx + cy * cy) * (ax * by - bx * ay);
            if (det > tolerance) return "point " + std::to_string(p) + " inside the circle of triangle " + std::to_string(t);
        }
    }
    return "";
}

}  // namespace triangulation_properties
