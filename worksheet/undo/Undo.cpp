// The worksheet window's single-level undo: the one record in the application's undo store
// is taken back by its kind, and taking it back records the opposite step, so that Undo
// again redoes the change.
//
// The kinds (UndoObjectType): inserted columns and rows (1 and 2 by position and count, 3
// and 4 by list) are deleted again; deleted columns and rows (5, 6) are inserted again at
// their old places; an edit text (8) cancels the open edit; a pasted area (9) is pasted
// back; a type change (10) restores the column; a sort (11) is reversed; overwritten
// columns (12) get their data back; the formula editor's calculations (13) are cancelled.
//
// After any Undo the window redraws; only when something was taken back is it marked
// changed and are the users told that values changed.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"
#include "worksheet/structure/DeletedRows.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

InternalClipboard* TheUndoStore()
{
    return TheGlobalApplicationClass ? TheApplicationClipboards()->GetUndoClipboard() : nullptr;
}

// The store's index list, copied: recording the opposite step frees the store's own.
std::vector<int32_t> CopyOfTheIndexList(InternalClipboard* undo)
{
    int32_t count = 0;
    int32_t* list = undo ? undo->GetPointerToIndexList(&count) : nullptr;
    if (!list || count <= 0) return {};
    return std::vector<int32_t>(list, list + count);
}

std::string NameOrEmptyText(const char* name) { return name ? name : ""; }

// The values of a saved number column, as many as it holds.
std::vector<double> ValuesOf(DFPColumnDescription* column)
{
    std::vector<double> values(static_cast<size_t>(std::max<int32_t>(column->GetNumAllocated(), 0)));
    for (size_t i = 0; i < values.size(); ++i) values[i] = column->GetValue(static_cast<int32_t>(i));
    return values;
}

// A saved text column written back row by row; a text that cannot be stored is logged.
void WriteSavedTexts(BXVirtualDataBase* view, long variable, SearchableBxNamedObjectList* texts)
{
    for (int32_t row = 0; row < texts->Howmany(); ++row)
        if (!view->SetTextValue(row, variable, texts->GetPointerToTextAbsolutePos(row))) SendCharMessage("@zzgh567g0");
}

} // namespace

// ---- the command ------------------------------------------------------------------------------

