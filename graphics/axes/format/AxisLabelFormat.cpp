// Axis label text: the base formatters (number, date, time, dip) and the polish pass.
//
// The polish pass works in place in the caller's buffer, in this order: the scientific
// clean-ups and the power-of-ten rewrite (only for a scientific format), grouping removed,
// the log-label shortening, the leading zero, the prefix, the suffix, the sign. Every
// insertion is bounded by the buffer: the power-of-ten rewrite is left out when its insert
// and close mark do not both fit (so style runs always close), a leading zero that does
// not fit is left out, and the prefix and suffix are cut at a UTF-8 character boundary to
// the room that is left.
#include "graphics/axes/format/AxisLabelFormat.h"

#include "app/application/ApplicationDates.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/StringHolders.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/TextConversion.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// The options of one polish pass, gathered from an axis item or from the arguments.
struct PolishOptions {
    bool scientific = false;     // the scientific bit of the format: steps 1 to 3 of the rewrite
    int decimals = 0;
    bool powerOfTen = false;     // rewrite the exponent as a power of ten
    bool skipGrouping = false;
    bool logLabel = false;
    bool leadingZero = false;
    const char* prefix = nullptr;   // null when off or missing
    const char* suffix = nullptr;
    bool onlyPositive = false;
};

void EraseAt(char* text, size_t at, size_t n)
{
    size_t length = std::strlen(text);
    if (at >= length) return;
    if (n > length - at) n = length - at;
    std::memmove(text + at, text + at + n, length - at - n + 1);
}

// Inserts all n bytes of what at position at, or nothing when they do not all fit.
bool InsertWhole(char* text, size_t size, size_t at, const char* what, size_t n)
{
    size_t length = std::strlen(text);
    if (at > length || size == 0 || length + n > size - 1) return false;
    std::memmove(text + at + n, text + at, length - at + 1);
    std::memcpy(text + at, what, n);
    return true;
}

// Inserts as much of what as fits, cut at a character boundary.
void InsertCut(char* text, size_t size, size_t at, const char* what)
{
    size_t length = std::strlen(text);
    if (size == 0 || length >= size - 1) return;
    size_t n = UTF8CutLength(std::string_view(what), size - 1 - length);
    InsertWhole(text, size, at, what, n);
}

void RewriteExponentAsPowerOfTen(char* text, size_t size)
{
    char* e = std::strchr(text, 'E');
    if (!e) return;
    const GlobalApplicationFlags* flags = TheGlobalApplicationFlags;
    char sign[4] = {};
    FillInTheScientificFormatMultCharAs32BitFromLong(sign);
    char insert[16];
    size_t n = 0;
    for (const char* s = sign; *s && n < 3; ++s) insert[n++] = *s;
    insert[n++] = '1';
    insert[n++] = '0';
    insert[n++] = flags->styleTokenStart;
    insert[n++] = 'S';
    size_t at = static_cast<size_t>(e - text);
    size_t length = std::strlen(text);
    size_t removed = (e[1] == '+') ? 2 : 1;
    // The whole rewrite or none: an open style run must always be closed.
    if (length - removed + n + 1 > size - 1) return;
    EraseAt(text, at, removed);
    InsertWhole(text, size, at, insert, n);
    length = std::strlen(text);
    text[length] = flags->styleTokenEnd;
    text[length + 1] = 0;
    // The exponent loses its leading zeros but keeps its last digit.
    size_t digit = at + n;
    if (text[digit] == '-') ++digit;
    while (text[digit] == '0' && digit + 1 < std::strlen(text) - 1) EraseAt(text, digit, 1);
}

