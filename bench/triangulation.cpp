// Delaunay triangulation of scattered points as the contour and surface charts ask for it
// (triangulate, over Qhull), at 10^4, 10^5 and 10^6 points of four sets (bench/ScatteredPoints.h):
// uniform, a regular grid (cocircular everywhere), the grid moved to eastings and northings
// near 10^6, and uniform points of which a tenth repeat earlier ones. The triangle count is a
// counter; the time should grow as n log n.
//
// Peer: Qhull's own qdelaunay (Debian's qhull-bin) with the same options on the same points,
// run by bench/peers/triangulation.py right after this program; it reports qdelaunay's time
// less the time it spends reading its text input. Read the pair as a ratio (target: at most
// 1.2 times the peer at every size, the adapter's own work being the rest).
//
// The Voronoi diagram of the uniform set filled by area (VoronoiDiagram of type 1: the sweep,
// the cells chained and closed, their areas and their fills) on a port over a Cairo
// recording surface, and for reference into a 1600 x 1200 image; its peer is qvoronoi's
// Voronoi regions (qhull v Qbb o) from the same script. Target: at most 1.2 times the peer.
// Its peak memory over the points (peak_MB) stands beside scipy's Voronoi with the areas of
// its regions (bench/peers/data_model_peers.py); target: no more than the peer's. The
// recording surface keeps every fill and outline it is given (some 1.9 kB a cell in Cairo's
// commands, as a PDF page keeps them until it is written), so the diagram's own peak is the
// image case's, whose pixels take 7.7 MB.
#include "bench/PeakMemory.h"
#include "bench/PortSurfaces.h"
#include "bench/ScatteredPoints.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/contouring/VoronoiDiagram.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/Triangulate.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

void BM_Triangulate(benchmark::State& state, PointSet set)
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const long n = state.range(0);
    const std::vector<double> xy = MakeScatteredPoints(set, n);
    BX_Tri_Communication in;
    InitializeBX_Tri_Communication(&in);
    in.numberofpoints = (int)n;
    in.pointlist = static_cast<double*>(std::malloc(xy.size() * sizeof(double)));
    std::memcpy(in.pointlist, xy.data(), xy.size() * sizeof(double));
    in.numberofpointattributes = 1;
    in.pointattributelist = static_cast<double*>(std::calloc((size_t)n, sizeof(double)));
    int triangles = 0;
    char quiet[] = "Q";
    for (auto _ : state) {
        BX_Tri_Communication out, vorout;
        InitializeBX_Tri_Communication(&out);
        InitializeBX_Tri_Communication(&vorout);
        triangulate(quiet, &in, &out, &vorout);
        triangles = out.numberoftriangles;
        EmptyBX_Tri_Communication(&out);
    }
    EmptyBX_Tri_Communication(&in);
    state.counters["triangles"] = triangles;
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void VoronoiByAreaRun(benchmark::State& state, bool image)
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const long n = state.range(0);
    const std::vector<double> xy = MakeScatteredPoints(PointSet::kUniform, n);
    std::vector<double> x((size_t)n), y((size_t)n);
    for (long i = 0; i < n; ++i) x[(size_t)i] = xy[2 * (size_t)i], y[(size_t)i] = xy[2 * (size_t)i + 1];
    RGBColor palette[256], line{0, 0, 0};
    for (int k = 0; k < 256; ++k) palette[k] = RGBColor{(uint16_t)(k * 257), 0, (uint16_t)((255 - k) * 257)};
    int cells = 0;
    PeakResidentMeter meter;
    for (auto _ : state) {
        DrawOnBenchSurface(image ? BenchSurface::kImage : BenchSurface::kRecording, 1600, 1200, [&](GraphicsPort& port) {
            port.World(-100, -100, 1100, 1100);
            int result = 0;
            VoronoiDiagram diagram(x.data(), y.data(), nullptr, n, &port, VoronoiByArea, palette, 0, nullptr, 0, 1000, 0, 1000, 0, 0,
                                   0, 0, 0, &line, 0, 1, &result);
            cells = diagram.SiteCount();
        });
    }
    state.counters["cells"] = cells;
    // The diagram's peak over what the points took, beside the peer's (data_model_peers.py).
    state.counters["peak_MB"] = meter.PeakBytes() / 1e6;
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_VoronoiDiagramByArea(benchmark::State& state) { VoronoiByAreaRun(state, false); }
void BM_VoronoiDiagramByAreaIntoImage(benchmark::State& state) { VoronoiByAreaRun(state, true); }

}  // namespace

BENCHMARK(BM_VoronoiDiagramByArea)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_VoronoiDiagramByAreaIntoImage)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Triangulate, uniform, PointSet::kUniform)->RangeMultiplier(10)->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(BM_Triangulate, grid, PointSet::kGrid)->RangeMultiplier(10)->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(BM_Triangulate, grid_moved, PointSet::kGridMoved)->RangeMultiplier(10)->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(BM_Triangulate, duplicates, PointSet::kDuplicates)->RangeMultiplier(10)->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
