// Raster images in the port: Quartz images placed upright in a device or world rectangle,
// and the RGBA bit image that matrix plots and colour bars build pixel by pixel.
#include "graphics/port/GraphicsPort.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/QuartzStateHelpers.h"

#include <cstdlib>
#include <cstring>

namespace {
// The largest bit image accepted: its block must be addressable without overflow.
constexpr long long kMaximumTarnoPixels = 1LL << 27;

size_t TarnoBytes(long width, long height) { return (size_t)width * (size_t)height * 8 + 24; }
}  // namespace

void KilTheTarnoImage(void*, const void* data, size_t) {
    if (data) std::free(const_cast<void*>(data));
}

// ---------------------------------------------------------------------------------------
// Quartz images

void GraphicsPort::BeginUprightImageFrame() {
    Bx_CGContextSaveGState(quartzContext);
    CGContextScaleCTM(quartzContext, 1, -1);
    CGAffineTransform m = CGContextGetCTM(quartzContext);
    CGContextTranslateCTM(quartzContext, 0, m.d != 0 ? -m.ty / m.d : 0);
}

CGRect GraphicsPort::UprightRect(const Rect* r) {
    double b = screenReferenceRect.bottom;
    return CGRectMake(r->left, b - r->bottom, (double)r->right - r->left, (double)r->bottom - r->top);
}

void GraphicsPort::DrawImageRefInGraphicsPort(CGImageRef image, const Rect* r) {
    if (!image || !r || !quartzContext) return;
    BeginUprightImageFrame();
    CGContextDrawImage(quartzContext, UprightRect(r), image);
    Bx_CGContextRestoreGState(quartzContext);
}

void GraphicsPort::FillRectangleWithImageRef(CGImageRef image, double x1, double y1, double x2, double y2) {
    if (!image) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    DrawImageRefInGraphicsPort(image, &r);
}

void GraphicsPort::FillRectWithCGImage(CGImageRef image, const longRect* r) {
    if (!image || !r || !quartzContext) return;
    CGContextDrawImage(quartzContext, CGRectMake(r->left, r->top, (double)r->right - r->left, (double)r->bottom - r->top), image);
}

void GraphicsPort::GetPortInverseAndLogStatus(int* reverseX, int* reverseY, int* lx, int* ly) {
    *reverseX = reversedX;
    *reverseY = reversedY;
    *lx = logX.on;
    *ly = logY.on;
}

// ---------------------------------------------------------------------------------------
// The RGBA bit image

void* GraphicsPort::CreateTarnoImage(long width, long height) {
    if (width <= 0 || height <= 0 || (long long)width * height > kMaximumTarnoPixels) return nullptr;
    uint16_t* pixels = (uint16_t*)std::malloc(TarnoBytes(width, height));
    if (!pixels) return nullptr;
    size_t n = (size_t)width * (size_t)height;
    for (size_t i = 0; i < n; ++i) {
        pixels[4 * i] = 0;
        pixels[4 * i + 1] = pixels[4 * i + 2] = pixels[4 * i + 3] = 65535;
    }
    std::memset(pixels + 4 * n, 0, 24);
    return pixels;
}

void GraphicsPort::SetPixelValueInTarnoImage(void* image, long width, long height, long x, long y, const RGBColor* colour) {
    if (!image || !colour) return;
    // A pixel outside the image would be written past its block: ignore it (logged once).
    if (x < 0 || x >= width || y < 0 || y >= height) {
        if (!tarnoPixelFaultLogged) SendCharMessage("Bit image pixel outside the image", x, y);
        tarnoPixelFaultLogged = 1;
        return;
    }
    uint16_t* p = (uint16_t*)image + 4 * ((size_t)x + (size_t)width * (size_t)(height - y - 1));
    p[0] = (uint16_t)Integer(65535 * (double)fillOpacity);
    p[1] = colour->red;
    p[2] = colour->green;
    p[3] = colour->blue;
}

int GraphicsPort::RemapTarnoImageSizeIfNewAreaExpanded(void** image, long* width, long* height, double x1, double y1, double x2, double y2) {
    if (!image || !*image || !width || !height || *width <= 0 || *height <= 0) return 1;
    longRect r;
    FillInSquareInlongRect(x1, y1, x2, y2, &r);
    long newWidth = (long)r.right - r.left + 1, newHeight = (long)r.bottom - r.top + 1;
    if (*width >= newWidth && *height >= newHeight) return 1;
    if ((long long)newWidth * newHeight * 4 > 4000000) return 1;
    uint16_t* fresh = (uint16_t*)std::malloc(TarnoBytes(newWidth, newHeight));
    if (!fresh) return 0;
    const uint16_t* old = (const uint16_t*)*image;
    for (long k = 0; k < newHeight; ++k) {
        long ok = (long)((double)k * *height / newHeight);
        for (long j = 0; j < newWidth; ++j) {
            long oj = (long)((double)j * *width / newWidth);
            std::memcpy(fresh + 4 * ((size_t)k * newWidth + j), old + 4 * ((size_t)ok * *width + oj), 8);
        }
    }
    std::memset(fresh + 4 * (size_t)newWidth * newHeight, 0, 24);
    std::free(*image);
    *image = fresh;
    *width = newWidth;
    *height = newHeight;
    return 1;
}

void GraphicsPort::FillRectangleWithTarnoBitImageCallerLooseOwnership(void* image, long width, long height, double x1, double y1, double x2,
                                                                      double y2) {
    if (!image) return;
    // The block is ours from here on: every way out frees it.
    if (!quartzContext || width <= 0 || height <= 0) {
        std::free(image);
        return;
    }
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(image, image, (size_t)width * (size_t)height * 8, KilTheTarnoImage);
    if (!provider) {
        std::free(image);
        if (space) CGColorSpaceRelease(space);
        return;
    }
    CGImageRef picture = CGImageCreate((size_t)width, (size_t)height, 16, 64, (size_t)width * 8, space,
                                       kCGImageAlphaFirst | kCGBitmapByteOrder16Little, provider, nullptr, false, kCGRenderingIntentDefault);
    if (picture) {
        longRect l;
        FillInSquareInlongRect(x1, y1, x2, y2, &l);
        Rect r{l.top, l.left, l.bottom + 1, l.right + 1};
        DrawImageRefInGraphicsPort(picture, &r);
        CGImageRelease(picture);
    }
    CGDataProviderRelease(provider);  // the last release frees the block
    if (space) CGColorSpaceRelease(space);
}
