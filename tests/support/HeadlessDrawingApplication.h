#pragma once
// The application that drawing code outside the test programs (benchmarks, fuzz targets)
// draws through: the global flags and a headless application object with its marker
// symbols and patterns, made once for the whole process when nothing made them before.
#include "app/application/GlobalApplicationClass.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"

// False when the application object cannot be made (nothing can then be drawn).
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
