#pragma once
// The points-in-polygon frequency map (103), drawn over its chart context through the body the
// chart table names as its drawer.
#include "charts/common/ChartContext.h"

namespace thematic_points_in_polygon {
void DrawThePointsMap(ChartContext& context, GraphicsPort* port);
}  // namespace thematic_points_in_polygon
