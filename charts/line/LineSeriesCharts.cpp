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
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/ChartDrawerFrame.h"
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
struct SeriesChartKind {
    bool sharedAlongX;
    bool lineSeries;   // charts 0 and 1; else the scatter series 33 and 34
};

// The options of one drawing, read from the palette by the chart's own boxes.
struct SeriesChartOptions {
    bool curveNames = false, objectMarkers = false, dataOrder = false, breaks = false, gradient = false;
    bool delayedAxisLines = false, threshold = false;
};

SeriesChartOptions ReadTheSeriesChartOptions(BXGraphicsViewerWindow* v, SeriesChartKind kind)
{
    SeriesChartOptions o;
    auto box = [v](int k) { return v->GetPallettesCheckBoxValue(k) == 1; };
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

// The selection list, freed on every exit.
struct LineSeriesList {
    long* items = nullptr;
    long count = 0;
    ~LineSeriesList() { delete[] items; }
};

// One of the four charts through the frame the output made.
void DrawTheSeriesChart(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output, SeriesChartKind kind)
{
    const bool sharedAlongX = kind.sharedAlongX;
    if (!port || !v->chart.dataView) return;
    BXVirtualDataBase* view = v->chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    // B1: the series box and the shared box.
    const int32_t boxes[2] = {v->chart.picks[0], v->chart.picks[1]};
    if (!ChartVariablesAreChosen(v, boxes, 2, output, port)) return;
    // B2
    if (screen) v->DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    // B3: the series, of types that go together.
    LineSeriesList list;
    list.items = v->GetViewerToolsSelectionList(0, &list.count);
    if (!list.items || list.count < 1) {
        if (screen) v->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    const long n = list.count;
    std::vector<int32_t> variables(static_cast<size_t>(n) + 1);
    for (long s = 0; s < n; s++) variables[static_cast<size_t>(s)] = static_cast<int32_t>(list.items[s]);
    if (view->DoWeHaveIncompatibleVariablesTypesInSelectionList(variables.data(), n)) {
        if (screen) {
            v->drawing.paneProblemKind = 10;
            v->drawing.paneProblemSlot = 0;
            v->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    variables[static_cast<size_t>(n)] = boxes[1];
    // B4: break mode keeps every row with its missing values; otherwise a row needs its
    // shared value and one series value.
    SeriesChartOptions options = ReadTheSeriesChartOptions(v, kind);
    const bool dataOrder = options.dataOrder, breaks = options.breaks;
    if (!kind.lineSeries && sharedAlongX && n == 2) {
        const char* first = view->GetPointerToVariableName(boxes[0]);
        int start = 0, end = 0, whole = 0;
        options.threshold = first && IsSubstringInStringCaseSensitive(first, "Mahalanobis", &start, &end, &whole);
    }
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(v, variables.data(), static_cast<int>(n) + 1, output, port, breaks ? 0 : 110));
    if (!data) return;
    // B5 to B7
    MoveThePortOntoTheChart(v, port, output);
    SeriesChartRanges r;
    ObtainTheSeriesChartRanges(v, data.get(), n, sharedAlongX, output, options.delayedAxisLines ? port : nullptr, &r);
    AxisProperty* axes = r.axisMade ? v->drawing.currentAxis : nullptr;
    // B8
    const long count = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    // B9
    ShortXYVectorWithDataPointer* hits = TheChartHitList(v, count * n, output);
    if (!hits) return;
    SeriesHitListRelease release{v, hits};
    // B10 to B12
    char* seriesTitle = view->GetPointerToVariableName(boxes[0]);
    char* sharedTitle = view->GetPointerToVariableName(boxes[1]);
    SetUpTheSeriesChartWorld(v, port, r, axes, output, sharedAlongX ? sharedTitle : seriesTitle,
                             sharedAlongX ? seriesTitle : sharedTitle);
    // B13: fits of every series against the shared variable.
    // Every series is fitted as a function of the shared variable; 2 draws it upright.
    const int orientation = sharedAlongX ? 1 : 2;
    v->GenerateCurveFitIfRequired(arrays, n, n, count, orientation, 0, list.items, boxes[1]);
    if (v->chart.curveFit.fittedCurveStep) v->DrawCurveFits(r.xMin, r.xMax, r.yMin, r.yMax, port, orientation);
    // B14: series colours. The gradient holds at most 255 colours; slots beyond take its last.
    const RGBColor selection = SeriesSelectionColour();
    const bool gradient = options.gradient;
    RGBColor colours[256];
    for (int i = 0; i < 256; i++) colours[i] = v->chart.lineColour[i];
    if (gradient) {
        const long sampled = std::min<long>(n, 255);
        if (const RGBColor* g = v->GetPointerToViewersZmapColorPaletteManipulatedToN(n))
            for (int i = 0; i < 256; i++) colours[i] = g[std::min<long>(i, sampled - 1)];
        for (int i = 0; i < 256; i++) {
            v->chart.lineWidth[i] = static_cast<uint8_t>(v->chart.frameLineThickness);
            v->chart.lineType[i] = static_cast<uint8_t>(v->chart.frameLineType);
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
    if (SeriesPlotClip plotClip(v, port, axes, &in); plotClip.Plots()) {
        MarkTheRowsOutOfRange(in.objectList, order.data(), count);
        if (screen && kind.lineSeries && sharedAlongX && v->drawing.drawingActiveChart) {
            if (dataOrder) {
                v->KillAnyVectorsForNumericalIntegration();
            } else if (n == 1) {
                std::vector<long> wide(order.begin(), order.end());
                v->CreateVectorsForNumericalIntegration(shared, arrays[0], wide.data(), in.objectList, count,
                                                        in.world.left, in.world.right);
            }
        }
        for (long s = 0; s < n; s++) {
            const int slot = static_cast<int>(s % 256);
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                list.items[s], slot, v->chart.lineWidth, v->chart.lineType, v->chart.lineColour, nullptr,
                v->chart.markerColour, nullptr, nullptr, v->mirrors.markerTables[0], v->chart.markerSizeStep, nullptr);
            if (gradient) {
                v->chart.lineWidth[slot] = static_cast<uint8_t>(v->chart.frameLineThickness);
                v->chart.lineType[slot] = static_cast<uint8_t>(v->chart.frameLineType);
            }
            const int lineType = v->chart.lineType[slot];
            const RGBColor colour = gradient ? colours[slot] : v->chart.lineColour[slot];
            colours[slot] = colour;
            port->PenThickness(v->chart.lineWidth[slot], v->chart.lineWidth[slot]);
            port->RGBForeColor(&colour);
            port->RGBTextColor(&colour);
            const double* values = arrays[s];
            double height = 0;
            const bool across = options.threshold && lineType != kNoSeriesLine &&
                                SeriesLiesAtOneHeight(port, values, order.data(), count, &height);
            ThinnedPolyline line(port, SeriesDashMask(lineType));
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
        plotClip.Unclip();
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
    port->RGBForeColor(&selection, static_cast<float>(v->window.translucentOpacity));
    DrawTheSeriesHalos(v, in);
    v->DrawErrorBars(n, n + 1, boxes[1], list.items, sharedAlongX ? 1 : 0, data.get(), port, &in.hitRect);
    DrawTheSeriesMarkers(v, in);
    DrawTheSeriesLabels(v, in);
    // B18
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    if (!v->chart.curveFit.fittedCurveStep) v->DrawCurveFits(r.xMin, r.xMax, r.yMin, r.yMax, port, orientation);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheSeriesLegendStep(v, in, names.data(), colours);
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace

void BXGraphicsViewerWindow::NewHorizontalLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ NewHorizontalLineChart without viewer",
                        &BXGraphicsViewerWindow::NewHorizontalLineChart, depth, flags, device);
}

void BXGraphicsViewerWindow::NewHorizontalLineChart(int16_t depth, int16_t, GDHandle, int, long)
{
    SeriesLookBackup backup(this);
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawTheSeriesChart(this, frame.Port(), ChartOutput::Screen, SeriesChartKind{true, true});
}

void BXGraphicsViewerWindow::NewHorizontalLineChartPrintOrPict()
{
    SeriesLookBackup backup(this);
    ChartPrintFrame frame(this);
    DrawTheSeriesChart(this, frame.Port(), ChartOutput::Print, SeriesChartKind{true, true});
}

void BXGraphicsViewerWindow::NewVerticalLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ NewVerticalLineChart without viewer",
                        &BXGraphicsViewerWindow::NewVerticalLineChart, depth, flags, device);
}

void BXGraphicsViewerWindow::NewVerticalLineChart(int16_t depth, int16_t, GDHandle, int, long)
{
    SeriesLookBackup backup(this);
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawTheSeriesChart(this, frame.Port(), ChartOutput::Screen, SeriesChartKind{false, true});
}

void BXGraphicsViewerWindow::NewVerticalLineChartPrintOrPict()
{
    SeriesLookBackup backup(this);
    ChartPrintFrame frame(this);
    DrawTheSeriesChart(this, frame.Port(), ChartOutput::Print, SeriesChartKind{false, true});
}

void BXGraphicsViewerWindow::NewHorisonalScatterSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ NewHorisonalScatterSeriesChart without viewer",
                        &BXGraphicsViewerWindow::NewHorisonalScatterSeriesChart, depth, flags, device);
}

void BXGraphicsViewerWindow::NewHorisonalScatterSeriesChart(int16_t depth, int16_t, GDHandle, int, long)
{
    SeriesLookBackup backup(this);
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawTheSeriesChart(this, frame.Port(), ChartOutput::Screen, SeriesChartKind{true, false});
}

void BXGraphicsViewerWindow::NewHorisonalScatterSeriesChartPrintOrPict()
{
    SeriesLookBackup backup(this);
    ChartPrintFrame frame(this);
    DrawTheSeriesChart(this, frame.Port(), ChartOutput::Print, SeriesChartKind{true, false});
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ NewVerticalScatterSeriesChart without viewer",
                        &BXGraphicsViewerWindow::NewVerticalScatterSeriesChart, depth, flags, device);
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesChart(int16_t depth, int16_t, GDHandle, int, long)
{
    SeriesLookBackup backup(this);
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawTheSeriesChart(this, frame.Port(), ChartOutput::Screen, SeriesChartKind{false, false});
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesChartPrintOrPict()
{
    SeriesLookBackup backup(this);
    ChartPrintFrame frame(this);
    DrawTheSeriesChart(this, frame.Port(), ChartOutput::Print, SeriesChartKind{false, false});
}
