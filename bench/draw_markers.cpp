// Drawing many small shapes: QuickDraw lines and Quartz circles on an image surface, filled
// circles of one style into a PDF (linear with batching), and text layouts measured with and
// without the font-description cache.
#include "platform/draw/ATSUI.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Quartz.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void BM_QuickDrawLineTo(benchmark::State& state) {
    Rect bounds{0, 0, 1000, 1000};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap);
    SetGWorld(world, nullptr);
    const int segments = (int)state.range(0);
    for (auto _ : state) {
        MoveTo(0, 0);
        for (int i = 0; i < segments; ++i) LineTo((i * 37) % 1000, (i * 91) % 1000);
        benchmark::DoNotOptimize(GetPortSurface(world));
    }
    state.SetItemsProcessed(state.iterations() * segments);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}
BENCHMARK(BM_QuickDrawLineTo)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_QuartzCirclesImage(benchmark::State& state) {
    CGContextRef c = CGBitmapContextCreate(nullptr, 1000, 1000, 8, 0, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    const int circles = (int)state.range(0);
    for (auto _ : state) {
        CGContextSetRGBFillColor(c, 0.2, 0.4, 0.8, 1);
        for (int i = 0; i < circles; ++i) CGContextFillEllipseInRect(c, CGRectMake((i * 37) % 990, (i * 91) % 990, 6, 6));
        CGContextFlush(c);
    }
    state.SetItemsProcessed(state.iterations() * circles);
    CGContextRelease(c);
}
BENCHMARK(BM_QuartzCirclesImage)->Arg(100000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PDFCirclesUnbatched)->Arg(10000)->Arg(30000)->Complexity()->Iterations(1)->Unit(benchmark::kMillisecond);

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
    unsigned char text[] = "\x0B" "Axis label ";
    for (auto _ : state) {
        int total = 0;
        for (int i = 0; i < 10000; ++i) {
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

}  // namespace
