// Moving the grid's anchor (its first visible object and variable) and keeping the two
// scroll bars in step with it. A move by exactly one row shifts the window's pixels and
// draws the one row that comes into view, which keeps arrow keys and the wheel fast on
// large sheets; every other move redraws the window. Bar values are the anchor plus 1.
// Also the Go to Cell command, whose dialog zooms open centred over the window.
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/table/NewWindows.h"

#include <algorithm>
#include <new>

#include "app/application/ApplicationDrawingResources.h"
#include "foundation/log/ErrorLog.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/GotoCellDialog.h"

namespace {

// Beyond this many rows or columns past the data a move is suspicious, but still made.
constexpr long kFarBeyondTheData = 1000;

} // namespace

void BXTableWindow::FollowWithTheBar(ControlRef bar, long anchor, long visible)
{
    if (!bar) return;
    if (GetControl32BitMaximum(bar) < anchor + 1) {
        SetControl32BitMaximum(bar, static_cast<SInt32>(anchor + 2));
        SetControlViewSize(bar, static_cast<SInt32>(visible));
    }
    SetControl32BitValue(bar, static_cast<SInt32>(anchor + 1));
}

void BXTableWindow::ScrollToNewAnchorVaAndOb(long object, long variable)
{
    if (object < 0) object = anchorObject;
    if (variable < 0) variable = anchorVariable;
    MoveTheAnchorAndRedraw(object, variable, 1, 0);
}

void BXTableWindow::ScrollToNewAnchorVaAndObWithoutResizing(long object, long variable)
{
    // Room for more columns than were visible, so that the window never shrinks here.
    MoveTheAnchorAndRedraw(object, variable, 1000, 20);
}

void BXTableWindow::ScrollToShowLater(long object, long variable)
{
    if (object < 0) object = anchorObject;
    if (variable < 0) variable = anchorVariable;
    MoveTheAnchorAndRedraw(object, variable, 1, 0, AnchorRedraw::kLater);
}

void BXTableWindow::MoveTheAnchorAndRedraw(long object, long variable, int columnFit, long extraColumns,
                                           AnchorRedraw redraw)
{
    if (TryMostEfficientScrollToNewAnchorVaAndOb(object, variable)) return;
    long objects = 0, variables = 0;
    GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    if (object > objects + kFarBeyondTheData) SendCharMessage("@V999y7");
    if (variable > variables + kFarBeyondTheData) SendCharMessage("@O999y7");
    if (object < 0 || variable < 0) return;

    CalculateSpreadsheetSize();
    const long visibleColumns = lastVisibleVariable - anchorVariable + 1;
    SetNewAnchorObject(object);
    SetNewAnchorVariable(variable);
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    ResizeTableWindowIfNecessary(static_cast<short>(port.right - port.left), static_cast<short>(port.bottom - port.top),
                                 columnFit, visibleColumns + extraColumns, 0);
    CalculateSpreadsheetSize();
    if (redraw == AnchorRedraw::kNow) Draw();
    FollowWithTheBar(verticalScrollBar, object, lastVisibleObject - anchorObject + 1);
    FollowWithTheBar(horizontalScrollBar, variable, lastVisibleVariable - anchorVariable + 1);
    if (platformWindow && windowPort) {
        // Drawn whole just now, or left whole to the next update.
        if (redraw == AnchorRedraw::kNow)
            ValidWindowRect(platformWindow, &port);
        else
            InvalidateDrawingArea();
    }
}

