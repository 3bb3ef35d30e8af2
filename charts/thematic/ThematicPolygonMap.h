#pragma once
// The thematic polygon map (95), drawn over its chart context: the drawing loop's entry (the
// chart table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page print.
#include "charts/common/ChartContext.h"

void NewThematicPolygonChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewThematicPolygonChart(ChartContext& context);
void NewThematicPolygonChartPrintOrPict(ChartContext& context);
void PrintPageThematicPolygon(ChartContext& context);