void BXTableWindow::DoUndoCommand()
{
    InternalClipboard* undo = TheUndoStore();
    UndoObjectType kind = kUndoNothing;
    if (undo) undo->IsThereAnUndoObject(&kind);
    int undone = 0;
    int32_t first = 0, count = 0;
    switch (kind) {
    case kUndoInsertedColumnRange:
        if (undo->GetLastInsertedColumnInfo(&first, &count) && count > 0) {
            SetVariableRangeCellSelection(first + 1, first + count, 0);
            undone = ExecuteDeleteColumns();
        }
        break;
    case kUndoInsertedRowRange:
        if (undo->GetLastInsertedRowInfo(&first, &count) && count > 0) {
            SetObjectRangeCellSelection(first + 1, first + count, 0);
            undone = ExecuteDeleteRows();
        }
        break;
    case kUndoInsertedColumns:
    case kUndoInsertedRows: {
        const std::vector<int32_t> list = CopyOfTheIndexList(undo);
        if (list.empty()) break;
        ClearAllSelections();
        for (size_t i = 0; i < list.size(); ++i) {
            if (kind == kUndoInsertedColumns)
                SetVariableRangeCellSelection(list[i] + 1, list[i] + 1, i > 0);
            else
                SetObjectRangeCellSelection(list[i] + 1, list[i] + 1, i > 0);
        }
        undone = kind == kUndoInsertedColumns ? ExecuteDeleteColumns() : ExecuteDeleteRows();
        break;
    }
    case kUndoDeletedColumns:
        if (!CopyOfTheIndexList(undo).empty()) undone = InsertAllColumnsPresentInTheUndoClipboard();
        break;
    case kUndoDeletedRows:
        if (!CopyOfTheIndexList(undo).empty()) undone = InsertAllRowsPresentInTheUndoClipboardNEW();
        break;
    case kUndoEditText: {
        // The editor goes without storing; the cell keeps what it had.
        const char* text = undo->GetPointerToSingleEditControlText();
        if (text && text[0]) DoTheRequiredActionOnTextControl(kWSEditControlCancel);
        break;
    }
    case kUndoPastedArea: {
        const longRect area = *undo->GetPointerToCopyAreaRect();
        ApplicationClipboards* app = TheApplicationClipboards();
        if (!undo->IsThereAValidTextCopyObject() || area.left < -1 || !app) break;
        // The saved cells are pasted back from the main clipboard's place, into a fresh
        // undo store that receives the cells they replace (so Undo again redoes); the
        // user's own clipboard waits in the saved slot and comes back afterwards.
        auto* fresh = new (std::nothrow) InternalClipboard();
        if (!fresh) break;
        if (!app->KeepTheMainClipboardAside(fresh)) {
            delete fresh;
            break;
        }
        app->SwapClipboards();
        ClearAllSelections();
        SetCellSelection(area.top, area.bottom, area.left, area.right);
        TryToPerformAPasteCommand();
        app->BringBackTheKeptAsideClipboard();
        undone = 1;
        break;
    }
    case kUndoTypeChange: {
        IntegerStack* copied = undo->GetPointerToWorksheetCopyIndexList();
        if (copied && copied->Howmany() > 0) undone = ExecuteUndoVariableTypeChange();
        break;
    }
    case kUndoSortOrder:
        undone = TryToUndoThePreviousSort();
        break;
    case kUndoOverWrittenColumns:
        if (!CopyOfTheIndexList(undo).empty()) undone = ReplaceDataOfColumnsPresentInTheUndoClipboard();
        break;
    case kUndoFormulaCalculations: {
        // Taken out of the store, which is then empty whatever the user answers.
        SearchableBxNamedObjectList* record = undo->GetFormulaEditorCalculationRecordAndLooseOwnerAndClear();
        if (record && record != formulaUndoRecord)
            SetFormulaCalculationsUndoRecord(record, dataView ? dataView->GetTheNumberOfObjects() : 0);
        if (formulaUndoRecord) {
            CancelAllCalculationsWeMightHaveExecutedInTheFormulaEditor();
            KillFormulaCalculationsUndoRecord();
            undone = 1;
        }
        break;
    }
    default:
        break;
    }
    InvalidateDrawingArea();
    if (!undone) return;
    BaseWindow::SetWindowHasUnsavedChanges(1);
    TellTheUsersOfTheSheet(kSourceValuesChanged, nullptr, 1);
}

// ---- deleted columns and rows -----------------------------------------------------------------

namespace {

// The saved rows of the undo store (names in its first column, each view variable's values
// in the next ones) back at their old places in one pass: the answer of the data view's
// InsertObjectRuns, with the rows that came back in restored.
int PutTheSavedRowsBackAtOnce(BXVirtualDataBase* view, InternalClipboard* undo, SearchableBxNamedObjectList* names,
                              const std::vector<IndexRun>& runs, std::vector<int32_t>* restored)
{
    if (runs.empty()) return 1;
    std::vector<RowRun> together;
    together.reserve(runs.size());
    int32_t rows = 0;
    for (const IndexRun& run : runs) {
        together.push_back({run.start, run.length});
        rows += run.length;
    }
    std::vector<char*> rowNames(static_cast<size_t>(rows));
    std::vector<ObjectParameters*> records(static_cast<size_t>(rows));
    for (int32_t i = 0; i < rows; ++i) {
        rowNames[static_cast<size_t>(i)] = names->GetPointerToTextAbsolutePos(i);
        records[static_cast<size_t>(i)] = static_cast<ObjectParameters*>(names->GetPointerToDataAbsolutePos(i));
    }
    const int32_t columns = undo->GetNumberOfColumnObjects();
    std::vector<std::vector<double>> numbers(static_cast<size_t>(std::max(columns - 1, 0)));
    std::vector<std::vector<char*>> texts(numbers.size());
    std::vector<RowRunValues> values(numbers.size());
    for (int32_t c = 1; c < columns; ++c) {
        int isText = 0;
        void* column = undo->GetPointerToColumnObject(c, &isText);
        if (!column) continue;
        const size_t v = static_cast<size_t>(c - 1);
        if (isText) {
            auto* saved = static_cast<SearchableBxNamedObjectList*>(column);
            texts[v].resize(static_cast<size_t>(rows));
            for (int32_t i = 0; i < rows; ++i) texts[v][static_cast<size_t>(i)] = saved->GetPointerToTextAbsolutePos(i);
            values[v].texts = texts[v].data();
        } else {
            auto* saved = static_cast<DFPColumnDescription*>(column);
            numbers[v].resize(static_cast<size_t>(rows));
            for (int32_t i = 0; i < rows; ++i) numbers[v][static_cast<size_t>(i)] = saved->GetValue(i);
            values[v].numbers = numbers[v].data();
        }
    }
    const int answer = view->InsertObjectRuns(together, rowNames.data(), records.data(), values);
    if (answer == 1 || answer == -1)
        for (const IndexRun& run : runs)
            for (int32_t i = 0; i < run.length; ++i) restored->push_back(run.start + i);
    return answer;
}

} // namespace

