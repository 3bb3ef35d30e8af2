// The trackers a press in the grid, on a row-number button or on a column button hands
// over to: each follows the mouse until the release, selects, extends or removes cells,
// rows or columns, scrolls the grid when the mouse leaves the visible area and redraws
// only the cells whose selection changed. They answer 1 when they handled the press and 0
// when the caller is to treat it as a plain click.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationEventLoop.h"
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
    // With the button up and no release still to come, the press was over before the
    // tracker began: the keyboard's move to the next cell comes here as a click. Waiting
    // for the mouse would hold the key's handler until the user next touched it, with every
    // key typed meanwhile queued behind it.
    if (!Button() && !EventAvail(mUpMask, nullptr)) {
        if (shift && cellSelection.top >= 0 && cellSelection.left >= 0 && !corner) return extendTo();
        return 0;
    }
    quorel::PointerGrab grab;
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
    // The clean-up fits the window to whole rows, which can take the row the drag ended on
    // (the one the edge cut) out of view: it is scrolled back in.
    const long endObject = std::min(row, N) - 1;
    if (endObject > lastVisibleObject)
        ScrollToNewAnchorVaAndOb(anchorObject + (endObject - lastVisibleObject), anchorVariable);
    return 1;
}

// ---- row and column buttons -----------------------------------------------------------------

namespace {

// What the three button trackers share, along one axis (rows, or columns): the elements'
// selection and redrawing, the press on an element's button, and (rows and the older
// column kind) the drag along the band of buttons.
struct ButtonAxis {
    BXTableWindow* w;
    bool rows;
    long otherCount;   // elements across the axis a redraw spans: variables, or objects

    bool Selected(long e) const { return rows ? w->IsObjectCellObjectSelected(e) : w->IsVariableCellVariableSelected(e); }
    void Select(long first, long last) const
    {
        if (rows) w->SetObjectRangeCellSelection(first, last, 1);
        else w->SetVariableRangeCellSelection(first, last, 1);
    }
    void Deselect(long e) const
    {
        if (rows) w->ClearObjectRangeCellSelection(e);
        else w->ClearVariableRangeCellSelection(e);
    }
    void Redraw(long first, long last) const
    {
        longRect r = rows ? longRect{static_cast<int32_t>(first), static_cast<int32_t>(last), 0,
                                     static_cast<int32_t>(otherCount)}
                          : longRect{0, static_cast<int32_t>(otherCount), static_cast<int32_t>(first),
                                     static_cast<int32_t>(last)};
        w->DrawTheDirtyRect(&r);
    }
    // Before the press: other selections go (and are redrawn) unless shift or command
    // keeps them; shift counts only while something along the axis is selected.
    int Prepare(bool othersSelected, int shift, int command) const
    {
        if (othersSelected && !shift && !command) {
            longRect before;
            w->FillInRectCoveringAllSelections(&before);
            w->ClearAllSelections();
            if (HasCells(before)) w->DrawTheDirtyRect(&before);
        }
        const bool any = rows ? w->AreThereAnyObjectSelections() : w->AreThereAnyVariableSelections();
        return any ? shift : 0;
    }
    // The pressed element changes its state; with shift, an added element also takes the
    // elements up to the nearest other selected one. True when it was added.
    bool Press(long e, int shift) const
    {
        const long nearest = rows ? w->FindTheNearestObjectSelectedToThis(e) : w->FindTheNearestVariableSelectedToThis(e);
        const bool added = !Selected(e);
        if (added) Select(e, e);
        else Deselect(e);
        Redraw(e, e);
        if (shift && added && nearest >= 0) {
            const long first = nearest < e - 1 ? nearest + 1 : nearest > e + 1 ? e + 1 : -1;
            const long last = nearest < e - 1 ? e - 1 : nearest - 1;
            if (first >= 0) {
                Select(first, last);
                Redraw(first, last);
            }
        }
        return added;
    }
    // Entering element `next` from `current` while dragging along the buttons: a reversal
    // of direction flips the mode (taking `current` along when `next` already has the new
    // state), then `next` takes the mode's state.
    void Enter(long current, long next, int direction, int* lastDirection, bool* selectMode) const
    {
        auto take = [&](long e, bool select) {
            if (select) Select(e, e);
            else Deselect(e);
            Redraw(e, e);
        };
        if (*lastDirection != 0 && direction != *lastDirection) {
            *selectMode = !*selectMode;
            if (*selectMode && !Selected(next) && current >= 1) take(current, true);
            else if (!*selectMode && Selected(next)) take(current, false);
        }
        *lastDirection = direction;
        if (*selectMode && !Selected(next) && next >= 1) take(next, true);
        else if (!*selectMode && Selected(next)) take(next, false);
    }
};

// The drag along the band of buttons after the press, until the release: the pressed
// button's rectangle travels with the mouse one element per step, each element entered
// taking the mode's state; at the ends of the view it scrolls instead, and after a scroll
// step the mouse is looked at again at once. `view` gives the view along the axis: its
// first shown and last visible data index, the scroll steps, the return to the start,
// and the width of a step.
template <typename View>
void FollowAlongTheButtons(const ButtonAxis& axis, const View& view, long count, Rect moving, Point mouse,
                           long current, bool selectMode)
{
    int lastDirection = 0;   // 1 forward (down or right), -1 back
    bool scrolled = true;
    for (;;) {
        const bool immediately = scrolled;
        scrolled = false;
        if (!NextMousePosition(&mouse, immediately)) break;
        const int at = axis.rows ? mouse.v : mouse.h;
        const int low = axis.rows ? moving.top : moving.left;
        const int high = axis.rows ? moving.bottom : moving.right;
        long next = current;
        int direction = 0;
        if (at > high + view.forwardMargin && current < count) {
            if (current == 0 && view.First() > 0) view.BackToTheStart();
            next = current + 1;
            direction = 1;
            if (next - 1 >= view.Last()) {
                view.ScrollForward();
                scrolled = true;
            } else {
                const short step = view.StepForward(next);
                OffsetRect(&moving, axis.rows ? 0 : step, axis.rows ? step : 0);
            }
        } else if (at < low - 2 && current > 0) {
            next = current - 1;
            direction = -1;
            if (next >= 1 && next - 1 < view.First()) {
                view.ScrollBack();
                scrolled = true;
            } else {
                const short step = static_cast<short>(-view.StepBack(next));
                OffsetRect(&moving, axis.rows ? 0 : step, axis.rows ? step : 0);
            }
        }
        if (next == current) continue;
        scrolled = true;
        axis.Enter(current, next, direction, &lastDirection, &selectMode);
        current = next;
    }
}

} // namespace

