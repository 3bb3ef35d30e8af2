#pragma once
// Where the delimited import's held number columns count as large. Room for at least this
// many rows lies in pages of its own: the rows never reached leave them untouched, and they
// are given back without a copy. Smaller room that the first line overstated is copied to
// its exact size instead. The import reads the boundary in force; only tests change it, to
// cross the same boundary with a file a few times smaller.
constexpr long kDelimitedUntouchedRoomRows = 1L << 17;
extern long delimitedUntouchedRoomRowsInForce;
