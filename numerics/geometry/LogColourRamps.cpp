#include "numerics/geometry/LogColourRamps.h"

#include "platform/core/Time.h"

#include <cmath>

double GetValueForLogRamp(double minimum, double maximum, double value)
{
    if (minimum == maximum) return value;
    const double range = maximum - minimum;
    const double t = (value - minimum) / range;
    return minimum + range * (std::pow(10.0, t) - 1.0) / 9.0;
}

double GetValueForLogRampInverse(double minimum, double maximum, double value)
{
    if (minimum == maximum) return value;
    const double range = maximum - minimum;
    const double t = (value - minimum) / range;
    return minimum + range * std::log10(t * 9.0 + 1.0);
}

int GetLogColorIndex0_255ForValue(double minimum, double maximum, double value)
{
    if (value > maximum) return 255;
    if (minimum > value) return 0;
    if (maximum - minimum <= 0) return 0;
    if (minimum <= 0) return 0;
    const double index = 255.0 * (std::log10(value) - std::log10(minimum)) / (std::log10(maximum) - std::log10(minimum));
    // A value or bound that is not a number passes every comparison above; it has no
    // place on the ramp.
    if (!std::isfinite(index)) return 0;
    return (int)index;
}

void TimeKeeper::StartTimer() { start = (int32_t)TickCount(); }

double TimeKeeper::TimeElapsed() const
{
    // The tick count wraps at 32 bits like the start it is compared with.
    const int32_t ticks = (int32_t)((uint32_t)TickCount() - (uint32_t)start);
    return ticks * 16.66 / 1000.0;
}
