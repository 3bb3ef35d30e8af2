// Polynomial trend surfaces and the dense solver: the edge cases of the fit, map
// coordinates of a million metres, and orders 1 to 4 against R's least squares.
#include "numerics/solvers/TrendSurface.h"

#include "numerics/solvers/tests/oracle/TrendSurface.inc"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <vector>

namespace {

// Points as three parallel vectors, which must have equal lengths. In the brace lists below, the
// fourth, empty pair of braces fills the pointer array.
struct TrendPoints {
    std::vector<double> x, y, z;
    double* columns[3];
    // The pointers are taken afresh at each call, because push_back may move a vector's storage.
    // Call it after the points are complete; the result is valid while this object lives and its
    // vectors keep their size.
    double** Data()
    {
        columns[0] = x.data();
        columns[1] = y.data();
        columns[2] = z.data();
        return columns;
    }
};

// A matrix in the form the solver takes, an array of row pointers. rows points into the vectors of
// cells, so cells must not be resized after construction, and a copy of the struct would still
// point at the original's numbers.
struct TrendGrid {
    std::vector<std::vector<double>> cells;
    std::vector<double*> rows;
    TrendGrid(long r, long c, double fill) : cells(r, std::vector<double>(c, fill))
    {
        for (auto& row : cells) rows.push_back(row.data());
    }
};

TEST(SimultaneousEquations, RowExchangesSolveAZeroLeadingPivot)
{
    // The equations read y = 2 and x = 3. Eliminating without exchanging the rows would divide by
    // the leading 0. The solution replaces the right side in b.
    double r0[] = {0, 1}, r1[] = {1, 0};
    double* a[] = {r0, r1};
    double b[] = {2, 3};
    ASSERT_EQ(CoreSolveSimultaneousEquations(a, b, 2, 1e-8), 1);
    EXPECT_DOUBLE_EQ(b[0], 3);
    EXPECT_DOUBLE_EQ(b[1], 2);
}

TEST(SimultaneousEquations, SingularAndNotANumberSystemsAreRefused)
{
    // The second row is twice the first, so elimination leaves a pivot of 0 and no single solution
    // exists.
    double s0[] = {1, 2}, s1[] = {2, 4};
    double* singular[] = {s0, s1};
    double b[] = {1, 2};
    EXPECT_EQ(CoreSolveSimultaneousEquations(singular, b, 2, 1e-8), 0);
    // Every ordered comparison with a NaN is false, so a plain "pivot below the limit" test would
    // let this one through.
    double n0[] = {NAN, 1}, n1[] = {1, 2};
    double* nan[] = {n0, n1};
    double c[] = {1, 2};
    EXPECT_EQ(CoreSolveSimultaneousEquations(nan, c, 2, 1e-8), 0);
    // A pivot of 1e-9 could be divided by, but it lies under the limit of 1e-8 and counts as zero.
    double t0[] = {1e-9};
    double* tiny[] = {t0};
    double d[] = {1};
    EXPECT_EQ(CoreSolveSimultaneousEquations(tiny, d, 1, 1e-8), 0);
}

TEST(SimultaneousEquations, ThreeByThreeSystemLeavesTheIdentity)
{
    // The exact solution is (2, 3, -1); the first row gives 4 + 3 + 1 = 8.
    double r0[] = {2, 1, -1}, r1[] = {-3, -1, 2}, r2[] = {-2, 1, 2};
    double* a[] = {r0, r1, r2};
    double b[] = {8, -11, -3};
    ASSERT_EQ(CoreSolveSimultaneousEquations(a, b, 3, 1e-12), 1);
    EXPECT_NEAR(b[0], 2, 1e-14);
    EXPECT_NEAR(b[1], 3, 1e-14);
    EXPECT_NEAR(b[2], -1, 1e-14);
    // The matrix is reduced in place to the identity, so a caller that still needs its
    // coefficients must keep a copy.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(a[i][j], i == j ? 1 : 0, 1e-15);
}

TEST(TrendSurface, OrderZeroIsTheMeanEverywhere)
{
    // The z values add up to 16 over four points, so the mean is 4 whatever x and y are.
    TrendPoints p{{1, 2, 3, 4}, {4, 1, 3, 2}, {1, 5, 2, 8}, {}};
    std::vector<double> fitted(4);
    TrendGrid grid(3, 4, -1);
    // The grid's column count is passed before its row count: this grid has 3 rows and 4 columns.
    // The x limits come next, then the y limits.
    ASSERT_EQ(CoreCalculateTrendSurface(p.Data(), 4, 0, fitted.data(), nullptr, grid.rows.data(), 4, 3, 0, 1, 0, 1), 1);
    for (double f : fitted) EXPECT_DOUBLE_EQ(f, 4);
    for (auto& row : grid.cells)
        for (double v : row) EXPECT_DOUBLE_EQ(v, 4);
}

TEST(TrendSurface, APlaneIsRecoveredAndTheGridHoldsItsCorners)
{
    TrendPoints p;
    for (int i = 0; i < 12; ++i) {
        // The fractional shifts keep the points off a regular lattice. For i = 5, x = 2.25, y = 1
        // - 0.5 = 0.5 and z = 2 + 6.75 - 0.25 = 8.5.
        p.x.push_back(i % 4 + 0.25 * i);
        p.y.push_back(i / 4 - 0.1 * i);
        p.z.push_back(2 + 3 * p.x.back() - 0.5 * p.y.back());
    }
    std::vector<double> fitted(12);
    TrendGrid grid(2, 2, -1);
    // The y limits 10 to 20 lie far outside the data, whose y stays between -0.3 and 1.2, so the
    // corners also test the coefficients by extrapolation.
    ASSERT_EQ(CoreCalculateTrendSurface(p.Data(), 12, 1, fitted.data(), nullptr, grid.rows.data(), 2, 2, -1, 5, 10, 20),
              1);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(fitted[i], p.z[i], 1e-13) << i;
    auto plane = [](double x, double y) { return 2 + 3 * x - 0.5 * y; };
    // Rows follow x, columns follow y, both ends included.
    EXPECT_NEAR(grid.cells[0][0], plane(-1, 10), 1e-12);
    EXPECT_NEAR(grid.cells[0][1], plane(-1, 20), 1e-12);
    EXPECT_NEAR(grid.cells[1][0], plane(5, 10), 1e-12);
    EXPECT_NEAR(grid.cells[1][1], plane(5, 20), 1e-12);
}

TEST(TrendSurface, DataWithoutSpreadOrTooFewPointsAreRefusedWithOutputsUntouched)
{
    struct Case {
        const char* what;
        TrendPoints points;
        // A surface of order p has (p + 1)(p + 2) / 2 terms. Order 2 needs 6, which is why four
        // points are too few for it, while order 1 needs just 3.
        long order;
        long gridRows;
    } cases[] = {
        {"constant x", {{1, 1, 1, 1}, {1, 2, 3, 4}, {1, 2, 3, 5}, {}}, 1, 2},
        {"constant y", {{1, 2, 3, 4}, {2, 2, 2, 2}, {1, 2, 3, 5}, {}}, 1, 2},
        {"constant z", {{1, 2, 3, 4}, {1, 3, 2, 4}, {7, 7, 7, 7}, {}}, 1, 2},
        {"undefined x", {{1, 2, 1.7976931348623158e307, 4}, {1, 3, 2, 4}, {1, 2, 3, 5}, {}}, 1, 2},
        {"collinear points", {{1, 2, 3, 4}, {2, 4, 6, 8}, {1, 2, 3, 5}, {}}, 1, 2},
        {"fewer points than terms", {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 2, 3, 5}, {}}, 2, 2},
        {"negative order", {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 2, 3, 5}, {}}, -1, 2},
        {"a one-row grid", {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 2, 3, 5}, {}}, 1, 1},
    };
    for (Case& c : cases) {
        // No case may write before it is refused, so the -7 put into both outputs must survive,
        // including when the failure shows up only during the fit, as with collinear points.
        std::vector<double> fitted(4, -7);
        TrendGrid grid(2, 2, -7);
        EXPECT_EQ(CoreCalculateTrendSurface(c.points.Data(), 4, c.order, fitted.data(), nullptr, grid.rows.data(), 2,
                                            c.gridRows, 0, 1, 0, 1),
                  0)
            << c.what;
        for (double f : fitted) EXPECT_EQ(f, -7) << c.what;
        for (auto& row : grid.cells)
            for (double v : row) EXPECT_EQ(v, -7) << c.what;
    }
}

