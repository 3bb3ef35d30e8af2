// The worksheet's data commands on large sheets, in a headless worksheet window:
// - sorting 10^5 and 10^6 rows x 10 columns ('SWsi') by a number column, by a text column,
//   and by three mixed keys, each from the same shuffled order (fixed seed; the undo of the
//   previous sort puts it back between runs, untimed), and the undo itself (a reorder of
//   every column). Target: 10^6 rows by one number key under 3 s. The Shell sort grows a
//   little faster than n log n;
// - replace all over 10^6 text cells (10^5 rows x 10 columns), by column and by row, each
//   run changing one letter of every cell and the next run changing it back;
// - the median of a 10^6-cell block copied to the clipboard, and a column vector added to
//   the block and taken away again (linear in the cells);
// - AdjustMenus of an active window of 10^5 rows with 1, 100 and 1,000 selected number
//   columns, each under range control with every value inside the range, so that the
//   out-of-range check reads every selected cell (linear in the selected cells). Target:
//   under 16 ms with one selected column, since it runs before every menu is shown;
// - one step of the cell tracker on a shown 1920 x 1200 window (the drag's end moving one
//   row, over a scripted pointer path on the fake clock), and one step of the row-button
//   tracker with 10^4 row ranges selected (every other row), each step entering the next
//   row. Per step, constant in the sheet's size.
// Needs a display (DISPLAY set), since the commands work on a worksheet window; the
// tracker steps need a screen of at least 1920 x 1300 (xvfb-run -s "-screen 0 2000x1400x24").
#include "bench/WorksheetWindowBench.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"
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
    using BXTableWindow::anchorObject;
    using BXTableWindow::controlRowHeight;
    using BXTableWindow::placardColumnWidth;
    using BXTableWindow::rowHeight;
    using BXTableWindow::variableNameRowHeight;
};

// A view of one sheet of `rows` rows with no columns yet; null when it cannot be made.
BXVirtualDataBase* NewSheet(long rows)
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Bench";
    char object[] = "Ob";
    if (!view->InsertNewDataSheet(name) || !view->AppendNewRows(object, rows)) {
        delete view;
        return nullptr;
    }
    return view;
}

// Appends number or text column `j` ("V<j + 1>").
void AppendColumn(BXVirtualDataBase* view, long j, bool text)
{
    char variable[24];
    std::snprintf(variable, sizeof variable, "V%ld", j + 1);
    view->InsertNewColumns(-1, variable, 1, text ? kMenuText : kMenuNumber);
}

// A headless window over the view, which it takes; null (and the view deleted) when the
// window cannot be made.
std::unique_ptr<CommandBenchWindow> WindowOver(BXVirtualDataBase* view)
{
    if (!view) return nullptr;
    char name[] = "Bench";
    int status = -1000;
    auto window = std::make_unique<CommandBenchWindow>(name, view, &status);
    if (status != 1) {
        window.reset();
        delete view;
        return nullptr;
    }
    return window;
}

