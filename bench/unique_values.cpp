// Unique values and category codes of a column of a hundred thousand values holding a
// thousand distinct ones: the linear scans over what has been kept are the hot path of
// category axes and grouped statistics.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/Sorting.h"

namespace {

constexpr int32_t kCount = 100000;
constexpr int kDistinct = 1000;

std::vector<double> MakeColumn()
{
    std::mt19937 random(11);
    std::vector<double> v(kCount);
    for (double& x : v) x = static_cast<double>(random() % kDistinct);
    return v;
}

void BM_CreateListOfUniqueValues(benchmark::State& state)
{
    const std::vector<double> column = MakeColumn();
    for (auto _ : state) {
        int32_t n = 0;
        double* unique = CreateListOfUniqueValues(column.data(), kCount, &n);
        benchmark::DoNotOptimize(unique);
        delete[] unique;
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_CategoryCodesOfNumbers(benchmark::State& state)
{
    const std::vector<double> column = MakeColumn();
    std::vector<double> work(kCount);
    for (auto _ : state) {
        work = column;   // the codes replace the values
        benchmark::DoNotOptimize(
            StuffDFPArrWithUniqueIntIDsFromTheProvidedDFPArrayNearestIntWillBeUsedReturnNumLevels(work.data(), kCount));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_CategoryCodesOfTexts(benchmark::State& state)
{
    const std::vector<double> column = MakeColumn();
    std::vector<std::string> texts(kCount);
    std::vector<char*> pointers(kCount);
    for (int32_t k = 0; k < kCount; k++) {
        texts[k] = "Category " + std::to_string(static_cast<int>(column[k]));
        pointers[k] = texts[k].data();
    }
    std::vector<double> codes(kCount);
    for (auto _ : state) {
        StuffDFPArrWithUniqueIntIDsFromTextArray(pointers.data(), codes.data(), kCount);
        benchmark::DoNotOptimize(codes.data());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

}  // namespace

BENCHMARK(BM_CreateListOfUniqueValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryCodesOfNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryCodesOfTexts)->Unit(benchmark::kMillisecond);
