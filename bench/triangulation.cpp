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
#include "bench/ScatteredPoints.h"
#include "foundation/globals/GlobalFlags.h"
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

}  // namespace

BENCHMARK_CAPTURE(BM_Triangulate, uniform, PointSet::kUniform)->RangeMultiplier(10)->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(BM_Triangulate, grid, PointSet::kGrid)->RangeMultiplier(10)->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(BM_Triangulate, grid_moved, PointSet::kGridMoved)->RangeMultiplier(10)->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(BM_Triangulate, duplicates, PointSet::kDuplicates)->RangeMultiplier(10)->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
