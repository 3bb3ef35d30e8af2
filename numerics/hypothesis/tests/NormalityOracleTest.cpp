#include "numerics/hypothesis/NormalityTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

namespace {

#include "numerics/hypothesis/tests/oracle/Normality.inc"

// Frozen reference values (scripts/oracles/normality.R): W and p of the seeded samples, the
// normal tail areas and deviates. (Its studentized-range rows, R's ptukey, are off by up to
// 1.5e-3 at two degrees of freedom; StudentizedRangeOracle checks the range instead.)
TEST(NormalityOracle, MatchesReferenceValues)
{
    constexpr std::size_t samples = std::size(kShapiroSizes);
    for (std::size_t s = 0; s < samples; s++) {
        std::vector<double> values(kShapiroValues + kShapiroOffsets[s], kShapiroValues + kShapiroOffsets[s + 1]);
        TenColumnsTenRowsTable t{};
        const int fault = CalculateNormalityTests(values.data(), static_cast<long>(values.size()), &t);
        EXPECT_EQ(fault, 0) << "n " << values.size();
        EXPECT_NEAR(t.at(4, 0), kShapiroWP[2 * s], 1e-6) << "W, n " << values.size();
        EXPECT_NEAR(t.at(5, 0), kShapiroWP[2 * s + 1], 1e-6) << "p, n " << values.size();
    }

    for (std::size_t i = 0; i < std::size(kNormalTails); i += 3) {
        const double x = kNormalTails[i];
        EXPECT_NEAR(alnorm(x, 0), kNormalTails[i + 1], 1e-7) << x;
        EXPECT_NEAR(alnorm(x, 1), kNormalTails[i + 2], 1e-7) << x;
    }

    // The seven-digit deviate: about seven significant digits (1.2e-7 relative at worst), or
    // 1e-7 near zero.
    for (std::size_t i = 0; i < std::size(kNormalDeviates); i += 2) {
        double z = 0;
        int fault = -1;
        GetNormDeviateFromLowerTailOfP(kNormalDeviates[i], z, fault);
        EXPECT_EQ(fault, 0);
        EXPECT_NEAR(z, kNormalDeviates[i + 1], 2e-7 * std::fmax(1, std::fabs(kNormalDeviates[i + 1])))
            << kNormalDeviates[i];
    }
}

}  // namespace
