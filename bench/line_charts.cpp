// The line, series and high-low charts through the viewer's whole print pass, as a print or
// a PDF export runs it: the page of one chart and size built once and kept, then printed
// into a PDF file and into an 800 x 600 image. Workloads (fixed seed, random walks of
// unit steps):
// - chart 0 (line series sorted along X, the shared x a ramp over 0 … 100 written from the
//   top down, so the sort reverses it, with the series as walks along it): 1 series, lines
//   only and lines with markers of one style, at N = 10^4, 10^5, 10^6; 10 series at 10^4
//   and 10^5;
// - chart 33 (scatter series), markers, at the same sizes;
// - chart 54 (paired lines), 2 pairs, at 10^4 … 10^6, without a fit and with a linear fit
//   per pair (refitted on every drawing);
// - chart 88 (X-Y range with the connecting line), 10^4 … 10^6 objects;
// - chart 92 (O-H-L-C with the connecting line, every 100th category labelled), 10^4 and
//   10^5 categories;
// - chart 39 (geochemical spider, 12 elements), 10^4 and 10^5 rows with the legend off, and
//   10^4 with its row legend.
// Expected growth: linear in N, N log N where a sort counts (charts 0, 33, 54, 88 and 92
// sort their rows); the one-pixel thinning bounds a line's nodes by the pixels it crosses, so
// the lines-only PDF grows far slower than N. The PDF's size is reported as a counter.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "numerics/fit/CurveFitParameters.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace {

using viewerbench::RampColumn;
using viewerbench::RandomWalkColumn;

enum class LineLook { Lines, LinesAndMarkers, ScatterSeries, Pairs, PairsFitted, XYRange, OHLC, Spider, SpiderLegend };

// The worksheet of a look: its columns in the order the chart takes them.
std::vector<HeadlessColumn> LineBenchColumns(LineLook look, long n, int series)
{
    uint32_t seed = 78;
    std::vector<HeadlessColumn> columns;
    const std::string names = "ABCDEFGHIJKL";
    switch (look) {
    case LineLook::Lines:
    case LineLook::LinesAndMarkers:
    case LineLook::ScatterSeries:
        columns.push_back(RampColumn("x", n, 100.0));
        for (int s = 0; s < series; ++s) columns.push_back(RandomWalkColumn(names.substr(s, 1).c_str(), n, &seed, 50));
        break;
    case LineLook::Pairs:   // y1, x1, y2, x2
    case LineLook::PairsFitted:
        for (const char* name : {"y1", "x1", "y2", "x2"}) columns.push_back(RandomWalkColumn(name, n, &seed, 50));
        break;
    case LineLook::XYRange:   // position, then three values
        columns.push_back(RampColumn("P", n, 100.0));
        for (const char* name : {"V1", "V2", "V3"}) columns.push_back(RandomWalkColumn(name, n, &seed, 50));
        break;
    case LineLook::OHLC:
        for (const char* name : {"O", "H", "L", "C"}) columns.push_back(RandomWalkColumn(name, n, &seed, 50));
        break;
    case LineLook::Spider:
    case LineLook::SpiderLegend:
        for (int e = 0; e < 12; ++e) columns.push_back(RandomWalkColumn(names.substr(e, 1).c_str(), n, &seed, 500));
        break;
    }
    return columns;
}

// Chart `type` through its chart-type cell.
void LineBenchChoose(BXGraphicsViewerWindow* viewer, int chartType)
{
    long column = -1, row = -1;
    if (!viewer->GetCoordinatesForDiaID(chartType, &column, &row) ||
        !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)))
        std::abort();
}

// The definition of the spider benchmarks: the twelve columns, factors 1 to 12.
int32_t LineBenchSpider()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    static int32_t index = -1;
    if (index >= 0) return index;
    if (!app->CreateTheNamedPreferenceLists()) std::abort();
    char name[] = "Bench spider";
    if (!app->CreateNewGeoChemicalSpiderDiagram(name)) std::abort();
    index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(name);
    GeoChemicalSpiderDiaClass* definition = app->GetPointerToChemicalSpiderDiagram(index);
    const std::string names = "ABCDEFGHIJKL";
    for (int e = 0; e < 12; ++e)
        (void)definition->AddNewItem(names.substr(e, 1).c_str(), names.substr(e, 1).c_str(), e + 1, 1, 0,
                                     UNDEFINED_VALUE);
    definition->SetDrawHorizontalLineAtYEqualOne(1);
    return index;
}

