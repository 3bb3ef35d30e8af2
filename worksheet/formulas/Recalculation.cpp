// Formula columns: recalculating the formulas of given variables into their own cells (with
// the old values kept for undo), the conditional form if(A)op(B):(C):(D), storing a formula,
// and what the formula editor asks of the window (may it switch to a variable, where is
// its focus column, are the selected columns hot-linked).
//
// The order given is the order computed: no dependency analysis is made. A column whose
// formula fails keeps its old values; a failed plain formula stops the columns after it, a
// failed conditional one does not. Every object is computed: the view's filter selection
// is cleared first and stays cleared.
//
// Conditional form, object by object: where A op B holds, C, else D; where A or B is
// undefined, the result is undefined (no comparison is made with the undefined marker).
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/formula/Opcode.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/formulas/ConditionalResults.h"

#include <string>
#include <vector>

namespace {

constexpr size_t kCompilerMessageSize = 512;
const char kTranslationFailed[] = "Failed to translate formula to object code";
const char kRunFailed[] = "An error occurred:";


// One compiled formula text, freed with the object; null program with the compiler's
// message when the text does not compile. The compiler rewrites the text, so it works on
// a copy and the stored formula stays as the user wrote it.
class CompiledFormula {
public:
    CompiledFormula(BXVirtualDataBase* view, const std::string& formula) : text(formula)
    {
        text.push_back('\0');
        program = view->CreateOpCodeFromTextString(text.data(), message, sizeof message);
    }
    ~CompiledFormula()
    {
        if (program) DeleteTheOpcode(program);
    }
    CompiledFormula(const CompiledFormula&) = delete;
    CompiledFormula& operator=(const CompiledFormula&) = delete;
    Opcode* program = nullptr;
    char message[kCompilerMessageSize] = {};

private:
    std::string text;
};

std::vector<double> ColumnValues(BXVirtualDataBase* view, long variable)
{
    std::vector<double> values(static_cast<size_t>(std::max(view->GetTheNumberOfObjects(), 0)));
    for (size_t row = 0; row < values.size(); ++row) values[row] = view->GetValue(static_cast<long>(row), variable);
    return values;
}

// Writes every value, also past one that cannot be stored; each failure is logged.
void WriteColumnValues(BXVirtualDataBase* view, long variable, const std::vector<double>& values)
{
    if (values.empty()) return;
    std::vector<double> copy(values);
    if (view->SetValuesInSingleSheetDB(0, variable, copy.data(), static_cast<long>(copy.size()))) return;
    for (size_t row = 0; row < values.size(); ++row)
        if (!view->SetValue(static_cast<long>(row), variable, values[row]))
            SendCharMessage("@ recalc restore", static_cast<long>(row), variable);
}


// Runs a compiled formula into the column; a run that does not succeed puts the saved
// values back and tells the user why. True when the run stored its results.
bool RunIntoTheColumn(BXVirtualDataBase* view, Opcode* program, long variable, const std::vector<double>& saved)
{
    long failedObject = -1;
    const int result = view->ExcuteOpcodeOnVirtualDatabase(program, variable, &failedObject);
    if (result == kOpcodeDefined) return true;
    const std::string message = FormulaRunErrorMessage(result, failedObject);
    WriteColumnValues(view, variable, saved);
    AlertTheUserWithThisMessage(kRunFailed, message.c_str());
    return false;
}

} // namespace

void BXTableWindow::RecalculateTheGivenColumns(long* variables, long count)
{
    if (!dataView || !variables || count <= 0) return;
    ApplicationClipboards* app = TheApplicationClipboards();
    // The record keeps the columns being computed, whatever else is selected.
    if (InternalClipboard* undo = app ? app->GetUndoClipboard() : nullptr) {
        CleanUpForSuperfluousDiscontinuousSelections();
        CopyTheseVariableSelectionsToClipboard(variables, count, 1);
        std::vector<int32_t> list(variables, variables + count);
        undo->DefineTheExistingDataAsOverWrittenColumnDataColumns(list.data(), static_cast<int32_t>(list.size()));
    }
    long progress = 0;
    for (long i = 0; i < count; ++i) {
        const long variable = variables[i];
        const char* name = dataView->GetPointerToVariableName(variable);
        if (count > 1 && app) {
            std::string text = std::string("Processing: ") + (name ? name : "");
            app->ActionAlert(&progress, count, text.data());
        }
        VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(variable);
        if (!description) {
            SendCharMessage("@ 56aw23");
            continue;
        }
        const char* stored = description->GetPointerToFormula();
        if (!stored || !stored[0]) continue;
        const std::string formula = stored;

        std::vector<char> a(formula.size() + 1), op(formula.size() + 1), b(formula.size() + 1),
            c(formula.size() + 1), d(formula.size() + 1);
        if (ValideBooleanExpression(formula.c_str(), a.data(), op.data(), b.data(), c.data(), d.data())) {
            const std::vector<double> saved = ColumnValues(dataView, variable);
            dataView->SetVirtualDatabaseFilterState(0, "");
            std::vector<double> parts[4];
            const char* texts[4] = {a.data(), b.data(), c.data(), d.data()};
            bool ok = true;
            for (int k = 0; k < 4 && ok; ++k) {
                CompiledFormula compiled(dataView, texts[k]);
                if (!compiled.program) {
                    AlertTheUserWithThisMessage(kTranslationFailed, compiled.message);
                    ok = false;
                    break;
                }
                if (!RunIntoTheColumn(dataView, compiled.program, variable, saved)) {
                    ok = false;
                    break;
                }
                parts[k] = ColumnValues(dataView, variable);
                WriteColumnValues(dataView, variable, saved);
            }
            if (!ok) continue;
            const int theOperator = WhichBooleanOperator(op.data());
            std::vector<double> chosen(saved);
            CombineConditionalResults(theOperator, parts[0].data(), parts[1].data(), parts[2].data(), parts[3].data(),
                                      chosen.data(), chosen.size());
            WriteColumnValues(dataView, variable, chosen);
            continue;
        }

        CompiledFormula compiled(dataView, formula);
        if (!compiled.program) {
            AlertTheUserWithThisMessage(kTranslationFailed, compiled.message);
            break;
        }
        const std::vector<double> saved = ColumnValues(dataView, variable);
        dataView->SetVirtualDatabaseFilterState(0, "");
        if (!RunIntoTheColumn(dataView, compiled.program, variable, saved)) break;
    }
    InvalidateDrawingArea();
}

