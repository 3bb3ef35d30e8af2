// The OpenGL charts. Workloads:
// - ContextBuild: an offscreen context with an 800 x 600 buffer built, cleared, finished and
//   destroyed (what every drawing of these charts pays first).
// - BarChartImage / BarChartPDF: the 3-D bar chart's print pass (record through OpenGL,
//   replay as vector drawing) into an 800 x 600 image or PDF file, for 100 categories of
//   10 and 40 series, in the column (1) and crystal (9) forms; the PDF's bytes a counter.
// - SpinningScatterImage: the spinning scatter's print pass (cubes rendered offscreen, the
//   hit list by the CPU projection, the image copied) into an 800 x 600 image for 10^4,
//   10^5 and 10^6 objects.
// - SpinningScatterWindowFrame: one frame of the spinning scatter as the live redraw draws
//   it: its core with no port and the window context current, a 1600 x 1200 pane, the
//   frame copied into the window, for 10^4, 10^5 and 10^6 objects (target: 50 ms at 10^5).
// Values uniform 0 ... 100 (fixed seeds). Expected growth: linear in cells and objects.
#include "ViewerBench.h"

#include "platform/gl/GLContext.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"

#include <GL/gl.h>

#include <string>
#include <vector>

namespace openglbench {

using namespace viewerbench;

void ContextBuild(benchmark::State& state)
{
    for (auto _ : state) {
        GLContextRef context = GLCreateContext(kGLContextOffscreen);
        if (!context || !GLAttachOffscreen(context, 800, 600)) {
            state.SkipWithError("no OpenGL context");
            if (context) GLDestroyContext(context);
            return;
        }
        glClearColor(1, 1, 1, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        GLDestroyContext(context);
    }
}
BENCHMARK(ContextBuild)->Unit(benchmark::kMillisecond);

std::unique_ptr<BenchViewer> BarPage(long categories, long series, int form)
{
    auto page = std::make_unique<BenchViewer>(
        std::vector<std::vector<HeadlessColumn>>{SeriesColumns(categories, series, 82)}, 900, 800);
    BXGraphicsViewerWindow* v = page->viewer;
    ShowTheThreeDBars(v, series, form);
    v->chart.integerSettings[kThreeDLabelsSetting] = 0;
    v->SetThreeDViewValue(kThreeDElevation, 45);
    v->SetThreeDViewValue(kThreeDAzimuth, 45);
    RunTheScreenPass(v);
    return page;
}

void BarChartImage(benchmark::State& state)
{
    // Each run makes its own page and deletes it before the next: a page kept to the
    // program's exit would outlive the event queue its window belongs to.
    const long categories = state.range(0), series = state.range(1);
    auto page = BarPage(categories, series, static_cast<int>(state.range(2)));
    TimeThePrintPassIntoImage(state, page->viewer, categories * series);
}
BENCHMARK(BarChartImage)->ArgsProduct({{100}, {10, 40}, {1, 9}})->Unit(benchmark::kMillisecond);

void BarChartPDF(benchmark::State& state)
{
    const long categories = state.range(0), series = state.range(1);
    auto page = BarPage(categories, series, static_cast<int>(state.range(2)));
    state.counters["pdf_bytes"] =
        TimeThePrintPassIntoPDF(state, page->viewer, "/tmp/quorel-bench-opengl-bars.pdf", categories * series);
}
BENCHMARK(BarChartPDF)->ArgsProduct({{100}, {10, 40}, {1, 9}})->Unit(benchmark::kMillisecond);

std::unique_ptr<BenchViewer> SpinningPage(long rows, int width = 900, int height = 800)
{
    uint32_t seed = 6;
    HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}}, z{"z", kBXSubNumbers, {}};
    for (long i = 0; i < rows; ++i)
        for (HeadlessColumn* c : {&x, &y, &z}) c->values.push_back(std::to_string((Next(&seed) % 10000) / 100.0));
    auto page = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{{x, y, z}}, width, height);
    BXGraphicsViewerWindow* v = page->viewer;
    SetChartTypeByID(v, bx3DSpinningScatterID, 3, 5);
    SetVariablePicks(v, 0, 1, 2);
    SetPaletteValues(v, {30, 40, 10}, {0, 0}, {1});
    v->SetThreeDViewValue(kThreeDElevation, 30);
    v->SetThreeDViewValue(kThreeDAzimuth, 40);
    RunTheScreenPass(v);
    return page;
}

void SpinningScatterImage(benchmark::State& state)
{
    const long rows = state.range(0);
    auto page = SpinningPage(rows);
    TimeThePrintPassIntoImage(state, page->viewer, rows);
}
BENCHMARK(SpinningScatterImage)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void SpinningScatterWindowFrame(benchmark::State& state)
{
    const long rows = state.range(0);
    auto page = SpinningPage(rows, 1700, 1340);
    BXGraphicsViewerWindow* v = page->viewer;
    // The pane the live redraw turns, 1600 x 1200 inside the window.
    longRect pane{60, 1260, 60, 1660};
    v->chart.frame = pane;
    if (v->CheckIfWeNeedToInitializeContext(BXGraphicsViewerWindow::kBXWindowContext, &pane) != 1) {
        state.SkipWithError("no window context");
        return;
    }
    // A live redraw draws many frames on its kept context; the first pays for the software
    // rasteriser's compiled pipeline, so it is drawn before the timing.
    v->DrawTheThreedSpinStand(nullptr);
    for (auto _ : state) {
        // Each frame makes the kept context current again, as the live redraw does.
        v->CheckIfWeNeedToInitializeContext(BXGraphicsViewerWindow::kBXWindowContext, &pane);
        v->DrawTheThreedSpinStand(nullptr);
    }
    state.counters["context_kept"] = v->openGL.state == BXGraphicsViewerWindow::kBXWindowContext ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * rows);
    v->DeleteBXContext();
}
BENCHMARK(SpinningScatterWindowFrame)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace openglbench
