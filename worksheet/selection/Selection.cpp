// The worksheet window's selection: the continuous cell rectangle, or whole rows, or whole
// columns, never two kinds at once. Rows and columns are window cell coordinates (row 0
// the variable-name row, column 0 the object-name column). Every change of the column
// ranges sets variableSelectionChanged, so that the variables' own selection flags are
// brought in line after the click or before the next menu.
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <climits>

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"
#include "worksheet/selection/SelectionRanges.h"

namespace {

// A left of -1 alone marks "no rectangle", so no other field needs testing and a real rectangle
// must never have that left.
bool HasContinuousSelection(const longRect& r) { return r.left != -1; }

// All four edges belong to the rectangle: top 2, bottom 2, left 3, right 3 is the single cell in
// row 2, column 3.
bool InRect(const longRect& r, long row, long column)
{
    return row >= r.top && row <= r.bottom && column >= r.left && column <= r.right;
}

// A list that exists holds a range; an empty one is a fault that is logged and read as none.
bool ListHoldsRanges(VoidPointerStack* list)
{
    if (!list) return false;
    if (list->Howmany() > 0) return true;
    SendCharMessage("Not NULL but 0");
    return false;
}

// Counts are summed in 64 bits, while long has only 32 on some platforms; a larger count is cut to
// LONG_MAX instead of wrapping to a negative one.
long ClampToLong(int64_t n) { return static_cast<long>(std::min<int64_t>(n, LONG_MAX)); }

} // namespace

// ---- the counts of the data view ------------------------------------------------------------

namespace {
// Without a data view both counts are 0, so callers need no null test of their own.
long ObjectsOf(BXVirtualDataBase* view) { return view ? view->GetTheNumberOfObjects() : 0; }
long VariablesOf(BXVirtualDataBase* view) { return view ? view->GetTheNumberOfVariables() : 0; }
} // namespace

// ---- setting and changing ------------------------------------------------------------------

void BXTableWindow::SetCellSelection(long top, long bottom, long left, long right)
{
    DisposeSelectionRangeList(rowRanges);
    // Tested before the list is disposed of, because afterwards nothing tells that columns had
    // been selected and their variables' flags would not be brought in line.
    if (columnRanges) variableSelectionChanged = 1;
    DisposeSelectionRangeList(columnRanges);
    cellSelection = {static_cast<int32_t>(top), static_cast<int32_t>(bottom), static_cast<int32_t>(left),
                     static_cast<int32_t>(right)};
}

// Going through SetCellSelection drops the row and column ranges too and notes a lost column
// selection; the -1 in left then reads as no rectangle.
void BXTableWindow::ClearAllSelections()
{
    SetCellSelection(-1, -1, -1, -1);
}

// Shrinks whatever is selected to one cell: rows to the name cell of the topmost row, columns to
// the name cell of the leftmost column, a rectangle to its top left cell. With nothing selected it
// does nothing.
void BXTableWindow::SetSelectionToCellSelectionAtCurrentAnchor()
{
    if (rowRanges) {
        // The row must be read first, since SetCellSelection disposes of the list it comes from.
        int32_t row = SmallestSelectionRangeFirst(rowRanges);
        SetCellSelection(row, row, 0, 0);
    } else if (columnRanges) {
        int32_t column = SmallestSelectionRangeFirst(columnRanges);
        SetCellSelection(0, 0, column, column);
    } else if (HasContinuousSelection(cellSelection)) {
        cellSelection.bottom = cellSelection.top;
        cellSelection.right = cellSelection.left;
    }
}

// Moves the edges of the rectangle to the given cell, and may shrink it. From rows 2 to 5 and
// columns 2 to 5, the cell (3, 4) inside gives rows 2 to 3 and columns 2 to 4, while (1, 3) above
// gives rows 1 to 5 and columns 2 to 3. Without a rectangle the cell itself becomes one.
void BXTableWindow::ExtendCellSelection(long row, long column)
{
    DisposeSelectionRangeList(rowRanges);
    if (columnRanges) variableSelectionChanged = 1;
    DisposeSelectionRangeList(columnRanges);
    longRect& s = cellSelection;
    if (!HasContinuousSelection(s)) {
        s = {static_cast<int32_t>(row), static_cast<int32_t>(row), static_cast<int32_t>(column),
             static_cast<int32_t>(column)};
        return;
    }
    // A cell above moves only the top here and falls through to the column tests; a cell inside
    // pulls the bottom right corner to itself and is done.
    if (row < s.top) {
        s.top = static_cast<int32_t>(row);
    } else if (InRect(s, row, column)) {
        s.bottom = static_cast<int32_t>(row);
        s.right = static_cast<int32_t>(column);
        return;
    }
    // False after the top has just been moved to this row, so the bottom stays. For a cell beside
    // the rectangle it can also pull the bottom up: (3, 8) on rows 2 to 5 gives rows 2 to 3.
    if (row > s.top) s.bottom = static_cast<int32_t>(row);
    if (column < s.left)
        s.left = static_cast<int32_t>(column);
    else if (column > s.left)
        s.right = static_cast<int32_t>(column);
}