void Polish(const PolishOptions& o, char* text, size_t size)
{
    if (!text || size == 0) return;
    text[size - 1] = 0;
    const GlobalApplicationFlags* flags = TheGlobalApplicationFlags;
    const char separator = flags->decimalSeparator;
    if (o.scientific) {
        char* e = std::strchr(text, 'E');
        if (e && e > text && e[-1] == separator) EraseAt(text, static_cast<size_t>(e - 1 - text), 1);
        e = std::strchr(text, 'E');
        if (e && e - text == 3 && o.decimals == 0 && text[0] == '0' && text[1] == separator && text[2] == '0') EraseAt(text, 0, 2);
        if (o.powerOfTen) RewriteExponentAsPowerOfTen(text, size);
    }
    if (o.skipGrouping && flags->groupingCharacter != 0) {
        char* w = text;
        for (const char* r = text; *r; ++r)
            if (*r != flags->groupingCharacter) *w++ = *r;
        *w = 0;
    }
    if (o.logLabel && text[0] == '1') {
        char sign[4] = {};
        FillInTheScientificFormatMultCharAs32BitFromLong(sign);
        size_t n = std::strlen(sign);
        if (n > 0 && std::strncmp(text + 1, sign, n) == 0)
            EraseAt(text, 0, 1 + n);
        else if (text[1] == 'E')
            EraseAt(text, 0, 1);
    }
    if (o.leadingZero) {
        if (text[0] == separator)
            InsertWhole(text, size, 0, "0", 1);
        else if (text[0] == '-' && text[1] == separator)
            InsertWhole(text, size, 1, "0", 1);
    }
    if (o.prefix) InsertCut(text, size, 0, o.prefix);
    if (o.suffix) InsertCut(text, size, std::strlen(text), o.suffix);
    if (o.onlyPositive && text[0] == '-') EraseAt(text, 0, 1);
}

// The shared number format of a label format (fixed or scientific, its decimals, a
// two-digit exponent); what the number labels are made with.
void SetNumberFormatOf(const VariableFormatRec* format)
{
    if (TheApplicationNumberFormat()) TheApplicationNumberFormat()->SetFloatingFormat(format->formatFlags & 1, format->decimals, 2);
}

// A number in the shared format, or the plain "%g" text when no format can be made.
void NumberText(double value, char* out, size_t size)
{
    if (!TheApplicationNumberFormat() || !TheApplicationNumberFormat()->DFPtoCharString(value, out, size)) ::realtostr(out, size, value);
}

void DateText(double value, VariableFormatRec* format, int dateTimeFormatNumber, char* customFormat, char* out, size_t size)
{
    if (!TheApplicationDates()) {
        out[0] = 0;
        return;
    }
    Str255 work = {};
    TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(value, out, size, &work, format, dateTimeFormatNumber, customFormat);
}

int DipDecimals(const VariableFormatRec* format) { return format->decimals < 0 ? 0 : (format->decimals > 12 ? 12 : format->decimals); }

PolishOptions OptionsOfItem(AxisPropertyItem* item)
{
    VariableFormatRec* format = item->GetPointerToVarFormat();
    PolishOptions o;
    o.scientific = (format->formatFlags & 1) != 0;
    o.decimals = format->decimals;
    o.powerOfTen = item->IsUseStandardScientificFormat() == 0;
    o.skipGrouping = item->GetSkipThousandSeparartor() != 0;
    o.logLabel = item->GetAxisLogLabelBehavior() != 0;
    o.leadingZero = item->GetLeadingZeroFlag() != 0;
    o.prefix = item->GetLabelPrefixFlag() ? item->GetPointerToAxislabelPrefix() : nullptr;
    o.suffix = item->GetLabelSuffixFlag() ? item->GetPointerToAxislabelSuffix() : nullptr;
    o.onlyPositive = item->DoWeOnlyAllowPositiveValuesOnLabels() != 0;
    return o;
}

