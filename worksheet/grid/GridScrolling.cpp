// Scrolling the worksheet grid by whole rows and columns: the two scroll bars and their
// action procedures, the one-step scrolls that move the window's pixels and draw only the
// uncovered edge, the page scrolls that redraw, the mouse wheel and the zoom box. Bar
// values are 1-based: value = anchor + 1.
#include "app/application/ApplicationMenus.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/formula/FormulaKeypadDialog.h"
#include "worksheet/grid/GridPainter.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cstdlib>

namespace {

// These match the Control Manager's part codes. Both bars use them, so on the horizontal bar up
// means left and down means right.
enum : short { kPartUp = 20, kPartDown = 21, kPartPageUp = 22, kPartPageDown = 23, kPartThumb = 129 };

// Each bar carries its window in its control reference, which is how the static action procedures
// find the object to scroll.
BXTableWindow* WindowOfBar(ControlRef bar)
{
    return bar ? reinterpret_cast<BXTableWindow*>(GetControlReference(bar)) : nullptr;
}

// Stops at the maximum: value 8 raised by 10 with a maximum of 12 gives 12. A bar already there is
// left untouched.
void RaiseValue(ControlRef bar, long by)
{
    const long value = GetControl32BitValue(bar);
    if (value < GetControl32BitMaximum(bar))
        SetControl32BitValue(bar, static_cast<SInt32>(std::min<long>(value + by, GetControl32BitMaximum(bar))));
}

// The counterpart stops at the minimum: value 5 lowered by 10 gives 1 on a bar set up by SetupBar.
void LowerValue(ControlRef bar, long by)
{
    const long value = GetControl32BitValue(bar);
    if (value > GetControl32BitMinimum(bar))
        SetControl32BitValue(bar, static_cast<SInt32>(std::max<long>(value - by, GetControl32BitMinimum(bar))));
}

bool MouseInPort(CGrafPtr port)
{
    if (!port) return false;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    // GetMouse answers in the coordinates of the current port, so this port must be current before
    // the mouse is compared with its bounds.
    SetPort(port);
    Point mouse;
    GetMouse(&mouse);
    Rect bounds;
    GetPortBounds(port, &bounds);
    SetPort(saved);
    return PtInRect(mouse, &bounds);
}

}  // namespace

// ---- bars and their ranges -------------------------------------------------------------------

void BXTableWindow::CalcHorizScrollBarRect(Rect& r)
{
    // Without a port the rectangle is worked out from zeros, so the result is defined but not
    // usable as a position.
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    r.top = static_cast<int16_t>(port.bottom - 15);
    // Starts where the name column ends, since the row buttons and object names don't scroll
    // sideways.
    r.left = static_cast<int16_t>(port.left + placardColumnWidth + objectNameColumnWidth - 2);
    // The bar is 16 pixels high and reaches one pixel past the port, so its outer border falls
    // outside the visible area.
    r.bottom = static_cast<int16_t>(port.bottom + 1);
    r.right = static_cast<int16_t>(port.right - 14);
}

void BXTableWindow::CalcVertScrollBarRect(Rect& r)
{
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    r.top = static_cast<int16_t>(variableNameRowHeight + controlRowHeight + 32);
    r.left = static_cast<int16_t>(port.right - 15);
    // Stops short of the bottom by the same 14 pixels that the horizontal bar leaves at the right,
    // which keeps the corner between them free.
    r.bottom = static_cast<int16_t>(port.bottom - 14);
    r.right = static_cast<int16_t>(port.right + 1);
}

