/*
 * Wraps Quartz state and page calls, scales colour components, and brings rectangles of doubles
 * back to their integer twins. The save and restore wrappers share one depth counter in the
 * application flags, so they must be used in pairs for it to be meaningful.
 */
#include "foundation/platform/QuartzStateHelpers.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/NumericVectors.h"

void Bx_CGContextSaveGState(CGContextRef context) {
    // Only the counting depends on the flag record; the context's state is saved without it too.
    if (TheGlobalApplicationFlags) TheGlobalApplicationFlags->quartzStateDepth++;
    CGContextSaveGState(context);
}

void Bx_CGContextRestoreGState(CGContextRef context) {
    // The guard keeps a surplus restore from taking the counter below 0, but the context is still
    // asked to restore.
    if (TheGlobalApplicationFlags && TheGlobalApplicationFlags->quartzStateDepth > 0)
        TheGlobalApplicationFlags->quartzStateDepth--;
    CGContextRestoreGState(context);
}

void bx_CGContextBeginPage(int, CGContextRef context, CGRect* mediaBox) { CGContextBeginPage(context, mediaBox); }

void bx_CGContextEndPage(int, CGContextRef context) { CGContextEndPage(context); }

// A component of 65535 gives exactly 1.0 and 0 gives 0.0. None of the pointers is tested, so all
// four must be valid.
void GetRGBColorInNullToUnity(const RGBColor* colour, double* red, double* green, double* blue) {
    *red = colour->red / 65535.0;
    *green = colour->green / 65535.0;
    *blue = colour->blue / 65535.0;
}

void MatchEachSideOfDFPRectIfDeviateFromNearest(DFPRect* d, const longRect* r) {
    if (!d || !r) return;
    // With a pixel of 10 a side of 10.3 stays 10.3; with a pixel of 11 it becomes 11. Each side is
    // judged alone.
    auto match = [](double* side, int32_t pixel) {
        if (NearestInteger(*side) != pixel) *side = pixel;
    };
    match(&d->top, r->top);
    match(&d->bottom, r->bottom);
    match(&d->left, r->left);
    match(&d->right, r->right);
}

void MatchDFPRectIfDeviateFromNearest(DFPRect* d, const longRect* r) {
    if (!d || !r) return;
    // One deviating side replaces all four: if top is 10.3 against 10 and left 20.4 against 22,
    // top also loses its fraction and becomes 10.
    if (NearestInteger(d->top) != r->top || NearestInteger(d->bottom) != r->bottom || NearestInteger(d->left) != r->left ||
        NearestInteger(d->right) != r->right) {
        d->top = r->top;
        d->bottom = r->bottom;
        d->left = r->left;
        d->right = r->right;
    }
}
