#pragma once
// What the chart services share about looks: the slot a series number takes in the
// 256-entry look tables (numbers wrap around, negative ones too), and the colour a service
// leaves the pen in when it is done (the application's black; plain black headless).
#include "app/application/ApplicationSharedValues.h"
#include "app/application/HeadlessApplication.h"
#include "platform/core/MacTypes.h"

inline int SeriesLookSlot(long series)
{
    return static_cast<int>(((series % 256) + 256) % 256);
}

inline RGBColor DefaultServiceTextColour()
{
    if (TheGlobalApplicationClass) return *TheApplicationSharedValues()->GetBlackColor();
    return RGBColor{0, 0, 0};
}
