// The regression-based analyses of variance run by Compute through their methods (the
// selection read, the design built from the view, Helmert codes with every interaction, the
// dispatcher's fits and tables): the N-way between-subjects analysis of the full 3 × 4 × 5
// factorial (59 predictors) and the N-way within-subjects analysis of the full 2 × 3 × 4
// factorial over 30 subjects (23 predictors, the subjects' 29 codes apart), at 10^3, 10^4 and
// 10^5 rows. Values come from the analyser benchmarks' linear congruential generator (seed
// 97, three decimals). Between: the factors of row r are r mod 5, (r / 5) mod 4 and (r / 20)
// mod 3. Within: r mod 2, (r / 2) mod 3 and (r / 6) mod 4, the subject (r / 24) mod 30, so
// every subject has every cell, once or more (the rows are not a multiple of 720). The
// peer, bench/peers/anova_glm_peer.R, fits the same models on the same numbers:
// car::Anova(type = 3) of lm(y ~ A * B * C) with sum-to-zero contrasts, and for the within
// design also anova(lm(y ~ S)) for the subjects' variation:
//
//     build/run/bench/quorel_bench --benchmark_filter=AnovaGlm
//     Rscript bench/peers/anova_glm_peer.R
//
// Each case is expected to grow as its rows: the rows are factored once (n·p²), every
// reduced model then comes from the factor (p³ each, whatever the rows).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchViews.h"
#include "bench/MethodRuns.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "statistics/anova/glm/GlmMethods.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

namespace {

BenchViewCache gGlmViews;

// y, then one numeric column per factor: factor g of row r is (r / divisor) mod levels of
// its (levels, divisor); values from the analysers' generator seeded 97.
BXVirtualDataBase* GlmBenchView(long rows, const std::vector<std::pair<long, long>>& factors)
{
    return GroupedBenchView(gGlmViews, 97, rows, factors);
}

// Compute of the method with the response in browser 0 and each further browser's
// selection, until the analysis table comes back each time.
void RunGlmMethod(benchmark::State& state, GlmMethodBase& method, RecordingStatisticsViewer& viewer,
                  RecordingStatisticsPalette& palette, BXVirtualDataBase* view,
                  const std::vector<std::vector<long>>& selections)
{
    if (method.InstallYourControls(view, nullptr) != 1) return state.SkipWithError("no controls");
    SetTheBenchMethodsControls(palette, selections);
    if (method.CanYouExecuteAndEnableDisableYourNonExecuteControls() != 1) return state.SkipWithError("not ready");
    TimeTheMethodsRuns(state, viewer, palette, [&] { RunCompute(&method, &palette, view); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AnovaGlmBetweenThreeFactors(benchmark::State& state)
{
    BXVirtualDataBase* view = GlmBenchView(state.range(0), {{5, 1}, {4, 5}, {3, 20}});
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_GLM_MR_Between method(&palette, -1);
    RunGlmMethod(state, method, viewer, palette, view, {{0}, {1, 2, 3}});
}

void BM_AnovaGlmWithinThreeFactors(benchmark::State& state)
{
    BXVirtualDataBase* view = GlmBenchView(state.range(0), {{2, 1}, {3, 2}, {4, 6}, {30, 24}});
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_GLM_MR_Within method(&palette, -1);
    RunGlmMethod(state, method, viewer, palette, view, {{0}, {1, 2, 3}, {4}});
}

} // namespace

BENCHMARK(BM_AnovaGlmBetweenThreeFactors)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaGlmWithinThreeFactors)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
