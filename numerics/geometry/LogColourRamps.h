#pragma once
// Logarithmic colour ramps over a range [minimum, maximum]: evenly spaced positions to
// values that crowd towards the minimum and back, and the palette entry 0 to 255 of a
// value on a true logarithmic scale. Charts use them when a colour legend asks for a
// logarithmic ramp. Beside them, TimeKeeper: elapsed seconds counted in system ticks.
#include <cstdint>

// minimum + range * (10^t - 1) / 9 with t = (value - minimum) / range; the value itself
// when minimum equals maximum. The middle of the range maps to 24.03 % of it.
double GetValueForLogRamp(double minimum, double maximum, double value);
// minimum + range * log10(9 t + 1): undoes GetValueForLogRamp; the value itself when
// minimum equals maximum.
double GetValueForLogRampInverse(double minimum, double maximum, double value);
// 255 above the maximum; 0 below the minimum, for an empty or inverted range, for a
// minimum of 0 or less and for a value that is not a number; otherwise
// trunc(255 (log10 value - log10 minimum) / (log10 maximum - log10 minimum)).
int GetLogColorIndex0_255ForValue(double minimum, double maximum, double value);

// Elapsed time from the start, in seconds of 16.66 milliseconds per tick.
class TimeKeeper {
public:
    void StartTimer();
    double TimeElapsed() const;

private:
    int32_t start = 0;
};
