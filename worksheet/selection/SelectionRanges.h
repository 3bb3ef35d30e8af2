#pragma once
// The discontinuous row and column selections of the worksheet window, as lists of
// inclusive ranges (first..last) in a VoidPointerStack. A list keeps the order in which
// its ranges were added; ranges may touch or overlap, and the clean-up merges only
// neighbours in that order, so a list read back from a file is the list that was saved.
//
// Ownership: a list pointer is null when there is no range, and the list owns its range
// records (DisposeSelectionRangeList, declared with the window, frees both).
//
// The counts and the sorted lists name each row or column once, however the ranges
// overlap; the commands that act on every selected column rely on that.
#include <cstdint>

class VoidPointerStack;
// One range: first, last and a merged flag used only while cleaning up (declared with the
// window, worksheet/table/BXTableWindow.h).
struct SelectionRange;

// A new record, or null when no memory is left.
SelectionRange* NewSelectionRange(int32_t first, int32_t last);
void DisposeSelectionRange(SelectionRange* range);
// Appends first..last, making the list when there is none. 0 when memory ran out (a list
// made by this call and left empty is freed again).
int AppendSelectionRange(VoidPointerStack*& list, int32_t first, int32_t last);

// Whether x lies in some range; whether some range holds a value other than x.
bool SelectionRangesHold(VoidPointerStack* list, int32_t x);
bool SelectionRangesHoldOtherThan(VoidPointerStack* list, int32_t x);
// The smallest first and the largest last of all ranges; -1 without a range.
int32_t SmallestSelectionRangeFirst(VoidPointerStack* list);
int32_t LargestSelectionRangeLast(VoidPointerStack* list);
// The range end nearest to x, skipping ranges one of whose ends is x; in list order, the
// first end tried before the last, a later end winning only when strictly nearer. -1
// without a candidate.
int32_t NearestSelectionRangeEnd(VoidPointerStack* list, int32_t x);

// Merges neighbours in list order: where the next range begins right after the current
// one ends, the next one takes the current one's first and the current one goes. An
// existing but empty list is freed.
void MergeTouchingSelectionRanges(VoidPointerStack*& list);
// Takes x out of every range that holds it, splitting a range around it (the upper part
// appended at the end); ranges left empty (last < first) are then dropped, and a list left
// with none is freed. 0 when memory ran out.
int RemoveFromSelectionRanges(VoidPointerStack*& list, int32_t x);
// Replaces the ranges by the maximal runs of from..to that they do not hold, in
// increasing order; no run leaves no list. 0 when memory ran out (the old list is kept).
int InvertSelectionRanges(VoidPointerStack*& list, int32_t from, int32_t to);

// The number of distinct values the ranges hold (ranges with last < first hold none).
int64_t CountSelectedInRanges(VoidPointerStack* list);
// A new array of every value the ranges hold, each once, in increasing order; *count gets
// its length. Null (and *count 0) when nothing is held or memory ran out. Free with delete[].
long* CreateSortedListOfSelectionRanges(VoidPointerStack* list, long* count);
