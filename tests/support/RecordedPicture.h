#pragma once
// Pictures recorded for tests and benchmarks, on a port of their own.
//
// RecordPicture makes a scratch offscreen port of width x height (its rectangle bounds what a
// recording keeps), makes it current, opens a picture of `frame` on it and hands the frame to
// `draw`, which records with the QuickDraw calls; then it closes the picture and disposes of
// the port, so no port is current afterwards and the picture is the caller's to kill. The
// answer is null when the port or the picture cannot be made (nothing is drawn then).
//
// RecordFilledPicture is the common case: a picture of `frame` painted in one colour.
#include "platform/draw/QuickDraw.h"

#include <cairo.h>

#include <cstdint>

template <class Draw>
PicHandle RecordPicture(int32_t width, int32_t height, const Rect& frame, Draw&& draw)
{
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    CGrafPtr port = CreatePortForSurface(scratch, width, height, kPortKindGWorld);
    cairo_surface_destroy(scratch);
    if (!port) return nullptr;
    SetPort(port);
    PicHandle picture = OpenPicture(&frame);
    if (picture) {
        draw(frame);
        ClosePicture();
    }
    DisposePort(port);
    return picture;
}

inline PicHandle RecordFilledPicture(int32_t width, int32_t height, const Rect& frame, RGBColor colour)
{
    return RecordPicture(width, height, frame, [&](const Rect& filled) {
        RGBForeColor(&colour);
        PaintRect(&filled);
    });
}
