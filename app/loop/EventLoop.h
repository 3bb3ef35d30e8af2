#pragma once
// The application's one event loop: it waits without a time-out and hands each event to
// the window object concerned or to the application object. Periodic work runs on the
// timers of the same thread (app/loop/LoopTimers.cpp), never inside the loop.
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"

#include <cstdint>

// The sleep of the next WaitNextEvent (10 ticks while there is no application object;
// set to 10 when a quit is decided, so the loop notices it soon).
extern int32_t TheGlobalSleepTime;
// Set at the start of each pass; mouse-up, drag and grow clear it so that the menus are
// not adjusted after them.
extern int32_t AllowAdjustMenu;

// Runs until gQuit is set.
void MainEventLoop();

// One event of the loop, dispatched by kind (the loop calls it for every event it takes;
// tests feed it records directly).
void DispatchMainLoopEvent(EventRecord* event);
void HandleMainLoopMouseDown(EventRecord* event);
void HandleMainLoopKeyDown(EventRecord* event);
// Makes a real press on the control's widget a mouse-down of the loop, so that the window's
// own click handling tracks the control as it tracks presses on its content: for header
// buttons and icons whose windows act on them there, not through their hits.
void PassThePressesOfTheControlToTheLoop(ControlRef control);
// The mouse-down a window's click handling takes for a toolkit button's hit (a user's click
// that the button kept to itself): at the button's centre, in the window's port coordinates,
// with the modifiers held now.
EventRecord PressAtTheCentreOfTheControl(ControlRef control);

// Takes at most one pending mouse-down, mouse-up, update or activate event and handles it,
// so that long work keeps the screen alive; keys and everything else stay queued.
void HandleEventsFromWithinThreads();

// The timer routines.
void MyIdleTimerCallback(EventLoopTimerRef timer, void* userData);
void MyWindowGenericAnimationTimerCallback(EventLoopTimerRef timer, void* userData);
void MyWindowResizeAnimationTimerCallback(EventLoopTimerRef timer, void* userData);

// How many passes the loop has made and whether it has reached its first wait (the
// start-up benchmark and the screenshot of the launch read them).
uint64_t MainEventLoopPassCount();
// Called right before the first WaitNextEvent of each run of the loop; null for none.
void SetMainEventLoopFirstWaitHook(void (*hook)());
// Whether the main loop itself waits for its next event (no event is being handled and no
// dialog runs a loop of its own): what runs now may close any window.
bool IsTheMainEventLoopWaiting();
