// Making and closing a new viewer headless over one registered worksheet of 1,000 rows and
// 8 number columns: the window, its 144 palette memories, its controls, the chart-type
// grid, the default axis records, the pipeline and registry entries, and the release of
// all of it. One iteration is one viewer made and deleted; the figure should not depend
// on the rows (the viewer copies nothing of the data).
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cstdlib>
#include <string>

namespace {

void MakeAndCloseAViewer(benchmark::State& state)
{
    EnsureTheChartingApplication();
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < 8; ++c) {
        HeadlessColumn column{"v" + std::to_string(c), kBXSubNumbers, {}};
        for (long r = 0; r < state.range(0); ++r) column.values.push_back(std::to_string(r * (c + 1)));
        columns.push_back(column);
    }
    auto* source = new HeadlessWorksheet("Bench", columns);
    for (auto _ : state) {
        int status = 0;
        BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
        if (status != 1) state.SkipWithError("the viewer was not made");
        delete viewer;
    }
    state.SetItemsProcessed(state.iterations());
    delete source;
}
BENCHMARK(MakeAndCloseAViewer)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
