// The multivariate and model-fitting methods at the sizes a statistics method meets:
// hierarchical clustering (single link for 500 to 5,000 objects, Ward for 1,000) with the
// membership table (the counter "bytes" is the memory of the dissimilarity half matrix and
// the membership table, the bulk of the peak), the Euclidean distance matrix of 1,000
// objects over 20 variables, weighted pair-group averaging with its distances for 500 and
// 2,000 objects, logistic regression on 10^4 and 10^5 rows of three predictors with an
// iteration limit of 150, and a leave-one-out partial least squares run of 200 objects,
// 20 predictors, 3 responses and 10 components.
#include <benchmark/benchmark.h>

#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Distances.h"
#include "numerics/multivariate/HierarchicalClustering.h"
#include "numerics/multivariate/WeightedPairGroup.h"
#include "numerics/regression/LogisticRegression.h"
#include "numerics/regression/PartialLeastSquares.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

// The matrix is indexed variable first, x[v][o], and the caller frees it with KillAMatrix and the
// same number of variables. Values are drawn variable by variable, so a different object count
// also changes the values of every variable after the first, even with the same seed.
double** RandomData(long variables, long objects, unsigned seed = 17)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(0.0, 100.0);
    double** x = CreateAMatrix(variables, objects);
    for (long v = 0; v < variables; v++)
        for (long o = 0; o < objects; o++) x[v][o] = uniform(random);
    return x;
}

// The first argument is the method (1 single link, 4 Ward), the second the number of objects. The
// work arrays are allocated once outside the loop and not reset, so each run starts with what the
// last one left in them.
void BM_HierarchicalClustering(benchmark::State& state)
{
    const long method = state.range(0), n = state.range(1), m = 5;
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
        // The membership table is derived from the merges the clustering has just written to ia,
        // ib and crit, so this call has to follow it.
        Assign_Clusters(n, ia.data(), ib.data(), crit.data(), n, membership, names.data(), order.data(),
                        orderCriterion.data(), height.data());
    }
    // The counter is computed from the sizes requested above, not measured, and must change with
    // them. For n = 500 the half matrix has 502 x 503 / 2 = 126,253 doubles, 1,010,024 bytes, and
    // the table 502 x 502 four-byte integers, 1,008,016 bytes, together 2,018,040.
    const double half = double(n + 2) * double(n + 3) / 2.0 * sizeof(double);
    const double table = double(n + 2) * double(n + 2) * sizeof(int32_t);
    state.counters["bytes"] = half + table;
    // Each matrix is released with the row count it was created with: n + 2 for the table, m for
    // the data.
    KillAlongMatrix(membership, n + 2);
    delete[] d;
    KillAMatrix(x, m);
}
BENCHMARK(BM_HierarchicalClustering)
    ->Args({1, 500})
    ->Args({1, 1000})
    ->Args({4, 1000})
    ->Args({1, 2000})
    ->Args({1, 5000})
    ->Unit(benchmark::kMillisecond);

void BM_CoreRowDistance(benchmark::State& state)
{
    const long n = 1000, p = 20;
    double** x = RandomData(p, n);
    double** d = CreateAMatrix(n, n);
    for (auto _ : state) {
        CoreRowDistance(x, d, n, p);
        // Reading one distance keeps the result in use, so the compiler can't drop the work.
        benchmark::DoNotOptimize(d[n - 1][0]);
    }
    KillAMatrix(d, n);
    KillAMatrix(x, p);
}
BENCHMARK(BM_CoreRowDistance)->Unit(benchmark::kMillisecond);

void BM_DistancesAndWeightedPairGroup(benchmark::State& state)
{
    const long n = state.range(0), p = 20;
    double** x = RandomData(p, n, 23);
    double** d = CreateAMatrix(n, n);
    int32_t** pairs = CreateAlongMatrix(2, n);
    std::vector<double> levels(n);
    for (auto _ : state) {
        // The distances are computed anew in each pass, so the averaging starts from a full matrix
        // whatever the previous pass did to d. From 500 to 2,000 objects the pairs grow from
        // 124,750 to 1,999,000, about 16 times.
        CoreRowDistance(x, d, n, p);
        benchmark::DoNotOptimize(WeightedPairGroupAverage(d, pairs, levels.data(), n, 1));
    }
    KillAlongMatrix(pairs, 2);
    KillAMatrix(d, n);
    KillAMatrix(x, p);
}
BENCHMARK(BM_DistancesAndWeightedPairGroup)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LogisticRegression(benchmark::State& state)
{
    const long rows = state.range(0), predictors = 3;
    std::mt19937 random(29);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Column 0 holds the outcome and columns 1 to 3 the predictors, which is the order of the
    // pointers handed to the fit.
    std::vector<std::vector<double>> columns(predictors + 1, std::vector<double>(rows));
    for (long r = 0; r < rows; r++) {
        double eta = -0.3;
        for (long k = 1; k <= predictors; k++) {
            columns[k][r] = normal(random);
            eta += 0.4 * double(k) * columns[k][r];
        }
        // The outcome is drawn with the logistic probability of eta rather than cut at a
        // threshold, so the two groups overlap and the coefficients stay finite. With all
        // predictors at 0, eta is -0.3 and the chance of a 1 is about 0.43.
        columns[0][r] = uniform(random) < 1.0 / (1.0 + std::exp(-eta)) ? 1.0 : 0.0;
    }
    std::vector<double*> data;
    for (auto& c : columns) data.push_back(c.data());
    for (auto _ : state) {
        int status = 0;
        // No other method is called on the object, so construction and destruction are all that is
        // timed.
        LogisticRegressionClass fit(data.data(), predictors, rows, 150, 1, &status);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_LogisticRegression)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PartialLeastSquaresLeaveOneOut(benchmark::State& state)
{
    const long objects = 200, predictors = 20, responses = 3, components = 10;
    double** x = RandomData(predictors, objects, 31);
    double** y = CreateAMatrix(responses, objects);
    std::mt19937 random(37);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (long k = 0; k < responses; k++)
        for (long o = 0; o < objects; o++) {
            double value = noise(random);
            // The weights cycle through 0 to 0.06 and shift by one predictor per response, so the
            // responses are related but not equal: predictor 6 has weight 0.06 for response 0 and
            // 0 for response 1.
            for (long v = 0; v < predictors; v++) value += 0.01 * double((v + k) % 7) * x[v][o];
            y[k][o] = value;
        }
    for (auto _ : state) {
        int ok = 0;
        // The same x is passed twice, so both places must keep the same predictor and object
        // counts.
        PLSCalculatorClass pls(y, responses, objects, x, predictors, objects, nullptr, responses, 0, x,
                               predictors, objects, 1e-12, 1, 1, 1, components, 0, nullptr, &ok);
        benchmark::DoNotOptimize(ok);
    }
    KillAMatrix(y, responses);
    KillAMatrix(x, predictors);
}
BENCHMARK(BM_PartialLeastSquaresLeaveOneOut)->Unit(benchmark::kMillisecond);

}  // namespace
