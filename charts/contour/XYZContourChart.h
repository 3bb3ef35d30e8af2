#pragma once
// The X-Y-Z contour chart (15), drawn over its chart context: the drawing loop's entry (the
// chart table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page print.
#include "charts/common/ChartContext.h"

void DrawXYContourBasicEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void DrawXYContourBasic(ChartContext& context);
void DrawXYContourBasicPrintOrPict(ChartContext& context);
void PrintPage2DPointContour(ChartContext& context);
