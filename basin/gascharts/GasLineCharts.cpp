// The gas family's four line charts: 13C1 against the inverse carbon number (29), and C1+C2
// (26), 13C1 (27) and C1 to C5 with 13C1 (28) against depth. Each draws one polyline per
// series variable (selection list 0) through the defined objects in ascending order of the
// key variable: across for chart 29, down a reversed depth axis for the depth charts on
// screen. Chart 28 draws lists 0 and 1 on screen against one depth axis, list 0 along the
// lower X axis and list 1 along the upper; its print draws list 0 only.
//
// One body draws every chart, screen and print; the Drawing record says what a drawer
// changes. Lines are clipped in world units before they reach pixels; chart 29's are thinned
// to vertices more than a pixel apart. Every point, drawn or thinned, enters the hit list,
// series 0 first.
#include "viewer/core/ViewerChartFamilies.h"

#include "basin/gascharts/GasChartFrame.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// What one drawing of a line chart does.
struct GasLineDrawing {
    bool keyAlongX = false;       // chart 29: the key across, the values up
    bool thinned = false;         // chart 29
    bool depthDown = false;       // the depth charts on screen
    bool depthObjects = false;    // the signature and the plot objects of the depth axis
    bool legend = true;
    bool objectNames = false;     // labels always the object's name (chart 28 in print)
    int keyPick = 1;              // which chart variable is the key
    int list = 0;                 // the selection list of the series
    int pass = -1;                // chart 28 on screen: 0 the lower X axis, 1 the upper
};

// The selection list, freed on every exit.
struct GasSeriesList {
    long* items = nullptr;
    long count = 0;
    ~GasSeriesList() { delete[] items; }
};

void SetBothAxes(AxisPropertyItem* a, AxisPropertyItem* b, double min, double max, double step)
{
    for (AxisPropertyItem* item : {a, b})
        if (item) item->SetAxisExtremalValue(min, max, step);
}

void TitleBothAxes(AxisPropertyItem* a, AxisPropertyItem* b, char* title)
{
    if (!title) return;
    for (AxisPropertyItem* item : {a, b})
        if (item) item->SetAxisTitle(title);
}

