/*
 * Turns a list of cluster merges into rows and brackets for a horizontal tree, and fills the
 * distance matrix by the chosen measure. LayOutTheTree sorts the merges by distance and starts a
 * recursive Walker on row 0. The walker writes straight into the caller's Layout, whose drawn
 * flags keep a merge from being placed twice. Stored measure numbers pass through MeasureOf for
 * both title and matrix, so the two agree.
 */
#include "charts/statcharts/ClusterDendrogram.h"

#include "foundation/numeric/Sorting.h"
#include "numerics/multivariate/Distances.h"

#include <cmath>
#include <new>

namespace cluster_dendrogram {

int MeasureOf(int stored)
{
    return stored >= kEuclidean && stored <= kStandardManhattan ? stored : kEuclidean;
}

const char* DistanceTitle(int measure)
{
    switch (MeasureOf(measure)) {
    case kManhattan: return "Manhattan Distance";
    case kCorrelation: return "Correlation (As Distance: 0 to 2 corresponds to 1 to -1)";
    case kStandardEuclidean: return "Standardized Euclidean Distance";
    case kStandardManhattan: return "Standardized Manhattan Distance";
    default: return "Euclidean Distance";
    }
}

void FillTheDissimilarities(double** x, long n, long p, int measure, double** d)
{
    switch (MeasureOf(measure)) {
    case kManhattan: CoreRowManhattanDistance(x, d, n, p); break;
    case kCorrelation:
        CoreRowCorrelation(x, d, n, p);
        // Clustering needs small values for similar objects, but a correlation is large for them,
        // so 1 becomes 0 and -1 becomes 2.
        CoreChangeCorrelation1ToMinus1To0To2(d, n);
        break;
    case kStandardEuclidean: CoreRowStandardDistance(x, d, n, p); break;
    case kStandardManhattan: CoreRowStandardManhattanDistance(x, d, n, p); break;
    default: CoreRowDistance(x, d, n, p); break;
    }
}

namespace {

// The walk over the merges in ascending order of distance. A merge's bracket puts its kept
// representative on the row handed down and the absorbed one on the next free row; the
// absorbed cluster's own merges follow above it, then the kept cluster's remaining ones.
struct Walker {
    const int32_t* keeps;
    const int32_t* absorbs;
    const double* distances;
    std::vector<int32_t> order;
    Layout* out;
    // The highest row given out so far. Row 0 goes to the start merge's kept object, so absorbed
    // objects get 1, 2, 3 and so on.
    long counter = 0;

    long Common(long position, long row)
    {
        const long m = order[position];
        const long a = keeps[m], b = absorbs[m];
        out->rows[a] = row;
        out->rows[b] = counter + 1;
        out->brackets.push_back(Bracket{m, distances[m], row, counter + 1});
        ++counter;
        out->drawn[m] = 1;
        return counter;
    }
    void Above(long position, long row)
    {
        const long m = order[position];
        const long a = keeps[m], b = absorbs[m];
        const long g = Common(position, row);
        const long count = static_cast<long>(order.size());
        // The drawn flag is tested afresh on each pass, because the recursion may already have
        // placed later merges of b.
        for (long q = 0; q < count; ++q)
            if (keeps[order[q]] == b && !out->drawn[order[q]]) Above(q, g);
        for (long q = 0; q < count; ++q)
            if (keeps[order[q]] == a && !out->drawn[order[q]]) Below(q, row);
    }
    void Below(long position, long row)
    {
        const long b = absorbs[order[position]];
        const long g = Common(position, row);
        const long count = static_cast<long>(order.size());
        // One call is enough, since Above goes on to b's remaining merges. Those that keep a are
        // left to the loop in Above that called here.
        for (long q = 0; q < count; ++q)
            if (keeps[order[q]] == b) {
                if (!out->drawn[order[q]]) Above(q, g);
                return;
            }
    }
};

}  // namespace

bool LayOutTheTree(const int32_t* keeps, const int32_t* absorbs, const double* distances, long n, Layout* out)
{
    *out = Layout{};
    // No merges is a success with an empty layout; largest stays -1 and must not be used as an
    // index.
    if (n < 2) return true;
    const long merges = n - 1;
    Walker w{keeps, absorbs, distances, {}, out};
    try {
        out->rows.assign(static_cast<size_t>(n), 0);
        out->drawn.assign(static_cast<size_t>(merges), 0);
        // The walk runs outside this try block; a merge is drawn at most once, so its push_back
        // calls stay within this reserve.
        out->brackets.reserve(static_cast<size_t>(merges));
        w.order.resize(static_cast<size_t>(merges));
    } catch (const std::bad_alloc&) {
        *out = Layout{};
        return false;
    }
    SortDPFVectorIndex(distances, w.order.data(), static_cast<int32_t>(merges));
    // The largest merge: the first in ascending order that has the largest distance.
    long largest = w.order[0];
    for (long q = 0; q < merges; ++q)
        if (distances[w.order[q]] > distances[largest]) largest = w.order[q];
    out->largest = largest;
    long start = -1;
    // Starts at the nearest merge of the final representative, not at the largest. With merges
    // (0,1) at 1 and (0,2) at 3, the walk starts at (0,1) and gives objects 0, 1, 2 the rows 0, 1,
    // 2.
    for (long q = 0; q < merges && start < 0; ++q)
        if (keeps[w.order[q]] == keeps[largest]) start = q;
    if (start < 0) {
        out->startFound = false;
        start = 0;
    }
    w.Above(start, 0);
    for (long m = 0; m < merges; ++m)
        if (!out->drawn[m]) ++out->undrawn;
    return true;
}

bool UserRangeIsAccepted(double minimum, double maximum, double step, double largest)
{
    // With a largest distance of 8, 0 to 10 in steps of 0.5 makes 20 steps and passes; steps of
    // 0.1 make 100 and fail.
    return std::isfinite(minimum) && std::isfinite(maximum) && std::isfinite(step) && minimum <= 0 &&
           maximum >= largest && step > 0 && maximum > minimum && (maximum - minimum) / step < 50;
}

}  // namespace cluster_dendrogram
