#pragma once
// The Fry diagram (86), drawn over its chart context: the body the chart table names as its
// drawer and the inner drawer (1 when it drew).
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;
class AxisProperty;
struct ObjectParameters;

int DrawTheFryDiagram(ChartContext& context, GraphicsPort* port, double xmin, double xmax, double ymin, double ymax,
                      double xstep, double ystep, char* fontName, BXFontStyle style, int textSize, AxisProperty* axes,
                      ObjectParameters** objects, double** arrays, int32_t* indexes, char** names, int useAxes,
                      ShortXYVectorWithDataPointer* hits, long n, DefinedDataArrays* data);

// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheFryChart(ChartContext& c, GraphicsPort* port);
