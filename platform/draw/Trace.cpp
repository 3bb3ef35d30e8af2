/*
 * Packs each drawing operation into a record and passes it synchronously to one process-wide hook,
 * doing nothing while none is set.
 */
#include "platform/draw/DrawTrace.h"

namespace draw_internal {
DrawTraceHook gTraceHook = nullptr;
static void* gTraceUserData = nullptr;

void EmitTrace(const char* operation, const double* arguments, int count, const double* fill, const double* stroke, double alpha, double lineWidth) {
    if (!gTraceHook) return;
    DrawTraceRecord record{};
    record.operation = operation;
    // Arguments past the eighth are dropped, so a count of 10 is recorded as 8.
    if (count > 8) count = 8;
    for (int i = 0; i < count && arguments; ++i) record.arguments[i] = arguments[i];
    record.argumentCount = arguments ? count : 0;
    for (int i = 0; i < 4; ++i) {
        // A null colour becomes four zeros, indistinguishable from an explicit all-zero one.
        record.fillColor[i] = fill ? fill[i] : 0;
        record.strokeColor[i] = stroke ? stroke[i] : 0;
    }
    record.alpha = alpha;
    record.lineWidth = lineWidth;
    gTraceHook(record, gTraceUserData);
}
}  // namespace draw_internal

DrawTraceHook SetDrawTraceHook(DrawTraceHook hook, void* userData) {
    DrawTraceHook previous = draw_internal::gTraceHook;
    draw_internal::gTraceHook = hook;
    draw_internal::gTraceUserData = userData;
    // The old user data is not returned; restoring a hook means supplying it again.
    return previous;
}
