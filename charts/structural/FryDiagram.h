#pragma once
// The Fry diagram (86), drawn over its chart context: the drawing loop's entry (the chart
// table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry), the page-print wrapper and the inner drawer (1 when it drew).
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;
class AxisProperty;
struct ObjectParameters;

void NewFryDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewFryDiagram(ChartContext& context);
void NewFryDiagramPrintOrPict(ChartContext& context);
void PrintPageFryDiagram(ChartContext& context);
int DrawTheFryDiagram(ChartContext& context, GraphicsPort* port, double xmin, double xmax, double ymin, double ymax,
                      double xstep, double ystep, char* fontName, BXFontStyle style, int textSize, AxisProperty* axes,
                      ObjectParameters** objects, double** arrays, int32_t* indexes, char** names, int useAxes,
                      ShortXYVectorWithDataPointer* hits, long n, DefinedDataArrays* data);
