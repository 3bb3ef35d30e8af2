// One screen pass's worth of chart shuffles on a page of 50 charts: every chart is loaded
// into the viewer from its owner and stored back, the active one last, as the drawing
// loop does. The charts read the viewer's own view (no data is touched by a shuffle).
#include <benchmark/benchmark.h>

#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>

namespace {

void ShuffleEveryChartOfAPage(benchmark::State& state)
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) std::abort();
    menutest::LoadTheFixedMenus();
    EnsureTheApplicationsDefaultAxisRecords();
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

} // namespace
