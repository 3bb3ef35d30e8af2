// Commands of the worksheet window that act on the selection as a whole: selecting
// columns by name, renaming the selected columns, colouring the selected cells' texts,
// and finding or treating the values out of the selected columns' control ranges.
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/selection/SelectionRanges.h"

namespace {

// The variable-name text as it is stored: at most 255 bytes.
constexpr size_t kVariableNameSize = 256;

// Whether the name holds the pattern, letter case aside; its first and last byte in
// *start and *end.
bool FindWithoutCase(const char* name, const char* pattern, int* start, int* end)
{
    // The end reported is the last matching byte itself, not the one after it, so a match is end -
    // start + 1 bytes long.
    return IsSubstringInStringCompareUpperCase(name, pattern, start, end, nullptr) != 0;
}

} // namespace

// ---- selection by name ------------------------------------------------------------------------

void BXTableWindow::DoSelectVariablesByName(int mode, char* text, int add)
{
    // Mode 1 compares only the first bytes of each name, as many as the text has, so it finds
    // names that begin with the text. Other modes find the text anywhere in the name. A null text
    // matches nothing, and the loop then never runs.
    CleanUpForSuperfluousDiscontinuousSelections();
    variableSelectionChanged = 1;
    // Kept as a table column, counted from 1, because column 0 holds the object names. It stays -1
    // when no name matches, and the scroll below is called with that value.
    long firstMatch = -1;
    long m = dataView ? dataView->GetTheNumberOfVariables() : 0;
    const long length = text ? static_cast<long>(std::strlen(text)) : 0;
    for (long v = 0; v < m && text; ++v) {
        const char* name = dataView->GetPointerToVariableName(v);
        if (!name) continue;
        int start = 0, end = 0;
        bool match = mode == 1 ? strcmpUpper(name, text, length) == 0 : FindWithoutCase(name, text, &start, &end);
        if (!match) continue;
        // Only the first match passes on the caller's add. Later matches pass 1, since a 0 there
        // would ask to replace the matches already selected. With add 0 and matches at variables 2
        // and 5, the calls are (3, 3, 0) and (6, 6, 1).
        SetVariableRangeCellSelection(v + 1, v + 1, firstMatch < 0 ? add : 1);
        if (firstMatch < 0) firstMatch = v + 1;
    }
    CleanUpForSuperfluousDiscontinuousSelections();
    ScrollTableViewToThisVariableAtBeginning(firstMatch);
    InvalidateDrawingArea();
}

// Compares whole names, with no length limit, and takes the first match in column order, since the
// loop ends once found is set. The result is 1 when a column was selected and 0 otherwise. Without
// a match no range is set, but the clean-ups, the scroll call and the redraw still take place.
int BXTableWindow::DoSelectSingleVariableByName(char* wanted)
{
    CleanUpForSuperfluousDiscontinuousSelections();
    variableSelectionChanged = 1;
    long found = -1;
    long m = dataView ? dataView->GetTheNumberOfVariables() : 0;
    for (long v = 0; v < m && wanted && found < 0; ++v) {
        const char* name = dataView->GetPointerToVariableName(v);
        if (name && strcmpUpper(name, wanted) == 0) found = v + 1;
    }
    if (found > 0) SetVariableRangeCellSelection(found, found, 0);
    CleanUpForSuperfluousDiscontinuousSelections();
    ScrollTableViewToThisVariableAtBeginning(found);
    InvalidateDrawingArea();
    return found > 0 ? 1 : 0;
}

// ---- renaming the selected columns ------------------------------------------------------------