int BXTableWindow::CalculateTheSequenceOfFormulas(long*, long)
{
    if (!dataView || dataView->GetTheNumberOfVariables() <= 0) return 0;
    VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(0L);
    const char* stored = description ? description->GetPointerToFormula() : nullptr;
    CompiledFormula compiled(dataView, stored ? stored : "");
    if (!compiled.program) {
        CopyTextWithinSize(formulaStatusText, sizeof formulaStatusText, compiled.message);
        return 0;
    }
    dataView->SetVirtualDatabaseFilterState(0, "");
    long failedObject = -1;
    const int result = dataView->ExcuteOpcodeOnVirtualDatabase(compiled.program, 0, &failedObject);
    if (result == kOpcodeDefined) {
        CopyTextWithinSize(formulaStatusText, sizeof formulaStatusText, "OK");
        return 1;
    }
    const std::string message = FormulaRunErrorMessage(result, failedObject);
    if (failedObject >= 0) {
        SetMaxAlertCell(0, failedObject);
        ScrollTableViewToThisObjectAtTop(failedObject);
    }
    SendCharMessage("@ jh67 GGhop");
    CopyTextWithinSize(formulaStatusText, sizeof formulaStatusText, message.c_str());
    return 0;
}

// ---- the formula editor's questions -------------------------------------------------------

int BXTableWindow::SetVariableFormula(long variable, char* formula)
{
    VariableDescription* description = dataView ? dataView->GetVariableDescriptionForTableWindow(variable) : nullptr;
    if (!description) {
        SendCharMessage("@ 56aw23");
        return 0;
    }
    if (description->GetVariableMainType() != kBXFormula) {
        dataView->ChangeVariableListsVirtualVarMenuTypeNum(variable, kMenuFormula);
        if (GrowTheTablesToReach(variable)) columnTypeNumbers[variable] = kMenuFormula;
        WindowsCopyOfGlobalPrefsRelevantToWindow* own = GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
        description->SetVariableMainType(kBXFormula, own && own->dateStyle == 1 ? 1 : 0, own ? own->dateSelector : 1,
                                         own ? own->customDateFormat : nullptr);
    }
    description->SetFormula(formula ? formula : "");
    return 1;
}

int BXTableWindow::CanVariableFromulaDialogChangeToThisVariable(long variable, long)
{
    if (!dataView || variable < 0 || variable >= dataView->GetTheNumberOfVariables()) return -1;
    const int position = GetVariableMenuIntTypeNum(variable);
    switch (position) {
    case kMenuLongitude:
    case kMenuLatitude:
    case kMenuEasting:
    case kMenuNorthing:
    case kMenuTrend:
    case kMenuDipPlunge:
    case kMenuAzimuth:
    case kMenuDate:
    case kMenuTime:
    case kMenuText: return -1;  // coordinates, angles, dates, times and texts take no formula
    default:
        break;
    }
    if (!dataView->GetVariableDescriptionForTableWindow(variable)) {
        if (!dataView->SetValue(0, variable, UNDEFINED_VALUE)) {
            SendCharMessage("failed to set value qqq qq34r");
            return -1;
        }
        if (!dataView->GetVariableDescriptionForTableWindow(variable)) {
            SendCharMessage("Could not get a valid VDESC CanVariableFromulaDialogChangeToThisVariable");
            return -1;
        }
    }
    const BXMainVariableType type = GetVariableMainTypeFromPositionInMenuList(position);
    return type == kBXNumber || type == kBXFormula ? static_cast<int>(variable) : -1;
}

void BXTableWindow::UpdateAndDisplayNewFocusVariableColumnForFormulaWind(long variable)
{
    formulaEditorColumn = static_cast<int32_t>(variable);
    if (variable < anchorVariable || variable > lastVisibleVariable) {
        SendCharMessage("Wrong par for Upd");
        return;
    }
    longRect header = {0, 0, static_cast<int32_t>(variable + 1), static_cast<int32_t>(variable + 1)};
    Rect cell = {0, 0, 0, 0};
    GetCellRectFromlongRectTopLeftCellCoordinates(&header, &cell);
    DrawTheVariableBox(-1, -1, -1, 0);
    DrawTheVariableBox(cell.left - 1, cell.left + ColumnWidth(variable), variable, 1);
}

int BXTableWindow::AreAllVariableColumnsHotlinked()
{
    if (!dataView || !AreThereAnyVariableSelections()) return 0;
    long count = 0;
    long* columns = CreateSortedListOfAllVariableSelections(&count);
    if (!columns) return 0;
    int all = 1;
    for (long i = 0; i < count && all; ++i)
        if (columns[i] >= 1 && !dataView->DoYouHaveDefinedLineOrFillProperties(columns[i] - 1)) all = 0;
    delete[] columns;
    return all;
}
