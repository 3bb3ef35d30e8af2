#pragma once
// The line charts, drawn over their chart context: the line and scatter series 0, 1, 4, 5
// (LineSeriesCharts), the paired-line charts 54 and 55, the X-Y high-low charts 88 and 89,
// the category high-low charts 92 and 93 and the geochemical spider chart 10. For each the
// drawing the chart table names as its drawer (the screen entry and the drawer of print,
// pictures and PDF where a chart still has its own); and the family's list and data
// checks, which the legend's clicks read too.
#include "charts/common/ChartContext.h"

class AxisProperty;
class DefinedDataArrays;
class GeoChemicalSpiderDiaClass;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;
enum BXFontStyle : int;



// The geochemical spider's drawing over its arrays, as the drawer made them; 0 when nothing
// can be drawn.
int DrawTheMultiVarLine(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                        double xStep, double yStep, char* font, BXFontStyle style, int size, AxisProperty* axes,
                        ObjectParameters** objects, double** arrays, long* objectIndex, char** names, int axisResult,
                        ShortXYVectorWithDataPointer* points, long rowCount, DefinedDataArrays* data, long* positions,
                        GeoChemicalSpiderDiaClass* definition);

// The selection list of a high-low chart in groups of three (high, low, close) or four
// (open, high, low, close): the list is replaced (the caller deletes it).
void ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(long** list, long* count, int unused);
void ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(long** list, long* count, int unused);
// The list as pairs: each pick with the variable after it (a pick right after another pick is
// that one's partner), with swap the partner first; the list is replaced (the caller deletes it).
void ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap);
// 1 when every array of the groups (three or four a group) or pairs has a defined value.
int OkDataForHighlowDFPCharts(DefinedDataArrays* arrays, long groups, int fourPerGroup);
int OkDataForPairedCharts(DefinedDataArrays* arrays, long pairs);

// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheGeochemicalSpiderChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output);

// Chart 88 (positionAlongX) or 89 through the frame the output made.
void DrawTheHighLowChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output, bool positionAlongX);

// Chart 92 (columns) or 93 through the frame the output made.
void DrawTheCategoryHighLowChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output, bool columns);

// What the line and scatter series (0, 1, 33, 34) draw differently.
struct SeriesChartKind {
    bool sharedAlongX;
    bool lineSeries;   // charts 0 and 1; else the scatter series 33 and 34
};

// The body the chart table names as its charts' drawer, with their difference as the
// parameter.
void DrawTheSeriesChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output, SeriesChartKind kind);

// The body the chart table names as its charts' drawer, with their difference as the
// parameter.
void DrawThePairedLineChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output, bool partnerAlongX);
