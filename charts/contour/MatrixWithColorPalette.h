#pragma once
// The colour-palette matrix (16, and 139 clipped to the worksheet polygons), drawn over its
// chart context: the drawing loop's entry (the chart table's screen entry), the screen
// drawer, the drawer of print, pictures and PDF (the table's print entry) and the page print.
#include "charts/common/ChartContext.h"

void NewDrawMatrixWithColorPaletteEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawMatrixWithColorPaletteDFP(ChartContext& context);
void NewMatrixWithColorPalettePrintOrPict(ChartContext& context);
void PrintPageContourMatrix(ChartContext& context);
