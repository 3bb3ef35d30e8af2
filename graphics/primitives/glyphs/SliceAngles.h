#pragma once
// The slice angles the pie drawers share: each slice's sweep in whole degrees, rounded from
// its share of the total and corrected so that the sweeps add up to exactly 360 (the
// largest slices, in a stable order, take or give the missing degrees), its start as the
// running sum, and its mid-angle.
#include <cstdint>
#include <vector>

namespace pie {

// The two drawers choose the first gap of their shell sort slightly differently.
enum class FirstGap {
    kGlyph,   // the first term of 1, 4, 13, 40, ... not below the count, divided by 9
    kPie      // the first term not below the count divided by 3 twice
};

struct Slices {
    std::vector<int16_t> sweep;    // whole degrees
    std::vector<int16_t> start;    // degrees clockwise from 12 o'clock
    double total = 0;              // the sum of the magnitudes
};

// Sweeps and starts for the magnitudes; false (nothing filled) for fewer than 1 or more
// than 360 values, or a total that is not positive and finite.
bool MakeSlices(const std::vector<double>& values, FirstGap gap, Slices* out);
bool MakeSlices(const double* values, long n, FirstGap gap, Slices* out);

// The arithmetic direction (degrees counter-clockwise from the positive x axis) of a
// compass angle: 90 - a up to 90, 450 - a above.
inline double Arithmetic(double compass) { return compass <= 90 ? 90 - compass : 450 - compass; }

// The points of an arc are kept in fixed buffers of this many.
inline constexpr long kArcBuffer = 800;

} // namespace pie