namespace {

// The rows' bar ends where its thumb shows the last page of the data: the last row at the
// bottom, as End puts it. A maximum of the count and a page more put a page of empty rows
// there, and a user dragging the thumb down saw none of the data's last rows. The arrows,
// the page area and the moves to a row still scroll on into empty rows, raising the
// maximum as they go. The columns' bar keeps its page past the last column.
void SetupBar(ControlRef bar, long count, long value, long page, bool lastPageAtTheEnd)
{
    if (!bar) return;
    SetControl32BitMinimum(bar, 1);
    // With 100 rows and a page of 20 the rows' maximum is 81, so the last anchor is 80 and row 99
    // sits at the bottom. A value already beyond that raises the maximum to itself, and 5 rows
    // give 1. For 30 columns and a page of 6 the maximum is 36.
    const long last = count <= 0 ? value + page : lastPageAtTheEnd ? std::max({count - page + 1, value, 1L}) : count + page;
    SetControl32BitMaximum(bar, static_cast<SInt32>(last));
    // Set after the limits, because the control holds its value within the current minimum and
    // maximum. Without data it rests at 1.
    SetControl32BitValue(bar, static_cast<SInt32>(count > 0 ? value : 1));
    // The view size makes the thumb's length show how much of the data one page covers.
    SetControlViewSize(bar, static_cast<SInt32>(page));
    Draw1Control(bar);
}

}  // namespace

// Expects the 1-based bar value, anchorObject + 1, not the anchor itself.
void BXTableWindow::SetupVerticalScrollBarValues(long value)
{
    const long n = dataView ? dataView->GetTheNumberOfObjects() : 0;
    SetupBar(verticalScrollBar, n, value, lastVisibleObject - anchorObject + 1, true);
}

void BXTableWindow::SetupHorizontalScrollBarValues(long value)
{
    const long n = dataView ? dataView->GetTheNumberOfVariables() : 0;
    SetupBar(horizontalScrollBar, n, value, lastVisibleVariable - anchorVariable + 1, false);
}

long BXTableWindow::GetSpreadsheetPageSize()
{
    // Both ends are visible rows, hence the +1: rows 10 to 29 make a page of 20.
    return lastVisibleObject - anchorObject + 1;
}

// Either pointer may be null if the caller wants only the other. The port and the bar still belong
// to this window.
void BXTableWindow::GetInformationForFormulaDialog(CGrafPtr* port, ControlRef* verticalBar)
{
    if (port) *port = windowPort;
    if (verticalBar) *verticalBar = verticalScrollBar;
}

// ---- the vertical action ------------------------------------------------------------------------

void BXTableWindow::ScrollBarActionVert(ControlRef bar, ControlPartCode part)
{
    BXTableWindow* w = WindowOfBar(bar);
    if (!w || !w->windowPort || !w->platformWindow) return;
    // Taken before anything moves, so a page scroll goes by the rows the user was looking at.
    const long page = w->lastVisibleObject - w->anchorObject + 1;
    Rect data;
    GetPortBounds(w->windowPort, &data);
    // Leaves only the data rows: the header band above and the two scroll bars must stay still
    // when the pixels move.
    data.top = static_cast<int16_t>(data.top + w->controlRowHeight + w->variableNameRowHeight + 33);
    data.bottom = static_cast<int16_t>(data.bottom - 15);
    data.right = static_cast<int16_t>(data.right - 15);
    // The order matters: the visible range is worked out from the new anchor, and the bar and the
    // drawing come after it.
    auto jumpTo = [&](long anchor) {
        w->SetNewAnchorObject(anchor);
        w->CalculateSpreadsheetSize();
        FollowWithTheBar(bar, anchor, page);
        w->DrawAfterVerticalPageScroll();
    };
    switch (part) {
    case kPartUp:
        if (w->anchorObject < 1) return;
        LowerValue(bar, 1);
        // The bottom row is left out of the block, since it would land below the grid. With an
        // edge at 400 and rows of 16, the block ends at 384 and moves down to 400.
        data.bottom = static_cast<int16_t>(data.bottom - w->rowHeight);
        ScrollWindowRect(w->platformWindow, &data, 0, static_cast<int16_t>(w->rowHeight), kScrollWindowNoOptions,
                         nullptr);
        // The pixels have moved but the anchor hasn't. This call brings it into step and draws the
        // row that came in at the top.
        w->SynchronizeAfterAScrollUp();
        break;
    case kPartDown:
        if (GetControl32BitValue(bar) < GetControl32BitMaximum(bar)) {
            SetControl32BitValue(bar, GetControl32BitValue(bar) + 1);
        } else {
            // Past the last object: the bar grows and empty rows scroll in.
            SetControl32BitMaximum(bar, GetControl32BitMaximum(bar) + 1);
            // The maximum had to grow first, or the control would hold the value back. At 81 of 81
            // both become 82.
            SetControl32BitValue(bar, GetControl32BitValue(bar) + 1);
            SetControlViewSize(bar, static_cast<SInt32>(page));
        }
        // Scrolling down leaves out the top row instead, as it would move up into the name row.
        data.top = static_cast<int16_t>(data.top + w->rowHeight);
        ScrollWindowRect(w->platformWindow, &data, 0, static_cast<int16_t>(-w->rowHeight), kScrollWindowNoOptions,
                         nullptr);
        w->SynchronizeAfterAScrollDown();
        break;
    // Stops at the first object: anchor 12 with a page of 20 gives 0, not -8.
    case kPartPageUp: jumpTo(std::max<long>(w->anchorObject - page, 0)); break;
    case kPartPageDown: jumpTo(w->anchorObject + page); break;
    case kPartThumb: {
        // The bar already holds the dragged position. While the thumb stays within the same row
        // there is nothing to redraw.
        const long anchor = GetControl32BitValue(bar) - 1;
        if (anchor != w->anchorObject) jumpTo(anchor);
        break;
    }
    default: break;
    }
}

