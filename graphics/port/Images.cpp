// Raster images in the port: Quartz images placed upright in a device or world rectangle,
// and the RGBA bit image that matrix plots and colour bars build pixel by pixel.
#include "graphics/port/GraphicsPort.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/GWorldHelpers.h"
#include "platform/core/Memory.h"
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

// Images are drawn upright in a y-up space: the port's y-down space turned about the
// rectangle's own middle, so the image lands on the rectangle under whatever scale or offset
// the context carries, and whichever way the context was made.
void GraphicsPort::BeginUprightImageFrame(const Rect* r) {
    Bx_CGContextSaveGState(quartzContext);
    CGContextTranslateCTM(quartzContext, 0, (double)r->top + r->bottom);
    CGContextScaleCTM(quartzContext, 1, -1);
}

CGRect GraphicsPort::UprightRect(const Rect* r) {
    return CGRectMake(r->left, r->top, (double)r->right - r->left, (double)r->bottom - r->top);
}

void GraphicsPort::DrawImageRefInGraphicsPort(CGImageRef image, const Rect* r) {
    if (!image || !r || !quartzContext) return;
    BeginUprightImageFrame(r);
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

namespace {

// The Quartz image of a bit image, which takes the block over (every way out frees it);
// null when no image can be made of it.
CGImageRef MakeTarnoCGImage(void* image, long width, long height) {
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(image, image, (size_t)width * (size_t)height * 8, KilTheTarnoImage);
    if (!provider) {
        std::free(image);
        if (space) CGColorSpaceRelease(space);
        return nullptr;
    }
    CGImageRef picture = CGImageCreate((size_t)width, (size_t)height, 16, 64, (size_t)width * 8, space,
                                       kCGImageAlphaFirst | kCGBitmapByteOrder16Little, provider, nullptr, false, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);  // the last release frees the block; the image holds its own pixels
    if (space) CGColorSpaceRelease(space);
    return picture;
}

// The last bar image made in each direction on this thread and what it was made of: a
// chart's colour bar is drawn with the same colours and size at every redraw (and a legend
// draws its bar for each of its forms), and filling and converting its sixteen-bit pixels
// was most of drawing the legend. Each drawing gets an image of its own made from the kept
// one's converted pixels (CopyOfColourBarImage), so that a document that writes each image
// it is given once holds what it held when every bar was made anew.
struct ColourBarImage {
    CGImageRef image = nullptr;
    long width = 0, height = 0;
    uint16_t alpha = 0;
    RGBColor colours[256];
    ~ColourBarImage() {
        if (image) CGImageRelease(image);
    }
    bool Holds(long w, long h, uint16_t a, const RGBColor* c) const {
        return image && width == w && height == h && alpha == a && std::memcmp(colours, c, sizeof colours) == 0;
    }
    void Keep(CGImageRef made, long w, long h, uint16_t a, const RGBColor* c) {
        if (image) CGImageRelease(image);
        image = made;
        width = w;
        height = h;
        alpha = a;
        std::memcpy(colours, c, sizeof colours);
    }
};
thread_local ColourBarImage lastColourBars[2];

// A new image of the kept image's pixels: its eight-bit premultiplied pixels read back as
// they are (each colour component is at most its alpha), the same bytes the conversion of
// the sixteen-bit pixels gave.
CGImageRef CopyOfColourBarImage(CGImageRef kept) {
    cairo_surface_t* pixels = CGImageGetCairoSurface(kept);
    cairo_surface_flush(pixels);
    const size_t width = CGImageGetWidth(kept), height = CGImageGetHeight(kept);
    const size_t stride = (size_t)cairo_image_surface_get_stride(pixels);
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, cairo_image_surface_get_data(pixels), stride * height, nullptr);
    if (!provider) return nullptr;
    CGImageRef copy = CGImageCreate(width, height, 8, 32, stride, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little,
                                    provider, nullptr, false, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    return copy;
}

// A bit image's picture drawn over the world square its pixels cover.
void DrawTarnoCGImage(GraphicsPort* port, CGImageRef picture, double x1, double y1, double x2, double y2) {
    longRect l;
    port->FillInSquareInlongRect(x1, y1, x2, y2, &l);
    Rect r{l.top, l.left, l.bottom + 1, l.right + 1};
    port->DrawImageRefInGraphicsPort(picture, &r);
}

}  // namespace

void GraphicsPort::FillRectangleWithTarnoBitImageCallerLooseOwnership(void* image, long width, long height, double x1, double y1, double x2,
                                                                      double y2) {
    if (!image) return;
    // The block is ours from here on: every way out frees it.
    if (!quartzContext || width <= 0 || height <= 0) {
        std::free(image);
        return;
    }
    CGImageRef picture = MakeTarnoCGImage(image, width, height);
    if (!picture) return;
    DrawTarnoCGImage(this, picture, x1, y1, x2, y2);
    CGImageRelease(picture);
}

// ---------------------------------------------------------------------------------------
// Colour bars of 256 colours

void GraphicsPort::DrawColourBar(double x1, double y1, double x2, double y2, const RGBColor* colours, int vertical) {
    PenThickness(255, 255);
    if (!quartzContext || !colours) return;
    longRect r;
    FillInSquareInlongRect(x1, y1, x2, y2, &r);
    if (r.left == r.right || r.top == r.bottom) return;
    long width = vertical ? (long)r.right - r.left + 1 : 256;
    long height = vertical ? 256 : (long)r.bottom - r.top + 1;
    uint16_t alpha = (uint16_t)Integer(fillOpacity * 65535.0);
    ColourBarImage& last = lastColourBars[vertical ? 1 : 0];
    if (!last.Holds(width, height, alpha, colours)) {
        uint16_t* image = (uint16_t*)CreateTarnoImage(width, height);
        if (!image) return;
        for (long k = 0; k < height; ++k)
            for (long j = 0; j < width; ++j) {
                const RGBColor& c = colours[vertical ? 255 - k : j];
                uint16_t* p = image + 4 * ((size_t)k * width + j);
                p[0] = alpha;
                p[1] = c.red;
                p[2] = c.green;
                p[3] = c.blue;
            }
        CGImageRef made = MakeTarnoCGImage(image, width, height);
        if (!made) return;
        last.Keep(made, width, height, alpha, colours);
    }
    CGImageRef picture = CopyOfColourBarImage(last.image);
    if (!picture) return;
    DrawTarnoCGImage(this, picture, x1, y1, x2, y2);
    CGImageRelease(picture);
}

void GraphicsPort::DrawQuartzVertical256ColorColorBar(double x1, double y1, double x2, double y2, const RGBColor* colours) {
    DrawColourBar(x1, y1, x2, y2, colours, 1);
}

void GraphicsPort::DrawQuartzHorizontal256ColorColorBar(double x1, double y1, double x2, double y2, const RGBColor* colours) {
    DrawColourBar(x1, y1, x2, y2, colours, 0);
}

// ---------------------------------------------------------------------------------------
// Offscreen worlds

void GraphicsPort::DrawAndLockGWorldInGraphicsPortSetItUpForCallbackRelease(OpaqueGrafPtr* world, const Rect* r) {
    if (!world || !r || !quartzContext) return;
    if (!LockPixels(GetGWorldPixMap(world))) return;
    BeginUprightImageFrame(r);
    CGRect q = UprightRect(r);
    longPoint origin{(int32_t)q.origin.y, (int32_t)q.origin.x};
    CopyLockedGworldIntoCGContextWithinDestinationAreaAndReleaseCallback(world, &origin, (long)q.size.width, (long)q.size.height, quartzContext);
    Bx_CGContextRestoreGState(quartzContext);
}

void GraphicsPort::DrawUnlockedGWorldInGraphicsPort(OpaqueGrafPtr* world, const Rect* r) {
    if (!world || !r || !quartzContext) return;
    PixMapHandle map = GetGWorldPixMap(world);
    if (!LockPixels(map)) return;
    BeginUprightImageFrame(r);
    CGRect q = UprightRect(r);
    longPoint origin{(int32_t)q.origin.y, (int32_t)q.origin.x};
    CopyGworldIntoCGContextWithinDestinationArea(world, &origin, (long)q.size.width, (long)q.size.height, quartzContext);
    UnlockPixels(map);
    Bx_CGContextRestoreGState(quartzContext);
}

void GraphicsPort::FillRectangleWithUnlockedGWorld(OpaqueGrafPtr* world, double x1, double y1, double x2, double y2) {
    if (!world) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    DrawUnlockedGWorldInGraphicsPort(world, &r);
}

// ---------------------------------------------------------------------------------------
// PDF

namespace {

// The first page of the data drawn into a new 32-bit world of the rectangle's size, white
// where the page is empty; null when no document or world could be made.
GWorldPtr RenderFirstPage(char** pdf, const Rect* r) {
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    GWorldPtr world = nullptr;
    Size size = GetHandleSize(pdf);
    if (size <= 0 || !*pdf) return nullptr;
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, *pdf, (size_t)size, nullptr);
    if (!provider) return nullptr;
    CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
    long w = (long)r->right - r->left, h = (long)r->bottom - r->top;
    Rect bounds{0, 0, (int32_t)h, (int32_t)w};
    if (document && w > 0 && h > 0 && NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap) == noErr && world) {
        PixMapHandle map = GetGWorldPixMap(world);
        LockPixels(map);
        SetGWorldToWhite(world, 1.0);
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        CGContextRef bitmap = CGBitmapContextCreate(GetPixBaseAddr(map), (size_t)w, (size_t)h, 8, (size_t)GetPixRowBytes(map), space, 8198);
        if (bitmap) {
            CGContextDrawPDFDocument(bitmap, CGRectMake(0, 0, w, h), document, 1);
            CGContextRelease(bitmap);
            // The page was drawn without alpha (the first byte skipped): every pixel is opaque.
            Ptr base = GetPixBaseAddr(map);
            int32_t rowBytes = GetPixRowBytes(map);
            for (long y = 0; y < h; ++y) {
                uint32_t* row = (uint32_t*)(base + (size_t)y * rowBytes);
                for (long x = 0; x < w; ++x) row[x] |= 0xFF000000u;
            }
            cairo_surface_mark_dirty(GetPortSurface(world));
        }
        if (space) CGColorSpaceRelease(space);
    } else {
        world = nullptr;
    }
    if (document) CGPDFDocumentRelease(document);
    CGDataProviderRelease(provider);
    SetGWorld(savedPort, savedDevice);
    return world;
}

