// The mixed repeated-measures analysis (one between and one within factor) with its
// multi-sample sphericity test and corrections: 3 groups by 6 levels by 10^4 subjects.
#include <benchmark/benchmark.h>

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/matrix/MatrixStorage.h"

#include <cstdint>
#include <vector>

namespace {

// Times the two-way analysis on generated data laid out as one column per pair of level and group.
// The data and the column pointers are built once, before the timed loop; the result tables and
// the two matrices are new in each iteration.
void BM_MixedRepeatedMeasures(benchmark::State& state)
{
    const long g = 3, p = 6, n = state.range(0), rows = g * n;
    std::vector<std::vector<double>> data(p * g, std::vector<double>(rows, UNDEFINED_VALUE));
    uint32_t seed = 7;
    for (long b = 0; b < p; b++)
        for (long a = 0; a < g; a++)
            for (long s = 0; s < n; s++) {
                seed = seed * 1664525u + 1013904223u;
                // With n = 10000, level 2 of group 1 fills rows 10000 to 19999 of column 7, and
                // the other rows there stay UNDEFINED_VALUE. The noise lies in [0, 1), and each
                // level adds 0.1.
                data[b * g + a][a * n + s] = static_cast<double>(seed >> 8) / 16777216.0 + 0.1 * b;
            }
    std::vector<double*> columns;
    for (auto& c : data) columns.push_back(c.data());
    for (auto _ : state) {
        SevenColumnsEightRowsTable table;
        OneColumnThirtyRowsTable corrections;
        char message[35];
        double** sums = nullptr;
        int32_t** counts = nullptr;
        benchmark::DoNotOptimize(Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(
            columns.data(), rows, p, g, &table, &corrections, message, &sums, &counts, 0, nullptr, 0.05, 0.05));
        // The matrices are released in every iteration, inside the timing; a pointer left null is
        // skipped.
        if (sums) KillAMatrix(sums, p);
        if (counts) KillAlongMatrix(counts, p);
    }
}
BENCHMARK(BM_MixedRepeatedMeasures)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
