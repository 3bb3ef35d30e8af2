// The start-up sequence's calls into the event loop, the menus, the axis records and the
// Quartz patterns, gathered here so that the sequence itself reads step by step.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/log/ErrorLog.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"

namespace {
// The menu-populate responder: our menus are brought into line when the menu bar is
// clicked, so populating asks for nothing more.
OSStatus StartupMenuPopulateResponder(EventHandlerCallRef, EventRef, void*)
{
    return noErr;
}
} // namespace

void GlobalApplicationClass::StartupAdjustMenus() {}

void GlobalApplicationClass::RecentreTheMouseMoveRegion() {}

int GlobalApplicationClass::StartupCreateFactoryAxisProperties()
{
    return 1;
}

long GlobalApplicationClass::StartupCreateTheLoopTimerRoutines()
{
    return 0;
}

long GlobalApplicationClass::StartupInstallTheIdleTimer()
{
    return 0;
}

EventHandlerUPP GlobalApplicationClass::StartupMenuEventCallback()
{
    return StartupMenuPopulateResponder;
}

int GlobalApplicationClass::StartupLoadTheQuartzPatterns()
{
    if (!TheGlobalCGpatternDefinitionRepository) return 0;
    if (TheGlobalCGpatternDefinitionRepository->count > 0) return 1;
    return LoadTheQuartzPatternDefinitions(TheGlobalCGpatternDefinitionRepository);
}

void GlobalApplicationClass::SetTheQuitFlag() {}
