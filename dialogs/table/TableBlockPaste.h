#pragma once
// Text blocks for result tables: cells separated by tabs, rows by carriage returns, as the
// table editor copies them and pastes them back (other applications' line feeds become
// carriage returns at the clipboard's boundary).
//
// Counting: a tab adds a column to its line; a carriage return ends a line, whose columns
// are its tabs plus one; the widest line gives the column count. After the last delimiter,
// a final character that is neither adds a line of its tabs plus one columns, a final tab a
// line of its tabs only, a final carriage return nothing.
class BXTableObjects;

namespace tableblock {

// The largest block a paste may make a table grow to hold.
inline constexpr long kMostRows = 10000;
inline constexpr long kMostColumns = 1000;
// A pasted field keeps at most this many bytes, cut at the start of a character.
inline constexpr unsigned long kMostFieldBytes = 255;

void Count(const char* text, long length, long* columns, long* rows);

// Writes the block into the table from its active cell, or, with none, from cell (0, 0),
// which becomes active; the table grows to the right and below as needed, and a line's
// cells take the height its first cell had. 1 when written; 0 (nothing written) for an
// empty block, one past the limits, or one the table cannot make room for. The counts are
// answered in every case.
int Paste(BXTableObjects* table, const char* text, long length, long* columns, long* rows);

} // namespace tableblock
