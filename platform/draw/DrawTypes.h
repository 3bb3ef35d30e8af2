#pragma once
// The opaque drawing types that windows, events and the drawing calls pass around. The
// records behind them live in platform/draw; other modules see only the pointers.
#include "platform/core/MacTypes.h"

// A port: a window's retained backing surface, an offscreen world, a printer page or a
// picture being recorded, with its origin, clip, visible region, pen and text state.
struct OpaqueGrafPtr;
typedef OpaqueGrafPtr* GrafPtr;
typedef GrafPtr CGrafPtr;
typedef CGrafPtr GWorldPtr;

// Regions are handles (a master pointer to the record), as callers pass them.
struct MacRegion;
typedef MacRegion** RgnHandle;

// A Quartz-style drawing context over any Cairo context.
struct CGContext;
typedef CGContext* CGContextRef;
