// The polygon's measures (area, orientation, convexity), edge hits, label point and
// rectangle overlap; the builder's duplicate removal and hand-over with its crossing test;
// self-crossings, equal points and the rectangle handle hits.
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/SegmentTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

// A polygon that owns copies of the points.
PlainPolygon* Make(const Points& points) {
    // The arrays pass to the polygon and are not deleted here. At least one element is allocated,
    // so an empty polygon gets ordinary arrays too.
    const int n = (int)points.size();
    double* x = new double[n > 0 ? n : 1];
    double* y = new double[n > 0 ? n : 1];
    for (int i = 0; i < n; ++i) x[i] = points[i].first, y[i] = points[i].second;
    return new PlainPolygon(x, y, n);
}

const Points kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// The same corners in the opposite order: the area must stay the same while the orientation
// changes sign.
const Points kSquareReversed = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
const Points kSquareClosed = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

TEST(PolygonMeasures, SquaresLShapesAndDegenerateOnes) {
    struct Case {
        const char* name;
        Points points;
        double area;
        int clockwise, convex;
    };
    // The L is a 10 by 4 bar with a 4 by 6 block on it, 40 + 24 = 64, and its inward corner at (4,
    // 4) makes it not convex. Orientation and convexity use 1 and -1 for their two answers and 0
    // where there is no area to judge.
    const Case cases[] = {
        {"square", kSquare, 100, -1, 1},
        {"reversed square", kSquareReversed, 100, 1, 1},
        {"L-shaped hexagon", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 64, -1, -1},
        {"three on a line", {{0, 0}, {1, 1}, {2, 2}}, 0, 0, 0},
        {"two points", {{0, 0}, {1, 1}}, 0, 0, 0},
        {"empty", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainPolygon* p = Make(c.points);
        EXPECT_DOUBLE_EQ(p->GetPolygonArea(), c.area);
        EXPECT_EQ(p->IsItClockWise(), c.clockwise);
        EXPECT_EQ(p->IsItConvex(), c.convex);
        delete p;
    }
    // Stored closed: the same answers to point tests and the same area.
    PlainPolygon* closed = Make(kSquareClosed);
    EXPECT_DOUBLE_EQ(closed->GetPolygonArea(), 100);
    // Points on the sides x = 0 and y = 0 count as inside, those on x = 10 and y = 10 as outside.
    // The first element is spelled out as a tuple of double, double and int, which gives the other
    // braced ones their type.
    for (auto [x, y, in] : {std::tuple{0.0, 5.0, 1}, {5, 0, 1}, {10, 5, 0}, {5, 10, 0}, {5, 5, 1}})
        EXPECT_EQ(closed->IsPointInPolygon(x, y), in) << x << "," << y;
    delete closed;
}

TEST(PolygonEdges, HitsWithinToleranceAndTheNearestEdge) {
    PlainPolygon* square = Make(kSquare);
    int edge = -1;
    double fx = -1, fy = -1;
    // The point is exactly 0.5 from the bottom edge, so the tolerance is inclusive; the next
    // query, with 0.4999, misses. The foot of the perpendicular is (5, 0).
    EXPECT_EQ(IsPointOnPolygonLineSegment(4, square->xVector, square->yVector, 5, 0.5, 0.5, &edge, &fx, &fy), 1);
    EXPECT_EQ(edge, 0);
    EXPECT_DOUBLE_EQ(fx, 5);
    EXPECT_DOUBLE_EQ(fy, 0);
    EXPECT_EQ(square->IsPointOnPolygonLineSegment(5, 0.5, 0.4999), 0);
    // The corner (0, 0) is only about 0.42 away, well within 1, but the point projects beyond the
    // end of both edges, and distance to a corner alone is no hit.
    EXPECT_EQ(square->IsPointOnPolygonLineSegment(-0.3, -0.3, 1), 0) << "beyond both edges at the corner";
    // All four edges are 5 away from the centre: the later one wins, the closing edge last.
    EXPECT_EQ(square->FindPointIndexOfFirstPointOfBestFitHitSeg(5, 5), 3);
    delete square;

    PlainPolygon* closed = Make(kSquareClosed);
    edge = -1;
    // Five points are stored, so the left side runs from point 3 to the stored duplicate, point 4.
    // It has to be reported as 3, the same number as in the square stored open.
    EXPECT_EQ(IsPointOnPolygonLineSegment(5, closed->xVector, closed->yVector, 0.2, 5, 0.5, &edge, &fx, &fy), 1);
    EXPECT_EQ(edge, 3) << "the closing edge of a polygon stored closed";
    EXPECT_EQ(closed->FindPointIndexOfFirstPointOfBestFitHitSeg(0.5, 7), 3);
    delete closed;

    PlainPolygon* empty = Make({});
    EXPECT_EQ(empty->IsPointOnPolygonLineSegment(0, 0, 10), 0);
    EXPECT_EQ(empty->FindPointIndexOfFirstPointOfBestFitHitSeg(0, 0), -1);
    EXPECT_EQ(empty->IsPointInPolygon(0, 0), 0);
    // The 7 is a marker: with no points the call must leave the outputs as they were.
    double lx = 7, ly = 7;
    empty->FillInBestPossibleMidPointInsideOrOnEdge(&lx, &ly);
    EXPECT_EQ(lx, 7);
    empty->FillInExtremals();
    EXPECT_EQ(empty->xMin, UNDEFINED_VALUE);
    // Starting from 0 shows that the -1 on all four sides was written by the call.
    longRect r{0, 0, 0, 0};
    empty->FillInExtremalsInlongRect(&r);
    EXPECT_EQ(r.left, -1);
    EXPECT_EQ(r.right, -1);
    EXPECT_EQ(r.top, -1);
    EXPECT_EQ(r.bottom, -1);
    delete empty;
}

TEST(PolygonBox, TruncatedBoxLabelPointAndUndefinedPoints) {
    // The values tell truncation toward zero from rounding down: -1.7 becomes -1, where rounding
    // down would give -2, and 3.99 becomes 3, not 4.
    PlainPolygon* p = Make({{-1.7, 0.2}, {2.9, 0.4}, {1, 3.99}});
    longRect r{};
    p->FillInExtremalsInlongRect(&r);
    EXPECT_EQ(r.left, -1);
    EXPECT_EQ(r.right, 2);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, 3);
    EXPECT_EQ(p->xMin, UNDEFINED_VALUE) << "the cached box is not touched";
    delete p;

    // A U shape whose box centre lies in the notch: the nearest stored point is taken.
    PlainPolygon* u = Make({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}});
    double x = 0, y = 0;
    u->FillInBestPossibleMidPointInsideOrOnEdge(&x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 3);
    // Unlike the call that fills a longRect, finding the label point does fill the polygon's own
    // box.
    EXPECT_EQ(u->xMax, 10);
    delete u;

    // Worksheet polygons may hold undefined points: they take no part in the box.
    PlainPolygon* holes = Make({{0, 0}, {UNDEFINED_VALUE, 4}, {10, 0}, {10, UNDEFINED_VALUE}, {10, 10}, {0, 10}});
    holes->FillInExtremals();
    EXPECT_EQ(holes->xMax, 10);
    EXPECT_EQ(holes->yMax, 10);
    holes->FillInExtremalsInlongRect(&r);
    EXPECT_EQ(r.right, 10);
    holes->FillInBestPossibleMidPointInsideOrOnEdge(&x, &y);
    EXPECT_EQ(x, 5);
    longRect around{-5, 20, -5, 20};   // top, bottom, left, right
    EXPECT_EQ(holes->AnyOverlapWithThislongRect(&around), 1);
    delete holes;
}

