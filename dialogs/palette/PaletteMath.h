#pragma once
// The arithmetic of the colour palette builder, apart from its window so that it runs
// headless: the output adjustment of lightness and saturation, rotation and reversal of
// the 256 entries, the colours of the wheels' points and of the scales' levels, the point
// for one entry along a polyline, the choice of the marker a press drags, the value
// mapping re-derived from one entry, and the level count typed in map-data mode.
//
// Colour components are 16-bit fractions of 65535; hue 65535 is a full turn. Entries are
// 0 to 255. Arrays handed in hold 256 entries.
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <vector>

inline constexpr int kPaletteEntries = 256;
inline constexpr int kPaletteMostRotation = 25;

// The colour on its way out: lightness shifted by (lightness - 50) % of full scale and
// clamped, saturation scaled by saturation % (values above 100 count as 100). 50 and 100
// leave a colour as it is, up to the HSL round trip.
RGBColor AdjustPaletteColour(const RGBColor& colour, int lightness, int saturation);

// Entry n moves to (n + d) mod 256 for 1 <= |d| <= 25; any other d changes nothing (answer 0).
int RotatePaletteEntries(RGBColor* palette, long d);
// Entries i and 255 - i exchange places.
void ReversePaletteEntries(RGBColor* palette);

// The scales of the scales pane by their number (1, 2, 5 to 10): grey, red, green, blue,
// cyan, magenta, yellow and the lightness of one hue; level k (0 to 255) has the component
// k * 256. The hue slider runs 0 to 1000; 0 for a scale number of none.
RGBColor PaletteScaleLevelColour(int scale, int level, int hueSlider);
// The colour of a point on a wheel drawn in the item rectangle: hue from the point's angle
// (counter-clockwise from three o'clock), saturation from its distance to the centre, the
// third component from the slider (0 to 100), as value (HSV) or lightness (HSL).
RGBColor PaletteWheelPointColour(const Rect& item, Point point, int slider, bool lightnessWheel);

// The point for entry j of the range lo..hi along the polyline: the points spread by
// length, lo at the first point, hi at the last; with lo = hi the middle by length. The
// polyline has at least one point. The answer lies within the bounding box of the segment
// it is found on.
Point PaletteRampPoint(const std::vector<Point>& line, int lo, int hi, int j);

// Which marker a press at entry L drags: 1 the upper, 0 the lower, -1 neither (both
// markers on L). Above the upper marker the upper, below the lower the lower, between
// them the nearer (the upper when equally near).
int PaletteMarkerForPress(int entry, int upper, int lower);

// Sets the value of entry e (0 to 255) and re-derives every value: anchors that no longer
// increase strictly are dropped, values between anchors are linear in the entry number,
// and the two end segments are extended to the ends; a single anchor gives a step of 1 per
// entry.
void ModifyPaletteScaling(double* mappings, unsigned char* defined, int e, double value);

// The level count typed in map-data mode: 2 to 256 (no number and 1 or less give 2).
int PaletteLevelCountFromText(const char* text);
