#pragma once
// The box-and-whisker charts, drawn over their chart context: chart 41 (one column per
// selected variable) and chart 84 (the variables split by the groups of a grouping
// variable). For each the chart's drawing in its frame, which the chart table names
// with the chart type; and the core that draws chart 41's columns.
#include "charts/common/ChartContext.h"
#include "charts/distribution/BoxFigures.h"

#include <vector>

enum BXFontStyle : int;

// Chart 41's columns in the form "Type:" chooses: 1 when drawn, 0 when its scratch list
// could not be made; objectRows gives each object's data-view row for the hit list;
// `columns` holds each column's values and statistics as BoxColumnValuesOf makes them from
// `values`.
int DrawTheBoxWhiskerEtc(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                         double yMax, double xStep, double yStep, const char* font, BXFontStyle style, int size,
                         AxisProperty* axes, ObjectParameters** objects, double** values, int32_t* objectRows,
                         char** objectNames, int axisMode, ShortXYVectorWithDataPointer* hits, long objectCount,
                         DefinedDataArrays* arrays, long* variableIds, const std::vector<BoxColumnValues>& columns);

// The chart in the pane's frame its context's output chooses (the screen's or the print's).
void DrawTheBoxWhiskerChartInItsFrame(ChartContext& context, int chartId);