// Copies the world onto the target port, leaving out white.
void CopyWorldTransparent(GWorldPtr world, const Rect* r, CGrafPtr target) {
    if (!target) return;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(target, nullptr);
    RGBColor black{0, 0, 0}, white{65535, 65535, 65535};
    RGBForeColor(&black);
    RGBBackColor(&white);
    Rect bounds;
    GetPixBounds(GetGWorldPixMap(world), &bounds);
    CopyBits(GetPortBitMapForCopyBits(world), GetPortBitMapForCopyBits(target), &bounds, r, transparent, nullptr);
    SetGWorld(savedPort, savedDevice);
}

}  // namespace

int LoadPDFDataIntoPict(char** pdf, const Rect* r, OpaqueGrafPtr* port) {
    if (!pdf || !r) return 0;
    HLock(pdf);
    GWorldPtr world = RenderFirstPage(pdf, r);
    HUnlock(pdf);
    // No document (or no world) means nothing was drawn: say so.
    if (!world) return 0;
    CopyWorldTransparent(world, r, port);
    UnlockPixels(GetGWorldPixMap(world));
    DisposeGWorld(world);
    return 1;
}

PicHandle CreateUnlockedPictBitImageFromPDF(OpenCPicParams* parameters, char** pdf, OpaqueGrafPtr* port) {
    if (!parameters || !pdf || !port) return nullptr;
    RgnHandle savedClip = NewRgn();
    if (!savedClip) return nullptr;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(port, nullptr);
    Rect& frame = parameters->srcRect;
    frame = Rect{0, 0, frame.bottom - frame.top, frame.right - frame.left};
    GetClip(savedClip);
    ClipRect(&frame);
    PicHandle picture = OpenCPicture(parameters);
    LoadPDFDataIntoPict(pdf, &frame, port);
    if (picture) ClosePicture();
    SetClip(savedClip);
    DisposeRgn(savedClip);
    SetGWorld(savedPort, savedDevice);
    return picture;
}

