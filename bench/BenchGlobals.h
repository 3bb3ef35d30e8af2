#pragma once
// The process-wide records a benchmark needs before it builds anything: the global flag
// records, and for most the headless application object. Each is made once per process.
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"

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
