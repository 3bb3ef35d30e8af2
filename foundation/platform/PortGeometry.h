#pragma once
// Rectangle and outline helpers that work on the current QuickDraw port.
#include "foundation/numeric/PlaneRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"

// Corners put in order, then both taken from global to the current port's local coordinates.
void GlobalToLocalRect(Rect* r);
// Corners put in order, then both taken from the current port's local to global coordinates.
void LocalToGlobalRect(Rect* r);
// The closed outline through the four corners, with the current pen.
void FrameFourCorners(const FourCorners* corners);
// Whether the rectangle touches the region.
int AnyOverlapBetweenTheRgnAndTheRect(RgnHandle region, const longRect* lrect);
