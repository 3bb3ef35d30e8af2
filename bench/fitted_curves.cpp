// The fitted curves a chart builds per series: a linear trend over a million pairs, a
// degree-5 polynomial over a hundred thousand, a natural spline from columns of a hundred
// thousand points evaluated a million times, and the FFT trend of 2^16 and of the prime
// 65,537 values (writing its diagnostic file into a temporary folder).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/BenchFiles.h"
#include "foundation/globals/GlobalFlags.h"
#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"

namespace {

// Each benchmark calls this first, so any one of them can be run alone through a name filter.
void MakeFlags()
{
    // A function-local static is initialized on the first call only, so later calls create
    // nothing.
    static const int made = CreateTheGlobalFlagRecords();
    (void)made;
}

// The x values rise evenly from 0 to just below 10, and y is a cubic in x plus unit normal noise.
// Halfway, x is 5 and y is 3 + 2.5 - 2.5 = 3 before noise. The fixed seed gives the same pairs in
// every run.
void MakePairs(long n, std::vector<double>* x, std::vector<double>* y)
{
    std::mt19937_64 random(11);
    std::normal_distribution<double> noise(0.0, 1.0);
    x->resize(n);
    y->resize(n);
    for (long i = 0; i < n; ++i) {
        (*x)[i] = static_cast<double>(i) / static_cast<double>(n) * 10.0;
        (*y)[i] = 3.0 + 0.5 * (*x)[i] - 0.02 * (*x)[i] * (*x)[i] * (*x)[i] + noise(random);
    }
}

void BM_LinearTrend_MillionPairs(benchmark::State& state)
{
    MakeFlags();
    std::vector<double> x, y;
    MakePairs(1000000, &x, &y);
    for (auto _ : state) {
        // The constructor does the fitting, so building the object is the timed work. Reading the
        // slope keeps the compiler from dropping it.
        LinearTrendObject trend(x.data(), y.data(), static_cast<long>(x.size()), 0);
        benchmark::DoNotOptimize(trend.slope);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(x.size()));
}

void BM_Polynomial_Degree5(benchmark::State& state)
{
    MakeFlags();
    std::vector<double> x, y;
    MakePairs(100000, &x, &y);
    for (auto _ : state) {
        int ok = 0;
        GeneralizedRegressionObject fit(x.data(), y.data(), static_cast<long>(x.size()), 5, kPolynomialRegression,
                                        &ok);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(x.size()));
}

void BM_NaturalSpline_BuildFromColumns(benchmark::State& state)
{
    MakeFlags();
    std::vector<double> x, y;
    MakePairs(100000, &x, &y);
    // Column 0 is y and column 1 is x; the indices 0 and 1 passed to the spline refer to this
    // order.
    double* columns[] = {y.data(), x.data()};
    for (auto _ : state) {
        int ok = 0;
        NaturalSpline spline(columns, 0, 1, static_cast<int>(x.size()), &ok);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(x.size()));
}

void BM_NaturalSpline_MillionEvaluations(benchmark::State& state)
{
    MakeFlags();
    std::vector<double> x, y;
    MakePairs(100000, &x, &y);
    double* columns[] = {y.data(), x.data()};
    int ok = 0;
    // Built once before the loop, so only the evaluations are timed.
    NaturalSpline spline(columns, 0, 1, static_cast<int>(x.size()), &ok);
    for (auto _ : state) {
        double sum = 0;
        // The arguments step by 0.00001 while the points lie 0.0001 apart, so about ten fall in
        // each interval, and the last few lie just past the final point at 9.9999.
        for (int i = 0; i < 1000000; ++i) sum += spline.GetYvalueAtX(i * 1e-5);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}

// The diagnostic folder must be set before the first trend is built and is reset afterwards, so
// that later code does not inherit it.
void FFTTrend(benchmark::State& state, long n)
{
    MakeFlags();
    SetNumericsDiagnosticFolder(BenchFolderFor("fft").c_str());
    std::vector<double> x, y;
    MakePairs(n, &x, &y);
    for (auto _ : state) {
        int ok = 0;
        FFTTrendObject trend(x.data(), y.data(), n, &ok);
        benchmark::DoNotOptimize(ok);
    }
    SetNumericsDiagnosticFolder(nullptr);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_FFTTrend_PowerOfTwo(benchmark::State& state)
{
    FFTTrend(state, 65536);
}

// One value more than the power of two, so the two figures differ by the length's factors and
// hardly by the amount of data.
void BM_FFTTrend_Prime(benchmark::State& state)
{
    FFTTrend(state, 65537);
}

} // namespace

// No Arg calls here: the sizes are fixed inside the functions.
BENCHMARK(BM_LinearTrend_MillionPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polynomial_Degree5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaturalSpline_BuildFromColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaturalSpline_MillionEvaluations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FFTTrend_PowerOfTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FFTTrend_Prime)->Unit(benchmark::kMillisecond);
