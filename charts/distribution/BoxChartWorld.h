#pragma once
// The start of a box chart's drawing: the port begun on the viewer's window, its world the
// data range widened by the chart's borders, the usual orientation and the chart's font; and
// the looks the box charts draw their cells and plain lines in.
#include "viewer/core/BXGraphicsViewerWindow.h"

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

// The look of a box chart's cell: the fill and outline colours of its series slot, the
// outline's thickness, whether it is filled, and the slot's fill pattern where it has one.
struct BoxSlotLook {
    RGBColor fill{}, line{};
    int thickness = 1;
    bool filled = true;
    std::unique_ptr<PatternMod> pattern;
    PatternDepotCoveringAllTypesOfPatterns record{};
};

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
