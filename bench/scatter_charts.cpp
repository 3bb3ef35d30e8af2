// The X-Y scatter's core drawing N points (markers of one style, in range) into a PDF page
// and into an 800 x 600 image, and the convex hull of N points with many equal x values.
// Expected growth: linear in N for the drawings (one marker style keeps the page's fill
// batch unbroken, so the PDF's bytes per point stay the same, reported as a counter), and
// N log N for the hull (its three index sorts). Fixed seed; N = 10^4, 10^5, 10^6.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "bench/MarkerChartBench.h"
#include "bench/PortSurfaces.h"
#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/HitLists.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/geometry/ConvexHull.h"
#include "platform/core/Memory.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <vector>

namespace {

// Times two parts of the scatter chart on their own: the drawing of the points and the convex
// hull. ScatterBench supplies a viewer set to the binary scatter, while the points themselves come
// from ScatterCore, which passes its own arrays straight to the drawing method. The PDF and image
// benchmarks are thin wrappers that differ only in the cairo surface ScatterCore creates. The hull
// benchmark needs no viewer and works on plain vectors.
struct ScatterBench : MarkerChartBench {
    ScatterBench() : MarkerChartBench({{"x", kBXSubNumbers, {"1", "2"}}, {"y", kBXSubNumbers, {"1", "2"}}})
    {
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        SetVariablePicks(viewer, 0, 1);
    }
};

void ScatterCore(benchmark::State& state, bool pdf)
{
    // Built on the first call and shared by every size and both surfaces, so its two-row sheet
    // never has to match n.
    static ScatterBench bench;
    const long n = state.range(0);
    int instruction = 0;
    DefinedDataArrays data(2, 1, &instruction);
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    std::vector<int32_t> index(static_cast<size_t>(n), 0);
    // These pointers, like those in objects, stay valid because the vectors get their full size
    // here and never grow.
    double* arrays[2] = {xs.data(), ys.data()};
    uint32_t seed = 20;
    std::vector<ObjectParameters> records(static_cast<size_t>(n));
    std::vector<ObjectParameters*> objects(static_cast<size_t>(n));
    for (long i = 0; i < n; i++) {
        seed = seed * 1664525u + 1013904223u;
        // A shifted seed of 1234567 leaves 4567 after the modulo and gives 45.67; values run from
        // 0 to 99.99, inside the 0 to 100 ranges passed to the drawing.
        xs[static_cast<size_t>(i)] = (seed >> 8) % 10000 / 100.0;
        seed = seed * 1664525u + 1013904223u;
        ys[static_cast<size_t>(i)] = (seed >> 8) % 10000 / 100.0;
        objects[static_cast<size_t>(i)] = &records[static_cast<size_t>(i)];
    }
    double bytes = 0;
    for (auto _ : state) {
        // Reset for each page, so the counters below report one PDF and not the sum of all
        // iterations. The variable lives outside the loop because cairo can still write to the
        // stream while the surface is being finished.
        bytes = 0;
        cairo_surface_t* surface = pdf ? cairo_pdf_surface_create_for_stream(CountBenchPdfBytes, &bytes, 800, 600)
                                       : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
        CairoQuartzPort page(surface, 800, 600, false);
        GraphicsPort& port = page.Port();
        int32_t size = static_cast<int32_t>(n);
        // A new hit list for each pass, so no drawing starts with the hits of the one before.
        ShortXYVectorWithDataPointer hits(&size);
        bench.viewer->DrawTheBinaryScatter(&port, 0, 100, 0, 100, 10, 10, "Helvetica", static_cast<BXFontStyle>(0), 10,
                                           objects.data(), arrays, index.data(),
                                           nullptr, 0, &hits, n, &data, 0);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
    if (pdf) {
        state.counters["PDF_MB"] = bytes / 1e6;
        state.counters["bytes_per_point"] = bytes / static_cast<double>(n);
    }
}

void ScatterIntoPDF(benchmark::State& state) { ScatterCore(state, true); }
void ScatterIntoImage(benchmark::State& state) { ScatterCore(state, false); }
BENCHMARK(ScatterIntoPDF)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(ScatterIntoImage)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void HullOfManyTiedPoints(benchmark::State& state)
{
    const long n = state.range(0);
    std::vector<double> x0(static_cast<size_t>(n)), y0(static_cast<size_t>(n));
    uint32_t seed = 7;
    for (long i = 0; i < n; i++) {
        seed = seed * 1664525u + 1013904223u;
        // Only 1000 different x values exist, so 100000 points put about 100 on each x.
        x0[static_cast<size_t>(i)] = (seed >> 8) % 1000;  // many equal x
        seed = seed * 1664525u + 1013904223u;
        y0[static_cast<size_t>(i)] = (seed >> 8) % 100000 / 10.0;
    }
    for (auto _ : state) {
        // The hull function takes writable pointers, so each iteration works on new copies and
        // starts from the same unsorted points; the copying is part of the measured time.
        std::vector<double> x = x0, y = y0;
        long count = 0;
        DFPXYPoint* hull = Get_Convex_Hull(x.data(), y.data(), n, &count, 0.01, 0.01);
        benchmark::DoNotOptimize(hull);
        // The caller releases the returned hull, here once per iteration, so memory does not build
        // up over the run.
        DisposePtr(reinterpret_cast<Ptr>(hull));
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(HullOfManyTiedPoints)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

}  // namespace
