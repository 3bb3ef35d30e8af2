// Inserting, appending and deleting the variables (columns) and objects (rows) of the
// worksheet: the data view does the work; the window keeps its per-column caches in step,
// tells the users of the sheet, and leaves the record that undoes the change.
//
// Positions given by callers are in the window's cell numbering (column 0 the object
// names, variable v at column v + 1); the data view counts from 0. A failed data-view
// operation changes nothing here: caches, undo store and changed mark stay as they were.
//
// Undo: an insertion records its position and count, a deletion the deleted data with
// their indices, an append empties the store (Undo then does nothing).
#include "worksheet/table/BXTableWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/SheetVariableObject.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"
#include "worksheet/selection/SelectionRanges.h"
#include "worksheet/structure/DeletedRows.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr int kColumnCacheReserve = 30;
constexpr uint8_t kColumnBeingDeleted = 255;

InternalClipboard* TheUndoStore()
{
    return TheGlobalApplicationClass ? TheGlobalApplicationClass->GetUndoClipboard() : nullptr;
}

void EmptyTheUndoStoreAfterEdit()
{
    if (InternalClipboard* undo = TheUndoStore()) undo->ClearStack();
}

// A base name the data view may trim in place.
std::string NameOrEmpty(const char* name) { return name ? name : ""; }

std::string Trimmed(const char* name)
{
    std::string s = NameOrEmpty(name);
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// The one range of a list holding exactly one value, as that value; -1 otherwise.
long TheSingleSelected(VoidPointerStack* ranges)
{
    if (CountSelectedInRanges(ranges) != 1) return -1;
    return SmallestSelectionRangeFirst(ranges);
}

// Every selected index of a range list (overlaps once each), -1 when one reaches index 0.
// Data indices are the cell numbers minus 1.
int BuildUndoIndexList(VoidPointerStack* ranges, std::vector<int32_t>& indexes)
{
    long count = 0;
    long* cells = CreateSortedListOfSelectionRanges(ranges, &count);
    if (!cells) return 0;
    int status = 1;
    if (cells[0] <= 0) {
        status = -1;
    } else {
        indexes.reserve(static_cast<size_t>(count));
        for (long i = 0; i < count; ++i) indexes.push_back(static_cast<int32_t>(cells[i] - 1));
    }
    delete[] cells;
    return status;
}

} // namespace

// ---- announcing a change and the column caches ------------------------------------------------

void BXTableWindow::RefreshTheColumnCaches(int storedWidths, int popupValues, int popupPlaces)
{
    if (!dataView) return;
    const long variables = dataView->GetTheNumberOfVariables();
    if (!EnsureSufficientCellDimensionDef(0, variables + kColumnCacheReserve)) {
        SendCharMessage("@ tbw caches");
        return;
    }
    for (long j = 0; j < allocatedColumnCount; ++j) {
        columnTypeNumbers[j] =
            static_cast<uint8_t>(j < variables ? dataView->GetVariableMenuIntegerTypeNumFromVariableList(j) : 1);
        columnWidths[j] = static_cast<uint16_t>(minimumColumnWidth);
    }
    if (storedWidths) SynchronizeWorksheetColumnWidthsWithToReflectDataBase();
    if (popupValues) MakeShureThePopoupControlsReflectTheTrueTypeSetting();
    if (popupPlaces) EnshureCorrectPopupControlPositions();
}

// ---- inserting ----------------------------------------------------------------------------------

int BXTableWindow::ExecuteInsertColumns(long position, long count, char* name)
{
    return ExecuteInsertColumns(position, count, name, 0);
}

