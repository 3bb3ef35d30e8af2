/*
 * Turns compositions into plane points by dividing by their sum, so only proportions matter, then
 * taking y from c, and x from y and b. The zoomed form also rescales the b and c shares to the
 * window.
 */
#include "numerics/geometry/TernaryProjection.h"

#include "foundation/numeric/UndefinedValue.h"

namespace {

int Unplaceable(double* x, double* y)
{
    *x = UNDEFINED_VALUE;
    *y = UNDEFINED_VALUE;
    return 0;
}

// All three undefined, or any component negative: nothing to place.
bool Refused(double a, double b, double c)
{
    if (a == UNDEFINED_VALUE && b == UNDEFINED_VALUE && c == UNDEFINED_VALUE) return true;
    return a < 0 || b < 0 || c < 0;
}

}  // namespace

int TernaryPlotGet2DXYProjection(double a, double b, double c, double* x, double* y)
{
    if (Refused(a, b, c)) return Unplaceable(x, y);
    const double s = a + b + c;
    if (!(s > 0)) return Unplaceable(x, y);
    // For (1, 1, 2) the shares are 0.25, 0.25 and 0.5, giving y = H / 2 and x = 0.5.
    const double i = 1 / s;
    *y = c * i * kTernaryH;
    *x = (*y + b * i * kTernaryS) * kTernaryR;
    return 1;
}

int TernaryPlotGet2DXYProjectionZoomedUnitScaleAllowCounter(double a, double b, double c, double* x, double* y, double p,
                                                             double q, double r, int counterClockwise)
{
    if (Refused(a, b, c)) return Unplaceable(x, y);
    if (counterClockwise) {
        // The new bounds are all derived before any is overwritten; the width q − p is kept.
        const double p1 = 1 - q, q1 = 1 - p, r1 = 1 - (r - ((1 - p) - (1 - q)));
        p = p1;
        q = q1;
        r = r1;
        const double first = a, second = b;
        a = c;
        b = first;
        c = second;
    }
    const double s = a + b + c;
    if (!(s > 0)) return Unplaceable(x, y);
    // With p = 0.2, q = 0.6 and r = 0.5, w is 0.4 and the lower bounds b0 and c0 are 0.1 and 0.3.
    const double w = q - p, b0 = r - w, c0 = 1 - (p + r);
    // Both equal w but for rounding, in which a tiny w can vanish, so each divisor is tested
    // itself.
    const double wb = r - b0, wc = (w + c0) - c0;
    if (!(w > 0) || !(wb > 0) || !(wc > 0)) return Unplaceable(x, y);
    const double i = 1 / s;
    *y = ((c * i - c0) / wc) * kTernaryH;
    *x = (((b * i - b0) / wb) * kTernaryS + *y) * kTernaryR;
    return 1;
}

int TernaryPlotGet2DXYProjectionZoomedUnitScale(double a, double b, double c, double* x, double* y, double p, double q,
                                                double r)
{
    return TernaryPlotGet2DXYProjectionZoomedUnitScaleAllowCounter(a, b, c, x, y, p, q, r, 0);
}
