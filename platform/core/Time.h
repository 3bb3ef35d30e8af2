#pragma once
// Time. One clock stands behind every call here: the real monotonic and wall clocks, or
// the fake clock a test injects, which moves only when it is set or advanced (the event
// module advances it while it waits, firing due timers on the way).
#include "platform/core/MacTypes.h"

#include <cstdint>

// Ticks (1/60 s, 16667 microseconds) since the program started.
UInt32 TickCount();
// Waits numTicks; on the fake clock it advances the clock instead. *finalTicks (when not
// null) receives TickCount at the end.
void Delay(unsigned long numTicks, unsigned long* finalTicks);
// Seconds since 1904-01-01 in local time.
void GetDateTime(uint32_t* secs);
void GetDateTime(unsigned long* secs);
// Microseconds since the program started.
void Microseconds(UnsignedWide* microTickCount);
// The double-click interval and half the caret blink period, in ticks, from the GTK
// settings when a display exists; 24 and 36 ticks otherwise.
UInt32 GetDblTime();
UInt32 GetCaretTime();

// The clock itself: monotonic microseconds since start.
uint64_t PlatformClockMicroseconds();
// Replaces the real clock by a fake one starting at `microseconds`, whose wall clock
// reads `dateTime` (seconds since 1904, local) at that moment.
void PlatformUseFakeClock(uint64_t microseconds, uint32_t dateTime);
void PlatformUseRealClock();
int PlatformClockIsFake();
// Moves the fake clock (never backwards); nothing happens on the real clock.
void PlatformSetFakeClockMicroseconds(uint64_t microseconds);
void PlatformAdvanceFakeClock(uint64_t microseconds);

// Seconds between 1904-01-01 and 1970-01-01.
enum : uint32_t { kSecondsFrom1904To1970 = 2082844800u };