void BXTableWindow::DoModifyVariableNameForSelectedColumns(int kind, char* find, char* text)
{
    // Nothing is renamed while column 0, the object names, is part of the selection, or while the
    // date format dialog exists.
    if (!dataView || !AreThereAnyVariableSelections() || IsVariableCellVariableSelected(0) || dateFormatDialog) return;
    // The list is a member, so one left by an earlier use is freed before the pointer is
    // overwritten.
    delete[] pendingColumnList;
    pendingColumnList = CreateSortedListOfAllVariableSelections(&pendingColumnCount);
    if (!pendingColumnList) pendingColumnCount = 0;
    // A null argument becomes an empty string. An empty pattern makes kinds 1 and 2 change
    // nothing, while an empty replacement makes them delete the text they find.
    const std::string pattern = find ? find : "";
    const std::string with = text ? text : "";
    for (long k = 0; k < pendingColumnCount; ++k) {
        long c = pendingColumnList[k];
        if (c < 1) continue;
        const char* current = dataView->GetPointerToVariableName(c - 1);
        if (!current) continue;
        std::string name = current;
        bool replaced = false;
        int start = 0, end = 0;
        switch (kind) {
        case 1:
            // Kind 1 replaces the beginning of the name. With pattern "temp" and replacement "T",
            // "Temp_in" becomes "T_in". The size test keeps out names shorter than the pattern.
            if (!pattern.empty() && strcmpUpper(name.c_str(), pattern.c_str(), static_cast<long>(pattern.size())) == 0 &&
                name.size() >= pattern.size()) {
                name.replace(0, pattern.size(), with);
                replaced = true;
            }
            break;
        case 2:
            // Kind 2 replaces the single occurrence the search reports, not every one. For
            // "MaxTemp1" and "temp", start is 3 and end is 6, so 4 bytes are replaced. The
            // positions are checked against the name before they are turned into unsigned sizes,
            // where a negative value would become huge.
            if (!pattern.empty() && FindWithoutCase(name.c_str(), pattern.c_str(), &start, &end) && start >= 0 &&
                end >= start && static_cast<size_t>(end) < name.size()) {
                name.replace(static_cast<size_t>(start), static_cast<size_t>(end - start + 1), with);
                replaced = true;
            }
            break;
        // Kinds 3 and 4 put the text before or after the name. They are not repeatable like the
        // upper-casing of kind 5: a column listed twice would get the text twice.
        case 3: name = with + name; replaced = true; break;
        case 4: name += with; replaced = true; break;
        case 5:
            // toupper is undefined for negative values other than EOF, and a plain char may be
            // negative for bytes above 127, hence the cast to unsigned char first.
            for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            replaced = true;
            break;
        default: break;
        }
        // Names that did not match are not written back, so SetVariableName is called just for
        // columns whose name was rebuilt.
        if (!replaced) continue;
        char stored[kVariableNameSize];
        // The rebuilt name may have outgrown the stored size, for example 250 bytes with a 10-byte
        // prefix. It is fitted into the fixed buffer before it goes to the data view.
        CopyTextWithinSize(stored, sizeof stored, name.c_str());
        dataView->SetVariableName(c - 1, stored, columnTypeNumbers);
    }
    delete[] pendingColumnList;
    // Pointer and count are reset together, so that the delete[] at the start of the next call
    // meets a null pointer and not freed memory.
    pendingColumnList = nullptr;
    pendingColumnCount = 0;
}

// ---- text colour of the selected cells --------------------------------------------------------

