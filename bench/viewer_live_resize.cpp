// One step of a live resize of the viewer window: the well painted again with its border,
// the page area, and the outlines of the charts and page objects collected when the drag
// started, each mapped from the page area at the start to the page area at the new scale.
// Workload: a page of 1,000 rectangles (fixed seed) and one chart in a 900 x 700 window at
// 100 %, stepped to 50 % (as a shrinking drag with fit to window would). Items are the
// outlines drawn.
#include "ViewerBench.h"

#include "foundation/collections/TypedLists.h"
#include "platform/draw/QuickDraw.h"

#include <benchmark/benchmark.h>

namespace {

using viewerbench::BenchViewer;

void BM_LiveResizeOutlines(benchmark::State& state)
{
    const long objects = state.range(0);
    BenchViewer page({viewerbench::ThreeRows()}, 900, 700, viewerbench::kScale100);
    BXGraphicsViewerWindow* viewer = page.viewer;
    RunTheScreenPass(viewer);
    const longRect area = viewer->well.livePrintableArea;
    uint32_t seed = 31;
    for (long k = 0; k < objects; ++k) {
        const int32_t h = area.left + int32_t(viewerbench::Next(&seed) % 500);
        const int32_t v = area.top + int32_t(viewerbench::Next(&seed) % 600);
        page.AddObject(kPageObjectRectangle, longRect{v, v + 20, h, h + 40});
    }
    viewer->resizeStacks[0] = viewer->MakeTheChartFrameStackForResize();
    viewer->resizeStacks[1] = viewer->MakeTheObjectFrameStackForResize();
    if (!viewer->resizeStacks[1] || viewer->resizeStacks[1]->Howmany() != objects) {
        state.SkipWithError("the outlines were not collected");
        return;
    }
    SetBevelButtonMenuValue(viewer->controls.magnification, 7);   // 50 %
    for (auto _ : state) {
        // Each step starts from the page area the drag started with.
        viewer->well.livePrintableArea = area;
        viewer->RespondToLiveResize(nullptr);
    }
    delete viewer->resizeStacks[0];
    delete viewer->resizeStacks[1];
    viewer->resizeStacks[0] = viewer->resizeStacks[1] = nullptr;
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_LiveResizeOutlines)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
