/*
 * Checks the plane-geometry helpers against values that can be worked out by hand. Outputs are
 * mostly set to -7 first, a value no computed answer has, so a refused call that leaves them alone
 * can be told from one that writes them. The variables carry over between the calls of a test, so
 * reordering calls can change what an untouched output holds.
 */
#include "numerics/geometry/LinePlaneGeometry.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With a = 1 the larger root comes first: (3 + 1) / 2 = 2, then (3 - 1) / 2 = 1. When a is 0 the
// single root 4 / 2 = 2 goes into the second output and the first is undefined.
TEST(LinePlaneGeometry, QuadraticRoots)
{
    double r1 = -7, r2 = -7;
    EXPECT_EQ(CalculateRootsForQuadraticEquation(1, -3, 2, &r1, &r2), 1);
    EXPECT_EQ(r1, 2);
    EXPECT_EQ(r2, 1);
    EXPECT_EQ(CalculateRootsForQuadraticEquation(0, 2, -4, &r1, &r2), 1);
    EXPECT_EQ(r1, UNDEFINED_VALUE);
    EXPECT_EQ(r2, 2);
    // Seeded again because the calls above wrote both; the discriminant 0 - 4 is negative, so
    // nothing may be written.
    r1 = r2 = -7;
    EXPECT_EQ(CalculateRootsForQuadraticEquation(1, 0, 1, &r1, &r2), 0);
    EXPECT_EQ(r1, -7);
    EXPECT_EQ(r2, -7);
    // x*x = 0: both roots 0, not 0/0.
    EXPECT_EQ(CalculateRootsForQuadraticEquation(1, 0, 0, &r1, &r2), 1);
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(r2, 0);
    // The result is 1 even without any coefficient, so a caller must also test the roots for the
    // undefined value.
    EXPECT_EQ(CalculateRootsForQuadraticEquation(0, 0, 0, &r1, &r2), 1);
    EXPECT_EQ(r1, UNDEFINED_VALUE);
    EXPECT_EQ(r2, UNDEFINED_VALUE);
}

