#pragma once
// The thematic polyline map (96), drawn over its chart context: the drawing loop's entry
// (the chart table's screen entry), the screen drawer, the drawer of print, pictures and
// PDF (the table's print entry) and the page-print wrapper.
#include "charts/common/ChartContext.h"


namespace thematic_polyline_map {
void DrawThePolylineMap(ChartContext& c, GraphicsPort* port);
}  // namespace thematic_polyline_map
