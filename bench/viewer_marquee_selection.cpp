// A marquee over part of an X-Y scatter, from the end of the drag to the window showing the
// new selection: the selection rule over every drawn point, the report to the worksheet
// (which also marks what must be drawn again) and the update that repaints it.
// Workload: N rows, x and y uniform in 0 … 100 (fixed seed), in a 900 x 800 window. Each
// iteration marquees a square over a fraction F of the plot, every other iteration the
// square beside it, so each iteration selects about F·N rows and deselects as many.
// Expected growth: the repaint follows the rows whose selection changed (about 2·F·N); the
// rule, and the pass that lists every drawn point for the next click, stay linear in N with
// a small factor. N = 10^5 and 10^6, F = 1 % and 10 % (arguments: N, F in tenths of a
// percent).
#include "ViewerBench.h"

#include "foundation/collections/HitLists.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/events/Events.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// The page of N rows, kept while the benchmarks of that size run: making it is not timed.
viewerbench::BenchViewer& PageOf(long rows)
{
    return viewerbench::KeptPage<viewerbench::BenchViewer>(
        rows, [rows] { return viewerbench::ScatterPage(rows, 61u, 900, 800); });
}

// The pixel square over a fraction of the plot, its corner at data (x, 10).
Rect MarqueeOver(GraphicsPort* port, double fraction, double x)
{
    const double side = 100.0 * std::sqrt(fraction);
    int left = 0, top = 0, right = 0, bottom = 0;
    port->GetIntegerCoordinates(x, 10.0 + side, &left, &top);
    port->GetIntegerCoordinates(x + side, 10.0, &right, &bottom);
    return Rect{static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                static_cast<int16_t>(right)};
}

void BM_MarqueeSelectionAndRepaint(benchmark::State& state)
{
    const long rows = state.range(0);
    const double fraction = static_cast<double>(state.range(1)) / 1000.0;
    BXGraphicsViewerWindow* viewer = PageOf(rows).viewer;
    SetPort(viewer->GetBaseWindowPort());
    RunTheScreenPass(viewer);
    GraphicsPort* port = viewer->GetGraphicsPort();
    if (!port || !viewer->window.hitList || viewer->window.hitList->HowMany() < rows / 2) {
        state.SkipWithError("the scatter did not draw its points");
        return;
    }
    const Rect boxes[2] = {MarqueeOver(port, fraction, 10.0), MarqueeOver(port, fraction, 55.0)};
    // What the page's making left invalid is drawn before the timing starts.
    EventRecord update{};
    viewer->Update(update);
    long changed = 0, turn = 0;
    for (auto _ : state) {
        Rect box = boxes[turn++ % 2];
        changed += viewer->SetObjectSelectedFromRect(&box, 0, 0);
        viewer->ReportTheDataObjectSelection();
        viewer->Update(update);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["selected per marquee"] = benchmark::Counter(static_cast<double>(changed) / state.iterations());
}
BENCHMARK(BM_MarqueeSelectionAndRepaint)
    ->ArgNames({"rows", "permille"})
    ->Args({100000, 10})
    ->Args({100000, 100})
    ->Args({1000000, 10})
    ->Args({1000000, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace
