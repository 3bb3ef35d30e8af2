// The normal probability chart 83: each variable's ordered values against their cumulative
// probability, on the normal-probability scale (form 2, labelled "0.01" to "99.99") or the
// linear cumulative-percent scale (form 1), with a theoretical line for the normal
// distribution of each variable's mean and deviation, the selected objects ringed, every
// plotted point in the hit list and a line-diagram legend of the variables.
//
// Stages of the core: the value range (no variability posts its hint); the axes, their
// titles and the special percent scale; per variable one ascending sort that serves the
// selection pass (hit entries and rings), the lines with the theoretical line, and the
// markers; the legend. The by-group variant, reached by no chart type, is the same drawing
// without the statistics and the theoretical line, its arrays used as they stand.
#include "charts/distribution/ProbabilityCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/distribution/ListZeroVariables.h"
#include "charts/distribution/PlainChartWorld.h"
#include "charts/distribution/ProbabilityScale.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

const double kProbabilityMarkPercents[kProbabilityMarks] = {0.01, 0.1, 1,  5,  10, 20,   30,   50,
                                                            70,   80,  90, 95, 99, 99.9, 99.99};
const char* const kProbabilityMarkLabels[kProbabilityMarks] = {"0.01", "0.1", "1",  "5",  "10",   "20",   "30",  "50",
                                                               "70",   "80",  "90", "95", "99", "99.9", "99.99"};

double ProbabilityScalePosition(double p)
{
    static const double z50 = NormalPercentPointApproximation(0.5);
    static const double span = NormalPercentPointApproximation(0.9999) - z50;
    return (NormalPercentPointApproximation(p) - z50) / span * 49.99 + 50;
}

bool ProbabilityChartX(int form, long k, long n, double* x)
{
    if (n <= 0) return false;
    if (form == 1) {
        *x = static_cast<double>(k) / static_cast<double>(n) * 100;
        return true;
    }
    // Blom's plotting position (k - 3/8) / (n + 1/4): k / n would give the largest value
    // p = 1, whose normal quantile is infinite, and leave it out; Blom's keeps every rank
    // strictly inside 0 and 1, symmetric about the median, and is the usual position for
    // normal scores. Ranks beyond the scale's 0.01 and 99.99 marks (more than about 6,000
    // values) stay off it.
    const double p = (static_cast<double>(k) - 0.375) / (static_cast<double>(n) + 0.25);
    if (p < 0.0001 || p > 0.9999) return false;
    *x = ProbabilityScalePosition(p);
    return true;
}

void OrderProbabilityValues(const double* values, int32_t* order, int32_t n, double* sorted)
{
    if (n <= 0) return;
    // The value and its position side by side keep the comparisons in one cache line each;
    // the position as the second key puts equal values in row order, and NaN, which has
    // no place among numbers, goes last, so the order is total.
    struct Keyed {
        double value;
        int32_t row;
    };
    std::vector<Keyed> keyed(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; i++) keyed[static_cast<size_t>(i)] = {values[i], i};
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const bool aNaN = std::isnan(a.value), bNaN = std::isnan(b.value);
        if (aNaN != bNaN) return bNaN;
        if (!aNaN && a.value != b.value) return a.value < b.value;
        return a.row < b.row;
    });
    for (int32_t i = 0; i < n; i++) order[i] = keyed[static_cast<size_t>(i)].row;
    if (sorted)
        for (int32_t i = 0; i < n; i++) sorted[i] = keyed[static_cast<size_t>(i)].value;
}

