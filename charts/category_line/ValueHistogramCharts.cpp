// The value histograms (charts 2 and 3): stacked columns or stacked areas of the series
// variables over a numeric position variable. Chart 2 runs the positions along X with the
// stacks upward; chart 3 is the same chart turned a quarter, bars to the right.
//
// The body in order: picks, the series list (dates refused, the user's order) and each
// series' own fill; data arrays in mode 1 (rows with every value); the stack check (with
// several series a negative value refuses the chart) and the value range, which always
// holds 0; the position range; the axis service with the logarithmic candidates of what
// each axis shows; axes; the hit list of rectangles; the rows in ascending position (ties
// in data order); columns, each stack from the base clipped to the value axis, or areas
// over the merged positions; error bars at the stack tops; the zero line and the axis lines
// over the data; the legend of the series fills.
#include "charts/category_line/ValueHistograms.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/pie/PieSlotBackup.h"
#include "viewer/core/ViewerStateRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

namespace {

// A series' fill: its colour and, where it uses one, its pattern.
struct ValueHistFill {
    RGBColor colour{};
    std::unique_ptr<PatternMod> pattern;
};

ValueHistFill FillOfSeries(ChartContext& c, long s)
{
    const int slot = static_cast<int>(s % 256);
    ValueHistFill f;
    f.colour = c.chart.barFillColour[slot];
    PatternDepotCoveringAllTypesOfPatterns record{};
    if (c.chart.barSeriesByte[slot] && GetApplicationPattern(c.chart.barFillPattern[slot], &f.colour, &record))
        f.pattern.reset(new (std::nothrow) PatternMod(&record));
    return f;
}

double ValueHistClamped(double x, double low, double high) { return std::isfinite(x) ? std::clamp(x, low, high) : low; }

void DrawTheValueHistogram(ChartContext& c, GraphicsPort* port, bool upward)
{
    const ChartOutput output = c.output;
    if (!port || !c.chart.dataView) return;
    c.services.DiscardTheScreenHitList(output);
    BXVirtualDataBase* view = c.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    const int32_t picks[2] = {c.chart.picks[0], c.chart.picks[1]};
    if (!OpenTheChartDrawing(c, picks, 2, output, port)) return;
    ChartSelectionList list(c.services, 0);
    if (!list.items || list.count < 1) return TellThePaneOnScreen(c.services, screen, PaneInsufficientSelections, port);
    const long n = list.count;
    {
        std::vector<int32_t> series(list.items, list.items + n);
        if (view->DateOrTimeInSelectionList(series.data(), n)) {
            if (screen) {
                *c.pass.paneProblemKind = 1;
                c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
            }
            return;
        }
    }
    c.services.TryToReorderVariablesAccordingToUsersWishes(list.items, n);
    std::vector<int32_t> variables(list.items, list.items + n);
    variables.push_back(picks[1]);
    for (long s = 0; s < n; s++)
        view->FillInIfAppropriateTheVariablesGraphicProperties(
            list.items[s], s % 256, nullptr, nullptr, nullptr, c.chart.barFillColour, nullptr,
            reinterpret_cast<uint16_t*>(c.chart.barFillPattern), c.chart.barSeriesByte, nullptr, nullptr, nullptr);
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(c, variables.data(), static_cast<int>(n) + 1, port, 1));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);
    const long m = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    const double* positions = arrays[n];
    // 1. Stack check and value range; the sums also give the value axis's log candidates.
    double* actualMin = nullptr;
    double* actualMax = nullptr;
    data->GetActualMinMaxValues(&actualMin, &actualMax);
    double vMin = actualMin ? actualMin[0] : 0, vMax = actualMax ? actualMax[0] : 0;
    double smallestPositiveSum = UNDEFINED_VALUE;
    bool anyPositive = false;
    for (long k = 0; k < m; k++) {
        double sum = 0;
        for (long s = 0; s < n; s++) {
            const double value = arrays[s][k];
            if (n > 1 && value < 0) return TellThePaneOnScreen(c.services, screen, PaneNegativeStackedValues, port);
            sum += value;
        }
        vMax = std::max(vMax, sum);
        if (sum > 0 && (!anyPositive || sum < smallestPositiveSum)) {
            smallestPositiveSum = sum;
            anyPositive = true;
        }
    }
    const double actualValueMin = vMin, actualValueMax = vMax;
    if (vMin > 0) vMin = 0;
    if (vMax < 0) vMax = 0;
    double vStep = (vMax - vMin) / 10.0;
    {
        AutoAxis axis;
        axis.get_autorange(vMin, vMax, &vMin, &vMax, &vStep);
    }
    // 2. Position range.
    double* pMinA = nullptr;
    double* pMaxA = nullptr;
    double* pStepA = nullptr;
    data->GetPolishedMinMaxAndStepValues(&pMinA, &pMaxA, &pStepA);
    double pMin = pMinA ? pMinA[n] : 0, pMax = pMaxA ? pMaxA[n] : 1, pStep = pStepA ? pStepA[n] : 0.1;
    const double actualPosMin = actualMin ? actualMin[n] : pMin, actualPosMax = actualMax ? actualMax[n] : pMax;
    // 3. Logarithmic candidates of what each axis shows: the positions and the stack sums.
    double posLogMin = UNDEFINED_VALUE, posLogMax = UNDEFINED_VALUE, sumLogMin = UNDEFINED_VALUE,
           sumLogMax = UNDEFINED_VALUE;
    GetPolishedMinMaxValuesForLogScale(actualPosMin, actualPosMax, anyPositive ? smallestPositiveSum : 0,
                                       actualValueMax, &posLogMin, &posLogMax, &sumLogMin, &sumLogMax);
    SeriesChartRanges r;
    if (upward)
        r = {pMin, pMax, pStep, vMin, vMax, vStep, posLogMin, posLogMax, sumLogMin, sumLogMax,
             actualPosMin, actualPosMax, actualValueMin, actualValueMax, 0, 0, 0};
    else
        r = {vMin, vMax, vStep, pMin, pMax, pStep, sumLogMin, sumLogMax, posLogMin, posLogMax,
             actualValueMin, actualValueMax, actualPosMin, actualPosMax, 0, 0, 0};
    AskForTheSeriesChartAxes(c, n, port, true, &r);
    AxisProperty* axes = TheCompleteCurrentAxis(c.services, r.axisMade);
    pMin = upward ? r.xMin : r.yMin;
    pMax = upward ? r.xMax : r.yMax;
    vMin = upward ? r.yMin : r.xMin;
    vMax = upward ? r.yMax : r.xMax;
    // 4 to 6. World, axes, text and the axes' click areas.
    char selected[] = "Selected Variables";
    char* positionName = view->GetPointerToVariableName(picks[1]);
    c.services.SetUpTheSeriesChartWorld(port, r, axes, output, upward ? positionName : selected,
                                        upward ? selected : positionName);
    // 8. The hit list of rectangles.
    int32_t size = static_cast<int32_t>(std::clamp<long>(m * n, 1, INT32_MAX));
    auto* hits = new (std::nothrow) ShortXYVectorWithDataPointer(&size, 1);
    if (!hits) return;
    if (screen) c.window.hitList = hits;
    SeriesHitListRelease release{c, hits};
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), n);
    const RGBColor selection = c.services.SeriesSelectionColour();
    // 9, 10. Names and the rows in ascending position, ties in data order.
    std::vector<char*> names(static_cast<size_t>(n));
    for (long s = 0; s < n; s++) names[static_cast<size_t>(s)] = view->GetPointerToVariableName(list.items[s]);
    std::vector<int32_t> order(static_cast<size_t>(m));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return positions[a] < positions[b]; });
    const int pen = c.chart.frameLineThickness;
    const RGBColor outline = c.chart.controlColour;
    port->PenThickness(pen, pen);
    const bool columns = c.services.GetPallettesPopupMenuValue(0) == 1;
    // The base of every stack: 0 when the value axis holds it, else its nearer end.
    const double base = ValueHistClamped(vMax <= 0 ? vMax : 0, std::min(vMin, vMax), std::max(vMin, vMax));
    const DFPRect safe = SafeDrawingBox(port);
    auto toPixel = [&](double position, double value, int* h, int* pv) {
        const double x = upward ? position : value, y = upward ? value : position;
        port->GetIntegerCoordinates(ValueHistClamped(x, safe.left, safe.right), ValueHistClamped(y, safe.bottom, safe.top), h, pv);
    };
    if (SeriesPlotClip plotClip(c, port, axes, &in); plotClip.Plots() || !axes) {
        std::vector<ValueHistFill> fills;
        for (long s = 0; s < n; s++) fills.push_back(FillOfSeries(c, s));
        if (columns) {
            // 11a. A column of width 10 × the slider's factor at the magnification, one pixel
            // more on each side, from the base up the stack.
            double factor = c.services.GetPallettesSliderValue(0);
            if (!std::isfinite(factor)) factor = 1;
            factor = std::clamp(factor, 0.1, 5.0);
            const double half = 5.0 * factor * port->GetPortMagnification();
            for (long q = 0; q < m; q++) {
                const int32_t k = order[static_cast<size_t>(q)];
                ObjectParameters* o = in.objectList ? in.objectList[k] : nullptr;
                double start = base;
                for (long s = 0; s < n; s++) {
                    const double end = start + arrays[s][k];
                    int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
                    toPixel(positions[k], start, &h0, &v0);
                    toPixel(positions[k], end, &h1, &v1);
                    Rect rect{};
                    if (upward) {
                        rect.left = static_cast<int16_t>(std::trunc(h0 - half - 1));
                        rect.right = static_cast<int16_t>(std::trunc(h0 + half + 1));
                        rect.top = static_cast<int16_t>(std::min(v0, v1));
                        rect.bottom = static_cast<int16_t>(std::max(v0, v1));
                    } else {
                        rect.top = static_cast<int16_t>(std::trunc(v0 - half - 1));
                        rect.bottom = static_cast<int16_t>(std::trunc(v0 + half + 1));
                        rect.left = static_cast<int16_t>(std::min(h0, h1) - (s > 0 && start > 0 ? 1 : 0));
                        rect.right = static_cast<int16_t>(std::max(h0, h1));
                    }
                    if (!hits->AddNewRect(&rect, k, in.arrayIndex ? in.arrayIndex[k] : k, o))
                        SendCharMessage("@ value histogram could not add rect");
                    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                    port->GetWorldCoorX(rect.left, &x0);
                    port->GetWorldCoorX(rect.right, &x1);
                    port->GetWorldCoorY(rect.bottom, &y0);
                    port->GetWorldCoorY(rect.top, &y1);
                    const ValueHistFill& fill = fills[static_cast<size_t>(s)];
                    port->FillSquare(x0, y0, x1, y1, &fill.colour, fill.pattern.get());
                    if (o && IsSelected(o)) port->FillSquare(x0, y0, x1, y1, &selection, nullptr);
                    port->StrokeSquare(x0, y0, x1, y1, &outline);
                    start = end;
                }
            }
        } else {
            // 11b. Areas over the merged positions: at a position shared by several rows
            // the first row's value, the last row's or the mean of the absolute values.
            MergedPositions merged = MergeTheRowsAtEqualPositions(positions, arrays, n, order,
                                                                  c.services.GetPallettesPopupMenuValue(1));
            const std::vector<double>& at = merged.at;
            std::vector<std::vector<double>>& value = merged.values;
            const size_t points = at.size();
            if (points >= 2) {
                for (long s = 1; s < n; s++)
                    for (size_t i = 0; i < points; i++) value[static_cast<size_t>(s)][i] += value[static_cast<size_t>(s - 1)][i];
                // Each area's outline, clipped to the safe box and cut to the extremes of
                // each pixel column it crosses, so a million positions fill as fast as the
                // pixels they cover.
                std::vector<double> xs, ys;
                std::vector<DFPXYPoint> area;
                for (long s = 0; s < n; s++) {
                    const std::vector<double>& top = value[static_cast<size_t>(s)];
                    xs.clear();
                    ys.clear();
                    auto vertex = [&](double position, double val) {
                        xs.push_back(upward ? position : val);
                        ys.push_back(upward ? val : position);
                    };
                    for (size_t i = 0; i < points; i++) vertex(at[i], top[i]);
                    for (size_t i = points; i-- > 0;)
                        vertex(at[i], s == 0 ? base : value[static_cast<size_t>(s - 1)][i]);
                    if (!ThinTheAreaVertices(port, xs.data(), ys.data(), static_cast<long>(xs.size()), &area, true))
                        continue;
                    KeepEachPixelRunsExtremes(port, &area, upward);
                    if (!port->InsertPolygonInStream()) break;
                    port->PortMoveto(area[0].x, area[0].y);
                    for (size_t i = 1; i < area.size(); i++) port->Drawto(area[i].x, area[i].y);
                    port->Drawto(area[0].x, area[0].y);
                    port->ClosePolygon();
                    const ValueHistFill& fill = fills[static_cast<size_t>(s)];
                    port->FillPolygon(&fill.colour, fill.pattern.get());
                    port->DeletePolygon();
                    port->PenThickness(pen, pen);
                    port->RGBForeColor(&outline);
                    ThinnedPolyline curve(port, nullptr);
                    for (size_t i = 0; i < points; i++)
                        upward ? curve.Add(at[i], top[i]) : curve.Add(top[i], at[i]);
                }
                // The left and right edges from the top curve down to the base.
                const std::vector<double>& top = value[static_cast<size_t>(n - 1)];
                for (size_t i : {size_t{0}, points - 1}) {
                    ThinnedPolyline edge(port, nullptr);
                    upward ? edge.Add(at[i], top[i]) : edge.Add(top[i], at[i]);
                    upward ? edge.Add(at[i], base) : edge.Add(base, at[i]);
                }
            }
        }
        plotClip.Unclip();
        // 12. Error bars at the top of each segment.
        Rect barClip = in.hitRect;
        InsetRect(&barClip, 4, 4);
        for (long q = 0; q < m; q++) {
            const int32_t k = order[static_cast<size_t>(q)];
            double top = 0;
            for (long s = 0; s < n; s++) {
                top += arrays[s][k];
                c.services.DrawErrorBars(upward ? positions[k] : top, upward ? top : positions[k], s, list.items[s],
                                         upward ? 0 : 1, data.get(), port, &barClip, k);
            }
        }
    }
    // 13. The zero line across the position axis, and the axis lines over the data.
    if (axes && vMin < 0 && vMax > 0) {
        AxisPropertyItem* across = upward ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
        RGBColor colour;
        across->GetAxisColor(&colour);
        port->RGBForeColor(&colour);
        port->PenThickness(across->GetMajorPenthickness(), across->GetMajorPenthickness());
        ThinnedPolyline zero(port, nullptr);
        upward ? zero.Add(across->GetMin(), 0) : zero.Add(0, across->GetMin());
        upward ? zero.Add(across->GetMax(), 0) : zero.Add(0, across->GetMax());
    }
    if (axes && c.chart.axes2DDrawn) port->DrawDelayedAxesLines();
    // 14, 15.
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    if (c.chart.legendOn) {
        ViewerStandardLegendProperty& look = c.chart.standardLegend;
        longRect& box = c.chart.legendRect[0];
        std::vector<unsigned short> patterns(kSeriesCount);
        for (int i = 0; i < kSeriesCount; i++)
            patterns[static_cast<size_t>(i)] = static_cast<unsigned short>(c.chart.barFillPattern[i]);
        if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
            box.right = box.left + 80;
            longRect shown = SizeAndShowTheSwatchLegend(c, copy, n, names.data(), 80, box.bottom - box.top, 500, screen);
            DrawPieHistHeader(n, names.data(), c.chart.barFillColour, patterns.data(), c.chart.barSeriesByte,
                              c.services.GetPointerToLegendItemOutlineColor(), -1, &shown, c.services.GetWindowPtr(),
                              copy, &look, 0);
            copy->EndDrawing();
            c.services.ForgetThePort(copy);
            delete copy;
            c.pass.legendDrawn[0] = 1;
        }
    } else {
        c.pass.legendDrawn[0] = 0;
    }
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace

