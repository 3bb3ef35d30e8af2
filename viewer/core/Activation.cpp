// The viewer coming to the front and going behind. In front, the palette shows the loaded
// chart's browsers with the picks and options remembered for its chart-type cell, and the
// palette's reports come to this viewer.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::Activate(EventRecord& event)
{
    BaseWindow::Activate(event);
    if (!chart.dataView) {
        SendCharMessage("Database for viewer NULL at activate !");
        return;
    }
    int item = -1;
    if (GetSelectedPushButton(&item) < 0 || SelectedPaletteMemory()) ShowTheLoadedChartInThePaletteOnComingToFront();
    if (!paletteSyncPending && TheGlobalApplicationClass) {
        long picks[4] = {-1, -1, -1, -1};
        TheGlobalApplicationClass->GetSelectedVariables(&picks[0], &picks[1], &picks[2], &picks[3]);
        for (int i = 0; i < 4; ++i) chart.picks[i] = static_cast<int32_t>(picks[i]);
    }
    paletteSyncPending = 0;
    if (controls.header) ActivateControl(controls.header);
    for (ControlRef tool : controls.tools)
        if (tool) ActivateControl(tool);
}

void BXGraphicsViewerWindow::Deactivate(EventRecord& event)
{
    if (controls.header) DeactivateControl(controls.header);
    for (ControlRef tool : controls.tools)
        if (tool) DeactivateControl(tool);
    BaseWindow::Deactivate(event);
}
