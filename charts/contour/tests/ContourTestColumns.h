#pragma once
// What the contour charts' tests share: a palette whose entry shows in a pixel's red
// (with blue its complement), and number columns for a headless worksheet.
#include "charts/common/tests/ChartViewerTest.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace contour_chart_test {

inline RGBColor Entry(int i)
{
    return RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
}
// The palette entry a pixel shows, or -1 when it shows none.
inline int EntryOf(uint32_t pixel)
{
    const int r = static_cast<int>(pixel >> 16 & 255), g = static_cast<int>(pixel >> 8 & 255),
              b = static_cast<int>(pixel & 255);
    return g <= 1 && std::abs(r + b - 255) <= 2 ? r : -1;
}

// A number column of the values; a NaN leaves its cell empty.
inline HeadlessColumn Numbers(const char* name, const std::vector<double>& values)
{
    HeadlessColumn c{name, kBXSubNumbers, {}};
    for (double v : values) {
        char t[64];
        if (std::isnan(v))
            t[0] = 0;
        else
            std::snprintf(t, sizeof t, "%.17g", v);
        c.values.push_back(t);
    }
    return c;
}

}  // namespace contour_chart_test
