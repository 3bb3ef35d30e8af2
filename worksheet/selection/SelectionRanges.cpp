/*
 * Keeps row and column selections as lists of inclusive ranges, and edits, queries and counts
 * them. Editing changes the records in place or appends new ones, after which
 * RebuildSelectionRanges drops the ones no longer wanted and frees a list left empty. Counting,
 * inverting and listing instead take a sorted copy from OrderedRanges and walk it with
 * ForEachDisjointRun, so overlaps count once and the list keeps its own order. Since a walk uses
 * the cursor inside the list, records are added or removed only between walks. Allocations do not
 * throw; a failure comes back as null, 0 or a count of -1.
 */
#include "worksheet/selection/SelectionRanges.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "worksheet/table/BXTableWindow.h"

SelectionRange* NewSelectionRange(int32_t first, int32_t last)
{
    auto* range = new (std::nothrow) SelectionRange();
    if (!range) return nullptr;
    range->first = first;
    range->last = last;
    return range;
}

void DisposeSelectionRange(SelectionRange* range)
{
    // Null is accepted, as delete ignores it. The failure paths rely on this when the record
    // itself could not be made.
    delete range;
}

int AppendSelectionRange(VoidPointerStack*& list, int32_t first, int32_t last)
{
    bool made = false;
    if (!list) {
        list = new (std::nothrow) VoidPointerStack();
        if (!list) return 0;
        made = true;
    }
    // On failure only a list made by this call is freed; one that existed before keeps its earlier
    // ranges.
    SelectionRange* range = NewSelectionRange(first, last);
    if (!range || !list->Push(range)) {
        DisposeSelectionRange(range);
        if (made) DisposeSelectionRangeList(list);
        return 0;
    }
    return 1;
}

