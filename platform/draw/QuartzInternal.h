#pragma once
// The records behind the Quartz-style references. Only platform/draw includes this.
#include "platform/draw/DrawInternal.h"
#include "platform/draw/Quartz.h"

#include <poppler.h>

#include <memory>
#include <string>
#include <vector>

struct PlatformCGColorSpace : PlatformCFObject {
    bool pattern = false;
};

struct PlatformCGDataProvider : PlatformCFObject {
    void* info = nullptr;
    const void* data = nullptr;
    size_t size = 0;
    CGDataProviderReleaseDataCallback release = nullptr;
    ~PlatformCGDataProvider() override {
        if (release) release(info, data, size);
    }
};

struct PlatformCGDataConsumer : PlatformCFObject {
    std::string path;
    bool inMemory = false;
    std::string bytes;   // what a PDF context wrote to an in-memory consumer
};

struct PlatformCGImage : PlatformCFObject {
    cairo_surface_t* surface = nullptr;  // ARGB32, top row first
    bool interpolate = true;
    ~PlatformCGImage() override {
        if (surface) cairo_surface_destroy(surface);
    }
};

struct PlatformCGPattern : PlatformCFObject {
    void* info = nullptr;
    CGRect bounds{};
    CGAffineTransform matrix{1, 0, 0, 1, 0, 0};
    double xStep = 0, yStep = 0;
    bool colored = true;
    CGPatternCallbacks callbacks{};
    cairo_surface_t* cell = nullptr;  // the drawn cell, made on first use
    ~PlatformCGPattern() override {
        if (cell) cairo_surface_destroy(cell);
        if (callbacks.releaseInfo) callbacks.releaseInfo(info);
    }
};

struct PlatformCGPDFDocument : PlatformCFObject {
    PopplerDocument* document = nullptr;
    GBytes* bytes = nullptr;
    int pages = 0;
    // Per page: whether it draws whole, once tried (0 not yet, 1 it does, -1 it does not).
    std::vector<signed char> drawsWhole;
    uint64_t digest = 0;  // of the bytes, to find what other documents of them learned
    ~PlatformCGPDFDocument() override {
        if (document) g_object_unref(document);
        if (bytes) g_bytes_unref(bytes);
    }
};

// How many times a PDF page has been tried to learn whether it draws whole.
unsigned PDFPageTrialCount();

struct PlatformQDPict : PlatformCFObject {
    cairo_surface_t* recording = nullptr;
    Rect frame{};
    ~PlatformQDPict() override {
        if (recording) cairo_surface_destroy(recording);
    }
};

struct GState {
    double fill[4] = {0, 0, 0, 1};
    double stroke[4] = {0, 0, 0, 1};
    double alpha = 1;
    double lineWidth = 1;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    double miterLimit = 10;
    std::vector<double> dash;
    double dashPhase = 0;
    bool antialias = true;
    bool fillIsPattern = false;
    PlatformCGPattern* fillPattern = nullptr;  // retained
    double patternComponents[4] = {0, 0, 0, 1};
    double patternPhase[2] = {0, 0};  // where pattern space's origin lies in base space
    double shadowOffset[2] = {0, 0};
    double shadowBlur = 0;
    double shadowColor[4] = {0, 0, 0, 0};
    int interpolation = 0;
    // The convex polygon the clip was last cut by, with the rectangles it cut, when the
    // raster stamps may use it (see ClipWith); null otherwise.
    std::shared_ptr<const draw_internal::ClipPolygon> clipPolygon;
};

struct CGContext : PlatformCFObject {
    enum { kKindGeneric, kKindPort, kKindBitmap, kKindPDF };
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = nullptr;  // owned target (bitmap, PDF), or null
    int kind = kKindGeneric;
    double height = 0;
    bool yUpDevice = false;  // made flipped: the CTM is reported against a y-up device space of `height`
    cairo_matrix_t baseMatrix{1, 0, 0, 1, 0, 0};
    GState state;
    std::vector<GState> stack;
    draw_internal::DevicePath path;
    draw_internal::FillBatcher batcher;
    uint64_t clipSerial = 1;
    CGrafPtr port = nullptr;
    CGRect mediaBox{};
    bool pageOpen = false;
    PlatformCGDataConsumer* consumer = nullptr;  // retained while a PDF writes into memory
    // Bitmaps in a layout Cairo cannot draw into: our pixels, converted at each flush.
    cairo_surface_t* shadowSurface = nullptr;
    void* callerData = nullptr;
    size_t callerBytesPerRow = 0;
    CGBitmapInfo bitmapInfo = 0;
    size_t bitmapWidth = 0, bitmapHeight = 0;
    ~CGContext() override;
    void SyncShadowToCaller();
};

namespace draw_internal {
CGContextRef MakeContext(cairo_surface_t* surface, cairo_t* cr, int kind, double height, bool flipped);
CGImageRef MakeImageFromSurface(cairo_surface_t* argb);  // takes the surface
cairo_pattern_t* PatternSourceFor(CGContextRef c, PlatformCGPattern* pattern, const double* components);
void ApplyFillSource(CGContextRef c);
void PaintPath(CGContextRef c, int operation, cairo_fill_rule_t rule);
}  // namespace draw_internal