int BXTableWindow::TryMostEfficientScrollToNewAnchorVaAndOb(long object, long variable)
{
    if (variable != anchorVariable || (object != anchorObject - 1 && object != anchorObject + 1)) return 0;
    if (!platformWindow || !windowPort) return 0;
    Rect area;
    GetPortBounds(windowPort, &area);
    area.top = static_cast<int16_t>(area.top + controlRowHeight + variableNameRowHeight + 33);
    area.right = static_cast<int16_t>(area.right - 15);
    area.bottom = static_cast<int16_t>(area.bottom - 15);

    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(windowPort);
    CGContextRef markers = CreateMixedCGContextForPortInWindowPropagateForSymbols();
    if (object < anchorObject) {
        if (anchorObject > 0) {
            if (verticalScrollBar && GetControl32BitValue(verticalScrollBar) > GetControl32BitMinimum(verticalScrollBar))
                SetControl32BitValue(verticalScrollBar, GetControl32BitValue(verticalScrollBar) - 1);
            area.bottom = static_cast<int16_t>(area.bottom - rowHeight);
            ScrollWindowRect(platformWindow, &area, 0, static_cast<int16_t>(rowHeight), kScrollWindowNoOptions,
                             nullptr);
            SynchronizeAfterAScrollUp();
        }
    } else {
        if (verticalScrollBar) {
            if (GetControl32BitValue(verticalScrollBar) >= GetControl32BitMaximum(verticalScrollBar)) {
                SetControl32BitMaximum(verticalScrollBar, GetControl32BitMaximum(verticalScrollBar) + 1);
                SetControlViewSize(verticalScrollBar, static_cast<SInt32>(lastVisibleObject - anchorObject + 1));
            }
            SetControl32BitValue(verticalScrollBar, GetControl32BitValue(verticalScrollBar) + 1);
        }
        area.top = static_cast<int16_t>(area.top + rowHeight);
        ScrollWindowRect(platformWindow, &area, 0, static_cast<int16_t>(-rowHeight), kScrollWindowNoOptions, nullptr);
        SynchronizeAfterAScrollDown();
        // The rows below the data are left for the next update to paint; on a large sheet
        // that is just the new row's neighbourhood.
        long objects = 0, variables = 0;
        GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
        const long rows = objects > 250 ? 1 : objects;
        Rect strip = area;
        strip.top = static_cast<int16_t>(std::max<long>(area.top, area.bottom - (rows + 1) * rowHeight));
        InvalWindowRect(platformWindow, &strip);
    }
    if (markers) CGContextRelease(markers);
    if (ApplicationDrawingResources* app = TheApplicationDrawingResources()) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    SetPort(savedPort);
    return 1;
}

void BXTableWindow::CheckThatScrollBarMaximumsAreOK()
{
    if (!dataView) return;
    long objects = 0, variables = 0;
    GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    if (horizontalScrollBar && GetControl32BitMaximum(horizontalScrollBar) < variables) {
        SetControl32BitMaximum(horizontalScrollBar, static_cast<SInt32>(variables + 1));
        SetControlViewSize(horizontalScrollBar, static_cast<SInt32>(lastVisibleVariable - anchorVariable + 1));
    }
    // The rows' bar ends where its thumb shows the last page, as when it is set up: raising
    // it to the count and one more put a page of empty rows below the data after every
    // appended column, on a sheet whose rows all fitted the window.
    const long page = lastVisibleObject - anchorObject + 1;
    const long last = std::max(objects - page + 1, 1L);
    if (verticalScrollBar && GetControl32BitMaximum(verticalScrollBar) < last) {
        SetControl32BitMaximum(verticalScrollBar, static_cast<SInt32>(last));
        SetControlViewSize(verticalScrollBar, static_cast<SInt32>(page));
    }
}

void BXTableWindow::MakeVariableVisibleIfHidden(long variable)
{
    if (variable > lastVisibleVariable)
        ScrollToNewAnchorVaAndOb(anchorObject, variable + anchorVariable - lastVisibleVariable);
    else if (variable < anchorVariable)
        ScrollToNewAnchorVaAndOb(anchorObject, variable);
}

void BXTableWindow::GotoCell(long object, long variable, int select)
{
    long objects = 0, variables = 0;
    GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    if (object < 0 || object >= objects || variable < 0 || variable >= variables) return;
    if (HasAnEditControlOrPseudo()) DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    if (select) SetCellSelection(object + 1, object + 1, variable + 1, variable + 1);
    // The last columns fill the window rather than leaving it half empty.
    CalculateSpreadsheetSize();
    const long last = variables - (lastVisibleVariable - anchorVariable + 1);
    if (variable > last && last > 0) variable = last;
    ScrollToNewAnchorVaAndOb(object, variable);
}

void BXTableWindow::DoWorkSheetGotoCell()
{
    if (gotoCellDialog) return;
    char title[] = "Go to Cell";
    auto* dialog = MadeWholeOrLogged(new (std::nothrow) GotoCellDialog(this, title), "Mem Err gtce");
    if (!dialog) return;
    gotoCellDialog = dialog;
    ZoomOpenOverTheWindow(dialog);
}

void BXTableWindow::ZoomOpenOverTheWindow(BaseWindow* dialog)
{
    WindowRef window = dialog ? dialog->GetWindowPtr() : nullptr;
    if (!window) return;
    Rect own, box;
    GetWindowPortRectInGlobaCoordinates(&own);
    dialog->GetWindowPortRectInGlobaCoordinates(&box);
    const int left = own.left + (own.right - own.left) / 2 - (box.right - box.left) / 2;
    int top = own.top + (own.bottom - own.top) / 2 + 2 - (box.bottom - box.top) / 2;
    if (top < own.top + 2) top = own.top + 2;
    MoveWindow(window, left, top, true);
    BringToFront(window);
    TransitionWindow(window, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &own);
}
