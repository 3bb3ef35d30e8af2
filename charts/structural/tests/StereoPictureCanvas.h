#pragma once
// A white image of the structural tests: a Quartz context over a Cairo image surface, a port
// whose world puts the net's primitive on the unit circle (−1.2 … 1.2 as the charts set it),
// pixel reads and a PNG for the developer to look at.
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"

#include <cairo.h>

#include <cstdint>
#include <cstdlib>

// Exact degrees for the expected values (the drawings use their own factors).
inline constexpr double kDeg = 3.141592653589793 / 180;

struct StereoPictureCanvas {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CGContextRef context = nullptr;
    GraphicsPort* port = nullptr;
    int side;

    explicit StereoPictureCanvas(int deviceSide) : side(deviceSide)
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // Flipped as the viewer hands its contexts to the charts: y grows downward.
        context = CGContextCreateForCairo(cr, side, true);
        CGContextTranslateCTM(context, 0, side);
        CGContextScaleCTM(context, 1, -1);
        port = new GraphicsPort(longRect{0, side, 0, side});
        longRect r{0, side, 0, side};
        port->ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
        port->World(-1.2, -1.2, 1.2, 1.2);
    }
    ~StereoPictureCanvas()
    {
        longRect r{0, 0, 0, 0};
        port->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &r);
        delete port;
        CGContextRelease(context);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    StereoPictureCanvas(const StereoPictureCanvas&) = delete;
    StereoPictureCanvas& operator=(const StereoPictureCanvas&) = delete;

    // The pixel's red, green and blue (0 … 255) at the world point.
    void PixelAt(double x, double y, int rgb[3])
    {
        int h, v;
        port->GetIntegerCoordinates(x, y, &h, &v);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const uint32_t p = *(const uint32_t*)(data + v * stride + h * 4);
        rgb[0] = (p >> 16) & 255, rgb[1] = (p >> 8) & 255, rgb[2] = p & 255;
    }
    // True when some pixel within the given pixel distance of the world point is far from
    // white and close to the colour.
    bool ColourNear(double x, double y, int distance, const RGBColor& colour)
    {
        int h0, v0;
        port->GetIntegerCoordinates(x, y, &h0, &v0);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int v = v0 - distance; v <= v0 + distance; ++v)
            for (int h = h0 - distance; h <= h0 + distance; ++h) {
                if (h < 0 || v < 0 || h >= side || v >= side) continue;
                const uint32_t p = *(const uint32_t*)(data + v * stride + h * 4);
                const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                if (std::abs(r - colour.red / 257) < 60 && std::abs(g - colour.green / 257) < 60 &&
                    std::abs(b - colour.blue / 257) < 60 && !(r > 230 && g > 230 && b > 230))
                    return true;
            }
        return false;
    }
    void Save(const char* name) { (void)cairo_surface_write_to_png(surface, ReviewPicturePath(name).c_str()); }
};
