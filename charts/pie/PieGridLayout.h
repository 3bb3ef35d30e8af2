#pragma once
// What the pie grids share, flat (charts 13, 101, 102) and in 3-D: their variables and the
// checks of their data, the slices' explosions and colours, the glyphs' totals for the
// sizing modes, the grid of equal cells over the chart's pane, the click regions, the manual
// labels' state a run of glyphs draws with, and the legend's entries.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <vector>

class Bx_XYOffset_Vector;
class BXVirtualDataBase;
class ChartServices;
struct ChartContext;
class GraphicsPort;
struct ObjectParameters;
class ShortXYVectorWithDataPointer;

// The glyph variables: list 0, or none when a date or time variable is among them
// (`dateOrTime` then set).
std::vector<int32_t> ThePieGridVariables(ChartServices& services, BXVirtualDataBase* view, bool* dateOrTime);

// True when a pie grid can show `objects` objects (1 to `most`). Otherwise the screen's pane
// gets its tip and, for too many, says why it stays blank.
bool ThePieGridObjectsFit(ChartServices& services, GraphicsPort* port, bool screen, long objects, long most);

// A variable gives a pie: no negative value (it would draw as a positive share) and a
// positive sum.
bool TheValuesMakeAPie(const double* values, long objects);

// Each object's slice explosion, its row's ratio state; rows beyond the states (or without
// them) are not pulled out.
std::vector<double> ThePieExplosions(ChartServices& services, const ChartContext& context, const std::vector<long>& rows);

// Slice colours, one per object position (the legend and glyphs index them modulo 256): the
// objects' own colours when `objectColours`, else the chart's slice colours.
std::vector<RGBColor> ThePieSliceColours(const ChartContext& context, bool objectColours, long objects,
                                         ObjectParameters** list);

// A kind-18 (ring) or kind-20 (segment) region for the click engine, in port pixels.
void OfferThePieGridRegion(ChartServices& services, int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The largest glyph total and the smallest positive one (undefined when none is), each the
// sum of a glyph's defined magnitudes (only its finite ones when `finiteOnly`).
struct PieGlyphTotals {
    double largest = 0, smallestPositive = 0;
};
PieGlyphTotals ThePieGlyphTotals(double* const* values, long glyphs, long objects, bool finiteOnly);

// `glyphs` cells, `columns` to a row, over the chart's pane: the cells' whole-pixel sizes
// divide the exact area, and they stand from the frame's corner. With more than one glyph
// and a positive spacing each cell is shrunk on every side by that share of its size: the
// exact cell by the share itself; the pixel cell by the share cut to whole pixels
// (`wholeShare`), or its moved sides cut to whole pixels.
struct PieGridCells {
    std::vector<longRect> cells;
    std::vector<DFPRect> exact;
};
PieGridCells LayOutThePieGrid(const ChartContext& context, long glyphs, long columns, double spacing, bool wholeShare);

// The manual labels' state of a pie grid's drawing: the viewer's on screen; in output,
// scratch copies (of the chart's offset records in `offsetSlot`), freed with the state, so
// an output drawing leaves the screen's labels as they were.
class PieGridLabelState {
public:
    PieGridLabelState(ChartContext& context, bool screen, int offsetSlot);
    ~PieGridLabelState();
    PieGridLabelState(const PieGridLabelState&) = delete;
    PieGridLabelState& operator=(const PieGridLabelState&) = delete;

    ShortXYVectorWithDataPointer** list;
    GraphicsPort** port;
    DFPRect* bounds;
    Bx_XYOffset_Vector** offsets;

private:
    ShortXYVectorWithDataPointer* scratchList = nullptr;
    GraphicsPort* scratchPort = nullptr;
    DFPRect scratchBounds;
    Bx_XYOffset_Vector* scratchOffsets = nullptr;
};

// The legend entries of a pie grid's objects, each bounded to 255 characters: their names,
// or with one glyph variable (`withValues`) the text "Show:" asks for, in the number format
// of the glyphs' variable once glyphs were drawn (2 decimals before). False, with no
// entries, when the values' sum is not positive, so that no share can be told; only the
// defined, finite values count towards it when `finiteOnly`.
struct PieGridLegendEntries {
    std::vector<std::vector<char>> texts;
    std::vector<char*> entries;
};
bool MakeThePieGridLegendEntries(ChartServices& services, long objects, char** names, const double* values,
                                 bool withValues, int show, bool glyphsDrawn, int32_t format, unsigned decimals,
                                 bool finiteOnly, PieGridLegendEntries* out);
