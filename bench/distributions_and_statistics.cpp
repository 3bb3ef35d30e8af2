// Descriptive statistics over a million values with one in a hundred undefined, a hundred
// thousand F and t percent points by bisection, and the area under a 1,000-point polyline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/integration/NumericalIntegration.h"
#include "numerics/stats/DescriptiveStatistics.h"

namespace {

// Times calls into the numerics library with Google Benchmark, which repeats each registered
// function's loop until it has enough time to average. Inputs are built before the loop, from
// fixed seeds or plain arithmetic, so two runs work on the same numbers. The three descriptive
// statistics share MakeColumn, while the percent points take their arguments from the loop
// counter. Results go through DoNotOptimize, without which the compiler could drop a call whose
// value is unused.
constexpr long kValues = 1000000;

std::vector<double> MakeColumn()
{
    std::vector<double> v(kValues);
    std::mt19937_64 random(5);
    std::normal_distribution<double> normal(10, 3);
    // The defined rows draw from the same generator a second time, so changing the
    // one-in-a-hundred test also shifts the values that follow.
    for (long k = 0; k < kValues; ++k)
        v[k] = random() % 100 == 0 ? UNDEFINED_VALUE : normal(random);
    return v;
}

void BM_CalculateMedian(benchmark::State& state)
{
    std::vector<double> v = MakeColumn();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateMedian(v.data(), kValues));
}

void BM_CalculateVariance(benchmark::State& state)
{
    std::vector<double> v = MakeColumn();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateVariance(v.data(), kValues));
}

void BM_CalculateMean(benchmark::State& state)
{
    std::vector<double> v = MakeColumn();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateMean(v.data(), kValues));
}

// A round is 100,000 calls, so 50 ms means 500 ns a call. The argument pairs repeat after 280
// calls, since 7 and 40 share no factor; k = 8 gives 2 and 13.
void BM_AFishF_100000(benchmark::State& state)
{
    P_Values values;
    for (auto _ : state)
        for (long k = 0; k < 100000; ++k)
            benchmark::DoNotOptimize(values.AFishF(0.05, 1 + k % 7, 5 + k % 40));
}

void BM_AStudT_100000(benchmark::State& state)
{
    P_Values values;
    for (auto _ : state)
        for (long k = 0; k < 100000; ++k)
            benchmark::DoNotOptimize(values.AStudT(0.05, 1 + k % 60));
}

void BM_NumericalIntegration_Polyline1000(benchmark::State& state)
{
    std::vector<double> x(1000), y(1000);
    std::mt19937_64 random(9);
    std::uniform_real_distribution<double> uniform(0, 1);
    for (int k = 0; k < 1000; ++k) {
        x[k] = k * 0.37;
        y[k] = std::sin(k * 0.05) + 0.1 * uniform(random);
    }
    for (auto _ : state) {
        // Constructed inside the loop, so the constructor's work is timed together with the area.
        NumericalIntegration area(x.data(), y.data(), 1000, nullptr, nullptr, nullptr, nullptr, 1);
        benchmark::DoNotOptimize(area.GetAreaFromSmallestY());
    }
}

}   // namespace

BENCHMARK(BM_CalculateMedian)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateVariance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateMean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AFishF_100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AStudT_100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumericalIntegration_Polyline1000)->Unit(benchmark::kMillisecond);
