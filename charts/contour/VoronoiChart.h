#pragma once
// The Voronoi chart (82), drawn over its chart context through the body the chart table
// names as its drawer.
#include "charts/common/ChartContext.h"

namespace voronoi_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheVoronoiBody(ChartContext& context, GraphicsPort* port);
}  // namespace voronoi_chart
