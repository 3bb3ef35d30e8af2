#pragma once
// The multiple column, bar and area charts (75 horizontal, 79 vertical), drawn over their
// chart context through the drawing the chart table names as their drawer.
#include "charts/common/ChartContext.h"

// The drawing the chart table names as the drawer of 75 and 79 (`vertical`), while the
// pane's frame is open.
void DrawTheMultipleSeriesChart(ChartContext& ctx, bool vertical);