void BXTableWindow::SetColorForAllSelectedCells(RGBColor* colour)
{
    // A selection is a cell rectangle, a list of row ranges or a list of column ranges, and the
    // first one present in that order is coloured. In all three, row 0 is the header with the
    // variable names and column 0 holds the object names, so data rows and columns count from 1
    // while the data view counts from 0.
    if (!dataView || !colour) return;
    const long n = dataView->GetTheNumberOfObjects();
    const long m = dataView->GetTheNumberOfVariables();
    bool drawnNameChanged = false;
    // Colours the names of the objects in the given table rows, clamped to 1..n. It also notes
    // whether any of these names is to be drawn, which decides below whether a message goes out.
    auto objectNameColour = [&](long firstRow, long lastRow) {
        for (long row = std::max<long>(firstRow, 1); row <= std::min(lastRow, n); ++row) {
            if (ObjectParameters* record = dataView->GetObject(row - 1)) {
                SetObjectTextColor(record, *colour);
                drawnNameChanged = drawnNameChanged || IsNameToBeDrawn(record);
            }
        }
    };
    // Takes table rows but a 0-based variable, and passes an inclusive 0-based row range on. Rows
    // 0..5 in a table of 3 objects become 0..2. A range holding just the header row ends up with
    // first > last and is skipped.
    auto valueColour = [&](long firstRow, long lastRow, long variable) {
        long first = std::max<long>(firstRow, 1), last = std::min(lastRow, n);
        if (variable >= 0 && variable < m && first <= last) dataView->SetValueColor(first - 1, last - 1, variable, colour);
    };
    if (cellSelection.left != -1) {
        const longRect& s = cellSelection;
        for (long c = s.left; c <= s.right && c <= m; ++c) {
            if (c == 0) {
                objectNameColour(s.top, s.bottom);
                continue;
            }
            valueColour(s.top, s.bottom, c - 1);
            // The variable's name is coloured only when the rectangle reaches up into the header
            // row.
            if (s.top <= 0) dataView->SetVariableNameColor(c - 1, colour);
        }
    } else if (rowRanges) {
        for (void* p = rowRanges->GetFirst(); p; p = rowRanges->GetNext()) {
            auto* r = static_cast<SelectionRange*>(p);
            // A row range that includes the header row takes in every variable name.
            if (r->first <= 0 && r->last >= 0)
                for (long v = 0; v < m; ++v) dataView->SetVariableNameColor(v, colour);
            for (long v = 0; v < m; ++v) valueColour(r->first, r->last, v);
            objectNameColour(r->first, r->last);
        }
    } else if (columnRanges) {
        for (void* p = columnRanges->GetFirst(); p; p = columnRanges->GetNext()) {
            auto* r = static_cast<SelectionRange*>(p);
            // A column range that includes column 0 takes in every object name. The loop below
            // then starts at column 1, so a range 0..3 over 2 variables colours columns 1 and 2.
            if (r->first <= 0 && r->last >= 0) objectNameColour(1, n);
            for (long c = std::max<long>(r->first, 1); c <= std::min<long>(r->last, m); ++c) {
                dataView->SetVariableNameColor(c - 1, colour);
                valueColour(1, n, c - 1);
            }
        }
    }
    // Value and variable name colours cause no message; only a changed object name that is drawn
    // does. A hosted window reports its owner's data view in place of its own.
    if (drawnNameChanged && TheGlobalApplicationClass) {
        if (!hosted)
            TheApplicationMessageHub()->ObjectPropertiesChangedByTableWindow(dataView);
        else if (ownerDataView)
            TheApplicationMessageHub()->ObjectPropertiesChangedByTableWindow(ownerDataView);
        else
            SendCharMessage("No owner view for the object colours");
    }
    InvalidateDrawingArea();
}

// ---- values out of the control range ------------------------------------------------------------

namespace {

// The selected data columns (0-based variables, range order) whose range control is on.
std::vector<std::pair<long, VariableDescription*>> ControlledColumns(VoidPointerStack* columns, BXVirtualDataBase* view)
{
    std::vector<std::pair<long, VariableDescription*>> out;
    if (!columns || !view) return out;
    const long m = view->GetTheNumberOfVariables();
    for (void* p = columns->GetFirst(); p; p = columns->GetNext()) {
        auto* r = static_cast<SelectionRange*>(p);
        // Clamping to 1..m leaves out the object name column and any columns past the last
        // variable.
        for (long c = std::max<long>(r->first, 1); c <= std::min<long>(r->last, m); ++c) {
            VariableDescription* description = view->GetVariableDescriptionForTableWindow(c - 1);
            if (description && description->GetRangeControlState()) out.emplace_back(c - 1, description);
        }
    }
    return out;
}

// Both limits belong to the range: with 0 and 10, the value 10 is inside and 10.5 is out. An
// undefined value is never out of range, so the actions below leave missing data alone.
bool OutOfRange(double value, VariableDescription* description)
{
    if (value == UNDEFINED_VALUE) return false;
    double low = 0.0, high = 0.0;
    description->GetRangeControlValues(&low, &high);
    return value < low || value > high;
}

} // namespace

// Returns at the first offending value. The limits are read once for a column and compared here
// directly, where OutOfRange would fetch them again for each value.
int BXTableWindow::AreThereAnyColumnsWithSelectionAndActualOutOfRange()
{
    if (!columnRanges || !dataView) return 0;
    const long n = dataView->GetTheNumberOfObjects();
    if (n <= 0) return 0;
    // Each column's values come out in one pass: this runs before every menu is shown, over
    // as many selected columns as there are.
    std::vector<double> values;
    for (auto [variable, description] : ControlledColumns(columnRanges, dataView)) {
        // The buffer is reused, so it is reset for each column. An entry the fill leaves untouched
        // then counts as undefined and not as the previous column's value.
        values.assign(static_cast<size_t>(n), UNDEFINED_VALUE);
        dataView->FillInDFPVector(values.data(), variable, 0);
        double low = 0.0, high = 0.0;
        description->GetRangeControlValues(&low, &high);
        for (double value : values)
            if (value != UNDEFINED_VALUE && (value < low || value > high)) return 1;
    }
    return 0;
}

