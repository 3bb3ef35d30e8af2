// On a page of 50 charts:
// - one screen pass's worth of chart shuffles: every chart is loaded into the viewer from
//   its owner and stored back, the active one last, as the drawing loop does. The charts
//   read the viewer's own view (no data is touched by a shuffle);
// - the palette's settings report on the active X-Y scatter (the "Lines:" pop-up moved
//   between two items, every other report the palette re-announcing itself), which stores
//   the settings in the chart and its cell and marks the page for drawing.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>

namespace {

void ShuffleEveryChartOfAPage(benchmark::State& state)
{
    EnsureTheChartingApplication();
    auto* source = new HeadlessWorksheet("Bench", {{"x", kBXSubNumbers, {"1", "2", "3"}}});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (status != 1) state.SkipWithError("the viewer was not made");
    const long charts = state.range(0);
    while (viewer->HowmanyViewerLiveChartsInSwapSpace() < charts)
        if (AddChart(viewer) < 0) {
            state.SkipWithError("no chart could be added");
            break;
        }
    for (auto _ : state) {
        const long active = viewer->pages.activeChart;
        viewer->ShuffleOutCurrentChartToChartList(active);
        for (long k = 0; k < charts; ++k) {
            viewer->ShuffleInThisChartFromChartList(k);
            viewer->ShuffleOutCurrentChartToChartList(k);
        }
        viewer->ShuffleInThisChartFromChartList(active);
    }
    state.SetItemsProcessed(state.iterations() * charts);
    delete viewer;
    delete source;
}
BENCHMARK(ShuffleEveryChartOfAPage)->Arg(50)->Unit(benchmark::kMillisecond);

void SettingsReportOnAPageOfCharts(benchmark::State& state)
{
    EnsureTheChartingApplication();
    auto* source = new HeadlessWorksheet("Bench", {{"x", kBXSubNumbers, {"1", "2", "3"}}, {"y", kBXSubNumbers, {"3", "1", "2"}}});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (status != 1) state.SkipWithError("the viewer was not made");
    const long charts = state.range(0);
    while (status == 1 && viewer->HowmanyViewerLiveChartsInSwapSpace() < charts)
        if (AddChart(viewer, 24) < 0) {
            state.SkipWithError("no chart could be added");
            break;
        }
    // Chart 24 through its chart-type cell, so that the report also fills the cell's memory.
    long column = -1, row = -1;
    if (status == 1 &&
        (!viewer->GetCoordinatesForDiaID(bxBinaryScatterID, &column, &row) ||
         !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1))))
        state.SkipWithError("chart 24 was not chosen");
    SetVariablePicks(viewer, 0, 1);
    int counts[5] = {0, 0, 2, 3, 2};
    double sliders[5] = {0, 0, 0, 0, 0};
    char floating[5] = {0, 0, 0, 0, 0};
    int checks[5] = {0, 1, 0, 0, 0};
    int popUps[5] = {1, 1, 1, 0, 0};
    long reports = 0;
    for (auto _ : state) {
        popUps[0] = 1 + static_cast<int>(reports % 2);
        viewer->NewSettingsHasOccured(reports % 2 ? 0 : -1, counts, sliders, floating, checks, popUps, -1);
        ++reports;
    }
    state.SetItemsProcessed(state.iterations());
    delete viewer;
    delete source;
}
BENCHMARK(SettingsReportOnAPageOfCharts)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