namespace {

// Calls f(range) for every record in list order; the walk uses the list's own cursor, so
// f must not walk the same list.
template <typename F>
void ForEachRange(VoidPointerStack* list, F f)
{
    if (!list) return;
    for (void* p = list->GetFirst(); p; p = list->GetNext()) f(static_cast<SelectionRange*>(p));
}

// Rebuilds the list in order without the records keep() refuses, which are freed. An
// empty result frees the list.
template <typename Keep>
void RebuildSelectionRanges(VoidPointerStack*& list, Keep keep)
{
    VoidPointerStack* ranges = list;
    int32_t n = ranges->Howmany();
    bool allKept = true;
    // A first pass looks for anything to drop, so the usual clean-up leaves the list untouched. It
    // also means keep() is asked more than once about a record and must give the same answer each
    // time. An empty list goes on, to be freed at the end.
    ForEachRange(ranges, [&](SelectionRange* r) { allKept = allKept && keep(r); });
    if (allKept && n > 0) return;
    // Dropping from the end and pushing back in order keeps the list's own items, so the
    // rebuild needs no memory and cannot fail half way.
    std::unique_ptr<void*[]> held(new (std::nothrow) void*[n > 0 ? n : 1]);
    if (held) {
        int32_t k = 0;
        // All the pointers are copied out before the first Drop, since the walk cannot go on over
        // a list that is being emptied.
        for (void* p = ranges->GetFirst(); p && k < n; p = ranges->GetNext()) held[k++] = p;
        while (ranges->Howmany() > 0) ranges->Drop();
        for (int32_t j = 0; j < k; ++j) {
            auto* r = static_cast<SelectionRange*>(held[j]);
            // A push after the drops cannot normally fail; if it does, the range is lost,
            // never leaked.
            if (!keep(r) || !ranges->Push(r)) DisposeSelectionRange(r);
        }
    } else {
        // No memory for the copy: delete the refused items one by one instead.
        for (;;) {
            // The refused record is only noted during the walk and deleted after it, then the
            // search starts again from the beginning. This is slower, but the cursor never stands
            // on a deleted item.
            SelectionRange* refused = nullptr;
            ForEachRange(ranges, [&](SelectionRange* r) {
                if (!refused && !keep(r)) refused = r;
            });
            if (!refused) break;
            ranges->DeleteItem(refused);
            DisposeSelectionRange(refused);
        }
    }
    if (ranges->Howmany() == 0) DisposeSelectionRangeList(list);
}

// The ranges that hold something, as (first, last) pairs ordered by first. Null when there
// are none (*count 0) or memory ran out (*count -1).
std::unique_ptr<int32_t[]> OrderedRanges(VoidPointerStack* list, int32_t* count, std::unique_ptr<int32_t[]>* lasts)
{
    *count = 0;
    if (!list) return nullptr;
    int32_t n = list->Howmany();
    std::unique_ptr<int32_t[]> firsts(new (std::nothrow) int32_t[n > 0 ? n : 1]);
    lasts->reset(new (std::nothrow) int32_t[n > 0 ? n : 1]);
    if (!firsts || !*lasts) {
        *count = -1;
        return nullptr;
    }
    int32_t k = 0;
    bool ordered = true;
    ForEachRange(list, [&](SelectionRange* r) {
        // Empty ranges are left out, so k may end up smaller than n. The check against n keeps the
        // writes inside both arrays.
        if (r->last < r->first || k >= n) return;
        if (k > 0 && r->first < firsts[k - 1]) ordered = false;
        firsts[k] = r->first;
        (*lasts)[k] = r->last;
        ++k;
    });
    *count = k;
    if (k == 0) return nullptr;
    if (ordered) return firsts;   // the usual case: ranges added from top to bottom
    std::unique_ptr<int32_t[]> index(new (std::nothrow) int32_t[k]);
    std::unique_ptr<int32_t[]> sortedFirsts(new (std::nothrow) int32_t[k]);
    std::unique_ptr<int32_t[]> sortedLasts(new (std::nothrow) int32_t[k]);
    if (!index || !sortedFirsts || !sortedLasts) {
        *count = -1;
        return nullptr;
    }
    // Sorting an index and not the firsts themselves keeps each first with its last. Ranges 8..9
    // and 2..4 give the index 1, 0 and so the pairs (2, 4) and (8, 9).
    SortlongVectorIndex(firsts.get(), index.get(), k);
    for (int32_t j = 0; j < k; ++j) {
        sortedFirsts[j] = firsts[index[j]];
        sortedLasts[j] = (*lasts)[index[j]];
    }
    *lasts = std::move(sortedLasts);
    return sortedFirsts;
}

// Walks the union of ordered ranges as disjoint runs, calling run(first, last) for each.
template <typename Run>
void ForEachDisjointRun(const int32_t* firsts, const int32_t* lasts, int32_t n, Run run)
{
    // The ranges must be ordered by first, since each one is compared with the current run alone.
    // For 1..3, 2..5, 6..6 and 9..9 the runs are 1..6 and 9..9. Taking the larger last matters
    // when a range lies inside the run: 2..3 after 1..10 must not shorten it.
    int32_t k = 0;
    while (k < n) {
        int32_t first = firsts[k];
        int32_t last = lasts[k];
        // Overlapping or touching ranges join the run (last + 1 computed in 64 bits).
        while (++k < n && static_cast<int64_t>(firsts[k]) <= static_cast<int64_t>(last) + 1)
            last = std::max(last, lasts[k]);
        run(first, last);
    }
}

} // namespace

bool SelectionRangesHold(VoidPointerStack* list, int32_t x)
{
    bool held = false;
    ForEachRange(list, [&](SelectionRange* r) { held = held || (r->first <= x && x <= r->last); });
    return held;
}

bool SelectionRangesHoldOtherThan(VoidPointerStack* list, int32_t x)
{
    bool other = false;
    ForEachRange(list, [&](SelectionRange* r) {
        // An empty range holds no value at all, so it cannot hold another one than x.
        if (r->last < r->first) return;
        other = other || r->first != x || r->last != x;
    });
    return other;
}

