#pragma once
// A click in a window that holds controls (a palette, the preference pages): the active
// control under it; a palette takes the user focus first when another window had it. The
// caller has the window's port current (the point is made local to it) and keeps it so while
// it handles the control.
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

// Null when no active control is under the point; `local` is the click's point in the port.
inline ControlRef TheActiveControlAtTheClick(WindowRef window, const EventRecord& event, Point* local)
{
    *local = event.where;
    GlobalToLocal(local);
    ControlPartCode part = kControlNoPart;
    ControlRef control = FindControlUnderMouse(*local, window, &part);
    return control && IsControlActive(control) ? control : nullptr;
}

// The same in a palette, which takes the user focus for the control; the focus is left alone
// when no active control is under the point.
inline ControlRef TheActiveControlUnderTheClick(WindowRef window, const EventRecord& event, Point* local)
{
    ControlRef control = TheActiveControlAtTheClick(window, event, local);
    if (control && GetUserFocusWindow() != window) SetUserFocusWindow(window);
    return control;
}
