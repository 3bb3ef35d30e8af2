// The polar chart (42, and 141 which takes its series' marker and line flags from the
// scatter-series tables): the radius variables of list 0 against the angle variable (Y)
// inside the annotated compass circle, one point per object and radius variable, the
// series lines in order of angle, series or object markers, halos, labels and the legend.
//
// Stages: picks and list → arrays (a row stays while its angle is defined) → radius range
// (automatic, or the user's while it holds the data) and title → hit list → the square
// world and the circle → series looks (141's flags, the variables' own) → halos, lines,
// points, markers, labels → legend. The series looks are put back when the drawing ends.
#include "charts/structural/PolarChart.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/structural/PolarCircle.h"
#include "charts/structural/StructuralChartParts.h"
#include "foundation/blockfile/ByteOrder.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr double kPolarWorld = 1.35;
constexpr double kUnsetHigh = 1.7976931348623156e306;

bool IsAnUnsetOrUndefinedBound(double v)
{
    return v == UNDEFINED_VALUE || v == kUnsetHigh || v == -kUnsetHigh || !std::isfinite(v);
}

}  // namespace

void DrawThePolarChart(ChartContext& c, GraphicsPort* port)
{
    auto& chart = c.chart;
    const ChartOutput output = c.output;
    if (!port || !chart.dataView) return;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = chart.dataView;
    const int32_t picks[2] = {chart.picks[0], chart.picks[1]};
    if (!OpenTheChartDrawing(c, picks, 2, output, port, true)) return;
    ChartSelectionList list(c.services, 0);
    if (!list.items || list.count < 1) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    const long n = list.count;
    std::vector<int32_t> variables(static_cast<size_t>(n) + 1);
    for (long s = 0; s < n; s++) variables[static_cast<size_t>(s)] = static_cast<int32_t>(list.items[s]);
    variables[static_cast<size_t>(n)] = picks[1];
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(c, variables.data(), static_cast<int>(n) + 1, port, 100));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);

    // The radius range over every radius variable.
    double *min = nullptr, *max = nullptr;
    double low = 0, high = 0;
    if (data->GetActualMinMaxValues(&min, &max) && min && max) {
        low = min[0], high = max[0];
        for (long s = 1; s < n; s++) low = std::min(low, min[s]), high = std::max(high, max[s]);
    }
    if (!(high > low) || IsAnUnsetOrUndefinedBound(low) || IsAnUnsetOrUndefinedBound(high)) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    double autoMin = low, autoMax = high, autoStep = (high - low) / 10;
    {
        AutoAxis axis;
        axis.get_autorange(low, high, &autoMin, &autoMax, &autoStep);
    }
    if (!(autoMax > autoMin) || !(autoStep > 0)) autoMin = low, autoMax = high, autoStep = (high - low) / 10;
    // Angles all the same show the message: the polished range of a constant variable is
    // widened around it, so the data's own range decides that.
    double *pMin = nullptr, *pMax = nullptr, *pStep = nullptr;
    if (!data->GetPolishedMinMaxAndStepValues(&pMin, &pMax, &pStep) || !pMin || !pMax || !pStep ||
        pMin[n] == pMax[n] || pMax[n] == UNDEFINED_VALUE || !(max[n] > min[n])) {
        if (screen) c.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return;
    }
    // A user range holds while it contains the data; the first drawing whose data leave it
    // replaces it with the automatic range for good.
    StructAxisPropertyExtraStuffWhenUsedForPolar& extras = chart.polarExtras;
    double rMin = autoMin, rMax = autoMax, rStep = autoStep;
    // A stored range that is not finite (a damaged file) holds nothing.
    const bool userHolds = extras.rangeSetByUser && std::isfinite(extras.radialMinimum) &&
                           std::isfinite(extras.radialMaximum) && extras.radialMinimum <= low &&
                           extras.radialMaximum >= high && extras.radialMaximum > extras.radialMinimum;
    if (userHolds) {
        rMin = extras.radialMinimum, rMax = extras.radialMaximum;
        if (extras.radialStep > 0 && extras.radialStep > 0.01 * (rMax - rMin)) rStep = extras.radialStep;
    } else {
        extras.radialMinimum = autoMin, extras.radialMaximum = autoMax, extras.radialStep = autoStep;
        extras.rangeSetByUser = 0;
    }
    extras.radialTitle[sizeof extras.radialTitle - 1] = 0;
    if (!extras.titleSetByUser) {
        const char* name = n == 1 ? view->GetPointerToVariableName(picks[0]) : "Radius";
        std::snprintf(extras.radialTitle, sizeof extras.radialTitle, "%s", name ? name : "");
    }

    const long objects = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(objects * n, output);
    if (!hits) return;
    SeriesHitListRelease release{c, hits};
    char font[] = "Helvetica";
    if (!DrawThePolar(c, port, pMin[n], pMax[n], rMin, rMax, pStep[n], rStep, font, static_cast<BXFontStyle>(0), 10,
                      data->GetTheObjectList(), data->GetDefinedDFPArrays(), data->GetDefinedArrayIndex(),
                      data->GetDefinedObjectNames(), hits, objects, data.get(), list.items))
        SendCharMessage("Plot failed");
}


