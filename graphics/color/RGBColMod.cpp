/*
 * Keeps one RGB colour in two forms, 32-bit channels and a 16-bit RGBColor, and changes it by
 * percentages or by placing a value on a ramp. A rainbow call turns the value into a position 0 ..
 * 1, RampHue turns that into a hue, HSL_to_RGB makes the components and StoreUnit passes them to
 * Store, which writes both forms together. Arithmetic starts from the 32-bit channels. The free
 * functions run the same members on a temporary object and copy its 16-bit form back.
 */
#include "graphics/color/RGBColMod.h"

#include "foundation/numeric/ComplexColourUnits.h"

#include <cmath>

namespace {

// A channel computed in double, truncated toward zero and kept within 0 .. 65535, so that
// no percentage (negative, or beyond 100) can wrap the 16-bit form or overflow the 32-bit one.
int32_t ChannelFrom(double c) {
    if (!(c > 0)) return 0;  // also NaN
    if (c >= 65535.0) return 65535;
    return (int32_t)std::trunc(c);
}

// Matters where long is wider than 32 bits: the value stops at the nearest int32_t limit instead
// of losing its high bits in the cast.
int32_t ChannelFromLong(long c) {
    if (c < INT32_MIN) return INT32_MIN;
    if (c > INT32_MAX) return INT32_MAX;
    return (int32_t)c;
}

uint16_t Sixteen(int32_t c) {
    if (c < 0) return 0;
    if (c > 65535) return 65535;
    return (uint16_t)c;
}

// The ramp position of the open forms: a value outside min .. max gives 0 on both sides,
// and so does every value of an empty (or non-finite) range.
double OpenPosition(double min, double max, double v) {
    // The comparisons are negated so that a NaN in any argument also ends here, as every ordering
    // test with NaN is false.
    if (!(min <= v && v <= max) || !(max > min)) return 0;
    double u = (v - min) / (max - min);
    // A range of -inf .. inf divides infinity by infinity; the NaN fails both comparisons and
    // gives 0.
    return (u >= 0 && u <= 1) ? u : 0;
}

// The clamping form: the value is brought into the range first.
double ClampedPosition(double min, double max, double v) {
    double w = v;
    if (min > v) w = min;
    if (max < w) w = max;
    // Must come before the division, which would be 0 / 0 for an empty range.
    if (max == min) return 0;
    double u = (w - min) / (max - min);
    return (u >= 0 && u <= 1) ? u : 0;
}

}  // namespace

RGBColMod::RGBColMod(long r, long g, long b) {
    Store(ChannelFromLong(r), ChannelFromLong(g), ChannelFromLong(b));
}

// Only the 16-bit form is limited to 0 .. 65535: 70000 stays 70000 in red and becomes 65535 in
// colour.red. Assigning a channel field directly would leave the two forms out of step.
void RGBColMod::Store(int32_t r, int32_t g, int32_t b) {
    red = r;
    green = g;
    blue = b;
    colour.red = Sixteen(r);
    colour.green = Sixteen(g);
    colour.blue = Sixteen(b);
}

void RGBColMod::StoreUnit(double r, double g, double b) {
    Store(ChannelFrom(r * 65535.0), ChannelFrom(g * 65535.0), ChannelFrom(b * 65535.0));
}

void RGBColMod::GetColorData(long* r, long* g, long* b, RGBColor* rgb) {
    GetColorData(r, g, b);
    GetColorData(rgb);
}

void RGBColMod::GetColorData(RGBColor* rgb) {
    if (rgb) *rgb = colour;
}

void RGBColMod::GetColorData(long* r, long* g, long* b) {
    if (r) *r = red;
    if (g) *g = green;
    if (b) *b = blue;
}

void RGBColMod::ColorNormalizedTo0_255(int* r, int* g, int* b) {
    // Reads the 32-bit channel, so the result can pass 255: a red of 70000 gives 272.
    if (r) *r = (int)std::trunc(red / 65535.0 * 255.0);
    if (g) *g = (int)std::trunc(green / 65535.0 * 255.0);
    if (b) *b = (int)std::trunc(blue / 65535.0 * 255.0);
}

RGBColMod* RGBColMod::ChangeColor(long r, long g, long b) {
    Store(ChannelFromLong(r), ChannelFromLong(g), ChannelFromLong(b));
    return this;
}

void RGBColMod::ChangeColor(const RGBColor* rgb) {
    if (rgb) Store(rgb->red, rgb->green, rgb->blue);
}

void RGBColMod::ChangeColor0_255(long r, long g, long b) {
    // Input is not held to 255: 510 is stored as 131070 in the 32-bit channel and as 65535 in the
    // 16-bit one.
    auto scale = [](long x) { return ChannelFromLong((long)std::trunc((double)x / 255.0 * 65535.0)); };
    Store(scale(r), scale(g), scale(b));
}

