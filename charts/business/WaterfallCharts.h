#pragma once
// The waterfall charts (133 the line form, 140 the area form, 144 the pseudo-surface),
// drawn over their chart context through the body the chart table names as their drawer;
// and their pure parts: the form a chart type draws and the grid values of a
// wall.
#include "charts/common/ChartContext.h"

#include <vector>

enum class WaterfallForm { Line, Area, Surface };

// 140 the area form, 144 the pseudo-surface, any other the line form.
WaterfallForm WaterfallFormOf(int chartType);

// The grid lines of one axis on the walls: the axis's first grid value when it lies inside
// (low, high), then each further step up to the axis's last one, passing over values at
// or above high; empty for a step that is not positive or values that are not finite.
std::vector<double> WaterfallGridValues(double minStart, double maxStop, double step, double low, double high);

void DrawTheWaterfallChart(ChartContext& c, GraphicsPort* port);
