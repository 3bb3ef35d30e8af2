#pragma once
// The X-Y density chart (76), drawn over its chart context: the drawing loop's entry, the
// screen drawer, the drawer of print, pictures and PDF and the page print. No chart-type
// switch reaches it (the chart table's row of 76 draws the empty pane).
#include "charts/common/ChartContext.h"

void DrawXYDensityEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void DrawXYDensity(ChartContext& context);
void DrawXYDensityPrintOrPict(ChartContext& context);
void PrintPageXYDensity(ChartContext& context);
// The opacity complement of the density palette's transparency menu item (1 to 14; 0 for
// any other).
double GetTransparencyFromDensityChartsPopop(int item);
