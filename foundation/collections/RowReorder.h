#pragma once
// Moving a group of rows of a reorderable list to a new place, as a row drag in a list view
// does. The list is an order list: entry i names the item shown in row i (an index into
// the owner's own list). Rows are 0-based. The rule a drop follows:
//   1. the dragged rows are taken in ascending order, each row once; r0 is the first;
//   2. a drop on one of the dragged rows moves nothing;
//   3. rows dropped on a row above r0 go before the drop row, rows dropped on a row below
//      r0 go after it (the target row t is the drop row, or the row after it);
//   4. a target that is itself dragged, or lies outside 0..n, moves nothing;
//   5. otherwise the dragged entries are taken out in row order, the rest close up, and
//      the taken entries are inserted just before the entry that was at row t (or at the
//      end when t is n).
// So with A B C D E: B on D gives A C D B E, D on B gives A D B C E, B on E gives
// A C D E B, and B with D on C moves nothing.
#include <cstdint>

// Answers of the row movers.
enum : int32_t {
    kRowMoveFailed = -1, // bad arguments or no memory; the order list is unchanged
    kRowsNotMoved = 0,   // the drop is one that moves nothing
};

// Takes the rows out of `order` (n entries), closes up the rest and inserts the taken
// entries, in row order, just before the entry that was at `beforeRow` (at the end when
// beforeRow is n). `rows` need not be sorted; repeats count once. Answers the number of
// rows moved and sets *firstMovedRow (may be null) to the row where the moved block now
// starts; kRowsNotMoved when beforeRow is itself one of the rows; kRowMoveFailed for rows
// or beforeRow outside the list or when memory fails.
int32_t MoveRowsBeforeRow(int32_t* order, int32_t n, const int32_t* rows, int32_t rowCount,
                          int32_t beforeRow, int32_t* firstMovedRow);

// The whole drop rule above for a drop on `dropRow`: answers like MoveRowsBeforeRow, with
// kRowsNotMoved for every drop that moves nothing. The moved rows are the block of the
// answer's length starting at *firstMovedRow: the rows a list view selects after the drop.
int32_t MoveDraggedRowsOntoRow(int32_t* order, int32_t n, const int32_t* draggedRows,
                               int32_t draggedCount, int32_t dropRow, int32_t* firstMovedRow);
