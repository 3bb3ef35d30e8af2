// The reservoir's diffusion solver: ADISolveNew over 100 × 100, 316 × 316 and 1000 × 1000
// cells (10^4, 10^5 and 10^6) for 100 sub-steps of a 1 Ma interval, a closure of oil in a
// tenth of the cells (a block in the top middle), diffusivities varying from cell to cell
// (1 to 2.5 × 10^-9 m²/s), 60 °C and 200 bar. Items are cell sub-steps; each sub-step is
// four half-steps (a water and a petroleum pass of two), each one tridiagonal solve of all
// cells.
//
// The peer, bench/peers/reservoir_adi.py, assembles the same pairs of half-steps in numpy
// and solves each with scipy.linalg.solve_banded; run it right after and read the two as a
// ratio (goal: no slower at each size):
//
//     build/run/bench/quorel_bench --benchmark_filter=ReservoirAdi
//     /usr/bin/python3 bench/peers/reservoir_adi.py
#include "basin/reservoir/ReservoirMan.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/BitMapsAndArrays.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kReservoirAdiSubSteps = 100;

void SetUpReservoirAdi(ReservoirMan* model, int side)
{
    if (!model->MakeSolverGrid(side, side, 10, 5)) std::abort();
    const int width = std::max(1, (int)std::lround(side * std::sqrt(0.1)));
    const int first = (side - width) / 2;
    model->MarkSolverClosure(first, first + width - 1, 1, width);
    model->SetDiffuserMolweight(16.04);
    for (int c = 0; c < side; c++)
        for (int r = 0; r < side; r++) {
            model->GetPressureGrid()->matrix[c][r] = float(1e-9 * (1 + ((3 * c + 5 * r) % 7) / 4.0));
            model->GetTemperatureGrid()->matrix[c][r] = float(1e-9 * (1 + ((2 * c + 7 * r) % 5) / 2.0));
            model->GetNextTemperatureGrid()->matrix[c][r] = 60;
            model->GetNextPressureGrid()->matrix[c][r] = 200;
            model->SetConcentration(c, r, model->IsPetroleumCell(c, r) ? 0.5 : 0.001);
        }
}

void BM_ReservoirAdiSolveNew(benchmark::State& state)
{
    if (!CreateTheGlobalFlagRecords()) std::abort();
    const int side = (int)state.range(0);
    int ok = 0;
    ReservoirMan model(&ok);
    for (auto _ : state) {
        state.PauseTiming();
        SetUpReservoirAdi(&model, side);
        state.ResumeTiming();
        double balance = 0;
        if (!model.ADISolveNew(1, kReservoirAdiSubSteps, &balance)) std::abort();
        benchmark::DoNotOptimize(balance);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)side * side * kReservoirAdiSubSteps);
}

} // namespace

BENCHMARK(BM_ReservoirAdiSolveNew)->Arg(100)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