// Actions 1 to 3 treat the out-of-range values: 1 makes them undefined, 2 deactivates their
// objects, 3 sets or clears activity by the value. Actions 4 and 5 only search and scroll,
// forwards and backwards. The result is 0 when nothing was found, the user declined or the action
// is unknown.
int BXTableWindow::ActionOnColumnsSelectedAndOutOfRange(int action)
{
    if (!columnRanges || !dataView) return 0;
    const long n = dataView->GetTheNumberOfObjects();
    const auto columns = ControlledColumns(columnRanges, dataView);
    if (action == 4 || action == 5) {
        // The next (previous) object row beyond the visible ones with a value out of range.
        long foundRow = -1, foundVariable = -1;
        for (auto [variable, description] : columns) {
            // Each column is scanned up to its first hit, and the nearest row over all columns
            // wins. Hits at row 12 in one column and row 9 in another give row 9; on a tie the
            // column listed first is kept.
            if (action == 4) {
                for (long row = lastVisibleObject + 1; row < n; ++row)
                    if (OutOfRange(dataView->GetValue(row, variable), description)) {
                        if (foundRow < 0 || row < foundRow) foundRow = row, foundVariable = variable;
                        break;
                    }
            } else {
                // The backward scan starts just above anchorObject, and within the data if that
                // lies past the end: anchorObject 20 with 15 objects starts at row 14. A separate
                // test for "none yet" is not needed, because foundRow starts at -1, below any row.
                for (long row = std::min<long>(anchorObject, n) - 1; row >= 0; --row)
                    if (OutOfRange(dataView->GetValue(row, variable), description)) {
                        if (row > foundRow) foundRow = row, foundVariable = variable;
                        break;
                    }
            }
        }
        if (foundRow < 0) return 0;
        // The scrolls count rows and columns from 1.
        if (foundVariable < anchorVariable || foundVariable > lastVisibleVariable)
            ScrollTableViewToThisVariableAtBeginning(foundVariable + 1);
        ScrollTableViewToThisObjectAtTop(foundRow + 1);
        return 1;
    }
    if (action < 1 || action > 3) return 0;
    // Asked before the first value is touched, since the old values are not kept anywhere. The
    // other actions change only activity flags and go ahead unasked.
    if (action == 1 &&
        !ShallWeProceedWithThisOperation("Setting the out-of-range data of selected variables to undefined cannot be "
                                         "undone !",
                                         "Do you still want to proceed with setting the out of range values to "
                                         "undefined  ?"))
        return 0;
    for (auto [variable, description] : columns) {
        for (long row = 0; row < n; ++row) {
            double value = dataView->GetValue(row, variable);
            ObjectParameters* record = action == 1 ? nullptr : dataView->GetObject(row);
            if (action == 1) {
                if (OutOfRange(value, description)) dataView->SetValue(row, variable, UNDEFINED_VALUE);
            } else if (action == 2) {
                // Action 2 only deactivates: an object whose value is in range keeps the flag it
                // had. Action 3 also activates it, but an undefined value leaves the flag
                // unchanged.
                if (record && OutOfRange(value, description)) ClearActiveFlag(record);
            } else if (record && value != UNDEFINED_VALUE) {
                if (OutOfRange(value, description))
                    ClearActiveFlag(record);
                else
                    SetActiveFlag(record);
            }
        }
    }
    if (action == 1) {
        InvalidateDrawingArea();
    } else if (GetWindowPtr()) {
        // Only the placards show activity.
        Rect content;
        GetContentRect(content);
        // The rectangle is cut down to the placard and object name columns at the left, so the
        // data cells are not redrawn for a change of flags. Rect holds 16-bit coordinates, hence
        // the cast.
        content.right = static_cast<short>(placardColumnWidth + objectNameColumnWidth);
        InvalWindowRect(GetWindowPtr(), &content);
    }
    SetWindowHasUnsavedChanges(1);
    // A hosted window sends the message in its owner's name, and sends none when it has no owner.
    // The palette call below is made in either case.
    if (TheGlobalApplicationClass) {
        if (!hosted)
            TheApplicationMessageHub()->MessageFromSourceToUser(kSourceObjectsChanged, this, nullptr);
        else if (ownerWindow)
            TheApplicationMessageHub()->MessageFromSourceToUser(kSourceObjectsChanged, ownerWindow, nullptr);
    }
    HandleVariableListPaletteAfterDatabaseChange(kSourceObjectsChanged);
    return 1;
}
