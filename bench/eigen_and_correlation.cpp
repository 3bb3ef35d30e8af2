// The Jacobi eigen driver on symmetric matrices of 10, 50 and 200 variables, and the
// pairwise-deletion correlation matrix of 20 variables over 100,000 objects with 1 % of
// the values undefined.
#include <benchmark/benchmark.h>

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/eigen/SymmetricEigen.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Covariance.h"

#include <random>

namespace {

// Times two matrix routines on random input from fixed seeds, built before the loop in row-pointer
// matrices from CreateAMatrix and released with KillAMatrix afterwards. The eigen run restores its
// input in every round, while the correlation run passes the same data each time.
void BM_CoreEigenJacobiNew(benchmark::State& state)
{
    // The benchmark library calls this function several times for each size; the static
    // initialiser creates the records on the first call only.
    static const int made = CreateTheGlobalFlagRecords();
    (void)made;
    const long p = state.range(0);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    double** source = CreateAMatrix(p, p);
    // Fills the lower triangle and mirrors it, so the matrix is exactly symmetric: i = 2, j = 1
    // writes [2][1] and [1][2] with one draw.
    for (long i = 0; i < p; i++)
        for (long j = 0; j <= i; j++) source[i][j] = source[j][i] = uniform(random);
    double** a = CreateAMatrix(p, p);
    double** v = CreateAMatrix(p, p);
    for (auto _ : state) {
        // Each round starts from the same matrix whatever the driver left in a. The copy is timed
        // too, 40,000 assignments at 200 variables.
        for (long i = 0; i < p; i++)
            for (long j = 0; j < p; j++) a[i][j] = source[i][j];
        benchmark::DoNotOptimize(CoreEigenJacobiNew(a, v, p, 1000));
    }
    KillAMatrix(source, p);
    KillAMatrix(a, p);
    KillAMatrix(v, p);
}
BENCHMARK(BM_CoreEigenJacobiNew)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_CoreCorrelationDealsWithUndefined(benchmark::State& state)
{
    const long n = 100000, p = 20;
    std::mt19937 random(12);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_int_distribution<int> percent(0, 99);
    // One row per variable, so KillAMatrix gets p, the row count, and not n.
    double** x = CreateAMatrix(p, n);
    // About 1,000 values per variable are undefined, so a pair of variables shares roughly 98,010
    // complete objects.
    for (long v = 0; v < p; v++)
        for (long o = 0; o < n; o++) x[v][o] = percent(random) == 0 ? UNDEFINED_VALUE : normal(random);
    double** r = CreateAMatrix(p, p);
    for (auto _ : state) {
        CoreCorrelationDealsWithUndefined(x, r, n, p);
        benchmark::DoNotOptimize(r[0][1]);
    }
    KillAMatrix(x, p);
    KillAMatrix(r, p);
}
BENCHMARK(BM_CoreCorrelationDealsWithUndefined)->Unit(benchmark::kMillisecond);

}  // namespace
