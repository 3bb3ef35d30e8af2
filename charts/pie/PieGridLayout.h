#pragma once
// What the pie grids share, flat (charts 13, 101, 102) and in 3-D: the glyphs' totals for
// the sizing modes, the grid of equal cells over the chart's pane, and the manual labels'
// state a run of glyphs draws with, and the legend's entries.
#include "foundation/records/RectangleRecords.h"

#include <cstdint>
#include <vector>

class Bx_XYOffset_Vector;
class ChartServices;
struct ChartContext;
class GraphicsPort;
class ShortXYVectorWithDataPointer;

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
