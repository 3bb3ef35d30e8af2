// The classic event queue over GLib's default main context.
#include "platform/events/Events.h"

#include "platform/draw/QuickDraw.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/events/EventClock.h"
#include "platform/events/Timers.h"
#include "platform/windows/Windows.h"

#include <glib.h>

#include <cstring>
#include <deque>
#include <set>

namespace {

// The tick of TickCount, so that a sleep of n ticks moves TickCount by exactly n.
constexpr uint64_t kMicrosecondsPerTick = 16667;

// A queue far longer than any burst of real input; beyond it the oldest events go, as a
// classic queue drops its oldest entries, so a flood can never exhaust memory.
constexpr size_t kQueueLimit = 1024;

struct EventState {
    std::deque<EventRecord> queue;
    Point mouse{0, 0};
    bool buttonDown = false;
    uint32_t modifiers = 0;
    std::set<uint32_t> keysDown;
    EventRecord lastReturned{};
    Point lastTracked{0, 0};  // where TrackMouseLocation last reported the mouse
    bool haveLastReturned = false;
    uint32_t serial = 0;
};

EventState& State()
{
    static EventState state;
    return state;
}

bool Matches(const EventRecord& event, EventMask mask)
{
    if (event.what == kHighLevelEvent) return (mask & highLevelEventMask) != 0;
    if (event.what >= 16) return false;
    return (mask & (1u << event.what)) != 0;
}

EventModifiers ModifiersNow()
{
    EventState& s = State();
    EventModifiers m = static_cast<EventModifiers>(s.modifiers & (cmdKey | shiftKey | alphaLock | optionKey | controlKey));
    if (!s.buttonDown) m |= btnState;  // set while the button is up, as callers expect
    return m;
}

void FillNull(EventRecord* event)
{
    std::memset(event, 0, sizeof *event);
    event->what = nullEvent;
    event->when = TickCount();
    event->where = State().mouse;
    event->modifiers = ModifiersNow();
}

void Remember(const EventRecord& event)
{
    if (event.what == mouseDown || event.what == mouseUp) State().lastTracked = event.where;
    State().lastReturned = event;
    State().haveLastReturned = true;
}

// Takes the first queued event matching the mask; with `remove` false it only looks.
bool TakeQueued(EventMask mask, EventRecord* event, bool remove)
{
    auto& q = State().queue;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (!Matches(*it, mask)) continue;
        if (event) *event = *it;
        if (remove) q.erase(it);
        return true;
    }
    return false;
}

bool MakeUpdateEvent(EventRecord* event)
{
    WindowRef window = PlatformNextWindowNeedingUpdate();
    if (!window) return false;
    FillNull(event);
    event->what = updateEvt;
    event->message = reinterpret_cast<uintptr_t>(window);
    event->window = window;
    return true;
}

bool MakeMouseMovedEvent(RgnHandle mouseRgn, EventRecord* event)
{
    if (!mouseRgn) return false;
    if (PlatformPointInRegion(State().mouse, mouseRgn)) return false;
    FillNull(event);
    event->what = osEvt;
    event->message = static_cast<uintptr_t>(mouseMovedMessage) << 24;
    return true;
}

// One attempt at every source of events, in the order the callers rely on: queued events
// first, then updates, then mouse movement.
bool TryProduce(EventMask mask, EventRecord* event, RgnHandle mouseRgn, bool remove)
{
    if (TakeQueued(mask, event, remove)) return true;
    if ((mask & updateMask) && MakeUpdateEvent(event)) return true;
    if ((mask & osMask) && MakeMouseMovedEvent(mouseRgn, event)) return true;
    return false;
}

gboolean WakeUp(gpointer flag)
{
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_REMOVE;
}

// Blocks in the GLib loop until something is dispatched or `microseconds` pass.
// In fake-clock mode nothing outside can move the clock, so the wait advances it instead,
// firing the timers that fall due on the way.
void BlockFor(uint64_t microseconds, bool unbounded)
{
    if (EventClockIsFake()) {
        uint64_t now = EventClockMicroseconds();
        uint64_t due = 0;
        bool haveTimer = NextTimerDueMicroseconds(&due);
        if (unbounded && !haveTimer) return;
        uint64_t target = now + microseconds;
        if (haveTimer && (unbounded || due < target)) target = due > now ? due : now;
        AdvanceEventClock(target - now);
        return;
    }
    bool woke = false;
    guint source = 0;
    if (!unbounded) {
        guint ms = static_cast<guint>((microseconds + 999) / 1000);
        source = g_timeout_add(ms, WakeUp, &woke);
    }
    g_main_context_iteration(nullptr, TRUE);
    if (source && !woke) g_source_remove(source);
}

}  // namespace

void PumpPlatformEvents()
{
    // Bounded, so that a source that is always ready cannot hold the caller forever.
    for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    FireDueTimers();
}

namespace {
int& TheWaitNextEventNesting()
{
    static int nesting = 0;
    return nesting;
}
}  // namespace

