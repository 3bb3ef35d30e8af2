#pragma once
// The annotated compass circle of the polar displays (the polar chart and the wind roses),
// drawn over the chart context: mode non-zero is the compass (0° at the top, clockwise),
// zero the geometric circle; radius min at the centre and max on the unit circle, rings and
// radius numbers every step. The calm form starts its rays at the calm value's radius. The
// port is in its drawing bracket. Only the active chart's screen drawing offers the circle
// and its radius axis as click regions.
#include "charts/common/ChartContext.h"

struct StructAxisProperty;

void DrawPolarCircleWithAnnotation(ChartContext& context, GraphicsPort* port, StructAxisProperty* axis, int mode,
                                   double min, double max, double step);
void DrawPolarCircleWithAnnotationHonorCalmCenter(ChartContext& context, GraphicsPort* port, StructAxisProperty* axis,
                                                  int mode, double min, double max, double step, double calm);
void DrawThePolarCircle(ChartContext& context, GraphicsPort* port, StructAxisProperty* axis, int mode, double min,
                        double max, double step, bool calmCentre, double calm);
