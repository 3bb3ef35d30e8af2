// The viewer's own forms of the chart passes its chart services answer with: each reads or
// changes the viewer (or the application), which no chart family reaches.
#include "viewer/drawing/ViewerChartForms.h"

#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/LegendOrderMaps.h"
#include "charts/common/SeriesChartPasses.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "viewer/drawing/ProcedureFrame.h"

#include <algorithm>
#include <climits>
#include <new>

// The viewer's legend drags and the families' legends read one set of order maps.
static_assert(int(BXGraphicsViewerWindow::kOrderMapLine) == int(kOrderMapLine) &&
              int(BXGraphicsViewerWindow::kOrderMapGlobalMarkers) == int(kOrderMapGlobalMarkers) &&
              int(BXGraphicsViewerWindow::kOrderMapSecondGlobalMarkers) == int(kOrderMapSecondGlobalMarkers));

// ---- screen and print frames

ChartScreenFrame::ChartScreenFrame(BXGraphicsViewerWindow* viewer, int16_t depth) : v(viewer)
{
    // Each early return below leaves hasView unset, so the frame counts as ready only after the
    // last step. The destructor undoes just what was reached, going by clipSet, port, theme and
    // the region handles.
    Rect content{};
    v->GetContentRect(content);
    // Saved before SetThemeBackground alters the drawing state; the destructor puts it back.
    GetThemeDrawingState(&theme);
    if (!TakeTheContentClip(v, content, visible, saved, clip)) return;
    // Set before the empty test, so the saved clip is restored even when nothing is visible.
    clipSet = true;
    // With nothing visible the frame stops here, before the viewer's existing port is deleted.
    if (EmptyRgn(clip)) return;
    SetClip(clip);
    longRect well{};
    v->GetImageWellRect(well);
    // The viewer owns its port. The old one is deleted and the pointer cleared before the new one
    // is made, so a failed allocation leaves the viewer with null and not with a freed port.
    delete v->GetGraphicsPort();
    v->SetGraphicsPort(nullptr);
    port = new (std::nothrow) GraphicsPort(well);
    if (!port) return;
    v->SetGraphicsPort(port);
    // Comes before the data check, so the background also applies to a pane whose chart has no
    // data view.
    SetThemeBackground(kThemeBrushListViewBackground, depth, false);
    if (!v->chart.dataView) return;
    if (!NarrowTheClipToTheChart(v, clip)) return;
    // SetClip copies the region it is given, so the narrowed clip takes effect only once it is set
    // again.
    SetClip(clip);
    v->ProvideCGContextToSubSystemsForScreenDrawing(port);
    hasView = true;
}

ChartScreenFrame::~ChartScreenFrame()
{
    // The port is ended but not deleted, because the viewer still holds it and replaces it at the
    // next screen frame.
    if (port) port->EndDrawing();
    if (v->drawing.handedPort == port) v->drawing.handedPort = nullptr;
    // The clip must be restored before the loop below disposes of the saved region.
    if (clipSet) SetClip(saved);
    for (RgnHandle r : {visible, saved, clip})
        if (r) DisposeRgn(r);
    // Passing true also disposes of the saved state, so it cannot be used after this.
    if (theme) SetThemeDrawingState(theme, true);
}

ChartPrintFrame::ChartPrintFrame(BXGraphicsViewerWindow* viewer) : v(viewer)
{
    // The earlier value is kept and not assumed to be 0, so a frame opened while output is already
    // being rendered does not switch that state off when it ends.
    wasRendering = v->drawing.renderingOutput;
    v->drawing.renderingOutput = 1;
    port = new (std::nothrow) GraphicsPort(v->chart.frame, v->mirrors.liveDiagramArea);
    if (port) v->ProvideCGContextToSubSystemsPrintOrMetaFile(port);
}

ChartPrintFrame::~ChartPrintFrame()
{
    // Restored before the port is tested, so the flag also goes back when the port could not be
    // allocated.
    v->drawing.renderingOutput = wasRendering;
    // The marker drawer gives up the output's context, which its caller frees, and the
    // port deleted below, as the print loop has it do when it ends: a drawer run on its own,
    // outside that loop, would leave them for the next marker drawn anywhere. Whatever draws
    // markers next hands the drawer its own.
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    if (!port) return;
    port->EndDrawing();
    // The viewer must let go of the port before it is deleted, or handedPort would point at freed
    // memory.
    if (v->drawing.handedPort == port) v->drawing.handedPort = nullptr;
    delete port;
}

// ---- the frame's checks, the port on the pane and the hit lists

