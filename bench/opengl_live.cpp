// The 3-D scatter chart with walls and the live frames of a slider drag. Workloads:
// - WallsScatterImage: chart 5's print pass (boxes rendered offscreen, grids, label anchors
//   by feedback, hit places by the CPU projection, the image copied, labels and legend
//   drawn) into an 800 x 600 image for 10^4, 10^5 and 10^6 rows, in the 3-D form (1), the
//   vector form with end boxes (2) and with flat markers (form 1, "Use 2D Markers").
// - WallsWindowFrame: one live frame of chart 5 as a slider report draws it, its core with
//   no port and the window context current over a 1600 x 1200 pane, for 10^4, 10^5 and
//   10^6 rows (target: 50 ms at 10^5).
// - BarChartWindowFrame: the 3-D bar chart's live frame (plain boxes drawn directly) over
//   the same pane for 100 categories of 40 series.
// Values uniform 0 ... 100 (fixed seeds); the vector form's partners are as many again.
// Expected growth: linear in rows.
#include "ViewerBench.h"

#include "platform/gl/GLContext.h"
#include "viewer/records/ChartSettingCodes.h"

#include <string>
#include <vector>

namespace opengllivebench {

using namespace viewerbench;

// form: pop-up 0; flat: "Use 2D Markers".
std::unique_ptr<BenchViewer> WallsPage(long rows, int form, bool flat, int width = 900, int height = 800)
{
    uint32_t seed = 5;
    std::vector<HeadlessColumn> columns;
    for (const char* name : {"x", "y", "z", "x_2", "y_2", "z_2"}) {
        HeadlessColumn c{name, kBXSubNumbers, {}};
        for (long i = 0; i < rows; ++i) c.values.push_back(std::to_string((Next(&seed) % 10000) / 100.0));
        columns.push_back(std::move(c));
    }
    auto page = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{columns}, width, height);
    BXGraphicsViewerWindow* v = page->viewer;
    SetChartTypeByID(v, 5, 4, 6);
    SetVariablePicks(v, 0, 1, 2);
    SetPaletteValues(v, {30, 40}, {flat ? 1 : 0, 0}, {form, 1, 1, 1});
    v->chart.integerSettings[kWallsFlatMarkersSetting] = flat ? 1 : 0;
    // No drop lines (a new chart draws them to the floor and the Y-Z wall until the palette
    // reports its pop-ups).
    for (int k = 0; k < 3; ++k) v->chart.integerSettings[kWallsPlaneConnectionSetting[k]] = 0;
    v->SetThreeDViewValue(kThreeDElevation, 30);
    v->SetThreeDViewValue(kThreeDAzimuth, 40);
    RunTheScreenPass(v);
    return page;
}

void WallsScatterImage(benchmark::State& state)
{
    const long rows = state.range(0);
    auto page = WallsPage(rows, static_cast<int>(state.range(1)), state.range(2) != 0);
    TimeThePrintPassIntoImage(state, page->viewer, rows);
}
BENCHMARK(WallsScatterImage)
    ->Args({10000, 1, 0})
    ->Args({10000, 2, 0})
    ->Args({10000, 1, 1})
    ->Args({100000, 1, 0})
    ->Args({100000, 2, 0})
    ->Args({100000, 1, 1})
    ->Args({1000000, 1, 0})
    ->Args({1000000, 2, 0})
    ->Args({1000000, 1, 1})
    ->Unit(benchmark::kMillisecond);

// Frames of a drag on the kept window context; the first pays for the software
// rasteriser's compiled pipeline and is drawn before the timing.
template <typename Draw>
void TimeTheWindowFrames(benchmark::State& state, BXGraphicsViewerWindow* v, long items, Draw draw)
{
    longRect pane{60, 1260, 60, 1660};
    v->chart.frame = pane;
    if (v->CheckIfWeNeedToInitializeContext(BXGraphicsViewerWindow::kBXWindowContext, &pane) != 1) {
        state.SkipWithError("no window context");
        return;
    }
    draw();
    for (auto _ : state) {
        v->CheckIfWeNeedToInitializeContext(BXGraphicsViewerWindow::kBXWindowContext, &pane);
        draw();
    }
    state.counters["context_kept"] = v->openGL.state == BXGraphicsViewerWindow::kBXWindowContext ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * items);
    v->DeleteBXContext();
}

void WallsWindowFrame(benchmark::State& state)
{
    const long rows = state.range(0);
    auto page = WallsPage(rows, 1, false, 1700, 1340);
    BXGraphicsViewerWindow* v = page->viewer;
    TimeTheWindowFrames(state, v, rows, [v] { v->DrawTheThreedSpinWalls(nullptr); });
}
BENCHMARK(WallsWindowFrame)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BarChartWindowFrame(benchmark::State& state)
{
    const long categories = state.range(0), series = state.range(1);
    uint32_t seed = 10;
    std::vector<HeadlessColumn> columns;
    for (long j = 0; j < series; ++j) {
        HeadlessColumn c{"s" + std::to_string(j), kBXSubNumbers, {}};
        for (long i = 0; i < categories; ++i) c.values.push_back(std::to_string((Next(&seed) % 10000) / 100.0));
        columns.push_back(std::move(c));
    }
    auto page = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{columns}, 1700, 1340);
    BXGraphicsViewerWindow* v = page->viewer;
    if (!SetChartTypeThroughGridCell(v, 2, 7)) std::abort();
    std::vector<long> all;
    for (long j = 0; j < series; ++j) all.push_back(j);
    SetSelectionLists(v, {all});
    v->chart.picks[0] = 0;
    v->chart.picks[1] = -1;
    SetPaletteValues(v, {45, 45, 12.5, 0.15}, {0, 0, 0, 0}, {1});
    TimeTheWindowFrames(state, v, categories * series, [v] { v->DrawTheThreedHistogramStandNew(nullptr); });
}
BENCHMARK(BarChartWindowFrame)->Args({100, 40})->Unit(benchmark::kMillisecond);

}  // namespace opengllivebench
