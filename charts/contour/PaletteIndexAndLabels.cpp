// The palette index of a value for the colour-coded charts, and the polish of contour-label
// number texts.
//
// The index: with a ranges legend (kind 4 or -4) the palette entry at the centre of the
// range the value falls in, ranges from the legend's start by its step up to the maximum
// (entry 0 with fewer than two ranges, and for values below the start; the last range for
// values at or above its top); otherwise a ramp from the minimum (entry 0) to the maximum
// (entry 255), clamped, and entry 0 for every value when the maximum is not above the
// minimum.
//
// The polish, in order: the scientific form tidied (no separator before "E", 0.0E+00 as
// 0E+00); for the power form "E" turned into the multiplication sign, "10" and a raised
// exponent without "+" or leading zeros; grouping characters removed; a bare mantissa of
// 1 dropped; a leading zero put before a leading decimal separator.
#include "charts/contour/ContourChartParts.h"

#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewersSwapSpace.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/NumericVectors.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"

#include <algorithm>
#include <cstdlib>
#include <string>

int GetIndexForColorPallete(const TheViewersSwapSpace& chart, const ViewerChartMirrors& mirrors, double value,
                            double minimum, double maximum)
{
    if (std::abs(chart.colorLegend.kind) == 4) {
        const double start = mirrors.colourLegendExtras.classStart, step = mirrors.colourLegendExtras.classWidth;
        const int n = GetNumRanges(start, step, maximum);
        if (n < 2) return 0;
        const double width = n * step;
        return RecodeFractionalIndexForRangeColorsBase(width > 0 ? (value - start) / width : 0, n);
    }
    const double t = maximum > minimum ? (value - minimum) / (maximum - minimum) : 0;
    return std::clamp(NearestInteger(t * 255), 0, 255);
}

void SetRGBColorBinnedOrNotWithPalette(const TheViewersSwapSpace& chart, const ViewerChartMirrors& mirrors,
                                       RGBColor* palette, double value, double minimum, double maximum,
                                       GraphicsPort* port)
{
    if (!palette || !port) return;
    port->RGBForeColor(&palette[GetIndexForColorPallete(chart, mirrors, value, minimum, maximum)]);
}

void PolishLabelnumbersAccordingToContourLabelSetting(int notation, int decimals, int removeGrouping,
                                                      int dropUnitMantissa, int leadingZero, char* text)
{
    if (!text) return;
    const GlobalApplicationFlags defaults;
    const GlobalApplicationFlags& flags = TheGlobalApplicationFlags ? *TheGlobalApplicationFlags : defaults;
    const char separator = flags.decimalSeparator;
    std::string times(flags.scientificMultiplicationCharacter,
                      strnlen(flags.scientificMultiplicationCharacter, sizeof flags.scientificMultiplicationCharacter));
    if (times.empty()) times = "*";
    std::string s = text;
    // The caller's buffer holds the formatted number and eight more characters.
    const size_t room = s.size() + 8;

    // 1. The scientific form tidied.
    size_t e = s.find('E');
    if (notation > 0 && e != std::string::npos && e > 0) {
        if (s[e - 1] == separator) s.erase(e - 1, 1);
        e = s.find('E');
        if (e == 3 && decimals == 0 && s.size() >= 3 && s[0] == '0' && s[1] == separator && s[2] == '0') s.erase(0, 2);
    }
    // 2. The power-of-ten form with a raised exponent.
    e = s.find('E');
    if (notation > 1 && e != std::string::npos) {
        const std::string power = times + "10" + flags.styleTokenStart + "S";
        if (e + 1 < s.size() && s[e + 1] == '+') s.erase(e + 1, 1);
        s.erase(e, 1);
        s.insert(e, power);
        s.push_back(flags.styleTokenEnd);
        size_t at = e + power.size();
        if (at < s.size() && s[at] == '-') at++;
        while (at + 2 < s.size() && s[at] == '0') s.erase(at, 1);
    }
    // 3. Grouping characters.
    if (removeGrouping && flags.groupingCharacter) s.erase(std::remove(s.begin(), s.end(), flags.groupingCharacter), s.end());
    // 4. A bare mantissa of 1.
    if (dropUnitMantissa && !s.empty() && s[0] == '1') {
        if (s.compare(1, times.size(), times) == 0)
            s.erase(0, 1 + times.size());
        else if (s.size() > 1 && s[1] == 'E')
            s.erase(0, 1);
    }
    // 5. A leading zero.
    if (leadingZero && !s.empty()) {
        if (s[0] == separator)
            s.insert(0, "0");
        else if (s.size() > 1 && s[0] == '-' && s[1] == separator)
            s.insert(1, "0");
    }
    s.resize(std::min(s.size(), room));
    std::copy(s.begin(), s.end(), text);
    text[s.size()] = 0;
}
