// The distribution charts through the viewer's print pass, as a print or a PDF export runs
// it, each page built once per size and kept: the histogram of continuous data (chart 12,
// kind 1 with the normal curve at 20 and 200 bins; kind 5 with a marker and a hit entry per
// value) and a bihistogram; the box plot (chart 41) in the box form with outliers, the
// box-percentile form (its 101 quantiles) and the diamonds, of one and of ten variables;
// the probability chart (83) of one and three variables; the Pareto chart (80) over 10,
// 10^3 and 10^4 categories; the histogram's screen pass serving a pending selection; and the
// matrix scatter (chart 44) of 10 x 10 variables over 10^5 rows with its diagonal cells
// empty ("X=Y:" 1) and showing histograms with both curves (7), the difference being the
// ten diagonal histograms.
// Each into an 800 x 600 image, the main forms also into a PDF file (its size a counter).
// Expected growth: linear in N beyond the sorts (box and probability charts sort each
// variable once: N log N).
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include "app/application/ApplicationDrawingResources.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/Quartz.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace distbench {

// `count` columns v0, v1 … of `rows` standard normal values (Box and Muller over the fixed
// seed), three decimals.
std::vector<HeadlessColumn> NormalColumns(long rows, int count, uint32_t seed)
{
    std::vector<HeadlessColumn> columns;
    char text[32];
    for (int c = 0; c < count; ++c) {
        HeadlessColumn column{"v" + std::to_string(c), kBXSubNumbers, {}};
        column.values.reserve(static_cast<size_t>(rows));
        for (long i = 0; i < rows; ++i) {
            const double u1 = (viewerbench::Next(&seed) % 1000000 + 1) / 1000001.0;
            const double u2 = (viewerbench::Next(&seed) % 1000000) / 1000000.0;
            std::snprintf(text, sizeof text, "%.3f", std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2));
            column.values.emplace_back(text);
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

// One text column of `rows` category names drawn from `categories`, skewed so the Pareto
// order matters (category k about as often as 1 / (k + 1)).
std::vector<HeadlessColumn> CategoryColumn(long rows, int categories, uint32_t seed)
{
    HeadlessColumn column{"c", kBXSubText, {}};
    column.values.reserve(static_cast<size_t>(rows));
    for (long i = 0; i < rows; ++i) {
        const double u = (viewerbench::Next(&seed) % 1000000 + 1) / 1000001.0;
        const long k = std::min<long>(categories - 1, static_cast<long>(std::pow(categories + 1.0, u)) - 1);
        column.values.push_back("cat " + std::to_string(k));
    }
    return {column};
}

enum class Chart {
    Histogram20, Histogram200, HistogramPoints, Bihistogram, Box, BoxPercentile, Diamonds, Probability, Pareto,
    MatrixDiagonal
};

// option: the Pareto chart's categories, the matrix scatter's "X=Y:" item.
struct DistributionPage : viewerbench::BenchViewer {
    DistributionPage(Chart chart, long n, int variables, int option)
        : BenchViewer({chart == Chart::Pareto ? CategoryColumn(n, option, 7u) : NormalColumns(n, variables, 11u)},
                      800, 600)
    {
        std::vector<long> list;
        for (int i = 0; i < variables; ++i) list.push_back(i);
        switch (chart) {
        case Chart::Histogram20:
        case Chart::Histogram200:
        case Chart::HistogramPoints:
        case Chart::Bihistogram:
            SetChartTypeThroughGridCell(viewer, 7, 1);
            SetPaletteValues(viewer, {chart == Chart::Histogram200 ? 200.0 : 20.0, 0},
                             {1, 0, 0, 0, 0}, {chart == Chart::HistogramPoints ? 5 : 1, 1, 1, 1});
            SetSelectionLists(viewer, {list});
            SetVariablePicks(viewer, 0, chart == Chart::Bihistogram ? 1 : -1);
            break;
        case Chart::Box:
        case Chart::BoxPercentile:
        case Chart::Diamonds:
            SetChartTypeThroughGridCell(viewer, 7, 5);
            SetPaletteValues(viewer, {}, {0, 0, 0, 0},
                             {chart == Chart::Box ? 1 : chart == Chart::BoxPercentile ? 3 : 13, 3, 1});
            SetSelectionLists(viewer, {list});
            SetVariablePicks(viewer, 0, -1);
            break;
        case Chart::Probability:
            SetChartTypeThroughGridCell(viewer, 7, 7);
            SetPaletteValues(viewer, {}, {1}, {2});
            SetSelectionLists(viewer, {list});
            SetVariablePicks(viewer, 0, -1);
            break;
        case Chart::Pareto:
            SetChartTypeThroughGridCell(viewer, 7, 3);
            SetPaletteValues(viewer, {0}, {1}, {3, 1, 1, 1});
            SetSelectionLists(viewer, {{0}});
            SetVariablePicks(viewer, 0, -1);
            break;
        case Chart::MatrixDiagonal:
            // The matrix scatter has no chart-type cell of its own: its lists live in the
            // memory of the first button's first cell.
            SetChartTypeThroughGridCell(viewer, 0, 1);
            SetChartTypeByID(viewer, bxTheMatrixScatterID);
            SetPaletteValues(viewer, {0, 0, 20}, {0, 0, 0, 0}, {1, 1, option, 1});
            SetSelectionLists(viewer, {list, list});
            SetVariablePicks(viewer, 0, 1);
            break;
        }
        RunTheScreenPass(viewer);
    }
};

DistributionPage& PageFor(Chart chart, long n, int variables, int option = 0)
{
    return viewerbench::KeptPage<DistributionPage>(
        std::tuple<int, long, int, int>{static_cast<int>(chart), n, variables, option},
        [=] { return std::make_unique<DistributionPage>(chart, n, variables, option); });
}

void IntoImage(benchmark::State& state, DistributionPage& page, long n)
{
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n);
}

void IntoPDF(benchmark::State& state, DistributionPage& page, long n)
{
    const double bytes =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("distribution") + "/passes.pdf", n);
    state.counters["PDF_kB"] = bytes / 1e3;
}

