// The property sheets of a worksheet column with large columns. Needs a display (DISPLAY
// set): the sheets are real sheets of a shown worksheet window; without one the benchmarks
// report an error.
//
// Workloads:
//   - the numeric sheet's fill (the statistics, the median's sort, the defined values kept
//     for the histogram) over 10^4, 10^5 and 10^6 random values;
//   - one redraw of its histogram at the same sizes, through the pane's own draw procedure
//     as the sheet's slider and bars field redraw it (goal: under 100 ms at 10^6 values);
//   - the text sheet's category histogram over 10^5 texts of 100 and of 5,000 categories
//     (bars up to 100 categories, the polyline beyond) redrawn through its pane's draw
//     procedure, its fill left out.
#include "bench/WorksheetWindowBench.h"
#include "foundation/dialogs/DialogUtils.h"
#include "worksheet/dialogs/TextVariablePropertyDialog.h"
#include "worksheet/dialogs/VariablePropertyDialog.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr short kPropertyHistogramPane = 36;   // the numeric sheet's histogram user pane
constexpr short kTextCategoryPane = 19;        // the text sheet's histogram user pane

// One number column of `rows` uniform random values, in a shown worksheet window.
std::unique_ptr<BXTableWindow> NumberColumnWorksheet(long rows)
{
    std::mt19937 random(69);
    std::normal_distribution<double> normal(50, 12);
    auto sheet = BenchWorksheet(rows, 1, 0, [&](long, int) { return normal(random); });
    if (!sheet || !ShowTheBenchWindow(sheet.get(), 640, 480)) return nullptr;
    return sheet;
}

void BM_NumericPropertySheetFill(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    const long rows = state.range(0);
    auto sheet = NumberColumnWorksheet(rows);
    if (!sheet) return state.SkipWithError("no window");
    char title[] = "V1";
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<VariablePropertyDialog>(sheet.get(), title);
        if (!dialog->WasWindowCreationSuccessful()) return state.SkipWithError("no sheet");
        state.ResumeTiming();
        dialog->PopulateVariablePropertyDialog(sheet->GetVirtualDataBase(), 0);
        benchmark::DoNotOptimize(dialog->GetStatistic(3));
        state.PauseTiming();
        if (!dialog->IsHistogramReady()) return state.SkipWithError("no histogram");
        dialog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_NumericPropertySheetFill)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_NumericPropertySheetHistogramRedraw(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    const long rows = state.range(0);
    auto sheet = NumberColumnWorksheet(rows);
    if (!sheet) return state.SkipWithError("no window");
    char title[] = "V1";
    VariablePropertyDialog dialog(sheet.get(), title);
    if (!dialog.WasWindowCreationSuccessful()) return state.SkipWithError("no sheet");
    dialog.PopulateVariablePropertyDialog(sheet->GetVirtualDataBase(), 0);
    dialog.ShowTheDialogAsSheet(sheet.get());
    PumpFor(200);
    ControlRef pane = UDialogUtils::GetItemControlHandle(dialog.GetfDialogPtr(), kPropertyHistogramPane);
    if (!pane || !dialog.IsHistogramReady()) return state.SkipWithError("no histogram");
    SetPort(GetWindowPort(dialog.GetWindowPtr()));
    for (auto _ : state) VariablePropertyDialog::MyUserPaneDrawProc1(pane, 0);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_NumericPropertySheetHistogramRedraw)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_TextPropertySheetCategoryHistogram(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    const long categories = state.range(0);
    auto sheet = BenchWorksheet(100000, 0, categories, [](long, int) { return 0.0; });
    if (!sheet || !ShowTheBenchWindow(sheet.get(), 640, 480)) return state.SkipWithError("no window");
    char title[] = "Group";
    TextVariablePropertyDialog dialog(sheet.get(), title);
    if (!dialog.WasWindowCreationSuccessful()) return state.SkipWithError("no sheet");
    dialog.PopulateTextVariablePropertyDialog(sheet->GetVirtualDataBase(), 0);
    if (dialog.GetNumberOfCategories() != categories) return state.SkipWithError("categories not counted");
    dialog.ShowTheDialogAsSheet(sheet.get());
    PumpFor(200);
    ControlRef pane = UDialogUtils::GetItemControlHandle(dialog.GetfDialogPtr(), kTextCategoryPane);
    if (!pane) return state.SkipWithError("no histogram pane");
    SetPort(GetWindowPort(dialog.GetWindowPtr()));
    for (auto _ : state) TextVariablePropertyDialog::MyUserPaneDrawProc1(pane, 0);
    state.SetItemsProcessed(state.iterations() * categories);
}
BENCHMARK(BM_TextPropertySheetCategoryHistogram)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
