/*
 * Checks the colour class through exact channel values, since truncation, clamping and the 0.8333
 * hue span all show in the last digits. A table drives the ramp forms over ordinary, out-of-range,
 * empty and non-finite input. The other tests follow sequences of changes, where each result is
 * the next step's input, and cover copying, comparison and the free functions.
 */
#include "graphics/color/RGBColMod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Channels {
    long r, g, b;
};

// Compares both stored forms with the same numbers, so it suits only expectations within 0 ..
// 65535, where the 16-bit form equals the 32-bit one.
void ExpectColour(const RGBColMod& c, Channels want, const char* what) {
    EXPECT_EQ(c.red, want.r) << what;
    EXPECT_EQ(c.green, want.g) << what;
    EXPECT_EQ(c.blue, want.b) << what;
    EXPECT_EQ(c.colour.red, want.r) << what;
    EXPECT_EQ(c.colour.green, want.g) << what;
    EXPECT_EQ(c.colour.blue, want.b) << what;
}

TEST(RGBColMod, RampTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The middle value gives the same colour in both directions because 0.8333 - 0.41665 is again
    // 0.41665. The clamped end has red 65521, not 65535, because the hue stops just short of 5/6.
    struct Case {
        const char* what;
        int direction;
        double min, max, v;
        int form;  // 3 open, 4 stepped (steps 6), 5 clamping with s 1 and l 0.5, 0 grey
        Channels want;
    } cases[] = {
        {"middle, up", 1, 0, 10, 5, 3, {0, 65535, 32760}},
        {"middle, down", 0, 0, 10, 5, 3, {0, 65535, 32760}},
        {"above the range is the start", 1, 0, 10, 12, 3, {65535, 0, 0}},
        {"below the range is the start", 1, 0, 10, -2, 3, {65535, 0, 0}},
        {"clamped above is the end", 1, 0, 10, 12, 5, {65521, 0, 65535}},
        {"clamped below is the start", 1, 0, 10, -2, 5, {65535, 0, 0}},
        {"stepped top stops at blue", 1, 0, 10, 10, 4, {0, 0, 65535}},
        {"grey end, up", 1, 0, 1, 1, 0, {54610, 54610, 54610}},
        {"grey end, down", 0, 0, 1, 1, 0, {0, 0, 0}},
        {"empty range is the start", 1, 3, 3, 3, 3, {65535, 0, 0}},
        {"empty range, clamping form", 1, 3, 3, 7, 5, {65535, 0, 0}},
        {"empty range, grey", 1, 2, 2, 2, 0, {0, 0, 0}},
        {"undefined value", 1, 0, 10, nan, 3, {65535, 0, 0}},
        {"undefined value, clamping form", 1, 0, 10, nan, 5, {65535, 0, 0}},
        {"infinite range", 1, -inf, inf, 1, 3, {65535, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starts from a colour that no row expects, so a ramp call that stored nothing would fail.
        RGBColMod colour(1, 2, 3);
        colour.ContourDirection(c.direction);
        switch (c.form) {
            case 3: colour.ContourColor(c.min, c.max, c.v); break;
            case 4: colour.ContourColor(c.min, c.max, c.v, 6); break;
            case 5: colour.ContourColor(c.min, c.max, c.v, 1.0, 0.5); break;
            default: colour.ContourColorGrayScale(c.min, c.max, c.v); break;
        }
        ExpectColour(colour, c.want, c.what);
    }
}

TEST(RGBColMod, DirectionDownStartsAtMagenta) {
    RGBColMod colour(0, 0, 0);
    colour.ContourDirection(0);
    // 12 lies above the range, so this open form uses position 0, which direction 0 maps to hue
    // 0.8333. Red comes out slightly below full scale, hence the looser check.
    colour.ContourColor(0, 10, 12);
    EXPECT_GT(colour.red, 65000);
    EXPECT_EQ(colour.green, 0);
    EXPECT_EQ(colour.blue, 65535);
    // The free form runs down: magenta at the minimum, red at the maximum.
    RGBColor out{};
    FillInContourColor(0, 10, 10, 1.0, 0.5, &out);
    EXPECT_EQ(out.red, 65535);
    EXPECT_EQ(out.green, 0);
    EXPECT_EQ(out.blue, 0);
}

TEST(RGBColMod, BrightenDimAddAndChange) {
    RGBColMod c(60000, 1000, 0);
    c.BrightenColor(50);
    ExpectColour(c, {65535, 33767, 32767}, "brighten 50");
    // Works on the clipped result above: red goes from 65535 to 32767, not back to 60000.
    c.DimColor(50);
    ExpectColour(c, {32767, 16883, 16383}, "dim 50");
    // Chaining works because ChangeColor returns the object itself.
    c.ChangeColor(1, 2, 40000)->AddToColor(0, 0, 100);
    ExpectColour(c, {1, 2, 65535}, "add 100 to blue");
    // 128 / 255 * 65535 is 32896, and the conversion back below returns 128.
    c.ChangeColor0_255(255, 128, 0);
    ExpectColour(c, {65535, 32896, 0}, "0-255 form");
    int r, g, b;
    c.ColorNormalizedTo0_255(&r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 0);
    // Beyond the settled range the channels stay within 0 .. 65535 in both forms.
    c.ChangeColor(30000, 30000, 30000)->DimColor(150);
    // The factor is 1 - 1.5 = -0.5, so each channel would be -15000 and is held at 0.
    ExpectColour(c, {0, 0, 0}, "dim beyond 100");
    c.ChangeColor(30000, 30000, 30000)->BrightenColor(-80);
    ExpectColour(c, {0, 0, 0}, "negative brighten");
    c.ChangeColor(30000, 30000, 30000)->DimColor(-200);
    // The factor is 3, so 90000 is held at 65535.
    ExpectColour(c, {65535, 65535, 65535}, "negative dim");
    c.ChangeColor(30000, 30000, 30000)->BrightenColor(1e300);
    ExpectColour(c, {65535, 65535, 65535}, "huge brighten");
}

TEST(RGBColMod, CopyEqualAndFreeForms) {
    RGBColMod a(10, 20, 30), b(10, 20, 30);
    // Gives the two objects different directions, showing that EqualColor ignores the flag.
    b.ContourDirection(0);
    EXPECT_EQ(a.EqualColor(&b), 1);
    EXPECT_EQ(a.EqualColor(nullptr), 0);
    a.CopyColor(nullptr);
    ExpectColour(a, {10, 20, 30}, "copy of null");
    RGBColMod c(7, 8, 9);
    a.CopyColor(&c);
    ExpectColour(a, {7, 8, 9}, "copy");
    EXPECT_EQ(a.direction, 1);
    // The returned pointer refers to the object's own field, not to a copy.
    EXPECT_EQ(a.GetRGBolor(), &a.colour);

    RGBColor plain{60000, 1000, 0};
    BrightenColor(&plain, 50);
    EXPECT_EQ(plain.red, 65535);
    EXPECT_EQ(plain.green, 33767);
    DimColor(&plain, 100);
    EXPECT_EQ(plain.red, 0);
    EXPECT_EQ(plain.blue, 0);

    CMYKColorCode k(1, 2, 3, 4), l(0, 0, 0, 0);
    l.CopyColor(&k);
    l.CopyColor(nullptr);
    long cy, m, y, bl;
    l.GetColorData(&cy, &m, &y, &bl);
    // Each channel takes its own decimal place, so swapped channels would change the sum; it also
    // shows that copying from null left the values alone.
    EXPECT_EQ(cy + m * 10 + y * 100 + bl * 1000, 4321);
}

}  // namespace
