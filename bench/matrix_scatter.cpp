// The matrix scatter's output drawing of 10 x 10 and 20 x 20 cells over 10^4 rows into an
// 800 x 600 image. Every cell draws every row once, so the time should grow with the number
// of cells (about four times from 10 x 10 to 20 x 20): the rate of cell rows drawn per
// second (items) stays the same, and the time fits O(N) in the number of cells. Fixed seed.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "bench/MarkerChartBench.h"
#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kScatterVariables = 20;
constexpr int kRows = 10000;

// Columns v0 … v19 of kRows values uniform in 0 … 100 (fixed seed).
std::vector<HeadlessColumn> MatrixColumns()
{
    std::vector<HeadlessColumn> columns;
    uint32_t seed = 44;
    for (int k = 0; k < kScatterVariables; k++) {
        HeadlessColumn c{"v" + std::to_string(k), kBXSubNumbers, {}};
        c.values.reserve(kRows);
        for (int i = 0; i < kRows; i++) {
            seed = seed * 1664525u + 1013904223u;
            c.values.push_back(std::to_string((seed >> 8) % 10000 / 100.0));
        }
        columns.push_back(std::move(c));
    }
    return columns;
}

struct MatrixBench : MarkerChartBench {
    MatrixBench() : MarkerChartBench(MatrixColumns())
    {
        if (SetChartTypeThroughGridCell(viewer, 0, 1) != 1) std::abort();
        SetChartTypeByID(viewer, bxTheMatrixScatterID);
        SetPaletteValues(viewer, {0, 0, 20}, {0, 0, 0, 0}, {1, 1, 1, 1});
        SetVariablePicks(viewer, 0, 1);
        viewer->chart.frame = {0, 600, 0, 800};
        viewer->mirrors.liveDiagramArea = {0, 600, 0, 800};
    }
};

void MatrixScatterIntoImage(benchmark::State& state)
{
    static MatrixBench bench;
    BXGraphicsViewerWindow* v = bench.viewer;
    const long n = state.range(0);
    std::vector<long> list;
    for (long k = 0; k < n; k++) list.push_back(k);
    if (SetSelectionLists(v, {list, list}) != 1) {
        state.SkipWithError("no selection lists");
        return;
    }
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
        cairo_t* cr = cairo_create(surface);
        CGContextRef context = CGContextCreateForCairo(cr, 600, 0);
        v->drawing.screenContext = context;
        v->drawing.portBounds = {0, 600, 0, 800};
        v->NewMatrixScatterPrintOrPict();
        v->drawing.screenContext = nullptr;
        CGContextRelease(context);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    state.SetComplexityN(n * n);
    state.SetItemsProcessed(state.iterations() * n * n * kRows);
    state.counters["cells"] = static_cast<double>(n * n);
}
BENCHMARK(MatrixScatterIntoImage)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
