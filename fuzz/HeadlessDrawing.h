#pragma once
// The application the drawing fuzz targets draw through: the global flags and a headless
// application object with its symbols and patterns, made once for the whole run.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"

// False when the application object cannot be made (the input is then skipped).
inline bool HeadlessDrawingApplicationReady()
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    if (!TheGlobalApplicationClass) {
        PlatformSetHasDisplay(0);
        if (!CreateTheHeadlessApplicationObject()) return false;
        TheGlobalApplicationClass->SetupTheSymbols();
        TheGlobalApplicationClass->LoadThePatterns();
    }
    return true;
}
