// The text column: values, texts or a depth scale written against depth.
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"

#include "app/application/ApplicationDates.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "model/worksheet/VariableDescription.h"

#include <algorithm>
#include <cstring>

namespace {

// The self-comparison fails for NaN alone, so a NaN counts as undefined just like the marker
// value.
bool TextColumnDefined(double v) { return v != UNDEFINED_VALUE && v == v; }

// Depth scales stop after this many labels whatever their step.
constexpr int kMostDepthLabels = 1000;

// The first byte of p is the length and the characters follow it. A text too long for the buffer
// is cut to size - 1 so that the end mark fits; size must be at least 1, since size - 1 would wrap
// round at zero.
void FromPascal(const unsigned char* p, char* text, size_t size)
{
    const size_t n = std::min<size_t>(p[0], size - 1);
    std::memcpy(text, p + 1, n);
    text[n] = 0;
}

void FormatNumber(double value, char* text, size_t size)
{
    // realtostr takes over when there is no application number format or when its conversion
    // reports failure, so text is filled either way.
    if (!TheApplicationNumberFormat() || !TheApplicationNumberFormat()->DFPtoCharString(value, text, size))
        realtostr(text, size, value);
}

// Writes a text ending at xe at the depth, moved down by the shift.
void RightAligned(GraphicsPort* port, const char* text, double xe, double depth, int shift)
{
    // The string is measured first and the pen moved left by its width, so the text ends at xe.
    // The width depends on the font in use, which the caller must have set.
    port->Direct_Moveto(xe, depth);
    port->moveR(-port->GetStringWidth(text), shift);
    port->DrawCharStr(text);
}

}  // namespace

