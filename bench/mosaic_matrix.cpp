// The mosaic matrix of 10 x 10 cells (ten X against ten other Y text variables of five
// categories each) over N rows, drawn by the chart's print drawer into an 800 x 800 image:
// one contingency table per cell, the tiles with Pearson shading or with the observed
// frequency (which first scans every pair for the common colour range, so about twice the
// work). Expected growth: linear in N (the tables are counted in one pass over the rows).
// Fixed seed; N = 10^4 and 10^5.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/draw/Quartz.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMosaicVariables = 20;

struct MosaicBench {
    std::unique_ptr<HeadlessWorksheet> source;
    BXGraphicsViewerWindow* viewer = nullptr;
    explicit MosaicBench(long rows)
    {
        EnsureTheChartingApplication();
        static const char* const kCategories[5] = {"alpha", "beta", "gamma", "delta", "epsilon"};
        std::vector<HeadlessColumn> columns;
        uint32_t seed = 94;
        for (int v = 0; v < kMosaicVariables; v++) {
            HeadlessColumn c{"v" + std::to_string(v), kBXSubText, {}};
            c.values.reserve(static_cast<size_t>(rows));
            for (long i = 0; i < rows; i++) {
                seed = seed * 1664525u + 1013904223u;
                c.values.push_back(kCategories[(seed >> 8) % 5]);
            }
            columns.push_back(std::move(c));
        }
        source = std::make_unique<HeadlessWorksheet>("Bench", columns);
        int status = 0;
        viewer = MakeHeadlessViewer({source.get()}, &status);
        if (!viewer) std::abort();
        SetChartTypeThroughGridCell(viewer, 0, 1);
        SetChartTypeByID(viewer, bxMosaicMatrixChart);
        SetVariablePicks(viewer, 0, 10);
        std::vector<long> xs, ys;
        for (int v = 0; v < 10; v++) {
            xs.push_back(v);
            ys.push_back(10 + v);
        }
        SetSelectionLists(viewer, {xs, ys});
        viewer->chart.frame = longRect{0, 800, 0, 800};
        viewer->chart.borderX = viewer->chart.borderY = 0;
        viewer->chart.legendOn = 0;
    }
    ~MosaicBench() { delete viewer; }
};

MosaicBench* BenchFor(long rows)
{
    static std::map<long, std::unique_ptr<MosaicBench>> made;
    auto& b = made[rows];
    if (!b) b = std::make_unique<MosaicBench>(rows);
    return b.get();
}

void MosaicMatrix(benchmark::State& state, int colouring)
{
    const long n = state.range(0);
    MosaicBench* bench = BenchFor(n);
    BXGraphicsViewerWindow* v = bench->viewer;
    SetPaletteValues(v, {1, 1, 3, 3}, {1, 1}, {1, colouring, 1, 1, 1});
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 800);
        cairo_t* cr = cairo_create(surface);
        CGContextRef context = CGContextCreateForCairo(cr, 800, false);
        v->drawing.screenContext = context;
        v->drawing.portBounds = longRect{0, 800, 0, 800};
        v->NewMatrixMosaicPrintOrPict();
        v->drawing.screenContext = nullptr;
        CGContextRelease(context);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void MosaicMatrixPearson(benchmark::State& state) { MosaicMatrix(state, 1); }
void MosaicMatrixObserved(benchmark::State& state) { MosaicMatrix(state, 6); }
BENCHMARK(MosaicMatrixPearson)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(MosaicMatrixObserved)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
