#pragma once
// The Voronoi chart (82), drawn over its chart context: the drawing loop's entry (the chart
// table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page print.
#include "charts/common/ChartContext.h"

void DrawXYVoronoiDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void DrawXYVoronoiDiagram(ChartContext& context);
void DrawXYVoronoiDiagramPrintOrPict(ChartContext& context);
void PrintPageXYVoronoiDiagram(ChartContext& context);
