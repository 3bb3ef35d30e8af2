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
