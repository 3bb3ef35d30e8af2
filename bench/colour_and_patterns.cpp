// Colour ramps evaluated once per cell (they must not allocate) and Quartz pattern fills:
// 1,000 small pattern-filled polygons at magnification 1 and 4, into an image and into a
// PDF page, with the shipped pattern definitions.
#include "bench/BenchFiles.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/patterns/PatternDrawingEngineForQuartz.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/draw/Quartz.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Sweeps i from 0 to cells - 1 against the bounds 0 and cells, reusing one colour object, and
// reads a component after each call so that the evaluation cannot be dropped.
void BM_ContourColourPerCell(benchmark::State& state) {
    const int cells = (int)state.range(0);
    RGBColMod colour(0, 0, 0);
    for (auto _ : state) {
        for (int i = 0; i < cells; ++i) {
            colour.ContourColor(0, cells, i, 12, 1.0, 0.5);
            benchmark::DoNotOptimize(colour.red);
        }
    }
    state.SetItemsProcessed(state.iterations() * cells);
}
BENCHMARK(BM_ContourColourPerCell)->Arg(1000000);

// Must run before FillPolygons, which reads the global pointer without a check. The static
// repository outlives both benchmarks, and the second finds the pointer set and loads nothing.
void LoadPatterns() {
    static CGpatternDefinitionRepository repository;
    if (!TheGlobalCGpatternDefinitionRepository) {
        LoadTheQuartzPatternDefinitions(&repository);
        TheGlobalCGpatternDefinitionRepository = &repository;
    }
}

// 1,000 triangles of 30 pixels, each with its own engine and pattern number.
void FillPolygons(CGContextRef c, double magnification) {
    const RGBColor ink{0, 0, 40000};
    // Falls back to 1 when no definitions were loaded, so that i % count does not divide by zero.
    const int count = TheGlobalCGpatternDefinitionRepository->count > 0 ? TheGlobalCGpatternDefinitionRepository->count : 1;
    for (int i = 0; i < 1000; ++i) {
        // A grid of 40 columns and 25 rows; the integer division picks the row. Polygon 999 starts
        // at x = 975, y = 600. The spacing of 25 is less than the width of 30, so neighbours
        // overlap.
        double x = (i % 40) * 25.0, y = (i / 40) * 25.0;
        // Lives to the end of the loop body and so is in place during the fill; its set-up and
        // tear-down are timed with it.
        PatternDrawingEngineForQuartz engine(magnification, &ink, 0.8f, c, i % count);
        CGContextBeginPath(c);
        CGContextMoveToPoint(c, x, y);
        CGContextAddLineToPoint(c, x + 30, y);
        CGContextAddLineToPoint(c, x + 15, y + 30);
        CGContextClosePath(c);
        CGContextFillPath(c);
    }
}

void BM_PatternFillsIntoImage(benchmark::State& state) {
    LoadPatterns();
    std::vector<uint32_t> pixels(1000 * 1000, 0xFFFFFFFFu);
    // 4000 is the row length in bytes, 1000 pixels of 4 bytes. The context draws into the vector's
    // memory, so the vector must outlive it.
    CGContextRef c = CGBitmapContextCreate(pixels.data(), 1000, 1000, 8, 4000, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    for (auto _ : state) {
        FillPolygons(c, (double)state.range(0));
        // Inside the loop, so that any pending drawing counts in the time.
        CGContextFlush(c);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    CGContextRelease(c);
}
BENCHMARK(BM_PatternFillsIntoImage)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_PatternFillsIntoPdf(benchmark::State& state) {
    LoadPatterns();
    std::string path = BenchFolderFor("patterns") + "/fills.pdf";
    for (auto _ : state) {
        CFStringRef name = CFStringCreateWithCString(nullptr, path.c_str(), kCFStringEncodingUTF8);
        CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, name, kCFURLPOSIXPathStyle, false);
        CGDataConsumerRef consumer = CGDataConsumerCreateWithURL(url);
        CGRect box = CGRectMake(0, 0, 1000, 1000);
        CGContextRef pdf = CGPDFContextCreate(consumer, &box, nullptr);
        CGContextBeginPage(pdf, &box);
        FillPolygons(pdf, (double)state.range(0));
        CGContextEndPage(pdf);
        // Releasing the context finishes the document, so writing the file is part of each
        // iteration, which starts the same path afresh.
        CGContextRelease(pdf);
        CGDataConsumerRelease(consumer);
        CFRelease(url);
        CFRelease(name);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    unlink(path.c_str());
}
BENCHMARK(BM_PatternFillsIntoPdf)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
