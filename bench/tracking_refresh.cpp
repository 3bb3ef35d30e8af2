// One refresh of a tracking outline on a 1920 x 1200 window, headless: the drawn outline
// framed again with the inverting pen (erased), the marching-ants pattern stepped, the new
// outline framed, and the port flushed, as the tracking loop does at least every 3 ticks.
// Cases: a marquee of 1600 x 1000 pixels, and a lasso polygon of 100 and 400 vertices
// (a long free-hand stroke). Items are refreshes; time per refresh is the figure that
// matters (it must stay far below a tick, 16.7 ms).
#include "app/tracking/TrackingLoop.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct BigWindow {
    WindowRef window = nullptr;
    BigWindow()
    {
        PlatformSetHasDisplay(0);
        Rect content{40, 0, 1240, 1920};
        CreateNewWindow(kPlainWindowClass, 0, &content, &window);
        if (window) SetPort(GetWindowPort(window));
    }
    ~BigWindow()
    {
        if (window) DisposeWindow(window);
    }
};

void BM_MarqueeRefresh(benchmark::State& state)
{
    BigWindow big;
    if (!big.window) {
        state.SkipWithError("no window");
        return;
    }
    tracking::XorPenSession session(nullptr, true);
    Rect drawn{100, 100, 1100, 1700};
    FrameRect(&drawn);
    int32_t grow = 0;
    for (auto _ : state) {
        Rect current{100, 100, 1100, 1700 + (++grow & 1)};
        FrameRect(&drawn);
        session.AdvanceStep();
        FrameRect(&current);
        drawn = current;
        session.Flush();
    }
    FrameRect(&drawn);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MarqueeRefresh)->Unit(benchmark::kMicrosecond);

PolyHandle Stroke(int vertices, int shift)
{
    PolyHandle poly = OpenPoly();
    for (int i = 0; i < vertices; ++i) {
        const double t = 6.2831853 * i / vertices;
        const int32_t h = 960 + static_cast<int32_t>(800 * std::cos(t)) + shift;
        const int32_t v = 640 + static_cast<int32_t>(500 * std::sin(3 * t));
        if (i == 0) MoveTo(h, v);
        else LineTo(h, v);
    }
    ClosePoly();
    return poly;
}

void BM_LassoRefresh(benchmark::State& state)
{
    BigWindow big;
    if (!big.window) {
        state.SkipWithError("no window");
        return;
    }
    const int vertices = static_cast<int>(state.range(0));
    tracking::XorPenSession session(nullptr, true);
    PolyHandle drawn = Stroke(vertices, 0), newest = Stroke(vertices, 1);
    FramePoly(drawn);
    for (auto _ : state) {
        FramePoly(drawn);
        session.AdvanceStep();
        FramePoly(newest);
        std::swap(drawn, newest);
        session.Flush();
    }
    FramePoly(drawn);
    KillPoly(drawn);
    KillPoly(newest);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LassoRefresh)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
