// The analysis-of-variance family on views of generated columns: the one-way
// between-subjects analysis of layout I over 5 groups at 10^4, 10^5 and 10^6 rows, computed
// as Compute runs it (selection read, the design built, the analysis and its table); the
// data view's design builder over three grouping variables (5, 4 and 3 levels) with the
// response at 10^4, 10^5 and 10^6 rows; the one-way repeated-measures analysis of layout II
// over ten conditions at 10^3, 10^4 and 10^5 subjects; the 1,024 interaction vectors of two
// factors of 33 levels at 10^4 and 10^5 rows with their peak memory (the regression-based
// analyses are in bench/anova_glm.cpp). Values come from the analyser benchmarks'
// linear congruential generator (seed 97, three decimals); the groups of row r are r mod 5,
// (r / 5) mod 4 and (r / 20) mod 3, so that bench/peers/anova_peers.py measures scipy's
// f_oneway, pandas' factorize(sort=True) of the same columns and statsmodels' AnovaRM on the
// same numbers:
//
//     build/run/quorel_bench --benchmark_filter=Anova
//     /usr/bin/python3 bench/peers/anova_peers.py
//
// Each case is expected to grow as its rows (the builder as n log d: it sorts only the d
// distinct texts).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchViews.h"
#include "bench/MethodRuns.h"
#include "bench/PeakMemory.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/KeptArrayBuilds.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/oneway/OneWayBetweenSubjects.h"
#include "statistics/anova/oneway/RepeatedMeasuresOneWay.h"
#include "statistics/anova/slices/NWaySlices.h"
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

// The one-way analysis of layout I with y as the response and g0 as the grouping, on the
// recording palette and viewer.
struct LayoutIAnalysis {
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette{&viewer};
    StatisticsOneWayAnovaDL2 method{&palette, 88};

    bool Install(BXVirtualDataBase* view)
    {
        if (method.InstallYourControls(view, nullptr) != 1) return false;
        SetTheBenchMethodsControls(palette, {{0}, {1}});
        return true;
    }
};

