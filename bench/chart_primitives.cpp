// The chart primitives drawn the way charts draw them, into a 1000 x 1000 image (a Quartz
// context over an offscreen world) and into a PDF page:
// - pie glyphs of five slices, flat and extruded, 10^4 at chart points (and 2.5 x 10^3,
//   10^4, 4 x 10^4 into PDF with the growth fitted: it must come out linear, the port
//   batching fills of one style);
// - triangle, square and bar glyphs, 10^4 each;
// - object labels of types 0 to 18, 10^4 calls;
// - the basic pie of 360 slices, drawing pass and selection pass, and with 360 labels
//   placed by hand (each label box tested against its slice for overlap);
// - the pie-and-histogram legend of 256 rows and the colour bar with and without its
//   256-colour image;
// - a point-in-polygon test of 10^6 points against 1,000 vertices and the rectangle
//   overlap test of a 10^4-vertex polygon.
// Items are glyphs, labels, slices, rows or points. Fixed positions, no randomness.
#include "bench/PortSurfaces.h"
#include "tests/support/HeadlessDrawingApplication.h"
#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "numerics/labels/XYOffsetVector.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Times drawing primitives on a Surface built afresh in every iteration, and two polygon tests
// that need no surface. Most BM_ functions only choose image or PDF and a variant, then call a
// shared body. That body prepares palette, records and values before the loop, then builds a
// Surface, draws through its port and lets the destructor complete the output, so opening and
// closing the target belong to the measured time.
constexpr int kSide = 1000;

// A port over an image or a PDF page, Quartz mode, one world unit per pixel.
struct Surface {
    bool pdf;
    double* bytes;   // the PDF's size, complete once the surface is gone
    GWorldPtr world = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CGContextRef context = nullptr;
    GraphicsPort* port = nullptr;
    // Receives the byte count when the caller passes no pdfBytes. It is a member because the
    // stream callback can still be called from the destructor, when cairo finishes the surface.
    double scratch = 0;

    explicit Surface(bool toPdf, double* pdfBytes = nullptr) : pdf(toPdf), bytes(pdfBytes)
    {
        if (pdf) {
            // Each Surface starts its count again, so after the loop the caller holds the size of
            // the last iteration's page, not a sum over all iterations.
            if (bytes) *bytes = 0;
            surface = cairo_pdf_surface_create_for_stream(CountBenchPdfBytes, bytes ? bytes : &scratch, kSide, kSide);
            cr = cairo_create(surface);
            context = CGContextCreateForCairo(cr, kSide, true);
        } else {
            Rect bounds{0, 0, kSide, kSide};
            NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap);
            CreateCGContextForPort(world, &context);
            // Moves the origin to the top edge and then turns the y axis downwards, so y = 10
            // lands at 1000 - 10 = 990 above the bottom. Without the shift the flipped drawing
            // would fall below the image.
            CGContextTranslateCTM(context, 0, kSide);
            CGContextScaleCTM(context, 1, -1);
        }
        // A longRect lists top, bottom, left, right, while the Rect above lists top, left, bottom,
        // right; the two initialisers must not be swapped.
        port = new GraphicsPort(longRect{0, kSide, 0, kSide});
        port->SetPortATSUMode(1);
        longRect r{0, kSide, 0, kSide};
        port->ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
        port->World(0, 0, kSide, kSide);
    }
    ~Surface()
    {
        // Pending drawing has to be flushed while the context is still attached. The port is then
        // detached and deleted before the context is released, so it never holds a context that is
        // gone.
        port->FlushPort();
        longRect none{0, 0, 0, 0};
        port->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &none);
        delete port;
        if (pdf) {
            CGContextRelease(context);
            cairo_show_page(cr);
            cairo_destroy(cr);
            // Finishing the surface writes the rest of the PDF through the callback, so the byte
            // count is complete only from here on.
            cairo_surface_finish(surface);
            cairo_surface_destroy(surface);
        } else {
            CGContextFlush(context);
            CGContextRelease(context);
            // Resets the current world first, so that the one about to be disposed cannot stay
            // current.
            SetGWorld(nullptr, nullptr);
            DisposeGWorld(world);
        }
    }
    // The cell of glyph i of a 100 x 100 grid.
    longRect Cell(long i, int size) const
    {
        // Cells are 10 units apart and filled row by row: i = 1234 gives x = 340 and y = 120.
        // After 10,000 cells the grid starts again at the top left, so 40,000 glyphs lie in four
        // layers. A size of 9 leaves a gap of one unit between neighbours, a size of 10 none.
        const int32_t x = (int32_t)(i % 100) * 10, y = (int32_t)((i / 100) % 100) * 10;
        return longRect{y, y + size, x, x + size};
    }
};

