// The small histogram of a matrix scatter's diagonal cell: one variable in start-at-minimum
// bins over its values inside the cell's X range, upright bars of percentages with their
// selected parts, and optionally the bell shape scaled to the tallest bar and the
// cumulative curve on the rounded percentage scale. No axes, titles, legend, table or
// marquee: the matrix draws the cell's frame and axes itself.
#include "charts/distribution/HistogramCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/distribution/HistogramBins.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "viewer/core/ViewersSwapSpace.h"

#include <algorithm>
#include <cmath>
#include <vector>

void GraViewDrawUnivariateHistogramForMatrixScatter(ChartContext& context, double xLow, double, double xHigh, double,
                                                    double* values, ObjectParameters** objects, long count,
                                                    long binCount, RGBColor* fillColour, PatternMod* fillPattern,
                                                    RGBColor* lineColour, RGBColor* curveColour, longRect*,
                                                    WindowRef window, double sd, double mean, GraphicsPort* port, int,
                                                    int curvePen, int showNormal, int showCumulativeCurve)
{
    ChartServices& services = context.services;
    TheViewersSwapSpace& chart = context.chart;
    // 1. to 3. The values inside the cell's range, in ascending order, each with its object.
    if (count <= 0 || !values || !port) return;
    double allLo = UNSET_MINIMUM, allHi = UNSET_MAXIMUM;
    for (long i = 0; i < count; i++) {
        const double v = values[i];
        if (v == UNDEFINED_VALUE || !std::isfinite(v)) continue;
        allLo = std::min(allLo, v);
        allHi = std::max(allHi, v);
    }
    if (allLo == UNSET_MINIMUM) return;
    if (allLo == allHi) {
        services.DrawViewerGraphPaneTips(PaneNoDataVariability, port);
        return;
    }
    std::vector<double> inside;
    std::vector<ObjectParameters*> owners;
    inside.reserve(static_cast<size_t>(count));
    owners.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; i++) {
        const double v = values[i];
        if (v == UNDEFINED_VALUE || !std::isfinite(v) || v < xLow || v > xHigh) continue;
        inside.push_back(v);
        owners.push_back(objects ? objects[i] : nullptr);
    }
    const long defined = static_cast<long>(inside.size());
    if (defined == 0) return;
    // Only the sorted values are used, never which object each came from, so the order of
    // equal values cannot show: a plain sort of the finite values serves.
    std::vector<double> sorted(inside);
    std::sort(sorted.begin(), sorted.end());
    const double lo = sorted.front();
    const double hi = sorted.back();
    if (lo == hi) {
        services.DrawViewerGraphPaneTips(PaneNoDataVariability, port);
        return;
    }
    // The sorted values go back to the caller's array, which it deletes after the call.
    for (long i = 0; i < count; i++)
        values[i] = i < defined ? sorted[static_cast<size_t>(i)] : UNDEFINED_VALUE;

    // 4. and 5. Bins, counts and selected fractions.
    chart.histogramBin[0] = lo;
    chart.histogramBin[1] = hi;
    HistogramBinChoice bins;
    if (!ChooseTheMatrixCellBins(lo, hi, binCount, &bins)) {
        SendCharMessage("Numbar too small");
        return;
    }
    std::vector<long> counts(static_cast<size_t>(bins.n), 0), selected(static_cast<size_t>(bins.n), 0);
    for (long i = 0; i < defined; i++) {
        const long b = HistogramBinOfValue(bins, inside[static_cast<size_t>(i)]);
        if (b < 0) {
            SendCharMessage("Wrong pos");
            continue;
        }
        counts[static_cast<size_t>(b)]++;
        if (owners[static_cast<size_t>(i)] && IsSelected(owners[static_cast<size_t>(i)]))
            selected[static_cast<size_t>(b)]++;
    }
    const long largest = *std::max_element(counts.begin(), counts.end());
    if (largest == 0) return;
    const double top = static_cast<double>(largest) / static_cast<double>(defined) * 100;

    // 6. Ranges and world.
    AutoAxis axis;
    double pMin = 0, pMax = 0, pStep = 0, vMin = 0, vMax = 0, vStep = 0;
    axis.get_autorange(0, top, &pMin, &pMax, &pStep);
    axis.get_autorange(lo, hi, &vMin, &vMax, &vStep);
    pMin = 0;
    port->BeginDrawing(window, 1);
    const double mx = (xHigh - xLow) * chart.borderX, my = (pMax - pMin) * chart.borderY;
    port->World(xLow - mx, pMin - my, xHigh + mx, pMax + my);
    port->SetTextSize(10);
    port->SetFont(static_cast<short>(0));
    if (context.output == ChartOutput::Screen) services.BuildAxisRectangles(port, vMin, 0, vMax, pMax);

    // 7. Bars without anti-aliasing.
    const RGBColor selection = services.SeriesSelectionColour();
    const RGBColor black{0, 0, 0};
    const RGBColor outline = lineColour ? *lineColour : black;
    const char* mask =
        chart.frameLineType >= 1 ? services.GetPointerToLineTypeCharArray(chart.frameLineType - 1) : nullptr;
    port->SaveAndSetCGGraphicsStateToNoAntialias();
    for (long i = 0; i < bins.n; i++) {
        double start = 0, end = 0;
        HistogramBinEdges(bins, i, &start, &end);
        if (start < xLow || start > xHigh) continue;
        const double height = static_cast<double>(counts[static_cast<size_t>(i)]) / static_cast<double>(defined) * 100;
        const double base = 0;
        if (fillPattern)
            port->FillSquare(start, base, end, height, fillPattern);
        else if (fillColour)
            port->FillSquare(start, base, end, height, fillColour, nullptr);
        else
            port->FillSquare(start, base, end, height);
        const long c = counts[static_cast<size_t>(i)];
        if (c > 0 && selected[static_cast<size_t>(i)] > 0) {
            const double f = static_cast<double>(selected[static_cast<size_t>(i)]) / static_cast<double>(c);
            port->FillSquare(start, base, end, base + (height - base) * f, &selection, nullptr);
        }
        port->PenThickness(chart.frameLineThickness, chart.frameLineThickness);
        port->RGBForeColor(&outline);
        port->DrawSquare(start, base, end, height, mask);
    }
    port->RestoreCGGraphicsState();

    // 8. The bell shape, scaled so that its top meets the tallest bar.
    const RGBColor curve = curveColour ? *curveColour : black;
    if (showNormal && sd > 0) {
        port->PenThickness(curvePen, curvePen);
        port->RGBForeColor(&curve);
        ThinnedPolyline line(port, nullptr);
        const double peak = NormalFunction(mean, sd, mean);
        const double step = (hi - lo) / 100;
        bool first = true;
        for (int k = 0; k < 100; k++) {
            const double x = lo + k * step;
            if (!first && (x < xLow || x > xHigh)) continue;
            line.Add(x, NormalFunction(x, sd, mean) / peak * top);
            first = false;
        }
        line.Stroke();
    }
    // 9. The cumulative curve on the rounded percentage scale, 30 percent darker.
    if (showCumulativeCurve) {
        RGBColor dark = curve;
        DimColor(&dark, 30);
        port->PenThickness(curvePen, curvePen);
        port->RGBForeColor(&dark);
        ThinnedPolyline line(port, nullptr);
        for (long k = 0; k < defined; k++) {
            const double x = values[k];
            if (k > 0 && (x < xLow || x > xHigh)) continue;
            line.Add(x, static_cast<double>(k + 1) / static_cast<double>(defined) * pMax);
        }
        line.Stroke();
    }
    port->RGBForeColor(&black);
    port->PenThickness(1, 1);
    port->EndDrawing();
}
