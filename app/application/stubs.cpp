// Services of the application whose own subsystems come later (the worksheet tables'
// colour palette, the user guide, Carbon responders): each answers
// its neutral value (success for the start-up's steps, "not handled" for the responders)
// and logs once.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* text)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage(text);
}
} // namespace

void GlobalApplicationClass::SeeIfWeShouldRestoreWindowPosition(void*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: SeeIfWeShouldRestoreWindowPosition");
}

OSStatus GlobalApplicationClass::RespondToModifierKeyStateChanged(EventRef)
{
    return eventNotHandledErr;
}

OSStatus GlobalApplicationClass::RespondToMouseWheelMoved(EventRef)
{
    return eventNotHandledErr;
}

OSStatus GlobalApplicationClass::RespondToCarbonCommandEvent(EventRef)
{
    return eventNotHandledErr;
}

OSStatus GlobalApplicationClass::RespondToWindowUpdateInDock()
{
    return eventNotHandledErr;
}

// ---- the Carbon callbacks: the application object is their user data -----------------------

OSStatus MyModifierEventCallback(EventHandlerCallRef, EventRef event, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    return app ? app->RespondToModifierKeyStateChanged(event) : eventNotHandledErr;
}

OSStatus MyMouseWheelEventCallback(EventHandlerCallRef, EventRef event, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    return app ? app->RespondToMouseWheelMoved(event) : eventNotHandledErr;
}

OSStatus MyCommandEventCallback(EventHandlerCallRef, EventRef event, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    return app ? app->RespondToCarbonCommandEvent(event) : eventNotHandledErr;
}

void MyUpdateDockEventCallback(EventLoopTimerRef, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    if (app) app->RespondToWindowUpdateInDock();
}

OSStatus MyScrapPromiseKeeperCallBack(ScrapRef scrap, ScrapFlavorType flavour, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    if (!app) return scrapPromiseNotKeptErr;
    return app->MyScrapPromiseKeeperRealThing(scrap, flavour);
}
