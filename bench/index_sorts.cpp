// The index sorts on a million doubles in the orders charts and worksheets meet (random,
// already sorted, reversed, a handful of distinct values, angles in tenths of a degree:
// 3,600 distinct values) and on a hundred thousand names compared without letter case.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/Sorting.h"

namespace {

// Both sizes are fixed here, not passed as benchmark arguments, so the registrations at the end
// carry no Arg.
constexpr int32_t kValues = 1000000;
constexpr int32_t kNames = 100000;

// The generator starts from the same seed on each call, so a given kind yields the same values in
// every run.
std::vector<double> MakeValues(int kind)
{
    std::vector<double> v(kValues);
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> uniform(-1e6, 1e6);
    for (int32_t k = 0; k < kValues; k++) {
        switch (kind) {
        case 0: v[k] = uniform(random); break;
        case 1: v[k] = k; break;
        // Runs from 1000000 down to 1, strictly falling, so no two values tie.
        case 2: v[k] = kValues - k; break;
        case 3: v[k] = static_cast<double>(random() % 10); break;
        // The division is done in double: a draw of 3599 gives 359.9, and each value recurs about
        // 278 times in the million.
        default: v[k] = static_cast<double>(random() % 3600) / 10; break;
        }
    }
    return v;
}

// The input is built before the timed loop and stays const, so every iteration sorts the same
// unsorted values; only index is written.
void SortDoubles(benchmark::State& state, int kind)
{
    const std::vector<double> values = MakeValues(kind);
    std::vector<int32_t> index(kValues);
    for (auto _ : state) {
        SortDPFVectorIndex(values.data(), index.data(), kValues);
        benchmark::DoNotOptimize(index.data());
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_IndexSort_Random(benchmark::State& state)
{
    SortDoubles(state, 0);
}
void BM_IndexSort_Sorted(benchmark::State& state)
{
    SortDoubles(state, 1);
}
void BM_IndexSort_Reversed(benchmark::State& state)
{
    SortDoubles(state, 2);
}
void BM_IndexSort_TenDistinct(benchmark::State& state)
{
    SortDoubles(state, 3);
}

void BM_IndexSort_AnglesInTenths(benchmark::State& state)
{
    SortDoubles(state, 4);
}

void BM_IndexSort_NamesIgnoringCase(benchmark::State& state)
{
    // The static runs this once per process, although the library may call the function several
    // times while it settles the iteration count.
    static const int made = CreateTheGlobalFlagRecords();
    (void)made;
    std::mt19937 random(5);
    std::vector<std::string> names(kNames);
    for (int32_t k = 0; k < kNames; k++) {
        // Sample_42 and sample_42 differ only in case, so they must compare as equal here.
        names[k] = (random() % 2 ? "Sample_" : "sample_") + std::to_string(random() % 1000000);
    }
    std::vector<const char*> pointers(kNames);
    // The pointers borrow the strings' own buffers, so names must not be resized or changed until
    // the loop ends.
    for (int32_t k = 0; k < kNames; k++) pointers[k] = names[k].c_str();
    std::vector<int32_t> index(kNames);
    for (auto _ : state) {
        SortCharStringVectorIndexCompareUpperCase(pointers.data(), index.data(), kNames);
        benchmark::DoNotOptimize(index.data());
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}

}  // namespace

BENCHMARK(BM_IndexSort_Random)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexSort_Sorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexSort_Reversed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexSort_TenDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexSort_AnglesInTenths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexSort_NamesIgnoringCase)->Unit(benchmark::kMillisecond);
