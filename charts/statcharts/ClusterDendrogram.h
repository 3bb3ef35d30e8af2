#pragma once
// The arithmetic of the cluster dendrogram (chart 31): the dissimilarities of the objects by
// one of five measures, the layout of the weighted pair-group merges as a horizontal tree
// (each object a row, each merge a bracket from distance 0 to its distance between the
// rows of its two representatives), the distance axis's range and title.
//
// Merges are those of WeightedPairGroupAverage: merge s keeps representative keeps[s] and
// absorbs absorbs[s] at distances[s]; a cluster's representative is its smallest object.
#include <cstdint>
#include <vector>

namespace cluster_dendrogram {

inline constexpr long kMaximumObjects = 2000;

// The measures of the palette's "Calc:" pop-up.
enum Measure { kEuclidean = 1, kManhattan = 2, kCorrelation = 3, kStandardEuclidean = 4, kStandardManhattan = 5 };
// A stored value outside 1..5 is read as Euclidean.
int MeasureOf(int stored);
// The distance axis's title of a measure.
const char* DistanceTitle(int measure);
// Fills the n x n matrix d from x (p variables by n objects) by the measure.
void FillTheDissimilarities(double** x, long n, long p, int measure, double** d);

struct Bracket {
    long merge = 0;
    double distance = 0;
    long lowRow = 0, highRow = 0;   // the polyline (0, low) -> (d, low) -> (d, high) -> (0, high)
};
struct Layout {
    std::vector<long> rows;          // the row of every object (0 for one the walk never reached)
    std::vector<Bracket> brackets;   // in the order drawn
    std::vector<char> drawn;         // per merge
    long undrawn = 0;                // merges the walk did not reach
    bool startFound = true;          // false: no merge keeps the largest merge's representative
    long largest = -1;               // the merge with the largest distance (the first in ascending order)
};
// Lays out the n - 1 merges of n objects; false when memory is short.
bool LayOutTheTree(const int32_t* keeps, const int32_t* absorbs, const double* distances, long n, Layout* out);

// The user's range of the distance axis replaces the automatic one only when it starts at
// or below 0, reaches the largest distance and has fewer than 50 steps.
bool UserRangeIsAccepted(double minimum, double maximum, double step, double largest);

}  // namespace cluster_dendrogram