RGBColMod* RGBColMod::BrightenColor(double percent) {
    // At 50 percent d is 32767.5, so 1000 becomes 33767 while 60000 stops at 65535; a later
    // DimColor cannot bring back what was cut off.
    double d = percent / 100.0 * 65535.0;
    Store(ChannelFrom(red + d), ChannelFrom(green + d), ChannelFrom(blue + d));
    return this;
}

RGBColMod* RGBColMod::DimColor(double percent) {
    double f = 1.0 - percent / 100.0;
    Store(ChannelFrom(red * f), ChannelFrom(green * f), ChannelFrom(blue * f));
    return this;
}

void RGBColMod::AddToColor(double redPercent, double greenPercent, double bluePercent) {
    Store(ChannelFrom(red + redPercent / 100.0 * 65535.0), ChannelFrom(green + greenPercent / 100.0 * 65535.0),
          ChannelFrom(blue + bluePercent / 100.0 * 65535.0));
}

void RGBColMod::ContourDirection(int up) { direction = up ? 1 : 0; }

double RGBColMod::RampHue(double u, int steps) const {
    double h = u * kRGBColModRampHueSpan;
    // With 6 steps the end of the ramp gives trunc(4.9998) / 6 = 4 / 6, which is blue, so magenta
    // is not reached. Direction is applied after the stepping.
    if (steps >= 1) h = std::trunc(u * kRGBColModRampHueSpan * steps) / steps;
    return direction == 1 ? h : kRGBColModRampHueSpan - h;
}

void RGBColMod::ContourColor(double min, double max, double v) { ContourColor(min, max, v, 0, 1.0, 0.5); }

void RGBColMod::ContourColor(double min, double max, double v, int steps) { ContourColor(min, max, v, steps, 1.0, 0.5); }

// The argument count picks the overload, and with it the treatment of values outside the range:
// this five-argument form clamps them to the nearer end, the other rainbow forms send them to
// position 0.
void RGBColMod::ContourColor(double min, double max, double v, double saturation, double lightness) {
    double r = 0, g = 0, b = 0;
    HSL_to_RGB(RampHue(ClampedPosition(min, max, v), 0), saturation, lightness, &r, &g, &b);
    StoreUnit(r, g, b);
}

void RGBColMod::ContourColor(double min, double max, double v, int steps, double saturation, double lightness) {
    double r = 0, g = 0, b = 0;
    HSL_to_RGB(RampHue(OpenPosition(min, max, v), steps), saturation, lightness, &r, &g, &b);
    StoreUnit(r, g, b);
}

void RGBColMod::ContourColorGrayScale(double min, double max, double v) {
    // The hue number itself serves as the grey level, which is why the lightest grey is 0.8333 of
    // full scale and direction 0 starts there.
    double hue = RampHue(OpenPosition(min, max, v), 0);
    StoreUnit(hue, hue, hue);
}

int RGBColMod::EqualColor(const RGBColMod* other) const {
    return other && other->red == red && other->green == green && other->blue == blue ? 1 : 0;
}

void RGBColMod::CopyColor(const RGBColMod* other) {
    if (!other) return;
    red = other->red;
    green = other->green;
    blue = other->blue;
    // Copied as it stands rather than derived again through Store, so both forms match the source
    // exactly.
    colour = other->colour;
}

CMYKColorCode::CMYKColorCode(long c, long m, long y, long k)
    : cyan(ChannelFromLong(c)), magenta(ChannelFromLong(m)), yellow(ChannelFromLong(y)), black(ChannelFromLong(k)) {}

void CMYKColorCode::GetColorData(long* c, long* m, long* y, long* k) {
    if (c) *c = cyan;
    if (m) *m = magenta;
    if (y) *y = yellow;
    if (k) *k = black;
}

void CMYKColorCode::CopyColor(const CMYKColorCode* other) {
    if (!other) return;
    cyan = other->cyan;
    magenta = other->magenta;
    yellow = other->yellow;
    black = other->black;
}

void BrightenColor(RGBColor* colour, double percent) {
    if (!colour) return;
    RGBColMod c(colour->red, colour->green, colour->blue);
    c.BrightenColor(percent);
    *colour = c.colour;
}

void DimColor(RGBColor* colour, double percent) {
    if (!colour) return;
    RGBColMod c(colour->red, colour->green, colour->blue);
    c.DimColor(percent);
    *colour = c.colour;
}

void FillInContourColor(double min, double max, double v, double saturation, double lightness, RGBColor* out) {
    if (!out) return;
    RGBColMod c(0, 0, 0);
    // A new object has direction 1, so the flag has to be cleared before the ramp is computed.
    c.ContourDirection(0);
    c.ContourColor(min, max, v, saturation, lightness);
    *out = c.colour;
}
