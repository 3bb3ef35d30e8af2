#pragma once
// The 3-D pie chart (120), and the 3-D donut and categorical pie that no chart type reaches,
// drawn over their chart context: the pies' drawing in the pane's frame, which the chart
// table names as 120's drawer, and the donut's and the categorical pie's own entries, screen
// drawers, drawers of print, pictures and PDF and page prints.
#include "charts/common/ChartContext.h"

void NewDrawBasic3DDonutDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawBasic3DDonutDiagram(ChartContext& context);
void NewDrawBasic3DDonutDiagramPrintOrPict(ChartContext& context);
void PrintPage3DDonutChartObjects(ChartContext& context);

void NewDrawBasic3DCategoricalPieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawBasic3DCategoricalPieDiagram(ChartContext& context);
void NewDrawBasic3DCategoricalPieDiagramPrintOrPict(ChartContext& context);
void PrintPage3DCategoricalChartObjects(ChartContext& context);

// The 3-D pies in the pane's frame, the pie axis patched for the colour theme first: the
// chart table's drawer of 120. On screen the pies need a data view; in output they check for
// one themselves.
void DrawThe3DPiesInItsFrame(ChartContext& context);
