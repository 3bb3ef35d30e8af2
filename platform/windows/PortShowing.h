#pragma once
// Showing a window's drawing done outside an update: such drawing reaches the window's
// backing store only, and the screen keeps showing what it showed before until asked.
#include "platform/core/MacTypes.h"
#include "platform/windows/WindowTypes.h"

// The screen shows the port's pixels in the area (local coordinates) again at its next
// paint. No update event follows.
void ShowWindowPortArea(WindowRef window, const Rect* area);