// One line chart drawing (one pass of chart 28's screen drawing); false when it stopped
// before drawing.
bool DrawTheGasLines(ViewerChartFamilies* v, ChartContext& context, GraphicsPort* port, const GasLineDrawing& d)
{
    const ChartOutput output = context.output;
    TheViewersSwapSpace& c = v->chart;
    BXVirtualDataBase* view = c.dataView;
    if (!port || !view) return false;
    const bool screen = output == ChartOutput::Screen;
    const long key = c.picks[d.keyPick];
    // 1. The series and the key after them.
    GasSeriesList list;
    list.items = v->GetViewerToolsSelectionList(d.list, &list.count);
    if (!list.items) return false;   // an empty list still rebuilds the axes and draws nothing
    const long n = list.count;
    std::vector<int32_t> variables(static_cast<size_t>(n) + 1);
    for (long s = 0; s < n; s++) variables[static_cast<size_t>(s)] = static_cast<int32_t>(list.items[s]);
    variables[static_cast<size_t>(n)] = static_cast<int32_t>(key);
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), n + 1, 1, 1, c.nameVariable));
    if (!data || !data->GetDefinedDFPArrays() || data->GetNumberOfDefinedObjects() < 1) {
        gascharts_detail::RebuildTheAxesOfAnEmptyGasChart(context);
        return false;
    }
    // 3. to 5. The value range over the series, the key's own, the log ranges.
    SeriesArrayRange value;
    RangeOverTheArrays(data.get(), 0, n, &value);
    double *actualMin = nullptr, *actualMax = nullptr, *roundMin = nullptr, *roundMax = nullptr, *step = nullptr;
    double *logMin = nullptr, *logMax = nullptr;
    if (!data->GetActualMinMaxValues(&actualMin, &actualMax) ||
        !data->GetPolishedMinMaxAndStepValues(&roundMin, &roundMax, &step) ||
        !data->GetPolishedMinMaxValuesForLogScale(&logMin, &logMax) || !actualMin || !roundMin || !logMin)
        return false;
    const double keyMin = roundMin[n], keyMax = roundMax[n], keyStep = step[n];
    // 6. The axis description: chart 29 the key across, the depth charts the key up.
    double xmin, xmax, xstep, ymin, ymax, ystep;
    double axMin, axMax, ayMin, ayMax;
    if (d.keyAlongX) {
        xmin = keyMin, xmax = keyMax, xstep = keyStep, ymin = value.min, ymax = value.max, ystep = value.step;
        axMin = actualMin[n], axMax = actualMax[n], ayMin = value.actualMin, ayMax = value.actualMax;
    } else {
        xmin = value.min, xmax = value.max, xstep = value.step, ymin = keyMin, ymax = keyMax, ystep = keyStep;
        axMin = value.actualMin, axMax = value.actualMax, ayMin = actualMin[n], ayMax = actualMax[n];
    }
    // A logarithmic axis takes the range of what it carries: the key's own, or the union of
    // the series'.
    const double keyLogMin = logMin[n], keyLogMax = logMax[n];
    double xLogMin = d.keyAlongX ? keyLogMin : value.logMin, xLogMax = d.keyAlongX ? keyLogMax : value.logMax;
    double yLogMin = d.keyAlongX ? value.logMin : keyLogMin, yLogMax = d.keyAlongX ? value.logMax : keyLogMax;
    const int axisResult = v->GetNewAxisPropertyForBinaryAxis(&xmin, &xmax, &xstep, &ymin, &ymax, &ystep, &xLogMin,
                                                              &xLogMax, &yLogMin, &yLogMax, axMin, axMax, ayMin,
                                                              ayMax, -1, -1, nullptr);
    AxisProperty* axes = axisResult ? v->drawing.currentAxis : nullptr;
    char* keyName = view->GetPointerToVariableName(key);
    // 7. Titles, and a template narrower than the data widened to it (maxima only).
    if (axes) {
        AxisPropertyItem* key1 = d.keyAlongX ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
        AxisPropertyItem* key2 = d.keyAlongX ? axes->GetUpperXAxis() : axes->GetRightYAxis();
        AxisPropertyItem* value1 = d.keyAlongX ? axes->GetLeftYAxis() : axes->GetLowerXAxis();
        AxisPropertyItem* value2 = d.keyAlongX ? axes->GetRightYAxis() : axes->GetUpperXAxis();
        TitleBothAxes(key1, key2, keyName);
        if (axisResult == 2) {
            char selected[] = "Selected Variables";
            TitleBothAxes(value1, value2, selected);
        } else {
            // The key's and the values' axis ranges as the call left them.
            double* keyRange[3] = {d.keyAlongX ? &xmin : &ymin, d.keyAlongX ? &xmax : &ymax,
                                   d.keyAlongX ? &xstep : &ystep};
            double* valueRange[3] = {d.keyAlongX ? &ymin : &xmin, d.keyAlongX ? &ymax : &xmax,
                                     d.keyAlongX ? &ystep : &xstep};
            if (keyMax > *keyRange[1]) {
                SetBothAxes(key1, key2, keyMin, keyMax, keyStep);
                *keyRange[0] = keyMin;
                *keyRange[1] = keyMax;
                *keyRange[2] = keyStep;
            }
            if (value.actualMax > *valueRange[1]) {
                SetBothAxes(value1, value2, value.min, value.max, value.step);
                *valueRange[0] = value.min;
                *valueRange[1] = value.max;
                *valueRange[2] = value.step;
            }
        }
        if (d.pass >= 0) {
            AxisPropertyItem* lower = axes->GetLowerXAxis();
            AxisPropertyItem* upper = axes->GetUpperXAxis();
            std::unique_ptr<char[]> joined(view->CreateStringForVariableList(list.items, n, " , "));
            if (d.pass == 0) {
                if (upper) upper->SetAxisState(0);
                if (lower && joined) lower->SetAxisTitle(joined.get());
            } else {
                if (lower) lower->SetAxisState(0);
                if (upper) {
                    upper->SetLabelState(1);
                    upper->SetTitleState(1);
                    upper->SetMajorAxisTickType(static_cast<AxisTickType>(1));
                    if (joined) upper->SetAxisTitle(joined.get());
                }
            }
            for (AxisPropertyItem* item :
                 {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(), axes->GetRightYAxis()})
                if (item) item->SetAxisGridType(kNoGrid, kNoGrid);
        }
        // 8. Depth grows downward on screen.
        if (d.depthDown)
            for (AxisPropertyItem* item : {axes->GetLeftYAxis(), axes->GetRightYAxis()})
                if (item) item->SetAxisReverseFlag(1);
    }
    // 9. The hit list: one entry per object and series.
    const long count = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = context.services.TheChartHitList(count * n, output);
    if (!hits) return false;
    SeriesHitListRelease release{context, hits};
    if (count * n == 0) return false;
    double** arrays = data->GetDefinedDFPArrays();
    ObjectParameters** objects = data->GetTheObjectList();
    const int32_t* index = data->GetDefinedArrayIndex();
    auto objectIndexOf = [&](long r) { return index ? static_cast<long>(index[r]) : r; };

    // 10. World, text and axes.
    port->BeginDrawing(v->GetWindowPtr(), 1);
    port->World(xmin - (xmax - xmin) * c.borderX, ymin - (ymax - ymin) * c.borderY, xmax + (xmax - xmin) * c.borderX,
                ymax + (ymax - ymin) * c.borderY);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(kBXPlain);
    port->SetTextSize(10);
    if (axes) {
        if (c.axes2DDrawn) port->DrawXYAxis(axes);
    } else if (c.axes2DDrawn) {
        port->DrawXYAxis(xmin, ymin, xmax, ymax, xstep, ystep);
        port->SetFontStyle(kBXPlain);
        port->SetTextSize(14);
        char blank[] = "";
        char* first = view->GetPointerToVariableName(c.picks[0]);
        port->DrawXYAxisLabels(xmin, ymin, xmax, ymax, xstep, ystep, first ? first : blank, keyName ? keyName : blank);
    }
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->SetFontStyle(kBXPlain);
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->SetFont(static_cast<int16_t>(0));
    if (screen) v->BuildAxisRectangles(port, xmin, ymin, xmax, ymax);
    // 11. The signature and the plot objects of the depth axis.
    if (d.depthObjects) {
        v->PlotNOTUSEDSignatureInLowerRightAxisCorner(port, axes);
        v->PlotAdditionalNOTUSEDGlobalPlotObjects(port, axes);
    }
    // 12. The rows in ascending key order.
    std::vector<long> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0L);
    const double* keys = arrays[n];
    std::stable_sort(order.begin(), order.end(), [keys](long a, long b) { return keys[a] < keys[b]; });
    // 13. One line per series, every point into the hit list.
    const DFPRect safe = SafeDrawingBox(port);
    auto place = [&](long s, long r, double* x, double* y) {
        *x = d.keyAlongX ? keys[r] : arrays[s][r];
        *y = d.keyAlongX ? arrays[s][r] : keys[r];
    };
    for (long s = 0; s < n; s++) {
        const int slot = static_cast<int>(s % 256);
        RGBColor colour = c.lineColour[slot];
        port->RGBForeColor(&colour);
        port->RGBTextColor(&colour);
        port->PenThickness(c.lineWidth[slot], c.lineWidth[slot]);
        std::unique_ptr<ThinnedPolyline> thinnedLine;
        if (d.thinned) thinnedLine = std::make_unique<ThinnedPolyline>(port, nullptr);
        // Unthinned: one polyline through every point, broken only where the safe box
        // clips a segment.
        double lastX = 0, lastY = 0, endX = 0, endY = 0;
        bool started = false, open = false;
        auto endPiece = [&] {
            if (open) port->DrawPolyLine(nullptr);
            open = false;
        };
        for (long r : order) {
            double x = 0, y = 0;
            place(s, r, &x, &y);
            int h = 0, pv = 0;
            port->GetIntegerCoordinates(std::clamp(x, safe.left, safe.right), std::clamp(y, safe.bottom, safe.top), &h,
                                        &pv);
            if (!hits->AddNewPair(h, pv, static_cast<int32_t>(r), static_cast<int32_t>(objectIndexOf(r)),
                                  objects ? objects[r] : nullptr))
                SendCharMessage("Mem err could not add pair");
            if (thinnedLine) {
                thinnedLine->Add(x, y);
                continue;
            }
            if (started) {
                double ax = lastX, ay = lastY, bx = x, by = y;
                if (ClipSegmentToWorld(ax, ay, bx, by, safe)) {
                    if (!open || ax != endX || ay != endY) {
                        endPiece();
                        port->PortMoveto(ax, ay);
                        open = true;
                    }
                    port->Drawto(bx, by);
                    endX = bx;
                    endY = by;
                }
            }
            lastX = x;
            lastY = y;
            started = true;
        }
        endPiece();
    }
    // 14. Halos behind the markers of selected objects.
    if (d.thinned) port->PenThickness(1, 1);
    const RGBColor selection = context.services.SeriesSelectionColour();
    port->RGBForeColor(&selection, static_cast<float>(v->window.translucentOpacity));
    const bool local = v->LocalMarkersAreInUse() == 1;
    const int16_t* seriesMarkers = v->mirrors.markerTables[0];
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        int16_t h = 0, pv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &pv));
        if (!o || !IsSelected(o)) continue;
        const int slot = static_cast<int>((e / count) % 256);
        int number = 0, markerStep = 0;
        if (c.markersShown[slot]) {
            number = seriesMarkers[slot];
        } else if (local) {
            number = GetEditableSymbol(o);
            markerStep = GetEditableSymbolSize(o);
        } else {
            RGBColor unused{};
            int sourceStep = 0;
            if (view->GetOriginColorAndMarkerForObject(hits->GetObjectIndex(e), &unused, &number, &sourceStep) < 0)
                continue;
        }
        SymbolMod* m = GetMarkerForPort(number, port);
        if (!m) continue;
        Rect rect{};
        m->FillInSymbolLocation(h, pv, markerStep, &rect);
        port->PaintCircleWithFixedTransparency(&rect);
    }
    // 15. The series markers where a series shows them.
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        const int slot = static_cast<int>((e / count) % 256);
        if (!c.markersShown[slot]) continue;
        int16_t h = 0, pv = 0;
        hits->GetXAndYAndData(e, &h, &pv);
        RGBColor colour = c.markerColour[slot];
        if (SymbolMod* m = GetMarkerForPort(seriesMarkers[slot], port)) m->DrawSymbol(h, pv, 0, &colour);
    }
    // 16. Labels: the object's name, or the label variable's text.
    const bool labelText = c.nameVariable >= 0 && !d.objectNames;
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        int16_t h = 0, pv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &pv));
        if (!o || !IsNameToBeDrawn(o)) continue;
        const long objectIndex = hits->GetObjectIndex(e);
        const char* text = labelText ? view->GetPointerToNameInsteadOfObjectName(objectIndex)
                               : view->GetPointerToObjectName(objectIndex);
        if (text) v->DrawObjectLabel(h, pv, const_cast<char*>(text), o, port, nullptr);
    }
    // 17. Plain state.
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    // 18. The series legend.
    if (!d.legend) {
        v->drawing.chartLegendDrawn[0] = 0;
        return true;
    }
    std::vector<char*> names(static_cast<size_t>(n));
    for (long s = 0; s < n; s++) names[static_cast<size_t>(s)] = view->GetPointerToVariableName(list.items[s]);
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheSeriesLineLegend(context, port, n, names.data(), c.lineColour, c.lineType, false);
    port->SwitchOffTeporaryLinearMode();
    return true;
}

