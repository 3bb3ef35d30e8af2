// The stacked column and bar charts (8 and 9) through the viewer's whole print pass, as a
// print or a PDF export runs it: the page of one chart and size built once and kept, then
// printed into a PDF file and into an 800 x 600 image. Workloads (fixed seed):
// - chart 8, stacked columns of 3 variables, N = 10^4, 10^5, 10^6 rows of which a filter
//   keeps 1,000 (the most the chart draws): expected growth N (the data view's pass);
// - charts 8 and 9 over 1,000 objects x V = 10 and 100 variables, stacked, as areas and as
//   lines with markers (clustered columns of so many objects are too narrow to draw), every
//   tenth object selected: expected growth V;
// - chart 105 over 100 and 1,000 objects, 5 column and 5 line variables on a second axis:
//   expected growth N.
// The PDF's size is a counter.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Columns: the category "x" (the row number), the "keep" flag (1 for `kept` rows spread
// over the sheet, all when kept is 0), then the variables v0 ... of values 0.01 to 100.
std::vector<HeadlessColumn> StackedBenchColumns(long n, int variables, long kept)
{
    uint32_t seed = 86;
    std::vector<HeadlessColumn> columns{{"x", kBXSubNumbers, {}}, {"keep", kBXSubNumbers, {}}};
    const long every = kept > 0 ? std::max<long>(1, n / kept) : 1;
    char text[32];
    for (long i = 0; i < n; ++i) {
        columns[0].values.push_back(std::to_string(i));
        columns[1].values.emplace_back(kept == 0 || (i % every == 0 && i / every < kept) ? "1" : "0");
    }
    for (int s = 0; s < variables; ++s) {
        HeadlessColumn c{"v" + std::to_string(s), kBXSubNumbers, {}};
        c.values.reserve(static_cast<size_t>(n));
        for (long i = 0; i < n; ++i) {
            std::snprintf(text, sizeof text, "%.2f", (1 + viewerbench::Next(&seed) % 10000) / 100.0);
            c.values.emplace_back(text);
        }
        columns.push_back(c);
    }
    return columns;
}

struct StackedBenchPage : viewerbench::BenchViewer {
    StackedBenchPage(int chartType, int mode, long n, int variables, long kept)
        : BenchViewer(std::vector<std::vector<HeadlessColumn>>{StackedBenchColumns(n, variables, kept)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 2,
                                         chartType == bxBarAreaLineCat_Y_Value_X_Cat_ID       ? 1
                                             : chartType == bxBarAreaLineCat_X_Value_Y_Cat_ID ? 2
                                                                                              : chartType - 102))
            std::abort();
        std::vector<long> all;
        for (int s = 0; s < variables; ++s) all.push_back(2 + s);
        if (chartType == bxBarLineCombinationCat_Y_Value_X_Cat_ID) {
            // The first half stacked columns, the second half lines on a second value axis.
            const auto half = all.begin() + variables / 2;
            SetPaletteValues(viewer, {0}, {0, 0, 0, 1}, {mode, 1});
            SetSelectionLists(viewer, {{all.begin(), half}, {half, all.end()}});
            SetVariablePicks(viewer, 2, *half, 0, -1);
        } else {
            SetPaletteValues(viewer, {0}, {0, 0, 0, 0, 0}, {mode, 1});
            SetSelectionLists(viewer, {all});
            SetVariablePicks(viewer, 2, 0, -1);
        }
        for (int s = 0; s < 256; ++s) {
            viewer->chart.markersShown[s] = 1;
            viewer->mirrors.markerTables[0][s] = 2;
        }
        if (kept > 0 && FilterOutRowsWhere(viewer, "Kept rows", "keep", 0) != 1) std::abort();
        std::vector<long> selected;
        for (long i = 0; i < std::min<long>(n, 1000); i += 10) selected.push_back(i);
        SetSelectedRows(viewer, selected);
        viewer->chart.legendOn = 1;
        RunTheScreenPass(viewer);
    }
};

StackedBenchPage& StackedBenchPageFor(int chartType, int mode, long n, int variables, long kept)
{
    return viewerbench::KeptPage<StackedBenchPage>(
        std::tuple<int, int, long, int, long>{chartType, mode, n, variables, kept},
        [=] { return std::make_unique<StackedBenchPage>(chartType, mode, n, variables, kept); });
}

