#pragma once
// The grouped charts, drawn over their chart context: the box chart by two split groups 135,
// the three-way mean chart 145, the parallel dot plot of repeated measures 137 and the dot
// chart of independent groups 143. For each the body the chart table names as its
// drawer; the three-way chart's core and the parallel dot charts' slot of dots.
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;
class DefinedDataArraysFor3Way;

// The cells' bars or dots in blocks and groups along X, their error bars, labels, block
// titles and the dependents' legend; 1 (also when nothing can be laid out).
int DrawThe3WayMeanPlot(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                        double xStep, double yStep, char* font, BXFontStyle style, int size, AxisProperty* axes,
                        int answer, DefinedDataArraysFor3Way* a, long* dependents);

// The dots of one slot between slotLeft and slotRight, over the value range lowest ..
// highest, in near-equal rows centred on the slot, each added to hits (the list the chart
// made). A screen drawing keeps its dot scale in the chart's memory; a print reads it.
void GraViewDrawDotPlotVerticalInSeriesNew(ChartContext& context, ShortXYVectorWithDataPointer* hits, double* values,
                                           long n, double lowest, double highest, double slotLeft, double slotRight,
                                           GraphicsPort* port, ObjectParameters** objects, int32_t* rows, char** names,
                                           int colouring, long nominalCount);

void DrawTheBoxChartByTwoGroups(ChartContext& context, GraphicsPort* port);

void DrawTheRepeatedDotChart(ChartContext& c, GraphicsPort* port);

void DrawTheIndependentDotChart(ChartContext& c, GraphicsPort* port);

void DrawTheThreeWayMeanChart(ChartContext& c, GraphicsPort* port);
