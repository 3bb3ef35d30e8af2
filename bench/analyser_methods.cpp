// The analyser's methods on views of generated columns, each computed as Compute runs it
// (selections read, arrays built, statistic, result table): Kendall's tau at 10^4 and 10^5
// pairs, Mann-Whitney (two samples) and Kruskal-Wallis (five groups) at 10^4, 10^5 and
// 10^6 values, Shapiro-Wilk through the probability plot at 5,000 rows, and Tukey's HSD for
// k = 200 groups (19,900 table rows, table build included); the correlation matrix of 200
// variables over 10^4 and 10^5 rows (worksheet output, no table), the contingency table of
// two text variables of 1,000 categories each over 10^5 and 10^6 rows, and factor analysis
// in R-mode (50 variables, 10^4 and 10^5 rows) and Q-mode (50 variables, 500 and 2,000
// objects, its peak memory reported), each with its result worksheets. Values come from one
// linear congruential generator with seed 94 and three decimals, so that
// bench/peers/analyser_peers.py measures numpy, scipy and pandas on the same numbers:
//
//     build/rel/quorel_bench --benchmark_filter=Analyser
//     /usr/bin/python3 bench/peers/analyser_peers.py
//
// Each case is expected to grow as n log n (sorting and ranking) and Tukey's as k²; the
// correlation matrix and R-mode factor analysis as rows x variables², Q-mode as objects²
// (its matrix) to objects³ (its eigenvectors), the contingency table as its rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchGlobals.h"
#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "bench/BenchViews.h"
#include "bench/MethodRuns.h"
#include "bench/PeakMemory.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/methods/contingency/ContingencyTables.h"
#include "statistics/methods/correlation/CorrelationMatrix.h"
#include "statistics/methods/descriptive/FrequencyDistributions.h"
#include "statistics/methods/multivariate/FactorAnalysisMethod.h"
#include "statistics/methods/ranktests/RankTestMethods.h"
#include "worksheet/table/BXTableWindow.h"

namespace {

// The peers' generator: uniform in [0, 100) with three decimals.
struct AnalyserBenchValues {
    uint32_t seed = 94;
    double Next()
    {
        seed = seed * 1664525u + 1013904223u;
        return (double)((seed >> 8) % 100000) / 1000.0;
    }
};

BenchViewCache gAnalyserViews;

// columns numeric columns of rows values each.
BXVirtualDataBase* AnalyserBenchView(long rows, int columns)
{
    return CachedBenchView(gAnalyserViews, rows * 10 + columns, rows, [rows, columns](BXDataSheet* sheet) {
        AnalyserBenchValues values;
        std::vector<std::string> names;
        for (int c = 0; c < columns; ++c) {
            names.push_back("v" + std::to_string(c));
            sheet->InsertNewVariableColumn(names.back().c_str(), c, kBXSubNumbers);
        }
        for (long r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) sheet->SetValue(r, names[(size_t)c].c_str(), values.Next());
    });
}

// The same values filled a column at a time (for views of many columns).
BXVirtualDataBase* WideAnalyserBenchView(long rows, int columns)
{
    return CachedBenchView(gAnalyserViews, -(rows * 1000 + columns), rows, [rows, columns](BXDataSheet* sheet) {
        AnalyserBenchValues values;
        std::vector<std::vector<double>> cells((size_t)columns, std::vector<double>((size_t)rows));
        for (long r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) cells[(size_t)c][(size_t)r] = values.Next();
        for (int c = 0; c < columns; ++c) {
            const std::string name = "v" + std::to_string(c);
            sheet->InsertNewVariableColumn(name.c_str(), c, kBXSubNumbers);
            sheet->SetVector(0, name.c_str(), cells[(size_t)c].data(), rows);
        }
    });
}

// Two text variables of 1,000 categories ("c0" to "c999", from the generator's values).
BXVirtualDataBase* CategoryAnalyserBenchView(long rows)
{
    return CachedBenchView(gAnalyserViews, -(rows * 1000 + 999), rows, [rows](BXDataSheet* sheet) {
        AnalyserBenchValues values;
        std::vector<std::string> texts[2];
        for (auto& t : texts) t.resize((size_t)rows);
        for (long r = 0; r < rows; ++r)
            for (auto& t : texts) t[(size_t)r] = "c" + std::to_string((long)(values.Next() * 1000) % 1000);
        for (int c = 0; c < 2; ++c) {
            std::vector<char*> pointers((size_t)rows);
            for (long r = 0; r < rows; ++r) pointers[(size_t)r] = texts[c][(size_t)r].data();
            const std::string name = c ? "second" : "first";
            sheet->InsertNewVariableColumn(name.c_str(), c, kBXSubText);
            sheet->SetVector_Of_Text(0, name.c_str(), pointers.data(), rows);
        }
    });
}

// Result worksheets are windows of the application's: made once per program.
void EnsureAnalyserBenchApplication()
{
    EnsureGlobalsAndApplication();
}

// The result worksheets a run made, closed.
void CloseAnalyserResultWorksheets()
{
    std::vector<BXTableWindow*> made;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (TheGlobalApplicationClass && TheApplicationMenus()->GetObjectFromWindow(w, &object))
            if (auto* sheet = dynamic_cast<BXTableWindow*>(object)) made.push_back(sheet);
    }
    for (BXTableWindow* sheet : made) delete sheet;
}

// The palette's settings beyond the selections: pop-up values and edit texts.
struct AnalyserBenchSettings {
    std::vector<std::pair<int, long>> popUps;
    std::vector<std::pair<int, const char*>> edits;
    bool secondCheckBox = true;
};

