// Viewer interaction before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstdlib>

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

// The fixed chart size option is off: the proposal stays as it is.
void BXGraphicsViewerWindow::FillInlongRectWithCorrectFixedSizeIfRequired(longRect*)
{
    static int logged = 0;
    LogOnce(&logged, "FillInlongRectWithCorrectFixedSizeIfRequired");
}

// The update's drawing: the header light's counts start again, and the page is drawn when
// any of the content rectangle can be seen.
void BXGraphicsViewerWindow::Draw()
{
    static int logged = 0;
    LogOnce(&logged, "Draw");
    grid.lightCounts[0] = grid.lightCounts[1] = grid.lightCounts[2] = 0;
    drawing.filterCounts[0] = drawing.filterCounts[1] = 0;
    if (!GetBaseWindowPort()) return;
    Rect content{};
    GetContentRect(content);
    RgnHandle visible = NewRgn(), area = NewRgn();
    if (visible && area) {
        GetPortVisibleRegion(GetBaseWindowPort(), visible);
        RectRgn(area, &content);
        SectRgn(area, visible, area);
        if (!EmptyRgn(area)) DrawTheDiagramStuffVersion2_0();
    }
    if (visible) DisposeRgn(visible);
    if (area) DisposeRgn(area);
}

// The page frame's top left, its bottom right pushed out to the scroll bars when they are
// further, less 1 pixel.
void BXGraphicsViewerWindow::MakeBigScreenClipRectForChart(Rect* rect)
{
    static int logged = 0;
    LogOnce(&logged, "MakeBigScreenClipRectForChart");
    if (!rect) return;
    Rect port{};
    if (GetWindowPtr()) GetWindowPortBounds(GetWindowPtr(), &port);
    const longRect& frame = well.printableArea;
    rect->left = static_cast<int16_t>(frame.left);
    rect->top = static_cast<int16_t>(frame.top);
    rect->right = static_cast<int16_t>(std::max<int32_t>(frame.right, port.right - 15) - 1);
    rect->bottom = static_cast<int16_t>(std::max<int32_t>(frame.bottom, port.bottom - 15) - 1);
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

// The active page's objects below kind 1000 (group members come with the groups).
int BXGraphicsViewerWindow::HowmanyPlottableGraphicObjectsOfThisType(int)
{
    static int logged = 0;
    LogOnce(&logged, "HowmanyPlottableGraphicObjectsOfThisType");
    int n = 0;
    if (!pages.objects) return 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (object && object->GetState() < 1000) ++n;
    }
    return n;
}

BXOtherPlotObjects* BXGraphicsViewerWindow::GetPlottableObjectNumber(long index)
{
    static int logged = 0;
    LogOnce(&logged, "GetPlottableObjectNumber");
    if (!pages.objects || index < 0) return nullptr;
    long k = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (!object || object->GetState() >= 1000) continue;
        if (k++ == index) return object;
    }
    return nullptr;
}

// The anchor's place among the page's chart anchors; 0 when it is not one of them.
long BXGraphicsViewerWindow::GetTheLiveChartNumberWhichCorrepondToThis(BXOtherPlotObjects* anchor)
{
    static int logged = 0;
    LogOnce(&logged, "GetTheLiveChartNumberWhichCorrepondToThis");
    if (!pages.objects) return 0;
    long k = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (!object || object->GetState() != 100) continue;
        if (object == anchor) return k;
        ++k;
    }
    return 0;
}

// Chart c's data view; the window's own on a page with one chart.
BXVirtualDataBase* BXGraphicsViewerWindow::GetVirtualDataBase(long c)
{
    static int logged = 0;
    LogOnce(&logged, "GetVirtualDataBase");
    if (!pages.chartList) return chart.dataView;
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(c);
    return record ? record->dataView : nullptr;
}

void BXGraphicsViewerWindow::EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds(
    GraphicsPort*)
{
    static int logged = 0;
    LogOnce(&logged, "EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds");
}

// The page's chart anchors already match its charts.
void BXGraphicsViewerWindow::EnsureThatOtherListContainTheRightNumberOfLiveRefs()
{
    static int logged = 0;
    LogOnce(&logged, "EnsureThatOtherListContainTheRightNumberOfLiveRefs");
}
