#pragma once
// The bubble chart (7), and the older bubble drawing that no chart type selects, drawn over
// their chart context: the drawing the chart table names as the chart's drawer, and the
// older drawing's entry.
#include "charts/common/ChartContext.h"

void BubbleChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void BubbleChart(ChartContext& context);

// The drawing the chart table names as the chart's drawer, while the pane's frame is open.
void DrawTheBubbleChart(ChartContext& ctx);