GasLineDrawing GasLineChartDrawing(int chartType, ChartOutput output)
{
    GasLineDrawing d;
    const bool screen = output == ChartOutput::Screen;
    if (chartType == bxNOTUSED13C1vs1OvercarbonNumberID) {
        d.keyAlongX = true;
        d.thinned = true;
        return d;
    }
    d.depthDown = screen;
    d.depthObjects = screen;
    if (chartType == bxNOTUSEDC1ToC5And13C1vsDepthID && !screen) d.objectNames = true;
    return d;
}

void DrawTheGasLineChart(ViewerChartFamilies* v, ChartContext& context, GraphicsPort* port, int chartType)
{
    const ChartOutput output = context.output;
    // The screen frame has framed an open axis dialog's rectangle already.
    if (output == ChartOutput::Print) v->DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    if (chartType != bxNOTUSEDC1ToC5And13C1vsDepthID || output != ChartOutput::Screen) {
        DrawTheGasLines(v, context, port, GasLineChartDrawing(chartType, output));
        return;
    }
    // Chart 28 on screen: list 0 along the lower X axis with the depth's plot objects, then
    // list 1 along the upper; no legend.
    for (int pass = 0; pass < 2; pass++) {
        GasLineDrawing d = GasLineChartDrawing(bxNOTUSEDC1ToC5And13C1vsDepthID, output);
        d.keyPick = 2;
        d.list = pass;
        d.pass = pass;
        d.legend = false;
        d.depthObjects = pass == 0;
        DrawTheGasLines(v, context, port, d);
    }
}