void GraphicsPort::DrawUnlockedPDFInGraphicsPort(char** pdf, const Rect* r) {
    if (!pdf || !*pdf || !r) return;
    if (!quartzContext) {
        // The port current now is the target (making a world may change what is current);
        // a print without a printing port of its own draws there too.
        CGrafPtr target = printSession && printGraphicsPort ? printGraphicsPort : GetQDCurrentPort();
        HLock(pdf);
        GWorldPtr world = RenderFirstPage(pdf, r);
        HUnlock(pdf);
        if (!world) return;
        CopyWorldTransparent(world, r, target);
        UnlockPixels(GetGWorldPixMap(world));
        DisposeGWorld(world);
        return;
    }
    HLock(pdf);
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, *pdf, (size_t)GetHandleSize(pdf), nullptr);
    CGPDFDocumentRef document = provider ? CGPDFDocumentCreateWithProvider(provider) : nullptr;
    if (document) {
        BeginUprightImageFrame(r);
        CGContextDrawPDFDocument(quartzContext, UprightRect(r), document, 1);
        CGPDFDocumentRelease(document);
        Bx_CGContextRestoreGState(quartzContext);
    }
    if (provider) CGDataProviderRelease(provider);
    HUnlock(pdf);
}

void GraphicsPort::FillRectangleWithPDF(char** pdf, double x1, double y1, double x2, double y2) {
    if (!pdf) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    DrawUnlockedPDFInGraphicsPort(pdf, &r);
}

