/*
 * Converts between the typed text of axis range and step fields and the double values behind them.
 * The readers check their pointers, parse into locals and store their results after the last
 * check. The writers empty the buffer before they look at the value, so an undefined value shows
 * as an empty field. The extended-date text functions set the format of the translator they are
 * handed before they use it, and the two interval functions add and take off the same date
 * offsets.
 */
#include "dialogs/common/AxisRangeTexts.h"

#include "foundation/dates/DateStrings.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtilities.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
// The date converters' results pass through here, so an undefined, infinite or NaN value becomes a
// refusal or an empty field.
bool RangeTextDefined(double v) { return v != UNDEFINED_VALUE && std::isfinite(v); }

// Splits at the first ";" into two non-empty-bounded copies; false when there is none.
bool SplitRangeTextAtSemicolon(const char* text, std::string* a, std::string* b)
{
    const char* semicolon = std::strchr(text, ';');
    if (!semicolon) return false;
    a->assign(text, static_cast<size_t>(semicolon - text));
    // The rest is taken whole, so "1;2;3" gives "1" and "2;3".
    b->assign(semicolon + 1);
    return true;
}
} // namespace

RangeTextForm ReadNumericRangeText(const char* text, const char* boundFieldText, double* limit, double* bound)
{
    if (!text || !limit || !bound) return RangeTextForm::kUnreadable;
    std::string a, b;
    double va, vb;
    if (SplitRangeTextAtSemicolon(text, &a, &b) && LegalFloatingPointValue(a.c_str(), &va) &&
        LegalFloatingPointValue(b.c_str(), &vb)) {
        *limit = va;
        *bound = vb;
        return RangeTextForm::kPair;
    }
    double v;
    if (!LegalFloatingPointValue(text, &v)) return RangeTextForm::kUnreadable;
    // With "3" typed, a bound field of "4" gives 3 and 4; an unreadable or null one gives 3 and 3.
    double s;
    *limit = v;
    *bound = boundFieldText && LegalFloatingPointValue(boundFieldText, &s) ? s : v;
    return RangeTextForm::kOneNumber;
}

int ReadNumericFieldText(const char* text, double* value)
{
    double v;
    if (!text || !value || !LegalFloatingPointValue(text, &v)) return 0;
    *value = v;
    return 1;
}

int ReadTimeRangeText(const char* text, double* value)
{
    if (!text || !value || !text[0]) return 0;
    const double v = GetDFPRepresentationOfTimeString(text);
    if (!RangeTextDefined(v)) return 0;
    *value = v;
    return 1;
}

int ReadSystemDateRangeText(const char* text, double* value)
{
    if (!text || !value || !text[0]) return 0;
    const double v = GetDFPRepresentationOfDateString(text);
    if (!RangeTextDefined(v)) return 0;
    *value = v;
    return 1;
}

int ReadExtendedDateRangeText(const char* text, ExtendedDateTimeObject* translator, double defaultDate, int format,
                              const char* custom, double* limit, double* bound)
{
    if (!text || !translator || !limit || !bound || !text[0]) return 0;
    // This comes before any parsing, so the translator keeps the new format even when the text is
    // then refused.
    translator->SetNewTranslationParameters(format, custom ? custom : "");
    translator->SetDefaultBitPattern(defaultDate);
    std::string a, b;
    double va, vb;
    if (SplitRangeTextAtSemicolon(text, &a, &b)) {
        va = translator->TranslateToBitpattern(a.c_str());
        vb = translator->TranslateToBitpattern(b.c_str());
        if (!RangeTextDefined(va) || !RangeTextDefined(vb)) return 0;
        // The bound is raised to the limit before polishing and compared again after it, because
        // polishing can lower it: values 10 and 5 become 10 and 10, and a polish down to 8 makes
        // both 8.
        vb = std::max(vb, va);
        vb = translator->PolishBitPatternAccordingToFormatState(vb, format, custom ? custom : "");
        if (!RangeTextDefined(vb)) return 0;
        if (vb < va) va = vb;
    } else {
        va = translator->TranslateToBitpattern(text);
        if (!RangeTextDefined(va)) return 0;
        va = translator->PolishBitPatternAccordingToFormatState(va, format, custom ? custom : "");
        if (!RangeTextDefined(va)) return 0;
        vb = va;
    }
    *limit = va;
    *bound = vb;
    return 1;
}

void ExtendedDateRangeFieldText(double value, ExtendedDateTimeObject* translator, int format, const char* custom,
                                char* text, size_t capacity)
{
    if (!text || capacity == 0) return;
    text[0] = 0;
    if (!translator || !RangeTextDefined(value)) return;
    translator->SetNewTranslationParameters(format, custom ? custom : "");
    translator->FillInTranslation(&value, text, capacity);
}

