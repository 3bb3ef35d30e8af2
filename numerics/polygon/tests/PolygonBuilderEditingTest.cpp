// The builder's editing and thinning: growth at either end, insertion and rotation, deleting
// an end, and the removal of points near earlier points or near the segment of their
// neighbours, each keeping both links and both ends right.
#include "numerics/polygon/PolygonBuild.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using BuilderPoints = std::vector<std::pair<double, double>>;

void Fill(PolygonBuild& b, const BuilderPoints& points)
{
    for (const auto& p : points) ASSERT_EQ(b.Add(p.first, p.second), 1);
}

// The points walked from the first; the walk back from the last must give them reversed and
// both ends must have no outer link.
BuilderPoints Walk(const PolygonBuild& b)
{
    BuilderPoints forward, backward;
    for (PolygonBuildPoints* p = b.GetFirst(); p; p = p->getnext()) forward.push_back({p->getx(), p->gety()});
    for (PolygonBuildPoints* p = b.GetLast(); p; p = p->getprevious()) backward.insert(backward.begin(), {p->getx(), p->gety()});
    EXPECT_EQ(forward, backward);
    EXPECT_EQ((int)forward.size(), b.HowmanyPoints());
    if (b.GetFirst()) {
        EXPECT_EQ(b.GetFirst()->getprevious(), nullptr);
        EXPECT_EQ(b.GetLast()->getnext(), nullptr);
    }
    return forward;
}

const BuilderPoints kA{{1, 1}}, kThree{{0, 0}, {1, 0}, {2, 0}};

TEST(PolygonBuilderEditing, GrowingAtEitherEnd)
{
    PolygonBuild b;
    ASSERT_EQ(b.Add(1, 1), 1);
    ASSERT_EQ(b.AddToTop(0, 0), 1);
    EXPECT_EQ(Walk(b), (BuilderPoints{{0, 0}, {1, 1}}));
    PolygonBuild top;
    ASSERT_EQ(top.AddToTop(5, 5), 1);   // on an empty list it is both ends
    EXPECT_EQ(top.GetFirst(), top.GetLast());
    EXPECT_EQ(Walk(top), (BuilderPoints{{5, 5}}));
}

