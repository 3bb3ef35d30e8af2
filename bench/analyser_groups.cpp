// The analyser's group methods on views of generated columns, each computed as Compute runs
// it (selections read, arrays built and split, statistic, result table): the Mann-Whitney
// test by a grouping variable of two categories and the two-way analysis of variance of a
// balanced 5 x 4 design at 10^4, 10^5 and 10^6 rows; descriptive statistics by a grouping
// variable of 100 categories, all ten statistics checked, at 10^4, 10^5 and 10^6 rows;
// Bartlett's test over 10 groups at 10^4, 10^5 and 10^6 values; Cronbach's alpha over 50
// items at 10^4 and 10^5 subjects; and the percentile table (100 subdivisions) at 10^4, 10^5
// and 10^6 values. Values come from the linear congruential generator of the analyser's
// other benchmarks with seed 95 and three decimals; the group of row r is r mod k (factor A
// r mod 5, factor B (r / 5) mod 4), so that bench/peers/analyser_group_peers.py measures
// scipy, statsmodels, pandas and numpy on the same numbers:
//
//     build/run/quorel_bench --benchmark_filter=AnalyserGroup
//     /usr/bin/python3 bench/peers/analyser_group_peers.py
//
// Each case is expected to grow as its rows (the ranking and the percentiles as n log n),
// Cronbach's alpha as subjects x items.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchViews.h"
#include "bench/MethodRuns.h"
#include "graphics/tables/BXTableObjects.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/methods/anova/TwoWayAnova.h"
#include "statistics/methods/descriptive/DescriptiveStatistics.h"
#include "statistics/methods/descriptive/QuantilesTable.h"
#include "statistics/methods/reliability/Reliability.h"
#include "statistics/methods/ttests/GroupedTwoSampleTests.h"
#include "statistics/methods/variance/HomogeneityTests.h"

namespace {

// The peers' generator's seed.
constexpr uint32_t kGroupBenchSeed = 95;

BenchViewCache gGroupViews;

// A response column and, after it, grouping columns: column g + 1 holds (r / divisor) mod
// levels for each (levels, divisor) given.
BXVirtualDataBase* GroupBenchView(long rows, const std::vector<std::pair<long, long>>& groups)
{
    return GroupedBenchView(gGroupViews, kGroupBenchSeed, rows, groups);
}

// items columns of rows values, filled row by row from the generator.
BXVirtualDataBase* ItemBenchView(long rows, int items)
{
    return CachedBenchView(gGroupViews, -(rows * 100 + items), rows, [rows, items](BXDataSheet* sheet) {
        BenchUniformValues values{kGroupBenchSeed};
        std::vector<std::vector<double>> cells((size_t)items, std::vector<double>((size_t)rows));
        for (long r = 0; r < rows; ++r)
            for (int c = 0; c < items; ++c) cells[(size_t)c][(size_t)r] = values.Next();
        for (int c = 0; c < items; ++c) {
            const std::string name = "i" + std::to_string(c);
            sheet->InsertNewVariableColumn(name.c_str(), c, kBXSubNumbers);
            sheet->SetVector(0, name.c_str(), cells[(size_t)c].data(), rows);
        }
    });
}

// Runs the method's Execute on the view with one selection per browser and the pop-up
// values given, dropping its tables between runs.
template <class Method>
void RunGroupMethod(benchmark::State& state, BXVirtualDataBase* view, const std::vector<std::vector<long>>& selections,
                    const std::vector<std::pair<int, long>>& popUps = {})
{
    if (TimeTheMethodsExecute<Method>(state, view, selections, popUps))
        state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AnalyserGroupMannWhitney(benchmark::State& state)
{
    RunGroupMethod<StatisticsMann_Whitney_U_Test_SplitByGroup>(state, GroupBenchView(state.range(0), {{2, 1}}),
                                                               {{0}, {1}});
}

// Both factors fixed, the table only.
void BM_AnalyserGroupTwoWayAnova(benchmark::State& state)
{
    RunGroupMethod<StatisticsTwoWayAnova>(state, GroupBenchView(state.range(0), {{5, 1}, {4, 5}}), {{0}, {1}, {2}});
}

void BM_AnalyserGroupDescriptive(benchmark::State& state)
{
    RunGroupMethod<Descriptive_STAT_Using_Grouping_Variable>(state, GroupBenchView(state.range(0), {{100, 1}}),
                                                             {{0}, {1}});
}

void BM_AnalyserGroupBartlett(benchmark::State& state)
{
    RunGroupMethod<Bartletts_Homo_By_Group>(state, GroupBenchView(state.range(0), {{10, 1}}), {{0}, {1}});
}

void BM_AnalyserGroupCronbach(benchmark::State& state)
{
    std::vector<long> items(50);
    for (long i = 0; i < 50; ++i) items[(size_t)i] = i;
    RunGroupMethod<Statistics_Reliability_Cronbach_alpha>(state, ItemBenchView(state.range(0), 50), {items});
}

// "Subdivisions:" 100 (the fourth item).
void BM_AnalyserGroupPercentiles(benchmark::State& state)
{
    RunGroupMethod<Quantiles_Of_All_Kinds>(state, GroupBenchView(state.range(0), {}), {{0}}, {{0, 4}});
}

} // namespace

BENCHMARK(BM_AnalyserGroupMannWhitney)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserGroupTwoWayAnova)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserGroupDescriptive)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserGroupBartlett)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserGroupCronbach)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserGroupPercentiles)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
