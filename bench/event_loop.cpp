// The idle event loop's wake-ups with only a half-second timer (the target is one wake-up
// per firing), and the copy of a 1920 x 1200 window's backing store that every redraw
// of it on screen does.
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>
#include <glib.h>

#include <chrono>

namespace {

int gPolls = 0;
GPollFunc gSystemPoll = nullptr;

// A wake-up is the end of a wait that blocked; polls that only look do not sleep.
gint CountingPoll(GPollFD* fds, guint count, gint timeout)
{
    if (timeout != 0) ++gPolls;
    return gSystemPoll(fds, count, timeout);
}

void Tick(EventLoopTimerRef, void* data)
{
    ++*static_cast<int*>(data);
    PostEvent(diskEvt, 0);  // lets the benchmark look at the time
}

void BM_IdleLoopWakeupsWithAHalfSecondTimer(benchmark::State& state)
{
    GMainContext* context = g_main_context_default();
    gSystemPoll = g_main_context_get_poll_func(context);
    g_main_context_set_poll_func(context, CountingPoll);
    for (auto _ : state) {
        int firings = 0;
        gPolls = 0;
        EventLoopTimerRef timer = nullptr;
        InstallEventLoopTimer(GetMainEventLoop(), 0.5, 0.5, Tick, &firings, &timer);
        auto start = std::chrono::steady_clock::now();
        EventRecord e;
        while (firings < 4) WaitNextEvent(everyEvent, &e, kEventSleepForever, nullptr);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RemoveEventLoopTimer(timer);
        state.counters["wakeups_per_second"] = gPolls / seconds;
        state.counters["firings_per_second"] = firings / seconds;
    }
    g_main_context_set_poll_func(context, gSystemPoll);
}
BENCHMARK(BM_IdleLoopWakeupsWithAHalfSecondTimer)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UpdateA1920x1200WindowFromItsBackingStore(benchmark::State& state)
{
    Rect bounds{0, 0, 1200, 1920};
    WindowRef window = nullptr;
    CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window);
    SetPort(GetWindowPort(window));
    RGBColor color{0x2000, 0x8000, 0xC000};
    RGBForeColor(&color);
    PaintRect(&bounds);
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1200);
    cairo_t* cr = cairo_create(screen);
    for (auto _ : state) {
        cairo_set_source_surface(cr, GetPortSurface(GetWindowPort(window)), 0, 0);
        cairo_paint(cr);
        cairo_surface_flush(screen);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(screen));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(screen);
    DisposeWindow(window);
}
BENCHMARK(BM_UpdateA1920x1200WindowFromItsBackingStore)->Unit(benchmark::kMillisecond);

}  // namespace