// The page's print pass into a PDF file, its size a counter.
void StackedPageIntoPDF(benchmark::State& state, StackedBenchPage& page, long size)
{
    const double bytes =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("stacked") + "/passes.pdf", size);
    state.counters["PDF_MB"] = bytes / 1e6;
}

// Rows filtered to 1,000: the size is the rows.
void StackedRowsIntoPDF(benchmark::State& state, int chartType, int mode)
{
    const long n = state.range(0);
    StackedPageIntoPDF(state, StackedBenchPageFor(chartType, mode, n, 3, 1000), n);
}

void StackedRowsIntoImage(benchmark::State& state, int chartType, int mode)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, StackedBenchPageFor(chartType, mode, n, 3, 1000).viewer, n);
}

// 1,000 objects: the size is the variables.
void StackedVariablesIntoPDF(benchmark::State& state, int chartType, int mode)
{
    const int v = static_cast<int>(state.range(0));
    StackedPageIntoPDF(state, StackedBenchPageFor(chartType, mode, 1000, v, 0), v);
}

void StackedVariablesIntoImage(benchmark::State& state, int chartType, int mode)
{
    const int v = static_cast<int>(state.range(0));
    viewerbench::TimeThePrintPassIntoImage(state, StackedBenchPageFor(chartType, mode, 1000, v, 0).viewer, v);
}

#define STACKED_ROWS RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
#define STACKED_VARIABLES Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(StackedRowsIntoPDF, chart8_filtered_to_1000, bxBarAreaLineCat_Y_Value_X_Cat_ID, 1)->STACKED_ROWS;
BENCHMARK_CAPTURE(StackedRowsIntoImage, chart8_filtered_to_1000, bxBarAreaLineCat_Y_Value_X_Cat_ID, 1)->STACKED_ROWS;
BENCHMARK_CAPTURE(StackedVariablesIntoPDF, chart8_stacked, bxBarAreaLineCat_Y_Value_X_Cat_ID, 1)->STACKED_VARIABLES;
BENCHMARK_CAPTURE(StackedVariablesIntoImage, chart8_stacked, bxBarAreaLineCat_Y_Value_X_Cat_ID, 1)->STACKED_VARIABLES;
BENCHMARK_CAPTURE(StackedVariablesIntoPDF, chart8_areas, bxBarAreaLineCat_Y_Value_X_Cat_ID, 3)->STACKED_VARIABLES;
BENCHMARK_CAPTURE(StackedVariablesIntoImage, chart8_areas, bxBarAreaLineCat_Y_Value_X_Cat_ID, 3)->STACKED_VARIABLES;
BENCHMARK_CAPTURE(StackedVariablesIntoPDF, chart8_lines, bxBarAreaLineCat_Y_Value_X_Cat_ID, 4)->STACKED_VARIABLES;
BENCHMARK_CAPTURE(StackedVariablesIntoImage, chart8_lines, bxBarAreaLineCat_Y_Value_X_Cat_ID, 4)->STACKED_VARIABLES;
BENCHMARK_CAPTURE(StackedVariablesIntoImage, chart9_stacked, bxBarAreaLineCat_X_Value_Y_Cat_ID, 1)->STACKED_VARIABLES;
// Chart 105: 5 stacked column variables and 5 line variables with markers on a second value
// axis over 100 and 1,000 objects: the size is the objects.
void StackedObjectsIntoPDF(benchmark::State& state, int chartType, int mode)
{
    const long n = state.range(0);
    StackedPageIntoPDF(state, StackedBenchPageFor(chartType, mode, n, 10, 0), n);
}

void StackedObjectsIntoImage(benchmark::State& state, int chartType, int mode)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, StackedBenchPageFor(chartType, mode, n, 10, 0).viewer, n);
}

#define STACKED_OBJECTS Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(StackedObjectsIntoPDF, chart105_5_and_5, bxBarLineCombinationCat_Y_Value_X_Cat_ID, 1)
    ->STACKED_OBJECTS;
BENCHMARK_CAPTURE(StackedObjectsIntoImage, chart105_5_and_5, bxBarLineCombinationCat_Y_Value_X_Cat_ID, 1)
    ->STACKED_OBJECTS;

}  // namespace
