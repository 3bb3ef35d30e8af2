#pragma once
// The polar chart (42) and the polar scatter series (141), drawn over their chart context:
// the drawing loop's entry (the chart table's screen entry), the screen drawer, the drawer of
// print, pictures and PDF (the table's print entry), the page-print wrapper, the point of an
// angle (degrees) and a radius on the unit circle (mode non-zero: compass), and the body (1,
// or 0 when it cannot draw).
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;
struct ObjectParameters;

void NewPolarEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewPolar(ChartContext& context);
void NewPolarPrintOrPict(ChartContext& context);
void PrintPagePolar(ChartContext& context);
void ScaleTheDataForPolarChart(double* angle, double* radius, double min, double max, int mode);
int DrawThePolar(ChartContext& context, GraphicsPort* port, double angleMin, double angleMax, double radiusMin,
                 double radiusMax, double angleStep, double radiusStep, char* fontName, BXFontStyle style, int size,
                 ObjectParameters** objectList, double** arrays, int32_t* indices, char** names,
                 ShortXYVectorWithDataPointer* hits, long objects, DefinedDataArrays* data, long* variables);
