// The trackers a press in the grid, on a row-number button or on a column button hands
// over to: each follows the mouse until the release, selects, extends or removes cells,
// rows or columns, scrolls the grid when the mouse leaves the visible area and redraws
// only the cells whose selection changed. They answer 1 when they handled the press and 0
// when the caller is to treat it as a plain click.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "palettes/buttons/PointerGrab.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kHorizontalScrollPause = 8;   // ticks between column scroll steps

bool HasCells(const longRect& r) { return r.top >= 0 && r.left >= 0; }

longRect Union(const longRect& a, const longRect& b)
{
    if (!HasCells(a)) return b;
    if (!HasCells(b)) return a;
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom), std::min(a.left, b.left),
            std::max(a.right, b.right)};
}

longRect Span(long r1, long c1, long r2, long c2)
{
    return {static_cast<int32_t>(std::min(r1, r2)), static_cast<int32_t>(std::max(r1, r2)),
            static_cast<int32_t>(std::min(c1, c2)), static_cast<int32_t>(std::max(c1, c2))};
}

// The next mouse position of a tracker: after a scroll step it is taken at once (the view
// goes on scrolling while the mouse rests outside), otherwise the tracker waits for the
// mouse to move. False at the release.
bool NextMousePosition(Point* mouse, bool immediately)
{
    if (immediately) {
        if (!StillDown()) {
            GetMouse(mouse);
            return false;
        }
        GetMouse(mouse);
        return true;
    }
    MouseTrackingResult result = 0;
    TrackMouseLocation(nullptr, mouse, &result);
    return result != kMouseTrackingMouseUp;
}

} // namespace

// ---- cell ranges --------------------------------------------------------------------------

int BXTableWindow::TrackWorksheetSelection(Point* where, long object, long variable, int shift)
{
    return TrackWorksheetSelectionNew(where, object, variable, shift);
}

