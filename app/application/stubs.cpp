// Services of the application whose own subsystems come later (the worksheet tables'
// colour palette, icons, recent files, the user guide, Carbon responders): each answers
// its neutral value (success for the start-up's steps, "not handled" for the responders)
// and logs once.
#include "app/application/GlobalApplicationClass.h"

#include "app/application/StubCalls.h"
#include "foundation/log/ErrorLog.h"

#include <cstring>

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

int GlobalApplicationClass::Load_Miscellanoeus_Icons(int)
{
    static int logged = 0;
    LogOnce(&logged, "stub: Load_Miscellanoeus_Icons");
    return 1;
}

int GlobalApplicationClass::Load_Viewers_IconRef_Icons(int)
{
    static int logged = 0;
    LogOnce(&logged, "stub: Load_Viewers_IconRef_Icons");
    return 1;
}

int GlobalApplicationClass::OpenThePDFUserGuide()
{
    static int logged = 0;
    LogOnce(&logged, "stub: OpenThePDFUserGuide");
    return 1;
}

int GlobalApplicationClass::CopyThePDFUserGuide()
{
    static int logged = 0;
    LogOnce(&logged, "stub: CopyThePDFUserGuide");
    return 1;
}

// The recent-files pair is counted, so the quit's order can be checked.
static long TheRecentFilesWrites = 0, TheRecentFilesKills = 0;

long ApplicationStubCalls(const char* name)
{
    if (std::strcmp(name, "UpdateRecentStateOnFiles") == 0) return TheRecentFilesWrites;
    if (std::strcmp(name, "KillRecentFilesManagement") == 0) return TheRecentFilesKills;
    return 0;
}

void GlobalApplicationClass::UpdateRecentStateOnFiles()
{
    static int logged = 0;
    LogOnce(&logged, "stub: UpdateRecentStateOnFiles");
    ++TheRecentFilesWrites;
}

void GlobalApplicationClass::KillRecentFilesManagement()
{
    static int logged = 0;
    LogOnce(&logged, "stub: KillRecentFilesManagement");
    ++TheRecentFilesKills;
}

int GlobalApplicationClass::AreThereAnyRecentFilesNotAlreadyInUse(int)
{
    static int logged = 0;
    LogOnce(&logged, "stub: AreThereAnyRecentFilesNotAlreadyInUse");
    return 0;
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