TEST(PolygonOverlap, CornersEdgesContainmentAndTheClosingEdge) {
    PlainPolygon* square = Make(kSquare);
    struct Case {
        const char* name;
        longRect r;   // top, bottom, left, right
        int overlap;
    };
    // In the last case the rectangle's left corners lie on x = 10, which the point test counts as
    // outside, and no polygon corner lies in the rectangle. The overlap can only be found by
    // comparing edges, with touching included.
    const Case cases[] = {
        {"rectangle inside the polygon", {4, 6, 4, 6}, 1},
        {"polygon inside the rectangle", {-5, 15, -5, 15}, 1},
        {"far away", {20, 30, 20, 30}, 0},
        {"touching the right edge from outside", {2, 4, 10, 12}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(square->AnyOverlapWithThislongRect(&c.r), c.overlap) << c.name;
    Rect q{-5, -5, 15, 15};   // QuickDraw order: top, left, bottom, right
    EXPECT_EQ(square->AnyOverlapWithThislongRect(&q), 1);
    delete square;

    // A thin diagonal sliver crossing the rectangle without a vertex or corner inside.
    PlainPolygon* sliver = Make({{-10, -10}, {30, 30.1}, {30, 30.2}});
    longRect box{8, 12, 8, 12};
    EXPECT_EQ(sliver->AnyOverlapWithThislongRect(&box), 1);
    delete sliver;

    // A rectangle resting on the triangle's top edge, which is its closing edge from (0, 0)
    // back to (6, 0): no corner is inside (top edges are outside) and no other edge meets it.
    PlainPolygon* triangle = Make({{6, 0}, {6, -10}, {0, 0}});
    longRect onTheClosingEdge{0, 1, 4, 5};   // top, bottom, left, right
    EXPECT_EQ(triangle->AnyOverlapWithThislongRect(&onTheClosingEdge), 1);
    delete triangle;
}

TEST(PolygonBuilder, DuplicatesCrossingsAndTheConstructors) {
    PolygonBuild repeats;
    // Of the three copies of (0, 0) the first is kept. The last node is one of the deleted ones,
    // so the builder's last end has to move back to (5, 5), with the links on both sides still
    // matching.
    for (auto [x, y] : {std::pair{0, 0}, {5, 0}, {0, 0}, {5, 5}, {0, 0}}) repeats.Add(x, y);
    EXPECT_EQ(repeats.RemoveOverlappingPoints(), 2);
    EXPECT_EQ(repeats.HowmanyPoints(), 3);
    EXPECT_EQ(repeats.GetLast()->getx(), 5);
    EXPECT_EQ(repeats.GetLast()->gety(), 5);
    EXPECT_EQ(repeats.GetLast()->getprevious()->getnext(), repeats.GetLast());

    PolygonBuild tail;
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {1, 1}}) tail.Add(x, y);
    EXPECT_EQ(tail.RemoveOverlappingPoints(), 1);
    tail.Add(2, 2);
    EXPECT_EQ(tail.GetFirst()->getnext()->getnext()->getx(), 2) << "the last node moved back, an Add appends after it";

    PolygonBuild triangle;
    // Four points go in, but (10, 0) is there twice; the repeat is removed before the hand-over,
    // which leaves three, just enough for a polygon.
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 0}, {0, 10}}) triangle.Add(x, y);
    double* x = nullptr;
    double* y = nullptr;
    long n = 0;
    EXPECT_EQ(triangle.CreatePolygonVectors(&x, &y, &n), 1);
    EXPECT_EQ(n, 3);
    delete[] x;
    delete[] y;

    PolygonBuild bowTie;
    for (auto [bx, by] : {std::pair{0, 0}, {10, 10}, {10, 0}, {0, 10}}) bowTie.Add(bx, by);
    // Both outputs must be null on entry, so the pointers freed above are cleared before they are
    // used again.
    x = y = nullptr;
    EXPECT_EQ(bowTie.CreatePolygonVectors(&x, &y, &n), 3);
    // Result 3 reports the crossing but still hands out both arrays, so the caller has to free
    // them as after a 1.
    delete[] x;
    delete[] y;
    // A local variable serves as an output that is already taken: the call must refuse it with -1
    // for x or -2 for y and leave it alone.
    double held = 0;
    double* taken = &held;
    x = nullptr;
    EXPECT_EQ(bowTie.CreatePolygonVectors(&taken, &y, &n), 0);
    EXPECT_EQ(n, -1);
    y = &held;
    EXPECT_EQ(bowTie.CreatePolygonVectors(&x, &y, &n), 0);
    EXPECT_EQ(n, -2);
    EXPECT_EQ(x, nullptr) << "nothing allocated";

    double box[4] = {0, 0, 0, 0};
    x = y = nullptr;
    // The same crossing outline gives 1 here instead of 3, because this variant does not test for
    // crossings. The box comes back as xMin, yMin, xMax, yMax.
    ASSERT_EQ(bowTie.CreatePolygonVectorsNoOverlapOrSelfIntersectTest(&x, &y, &n, &box[0], &box[1], &box[2], &box[3]), 1);
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[1], 0);
    EXPECT_EQ(box[2], 10);
    EXPECT_EQ(box[3], 10);
    delete[] x;
    delete[] y;

    // The constructors: two distinct points are too few unless the points are kept as they are.
    PolygonBuild two;
    two.Add(0, 0);
    two.Add(3, 4);
    int ok = -1;
    // On failure the polygon has null vectors and its point count holds the builder's error code,
    // so the count can be negative; ok has to be looked at first.
    PlainPolygon strict(&two, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(strict.numberOfPoints, -3);
    EXPECT_EQ(strict.xVector, nullptr);
    // A third argument of 1 keeps the points as they are, so two are enough, and the box is filled
    // as well. With 0, as further below, the result is that of the two-argument form. The builder
    // keeps its points and serves all three polygons.
    PlainPolygon kept(&two, &ok, 1);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(kept.numberOfPoints, 2);
    EXPECT_EQ(kept.xMax, 3);
    EXPECT_EQ(kept.yMax, 4);
    PlainPolygon asTwoArgument(&two, &ok, 0);
    EXPECT_EQ(ok, 0);

    double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    // The last argument 0 leaves the arrays with the caller. They are on the stack here, so the
    // polygon must not delete them.
    PlainPolygon borrowed(xs, ys, 3, 0);
    EXPECT_EQ(borrowed.ownsVectors, 0);
    EXPECT_DOUBLE_EQ(borrowed.GetPolygonArea(), 0.5);
}

