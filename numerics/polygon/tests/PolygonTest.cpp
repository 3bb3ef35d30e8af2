/*
 * Checks the polygon, segment and Bezier routines against small cases worked out by hand. Points
 * gathered in a PolygonBuild leave it either as two coordinate arrays or through a PlainPolygon
 * constructed from it. Much of the checking is at the edges: refused input, points on a boundary,
 * touching segments, and curve parameters 0 and 1. Where two routines compute the same curve, they
 * are also compared with each other.
 */
#include "numerics/polygon/Bezier.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/SegmentTests.h"

#include <gtest/gtest.h>

namespace {

TEST(PolygonBuild, AddAndHandOver) {
    PolygonBuild build;
    double* x = nullptr;
    double* y = nullptr;
    long n = 0;
    // Without points the call fails and n carries a negative code instead of a count.
    EXPECT_EQ(build.CreatePolygonVectorsNoOverlapOrSelfIntersectTest(&x, &y, &n), 0);
    EXPECT_EQ(n, -3);
    EXPECT_EQ(build.Add(1, 2), 1);
    EXPECT_EQ(build.GetFirst(), build.GetLast());
    EXPECT_EQ(build.Add(3, 4), 1);
    EXPECT_EQ(build.GetFirst()->getnext(), build.GetLast());
    EXPECT_EQ(build.GetLast()->getprevious(), build.GetFirst());
    double other = 0;
    // An output pointer that is not null on entry is refused with -1, so callers must reset their
    // pointers before each call.
    double* taken = &other;
    EXPECT_EQ(build.CreatePolygonVectorsNoOverlapOrSelfIntersectTest(&taken, &y, &n), 0);
    EXPECT_EQ(n, -1);
    // Both pointers are still null, so this call allocates the arrays and the caller must delete[]
    // them. The ASSERT stops the test before a failed call's null pointers are read.
    ASSERT_EQ(build.CreatePolygonVectorsNoOverlapOrSelfIntersectTest(&x, &y, &n), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(x[1], 3);
    EXPECT_EQ(y[0], 2);
    delete[] x;
    delete[] y;
}

TEST(PlainPolygon, FromBuilderAndPointInside) {
    PolygonBuild square;
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) square.Add(x, y);
    int ok = 0;
    PlainPolygon p(&square, &ok, 0, 0);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(p.HowManyPoints(), 4);
    // The boundary is half open: the edges x = 0 and y = 0 count as inside, x = 10 and y = 10 as
    // outside.
    struct Case {
        double x, y;
        int inside;
    } cases[] = {{0, 5, 1}, {5, 0, 1}, {10, 5, 0}, {5, 10, 0}, {5, 5, 1}, {-1, 5, 0}};
    for (const Case& c : cases) EXPECT_EQ(p.IsPointInPolygon(c.x, c.y), c.inside) << c.x << "," << c.y;
    double x = -1;
    // Valid indices run from 0 to 3; a refused one leaves x as it was.
    EXPECT_EQ(p.GetPoint(4, &x, nullptr), 0);
    EXPECT_EQ(p.GetPoint(-1, &x, nullptr), 0);
    EXPECT_EQ(x, -1);

    PolygonBuild one;
    one.Add(0.5, 0.5);
    PlainPolygon single(&one, &ok, 0, 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(single.HowManyPoints(), 1);

    PolygonBuild none;
    // ok is still 1 from the single point, so the 0 has to be written by this constructor.
    PlainPolygon empty(&none, &ok, 0, 0);
    EXPECT_EQ(ok, 0);
    EXPECT_LE(empty.HowManyPoints(), 0);
    EXPECT_EQ(empty.IsPointInPolygon(0, 0), 0);
}

TEST(SegmentTests, CrossingsAndRectangles) {
    struct Case {
        double s[8];
        int crosses;
    } cases[] = {
        {{0, 0, 10, 0, 5, -5, 5, 5}, 1},
        {{0, 0, 10, 0, 10, 0, 10, 10}, 1},  // touching ends
        {{0, 0, 1, 1, 2, 2, 3, 3}, 0},      // one line
        {{0, 0, 1, 0, 2, -1, 2, 1}, 0},     // lines cross outside the first segment
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoesTheseLinesIntersectWithinBounds(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7]), c.crosses);
    // The meeting point of the infinite lines is written even when the answer is 0: here (2, 0),
    // past the first segment's end at x = 1.
    double ix = 0, iy = 0;
    EXPECT_EQ(DoesTheseLinesIntersectWithinBounds(0, 0, 1, 0, 2, -1, 2, 1, &ix, &iy), 0);
    EXPECT_DOUBLE_EQ(ix, 2);
    EXPECT_DOUBLE_EQ(iy, 0);

    longRect r{20, 10, 30, 0};  // top below bottom, left after right
    // The call reorders the rectangle in place: top 20 and bottom 10 change places, as do left 30
    // and right 0. Corners count as inside.
    EXPECT_EQ(PointInlongRect(&r, 0, 10), 1);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(PointInlongRect(&r, 30, 20), 1);
    EXPECT_EQ(PointInlongRect(&r, 30.01, 20), 0);
}

TEST(Bezier, QuadraticAndControlPoints) {
    DFP_XY a{0, 0}, b{0, 1}, c{1, 0};
    DFP_XY p = Bezier3(a, b, c, 0);
    EXPECT_EQ(p.x, 0);
    p = Bezier3(a, b, c, 1);
    EXPECT_EQ(p.x, 1);
    // The weights are 0.25, 0.5 and 0.25, giving x = 0.25·1 and y = 0.5·1.
    p = Bezier3(a, b, c, 0.5);
    EXPECT_DOUBLE_EQ(p.x, 0.25);
    EXPECT_DOUBLE_EQ(p.y, 0.5);

    DFP_XY p0{0, 0}, p1{5, 5}, p2{10, 0}, before{-1, -1}, after{-1, -1};
    ASSERT_EQ(GetControlPointBetweenFirstTwoPoints(&p0, &p1, &p2, &before, &after), 1);
    EXPECT_NEAR(before.x, 5 - 5.0 / 3, 1e-12);
    EXPECT_NEAR(before.y, 5, 1e-12);
    EXPECT_NEAR(after.x, 5 + 5.0 / 3, 1e-12);
    DFP_XY vertical{0, 10}, beyond{20, 5}, untouched{-1, -1};
    // Reset so that -1 at the end shows neither refused call wrote to it.
    before = untouched;
    EXPECT_EQ(GetControlPointBetweenFirstTwoPoints(&p0, &p1, &vertical, &before, &after), 0);
    EXPECT_EQ(GetControlPointBetweenFirstTwoPoints(&p0, &beyond, &p2, &before, &after), 0);
    EXPECT_EQ(before.x, -1);
}

TEST(Bezier, CubicAndGeneralCurvesInTwoAndThreeCoordinates) {
    DFP_XY q[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // At 0.25 the weights are 27/64, 27/64, 9/64 and 1/64, so x = 10/64 and y = 36/64.
    struct Case {
        double mu, x, y;
    } cubic[] = {{0, 0, 0}, {1, 1, 0}, {0.5, 0.5, 0.75}, {0.25, 0.15625, 0.5625}};
    for (const Case& c : cubic) {
        const DFP_XY p = Bezier4(q[0], q[1], q[2], q[3], c.mu);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.mu;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.mu;
        // The general form of degree 3 agrees, and so do the three-coordinate forms.
        const DFP_XY g = Bezier(q, 3, c.mu);
        EXPECT_NEAR(g.x, c.x, 1e-15) << c.mu;
        EXPECT_NEAR(g.y, c.y, 1e-15) << c.mu;
        const XYZ s = Bezier4(XYZ{0, 0, 2}, XYZ{0, 1, 2}, XYZ{1, 1, 2}, XYZ{1, 0, 2}, c.mu);
        EXPECT_DOUBLE_EQ(s.x, c.x);
        EXPECT_DOUBLE_EQ(s.y, c.y);
        // The weights sum to 1, so a constant coordinate stays constant.
        EXPECT_DOUBLE_EQ(s.z, 2);
    }
    // Degree 2 at 0.25 is the quadratic; at 0 the first point; at 1 the last (no division by 0).
    for (double mu : {0.0, 0.25, 0.7}) {
        const DFP_XY g = Bezier(q, 2, mu), b = Bezier3(q[0], q[1], q[2], mu);
        EXPECT_NEAR(g.x, b.x, 1e-15) << mu;
        EXPECT_NEAR(g.y, b.y, 1e-15) << mu;
    }
    XYZ r[3] = {{1, 2, 3}, {4, 6, 8}, {-1, 0, 5}};
    // n is the degree, so n + 1 points are read; degree 0 gives r[0] for either parameter.
    for (int n : {0, 1, 2}) {
        const XYZ end = Bezier(r, n, 1.0);
        EXPECT_EQ(end.x, r[n].x) << n;
        EXPECT_EQ(end.z, r[n].z) << n;
        EXPECT_EQ(Bezier(r, n, 0.0).y, r[0].y) << n;
    }
    const XYZ quad = Bezier(r, 2, 0.25), three = Bezier3(r[0], r[1], r[2], 0.25);
    EXPECT_NEAR(quad.z, three.z, 1e-15);
    // The cast selects the two-coordinate overload. Null points or a negative degree give zero
    // coordinates.
    EXPECT_EQ(Bezier((DFP_XY*)nullptr, 3, 0.5).x, 0);
    EXPECT_EQ(Bezier(q, -1, 0.5).y, 0);
}

}  // namespace
