// The viewer's drawing loop and page services on busy pages: one screen pass over 20 charts
// and 1,000 page objects (the chart shuffles dominate: objects draw nothing yet), the page
// pass with rulers and grid in a 1920 x 1200 window at 400 %, a free place for a new chart
// among 1,000 objects (each candidate tested against every object: quadratic in the worst
// case), and a mouse move over such a page.
#include "ViewerBench.h"

#include "platform/events/Events.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

struct Page : viewerbench::BenchViewer {
    Page(long charts, long objects, int width, int height, int magnification)
        : BenchViewer({viewerbench::ThreeRows()}, width, height, magnification)
    {
        while (viewer->HowmanyViewerLiveChartsInSwapSpace() < charts)
            if (AddChart(viewer) < 0) break;
        RunTheScreenPass(viewer);
        const longRect area = viewer->well.livePrintableArea;
        std::mt19937 random(7);
        for (long k = 0; k < objects; ++k) {
            const int32_t x = area.left + static_cast<int32_t>(random() % 400), y = area.top + static_cast<int32_t>(random() % 500);
            AddObject(1, longRect{y, y + 12, x, x + 60});
        }
    }
};

void ScreenPassOverTwentyChartsAndAThousandObjects(benchmark::State& state)
{
    Page page(20, 1000, 900, 700, 13);
    for (auto _ : state) RunTheScreenPass(page.viewer);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ScreenPassOverTwentyChartsAndAThousandObjects)->Unit(benchmark::kMillisecond);

void PagePassWithRulersAndGridAtFourHundredPercent(benchmark::State& state)
{
    Page page(1, 0, 1920, 1200, viewerbench::kScale400);
    page.viewer->drawing.rulersShown = 1;
    page.viewer->window.gridSettings.gridOn = 1;
    for (auto _ : state) RunTheScreenPass(page.viewer);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PagePassWithRulersAndGridAtFourHundredPercent)->Unit(benchmark::kMillisecond);

void FreePlaceAmongAThousandObjects(benchmark::State& state)
{
    Page page(1, 1000, 900, 700, 13);
    for (auto _ : state) {
        longRect want{0, 80, 0, 120};
        benchmark::DoNotOptimize(page.viewer->FillInBestRectLocationOnCurrectPage(&want));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FreePlaceAmongAThousandObjects)->Unit(benchmark::kMicrosecond);

void MouseMovedOverAThousandObjects(benchmark::State& state)
{
    Page page(1, 1000, 900, 700, 13);
    const longRect area = page.viewer->well.livePrintableArea;
    EventRecord event{};
    int step = 0;
    for (auto _ : state) {
        Point global{static_cast<int16_t>(area.top + 50 + step % 300), static_cast<int16_t>(area.left + 50 + step % 200)};
        ++step;
        SetCurrentMouseState(global, false);
        page.viewer->MouseMoved(event);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MouseMovedOverAThousandObjects)->Unit(benchmark::kMicrosecond);

} // namespace