int32_t SmallestSelectionRangeFirst(VoidPointerStack* list)
{
    int32_t smallest = -1;
    // A separate flag is needed because -1 is also the starting value: compared with it, a first
    // of 4 would never count as smaller.
    bool any = false;
    ForEachRange(list, [&](SelectionRange* r) {
        if (!any || r->first < smallest) smallest = r->first;
        any = true;
    });
    return smallest;
}

int32_t LargestSelectionRangeLast(VoidPointerStack* list)
{
    int32_t largest = -1;
    bool any = false;
    ForEachRange(list, [&](SelectionRange* r) {
        if (!any || r->last > largest) largest = r->last;
        any = true;
    });
    return largest;
}

int32_t NearestSelectionRangeEnd(VoidPointerStack* list, int32_t x)
{
    int32_t nearest = -1;
    int64_t best = -1;
    ForEachRange(list, [&](SelectionRange* r) {
        if (r->first == x || r->last == x) return;
        for (int32_t end : {r->first, r->last}) {
            // Computed in 64 bits, as the difference of two 32-bit values may not fit in 32. For x
            // = 10 with ranges 2..7 and 13..20, the ends 7 and 13 are both 3 away and 7 is
            // returned, being tried first.
            int64_t distance = std::abs(static_cast<int64_t>(end) - x);
            if (best < 0 || distance < best) {
                best = distance;
                nearest = end;
            }
        }
    });
    return nearest;
}

void MergeTouchingSelectionRanges(VoidPointerStack*& list)
{
    if (!list) return;
    if (list->Howmany() == 0) {
        SendCharMessage("Not NULL but 0");
        DisposeSelectionRangeList(list);
        return;
    }
    SelectionRange* previous = nullptr;
    ForEachRange(list, [&](SelectionRange* r) {
        r->merged = 0;
        // Only an exact continuation merges; overlapping ranges stay as they are. The later record
        // survives, so a chain collapses in one pass: 1..2, 3..4, 5..5 turns into 1..2, 1..4,
        // 1..5, with the first two marked to go.
        if (previous && static_cast<int64_t>(r->first) == static_cast<int64_t>(previous->last) + 1) {
            previous->merged = 1;
            r->first = previous->first;
        }
        previous = r;
    });
    RebuildSelectionRanges(list, [](SelectionRange* r) { return r->merged == 0; });
}

int RemoveFromSelectionRanges(VoidPointerStack*& list, int32_t x)
{
    if (!list) return 0;
    int status = 1;
    // Ranges may overlap, so the search is repeated until no range holds x. Each round takes x out
    // of one range, which is why the loop ends.
    for (;;) {
        SelectionRange* holder = nullptr;
        ForEachRange(list, [&](SelectionRange* r) {
            if (!holder && r->first <= x && x <= r->last) holder = r;
        });
        if (!holder) break;
        // At the lower end the range just begins one later. A range holding x alone becomes empty
        // this way (first = x + 1, last = x) and is dropped by the rebuild.
        if (x == holder->first) {
            if (x == INT32_MAX)
                holder->last = INT32_MIN;   // empty, without overflowing first
            else
                holder->first = x + 1;
            continue;
        }
        int32_t oldLast = holder->last;
        // Here x is above first, so x - 1 cannot overflow and the lower part is never empty.
        // Taking 5 out of 3..8 leaves 3..4 and appends 6..8.
        holder->last = x - 1;
        if (x < oldLast) {
            SelectionRange* upper = NewSelectionRange(x + 1, oldLast);
            if (!upper || !list->Push(upper)) {
                DisposeSelectionRange(upper);
                status = 0;
                break;
            }
        }
    }
    RebuildSelectionRanges(list, [](SelectionRange* r) { return r->last >= r->first; });
    return status;
}

