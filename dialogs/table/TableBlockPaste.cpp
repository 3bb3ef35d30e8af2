/*
 * Measures a block of tab- and return-delimited text and writes it into a result table. Both steps
 * share one reading of the delimiters: the line splitting in Paste has to agree with Count, whose
 * totals decide how much room is requested. Paste works in a fixed order: count, check limits,
 * split, settle the active cell, note row heights, make room, write. Each early return after the
 * counting leaves the totals with the caller.
 */
#include "dialogs/table/TableBlockPaste.h"

#include "graphics/tables/BXTableObjects.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tableblock {

namespace {

// Trims by bytes without splitting a UTF-8 character: text[n] is the first byte dropped, so n
// steps back while that byte is a continuation byte. A two-byte character at 254 and 255 gives
// 254.
size_t FieldCut(const char* text, size_t length)
{
    if (length <= kMostFieldBytes) return length;
    size_t n = kMostFieldBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

} // namespace

void Count(const char* text, long length, long* columns, long* rows)
{
    long widest = 0, lines = 0, tabs = 0;
    for (long i = 0; i < length; ++i) {
        if (text[i] == '\t') {
            ++tabs;
        } else if (text[i] == '\r') {
            widest = std::max(widest, tabs + 1);
            ++lines;
            tabs = 0;
        }
    }
    if (length > 0) {
        const char last = text[length - 1];
        // A closing tab opens no further column here: "a\tb\t" has two tabs and counts as two
        // columns, one line.
        if (last == '\t') {
            widest = std::max(widest, tabs);
            ++lines;
        } else if (last != '\r') {
            widest = std::max(widest, tabs + 1);
            ++lines;
        }
    }
    if (columns) *columns = widest;
    if (rows) *rows = lines;
}

int Paste(BXTableObjects* table, const char* text, long length, long* columns, long* rows)
{
    long w = 0, h = 0;
    if (columns) *columns = 0;
    if (rows) *rows = 0;
    if (!table || !text || length <= 0) return 0;
    Count(text, length, &w, &h);
    if (columns) *columns = w;
    if (rows) *rows = h;
    if (w == 0 || h == 0 || w > kMostColumns || h > kMostRows) return 0;

    // The fields of each line, each cut to its longest.
    std::vector<std::vector<std::string>> lines(1);
    const size_t n = static_cast<size_t>(length);
    size_t from = 0;
    for (size_t i = 0; i <= n; ++i) {
        if (i < n && text[i] != '\t' && text[i] != '\r') continue;
        if (i == n && from == n) break;   // nothing after the last delimiter
        lines.back().emplace_back(text + from, FieldCut(text + from, i - from));
        if (i < n && text[i] == '\r' && i + 1 < n) lines.emplace_back();
        from = i + 1;
    }

    longPoint active{-1, -1};
    table->GetActiveCell(&active);
    if (active.v < 0 || active.h < 0 || !table->CellExist(active.h, active.v)) {
        active = longPoint{0, 0};
        if (!table->CellExist(0, 0)) return 0;
        table->SetActiveCell(&active);
    }
    const long c0 = active.h, r0 = active.v;
    // Heights are read before the table grows; 0 marks a row that did not exist yet, whose height
    // is then left alone.
    std::vector<long> heights(lines.size(), 0);
    for (size_t line = 0; line < lines.size(); ++line) {
        const long row = r0 + static_cast<long>(line);
        if (table->CellExist(c0, row)) heights[line] = table->GetCellHeight(c0, row);
    }
    if (table->MakeRoomForPaste(w, h) != 1) return 0;
    for (size_t line = 0; line < lines.size(); ++line) {
        const long row = r0 + static_cast<long>(line);
        for (size_t f = 0; f < lines[line].size(); ++f) {
            const long column = c0 + static_cast<long>(f);
            table->SetCellContent(column, row, lines[line][f].c_str());
            if (heights[line] > 0) table->SetCellHeight(column, row, heights[line]);
        }
    }
    return 1;
}

} // namespace tableblock
