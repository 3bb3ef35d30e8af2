// The bubble matrix's core drawing N objects x 50 variables (value colouring, outlined
// cells, a fresh axis record with its cell grid) into a PDF page and into an 800 x 600
// image, filling a hit list of every cell. Expected growth: linear in the number of cells;
// the PDF's bytes per cell are reported as a counter. Fixed seed; N = 10^3 and 10^4.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "bench/MarkerChartBench.h"
#include "bench/PortSurfaces.h"
#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/HitLists.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <vector>

namespace {

// Measures one full drawing of the bubble matrix on a PDF or an image surface. Both benchmarks
// share BubbleMatrixCore and its single static viewer; data, index and object records are prepared
// before the timed loop, while the axis record, surface, port and hit list are made anew inside
// it. The axis record stays in the viewer after a run and is deleted at the start of the next
// drawing.
constexpr long kVariables = 50;

struct BubbleBench : MarkerChartBench {
    BubbleBench() : MarkerChartBench({{"a", kBXSubNumbers, {"1", "2"}}, {"b", kBXSubNumbers, {"1", "2"}}})
    {
        if (SetChartTypeThroughGridCell(viewer, 8, 1) != 1) std::abort();
        // Value colouring of whole cells, outlined.
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1, 1, 1});
        viewer->chart.legendOn = 0;
        // Multiplying by 257 stretches 0..255 exactly over the 16-bit range (255 * 257 = 65535),
        // so the map runs from pure blue at entry 0 to pure red at entry 255.
        for (int i = 0; i < 256; i++)
            viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
    }
};

void BubbleMatrixCore(benchmark::State& state, bool pdf)
{
    // Static, so the viewer is set up on the first call only and that cost stays out of later
    // runs, whatever their size or surface.
    static BubbleBench bench;
    const long n = state.range(0), cells = n * kVariables;
    std::vector<std::vector<double>> columns(kVariables, std::vector<double>(static_cast<size_t>(n)));
    std::vector<double*> values(kVariables);
    uint32_t seed = 111;
    for (long k = 0; k < kVariables; k++) {
        for (long j = 0; j < n; j++) {
            // Unsigned arithmetic wraps modulo 2^32, which keeps the sequence the same on each
            // run. The values lie between -100 and 99.99: the first seed becomes 1198666498,
            // shifted right by 8 it is 4682291, modulo 20000 that is 2291, giving 22.91 - 100 =
            // -77.09.
            seed = seed * 1664525u + 1013904223u;
            columns[static_cast<size_t>(k)][static_cast<size_t>(j)] = (seed >> 8) % 20000 / 100.0 - 100.0;
        }
        values[static_cast<size_t>(k)] = columns[static_cast<size_t>(k)].data();
    }
    std::vector<int32_t> index(static_cast<size_t>(n));
    std::vector<ObjectParameters> records(static_cast<size_t>(n));
    std::vector<ObjectParameters*> objects(static_cast<size_t>(n));
    for (long j = 0; j < n; j++) {
        index[static_cast<size_t>(j)] = static_cast<int32_t>(j);
        // These pointers, like those into the columns, stay valid because the vectors are never
        // resized after this point.
        objects[static_cast<size_t>(j)] = &records[static_cast<size_t>(j)];
    }
    BXGraphicsViewerWindow* viewer = bench.viewer;
    double bytes = 0;
    for (auto _ : state) {
        // A fresh record each drawing, as a chart without a plot template gets one.
        delete viewer->drawing.currentAxis;
        viewer->drawing.currentAxis = viewer->factory.binary->MakeACloneIncludingAllAxises();
        AxisProperty* axes = viewer->drawing.currentAxis;
        // With ranges of 0 to 50 across and 0 to n upwards, each cell is one axis unit wide and
        // high. The same limits are passed to the drawing call below.
        for (AxisPropertyItem* x : {axes->GetLowerXAxis(), axes->GetUpperXAxis()}) x->SetMin(0), x->SetMax(kVariables);
        for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) y->SetMin(0), y->SetMax(n);
        // Reset per drawing, so the counters describe the last PDF and not the sum over
        // iterations. The variable lives outside the loop because cairo keeps its address and may
        // still deliver bytes when the surface is finished.
        bytes = 0;
        cairo_surface_t* surface = pdf ? cairo_pdf_surface_create_for_stream(CountBenchPdfBytes, &bytes, 800, 600)
                                       : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
        CairoQuartzPort page(surface, 800, 600, false);
        GraphicsPort& port = page.Port();
        // Sized for one hit per cell: 50,000 for n = 1000 and 500,000 for n = 10000.
        int32_t size = static_cast<int32_t>(cells);
        ShortXYVectorWithDataPointer hits(&size);
        Rect bar{};
        viewer->DrawTheBubbleMatrixDiagram(values.data(), nullptr, kVariables, n, nullptr, objects.data(),
                                           index.data(), nullptr, nullptr, 2, 0, 0, static_cast<double>(kVariables),
                                           static_cast<double>(n), &port, &hits, &bar);
        benchmark::DoNotOptimize(hits.HowMany());
    }
    // The complexity fit runs over cells, not objects, so the linear coefficient reads as time per
    // cell.
    state.SetComplexityN(cells);
    state.SetItemsProcessed(state.iterations() * cells);
    if (pdf) {
        state.counters["PDF_MB"] = bytes / 1e6;
        state.counters["bytes_per_cell"] = bytes / static_cast<double>(cells);
    }
}

void BubbleMatrixIntoPDF(benchmark::State& state) { BubbleMatrixCore(state, true); }
void BubbleMatrixIntoImage(benchmark::State& state) { BubbleMatrixCore(state, false); }
BENCHMARK(BubbleMatrixIntoPDF)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BubbleMatrixIntoImage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
