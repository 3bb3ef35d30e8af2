// The viewer's lasso, headless on the fake clock.
// - Tracking from press to release: a pointer path of N points (N = 1,250 to 10,000)
//   going round and round a circle of radius 300 pixels, 10 pixels of arc apart, one point
//   per tick, so every point joins the lasso and the outline's stripes step every 3 ticks
//   while it grows. One iteration is one whole lasso; items are its points. The outline
//   grows by two segments per point and a stripe step redraws the outline's box, which the
//   drawing area bounds, so the time must grow linearly with N (fitted below).
// - The selection from the tracked point list to the reported selection: the outline made
//   a polygon, every drawn point of an X-Y scatter of N rows (x and y uniform in 0 … 100,
//   fixed seed) tested against it and the selection reported to the worksheet; each
//   lasso starts from no selection (cleared outside the timing). N = 10^5
//   and 10^6 drawn points, outlines of V = 100 and 1,000 vertices (a wavy ring over the
//   middle of the pane). The outline's crossings are worked out once per pixel row and
//   each point searches its row's, so the time must grow linearly with N and only slowly
//   with V.
#include "ViewerBench.h"

#include "foundation/collections/HitLists.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "model/view/DataView.h"
#include "numerics/polygon/PlainPolygon.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using viewerbench::BenchViewer;

// Round a circle of radius 300 from its leftmost point, 10 pixels of arc per point: at
// least 7 pixels in h or v each time, so every point is kept.
std::vector<Point> RoundAndRound(Point centre, long count)
{
    std::vector<Point> path;
    path.reserve(count);
    const double radius = 300.0, step = 10.0 / radius;
    for (long i = 0; i < count; ++i) {
        const double angle = 3.14159265358979 + step * static_cast<double>(i);
        path.push_back(Point{static_cast<int32_t>(std::lround(centre.v + radius * std::sin(angle))),
                             static_cast<int32_t>(std::lround(centre.h + radius * std::cos(angle)))});
    }
    return path;
}

void BM_ViewerLasso(benchmark::State& state)
{
    PlatformSetHasDisplay(0);
    BenchViewer page({{{"x", kBXSubNumbers, {"1", "2"}}, {"y", kBXSubNumbers, {"3", "4"}}}}, 1600, 1000,
                     viewerbench::kScale100);
    BXGraphicsViewerWindow* viewer = page.viewer;
    RunTheScreenPass(viewer);
    viewer->drawing.rulersShown = 0;
    SetPort(viewer->GetBaseWindowPort());
    Rect area{};
    viewer->MakeBigScreenClipRectForChart(&area);
    const Point centre{area.top + 320, area.left + 320};
    const std::vector<Point> path = RoundAndRound(centre, state.range(0));
    if (centre.v + 310 >= area.bottom || centre.h + 310 >= area.right) {
        state.SkipWithError("the path does not fit the drawing area");
        return;
    }
    UseFakeClock(1000);
    long points = 0;
    for (auto _ : state) {
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 1);
        EventRecord press;
        GetNextEvent(mDownMask, &press);
        ShortXYVector* lasso = nullptr;
        viewer->TrackLassoPassive(path.front(), Rect{}, &lasso);
        if (lasso) points = lasso->HowMany();
        delete lasso;
    }
    UseRealClock();
    if (points != state.range(0)) state.SkipWithError("the lasso lost points");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ViewerLasso)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_LassoSelection(benchmark::State& state)
{
    PlatformSetHasDisplay(0);
    const long n = state.range(0), vertices = state.range(1);
    BXGraphicsViewerWindow* viewer =
        viewerbench::KeptPage<BenchViewer>(n, [n] { return viewerbench::ScatterPage(n, 5, 900, 800, viewerbench::kScale100); })
            .viewer;
    const ShortXYVectorWithDataPointer* drawn = viewer->window.hitList;
    if (!drawn || drawn->HowMany() < n) {
        state.SkipWithError("the scatter did not draw its points");
        return;
    }
    // A wavy ring around the pane's middle, a third of the pane across.
    const longRect pane = viewer->chart.frame;
    const double ch = (pane.left + pane.right) / 2.0, cv = (pane.top + pane.bottom) / 2.0;
    const double radius = std::min(pane.right - pane.left, pane.bottom - pane.top) / 3.0;
    int32_t size = static_cast<int32_t>(vertices);
    ShortXYVector outline(&size);
    for (long i = 0; i < vertices; ++i) {
        const double a = 2.0 * 3.14159265358979 * static_cast<double>(i) / static_cast<double>(vertices);
        const double r = radius * (0.85 + 0.15 * std::sin(7.0 * a));
        outline.AddNewPair(static_cast<int32_t>(std::lround(ch + r * std::cos(a))),
                           static_cast<int32_t>(std::lround(cv + r * std::sin(a))));
    }
    long selected = 0;
    for (auto _ : state) {
        // Each lasso starts from no selection, as a plain lasso replaces it.
        state.PauseTiming();
        viewer->chart.dataView->UnselectAllObjects();
        state.ResumeTiming();
        PlainPolygon* polygon = viewer->MakeThePolygonOfTheLasso(&outline);
        if (!polygon) {
            state.SkipWithError("the outline made no polygon");
            break;
        }
        selected = viewer->SetObjectSelectedFromPlainPolygon(polygon, 0, 0);
        viewer->ReportTheDataObjectSelection();
        delete polygon;
    }
    if (selected < 1) state.SkipWithError("the outline selected nothing");
    state.counters["selected"] = static_cast<double>(selected);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LassoSelection)
    ->ArgsProduct({{100000, 1000000}, {100, 1000}})
    ->ArgNames({"points", "vertices"})
    ->Unit(benchmark::kMillisecond);

} // namespace