int BXTableWindow::TrackWorksheetSelectionNew(Point* where, long object, long variable, int shift)
{
    if (!where || !dataView) return 0;
    const long N = dataView->GetTheNumberOfObjects();
    const long M = dataView->GetTheNumberOfVariables();
    if (object >= N || variable >= M) return 0;
    quorel::PointerGrab grab;
    const bool corner = object == -1 && variable == -1;
    auto extendTo = [&] {
        longRect before;
        FillInRectCoveringAllSelections(&before);
        ExtendCellSelection(object + 1, variable + 1);
        longRect after;
        FillInRectCoveringAllSelections(&after);
        longRect dirty = Union(before, after);
        DrawTheDirtyRect(&dirty);
        return 1;
    };
    // Wait for the mouse to move away from the press, or for the release.
    Point mouse = *where;
    bool down = true;
    while ((down = NextMousePosition(&mouse, false)) && EqualPt(mouse, *where)) {
    }
    const bool continuous = cellSelection.top >= 0 && cellSelection.left >= 0;
    if (!down) {
        if (shift && continuous && !corner) return extendTo();
        return 0;
    }
    if (corner) return 0;
    if (shift && AreThereAnySelections()) return extendTo();

    const long startRow = object + 1, startColumn = variable + 1;
    longRect before;
    FillInRectCoveringAllSelections(&before);
    const bool startInside = HasCells(before) && startRow >= before.top && startRow <= before.bottom &&
                             startColumn >= before.left && startColumn <= before.right;
    SetCellSelection(startRow, startRow, startColumn, startColumn);
    longRect dirty = startInside ? cellSelection : Union(before, cellSelection);
    DrawTheDirtyRect(&dirty);

    long row = startRow, column = startColumn;   // the current cell
    // The position that ended the wait is the first one followed.
    bool scrolled = true;
    for (;;) {
        const bool immediately = scrolled;
        scrolled = false;
        if (!NextMousePosition(&mouse, immediately)) break;
        long ob = -1, va = -1;
        Rect cell;
        GetCellCoordinatesFromPoint(&mouse, &ob, &va, &cell);
        long r = ob + 1, c = va + 1;
        // Vertical scrolling at the edges.
        if (ob > lastVisibleObject && lastVisibleObject < N - 1) {
            ScrollTableWindow(kTableScrollRowDown);
            r = lastVisibleObject + 1;
            scrolled = true;
        } else if (r == 0 && anchorObject > 0 && row != 0) {
            ScrollTableWindow(kTableScrollRowUp);
            r = anchorObject + 1;
            scrolled = true;
        } else if (r == anchorObject + 1 && startRow == 0 && row == 0 && anchorObject > 0) {
            ScrollToNewAnchorVaAndOb(0, anchorVariable);
            r = 1;
        }
        // Horizontal scrolling at the edges.
        if (va > lastVisibleVariable && lastVisibleVariable < M - 1) {
            ScrollLeftOrRightFromOngoingCellSelections(2);
            c = lastVisibleVariable + 1;
            scrolled = true;
            Delay(kHorizontalScrollPause, nullptr);
        } else if (c == 0 && anchorVariable > 0 && column != 0) {
            ScrollLeftOrRightFromOngoingCellSelections(1);
            DrawPlacard(1, 0);
            c = anchorVariable + 1;
            scrolled = true;
            Delay(kHorizontalScrollPause, nullptr);
        } else if (c == anchorVariable + 1 && startColumn == 0 && column == 0 && anchorVariable > 0) {
            ScrollToNewAnchorVaAndOb(anchorObject, 0);
            c = 1;
        }
        if (r == row && c == column) continue;
        const longRect old = cellSelection;
        const longRect next = Span(startRow, startColumn, r, c);
        cellSelection = next;
        // A step of one row or column outward adds that row or column, one back gives up
        // the far edge: only that row or column changes. Other moves redraw the old and the
        // new area.
        longRect changed;
        if (std::labs(r - row) + std::labs(c - column) == 1) {
            if (r != row) {
                const int32_t edge = static_cast<int32_t>(std::labs(r - startRow) > std::labs(row - startRow) ? r : row);
                changed = longRect{edge, edge, next.left, next.right};
            } else {
                const int32_t edge =
                    static_cast<int32_t>(std::labs(c - startColumn) > std::labs(column - startColumn) ? c : column);
                changed = longRect{next.top, next.bottom, edge, edge};
            }
        } else {
            changed = Union(old, next);
        }
        DrawTheDirtyRect(&changed);
        row = r;
        column = c;
    }
    // A drag past the data selects no cells beyond it.
    if (cellSelection.bottom > N) cellSelection.bottom = static_cast<int32_t>(N);
    if (cellSelection.right > M) cellSelection.right = static_cast<int32_t>(M);
    const int32_t columnsChanged = variableSelectionChanged;
    CleanUpAfterVariableTracking();
    variableSelectionChanged = columnsChanged;
    return 1;
}

// ---- row and column buttons -----------------------------------------------------------------

namespace {

// What the button trackers of rows and of the older column kind share: the elements
// along one axis (rows, or columns), their selection and redrawing, and the scrolling.
struct ButtonAxis {
    BXTableWindow* w;
    bool rows;
    long count;   // objects or variables: elements 1..count hold data

