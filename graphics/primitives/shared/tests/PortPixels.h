#pragma once
// A port's pixels read in one pass: the port's surface found and flushed once, then each
// pixel read as ProbePortPixel reads it (0xAARRGGBB, unpremultiplied; 0 outside the
// surface). ProbePortPixel finds and flushes the surface for every pixel, which made the
// checks that look at every pixel of a pane spend most of their time on it. Read the pixels
// only while nothing draws into the port; for surfaces of the rarer formats each read falls
// back to ProbePortPixel.
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

class PortPixels {
public:
    explicit PortPixels(CGrafPtr port) : port(port)
    {
        cairo_surface_t* s = port ? GetPortSurface(port) : nullptr;
        if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return;
        cairo_surface_flush(s);
        const cairo_format_t format = cairo_image_surface_get_format(s);
        if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return;
        direct = true;
        premultiplied = format == CAIRO_FORMAT_ARGB32;
        cairo_surface_get_device_scale(s, &sx, &sy);
        width = cairo_image_surface_get_width(s);
        height = cairo_image_surface_get_height(s);
        data = cairo_image_surface_get_data(s);
        stride = cairo_image_surface_get_stride(s);
    }
    uint32_t At(int32_t h, int32_t v) const
    {
        if (!direct) return ProbePortPixel(port, h, v);
        const int x = static_cast<int>(h * sx), y = static_cast<int>(v * sy);
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        const uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
        if (!premultiplied) return p | 0xFF000000u;
        const uint32_t a = p >> 24;
        if (a == 0) return 0;
        const auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
    }

private:
    CGrafPtr port;
    bool direct = false, premultiplied = false;
    double sx = 1, sy = 1;
    int width = 0, height = 0, stride = 0;
    const unsigned char* data = nullptr;
};
