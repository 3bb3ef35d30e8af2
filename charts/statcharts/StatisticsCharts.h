#pragma once
// The statistics charts, drawn over their chart context: the cluster dendrogram 31, the
// Bland-Altman chart 78, the logistic regression chart 115 and the ROC chart 116. For each
// the drawing loop's entry (the chart table's screen entry), the screen drawer and the
// drawer of print, pictures and PDF (the table's print entry).
#include "charts/common/ChartContext.h"

void NewClusterDiagramChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewClusterDiagramChart(ChartContext& context);
void NewClusterDiagramChartPrintOrPict(ChartContext& context);

void DrawBlandAndAltmanEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void DrawBlandAndAltman(ChartContext& context);
void DrawBlandAndAltmanPrintOrPict(ChartContext& context);

void NewLogisticRegressionChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewLogisticRegressionChart(ChartContext& context);
void NewLogisticRegressionChartPrintOrPict(ChartContext& context);

void DrawROCEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void DrawROC(ChartContext& context);
void DrawROCPrintOrPict(ChartContext& context);
