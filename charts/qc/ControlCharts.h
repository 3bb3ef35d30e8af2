#pragma once
// The control chart 110 in its twelve kinds, drawn over its chart context: the drawing
// loop's entry (the chart table's screen entry), the screen drawer, the drawer of print,
// pictures and PDF (the table's print entry) and the page print; the world ranges, the
// subgroup frame with its four charts and the eight single-series charts.
#include "charts/common/ChartContext.h"

class DefinedDataArrays;
class GraphicsPort;

void NewQC_ANALYSISByGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewQC_ANALYSISByGroupEtc(ChartContext& context);
void NewQC_ANALYSISByGroupEtcPrintOrPict(ChartContext& context);
void PrintPageQC_ANALYSISByGroupEtc(ChartContext& context);

int GetExtremeValuesForQC(ChartContext& context, double* xMin, double* xMax, double* yMin, double* yMax,
                          double* xStep, double* yStep, DefinedDataArrays* data);
int CalculateStatAndActualYExtremalValuesForXbar_R_S_QCChart(ChartContext& context, int kind, int predefined,
                                                             double* yMin, double* yMax, DefinedDataArrays* data);
int DrawTheQC_ANALYSISByGroupEtc(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                                 double yMax, double xStep, double yStep, DefinedDataArrays* data, long* variables,
                                 int axisMode);
void DrawXBarRChart(ChartContext& context, GraphicsPort* port, long* order, DefinedDataArrays* data,
                    unsigned char equal, int axisMode, double xMin, double yMin, double xMax, double yMax);
void DrawXBarSChart(ChartContext& context, GraphicsPort* port, long* order, DefinedDataArrays* data,
                    unsigned char equal, int axisMode, double xMin, double yMin, double xMax, double yMax);
void DrawRChart(ChartContext& context, GraphicsPort* port, long* order, DefinedDataArrays* data, unsigned char equal,
                int axisMode, double xMin, double yMin, double xMax, double yMax);
void DrawSChart(ChartContext& context, GraphicsPort* port, long* order, DefinedDataArrays* data, unsigned char equal,
                int axisMode, double xMin, double yMin, double xMax, double yMax);
void PlotQC_p_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                    DefinedDataArrays* data, int axisMode);
void PlotQC_np_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                     DefinedDataArrays* data, int axisMode);
void PlotQC_c_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                    DefinedDataArrays* data, int axisMode);
void PlotQC_u_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                    DefinedDataArrays* data, int axisMode);
void PlotLeveyJenkinsChart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                           double yMax, DefinedDataArrays* data, int axisMode);
void PlotIndividualMeasurementsChart(ChartContext& context, GraphicsPort* port, double xMin, double xMax,
                                     double yMin, double yMax, DefinedDataArrays* data, int axisMode);
void PlotMovingRangeMeasurementsChart(ChartContext& context, GraphicsPort* port, double xMin, double xMax,
                                      double yMin, double yMax, DefinedDataArrays* data, int axisMode);
void PlotQC_Lag_Plot_Chart(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                           double yMax, DefinedDataArrays* data, int axisMode);
