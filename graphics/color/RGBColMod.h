#pragma once
// Colour values: RGBColMod, one RGB colour kept both as a QuickDraw RGBColor (16-bit
// channels) and as three 32-bit channels, with brighten, dim and the rainbow and grey
// ramps that colour bars, contour fills, legends and palette previews use to colour a
// value between a minimum and a maximum; CMYKColorCode, the four-channel print colour of
// the bit-map marker definitions; and free forms of brighten, dim and the ramp on a plain
// RGBColor. Nothing here allocates or reports anything.
#include "platform/core/MacTypes.h"

#include <cstdint>

// The hue span of the ramps: red at 0, magenta at the end (this constant, not 5/6).
constexpr double kRGBColModRampHueSpan = 0.8333;

class RGBColMod {
public:
    // Direction flag 1.
    RGBColMod(long red, long green, long blue);
    ~RGBColMod() = default;

    // The object's own 16-bit colour, valid while the object lives.
    RGBColor* GetRGBolor() { return &colour; }
    void GetColorData(long* red, long* green, long* blue, RGBColor* rgb);
    void GetColorData(RGBColor* rgb);
    void GetColorData(long* red, long* green, long* blue);
    // Each channel as trunc(c / 65535 * 255).
    void ColorNormalizedTo0_255(int* red, int* green, int* blue);

    RGBColMod* ChangeColor(long red, long green, long blue);
    void ChangeColor(const RGBColor* rgb);
    // Channels 0 to 255, each stored as trunc(x / 255 * 65535).
    void ChangeColor0_255(long red, long green, long blue);

    // Adds percent of full scale to every channel (65535 at most).
    RGBColMod* BrightenColor(double percent);
    // Scales every channel by 1 - percent / 100.
    RGBColMod* DimColor(double percent);
    // Adds each channel's own percentage of full scale (65535 at most).
    void AddToColor(double redPercent, double greenPercent, double bluePercent);

    // 1 runs the ramps from red at the minimum to magenta at the maximum, 0 the other way.
    void ContourDirection(int up);
    // Rainbow ramp at full saturation and lightness 0.5; a value outside min .. max, and
    // any value of an empty range, gives the start of the ramp.
    void ContourColor(double min, double max, double v);
    // The same ramp in steps (steps below 1 give the continuous ramp).
    void ContourColor(double min, double max, double v, int steps);
    // Rainbow ramp with the value clamped to min .. max.
    void ContourColor(double min, double max, double v, double saturation, double lightness);
    void ContourColor(double min, double max, double v, int steps, double saturation, double lightness);
    // Grey ramp: black at the start, trunc(0.8333 * 65535) at the end.
    void ContourColorGrayScale(double min, double max, double v);

    // 1 when the three 32-bit channels are equal (the direction flag is not compared).
    int EqualColor(const RGBColMod* other) const;
    // Copies the channels, not the direction flag; null changes nothing.
    void CopyColor(const RGBColMod* other);

    RGBColor colour;        // 16-bit form: the 32-bit channel limited to 0 .. 65535
    int32_t direction = 1;  // ramp direction flag
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;

private:
    void Store(int32_t r, int32_t g, int32_t b);
    // Stores trunc(c * 65535) of three 0 .. 1 components.
    void StoreUnit(double r, double g, double b);
    // The ramp's hue for position u (0 .. 1), stepped when steps >= 1, after the direction.
    double RampHue(double u, int steps) const;
};

class CMYKColorCode {
public:
    CMYKColorCode(long cyan, long magenta, long yellow, long black);
    ~CMYKColorCode() = default;
    void GetColorData(long* cyan, long* magenta, long* yellow, long* black);
    // Copies the four channels; null changes nothing.
    void CopyColor(const CMYKColorCode* other);

    int32_t cyan;
    int32_t magenta;
    int32_t yellow;
    int32_t black;
};

// Apply RGBColMod's operations to a plain colour, written back in place.
void BrightenColor(RGBColor* colour, double percent);
void DimColor(RGBColor* colour, double percent);
// The clamping ramp with direction flag 0 (magenta at the minimum, red at the maximum).
void FillInContourColor(double min, double max, double v, double saturation, double lightness, RGBColor* out);
