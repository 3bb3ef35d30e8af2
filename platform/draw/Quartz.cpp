// Quartz-style contexts over Cairo: makers, graphics state, transforms, paths and painting,
// with fill batching on vector surfaces.
#include "platform/draw/Quartz.h"
#include "platform/draw/DrawInternal.h"
#include "platform/draw/QuartzInternal.h"
#include "platform/core/System.h"
#include "platform/files/Files.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace draw_internal;

// Carries out Quartz drawing calls on a Cairo context. Path calls map their points to device space
// as they arrive and collect them in the context's own path. PaintPath then combines that path
// with the graphics state into a style, and either queues both in the batcher or, for shadows and
// pattern fills, paints them at once. Because drawing may still be queued, code that clips, saves
// or restores state, reads pixels or ends a page flushes the batcher first. The destructor does
// the last flush, then completes the page, the caller's bitmap or the PDF.
const CGRect CGRectZero = {{0, 0}, {0, 0}};

namespace {

// Widens the text one byte to one UTF-16 unit, so it is right for ASCII names only: a multi-byte
// UTF-8 character would become several wrong units.
PlatformCFString MakeConstantName(const char* text) {
    PlatformCFString s;
    s.constant = 1;
    s.utf8 = text;
    for (const char* p = text; *p; ++p) s.utf16.push_back((char16_t)*p);
    return s;
}
PlatformCFString gGenericRGBName = MakeConstantName("kCGColorSpaceGenericRGB");

// Path builders call this for each point or shape, so a point is fixed in device space under the
// matrix in force when it is added. Later matrix changes do not move it.
Affine CurrentAffine(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    Affine a;
    a.xx = m.xx;
    a.yx = m.yx;
    a.xy = m.xy;
    a.yy = m.yy;
    a.x0 = m.x0;
    a.y0 = m.y0;
    return a;
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

// The address is fixed from the start, but the string behind it is filled in while this file's
// static objects are constructed. Static initialisers in other files should not read the name.
const CFStringRef kCGColorSpaceGenericRGB = &gGenericRGBName;

// Tears down in dependency order. Queued fills must reach the page before it is shown, and the
// shadow pixels must be complete before they are copied out, so the caller's bitmap memory has to
// stay valid until the last release.
CGContext::~CGContext() {
    if (cr) {
        batcher.Flush(cr);
        batcher.EndTheTarget();
        if (kind == kKindPDF && pageOpen) cairo_show_page(cr);
        if (shadowSurface) SyncShadowToCaller();
        cairo_destroy(cr);
    }
    // Each saved state holds its own reference to its fill pattern, taken in CGContextSaveGState,
    // so states still on the stack are released one by one, besides the current one.
    for (GState& s : stack)
        if (s.fillPattern) CFRelease(s.fillPattern);
    if (state.fillPattern) CFRelease(state.fillPattern);
    if (surface) {
        // The last release of a PDF context completes the file.
        if (kind == kKindPDF) cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    // Released only after the surface is finished: finishing an in-memory PDF still calls
    // AppendToConsumer, which writes into this object.
    if (consumer) CFRelease(consumer);
    if (shadowSurface) cairo_surface_destroy(shadowSurface);
}

// Rewrites the caller's whole bitmap, pixel by pixel, from the private ARGB32 surface. Callers
// flush the batcher first, since fills still queued there are not yet in the surface. Bytes past
// the pixels in a caller's row are left alone.
void CGContext::SyncShadowToCaller() {
    // A bitmap whose layout Cairo cannot draw into directly: convert the ARGB32 pixels back.
    cairo_surface_flush(shadowSurface);
    const unsigned char* src = cairo_image_surface_get_data(shadowSurface);
    int sstride = cairo_image_surface_get_stride(shadowSurface);
    for (size_t y = 0; y < bitmapHeight; ++y) {
        const uint32_t* row = (const uint32_t*)(src + y * (size_t)sstride);
        unsigned char* out = (unsigned char*)callerData + y * callerBytesPerRow;
        for (size_t x = 0; x < bitmapWidth; ++x) {
            uint32_t p = row[x];
            // Cairo keeps an ARGB32 pixel as one 32-bit word with alpha in the top byte, so shifts
            // read the channels whatever the machine's byte order.
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            unsigned char* q = out + x * 4;
            uint32_t alphaInfo = bitmapInfo & kCGBitmapAlphaInfoMask;
            bool little = (bitmapInfo & kCGBitmapByteOrderMask) == kCGBitmapByteOrder32Little;
            bool unpremultiply = alphaInfo == kCGImageAlphaLast || alphaInfo == kCGImageAlphaFirst;
            // Cairo's colours are premultiplied, and the two plain alpha layouts want them divided
            // out again, with rounding. At alpha 128, a stored red of 64 gives (64 * 255 + 64) /
            // 128 = 128. Alpha 0 is skipped to avoid dividing by zero, and alpha 255 would change
            // nothing.
            if (unpremultiply && a > 0 && a < 255) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            bool alphaFirst = alphaInfo == kCGImageAlphaPremultipliedFirst || alphaInfo == kCGImageAlphaFirst || alphaInfo == kCGImageAlphaNoneSkipFirst;
            unsigned char bytes[4];
            if (alphaFirst) {
                bytes[0] = (unsigned char)a; bytes[1] = (unsigned char)r; bytes[2] = (unsigned char)g; bytes[3] = (unsigned char)b;
            } else {
                bytes[0] = (unsigned char)r; bytes[1] = (unsigned char)g; bytes[2] = (unsigned char)b; bytes[3] = (unsigned char)a;
            }
            // The bytes were laid out in big-endian order; a little-endian 32-bit layout is the
            // same word reversed, so A R G B becomes B G R A, and R G B A becomes A B G R.
            if (little) std::reverse(bytes, bytes + 4);
            std::memcpy(q, bytes, 4);
        }
    }
}

namespace {
// Read once by MakeContext for each new context. Changing it leaves existing contexts as they are;
// CGContextSetStamping switches one of those.
bool gStampNewContexts = true;
}  // namespace

void CGContextSetStampingOfNewContexts(bool enabled) { gStampNewContexts = enabled; }

namespace draw_internal {

// Takes over the caller's references to both cr and surface, which the destructor drops. Pass a
// null surface when the context must not own one. With flipped set, the origin moves to the bottom
// left with y upward: at height 100, user y 30 lands on device y 70.
CGContextRef MakeContext(cairo_surface_t* surface, cairo_t* cr, int kind, double height, bool flipped) {
    CGContext* c = new CGContext();
    c->surface = surface;
    c->cr = cr;
    c->kind = kind;
    c->height = height;
    c->yUpDevice = flipped;
    if (flipped) {
        cairo_translate(cr, 0, height);
        cairo_scale(cr, 1, -1);
    }
    // Taken after the flip and before any user transform. PaintPath uses it to turn shadow offsets
    // into device offsets, so those do not follow the current matrix.
    cairo_get_matrix(cr, &c->baseMatrix);
    c->batcher.enabled = IsVectorSurface(cairo_get_target(cr));
    c->batcher.stamping = gStampNewContexts;
    return c;
}

// Lends the Cairo context without adding a reference, so the caller must not destroy it. The flush
// puts queued fills on the surface first, keeping them beneath whatever the caller draws.
cairo_t* QuartzCairo(CGContextRef c) {
    if (!c || !c->cr) return nullptr;
    c->batcher.Flush(c->cr);
    // Whoever draws on the Cairo context directly may clip it: what was read of the clip
    // under the old serial no longer holds. Nor is a look being recorded whole.
    ++c->clipSerial;
    c->state.clipPolygon = nullptr;
    if (draw_internal::RasterStamps* stamps = c->batcher.RasterStampsForLooks()) stamps->BreakLook();
    return c->cr;
}

// Cairo keeps its own reference to a source once it is set, so the pattern obtained here can be
// dropped straight away. Without a usable pattern, the source is the plain fill colour with the
// global alpha multiplied in.
void ApplyFillSource(CGContextRef c) {
    const GState& s = c->state;
    cairo_t* cr = c->cr;
    if (s.fillPattern) {
        cairo_pattern_t* p = PatternSourceFor(c, s.fillPattern, s.patternComponents);
        if (p) {
            cairo_set_source(cr, p);
            cairo_pattern_destroy(p);
            return;
        }
    }
    cairo_set_source_rgba(cr, s.fill[0], s.fill[1], s.fill[2], s.fill[3] * s.alpha);
}

}  // namespace draw_internal

// ---------------------------------------------------------------------------------------
// Makers

CGContextRef CGContextCreateForCairo(cairo_t* cr, double height, bool flipped) {
    // The new reference shares the caller's cairo_t and does not copy it. Transforms and clips
    // made through this context, the initial flip included, therefore show up in the caller's own
    // use of it.
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return nullptr;
    return MakeContext(nullptr, cairo_reference(cr), CGContext::kKindGeneric, height, flipped);
}

// On success the caller owns the context and ends it with QDEndCGContext or CGContextRelease. On
// failure the result is null, unless the result pointer itself was null.
OSStatus CreateCGContextForPort(CGrafPtr port, CGContextRef* context) {
    if (!context) return paramErr;
    *context = nullptr;
    if (!IsLivePort(port)) return paramErr;
    // The port has a batch of its own. It must land before Quartz drawing starts on the same
    // surface, or older port drawing would come out on top.
    FlushPortBatch(port);
    cairo_surface_t* target = port->surface;
    cairo_t* cr;
    // While the port is recording a picture, drawing goes to the recording's surface instead of
    // the port's. Either way a fresh cairo_t is made, so its matrix and clip are separate from
    // those of other contexts on that surface.
    if (port->picture && *port->picture && (*port->picture)->recording && (*port->picture)->recording->cr)
        cr = cairo_create(cairo_get_target((*port->picture)->recording->cr));
    else
        cr = cairo_create(target);
    double height = (double)port->portRect.bottom - port->portRect.top;
    CGContextRef c = MakeContext(nullptr, cr, CGContext::kKindPort, height, true);
    c->port = port;
    // The visible region of the port bounds the context, as the window's update does.
    Rect bounds = port->portRect;
    ClipCGContextToRegion(c, &bounds, port->visRgn);
    *context = c;
    return noErr;
}

OSStatus QDBeginCGContext(CGrafPtr port, CGContextRef* context) { return CreateCGContextForPort(port, context); }

OSStatus QDEndCGContext(CGrafPtr, CGContextRef* context) {
    if (!context || !*context) return paramErr;
    CGContextRelease(*context);
    *context = nullptr;
    return noErr;
}

// Sets the matrix anew from the port's present height and drops any transform the user had
// applied. The batcher is flushed before the base changes. The clip and the stack of saved states
// are not touched.
OSStatus SyncCGContextOriginWithPort(CGContextRef c, CGrafPtr port) {
    if (!c || !IsLivePort(port)) return paramErr;
    c->batcher.Flush(c->cr);
    c->height = (double)port->portRect.bottom - port->portRect.top;
    cairo_identity_matrix(c->cr);
    cairo_translate(c->cr, 0, c->height);
    cairo_scale(c->cr, 1, -1);
    cairo_get_matrix(c->cr, &c->baseMatrix);
    return noErr;
}

// Narrows the current clip and cannot widen it, as cairo_clip intersects. A later
// CGContextRestoreGState brings back the clip that was in force at the matching save.
OSStatus ClipCGContextToRegion(CGContextRef c, const Rect* portRect, RgnHandle region) {
    if (!c || !portRect || !region || !*region) return paramErr;
    c->batcher.Flush(c->cr);
    DevicePath path;
    AddRegionToPath(GetRegionCairoRegion(region), &path);
    // Region and device both count y downward, so a shift by the port's top left corner is enough.
    // With portRect.left at 10, a region edge at 30 falls on device x 20.
    Affine toDevice;
    toDevice.x0 = -(double)portRect->left;
    toDevice.y0 = -(double)portRect->top;
    for (PathOp& op : path.ops)
        for (PathPoint& p : op.p) p = toDevice.Apply(p.x, p.y);
    // Cairo has a single current path, which emitting and clipping replace, so a path already
    // pending there is set aside and put back afterwards.
    cairo_path_t* pending = CopyPendingPath(c->cr);
    EmitDevicePath(c->cr, path);
    cairo_set_fill_rule(c->cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(c->cr);
    PutBackPendingPath(c->cr, pending);
    ++c->clipSerial;
    c->state.clipPolygon = nullptr;
    return noErr;
}

// Chooses between three kinds of storage: pixels owned by Cairo when data is null, the caller's
// memory directly when Cairo can use its layout, or a private surface converted on flush. Only
// 8-bit components in four-byte pixels are accepted, with each side from 1 to 32767.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent, size_t bytesPerRow, CGColorSpaceRef, CGBitmapInfo info) {
    if (width == 0 || height == 0 || width > 32767 || height > 32767 || bitsPerComponent != 8) return nullptr;
    if (data && bytesPerRow < width * 4) return nullptr;
    uint32_t alpha = info & kCGBitmapAlphaInfoMask;
    uint32_t order = info & kCGBitmapByteOrderMask;
    if (alpha == kCGImageAlphaNone) return nullptr;  // three-byte pixels are not offered
    // Cairo's own layout on a little-endian machine: a 32-bit word with alpha, or an unused byte,
    // on top and premultiplied colours. Other combinations need the conversion in
    // SyncShadowToCaller.
    bool native = order == kCGBitmapByteOrder32Little &&
                  (alpha == kCGImageAlphaPremultipliedFirst || alpha == kCGImageAlphaNoneSkipFirst);
    cairo_format_t format = alpha == kCGImageAlphaNoneSkipFirst ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    int stride = cairo_format_stride_for_width(format, (int)width);
    cairo_surface_t* surface;
    cairo_surface_t* shadow = nullptr;
    if (!data) {
        surface = cairo_image_surface_create(format, (int)width, (int)height);
    } else if (native && bytesPerRow % 4 == 0 && (int64_t)bytesPerRow >= stride && bytesPerRow < (size_t)1 << 30) {
        surface = cairo_image_surface_create_for_data((unsigned char*)data, format, (int)width, (int)height, (int)bytesPerRow);
    } else {
        // Other layouts draw into our own pixels, converted into the caller's at each flush.
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)width, (int)height);
        shadow = surface;
    }
    // Cairo hands back an error surface instead of null when creation fails, so the status has to
    // be asked, and even an error surface has to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    // A private surface is owned through shadowSurface alone. Storing it in surface as well would
    // make the destructor release it twice.
    CGContextRef c = MakeContext(shadow ? nullptr : surface, cr, CGContext::kKindBitmap, (double)height, true);
    if (shadow) {
        c->shadowSurface = shadow;
        c->callerData = data;
        c->callerBytesPerRow = bytesPerRow;
        c->bitmapInfo = info;
        c->bitmapWidth = width;
        c->bitmapHeight = height;
    }
    return c;
}

// Returns pixels that are current at the time of the call. Later drawing may wait in the batcher
// or the private surface, so ask again, or call CGContextFlush, before reading the memory once
// more.
void* CGBitmapContextGetData(CGContextRef c) {
    if (!c || c->kind != CGContext::kKindBitmap) return nullptr;
    c->batcher.Flush(c->cr);
    if (c->shadowSurface) {
        c->SyncShadowToCaller();
        return c->callerData;
    }
    cairo_surface_flush(c->surface);
    return cairo_image_surface_get_data(c->surface);
}

// Makes a snapshot: the pixels are copied into a new surface, so later drawing in the context does
// not alter the image. The SOURCE operator copies alpha as it is instead of blending over the
// empty copy.
CGImageRef CGBitmapContextCreateImage(CGContextRef c) {
    if (!c || c->kind != CGContext::kKindBitmap) return nullptr;
    c->batcher.Flush(c->cr);
    cairo_surface_t* src = c->shadowSurface ? c->shadowSurface : c->surface;
    cairo_surface_flush(src);
    int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return MakeImageFromSurface(copy);
}

CGDataConsumerRef CGDataConsumerCreateWithURL(CFURLRef url) {
    const char* path = url ? PlatformCFURLPath(url) : nullptr;
    if (!path || !*path) return nullptr;
    PlatformCGDataConsumer* consumer = new PlatformCGDataConsumer();
    consumer->path = path;
    return consumer;
}

CGDataConsumerRef CGDataConsumerCreateInMemory() {
    PlatformCGDataConsumer* consumer = new PlatformCGDataConsumer();
    consumer->inMemory = true;
    return consumer;
}

// For a PDF written to memory the bytes are complete only after the last release of its context,
// because finishing the surface writes the end of the document. The pointer goes into a growing
// string, so fetch it after that release and not before. File consumers answer null and length 0.
const void* CGDataConsumerGetBytes(CGDataConsumerRef consumer, size_t* length) {
    if (length) *length = consumer && consumer->inMemory ? consumer->bytes.size() : 0;
    return consumer && consumer->inMemory ? consumer->bytes.data() : nullptr;
}

namespace {
// Cairo calls this with successive pieces of the PDF while it is written and when it is finished;
// their order of arrival is the order in the file.
cairo_status_t AppendToConsumer(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<PlatformCGDataConsumer*>(closure)->bytes.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

void CGDataConsumerRelease(CGDataConsumerRef consumer) {
    if (consumer) CFRelease(consumer);
}

CGContextRef CGPDFContextCreate(CGDataConsumerRef consumer, const CGRect* mediaBox, CFDictionaryRef) {
    if (!consumer) return nullptr;
    CGRect box = mediaBox ? *mediaBox : CGRectMake(0, 0, 612, 792);
    // Written as a negated conjunction so that NaN is refused too: each comparison with NaN is
    // false, which makes the whole test fail. CGContextBeginPage relies on the same form.
    if (!(box.size.width > 0 && box.size.height > 0 && box.size.width < 200000 && box.size.height < 200000)) return nullptr;
    cairo_surface_t* surface =
        consumer->inMemory ? cairo_pdf_surface_create_for_stream(AppendToConsumer, consumer, box.size.width, box.size.height)
                           : cairo_pdf_surface_create(consumer->path.c_str(), box.size.width, box.size.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        PlatformLog("CGPDFContextCreate: the PDF file cannot be written");
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    CGContextRef c = MakeContext(surface, cr, CGContext::kKindPDF, box.size.height, true);
    c->mediaBox = box;
    if (consumer->inMemory) {
        // The document is completed when the context goes: the consumer must outlive it.
        CFRetain(consumer);
        c->consumer = consumer;
    }
    return c;
}

// Opens a page, first ending one that is still open. A bad box falls back to the one given at
// creation, which was checked there.
void CGContextBeginPage(CGContextRef c, const CGRect* mediaBox) {
    if (!c || c->kind != CGContext::kKindPDF) return;
    c->batcher.Flush(c->cr);
    if (c->pageOpen) CGContextEndPage(c);
    CGRect box = mediaBox ? *mediaBox : c->mediaBox;
    if (!(box.size.width > 0 && box.size.height > 0 && box.size.width < 200000 && box.size.height < 200000)) box = c->mediaBox;
    // Cairo takes a new page size only before anything is drawn on the page, so this follows the
    // end of the previous page and comes ahead of any painting.
    cairo_pdf_surface_set_size(c->surface, box.size.width, box.size.height);
    // Each page starts with a fresh state: y up, the origin at the media box's corner.
    while (!c->stack.empty()) CGContextRestoreGState(c);
    cairo_reset_clip(c->cr);
    c->state.clipPolygon = nullptr;
    cairo_identity_matrix(c->cr);
    cairo_translate(c->cr, 0, box.size.height);
    cairo_scale(c->cr, 1, -1);
    // The last step to be added is the first applied to a point. For a box 792 high with origin
    // (10, 20), the user point (10, 20) goes to (0, 0) and then to device (0, 792), the bottom
    // left corner.
    cairo_translate(c->cr, -box.origin.x, -box.origin.y);
    cairo_get_matrix(c->cr, &c->baseMatrix);
    c->height = box.size.height;
    c->pageOpen = true;
}

// The flush has to come before cairo_show_page, or fills still queued would turn up on the
// following page. Once pageOpen is cleared, neither a second call nor the destructor emits the
// page again.
void CGContextEndPage(CGContextRef c) {
    if (!c || c->kind != CGContext::kKindPDF || !c->pageOpen) return;
    c->batcher.Flush(c->cr);
    cairo_show_page(c->cr);
    c->pageOpen = false;
}

CGContextRef CGContextRetain(CGContextRef c) {
    if (c) ++c->retainCount;
    return c;
}

void CGContextRelease(CGContextRef c) {
    if (c) CFRelease(c);
}

// Pushes drawing outward one stage at a time: batcher to Cairo, Cairo to its surface, private
// pixels to the caller's bitmap, port buffer onward. Each stage reads what the previous one wrote,
// so the order matters.
void CGContextFlush(CGContextRef c) {
    if (!c) return;
    c->batcher.Flush(c->cr);
    cairo_surface_flush(cairo_get_target(c->cr));
    if (c->shadowSurface) c->SyncShadowToCaller();
    if (c->port) QDFlushPortBuffer(c->port, nullptr);
}

void CGContextSynchronize(CGContextRef c) { CGContextFlush(c); }

cairo_t* CGContextGetCairo(CGContextRef c) { return QuartzCairo(c); }

// Flushes before switching, so fills queued under the old setting are painted ahead of anything
// drawn under the new one.
void CGContextSetBatching(CGContextRef c, bool enabled) {
    if (!c) return;
    c->batcher.Flush(c->cr);
    c->batcher.enabled = enabled;
}

void CGContextSetStamping(CGContextRef c, bool enabled) {
    if (!c) return;
    c->batcher.Flush(c->cr);
    c->batcher.stamping = enabled;
}

int CGContextGetBatchFlushCount(CGContextRef c) { return c ? c->batcher.flushes : 0; }

int CGContextGetGlyphRunCount(CGContextRef c) { return c ? c->batcher.glyphRuns : 0; }

bool CGContextPaintsPixels(CGContextRef c) {
    if (!c || !c->cr) return false;
    // A view of an image answers the image's type; a view of a vector surface, its own.
    cairo_surface_t* target = cairo_get_target(c->cr);
    return target && cairo_surface_status(target) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
}

int CGContextGetRasterStampCount(CGContextRef c) { return c ? (int)c->batcher.RasterStampCount() : 0; }

namespace {
// Adds the raw bytes of a value, so two keys match only when those bytes do. A struct passed here
// must have its padding cleared first.
template <typename T> void AppendLookKey(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}
}  // namespace

bool CGContextBeginLook(CGContextRef c, const void* key, size_t keyBytes, CGFloat x, CGFloat y) {
    return CGContextBeginLook(c, key, keyBytes, x, y, 1);
}

// True means the look was repainted from stamps and the caller should skip its drawing. False
// means the caller must draw; if recording has begun, CGContextEndLook closes it. The caller's key
// must cover whatever changes the drawing apart from the state added below. Path points collected
// beforehand would not be in the key, hence the demand for an empty path.
bool CGContextBeginLook(CGContextRef c, const void* key, size_t keyBytes, CGFloat x, CGFloat y, long times) {
    // A traced drawing shows every call it makes: a repainted look would make none.
    if (!c || !c->cr || !key || times < 1 || !c->path.Empty() || draw_internal::gTraceHook) return false;
    draw_internal::RasterStamps* stamps = c->batcher.RasterStampsForLooks();
    if (!stamps) return false;
    const GState& s = c->state;
    // Patterns and shadows never become stamps.
    if (s.fillPattern || s.fillIsPattern || s.shadowColor[3] > 0) return false;
    cairo_matrix_t m;
    cairo_get_matrix(c->cr, &m);
    double dx = x, dy = y;
    cairo_matrix_transform_point(&m, &dx, &dy);
    // Keeps the conversions to int below in range; the negated form also turns away NaN.
    if (!(std::fabs(dx) < kSafeCoordinate && std::fabs(dy) < kSafeCoordinate)) return false;
    // The anchor on a 1/256-pixel grid: its whole pixel places the stamps, its place within
    // the pixel is part of the look.
    const double gx = std::floor(dx * 256), gy = std::floor(dy * 256);
    const int ax = (int)std::floor(gx / 256), ay = (int)std::floor(gy / 256);
    std::string& look = stamps->LookKeyBuffer();
    look.assign(static_cast<const char*>(key), keyBytes);
    // The state the drawing reads without setting it.
    struct LookState {
        double linear[4], fill[4], stroke[4], alpha, lineWidth, miterLimit, dashPhase;
        int16_t phaseX, phaseY;
        uint8_t cap, join, antialias;
    } state;
    std::memset(&state, 0, sizeof state);  // no stray bytes between the fields
    state.linear[0] = m.xx;
    state.linear[1] = m.yx;
    state.linear[2] = m.xy;
    state.linear[3] = m.yy;
    std::copy(s.fill, s.fill + 4, state.fill);
    std::copy(s.stroke, s.stroke + 4, state.stroke);
    state.alpha = s.alpha;
    state.lineWidth = s.lineWidth;
    state.miterLimit = s.miterLimit;
    state.dashPhase = s.dashPhase;
    state.phaseX = (int16_t)(gx - ax * 256.0);
    state.phaseY = (int16_t)(gy - ay * 256.0);
    state.cap = (uint8_t)s.cap;
    state.join = (uint8_t)s.join;
    state.antialias = (uint8_t)s.antialias;
    AppendLookKey(look, state);
    // Dash lengths vary in number, so they follow the fixed-size part of the key.
    for (double d : s.dash) AppendLookKey(look, d);
    const double *fill = nullptr, *stroke = nullptr;
    // The clip serial goes along separately and is not in the key, so a look seen under one clip
    // still has the same key under another.
    if (stamps->RepaintLook(c->cr, look, ax, ay, c->clipSerial, &fill, &stroke, times)) {
        // The skipped drawing might have changed the colours. Copying back those recorded at its
        // end leaves the state as if it had run.
        std::copy(fill, fill + 4, c->state.fill);
        std::copy(stroke, stroke + 4, c->state.stroke);
        return true;
    }
    stamps->BeginLook(look, ax, ay);
    return false;
}

// Hands over the colours the drawing left behind, which CGContextBeginLook puts back when it
// repaints the look.
void CGContextEndLook(CGContextRef c) {
    if (!c) return;
    if (draw_internal::RasterStamps* stamps = c->batcher.RasterStampsForLooks()) stamps->EndLook(c->state.fill, c->state.stroke);
}

int CGContextGetLookCount(CGContextRef c) {
    draw_internal::RasterStamps* stamps = c ? c->batcher.RasterStampsForLooks() : nullptr;
    return stamps ? (int)stamps->LookCount() : 0;
}

// ---------------------------------------------------------------------------------------
// State

void CGContextSaveGState(CGContextRef c) {
    if (!c) return;
    c->batcher.Flush(c->cr);
    // Cairo's stack and ours must grow and shrink together: the clip and matrix live in Cairo's,
    // the colours and line settings in ours. Use of the raw cairo_t must therefore balance its own
    // saves and restores.
    cairo_save(c->cr);
    c->stack.push_back(c->state);
    if (c->state.fillPattern) CFRetain(c->state.fillPattern);
}

void CGContextRestoreGState(CGContextRef c) {
    if (!c || c->stack.empty()) return;
    c->batcher.Flush(c->cr);
    // The path is not part of the graphics state.
    cairo_path_t* pending = CopyPendingPath(c->cr);
    cairo_restore(c->cr);
    cairo_new_path(c->cr);
    PutBackPendingPath(c->cr, pending);
    // The pattern reference held by the saved entry passes to the current state when the entry is
    // copied and popped. Only the outgoing state's reference is released, and no new one is taken.
    if (c->state.fillPattern) CFRelease(c->state.fillPattern);
    c->state = c->stack.back();
    c->stack.pop_back();
    // The restored clip may differ from the one just in force, so a new serial keeps paintings on
    // either side apart. The polygon belonging to the old clip returns with the state itself.
    ++c->clipSerial;
}

CGColorSpaceRef CGColorSpaceCreateDeviceRGB() { return new PlatformCGColorSpace(); }
CGColorSpaceRef CGColorSpaceCreateWithName(CFStringRef) { return new PlatformCGColorSpace(); }
CGColorSpaceRef CGColorSpaceCreatePattern(CGColorSpaceRef) {
    PlatformCGColorSpace* s = new PlatformCGColorSpace();
    s->pattern = true;
    return s;
}
void CGColorSpaceRelease(CGColorSpaceRef space) {
    if (space) CFRelease(space);
}
void CGContextSetFillColorSpace(CGContextRef c, CGColorSpaceRef space) {
    if (c && space) c->state.fillIsPattern = space->pattern;
}
void CGContextSetStrokeColorSpace(CGContextRef, CGColorSpaceRef) {}

// Finiteness is tested first because std::clamp lets NaN through. A bad colour channel becomes 0
// and a bad alpha becomes 1, so an infinite red gives 0, while 1.5 is cut to 1.
static void SetColor(double* dst, double r, double g, double b, double a) {
    dst[0] = std::clamp(Finite(r) ? r : 0.0, 0.0, 1.0);
    dst[1] = std::clamp(Finite(g) ? g : 0.0, 0.0, 1.0);
    dst[2] = std::clamp(Finite(b) ? b : 0.0, 0.0, 1.0);
    dst[3] = std::clamp(Finite(a) ? a : 1.0, 0.0, 1.0);
}

// Reads four components, alpha last. A plain colour replaces the current fill pattern, whose
// reference is dropped here; copies in saved states keep their own.
void CGContextSetFillColor(CGContextRef c, const CGFloat* v) {
    if (!c || !v) return;
    SetColor(c->state.fill, v[0], v[1], v[2], v[3]);
    if (c->state.fillPattern) {
        CFRelease(c->state.fillPattern);
        c->state.fillPattern = nullptr;
    }
}
void CGContextSetStrokeColor(CGContextRef c, const CGFloat* v) {
    if (c && v) SetColor(c->state.stroke, v[0], v[1], v[2], v[3]);
}
void CGContextSetRGBFillColor(CGContextRef c, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    CGFloat v[4] = {r, g, b, a};
    CGContextSetFillColor(c, v);
}
void CGContextSetRGBStrokeColor(CGContextRef c, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    CGFloat v[4] = {r, g, b, a};
    CGContextSetStrokeColor(c, v);
}
void CGContextSetAlpha(CGContextRef c, CGFloat alpha) {
    if (c && Finite(alpha)) c->state.alpha = std::clamp(alpha, 0.0, 1.0);
}
void CGContextSetLineWidth(CGContextRef c, CGFloat width) {
    if (c && Finite(width) && width >= 0) c->state.lineWidth = width;
}
void CGContextSetLineCap(CGContextRef c, CGLineCap cap) {
    if (c) c->state.cap = cap == kCGLineCapRound ? CAIRO_LINE_CAP_ROUND : cap == kCGLineCapSquare ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT;
}
void CGContextSetLineJoin(CGContextRef c, CGLineJoin join) {
    if (c) c->state.join = join == kCGLineJoinRound ? CAIRO_LINE_JOIN_ROUND : join == kCGLineJoinBevel ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_MITER;
}
void CGContextSetMiterLimit(CGContextRef c, CGFloat limit) {
    if (c && Finite(limit) && limit > 0) c->state.miterLimit = limit;
}
// Replaces the old pattern even when the new one is empty. Negative or non-finite lengths count as
// 0, so 4, NaN, 2 becomes 4, 0, 2, and lengths after the 64th are ignored.
void CGContextSetLineDash(CGContextRef c, CGFloat phase, const CGFloat* lengths, size_t count) {
    if (!c) return;
    c->state.dash.clear();
    c->state.dashPhase = Finite(phase) ? phase : 0;
    if (!lengths || count == 0) return;  // count 0 ends dashing
    double sum = 0;
    for (size_t i = 0; i < count && i < 64; ++i) {
        double v = Finite(lengths[i]) && lengths[i] > 0 ? lengths[i] : 0;
        c->state.dash.push_back(v);
        sum += v;
    }
    // Cairo puts a context into an error state when all dash lengths are zero, so such a pattern
    // is treated as a solid line.
    if (sum <= 0) c->state.dash.clear();
}
void CGContextSetShouldAntialias(CGContextRef c, bool antialias) {
    if (c) c->state.antialias = antialias;
}
void CGContextSetShadow(CGContextRef c, CGSize offset, CGFloat blur) {
    CGFloat black[4] = {0, 0, 0, 1.0 / 3};
    CGContextSetShadowWithColor(c, offset, blur, black);
}
void CGContextSetShadowWithColor(CGContextRef c, CGSize offset, CGFloat blur, const CGFloat* rgba) {
    if (!c) return;
    c->state.shadowOffset[0] = Finite(offset.width) ? offset.width : 0;
    c->state.shadowOffset[1] = Finite(offset.height) ? offset.height : 0;
    c->state.shadowBlur = Finite(blur) ? blur : 0;
    // Null colour switches shadows off: PaintPath casts one only when the shadow alpha is above 0,
    // whatever offset and blur say.
    if (rgba) SetColor(c->state.shadowColor, rgba[0], rgba[1], rgba[2], rgba[3]);
    else c->state.shadowColor[3] = 0;
}
void CGContextSetInterpolationQuality(CGContextRef c, CGInterpolationQuality q) {
    if (c) c->state.interpolation = q;
}

namespace {

// The corners of a path that is one convex polygon of lines within the safe range, going
// round once (either way); false for anything else.
bool ConvexCorners(const DevicePath& path, std::vector<PathPoint>* corners) {
    const std::vector<PathOp>& ops = path.ops;
    if (ops.size() < 3 || ops.front().kind != PathOp::Move) return false;
    for (size_t i = 0; i < ops.size(); ++i) {
        const PathOp& op = ops[i];
        if (op.kind == PathOp::Close && i + 1 == ops.size()) break;
        if (op.kind == PathOp::Curve || op.kind == PathOp::Close || (op.kind == PathOp::Move && i > 0)) return false;
        const PathPoint p = op.p[0];
        if (!(std::fabs(p.x) <= kSafeCoordinate && std::fabs(p.y) <= kSafeCoordinate)) return false;
        // Repeated points are dropped, here and at the closing end, because an edge of zero length
        // has no direction to measure a turn from.
        if (corners->empty() || p.x != corners->back().x || p.y != corners->back().y) corners->push_back(p);
    }
    while (corners->size() > 1 && corners->back().x == corners->front().x && corners->back().y == corners->front().y)
        corners->pop_back();
    const size_t n = corners->size();
    if (n < 3) return false;
    // Every turn the same way, and the turns together once round.
    int sign = 0;
    double turning = 0;
    for (size_t i = 0; i < n; ++i) {
        const PathPoint &a = (*corners)[i], &b = (*corners)[(i + 1) % n], &c = (*corners)[(i + 2) % n];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        const double cross = ux * vy - uy * vx;
        if (cross != 0) {
            const int s = cross > 0 ? 1 : -1;
            if (sign && s != sign) return false;
            sign = s;
        }
        // A common sign is not enough: a five-pointed star drawn in one stroke also turns one way
        // throughout, but its turns add up to 4 pi. A square's four quarter turns make exactly 2
        // pi.
        turning += std::atan2(cross, ux * vx + uy * vy);
    }
    return sign != 0 && std::fabs(std::fabs(turning) - 2 * M_PI) < 1e-6;
}

}  // namespace

// Cairo reports clip rectangles in user space, so the matrix is set to identity for the query to
// obtain device coordinates. The status is an error when the clip is not made of rectangles, and
// the result is then false with out untouched. A null out just asks the question.
bool draw_internal::DeviceClipRectangles(cairo_t* cr, std::vector<cairo_rectangle_t>* out) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    const bool listed = list->status == CAIRO_STATUS_SUCCESS;
    if (listed && out) out->assign(list->rectangles, list->rectangles + list->num_rectangles);
    cairo_rectangle_list_destroy(list);
    return listed;
}

// Intersects the clip with the current path and uses the path up. Queued fills are flushed first,
// since they belong under the old clip.
static void ClipWith(CGContextRef c, cairo_fill_rule_t rule) {
    c->batcher.Flush(c->cr);
    // A convex polygon cutting a clip of whole rectangles (a chart's triangle) is kept for the
    // raster stamps, which can tell the pixels it covers fully; any other clip after it is not.
    std::shared_ptr<ClipPolygon> polygon;
    std::vector<PathPoint> corners;
    std::vector<cairo_rectangle_t> rectangles;
    // The rectangles must be read before cairo_clip changes them. After one triangle the polygon
    // is kept; a second triangle finds it already set, so none is stored, because one polygon
    // could not describe the overlap of both.
    if (!c->state.clipPolygon && ConvexCorners(c->path, &corners) && DeviceClipRectangles(c->cr, &rectangles)) {
        polygon = std::make_shared<ClipPolygon>();
        polygon->rectangles = std::move(rectangles);
        polygon->corners = std::move(corners);
    }
    EmitDevicePath(c->cr, c->path);
    cairo_set_fill_rule(c->cr, rule);
    cairo_clip(c->cr);
    c->path.Clear();
    ++c->clipSerial;
    // A clip that is still rectangles needs no polygon (and leaves the next clip free to be one).
    if (polygon && DeviceClipRectangles(c->cr, nullptr)) polygon = nullptr;
    c->state.clipPolygon = std::move(polygon);
}
void CGContextClip(CGContextRef c) {
    if (c) ClipWith(c, CAIRO_FILL_RULE_WINDING);
}
void CGContextEOClip(CGContextRef c) {
    if (c) ClipWith(c, CAIRO_FILL_RULE_EVEN_ODD);
}
void CGContextClipToRect(CGContextRef c, CGRect r) {
    if (!c) return;
    // ClipWith consumes the context's path, so the path under construction is set aside and put
    // back.
    DevicePath saved = c->path;
    c->path.Clear();
    CGContextAddRect(c, r);
    ClipWith(c, CAIRO_FILL_RULE_WINDING);
    c->path = saved;
}

// ---------------------------------------------------------------------------------------
// Transform (the path already built stays where it was: its points are in device space)

CGAffineTransform CGAffineTransformMake(CGFloat a, CGFloat b, CGFloat c, CGFloat d, CGFloat tx, CGFloat ty) { return CGAffineTransform{a, b, c, d, tx, ty}; }

void CGContextConcatCTM(CGContextRef c, CGAffineTransform t) {
    if (!c) return;
    cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
    // cairo_matrix_invert overwrites its argument, so the test uses a throwaway copy and the
    // untouched matrix is built again below.
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return;  // a singular matrix would break the context
    cairo_matrix_t n{t.a, t.b, t.c, t.d, t.tx, t.ty};
    // The new matrix applies to user coordinates before the existing one. No flush is needed for
    // the batcher's sake: a queued style holds the matrix of its own moment, and its path is in
    // device space already.
    cairo_transform(c->cr, &n);
}
void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty) {
    if (c && Finite(tx) && Finite(ty)) cairo_translate(c->cr, tx, ty);
}
void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy) {
    if (c && Finite(sx) && Finite(sy) && sx != 0 && sy != 0) cairo_scale(c->cr, sx, sy);
}
void CGContextRotateCTM(CGContextRef c, CGFloat angle) {
    if (c && Finite(angle)) cairo_rotate(c->cr, angle);
}
CGAffineTransform CGContextGetCTM(CGContextRef c) {
    if (!c) return CGAffineTransform{1, 0, 0, 1, 0, 0};
    cairo_matrix_t m;
    cairo_get_matrix(c->cr, &m);
    if (c->yUpDevice) {
        // Quartz reports the CTM against its own device space, whose y grows upward.
        cairo_matrix_t flip{1, 0, 0, -1, 0, c->height}, q;
        cairo_matrix_multiply(&q, &m, &flip);
        m = q;
    }
    return CGAffineTransform{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

// ---------------------------------------------------------------------------------------
// Paths

void CGContextBeginPath(CGContextRef c) {
    if (c) c->path.Clear();
}

void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y) {
    if (!c || !Finite(x) || !Finite(y)) return;
    double args[2] = {x, y};
    DRAW_TRACE("CGContextMoveToPoint", args, 2, c->state.fill, c->state.stroke, c->state.alpha, c->state.lineWidth);
    c->path.MoveTo(CurrentAffine(c->cr).Apply(x, y));
}

void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y) {
    if (!c || !Finite(x) || !Finite(y)) return;
    double args[2] = {x, y};
    DRAW_TRACE("CGContextAddLineToPoint", args, 2, c->state.fill, c->state.stroke, c->state.alpha, c->state.lineWidth);
    c->path.LineTo(CurrentAffine(c->cr).Apply(x, y));
}

// Starts a new subpath at the first point and does not join the lines to a path already under way.
void CGContextAddLines(CGContextRef c, const CGPoint* points, size_t count) {
    if (!c || !points || count == 0) return;
    CGContextMoveToPoint(c, points[0].x, points[0].y);
    for (size_t i = 1; i < count; ++i) CGContextAddLineToPoint(c, points[i].x, points[i].y);
}

// The angles are in user space and the matrix goes along with them, because a scaled or skewed
// circle is no longer a circle in device space.
void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat r, CGFloat a0, CGFloat a1, int clockwise) {
    if (!c || !Finite(x) || !Finite(y) || !Finite(r) || !Finite(a0) || !Finite(a1) || r < 0) return;
    // Flag 0 turns with increasing angle (Cairo's arc), flag 1 with decreasing angle.
    bool negative = clockwise != 0;
    double args[5] = {x, y, r, a0, a1};
    DRAW_TRACE(negative ? "cairo_arc_negative" : "cairo_arc", args, 5, c->state.fill, c->state.stroke, c->state.alpha, c->state.lineWidth);
    c->path.AddArc(CurrentAffine(c->cr), x, y, r, r, a0, a1, negative, true);
}