TEST(PolygonSelfCrossing, FirstAndAllCrossings) {
    struct Case {
        const char* name;
        Points points;
        int crosses;
        double ix, iy;
        int a, b;
    };
    // In the bow-tie edge 0, (0, 0) to (10, 10), meets edge 2, (10, 0) to (0, 10), at (5, 5);
    // storing it closed must not change the edge numbers. In the third case edge 0 lies on y = 0
    // and is crossed at (6, 0) and near (2.67, 0), but its box has no height, so nothing lies
    // strictly inside it.
    const Case cases[] = {
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1, 5, 5, 0, 2},
        {"bow-tie stored closed", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, 1, 5, 5, 0, 2},
        {"crossing on a horizontal edge is not seen", {{0, 0}, {10, 0}, {10, 10}, {4, -5}, {0, 10}}, 0, 0, 0, -1, -1},
        {"triangle", {{0, 0}, {10, 10}, {10, 0}}, 0, 0, 0, -1, -1},
        {"square", kSquare, 0, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> x, y;
        for (auto [px, py] : c.points) x.push_back(px), y.push_back(py);
        const int n = (int)x.size();
        double ix = -1, iy = -1;
        int a = -1, b = -1;
        EXPECT_EQ(PolygonSelfIntersect(x.data(), y.data(), n, &ix, &iy, &a, &b), c.crosses);
        if (c.crosses) {
            EXPECT_DOUBLE_EQ(ix, c.ix);
            EXPECT_DOUBLE_EQ(iy, c.iy);
            EXPECT_EQ(a, c.a);
            EXPECT_EQ(b, c.b);
        }
        double* xs = nullptr;
        double* ys = nullptr;
        int count = -1;
        EXPECT_EQ(PolygonSelfIntersect(x.data(), y.data(), n, &xs, &ys, &count), c.crosses);
        if (c.crosses) {
            EXPECT_EQ(count, 1);
            EXPECT_DOUBLE_EQ(xs[0], c.ix);
            delete[] xs;
            delete[] ys;
        }
    }
    // A star of five points crosses itself five times, listed edge pair by edge pair.
    std::vector<double> sx, sy;
    // Each point is 144 degrees on from the one before, starting at the top, so the outline joins
    // every second corner of a regular pentagon.
    for (int k = 0; k < 5; ++k) {
        const double a = M_PI / 2 + k * 4 * M_PI / 5;
        sx.push_back(std::cos(a) * 10), sy.push_back(std::sin(a) * 10);
    }
    double* xs = nullptr;
    double* ys = nullptr;
    int count = 0;
    ASSERT_EQ(PolygonSelfIntersect(sx.data(), sy.data(), 5, &xs, &ys, &count), 1);
    EXPECT_EQ(count, 5);
    delete[] xs;
    delete[] ys;
}

