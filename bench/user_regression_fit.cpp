// The user-defined regression sheet's fit as its item 16 runs it: the equation compiled from
// its text and evaluated by the formula's block evaluator over the points of every model
// call, the parameters parsed from their text, messages written (dropped here), at most 500
// iterations, on 10^3, 10^4 and 10^5 points: a*exp(-b*x)+c (3 parameters) and a sum of three
// exponentials (6 parameters, the form of the Lanczos problems), from fixed starts away from
// the solution. The data carry a deterministic pseudo-noise, so the peer fits the very same
// points. Items are points; growth is linear in the points per iteration. The progress curve
// is not drawn here (it needs the sheet's window).
// Peer: run right after this program, for processor time of the same fits:
//     build/run/bench/quorel_bench --benchmark_filter=UserRegressionFit
//     /usr/bin/python3 bench/peers/curve_fit_peer.py
#include <benchmark/benchmark.h>

#include "dialogs/curvefit/UserRegressionFit.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class SilentRegression : public UserRegressionComputation {
public:
    void InsertMessage(const char*) override { ++messages; }
    long messages = 0;
};

struct RegressionBenchCase {
    const char* equation;
    const char* start;
    std::vector<double> truth;
    double span;
};

const RegressionBenchCase kThreeParameters = {"a*exp(-b*x)+c", "a=4;b=0.25;c=0.5;", {5, 0.3, 1}, 10};
const RegressionBenchCase kSixParameters = {"a*exp(-b*x)+c*exp(-d*x)+e*exp(-f*x)", "a=1.2;b=0.3;c=5.6;d=5.5;e=6.5;f=7.6;",
                                            {0.0951, 1, 0.8607, 3, 1.5576, 5}, 1.15};

double RegressionBenchTruth(const RegressionBenchCase& c, double x)
{
    const std::vector<double>& t = c.truth;
    if (t.size() == 3) return t[0] * std::exp(-t[1] * x) + t[2];
    return t[0] * std::exp(-t[1] * x) + t[2] * std::exp(-t[3] * x) + t[4] * std::exp(-t[5] * x);
}

void UserRegressionFit(benchmark::State& state, const RegressionBenchCase& c)
{
    const long n = state.range(0);
    std::vector<double> x(n), y(n);
    for (long i = 0; i < n; ++i) {
        x[i] = c.span * static_cast<double>(i) / static_cast<double>(n - 1);
        y[i] = RegressionBenchTruth(c, x[i]) + 1e-3 * std::sin(1.7 * static_cast<double>(i));
    }
    SilentRegression fit;
    for (auto _ : state) {
        fit.Calculate(c.equation, c.start, "500", x.data(), y.data(), n);
        benchmark::DoNotOptimize(fit.ParameterText().data());
    }
    state.counters["status"] = fit.Status();
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_UserRegressionFit_ThreeParameters(benchmark::State& state) { UserRegressionFit(state, kThreeParameters); }
void BM_UserRegressionFit_SixParameters(benchmark::State& state) { UserRegressionFit(state, kSixParameters); }

}  // namespace

BENCHMARK(BM_UserRegressionFit_ThreeParameters)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserRegressionFit_SixParameters)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
