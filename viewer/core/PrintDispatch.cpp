// Printing, pictures, PDF and the copy of a page: the z-order walk of the screen pass into
// the port the caller made current, with each chart's drawer for print and pictures.
//
// Unlike the screen pass it draws no page furniture, frames or handles, begins no Quartz
// context of its own (a print through Quartz hands the session's context in) and posts no
// delayed redraw. Fits are not computed again: a print shows the fits of the screen. A
// change request that a drawer raises while printing is left for the next screen pass,
// which reports it.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationEventLoop.h"
#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/events/Events.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <new>
#include <vector>

namespace {

constexpr int32_t kChartAnchor = 100;
// Shift, Option and Control held together: pens keep their nominal widths in the copy.
constexpr uint32_t kUnscaledPenKeys = shiftKey | optionKey | controlKey;

} // namespace

void ViewerInteraction::ParsePrintPageCommandNewVersion2_0(PMRect, unsigned long)
{
    ApplicationEventLoop* app = TheApplicationEventLoop();
    drawing.chartDrawing = 1;
    {
        longRect pane = chart.frame;
        DFPRect exact = mirrors.liveDiagramArea;
        OffsetlongRectAndDFPRect(&pane, &exact, drawing.globalOffset[0], drawing.globalOffset[1]);
        CopylongRectToDFPRect(&pane, &drawing.offsetPane);
    }
    int item = 0;
    (void)GetSelectedPushButton(&item);
    drawing.paneProblemKind = 0;
    // The screen's title, label and axis-region boxes stay for its clicks and hover.
    TextBoxStructureStack* screenBoxes = app ? app->TakeTheChartPaneLabelAndTitleBoxesAside() : nullptr;
    if (app) {
        app->InitiateChartPaneLabelAndTitleManagement(pages.activeChart);
        app->SetTheCurrentChartPaneID(0);
        app->SetTheViewerWhichDrawsActiveColorTheme(window.colourTheme);
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    drawing.equationCounters[0] = drawing.equationCounters[1] = 0;
    drawing.threeDLabelScale = 1.0;
    drawing.outputRegion = app && app->IsTheViewerIsInCopyOrExportFromRectangleState() ? drawing.copyRectangle
                                                                                        : well.livePrintableArea;
    // The rulers' marks, the pane messages and the pass counter belong to the screen.
    const int32_t wasRendering = drawing.renderingOutput;
    drawing.renderingOutput = 1;
    DrawViewerThemeBackground();

    window.curveFitRefresh = 0;
    drawing.chartsLayer = 1;
    const int32_t refit = window.curveFitRefresh;
    const uint8_t zoomChanged = drawing.objectZoomChanged, zoomReset = drawing.objectZoomReset;
    EnsureThatOtherListContainTheRightNumberOfLiveRefs();
    const bool listed = pages.chartList != nullptr;
    if (listed) {
        ShuffleOutCurrentChartToChartList(pages.activeChart);
        drawing.parkedHitList = nullptr;
    }
    drawing.thematicGroup = -1;
    EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops();
    drawing.currentPaneID = 0;
    const long n = HowmanyPlottableGraphicObjectsOfThisType(0);
    if (listed) editing.thematicExtremals = CreateDFPRectStackForThematicGroupsIfAny();

    // One walk of the page list serves the pass; a chart's drawing may change the page, so
    // the objects after it are read from the list as it stands then.
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);

    // A copy, export or drag of a selection draws only what is selected; a print draws all.
    std::vector<uint8_t> chosen;
    if (!printSession) {
        chosen.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
        long count = 0;
        for (long i = 0; i < n; ++i)
            if (ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(i, layers) == 1) chosen[i] = 1, ++count;
        if (count == 0) chosen.clear();
    }

    for (long i = 0; i < n; ++i) {
        if (!chosen.empty() && !chosen[i]) continue;
        BXOtherPlotObjects* object = layers.Object(i);
        if (!object) break;
        if (object->GetState() != kChartAnchor) {
            drawing.objectBeingDrawn = object;
            DrawOtherObjectsPlotObjectsForPrintOrPict();
            drawing.objectBeingDrawn = nullptr;
            continue;
        }
        if (listed)
            DrawTheListedChartOfThisAnchor(object, nullptr, refit, zoomChanged, zoomReset);
        else
            DrawTheOnlyChartOfThisAnchor(object, nullptr);
        IndexThePlottableObjects(&layers);
    }
    if (listed) EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops();
    const long m = HowmanyPlottableGraphicObjectsOfThisType(0);
    for (long i = n; i < m; ++i) {
        BXOtherPlotObjects* object = layers.Object(i);
        if (!object) break;
        if (object->GetState() == kChartAnchor) continue;
        drawing.objectBeingDrawn = object;
        DrawOtherObjectsPlotObjectsForPrintOrPict();
        drawing.objectBeingDrawn = nullptr;
    }

    if (listed) TakeBackTheActiveChartAfterTheListedCharts();
    drawing.drawingActiveChart = 0;
    drawing.interactiveChart = 1;
    if (app) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
        app->SetTheViewerWhichDrawsActiveColorTheme(-1);
        app->PutTheChartPaneLabelAndTitleBoxesBack(screenBoxes);
    }
    if (chart.dataView)
        chart.dataView->SetTheNumericFormatForDFPVariablesInStrings(static_cast<BXNumericFormat>(chart.numericFormat),
                                                                   chart.numericDigits);
    drawing.handedPort = nullptr;
    drawing.renderingOutput = wasRendering;
    window.curveFitRefresh = 0;
    drawing.chartDrawing = 0;
    NoteWhereTheTitlesOutlineWasDrawn();
}

