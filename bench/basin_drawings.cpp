// The reservoir's filled contours: a state's concentration field over 100 × 100, 316 × 316
// and 1000 × 1000 cells (10^4, 10^5 and 10^6) cut into eight triangles a cell and filled in
// bands of 50 levels, into a 1600 × 1200 image and into a PDF page. Items are cells. The
// field is smooth (a bump in the middle over a gradient with depth), so that most triangles
// cross a few levels. And the synthetic seismogram's convolution (interface times, the
// trace of every sample) of layered models of 100 and 1,000 layers, 10 m each under 500 m
// of water, velocities and densities from the shared low-discrepancy sequence
// (bench/BasinBenchPoints.h), Ricker wavelet. Peers: bench/peers/basin_drawings_peers.py
// (matplotlib's tricontourf over the same eight triangles a cell, numpy.convolve of the same
// reflection series sampled on the trace's grid).
//
//     build/run/quorel_bench --benchmark_filter=BasinDrawings
//     /usr/bin/python3 bench/peers/basin_drawings_peers.py
#include "basin/reservoir/ReservoirMan.h"
#include "basin/seismic/Synthetics1D.h"
#include "bench/BasinBenchPoints.h"
#include "bench/BenchGlobals.h"
#include "bench/PortSurfaces.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

void SetUpBasinDrawingsField(ReservoirMan* model, int side)
{
    if (!model->MakeSolverGrid(side, side, 10, 5)) std::abort();
    for (int c = 0; c < side; c++)
        for (int r = 0; r < side; r++) {
            const double x = (c - side / 2.0) / side, z = (r - side / 2.0) / side;
            model->SetConcentration(c, r, 0.3 * r / side + std::exp(-20 * (x * x + z * z)));
        }
}

void BM_BasinDrawingsReservoirFilledContours(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    const int side = (int)state.range(0);
    const auto surface = (BenchSurface)state.range(1);
    int ok = 0;
    ReservoirMan model(&ok);
    SetUpBasinDrawingsField(&model, side);
    const double width = side * model.GetDx(), depth = side * model.GetDy();
    // The concentrations, read back once, as the display passes them.
    std::vector<double> grid((size_t)side * side);
    for (int c = 0; c < side; c++)
        for (int r = 0; r < side; r++) grid[(size_t)c * side + r] = model.GetConcentration(c, r);
    double bytes = 0;
    for (auto _ : state)
        bytes = DrawOnBenchSurface(surface, 1600, 1200, [&](GraphicsPort& port) {
            port.World(0, depth, width, 0);
            model.PlotTimestepDoubleZoomCFILL(&port, grid.data(), 0, 1.3, 0, 0, 50, 1);
        });
    state.SetItemsProcessed(state.iterations() * (int64_t)side * side);
    state.counters["pdf_bytes"] = bytes;
}

// Layer k (top down): velocity 2000 … 4500 m/s, density 1900 … 2700 kg/m³, base 500 + 10 (k + 1) m.
void BM_BasinDrawingsSyntheticsConvolve(benchmark::State& state)
{
    EnsureGlobalFlags();
    const int layers = (int)state.range(0);
    std::vector<double> v = BasinBenchColumn(layers, 0, 2000, 4500), rho = BasinBenchColumn(layers, 1, 1900, 2700);
    std::vector<double> z((size_t)layers);
    for (int k = 0; k < layers; k++) z[(size_t)k] = 500 + 10.0 * (k + 1);
    Synthetics1D s(1450, 1000);
    if (!s.BuildRcTable(v.data(), rho.data(), z.data(), 500, layers) || !s.SetWavelet(1)) std::abort();
    int samples = 0;
    for (auto _ : state) {
        if (!s.Convolve()) state.SkipWithError("the trace was not made");
        benchmark::DoNotOptimize(s.GetPointerToSeismicTrace(&samples));
    }
    state.counters["samples"] = samples;
}

}  // namespace

BENCHMARK(BM_BasinDrawingsReservoirFilledContours)
    ->ArgsProduct({{100, 316, 1000}, {(int)BenchSurface::kImage, (int)BenchSurface::kPdf}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_BasinDrawingsSyntheticsConvolve)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
