// The screen drawing loop: one pass paints the viewer's page into its window.
//
// Stages, each a device-loop procedure over the content rectangle:
//   1. the page pass: margins, the page surround, the page's edges and area (QuickDraw);
//   2. the theme background and the active-pane highlight (with the Quartz context begun);
//   3. the page objects in z-order: at each chart anchor the chart is loaded, its data view
//      prepared and its chart type's screen drawer run; other objects draw themselves;
//   4. objects that the drawers appended (equation texts);
//   5. the frames and handles, after the Quartz context has ended (QuickDraw).
// The active chart is saved before the walk and loaded again after it, so between passes
// the window holds it; nothing else may run while another chart is loaded, so no event is
// pumped here and follow-up work is posted for after the current event.
#include "viewer/core/ViewerPointer.h"

#include "app/application/ApplicationCloseDown.h"
#include "app/application/ApplicationColourThemes.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/platform/WindowUtilities.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/Quartz.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/drawing/ProcedureFrame.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int32_t kChartAnchor = 100;
constexpr int kSelectionTool = 3;
const char kNoViewerForPass[] = "@ Maltose trui 989889III u 23";

ViewerDrawingLoop* Viewer(SRefCon data)
{
    return reinterpret_cast<ViewerDrawingLoop*>(data);
}

// One device-loop run of a procedure over the region, with the window's pixels locked.
void RunDeviceLoop(ViewerDrawingLoop* viewer, RgnHandle region, DeviceLoopDrawingProcPtr proc)
{
    GrafPtr port = viewer->GetBaseWindowPort();
    if (port) Core_LockPortBits(port);
    DeviceLoopDrawingUPP upp = proc;
    DeviceLoop(region, upp, reinterpret_cast<SRefCon>(viewer), 0);
    if (port) Core_UnLockPortBits(port);
}

Rect ToRect(const longRect& r)
{
    return Rect{static_cast<int16_t>(r.top), static_cast<int16_t>(r.left), static_cast<int16_t>(r.bottom),
                static_cast<int16_t>(r.right)};
}

// The theme's colours are in the chart's records only while it draws: the undo runs on every
// way out of the drawing, so no theme colour is ever saved with the chart.
class ThemeColoursWhileDrawing {
public:
    explicit ThemeColoursWhileDrawing(ViewerDrawingLoop* viewer) : v(viewer)
    {
        v->PatchLegendsAndSpecialAxisStuffForColorThemes();
    }
    ~ThemeColoursWhileDrawing() { v->UnPatchLegendsAndSpecialAxisStuffForColorThemes(); }
    ThemeColoursWhileDrawing(const ThemeColoursWhileDrawing&) = delete;
    ThemeColoursWhileDrawing& operator=(const ThemeColoursWhileDrawing&) = delete;

private:
    ViewerDrawingLoop* v;
};

} // namespace

// ---- the pass

