#pragma once
// The eight double-axis chart types (35, 36, 37, 38, 52, 53, 56, 57), drawn over their chart
// context through the family's drawing in its frame, which the chart table names with each
// chart type's id.
#include "charts/common/ChartContext.h"

// A chart of the family (its chart-type id) in the pane's frame, the chart's series tables
// put back after it: the chart table's drawer of the eight.
void DrawTheDoubleAxisChartInItsFrame(ChartContext& context, int32_t id);
