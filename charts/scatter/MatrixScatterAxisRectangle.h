#pragma once
// Where the matrix scatter drew one border axis of the active chart, so that a click there
// opens the axis settings of that variable and side. The viewer keeps one record per drawn
// border axis in matrixDrawing.axisRectangles, rebuilt by every screen drawing of the
// active chart.
#include "platform/core/MacTypes.h"

#include <cstdint>

struct MatrixScatterAxisRectangle {
    Rect rectangle;            // top, left, bottom, right
    char variableName[256];    // zero-terminated
    double minimum;
    double maximum;
    double step;
    int32_t kind;              // 0 lower X, 1 upper X, 2 left Y, 3 right Y
};
