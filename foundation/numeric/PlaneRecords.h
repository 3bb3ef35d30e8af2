#pragma once
// The system's own plane records beside the Toolbox Rect: 32-bit rectangles for screen and
// page pixels, rectangles of doubles for world coordinates, and 32-bit points. Both
// rectangle kinds hold top, bottom, left, right (unlike Rect's top, left, bottom, right),
// so conversions always map by field name.
#include <cstdint>

struct longPoint {
    int32_t v;   // first member: vertical (or row)
    int32_t h;   // second member: horizontal (or column)
};

struct longRect {
    int32_t top;
    int32_t bottom;
    int32_t left;
    int32_t right;
};

struct DFPRect {
    double top;
    double bottom;
    double left;
    double right;
};

// Four points listed around a quadrilateral, each x then y.
struct FourCorners {
    struct {
        int32_t x;
        int32_t y;
    } corner[4];
};
