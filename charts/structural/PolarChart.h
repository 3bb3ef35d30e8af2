#pragma once
// The polar chart (42) and the polar scatter series (141), drawn over their chart context:
// the body the chart table names as their drawer, the point of an
// angle (degrees) and a radius on the unit circle (mode non-zero: compass), and the body (1,
// or 0 when it cannot draw).
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;
struct ObjectParameters;

void ScaleTheDataForPolarChart(double* angle, double* radius, double min, double max, int mode);
int DrawThePolar(ChartContext& context, GraphicsPort* port, double angleMin, double angleMax, double radiusMin,
                 double radiusMax, double angleStep, double radiusStep, char* fontName, BXFontStyle style, int size,
                 ObjectParameters** objectList, double** arrays, int32_t* indices, char** names,
                 ShortXYVectorWithDataPointer* hits, long objects, DefinedDataArrays* data, long* variables);

// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawThePolarChart(ChartContext& c, GraphicsPort* port);
