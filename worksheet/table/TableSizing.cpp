// Fitting the worksheet window to whole columns and rows, the size box and live resizing,
// the two corner placards, and scrolling a given row or column into place.
#include "worksheet/table/BXTableWindow.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <algorithm>

namespace {

// What the fitting of ResizeTableWindowIfNecessary does besides counting columns.
constexpr int kFitFromAnchor = 0;
constexpr int kFitPopupsOnly = 1000;
constexpr int kExtraPopupsForPopupsOnly = 10;
// resizeInProgress while the user drags the size box, and while Resize runs.
constexpr int32_t kUserResizing = 10;
constexpr int32_t kResizing = 1;
constexpr int kSmallestWidth = 240;
constexpr int kSmallestHeight = 140;
// Width of the frame around the columns beside the placard and name columns.
constexpr int kColumnFrame = 13;
// Height of the header above the rows beside the control and name rows.
constexpr int kHeaderFrame = 47;

} // namespace

void BXTableWindow::ResizeTableWindowIfNecessary(short width, short height, int mode, long columns, int fitToScreen)
{
    if (!platformWindow) return;
    Rect port;
    GetWindowBounds(platformWindow, kWindowContentRgn, &port);
    Rect available;
    if (Bx_GetAvailableWindowPositioningBounds(platformWindow, &available, 0) != noErr) {
        SendCharMessage("@ tbw no main screen");
        return;
    }
    const long roomAcross = (available.right - available.left) - port.left;
    const long roomDown = (available.bottom - available.top) - port.top;
    long targetWidth = fitToScreen ? roomAcross : std::min<long>(width, roomAcross);
    long targetHeight = fitToScreen ? roomDown : std::min<long>(height, roomDown);

    const long base = placardColumnWidth + objectNameColumnWidth + kColumnFrame;
    // Columns from the anchor while the target holds the running total: the last one
    // added does not fit.
    auto fitFromTheAnchor = [&](long* count, long* fitted) {
        long total = base, added = 0, before = base;
        for (long v = anchorVariable; targetWidth >= total; ++v) {
            if (!EnsureSufficientCellDimensionDef(0, v + 30)) {
                SendCharMessage("Mem err 222");
                return false;
            }
            before = total;
            total += ColumnWidth(v);
            ++added;
        }
        *count = added > 0 ? added - 1 : 0;
        *fitted = added > 0 ? before : base;
        return true;
    };
    long count = 0, fitted = base;
    if (mode == kFitFromAnchor) {
        if (!fitFromTheAnchor(&count, &fitted)) return;
    } else {
        long c = columns == -1 ? lastVisibleVariable - anchorVariable + 1 : columns;
        if (c < 0) c = 0;
        long total = base;
        for (long v = anchorVariable; v < anchorVariable + c; ++v) {
            if (!EnsureSufficientCellDimensionDef(0, v + 30)) {
                SendCharMessage("Mem err 222");
                return;
            }
            total += ColumnWidth(v);
        }
        Rect frame;
        GetWindowBounds(platformWindow, kWindowStructureRgn, &frame);
        if (total > roomAcross && frame.right < available.right) {
            if (!fitFromTheAnchor(&count, &fitted)) return;
        } else {
            count = c;
            fitted = total;
        }
    }
    const long popups = count + (mode == kFitPopupsOnly ? kExtraPopupsForPopupsOnly : 0);
    if (!EnshureCorrectNumberOfControls(static_cast<unsigned short>(std::clamp<long>(popups, 0, 65535)), 0)) {
        SendCharMessage("Mem err 22a2");
        return;
    }
    long fittedHeight = controlRowHeight + variableNameRowHeight + kHeaderFrame;
    while (rowHeight > 0 && fittedHeight + rowHeight <= targetHeight) fittedHeight += rowHeight;
    if (mode == kFitPopupsOnly) return;
    InvalidateScrollBars();
    InvalidatePlacard();
    BaseWindow::Resize(static_cast<short>(fitted), static_cast<short>(fittedHeight));
    this->fittedWidth = static_cast<int32_t>(fitted);
    this->fittedHeight = static_cast<int32_t>(fittedHeight);
    InvalidateScrollBars();
    InvalidatePlacard();
    Rect bar;
    if (verticalScrollBar) {
        CalcVertScrollBarRect(bar);
        SetControlBounds(verticalScrollBar, &bar);
    }
    if (horizontalScrollBar) {
        CalcHorizScrollBarRect(bar);
        SetControlBounds(horizontalScrollBar, &bar);
    }
}

