#pragma once
// The multiple column, bar and area charts (75 horizontal, 79 vertical), drawn over their
// chart context: the drawing loop's entries (the chart table's screen entries), the screen
// drawers, the drawers of print, pictures and PDF (the table's print entries) and the
// page-print wrappers.
#include "charts/common/ChartContext.h"





// The drawing the chart table names as the drawer of 75 and 79 (`vertical`), while the
// pane's frame is open.
void DrawTheMultipleSeriesChart(ChartContext& ctx, bool vertical);
