#pragma once
// The rose diagram (23) and the lineament diagram (47), drawn over their chart context: one
// drawing of the family, which the chart table names for both with the diagram as its
// parameter; and the world of their upper-half form.
#include "charts/common/ChartContext.h"

enum class DirectionalChart { Rose, Lineament };
// The rose or the lineament diagram over the port the pane's frame made.
void DrawTheDirectionalChart(ChartContext& c, GraphicsPort* port, DirectionalChart which);

// The world of a half-circle rose or lineament diagram with equal units in x and y over the
// chart's pane (three fifths as high as wide).
void SetWorldForHalfCircleRoseDiagram(const TheViewersSwapSpace& chart, GraphicsPort* port, double xmin, double ymin,
                                      double xmax, double ymax);
