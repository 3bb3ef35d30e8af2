#pragma once
// The boxes of the fills a basin drawing traced, in the order drawn, each with its colour:
// the drawings' cells and layers are filled rectangles, so a fill's box says where it went.
#include "graphics/contouring/tests/ContourTraceCanvas.h"

#include <algorithm>
#include <vector>

namespace basin_testing {

struct FillBox {
    double x0, y0, x1, y1;
    double colour[3];
};

inline std::vector<FillBox> FillBoxes(const ContourTraceCanvas& canvas, const DrawTraceCapture& trace)
{
    std::vector<FillBox> boxes;
    for (const auto& p : canvas.Paths(trace)) {
        if (p.operation != "fill") continue;
        FillBox b{1e300, 1e300, -1e300, -1e300, {p.colour[0], p.colour[1], p.colour[2]}};
        for (const auto& q : p.points) {
            b.x0 = std::min(b.x0, q.first), b.x1 = std::max(b.x1, q.first);
            b.y0 = std::min(b.y0, q.second), b.y1 = std::max(b.y1, q.second);
        }
        boxes.push_back(b);
    }
    return boxes;
}

} // namespace basin_testing
