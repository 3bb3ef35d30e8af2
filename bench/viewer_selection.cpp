// Selection of page objects. Workload, with a fixed seed: a page of N objects (unfilled and
// filled rectangles, ovals, lines and text lines over an 800 x 600 page) in one click's
// snapshot; each iteration gives every item its hit codes for one click point and lets the
// viewer choose and select the part the click selects. N = 1,000 and 10,000 with the
// complexity fit: both steps visit each item at most once, so the time must grow linearly.
// The click lands where mostly unfilled interiors are hit, so the choice walks the page to
// its end before the filled object below is selected.
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/PointerList.h"
#include "foundation/globals/GlobalFlags.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/selection/SelectionClass.h"
#include "viewer/testing/HeadlessViewer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

uint32_t Next(uint32_t* seed)
{
    *seed = *seed * 1664525u + 1013904223u;
    return *seed >> 8;
}

struct SelectionBench {
    explicit SelectionBench(long n)
    {
        static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
        if (!made) std::abort();
        menutest::LoadTheFixedMenus();
        EnsureTheApplicationsDefaultAxisRecords();
        source = new HeadlessWorksheet("Bench", {{"x", kBXSubNumbers, {"1", "2", "3"}}});
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
        if (status != 1) std::abort();
        uint32_t seed = 113;
        const int kinds[] = {kPageObjectRectangle, kPageObjectRectangle, kPageObjectOval, kPageObjectLine,
                             kPageObjectRectangle, kPageObjectOval, kPageObjectRectangle, kPageObjectTextLine};
        // The bottom object is the one the click ends up selecting.
        Add(kPageObjectFilledRectangle, longRect{0, 600, 0, 800});
        for (long i = 1; i < n; ++i) {
            const int kind = kinds[Next(&seed) % 8];
            const int32_t h = int32_t(Next(&seed) % 400), v = int32_t(Next(&seed) % 300);
            BXOtherPlotObjects* o = Add(kind, longRect{v, v + 300, h, h + 400});
            if (kind == kPageObjectTextLine) {
                o->SetText("label");
                o->SetOrigo(h, v + 12);
            }
        }
        selection.SetStack(viewer->CreatePlotableObjectStack());
        selection.BuildZorderList();
    }
    ~SelectionBench()
    {
        selection.SetStack(nullptr);
        delete viewer;
        delete source;
    }
    BXOtherPlotObjects* Add(int kind, longRect frame)
    {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        o->SetFrame(&frame);
        viewer->pages.objects->Push(o);
        return o;
    }
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
    SelectionClass selection;
};

void BM_HitOverviewAndChoice(benchmark::State& state)
{
    SelectionBench bench(state.range(0));
    for (auto _ : state) {
        bench.selection.BuildHitOverview(397, 299, 3);
        bench.viewer->ModifySelectionsAccordingToHitStructure(&bench.selection, 0, 0, 0);
        benchmark::DoNotOptimize(bench.selection.selectionMade);
    }
    if (!bench.selection.selectionMade) state.SkipWithError("the click selected nothing");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_HitOverviewAndChoice)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
