#pragma once
// Pictures for tests of what keeps and draws pictures (the chart gallery's cache, its
// dialog): w x h pixels of one colour, written as PICT and read back the way the
// application reads a stored picture. Null when either step fails; the caller owns it.
#include "platform/pict/Pict.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

inline PicHandle SolidColourPicture(int w, int h, double red, double green, double blue)
{
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(pixels);
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(pixels);
    std::vector<uint8_t> bytes;
    const Rect frame = {0, 0, static_cast<int16_t>(h), static_cast<int16_t>(w)};
    PicHandle picture = nullptr;
    if (WritePICTFromSurface(pixels, frame, &bytes)) {
        OSErr error = noErr;
        picture = ReadPICTAsPicture(bytes.data(), bytes.size(), &error);
    }
    cairo_surface_destroy(pixels);
    return picture;
}
