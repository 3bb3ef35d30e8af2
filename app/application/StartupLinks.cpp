// The start-up sequence's calls into the event loop and the Quartz patterns, gathered
// here so that the sequence itself reads step by step.
#include "app/application/GlobalApplicationClass.h"

#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/events/Events.h"

void GlobalApplicationClass::RecentreTheMouseMoveRegion()
{
    Point where = {0, 0};
    GetGlobalMouse(&where);
    RelocateMouseMoveRegion(where);
}

long GlobalApplicationClass::StartupCreateTheLoopTimerRoutines()
{
    TheIdleTimerUPP = NewEventLoopTimerUPP(MyIdleTimerCallback);
    if (!TheIdleTimerUPP) {
        SendCharMessage("IdleUPP err");
        return 880;
    }
    TheResizeAnimationTimerUPP = NewEventLoopTimerUPP(MyWindowResizeAnimationTimerCallback);
    if (!TheResizeAnimationTimerUPP) {
        SendCharMessage("Anim UPP err");
        return 890;
    }
    TheResizeAnimationTimer = nullptr;
    TheGenericAnimationTimerUPP = NewEventLoopTimerUPP(MyWindowGenericAnimationTimerCallback);
    if (!TheGenericAnimationTimerUPP) {
        SendCharMessage("Anim gen UPP err");
        return 900;
    }
    TheGenericAnimationTimer = nullptr;
    return 0;
}

long GlobalApplicationClass::StartupInstallTheIdleTimer()
{
    // Logs "Could not install Idle timer" itself when it fails.
    return InstallTheIdleEventTimer() ? 0 : 970;
}

int GlobalApplicationClass::StartupLoadTheQuartzPatterns()
{
    if (!TheGlobalCGpatternDefinitionRepository) return 0;
    if (TheGlobalCGpatternDefinitionRepository->count > 0) return 1;
    return LoadTheQuartzPatternDefinitions(TheGlobalCGpatternDefinitionRepository);
}

void GlobalApplicationClass::SetTheQuitFlag()
{
    gQuit = 1;
}
