// The double-axis charts through the viewer's whole print pass, as a print or a PDF export
// runs it: the page of one chart and size built once and kept, then printed into a PDF file
// and into an 800 x 600 image. Workloads (fixed seed, random walks of unit steps over a
// shared ramp from 100 down to 0, which the sort reverses; the second set's walks start at
// 500 so that its own axis pair carries them):
// - chart 37 (Double Y line series): 1 value variable a set, lines only and lines with
//   markers of one style, at N = 10^4, 10^5, 10^6; 5 variables a set at 10^4 and 10^5;
// - chart 56 (Double X-Y scatter series, the second set along its own ramp): markers, at
//   the same sizes.
// - chart 37 lines with markers and every tenth row selected (selection marks), 10^4 to
//   10^6; with every row's name shown at 10^3 and 10^4 (the label pass finds each entry's row
//   through its map);
// - chart 56 with "Show Object Markers" on, local markers and the legend: 10^3 and 10^4 rows
//   each of its own marker, so that both group legends hold that many distinct markers (the legend stops
//   adding items at its height limit);
// - the screen pass of chart 37 lines at 10^4 and 10^5 rows.
// Expected growth: N log N (both sets are sorted); the one-pixel thinning bounds a line's
// nodes by the pixels it crosses, so the lines-only PDF grows far slower than N. The PDF's
// size is reported as a counter.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using viewerbench::RampColumn;
using viewerbench::RandomWalkColumn;

enum class DoubleAxisLook { Lines, LinesAndMarkers, Scatter, Selected, NamesShown, LocalMarkerLegend };

// Columns: x, x2, then the first set's walks, then the second set's.
std::vector<HeadlessColumn> DoubleAxisBenchColumns(long n, int perSet)
{
    uint32_t seed = 85;
    std::vector<HeadlessColumn> columns{RampColumn("x", n, 100), RampColumn("x2", n, 40)};
    for (int k = 0; k < 2; ++k)
        for (int s = 0; s < perSet; ++s)
            columns.push_back(RandomWalkColumn(std::string(k ? "B" : "A") + std::to_string(s), n, &seed, k ? 500 : 50));
    return columns;
}

struct DoubleAxisPage : viewerbench::BenchViewer {
    DoubleAxisPage(DoubleAxisLook look, long n, int perSet)
        : BenchViewer(std::vector<std::vector<HeadlessColumn>>{DoubleAxisBenchColumns(n, perSet)}, 800, 600)
    {
        const bool scatter = look == DoubleAxisLook::Scatter || look == DoubleAxisLook::LocalMarkerLegend;
        const int chartType = scatter ? bxBinarySeriesHorizontalDoubleYDoubleX : bxHorizontalLineDiaDoubleY;
        long column = -1, row = -1;
        if (!viewer->GetCoordinatesForDiaID(chartType, &column, &row) ||
            !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)))
            std::abort();
        std::vector<long> first, second;
        for (int s = 0; s < perSet; ++s) {
            first.push_back(2 + s);
            second.push_back(2 + perSet + s);
        }
        SetPaletteValues(viewer, {}, {0, 0, 0}, {});
        SetSelectionLists(viewer, {first, second});
        SetVariablePicks(viewer, 2, 2 + perSet, 0, 1);
        for (int k = 0; k < 2; ++k) {
            SwapSeriesSet& set = chartType == bxHorizontalLineDiaDoubleY ? viewer->chart.doubleAxisLine[k]
                                                                         : viewer->chart.doubleAxisScatter[k];
            for (int s = 0; s < 256; ++s) {
                set.lineType[s] = scatter ? 25 : 1;
                set.markersShown[s] = look != DoubleAxisLook::Lines;
                viewer->mirrors.markerTables[(chartType == bxHorizontalLineDiaDoubleY ? 1 : 3) + k][s] = 2;
            }
        }
        viewer->chart.legendOn = 0;
        if (look == DoubleAxisLook::Selected) {
            std::vector<long> rows;
            for (long i = 0; i < n; i += 10) rows.push_back(i);
            SetSelectedRows(viewer, rows);
        }
        if (look == DoubleAxisLook::NamesShown || look == DoubleAxisLook::LocalMarkerLegend) {
            long objects = 0;
            ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&objects);
            for (long i = 0; i < objects; i++) {
                if (look == DoubleAxisLook::NamesShown) {
                    SetNameToBeDrawnFlag(records[i]);
                    continue;
                }
                // Every row a marker of its own: its colour from its number.
                SetEditableSymbol(records[i], i % 20);
                SetEditableSymbolSize(records[i], 4);
                SetObjectSymbolColor(records[i], RGBColor{static_cast<uint16_t>((i * 37) & 0xffff),
                                                          static_cast<uint16_t>((i * 613) & 0xffff),
                                                          static_cast<uint16_t>(i & 0xffff)});
            }
            delete[] records;
        }
        if (look == DoubleAxisLook::LocalMarkerLegend) {
            viewer->SetLocalMarkerInUse(1);
            SetPaletteValues(viewer, {}, {1, 0, 0}, {});
            viewer->chart.legendOn = 1;
            viewer->chart.legendRect[0] = longRect{60, 80, 600, 700};
            viewer->chart.legendRect[1] = longRect{60, 80, 100, 200};
        }
        RunTheScreenPass(viewer);
    }
};

