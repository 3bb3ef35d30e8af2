// The basin module's fluid correlations over 10^4, 10^5 and 10^6 points of (API gravity
// 15–50, gas/oil ratio 10–500, gas gravity 0.6–1.2, temperature 20–150 °C, pressure 50–600
// bar), from bench/BasinBenchPoints.h: oil viscosity, formation volume factor and density,
// water viscosity and density, the dissolved hydrocarbon in water (molar mass 16), the gas
// deviation factor (Newton on its equation, tolerance 1e-10) and the saturation gas/oil
// ratio (bracket and bisection on the bubble point). Items are points.
//
// The peer, bench/peers/basin_fluids.py, runs the same formulas on the same points in
// numpy's array form, a vectorised secant iteration on the deviation factor's equation from
// the same start with the same tolerance, and a bisection in array form on the saturation
// ratio; run it right after and read each pair as a ratio (goal: no slower than numpy at
// 10^5 and 10^6 points):
//
//     build/run/bench/quorel_bench --benchmark_filter=BasinFluid
//     /usr/bin/python3 bench/peers/basin_fluids.py
#include "basin/data/FluidComposition.h"
#include "basin/data/FluidCorrelations.h"
#include "bench/BasinBenchPoints.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr long kMostFluidPoints = 1000000;

struct FluidPoints {
    std::vector<double> api, gor, gasGravity, t, p;
};

const FluidPoints& ThePoints()
{
    static const FluidPoints points = [] {
        if (!CreateTheGlobalFlagRecords()) std::abort();
        FluidPoints made;
        made.api = BasinBenchColumn(kMostFluidPoints, 0, 15, 50);
        made.gor = BasinBenchColumn(kMostFluidPoints, 1, 10, 500);
        made.gasGravity = BasinBenchColumn(kMostFluidPoints, 2, 0.6, 1.2);
        made.t = BasinBenchColumn(kMostFluidPoints, 3, 20, 150);
        made.p = BasinBenchColumn(kMostFluidPoints, 4, 50, 600);
        return made;
    }();
    return points;
}

// One point's value; every figure runs the same loop over the first n points.
template <typename Formula>
void RunOverPoints(benchmark::State& state, Formula formula)
{
    const FluidPoints& x = ThePoints();
    const long n = state.range(0);
    for (auto _ : state) {
        double sum = 0;
        for (long i = 0; i < n; i++) sum += formula(x, (size_t)i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_BasinFluidOilViscosity(benchmark::State& state)
{
    RunOverPoints(state, [](const FluidPoints& x, size_t i) {
        int status = 0;
        return OilViscosity(x.api[i], x.gor[i], x.gasGravity[i], x.t[i], x.p[i], &status);
    });
}

void BM_BasinFluidOilFVF(benchmark::State& state)
{
    RunOverPoints(state, [](const FluidPoints& x, size_t i) {
        int status = 0;
        return OilFVF(x.api[i], x.gor[i], x.gasGravity[i], x.t[i], x.p[i], &status);
    });
}

void BM_BasinFluidSubsurfaceOilDensity(benchmark::State& state)
{
    RunOverPoints(state, [](const FluidPoints& x, size_t i) {
        int status = 0;
        return SubsurfaceOilDensity(x.api[i], x.gor[i], x.gasGravity[i], x.t[i], x.p[i], &status);
    });
}

void BM_BasinFluidWaterViscosity(benchmark::State& state)
{
    RunOverPoints(state, [](const FluidPoints& x, size_t i) { return GetWaterViscosity(x.t[i]); });
}

void BM_BasinFluidWaterDensity(benchmark::State& state)
{
    RunOverPoints(state, [](const FluidPoints& x, size_t i) { return GetWaterDensity(x.p[i], x.t[i]); });
}

void BM_BasinFluidHydrocarbonInWater(benchmark::State& state)
{
    RunOverPoints(state,
                  [](const FluidPoints& x, size_t i) { return HCConcInWaterEquilibriumWithFreeHC_g_l(16, x.t[i], x.p[i]); });
}

void BM_BasinFluidZFactor(benchmark::State& state)
{
    FluidComposition fluid("Bench", 0);
    RunOverPoints(state, [&fluid](const FluidPoints& x, size_t i) {
        double ppc = 0, tpc = 0, z = 0;
        fluid.PseudoCriticalPandTFromAirRelativeGasGravity(x.gasGravity[i], &ppc, &tpc);
        fluid.GetZFactor(ppc, tpc, x.p[i], x.t[i], 1e-10, &z, nullptr, nullptr, nullptr);
        return z;
    });
}

void BM_BasinFluidSaturationGOR(benchmark::State& state)
{
    FluidComposition fluid("Bench", 0);
    RunOverPoints(state, [&fluid](const FluidPoints& x, size_t i) {
        double mass = 0, volume = 0;
        fluid.GetGORAtPTMassMassNew(x.gasGravity[i], DensityFromAPIGravity(x.api[i]), x.t[i], x.p[i], &mass,
                                    &volume);
        return volume;
    });
}

} // namespace

BENCHMARK(BM_BasinFluidOilViscosity)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinFluidOilFVF)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinFluidSubsurfaceOilDensity)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinFluidWaterViscosity)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinFluidWaterDensity)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinFluidHydrocarbonInWater)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinFluidZFactor)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinFluidSaturationGOR)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
