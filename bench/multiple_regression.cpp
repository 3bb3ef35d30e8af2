// The full multiple regression (every coefficient statistic and the variable summaries) at
// 10^6 rows and 10 predictors, on two designs: independent uniform predictors, which the
// QR solution alone settles, and predictors that share most of their spread (each one a
// common factor plus 0.1 % of its own noise), whose condition makes the solver refine its
// first solution against the data in extended precision. Growth is linear in the rows
// (QR of n × k costs about 2nk² operations). Fixed seed; items are rows.
#include <benchmark/benchmark.h>

#include "numerics/regression/MultipleRegression.h"

#include <random>
#include <vector>

namespace {

constexpr long kPredictors = 10;

struct Design {
    std::vector<std::vector<double>> columns;   // y, then the predictors; rows 1..n
    std::vector<double*> pointers;
};

Design MakeDesign(long rows, double ownShare)
{
    std::mt19937 random(41);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::normal_distribution<double> noise(0.0, 1.0);
    Design d;
    d.columns.assign(kPredictors + 1, std::vector<double>(rows + 1, 0.0));
    for (long r = 1; r <= rows; r++) {
        const double common = uniform(random);
        double y = 3.0 + noise(random);
        for (long l = 1; l <= kPredictors; l++) {
            const double x = (1.0 - ownShare) * common + ownShare * uniform(random);
            d.columns[l][r] = 100.0 * x;
            y += 0.1 * static_cast<double>(l) * x;
        }
        d.columns[0][r] = y;
    }
    for (auto& c : d.columns) d.pointers.push_back(c.data());
    return d;
}

void FullRegression(benchmark::State& state, double ownShare)
{
    const long rows = state.range(0);
    Design d = MakeDesign(rows, ownShare);
    std::vector<double> means(kPredictors + 1), variances(kPredictors + 1), sds(kPredictors + 1), b(kPredictors + 1),
        beta(kPredictors + 1), seB(kPredictors + 1), t(kPredictors + 1), p(kPredictors + 1);
    for (auto _ : state) {
        double r2, f, see, adjusted, dfRegression, dfResidual, pOfF;
        benchmark::DoNotOptimize(Mutiple_Regression_Alg_II(kPredictors, means.data(), variances.data(), sds.data(),
                                                           b.data(), beta.data(), seB.data(), t.data(), p.data(), r2,
                                                           f, see, adjusted, dfRegression, dfResidual, pOfF, rows,
                                                           d.pointers.data()));
        benchmark::DoNotOptimize(b.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_FullRegression_IndependentPredictors(benchmark::State& state)
{
    FullRegression(state, 1.0);
}
void BM_FullRegression_CollinearPredictors(benchmark::State& state)
{
    FullRegression(state, 0.001);
}
BENCHMARK(BM_FullRegression_IndependentPredictors)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRegression_CollinearPredictors)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
