// The swatch kinds of the standard legends: pies and histograms, wind roses, transparent
// 3-D histograms, box plots, structural contours and thematic fills.
#include "graphics/primitives/legends/StandardLegends.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/text/CoreText.h"
#include "graphics/primitives/legends/LegendFrame.h"
#include "platform/draw/QuickDraw.h"

#include <cstdio>
#include <cstring>

using namespace legend;

namespace {

// The rows every swatch kind draws alike. Each kind says where its swatch colour, pattern
// and outline come from.
struct SwatchRow {
    // The colours are borrowed pointers, so what they point to must last until the row has been
    // drawn.
    const RGBColor* fill = nullptr;   // null: no fill
    int pattern = -1;                 // the pattern number when the swatch is patterned
    const RGBColor* outline = nullptr;
    // Each kind below replaces this with the item outline thickness, the frame thickness or 1.
    int outlinePen = 255;
    bool outlined = true;
};

void DrawSwatchRow(GraphicsPort* port, const Rows& rows, long i, const SwatchRow& row)
{
    // Zero is a valid pattern number, so only a negative one means a plain fill.
    if (row.pattern >= 0)
        FillSwatchWithPattern(port, rows, i, row.pattern, row.fill);
    else
        FillSwatch(port, rows, i, row.fill);
    // A row without an outline still hands its outline colour to the port, so the colour state
    // after the row does not depend on whether outlines are switched on.
    if (row.outlined) OutlineSwatch(port, rows, i, row.outline, row.outlinePen);
    else if (row.outline) port->RGBForeColor(row.outline);
}

// Whether item i is filled with its pattern: its flag (indexed like its colour), unless
// patterns are off.
bool Patterned(const unsigned char* flags, long i, int noPattern) { return flags && flags[i & 255] && !noPattern; }

double NameX(const Rows& rows) { return rows.SwatchRight() + 1.5 * rows.g; }

// A swatch in its palette colour, patterned when its flag says so.
void UsePalette(SwatchRow* row, const RGBColor* fill, const unsigned char* patternFlags,
                const unsigned short* patternNumbers, long i, int noPattern)
{
    // The colour is set in either case, because a patterned swatch is drawn with it too. A flag
    // without a list of pattern numbers falls back to the plain fill.
    row->fill = fill;
    if (Patterned(patternFlags, i, noPattern) && patternNumbers) row->pattern = patternNumbers[i & 255];
}

// A swatch outlined as the record says for items.
void UseItemOutline(SwatchRow* row, const RGBColor* outline, const ViewerStandardLegendProperty* record)
{
    row->outline = outline;
    row->outlinePen = GetItemOutlineLineThickness(record);
    // This is the one place that can switch the outline off; kinds that do not come through here
    // always outline their swatches.
    row->outlined = ShouldWeDrawItemOutlines(record);
}

// The pass of the plain swatch legends: the legend begun in its box, then row by row the
// swatch and the name that `swatchAndName(i, &row)` gives, until every row is drawn or the
// box is full; the pen is left in `finalColour`.
template <class SwatchAndName>
void DrawSwatchLegendRows(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect,
                          ViewerStandardLegendProperty* record, long count, RGBColor* finalColour,
                          SwatchAndName swatchAndName)
{
    BeginLegend(port, window, rect, record);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kPlain, 0);
    for (long i = 0; i < count; ++i) {
        // A fresh row each time, so whatever the callback leaves unset has its default and nothing
        // carries over from the row above.
        SwatchRow row;
        // The callback draws nothing itself. It fills in the row and returns the name, which may
        // be null, and both are used before it is called again.
        const char* name = swatchAndName(i, &row);
        DrawSwatchRow(port, rows, i, row);
        DrawRowName(port, record, rows, i, NameX(rows), name);
        if (StopAfterRow(rows, i, true)) break;
    }
    SetQuickDrawForeColour(finalColour);
    port->EndDrawing();
}

} // namespace

void DrawPieHistHeader(long count, char** names, RGBColor* colours, unsigned short* patternNumbers,
                       unsigned char* patternFlags, RGBColor* outline, long, longRect* rect, OpaqueWindowPtr* window,
                       GraphicsPort* port, ViewerStandardLegendProperty* record, int noPattern)
{
    if (!port || !rect || !record) return;
    // The outline colour is passed twice over: for the swatches, and as the colour the pen is left
    // in. Colours and patterns repeat after 256 items, while the names are indexed by the full i.
    DrawSwatchLegendRows(port, window, rect, record, count, outline, [&](long i, SwatchRow* row) {
        UsePalette(row, colours ? &colours[i & 255] : nullptr, patternFlags, patternNumbers, i, noPattern);
        UseItemOutline(row, outline, record);
        return names ? names[i] : nullptr;
    });
}