// Rows are checked and the axis values repaired in place before anything is drawn, so the caller
// gets usable values back through axisMin, axisMax and axisStep. Scale types 2 and 3 write a depth
// scale; other types write one entry per row, where texts win over values. Frame and title come
// last, over the body.
void DoTextColumn(const double* values, const double* depths, const char* const* texts, long count, const int32_t* order,
                  double width, double x0, double gap, double headerHeight, const char* title, GraphicsPort* port,
                  BxFontDescription* titleFont, BxFontDescription* valueFont, double, double titlePercent, int variableType,
                  int linePen, int framePen, RGBColMod* frameColour, RGBColMod* lineColour, int scaleType, double* axisMin,
                  double* axisMax, double* axisStep, Rect* hitRect, VariableFormatRec* format, int titleRotation,
                  int dateSelector, char* customDateFormat)
{
    if ((!values && !texts) || !depths || !port || count < 1) return;
    auto row = [&](long k) { return order ? (long)order[k] : k; };
    // One order entry outside 0 to count - 1 abandons the whole column, before the axis values are
    // touched.
    for (long k = 0; k < count; ++k)
        if (row(k) < 0 || row(k) >= count) return;
    // 2. The data's depth range.
    double smallest = 0, largest = 0;
    bool any = false;
    for (long k = 0; k < count; ++k) {
        const double d = depths[row(k)];
        if (!TextColumnDefined(d)) continue;
        smallest = any ? std::min(smallest, d) : d;
        largest = any ? std::max(largest, d) : d;
        any = true;
    }
    if (!any) return;
    // A quarter of the data range serves both as the fallback step and as the slack allowed to the
    // axis. Depths 10 to 50 give 10, so an axis from 0 to 60 is still accepted.
    const double q = (largest - smallest) * 0.25;
    // 3. Unusable axis values give way to the data's.
    if (axisMin && axisMax && axisStep) {
        const double mn = *axisMin, mx = *axisMax, st = *axisStep;
        // The step test also catches zero and negative steps, because mn < mx holds by then. An
        // axis of 10 to 50 with step 0 fails against 40 / 200 = 0.2, and all three values are
        // replaced.
        if (!TextColumnDefined(mn) || !TextColumnDefined(mx) || !TextColumnDefined(st) || mn >= mx || st < (mx - mn) / 200 || mn < smallest - q ||
            mx > largest + q) {
            *axisMin = smallest;
            *axisMax = largest;
            *axisStep = q;
        }
    }
    // 1, 4. Pen, font and positions.
    if (lineColour) port->RGBForeColor(lineColour->GetRGBolor());
    port->PenThickness(linePen, linePen);
    if (valueFont) port->SetFont(valueFont);
    // Taken after the value font is set, because the ascent is used below both as the least
    // distance between labels and as the base of the downward shift.
    const int a = port->GetStringAscent("1");
    // An eighth of the width is kept at either side: a column 100 wide at 0 has ticks to 12.5 and
    // texts ending at 87.5.
    const double xt = x0 + width * 0.125, xe = x0 + width + width * (-0.125);
    char text[256];
    auto tick = [&](double depth) { port->DrawLine(x0, depth, xt, depth); };

    if (scaleType == 2 || scaleType == 3) {
        // 5. A depth scale in the variable's number format.
        if (TheApplicationNumberFormat() && format)
            TheApplicationNumberFormat()->SetFloatingFormat(GetNumericFormatFromVariableFormatRec(format) ? 1 : 0, format->decimals, 2);
        // Type 2 ignores the axis and divides the data range into quarters; type 3 follows the
        // axis values as repaired above.
        const double from = scaleType == 2 ? smallest : (axisMin ? *axisMin : smallest);
        const double to = scaleType == 2 ? largest : (axisMax ? *axisMax : largest);
        const double step = scaleType == 2 ? q : (axisStep ? *axisStep : q);
        int labels = 0;
        for (double v = from; v <= to && labels < kMostDepthLabels; v += step, ++labels) {
            tick(v);
            FormatNumber(v, text, sizeof text);
            // The last label stays on its own depth while the others hang half an ascent lower.
            // Depths 10 to 50 in steps of 10 shift the labels 10 to 40 and leave 50 in place.
            const bool shifted = scaleType == 2 ? v + step <= to : v < largest;
            RightAligned(port, text, xe, v, shifted ? (int)(a * 0.5) : 0);
            // With a step of zero v would not advance, and the same label would be repeated up to
            // the limit.
            if (!(step > 0)) break;   // one depth: one label
        }
    } else {
        // 6. One text per row, thinned where rows crowd.
        long lastWritten = -1;
        int lastY = 0;
        long lastRow = -1;
        // Finds the last row in drawing order that has a value, or simply the last row when there
        // are no values; its label is placed differently below.
        for (long k = 0; k < count; ++k)
            if (!values || TextColumnDefined(values[row(k)])) lastRow = row(k);
        for (long k = 0; k < count; ++k) {
            const long r = row(k);
            if (values && !texts && !TextColumnDefined(values[r])) continue;
            if (!TextColumnDefined(depths[r])) continue;
            // The tick comes before the crowding test, so a row whose text is dropped still shows
            // its depth.
            tick(depths[r]);
            int y;
            port->GetIntegerCoorY(depths[r], &y);
            // The distance is measured in device units. With an ascent of 8 and a label at 100, a
            // row at 107 gets no text and one at 108 does.
            if (lastWritten >= 0 && y < lastY + a) continue;
            lastWritten = r;
            lastY = y;
            if (texts) {
                if (!texts[r] || !*texts[r]) continue;
                CopyTextWithinSize(text, sizeof text, texts[r]);
            } else if (variableType == kMenuDate && TheApplicationDates()) {
                Str255 work;
                TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(values[r], text, sizeof text, &work, dateSelector,
                                                                               dateSelector, customDateFormat);
            } else if (variableType == kMenuTime) {
                Str255 p;
                GetTimeStringfromDFP(values[r], &p);
                FromPascal(p, text, sizeof text);
            } else if (variableType == kMenuDipPlunge) {
                unsigned char p[256];
                FillInPStringValueFromInternalDipValue(values[r], p);
                FromPascal(p, text, sizeof text);
            } else {
                FormatNumber(values[r], text, sizeof text);
            }
            // The cast drops fractions: an ascent of 10 shifts ordinary labels by 5 and the last
            // one by 0.
            RightAligned(port, text, xe, depths[r], r == lastRow ? (int)(a * -0.02) : (int)(a * 0.5));
        }
    }
    port->FlushPort();
    // 7. Frame and title.
    const double firstDepth = depths[row(0)], lastDepth = depths[row(count - 1)], top = firstDepth - gap;
    // The frame follows the first and last rows in drawing order, not the smallest and largest
    // depths, and starts one gap before the first.
    DrawStratColumnFrame(port, x0, width, top, lastDepth, headerHeight, frameColour ? frameColour->GetRGBolor() : nullptr, linePen,
                         framePen, 1);
    if (titleFont) port->SetFont(titleFont);
    DrawStratColumnTitle(port, title, x0, width, top, headerHeight, titlePercent, titleRotation);
    port->PenThickness(1, 1);
    // 8. The column's device bounds for clicks.
    if (scaleType > 0 && hitRect) {
        // Device coordinates may run either way along an axis, hence the min and max. The bounds
        // are widened by 2 on every side; scale type 0 leaves hitRect as it was.
        int l, t, r, b;
        port->GetIntegerCoordinates(x0, top, &l, &t);
        port->GetIntegerCoordinates(x0 + width, lastDepth, &r, &b);
        hitRect->left = (int32_t)(std::min(l, r) - 2);
        hitRect->right = (int32_t)(std::max(l, r) + 2);
        hitRect->top = (int32_t)(std::min(t, b) - 2);
        hitRect->bottom = (int32_t)(std::max(t, b) + 2);
    }
}
