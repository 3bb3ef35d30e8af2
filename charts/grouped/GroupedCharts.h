#pragma once
// The grouped charts, drawn over their chart context: the box chart by two split groups 135
// and the three-way mean chart 145. For each the drawing loop's entry (the chart table's
// screen entry), the screen drawer and the drawer of print, pictures and PDF (the table's
// print entry); and the three-way chart's core.
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;
class DefinedDataArraysFor3Way;

void NewBoxWhiskerByDoupleSplitGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewBoxWhiskerByDoupleSplitGroupEtc(ChartContext& context);
void NewBoxWhiskerByDoupleSplitGroupEtcPrintOrPict(ChartContext& context);

void New3_WAY_MeanBarChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void New3_WAY_MeanBarChart(ChartContext& context);
void New3_WAY_MeanBarChartPrintOrPict(ChartContext& context);
// The cells' bars or dots in blocks and groups along X, their error bars, labels, block
// titles and the dependents' legend; 1 (also when nothing can be laid out).
int DrawThe3WayMeanPlot(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                        double xStep, double yStep, char* font, BXFontStyle style, int size, AxisProperty* axes,
                        int answer, DefinedDataArraysFor3Way* a, long* dependents);
