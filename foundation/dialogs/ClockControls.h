#pragma once
// Dialog clock controls set to the present moment: the local date and time now, as a long
// date record (era, day of week, day and week of year and the reserved fields 0; pm after
// noon), given to the clock. Both forms set the whole date and time. The status of the
// clock's data change (-50 for a null control).
#include "platform/controls/Controls.h"

OSStatus SetClockControlToPresentTime(ControlRef control);
OSStatus SetClockControlToPresentDate(ControlRef control);

// Lets every time clock read a typed time as the time columns read time texts: in 12- or
// 24-hour form, with the user's AM and PM names.
void LetClocksReadTimeTexts();