int BXTableWindow::InsertAllColumnsPresentInTheUndoClipboard()
{
    InternalClipboard* undo = TheUndoStore();
    if (!undo || !dataView) return 0;
    SynchronizeSheetObjectsColumnWidthsWithWorksheet();
    const std::vector<int32_t> list = CopyOfTheIndexList(undo);
    if (undo->GetNumberOfColumnObjects() != static_cast<int32_t>(list.size()) || list.empty()) {
        SendCharMessage("@iiii612lpp");
        return 0;
    }
    struct TypedColumn {
        long variable;
        DFPColumnDescription* saved;
    };
    std::vector<TypedColumn> typed;
    std::vector<int32_t> restored;
    int failed = 0;
    for (size_t j = 0; j < list.size() && !failed; ++j) {
        int isText = 0;
        void* column = undo->GetPointerToColumnObject(static_cast<int32_t>(j), &isText);
        std::string name = NameOrEmptyText(undo->GetPointerToColumnObjectName(static_cast<int32_t>(j), &isText));
        const long variables = dataView->GetTheNumberOfVariables();
        long at = list[j];
        if (at < -1 || at >= variables) at = -1;
        const long variable = at < 0 ? variables : at;
        if (!column || !dataView->InsertNewColumns(at, name.data(), 1, isText ? 15 : 1)) {
            failed = 1;
            break;
        }
        restored.push_back(static_cast<int32_t>(variable));
        if (isText) {
            WriteSavedTexts(dataView, variable, static_cast<SearchableBxNamedObjectList*>(column));
            continue;
        }
        auto* numbers = static_cast<DFPColumnDescription*>(column);
        std::vector<double> values = ValuesOf(numbers);
        if (!values.empty() &&
            !dataView->SetValuesInSingleSheetDB(0, variable, values.data(), static_cast<long>(values.size())))
            for (size_t row = 0; row < values.size(); ++row) dataView->SetValue(static_cast<long>(row), variable, values[row]);
        int32_t unitType = 0, unit = 0;
        double factor = 1.0;
        numbers->GetVariableUnit(&unitType, &unit, &factor);
        if (VariableDescription* description = GetVariableDescriptionForTableWindowCreateIfNotExist(variable))
            description->SetVariableUnit(static_cast<BXNumericUnitType>(unitType), static_cast<BXNumericUnit>(unit), factor);
        if (numbers->GetVariableType() != kBXNumber) typed.push_back({variable, numbers});
    }
    RefreshTheColumnCaches(1, 1, 0);
    for (const TypedColumn& t : typed) {
        int32_t selector = 0;
        const int32_t extended = t.saved->IsDateNewDateTimeFormat(&selector);
        char* custom = t.saved->GetPointerToExtendedDateCustomFormatString();
        const BXMainVariableType type = t.saved->GetVariableType();
        if (dataView->TryToChangeVariableTypeWithoutAsking(t.variable, GetVariableMainTypeAsPositionInMenuList(type),
                                                           extended, selector, custom))
            ChangeTheMainVariableTypeCopy(t.variable, type, extended, selector, custom);
    }
    EnshureCorrectPopupControlPositions();
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    if (formulaEditorDialog) formulaEditorDialog->MessageFromWorkSheetToFormulaDialogThatNewVarHasBeenInserted();
    if (failed) return 0;
    SetWindowHasUnsavedChanges(1);
    if (restored.size() == 1)
        undo->StackInsertColumnPos(restored[0], 1);
    else
        undo->DefineAsInsertedColumns(restored.data(), static_cast<int32_t>(restored.size()));
    return 1;
}

