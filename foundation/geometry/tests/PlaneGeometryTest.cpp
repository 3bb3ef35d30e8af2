/*
 * Pins down the rectangle, point and ellipse helpers with small literal figures whose results can
 * be worked out by hand. Brace lists follow field order, so a longRect or DFPRect literal reads
 * top, bottom, left, right, and a longPoint or Point literal reads v before h. Several tests pass
 * one rectangle through successive calls that change it in place, so the order of statements
 * within a test matters.
 */
#include "foundation/geometry/PlaneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PlaneGeometry, ConversionsRoundOrTruncateAndNeverWrap)
{
    // Halves go up, not away from zero: 1.5 becomes 2 but -1.5 becomes -1, which here equals the
    // truncated value, so only the top side tells the two conversions apart.
    DFPRect d = {1.5, -1.5, 2.4, 2.6};
    longRect n, t;
    CopyDFPRectTolongRectNearest(&d, &n);
    CopyDFPRectTolongRectDirectTruncation(&d, &t);
    EXPECT_EQ(n.top, 2);
    EXPECT_EQ(t.top, 1);
    EXPECT_EQ(n.bottom, -1);
    EXPECT_EQ(t.bottom, -1);
    EXPECT_EQ(n.left, 2);
    EXPECT_EQ(n.right, 3);

    // Beyond 16 bits nothing wraps to the far side.
    longRect big = {40000, -40000, -70000, 70000};
    Rect r;
    CopylongRectToRect(&big, &r);
    EXPECT_EQ(r.top, 40000);
    EXPECT_EQ(r.left, -70000);
    EXPECT_EQ(r.bottom, -40000);
    EXPECT_EQ(r.right, 70000);
    // The bottom, 1e12, is far above the 32-bit range and must stop at INT32_MAX; the left,
    // -70000.5, is a negative half and goes up to -70000.
    DFPRect bigD = {40000.4, 1e12, -70000.5, 3};
    CopyDFPRectToRect(&bigD, &r);
    EXPECT_EQ(r.top, 40000);
    EXPECT_EQ(r.bottom, INT32_MAX);
    EXPECT_EQ(r.left, -70000);

    longRect back;
    CopyRectTolongRect(&r, &back);
    EXPECT_EQ(back.left, -70000);
    DFPRect dd;
    CopylongRectToDFPRect(&big, &dd);
    EXPECT_EQ(dd.right, 70000);
    // The arguments run left, top, right, bottom, unlike the field order; four different values
    // expose any swapped pair.
    SetlongRect(&back, 1, 2, 3, 4);
    EXPECT_EQ(back.left, 1);
    EXPECT_EQ(back.top, 2);
    EXPECT_EQ(back.right, 3);
    EXPECT_EQ(back.bottom, 4);
}

TEST(PlaneGeometry, MappingNormalisingAndMeasuring)
{
    // The old frame is 10 by 10 and the new one is 10 wide and 100 high, so x = 5 gives 50 + 5 *
    // 10 / 10 = 55 and y = 2 gives 100 + 2 * 100 / 10 = 120.
    DFPRect oldR = {0, 10, 0, 10}, newR = {100, 200, 50, 60};
    double x = 5, y = 2;
    MapDFPPointFromOldToNewDFPRect(&x, &y, &oldR, &newR);
    EXPECT_DOUBLE_EQ(x, 55);
    EXPECT_DOUBLE_EQ(y, 120);
    DFPRect m = {0, 10, 0, 10};
    MapDFPRectFromOldToNewDFPRect(&m, &oldR, &newR);
    EXPECT_TRUE(EqualDFPRect(&m, &newR));

    // Both pairs start reversed (top 10, bottom 0, left 9, right 1), so the measurements below
    // hold only after the normalising call.
    longRect l = {10, 0, 9, 1};
    ChecklongRectangle(&l);
    EXPECT_EQ(l.top, 0);
    EXPECT_EQ(l.bottom, 10);
    EXPECT_EQ(l.left, 1);
    EXPECT_EQ(l.right, 9);
    EXPECT_EQ(WidthOfRect(&l), 8);
    EXPECT_EQ(HeightOfRect(&l), 10);
    EXPECT_EQ(EmptyRectangle(&l), 0);
    longRect flat = {5, 5, 0, 3};
    EXPECT_EQ(EmptyRectangle(&flat), 1);
    // The union takes the top and right from this rectangle and keeps the bottom and left of l, so
    // both operands contribute.
    longRect other = {-5, 2, 4, 20};
    ExpandFirstlongRectToCoverBothRects(&l, &other);
    EXPECT_EQ(l.top, -5);
    EXPECT_EQ(l.bottom, 10);
    EXPECT_EQ(l.left, 1);
    EXPECT_EQ(l.right, 20);

    // Comparing the rectangle with itself shows that equality goes by field value; a pointer or
    // byte comparison would return 1.
    DFPRect nanRect = {std::nan(""), 0, 0, 0};
    EXPECT_EQ(EqualDFPRect(&nanRect, &nanRect), 0);
    FourCorners f = {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}, g = f;
    OffsetFourCorners(&g, 1, -1);
    EXPECT_EQ(EqualFourCorners(&f, &g), 0);
    OffsetFourCorners(&g, -1, 1);
    EXPECT_EQ(EqualFourCorners(&f, &g), 1);
}

