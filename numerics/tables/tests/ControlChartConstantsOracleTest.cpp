#include "numerics/tables/ControlChartConstants.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace {

#include "numerics/tables/tests/oracle/ControlChartConstants.inc"

// The typed factors (n up to 25) against c4 from log-gamma and d2, d3 by numerical integration
// with the factors derived from them (scripts/oracles/control_chart_constants.R), within
// 0.001; D2, D3 and D4 rest on an older d3 and stay within 0.004. Above 25 only c4's closed
// form keeps that accuracy; the others are the coarser approximations of the table's
// continuation and are checked where they join it.
TEST(ControlChartConstantsOracle, MatchReferenceValues)
{
    double (*const factors[])(long) = {Get_Stat_Tab_c4, Get_Stat_Tab_d2, Get_Stat_Tab_d3, Get_Stat_Tab_A2,
                                       Get_Stat_Tab_A3, Get_Stat_Tab_B3, Get_Stat_Tab_B4, Get_Stat_Tab_D22,
                                       Get_Stat_Tab_D3, Get_Stat_Tab_D4};
    const char* const names[] = {"c4", "d2", "d3", "A2", "A3", "B3", "B4", "D2", "D3", "D4"};
    constexpr std::size_t width = 1 + std::size(factors);
    for (std::size_t i = 0; i < std::size(kControlChartConstants); i += width) {
        const long n = static_cast<long>(kControlChartConstants[i]);
        for (std::size_t f = 0; f < std::size(factors); f++) {
            if (n > 25 && f > 0) continue;
            const double tolerance = f >= 7 ? 0.004 : 0.001;
            EXPECT_NEAR(factors[f](n), kControlChartConstants[i + 1 + f], tolerance) << names[f] << "(" << n << ")";
        }
    }
}

}  // namespace
