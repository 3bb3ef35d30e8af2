// Any values (NaN, infinities, the undefined value, huge, equal and tiny) in the three
// columns of a worksheet, drawn by the bubble matrix's print drawer with fuzzed colouring,
// type, bubble scale, rotation, outlines and colour-legend ranges into an image. Each
// drawing must end without undefined behaviour.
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

constexpr int kRows = 24;
const char* const kNames[3] = {"a", "b", "c"};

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
        std::vector<HeadlessColumn> columns;
        for (const char* name : kNames) {
            HeadlessColumn c{name, kBXSubNumbers, {}};
            for (int i = 0; i < kRows; ++i) c.values.push_back("0");
            columns.push_back(c);
        }
        made->source = new HeadlessWorksheet("Fuzz", columns);
        int status = 0;
        made->viewer = MakeHeadlessViewer({made->source}, &status);
        if (status != 1 || !made->viewer || SetChartTypeThroughGridCell(made->viewer, 8, 1) != 1 ||
            SetSelectionLists(made->viewer, {{0, 1, 2}}) != 1)
            made->viewer = nullptr;
        if (made->viewer) {
            made->viewer->chart.frame = longRect{10, 190, 10, 190};
            made->viewer->mirrors.liveDiagramArea = DFPRect{10, 190, 10, 190};
            made->viewer->chart.legendShown[0] = 1;
            made->viewer->chart.legendRect[0] = longRect{20, 0, 150, 0};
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
    const int show = 1 + in.Next<uint8_t>() % 2, type = in.Next<uint8_t>() % 16, scale = in.Next<uint8_t>() % 8;
    const int rotate = in.Next<uint8_t>() % 2, noOutline = in.Next<uint8_t>() % 2;
    viewer->chart.colorLegend.kind = static_cast<int8_t>(in.Next<uint8_t>()) % 6;
    viewer->mirrors.colourLegendExtras.classStart = in.Next<double>();
    viewer->mirrors.colourLegendExtras.classWidth = in.Next<double>();
    const int n = 1 + in.Next<uint8_t>() % kRows;
    for (int i = 0; i < kRows; ++i)
        for (const char* name : kNames) sheet->SetValue(static_cast<long>(i), name, i < n ? in.Next<double>() : UNDEFINED_VALUE);
    SetPaletteValues(viewer, {}, {rotate, noOutline}, {show, type, type, scale});
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    cairo_t* cr = cairo_create(surface);
    CGContextRef context = CGContextCreateForCairo(cr, 200, false);
    viewer->drawing.screenContext = context;
    viewer->drawing.portBounds = longRect{0, 200, 0, 200};
    viewer->NewBubbleMatrixPrintOrPict();
    viewer->drawing.screenContext = nullptr;
    // As the print dispatch does when its page ends: nothing keeps the page's context.
    TheGlobalApplicationClass->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
    TheGlobalApplicationClass->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    CGContextRelease(context);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
