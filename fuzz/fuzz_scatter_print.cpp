// Any values (NaN, infinities, the undefined value, huge, equal and tiny) as the X and Y
// columns of a worksheet, drawn by the X-Y scatter's print drawer with fuzzed line and
// area modes into an image. Each drawing must end (libFuzzer's timeout catches a hang)
// without undefined behaviour.
#include "fuzz/FuzzBytes.h"
#include "fuzz/HeadlessDrawing.h"

#include "viewer/testing/HeadlessViewer.h"

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

// Fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessWorksheetApplicationReady()) return 0;
    static const bool axes = (EnsureTheApplicationsDefaultAxisRecords(), true);
    (void)axes;
    FuzzBytes in{data, size};
    const int line = in.Next<uint8_t>() % 16, area = in.Next<uint8_t>() % 9;
    const int n = 1 + in.Next<uint8_t>() % 40;
    HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
    char text[40];
    for (int i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "%.17g", in.Next<double>());
        x.values.push_back(text);
        std::snprintf(text, sizeof text, "%.17g", in.Next<double>());
        y.values.push_back(text);
    }
    auto* source = new HeadlessWorksheet("Fuzz", {x, y});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (viewer && status == 1) {
        SetChartTypeByID(viewer, 24);
        SetPaletteValues(viewer, {}, {in.Next<uint8_t>() % 2, in.Next<uint8_t>() % 2}, {line, area});
        SetVariablePicks(viewer, 0, 1);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
        cairo_t* cr = cairo_create(surface);
        CGContextRef context = CGContextCreateForCairo(cr, 200, true);
        viewer->drawing.screenContext = context;
        viewer->drawing.portBounds = longRect{0, 200, 0, 200};
        viewer->NewBinaryScatterPrintOrPict();
        viewer->drawing.screenContext = nullptr;
        // As the print dispatch does when its page ends: nothing keeps the page's context.
        TheGlobalApplicationClass->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        TheGlobalApplicationClass->ProvideThePortForUnicodeSymbolDrawings(nullptr);
        CGContextRelease(context);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    delete viewer;
    delete source;
    return 0;
}
