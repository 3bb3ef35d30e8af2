#include "numerics/fit/LinearTrend.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double U = UNDEFINED_VALUE;

TEST(GetChiSquared, DividesBySpreadNotVariance)
{
    double fitted[] = {1, 2, 3};
    double observed[] = {3, 5, 8};
    // fitted becomes 3, 5, 7 in place; Σ = 1; s = √(19/3).
    EXPECT_NEAR(GetChiSquared(fitted, observed, 3, 2, 1), 1 / std::sqrt(19.0 / 3.0), 1e-15);
    EXPECT_EQ(fitted[2], 7);
    double same[] = {3, 5, 8};
    EXPECT_EQ(GetChiSquared(same, observed, 3, U, U), 0);
    double one[] = {4, U, U};
    double f[] = {1, 1, 1};
    EXPECT_EQ(GetChiSquared(f, one, 3, U, U), -1.0);
    double flat[] = {2, 2, 2};
    EXPECT_EQ(GetChiSquared(f, flat, 3, U, U), -1.0);
}

} // namespace
