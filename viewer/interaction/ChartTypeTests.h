#pragma once
// Questions on chart-type numbers that the viewer, its interaction and the chart drawers
// share, a small range helper and the header's transparency control.
#include "platform/controls/Controls.h"

// 1 for the chart types with four separate axis rectangles (lower X, upper X, left Y,
// right Y); 0 for every other number, 255 and -1 included.
int IsChartTypeWithBinaryAxisClicks(long chartType);
// Whether a chart type picks its variables by itself: no chart type does.
int ShouldAllowAutoSelection(long chartType);
// Widens [min, max] by fraction x (max - min) on each side.
void ExpandExtremal(double* min, double* max, double fraction);
// The action procedure of the header's transparency control: the viewer in the control's
// reference handles the new value.
void MyUserTransparencyHandlerForViewer(ControlRef control, short part);
