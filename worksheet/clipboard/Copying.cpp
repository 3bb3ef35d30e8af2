// The copy side of the worksheet window's clipboard: whole rows, whole columns, a
// rectangle of cells or the in-cell editor's text become the contents of the main
// clipboard (toUndo 0, published to the system clipboard at once) or of the undo store
// (toUndo 1, which never reaches the system clipboard). Clearing cells and putting a
// vector of numbers on the clipboard live here too.
//
// Every copy is one session on the chosen clipboard: the copied rows or columns (or the
// area), then one column per copied column left to right. Any failure ends the session
// empty, so a clipboard never holds half a copy.
#include "worksheet/selection/SelectionRanges.h"
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/ClipboardInternals.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/clipboard/ClipboardTextColumn.h"
#include "worksheet/clipboard/EditorText.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {


bool IsTextKind(const VariableDescription* description)
{
    const BXMainVariableType type = description->GetVariableMainType();
    return type == kBXText || type == kBXLocation;
}

InternalClipboard* ChosenClipboard(int toUndo)
{
    if (!TheGlobalApplicationClass) return nullptr;
    return toUndo ? TheApplicationClipboards()->GetUndoClipboard() : TheApplicationClipboards()->GetInternalClipboard();
}

// A number column sized for `count` rows carrying the variable's type, formats and unit.
DFPColumnDescription* NewNumberColumnLike(const VariableDescription* description, int32_t count)
{
    int ok = 0;
    auto* column = new (std::nothrow) DFPColumnDescription(count, &ok);
    if (!column || !ok) {
        delete column;
        return nullptr;
    }
    const BXMainVariableType type = description->GetVariableMainType();
    column->SetVariableType(type);
    BXNumericFormat format = 0;
    uint32_t decimals = 0;
    description->GetNumericFormat(&format, &decimals);
    column->SetVariableNumericFormat(static_cast<int32_t>(format), static_cast<int32_t>(decimals));
    BXNumericUnitType unitType = 0;
    BXNumericUnit unit = 0;
    double factor = 1.0;
    description->GetVariableUnit(&unitType, &unit, &factor);
    column->SetVariableUnit(static_cast<int32_t>(unitType), static_cast<int32_t>(unit), factor);
    if (type == kBXDate) {
        int selector = 1;
        const int extended = description->IsDateNewDateTimeFormat(&selector);
        if (extended)
            column->SetDateIsNewDateTimeFormat(extended, selector,
                                               const_cast<VariableDescription*>(description)
                                                   ->GetPointerToExtendedDateCustomFormatString());
    }
    return column;
}

// The column of variable `variable` (-1: the object names with their row records) over
// the given objects, added to the open session under `name`. 0 after a failure, which
// has already emptied the clipboard (or must be ended empty by the caller).
int AddCopiedColumn(InternalClipboard* clipboard, BXVirtualDataBase* view, long variable,
                    const std::vector<int32_t>& objects, const char* name)
{
    const auto count = static_cast<int32_t>(objects.size());
    if (variable < 0) {
        auto* names = new (std::nothrow) SearchableBxNamedObjectList();
        if (!names) return 0;
        for (int32_t object : objects) {
            const char* objectName = view->GetPointerToObjectName(object);
            ObjectParameters* record = view->GetObject(object);
            if (!objectName || !record) {
                SendCharMessage(objectName ? "@66gy0qp" : "@662gy0aaaqp", object + 1);
                continue;
            }
            ObjectParameters* clone = CreateObjectDataClone(record);
            int ok = 0;
            names->Insert(objectName, clone, &ok);
            if (!ok) {
                SendCharMessage("Bs 71l4m");
                DeleteObjectAndItsData(&clone);
                DeleteClipboardTextColumn(names);
                return 0;
            }
        }
        if (clipboard->AddTextColumn(name, names)) return 1;
        DeleteClipboardTextColumn(names);
        return 0;
    }
    VariableDescription* description = view->GetVariableDescriptionForTableWindow(variable);
    if (!description) return 0;
    if (IsTextKind(description)) {
        return AddTextColumnToTheClipboard(clipboard, name, count, [&](int32_t i) {
            const char* text = view->GetPointerToTextValue(objects[static_cast<size_t>(i)], variable);
            return text ? text : "";
        });
    }
    DFPColumnDescription* numbers = NewNumberColumnLike(description, count);
    if (!numbers) return 0;
    for (int32_t i = 0; i < count; ++i) {
        const double value = view->GetValue(objects[static_cast<size_t>(i)], variable);
        numbers->SetDFPvalueNo(i, value);
    }
    if (clipboard->AddDFPColumn(name, numbers)) return 1;
    delete numbers;
    return 0;
}

