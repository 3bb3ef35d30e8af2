// Kinetic steps: a set of 20 parallel first-order reactions (energies 42 to 61 kcal/mol,
// frequency factor 1e14 per second) stepped over 10^4, 10^5 and 10^6 cell steps of 1 K
// (from T to T + 1 over 0.1 Ma, T from 60 to 160 °C by bench/BasinBenchPoints.h), ten
// sub-steps each as CalculateNewTr2 takes them. Every cell starts from the same state (the
// set steps back after each step, as independent cells would), so each call does the same
// work. The counter is nanoseconds per reaction sub-step.
//
// The peer, bench/peers/basin_kinetics.py, takes the same sub-stepped update vectorised over
// the cells in numpy; run it right after and read the two as a ratio (goal: no slower):
//
//     build/run/bench/quorel_bench --benchmark_filter=BasinKinetics
//     /usr/bin/python3 bench/peers/basin_kinetics.py
#include "basin/kinetics/Kinetics.h"
#include "bench/BasinBenchPoints.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kBenchReactions = 20;
constexpr int kSubStepsPerKelvin = 10;

void BM_BasinKineticsSteps(benchmark::State& state)
{
    if (!CreateTheGlobalFlagRecords()) std::abort();
    const long cells = state.range(0);
    const std::vector<double> start = BasinBenchColumn(cells, 0, 60, 160);
    Kinetics set("Bench", kBenchReactions);
    for (int k = 0; k < kBenchReactions; k++) set.AddParameters(1.0 / kBenchReactions, 42 + k, 1e14);
    set.InitNewCalculations();
    double tr = 0, rate = 0;
    for (auto _ : state) {
        double sum = 0;
        for (long c = 0; c < cells; c++) {
            set.CalculateNewTr2(10.1, 10, start[(size_t)c], start[(size_t)c] + 1, &tr, &rate);
            sum += tr;
            set.ResetToPreviousTimestep();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * cells);
    // Time per reaction sub-step (shown with its prefix: "2.1n" is 2.1 ns).
    state.counters["per_reaction_substep"] =
        benchmark::Counter((double)cells * kBenchReactions * kSubStepsPerKelvin,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_BasinKineticsSteps)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
