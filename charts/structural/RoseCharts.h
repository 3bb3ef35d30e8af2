#pragma once
// The rose diagram (23) and the lineament diagram (47), drawn over their chart context: for
// each the drawing loop's entry (the chart table's screen entry), the screen drawer, the
// drawer of print, pictures and PDF (the table's print entry) and the page-print wrapper;
// and the world of their upper-half form.
#include "charts/common/ChartContext.h"

void NewDrawStereoRose1Entry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawStereoRose1(ChartContext& context);
void NewDrawStereoRose1PrintOrPict(ChartContext& context);
void PrintPageStructuralRose1(ChartContext& context);

void NewDrawStereoLineamentEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawStereoLineament(ChartContext& context);
void NewDrawStereoLineamentPrintOrPict(ChartContext& context);
void PrintPageStereoLineament1(ChartContext& context);

// The world of a half-circle rose or lineament diagram with equal units in x and y over the
// chart's pane (three fifths as high as wide).
void SetWorldForHalfCircleRoseDiagram(const TheViewersSwapSpace& chart, GraphicsPort* port, double xmin, double ymin,
                                      double xmax, double ymax);