int BXTableWindow::InsertAllRowsPresentInTheUndoClipboard() { return InsertAllRowsPresentInTheUndoClipboardNEW(); }

int BXTableWindow::InsertAllRowsPresentInTheUndoClipboardNEW()
{
    InternalClipboard* undo = TheUndoStore();
    if (!undo || !dataView) return 0;
    const std::vector<int32_t> list = CopyOfTheIndexList(undo);
    if (undo->GetNumberOfRows() != static_cast<int32_t>(list.size()) || list.empty()) {
        SendCharMessage("@QQii612lpp");
        return 0;
    }
    const int32_t columns = undo->GetNumberOfColumnObjects();
    if (columns != dataView->GetTheNumberOfVariables() + 1) {
        SendCharMessage("@mmmmm909078811");
        return 0;
    }
    int isText = 0;
    auto* names = static_cast<SearchableBxNamedObjectList*>(undo->GetPointerToColumnObject(0, &isText));
    if (!names || !isText) {
        SendCharMessage("@mmAAm909078811");
        return 0;
    }
    std::vector<int32_t> restored;
    int failed = 0;
    const std::vector<IndexRun> runs = RunsOfConsecutiveIndices(list.data(), static_cast<int32_t>(list.size()));
    // One worksheet takes every run back in one pass; otherwise the runs go back one by one.
    const int batch = PutTheSavedRowsBackAtOnce(dataView, undo, names, runs, &restored);
    if (batch == 0 || batch == -1) {
        SendCharMessage("@XXmmAAm909078811");
        failed = 1;
    }
    int32_t k = 0;   // saved rows restored so far
    for (const IndexRun& run : batch == -2 ? runs : std::vector<IndexRun>()) {
        const long objects = dataView->GetTheNumberOfObjects();
        const long at = run.start < -1 || run.start >= objects ? -1 : run.start;
        const long first = at < 0 ? objects : at;
        std::vector<char*> runNames(static_cast<size_t>(run.length));
        for (int32_t i = 0; i < run.length; ++i) runNames[static_cast<size_t>(i)] = names->GetPointerToTextAbsolutePos(k + i);
        if (!dataView->InsertNewRowsBulk(at, runNames.data(), run.length)) {
            SendCharMessage("@XXmmAAm909078811");
            failed = 1;
            break;
        }
        for (int32_t i = 0; i < run.length; ++i) {
            auto* saved = static_cast<ObjectParameters*>(names->GetPointerToDataAbsolutePos(k + i));
            ObjectParameters* row = dataView->GetObject(first + i);
            if (!row) SysBeep(10);
            else if (saved) *row = *saved;
            restored.push_back(static_cast<int32_t>(first + i));
        }
        for (int32_t c = 1; c < columns; ++c) {
            void* column = undo->GetPointerToColumnObject(c, &isText);
            if (!column) continue;
            int written = 0;
            if (isText) {
                auto* texts = static_cast<SearchableBxNamedObjectList*>(column);
                std::vector<char*> runTexts(static_cast<size_t>(run.length));
                for (int32_t i = 0; i < run.length; ++i)
                    runTexts[static_cast<size_t>(i)] = texts->GetPointerToTextAbsolutePos(k + i);
                written = dataView->SetTextValuesInSingleSheetDB(first, c - 1, runTexts.data(), run.length);
            } else {
                auto* numbers = static_cast<DFPColumnDescription*>(column);
                std::vector<double> runValues(static_cast<size_t>(run.length));
                for (int32_t i = 0; i < run.length; ++i) runValues[static_cast<size_t>(i)] = numbers->GetValue(k + i);
                written = dataView->SetValuesInSingleSheetDB(first, c - 1, runValues.data(), run.length);
            }
            if (!written) SendCharMessage("@WWmmAAm909078811", static_cast<long>(c));
        }
        k += run.length;
    }
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceObjectsChanged, nullptr, 1);
    if (failed) return 0;
    SetWindowHasUnsavedChanges(1);
    if (restored.size() == 1)
        undo->StackInsertRowPos(restored[0], 1);
    else
        undo->DefineAsInsertedRows(restored.data(), static_cast<int32_t>(restored.size()));
    return 1;
}