// Grows the rectangle just enough to hold the cell and never shrinks it, unlike
// ExtendCellSelection. A rectangle must exist already: starting from -1 the minimum would keep
// left at -1, which reads as none. Ranges are not expected here, so they are logged and dropped.
void BXTableWindow::ExpandCellSelection(long row, long column)
{
    if (rowRanges) {
        SendCharMessage("ExpandCellSelection: row ranges exist");
        DisposeSelectionRangeList(rowRanges);
    }
    if (columnRanges) {
        SendCharMessage("ExpandCellSelection: column ranges exist");
        variableSelectionChanged = 1;
        DisposeSelectionRangeList(columnRanges);
    }
    longRect& s = cellSelection;
    s.top = static_cast<int32_t>(std::min<long>(s.top, row));
    s.bottom = static_cast<int32_t>(std::max<long>(s.bottom, row));
    s.left = static_cast<int32_t>(std::min<long>(s.left, column));
    s.right = static_cast<int32_t>(std::max<long>(s.right, column));
}

// With add the new range joins the existing rows, otherwise it replaces them. Ranges may overlap
// after adding; the counts and lists merge them first. A result of 0 means the range could not be
// stored, and by then the rectangle and the columns are already gone.
int BXTableWindow::SetObjectRangeCellSelection(long first, long last, int add)
{
    cellSelection = {-1, -1, -1, -1};
    if (columnRanges) variableSelectionChanged = 1;
    DisposeSelectionRangeList(columnRanges);
    if (!add) DisposeSelectionRangeList(rowRanges);
    if (!AppendSelectionRange(rowRanges, static_cast<int32_t>(first), static_cast<int32_t>(last))) {
        SendCharMessage("Setobcelselrange mem err");
        return 0;
    }
    return 1;
}

// Takes its ends in either order: 5 and 2 select columns 2 to 5. The flag is raised before the
// range is stored, so a failure that leaves fewer columns selected is noticed as well.
int BXTableWindow::SetVariableRangeCellSelection(long a, long b, int add)
{
    cellSelection = {-1, -1, -1, -1};
    DisposeSelectionRangeList(rowRanges);
    if (!add) DisposeSelectionRangeList(columnRanges);
    variableSelectionChanged = 1;
    if (!AppendSelectionRange(columnRanges, static_cast<int32_t>(std::min(a, b)), static_cast<int32_t>(std::max(a, b)))) {
        SendCharMessage("Setvacelselrange mem err");
        return 0;
    }
    return 1;
}

// For callers that do not need to know which columns were added.
int BXTableWindow::ExtendVariableRangeCellSelection(long a, long b)
{
    long ignoredFirst = 0, ignoredLast = 0;
    return ExtendVariableRangeCellSelection(a, b, &ignoredFirst, &ignoredLast);
}

