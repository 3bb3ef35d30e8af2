// The palette builder's arithmetic, headless: the output adjustment, scale and wheel
// colours, rotation and reversal, the marker a press drags, points along a polyline, the
// value mapping and the typed level count.
#include "dialogs/palette/PaletteMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool PaletteNear(const RGBColor& a, const RGBColor& b, int tolerance)
{
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

RGBColor PaletteRoundTrip(const RGBColor& c)
{
    HSLColor hsl{};
    RGBColor back{};
    RGB2HSL(&c, &hsl);
    HSL2RGB(&hsl, &back);
    return back;
}

} // namespace

TEST(PaletteMath, TheOutputAdjustmentShiftsLightnessAndScalesSaturation)
{
    const RGBColor colours[] = {{65535, 0, 0}, {1000, 30000, 50000}, {32768, 32768, 32768}, {0, 0, 0}};
    for (const RGBColor& c : colours) {
        EXPECT_TRUE(PaletteNear(AdjustPaletteColour(c, 50, 101), PaletteRoundTrip(c), 1));
        EXPECT_TRUE(PaletteNear(AdjustPaletteColour(c, 50, 100), PaletteRoundTrip(c), 1));
        const RGBColor grey = AdjustPaletteColour(c, 50, 0);
        EXPECT_EQ(grey.red, grey.green);
        EXPECT_EQ(grey.green, grey.blue);
    }
    // Colours of half lightness (the pure hues, mid grey) go to black at 0 and white at 100;
    // darker and lighter ones shift as far and are clamped.
    for (const RGBColor& c : {RGBColor{65535, 0, 0}, RGBColor{0, 65535, 65535}, RGBColor{32768, 32768, 32768}}) {
        EXPECT_TRUE(PaletteNear(AdjustPaletteColour(c, 0, 100), RGBColor{0, 0, 0}, 0));
        EXPECT_TRUE(PaletteNear(AdjustPaletteColour(c, 100, 100), RGBColor{65535, 65535, 65535}, 0));
    }
    EXPECT_TRUE(PaletteNear(AdjustPaletteColour(RGBColor{60000, 60000, 60000}, 90, 100), RGBColor{65535, 65535, 65535}, 0));
    EXPECT_TRUE(PaletteNear(AdjustPaletteColour(RGBColor{6000, 6000, 6000}, 10, 100), RGBColor{0, 0, 0}, 0));
    // 60 lifts a mid grey by a tenth of full scale.
    const RGBColor lifted = AdjustPaletteColour(RGBColor{32768, 32768, 32768}, 60, 100);
    EXPECT_NEAR(lifted.red, 32768 + 6553, 2);
}

