// The value histograms and the category lines through the viewer's whole print pass, as a
// print or a PDF export runs it: the page of one chart and size built once and kept, then
// printed into a PDF file and into an 800 x 600 image. Workloads (fixed seed):
// - charts 2 and 3 (value histograms): 5 positive series of uniform values over a shuffled
//   position, in columns and in areas, at N = 10^4, 10^5, 10^6 rows;
// - charts 99 and 118 (category lines, at most 1,000 categories): N = 10^4, 10^5, 10^6 rows
//   of which a filter keeps 1,000, 3 series (118: 2 and 1), markers on;
// - chart 99 at 100 and 1,000 categories x 100 series with markers.
// Expected growth: N log N for the histograms (the rows are sorted by position), N for the
// filtered category charts (the data view's pass over the rows). The PDF's size is a counter.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"
#include "numerics/labels/XYOffsetVector.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

HeadlessColumn CategoryBenchUniform(const std::string& name, long n, uint32_t* seed, int modulus)
{
    HeadlessColumn c{name, kBXSubNumbers, {}};
    c.values.reserve(static_cast<size_t>(n));
    char text[32];
    for (long i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "%.2f", (viewerbench::Next(seed) % static_cast<uint32_t>(modulus)) / 100.0);
        c.values.emplace_back(text);
    }
    return c;
}

// Columns: the position (or category) "x", the "keep" flag (1 for the first kept rows,
// spread over the sheet), then the series s0 ...
std::vector<HeadlessColumn> CategoryBenchColumns(long n, int series, long kept)
{
    uint32_t seed = 87;
    std::vector<HeadlessColumn> columns{CategoryBenchUniform("x", n, &seed, 1000000)};
    HeadlessColumn keep{"keep", kBXSubNumbers, {}};
    keep.values.reserve(static_cast<size_t>(n));
    const long every = kept > 0 ? std::max<long>(1, n / kept) : 1;
    for (long i = 0; i < n; ++i) keep.values.emplace_back(kept > 0 && i % every == 0 && i / every < kept ? "1" : "0");
    columns.push_back(keep);
    for (int s = 0; s < series; ++s) columns.push_back(CategoryBenchUniform("s" + std::to_string(s), n, &seed, 10000));
    return columns;
}

struct CategoryBenchPage : viewerbench::BenchViewer {
    CategoryBenchPage(int chartType, int kind, long n, int series, long kept)
        : BenchViewer(std::vector<std::vector<HeadlessColumn>>{CategoryBenchColumns(n, series, kept)}, 800, 600)
    {
        long column = -1, row = -1;
        if (!viewer->GetCoordinatesForDiaID(chartType, &column, &row) ||
            !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)))
            std::abort();
        std::vector<long> all;
        for (int s = 0; s < series; ++s) all.push_back(2 + s);
        if (chartType == bxLineCat_2Y_Val_X_Cat_Line_ID) {
            SetPaletteValues(viewer, {}, {0, 0, 1}, {});
            SetSelectionLists(viewer, {{all.begin(), all.end() - 1}, {all.back()}});
            SetVariablePicks(viewer, 2, 2, 0, -1);
        } else if (chartType == bxXValueHistID || chartType == bxYValueHistID) {
            SetPaletteValues(viewer, {1}, {}, {kind, 1});
            SetSelectionLists(viewer, {all});
            SetVariablePicks(viewer, 2, 0);
        } else {
            SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {});
            SetSelectionLists(viewer, {all});
            SetVariablePicks(viewer, 2, 0, -1);
        }
        for (int s = 0; s < 256; ++s) {
            viewer->chart.markersShown[s] = 1;
            viewer->mirrors.markerTables[0][s] = 2;
            for (int k = 0; k < 2; ++k) {
                viewer->chart.doubleAxisLine[k].markersShown[s] = 1;
                viewer->mirrors.markerTables[1 + k][s] = 2;
            }
        }
        if (kept > 0 && FilterOutRowsWhere(viewer, "Kept rows", "keep", 0) != 1) std::abort();
        viewer->chart.legendOn = 0;
        RunTheScreenPass(viewer);
    }
};

CategoryBenchPage& CategoryBenchPageFor(int chartType, int kind, long n, int series, long kept)
{
    return viewerbench::KeptPage<CategoryBenchPage>(
        std::tuple<int, int, long, int, long>{chartType, kind, n, series, kept},
        [=] { return std::make_unique<CategoryBenchPage>(chartType, kind, n, series, kept); });
}

void CategoryChartIntoPDF(benchmark::State& state, int chartType, int kind, int series, long kept)
{
    const long n = state.range(0);
    CategoryBenchPage& page = CategoryBenchPageFor(chartType, kind, n, series, kept);
    const double bytes =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("category_business") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void CategoryChartIntoImage(benchmark::State& state, int chartType, int kind, int series, long kept)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, CategoryBenchPageFor(chartType, kind, n, series, kept).viewer, n);
}