void DrawPieHistHeaderPlainWindRose(long count, char** names, RGBColor* colours, unsigned short* patternNumbers,
                                    unsigned char* patternFlags, RGBColor* finalColour, long, longRect* rect,
                                    OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                    int noPattern)
{
    if (!port || !rect || !record) return;
    DrawSwatchLegendRows(port, window, rect, record, count, finalColour, [&](long i, SwatchRow* row) {
        // The calm class has an empty swatch.
        if (i > 0) UsePalette(row, colours ? &colours[i & 255] : nullptr, patternFlags, patternNumbers, i, noPattern);
        // Swatches are framed like the legend box, in its colour and thickness, so the empty first
        // swatch remains visible and the item outline setting has no effect here.
        row->outline = &record->frameColour;
        row->outlinePen = GetFrameLineThickness(record);
        return names ? names[i] : nullptr;
    });
}

// The first and last of the count rows have no swatch. With count = 6, row 0 is the heading
// names[0], rows 1 to 4 are classes with swatches, row 5 is the total and row 6 the footnote. The
// last name, names[count - 1], is not drawn because the total takes its row.
void DrawPieHistHeaderForWindRoseFrequency(long count, char** names, const char* footnote, RGBColor* colours,
                                           unsigned short* patternNumbers, unsigned char* patternFlags, RGBColor* finalColour,
                                           long, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                           ViewerStandardLegendProperty* record, int noPattern, long totalCount)
{
    if (!port || !rect || !record) return;
    BeginLegend(port, window, rect, record);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kPlain, 0);
    long i = 0;
    // Once a row reports that the box is full, this keeps the classes, the total and the footnote
    // from being drawn below it.
    bool stopped = false;
    if (count >= 1) {
        DrawRowName(port, record, rows, 0, rows.SwatchLeft(), names ? names[0] : nullptr);
        stopped = StopAfterRow(rows, 0, true);
    }
    for (i = 1; !stopped && i <= count - 2; ++i) {
        const long j = i & 255;
        SwatchRow row;
        UsePalette(&row, colours ? &colours[j] : nullptr, patternFlags, patternNumbers, i, noPattern);
        row.outline = &record->frameColour;
        row.outlinePen = GetFrameLineThickness(record);
        DrawSwatchRow(port, rows, i, row);
        DrawRowName(port, record, rows, i, NameX(rows), names ? names[i] : nullptr);
        stopped = StopAfterRow(rows, i, true);
    }
    // At least two rows are needed, as with count = 1 the total would be written over the heading
    // in row 0.
    if (!stopped && count >= 2) {
        char total[64];
        std::snprintf(total, sizeof total, "N = %ld", totalCount);
        DrawRowName(port, record, rows, count - 1, rows.SwatchLeft(), total);
        stopped = StopAfterRow(rows, count - 1, true);
        // The footnote goes one row below the total, so it is the first thing to be dropped when
        // space runs out.
        if (!stopped && footnote && footnote[0]) DrawRowName(port, record, rows, count, rows.SwatchLeft(), footnote);
    }
    SetQuickDrawForeColour(finalColour);
    port->EndDrawing();
}

void DrawPieHistHeaderFor3DHistTransp(long count, char** names, RGBColor* colours, unsigned short* patternNumbers,
                                      unsigned char* patternFlags, RGBColor* outline, long, longRect* rect,
                                      OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                      int noPattern, unsigned char* transparencies)
{
    if (!port || !rect || !record) return;
    // The row's washed-out colour lives while its swatch is drawn.
    RGBColor shown{0, 0, 0};
    // The row holds a pointer to shown, so the colour is declared outside the lambda; a local one
    // would be gone before the swatch is drawn. Each call overwrites it for the next row.
    DrawSwatchLegendRows(port, window, rect, record, count, outline, [&](long i, SwatchRow* row) {
        const long j = i & 255;
        // A transparent bar shows its colour washed out: saturation times (1 - t/100).
        shown = RGBColor{0, 0, 0};
        if (colours) {
            HSVColor hsv;
            RGB2HSV(&colours[j], &hsv);
            // Without a transparency list t is 0 and the saturation is kept.
            const double t = transparencies ? transparencies[j] : 0;
            const double s = hsv.saturation * (1.0 - t / 100.0);
            // A saturation of 50000 with t = 50 becomes 25000. A t above 100 makes the product
            // negative, which has to be caught before the cast to an unsigned type.
            hsv.saturation = s < 0 ? 0 : (uint16_t)s;
            HSV2RGB(&hsv, &shown);
        }
        UsePalette(row, colours ? &shown : nullptr, patternFlags, patternNumbers, i, noPattern);
        UseItemOutline(row, outline, record);
        return names ? names[i] : nullptr;
    });
}