// Rounds the corner at (x1, y1) between the current point and (x2, y2). From (0, 0) with corner
// (10, 0), end (10, 10) and radius 5, theta is 90 degrees and d is 5: the line runs to (5, 0), and
// the arc around (5, 5) ends at (10, 5). The path stops there and does not go on to (x2, y2).
void CGContextAddArcToPoint(CGContextRef c, CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat r) {
    if (!c || !Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2) || !Finite(r)) return;
    Affine m = CurrentAffine(c->cr);
    if (!c->path.hasCurrent) {
        CGContextMoveToPoint(c, x1, y1);
        return;
    }
    // The current point back in user space.
    cairo_matrix_t cm;
    cairo_get_matrix(c->cr, &cm);
    if (cairo_matrix_invert(&cm) != CAIRO_STATUS_SUCCESS) return;
    double x0 = c->path.current.x, y0 = c->path.current.y;
    cairo_matrix_transform_point(&cm, &x0, &y0);
    double ux = x0 - x1, uy = y0 - y1, vx = x2 - x1, vy = y2 - y1;
    double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu == 0 || lv == 0 || r <= 0) {
        CGContextAddLineToPoint(c, x1, y1);
        return;
    }
    ux /= lu; uy /= lu; vx /= lv; vy /= lv;
    double cosTheta = ux * vx + uy * vy;
    double theta = std::acos(std::clamp(cosTheta, -1.0, 1.0));
    // At angles of 0 or 180 degrees the two legs lie on one line and no circle fits the corner;
    // the divisions below would blow up or lose their meaning. A plain line to the corner is added
    // instead.
    if (theta < 1e-9 || std::fabs(theta - M_PI) < 1e-9) {
        CGContextAddLineToPoint(c, x1, y1);
        return;
    }
    double d = r / std::tan(theta / 2);
    double tx0 = x1 + ux * d, ty0 = y1 + uy * d, tx1 = x1 + vx * d, ty1 = y1 + vy * d;
    double bx = ux + vx, by = uy + vy, bl = std::hypot(bx, by);
    double h = r / std::sin(theta / 2);
    double cx = x1 + bx / bl * h, cy = y1 + by / bl * h;
    double s = std::atan2(ty0 - cy, tx0 - cx), e = std::atan2(ty1 - cy, tx1 - cx);
    // The cross product of the two legs tells which way the corner bends, and so which way round
    // is the short arc. In the example above it is -1, so the angle increases from -90 degrees to
    // 0.
    bool negative = (ux * vy - uy * vx) > 0;
    c->path.LineTo(m.Apply(tx0, ty0));
    c->path.AddArc(m, cx, cy, r, r, s, e, negative, true);
}

