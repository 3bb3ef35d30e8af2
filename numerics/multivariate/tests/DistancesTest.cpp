#include "numerics/multivariate/Distances.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


struct DistanceSquare {
    std::vector<double> cells;
    std::vector<double*> rows;
    explicit DistanceSquare(long n) : cells(static_cast<size_t>(n * n), -99.0), rows(static_cast<size_t>(n))
    {
        for (long i = 0; i < n; ++i)
            rows[static_cast<size_t>(i)] = cells.data() + i * n;
    }
};

TEST(Distances, FullMatricesOfTwoObjects)
{
    // Objects (0, 0) and (3, 4): variable 0 holds 0, 3; variable 1 holds 0, 4.
    std::vector<double> v0 = {0, 3}, v1 = {0, 4};
    double* x[] = {v0.data(), v1.data()};
    struct Case {
        void (*fn)(double**, double**, long, long);
        double expected;
    } cases[] = {{CoreRowDistance, 5.0},
                 {CoreRowStandardDistance, std::sqrt(12.5)},
                 {CoreRowManhattanDistance, 7.0},
                 {CoreRowStandardManhattanDistance, 3.5}};
    for (const Case& c : cases) {
        DistanceSquare d(2);
        c.fn(x, d.rows.data(), 2, 2);
        EXPECT_DOUBLE_EQ(d.rows[0][1], c.expected);
        EXPECT_DOUBLE_EQ(d.rows[1][0], c.expected);
        EXPECT_EQ(d.rows[0][0], 0.0);
        EXPECT_EQ(d.rows[1][1], 0.0);
    }
    EXPECT_DOUBLE_EQ(GetDistanceBetweenObjects(0, 1, x, 2, 0), 2.5);
    EXPECT_DOUBLE_EQ(GetDistanceBetweenObjects(0, 1, x, 2, 1), 3.5);
    EXPECT_EQ(GetDistanceBetweenObjects(0, 1, x, 2, 4), 0.0);
    double y[] = {3, 4};
    EXPECT_DOUBLE_EQ(GetDistanceBetweenObjects(0, x, y, 2, 0), 2.5);

    // An undefined second variable leaves only the first: |0 - 3| / 1.
    v1[1] = U;
    EXPECT_DOUBLE_EQ(GetDistanceBetweenObjects(0, 1, x, 2, 0), 3.0);
    EXPECT_DOUBLE_EQ(GetDistanceBetweenObjects(0, 1, x, 2, 1), 3.0);
    // One variable left: no correlation can be formed.
    EXPECT_EQ(GetDistanceBetweenObjects(0, 1, x, 2, 2), 1.0);
    EXPECT_EQ(GetDistanceBetweenObjects(0, 1, x, 2, 3), 1.0);
}

TEST(Distances, CorrelationKindsAndDissimilarityMatrix)
{
    // Objects over three variables: 0 rises, 1 rises with it, 2 falls, 3 is constant.
    std::vector<double> v0 = {1, 2, 30, 5}, v1 = {2, 4, 20, 5}, v2 = {3, 6, 10, 5};
    double* x[] = {v0.data(), v1.data(), v2.data()};
    EXPECT_NEAR(GetDistanceBetweenObjects(0, 1, x, 3, 2), 0.0, 1e-15);
    EXPECT_NEAR(GetDistanceBetweenObjects(0, 2, x, 3, 2), 2.0, 1e-15);
    EXPECT_NEAR(GetDistanceBetweenObjects(0, 2, x, 3, 3), 0.0, 1e-15);
    EXPECT_EQ(GetDistanceBetweenObjects(0, 3, x, 3, 2), 1.0);

    DistanceSquare r(4);
    CoreRowCorrelation(x, r.rows.data(), 4, 3);
    EXPECT_NEAR(r.rows[0][2], -1.0, 1e-15);
    EXPECT_EQ(r.rows[3][3], 0.0); // a constant object correlates 0 even with itself
    CoreChangeCorrelation1ToMinus1To0To2(r.rows.data(), 4);
    EXPECT_NEAR(r.rows[0][0], 0.0, 1e-15);
    EXPECT_NEAR(r.rows[2][0], 2.0, 1e-15);
    EXPECT_EQ(r.rows[3][3], 1.0);
}

} // namespace
