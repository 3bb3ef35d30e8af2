#pragma once
// The stacked column and bar charts (8, 9), with lines (105, 106) and the stacked areas with
// lines (107, 108), drawn over their chart context: for each the drawing loop's entry (the
// chart table's screen entry), the screen drawer, the drawer of print, pictures and PDF (the
// table's print entry) and the page print; and the layouts no chart type selects (columns
// from the datum, the floating columns of neighbouring variables).
#include "charts/common/ChartContext.h"

void HorizontalStackedHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void HorizontalStackedHistChart(ChartContext& context);
void NewHorizontalStackedHistChartPrintOrPict(ChartContext& context);
void PrintPageHistHorizontal(ChartContext& context);
void VerticalStackedHistChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void VerticalStackedHistChart(ChartContext& context);
void NewVerticalStackedHistChartPrintOrPict(ChartContext& context);
void PrintPageHistVertical(ChartContext& context);
// The datum layout of pop-up 0, and the third layout.
void HorizontalStackedHistChart2(ChartContext& context);
void VerticalStackedHistChart2(ChartContext& context);
void NewHorizontalStackedHistChartPrintOrPict2(ChartContext& context);
void NewVerticalStackedHistChartPrintOrPict2(ChartContext& context);
void HorizontalStackedHistChart3(ChartContext& context);
void NewHorizontalStackedHistChartPrintOrPict3(ChartContext& context);

void HorizontalStackedHistAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void HorizontalStackedHistAndLineComboChart(ChartContext& context);
void NewHorizontalStackedHistAndLineComboChartPrintOrPict(ChartContext& context);
void PrintPageHistLineComboHorizontal(ChartContext& context);
void VerticalStackedHistAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void VerticalStackedHistAndLineComboChart(ChartContext& context);
void NewVerticalStackedHistAndLineComboChartPrintOrPict(ChartContext& context);
void PrintPageHistLineComboVertical(ChartContext& context);

void HorizontalStackedAreaAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void HorizontalStackedAreaAndLineComboChart(ChartContext& context);
void NewHorizontalStackedAreaAndLineComboChartPrintOrPict(ChartContext& context);
void PrintPageAreaLineComboHorizontal(ChartContext& context);
void VerticalStackedAreaAndLineComboChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void VerticalStackedAreaAndLineComboChart(ChartContext& context);
void NewVerticalStackedAreaAndLineComboChartPrintOrPict(ChartContext& context);
void PrintPageAreaLineComboVertical(ChartContext& context);
