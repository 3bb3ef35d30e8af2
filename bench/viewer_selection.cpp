// Selection of page objects. Workload, with a fixed seed: a page of N objects (unfilled and
// filled rectangles, ovals, lines and text lines over an 800 x 600 page), the bottom one a
// filled rectangle under them all.
// - The hit overview and the choice in one click's snapshot: each iteration gives every
//   item its hit codes for one click point and lets the viewer choose and select the part
//   the click selects. N = 1,000 and 10,000 with the complexity fit: both steps visit each
//   item at most once, so the time must grow linearly.
// - A whole click of the selection pointer as the click engine hands it on (a press and a
//   release at one point on the fake clock): the page's snapshot stack, the hit overview,
//   the choice, the move tracking that ends at once and the group frame stored. N = 1,000
//   and 10,000; linear as well.
// The click lands where mostly unfilled interiors are hit, so the choice walks the page to
// its end before the filled object below is selected.
#include "ViewerBench.h"

#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/selection/SelectionClass.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using viewerbench::BenchViewer;
using viewerbench::Next;

struct SelectionPage : BenchViewer {
    explicit SelectionPage(long n) : BenchViewer({viewerbench::ThreeRows()}, 900, 700)
    {
        uint32_t seed = 113;
        const int kinds[] = {kPageObjectRectangle, kPageObjectRectangle, kPageObjectOval, kPageObjectLine,
                             kPageObjectRectangle, kPageObjectOval, kPageObjectRectangle, kPageObjectTextLine};
        // The bottom object is the one the click ends up selecting.
        AddObject(kPageObjectFilledRectangle, longRect{0, 600, 0, 800});
        for (long i = 1; i < n; ++i) {
            const int kind = kinds[Next(&seed) % 8];
            const int32_t h = int32_t(Next(&seed) % 400), v = int32_t(Next(&seed) % 300);
            BXOtherPlotObjects* o = AddObject(kind, longRect{v, v + 300, h, h + 400});
            if (kind == kPageObjectTextLine) {
                o->SetText("label");
                o->SetOrigo(h, v + 12);
            }
        }
        viewer->drawing.globalOffset[0] = viewer->drawing.globalOffset[1] = 0;
    }
};

void BM_HitOverviewAndChoice(benchmark::State& state)
{
    SelectionPage page(state.range(0));
    SelectionClass selection;
    selection.SetStack(page.viewer->CreatePlotableObjectStack());
    selection.BuildZorderList();
    for (auto _ : state) {
        selection.BuildHitOverview(397, 299, 3);
        page.viewer->ModifySelectionsAccordingToHitStructure(&selection, 0, 0, 0);
        benchmark::DoNotOptimize(selection.selectionMade);
    }
    if (!selection.selectionMade) state.SkipWithError("the click selected nothing");
    selection.SetStack(nullptr);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HitOverviewAndChoice)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_SelectionPointerClick(benchmark::State& state)
{
    SelectionPage page(state.range(0));
    UseFakeClock(1000);
    const Point at{299, 397};
    const std::vector<Point> path{at, at};
    for (auto _ : state) {
        ScriptPointerPath(page.viewer->GetWindowPtr(), path, 0, 2);
        EventRecord e{};
        GetNextEvent(mDownMask, &e);
        page.viewer->DidSelectOrDeselectOrMoveOrResizeOccur(at, e.where, 0, 0, 0, 0);
        while (PointerPathPlaying()) GetNextEvent(everyEvent, &e);
        FlushEvents(everyEvent, 0);
    }
    UseRealClock();
    long selected = 0;
    for (int32_t i = 0; i < page.viewer->pages.objects->Howmany(); ++i)
        selected += static_cast<BXOtherPlotObjects*>(page.viewer->pages.objects->GetItem(i))->IsSelected() ? 1 : 0;
    if (selected != 1) state.SkipWithError("the click did not select one object");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SelectionPointerClick)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
