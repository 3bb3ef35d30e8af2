#pragma once
// Where a chart's legend is drawn: its rectangle is kept at the legend's corner on the chart,
// and it is drawn moved by the page's global offset (the passes that draw the page shifted
// give a non-zero one), on the port that draws it, whose dimensions become that rectangle.
#include "foundation/records/RectangleRecords.h"
#include "graphics/port/GraphicsPort.h"

#include <cstdint>
#include <cstdlib>

// The rectangle as drawn; the port's dimensions are set to it.
inline longRect ShowTheLegendOnThePort(GraphicsPort* port, const longRect& rect, const int32_t globalOffset[2])
{
    const int32_t dx = globalOffset[0], dy = globalOffset[1];
    longRect shown{rect.top + dy, rect.bottom + dy, rect.left + dx, rect.right + dx};
    port->ChangeGraphicsPortDimensions(shown);
    return shown;
}

// The same in a chart's pass: the page's offset moves the legend on screen only (output
// draws the page unshifted).
inline longRect ShowTheLegendInThePass(GraphicsPort* port, const longRect& rect, bool screen,
                                       const int32_t globalOffset[2])
{
    const int32_t none[2] = {0, 0};
    return ShowTheLegendOnThePort(port, rect, screen ? globalOffset : none);
}

// Whether a legend stands where it was put at (left, top), a corner of its chart's frame,
// and so was never moved by the user: a page shown at another scale or window size maps the
// frame precisely and rounds it, and the legend in whole pixels, so the two part by a pixel
// or so.
inline bool LegendStandsWhereItWasPut(const longRect& legend, int32_t left, int32_t top)
{
    constexpr int32_t kRemapRounding = 3;
    return std::abs(legend.left - left) <= kRemapRounding && std::abs(legend.top - top) <= kRemapRounding;
}
