// Event-loop timers kept in our own list, so that the real clock (through one GLib timeout
// for the earliest timer) and the fake clock (through its advance) fire them the same way.
#include "platform/events/Timers.h"

#include "platform/core/System.h"
#include "platform/events/EventClock.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <vector>

struct OpaqueEventLoopRef {
    int unused;
};

struct OpaqueEventLoopTimerRef {
    uint64_t due = 0;
    uint64_t interval = 0;  // microseconds; 0 fires once
    uint64_t order = 0;     // installation order breaks ties between equal due times
    bool armed = false;
    bool removed = false;
    int firing = 0;
    EventLoopTimerUPP proc = nullptr;
    void* userData = nullptr;
};

namespace {

struct TimerState {
    std::vector<OpaqueEventLoopTimerRef*> timers;
    guint source = 0;
    uint64_t sourceDue = 0;  // the due time the source was made for
    uint64_t nextOrder = 0;
    uint64_t firings = 0;
};

TimerState& Timers()
{
    static TimerState* state = new TimerState;  // timers may still be installed at exit
    return *state;
}

OpaqueEventLoopRef gMainLoop{0};

uint64_t ToMicroseconds(EventTimerInterval seconds)
{
    if (!(seconds > 0)) return 0;  // negative and NaN count as now
    double us = seconds * 1e6;
    if (us > 9.0e15) us = 9.0e15;  // centuries: far enough, and no overflow
    return static_cast<uint64_t>(std::llround(us));
}

bool Known(EventLoopTimerRef timer)
{
    auto& list = Timers().timers;
    return timer && std::find(list.begin(), list.end(), timer) != list.end() && !timer->removed;
}

void Forget(EventLoopTimerRef timer)
{
    auto& list = Timers().timers;
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
    delete timer;
}

gboolean TimerSourceFired(gpointer)
{
    Timers().source = 0;
    FireDueTimers();
    return G_SOURCE_REMOVE;
}

void Reschedule()
{
    TimerState& s = Timers();
    uint64_t due = 0;
    bool have = !EventClockIsFake() && NextTimerDueMicroseconds(&due);
    // Polling callers (StillDown, Button) come here often: a source already made for the
    // same due time stays.
    if (have && s.source && s.sourceDue == due) return;
    if (s.source) {
        g_source_remove(s.source);
        s.source = 0;
    }
    if (!have) return;
    uint64_t now = EventClockMicroseconds();
    uint64_t wait = due > now ? due - now : 0;
    guint ms = static_cast<guint>(std::min<uint64_t>((wait + 999) / 1000, G_MAXUINT / 2));
    s.source = g_timeout_add(ms, TimerSourceFired, nullptr);
    s.sourceDue = due;
}

OpaqueEventLoopTimerRef* Earliest(uint64_t until)
{
    OpaqueEventLoopTimerRef* best = nullptr;
    for (auto* t : Timers().timers) {
        if (!t->armed || t->removed || t->due > until) continue;
        if (!best || t->due < best->due || (t->due == best->due && t->order < best->order)) best = t;
    }
    return best;
}

}  // namespace

EventLoopRef GetMainEventLoop()
{
    return &gMainLoop;
}

EventLoopRef GetCurrentEventLoop()
{
    return &gMainLoop;  // one thread, one loop
}

EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc)
{
    return proc;
}

void DisposeEventLoopTimerUPP(EventLoopTimerUPP)
{
}

OSStatus InstallEventLoopTimer(EventLoopRef loop, EventTimerInterval delay, EventTimerInterval interval,
                               EventLoopTimerUPP proc, void* userData, EventLoopTimerRef* outTimer)
{
    if (outTimer) *outTimer = nullptr;
    if (!loop || !proc || !outTimer) return paramErr;
    auto* t = new OpaqueEventLoopTimerRef;
    t->proc = proc;
    t->userData = userData;
    t->interval = ToMicroseconds(interval);
    t->order = Timers().nextOrder++;
    if (delay >= 0) {
        t->due = EventClockMicroseconds() + ToMicroseconds(delay);
        t->armed = true;
    }
    Timers().timers.push_back(t);
    *outTimer = t;
    Reschedule();
    return noErr;
}

OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer)
{
    if (!Known(timer)) return paramErr;
    timer->armed = false;
    timer->removed = true;
    if (timer->firing == 0) Forget(timer);  // else the firing that is running frees it
    Reschedule();
    return noErr;
}

OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef timer, EventTimerInterval nextFire)
{
    if (!Known(timer)) return paramErr;
    if (nextFire < 0) {
        timer->armed = false;
    } else {
        timer->due = EventClockMicroseconds() + ToMicroseconds(nextFire);
        timer->armed = true;
    }
    Reschedule();
    return noErr;
}

EventTime GetCurrentEventTime()
{
    return static_cast<double>(EventClockMicroseconds()) / 1e6;
}

bool NextTimerDueMicroseconds(uint64_t* due)
{
    OpaqueEventLoopTimerRef* t = Earliest(UINT64_MAX);
    if (!t) return false;
    if (due) *due = t->due;
    return true;
}

void FireTimersUntil(uint64_t until)
{
    // A bound on one pass, so that a timer with a tiny interval cannot keep the caller here.
    for (int pass = 0; pass < 100000; ++pass) {
        OpaqueEventLoopTimerRef* t = Earliest(until);
        if (!t) break;
        uint64_t now = EventClockMicroseconds();
        if (EventClockIsFake() && t->due > now) {
            SetEventClockMicroseconds(t->due);
            now = t->due;
        }
        if (t->interval > 0) {
            t->due += t->interval;
            // A loop that was held up does not fire a burst of missed ticks.
            if (t->due <= now) t->due = now + t->interval;
        } else {
            t->armed = false;
        }
        ++t->firing;
        ++Timers().firings;
        t->proc(t, t->userData);
        --t->firing;
        if (t->removed && t->firing == 0) Forget(t);
    }
}

void FireDueTimers()
{
    FireTimersUntil(EventClockMicroseconds());
    Reschedule();
}

uint64_t TimerFiringCount()
{
    return Timers().firings;
}

void RemoveAllEventLoopTimersForTesting()
{
    TimerState& s = Timers();
    for (auto* t : std::vector<OpaqueEventLoopTimerRef*>(s.timers)) {
        t->armed = false;
        t->removed = true;
        if (t->firing == 0) Forget(t);
    }
    Reschedule();
}
