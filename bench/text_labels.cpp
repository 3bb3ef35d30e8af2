// TextLabelList through the port: measuring and drawing 10^4 labels with style tokens in Quartz
// mode, with and without the platform's cache of font descriptions; contour labels on 100
// lines of 100 and 1,000 nodes; a turned label of 40 and 150 letters into a picture clipped
// to its frame.
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/Fonts.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Owns a port with its drawing begun and a Quartz context over the port's offscreen world, for as
// long as a benchmark runs. The default copy would share both pointers and release them twice, so
// keep one instance in place.
struct QuartzPort {
    GraphicsPort* port = nullptr;
    CGContextRef context = nullptr;
    QuartzPort(int w, int h) {
        if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
        int ok = 0;
        port = new GraphicsPort(longRect{0, h, 0, w}, 32, &ok);
        port->BeginDrawing(nullptr, 1);
        port->World(0, 0, w, h);
        CreateCGContextForPort(port->GetOffscreenGWorld(), &context);
        // Quartz counts y upwards from the bottom, the port downwards from the top. Moving by h
        // and negating y joins the two: with h = 100, a port y of 10 lands at 90.
        CGContextTranslateCTM(context, 0, h);
        CGContextScaleCTM(context, 1, -1);
        longRect r{0, h, 0, w};
        port->ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
    }
    ~QuartzPort() {
        // Order matters here: the port lets go of the context before it is released, and the
        // current world is reset while the port still exists.
        port->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, nullptr);
        CGContextRelease(context);
        port->EndDrawing();
        SetGWorld(nullptr, nullptr);
        delete port;
    }
};

std::vector<std::string> TextLabelList() {
    std::vector<std::string> labels;
    labels.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        labels.push_back("Depth !B" + std::to_string(i % 97) + ";m !s" + std::to_string(i % 7) + "; !ga; " + std::to_string(i * 0.25));
    return labels;
}

void Width(benchmark::State& state, bool cached) {
    // The setting outlives this function, so it is switched back on at the end; otherwise an
    // uncached run would slow the benchmarks after it.
    SetFontDescriptionCacheEnabled(cached);
    QuartzPort q(400, 100);
    const std::vector<std::string> labels = TextLabelList();
    long total = 0;
    for (auto _ : state)
        for (const std::string& label : labels) total += q.port->GetStringWidth(label.c_str());
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * (int64_t)labels.size());
    SetFontDescriptionCacheEnabled(true);
}

void Draw(benchmark::State& state, bool cached) {
    SetFontDescriptionCacheEnabled(cached);
    QuartzPort q(400, 100);
    const std::vector<std::string> labels = TextLabelList();
    for (auto _ : state) {
        for (const std::string& label : labels) {
            // Every label starts from the same point, so they are drawn over one another and none
            // depends on where the last one ended.
            q.port->MoveTo(10, 60);
            q.port->DrawCharStr(label.c_str());
        }
        // Flushing inside the loop makes pending Quartz drawing part of the measured time.
        CGContextFlush(q.context);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)labels.size());
    SetFontDescriptionCacheEnabled(true);
}

void BM_GetStringWidthCached(benchmark::State& s) { Width(s, true); }
void BM_GetStringWidthUncached(benchmark::State& s) { Width(s, false); }
void BM_DrawCharStrCached(benchmark::State& s) { Draw(s, true); }
void BM_DrawCharStrUncached(benchmark::State& s) { Draw(s, false); }

// 100 closed wavy contours of n nodes each, labelled and drawn with gaps.
void BM_ContourLabels(benchmark::State& state) {
    QuartzPort q(1000, 1000);
    const long n = state.range(0);
    longRect chart{0, 1000, 0, 1000};
    RGBColor black{0, 0, 0};
    for (auto _ : state) {
        for (int line = 0; line < 100; ++line) {
            // Radii run from 50 to 446. With the 5 % wave below the largest reaches about 468, so
            // around the centre at 500 every line stays inside the 1000 x 1000 chart.
            const double radius = 50 + 4 * line;
            for (long i = 0; i < n; ++i) {
                double a = 6.283185307179586 * (double)i / (double)n;
                double r = radius * (1 + 0.05 * std::sin(5 * a));
                // Coordinates are cut to whole pixels. The smallest line is about 314 pixels
                // round, so with 1,000 nodes many neighbours fall on the same pixel, while 100
                // nodes lie about 3 pixels apart.
                int h = (int)(500 + r * std::cos(a)), v = (int)(500 + r * std::sin(a));
                if (i == 0)
                    q.port->StartStackingLineScreenCoordinateDrawingCommands(h, v);
                else
                    q.port->StackNewScreenCoordinateLineNode(h, v);
            }
            std::string label = std::to_string(line * 10);
            q.port->DrawPolyLineWithContourLabelIfPossible(label.c_str(), 1.1, &chart, 1, &black, &black, nullptr);
            // Drops whatever is left of the stacked line, so that the next contour starts with no
            // nodes from this one.
            q.port->KillExistingPolyLineSegmentIfAny();
        }
        CGContextFlush(q.context);
    }
    // An item is one contour, not one node, so the rates for 100 and 1,000 nodes compare the cost
    // per line.
    state.SetItemsProcessed(state.iterations() * 100);
}

}  // namespace

// A label of n letters at 34.3 degrees into a 200 by 60 picture clipped to its frame, the
// picture closed and killed: a turned label goes into a picture as an image.
void BM_TurnedLabelIntoAClippedPicture(benchmark::State& state) {
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    int ok = 0;
    GraphicsPort port(longRect{0, 60, 0, 200}, 32, &ok);
    port.BeginDrawing(nullptr, 1);
    port.World(0, 0, 200, 60);
    const std::string label(static_cast<size_t>(state.range(0)), 'W');
    // Both the clip and the picture recording act on the current port, so the offscreen world is
    // made current before either is set up.
    SetGWorld(port.GetOffscreenGWorld(), nullptr);
    // Rect lists top, left, bottom, right, whereas the longRect above gives its two vertical
    // bounds first; both describe 200 wide by 60 high.
    Rect frame{0, 0, 60, 200};
    ClipRect(&frame);
    for (auto _ : state) {
        PicHandle picture = OpenPicture(&frame);
        port.SetTextRotationAngle(34.3);
        port.MoveTo(20, 50);
        port.DrawCharStr(label.c_str());
        ClosePicture();
        // Each pass opens a new picture, so it must be killed here or memory would grow with the
        // iteration count.
        KillPicture(picture);
    }
    port.SetTextRotationAngle(0);
    port.EndDrawing();
    SetGWorld(nullptr, nullptr);
}

BENCHMARK(BM_GetStringWidthCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStringWidthUncached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawCharStrCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawCharStrUncached)->Unit(benchmark::kMillisecond);
// The argument is nodes per line: 10,000 and 100,000 nodes for each iteration's 100 lines. In the
// next benchmark it is the number of letters.
BENCHMARK(BM_ContourLabels)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnedLabelIntoAClippedPicture)->Arg(40)->Arg(150)->Unit(benchmark::kMillisecond);
