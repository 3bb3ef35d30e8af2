#pragma once
// The start of a box chart's drawing: the port begun on the viewer's window, its world the
// data range widened by the chart's borders, the usual orientation and the chart's font; and
// the looks the box charts draw their cells and plain lines in.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/distribution/BoxFigureDrawing.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"

#include <memory>
#include <new>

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

// The look of series slot i (slots repeat after the chart's series count).
inline void TakeTheBoxSlotLook(BXGraphicsViewerWindow* v, long i, BoxSlotLook* look)
{
    const auto s = static_cast<size_t>(i % kSeriesCount);
    look->fill = v->chart.boxColour[s];
    look->line = v->chart.boxOutlineColour[s];
    look->thickness = v->chart.boxFlags[0][s];
    look->filled = v->chart.boxFlags[1][s] != 0;
    look->pattern.reset();
    if (v->chart.boxByte[s] && GetApplicationPattern(v->chart.boxFillPattern[s], &look->fill, &look->record))
        look->pattern.reset(new (std::nothrow) PatternMod(&look->record));
}

// The dash mask of a line type (types count from 1): solid (null) for none.
inline const char* BoxLineMask(int lineType)
{
    return TheGlobalApplicationClass && lineType >= 1
               ? TheApplicationDrawingResources()->GetPointerToLineTypeCharArray(lineType - 1)
               : nullptr;
}

// The eighth line type's mask, the dotted lines of the quartiles and the category lines.
inline const char* BoxDottedMask()
{
    return TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetPointerToLineTypeCharArray(7) : nullptr;
}

// What a box chart's cells of chart form `form` share, as the palette ("Type:", "Whisk:",
// "Add:", the mean marker's check box) and the chart's default line set it, with the
// viewer's error bars; which statistics the chart has is the caller's to say.
inline BoxCellChart TheBoxCellChart(BXGraphicsViewerWindow* v, GraphicsPort* port, int form, double yMin, double yMax)
{
    BoxCellChart cells;
    cells.form = form;
    cells.type = v->GetPallettesPopupMenuValue(0);
    cells.notched = cells.type == 2;
    cells.whisk = v->GetPallettesPopupMenuValue(1);
    cells.add = v->GetPallettesPopupMenuValue(2);
    cells.showMean = v->GetPallettesCheckBoxValue(0) != 0;
    cells.defaultLine = v->chart.otherObjectsLineColour;
    cells.defaultThickness = v->chart.frameLineThickness == 255 ? 1 : v->chart.frameLineThickness;
    cells.meanMarkerHeight = (yMax - yMin) / 100;
    cells.dottedMask = BoxDottedMask();
    cells.errorBar = [v, port](double x, double y, double half, int thickness, int capWidth, RGBColor* colour) {
        v->DrawErrorBar(0, x, y, half, half, thickness, capWidth, colour, 1, port);
    };
    return cells;
}