#define CATEGORY_TO_1E6 RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
BENCHMARK_CAPTURE(CategoryChartIntoPDF, chart2_columns, bxXValueHistID, 1, 5, 0)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoImage, chart2_columns, bxXValueHistID, 1, 5, 0)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoPDF, chart2_areas, bxXValueHistID, 2, 5, 0)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoImage, chart2_areas, bxXValueHistID, 2, 5, 0)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoPDF, chart3_columns, bxYValueHistID, 1, 5, 0)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoImage, chart3_areas, bxYValueHistID, 2, 5, 0)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoPDF, chart99_filtered_to_1000, bxLineCat_Y_Val_X_Cat_Line_ID, 0, 3, 1000)
    ->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoImage, chart99_filtered_to_1000, bxLineCat_Y_Val_X_Cat_Line_ID, 0, 3, 1000)
    ->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoPDF, chart118_filtered_to_1000, bxLineCat_2Y_Val_X_Cat_Line_ID, 0, 3, 1000)
    ->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(CategoryChartIntoImage, chart118_filtered_to_1000, bxLineCat_2Y_Val_X_Cat_Line_ID, 0, 3, 1000)
    ->CATEGORY_TO_1E6;
// 100 series over 100 and 1,000 categories.
BENCHMARK_CAPTURE(CategoryChartIntoPDF, chart99_by_100_series, bxLineCat_Y_Val_X_Cat_Line_ID, 0, 100, 0)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(CategoryChartIntoImage, chart99_by_100_series, bxLineCat_Y_Val_X_Cat_Line_ID, 0, 100, 0)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Chart 120: P pies (one a variable) of 101 slices each, labels shown and placed by hand,
// with the legend; into a PDF, into an image, and the screen pass with a rubber band over
// the first pie applied in every drawing. Expected growth: P.
struct Pie3DBenchPage : viewerbench::BenchViewer {
    static std::vector<HeadlessColumn> Columns(long pies)
    {
        uint32_t seed = 120;
        std::vector<HeadlessColumn> columns{{"name", kBXSubText, {}}};
        for (int i = 0; i < 101; ++i) columns[0].values.push_back("r" + std::to_string(i));
        for (long p = 0; p < pies; ++p) {
            HeadlessColumn c{"p" + std::to_string(p), kBXSubNumbers, {}};
            for (int i = 0; i < 101; ++i) c.values.push_back(std::to_string(1 + viewerbench::Next(&seed) % 1000));
            columns.push_back(c);
        }
        return columns;
    }
    explicit Pie3DBenchPage(long pies) : BenchViewer(std::vector<std::vector<HeadlessColumn>>{Columns(pies)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 3, 4)) std::abort();
        viewer->chart.nameVariable = 0;
        std::vector<long> all;
        for (long p = 0; p < pies; ++p) all.push_back(1 + p);
        SetPaletteValues(viewer, {0, 0.05, 60, 0.1}, {0, 1, 0, 1}, {1, 2, 3, 5});
        SetSelectionLists(viewer, {all});
        SetVariablePicks(viewer, 1, -1);
        int ok = 0;
        delete viewer->mirrors.pieOffsets[1];
        viewer->mirrors.pieOffsets[1] = new Bx_XYOffset_Vector(101, &ok);
        for (long i = 0; ok && i < 101; ++i) viewer->mirrors.pieOffsets[1]->SetNamflag(1, i);
        viewer->chart.legendOn = 1;
        RunTheScreenPass(viewer);
    }
};

Pie3DBenchPage& Pie3DBenchPageFor(long pies)
{
    return viewerbench::KeptPage<Pie3DBenchPage>(std::tuple<long>{pies}, [=] { return std::make_unique<Pie3DBenchPage>(pies); });
}

void Pie3DChartIntoPDF(benchmark::State& state)
{
    const long pies = state.range(0);
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, Pie3DBenchPageFor(pies).viewer,
                                                              BenchFolderFor("category_business") + "/pies.pdf", pies);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void Pie3DChartIntoImage(benchmark::State& state)
{
    const long pies = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, Pie3DBenchPageFor(pies).viewer, pies);
}

void Pie3DChartScreenWithRubberBand(benchmark::State& state)
{
    const long pies = state.range(0);
    BXGraphicsViewerWindow* viewer = Pie3DBenchPageFor(pies).viewer;
    const longRect f = viewer->chart.frame;
    const int16_t h = static_cast<int16_t>(f.left + viewer->drawing.globalOffset[0] + 20),
                  v = static_cast<int16_t>(f.top + viewer->drawing.globalOffset[1] + 20);
    const Rect band{v, h, static_cast<int16_t>(v + 60), static_cast<int16_t>(h + 60)};
    for (auto _ : state) {
        viewer->StoreThePendingChartSelection(band, 0, 0, 0);
        RunTheScreenPass(viewer);
    }
    state.SetComplexityN(pies);
}

