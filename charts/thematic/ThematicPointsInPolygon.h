#pragma once
// The points-in-polygon frequency map (103), drawn over its chart context: the drawing
// loop's entry (the chart table's screen entry), the screen drawer, the drawer of print,
// pictures and PDF (the table's print entry) and the page-print wrapper.
#include "charts/common/ChartContext.h"


namespace thematic_points_in_polygon {
void DrawThePointsMap(ChartContext& context, GraphicsPort* port);
}  // namespace thematic_points_in_polygon
