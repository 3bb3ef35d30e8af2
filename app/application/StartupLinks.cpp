// The start-up sequence's calls into the event loop, the menus, the axis records and the
// Quartz patterns, gathered here so that the sequence itself reads step by step.
#include "app/application/GlobalApplicationClass.h"

#include "app/menus/ApplicationMenus.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"

void GlobalApplicationClass::StartupAdjustMenus()
{
    AdjustMenus();
}

void GlobalApplicationClass::RecentreTheMouseMoveRegion() {}

int GlobalApplicationClass::StartupCreateFactoryAxisProperties()
{
    return CreateFactoryAxisPropertiesHardCoded();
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
    return MyMenuEventCallback;
}

int GlobalApplicationClass::StartupLoadTheQuartzPatterns()
{
    if (!TheGlobalCGpatternDefinitionRepository) return 0;
    if (TheGlobalCGpatternDefinitionRepository->count > 0) return 1;
    return LoadTheQuartzPatternDefinitions(TheGlobalCGpatternDefinitionRepository);
}

void GlobalApplicationClass::SetTheQuitFlag() {}
