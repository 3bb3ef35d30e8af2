#pragma once
// A window's modal loop run under a guard: a timer ends the loop after `seconds`, so a loop
// that a test expects to end by itself (a click, a key) cannot hang the test when it does
// not. The answer tells which ended it: true when the loop ended before the guard did.
#include "app/window/BaseWindow.h"
#include "platform/events/Timers.h"

inline bool RunTheModalLoopGuarded(BaseWindow* window, double seconds)
{
    static bool guarded;
    guarded = false;
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(
        GetMainEventLoop(), seconds, 0,
        [](EventLoopTimerRef, void* w) {
            guarded = true;
            static_cast<BaseWindow*>(w)->EndModalLoop();
        },
        window, &timer);
    window->ModalMainEventLoop();
    RemoveEventLoopTimer(timer);
    return !guarded;
}