int InvertSelectionRanges(VoidPointerStack*& list, int32_t from, int32_t to)
{
    int32_t n = 0;
    std::unique_ptr<int32_t[]> lasts;
    std::unique_ptr<int32_t[]> firsts = OrderedRanges(list, &n, &lasts);
    if (n < 0) return 0;
    VoidPointerStack* inverted = nullptr;
    int status = 1;
    // Held in 64 bits, because it moves to last + 1 and last may be the largest 32-bit value.
    int64_t next = from;   // the first value not yet decided
    auto gap = [&](int64_t first, int64_t last) {
        if (status && first <= last && !AppendSelectionRange(inverted, static_cast<int32_t>(first),
                                                             static_cast<int32_t>(last)))
            status = 0;
    };
    // Each run closes the gap before it. With 1..10 and the ranges 3..4 and 7..7, the gaps are
    // 1..2 and 5..6, and the call after the loop adds 8..10. A run wholly below from gives no gap,
    // and the max keeps next from moving back.
    if (n > 0)
        ForEachDisjointRun(firsts.get(), lasts.get(), n, [&](int32_t first, int32_t last) {
            gap(next, std::min<int64_t>(first - static_cast<int64_t>(1), to));
            next = std::max<int64_t>(next, static_cast<int64_t>(last) + 1);
        });
    gap(next, to);
    if (!status) {
        DisposeSelectionRangeList(inverted);
        return 0;
    }
    // The old list goes only once the new one is complete. Without any gap, inverted is still
    // null, which is how an empty selection is represented.
    DisposeSelectionRangeList(list);
    list = inverted;
    return 1;
}

int64_t CountSelectedInRanges(VoidPointerStack* list)
{
    int32_t n = 0;
    std::unique_ptr<int32_t[]> lasts;
    std::unique_ptr<int32_t[]> firsts = OrderedRanges(list, &n, &lasts);
    if (n <= 0) {
        // Without memory for the order, an upper bound is still safe for the callers.
        if (n < 0) {
            // This fallback counts overlaps more than once: 1..3 and 2..5 give 7 here, while the
            // ordered walk gives 5.
            int64_t total = 0;
            ForEachRange(list, [&](SelectionRange* r) {
                if (r->last >= r->first) total += static_cast<int64_t>(r->last) - r->first + 1;
            });
            return total;
        }
        return 0;
    }
    int64_t total = 0;
    ForEachDisjointRun(firsts.get(), lasts.get(), n,
                       [&](int32_t first, int32_t last) { total += static_cast<int64_t>(last) - first + 1; });
    return total;
}

long* CreateSortedListOfSelectionRanges(VoidPointerStack* list, long* count)
{
    // Zeroed first, so that each early return leaves the count matching the null result.
    if (count) *count = 0;
    int32_t n = 0;
    std::unique_ptr<int32_t[]> lasts;
    std::unique_ptr<int32_t[]> firsts = OrderedRanges(list, &n, &lasts);
    if (n <= 0) return nullptr;
    int64_t total = 0;
    ForEachDisjointRun(firsts.get(), lasts.get(), n,
                       [&](int32_t first, int32_t last) { total += static_cast<int64_t>(last) - first + 1; });
    // Checked before allocating, so the total also fits a long of 32 bits.
    if (total <= 0 || total > INT32_MAX) return nullptr;
    auto* values = new (std::nothrow) long[static_cast<size_t>(total)];
    if (!values) return nullptr;
    int64_t k = 0;
    ForEachDisjointRun(firsts.get(), lasts.get(), n, [&](int32_t first, int32_t last) {
        // The counter is 64 bits wide, because a 32-bit one could never pass a last of INT32_MAX
        // and the loop would not end.
        for (int64_t v = first; v <= last; ++v) values[k++] = static_cast<long>(v);
    });
    if (count) *count = static_cast<long>(total);
    return values;
}
