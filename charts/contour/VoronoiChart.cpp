// The Voronoi chart (chart 82): the Voronoi cells of the X-Y points, as bare edges or
// coloured through the palette by cell area, by Z or by Z per area, over X-Y axes, with the
// points' markers, selection discs and names on top and a colour bar. On request the cells'
// areas go to the viewer's worksheet queue, made into a worksheet at idle.
#include "charts/contour/VoronoiChart.h"

#include "platform/core/Geometry.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/contour/ContourChartParts.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/contouring/VoronoiDiagram.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/core/Geometry.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace voronoi_chart {

// Draws one Voronoi chart in a single pass. The picks choose the columns, DefinedDataArrays
// supplies the rows, and those rows feed both the hit list and the VoronoiDiagram. The diagram's
// result flag and area range then decide whether areas can be queued, whether a tip is posted and
// which range the colour bar shows. Order matters: the port is moved onto the chart before
// BeginDrawing, the hit list is filled before the plot clip, and the points are painted after the
// cells.
bool IsAValue(double v) { return v != UNDEFINED_VALUE && std::isfinite(v); }

// The area records of every point pushed as one list onto the worksheet queue; false when
// nothing could be queued.
bool QueueTheAreas(ChartContext& context, DefinedDataArrays* data, const double* areas)
{
    if (!context.pass.requests || !context.pass.requests->pendingWorksheets) return false;
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    ObjectParameters** objects = data->GetTheObjectList();
    char** names = data->GetDefinedObjectNames();
    double total = 0;
    // Undefined areas stay out of the total, so the percentages of the defined cells add up to
    // 100.
    for (long i = 0; i < n; i++)
        if (IsAValue(areas[i])) total += areas[i];
    auto* list = new (std::nothrow) VoidPointerStack;
    if (!list) return false;
    for (long i = 0; i < n; i++) {
        // Zeroed memory leaves the parameters of a row without an object record at zero rather
        // than indeterminate.
        auto* r = static_cast<VoronoiAreaRecord*>(std::calloc(1, sizeof(VoronoiAreaRecord)));
        // Running out of memory ends the loop but not the job: the rows pushed so far are still
        // handed over.
        if (!r) break;
        if (objects && objects[i]) r->parameters = *objects[i];
        const char* name = names && names[i] ? names[i] : "";
        const size_t length = std::strlen(name) + 1;
        r->rowName = static_cast<char*>(std::malloc(length));
        if (r->rowName) std::memcpy(r->rowName, name, length);
        r->x = arrays[0][i];
        r->y = arrays[1][i];
        r->area = IsAValue(areas[i]) ? areas[i] : UNDEFINED_VALUE;
        // Areas 2, 3 and 5 total 10 and give 20, 30 and 50 percent. A cell without an area, or a
        // total of zero, gives UNDEFINED_VALUE instead of a division by zero.
        r->percentOfTotal = IsAValue(areas[i]) && total > 0 ? areas[i] / total * 100 : UNDEFINED_VALUE;
        // A record the list did not take belongs to nobody else, so it and its name are freed
        // here.
        if (!list->Push(r)) {
            std::free(r->rowName);
            std::free(r);
            break;
        }
    }
    // A request still waiting is freed by its own layout before this one takes the queue.
    if (!context.services.HandTheWorksheetRecordsOver(list, bxVoronoiDiagramID)) {
        // A refused list is still owned here. Each name is freed before the record that points to
        // it, then the emptied list itself.
        void* item = nullptr;
        while (list->Pop(&item)) {
            std::free(static_cast<VoronoiAreaRecord*>(item)->rowName);
            std::free(item);
        }
        delete list;
        return false;
    }
    // From here the receiver of the list owns it with its records; the caller keeps only the areas
    // array.
    return true;
}

