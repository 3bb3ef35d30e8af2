// The running application at rest and at its busiest input:
// - wake-ups per second of the event loop with no document window (the idle timer only);
// - time from the start of main to the loop's first WaitNextEvent, without the splash hold
//   (needs a display: run under xvfb-run);
// - 10^5 key events through the loop's key table, the menus and the command dispatcher to
//   a recording window.
#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/window/BaseWindow.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/events/PlatformInit.h"
#include "platform/events/Timers.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

class CountingWindow : public BaseWindow {
public:
    long copies = 0;
    long undos = 0;
    long keys = 0;
    void DoCopyCommand() override { ++copies; }
    void DoUndoCommand() override { ++undos; }
    void HandleKeyDown(EventRecord&) override { ++keys; }
};

bool Prepared()
{
    static bool done = false;
    if (!done) {
        done = true;
        PrepareTestEnvironment();
        CreateTheGlobalFlagRecords();
    }
    return true;
}

void EndAfter(EventLoopTimerRef, void*)
{
    gQuit = 1;
    PostEvent(diskEvt, 0);  // wakes the loop so that it sees the flag
}

// The loop at rest: one second of MainEventLoop with the idle timer and no window.
void BM_WakeUpsPerSecondWithoutWindows(benchmark::State& state)
{
    Prepared();
    ResetPlatformForTest();
    if (!CreateTheHeadlessApplicationObject()) {
        state.SkipWithError("no application object");
        return;
    }
    TheGlobalApplicationClass->InstallTheIdleEventTimer();
    double wakeUps = 0;
    double seconds = 0;
    for (auto _ : state) {
        gQuit = 0;
        uint64_t passes = MainEventLoopPassCount();
        uint64_t firings = TimerFiringCount();
        EventLoopTimerRef end = nullptr;
        InstallEventLoopTimer(GetMainEventLoop(), 1.0, 0, NewEventLoopTimerUPP(EndAfter), nullptr, &end);
        auto start = std::chrono::steady_clock::now();
        MainEventLoop();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RemoveEventLoopTimer(end);
        // Each pass of the loop and each timer firing is one wake-up of the process.
        wakeUps += static_cast<double>((MainEventLoopPassCount() - passes) + (TimerFiringCount() - firings));
    }
    state.counters["wakeups_per_s"] = seconds > 0 ? wakeUps / seconds : 0;
    TheGlobalApplicationClass->RemoveTheIdleEventTimer();
    DisposeTheHeadlessApplicationObject();
    gQuit = 0;
}
BENCHMARK(BM_WakeUpsPerSecondWithoutWindows)->Iterations(3)->Unit(benchmark::kMillisecond);

std::chrono::steady_clock::time_point TheFirstWait;
void AtFirstWait()
{
    TheFirstWait = std::chrono::steady_clock::now();
    gQuit = 1;
}

// From main to the first wait of the loop: the whole start-up of the program.
void BM_MainToFirstWaitNextEvent(benchmark::State& state)
{
    Prepared();
    int argc = 1;
    char name[] = "quorel";
    char* args[] = {name, nullptr};
    char** argv = args;
    if (!PlatformInitialise(&argc, &argv)) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    // On the fake clock the splash hold's two seconds pass without waiting.
    UseFakeClock(0);
    SetMainEventLoopFirstWaitHook(AtFirstWait);
    for (auto _ : state) {
        ResetAppleEventsForTesting();
        auto start = std::chrono::steady_clock::now();
        if (StartQuorel(argc, argv) != 0) {
            state.SkipWithError("start-up failed");
            break;
        }
        gQuit = 0;
        MainEventLoop();
        state.SetIterationTime(std::chrono::duration<double>(TheFirstWait - start).count());
        EndQuorel();
        DisposeAllWindowsForTesting();
    }
    SetMainEventLoopFirstWaitHook(nullptr);
    UseRealClock();
    gQuit = 0;
}
BENCHMARK(BM_MainToFirstWaitNextEvent)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// 10^5 keys: a third function keys handled by the key table, a third Command-C through the
// menus and the dispatcher, a third plain keys to the window.
void BM_HundredThousandKeyEvents(benchmark::State& state)
{
    Prepared();
    ResetPlatformForTest();
    ResetMenusForTesting();
    if (!CreateTheHeadlessApplicationObject()) {
        state.SkipWithError("no application object");
        return;
    }
    MenuRef menu = nullptr;
    CreateNewMenu(300, 0, &menu);
    AppendMenuItemTextWithCFString(menu, PlatformConstantCFString("Copy"), 0, 'Bxco', nullptr);
    SetItemCmd(menu, 1, 'C');
    InsertMenu(menu, 0);

    CountingWindow object;
    Rect bounds = {100, 100, 400, 500};
    WindowRef window = nullptr;
    CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &window);
    SetWindowKind(window, 2000);
    SetWRefCon(window, reinterpret_cast<SRefCon>(&object));
    ShowWindow(window);
    SelectWindow(window);

    EventRecord events[3] = {};
    events[0].what = keyDown;
    events[0].message = (static_cast<uintptr_t>(kVK_F1) << 8) | kFunctionKeyCharCode;
    events[1].what = keyDown;
    events[1].message = (static_cast<uintptr_t>(8) << 8) | 'c';
    events[1].modifiers = cmdKey;
    events[2].what = keyDown;
    events[2].message = (static_cast<uintptr_t>(0) << 8) | 'a';
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) HandleMainLoopKeyDown(&events[i % 3]);
    }
    if (object.copies == 0 || object.undos == 0 || object.keys == 0) state.SkipWithError("keys did not arrive");
    state.counters["keys_per_s"] = benchmark::Counter(100000.0 * state.iterations(), benchmark::Counter::kIsRate);
    DisposeWindow(window);
    DisposeTheHeadlessApplicationObject();
}
BENCHMARK(BM_HundredThousandKeyEvents)->Unit(benchmark::kMillisecond);

}  // namespace