    bool Selected(long e) const { return rows ? w->IsObjectCellObjectSelected(e) : w->IsVariableCellVariableSelected(e); }
    void Select(long e) const
    {
        if (rows) w->SetObjectRangeCellSelection(e, e, 1);
        else w->SetVariableRangeCellSelection(e, e, 1);
    }
    void Deselect(long e) const
    {
        if (rows) w->ClearObjectRangeCellSelection(e);
        else w->ClearVariableRangeCellSelection(e);
    }
    // Entering element `next` from `current` while dragging along the buttons: a reversal
    // of direction flips the mode (taking `current` along when `next` already has the new
    // state), then `next` takes the mode's state.
    void Enter(long current, long next, int direction, int* lastDirection, bool* selectMode, long otherCount) const
    {
        if (*lastDirection != 0 && direction != *lastDirection) {
            *selectMode = !*selectMode;
            if (*selectMode && !Selected(next) && current >= 1) {
                Select(current);
                Redraw(current, current, otherCount);
            } else if (!*selectMode && Selected(next)) {
                Deselect(current);
                Redraw(current, current, otherCount);
            }
        }
        *lastDirection = direction;
        if (*selectMode && !Selected(next) && next >= 1) {
            Select(next);
            Redraw(next, next, otherCount);
        } else if (!*selectMode && Selected(next)) {
            Deselect(next);
            Redraw(next, next, otherCount);
        }
    }
    void Redraw(long first, long last, long otherCount) const
    {
        longRect r = rows ? longRect{static_cast<int32_t>(first), static_cast<int32_t>(last), 0,
                                     static_cast<int32_t>(otherCount)}
                          : longRect{0, static_cast<int32_t>(otherCount), static_cast<int32_t>(first),
                                     static_cast<int32_t>(last)};
        w->DrawTheDirtyRect(&r);
    }
};

} // namespace

// The press on a row button, then the drag along the column of row buttons.
int BXTableWindow::TrackObjectButtonSelection(Point* where, Rect* button, long object, int shift, int command)
{
    if (!where || !button || !dataView) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return 0;
    const long N = dataView->GetTheNumberOfObjects();
    const long M = dataView->GetTheNumberOfVariables();
    const long r = object + 1;
    ButtonAxis axis{this, true, N};
    if (GetNumberOfObjectCellSelections() > 1 || AreThereObjectSelectionsOtherThenThis(r) ||
        (cellSelection.top >= 0 && !rowRanges)) {
        if (!shift && !command) {
            longRect before;
            FillInRectCoveringAllSelections(&before);
            ClearAllSelections();
            if (HasCells(before)) DrawTheDirtyRect(&before);
        }
    }
    if (!AreThereAnyObjectSelections()) shift = 0;
    if (r > N) return 0;
    quorel::PointerGrab grab;
    if (!app->TriggerWithRightIntButtonClickedCont(*where, button, r, 1, axis.Selected(r) ? 0 : 1)) return 0;
    bool selectMode;
    const long nearest = FindTheNearestObjectSelectedToThis(r);
    if (axis.Selected(r)) {
        axis.Deselect(r);
        selectMode = false;
    } else {
        axis.Select(r);
        selectMode = true;
    }
    axis.Redraw(r, r, M);
    if (shift && selectMode && nearest >= 0) {
        if (nearest < r - 1) {
            SetObjectRangeCellSelection(nearest + 1, r - 1, 1);
            axis.Redraw(nearest + 1, r - 1, M);
        } else if (nearest > r + 1) {
            SetObjectRangeCellSelection(r + 1, nearest - 1, 1);
            axis.Redraw(r + 1, nearest - 1, M);
        }
    }
    Rect moving = *button;
    const short step = static_cast<short>(button->bottom - button->top + 3);
    long current = r;
    int lastDirection = 0;   // 1 down, -1 up
    Point mouse = *where;
    // The button travels with the mouse one row per step; each step looks at the mouse
    // again at once, so a fast mouse is caught up with.
    bool scrolled = true;
    for (;;) {
        const bool immediately = scrolled;
        scrolled = false;
        if (!NextMousePosition(&mouse, immediately)) break;
        long next = current;
        int direction = 0;
        if (mouse.v > moving.bottom + 2 && current < N) {
            if (current == 0 && anchorObject > 0) ScrollTableViewToThisObjectAtTop(1);
            next = current + 1;
            direction = 1;
            if (next - 1 >= lastVisibleObject) {
                ScrollTableWindow(kTableScrollRowDown);
                scrolled = true;
            } else {
                OffsetRect(&moving, 0, step);
            }
        } else if (mouse.v < moving.top - 2 && current > 0) {
            next = current - 1;
            direction = -1;
            if (next >= 1 && next - 1 < anchorObject) {
                ScrollTableWindow(kTableScrollRowUp);
                scrolled = true;
            } else {
                OffsetRect(&moving, 0, static_cast<short>(-step));
            }
        }
        if (next == current) continue;
        scrolled = true;
        axis.Enter(current, next, direction, &lastDirection, &selectMode, M);
        current = next;
    }
    return 1;
}

