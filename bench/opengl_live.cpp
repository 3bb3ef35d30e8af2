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
// - SurfaceMatrixImage: chart 18 (the surface matrix) of C columns by R rows, its print pass
//   into an 800 x 600 image (surface, mesh, axis box, labels and legend), without and with
//   contour lines, at 100 x 100, 100 x 1,000 and 1,000 x 1,000 values.
// - SurfaceMatrixWindowFrame: its live frame (an azimuth slider report) over a 1600 x 1200
//   pane at the same sizes.
// - SurfaceWindowFrame: chart 43's live frame (one triangulated surface) at 10^4 and 10^5.
// Values uniform 0 ... 100 (fixed seeds); the vector form's partners are as many again; the
// matrix is 50 + 30 sin(0.05 r) cos(0.07 c). The mplot3d peers are
// bench/peers/opengl_chart_peers.py. Expected growth: linear in rows (in cells).
#include "ViewerBench.h"

#include "platform/gl/GLContext.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <cstdio>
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
    SetChartTypeByID(v, bx3DScatterID, 4, 6);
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
    auto page = std::make_unique<BenchViewer>(
        std::vector<std::vector<HeadlessColumn>>{SeriesColumns(categories, series, 10)}, 1700, 1340);
    BXGraphicsViewerWindow* v = page->viewer;
    ShowTheThreeDBars(v, series, 1);
    TimeTheWindowFrames(state, v, categories * series, [v] { v->DrawTheThreedHistogramStandNew(nullptr); });
}
BENCHMARK(BarChartWindowFrame)->Args({100, 40})->Unit(benchmark::kMillisecond);

// Chart 18 over `columns` variables of `rows` objects.
std::unique_ptr<BenchViewer> SurfaceMatrixPage(long columns, long rows, bool contours, int width, int height)
{
    std::vector<HeadlessColumn> sheet;
    char text[32];
    for (long c = 0; c < columns; ++c) {
        HeadlessColumn column{"c" + std::to_string(c), kBXSubNumbers, {}};
        column.values.reserve(static_cast<size_t>(rows));
        for (long r = 0; r < rows; ++r) {
            std::snprintf(text, sizeof text, "%.4f", 50 + 30 * std::sin(0.05 * r) * std::cos(0.07 * c));
            column.values.emplace_back(text);
        }
        sheet.push_back(std::move(column));
    }
    auto page = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{sheet}, width, height);
    BXGraphicsViewerWindow* v = page->viewer;
    if (!SetChartTypeThroughGridCell(v, 2, 7)) std::abort();
    v->chart.chartType = bxContour3DID;
    v->chart.paletteLayout = 3;
    LoadAColourRamp(v);
    std::vector<long> all;
    for (long c = 0; c < columns; ++c) all.push_back(c);
    SetSelectionLists(v, {all});
    // Pop-ups Flip, Add (colour by height), Mesh, Show, Edges; check box 2 the contour lines.
    SetPaletteValues(v, {30, 40, 1, 1, 0}, {0, 0, contours ? 1 : 0, 0}, {1, 1, 1, 1, 3});
    v->SetThreeDViewValue(kThreeDElevation, 30);
    v->SetThreeDViewValue(kThreeDAzimuth, 40);
    v->SetThreeDViewValue(kThreeDRoll, 0);
    v->SetThreeDViewValue(kThreeDXYScaling, 1);
    v->SetThreeDViewValue(kThreeDZScaling, 1);
    v->chart.integerSettings[kDrawTheThreeDAxesSetting] = 1;
    v->chart.legendOn = 1;
    return page;
}

void SurfaceMatrixImage(benchmark::State& state)
{
    const long columns = state.range(0), rows = state.range(1);
    auto page = SurfaceMatrixPage(columns, rows, state.range(2) != 0, 900, 800);
    RunTheScreenPass(page->viewer);
    TimeThePrintPassIntoImage(state, page->viewer, columns * rows);
}
BENCHMARK(SurfaceMatrixImage)
    ->Args({10, 10, 0})
    ->ArgsProduct({{100}, {100, 1000}, {0, 1}})
    ->Args({1000, 1000, 0})
    ->Args({1000, 1000, 1})
    ->Unit(benchmark::kMillisecond);

// Slider reports as a drag sends them (the azimuth a little further each time), handled by
// the live path on the window context it keeps.
void TimeTheSliderReports(benchmark::State& state, BXGraphicsViewerWindow* v, long items)
{
    double azimuth = 40;
    v->ImmediateActionSliderValueChanged(1, azimuth);
    if (v->openGL.state != BXGraphicsViewerWindow::kBXWindowContext) {
        state.SkipWithError("no window context");
        return;
    }
    for (auto _ : state) {
        azimuth += 0.5;
        v->ImmediateActionSliderValueChanged(1, azimuth);
    }
    state.counters["context_kept"] = v->openGL.state == BXGraphicsViewerWindow::kBXWindowContext ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * items);
    v->DeleteBXContext();
}

void SurfaceMatrixWindowFrame(benchmark::State& state)
{
    const long columns = state.range(0), rows = state.range(1);
    auto page = SurfaceMatrixPage(columns, rows, state.range(2) != 0, 1700, 1340);
    page->viewer->well.printableArea = page->viewer->chart.frame = longRect{60, 1260, 60, 1660};
    TimeTheSliderReports(state, page->viewer, columns * rows);
}
BENCHMARK(SurfaceMatrixWindowFrame)
    ->ArgsProduct({{100}, {100, 1000}, {0, 1}})
    ->Args({1000, 1000, 0})
    ->Args({1000, 1000, 1})
    ->Unit(benchmark::kMillisecond);

void SurfaceWindowFrame(benchmark::State& state)
{
    const long rows = state.range(0);
    uint32_t seed = 43;
    std::vector<HeadlessColumn> columns;
    for (const char* name : {"x", "y", "z"}) columns.push_back(HeadlessColumn{name, kBXSubNumbers, {}});
    for (long i = 0; i < rows; ++i) {
        const double x = (Next(&seed) % 10000) / 100.0, y = (Next(&seed) % 10000) / 100.0;
        columns[0].values.push_back(std::to_string(x));
        columns[1].values.push_back(std::to_string(y));
        columns[2].values.push_back(std::to_string(x * x / 100 + 3 * y));
    }
    auto page = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{columns}, 1700, 1340);
    BXGraphicsViewerWindow* v = page->viewer;
    if (!SetChartTypeThroughGridCell(v, 2, 7)) std::abort();
    v->chart.chartType = bxContour3DIDXY;
    v->chart.paletteLayout = 3;
    LoadAColourRamp(v);
    SetVariablePicks(v, 0, 1, 2);
    SetSelectionLists(v, {{}, {}, {2}, {}});
    SetPaletteValues(v, {30, 40, 1, 1, 0}, {1, 0, 0}, {2});
    v->SetThreeDViewValue(kThreeDElevation, 30);
    v->SetThreeDViewValue(kThreeDAzimuth, 40);
    v->SetThreeDViewValue(kThreeDRoll, 0);
    v->SetThreeDViewValue(kThreeDXYScaling, 1);
    v->SetThreeDViewValue(kThreeDZScaling, 1);
    v->well.printableArea = v->chart.frame = longRect{60, 1260, 60, 1660};
    TimeTheSliderReports(state, v, rows);
}
BENCHMARK(SurfaceWindowFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace opengllivebench