TEST(TrendSurface, ACubicOnMapCoordinatesKeepsItsDigits)
{
    // Eastings 510,000 to 520,000 and northings 6,700,000 to 6,710,000: raised to the third
    // power in raw coordinates their normal equations would hold nothing of the surface.
    auto cubic = [](double e, double n) {
        // Offsets from the middle of the area in thousands of metres, so u and v stay within -5 to
        // 5 and the expected values lose no digits to large powers.
        const double u = (e - 515000) / 1000, v = (n - 6705000) / 1000;
        return 100 + 2 * u - 3 * v + 0.5 * u * u - 0.25 * u * v + 0.1 * v * v + 0.02 * u * u * u
               - 0.03 * u * u * v + 0.01 * u * v * v - 0.04 * v * v * v;
    };
    // The seed fixes the generator, but the distribution may map its output differently from one
    // standard library to another. The checks therefore compare with cubic itself and not with
    // stored numbers.
    std::mt19937 random(8177);
    std::uniform_real_distribution<double> east(510000, 520000), north(6700000, 6710000);
    TrendPoints p;
    for (int i = 0; i < 200; ++i) {
        p.x.push_back(east(random));
        p.y.push_back(north(random));
        p.z.push_back(cubic(p.x.back(), p.y.back()));
    }
    std::vector<double> fitted(200);
    TrendGrid grid(5, 6, 0);
    ASSERT_EQ(CoreCalculateTrendSurface(p.Data(), 200, 3, fitted.data(), nullptr, grid.rows.data(), 6, 5, 510000,
                                        520000, 6700000, 6710000),
              1);
    for (int i = 0; i < 200; ++i) EXPECT_NEAR(fitted[i], p.z[i], 1e-9 * std::fabs(p.z[i])) << i;
    for (int b = 0; b < 5; ++b)
        for (int c = 0; c < 6; ++c) {
            // With both ends included, 5 rows leave 4 steps of 10,000 / 4 = 2,500 and 6 columns
            // leave 5 steps of 10,000 / 5 = 2,000.
            const double want = cubic(510000 + b * 2500.0, 6700000 + c * 2000.0);
            EXPECT_NEAR(grid.cells[b][c], want, 1e-9 * std::fabs(want)) << b << " " << c;
        }
}

TEST(TrendSurface, OrdersOneToFourMatchTheLinearModelOfTheRawTerms)
{
    // Indexed by order - 1, so the tables must stay in increasing order.
    const double* expected[] = {kTrendFittedOrder1, kTrendFittedOrder2, kTrendFittedOrder3, kTrendFittedOrder4};
    constexpr long n = std::size(kTrendZ);
    for (long order = 1; order <= 4; ++order) {
        TrendPoints p{{std::begin(kTrendX), std::end(kTrendX)}, {std::begin(kTrendY), std::end(kTrendY)},
                      {std::begin(kTrendZ), std::end(kTrendZ)}, {}};
        std::vector<double> fitted(n);
        // A null grid with zero sizes asks for the fitted values alone and is accepted, unlike the
        // one-row grid refused above.
        ASSERT_EQ(CoreCalculateTrendSurface(p.Data(), n, order, fitted.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0), 1)
            << order;
        for (long i = 0; i < n; ++i)
            EXPECT_NEAR(fitted[i], expected[order - 1][i], 1e-10 * (1 + std::fabs(expected[order - 1][i])))
                << order << " " << i;
    }
}

} // namespace
