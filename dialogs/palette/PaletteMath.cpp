// The palette builder's arithmetic: adjustment, rotation, wheel and scale colours, ramp
// points, the marker choice and the value mapping.
#include "dialogs/palette/PaletteMath.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/NumberText.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Computes palette colours, ramp positions and mapped values in functions that keep no state
// between calls. The colour functions turn slider or level integers into 16-bit components and
// leave HSL, HSV and CMY conversion to library calls. PaletteRampPoint finds a segment by summed
// length and passes the remaining distance to PaletteRampPointOnSegment. The functions that change
// a palette or mapping work in place on the caller's arrays and do nothing for a null pointer.
RGBColor AdjustPaletteColour(const RGBColor& colour, int lightness, int saturation)
{
    // Only the upper end is limited here. A negative saturation is caught by the clamp to 0 below,
    // and a negative lightness darkens further until x falls below 0.
    const int b = std::min(lightness, 100), s = std::min(saturation, 100);
    HSLColor hsl{};
    RGB2HSL(&colour, &hsl);
    hsl.saturation = static_cast<uint16_t>(std::clamp(std::trunc(hsl.saturation * s * 0.01), 0.0, 65535.0));
    const double L = hsl.lightness / 65535.0, f = 0.01 * b;
    // At exactly 50 neither branch runs and the lightness stays as converted. A stored lightness
    // of 26214 (L = 0.4) with the setting 75 gives x = 0.65, stored as 42597.
    if (f > 0.5) {
        const double x = L + f - 0.5;
        hsl.lightness = x > 1 ? 65535 : static_cast<uint16_t>(std::trunc(x * 65535));
    } else if (f < 0.5) {
        const double x = L - (0.5 - f);
        hsl.lightness = x >= 0 ? static_cast<uint16_t>(std::trunc(x * 65535)) : 0;
    }
    RGBColor out{};
    HSL2RGB(&hsl, &out);
    return out;
}

int RotatePaletteEntries(RGBColor* palette, long d)
{
    if (!palette || d == 0 || d > kPaletteMostRotation || d < -kPaletteMostRotation) return 0;
    RGBColor scratch[kPaletteEntries];
    // The entries are read from a copy, because moving them in place would overwrite some before
    // they were read.
    std::memcpy(scratch, palette, sizeof scratch);
    // In C++ the result of % takes the sign of the dividend, so 256 is added before the second %:
    // n = 0 with d = -3 gives -3, then 253.
    for (int n = 0; n < kPaletteEntries; ++n)
        palette[((n + d) % kPaletteEntries + kPaletteEntries) % kPaletteEntries] = scratch[n];
    return 1;
}

void ReversePaletteEntries(RGBColor* palette)
{
    if (!palette) return;
    // Stops at the middle; running over all entries would swap each pair back again.
    for (int i = 0; i < kPaletteEntries / 2; ++i) std::swap(palette[i], palette[kPaletteEntries - 1 - i]);
}

RGBColor PaletteScaleLevelColour(int scale, int level, int hueSlider)
{
    // The clamp keeps the product within 16 bits; level 255 gives 65280, slightly short of full
    // scale.
    const uint16_t k = static_cast<uint16_t>(std::clamp(level, 0, 255) * 256);
    RGBColor c{0, 0, 0};
    CMYColor ink{0, 0, 0};
    switch (scale) {
    case 1: c = RGBColor{k, k, k}; break;
    case 2: c.red = k; break;
    case 5: c.green = k; break;
    case 6: c.blue = k; break;
    // For the three ink scales k is an amount of ink, so level 0 is white, whereas the grey, red,
    // green and blue scales start at black.
    case 7: ink.cyan = k; CMY2RGB(&ink, &c); break;
    case 8: ink.magenta = k; CMY2RGB(&ink, &c); break;
    case 9: ink.yellow = k; CMY2RGB(&ink, &c); break;
    case 10: {
        const HSLColor hsl{static_cast<uint16_t>(std::clamp(std::trunc(hueSlider * 65.535), 0.0, 65535.0)), 65535, k};
        HSL2RGB(&hsl, &c);
        break;
    }
    default: break;
    }
    return c;
}

