// The worksheet grid's drawing in a 1920 x 1200 window of a sheet of mixed columns (every
// third a text, about 25 columns and 70 rows in view): the full redraw (target under 16 ms),
// one wheel step (the pixels moved and the uncovered rows drawn, alternately down and up),
// the redraw of a selection's dirty range for one drag step, and the full redraw with 10^5
// row ranges selected (every other row of a 200,000-row sheet). Needs a display (DISPLAY
// set); without one the benchmarks report an error.
#include "bench/WorksheetWindowBench.h"
#include "model/view/DataView.h"
#include "worksheet/selection/SelectionRanges.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class GridBenchTableWindow : public BXTableWindow {
public:
    using BXTableWindow::BXTableWindow;
    using BXTableWindow::rowRanges;
    using BXTableWindow::verticalScrollBar;
    using BXTableWindow::windowPort;
};

BXVirtualDataBase* MixedSheet(int variables, int objects)
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Bench";
    if (!view->InsertNewDataSheet(name)) return view;
    char object[] = "Ob";
    view->AppendNewRows(object, objects);
    for (int j = 0; j < variables; ++j) {
        const bool text = j % 3 == 2;
        char variable[16];
        std::snprintf(variable, sizeof variable, text ? "Name%d" : "Var%d", j + 1);
        view->InsertNewColumns(-1, variable, 1, text ? 15 : 1);
    }
    const int shown = objects < 100 ? objects : 100;  // the rows in view hold data
    for (int i = 0; i < shown; ++i) {
        for (int j = 0; j < variables; ++j) {
            if (j % 3 == 2) {
                char t[32];
                std::snprintf(t, sizeof t, "site %c%d", 'A' + i % 26, j);
                view->SetTextValue(i, j, t);
            } else {
                view->SetValue(i, j, 10.0 * i + j + 0.25);
            }
        }
    }
    return view;
}

std::unique_ptr<GridBenchTableWindow> MakeWindow(int variables, int objects)
{
    int status = -1000;
    auto w = std::make_unique<GridBenchTableWindow>(const_cast<char*>("Bench"), MixedSheet(variables, objects), &status);
    if (status != 1 || !ShowTheBenchWindow(w.get(), 1920, 1200)) return nullptr;
    return w;
}

void BM_GridFullRedraw(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto w = MakeWindow(30, 100);
    if (!w) return state.SkipWithError("no window");
    for (auto _ : state) {
        SetPort(w->windowPort);
        w->Draw();
    }
}
BENCHMARK(BM_GridFullRedraw)->Unit(benchmark::kMillisecond);

void BM_GridWheelStep(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto w = MakeWindow(30, 100);
    if (!w) return state.SkipWithError("no window");
    bool down = true;
    for (auto _ : state) {
        BXTableWindow::ScrollBarActionVert(w->verticalScrollBar, down ? 21 : 20);
        down = !down;
    }
}
BENCHMARK(BM_GridWheelStep)->Unit(benchmark::kMillisecond);

void BM_GridDirtyRectDragStep(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto w = MakeWindow(30, 100);
    if (!w) return state.SkipWithError("no window");
    long k = 0;
    for (auto _ : state) {
        // The selection grows by a row and a column, as a drag across the grid does.
        const long n = 2 + k % 20;
        w->SetCellSelection(2, 2 + n, 2, 2 + n);
        longRect cells{2, static_cast<int32_t>(2 + n + 1), 2, static_cast<int32_t>(2 + n + 1)};
        w->DrawTheDirtyRect(&cells);
        ++k;
    }
}
BENCHMARK(BM_GridDirtyRectDragStep)->Unit(benchmark::kMillisecond);

void BM_GridFullRedrawWith1e5RowRanges(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto w = MakeWindow(30, 200000);
    if (!w) return state.SkipWithError("no window");
    for (int32_t k = 0; k < 100000; ++k) AppendSelectionRange(w->rowRanges, 1 + 2 * k, 1 + 2 * k);
    for (auto _ : state) {
        SetPort(w->windowPort);
        w->Draw();
    }
}
BENCHMARK(BM_GridFullRedrawWith1e5RowRanges)->Unit(benchmark::kMillisecond);

}  // namespace
