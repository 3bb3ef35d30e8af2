// Convex hulls: the sweep's corners and their order, degenerate sets, and the array form's
// reproducible tie-breaking that leaves the shared random stream alone.
#include "numerics/geometry/ConvexHull.h"

#include "foundation/numeric/RandomNumbers.h"
#include "platform/core/Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<DFPXYPoint> Sweep(std::vector<DFPXYPoint> points)
{
    long count = -1;
    DFPXYPoint* hull = Get_Convex_Hull_Sweep(points.data(), static_cast<long>(points.size()), &count);
    EXPECT_NE(hull, nullptr);
    std::vector<DFPXYPoint> corners(hull, hull + (hull ? count : 0));
    DisposePtr(reinterpret_cast<Ptr>(hull));
    return corners;
}

void ExpectCorners(const std::vector<DFPXYPoint>& got, const std::vector<DFPXYPoint>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_EQ(got[i].x, want[i].x) << "corner " << i;
        EXPECT_EQ(got[i].y, want[i].y) << "corner " << i;
    }
}

}  // namespace

TEST(ConvexHullTest, SweepGivesCornersCounterClockwiseFromTheLeftmostPoint)
{
    struct Case {
        const char* name;
        std::vector<DFPXYPoint> points, corners;
    } cases[] = {
        {"inner point dropped",
         {{0, 0}, {0.001, 10}, {5, 5}, {10, 0.001}, {10.001, 10.002}},
         {{0, 0}, {10, 0.001}, {10.001, 10.002}, {0.001, 10}}},
        {"all on one line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
        {"point on an edge is no corner", {{0, 0}, {1, 0}, {1, 1}, {2, 0}}, {{0, 0}, {2, 0}, {1, 1}}},
        {"collinear bottom run", {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}}, {{0, 0}, {4, 0}, {2, 1}}},
        {"first turn clockwise is swapped", {{0, 0}, {1, 2}, {2, -1}, {3, 0}}, {{0, 0}, {2, -1}, {3, 0}, {1, 2}}},
        {"three equal points", {{2, 3}, {2, 3}, {2, 3}}, {{2, 3}}},
        {"two equal points kept", {{2, 3}, {2, 3}}, {{2, 3}, {2, 3}}},
        {"two points", {{1, 1}, {0, 5}}, {{1, 1}, {0, 5}}},
        {"one point", {{4, 4}}, {{4, 4}}},
        {"duplicate of the newest corner skipped", {{0, 0}, {1, 1}, {2, 0}, {2, 0}, {3, 1}},
         {{0, 0}, {2, 0}, {3, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCorners(Sweep(c.points), c.corners);
    }
}

TEST(ConvexHullTest, ManyPointsOnACircleAllBecomeCorners)
{
    // Beyond the initial room of the working hull, sorted by x with distinct x.
    std::vector<DFPXYPoint> points;
    const int n = 30001;
    for (int i = 0; i < n; i++) {
        double t = 3.14159265358979 * i / (n - 1);
        points.push_back({-std::cos(t), -std::sin(t)});  // lower half, left to right
    }
    std::vector<DFPXYPoint> hull = Sweep(points);
    EXPECT_EQ(hull.size(), static_cast<size_t>(n));
    EXPECT_EQ(hull.front().x, -1.0);
}

TEST(ConvexHullTest, TiedCoordinatesShiftTheSameOnEveryCallAndKeepTheSharedStream)
{
    // A square with tied x and y on every side and an inner point.
    const std::vector<double> x0 = {0, 0, 1, 1, 0.5, 0, 1};
    const std::vector<double> y0 = {0, 1, 0, 1, 0.5, 0.5, 0.5};
    RandomInitialise(1, 2);
    const double first = RandomUniform();
    RandomInitialise(1, 2);
    std::vector<DFPXYPoint> hulls[2];
    std::vector<double> xs[2], ys[2];
    for (int k = 0; k < 2; k++) {
        xs[k] = x0;
        ys[k] = y0;
        long count = -1;
        DFPXYPoint* hull = Get_Convex_Hull(xs[k].data(), ys[k].data(), 7, &count, 0.01, 0.02);
        ASSERT_NE(hull, nullptr);
        hulls[k].assign(hull, hull + count);
        DisposePtr(reinterpret_cast<Ptr>(hull));
    }
    EXPECT_EQ(RandomUniform(), first);
    EXPECT_EQ(xs[0], xs[1]);
    EXPECT_EQ(ys[0], ys[1]);
    ExpectCorners(hulls[0], hulls[1]);
    int shifted = 0;
    for (size_t i = 0; i < x0.size(); i++) {
        EXPECT_GE(xs[0][i], x0[i]);
        EXPECT_LE(xs[0][i], x0[i] + 0.005);
        EXPECT_GE(ys[0][i], y0[i]);
        EXPECT_LE(ys[0][i], y0[i] + 0.01);
        shifted += xs[0][i] != x0[i];
    }
    EXPECT_GT(shifted, 0);
    // The inner point is never a corner; the four square corners always are.
    EXPECT_GE(hulls[0].size(), 4u);
    for (const DFPXYPoint& p : hulls[0]) EXPECT_FALSE(p.x > 0.1 && p.x < 0.9 && p.y > 0.1 && p.y < 0.9);
    EXPECT_LT(hulls[0][0].x, 0.01);
}

TEST(ConvexHullTest, ArrayFormOfEqualOrFewPoints)
{
    struct Case {
        std::vector<double> x, y;
        long corners;
    } cases[] = {{{3}, {4}, 1}, {{3, 5}, {4, 6}, 2}, {{2, 2, 2}, {2, 2, 2}, 1}};
    for (const Case& c0 : cases) {
        Case c = c0;
        long count = -1;
        DFPXYPoint* hull = Get_Convex_Hull(c.x.data(), c.y.data(), static_cast<long>(c.x.size()), &count, 0, 0);
        ASSERT_NE(hull, nullptr);
        // Without jitter equal points stay equal, and three equal points make one corner.
        EXPECT_EQ(count, c.corners);
        DisposePtr(reinterpret_cast<Ptr>(hull));
    }
}

// The divide-and-conquer form finds the sweep's corners, counter-clockwise, on points in
// general position; its merge joins two hulls along their tangents.
TEST(ConvexHullTest, DivideAndConquerMatchesTheSweep)
{
    RandomNumberGenerator random;
    random.Initialise(1802, 9373);
    std::vector<DFPXYPoint> points;
    for (int i = 0; i < 200; ++i) points.push_back({i + 0.5 * random.Uniform(), 10 * random.Uniform()});
    long count = -1;
    DFPXYPoint* hull = Get_Convex_Hull(points.data(), static_cast<long>(points.size()), &count);
    ASSERT_NE(hull, nullptr);
    std::vector<DFPXYPoint> recursive(hull, hull + count);
    DisposePtr(reinterpret_cast<Ptr>(hull));
    std::vector<DFPXYPoint> swept = Sweep(points);
    ASSERT_EQ(recursive.size(), swept.size());
    for (const DFPXYPoint& p : swept) {
        bool found = false;
        for (const DFPXYPoint& q : recursive) found = found || (p.x == q.x && p.y == q.y);
        EXPECT_TRUE(found) << p.x << ", " << p.y;
    }
    for (size_t i = 0; i < recursive.size(); ++i) {
        const DFPXYPoint& a = recursive[i];
        const DFPXYPoint& b = recursive[(i + 1) % recursive.size()];
        const DFPXYPoint& c = recursive[(i + 2) % recursive.size()];
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0) << "counter-clockwise at " << i;
    }

    // Two unit squares side by side: the merge is the 3 by 1 rectangle, from the right
    // square's lower tangent corner.
    DFPXYPoint left[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DFPXYPoint right[] = {{2, 0}, {3, 0}, {3, 1}, {2, 1}};
    DFPXYPoint* joined = Join_D_And_Conc(left, 4, right, 4, &count);
    ASSERT_NE(joined, nullptr);
    ExpectCorners(std::vector<DFPXYPoint>(joined, joined + count), {{2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}, {0, 0}, {1, 0}});
    DisposePtr(reinterpret_cast<Ptr>(joined));

    // One point is the input itself; points on one vertical line give its two ends.
    DFPXYPoint one[] = {{4, 4}};
    EXPECT_EQ(Get_Convex_Hull(one, 1, &count), one);
    EXPECT_EQ(count, 1);
    DFPXYPoint line[] = {{1, 0}, {1, 5}, {1, 2}};
    DFPXYPoint* ends = Get_Convex_Hull(line, 3, &count);
    ASSERT_NE(ends, nullptr);
    ExpectCorners(std::vector<DFPXYPoint>(ends, ends + count), {{1, 0}, {1, 2}});
    DisposePtr(reinterpret_cast<Ptr>(ends));
}