// The press on a row button, then the drag along the column of row buttons.
int BXTableWindow::TrackObjectButtonSelection(Point* where, Rect* button, long object, int shift, int command)
{
    if (!where || !button || !dataView) return 0;
    ApplicationEventLoop* app = TheApplicationEventLoop();
    if (!app) return 0;
    const long N = dataView->GetTheNumberOfObjects();
    const long M = dataView->GetTheNumberOfVariables();
    const long r = object + 1;
    ButtonAxis axis{this, true, M};
    // Selected columns count as other selections: a row's selection takes them away, and
    // their cells would otherwise stay drawn as selected.
    shift = axis.Prepare(GetNumberOfObjectCellSelections() > 1 || AreThereObjectSelectionsOtherThenThis(r) ||
                             (cellSelection.top >= 0 && !rowRanges) || columnRanges,
                         shift, command);
    if (r > N) return 0;
    quorel::PointerGrab grab;
    if (!app->TriggerWithRightIntButtonClickedCont(*where, button, r, 1, axis.Selected(r) ? 0 : 1)) return 0;
    const bool selectMode = axis.Press(r, shift);
    // The rows of the view: steps of the button's height and 3 pixels.
    struct RowView {
        BXTableWindow* w;
        short step;
        int forwardMargin = 2;
        long First() const { return w->anchorObject; }
        long Last() const { return w->lastVisibleObject; }
        void BackToTheStart() const { w->ScrollTableViewToThisObjectAtTop(1); }
        void ScrollForward() const { w->ScrollTableWindow(kTableScrollRowDown); }
        void ScrollBack() const { w->ScrollTableWindow(kTableScrollRowUp); }
        short StepForward(long) const { return step; }
        short StepBack(long) const { return step; }
    } view{this, static_cast<short>(button->bottom - button->top + 3)};
    FollowAlongTheButtons(axis, view, N, *button, *where, r, selectMode);
    return 1;
}

