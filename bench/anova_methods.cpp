// The analysis-of-variance family on views of generated columns: the one-way
// between-subjects analysis of layout I over 5 groups at 10^4, 10^5 and 10^6 rows, computed
// as Compute runs it (selection read, the design built, the analysis and its table); the
// data view's design builder over three grouping variables (5, 4 and 3 levels) with the
// response at 10^4, 10^5 and 10^6 rows; and the regression-based between-subjects analysis
// of the full 3 × 4 × 5 factorial (59 predictors, 1 + 59 + 7 least-squares fits) at 10^3
// and 10^4 rows. Values come from the analyser benchmarks' linear congruential generator
// (seed 97, three decimals); the groups of row r are r mod 5, (r / 5) mod 4 and (r / 20)
// mod 3, so that bench/peers/anova_peers.py measures scipy's f_oneway and pandas'
// factorize(sort=True) of the same columns on the same numbers:
//
//     build/run/quorel_bench --benchmark_filter=Anova
//     /usr/bin/python3 bench/peers/anova_peers.py
//
// Each case is expected to grow as its rows (the builder as n log n: it sorts the texts).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchViews.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/oneway/OneWayBetweenSubjects.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

namespace {

struct AnovaBenchValues {
    uint32_t seed = 97;
    double Next()
    {
        seed = seed * 1664525u + 1013904223u;
        return (double)((seed >> 8) % 100000) / 1000.0;
    }
};

BenchViewCache gAnovaViews;

// y, then the three grouping columns.
BXVirtualDataBase* AnovaBenchView(long rows)
{
    return CachedBenchView(gAnovaViews, rows, rows, [rows](BXDataSheet* sheet) {
        AnovaBenchValues values;
        std::vector<double> cells((size_t)rows);
        for (double& cell : cells) cell = values.Next();
        sheet->InsertNewVariableColumn("y", 0, kBXSubNumbers);
        sheet->SetVector(0, "y", cells.data(), rows);
        const long levels[3] = {5, 4, 3}, divisors[3] = {1, 5, 20};
        for (int g = 0; g < 3; ++g) {
            for (long r = 0; r < rows; ++r) cells[(size_t)r] = (double)((r / divisors[g]) % levels[g]);
            const std::string name = "g" + std::to_string(g);
            sheet->InsertNewVariableColumn(name.c_str(), g + 1, kBXSubNumbers);
            sheet->SetVector(0, name.c_str(), cells.data(), rows);
        }
    });
}

void BM_AnovaOneWayBetweenLayoutI(benchmark::State& state)
{
    BXVirtualDataBase* view = AnovaBenchView(state.range(0));
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    StatisticsOneWayAnovaDL2 method(&palette, 88);
    if (method.InstallYourControls(view, nullptr) != 1) return state.SkipWithError("no controls");
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    for (auto _ : state) {
        method.Execute(view);
        state.PauseTiming();
        if (viewer.tables.empty()) state.SkipWithError("no table was made");
        for (BXTableObjects* table : viewer.tables) delete table;
        viewer.tables.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AnovaDesignBuilder(benchmark::State& state)
{
    BXVirtualDataBase* view = AnovaBenchView(state.range(0));
    long dependent[1] = {0}, factors[3] = {1, 2, 3};
    for (auto _ : state) {
        std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
            view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(dependent, 1, nullptr, 0, factors, 3, -1));
        if (!design || design->GetNumberOfObjects() != state.range(0)) state.SkipWithError("no design");
        benchmark::DoNotOptimize(design.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AnovaGlmBetweenThreeFactors(benchmark::State& state)
{
    BXVirtualDataBase* view = AnovaBenchView(state.range(0));
    long dependent[1] = {0}, factors[3] = {1, 2, 3};
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
        view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(dependent, 1, nullptr, 0, factors, 3, -1));
    if (!design || !design->CreateEncodings(HelmertEncoding, 3, 0)) return state.SkipWithError("no design");
    for (auto _ : state) {
        int ok = 0;
        BXTableObjects anova(&ok), typeIII(&ok), regression(&ok);
        if (!design->DoMultipleRegressionBasedAnovaBetween(AnovaBetween, &anova, &typeIII, &regression, nullptr))
            state.SkipWithError("the analysis failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_AnovaOneWayBetweenLayoutI)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaDesignBuilder)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaGlmBetweenThreeFactors)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
