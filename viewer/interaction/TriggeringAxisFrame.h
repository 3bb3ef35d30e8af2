#pragma once
// The frame around the region of a chart that opened its axis dialog, drawn into the port
// (or, with none, into the current QuickDraw port) while the dialog is open.
#include "platform/core/MacTypes.h"

class GraphicsPort;

void FrameTheTriggeringAxisRect(const Rect& region, GraphicsPort* port);
