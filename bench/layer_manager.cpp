// The graphic sublayers manager over a page of N rectangles (N = 100, 1,000, 10,000): the
// reset after each viewer update (the order back to the identity and the five lists told
// their row counts) followed by a read of the cells a list shows at once (the first 20 rows
// of the Sublayers and Transparency tabs). Goal: linear in the objects, with the
// complexity fit.
#include "ViewerBench.h"

#include "palettes/layers/NewLayerManagerPallette.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct LayerManagerBenchPage {
    std::unique_ptr<viewerbench::BenchViewer> page;
    std::unique_ptr<NewLayerManagerPallette> palette;
};

std::unique_ptr<LayerManagerBenchPage> MakeLayerManagerBenchPage(long objects)
{
    auto made = std::make_unique<LayerManagerBenchPage>();
    made->page = std::make_unique<viewerbench::BenchViewer>(
        std::vector<std::vector<HeadlessColumn>>{viewerbench::ThreeRows()});
    for (long k = 0; k < objects; ++k) {
        const int32_t v = static_cast<int32_t>(10 + (k % 40) * 12), h = static_cast<int32_t>(10 + (k / 40 % 40) * 12);
        made->page->AddObject(kPageObjectRectangle, longRect{v, v + 10, h, h + 10});
    }
    made->palette = std::make_unique<NewLayerManagerPallette>(made->page->viewer);
    return made;
}

void LayerManagerResetAndShownRows(benchmark::State& state)
{
    const long objects = state.range(0);
    // Made for each size and freed before the next benchmark, so no page outlives the
    // program's application object.
    const std::unique_ptr<LayerManagerBenchPage> page = MakeLayerManagerBenchPage(objects);
    NewLayerManagerPallette* palette = page->palette.get();
    if (!palette->WasWindowCreationSuccessful()) {
        state.SkipWithError("the palette has no window");
        return;
    }
    size_t characters = 0;
    for (auto _ : state) {
        palette->ResetLayerManagerBrowsers();
        for (DataBrowserItemID item = 1; item <= 20; ++item) {
            characters += palette->CellText(1, item, NewLayerManagerPallette::kObjectNameColumn).size();
            characters += palette->CellText(3, item, NewLayerManagerPallette::kFillColumn).size();
            benchmark::DoNotOptimize(palette->CellIcon(item, NewLayerManagerPallette::kVisibleColumn));
        }
    }
    benchmark::DoNotOptimize(characters);
    state.SetComplexityN(objects);
}

} // namespace

BENCHMARK(LayerManagerResetAndShownRows)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
