#pragma once
// The thematic polygon map (95), drawn over its chart context through the body the chart table
// names as its drawer.
#include "charts/common/ChartContext.h"

namespace thematic_polygon_map {
void DrawThePolygonMap(ChartContext& context, GraphicsPort* port);
}  // namespace thematic_polygon_map
