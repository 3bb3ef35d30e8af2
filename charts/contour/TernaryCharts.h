#pragma once
// The ternary scatter (4) and ternary contour (17) charts, drawn over their chart context:
// each chart's body, which the chart table names as its drawer.
#include "charts/common/ChartContext.h"

namespace ternary_charts {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheTernaryScatterBody(ChartContext& context, GraphicsPort* port);
}  // namespace ternary_charts

namespace ternary_charts {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheTernaryContourBody(ChartContext& context, GraphicsPort* port);
// Every band triangle painted under the ternary triangle's clip (off: those well inside go
// without it), for tests that compare the two pictures.
void ClipEveryTernaryBandTriangle(bool every);
}  // namespace ternary_charts
