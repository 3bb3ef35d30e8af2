// The event module over the one system clock.
#include "platform/events/EventClock.h"

#include "platform/events/Timers.h"

uint64_t EventClockMicroseconds()
{
    return PlatformClockMicroseconds();
}

bool EventClockIsFake()
{
    return PlatformClockIsFake() != 0;
}

void SetEventClockMicroseconds(uint64_t microseconds)
{
    PlatformSetFakeClockMicroseconds(microseconds);
}

void AdvanceEventClock(uint64_t microseconds)
{
    if (!EventClockIsFake()) return;
    // Worked out before any timer fires, because firing moves the clock.
    uint64_t target = PlatformClockMicroseconds() + microseconds;
    FireTimersUntil(target);
    // Covers the time after the last due timer. A clock already at or past the target is left
    // alone, not set back.
    if (PlatformClockMicroseconds() < target) PlatformSetFakeClockMicroseconds(target);
}