int ViewerPointer::DrawTheDiagramStuffVersion2_0()
{
    ApplicationCloseDown* app = TheApplicationCloseDown();
    KeepTheOffsetPane();
    GrafPtr remembered = nullptr;
    GetPort(&remembered);
    RgnHandle region = NewRgn();
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    if (app) {
        app->InitiateChartPaneLabelAndTitleManagement(pages.activeChart);
        app->SetTheCurrentChartPaneID(0);
        app->SetTheViewerWhichDrawsActiveColorTheme(window.colourTheme);
    }
    drawing.paneProblemKind = 0;
    for (int j = 0; j < 256; ++j) {
        drawing.legendValues[j] = j;
        drawing.legendValueSet[j] = 0;
    }
    if (app) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    drawing.delayedAction = 0;
    drawing.equationCounters[0] = drawing.equationCounters[1] = 0;
    drawing.threeDLabelScale = 1.0;

    if (region) {
        Rect content{};
        GetContentRect(content);
        RectRgn(region, &content);
        RunDeviceLoop(this, region, NewStartNewPlotEntry);
        const double magnification = GetImageWellScaling();
        const bool quartz = ShouldWeUseQuartzForGraphics() != 0;
        if (quartz) {
            GraphicsPort measure(well.livePrintableArea);
            measure.SetPortMagnification(magnification);
            EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds(&measure);
            BeginTheScreenQuartzContext();
        }
        DrawViewerThemeScreenBackground();
        RunDeviceLoop(this, region, DrawActivChartBackgroundIfRequiredEntry);
        drawing.chartsLayer = 1;

        const ChartPassStart start = StartTheChartsOfThePass();
        const bool listed = start.listed;
        if (!listed) drawing.pendingHitChart = 0;
        drawing.thematicGroup = -1;
        drawing.currentPaneID = 0;
        const long n = HowmanyPlottableGraphicObjectsOfThisType(0);
        if (listed) {
            // The thematic groups' shared extremals live for this pass only.
            EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops();
            editing.thematicExtremals = CreateDFPRectStackForThematicGroupsIfAny();
        }

        auto drawOther = [&](BXOtherPlotObjects* object) {
            drawing.objectBeingDrawn = object;
            RunDeviceLoop(this, region, DrawOtherObjectsPlotObjectsEntry);
            drawing.objectBeingDrawn = nullptr;
        };
        // One walk of the page list serves the pass.
        PlottableObjectIndex layers;
        IndexThePlottableObjects(&layers);
        DrawThePageObjectsInOrder(layers, n, region, start, {}, drawOther);

        if (listed) {
            TakeBackTheActiveChartAfterTheListedCharts();
            if (drawing.delayedActionRequest) drawing.delayedAction = drawing.delayedActionRequest;
            if (pages.activeChart == 0) drawing.delayedActionRequest = 0;
        }
        drawing.drawingActiveChart = 0;
        drawing.interactiveChart = 1;
        if (quartz) EndTheScreenQuartzContext();
        RunDeviceLoop(this, region, DrawRemainingPlotObjectsFrameEntry);
        DisposeRgn(region);
    }

    EndTheScreenPass(remembered, true);
    if (chart.dataView)
        chart.dataView->SetTheNumericFormatForDFPVariablesInStrings(static_cast<BXNumericFormat>(chart.numericFormat),
                                                                   chart.numericDigits);
    ++drawing.passes;
    return 1;
}

void ViewerPointer::DrawThePageAndShowItNow()
{
    DrawTheDiagramStuffVersion2_0();
    if (CGrafPtr port = GetBaseWindowPort()) QDFlushPortBuffer(port, nullptr);
}

// Chart c's filter, zoom and number format on its data view before its drawer reads it.
void ViewerDrawingLoop::PrepareTheDataViewOfChart(long c)
{
    char name[kFilterNameSize] = "Untitled";
    GetNameOfFilterSubscribedByLiveChart(c, name);
    name[kFilterNameSize - 1] = 0;
    BXVirtualDataBase* view = GetVirtualDataBase(c);
    if (!view) return;
    view->SetVirtualDatabaseFilterState(IsTheFilterActive(c) == 1, name);
    view->IgnoreXZoom(chart.xZoomAllowed == 0 ? 1 : 0);
    view->SetTheNumericFormatForDFPVariablesInStrings(static_cast<BXNumericFormat>(chart.numericFormat),
                                                     chart.numericDigits);
}

