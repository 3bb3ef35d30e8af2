// Object selection snapshots of a data view with 10^4 and 10^5 objects: capture, group
// numbering by marker look, re-mapping by a legend list and restoring, with every object of
// one look ("Alike") and every object of its own look ("Different"). Looks and identities
// are matched through hash maps, so each step is expected to grow linearly in the objects
// (a double loop over objects and looks would make "Different" quadratic).
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

void SnapshotBenchGlobals()
{
    EnsureGlobalsAndApplication();
}

// One view per (objects, all different); looks 0 alike, 1 each object its own.
BXVirtualDataBase* SnapshotBenchView(long objects, int different)
{
    static std::map<std::pair<long, int>, std::unique_ptr<BXVirtualDataBase>> made;
    auto& view = made[{objects, different}];
    if (view) return view.get();
    SnapshotBenchGlobals();
    int ok = 0;
    auto* sheet = new BXDataSheet("Snapshots", &ok);
    for (long r = 0; r < objects; ++r) sheet->AppendNewObjectRow(("o" + std::to_string(r)).c_str());
    view = std::make_unique<BXVirtualDataBase>();
    view->InsertDataSheet(sheet, 1);
    view->BuildTheVariableList();
    for (long r = 0; r < objects; ++r) {
        ObjectParameters* record = view->GetObject(r);
        if (!record || !different) continue;
        SetEditableSymbol(record, r % 300);
        SetEditableSymbolSize(record, r / 300 % 100);
        SetObjectSymbolColor(record, {static_cast<uint16_t>(r / 30000), 0, 0});
    }
    return view.get();
}

void SnapshotBenchArgs(benchmark::internal::Benchmark* b)
{
    for (long n : {10000L, 100000L})
        for (int different : {0, 1}) b->Args({n, different});
    b->ArgNames({"objects", "different"});
}

void BM_SnapshotCapture(benchmark::State& state)
{
    BXVirtualDataBase* view = SnapshotBenchView(state.range(0), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        ObjectSelectionStateItem snapshot(view, 4);
        benchmark::DoNotOptimize(snapshot.GetObjectParameterList(nullptr));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SnapshotCapture)->Apply(SnapshotBenchArgs)->Unit(benchmark::kMillisecond);

void BM_SnapshotGroupNumbering(benchmark::State& state)
{
    BXVirtualDataBase* view = SnapshotBenchView(state.range(0), static_cast<int>(state.range(1)));
    ObjectSelectionStateItem snapshot(view, 4);
    for (auto _ : state) {
        snapshot.CreateUniqueIDListForEntirePipeline();
        benchmark::DoNotOptimize(snapshot.GetGroupCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SnapshotGroupNumbering)->Apply(SnapshotBenchArgs)->Unit(benchmark::kMillisecond);

void BM_SnapshotReMapAndRestore(benchmark::State& state)
{
    BXVirtualDataBase* view = SnapshotBenchView(state.range(0), static_cast<int>(state.range(1)));
    ObjectSelectionStateItem snapshot(view, 4);
    // A legend of 256 entries, the most a legend lists.
    std::vector<RGBColor> colours(256, RGBColor{0, 0, 0});
    std::vector<short> markers(256), sizes(256);
    for (int p = 0; p < 256; ++p) {
        markers[static_cast<size_t>(p)] = static_cast<short>(p);
        sizes[static_cast<size_t>(p)] = static_cast<short>(p % 100);
    }
    for (auto _ : state) {
        snapshot.ReMapTheGroupIDForEveryObject(colours.data(), markers.data(), sizes.data(), 256);
        snapshot.Load(view);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SnapshotReMapAndRestore)->Apply(SnapshotBenchArgs)->Unit(benchmark::kMillisecond);

} // namespace