std::vector<int32_t> AllObjects(BXVirtualDataBase* view)
{
    std::vector<int32_t> objects(static_cast<size_t>(std::max(view->GetTheNumberOfObjects(), 0)));
    for (size_t i = 0; i < objects.size(); ++i) objects[i] = static_cast<int32_t>(i);
    return objects;
}

} // namespace

// ---- rows, columns and areas ------------------------------------------------------------------

void BXTableWindow::CopyObjectSelectionsToClipboard(int toUndo)
{
    InternalClipboard* clipboard = ChosenClipboard(toUndo);
    const long first = FirstObjectSelected();
    const long last = LastObjectSelected();
    if (!clipboard || !dataView || first < 0) return;
    std::vector<int32_t> objects;
    clipboard->StartANewCopySession();
    const long existing = dataView->GetTheNumberOfObjects();
    auto take = [&](long row) {
        clipboard->PrivideAWorksheetCopyIndex(static_cast<int32_t>(row), kCopyByRows);
        // The header row travels as the copy's first index only: the names come from the
        // columns themselves.
        if (row > 0 && row - 1 < existing) objects.push_back(static_cast<int32_t>(row - 1));
    };
    // The selected rows in order from the ranges' sorted list: asking the ranges about each
    // row of the span walks them once per row, which thousands of scattered rows make slow.
    long listed = 0;
    if (long* rows = CreateSortedListOfSelectionRanges(rowRanges, &listed)) {
        for (long i = 0; i < listed; ++i)
            if (rows[i] >= first && rows[i] <= last) take(rows[i]);
        delete[] rows;
    } else {
        for (long row = first; row <= last; ++row)
            if (IsObjectCellObjectSelected(row)) take(row);
    }
    int ok = AddCopiedColumn(clipboard, dataView, -1, objects, "Objectname");
    const long variables = dataView->GetTheNumberOfVariables();
    for (long v = 0; ok && v < variables; ++v) {
        const char* name = dataView->GetPointerToVariableName(v);
        ok = AddCopiedColumn(clipboard, dataView, v, objects, name ? name : "");
    }
    clipboard->CopySessionFinished(ok);
}

void BXTableWindow::CopyVariableSelectionsToClipboard(int toUndo)
{
    const long first = FirstVariableSelected();
    const long last = LastVariableSelected();
    if (first < 0) return;
    // Selected columns beyond the data hold nothing to copy.
    const long existing = dataView ? dataView->GetTheNumberOfVariables() : 0;
    std::vector<long> variables;
    for (long column = first; column <= last && column <= existing; ++column)
        if (IsVariableCellVariableSelected(column)) variables.push_back(column - 1);
    CopyTheseVariableSelectionsToClipboard(variables.data(), static_cast<long>(variables.size()), toUndo);
}

void BXTableWindow::CopyTheseVariableSelectionsToClipboard(long* variables, long count, int toUndo)
{
    InternalClipboard* clipboard = ChosenClipboard(toUndo);
    if (!clipboard || !dataView || !variables || count <= 0) return;
    const std::vector<int32_t> objects = AllObjects(dataView);
    clipboard->StartANewCopySession();
    int ok = 1;
    for (long i = 0; ok && i < count; ++i) {
        const long variable = variables[i] < 0 ? -1 : variables[i];
        clipboard->PrivideAWorksheetCopyIndex(static_cast<int32_t>(variable + 1), kCopyByColumns);
        const char* name = variable < 0 ? "ObjectName" : dataView->GetPointerToVariableName(variable);
        ok = AddCopiedColumn(clipboard, dataView, variable, objects, name ? name : "");
    }
    clipboard->CopySessionFinished(ok);
}