// The four drawers of one line chart.
template <int ChartType>
void DrawTheGasLineChartOnScreen(ViewerChartFamilies* v, int16_t depth)
{
    gascharts_detail::DrawTheGasChartOnScreen(
        v, depth, ChartType == bxNOTUSEDC1ToC5And13C1vsDepthID,
        [v](ChartContext& context, GraphicsPort* port) { DrawTheGasLineChart(v, context, port, ChartType); });
}

template <int ChartType>
void DrawTheGasLineChartForPrint(ViewerChartFamilies* v)
{
    gascharts_detail::DrawTheGasChartForPrint(v, false, [v](ChartContext& context, GraphicsPort* port) {
        DrawTheGasLineChart(v, context, port, ChartType);
    });
}

}   // namespace

void ViewerChartFamilies::NewNOTUSEDC1plusC2vsDepth(int16_t depth, int16_t, GDHandle, int, long)
{
    DrawTheGasLineChartOnScreen<26>(this, depth);
}

void ViewerChartFamilies::NewNOTUSEDC1plusC2vsDepthEntry(int16_t depth, int16_t flags, GDHandle device,
                                                            SRefCon viewer)
{
    gascharts_detail::EnterTheGasChart(viewer, "@ gas 12", &ViewerChartFamilies::NewNOTUSEDC1plusC2vsDepth, depth,
                                       flags, device);
}

