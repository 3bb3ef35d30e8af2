// The grid contour tracer (ContourMatrixNew) over 1000 x 1000 grids of contourpy's `simple`
// and of random data (bench/GridData.h), at the contouring-by-gridding chart's 32 levels
// (l / 255 for l = 0, 8, ..., 248) and at 256 levels, lines and labels off: the polylines are
// built and handed to the port, not stroked. The stroked runs of the simple data into a
// 1600 x 1200 image and into a PDF page are reported beside them.
//
// The smooth contour (Contour_Stuff, bands and lines) of an N x N grid of random values in
// [0, 1] under all 256 levels, N = 7 (the fuzz target's largest grid), 14 and 28: its cells
// are crowded with crossings, and its traces leave cells at glancing angles. Expected growth:
// linear in the cells.
//
// Peer: contourpy's serial algorithm with quad_as_tri=True (cut at the mean of each quad's
// corners, as the tracer cuts) computing the same levels' lines, and, for reference, without
// it; run bench/peers/grid_contour.py right after this program and read the pair as a ratio
// (target: at most 1 x contourpy serial with quad_as_tri).
#include "bench/GridData.h"
#include "bench/PortSurfaces.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/contouring/ContourMatrixNew.h"
#include "graphics/contouring/SmoothContouring.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/SurfaceGrid.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<OverflateGrid> BenchGrid(GridDataKind kind, int side)
{
    const std::vector<double> z = MakeGridData(kind, side, side);
    auto grid = std::make_unique<OverflateGrid>(side, side);
    for (size_t k = 0; k < z.size(); ++k) grid->z[k] = (float)z[k];
    return grid;
}

std::vector<float> BenchLevels(int count)
{
    std::vector<float> levels;
    if (count == 32)
        for (int l = 0; l < 256; l += 8) levels.push_back(l / 255.0f);
    else
        for (int l = 0; l < count; ++l) levels.push_back(l / (count - 1.0f));
    return levels;
}

void ContourAllLevels(GraphicsPort& port, OverflateGrid& grid, const std::vector<float>& levels, int drawLines)
{
    port.World(0, 0, grid.nx - 1, grid.ny - 1);
    ContourMatrixNew tracer(&port, 0, 0, grid.nx - 1, grid.ny - 1, 0, 1, drawLines, 0);
    RGBColor black{0, 0, 0};
    for (size_t k = 0; k < levels.size(); ++k)
        tracer.DoContouringSinglePrec(grid, levels[k], k + 1 < levels.size() ? levels[k + 1] : levels[k], &black, &black, nullptr, 0,
                                      nullptr);
}

void BM_GridContourLines(benchmark::State& state, GridDataKind kind)
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const int side = (int)state.range(0), count = (int)state.range(1);
    auto grid = BenchGrid(kind, side);
    const std::vector<float> levels = BenchLevels(count);
    for (auto _ : state) {
        GraphicsPort port(longRect{0, 1200, 0, 1600});
        ContourAllLevels(port, *grid, levels, 0);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)side * side * count);
}

void BM_GridContourStroked(benchmark::State& state, BenchSurface surface)
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const int side = (int)state.range(0), count = (int)state.range(1);
    auto grid = BenchGrid(GridDataKind::kSimple, side);
    const std::vector<float> levels = BenchLevels(count);
    double bytes = 0;
    for (auto _ : state)
        bytes = DrawOnBenchSurface(surface, 1600, 1200, [&](GraphicsPort& port) { ContourAllLevels(port, *grid, levels, 1); });
    if (surface == BenchSurface::kPdf) state.counters["pdf_bytes"] = bytes;
}

void BM_GridContourStrokedIntoImage(benchmark::State& state) { BM_GridContourStroked(state, BenchSurface::kImage); }
void BM_GridContourStrokedIntoPDF(benchmark::State& state) { BM_GridContourStroked(state, BenchSurface::kPdf); }

}  // namespace

BENCHMARK_CAPTURE(BM_GridContourLines, simple, GridDataKind::kSimple)
    ->Args({100, 32})->Args({1000, 32})->Args({1000, 256})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridContourLines, random, GridDataKind::kRandom)
    ->Args({100, 32})->Args({1000, 32})->Args({1000, 256})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridContourStrokedIntoImage)->Args({100, 32})->Args({1000, 32})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridContourStrokedIntoPDF)->Args({100, 32})->Args({1000, 32})->Unit(benchmark::kMillisecond);

namespace {

void BM_SmoothContourCrowdedCells(benchmark::State& state)
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const int side = (int)state.range(0);
    std::vector<std::vector<double>> rows((size_t)side, std::vector<double>((size_t)side));
    unsigned seed = 20261230;
    for (auto& r : rows)
        for (double& v : r) v = (seed = seed * 1664525u + 1013904223u) / 4294967296.0;
    std::vector<double*> pointers;
    for (auto& r : rows) pointers.push_back(r.data());
    RGBColor line{0, 0, 65535};
    for (auto _ : state) {
        GraphicsPort port(longRect{0, 600, 0, 600});
        port.World(0, 0, side - 1, side - 1);
        Contour_Stuff drawn(pointers.data(), side, side, nullptr, &port, 1, &line, 2);
        benchmark::DoNotOptimize(drawn.workLimitReached);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)(side - 1) * (side - 1));
    state.SetComplexityN((int64_t)(side - 1) * (side - 1));
}
BENCHMARK(BM_SmoothContourCrowdedCells)->Arg(7)->Arg(14)->Arg(28)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

