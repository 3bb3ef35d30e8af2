#pragma once
// What the value histograms' areas draw through: the rows in ascending position merged
// into one point per distinct position.
#include <cstdint>
#include <vector>

// How rows at one position combine ("Use:"): the first row's value, the last row's (in data
// order), or the mean of the absolute values of all of them. Any other setting: the first.
enum ValueHistUse { kUseFirst = 1, kUseLast = 2, kUseMean = 3 };

struct MergedPositions {
    std::vector<double> at;                    // the distinct positions, ascending
    std::vector<std::vector<double>> values;   // per series, one value a position
};
// `order` holds the rows in ascending position, rows of one position in data order.
MergedPositions MergeTheRowsAtEqualPositions(const double* positions, const double* const* series, long seriesCount,
                                             const std::vector<int32_t>& order, int use);