TEST(PolygonBuilderEditing, InsertAfterAPosition)
{
    struct Case {
        long index;
        int result;
        BuilderPoints after;
    } cases[] = {
        {0, 1, {{0, 0}, {9, 9}, {1, 0}, {2, 0}}},
        {2, 1, {{0, 0}, {1, 0}, {2, 0}, {9, 9}}},   // after the last: appended
        {3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {-5, 1, {{0, 0}, {9, 9}, {1, 0}, {2, 0}}},  // below 0 counts as 0
    };
    for (const Case& c : cases) {
        PolygonBuild b;
        Fill(b, kThree);
        EXPECT_EQ(b.InsertAfter(9, 9, c.index), c.result) << c.index;
        EXPECT_EQ(Walk(b), c.after) << c.index;
    }
    PolygonBuild empty;
    EXPECT_EQ(empty.InsertAfter(1, 1, 0), 0);
    // An append by InsertAfter keeps the last end: the next Add goes behind it.
    PolygonBuild b;
    Fill(b, kThree);
    b.InsertAfter(9, 9, 2);
    b.Add(7, 7);
    EXPECT_EQ(Walk(b).back(), (std::pair<double, double>{7, 7}));
}

TEST(PolygonBuilderEditing, RotationKeepsTheCyclicOrder)
{
    const BuilderPoints abcd{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    struct Case {
        long index;
        BuilderPoints after;
    } cases[] = {
        {2, {{3, 0}, {4, 0}, {1, 0}, {2, 0}}},
        {1, {{2, 0}, {3, 0}, {4, 0}, {1, 0}}},
        {3, abcd},   // the last node cannot come to the front
        {0, abcd},
        {-1, abcd},
    };
    for (const Case& c : cases) {
        PolygonBuild b;
        Fill(b, abcd);
        b.RotateToThisAsFirstOrLast(c.index);
        EXPECT_EQ(Walk(b), c.after) << c.index;
    }
}

TEST(PolygonBuilderEditing, DeletingAnEndLeavesTheLastPoint)
{
    PolygonBuild b;
    Fill(b, kThree);
    b.DeleteFirstPointIfMoreThanOne();
    EXPECT_EQ(Walk(b), (BuilderPoints{{1, 0}, {2, 0}}));
    b.DeleteLastPointIfMoreThanOne();
    EXPECT_EQ(Walk(b), (BuilderPoints{{1, 0}}));
    b.DeleteLastPointIfMoreThanOne();
    b.DeleteFirstPointIfMoreThanOne();
    EXPECT_EQ(Walk(b), (BuilderPoints{{1, 0}}));
    PolygonBuild empty;
    empty.DeleteFirstPointIfMoreThanOne();
    EXPECT_EQ(Walk(empty), BuilderPoints{});
}

TEST(PolygonBuilderEditing, ThinningNearEarlierPointsAndNearSegments)
{
    struct Case {
        const char* name;
        BuilderPoints points;
        bool segments;   // RemovePointsTooCloseToLinearSegments, else RemoveTooClosePoints
        double distance;
        int removed;
        BuilderPoints kept;
    } cases[] = {
        // (2.9, 0) lies within 1 of (2, 0); (3.5, 0) is 1.5 from (2, 0) and the removed point is
        // not compared.
        {"too close", {{0, 0}, {0.5, 0}, {2, 0}, {2.9, 0}, {3.5, 0}}, false, 1, 2, {{0, 0}, {2, 0}, {3.5, 0}}},
        {"at the distance", {{0, 0}, {1, 0}}, false, 1, 1, {{0, 0}}},
        {"against every earlier point", {{0, 0}, {5, 0}, {0, 0.5}}, false, 1, 1, {{0, 0}, {5, 0}}},
        // (5, 5.05) goes in the first pass; (10, 10) stays in the second.
        {"near a segment", {{0, 0}, {5, 5.05}, {10, 10}, {10, 20}}, true, 0.1, 1, {{0, 0}, {10, 10}, {10, 20}}},
        // A horizontal pair's box has no height: only a point exactly on the line qualifies.
        {"horizontal pair", {{0, 0}, {5, 0.05}, {10, 0}}, true, 0.1, 0, {{0, 0}, {5, 0.05}, {10, 0}}},
        {"on the horizontal line", {{0, 0}, {5, 0}, {10, 0}}, true, 0.1, 1, {{0, 0}, {10, 0}}},
        {"vertical pair", {{0, 0}, {0.05, 5}, {0, 10}}, true, 0.1, 0, {{0, 0}, {0.05, 5}, {0, 10}}},
        {"beyond the box", {{0, 0}, {12, 12.01}, {10, 10}}, true, 0.1, 0, {{0, 0}, {12, 12.01}, {10, 10}}},
        // Exactly at the distance stays (the test is strict).
        {"at the distance from the segment", {{0, 0}, {5, 3}, {10, 0}}, true, 3, 0, {{0, 0}, {5, 3}, {10, 0}}},
        // Each pass goes on from c after a deletion: the next triple starts there.
        {"runs of near points", {{0, 0}, {1, 1.01}, {2, 2}, {3, 3.01}, {4, 4}}, true, 0.1, 3, {{0, 0}, {4, 4}}},
        {"two points", {{0, 0}, {1, 1}}, true, 5, 0, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        PolygonBuild b;
        Fill(b, c.points);
        const int removed = c.segments ? b.RemovePointsTooCloseToLinearSegments(c.distance) : b.RemoveTooClosePoints(c.distance);
        EXPECT_EQ(removed, c.removed) << c.name;
        EXPECT_EQ(Walk(b), c.kept) << c.name;
    }
}

}  // namespace
