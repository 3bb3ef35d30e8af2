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

// Points at 0, 1, 2, 3, 5, 6 and 7 on a line: every neighbour lies at the same distance, so
// each cluster's partner is the first of its equals and a pass joins only the pairs whose
// partners are still free; the order and levels over several passes, as distances and as
// similarities (10 minus the distance).
TEST(WeightedPairGroup, EqualValuesJoinTheFirstFreePartnerPassByPass)
{
    const double xs[] = {0, 1, 2, 3, 5, 6, 7};
    struct Case {
        int distances;
        std::vector<int32_t> keeps, absorbed;
        std::vector<double> levels;
    };
    const Case cases[] = {
        {1, {0, 4, 2, 4, 0, 0}, {1, 5, 3, 6, 2, 4}, {1, 1, 1, 1.5, 2, 4.75}},
        {0, {0, 4, 0, 4, 0, 0}, {1, 5, 2, 6, 3, 4}, {9, 9, 8.5, 8.5, 8.25, 5.875}},
    };
    for (const Case& c : cases) {
        std::vector<double> matrix;
        for (double a : xs)
            for (double b : xs)
                matrix.push_back(c.distances ? std::fabs(a - b) : 10 - std::fabs(a - b));
        Clustering line(matrix, 7, c.distances);
        ASSERT_EQ(line.result, 1);
        line.p0.resize(6), line.p1.resize(6), line.levels.resize(6);
        EXPECT_EQ(line.p0, c.keeps) << c.distances;
        EXPECT_EQ(line.p1, c.absorbed) << c.distances;
        EXPECT_EQ(line.levels, c.levels) << c.distances;
    }
}

} // namespace
