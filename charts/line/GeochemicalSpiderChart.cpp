// The geochemical spider chart (39): every kept row is a line across the elements of the
// chosen spider definition, element i (from 1) at x = i, its value divided by the element's
// factor as y (and, with double normalisation on a reference element q of value d, times
// f(q) d over the row's own value at q). Typical use: trace elements normalised to a
// reference material on a logarithmic Y axis, with a line at y = 1.
//
// The body in order: the definition chosen (pane condition 0 without one); its elements
// found among the view's variables; arrays of every kept row (0 turned missing when the
// definition prefers a logarithmic axis and no template says otherwise); the ranges from the
// definition; axes with the element proxies as category labels; the line at y = 1; halos;
// per row its line (broken at missing values when asked, a lone point then marked); markers
// and the hit list; labels; the row legend.
//
// Values that cannot be placed are missing: a value of 0 or less on a logarithmic Y axis,
// and every value of a row whose reference value is missing or 0 under double
// normalisation. The object line tables (the chart's row set) are put back on every exit,
// whatever the drawing borrowed them for. Lines go through the frame's clipped polyline,
// so far-out values never reach the pixel arithmetic. In print the lines, markers and labels
// are clipped to the chart's pane, so they never run over a neighbouring chart on the page.
#include "charts/line/LineCharts.h"

#include "charts/common/ChartContext.h"
#include "viewer/core/ViewerStateRecords.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"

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
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

enum SpiderBox { kSpiderObjectMarkers = 0, kSpiderObjectColours = 1, kSpiderBreaks = 2, kSpiderSkipLabels = 3 };
constexpr int kSpiderLonePoint = 159;
constexpr int kSpiderMarkerTable = 9;   // the geochemical spider's marker numbers

// The row set's line colours, put back on every exit: the object-colour option writes the
// rows' marker colours into them for the legend of one drawing.
class SpiderColourBackup {
public:
    explicit SpiderColourBackup(RGBColor* colours) : table(colours) { std::memcpy(saved, table, sizeof saved); }
    ~SpiderColourBackup() { std::memcpy(table, saved, sizeof saved); }
    SpiderColourBackup(const SpiderColourBackup&) = delete;
    SpiderColourBackup& operator=(const SpiderColourBackup&) = delete;

private:
    RGBColor* table;
    RGBColor saved[256];
};

// The print pane clip, taken back when the drawing ends.
class SpiderPrintClip {
public:
    SpiderPrintClip(ChartContext& context, bool print) : ctx(context), on(print)
    {
        if (!on) return;
        const longRect& f = ctx.chart.frame;
        Rect pane{static_cast<int16_t>(std::clamp<int32_t>(f.top, -32768, 32767)),
                  static_cast<int16_t>(std::clamp<int32_t>(f.left, -32768, 32767)),
                  static_cast<int16_t>(std::clamp<int32_t>(f.bottom, -32768, 32767)),
                  static_cast<int16_t>(std::clamp<int32_t>(f.right, -32768, 32767))};
        ctx.services.AddRectangeToCGClippingPath(&pane);
    }
    ~SpiderPrintClip()
    {
        if (on) ctx.services.RestoreCGGraphicsState();
    }
    SpiderPrintClip(const SpiderPrintClip&) = delete;
    SpiderPrintClip& operator=(const SpiderPrintClip&) = delete;

private:
    ChartContext& ctx;
    bool on;
};

}  // namespace

void DrawTheGeochemicalSpiderChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    if (!port || !ctx.chart.dataView) return;
    BXVirtualDataBase* view = ctx.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    const int32_t box[1] = {ctx.chart.picks[2]};
    if (!OpenTheChartDrawing(ctx, box, 1, output, port)) return;
    auto noData = [&] {
        if (screen) ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
    };
    GeoChemicalSpiderDiaClass* definition =
        ctx.services.GetPointerToChemicalSpiderDiagram(box[0]);
    SearchableBxNamedObjectList* variables = view->GetVariableList();
    if (!definition || !variables) return noData();
    long found = 0;
    std::unique_ptr<int32_t[]> positions(definition->CreateListOfVariableIndexes(variables, &found));
    if (!positions || found < 1) return noData();
    const int mode =
        definition->IsAxisDefaultLogarithmic() && ctx.services.DoesThereExistALogAxisDefinitionForThisAxis(kLeftYAxis)
            ? 238
            : 0;
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, positions.get(), found, mode, 1, ctx.chart.nameVariable));
    if (!data || data->GetNumberOfDefinedObjects() < 1 || !data->GetDefinedDFPArrays()) return noData();
    ctx.services.MoveThePortOntoTheChart(port, output);
    double *minima = nullptr, *maxima = nullptr;
    data->GetActualMinMaxValues(&minima, &maxima);
    double xMin = 0, xMax = 1, xStep = 1, yMin = 0, yMax = 1, yStep = 0.1;
    double xLogMin = 0, yLogMin = 0, xLogMax = 0, yLogMax = 0, aXMin = 0, aXMax = 0, aYMin = 0, aYMax = 0;
    // No element with a defined value leaves nothing to draw; the pane says so.
    if (!definition->CalculateExtremalValues(minima, maxima, &xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xLogMin,
                                             &yLogMin, &xLogMax, &yLogMax, &aXMin, &aXMax, &aYMin, &aYMax))
        return noData();
    const double elements = static_cast<double>(definition->Howmany());
    const int axisResult =
        ctx.services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xLogMin, &xLogMax,
                                                     &yLogMin, &yLogMax, 0, elements, aYMin, aYMax, -1, -1, nullptr);
    view->SetPlotMinMaxStepForVariables(0, aYMin, aYMin, elements, aYMax, aYMax, xMin, yMin, yMin, xMax, yMax, yMax);
    const long rows = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(rows, output);
    if (!hits) return;
    SeriesHitListRelease release{ctx, hits};
    std::vector<long> objectIndex(static_cast<size_t>(rows));
    const int32_t* index = data->GetDefinedArrayIndex();
    for (long r = 0; r < rows; r++) objectIndex[static_cast<size_t>(r)] = index ? index[r] : r;
    std::vector<long> listed(positions.get(), positions.get() + found);
    char font[] = "Helvetica";
    if (!DrawTheMultiVarLine(ctx, port, xMin, xMax, yMin, yMax, xStep, yStep, font, static_cast<BXFontStyle>(0), 10,
                                axisResult ? ctx.services.CurrentAxis() : nullptr, data->GetTheObjectList(),
                                data->GetDefinedDFPArrays(), objectIndex.data(), data->GetDefinedObjectNames(),
                                axisResult, hits, rows, data.get(), listed.data(), definition))
        SendCharMessage("Plot failed");
}