// range(0) values, range(1) variables.
void DistributionImage(benchmark::State& state, Chart chart)
{
    const long n = state.range(0);
    IntoImage(state, PageFor(chart, n, static_cast<int>(state.range(1))), n * state.range(1));
}
void DistributionPDF(benchmark::State& state, Chart chart)
{
    const long n = state.range(0);
    IntoPDF(state, PageFor(chart, n, static_cast<int>(state.range(1))), n * state.range(1));
}

#define DIST_SIZES(v)                                                                                                   \
    ArgsProduct({{10000, 100000, 1000000}, {v}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oAuto)
BENCHMARK_CAPTURE(DistributionImage, histogram_20_bins, Chart::Histogram20)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionPDF, histogram_20_bins, Chart::Histogram20)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionImage, histogram_200_bins, Chart::Histogram200)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionImage, histogram_points, Chart::HistogramPoints)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionImage, box_outliers, Chart::Box)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionPDF, box_outliers, Chart::Box)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionImage, box_percentile, Chart::BoxPercentile)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionImage, diamonds, Chart::Diamonds)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionImage, probability, Chart::Probability)->DIST_SIZES(1);
BENCHMARK_CAPTURE(DistributionImage, probability, Chart::Probability)->DIST_SIZES(3);
// Ten variables up to 10^5 values each (10^6 rows of ten columns is 10^7 texts to build).
BENCHMARK_CAPTURE(DistributionImage, box_outliers, Chart::Box)
    ->ArgsProduct({{10000, 100000}, {10}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DistributionImage, bihistogram, Chart::Bihistogram)
    ->Args({1000000, 2})
    ->Unit(benchmark::kMillisecond);

// The Pareto chart of 10^6 rows over range(0) categories.
void ParetoImage(benchmark::State& state)
{
    const long n = 1000000;
    IntoImage(state, PageFor(Chart::Pareto, n, 1, static_cast<int>(state.range(0))), n);
}
BENCHMARK(ParetoImage)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The matrix scatter of ten variables over range(1) rows, "X=Y:" range(0), drawn by its drawer
// for print into an 800 x 600 image over the whole chart area (as bench/matrix_scatter.cpp
// does: the page's print pass does not reach a chart set by its id alone). The measured
// size is 10^5 rows; 10^3 is the smoke test's.
void MatrixDiagonalImage(benchmark::State& state)
{
    const long n = state.range(1);
    BXGraphicsViewerWindow* v = PageFor(Chart::MatrixDiagonal, n, 10, 7).viewer;
    SetPaletteValues(v, {0, 0, 20}, {0, 0, 0, 0}, {1, 1, static_cast<int>(state.range(0)), 1});
    v->chart.frame = {0, 600, 0, 800};
    v->mirrors.liveDiagramArea = {0, 600, 0, 800};
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
        cairo_t* cr = cairo_create(surface);
        CGContextRef context = CGContextCreateForCairo(cr, 600, false);
        v->drawing.screenContext = context;
        v->drawing.portBounds = {0, 600, 0, 800};
        v->NewMatrixScatterPrintOrPict();
        v->drawing.screenContext = nullptr;
        // The markers keep the context they were handed; it goes with this image.
        TheApplicationDrawingResources()->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        TheApplicationDrawingResources()->ProvideThePortForUnicodeSymbolDrawings(nullptr);
        if (getenv("QUOREL_BENCH_PNG")) cairo_surface_write_to_png(surface, getenv("QUOREL_BENCH_PNG"));
        CGContextRelease(context);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    state.SetItemsProcessed(state.iterations() * 100 * n);
}
BENCHMARK(MatrixDiagonalImage)
    ->Args({7, 1000})
    ->Args({1, 100000})
    ->Args({7, 100000})
    ->Unit(benchmark::kMillisecond);

// The histogram's screen pass with a pending selection over the values near the middle.
void HistogramScreenSelection(benchmark::State& state)
{
    const long n = state.range(0);
    DistributionPage& page = PageFor(Chart::Histogram20, n, 1);
    GraphicsPort* port = page.viewer->GetGraphicsPort();
    if (!port) {
        state.SkipWithError("no port");
        return;
    }
    int left = 0, right = 0, top = 0, bottom = 0;
    port->GetIntegerCoordinates(-0.5, 0, &left, &bottom);
    port->GetIntegerCoordinates(0.5, 1, &right, &top);
    const Rect band{static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                    static_cast<int16_t>(right)};
    for (auto _ : state) {
        page.viewer->StoreThePendingChartSelection(band, 0, 0, 0);
        RunTheScreenPass(page.viewer);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(HistogramScreenSelection)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace distbench
