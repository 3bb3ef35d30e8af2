// A chart pass recording a million markers into a hit list that grows a hundred entries
// at a time: the growth must not copy every entry at each step.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "foundation/collections/HitLists.h"

namespace {

constexpr int32_t kAppends = 1000000;

void BM_HitListAppendPoints(benchmark::State& state)
{
    int row = 0;
    for (auto _ : state) {
        int32_t size = 100;
        ShortXYVectorWithDataPointer list(&size);
        for (int32_t k = 0; k < kAppends; k++) list.AddNewPair(k % 2000, k % 1500, k, k, &row);
        benchmark::DoNotOptimize(list.HowMany());
    }
    state.SetItemsProcessed(state.iterations() * kAppends);
}

void BM_HitListAppendRects(benchmark::State& state)
{
    int row = 0;
    for (auto _ : state) {
        int32_t size = 100;
        ShortXYVectorWithDataPointer list(&size, 1);
        for (int32_t k = 0; k < kAppends; k++) {
            Rect r = {k % 1500, k % 2000, k % 1500 + 8, k % 2000 + 8};
            list.AddNewRect(&r, k, k, &row);
        }
        benchmark::DoNotOptimize(list.HowMany());
    }
    state.SetItemsProcessed(state.iterations() * kAppends);
}

}  // namespace

BENCHMARK(BM_HitListAppendPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitListAppendRects)->Unit(benchmark::kMillisecond);