// ---------------------------------------------------------------------------------------
// Pictures

void GraphicsPort::DrawPictIntoQuartz(Picture** picture, const Rect* r, bool antialias) {
    HLock((Handle)picture);
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, *picture, (size_t)GetHandleSize((Handle)picture), nullptr);
    QDPictRef pict = provider ? QDPictCreateWithProvider(provider) : nullptr;
    if (pict) {
        BeginUprightImageFrame(r);
        if (!antialias) CGContextSetShouldAntialias(quartzContext, false);
        QDPictDrawToCGContext(quartzContext, UprightRect(r), pict);
        QDPictRelease(pict);
        Bx_CGContextRestoreGState(quartzContext);
    }
    if (provider) CGDataProviderRelease(provider);
    HUnlock((Handle)picture);
}

void GraphicsPort::DrawUnlockedPictInGraphicsPort(Picture** picture, const Rect* r) {
    if (!picture || !*picture || !r) return;
    if (quartzContext)
        DrawPictIntoQuartz(picture, r, true);
    else
        DrawPicture(picture, r);
}

void GraphicsPort::DrawUnlockedPictInGraphicsPortNoAntiAlias(Picture** picture, const Rect* r) {
    if (!picture || !*picture || !r) return;
    if (quartzContext)
        DrawPictIntoQuartz(picture, r, false);
    else
        DrawPicture(picture, r);
}

void GraphicsPort::FillRectangleWithPict(Picture** picture, double x1, double y1, double x2, double y2) {
    if (!picture) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    DrawUnlockedPictInGraphicsPort(picture, &r);
}

void GraphicsPort::FillRectangleWithEitherPictOrPDF(Picture** picture, char** pdf, double x1, double y1, double x2, double y2) {
    if (picture)
        FillRectangleWithPict(picture, x1, y1, x2, y2);
    else if (pdf)
        FillRectangleWithPDF(pdf, x1, y1, x2, y2);
}

void GraphicsPort::PictClippedToShape(Picture** picture, double x1, double y1, double x2, double y2, int oval) {
    if (!picture) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    RgnHandle shape = NewRgn(), savedClip = NewRgn();
    if (!shape || !savedClip) {
        if (shape) DisposeRgn(shape);
        if (savedClip) DisposeRgn(savedClip);
        return;
    }
    GetClip(savedClip);
    OpenRgn();
    if (oval)
        ::FrameOval(&r);
    else
        ::FrameRoundRect(&r, 18, 18);
    CloseRgn(shape);
    SectRgn(shape, savedClip, shape);
    SetClip(shape);
    DrawPicture(picture, &r);
    SetClip(savedClip);
    DisposeRgn(shape);
    DisposeRgn(savedClip);
}

void GraphicsPort::FillRoundRectangleWithPict(Picture** picture, double x1, double y1, double x2, double y2) {
    PictClippedToShape(picture, x1, y1, x2, y2, 0);
}

void GraphicsPort::FillOvalWithPict(Picture** picture, double x1, double y1, double x2, double y2) { PictClippedToShape(picture, x1, y1, x2, y2, 1); }
