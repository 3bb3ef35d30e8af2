#pragma once
// The global flag records that nearly every target needs before it reads anything, made once
// per process: false when they could not be made (the input is then skipped); and the number
// separators the number readers meet, chosen by a byte of the input.
#include "foundation/globals/GlobalFlags.h"

#include <cstdint>

inline bool FuzzGlobalFlagsMade()
{
    static const int made = CreateTheGlobalFlagRecords();
    return made != 0;
}

// The decimal separator (point, comma, apostrophe or space) and the grouping character
// (none, comma, point, space or apostrophe) picked by `choice`.
inline void SetTheFuzzedNumberSeparators(uint8_t choice)
{
    static const char kSeparators[] = {'.', ',', '\'', ' '};
    static const char kGroupings[] = {0, ',', '.', ' ', '\''};
    TheGlobalApplicationFlags->decimalSeparator = kSeparators[choice % 4];
    TheGlobalApplicationFlags->groupingCharacter = kGroupings[(choice / 4) % 5];
}
