#pragma once
// The vector charts, drawn over their chart context: the X-Y vector chart (46) and the
// gridded vector matrix (45, its form chosen by pop-up 0: item 1 angles only). The chart
// table names the X-Y vectors' body and the matrix's drawing in its frame as their drawers.
// The bodies:
// the X-Y vectors' answers 1 after drawing (also when it drew the axes alone) and 0 when its
// clip regions cannot be made; the matrix draws C angle columns (radius columns beside
// them, or null) and R rows into the hit list.
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;
struct ObjectParameters;

int DrawTheXYVectorScatter(ChartContext& context, GraphicsPort* port, double xmin, double xmax, double ymin,
                           double ymax, double xstep, double ystep, char* fontName, BXFontStyle style, int size,
                           AxisProperty* axes, ObjectParameters** objects, double** arrays, int32_t* indices,
                           char** names, int axisMode, ShortXYVectorWithDataPointer* hits, long n,
                           DefinedDataArrays* data, int registerAxes);

// The gridded vector matrix in the pane's frame, the chart table's drawer of 45: pop-up 0's
// item 1 the angles only, else the angles with their lengths beside them.
void DrawTheVectorMatrixInItsFrame(ChartContext& context);

void DrawTheVectorMatrixDiagram(ChartContext& context, double** angles, double** radii, long columns, long rows,
                                char** names, ObjectParameters** objects, int32_t* indices, DefinedDataArrays* angleSet,
                                DefinedDataArrays* radiusSet, int axisMode, double xmin, double ymin, double xmax,
                                double ymax, GraphicsPort* port, ShortXYVectorWithDataPointer* hits);

// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheXYVectorChart(ChartContext& c, GraphicsPort* port);
