/*
 * Builds convex hulls in two ways, both resting on the sign of a triangle's area. The array form
 * sorts by x, shifts ties apart, and hands sorted points to an incremental sweep that replaces the
 * corners each new point can see. The other form halves a sorted list recursively and joins the
 * partial hulls along their two tangents. Both rely on ascending x, since a new point or right
 * half is taken to lie outside what is already built. Results are copied from working vectors into
 * blocks the caller owns.
 */
#include "numerics/geometry/ConvexHull.h"

#include "foundation/numeric/RandomNumbers.h"
#include "foundation/numeric/Sorting.h"
#include "platform/core/Memory.h"

#include <cstring>
#include <limits>
#include <vector>

namespace {

// Twice the signed area would do, but the halved form keeps the exact zero tests of
// collinear points the same as every other user of this measure.
double SignedArea(const DFPXYPoint& p, const DFPXYPoint& q, const DFPXYPoint& r)
{
    // Positive when p, q, r turn counter-clockwise with y up, negative when clockwise: (0,0),
    // (1,0), (0,1) gives 0.5. Every visibility and tangent test below depends on this sign.
    return ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5;
}

bool Same(const DFPXYPoint& a, const DFPXYPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

DFPXYPoint* CopyToBlock(const DFPXYPoint* points, long n)
{
    // At least one point is requested, so an empty hull still gets a real block and null is left
    // to mean that allocation failed.
    auto* block = reinterpret_cast<DFPXYPoint*>(NewPtr(static_cast<Size>((n > 0 ? n : 1) * sizeof(DFPXYPoint))));
    if (block && n > 0) std::memcpy(block, points, static_cast<size_t>(n) * sizeof(DFPXYPoint));
    return block;
}

// Shifts, along the given order, every value equal to the current one at an earlier
// position by a random amount between 0 and half the jitter.
void BreakTies(double* v, const int32_t* order, int32_t n, double jitter, RandomNumberGenerator& random)
{
    // The first value of a tied run stays and the later ones move. With values 5, 5, 5 and a
    // jitter of 0.2 the first remains 5 and the others gain up to 0.1. The order array is not
    // updated, so it may no longer be ascending afterwards.
    for (int32_t k = 0; k + 1 < n; k++) {
        const double current = v[order[k]];
        for (int32_t j = k + 1; j < n && v[order[j]] == current; j++)
            v[order[j]] += (0.5 * jitter + random.Uniform() * (jitter - 0.5 * jitter)) - 0.5 * jitter;
    }
}

}  // namespace

DFPXYPoint* Get_Convex_Hull_Sweep(DFPXYPoint* points, long n, long* count)
{
    *count = 0;
    if (n <= 2) {
        DFPXYPoint* hull = CopyToBlock(points, n);
        if (hull) *count = n > 0 ? n : 0;
        return hull;
    }
    // Copies of the first point are skipped because a seed triangle with two equal corners has
    // zero area whatever the third point is.
    long next = 1;
    while (next < n && Same(points[next], points[0])) next++;
    if (next == n) {
        DFPXYPoint* hull = CopyToBlock(points, 1);
        if (hull) *count = 1;
        return hull;
    }
    DFPXYPoint c0 = points[0], c1 = points[next++];
    while (next < n && Same(points[next], c1)) next++;
    if (next == n) {
        DFPXYPoint two[2] = {c0, c1};
        DFPXYPoint* hull = CopyToBlock(two, 2);
        if (hull) *count = 2;
        return hull;
    }
    DFPXYPoint c2 = points[next++];
    // While the seed is collinear, c1 moves on to the farther point and c0 stays. For (0,0),
    // (1,1), (2,2), (3,0) the seed becomes (0,0), (2,2), (3,0), and (1,1) is dropped.
    while (SignedArea(c0, c1, c2) == 0.0 && next < n) {
        c1 = c2;
        c2 = points[next++];
    }
    // The loop above also ends when the points run out, so the area is tested again; zero here
    // means the whole set is one segment.
    if (SignedArea(c0, c1, c2) == 0.0) {
        DFPXYPoint two[2] = {c0, c2};
        DFPXYPoint* hull = CopyToBlock(two, 2);
        if (hull) *count = 2;
        return hull;
    }
    std::vector<DFPXYPoint> corners;
    corners.reserve(static_cast<size_t>(n < 20000 ? n : 20000));
    corners = {c0, c1, c2};
    // The index of the newest corner. Both tangent searches start there, and it must be updated
    // whenever the list changes.
    size_t last = 2;
    // A clockwise seed is turned round by swapping its last two corners, which puts the newest
    // point c2 at index 1.
    if (SignedArea(c0, c1, c2) < 0.0) {
        std::swap(corners[1], corners[2]);
        last = 1;
    }
    for (; next < n; next++) {
        const DFPXYPoint p = points[next];
        if (Same(p, corners[last])) continue;
        const size_t h = corners.size();
        auto succ = [h](size_t i) { return i + 1 < h ? i + 1 : 0; };
        auto pred = [h](size_t i) { return i > 0 ? i - 1 : h - 1; };
        auto outgoing = [&](size_t i) { return SignedArea(p, corners[i], corners[succ(i)]); };
        auto incoming = [&](size_t i) { return SignedArea(p, corners[i], corners[pred(i)]); };
        // Searches forward for the corner where the edges visible from p end: the edge before it
        // faces p, the edge after it does not. Zero means the visible stretch runs round to the
        // first corner.
        size_t end = 0;
        for (size_t i = last; i < h; i++)
            if (outgoing(i) > 0.0 && incoming(i) >= 0.0) {
                end = i;
                break;
            }
        // Without a qualifying start (only possible for points off the expected order) the
        // new point joins after the first corner, which keeps the hull a closed list.
        size_t start = 0;
        // Searches backward for the corner where the visible edges begin. The decrement inside the
        // condition lets the unsigned index reach 0 without wrapping.
        for (size_t i = last + 1; i-- > 0;)
            if (outgoing(i) <= 0.0 && incoming(i) < 0.0) {
                start = i;
                break;
            }
        // Everything after start is hidden by p. With corners (0,0), (2,0), (1,1) and p = (3,3),
        // start is 1 and end 0, so (1,1) goes and (3,3) is appended.
        if (end == 0) {
            corners.resize(start + 1);
            corners.push_back(p);
            last = corners.size() - 1;
        } else if (end > start) {
            // Only corners strictly between the tangent points go. With (0,0), (2,0), (1,3) and p
            // = (3,0), start is 0 and end 2, so (2,0) is replaced by (3,0).
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(start + 1),
                          corners.begin() + static_cast<std::ptrdiff_t>(end));
            corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(start + 1), p);
            last = start + 1;
        } else {
            corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(start + 1), p);
            last = start + 1;
        }
    }
    DFPXYPoint* hull = CopyToBlock(corners.data(), static_cast<long>(corners.size()));
    if (hull) *count = static_cast<long>(corners.size());
    return hull;
}

