#pragma once
// The process-wide records a benchmark needs before it builds anything: the global flag
// records, and for most the headless application object. Each is made once per process.
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cstdlib>

inline void EnsureGlobalFlags()
{
    static const int made = CreateTheGlobalFlagRecords();
    if (!made) std::abort();
}

inline void EnsureGlobalsAndApplication()
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) std::abort();
}

// The application as the charting benchmarks want it: the flag records and the headless
// application (made once), the fixed menus (a viewer lists itself in the Windows menu) and
// the application's default axis records, which a new chart copies.
inline void EnsureTheChartingApplication()
{
    EnsureGlobalsAndApplication();
    menutest::LoadTheFixedMenus();
    EnsureTheApplicationsDefaultAxisRecords();
}

// The flag records and, on a machine without a display, the headless application, each made
// when missing (another benchmark of the run may have made them); false when the application
// cannot be made.
inline bool EnsureHeadlessApplication()
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    if (!TheGlobalApplicationClass) {
        PlatformSetHasDisplay(0);
        if (!CreateTheHeadlessApplicationObject()) return false;
    }
    return true;
}