// The chart type's screen drawer over the region, and the objects anchored in the chart.
void ViewerInteraction::RunTheChartsDrawer(BXOtherPlotObjects* anchor, RgnHandle region, bool countEquations)
{
    // Print and pictures draw with the print drawer, and only what meets the output region.
    const bool output = drawing.renderingOutput != 0;
    // A legend its chart moved beside its axes goes back to the pane's corner, where the next
    // chart of the pane (the same or another type) finds it as it was put.
    longRect& legend = chart.legendRect[0];
    if (legend.left != -1 && chart.frame.left != -1 && drawing.MovedBesideTheAxes(legend)) {
        const int32_t dx = chart.frame.right - legend.left, dy = chart.frame.top - legend.top;
        legend = longRect{legend.top + dy, legend.bottom + dy, legend.left + dx, legend.right + dx};
    }
    drawing.legendMovedBesideTheAxes = 0;
    DeviceLoopDrawingUPP procedure = output ? nullptr : GetTheLiveChartUPPForCurrentLiveChart();
    if (!output) MatchDFPRectIfDeviateFromNearest(&mirrors.liveDiagramArea, &chart.frame);
    if (countEquations) drawing.equationCounters[0] = 0;
    drawing.curveFitsServed = drawing.paneConditionRaised = drawing.paneEquationsRenewed = 0;
    if (output) {
        if (AnyOverlapBetweenTheTwoRects(&chart.frame, &drawing.outputRegion)) {
            int item = 0;
            PrintPageLiveChartLayers(GetSelectedPushButton(&item));
        }
    } else if (procedure) {
        RunDeviceLoop(this, region, procedure);
        // A chart type that draws no curve fits says so in the Hints palette when the user
        // asked for one, rather than take the request as done; written into the pane, the
        // note stood over the chart's own top labels.
        if (chart.curveFit.curveFitOn && !drawing.curveFitsServed && !drawing.paneConditionRaised && chart.dataView &&
            drawing.drawingActiveChart)
            NoteThePanesHint("CurveFitsNotDrawnByThisChart");
        // The equations of fits belong to a chart that draws them: after a change of chart
        // type (or with the fits off) the pane's old equation texts go.
        if (!drawing.curveFitsServed || !chart.curveFit.curveFitOn) RemoveTheEquationTextsOfThisChartPane(drawing.currentPaneID);
    }
    if (drawing.legendMovedBesideTheAxes) drawing.KeepMovedBesideTheAxes(legend);
    if (countEquations) {
        drawing.equationCounters[1] += drawing.equationCounters[0];
        drawing.equationCounters[0] = 0;
    }
    if (UsesBinaryAxisClicks() && drawing.currentAxis) {
        const int32_t dx = drawing.globalOffset[0], dy = drawing.globalOffset[1];
        OffsetlongRectAndDFPRect(&chart.frame, &mirrors.liveDiagramArea, dx, dy);
        anchor->DrawYourMembersIntoThisCoordinateSystem(this, GetWindowPtr(), drawing.currentAxis, nullptr, 2,
                                                        chart.borderX, chart.borderY, &chart.frame,
                                                        &mirrors.liveDiagramArea, GetImageWellScaling(),
                                                        chart.chartType);
        OffsetlongRectAndDFPRect(&chart.frame, &mirrors.liveDiagramArea, -dx, -dy);
    }
}

ViewerInteraction::ChartPassStart ViewerInteraction::StartTheChartsOfThePass()
{
    ChartPassStart start{window.curveFitRefresh, drawing.objectZoomChanged, drawing.objectZoomReset, false};
    EnsureThatOtherListContainTheRightNumberOfLiveRefs();
    start.listed = pages.chartList != nullptr;
    if (start.listed) {
        ShuffleOutCurrentChartToChartList(pages.activeChart);
        drawing.parkedHitList = nullptr;
    }
    return start;
}

void ViewerInteraction::DrawThePageObjectsInOrder(PlottableObjectIndex& layers, long n, RgnHandle region,
                                                  const ChartPassStart& start, const std::vector<uint8_t>& chosen,
                                                  const std::function<void(BXOtherPlotObjects*)>& drawOther)
{
    const bool listed = start.listed;
    for (long i = 0; i < n; ++i) {
        if (!chosen.empty() && !chosen[i]) continue;
        BXOtherPlotObjects* object = layers.Object(i);
        if (!object) break;
        if (object->GetState() != kChartAnchor) {
            drawOther(object);
            continue;
        }
        if (listed)
            DrawTheListedChartOfThisAnchor(object, region, start.refit, start.zoomChanged, start.zoomReset);
        else
            DrawTheOnlyChartOfThisAnchor(object, region);
        IndexThePlottableObjects(&layers);
    }
    if (listed) EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops();
    const long m = HowmanyPlottableGraphicObjectsOfThisType(0);
    for (long i = n; i < m; ++i) {
        BXOtherPlotObjects* object = layers.Object(i);
        if (!object) break;
        if (object->GetState() != kChartAnchor) drawOther(object);
    }
}

