#pragma once
// The stereogram scatter (22) and the contoured stereogram (21), drawn over their chart
// context: one drawing of the family, which the chart table names for both with the form as
// its parameter.
#include "charts/common/ChartContext.h"

// The stereogram over the port the pane's frame made: its points, or (`contoured`) the
// density contours of the poles with their level legend.
void DrawTheStereogramChart(ChartContext& c, GraphicsPort* port, bool contoured);