void CGContextAddRect(CGContextRef c, CGRect r) {
    if (!c || !Finite(r.origin.x) || !Finite(r.origin.y) || !Finite(r.size.width) || !Finite(r.size.height)) return;
    double args[4] = {r.origin.x, r.origin.y, r.size.width, r.size.height};
    DRAW_TRACE("CGContextAddRect", args, 4, c->state.fill, c->state.stroke, c->state.alpha, c->state.lineWidth);
    c->path.AddRect(CurrentAffine(c->cr), r.origin.x, r.origin.y, r.size.width, r.size.height);
}

void CGContextAddRects(CGContextRef c, const CGRect* rects, size_t count) {
    if (!c || !rects) return;
    for (size_t i = 0; i < count; ++i) CGContextAddRect(c, rects[i]);
}

void CGContextAddEllipseInRect(CGContextRef c, CGRect r) {
    if (!c || !Finite(r.origin.x) || !Finite(r.origin.y) || !Finite(r.size.width) || !Finite(r.size.height)) return;
    c->path.AddEllipse(CurrentAffine(c->cr), r.origin.x, r.origin.y, r.size.width, r.size.height);
}

void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y) {
    if (!c || !Finite(cpx) || !Finite(cpy) || !Finite(x) || !Finite(y)) return;
    Affine m = CurrentAffine(c->cr);
    // Without a current point the curve starts at its control point.
    if (!c->path.hasCurrent) c->path.MoveTo(m.Apply(cpx, cpy));
    // The cubic with the same curve: c1 = p0 + 2/3 (c - p0), c2 = p + 2/3 (c - p), in device space
    // (an affine map keeps the construction).
    PathPoint p0 = c->path.current, cp = m.Apply(cpx, cpy), p = m.Apply(x, y);
    // For p0 (0, 0), control (3, 3) and end (6, 0), the cubic's control points come out as (2, 2)
    // and (4, 2).
    PathPoint c1{p0.x + 2.0 / 3.0 * (cp.x - p0.x), p0.y + 2.0 / 3.0 * (cp.y - p0.y)};
    PathPoint c2{p.x + 2.0 / 3.0 * (cp.x - p.x), p.y + 2.0 / 3.0 * (cp.y - p.y)};
    double args[6] = {c1.x, c1.y, c2.x, c2.y, p.x, p.y};
    DRAW_TRACE("cairo_curve_to", args, 6, c->state.fill, c->state.stroke, c->state.alpha, c->state.lineWidth);
    c->path.CurveTo(c1, c2, p);
}

