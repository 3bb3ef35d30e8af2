#pragma once
// The start of a box chart's drawing: the port begun on the viewer's window, its world the
// data range widened by the chart's borders, the usual orientation and the chart's font; and
// the looks the box charts draw their cells and plain lines in.
#include "charts/common/ChartContext.h"
#include "charts/distribution/BoxFigureDrawing.h"

#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "viewer/core/ViewersSwapSpace.h"

#include <memory>
#include <new>

inline void BeginTheBoxChartWorld(ChartContext& c, GraphicsPort* port, double xMin, double xMax, double yMin,
                                  double yMax, const char* font, BXFontStyle style, int size)
{
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    const double mx = (xMax - xMin) * c.chart.borderX, my = (yMax - yMin) * c.chart.borderY;
    port->World(xMin - mx, yMin - my, xMax + mx, yMax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont(font);
    port->SetFontStyle(style);
    port->SetTextSize(size);
}

// The look of series slot i (slots repeat after the chart's series count).
inline void TakeTheBoxSlotLook(ChartContext& c, long i, BoxSlotLook* look)
{
    const auto s = static_cast<size_t>(i % kSeriesCount);
    look->fill = c.chart.boxColour[s];
    look->line = c.chart.boxOutlineColour[s];
    look->thickness = c.chart.boxFlags[0][s];
    look->filled = c.chart.boxFlags[1][s] != 0;
    look->pattern.reset();
    if (c.chart.boxByte[s] && c.services.GetApplicationPattern(c.chart.boxFillPattern[s], &look->fill, &look->record))
        look->pattern.reset(new (std::nothrow) PatternMod(&look->record));
}

// The dash mask of a line type (types count from 1): solid (null) for none.
inline const char* BoxLineMask(ChartContext& c, int lineType)
{
    return lineType >= 1 ? c.services.GetPointerToLineTypeCharArray(lineType - 1) : nullptr;
}

// The eighth line type's mask, the dotted lines of the quartiles and the category lines.
inline const char* BoxDottedMask(ChartContext& c) { return c.services.GetPointerToLineTypeCharArray(7); }

// What a box chart's cells of chart form `form` share, as the palette ("Type:", "Whisk:",
// "Add:", the mean marker's check box) and the chart's default line set it, with the
// viewer's error bars; which statistics the chart has is the caller's to say.
inline BoxCellChart TheBoxCellChart(ChartContext& c, GraphicsPort* port, int form, double yMin, double yMax)
{
    BoxCellChart cells;
    cells.form = form;
    cells.type = c.services.GetPallettesPopupMenuValue(0);
    cells.notched = cells.type == 2;
    cells.whisk = c.services.GetPallettesPopupMenuValue(1);
    cells.add = c.services.GetPallettesPopupMenuValue(2);
    cells.showMean = c.services.GetPallettesCheckBoxValue(0) != 0;
    cells.defaultLine = c.chart.otherObjectsLineColour;
    cells.defaultThickness = c.chart.frameLineThickness == 255 ? 1 : c.chart.frameLineThickness;
    cells.meanMarkerHeight = (yMax - yMin) / 100;
    cells.dottedMask = BoxDottedMask(c);
    ChartServices* services = &c.services;
    cells.errorBar = [services, port](double x, double y, double half, int thickness, int capWidth, RGBColor* colour) {
        services->DrawErrorBar(0, x, y, half, half, thickness, capWidth, colour, 1, port);
    };
    return cells;
}