RGBColor PaletteWheelPointColour(const Rect& item, Point point, int slider, bool lightnessWheel)
{
    // The inset of 40 must match the one in DrawTheWheel, or a click would pick a colour other
    // than the one drawn there.
    const Rect w{static_cast<int16_t>(item.top + 40), static_cast<int16_t>(item.left + 40),
                 static_cast<int16_t>(item.bottom - 40), static_cast<int16_t>(item.right - 40)};
    const uint16_t third = static_cast<uint16_t>(std::clamp(std::trunc(slider * 655.35), 0.0, 65535.0));
    int16_t a = 0;
    PtToAngle(&w, point, &a);
    // PtToAngle counts clockwise from twelve o'clock. This turns it into counter-clockwise from
    // three: a = 90 gives 0, a = 0 gives 90 and a = 180 gives 270.
    const int m = a <= 90 ? 90 - a : 450 - a;
    const uint16_t hue = static_cast<uint16_t>((m * 182) % 65536);
    const int r = (w.right - w.left) / 2;
    const double ch = w.left + r, cv = w.top + (w.bottom - w.top) / 2;
    // The distance is a fraction of the radius; points beyond the rim, or a rectangle without
    // width, get full saturation.
    const double d = r > 0 ? std::hypot(point.h - ch, point.v - cv) / r : 1.0;
    const uint16_t saturation = d > 1 ? 65535 : static_cast<uint16_t>(std::trunc(d * 65535));
    RGBColor c{};
    if (lightnessWheel) {
        const HSLColor hsl{hue, saturation, third};
        HSL2RGB(&hsl, &c);
    } else {
        const HSVColor hsv{hue, saturation, third};
        HSV2RGB(&hsv, &c);
    }
    return c;
}

namespace {

// Finds the point at distance rem from s towards e. Vertical and horizontal segments are stepped
// along directly; others are solved as the crossing of the line with a circle around s.
Point PaletteRampPointOnSegment(Point s, Point e, double rem)
{
    const double hs = s.h, vs = s.v, he = e.h, ve = e.v;
    auto inBox = [&](double h, double v) {
        return Point{static_cast<int32_t>(std::clamp(v, std::min(vs, ve), std::max(vs, ve))),
                     static_cast<int32_t>(std::clamp(h, std::min(hs, he), std::max(hs, he)))};
    };
    double m = 0, c = 0;
    if (!getlinfunc(hs, vs, he, ve, &m, &c)) return inBox(hs, std::trunc(ve > vs ? vs + rem : vs - rem));
    if (std::fabs(m) < 1e-32) return inBox(he > hs ? hs + rem : hs - rem, vs);
    if (rem < 1e-16) return s;
    // Substituting v = m * h + c into the circle of radius rem around s gives this quadratic in h.
    // From (0, 0) to h = 30, v = 40 with rem = 25 the roots are 15 and -15, and 15 leads to v =
    // 20.
    const double qa = 1 + m * m, qb = 2 * m * (c - vs) - 2 * hs, qc = hs * hs + (c - vs) * (c - vs) - rem * rem;
    double rA = 0, rB = 0;
    if (!CalculateRootsForQuadraticEquation(qa, qb, qc, &rA, &rB)) {
        SendCharMessage("ramp: no root");
        return s;
    }
    // The two roots lie on opposite sides of s, so the tests below look for the one between s and
    // e.
    const double hA = std::trunc(rA + 0.5), vA = std::trunc(m * rA + c + 0.5);
    const double hB = std::trunc(rB + 0.5), vB = std::trunc(m * rB + c + 0.5);
    // Rounding can put a candidate a pixel beside the segment: the answer stays on it.
    if (IsBetweenX1andX2(hA, hs, he))
        return IsBetweenX1andX2(vA, vs, ve) ? inBox(hA, vA) : inBox(hB, vB);
    if (IsBetweenX1andX2(hB, hs, he))
        return IsBetweenX1andX2(vB, vs, ve) ? inBox(hB, vB) : inBox(hA, vA);
    SendCharMessage("ramp: no point on the segment");
    return s;
}

} // namespace

