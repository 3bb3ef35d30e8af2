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

// Pixel maps and devices: the window module answers the device queries with these records.
struct ColorTable {
    int32_t ctSeed;  // kept and ignored: pixels are always direct colour
    int16_t ctFlags;
    int16_t ctSize;
};
typedef ColorTable* CTabPtr;
typedef CTabPtr* CTabHandle;

// The first three fields are the classic bit map; callers hand BitMap pointers of ports
// (GetPortBitMapForCopyBits) or hand-made one-bit maps (bit 7 of a byte leftmost) to
// CopyBits, CopyMask and BitMapToRegion.
struct BitMap {
    Ptr baseAddr;
    int32_t rowBytes;
    Rect bounds;
};

struct PixMap {
    Ptr baseAddr;
    int32_t rowBytes;
    Rect bounds;
    int16_t pixelType;
    int16_t pixelSize;  // 1, 16 or 32
    int16_t cmpCount;
    int16_t cmpSize;
    uint32_t pixelFormat;
    CTabHandle pmTable;
};
typedef PixMap* PixMapPtr;
typedef PixMapPtr* PixMapHandle;

struct GDevice {
    int16_t gdRefNum;
    int16_t gdType;
    PixMapHandle gdPMap;
    Rect gdRect;
    int32_t gdFlags;
};
typedef GDevice* GDPtr;
typedef GDPtr* GDHandle;
