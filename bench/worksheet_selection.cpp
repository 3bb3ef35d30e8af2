// The worksheet window's row selection at its largest: 10^5 row ranges, every other row
// of a 200,000-row sheet selected, each row a range of its own (as shift and option on
// the row corner button make them). Measured: the count and the sorted list of selected
// rows that every command over the selection asks for, with the clean-up they run first,
// from ranges added top to bottom and from the same ranges in a shuffled order (fixed
// seed). Both are expected to grow linearly in the number of ranges (n log n when
// shuffled).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "foundation/collections/PointerList.h"
#include "worksheet/selection/SelectionRanges.h"
#include "worksheet/table/BXTableWindow.h"

namespace {

constexpr int32_t kRanges = 100000;

VoidPointerStack* EveryOtherRow(bool shuffled)
{
    std::vector<int32_t> rows(kRanges);
    for (int32_t k = 0; k < kRanges; ++k) rows[k] = 1 + 2 * k;
    if (shuffled) std::shuffle(rows.begin(), rows.end(), std::mt19937(17));
    VoidPointerStack* list = nullptr;
    for (int32_t row : rows) AppendSelectionRange(list, row, row);
    return list;
}

void SortedListOfSelectedRows(benchmark::State& state, bool shuffled)
{
    VoidPointerStack* list = EveryOtherRow(shuffled);
    for (auto _ : state) {
        MergeTouchingSelectionRanges(list);
        long count = 0;
        long* rows = CreateSortedListOfSelectionRanges(list, &count);
        benchmark::DoNotOptimize(rows);
        if (count != kRanges) state.SkipWithError("wrong count");
        delete[] rows;
    }
    state.SetItemsProcessed(state.iterations() * kRanges);
    DisposeSelectionRangeList(list);
}

void CountOfSelectedRows(benchmark::State& state)
{
    VoidPointerStack* list = EveryOtherRow(false);
    for (auto _ : state) {
        MergeTouchingSelectionRanges(list);
        benchmark::DoNotOptimize(CountSelectedInRanges(list));
    }
    state.SetItemsProcessed(state.iterations() * kRanges);
    DisposeSelectionRangeList(list);
}

BENCHMARK_CAPTURE(SortedListOfSelectedRows, in_order, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortedListOfSelectedRows, shuffled, true)->Unit(benchmark::kMillisecond);
BENCHMARK(CountOfSelectedRows)->Unit(benchmark::kMillisecond);

} // namespace
