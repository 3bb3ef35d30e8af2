#pragma once
// Quartz-style drawing (CGContextRef) over any Cairo context. A context made for a port, a
// bitmap or a PDF page starts with y up and the origin at the bottom left, as Quartz does;
// images, PDF pages and ATSUI-style text draw upright in user space. Fill and stroke colours
// are kept apart. On vector surfaces fills and strokes of one style are batched.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Bundle.h"  // CFURLRef and its makers

#include <cairo.h>

#include <string>

typedef double CGFloat;
struct CGPoint {
    CGFloat x, y;
};
struct CGSize {
    CGFloat width, height;
};
struct CGRect {
    CGPoint origin;
    CGSize size;
};
struct CGAffineTransform {
    CGFloat a, b, c, d, tx, ty;
};
inline CGPoint CGPointMake(CGFloat x, CGFloat y) { return CGPoint{x, y}; }
inline CGSize CGSizeMake(CGFloat w, CGFloat h) { return CGSize{w, h}; }
inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat w, CGFloat h) { return CGRect{{x, y}, {w, h}}; }
CGAffineTransform CGAffineTransformMake(CGFloat a, CGFloat b, CGFloat c, CGFloat d, CGFloat tx, CGFloat ty);
extern const CGRect CGRectZero;

typedef int32_t CGLineCap;
enum : CGLineCap { kCGLineCapButt = 0, kCGLineCapRound = 1, kCGLineCapSquare = 2 };
typedef int32_t CGLineJoin;
enum : CGLineJoin { kCGLineJoinMiter = 0, kCGLineJoinRound = 1, kCGLineJoinBevel = 2 };
typedef int32_t CGPathDrawingMode;
enum : CGPathDrawingMode { kCGPathFill = 0, kCGPathEOFill = 1, kCGPathStroke = 2, kCGPathFillStroke = 3, kCGPathEOFillStroke = 4 };
typedef int32_t CGInterpolationQuality;
enum : CGInterpolationQuality { kCGInterpolationDefault = 0, kCGInterpolationNone = 1, kCGInterpolationLow = 2, kCGInterpolationHigh = 3 };
typedef uint32_t CGBitmapInfo;
typedef uint32_t CGImageAlphaInfo;
enum : uint32_t {
    kCGImageAlphaNone = 0,
    kCGImageAlphaPremultipliedLast = 1,
    kCGImageAlphaPremultipliedFirst = 2,
    kCGImageAlphaLast = 3,
    kCGImageAlphaFirst = 4,
    kCGImageAlphaNoneSkipLast = 5,
    kCGImageAlphaNoneSkipFirst = 6,
    kCGBitmapAlphaInfoMask = 0x1F,
    kCGBitmapByteOrderMask = 0x7000,
    kCGBitmapByteOrderDefault = 0,
    kCGBitmapByteOrder16Little = 1 << 12,
    kCGBitmapByteOrder32Little = 2 << 12,
    kCGBitmapByteOrder16Big = 3 << 12,
    kCGBitmapByteOrder32Big = 4 << 12,
};
typedef int32_t CGColorRenderingIntent;
enum : CGColorRenderingIntent { kCGRenderingIntentDefault = 0 };

// Reference-counted Quartz objects are platform CF objects (CFRetain/CFRelease work on them).
struct PlatformCGColorSpace;
typedef PlatformCGColorSpace* CGColorSpaceRef;
struct PlatformCGDataProvider;
typedef PlatformCGDataProvider* CGDataProviderRef;
struct PlatformCGDataConsumer;
typedef PlatformCGDataConsumer* CGDataConsumerRef;
struct PlatformCGImage;
typedef PlatformCGImage* CGImageRef;
struct PlatformCGPattern;
typedef PlatformCGPattern* CGPatternRef;
struct PlatformCGPDFDocument;
typedef PlatformCGPDFDocument* CGPDFDocumentRef;
struct PlatformQDPict;
typedef PlatformQDPict* QDPictRef;
typedef const void* CFDictionaryRef;