namespace {

// A pixel of the port for a world point, held to the 16-bit range of the hit list.
void ProbabilityPixel(GraphicsPort* port, double x, double y, int* h, int* v)
{
    port->GetIntegerCoordinates(x, y, h, v);
    *h = std::clamp(*h, SHRT_MIN, SHRT_MAX);
    *v = std::clamp(*v, SHRT_MIN, SHRT_MAX);
}

// The theoretical line y = a x + b cut to the chart's ranges: it starts at the left edge
// or where it rises through the bottom, and ends at the right edge or where it leaves
// through the top.
void DrawTheTheoreticalLine(ChartContext& c, GraphicsPort* port, double a, double b, double xMin, double xMax,
                            double yMin, double yMax)
{
    double x0 = xMin, y0 = a * xMin + b, x1 = xMax, y1 = a * xMax + b;
    if (yMin > y0) {
        x0 = (yMin - b) / a;
        y0 = yMin;
    }
    if (y1 > yMax) {
        x1 = (yMax - b) / a;
        y1 = yMax;
    }
    if (c.chart.frameLineType == kNoSeriesLine) return;
    port->PenThickness(c.chart.frameLineThickness, c.chart.frameLineThickness);
    port->RGBForeColor(&c.chart.otherObjectsLineColour);
    ThinnedPolyline line(port, SeriesDashMask(c, c.chart.frameLineType));
    line.Add(x0, y0);
    line.Add(x1, y1);
}

// The core of both variants: values are count arrays of n values; form 1 cumulative
// percent, 2 probability; the by-group variant draws without the theoretical line.
void DrawTheProbabilityChartCore(ChartContext& context, double** values, int32_t n, int32_t count, double* sds,
                                 double* means, double* minima, double* maxima, RGBColor* endColour, WindowRef window,
                                 const char* title, const char* percentTitle, GraphicsPort* port, int form,
                                 ObjectParameters** objects, int32_t* objectNumbers, char** names, bool byGroup)
{
    // 1. and 2.
    if (n <= 0 || count <= 0 || !values || !port) return;
    ChartServices& services = context.services;
    TheViewersSwapSpace& chart = context.chart;
    const ChartOutput output = context.output;
    ShortXYVectorWithDataPointer* hits = services.TheChartHitList(static_cast<long>(n) * count, output);
    if (!hits) return;
    SeriesHitListRelease release(context, hits);
    // Per variable its rows in rank order and its values in that order, so that the passes
    // below read the values in sequence rather than scattered over the rows; and each row's
    // selection, read once in row order rather than through its record in rank order.
    std::vector<std::vector<int32_t>> orders;
    std::vector<std::vector<double>> ranked;
    std::vector<uint8_t> selectedRow;
    try {
        orders.assign(static_cast<size_t>(count), std::vector<int32_t>(static_cast<size_t>(n)));
        ranked.assign(static_cast<size_t>(count), std::vector<double>(static_cast<size_t>(n)));
        selectedRow.assign(static_cast<size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (objects) SelectionOfRecords(objects, objectNumbers, static_cast<size_t>(n), selectedRow.data());
    // 3. The value range over every variable.
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (int32_t j = 0; j < count; j++)
        for (int32_t i = 0; i < n; i++) {
            const double x = values[j] ? values[j][i] : UNDEFINED_VALUE;
            if (x == UNDEFINED_VALUE || !std::isfinite(x)) continue;
            low = std::min(low, x);
            high = std::max(high, x);
        }
    if (!(low < high)) {
        if (output == ChartOutput::Screen) services.DrawViewerGraphPaneTips(PaneNoDataVariability, port);
        return;
    }
    // 4. and 5. Ranges and the axis description.
    double xMin = form == 1 ? 0 : 0.01, xMax = form == 1 ? 100 : 99.99, xStep = 25;
    double yMin = low, yMax = high, yStep = (high - low) / 5;
    AutoAxis scaler;
    scaler.get_autorange(low, high, &yMin, &yMax, &yStep);
    if (!(yStep > 0)) yStep = (high - low) / 5;
    double xl0 = 0, xl1 = 0, yl0 = 0, yl1 = 0;
    GetPolishedMinMaxValuesForLogScale(xMin, xMax, low, high, &xl0, &xl1, &yl0, &yl1);
    const double rawX0 = xMin, rawX1 = xMax;
    const int result = services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xl0, &xl1, &yl0,
                                                       &yl1, rawX0, rawX1, low, high, -1, -1, nullptr);
    if (BXVirtualDataBase* view = chart.dataView)
        view->SetPlotMinMaxStepForVariables(xMin, yMin, 0, xMax, yMax, 1, xMin, yMin, 0, xMax, yMax, 1);
    AxisProperty* axes = TheCompleteCurrentAxis(services, result);
    // 6. Titles where the user has set none; the percent axis gets its grid.
    if (axes) {
        auto titled = [](AxisPropertyItem* item, const char* text) {
            if (item && !item->IsTitleDefinedByUser()) item->SetAxisTitle(const_cast<char*>(text));
        };
        titled(axes->GetLeftYAxis(), title);
        titled(axes->GetRightYAxis(), title);
        titled(axes->GetLowerXAxis(), percentTitle);
        titled(axes->GetUpperXAxis(), percentTitle);
        AxisPropertyItem* lower = axes->GetLowerXAxis();
        if (byGroup) {
            lower->SetAxisGridType(kSolidGrid, lower->GetMinorGridType());
        } else if (result == 2) {
            lower->SetAxisGridType(kSolidGrid, lower->GetMinorGridType());
            lower->SetAlternateLabelPosition(1);
        }
    }
    // 7. World and text.
    BeginThePlainChartWorld(chart, port, window, xMin, xMax, yMin, yMax);
    // 8. and 9. Axes. The axis description keeps pointers to the percent marks after the
    // drawing, so they live for the program, not for this frame.
    static double positions[kProbabilityMarks];
    static char* labels[kProbabilityMarks];
    static const bool marked = [] {
        for (int i = 0; i < kProbabilityMarks; i++) {
            positions[i] = ProbabilityScalePosition(kProbabilityMarkPercents[i] / 100);
            labels[i] = const_cast<char*>(kProbabilityMarkLabels[i]);
        }
        return true;
    }();
    (void)marked;
    if (axes) {
        if (form == 2) {
            if (byGroup)
                axes->ProvideSpecialScaleForX(positions, labels, kProbabilityMarks);
            else
                axes->ProvideSpecialScaleForX_ButAllowUpperXTitle(positions, labels, kProbabilityMarks);
        }
        if (byGroup || chart.axes2DDrawn) port->DrawXYAxis(axes);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        if (!byGroup) {
            char placeholder[] = "Not Editable: Placeholder for Normality Test";
            axes->GetUpperXAxis()->SetAxisTitle(placeholder);
            axes->GetUpperXAxis()->SetTitleState(0);
        }
    } else {
        port->DrawXYAxis(xMin, yMin, xMax, yMax, xStep, yStep);
        port->SetTextSize(14);
        port->DrawXYAxisLabels(xMin, yMin, xMax, yMax, xStep, yStep, const_cast<char*>(percentTitle),
                               const_cast<char*>(title));
    }
    // 10.
    port->SetTextSize(10);
    port->SetFont(static_cast<short>(0));
    if (output == ChartOutput::Screen) services.BuildAxisRectangles(port, xMin, yMin, xMax, yMax);

    // Each variable is sorted once; the order serves the three passes below.
    for (int32_t j = 0; j < count; j++)
        if (values[j])
            OrderProbabilityValues(values[j], orders[static_cast<size_t>(j)].data(), n,
                                   ranked[static_cast<size_t>(j)].data());
    // The x of each rank, the same for every variable (NaN for a rank left out).
    std::vector<double> rankX;
    try {
        rankX.assign(static_cast<size_t>(n), std::nan(""));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int32_t k = 1; k <= n; k++) {
        double x = 0;
        if (ProbabilityChartX(form, k, n, &x)) rankX[static_cast<size_t>(k - 1)] = x;
    }
    auto walk = [&](int32_t j, auto&& visit) {
        if (!values[j]) return;
        const std::vector<int32_t>& o = orders[static_cast<size_t>(j)];
        const std::vector<double>& v = ranked[static_cast<size_t>(j)];
        for (size_t k = 0; k < static_cast<size_t>(n); k++) {
            const double x = rankX[k];
            if (std::isnan(x)) continue;
            const double y = v[k];
            if (y == UNDEFINED_VALUE || !std::isfinite(y)) continue;
            visit(o[k], x, y);
        }
    };
    // 11. The hit list and the rings of selected objects.
    if (form > 0) {
        RGBColor selection = services.SeriesSelectionColour();
        port->RGBForeColor(&selection);
        const bool local = services.LocalMarkersAreInUse() == 1;
        for (int32_t j = 0; j < count; j++)
            walk(j, [&](int32_t row, double x, double y) {
                int h = 0, pv = 0;
                ProbabilityPixel(port, x, y, &h, &pv);
                ObjectParameters* object = objects ? objects[row] : nullptr;
                if (!hits->AddNewPair(h, pv, row, objectNumbers ? objectNumbers[row] : row, object))
                    SendCharMessage("could not add pair");
                if (!object || !selectedRow[static_cast<size_t>(row)]) return;
                int number = 0, size = 0;
                RGBColor colour{0, 0, 0};
                if (local) {
                    number = GetEditableSymbol(object);
                    size = GetEditableSymbolSize(object);
                } else if (!chart.dataView || chart.dataView->GetOriginColorAndMarkerForObject(
                                                  objectNumbers ? objectNumbers[row] : row, &colour, &number,
                                                  &size) < 0) {
                    return;
                }
                SymbolMod* marker = GetMarkerForPort(number, port);
                if (!marker) return;
                Rect r{};
                marker->FillInSymbolLocation(h, pv, size, &r);
                port->PaintCircleWithFixedTransparency(&r);
            });
        port->SetTextRotationAngle(0);
    }
    // 12. Lines, each with its theoretical line.
    const bool theoretical = !byGroup && services.GetPallettesCheckBoxValue(0) == 1;
    for (int32_t j = 0; j < count; j++) {
        const int slot = j % 256;
        if (chart.lineType[slot] != kNoSeriesLine) {
            port->PenThickness(chart.lineWidth[slot], chart.lineWidth[slot]);
            port->RGBForeColor(&chart.lineColour[slot]);
            port->RGBTextColor(&chart.lineColour[slot]);
            ThinnedPolyline line(port, SeriesDashMask(context, chart.lineType[slot]));
            walk(j, [&](int32_t, double x, double y) { line.Add(x, y); });
        }
        if (!theoretical) continue;
        double a = 0, b = 0;
        const bool made =
            form == 1 ? minima && maxima && getlinfunc(100.0 / n, minima[j], 100, maxima[j], &a, &b)
                      : means && sds &&
                            getlinfunc(ProbabilityScalePosition(0.0013), means[j] - 3 * sds[j],
                                       ProbabilityScalePosition(0.9987), means[j] + 3 * sds[j], &a, &b);
        if (made && a != 0 && std::isfinite(a) && std::isfinite(b))
            DrawTheTheoreticalLine(context, port, a, b, xMin, xMax, yMin, yMax);
    }
    // 13. Markers after all lines.
    for (int32_t j = 0; j < count; j++) {
        const int slot = j % 256;
        if (!chart.markersShown[slot]) continue;
        SymbolMod* marker = GetMarkerForPort(context.mirrors.markerTables[0][slot], port);
        if (!marker) continue;
        walk(j, [&](int32_t, double x, double y) {
            int h = 0, pv = 0;
            ProbabilityPixel(port, x, y, &h, &pv);
            marker->DrawSymbol(h, pv, chart.markerSizeStep[slot], &chart.markerColour[slot]);
        });
    }
    // 14. and 15.
    port->PenThickness(1, 1);
    RGBColor black{0, 0, 0};
    port->RGBForeColor(endColour ? endColour : &black);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    if (chart.legendOn)
        DrawTheSeriesLineLegend(context, port, count, names, chart.lineColour, nullptr, false);
    else
        context.pass.legendDrawn[0] = 0;
    port->SwitchOffTeporaryLinearMode();
}

// The drawers of both variants: the variables of list 0, their data over the rows where
// all are defined, their own looks in the series tables (the chart's own put back after),
// the statistics and the title, then the core.
void DrawTheProbabilityChart(ChartContext& c, GraphicsPort* port, bool byGroup)
{
    ChartServices& services = c.services;
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    // 1. The by-group variant uses the tables as they stand.
    std::optional<SeriesLookBackup> backup;
    if (!byGroup) backup.emplace(c);
    // 2. and 3.
    if (!services.ChartVariablesAreChosen(c.chart.picks, 1, output, port)) return;
    long length = 0;
    std::vector<int32_t> ids;
    long* list = TheVariablesOfListZero(services, port, screen, &length, &ids);
    if (!list) return;
    // 4. Rows where every listed variable is defined.
    DefinedDataArrays* data = BuildChartDataArrays(c, ids.data(), static_cast<int>(length), port, 1);
    if (!data) {
        delete[] list;
        return;
    }
    // 5. Names and the variables' own looks.
    std::vector<char*> names(static_cast<size_t>(length));
    for (long j = 0; j < length; j++) {
        names[static_cast<size_t>(j)] = view->GetPointerToVariableName(list[j]);
        if (!byGroup)
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                list[j], j % 256, c.chart.lineWidth, c.chart.lineType, c.chart.lineColour, nullptr,
                c.chart.markerColour, nullptr, nullptr, c.mirrors.markerTables[0], c.chart.markerSizeStep, nullptr);
    }
    delete[] list;
    // 6.
    services.MoveThePortOntoTheChart(port, output);
    // 7.
    if (!byGroup && data->CalculateUnivariateStatistics(0, DefinedDataArrays::Figures::MeanAndSpread) == 0) {
        delete data;
        return;
    }
    // 8.
    std::string title = "Range of ";
    const char* xName = length == 1 ? view->GetPointerToVariableName(c.chart.picks[0]) : nullptr;
    title += xName ? xName : "Selected Variables";
    // 9.
    RGBColor black{0, 0, 0};
    const long n = data->GetNumberOfDefinedObjects();
    const int form = services.GetPallettesPopupMenuValue(0);
    if (byGroup)
        DrawTheProbabilityChartCore(c, data->GetDefinedDFPArrays(), static_cast<int32_t>(n),
                                    static_cast<int32_t>(length), nullptr, nullptr, nullptr, nullptr, &black,
                                    services.GetWindowPtr(), title.c_str(), "Percent", port, form,
                                    data->GetTheObjectList(), data->GetDefinedArrayIndex(), names.data(), true);
    else
        DrawTheProbabilityChartCore(c, data->GetDefinedDFPArrays(), static_cast<int32_t>(n),
                                    static_cast<int32_t>(length), data->GetStdDeviationValues(),
                                    data->GetMeanValues(), data->GetActualMinValues(), data->GetActualMaxValues(),
                                    &black, services.GetWindowPtr(), title.c_str(), "Percent", port, form,
                                    data->GetTheObjectList(), data->GetDefinedArrayIndex(), names.data(), false);
    delete data;
}

}  // namespace

// The chart in the pane's frame its context's output chooses (the screen's or the print's).
void DrawTheProbabilityChartInItsFrame(ChartContext& context, bool byGroup)
{
    DrawTheChartInThePaneFrame(context,
                               [byGroup](ChartContext& c, GraphicsPort* port) { DrawTheProbabilityChart(c, port, byGroup); });
}


void NewProbabilityChartByGroupEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ ent prob", &NewProbabilityChartByGroup, depth, flags, device);
}

void NewProbabilityChartByGroup(ChartContext& context) { DrawTheProbabilityChartInItsFrame(context, true); }
void NewProbabilityChartByGroupPrintOrPict(ChartContext& context) { NewProbabilityChartByGroup(context); }

void PrintPageNewProbabilityChartByGroup(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewProbabilityChartByGroupPrintOrPict);
}
