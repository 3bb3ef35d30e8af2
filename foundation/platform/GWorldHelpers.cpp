/*
 * Draws 32-bit offscreen worlds into a Quartz context through an image laid directly over their
 * pixels, and fills worlds with premultiplied white. Both copy functions share DrawWorld and
 * differ in who owns the world afterwards. In the hand-over form the data provider carries the
 * world as its info pointer, and KillLockedGWorld unlocks and disposes of it once Quartz drops the
 * last reference.
 */
#include "foundation/platform/GWorldHelpers.h"

#include <cstdint>

namespace {

// The world's pixels as an image (premultiplied ARGB32 in native order, as worlds keep them).
void DrawWorld(OpaqueGrafPtr* world, longPoint* origin, long width, long height, CGContextRef context, bool handOver) {
    if (!world || !origin || !context) return;
    PixMapHandle map = GetGWorldPixMap(world);
    if (!map || GetPixDepth(map) != 32) return;
    Rect bounds;
    GetPixBounds(map, &bounds);
    long w = (long)bounds.right - bounds.left, h = (long)bounds.bottom - bounds.top;
    int32_t rowBytes = GetPixRowBytes(map);
    Ptr base = GetPixBaseAddr(map);
    if (w <= 0 || h <= 0 || !base) return;
    size_t size = (size_t)h * (size_t)rowBytes;
    // The provider refers to the pixels without copying them, so the world must stay locked and
    // alive while Quartz may still read them.
    CGDataProviderRef provider = CGDataProviderCreateWithData(handOver ? world : nullptr, base, size, handOver ? KillLockedGWorld : nullptr);
    if (!provider) return;
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate((size_t)w, (size_t)h, 8, 32, (size_t)rowBytes, space, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little,
                                     provider, nullptr, false, kCGRenderingIntentDefault);
    if (image) {
        // Width and height count only in the hand-over form; otherwise the image is drawn at its
        // own pixel size and both arguments are ignored.
        double dw = handOver ? (double)width : (double)w, dh = handOver ? (double)height : (double)h;
        CGContextDrawImage(context, CGRectMake(origin->h, origin->v, dw, dh), image);
        CGImageRelease(image);
    }
    if (space) CGColorSpaceRelease(space);
    // This drops the local reference only. Quartz may hold on to the data longer, and the callback
    // waits for the last holder.
    CGDataProviderRelease(provider);
}

}  // namespace

void CopyLockedGworldIntoCGContextWithinDestinationAreaAndReleaseCallback(OpaqueGrafPtr* world, longPoint* origin, long width, long height,
                                                                          CGContextRef context) {
    DrawWorld(world, origin, width, height, context, true);
}

void CopyGworldIntoCGContextWithinDestinationArea(OpaqueGrafPtr* world, longPoint* origin, long width, long height, CGContextRef context) {
    DrawWorld(world, origin, width, height, context, false);
}

void KillLockedGWorld(void* info, const void* data, size_t size) {
    OpaqueGrafPtr* world = (OpaqueGrafPtr*)info;
    if (!world) return;
    PixMapHandle map = GetGWorldPixMap(world);
    if (!map) return;
    Rect bounds;
    GetPixBounds(map, &bounds);
    // The size must be computed as in DrawWorld, rows times rowBytes: 480 rows of 2560 bytes give
    // 1228800. On a mismatch the world is left alone.
    if (data != GetPixBaseAddr(map) || size != (size_t)((long)bounds.bottom - bounds.top) * (size_t)GetPixRowBytes(map)) return;
    UnlockPixels(map);
    DisposeGWorld(world);
}

void SetGWorldToWhite(OpaqueGrafPtr* world, double alpha) {
    if (!world) return;
    PixMapHandle map = GetGWorldPixMap(world);
    if (!map || GetPixDepth(map) != 32) return;
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(alpha >= 0)) alpha = 0;
    if (alpha > 1) alpha = 1;
    // The fraction is cut off: alpha 0.5 gives 127, and the pixel becomes 0x7F7F7F7F.
    uint32_t a = (uint32_t)(alpha * 255);
    // Premultiplied: white at alpha a is a in every channel.
    uint32_t pixel = (a << 24) | (a << 16) | (a << 8) | a;
    Rect bounds;
    GetPixBounds(map, &bounds);
    int32_t rowBytes = GetPixRowBytes(map);
    Ptr base = GetPixBaseAddr(map);
    if (!base) return;
    for (long y = 0; y < (long)bounds.bottom - bounds.top; ++y) {
        // Rows are stepped by rowBytes, which may exceed width times 4 when rows are padded.
        uint32_t* row = (uint32_t*)(base + (size_t)y * rowBytes);
        for (long x = 0; x < (long)bounds.right - bounds.left; ++x) row[x] = pixel;
    }
}