void BXTableWindow::ScrollBarActionVertPublic(ControlRef bar, short part)
{
    ScrollBarActionVert(bar, part);
}

// ---- the horizontal actions -----------------------------------------------------------------

void BXTableWindow::ScrollBarActionHoriNewNew1_5(ControlRef bar, ControlPartCode part)
{
    if (BXTableWindow* w = WindowOfBar(bar)) w->ScrollBarActionHoriNewNew1_5_RealThing(bar, part);
}

// Unlike ScrollBarActionHori, this moves no pixels itself. The arrows and the thumb only settle
// the bar's value, and the shared code at the end turns it into a new anchor.
void BXTableWindow::ScrollBarActionHoriNewNew1_5_RealThing(ControlRef bar, short part)
{
    if (!bar) return;
    const long page = lastVisibleVariable - anchorVariable + 1;
    const long variables = dataView ? dataView->GetTheNumberOfVariables() : 0;
    switch (part) {
    case kPartUp:
        // The first column is already at the left edge.
        if (anchorVariable < 1) return;
        LowerValue(bar, 1);
        break;
    case kPartDown: RaiseValue(bar, 1); break;
    case kPartPageUp:
        LowerValue(bar, page);
        // The page cases work from the anchor rather than the bar's value, and return because they
        // have already scrolled.
        ScrollToNewAnchorVaAndObWithoutResizing(anchorObject, std::max<long>(anchorVariable - page, 0));
        return;
    case kPartPageDown:
        RaiseValue(bar, page);
        // Paging stops with the last variable as the anchor: from 27 with a page of 6 and 30
        // variables it goes to 29. The outer max turns the -1 of an empty table into 0.
        ScrollToNewAnchorVaAndObWithoutResizing(anchorObject,
                                                std::max<long>(std::min<long>(anchorVariable + page, variables - 1), 0));
        return;
    case kPartThumb: break;
    default: return;
    }
    const long value = GetControl32BitValue(bar);
    // An arrow pressed at the end of the bar leaves the value as it was, so nothing is scrolled.
    if (value - 1 != anchorVariable) {
        ScrollToNewAnchorVaAndObWithoutResizing(anchorObject, value - 1);
        // The value is read before the scroll and written back after it, so the bar ends where the
        // user put it even if the scroll set it up anew.
        SetControl32BitValue(bar, static_cast<SInt32>(value));
    }
}

