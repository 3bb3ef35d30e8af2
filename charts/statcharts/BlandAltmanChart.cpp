// The Bland and Altman chart (chart 78): per object the average of two methods against
// their difference, percentage difference or ratio (BlandAltmanStatistics.h), with the mean
// line, the limits of agreement or the confidence limits of the mean, and the zero line,
// each labelled at its right end; the values go into a table or a worksheet on request.
//
// The body in order: the picks; the data; the port on the chart; the plotted values (a zero
// average or divisor stops with its pane message); the requests; the ranges and the axis
// record with its titles; the hit list; world and axes; the reference lines; halos,
// markers and labels of the objects; the legend of data sources or local markers.
#include "charts/statcharts/StatisticsCharts.h"

#include "charts/common/ChartContext.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/distribution/WorksheetRows.h"
#include "charts/statcharts/BlandAltmanStatistics.h"
#include "charts/statcharts/ChosenPicks.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/core/ChartResultTables.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace bland_altman_chart {

// One record per row for the table and the worksheet (malloc blocks: the idle maker frees them).
bool MakeTheRecords(const double* a, const double* b, const BlandAltmanNumbers& numbers, long n, VoidPointerStack* out)
{
    for (long i = 0; i < n; ++i) {
        auto* r = static_cast<BlandAltmanPairRecord*>(std::malloc(sizeof(BlandAltmanPairRecord)));
        if (!r || !out->Push(r)) {
            std::free(r);
            return false;
        }
        *r = BlandAltmanPairRecord{a[i], b[i], numbers.average[i], numbers.plotted[i]};
    }
    return true;
}

void FreeTheRecords(VoidPointerStack* records)
{
    void* p = nullptr;
    while (records->Pop(&p)) std::free(p);
}

void ServeTheRequests(ChartContext& ctx, const double* a, const double* b, const BlandAltmanNumbers& numbers,
                      long n)
{
    if ((ctx.output != ChartOutput::Screen) || !(*ctx.pass.activeChart)) return;
    if (ctx.pass.requests->blandAltmanTableRequest) {
        VoidPointerStack records;
        if (ctx.pass.requests->newTables && MakeTheRecords(a, b, numbers, n, &records)) {
            BXTableObjects* table = BuildTheTableForBlandAndAltman(ctx.pass.requests->blandAltmanTableRequest, &records,
                                                                   ResultTableNumberFormat{0, 2});
            if (table && !ctx.pass.requests->newTables->Push(table)) delete table;
        }
        FreeTheRecords(&records);
        ctx.pass.requests->blandAltmanTableRequest = 0;
    }
    if (ctx.pass.actionRequests->blandAltmanWorksheet) {
        VoidPointerStack records;
        if (ctx.pass.requests->pendingWorksheets && MakeTheRecords(a, b, numbers, n, &records))
            (void)QueueTheRowsForAWorksheet(ctx, &records, std::free, "@ bland altman worksheet memory");
        FreeTheRecords(&records);
        ctx.pass.actionRequests->blandAltmanWorksheet = 0;
    }
}

// Where a reference line's label stands against its line. Two lines closer than a text height
// (the mean on the zero line when the methods agree on average) would print their labels over
// each other: the upper line's label then stands above its line and the lower one's below it.
enum class LabelPlace { AtTheLine, Above, Below };

// A horizontal reference line across the X range at y, labelled at its right end: outside
// the plot area one letter right and centred on the line, inside one letter left of the end
// (the label's width measured on `measure`) and half a text above the line; a label set
// above or below its line stands half a text above it or as far under it, on either side.
void ReferenceLine(GraphicsPort* port, double xMin, double xMax, double y, const char* label, const char* measure,
                   bool outside, const char* dashes, LabelPlace place = LabelPlace::AtTheLine)
{
    {
        ThinnedPolyline line(port, dashes);
        line.Add(xMin, y);
        line.Add(xMax, y);
    }
    const int letter = port->GetStringWidth("A"), height = port->GetStringHeight("A");
    port->PortMoveto(xMax, y);
    // Half a text above the line, or as far under it.
    const int dv = place == LabelPlace::Below ? height + height / 2 : -height / 2;
    if (outside)
        port->Move(letter, place == LabelPlace::AtTheLine ? height / 2 : dv);
    else
        port->Move(-letter - port->GetStringWidth(measure), dv);
    port->DrawCharStr(label);
}

