#pragma once
// The frame around the region of a chart that opened its axis dialog, drawn into the port
// (or, with none, into the current QuickDraw port) while the dialog is open.
#include "platform/core/MacTypes.h"
#include "platform/windows/WindowTypes.h"

class GraphicsPort;

void FrameTheTriggeringAxisRect(const Rect& region, GraphicsPort* port);
// The same frame drawn at once into a window's port, as an axis dialog opens (nothing
// without a window).
void FrameTheTriggeringAxisRectInTheWindow(WindowRef window, const Rect& region);
