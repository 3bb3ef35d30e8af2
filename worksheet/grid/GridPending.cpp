// Neutral definitions of the grid's drawing, scrolling, placard and redraw operations
// until they are written; each one goes as its real definition arrives.
#include "worksheet/table/BXTableWindow.h"

// Most operations here have empty bodies, so calling them changes nothing. The few with a result
// work it out from the window's own fields: the two scroll bar rectangles from the port bounds and
// header sizes, the page size from the visible object range.
void BXTableWindow::DrawInvalidatedCellOnly(Rect*) {}
void BXTableWindow::DrawAfterVerticalPageScroll() {}
void BXTableWindow::DrawAfterScroll(int, Rect*) {}
void BXTableWindow::ObjectPropertiesChanged(ObjectParameters*) {}
void BXTableWindow::SetupVerticalScrollBarValues(long) {}
void BXTableWindow::SetupHorizontalScrollBarValues(long) {}
void BXTableWindow::DrawTheBorderPlacards(unsigned long, unsigned char) {}
void BXTableWindow::DrawTheChangedObjectPlacards(unsigned long, unsigned char) {}
void BXTableWindow::DrawTheObjectPlacards(unsigned long, unsigned char) {}
void BXTableWindow::DrawAnchorVariableControls() {}
void BXTableWindow::DrawLastVariableControls() {}
void BXTableWindow::ScrollTableWindow(TableScrollAction) {}
void BXTableWindow::ScrollTableWindowAnchorVarChangedNoResize(TableScrollAction) {}

// The bar is 16 pixels high and reaches one pixel past the port's bottom: a port 400 high gives
// top 385 and bottom 401. Without a port the bounds stay zero, giving top -15.
void BXTableWindow::CalcHorizScrollBarRect(Rect& r)
{
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    r.top = static_cast<short>(port.bottom - 15);
    r.left = static_cast<short>(port.left + placardColumnWidth + objectNameColumnWidth - 2);
    r.bottom = static_cast<short>(port.bottom + 1);
    r.right = static_cast<short>(port.right - 14);
}

// The top is that of the first row placard. In a port 600 wide and 400 high, left is 585 and
// bottom 386, so the two bars overlap by one pixel at their corner.
void BXTableWindow::CalcVertScrollBarRect(Rect& r)
{
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    r.top = static_cast<short>(variableNameRowHeight + controlRowHeight + 32);
    r.left = static_cast<short>(port.right - 15);
    r.bottom = static_cast<short>(port.bottom - 14);
    r.right = static_cast<short>(port.right + 1);
}

void BXTableWindow::ScrollBarActionVertPublic(ControlRef, short) {}
void BXTableWindow::HandleMouseWheelAxisY(int, int, int, int, int) {}
void BXTableWindow::HandleMouseWheelAxisX(int, int, int, int, int) {}
// The qualifier is needed: an unqualified call would recurse into this method.
void BXTableWindow::ZoomWindow() { BaseWindow::ZoomWindow(); }

// Either pointer may be null when the caller wants just the other value.
void BXTableWindow::GetInformationForFormulaDialog(CGrafPtr* port, ControlRef* verticalBar)
{
    if (port) *port = windowPort;
    if (verticalBar) *verticalBar = verticalScrollBar;
}

// Both ends count: anchor 10 and last 24 give 15. WalkRowPlacards sets the last, which may be a
// row cut by the bottom edge.
long BXTableWindow::GetSpreadsheetPageSize() { return lastVisibleObject - anchorObject + 1; }
void BXTableWindow::Draw() {}
void BXTableWindow::DrawIfNecessaryTargetCellSelection(long, long, long, long, long, long, RGBColor*) {}
uint32_t BXTableWindow::ModifierKeyPressed(unsigned long) { return 0; }
void BXTableWindow::DrawChangedObjects() {}
void BXTableWindow::VariableSelectionsChanged() {}
void BXTableWindow::DrawTheFrameOfTheObjectNameColumnSelector(unsigned long) {}
void BXTableWindow::DrawPlacVsDataSeparator(short, short, GDHandle, SRefCon) {}
