#pragma once
// Bars drawn with their edges on whole device pixels, so that a drawing into an image and
// the same drawing into a PDF put every edge of the many narrow bars of a small histogram
// on the same pixel; fractional edges fall on either side between the two.
#include "graphics/port/GraphicsPort.h"

#include <cmath>

// Pixels are the port's device pixels; a bar with a non-finite corner is left as it is.
inline void SnapTheHistogramBarToPixels(GraphicsPort* port, double* x1, double* y1, double* x2, double* y2)
{
    if (!std::isfinite(*x1) || !std::isfinite(*x2) || !std::isfinite(*y1) || !std::isfinite(*y2)) return;
    int h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    port->GetIntegerCoordinates(*x1, *y1, &h1, &v1);
    port->GetIntegerCoordinates(*x2, *y2, &h2, &v2);
    // A whole pixel maps back to the world at its centre; the edge is half a pixel before.
    auto edge = [port](int h, int v, double* x, double* y) {
        double xa = 0, ya = 0, xb = 0, yb = 0;
        port->GetWorldCoordinates(h, v, &xa, &ya);
        port->GetWorldCoordinates(h + 1, v + 1, &xb, &yb);
        *x = xa - (xb - xa) / 2;
        *y = ya - (yb - ya) / 2;
    };
    edge(h1, v1, x1, y1);
    edge(h2, v2, x2, y2);
}
