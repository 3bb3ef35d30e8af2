// Any values (NaN, infinities, the undefined value, huge, equal and tiny) as the X and Y
// columns of a worksheet, drawn by the X-Y scatter's print drawer with fuzzed line and
// area modes into an image. Each drawing must end (libFuzzer's timeout catches a hang)
// without undefined behaviour.
#include "fuzz/FuzzBytes.h"
#include "fuzz/HeadlessDrawing.h"

#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo.h>


// Fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

constexpr int kRows = 40;

// One worksheet of kRows rows and its viewer for the whole run; each input rewrites the
// values (a row left out of the input keeps no value), as the data view reads them anew
// at every drawing.
struct Fixture {
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
};

Fixture* TheFixture()
{
    static Fixture* fixture = [] {
        auto* made = new Fixture;
        if (!HeadlessWorksheetApplicationReady()) return made;
        EnsureTheApplicationsDefaultAxisRecords();
        HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
        for (int i = 0; i < kRows; ++i) {
            x.values.push_back("0");
            y.values.push_back("0");
        }
        made->source = new HeadlessWorksheet("Fuzz", {x, y});
        int status = 0;
        made->viewer = MakeHeadlessViewer({made->source}, &status);
        if (status != 1) made->viewer = nullptr;
        if (made->viewer) {
            SetChartTypeByID(made->viewer, 24);
            SetVariablePicks(made->viewer, 0, 1);
        }
        return made;
    }();
    return fixture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fixture* fixture = TheFixture();
    BXGraphicsViewerWindow* viewer = fixture->viewer;
    if (!viewer) return 0;
    BXDataSheet* sheet = fixture->source->GetVirtualDataBase()->GetDataSheet(0);
    FuzzBytes in{data, size};
    const int line = in.Next<uint8_t>() % 16, area = in.Next<uint8_t>() % 9;
    const int n = 1 + in.Next<uint8_t>() % kRows;
    for (int i = 0; i < kRows; ++i) {
        const double x = i < n ? in.Next<double>() : UNDEFINED_VALUE;
        const double y = i < n ? in.Next<double>() : UNDEFINED_VALUE;
        sheet->SetValue(static_cast<long>(i), "x", x);
        sheet->SetValue(static_cast<long>(i), "y", y);
    }
    const int smooth = in.Next<uint8_t>() % 2, hide = in.Next<uint8_t>() % 2;
    SetPaletteValues(viewer, {}, {smooth, hide}, {line, area});
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    cairo_t* cr = cairo_create(surface);
    CGContextRef context = CGContextCreateForCairo(cr, 200, false);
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
    return 0;
}
