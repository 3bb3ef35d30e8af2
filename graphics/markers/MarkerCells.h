#pragma once
// The look of a row in the lists that show one (a colour and a marker), drawn into a list
// cell through the Quartz context the list hands its cell drawers: a colour swatch 9 by 9
// pixels from 5 pixels right of the cell's left edge, vertically centred (top at the centre
// minus 4), and the marker centred 30 pixels right of the left edge.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"

class SymbolMod;

// The swatch's rectangle in a cell.
Rect SwatchOfCell(const Rect& cell);
// A rectangle filled with a colour and, when asked, framed in black one pixel inside.
void FillCellRect(CGContextRef context, const Rect& r, const RGBColor& colour, bool frame);
// A marker centred at (x, y) in a size step and colour, drawn through the context; the
// drawer's own context is given back afterwards.
void DrawMarkerInCell(CGContextRef context, SymbolMod* marker, int x, int y, int sizeStep, RGBColor colour);
