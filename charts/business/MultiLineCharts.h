#pragma once
// The parallel-axis (multi-line multi-variable) charts, drawn over their chart context: the
// lines across the axes (128), the bands (131) and the similarity to a reference object
// (132). The lines' drawing over the port the pane's frame made is the chart table's drawer
// of 128; and the pure part: where the ticks of one axis stand.
#include "charts/common/ChartContext.h"

void NewHorizontalMultiLineMultiVar2ChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewHorizontalMultiLineMultiVar2Chart(ChartContext& context);
void NewHorizontalMultiLineMultiVar2ChartPrintOrPict(ChartContext& context);
void PrintPageHorizontalMultiLineMultiVar2(ChartContext& context);

void NewHorizontalMultiLineMultiVar3ChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewHorizontalMultiLineMultiVar3Chart(ChartContext& context);
void NewHorizontalMultiLineMultiVar3ChartPrintOrPict(ChartContext& context);
void PrintPageHorizontalMultiLineMultiVar3(ChartContext& context);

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
