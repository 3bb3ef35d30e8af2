// Range colours shared by the colour-coded charts, the value ranges of colour and bubble
// legends, and the diverging colour table.
#include "graphics/primitives/legends/ColourBars.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "platform/draw/QuickDraw.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Widens [minimum, maximum] by the defined values of the first count level texts, each
// terminated within its slot before it is read.
void WidenByTexts(const char (*texts)[kLegendLevelTextSize], int32_t count, double* minimum, double* maximum)
{
    // The count comes from the record and is clamped before it is used to index the level texts.
    const int n = ClampedLevelCount(count);
    for (int i = 0; i < n; ++i) {
        char text[kLegendLevelTextSize];
        std::memcpy(text, texts[i], sizeof text);
        text[sizeof text - 1] = 0;
        const double v = strtoreal(text);
        // Texts that give no defined value are skipped, so if none does, the bounds stay as the
        // caller set them.
        if (!IsValueDefined(v)) continue;
        // Two separate tests, not an else, so that a single value can become both the minimum and
        // the maximum.
        if (v < *minimum) *minimum = v;
        if (v > *maximum) *maximum = v;
    }
}

int BothFound(double minimum, double maximum) { return minimum != UNSET_MINIMUM && maximum != UNSET_MAXIMUM ? 1 : 0; }

} // namespace

// The sign of the record's kind marks a logarithmic legend: -2 reports kind 2 and logarithmic 1.
// Kind 3 takes its range from the extras and kind 2 from the level texts; otherwise the bounds
// stay unset and the result is 0. Each output may be null, and a null record leaves them all
// untouched.
int GetMinMaxAndLegendTypeOfViewerColorLegendProperty(ViewerColorLegendProperty* record,
                                                      ViewerColorLegendPropertyExtrasForVersion2* extras, double* minimum,
                                                      double* maximum, int* kind, int* logarithmic)
{
    if (!record) return 0;
    const int absolute = std::abs(record->kind);
    if (kind) *kind = absolute;
    if (logarithmic) *logarithmic = record->kind < 0 ? 1 : 0;
    double lo = UNSET_MINIMUM, hi = UNSET_MAXIMUM;
    if (absolute == 3 && extras) {
        lo = extras->rangeMinimum;
        hi = extras->rangeMaximum;
    } else if (absolute == 2) {
        WidenByTexts(record->levelTexts, record->levelCount, &lo, &hi);
    }
    if (minimum) *minimum = lo;
    if (maximum) *maximum = hi;
    return BothFound(lo, hi);
}

int GetMinMaxAndLegendTypeOfViewerBubbleLegendProperty(ViewerBubbleLegendProperty* record, double* minimum, double* maximum,
                                                       int* kind)
{
    if (!record) return 0;
    if (kind) *kind = std::abs(record->kind);
    double lo = UNSET_MINIMUM, hi = UNSET_MAXIMUM;
    // The manual texts are read whatever the kind is, unlike in the colour legend.
    WidenByTexts(record->manualTexts, record->manualCount, &lo, &hi);
    if (minimum) *minimum = lo;
    if (maximum) *maximum = hi;
    return BothFound(lo, hi);
}

// Picks the table entry at the middle of range i when 256 entries are shared among n ranges: n = 4
// gives slices of 64 and the entries 32, 96, 160 and 224. Above 255 ranges the index is used
// directly. The double remainder brings negative values into 0 to 255, so -1 becomes 255.
int RecodeIndexForRangeColors(long i, long n)
{
    if (n > 255) return (int)(((i % 256) + 256) % 256);
    if (n <= 1) return 0;
    const double slice = 256.0 / n;
    const int32_t index = NearestInteger(slice * 0.5 + slice * i);
    return (int)(((index % 256) + 256) % 256);
}

int RecodeFractionalIndexForRangeColorsBase(double fraction, long n)
{
    // Written as a negation so that NaN, which fails every comparison, also ends up at 0.
    if (!(fraction >= 0)) return 0;
    long i = (long)Integer(fraction * n);
    // A fraction of 1 would land one past the last range: with n = 4 it gives 4, which is pulled
    // back to 3.
    if (i > n - 1) i = n - 1;
    return RecodeIndexForRangeColors(i, n);
}

// Finds the smallest number of steps that reaches the end: from 0 by 10 to 35 gives 4. The result
// 0 means either that start is already there or that 99 steps do not suffice.
int GetNumRanges(double start, double step, double end)
{
    for (int j = 0; j < 100; ++j)
        if (start + j * step >= end) return j;
    return 0;
}

void MakeColorTableSymmetricFromTheseColors(RGBColor* table, const RGBColor* low, const RGBColor* high)
{
    if (!table || !low || !high) return;
    // Both colours are converted before the table is written, so low and high may point into the
    // table itself.
    HSLColor lowHSL, highHSL;
    RGB2HSL(low, &lowHSL);
    RGB2HSL(high, &highHSL);
    for (int e = 0; e < 256; ++e) {
        HSLColor c = e < 128 ? lowHSL : highHSL;
        const double fraction = e < 128 ? (127 - e) / 127.0 : (e - 128) / 127.0;
        // Hue and saturation stay and only the lightness changes: full at entries 127 and 128,
        // where the halves meet, falling to half, 32767, at entries 0 and 255.
        c.lightness = (uint16_t)std::trunc((1 - 0.5 * fraction) * 65535);
        HSL2RGB(&c, &table[e]);
    }
}
