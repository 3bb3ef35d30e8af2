// The octant basis gridder (EnBasisMatBehandler) from 10^4 and 10^5 uniform points of
// bench/ScatteredPoints.h, z = sin(x / 130) cos(y / 170), onto a 200 x 200 grid over the
// points' square [0, 1000]^2, node by node as a caller reporting progress would run it.
//
// Reported beside it, without a target (no method there matches the octant rule), scipy's
// griddata with `nearest` and `linear` on the same points and nodes: run
// bench/peers/gridding.py right after this program.
#include "bench/ScatteredPoints.h"
#include "numerics/geometry/OctantGridder.h"
#include "numerics/geometry/SurfaceGrid.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

void BM_OctantGridder(benchmark::State& state)
{
    const long n = state.range(0);
    const std::vector<double> xy = MakeScatteredPoints(PointSet::kUniform, n);
    BufferFieldForXYZData points((int)n);
    for (long i = 0; i < n; ++i) {
        const double x = xy[2 * (size_t)i], y = xy[2 * (size_t)i + 1];
        points.SetNext((float)x, (float)y, (float)(std::sin(x / 130) * std::cos(y / 170)));
    }
    OverflateGrid grid(200, 200);
    for (int i = 0; i < 200; ++i) grid.xset(i, (float)(i * 1000.0 / 199)), grid.yset(i, (float)(i * 1000.0 / 199));
    int refused = 0;
    for (auto _ : state) {
        EnBasisMatBehandler(grid, points);
        benchmark::DoNotOptimize(grid.z[0]);
    }
    for (int k = 0; k < 200 * 200; ++k) refused += grid.z[k] == -99999.0f;
    state.counters["refused_nodes"] = refused;
    state.SetItemsProcessed(state.iterations() * 200 * 200);
}

}  // namespace

BENCHMARK(BM_OctantGridder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