void ViewerInteraction::DrawTheListedChartOfThisAnchor(BXOtherPlotObjects* anchor, RgnHandle region,
                                                            int32_t refit, uint8_t zoomChanged, uint8_t zoomReset)
{
    ApplicationCloseDown* app = TheApplicationCloseDown();
    const long c = GetTheLiveChartNumberWhichCorrepondToThis(anchor);
    pages.chartBeingDrawn = static_cast<int32_t>(c);
    int known = 0;
    drawing.currentPaneID = static_cast<int64_t>(GetUniqueIDForThisChart(c, &known));
    drawing.chartDrawing = 1;
    window.curveFitRefresh = refit;
    drawing.objectZoomChanged = zoomChanged;
    drawing.objectZoomReset = zoomReset;
    drawing.thematicGroup = -1;
    long group = -1, master = -1;
    IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated(c, &group, &master, nullptr);
    drawing.thematicGroup = static_cast<int32_t>(group);
    drawing.thematicMaster = c == master ? 1 : 0;
    const bool active = c == pages.activeChart;
    if (active) {
        drawing.drawingActiveChart = 1;
        drawing.interactiveChart = 1;
        // Only a drawer that still draws rectangular axes builds the axis bands again.
        if (!drawing.renderingOutput) ClearTheAxisBands();
        const double u = 1.7976931348623158e307;
        SetActualMinMaxValuesForThreeDSpinWall(u, u, u, u, u, u);
        KillAnyVectorsForNumericalIntegration();
        drawing.activeLegendDrawn[0] = drawing.activeLegendDrawn[1] = 0;
    } else {
        drawing.drawingActiveChart = 0;
        drawing.interactiveChart = 0;
    }
    drawing.chartLegendDrawn[0] = drawing.chartLegendDrawn[1] = 0;
    ShuffleInThisChartFromChartList(c);
    if (chart.chartShown) {
        PrepareTheDataViewOfChart(c);
        SymbolMod* markers = app ? app->GetSymbol(0) : nullptr;
        if (markers) markers->IssueDrawingForTextSymbols(0);
        ThemeColoursWhileDrawing theme(this);
        if (app) app->SetTheCurrentChartPaneID(c);
        if (active && !drawing.renderingOutput) NoteThePaneDrawn(drawing.currentPaneID);
        RunTheChartsDrawer(anchor, region, true);
        KeepWhichLegendsTheChartDrew();
        if (markers) markers->IssueDrawingForTextSymbols(1);
        if (active) {
            drawing.parkedHitList = window.hitList;
            window.hitList = nullptr;
            activeAxisAside = drawing.currentAxis;
            drawing.currentAxis = nullptr;
            drawing.activeLegendDrawn[0] = drawing.chartLegendDrawn[0];
            drawing.activeLegendDrawn[1] = drawing.chartLegendDrawn[1];
        }
    }
    ShuffleOutCurrentChartToChartList(c);
    drawing.chartDrawing = 0;
}

void ViewerDrawingLoop::StartTheApplicationsChartPanes()
{
    ApplicationColourThemes* app = TheApplicationColourThemes();
    if (!app) return;
    app->InitiateChartPaneLabelAndTitleManagement(pages.activeChart);
    app->SetTheCurrentChartPaneID(0);
    app->SetTheViewerWhichDrawsActiveColorTheme(window.colourTheme);
    app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
    app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
}

void ViewerDrawingLoop::KeepTheOffsetPane()
{
    longRect pane = chart.frame;
    DFPRect exact = mirrors.liveDiagramArea;
    OffsetlongRectAndDFPRect(&pane, &exact, drawing.globalOffset[0], drawing.globalOffset[1]);
    CopylongRectToDFPRect(&pane, &drawing.offsetPane);
}

// The chart's legend switch says whether a legend is wanted; its shown flags say whether
// one was drawn on the last screen pass, so that selection, hits and moves find only a
// legend that is really on the page.
void ViewerDrawingLoop::KeepWhichLegendsTheChartDrew()
{
    chart.legendShown[0] = drawing.chartLegendDrawn[0] ? 1 : 0;
    chart.legendShown[1] = drawing.chartLegendDrawn[1] ? 1 : 0;
}

// Every listed chart drew in the loaded slot: the active chart's hit list and axes, parked
// while the others drew, come back, the refit and zoom requests are served, and the active
// chart is loaded again with no chart being drawn.
void ViewerDrawingLoop::TakeBackTheActiveChartAfterTheListedCharts()
{
    if (drawing.parkedHitList) {
        delete window.hitList;
        window.hitList = drawing.parkedHitList;
        drawing.parkedHitList = nullptr;
    }
    delete drawing.currentAxis;
    drawing.currentAxis = activeAxisAside;
    activeAxisAside = nullptr;
    window.curveFitRefresh = 0;
    drawing.objectZoomChanged = drawing.objectZoomReset = 0;
    ShuffleInThisChartFromChartList(pages.activeChart);
    drawing.chartDrawing = 0;
    pages.chartBeingDrawn = -1;
}