void BXTableWindow::CopyCellSelectionsToClipboard(longRect* area, int toUndo)
{
    InternalClipboard* clipboard = ChosenClipboard(toUndo);
    if (!clipboard || !dataView) return;
    longRect cells{};
    if (area) {
        cells = *area;
    } else {
        if (cellSelection.left == -1) return;
        cells = longRect{cellSelection.top - 1, cellSelection.bottom - 1, cellSelection.left - 1,
                         cellSelection.right - 1};
    }
    // Only cells that exist are copied: the area is cut back to the last variable and the
    // last object, and the clipboard records the area it really holds. An undo copy of no
    // cells at all still replaces the store's old record, so that Undo after an edit
    // beyond the data never takes back an older, unrelated step.
    auto nothingToCopy = [&]() {
        if (toUndo) clipboard->ClearStack();
    };
    const long variables = dataView->GetTheNumberOfVariables();
    const long objects = dataView->GetTheNumberOfObjects();
    if (variables <= 0 || objects <= 0 || cells.left >= variables || cells.top >= objects) return nothingToCopy();
    cells.left = std::max<int32_t>(cells.left, -1);
    cells.top = std::max<int32_t>(cells.top, -1);
    cells.right = static_cast<int32_t>(std::min<long>(cells.right, variables - 1));
    cells.bottom = static_cast<int32_t>(std::min<long>(cells.bottom, objects - 1));
    if (cells.right < cells.left || cells.bottom < cells.top) return nothingToCopy();

    std::vector<int32_t> rows;
    for (int32_t object = std::max<int32_t>(cells.top, 0); object <= cells.bottom; ++object) rows.push_back(object);
    clipboard->StartANewCopySession();
    const longRect recorded{cells.top + 1, cells.bottom + 1, cells.left + 1, cells.right + 1};
    clipboard->ProvideTheContinuousCopyArea(&recorded);
    int ok = 1;
    for (long column = cells.left; ok && column <= cells.right; ++column) {
        const char* name = column < 0 ? "" : dataView->GetPointerToVariableName(column);
        ok = AddCopiedColumn(clipboard, dataView, column, rows, name ? name : "");
    }
    clipboard->CopySessionFinished(ok);
}

void BXTableWindow::PutAreaOntoUndoClipboard(longRect* area)
{
    if (area) CopyCellSelectionsToClipboard(area, 1);
}

// ---- the copy command and publication -------------------------------------------------------------

void BXTableWindow::ClearCurrentSrapAndPutTextFlavorOfOurSelectionToScrap()
{
    InternalClipboard* clipboard = ChosenClipboard(0);
    if (!clipboard) {
        Core_Sys_Beep(100);
        return;
    }
    clipboard->CopyAnyTextStuffToScrap();
}

void BXTableWindow::CopyAnySelectionToClipboard()
{
    if (AreThereAnyObjectSelections()) {
        CopyObjectSelectionsToClipboard(0);
    } else if (AreThereAnyVariableSelections()) {
        CopyVariableSelectionsToClipboard(0);
    } else if (cellSelection.left != -1) {
        CopyCellSelectionsToClipboard(nullptr, 0);
    } else {
        // The editor's text publishes itself as it is stored.
        if (HasAnEditControlOrPseudo()) CopyTextControlSelectionToClipboard(0);
        return;
    }
    ClearCurrentSrapAndPutTextFlavorOfOurSelectionToScrap();
}

// ---- clearing ---------------------------------------------------------------------------------

void BXTableWindow::ClearCellSelections()
{
    CopyCellSelectionsToClipboard(nullptr, 1);
    ClearWhatCanBeClearedOfCellSelections();
}

void BXTableWindow::ClearWhatCanBeClearedOfCellSelections()
{
    if (dataView && cellSelection.left != -1) {
        // The names are never cleared, and cells beyond the data are left alone: storing
        // into them would make the rows and columns that a clear must not create.
        const long lastColumn = std::min<long>(cellSelection.right - 1, dataView->GetTheNumberOfVariables() - 1);
        const long lastRow = std::min<long>(cellSelection.bottom - 1, dataView->GetTheNumberOfObjects() - 1);
        for (long column = std::max<long>(cellSelection.left - 1, 0); column <= lastColumn; ++column)
            for (long row = std::max<long>(cellSelection.top - 1, 0); row <= lastRow; ++row)
                dataView->SetValueByTextRepresentationOfValue(row, column, "");
    }
    InvalidateDrawingArea();
}

