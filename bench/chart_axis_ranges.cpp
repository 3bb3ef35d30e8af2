// The axis record a two-dimensional chart's drawer asks for at each drawing, for the X-Y
// scatter (chart 24, 100 uniform rows, a 900 x 700 window) without a plot template (a fresh
// record from the viewer's default axis object, its formats, ranges and titles) and with
// one (the template's record, cloned): items are calls. Beside them the whole screen pass
// of the same chart, redrawn, without and with the template, to show the call's share of a
// drawing (the labels' text layout in the axis drawing is most of a redraw of few points).
#include "ViewerBench.h"

#include "foundation/numeric/UndefinedValue.h"

#include <benchmark/benchmark.h>

namespace {

viewerbench::BenchViewer& AxisRangesPage(bool withTemplate)
{
    return viewerbench::KeptPage<viewerbench::BenchViewer>(withTemplate, [withTemplate] {
        auto page = viewerbench::ScatterPage(100, 11u, 900, 700);
        // The template a title typed on the chart's axis would make, the axes unchanged.
        if (withTemplate && !page->viewer->GetAxisPropertyRelevantToThisTitle()) std::abort();
        return page;
    });
}

void BM_ChartAxisRecord(benchmark::State& state)
{
    const bool withTemplate = state.range(0) != 0;
    BXGraphicsViewerWindow* v = AxisRangesPage(withTemplate).viewer;
    if ((v->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection() != nullptr) != withTemplate) {
        state.SkipWithError("the chart's template is not as asked");
        return;
    }
    for (auto _ : state) {
        double xMin = 0, xMax = 100, xStep = 10, yMin = 0, yMax = 100, yStep = 10;
        double xLog0 = UNDEFINED_VALUE, xLog1 = UNDEFINED_VALUE, yLog0 = UNDEFINED_VALUE, yLog1 = UNDEFINED_VALUE;
        double second[10];
        for (double& s : second) s = UNDEFINED_VALUE;
        benchmark::DoNotOptimize(v->GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xLog0,
                                                                    &xLog1, &yLog0, &yLog1, 0.5, 99.5, 0.2, 99.8, 1,
                                                                    1, second));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(withTemplate ? "template" : "no template");
}
BENCHMARK(BM_ChartAxisRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ChartRedrawWithAxisRecord(benchmark::State& state)
{
    const bool withTemplate = state.range(0) != 0;
    BXGraphicsViewerWindow* v = AxisRangesPage(withTemplate).viewer;
    for (auto _ : state) {
        v->InvalidateDrawingArea();
        if (!RunTheScreenPass(v)) {
            state.SkipWithError("the screen pass failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(withTemplate ? "template" : "no template");
}
BENCHMARK(BM_ChartRedrawWithAxisRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
