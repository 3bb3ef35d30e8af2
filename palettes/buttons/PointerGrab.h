#pragma once
// Holds the pointer on the window of the current port for the time of a mouse-tracking
// loop, so that motion and the release outside the window still reach the loop. Nested
// loops share the outer grab.
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

namespace quorel {

class PointerGrab {
public:
    PointerGrab()
    {
        GrafPtr port = nullptr;
        GetPort(&port);
        WindowRef window = port ? GetWindowFromPort(port) : nullptr;
        if (window && !IsMouseTrackingActive()) grabbed_ = BeginMouseTracking(window) == noErr;
    }
    ~PointerGrab()
    {
        if (grabbed_) EndMouseTracking();
    }
    PointerGrab(const PointerGrab&) = delete;
    PointerGrab& operator=(const PointerGrab&) = delete;

private:
    bool grabbed_ = false;
};

} // namespace quorel
