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
    if (controls.markerGroup) SetControl32BitValue(controls.markerGroup, on ? 1 : 0);
}

// The loaded chart's flag, which the header's check box is set from.
int BXGraphicsViewerWindow::LocalMarkersAreInUse()
{
    static int logged = 0;
    LogOnce(&logged, "LocalMarkersAreInUse");
    return chart.localMarkerInUse ? 1 : 0;
}

// The fixed chart size option is off: the proposal stays as it is.
void BXGraphicsViewerWindow::FillInlongRectWithCorrectFixedSizeIfRequired(longRect*)
{
    static int logged = 0;
    LogOnce(&logged, "FillInlongRectWithCorrectFixedSizeIfRequired");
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




void BXGraphicsViewerWindow::EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds(
    GraphicsPort*)
{
    static int logged = 0;
    LogOnce(&logged, "EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds");
}

// Charts without axis regions have no axis areas to hover until their axes are hit-tested.
int BXGraphicsViewerWindow::PtIsInAnUnspecifiedAxisRegion(Point*)
{
    static int logged = 0;
    LogOnce(&logged, "PtIsInAnUnspecifiedAxisRegion");
    return 0;
}

// No inline edit session exists until the text tools open one.
int BXGraphicsViewerWindow::TerminateInlineEditSession(ControlRef, unsigned long)
{
    static int logged = 0;
    LogOnce(&logged, "TerminateInlineEditSession");
    return 0;
}

// Mosaic cell sides become click targets with the axis clicks of the click engine.
void BXGraphicsViewerWindow::BuildMosaicAxisHotRect(GraphicsPort*, int)
{
    static int logged = 0;
    LogOnce(&logged, "BuildMosaicAxisHotRect");
}

// Page-object and chart counts and the axis-dialog questions the viewer's menus ask: none
// selected, no dialog to open, until the selection layer is built.
long BXGraphicsViewerWindow::GetNumberOfSelectedAnUnlockedOtherObjects(long* equations, long* polygons)
{
    static int logged = 0;
    LogOnce(&logged, "GetNumberOfSelectedAnUnlockedOtherObjects");
    if (equations) *equations = 0;
    if (polygons) *polygons = 0;
    return 0;
}

long BXGraphicsViewerWindow::AreThereAnyOtherUnlockedObjectsSelected(long* lines, long* filled, long*, long*, long*,
                                                                     long*, long*, long* equation, long*, long*,
                                                                     long*)
{
    static int logged = 0;
    LogOnce(&logged, "AreThereAnyOtherUnlockedObjectsSelected");
    if (lines) *lines = 0;
    if (filled) *filled = 0;
    if (equation) *equation = 0;
    return 0;
}

int BXGraphicsViewerWindow::GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(
    long* selectedAreas, long* selectedLegends, long* unlockedAreas, long* unlockedLegends, long* otherSelectedAreas,
    long*, long*, RGBColor*, long*, RGBColor*, long*, FillSelection*, long*)
{
    static int logged = 0;
    LogOnce(&logged, "GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends");
    for (long* count : {selectedAreas, selectedLegends, unlockedAreas, unlockedLegends, otherSelectedAreas})
        if (count) *count = 0;
    return 0;
}

long BXGraphicsViewerWindow::GetNumberOfUnlockedAndSelectedLiveChartsAndLegends()
{
    static int logged = 0;
    LogOnce(&logged, "GetNumberOfUnlockedAndSelectedLiveChartsAndLegends");
    return 0;
}

long BXGraphicsViewerWindow::GetNumberOfLockedAndSelectedObjects()
{
    static int logged = 0;
    LogOnce(&logged, "GetNumberOfLockedAndSelectedObjects");
    return 0;
}

int BXGraphicsViewerWindow::CanAllOtherSelectionsBecomeAnchored()
{
    static int logged = 0;
    LogOnce(&logged, "CanAllOtherSelectionsBecomeAnchored");
    return 0;
}

int BXGraphicsViewerWindow::AreThereAnySelectedChartWithAnchoredObjects()
{
    static int logged = 0;
    LogOnce(&logged, "AreThereAnySelectedChartWithAnchoredObjects");
    return 0;
}

int BXGraphicsViewerWindow::CanWeOpenAxisDialogsForUnspecifiedAxisRegion()
{
    static int logged = 0;
    LogOnce(&logged, "CanWeOpenAxisDialogsForUnspecifiedAxisRegion");
    return 0;
}

int BXGraphicsViewerWindow::CanWeOpenAxisDialogsForBinaryAxis(int* title, int* range, int* templ)
{
    static int logged = 0;
    LogOnce(&logged, "CanWeOpenAxisDialogsForBinaryAxis");
    for (int* out : {title, range, templ})
        if (out) *out = 0;
    return 0;
}

// Fonts of the selected axis texts: none changed until the axis texts can be edited.
long BXGraphicsViewerWindow::SetFontForAllSelectedAxisTextItems(short)
{
    static int logged = 0;
    LogOnce(&logged, "SetFontForAllSelectedAxisTextItems");
    return 0;
}

long BXGraphicsViewerWindow::SetFontSizeForAllSelectedAxisTextItems(int)
{
    static int logged = 0;
    LogOnce(&logged, "SetFontSizeForAllSelectedAxisTextItems");
    return 0;
}

long BXGraphicsViewerWindow::SetFontStyleForAllSelectedAxisTextItems(BXFontStyle)
{
    static int logged = 0;
    LogOnce(&logged, "SetFontStyleForAllSelectedAxisTextItems");
    return 0;
}

// The selection's rectangles and bounds as the click engine's move and resize of mixed
// selections would give them: none until that engine is built.
Rect* BXGraphicsViewerWindow::CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends(
    long* count)
{
    static int logged = 0;
    LogOnce(&logged, "CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends");
    if (count) *count = 0;
    return nullptr;
}

long BXGraphicsViewerWindow::GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics()
{
    static int logged = 0;
    LogOnce(&logged, "GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics");
    return 0;
}

void BXGraphicsViewerWindow::FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea(Rect*)
{
    static int logged = 0;
    LogOnce(&logged, "FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea");
}

void BXGraphicsViewerWindow::MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect(Rect*, Rect*)
{
    static int logged = 0;
    LogOnce(&logged, "MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect");
}

// The matrix-scatter axis dialog opens with the click engine's axis hits; until then the
// plain axis dialog serves.
int BXGraphicsViewerWindow::CanWeOpenAxisDialogsForMatrixScatter()
{
    static int logged = 0;
    LogOnce(&logged, "CanWeOpenAxisDialogsForMatrixScatter");
    return 0;
}

void BXGraphicsViewerWindow::DoVieweOpenAxisDialogForMatrixScatter()
{
    static int logged = 0;
    LogOnce(&logged, "DoVieweOpenAxisDialogForMatrixScatter");
}
