// The worksheet window's derived-data operations: values interpolated at new positions, the
// split and summary worksheets (made by worksheet/derived/DerivedWorksheets.cpp, which the
// database window shares), and the merging and stacking of columns into new columns of this
// worksheet. The dialogs' results call them; merging and stacking leave the marking and
// the messages to that caller.
#include "worksheet/derived/DerivedWorksheets.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "numerics/fit/Interpolation.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSplineInterpolation = 2;
// Merged texts grow only while the texts joined so far and the next one fit this many
// bytes (separators not counted).
constexpr size_t kMergedTextLimit = 3999;

// 1 when every listed variable exists in the view.
int ValidVariables(BXVirtualDataBase* view, const long* variables, long count)
{
    const long n = view->GetTheNumberOfVariables();
    for (long j = 0; j < count; ++j)
        if (variables[j] < 0 || variables[j] >= n) return 0;
    return 1;
}

// Inserts a column directly after variable `after`, or appends it when that fails; the new
// column's variable index, or -1 when neither worked.
long InsertColumnAfter(BXTableWindow* window, BXVirtualDataBase* view, long after, const char* name, int typeNumber)
{
    std::string text = name ? name : "";
    const long before = view->GetTheNumberOfVariables();
    // Window column after + 2 is variable after + 1.
    if (window->ExecuteInsertColumns(after + 2, 1, text.data(), typeNumber)) return after + 1;
    if (window->ExecuteAppendColumns(1, text.data(), typeNumber)) return before;
    return -1;
}

} // namespace

// ---- interpolation ------------------------------------------------------------------------------

int BXTableWindow::CreateInterpolatedColumnWorksheetFromVirtColumnIndices(long xVariable, long yVariable,
                                                                          long positionVariable, int method)
{
    if (!dataView) return 0;
    const long n = dataView->GetTheNumberOfObjects();
    BXTableWindow* sheet = MakeDerivedWorksheet(NextNewSheetName(GetPointerToWindowTitle()), n + 30, 39);
    if (!sheet) return 0;
    const long variables[3] = {xVariable, yVariable, positionVariable};
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n)), p(static_cast<size_t>(n));
    if (n <= 0 || !ValidVariables(dataView, variables, 3) || !dataView->FillInDFPVector(x.data(), xVariable, 0) ||
        !dataView->FillInDFPVector(y.data(), yVariable, 0) ||
        !dataView->FillInDFPVector(p.data(), positionVariable, 0)) {
        FinishDerivedWorksheet(sheet, 1);
        return 1;
    }
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    auto append = [&](long variable) {
        std::string name = dataView->GetPointerToVariableName(variable) ? dataView->GetPointerToVariableName(variable)
                                                                        : "";
        return sheet->ExecuteAppendColumnNewWSHighSpeed(name.data(), kMenuNumber);
    };
    char base[] = "Ob";
    if (!append(positionVariable) || !append(yVariable) || !sheet->ExecuteAppendRows(n, base)) {
        FinishDerivedWorksheet(sheet, 1);
        return 1;
    }
    for (long i = 0; i < n; ++i) {
        const char* name = dataView->GetPointerToObjectName(i);
        target->SetObjectName(i, name && name[0] ? name : "Ob");
    }

    // X ascending with Y carried along; the undefined value sorts last.
    std::vector<int32_t> order(static_cast<size_t>(n));
    SortDPFVectorIndex(x.data(), order.data(), static_cast<int32_t>(n));
    OrderDFPVectorAccordinToIPList(x.data(), order.data(), static_cast<int32_t>(n));
    OrderDFPVectorAccordinToIPList(y.data(), order.data(), static_cast<int32_t>(n));
    const long k = std::count_if(x.begin(), x.end(), [](double v) { return v != UNDEFINED_VALUE; });
    const bool spline = method == kSplineInterpolation;
    if (k < (spline ? 3 : 2)) {
        AlertTheUserWithThisMessage("Too few control points present.",
                                    "Linear interpolation requires >= 2, Cubic Spline >=3 points");
        FinishDerivedWorksheet(sheet, 1);
        return 1;
    }
    bool aboveShown = false, belowShown = false;
    for (double position : p) {
        if (position == UNDEFINED_VALUE) continue;
        if (position > x[k - 1] && !aboveShown) {
            AlertTheUserWithThisMessage("Some data values are above the control region",
                                        "Extrapolation will be applied to such outliers.");
            aboveShown = true;
        } else if (position < x[0] && !belowShown) {
            AlertTheUserWithThisMessage("Some data values are below the control region",
                                        "Extrapolation will be applied to such outliers.");
            belowShown = true;
        }
    }

    long row = 0;
    auto write = [&](double position, double value) {
        target->SetValue(row, 0, position);
        if (value != UNDEFINED_VALUE) target->SetValue(row, 1, value);
        ++row;
    };
    if (spline) {
        // The spline sorts its knots, merges repeated X values and drops undefined pairs, so
        // that no two knots share an X.
        double* columns[2] = {y.data(), x.data()};
        int ok = 0;
        NaturalSpline curve(columns, 0, 1, static_cast<int>(k), &ok);
        if (ok)
            for (double position : p)
                if (position != UNDEFINED_VALUE) write(position, curve.GetYvalueAtX(position));
    } else {
        int32_t m = 0;
        double* cx = nullptr;
        double* cy = nullptr;
        if (CreateVectorsCompactedWithRespectToUndefinedValuesKillDupX(x.data(), y.data(), static_cast<int32_t>(k), &m,
                                                                       &cx, &cy)) {
            std::unique_ptr<double[]> ownedX(cx), ownedY(cy);
            if (m > 1)
                for (double position : p)
                    if (position != UNDEFINED_VALUE)
                        write(position, GetYFromSortedIncreasingOrderVectorsVSTx(cx, cy, m, position));
        }
    }
    FinishDerivedWorksheet(sheet, 1);
    return 1;
}

