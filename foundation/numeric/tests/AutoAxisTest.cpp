/*
 * Pins the axis limits and tick steps computed from a data minimum and maximum, by comparing them
 * with worked results. The table tests run one AutoAxis object through all their rows, so a row
 * also shows that earlier calls leave nothing behind that changes its result. Ordinary ranges come
 * first, then undefined, huge and nearly equal ends, where a careless step could stall a tick
 * loop. The free functions for exact end points and logarithmic decades are checked last, through
 * their output pointers.
 */
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The second argument acts as a power of ten: with 1 the unit is 10, so 97.5 goes up to 100, and
// with 0 it is 1. Rounding down goes toward minus infinity, so -7.3 gives -8, not -7.
TEST(AutoAxis, RoundingHelpers)
{
    AutoAxis a;
    EXPECT_DOUBLE_EQ(a.round_down(-7.3, 0), -8);
    EXPECT_DOUBLE_EQ(a.round_down(-7.0, 0), -7);
    EXPECT_DOUBLE_EQ(a.round_down(3.2, 1), 0);
    EXPECT_DOUBLE_EQ(a.round_up(97.5, 1), 100);
    EXPECT_DOUBLE_EQ(a.round_up(18, 0), 18);
    EXPECT_DOUBLE_EQ(a.round_to_decimal(345), 300);
    EXPECT_DOUBLE_EQ(a.auto_round_down(345), 100);
    EXPECT_DOUBLE_EQ(a.auto_round_up(345), 1000);
    EXPECT_DOUBLE_EQ(a.auto_round_up(100), 100);
}

// Equal ends are widened by 1 on both sides, so 5 and 5 give 4 to 6. A maximum below the minimum
// is dropped: 5 and 3 give 5 to 6.
TEST(AutoAxis, RangeTable)
{
    struct Case {
        double min, max, axisMin, axisMax, step;
    } cases[] = {
        {3.2, 97.5, 0, 100, 10},
        {0.12, 0.38, 0.1, 0.4, 0.05},
        {1, 4.1, 1, 4.5, 0.5},
        {-7.3, 2.1, -8, 3, 1},
        {5, 5, 4, 6, 0.5},
        {0, 0, -1, 1, 0.5},
        {-2.5, -2.5, -3.5, -1.5, 0.5},
        {5, 3, 5, 6, 0.1},
        {1e-31, 2e-31, 1e-31 - 0.5, 2e-31 + 0.5, 0.25},
    };
    AutoAxis a;
    for (const Case& c : cases) {
        double lo = -1, hi = -1, step = -1;
        a.get_autorange(c.min, c.max, &lo, &hi, &step);
        EXPECT_NEAR(lo, c.axisMin, 1e-12) << c.min << " " << c.max;
        EXPECT_NEAR(hi, c.axisMax, 1e-12) << c.min << " " << c.max;
        EXPECT_NEAR(step, c.step, 1e-12) << c.min << " " << c.max;
    }
}

// One unusable end is enough to discard the other: the axis then runs from UNSET_MAXIMUM to
// UNSET_MINIMUM, in twenty steps.
TEST(AutoAxis, UndefinedEndsGiveTheWidestRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double min, max;
    } cases[] = {
        {UNDEFINED_VALUE, 1},      {1, UNDEFINED_VALUE}, {UNSET_MINIMUM, UNSET_MAXIMUM},
        {UNSET_MINIMUM, 5},        {0, UNSET_MAXIMUM},   {nan, 1},
        {1, nan},                  {-inf, 1},            {1, inf},
    };
    AutoAxis a;
    for (const Case& c : cases) {
        double lo, hi, step;
        a.get_autorange(c.min, c.max, &lo, &hi, &step);
        EXPECT_EQ(lo, -1.7976931348623156e306) << c.min << " " << c.max;
        EXPECT_EQ(hi, 1.7976931348623156e306);
        EXPECT_EQ(step, 1.7976931348623156e305);
    }
}

// Where m ± 1 is m the axis still has extent, so a tick loop ends.
TEST(AutoAxis, HugeTiesAreWidened)
{
    // Doubles near 1e17 are 16 apart, so adding 1 changes nothing; the widening is a millionth of
    // the magnitude instead, here 1e11.
    AutoAxis a;
    for (double m : {1e300, -1e300, 1e17}) {
        for (int reversed = 0; reversed < 2; reversed++) {
            double lo, hi, step;
            a.get_autorange(m, reversed ? m - std::fabs(m) / 2 : m, &lo, &hi, &step);
            double d = std::fabs(m) * 1e-6;
            EXPECT_DOUBLE_EQ(lo, m - d) << m;
            EXPECT_DOUBLE_EQ(hi, m + d) << m;
            EXPECT_NEAR(step, 2 * d / 10, d * 1e-6) << m;
            int ticks = 0;
            // About eleven ticks are expected; the cap of 100 makes a step too small to move t
            // fail the test instead of hanging it.
            for (double t = lo; t <= hi && ticks < 100; t += step) ticks++;
            EXPECT_LT(ticks, 100);
        }
    }
    double lo, hi, step;
    // The spread of 3.4e308 exceeds the largest double, so a plain max - min would be infinite.
    a.get_autorange(-1.7e308, 1.7e308, &lo, &hi, &step);
    EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi) && std::isfinite(step) && step > 0);
}