// ---- a vector of numbers ----------------------------------------------------------------------

void BXTableWindow::CopyThisDFPVectorToClipboard(double* values, long count, int asColumn)
{
    InternalClipboard* clipboard = ChosenClipboard(0);
    if (!clipboard || !values || count <= 0) return;
    clipboard->StartANewCopySession();
    const int32_t n = static_cast<int32_t>(std::min<long>(count, INT32_MAX - 1));
    const longRect area = asColumn ? longRect{1, n, 1, 1} : longRect{1, 1, 1, n};
    clipboard->ProvideTheContinuousCopyArea(&area);
    auto newColumn = [](int32_t size) -> DFPColumnDescription* {
        int ok = 0;
        auto* column = new (std::nothrow) DFPColumnDescription(size, &ok);
        if (column && !ok) {
            delete column;
            return nullptr;
        }
        if (column) {
            column->SetVariableType(0);
            column->SetVariableNumericFormat(0, 4);
            column->SetVariableUnit(0, 0, 1.0);
        }
        return column;
    };
    int ok = 1;
    for (int32_t c = 0; ok && c < (asColumn ? 1 : n); ++c) {
        DFPColumnDescription* column = newColumn(asColumn ? n : 1);
        if (!column) {
            ok = 0;
            break;
        }
        for (int32_t i = 0; i < (asColumn ? n : 1); ++i) column->SetDFPvalueNo(i, values[asColumn ? i : c]);
        ok = clipboard->AddDFPColumn("Var", column);
        if (!ok) delete column;
    }
    clipboard->CopySessionFinished(ok);
    if (ok) ClearCurrentSrapAndPutTextFlavorOfOurSelectionToScrap();
}

// ---- the in-cell editor ------------------------------------------------------------------------

void BXTableWindow::CopyTextControlSelectionToClipboard(int toUndo)
{
    InternalClipboard* clipboard = ChosenClipboard(toUndo);
    if (!clipboard || !HasAnEditControlOrPseudo()) return;
    std::string copied;
    if (editCellKind == 2) {
        const int type = GetVariableMenuIntTypeNum(editedVariable);
        LongDateRec date{};
        Str255 text{};
        // A classic date or a time is edited with a clock control: its value is copied whole.
        if ((type == kMenuDate || type == kMenuTime) && editControl &&
            GetClockDateTime(editControl, &date) == noErr) {
            if (type == kMenuTime)
                GetTimeStringfromDFP(GetTimeRecAsDFP(&date), &text);
            else
                GetDateStringfromDFP(GetDateRecAsDFP(&date), &text);
            copied.assign(reinterpret_cast<const char*>(text + 1), text[0]);
            clipboard->PutEditControlTextStringToClipboard(copied.c_str());
            return;
        }
    }
    if (editCellKind >= 0) {
        char text[kWorksheetEditorTextLimit + 2] = {};
        GetEditTextCharTextFromCOrP(text, static_cast<long>(kWorksheetEditorTextLimit + 1));
        text[kWorksheetEditorTextLimit] = 0;
        short start = 0;
        short end = 0;
        if (GetEditTextSelectionFromCOrP(&start, &end) != noErr) return;
        size_t from = 0;
        size_t to = 0;
        UTF8RangeOfUTF16Selection(text, std::strlen(text), start, end, &from, &to);
        copied.assign(text + from, to - from);
    }
    clipboard->PutEditControlTextStringToClipboard(copied.c_str());
}

void BXTableWindow::TheClipboardStatusForTextControl(int* hasSelection, int* editing)
{
    int selection = 0;
    int open = 0;
    if (HasAnEditControlOrPseudo() && editCellKind >= 0) {
        const int type = editCellKind == 2 ? GetVariableMenuIntTypeNum(editedVariable) : 0;
        open = 1;
        if (type == kMenuDate || type == kMenuTime) {
            selection = 1;
        } else {
            short start = 0;
            short end = 0;
            if (GetEditTextSelectionFromCOrP(&start, &end) == noErr) selection = start != end ? 1 : 0;
        }
    }
    if (hasSelection) *hasSelection = selection;
    if (editing) *editing = open;
}
