#pragma once
// The double-axis category line series (118, 119), drawn over their chart context: the
// categories along X with the values on the left and right Y axes (118) or up Y with the
// values on the lower and upper X axes (119). The chart table names the family's drawing in
// its frame with the direction as each chart type's drawer.
#include "charts/common/ChartContext.h"

// The family's drawing in the pane's frame, the chart table's drawer of its chart types
// with the direction as the parameter.
void DrawTheDoubleCategoryChartInItsFrame(ChartContext& context, bool acrossX);