BENCHMARK(Pie3DChartIntoPDF)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(Pie3DChartIntoImage)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(Pie3DChartScreenWithRubberBand)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Chart 128 (the parallel-axis chart): N objects x 20 variables, one line each; charts 133
// and 140 (waterfall lines and areas) with N rows x 5 and 20 series; chart 144 (the
// pseudo-surface) with N rows x 5 series, (N - 1) x 4 quadrilaterals. Same columns as the
// histograms (uniform values over a shuffled position). Expected growth: N (128: N x 20
// segments; the waterfalls sort the rows once, N log N, and thin their lines to the pixels).
struct BusinessBenchPage : viewerbench::BenchViewer {
    BusinessBenchPage(int chartType, long n, int series)
        : BenchViewer(std::vector<std::vector<HeadlessColumn>>{CategoryBenchColumns(n, series, 0)}, 800, 600)
    {
        std::vector<long> all;
        for (int s = 0; s < series; ++s) all.push_back(2 + s);
        if (chartType == bxMultiLineMultiVarDiagram) {
            // No cell of the chart-type buttons: the list lives in the first cell's memory.
            if (!SetChartTypeThroughGridCell(viewer, 0, 1)) std::abort();
            SetChartTypeByID(viewer, bxMultiLineMultiVarDiagram);
            SetPaletteValues(viewer, {}, {1, 1, 1, 0, 0}, {1, 2});
            SetSelectionLists(viewer, {all});
            SetVariablePicks(viewer, 2, -1);
        } else {
            long column = -1, row = -1;
            if (!viewer->GetCoordinatesForDiaID(chartType, &column, &row) ||
                !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)))
                std::abort();
            SetPaletteValues(viewer, {0.5, 0.5}, {1, 0, 1, 0}, {1});
            SetSelectionLists(viewer, {all});
            SetVariablePicks(viewer, 2, 0);
        }
        viewer->chart.legendOn = 0;
        RunTheScreenPass(viewer);
    }
};

BusinessBenchPage& BusinessBenchPageFor(int chartType, long n, int series)
{
    return viewerbench::KeptPage<BusinessBenchPage>(std::tuple<int, long, int>{chartType, n, series}, [=] {
        return std::make_unique<BusinessBenchPage>(chartType, n, series);
    });
}

void BusinessChartIntoPDF(benchmark::State& state, int chartType, int series)
{
    const long n = state.range(0);
    BusinessBenchPage& page = BusinessBenchPageFor(chartType, n, series);
    const double bytes =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("category_business") + "/business.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void BusinessChartIntoImage(benchmark::State& state, int chartType, int series)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, BusinessBenchPageFor(chartType, n, series).viewer, n);
}

// The parallel-axis chart, the areas' image and the surface start at 10^3 rows, so their
// smallest sizes stay quick.
#define BUSINESS_FROM_1E3 RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(BusinessChartIntoPDF, chart128_by_20, bxMultiLineMultiVarDiagram, 20)->BUSINESS_FROM_1E3;
BENCHMARK_CAPTURE(BusinessChartIntoImage, chart128_by_20, bxMultiLineMultiVarDiagram, 20)->BUSINESS_FROM_1E3;
BENCHMARK_CAPTURE(BusinessChartIntoPDF, chart133_by_5, bx_WaterFallLineSeriesDiagram, 5)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(BusinessChartIntoImage, chart133_by_5, bx_WaterFallLineSeriesDiagram, 5)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(BusinessChartIntoPDF, chart133_by_20, bx_WaterFallLineSeriesDiagram, 20)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(BusinessChartIntoPDF, chart140_by_5, bx_WaterFallAreaSeriesDiagram, 5)->CATEGORY_TO_1E6;
BENCHMARK_CAPTURE(BusinessChartIntoImage, chart140_by_5, bx_WaterFallAreaSeriesDiagram, 5)->BUSINESS_FROM_1E3;
BENCHMARK_CAPTURE(BusinessChartIntoPDF, chart140_by_20, bx_WaterFallAreaSeriesDiagram, 20)->BUSINESS_FROM_1E3;
BENCHMARK_CAPTURE(BusinessChartIntoPDF, chart144_by_5, bx_WaterFallPseudoSurfaceDiagram, 5)->BUSINESS_FROM_1E3;
BENCHMARK_CAPTURE(BusinessChartIntoImage, chart144_by_5, bx_WaterFallPseudoSurfaceDiagram, 5)->BUSINESS_FROM_1E3;

}  // namespace