void CGContextAddCurveToPoint(CGContextRef c, CGFloat a, CGFloat b, CGFloat d, CGFloat e, CGFloat x, CGFloat y) {
    if (!c || !Finite(a) || !Finite(b) || !Finite(d) || !Finite(e) || !Finite(x) || !Finite(y)) return;
    Affine m = CurrentAffine(c->cr);
    c->path.CurveTo(m.Apply(a, b), m.Apply(d, e), m.Apply(x, y));
}

void CGContextClosePath(CGContextRef c) {
    if (c) c->path.Close();
}

bool CGContextIsPathEmpty(CGContextRef c) { return !c || c->path.Empty(); }

// Under a rotated matrix the result can be larger than the path's tightest user-space box, since
// it encloses a device box. At 45 degrees, a device box 10 by 10 comes back about 14.1 by 14.1.
CGRect CGContextGetPathBoundingBox(CGContextRef c) {
    double x0, y0, x1, y1;
    if (!c || !c->path.Bounds(&x0, &y0, &x1, &y1)) return CGRectZero;
    // Device bounds back to user space: the box of the four corners.
    cairo_matrix_t m;
    cairo_get_matrix(c->cr, &m);
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return CGRectZero;
    double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    double ax = INFINITY, ay = INFINITY, bx = -INFINITY, by = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        cairo_matrix_transform_point(&m, &x, &y);
        ax = std::min(ax, x); ay = std::min(ay, y); bx = std::max(bx, x); by = std::max(by, y);
    }
    return CGRectMake(ax, ay, bx - ax, by - ay);
}

