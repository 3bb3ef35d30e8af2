#pragma once
// The category line and scatter series (97 to 100), drawn over their chart context: the
// categories along X (97, 99) or Y (98, 100). The chart table names the family's drawing in its
// frame with the direction as each chart type's drawer.
#include "charts/common/ChartContext.h"

// The family's drawing in the pane's frame, the chart table's drawer of its chart types
// with the direction as the parameter.
void DrawTheCategoryLineChartInItsFrame(ChartContext& context, bool acrossX);
