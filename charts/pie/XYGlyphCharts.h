#pragma once
// The glyphs at X-Y positions (14 pies, 112 triangle pies, 113 square pies, 117 bars), drawn
// over their chart context: the drawing loop's entries (the chart table's screen entries),
// the screen drawers, the drawers of print, pictures and PDF (the table's print entries) and
// the page-print wrappers.
#include "charts/common/ChartContext.h"

void ScatterPieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void ScatterTrianglePieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void ScatterSquarePieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void ScatterBarChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);

void ScatterPieChart(ChartContext& context);
void ScatterTrianglePieChart(ChartContext& context);
void ScatterSquarePieChart(ChartContext& context);
void ScatterBarChart(ChartContext& context);

void ScatterPieChartPrintOrPict(ChartContext& context);
void ScatterTrianglePieChartPrintOrPict(ChartContext& context);
void ScatterSquarePieChartPrintOrPict(ChartContext& context);
void ScatterBarChartPrintOrPict(ChartContext& context);

void PrintPageScatterPie(ChartContext& context);
void PrintPageScatterTrianglePie(ChartContext& context);
void PrintPageScatterSquarePie(ChartContext& context);
void PrintPageScatterBar(ChartContext& context);
