// Editing a worksheet in a 1600 x 1000 window over sheets of 20 columns: typing one value
// (the in-cell editor made over a cell, its text set, committed with its undo record and the
// one cell redrawn) on 10^3 and 10^6 rows, target under 5 ms on both; and one arrow-key step
// that scrolls by a row (the Down key on the last visible row, then the Up key on the first,
// so the sheet does not run away), target under 16 ms, on 10^6 rows. Needs a display
// (DISPLAY set); without one the benchmarks report an error.
#include "bench/WorksheetWindowBench.h"
#include "model/view/DataView.h"
#include "platform/events/Events.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class BenchTableWindow : public BXTableWindow {
public:
    using BXTableWindow::BXTableWindow;
    using BXTableWindow::anchorObject;
    using BXTableWindow::lastVisibleObject;
};

// Twenty number columns; every cell holds a value.
BXVirtualDataBase* NumberSheet(long objects)
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Bench";
    if (!view->InsertNewDataSheet(name)) return view;
    char object[] = "Ob";
    view->AppendNewRows(object, objects);
    for (int j = 0; j < 20; ++j) {
        char variable[16];
        std::snprintf(variable, sizeof variable, "Var%d", j + 1);
        view->InsertNewColumns(-1, variable, 1, 1);
    }
    for (long i = 0; i < objects; ++i)
        for (int j = 0; j < 20; ++j) view->SetValue(i, j, 10.0 * (i % 1000) + j + 0.25);
    return view;
}

std::unique_ptr<BenchTableWindow> MakeWindow(long objects)
{
    int status = -1000;
    auto w = std::make_unique<BenchTableWindow>(const_cast<char*>("Bench"), NumberSheet(objects), &status);
    if (status != 1 || !ShowTheBenchWindow(w.get(), 1600, 1000)) return nullptr;
    return w;
}

void BM_TypeOneValue(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto w = MakeWindow(state.range(0));
    if (!w) return state.SkipWithError("no window");
    long k = 0;
    char text[32];
    for (auto _ : state) {
        // A cell in view, a different one each time, a value it does not hold yet.
        const long object = k % 20, variable = 1 + k % 10;
        longRect cell = {object + 1, object + 1, variable + 1, variable + 1};
        Rect r;
        w->GetCellRectFromlongRectTopLeftCellCoordinates(&cell, &r);
        w->StartTheInCellEdit(&r, object, variable, 0, 0, nullptr);
        if (!w->HasAnEditControlOrPseudo()) return state.SkipWithError("no editor");
        std::snprintf(text, sizeof text, "%ld.5", 1000 + k);
        w->SetEditTextCharTextForCorP(text, 0);
        w->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        ++k;
    }
}
BENCHMARK(BM_TypeOneValue)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ArrowKeyScrollStep(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto w = MakeWindow(1000000);
    if (!w) return state.SkipWithError("no window");
    w->ScrollToNewAnchorVaAndOb(5000, 0);
    w->CalculateSpreadsheetSize();
    bool down = true;
    for (auto _ : state) {
        // The key on the edge row moves the selection past it and the view by one row.
        state.PauseTiming();
        const long row = down ? w->lastVisibleObject + 1 : w->anchorObject + 1;
        w->SetCellSelection(row, row, 2, 2);
        state.ResumeTiming();
        PostKey(down ? kVK_DownArrow : kVK_UpArrow, down ? 31 : 30, 0);
        EventRecord event = {};
        if (!WaitNextEvent(keyDownMask, &event, 0, nullptr)) return state.SkipWithError("no key");
        w->HandleKeyDown(event);
        down = !down;
    }
}
BENCHMARK(BM_ArrowKeyScrollStep)->Unit(benchmark::kMillisecond);

}  // namespace
