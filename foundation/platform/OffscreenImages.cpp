/*
 * Sets the opacity of 32-bit offscreen worlds, wraps their pixels in Quartz images, turns pixel
 * patterns into pictures and images, and adds small focus, timing and rectangle helpers. The
 * pattern image runs through most of it: the pattern is recorded as a picture, drawn into a new
 * world, made opaque and locked, then wrapped in an image that owns the world. Release of that
 * world goes through KillLockedGWorld, which expects it locked.
 */
#include "foundation/platform/OffscreenImages.h"

#include "foundation/platform/DrawingUtilities.h"
#include "foundation/platform/GWorldHelpers.h"
#include "platform/core/Time.h"
#include "platform/core/Untraced.h"
#include "platform/draw/QuickDraw.h"

#include <cmath>
#include <cstdint>

namespace {

// Every pixel of a 32-bit world given the opacity (none where whiteKey finds pure white).
QUOREL_UNTRACED int SetAlpha(GWorldPtr world, double opacity, bool whiteKey)
{
    PixMapHandle map = world ? GetGWorldPixMap(world) : nullptr;
    if (!map) return 0;
    int16_t depth = GetPixDepth(map);
    // The answer tells the cases apart: 1 after the work is done, 0 without pixels, or the depth
    // itself, such as 16, for a world left unchanged.
    if (depth != 32) return depth;
    if (!(opacity >= 0)) opacity = 0;
    if (opacity > 1) opacity = 1;
    uint32_t a = (uint32_t)(opacity * 255);
    Rect bounds;
    GetPixBounds(map, &bounds);
    int32_t rowBytes = GetPixRowBytes(map);
    Ptr base = GetPixBaseAddr(map);
    if (!base) return 0;
    for (long y = 0; y < (long)bounds.bottom - bounds.top; ++y) {
        uint8_t* p = (uint8_t*)(base + (size_t)y * (size_t)rowBytes);
        for (long x = 0; x < (long)bounds.right - bounds.left; ++x, p += 4) {
            // Native order on this little-endian machine: blue, green, red, alpha.
            uint32_t pa = a;
            // 765 is 3 times 255, so only a pixel with all three colours full is cleared; 255,
            // 255, 254 keeps the given opacity.
            if (whiteKey && (uint32_t)p[0] + p[1] + p[2] == 765) pa = 0;
            // Adding 127 rounds to the nearest value: 200 at alpha 127 gives 25527 / 255, which is
            // 100. The colours are scaled from what is stored, so a second call scales them again.
            for (int c = 0; c < 3; ++c) p[c] = (uint8_t)((p[c] * pa + 127) / 255);
            p[3] = (uint8_t)pa;
        }
    }
    return 1;
}

void ReleaseWorldOfImage(void* info, const void* data, size_t size)
{
    KillLockedGWorld(info, data, size);
}

// The image reads the world's pixels in place. When ownsWorld is false, the caller must keep the
// world alive and its pixels in place for as long as the image is used.
CGImageRef ImageOverWorld(GWorldPtr world, bool ownsWorld)
{
    PixMapHandle map = world ? GetGWorldPixMap(world) : nullptr;
    if (!map || GetPixDepth(map) != 32) return nullptr;
    Rect bounds;
    GetPixBounds(map, &bounds);
    long w = (long)bounds.right - bounds.left, h = (long)bounds.bottom - bounds.top;
    int32_t rowBytes = GetPixRowBytes(map);
    Ptr base = GetPixBaseAddr(map);
    if (w <= 0 || h <= 0 || !base) return nullptr;
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    if (!space) return nullptr;
    CGDataProviderRef provider = CGDataProviderCreateWithData(ownsWorld ? world : nullptr, base,
                                                              (size_t)h * (size_t)rowBytes,
                                                              ownsWorld ? ReleaseWorldOfImage : nullptr);
    if (!provider) {
        CGColorSpaceRelease(space);
        return nullptr;
    }
    CGImageRef image = CGImageCreate((size_t)w, (size_t)h, 8, 32, (size_t)rowBytes, space,
                                     kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    // The image keeps its own references to provider and colour space, so the local ones can go.
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(space);
    return image;
}

}  // namespace

int SetAlphaForGWorld(GWorldPtr world, double opacity) { return SetAlpha(world, opacity, false); }
// Does the same work as the plain form; the name selects no other code.
int SetAlphaForGWorld_Intel_Is_THE_CPU(GWorldPtr world, double opacity) { return SetAlpha(world, opacity, false); }
int SetAlphaForGWorldGeneratedByOPENGL(GWorldPtr world, double opacity) { return SetAlpha(world, opacity, true); }
int SetAlphaForGWorldGeneratedByOPENGL_Intel_Is_THE_CPU(GWorldPtr world, double opacity)
{
    return SetAlpha(world, opacity, true);
}

CGImageRef CreateCGImageFromGWorld(GWorldPtr world) { return ImageOverWorld(world, false); }

PicHandle CreatePicHandleFromPixPatHandle(PixPatHandle pattern, long width, long height)
{
    // Recording changes the current port's clip, so the old one is saved here and put back whether
    // or not the picture opened.
    RgnHandle saved = NewRgn();
    if (!saved) return nullptr;
    GetClip(saved);
    // Rect fields run top, left, bottom, right, hence height before width.
    Rect r{0, 0, (int32_t)height, (int32_t)width};
    // 72 << 16 is 72 as a 16.16 fixed-point number, the resolution in both directions.
    OpenCPicParams params{r, 72 << 16, 72 << 16, -2, 0, 0};
    PicHandle picture = OpenCPicture(&params);
    if (picture) {
        ClipRect(&r);
        FillCRect(&r, pattern);
        ClosePicture();
    }
    SetClip(saved);
    DisposeRgn(saved);
    return picture;
}

CGImageRef CreateCGImageFromPixPatHandle(PixPatHandle pattern, long width, long height)
{
    PicHandle picture = CreatePicHandleFromPixPatHandle(pattern, width, height);
    if (!picture) return nullptr;
    Rect r{0, 0, (int32_t)height, (int32_t)width};
    GWorldPtr world = CreateUnLockedGWorldFromPict(picture, &r);
    KillPicture(picture);
    if (!world) return nullptr;
    // With opacity 1 the alpha byte becomes 255 and the colours stay as they are, since (c * 255 +
    // 127) / 255 is c again.
    SetAlphaForGWorld(world, 1);
    PixMapHandle map = GetGWorldPixMap(world);
    // The lock lasts as long as the image does; the release callback unlocks the pixels before
    // disposing of the world.
    LockPixels(map);
    CGImageRef image = ImageOverWorld(world, true);
    if (!image) {
        UnlockPixels(map);
        DisposeGWorld(world);
    }
    return image;
}

void BxSetKeyboardFocus(WindowRef window, ControlRef control)
{
    if (!window || !control) return;
    ControlRef current = nullptr;
    // A control that already has the focus is left alone, because asking for its next part could
    // move the focus on within it.
    if (GetKeyboardFocus(window, &current) != noErr || current != control)
        SetKeyboardFocus(window, control, kControlFocusNextPart);
}

void WaitForThisNumberOfTicks(double n)
{
    if (!(n > 0)) return;
    UInt32 start = TickCount();
    // Rounded up so the wait is never short: from tick 1000, n = 2.5 gives target 1003.
    unsigned long target = (unsigned long)std::ceil((double)start + n);
    while (TickCount() < target) Delay(target - TickCount(), nullptr);
}

// Grows the rectangle by n on each side, so 10 wide with n = 2 becomes 14; a negative n shrinks
// it. The same pointer comes back, so calls can be nested.
Rect* ExpandRectangle(Rect* r, int n)
{
    if (!r) return r;
    r->left -= n;
    r->top -= n;
    r->right += n;
    r->bottom += n;
    return r;
}

// The cast drops the fraction toward zero: edges 0 and 5 give 2, and edges -5 and 0 give -2.
int RectMidpointX(const Rect* r) { return r ? (int)(r->left + (r->right - r->left) * 0.5) : 0; }
int RectMidpointY(const Rect* r) { return r ? (int)(r->top + (r->bottom - r->top) * 0.5) : 0; }
int RectWidthX(const Rect* r) { return r ? r->right - r->left : 0; }
int RectWidthY(const Rect* r) { return r ? r->bottom - r->top : 0; }
// A zero divisor answers 1, a neutral scale, instead of infinity or NaN.
double GetRatio(double a, double b) { return b == 0 ? 1 : a / b; }
