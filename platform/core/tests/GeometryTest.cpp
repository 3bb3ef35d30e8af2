/*
 * Checks rectangle and point arithmetic with small numbers worked out by hand, then with
 * coordinates at the limits of 32 bits. Several steps change a rectangle or point that later steps
 * use again, so their order matters.
 */
#include "platform/core/Geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// Takes left, top, right, bottom as SetRect does, whereas a braced Point lists v before h.
Rect R(int32_t l, int32_t t, int32_t r, int32_t b)
{
    Rect x;
    SetRect(&x, l, t, r, b);
    return x;
}
bool Same(const Rect& a, const Rect& b)
{
    return EqualRect(&a, &b);
}
} // namespace

TEST(Geometry, RectangleArithmetic)
{
    Rect r = R(10, 20, 30, 40);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.left, 10);
    OffsetRect(&r, 5, -5);
    EXPECT_TRUE(Same(r, R(15, 15, 35, 35)));
    // The sides move in by 2 and the top and bottom by 3: left 15 + 2, right 35 - 2, top 15 + 3,
    // bottom 35 - 3.
    InsetRect(&r, 2, 3);
    EXPECT_TRUE(Same(r, R(17, 18, 33, 32)));
    // Left and right meet at 25. The height would still be 12, but all four sides are expected to
    // become 0.
    InsetRect(&r, 8, 1); // width falls to 0: the empty rectangle
    EXPECT_TRUE(Same(r, R(0, 0, 0, 0)));

    Rect a = R(0, 0, 10, 10), b = R(5, 5, 20, 20), out;
    EXPECT_TRUE(SectRect(&a, &b, &out));
    EXPECT_TRUE(Same(out, R(5, 5, 10, 10)));
    Rect touching = R(10, 0, 20, 10); // shares only an edge
    EXPECT_FALSE(SectRect(&a, &touching, &out));
    EXPECT_TRUE(Same(out, R(0, 0, 0, 0)));
    EXPECT_TRUE(SectRect(&a, &b, &a)); // destination may be a source
    EXPECT_TRUE(Same(a, R(5, 5, 10, 10)));
    // a is the intersection (5, 5, 10, 10) by now, not the rectangle it started as.
    UnionRect(&a, &touching, &out);
    EXPECT_TRUE(Same(out, R(5, 0, 20, 10)));
    EXPECT_TRUE(EmptyRect(&out) == false);
    Rect flat = R(3, 3, 3, 9);
    EXPECT_TRUE(EmptyRect(&flat));
}

TEST(Geometry, PointsAndMapping)
{
    Rect r = R(0, 0, 10, 10);
    // The left and top edges belong to the rectangle, the right and bottom edges do not: 9 is
    // inside, 10 is outside.
    struct { int32_t h, v; bool inside; } probes[] = {
        {0, 0, true}, {9, 9, true}, {10, 5, false}, {5, 10, false}, {-1, 0, false}};
    for (auto& p : probes) EXPECT_EQ(PtInRect(Point{p.v, p.h}, &r), p.inside) << p.h << "," << p.v;

    Point a, b;
    SetPt(&a, 7, 2); // h then v
    EXPECT_EQ(a.h, 7);
    EXPECT_EQ(a.v, 2);
    SetPt(&b, 1, 9);
    Rect span;
    // The two points are opposite corners in mixed order, so the smaller h and v must be picked
    // from different points.
    Pt2Rect(a, b, &span);
    EXPECT_TRUE(Same(span, R(1, 2, 7, 9)));
    AddPt(a, &b);
    EXPECT_TRUE(EqualPt(b, Point{11, 8}));
    // The first point is taken from the second: (8 - 7, 11 - 2) brings b back to h 1, v 9.
    SubPt(a, &b);
    EXPECT_TRUE(EqualPt(b, Point{9, 1}));

    Rect src = R(0, 0, 100, 50), dst = R(10, 10, 210, 60);
    // v is 25 and h is 50. The width doubles and the height stays, so h becomes 50 * 2 + 10 = 110
    // and v becomes 25 + 10 = 35.
    Point p{25, 50};
    MapPt(&p, &src, &dst);
    EXPECT_EQ(p.h, 110);
    EXPECT_EQ(p.v, 35);
    Rect m = R(0, 0, 50, 50);
    MapRect(&m, &src, &dst);
    EXPECT_TRUE(Same(m, R(10, 10, 110, 60)));
}

TEST(Geometry, LargeCoordinatesStayInRange)
{
    // Zoomed drawings reach far beyond 16 bits; sums saturate instead of wrapping.
    Rect r = R(40000, -40000, 70000, 100000);
    OffsetRect(&r, 30000, 0);
    EXPECT_EQ(r.left, 70000);
    Rect edge = R(INT32_MAX - 5, 0, INT32_MAX, 1);
    OffsetRect(&edge, 100, 0);
    EXPECT_EQ(edge.right, INT32_MAX);
    // v is one above the minimum, so taking 10 away must stop at INT32_MIN.
    Point far{INT32_MIN + 1, 0};
    SubPt(Point{10, 0}, &far);
    EXPECT_EQ(far.v, INT32_MIN);
}