// The press on a column button, then the drag along the row of column buttons: always
// adds, and leaves one range from the leftmost to the rightmost column touched.
int BXTableWindow::TrackVariableButtonSelectionNew1_5(Point* where, Rect* button, long variable, int shift,
                                                      int command)
{
    if (!where || !button || !dataView) return 0;
    if (!IsWindowActive()) return 0;
    ApplicationEventLoop* app = TheApplicationEventLoop();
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
    ButtonAxis axis{this, false, N};
    shift = axis.Prepare(GetNumberOfVariableCellSelections() > 1 || AreThereVariableSelectionsOtherThenThis(c) ||
                             (cellSelection.top >= 0 && !columnRanges) || rowRanges,
                         shift, command);
    if (c > M) {
        CleanUpAfterVariableTracking();
        return 0;
    }
    quorel::PointerGrab grab;
    if (!app->TriggerWithCenteredIntButtonClickedCont(*where, button, c, 0, axis.Selected(c) ? 0 : 1)) {
        CleanUpAfterVariableTracking();
        return 0;
    }
    axis.Press(c, shift);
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
            axis.Redraw(anchorVariable + 1, lastVisibleVariable + 1);
            Delay(kHorizontalScrollPause, nullptr);
            scrolled = true;
        } else if (mouse.h < leftEdge && anchorVariable >= 1) {
            ExtendVariableRangeCellSelection(anchorVariable, anchorVariable, &first, &last);
            ScrollToNewAnchorVaAndObWithoutResizing(anchorObject, anchorVariable - 1);
            ExtendVariableRangeCellSelection(anchorVariable + 1, anchorVariable + 1, &first, &last);
            axis.Redraw(anchorVariable + 1, lastVisibleVariable + 1);
            Delay(kHorizontalScrollPause, nullptr);
            scrolled = true;
        } else {
            long ob = -1, va = -1;
            Rect cell;
            GetCellCoordinatesFromPoint(&mouse, &ob, &va, &cell);
            const long column = va + 1;
            if (va >= 0 && va < M && !axis.Selected(column) &&
                ExtendVariableRangeCellSelection(column, column, &first, &last) && first >= 0)
                axis.Redraw(first, last);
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
    ApplicationEventLoop* app = TheApplicationEventLoop();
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
    ButtonAxis axis{this, false, N};
    shift = axis.Prepare(GetNumberOfVariableCellSelections() > 1 || AreThereVariableSelectionsOtherThenThis(c) ||
                             (cellSelection.top >= 0 && !columnRanges) || rowRanges,
                         shift, command);
    if (c > M) {
        ResetTheSpreadSheetBackToItsSizeStateBeforeContiuousSel();
        return 0;
    }
    quorel::PointerGrab grab;
    if (!app->TriggerWithCenteredIntButtonClickedCont(press, &pressed, c, 0, axis.Selected(c) ? 0 : 1)) {
        ResetTheSpreadSheetBackToItsSizeStateBeforeContiuousSel();
        return 0;
    }
    const bool selectMode = axis.Press(c, shift);
    // The columns of the view: steps of the columns' widths.
    struct ColumnView {
        BXTableWindow* w;
        int forwardMargin = 3;
        long First() const { return w->anchorVariable; }
        long Last() const { return w->lastVisibleVariable; }
        void BackToTheStart() const { w->ScrollTableViewToThisVariableAtBeginning(1); }
        void ScrollForward() const { w->ScrollTableWindow(kTableScrollColumnRight); }
        void ScrollBack() const { w->ScrollTableWindow(kTableScrollColumnLeft); }
        short StepForward(long next) const { return static_cast<short>(w->ColumnWidth(next - 2)); }
        short StepBack(long next) const { return static_cast<short>(w->ColumnWidth(std::max<long>(next - 1, 0))); }
    } view{this};
    FollowAlongTheButtons(axis, view, M, pressed, press, c, selectMode);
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
