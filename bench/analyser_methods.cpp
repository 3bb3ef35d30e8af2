// The analyser's methods on views of generated columns, each computed as Compute runs it
// (selections read, arrays built, statistic, result table): Kendall's tau at 10^4 and 10^5
// pairs, Mann-Whitney (two samples) and Kruskal-Wallis (five groups) at 10^4, 10^5 and
// 10^6 values, Shapiro-Wilk through the probability plot at 5,000 rows, and Tukey's HSD for
// k = 200 groups (19,900 table rows, table build included). Values come from one linear
// congruential generator with seed 94 and three decimals, so that
// bench/peers/analyser_peers.py measures scipy on the same numbers:
//
//     build/rel/quorel_bench --benchmark_filter=Analyser
//     /usr/bin/python3 bench/peers/analyser_peers.py
//
// Each case is expected to grow as n log n (sorting and ranking) and Tukey's as k².
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchViews.h"
#include "graphics/tables/BXTableObjects.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/methods/descriptive/FrequencyDistributions.h"
#include "statistics/methods/ranktests/RankTestMethods.h"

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

template <class Method>
void RunAnalyserMethod(benchmark::State& state, int columns, std::vector<long> first, std::vector<long> second)
{
    BXVirtualDataBase* view = AnalyserBenchView(state.range(0), columns);
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Method method(&palette, 0);
    method.InstallYourControls(view, nullptr);
    palette.controls.SetSelectedRows(0, first);
    palette.controls.SetSelectedRows(1, second);
    if (palette.controls.checkBoxes.size() > 1) palette.controls.SetCheckBoxValue(1, 1);
    for (auto _ : state) {
        method.Execute(view);
        for (BXTableObjects* table : viewer.tables) delete table;
        viewer.tables.clear();
        viewer.charts.clear();
        palette.text.clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (long)(first.size() + second.size()));
}

void BM_AnalyserKendall(benchmark::State& state) { RunAnalyserMethod<Statistics_Kendall_Rank_Coor>(state, 2, {0}, {1}); }
void BM_AnalyserMannWhitney(benchmark::State& state) { RunAnalyserMethod<StatisticsMann_Whitney_U_Test>(state, 2, {0}, {1}); }
void BM_AnalyserKruskalWallis(benchmark::State& state)
{
    RunAnalyserMethod<Statistics_Kruskal_Wallis>(state, 5, {0, 1, 2, 3, 4}, {});
}
void BM_AnalyserShapiroWilk(benchmark::State& state) { RunAnalyserMethod<Statistics_Probability_Chart>(state, 1, {0}, {}); }

// Tukey's HSD over k groups of ten: k(k - 1)/2 rows, the table handed over each time.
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
BENCHMARK(BM_AnalyserTukeyHSD)->Arg(200)->Unit(benchmark::kMillisecond);
