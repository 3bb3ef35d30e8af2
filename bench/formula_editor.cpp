// The formula editor's Calculate and the text recoding sheet on large worksheets. Needs a
// display (DISPLAY set): the editor and the recoding sheet are real sheets of a shown
// worksheet window; without one the benchmarks report an error.
//
// Workloads, over columns x and y of random numbers and a formula column z:
//   - Calculate in the editor (opened as the type pop-up opens it) of "x*2+sin(y)" and of
//     the conditional "if(x)>(y):(x*2):(sin(y))" over 10^4, 10^5 and 10^6 rows: the copies
//     of the column for Cancel and Undo, the runs of the formula (four for the conditional,
//     each part from the values before) and the worksheet's redraw;
//   - beside each, the recalculation of the same stored formula through the worksheet's
//     RecalculateTheGivenColumns (the editor should cost no more than twice this);
//   - one recoding of a text column of 10^5 rows through the recoding sheet's Recode, 12 rows
//     of the many-to-one pane ticked (the column's texts put back between runs, untimed).
#include "app/application/GlobalApplicationClass.h"
#include "bench/WorksheetWindowBench.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "worksheet/dialogs/ChangeValuesToValueDialog.h"
#include "worksheet/dialogs/FormulaVarTypeManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

class FormulaBenchWindow : public BXTableWindow {
public:
    using BXTableWindow::BXTableWindow;
    using BXTableWindow::formulaEditorDialog;
    using BXTableWindow::recodeTextDialog;
    using BXTableWindow::variablePopups;
};

constexpr short kTypePopupMenu = 2001, kTypePopupFormulaItem = 8;
constexpr short kEditorFormulaField = 5, kEditorCalculateItem = 3, kEditorCancelItem = 2;
const char kPlainBenchFormula[] = "x*2+sin(y)";
const char kConditionalBenchFormula[] = "if(x)>(y):(x*2):(sin(y))";

// x and y random, z an empty number column; the window shown and drawn once.
std::unique_ptr<FormulaBenchWindow> FormulaWorksheet(long rows)
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Bench", object[] = "Ob";
    view->InsertNewDataSheet(name);
    view->AppendNewRows(object, rows);
    for (const char* column : {"x", "y", "z"}) {
        std::string variable = column;
        view->InsertNewColumns(-1, variable.data(), 1, kMenuNumber);
    }
    std::mt19937 random(17);
    std::uniform_real_distribution<double> uniform(-10, 10);
    for (long i = 0; i < rows; ++i) {
        view->SetValue(i, 0L, uniform(random));
        view->SetValue(i, 1L, uniform(random));
    }
    int status = -1000;
    auto window = std::make_unique<FormulaBenchWindow>(name, view, &status);
    if (status != 1 || !ShowTheBenchWindow(window.get(), 640, 480)) return nullptr;
    return window;
}

// Chooses Formula in column z's type pop-up, as the user does; the editor or null.
FormulaVarTypeManager* OpenTheEditorOnZ(FormulaBenchWindow* sheet)
{
    if (sheet->EnshureCorrectNumberOfControls(3, 0) != 1) return nullptr;
    ControlRef popup = sheet->variablePopups[2];
    Rect r;
    GetControlBounds(popup, &r);
    ScriptPopUpMenu(kTypePopupMenu, kTypePopupFormulaItem);
    sheet->HandleVariablePopupMenus(popup, Point{static_cast<int16_t>(r.top + 5), static_cast<int16_t>(r.left + 5)});
    return static_cast<FormulaVarTypeManager*>(sheet->formulaEditorDialog);
}

void CloseTheEditor(FormulaBenchWindow* sheet)
{
    if (!sheet->formulaEditorDialog) return;
    sheet->MovableModalDialogWasHit(kEditorCancelItem);
    TheGlobalApplicationClass->RespondToCloseDownMovableModalWindow();
}

