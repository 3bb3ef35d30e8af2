// The radius of a bubble or glyph for a value, in six scalings.
#include "graphics/primitives/glyphs/PieGlyphs.h"

#include "foundation/numeric/NumericVectors.h"
#include "graphics/port/GraphicsPort.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The radius in world units; false when the mode measures nothing.
bool WorldRadius(double v, double min, double max, double maxR, int mode, double* r)
{
    if (mode < 1 || mode > 6) return false;
    // A value outside the range would take the root or logarithm of a negative number.
    if (v < min) v = min;
    if (v > max) v = max;
    // A range that starts below zero or ends at or below it is moved to start at 0, so that v /
    // max falls between 0 and 1. v and max have to move before min is zeroed: -10 to 10 with v = 0
    // becomes 0 to 20 with v = 10, and q is 0.5.
    if (max <= 0 || min < 0) {
        v -= min;
        max -= min;
        min = 0;
    }
    // q is measured from zero but L from min: 5 in the range 5 to 10 has q = 0.5 and L =
    // log10(1.2), about 0.08. At max both are 1.
    const double q = v / max, L = std::log10(1.2 + 8.8 * (v - min) / (max - min));
    switch (mode) {
    case 1: *r = maxR * q; break;
    case 2: *r = maxR * L; break;
    // The area follows q here, so q = 0.25 gives half of maxR.
    case 3: *r = std::sqrt(maxR * maxR * q); break;
    case 4: *r = std::sqrt(maxR * maxR * L); break;
    case 5: *r = CubeRoot(maxR * maxR * maxR * q); break;
    default: *r = CubeRoot(maxR * maxR * maxR * L); break;
    }
    return true;
}

int Measure(double v, double min, double max, double centre, double maxR, int mode, GraphicsPort* port, bool alongX)
{
    // Returns before WorldRadius would divide by max - min.
    if (max == min) return 1;
    if (mode < 1 || mode > 6) return mode > 0 ? mode : 1;
    if (!std::isfinite(v) || !std::isfinite(min) || !std::isfinite(max) || !port) return 1;
    double r = 0;
    WorldRadius(v, min, max, maxR, mode, &r);
    if (!std::isfinite(r)) return 1;
    port->SetPortTemporarilyIntoLinearMode();
    int a = 0, b = 0;
    if (alongX) {
        port->GetIntegerCoorX(centre, &a);
        port->GetIntegerCoorX(centre + r, &b);
    } else {
        port->GetIntegerCoorY(centre, &a);
        port->GetIntegerCoorY(centre + r, &b);
    }
    port->SwitchOffTeporaryLinearMode();
    // Subtracted in 64 bits, as two ints can lie further apart than an int holds; the absolute
    // value covers an axis whose pixels run backwards.
    const int64_t d = std::llabs((int64_t)b - a);
    return d == 0 ? 1 : d > INT32_MAX ? INT32_MAX : (int)d;
}

} // namespace

int GetRadiusOfCircleMeasureX(double value, double min, double max, double centreX, double maxR, int mode, GraphicsPort* port)
{
    return Measure(value, min, max, centreX, maxR, mode, port, true);
}

int GetRadiusOfCircleMeasureY(double value, double min, double max, double centreY, double maxR, int mode, GraphicsPort* port)
{
    return Measure(value, min, max, centreY, maxR, mode, port, false);
}

int GetRadiusOfCircleAllSameScale(double value, double min, double max, double radius, int mode)
{
    // Within the range f runs from 1/6 to 1, which keeps 10 * f above 1 and its logarithm
    // positive. An empty range takes the full radius.
    const double f = max - min > 0 ? ((value - min) / (max - min) + 0.2) / 1.2 : 1;
    double r;
    switch (mode) {
    case 1: r = radius * f; break;
    case 2: r = radius * std::log10(10 * f); break;
    case 3: r = radius * std::sqrt(f); break;
    case 4: r = radius * std::sqrt(std::log10(10 * f)); break;
    case 5: r = radius * std::cbrt(f); break;
    case 6: r = radius * std::cbrt(std::log10(10 * f)); break;
    default: r = radius; break;
    }
    const int32_t rounded = NearestInteger(r);
    return rounded < 0 ? 0 : rounded;
}
