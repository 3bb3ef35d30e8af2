// The area under the selected points of the active X-Y chart, the curves of user-defined
// regression functions and the colour legend's value table.
//
// Preparation keeps the points from the first to the last selected object inside the x
// bounds, merges equal x values (mean y), drops undefined x and shifts y by its smallest
// value; the prepared x are strictly increasing and defined. Integration is Romberg's over
// the polyline with a ladder of tolerances. Its work is bounded: each run is capped at
// 20 levels (2^19 + 1 evaluations), the whole ladder by one evaluation budget in proportion
// to the points, and each evaluation is a binary search, so even a polyline that converges
// at no tolerance ends in a moment.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/view/DataView.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/geometry/LogColourRamps.h"
#include "numerics/integration/NumericalIntegration.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace {

// 2^19 + 1 evaluations at most per run; tolerances that would need more levels are met by
// a coarser one of the ladder.
constexpr long kIntegrationLevelLimit = 20;
constexpr double kRetryTolerances[] = {1e-5, 1e-4, 1e-3, 1e-2, 0.1, 1.0, 10.0};
constexpr int kUserFunctionSamples = 200;

void FormatNumber(char* text, size_t size, double value)
{
    if (TheGlobalApplicationClass)
        TheApplicationNumberFormat()->realtostr(text, size, value);
    else
        realtostr(text, size, value);
}

} // namespace

void ViewerDrawingLoop::KillAnyVectorsForNumericalIntegration()
{
    delete[] window.integration[0];
    delete[] window.integration[1];
    window.integration[0] = window.integration[1] = nullptr;
    integrationVectors.count = 0;
}

void ViewerDrawingLoop::CreateVectorsForNumericalIntegration(double* x, double* y, long* order,
                                                                  ObjectParameters** objects, long count,
                                                                  double bound1, double bound2)
{
    KillAnyVectorsForNumericalIntegration();
    if (!x || !y || !order || !objects || count < 2) return;
    const double lo = std::fmin(bound1, bound2), hi = std::fmax(bound1, bound2);
    long first = -1, last = -1;
    for (long p = 0; p < count; ++p) {
        const long o = order[p];
        if (o < 0 || o >= count) continue;
        if (x[o] < lo) continue;
        if (x[o] > hi) break;
        if (objects[o] && IsSelected(objects[o])) {
            if (first < 0) first = p;
            last = p;
        }
    }
    if (first < 0 || last <= first) return;
    const long n = last - first + 1;
    double* xs = new (std::nothrow) double[n];
    double* ys = new (std::nothrow) double[n];
    if (!xs || !ys) {
        delete[] xs;
        delete[] ys;
        return;
    }
    for (long p = first; p <= last; ++p) {
        const long o = order[p];
        const bool valid = o >= 0 && o < count;
        xs[p - first] = valid ? x[o] : UNDEFINED_VALUE;
        ys[p - first] = valid ? y[o] : UNDEFINED_VALUE;
    }
    // Equal x values become one point with the mean of their y.
    for (long i = 0; i < n; ++i) {
        if (xs[i] == UNDEFINED_VALUE) continue;
        long k = i + 1;
        double sum = ys[i];
        while (k < n && xs[k] == xs[i]) {
            sum += ys[k];
            xs[k] = UNDEFINED_VALUE;
            ++k;
        }
        ys[i] = sum / static_cast<double>(k - i);
        i = k - 1;
    }
    long m = 0;
    for (long i = 0; i < n; ++i)
        if (xs[i] != UNDEFINED_VALUE && std::isfinite(xs[i]) && std::isfinite(ys[i]) && ys[i] != UNDEFINED_VALUE) {
            xs[m] = xs[i];
            ys[m] = ys[i];
            ++m;
        }
    if (m <= 1) {
        delete[] xs;
        delete[] ys;
        return;
    }
    double yMin = ys[0], yMax = ys[0];
    for (long i = 1; i < m; ++i) {
        yMin = std::fmin(yMin, ys[i]);
        yMax = std::fmax(yMax, ys[i]);
    }
    for (long i = 0; i < m; ++i) ys[i] -= yMin;
    window.integration[0] = xs;
    window.integration[1] = ys;
    integrationVectors.count = static_cast<int32_t>(m);
    integrationVectors.yMinimum = yMin;
    integrationVectors.yMaximum = yMax;
}

double ViewerDrawingLoop::GetYForNumericalIntegrationInViewer(double x, void* data)
{
    auto* viewer = static_cast<ViewerDrawingLoop*>(data);
    if (!viewer) return 0.0;
    ++viewer->integrationVectors.evaluations;
    return GetYFromSortedIncreasingOrderVectorsWithoutUndefinedX(
        viewer->window.integration[0], viewer->window.integration[1], viewer->integrationVectors.count, x);
}

