#pragma once
// The print of a chart against its screen drawing: the PDF page the print pass wrote is
// rasterised, placed where the screen puts the pane (the page offset) and compared over the
// pane: ink of either drawing needs a mark within a pixel in the other, since text and thin
// lines drawn two ways fall a pixel apart at their edges.
#include "viewer/core/ViewerInteraction.h"

#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>

#include <string>


// The pixels of the pane whose ink differs; -1 when a picture is missing.
inline long PrintInkDifferingFromTheScreen(ViewerInteraction* viewer, const char* pdfName)
{
    cairo_surface_t* screen = ScreenPassImage(viewer);
    cairo_surface_t* printed = RasterisePDFPage(ReviewPicturePath(pdfName).c_str(), 0, 1.0);
    long differing = -1;
    if (screen && printed) {
        cairo_surface_t* shifted = cairo_image_surface_create(
            CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(screen), cairo_image_surface_get_height(screen));
        cairo_t* cr = cairo_create(shifted);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        cairo_set_source_surface(cr, printed, gx, gy);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(shifted);
        const longRect f = viewer->chart.frame;
        const Rect pane{static_cast<short>(f.top + gy + 2), static_cast<short>(f.left + gx + 2),
                        static_cast<short>(f.bottom + gy - 2), static_cast<short>(f.right + gx - 2)};
        differing = InkDifferingWithin(shifted, screen, pane);
        cairo_surface_destroy(shifted);
    }
    if (screen) cairo_surface_destroy(screen);
    if (printed) cairo_surface_destroy(printed);
    return differing;
}
