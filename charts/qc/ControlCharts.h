#pragma once
// The control chart 110 in its twelve kinds, drawn over its chart context: the body the
// chart table names as its drawer; the world ranges, the
// subgroup frame with its four charts and the eight single-series charts.
#include "charts/common/ChartContext.h"

class DefinedDataArrays;
class GraphicsPort;

int GetExtremeValuesForQC(ChartContext& context, double* xMin, double* xMax, double* yMin, double* yMax,
                          double* xStep, double* yStep, DefinedDataArrays* data);
int CalculateStatAndActualYExtremalValuesForXbar_R_S_QCChart(ChartContext& context, int kind, int predefined,
                                                             double* yMin, double* yMax, DefinedDataArrays* data);
int DrawTheQC_ANALYSISByGroupEtc(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                                 double yMax, double xStep, double yStep, DefinedDataArrays* data, long* variables,
                                 int axisMode);
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawXBarRChart(ChartContext& context, GraphicsPort* port, long* order, DefinedDataArrays* data,
                    unsigned char equal, int axisMode, double xMin, double yMin, double xMax, double yMax);
void DrawXBarSChart(ChartContext& context, GraphicsPort* port, long* order, DefinedDataArrays* data,
                    unsigned char equal, int axisMode, double xMin, double yMin, double xMax, double yMax);
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawRChart(ChartContext& context, GraphicsPort* port, long* order, DefinedDataArrays* data, unsigned char equal,
                int axisMode, double xMin, double yMin, double xMax, double yMax);
void DrawSChart(ChartContext& context, GraphicsPort* port, long* order, DefinedDataArrays* data, unsigned char equal,
                int axisMode, double xMin, double yMin, double xMax, double yMax);
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void PlotQC_p_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                    DefinedDataArrays* data, int axisMode);
void PlotQC_np_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                     DefinedDataArrays* data, int axisMode);
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void PlotQC_c_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                    DefinedDataArrays* data, int axisMode);
void PlotQC_u_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                    DefinedDataArrays* data, int axisMode);
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void PlotLeveyJenkinsChart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                           double yMax, DefinedDataArrays* data, int axisMode);
void PlotIndividualMeasurementsChart(ChartContext& context, GraphicsPort* port, double xMin, double xMax,
                                     double yMin, double yMax, DefinedDataArrays* data, int axisMode);
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void PlotMovingRangeMeasurementsChart(ChartContext& context, GraphicsPort* port, double xMin, double xMax,
                                      double yMin, double yMax, DefinedDataArrays* data, int axisMode);
void PlotQC_Lag_Plot_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                           double yMax, DefinedDataArrays* data, int axisMode);

// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void QccDrawTheQualityControlChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output);
