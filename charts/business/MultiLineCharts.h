#pragma once
// The parallel-axis (multi-line multi-variable) chart's pure parts: where the ticks of one
// axis stand.

// The ticks of an axis from lo to hi with the step st: the first tick, the step and the
// last value a tick may take (a ten-thousandth of the range past the last tick, so a tick
// at the end survives rounding).
struct MultiLineTicks {
    double first = 0, step = 1, end = 0;
};

// Without rounding: ticks from the minimum at the step, up to the maximum. Rounded: the
// automatic axis's nice range and step, the step halved once when it is over 0.45 of the range,
// the ends moved inside the data, and the step halved at most twice more until the range
// holds more than two steps; a range that cannot be rounded keeps the plain ticks.
MultiLineTicks MultiLineAxisTicks(double lo, double hi, double st, bool rounded);