TEST(SegmentTests, EqualPointsAndRectangles) {
    double x[3] = {0, 1, 0}, y[3] = {0, 1, 0};
    int index = -1;
    EXPECT_EQ(AreThereAnyOverlappingPoints(x, y, 3, &index), 0);
    EXPECT_EQ(index, 2);
    // Points 0 and 2 share y = 0 but differ in x, so equality in one coordinate is not enough. The
    // index keeps its marker -1.
    double x2[3] = {0, 1, 2}, y2[3] = {0, 1, 0};
    index = -1;
    EXPECT_EQ(AreThereAnyOverlappingPoints(x2, y2, 3, &index), 1);
    EXPECT_EQ(index, -1);

    // Once in order the rectangle spans 2 to 8 across and 0 to 10 down, and (2, 0) is its corner,
    // which counts as inside. The checks after it show that the caller's rectangle itself was
    // changed.
    longRect inverted{10, 0, 8, 2};   // top, bottom, left, right
    EXPECT_EQ(IsPointInlongRect(&inverted, 2, 0), 1);
    EXPECT_EQ(inverted.left, 2);
    EXPECT_EQ(inverted.top, 0);
    DFPRect d{1, -1, 1, -1};
    EXPECT_EQ(IsPointInDFPRect(&d, -1, 1), 1);
    EXPECT_EQ(IsPointInDFPRect(&d, 1.01, 0), 0);
    EXPECT_EQ(d.left, -1);
}

