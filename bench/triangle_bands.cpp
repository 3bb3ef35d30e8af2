// Colour-filled contour bands of a triangulated field, as the X-Y-Z and ternary contour
// charts paint them (ContourTriangleColorFillPaletteStepControl once per triangle, anti-
// aliasing off): 10^4 and 10^5 triangles of a regular triangulated grid over
// z = sin(3x) cos(2y), with 16 and 256 levels, on a linear and on a logarithmic ramp, into a
// 1600 x 1200 image and into a PDF page (its size in bytes as a counter). The pieces painted
// are counted; the time should be linear in them, the level table being made once per chart
// rather than once per triangle.
#include "bench/PortSurfaces.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

struct BandTriangle {
    double x[3], y[3], z[3];
};

std::vector<BandTriangle> TriangulatedField(long triangles)
{
    const long cells = triangles / 2;
    const long columns = std::lround(std::sqrt((double)cells)), rows = (cells + columns - 1) / columns;
    auto z = [](double x, double y) { return std::sin(3 * x) * std::cos(2 * y); };
    std::vector<BandTriangle> list;
    for (long j = 0; j < rows; ++j)
        for (long i = 0; i < columns && (long)list.size() < triangles; ++i) {
            const double x0 = (double)i / columns, x1 = (double)(i + 1) / columns;
            const double y0 = (double)j / rows, y1 = (double)(j + 1) / rows;
            list.push_back({{x0, x1, x1}, {y0, y0, y1}, {z(x0, y0), z(x1, y0), z(x1, y1)}});
            list.push_back({{x0, x1, x0}, {y0, y1, y1}, {z(x0, y0), z(x1, y1), z(x0, y1)}});
        }
    return list;
}

// Pieces one triangle is cut into: one more than the levels crossing it.
long PiecesOf(const std::vector<BandTriangle>& list, const double* levels, int n)
{
    long pieces = 0;
    for (const BandTriangle& t : list) {
        const double lo = std::min({t.z[0], t.z[1], t.z[2]}), hi = std::max({t.z[0], t.z[1], t.z[2]});
        pieces += 1;
        for (int k = 0; k < n; ++k) pieces += levels[k] >= lo && levels[k] <= hi;
    }
    return pieces;
}

const RGBColor* BandBenchPalette()
{
    static RGBColor palette[256];
    for (int k = 0; k < 256; ++k) palette[k] = RGBColor{(uint16_t)(k * 257), (uint16_t)(40000 - k * 100), (uint16_t)((255 - k) * 257)};
    return palette;
}

void PaintField(GraphicsPort& port, const std::vector<BandTriangle>& list, int count, int logarithmic)
{
    port.World(0, 0, 1, 1);
    port.SaveAndSetCGGraphicsStateToNoAntialias();
    double levels[256], factor;
    for (const BandTriangle& t : list)
        port.ContourTriangleColorFillPaletteStepControl(t.x[0], t.y[0], t.z[0], t.x[1], t.y[1], t.z[1], t.x[2], t.y[2], t.z[2], -1,
                                                        1, BandBenchPalette(), count, levels, &factor, logarithmic);
    port.FlushPort();
    port.RestoreCGGraphicsState();
}

void BM_TriangleBands(benchmark::State& state, BenchSurface surface)
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const long triangles = state.range(0);
    const int count = (int)state.range(1), logarithmic = (int)state.range(2);
    const std::vector<BandTriangle> list = TriangulatedField(triangles);
    double levels[256], factor;
    GraphicsPort table(longRect{0, 10, 0, 10});
    table.GetContoursAndCfact(-1, 1, count, levels, &factor, logarithmic);
    const long pieces = PiecesOf(list, levels, count > 256 ? 256 : count);
    double bytes = 0;
    for (auto _ : state)
        bytes = DrawOnBenchSurface(surface, 1600, 1200, [&](GraphicsPort& port) { PaintField(port, list, count, logarithmic); });
    state.SetComplexityN(pieces);
    state.SetItemsProcessed(state.iterations() * pieces);
    state.counters["pieces"] = (double)pieces;
    if (surface == BenchSurface::kPdf) state.counters["pdf_bytes"] = bytes;
}

void BM_TriangleBandsIntoImage(benchmark::State& state) { BM_TriangleBands(state, BenchSurface::kImage); }
void BM_TriangleBandsIntoPDF(benchmark::State& state) { BM_TriangleBands(state, BenchSurface::kPdf); }

}  // namespace

BENCHMARK(BM_TriangleBandsIntoImage)
    ->ArgsProduct({{10000, 100000}, {16, 256}, {0, 1}})
    ->ArgNames({"triangles", "levels", "log"})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_TriangleBandsIntoPDF)
    ->ArgsProduct({{10000, 100000}, {16, 256}, {0, 1}})
    ->ArgNames({"triangles", "levels", "log"})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
