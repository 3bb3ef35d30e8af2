#pragma once
// The global flag records that nearly every target needs before it reads anything, made once
// per process: false when they could not be made (the input is then skipped).
#include "foundation/globals/GlobalFlags.h"

inline bool FuzzGlobalFlagsMade()
{
    static const int made = CreateTheGlobalFlagRecords();
    return made != 0;
}