TEST(SegmentTests, RectangleHandleHits) {
    const longRect r{20, 60, 10, 110};   // top, bottom, left, right
    struct Case {
        long h, v;
        int hit, hitNew;
    };
    // The middle handles are at h = 60 and v = 40. (14, 30) and (106, 50) are exactly 4 from the
    // left and right sides and still hit. (60, 40) lies on both diagonals and gives 14. (25, 54)
    // lies on the rising diagonal, as 60 - 15 * 0.4 = 54, and gives 15. (60, 25) is about 14 from
    // either diagonal and gives 13.
    const Case cases[] = {
        {12, 18, 0, 1},   {110, 40, 5, 6},   {60, 58, 6, 7},    {60, 25, -1, 13}, {35, 30, -1, 14},
        {60, 40, -1, 14}, {200, 200, -1, 0}, {108, 22, 1, 2},   {112, 58, 2, 3},  {10, 61, 3, 4},
        {9, 40, 7, 8},    {14, 30, 10, 9},   {106, 50, 11, 10}, {30, 21, 12, 11}, {30, 59, 13, 12},
        {60, 18, 4, 5},   {25, 54, -1, 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(longRectHit(c.h, c.v, &r, 4), c.hit) << c.h << "," << c.v;
        EXPECT_EQ(longRectHitNew(c.h, c.v, &r, 4), c.hitNew) << c.h << "," << c.v;
    }
}

} // namespace
