#pragma once
// The stereogram scatter (22) and the contoured stereogram (21), drawn over their chart
// context: for each the drawing loop's entry (the chart table's screen entry), the screen
// drawer, the drawer of print, pictures and PDF (the table's print entry) and the page-print
// wrapper.
#include "charts/common/ChartContext.h"

void NewDrawStereoGramScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawStereoGramScatter(ChartContext& context);
void NewDrawStereoGramScatterPrintOrPict(ChartContext& context);
void PrintPageStructuralScatter(ChartContext& context);

void NewDrawStereoGramContourEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawStereoGramContour(ChartContext& context);
void NewDrawStereoGramContourPrintOrPict(ChartContext& context);
void PrintPageStructuralContour(ChartContext& context);