Point PaletteRampPoint(const std::vector<Point>& line, int lo, int hi, int j)
{
    if (line.empty()) return Point{0, 0};
    if (line.size() == 1) return line.front();
    auto length = [&](size_t k) {
        return std::hypot(double(line[k + 1].h) - line[k].h, double(line[k + 1].v) - line[k].v);
    };
    double total = 0;
    for (size_t k = 0; k + 1 < line.size(); ++k) total += length(k);
    // The separate case avoids dividing by zero. Otherwise entry 3 of 0..4 on a line of length 40
    // aims at length 30.
    const double target = lo == hi ? total * 0.5 : total * (j - lo) / double(hi - lo);
    double before = 0;
    for (size_t k = 0; k + 1 < line.size(); ++k) {
        const double end = before + length(k);
        if (end >= target) return PaletteRampPointOnSegment(line[k], line[k + 1], target - before);
        before = end;
    }
    // Reached when the target exceeds the summed length, through rounding or a j beyond hi.
    return line.back();
}

int PaletteMarkerForPress(int entry, int upper, int lower)
{
    if (entry < upper) return 1;
    if (entry > lower) return 0;
    // This must precede the distance comparison, which would count the tie as the upper marker.
    if (upper == lower && entry == upper) return -1;
    return entry - upper <= lower - entry ? 1 : 0;
}

void ModifyPaletteScaling(double* mappings, unsigned char* defined, int e, double value)
{
    if (!mappings || !defined || e < 0 || e >= kPaletteEntries) return;
    mappings[e] = value;
    defined[e] = 1;
    // Strictly increasing anchors: a value that is not below (before e) or above (after
    // e), or does not compare, is no anchor any more.
    for (int i = 0; i < e; ++i)
        if (!(mappings[i] < value)) defined[i] = 0;
    for (int i = e + 1; i < kPaletteEntries; ++i)
        if (!(mappings[i] > value)) defined[i] = 0;
    // Entry e was just marked, so at least one anchor exists and first and last are valid.
    int first = -1, last = -1, count = 0;
    for (int i = 0; i < kPaletteEntries; ++i)
        if (defined[i]) {
            if (first < 0) first = i;
            last = i;
            ++count;
        }
    // One anchor has no slope, and its neighbour may lie outside the array. With e = 100 and value
    // 5, entry 0 becomes -95 and entry 255 becomes 160.
    if (count == 1) {
        for (int i = 0; i < kPaletteEntries; ++i)
            if (i != e) mappings[i] = value + (i - e);
        return;
    }
    auto line = [&](int x1, int x2, int from, int to) {
        double m = 0, c = 0;
        if (!getlinfunc(x1, mappings[x1], x2, mappings[x2], &m, &c)) {
            SendCharMessage("This should not happen");
            return;
        }
        for (int b = from; b <= to; ++b) mappings[b] = m * b + c;
    };
    // The inner search ends at last at the latest, since that entry is an anchor. Anchors 10 and
    // 20 with values 0 and 100 put 50 at entry 15.
    for (int o = first; o < last;) {
        int a = o + 1;
        while (!defined[a]) ++a;
        if (a > o + 1) line(o, a, o + 1, a - 1);
        o = a;
    }
    // Must follow the loop above: the neighbours first + 1 and last - 1 supply the end slopes, and
    // they are current only once the gaps are filled.
    if (first > 0) line(first, first + 1, 0, first - 1);
    if (last < kPaletteEntries - 1) line(last - 1, last, last + 1, kPaletteEntries - 1);
}

int PaletteLevelCountFromText(const char* text)
{
    const int n = text ? strtoint(text) : 0;
    return n <= 1 ? 2 : n > kPaletteEntries ? kPaletteEntries : n;
}
