// The palette builder's arithmetic takes typed values and mouse polylines, which arrive
// with few guards: the bytes drive a sequence of value commits at any entry (NaN, the
// infinities and 1e308 among them), rotations, reversals, marker presses, ramp points
// along polylines with repeated, collinear and vertical points, wheel points and output
// adjustments. After each step: the anchors of the mapping still increase strictly, the
// rotation and reversal keep the palette's colours, the marker choice is one of three, and
// a ramp point lies inside the polyline's bounding box; none of it may overrun or hit
// undefined behaviour.
#include "dialogs/palette/PaletteMath.h"
#include "fuzz/FuzzBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

void PaletteMappingCheck(bool ok)
{
    if (!ok) std::abort();
}

uint64_t PaletteChecksum(const RGBColor* palette)
{
    uint64_t sum = 0;
    for (int i = 0; i < kPaletteEntries; ++i) sum += palette[i].red * 3u + palette[i].green * 5u + palette[i].blue * 7u;
    return sum;
}

double PaletteFuzzValue(FuzzBytes& in)
{
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 1e308, -1e308, 0.0};
    const uint8_t kind = in.Next<uint8_t>();
    if (kind < 6) return specials[kind];
    return in.Next<double>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in{data, size};
    double mappings[kPaletteEntries];
    unsigned char defined[kPaletteEntries] = {};
    RGBColor palette[kPaletteEntries];
    for (int i = 0; i < kPaletteEntries; ++i) {
        mappings[i] = i;
        palette[i] = RGBColor{static_cast<uint16_t>(i * 256), static_cast<uint16_t>(i * 97), static_cast<uint16_t>(i)};
    }
    for (int step = 0; step < 64 && in.size > 0; ++step) {
        switch (in.Next<uint8_t>() % 7) {
        case 0: {
            const int entry = in.Next<uint8_t>();
            ModifyPaletteScaling(mappings, defined, entry, PaletteFuzzValue(in));
            PaletteMappingCheck(defined[entry] == 1);
            int previous = -1;
            for (int i = 0; i < kPaletteEntries; ++i) {
                if (!defined[i]) continue;
                if (previous >= 0) PaletteMappingCheck(mappings[previous] < mappings[i]);
                previous = i;
            }
            break;
        }
        case 1: {
            const uint64_t before = PaletteChecksum(palette);
            RotatePaletteEntries(palette, in.Next<int8_t>());
            PaletteMappingCheck(PaletteChecksum(palette) == before);
            break;
        }
        case 2: {
            const uint64_t before = PaletteChecksum(palette);
            ReversePaletteEntries(palette);
            PaletteMappingCheck(PaletteChecksum(palette) == before);
            break;
        }
        case 3: {
            int upper = in.Next<uint8_t>(), lower = in.Next<uint8_t>();
            if (upper > lower) std::swap(upper, lower);
            const int marker = PaletteMarkerForPress(in.Next<uint8_t>(), upper, lower);
            PaletteMappingCheck(marker >= -1 && marker <= 1);
            break;
        }
        case 4: {
            // Small coordinates make repeated, collinear and vertical points common.
            const int n = 1 + in.Next<uint8_t>() % 8;
            std::vector<Point> line;
            int32_t top = INT32_MAX, left = INT32_MAX, bottom = INT32_MIN, right = INT32_MIN;
            for (int k = 0; k < n; ++k) {
                const uint8_t spread = in.Next<uint8_t>();
                const Point p{static_cast<int16_t>(in.Next<int16_t>() % (spread % 2 ? 32 : 4000)),
                              static_cast<int16_t>(in.Next<int16_t>() % (spread % 3 ? 32 : 4000))};
                line.push_back(p);
                top = std::min(top, p.v), bottom = std::max(bottom, p.v);
                left = std::min(left, p.h), right = std::max(right, p.h);
            }
            int lo = in.Next<uint8_t>(), hi = in.Next<uint8_t>();
            if (lo > hi) std::swap(lo, hi);
            for (int j : {lo, hi, lo + (hi - lo) / 2}) {
                const Point p = PaletteRampPoint(line, lo, hi, j);
                PaletteMappingCheck(p.v >= top && p.v <= bottom && p.h >= left && p.h <= right);
            }
            break;
        }
        case 5: {
            const Rect item{in.Next<int16_t>(), in.Next<int16_t>(), in.Next<int16_t>(), in.Next<int16_t>()};
            const Point p{in.Next<int16_t>(), in.Next<int16_t>()};
            (void)PaletteWheelPointColour(item, p, in.Next<int8_t>(), in.Next<uint8_t>() & 1);
            (void)PaletteScaleLevelColour(in.Next<uint8_t>() % 12, in.Next<int16_t>(), in.Next<int16_t>());
            break;
        }
        default: {
            const RGBColor c{in.Next<uint16_t>(), in.Next<uint16_t>(), in.Next<uint16_t>()};
            (void)AdjustPaletteColour(c, in.Next<int16_t>(), in.Next<int16_t>());
            break;
        }
        }
    }
    return 0;
}
