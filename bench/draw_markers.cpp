// Drawing many small shapes: QuickDraw lines and Quartz circles on an image surface, filled
// circles of one style into a PDF (linear with batching), text layouts measured with and
// without the font-description cache, and the marker drawer: mixed marker numbers in Quartz
// and QuickDraw mode on an image with the heap allocations per marker counted, glyph markers,
// and markers into a PDF page (linear).
#include "graphics/markers/SymbolMod.h"
#include "graphics/markers/tests/GlyphFactoryTable.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/core/AddressSanitizer.h"
#include "platform/draw/ATSUI.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Quartz.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Every heap allocation of the program (C++ and C, the drawing libraries' included) passes
// through this counter; address-sanitised builds keep their own allocator and count nothing.
#if !QUOREL_ADDRESS_SANITIZER
extern "C" {
// Counts heap allocations by replacing the C and C++ allocation functions, and times loops that
// draw on QuickDraw ports, Quartz bitmaps and PDF contexts. The replacements forward to the glibc
// entry points declared here and raise two program-wide counters, which the two image marker
// benchmarks read before and after each drawing call. DrawMarkers feeds those two and the PDF
// marker runs. A port made current, or a context handed to a marker, is detached before it is
// released. The PDF benchmarks make a new context in each round, so creating and closing the
// document is part of their time.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
}
// Initialised at compile time, so allocations made before main, by static constructors for
// instance, already find a valid counter.
static unsigned long long gAllocations = 0;
// Must forward to __libc_malloc: calling malloc here would recurse without end. Nothing in this
// body may allocate, for the same reason.
extern "C" void* malloc(size_t n) {
    ++gAllocations;
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t size) {
    ++gAllocations;
    return __libc_calloc(n, size);
}
// Counts calls, not new blocks: growing a block in place adds one just as moving it does.
extern "C" void* realloc(void* p, size_t n) {
    ++gAllocations;
    return __libc_realloc(p, n);
}
// C++ allocations (our code's containers) apart: the drawing library allocates with malloc.
static unsigned long long gCppAllocations = 0;
// The malloc called here is the counting one above, so a C++ allocation raises both counters.
// gAllocations therefore includes the C++ share, and the difference between the two is what was
// allocated through the C functions directly.
void* operator new(size_t n) {
    ++gCppAllocations;
    // A request for zero bytes becomes one byte, because malloc(0) may return null, which would be
    // taken for exhausted memory and throw, while operator new must return a non-null pointer.
    if (void* p = malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) {
    ++gCppAllocations;
    if (void* p = malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow forms hand malloc's null back to the caller instead of throwing, as their noexcept
// contract demands.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    ++gCppAllocations;
    return malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    ++gCppAllocations;
    return malloc(n ? n : 1);
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // the new above is malloc
// Blocks from the operators above come from malloc, so free is their matching release. Releases
// are not counted.
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }
void operator delete[](void* p, size_t) noexcept { free(p); }
#pragma GCC diagnostic pop
static constexpr bool kCountingAllocations = true;
#else
// The counters exist in this build too, so that the benchmarks compile unchanged; they stay at 0,
// and kCountingAllocations makes the reports show -1 rather than a misleading zero.
static unsigned long long gCppAllocations = 0;
static unsigned long long gAllocations = 0;
static constexpr bool kCountingAllocations = false;
#endif

namespace {

void BM_QuickDrawLineTo(benchmark::State& state) {
    Rect bounds{0, 0, 1000, 1000};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap);
    // MoveTo and LineTo draw into the current port, so the new world must be made current before
    // the loop.
    SetGWorld(world, nullptr);
    const int segments = (int)state.range(0);
    for (auto _ : state) {
        MoveTo(0, 0);
        // The end points wander over the whole image and repeat after 1000 segments, as 37 and 91
        // share no factor with 1000. Segment 0 ends where the pen already is; segment 1 runs to
        // (37, 91).
        for (int i = 0; i < segments; ++i) LineTo((i * 37) % 1000, (i * 91) % 1000);
        benchmark::DoNotOptimize(GetPortSurface(world));
    }
    state.SetItemsProcessed(state.iterations() * segments);
    // Leaves the world before disposing of it, so the current port never refers to a disposed one.
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}
BENCHMARK(BM_QuickDrawLineTo)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_QuartzCirclesImage(benchmark::State& state) {
    CGContextRef c = CGBitmapContextCreate(nullptr, 1000, 1000, 8, 0, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    const int circles = (int)state.range(0);
    for (auto _ : state) {
        CGContextSetRGBFillColor(c, 0.2, 0.4, 0.8, 1);
        // The remainder is at most 989, so a circle 6 wide ends at 995 or before, and none is
        // clipped by the 1000-pixel edge.
        for (int i = 0; i < circles; ++i) CGContextFillEllipseInRect(c, CGRectMake((i * 37) % 990, (i * 91) % 990, 6, 6));
        CGContextFlush(c);
    }
    state.SetItemsProcessed(state.iterations() * circles);
    CGContextRelease(c);
}
BENCHMARK(BM_QuartzCirclesImage)->Arg(100000)->Unit(benchmark::kMillisecond);

// Returns a PDF context whose output goes to /dev/null, which keeps disk speed out of the timings.
// The path, URL and consumer are released here once the context exists; the caller owns the
// context and must release it.
CGContextRef DiscardedPDF() {
    CFStringRef path = CFStringCreateWithCString(nullptr, "/dev/null", kCFStringEncodingUTF8);
    CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, path, kCFURLPOSIXPathStyle, false);
    CGDataConsumerRef consumer = CGDataConsumerCreateWithURL(url);
    CGRect box = CGRectMake(0, 0, 1000, 1000);
    CGContextRef c = CGPDFContextCreate(consumer, &box, nullptr);
    CGDataConsumerRelease(consumer);
    CFRelease(url);
    CFRelease(path);
    return c;
}

// Draws one page of equal circles per round, with batching switched before the page begins. Ending
// the page and releasing the context stay inside the loop, so output held back until then is timed
// as well.
void CirclesIntoPDF(benchmark::State& state, bool batched) {
    const int circles = (int)state.range(0);
    for (auto _ : state) {
        CGContextRef c = DiscardedPDF();
        CGContextSetBatching(c, batched);
        CGRect box = CGRectMake(0, 0, 1000, 1000);
        CGContextBeginPage(c, &box);
        CGContextSetRGBFillColor(c, 0.8, 0.1, 0.1, 1);
        for (int i = 0; i < circles; ++i) CGContextFillEllipseInRect(c, CGRectMake((i * 37) % 990, (i * 91) % 990, 4, 4));
        CGContextEndPage(c);
        CGContextRelease(c);
    }
    state.SetComplexityN(circles);
}
void BM_PDFCirclesBatched(benchmark::State& state) { CirclesIntoPDF(state, true); }
void BM_PDFCirclesUnbatched(benchmark::State& state) { CirclesIntoPDF(state, false); }
BENCHMARK(BM_PDFCirclesBatched)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN)->Iterations(1)->Unit(benchmark::kMillisecond);
// Complexity without an argument lets the library pick the best-fitting growth curve, whereas the
// batched run is fitted to a straight line.
BENCHMARK(BM_PDFCirclesUnbatched)->Arg(10000)->Arg(30000)->Complexity()->Iterations(1)->Unit(benchmark::kMillisecond);

// Argument 0 runs with the font-description cache off and 1 with it on. The switch is global, so
// the last line turns it on again for the benchmarks that follow. The port is only 10 by 10
// because text is measured and not drawn.
void BM_TextLayouts(benchmark::State& state) {
    SetFontDescriptionCacheEnabled(state.range(0) != 0);
    Rect bounds{0, 0, 10, 10};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap);
    SetGWorld(world, nullptr);
    unsigned char helvetica[] = "\x09" "Helvetica";
    int16_t family;
    GetFNum(helvetica, &family);
    TextFont(family);
    TextSize(12);
    // A Pascal string: the first byte is the length, 11 with the trailing space. The literal is
    // split because a hex escape takes every hex digit after it, and the A of Axis would otherwise
    // join 0B.
    unsigned char text[] = "\x0B" "Axis label ";
    for (auto _ : state) {
        int total = 0;
        for (int i = 0; i < 10000; ++i) {
            // Cycles through sizes 9, 10, 11 and 12, so that neighbouring measurements differ in
            // size while only four sizes occur in all.
            TextSize((int16_t)(9 + i % 4));
            total += StringWidth(text);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
    SetFontDescriptionCacheEnabled(true);
}
BENCHMARK(BM_TextLayouts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------
// The marker drawer

// Marker numbers 0 to 175 (both modes draw them) and sizes spread over the points.
void DrawMarkers(SymbolMod& marker, long count, int numbers, int width, int height) {
    RGBColor colour{52000, 6000, 6000};
    for (long i = 0; i < count; ++i) {
        marker.SetDefaultSymbolNumber((int)(i % numbers));
        marker.DrawSymbol((int)((i * 37) % (width - 20)) + 10, (int)((i * 91) % (height - 20)) + 10, (int)(i % 5) - 2, &colour);
    }
}

// Turns Quartz's upward y axis into one that runs down from the top, as QuickDraw's does: y
// becomes height - y. The translation must come before the scale; in the other order the image
// would land outside the bitmap. The caller releases the context.
CGContextRef FlippedImageContext(int width, int height) {
    CGContextRef c = CGBitmapContextCreate(nullptr, width, height, 8, 0, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    CGContextTranslateCTM(c, 0, height);
    CGContextScaleCTM(c, 1, -1);
    return c;
}

void BM_MarkersQuartzImage(benchmark::State& state) {
    CGContextRef c = FlippedImageContext(1000, 1000);
    SymbolMod marker;
    marker.ProvideTheCGRefForDrawing(c);
    const long count = state.range(0);
    // Draws each of the 176 numbers once before counting, so that one-time allocations do not
    // enter the per-marker figure.
    DrawMarkers(marker, 176, 176, 1000, 1000);  // the context's first path storage
    unsigned long long allocations = 0, cppAllocations = 0;
    for (auto _ : state) {
        // The counters are never reset; differences around the drawing call leave out the flush
        // and the benchmark library's own allocations.
        const unsigned long long before = gAllocations, cppBefore = gCppAllocations;
        DrawMarkers(marker, count, 176, 1000, 1000);
        allocations += gAllocations - before;
        cppAllocations += gCppAllocations - cppBefore;
        CGContextFlush(c);
    }
    state.SetItemsProcessed(state.iterations() * count);
    // All heap allocations per marker (the rasteriser's included), and those of our own code.
    state.counters["allocs_per_marker"] = kCountingAllocations ? (double)allocations / (double)(state.iterations() * count) : -1;
    // Averaged over all rounds: 3 rounds of 100,000 markers with 600,000 allocations give 2. The
    // value is -1 when the build does not count.
    state.counters["cpp_allocs_per_marker"] = kCountingAllocations ? (double)cppAllocations / (double)(state.iterations() * count) : -1;
    // The marker outlives the context, being destroyed at the end of the function, so it gives up
    // the reference first.
    marker.ProvideTheCGRefForDrawing(nullptr);
    CGContextRelease(c);
}
BENCHMARK(BM_MarkersQuartzImage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_MarkersQuickDrawImage(benchmark::State& state) {
    Rect bounds{0, 0, 1000, 1000};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap);
    SetGWorld(world, nullptr);
    SymbolMod marker;
    const long count = state.range(0);
    unsigned long long allocations = 0, cppAllocations = 0;
    for (auto _ : state) {
        const unsigned long long before = gAllocations, cppBefore = gCppAllocations;
        // No context is handed to this marker, so it draws into the current port. The numbers run
        // to 191 here against 175 in the Quartz run, so the two per-marker figures cover different
        // mixes.
        DrawMarkers(marker, count, 192, 1000, 1000);
        allocations += gAllocations - before;
        cppAllocations += gCppAllocations - cppBefore;
        benchmark::DoNotOptimize(GetPortSurface(world));
    }
    state.SetItemsProcessed(state.iterations() * count);
    // All heap allocations per marker (the rasteriser's included), and those of our own code.
    state.counters["allocs_per_marker"] = kCountingAllocations ? (double)allocations / (double)(state.iterations() * count) : -1;
    state.counters["cpp_allocs_per_marker"] = kCountingAllocations ? (double)cppAllocations / (double)(state.iterations() * count) : -1;
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}
BENCHMARK(BM_MarkersQuickDrawImage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Glyph markers 1000 to 1175 through a glyph port, with the factory glyph table and its fonts.
void BM_GlyphMarkers(benchmark::State& state) {
    int ok = 0;
    GraphicsPort port(longRect{0, 1000, 0, 1000}, 32, &ok);
    port.BeginDrawing(nullptr, 1);
    port.World(0, 0, 1000, 1000);
    CGContextRef c = nullptr;
    CreateCGContextForPort(port.GetOffscreenGWorld(), &c);
    // The same flip as in FlippedImageContext, here for the port's own context.
    CGContextTranslateCTM(c, 0, 1000);
    CGContextScaleCTM(c, 1, -1);
    longRect r{0, 1000, 0, 1000};
    port.ProvideCGContextForScreenDrawingOnlyForReference(c, &r);
    GlyphFactoryTable table;
    SymbolMod marker;
    marker.ProvideTheUniCodeTable(table.glyphs);
    // The font table is handed over only if its fonts were matched; otherwise the marker keeps
    // whatever it has by default.
    if (table.fontsMatched) marker.ProvideTheUniCodeFontTable(table.fonts);
    marker.ProvideThePortForUnicodeSymbolDrawings(&port);
    marker.ProvideTheCGRefForDrawing(c);
    const long count = state.range(0);
    RGBColor colour{52000, 6000, 6000};
    for (auto _ : state) {
        for (long i = 0; i < count; ++i) {
            marker.SetDefaultSymbolNumber(1000 + (int)(i % 176));
            marker.DrawSymbol((int)((i * 37) % 980) + 10, (int)((i * 91) % 980) + 10, (int)(i % 5) - 2, &colour);
        }
        CGContextFlush(c);
    }
    state.SetItemsProcessed(state.iterations() * count);
    port.FlushPort();
    marker.ProvideTheCGRefForDrawing(nullptr);
    CGContextRelease(c);
    port.EndDrawing();
    SetGWorld(nullptr, nullptr);
}
BENCHMARK(BM_GlyphMarkers)->Arg(10000)->Unit(benchmark::kMillisecond);

// Markers written to a PDF page: the drawers reach the fill batch, so the time grows linearly.
// numbers: 176 mixes every Quartz shape (each paint changes style, so batches stay short);
// 1 draws marker 0 only, as one scatter series does.
void MarkersIntoPDF(benchmark::State& state, int numbers) {
    const long count = state.range(0);
    for (auto _ : state) {
        CGContextRef c = DiscardedPDF();
        CGRect box = CGRectMake(0, 0, 1000, 1000);
        CGContextBeginPage(c, &box);
        CGContextTranslateCTM(c, 0, 1000);
        CGContextScaleCTM(c, 1, -1);
        // A marker is made per round because the context it draws into lasts only for that round.
        // It lets go of that context before the page is closed and the context released.
        SymbolMod marker;
        marker.ProvideTheCGRefForDrawing(c);
        DrawMarkers(marker, count, numbers, 1000, 1000);
        marker.ProvideTheCGRefForDrawing(nullptr);
        CGContextEndPage(c);
        CGContextRelease(c);
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
void BM_MarkersIntoPDF(benchmark::State& state) { MarkersIntoPDF(state, 176); }
// With numbers at 1, i % 1 is 0 for every marker, while the sizes still cycle through five values.
void BM_OneMarkerNumberIntoPDF(benchmark::State& state) { MarkersIntoPDF(state, 1); }
BENCHMARK(BM_MarkersIntoPDF)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneMarkerNumberIntoPDF)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
