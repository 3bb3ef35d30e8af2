// Side values of an axis description with their repairs and log lines, the choice of the
// items across the side, plain ranges, tick length scaling, the coordinate system of two
// axes on a port, the next major position with its zero snap, and the walk guard.
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/draw/AxisWalk.h"
#include "graphics/axes/tests/AxisDrawFixture.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using axis_draw_test::Item;

namespace {

// Checks the number side of axis drawing without rendering a picture: which ranges, steps and
// midpoints an axis description yields, and how a port moves along them. Tests fill a description
// with items, ask for one side's values through a small result struct, and compare them with
// hand-computed figures. Log text is shared state that accumulates between calls, so tests that
// count messages empty it first. The headless application object has to exist for the whole of
// each test.
class AxisRanges : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        // Teardown mirrors SetUp: the application object goes first, then the scratch folder
        // fixture beneath it.
        DisposeTheHeadlessApplicationObject();
        ScratchFolderTest::TearDown();
    }
    // Lower X 0..10 step 2, upper X 100..200 step 20, left Y 0..50 step 10, right Y -1..1 step 0.5.
    static void FillFour(AxisProperty* p)
    {
        p->InsertLowerXAxis(Item(0, 10, 2));
        p->InsertUpperXAxis(Item(100, 200, 20));
        p->InsertLeftYAxis(Item(0, 50, 10));
        p->InsertRightYAxis(Item(-1, 1, 0.5));
    }
    struct Side {
        int ok;
        double xmin, xmax, xstep, xmid, ymin, ymax, ystep, ymid;
    };
    static Side Values(AxisProperty* p, int side)
    {
        // Zeroing the struct means an output the call leaves unwritten reads as 0 rather than as
        // stack garbage.
        Side s{};
        // The pointers go in x, y pairs: minima, maxima, steps, midpoints. All are double
        // pointers, so a swapped pair would still compile. The cast lets tests pass side numbers
        // outside the four axes, such as 6 or 7.
        s.ok = p->GetAxisExtremalValuesAndStepAndMidpoints(static_cast<WhichAxisAreWeGoingToDraw>(side), &s.xmin, &s.ymin, &s.xmax,
                                                           &s.ymax, &s.xstep, &s.ystep, &s.xmid, &s.ymid);
        return s;
    }
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        // The search resumes one character after each hit, so overlapping matches count too.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(AxisRanges, SideValuesRepairEmptyInvertedAndStepLessRanges)
{
    struct Case {
        double min, max, step;
        double xmin, xmax, xstep, xmid;
        const char* log;
    };
    // An empty or inverted range becomes the stored maximum plus and minus 0.5 with step 0.1, so 8
    // to 2 gives 1.5 to 2.5. The midpoint still comes from the stored ends: (8 + 2) / 2 = 5. A
    // zero or negative step becomes a fifth of the range: 50 / 5 = 10.
    const Case cases[] = {
        {5, 5, 1, 4.5, 5.5, 0.1, 5, "DrawXYAxis xmin >= xmax"},
        {8, 2, 1, 1.5, 2.5, 0.1, 5, "DrawXYAxis xmin >= xmax"},
        {0, 50, 0, 0, 50, 10, 25, "DrawXYAxis xstep == 0"},
        {0, 50, -3, 0, 50, 10, 25, "DrawXYAxis xstep == 0"},
        {0, 50, 5, 0, 50, 5, 25, nullptr},
    };
    for (const Case& c : cases) {
        AxisProperty p;
        FillFour(&p);
        p.GetLowerXAxis()->SetAxisExtremalValue(c.min, c.max, c.step);
        // Discards earlier messages, so the count below covers this one call.
        TakeLog();
        Side s = Values(&p, 0);
        std::string log = TakeLog();
        EXPECT_EQ(s.ok, 1);
        EXPECT_DOUBLE_EQ(s.xmin, c.xmin) << c.min << " " << c.max;
        EXPECT_DOUBLE_EQ(s.xmax, c.xmax);
        EXPECT_DOUBLE_EQ(s.xstep, c.xstep);
        EXPECT_DOUBLE_EQ(s.xmid, c.xmid);
        if (c.log)
            EXPECT_EQ(Count(log, c.log), 1) << log;
        else
            EXPECT_EQ(log.find("DrawXYAxis"), std::string::npos) << log;
        // The items are not changed.
        EXPECT_EQ(p.GetLowerXAxis()->GetMin(), c.min);
        EXPECT_EQ(p.GetLowerXAxis()->GetStep(), c.step);
    }
}

