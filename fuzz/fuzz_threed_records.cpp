// The 3-D charts' recordings and axis record from fuzzer bytes. The first byte chooses:
// - even: the bytes become pen records (a code of any value, so also outside 0 to 7, code 1
//   before any 0, code 7 before any 2, and coordinates and values among NaN, the
//   infinities, the undefined value, huge and raw numbers), replayed onto a Quartz port;
// - odd: the bytes become the value range of the 3-D axis record (step 0 or negative, the
//   minimum equal to the maximum, the first grid value above the last, any number raw),
//   drawn through the 3-D column chart's print pass into an image in a fuzzed form.
// Each replay and drawing must end (libFuzzer's timeout catches a hang) without undefined
// behaviour, and no OpenGL context may outlive a drawing.
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzNumbers.h"
#include "fuzz/RecycledViewer.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/draw/Quartz.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kThreeDRecordRows = 6;
constexpr int kThreeDRecordSize = 240;
const char* const kThreeDRecordSeries[] = {"p", "q", "r"};

double AThreeDRecordNumber(FuzzBytes& in)
{
    const double raw = in.Next<double>();
    const int form = in.Next<uint8_t>() % 9;
    if (form < kFuzzedExtremeForms) return FuzzedExtremeNumber(form, raw);
    switch (form) {
    case 5: return static_cast<double>(in.Next<int16_t>());   // pixels, inside and beyond the port
    case 6: return 0.0;
    default: return raw;
    }
}

void ReplayFuzzedPenRecords(BXGraphicsViewerWindow* viewer, FuzzBytes& in)
{
    XYZV_Code_FloatStack stack;
    for (int n = 0; n < 400 && in.size > 0; ++n) {
        const uint8_t pick = in.Next<uint8_t>();
        // Mostly the codes the recorder writes, sometimes any 32-bit code.
        const int32_t code = pick < 224 ? pick % 8 : in.Next<int32_t>();
        const double x = AThreeDRecordNumber(in), y = AThreeDRecordNumber(in);
        stack.Push(x, y, AThreeDRecordNumber(in), AThreeDRecordNumber(in), code);
    }
    int ok = 0;
    GraphicsPort port(longRect{0, kThreeDRecordSize, 0, kThreeDRecordSize}, 32, &ok);
    if (ok != 1) return;
    port.BeginDrawing(nullptr, 1);
    port.World(0, 0, kThreeDRecordSize, kThreeDRecordSize);
    CGContextRef context = nullptr;
    if (CreateCGContextForPort(port.GetOffscreenGWorld(), &context) == noErr && context) {
        longRect r{0, kThreeDRecordSize, 0, kThreeDRecordSize};
        port.ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
    }
    viewer->RenderStacked3d2dDrawing(&port, &stack);
    port.FlushPort();
    if (context) CGContextRelease(context);
    port.EndDrawing();
    SetGWorld(nullptr, nullptr);
}

void DrawTheColumnsOverAFuzzedAxisRecord(BXGraphicsViewerWindow* viewer, BXDataSheet* sheet, FuzzBytes& in)
{
    for (int i = 0; i < kThreeDRecordRows; ++i)
        for (const char* n : kThreeDRecordSeries) sheet->SetValue(static_cast<long>(i), n, AThreeDRecordNumber(in));
    SetChartTypeByID(viewer, bx3DHistogramID, 3, 4);
    const uint8_t series = in.Next<uint8_t>();
    std::vector<long> list;
    for (long j = 0; j < 3; ++j)
        if (series & (1 << j)) list.push_back(j);
    SetSelectionLists(viewer, {list});
    SetVariablePicks(viewer, list.empty() ? -1 : static_cast<int32_t>(list[0]), -1, -1);
    viewer->chart.integerSettings[kObjectNamesAsCategoriesSetting] = 1;
    viewer->chart.integerSettings[kThreeDLabelsSetting] = in.Next<uint8_t>() % 2;
    SetPaletteValues(viewer, {static_cast<double>(in.Next<int8_t>()), static_cast<double>(in.Next<int8_t>()),
                              static_cast<double>(in.Next<int8_t>()), in.Next<int8_t>() / 100.0},
                     {1, 1, in.Next<uint8_t>() % 2, 0}, {in.Next<uint8_t>() % 14});
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.edited[2] = in.Next<uint8_t>() % 2;
    const double lo = AThreeDRecordNumber(in);
    switch (in.Next<uint8_t>() % 4) {
    case 0: R.zMinimum = R.zMaximum = R.zStart = R.zStop = lo; break;   // no extent
    case 1: R.zMinimum = lo; R.zMaximum = AThreeDRecordNumber(in); R.zStart = R.zMaximum; R.zStop = R.zMinimum; break;
    default: R.zMinimum = lo; R.zMaximum = AThreeDRecordNumber(in); R.zStart = AThreeDRecordNumber(in); R.zStop = AThreeDRecordNumber(in);
    }
    switch (in.Next<uint8_t>() % 3) {
    case 0: R.zStep = 0; break;
    case 1: R.zStep = -std::fabs(AThreeDRecordNumber(in)); break;
    default: R.zStep = AThreeDRecordNumber(in);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kThreeDRecordSize, kThreeDRecordSize);
    (void)RunThePrintPass(viewer, surface, kThreeDRecordSize, kThreeDRecordSize);
    cairo_surface_destroy(surface);
    if (viewer->openGL.state != 0) std::abort();   // a context outlived its drawing
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The column chart draws through an offscreen OpenGL context: Mesa's software rasteriser
    // on the calling thread, unless the environment already chose a driver.
    static const bool softwareGL = [] {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("EGL_PLATFORM", "surfaceless", 0);
        setenv("LP_NUM_THREADS", "0", 0);
        return true;
    }();
    (void)softwareGL;
    static FuzzedViewer fixture = MakeFuzzedViewer(
        "Columns",
        {FilledColumn(kThreeDRecordSeries[0], kBXSubNumbers, kThreeDRecordRows, "1"),
         FilledColumn(kThreeDRecordSeries[1], kBXSubNumbers, kThreeDRecordRows, "2"),
         FilledColumn(kThreeDRecordSeries[2], kBXSubNumbers, kThreeDRecordRows, "3")},
        PlaceThePageAndPaneOfADrawing<kThreeDRecordSize>);
    BXGraphicsViewerWindow* viewer = fixture.viewer;
    if (!viewer || size < 1) return 0;
    FuzzBytes in{data, size};
    if (in.Next<uint8_t>() % 2 == 0)
        ReplayFuzzedPenRecords(viewer, in);
    else
        DrawTheColumnsOverAFuzzedAxisRecord(viewer, fixture.source->GetVirtualDataBase()->GetDataSheet(0), in);
    return 0;
}
