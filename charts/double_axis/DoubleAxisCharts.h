#pragma once
// The eight double-axis chart types (35, 36, 37, 38, 52, 53, 56, 57), drawn over their chart
// context: for each, the drawing loop's entry (the chart table's screen entry), the screen
// drawer and the drawer of print, pictures and PDF (the table's print entry).
#include "charts/common/ChartContext.h"

void NewHorisonalScatterDoubleYSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewHorisonalScatterDoubleYSeriesChart(ChartContext& context);
void NewHorisonalScatterDoubleYSeriesChartPrintOrPict(ChartContext& context);

void NewVerticalScatterSeriesDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewVerticalScatterSeriesDoubleXChart(ChartContext& context);
void NewVerticalScatterSeriesDoubleXChartPrintOrPict(ChartContext& context);

void NewHorisonalLineDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewHorisonalLineDoubleYChart(ChartContext& context);
void NewHorisonalLineDoubleYChartPrintOrPict(ChartContext& context);

void NewVerticalLineDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewVerticalLineDoubleXChart(ChartContext& context);
void NewVerticalLineDoubleXChartPrintOrPict(ChartContext& context);

void NewHorisonalLineDoubleYDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewHorisonalLineDoubleYDoubleXChart(ChartContext& context);
void NewHorisonalLineDoubleYDoubleXChartPrintOrPict(ChartContext& context);

void NewVerticalLineDoubleXDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewVerticalLineDoubleXDoubleYChart(ChartContext& context);
void NewVerticalLineDoubleXDoubleYChartPrintOrPict(ChartContext& context);

void NewHorisonalScatterDoubleYDoubleXSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewHorisonalScatterDoubleYDoubleXSeriesChart(ChartContext& context);
void NewHorisonalScatterDoubleYDoubleXSeriesChartPrintOrPict(ChartContext& context);

void NewVerticalScatterSeriesDoubleXDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewVerticalScatterSeriesDoubleXDoubleYChart(ChartContext& context);
void NewVerticalScatterSeriesDoubleXDoubleYChartPrintOrPict(ChartContext& context);