void EditorCalculate(benchmark::State& state, const char* formula)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    const long rows = state.range(0);
    auto sheet = FormulaWorksheet(rows);
    if (!sheet) return state.SkipWithError("no window");
    FormulaVarTypeManager* editor = OpenTheEditorOnZ(sheet.get());
    if (!editor) return state.SkipWithError("no editor");
    UDialogUtils::SetItemTextWithCString(editor->GetfDialogPtr(), kEditorFormulaField, formula);
    for (auto _ : state) editor->HandleItemHit(kEditorCalculateItem);
    const bool calculated = editor->GetMessageText() == "OK" && sheet->GetVirtualDataBase()->GetValue(rows - 1, 2L) != UNDEFINED_VALUE;
    CloseTheEditor(sheet.get());
    if (!calculated) return state.SkipWithError("the calculation failed");
    state.SetItemsProcessed(state.iterations() * rows);
}

void StoredRecalculation(benchmark::State& state, const char* formula)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    const long rows = state.range(0);
    auto sheet = FormulaWorksheet(rows);
    if (!sheet) return state.SkipWithError("no window");
    if (!sheet->ChangeTheMainVariableType(2, kBXFormula)) return state.SkipWithError("no formula column");
    std::string text = formula;
    if (!sheet->SetVariableFormula(2, text.data())) return state.SkipWithError("formula not stored");
    long column = 2;
    for (auto _ : state) sheet->RecalculateTheGivenColumns(&column, 1);
    if (sheet->GetVirtualDataBase()->GetValue(rows - 1, 2L) == UNDEFINED_VALUE)
        return state.SkipWithError("the recalculation failed");
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_FormulaEditorCalculatePlain(benchmark::State& state) { EditorCalculate(state, kPlainBenchFormula); }
void BM_FormulaEditorCalculateConditional(benchmark::State& state) { EditorCalculate(state, kConditionalBenchFormula); }
void BM_FormulaRecalculatePlain(benchmark::State& state) { StoredRecalculation(state, kPlainBenchFormula); }
void BM_FormulaRecalculateConditional(benchmark::State& state) { StoredRecalculation(state, kConditionalBenchFormula); }
BENCHMARK(BM_FormulaEditorCalculatePlain)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaRecalculatePlain)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaEditorCalculateConditional)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaRecalculateConditional)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

constexpr long kRecodedRows = 100000;
constexpr int kRecodeCategories = 40;
constexpr short kRecodeNewTextField = 33, kRecodeApplyItem = 1;

std::string RecodeBenchText(long row) { return "site " + std::to_string(row % kRecodeCategories); }

void BM_TextRecodingOf1e5RowsWith12RowsTicked(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto* view = new BXVirtualDataBase();
    char name[] = "Bench", object[] = "Ob", group[] = "Group";
    view->InsertNewDataSheet(name);
    view->AppendNewRows(object, kRecodedRows);
    view->InsertNewColumns(-1, group, 1, kMenuText);
    for (long i = 0; i < kRecodedRows; ++i) view->SetTextValue(i, 0L, RecodeBenchText(i).c_str());
    int status = -1000;
    auto sheet = std::make_unique<FormulaBenchWindow>(name, view, &status);
    if (status != 1 || !ShowTheBenchWindow(sheet.get(), 640, 480)) return state.SkipWithError("no window");
    sheet->SetVariableRangeCellSelection(1, 1, 0);
    sheet->DoWorkSheetRecodeTextData();
    auto* dialog = static_cast<ChangeValuesToValueDialog*>(sheet->recodeTextDialog);
    if (!dialog) return state.SkipWithError("no recoding sheet");
    // Rows k of the many-to-one pane: box 8 + 2k, field 9 + 2k; a click into a field ticks it.
    for (int k = 0; k < 12; ++k) {
        const short field = static_cast<short>(9 + 2 * k);
        UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), field, RecodeBenchText(k).c_str());
        dialog->FieldWasClicked(UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), field));
    }
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), kRecodeNewTextField, "recoded");
    for (auto _ : state) {
        dialog->HandleItemHit(kRecodeApplyItem);
        state.PauseTiming();
        const char* first = view->GetPointerToTextValue(0L, 0L);
        if (!first || std::string(first) != "recoded") return state.SkipWithError("nothing recoded");
        for (long i = 0; i < kRecodedRows; i += kRecodeCategories)
            for (long k = 0; k < 12 && i + k < kRecodedRows; ++k) view->SetTextValue(i + k, 0L, RecodeBenchText(i + k).c_str());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecodedRows);
}
BENCHMARK(BM_TextRecodingOf1e5RowsWith12RowsTicked)->Unit(benchmark::kMillisecond);

} // namespace
