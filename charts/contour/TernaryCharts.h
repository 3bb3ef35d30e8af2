#pragma once
// The ternary scatter (4) and ternary contour (17) charts, drawn over their chart context:
// each chart's drawing-loop entry (the chart table's screen entry), screen drawer, drawer of
// print, pictures and PDF (the table's print entry) and page print.
#include "charts/common/ChartContext.h"

void NewTernaryScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewTernaryScatter(ChartContext& context);
void NewTernaryScatterPrintOrPict(ChartContext& context);
void PrintPageTernaryScatter(ChartContext& context);

void NewTernaryContourEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewTernaryContour(ChartContext& context);
void NewContourTernaryPrintOrPict(ChartContext& context);
void PrintPageContourTernary(ChartContext& context);
