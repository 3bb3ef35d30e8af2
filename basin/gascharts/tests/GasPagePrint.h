#pragma once
// A gas chart's page print drawn into a Cairo surface (an image or a PDF page) as the
// print loop leaves the viewer around it: a printer port over the surface made current,
// its Quartz context flipped so y grows downward, the scroll offset at zero. No chart
// table reaches the gas charts, so the tests and benchmarks call the page print directly.
#include "viewer/core/ViewerChartFamilies.h"

#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"

#include <cairo.h>

template <typename PagePrint>
bool PrintTheGasChartPageInto(ViewerChartFamilies* viewer, cairo_surface_t* surface, int32_t width, int32_t height,
                              PagePrint pagePrint)
{
    cairo_surface_t* sub = cairo_surface_create_for_rectangle(surface, 0, 0, width, height);
    CGrafPtr port = CreatePortForSurface(sub, width, height, kPortKindPrinter);
    cairo_surface_destroy(sub);
    if (!port) return false;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(port);
    CGContextRef context = nullptr;
    if (QDBeginCGContext(port, &context) == noErr && context) {
        CGContextTranslateCTM(context, 0, height);
        CGContextScaleCTM(context, 1, -1);
        viewer->drawing.screenContext = context;
        viewer->drawing.portBounds = longRect{0, height, 0, width};
    }
    viewer->SaveGlobalOffsetAndSetToZero();
    pagePrint();
    viewer->RestoreGlobalOffset();
    if (context) QDEndCGContext(port, &context);
    viewer->drawing.screenContext = nullptr;
    SetPort(previous);
    DisposePort(port);
    cairo_surface_flush(surface);
    return true;
}
