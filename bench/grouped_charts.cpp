// The grouped box charts and the dot plot through the viewer's whole print pass, as a print
// or a PDF export runs it: chart 84 over one variable of N rows (normal, fixed seed) split
// by a grouping text of 10 categories, in the box form with outliers, the box-percentile
// form and the mean diamonds; chart 135 over the same values by 2 x 5 groups; chart 127 over
// N values; chart 143 over N values in 10 groups, chart 137 over 3 repeated measures of N
// objects (lines and dots), chart 145 over N rows of 3 variables in 5 x 4 cells (bars with
// error bars). Expected growth: the dense split cells make the work rows x cells, linear in N;
// the cells' sorts add N log N.
// N = 10^4, 10^5, 10^6.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<HeadlessColumn> GroupedColumns(long n)
{
    std::mt19937 random(89u);
    std::normal_distribution<double> normal(50, 10);
    HeadlessColumn x{"x", kBXSubNumbers, {}}, g{"g", kBXSubText, {}}, h{"h", kBXSubText, {}};
    x.values.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        x.values.push_back(std::to_string(normal(random)));
        g.values.push_back(std::string(1, static_cast<char>('A' + i % 10)));
        h.values.push_back(std::string(1, static_cast<char>('a' + i % 2)));
    }
    return {x, g, h};
}

struct GroupedPage : viewerbench::BenchViewer {
    GroupedPage(long n, int chartType, int type) : BenchViewer({GroupedColumns(n)}, 800, 600)
    {
        // Chart 84 through its chart-type cell, the others by number.
        if (chartType == bxBoxAndWhiskerByGroup)
            SetChartTypeThroughGridCell(viewer, 7, 6);
        else
            SetChartTypeByID(viewer, chartType);
        if (chartType == bxBoxAndWhiskerByGroup) {
            SetSelectionLists(viewer, {{0}, {1}});
            SetVariablePicks(viewer, 0, 1);
            SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {type, 3, 1, 2});
        } else if (chartType == bx_2Way_Split_BW_BarEtc_Diagram) {
            SetVariablePicks(viewer, 0, 2, 1);
            SetPaletteValues(viewer, {}, {0, 0, 0, 0}, {type, 3, 1, 1});
        } else {
            SetVariablePicks(viewer, 0, -1);
            SetPaletteValues(viewer, {1.0}, {0}, {1, 1});
        }
        RunTheScreenPass(viewer);
    }
};

GroupedPage& PageFor(long n, int chartType, int type)
{
    return viewerbench::KeptPage<GroupedPage>(std::pair<long, int>{n, chartType * 100 + type}, [n, chartType, type] {
        return std::make_unique<GroupedPage>(n, chartType, type);
    });
}

void GroupedChartsPrintIntoPDF(benchmark::State& state, int chartType, int type)
{
    const long n = state.range(0);
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, PageFor(n, chartType, type).viewer,
                                                              BenchFolderFor("grouped") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void GroupedChartsPrintIntoImage(benchmark::State& state, int chartType, int type)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, PageFor(n, chartType, type).viewer, n);
}

#define GROUPED_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
// Three normal variables, a grouping of 10 categories and two factors of 5 and 4.
std::vector<HeadlessColumn> MeasureColumns(long n)
{
    std::mt19937 random(137u);
    std::normal_distribution<double> normal(50, 10);
    std::vector<HeadlessColumn> c{{"a", kBXSubNumbers, {}}, {"b", kBXSubNumbers, {}}, {"c", kBXSubNumbers, {}},
                                  {"g", kBXSubText, {}},    {"f", kBXSubText, {}},    {"e", kBXSubText, {}}};
    for (HeadlessColumn& column : c) column.values.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) c[static_cast<size_t>(k)].values.push_back(std::to_string(normal(random) + 5 * k));
        c[3].values.push_back(std::string(1, static_cast<char>('A' + i % 10)));
        c[4].values.push_back(std::string(1, static_cast<char>('p' + i % 5)));
        c[5].values.push_back(std::string(1, static_cast<char>('u' + (i / 5) % 4)));
    }
    return c;
}

