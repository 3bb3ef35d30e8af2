#pragma once
// The spider (radar) chart (32), drawn over its chart context: the drawing loop's entry (the
// chart table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page-print wrapper.
#include "charts/common/ChartContext.h"


// The drawing the chart table names as the chart's drawer, while the pane's frame is open.
void DrawTheSpiderChart(ChartContext& c);