// A type of 0 leaves the choice to the data view (numbers).
int BXTableWindow::ExecuteInsertColumns(long position, long count, char* name, int typeNumber)
{
    if (!dataView || count <= 0) return 0;
    long variable = -1;
    if (position >= 0) {
        variable = position - 1;
    } else if (formulaEditorDialog) {
        variable = formulaEditorColumn;
        if (variable < 0) return 0;
    } else {
        const long column = TheSingleSelected(columnRanges);
        if (column < 0) return 0;
        variable = column - 1;
    }
    // An open edit is stored first, into the column it was begun in: after the insert that
    // index may name another column.
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    const long before = dataView->GetTheNumberOfVariables();
    SynchronizeSheetObjectsColumnWidthsWithWorksheet();
    std::string base = NameOrEmpty(name);
    const int result = typeNumber > 0 ? dataView->InsertNewColumns(variable, base.data(), count, typeNumber)
                                      : dataView->InsertNewColumns(variable, base.data(), count);
    if (!result) return 0;
    // Index -1 (the object-name column) appends after the last variable.
    const long first = variable < 0 ? before : variable;
    for (long j = first; j < first + count; ++j) SetNewVariableColumnToDefaultNumericParametersForWindow(j);
    RefreshTheColumnCaches(1, 1, 1);
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    if (formulaEditorDialog) formulaEditorDialog->MessageFromWorkSheetToFormulaDialogThatNewVarHasBeenInserted();
    SetWindowHasUnsavedChanges(1);
    if (InternalClipboard* undo = TheUndoStore())
        undo->StackInsertColumnPos(static_cast<int32_t>(first), static_cast<int32_t>(count));
    return result;
}

int BXTableWindow::ExecuteInsertRows(long position, long count, char* name)
{
    if (!dataView || count <= 0) return 0;
    long object = -1;
    if (position >= 0) {
        object = position - 1;
    } else {
        const long row = TheSingleSelected(rowRanges);
        if (row < 0) return 0;
        object = row - 1;
    }
    const long before = dataView->GetTheNumberOfObjects();
    std::string base = NameOrEmpty(name);
    const int result = dataView->InsertNewRows(object, base.data(), count);
    if (!result) return 0;
    const long first = object < 0 ? before : object;
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceObjectsChanged, nullptr, 1);
    SetWindowHasUnsavedChanges(1);
    if (InternalClipboard* undo = TheUndoStore())
        undo->StackInsertRowPos(static_cast<int32_t>(first), static_cast<int32_t>(count));
    return result;
}

// ---- appending ----------------------------------------------------------------------------------

int BXTableWindow::ExecuteAppendColumns(long count, char* name) { return ExecuteAppendColumns(count, name, 0); }

// A type of 0 leaves the choice to the data view (numbers); that form, the menu's, shows
// its progress while the new columns are set up.
int BXTableWindow::ExecuteAppendColumns(long count, char* name, int typeNumber)
{
    if (!dataView || count <= 0) return 0;
    const long before = dataView->GetTheNumberOfVariables();
    SynchronizeSheetObjectsColumnWidthsWithWorksheet();
    std::string base = NameOrEmpty(name);
    const int result = typeNumber > 0 ? dataView->InsertNewColumns(-1, base.data(), count, typeNumber)
                                      : dataView->InsertNewColumns(-1, base.data(), count);
    if (!result) return 0;
    EmptyTheUndoStoreAfterEdit();
    GlobalApplicationClass* app = typeNumber > 0 ? nullptr : TheGlobalApplicationClass;
    long progress = 0;
    char updating[] = "Updating Repository: Be Patient";
    char defaults[] = "Setting Default Numeric Parameters";
    if (app) app->ActionAlert(&progress, count, updating);
    for (long j = before; j < before + count; ++j) {
        if (app) app->ActionAlert(&progress, count, defaults);
        SetNewVariableColumnToDefaultNumericParametersForWindow(j);
        // A new column's sub type tells numbers from texts only; a date, a time or another
        // kind of number is its description's main type, which is what a pipeline reads of
        // each member, so it is set before the users are told of the column.
        if (typeNumber > 0 && typeNumber != kMenuNumber && typeNumber != kMenuText)
            ChangeTheMainVariableType(j, GetVariableMainTypeFromPositionInMenuList(typeNumber));
    }
    RefreshTheColumnCaches(1, 1, 0);
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    if (formulaEditorDialog) formulaEditorDialog->MessageFromWorkSheetToFormulaDialogThatNewVarHasBeenInserted();
    SetWindowHasUnsavedChanges(1);
    return result;
}

