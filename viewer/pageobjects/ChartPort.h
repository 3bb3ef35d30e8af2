#pragma once
// A port whose world is a chart's: x over the lower X axis and y over the left Y axis, each
// widened on both sides by its span times the margin, mapped onto the chart pane, with the
// axes' logarithmic and reversed settings. The caller deletes it; null without axes.
#include "foundation/records/RectangleRecords.h"

class AxisProperty;
class GraphicsPort;

GraphicsPort* MakeChartPort(AxisProperty* axes, double marginX, double marginY, longRect* paneRect, DFPRect* paneWorld,
                            double magnification);
