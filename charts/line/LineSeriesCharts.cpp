// The series charts over one shared variable: the X-Y line series (charts 0 and 1) and
// the scatter series (charts 33 and 34). One line per series variable against the shared
// variable, sorted along it or in data order, with markers, halos, labels, error bars,
// fits and the series legend. Charts 0 and 33 run the shared variable along X, 1 and 34
// along Y; one body draws all four, on screen and in print.
//
// The body in order: picks and types checked; data arrays (with the rows' missing values
// in the line series' break mode); ranges and axes; fits behind the data; series colours;
// row order; per series its look, its points into the hit list and its thinned line
// (broken at missing values in break mode); curve names; delayed axis lines; halos; error
// bars; markers; labels; fits in front; legend. Lines go through the frame's clipped,
// thinned polyline, so values far beyond the axes never reach the pixel arithmetic.
//
// What the scatter series leave out: breaks, the colour gradient, curve names, integration
// vectors and the delayed axis lines. What they add: with two series whose first name
// holds "Mahalanobis", chart 33 draws a series lying at one height across the whole axis,
// the threshold beside the distances.
#include "charts/line/LineCharts.h"

#include "charts/common/ChartContext.h"
#include "viewer/core/ViewerStateRecords.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/StringUtilities.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <new>
#include <vector>

namespace {

// The palette's check boxes of the line series.
enum LineSeriesBox { kLineCurveNames = 0, kLineObjectMarkers = 1, kLineDataOrder = 2, kLineBreaks = 3, kLineGradient = 4 };
// The palette's check boxes of the scatter series.
enum ScatterSeriesBox { kScatterObjectMarkers = 0, kScatterDataOrder = 1 };

// Which of the four charts a body draws.

// The options of one drawing, read from the palette by the chart's own boxes.
struct SeriesChartOptions {
    bool curveNames = false, objectMarkers = false, dataOrder = false, breaks = false, gradient = false;
    bool delayedAxisLines = false, threshold = false;
};

SeriesChartOptions ReadTheSeriesChartOptions(ChartContext& ctx, SeriesChartKind kind)
{
    SeriesChartOptions o;
    auto box = [&ctx](int k) { return ctx.services.GetPallettesCheckBoxValue(k) == 1; };
    if (kind.lineSeries) {
        o.curveNames = box(kLineCurveNames);
        o.objectMarkers = box(kLineObjectMarkers);
        o.dataOrder = box(kLineDataOrder);
        o.breaks = o.dataOrder && box(kLineBreaks);
        o.gradient = box(kLineGradient);
        o.delayedAxisLines = true;
    } else {
        o.objectMarkers = box(kScatterObjectMarkers);
        o.dataOrder = box(kScatterDataOrder);
    }
    return o;
}

// Whether every defined value of a series falls on one pixel row (or column) of the port:
// the threshold series of the Mahalanobis chart. Values beyond the safe box are never
// converted; such a series lies at one height only when all its values are equal.
bool SeriesLiesAtOneHeight(GraphicsPort* port, const double* values, const int32_t* order, long count, double* at)
{
    const DFPRect box = SafeDrawingBox(port);
    bool any = false, far = false, equal = true, placed = false;
    int first = 0;
    double firstValue = 0;
    for (long k = 0; k < count; k++) {
        const double y = values[order[k]];
        if (y == UNDEFINED_VALUE) continue;
        if (!any) {
            any = true;
            firstValue = y;
        }
        equal = equal && y == firstValue;
        if (y < box.bottom || y > box.top) {
            far = true;
            continue;
        }
        int h = 0, v = 0;
        port->GetIntegerCoordinates(box.left, y, &h, &v);
        if (!placed) {
            first = v;
            placed = true;
        }
        if (v != first) return false;
    }
    *at = firstValue;
    return any && (!far || equal);
}

}  // namespace

