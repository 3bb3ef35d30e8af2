// Viewer interaction before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"
#include "platform/windows/Windows.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

// The first of the nine chart-type buttons that is on, with its remembered item; -1 and
// item -1 without one.
int BXGraphicsViewerWindow::GetSelectedPushButton(int* item)
{
    static int logged = 0;
    LogOnce(&logged, "GetSelectedPushButton");
    // While the screen loop draws another chart of the list, that chart's own button.
    if (pages.drawingListedChart) {
        const int b = chart.chartTypeButton < kChartTypeButtonCount ? chart.chartTypeButton : -1;
        if (item) *item = b >= 0 ? chart.buttonItems[b] : -1;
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

// The first of the sixteen tool buttons that is on, else -1.
int BXGraphicsViewerWindow::GetSelectedActionSelButton()
{
    static int logged = 0;
    LogOnce(&logged, "GetSelectedActionSelButton");
    for (int i = 0; i < kViewerToolCount; ++i)
        if (controls.tools[i] && GetControl32BitValue(controls.tools[i]) == 1) return i;
    return -1;
}

// The window keeps its size.
void BXGraphicsViewerWindow::ResizePossiblyExpand(long, long, int)
{
    static int logged = 0;
    LogOnce(&logged, "ResizePossiblyExpand");
}

// The loaded chart's flag only; the header's check box comes with the tool buttons.
void BXGraphicsViewerWindow::SetLocalMarkerInUse(int on)
{
    static int logged = 0;
    LogOnce(&logged, "SetLocalMarkerInUse");
    chart.localMarkerInUse = on ? 1 : 0;
}

// The fixed chart size option is off: the proposal stays as it is.
void BXGraphicsViewerWindow::FillInlongRectWithCorrectFixedSizeIfRequired(longRect*)
{
    static int logged = 0;
    LogOnce(&logged, "FillInlongRectWithCorrectFixedSizeIfRequired");
}
