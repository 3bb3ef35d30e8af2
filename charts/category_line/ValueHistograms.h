#pragma once
// The value histograms (2 with the positions along X, 3 along Y), drawn over their chart
// context through the family's drawing in its frame, which the chart table names with the
// direction; and what their areas draw through: the rows in ascending position merged into one
// point per distinct position.
#include "charts/common/ChartContext.h"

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

// The family's drawing in the pane's frame, the chart table's drawer of its chart types
// with the direction as the parameter.
void DrawTheValueHistogramInItsFrame(ChartContext& context, bool upward);
