// Chart-type questions shared by the viewer and the chart drawers.
#include "viewer/interaction/ChartTypeTests.h"

#include <bitset>

namespace {
// The chart types whose axes are clicked as four separate rectangles.
const std::bitset<146>& BinaryAxisTypes()
{
    static const std::bitset<146> types = [] {
        std::bitset<146> b;
        const int ranges[][2] = {{0, 3},     {7, 9},     {11, 12},   {14, 16},   {24, 24},   {33, 41},
                                 {45, 46},   {51, 57},   {76, 76},   {78, 78},   {80, 85},   {88, 89},
                                 {91, 93},   {95, 100},  {103, 108}, {110, 113}, {115, 119}, {125, 127},
                                 {129, 130}, {133, 133}, {135, 135}, {139, 140}, {144, 145}};
        for (const auto& r : ranges)
            for (int t = r[0]; t <= r[1]; ++t) b.set(static_cast<size_t>(t));
        return b;
    }();
    return types;
}
} // namespace

int IsChartTypeWithBinaryAxisClicks(long chartType)
{
    return chartType >= 0 && chartType < 146 && BinaryAxisTypes().test(static_cast<size_t>(chartType)) ? 1 : 0;
}

int ShouldAllowAutoSelection(long)
{
    return 0;
}

void ExpandExtremal(double* min, double* max, double fraction)
{
    if (!min || !max) return;
    const double widen = fraction * (*max - *min);
    *min -= widen;
    *max += widen;
}
