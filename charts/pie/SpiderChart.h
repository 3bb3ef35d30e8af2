#pragma once
// The spider (radar) chart (32), drawn over its chart context: the drawing loop's entry (the
// chart table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page-print wrapper.
#include "charts/common/ChartContext.h"

void NewDrawSpiderChartDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawSpiderChartDiagram(ChartContext& context);
void NewDrawBasicSpiderChartPrintOrPict(ChartContext& context);
void PrintPageSpiderChartObjects(ChartContext& context);
