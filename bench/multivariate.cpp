// Hierarchical clustering (Ward and single link) of 1,000 objects with the membership
// assignment, and the full Euclidean distance matrix of 1,000 objects over 20 variables.
#include <benchmark/benchmark.h>

#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Distances.h"
#include "numerics/multivariate/HierarchicalClustering.h"

#include <random>
#include <vector>

namespace {

double** RandomData(long variables, long objects)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> uniform(0.0, 100.0);
    double** x = CreateAMatrix(variables, objects);
    for (long v = 0; v < variables; v++)
        for (long o = 0; o < objects; o++) x[v][o] = uniform(random);
    return x;
}

void BM_HierarchicalClustering(benchmark::State& state)
{
    const long n = 1000, m = 5, method = state.range(0);
    double** x = RandomData(m, n);
    std::vector<long> ia(n + 2), ib(n + 2), nearest(n + 2), names(n + 2), order(n + 2), height(n + 2);
    std::vector<double> crit(n + 2), members(n + 2), nd(n + 2), orderCriterion(n + 2);
    std::vector<unsigned char> active(n + 2);
    double* d = CreateHalfMatrixPlusTrace(n + 2);
    int32_t** membership = CreateAlongMatrix(n + 2, n + 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Hierarchical_Clustering(n, m, method, 0, x, ia.data(), ib.data(), crit.data(),
                                                         members.data(), nearest.data(), nd.data(),
                                                         active.data(), d));
        Assign_Clusters(n, ia.data(), ib.data(), crit.data(), n, membership, names.data(), order.data(),
                        orderCriterion.data(), height.data());
    }
    KillAlongMatrix(membership, n + 2);
    delete[] d;
    KillAMatrix(x, m);
}
BENCHMARK(BM_HierarchicalClustering)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_CoreRowDistance(benchmark::State& state)
{
    const long n = 1000, p = 20;
    double** x = RandomData(p, n);
    double** d = CreateAMatrix(n, n);
    for (auto _ : state) {
        CoreRowDistance(x, d, n, p);
        benchmark::DoNotOptimize(d[n - 1][0]);
    }
    KillAMatrix(d, n);
    KillAMatrix(x, p);
}
BENCHMARK(BM_CoreRowDistance)->Unit(benchmark::kMillisecond);

}  // namespace
