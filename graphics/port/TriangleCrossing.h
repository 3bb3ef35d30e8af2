#pragma once
// The crossing of one contour level with one triangle, shared by the contour lines and the
// colour-filled bands of triangulated data: the triangle's tolerance, the segment of a
// level strictly inside its value range (t12 on the open interval, t13 and t23 on the closed
// one, the tolerance added to every denominator), and the edge of a level at its highest or
// lowest value.
#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace triangle_crossing {

struct Vertex {
    double x, y, z;
};

// The segment of a level inside a triangle: its ends and the vertex index handed on.
struct Crossing {
    double px, py, qx, qy;
    int vertex;
};

// 1e-10 when two values are equal: it keeps an edge of equal ends from dividing by zero and
// is the distance within which a vertex lies on a level.
inline double Tolerance(const Vertex v[3])
{
    return v[0].z == v[1].z || v[0].z == v[2].z || v[1].z == v[2].z ? 1e-10 : 0;
}

inline bool Closed(double t) { return t >= 0 && t <= 1; }

// The first k' >= k (count when none) from which a walk of the levels from k must look at
// a level: the walks stop at a level above `hi` and look at one above `lo` (`atLow`: at
// `lo` too); every level before k' they would pass over without effect. The tests are the
// walks' own, negated, so any list (unsorted, or holding values that are not numbers) is
// passed over as the walk would. A long list mostly lies below a small triangle's values,
// and a level at a time costs more there than the rest of the walk: four are tested at once.
inline int PassLevelsBelow(const double* levels, int k, int count, double lo, double hi, bool atLow)
{
#if defined(__SSE2__)
    const __m128d low = _mm_set1_pd(lo), high = _mm_set1_pd(hi);
    // Where a lane looks: above hi, or above lo (not below lo); a comparison with a value that
    // is not a number is false, as the walk's own.
    auto looks = [&](__m128d l) {
        const __m128d above = _mm_cmpgt_pd(l, high);
        return _mm_or_pd(above, atLow ? _mm_cmpnlt_pd(l, low) : _mm_cmplt_pd(low, l));
    };
    for (; k + 4 <= count; k += 4)
        if (_mm_movemask_pd(_mm_or_pd(looks(_mm_loadu_pd(levels + k)), looks(_mm_loadu_pd(levels + k + 2))))) break;
#endif
    auto look = [&](double level) { return level > hi || (atLow ? !(level < lo) : lo < level); };
    while (k < count && !look(levels[k])) ++k;
    return k;
}

// Many triangles walked in turn over one list: how many of its first levels every walk for
// a triangle (ContourTriangle's) passes over, found from where the last triangle's ended, so
// that a neighbour's few steps replace a pass over the list. Those are the levels at or
// below the triangle's lowest value in an ascending list, which the walk neither draws nor
// stops at; the list is checked once, and a list that is not ascending or holds a value that
// is not a number, or a triangle whose lowest and highest values are not numbers, skips none.
class LevelCursor {
public:
    LevelCursor(const double* levels, int count) : levels_(levels), count_(levels && count > 0 ? count : 0)
    {
        ascending_ = true;
        for (int k = 0; k < count_ && ascending_; ++k)
            ascending_ = levels[k] == levels[k] && (k == 0 || levels[k - 1] <= levels[k]);
    }
    int Passed(double z1, double z2, double z3)
    {
        const double lo = std::min({z1, z2, z3}), hi = std::max({z1, z2, z3});
        if (!ascending_ || !(lo <= hi)) return 0;
        int k = at_;
        while (k > 0 && levels_[k - 1] > lo) --k;
        while (k < count_ && levels_[k] <= lo) ++k;
        return at_ = k;
    }

private:
    const double* levels_;
    int count_;
    bool ascending_;
    int at_ = 0;
};

inline void Along(const Vertex& a, const Vertex& b, double t, double* x, double* y)
{
    *x = a.x + t * (b.x - a.x);
    *y = a.y + t * (b.y - a.y);
}

inline int HighestVertex(const Vertex v[3])
{
    int index = v[1].z > v[0].z ? 2 : 1;
    if (v[2].z > v[index - 1].z) index = 3;
    return index;
}

// A level strictly between the lowest and highest value, with a tolerance of its own for
// each edge (V1-V2, V1-V3, V2-V3).
inline bool CrossInsideEdges(const Vertex v[3], double c, double e12, double e13, double e23, Crossing* out)
{
    const double t12 = (c - v[0].z) / (v[1].z - v[0].z + e12);
    const double t13 = (c - v[0].z) / (v[2].z - v[0].z + e13);
    const double t23 = (c - v[1].z) / (v[2].z - v[1].z + e23);
    if (t12 > 0 && t12 < 1) {
        Along(v[0], v[1], t12, &out->px, &out->py);
        if (Closed(t13))
            Along(v[0], v[2], t13, &out->qx, &out->qy);
        else if (Closed(t23))
            Along(v[1], v[2], t23, &out->qx, &out->qy);
        else
            return false;
    } else {
        if (!Closed(t13) || !Closed(t23)) return false;
        Along(v[0], v[2], t13, &out->px, &out->py);
        Along(v[1], v[2], t23, &out->qx, &out->qy);
    }
    out->vertex = HighestVertex(v);
    return true;
}

// The same with the triangle's one tolerance on every edge.
inline bool CrossInside(const Vertex v[3], double c, double e, Crossing* out)
{
    return CrossInsideEdges(v, c, e, e, e, out);
}

// A level at the highest or lowest value: the edge whose two ends lie on it, if any.
inline bool CrossOnEdge(const Vertex v[3], double c, double e, double lo, double hi, Crossing* out)
{
    if (!(std::fabs(c - hi) <= e || std::fabs(c - lo) <= e)) return false;
    const bool on1 = std::fabs(c - v[0].z) <= e, on2 = std::fabs(c - v[1].z) <= e, on3 = std::fabs(c - v[2].z) <= e;
    int a, b;
    if (on1 && on2) {
        a = 0, b = 1, out->vertex = 1;
    } else if (on1 && on3) {
        a = 0, b = 2, out->vertex = 2;
    } else if (!on1 && on2 && on3) {
        a = 1, b = 2, out->vertex = 3;
    } else {
        return false;
    }
    out->px = v[a].x, out->py = v[a].y, out->qx = v[b].x, out->qy = v[b].y;
    return true;
}

inline bool Cross(const Vertex v[3], double c, Crossing* out)
{
    const double e = Tolerance(v);
    const double hi = std::max({v[0].z, v[1].z, v[2].z}), lo = std::min({v[0].z, v[1].z, v[2].z});
    if (lo < c && c < hi) return CrossInside(v, c, e, out);
    return CrossOnEdge(v, c, e, lo, hi, out);
}


}  // namespace triangle_crossing