// Here a single step shifts the pixels and draws only the column that came in, while pages and the
// thumb go through a new anchor.
void BXTableWindow::ScrollBarActionHori(ControlRef bar, short part)
{
    if (!bar || !windowPort || !platformWindow) return;
    const long variables = dataView ? dataView->GetTheNumberOfVariables() : 0;
    // Used below for column widths while the anchor is still the old one.
    GridPainter p(this);
    Rect area;
    GetPortBounds(windowPort, &area);
    area.left = static_cast<int16_t>(area.left + placardColumnWidth + objectNameColumnWidth - 1);
    area.bottom = static_cast<int16_t>(area.bottom - 15);
    area.right = static_cast<int16_t>(area.right - 15);
    switch (part) {
    case kPartUp:
        if (anchorVariable < 1) return;
        LowerValue(bar, 1);
        // The distance is the width of the column about to appear, the one before the anchor.
        ScrollWindowRect(platformWindow, &area, static_cast<int16_t>(p.ColumnWidth(anchorVariable - 1)), 0,
                         kScrollWindowEraseToPortBackground, nullptr);
        SynchronizeAfterAScrollLeft();
        break;
    case kPartDown:
        RaiseValue(bar, 1);
        // Going right, the distance is the width of the column that leaves, the anchor itself.
        ScrollWindowRect(platformWindow, &area, static_cast<int16_t>(-p.ColumnWidth(anchorVariable)), 0,
                         kScrollWindowEraseToPortBackground, nullptr);
        SynchronizeAfterAScrollRight();
        break;
    case kPartPageUp:
        // A page is a fixed ten columns here, whereas ScrollBarActionHoriNewNew1_5_RealThing goes
        // by the columns in view.
        LowerValue(bar, 10);
        ScrollToNewAnchorVaAndOb(anchorObject, std::max<long>(anchorVariable - 10, 0));
        break;
    case kPartPageDown:
        RaiseValue(bar, 10);
        ScrollToNewAnchorVaAndOb(anchorObject, std::max<long>(std::min<long>(anchorVariable + 10, variables - 1), 0));
        break;
    case kPartThumb:
        if (GetControl32BitValue(bar) - 1 != anchorVariable) ScrollToNewAnchorVaAndOb(anchorObject, GetControl32BitValue(bar) - 1);
        break;
    default: break;
    }
}

void BXTableWindow::ScrollTableWindow(TableScrollAction action)
{
    switch (action) {
    case kTableScrollColumnRight: ScrollBarActionHori(horizontalScrollBar, kPartDown); break;
    case kTableScrollColumnLeft: ScrollBarActionHori(horizontalScrollBar, kPartUp); break;
    case kTableScrollRowUp: ScrollBarActionVert(verticalScrollBar, kPartUp); break;
    case kTableScrollRowDown: ScrollBarActionVert(verticalScrollBar, kPartDown); break;
    }
    // A one-column step may leave a different number of columns fitting the window. The resize
    // waits until the step has been drawn.
    if (resizeRequiredAfterScroll) {
        DoARequiredResizeAfterScroll();
        resizeRequiredAfterScroll = 0;
    }
}

// Handles only the two column actions; row actions are ignored, and no resize is carried out here.
void BXTableWindow::ScrollTableWindowAnchorVarChangedNoResize(TableScrollAction action)
{
    if (action == kTableScrollColumnRight) ScrollBarActionHoriNewNew1_5_RealThing(horizontalScrollBar, kPartDown);
    else if (action == kTableScrollColumnLeft) ScrollBarActionHoriNewNew1_5_RealThing(horizontalScrollBar, kPartUp);
}

// ---- after the pixels moved -------------------------------------------------------------------