// The press on a column button, then the drag along the row of column buttons: always
// adds, and leaves one range from the leftmost to the rightmost column touched.
int BXTableWindow::TrackVariableButtonSelectionNew1_5(Point* where, Rect* button, long variable, int shift,
                                                      int command)
{
    if (!where || !button || !dataView) return 0;
    if (!IsWindowActive()) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return 0;
    // Columns all at the minimum width: the tracker of the older kind.
    bool allMinimum = lastVisibleVariable >= anchorVariable;
    for (long j = anchorVariable; allMinimum && j <= lastVisibleVariable; ++j)
        allMinimum = ColumnWidth(j) == minimumColumnWidth;
    if (allMinimum) {
        const int result = TrackVariableButtonSelection(where, button, variable, shift, command);
        variableSelectionChanged = 1;
        return result;
    }
    const long N = dataView->GetTheNumberOfObjects();
    const long M = dataView->GetTheNumberOfVariables();
    const long c = variable + 1;
    ButtonAxis axis{this, false, M};
    if (GetNumberOfVariableCellSelections() > 1 || AreThereVariableSelectionsOtherThenThis(c) ||
        (cellSelection.top >= 0 && !columnRanges) || rowRanges) {
        if (!shift && !command) {
            longRect before;
            FillInRectCoveringAllSelections(&before);
            ClearAllSelections();
            if (HasCells(before)) DrawTheDirtyRect(&before);
        }
    }
    if (!AreThereAnyVariableSelections()) shift = 0;
    if (c > M) {
        CleanUpAfterVariableTracking();
        return 0;
    }
    quorel::PointerGrab grab;
    if (!app->TriggerWithCenteredIntButtonClickedCont(*where, button, c, 0, axis.Selected(c) ? 0 : 1)) {
        CleanUpAfterVariableTracking();
        return 0;
    }
    const long nearest = FindTheNearestVariableSelectedToThis(c);
    bool added = false;
    if (axis.Selected(c)) {
        axis.Deselect(c);
    } else {
        axis.Select(c);
        added = true;
    }
    axis.Redraw(c, c, N);
    if (shift && added && nearest >= 0) {
        if (nearest < c - 1) {
            SetVariableRangeCellSelection(nearest + 1, c - 1, 1);
            axis.Redraw(nearest + 1, c - 1, N);
        } else if (nearest > c + 1) {
            SetVariableRangeCellSelection(c + 1, nearest - 1, 1);
            axis.Redraw(c + 1, nearest - 1, N);
        }
    }
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    Point mouse = *where;
    bool scrolled = true;
    for (;;) {
        const bool immediately = scrolled;
        scrolled = false;
        if (!NextMousePosition(&mouse, immediately)) break;
        const long right = port.right - 18;
        const long leftEdge = placardColumnWidth + objectNameColumnWidth - 4;
        long first = -1, last = -1;
        if (mouse.h > right && lastVisibleVariable < M - 1) {
            ExtendVariableRangeCellSelection(lastVisibleVariable + 1, lastVisibleVariable + 1, &first, &last);
            ScrollToNewAnchorVaAndObWithoutResizing(anchorObject, anchorVariable + 1);
            ExtendVariableRangeCellSelection(lastVisibleVariable + 1, lastVisibleVariable + 1, &first, &last);
            axis.Redraw(anchorVariable + 1, lastVisibleVariable + 1, N);
            Delay(kHorizontalScrollPause, nullptr);
            scrolled = true;
        } else if (mouse.h < leftEdge && anchorVariable >= 1) {
            ExtendVariableRangeCellSelection(anchorVariable, anchorVariable, &first, &last);
            ScrollToNewAnchorVaAndObWithoutResizing(anchorObject, anchorVariable - 1);
            ExtendVariableRangeCellSelection(anchorVariable + 1, anchorVariable + 1, &first, &last);
            axis.Redraw(anchorVariable + 1, lastVisibleVariable + 1, N);
            Delay(kHorizontalScrollPause, nullptr);
            scrolled = true;
        } else {
            long ob = -1, va = -1;
            Rect cell;
            GetCellCoordinatesFromPoint(&mouse, &ob, &va, &cell);
            const long column = va + 1;
            if (va >= 0 && va < M && !axis.Selected(column) &&
                ExtendVariableRangeCellSelection(column, column, &first, &last) && first >= 0)
                axis.Redraw(first, last, N);
        }
    }
    CleanUpForSuperfluousDiscontinuousSelections();
    CleanUpAfterVariableTracking();
    return 1;
}

