// The user-defined regression sheet's fit as its item 16 runs it: the equation compiled from
// its text and evaluated by the formula's block evaluator over the points of every model
// call, the parameters parsed from their text, messages written (dropped here), at most 500
// iterations, on 10^3, 10^4 and 10^5 points: a*exp(-b*x)+c (3 parameters) and a sum of three
// exponentials (6 parameters, the form of the Lanczos problems), from fixed starts away from
// the solution. The data carry a deterministic pseudo-noise, so the peer fits the very same
// points. Items are points; growth is linear in the points per iteration.
// - UserRegressionFit_*: the fit alone, messages dropped and no progress curve drawn.
// - UserRegressionFitDrawn_*: the same fit as the user starts it, item 16 of the sheet shown
//   over a worksheet of the same points: its messages drawn into the message list as they
//   come, the progress curve redrawn in the result pane over the data layer the first
//   redraw kept (at most once per 2 ticks and per 4 times the last redraw's cost, and at
//   the end), then the preview and both panes drawn. It needs a
//   display (it skips itself without one: run it under scripts/with-xserver). The share of
//   the fit spent drawing is 1 - plain / drawn at the same size; the counter "redraws"
//   gives the progress curves drawn per fit.
// Peer: run right after this program, for processor time of the same fits:
//     scripts/with-xserver build/run/bench/quorel_bench --benchmark_filter=UserRegressionFit
//     /usr/bin/python3 bench/peers/curve_fit_peer.py
#include "ViewerBench.h"

#include "app/window/testing/RecordingWindow.h"
#include "dialogs/curvefit/UserRegressionDialog.h"
#include "dialogs/curvefit/UserRegressionFit.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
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

void RegressionBenchPoints(const RegressionBenchCase& c, long n, std::vector<double>* x, std::vector<double>* y)
{
    x->resize(static_cast<size_t>(n));
    y->resize(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        (*x)[i] = c.span * static_cast<double>(i) / static_cast<double>(n - 1);
        (*y)[i] = RegressionBenchTruth(c, (*x)[i]) + 1e-3 * std::sin(1.7 * static_cast<double>(i));
    }
}

void UserRegressionFit(benchmark::State& state, const RegressionBenchCase& c)
{
    const long n = state.range(0);
    std::vector<double> x, y;
    RegressionBenchPoints(c, n, &x, &y);
    SilentRegression fit;
    for (auto _ : state) {
        fit.Calculate(c.equation, c.start, "500", x.data(), y.data(), n);
        benchmark::DoNotOptimize(fit.ParameterText().data());
    }
    state.counters["status"] = fit.Status();
    state.SetItemsProcessed(state.iterations() * n);
}

// The sheet counting its progress redraws.
class CountingRegressionDialog : public UserRegressionDialog {
public:
    using UserRegressionDialog::UserRegressionDialog;
    void Draw3(double* x, double* y, long n) override
    {
        ++redraws;
        UserRegressionDialog::Draw3(x, y, n);
    }
    long redraws = 0;
};

// The sheet's items the fit reads and the button that starts it.
constexpr short kDrawnEquationItem = 2, kDrawnParametersItem = 7, kDrawnIterationsItem = 14, kDrawnFitItem = 16;

void UserRegressionFitDrawn(benchmark::State& state, const RegressionBenchCase& c)
{
    if (!TestDisplayAvailable()) {
        state.SkipWithError("no display: the drawn fit needs one (run under scripts/with-xserver)");
        return;
    }
    viewerbench::EnsureTheApplication();
    if (!TheGlobalApplicationClass->GetPointerToPairedCurveFit()) TheGlobalApplicationClass->CreateTheNamedPreferenceLists();
    const long n = state.range(0);
    std::vector<double> x, y;
    RegressionBenchPoints(c, n, &x, &y);
    // The worksheet holds the very numbers (17 digits read back to the same doubles).
    HeadlessColumn xs{"x", kBXSubNumbers, {}}, ys{"y", kBXSubNumbers, {}};
    xs.values.reserve(static_cast<size_t>(n));
    ys.values.reserve(static_cast<size_t>(n));
    char text[32];
    for (long i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "%.17g", x[static_cast<size_t>(i)]);
        xs.values.emplace_back(text);
        std::snprintf(text, sizeof text, "%.17g", y[static_cast<size_t>(i)]);
        ys.values.emplace_back(text);
    }
    auto sheet = std::make_unique<HeadlessWorksheet>("Fit Bench", std::vector<HeadlessColumn>{xs, ys});
    RecordingWindow parent;
    parent.dataView = sheet->GetVirtualDataBase();
    if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    char title[] = "User-Defined Regression", xName[] = "x", yName[] = "y";
    auto dialog = std::make_unique<CountingRegressionDialog>(&parent, title, xName, yName, nullptr, -1, -1);
    if (!dialog->WasWindowCreationSuccessful()) {
        state.SkipWithError("the sheet was not made");
        return;
    }
    ShowWindow(dialog->GetWindowPtr());
    DrawControls(dialog->GetWindowPtr());
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), kDrawnEquationItem, c.equation);
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), kDrawnIterationsItem, "500");
    for (auto _ : state) {
        // The fit rewrites the parameters: every fit starts from the same text.
        state.PauseTiming();
        UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), kDrawnParametersItem, c.start);
        state.ResumeTiming();
        dialog->HandleItemHit(kDrawnFitItem);
    }
    state.counters["status"] = dialog->Status();
    state.counters["redraws"] =
        benchmark::Counter(static_cast<double>(dialog->redraws), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * n);
    dialog.reset();
    parent.dataView = nullptr;
}

void BM_UserRegressionFit_ThreeParameters(benchmark::State& state) { UserRegressionFit(state, kThreeParameters); }
void BM_UserRegressionFit_SixParameters(benchmark::State& state) { UserRegressionFit(state, kSixParameters); }
void BM_UserRegressionFitDrawn_ThreeParameters(benchmark::State& state) { UserRegressionFitDrawn(state, kThreeParameters); }
void BM_UserRegressionFitDrawn_SixParameters(benchmark::State& state) { UserRegressionFitDrawn(state, kSixParameters); }

}  // namespace

BENCHMARK(BM_UserRegressionFit_ThreeParameters)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserRegressionFit_SixParameters)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserRegressionFitDrawn_ThreeParameters)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserRegressionFitDrawn_SixParameters)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