int DrawTheMultiVarLine(ChartContext& ctx, GraphicsPort* port, double, double, double yMin, double yMax, double,
                                                double yStep, char* font, BXFontStyle style, int size,
                                                AxisProperty* axes, ObjectParameters** objects, double** arrays,
                                                long* objectIndex, char** names, int axisResult,
                                                ShortXYVectorWithDataPointer* points, long rowCount,
                                                DefinedDataArrays* data, long* positions,
                                                GeoChemicalSpiderDiaClass* definition)
{
    if (!port || !positions || !definition || !arrays || !points) return 0;
    if (axes && !axes->HasAllFourItems()) axes = nullptr;
    const long E = definition->Howmany();
    const double L = static_cast<double>(E + 1);
    const bool screen = ctx.output == ChartOutput::Screen;
    // In print the drawing keeps to the chart's pane (its legend, outside it, excepted).
    std::optional<SpiderPrintClip> printClip;
    printClip.emplace(ctx, !screen);

    // 1. World and text.
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    const double mx = ctx.chart.borderX, my = ctx.chart.borderY;
    port->World(0 - L * mx, yMin - (yMax - yMin) * my, L + L * mx, yMax + (yMax - yMin) * my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont(font);
    port->SetFontStyle(style);
    port->SetTextSize(size);

    // 2. Axes: the X axes drawn bare, the element proxies placed as categories after them.
    const long arraysHeld = data ? data->GetNumberOfDefinedVariables() : 0;
    auto arrayOf = [&](long element) {
        const long a = definition->GetPositionInArrayProvidedIndefineddata(element);
        return a >= 0 && a < arraysHeld ? a : -1;
    };
    bool logY = false;
    if (axes) {
        AxisPropertyItem* xAxes[2] = {axes->GetLowerXAxis(), axes->GetUpperXAxis()};
        AxisPropertyItem* yAxes[2] = {axes->GetLeftYAxis(), axes->GetRightYAxis()};
        for (AxisPropertyItem* x : xAxes) {
            x->SetMin(0);
            x->SetMax(L);
            x->SetStep(1);
        }
        if (axisResult == 2) {
            char elementsTitle[] = "Elements", blank[] = " ";
            for (AxisPropertyItem* x : xAxes) {
                x->SetTitleState(0);
                x->SetAxisTitle(elementsTitle);
                x->SetAxisLabelFontAngle(90);
            }
            const bool log = yMin > 0 && definition->IsAxisDefaultLogarithmic();
            for (AxisPropertyItem* y : yAxes) {
                y->SetTitleState(0);
                y->SetAxisTitle(blank);
                y->SetAxisScale(log ? kLogAxisScale : kLinearAxisScale);
                if (log) y->SetAxisLogLabelBehavior(1);
            }
            if (log) yAxes[0]->SetAxisTickType(yAxes[0]->GetMajorTickType(), static_cast<AxisTickType>(1));
        }
        logY = yAxes[0]->GetTheScaleType() == kLogAxisScale;
        struct Kept {
            int label, title;
            AxisTickType tick;
            AxisGridType grid;
        } kept[2];
        for (int a = 0; a < 2; a++) {
            AxisPropertyItem* x = xAxes[a];
            kept[a] = {x->GetLabelState(), x->GetTitleState(), x->GetMajorTickType(), x->GetMajorGridType()};
            x->SetLabelState(0);
            x->SetTitleState(0);
            x->SetAxisTickType(kNoTicks, kNoTicks);
            x->SetAxisGridType(kNoGrid, kNoGrid);
        }
        if (ctx.chart.axes2DDrawn) port->DrawXYAxis(axes);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        for (int a = 0; a < 2; a++) {
            xAxes[a]->SetLabelState(kept[a].label);
            xAxes[a]->SetTitleState(kept[a].title);
            xAxes[a]->SetAxisTickType(kept[a].tick, kNoTicks);
            xAxes[a]->SetAxisGridType(kept[a].grid, kNoGrid);
        }
        port->SetPortTemporarilyIntoLinearMode();
        if (ctx.chart.axes2DDrawn) {
            const bool skip = ctx.services.GetPallettesCheckBoxValue(kSpiderSkipLabels) == 1;
            double lowest = UNDEFINED_VALUE, highest = UNDEFINED_VALUE;
            for (long i = 0; i < E; i++) {
                char* proxy = definition->GetPointerToVariableNameProxyAbsolutePos(i);
                if (!proxy || (skip && arrayOf(i) < 0)) continue;
                ctx.services.DrawCategoryXLabel(port, static_cast<double>(i + 1), proxy,
                                                static_cast<long>(std::floor(i + 1.1)), &lowest, &highest);
            }
            char elementsTitle[] = "Elements";
            ctx.services.DrawCategoryXTitle(port, elementsTitle, lowest, highest);
        }
    } else {
        // 3. Plain axes.
        if (ctx.chart.axes2DDrawn) port->DrawXYAxis(0, yMin, L, yMax, 1, yStep);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(14);
        char category[] = "Category", selected[] = "Selected Variables";
        port->DrawXYAxisLabels(0, yMin, L, yMax, 1, yStep, category, selected);
    }

    // 4. Plain text and pen; the axes become click targets.
    port->SwitchOffTeporaryLinearMode();
    port->SetTextRotationAngle(0);
    TakeThePlainText(port, font, style, size);
    if (screen) ctx.services.BuildAxisRectangles(port, 0, yMin, L, yMax);

    // 6. The line at y = 1.
    if (definition->GetDrawHorizontalLineAtYEqualOne() && yMin < 1 && 1 < yMax) {
        RGBColor c = ctx.chart.controlColour;
        port->RGBForeColor(&c);
        port->PenThickness(ctx.chart.frameLineThickness, ctx.chart.frameLineThickness);
        ThinnedPolyline line(port, nullptr);
        line.Add(0, 1);
        line.Add(L, 1);
    }

    // 7. Double normalisation: the first flagged element with a value that is in the data.
    double D = 1;
    long reference = -1;
    for (long i = 0; i < E && reference < 0; i++) {
        double d = UNDEFINED_VALUE;
        if (definition->IsDoubleNormalizationStateAbsolutePos(i, &d) == 1 && d != UNDEFINED_VALUE && arrayOf(i) >= 0) {
            D = definition->GetFactorAbsolutePos(i) * d;
            reference = arrayOf(i);
        }
    }
    // The plotted value of element i in row r; false where it cannot be placed.
    auto valueOf = [&](long r, long i, double* y) {
        const long a = arrayOf(i);
        if (a < 0) return false;
        const double value = arrays[a][r];
        if (value == UNDEFINED_VALUE || !std::isfinite(value)) return false;
        double f = definition->GetFactorAbsolutePos(i);
        if (f == 0 || f == UNDEFINED_VALUE) f = 1;
        double out = value / f;
        if (reference >= 0) {
            const double q = arrays[reference][r];
            if (q == UNDEFINED_VALUE || q == 0 || !std::isfinite(q)) return false;
            out = out * D / q;
        }
        if (!std::isfinite(out) || (logY && out <= 0)) return false;
        *y = out;
        return true;
    };
    const DFPRect safe = SafeDrawingBox(port);
    auto pixel = [&](double x, double y, int* h, int* pv) {
        port->GetIntegerCoordinates(std::clamp(x, safe.left, safe.right), std::clamp(y, safe.bottom, safe.top), h, pv);
    };
    auto& set = ctx.chart.geochemicalSpider;
    int16_t* markerNumbers = ctx.mirrors.markerTables[kSpiderMarkerTable];
    const bool objectMarkers = ctx.services.GetPallettesCheckBoxValue(kSpiderObjectMarkers) == 1;
    const bool objectColours = ctx.services.GetPallettesCheckBoxValue(kSpiderObjectColours) == 1;
    const bool breaks = ctx.services.GetPallettesCheckBoxValue(kSpiderBreaks) == 1;
    const bool local = ctx.services.LocalMarkersAreInUse() == 1;
    // The object's own marker (local markers) or its data source's.
    auto objectMarker = [&](long r, int* number, int* markerSize, RGBColor* colour) {
        ObjectParameters* o = objects ? objects[r] : nullptr;
        if (!o) return false;
        if (local) {
            *number = GetEditableSymbol(o);
            *markerSize = GetEditableSymbolSize(o);
            *colour = GetObjectSymbolColor(o);
            return true;
        }
        *colour = RGBColor{0, 0, 0};
        return ctx.chart.dataView &&
               ctx.chart.dataView->GetOriginColorAndMarkerForObject(objectIndex[r], colour, number, markerSize) >= 0;
    };

    // 8. Halos at every placed point of a selected row.
    const RGBColor selection = ctx.services.SeriesSelectionColour();
    port->RGBForeColor(&selection, static_cast<float>(ctx.window.translucentOpacity));
    for (long r = 0; r < rowCount; r++) {
        ObjectParameters* o = objects ? objects[r] : nullptr;
        if (!o || !IsSelected(o)) continue;
        const int slot = static_cast<int>(r % 256);
        int number = markerNumbers[slot], markerSize = set.markerSizeStep[slot];
        RGBColor unused{};
        if (objectMarkers && !objectMarker(r, &number, &markerSize, &unused)) continue;
        SymbolMod* m = GetMarkerForPort(number, port);
        if (!m) continue;
        for (long i = 0; i < E; i++) {
            double y = 0;
            if (!valueOf(r, i, &y)) continue;
            int h = 0, pv = 0;
            pixel(static_cast<double>(i + 1), y, &h, &pv);
            Rect rect{};
            m->FillInSymbolLocation(h, pv, markerSize, &rect);
            port->PaintCircleWithFixedTransparency(&rect);
        }
    }
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);

    // 9. and 10. The rows' lines; with object colours the legend shows them too, for this
    // drawing only.
    SpiderColourBackup colours(set.lineColour);
    std::vector<DFPXYPoint> run;
    for (long r = 0; r < rowCount; r++) {
        const int slot = static_cast<int>(r % 256);
        ObjectParameters* o = objects ? objects[r] : nullptr;
        RGBColor colour = set.lineColour[slot];
        if (objectColours && o) {
            colour = GetObjectSymbolColor(o);
            if (r < 256) set.lineColour[r] = colour;
        }
        const int width = set.lineWidth[slot];
        const bool drawsLine = set.lineType[slot] != kNoSeriesLine;
        const char* mask = SeriesDashMask(ctx, set.lineType[slot]);
        auto pen = [&] {
            port->RGBForeColor(&colour);
            port->PenThickness(width, width);
        };
        auto flush = [&] {
            if (run.size() >= 2 && drawsLine) {
                pen();
                ThinnedPolyline line(port, mask);
                for (const DFPXYPoint& p : run) line.Add(p.x, p.y);
            }
        };
        pen();
        run.clear();
        for (long i = 0; i < E; i++) {
            double y = 0;
            if (valueOf(r, i, &y)) {
                run.push_back({static_cast<double>(i + 1), y});
                continue;
            }
            if (run.empty() || !breaks) continue;
            if (run.size() == 1 && !set.markersShown[slot] && !objectMarkers) {
                // A lone point between gaps would vanish: a small mark keeps it visible.
                if (SymbolMod* m = GetMarkerForPort(kSpiderLonePoint, port)) {
                    int h = 0, pv = 0;
                    pixel(run[0].x, run[0].y, &h, &pv);
                    RGBColor c = colour;
                    m->DrawSymbol(h, pv, -10, &c);
                }
                pen();
            }
            flush();
            run.clear();
        }
        flush();
    }

    // 11. Markers and the hit list: only placed points enter it.
    port->RGBForeColor(&black);
    for (long r = 0; r < rowCount; r++) {
        const int slot = static_cast<int>(r % 256);
        ObjectParameters* o = objects ? objects[r] : nullptr;
        int number = 0, markerSize = 0;
        RGBColor colour{};
        bool marked = false;
        if (!o || !WillObjectBeDrawnAsALabelRatherThenSymbol(o)) {
            if (objectMarkers) {
                marked = objectMarker(r, &number, &markerSize, &colour);
            } else if (set.markersShown[slot]) {
                number = markerNumbers[slot];
                markerSize = set.markerSizeStep[slot];
                colour = set.markerColour[slot];
                marked = true;
            }
        }
        SymbolMod* m = marked ? GetMarkerForPort(number, port) : nullptr;
        for (long i = 0; i < E; i++) {
            double y = 0;
            if (!valueOf(r, i, &y)) continue;
            int h = 0, pv = 0;
            pixel(static_cast<double>(i + 1), y, &h, &pv);
            if (!points->AddNewPair(h, pv, static_cast<int32_t>(r), static_cast<int32_t>(objectIndex[r]), o))
                SendCharMessage("could not add pair");
            if (m) m->DrawSymbol(h, pv, markerSize, &colour);
        }
    }

    // 12. Labels: a row's name at each of its points.
    for (int32_t e = 0; e < points->HowMany(); e++) {
        int16_t h = 0, pv = 0;
        auto* o = static_cast<ObjectParameters*>(points->GetXAndYAndData(e, &h, &pv));
        const int32_t r = points->GetDefinedDataIndex(e);
        if (!o || !IsNameToBeDrawn(o) || !names || r < 0 || r >= rowCount || !names[r]) continue;
        ctx.services.DrawObjectLabel(h, pv, names[r], o, port, nullptr);
    }

    // 13. and 14. Plain state, then the legend: one entry per row.
    port->RGBForeColor(&black);
    TakeThePlainText(port, font, style, size);
    port->EndDrawing();
    printClip.reset();
    port->SetPortTemporarilyIntoLinearMode();
    *ctx.pass.lineLegendEntryCount = static_cast<int32_t>(rowCount);
    SeriesPassInput in;
    in.port = port;
    in.hits = points;
    in.series = rowCount;
    in.objects = rowCount;
    in.arrayIndex = data ? data->GetDefinedArrayIndex() : nullptr;
    in.objectList = objects;
    in.names = names;
    in.objectMarkers = objectMarkers;
    const SeriesLookTables rowsLook{set.lineWidth, set.lineType, set.markersShown, set.markerSizeStep, markerNumbers,
                                    set.markerColour};
    // The rows go by the name order map, as their legend hits name them.
    const SeriesLegendPlace byName{0, kOrderMapGeneral, 1};
    DrawTheSeriesLegendStep(ctx, in, names, set.lineColour, &rowsLook, &byName);
    port->SwitchOffTeporaryLinearMode();
    return 1;
}

