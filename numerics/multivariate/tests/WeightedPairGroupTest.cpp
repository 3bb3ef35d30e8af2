#include "numerics/multivariate/WeightedPairGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Clustering {
    std::vector<double> cells;
    std::vector<double*> rows;
    std::vector<int32_t> p0, p1;
    std::vector<double> levels;
    int result;
    Clustering(std::vector<double> matrix, long n, int distances)
        : cells(std::move(matrix)), rows(static_cast<size_t>(n)), p0(static_cast<size_t>(n), -7),
          p1(static_cast<size_t>(n), -7), levels(static_cast<size_t>(n), -7)
    {
        for (long i = 0; i < n; ++i)
            rows[static_cast<size_t>(i)] = cells.data() + i * n;
        int32_t* pairs[] = {p0.data(), p1.data()};
        result = WeightedPairGroupAverage(rows.data(), pairs, levels.data(), n, distances);
    }
};

TEST(WeightedPairGroup, ThreeObjectsAndTwoTightPairs)
{
    Clustering three({0, 1, 4, 1, 0, 5, 4, 5, 0}, 3, 1);
    EXPECT_EQ(three.result, 1);
    EXPECT_EQ(three.p0[0], 0);
    EXPECT_EQ(three.p1[0], 1);
    EXPECT_EQ(three.levels[0], 1.0);
    EXPECT_EQ(three.p0[1], 0);
    EXPECT_EQ(three.p1[1], 2);
    EXPECT_EQ(three.levels[1], 4.5);

    // Similarities: the largest value joins first.
    Clustering similar({1, 0.9, 0.2, 0.9, 1, 0.4, 0.2, 0.4, 1}, 3, 0);
    EXPECT_EQ(similar.result, 1);
    EXPECT_EQ(similar.levels[0], 0.9);
    EXPECT_DOUBLE_EQ(similar.levels[1], 0.3);

    // Pairs (0, 1) and (2, 3) both join in the first pass, then the two clusters.
    Clustering four({0, 1, 9, 10, 1, 0, 11, 12, 9, 11, 0, 1, 10, 12, 1, 0}, 4, 1);
    EXPECT_EQ(four.result, 1);
    EXPECT_EQ((std::vector<int32_t>{four.p0[0], four.p1[0], four.p0[1], four.p1[1], four.p0[2], four.p1[2]}),
              (std::vector<int32_t>{0, 1, 2, 3, 0, 2}));
    EXPECT_EQ(four.levels[2], (((9 + 11) / 2.0) + ((10 + 12) / 2.0)) / 2.0);

    Clustering one({0}, 1, 1);
    EXPECT_EQ(one.result, 1);
    EXPECT_EQ(one.p0[0], -7);
}

TEST(WeightedPairGroup, NotANumberEndsThePasses)
{
    const double nan = std::nan("");
    Clustering bad(std::vector<double>(9, nan), 3, 1);
    EXPECT_EQ(bad.result, 0);
    EXPECT_EQ(bad.p0[0], -7);
}

} // namespace
