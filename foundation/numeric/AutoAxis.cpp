#include "foundation/numeric/AutoAxis.h"

#include "foundation/numeric/UndefinedValue.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr double kWidestEnd = 1.7976931348623156e306;
constexpr double kWidestStep = 1.7976931348623156e305;   // the largest double / 1000

// An end the axis cannot be placed around.
bool IsUnusableEnd(double v)
{
    return v == UNDEFINED_VALUE || !std::isfinite(v);
}

// Near the top of the double range m ± 1 is m itself, which would give an axis without
// extent and a tick loop that never ends; such an axis is widened by a millionth of the
// value on each side, in ten steps.
void Widen(double lowValue, double highValue, double* axisMinimum, double* axisMaximum, double* step)
{
    double low = lowValue - std::fabs(lowValue) * 1e-6;
    double high = highValue + std::fabs(highValue) * 1e-6;
    if (!std::isfinite(low)) low = -DBL_MAX;
    if (!std::isfinite(high)) high = DBL_MAX;
    *axisMinimum = low;
    *axisMaximum = high;
    *step = high / 10.0 - low / 10.0;
}

}  // namespace

AutoAxis::AutoAxis() : roundingTolerance(1e-8), zeroTolerance(1e-30) {}

AutoAxis::~AutoAxis() = default;

double AutoAxis::round_down(double x, int power)
{
    double f = std::pow(10.0, power);
    double k = std::trunc(x / f + roundingTolerance);
    if (x <= -zeroTolerance) k -= 1;
    return k * f;
}

double AutoAxis::round_up(double x, int power)
{
    double f = std::pow(10.0, power);
    double k = std::trunc(x / f - roundingTolerance);
    if (x > zeroTolerance) k += 1;
    return k * f;
}

double AutoAxis::round_to_pow(double x, int power)
{
    double f = std::pow(10.0, power);
    double t = x > -roundingTolerance ? x / f + 0.5 : x / f - 0.5;
    return std::trunc(roundingTolerance + t) * f;
}

double AutoAxis::round_to_decimal(double x)
{
    if (!(std::fabs(x) >= roundingTolerance) || !std::isfinite(x)) return x;
    double L = std::log10(std::fabs(x));
    int p = static_cast<int>(std::trunc(L));
    if (!(L > roundingTolerance)) p -= 1;
    return round_to_pow(x, p);
}

double AutoAxis::auto_round_down(double x)
{
    if (!(std::fabs(x) >= zeroTolerance)) return x;
    double L = std::log10(zeroTolerance + x);
    if (!std::isfinite(L)) return x;   // negative or infinite x has no power of ten
    double p = std::trunc(L);
    if (!(L > -roundingTolerance)) p -= 1;
    return std::pow(10.0, p);
}

double AutoAxis::auto_round_up(double x)
{
    if (!(std::fabs(x) >= zeroTolerance)) return x;
    double L = std::log10(x);
    if (!std::isfinite(L)) return x;
    double p = std::trunc(L);
    if (!(L > -roundingTolerance)) p -= 1;
    return std::fabs(L - p) < roundingTolerance ? std::pow(10.0, p) : std::pow(10.0, p + 1);
}

