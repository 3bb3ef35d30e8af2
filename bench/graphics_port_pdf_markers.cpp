// Small filled circles of one style drawn through the graphics port into a PDF page, the
// way scatter markers reach a saved PDF, and the same through the print path (the port told
// it is printing, on a Quartz context over the Cairo context a print operation hands out).
// The complexity fit must come out linear: on a PDF page a recurring marker is written once
// and placed as a glyph. The size of the PDF made is reported in megabytes. Also a 1000 x 1000 bit image filled pixel by pixel and drawn through the port.
#include "bench/PortSurfaces.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>

namespace {

// Circles on a lattice that repeats every 990 circles, or scattered by a fixed-seed generator
// (the PDF's compression finds no repeats in the placements then).
void DrawCircles(GraphicsPort& port, long circles, bool scattered) {
    RGBColor red{52000, 6000, 6000};
    port.RGBForeColor(&red);
    uint32_t seed = 20;
    for (long i = 0; i < circles; ++i) {
        short h = (short)((i * 37) % 990), v = (short)((i * 91) % 990);
        if (scattered) {
            seed = seed * 1664525u + 1013904223u;
            h = (short)((seed >> 8) % 990);
            seed = seed * 1664525u + 1013904223u;
            v = (short)((seed >> 8) % 990);
        }
        Rect box{v, h, (short)(v + 5), (short)(h + 5)};
        port.PaintCircle(&box);
    }
}

void CirclesThroughThePort(benchmark::State& state, bool printing, bool scattered = false) {
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const long circles = state.range(0);
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        // A print page is a Cairo context with y down; a PDF page made for a file has y up.
        CairoQuartzPort page(cairo_pdf_surface_create_for_stream(CountBenchPdfBytes, &bytes, 1000, 1000), 1000, 1000, printing);
        GraphicsPort& port = page.Port();
        if (printing)
            port.ProvideTheGraphicsPortWithGreekSubSuperscriptPropertiesAndPrintingStuff(0.7, 0.7, 0.3, 0.3, "Symbol", nullptr, nullptr);
        DrawCircles(port, circles, scattered);
    }
    state.SetComplexityN(circles);
    state.SetItemsProcessed(state.iterations() * circles);
    state.counters["pdf_MB"] = bytes / 1e6;
}

void BM_PortCirclesIntoPDF(benchmark::State& state) { CirclesThroughThePort(state, false); }
void BM_PortCirclesThroughPrintPath(benchmark::State& state) { CirclesThroughThePort(state, true); }
void BM_PortScatteredCirclesIntoPDF(benchmark::State& state) { CirclesThroughThePort(state, false, true); }

void BM_BitImageFilledAndDrawn(benchmark::State& state) {
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const long side = state.range(0);
    OffscreenQuartzPort offscreen(1000, 1000);
    GraphicsPort& port = offscreen.Port();
    port.World(0, 0, 1000, 1000);
    for (auto _ : state) {
        void* image = port.CreateTarnoImage(side, side);
        for (long y = 0; y < side; ++y)
            for (long x = 0; x < side; ++x) {
                RGBColor c{(unsigned short)(x * 65), (unsigned short)(y * 65), 30000};
                port.SetPixelValueInTarnoImage(image, side, side, x, y, &c);
            }
        // The port takes the block and frees it.
        port.FillRectangleWithTarnoBitImageCallerLooseOwnership(image, side, side, 0, 0, 1000, 1000);
        CGContextFlush(offscreen.Context());
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}

}  // namespace

BENCHMARK(BM_PortCirclesIntoPDF)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PortCirclesThroughPrintPath)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PortScatteredCirclesIntoPDF)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BitImageFilledAndDrawn)->Arg(1000)->Unit(benchmark::kMillisecond);