// ---------------------------------------------------------------------------------------
// Painting

namespace draw_internal {

// Bit 1 of operation fills and bit 2 strokes, so 3 does both. The settings are copied into the
// style, so state changed afterwards does not affect this painting. Whichever branch runs, the
// path is empty on return.
void PaintPath(CGContextRef c, int operation, cairo_fill_rule_t rule) {
    if (c->path.Empty()) return;
    GState& s = c->state;
    BatchStyle style;
    style.operation = operation;
    style.fillRule = rule;
    // The global alpha is folded into both colours: a fill alpha of 0.5 under a global alpha of
    // 0.5 paints at 0.25.
    SetColor(style.fill, s.fill[0], s.fill[1], s.fill[2], s.fill[3] * s.alpha);
    SetColor(style.stroke, s.stroke[0], s.stroke[1], s.stroke[2], s.stroke[3] * s.alpha);
    style.lineWidth = s.lineWidth;
    style.cap = s.cap;
    style.join = s.join;
    style.miterLimit = s.miterLimit;
    style.dash = s.dash;
    style.dashOffset = s.dashPhase;
    cairo_get_matrix(c->cr, &style.matrix);
    style.antialias = s.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE;
    style.clipSerial = c->clipSerial;
    // A borrowed pointer; the graphics state keeps the polygon alive. Code that replaces the
    // state's polygon flushes the batcher first, and that order must be kept or a queued style
    // could point at a freed polygon.
    style.clipPolygon = c->state.clipPolygon.get();
    if (operation & 1) DRAW_TRACE("fill", nullptr, 0, style.fill, style.stroke, s.alpha, s.lineWidth);
    if (operation & 2) DRAW_TRACE("stroke", nullptr, 0, style.fill, style.stroke, s.alpha, s.lineWidth);
    bool shadow = s.shadowColor[3] > 0 && (s.shadowOffset[0] != 0 || s.shadowOffset[1] != 0 || s.shadowBlur > 0);
    bool pattern = (operation & 1) && s.fillPattern;
    // Shadows and patterns bypass the batcher, so what it holds has to be painted first to stay
    // underneath. They cannot be stamped either, so a look being recorded is broken off.
    if (shadow || pattern) {
        c->batcher.Flush(c->cr);
        if (RasterStamps* stamps = c->batcher.RasterStampsForLooks()) stamps->BreakLook();
        cairo_t* cr = c->cr;
        if (shadow) {
            // Shadows are emulated without blur: what is painted (the area, the stroke or both) in
            // the shadow colour, offset in base space. The path is moved in device space, since
            // emitting it resets the matrix; the stroke keeps the user-space pen.
            double dx = s.shadowOffset[0] * c->baseMatrix.xx + s.shadowOffset[1] * c->baseMatrix.xy;
            double dy = s.shadowOffset[0] * c->baseMatrix.yx + s.shadowOffset[1] * c->baseMatrix.yy;
            DevicePath moved = c->path;
            for (PathOp& op : moved.ops)
                for (PathPoint& p : op.p) {
                    p.x += dx;
                    p.y += dy;
                }
            BatchStyle cast = style;
            cast.operation = operation & 3;
            SetColor(cast.fill, s.shadowColor[0], s.shadowColor[1], s.shadowColor[2], s.shadowColor[3] * s.alpha);
            std::copy(cast.fill, cast.fill + 4, cast.stroke);
            // Filling and stroking separately at alpha 1/3 would give 1 - (2/3)^2, about 0.56,
            // where the two overlap. Drawing both opaque into a group and painting that once at
            // the wanted alpha keeps it even. A lone fill or stroke, or an opaque shadow, needs no
            // group.
            if (cast.operation == 3 && cast.fill[3] < 1) {
                // One pass over the union, so a translucent shadow is not doubled where they overlap.
                cairo_push_group(cr);
                cast.fill[3] = cast.stroke[3] = 1;
                cast.op = CAIRO_OPERATOR_OVER;
                PaintWithStyle(cr, cast, moved);
                cairo_pop_group_to_source(cr);
                cairo_save(cr);
                cairo_set_operator(cr, style.op);
                cairo_paint_with_alpha(cr, s.shadowColor[3] * s.alpha);
                cairo_restore(cr);
            } else {
                PaintWithStyle(cr, cast, moved);
            }
        }
        if (pattern) {
            // The pattern painted through the shape, with the global alpha and a coloured pattern's alpha.
            cairo_save(cr);
            cairo_set_antialias(cr, style.antialias);
            EmitDevicePath(cr, c->path);
            cairo_set_fill_rule(cr, rule);
            // The clip exists only between this save and restore, so the context's lasting clip
            // and its serial stay valid.
            cairo_clip(cr);
            ApplyFillSource(c);
            double a = s.alpha * (s.fillPattern->colored ? s.patternComponents[3] : 1.0);
            cairo_paint_with_alpha(cr, a);
            cairo_restore(cr);
            // The stroke goes on after the pattern, so it lies over the filled edge. Setting
            // operation to 2 keeps the plain fill colour from covering the pattern.
            if (operation & 2) {
                style.operation = 2;
                PaintWithStyle(cr, style, c->path);
            }
        } else {
            PaintWithStyle(cr, style, c->path);
        }
    } else {
        c->batcher.Add(c->cr, style, c->path);
    }
    c->path.Clear();
}

}  // namespace draw_internal

