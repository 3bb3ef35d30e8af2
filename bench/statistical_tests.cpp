// Statistical tests: midranks and Kendall's tau for 10^3 to 10^5 pairs, the Shapiro-Wilk
// test at its largest recommended size, 10^4 calls each of the studentized range, the
// inverse incomplete beta and the critical F, and the critical values of Dunnett's
// many-to-one statistic and of Hartley's Fmax at 0.05 over 12 pairs of degrees of freedom
// and groups (4 x 3: more than the Fmax values kept, so each is computed).
#include <benchmark/benchmark.h>

#include "numerics/anova/HartleyFmax.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/hypothesis/NormalityTests.h"
#include "numerics/hypothesis/RankTests.h"
#include "numerics/tables/DunnettDistribution.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

std::vector<double> Values(long n, uint32_t seed)
{
    std::vector<double> v(static_cast<size_t>(n));
    uint32_t state = seed;
    for (double& x : v) {
        state = state * 1664525u + 1013904223u;
        x = static_cast<double>(state >> 8) / 16777216.0;
    }
    return v;
}

void BM_FindRanks(benchmark::State& state)
{
    const long n = state.range(0);
    const std::vector<double> v = Values(n, 1);
    std::vector<double> ranks(static_cast<size_t>(n));
    for (auto _ : state) {
        FindRanks(v.data(), n, ranks.data());
        benchmark::DoNotOptimize(ranks.data());
    }
}
BENCHMARK(BM_FindRanks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_KendallsTau(benchmark::State& state)
{
    const long n = state.range(0);
    const std::vector<double> x0 = Values(n, 2), y0 = Values(n, 3);
    for (auto _ : state) {
        std::vector<double> x = x0, y = y0;
        double* columns[] = {x.data(), y.data()};
        double tau, z, zt, zc, zct, c1, c2, c3, c4;
        GetKendallsTauRankCorrelation(columns, n, &tau, &z, &zt, &zc, &zct, &c1, &c2, &c3, &c4);
        benchmark::DoNotOptimize(tau);
    }
}
BENCHMARK(BM_KendallsTau)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ShapiroWilk5000(benchmark::State& state)
{
    const std::vector<double> v = Values(5000, 4);
    TenColumnsTenRowsTable table;
    for (auto _ : state) {
        std::vector<double> copy = v;
        benchmark::DoNotOptimize(CalculateNormalityTests(copy.data(), 5000, &table));
    }
}
BENCHMARK(BM_ShapiroWilk5000)->Unit(benchmark::kMillisecond);

// The studentized range's probability at n points of a fixed sweep. A hundred as well as ten
// thousand: the test command runs each benchmark once at its smallest size, and one pass over
// ten thousand takes some thirteen seconds there.
void BM_StudentQ(benchmark::State& state)
{
    const int n = (int)state.range(0);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += StudentQ(1 + (i % 50) * 0.1, 5 + i % 100, 2 + i % 10);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StudentQ)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_QBetaB(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 10000; ++i)
            sum += Q_Beta_B(0.001 + (i % 997) * 0.001, 0.5 + (i % 13), 1 + (i % 29) * 0.7);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_QBetaB)->Unit(benchmark::kMillisecond);

void BM_FCritical(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 10000; ++i)
            sum += GetUpperPercentagePoint_FCritical(0.05, 1 + i % 12, 2 + i % 120);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FCritical)->Unit(benchmark::kMillisecond);

// The twelve pairs both critical values are asked for.
template <typename Critical> double OverTheGrid(Critical critical)
{
    double sum = 0;
    for (const double df : {5.0, 10.0, 20.0, 60.0})
        for (const long k : {3L, 6L, 10L}) sum += critical(0.05, df, k);
    return sum;
}

void BM_DunnettCritical(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(OverTheGrid(DunnettTwoSidedCritical));
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_DunnettCritical)->Unit(benchmark::kMillisecond);

void BM_HartleyFmaxCritical(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(OverTheGrid(HartleyFmaxCritical));
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_HartleyFmaxCritical)->Unit(benchmark::kMillisecond);

}   // namespace
