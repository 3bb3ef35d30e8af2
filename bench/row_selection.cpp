// The rows' selection of one worksheet of N rows, every hundredth row selected (fixed), as
// the commands over the selected rows read it:
//   Count: the number of selected rows (GetNumbeOfSelectedObjects), which menus and
//     dialogs ask for before they act;
//   NewMarker: a marker given to the selected rows (SetNewMarkerForSelectedObjects,
//     alternating between two symbols so that every selected row changes at each run);
//   BitString: the selection copied into a flag map, one bit a row, as a view's
//     selection memory takes it (FillInTheBitStringWithCurrentSelectionsStartAt).
// Expected growth: linear in N for all three. With the selection kept as a column of the
// sheet, the walk reads the bits (64 rows a word) and only the selected rows' records.
#include <benchmark/benchmark.h>

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace {

BXDataSheet* SelectionBenchSheet(long rows)
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) std::abort();
    static std::map<long, BXDataSheet*> sheets;
    BXDataSheet*& sheet = sheets[rows];
    if (sheet) return sheet;
    int ok = 0;
    sheet = new BXDataSheet("Selection", &ok);
    for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("r");
    std::vector<double> x(static_cast<size_t>(rows));
    for (long r = 0; r < rows; ++r) x[static_cast<size_t>(r)] = static_cast<double>(r % 1000);
    sheet->SetVector(0, "x", x.data(), rows);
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

BENCHMARK(RowSelectionCount)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RowSelectionNewMarker)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RowSelectionBitString)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