// Both scroll bars moved to their places.
static void PlaceTheScrollBars(BXTableWindow* w, ControlRef vertical, ControlRef horizontal)
{
    Rect bar;
    if (vertical) {
        w->CalcVertScrollBarRect(bar);
        SetControlBounds(vertical, &bar);
    }
    if (horizontal) {
        w->CalcHorizScrollBarRect(bar);
        SetControlBounds(horizontal, &bar);
    }
}

void BXTableWindow::Resize(short width, short height)
{
    resizeInProgress = kResizing;
    ResizeTableWindowIfNecessary(width, height, kFitFromAnchor, -1, 0);
    // The bars take the page of the new size: set up with the old one, the rows' bar ended
    // a page too soon or too late, and its thumb at the bottom missed the last rows.
    CalculateSpreadsheetSize();
    SetupVerticalScrollBarValues(anchorObject + 1);
    SetupHorizontalScrollBarValues(anchorVariable + 1);
    ResizeTheRowAndColumnSelectionHotRects();
    EnsureACleanCGContextForTableWindow();
    resizeInProgress = 0;
}

void BXTableWindow::ZoomWindowExtras()
{
    if (!windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    ResizeTableWindowIfNecessary(static_cast<short>(port.right - port.left), static_cast<short>(port.bottom - port.top),
                                 kFitFromAnchor, -1, 0);
    CalculateSpreadsheetSize();
    InvalidateDrawingArea();
    PlaceTheScrollBars(this, verticalScrollBar, horizontalScrollBar);
    EnsureACleanCGContextForTableWindow();
    ResizeTheRowAndColumnSelectionHotRects();
    if (zoomPending) {
        GetPortBounds(windowPort, &port);
        zoomedWidth = static_cast<int16_t>(port.right - port.left);
        zoomedHeight = static_cast<int16_t>(port.bottom - port.top);
        zoomPending = 0;
    }
}

void BXTableWindow::DoARequiredResizeAfterScroll()
{
    ResizeTableWindowIfNecessary(static_cast<short>(fittedWidth), static_cast<short>(fittedHeight), kFitFromAnchor, -1,
                                 0);
    CalculateSpreadsheetSize();
    InvalidateDrawingArea();
    PlaceTheScrollBars(this, verticalScrollBar, horizontalScrollBar);
    EnsureACleanCGContextForTableWindow();
}

void BXTableWindow::GrowTheWindow(Point where)
{
    if (!platformWindow) return;
    const Rect screen = Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
    const Point smallest = {kSmallestHeight, kSmallestWidth};
    const Point largest = {static_cast<int32_t>(screen.bottom), static_cast<int32_t>(screen.right)};
    SetWindowResizeLimits(platformWindow, &smallest, &largest);
    GetWindowBounds(platformWindow, kWindowContentRgn, &contentRectBeforeResize);
    resizeInProgress = kUserResizing;
    const Rect limits = {smallest.v, smallest.h, largest.v, largest.h};
    const long size = GrowWindow(platformWindow, where, &limits);
    resizeInProgress = 0;
    InvalidateDrawingArea();
    // The window manager owns the frame here: a size comes back only where the platform
    // tracks the box itself; otherwise the live-resize steps and Resize have fitted it.
    if (size) Resize(static_cast<short>(size & 0xFFFF), static_cast<short>((size >> 16) & 0xFFFF));
}

void BXTableWindow::RespondToLiveResize(EventRef)
{
    if (IsTheBaseWindowBeingDragged() || resizeInProgress == kResizing || !windowPort) return;
    CalculateSpreadsheetSize();
    Rect port;
    GetPortBounds(windowPort, &port);
    // Every column that starts within the port gets its popup, a partly shown last one too.
    long count = 0;
    for (long left = placardColumnWidth + objectNameColumnWidth + kColumnFrame, v = anchorVariable; left < port.right;
         ++v, ++count) {
        if (!EnsureSufficientCellDimensionDef(0, v + 30)) {
            SendCharMessage("Mem err 222");
            return;
        }
        left += ColumnWidth(v);
    }
    if (!EnshureCorrectNumberOfControls(static_cast<unsigned short>(std::min<long>(count, 65535)), 0))
        SendCharMessage("Mem err 22a2");
    PlaceTheScrollBars(this, verticalScrollBar, horizontalScrollBar);
    // The rows' bar ends where its thumb shows the last page at the new size, as when it was
    // set up: with only its page changed, a window made lower left the last rows below
    // the thumb's end.
    if (verticalScrollBar) SetupVerticalScrollBarValues(anchorObject + 1);
    if (horizontalScrollBar)
        SetControlViewSize(horizontalScrollBar, std::max<int32_t>(lastVisibleVariable - anchorVariable + 1, 0));
    ResizeTheRowAndColumnSelectionHotRects();
    EnsureACleanCGContextForTableWindow();
    if (!LeaveTheDrawingForTheUpdateWhenOffScreen()) {
        fullRedrawDuringLiveResize = 1;
        Draw();
        fullRedrawDuringLiveResize = 0;
    }
    GetWindowBounds(platformWindow, kWindowContentRgn, &contentRectBeforeResize);
}

// ---- placards -------------------------------------------------------------------------------------

namespace {

// The bottom-left placard beside the horizontal scroll bar and the top-right one above the
// vertical scroll bar.
void PlacardRects(const Rect& port, int placardColumn, int objectNameColumn, int headerBottom, Rect* bottomLeft,
                  Rect* topRight)
{
    *bottomLeft = {port.bottom - 15, port.left - 1, port.bottom + 1, placardColumn + objectNameColumn - 1};
    *topRight = {32, port.right - 15, headerBottom + 33, port.right + 1};
}

} // namespace

void BXTableWindow::DrawPlacard(unsigned long state, unsigned char validate)
{
    if (!windowPort) return;
    PortScope scope(windowPort);
    Rect port, bottomLeft, topRight;
    GetPortBounds(windowPort, &port);
    PlacardRects(port, placardColumnWidth, objectNameColumnWidth, controlRowHeight + variableNameRowHeight, &bottomLeft,
                 &topRight);
    DrawThemePlacard(&bottomLeft, static_cast<ThemeDrawState>(state));
    DrawThemePlacard(&topRight, static_cast<ThemeDrawState>(state));
    if (validate && platformWindow) {
        ValidWindowRect(platformWindow, &bottomLeft);
        ValidWindowRect(platformWindow, &topRight);
    }
}

void BXTableWindow::InvalidatePlacard()
{
    if (!windowPort || !platformWindow) return;
    PortScope scope(windowPort);
    Rect port, bottomLeft, topRight;
    GetPortBounds(windowPort, &port);
    PlacardRects(port, placardColumnWidth, objectNameColumnWidth, controlRowHeight + variableNameRowHeight, &bottomLeft,
                 &topRight);
    // The erase only keeps stale pixels from showing until the update redraws them; a
    // hidden window shows nothing, and its update erases what it draws over.
    const bool shown = IsWindowVisible(platformWindow);
    for (const Rect* r : {&bottomLeft, &topRight}) {
        InvalWindowRect(platformWindow, r);
        if (shown) EraseRect(r);
    }
}

void BXTableWindow::InvalidateScrollBars()
{
    if (!windowPort || !platformWindow) return;
    PortScope scope(windowPort);
    // As for the placards: nothing to erase while the window is hidden.
    const bool shown = IsWindowVisible(platformWindow);
    Rect bar;
    CalcVertScrollBarRect(bar);
    InvalWindowRect(platformWindow, &bar);
    if (shown) EraseRect(&bar);
    CalcHorizScrollBarRect(bar);
    InvalWindowRect(platformWindow, &bar);
    if (shown) EraseRect(&bar);
}

// ---- scrolling to a row or a column ---------------------------------------------------------------

void BXTableWindow::ScrollTableViewToThisObjectAtTop(long number)
{
    if (!dataView || number < 1 || number > dataView->GetTheNumberOfObjects()) return;
    if (verticalScrollBar && number == GetControl32BitValue(verticalScrollBar)) return;
    anchorObject = static_cast<int32_t>(number - 1);
    CalculateSpreadsheetSize();
    FollowWithTheBar(verticalScrollBar, anchorObject, lastVisibleObject - anchorObject + 1);
    DrawAfterVerticalPageScroll();
}

void BXTableWindow::ScrollTableViewToFirstSelectedAtTop()
{
    if (!dataView) return;
    const long objects = dataView->GetTheNumberOfObjects();
    for (long o = 0; o < objects; ++o)
        if (ObjectParameters* record = dataView->GetObject(o); record && IsSelected(record)) {
            ScrollTableViewToThisObjectAtTop(o + 1);
            return;
        }
}

void BXTableWindow::ScrollTableViewToThisVariableAtBeginning(long number)
{
    if (!dataView || number < 1 || number > dataView->GetTheNumberOfVariables()) return;
    if (horizontalScrollBar && number == GetControl32BitValue(horizontalScrollBar)) return;
    ScrollToNewAnchorVaAndOb(-1, number - 1);
}