struct LinePage : viewerbench::BenchViewer {
    LinePage(LineLook look, long n, int series)
        : BenchViewer(std::vector<std::vector<HeadlessColumn>>{LineBenchColumns(look, n, series)}, 800, 600)
    {
        std::vector<long> list;
        switch (look) {
        case LineLook::Lines:
        case LineLook::LinesAndMarkers:
        case LineLook::ScatterSeries:
            LineBenchChoose(viewer, look == LineLook::ScatterSeries ? 33 : 0);
            for (int s = 1; s <= series; ++s) list.push_back(s);
            SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {});
            SetSelectionLists(viewer, {list});
            SetVariablePicks(viewer, 1, 0);
            for (int s = 0; s < 256; ++s) {
                viewer->chart.lineType[s] = look == LineLook::ScatterSeries ? kNoBenchLine : 1;
                viewer->chart.markersShown[s] = look != LineLook::Lines;
                viewer->mirrors.markerTables[0][s] = 2;
            }
            break;
        case LineLook::Pairs:
        case LineLook::PairsFitted:
            LineBenchChoose(viewer, bxHorizontalPairedLine);
            SetSelectionLists(viewer, {{0, 2}});
            SetVariablePicks(viewer, 0, -1);
            Initialize_Curve_Fit_Parameters(&viewer->chart.curveFit);
            viewer->chart.curveFit.curveFitOn = look == LineLook::PairsFitted ? 1 : 0;
            viewer->chart.curveFit.curveKind = 1;   // linear
            break;
        case LineLook::XYRange:
            LineBenchChoose(viewer, bxHorizontalHighLowChartID);
            SetPaletteValues(viewer, {}, {0, 0, 1}, {2});
            SetSelectionLists(viewer, {{0}});
            SetVariablePicks(viewer, 0, -1);
            break;
        case LineLook::OHLC:
            LineBenchChoose(viewer, bxHorizontalHighLowCategoryChartID);
            SetPaletteValues(viewer, {}, {0, 0, 1, 1, 0}, {5});
            SetSelectionLists(viewer, {{0}});
            SetVariablePicks(viewer, 0, -1, -1);
            break;
        case LineLook::Spider:
        case LineLook::SpiderLegend:
            SetChartTypeByID(viewer, bxGeochemicalSpider);
            SetPaletteValues(viewer, {}, {0, 0, 0, 0}, {});
            SetVariablePicks(viewer, -1, -1, LineBenchSpider());
            break;
        }
        viewer->chart.legendOn = look == LineLook::SpiderLegend ? 1 : 0;
        RunTheScreenPass(viewer);
        // Every 100th category labelled, as a long category axis is read: the chart's axes
        // kept as its plot template with the skip set, as the axis dialog keeps them.
        if (look == LineLook::OHLC && viewer->drawing.currentAxis) {
            AxisProperty* axes = viewer->drawing.currentAxis->MakeACloneIncludingAllAxises();
            PlotTemplateRecord* record = viewer->MakeAPlotTemplateRecordForTheActiveChart();
            if (!axes || !record || !axes->HasAllFourItems()) std::abort();
            for (AxisPropertyItem* item : {axes->GetLowerXAxis(), axes->GetUpperXAxis()}) item->SetSkipEveryWhichLabel(100);
            record->InstallAxisProperty(axes);
            if (!viewer->InstallNewPlotTemplateRecord(record)) std::abort();
            RunTheScreenPass(viewer);
        }
    }
    static constexpr int kNoBenchLine = 25;
};

LinePage& LinePageFor(LineLook look, long n, int series)
{
    return viewerbench::KeptPage<LinePage>(std::tuple<int, long, int>{static_cast<int>(look), n, series},
                                          [=] { return std::make_unique<LinePage>(look, n, series); });
}

void LinePrintIntoPDF(benchmark::State& state, LineLook look, int series)
{
    const long n = state.range(0);
    LinePage& page = LinePageFor(look, n, series);
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("line") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void LinePrintIntoImage(benchmark::State& state, LineLook look, int series)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, LinePageFor(look, n, series).viewer, n);
}

#define LINE_TO_1E6 RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
#define LINE_TO_1E5 RangeMultiplier(10)->Range(10000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart0_lines, LineLook::Lines, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoImage, chart0_lines, LineLook::Lines, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart0_lines_markers, LineLook::LinesAndMarkers, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoImage, chart0_lines_markers, LineLook::LinesAndMarkers, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart0_10_series, LineLook::Lines, 10)->LINE_TO_1E5;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart33_markers, LineLook::ScatterSeries, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoImage, chart33_markers, LineLook::ScatterSeries, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart54_2_pairs, LineLook::Pairs, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart54_2_pairs_linear_fit, LineLook::PairsFitted, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart88_range_connected, LineLook::XYRange, 1)->LINE_TO_1E6;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart92_ohlc_connected, LineLook::OHLC, 1)->LINE_TO_1E5;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart39_12_elements, LineLook::Spider, 1)->LINE_TO_1E5;
BENCHMARK_CAPTURE(LinePrintIntoPDF, chart39_row_legend, LineLook::SpiderLegend, 1)
    ->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