// Replaces all column ranges by one that spans them and the new columns, and reports the columns
// to update. From 3 to 5, adding 7 gives 3 to 7 and reports 6 to 7; adding 1 gives 1 to 5 and
// reports 1 to 2; adding 4 moves no end and reports -100 twice.
int BXTableWindow::ExtendVariableRangeCellSelection(long a, long b, long* changedFirst, long* changedLast)
{
    cellSelection = {-1, -1, -1, -1};
    DisposeSelectionRangeList(rowRanges);
    variableSelectionChanged = 1;
    bool hadRanges = columnRanges != nullptr;
    // The old ends must be read before the list is disposed of, and count only if hadRanges is
    // set.
    long oldFirst = SmallestSelectionRangeFirst(columnRanges);
    long oldLast = LargestSelectionRangeLast(columnRanges);
    long newFirst = std::min(a, b);
    long newLast = std::max(a, b);
    if (hadRanges) {
        newFirst = std::min(newFirst, oldFirst);
        newLast = std::max(newLast, oldLast);
    }
    DisposeSelectionRangeList(columnRanges);
    long firstOut = newFirst, lastOut = newLast;
    // With no earlier ranges, or when both ends moved, the whole new range is reported.
    if (hadRanges) {
        bool firstMoved = newFirst != oldFirst;
        bool lastMoved = newLast != oldLast;
        if (!firstMoved && !lastMoved) {
            firstOut = lastOut = -100;
        } else if (firstMoved && !lastMoved) {
            lastOut = oldFirst - 1;
        } else if (!firstMoved) {
            firstOut = oldLast + 1;
        }
    }
    // Either pointer may be null. Both are filled before the range is stored, so they are set even
    // when 0 is returned.
    if (changedFirst) *changedFirst = firstOut;
    if (changedLast) *changedLast = lastOut;
    if (!AppendSelectionRange(columnRanges, static_cast<int32_t>(newFirst), static_cast<int32_t>(newLast))) {
        SendCharMessage("Setvacelselrange mem err 2");
        return 0;
    }
    return 1;
}

// Takes one row out of the row selection. The rectangle and the column ranges are dropped first,
// also when the call then returns 0 because no row was selected.
int BXTableWindow::ClearObjectRangeCellSelection(long row)
{
    cellSelection = {-1, -1, -1, -1};
    if (columnRanges) variableSelectionChanged = 1;
    DisposeSelectionRangeList(columnRanges);
    if (!rowRanges) {
        SendCharMessage("Prog err ClearObjectRangeCellSelection: nothing to clear");
        return 0;
    }
    if (!RemoveFromSelectionRanges(rowRanges, static_cast<int32_t>(row))) {
        SendCharMessage("Setobcelselrange mem err 3");
        return 0;
    }
    return 1;
}

int BXTableWindow::ClearVariableRangeCellSelection(long column)
{
    cellSelection = {-1, -1, -1, -1};
    DisposeSelectionRangeList(rowRanges);
    if (!columnRanges) {
        SendCharMessage("Prog err ClearVariableRangeCellSelection: nothing to clear");
        return 0;
    }
    // Taking out the last column leaves columnRanges null, which is what the test below relies on.
    int status = RemoveFromSelectionRanges(columnRanges, static_cast<int32_t>(column));
    if (!status) SendCharMessage("Setvacelselrange mem err 3");
    // The trackers set the flag themselves once the drag is over.
    if (!columnRanges) variableSelectionChanged = 1;
    return status;
}

// Without keys it selects everything, header row 0 included, or inverts an existing row selection.
// Shift selects everything afresh, shift with option every second row, and option alone leaves
// nothing selected.
void BXTableWindow::ObjectRangeCellSelectionTrigger(int shift, int option)
{
    long n = ObjectsOf(dataView);
    cellSelection = {-1, -1, -1, -1};
    if (columnRanges) variableSelectionChanged = 1;
    DisposeSelectionRangeList(columnRanges);
    // Read before the list may be disposed of, since it decides between selecting and inverting.
    bool hadRows = ListHoldsRanges(rowRanges);
    if (shift || option) DisposeSelectionRangeList(rowRanges);
    if (n <= 0) {
        DisposeSelectionRangeList(rowRanges);
        return;
    }
    int status = 1;
    if (!shift && !option) {
        if (hadRows) {
            status = InvertSelectionRanges(rowRanges, 0, static_cast<int32_t>(n));
        } else {
            // The list may exist and yet be empty, in which case it was read as none and is
            // removed before a new range is added.
            DisposeSelectionRangeList(rowRanges);
            status = AppendSelectionRange(rowRanges, 0, static_cast<int32_t>(n));
        }
    } else if (shift && !option) {
        status = AppendSelectionRange(rowRanges, 0, static_cast<int32_t>(n));
    } else if (shift && option) {
        // Starts below the header row: five objects give rows 1, 3 and 5 as three separate ranges.
        // The first failure ends the loop.
        for (long row = 1; row <= n && status; row += 2)
            status = AppendSelectionRange(rowRanges, static_cast<int32_t>(row), static_cast<int32_t>(row));
    }
    if (!status) SendCharMessage("Setobcelselrange mem err 4");
}