void ViewerChartFamilies::NewNOTUSEDC1plusC2vsDepthPrintOrPict() { DrawTheGasLineChartForPrint<26>(this); }

void ViewerChartFamilies::PrintPageNOTUSEDC1plusC2vsDepth(PMRect, unsigned long)
{
    gascharts_detail::PrintTheGasChartPage(this, [this] { NewNOTUSEDC1plusC2vsDepthPrintOrPict(); });
}

void ViewerChartFamilies::NewNOTUSED13C1vsDepth(int16_t depth, int16_t, GDHandle, int, long)
{
    DrawTheGasLineChartOnScreen<27>(this, depth);
}

void ViewerChartFamilies::NewNOTUSED13C1vsDepthEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    gascharts_detail::EnterTheGasChart(viewer, "@ gas 13", &ViewerChartFamilies::NewNOTUSED13C1vsDepth, depth, flags,
                                       device);
}

void ViewerChartFamilies::NewNOTUSED13C1vsDepthPrintOrPict() { DrawTheGasLineChartForPrint<27>(this); }

void ViewerChartFamilies::PrintPageNOTUSED13C1vsDepth(PMRect, unsigned long)
{
    gascharts_detail::PrintTheGasChartPage(this, [this] { NewNOTUSED13C1vsDepthPrintOrPict(); });
}

void ViewerChartFamilies::NewNOTUSEDC1ToC5And13C1vsDepth(int16_t depth, int16_t, GDHandle, int, long)
{
    DrawTheGasLineChartOnScreen<28>(this, depth);
}

void ViewerChartFamilies::NewNOTUSEDC1ToC5And13C1vsDepthEntry(int16_t depth, int16_t flags, GDHandle device,
                                                                 SRefCon viewer)
{
    gascharts_detail::EnterTheGasChart(viewer, "@ gas 14", &ViewerChartFamilies::NewNOTUSEDC1ToC5And13C1vsDepth,
                                       depth, flags, device);
}

void ViewerChartFamilies::NewNOTUSEDC1ToC5And13C1vsDepthPrintOrPict() { DrawTheGasLineChartForPrint<28>(this); }

void ViewerChartFamilies::PrintPageNOTUSEDC1ToC5And13C1vsDepth(PMRect, unsigned long)
{
    gascharts_detail::PrintTheGasChartPage(this, [this] { NewNOTUSEDC1ToC5And13C1vsDepthPrintOrPict(); });
}

void ViewerChartFamilies::NewNOTUSED13C1vs1OvercarbonNumber(int16_t depth, int16_t, GDHandle, int, long)
{
    DrawTheGasLineChartOnScreen<29>(this, depth);
}

void ViewerChartFamilies::NewNOTUSED13C1vs1OvercarbonNumberEntry(int16_t depth, int16_t flags, GDHandle device,
                                                                    SRefCon viewer)
{
    gascharts_detail::EnterTheGasChart(viewer, "@ gas 15", &ViewerChartFamilies::NewNOTUSED13C1vs1OvercarbonNumber,
                                       depth, flags, device);
}

void ViewerChartFamilies::NewNOTUSED13C1vs1OvercarbonNumberPrintOrPict() { DrawTheGasLineChartForPrint<29>(this); }

void ViewerChartFamilies::PrintPageNOTUSED13C1vs1OvercarbonNumber(PMRect, unsigned long)
{
    gascharts_detail::PrintTheGasChartPage(this, [this] { NewNOTUSED13C1vs1OvercarbonNumberPrintOrPict(); });
}
