#pragma once
// The application's loop run until it settles: the GLib loop as PumpUntilSettled runs it,
// and after each round the application's queue (the server's input, the updates and the
// events it posts) handed to its dispatcher as the running program takes it.
#include "app/loop/EventLoop.h"
#include "platform/events/Events.h"
#include "platform/testing/SettledLoop.h"
#include "platform/testing/TestFixtures.h"

#include <functional>

// At most `limit` milliseconds; answers whether the loop settled.
inline bool DispatchUntilSettled(int limit = 3000)
{
    return PumpUntilSettled(limit, [] {
        bool found = false;
        EventRecord event = {};
        while (WaitNextEvent(everyEvent, &event, 0, nullptr)) {
            DispatchMainLoopEvent(&event);
            found = true;
        }
        return found;
    });
}

// Dispatches until `done` holds (at most `limit` milliseconds), then until the loop settles,
// so that what else the same input set going is done too; answers `done`.
inline bool DispatchUntilSettledOnce(const std::function<bool()>& done, int limit = 3000)
{
    for (int waited = 0; waited < limit && !done(); waited += 10) {
        PumpFor(10);
        EventRecord event = {};
        while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
    }
    DispatchUntilSettled(limit);
    return done();
}
