// The tool column's buttons and the header's chart-type buttons as the click engine sees
// them: which is on, turning tools on, the selectors shown while a tool button is held, the
// marker-size texts and the local-marker switch.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "palettes/pickers/ToolSelectors.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <cstdio>
#include <cstring>

namespace {
BXGraphicsViewerWindow* ViewerOf(ControlRef control)
{
    return control ? reinterpret_cast<BXGraphicsViewerWindow*>(GetControlReference(control)) : nullptr;
}

// The button's top-left corner on the screen, where its selector opens.
Point GlobalTopLeft(BXGraphicsViewerWindow* viewer, ControlRef button)
{
    Rect r{};
    if (button) GetControlBounds(button, &r);
    Point p{r.top, r.left};
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (CGrafPtr port = viewer->GetBaseWindowPort()) SetPort(port);
    LocalToGlobal(&p);
    SetPort(previous);
    return p;
}

void ShowViewerIcon(ControlRef button, int icon)
{
    if (!button || !TheGlobalApplicationClass) return;
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef = TheGlobalApplicationClass->GetViewersIconRef(icon);
    if (content.u.iconRef) SetBevelButtonContentInfo(button, &content);
    Draw1Control(button);
}

// Waits up to 15 ticks for the release; true when the button is still held after them.
bool HeldForFifteenTicks()
{
    const uint32_t until = TickCount() + 15;
    while (TickCount() < until) {
        if (!StillDown()) return false;
        Delay(1, nullptr);
    }
    return StillDown();
}

// Runs a made selector and answers its choice, or -1 when it could not be shown.
template <class Selector>
int RunTheSelector(BXGraphicsViewerWindow* viewer, Selector& selector, int status)
{
    if (!status) return -1;
    WindowRef w = viewer->GetWindowPtr();
    if (w) ChangeWindowAttributes(w, 0, kWindowCollapseBoxAttribute);
    selector.ModalMainEventLoop();
    if (w) ChangeWindowAttributes(w, kWindowCollapseBoxAttribute, 0);
    return selector.WhichButtonIsSelected();
}
} // namespace

int BXGraphicsViewerWindow::GetSelectedPushButton(int* item)
{
    // While a pass draws a listed chart, that chart's own button answers.
    if (pages.drawingListedChart) {
        const int b = chart.chartTypeButton < kChartTypeButtonCount ? chart.chartTypeButton : -1;
        if (item) *item = b >= 0 ? chart.buttonItems[b] : -1;
        if (b >= 0) CheckSelectionConsistencyForDiagram(b, chart.buttonItems[b]);
        return b;
    }
    for (int b = 0; b < kChartTypeButtonCount; ++b)
        if (controls.chartTypeButtons[b] && GetControl32BitValue(controls.chartTypeButtons[b]) == 1) {
            if (item) *item = chart.buttonItems[b];
            return b;
        }
    if (item) *item = -1;
    return -1;
}

// A diagnostic only: the cell's remembered X pick against its first list and the chart's X.
void BXGraphicsViewerWindow::CheckSelectionConsistencyForDiagram(int group, int typeInGroup)
{
    if (typeInGroup < 1 || typeInGroup > kChartTypeGridRows) return;
    DiagramSpecificParameters* memory = PaletteMemoryOfCell(group, typeInGroup - 1);
    if (!memory) return;
    const long* list = memory->GetPointerToTheSelectionList(0);
    if (!list || memory->GetSizeOfSelectionList(0) <= 0) return;
    long x = -1, y = -1, z = -1, z2 = -1;
    memory->GetvariableSelections(&x, &y, &z, &z2);
    if (x != list[0]) SendCharMessage("@pp");
    if (chart.picks[0] != x) SendCharMessage("@oo");
}

// Every button of the column counts, the toggles below the tools too.
int BXGraphicsViewerWindow::GetSelectedActionSelButton()
{
    for (int i = 0; i < kViewerToolCount; ++i)
        if (controls.tools[i] && GetControl32BitValue(controls.tools[i]) == 1) return i;
    return -1;
}

void BXGraphicsViewerWindow::UnselectAllActionSelButtonsExcept(int k)
{
    for (int i = 0; i <= 6; ++i) {
        ControlRef t = controls.tools[i];
        if (!t) continue;
        if (i != k) SetControl32BitValue(t, 0);
        else if (GetControl32BitValue(t) != 1) SetControl32BitValue(t, 1);
    }
    if (!LocalMarkersAreInUse()) return;
    for (ControlRef m : {controls.markerButton, controls.markerSizeButton, controls.markerColourButton}) {
        if (!m) continue;
        if (k == 0 || k == 1) ActivateControl(m);
        else DeactivateControl(m);
    }
}

int BXGraphicsViewerWindow::LocalMarkersAreInUse()
{
    return chart.localMarkerInUse ? 1 : 0;
}