// The counterpart for columns, with two differences: the ranges start at 1, so the object-name
// column is never part of them, and option clears the columns with or without shift.
void BXTableWindow::VariableRangeCellSelectionTrigger(int shift, int option)
{
    long m = VariablesOf(dataView);
    cellSelection = {-1, -1, -1, -1};
    DisposeSelectionRangeList(rowRanges);
    bool hadColumns = ListHoldsRanges(columnRanges);
    if (shift || option) DisposeSelectionRangeList(columnRanges);
    variableSelectionChanged = 1;
    if (option) return;
    int status = 1;
    if (!shift && hadColumns) {
        status = InvertSelectionRanges(columnRanges, 1, static_cast<int32_t>(m));
    } else {
        DisposeSelectionRangeList(columnRanges);
        if (m > 0) status = AppendSelectionRange(columnRanges, 1, static_cast<int32_t>(m));
    }
    if (!status) SendCharMessage("Setvacelselrange mem err 4");
}

// Only one kind of range exists at a time, so merging one list is enough.
void BXTableWindow::CleanUpForSuperfluousDiscontinuousSelections()
{
    if (rowRanges)
        MergeTouchingSelectionRanges(rowRanges);
    else
        MergeTouchingSelectionRanges(columnRanges);
}

// ---- queries ---------------------------------------------------------------------------------

int BXTableWindow::AreThereAnySelections()
{
    if (rowRanges || columnRanges) return 1;
    return HasContinuousSelection(cellSelection) ? 1 : 0;
}

int BXTableWindow::AreThereAnyObjectSelections() { return ListHoldsRanges(rowRanges) ? 1 : 0; }

int BXTableWindow::AreThereAnyVariableSelections() { return ListHoldsRanges(columnRanges) ? 1 : 0; }

// Stops at the first number or formula column found in any range. Window column c is variable c -
// 1, so a range starting at the object-name column is read from 1 on.
int BXTableWindow::AreThereAnyNumericVariableSelections()
{
    if (!columnRanges) return 0;
    int numeric = 0;
    for (void* p = columnRanges->GetFirst(); p && !numeric; p = columnRanges->GetNext()) {
        auto* r = static_cast<SelectionRange*>(p);
        const long first = std::max<long>(r->first, 1);
        auto isNumeric = [&](long c) {
            int type = GetVariableMenuIntTypeNum(c - 1);
            return type == kMenuNumber || type == kMenuFormula;
        };
        // The loop ends at the allocated columns, so a range reaching far to the right costs no
        // more than they do. With 10 allocated, a range 8 to 5000 looks up 8, 9 and 10, then 11
        // once for the rest.
        for (long c = first; c <= std::min<long>(r->last, allocatedColumnCount) && !numeric; ++c) numeric = isNumeric(c);
        // Columns past the tables all read alike: one lookup answers for them.
        if (!numeric && r->last > allocatedColumnCount)
            numeric = isNumeric(std::max<long>(first, static_cast<long>(allocatedColumnCount) + 1));
    }
    return numeric;
}

// The rectangle decides alone if there is one. In a row selection the column does not matter, and
// in a column selection the row does not.
int BXTableWindow::IsCellSelected(long row, long column)
{
    if (HasContinuousSelection(cellSelection)) return InRect(cellSelection, row, column) ? 1 : 0;
    if (rowRanges) return SelectionRangesHold(rowRanges, static_cast<int32_t>(row)) ? 1 : 0;
    if (columnRanges) return SelectionRangesHold(columnRanges, static_cast<int32_t>(column)) ? 1 : 0;
    return 0;
}

// Asks the row ranges only: a row that is merely crossed by the cell rectangle does not count as
// selected.
int BXTableWindow::IsObjectCellObjectSelected(long row)
{
    return SelectionRangesHold(rowRanges, static_cast<int32_t>(row)) ? 1 : 0;
}

int BXTableWindow::IsVariableCellVariableSelected(long column)
{
    return SelectionRangesHold(columnRanges, static_cast<int32_t>(column)) ? 1 : 0;
}

int BXTableWindow::AreThereObjectSelectionsOtherThenThis(long row)
{
    return SelectionRangesHoldOtherThan(rowRanges, static_cast<int32_t>(row)) ? 1 : 0;
}

int BXTableWindow::AreThereVariableSelectionsOtherThenThis(long column)
{
    return SelectionRangesHoldOtherThan(columnRanges, static_cast<int32_t>(column)) ? 1 : 0;
}

// Overlapping ranges count their common rows once, so a command never acts on a row twice.
long BXTableWindow::GetNumberOfObjectCellSelections()
{
    // Merging comes first: rows 2 to 5 and 4 to 8 are seven rows, not nine.
    CleanUpForSuperfluousDiscontinuousSelections();
    return ClampToLong(CountSelectedInRanges(rowRanges));
}

