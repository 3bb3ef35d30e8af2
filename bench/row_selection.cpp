// The rows' selection of one worksheet of N rows, every hundredth row selected (fixed), as
// the commands over the selected rows read it:
//   Count: the number of selected rows (GetNumbeOfSelectedObjects), which menus and
//     dialogs ask for before they act;
//   NewMarker: a marker given to the selected rows (SetNewMarkerForSelectedObjects,
//     alternating between two symbols so that every selected row changes at each run);
//   BitString: the selection copied into a flag map, one bit a row, as a view's
//     selection memory takes it (FillInTheBitStringWithCurrentSelectionsStartAt).
//   AllAndNone: every row selected and then none (SelectAllObjects, UnselectAllObjects), each
//     row's selection changing both times, on a sheet of its own;
//   Undo: the last selection change undone (UndoLastSelectionChange), which swaps each row's
//     selection with its last one, so that every run changes every row;
//   ZoomAllAndNone: every row put into the zoomed subset and then out of it
//     (SetZoomSubsetFlagForAllObjects, ClearZoomSubsetFlagForAllObjects), as a zoom of a
//     chart and its undoing do, each row marked changed.
// Expected growth: linear in N for all of them. With the row state kept as columns of the
// sheet, the walks read the bits (64 rows a word) and only the selected rows' records, and
// the commands over every row change words, not records.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

// A sheet of rows with a column x (0 .. 999 over and over), one for each use, kept.
BXDataSheet* BenchSheet(long rows, int use)
{
    EnsureGlobalsAndApplication();
    static std::map<std::pair<long, int>, BXDataSheet*> sheets;
    BXDataSheet*& sheet = sheets[{rows, use}];
    if (sheet) return sheet;
    int ok = 0;
    sheet = new BXDataSheet("Selection", &ok);
    for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("r");
    std::vector<double> x(static_cast<size_t>(rows));
    for (long r = 0; r < rows; ++r) x[static_cast<size_t>(r)] = static_cast<double>(r % 1000);
    sheet->SetVector(0, "x", x.data(), rows);
    return sheet;
}

BXDataSheet* SelectionBenchSheet(long rows)
{
    static std::map<long, BXDataSheet*> selected;
    BXDataSheet*& sheet = selected[rows];
    if (sheet) return sheet;
    sheet = BenchSheet(rows, 0);
    for (long r = 0; r < rows; r += 100) SetSelectedFlag(sheet->GetObject(r));
    return sheet;
}

void RowSelectionCount(benchmark::State& state)
{
    const long n = state.range(0);
    BXDataSheet* sheet = SelectionBenchSheet(n);
    const long expected = (n + 99) / 100;
    for (auto _ : state) {
        const long selected = sheet->GetNumbeOfSelectedObjects();
        if (selected != expected) {
            state.SkipWithError("wrong count");
            break;
        }
        benchmark::DoNotOptimize(selected);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void RowSelectionNewMarker(benchmark::State& state)
{
    const long n = state.range(0);
    BXDataSheet* sheet = SelectionBenchSheet(n);
    const long expected = (n + 99) / 100;
    // From a known symbol: new rows take the default marker, which may be either.
    sheet->SetNewMarkerForSelectedObjects(1);
    int symbol = 1;
    for (auto _ : state) {
        symbol = 3 - symbol;
        if (sheet->SetNewMarkerForSelectedObjects(symbol) != expected) {
            state.SkipWithError("wrong number of rows changed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void RowSelectionBitString(benchmark::State& state)
{
    const long n = state.range(0);
    BXDataSheet* sheet = SelectionBenchSheet(n);
    int ok = 0;
    FlagMap map(1, static_cast<int32_t>(n), &ok);
    if (!ok) {
        state.SkipWithError("no flag map");
        return;
    }
    for (auto _ : state) {
        sheet->FillInTheBitStringWithCurrentSelectionsStartAt(&map, 0);
        benchmark::DoNotOptimize(map.GetBit(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void RowSelectAllAndNone(benchmark::State& state)
{
    const long n = state.range(0);
    BXDataSheet* sheet = BenchSheet(n, 1);
    for (auto _ : state) {
        sheet->SelectAllObjects();
        sheet->UnselectAllObjects();
    }
    if (sheet->GetNumbeOfSelectedObjects() != 0) state.SkipWithError("rows left selected");
    state.SetItemsProcessed(state.iterations() * n);
}

void RowSelectionUndo(benchmark::State& state)
{
    const long n = state.range(0);
    BXDataSheet* sheet = BenchSheet(n, 2);
    // Every other row selected, the rest with a last selection: each undo swaps the two.
    sheet->UnselectAllObjects();
    for (long r = 0; r < n; r += 2) SetSelectedFlag(sheet->GetObject(r));
    for (long r = 1; r < n; r += 2) SetObjectBits(sheet->GetObject(r), kObjectLastSelectionBit);
    const long half = (n + 1) / 2;
    for (auto _ : state) {
        sheet->UndoLastSelectionChange();
        benchmark::DoNotOptimize(sheet);
    }
    const long selected = sheet->GetNumbeOfSelectedObjects();
    if (selected != half && selected != n - half) state.SkipWithError("wrong selection after undo");
    state.SetItemsProcessed(state.iterations() * n);
}

void RowZoomAllAndNone(benchmark::State& state)
{
    const long n = state.range(0);
    BXDataSheet* sheet = BenchSheet(n, 3);
    for (auto _ : state) {
        sheet->SetZoomSubsetFlagForAllObjects();
        sheet->ClearZoomSubsetFlagForAllObjects();
    }
    if (IsBelongsToZoomedSubsetBitOn(sheet->GetObject(n - 1)) || !IsChanged(sheet->GetObject(n - 1)))
        state.SkipWithError("the last row is still zoomed or not marked changed");
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(RowSelectionCount)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RowSelectionNewMarker)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RowSelectionBitString)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RowSelectAllAndNone)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RowSelectionUndo)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RowZoomAllAndNone)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
