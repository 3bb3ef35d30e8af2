// Editing a worksheet in a 1600 x 1000 window over sheets of 20 number columns, every cell
// filled. Needs a display (DISPLAY set); without one the benchmarks report an error. CPU
// time is the figure to read on a shared machine. Sizes and targets:
// - typing one value (the in-cell editor made over a cell as a click makes it, its text set,
//   committed with its undo record and the cell redrawn) on 10^3 and 10^6 rows: under 5 ms;
// - one arrow-key step that scrolls by a row (the Down key on the last visible row, then the
//   Up key on the first, so the sheet does not run away) on 10^6 rows: under 16 ms;
// - on 10^6 rows: paste of another application's text of 10^5 rows x 10 columns (under 3 s),
//   paste of a copied 10^5 x 10 block, a one-value fill of 10^6 cells, copy of 10^5 x 10 cells
//   to the system clipboard, insert of one column and of one row with their undo records
//   (under 100 ms each; the undo that takes them out again is not timed), delete of one
//   column and its undo, clear of 10^6 cells and its undo, recalculation of a conditional
//   formula column;
// - delete of every 20th row and its undo on 10^4 to 4 x 10^4 rows and on 10^6 rows;
// - export of 10^5 rows x 20 columns as tab-delimited text;
// - pagination and drawing of 20 columns over 1,700 rows into a PDF (about 100 pages; the
//   count is reported).
// Each also runs at a small size (its first argument: the sheet's rows, a block of a tenth of
// them), which shows it still runs without the cost of the big sheet.
// Each sheet is made once per program and shared: every step leaves it as it found it.
#include "bench/BenchFiles.h"
#include "bench/WorksheetWindowBench.h"
#include "model/view/DataView.h"
#include "platform/events/Events.h"
#include "platform/testing/ClipboardFake.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/ScriptedAnswers.h"

#include <benchmark/benchmark.h>

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>

