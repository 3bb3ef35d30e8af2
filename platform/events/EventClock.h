#pragma once
// The event module's view of the system clock (platform/core/Time.h): the same injectable
// clock behind TickCount and Microseconds. On the fake clock time moves only when a test
// (or a wait of the event loop) advances it, and due timers fire during the advance.
#include "platform/core/Time.h"

#include <cstdint>

uint64_t EventClockMicroseconds();
bool EventClockIsFake();
// Moves the fake clock to `microseconds` without firing anything (the timer list uses it
// while it fires timers one by one).
void SetEventClockMicroseconds(uint64_t microseconds);
// Advances the fake clock by `microseconds`, firing every timer that falls due on the way,
// each at its own due time, in order.
void AdvanceEventClock(uint64_t microseconds);
