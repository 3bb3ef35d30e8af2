#pragma once
// The survival charts, drawn over their chart context: the survival chart 40 (survival
// values the worksheet holds, one step curve per series) and the Kaplan-Meier chart 51 from
// summarised data (one curve per group of Time, Number, Censor and Event columns). For each the
// drawing the chart table names as its drawer.
#include "charts/common/ChartContext.h"

// The survival chart in the pane's frame, its look tables put back after it: the chart
// table's drawer of 40.
void DrawTheSurvivalChartInItsFrame(ChartContext& context);

// The names of the chart's groups (the legend's entries), new[] arrays in a new[] list the
// caller frees; null, with count 0, when there are none.
char** CreateNameListForFullKaplanMeyer(ChartContext& context, long* count);

namespace kaplan_meier_chart {
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void DrawTheKaplanMeierBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output);
}  // namespace kaplan_meier_chart
