// The worksheet's data commands on large sheets, in a headless worksheet window:
// - sorting 10^5 and 10^6 rows x 10 columns ('SWsi') by a number column, by a text column,
//   and by three mixed keys, each from the same shuffled order (fixed seed; the undo of the
//   previous sort puts it back between runs, untimed), and the undo itself (a reorder of
//   every column). Target: 10^6 rows by one number key under 3 s. The Shell sort grows a
//   little faster than n log n;
// - replace all over 10^6 text cells (10^5 rows x 10 columns), by column and by row, each
//   run changing one letter of every cell and the next run changing it back;
// - the median of a 10^6-cell block copied to the clipboard, and a column vector added to
//   the block and taken away again (linear in the cells).
// Needs a display (DISPLAY set), since the commands work on a worksheet window.
#include "bench/WorksheetWindowBench.h"
#include "model/view/DataView.h"
#include "worksheet/table/BXTableWindow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr long kColumns = 10;

class CommandBenchWindow : public BXTableWindow {
public:
    using BXTableWindow::BXTableWindow;
};

// A sheet of `rows` rows: number columns of shuffled values (fixed seed) with a text column
// of words at position 1; textOnly makes every column text ("abc<row>").
std::unique_ptr<CommandBenchWindow> MakeWindow(long rows, bool textOnly)
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Bench";
    char object[] = "Ob";
    if (!view->InsertNewDataSheet(name) || !view->AppendNewRows(object, rows)) {
        delete view;
        return nullptr;
    }
    std::mt19937 random(29);
    std::vector<double> values(static_cast<size_t>(rows));
    std::vector<std::string> words(static_cast<size_t>(rows));
    std::vector<char*> texts(static_cast<size_t>(rows));
    for (long j = 0; j < kColumns; ++j) {
        char variable[16];
        std::snprintf(variable, sizeof variable, "V%ld", j + 1);
        const bool text = textOnly || j == 1;
        view->InsertNewColumns(-1, variable, 1, text ? kMenuText : kMenuNumber);
        if (text) {
            for (long i = 0; i < rows; ++i) {
                words[static_cast<size_t>(i)] =
                    textOnly ? "abc" + std::to_string(i) : "site " + std::to_string(random() % 5000);
                texts[static_cast<size_t>(i)] = words[static_cast<size_t>(i)].data();
            }
            view->SetTextValuesInSingleSheetDB(0, j, texts.data(), rows);
        } else {
            // Few distinct values in the first column, so that later keys have ties to break.
            for (long i = 0; i < rows; ++i) values[static_cast<size_t>(i)] = static_cast<double>(random() % (j ? 1000000 : 100));
            view->SetValuesInSingleSheetDB(0, j, values.data(), rows);
        }
    }
    int status = -1000;
    auto window = std::make_unique<CommandBenchWindow>(name, view, &status);
    if (status != 1) {
        window.reset();
        delete view;
        return nullptr;
    }
    return window;
}

// ---- sorting ------------------------------------------------------------------------------------

enum SortKind { kNumberKey, kTextKey, kThreeMixedKeys };

void Sort(CommandBenchWindow* w, SortKind kind)
{
    long keys[] = {kind == kTextKey ? 2L : 1L, 2, 3};
    char directions[] = {1, 2, 1};
    if (kind == kThreeMixedKeys) {
        w->DoWorkSheetSortWorksheet(keys, directions, 3, 1);
        return;
    }
    w->SetVariableRangeCellSelection(keys[0], keys[0], 0);
    w->DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable();
}

void BM_Sort(benchmark::State& state, SortKind kind)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    const long rows = state.range(0);
    auto w = MakeWindow(rows, false);
    if (!w) return state.SkipWithError("no window");
    bool sorted = false;
    for (auto _ : state) {
        if (sorted) {
            state.PauseTiming();
            w->TryToUndoThePreviousSort();   // back to the shuffled order
            state.ResumeTiming();
        }
        Sort(w.get(), kind);
        sorted = true;
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_SortUndo(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    const long rows = state.range(0);
    auto w = MakeWindow(rows, false);
    if (!w) return state.SkipWithError("no window");
    Sort(w.get(), kNumberKey);
    for (auto _ : state) {
        if (!w->TryToUndoThePreviousSort()) return state.SkipWithError("nothing to undo");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

BENCHMARK_CAPTURE(BM_Sort, number_key, kNumberKey)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, text_key, kTextKey)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, three_mixed_keys, kThreeMixedKeys)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortUndo)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// ---- replace all --------------------------------------------------------------------------------

void BM_ReplaceAll(benchmark::State& state, int byColumn)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    constexpr long kRows = 100000;
    auto w = MakeWindow(kRows, true);
    if (!w) return state.SkipWithError("no window");
    char c[] = "c", x[] = "x";   // every cell holds one "c"; no name does
    bool forth = true;
    for (auto _ : state) {
        longPoint position = {-1, -1};
        const int replaced = forth ? w->ExecuteFindAndReplace(c, x, &position, 2, 0, 1, byColumn)
                                   : w->ExecuteFindAndReplace(x, c, &position, 2, 0, 1, byColumn);
        if (replaced != kRows * kColumns) return state.SkipWithError("not every cell replaced");
        forth = !forth;
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

BENCHMARK_CAPTURE(BM_ReplaceAll, by_column, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceAll, by_row, 0)->Unit(benchmark::kMillisecond);

// ---- statistics and arithmetic on a block ----------------------------------------------------------

void BM_BlockMedian(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    constexpr long kRows = 100000;
    auto w = MakeWindow(kRows, false);
    if (!w) return state.SkipWithError("no window");
    w->SetCellSelection(1, kRows, 1, kColumns);
    for (auto _ : state) w->CopyCellSelectionThingieToClipboard(5);
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

void BM_BlockColumnVector(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    constexpr long kRows = 100000;
    auto w = MakeWindow(kRows, false);
    if (!w) return state.SkipWithError("no window");
    w->SetCellSelection(1, kRows, 1, kColumns);
    std::vector<double> vector(kRows, 1.5);
    bool add = true;
    for (auto _ : state) {
        w->OperateOnMatrixAndColumnVector(add ? 8 : 9, vector.data(), kRows);
        add = !add;
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

BENCHMARK(BM_BlockMedian)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockColumnVector)->Unit(benchmark::kMillisecond);

} // namespace