// The column tracking used when every visible column has the minimum width: like the row
// tracking, horizontally, over equal widths.
int BXTableWindow::TrackVariableButtonSelection(Point* where, Rect* button, long variable, int shift, int command)
{
    if (!where || !button || !dataView) return 0;
    if (!IsWindowActive()) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return 0;
    Rect pressed = *button;
    Point press = *where;
    if (MakeSpreadSheetReadyForContinuousSelections()) {
        if (variable < 0) {
            pressed = Rect{34, static_cast<short>(placardColumnWidth),
                           static_cast<short>(variableNameRowHeight + 33),
                           static_cast<short>(placardColumnWidth + objectNameColumnWidth - 3)};
        } else {
            const long left = placardColumnWidth + objectNameColumnWidth - 1 +
                              (variable - anchorVariable) * static_cast<long>(minimumColumnWidth);
            pressed = Rect{34, static_cast<short>(left + 1), static_cast<short>(controlRowHeight32 + 32),
                           static_cast<short>(left + minimumColumnWidth - 2)};
        }
        press.h = static_cast<short>((pressed.left + pressed.right) / 2);
    }
    const long N = dataView->GetTheNumberOfObjects();
    const long M = dataView->GetTheNumberOfVariables();
    const long c = variable + 1;
    ButtonAxis axis{this, false, M};
    if (GetNumberOfVariableCellSelections() > 1 || AreThereVariableSelectionsOtherThenThis(c) ||
        (cellSelection.top >= 0 && !columnRanges) || rowRanges) {
        if (!shift && !command) {
            longRect before;
            FillInRectCoveringAllSelections(&before);
            ClearAllSelections();
            if (HasCells(before)) DrawTheDirtyRect(&before);
        }
    }
    if (!AreThereAnyVariableSelections()) shift = 0;
    if (c > M) {
        ResetTheSpreadSheetBackToItsSizeStateBeforeContiuousSel();
        return 0;
    }
    quorel::PointerGrab grab;
    if (!app->TriggerWithCenteredIntButtonClickedCont(press, &pressed, c, 0, axis.Selected(c) ? 0 : 1)) {
        ResetTheSpreadSheetBackToItsSizeStateBeforeContiuousSel();
        return 0;
    }
    const long nearest = FindTheNearestVariableSelectedToThis(c);
    bool selectMode;
    if (axis.Selected(c)) {
        axis.Deselect(c);
        selectMode = false;
    } else {
        axis.Select(c);
        selectMode = true;
    }
    axis.Redraw(c, c, N);
    if (shift && selectMode && nearest >= 0) {
        if (nearest < c - 1) SetVariableRangeCellSelection(nearest + 1, c - 1, 1);
        else if (nearest > c + 1) SetVariableRangeCellSelection(c + 1, nearest - 1, 1);
        axis.Redraw(std::min(nearest, c), std::max(nearest, c), N);
    }
    Rect moving = pressed;
    long current = c;
    int lastDirection = 0;
    Point mouse = press;
    bool scrolled = true;
    for (;;) {
        const bool immediately = scrolled;
        scrolled = false;
        if (!NextMousePosition(&mouse, immediately)) break;
        long next = current;
        int direction = 0;
        if (mouse.h > moving.right + 3 && current < M) {
            if (current == 0 && anchorVariable > 0) ScrollTableViewToThisVariableAtBeginning(1);
            next = current + 1;
            direction = 1;
            if (next - 1 >= lastVisibleVariable) {
                ScrollTableWindow(kTableScrollColumnRight);
                scrolled = true;
            } else {
                OffsetRect(&moving, static_cast<short>(ColumnWidth(next - 2)), 0);
            }
        } else if (mouse.h < moving.left - 2 && current > 0) {
            next = current - 1;
            direction = -1;
            if (next >= 1 && next - 1 < anchorVariable) {
                ScrollTableWindow(kTableScrollColumnLeft);
                scrolled = true;
            } else {
                OffsetRect(&moving, static_cast<short>(-ColumnWidth(std::max<long>(next - 1, 0))), 0);
            }
        }
        if (next == current) continue;
        scrolled = true;
        axis.Enter(current, next, direction, &lastDirection, &selectMode, N);
        current = next;
    }
    ResetTheSpreadSheetBackToItsSizeStateBeforeContiuousSel();
    return 1;
}

