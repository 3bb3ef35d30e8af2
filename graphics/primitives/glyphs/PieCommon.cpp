/*
 * Builds label and title strings, applies selection results to objects and queues hit entries for
 * the pie-like glyphs. The functions keep no state of their own: a selection's progress lives in
 * the flags of each object, which is why ApplySelection can be called for the same object pie
 * after pie. Drawing a title and measuring its band both take their string from PieTitleText and
 * limit the offset alike, so a change to the placement in one has to be made in the other.
 */
#include "graphics/primitives/glyphs/PieCommon.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <cmath>
#include <cstdio>

namespace pie {

// For an unknown kind the text is left as it was, so callers must test the result. A null name
// counts as empty, and 1 of a total of 4 gives 25 before the percent sign is added.
bool LabelText(int kind, double value, double total, const char* name, long percentDecimals, std::string* text)
{
    char number[256];
    const std::string n = name ? name : "";
    auto percent = [&] {
        realtostr(number, sizeof number, value / total * 100, (int)percentDecimals);
        return std::string(number);
    };
    auto valueText = [&] {
        FormatWithApplicationNumberFormat(value, number, sizeof number);
        return std::string(number);
    };
    switch (kind) {
    case 1: *text = valueText(); return true;
    case 2: *text = percent() + "%"; return true;
    case 3: *text = n; return true;
    case 4: *text = n + " (" + valueText() + ")"; return true;
    case 5: *text = n + " (" + percent() + "%)"; return true;
    default: return false;
    }
}

// Manual placement matters for type 5 alone, which becomes 4 instead of 15; types without a case
// of their own fall back to 4.
uint8_t MappedLabelType(uint8_t type, bool manual)
{
    switch (type) {
    case 5: return manual ? 4 : 15;
    case 7: case 9: case 13: case 15: return 15;
    case 8: case 10: case 16: return 16;
    case 11: case 14: case 17: return 17;
    case 12: case 18: return 18;
    default: return 4;
    }
}

// An object may be touched in one pie and missed in another, so a miss settles nothing until the
// last pie. A touch acts at once and sets the change flag, and the guard on that flag then keeps
// later pies from undoing it.
void ApplySelection(ObjectParameters* o, bool touched, bool remove, bool extend, bool lastPie)
{
    if (!o || IsChanged(o)) return;
    if (touched && remove) {
        if (IsSelected(o)) {
            ClearSelectedFlag(o);
            SetChangeFlag(o);
        } else if (lastPie) {
            SynchronizeSelectedAndLastSelectedFlag(o);
        }
    } else if (touched) {
        SetSelectedFlag(o);
        SetChangeFlag(o);
    } else if (extend || remove) {
        if (lastPie) SynchronizeSelectedAndLastSelectedFlag(o);
    } else if (lastPie) {
        // Without a modifier, an object that no pie has touched loses its selection here.
        ClearSelectedFlag(o);
        SetChangeFlag(o);
    }
}

std::string PieTitleText(const char* title, bool showTotal, double total)
{
    std::string text = title ? title : "";
    if (!showTotal) return text;
    // The total as its data add up: a fraction cut off would misstate it (12.7 read as
    // 12, 0.4 as 0), and no integer type holds every total.
    char number[40];
    // The 1e15 limit keeps the plain form to 15 digits, well inside the buffer; larger totals take
    // the exponent form.
    if (std::isfinite(total) && std::fabs(total) < 1e15 && total == std::trunc(total))
        std::snprintf(number, sizeof number, "%.0f", total);
    else
        std::snprintf(number, sizeof number, "%.10g", total);
    const char separator = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
    if (separator == ',' || separator == '\'')
        for (char* c = number; *c; ++c)
            if (*c == '.') *c = separator;
    return text + " (" + number + ")";
}

void DrawPieTitle(GraphicsPort* port, const PieAxisLineAndFontProperty* settings, const char* title, double total, double x,
                  double y)
{
    if (!port || !settings) return;
    int32_t offset = NearestInteger(settings->titleOffset);
    // After the limit k lies between -10 and 10 and counts text heights, so an offset of 5 adds
    // half a height.
    offset = offset < -100 ? -100 : offset > 100 ? 100 : offset;
    const double k = offset * 0.1;
    port->SetFont(settings->titleFontName);
    port->SetTextSize(settings->titleTextSize);
    port->SetFontStyle((BXFontStyle)settings->titleFontStyle);
    port->RGBTextColor(&settings->titleTextColour);
    const std::string text = PieTitleText(title, settings->showTotal != 0, total);
    port->PortMoveto(x, y);
    const int h = port->GetStringHeight(text.c_str()), w = port->GetStringWidth(text.c_str());
    // The font has to be set before this, since the shift depends on the measured size. With h =
    // 12, w = 41 and an offset of 5 the text moves 20 left and 18 + 6 = 24 down.
    port->moveR((long)std::trunc(-0.5 * w), (long)std::trunc(1.5 * h + std::trunc(k * h)));
    port->DrawCharStr(text.c_str());
}

double PieTitleBand(GraphicsPort* port, const PieAxisLineAndFontProperty* settings, const char* title, double total)
{
    if (!port || !settings) return 0;
    // Measured on a copy: the port's own font stays the one the slices' labels expect.
    GraphicsPort measure(port);
    int32_t offset = NearestInteger(settings->titleOffset);
    offset = offset < -100 ? -100 : offset > 100 ? 100 : offset;
    measure.SetFont(settings->titleFontName);
    measure.SetTextSize(settings->titleTextSize);
    measure.SetFontStyle((BXFontStyle)settings->titleFontStyle);
    const std::string text = PieTitleText(title, settings->showTotal != 0, total);
    const int h = measure.GetStringHeight(text.c_str()), descent = measure.GetStringDescent(text.c_str());
    // An offset that lifts the baseline above the square's edge counts as 0, leaving only the
    // descent and one unit: h = 12 with an offset of -20 gives 18 - 24 = -6, taken as 0.
    return std::max(0.0, std::trunc(1.5 * h + std::trunc(offset * 0.1 * h))) + descent + 1;
}

void AddHit(ShortXYVectorWithDataPointer* hits, long x, long y, long index, long objectNumber, void* data)
{
    if (!hits) return;
    // Values beyond 32 bits stop at the nearest limit instead of wrapping round to a different
    // position or index.
    auto clamp = [](long v) { return (int32_t)(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v); };
    if (!hits->AddNewPair(clamp(x), clamp(y), clamp(index), clamp(objectNumber), data)) SendCharMessage("could not add pair");
}

} // namespace pie
