#pragma once
// Contouring by gridding (91), drawn over its chart context: the body the chart table names
// as its drawer; the chart's drawing over its ranges and the two
// grid builders (nx malloc'ed columns of ny values, null without memory).
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;

int DrawTheGridderDiagram(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                          double xStep, double yStep, const char* font, BXFontStyle style, int size, AxisProperty* axes,
                          ObjectParameters** objects, double** arrays, int32_t* objectIndex, char** names, int useAxes,
                          ShortXYVectorWithDataPointer* hits, long count, DefinedDataArrays* data);
// Inverse-distance weights, normalised as the palette's first check box asks.
double** CreateMatrixForSimpleGridder(ChartContext& context, double* x, double* y, double* z, long n, long nx, long ny,
                                      long maxPoints, int selection, double radius, int weight, double x0, double y0,
                                      double dx, double dy);
// The number of points per grid cell.
double** CreateFrequencyMatrixForSimpleGridder(double* x, double* y, double* z, long n, long nx, long ny, double x0,
                                               double y0, double dx, double dy);

namespace gridder_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheGridderBody(ChartContext& context, GraphicsPort* port);
}  // namespace gridder_chart
