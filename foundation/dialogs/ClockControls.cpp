/*
 * Turns the present moment into a long date record for a clock control, and gives the clocks a
 * reader that splits a typed time into hour, minute and second.
 */
#include "foundation/dialogs/ClockControls.h"

#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/numeric/UndefinedValue.h"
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

void LetClocksReadTimeTexts()
{
    SetClockTimeTextReader([](const char* text, int* hour, int* minute, int* second) {
        const double seconds = GetDFPRepresentationOfTimeString(text);
        // The negated range also turns away NaN, and 86400 itself is refused.
        if (seconds == UNDEFINED_VALUE || !(seconds >= 0 && seconds < 86400)) return false;
        // 45296.7 is cut to 45296, which gives 12:34:56.
        const int whole = static_cast<int>(seconds);
        *hour = whole / 3600;
        *minute = whole / 60 % 60;
        *second = whole % 60;
        return true;
    });
}