// A sheet of `rows` rows: number columns of shuffled values (fixed seed) with a text column
// of words at position 1; textOnly makes every column text ("abc<row>").
std::unique_ptr<CommandBenchWindow> MakeWindow(long rows, bool textOnly)
{
    BXVirtualDataBase* view = NewSheet(rows);
    if (!view) return nullptr;
    std::mt19937 random(29);
    std::vector<double> values(static_cast<size_t>(rows));
    std::vector<std::string> words(static_cast<size_t>(rows));
    std::vector<char*> texts(static_cast<size_t>(rows));
    for (long j = 0; j < kColumns; ++j) {
        const bool text = textOnly || j == 1;
        AppendColumn(view, j, text);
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
    return WindowOver(view);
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

// ---- menu adjustment ----------------------------------------------------------------------------

// A sheet of `rows` rows by `columns` number columns under range control, every value
// inside the range.
std::unique_ptr<CommandBenchWindow> MakeControlledWindow(long rows, long columns)
{
    BXVirtualDataBase* view = NewSheet(rows);
    if (!view) return nullptr;
    std::vector<double> values(static_cast<size_t>(rows));
    for (long i = 0; i < rows; ++i) values[static_cast<size_t>(i)] = static_cast<double>(i % 1000);
    for (long j = 0; j < columns; ++j) {
        AppendColumn(view, j, false);
        view->SetValuesInSingleSheetDB(0, j, values.data(), rows);
        if (VariableDescription* d = view->GetVariableDescriptionForTableWindow(j)) {
            d->SetRangeControlState(1);
            d->SetRangeControlValues(-1.0, 1000.0);
        }
    }
    return WindowOver(view);
}

void BM_AdjustMenus(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    constexpr long kRows = 100000;
    const long selected = state.range(0);
    auto w = MakeControlledWindow(kRows, selected);
    if (!w) return state.SkipWithError("no window");
    if (!GetMenuHandle(150) || !GetMenuHandle(151)) return state.SkipWithError("no worksheet menus");
    EventRecord event = {};
    w->Activate(event);
    w->SetVariableRangeCellSelection(1, selected, 0);
    w->AdjustMenus();
    for (auto _ : state) w->AdjustMenus();
    state.SetItemsProcessed(state.iterations() * kRows * selected);
}

BENCHMARK(BM_AdjustMenus)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// ---- tracker steps ------------------------------------------------------------------------------

constexpr int kTrackerSteps = 40;

// A shown 1920 x 1200 window over `rows` rows of the usual columns, on the fake clock.
std::unique_ptr<CommandBenchWindow> MakeTrackerWindow(long rows)
{
    auto w = MakeWindow(rows, false);
    if (!w || !ShowTheBenchWindow(w.get(), 1920, 1200)) return nullptr;
    EventRecord event = {};
    w->Activate(event);
    return w;
}

// The middle of the cell at window row `row` (row 0 the name row) and column `column`.
Point CellMiddle(CommandBenchWindow* w, long row, long column)
{
    longRect at = {static_cast<int32_t>(row), static_cast<int32_t>(row), static_cast<int32_t>(column),
                   static_cast<int32_t>(column)};
    Rect r;
    w->GetCellRectFromlongRectTopLeftCellCoordinates(&at, &r);
    return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

// Plays the path into the tracker that `track` starts, the press taken from the queue as
// the click handler would have.
template <typename Track>
bool PlayPath(CommandBenchWindow* w, const std::vector<Point>& path, Track track)
{
    ResetEventQueueForTesting();
    ScriptPointerPath(w->GetWindowPtr(), path, 0, 1);
    EventRecord e;
    if (!GetNextEvent(mDownMask, &e)) return false;
    return track() == 1;
}

void BM_CellTrackerStep(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    auto w = MakeTrackerWindow(1000);
    if (!w) return state.SkipWithError("no window");
    UseFakeClock(100000);
    // The drag's end goes down one row and back up, again and again.
    std::vector<Point> path = {CellMiddle(w.get(), 2, 2)};
    for (int k = 0; k < kTrackerSteps; ++k) path.push_back(CellMiddle(w.get(), k % 2 ? 20 : 21, 5));
    path.push_back(path.back());
    for (auto _ : state) {
        w->ClearAllSelections();
        Point start = path.front();
        if (!PlayPath(w.get(), path, [&] { return w->TrackWorksheetSelectionNew(&start, 1, 1, 0); }))
            return state.SkipWithError("the tracker did not run");
    }
    UseRealClock();
    state.SetItemsProcessed(state.iterations() * kTrackerSteps);
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTrackerSteps,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RowButtonTrackerStep(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no application");
    constexpr long kRanges = 10000;
    auto w = MakeTrackerWindow(2 * kRanges + 100);
    if (!w) return state.SkipWithError("no window");
    UseFakeClock(100000);
    for (long r = 100; r < 100 + 2 * kRanges; r += 2) w->SetObjectRangeCellSelection(r, r, 1);
    // The row buttons of visible rows 2 to 2 + steps, one row further each step.
    auto rowButton = [&](long row) {
        const int top = w->variableNameRowHeight + w->controlRowHeight + 32 +
                        static_cast<int>(row - 1 - w->anchorObject) * w->rowHeight;
        return Rect{static_cast<int16_t>(top + 2), static_cast<int16_t>(w->placardColumnWidth - 61),
                    static_cast<int16_t>(top + w->rowHeight - 1), static_cast<int16_t>(w->placardColumnWidth - 2)};
    };
    auto middle = [](const Rect& r) {
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    };
    std::vector<Point> path;
    for (int k = 0; k <= kTrackerSteps; ++k) path.push_back(middle(rowButton(2 + k)));
    path.push_back(path.back());
    for (auto _ : state) {
        Point start = path.front();
        Rect button = rowButton(2);
        // Command keeps the other rows' ranges.
        if (!PlayPath(w.get(), path, [&] { return w->TrackObjectButtonSelection(&start, &button, 1, 0, 1); }))
            return state.SkipWithError("the tracker did not run");
    }
    UseRealClock();
    state.SetItemsProcessed(state.iterations() * kTrackerSteps);
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTrackerSteps,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_CellTrackerStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowButtonTrackerStep)->Unit(benchmark::kMillisecond);

} // namespace
