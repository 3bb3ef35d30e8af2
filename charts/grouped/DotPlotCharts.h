#pragma once
// The dot plot 127, drawn over its chart context through the body the chart table names
// as its drawer; and its dots over n values (the columns of DotColumns.h).
#include "charts/common/ChartContext.h"

#include "charts/grouped/DotColumns.h"

void GraViewDrawDotPlotHorizontalNew(ChartContext& context, double* values, long n, double dataMin, double dataMax,
                                     char* xTitle, char* yTitle, GraphicsPort* port, WindowRef window,
                                     ObjectParameters** objects, int32_t* rows, char** names);

void DrawTheDotPlot(ChartContext& c, GraphicsPort* port);