// The bar slots' colours, patterns and pattern flags come back on every exit.
void DrawTheValueHistogramInItsFrame(ChartContext& context, bool upward)
{
    PieFamilySlotBackup backup(context.chart.barFillColour, context.chart.barFillPattern, context.chart.barSeriesByte);
    DrawTheChartInThePaneFrame(context,
                               [upward](ChartContext& c, GraphicsPort* port) { DrawTheValueHistogram(c, port, upward); });
}


MergedPositions MergeTheRowsAtEqualPositions(const double* positions, const double* const* series, long n,
                                             const std::vector<int32_t>& order, int use)
{
    MergedPositions out;
    out.values.resize(static_cast<size_t>(n));
    const long m = static_cast<long>(order.size());
    for (long q = 0; q < m;) {
        const int32_t first = order[static_cast<size_t>(q)];
        long end = q + 1;
        while (end < m && positions[order[static_cast<size_t>(end)]] == positions[first]) end++;
        out.at.push_back(positions[first]);
        for (long s = 0; s < n; s++) {
            double merged = series[s][first];
            if (end - q > 1 && use == kUseLast) {
                merged = series[s][order[static_cast<size_t>(end - 1)]];
            } else if (end - q > 1 && use == kUseMean) {
                double sum = 0;
                for (long i = q; i < end; i++) sum += std::fabs(series[s][order[static_cast<size_t>(i)]]);
                merged = sum / static_cast<double>(end - q);
            }
            out.values[static_cast<size_t>(s)].push_back(merged);
        }
        q = end;
    }
    return out;
}

