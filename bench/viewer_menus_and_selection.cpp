// The viewer's menu adjustment, which runs before every menu shows, over a worksheet of
// 10^5 rows with every row selected (the selection queries walk them all) and a page of
// 0 or 1,000 page objects (rectangles on a grid, every other one selected); and the marquee
// and lasso selection over drawn-point lists of 10^5 and 10^6 entries, with lassos of 100
// and 1,000 vertices. Points lie on a fixed-seed grid; one iteration is one adjustment or
// one selection. Selection should grow linearly with the entries, and the lasso with the
// vertices too.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/HitLists.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "numerics/polygon/PlainPolygon.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

void EnsureTheApplication()
{
    EnsureGlobalsAndApplication();
}

HeadlessWorksheet* MakeRows(long rows)
{
    HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
    for (long r = 0; r < rows; ++r) {
        x.values.push_back(std::to_string(r));
        y.values.push_back(std::to_string(r % 977));
    }
    return new HeadlessWorksheet("Bench", {x, y});
}

void AdjustTheMenus(benchmark::State& state)
{
    EnsureTheApplication();
    menutest::LoadTheFixedMenus();
    EnsureTheApplicationsDefaultAxisRecords();
    HeadlessWorksheet* source = MakeRows(state.range(0));
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (status != 1) {
        state.SkipWithError("the viewer was not made");
        delete viewer;
        delete source;
        return;
    }
    SetChartTypeByID(viewer, bxBinaryScatterID);
    for (long k = 0; k < state.range(1); ++k) {
        const int32_t left = static_cast<int32_t>(k % 40) * 14, top = static_cast<int32_t>(k / 40) * 14;
        BXOtherPlotObjects* o = AddPageObject(viewer, kPageObjectRectangle, longRect{top, top + 10, left, left + 10});
        if (o && k % 2 == 0) o->SetSelected(1);
    }
    if (viewer->controls.tools[0]) SetControl32BitValue(viewer->controls.tools[0], 1);
    viewer->chart.dataView->SelectAllObjects();
    for (auto _ : state) viewer->AdjustTheViewersMainMenu();
    state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
    delete viewer;
    delete source;
}
BENCHMARK(AdjustTheMenus)->Args({100000, 0})->Args({100000, 1000})->Unit(benchmark::kMillisecond);

// A drawn-point list of n entries over n rows of their own, on a 1000-wide grid.
struct DrawnPoints {
    explicit DrawnPoints(long n) : rows(static_cast<size_t>(n))
    {
        int32_t size = static_cast<int32_t>(n);
        list = std::make_unique<ShortXYVectorWithDataPointer>(&size);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> coordinate(0, 999);
        for (long i = 0; i < n; ++i)
            list->AddNewPair(coordinate(random), coordinate(random), static_cast<int32_t>(i), static_cast<int32_t>(i),
                             &rows[static_cast<size_t>(i)]);
    }
    std::vector<ObjectParameters> rows;
    std::unique_ptr<ShortXYVectorWithDataPointer> list;
};

BXGraphicsViewerWindow* ViewerForSelections(HeadlessWorksheet** source)
{
    EnsureTheApplication();
    menutest::LoadTheFixedMenus();
    EnsureTheApplicationsDefaultAxisRecords();
    *source = MakeRows(3);
    int status = 0;
    return MakeHeadlessViewer({*source}, &status);
}

void MarqueeSelection(benchmark::State& state)
{
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = ViewerForSelections(&source);
    DrawnPoints points(state.range(0));
    viewer->window.hitList = points.list.get();
    Rect marquee{250, 250, 750, 750};
    int shift = 0;
    for (auto _ : state) benchmark::DoNotOptimize(viewer->SetObjectSelectedFromRect(&marquee, shift ^= 1, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    viewer->window.hitList = nullptr;
    delete viewer;
    delete source;
}
BENCHMARK(MarqueeSelection)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void LassoSelection(benchmark::State& state)
{
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = ViewerForSelections(&source);
    DrawnPoints points(state.range(0));
    viewer->window.hitList = points.list.get();
    const int vertices = static_cast<int>(state.range(1));
    std::vector<double> xs(static_cast<size_t>(vertices)), ys(static_cast<size_t>(vertices));
    for (int k = 0; k < vertices; ++k) {
        // A star-shaped lasso round the middle of the grid.
        const double angle = 2.0 * M_PI * k / vertices, radius = (k % 2 ? 250.0 : 400.0);
        xs[static_cast<size_t>(k)] = 500.0 + radius * std::cos(angle);
        ys[static_cast<size_t>(k)] = 500.0 + radius * std::sin(angle);
    }
    PlainPolygon lasso(xs.data(), ys.data(), vertices, 0);
    for (auto _ : state) benchmark::DoNotOptimize(viewer->SetObjectSelectedFromPlainPolygon(&lasso, 0, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    viewer->window.hitList = nullptr;
    delete viewer;
    delete source;
}
BENCHMARK(LassoSelection)
    ->Args({100000, 100})
    ->Args({100000, 1000})
    ->Args({1000000, 100})
    ->Args({1000000, 1000})
    ->Unit(benchmark::kMillisecond);

} // namespace
