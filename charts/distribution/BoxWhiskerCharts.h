#pragma once
// The box-and-whisker charts, drawn over their chart context: chart 41 (one column per
// selected variable) and chart 84 (the variables split by the groups of a grouping
// variable). For each the drawing loop's entry (the chart table's screen entry), the
// screen drawer, the drawer of print, pictures and PDF (the table's print entry) and the
// page print; and the core that draws chart 41's columns.
#include "charts/common/ChartContext.h"

enum BXFontStyle : int;

void NewBoxWhiskerEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewBoxWhiskerEtc(ChartContext& context);
void NewBoxWhiskerEtcPrintOrPict(ChartContext& context);
void PrintPageBoxWhiskerEtc(ChartContext& context);

void NewBoxWhiskerByGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewBoxWhiskerByGroupEtc(ChartContext& context);
void NewBoxWhiskerByGroupEtcPrintOrPict(ChartContext& context);
void PrintPageBoxWhiskerByGroupEtc(ChartContext& context);

// Chart 41's columns in the form "Type:" chooses: 1 when drawn, 0 when its scratch list
// could not be made; objectRows gives each object's data-view row for the hit list.
int DrawTheBoxWhiskerEtc(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                         double yMax, double xStep, double yStep, const char* font, BXFontStyle style, int size,
                         AxisProperty* axes, ObjectParameters** objects, double** values, int32_t* objectRows,
                         char** objectNames, int axisMode, ShortXYVectorWithDataPointer* hits, long objectCount,
                         DefinedDataArrays* arrays, long* variableIds);