TEST_F(AxisRanges, TheItemsAcrossTheSideFollowStatesAndSynchronization)
{
    AxisProperty p;
    FillFour(&p);
    // Both Y on: the left Y gives the vertical values of X sides.
    EXPECT_EQ(Values(&p, 0).ymax, 50);
    EXPECT_EQ(Values(&p, 1).xmax, 200);
    EXPECT_EQ(Values(&p, 1).ymax, 50);
    // Left Y off, right Y on: the right Y; unless the left Y is synchronized.
    p.GetLeftYAxis()->SetAxisState(0);
    EXPECT_EQ(Values(&p, 0).ymax, 1);
    p.GetLeftYAxis()->IsSynchronized(1);
    EXPECT_EQ(Values(&p, 0).ymax, 50);
    // All off: the first.
    p.GetLeftYAxis()->IsSynchronized(0);
    p.GetRightYAxis()->SetAxisState(0);
    EXPECT_EQ(Values(&p, 0).ymax, 50);
    // Y sides mirror it with the X items.
    p.GetLowerXAxis()->SetAxisState(0);
    EXPECT_EQ(Values(&p, 2).xmax, 200);
    // A side reads its own item even when that item is off: the right Y was switched off above,
    // yet its maximum of 1 is returned.
    EXPECT_EQ(Values(&p, 3).ymax, 1);
    EXPECT_EQ(Values(&p, 3).xmax, 200);
    // An unknown side number answers 0 with the default values and no midpoints.
    Side s = Values(&p, 6);
    EXPECT_EQ(s.ok, 0);
    EXPECT_EQ(s.xmax, 10);
    EXPECT_EQ(s.xmid, UNDEFINED_VALUE);
}

TEST_F(AxisRanges, TwoItemsServeEverySideAndUndefinedRangesAnswerZero)
{
    AxisProperty p;
    p.InsertLowerXAxis(Item(0, 10, 2));
    p.InsertLeftYAxis(Item(0, 50, 10));
    // With one X and one Y item the side number no longer matters, so even 7 succeeds here, while
    // 6 fails with four items.
    for (int side : {0, 1, 2, 3, 7}) {
        Side s = Values(&p, side);
        EXPECT_EQ(s.ok, 1) << side;
        EXPECT_EQ(s.xmax, 10);
        EXPECT_EQ(s.ymax, 50);
        EXPECT_EQ(s.xmid, 5);
    }
    // One undefined end on X fails the whole call and leaves both midpoints undefined, although
    // the Y range is intact.
    p.GetLowerXAxis()->SetMin(UNDEFINED_VALUE);
    Side s = Values(&p, 0);
    EXPECT_EQ(s.ok, 0);
    EXPECT_EQ(s.xmid, UNDEFINED_VALUE);
    EXPECT_EQ(s.ymid, UNDEFINED_VALUE);
    double x0, x1, y0, y1;
    EXPECT_EQ(p.GetAxisExtremalValues(&x0, &y0, &x1, &y1), 0);
    p.GetLowerXAxis()->SetMin(-1);
    EXPECT_EQ(p.GetAxisExtremalValues(&x0, &y0, &x1, &y1), 1);
    EXPECT_EQ(x0, -1);
    EXPECT_EQ(y1, 50);
    // An empty description has nothing to draw.
    AxisProperty empty;
    EXPECT_EQ(Values(&empty, 0).ok, 0);
}

TEST_F(AxisRanges, TickScalersMakeTicksEquallyLongOnTheShorterSide)
{
    AxisProperty p;
    FillFour(&p);
    longRect plot{0, 200, 0, 400};   // top, bottom, left, right
    p.SetupTheTickLengthScaling(&plot, 0.1, 0.1);
    EXPECT_DOUBLE_EQ(p.GetLowerXAxis()->GetTickLengthScaler(), 1.0);
    EXPECT_DOUBLE_EQ(p.GetUpperXAxis()->GetTickLengthScaler(), 1.0);
    // Y ticks run across the width and X ticks along the height. The plot is 400 wide and 200
    // high, so Y ticks shrink by 200 / 400 = 0.5 to match the X ticks.
    EXPECT_DOUBLE_EQ(p.GetLeftYAxis()->GetTickLengthScaler(), 0.5);
    EXPECT_DOUBLE_EQ(p.GetRightYAxis()->GetTickLengthScaler(), 0.5);
    longRect tall{0, 400, 0, 100};
    p.SetupTheTickLengthScaling(&tall, 0, 0);
    EXPECT_DOUBLE_EQ(p.GetLowerXAxis()->GetTickLengthScaler(), 0.25);
    EXPECT_DOUBLE_EQ(p.GetLeftYAxis()->GetTickLengthScaler(), 1.0);
    longRect empty{0, 0, 0, 100};
    p.SetupTheTickLengthScaling(&empty, 0, 0);
    // A plot without height has no usable ratio, so the scaler falls back to 1.
    EXPECT_DOUBLE_EQ(p.GetLowerXAxis()->GetTickLengthScaler(), 1.0);
}

