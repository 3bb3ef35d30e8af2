// A hook that sees every drawing call of platform/draw, for tests that check what reached the
// surface (arc direction, curve control points, the colours of each paint). Without a hook the
// cost is one predictable branch per call.
#pragma once

#include <cstdint>

struct DrawTraceRecord {
    const char* operation;     // the call's name, e.g. "CGContextAddArc", "fill", "PaintRect"
    double arguments[8];       // the call's numeric arguments, in its own order
    int argumentCount;
    double fillColor[4];       // red, green, blue, alpha in 0..1 in force for the call
    double strokeColor[4];
    double alpha;              // global alpha of a Quartz context (1 for QuickDraw)
    double lineWidth;
};

typedef void (*DrawTraceHook)(const DrawTraceRecord& record, void* userData);

// Install (or remove with null) the one trace hook; returns the previous one.
DrawTraceHook SetDrawTraceHook(DrawTraceHook hook, void* userData);

namespace draw_internal {
extern DrawTraceHook gTraceHook;
void EmitTrace(const char* operation, const double* arguments, int count, const double* fill,
               const double* stroke, double alpha, double lineWidth);
}  // namespace draw_internal

// The branch every traced call pays: one load and compare when no hook is set.
#define DRAW_TRACE(op, args, count, fill, stroke, alpha, width)                                   \
    do {                                                                                         \
        if (__builtin_expect(draw_internal::gTraceHook != nullptr, 0))                           \
            draw_internal::EmitTrace((op), (args), (count), (fill), (stroke), (alpha), (width)); \
    } while (0)
