// Bubble and glyph radii: the six scalings measured along X and Y, shifted ranges, the
// modes that measure nothing, values outside the range or not numbers, and the scaling of
// a radius without a port.
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class BubbleRadii : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        canvas = std::make_unique<PrimitiveCanvas>(400, 400, false);
        // One world unit per pixel, so a radius in world units reads as pixels.
        canvas->port->World(0, 0, 400, 400);
    }
    std::unique_ptr<PrimitiveCanvas> canvas;
};

TEST_F(BubbleRadii, ModesAsOneTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double v, min, max;
        int mode;
        int radius;
        const char* why;
    } cases[] = {
        {10, 10, 100, 1, 10, "linear: a tenth of the largest radius"},
        {100, 10, 100, 1, 100, "linear: the largest"},
        {-10, -10, 90, 1, 1, "a negative minimum shifts the range: 0, then 1 pixel"},
        {40, -10, 90, 1, 50, "shifted: 50 of 100"},
        {10, 10, 100, 2, 8, "logarithmic: log10 1.2 of the largest"},
        {10, 10, 100, 4, 28, "square root of log10 1.2"},
        {10, 10, 100, 6, 43, "cube root of log10 1.2"},
        {25, 0, 100, 3, 50, "area: a quarter of the value, half the radius"},
        {12.5, 0, 100, 5, 50, "volume: an eighth of the value, half the radius"},
        {50, 0, 100, 0, 1, "mode 0 measures nothing"},
        {50, 0, 100, 9, 9, "mode 9 gives itself"},
        {50, 0, 100, -3, 1, "a negative mode gives 1"},
        {50, 50, 50, 1, 1, "equal ends"},
        // Outside the range or not numbers: never the root of a negative number.
        {200, 10, 100, 3, 100, "above the range: taken at its end"},
        {-50, 10, 100, 4, 28, "below the range: taken at its start"},
        {nan, 0, 100, 3, 1, "a value that is not a number"},
        {50, 0, inf, 1, 1, "a range that is not finite"},
        {50, nan, 100, 5, 1, "a minimum that is not a number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRadiusOfCircleMeasureX(c.v, c.min, c.max, 0, 100, c.mode, canvas->port), c.radius) << c.why;
        EXPECT_EQ(GetRadiusOfCircleMeasureY(c.v, c.min, c.max, 0, 100, c.mode, canvas->port), c.radius) << c.why;
    }
}

TEST_F(BubbleRadii, MeasuredOnTheDevicesScale)
{
    // Half the pixels per world unit along X: the radius in pixels halves; Y is untouched.
    canvas->port->World(0, 0, 800, 400);
    EXPECT_EQ(GetRadiusOfCircleMeasureX(100, 10, 100, 0, 100, 1, canvas->port), 50);
    EXPECT_EQ(GetRadiusOfCircleMeasureY(100, 10, 100, 0, 100, 1, canvas->port), 100);
}

TEST_F(BubbleRadii, ScalingARadiusWithoutAPort)
{
    struct Case {
        double v;
        int mode;
        int radius;
    } cases[] = {
        {0, 1, 10},     // f = 1/6
        {100, 1, 60},   // f = 1
        {0, 2, 13},     // 60 log10(10/6)
        {100, 2, 60},
        {0, 3, 24},     // 60 sqrt(1/6)
        {0, 4, 28},     // 60 sqrt(log10(10/6))
        {0, 5, 33},     // 60 cbrt(1/6)
        {0, 6, 36},     // 60 cbrt(log10(10/6))
        {0, 7, 60},     // other modes: the radius as it is
    };
    for (const Case& c : cases) EXPECT_EQ(GetRadiusOfCircleAllSameScale(c.v, 0, 100, 60, c.mode), c.radius) << c.mode;
    EXPECT_EQ(GetRadiusOfCircleAllSameScale(5, 3, 3, 60, 1), 60) << "an empty range scales by 1";
    EXPECT_EQ(GetRadiusOfCircleAllSameScale(0, 0, 100, -60, 1), 0) << "never negative";
}

} // namespace
