// Widening a result table's columns to hold their texts (see TableFitting.h).
#include "graphics/tables/TableFitting.h"

#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {
// The drawing starts a left-justified text 2 units in from its cell's left edge; the same
// margin is kept at the right, so that no text touches a divider.
constexpr long kTextMargin = 2;

bool HoldsText(BXTableObjects* table, long column, long row)
{
    if (column < 0 || column >= table->GetNumColumns() || !table->CellExist(column, row)) return false;
    const char* text = table->GetPointerToCellContent(column, row);
    return text && text[0];
}
} // namespace

int WidenTheColumnsToTheirTexts(BXTableObjects* table, GraphicsPort* port)
{
    if (!table) return 0;
    // A viewer between drawings has no port of its own: a port of the table's own then
    // measures, as the drawing does, through the text layout.
    auto measure = std::unique_ptr<GraphicsPort>(port ? new (std::nothrow) GraphicsPort(port)
                                                      : new (std::nothrow) GraphicsPort(longRect{0, 1, 0, 1}));
    if (!measure) return 0;
    measure->SetPortMagnification(1.0);
    measure->SetPortATSUMode(1);
    const long columns = table->GetNumColumns(), rows = table->GetNumRows();
    int grown = 0;
    for (long c = 0; c < columns; ++c) {
        long needed = 0;
        for (long r = 0; r < rows; ++r) {
            if (!HoldsText(table, c, r)) continue;
            const int code = table->GetCellTextJustification(c, r);
            if (code != kTableJustifyLeft && code != kTableJustifyCentre && code != kTableJustifyRight) continue;
            if (!table->GetClippingStateForCell(c, r)) {
                // An overflowing text may run over empty neighbours, as titles and notes do;
                // only one that would cover a neighbour's text needs the room.
                const bool left = code != kTableJustifyLeft && HoldsText(table, c - 1, r);
                const bool right = code != kTableJustifyRight && HoldsText(table, c + 1, r);
                if (!left && !right) continue;
            }
            measure->SetFont(table->GetCellFont(c, r));
            measure->SetFontStyle(static_cast<BXFontStyle>(table->GetCellFontStyle(c, r)));
            measure->SetTextSize(table->GetCellFontSize(c, r));
            needed = std::max<long>(needed, measure->GetStringWidth(table->GetPointerToCellContent(c, r)) + 2 * kTextMargin);
        }
        if (needed > table->GetCellWidth(c, 0)) {
            table->SetColumnWidth(c, needed);
            ++grown;
        }
    }
    return grown;
}
