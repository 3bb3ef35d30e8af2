#pragma once
// The multiple column, bar and area charts (75 horizontal, 79 vertical), drawn over their
// chart context: the drawing loop's entries (the chart table's screen entries), the screen
// drawers, the drawers of print, pictures and PDF (the table's print entries) and the
// page-print wrappers.
#include "charts/common/ChartContext.h"

void ExplodedPieSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void ExplodedPieSeriesChartVerticalEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);

void ExplodedPieSeriesChart(ChartContext& context);
void ExplodedPieSeriesChartVertical(ChartContext& context);

void NewExplodedPieSeriesChartPrintOrPict(ChartContext& context);
void NewExplodedPieSeriesChartVerticalPrintOrPict(ChartContext& context);

void PrintPageExplodedPieSeries(ChartContext& context);
void PrintPageExplodedPieSeriesVertical(ChartContext& context);