// One of the four charts through the frame the output made.
void DrawTheSeriesChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output, SeriesChartKind kind)
{
    const bool sharedAlongX = kind.sharedAlongX;
    if (!port || !ctx.chart.dataView) return;
    BXVirtualDataBase* view = ctx.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    // B1: the series box and the shared box.
    const int32_t boxes[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
    if (!ctx.services.ChartVariablesAreChosen(boxes, 2, output, port)) return;
    // B2
    if (screen) ctx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    // B3: the series, of types that go together.
    ChartSelectionList list(ctx.services, 0);
    if (!list.items || list.count < 1) return TellThePaneOnScreen(ctx.services, screen, PaneInsufficientSelections, port);
    const long n = list.count;
    std::vector<int32_t> variables(static_cast<size_t>(n) + 1);
    for (long s = 0; s < n; s++) variables[static_cast<size_t>(s)] = static_cast<int32_t>(list.items[s]);
    if (view->DoWeHaveIncompatibleVariablesTypesInSelectionList(variables.data(), n)) {
        if (screen) {
            *ctx.pass.paneProblemKind = 10;
            *ctx.pass.paneProblemSlot = 0;
            ctx.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    variables[static_cast<size_t>(n)] = boxes[1];
    // B4: break mode keeps every row with its missing values; otherwise a row needs its
    // shared value and one series value.
    SeriesChartOptions options = ReadTheSeriesChartOptions(ctx, kind);
    const bool dataOrder = options.dataOrder, breaks = options.breaks;
    if (!kind.lineSeries && sharedAlongX && n == 2) {
        const char* first = view->GetPointerToVariableName(boxes[0]);
        int start = 0, end = 0, whole = 0;
        options.threshold = first && IsSubstringInStringCaseSensitive(first, "Mahalanobis", &start, &end, &whole);
    }
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(ctx, variables.data(), static_cast<int>(n) + 1, port, breaks ? 0 : 110));
    if (!data) return;
    // B5 to B7
    ctx.services.MoveThePortOntoTheChart(port, output);
    SeriesChartRanges r;
    ObtainTheSeriesChartRanges(ctx, data.get(), n, sharedAlongX, options.delayedAxisLines ? port : nullptr, &r);
    AxisProperty* axes = r.axisMade ? ctx.services.CurrentAxis() : nullptr;
    // B8
    const long count = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    // B9
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(count * n, output);
    if (!hits) return;
    SeriesHitListRelease release{ctx, hits};
    // B10 to B12
    char* seriesTitle = view->GetPointerToVariableName(boxes[0]);
    char* sharedTitle = view->GetPointerToVariableName(boxes[1]);
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, sharedAlongX ? sharedTitle : seriesTitle,
                             sharedAlongX ? seriesTitle : sharedTitle);
    // B13: fits of every series against the shared variable.
    // Every series is fitted as a function of the shared variable; 2 draws it upright.
    const int orientation = sharedAlongX ? 1 : 2;
    ctx.services.GenerateCurveFitIfRequired(arrays, n, n, count, orientation, 0, list.items, boxes[1]);
    if (ctx.chart.curveFit.fittedCurveStep)
        ctx.services.DrawCurveFits(r.xMin, r.xMax, r.yMin, r.yMax, port, orientation);
    // B14: series colours. The gradient holds at most 255 colours; slots beyond take its last.
    const bool gradient = options.gradient;
    RGBColor colours[256];
    for (int i = 0; i < 256; i++) colours[i] = ctx.chart.lineColour[i];
    if (gradient) {
        const long sampled = std::min<long>(n, 255);
        if (const RGBColor* g = ctx.services.GetPointerToViewersZmapColorPaletteManipulatedToN(n))
            for (int i = 0; i < 256; i++) colours[i] = g[std::min<long>(i, sampled - 1)];
        for (int i = 0; i < 256; i++) {
            ctx.chart.lineWidth[i] = static_cast<uint8_t>(ctx.chart.frameLineThickness);
            ctx.chart.lineType[i] = static_cast<uint8_t>(ctx.chart.frameLineType);
        }
    }
    // B15: names and row order.
    std::vector<char*> names(static_cast<size_t>(n));
    for (long s = 0; s < n; s++) names[static_cast<size_t>(s)] = view->GetPointerToVariableName(list.items[s]);
    std::vector<int32_t> order(static_cast<size_t>(count));
    double* shared = arrays[n];
    if (dataOrder)
        std::iota(order.begin(), order.end(), 0);
    else
        SortDPFVectorIndex(shared, order.data(), static_cast<int32_t>(count));
    // B16: clip and plot.
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), n);
    in.objectMarkers = options.objectMarkers;
    if (SeriesPlotClip plotClip(ctx, port, axes, &in); plotClip.Plots()) {
        MarkTheRowsOutOfRange(in.objectList, order.data(), count);
        if (screen && kind.lineSeries && sharedAlongX && (*ctx.pass.activeChart)) {
            if (dataOrder) {
                ctx.services.KillAnyVectorsForNumericalIntegration();
            } else if (n == 1) {
                std::vector<long> wide(order.begin(), order.end());
                ctx.services.CreateVectorsForNumericalIntegration(shared, arrays[0], wide.data(), in.objectList, count,
                                                        in.world.left, in.world.right);
            }
        }
        for (long s = 0; s < n; s++) {
            const int slot = static_cast<int>(s % 256);
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                list.items[s], slot, ctx.chart.lineWidth, ctx.chart.lineType, ctx.chart.lineColour, nullptr,
                ctx.chart.markerColour, nullptr, nullptr, ctx.mirrors.markerTables[0], ctx.chart.markerSizeStep,
                nullptr);
            if (gradient) {
                ctx.chart.lineWidth[slot] = static_cast<uint8_t>(ctx.chart.frameLineThickness);
                ctx.chart.lineType[slot] = static_cast<uint8_t>(ctx.chart.frameLineType);
            }
            const int lineType = ctx.chart.lineType[slot];
            const RGBColor colour = gradient ? colours[slot] : ctx.chart.lineColour[slot];
            colours[slot] = colour;
            port->PenThickness(ctx.chart.lineWidth[slot], ctx.chart.lineWidth[slot]);
            port->RGBForeColor(&colour);
            port->RGBTextColor(&colour);
            const double* values = arrays[s];
            double height = 0;
            const bool across = options.threshold && lineType != kNoSeriesLine &&
                                SeriesLiesAtOneHeight(port, values, order.data(), count, &height);
            ThinnedPolyline line(port, SeriesDashMask(ctx, lineType));
            if (across) {
                line.Add(r.xMin, height);
                line.Add(r.xMax, height);
            }
            for (long k = 0; k < count; k++) {
                const int32_t row = order[static_cast<size_t>(k)];
                const double x = sharedAlongX ? shared[row] : values[row];
                const double y = sharedAlongX ? values[row] : shared[row];
                PlotTheSeriesPoint(in, x, y, row);
                const bool defined = x != UNDEFINED_VALUE && y != UNDEFINED_VALUE;
                if (lineType == kNoSeriesLine || across) continue;
                if (defined)
                    line.Add(x, y);
                else if (breaks)
                    line.Stroke();
            }
        }
        if (hits->HowMany() != count * n) SendCharMessage("@ line series hit list count");
        // The names stand beside their series' last points, which the sort along X puts on
        // the plot's right edge: the clip ends before them.
        plotClip.End();
        // Curve names at the last row in order, where the series is defined there.
        if (options.curveNames && count > 0) {
            const int32_t last = order[static_cast<size_t>(count - 1)];
            for (long s = 0; s < n; s++) {
                const double value = arrays[s][last];
                if (value == UNDEFINED_VALUE || !names[static_cast<size_t>(s)]) continue;
                const double x = sharedAlongX ? shared[last] : value, y = sharedAlongX ? value : shared[last];
                if (!PtInDFPRect(x, y, &in.world)) continue;
                int h = 0, pv = 0;
                port->GetIntegerCoordinates(x, y, &h, &pv);
                const Point p{static_cast<int16_t>(pv), static_cast<int16_t>(h)};
                if (!PtInRect(p, &in.hitRect)) continue;
                port->RGBTextColor(&colours[s % 256]);
                port->PortMoveto(x, y);
                port->DrawCharStr(names[static_cast<size_t>(s)]);
            }
        }
    }
    // B17
    if (options.delayedAxisLines) port->DrawDelayedAxesLines();
    port->PenThickness(1, 1);
    DrawTheSelectionHalos(ctx, in);
    ctx.services.DrawErrorBars(n, n + 1, boxes[1], list.items, sharedAlongX ? 1 : 0, data.get(), port, &in.hitRect);
    DrawTheSeriesMarkers(ctx, in);
    DrawTheSeriesLabels(ctx, in);
    // B18
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    if (!ctx.chart.curveFit.fittedCurveStep)
        ctx.services.DrawCurveFits(r.xMin, r.xMax, r.yMin, r.yMax, port, orientation);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheSeriesLegendStep(ctx, in, names.data(), colours);
    port->SwitchOffTeporaryLinearMode();
}


