// The logarithmic colour ramps, the tick timer and the ellipse direction of a pie angle.
#include "numerics/geometry/EllipseAngles.h"
#include "numerics/geometry/LogColourRamps.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(LogColourRamps, RampAndInverse)
{
    // The figures follow 100 (10^t - 1) / 9 with t the fraction of the range: at t = 0.5 that is
    // 100 × 2.16228 / 9 = 24.0253.
    const double expected[] = {0, 8.6475, 24.0253, 51.3713, 100};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(GetValueForLogRamp(0, 100, 25.0 * i), expected[i], 5e-5) << i;
    EXPECT_NEAR(GetValueForLogRampInverse(0, 100, 24.025307335204214), 50, 1e-9);
    for (double v : {0.0, 3.0, 42.0, 99.0}) EXPECT_NEAR(GetValueForLogRampInverse(0, 100, GetValueForLogRamp(0, 100, v)), v, 1e-9);
    // An empty range has no fraction to compute, so both directions hand the value back unchanged.
    EXPECT_EQ(GetValueForLogRamp(5, 5, 7), 7);
    EXPECT_EQ(GetValueForLogRampInverse(5, 5, 7), 7);
}

TEST(LogColourRamps, PaletteIndexOnALogarithmicScale)
{
    struct Case {
        double min, max, value;
        int index;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The index is 255 times the logarithmic fraction: 10 lies a third of the way from 1 to 1000,
    // giving 85. A range without a usable logarithm or width gives 0 even for a value at its
    // maximum, so that test must come before the clamp to 255.
    for (Case c : {Case{1, 1000, 10, 85}, {1, 1000, 31.6, 127}, {1, 1000, 1000, 255}, {1, 1000, 1001, 255}, {1, 1000, 0.5, 0},
                   {0, 1000, 500, 0}, {0, 1000, 1000, 0}, {10, 10, 10, 0}, {1, 1000, nan, 0}, {nan, 1000, 10, 0},
                   {1, nan, 10, 0}})
        EXPECT_EQ(GetLogColorIndex0_255ForValue(c.min, c.max, c.value), c.index) << c.min << " " << c.max << " " << c.value;
}

TEST(LogColourRamps, TimeKeeperCountsTicksOf1666Milliseconds)
{
    // The fake clock must be in place before the timer starts. Sixty ticks of 16.66 ms make 0.9996
    // s, not a full second.
    UseFakeClock(1000);
    TimeKeeper keeper;
    keeper.StartTimer();
    AdvanceFakeTicks(60);
    EXPECT_NEAR(keeper.TimeElapsed(), 0.9996, 1e-12);
    UseRealClock();
}

TEST(EllipseAngles, DirectionsOnCirclesAndFlattenedEllipses)
{
    const DFPRect circle{0, 100, 0, 100};       // top, bottom, left, right
    const DFPRect flat{0, 40, 0, 200};
    // Compass angle 0 comes back as 360, so callers must not expect 0 for north.
    EXPECT_DOUBLE_EQ(GetAngleCorrectedForEllipseShape(0, circle), 360);
    EXPECT_NEAR(GetAngleCorrectedForEllipseShape(45, circle), 45, 1e-6);
    EXPECT_NEAR(GetAngleCorrectedForEllipseShape(300, circle), 300, 1e-6);
    EXPECT_DOUBLE_EQ(GetAngleCorrectedForEllipseShape(90, flat), 90);
    EXPECT_DOUBLE_EQ(GetAngleCorrectedForEllipseShape(180, flat), 180);
    // Other directions move towards east and west but keep their quadrant.
    const double a = GetAngleCorrectedForEllipseShape(45, flat);
    // The height is 0.2 of the width, so 45 degrees turns to about 78.7, close to east.
    EXPECT_GT(a, 45);
    EXPECT_LT(a, 90);
    const double b = GetAngleCorrectedForEllipseShape(135, flat);
    EXPECT_GT(b, 90);
    EXPECT_LT(b, 135);
    // atan2(0.2 tan 45) in compass terms.
    EXPECT_NEAR(a, 90 - std::atan(0.2) * 180 / M_PI, 1e-4);
}

} // namespace