// What every screen pass does last: the symbol drawers let go of the pass's context and
// port, the pending legend hit and the refit request are spent, a delayed redraw that a
// drawer asked for is posted, and the port the pass found is current again.
void ViewerDrawingLoop::EndTheScreenPass(GrafPtr remembered, bool schedulePaneMessages)
{
    ApplicationCloseDown* app = TheApplicationCloseDown();
    if (app) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    // Ports handed over during the pass are gone or the window's own: none is current.
    drawing.handedPort = nullptr;
    for (int32_t& f : drawing.pendingLegendHit) f = -1;
    if (drawing.delayedAction && app) app->PostAEDelayedRedrawEventToThisBaseWindow(this);
    window.curveFitRefresh = 0;
    if (schedulePaneMessages) ScheduleThePaneMessages();
    NoteWhereTheTitlesOutlineWasDrawn();
    SetPort(remembered);
    if (app) app->SetTheViewerWhichDrawsActiveColorTheme(-1);
}

void ViewerInteraction::DrawTheOnlyChartOfThisAnchor(BXOtherPlotObjects* anchor, RgnHandle region)
{
    // Only a drawer that still draws rectangular axes builds the axis bands again.
    if (!drawing.renderingOutput) ClearTheAxisBands();
    if (!chart.chartShown) return;
    ApplicationCloseDown* app = TheApplicationCloseDown();
    drawing.thematicGroup = -1;
    drawing.thematicMaster = 0;
    pages.chartBeingDrawn = 0;
    drawing.chartDrawing = 1;
    int known = 0;
    drawing.currentPaneID = static_cast<int64_t>(GetUniqueIDForThisChart(0, &known));
    drawing.interactiveChart = 1;
    drawing.activeLegendDrawn[0] = drawing.activeLegendDrawn[1] = 0;
    drawing.chartLegendDrawn[0] = drawing.chartLegendDrawn[1] = 0;
    KillAnyVectorsForNumericalIntegration();
    PrepareTheDataViewOfChart(0);
    SymbolMod* markers = app ? app->GetSymbol(0) : nullptr;
    if (markers) markers->IssueDrawingForTextSymbols(0);
    {
        ThemeColoursWhileDrawing theme(this);
        drawing.drawingActiveChart = 1;
        if (app) app->SetTheCurrentChartPaneID(0);
        if (!drawing.renderingOutput) NoteThePaneDrawn(drawing.currentPaneID);
        RunTheChartsDrawer(anchor, region, false);
        KeepWhichLegendsTheChartDrew();
    }
    if (markers) markers->IssueDrawingForTextSymbols(1);
    pages.chartBeingDrawn = -1;
    drawing.chartDrawing = 0;
    drawing.activeLegendDrawn[0] = drawing.chartLegendDrawn[0];
    drawing.activeLegendDrawn[1] = drawing.chartLegendDrawn[1];
    // A request raised while printing waits for the next screen pass, which reports it.
    if (drawing.renderingOutput) return;
    if (drawing.delayedActionRequest) drawing.delayedAction = drawing.delayedActionRequest;
    drawing.delayedActionRequest = 0;
}

// ---- the Quartz context of a pass

void ViewerDrawingLoop::BeginTheScreenQuartzContext()
{
    drawing.screenContext = nullptr;
    RgnHandle visible = NewRgn(), saved = NewRgn(), area = NewRgn(), chartClip = NewRgn();
    if (visible && saved && area && chartClip) {
        CGrafPtr port = GetBaseWindowPort();
        GetPortVisibleRegion(port, visible);
        GetClip(saved);
        Rect content{};
        GetContentRect(content);
        ClipRect(&content);
        GetClip(area);
        SectRgn(visible, area, area);
        Rect big{};
        MakeBigScreenClipRectForChart(&big);
        InsetRect(&big, 1, 1);
        ClipRect(&big);
        GetClip(chartClip);
        SectRgn(chartClip, area, area);
        SetClip(area);
        if (!EmptyRgn(area) && QDBeginCGContext(port, &drawing.screenContext) == noErr && drawing.screenContext) {
            SyncCGContextOriginWithPort(drawing.screenContext, port);
            Rect bounds{};
            GetPortBounds(port, &bounds);
            drawing.portBounds = longRect{bounds.top, bounds.bottom, bounds.left, bounds.right};
            ClipCGContextToRegion(drawing.screenContext, &bounds, area);
            CGContextTranslateCTM(drawing.screenContext, 0, bounds.bottom - bounds.top);
            CGContextScaleCTM(drawing.screenContext, 1, -1);
        } else {
            drawing.screenContext = nullptr;
        }
        SetClip(saved);
    }
    for (RgnHandle r : {visible, saved, area, chartClip})
        if (r) DisposeRgn(r);
}

