// Quartz-style images, data providers, patterns, PDF in through poppler, and recorded
// pictures drawn into a Quartz context. Everything draws upright in user space.
#include "platform/draw/QuartzInternal.h"
#include "platform/core/System.h"
#include "platform/core/Untraced.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

using namespace draw_internal;

namespace draw_internal {

CGImageRef MakeImageFromSurface(cairo_surface_t* argb) {
    PlatformCGImage* image = new PlatformCGImage();
    image->surface = argb;
    return image;
}

}  // namespace draw_internal

// ---------------------------------------------------------------------------------------
// Data providers and images

CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size, CGDataProviderReleaseDataCallback releaseData) {
    PlatformCGDataProvider* p = new PlatformCGDataProvider();
    p->info = info;
    p->data = data;
    p->size = data ? size : 0;
    p->release = releaseData;
    return p;
}

void CGDataProviderRelease(CGDataProviderRef provider) {
    if (provider) CFRelease(provider);
}

namespace {

// The pixels of an image of eight-bit components, converted into premultiplied ARGB32 rows.
QUOREL_UNTRACED void ConvertEightBitPixels(const unsigned char* in, size_t width, size_t height, size_t bytesPerRow, uint32_t order,
                                           bool alphaFirst, bool hasAlpha, bool premultiplied, unsigned char* out, int ostride) {
    // Eight-bit components in whole numbers: the same bytes as the conversion through
    // fractions that sixteen-bit ones take below (a component scaled to 0..1 and back
    // lands on itself, and a product of two is never halfway between two bytes), at a
    // fraction of its cost per pixel; an icon drawn in a control comes here on every redraw.
    const bool little = order == kCGBitmapByteOrder32Little;
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* p = in + y * bytesPerRow;
        uint32_t* orow = (uint32_t*)(out + y * (size_t)ostride);
        for (size_t x = 0; x < width; ++x, p += 4) {
            const uint32_t c0 = little ? p[3] : p[0], c1 = little ? p[2] : p[1], c2 = little ? p[1] : p[2],
                           c3 = little ? p[0] : p[3];
            uint32_t a = alphaFirst ? c0 : c3, r = alphaFirst ? c1 : c0, g = alphaFirst ? c2 : c1, b = alphaFirst ? c3 : c2;
            if (!hasAlpha) a = 255;
            if (!premultiplied) {
                r = (r * a + 127) / 255; g = (g * a + 127) / 255; b = (b * a + 127) / 255;
            } else {
                r = std::min(r, a); g = std::min(g, a); b = std::min(b, a);
            }
            orow[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

// The pixels of an image of sixteen-bit components, converted into premultiplied ARGB32 rows.
QUOREL_UNTRACED void ConvertSixteenBitPixels(const unsigned char* in, size_t width, size_t height, size_t bytesPerRow, size_t pixelBytes,
                                             uint32_t order, bool alphaFirst, bool hasAlpha, bool premultiplied, unsigned char* out,
                                             int ostride) {
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* row = in + y * bytesPerRow;
        uint32_t* orow = (uint32_t*)(out + y * (size_t)ostride);
        for (size_t x = 0; x < width; ++x) {
            double comp[4];
            const unsigned char* p = row + x * pixelBytes;
            for (int i = 0; i < 4; ++i) {
                uint16_t v;
                std::memcpy(&v, p + 2 * i, 2);
                bool little = order == kCGBitmapByteOrder16Little;
                if (!little) v = (uint16_t)((v >> 8) | (v << 8));  // big-endian components by default
                comp[i] = v / 65535.0;
            }
            double a, r, g, b;
            if (alphaFirst) {
                a = comp[0]; r = comp[1]; g = comp[2]; b = comp[3];
            } else {
                r = comp[0]; g = comp[1]; b = comp[2]; a = comp[3];
            }
            if (!hasAlpha) a = 1;
            if (!premultiplied) {
                r *= a; g *= a; b *= a;
            } else {
                r = std::min(r, a); g = std::min(g, a); b = std::min(b, a);
            }
            auto q = [](double v) { return (uint32_t)std::lround(std::clamp(v, 0.0, 1.0) * 255); };
            orow[x] = (q(a) << 24) | (q(r) << 16) | (q(g) << 8) | q(b);
        }
    }
}

}  // namespace

CGImageRef CGImageCreate(size_t width, size_t height, size_t bpc, size_t bpp, size_t bytesPerRow, CGColorSpaceRef, CGBitmapInfo info,
                         CGDataProviderRef provider, const CGFloat*, bool shouldInterpolate, CGColorRenderingIntent) {
    if (!provider || !provider->data || width == 0 || height == 0 || width > 32767 || height > 32767) return nullptr;
    if (!((bpc == 8 && bpp == 32) || (bpc == 16 && bpp == 64))) return nullptr;
    size_t pixelBytes = bpp / 8;
    if (bytesPerRow < width * pixelBytes) return nullptr;
    // Every row must lie inside the provider's bytes.
    if ((height - 1) > (provider->size - width * pixelBytes) / bytesPerRow || provider->size < width * pixelBytes) return nullptr;
    uint32_t alpha = info & kCGBitmapAlphaInfoMask;
    uint32_t order = info & kCGBitmapByteOrderMask;
    bool alphaFirst = alpha == kCGImageAlphaPremultipliedFirst || alpha == kCGImageAlphaFirst || alpha == kCGImageAlphaNoneSkipFirst;
    bool hasAlpha = alpha != kCGImageAlphaNone && alpha != kCGImageAlphaNoneSkipFirst && alpha != kCGImageAlphaNoneSkipLast;
    bool premultiplied = alpha == kCGImageAlphaPremultipliedFirst || alpha == kCGImageAlphaPremultipliedLast;
    if (alpha == kCGImageAlphaNone) alphaFirst = false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)width, (int)height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    unsigned char* out = cairo_image_surface_get_data(surface);
    int ostride = cairo_image_surface_get_stride(surface);
    const unsigned char* in = (const unsigned char*)provider->data;
    if (bpc == 8)
        ConvertEightBitPixels(in, width, height, bytesPerRow, order, alphaFirst, hasAlpha, premultiplied, out, ostride);
    else
        ConvertSixteenBitPixels(in, width, height, bytesPerRow, pixelBytes, order, alphaFirst, hasAlpha, premultiplied, out, ostride);
    cairo_surface_mark_dirty(surface);
    PlatformCGImage* image = new PlatformCGImage();
    image->surface = surface;
    image->interpolate = shouldInterpolate;
    return image;
}

void CGImageRelease(CGImageRef image) {
    if (image) CFRelease(image);
}
size_t CGImageGetWidth(CGImageRef image) { return image ? (size_t)cairo_image_surface_get_width(image->surface) : 0; }
size_t CGImageGetHeight(CGImageRef image) { return image ? (size_t)cairo_image_surface_get_height(image->surface) : 0; }
cairo_surface_t* CGImageGetCairoSurface(CGImageRef image) { return image ? image->surface : nullptr; }

// The drawing state saved, then clipped to a user-space rectangle of a y-up space, with w x h
// of a top-down source stretched upright over it.
static void BeginUprightInRect(cairo_t* cr, CGRect rect, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_clip(cr);
    cairo_translate(cr, rect.origin.x, rect.origin.y + rect.size.height);
    cairo_scale(cr, rect.size.width / w, -rect.size.height / h);
}

// Draw a source surface of w x h (top row first) upright into a user-space rectangle of a y-up space.
static void DrawUpright(CGContextRef c, CGRect rect, double w, double h, cairo_surface_t* source, double offsetX, double offsetY, cairo_filter_t filter) {
    cairo_t* cr = c->cr;
    BeginUprightInRect(cr, rect, w, h);
    cairo_set_source_surface(cr, source, offsetX, offsetY);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint_with_alpha(cr, c->state.alpha);
    cairo_restore(cr);
}

void CGContextDrawImage(CGContextRef c, CGRect rect, CGImageRef image) {
    if (!c || !image || !(rect.size.width != 0 && rect.size.height != 0) || !std::isfinite(rect.size.width) || !std::isfinite(rect.size.height)) return;
    c->batcher.Flush(c->cr);
    double args[4] = {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    DRAW_TRACE("CGContextDrawImage", args, 4, c->state.fill, c->state.stroke, c->state.alpha, c->state.lineWidth);
    cairo_filter_t filter = (c->state.interpolation == kCGInterpolationNone || !image->interpolate) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD;
    DrawUpright(c, rect, cairo_image_surface_get_width(image->surface), cairo_image_surface_get_height(image->surface), image->surface, 0, 0, filter);
}

// ---------------------------------------------------------------------------------------
// Patterns

CGPatternRef CGPatternCreate(void* info, CGRect bounds, CGAffineTransform matrix, CGFloat xStep, CGFloat yStep, CGPatternTiling, bool isColored,
                             const CGPatternCallbacks* callbacks) {
    if (!callbacks || !callbacks->drawPattern) return nullptr;
    if (!(std::isfinite(xStep) && std::isfinite(yStep))) return nullptr;
    PlatformCGPattern* p = new PlatformCGPattern();
    p->info = info;
    p->bounds = bounds;
    p->matrix = matrix;
    // A step of 0 means the bounds' size.
    p->xStep = std::fabs(xStep) > 0 ? std::fabs(xStep) : bounds.size.width;
    p->yStep = std::fabs(yStep) > 0 ? std::fabs(yStep) : bounds.size.height;
    p->colored = isColored;
    p->callbacks = *callbacks;
    if (!(p->xStep > 0 && p->yStep > 0 && p->xStep < 1e6 && p->yStep < 1e6)) {
        p->callbacks.releaseInfo = nullptr;
        delete p;
        return nullptr;
    }
    return p;
}

void CGPatternRelease(CGPatternRef pattern) {
    if (pattern) CFRelease(pattern);
}

void CGContextSetFillPattern(CGContextRef c, CGPatternRef pattern, const CGFloat* components) {
    if (!c || !pattern) return;
    if (c->state.fillPattern) CFRelease(c->state.fillPattern);
    CFRetain(pattern);
    c->state.fillPattern = pattern;
    for (int i = 0; i < 4; ++i) c->state.patternComponents[i] = components ? std::clamp(components[i], 0.0, 1.0) : (i == 3 ? 1 : 0);
    if (pattern->colored && components) c->state.patternComponents[3] = std::clamp(components[0], 0.0, 1.0);  // coloured: only alpha
}

void CGContextSetPatternPhase(CGContextRef c, CGSize phase) {
    if (!c || !std::isfinite(phase.width) || !std::isfinite(phase.height)) return;
    c->state.patternPhase[0] = phase.width;
    c->state.patternPhase[1] = phase.height;
}

namespace draw_internal {

cairo_pattern_t* PatternSourceFor(CGContextRef c, PlatformCGPattern* p, const double* comp) {
    if (!p->cell) {
        // The cell recorded once in pattern space, one step wide and high.
        cairo_rectangle_t extents{0, 0, p->xStep, p->yStep};
        cairo_surface_t* cell = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* cr = cairo_create(cell);
        cairo_translate(cr, -p->bounds.origin.x, -p->bounds.origin.y);
        CGContextRef cellContext = MakeContext(nullptr, cr, CGContext::kKindGeneric, p->yStep, false);
        p->callbacks.drawPattern(p->info, cellContext);
        CGContextRelease(cellContext);
        p->cell = cell;
    }
    cairo_surface_t* tileSurface = cairo_surface_reference(p->cell);
    if (!p->colored) {
        // An uncoloured cell is a stencil: the components give its ink.
        cairo_rectangle_t extents{0, 0, p->xStep, p->yStep};
        cairo_surface_t* inked = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* cr = cairo_create(inked);
        cairo_set_source_rgba(cr, comp[0], comp[1], comp[2], comp[3]);
        cairo_mask_surface(cr, p->cell, 0, 0);
        cairo_destroy(cr);
        cairo_surface_destroy(tileSurface);
        tileSurface = inked;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tileSurface);
    cairo_surface_destroy(tileSurface);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    // user -> device (current CTM) -> base space -> pattern space; the phase moves pattern
    // space within base space after the pattern's own matrix.
    cairo_matrix_t current, baseInverse = c->baseMatrix, own{p->matrix.a, p->matrix.b, p->matrix.c, p->matrix.d, p->matrix.tx, p->matrix.ty}, phase,
        patternInverse;
    cairo_matrix_init_translate(&phase, c->state.patternPhase[0], c->state.patternPhase[1]);
    cairo_matrix_multiply(&patternInverse, &own, &phase);
    cairo_get_matrix(c->cr, &current);
    if (cairo_matrix_invert(&baseInverse) != CAIRO_STATUS_SUCCESS || cairo_matrix_invert(&patternInverse) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(pattern);
        return nullptr;
    }
    cairo_matrix_t m, m2;
    cairo_matrix_multiply(&m, &current, &baseInverse);
    cairo_matrix_multiply(&m2, &m, &patternInverse);
    cairo_pattern_set_matrix(pattern, &m2);
    return pattern;
}

}  // namespace draw_internal

// ---------------------------------------------------------------------------------------
// PDF in

namespace {
// Poppler builds its global tables (glyph names, encodings, font lists) when its first
// document opens and throws them away when its last one closes, so each dropped or pasted
// PDF rebuilt them. One small document kept open for the life of the process keeps them.
void KeepPopplerTablesLoaded() {
    static const char kOnePage[] = "%PDF-1.4\n"
                                   "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                                   "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
                                   "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >>\nendobj\n"
                                   "xref\n0 4\n"
                                   "0000000000 65535 f \n"
                                   "0000000009 00000 n \n"
                                   "0000000058 00000 n \n"
                                   "0000000115 00000 n \n"
                                   "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n184\n%%EOF\n";
    static PopplerDocument* const kept = [] {
        GBytes* bytes = g_bytes_new_static(kOnePage, sizeof kOnePage - 1);
        PopplerDocument* document = poppler_document_new_from_bytes(bytes, nullptr, nullptr);
        g_bytes_unref(bytes);
        return document;
    }();
    (void)kept;
}

// FNV-1a over the bytes and their length.
uint64_t DigestOf(const void* data, size_t size) {
    const uint8_t* b = (const uint8_t*)data;
    uint64_t h = 14695981039346656037ull ^ (uint64_t)size;
    for (size_t i = 0; i < size; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// What documents of the same bytes learned of their pages: a placed PDF is opened afresh
// from its stored bytes on each redraw, and would otherwise be tried on each.
struct PageVerdicts {
    std::mutex lock;
    std::map<std::pair<uint64_t, int>, signed char> byPage;  // (digest, page) -> 1 or -1
    unsigned trials = 0;
};
PageVerdicts& Verdicts() {
    static PageVerdicts* const verdicts = new PageVerdicts();
    return *verdicts;
}

// Whether the page draws whole, tried once into a recording: a page whose drawing fails
// (a damaged embedded font among the causes) puts the context drawing it in an error state
// that ignores every later drawing, after drawing part of the page.
bool PageDrawsWhole(CGPDFDocumentRef document, int page, PopplerPage* p) {
    signed char& known = document->drawsWhole[(size_t)page - 1];
    if (known != 0) return known > 0;
    PageVerdicts& verdicts = Verdicts();
    const std::pair<uint64_t, int> key{document->digest, page};
    {
        std::lock_guard<std::mutex> hold(verdicts.lock);
        auto found = verdicts.byPage.find(key);
        if (found != verdicts.byPage.end()) {
            known = found->second;
            return known > 0;
        }
    }
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* trial = cairo_create(recording);
    poppler_page_render(p, trial);
    const bool whole = cairo_status(trial) == CAIRO_STATUS_SUCCESS && cairo_surface_status(recording) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(trial);
    cairo_surface_destroy(recording);
    known = whole ? 1 : -1;
    std::lock_guard<std::mutex> hold(verdicts.lock);
    ++verdicts.trials;
    // Bounded: a long session places many PDFs; forgetting only costs another trial.
    if (verdicts.byPage.size() >= 4096) verdicts.byPage.clear();
    verdicts.byPage[key] = known;
    return whole;
}
}  // namespace

unsigned PDFPageTrialCount() {
    PageVerdicts& verdicts = Verdicts();
    std::lock_guard<std::mutex> hold(verdicts.lock);
    return verdicts.trials;
}

CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProviderRef provider) {
    if (!provider || !provider->data || provider->size < 8 || provider->size > ((size_t)1 << 31)) return nullptr;
    KeepPopplerTablesLoaded();
    GBytes* bytes = g_bytes_new(provider->data, provider->size);
    GError* error = nullptr;
    PopplerDocument* document = poppler_document_new_from_bytes(bytes, nullptr, &error);
    if (!document) {
        if (error) g_error_free(error);
        g_bytes_unref(bytes);
        return nullptr;
    }
    PlatformCGPDFDocument* d = new PlatformCGPDFDocument();
    d->document = document;
    d->bytes = bytes;
    d->pages = std::max(0, poppler_document_get_n_pages(document));
    d->drawsWhole.assign((size_t)d->pages, 0);
    d->digest = DigestOf(provider->data, provider->size);
    return d;
}

CGPDFDocumentRef CGPDFDocumentRetain(CGPDFDocumentRef document) {
    if (document) CFRetain(document);
    return document;
}

void CGPDFDocumentRelease(CGPDFDocumentRef document) {
    if (document) CFRelease(document);
}

size_t CGPDFDocumentGetNumberOfPages(CGPDFDocumentRef document) { return document ? (size_t)document->pages : 0; }

// Pages are 1 .. count; anything else (0 included) is refused.
static PopplerPage* PageOf(CGPDFDocumentRef document, int page, double* w, double* h) {
    if (!document || page < 1 || page > document->pages) return nullptr;
    PopplerPage* p = poppler_document_get_page(document->document, page - 1);
    if (!p) return nullptr;
    poppler_page_get_size(p, w, h);
    if (!(*w > 0 && *h > 0 && std::isfinite(*w) && std::isfinite(*h))) {
        g_object_unref(p);
        return nullptr;
    }
    return p;
}

CGRect CGPDFDocumentGetMediaBox(CGPDFDocumentRef document, int page) {
    double w, h;
    PopplerPage* p = PageOf(document, page, &w, &h);
    if (!p) return CGRectZero;
    g_object_unref(p);
    return CGRectMake(0, 0, w, h);
}

bool CGContextDrawPDFPage(CGContextRef c, CGRect rect, CGPDFDocumentRef document, int page) {
    if (!c) return false;
    double w, h;
    PopplerPage* p = PageOf(document, page, &w, &h);
    if (!p) return false;
    if (!(std::isfinite(rect.size.width) && std::isfinite(rect.size.height) && rect.size.width != 0 && rect.size.height != 0) ||
        !PageDrawsWhole(document, page, p)) {
        g_object_unref(p);
        return false;
    }
    c->batcher.Flush(c->cr);
    double args[5] = {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, (double)page};
    DRAW_TRACE("CGContextDrawPDFDocument", args, 5, nullptr, nullptr, c->state.alpha, 0);
    cairo_t* cr = c->cr;
    // The page, top down in its own space, stretched upright into the rectangle, straight
    // onto the target so that a vector target keeps it as vectors.
    BeginUprightInRect(cr, rect, w, h);
    if (c->state.alpha < 1) cairo_push_group(cr);
    poppler_page_render(p, cr);
    if (c->state.alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, c->state.alpha);
    }
    cairo_restore(cr);
    g_object_unref(p);
    return true;
}

void CGContextDrawPDFDocument(CGContextRef c, CGRect rect, CGPDFDocumentRef document, int page) {
    CGContextDrawPDFPage(c, rect, document, page);
}

// ---------------------------------------------------------------------------------------
// Pictures in a Quartz context: the provider's bytes are one of our picture records.

QDPictRef QDPictCreateWithProvider(CGDataProviderRef provider) {
    if (!provider) return nullptr;
    PictureRecording* rec = LivePictureRecording(provider->data, provider->size);
    if (!rec) return nullptr;
    PlatformQDPict* pict = new PlatformQDPict();
    pict->recording = cairo_surface_reference(rec->surface);
    pict->frame = rec->frame;
    return pict;
}

void QDPictRelease(QDPictRef picture) {
    if (picture) CFRelease(picture);
}

CGRect QDPictGetBounds(QDPictRef picture) {
    if (!picture) return CGRectZero;
    const Rect& f = picture->frame;
    return CGRectMake(0, 0, (double)f.right - f.left, (double)f.bottom - f.top);
}

OSStatus QDPictDrawToCGContext(CGContextRef c, CGRect rect, QDPictRef picture) {
    if (!c || !picture) return paramErr;
    const Rect& f = picture->frame;
    double fw = (double)f.right - f.left, fh = (double)f.bottom - f.top;
    if (fw <= 0 || fh <= 0 || !(rect.size.width != 0 && rect.size.height != 0)) return paramErr;
    c->batcher.Flush(c->cr);
    DrawUpright(c, rect, fw, fh, picture->recording, -(double)f.left, -(double)f.top, CAIRO_FILTER_GOOD);
    return noErr;
}
