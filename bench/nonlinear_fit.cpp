// The user-model regression solver with maxIterations 500 (the dialog's largest) on
// synthetic data of 10^4, 10^5 and 10^6 points: a sum of two exponentials (4 parameters)
// and of three (6 parameters, the form of the Lanczos problems), each from a fixed start
// away from the solution; the solver's own time with a model that costs next to nothing
// (a straight line); and the step selection alone. The data carry a deterministic
// pseudo-noise (no generator), so bench/peers/nonlinear_fit.py fits the very same points.
// Counters: model calls per fit and the result code of the last fit (0 converged, 6 a
// limit); items are points. Growth is linear in the points.
// Peer: run right after this program, for processor time of the same fits:
//     build/run/bench/quorel_bench --benchmark_filter=NonlinearFit
//     /usr/bin/python3 bench/peers/nonlinear_fit.py
#include <benchmark/benchmark.h>

#include "numerics/nonlinear/UserRegression.h"

#include <cmath>
#include <vector>

namespace {

enum class FitModel { kTwoExponentials, kThreeExponentials, kLine };

struct FitBench {
    FitModel model;
    long calls = 0;
    long resultCode = -1;
};

double FitModelValue(FitModel model, const double* b, double x)
{
    switch (model) {
    case FitModel::kTwoExponentials: return b[1] * std::exp(-b[2] * x) + b[3] * std::exp(-b[4] * x);
    case FitModel::kThreeExponentials:
        return b[1] * std::exp(-b[2] * x) + b[3] * std::exp(-b[4] * x) + b[5] * std::exp(-b[6] * x);
    default: return b[1] + b[2] * x;
    }
}

void FitBenchCallback(double* parameters, long parameterCount, double* x, long n, double* values, void* userData, int purpose, int*)
{
    FitBench& bench = *static_cast<FitBench*>(userData);
    if (purpose == kPurposeResultCode) bench.resultCode = parameterCount;
    if (purpose == kPurposeResiduals || purpose == kPurposeResultCode) return;
    ++bench.calls;
    for (long i = 1; i <= n; ++i) values[i] = FitModelValue(bench.model, parameters, x[i]);
}

struct FitCase {
    std::vector<double> x, y, start;
};

// The points, the true parameters and the start of each model (the peer uses the same).
FitCase MakeFitCase(FitModel model, long n)
{
    FitCase c;
    std::vector<double> truth;
    double span = 1;
    switch (model) {
    case FitModel::kTwoExponentials:
        truth = {0, 5, 0.3, 2, 0.05};
        c.start = {0, 4, 0.25, 1.5, 0.04};
        span = 50;
        break;
    case FitModel::kThreeExponentials:
        truth = {0, 0.0951, 1, 0.8607, 3, 1.5576, 5};
        c.start = {0, 1.2, 0.3, 5.6, 5.5, 6.5, 7.6};
        span = 1.15;
        break;
    default:
        truth = {0, 2, 0.5};
        c.start = {0, 1, 1};
        span = 10;
        break;
    }
    c.start.resize(30, 0.0);
    c.x.resize(n);
    c.y.resize(n);
    for (long i = 0; i < n; ++i) {
        c.x[i] = span * static_cast<double>(i) / static_cast<double>(n - 1);
        c.y[i] = FitModelValue(model, truth.data(), c.x[i]) + 1e-3 * std::sin(1.7 * static_cast<double>(i));
    }
    return c;
}

void NonlinearFit(benchmark::State& state, FitModel model, long parameters)
{
    const long n = state.range(0);
    FitCase c = MakeFitCase(model, n);
    FitBench bench{model};
    long fits = 0;
    for (auto _ : state) {
        // the fit works on the parameters in place; x and y are only read
        std::vector<double> b = c.start;
        delete new BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(c.x.data(), c.y.data(), n, &bench, b.data(), parameters,
                                                          FitBenchCallback, 500);
        benchmark::DoNotOptimize(b.data());
        ++fits;
    }
    state.counters["model_calls_per_fit"] = static_cast<double>(bench.calls) / static_cast<double>(fits);
    state.counters["result_code"] = static_cast<double>(bench.resultCode);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_NonlinearFit_TwoExponentials(benchmark::State& state)
{
    NonlinearFit(state, FitModel::kTwoExponentials, 4);
}
void BM_NonlinearFit_ThreeExponentials(benchmark::State& state)
{
    NonlinearFit(state, FitModel::kThreeExponentials, 6);
}
void BM_NonlinearFit_SolverWithAFreeModel(benchmark::State& state)
{
    NonlinearFit(state, FitModel::kLine, 2);
}
BENCHMARK(BM_NonlinearFit_TwoExponentials)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NonlinearFit_ThreeExponentials)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NonlinearFit_SolverWithAFreeModel)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_NonlinearFit_StepSelection(benchmark::State& state)
{
    const long n = state.range(0);
    const FitCase c = MakeFitCase(FitModel::kTwoExponentials, n);
    std::vector<double> x(n + 2);
    for (long i = 0; i < n; ++i) x[i + 1] = c.x[i];
    FitBench bench{FitModel::kTwoExponentials};
    double noX = 0, noY = 0, noParameters[2] = {0, 0};
    BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas solver(&noX, &noY, 0, &bench, noParameters, 0, FitBenchCallback, 6);
    int fixed[2] = {0, -1};
    double scale[2] = {0, -1};
    std::vector<double> steps(6);
    for (auto _ : state) {
        std::vector<double> b = c.start;
        benchmark::DoNotOptimize(
            solver.Record_Backwards(x.data(), n, FitBenchCallback, b.data(), 4, fixed, -1.0, 0, scale, steps.data()));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_NonlinearFit_StepSelection)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
