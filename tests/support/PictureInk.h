#pragma once
// How much a picture shows: the pixels it inks when drawn at its own size on white. A
// picture of a window's button that inks nothing proves nothing about the button.
#include "platform/draw/QuickDraw.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

inline int InkOfPicture(PicHandle picture)
{
    cairo_surface_t* recording = picture ? GetPictureRecordingSurface(picture) : nullptr;
    if (!recording) return 0;
    const Rect frame = (*picture)->picFrame;
    const int width = std::max(1, frame.right - frame.left), height = std::max(1, frame.bottom - frame.top);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, recording, -frame.left, -frame.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    int ink = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) +
                                                            y * cairo_image_surface_get_stride(image));
        for (int x = 0; x < width; ++x) ink += (row[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    cairo_surface_destroy(image);
    return ink;
}