long BXTableWindow::GetNumberOfVariableCellSelections()
{
    CleanUpForSuperfluousDiscontinuousSelections();
    return ClampToLong(CountSelectedInRanges(columnRanges));
}

// Answers for a cell rectangle too, with its left column, although AreThereAnyVariableSelections
// says 0 then. A result here is therefore no proof that whole columns are selected.
long BXTableWindow::FirstVariableSelected()
{
    if (HasContinuousSelection(cellSelection)) return cellSelection.left;
    return SmallestSelectionRangeFirst(columnRanges);
}

long BXTableWindow::LastVariableSelected()
{
    if (HasContinuousSelection(cellSelection)) return cellSelection.right;
    return LargestSelectionRangeLast(columnRanges);
}

// As for the columns, a rectangle answers with its top row, which may be the header row 0; callers
// that go on to objects must skip it.
long BXTableWindow::FirstObjectSelected()
{
    if (HasContinuousSelection(cellSelection)) return cellSelection.top;
    return SmallestSelectionRangeFirst(rowRanges);
}

long BXTableWindow::LastObjectSelected()
{
    if (HasContinuousSelection(cellSelection)) return cellSelection.bottom;
    return LargestSelectionRangeLast(rowRanges);
}

long BXTableWindow::FindTheNearestObjectSelectedToThis(long row)
{
    return NearestSelectionRangeEnd(rowRanges, static_cast<int32_t>(row));
}

long BXTableWindow::FindTheNearestVariableSelectedToThis(long column)
{
    return NearestSelectionRangeEnd(columnRanges, static_cast<int32_t>(column));
}

long* BXTableWindow::CreateSortedListOfAllVariableSelections(long* count)
{
    // Merged first, so that a column lying in two overlapping ranges is not listed twice.
    CleanUpForSuperfluousDiscontinuousSelections();
    return CreateSortedListOfSelectionRanges(columnRanges, count);
}

long* BXTableWindow::CreateSortedListOfAllObjectSelections(long* count)
{
    CleanUpForSuperfluousDiscontinuousSelections();
    return CreateSortedListOfSelectionRanges(rowRanges, count);
}

// Whole rows reach from the name column 0 to the last variable, whole columns from the header row
// to the last object. Rows 2 to 4 with three variables give top 2, bottom 4, left 0, right 3.
// Nothing selected gives -1 throughout.
void BXTableWindow::FillInRectCoveringAllSelections(longRect* out)
{
    if (!out) return;
    if (HasContinuousSelection(cellSelection)) {
        *out = cellSelection;
    } else if (rowRanges) {
        *out = {SmallestSelectionRangeFirst(rowRanges), LargestSelectionRangeLast(rowRanges), 0,
                static_cast<int32_t>(VariablesOf(dataView))};
    } else if (columnRanges) {
        *out = {0, static_cast<int32_t>(ObjectsOf(dataView)), SmallestSelectionRangeFirst(columnRanges),
                LargestSelectionRangeLast(columnRanges)};
    } else {
        *out = {-1, -1, -1, -1};
    }
}

int BXTableWindow::IsCellFocusSelected(long row, long column)
{
    // Keeps the loop inside the fixed array whatever the stored count says.
    int32_t n = std::clamp<int32_t>(focusRectangleCount, 0, kWorksheetFocusRectangles);
    for (int32_t k = 0; k < n; ++k)
        if (InRect(focusRectangles[k], row, column)) return 1;
    return 0;
}

long BXTableWindow::GetFirstFocusSelectedVariable()
{
    return focusRectangleCount > 0 ? focusRectangles[0].left : -1;
}

// Tells whether a cell's value lies outside the limits set for its variable. The limits themselves
// are inside: with 0 and 10, the value 10 raises no alert and 10.5 does. Header cells and
// variables without range control never do.
int BXTableWindow::IsCellAlertSelected(long row, long column)
{
    if (row < 1 || column < 1 || !dataView) return 0;
    VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(column - 1);
    if (!description || !description->GetRangeControlState()) return 0;
    double low = 0.0, high = 0.0;
    description->GetRangeControlValues(&low, &high);
    double value = dataView->GetValue(row - 1, column - 1);
    // The undefined value is an ordinary number to the comparison below, so it has to be left out
    // before it is held against the limits.
    if (value == UNDEFINED_VALUE) return 0;
    return value < low || value > high ? 1 : 0;
}