void ViewerDrawingLoop::EndTheScreenQuartzContext()
{
    if (!drawing.screenContext) return;
    // The pie drawers keep a copy of their port, which shares the pass's context; the label
    // tracker measures through that copy long after the pass.
    if (window.pieLabelPort) window.pieLabelPort->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, nullptr);
    QDEndCGContext(GetBaseWindowPort(), &drawing.screenContext);
    drawing.screenContext = nullptr;
}

void ViewerDrawingLoop::ProvideCGContextToSubSystemsForScreenDrawing(GraphicsPort* port)
{
    ApplicationCloseDown* app = TheApplicationCloseDown();
    // Not the window's own port: the procedure that built this one deletes it.
    drawing.handedPort = port;
    if (port) {
        port->ProvideTheGraphicsPortWithGreekSubSuperscriptPropertiesAndPrintingStuff(
            window.subscripts[0], window.subscripts[1], window.subscripts[2], window.subscripts[3], "Symbol", nullptr,
            printSession);
        port->SetPortBaseUnitsPerPixelForQuartzPatterns(drawing.contextPointsPerPixel);
    }
    if (app) app->ProvideThePortForUnicodeSymbolDrawings(port);
    if (ShouldWeUseQuartzForGraphics() && drawing.screenContext) {
        if (port) {
            port->ProvideCGContextForScreenDrawingOnlyForReference(drawing.screenContext, &drawing.portBounds);
            float line = mirrors.opacities[1];
            float fill = mirrors.opacities[0];
            float axis = mirrors.opacities[2];
            port->SetPortOpaquenessReturnCurrent(&line, &fill, &axis);
        }
        if (app) {
            app->ProvideTheCGRefForSymbolDrawingDrawing(drawing.screenContext, 1);
            app->ProvideTheOpaquenessForSymbols(mirrors.opacities[3], window.windowOpacity, 1);
        }
    }
}

void ViewerDrawingLoop::ProvideCGContextToSubSystemsPrintOrMetaFile(GraphicsPort* port)
{
    ProvideCGContextToSubSystemsForScreenDrawing(port);
}

void ViewerDrawingLoop::AddRectangeToCGClippingPath(Rect* rect)
{
    if (!drawing.screenContext || !rect) return;
    CGContextSaveGState(drawing.screenContext);
    // The sides may be anywhere in the int's range (a chart's frame from a file): the width
    // and height are taken in double, where they cannot overflow.
    const double left = rect->left, top = rect->top;
    CGContextClipToRect(drawing.screenContext, CGRectMake(left, top, rect->right - left, rect->bottom - top));
}

void ViewerDrawingLoop::RestoreCGGraphicsState()
{
    if (drawing.screenContext) CGContextRestoreGState(drawing.screenContext);
}

// ---- the device-loop procedures

void ViewerDrawingLoop::NewStartNewPlotEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon data)
{
    if (!data) {
        SendCharMessage("@ rtughqkftnv5673910cvvv");
        return;
    }
    Viewer(data)->NewStartNewPlot(depth, flags, device, 0, 0);
}

void ViewerDrawingLoop::DrawActivChartBackgroundIfRequiredEntry(int16_t depth, int16_t flags, GDHandle device,
                                                                     SRefCon data)
{
    if (!data) {
        SendCharMessage(kNoViewerForPass);
        return;
    }
    Viewer(data)->DrawActivChartBackgroundIfRequired(depth, flags, device, 0, 0);
}