bool ChartVariablesAreChosen(BXGraphicsViewerWindow* viewer, const int32_t* picks, int count, ChartOutput output,
                             GraphicsPort* port)
{
    // A negative pick means unchosen, and the first one found ends the check. The tip appears on
    // the pane only, so print and picture output is just left without the chart. A count of 0
    // passes.
    for (int i = 0; i < count; i++)
        if (picks[i] < 0) {
            if (output == ChartOutput::Screen) viewer->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
            return false;
        }
    return true;
}

void MoveThePortOntoTheChart(BXGraphicsViewerWindow* viewer, GraphicsPort* port, ChartOutput output)
{
    // Only the screen port needs moving, since ChartPrintFrame already builds its port from the
    // same two rectangles. The magnification below applies to every output and is given to the
    // application as well.
    if (output == ChartOutput::Screen)
        MoveThePortOnto(port, viewer->chart.frame, viewer->mirrors.liveDiagramArea, viewer->drawing.globalOffset[0],
                        viewer->drawing.globalOffset[1]);
    const double scale = viewer->GetImageWellScaling();
    port->SetPortMagnification(scale);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetPortMagnification(scale);
}

ShortXYVectorWithDataPointer* TheChartHitList(BXGraphicsViewerWindow* viewer, long count, ChartOutput output)
{
    // The list always has room for at least one entry: a count of 0 becomes 1, and a count beyond
    // the 32-bit range is cut to its maximum.
    int32_t size = static_cast<int32_t>(std::clamp<long>(count, 1, INT32_MAX));
    auto* list = new (std::nothrow) ShortXYVectorWithDataPointer(&size);
    // On screen the window takes ownership and its previous list is freed. For other outputs the
    // caller owns the list and hands it to ReleaseTheChartHitList. The result is null if the
    // allocation failed.
    if (output == ChartOutput::Screen) {
        delete viewer->window.hitList;
        viewer->window.hitList = list;
    }
    return list;
}

void ReleaseTheChartHitList(BXGraphicsViewerWindow* viewer, ShortXYVectorWithDataPointer* list)
{
    // A list the window has taken over is left alone, so callers can use this after any output
    // without asking who owns the list.
    if (list && list != viewer->window.hitList) delete list;
}

void DiscardTheScreenHitList(BXGraphicsViewerWindow* viewer, ChartOutput output)
{
    // Printing must not remove the hit list of the chart still shown on the pane.
    if (output != ChartOutput::Screen) return;
    delete viewer->window.hitList;
    viewer->window.hitList = nullptr;
}

// ---- the passes the services answer with

void OrderTheObjectsByTheNameOrder(BXGraphicsViewerWindow* viewer, DefinedDataArrays* data)
{
    if (!data) return;
    const long m = data->GetNumberOfDefinedObjects();
    // The map's entries are single bytes, so a chart with more than 255 objects keeps the order
    // its data came in.
    if (m > 255) return;
    uint8_t* order = viewer->chart.orderMaps[BXGraphicsViewerWindow::kOrderMapGeneral];
    EnshureThisPointerListCanBeUsed(order, m);
    data->TryToReorderObjectsAccordingToThisList(order, 255);
}

void ObtainTheBinaryChartRanges(BXGraphicsViewerWindow* viewer, DefinedDataArrays* data, ChartOutput output,
                                BinaryChartRanges* r)
{
    double *actualMin = nullptr, *actualMax = nullptr, *min = nullptr, *max = nullptr, *step = nullptr;
    double *logMin = nullptr, *logMax = nullptr;
    data->GetActualMinMaxValues(&actualMin, &actualMax);
    data->GetPolishedMinMaxAndStepValues(&min, &max, &step);
    data->GetPolishedMinMaxValuesForLogScale(&logMin, &logMax);
    // Without these arrays the ranges stay as the caller set them. The logarithmic limits are not
    // required and fall back to UNDEFINED_VALUE below.
    if (!actualMin || !actualMax || !min || !max || !step) return;
    r->xMin = min[0];
    r->xMax = max[0];
    r->xStep = step[0];
    r->yMin = min[1];
    r->yMax = max[1];
    r->yStep = step[1];
    double lx0 = logMin ? logMin[0] : UNDEFINED_VALUE, lx1 = logMax ? logMax[0] : UNDEFINED_VALUE;
    double ly0 = logMin ? logMin[1] : UNDEFINED_VALUE, ly1 = logMax ? logMax[1] : UNDEFINED_VALUE;
    // The polished ranges go in by address, so the viewer's axis settings can replace them, and
    // the code below works with the result. Index 0 is X and index 1 is Y throughout.
    r->drawingMode = viewer->GetNewAxisPropertyForBinaryAxis(&r->xMin, &r->xMax, &r->xStep, &r->yMin, &r->yMax,
                                                             &r->yStep, &lx0, &lx1, &ly0, &ly1, actualMin[0],
                                                             actualMax[0], actualMin[1], actualMax[1], -1, -1,
                                                             nullptr);
    // The active chart's axes keep the data's extremes for the axis dialogs; on screen only.
    AxisProperty* axes = viewer->drawing.currentAxis;
    if (output == ChartOutput::Screen && axes && viewer->drawing.drawingActiveChart) {
        const double* positive = data->GetActualMinPositiveValues();
        // If there are no positive minimums the plain minimums stand in, and those can be zero or
        // negative.
        const double px = positive ? positive[0] : actualMin[0], py = positive ? positive[1] : actualMin[1];
        axes->SetActualMinMaxValues(actualMin[0], actualMin[1], actualMax[0], actualMax[1], actualMin[0], actualMin[1],
                                    actualMax[0], actualMax[1], px, py, px, py);
    }
    // Done for every output and after the axis settings have had their say, so the view learns the
    // ranges really plotted. The third variable's places are filled with 0.
    if (BXVirtualDataBase* view = viewer->chart.dataView)
        view->SetPlotMinMaxStepForVariables(actualMin[0], actualMin[1], 0, actualMax[0], actualMax[1], 0, r->xMin,
                                            r->yMin, 0, r->xMax, r->yMax, 0);
}

