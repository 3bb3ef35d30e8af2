#pragma once
// The colour-palette matrix (16, and 139 clipped to the worksheet polygons), drawn over its
// chart context through the body the chart table names as its drawer.
#include "charts/common/ChartContext.h"

namespace matrix_palette_chart {
// The body both drawers share once the port is on the chart's pane: the lists, the data
// over all their variables (undefined values kept) and the matrix.
void DrawTheMatrixBody(ChartContext& ctx, GraphicsPort* port);
}  // namespace matrix_palette_chart
