// Values, totals, pull-outs, radius modes and rectangles reach the glyph and pie drawers
// from worksheets and charts: whatever they are (negative, not numbers, huge, in cells far
// beyond 16 bits), the radii, the pie glyph (flat and extruded), the basic pie (drawing,
// selection and labels placed by hand), the triangle, square and bar glyphs, object labels
// and the pie label connectors end without overrun or undefined behaviour. Drawing goes
// to a recording surface with the draw trace on.
//
// Input: one byte of switches, one of counts, one of modes, then 32-bit rectangle edges,
// then doubles (values, pull-outs, scale ends, connector numbers); missing bytes read 0.
#include "fuzz/FuzzBytes.h"
#include "fuzz/HeadlessDrawing.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "numerics/labels/XYOffsetVector.h"
#include "platform/core/System.h"
#include "platform/draw/DrawTrace.h"
#include "platform/draw/Quartz.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Counts on across all inputs of the process and is never reset; nothing here depends on its
// value. The hook exists so that drawing runs with a trace receiver installed.
long glyphDrawingTraced = 0;
void CountGlyphDrawingTrace(const DrawTraceRecord&, void*) { ++glyphDrawingTraced; }

using Reader = FuzzBytes;

} // namespace

// The input is consumed strictly in sequence, so the order of the Next calls is the file format:
// moving, adding or dropping one changes what every later byte of an existing corpus file means.
// Nothing drawn is compared with an expected result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // With 40 values and pull-outs the scale ends at byte 683 (19 + 320 + 320 + 24), well inside
    // the limit. With 361 of each, the arrays alone need 5776 bytes, so the later pull-outs and
    // everything after them read 0.
    if (size > 4000) return 0;
    if (!HeadlessDrawingApplicationReady()) return 0;
    Reader in{data, size};
    const uint8_t switches = in.Next<uint8_t>(), counts = in.Next<uint8_t>(), modes = in.Next<uint8_t>();
    // Counts up to 40, and now and then past the 360 the drawers accept.
    const long n = (counts & 0x80) ? 361 : (counts & 0x3F) % 41;
    // Braces fix the reading order as left to right, which function call arguments would not. The
    // edges are top, bottom, left, right, and may be reversed or of any size.
    longRect rect{in.Next<int32_t>(), in.Next<int32_t>(), in.Next<int32_t>(), in.Next<int32_t>()};
    // The count can be 0 (a low part of 41 gives 41 % 41), which leaves these vectors empty.
    std::vector<double> values((size_t)n), pullOuts((size_t)n);
    for (double& v : values) v = in.Next<double>();
    // Pull-outs take bytes only when the lowest switch is on, so that switch also moves the scale
    // values by 8 * n bytes.
    for (double& v : pullOuts) v = (switches & 1) ? in.Next<double>() : 0;
    const double scaleMinimum = in.Next<double>(), scaleMaximum = in.Next<double>(), spacing = in.Next<double>();
    // The same byte feeds several choices with overlapping bits: 0x2D gives mode 13, kind 2, label
    // style 1 and label position 3.
    const int mode = modes & 0x0F, kind = (modes >> 4) & 3;

    // The pointer arrays below hold addresses into the records and the name texts, so neither
    // vector may be resized once the loop has filled them.
    std::vector<ObjectParameters> records((size_t)n);
    std::vector<ObjectParameters*> objects((size_t)n);
    std::vector<std::string> nameTexts((size_t)n, "Row");
    std::vector<char*> names((size_t)n);
    std::vector<long> numbers((size_t)n);
    for (long i = 0; i < n; ++i) {
        SetObjectBits(&records[(size_t)i], kObjectNameToBeDrawnBit | ((switches & 2) ? kObjectSelectedBit : 0));
        // The cast wraps at 256, so neighbouring slices get consecutive connection types: modes
        // 250 gives slice 10 type 4.
        SetObjectConnectionType(&records[(size_t)i], (uint8_t)(modes + i));
        objects[(size_t)i] = &records[(size_t)i];
        names[(size_t)i] = nameTexts[(size_t)i].data();
        numbers[(size_t)i] = (switches & 4) ? i * 3 : i;   // object numbers past the view's count
    }
    RGBColor colours[256] = {}, black{0, 0, 0}, white{65535, 65535, 65535}, grey{0x8000, 0x8000, 0x8000};
    unsigned short patternNumbers[256] = {};
    unsigned char patternFlags[256] = {};
    for (int i = 0; i < 256; ++i) {
        patternNumbers[i] = (unsigned short)(i * 7);
        patternFlags[i] = (unsigned char)((switches >> 3) & 1);
    }
    PieAxisLineAndFontProperty settings;
    InitPieAxisLineAndFontProperty(&settings);
    settings.outlinePenCode = (switches & 16) ? 256 : 255;
    settings.labelStyle = modes & 3;
    settings.labelPosition = (modes >> 2) & 3;
    // Borrowed from the scale so that the title offset can also be negative, huge or not a number.
    settings.titleOffset = scaleMaximum;
    settings.showTotal = 1;

    // Null extents make the recording surface unbounded, so the surface itself sets no edge for
    // drawing far outside the 400 by 400 port.
    CairoQuartzPort canvas(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), 400, 400, true, &rect);
    GraphicsPort* port = &canvas.Port();
    port->World(0, 0, 400, 400);
    DrawTraceHook previous = SetDrawTraceHook(CountGlyphDrawingTrace, nullptr);

    // An empty vector has no element 0 to read.
    const double v0 = n ? values[0] : 0;
    GetRadiusOfCircleMeasureX(v0, scaleMinimum, scaleMaximum, spacing, scaleMaximum, mode, port);
    GetRadiusOfCircleMeasureY(v0, scaleMinimum, scaleMaximum, spacing, scaleMaximum, mode, port);
    GetRadiusOfCircleAllSameScale(v0, scaleMinimum, scaleMaximum, spacing, mode);

    DrawSimpleGeneralPieChart(n, names.data(), values.data(), pullOuts.data(), 11, colours, patternNumbers, patternFlags, &black,
                              &rect, port, switches & 32, &grey, &black, &white);
    port->SetTextRotationAngle(0);

    int32_t room = 8;
    auto* hits = new ShortXYVectorWithDataPointer(&room);
    // These start null and are passed by address; what the first pie pass leaves in them goes into
    // the second, and they are released at the end.
    ShortXYVectorWithDataPointer* manualLabels = nullptr;
    GraphicsPort* copy = nullptr;
    Bx_XYOffset_Vector* offsets = nullptr;
    DFPRect bounds{0, 0, 0, 0};
    longRect selection{rect.top, rect.bottom, (switches & 64) ? rect.left : -1, rect.right}, box;
    int ran = 0;
    for (int pass = 0; pass < 2; ++pass) {
        // Drawn twice, the second time for a data view of another size.
        DrawSimplePieChartNew("Title", 1, n, names.data(), values.data(), pullOuts.data(), objects.data(), colours,
                              patternNumbers, patternFlags, &black, nullptr, nullptr, nullptr, nullptr, &grey, nullptr, &white,
                              switches & 128, 0, &rect, nullptr, port, 0, 0, 0, (modes >> 4) + 1, 2, 0, 1, 1, 1, &selection,
                              &ran, 0, 1, hits, numbers.data(), scaleMinimum, scaleMaximum, mode, &settings, switches & 8, 2,
                              &box, switches & 1, switches & 2, &manualLabels, &copy, &bounds, &offsets, n + pass);
        // Flags set after the first pass are in force when the second one draws.
        if (offsets)
            for (long i = 0; i < offsets->Howmany(); ++i) offsets->SetNamflag(1, i);
    }
    // The first round passes neither objects nor hits; the second passes both, with the hit vector
    // the pie passes already used.
    for (int withObjects = 0; withObjects < 2; ++withObjects)
        DrawSimpleGeneralTriangleOrSquarePieOrBarChart(
            "Title", 1, n, names.data(), kind, values.data(), withObjects ? objects.data() : nullptr, 0, (modes >> 4) + 1, 2, 1,
            1, 1, &selection, &ran, 1, 0, withObjects ? hits : nullptr, nullptr, scaleMinimum, scaleMaximum, mode, 0, &white,
            colours, patternNumbers, patternFlags, 0, &black, &grey, &white, &rect, port, switches & 32, spacing, !withObjects,
            &settings, 1, 0, 0, 2, &grey, &box, 1);

    ObjectParameters label;
    SetObjectConnectionType(&label, modes);
    SetObjectNameOffsetX(&label, (int16_t)in.Next<int16_t>());
    SetObjectNameOffsetY(&label, (int16_t)in.Next<int16_t>());
    // The byte that chose the slice count is reused, so a count of 361 comes with a thickness of
    // 128 or more.
    SetObjectConnectionThickness(&label, counts);
    DrawObjectLabel(rect.left, rect.top, "Label", &label, port, (switches & 1) ? &white : nullptr);
    // One set of ten numbers serves the flat and extruded connectors, both drawn and returned as
    // points, so all four calls meet the same geometry.
    double g[10];
    for (double& x : g) x = in.Next<double>();
    longRect labelRect;
    DrawPieObjectLabelConnection(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], "Slice", &label, port, &white,
                                 &labelRect, &bounds);
    DFPRect ellipse{g[0], g[1], g[3], g[4]};
    Draw3DPieObjectLabelConnection(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], "Slice", &label, port, &white,
                                   &labelRect, &bounds, &ellipse);
    // The returned points belong to the caller; deleting a null result does nothing.
    delete CreatePieObjectLabelConnectionPoints(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], "Slice", &label,
                                                port);
    delete CreatePieObjectLabelConnectionPoints3D(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], "Slice", &label,
                                                  port, &ellipse);

    // No return lies between installing the hook and this line, so the earlier hook always comes
    // back before the next input.
    SetDrawTraceHook(previous, nullptr);
    // The labels are stored as untyped pointers, so each is cast back to its class for its
    // destructor to run, and they go before the vector through which they are reached.
    if (manualLabels) {
        void** labels = manualLabels->GetPointerArray();
        for (int32_t i = 0; i < manualLabels->HowMany(); ++i) delete static_cast<ObjectClassForManualPie*>(labels[i]);
    }
    delete manualLabels;
    delete copy;
    delete offsets;
    delete hits;
    return 0;
}
