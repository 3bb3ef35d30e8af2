#pragma once
// The category line and scatter series (97 to 100), drawn over their chart context: the
// categories along X (97, 99) or Y (98, 100). For each, the drawing loop's entry (the chart
// table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page print.
#include "charts/common/ChartContext.h"



// The family's drawing in the pane's frame, the chart table's drawer of its chart types
// with the direction as the parameter.
void DrawTheCategoryLineChartInItsFrame(ChartContext& context, bool acrossX);
