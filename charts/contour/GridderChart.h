#pragma once
// Contouring by gridding (91), drawn over its chart context: the drawing loop's entry (the
// chart table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page print; the chart's drawing over its ranges and the two
// grid builders (nx malloc'ed columns of ny values, null without memory).
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;

void NewGridderDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewGridderDiagram(ChartContext& context);
void NewGridderDiagramPrintOrPict(ChartContext& context);
void PrintPageGridderDiagram(ChartContext& context);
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
