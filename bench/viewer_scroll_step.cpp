// One scroll step of the viewer's page: the bar moves by an arrow step and the whole page is
// drawn again. Workload: a page of 20 scatter charts (chart type 24), each over the same
// worksheet of N rows (x = row, y = a fixed pseudo-random value), in a 900 x 700 window at
// 100 %, so the page is taller than the window. Sizes N = 10^3 and 10^4 (the case);
// a step draws every chart's N points, so the time should grow linearly in N (fitted).
#include "ViewerBench.h"

#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr long kCharts = 20;

std::vector<HeadlessColumn> RowsAndNoise(long rows)
{
    std::mt19937 random(11);
    std::vector<std::string> xs, ys;
    for (long r = 0; r < rows; ++r) {
        xs.push_back(std::to_string(r));
        ys.push_back(std::to_string(random() % 10000));
    }
    return {{"x", kBXSubNumbers, xs}, {"y", kBXSubNumbers, ys}};
}

struct ScrolledPage : viewerbench::BenchViewer {
    explicit ScrolledPage(long rows) : BenchViewer({RowsAndNoise(rows)}, 900, 700, viewerbench::kScale100)
    {
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetVariablePicks(viewer, 0, 1);
        while (viewer->HowmanyViewerLiveChartsInSwapSpace() < kCharts) {
            if (AddChart(viewer, 24) < 0) break;
            SetVariablePicks(viewer, 0, 1);
        }
        RunTheScreenPass(viewer);
        viewer->CheckScrollBarSettings();
        if (!IsControlActive(viewer->controls.verticalScrollBar)) std::abort();
    }
};

void ScrollStepOverTwentyCharts(benchmark::State& state)
{
    ScrolledPage page(state.range(0));
    ControlRef bar = page.viewer->controls.verticalScrollBar;
    int16_t part = 21;   // down; back up at the end, so every step moves
    for (auto _ : state) {
        if (GetControl32BitValue(bar) >= GetControl32BitMaximum(bar)) part = 20;
        if (GetControl32BitValue(bar) <= GetControl32BitMinimum(bar)) part = 21;
        page.viewer->ScrollBarActionVerticalRealThing(bar, part);
    }
    state.SetItemsProcessed(state.iterations() * kCharts * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ScrollStepOverTwentyCharts)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