TEST(PaletteMath, ScaleLevelsHaveTheirColours)
{
    const struct {
        int scale, level;
        RGBColor colour;
    } cases[] = {
        {1, 0, {0, 0, 0}},           {1, 128, {32768, 32768, 32768}}, {1, 255, {65280, 65280, 65280}},
        {2, 128, {32768, 0, 0}},     {5, 255, {0, 65280, 0}},         {6, 128, {0, 0, 32768}},
        {7, 0, {65535, 65535, 65535}}, {7, 255, {255, 65535, 65535}}, {8, 128, {65535, 32767, 65535}},
        {9, 255, {65535, 65535, 255}}, {10, 0, {0, 0, 0}},            {3, 200, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const RGBColor got = PaletteScaleLevelColour(c.scale, c.level, 0);
        EXPECT_TRUE(PaletteNear(got, c.colour, 0)) << c.scale << " " << c.level;
    }
    // The hue scale at hue 0 runs from black through red to white.
    EXPECT_TRUE(PaletteNear(PaletteScaleLevelColour(10, 128, 0), RGBColor{65535, 1, 1}, 2));
    EXPECT_TRUE(PaletteNear(PaletteScaleLevelColour(10, 255, 0), RGBColor{65535, 65025, 65025}, 2));
}

TEST(PaletteMath, WheelPointsGiveHueFromTheAngleAndSaturationFromTheRadius)
{
    const Rect item{40, 150, 380, 490};   // the wheel inside it: 260 pixels, centre (210, 320)
    RGBColor expected{};
    const HSVColor top{16380, 65535, 65535};
    HSV2RGB(&top, &expected);
    EXPECT_TRUE(PaletteNear(PaletteWheelPointColour(item, Point{80, 320}, 100, false), expected, 0));
    // Three o'clock is hue 0 (red); the centre has no saturation.
    EXPECT_TRUE(PaletteNear(PaletteWheelPointColour(item, Point{210, 450}, 100, false), RGBColor{65535, 0, 0}, 1));
    const RGBColor centre = PaletteWheelPointColour(item, Point{210, 320}, 100, false);
    EXPECT_TRUE(PaletteNear(centre, RGBColor{65535, 65535, 65535}, 0));
    const RGBColor hslCentre = PaletteWheelPointColour(item, Point{210, 320}, 50, true);
    EXPECT_EQ(hslCentre.red, hslCentre.blue);
    // Beyond the rim the saturation stays full.
    EXPECT_TRUE(PaletteNear(PaletteWheelPointColour(item, Point{210, 489}, 100, false), RGBColor{65535, 0, 0}, 1));
}

TEST(PaletteMath, RotationMovesEntriesWithinTwentyFiveAndReversalMirrors)
{
    RGBColor palette[kPaletteEntries];
    for (int i = 0; i < kPaletteEntries; ++i) palette[i] = RGBColor{static_cast<uint16_t>(i), 0, 0};
    EXPECT_EQ(RotatePaletteEntries(palette, 1), 1);
    EXPECT_EQ(palette[0].red, 255);
    EXPECT_EQ(palette[1].red, 0);
    EXPECT_EQ(RotatePaletteEntries(palette, -25), 1);
    EXPECT_EQ(palette[0].red, 24);
    EXPECT_EQ(palette[231].red, 255);
    for (long d : {26L, -26L, 0L, 1000L}) {
        EXPECT_EQ(RotatePaletteEntries(palette, d), 0) << d;
        EXPECT_EQ(palette[0].red, 24);
    }
    ReversePaletteEntries(palette);
    EXPECT_EQ(palette[255].red, 24);
    EXPECT_EQ(palette[24].red, 255);
}

TEST(PaletteMath, APressDragsTheMarkerItIsNearest)
{
    const struct {
        int entry, upper, lower, marker;
    } cases[] = {{100, 100, 100, -1}, {99, 100, 100, 1}, {101, 100, 100, 0}, {10, 20, 200, 1},
                 {230, 20, 200, 0},   {60, 20, 200, 1},  {150, 20, 200, 0},  {110, 20, 200, 1}};
    for (const auto& c : cases) EXPECT_EQ(PaletteMarkerForPress(c.entry, c.upper, c.lower), c.marker) << c.entry;
}

TEST(PaletteMath, RampPointsFollowThePolylineByLength)
{
    const std::vector<Point> one{{50, 60}};
    EXPECT_EQ(PaletteRampPoint(one, 0, 255, 100).h, 60);
    const std::vector<Point> vertical{{10, 100}, {110, 100}};   // (v, h)
    const struct {
        int lo, hi, j;
        int16_t v, h;
    } down[] = {{0, 100, 0, 10, 100}, {0, 100, 50, 60, 100}, {0, 100, 100, 110, 100}, {7, 7, 7, 60, 100}};
    for (const auto& c : down) {
        const Point p = PaletteRampPoint(vertical, c.lo, c.hi, c.j);
        EXPECT_EQ(p.v, c.v) << c.j;
        EXPECT_EQ(p.h, c.h) << c.j;
    }
    // A zero-length segment in the middle; the last entry takes the last point.
    const std::vector<Point> bent{{0, 0}, {0, 30}, {0, 30}, {40, 30}};
    const Point last = PaletteRampPoint(bent, 0, 70, 70);
    EXPECT_EQ(last.v, 40);
    EXPECT_EQ(last.h, 30);
    const Point corner = PaletteRampPoint(bent, 0, 70, 30);
    EXPECT_EQ(corner.v, 0);
    EXPECT_EQ(corner.h, 30);
    const Point slanted = PaletteRampPoint({{0, 0}, {30, 40}}, 0, 10, 5);   // 50 long: 25 along
    EXPECT_EQ(slanted.v, 15);
    EXPECT_EQ(slanted.h, 20);
}

TEST(PaletteMath, ValuesAtTheMarkersRederiveTheMapping)
{
    double mappings[kPaletteEntries];
    unsigned char defined[kPaletteEntries] = {};
    for (int i = 0; i < kPaletteEntries; ++i) mappings[i] = i;
    ModifyPaletteScaling(mappings, defined, 100, 7.5);
    EXPECT_DOUBLE_EQ(mappings[0], 7.5 - 100);
    EXPECT_DOUBLE_EQ(mappings[255], 7.5 + 155);
    // A second anchor: linear between, the ends extended.
    ModifyPaletteScaling(mappings, defined, 200, 27.5);
    EXPECT_NEAR(mappings[150], 17.5, 1e-9);
    EXPECT_NEAR(mappings[0], -12.5, 1e-9);
    EXPECT_NEAR(mappings[255], 38.5, 1e-9);
    EXPECT_EQ(defined[100], 1);
    // A value at 200 not above the anchor at 100 drops it.
    ModifyPaletteScaling(mappings, defined, 200, 5);
    EXPECT_EQ(defined[100], 0);
    EXPECT_DOUBLE_EQ(mappings[0], 5 - 200);
    // Values that do not compare leave one anchor.
    ModifyPaletteScaling(mappings, defined, 50, std::numeric_limits<double>::quiet_NaN());
    int anchors = 0;
    for (unsigned char d : defined) anchors += d;
    EXPECT_EQ(anchors, 1);
}

TEST(PaletteMath, TheLevelCountIsTwoTo256)
{
    const struct {
        const char* text;
        int levels;
    } cases[] = {{"", 2}, {"x", 2}, {"1", 2}, {"-4", 2}, {"17", 17}, {"256", 256}, {"300", 256}, {"1000", 256}};
    for (const auto& c : cases) EXPECT_EQ(PaletteLevelCountFromText(c.text), c.levels) << c.text;
}