// Makers
CGContextRef CGContextCreateForCairo(cairo_t* cr, double height, bool flipped);  // our own: any Cairo context
OSStatus CreateCGContextForPort(CGrafPtr port, CGContextRef* context);
OSStatus QDBeginCGContext(CGrafPtr port, CGContextRef* context);
OSStatus QDEndCGContext(CGrafPtr port, CGContextRef* context);
OSStatus SyncCGContextOriginWithPort(CGContextRef context, CGrafPtr port);
OSStatus ClipCGContextToRegion(CGContextRef context, const Rect* portRect, RgnHandle region);
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent, size_t bytesPerRow, CGColorSpaceRef space, CGBitmapInfo bitmapInfo);
void* CGBitmapContextGetData(CGContextRef context);
CGImageRef CGBitmapContextCreateImage(CGContextRef context);
CGDataConsumerRef CGDataConsumerCreateWithURL(CFURLRef url);
// our own: a consumer that keeps the bytes written to it in memory (no file). A PDF context
// holds its consumer until the context's last release completes the document.
CGDataConsumerRef CGDataConsumerCreateInMemory();
// our own: the bytes an in-memory consumer holds (null and 0 for a file consumer).
const void* CGDataConsumerGetBytes(CGDataConsumerRef consumer, size_t* length);
void CGDataConsumerRelease(CGDataConsumerRef consumer);
CGContextRef CGPDFContextCreate(CGDataConsumerRef consumer, const CGRect* mediaBox, CFDictionaryRef auxiliaryInfo);
void CGContextBeginPage(CGContextRef context, const CGRect* mediaBox);
void CGContextEndPage(CGContextRef context);
CGContextRef CGContextRetain(CGContextRef context);
void CGContextRelease(CGContextRef context);  // the last release of a PDF context completes the file
void CGContextFlush(CGContextRef context);
void CGContextSynchronize(CGContextRef context);
cairo_t* CGContextGetCairo(CGContextRef context);  // our own: pending batches painted first
void CGContextSetBatching(CGContextRef context, bool enabled);  // our own: tests compare both ways
// our own: recurring opaque fills on a PDF page are written once as glyphs and placed, and
// recurring small shapes on an image are rendered once and composited (on by default)
void CGContextSetStamping(CGContextRef context, bool enabled);
// our own, for tests: whether contexts made from now on stamp (on at start), so that whole
// drawings made through contexts a test never sees can be compared both ways
void CGContextSetStampingOfNewContexts(bool enabled);
int CGContextGetBatchFlushCount(CGContextRef context);
// our own, for tests: the runs of stamped glyphs the context has painted (a text object each)
int CGContextGetGlyphRunCount(CGContextRef context);
// our own: whether the context paints pixels (its target an image, or a view of one), where a
// drawing may leave out a shape that repeats one on the same pixels exactly; PDF, picture and
// other vector targets keep every shape
bool CGContextPaintsPixels(CGContextRef context);
// our own, for tests: the raster stamps the context holds
int CGContextGetRasterStampCount(CGContextRef context);
// our own: a look drawn again and again (a marker in one style) is repainted from what its
// first drawing painted. CGContextBeginLook takes the caller's key of the look (everything
// its drawing depends on but the context's state, which the context adds) and its anchor in
// user space: true when the look was repainted with its anchor there (its colours left on
// the context as its drawing leaves them; nothing more to draw); false when the caller
// draws it and then calls CGContextEndLook, which keeps the drawing when every shape of it
// became a raster stamp. Only image targets keep looks: on PDF and picture contexts the
// caller always draws. A look whose drawing depends on the anchor's place beyond its
// position within the pixel must not be keyed so.
bool CGContextBeginLook(CGContextRef context, const void* key, size_t keyBytes, CGFloat x, CGFloat y);
// The same for `times` drawings of the look one after another at one anchor: true when the
// look was repainted that many times over (the pixels as many repaints give, at the cost of
// about one); false when the caller draws it once, as above, and asks again for the rest.
bool CGContextBeginLook(CGContextRef context, const void* key, size_t keyBytes, CGFloat x, CGFloat y, long times);
void CGContextEndLook(CGContextRef context);
// our own, for tests: the looks the context keeps
int CGContextGetLookCount(CGContextRef context);

