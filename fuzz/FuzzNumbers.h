#pragma once
// The numbers that break arithmetic, which every drawing target feeds its charts now and
// then: picked by a form 0 … kFuzzedExtremeForms - 1, each target adding forms of its own
// after them.
#include <cmath>
#include <limits>

#include "foundation/numeric/UndefinedValue.h"

constexpr int kFuzzedExtremeForms = 5;

// Not a number, infinity, minus infinity, the undefined value, or a huge number of raw's
// sign (any form from 4 on).
inline double FuzzedExtremeNumber(int form, double raw)
{
    switch (form) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return std::numeric_limits<double>::infinity();
    case 2: return -std::numeric_limits<double>::infinity();
    case 3: return UNDEFINED_VALUE;
    default: return std::copysign(1e300, raw);
    }
}
