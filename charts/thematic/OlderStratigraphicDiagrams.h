#pragma once
// The two older stratigraphic diagrams of fixed layout, drawn over their chart context. No
// chart type selects either: they are reached through their entries and page prints only.
#include "charts/common/ChartContext.h"

void DrawStratDiagram1Entry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void DrawStratDiagram2Entry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void DrawStratDiagram1(ChartContext& context);
void DrawStratDiagram2(ChartContext& context);
void NewDrawStratDiagram2PrintOrPict(ChartContext& context);
void PrintPageStratigraphic1(ChartContext& context);
void PrintPageStratigraphic2(ChartContext& context);