void ViewerInteraction::DispatchCopyCommandMakePict()
{
    int item = 0;
    (void)GetSelectedPushButton(&item);
    SaveGlobalOffsetAndSetToZero();
    const uint32_t keys = GetCurrentKeyModifiers();
    if (TheGlobalApplicationRuntimeFlags)
        TheGlobalApplicationRuntimeFlags->penThicknessScalingOff = (keys & kUnscaledPenKeys) == kUnscaledPenKeys;
    ParsePrintPageCommandNewVersion2_0(PMRect{}, 1);
    if (TheGlobalApplicationRuntimeFlags) TheGlobalApplicationRuntimeFlags->penThicknessScalingOff = 0;
    RestoreGlobalOffset();
}

void ViewerDrawingLoop::DrawOtherObjectsPlotObjectsForPrintOrPict()
{
    if (!drawing.objectBeingDrawn) return;
    DrawThesePageObjectsForPrintOrPict(&drawing.objectBeingDrawn, 1);
}

void ViewerDrawingLoop::DrawThesePageObjectsForPrintOrPict(BXOtherPlotObjects* const* objects, long count)
{
    if (!objects || count <= 0) return;
    const longRect area = well.livePrintableArea;
    auto* port = new (std::nothrow) GraphicsPort(area);
    if (!port) return;
    ProvideCGContextToSubSystemsPrintOrMetaFile(port);
    ThemeDrawingState theme = nullptr;
    GetThemeDrawingState(&theme);
    // The page's drawn objects are drawn whether or not its chart has a data view: they
    // belong to the page, and a page whose sources are closed still shows them on screen.
    port->SetPortMagnification(GetImageWellScaling());
    port->BeginDrawing(GetWindowPtr(), 1);
    port->World(area.left, area.top, area.right, area.bottom);
    port->SetPortATSUMode(1);
    port->AxisOrientation(0, 1);
    for (long i = 0; i < count; ++i) {
        BXOtherPlotObjects* object = objects[i];
        if (!object) continue;
        longRect frame = *object->GetFrame();
        if (!AnyOverlapBetweenTheTwoRects(&frame, &drawing.outputRegion)) continue;
        object->SetHandleState(0);
        object->Draw(port);
    }
    port->EndDrawing();
    if (drawing.handedPort == port) drawing.handedPort = nullptr;
    delete port;
    if (theme) SetThemeDrawingState(theme, true);
    UseThemeFont(kThemeMenuItemFont, -1);
    InitializeTheGraphPort();
}

void ViewerInteraction::DrawRemainingPlotObjectsForPrintOrPict()
{
    // The page area, or the rectangle being copied, is what the objects must overlap.
    ApplicationEventLoop* app = TheApplicationEventLoop();
    drawing.outputRegion = app && app->IsTheViewerIsInCopyOrExportFromRectangleState() ? drawing.copyRectangle
                                                                                        : well.livePrintableArea;
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);
    const long n = HowmanyPlottableGraphicObjectsOfThisType(0);
    std::vector<BXOtherPlotObjects*> stack;
    long firstAnchor = -1;
    for (long i = 0; i < n; ++i) {
        BXOtherPlotObjects* object = layers.Object(i);
        if (!object) break;
        if (object->GetState() == kChartAnchor && firstAnchor < 0) firstAnchor = static_cast<long>(stack.size());
        stack.push_back(object);
    }
    const long count = static_cast<long>(stack.size());
    if (firstAnchor < 0) firstAnchor = count;
    // Below the chart: what stacks before its anchor; above it: what stacks after.
    std::vector<BXOtherPlotObjects*> chosen;
    const long from = drawingObjectsBelowChart ? 0 : firstAnchor + 1, to = drawingObjectsBelowChart ? firstAnchor : count;
    for (long i = from; i < to; ++i)
        if (stack[static_cast<size_t>(i)]->GetState() != kChartAnchor) chosen.push_back(stack[static_cast<size_t>(i)]);
    DrawThesePageObjectsForPrintOrPict(chosen.data(), static_cast<long>(chosen.size()));
}