PolishOptions OptionsOfArguments(VariableFormatRec* format, bool powerOfTen, int skipThousandSeparator, int logLabelBehaviour,
                                 int leadingZero, int prefixOn, char* prefix, int suffixOn, char* suffix)
{
    PolishOptions o;
    o.scientific = format && (format->formatFlags & 1) != 0;
    o.decimals = format ? format->decimals : 0;
    o.powerOfTen = powerOfTen;
    o.skipGrouping = skipThousandSeparator != 0;
    o.logLabel = logLabelBehaviour != 0;
    o.leadingZero = leadingZero != 0;
    o.prefix = prefixOn ? prefix : nullptr;
    o.suffix = suffixOn ? suffix : nullptr;
    return o;
}

// The label of an item under the shared number format in force. Charts label dips with
// their dip text and times through the C form; the tick drawers have no dip branch (a dip
// axis shows the plain numbers) and take times through the length-prefixed form.
enum class LabelUse { kChart, kTickDrawer };

void ItemLabel(AxisPropertyItem* item, double value, char* out, size_t size, LabelUse use)
{
    if (!out || size == 0) return;
    out[0] = 0;
    if (!item) {
        ::realtostr(out, size, value);
        return;
    }
    VariableFormatRec* format = item->GetPointerToVarFormat();
    if (format->kind == kMenuDate) {
        DateText(value, format, item->GetDateTimeFormatNumForNewDate(), item->GetPointerToCustomFormatStringForNewDateFormat(), out, size);
    } else if (format->kind == kMenuTime && use == LabelUse::kChart) {
        GetTimeCStringfromDFP(value, out, size);
    } else if (format->kind == kMenuTime) {
        Str255 time = {};
        GetTimeStringfromDFP(value, &time);
        size_t n = UTF8CutLength(std::string_view(reinterpret_cast<const char*>(time + 1), time[0]), size - 1);
        std::memcpy(out, time + 1, n);
        out[n] = 0;
    } else if (format->kind == kMenuDipPlunge && use == LabelUse::kChart) {
        FillInStringValueFromInternalDipValue(value, out, size, DipDecimals(format));
    } else {
        NumberText(value, out, size);
        Polish(OptionsOfItem(item), out, size);
    }
}

} // namespace

void CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(AxisPropertyItem* item, double value, char* out)
{
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(item, value, out, kAxisLabelTextSize);
}

void CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(AxisPropertyItem* item, double value, char* out, size_t size)
{
    if (item) SetNumberFormatOf(item->GetPointerToVarFormat());
    ItemLabel(item, value, out, size, LabelUse::kChart);
}

void PolishLabelnumbersAccordingToAxisSetting(AxisPropertyItem* item, char* text)
{
    PolishLabelnumbersAccordingToAxisSetting(item, text, kAxisLabelTextSize);
}

void PolishLabelnumbersAccordingToAxisSetting(AxisPropertyItem* item, char* text, size_t size)
{
    if (!item || !text) return;
    Polish(OptionsOfItem(item), text, size);
}

void PolishLabelnumbersAccordingToAxisSetting(VariableFormatRec* format, int scientificStyle, int skipThousandSeparator,
                                              int logLabelBehaviour, int leadingZero, int prefixOn, char* prefix, int suffixOn,
                                              char* suffix, char* text)
{
    PolishLabelnumbersAccordingToAxisSetting(format, scientificStyle, skipThousandSeparator, logLabelBehaviour, leadingZero, prefixOn,
                                             prefix, suffixOn, suffix, text, kAxisLabelTextSize);
}

void PolishLabelnumbersAccordingToAxisSetting(VariableFormatRec* format, int scientificStyle, int skipThousandSeparator,
                                              int logLabelBehaviour, int leadingZero, int prefixOn, char* prefix, int suffixOn,
                                              char* suffix, char* text, size_t size)
{
    if (!text) return;
    Polish(OptionsOfArguments(format, scientificStyle > 1, skipThousandSeparator, logLabelBehaviour, leadingZero, prefixOn, prefix,
                              suffixOn, suffix),
           text, size);
}

