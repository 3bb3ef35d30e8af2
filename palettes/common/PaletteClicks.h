#pragma once
// A click in a palette that holds controls: the active control under it, the palette taking
// the user focus first when another window had it. The caller has the palette's port current
// (the point is made local to it) and keeps it so while it handles the control.
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

// Null, and the focus left alone, when no active control is under the point; `local` is the
// click's point in the port.
inline ControlRef TheActiveControlUnderTheClick(WindowRef window, const EventRecord& event, Point* local)
{
    *local = event.where;
    GlobalToLocal(local);
    ControlPartCode part = kControlNoPart;
    ControlRef control = FindControlUnderMouse(*local, window, &part);
    if (!control || !IsControlActive(control)) return nullptr;
    if (GetUserFocusWindow() != window) SetUserFocusWindow(window);
    return control;
}