struct Palette {
    RGBColor colours[256];
    unsigned short patternNumbers[256] = {};
    unsigned char patternFlags[256] = {};
    RGBColor black{0, 0, 0}, white{65535, 65535, 65535}, dark{0x4FFF, 0x4FFF, 0x4FFF}, light{0xDFFF, 0xDFFF, 0xDFFF},
        medium{0xAFFF, 0xAFFF, 0xAFFF};
    PieAxisLineAndFontProperty settings;
    Palette()
    {
        // Neither product leaves the 16-bit range: for i = 255 red is 64005 and green is 65535 -
        // 50745 = 14790. Red grows with i, so no two entries are equal.
        for (int i = 0; i < 256; ++i) colours[i] = RGBColor{(uint16_t)(i * 251), (uint16_t)(65535 - i * 199), 30000};
        InitPieAxisLineAndFontProperty(&settings);
    }
};

// Shared body of the four pie glyph benchmarks. The glyph count comes from the benchmark's
// argument and is also the N of the growth fit.
void PieGlyphs(benchmark::State& state, bool pdf, int threeD)
{
    // Without the application the run is reported as skipped, and no Surface is built.
    if (!HeadlessDrawingApplicationReady()) return state.SkipWithError("no application");
    const long glyphs = state.range(0);
    Palette p;
    double values[5] = {5, 3, 2, 4, 1}, explosions[5] = {0, 0.1, 0, 0, 0};
    // Declared outside the loop because the Surface completes it in its destructor, at the end of
    // each iteration; the counter after the loop then reads a finished value.
    double bytes = 0;
    for (auto _ : state) {
        Surface s(pdf, &bytes);
        for (long i = 0; i < glyphs; ++i) {
            longRect cell = s.Cell(i, 9);
            DrawSimpleGeneralPieChart(5, nullptr, values, explosions, 0, p.colours, p.patternNumbers, p.patternFlags, &p.black,
                                      &cell, s.port, threeD, &p.medium, &p.black, &p.dark);
        }
    }
    state.SetComplexityN(glyphs);
    state.SetItemsProcessed(state.iterations() * glyphs);
    if (pdf) state.counters["pdf_MB"] = bytes / 1e6;
}

void BM_PieGlyphsFlatImage(benchmark::State& state) { PieGlyphs(state, false, 0); }
void BM_PieGlyphsExtrudedImage(benchmark::State& state) { PieGlyphs(state, false, 1); }
void BM_PieGlyphsFlatPDF(benchmark::State& state) { PieGlyphs(state, true, 0); }
void BM_PieGlyphsExtrudedPDF(benchmark::State& state) { PieGlyphs(state, true, 1); }

