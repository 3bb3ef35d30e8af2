#pragma once
// Pixels of a port read many at a time, as ProbePortPixel (TestFixtures.h) reads one: for
// tests that scan a window's picture.
#include "platform/draw/DrawTypes.h"

#include <cairo.h>

#include <cstdint>

// The pixels of a port that does not draw meanwhile, each as ProbePortPixel answers it: the
// surface is looked up and flushed once, not for every pixel.
class PortPixelProbe {
public:
    explicit PortPixelProbe(CGrafPtr port);
    uint32_t At(int32_t h, int32_t v) const;

private:
    cairo_surface_t* surface_ = nullptr;   // an image surface, or none
    double scaleX_ = 1, scaleY_ = 1;
    int width_ = 0, height_ = 0, stride_ = 0;
    cairo_format_t format_ = CAIRO_FORMAT_INVALID;
    const unsigned char* data_ = nullptr;
};