// State
void CGContextSaveGState(CGContextRef c);
void CGContextRestoreGState(CGContextRef c);
CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
CGColorSpaceRef CGColorSpaceCreateWithName(CFStringRef name);
CGColorSpaceRef CGColorSpaceCreatePattern(CGColorSpaceRef baseSpace);
void CGColorSpaceRelease(CGColorSpaceRef space);
extern const CFStringRef kCGColorSpaceGenericRGB;
void CGContextSetFillColorSpace(CGContextRef c, CGColorSpaceRef space);
void CGContextSetStrokeColorSpace(CGContextRef c, CGColorSpaceRef space);
void CGContextSetFillColor(CGContextRef c, const CGFloat* components);    // r, g, b, a
void CGContextSetStrokeColor(CGContextRef c, const CGFloat* components);
void CGContextSetRGBFillColor(CGContextRef c, CGFloat r, CGFloat g, CGFloat b, CGFloat a);
void CGContextSetRGBStrokeColor(CGContextRef c, CGFloat r, CGFloat g, CGFloat b, CGFloat a);
void CGContextSetAlpha(CGContextRef c, CGFloat alpha);
void CGContextSetLineWidth(CGContextRef c, CGFloat width);
void CGContextSetLineCap(CGContextRef c, CGLineCap cap);
void CGContextSetLineJoin(CGContextRef c, CGLineJoin join);
void CGContextSetMiterLimit(CGContextRef c, CGFloat limit);
void CGContextSetLineDash(CGContextRef c, CGFloat phase, const CGFloat* lengths, size_t count);
void CGContextSetShouldAntialias(CGContextRef c, bool antialias);
void CGContextSetShadow(CGContextRef c, CGSize offset, CGFloat blur);
void CGContextSetShadowWithColor(CGContextRef c, CGSize offset, CGFloat blur, const CGFloat* rgba);
void CGContextSetInterpolationQuality(CGContextRef c, CGInterpolationQuality quality);
void CGContextClip(CGContextRef c);
void CGContextEOClip(CGContextRef c);
void CGContextClipToRect(CGContextRef c, CGRect rect);

// Transform
void CGContextConcatCTM(CGContextRef c, CGAffineTransform t);
void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy);
void CGContextRotateCTM(CGContextRef c, CGFloat angle);
CGAffineTransform CGContextGetCTM(CGContextRef c);

// Paths
void CGContextBeginPath(CGContextRef c);
void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y);
void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y);
void CGContextAddLines(CGContextRef c, const CGPoint* points, size_t count);
void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle, int clockwise);
void CGContextAddArcToPoint(CGContextRef c, CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat radius);
void CGContextAddRect(CGContextRef c, CGRect rect);
void CGContextAddRects(CGContextRef c, const CGRect* rects, size_t count);
void CGContextAddEllipseInRect(CGContextRef c, CGRect rect);
void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y);
void CGContextAddCurveToPoint(CGContextRef c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y, CGFloat x, CGFloat y);
void CGContextClosePath(CGContextRef c);
void CGContextFillPath(CGContextRef c);
void CGContextEOFillPath(CGContextRef c);
void CGContextStrokePath(CGContextRef c);
void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode);
void CGContextFillRect(CGContextRef c, CGRect rect);
void CGContextStrokeRect(CGContextRef c, CGRect rect);
void CGContextStrokeRectWithWidth(CGContextRef c, CGRect rect, CGFloat width);
void CGContextClearRect(CGContextRef c, CGRect rect);
void CGContextFillEllipseInRect(CGContextRef c, CGRect rect);
void CGContextStrokeEllipseInRect(CGContextRef c, CGRect rect);
void CGContextStrokeLineSegments(CGContextRef c, const CGPoint* points, size_t count);
bool CGContextIsPathEmpty(CGContextRef c);
CGRect CGContextGetPathBoundingBox(CGContextRef c);

