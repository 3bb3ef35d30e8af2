// The X-Y scatter as a user meets it at a million rows: x ~ N(0, 1), y = 0.6 x + N(0, 0.8)
// (fixed seed), chart 24 with markers of one style in a 1600 x 1200 window.
//   RedrawAfterAZoom: the screen pass that follows a zoom-tool gesture, alternately a
//     zoom into the middle quarter of the plot and the click that zooms back out.
//   ExportPNG: File > Export… of the page as a PNG at 72 dots per inch (drawing and writing).
// Expected growth: linear in N. N = 10^4, 10^5, 10^6. The peer draws and saves the same
// figure (bench/peers/scatter_matplotlib.py, run beside these by scripts/bench-report).
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Standard normal deviates by the polar method over the benchmarks' congruential step.
double NormalDeviateForRedraw(uint32_t* seed)
{
    for (;;) {
        const double u = viewerbench::Next(seed) / 8388608.0 - 1, v = viewerbench::Next(seed) / 8388608.0 - 1;
        const double s = u * u + v * v;
        if (s > 0 && s < 1) return u * std::sqrt(-2 * std::log(s) / s);
    }
}

std::vector<HeadlessColumn> CorrelatedNormalXY(long rows, uint32_t seed)
{
    HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
    x.values.reserve(static_cast<size_t>(rows));
    y.values.reserve(static_cast<size_t>(rows));
    char text[32];
    for (long i = 0; i < rows; ++i) {
        const double a = NormalDeviateForRedraw(&seed), b = 0.6 * a + 0.8 * NormalDeviateForRedraw(&seed);
        std::snprintf(text, sizeof text, "%.5f", a);
        x.values.emplace_back(text);
        std::snprintf(text, sizeof text, "%.5f", b);
        y.values.emplace_back(text);
    }
    return {x, y};
}

struct RedrawPage : viewerbench::BenchViewer {
    explicit RedrawPage(long n) : BenchViewer({CorrelatedNormalXY(n, 65u)}, 1600, 1200) { ShowTheScatter(); }
};

RedrawPage& RedrawPageFor(long n)
{
    return viewerbench::KeptPage<RedrawPage>(n, [n] { return std::make_unique<RedrawPage>(n); });
}

void RedrawAfterAZoom(benchmark::State& state)
{
    const long n = state.range(0);
    BXGraphicsViewerWindow* v = RedrawPageFor(n).viewer;
    SetSelectedTool(v, kZoomTool);
    v->grid.zoomMode = 0;
    bool in = false;
    for (auto _ : state) {
        const Rect plot = v->chart.axisHotRect;
        const int16_t w = static_cast<int16_t>(plot.right - plot.left), h = static_cast<int16_t>(plot.bottom - plot.top);
        in = !in;
        if (in)
            v->chart.secondAxisRect = Rect{static_cast<int16_t>(plot.top + h / 4), static_cast<int16_t>(plot.left + w / 4),
                                           static_cast<int16_t>(plot.bottom - h / 4), static_cast<int16_t>(plot.right - w / 4)};
        else
            v->chart.secondAxisRect = Rect{static_cast<int16_t>(plot.top + h / 2), static_cast<int16_t>(plot.left + w / 2),
                                           static_cast<int16_t>(plot.top + h / 2), static_cast<int16_t>(plot.left + w / 2)};
        v->InvalidateDrawingArea();
        if (!RunTheScreenPass(v)) {
            state.SkipWithError("the screen pass failed");
            break;
        }
    }
    if (in) {
        // Zoomed out again, so that the next benchmark finds the page as it was made.
        const Rect plot = v->chart.axisHotRect;
        v->chart.secondAxisRect = Rect{plot.top, plot.left, plot.top, plot.left};
        RunTheScreenPass(v);
    }
    SetSelectedTool(v, 0);
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void ExportPNG(benchmark::State& state)
{
    const long n = state.range(0);
    BXGraphicsViewerWindow* v = RedrawPageFor(n).viewer;
    viewerbench::TimeTheExport(state, v, BenchFolderFor("redraw") + "/page.png", 2, 1, n);
}

#define REDRAW_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK(RedrawAfterAZoom)->REDRAW_SIZES;
BENCHMARK(ExportPNG)->REDRAW_SIZES;

}  // namespace