// For builders that fill the sheet first and show it afterwards: no widths are kept, and
// nobody is told.
int BXTableWindow::ExecuteAppendColumnsWithoutNotifyingUsers(long count, char* baseName)
{
    if (!dataView || count <= 0) return 0;
    std::string base = NameOrEmpty(baseName);
    const int result = dataView->InsertNewColumns(-1, base.data(), count);
    if (!result) return 0;
    EmptyTheUndoStoreAfterEdit();
    RefreshTheColumnCaches(0, 1, 0);
    return result;
}

int BXTableWindow::ExecuteAppendColumnNewWSHighSpeed(char* name, int typeNumber)
{
    if (!dataView) return 0;
    std::string base = name && name[0] ? name : "Var";
    return dataView->InsertNewColumnAtPositionAdd_Num(-1, base.data(), typeNumber);
}

void BXTableWindow::SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition()
{
    EmptyTheUndoStoreAfterEdit();
    RefreshTheColumnCaches(0, 1, 0);
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    if (formulaEditorDialog) formulaEditorDialog->MessageFromWorkSheetToFormulaDialogThatNewVarHasBeenInserted();
    SetWindowHasUnsavedChanges(1);
}

int BXTableWindow::ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char* name)
{
    return ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(name, 0);
}

int BXTableWindow::ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char* name, int typeNumber)
{
    if (!dataView || !dataView->GetVariableList()) return 0;
    std::string wanted = Trimmed(name);
    // As the data view finds a member's variable: without regard to case, so that a pipeline
    // whose worksheets spell the name differently adds no second column.
    auto find = [&]() -> long {
        SearchableBxNamedObjectList* list = dataView->GetVariableList();
        return list ? list->DoesItExistReturnAbsolutePosBinarySearch(wanted.c_str()) : -1;
    };
    if (long v = find(); v >= 0) return static_cast<int>(v + 1);
    if (!ExecuteAppendColumns(1, wanted.data(), typeNumber)) return 0;
    const long v = find();
    if (v < 0) return 0;
    // A value in the last row gives the column storage for every row.
    const long last = dataView->GetTheNumberOfObjects() - 1;
    if (last < 0) return 1;
    dataView->SetValue(last, v, 0.0);
    return dataView->SetValue(last, v, UNDEFINED_VALUE) ? 1 : 0;
}

int BXTableWindow::ExecuteAppendRows(long count, const char* name)
{
    const int result = ExecuteAppendRowsNoInvalOrMessaging(count, name);
    if (!result) return 0;
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceObjectsChanged, nullptr, 1);
    return result;
}

int BXTableWindow::ExecuteAppendRowsNoInvalOrMessaging(long count, const char* name)
{
    if (!dataView || count <= 0) return 0;
    std::string base = NameOrEmpty(name);
    const int result = dataView->AppendNewRows(base.data(), count);
    if (!result) return 0;
    EmptyTheUndoStoreAfterEdit();
    SetWindowHasUnsavedChanges(1);
    return result;
}

int BXTableWindow::ExecuteAppendRowsWithValues(char** names, ObjectParameters* const* records,
                                               const std::vector<RowRunValues>& values, long count)
{
    if (!dataView || !names || count <= 0) return 0;
    const long before = dataView->GetTheNumberOfObjects();
    if (before < 0 || count > 0x7FFFFFFF - before) return 0;
    // Each name trimmed of its spaces, as an appended row's name is (a deque keeps the
    // copies where they were made).
    std::vector<char*> trimmed(names, names + count);
    std::deque<std::string> copies;
    for (long k = 0; k < count; ++k) {
        const char* name = names[k] ? names[k] : "";
        const size_t length = std::strlen(name);
        if (names[k] && (length == 0 || (name[0] != ' ' && name[length - 1] != ' '))) continue;
        copies.push_back(Trimmed(name));
        trimmed[static_cast<size_t>(k)] = copies.back().data();
    }
    const int answer = dataView->InsertObjectRuns({RowRun{static_cast<int32_t>(before), static_cast<int32_t>(count)}},
                                                  trimmed.data(), records, values);
    if (answer == -2) return -2;
    if (answer == 0) return 0;
    // Rows came (also when a column could not follow): the sheet is told as an append is.
    EmptyTheUndoStoreAfterEdit();
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceObjectsChanged, nullptr, 1);
    return answer == 1 ? 1 : 0;
}

