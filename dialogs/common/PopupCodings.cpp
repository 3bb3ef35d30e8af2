/*
 * Maps record values to pop-up items or entry texts and back, in pairs of functions that keep no
 * state. Several codings give item 0 for a value the menu lacks, and the functions that take an
 * item turn item 0 into a record value as well.
 */
#include "dialogs/common/PopupCodings.h"

#include "foundation/platform/DrawingUtilities.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"

#include <cmath>
#include <cstdio>

int ThicknessPopupItem(int thickness)
{
    if (thickness == 255) return 1;
    // Thickness 0 lands on item 1 beside the 255 case, and item 1 reads back as 255; 254 stands at
    // item 255.
    if (thickness < 0 || thickness > 254) return 0;
    return thickness + 1;
}

int ThicknessFromPopupItem(int item)
{
    if (item <= 1) return 255;
    return item - 1 > 254 ? 254 : item - 1;
}

int StylePopupItem(int style)
{
    if (style < 0 || style > 7) return 0;
    return GetIntegerFromFontStyle(static_cast<BXFontStyle>(style));
}

int StyleFromPopupItem(int item)
{
    // An item outside the eight, 0 included, falls back to plain.
    if (item < 1 || item > 8) return kBXPlain;
    return GetFontStyleFromInteger(item);
}

int ShownPopupItem(int shown) { return shown ? 1 : 2; }

int ShownFromPopupItem(int item) { return item == 2 ? 0 : 1; }

void SizePopupText(double size, char* text, size_t capacity)
{
    if (!text || capacity == 0) return;
    // The limit keeps the cast to int in range; a size of 9.7 shows as "9".
    if (!std::isfinite(size) || std::fabs(size) > 1e9) {
        text[0] = 0;
        return;
    }
    std::snprintf(text, capacity, "%d", static_cast<int>(size));
}

int SizeFromPopupText(const char* text, int* size)
{
    double value;
    if (!text || !size || !LegalFloatingPointValue(text, &value)) return 0;
    const double shifted = value + 0.1;
    // The negated test refuses NaN as well, and the bound lies below the largest 32-bit int,
    // 2147483647.
    if (!(std::fabs(shifted) < 2e9)) return 0;
    *size = static_cast<int>(shifted);
    return 1;
}

int MarkerSizeStepPopupItem(int step)
{
    if (step < -10 || step > 10) return 0;
    return step + 11;
}

int MarkerSizeStepFromPopupItem(int item)
{
    // Items past either end are pulled in, so item 0 gives step -10 and item 30 gives step 10.
    if (item < 1) item = 1;
    if (item > 21) item = 21;
    return item - 11;
}

int TickTypePopupItem(int type) { return type >= 0 && type <= 3 ? type + 1 : 0; }

int TickTypeFromPopupItem(int item) { return item >= 1 ? item - 1 : 0; }

int GridTypePopupItem(int type)
{
    switch (type) {
    case 1: return 1;
    case 0: return 2;
    case 2: return 3;
    default: return 0;
    }
}

int GridTypeFromPopupItem(int item)
{
    switch (item) {
    case 1: return 1;
    case 2: return 0;
    // Item 0 and unknown items read as type 2, as item 3 does.
    default: return 2;
    }
}

int ScalePopupItem(int scale)
{
    if (scale == 0) return 1;
    if (scale == 1) return 2;
    return 3;
}

int ScaleFromPopupItem(int item) { return item >= 1 ? item - 1 : 0; }

int DirectionPopupItem(int reversed) { return reversed ? 2 : 1; }

int DirectionFromPopupItem(int item) { return item >= 1 ? item - 1 : 0; }
