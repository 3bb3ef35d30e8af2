#pragma once
// The classic event queue and the calls that wait on it. One thread, GLib's default main
// context: waiting means iterating that context, so GDK input, timers and GTK's own work
// all run inside WaitNextEvent and inside every nested loop that calls it.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/windows/WindowTypes.h"

#include <cstddef>
#include <cstdint>

typedef uint16_t EventKind;
typedef uint16_t EventMask;
typedef uint16_t EventModifiers;
typedef uint32_t OptionBits;

// The record WaitNextEvent fills. `message` is pointer-sized because update and activate
// events carry the window in it. For keys it holds the character code in the low byte
// and the virtual key code in the second byte, as the callers decode it; the key's
// UTF-8 text and full virtual key code are kept apart too.
struct EventRecord {
    EventKind what;
    uintptr_t message;
    uint32_t when;        // ticks
    Point where;          // global coordinates
    EventModifiers modifiers;
    WindowRef window;     // the window the event concerns, or null
    uint32_t virtualKey;  // key events: the virtual key code
    char text[8];         // key events: the key's text in UTF-8, NUL-terminated
    uint32_t serial;      // high-level events: the queued event this record stands for
};

enum : EventKind {
    nullEvent = 0,
    mouseDown = 1,
    mouseUp = 2,
    keyDown = 3,
    keyUp = 4,
    autoKey = 5,
    updateEvt = 6,
    diskEvt = 7,
    activateEvt = 8,
    osEvt = 15,
    kHighLevelEvent = 23
};

enum : EventMask {
    mDownMask = 1 << mouseDown,
    mUpMask = 1 << mouseUp,
    keyDownMask = 1 << keyDown,
    keyUpMask = 1 << keyUp,
    autoKeyMask = 1 << autoKey,
    updateMask = 1 << updateEvt,
    diskMask = 1 << diskEvt,
    activMask = 1 << activateEvt,
    highLevelEventMask = 0x0400,
    osMask = 1 << osEvt,
    everyEvent = 0xFFFF
};

enum : EventModifiers {
    activeFlag = 0x0001,
    btnState = 0x0080,
    cmdKey = 0x0100,
    shiftKey = 0x0200,
    alphaLock = 0x0400,
    optionKey = 0x0800,
    controlKey = 0x1000
};

enum : uintptr_t {
    charCodeMask = 0x000000FF,
    keyCodeMask = 0x0000FF00,
    osEvtMessageMask = 0xFF000000,
    suspendResumeMessage = 0x01,
    mouseMovedMessage = 0xFA,
    resumeFlag = 1
};

// Virtual key codes of the keys the callers test.
enum : uint32_t {
    kVK_Return = 36,
    kVK_Tab = 48,
    kVK_Space = 49,
    kVK_Delete = 51,
    kVK_Escape = 53,
    kVK_Command = 55,
    kVK_Shift = 56,
    kVK_CapsLock = 57,
    kVK_Option = 58,
    kVK_Control = 59,
    kVK_F5 = 0x60,
    kVK_F6 = 0x61,
    kVK_F7 = 0x62,
    kVK_F3 = 0x63,
    kVK_F8 = 0x64,
    kVK_F9 = 0x65,
    kVK_F11 = 0x67,
    kVK_F10 = 0x6D,
    kVK_F12 = 0x6F,
    kVK_Help = 0x72,
    kVK_Home = 0x73,
    kVK_PageUp = 0x74,
    kVK_ForwardDelete = 0x75,
    kVK_F4 = 0x76,
    kVK_End = 0x77,
    kVK_F2 = 0x78,
    kVK_PageDown = 0x79,
    kVK_F1 = 0x7A,
    kVK_LeftArrow = 123,
    kVK_RightArrow = 124,
    kVK_DownArrow = 125,
    kVK_UpArrow = 126,
    kVK_ANSI_KeypadEnter = 76
};

// Character codes of the special keys.
enum : uint8_t {
    kEnterCharCode = 3,
    kHomeCharCode = 1,
    kEndCharCode = 4,
    kHelpCharCode = 5,
    kBackspaceCharCode = 8,
    kTabCharCode = 9,
    kPageUpCharCode = 11,
    kPageDownCharCode = 12,
    kReturnCharCode = 13,
    kFunctionKeyCharCode = 0x10,
    kEscapeCharCode = 27,
    kLeftArrowCharCode = 28,
    kRightArrowCharCode = 29,
    kUpArrowCharCode = 30,
    kDownArrowCharCode = 31,
    kDeleteCharCode = 0x7F
};

