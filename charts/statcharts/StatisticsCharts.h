#pragma once
// The statistics charts, drawn over their chart context: the cluster dendrogram 31, the
// Bland-Altman chart 78, the logistic regression chart 115 and the ROC chart 116. For each the
// body the chart table names as its drawer.
#include "charts/common/ChartContext.h"

namespace cluster_diagram_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheClusterBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output);
}  // namespace cluster_diagram_chart

namespace bland_altman_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheBlandAltmanBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output);
}  // namespace bland_altman_chart

namespace logistic_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheLogisticBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output);
}  // namespace logistic_chart

namespace roc_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheRocBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output);
}  // namespace roc_chart
