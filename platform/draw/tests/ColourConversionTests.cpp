// The colour conversions with 16-bit components and the angle of a point about a rectangle.
#include "platform/draw/QuickDraw.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool WithinUnits(const RGBColor& a, const RGBColor& b, int units)
{
    return std::abs(a.red - b.red) <= units && std::abs(a.green - b.green) <= units &&
           std::abs(a.blue - b.blue) <= units;
}

// A hue kept in 1/65535 of a turn is half a unit off at most, which moves a component by
// up to 6 x 0.5 units of 65535 through the six sectors: three units, not one.
constexpr int kHueRoundTripUnits = 3;

} // namespace

TEST(ColourConversions, RoundTripsHoldWithinTheHuesResolution)
{
    const RGBColor colours[] = {{0, 0, 0},          {65535, 65535, 65535}, {65535, 0, 0},   {0, 40000, 12345},
                                {1234, 5678, 9012}, {32768, 32768, 32768}, {65535, 0, 65535}, {65535, 1, 65534}};
    for (const RGBColor& c : colours) {
        HSLColor hsl{};
        HSVColor hsv{};
        RGBColor back{};
        RGB2HSL(&c, &hsl);
        HSL2RGB(&hsl, &back);
        EXPECT_TRUE(WithinUnits(c, back, kHueRoundTripUnits)) << c.red << " " << c.green << " " << c.blue;
        RGB2HSV(&c, &hsv);
        HSV2RGB(&hsv, &back);
        EXPECT_TRUE(WithinUnits(c, back, kHueRoundTripUnits)) << c.red << " " << c.green << " " << c.blue;
        // Inks are the complements.
        const CMYColor ink{static_cast<uint16_t>(65535 - c.red), static_cast<uint16_t>(65535 - c.green),
                           static_cast<uint16_t>(65535 - c.blue)};
        CMY2RGB(&ink, &back);
        EXPECT_TRUE(WithinUnits(c, back, 0));
    }
    const CMYColor cyan{65535, 0, 0};
    RGBColor rgb{};
    CMY2RGB(&cyan, &rgb);
    EXPECT_TRUE(WithinUnits(rgb, RGBColor{0, 65535, 65535}, 0));
}

TEST(ColourConversions, AnglesRunClockwiseFromTwelveInTheRectanglesProportions)
{
    const Rect square{0, 0, 100, 100}, wide{0, 0, 100, 400};
    const struct {
        const Rect* rect;
        Point point;   // v, h
        int16_t angle;
    } cases[] = {{&square, {0, 50}, 0},    {&square, {50, 100}, 90}, {&square, {100, 50}, 180},
                 {&square, {50, 0}, 270},  {&square, {0, 100}, 45},  {&square, {100, 100}, 135},
                 {&square, {100, 0}, 225}, {&square, {0, 0}, 315},   {&wide, {0, 400}, 45},
                 {&wide, {100, 0}, 225},   {&wide, {50, 200}, 0},    {&square, {1, 50}, 0}};
    for (const auto& c : cases) {
        int16_t angle = -1;
        PtToAngle(c.rect, c.point, &angle);
        EXPECT_EQ(angle, c.angle) << c.point.v << "," << c.point.h;
    }
}