void CGContextFillPath(CGContextRef c) {
    if (c) PaintPath(c, 1, CAIRO_FILL_RULE_WINDING);
}
void CGContextEOFillPath(CGContextRef c) {
    if (c) PaintPath(c, 1, CAIRO_FILL_RULE_EVEN_ODD);
}
void CGContextStrokePath(CGContextRef c) {
    if (c) PaintPath(c, 2, CAIRO_FILL_RULE_WINDING);
}
void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode) {
    if (!c) return;
    switch (mode) {
        case kCGPathFill: PaintPath(c, 1, CAIRO_FILL_RULE_WINDING); break;
        case kCGPathEOFill: PaintPath(c, 1, CAIRO_FILL_RULE_EVEN_ODD); break;
        case kCGPathStroke: PaintPath(c, 2, CAIRO_FILL_RULE_WINDING); break;
        case kCGPathFillStroke: PaintPath(c, 3, CAIRO_FILL_RULE_WINDING); break;
        case kCGPathEOFillStroke: PaintPath(c, 3, CAIRO_FILL_RULE_EVEN_ODD); break;
        // An unknown mode paints nothing but still uses up the path, as the known modes do.
        default: c->path.Clear(); break;
    }
}

// Replaces any path under construction and leaves none behind. A rectangle with a non-finite value
// adds nothing, so PaintPath finds an empty path and returns. The other rectangle and ellipse
// painters below work the same way.
void CGContextFillRect(CGContextRef c, CGRect r) {
    if (!c) return;
    c->path.Clear();
    CGContextAddRect(c, r);
    PaintPath(c, 1, CAIRO_FILL_RULE_WINDING);
}
void CGContextStrokeRect(CGContextRef c, CGRect r) {
    if (!c) return;
    c->path.Clear();
    CGContextAddRect(c, r);
    PaintPath(c, 2, CAIRO_FILL_RULE_WINDING);
}
// A negative or non-finite width is ignored by the setter, so the stroke then uses the current
// width. Putting the old width back at once is fine even when the stroke is queued, as the style
// has its own copy.
void CGContextStrokeRectWithWidth(CGContextRef c, CGRect r, CGFloat width) {
    if (!c) return;
    double saved = c->state.lineWidth;
    CGContextSetLineWidth(c, width);
    CGContextStrokeRect(c, r);
    c->state.lineWidth = saved;
}
// Erases to transparent regardless of fill colour and alpha. It works on a local path, so the path
// under construction survives, and it draws straight through Cairo, hence the flush beforehand.
void CGContextClearRect(CGContextRef c, CGRect r) {
    if (!c) return;
    c->batcher.Flush(c->cr);
    DevicePath p;
    p.AddRect(CurrentAffine(c->cr), r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_save(c->cr);
    EmitDevicePath(c->cr, p);
    cairo_set_operator(c->cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(c->cr);
    cairo_restore(c->cr);
}
void CGContextFillEllipseInRect(CGContextRef c, CGRect r) {
    if (!c) return;
    c->path.Clear();
    CGContextAddEllipseInRect(c, r);
    PaintPath(c, 1, CAIRO_FILL_RULE_WINDING);
}
void CGContextStrokeEllipseInRect(CGContextRef c, CGRect r) {
    if (!c) return;
    c->path.Clear();
    CGContextAddEllipseInRect(c, r);
    PaintPath(c, 2, CAIRO_FILL_RULE_WINDING);
}
void CGContextStrokeLineSegments(CGContextRef c, const CGPoint* points, size_t count) {
    if (!c || !points) return;
    c->path.Clear();
    // Points are taken in pairs, each a separate segment. Of five points, 0-1 and 2-3 are drawn
    // and the last is ignored. Comparing i + 1 with count avoids the wrap that count - 1 would
    // have at 0.
    for (size_t i = 0; i + 1 < count; i += 2) {
        CGContextMoveToPoint(c, points[i].x, points[i].y);
        CGContextAddLineToPoint(c, points[i + 1].x, points[i + 1].y);
    }
    PaintPath(c, 2, CAIRO_FILL_RULE_WINDING);
}