void SystemDateRangeFieldText(double value, int dateForm, char* text, size_t capacity)
{
    if (!text || capacity == 0) return;
    text[0] = 0;
    if (!RangeTextDefined(value)) return;
    // The date routine fills a Pascal string; the bounded copy turns it into C text within the
    // caller's capacity.
    Str255 shown = {0};
    GetDateStringfromDFP(value, &shown, static_cast<DateForm>(dateForm));
    CopyPascalStringToCBounded(shown, text, capacity);
}

void TimeRangeFieldText(double value, char* text, size_t capacity)
{
    if (!text || capacity == 0) return;
    text[0] = 0;
    if (!RangeTextDefined(value)) return;
    char shown[kDateStringMaximum] = {};
    GetTimeCStringfromDFPWithSeconds(value, shown, sizeof shown);
    CopyTextWithinSize(text, capacity, shown);
}

double ExtendedDateStepFromIntervalText(const char* text, double minimum, double maximum)
{
    int n = text ? strtoint(text) : 0;
    // Null text counts as 0 and is raised to 2, so the divisor is never zero; "4" over 0 to 100
    // gives a step of 25.
    n = std::clamp(n, 2, 360);
    return (maximum - minimum) / n;
}

int ExtendedDateIntervalCount(double minimum, double maximum, double step)
{
    const double range = maximum - minimum;
    // The negated comparison also catches a NaN step. An empty or reversed range still has no
    // positive step after this and answers 2.
    if (!(step > 0)) step = range / 11;
    if (!(step > 0) || !std::isfinite(range)) return 2;
    // A ratio that misses a whole number only by rounding (100 / (100 / 11)) counts as it.
    const double n = std::trunc(range / step * (1 + 1e-12));
    // The limits are tested on the double before the cast, so a huge ratio cannot overflow the
    // int, and NaN ends as 2.
    if (!(n >= 2)) return 2;
    return n > 360 ? 360 : static_cast<int>(n);
}

int ReadIntervalText(const char* text, IntervalKind kind, double* step)
{
    if (!text || !step) return 0;
    std::string work(text);
    for (char& c : work)
        if (c == ' ' || c == ':' || c == ';' || c == '|') c = '/';
    std::string p[3];
    // The splitter is given no sizes, so each part gets room for the whole text and its
    // terminator.
    for (auto& part : p) part.assign(work.size() + 1, '\0');
    if (!GetThreeSubstringsFromStringDelimitedByChar(work.c_str(), '/', p[0].data(), p[1].data(), p[2].data()))
        return 0;
    int n[3];
    for (int i = 0; i < 3; ++i) {
        double v;
        // The bound keeps the int16_t casts below in range, the largest value being 9999 + 1904 =
        // 11903; NaN fails the comparison too.
        if (!LegalFloatingPointValue(p[i].c_str(), &v) || !(std::fabs(v) < 10000)) return 0;
        n[i] = static_cast<int>(std::trunc(v));
    }
    LongDateRec record{};
    if (kind == IntervalKind::kDate) {
        // Days and months of a date count from 1, so "0/0/0" stands for 1 January 1904 and
        // "10/2/1" for 11 March 1905.
        record.day = static_cast<int16_t>(n[0] + 1);
        record.month = static_cast<int16_t>(n[1] + 1);
        record.year = static_cast<int16_t>(n[2] + 1904);
        *step = GetDateRecAsDFP(&record);
    } else {
        record.hour = static_cast<int16_t>(n[0]);
        record.minute = static_cast<int16_t>(n[1]);
        record.second = static_cast<int16_t>(n[2]);
        *step = GetTimeRecAsDFP(&record);
    }
    return 1;
}

void IntervalText(double step, IntervalKind kind, char* text, size_t capacity)
{
    if (!text || capacity == 0) return;
    text[0] = 0;
    if (!RangeTextDefined(step)) return;
    LongDateRec record{};
    if (kind == IntervalKind::kDate) {
        GetDateRecFromDFP(step, &record);
        // Takes off the offsets that ReadIntervalText adds, so 11 March 1905 shows as "10/2/1".
        std::snprintf(text, capacity, "%d/%d/%d", record.day - 1, record.month - 1, record.year - 1904);
    } else {
        GetTimeRecFromDFP(step, &record);
        std::snprintf(text, capacity, "%d/%d/%d", record.hour, record.minute, record.second);
    }
}