namespace {

// The rows a one-step scroll uncovered, placards and grid, drawn afresh over the
// background of the strip they fill.
void DrawRowStrip(BXTableWindow* w, int which)
{
    // which is 0 for the top row after scrolling up and 1 for the bottom after scrolling down. The
    // anchor must already be the new one, because the strip is worked out from it.
    WindowRef window = nullptr;
    CGrafPtr windowPort = nullptr;
    w->GetWindowPtrAndPort(&window, &windowPort);
    if (!windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    Rect strip = GridPainter(w).EdgeRowsStrip(which == 1, nullptr);
    // Widened to the window's left edge so that the row's placard is renewed together with its
    // cells.
    strip.left = port.left;
    RgnHandle savedClip = NewRgn();
    if (!savedClip) return;
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(windowPort);
    GetClip(savedClip);
    // With the clip on the strip, the placard call below can only change the uncovered rows.
    ClipRect(&strip);
    EraseRect(&strip);
    w->DrawTheObjectPlacards(IsWindowHilited(window) ? 1 : 0, 0);
    // The old clip is back before the cells are drawn; DrawAfterScroll gets the strip as an
    // argument instead.
    SetClip(savedClip);
    DisposeRgn(savedClip);
    w->DrawAfterScroll(which, &strip);
    SetPort(savedPort);
}

}  // namespace

void BXTableWindow::SynchronizeAfterAScrollUp()
{
    if (anchorObject == 0) SendCharMessage("scr up 0");
    // Both ends move together, so the page size stays the same. This must happen before
    // DrawRowStrip, which draws by the new anchor.
    --anchorObject;
    --lastVisibleObject;
    DrawRowStrip(this, 0);
    ShowTheRowScrollInTheFormulaSheets();
}

void BXTableWindow::SynchronizeAfterAScrollDown()
{
    ++anchorObject;
    ++lastVisibleObject;
    DrawRowStrip(this, 1);
    ShowTheRowScrollInTheFormulaSheets();
}

void BXTableWindow::ShowTheRowScrollInTheFormulaSheets()
{
    // Either sheet may be absent or of another kind; the cast then gives null and it is passed
    // over.
    for (BaseWindow* sheet : {formulaEditorDialog, assignFormulaDialog})
        if (auto* keypad = dynamic_cast<FormulaKeypadDialog*>(sheet)) keypad->MirrorTheWorksheetScrollBar();
}

void BXTableWindow::SynchronizeAfterAScrollLeft()
{
    if (anchorVariable == 0) SendCharMessage("scr left 0");
    --anchorVariable;
    --lastVisibleVariable;
    // The column that came in may be wider or narrower than those it pushed along.
    // ScrollTableWindow looks at this flag and does the resize.
    resizeRequiredAfterScroll = 1;
    if (!EnshureCorrectNumberOfControls(static_cast<unsigned short>(lastVisibleVariable - anchorVariable + 1), 0))
        SendCharMessage("scr left ctl");
    GridPainter p(this);
    fittedWidth += p.ColumnWidth(anchorVariable) - p.ColumnWidth(anchorVariable + 1);
    Rect port;
    GetPortBounds(windowPort, &port);
    const int left = placardColumnWidth + objectNameColumnWidth - 1;
    Rect strip{port.top, static_cast<int16_t>(left), port.bottom,
               static_cast<int16_t>(left + p.ColumnWidth(anchorVariable))};
    // The first argument names the edge uncovered: 0 top, 1 bottom, 2 left, 3 right.
    DrawAfterScroll(2, &strip);
}

void BXTableWindow::SynchronizeAfterAScrollRight()
{
    ++anchorVariable;
    ++lastVisibleVariable;
    // Column dimensions must exist before the painter asks for the width of the new last column.
    // If the larger request fails, the emergency memory is given up and a slightly smaller one is
    // tried.
    if (lastVisibleVariable >= allocatedColumnCount &&
        !EnsureSufficientCellDimensionDef(0, lastVisibleVariable + 11)) {
        SendCharMessage("scr right mem");
        if (ApplicationMenus* app = TheApplicationMenus()) app->DeleteEmergencyMemory();
        if (!EnsureSufficientCellDimensionDef(0, lastVisibleVariable + 10)) return;
    }
    GridPainter p(this);
    const int left = p.ColumnWidth(anchorVariable - 1);
    const int beforeLast = p.ColumnWidth(lastVisibleVariable - 1);
    // If the column that left was wider than the one that used to be last, one more is counted as
    // visible. Widths of 120 and 80 add 40 to fittedWidth.
    if (left > beforeLast) {
        ++lastVisibleVariable;
        fittedWidth += left - beforeLast;
        resizeRequiredAfterScroll = 1;
    }
    // Comes after the possible extra column, so that the count includes it.
    if (!EnshureCorrectNumberOfControls(static_cast<unsigned short>(lastVisibleVariable - anchorVariable + 1), 0))
        SendCharMessage("scr right ctl");
    Rect port;
    GetPortBounds(windowPort, &port);
    Rect strip{port.top, static_cast<int16_t>(port.right - p.ColumnWidth(lastVisibleVariable) - 15), port.bottom,
               port.right};
    DrawAfterScroll(3, &strip);
}

// ---- the wheel, the selection drag and the zoom box ----------------------------------------

void BXTableWindow::HandleMouseWheelAxisY(int axis, int a, int b, int c, int delta)
{
    // Axis 0 is the vertical wheel; any other goes to the horizontal handler.
    if (axis != 0) {
        HandleMouseWheelAxisX(axis, a, b, c, delta);
        return;
    }
    CGContextRef markers = CreateMixedCGContextForPortInWindowPropagateForSymbols();
    if (MouseInPort(windowPort)) {
        // An open cell edit is accepted before the rows move beneath it.
        DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        // Only the sign counts: each event scrolls one row however large delta is, and zero counts
        // as down.
        ScrollBarActionVert(verticalScrollBar, delta < 1 ? kPartDown : kPartUp);
    }
    if (markers) CGContextRelease(markers);
    if (ApplicationMenus* app = TheApplicationMenus()) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
}

void BXTableWindow::HandleMouseWheelAxisX(int, int, int, int, int delta)
{
    if (!horizontalScrollBar || !MouseInPort(windowPort)) return;
    if (delta < 1) RaiseValue(horizontalScrollBar, 1);
    else if (anchorVariable > 0) LowerValue(horizontalScrollBar, 1);
    const long value = GetControl32BitValue(horizontalScrollBar);
    if (value - 1 != anchorVariable) {
        ScrollToNewAnchorVaAndObWithoutResizing(anchorObject, value - 1);
        SetControl32BitValue(horizontalScrollBar, static_cast<SInt32>(value));
    }
    // Noted even when the bar was at its end and nothing scrolled.
    horizontalWheelTick = TickCount();
}

// Direction 1 goes left and 2 right, one column a call, for a selection dragged past the edge. The
// drag goes on, so no resize is done.
void BXTableWindow::ScrollLeftOrRightFromOngoingCellSelections(int direction)
{
    if (!horizontalScrollBar) return;
    if (direction == 1 && anchorVariable > 0) LowerValue(horizontalScrollBar, 1);
    else if (direction == 2) RaiseValue(horizontalScrollBar, 1);
    const long value = GetControl32BitValue(horizontalScrollBar);
    if (value - 1 != anchorVariable) {
        ScrollToNewAnchorVaAndObWithoutResizing(anchorObject, value - 1);
        SetControl32BitValue(horizontalScrollBar, static_cast<SInt32>(value));
    }
}

int BXTableWindow::IsWSWindowInStandardState(Rect* standard)
{
    if (!platformWindow || !windowPort) return 0;
    // Asked even when the stored size decides the answer, because ZoomWindow needs the standard
    // rectangle this fills in.
    const bool system = IsWindowInStandardState(platformWindow, nullptr, standard);
    // -1 means no zoomed size has been stored, and then the system's answer stands.
    if (zoomedWidth == -1 || zoomedHeight == -1) return system ? 1 : 0;
    Rect port;
    GetPortBounds(windowPort, &port);
    // Sizes within 7 pixels count as equal: for a stored width of 800, 806 still matches and 808
    // doesn't.
    return std::abs(port.right - port.left - zoomedWidth) <= 7 && std::abs(port.bottom - port.top - zoomedHeight) <= 7
               ? 1
               : 0;
}

void BXTableWindow::ZoomWindow()
{
    if (!platformWindow || !windowPort) return;
    zoomPending = 0;
    Rect port;
    GetPortBounds(windowPort, &port);
    // The size to return to is noted only while none is stored, so a later zoom doesn't replace
    // it.
    if (userStateWidth == -1 || userStateHeight == -1) {
        userStateWidth = port.right - port.left;
        userStateHeight = port.bottom - port.top;
    }
    Rect standard{0, 0, 0, 0};
    if (!IsWSWindowInStandardState(&standard)) {
        // A Point holds the vertical part first, so height comes before width.
        Point ideal{static_cast<int16_t>(standard.bottom - standard.top),
                    static_cast<int16_t>(standard.right - standard.left)};
        ZoomWindowIdeal(platformWindow, inZoomOut, &ideal);
        // Set only on the way out to the standard size; zooming back leaves it at 0.
        zoomPending = 1;
    } else {
        Point ideal{static_cast<int16_t>(userStateHeight), static_cast<int16_t>(userStateWidth)};
        ZoomWindowIdeal(platformWindow, inZoomIn, &ideal);
    }
}