// The argument selects the glyph kind, 0 to 2, so each kind is timed as a separate run; kind 2
// also switches two further parameters of the call.
void BandGlyphs(benchmark::State& state, bool pdf)
{
    if (!HeadlessDrawingApplicationReady()) return state.SkipWithError("no application");
    const int kind = (int)state.range(0);
    const long glyphs = 10000;
    Palette p;
    double values[4] = {3, 5, 2, 4};
    int ran = 0;
    // The left edge is -1, as in the passes of BasicPie that make no selection.
    longRect selection{0, 0, -1, 0}, box;
    for (auto _ : state) {
        Surface s(pdf);
        for (long i = 0; i < glyphs; ++i) {
            longRect cell = s.Cell(i, 9);
            DrawSimpleGeneralTriangleOrSquarePieOrBarChart(
                "", 0, 4, nullptr, kind, values, nullptr, 0, 0, 0, 0, -1, -2, &selection, &ran, 0, 0, nullptr, nullptr, 0, 1, 0,
                0, &p.white, p.colours, p.patternNumbers, p.patternFlags, 0, &p.dark, &p.light, &p.medium, &cell, s.port,
                kind == 2, 0.5, 1, &p.settings, kind == 2, 0, 0, 2, &p.white, &box, 1);
        }
        s.port->FlushPort();
    }
    state.SetItemsProcessed(state.iterations() * glyphs);
}

void BM_TriangleSquareBarGlyphsImage(benchmark::State& state) { BandGlyphs(state, false); }
void BM_TriangleSquareBarGlyphsPDF(benchmark::State& state) { BandGlyphs(state, true); }

void ObjectLabels(benchmark::State& state, bool pdf)
{
    if (!HeadlessDrawingApplicationReady()) return state.SkipWithError("no application");
    const long labels = 10000;
    ObjectParameters record;
    SetObjectNameOffsetX(&record, 6);
    SetObjectNameOffsetY(&record, 4);
    RGBColor fill{65535, 62000, 40000};
    for (auto _ : state) {
        Surface s(pdf);
        for (long i = 0; i < labels; ++i) {
            // One record is changed in place for each label, so neighbouring labels differ in
            // type. 10,000 labels over 19 types give types 0 to 5 one call more than the others,
            // 527 against 526.
            SetObjectConnectionType(&record, (uint8_t)(i % 19));
            // Only the cell's top left corner is used, so its size has no effect here.
            longRect cell = s.Cell(i, 10);
            DrawObjectLabel(cell.left, cell.top, "Well 7", &record, s.port, &fill);
        }
        s.port->FlushPort();
    }
    state.SetItemsProcessed(state.iterations() * labels);
}

void BM_ObjectLabelsImage(benchmark::State& state) { ObjectLabels(state, false); }
void BM_ObjectLabelsPDF(benchmark::State& state) { ObjectLabels(state, true); }