// ---- the undo lists of a deletion ---------------------------------------------------------------

// A selection that reaches the names cannot be put back; the store then holds nothing, so
// that Undo does nothing rather than half of something.
namespace {

// The undo store's index list from a row or column selection, recorded as `define` does.
int RecordTheUndoIndexList(VoidPointerStack* ranges,
                           void (InternalClipboard::*define)(const int32_t*, int32_t))
{
    InternalClipboard* undo = TheUndoStore();
    if (!undo) return 0;
    std::vector<int32_t> indexes;
    const int status = BuildUndoIndexList(ranges, indexes);
    if (status < 0) {
        SendCharMessage("@Cannot del Object Colum sdhere");
        SysBeep(10);
    }
    if (status <= 0) {
        undo->ClearStack();
        return 0;
    }
    (undo->*define)(indexes.data(), static_cast<int32_t>(indexes.size()));
    return undo->IsThereAnUndoObject();
}

} // namespace

int BXTableWindow::ProvideVariableIndicesToUndoClipboard()
{
    return RecordTheUndoIndexList(columnRanges, &InternalClipboard::DefineTheExistingDataAsDeletedColumns);
}

int BXTableWindow::ProvideObjectIndicesToUndoClipboard()
{
    return RecordTheUndoIndexList(rowRanges, &InternalClipboard::DefineTheExistingDataAsDeletedRows);
}

int BXTableWindow::ProvideVariableIndicesToUndoClipboardOverWrittenData()
{
    return RecordTheUndoIndexList(columnRanges, &InternalClipboard::DefineTheExistingDataAsOverWrittenColumnDataColumns);
}

// ---- deleting -----------------------------------------------------------------------------------

int BXTableWindow::ExecuteDeleteColumns()
{
    if (!columnRanges || !dataView) {
        SendCharMessage("Bug ExecuteDeleteColumns no disc sel");
        return 0;
    }
    variableSelectionChanged = 1;
    CleanUpForSuperfluousDiscontinuousSelections();
    CopyVariableSelectionsToClipboard(1);
    ProvideVariableIndicesToUndoClipboard();

    const long variables = dataView->GetTheNumberOfVariables();
    long count = 0;
    long* columns = CreateSortedListOfSelectionRanges(columnRanges, &count);
    if (!columns || !GrowTheTablesToReach(variables)) {
        delete[] columns;
        SendCharMessage("Mem er cre lvlist in execdelcol");
        EmptyTheUndoStoreAfterEdit();
        return 0;
    }
    struct Doomed {
        std::string name;
        long variable;
        uint8_t type;   // its cached type, for a variable that stays after all
    };
    std::vector<Doomed> names;
    for (long i = 0; i < count; ++i) {
        const long column = columns[i];
        if (column == 0) {
            SendCharMessage("@Cannot del Object Colum here");
            SysBeep(10);
            continue;
        }
        if (column - 1 >= variables) break;   // sorted: the rest lie beyond the data too
        const char* name = dataView->GetPointerToVariableName(column - 1);
        if (!name) {
            SendCharMessage("ExecuteDeleteColumns na Null from vlist");
            continue;
        }
        if (std::none_of(names.begin(), names.end(), [&](const Doomed& d) { return d.name == name; }))
            names.push_back({name, column - 1, columnTypeNumbers[column - 1]});
        columnTypeNumbers[column - 1] = kColumnBeingDeleted;
    }
    delete[] columns;
    for (const Doomed& d : names) {
        if (dataView->DeleteVariable(d.name.c_str())) continue;
        SendCharMessage("@kkkk819jjker6", d.name.c_str());
        columnTypeNumbers[d.variable] = d.type;   // a variable that stays keeps its place in the caches
    }

    ClearAllSelections();
    // The caches close up over the deleted columns; the freed entries at the end take the
    // view's types and the default width.
    const long remaining = dataView->GetTheNumberOfVariables();
    long to = 0;
    for (long from = 0; from < allocatedColumnCount; ++from) {
        if (columnTypeNumbers[from] == kColumnBeingDeleted) continue;
        columnTypeNumbers[to] = columnTypeNumbers[from];
        columnWidths[to] = columnWidths[from];
        ++to;
    }
    for (; to < allocatedColumnCount; ++to) {
        columnTypeNumbers[to] =
            static_cast<uint8_t>(to < remaining ? dataView->GetVariableMenuIntegerTypeNumFromVariableList(to) : 1);
        columnWidths[to] = static_cast<uint16_t>(minimumColumnWidth);
    }
    MakeShureThePopoupControlsReflectTheTrueTypeSetting();
    EnshureCorrectPopupControlPositions();
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    SetWindowHasUnsavedChanges(1);
    return 1;
}

