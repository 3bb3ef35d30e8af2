#pragma once
// The pie, triangle-pie and square-pie grids (charts 13, 101 and 102), drawn over their
// chart context through the grid's drawing in its frame, which the chart table names with
// each chart type's glyph.
#include "charts/common/ChartContext.h"

// The glyph each chart type of the family draws in its cells.
enum class PieGridShape { kPie, kTriangle, kSquare };

// A grid's drawing in its pane's frame, the pie axis patched for the colour theme first. On
// screen the body needs a data view; in output the grid checks for one itself.
void DrawThePieGridInItsFrame(ChartContext& context, PieGridShape shape);