// Images
typedef void (*CGDataProviderReleaseDataCallback)(void* info, const void* data, size_t size);
CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size, CGDataProviderReleaseDataCallback releaseData);
void CGDataProviderRelease(CGDataProviderRef provider);
CGImageRef CGImageCreate(size_t width, size_t height, size_t bitsPerComponent, size_t bitsPerPixel, size_t bytesPerRow, CGColorSpaceRef space,
                         CGBitmapInfo bitmapInfo, CGDataProviderRef provider, const CGFloat* decode, bool shouldInterpolate, CGColorRenderingIntent intent);
void CGImageRelease(CGImageRef image);
size_t CGImageGetWidth(CGImageRef image);
size_t CGImageGetHeight(CGImageRef image);
void CGContextDrawImage(CGContextRef c, CGRect rect, CGImageRef image);
cairo_surface_t* CGImageGetCairoSurface(CGImageRef image);  // our own: the image's ARGB32 pixels, top row first

// Patterns
typedef void (*CGPatternDrawPatternCallback)(void* info, CGContextRef context);
typedef void (*CGPatternReleaseInfoCallback)(void* info);
struct CGPatternCallbacks {
    unsigned int version;
    CGPatternDrawPatternCallback drawPattern;
    CGPatternReleaseInfoCallback releaseInfo;
};
typedef int32_t CGPatternTiling;
enum : CGPatternTiling { kCGPatternTilingNoDistortion = 0, kCGPatternTilingConstantSpacingMinimalDistortion = 1, kCGPatternTilingConstantSpacing = 2 };
CGPatternRef CGPatternCreate(void* info, CGRect bounds, CGAffineTransform matrix, CGFloat xStep, CGFloat yStep, CGPatternTiling tiling, bool isColored,
                             const CGPatternCallbacks* callbacks);
void CGPatternRelease(CGPatternRef pattern);
// Uncoloured patterns take the colour components (r, g, b, a) as their ink.
void CGContextSetFillPattern(CGContextRef c, CGPatternRef pattern, const CGFloat* components);
// Moves the origin of every pattern's cells by `phase` in base space (part of the graphics
// state; 0, 0 when a context is made).
void CGContextSetPatternPhase(CGContextRef c, CGSize phase);

// PDF in (poppler). Pages are numbered from 1; pages outside 1 .. count are refused.
CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProviderRef provider);
CGPDFDocumentRef CGPDFDocumentRetain(CGPDFDocumentRef document);
void CGPDFDocumentRelease(CGPDFDocumentRef document);
size_t CGPDFDocumentGetNumberOfPages(CGPDFDocumentRef document);
CGRect CGPDFDocumentGetMediaBox(CGPDFDocumentRef document, int page);  // CGRectZero when refused
void CGContextDrawPDFDocument(CGContextRef c, CGRect rect, CGPDFDocumentRef document, int page);
// our own: as CGContextDrawPDFDocument, false when the page was not drawn (refused, or its
// drawing fails, a damaged embedded font among the causes: then nothing is drawn)
bool CGContextDrawPDFPage(CGContextRef c, CGRect rect, CGPDFDocumentRef document, int page);

// Pictures in a Quartz context
QDPictRef QDPictCreateWithProvider(CGDataProviderRef provider);
void QDPictRelease(QDPictRef picture);
CGRect QDPictGetBounds(QDPictRef picture);
OSStatus QDPictDrawToCGContext(CGContextRef c, CGRect rect, QDPictRef picture);