void AutoAxis::get_autorange(double dataMinimum, double dataMaximum, double* axisMinimum, double* axisMaximum,
                             double* step)
{
    double lo = dataMinimum;
    double hi = dataMaximum;
    // Undefined ends come first: the two unset markers are themselves in reversed order.
    if (lo == UNSET_MINIMUM || hi == UNSET_MAXIMUM || IsUnusableEnd(lo) || IsUnusableEnd(hi)) {
        *axisMinimum = -kWidestEnd;
        *axisMaximum = kWidestEnd;
        *step = kWidestStep;
        return;
    }
    if (lo > hi) {
        if (lo + 1.0 == lo) return Widen(lo, lo, axisMinimum, axisMaximum, step);
        *axisMinimum = lo;
        *axisMaximum = lo + 1.0;
        *step = 0.1;
        return;
    }
    // One value: the axis runs one unit either side of it, in four steps of a half, as
    // the rounding below halves a range of two units. A tenth would put twenty-one labels
    // on the axis, printed over each other on any chart of common size.
    auto oneValue = [&]() {
        if (lo - 1.0 == lo || hi + 1.0 == hi) return Widen(lo, hi, axisMinimum, axisMaximum, step);
        *axisMinimum = lo - 1.0;
        *axisMaximum = hi + 1.0;
        *step = 0.5;
    };
    if (lo == hi) return oneValue();
    if (std::fabs(hi - lo) < zeroTolerance) {
        if (lo - 0.5 == lo || hi + 0.5 == hi) return Widen(lo, hi, axisMinimum, axisMaximum, step);
        *axisMinimum = lo - 0.5;
        *axisMaximum = hi + 0.5;
        *step = 0.25;
        return;
    }
    // Values that differ only by rounding (scores of a component without variance, sums
    // that cancel) are one value to the axis too.
    if (AxisEndsDifferOnlyByRounding(lo, hi)) return oneValue();
    double range = hi - lo;
    if (!std::isfinite(range)) {
        // The data span more than the double range itself; their own ends are the axis.
        *axisMinimum = lo;
        *axisMaximum = hi;
        *step = hi / 5.0 - lo / 5.0;
        return;
    }
    double L = std::log10(range + zeroTolerance);
    int power = static_cast<int>(std::trunc(L));
    if (!(L > -roundingTolerance)) power -= 1;
    double amin = round_down(lo, power);
    double amax = round_up(hi, power);
    double s = std::pow(10.0, power);
    if (!((amax - amin) / s > 4.0)) s *= 0.5;
    if (amax - s > hi) amax -= s;
    if (lo > amin + s) amin += s;
    if (amin > amax) {
        if (lo - 1.0 == lo || hi + 1.0 == hi) {
            Widen(lo, hi, &amin, &amax, &s);
        } else {
            amin = lo - 1.0;
            amax = hi + 1.0;
            s = (amax - amin) * 0.2;
        }
    }
    if (!std::isfinite(amin) || !std::isfinite(amax) || !std::isfinite(s)) {
        // Rounding outwards left the double range: keep the data's ends.
        amin = lo;
        amax = hi;
        s = hi / 5.0 - lo / 5.0;
    }
    *axisMinimum = amin;
    *axisMaximum = amax;
    *step = s;
}

bool AxisEndsDifferOnlyByRounding(double dataMinimum, double dataMaximum)
{
    const double larger = std::max(std::fabs(dataMinimum), std::fabs(dataMaximum));
    const double spread = std::fabs(dataMaximum - dataMinimum);
    return std::isfinite(spread) && spread <= 1e-13 * larger;
}

void GetAxisDFPParaWithExactEndPoints(double dataMinimum, double dataMaximum, double* axisMinimum,
                                      double* axisMaximum, double* firstTick, double* lastTick,
                                      double* step)
{
    *axisMinimum = *firstTick = dataMinimum;
    *axisMaximum = *lastTick = dataMaximum;
    *step = (dataMaximum - dataMinimum) * 0.2;
    AutoAxis axis;
    double r = 0, rmax = 0, s = 0;
    axis.get_autorange(dataMinimum, dataMaximum, &r, &rmax, &s);
    double t = r + s;
    if (!(t > dataMinimum && dataMaximum > t)) return;
    *firstTick = t;
    double u = r + 2.0 * s;
    if (dataMaximum < u) return;
    for (int i = 0; i < 20; i++) {
        u += s;
        if (u > dataMaximum) {
            *lastTick = u - s;
            *step = s;
            return;
        }
    }
}

namespace {

void PolishLogRange(double minimum, double maximum, double* low, double* high)
{
    if (minimum <= 0.0) {
        *low = UNDEFINED_VALUE;
        *high = UNDEFINED_VALUE;
        return;
    }
    *low = std::pow(10.0, std::trunc(std::log10(minimum)));
    double L = std::log10(maximum);
    double whole = std::trunc(L);
    *high = L - whole > 0.0 ? std::pow(10.0, whole + 1.0) : std::pow(10.0, whole);
}

}  // namespace

void GetPolishedMinMaxValuesForLogScale(double xMinimum, double xMaximum, double yMinimum, double yMaximum,
                                        double* xLow, double* xHigh, double* yLow, double* yHigh)
{
    PolishLogRange(xMinimum, xMaximum, xLow, xHigh);
    PolishLogRange(yMinimum, yMaximum, yLow, yHigh);
}