// Ends that differ only in their last places are one value: ticks a unit of the last place
// apart would all carry the same label, and adding such a step to a tick may leave it
// where it was. A spread the digits can hold keeps its own rounded range.
TEST(AutoAxis, EndsApartOnlyByRoundingAreOneValue)
{
    const double next = std::nextafter(1.85, 2.0);
    struct Case {
        double min, max, axisMin, axisMax, step;
    } cases[] = {
        {1.85, next, 0.85, next + 1, 0.5},
        {1.85, 1.85 + 1e-14, 0.85, 2.85 + 1e-14, 0.5},
        {-3, std::nextafter(-3.0, 0.0), -4, -2, 0.5},
        {1e6, 1e6 + 1e-6, 1e6, 1e6 + 1.5e-6, 5e-7},
        {0, 1e-20, 0, 1e-20, 5e-21},
    };
    AutoAxis a;
    for (const Case& c : cases) {
        double lo, hi, step;
        a.get_autorange(c.min, c.max, &lo, &hi, &step);
        // The tolerance scales with the row, since a fixed 1e-12 would accept almost anything for
        // an axis that ends at 1e-20.
        const double near = 1e-12 * (std::fabs(c.axisMin) + std::fabs(c.axisMax)) + 1e-9 * c.step;
        EXPECT_NEAR(lo, c.axisMin, near) << c.min << " " << c.max;
        EXPECT_NEAR(hi, c.axisMax, near) << c.min << " " << c.max;
        EXPECT_NEAR(step, c.step, 1e-9 * c.step) << c.min << " " << c.max;
        int ticks = 0;
        for (double t = lo; t <= hi && ticks < 100; t += step) ticks++;
        EXPECT_LT(ticks, 100) << c.min << " " << c.max;
    }
    EXPECT_TRUE(AxisEndsDifferOnlyByRounding(0, 0));
    EXPECT_TRUE(AxisEndsDifferOnlyByRounding(1.85, next));
    // Near 1 a gap of 1e-12 is some 4500 representable steps, whereas the 1e-14 above 1.85 is
    // about 45 and still counts as rounding.
    EXPECT_FALSE(AxisEndsDifferOnlyByRounding(1, 1 + 1e-12));
    EXPECT_FALSE(AxisEndsDifferOnlyByRounding(0, 1e-300));
    EXPECT_FALSE(AxisEndsDifferOnlyByRounding(1, std::numeric_limits<double>::infinity()));
}

TEST(AutoAxis, ExactEndPoints)
{
    double amin, amax, first, last, step;
    GetAxisDFPParaWithExactEndPoints(3.2, 97.5, &amin, &amax, &first, &last, &step);
    EXPECT_DOUBLE_EQ(amin, 3.2);
    EXPECT_DOUBLE_EQ(amax, 97.5);
    EXPECT_DOUBLE_EQ(first, 10);
    EXPECT_DOUBLE_EQ(last, 90);
    EXPECT_DOUBLE_EQ(step, 10);
    // No rounded tick strictly inside: the data's own ends and a fifth of the range.
    GetAxisDFPParaWithExactEndPoints(5, 5, &amin, &amax, &first, &last, &step);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 5);
    // A fifth of a zero range is 0, so a loop advancing by this step would never move.
    EXPECT_EQ(step, 0);
}

TEST(AutoAxis, LogScaleDecades)
{
    double xl, xh, yl, yh;
    GetPolishedMinMaxValuesForLogScale(3, 250, 0, 5, &xl, &xh, &yl, &yh);
    EXPECT_DOUBLE_EQ(xl, 1);
    EXPECT_DOUBLE_EQ(xh, 1000);
    // Zero has no logarithm, so both y limits come back undefined although 5 alone would be
    // usable.
    EXPECT_EQ(yl, UNDEFINED_VALUE);
    EXPECT_EQ(yh, UNDEFINED_VALUE);
    GetPolishedMinMaxValuesForLogScale(50, 100, 0.05, 0.5, &xl, &xh, &yl, &yh);
    EXPECT_DOUBLE_EQ(xl, 10);
    EXPECT_DOUBLE_EQ(xh, 100);
    // log10(0.05) is about -1.3, which truncates to -1 and gives 0.1.
    EXPECT_DOUBLE_EQ(yl, 0.1);   // the low end truncates toward zero
    EXPECT_DOUBLE_EQ(yh, 1);
}

}  // namespace