template <class Method>
void RunAnalyserMethod(benchmark::State& state, BXVirtualDataBase* view, std::vector<long> first,
                       std::vector<long> second, const AnalyserBenchSettings& settings = {})
{
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Method method(&palette, 0);
    method.InstallYourControls(view, nullptr);
    SetTheBenchMethodsControls(palette, {first, second});
    if (settings.secondCheckBox && palette.controls.checkBoxes.size() > 1) palette.controls.SetCheckBoxValue(1, 1);
    for (const auto& [popUp, value] : settings.popUps) palette.controls.SetPopUpValue(popUp, value);
    for (const auto& [edit, text] : settings.edits) palette.controls.SetEditText(edit, text);
    for (auto _ : state) {
        method.Execute(view);
        state.PauseTiming();
        DropTheRunsResults(viewer, palette);
        CloseAnalyserResultWorksheets();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (long)(first.size() + second.size()));
}

template <class Method>
void RunAnalyserMethod(benchmark::State& state, int columns, std::vector<long> first, std::vector<long> second)
{
    RunAnalyserMethod<Method>(state, AnalyserBenchView(state.range(0), columns), first, second);
}

std::vector<long> AnalyserBenchColumns(long count)
{
    std::vector<long> all((size_t)count);
    for (long c = 0; c < count; ++c) all[(size_t)c] = c;
    return all;
}

// The 200 x 200 matrix into its worksheet, without the table.
void BM_AnalyserCorrelationMatrix(benchmark::State& state)
{
    EnsureAnalyserBenchApplication();
    RunAnalyserMethod<Statistics_Standard_Correlation>(state, WideAnalyserBenchView(state.range(0), 200),
                                                       AnalyserBenchColumns(200), {}, {{}, {}, false});
}

// Observed counts of 1,000 x 1,000 categories, the table built each time.
void BM_AnalyserCrosstab(benchmark::State& state)
{
    EnsureAnalyserBenchApplication();
    RunAnalyserMethod<ContingencyTables_Summary_Tables>(state, CategoryAnalyserBenchView(state.range(0)), {0}, {1});
}

// Two factors of 50 variables with their three worksheets; Q-mode (pop-up value 2) over the
// objects, with its peak memory.
void RunAnalyserFactors(benchmark::State& state, long mode)
{
    EnsureAnalyserBenchApplication();
    BXVirtualDataBase* view = WideAnalyserBenchView(state.range(0), 50);
    PeakResidentMeter memory;
    RunAnalyserMethod<StatisticsFactorAnalysis>(state, view, AnalyserBenchColumns(50), {},
                                                {{{0, mode}}, {{0, "2"}}, false});
    state.counters["peak_MB"] = memory.PeakBytes() / 1e6;
}
void BM_AnalyserFactorRMode(benchmark::State& state) { RunAnalyserFactors(state, 1); }
void BM_AnalyserFactorQMode(benchmark::State& state) { RunAnalyserFactors(state, 2); }

void BM_AnalyserKendall(benchmark::State& state) { RunAnalyserMethod<Statistics_Kendall_Rank_Coor>(state, 2, {0}, {1}); }
void BM_AnalyserMannWhitney(benchmark::State& state) { RunAnalyserMethod<StatisticsMann_Whitney_U_Test>(state, 2, {0}, {1}); }
void BM_AnalyserKruskalWallis(benchmark::State& state)
{
    RunAnalyserMethod<Statistics_Kruskal_Wallis>(state, 5, {0, 1, 2, 3, 4}, {});
}
void BM_AnalyserShapiroWilk(benchmark::State& state) { RunAnalyserMethod<Statistics_Probability_Chart>(state, 1, {0}, {}); }

// Tukey's HSD over k groups of ten: k(k - 1)/2 rows, the table handed over each time. Twenty
// groups as well as two hundred: the test command runs each benchmark once at its smallest
// size, and one pass over two hundred groups takes some forty seconds.
void BM_AnalyserTukeyHSD(benchmark::State& state)
{
    const long k = state.range(0);
    std::vector<double> sums((size_t)k), counts((size_t)k, 10);
    std::vector<std::string> names((size_t)k);
    std::vector<char*> pointers;
    AnalyserBenchValues values;
    for (long g = 0; g < k; ++g) {
        sums[(size_t)g] = 10 * values.Next();
        names[(size_t)g] = "g" + std::to_string(g + 1);
    }
    for (auto& name : names) pointers.push_back(name.data());
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    StatisticsBaseClass method(&palette, 0);
    for (auto _ : state) {
        int ok = 0;
        method.BX_Tukey_Comparison(800, (double)(k * 10 - k), 10, sums.data(), counts.data(), 1, k, nullptr,
                                   new BXTableObjects(&ok), pointers.data(), nullptr);
        for (BXTableObjects* table : viewer.tables) delete table;
        viewer.tables.clear();
    }
    state.SetItemsProcessed(state.iterations() * k * (k - 1) / 2);
}

} // namespace

BENCHMARK(BM_AnalyserKendall)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserMannWhitney)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserKruskalWallis)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserShapiroWilk)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserTukeyHSD)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserCorrelationMatrix)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserCrosstab)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserFactorRMode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// A hundred objects too: the test command runs each benchmark once at its smallest size, and
// the Q-mode's pass over five hundred took some four seconds there.
BENCHMARK(BM_AnalyserFactorQMode)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