void DrawBoxAndWiskerHeader(long count, char** names, RGBColor* fillColours, unsigned short* patternNumbers,
                            unsigned char* patternFlags, unsigned char* fillShown, RGBColor* finalColour,
                            RGBColor* outlineColours, long, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                            ViewerStandardLegendProperty* record, int noPattern)
{
    if (!port || !rect || !record) return;
    DrawSwatchLegendRows(port, window, rect, record, count, finalColour, [&](long i, SwatchRow* row) {
        const long j = i & 255;
        // An item whose fill is not shown, or any item when there are no flags, keeps an empty
        // swatch but still gets its outline.
        if (fillShown && fillShown[j])
            UsePalette(row, fillColours ? &fillColours[j] : nullptr, patternFlags, patternNumbers, i, noPattern);
        // Each item has its own outline colour here, so the colour the pen is left in comes as a
        // separate argument.
        UseItemOutline(row, outlineColours ? &outlineColours[j] : nullptr, record);
        return names ? names[i] : nullptr;
    });
}

// Levels start at 1 and not at 0: a step of 2 gives the levels 1, 3 and 5. The measure and the
// draw both build their text here, so a change of format reaches the two together.
void legend::ContourLevelLabel(long i, double step, char* text, size_t size)
{
    char number[64];
    realtostr(number, sizeof number, i * step + 1);
    std::snprintf(text, size, "%s %%", number);
}

void DrawContourStructHeader(long count, double levelStep, RGBColor* colours, RGBColor* outline, long, longRect* rect,
                             OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record)
{
    if (!port || !rect || !record) return;
    BeginLegend(port, window, rect, record);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kPlain, 0);
    float line, fill, axis;
    // While the rows are drawn, the fill takes the opaqueness of the lines, so the swatches are as
    // opaque as their outlines. The three values read here are put back after the loop, which is
    // left only by its end or by break, so no path skips that.
    port->GetPortOpaqueness(&line, &fill, &axis);
    port->SetPortOpaqueness(line, line, axis);
    for (long i = 0; i < count; ++i) {
        SwatchRow row;
        row.fill = colours ? &colours[i & 255] : nullptr;
        row.outline = outline;
        row.outlinePen = GetFrameLineThickness(record);
        DrawSwatchRow(port, rows, i, row);
        char label[96];
        ContourLevelLabel(i, levelStep, label, sizeof label);
        DrawRowName(port, record, rows, i, NameX(rows), label);
        if (StopAfterRow(rows, i, false)) break;
    }
    port->SetPortOpaqueness(line, fill, axis);
    SetQuickDrawForeColour(outline);
    port->EndDrawing();
}

void DrawThematicUniqueFillLegend(long count, SearchableBxNamedObjectList* names, RGBColor** colours, void*, void*,
                                  unsigned char* order, RGBColor* outline, longRect* rect, OpaqueWindowPtr* window,
                                  GraphicsPort* port, ViewerStandardLegendProperty* record, int)
{
    // Unlike the marker kinds, this one needs an order list: without it nothing is drawn, not even
    // the box.
    if (!port || !rect || !record || !order) return;
    // An entry naming no item is repaired to its own row (an entry i mod 255 would show
    // item 0 twice and never item 255).
    const long checked = count < 256 ? count : 256;
    bool broken = false;
    for (long i = 0; i < checked; ++i)
        if (order[i] >= count) broken = true;
    // One bad entry resets the whole list, in the caller's own array: with count = 4, the order 2,
    // 0, 7, 1 becomes 0, 1, 2, 3. Replacing the 7 alone could show one item twice and leave
    // another out.
    if (broken)
        for (long i = 0; i < checked; ++i) order[i] = (unsigned char)i;
    DrawSwatchLegendRows(port, window, rect, record, count, outline, [&](long i, SwatchRow* row) {
        // Colour and name are both taken by item k, so they stay together whatever the order.
        const long k = order[i & 255];
        row->fill = colours ? colours[k] : nullptr;
        row->outline = outline;
        // The outline is a fixed single pixel, drawn whatever the record says about item outlines.
        row->outlinePen = 1;
        return ListName(names, k);
    });
}
