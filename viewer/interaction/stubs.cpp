// Viewer interaction before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"
#include "platform/windows/Windows.h"
#include "foundation/collections/PointerList.h"
#include "graphics/tables/BXTableObjects.h"

#include <cstdlib>

#include <algorithm>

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

void BXGraphicsViewerWindow::InstallCurrentChartInMemoryIntoButtonsAndMenusEtc()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: InstallCurrentChartInMemoryIntoButtonsAndMenusEtc");
}

// No button is selected afterwards.
void BXGraphicsViewerWindow::UnselectAllPushButtons()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: UnselectAllPushButtons");
    chart.chartTypeButton = kChartTypeNone;
}

// Page units at 72 dots per inch over the image well, with the page scale; centimetres and
// millimetres by the grid unit.
void BXGraphicsViewerWindow::GetRealWordCoordinatesForCoordinates(long h, long v, double* x, double* y, int scrolled)
{
    longRect well{};
    GetImageWellRect(well);
    if (scrolled) h -= editing.scrollOffset[0], v -= editing.scrollOffset[1];
    const double perUnit = 72.0 * GetImageWellScaling() / PageUnitsPerInch();
    if (x) *x = (h - well.left) / perUnit;
    if (y) *y = (v - well.top) / perUnit;
}

void BXGraphicsViewerWindow::GetScreenCoordinatesFromRealWorldCoordinates(double x, double y, long* h, long* v,
                                                                         int scrolled)
{
    longRect well{};
    GetImageWellRect(well);
    const double perUnit = 72.0 * GetImageWellScaling() / PageUnitsPerInch();
    double ph = x * perUnit + well.left, pv = y * perUnit + well.top;
    if (scrolled) ph += editing.scrollOffset[0], pv += editing.scrollOffset[1];
    if (h) *h = static_cast<long>(ph);
    if (v) *v = static_cast<long>(pv);
}

double BXGraphicsViewerWindow::PageUnitsPerInch()
{
    if (window.gridSettings.unit == kGridUnitCentimetres) return 2.54;
    if (window.gridSettings.unit == kGridUnitMillimetres) return 25.4;
    return 1.0;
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

// The drawing area between the header, the tool column and the scroll bars.
void BXGraphicsViewerWindow::GetImageWellRect(longRect& rect)
{
    static int logged = 0;
    LogOnce(&logged, "GetImageWellRect");
    Rect port{0, 0, 0, 0};
    if (GetWindowPtr()) GetWindowPortBounds(GetWindowPtr(), &port);
    rect.top = window.headerHeight;
    rect.left = 35;
    rect.bottom = std::max<int32_t>(rect.top, port.bottom - 15);
    rect.right = std::max<int32_t>(rect.left, port.right - 15);
}

// Tables are placed on the page with the page layout: until then the queue is emptied.
void BXGraphicsViewerWindow::FlushCreatedTablesIntoThePlottingPipeline()
{
    static int logged = 0;
    LogOnce(&logged, "FlushCreatedTablesIntoThePlottingPipeline");
    void* table = nullptr;
    while (requests.newTables && requests.newTables->Pop(&table)) delete static_cast<BXTableObjects*>(table);
}

// The queued worksheet data are dropped until worksheets can be made from them.
void BXGraphicsViewerWindow::CreateThePendingWorksheets()
{
    static int logged = 0;
    LogOnce(&logged, "CreateThePendingWorksheets");
    void* data = nullptr;
    while (requests.pendingWorksheets && requests.pendingWorksheets->Pop(&data)) std::free(data);
    requests.pendingWorksheetChartType = kChartTypeNone;
}

void BXGraphicsViewerWindow::ExecuteChartGalleryCommand(int, char*)
{
    static int logged = 0;
    LogOnce(&logged, "ExecuteChartGalleryCommand");
}

void BXGraphicsViewerWindow::RestoreViewerMagnificationFromFileValues(int, int, int)
{
    static int logged = 0;
    LogOnce(&logged, "RestoreViewerMagnificationFromFileValues");
}

// The scroll bars' places by the layout of the window's controls: along the right edge
// below the header, and along the bottom right of the bottom placard.
void BXGraphicsViewerWindow::CalcVertScrollBarRect(Rect& r)
{
    static int logged = 0;
    LogOnce(&logged, "CalcVertScrollBarRect");
    Rect port{};
    GetWindowPortBounds(GetWindowPtr(), &port);
    r = Rect{static_cast<int16_t>(window.headerHeight - 2), static_cast<int16_t>(port.right - 15),
             static_cast<int16_t>(port.bottom - 14), static_cast<int16_t>(port.right + 1)};
}

void BXGraphicsViewerWindow::CalcHorizScrollBarRect(Rect& r)
{
    static int logged = 0;
    LogOnce(&logged, "CalcHorizScrollBarRect");
    Rect port{};
    GetWindowPortBounds(GetWindowPtr(), &port);
    // A window narrower than 244 pixels leaves the scroll bar no width.
    const int right = std::max(230, port.right - 14);
    r = Rect{static_cast<int16_t>(port.bottom - 15), 230, static_cast<int16_t>(port.bottom + 1),
             static_cast<int16_t>(right)};
}
