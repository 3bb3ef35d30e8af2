// A block of text pasted into a small result table: whatever the bytes (tabs, carriage
// returns, NULs, long fields, broken UTF-8), the paste answers its counts, writes only when
// the block is within the limits, leaves the table with at least the block's size from the
// active cell, no field longer than the limit, and nothing written for a refused block.
//
// Input: one byte of the table's columns (1 to 4), one of its rows (1 to 4), one of the
// active cell's column and one of its row (255: no active cell), then the block.
#include "dialogs/table/TableBlockPaste.h"

#include "graphics/tables/BXTableObjects.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    const long columns = 1 + data[0] % 4, rows = 1 + data[1] % 4;
    RGBColor selection{0, 0, 0xFFFF};
    int fontSize = 9;
    BXTableObjects table(columns, rows, &selection, 1, &fontSize);
    if (fontSize != 1) return 0;
    longPoint active{-1, -1};
    if (data[2] != 255 && data[3] != 255) active = longPoint{data[3] % 4, data[2] % 4};
    table.SetActiveCell(&active);
    const char* text = reinterpret_cast<const char*>(data + 4);
    const long length = static_cast<long>(size - 4);

    long countedColumns = -1, countedRows = -1;
    tableblock::Count(text, length, &countedColumns, &countedRows);
    long w = -1, h = -1;
    const int answer = tableblock::Paste(&table, text, length, &w, &h);
    if (w != countedColumns || h != countedRows) std::abort();
    const bool withinLimits = w > 0 && h > 0 && w <= tableblock::kMostColumns && h <= tableblock::kMostRows;
    if (answer && !withinLimits) std::abort();
    if (!answer) {
        if (table.GetNumColumns() != columns || table.GetNumRows() != rows) std::abort();
        return 0;
    }
    longPoint at{-1, -1};
    table.GetActiveCell(&at);
    if (at.v < 0 || at.h < 0) std::abort();
    if (table.GetNumColumns() < at.h + w || table.GetNumRows() < at.v + h) std::abort();
    for (long c = 0; c < table.GetNumColumns(); ++c)
        for (long r = 0; r < table.GetNumRows(); ++r)
            if (const char* cell = table.GetPointerToCellContent(c, r))
                if (std::strlen(cell) > tableblock::kMostFieldBytes) std::abort();
    return 0;
}
