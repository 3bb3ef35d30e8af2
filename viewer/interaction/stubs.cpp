// Viewer interaction before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// No chart-type button is selected until the buttons exist: -1 and item -1.
int BXGraphicsViewerWindow::GetSelectedPushButton(int* item)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: GetSelectedPushButton");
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

void BXGraphicsViewerWindow::SetLocalMarkerInUse(int on)
{
    chart.localMarkerInUse = on;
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

void BXGraphicsViewerWindow::GetImageWellRect(longRect& rect)
{
    rect = pages.printableArea;
}

double BXGraphicsViewerWindow::PageUnitsPerInch()
{
    return 1.0;
}
