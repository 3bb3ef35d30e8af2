// A worksheet's column message on a page of 20 charts over 500 variables: every chart's 144
// remembered cells, each with eight selection lists, follow the variables to their
// positions. And the layer manager's fill of every row of a page of drawn objects, which
// must grow near-linearly with the rows.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/PointerList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/PaletteRecords.h"
#include "model/registry/SourceUserMessage.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/LiveChartOrOtherProperty.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void MakeTheApplication()
{
    EnsureTheChartingApplication();
}

// Only the message itself is timed. Before that, all charts are made and their cells filled, so
// that each message has selection lists to carry over.
void ColumnMessageOnTwentyCharts(benchmark::State& state)
{
    MakeTheApplication();
    std::vector<HeadlessColumn> columns;
    // The names run from v1000 to v1499: all distinct and of one length.
    for (int v = 0; v < 500; ++v) columns.push_back({"v" + std::to_string(1000 + v), kBXSubNumbers, {"1", "2"}});
    auto* source = new HeadlessWorksheet("Bench", columns);
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (status != 1) state.SkipWithError("the viewer was not made");
    while (viewer->HowmanyViewerLiveChartsInSwapSpace() < 20)
        if (AddChart(viewer) < 0) {
            state.SkipWithError("no chart could be added");
            break;
        }
    // Fifty positions, 0, 10, … 490, spread over the whole range and all below the 500 columns.
    std::vector<long> list;
    for (long k = 0; k < 50; ++k) list.push_back(k * 10);
    const long active = viewer->pages.activeChart;
    // The active chart's settings are stored back before the loop loads other charts into the
    // viewer; otherwise loading chart 0 would replace them unsaved.
    viewer->ShuffleOutCurrentChartToChartList(active);
    for (long c = 0; c < viewer->HowmanyViewerLiveChartsInSwapSpace(); ++c) {
        viewer->ShuffleInThisChartFromChartList(c);
        // The memory reached here is that of the chart just shuffled in, so the lists must be set
        // before it is shuffled out again. A cell that returns null is passed over.
        for (long column = 0; column < kChartTypeButtonCount; ++column)
            for (long row = 0; row < kChartTypeGridRows; ++row)
                if (DiagramSpecificParameters* memory = viewer->PaletteMemoryOfCell(column, row))
                    for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j)
                        memory->MakeACopyOfTheSelectionList(j, list.data(), static_cast<long>(list.size()));
        viewer->ShuffleOutCurrentChartToChartList(c);
    }
    viewer->ShuffleInThisChartFromChartList(active);
    for (auto _ : state) viewer->MessageFromSourceToUser(kSourceVariablesChanged, source, nullptr);
    // One message counts as 20 charts × 144 cells × 8 lists = 23,040 items.
    state.SetItemsProcessed(state.iterations() * 20 * 144 * 8);
    delete viewer;
    delete source;
}
BENCHMARK(ColumnMessageOnTwentyCharts)->Unit(benchmark::kMillisecond);

void LayerManagerFill(benchmark::State& state)
{
    MakeTheApplication();
    auto* source = new HeadlessWorksheet("Bench", {{"x", kBXSubNumbers, {"1", "2", "3"}}});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (status != 1) state.SkipWithError("the viewer was not made");
    const long rows = state.range(0);
    for (long k = 0; k < rows; ++k) {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(static_cast<int>(k % 10));
        // longRect takes top, bottom, left, right, unlike Rect. Object 1234 gets state 4 and spans
        // 234 to 254 down and 10 to 90 across; from object 500 on, the frames repeat.
        longRect frame{static_cast<int32_t>(k % 500), static_cast<int32_t>(k % 500 + 20), 10, 90};
        o->SetFrame(&frame);
        viewer->pages.objects->Push(o);
    }
    LiveChartOrOtherProperty row;
    // The palette fills every row in one pass, which reads the page from one index.
    for (auto _ : state) {
        // Made anew in each iteration, so its own cost is timed with the fills; its scope must
        // enclose the whole inner loop.
        BXGraphicsViewerWindow::LayerRowsPass pass(viewer);
        for (long k = 0; k < rows; ++k) benchmark::DoNotOptimize(viewer->FillInLiveChartOrOtherProperty(0, k, &row));
    }
    state.SetItemsProcessed(state.iterations() * rows);
    // The fit needs the row count of each run. From 1,000 to 100,000 rows a linear fill takes
    // about 100 times as long; one that searched the page for every row would take about 10,000
    // times.
    state.SetComplexityN(rows);
    delete viewer;
    delete source;
}
BENCHMARK(LayerManagerFill)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
