// The grid solvers: Tridiagonal::solve on diagonally dominant systems of 10^4, 10^5 and
// 10^6 equations (linear growth; peer: scipy.linalg.solve_banded in
// bench/peers/grid_solvers.py, run right after this program); Gauss-Seidel sweeps of the
// potential flow on 200 x 200 and 500 x 500 closed grids with gradients on all sides and
// one fixed node, to a tolerance of 1e-6 or 100 sweeps, whichever comes first (a 500 x 500
// grid needs far more sweeps than that to reach it; items are sweeps, so the rate reads
// as sweeps per second); and trend surfaces of orders 3 and 6 over 10^4, 10^5 and 10^6
// points evaluated on a 500 x 500 grid (linear growth in the points, quadratic in the
// number of terms). Deterministic inputs (no generator).
#include <benchmark/benchmark.h>

#include "numerics/solvers/GridSolvers.h"
#include "numerics/solvers/TrendSurface.h"
#include "tests/support/SolverGrids.h"

#include <cmath>
#include <vector>

namespace {

void BM_GridSolvers_Tridiagonal(benchmark::State& state)
{
    const long n = state.range(0);
    int ok = 0;
    Tridiagonal system(n, &ok);
    if (!ok) {
        state.SkipWithError("no memory");
        return;
    }
    for (long j = 0; j < n; ++j) {
        system.a[j] = std::sin(0.37 * static_cast<double>(j));
        system.c[j] = std::cos(0.91 * static_cast<double>(j));
        system.b[j] = 2.5 + std::fabs(std::sin(0.13 * static_cast<double>(j)));
        system.r[j] = std::sin(0.05 * static_cast<double>(j)) * 10;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(system.solve());
        benchmark::DoNotOptimize(system.u);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GridSolvers_Tridiagonal)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_GridSolvers_PotentialFlow(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    SolverGrid<int> kind = ClosedGridCodes(size, size);
    kind.cells[size / 2][size / 2] = 9;
    SolverGrid<double> phi(size, size, 0.0), gradX(size, size + 1, 0.0), gradY(size + 1, size, 0.0);
    for (int i = 0; i < size; ++i) {
        gradX.cells[i][0] = 0.01;
        gradX.cells[i][size] = -0.01;
    }
    for (int j = 0; j < size; ++j) {
        gradY.cells[0][j] = 0.02;
        gradY.cells[size][j] = -0.02;
    }
    constexpr long kSweeps = 100;
    long sweeps = 0;
    for (auto _ : state) {
        const int made = PotentialFlowSolver(phi.rows.data(), kind.rows.data(), gradX.rows.data(), gradY.rows.data(),
                                             size, size, kSweeps, 1e-6, 1.0);
        sweeps += made > 0 ? made : kSweeps;
        benchmark::DoNotOptimize(phi.rows[1][1]);
    }
    state.SetItemsProcessed(sweeps);
}
BENCHMARK(BM_GridSolvers_PotentialFlow)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_GridSolvers_TrendSurface(benchmark::State& state)
{
    const long n = state.range(0), order = state.range(1);
    std::vector<double> x(n), y(n), z(n), fitted(n);
    for (long i = 0; i < n; ++i) {
        x[i] = 510000 + 10000 * std::fabs(std::sin(0.7311 * static_cast<double>(i)));
        y[i] = 6700000 + 10000 * std::fabs(std::cos(0.5173 * static_cast<double>(i)));
        z[i] = 100 + 0.001 * (x[i] - 515000) - 0.002 * (y[i] - 6705000) + std::sin(0.001 * (x[i] - 510000));
    }
    double* data[] = {x.data(), y.data(), z.data()};
    SolverGrid<double> grid(500, 500, 0.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(CoreCalculateTrendSurface(data, n, order, fitted.data(), nullptr, grid.rows.data(), 500,
                                                           500, 510000, 520000, 6700000, 6710000));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GridSolvers_TrendSurface)
    ->Args({10000, 3})
    ->Args({100000, 3})
    ->Args({1000000, 3})
    ->Args({10000, 6})
    ->Args({100000, 6})
    ->Args({1000000, 6})
    ->Unit(benchmark::kMillisecond);

}  // namespace
