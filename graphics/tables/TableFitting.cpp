// Widening a result table's columns to hold their texts (see TableFitting.h).
#include "graphics/tables/TableFitting.h"

#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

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
// The width the text of cell (column, row) takes in its font, size and style, with its
// margins.
long TextWidth(BXTableObjects* table, GraphicsPort* measure, long column, long row)
{
    measure->SetFont(table->GetCellFont(column, row));
    measure->SetFontStyle(static_cast<BXFontStyle>(table->GetCellFontStyle(column, row)));
    measure->SetTextSize(table->GetCellFontSize(column, row));
    return measure->GetStringWidth(table->GetPointerToCellContent(column, row)) + 2 * kTextMargin;
}
} // namespace

namespace {
// Takes back what the columns grew beyond widest, the widest growth first: every grown column
// is held to one common width (never below the width it had), the largest that keeps the
// table within widest, or to its old width when even that does not.
void HoldTheGrowthWithin(BXTableObjects* table, const std::vector<long>& before, long widest)
{
    const long columns = table->GetNumColumns();
    auto total = [&](long level) {
        long sum = 0;
        for (long c = 0; c < columns; ++c)
            sum += std::max(before[c], std::min(table->GetCellWidth(c, 0), level));
        return sum;
    };
    long high = 0;
    for (long c = 0; c < columns; ++c) high = std::max(high, table->GetCellWidth(c, 0));
    if (total(high) <= widest) return;
    long low = 0;
    while (low < high) {
        const long level = low + (high - low + 1) / 2;
        if (total(level) <= widest) low = level;
        else high = level - 1;
    }
    for (long c = 0; c < columns; ++c) {
        const long held = std::max(before[c], std::min(table->GetCellWidth(c, 0), low));
        if (held != table->GetCellWidth(c, 0)) table->SetColumnWidth(c, held);
    }
}
} // namespace

int WidenTheColumnsToTheirTexts(BXTableObjects* table, GraphicsPort* port, long widest)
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
    if (columns < 1) return 0;
    std::vector<long> before(static_cast<size_t>(columns));
    for (long c = 0; c < columns; ++c) before[c] = table->GetCellWidth(c, 0);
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
                if (!left && !right) {
                    // Yet a left-justified one with nothing after it in its row runs on to
                    // the table's right edge at most: past it, it would stand out of the
                    // frame (a fit's equation under its short labels). The last column
                    // takes up what the columns it runs over lack.
                    if (code != kTableJustifyLeft) continue;
                    long room = 0;
                    bool after = false;
                    for (long k = c; k < columns; ++k) {
                        room += table->GetCellWidth(k, 0);
                        after = after || (k > c && HoldsText(table, k, r));
                    }
                    if (after) continue;
                    const long width = TextWidth(table, measure.get(), c, r);
                    if (width > room)
                        table->SetColumnWidth(columns - 1, table->GetCellWidth(columns - 1, 0) + width - room);
                    continue;
                }
            }
            needed = std::max<long>(needed, TextWidth(table, measure.get(), c, r));
        }
        if (needed > table->GetCellWidth(c, 0)) table->SetColumnWidth(c, needed);
    }
    if (widest > 0) HoldTheGrowthWithin(table, before, widest);
    int grown = 0;
    for (long c = 0; c < columns; ++c) grown += table->GetCellWidth(c, 0) > before[c] ? 1 : 0;
    return grown;
}
