// The statistics plug-in's data message, "ProvideData", over a view of 10 number and 10
// text variables at 10,000, 100,000 and 1,000,000 rows (text at 10,000 and 100,000: ten
// million texts would hold the shared machine's memory for little more insight): kind 1
// (numbers, rows that pass the view) and kind 3 (texts, complete rows), each beside the
// builder it wraps, BuildDefinedDFPArrays or BuildDefinedTextArrays, measured in the same
// run. Goal: the message at most 1.2 times its builder (it adds the lists' copies, the
// per-row records and the handing out); both grow linearly with the rows.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/DefinedTextDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/plugins/PluginHost.h"
#include "statistics/plugins/PluginMethod.h"
#include "bench/BenchViews.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kStatBenchVariables = 10;

void EnsureStatisticsBenchGlobals()
{
    EnsureGlobalsAndApplication();
    BuildPluginMessageTable();
}

// V0 .. V9 numbers, T0 .. T9 texts (for row counts up to 100,000); one view per count.
BXVirtualDataBase* StatisticsBenchView(long rows)
{
    static BenchViewCache views;
    return CachedBenchView(views, rows, [rows](BXDataSheet* sheet) {
        std::vector<double> values(static_cast<size_t>(rows));
        for (int v = 0; v < kStatBenchVariables; ++v) {
            const std::string name = "V" + std::to_string(v);
            sheet->InsertNewVariableColumn(name.c_str(), v, kBXSubNumbers);
            for (long r = 0; r < rows; ++r) values[static_cast<size_t>(r)] = (r * 37 + v * 11) % 1000 * 0.1;
            sheet->SetVector(0, name.c_str(), values.data(), rows);
        }
        if (rows > 100000) return;
        std::vector<std::string> texts(static_cast<size_t>(rows));
        std::vector<char*> pointers(static_cast<size_t>(rows));
        for (int v = 0; v < kStatBenchVariables; ++v) {
            const std::string name = "T" + std::to_string(v);
            sheet->InsertNewVariableColumn(name.c_str(), kStatBenchVariables + v, kBXSubText);
            for (long r = 0; r < rows; ++r) {
                texts[static_cast<size_t>(r)] = "t" + std::to_string((r + v) % 97);
                pointers[static_cast<size_t>(r)] = texts[static_cast<size_t>(r)].data();
            }
            sheet->SetVector_Of_Text(0, name.c_str(), pointers.data(), rows);
        }
    });
}

// The message through the callback of a wrapper over the view, as a plug-in sends it.
void ProvideDataMessage(benchmark::State& state, int kind)
{
    EnsureStatisticsBenchGlobals();
    BXVirtualDataBase* view = StatisticsBenchView(state.range(0));
    RecordingStatisticsPalette palette;
    PlugInRecord record;   // never loaded: the benchmark plays the plug-in's part
    Statistics_Bx_Plugin method(&palette, kStatisticsPluginMethodNumber, &record);
    method.InstallYourControls(view, nullptr);
    std::vector<int64_t> variables(kStatBenchVariables);
    for (int v = 0; v < kStatBenchVariables; ++v) variables[static_cast<size_t>(v)] = (kind == 3 ? kStatBenchVariables : 0) + v;
    char message[] = "ProvideData";
    for (auto _ : state) {
        TransportStructure t = {};
        t.recordSize = sizeof t;
        t.interfaceVersion = STATS_PLUGIN_INTERFACE_VERSION;
        t.host = &method;
        t.list0 = variables.data();
        t.int0 = kStatBenchVariables;
        t.int1 = kind == 3 ? 2 : 0;
        t.int2 = kind;
        if (!CallBackFromPlugin(message, &t)) {
            state.SkipWithError("ProvideData answered 0");
            break;
        }
        benchmark::DoNotOptimize(t.numericArrays);
        method.GarbageCollection();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BuilderAlone(benchmark::State& state, int kind)
{
    EnsureStatisticsBenchGlobals();
    BXVirtualDataBase* view = StatisticsBenchView(state.range(0));
    std::vector<int32_t> numbers(kStatBenchVariables);
    std::vector<long> texts(kStatBenchVariables);
    for (int v = 0; v < kStatBenchVariables; ++v) {
        numbers[static_cast<size_t>(v)] = v;
        texts[static_cast<size_t>(v)] = kStatBenchVariables + v;
    }
    for (auto _ : state) {
        if (kind == 3) {
            std::unique_ptr<DefinedTextDataArrays> a(view->BuildDefinedTextArrays(texts.data(), kStatBenchVariables, 1));
            benchmark::DoNotOptimize(a.get());
        } else {
            std::unique_ptr<DefinedDataArrays> a(
                view->BuildDefinedDFPArrays(nullptr, -1, numbers.data(), kStatBenchVariables, 0, 1, -1));
            benchmark::DoNotOptimize(a.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ProvideDataNumbers(benchmark::State& state) { ProvideDataMessage(state, 1); }
void BM_BuildDefinedDFPArraysPeer(benchmark::State& state) { BuilderAlone(state, 1); }
void BM_ProvideDataTexts(benchmark::State& state) { ProvideDataMessage(state, 3); }
void BM_BuildDefinedTextArraysPeer(benchmark::State& state) { BuilderAlone(state, 3); }

BENCHMARK(BM_ProvideDataNumbers)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDefinedDFPArraysPeer)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProvideDataTexts)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDefinedTextArraysPeer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
