// The gas charts' print drawers, as a print or a PDF export draws a page: 13C1 against the
// inverse carbon number (29, one series line) and the scatter with plot objects (25,
// markers), at N = 10^4, 10^5 and 10^6 rows, into a 1600 x 1200 image and into a PDF page
// of that size. Workload (fixed seed): an inverse carbon number uniform in 0.2 … 1 and a
// 13C1 value along a line through it with noise of ±2 per mil, so the line's points crowd
// many to a pixel and the one-pixel thinning bounds its vertices by the pixels it crosses.
// Expected growth: N log N for chart 29 (the rows are sorted by the key), N for the scatter.
// The PDF's size is reported as a counter.
#include "bench/PortSurfaces.h"
#include "ViewerBench.h"
#include "basin/gascharts/tests/GasPagePrint.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kGasBenchWidth = 1600, kGasBenchHeight = 1200;

std::vector<HeadlessColumn> GasBenchColumns(long n)
{
    uint32_t seed = 99;
    HeadlessColumn key{"InvCN", kBXSubNumbers, {}}, value{"13C1", kBXSubNumbers, {}};
    key.values.reserve(static_cast<size_t>(n));
    value.values.reserve(static_cast<size_t>(n));
    char text[32];
    for (long i = 0; i < n; ++i) {
        const double x = 0.2 + 0.8 * (viewerbench::Next(&seed) % 100001) / 100000.0;
        const double noise = (viewerbench::Next(&seed) % 4001) / 1000.0 - 2.0;
        std::snprintf(text, sizeof text, "%.5f", x);
        key.values.emplace_back(text);
        std::snprintf(text, sizeof text, "%.3f", -55 + 20 * x + noise);
        value.values.emplace_back(text);
    }
    return {value, key};
}

struct GasBenchPage : viewerbench::BenchViewer {
    GasBenchPage(int chartType, long n)
        : BenchViewer(std::vector<std::vector<HeadlessColumn>>{GasBenchColumns(n)}, kGasBenchWidth, kGasBenchHeight)
    {
        // The series list lives in a chart-type cell's memory; the gas charts have none of
        // their own, so the scatter's cell holds it.
        long column = -1, row = -1;
        if (!viewer->GetCoordinatesForDiaID(bxBinaryScatterID, &column, &row) ||
            !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)) ||
            !SetSelectionLists(viewer, {{0}}))
            std::abort();
        TheViewersSwapSpace& c = viewer->chart;
        c.chartType = chartType;
        c.picks[0] = chartType == bxNOTUSED13C1vs1OvercarbonNumberID ? 0 : 1;
        c.picks[1] = chartType == bxNOTUSED13C1vs1OvercarbonNumberID ? 1 : 0;
        c.picks[2] = -1;
        c.nameVariable = -1;
        c.axes2DDrawn = 1;
        c.legendOn = 1;
        c.frame = longRect{20, kGasBenchHeight - 20, 20, kGasBenchWidth - 200};
        for (int s = 0; s < 256; ++s) {
            c.lineType[s] = 1;
            c.lineWidth[s] = 1;
            c.markersShown[s] = 0;
        }
        viewer->SetLocalMarkerInUse(0);
    }
    void PagePrint()
    {
        if (viewer->chart.chartType == bxNOTUSED13C1vs1OvercarbonNumberID)
            viewer->PrintPageNOTUSED13C1vs1OvercarbonNumber(PMRect{}, 1);
        else
            viewer->PrintPageNOTUSEDScatter(PMRect{}, 1);
    }
};

GasBenchPage& GasBenchPageFor(int chartType, long n)
{
    return viewerbench::KeptPage<GasBenchPage>(std::tuple<int, long>{chartType, n},
                                               [=] { return std::make_unique<GasBenchPage>(chartType, n); });
}

void GasChartIntoImage(benchmark::State& state, int chartType)
{
    const long n = state.range(0);
    GasBenchPage& page = GasBenchPageFor(chartType, n);
    for (auto _ : state) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kGasBenchWidth, kGasBenchHeight);
        if (!PrintTheGasChartPageInto(page.viewer, image, kGasBenchWidth, kGasBenchHeight, [&] { page.PagePrint(); })) {
            cairo_surface_destroy(image);
            state.SkipWithError("no port over the image");
            break;
        }
        cairo_surface_destroy(image);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void GasChartIntoPDF(benchmark::State& state, int chartType)
{
    const long n = state.range(0);
    GasBenchPage& page = GasBenchPageFor(chartType, n);
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        cairo_surface_t* pdf =
            cairo_pdf_surface_create_for_stream(CountBenchPdfBytes, &bytes, kGasBenchWidth, kGasBenchHeight);
        const bool drawn =
            PrintTheGasChartPageInto(page.viewer, pdf, kGasBenchWidth, kGasBenchHeight, [&] { page.PagePrint(); });
        cairo_surface_finish(pdf);
        cairo_surface_destroy(pdf);
        if (!drawn) {
            state.SkipWithError("no port over the PDF");
            break;
        }
    }
    state.counters["PDF_MB"] = bytes / 1e6;
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

#define GAS_CHARTS_TO_1E6 RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(GasChartIntoImage, chart29_line, bxNOTUSED13C1vs1OvercarbonNumberID)
    ->GAS_CHARTS_TO_1E6->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(GasChartIntoPDF, chart29_line, bxNOTUSED13C1vs1OvercarbonNumberID)
    ->GAS_CHARTS_TO_1E6->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(GasChartIntoImage, chart25_scatter, bxNOTUSEDScatterID)->GAS_CHARTS_TO_1E6->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(GasChartIntoPDF, chart25_scatter, bxNOTUSEDScatterID)->GAS_CHARTS_TO_1E6->Complexity(benchmark::oN);

}  // namespace