// Results of TrackMouseLocation.
enum : uint16_t {
    kMouseTrackingMouseDown = 1,
    kMouseTrackingMouseUp = 2,
    kMouseTrackingMouseExited = 3,
    kMouseTrackingMouseEntered = 4,
    kMouseTrackingMouseDragged = 5,
    kMouseTrackingKeyModifiersChanged = 6,
    kMouseTrackingUserCancelled = 7,
    kMouseTrackingTimedOut = 8,
    kMouseTrackingMouseMoved = 9
};
typedef uint16_t MouseTrackingResult;

// The sleep that never times out.
constexpr uint32_t kEventSleepForever = 0x7FFFFFFF;

typedef uint32_t KeyMap[4];

// Waiting. WaitNextEvent pops the first queued event matching `mask`, else makes an update
// event for the front-most window with an invalid region, else a mouse-moved osEvt when
// the pointer is outside `mouseRgn`, else waits up to `sleep` ticks (0x7FFFFFFF: no limit)
// while the GLib loop runs; a null event comes back when the time is up.
bool WaitNextEvent(EventMask mask, EventRecord* event, uint32_t sleep, RgnHandle mouseRgn);
// How many WaitNextEvent calls are running: above 1 while a loop of its own (a dialog's, an
// alert's) waits inside what an outer wait dispatched (a timer, a control's handler).
int WaitNextEventNesting();
bool GetNextEvent(EventMask mask, EventRecord* event);
bool EventAvail(EventMask mask, EventRecord* event);  // looks without removing
void FlushEvents(EventMask whichMask, EventMask stopMask);
// A long operation's look for a stop request: 1 when an Escape or a Ctrl+. (command and
// full stop) key press waits in the queue, which is then taken out; other events stay.
int CheckEventQueueForUserCancel();
OSErr PostEvent(EventKind what, uintptr_t message);

// Queue insertion with a full record (the GDK translation and the test fixtures use it).
// The record is copied; `when` is set to now when zero.
void PostEventRecord(const EventRecord& event);

// Mouse and keyboard state.
bool Button();
bool StillDown();
bool WaitMouseUp();
void GetMouse(Point* local);        // local to the current port
void GetGlobalMouse(Point* global);
OSStatus TrackMouseLocation(GrafPtr port, Point* outLocal, MouseTrackingResult* outResult);
// As TrackMouseLocation, but gives up after `timeoutSeconds` (a negative timeout never does)
// with kMouseTrackingTimedOut and the mouse where it is, so a tracking loop can animate its
// outline while the mouse rests. With kTrackMouseLocationOptionDontConsumeMouseUp a release
// is reported and left in the queue for the loop that waits for it next.
enum : OptionBits { kTrackMouseLocationOptionDontConsumeMouseUp = 1 << 0 };
OSStatus TrackMouseLocationWithOptions(GrafPtr port, OptionBits options, double timeoutSeconds, Point* outLocal,
                                       UInt32* outModifiers, MouseTrackingResult* outResult);
uint32_t GetCurrentKeyModifiers();
uint32_t GetCurrentEventKeyModifiers();
void GetKeys(KeyMap keys);

// While tracking, the pointer is grabbed so that motion and release outside the window
// still arrive; a grab broken by another client ends the tracking as an outside click.
OSStatus BeginMouseTracking(WindowRef window);
void EndMouseTracking();
bool IsMouseTrackingActive();

// State updates from the input translation (GDK handlers, test fixtures).
void SetCurrentMouseState(Point global, bool buttonDown);
void SetCurrentKeyModifiersState(uint32_t modifiers);
void SetKeyPressedState(uint32_t virtualKey, bool down);
bool IsKeyPressedState(uint32_t virtualKey);
// The recorded state without running the loop (for code that runs inside a GDK handler,
// where running the loop again would reorder input).
bool IsButtonDownState();
Point CurrentMouseState();

// A mouse-down far outside every window: how a lost grab or a picker window taken away
// by the system reaches a modal loop, so that the loop always ends.
void PostOutsideClick();

// The ticks the last event returned by WaitNextEvent or GetNextEvent carried.
const EventRecord* GetLastReturnedEvent();

// Runs whatever the GLib loop has ready without waiting.
void PumpPlatformEvents();

// Drops the queued events that concern a window that goes away.
void RemoveQueuedEventsForWindow(WindowRef window);

// Drops every queued event and the mouse and key state (test set-up).
void ResetEventQueueForTesting();