void ViewerDrawingLoop::DrawOtherObjectsPlotObjectsEntry(int16_t depth, int16_t flags, GDHandle device,
                                                              SRefCon data)
{
    if (!data) {
        SendCharMessage(kNoViewerForPass);
        return;
    }
    Viewer(data)->DrawOtherObjectsPlotObjects(depth, flags, device, 0, 0);
}

void ViewerDrawingLoop::DrawRemainingPlotObjectsFrameEntry(int16_t depth, int16_t flags, GDHandle device,
                                                                SRefCon data)
{
    if (!data) {
        SendCharMessage(kNoViewerForPass);
        return;
    }
    Viewer(data)->DrawRemainingPlotObjectsFrames(depth, flags, device, 0, 0);
}

void ViewerDrawingLoop::NewStartNewPlot(int16_t depth, int16_t, GDHandle, int, long)
{
    Rect C{};
    GetContentRect(C);
    ProcedureFrame frame(this, ProcedureFrame::Kind::kPagePass);
    if (!frame.Visible()) return;
    RgnHandle clip = frame.Clip();
    longRect W{};
    GetImageWellRect(W);
    SetThemeBackground(kThemeBrushListViewBackground, depth, false);
    auto erase = [](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        const Rect r = ToRect(longRect{top, bottom, left, right});
        EraseRect(&r);
    };
    erase(C.left, C.top, W.left, C.bottom);
    erase(W.left, C.top, C.right, W.top + 5);
    if (C.right > W.right) erase(W.right, C.top, C.right, C.bottom);
    if (C.bottom > W.bottom - 5) erase(C.left, W.bottom - 5, C.right, C.bottom);

    // The surround: four grey edges, then white to the scroll bars.
    Rect P{};
    GetPortBounds(GetBaseWindowPort(), &P);
    longRect s = W;
    s.left -= 6;
    s.top -= 6;
    s.right = std::max<int32_t>(s.right, P.right - 15);
    s.bottom = std::max<int32_t>(s.bottom, P.bottom - 15);
    Rect r = ToRect(s);
    for (uint16_t grey : {0x8FFF, 0xAFFF, 0xDFFF, 0xEFFF}) {
        const RGBColor g{grey, grey, grey};
        RGBForeColor(&g);
        FrameRect(&r);
        InsetRect(&r, 1, 1);
    }
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBForeColor(&white);
    PaintRect(&r);
    RGBForeColor(&black);

    DrawPrintableArea();
    if (window.gridSettings.gridOn) DrawTheViewersGridGuide();
    if (drawing.rulersShown) DrawTheRulersInViewer();

    RgnHandle frameClip = NewRgn();
    if (!frameClip) return;
    longRect f = well.printableArea;
    f.right += 3;
    f.bottom += 3;
    const Rect fr = ToRect(f);
    RectRgn(frameClip, &fr);
    SectRgn(frameClip, clip, frameClip);
    SetClip(frameClip);
    RGBForeColor(&black);
    const longRect area = well.livePrintableArea;
    well.livePrintableArea.left += drawing.globalOffset[0];
    well.livePrintableArea.right += drawing.globalOffset[0];
    well.livePrintableArea.top += drawing.globalOffset[1];
    well.livePrintableArea.bottom += drawing.globalOffset[1];
    DrawLivePrintableArea();
    well.livePrintableArea = area;
    SetClip(clip);
    DisposeRgn(frameClip);
}

void ViewerDrawingLoop::DrawActivChartBackgroundIfRequired(int16_t, int16_t, GDHandle, int, long)
{
    if (!drawing.chartsLayer) return;
    if (window.curveFitRefresh) RemoveAllTextAsEquation();
    ProcedureFrame frame(this);
    if (!frame.Drawable()) return;
    GraphicsPort* port = frame.MakePort(true);
    if (!port) return;
    if (pages.chartList) {
        const int tool = GetSelectedActionSelButton();
        const RGBColor highlight{0xEAFF, 0xEAFF, 0xFFFF}, black{0, 0, 0};
        for (long j = 0; j < HowmanyViewerLiveChartsInSwapSpace(); ++j) {
            TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(j);
            if (!record) break;
            if (tool != kSelectionTool && drawing.highlightActivePane && record->chartShown && j == pages.activeChart) {
                longRect pane = record->frame;
                pane.left += drawing.globalOffset[0];
                pane.right += drawing.globalOffset[0];
                pane.top += drawing.globalOffset[1];
                pane.bottom += drawing.globalOffset[1];
                const Rect r = ToRect(pane);
                RGBForeColor(&highlight);
                PaintRect(&r);
                RGBForeColor(&black);
            }
        }
    }
    frame.EndPort(port);
}

