#pragma once
// The bubble legend of a bubble chart: a box with the size variable's name as title, a
// column of sample bubbles and a value label beside each. Automatic: three bubbles for the
// smallest, middle and largest size value, with the chart's labels. Manual: up to ten
// bubbles at the values typed in the record, sized as the chart sizes its own bubbles;
// when none of them is usable the automatic legend is drawn instead. All fonts and colours
// come from the record; positions are device pixels; the rectangle's top and left place
// the box, and its bottom and right receive the box drawn.
#include "foundation/records/RectangleRecords.h"
#include "graphics/primitives/records/LegendRecords.h"

struct OpaqueWindowPtr;
class GraphicsPort;

// smallest, largest, middle: the pixel radii of the three automatic bubbles; dataMinimum,
// dataMaximum, xOrigin, radiusScale and scaling: how the chart sizes its bubbles (for the
// manual values).
void DrawBubbleHeaderNew2_0(const char* title, long smallest, long largest, long middle, const char* smallestLabel,
                            const char* largestLabel, const char* middleLabel, longRect* rect, OpaqueWindowPtr* window,
                            GraphicsPort* port, ViewerBubbleLegendProperty* record, double dataMinimum, double dataMaximum,
                            double xOrigin, double radiusScale, int scaling);
// 1 when a manual legend was drawn; 0 when no typed value was usable (the rectangle is
// then 100 by 100 pixels and nothing is drawn).
int DrawBubbleHeaderManualNew_2_0(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect, long largest,
                                  ViewerBubbleLegendProperty* record, double dataMinimum, double dataMaximum, double xOrigin,
                                  double radiusScale, int scaling);
