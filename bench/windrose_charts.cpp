// The wind roses through the viewer's whole print pass, as a print or a PDF export runs it:
// chart 122 over N observations (strengths exponential, directions uniform, fixed seed)
// classed into the default seven classes and sectors of 30°; chart 142 over N sectors of
// six counted classes as stacked areas. Expected growth: classing and counting are linear in
// the observations; the rose sorts its sectors by angle, N log N in the sectors.
// 122: N = 10^4, 10^5, 10^6; 142: N = 36 and 10^4 sectors.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<HeadlessColumn> WindObservationColumns(long n)
{
    std::mt19937 random(122u);
    std::exponential_distribution<double> speed(0.25);
    std::uniform_real_distribution<double> direction(0, 360);
    HeadlessColumn s{"speed", kBXSubNumbers, {}}, d{"direction", kBXSubNumbers, {}};
    s.values.reserve(static_cast<size_t>(n));
    d.values.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        s.values.push_back(std::to_string(speed(random)));
        d.values.push_back(std::to_string(direction(random)));
    }
    return {s, d};
}

// Six classes of counts over n sectors evenly round the turn, the direction last.
std::vector<HeadlessColumn> WindSectorColumns(long n)
{
    std::mt19937 random(142u);
    std::uniform_int_distribution<int> count(0, 40);
    std::vector<HeadlessColumn> columns;
    for (int k = 0; k < 6; ++k) columns.push_back({"class" + std::to_string(k), kBXSubNumbers, {}});
    columns.push_back({"direction", kBXSubNumbers, {}});
    for (long i = 0; i < n; ++i) {
        for (int k = 0; k < 6; ++k) columns[static_cast<size_t>(k)].values.push_back(std::to_string(count(random)));
        columns[6].values.push_back(std::to_string(360.0 * static_cast<double>(i) / static_cast<double>(n)));
    }
    return columns;
}

struct WindRosePage : viewerbench::BenchViewer {
    WindRosePage(long n, int chartType)
        : BenchViewer({chartType == bxWindRoseFrequencyDiagram ? WindObservationColumns(n) : WindSectorColumns(n)}, 800,
                      600)
    {
        if (chartType == bxWindRoseFrequencyDiagram) {
            SetChartTypeByID(viewer, bxWindRoseFrequencyDiagram);
            SetVariablePicks(viewer, 0, 1);
            SetPaletteValues(viewer, {11.25, 30, 0.2}, {0, 0, 1, 1}, {1, 1});
        } else {
            SetChartTypeThroughGridCell(viewer, 6, 4);
            SetSelectionLists(viewer, {{0, 1, 2, 3, 4, 5}});
            SetVariablePicks(viewer, 0, 6);
            SetPaletteValues(viewer, {11.25, 0.2}, {0, 0, 0, 0}, {1, 1});
        }
        RunTheScreenPass(viewer);
    }
};

WindRosePage& WindRosePageFor(long n, int chartType)
{
    return viewerbench::KeptPage<WindRosePage>(std::pair<long, int>{n, chartType},
                                               [n, chartType] { return std::make_unique<WindRosePage>(n, chartType); });
}

void WindRosePrintIntoPDF(benchmark::State& state, int chart)
{
    const long n = state.range(0);
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, WindRosePageFor(n, chart).viewer,
                                                              BenchFolderFor("windrose") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void WindRosePrintIntoImage(benchmark::State& state, int chart)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, WindRosePageFor(n, chart).viewer, n);
}

// One function per chart and output: the smoke run takes each function's smallest case.
void FrequencyRosePrintIntoImage(benchmark::State& state) { WindRosePrintIntoImage(state, 122); }
void FrequencyRosePrintIntoPDF(benchmark::State& state) { WindRosePrintIntoPDF(state, 122); }
void PolarStackedRosePrintIntoImage(benchmark::State& state) { WindRosePrintIntoImage(state, 142); }
void PolarStackedRosePrintIntoPDF(benchmark::State& state) { WindRosePrintIntoPDF(state, 142); }

#define WIND_OBSERVATIONS \
    RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK(FrequencyRosePrintIntoImage)->WIND_OBSERVATIONS;
BENCHMARK(FrequencyRosePrintIntoPDF)->WIND_OBSERVATIONS;
BENCHMARK(PolarStackedRosePrintIntoImage)->Arg(36)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(PolarStackedRosePrintIntoPDF)->Arg(36)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
