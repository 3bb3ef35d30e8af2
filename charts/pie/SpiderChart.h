#pragma once
// The spider (radar) chart (32), drawn over its chart context through the drawing the chart
// table names as its drawer.
#include "charts/common/ChartContext.h"

// The drawing the chart table names as the chart's drawer, while the pane's frame is open.
void DrawTheSpiderChart(ChartContext& c);
