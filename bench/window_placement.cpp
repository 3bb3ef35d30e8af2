// Keeping a pop-up on the desktop in the worst case, headless: a window wider than the
// desktop placed at the desktop's top-left, so that every probe and every slide (left by
// up to its width, then up by up to its height, twice) is tried and none fits. Each test
// reads the desktop region anew, as the placement code does. Cases: one screen, and three
// screens of different sizes side by side. Items are placements.
#include "app/window/BaseWindow.h"
#include "platform/core/System.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>

namespace {

void Placement(benchmark::State& state, const std::vector<Rect>& screens, int32_t width)
{
    PlatformSetHasDisplay(0);
    SetDesktopForTesting(screens);
    Rect content{10, 10, 410, 10 + width};
    WindowRef window = nullptr;
    if (CreateNewWindow(kPlainWindowClass, 0, &content, &window) != noErr) {
        state.SkipWithError("no window");
        return;
    }
    auto* object = new BaseWindow(window);
    Point provided{10, 10};
    for (auto _ : state) {
        Point result = provided;
        object->ConstrainWindowFromProvidedPointReturnNewPoint(&provided, &result);
        benchmark::DoNotOptimize(result);
    }
    delete object;
    SetDesktopForTesting({});
    state.SetItemsProcessed(state.iterations());
}

void BM_ConstrainOneScreen(benchmark::State& state)
{
    Placement(state, {Rect{0, 0, 1200, 1600}}, 1700);
}
BENCHMARK(BM_ConstrainOneScreen)->Unit(benchmark::kMillisecond);

void BM_ConstrainThreeScreens(benchmark::State& state)
{
    Placement(state, {Rect{0, 0, 1200, 1600}, Rect{0, 1600, 1080, 3520}, Rect{200, 3520, 968, 4544}}, 4600);
}
BENCHMARK(BM_ConstrainThreeScreens)->Unit(benchmark::kMillisecond);

} // namespace
