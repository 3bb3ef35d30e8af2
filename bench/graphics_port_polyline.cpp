// A long polyline through the graphics port: 10^5 and 10^6 points, solid and dashed,
// linear and logarithmic, in QuickDraw mode and in Quartz mode on a 1000 x 1000 world (a wave
// of many short segments, as a long series draws).
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/LineTypes.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Google Benchmark may call this several times for one size while it settles the iteration count,
// so each call builds its own port and context and tears them down again. Only the loop over state
// is timed.
void Polyline(benchmark::State& state, bool quartz, bool dashed, bool logarithmic) {
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    FillTheLineTypeTableOfRuntimeFlags(TheGlobalApplicationRuntimeFlags);
    int ok = 0;
    GraphicsPort port(longRect{0, 1000, 0, 1000}, 32, &ok);
    port.BeginDrawing(nullptr, 1);
    CGContextRef context = nullptr;
    if (quartz) {
        CreateCGContextForPort(port.GetOffscreenGWorld(), &context);
        // Turns y downward: a point at y lands at 1000 - y, so 0 is the top edge and 1000 the
        // bottom. The translation must come first, or the flipped drawing would fall outside the
        // bitmap.
        CGContextTranslateCTM(context, 0, 1000);
        CGContextScaleCTM(context, 1, -1);
        longRect r{0, 1000, 0, 1000};
        port.ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
    }
    if (logarithmic) {
        port.SetGraphicsPortInLogarithmicModeForX(1, 1, 1e6);
        // A logarithmic axis has no place for 0, so the world starts at x = 1, as does the line
        // below.
        port.World(1, 0, 1e6, 1000);
    } else {
        port.World(0, 0, 1e6, 1000);
    }
    const long n = state.range(0);
    const char* mask = dashed ? GetStandardLineTypeMask(1) : nullptr;
    for (auto _ : state) {
        port.PortMoveto(1, 500);
        // With n = 100000 the step is 10 and the last x is 999991; with n = 1000000 it is exactly
        // 1e6, the right edge. The y values stay within 100 to 900.
        for (long i = 1; i < n; ++i) port.Drawto(1 + (double)i * (1e6 / (double)n), 500 + 400 * std::sin((double)i * 0.01));
        port.DrawPolyLine(mask);
        // Flushed inside the loop so that pending Quartz drawing counts in the measured time.
        if (context) CGContextFlush(context);
    }
    state.SetItemsProcessed(state.iterations() * n);
    port.EndDrawing();
    if (context) {
        // Detach the context before releasing it, since the port outlives it until the function
        // returns.
        port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, nullptr);
        CGContextRelease(context);
    }
    SetGWorld(nullptr, nullptr);
}

// The flags are quartz, dashed and logarithmic, in that order.
void BM_PolylineQuickDrawSolid(benchmark::State& s) { Polyline(s, false, false, false); }
void BM_PolylineQuickDrawDashed(benchmark::State& s) { Polyline(s, false, true, false); }
void BM_PolylineQuickDrawLog(benchmark::State& s) { Polyline(s, false, false, true); }
void BM_PolylineQuartzSolid(benchmark::State& s) { Polyline(s, true, false, false); }
void BM_PolylineQuartzDashed(benchmark::State& s) { Polyline(s, true, true, false); }
void BM_PolylineQuartzLog(benchmark::State& s) { Polyline(s, true, false, true); }

}  // namespace

BENCHMARK(BM_PolylineQuickDrawSolid)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineQuickDrawDashed)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineQuickDrawLog)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineQuartzSolid)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineQuartzDashed)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineQuartzLog)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