// ---- overwritten columns ---------------------------------------------------------------------

int BXTableWindow::ReplaceDataOfColumnsPresentInTheUndoClipboard()
{
    ApplicationClipboards* app = TheApplicationClipboards();
    InternalClipboard* undo = TheUndoStore();
    InternalClipboard* main = app ? app->GetInternalClipboard() : nullptr;
    if (!undo || !main || !dataView) return 0;
    CleanUpForSuperfluousDiscontinuousSelections();
    const std::vector<int32_t> list = CopyOfTheIndexList(undo);
    // The columns as they are now become the record that redoes this Undo.
    std::vector<long> current(list.begin(), list.end());
    CopyTheseVariableSelectionsToClipboard(current.data(), static_cast<long>(current.size()), 0);
    main->DefineTheExistingDataAsOverWrittenColumnDataColumns(list.data(), static_cast<int32_t>(list.size()));
    SynchronizeSheetObjectsColumnWidthsWithWorksheet();
    if (undo->GetNumberOfColumnObjects() != static_cast<int32_t>(list.size())) {
        SendCharMessage("@iiii612lpp");
        return 0;
    }
    const long variables = dataView->GetTheNumberOfVariables();
    for (size_t j = 0; j < list.size(); ++j) {
        const long variable = list[j];
        int isText = 0;
        void* column = undo->GetPointerToColumnObject(static_cast<int32_t>(j), &isText);
        if (!column || variable < 0 || variable >= variables) continue;
        if (isText) {
            WriteSavedTexts(dataView, variable, static_cast<SearchableBxNamedObjectList*>(column));
        } else {
            std::vector<double> values = ValuesOf(static_cast<DFPColumnDescription*>(column));
            for (size_t row = 0; row < values.size(); ++row)
                if (!dataView->SetValue(static_cast<long>(row), variable, values[row])) SendCharMessage("@gh567g0");
        }
    }
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    SetWindowHasUnsavedChanges(1);
    app->SwapClipboards();
    return 1;
}

// ---- a type change ----------------------------------------------------------------------------

void BXTableWindow::MakeTheChangeOfVariableUndoableOnlyPopupHasBeenChanged(long variable, int toUndoStore)
{
    ApplicationClipboards* app = TheApplicationClipboards();
    if (!app || !app->GetUndoClipboard() || !app->GetInternalClipboard()) return;
    InternalClipboard* target = toUndoStore ? app->GetUndoClipboard() : app->GetInternalClipboard();
    InternalClipboard* other = toUndoStore ? app->GetInternalClipboard() : app->GetUndoClipboard();
    target->DefineClipboardAsUndoClipboard(1);
    other->DefineClipboardAsUndoClipboard(0);
    if (variable < 0 || !dataView) return;
    if (!target->StartANewCopySession()) return;
    target->PrivideAWorksheetCopyIndex(static_cast<int32_t>(variable + 1), kCopyByColumns);
    const long objects = dataView->GetTheNumberOfObjects();
    const char* name = dataView->GetPointerToVariableName(variable);
    VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(variable);
    const BXMainVariableType type = description ? description->GetVariableMainType() : kBXNumber;
    int ok = 0;
    if (type == kBXText || type == kBXLocation) {   // the two text kinds
        auto* texts = new (std::nothrow) SearchableBxNamedObjectList();
        ok = texts != nullptr;
        for (long row = 0; row < objects && ok; ++row) {
            const char* text = dataView->GetPointerToTextValue(row, variable);
            int inserted = 0;
            ok = texts->Insert(text ? text : "", &inserted) && inserted;
            if (!ok) SendCharMessage("Bs 71l433m");
        }
        if (ok) ok = target->AddTextColumn(name ? name : "", texts);
        if (!ok) delete texts;
    } else {
        auto* numbers = new (std::nothrow) DFPColumnDescription(static_cast<int32_t>(objects), &ok);
        if (numbers && ok) {
            for (long row = 0; row < objects; ++row)
                numbers->SetDFPvalueNo(static_cast<int32_t>(row), dataView->GetValue(row, variable));
            numbers->SetVariableType(type);
            if (description) {
                if (type == kBXDate) {
                    int selector = 0;
                    const int extended = description->IsDateNewDateTimeFormat(&selector);
                    numbers->SetDateIsNewDateTimeFormat(extended, selector,
                                                        description->GetPointerToExtendedDateCustomFormatString());
                }
                numbers->SetVariableNumericFormat(description->GetNumericFormat(),
                                                  static_cast<int32_t>(description->GetNumericFormatDecimalPlaces()));
                BXNumericUnitType unitType{};
                BXNumericUnit unit{};
                double factor = 1.0;
                description->GetVariableUnit(&unitType, &unit, &factor);
                numbers->SetVariableUnit(unitType, unit, factor);
            }
            ok = target->AddDFPColumn(name ? name : "", numbers);
        } else {
            ok = 0;
        }
        if (!ok) delete numbers;
    }
    target->CopySessionFinished(ok, kUndoTypeChange);
}

