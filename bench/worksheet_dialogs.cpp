// The worksheet's list dialogs and the append sheet with large inputs. Needs a display
// (DISPLAY set): the dialogs are real sheets of a worksheet window; without one the
// benchmarks report an error.
//
// Workloads (names "N00000", "N00001", ...):
//   - the reorder sheet over 10^5 names: building its list (rows added, none asked for yet);
//     one drop of 5 x 10^4 selected rows (every second row onto the last); the refresh of
//     the shown rows after a drop (the list asks only for the rows it draws, so this stays
//     flat in the number of names);
//   - the split-and-summarize sheet over 10^4 variables: building its three lists;
//   - appending 999,999 rows (the sheet's largest count) through the append sheet's OK, its
//     heading redrawn as a progress bar, against ExecuteAppendRows alone on the same sheet.
#include "bench/WorksheetWindowBench.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/testing/ScriptedAnswers.h"
#include "worksheet/dialogs/AppendRowsDialog.h"
#include "worksheet/dialogs/PivotAndSummarizeDialog.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"

#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<SearchableBxNamedObjectList> Names(int32_t n)
{
    auto names = std::make_unique<SearchableBxNamedObjectList>();
    int ok = 1;
    char name[16];
    for (int32_t k = 0; k < n && ok; ++k) {
        std::snprintf(name, sizeof name, "N%05d", static_cast<int>(k));
        names->Insert(name, &ok);
    }
    return names;
}

void DrainTheLoop()
{
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

void BM_ReorderSheetBuildsItsListOf1e5Names(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto sheet = BenchWorksheet(3, 2, 0, [](long i, int j) { return i + j; });
    if (!sheet) return state.SkipWithError("no window");
    auto names = Names(100000);
    char title[] = "Reorder Columns";
    for (auto _ : state) {
        auto dialog = std::make_unique<ReorderColumnsOrRowsDialog>(sheet.get(), title);
        if (dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(names.get()) != 1)
            return state.SkipWithError("no list");
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ReorderSheetBuildsItsListOf1e5Names)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReorderSheetDropsHalfOf1e5Rows(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto sheet = BenchWorksheet(3, 2, 0, [](long i, int j) { return i + j; });
    if (!sheet) return state.SkipWithError("no window");
    auto names = Names(100000);
    char title[] = "Reorder Columns";
    ReorderColumnsOrRowsDialog dialog(sheet.get(), title);
    if (dialog.ProvidePointerToTheSearchListToReorderOnlyAPointerList(names.get()) != 1)
        return state.SkipWithError("no list");
    std::vector<int32_t> every2nd;
    for (int32_t k = 0; k < 100000; k += 2) every2nd.push_back(k);
    for (auto _ : state)
        if (!dialog.ReceiveDroppedRows(every2nd.data(), static_cast<int32_t>(every2nd.size()), 99999))
            return state.SkipWithError("nothing moved");
    state.SetItemsProcessed(state.iterations() * 50000);
}
BENCHMARK(BM_ReorderSheetDropsHalfOf1e5Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReorderSheetRefreshesItsShownRows(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto sheet = BenchWorksheet(3, 2, 0, [](long i, int j) { return i + j; });
    if (!sheet || !ShowTheBenchWindow(sheet.get(), 800, 600)) return state.SkipWithError("no window");
    auto names = Names(static_cast<int32_t>(state.range(0)));
    char title[] = "Reorder Columns";
    auto* dialog = new ReorderColumnsOrRowsDialog(sheet.get(), title);
    if (dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(names.get()) != 1)
        return state.SkipWithError("no list");
    dialog->ShowTheDialogAsSheet(sheet.get());
    PumpFor(300);
    const int32_t first[] = {0};
    for (auto _ : state) {
        dialog->ReceiveDroppedRows(first, 1, 5);
        dialog->RefreshTheRows();
        if (GdkWindow* w = gtk_widget_get_window(gtk_widget_get_toplevel(GetWindowCanvas(dialog->GetWindowPtr()))))
            gdk_window_process_updates(w, TRUE);
        DrainTheLoop();
    }
    delete dialog;
}
BENCHMARK(BM_ReorderSheetRefreshesItsShownRows)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SummarySheetBuildsThreeListsOf1e4Variables(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto sheet = BenchWorksheet(2, 10000, 0, [](long i, int j) { return i + j; });
    if (!sheet) return state.SkipWithError("no window");
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    view->BuildTheVariableList();
    for (auto _ : state) {
        auto dialog = std::make_unique<PivotAndSummarizeDialog>(sheet.get(), -1);
        if (dialog->ProvidePointerToTheSearchListWithNames(view->GetVariableList(), view) != 1)
            return state.SkipWithError("no lists");
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 30000);
}
BENCHMARK(BM_SummarySheetBuildsThreeListsOf1e4Variables)->Unit(benchmark::kMillisecond)->Iterations(3);

// `throughTheSheet`: the append run by the sheet's OK (progress in its heading), else the
// worksheet's append alone.
void BM_Append999999Rows(benchmark::State& state, bool throughTheSheet)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    EnableModalScripting(true);
    char title[] = "Append Row(s)", base[] = "R";
    for (auto _ : state) {
        state.PauseTiming();
        auto sheet = BenchWorksheet(10, 2, 0, [](long i, int j) { return i + j; });
        if (!sheet || !ShowTheBenchWindow(sheet.get(), 800, 600)) return state.SkipWithError("no window");
        AppendRowsDialog* dialog = nullptr;
        if (throughTheSheet) {
            dialog = new AppendRowsDialog(sheet.get(), title);
            dialog->ShowTheDialogAsSheet(sheet.get());
            PumpFor(200);
            UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 4, "999999");
            dialog->HandleItemHit(4);
            UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 7, "R");
            ScriptStandardAlert(1);   // yes to more than 100,000 rows
        }
        state.ResumeTiming();
        if (dialog) dialog->HandleItemHit(1);
        else sheet->ExecuteAppendRows(999999, base);
        state.PauseTiming();
        if (sheet->GetVirtualDataBase()->GetTheNumberOfObjects() != 10 + 999999) return state.SkipWithError("not appended");
        delete dialog;
        ClearModalScripts();
        sheet.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 999999);
}
BENCHMARK_CAPTURE(BM_Append999999Rows, alone, false)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Append999999Rows, from_the_sheet, true)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
