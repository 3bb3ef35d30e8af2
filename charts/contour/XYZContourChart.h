#pragma once
// The X-Y-Z contour chart (15), drawn over its chart context through the body the chart table
// names as its drawer.
#include "charts/common/ChartContext.h"

namespace xyz_contour_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheContourBody(ChartContext& context, GraphicsPort* port);
}  // namespace xyz_contour_chart