DFPXYPoint* Get_Convex_Hull(double* x, double* y, long n, long* count, double jitterX, double jitterY)
{
    if (n < 0 || n > std::numeric_limits<int32_t>::max()) return nullptr;
    const auto m = static_cast<int32_t>(n);
    auto* index = reinterpret_cast<int32_t*>(NewPtr(static_cast<Size>((m > 0 ? m : 1) * sizeof(int32_t))));
    if (!index) return nullptr;
    RandomNumberGenerator random;
    random.Initialise(4678, 12456);
    SortDPFVectorIndex(x, index, m);
    BreakTies(x, index, m, jitterX, random);
    SortDPFVectorIndex(y, index, m);
    BreakTies(y, index, m, jitterY, random);
    // The index holds the y order by now and the shifts may have changed the x order, so x is
    // sorted once more before the sweep.
    SortDPFVectorIndex(x, index, m);
    auto* points = reinterpret_cast<DFPXYPoint*>(NewPtr(static_cast<Size>((m > 0 ? m : 1) * sizeof(DFPXYPoint))));
    if (!points) {
        DisposePtr(reinterpret_cast<Ptr>(index));
        return nullptr;
    }
    for (int32_t i = 0; i < m; i++) points[i] = {x[index[i]], y[index[i]]};
    DisposePtr(reinterpret_cast<Ptr>(index));
    long corners = 0;
    DFPXYPoint* hull = Get_Convex_Hull_Sweep(points, n, &corners);
    DisposePtr(reinterpret_cast<Ptr>(points));
    if (hull) *count = corners;
    return hull;
}

// ---- the divide-and-conquer form -------------------------------------------------------