TEST(LinePlaneGeometry, LinesThroughTwoPoints)
{
    double m = -7, k = -7;
    EXPECT_EQ(getlinfunc(1, 2, 1, 5, &m, &k), 0);
    EXPECT_EQ(m, -7);
    EXPECT_EQ(getlinfunc(1, 2, 3, 6, &m, &k), 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(k, 0);
    // On the vertical line x = 1 the two forms differ: YofX answers -1e32, YofXnew the mean height
    // (2 + 5) / 2 = 3.5.
    EXPECT_EQ(YofX(1, 2, 1, 5, 9), -1e32);
    EXPECT_EQ(YofXnew(1, 2, 1, 5, 9), 3.5);
    EXPECT_EQ(YofX(1, 2, 3, 6, 10), 20);
    EXPECT_EQ(YofXnew(1, 2, 3, 6, 10), 20);
}

TEST(LinePlaneGeometry, Intersections)
{
    double xi = -7, yi = -7;
    int same = -1;
    // Whole lines are compared, not segments: these two stretches do not touch, yet they count as
    // the same line. Result 0 covers coinciding and parallel lines; only same tells them apart.
    EXPECT_EQ(GetIntersectionfromCoor(0, 0, 1, 1, 2, 2, 3, 3, &xi, &yi, &same), 0);
    EXPECT_EQ(same, 1);
    EXPECT_EQ(GetIntersectionfromCoor(0, 0, 1, 1, 0, 1, 1, 2, &xi, &yi, &same), 0);
    EXPECT_EQ(same, 0);
    EXPECT_EQ(GetIntersectionfromCoor(1, 0, 1, 5, 0, 0, 2, 2, &xi, &yi, &same), 1);
    EXPECT_EQ(xi, 1);
    EXPECT_EQ(yi, 1);
    EXPECT_EQ(GetIntersectionfromCoor(0, 0, 2, 2, 1, 0, 1, 5, &xi, &yi, &same), 1);
    EXPECT_EQ(xi, 1);
    EXPECT_EQ(yi, 1);
    EXPECT_EQ(GetIntersectionfromCoor(0, 0, 2, 2, 0, 2, 2, 0, &xi, &yi, &same), 1);
    EXPECT_EQ(xi, 1);
    EXPECT_EQ(yi, 1);
    // A steep line across a horizontal segment meets it at the segment's own height, in
    // either order of the two.
    const double h = 236.41688997754335;
    // The steep line falls about 13.4 per unit of x, so a height computed from it would magnify
    // the rounding in xi; the exact comparison demands h itself.
    EXPECT_EQ(GetIntersectionfromCoor(40.30927323372037, 254.2301210811698, 42.94701942348651, 218.9259795368045, 30.3, h, 52.9, h,
                                      &xi, &yi, &same), 1);
    EXPECT_EQ(yi, h);
    EXPECT_EQ(GetIntersectionfromCoor(30.3, h, 52.9, h, 40.30927323372037, 254.2301210811698, 42.94701942348651, 218.9259795368045,
                                      &xi, &yi, &same), 1);
    EXPECT_EQ(yi, h);
    EXPECT_EQ(GetIntersectionfromCoor(1, 0, 1, 5, 1, 7, 1, 9, &xi, &yi, &same), 0);
    EXPECT_EQ(same, 1);
    EXPECT_EQ(GetIntersectionfromCoor(1, 0, 1, 5, 2, 7, 2, 9, &xi, &yi, &same), 0);
    EXPECT_EQ(same, 0);

    double cx = -7, cy = -7;
    EXPECT_EQ(GetCenterOfTtriangle(0, 0, 3, 0, 0, 3, &cx, &cy), 1);
    EXPECT_NEAR(cx, 1, 1e-15);
    EXPECT_NEAR(cy, 1, 1e-15);
    EXPECT_EQ(GetCenterOfTtriangle(0, 0, 1, 1, 2, 2, &cx, &cy), 0);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
}

TEST(LinePlaneGeometry, DistanceAndBounds)
{
    double d = -1, xf = -1, yf = -1;
    MinDistAndCoord(0, 1, 0, 0, 1, 1, &d, &xf, &yf);
    EXPECT_NEAR(d, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(xf, 0.5, 1e-15);
    EXPECT_NEAR(yf, 0.5, 1e-15);
    // A line this close to vertical is taken as vertical: the foot is exactly (2, 3), not about
    // 3e-8 to the right.
    MinDistAndCoord(5, 3, 2, 0, 2 + 1e-7, 9, &d, &xf, &yf);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(xf, 2);
    EXPECT_EQ(yf, 3);

    EXPECT_EQ(IsBetweenX1andX2(2, 3, 1), 1);
    EXPECT_EQ(IsBetweenX1andX2(3, 1, 3), 1);
    EXPECT_EQ(IsBetweenX1andX2(3.5, 1, 3), 0);
    EXPECT_EQ(IsBetweenBoundsOfSegment(3, 1, 0, 1, 2, 1), 0);   // on the extension of a horizontal segment
    EXPECT_EQ(IsBetweenBoundsOfSegment(1, 1, 0, 1, 2, 1), 1);
    EXPECT_EQ(IsBetweenBoundsOfSegment(1, 1.5, 0, 1, 2, 1), 0);
    EXPECT_EQ(IsBetweenBoundsOfSegment(4, 2, 4, 0, 4, 3), 1);
    EXPECT_EQ(IsBetweenBoundsOfSegment(4, 4, 4, 0, 4, 3), 0);
    // For a slanted segment its bounding box decides: at x = 1 the segment is at height 1.5, yet
    // (1, 1) is accepted.
    EXPECT_EQ(IsBetweenBoundsOfSegment(1, 1, 0, 0, 2, 3), 1);
    EXPECT_EQ(IsBetweenBoundsOfSegment(1, 4, 0, 0, 2, 3), 0);
}

TEST(LinePlaneGeometry, PlaneThroughThreePoints)
{
    double a = -7, b = -7, c = -7;
    // The plane is z = 2x + 3y + 1. Two points may share an x or a y; the refusals below have all
    // three in line.
    EXPECT_EQ(GetFunctionForPlane(0, 0, 1, 1, 0, 3, 0, 1, 4, &a, &b, &c), 1);
    EXPECT_DOUBLE_EQ(a, 2);
    EXPECT_DOUBLE_EQ(b, 3);
    EXPECT_DOUBLE_EQ(c, 1);
    EXPECT_EQ(GetFunctionForPlane(0, 0, 5, 1, 0, 5, 0, 1, 5, &a, &b, &c), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 5);

    // Coinciding x or y, and points on one slanted line: no plane, outputs untouched.
    a = b = c = -7;
    EXPECT_EQ(GetFunctionForPlane(1, 0, 1, 1, 2, 3, 1, 5, 4, &a, &b, &c), 0);
    EXPECT_EQ(GetFunctionForPlane(0, 2, 1, 1, 2, 3, 5, 2, 4, &a, &b, &c), 0);
    EXPECT_EQ(GetFunctionForPlane(0, 0, 1, 1, 1, 3, 2, 2, 4, &a, &b, &c), 0);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, -7);
    EXPECT_EQ(c, -7);
}

TEST(LinePlaneGeometry, NormalDensityKeepsItsConstant)
{
    // The divisor is slightly below the square root of 2π, which lifts the peak by about 1.7e-7.
    // Putting the exact root in its place would fail this check and the next.
    EXPECT_DOUBLE_EQ(NormalFunction(0, 1, 0), 1 / 2.5066272160016134);
    EXPECT_NEAR(NormalFunction(0, 1, 0), 0.398942449, 1e-9);
    EXPECT_GT(NormalFunction(0, 1, 0), 0.3989422804);
    EXPECT_DOUBLE_EQ(NormalFunction(3, 2, 1), std::exp(-0.5) / (2 * 2.5066272160016134));
}

TEST(LinePlaneGeometry, SteepestPathLeavesTheTriangle)
{
    // The path runs downhill from (1, 1). An edge is numbered by the zero-based index of the
    // vertex opposite it, so 0 is edge 2-3; negative numbers mean that no edge was crossed.
    double xo = -7, yo = -7;
    int edge = -7;
    // z = x: the horizontal line through (1, 1) leaves across edge 3-1 on the low side.
    GetInterSectionAtMaxSlope(0, 0, 4, 0, 0, 4, 1, 0, 0, 1, 1, &xo, &yo, &edge);
    EXPECT_DOUBLE_EQ(xo, 0);
    EXPECT_DOUBLE_EQ(yo, 1);
    EXPECT_EQ(edge, 1);
    // z = y: the vertical line leaves across edge 1-2.
    GetInterSectionAtMaxSlope(0, 0, 4, 0, 0, 4, 0, 1, 0, 1, 1, &xo, &yo, &edge);
    EXPECT_DOUBLE_EQ(xo, 1);
    EXPECT_DOUBLE_EQ(yo, 0);
    EXPECT_EQ(edge, 2);
    // z = -x - y: towards the far edge 2-3.
    GetInterSectionAtMaxSlope(0, 0, 4, 0, 0, 4, -1, -1, 0, 1, 1, &xo, &yo, &edge);
    EXPECT_DOUBLE_EQ(xo, 2);
    EXPECT_DOUBLE_EQ(yo, 2);
    EXPECT_EQ(edge, 0);
    // A flat plane answers vertex 1.
    GetInterSectionAtMaxSlope(5, 6, 4, 0, 0, 4, 0, 0, 3, 1, 1, &xo, &yo, &edge);
    EXPECT_EQ(xo, 5);
    EXPECT_EQ(yo, 6);
    EXPECT_EQ(edge, -2);
    // With a direction, a flat plane follows P to Q and takes the farther exit.
    GetInterSectionAtMaxSlopeUseDirectionIfNoSlope(0, 0, 4, 0, 0, 4, 0, 0, 3, 1, 1, 2, 1, &xo, &yo, &edge);
    // The line y = 1 leaves at x = 0, one unit away, and at x = 3, two units away; the second
    // wins.
    EXPECT_DOUBLE_EQ(xo, 3);
    EXPECT_DOUBLE_EQ(yo, 1);
    EXPECT_EQ(edge, 0);
    // Here the plane slopes, so the direction towards (1, 2) is ignored and the exit is that of z
    // = x above.
    GetInterSectionAtMaxSlopeUseDirectionIfNoSlope(0, 0, 4, 0, 0, 4, 1, 0, 0, 1, 1, 1, 2, &xo, &yo, &edge);
    EXPECT_DOUBLE_EQ(xo, 0);
    EXPECT_EQ(edge, 1);
    // Every edge vertical and the path vertical too: no exit.
    GetInterSectionAtMaxSlope(0, 0, 0, 1, 0, 2, 0, 1, 0, 5, 1, &xo, &yo, &edge);
    EXPECT_EQ(xo, 0);
    EXPECT_EQ(yo, 0);
    EXPECT_EQ(edge, -1);
}

}   // namespace
