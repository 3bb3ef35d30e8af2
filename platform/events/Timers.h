#pragma once
// Event-loop timers. They fire on the one thread whenever any loop of it waits: our own
// WaitNextEvent (main or nested), GTK's own modal loops (they iterate the same GLib
// context), and, on the fake clock, during every advance of it, in order of due time.
#include "platform/core/MacTypes.h"

#include <cstdint>

struct OpaqueEventLoopRef;
typedef OpaqueEventLoopRef* EventLoopRef;
struct OpaqueEventLoopTimerRef;
typedef OpaqueEventLoopTimerRef* EventLoopTimerRef;

typedef double EventTime;          // seconds
typedef EventTime EventTimerInterval;
constexpr EventTime kEventDurationSecond = 1.0;
constexpr EventTime kEventDurationMillisecond = 0.001;
constexpr EventTime kEventDurationForever = -1.0;

typedef void (*EventLoopTimerProcPtr)(EventLoopTimerRef timer, void* userData);
typedef EventLoopTimerProcPtr EventLoopTimerUPP;

EventLoopRef GetMainEventLoop();
EventLoopRef GetCurrentEventLoop();

EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc);
void DisposeEventLoopTimerUPP(EventLoopTimerUPP upp);

// First firing after `delay` seconds, then every `interval` seconds; interval 0 fires
// once and leaves the timer installed, dormant, until it is re-armed or removed.
OSStatus InstallEventLoopTimer(EventLoopRef loop, EventTimerInterval delay, EventTimerInterval interval,
                               EventLoopTimerUPP proc, void* userData, EventLoopTimerRef* outTimer);
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer);
// Re-arms the timer `nextFire` seconds from now (kEventDurationForever: never).
OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef timer, EventTimerInterval nextFire);

// The clock the timers follow, in seconds (GetCurrentEventTime).
EventTime GetCurrentEventTime();

// For the loop: the due time of the earliest armed timer, and firing those that are due.
bool NextTimerDueMicroseconds(uint64_t* due);
void FireDueTimers();
// Fires every timer due at or before `until`, in order of due time, moving the fake
// clock to each one's due time before its firing (the fake clock's advance uses it).
void FireTimersUntil(uint64_t until);

// How many times timers have been fired since start (the idle-loop benchmark uses it).
uint64_t TimerFiringCount();

// Removes every timer (test set-up).
void RemoveAllEventLoopTimersForTesting();