int WaitNextEventNesting()
{
    return TheWaitNextEventNesting();
}

bool WaitNextEvent(EventMask mask, EventRecord* event, uint32_t sleep, RgnHandle mouseRgn)
{
    struct Nested {
        Nested() { ++TheWaitNextEventNesting(); }
        ~Nested() { --TheWaitNextEventNesting(); }
    } nested;
    EventRecord local;
    if (!event) event = &local;
    bool unbounded = sleep >= kEventSleepForever;
    uint64_t start = EventClockMicroseconds();
    uint64_t span = static_cast<uint64_t>(sleep) * kMicrosecondsPerTick;
    for (;;) {
        PumpPlatformEvents();
        if (TryProduce(mask, event, mouseRgn, true)) {
            Remember(*event);
            return true;
        }
        uint64_t now = EventClockMicroseconds();
        uint64_t elapsed = now > start ? now - start : 0;
        if (!unbounded && elapsed >= span) break;
        if (unbounded && EventClockIsFake()) {
            uint64_t due;
            if (!NextTimerDueMicroseconds(&due)) break;  // nothing can ever arrive
        }
        BlockFor(unbounded ? 0 : span - elapsed, unbounded);
    }
    FillNull(event);
    return false;
}

bool GetNextEvent(EventMask mask, EventRecord* event)
{
    EventRecord local;
    if (!event) event = &local;
    PumpPlatformEvents();
    if (TryProduce(mask, event, nullptr, true)) {
        Remember(*event);
        return true;
    }
    FillNull(event);
    return false;
}

bool EventAvail(EventMask mask, EventRecord* event)
{
    EventRecord local;
    if (!event) event = &local;
    PumpPlatformEvents();
    if (TryProduce(mask, event, nullptr, false)) return true;
    FillNull(event);
    return false;
}

void FlushEvents(EventMask whichMask, EventMask stopMask)
{
    auto& q = State().queue;
    for (auto it = q.begin(); it != q.end();) {
        if (Matches(*it, stopMask)) break;
        if (Matches(*it, whichMask)) {
            if (it->what == kHighLevelEvent) DiscardQueuedAppleEvent(it->serial);
            it = q.erase(it);
        } else {
            ++it;
        }
    }
}

int CheckEventQueueForUserCancel()
{
    PumpPlatformEvents();
    auto& q = State().queue;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (it->what != keyDown && it->what != autoKey) continue;
        const auto character = static_cast<char>(it->message & charCodeMask);
        if (character == kEscapeCharCode || (character == '.' && (it->modifiers & cmdKey))) {
            q.erase(it);
            return 1;
        }
    }
    return 0;
}

void PostEventRecord(const EventRecord& event)
{
    EventState& s = State();
    EventRecord copy = event;
    if (copy.when == 0) copy.when = TickCount();
    copy.text[sizeof copy.text - 1] = 0;
    if (s.queue.size() >= kQueueLimit) {
        if (s.queue.front().what == kHighLevelEvent) DiscardQueuedAppleEvent(s.queue.front().serial);
        s.queue.pop_front();
    }
    s.queue.push_back(copy);
}

OSErr PostEvent(EventKind what, uintptr_t message)
{
    if (what == nullEvent || what == updateEvt || what > kHighLevelEvent) return paramErr;
    EventRecord event{};
    event.what = what;
    event.message = message;
    event.where = State().mouse;
    event.modifiers = ModifiersNow();
    if (what == keyDown || what == keyUp || what == autoKey) {
        event.virtualKey = static_cast<uint32_t>((message & keyCodeMask) >> 8);
        event.text[0] = static_cast<char>(message & 0x7F);
    }
    PostEventRecord(event);
    return noErr;
}

bool Button()
{
    PumpPlatformEvents();
    return State().buttonDown;
}

bool StillDown()
{
    PumpPlatformEvents();
    if (!State().buttonDown) return false;
    // The press is still the same one only while no other press or release is waiting.
    return !TakeQueued(mDownMask | mUpMask, nullptr, false);
}

bool WaitMouseUp()
{
    PumpPlatformEvents();
    EventRecord up;
    if (TakeQueued(mUpMask, &up, true)) {
        Remember(up);
        return false;
    }
    return State().buttonDown;
}

void GetGlobalMouse(Point* global)
{
    if (!global) return;
    PumpPlatformEvents();
    *global = State().mouse;
}

void GetMouse(Point* local)
{
    if (!local) return;
    GetGlobalMouse(local);
    PlatformGlobalToCurrentPortLocal(local);
}

OSStatus TrackMouseLocation(GrafPtr port, Point* outLocal, MouseTrackingResult* outResult)
{
    return TrackMouseLocationWithOptions(port, 0, kEventDurationForever, outLocal, nullptr, outResult);
}

