#pragma once
// The parallel-axis (multi-line multi-variable) charts, drawn over their chart context: the
// lines across the axes (128), the bands (131) and the similarity to a reference object
// (132). The lines' drawing over the port the pane's frame made is the chart table's drawer
// of 128; the bands and the similarity, which no chart type reaches, are bodies of the same
// shape; and the pure part: where the ticks of one axis stand.
#include "charts/common/ChartContext.h"



// The ticks of an axis from lo to hi with the step st: the first tick, the step and the
// last value a tick may take (a ten-thousandth of the range past the last tick, so a tick
// at the end survives rounding).
struct MultiLineTicks {
    double first = 0, step = 1, end = 0;
};

// Without rounding: ticks from the minimum at the step, up to the maximum. Rounded: the
// automatic axis's nice range and step, the step halved once when it is over 0.45 of the range,
// the ends moved inside the data, and the step halved at most twice more until the range
// holds more than two steps; a range that cannot be rounded keeps the plain ticks.
MultiLineTicks MultiLineAxisTicks(double lo, double hi, double st, bool rounded);

// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheMultiLineChart(ChartContext& c, GraphicsPort* port);

// The bands (131) and the similarity to a reference object (132) over the port the pane's
// frame made; no chart type reaches them.
void DrawTheBandChart(ChartContext& c, GraphicsPort* port);
void DrawTheSimilarityChart(ChartContext& c, GraphicsPort* port);
