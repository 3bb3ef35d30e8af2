#pragma once
// Offscreen worlds handed to Quartz: a 32-bit world drawn as an image (owned by the drawing
// from then on, or kept by the caller), the release callback that ends a handed-over world,
// and clearing a world to white.
#include "foundation/numeric/PlaneRecords.h"
#include "platform/draw/Quartz.h"

// The world's pixels (32 bits only) drawn at origin (v, h) with the given size; when Quartz
// lets the pixels go, the world is unlocked and disposed of.
void CopyLockedGworldIntoCGContextWithinDestinationAreaAndReleaseCallback(OpaqueGrafPtr* world, longPoint* origin, long width, long height,
                                                                          CGContextRef context);
// The same at the world's own pixel size; the caller keeps the world and its lock.
void CopyGworldIntoCGContextWithinDestinationArea(OpaqueGrafPtr* world, longPoint* origin, long width, long height, CGContextRef context);
// Release callback: ends the world when the data are its pixels.
void KillLockedGWorld(void* world, const void* data, size_t size);
// Every pixel of a 32-bit world white at the alpha (clamped to 0..1); other depths unchanged.
void SetGWorldToWhite(OpaqueGrafPtr* world, double alpha);