TEST(PlaneGeometry, ContainmentTable)
{
    longRect r = {0, 20, 0, 9};
    EXPECT_EQ(InsideRect(15, 5, &r), 1);
    EXPECT_EQ(InsideRect(5, 15, &r), 0);   // 15 lies right of the right edge
    // With the sides put in order this spans 0 to 10 vertically and 0 to 5 horizontally, so (5,
    // 10) is a corner and counts as inside.
    DFPRect upside = {10, 0, 5, 0};       // top below bottom, right left of left
    EXPECT_EQ(PtInDFPRect(5, 10, &upside), 1);
    EXPECT_EQ(PtInDFPRect(2, 3, &upside), 1);
    EXPECT_EQ(PtInDFPRect(6, 3, &upside), 0);

    // Even-odd rule over a square: left and lower edges inside, right and upper outside.
    FourCorners square = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    // At (0, 5) only the right edge lies to the right, giving one toggle and inside; at (-1, 5)
    // both upright edges do, and two toggles cancel to outside.
    struct Case {
        double x, y;
        int inside;
    } cases[] = {{5, 5, 1}, {0, 5, 1}, {5, 0, 1}, {10, 5, 0}, {5, 10, 0}, {-1, 5, 0}, {11, 5, 0}};
    for (const Case& c : cases) EXPECT_EQ(PtInFourCorners(c.x, c.y, &square), c.inside) << c.x << "," << c.y;
    // The point (1, 1) is within the diamond's bounding box but outside its slanted sides: at y =
    // 1 the crossings are at x = 4 and x = 6, two toggles. A plain box test would fail here.
    FourCorners diamond = {{{5, 0}, {10, 5}, {5, 10}, {0, 5}}};
    EXPECT_EQ(PtInFourCorners(5, 5, &diamond), 1);
    EXPECT_EQ(PtInFourCorners(1, 1, &diamond), 0);

    // The corner (5, 5) of inner is strictly within a, while the corners of touching lie on a's
    // edge or beyond it.
    longRect a = {0, 10, 0, 10}, inner = {5, 15, 5, 15}, touching = {10, 20, 0, 10};
    EXPECT_EQ(AnyElementOFSecondlonRectInFirst(&a, &inner), 1);
    EXPECT_EQ(AnyElementOFSecondlonRectInFirst(&a, &touching), 0);
}

TEST(PlaneGeometry, OverlapTests)
{
    longRect a = {0, 10, 0, 10}, touching = {10, 20, 0, 10};
    EXPECT_EQ(AnyVerticalOverlapBetweenTheTwoRects(&a, &touching), 1);
    // One unit separates bottom 10 from top 11, the smallest integer gap that no longer touches.
    longRect below = {11, 20, 0, 10};
    EXPECT_EQ(AnyVerticalOverlapBetweenTheTwoRects(&a, &below), 0);
    EXPECT_EQ(AnyVerticalOverlapBetweenTheTwoRects(&a, &below, -2), 1);

    // A degenerate rectangle of zero width on the other still intersects through the
    // widening by 2.
    longRect line = {2, 8, 5, 5};
    EXPECT_EQ(AnyOverlapBetweenTheTwoRects(&a, &line), 1);
    // Widening by 2 around 50 still leaves this line well clear of a's right edge at 10.
    longRect far = {2, 8, 50, 50};
    EXPECT_EQ(AnyOverlapBetweenTheTwoRects(&a, &far), 0);
    // Normalised in place.
    longRect reversed = {10, 0, 10, 0};
    EXPECT_EQ(AnyOverlapBetweenTheTwoRects(&reversed, &a), 1);
    EXPECT_EQ(reversed.top, 0);
    // Margin: the top of the first moves up, the bottom of the second down.
    longRect upper = {0, 10, 0, 10}, lower = {13, 20, 0, 10};
    // The lower rectangle goes first because the margin raises the first one's top. The gap is 13
    // - 10 = 3; margin 2 gives top 11 and bottom 12, which overlap. The call with margin 0 comes
    // first because these calls may alter their rectangles.
    EXPECT_EQ(AnyOverlapBetweenTheTwoRects(&lower, &upper, 0), 0);
    EXPECT_EQ(AnyOverlapBetweenTheTwoRects(&lower, &upper, 2), 1);
    // Far out, nothing wraps.
    longRect farA = {0, 10, 100000, 100010}, farB = {0, 10, 100005, 100020};
    EXPECT_EQ(AnyOverlapBetweenTheTwoRects(&farA, &farB), 1);
}