// ---- split and summary --------------------------------------------------------------------------

void BXTableWindow::CreateNewWorksheetBasedOnGroupVariableAndSelectionList(long groupVariable, long* variables,
                                                                           long count, int variableFirst)
{
    if (!dataView || !variables || count <= 0 || !ValidVariables(dataView, variables, count) ||
        groupVariable >= dataView->GetTheNumberOfVariables())
        return;
    CreateSplitWorksheet(dataView, GetPointerToWindowTitle(), groupVariable, variables, count, variableFirst);
}

void BXTableWindow::CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(long groupVariable,
                                                                                  long* variables, long count,
                                                                                  long optionalVariable,
                                                                                  int* statistics,
                                                                                  int categoriesAsObjectNames)
{
    if (!dataView || !variables || count <= 0 || !ValidVariables(dataView, variables, count) ||
        groupVariable >= dataView->GetTheNumberOfVariables() || optionalVariable >= dataView->GetTheNumberOfVariables())
        return;
    CreateSummaryWorksheet(dataView, GetPointerToWindowTitle(), groupVariable, variables, count, optionalVariable,
                           statistics, categoriesAsObjectNames, PivotTableSheetName);
}

// ---- merging ------------------------------------------------------------------------------------

namespace {

// The next separator of a working copy: the part before the first "^", taken out of the
// copy with its "^"; without a "^" the whole copy, which stays.
std::string NextSeparator(std::string& copy)
{
    const size_t caret = copy.find('^');
    if (caret == std::string::npos) return copy;
    std::string separator = copy.substr(0, caret);
    copy.erase(0, caret + 1);
    return separator;
}

// One merged text per object from the variables' texts in list order (empty texts count as
// none): kind 2 joins them with separators, 3 takes the longest, 4 and 0 the shortest, and
// any other kind the first.
std::string MergeTexts(const std::vector<const char*>& texts, const char* separators, int mergeKind)
{
    std::vector<std::string> present;
    for (const char* t : texts)
        if (t && t[0]) present.emplace_back(t);
    if (present.empty()) return {};
    switch (mergeKind) {
    case 2: {
        std::string copy = separators ? separators : "";
        std::string merged = present[0];
        for (size_t i = 1; i < present.size(); ++i) {
            if (merged.size() + present[i].size() > kMergedTextLimit) continue;
            merged += NextSeparator(copy);
            merged += present[i];
        }
        return merged;
    }
    case 3:
        return *std::max_element(present.begin(), present.end(),
                                 [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    case 0:
    case 4:
        return *std::min_element(present.begin(), present.end(),
                                 [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    default:
        return present[0];
    }
}

} // namespace

void BXTableWindow::DoMergeTheColumnsToNewColumn(long* variables, long count, char* newName, char* separators,
                                                 int mergeKind)
{
    if (!dataView || !variables || count < 2 || !ValidVariables(dataView, variables, count)) return;
    const int type = dataView->GetVariableMenuIntegerTypeNumFromVariableList(variables[0]);
    for (long j = 1; j < count; ++j) {
        if (dataView->GetVariableMenuIntegerTypeNumFromVariableList(variables[j]) != type) {
            SendCharMessage("@ merge of columns of different types");
            return;
        }
    }
    const long last = *std::max_element(variables, variables + count);
    const long merged = InsertColumnAfter(this, dataView, last, newName, type);
    if (merged < 0) return;
    CarryTheDateFormat(dataView, variables[0], this, merged);
    const long objects = dataView->GetTheNumberOfObjects();
    std::vector<const char*> texts(static_cast<size_t>(count));
    for (long object = 0; object < objects; ++object) {
        if (type == kMenuText) {
            for (long j = 0; j < count; ++j) texts[j] = dataView->GetPointerToTextValue(object, variables[j]);
            const std::string text = MergeTexts(texts, separators, mergeKind);
            if (!text.empty()) dataView->SetTextValue(object, merged, text.c_str());
            continue;
        }
        for (long j = 0; j < count; ++j) {
            const double value = dataView->GetValue(object, variables[j]);
            if (value == UNDEFINED_VALUE) continue;
            dataView->SetValue(object, merged, value);
            break;
        }
    }
    SetupVerticalScrollBarValues(1);
    SetupHorizontalScrollBarValues(1);
}

// ---- stacking -----------------------------------------------------------------------------------

namespace {

constexpr long kLabelByVariableName = -10;

bool NumericKind(int type) { return type == kMenuNumber || type == kMenuFormula; }

} // namespace

void BXTableWindow::DoStackColumnsToNewColumns(long labelSource, long* variables, long count, char* labelName,
                                               char* dataName, int byObject, int skipEmpty)
{
    if (!dataView || !variables || count < 2 || !ValidVariables(dataView, variables, count)) return;
    const int type = dataView->GetVariableMenuIntegerTypeNumFromVariableList(variables[0]);
    for (long j = 1; j < count; ++j) {
        const int other = dataView->GetVariableMenuIntegerTypeNumFromVariableList(variables[j]);
        if (other != type && !(NumericKind(type) && NumericKind(other))) {
            SendCharMessage("@ stacking of columns of different types");
            return;
        }
    }
    const bool text = type == kMenuText;
    const long last = *std::max_element(variables, variables + count);
    const long labelColumn = InsertColumnAfter(this, dataView, last, labelName, kMenuText);
    if (labelColumn < 0) return;
    const long dataColumn = InsertColumnAfter(this, dataView, labelColumn, dataName, text ? kMenuText : kMenuNumber);
    if (dataColumn < 0) return;
    // A label variable beyond the stacked ones moved up by the two new columns.
    long labelVariable = labelSource;
    if (labelVariable >= 0) {
        if (labelVariable > last) labelVariable += 2;
        if (labelVariable >= dataView->GetTheNumberOfVariables()) labelVariable = -1;
    }

    const long objects = dataView->GetTheNumberOfObjects();
    long row = 0;
    char labelText[256];
    auto labelFor = [&](long object, long variable, long numberBase) -> std::string {
        const std::string number = std::to_string(object + numberBase);
        if (labelSource == kLabelByVariableName) {
            const char* name = dataView->GetPointerToVariableName(variable);
            return name && name[0] ? name : number;
        }
        if (labelVariable < 0) {
            if (text) {
                const char* name = dataView->GetPointerToObjectName(object);
                return name && name[0] ? name : number;
            }
            return number;
        }
        // Any type of label variable labels by the text its cell shows.
        if (dataView->GetTextRepresentationOfValue(object, labelVariable, labelText, sizeof labelText) && labelText[0])
            return labelText;
        if (const char* t = dataView->GetPointerToTextValue(object, labelVariable); t && t[0]) return t;
        return number;
    };
    auto entry = [&](long object, long variable) {
        if (text) {
            const char* value = dataView->GetPointerToTextValue(object, variable);
            if (!value || (skipEmpty && !value[0])) return;
            dataView->SetTextValue(row, labelColumn, labelFor(object, variable, 1).c_str());
            dataView->SetTextValue(row, dataColumn, value);
        } else {
            const double value = dataView->GetValue(object, variable);
            if (skipEmpty && value == UNDEFINED_VALUE) return;
            dataView->SetTextValue(row, labelColumn, labelFor(object, variable, 0).c_str());
            if (value != UNDEFINED_VALUE) dataView->SetValue(row, dataColumn, value);
        }
        ++row;
    };
    if (byObject) {
        for (long object = 0; object < objects; ++object)
            for (long j = 0; j < count; ++j) entry(object, variables[j]);
    } else {
        for (long j = 0; j < count; ++j)
            for (long object = 0; object < objects; ++object) entry(object, variables[j]);
    }
    // Undo takes back the whole stack or nothing: each insertion above recorded itself
    // alone, so Undo would have removed the data column and kept the label column. The two
    // columns go as one; rows the entries added cannot be taken back with them, so then
    // nothing is left to undo.
    if (InternalClipboard* undo = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetUndoClipboard() : nullptr) {
        if (dataView->GetTheNumberOfObjects() == objects && labelColumn == last + 1 && dataColumn == last + 2)
            undo->StackInsertColumnPos(static_cast<int32_t>(labelColumn), 2);
        else
            undo->ClearStack();
    }
    SetupVerticalScrollBarValues(1);
    SetupHorizontalScrollBarValues(1);
}
