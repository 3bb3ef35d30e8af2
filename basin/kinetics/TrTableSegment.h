#pragma once
// The lookup both kinds of transformation-ratio table share: the segment (rows k and
// k + 1) that a transformation ratio falls in, found from the segment where the last
// lookup ended, and the straight line through the segment's two rows.
//
// Below the first row the first segment extrapolates, above the last row the last one.
// Inside, the walk starts at the remembered segment and steps forward, wrapping from the
// last segment to the first. It tries every segment once: a ratio that is not a number,
// or a table whose ratios do not ascend, finds no bracket and keeps the segment the walk
// started from. A segment whose two ratios are equal answers its first row's value.
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cstdint>

// The segment index for `tr` over rows 0 .. n-1 (n at least 2); *searchPosition is
// updated as the next search's start.
inline int32_t FindTrTableSegment(const double* ratios, int32_t n, int32_t* searchPosition, double tr)
{
    if (tr <= ratios[0]) {
        *searchPosition = 0;
        return 0;
    }
    if (tr >= ratios[n - 1]) {
        *searchPosition = n - 2;
        return n - 2;
    }
    int32_t k = *searchPosition;
    if (k >= n - 1 || k < 0) k = n - 2 < 0 ? 0 : n - 2;
    const int32_t start = k;
    for (int32_t tried = 0; tried < n - 1; tried++) {
        if (ratios[k] <= tr && tr <= ratios[k + 1]) {
            *searchPosition = k;
            return k;
        }
        k = k + 1 >= n - 1 ? 0 : k + 1;
    }
    *searchPosition = start;
    return start;
}

// The value of column `values` at `tr` on segment k.
inline double TrTableSegmentValue(const double* ratios, const double* values, int32_t k, double tr)
{
    const double x1 = ratios[k], x2 = ratios[k + 1];
    if (x1 == x2) return values[k];
    return YofX(x1, values[k], x2, values[k + 1], tr);
}