// ---- width equalisation for the older column tracker -----------------------------------------

int BXTableWindow::MakeSpreadSheetReadyForContinuousSelections()
{
    if (savedTrackingWidths) {
        SendCharMessage("saved width table left over");
        delete[] savedTrackingWidths;
        savedTrackingWidths = nullptr;
        savedTrackingWidthCount = 0;
    }
    if (allocatedColumnCount <= 1 || !columnWidths) return 0;
    bool same = true;
    for (long j = 1; same && j < allocatedColumnCount; ++j) same = columnWidths[j] == columnWidths[0];
    if (same) return 0;
    savedTrackingWidths = new (std::nothrow) uint16_t[allocatedColumnCount];
    if (!savedTrackingWidths) return 0;
    std::memcpy(savedTrackingWidths, columnWidths, sizeof(uint16_t) * allocatedColumnCount);
    savedTrackingWidthCount = allocatedColumnCount;
    for (long j = 0; j < allocatedColumnCount; ++j) columnWidths[j] = static_cast<uint16_t>(minimumColumnWidth);
    savedTrackingObjectNameWidth = objectNameColumnWidth;
    objectNameColumnWidth = static_cast<uint16_t>(minimumObjectNameColumnWidth);
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    ResizeTableWindowIfNecessary(static_cast<short>(port.right - port.left), static_cast<short>(port.bottom - port.top),
                                 0, 0, 0);
    CalculateSpreadsheetSize();
    InvalidateDrawingArea();
    Draw();
    return 1;
}

void BXTableWindow::ResetTheSpreadSheetBackToItsSizeStateBeforeContiuousSel()
{
    if (!savedTrackingWidths) return;
    const long count = std::min<long>(savedTrackingWidthCount, allocatedColumnCount);
    if (columnWidths) std::memcpy(columnWidths, savedTrackingWidths, sizeof(uint16_t) * count);
    objectNameColumnWidth = static_cast<uint16_t>(savedTrackingObjectNameWidth);
    delete[] savedTrackingWidths;
    savedTrackingWidths = nullptr;
    savedTrackingWidthCount = 0;
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    ResizeTableWindowIfNecessary(static_cast<short>(port.right - port.left), static_cast<short>(port.bottom - port.top),
                                 0, 0, 0);
    CalculateSpreadsheetSize();
    InvalidateDrawingArea();
}

void BXTableWindow::CleanUpAfterVariableTracking()
{
    if (horizontalScrollBar) {
        const long value = GetControl32BitValue(horizontalScrollBar);
        ScrollToNewAnchorVaAndOb(anchorObject, value - 1);
        SetControl32BitValue(horizontalScrollBar, anchorVariable + 1);
    }
    resizeRequiredAfterScroll = 1;
    variableSelectionChanged = 1;
}