// Checks that fail before BeginDrawing return with at most a pane message; after it, each way out
// has to pass EndDrawing. DrawTheContourPointPasses and QueueTheAreas work on the same rows, in
// the same order, as the diagram.
void DrawTheVoronoiBody(ChartContext& context, GraphicsPort* port)
{
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = context.chart.dataView;
    if (!view) return;
    // The menu value selects the drawing: 1 bare edges, 2 cell area, 3 Z, 4 Z per area. Other
    // values draw no diagram, only axes and points.
    const int kind = context.services.GetPallettesPopupMenuValue(0);
    const int jitter = context.services.GetPallettesPopupMenuValue(1);
    const bool markers = context.services.GetPallettesCheckBoxValue(0) == 1;
    const int clipCells = context.services.GetPallettesCheckBoxValue(1) == 1 ? 1 : 0;

    // 1. Picks.
    int32_t picks[3] = {context.chart.picks[0], context.chart.picks[1], context.chart.picks[2]};
    // Edges and area colouring need no Z, so a missing third pick is accepted for kinds 1 and 2
    // only.
    const bool usable = picks[0] >= 0 && picks[1] >= 0 && (kind == 1 || kind == 2 || picks[2] >= 0);
    // Tested before the general check so that equal picks get their own message; two empty picks
    // (negative) fall through to the insufficient one.
    if (picks[0] >= 0 && picks[0] == picks[1]) return TellThePaneOnScreen(context.services, screen, PaneXEqualsYSelections, port);
    if (!usable || !context.services.OKToUseSelectedVariablesForChart()) return TellThePaneOnScreen(context.services, screen, PaneInsufficientSelections, port);
    if (screen) context.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);

    // 2. Data: Z only where the kind colours by it.
    const int count = kind > 2 && picks[2] >= 0 ? 3 : 2;
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, picks, count, 1, 1, context.chart.nameVariable));
    const long n = data ? data->GetNumberOfDefinedObjects() : 0;
    double *pmin = nullptr, *pmax = nullptr, *pstep = nullptr;
    // The diagram needs at least three points. A failed build leaves n at 0 and ends here too.
    if (!data || n <= 2 || !data->GetPolishedMinMaxAndStepValues(&pmin, &pmax, &pstep) || !pmin || !pmax) return TellThePaneOnScreen(context.services, screen, PaneNoValidData, port);
    context.services.MoveThePortOntoTheChart(port, output);

    // 3. The diagram's range and the colour range.
    const double dxMin = pmin[0], dxMax = pmax[0], dyMin = pmin[1], dyMax = pmax[1];
    // Without Z the range starts undefined, and the colour bar test at the end relies on that.
    double zmin = count == 3 ? pmin[2] : UNDEFINED_VALUE, zmax = count == 3 ? pmax[2] : UNDEFINED_VALUE;
    double legendMin = 0, legendMax = 0;
    int legendKind = 0, logarithmic = 0;
    if (GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&context.chart.colorLegend, &context.mirrors.colourLegendExtras,
                                                          &legendMin, &legendMax, &legendKind, &logarithmic) &&
        (legendKind == 2 || legendKind == 3)) {
        // With Z a typed legend range can only widen the data's: data 2 to 8 with a legend of 0 to
        // 5 gives 0 to 8. Without Z there is nothing to widen, so the typed range is taken as it
        // stands.
        if (count == 3) {
            zmin = std::min(zmin, legendMin);
            zmax = std::max(zmax, legendMax);
        } else {
            zmin = legendMin;
            zmax = legendMax;
        }
    }

    // 4. Axes and world.
    BinaryChartRanges r;
    context.services.ObtainTheBinaryChartRanges(data.get(), output, &r);
    AxisProperty* axes = TheCompleteCurrentAxis(context.services, r.drawingMode != 0);
    port->BeginDrawing(context.services.GetWindowPtr(), 1);
    // A negative X fraction means the pane has set no margin, and both directions then use the
    // chart's own border.
    const bool window = screen && *context.pass.thematicMarginFractionX >= 0;
    const double fx = window ? *context.pass.thematicMarginFractionX : context.chart.borderX;
    const double fy = window ? *context.pass.thematicMarginFractionY : context.chart.borderY;
    // The margin is a fraction of the axis span added on both sides: an X axis of 0 to 10 with 0.1
    // makes the world -1 to 11.
    port->World(r.xMin - fx * (r.xMax - r.xMin), r.yMin - fy * (r.yMax - r.yMin), r.xMax + fx * (r.xMax - r.xMin),
                r.yMax + fy * (r.yMax - r.yMin));
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    if (axes) {
        if (context.chart.axes2DDrawn) port->DrawXYAxis(axes);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else {
        if (context.chart.axes2DDrawn) port->DrawXYAxis(r.xMin, r.yMin, r.xMax, r.yMax, r.xStep, r.yStep);
        port->SetTextSize(14);
        // A writable empty string stands in for a variable name that comes back null.
        char empty[1] = {0};
        char* xName = view->GetPointerToVariableName(picks[0]);
        char* yName = view->GetPointerToVariableName(picks[1]);
        port->DrawXYAxisLabels(r.xMin, r.yMin, r.xMax, r.yMax, r.xStep, r.yStep, xName ? xName : empty,
                               yName ? yName : empty);
    }
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->SetFont(static_cast<short>(0));
    if (screen) context.services.BuildAxisRectangles(port, r.xMin, r.yMin, r.xMax, r.yMax);

    // 5. Every point's hit entry.
    ShortXYVectorWithDataPointer* hits = context.services.TheChartHitList(n, output);
    const SeriesHitListRelease release{context, hits};
    if (!hits) {
        // Drawing has already begun, so it must be closed even though nothing was plotted.
        port->EndDrawing();
        return;
    }
    SeriesPassInput in = TheContourChartPoints(port, hits, data.get(), n);
    double** arrays = data->GetDefinedDFPArrays();

    // 6. The diagram within the plot; without axes the plot area picks the points to show.
    int result = legendKind;
    bool haveAreas = false;
    double paletteMin = zmin, paletteMax = zmax;
    {
        // The clip object lives to the end of this block, so the axis frame and the point passes
        // come after it.
        SeriesPlotClip clip(context, port, axes, &in);
        if (!clip.Plots()) {
            Rect plot{};
            port->GetRectFromWorldCoordinates(r.xMin, r.yMin, r.xMax, r.yMax, &plot);
            // Replaces the hit rectangle by the axis range in pixels, grown by 4 on each side: 100
            // to 300 becomes 96 to 304, which keeps points lying on the edge.
            in.hitRect = plot;
            InsetRect(&in.hitRect, -4, -4);
        }
        // The width is cut to whole pixels and kept within 1 to 255: 2.7 draws as 2, and 0.5 still
        // draws as 1.
        const int pen = std::clamp(static_cast<int>(context.chart.lineWidth[0]), 1, 255);
        port->PenThickness(pen, pen);
        const TypeOfVoronoi type = kind == 2 ? VoronoiByArea : kind == 3 ? VoronoiByThirdVariable
                                   : kind == 4 ? VoronoiByThirdVariablePerArea : VoronoiEdges;
        if (kind >= 1 && kind <= 4) {
            RGBColor line = context.chart.lineColour[0];
            // The result variable enters holding the legend kind and is read afterwards as the
            // outcome: 1 lets the areas be used, 0 posts the tip. Z is null for kinds that do not
            // colour by it.
            VoronoiDiagram diagram(arrays[0], arrays[1], count == 3 ? arrays[2] : nullptr, n, port, type,
                                   context.chart.zMapColours, jitter, nullptr, dxMin, dxMax, dyMin, dyMax, clipCells, r.xMin,
                                   r.xMax, r.yMin, r.yMax, &line, zmin, zmax, &result);
            if ((type == VoronoiByArea || type == VoronoiByThirdVariablePerArea) && result == 1) {
                haveAreas = true;
                double lo = 0, hi = 0;
                diagram.GetAreaMinAndMax(&lo, &hi);
                // The bar has to show the range the diagram reports for its palette, so this
                // replaces the Z or typed range set above.
                diagram.GetColorPalletteCompensatedAreaMinAndMax(&paletteMin, &paletteMax);
            }
            // 7. The areas for a worksheet: served by the active chart on screen only.
            if (screen && context.pass.actionRequests->voronoiWorksheet && *context.pass.activeChart) {
                if (haveAreas) {
                    double lo = 0, hi = 0;
                    // The returned array belongs to the caller, and its order follows the input
                    // rows, which lets QueueTheAreas pair areas with names by index.
                    std::unique_ptr<double[]> areas(diagram.CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&lo, &hi));
                    if (areas) QueueTheAreas(context, data.get(), areas.get());
                }
                // Cleared whether or not anything was queued, so one request is not served again
                // at the next redraw. A print or an inactive chart leaves it standing.
                context.pass.actionRequests->voronoiWorksheet = 0;
            }
        }
        port->PenThickness(1, 1);
    }
    // The kind is tested as well because without a diagram the result still holds the legend kind,
    // which may be 0.
    if (screen && kind >= 1 && kind <= 4 && result == 0) context.services.DrawViewerGraphPaneTips(PaneNoVoronoiPossible, port);
    // The frame is drawn again because the cells may have painted over it.
    if (axes && context.chart.axes2DDrawn) port->DrawXYAxisFrameOnly(axes);

    // 8. Points, discs and names within the grown plot rectangle.
    DrawTheContourPointPasses(context, in, markers);
    EndTheContourChartDrawing(port);
    // Linear mode is held for the colour bar only; the switch-off at the end must be reached on
    // both branches.
    port->SetPortTemporarilyIntoLinearMode();

    // 9. The colour bar.
    const bool byZ = kind == 3 && count == 3;
    // Bare edges have no bar, and neither has an area kind whose diagram failed. An undefined or
    // infinite lower end also suppresses it.
    if (context.chart.legendOn && (haveAreas || byZ) && IsAValue(haveAreas ? paletteMin : zmin)) {
        const double lo = haveAreas ? paletteMin : zmin, hi = haveAreas ? paletteMax : zmax;
        const char* zName = count == 3 ? view->GetPointerToVariableName(picks[2]) : nullptr;
        std::string title = kind == 2 ? "Area" : zName ? zName : "";
        // With a Z variable named Rain, kind 4 is titled "Rain / Area" on screen and plain "Area"
        // in other outputs.
        if (kind == 4) title = screen ? title + " / Area" : "Area";
        DrawTheContourColourBar(context, port, lo, hi, logarithmic, title.c_str(), count == 3 ? picks[2] : -1);
    } else {
        context.pass.legendDrawn[0] = 0;
    }
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace voronoi_chart

