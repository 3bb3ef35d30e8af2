#include "foundation/dialogs/ClockControls.h"

#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "platform/core/Time.h"

OSStatus SetClockControlToPresentTime(ControlRef control)
{
    if (!control) return paramErr;
    uint32_t seconds = 0;
    GetDateTime(&seconds);
    LongDateRec now;
    GetTimeRecFromDFP(static_cast<double>(seconds), &now);
    return SetClockDateTime(control, &now);
}

OSStatus SetClockControlToPresentDate(ControlRef control) { return SetClockControlToPresentTime(control); }