void PolishLabelnumbersAccordingToSettings(VariableFormatRec* format, int standardScientific, int skipThousandSeparator,
                                           int leadingZero, int prefixOn, char* prefix, int suffixOn, char* suffix, char* text)
{
    PolishLabelnumbersAccordingToSettings(format, standardScientific, skipThousandSeparator, leadingZero, prefixOn, prefix, suffixOn,
                                          suffix, text, kAxisLabelTextSize);
}

void PolishLabelnumbersAccordingToSettings(VariableFormatRec* format, int standardScientific, int skipThousandSeparator,
                                           int leadingZero, int prefixOn, char* prefix, int suffixOn, char* suffix, char* text,
                                           size_t size)
{
    if (!text) return;
    Polish(OptionsOfArguments(format, standardScientific == 0, skipThousandSeparator, 0, leadingZero, prefixOn, prefix, suffixOn, suffix),
           text, size);
}

void ProvideStringAccordingToVariableFormatRec(double value, VariableFormatRec* format, int dateTimeFormatNumber,
                                               char* customDateFormat, int standardScientific, int skipThousandSeparator,
                                               int leadingZero, int prefixOn, int suffixOn, char* prefix, char* suffix, char* out)
{
    ProvideStringAccordingToVariableFormatRec(value, format, dateTimeFormatNumber, customDateFormat, standardScientific,
                                              skipThousandSeparator, leadingZero, prefixOn, suffixOn, prefix, suffix, out,
                                              kAxisLabelTextSize);
}

void ProvideStringAccordingToVariableFormatRec(double value, VariableFormatRec* format, int dateTimeFormatNumber,
                                               char* customDateFormat, int standardScientific, int skipThousandSeparator,
                                               int leadingZero, int prefixOn, int suffixOn, char* prefix, char* suffix, char* out,
                                               size_t size)
{
    if (!out || size == 0) return;
    out[0] = 0;
    if (!format) {
        ::realtostr(out, size, value);
        return;
    }
    switch (format->kind) {
    case 12:
        DateText(value, format, dateTimeFormatNumber, customDateFormat, out, size);
        return;
    case 13:
        GetTimeCStringfromDFP(value, out, size);
        return;
    case 9:
        FillInStringValueFromInternalDipValue(value, out, size, DipDecimals(format));
        return;
    default:
        SetNumberFormatOf(format);
        NumberText(value, out, size);
        PolishLabelnumbersAccordingToSettings(format, standardScientific, skipThousandSeparator, leadingZero, prefixOn, prefix, suffixOn,
                                              suffix, out, size);
        return;
    }
}

void FormatAxisTickLabel(AxisPropertyItem* item, double value, char* out, size_t size)
{
    ItemLabel(item, value, out, size, LabelUse::kTickDrawer);
}

void SetAxisNumberFormatForItem(AxisPropertyItem* item)
{
    if (item) SetNumberFormatOf(item->GetPointerToVarFormat());
}

void SetAxisNumberFormatForLogDecade(AxisPropertyItem* item, double value)
{
    if (!item || !TheApplicationNumberFormat()) return;
    int scientific = item->GetPointerToVarFormat()->formatFlags & 1;
    int decimals = 0;
    if (!scientific && value > 0 && value < 1) {
        int k = RoundToCorrectIntegerForLogMinValue(std::log10(value));
        decimals = k < 0 ? -k : 0;
        if (decimals > 12) decimals = 12;
    }
    TheApplicationNumberFormat()->SetFloatingFormat(scientific, decimals, 2);
}

namespace {

// A whole double as an int, saturated (a not-a-number answers 0).
int SaturatedInt(double whole)
{
    if (std::isnan(whole)) return 0;
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

} // namespace

int RoundToCorrectIntegerForLog(double x)
{
    if (std::isnan(x)) return 0;
    return SaturatedInt(std::trunc(x >= 0 ? x + 0.5 : x - 0.5));
}

int RoundToCorrectIntegerForLogMinValue(double x)
{
    if (std::isnan(x)) return 0;
    double t = std::trunc(x);
    if (x < 0 && t != x) t -= 1;
    return SaturatedInt(t);
}
