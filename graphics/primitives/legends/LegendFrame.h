#pragma once
// The steps every standard legend shares: the prologue that begins drawing, sets the world
// to the box and paints its background and frame; the row geometry of the legend font;
// the swatch and name of one row; the measuring bracket. Internal to the legend drawers.
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/port/GraphicsPort.h"

#include <cstddef>
#include <cstdint>

namespace legend {

// The row geometry measured in the legend font.
struct Rows {
    int a = 0;       // ascent of "A"
    int h = 0;       // item height
    int m = 0;       // half margin
    int g = 0;       // gap between rows
    int32_t boxLeft = 0, boxTop = 0;
    // Row i's top and bottom, held as 16-bit values (saturating).
    int16_t Top(long i) const;
    int16_t Bottom(long i) const;
    double SwatchLeft() const { return boxLeft + m; }
    double SwatchRight() const { return boxLeft + m + h; }
};

// Item heights: plain a + 4; the marker kinds trunc(a + 4 + markerSize / 1.2); a alone.
enum class ItemHeight { kPlain, kMarker, kAscent };
Rows MeasureRows(GraphicsPort* port, const longRect* box, ItemHeight kind, double markerSize);

// Begins drawing, world = box with y down, Unicode text, the legend font; fills and frames
// the box at full opacity as the record says; pen 1 after.
void BeginLegend(GraphicsPort* port, OpaqueWindowPtr* window, const longRect* box, const ViewerStandardLegendProperty* record);
// The legend font again (name, style, size; rotation 0).
void SetLegendFont(GraphicsPort* port, const ViewerStandardLegendProperty* record);
// The name of a row, drawn from x on the row's baseline in the text colour (nothing for a
// null text).
void DrawRowName(GraphicsPort* port, const ViewerStandardLegendProperty* record, const Rows& rows, long i, double x,
                 const char* name);
// The swatch square of row i filled with a colour, or with the application's pattern
// (left unfilled when the pattern cannot be made).
void FillSwatch(GraphicsPort* port, const Rows& rows, long i, const RGBColor* colour);
void FillSwatchWithPattern(GraphicsPort* port, const Rows& rows, long i, int patternNumber, const RGBColor* colour);
void OutlineSwatch(GraphicsPort* port, const Rows& rows, long i, const RGBColor* colour, int pen);
// The end of most kinds: the final colour as QuickDraw's current fore colour.
void SetQuickDrawForeColour(const RGBColor* colour);
// Whether drawing stops after row i: its top passed 32000 (stop32000), or rows have left
// the 16-bit range.
bool StopAfterRow(const Rows& rows, long i, bool stop32000);

// The measuring bracket: begin drawing, world as the drawers set it, the font; end.
void BeginMeasure(GraphicsPort* port, OpaqueWindowPtr* window, const longRect* box, const char* font, BXFontStyle style,
                  int size);
// The widest of the texts (0 for none), measured on the port.
int WidestText(GraphicsPort* port, const char* const* texts, long count);
// 2m + h + rows (h + g) as 16-bit sums; the offset stops growing once it passed 31999.
long StackHeight(const Rows& rows, long extraRows);
// Writes the three results when the pointers are given.
void WriteMeasure(long* width, long* height, long* itemHeight, long w, long h, long item);

// A usable order entry for row i of count items: the order list's when one is given and
// the count is at most 255, else i.
long ItemOfRow(const unsigned char* order, long count, long i);
// The name of structural contour level i: "i × step + 1" and " %".
void ContourLevelLabel(long i, double step, char* text, size_t size);
// Names of the list at a position; null outside the list.
const char* ListName(SearchableBxNamedObjectList* names, long position);
long ListSize(SearchableBxNamedObjectList* names);

} // namespace legend
