#pragma once
// The colour of one pixel of a Cairo image surface, as 0xRRGGBB without its alpha, after
// the drawing pending on the surface has been flushed.
#include <cairo.h>

#include <cstdint>

inline uint32_t PixelAt(cairo_surface_t* surface, int x, int y)
{
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
}