DoubleAxisPage& DoubleAxisPageFor(DoubleAxisLook look, long n, int perSet)
{
    return viewerbench::KeptPage<DoubleAxisPage>(std::tuple<int, long, int>{static_cast<int>(look), n, perSet},
                                                [=] { return std::make_unique<DoubleAxisPage>(look, n, perSet); });
}

void DoubleAxisPrintIntoPDF(benchmark::State& state, DoubleAxisLook look, int perSet)
{
    const long n = state.range(0);
    DoubleAxisPage& page = DoubleAxisPageFor(look, n, perSet);
    const double bytes =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("double_axis") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void DoubleAxisPrintIntoImage(benchmark::State& state, DoubleAxisLook look, int perSet)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, DoubleAxisPageFor(look, n, perSet).viewer, n);
}

// The screen pass as an update of the window runs it.
void DoubleAxisScreenPass(benchmark::State& state)
{
    const long n = state.range(0);
    DoubleAxisPage& page = DoubleAxisPageFor(DoubleAxisLook::Lines, n, 1);
    for (auto _ : state) RunTheScreenPass(page.viewer);
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

#define DOUBLE_AXIS_TO_1E6 RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
#define DOUBLE_AXIS_TO_1E5 RangeMultiplier(10)->Range(10000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
BENCHMARK_CAPTURE(DoubleAxisPrintIntoPDF, chart37_lines, DoubleAxisLook::Lines, 1)->DOUBLE_AXIS_TO_1E6;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoImage, chart37_lines, DoubleAxisLook::Lines, 1)->DOUBLE_AXIS_TO_1E6;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoPDF, chart37_lines_markers, DoubleAxisLook::LinesAndMarkers, 1)->DOUBLE_AXIS_TO_1E6;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoImage, chart37_lines_markers, DoubleAxisLook::LinesAndMarkers, 1)->DOUBLE_AXIS_TO_1E6;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoPDF, chart37_5_series_a_set, DoubleAxisLook::Lines, 5)->DOUBLE_AXIS_TO_1E5;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoPDF, chart56_markers, DoubleAxisLook::Scatter, 1)->DOUBLE_AXIS_TO_1E6;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoImage, chart56_markers, DoubleAxisLook::Scatter, 1)->DOUBLE_AXIS_TO_1E6;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoPDF, chart37_tenth_selected, DoubleAxisLook::Selected, 1)->DOUBLE_AXIS_TO_1E6;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoImage, chart37_tenth_selected, DoubleAxisLook::Selected, 1)->DOUBLE_AXIS_TO_1E6;
BENCHMARK_CAPTURE(DoubleAxisPrintIntoPDF, chart37_names_shown, DoubleAxisLook::NamesShown, 1)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DoubleAxisPrintIntoImage, chart37_names_shown, DoubleAxisLook::NamesShown, 1)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DoubleAxisPrintIntoPDF, chart56_local_marker_legends, DoubleAxisLook::LocalMarkerLegend, 1)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DoubleAxisPrintIntoImage, chart56_local_marker_legends, DoubleAxisLook::LocalMarkerLegend, 1)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleAxisScreenPass)->DOUBLE_AXIS_TO_1E5;

}  // namespace
