#pragma once
// The drawing targets of the drawing benchmarks: a GraphicsPort of the given size in device
// pixels over a 32-bit image, over a PDF page (its bytes counted, not kept) or over a Cairo
// recording surface (no pixels), each with its Quartz context handed to the port, the
// drawing run, and everything released. The answer is the PDF's size in bytes (0 for the
// other two).
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>

enum class BenchSurface : int { kImage = 0, kPdf = 1, kRecording = 2 };

// The PDF's bytes counted into the double the closure points to.
inline cairo_status_t CountBenchPdfBytes(void* closure, const unsigned char*, unsigned int length)
{
    *static_cast<double*>(closure) += length;
    return CAIRO_STATUS_SUCCESS;
}

// The PDF's bytes counted and, where QUOREL_BENCH_PDF names a file, written there too, so that
// a change's page can be compared with the one before it (apart from its creation date).
struct BenchPdfBytes {
    double count = 0;
    FILE* copy = nullptr;
};

inline cairo_status_t CountAndCopyBenchPdfBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<BenchPdfBytes*>(closure);
    bytes->count += length;
    if (bytes->copy && std::fwrite(data, 1, length, bytes->copy) != length) return CAIRO_STATUS_WRITE_ERROR;
    return CAIRO_STATUS_SUCCESS;
}

template <typename Draw>
double DrawOnBenchSurface(BenchSurface kind, int width, int height, Draw draw)
{
    BenchPdfBytes bytes;
    // QUOREL_BENCH_PNG names a file that takes the image (or a recording played into one), so
    // that a change's drawing can be compared with the one before it.
    if (kind == BenchSurface::kImage) {
        OffscreenQuartzPort image(width, height);
        draw(image.Port());
        if (std::getenv("QUOREL_BENCH_PNG")) {
            image.Port().FlushPort();
            if (image.Context()) CGContextFlush(image.Context());
            cairo_surface_write_to_png(GetPortSurface(image.Port().GetOffscreenGWorld()), std::getenv("QUOREL_BENCH_PNG"));
        }
        return 0;
    }
    if (kind == BenchSurface::kPdf && std::getenv("QUOREL_BENCH_PDF")) bytes.copy = std::fopen(std::getenv("QUOREL_BENCH_PDF"), "wb");
    cairo_surface_t* surface = kind == BenchSurface::kPdf
                                   ? cairo_pdf_surface_create_for_stream(CountAndCopyBenchPdfBytes, &bytes, width, height)
                                   : cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_surface_reference(surface);   // the port releases its own
    {
        CairoQuartzPort page(surface, width, height, kind == BenchSurface::kRecording);
        draw(page.Port());
    }
    // A recording played into an image, for the same comparison.
    if (kind == BenchSurface::kRecording && std::getenv("QUOREL_BENCH_PNG")) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(image, std::getenv("QUOREL_BENCH_PNG"));
        cairo_surface_destroy(image);
    }
    cairo_surface_destroy(surface);
    if (bytes.copy) std::fclose(bytes.copy);
    return bytes.count;
}
