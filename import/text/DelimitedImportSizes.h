#pragma once
#include <cstddef>

// Sizes of the delimited import's own structures that decide how it works, not what it
// makes. The import reads the values in force; only tests change them, to cross the same
// boundaries with files a few times smaller.
//
// Where the held number columns count as large. Room for at least this many rows lies in
// pages of its own: the rows never reached leave them untouched, and they are given back
// without a copy. Smaller room that the first line overstated is copied to its exact size.
constexpr long kDelimitedUntouchedRoomRows = 1L << 17;
extern long delimitedUntouchedRoomRowsInForce;
// The rows' objects are appended to the sheet's list this many at a time.
constexpr size_t kDelimitedRowObjectRun = 16384;
extern size_t delimitedRowObjectRunInForce;
