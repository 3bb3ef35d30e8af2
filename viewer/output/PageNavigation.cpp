// Moving through a page larger than the window: Home, End, Page Up and Page Down set the
// bars and the offsets together (a page step is a quarter of the range, held to the range,
// so a step near the end stops exactly at it), and the wheel takes the bars' own arrow and
// page steps. An offset is always minus its bar's value and never positive.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/ApplicationMessageHub.h"
#include "foundation/log/ErrorLog.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>

namespace {

enum : int16_t { kLineUp = 20, kLineDown = 21, kPageUp = 22, kPageDown = 23 };

bool Usable(ControlRef bar) { return bar && IsControlActive(bar); }

int32_t OffsetOf(ControlRef bar) { return std::min(0, -GetControl32BitValue(bar)); }

// The chart types drawn in three dimensions turn the wheel into a rotation of their own.
bool WheelTurnsTheChart(int32_t chartType)
{
    switch (chartType) {
    case bx3DScatterID:
    case bx3DSpinningScatterID:
    case bx3DHistogramID:
    case bxContour3DID:
    case bxContour3DIDXY: return true;
    default: return false;
    }
}

// With the port current: whether the mouse is within its bounds.
bool MouseWithin(CGrafPtr port)
{
    Point mouse{};
    GetMouse(&mouse);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    return PtInRect(mouse, &bounds);
}

} // namespace

void ViewerEditCommands::DoHomeCommand()
{
    if (!Usable(controls.verticalScrollBar)) return;
    for (ControlRef bar : {controls.horizontalScrollBar, controls.verticalScrollBar})
        if (bar) SetControl32BitValue(bar, GetControl32BitMinimum(bar));
    drawing.globalOffset[0] = drawing.globalOffset[1] = 0;
    InvalidateDrawingArea();
}

void ViewerEditCommands::DoEndCommand()
{
    if (!Usable(controls.verticalScrollBar)) return;
    ControlRef bars[2] = {controls.horizontalScrollBar, controls.verticalScrollBar};
    for (int k = 0; k < 2; ++k) {
        if (!bars[k]) continue;
        const int32_t maximum = GetControl32BitMaximum(bars[k]);
        SetControl32BitValue(bars[k], maximum);
        drawing.globalOffset[k] = maximum < 0 ? 0 : -maximum;
    }
    InvalidateDrawingArea();
}

void ViewerEditCommands::DoPageUpCommand()
{
    ControlRef bar = controls.verticalScrollBar;
    if (!Usable(bar)) return;
    const int32_t step = static_cast<int32_t>((GetControl32BitMaximum(bar) - GetControl32BitMinimum(bar)) * 0.25);
    SetControl32BitValue(bar, GetControl32BitValue(bar) - step);
    drawing.globalOffset[1] = OffsetOf(bar);
    InvalidateDrawingArea();
}

void ViewerEditCommands::DoPageDownCommand()
{
    ControlRef bar = controls.verticalScrollBar;
    if (!Usable(bar)) return;
    const int32_t step = static_cast<int32_t>((GetControl32BitMaximum(bar) - GetControl32BitMinimum(bar)) * 0.25);
    SetControl32BitValue(bar, GetControl32BitValue(bar) + step);
    drawing.globalOffset[1] = OffsetOf(bar);
    InvalidateDrawingArea();
}

void BXGraphicsViewerWindow::HandleMouseWheelAxisY(int horizontal, int option, int command, int control, int delta)
{
    CGrafPtr port = GetBaseWindowPort();
    if (!port) return;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(port);
    ApplicationMessageHub* app = TheApplicationMessageHub();
    const bool overPalette =
        app && app->GetGlobalPalletteShouldBeVisibleState() && app->IsMouseHoveringOverAnyOfTheViewerToolPallettes();
    const bool inside = MouseWithin(port);
    if (overPalette) {
        app->DidTheViewerToolsHandleTheMouseWheelAxisY(horizontal, option, command, control, delta);
    } else if (inside && WheelTurnsTheChart(chart.chartType)) {
        // -10 tells the palette the step comes from the chart, not from one of its fields.
        if (app) app->DidTheViewerToolsHandleTheMouseWheelAxisY(horizontal, option, command, -10, delta);
    } else if (inside) {
        ControlRef bar = horizontal ? controls.horizontalScrollBar : controls.verticalScrollBar;
        if (Usable(bar)) {
            const int16_t part = delta > 0 ? (option ? kPageUp : kLineUp) : (option ? kPageDown : kLineDown);
            if (horizontal) ScrollBarActionHorizontalRealThing(bar, part);
            else ScrollBarActionVerticalRealThing(bar, part);
        }
    }
    SetPort(previous);
}

// Nothing sends the sideways wheel here (the application turns it into the vertical wheel
// with the horizontal flag); a stray one only beeps.
void ViewerEditCommands::HandleMouseWheelAxisX(int, int, int, int, int)
{
    CGrafPtr port = GetBaseWindowPort();
    if (!port) return;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(port);
    if (MouseWithin(port)) Core_Sys_Beep(100);
    SetPort(previous);
}
