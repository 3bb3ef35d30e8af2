// The viewer's lasso from press to release, headless on the fake clock: a pointer path of
// N points (N = 1,250 to 10,000) going round and round a circle of radius 300 pixels,
// 10 pixels of arc apart, one point per tick, so every point joins the lasso and the
// outline's stripes step every 3 ticks while it grows. One iteration is one whole lasso;
// items are its points. The outline grows by two segments per point and a stripe step
// redraws the outline's box, which the drawing area bounds, so the time must grow linearly
// with N (fitted below).
#include <benchmark/benchmark.h>

#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/HitLists.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/controls/Controls.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

void EnsureTheApplication()
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) std::abort();
}

// Round a circle of radius 300 from its leftmost point, 10 pixels of arc per point: at
// least 7 pixels in h or v each time, so every point is kept.
std::vector<Point> RoundAndRound(Point centre, long count)
{
    std::vector<Point> path;
    path.reserve(count);
    const double radius = 300.0, step = 10.0 / radius;
    for (long i = 0; i < count; ++i) {
        const double angle = 3.14159265358979 + step * static_cast<double>(i);
        path.push_back(Point{static_cast<int32_t>(std::lround(centre.v + radius * std::sin(angle))),
                             static_cast<int32_t>(std::lround(centre.h + radius * std::cos(angle)))});
    }
    return path;
}

void BM_ViewerLasso(benchmark::State& state)
{
    PlatformSetHasDisplay(0);
    EnsureTheApplication();
    menutest::LoadTheFixedMenus();
    EnsureTheApplicationsDefaultAxisRecords();
    auto* source = new HeadlessWorksheet("Bench", {{"x", kBXSubNumbers, {"1", "2"}}, {"y", kBXSubNumbers, {"3", "4"}}});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (status != 1 || !viewer) {
        state.SkipWithError("the viewer was not made");
        delete viewer;
        delete source;
        return;
    }
    SizeWindow(viewer->GetWindowPtr(), 1600, 1000, false);
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);   // 100 %
    RunTheScreenPass(viewer);
    viewer->drawing.rulersShown = 0;
    SetPort(viewer->GetBaseWindowPort());
    Rect area{};
    viewer->MakeBigScreenClipRectForChart(&area);
    const Point centre{area.top + 320, area.left + 320};
    const std::vector<Point> path = RoundAndRound(centre, state.range(0));
    if (centre.v + 310 >= area.bottom || centre.h + 310 >= area.right) {
        state.SkipWithError("the path does not fit the drawing area");
        delete viewer;
        delete source;
        return;
    }
    UseFakeClock(1000);
    long points = 0;
    for (auto _ : state) {
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 1);
        EventRecord press;
        GetNextEvent(mDownMask, &press);
        ShortXYVector* lasso = nullptr;
        viewer->TrackLassoPassive(path.front(), Rect{}, &lasso);
        if (lasso) points = lasso->HowMany();
        delete lasso;
    }
    if (points != state.range(0)) state.SkipWithError("the lasso lost points");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    delete viewer;
    delete source;
}
BENCHMARK(BM_ViewerLasso)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