namespace {

// The cosine and sine of an angle's direction on the chart: the angle within one turn, and
// in geometric degrees in the first mode.
void PolarDirection(double angle, int mode, double* cosine, double* sine)
{
    double a = std::fmod(angle, 360.0);
    if (mode) a = StructuralAngleDegreesFromGeometricDegreesAndViceVersa(a);
    *cosine = COS_DEG(a);
    *sine = SIN_DEG(a);
}

}  // namespace

void ScaleTheDataForPolarChart(double* angle, double* radius, double min, double max, int mode)
{
    double cosine = 0, sine = 0;
    PolarDirection(*angle, mode, &cosine, &sine);
    const double rho = (*radius - min) / (max - min);
    *angle = rho * cosine;
    *radius = rho * sine;
}

int DrawThePolar(ChartContext& c, GraphicsPort* port, double, double, double radiusMin, double radiusMax, double,
                 double radiusStep, char* fontName, BXFontStyle style, int size, ObjectParameters** objectList,
                 double** arrays, int32_t* indices, char** names, ShortXYVectorWithDataPointer* hits, long objects,
                 DefinedDataArrays* data, long* variables)
{
    auto& chart = c.chart;
    const bool screen = c.output == ChartOutput::Screen;
    const long n = data->GetNumberOfDefinedVariables() - 1;
    SeriesLookBackup backup(c);
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    c.services.SetWorldForTernaryDiagram(port, -kPolarWorld, -kPolarWorld, kPolarWorld, kPolarWorld);
    port->AxisOrientation(0, 0);
    port->SetFont(fontName);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    port->PenThickness(1, 1);

    const int mode = c.services.GetPallettesPopupMenuValue(0) == 1 ? 1 : 0;
    const bool objectMarkers = c.services.GetPallettesCheckBoxValue(0) != 0;
    StructAxisProperty* axis = &chart.polarAxis;
    axis->hideRadialScale = c.services.GetPallettesCheckBoxValue(1);
    axis->twoSidedRadialScale = c.services.GetPallettesCheckBoxValue(2);
    axis->compassLetters = c.services.GetPallettesCheckBoxValue(3);
    axis->radialScaleOffset = static_cast<int32_t>(std::lround((c.services.GetPallettesSliderValue(0) - 0.2) * 100));
    DrawPolarCircleWithAnnotation(c, port, axis, mode, radiusMin, radiusMax, radiusStep);
    if (screen) {
        c.services.ForgetTheCurrentAxis();
        c.services.BuildAxisRectangles(port, -kPolarWorld, -kPolarWorld, kPolarWorld, kPolarWorld);
    }

    // The series looks: 141 takes the scatter series' flags, then each variable its own.
    const bool scatterSeries = chart.chartType == bxPolarScatterSeriesDiagram;
    for (long s = 0; s < n; s++) {
        const int slot = static_cast<int>(s % 256);
        if (scatterSeries) {
            chart.markersShown[slot] = chart.crossScatter.markersShown[slot];
            chart.lineType[slot] = chart.crossScatter.lineType[slot];
        }
        chart.dataView->FillInIfAppropriateTheVariablesGraphicProperties(
            variables[s], slot, chart.lineWidth, chart.lineType, chart.lineColour, nullptr, chart.markerColour, nullptr,
            nullptr, c.mirrors.markerTables[0], chart.markerSizeStep, chart.markersShown);
    }

    std::vector<int32_t> order(static_cast<size_t>(objects));
    if (objects > 0) SortDPFVectorIndex(arrays[n], order.data(), static_cast<int32_t>(objects));
    // World points per series, undefined where the radius is. An object's direction is the
    // same in every series: its cosine and sine are taken once.
    std::vector<double> px(static_cast<size_t>(objects * n)), py(static_cast<size_t>(objects * n));
    for (long k = 0; k < objects; k++) {
        const double angle = arrays[n][k];
        const bool direction = angle != UNDEFINED_VALUE && std::isfinite(angle);
        double cosine = 0, sine = 0;
        if (direction) PolarDirection(angle, mode, &cosine, &sine);
        for (long s = 0; s < n; s++) {
            const double radius = arrays[s][k];
            double x = UNDEFINED_VALUE, y = UNDEFINED_VALUE;
            if (direction && radius != UNDEFINED_VALUE && std::isfinite(radius)) {
                const double rho = (radius - radiusMin) / (radiusMax - radiusMin);
                x = rho * cosine;
                y = rho * sine;
            }
            px[static_cast<size_t>(s * objects + k)] = x;
            py[static_cast<size_t>(s * objects + k)] = y;
        }
    }

    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data, n);
    in.objectList = objectList;
    in.arrayIndex = indices;
    in.names = names;
    in.objectMarkers = objectMarkers;
    const longRect* pane = port->GetGraphicsPortlongRect();
    in.hitRect = Rect{static_cast<int16_t>(std::max(-32768, pane->top - 4)),
                      static_cast<int16_t>(std::max(-32768, pane->left - 4)),
                      static_cast<int16_t>(std::min(32767, pane->bottom + 4)),
                      static_cast<int16_t>(std::min(32767, pane->right + 4))};
    // Every series plots the same rows' objects: their marks are those of any one.
    SeriesRowMarks marks;
    for (long s = 0; s < n; s++) {
        const size_t at = static_cast<size_t>(s * objects);
        marks = PlotTheSeriesPoints(in, px.data() + at, py.data() + at, order.data(), objects, true);
    }
    in.anySelected = marks.selected;
    in.anyNamed = marks.named;
    DrawTheSelectionHalos(c, in);
    RGBColor colours[256];
    for (int i = 0; i < 256; i++) colours[i] = chart.lineColour[i];
    // A series' points in order of angle, gathered first in a loop of nothing but reads, so
    // that many of its reads across the arrays are under way at once; the line then walks
    // them in memory order.
    std::vector<double> lineX, lineY;
    for (long s = 0; s < n; s++) {
        const int slot = static_cast<int>(s % 256);
        if (chart.lineType[slot] == kNoSeriesLine) continue;
        port->PenThickness(chart.lineWidth[slot], chart.lineWidth[slot]);
        port->RGBForeColor(&chart.lineColour[slot]);
        lineX.resize(static_cast<size_t>(objects));
        lineY.resize(static_cast<size_t>(objects));
        const double* seriesX = px.data() + static_cast<size_t>(s * objects);
        const double* seriesY = py.data() + static_cast<size_t>(s * objects);
        for (long k = 0; k < objects; k++) {
            const int32_t row = order[static_cast<size_t>(k)];
            lineX[static_cast<size_t>(k)] = seriesX[row];
            lineY[static_cast<size_t>(k)] = seriesY[row];
        }
        ThinnedPolyline line(port, SeriesDashMask(c, chart.lineType[slot]));
        for (long k = 0; k < objects; k++)
            if (lineX[static_cast<size_t>(k)] != UNDEFINED_VALUE) line.Add(lineX[static_cast<size_t>(k)], lineY[static_cast<size_t>(k)]);
    }
    DrawTheSeriesMarkers(c, in);
    DrawTheSeriesLabels(c, in);
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->PenThickness(1, 1);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    std::vector<char*> seriesNames(static_cast<size_t>(n));
    for (long s = 0; s < n; s++) seriesNames[static_cast<size_t>(s)] = chart.dataView->GetPointerToVariableName(variables[s]);
    DrawTheSeriesLegendStep(c, in, seriesNames.data(), colours);
    port->SwitchOffTeporaryLinearMode();
    return 1;
}