void SetUpTheSeriesChartWorld(BXGraphicsViewerWindow* v, GraphicsPort* port, const SeriesChartRanges& r,
                              AxisProperty* axes, ChartOutput output, char* firstTitle, char* secondTitle)
{
    port->BeginDrawing(v->GetWindowPtr(), 1);
    // The border is a fraction of the range added on both sides: an X range of 0 to 10 with
    // borderX 0.1 gives a world from -1 to 11.
    const double mx = (r.xMax - r.xMin) * v->chart.borderX, my = (r.yMax - r.yMin) * v->chart.borderY;
    port->World(r.xMin - mx, r.yMin - my, r.xMax + mx, r.yMax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    if (axes) {
        if (v->chart.axes2DDrawn) port->DrawXYAxis(axes);
        // Set even when the axes themselves are not drawn, because the coordinate system does not
        // depend on their being visible.
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else {
        // Stands in for a missing title, so the label call gets an empty text and not null.
        char empty[1] = {0};
        if (v->chart.axes2DDrawn) port->DrawXYAxis(r.xMin, r.yMin, r.xMax, r.yMax, r.xStep, r.yStep);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(14);
        port->DrawXYAxisLabels(r.xMin, r.yMin, r.xMax, r.yMax, r.xStep, r.yStep, firstTitle ? firstTitle : empty,
                               secondTitle ? secondTitle : empty);
    }
    TakeTheDefaultTextAfterTheAxes(port);
    // The axis rectangles are built for the pane only; a print run leaves the viewer's as they
    // are.
    if (output == ChartOutput::Screen) v->BuildAxisRectangles(port, r.xMin, r.yMin, r.xMax, r.yMax);
}

void DrawTheFilterRegionsInRegions(BXGraphicsViewerWindow* v, GraphicsPort* port, const Rect& plot, RgnHandle saved,
                                   RgnHandle clip, const char* xName, const char* yName, const char* tag)
{
    // With no chart loaded there is nothing to match the regions against, so the caller's tag is
    // logged to show which drawer asked, and nothing is drawn.
    if (v->pages.loadedChart < 0) {
        SendCharMessage(tag);
        Core_Sys_Beep(100);
    } else if (v->ShouldWeDrawRegionsWhichMatchVariables(v->pages.loadedChart) && TheGlobalApplicationClass) {
        // Both regions belong to the caller and must already exist; their contents are overwritten
        // here.
        GetClip(saved);
        RectRgn(clip, &plot);
        // Intersecting with the clip in force keeps the regions inside the plot without opening up
        // parts of the pane that were already clipped away.
        SectRgn(clip, saved, clip);
        SetClip(clip);
        FilterStore* store = TheGlobalApplicationClass->GetFilterStore();
        SearchableBxNamedObjectList* regions = store ? store->GetPointerToRegionList() : nullptr;
        // A missing store or list skips the loop, and the clip is still restored after it.
        for (int32_t i = 0; regions && i < regions->Howmany(); i++) {
            auto* region = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i));
            if (!region) continue;
            region->DrawTheFilterIfVariablesMatch(port, xName, yName, nullptr);
            port->DrawPolyLine(nullptr);
        }
        SetClip(saved);
    }
}

void RunThePagePrintAroundTheChart(ViewerChartFamilies* viewer, const std::function<void()>& chart)
{
    // The same pass runs twice and the flag tells it which side of the chart it is on. Objects
    // below must be painted before the chart and the rest after it, or the chart would cover the
    // wrong ones. The flag is left at 0.
    viewer->drawingObjectsBelowChart = 1;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
    chart();
    viewer->drawingObjectsBelowChart = 0;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
}
