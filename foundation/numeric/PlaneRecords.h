#pragma once
// The system's own plane records beside the Toolbox Rect and Point: the rectangles (in
// RectangleRecords.h), 32-bit points and four-cornered outlines.
#include "foundation/records/RectangleRecords.h"

#include <cstdint>

struct longPoint {
    int32_t v;   // first member: vertical (or row)
    int32_t h;   // second member: horizontal (or column)
};

// Four points listed around a quadrilateral, each x then y.
struct FourCorners {
    struct {
        int32_t x;
        int32_t y;
    } corner[4];
};

// The box of one movable label of a chart: a flag (written as 0), the point the label
// belongs to, then the label box as top, left, bottom, right.
struct ObjectNameBox {
    int16_t flag;
    int16_t anchorV;
    int16_t anchorH;
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};
