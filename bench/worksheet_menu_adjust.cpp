// The worksheet window's AdjustMenus, which runs before every menu is shown, with 10, 1,000
// and 10,000 columns of 100 rows selected, each column a selection range of its own (as
// command-clicks make them) and each under range control with every value inside its
// range, so that the out-of-range check must look at every selected cell. Expected to grow
// linearly in the selected cells; the goal is at most 16 ms at 10,000 columns.
#include <benchmark/benchmark.h>

#include "app/application/ApplicationMenus.h"
#include "bench/WorksheetWindowBench.h"

namespace {

constexpr long kAdjustRows = 100;

void BM_AdjustMenusSelectedColumns(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    const int columns = static_cast<int>(state.range(0));
    auto w = BenchWorksheet(kAdjustRows, columns, 0, [](long i, int j) { return static_cast<double>(i + j); });
    if (!w) return state.SkipWithError("no window");
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    for (int j = 0; j < columns; ++j) {
        VariableDescription* d = view->GetVariableDescriptionForTableWindow(j);
        if (!d) return state.SkipWithError("no description");
        d->SetRangeControlState(1);
        d->SetRangeControlValues(-1.0, 1e9);
    }
    TheApplicationMenus()->InsertWorkSheetMenu();
    EventRecord activate = {};
    w->Activate(activate);
    for (long c = 1; c <= columns; ++c) w->SetVariableRangeCellSelection(c, c, 1);
    if (w->GetNumberOfVariableCellSelections() != columns) state.SkipWithError("the columns are not selected");
    for (auto _ : state) w->AdjustMenus();
    state.SetItemsProcessed(state.iterations() * columns * kAdjustRows);
    state.SetComplexityN(columns);
    TheApplicationMenus()->RemoveWorkSheetMenu();
}
BENCHMARK(BM_AdjustMenusSelectedColumns)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
