#pragma once
// The system's own rectangles: 32-bit integer ones for screen and page pixels and
// double ones for world coordinates. Both keep their sides in the order top, bottom,
// left, right, unlike the Toolbox Rect (top, left, bottom, right): conversions map by
// name, never by position.
#include <cstdint>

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
