#include "numerics/geometry/Triangulate.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "numerics/geometry/delaunay/QhullDelaunay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

template <class T>
T* MallocCopy(const T* source, size_t count)
{
    T* copy = static_cast<T*>(std::malloc((count ? count : 1) * sizeof(T)));
    if (copy && source && count) std::memcpy(copy, source, count * sizeof(T));
    return copy;
}

bool UsableSite(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && IsValueDefined(x) && IsValueDefined(y);
}

// The input positions that take part (usable points, the lowest index of exact repeats),
// ordered by (x, y).
std::vector<int> DistinctSitesByPosition(const double* xy, int n)
{
    std::vector<int> order;
    order.reserve((size_t)n);
    for (int i = 0; i < n; ++i)
        if (UsableSite(xy[2 * i], xy[2 * i + 1])) order.push_back(i);
    std::sort(order.begin(), order.end(), [xy](int a, int b) {
        if (xy[2 * a] != xy[2 * b]) return xy[2 * a] < xy[2 * b];
        if (xy[2 * a + 1] != xy[2 * b + 1]) return xy[2 * a + 1] < xy[2 * b + 1];
        return a < b;
    });
    std::vector<int> sites;
    sites.reserve(order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        const int i = order[k];
        if (!sites.empty()) {
            const int p = sites.back();
            if (xy[2 * i] == xy[2 * p] && xy[2 * i + 1] == xy[2 * p + 1]) continue;
        }
        sites.push_back(i);
    }
    return sites;
}

double Turn(const double* xy, int a, int b, int c)
{
    return (xy[2 * b] - xy[2 * a]) * (xy[2 * c + 1] - xy[2 * a + 1]) -
           (xy[2 * b + 1] - xy[2 * a + 1]) * (xy[2 * c] - xy[2 * a]);
}

// The turn of a, b, c when its sign is certain, else 0: the two products are rounded, and
// where the difference lies within their rounding (a forward error bound of the determinant
// in floating point) the triangle is too flat for its orientation to be known. Such a
// triangle, kept, could come out clockwise or with no area at all.
double CertainTurn(const double* xy, int a, int b, int c)
{
    const double left = (xy[2 * b] - xy[2 * a]) * (xy[2 * c + 1] - xy[2 * a + 1]);
    const double right = (xy[2 * b + 1] - xy[2 * a + 1]) * (xy[2 * c] - xy[2 * a]);
    const double turn = left - right;
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon() / 2;
    constexpr double kBound = (3.0 + 16.0 * kEpsilon) * kEpsilon;
    return std::fabs(turn) > kBound * (std::fabs(left) + std::fabs(right)) ? turn : 0.0;
}

bool AllOnOneLine(const double* xy, const std::vector<int>& sites)
{
    for (size_t k = 2; k < sites.size(); ++k)
        if (Turn(xy, sites[0], sites[1], sites[k]) != 0) return false;
    return true;
}