TEST(PlaneGeometry, PointsAndCircles)
{
    longPoint p = {1, 10}, q = {4, -3}, mid;
    GetMidPoint(&p, &q, &mid);
    EXPECT_EQ(mid.v, 2);   // 1 + 1.5 truncated
    EXPECT_EQ(mid.h, 3);   // -3 + 6.5 truncated
    longPoint o = {0, 0}, r = {4, 3};
    EXPECT_DOUBLE_EQ(DistanceBetweenlongPoints(&o, &r), 5);
    double cx, cy;
    // ASSERT ends the test on failure, so cx and cy, which start uninitialised, are not read
    // without a result.
    ASSERT_EQ(GetCenterOfCircleFromThreePointsOnCircle(1, 0, -1, 0, 0, 1, &cx, &cy), 1);
    EXPECT_NEAR(cx, 0, 1e-12);
    EXPECT_NEAR(cy, 0, 1e-12);
    EXPECT_EQ(GetCenterOfCircleFromThreePointsOnCircle(0, 0, 1, 1, 2, 2, &cx, &cy), 0);
}

TEST(PlaneGeometry, Ellipses)
{
    // a = b: a circle of that radius.
    EXPECT_EQ(IsPointInsideEllipse(3, 4, 0, 0, 5, 5, 0.7), 1);
    // 3.1 * 3.1 + 4 * 4 = 25.61 exceeds 25; with equal semi-axes the angle has no influence.
    EXPECT_EQ(IsPointInsideEllipse(3.1, 4, 0, 0, 5, 5, 0.7), 0);
    const double a = 10, b = 3, theta = 0.6;
    // The points lie on the rotated long axis, 5 and 11 from the centre, either side of a = 10.
    for (double f : {0.5, 1.1}) {
        double px = f * a * std::cos(theta), py = f * a * std::sin(theta);
        EXPECT_EQ(IsPointInsideEllipse(px, py, 0, 0, a, b, theta), f < 1 ? 1 : 0) << f;
    }
    // Across the long axis, beyond b: outside.
    EXPECT_EQ(IsPointInsideEllipse(-4 * std::sin(theta), 4 * std::cos(theta), 0, 0, a, b, theta), 0);
    // The point (0, 2) lies on the short axis, where the edge is 3 away, so the inverse reach is
    // 1/3; the outside point gets 1/a instead.
    double distance = 0, reach = 0;
    EXPECT_EQ(IsPointInsideEllipseAlsoGetDistance(0, 2, 0, 0, a, b, 0, &distance, &reach), 1);
    EXPECT_DOUBLE_EQ(distance, 2);
    EXPECT_DOUBLE_EQ(reach, 1 / b);
    EXPECT_EQ(IsPointInsideEllipseAlsoGetDistance(20, 0, 0, 0, a, b, 0, &distance, &reach), 0);
    EXPECT_DOUBLE_EQ(reach, 1 / a);
}

TEST(PlaneGeometry, ConnectionPointOfNameBox)
{
    // Candidate points on the bottom edge sit at h = 0, 10, 20, 30 and 40, so h = 5 below is an
    // exact tie.
    longRect box = {0, 20, 0, 40};
    Point out;
    GetTheConnectionPointForNameBox(&box, Point{100, 20}, &out);   // straight below the middle
    EXPECT_EQ(out.h, 20);
    EXPECT_EQ(out.v, 20);
    // Exactly between the bottom-left corner and left + w/4: the earlier one.
    GetTheConnectionPointForNameBox(&box, Point{100, 5}, &out);
    EXPECT_EQ(out.h, 0);
    EXPECT_EQ(out.v, 20);
    GetTheConnectionPointForNameBox(&box, Point{10, 100}, &out);   // right of the box
    EXPECT_EQ(out.h, 40);
    EXPECT_EQ(out.v, 10);
}

}  // namespace
