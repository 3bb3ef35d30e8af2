#pragma once
// The start of a distribution or dot chart's drawing. The port takes the usual orientation
// and these charts' text (10-point plain Helvetica through the text layout engine) with a
// one-pixel pen; begun on a window, its world is the data range widened by the chart's
// borders. The axis request of a chart that stands upright or lies on its side names its
// ranges once, the first range along X upright, and answers as the viewer's request does.
#include "charts/common/ChartContext.h"
#include "graphics/port/GraphicsPort.h"
#include "viewer/core/ViewersSwapSpace.h"

#include <utility>

inline void TakeThePlainChartText(GraphicsPort* port)
{
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->PenThickness(1, 1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
}

inline void BeginThePlainChartWorld(const TheViewersSwapSpace& chart, GraphicsPort* port, WindowRef window,
                                    double xMin, double xMax, double yMin, double yMax)
{
    port->BeginDrawing(window, 1);
    const double mx = (xMax - xMin) * chart.borderX, my = (yMax - yMin) * chart.borderY;
    port->World(xMin - mx, yMin - my, xMax + mx, yMax + my);
    TakeThePlainChartText(port);
}

// One range of an axis request: its limits and step, its logarithmic limits and the raw
// range it was found from.
struct AxisRequestRange {
    double *min, *max, *step, *log0, *log1;
    const double* raw;
};

// The request of a chart whose first range lies along X when it stands upright and along Y
// when it lies on its side.
struct SidewaysAxisRequest {
    AxisRequestRange x, y;
    SidewaysAxisRequest(bool upright, AxisRequestRange first, AxisRequestRange second) : x(first), y(second)
    {
        if (!upright) std::swap(x, y);
    }
    int Request(ChartServices& services) const
    {
        return services.GetNewAxisPropertyForBinaryAxis(x.min, x.max, x.step, y.min, y.max, y.step, x.log0, x.log1,
                                                        y.log0, y.log1, x.raw[0], x.raw[1], y.raw[0], y.raw[1], -1, -1,
                                                        nullptr);
    }
};
