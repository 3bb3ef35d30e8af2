/*
 * Checks the seeded generator against known outputs, then the draws and resampled arrays built on
 * it. RandomInitialise sets state that later calls advance, so a test reseeds wherever it compares
 * exact values.
 */
#include "foundation/numeric/RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The generator's published check.
TEST(RandomNumbers, PublishedSequence)
{
    RandomInitialise(1802, 9373);
    for (int k = 0; k < 20000; k++) RandomUniform();
    const double expected[] = {6533892, 14220222, 7275067, 6172232, 8354498, 10633180};
    // Scaling by 2^24 is exact in a double, so equality without a tolerance holds.
    for (double e : expected) EXPECT_EQ(RandomUniform() * 4096 * 4096, e);
}

TEST(RandomNumbers, OutOfRangeSeedsUseTheDefaultPair)
{
    RandomInitialise(1802, 9373);
    std::vector<double> reference;
    for (int k = 0; k < 10; k++) reference.push_back(RandomUniform());
    // Each pair has at least one seed outside 0..31328 or 0..30081, which is enough to replace
    // both.
    for (auto seed : {std::pair{-1, 5}, std::pair{100, 40000}, std::pair{31329, 0}, std::pair{0, -1}}) {
        RandomInitialise(seed.first, seed.second);
        for (int k = 0; k < 10; k++) EXPECT_EQ(RandomUniform(), reference[k]) << seed.first << "," << seed.second;
    }
    RandomInitialise(31328, 30081);   // the upper ends are valid and give another sequence
    EXPECT_NE(RandomUniform(), reference[0]);
}

TEST(RandomNumbers, IntegersDoublesAndGaussians)
{
    RandomInitialise(12, 34);
    int seen[11] = {};
    for (int k = 0; k < 2000; k++) {
        int r = RandomInt(0, 9);
        // These assertions stop the test before a bad r could index outside seen.
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 9);
        seen[r]++;
    }
    for (int d = 0; d < 10; d++) EXPECT_GT(seen[d], 0) << d;
    for (int k = 0; k < 100; k++) {
        double d = RandomDouble(-2, 3);
        EXPECT_GE(d, -2);
        EXPECT_LT(d, 3);
    }
    EXPECT_EQ(RandomGaussian(5, 0), 5);
    double sum = 0, squares = 0;
    const int n = 20000;
    for (int k = 0; k < n; k++) {
        double g = RandomGaussian(1, 2);
        sum += g;
        squares += g * g;
    }
    double mean = sum / n;
    // The standard error is 2 / sqrt(20000), about 0.014, so 0.1 leaves ample room.
    EXPECT_NEAR(mean, 1, 0.1);
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 2, 0.1);
}

TEST(RandomNumbers, Resampling)
{
    double values[] = {10, 20};
    int32_t n = -1;
    double* r = CreateResampledValuesBasedOnDeltaReturnSorted(values, 2, 3, 1.0, &n);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(n, 6);
    for (int k = 1; k < 6; k++) EXPECT_LE(r[k - 1], r[k]);
    // Three draws per value, sorted: positions 0 to 2 come from 10 and 3 to 5 from 20, split at
    // the midpoint 15.
    EXPECT_LT(r[2], 15);
    EXPECT_GT(r[3], 15);
    delete[] r;
    EXPECT_EQ(CreateResampledValuesBasedOnDeltaReturnSorted(values, 2, 0, 1.0, &n), nullptr);
    // n held 6 before, so the failing call itself wrote the zero.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(CreateResampledValuesBasedOnUniqueDistance(values, 2, 3, &n), nullptr);
}

}  // namespace
