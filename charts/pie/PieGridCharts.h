#pragma once
// The pie, triangle-pie and square-pie grids (charts 13, 101 and 102), drawn over their
// chart context: the drawing loop's entries (the chart table's screen entries), the screen
// drawers, the drawers of print, pictures and PDF (the table's print entries), and the
// page-print wrappers, which draw the page's objects around the chart.
#include "charts/common/ChartContext.h"

void NewDrawBasicPieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawBasicTrianglePieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawBasicSquarePieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);

void NewDrawBasicPieDiagram(ChartContext& context);
void NewDrawBasicTrianglePieDiagram(ChartContext& context);
void NewDrawBasicSquarePieDiagram(ChartContext& context);

void NewDrawBasicPieDiagramPrintOrPict(ChartContext& context);
void NewDrawBasicTrianglePieDiagramPrintOrPict(ChartContext& context);
void NewDrawBasicSquarePieDiagramPrintOrPict(ChartContext& context);

void PrintPagePieChartObjects(ChartContext& context);
void PrintPageTrianglePieChartObjects(ChartContext& context);
void PrintPageSquarePieChartObjects(ChartContext& context);