void BXGraphicsViewerWindow::SetLocalMarkerInUse(int on)
{
    on = on ? 1 : 0;
    // The box holds the flag when it can hold a value at all; a plain group box cannot.
    ControlRef box = controls.markerGroup;
    if (box && GetControl32BitMaximum(box) >= 1) chart.localMarkerInUse = GetControl32BitValue(box) ? 1 : 0;
    if (chart.localMarkerInUse == on) return;
    chart.localMarkerInUse = on;
    if (box) {
        SetControl32BitValue(box, on);
        Draw1Control(box);
    }
}

void GetSymbolSizeAsCStringPercentText(int step, char* out)
{
    if (!out) return;
    if (step >= -10 && step <= -1) std::snprintf(out, 8, " %d%%  ", 100 + 5 * step);
    else if (step >= 0 && step <= 10) std::snprintf(out, 8, "%d%%  ", 100 + 10 * step);
    else std::strcpy(out, " NV  ");
}

// ---- the held tool buttons

void BXGraphicsViewerWindow::ZoomToolButtonAction(ControlRef control, ControlPartCode)
{
    if (BXGraphicsViewerWindow* viewer = ViewerOf(control)) viewer->ZoomToolButtonActionRealThing();
}

void BXGraphicsViewerWindow::TextToolButtonAction(ControlRef control, ControlPartCode)
{
    if (BXGraphicsViewerWindow* viewer = ViewerOf(control)) viewer->TextToolButtonActionRealThing();
}

void BXGraphicsViewerWindow::ShapeToolButtonAction(ControlRef control, ControlPartCode)
{
    if (BXGraphicsViewerWindow* viewer = ViewerOf(control)) viewer->ShapeToolButtonActionRealThing();
}

void BXGraphicsViewerWindow::LineToolButtonAction(ControlRef control, ControlPartCode)
{
    if (BXGraphicsViewerWindow* viewer = ViewerOf(control)) viewer->LineToolButtonActionRealThing();
}

void BXGraphicsViewerWindow::LabelConnectionOrBackdropColorButtonAction(ControlRef control, ControlPartCode)
{
    if (BXGraphicsViewerWindow* viewer = ViewerOf(control)) viewer->LabelConnectionOrBackdropColorButtonActionRealThing();
}

void BXGraphicsViewerWindow::ZoomToolButtonActionRealThing()
{
    if (!HeldForFifteenTicks()) return;
    window.toolChoiceMade = 0;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[kZoomTool];
    int status = grid.zoomMode;
    ZoomToolSelector selector(GlobalTopLeft(this, button), &status, Is_Z_ZommToolSupported(), Is_X_ZommToolSupported());
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    grid.zoomMode = choice;
    ShowViewerIcon(button, grid.firstToolIcon + 4 + grid.zoomMode);
    window.toolChoiceMade = 1;
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

void BXGraphicsViewerWindow::TextToolButtonActionRealThing()
{
    if (!HeldForFifteenTicks()) return;
    window.toolChoiceMade = 0;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[4];
    int status = window.textTool == 2 ? 1 : window.textTool;
    TextToolSelector selector(GlobalTopLeft(this, button), &status);
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    window.textTool = choice == 1 ? 2 : choice;
    ShowViewerIcon(button, grid.firstToolIcon + 8 + window.textTool);
    window.toolChoiceMade = 1;
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

void BXGraphicsViewerWindow::ShapeToolButtonActionRealThing()
{
    if (!HeldForFifteenTicks()) return;
    window.toolChoiceMade = 0;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[6];
    int status = window.shapeTool;
    ShapeToolSelector selector(GlobalTopLeft(this, button), &status);
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    window.shapeTool = choice;
    ShowViewerIcon(button, grid.firstToolIcon + 13 + window.shapeTool);
    window.toolChoiceMade = 1;
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

void BXGraphicsViewerWindow::LineToolButtonActionRealThing()
{
    if (!HeldForFifteenTicks()) return;
    window.toolChoiceMade = 0;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[5];
    int status = window.lineTool;
    LineToolSelector selector(GlobalTopLeft(this, button), &status);
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    window.lineTool = choice;
    ShowViewerIcon(button, grid.firstToolIcon + 11 + window.lineTool);
    window.toolChoiceMade = 1;
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

// The label button's selector opens at once and leaves the tool alone.
void BXGraphicsViewerWindow::LabelConnectionOrBackdropColorButtonActionRealThing()
{
    if (!StillDown()) return;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[9];
    int status = window.labelTool;
    LabelColorOrConnectionTypeSelector selector(GlobalTopLeft(this, button), &status);
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    window.labelTool = choice;
    if (choice == 0) ShowViewerIcon(button, grid.firstToolIcon + 18);
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}