double ViewerDrawingLoop::IntegrateTheXYVectsForIntegration()
{
    const long n = integrationVectors.count;
    if (n < 2 || !window.integration[0] || !window.integration[1]) return UNDEFINED_VALUE;
    const double a = window.integration[0][0];
    const double width = window.integration[0][n - 1] - a;
    // The runs share one budget, in proportion to the points. A retry with a coarser tolerance
    // would go through the first run's levels again and stop at the first that meets it, so
    // it is answered from the levels the first run recorded; a level the budget could not pay
    // for meets no tolerance, and with none met the area is undefined.
    long budget = RombergEvaluationBudget(n);
    RombergLevels levels;
    auto run = [&](double tolerance, int* status, RombergLevels* tried) {
        integrationVectors.evaluations = 0;
        double area = Bx_Romberg_IntegrationWithinBudget(a, width, tolerance, kIntegrationLevelLimit,
                                                         GetYForNumericalIntegrationInViewer, status, this,
                                                         &budget, tried);
        integrationVectors.evaluations = 0;
        return area;
    };
    int status = 0;
    double area = run(1e-6, &status, &levels);
    if (status != 0) {
        for (double tolerance : kRetryTolerances) {
            double retried = 0;
            if (levels.FirstMeeting(tolerance, &retried)) return retried;
        }
        return UNDEFINED_VALUE;
    }
    if (area / 100000 < 1e-6) {
        double finer = run(area / 100000, &status, nullptr);
        if (status == 0) return finer;
    }
    return area;
}

void ViewerDrawingLoop::ExecuteintegrationOfAvailableData()
{
    const double area = IntegrateTheXYVectsForIntegration();
    if (area == UNDEFINED_VALUE || !std::isfinite(area)) return;
    const long n = integrationVectors.count;
    const double from = window.integration[0][0], to = window.integration[0][n - 1];
    const double yMin = integrationVectors.yMinimum, yMax = integrationVectors.yMaximum;

    const char* xName = nullptr;
    const char* yName = nullptr;
    if (chart.dataView) {
        if (chart.picks[0] >= 0) xName = chart.dataView->GetPointerToVariableName(chart.picks[0]);
        if (chart.picks[1] >= 0) yName = chart.dataView->GetPointerToVariableName(chart.picks[1]);
    }
    const bool names = xName && xName[0] && yName && yName[0];
    const bool aboveZero = yMin > 0;
    const long columns = 6 + (aboveZero ? 1 : 0);

    int ok = 0;
    std::unique_ptr<BXTableObjects> table(new (std::nothrow) BXTableObjects(&ok));
    if (!table || !ok) return;
    table->SetDefaultWidthAndHeight(60, 12);
    if (!table->AddColumns(columns) || !table->AddRows(1)) return;
    char text[256];
    long c = 0;
    auto put = [&](const char* title, double value) {
        table->SetCellContent(c, 0, title);
        FormatNumber(text, sizeof text, value);
        table->SetCellContent(c, 1, text);
        ++c;
    };
    put("From(x)", from);
    put("To(x)", to);
    put("Ymin", yMin);
    put("Ymax", yMax);
    put("Area", area);
    if (aboveZero) put("Area(0)", (to - from) * yMin + area);
    table->SetCellContent(c, 0, "Variables");
    if (names) {
        table->SetCellContent(c, 1, xName, " * ", yName);
        table->SetColumnWidth(c, 120);
    }
    PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(table.release());
    KillAnyVectorsForNumericalIntegration();
}

void ViewerDrawingLoop::PlotTheUserDefinedFunction(char* function, char* parameters, double from, double to,
                                                        double, long orientation, long dashIndex, GraphicsPort* port)
{
    if (!TheGlobalApplicationClass || !port) return;
    long count = 0;
    void** compiled =
        TheApplicationUserData()->CreateVoidPointerListToAlltUserDefinedCompiledCurveFitsForThisPair(function, parameters,
                                                                                                    &count);
    if (!compiled) return;
    const char* mask = TheApplicationDrawingResources()->GetPointerToLineTypeCharArray(static_cast<int>(dashIndex));
    std::vector<double> xs(kUserFunctionSamples);
    // The last sample lies on `to`, so the curve reaches the frame's edge.
    for (int i = 0; i < kUserFunctionSamples; ++i)
        xs[i] = from + i * (to - from) / (kUserFunctionSamples - 1);
    for (long f = 0; f < count; ++f) {
        auto* definition = static_cast<FuctionDefinition*>(compiled[f]);
        if (!definition) continue;
        FunctionPlotter plotter(definition);
        std::vector<double> values(kUserFunctionSamples, UNDEFINED_VALUE);
        if (!plotter.GetDependent(xs.data(), values.data(), kUserFunctionSamples)) continue;
        bool started = false;
        int points = 0;
        for (double v : values) points += v != UNDEFINED_VALUE && std::isfinite(v);
        if (points < 2) continue;
        for (int i = 0; i < kUserFunctionSamples; ++i) {
            const double v = values[i];
            if (v == UNDEFINED_VALUE || !std::isfinite(v)) continue;
            const double px = orientation == 2 ? v : xs[i], py = orientation == 2 ? xs[i] : v;
            if (!started) {
                port->StartStackingLineDrawingCommands(px, py);
                started = true;
            } else {
                port->StackNewLineNode(px, py);
            }
        }
        port->DrawPolyLine(mask);
    }
    delete[] compiled;
}

void ViewerDrawingLoop::SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(double minimum, double maximum,
                                                                                       int logarithmic)
{
    legendValueRange[0] = minimum;
    legendValueRange[1] = maximum;
    if (!drawing.drawingActiveChart) return;
    for (int j = 0; j < 256; ++j) {
        double v = minimum + j * (maximum - minimum) / 255.0;
        if (logarithmic) v = GetValueForLogRamp(minimum, maximum, v);
        drawing.legendValues[j] = v;
        drawing.legendValueSet[j] = 1;
    }
}

void ViewerDrawingLoop::SetupValuesForLegendColorPallette255RangeAlsoIfActivaChartThematic(double minimum,
                                                                                               double maximum,
                                                                                               int logarithmic)
{
    SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(minimum, maximum, logarithmic);
}