// The basic pie of 360 objects: drawing, selection or labels placed by hand.
void BasicPie(benchmark::State& state, bool pdf, int pass)
{
    if (!HeadlessDrawingApplicationReady()) return state.SkipWithError("no application");
    constexpr long n = 360;
    Palette p;
    // The pointer arrays below point into records and nameTexts. Both get their full size here and
    // must not be resized afterwards, or objects and names would dangle.
    std::vector<ObjectParameters> records(n);
    std::vector<ObjectParameters*> objects(n);
    // All values are equal, so each of the 360 slices covers one degree, and no slice is pulled
    // out.
    std::vector<double> values(n, 1), pullOuts(n, 0);
    std::vector<std::string> nameTexts(n);
    std::vector<char*> names(n);
    std::vector<long> numbers(n);
    for (long i = 0; i < n; ++i) {
        objects[i] = &records[i];
        nameTexts[i] = "Object " + std::to_string(i);
        names[i] = nameTexts[i].data();
        numbers[i] = i;
    }
    int ok = 0;
    Bx_XYOffset_Vector* offsets = new Bx_XYOffset_Vector(n, &ok);
    // Every label is flagged in all three passes, but manualLabels is set for pass 2 alone.
    for (long i = 0; i < n; ++i) offsets->SetNamflag(1, i);
    // The drawing call gets the addresses of manual, copy and offsets, so it can set or replace
    // them. They keep their values from one iteration to the next and are released once, after the
    // loop.
    ShortXYVectorWithDataPointer* manual = nullptr;
    GraphicsPort* copy = nullptr;
    DFPRect bounds{0, 0, 0, 0};
    const int manualLabels = pass == 2;
    // Pass 0 draws with drawn = 2, different from active; passes 1 and 2 make the two equal. What
    // separates pass 1 from pass 2 is the selection rectangle and manualLabels.
    const long active = 1, drawn = pass == 0 ? 2 : 1;
    // In pass 1 the rectangle spans 400 to 600 both ways, around the centre of the 200 to 800
    // cell; the other passes set its left edge to -1.
    longRect selection{400, 600, pass == 1 ? 400 : -1, 600}, box;
    int ran = 0;
    for (auto _ : state) {
        Surface s(pdf);
        longRect cell{200, 800, 200, 800};
        // Clears any changed bit left by the previous iteration, so that every pass starts from
        // the same records.
        for (ObjectParameters& r : records) ClearObjectBits(&r, kObjectChangedBit);
        DrawSimplePieChartNew("Total", 1, n, names.data(), values.data(), pullOuts.data(), objects.data(), p.colours,
                              p.patternNumbers, p.patternFlags, &p.black, nullptr, nullptr, nullptr, nullptr, &p.white,
                              nullptr, &p.white, 0, 0, &cell, nullptr, s.port, 0, 0, 0, 3, 0, 0, 1, active, drawn, &selection,
                              &ran, 0, 0, nullptr, numbers.data(), 0, 0, 0, &p.settings, 0, 2, &box, 0, manualLabels, &manual,
                              &copy, &bounds, &offsets, n);
        s.port->FlushPort();
    }
    state.SetItemsProcessed(state.iterations() * n);
    if (manual) {
        // The array holds untyped pointers, so each label is cast back to its class for the right
        // destructor to run. This has to come before manual, which provides the array, is deleted.
        void** labels = manual->GetPointerArray();
        for (int32_t i = 0; i < manual->HowMany(); ++i) delete static_cast<ObjectClassForManualPie*>(labels[i]);
    }
    delete manual;
    delete copy;
    delete offsets;
}

void BM_BasicPie360Image(benchmark::State& state) { BasicPie(state, false, 0); }
void BM_BasicPie360PDF(benchmark::State& state) { BasicPie(state, true, 0); }
void BM_BasicPie360Selection(benchmark::State& state) { BasicPie(state, false, 1); }
void BM_BasicPie360ManualLabelsImage(benchmark::State& state) { BasicPie(state, false, 2); }