// The places of the labels of lines at `heights` (world units), `textHeight` the world height
// of a line of text: each pair of neighbouring lines closer than that is set apart.
std::vector<LabelPlace> ReferenceLabelPlaces(const std::vector<double>& heights, double textHeight)
{
    std::vector<LabelPlace> places(heights.size(), LabelPlace::AtTheLine);
    for (size_t i = 0; i < heights.size(); ++i)
        for (size_t j = 0; j < heights.size(); ++j) {
            if (i == j || std::fabs(heights[i] - heights[j]) >= textHeight) continue;
            // The first drawn of two lines at one height counts as the upper.
            const bool upper = heights[i] > heights[j] || (heights[i] == heights[j] && i < j);
            if (places[i] == LabelPlace::AtTheLine) places[i] = upper ? LabelPlace::Above : LabelPlace::Below;
        }
    return places;
}

void DrawTheBlandAltmanBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    const bool screen = output == ChartOutput::Screen;
    int32_t picks[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
    if (!ThePicksCanBeDrawn(ctx, picks, 2, port)) return;
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(ctx, picks, 2, port, 1));
    if (!data) return;
    ctx.services.MoveThePortOntoTheChart(port, output);
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    if (!arrays) return;

    // The plotted values; a zero average or divisor stops here, requests kept.
    int plotSetting = ctx.services.GetPallettesPopupMenuValue(0);
    if (plotSetting < 1 || plotSetting > 3) plotSetting = 1;
    const auto plot = static_cast<BlandAltmanPlot>(plotSetting);
    const int limitKind = ctx.services.GetPallettesPopupMenuValue(1);
    BlandAltmanNumbers numbers;
    const int code = ComputeBlandAltmanNumbers(arrays[0], arrays[1], n, plot, &numbers);
    if (code != kBlandAltmanDone) {
        if (screen && code == kBlandAltmanAverageOfZero) ctx.services.DrawViewerGraphPaneTips(PaneAverageOfZero, port);
        if (screen && code == kBlandAltmanDivisorOfZero)
            ctx.services.DrawViewerGraphPaneTips(PaneRatioWithZeroDivisor, port);
        return;
    }
    ServeTheRequests(ctx, arrays[0], arrays[1], numbers, n);

    // Ranges: the averages along X, the plotted values along Y (symmetric about 0 when
    // they span it).
    auto extremes = [&](const std::vector<double>& values, double* lo, double* hi) {
        *lo = 1.7976931348623156e306;
        *hi = -1.7976931348623156e306;
        for (double x : values)
            if (std::isfinite(x)) {
                *lo = std::min(*lo, x);
                *hi = std::max(*hi, x);
            }
    };
    double ax0 = 0, ax1 = 0, py0 = 0, py1 = 0;
    extremes(numbers.average, &ax0, &ax1);
    extremes(numbers.plotted, &py0, &py1);
    SeriesChartRanges r;
    AutoAxis axis;
    axis.get_autorange(ax0, ax1, &r.xMin, &r.xMax, &r.xStep);
    // The lines the chart draws across the plot belong to its automatic range: a limit of
    // agreement outside the plotted values would otherwise fall off the axis unseen.
    const bool meanLine = ctx.services.GetPallettesCheckBoxValue(0) == 1,
               zeroLine = ctx.services.GetPallettesCheckBoxValue(1) == 1;
    BlandAltmanPlottedRange(py0, py1, BlandAltmanLineHeights(numbers, meanLine, limitKind), &r.yMin, &r.yMax,
                            &r.yStep);
    r.xLogMin = r.xMin > 0 ? std::log10(r.xMin) : UNDEFINED_VALUE;
    r.xLogMax = r.xMax > 0 ? std::log10(r.xMax) : UNDEFINED_VALUE;
    r.yLogMin = r.yMin > 0 ? std::log10(r.yMin) : UNDEFINED_VALUE;
    r.yLogMax = r.yMax > 0 ? std::log10(r.yMax) : UNDEFINED_VALUE;
    const double dx0 = r.xMin, dx1 = r.xMax, dy0 = r.yMin, dy1 = r.yMax;
    const int answer = ctx.services.GetNewAxisPropertyForBinaryAxis(&r.xMin, &r.xMax, &r.xStep, &r.yMin, &r.yMax,
                                                                    &r.yStep, &r.xLogMin, &r.xLogMax, &r.yLogMin,
                                                                    &r.yLogMax, dx0, dx1, dy0, dy1, -1, -1, nullptr);
    AxisProperty* axes = TheCompleteCurrentAxis(ctx.services, answer != 0);
    char** names = data->GetDefinedVariableNames();
    const char* aName = names ? names[0] : nullptr;
    const char* bName = names ? names[1] : nullptr;
    if (axes && answer == 2) {
        if (aName && bName) {
            const std::string a(aName), b(bName);
            std::string y = plot == BlandAltmanPlot::Difference ? a + " - " + b
                            : plot == BlandAltmanPlot::Percentage ? "((" + a + " - " + b + ") / Average) * 100"
                                                                  : a + " / " + b;
            std::string x = "(" + a + " + " + b + ") / 2";
            axes->GetLeftYAxis()->SetAxisTitle(y.data());
            axes->GetRightYAxis()->SetAxisTitle(y.data());
            axes->GetLowerXAxis()->SetAxisTitle(x.data());
            axes->GetUpperXAxis()->SetAxisTitle(x.data());
        } else {
            SendCharMessage("bug gu 122");
        }
    }

    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(n, output);
    if (!hits) return;
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    std::string aTitle(aName ? aName : ""), bTitle(bName ? bName : "");
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, aTitle.data(), bTitle.data());

    // The objects at (average, plotted value) in the hit list.
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), 1);
    in.objectMarkers = true;
    {
        SeriesPlotClip clip(ctx, port, axes, &in);
        if (clip.Plots())
            for (long i = 0; i < n; ++i) PlotTheSeriesPoint(in, numbers.average[i], numbers.plotted[i], i);
        clip.Unclip();
    }

    // The reference lines in the default line look, with the lower X axis's label font.
    const bool outside = ctx.services.GetPallettesCheckBoxValue(2) == 1;
    if (meanLine || zeroLine || limitKind > 1) {
        const int thickness = ctx.chart.frameLineThickness;
        port->PenThickness(thickness, thickness);
        port->RGBForeColor(&ctx.chart.controlColour);
        if (axes) {
            AxisPropertyItem* lower = axes->GetLowerXAxis();
            if (lower->GetPointerToLabelFontName()) port->SetFont(lower->GetPointerToLabelFontName());
            port->SetFontStyle(lower->GetLabelStyle());
            port->SetTextSize(lower->GetLabelPointSize());
        }
        auto inside = [&](double y) { return std::isfinite(y) && y != UNDEFINED_VALUE && y > r.yMin && y < r.yMax; };
        // The lines in the order they are drawn, then their labels' places.
        struct Line {
            double y;
            const char* label;
            const char* measure;
            const char* dashes;
        };
        std::vector<Line> lines;
        if (meanLine && inside(numbers.mean)) lines.push_back({numbers.mean, "Mean", "Mean", SeriesDashMask(ctx, 8)});
        if (limitKind == 2 && numbers.sd != UNDEFINED_VALUE && std::isfinite(numbers.sd)) {
            const double lo = numbers.mean - 1.96 * numbers.sd, hi = numbers.mean + 1.96 * numbers.sd;
            if (lo > r.yMin) lines.push_back({lo, "-1.96 !Is;", "-1.96 s", nullptr});
            if (hi < r.yMax) lines.push_back({hi, "+1.96 !Is;", "-1.96 s", nullptr});
        }
        if ((limitKind == 3 || limitKind == 4) && numbers.limits) {
            const bool five = limitKind == 3;
            const double lo = five ? numbers.lower95 : numbers.lower99, hi = five ? numbers.upper95 : numbers.upper99;
            const char* measure = five ? "LL(95%)" : "LL(99%)";
            if (lo > r.yMin) lines.push_back({lo, five ? "LL(95%)" : "LL(99%)", measure, nullptr});
            if (hi < r.yMax) lines.push_back({hi, five ? "UL(95%)" : "UL(99%)", measure, nullptr});
        }
        if (zeroLine && r.yMin < 0 && r.yMax > 0) lines.push_back({0, "Zero Bias", "Zero Bias", nullptr});
        std::vector<double> heights;
        for (const Line& line : lines) heights.push_back(line.y);
        const double textHeight = std::fabs(port->GetWorldLengthInYFromIntY(port->GetStringHeight("A")));
        const std::vector<LabelPlace> places = ReferenceLabelPlaces(heights, textHeight);
        for (size_t i = 0; i < lines.size(); ++i)
            ReferenceLine(port, r.xMin, r.xMax, lines[i].y, lines[i].label, lines[i].measure, outside, lines[i].dashes,
                          places[i]);
        port->PenThickness(1, 1);
    }

    // Halos, markers and labels of the objects.
    DrawTheSeriesHalosMarkersAndLabels(ctx, in, SeriesHaloOpacity::kThePorts);
    EndTheChartTextDrawing(port);
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheSeriesLegendStep(ctx, in, nullptr, nullptr);
    port->SwitchOffTeporaryLinearMode();
    ctx.services.ReleaseTheChartHitList(hits);
}

}  // namespace bland_altman_chart

