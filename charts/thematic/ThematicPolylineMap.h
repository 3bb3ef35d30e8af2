#pragma once
// The thematic polyline map (96), drawn over its chart context through the body the chart
// table names as its drawer.
#include "charts/common/ChartContext.h"

namespace thematic_polyline_map {
void DrawThePolylineMap(ChartContext& c, GraphicsPort* port);
}  // namespace thematic_polyline_map
