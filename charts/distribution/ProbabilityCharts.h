#pragma once
// The normal probability chart 83 and its by-group variant (no chart type reaches it), drawn
// over their chart context: the chart's drawing in its frame, which the chart table names
// for 83, and the by-group variant's own entry, drawers and page print.
#include "charts/common/ChartContext.h"

void NewProbabilityChartByGroupEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewProbabilityChartByGroup(ChartContext& context);
void NewProbabilityChartByGroupPrintOrPict(ChartContext& context);
void PrintPageNewProbabilityChartByGroup(ChartContext& context);

// The chart in the pane's frame its context's output chooses (the screen's or the print's).
void DrawTheProbabilityChartInItsFrame(ChartContext& context, bool byGroup);