// The triangles (0-based input positions, counter-clockwise), or an empty list.
std::vector<int> DelaunayTriangles(const double* xy, const std::vector<int>& sites)
{
    std::vector<int> result;
    const int m = (int)sites.size();
    if (m < 3 || AllOnOneLine(xy, sites)) return result;
    double xMin = xy[2 * sites[0]], xMax = xMin, yMin = xy[2 * sites[0] + 1], yMax = yMin;
    for (int i : sites) {
        xMin = std::min(xMin, xy[2 * i]), xMax = std::max(xMax, xy[2 * i]);
        yMin = std::min(yMin, xy[2 * i + 1]), yMax = std::max(yMax, xy[2 * i + 1]);
    }
    const double cx = xMin + 0.5 * (xMax - xMin), cy = yMin + 0.5 * (yMax - yMin);
    const double scale = std::max(xMax - xMin, yMax - yMin);
    std::vector<double> normalised(2 * (size_t)m);
    for (int k = 0; k < m; ++k) {
        normalised[2 * k] = (xy[2 * sites[k]] - cx) / scale;
        normalised[2 * k + 1] = (xy[2 * sites[k] + 1] - cy) / scale;
    }
    std::vector<int> triples;
    std::string message;
    const int code = QhullLowerDelaunayTriangles(normalised.data(), m, &triples, &message);
    if (code != 0) {
        std::string text = "triangulate: Qhull exit code " + std::to_string(code) + ": ";
        SendCharMessage(text.c_str(), message.c_str());
        return result;
    }
    if (!message.empty()) SendCharMessage("triangulate: ", message.c_str());
    result.reserve(triples.size());
    for (size_t t = 0; t + 2 < triples.size(); t += 3) {
        int a = sites[triples[t]], b = sites[triples[t + 1]], c = sites[triples[t + 2]];
        const double turn = CertainTurn(xy, a, b, c);
        if (turn == 0) continue;   // a sliver of merged cocircular or near-coincident sites
        if (turn < 0) std::swap(b, c);
        result.push_back(a);
        result.push_back(b);
        result.push_back(c);
    }
    return result;
}

// 1 for the corners of the convex hull of the sites (given in (x, y) order): the lower
// and the upper chain of the monotone-chain sweep.
void MarkHullCorners(const double* xy, const std::vector<int>& byPosition, int* markers)
{
    std::vector<int> chain;
    chain.reserve(byPosition.size());
    for (int pass = 0; pass < 2; ++pass) {
        chain.clear();
        for (size_t k = 0; k < byPosition.size(); ++k) {
            const int i = pass == 0 ? byPosition[k] : byPosition[byPosition.size() - 1 - k];
            while (chain.size() >= 2 && Turn(xy, chain[chain.size() - 2], chain.back(), i) <= 0) chain.pop_back();
            chain.push_back(i);
        }
        for (int i : chain) markers[i] = 1;
    }
}

}  // namespace

void triangulate(char*, BX_Tri_Communication* in, BX_Tri_Communication* out, BX_Tri_Communication*)
{
    if (!out) return;
    EmptyBX_Tri_Communication(out);
    out->numberofcorners = 3;
    if (!in) return;
    const int n = in->pointlist && in->numberofpoints > 0 ? in->numberofpoints : 0;
    const int attributes = in->pointattributelist && in->numberofpointattributes > 0 ? in->numberofpointattributes : 0;
    double* points = MallocCopy(in->pointlist, 2 * (size_t)n);
    double* values = attributes ? MallocCopy(in->pointattributelist, (size_t)n * attributes) : nullptr;
    int* markers = static_cast<int*>(std::calloc(n ? n : 1, sizeof(int)));
    if (!points || (attributes && !values) || !markers) {
        std::free(points);
        std::free(values);
        std::free(markers);
        SendCharMessage("triangulate: no memory for the output points");
        return;
    }
    out->pointlist = points;
    out->pointattributelist = values;
    out->pointmarkerlist = markers;
    out->numberofpoints = n;
    out->numberofpointattributes = attributes;
    if (n < 3) return;

    const std::vector<int> byPosition = DistinctSitesByPosition(points, n);
    // Qhull adds the sites in the order given; in (x, y) order its facets grow long and thin
    // and it runs a third slower than in the caller's order.
    std::vector<int> sites = byPosition;
    std::sort(sites.begin(), sites.end());
    const std::vector<int> triangles = DelaunayTriangles(points, sites);
    if (triangles.empty()) return;
    MarkHullCorners(points, byPosition, markers);
    int* list = static_cast<int*>(std::malloc(triangles.size() * sizeof(int)));
    if (!list) {
        SendCharMessage("triangulate: no memory for the triangle list");
        return;
    }
    for (size_t k = 0; k < triangles.size(); ++k) list[k] = triangles[k] + 1;
    out->trianglelist = list;
    out->numberoftriangles = (int)(triangles.size() / 3);
}
