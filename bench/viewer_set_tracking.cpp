// Moving the selected set with its encapsulating frame, headless: a viewer window of
// 800 x 650 with n selected parts (100, 1,000 and 10,000 rectangles on a fixed-seed grid)
// dragged through 60 mouse positions on the fake clock. Every pass erases all outlines
// and the frame at the old offset and draws them at the new one, then flushes, so a pass
// should grow linearly with the parts. One iteration is one whole drag; items are passes,
// so the time per item is the cost of one pass (the figure that must stay far below a
// tick, 16.7 ms, at 1,000 parts).
#include "ViewerBench.h"

#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kSteps = 60;

void MoveTheSet(benchmark::State& state)
{
    PlatformSetHasDisplay(0);
    viewerbench::BenchViewer page({{{"x", kBXSubNumbers, {"1", "2"}}}}, 800, 650, viewerbench::kScale100);
    BXGraphicsViewerWindow* viewer = page.viewer;
    RunTheScreenPass(viewer);
    SetPort(viewer->GetBaseWindowPort());
    Rect area{};
    viewer->MakeBigScreenClipRectForChart(&area);
    const int32_t left = area.left + 60, top = area.top + 60;

    const long n = state.range(0);
    std::vector<Rect> rects(static_cast<size_t>(n));
    std::mt19937 random(11);
    std::uniform_int_distribution<int> h(0, 400), v(0, 300), size(4, 60);
    Rect frame{top + 1000, left + 1000, top, left};
    for (Rect& r : rects) {
        const int32_t x = left + h(random), y = top + v(random);
        r = Rect{y, x, y + size(random), x + size(random)};
        frame = Rect{std::min(frame.top, r.top), std::min(frame.left, r.left), std::max(frame.bottom, r.bottom),
                     std::max(frame.right, r.right)};
    }
    std::vector<Point> path = {Point{top + 150, left + 200}};
    for (int k = 1; k <= kSteps; ++k) path.push_back(Point{top + 150 + (k % 7) * 3, left + 200 + (k % 11) * 4});
    UseFakeClock(100000);
    for (auto _ : state) {
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 1);
        EventRecord e;
        if (!GetNextEvent(mDownMask, &e)) return state.SkipWithError("no press");
        int dh = 0, dv = 0;
        viewer->TrackMoveRectVectorPassiveWithEncapsulator(path.front(), rects.data(), n, nullptr, &frame, &dh, &dv);
        benchmark::DoNotOptimize(dh);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.SetComplexityN(n);
    UseRealClock();
}
BENCHMARK(MoveTheSet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
