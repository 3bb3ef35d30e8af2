// Well logs and map grids at the sizes a basin study reaches. Logs: ReadASCIIWireline of
// 10^4, 10^5 and 10^6 points in the "T/D:" form, and MovingAverage with n = 25 over logs of
// those sizes. Grids of 1000 × 1000 nodes: a grid file and a master file of one grid saved
// (written beside and renamed, the flush included) and loaded. ContourGrid with 100 levels
// (the level lines of eight triangles per node) on grids of 10^4, 10^5 and 10^6 nodes of a
// smooth field into a Cairo recording surface, and ColorFillImage of the same grids into a
// 1600 × 1200 image. Items are points or nodes.
//
// Peers (pandas' read_csv on the same pairs, numpy.convolve with a box of 51,
// numpy.tofile/fromfile, contourpy with quad_as_tri and matplotlib's pcolormesh) were not
// installed on the machine these figures were first taken on.
#include "basin/data/MapGrids.h"
#include "basin/data/Wireline.h"
#include "bench/BenchFiles.h"
#include "bench/PortSurfaces.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/color/RGBColMod.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// A "T/D:" log of n points, written once per size.
std::string BasinLogFile(long n)
{
    const std::string path = BenchFolderFor("basin-logs") + "/log" + std::to_string(n) + ".txt";
    if (FILE* probe = std::fopen(path.c_str(), "rb")) {
        std::fclose(probe);
        return path;
    }
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    std::fputs("Sonic log\nT/D:", out);
    for (long i = 0; i < n; ++i)
        std::fprintf(out, "%s %.3f %.4f", i ? " ;\n" : " ", 1000 + 0.1524 * i, 80 + 20 * std::sin(i * 0.01));
    std::fputc('\n', out);
    std::fclose(out);
    return path;
}

void BM_BasinReadASCIIWireline(benchmark::State& state)
{
    CreateTheGlobalFlagRecords();
    const long n = state.range(0);
    const std::string path = BasinLogFile(n);
    for (auto _ : state) {
        int ok = 0;
        FileObject ascii(path.c_str(), &ok);
        FileObject binary((path + ".bwl").c_str(), &ok);
        WirelineManip manip;
        if (manip.ReadASCIIWireline(&ascii, &binary) != 1 || manip.GetNumberOfPoints(0, 0) != n)
            state.SkipWithError("the log did not read");
        benchmark::DoNotOptimize(manip.GetPointerToValues(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BasinReadASCIIWireline)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BasinWirelineMovingAverage(benchmark::State& state)
{
    const long n = state.range(0);
    int ok = 0;
    Wireline log(n, "Sonic", "", "", 0, nullptr, &ok);
    for (long i = 0; i < n; ++i) log.AddItem(1000 + 0.1524 * i, 80 + 20 * std::sin(i * 0.01));
    for (auto _ : state) {
        if (!log.MovingAverage(25, 0.25)) state.SkipWithError("no memory");
        benchmark::DoNotOptimize(log.GetPointerToValues());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BasinWirelineMovingAverage)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

std::unique_ptr<GridHolder> BasinBenchGrid(long nx, long ny, const char* name)
{
    int ok = 0;
    auto holder = std::make_unique<GridHolder>(2, nx, ny, (BenchFolderFor("basin-grids") + "/" + name).c_str(), &ok);
    if (!ok || holder->NewGrid("depth") != 0) return nullptr;
    holder->WorldCoordinates(0, 0, 100, 80);
    for (long i = 0; i < nx; ++i)
        for (long j = 0; j < ny; ++j) {
            const double x = (double)i / nx, y = (double)j / ny;
            holder->GetGrid(0)[i][j] = (float)(1000 * std::exp(-8 * ((x - 0.4) * (x - 0.4) + (y - 0.6) * (y - 0.6))) +
                                               300 * x);
        }
    return holder;
}

void BM_BasinGridFileSaveLoad(benchmark::State& state)
{
    auto holder = BasinBenchGrid(1000, 1000, "file");
    if (!holder) return state.SkipWithError("no grid");
    for (auto _ : state) {
        if (holder->UnLoad(0) != 0 || holder->Load(0) != 0) state.SkipWithError("the grid file failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BasinGridFileSaveLoad)->Unit(benchmark::kMillisecond);

void BM_BasinMasterFileSaveLoad(benchmark::State& state)
{
    auto holder = BasinBenchGrid(1000, 1000, "master");
    if (!holder) return state.SkipWithError("no grid");
    const std::string name = BenchFolderFor("basin-grids") + "/master";
    for (auto _ : state) {
        if (holder->Save() != 1) state.SkipWithError("the master file was not written");
        int ok = 0;
        GridHolder read(name.c_str(), &ok);
        if (!ok) state.SkipWithError("the master file did not read");
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BasinMasterFileSaveLoad)->Unit(benchmark::kMillisecond);

// Grids of about n nodes, 5 : 4.
long BasinBenchSide(long n, double share) { return (long)std::lround(std::sqrt(n * share)); }

void BM_BasinContourGrid(benchmark::State& state)
{
    const long nx = BasinBenchSide(state.range(0), 1.25), ny = BasinBenchSide(state.range(0), 0.8);
    auto holder = BasinBenchGrid(nx, ny, "contour");
    if (!holder) return state.SkipWithError("no grid");
    float lo, hi;
    holder->Getminmax(0, &lo, &hi);
    RGBColMod pen(0, 0, 0);
    for (auto _ : state) {
        DrawOnBenchSurface(BenchSurface::kRecording, 1600, 1200, [&](GraphicsPort& port) {
            port.World(0, 0, 100, 80);
            holder->SetPort(&port);
            holder->ContourGrid(holder->GetGrid(0), 0, 1000, 0, 0, &pen);
            holder->SetPort(nullptr);
        });
    }
    state.SetItemsProcessed(state.iterations() * nx * ny);
}
BENCHMARK(BM_BasinContourGrid)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BasinColorFillImage(benchmark::State& state)
{
    const long nx = BasinBenchSide(state.range(0), 1.25), ny = BasinBenchSide(state.range(0), 0.8);
    auto holder = BasinBenchGrid(nx, ny, "cells");
    if (!holder) return state.SkipWithError("no grid");
    float lo, hi;
    holder->Getminmax(0, &lo, &hi);
    for (auto _ : state) {
        DrawOnBenchSurface(BenchSurface::kImage, 1600, 1200, [&](GraphicsPort& port) {
            port.World(0, 0, 100, 80);
            holder->SetPort(&port);
            holder->ColorFillImage(holder->GetGrid(0), lo, hi, 1);
            holder->SetPort(nullptr);
        });
    }
    state.SetItemsProcessed(state.iterations() * nx * ny);
}
BENCHMARK(BM_BasinColorFillImage)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}   // namespace
