#pragma once
// The orders a heat map can put its variables (columns) or objects (rows) in, and the
// dendrograms drawn beside it, as pure computations over the map's matrix.
//
// The matrix is the heat map's: matrix[v][o] is variable v's value for object o, every
// value defined (the map asks its view for complete objects whenever it orders). The items
// ordered are the variables (each with its nobj object values) or the objects (each with
// its nvar variable values); n is their number and d the number of values per item.
//
// An order is three outputs, each new and the caller's (any may be absent):
// - the permutation, n entries: entry k is the 0-based item shown at position k + 1;
// - the ordering values, n entries: for the statistics, components and the reference
//   (options 2 to 10 and 18) entry i belongs to item i; for the clusterings (11 to 17)
//   entry k belongs to leaf position k + 1 (the criterion, or the level, of its join);
// - the node list of a clustering: ClusterNode records (1-based leaf positions, the item
//   numbers at them (1-based), the join's rank and its criterion); the caller deletes every
//   record, then the list (ReleaseTheClusterNodes).
// Ties keep the order the index sort leaves; the answers never depend on anything but
// the matrix and the option.
#include "numerics/multivariate/HierarchicalClustering.h"

#include <cstdint>
#include <string>
#include <vector>

class VoidPointerStack;

// The ordering options of the order pop-ups.
enum HeatMapOrderOption : long {
    kHeatMapKeepOrder = 1,
    kHeatMapByMinimum = 2,
    kHeatMapByMaximum = 3,
    kHeatMapByMean = 4,
    kHeatMapByStandardDeviation = 5,
    kHeatMapBySum = 6,
    kHeatMapByMedian = 7,
    kHeatMapByFirstComponent = 8,
    kHeatMapByThirdComponent = 10,
    kHeatMapFirstClustering = 11,   // method = option - 10: single linkage
    kHeatMapLastClustering = 17,    // centroid
    kHeatMapByReference = 18,
};

inline bool IsAHeatMapClusteringOption(long option)
{
    return option >= kHeatMapFirstClustering && option <= kHeatMapLastClustering;
}
inline bool IsAHeatMapComponentOption(long option)
{
    return option >= kHeatMapByFirstComponent && option <= kHeatMapByThirdComponent;
}

// The largest number of items a clustering takes, and the largest number of dimensions a
// principal-component order correlates over: the distance matrix, the leaf assignment
// and the correlation matrix grow with the square of it. Beyond it the axis keeps its
// order (the screen tells the user afterwards).
inline constexpr long kMostItemsInAClusteredOrder = 2000;

// Whether the option asks for more than the bound allows on this axis.
bool HeatMapOrderIsBeyondTheBound(long option, long items, long dimensions);

// The order of one axis. itemsAreVariables picks the axis: true orders the nvar variables,
// false the nobj objects. reference is, for option 18, the dimension whose values order the
// items (the reference object's position when ordering variables, the reference variable's
// when ordering objects) or -1. method, ordinal: the clustering's method (1 to 7) and
// whether its values are levels. Answers the permutation (null: the order is unchanged).
long* OrderTheHeatMapItems(double** matrix, long nvar, long nobj, bool itemsAreVariables, long option,
                           long reference, long distanceChoice, int ordinal, VoidPointerStack** nodes,
                           double** values);

// The clustering of n items with d values each: data[dim][item], 0-based. Answers the leaf
// order (n + 2 entries, item numbers at positions 1 .. n), sets *values (n + 2 entries,
// the criterion or with ordinal the level of each position) and *nodes; null with both
// outputs null when n < 2, n is beyond the bound, the data give no clustering or memory
// runs out.
long* ClusterTheHeatMapItems(double** data, long d, long n, VoidPointerStack** nodes, double** values, long method,
                             long distanceChoice, long ordinal);

// A frame title from an order menu's item: the item without its fixed prefix of `prefix`
// bytes, the cut moved on to the next character boundary so that no character is split; a
// text no longer than the prefix is kept whole.
std::string HeatMapFrameTitle(const std::string& item, size_t prefix);

// Frees every record of a node list, then the list.
void ReleaseTheClusterNodes(VoidPointerStack* nodes);

// One bracket of a dendrogram: a move to point 0, then lines to points 1, 2 and 3, in
// world coordinates (leaf positions along one axis, heights along the other).
struct DendrogramBracket {
    double x[4];
    double y[4];
};
// The brackets of a node list. orientation 0: leaves along X, heights along Y; 1: leaves
// along Y, heights along X. type 1 straight (every bracket from the baseline), 2 standard
// (each join rises from the heights of what it joins, at their midpoints); other types
// draw nothing. With ordinal the heights are the joins' ranks.
std::vector<DendrogramBracket> DendrogramBrackets(VoidPointerStack* nodes, int orientation, int type, bool ordinal);