int BXTableWindow::ExecuteUndoVariableTypeChange()
{
    ApplicationClipboards* app = TheApplicationClipboards();
    InternalClipboard* undo = TheUndoStore();
    if (!app || !undo || !dataView) return 0;
    IntegerStack* copied = undo->GetPointerToWorksheetCopyIndexList();
    if (!copied || copied->Howmany() != 1) return 0;
    const long variable = copied->GetFirst() - 1;
    int isText = 0;
    void* column = undo->GetPointerToColumnObject(0, &isText);
    if (!column || variable < 0 || variable >= dataView->GetTheNumberOfVariables()) return 0;
    const int typeBefore = dataView->GetVariableMenuIntegerTypeNumFromVariableList(variable);
    // The column as it is now, for Undo again.
    MakeTheChangeOfVariableUndoableOnlyPopupHasBeenChanged(variable, 0);
    if (isText) {
        WindowsCopyOfGlobalPrefsRelevantToWindow* own = GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
        const int extended = own && own->dateStyle == 1 ? 1 : 0;
        const int selector = own ? own->dateSelector : 1;
        char* custom = own ? own->customDateFormat : nullptr;
        if (dataView->TryToChangeVariableTypeWithoutAsking(variable, kMenuText, extended, selector, custom))
            ChangeTheMainVariableTypeCopy(variable, kBXText, extended, selector, custom);
        WriteSavedTexts(dataView, variable, static_cast<SearchableBxNamedObjectList*>(column));
    } else {
        auto* numbers = static_cast<DFPColumnDescription*>(column);
        int32_t selector = 0;
        const int32_t extended = numbers->IsDateNewDateTimeFormat(&selector);
        char* custom = numbers->GetPointerToExtendedDateCustomFormatString();
        const BXMainVariableType type = numbers->GetVariableType();
        if (dataView->TryToChangeVariableTypeWithoutAsking(variable, GetVariableMainTypeAsPositionInMenuList(type),
                                                           extended, selector, custom))
            ChangeTheMainVariableTypeCopy(variable, type, extended, selector, custom);
        // Cells saved as undefined keep what the type change left in them.
        for (int32_t row = 0; row < numbers->GetNumAllocated(); ++row) {
            const double value = numbers->GetValue(row);
            if (value == UNDEFINED_VALUE) continue;
            if (!dataView->SetValue(row, variable, value)) SendCharMessage("@gh567g0");
        }
    }
    app->SwapClipboards();
    // The main clipboard held the record just taken back; it is emptied, not offered.
    InternalClipboard* main = app->GetInternalClipboard();
    if (main && main->StartANewCopySession()) main->CopySessionFinished(0);
    // The users keep their own lists of the variables with their types: as the type pop-up
    // tells them of a type change, they hear of it taken back, or a viewer goes on listing
    // the restored column under the type it had before the Undo (the values message that
    // closes every Undo does not rebuild those lists).
    if (dataView->GetVariableMenuIntegerTypeNumFromVariableList(variable) != typeBefore)
        TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 0);
    return 1;
}
