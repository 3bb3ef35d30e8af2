#pragma once
// Rows of a deletion as runs of consecutive object indices, and the undo record that keeps
// exactly the rows that went.
//
// A row deletion removes its runs from the last one backwards, so that the indices of the
// runs still to go stay valid. When a run fails, the runs after it are gone and it and the
// runs before it stay: the undo record must then hold only the rows that went, or Undo
// would put back rows that are still there.
#include <cstdint>
#include <vector>

class InternalClipboard;

// A run of consecutive indices: start and length (at least 1).
struct IndexRun {
    int32_t start = 0;
    int32_t length = 0;
};

// The runs of an ascending list without duplicates, in ascending order.
std::vector<IndexRun> RunsOfConsecutiveIndices(const int32_t* sorted, int32_t count);

// One flag per entry of the sorted list whose runs were deleted from the last backwards:
// 1 for the entries of the runs after failedRun (every run when failedRun is -1, none
// when it is the last run).
std::vector<uint8_t> EntriesGoneWhenTheRunsWereDeleted(const std::vector<IndexRun>& runs, int32_t failedRun);

// Keeps in the undo store only the saved rows whose flag is set (saved row k belongs to
// entry k of the sorted list), with their indices as the deleted-rows record. Nothing
// kept, or no memory, leaves the store empty. 1 when a record remains.
int KeepOnlyTheDeletedRowsInTheUndoRecord(InternalClipboard* undo, const int32_t* sorted, int32_t count,
                                          const std::vector<uint8_t>& gone);
