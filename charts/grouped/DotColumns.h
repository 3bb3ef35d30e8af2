#pragma once
// The stacking of a dot plot and the chart's dot-scale memory.
#include <cstdint>
#include <vector>

// Values taken in ascending order stack into columns: the first column stands at `start`
// (the data minimum) and takes every value up to its position + ρ; a larger value opens the
// next column at the greater of itself and the previous position + 2ρ, so neighbouring
// columns are at least one dot diameter apart.
struct DotColumns {
    std::vector<double> position;
    std::vector<long> count;
    std::vector<long> columnOf;   // per value in the given order
    double largestDeviation = 0;  // the largest |value − its column's position|
    long tallest = 0;
};
DotColumns DotColumnsOf(const std::vector<double>& ascending, double rho, double start);

// The dot scale a chart's screen drawing keeps in its 17-word memory (word 0 the reuse flag,
// then the radius, X minimum, maximum and step, data minimum and maximum as doubles), so
// its print draws the screen's columns. `kept` is false while the memory holds none.
struct DotScale {
    bool kept = false;
    double radius = 0, xMin = 0, xMax = 0, xStep = 0, dataMin = 0, dataMax = 0;
};
DotScale ReadDotScale(const int32_t (&words)[17]);
void WriteDotScale(const DotScale& scale, int32_t (&words)[17]);