DFPXYPoint* Join_D_And_Conc(DFPXYPoint* left, long nLeft, DFPXYPoint* right, long nRight, long* count)
{
    if (!left || !right || nLeft < 1 || nRight < 1) return nullptr;
    auto next = [](long i, long n) { return (i + 1) % n; };
    // Adding n before subtracting keeps the remainder non-negative: from corner 0 it gives n - 1.
    auto previous = [](long i, long n) { return (i + n - 1) % n; };
    long rightmost = 0, leftmost = 0;
    for (long i = 1; i < nLeft; ++i)
        if (left[i].x > left[rightmost].x) rightmost = i;
    for (long j = 1; j < nRight; ++j)
        if (right[j].x < right[leftmost].x) leftmost = j;
    // A neighbour strictly above (or below) the line from the left end to the right end moves
    // that end; each move turns the line one way only, so the walk ends.
    auto side = [](const DFPXYPoint& a, const DFPXYPoint& b, const DFPXYPoint& p) { return SignedArea(a, b, p); };
    long upperLeft = rightmost, upperRight = leftmost;
    // Moving one end can expose a neighbour on the other hull, so both walks repeat until a full
    // pass moves neither.
    for (bool moved = true; moved;) {
        moved = false;
        while (nRight > 1 && side(left[upperLeft], right[upperRight], right[previous(upperRight, nRight)]) > 0) {
            upperRight = previous(upperRight, nRight);
            moved = true;
        }
        while (nLeft > 1 && side(left[upperLeft], right[upperRight], left[next(upperLeft, nLeft)]) > 0) {
            upperLeft = next(upperLeft, nLeft);
            moved = true;
        }
    }
    long lowerLeft = rightmost, lowerRight = leftmost;
    for (bool moved = true; moved;) {
        moved = false;
        while (nRight > 1 && side(left[lowerLeft], right[lowerRight], right[next(lowerRight, nRight)]) < 0) {
            lowerRight = next(lowerRight, nRight);
            moved = true;
        }
        while (nLeft > 1 && side(left[lowerLeft], right[lowerRight], left[previous(lowerLeft, nLeft)]) < 0) {
            lowerLeft = previous(lowerLeft, nLeft);
            moved = true;
        }
    }
    std::vector<DFPXYPoint> merged;
    merged.reserve(static_cast<size_t>(nLeft + nRight));
    // The test for the last corner follows the push, so a hull whose two tangents meet in one
    // corner still contributes it once.
    for (long j = lowerRight;; j = next(j, nRight)) {
        merged.push_back(right[j]);
        if (j == upperRight) break;
    }
    for (long i = upperLeft;; i = next(i, nLeft)) {
        merged.push_back(left[i]);
        if (i == lowerLeft) break;
    }
    DFPXYPoint* block = CopyToBlock(merged.data(), static_cast<long>(merged.size()));
    if (block && count) *count = static_cast<long>(merged.size());
    return block;
}

DFPXYPoint* Get_Convex_Hull(DFPXYPoint* points, long n, long* count)
{
    if (!points || n < 1) return nullptr;
    if (n == 1) {
        if (count) *count = 1;
        return points;
    }
    if (n == 2 || points[0].x == points[n - 1].x) {
        const DFPXYPoint ends[2] = {points[0], points[n - 1]};
        DFPXYPoint* block = CopyToBlock(ends, 2);
        if (block && count) *count = 2;
        return block;
    }
    // The split moves up past equal x, and back down if that run reaches the end. For x = 1, 3, 3,
    // 3 it goes from 2 to 4, then back to 1, leaving 1 against 3, 3, 3.
    long m = n / 2;
    while (m < n && points[m - 1].x == points[m].x) ++m;
    if (m >= n) {
        m = n / 2;
        while (m > 1 && points[m - 1].x == points[m].x) --m;
    }
    long nLeft = 0, nRight = 0;
    DFPXYPoint* left = Get_Convex_Hull(points, m, &nLeft);
    DFPXYPoint* right = Get_Convex_Hull(points + m, n - m, &nRight);
    DFPXYPoint* hull = left && right ? Join_D_And_Conc(left, nLeft, right, nRight, count) : nullptr;
    // A half of one point is the input pointer itself, not a block, and must not be disposed of.
    if (left && left != points) DisposePtr(reinterpret_cast<Ptr>(left));
    if (right && right != points + m) DisposePtr(reinterpret_cast<Ptr>(right));
    return hull;
}
