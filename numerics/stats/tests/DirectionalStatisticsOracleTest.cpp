#include "numerics/stats/DirectionalStatistics.h"

#include "foundation/collections/NamedObjectList.h"
#include "numerics/matrix/MatrixClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace {

#include "numerics/stats/tests/oracle/Directional.inc"
#include "numerics/stats/tests/oracle/KaplanMeier.inc"

// Mean direction and circular variance against scipy's circmean and circvar
// (scripts/oracles/directional_survival.py), and the Kaplan-Meier event table against
// survival::survfit's counts (directional_survival.R).
TEST(DirectionalStatisticsOracle, MatchesReferenceValues)
{
    for (std::size_t s = 0; s + 1 < std::size(kDirectionalOffsets); s++) {
        const long n = kDirectionalOffsets[s + 1] - kDirectionalOffsets[s];
        double variance = 0, mean = 0;
        ASSERT_EQ(CalculateDirectionalStatistics(kDirectionalAngles + kDirectionalOffsets[s], n, &variance, &mean), 1);
        // The mean direction lies in -180 .. 180, the reference in 0 .. 360: compare the turn.
        // The sines use the ten-digit degree factor 0.00555555556, good to about 1e-7 degrees.
        EXPECT_NEAR(std::remainder(mean - kDirectionalExpected[2 * s], 360.0), 0, 1e-6) << "sample " << s;
        EXPECT_NEAR(variance, kDirectionalExpected[2 * s + 1], 1e-9) << "sample " << s;
    }

    constexpr long n = std::size(kKaplanMeierTimes);
    SearchableBxNamedObjectList statuses, names;
    int ok = 0;
    for (long i = 0; i < n; i++) {
        statuses.Insert(kKaplanMeierStatus[i] ? "event" : "censored", &ok);
        names.Insert(("subject " + std::to_string(i)).c_str(), &ok);
    }
    Bx_Matrix m(4, n + 2);
    const long distinct = std::size(kKaplanMeierExpected) / 4;
    ASSERT_EQ(PopulateKaplanMeierMatrix(&m, n + 2, n, kKaplanMeierTimes, "event", "censored", &statuses, nullptr,
                                        nullptr, &names, 0),
              distinct);
    for (long c = 0; c < distinct; c++)
        for (int r = 0; r < 4; r++)
            EXPECT_EQ(m.rowArrays[r][c], kKaplanMeierExpected[4 * c + r]) << "row " << r << " column " << c;
}

}  // namespace
