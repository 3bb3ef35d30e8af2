#include "foundation/collections/RowReorder.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

// The rows sorted ascending with repeats dropped; null when memory fails or a row lies
// outside 0..n-1.
std::unique_ptr<int32_t[]> SortedDistinctRows(const int32_t* rows, int32_t rowCount, int32_t n,
                                              int32_t* distinct)
{
    *distinct = 0;
    if (rows == nullptr || rowCount <= 0) return nullptr;
    std::unique_ptr<int32_t[]> sorted(new (std::nothrow) int32_t[rowCount]);
    if (!sorted) return nullptr;
    for (int32_t k = 0; k < rowCount; k++) {
        if (rows[k] < 0 || rows[k] >= n) return nullptr;
        sorted[k] = rows[k];
    }
    std::sort(sorted.get(), sorted.get() + rowCount);
    *distinct = int32_t(std::unique(sorted.get(), sorted.get() + rowCount) - sorted.get());
    return sorted;
}

bool IsAmong(const int32_t* sorted, int32_t count, int32_t row)
{
    return std::binary_search(sorted, sorted + count, row);
}

// The move itself, on rows already sorted and checked, with beforeRow not among them.
int32_t MoveSortedRows(int32_t* order, int32_t n, const int32_t* sorted, int32_t k,
                       int32_t beforeRow, int32_t* firstMovedRow)
{
    std::unique_ptr<int32_t[]> taken(new (std::nothrow) int32_t[k]);
    if (!taken) return kRowMoveFailed;
    // Close up in place: the kept entries slide up in their order.
    int32_t kept = 0, next = 0, insertAt = -1;
    for (int32_t row = 0; row < n; row++) {
        if (row == beforeRow) insertAt = kept;
        if (next < k && sorted[next] == row) taken[next++] = order[row];
        else order[kept++] = order[row];
    }
    if (insertAt < 0) insertAt = kept; // beforeRow == n: the end
    std::copy_backward(order + insertAt, order + kept, order + n);
    std::copy(taken.get(), taken.get() + k, order + insertAt);
    if (firstMovedRow) *firstMovedRow = insertAt;
    return k;
}

} // namespace

int32_t MoveRowsBeforeRow(int32_t* order, int32_t n, const int32_t* rows, int32_t rowCount,
                          int32_t beforeRow, int32_t* firstMovedRow)
{
    if (order == nullptr || n <= 0 || beforeRow < 0 || beforeRow > n) return kRowMoveFailed;
    int32_t k = 0;
    std::unique_ptr<int32_t[]> sorted = SortedDistinctRows(rows, rowCount, n, &k);
    if (!sorted) return kRowMoveFailed;
    if (IsAmong(sorted.get(), k, beforeRow)) return kRowsNotMoved;
    return MoveSortedRows(order, n, sorted.get(), k, beforeRow, firstMovedRow);
}

int32_t MoveDraggedRowsOntoRow(int32_t* order, int32_t n, const int32_t* draggedRows,
                               int32_t draggedCount, int32_t dropRow, int32_t* firstMovedRow)
{
    if (order == nullptr || n <= 0) return kRowMoveFailed;
    int32_t k = 0;
    std::unique_ptr<int32_t[]> sorted = SortedDistinctRows(draggedRows, draggedCount, n, &k);
    if (!sorted) return kRowMoveFailed;
    if (IsAmong(sorted.get(), k, dropRow)) return kRowsNotMoved;
    // Dropped above the first dragged row: before the drop row; below it: after it.
    int32_t target = dropRow <= sorted[0] ? dropRow : dropRow + 1;
    if (target < 0 || target > n || IsAmong(sorted.get(), k, target)) return kRowsNotMoved;
    if (target == n && IsAmong(sorted.get(), k, n - 1)) return kRowsNotMoved;
    return MoveSortedRows(order, n, sorted.get(), k, target, firstMovedRow);
}