namespace {

class BenchTableWindow : public BXTableWindow {
public:
    using BXTableWindow::BXTableWindow;
    using BXTableWindow::anchorObject;
    using BXTableWindow::lastVisibleObject;
    using BXTableWindow::printPages;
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

// One window per sheet size for the whole program (never closed: the program ends first).
BenchTableWindow* SharedWindow(long objects)
{
    static std::map<long, BenchTableWindow*> made;
    BenchTableWindow*& w = made[objects];
    if (!w) w = MakeWindow(objects).release();
    return w;
}

// The thread's CPU time in milliseconds, for the parts of one step reported apart.
double CpuMilliseconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A private folder for the files the benchmarks write.
const std::string& ScratchFolder()
{
    static const std::string folder = BenchFolderFor("worksheet-editing");
    return folder;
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
        const int32_t object = static_cast<int32_t>(k % 20), variable = static_cast<int32_t>(1 + k % 10);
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
    const long rows = state.range(0);
    auto w = MakeWindow(rows);
    if (!w) return state.SkipWithError("no window");
    w->ScrollToNewAnchorVaAndOb(std::min(5000L, rows / 2), 0);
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
BENCHMARK(BM_ArrowKeyScrollStep)->Arg(2000)->Arg(1000000)->Unit(benchmark::kMillisecond);

constexpr long kBigSheet = 1000000;
constexpr long kSmallSheet = 2000;
constexpr long kBlockRows = 100000;

// The sheet of the benchmark's size, and the rows of its block.
BenchTableWindow* SheetOfTheSize(const benchmark::State& state) { return SharedWindow(state.range(0)); }
long BlockRows(const benchmark::State& state) { return state.range(0) / 10; }

void BM_PasteOtherApplicationsText(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    const long block = BlockRows(state);
    if (!w) return state.SkipWithError("no window");
    // 10^5 lines of 10 numbers, LF line ends, as another application offers them.
    std::string text;
    char field[32];
    for (long i = 0; i < block; ++i)
        for (int j = 0; j < 10; ++j) {
            std::snprintf(field, sizeof field, "%ld.5%c", i % 1000 + j, j == 9 ? '\n' : '\t');
            text += field;
        }
    ClearModalScripts();
    for (auto _ : state) {
        state.PauseTiming();
        FakeForeignClipboard({{"UTF8_STRING", text}});
        w->SetCellSelection(1, 1, 11, 11);
        state.ResumeTiming();
        w->TryToPerformAPasteCommand();
    }
    if (!ModalTranscript().empty()) state.SkipWithError("the paste asked a question");
    state.SetItemsProcessed(state.iterations() * block * 10);
}
BENCHMARK(BM_PasteOtherApplicationsText)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyBlockToTheSystemClipboard(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    const long block = BlockRows(state);
    if (!w) return state.SkipWithError("no window");
    for (auto _ : state) {
        w->SetCellSelection(1, block, 1, 10);
        w->DoCopyCommand();
    }
    state.SetItemsProcessed(state.iterations() * block * 10);
}
BENCHMARK(BM_CopyBlockToTheSystemClipboard)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteCopiedBlock(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    const long block = BlockRows(state);
    if (!w) return state.SkipWithError("no window");
    w->SetCellSelection(1, block, 1, 10);
    w->DoCopyCommand();
    for (auto _ : state) {
        w->SetCellSelection(1, 1, 11, 11);
        w->TryToPerformAPasteCommand();
    }
    state.SetItemsProcessed(state.iterations() * block * 10);
}
BENCHMARK(BM_PasteCopiedBlock)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillOneValueIntoAMillionCells(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    const long block = BlockRows(state);
    if (!w) return state.SkipWithError("no window");
    w->SetCellSelection(1, 1, 1, 1);
    w->DoCopyCommand();
    for (auto _ : state) {
        w->SetCellSelection(1, block, 11, 20);
        w->TryToPerformAPasteCommand();
    }
    state.SetItemsProcessed(state.iterations() * block * 10);
}
BENCHMARK(BM_FillOneValueIntoAMillionCells)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

// One insertion with its undo record, after its selection; the undo that takes it out again
// is not timed.
template <typename Select, typename Insert>
void InsertAndTakeOut(benchmark::State& state, Select select, Insert insert)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    if (!w) return state.SkipWithError("no window");
    char name[] = "New";
    for (auto _ : state) {
        select(w);
        if (!insert(w, name)) return state.SkipWithError("nothing inserted");
        state.PauseTiming();
        w->DoUndoCommand();
        state.ResumeTiming();
    }
}

void BM_InsertOneColumn(benchmark::State& state)
{
    InsertAndTakeOut(
        state, [](BenchTableWindow* w) { w->SetVariableRangeCellSelection(5, 5, 0); },
        [](BenchTableWindow* w, char* name) { return w->ExecuteInsertColumns(-1, 1, name); });
}
BENCHMARK(BM_InsertOneColumn)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_InsertOneRow(benchmark::State& state)
{
    InsertAndTakeOut(
        state, [](BenchTableWindow* w) { w->SetObjectRangeCellSelection(500, 500, 0); },
        [](BenchTableWindow* w, char* name) { return w->ExecuteInsertRows(-1, 1, name); });
}
BENCHMARK(BM_InsertOneRow)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(5);

// A step after its untimed selection, and its undo, each also reported on its own (CPU ms
// per iteration).
template <typename Select, typename Step>
void StepAndUndo(benchmark::State& state, BenchTableWindow* w, Select select, Step step)
{
    double stepTime = 0, undoTime = 0;
    for (auto _ : state) {
        state.PauseTiming();
        select();
        state.ResumeTiming();
        const double t0 = CpuMilliseconds();
        step();
        const double t1 = CpuMilliseconds();
        w->DoUndoCommand();
        const double t2 = CpuMilliseconds();
        stepTime += t1 - t0;
        undoTime += t2 - t1;
    }
    state.counters["step_ms"] = benchmark::Counter(stepTime, benchmark::Counter::kAvgIterations);
    state.counters["undo_ms"] = benchmark::Counter(undoTime, benchmark::Counter::kAvgIterations);
}

// Every 20th row deleted and put back. The deletion and the undo are each one pass over the
// names and columns, so their work grows with the rows: the small sizes show the growth.
void DeleteEveryTwentiethRowAndUndo(benchmark::State& state, BenchTableWindow* w)
{
    if (!w) return state.SkipWithError("no window");
    const long rows = state.range(0);
    const long before = w->GetVirtualDataBase()->GetTheNumberOfObjects();
    StepAndUndo(
        state, w,
        [&] {
            for (long row = 1; row <= rows; row += 20) w->SetObjectRangeCellSelection(row, row, row == 1 ? 0 : 1);
        },
        [&] { w->DoWorkSheetDeleteRow(); });
    if (w->GetVirtualDataBase()->GetTheNumberOfObjects() != before) state.SkipWithError("the undo left rows out");
    state.SetComplexityN(rows);
}

void BM_DeleteScatteredRowsAndUndo(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    DeleteEveryTwentiethRowAndUndo(state, SharedWindow(state.range(0)));
}
BENCHMARK(BM_DeleteScatteredRowsAndUndo)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten number and ten text columns, the numbers with a value colour over every 50th row
// pair; a window per size, kept like the shared ones.
BenchTableWindow* SharedMixedWindow(long objects)
{
    static std::map<long, BenchTableWindow*> made;
    BenchTableWindow*& w = made[objects];
    if (w) return w;
    auto* view = new BXVirtualDataBase();
    char name[] = "Mixed";
    if (!view->InsertNewDataSheet(name)) return nullptr;
    char object[] = "Ob";
    view->AppendNewRows(object, objects);
    for (int j = 0; j < 20; ++j) {
        char variable[16];
        std::snprintf(variable, sizeof variable, "Var%d", j + 1);
        view->InsertNewColumns(-1, variable, 1, j % 2 ? 15 : 1);
    }
    RGBColor red = {0xFFFF, 0, 0};
    char text[32];
    for (long i = 0; i < objects; ++i)
        for (int j = 0; j < 20; ++j) {
            if (j % 2) {
                std::snprintf(text, sizeof text, "site %ld-%d", i % 997, j);
                view->SetTextValue(i, j, text);
            } else {
                view->SetValue(i, j, 10.0 * (i % 1000) + j + 0.25);
            }
        }
    for (int j = 0; j < 20; j += 2)
        for (long i = 0; i + 1 < objects; i += 50) view->SetValueColor(i, i + 1, j, &red);
    int status = -1000;
    auto window = std::make_unique<BenchTableWindow>(const_cast<char*>("Mixed"), view, &status);
    if (status != 1 || !ShowTheBenchWindow(window.get(), 1600, 1000)) return nullptr;
    w = window.release();
    return w;
}

// Every 20th row of a sheet with text and coloured columns deleted and put back: the texts
// move once each and the colours come back in one pass, so the undo grows with the rows.
void BM_DeleteScatteredRowsWithTextsAndUndo(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    DeleteEveryTwentiethRowAndUndo(state, SharedMixedWindow(state.range(0)));
}
BENCHMARK(BM_DeleteScatteredRowsWithTextsAndUndo)
    ->Arg(10000)->Arg(20000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);

void BM_DeleteOneColumnAndUndo(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    if (!w) return state.SkipWithError("no window");
    StepAndUndo(
        state, w, [&] { w->SetVariableRangeCellSelection(5, 5, 0); }, [&] { w->DoWorkSheetDeleteColumn(); });
    if (w->GetVirtualDataBase()->GetTheNumberOfVariables() != 20) state.SkipWithError("the undo left the column out");
}
BENCHMARK(BM_DeleteOneColumnAndUndo)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClearAMillionCellsAndUndo(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    const long block = BlockRows(state);
    if (!w) return state.SkipWithError("no window");
    StepAndUndo(
        state, w, [&] { w->SetCellSelection(1, block, 1, 10); }, [&] { w->DoClearCommand(); });
    state.SetItemsProcessed(state.iterations() * block * 10);
}
BENCHMARK(BM_ClearAMillionCellsAndUndo)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecalculateAConditionalFormula(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    if (!w) return state.SkipWithError("no window");
    char formula[] = "IF (Var1) > (5000) : (Var2*2) : (Var3-1)";
    long column = 19;
    if (w->SetVariableFormula(column, formula) != 1) return state.SkipWithError("no formula");
    ClearModalScripts();
    for (auto _ : state) w->RecalculateTheGivenColumns(&column, 1);
    if (!ModalTranscript().empty()) state.SkipWithError("the recalculation alerted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RecalculateAConditionalFormula)->Arg(kSmallSheet)->Arg(kBigSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportTabDelimited(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    if (!w) return state.SkipWithError("no window");
    const std::string path = ScratchFolder() + "/export.txt";
    for (auto _ : state) {
        ScriptPutFile(path);
        if (w->DoExportAsTabDelimitedFile('XCEL') != 1) return state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 20);
}
BENCHMARK(BM_ExportTabDelimited)->Arg(kSmallSheet)->Arg(kBlockRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintPagesToPDF(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BenchTableWindow* w = SheetOfTheSize(state);
    if (!w) return state.SkipWithError("no window");
    const std::string pdf = ScratchFolder() + "/sheet.pdf";
    for (auto _ : state) {
        ScriptPrint(pdf);
        if (w->PrintTheWIndow() != 1) return state.SkipWithError("printing failed");
    }
    state.counters["pages"] = PDFFilePageCount(pdf.c_str());
}
BENCHMARK(BM_PrintPagesToPDF)->Arg(17)->Arg(1700)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