TEST_F(AxisRanges, CoordinateSystemOfTwoAxes)
{
    GraphicsPort port(longRect{0, 100, 0, 100});
    port.World(0, 0, 1, 1);
    AxisProperty p;
    FillFour(&p);
    p.GetUpperXAxis()->SetAxisReverseFlag(1);
    p.GetUpperXAxis()->SetAxisExtremalValue(1, 1000, 1);
    p.GetUpperXAxis()->SetAxisScale(kLogAxisScale);
    p.GetRightYAxis()->SetAxisScale(kLogAxisScale);   // -1 to 1: the port refuses
    port.SetAxisCoordinateSystem(&p, kUpperXAxis, kRightYAxis);
    int rx, ry, lx, ly;
    port.GetPortInverseAndLogStatus(&rx, &ry, &lx, &ly);
    EXPECT_EQ(rx, 1);
    EXPECT_EQ(ry, 0);
    EXPECT_EQ(lx, 1);
    EXPECT_EQ(ly, 0);
    // Choosing two plain linear axes must also clear the reverse and log flags left by the
    // previous pair.
    port.SetAxisCoordinateSystem(&p, kLowerXAxis, kLeftYAxis);
    port.GetPortInverseAndLogStatus(&rx, &ry, &lx, &ly);
    EXPECT_EQ(rx + ry + lx + ly, 0);
    // A description missing an item changes nothing.
    port.AxisOrientation(1, 1);
    AxisProperty partial;
    partial.InsertLowerXAxis(Item(0, 1, 1));
    port.SetAxisCoordinateSystem(&partial, kLowerXAxis, kLeftYAxis);
    port.GetPortInverseAndLogStatus(&rx, &ry, &lx, &ly);
    EXPECT_EQ(rx, 1);
    EXPECT_EQ(ry, 1);
}

TEST_F(AxisRanges, NextMajorPositionsSnapToZero)
{
    GraphicsPort port(longRect{0, 100, 0, 100});
    AxisPropertyItem item;
    struct Case {
        double position, step, next;
    };
    // In the first row the plain sum is about 2.8e-17, which must become exactly 0. A step of 0
    // advances by 1, so 3 goes to 4.
    const Case cases[] = {
        {-0.09999999999999998, 0.1, 0.0}, {-0.1, -0.1, -0.2}, {0.09999999999999998, -0.1, 0.0}, {3, 0, 4}, {2, 0.5, 2.5},
    };
    for (const Case& c : cases) {
        double next = port.GetNextMajorStepPosForAxis(&item, c.position, c.step);
        EXPECT_EQ(next, c.next) << c.position << " by " << c.step;
        // Negative zero compares equal to 0.0, so the sign bit needs its own check; the third row
        // approaches zero from above.
        if (c.next == 0) {
            EXPECT_FALSE(std::signbit(next));
        }
    }
    // Stepping from -0.3 reaches zero exactly.
    double v = -0.3;
    // Plain addition would give about -0.2, then -0.09999999999999998, then 2.8e-17 instead of 0.
    for (int i = 0; i < 3; ++i) v = port.GetNextMajorStepPosForAxis(&item, v, 0.1);
    EXPECT_EQ(v, 0.0);
}

TEST_F(AxisRanges, WalksThatCannotEndAreRefused)
{
    const double inf = INFINITY;
    EXPECT_EQ(AxisWalkCanStart(0, 10, 1, "grid"), 1);
    EXPECT_EQ(AxisWalkCanStart(10, 0, 1, "grid"), 1);   // ends at once
    TakeLog();
    EXPECT_EQ(AxisWalkCanStart(-inf, 10, 1, "grid"), 0);
    EXPECT_EQ(AxisWalkCanStart(-1e300, 1e300, 1, "grid"), 0);
    // Doubles near 1e15 are 0.125 apart, so adding 1e-3 leaves the position unchanged and the walk
    // would never move.
    EXPECT_EQ(AxisWalkCanStart(1e15, 1e15 + 1, 1e-3, "grid"), 0);
    EXPECT_EQ(AxisWalkCanStart(0, 10, std::nan(""), "grid"), 0);
    EXPECT_EQ(AxisWalkCanStart(0, 10, 0, "grid"), 0);
    // Each of the five refusals above logs one line carrying the walk's name.
    EXPECT_EQ(Count(TakeLog(), "grid refused"), 5);
    // The second argument rounds back to 1e15, so the step made no progress.
    EXPECT_EQ(AxisWalkAdvances(1e15, 1e15 + 1e-3, 1e-3), 0);
    EXPECT_EQ(AxisWalkAdvances(1, 2, 1), 1);
}

}   // namespace