void ViewerDrawingLoop::DrawOtherObjectsPlotObjects(int16_t, int16_t, GDHandle, int, long)
{
    ProcedureFrame frame(this);
    if (!frame.Drawable()) return;
    GraphicsPort* port = frame.MakePort(true);
    if (!port) return;
    BXOtherPlotObjects* object = drawing.objectBeingDrawn;
    if (object && object->GetState() != kChartAnchor) {
        object->SetHandleState(GetSelectedActionSelButton() == kSelectionTool ? 1 : 0);
        object->Draw(port);
    }
    frame.EndPort(port);
}

void ViewerDrawingLoop::DrawRemainingPlotObjectsFrames(int16_t, int16_t, GDHandle, int, long)
{
    ProcedureFrame frame(this);
    if (!frame.Visible()) return;
    // The handle stacks are rebuilt by this pass; clicks read them.
    for (RectStack*& stack : window.frameStacks) {
        delete stack;
        stack = nullptr;
    }
    if (!frame.Drawable()) return;
    GraphicsPort* port = frame.MakePort(false);
    if (!port) return;
    const int tool = GetSelectedActionSelButton();
    const long n = HowmanyPlottableGraphicObjectsOfThisType(0);
    if (n > 0) {
        if (tool == kSelectionTool) {
            RefreshTheEncapsulatingFrameFromTheDrawnObjects();
            DrawTheEncapsulatingFrameIfAny();
        }
        int charts = 0;
        PlottableObjectIndex layers;
        IndexThePlottableObjects(&layers);
        for (long i = 0; i < n; ++i) {
            BXOtherPlotObjects* object = layers.Object(i);
            if (!object) break;
            if (object->GetState() == kChartAnchor) {
                DrawTheLiveChartFramesAndLegendFrames(tool, charts++);
                IndexThePlottableObjects(&layers);
            } else if (tool == kSelectionTool) {
                object->SetHandleState(1);
                object->DrawFrame(port, window.frameStacks);
            } else {
                object->SetHandleState(0);
            }
        }
        if (tool == kSelectionTool) DrawTheSelectionOutlinesOfAxisTexts(port);
    }
    frame.EndPort(port);
}

// ---- small services of drawing

int ViewerDrawingLoop::AreAllSelectionsInThisALL_ListLiveCharts(long* positions, long count)
{
    if (!positions) return 0;
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);
    for (long k = 0; k < count; ++k) {
        BXOtherPlotObjects* object = layers.Object(positions[k]);
        if (!object || object->GetState() != kChartAnchor) return 0;
    }
    return 1;
}

int ViewerDrawingLoop::RemapAllListToLiveChartList(long* positions, long count)
{
    if (!AreAllSelectionsInThisALL_ListLiveCharts(positions, count)) return 0;
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);
    for (long k = 0; k < count; ++k) positions[k] = layers.chartNumbers[static_cast<size_t>(positions[k])];
    return 1;
}

// The groups' frames of one pass, each with the axis clone it owns.
void ViewerDrawingLoop::EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops()
{
    if (ThematicPaneTransFormAndDFPRectStack* stack = editing.thematicExtremals)
        for (int32_t i = 0; i < stack->Howmany(); ++i)
            if (ThematicPaneTransFormAndDFPRect* entry = stack->GetItem(i); entry && entry->ownsAxisClone) {
                delete entry->axisClone;
                entry->axisClone = entry->axisProperty = nullptr;
                entry->ownsAxisClone = 0;
            }
    delete editing.thematicExtremals;
    editing.thematicExtremals = nullptr;
}

void ViewerDrawingLoop::ThisIsTheFilterstateOfThisPipeline(int filters, int activeFilters)
{
    drawing.filterCounts[0] = static_cast<uint8_t>(drawing.filterCounts[0] + filters);
    drawing.filterCounts[1] = static_cast<uint8_t>(drawing.filterCounts[1] + activeFilters);
}
