#pragma once
// Conversions of numbers from outside (files, layouts, the user's entries, geometry computed
// from them) into integer types. A plain conversion of a double that is NaN or beyond the
// target's range is undefined behaviour; these answer 0 for NaN and the nearest end of the
// range for anything beyond it, and otherwise truncate toward zero as a plain conversion
// does. Integer sources are clamped the same way, so narrowing never wraps.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

template <std::integral To, typename From>
    requires std::is_arithmetic_v<From>
constexpr To SaturatingCast(From value)
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (value != value) return 0;  // NaN
        // The bounds as doubles: the maximum of a 32- or 64-bit type rounds up to a power of
        // two that the type cannot hold, so reaching it already saturates.
        constexpr long double high = static_cast<long double>(Limits::max());
        constexpr long double low = static_cast<long double>(Limits::min());
        const long double v = value;
        if (v >= high) return Limits::max();
        if (v <= low) return Limits::min();
        return static_cast<To>(value);
    } else if constexpr (std::is_same_v<From, bool>) {
        return static_cast<To>(value);
    } else {
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        return static_cast<To>(value);
    }
}