// Run again and again on the same data, as a user trying the options does: from the third
// run on, the view lends the split it keeps (model/view/KeptArrayBuilds.h).
void BM_AnovaOneWayBetweenLayoutI(benchmark::State& state)
{
    BXVirtualDataBase* view = AnovaBenchView(state.range(0));
    LayoutIAnalysis run;
    if (!run.Install(view)) return state.SkipWithError("no controls");
    TimeTheMethodsRuns(state, run.viewer, run.palette, [&] { run.method.Execute(view); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same run after a cell of the response was written (untimed; the value written is the
// one it had, so the data stay the benchmark's): the split is built afresh each time.
void BM_AnovaOneWayBetweenLayoutIAfterAWrite(benchmark::State& state)
{
    BXVirtualDataBase* view = AnovaBenchView(state.range(0));
    LayoutIAnalysis run;
    if (!run.Install(view)) return state.SkipWithError("no controls");
    const double first = view->GetValue(0L, 0L);
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    for (auto _ : state) {
        state.PauseTiming();
        view->SetValue(0L, 0L, first);
        state.ResumeTiming();
        run.method.Execute(view);
        state.PauseTiming();
        if (run.viewer.tables.empty()) state.SkipWithError(("no table was made: " + run.palette.text).c_str());
        DropTheRunsResults(run.viewer, run.palette);
        state.ResumeTiming();
    }
    if (TheNumberOfReusedArrayBuilds() != reused) state.SkipWithError("a kept split was lent after a write");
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

// Ten conditions as columns c0 … c9, one row per subject, from the same generator row by row.
BXVirtualDataBase* ConditionsBenchView(long subjects)
{
    return CachedBenchView(gAnovaViews, -subjects, subjects, [subjects](BXDataSheet* sheet) {
        AnovaBenchValues values;
        std::vector<std::vector<double>> cells(10, std::vector<double>((size_t)subjects));
        for (long r = 0; r < subjects; ++r)
            for (int c = 0; c < 10; ++c) cells[(size_t)c][(size_t)r] = values.Next();
        for (int c = 0; c < 10; ++c) {
            const std::string name = "c" + std::to_string(c);
            sheet->InsertNewVariableColumn(name.c_str(), c, kBXSubNumbers);
            sheet->SetVector(0, name.c_str(), cells[(size_t)c].data(), subjects);
        }
    });
}

// The one-way repeated-measures analysis of layout II over the ten conditions, run by
// Compute (the tables, the sphericity evaluation and its corrections).
void BM_AnovaRepeatedMeasuresTenConditions(benchmark::State& state)
{
    BXVirtualDataBase* view = ConditionsBenchView(state.range(0));
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    StatisticsRepeatedMeasuresOneWayAnovaDL1 method(&palette, 48);
    if (method.InstallYourControls(view, nullptr) != 1) return state.SkipWithError("no controls");
    palette.controls.SetSelectedRows(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    RunCompute(&method, &palette, view);
    if (viewer.tables.empty()) return state.SkipWithError(("no table was made: " + palette.text).c_str());
    DropTheRunsResults(viewer, palette);
    TimeTheMethodsRuns(state, viewer, palette, [&] { RunCompute(&method, &palette, view); });
    state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}

// y, two factors of 5 and 4 levels and a slice factor of 20 levels: r mod 5, (r / 5) mod 4
// and (r / 20) mod 20.
BXVirtualDataBase* SlicesBenchView(long rows)
{
    return CachedBenchView(gAnovaViews, rows * 7 + 3, rows, [rows](BXDataSheet* sheet) {
        AnovaBenchValues values;
        std::vector<double> cells((size_t)rows);
        for (double& cell : cells) cell = values.Next();
        sheet->InsertNewVariableColumn("y", 0, kBXSubNumbers);
        sheet->SetVector(0, "y", cells.data(), rows);
        const long levels[3] = {5, 4, 20}, divisors[3] = {1, 5, 20};
        for (int g = 0; g < 3; ++g) {
            for (long r = 0; r < rows; ++r) cells[(size_t)r] = (double)((r / divisors[g]) % levels[g]);
            const std::string name = "s" + std::to_string(g);
            sheet->InsertNewVariableColumn(name.c_str(), g + 1, kBXSubNumbers);
            sheet->SetVector(0, name.c_str(), cells.data(), rows);
        }
    });
}

// The N-way descriptive statistics in 20 slices of 5 × 4 cells (count and mean, with the
// row and column margins), run by Compute: the tables of every slice made.
void BM_AnovaNWaySlices(benchmark::State& state)
{
    BXVirtualDataBase* view = SlicesBenchView(state.range(0));
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_N_Way_Mean method(&palette, 0);
    if (method.InstallYourControls(view, nullptr) != 1) return state.SkipWithError("no controls");
    SetTheBenchMethodsControls(palette, {{0}, {1, 2, 3}});
    RunCompute(&method, &palette, view);
    if (viewer.tables.size() != 20) return state.SkipWithError(("not 20 tables: " + palette.text).c_str());
    DropTheRunsResults(viewer, palette);
    TimeTheMethodsRuns(state, viewer, palette, [&] { RunCompute(&method, &palette, view); }, false);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The interaction vectors of two crossed factors of 33 levels (r mod 33 and (r / 33) mod
// 33): 32 × 32 = 1,024 vectors over the rows, with the process's peak resident memory (the
// case's own when it runs alone: --benchmark_filter=AnovaInteractionVectors/100000).
void BM_AnovaInteractionVectors(benchmark::State& state)
{
    const long n = state.range(0);
    std::vector<std::string> levels;
    for (int c = 0; c < 33; ++c) levels.push_back("L" + std::to_string(c));
    auto list = [&](long divisor) {
        long* ids = new long[(size_t)n];
        std::vector<char*> texts((size_t)n);
        for (long r = 0; r < n; ++r) {
            ids[r] = (r / divisor) % 33;
            texts[(size_t)r] = levels[(size_t)ids[r]].data();
        }
        return new Category_List(ids, n, texts.data(), 33);
    };
    auto** lists = new Category_List*[2]{list(1), list(33)};
    int ok = 0;
    Category_Lists_Optional_DependentEtc_And_OptionalSubject design(lists, 2, 0, nullptr, 0, nullptr, 0, &ok);
    char a[] = "A", b[] = "B";
    design.SetCategoricalVariableName(a);
    design.SetCategoricalVariableName(b);
    if (!ok || !design.CreateEncodings(HelmertEncoding, 1, 0)) return state.SkipWithError("no design");
    for (auto _ : state) {
        if (!design.CreateEncodings(HelmertEncoding, 2, 0)) return state.SkipWithError("no interactions");
        long count = 0;
        benchmark::DoNotOptimize(design.GetPointerToInteractions(&count));
        if (count != 1024) return state.SkipWithError("not 1,024 vectors");
    }
    // The process's high-water mark: the case's own peak when it runs alone.
    state.counters["process_peak_MB"] = ProcessPeakMB();
    state.SetItemsProcessed(state.iterations() * n * 1024);
}

} // namespace

BENCHMARK(BM_AnovaOneWayBetweenLayoutI)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaOneWayBetweenLayoutIAfterAWrite)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaDesignBuilder)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaRepeatedMeasuresTenConditions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaNWaySlices)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaInteractionVectors)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