void PieHistLegend(benchmark::State& state, bool pdf)
{
    if (!HeadlessDrawingApplicationReady()) return state.SkipWithError("no application");
    // Matches the 256 entries of the Palette tables, one for each row; a larger count would need
    // larger tables.
    constexpr long rows = 256;
    Palette p;
    ViewerStandardLegendProperty record;
    InitViewerStandardLegendProperty(&record);
    std::vector<std::string> nameTexts(rows);
    std::vector<char*> names(rows);
    for (long i = 0; i < rows; ++i) {
        nameTexts[i] = "Class " + std::to_string(i);
        names[i] = nameTexts[i].data();
    }
    for (auto _ : state) {
        Surface s(pdf);
        // The legend area is 300 wide and 1000 high, which leaves about 3.9 units for each of the
        // 256 rows. It is passed by address and therefore set again in every iteration.
        longRect rect{0, kSide, 0, 300};
        DrawPieHistHeader(rows, names.data(), p.colours, p.patternNumbers, p.patternFlags, &p.black, 0, &rect, nullptr, s.port,
                          &record, 0);
        s.port->FlushPort();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_PieHistLegend256Image(benchmark::State& state) { PieHistLegend(state, false); }
void BM_PieHistLegend256PDF(benchmark::State& state) { PieHistLegend(state, true); }

void ColourBar(benchmark::State& state, bool pdf)
{
    if (!HeadlessDrawingApplicationReady()) return state.SkipWithError("no application");
    // The argument, 0 or 1, turns the colour image of the bar off or on.
    const int image = (int)state.range(0);
    Palette p;
    ViewerColorLegendProperty record;
    InitViewerColorLegendProperty(&record);
    double values[256];
    unsigned char flags[256] = {};
    // The values run from 0 to 127.5 in steps of 0.5, and only the first and the last of them are
    // flagged.
    for (int i = 0; i < 256; ++i) values[i] = i * 0.5;
    flags[0] = flags[255] = 1;
    for (auto _ : state) {
        Surface s(pdf);
        longRect rect{10, 400, 10, 200};
        Rect bar;
        DrawColorBarHeader("Depth", values, flags, p.colours, &rect, nullptr, s.port, &bar, &record, image, nullptr);
        s.port->FlushPort();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ColourBarImage(benchmark::State& state) { ColourBar(state, false); }
void BM_ColourBarPDF(benchmark::State& state) { ColourBar(state, true); }

// A star-shaped polygon of n vertices around (500, 500).
PlainPolygon* Star(long n)
{
    double* x = new double[n];
    double* y = new double[n];
    for (long i = 0; i < n; ++i) {
        // Even vertices lie at radius 450 and odd ones at 300: with n = 1000, vertex 250 is at a
        // quarter turn, at (500, 950). n should be even, as in both calls, or the last and the
        // first vertex would both be outer ones.
        const double a = 2 * M_PI * i / n, r = (i % 2) ? 300 : 450;
        x[i] = 500 + r * std::cos(a);
        y[i] = 500 + r * std::sin(a);
    }
    return new PlainPolygon(x, y, (int)n);
}

void BM_PointInPolygon(benchmark::State& state)
{
    const long points = 1000000;
    PlainPolygon* polygon = Star(1000);
    long inside = 0;
    for (auto _ : state) {
        // Reset in each iteration, so it ends as the count of a single pass; handing it to
        // DoNotOptimize afterwards keeps the tests from being dropped as unused.
        inside = 0;
        // y depends on x alone, since both follow from i modulo 1000: i = 1150 gives (150, 50).
        // The loop thus goes 1,000 times over the same 1,000 points.
        for (long i = 0; i < points; ++i) inside += polygon->IsPointInPolygon((double)(i % 1000), (double)((i * 7) % 1000));
    }
    benchmark::DoNotOptimize(inside);
    state.SetItemsProcessed(state.iterations() * points);
    delete polygon;
}

void BM_PolygonOverlapsRectangle(benchmark::State& state)
{
    PlainPolygon* polygon = Star(10000);
    // The star stays within 450 of (500, 500), so no vertex has a coordinate below 50 and this
    // corner square is clear of it.
    longRect far{0, 20, 0, 20};   // misses: every edge is tested
    int overlaps = 0;
    for (auto _ : state) overlaps += polygon->AnyOverlapWithThislongRect(&far);
    benchmark::DoNotOptimize(overlaps);
    // An item is one edge of the polygon, not one call.
    state.SetItemsProcessed(state.iterations() * 10000);
    delete polygon;
}

} // namespace

BENCHMARK(BM_PieGlyphsFlatImage)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieGlyphsExtrudedImage)->Arg(250)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
// One iteration for each size keeps the large PDF runs short; the three sizes give the linear fit
// its points.
BENCHMARK(BM_PieGlyphsFlatPDF)->Arg(2500)->Arg(10000)->Arg(40000)->Complexity(benchmark::oN)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieGlyphsExtrudedPDF)->Arg(250)->Arg(2500)->Arg(10000)->Arg(40000)->Complexity(benchmark::oN)->Iterations(1)->Unit(benchmark::kMillisecond);
// DenseRange includes both ends, so this runs kinds 0, 1 and 2.
BENCHMARK(BM_TriangleSquareBarGlyphsImage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangleSquareBarGlyphsPDF)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectLabelsImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectLabelsPDF)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasicPie360Image)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasicPie360PDF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasicPie360Selection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasicPie360ManualLabelsImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieHistLegend256Image)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieHistLegend256PDF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourBarImage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourBarPDF)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointInPolygon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolygonOverlapsRectangle)->Unit(benchmark::kMicrosecond);
