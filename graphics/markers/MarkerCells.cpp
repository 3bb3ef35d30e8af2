/*
 * Draws the parts of a list cell, a colour swatch and a marker, through a context the caller
 * passes in, leaving that context's graphics state as it was.
 */
#include "graphics/markers/MarkerCells.h"

#include "graphics/markers/SymbolMod.h"
#include "platform/draw/Quartz.h"

Rect SwatchOfCell(const Rect& cell)
{
    // A cell from top 10 to bottom 27 gives middle 18, so the swatch runs from 14 to 23.
    const int16_t middle = static_cast<int16_t>((cell.top + cell.bottom) / 2);
    return Rect{static_cast<int16_t>(middle - 4), static_cast<int16_t>(cell.left + 5), static_cast<int16_t>(middle + 5),
                static_cast<int16_t>(cell.left + 14)};
}

void FillCellRect(CGContextRef context, const Rect& r, const RGBColor& colour, bool frame)
{
    if (!context) return;
    // The colours set here must not reach the cells drawn after this one.
    CGContextSaveGState(context);
    CGContextSetRGBFillColor(context, colour.red / 65535.0, colour.green / 65535.0, colour.blue / 65535.0, 1.0);
    CGContextFillRect(context, CGRectMake(r.left, r.top, r.right - r.left, r.bottom - r.top));
    if (frame) {
        CGContextSetRGBStrokeColor(context, 0, 0, 0, 1.0);
        // Half a pixel of inset keeps the one-pixel line inside the filled area: edges 5 and 14
        // are stroked at 5.5 and 13.5.
        CGContextStrokeRectWithWidth(context, CGRectMake(r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1),
                                     1.0);
    }
    CGContextRestoreGState(context);
}

void DrawMarkerInCell(CGContextRef context, SymbolMod* marker, int x, int y, int sizeStep, RGBColor colour)
{
    if (!context || !marker) return;
    CGContextSaveGState(context);
    // The marker object may be in use with another context, so its own is kept here and put back
    // after drawing.
    CGContextRef before = marker->GetCGRefForDrawing();
    marker->ProvideTheCGRefForDrawing(context);
    marker->SetPortMagnification(1.0);
    marker->DrawSymbol(x, y, sizeStep, &colour);
    marker->ProvideTheCGRefForDrawing(before);
    CGContextRestoreGState(context);
}