struct MeasurePage : viewerbench::BenchViewer {
    MeasurePage(long n, int chartType) : BenchViewer({MeasureColumns(n)}, 800, 600)
    {
        // No cell of their own: the lists are the selected cell's, as a viewer file has it.
        SetChartTypeThroughGridCell(viewer, 7, 6);
        SetChartTypeByID(viewer, chartType);
        if (chartType == bx_MultiComparisonIndependentFreescale_TimeSeries) {
            SetPaletteValues(viewer, {1.0, 0.1, 0.0}, {0, 0, 1}, {1, 1, 1});
            SetVariablePicks(viewer, 0, 3);
        } else if (chartType == bx_MultiComparisonFreescale_TimeSeries) {
            SetPaletteValues(viewer, {1.0, 0.1, 0.0}, {0, 0, 0, 0, 1}, {1, 1, 1});
            SetSelectionLists(viewer, {{0, 1, 2}});
            SetVariablePicks(viewer, 0, -1);
        } else {
            SetPaletteValues(viewer, {1.0, 1.0, 1.0}, {}, {0, 2});
            SetSelectionLists(viewer, {{0, 1, 2}});
            SetVariablePicks(viewer, 0, 4, 5);
        }
        RunTheScreenPass(viewer);
    }
};

void MeasureChartsPrintIntoImage(benchmark::State& state, int chartType)
{
    const long n = state.range(0);
    MeasurePage& page = viewerbench::KeptPage<MeasurePage>(
        std::pair<long, int>{n, chartType}, [n, chartType] { return std::make_unique<MeasurePage>(n, chartType); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer,
                                           chartType == bx_MultiComparisonIndependentFreescale_TimeSeries ? n : 3 * n);
}

BENCHMARK_CAPTURE(GroupedChartsPrintIntoPDF, box84_outliers, bxBoxAndWhiskerByGroup, 1)->GROUPED_SIZES;
BENCHMARK_CAPTURE(GroupedChartsPrintIntoImage, box84_outliers, bxBoxAndWhiskerByGroup, 1)->GROUPED_SIZES;
BENCHMARK_CAPTURE(GroupedChartsPrintIntoImage, box84_percentile, bxBoxAndWhiskerByGroup, 3)->GROUPED_SIZES;
BENCHMARK_CAPTURE(GroupedChartsPrintIntoImage, box84_diamonds, bxBoxAndWhiskerByGroup, 13)->GROUPED_SIZES;
BENCHMARK_CAPTURE(GroupedChartsPrintIntoPDF, box135_outliers, bx_2Way_Split_BW_BarEtc_Diagram, 1)->GROUPED_SIZES;
BENCHMARK_CAPTURE(GroupedChartsPrintIntoImage, box135_outliers, bx_2Way_Split_BW_BarEtc_Diagram, 1)->GROUPED_SIZES;
BENCHMARK_CAPTURE(GroupedChartsPrintIntoPDF, dots127, bxDotPlotDiagram, 1)->GROUPED_SIZES;
BENCHMARK_CAPTURE(GroupedChartsPrintIntoImage, dots127, bxDotPlotDiagram, 1)->GROUPED_SIZES;
BENCHMARK_CAPTURE(MeasureChartsPrintIntoImage, slots143, bx_MultiComparisonIndependentFreescale_TimeSeries)
    ->GROUPED_SIZES;
BENCHMARK_CAPTURE(MeasureChartsPrintIntoImage, repeated137, bx_MultiComparisonFreescale_TimeSeries)->GROUPED_SIZES;
BENCHMARK_CAPTURE(MeasureChartsPrintIntoImage, means145, bx_3_Way_MeanBarChart)->GROUPED_SIZES;

}  // namespace