int BXTableWindow::ExecuteDeleteRows()
{
    if (!rowRanges || !dataView) {
        SendCharMessage("@ no disc sel22");
        return 0;
    }
    CleanUpForSuperfluousDiscontinuousSelections();
    CopyObjectSelectionsToClipboard(1);
    const int recorded = ProvideObjectIndicesToUndoClipboard();

    long count = 0;
    long* rows = CreateSortedListOfSelectionRanges(rowRanges, &count);
    if (!rows) {
        SendCharMessage("failed to allocate oblist");
        EmptyTheUndoStoreAfterEdit();
        return 0;
    }
    // The selected rows in the order the undo record keeps them (the header row aside).
    std::vector<int32_t> indexes;
    for (long i = 0; i < count; ++i) {
        if (rows[i] == 0) {
            SendCharMessage("@cannot del var row here");
            SysBeep(10);
            continue;
        }
        indexes.push_back(static_cast<int32_t>(rows[i] - 1));
    }
    delete[] rows;

    // Only rows that exist can go; the runs are of those.
    const long objects = dataView->GetTheNumberOfObjects();
    const int32_t existing = static_cast<int32_t>(
        std::lower_bound(indexes.begin(), indexes.end(), static_cast<int32_t>(objects)) - indexes.begin());
    const std::vector<IndexRun> runs = RunsOfConsecutiveIndices(indexes.data(), existing);
    int32_t failedRun = -1;
    // One worksheet deletes every run in one pass; otherwise the runs go one by one, the
    // last first, and the first that fails stops the rest.
    std::vector<RowRun> together;
    together.reserve(runs.size());
    for (const IndexRun& run : runs) together.push_back({run.start, run.length});
    const int batch = runs.empty() ? 1 : dataView->DeleteObjectRuns(together);
    if (batch == 0) {
        SendCharMessage("Could not del row delrow");
        failedRun = static_cast<int32_t>(runs.size()) - 1;  // none went
    } else if (batch == -1) {
        SendCharMessage("Could not del row delrow");  // the rows went, a column did not follow
    }
    for (int32_t r = static_cast<int32_t>(runs.size()) - 1; batch == -2 && r >= 0 && failedRun < 0; --r) {
        const IndexRun& run = runs[static_cast<size_t>(r)];
        const int ok = run.length == 1 ? dataView->DeleteObject(run.start) : dataView->DeleteObjects(run.start, run.length);
        if (!ok) {
            SendCharMessage("Could not del row delrow");
            failedRun = r;
        }
    }
    std::vector<uint8_t> gone = EntriesGoneWhenTheRunsWereDeleted(runs, failedRun);
    gone.resize(indexes.size(), 0);
    if (recorded) KeepOnlyTheDeletedRowsInTheUndoRecord(TheUndoStore(), indexes.data(),
                                                        static_cast<int32_t>(indexes.size()), gone);
    // Nothing went (a failed last run, or only rows past the data): nothing to tell.
    const int result = failedRun < 0 && batch != -1 ? 1 : 0;
    if (std::find(gone.begin(), gone.end(), 1) == gone.end()) return result;
    // Rows that went are gone for the users too, also when a later run failed.
    ClearAllSelections();
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceObjectsChanged, nullptr, 1);
    SetWindowHasUnsavedChanges(1);
    return result;
}

// ---- the menu commands --------------------------------------------------------------------------

void BXTableWindow::DoWorkSheetDeleteColumn() { ExecuteDeleteColumns(); }

void BXTableWindow::DoWorkSheetDeleteRow() { ExecuteDeleteRows(); }
