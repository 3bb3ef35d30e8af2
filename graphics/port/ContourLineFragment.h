#pragma once
// One segment of one contour level inside one triangle, in device pixels of the port that
// made it. The fragment generator of GraphicsPort makes it on the heap; the caller deletes
// it. Invariant: x1 <= x2 (the ends are swapped, x and y together, when needed).
#include <cstdint>

struct ContourLineFragment {
    int32_t x1;       // start x
    int32_t x2;       // end x
    int32_t y1;       // start y
    int32_t y2;       // end y
    int32_t length;   // pixels, truncated
    int32_t midX;
    int32_t midY;
    double angle;     // degrees, -90 to 90; a segment rising to the right is positive
    double level;
};
