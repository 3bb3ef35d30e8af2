// The earlier screen loop, kept for callers written against it; no command reaches it.
// It draws in layers rather than in the page's stacking order:
//   1. the page (margins, surround, edges and area) and the objects behind the charts,
//      those listed before the first chart anchor;
//   2. with Quartz, the screen context clipped to the visible content and the charts' clip;
//   3. every chart of the chart list in list order, or the only chart;
//   4. the objects in front of the charts, then the frames and handles.
// It shares each stage's drawing with the current loop, so a page whose objects all lie in
// front of its charts looks the same either way.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationCloseDown.h"
#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/platform/WindowUtilities.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

namespace {

void RunOverRegion(ViewerInteraction* viewer, RgnHandle region, DeviceLoopDrawingProcPtr proc)
{
    GrafPtr port = viewer->GetBaseWindowPort();
    if (port) Core_LockPortBits(port);
    DeviceLoop(region, proc, reinterpret_cast<SRefCon>(viewer), 0);
    if (port) Core_UnLockPortBits(port);
}

} // namespace

int ViewerInteraction::DrawTheDiagramStuff()
{
    CGrafPtr port = GetBaseWindowPort();
    if (!port) return 0;
    KeepTheOffsetPane();
    RgnHandle region = NewRgn();
    if (!region) return 0;
    GrafPtr remembered = nullptr;
    GetPort(&remembered);
    SetPort(port);
    StartTheApplicationsChartPanes();
    drawing.paneProblemKind = 0;
    for (int j = 0; j < 256; ++j) {
        drawing.legendValues[j] = j;
        drawing.legendValueSet[j] = 0;
    }
    drawing.threeDLabelScale = 1.0;
    drawing.delayedAction = 0;
    drawing.equationCounters[0] = drawing.equationCounters[1] = 0;
    Rect content{};
    GetContentRect(content);
    RectRgn(region, &content);

    // Objects in the list before the first anchor lie behind every chart.
    const long count = HowmanyPlottableGraphicObjectsOfThisType(0);
    long firstAnchor = count;
    for (long i = 0; i < count; ++i) {
        BXOtherPlotObjects* object = GetPlottableObjectNumber(i);
        if (object && object->GetState() == kPageObjectChartAnchor) {
            firstAnchor = i;
            break;
        }
    }
    auto drawObjects = [&](long from, long to) {
        for (long i = from; i < to; ++i) {
            BXOtherPlotObjects* object = GetPlottableObjectNumber(i);
            if (!object || object->GetState() == kPageObjectChartAnchor) continue;
            drawing.objectBeingDrawn = object;
            RunOverRegion(this, region, DrawOtherObjectsPlotObjectsEntry);
            drawing.objectBeingDrawn = nullptr;
        }
    };
    RunOverRegion(this, region, NewStartNewPlotEntry);
    const bool quartz = ShouldWeUseQuartzForGraphics() != 0;
    if (quartz) {
        GraphicsPort measure(well.livePrintableArea);
        measure.SetPortMagnification(GetImageWellScaling());
        EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds(&measure);
        BeginTheScreenQuartzContext();
    }
    DrawViewerThemeScreenBackground();
    RunOverRegion(this, region, DrawActivChartBackgroundIfRequiredEntry);
    drawObjects(0, firstAnchor);

    drawing.chartsLayer = 1;
    EnsureThatOtherListContainTheRightNumberOfLiveRefs();
    if (pages.chartList) {
        const int32_t refit = window.curveFitRefresh;
        const uint8_t zoomChanged = drawing.objectZoomChanged, zoomReset = drawing.objectZoomReset;
        ShuffleOutCurrentChartToChartList(pages.activeChart);
        drawing.parkedHitList = nullptr;
        EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops();
        editing.thematicExtremals = CreateDFPRectStackForThematicGroupsIfAny();
        const long charts = HowmanyViewerLiveChartsInSwapSpace();
        for (long c = 0; c < charts; ++c)
            if (BXOtherPlotObjects* anchor = GetOtherPlotObjectWhichCorrespondToThisLiveChart(c))
                DrawTheListedChartOfThisAnchor(anchor, region, refit, zoomChanged, zoomReset);
        EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops();
        TakeBackTheActiveChartAfterTheListedCharts();
        if (drawing.delayedActionRequest) drawing.delayedAction = drawing.delayedActionRequest;
        if (pages.activeChart == 0) drawing.delayedActionRequest = 0;
    } else if (firstAnchor < count) {
        drawing.pendingHitChart = 0;
        DrawTheOnlyChartOfThisAnchor(GetPlottableObjectNumber(firstAnchor), region);
    }
    drawing.drawingActiveChart = 0;
    drawing.interactiveChart = 1;

    drawObjects(firstAnchor + 1, HowmanyPlottableGraphicObjectsOfThisType(0));
    if (quartz) EndTheScreenQuartzContext();
    RunOverRegion(this, region, DrawRemainingPlotObjectsFrameEntry);
    DisposeRgn(region);

    // The older loop leaves the pane messages to the caller.
    EndTheScreenPass(remembered, false);
    return 1;
}

// The header lights are drawn with the placard; this only keeps the port as it found it.
void ViewerInteraction::DrawTheFilterRangeZoomLightsImmediate()
{
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    SetPort(previous);
}
