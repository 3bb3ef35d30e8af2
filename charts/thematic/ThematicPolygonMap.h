#pragma once
// The thematic polygon map (95), drawn over its chart context: the drawing loop's entry (the
// chart table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page print.
#include "charts/common/ChartContext.h"


namespace thematic_polygon_map {
void DrawThePolygonMap(ChartContext& context, GraphicsPort* port);
}  // namespace thematic_polygon_map