OSStatus TrackMouseLocationWithOptions(GrafPtr port, OptionBits options, double timeoutSeconds, Point* outLocal,
                                       UInt32* outModifiers, MouseTrackingResult* outResult)
{
    const bool keepRelease = (options & kTrackMouseLocationOptionDontConsumeMouseUp) != 0;
    // Movement counts from where the last report (or the press) left the mouse.
    Point start = State().lastTracked;
    bool startDown = State().buttonDown;
    const bool forever = timeoutSeconds < 0;
    const uint64_t begin = EventClockMicroseconds();
    const uint64_t span = forever ? 0 : static_cast<uint64_t>(timeoutSeconds * 1e6);
    MouseTrackingResult result = kMouseTrackingMouseMoved;
    for (;;) {
        PumpPlatformEvents();
        EventRecord e;
        if (TakeQueued(mUpMask, &e, !keepRelease)) {
            if (!keepRelease) Remember(e);
            result = kMouseTrackingMouseUp;
            State().mouse = e.where;
            break;
        }
        if (TakeQueued(mDownMask, &e, true)) {
            Remember(e);
            result = kMouseTrackingMouseDown;
            State().mouse = e.where;
            break;
        }
        Point now = State().mouse;
        if (now.h != start.h || now.v != start.v) {
            result = State().buttonDown ? kMouseTrackingMouseDragged : kMouseTrackingMouseMoved;
            break;
        }
        if (startDown && !State().buttonDown) {
            result = kMouseTrackingMouseUp;
            break;
        }
        uint64_t elapsed = EventClockMicroseconds() - begin;
        if (!forever && elapsed >= span) {
            result = kMouseTrackingTimedOut;
            break;
        }
        // Nothing new can come from a fake clock without input: report the mouse as it is
        // rather than wait for ever.
        if (EventClockIsFake() && forever) {
            uint64_t due;
            if (!NextTimerDueMicroseconds(&due)) {
                result = State().buttonDown ? kMouseTrackingMouseDragged : kMouseTrackingMouseUp;
                break;
            }
        }
        uint64_t wait = kMicrosecondsPerTick;
        if (!forever && span - elapsed < wait) wait = span - elapsed;
        BlockFor(wait, false);
    }
    if (outResult) *outResult = result;
    if (outModifiers) *outModifiers = ModifiersNow();
    State().lastTracked = State().mouse;
    if (outLocal) {
        // Local to the port given, else to the current one.
        *outLocal = State().mouse;
        GrafPtr saved = GetQDCurrentPort();
        if (port) SetPort(port);
        PlatformGlobalToCurrentPortLocal(outLocal);
        if (port) SetPort(saved);
    }
    return noErr;
}

uint32_t GetCurrentKeyModifiers()
{
    return ModifiersNow();
}

uint32_t GetCurrentEventKeyModifiers()
{
    if (State().haveLastReturned) return State().lastReturned.modifiers;
    return ModifiersNow();
}

void GetKeys(KeyMap keys)
{
    if (!keys) return;
    PumpPlatformEvents();
    unsigned char* bytes = reinterpret_cast<unsigned char*>(keys);
    std::memset(bytes, 0, sizeof(KeyMap));
    for (uint32_t code : State().keysDown) {
        if (code < 128) bytes[code >> 3] |= static_cast<unsigned char>(1u << (code & 7));
    }
}

void SetCurrentMouseState(Point global, bool buttonDown)
{
    State().mouse = global;
    State().buttonDown = buttonDown;
}

void SetCurrentKeyModifiersState(uint32_t modifiers)
{
    State().modifiers = modifiers;
}

void SetKeyPressedState(uint32_t virtualKey, bool down)
{
    if (down) {
        State().keysDown.insert(virtualKey);
    } else {
        State().keysDown.erase(virtualKey);
    }
}

bool IsButtonDownState()
{
    return State().buttonDown;
}

Point CurrentMouseState()
{
    return State().mouse;
}

bool IsKeyPressedState(uint32_t virtualKey)
{
    return State().keysDown.count(virtualKey) != 0;
}

void PostOutsideClick()
{
    EventRecord e{};
    e.what = mouseDown;
    e.where = Point{-32000, -32000};
    e.modifiers = ModifiersNow();
    PostEventRecord(e);
}

const EventRecord* GetLastReturnedEvent()
{
    return State().haveLastReturned ? &State().lastReturned : nullptr;
}

void RemoveQueuedEventsForWindow(WindowRef window)
{
    if (!window) return;
    auto& q = State().queue;
    for (auto it = q.begin(); it != q.end();) {
        // Only these carry the reference itself; input keeps its global point.
        bool concerns = (it->what == activateEvt || it->what == updateEvt) &&
                        it->message == reinterpret_cast<uintptr_t>(window);
        if (concerns) {
            it = q.erase(it);
        } else {
            ++it;
        }
    }
}

void ResetEventQueueForTesting()
{
    EventState& s = State();
    s.queue.clear();
    s.mouse = Point{0, 0};
    s.buttonDown = false;
    s.modifiers = 0;
    s.keysDown.clear();
    s.haveLastReturned = false;
}
