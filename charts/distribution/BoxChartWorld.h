#pragma once
// The start of a box chart's drawing: the port begun on the viewer's window, its world the
// data range widened by the chart's borders, the usual orientation and the chart's font.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "graphics/port/GraphicsPort.h"

inline void BeginTheBoxChartWorld(BXGraphicsViewerWindow* v, GraphicsPort* port, double xMin, double xMax, double yMin,
                                  double yMax, const char* font, BXFontStyle style, int size)
{
    port->BeginDrawing(v->GetWindowPtr(), 1);
    const double mx = (xMax - xMin) * v->chart.borderX, my = (yMax - yMin) * v->chart.borderY;
    port->World(xMin - mx, yMin - my, xMax + mx, yMax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont(font);
    port->SetFontStyle(style);
    port->SetTextSize(size);
}
