#pragma once
// The category line and scatter series (97 to 100), drawn over their chart context: the
// categories along X (97, 99) or Y (98, 100). For each, the drawing loop's entry (the chart
// table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page print.
#include "charts/common/ChartContext.h"

void HorizontalCategoryLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void HorizontalCategoryLineChart(ChartContext& context);
void NewHorizontalCategoryLineChartPrintOrPict(ChartContext& context);
void PrintPageHorizontalCategoryLine(ChartContext& context);

void VerticalCategoryLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void VerticalCategoryLineChart(ChartContext& context);
void NewVerticalCategoryLineChartPrintOrPict(ChartContext& context);
void PrintPageVerticalCategoryLine(ChartContext& context);
