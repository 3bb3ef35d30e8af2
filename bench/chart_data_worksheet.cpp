// The worksheet of a chart's data: every selected variable of the chart's data view
// (four numbers and a text) over n rows copied into a new worksheet window, values, row
// names and row properties included. It should grow in proportion to n.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewer.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Times one viewer call that copies the chart's data into a new worksheet; the source sheet and
// the viewer are built once, before the loop. The loop takes no result from that call, so the new
// sheet is looked up as the frontmost window whose object is a BXTableWindow, passing over windows
// of other classes. Each new sheet is deleted while the clock is stopped, so neither the search
// nor the clean-up is measured and worksheets do not pile up.
BXTableWindow* FrontWorksheet()
{
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (TheApplicationMenus()->GetObjectFromWindow(w, &object))
            if (auto* sheet = dynamic_cast<BXTableWindow*>(object)) return sheet;
    }
    return nullptr;
}

void WorksheetOfTheChartsData(benchmark::State& state)
{
    EnsureTheChartingApplication();
    const long n = state.range(0);
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < 4; ++c) {
        HeadlessColumn column{"v" + std::to_string(c), kBXSubNumbers, {}};
        column.values.reserve(static_cast<size_t>(n));
        // The product is taken before the remainder: row 500 of column v1 gives 500 * 2 % 977 =
        // 23.
        for (long r = 0; r < n; ++r) column.values.push_back(std::to_string(r * (c + 1) % 977));
        columns.push_back(std::move(column));
    }
    HeadlessColumn text{"label", kBXSubText, {}};
    for (long r = 0; r < n; ++r) text.values.push_back("t" + std::to_string(r % 101));
    columns.push_back(std::move(text));
    auto* source = new HeadlessWorksheet("Bench", columns);
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    // Once SkipWithError has been called, the loop below runs no iteration, but the clean-up after
    // it still does.
    if (status != 1 || !viewer->chart.dataView) state.SkipWithError("the viewer was not made");
    else viewer->chart.dataView->SelectAllVariables(1);
    for (auto _ : state) {
        viewer->DoViewerCreateWorksheetFromSelectedPolygons();
        state.PauseTiming();
        BXTableWindow* sheet = FrontWorksheet();
        // Finding the source again means no new sheet came to the front; it must not be deleted
        // here, because it is released after the loop.
        if (!sheet || sheet == static_cast<BaseWindow*>(source)) state.SkipWithError("no worksheet was made");
        else delete sheet;
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
    delete viewer;
    delete source;
}
BENCHMARK(WorksheetOfTheChartsData)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
