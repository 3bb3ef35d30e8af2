/*
 * Converts between seconds counted from the start of 1904 and date or time texts and records. For
 * writing, BreakDown splits the number into calendar fields, LocaleDateTexts supplies order,
 * separator and clock, and CopyOut delivers a C or Pascal string. For reading, Tokens cuts the
 * text into numbers and words, the readers assign them to fields, and the result is again in
 * seconds. An undefined number gives an empty text, and an unreadable text gives UNDEFINED_VALUE.
 * The two injected settings are shared by writing and reading and are looked up on every call, so
 * a change takes effect at once.
 */
#include "foundation/dates/DateStrings.h"
#include "foundation/text/CoreText.h"

#include "foundation/dates/JulianDays.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"

#include <langinfo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t kDayOf1904 = 2416481;   // 1 January 1904
// Kept in 64 bits because a 32-bit product would overflow after 24855 days, about 68 years from
// 1904.
constexpr int64_t kSecondsPerDay = 86400;

// Overrides for the locale, set by SetSystemDateTextSettings. The starting values mean that the
// locale decides; for the clock, 0 is 24 hours and 1 is twelve.
int gInjectedOrder = kDateOrderFromLocale;
int gInjectedTwelveHour = -1;

// ---- calendar

int32_t DayNumber(int64_t year, int64_t month, int64_t day)
{
    // Months count from 1 in this code but from 0 in the record, and years there count from 1900.
    BX_tm t;
    t.tm_year = year - 1900;
    t.tm_mon = static_cast<int32_t>(month - 1);
    t.tm_mday = static_cast<int32_t>(day);
    return _DaysSince_Jan_1_4713_BC_A(&t, jul_transition);
}

// Counts from midnight of 1 January 1904, so 2 January 1904 at 01:00:00 is 86400 + 3600 = 90000.
// Earlier dates come out negative.
double SecondsOf(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second)
{
    return static_cast<double>(static_cast<int64_t>(DayNumber(year, month, day)) - kDayOf1904) * kSecondsPerDay +
           static_cast<double>(hour * 3600 + minute * 60 + second);
}

// The seconds the 16-bit year of the record can hold: 1 January 1 to 31 December 32767.
int64_t FirstSecond()
{
    return (static_cast<int64_t>(DayNumber(1, 1, 1)) - kDayOf1904) * kSecondsPerDay;
}
int64_t LastSecond()
{
    return (static_cast<int64_t>(DayNumber(32768, 1, 1)) - kDayOf1904) * kSecondsPerDay - 1;
}

// Drops the fraction towards zero and holds the result within the supported years. NaN becomes 0,
// the start of 1904.
int64_t WholeSeconds(double value)
{
    // Worked out once, on the first call, since each limit needs a calendar calculation.
    static const int64_t first = FirstSecond(), last = LastSecond();
    if (std::isnan(value)) return 0;
    double t = std::trunc(value);
    // The limits are applied while the value is still a double, because converting one that does
    // not fit into an integer is undefined. They also keep the day number within 32 bits for
    // BreakDown.
    if (t <= static_cast<double>(first)) return first;
    if (t >= static_cast<double>(last)) return last;
    return static_cast<int64_t>(t);
}

// The calendar fields of one moment, with the real year and a month from 1. The weekday counts
// from 0, as WeekdayName expects.
struct Broken {
    int64_t year = 1904;
    int month = 1, day = 1, hour = 0, minute = 0, second = 0, weekday = 0, yearDay = 0;
};

Broken BreakDown(double value)
{
    int64_t s = WholeSeconds(value);
    int64_t days = s / kSecondsPerDay;
    int64_t rest = s % kSecondsPerDay;
    // Division rounds towards zero, so a time before 1904 leaves a negative rest. For -1 the rest
    // is -1 on day 0; adding a day's seconds and stepping back gives 23:59:59 on 31 December 1903.
    if (rest < 0) {
        rest += kSecondsPerDay;
        days -= 1;
    }
    BX_tm* t = GetDateFromDays(static_cast<int32_t>(kDayOf1904 + days));
    Broken b;
    b.year = t->tm_year + 1900;
    b.month = t->tm_mon + 1;
    b.day = t->tm_mday;
    b.weekday = t->tm_wday;
    b.yearDay = t->tm_yday;
    b.hour = static_cast<int>(rest / 3600);
    b.minute = static_cast<int>(rest % 3600 / 60);
    b.second = static_cast<int>(rest % 60);
    return b;
}

// Noon itself does not count: 12:00 answers 0 and 12:01 answers 1.
int IsPastNoon(int hour, int minute)
{
    return hour > 12 || (hour == 12 && minute > 0);
}

int PresentYear()
{
    uint32_t now = 0;
    GetDateTime(&now);
    return static_cast<int>(BreakDown(static_cast<double>(now)).year);
}

// ---- the locale's date and time texts

struct DateTexts {
    int order = kDateOrderMonthDayYear;
    char separator = '/';
    bool padDay = true, padMonth = true;
    bool twelveHour = false;
};

// Derives the layout from the locale's strftime patterns. "%d.%m.%Y" gives the fields DMY and a
// full stop as separator; an order other than DMY or YMD is treated as month first.
DateTexts LocaleDateTexts()
{
    DateTexts d;
    std::string format = nl_langinfo(D_FMT);
    std::string expanded;
    // %D and %F each stand for a whole date, so they are written out first and the scan below
    // meets single fields only.
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'D') {
            expanded += "%m/%d/%y";
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'F') {
            expanded += "%Y-%m-%d";
            ++i;
        } else {
            expanded += format[i];
        }
    }
    std::string fields;
    char separator = 0;
    for (size_t i = 0; i < expanded.size(); ++i) {
        if (expanded[i] != '%') {
            unsigned char c = static_cast<unsigned char>(expanded[i]);
            // The separator is the first ASCII character other than a space between the first and
            // the second field. Text before the first field is ignored, and so are the bytes of a
            // multibyte character.
            if (!separator && fields.size() == 1 && c < 0x80 && c != ' ') separator = expanded[i];
            continue;
        }
        size_t k = i + 1;
        bool plain = false;
        // Skips the modifiers between the percent sign and the letter. A minus or an underscore
        // means that the number is not padded with a zero, as in "%-d".
        while (k < expanded.size() && (expanded[k] == '-' || expanded[k] == '_' || expanded[k] == 'E' ||
                                       expanded[k] == 'O' || expanded[k] == '0')) {
            if (expanded[k] == '-' || expanded[k] == '_') plain = true;
            ++k;
        }
        if (k >= expanded.size()) break;
        char spec = expanded[k];
        i = k;
        if (spec == 'd' || spec == 'e') {
            fields += 'D';
            d.padDay = spec == 'd' && !plain;
        } else if (spec == 'm') {
            fields += 'M';
            d.padMonth = !plain;
        } else if (spec == 'y' || spec == 'Y' || spec == 'C') {
            // A century and a year within it may both occur; together they count as one year
            // field.
            if (fields.find('Y') == std::string::npos) fields += 'Y';
        }
    }
    if (fields == "DMY")
        d.order = kDateOrderDayMonthYear;
    else if (fields == "YMD")
        d.order = kDateOrderYearMonthDay;
    else
        d.order = kDateOrderMonthDayYear;
    if (separator && separator != '%') d.separator = separator;
    const char* time = nl_langinfo(T_FMT);
    d.twelveHour = std::strstr(time, "%I") || std::strstr(time, "%l") || std::strstr(time, "%r");
    // An injected order replaces the whole date layout, separator and padding included, so the
    // result no longer depends on the locale. The clock has its own override below.
    if (gInjectedOrder != kDateOrderFromLocale) {
        d.order = gInjectedOrder;
        d.separator = d.order == kDateOrderYearMonthDay ? '-' : '/';
        d.padDay = d.padMonth = true;
    }
    if (gInjectedTwelveHour >= 0) d.twelveHour = gInjectedTwelveHour != 0;
    return d;
}

const char* MonthName(int month, bool full)
{
    // Relies on the twelve month items of langinfo having consecutive numbers; the month must be
    // from 1 to 12.
    return nl_langinfo(static_cast<nl_item>((full ? MON_1 : ABMON_1) + month - 1));
}

const char* WeekdayName(int weekday, bool full)
{
    // The first weekday item is Sunday, so weekday 0 must be Sunday.
    return nl_langinfo(static_cast<nl_item>((full ? DAY_1 : ABDAY_1) + weekday));
}

const char* AMText()
{
    const char* s = nl_langinfo(AM_STR);
    // Locales with a 24-hour clock often have an empty text here, and a twelve-hour time would
    // then not show its half of the day.
    return (s && *s) ? s : "AM";
}

const char* PMText()
{
    const char* s = nl_langinfo(PM_STR);
    return (s && *s) ? s : "PM";
}

void AppendNumber(std::string* out, int64_t n, bool pad)
{
    char t[24];
    std::snprintf(t, sizeof t, pad ? "%02lld" : "%lld", static_cast<long long>(n));
    out->append(t);
}

// A whole year has at least four digits, so that the reader never takes it for a
// two-digit year (the year 5 is 0005).
void AppendWholeYear(std::string* out, int64_t year)
{
    char t[24];
    std::snprintf(t, sizeof t, "%04lld", static_cast<long long>(year));
    out->append(t);
}

// With month first and padding, 5 March 2024 becomes 03/05/24, or 03/05/2024 with the whole year.
std::string ShortDateText(const Broken& b, bool fourDigitYear)
{
    DateTexts d = LocaleDateTexts();
    std::string year;
    if (fourDigitYear)
        AppendWholeYear(&year, b.year);
    else
        AppendNumber(&year, b.year % 100, true);
    std::string day, month;
    AppendNumber(&day, b.day, d.padDay);
    AppendNumber(&month, b.month, d.padMonth);
    const std::string sep(1, d.separator);
    switch (d.order) {
    case kDateOrderDayMonthYear:
        return day + sep + month + sep + year;
    case kDateOrderYearMonthDay:
        return year + sep + month + sep + day;
    default:
        return month + sep + day + sep + year;
    }
}

// In an English locale with month first, 1 January 1904 reads "Friday, January 1, 1904"; with day
// first it is "Friday, 1 January 1904". The day is never padded here, whatever the locale's
// numeric form does.
std::string NamedDateText(const Broken& b, bool full)
{
    DateTexts d = LocaleDateTexts();
    std::string day, year;
    AppendNumber(&day, b.day, false);
    AppendWholeYear(&year, b.year);
    std::string text = WeekdayName(b.weekday, full);
    text += ", ";
    const char* month = MonthName(b.month, full);
    switch (d.order) {
    case kDateOrderDayMonthYear:
        return text + day + " " + month + " " + year;
    case kDateOrderYearMonthDay:
        return text + year + " " + month + " " + day;
    default:
        return text + month + " " + day + ", " + year;
    }
}

std::string DateText(double value, DateForm form)
{
    // Has to come before BreakDown, which would turn NaN into 1 January 1904 instead of an empty
    // text.
    if (value == UNDEFINED_VALUE || std::isnan(value)) return std::string();
    Broken b = BreakDown(value);
    if (form == longDate) return NamedDateText(b, true);
    if (form == abbrevDate) return NamedDateText(b, false);
    return ShortDateText(b, false);
}

std::string TimeText(double value, bool withSeconds)
{
    if (value == UNDEFINED_VALUE || std::isnan(value)) return std::string();
    Broken b = BreakDown(value);
    DateTexts d = LocaleDateTexts();
    std::string text;
    int hour = b.hour;
    if (d.twelveHour) {
        // Hours 0 and 12 both show as 12, and 13 shows as 1. The half of the day is taken further
        // down from the unchanged b.hour, so 0:05 becomes 12:05 AM.
        hour = hour % 12 == 0 ? 12 : hour % 12;
        AppendNumber(&text, hour, false);
    } else {
        AppendNumber(&text, hour, true);
    }
    text += ':';
    AppendNumber(&text, b.minute, true);
    if (withSeconds) {
        text += ':';
        AppendNumber(&text, b.second, true);
    }
    if (d.twelveHour) {
        text += ' ';
        text += b.hour < 12 ? AMText() : PMText();
    }
    return text;
}

// The stored setting numbers the forms differently from the menu: 1 is long here but short in
// GetDateFormFromInt. Without global flags the short form is used.
DateForm UserDateForm()
{
    if (!TheGlobalApplicationFlags) return shortDate;
    switch (TheGlobalApplicationFlags->dateForm) {
    case 1:
        return longDate;
    case 2:
        return abbrevDate;
    default:
        return shortDate;
    }
}

bool UserShowsSeconds()
{
    return TheGlobalApplicationFlags && TheGlobalApplicationFlags->showSeconds;
}

void CopyOut(const std::string& text, char* out, size_t size)
{
    CopyTextWithinSize(out, size, text.data(), text.size());
}

void CopyOut(const std::string& text, Str255* out)
{
    // A null Pascal destination is ignored.
    if (out) CopyCStringToPascal(text.c_str(), *out);
}

// ---- reading

struct Token {
    bool number = false;
    int64_t value = 0;
    int digits = 0;
    std::string word;
};

// Splits the text at separators, which are dropped, and at each change between digits and other
// characters, so "5PM" gives 5 and PM. A minus sign is a separator, so no number is negative. A
// zero as locale separator adds none.
std::vector<Token> Tokens(const char* text, char localeSeparator)
{
    std::vector<Token> tokens;
    const char* p = text;
    auto isSeparator = [&](char c) {
        return c == ' ' || c == '\t' || c == ',' || c == '/' || c == '-' || c == '.' || c == ':' ||
               (localeSeparator && c == localeSeparator);
    };
    while (*p) {
        if (isSeparator(*p)) {
            ++p;
            continue;
        }
        Token t;
        if (*p >= '0' && *p <= '9') {
            t.number = true;
            while (*p >= '0' && *p <= '9') {
                // Digits stop counting once the value reaches nine digits. It therefore stays
                // below 1000000000 and fits the later conversion to int, while the range checks
                // still reject it.
                if (t.value < 100000000) t.value = t.value * 10 + (*p - '0');
                ++t.digits;
                ++p;
            }
        } else {
            while (*p && !isSeparator(*p) && !(*p >= '0' && *p <= '9')) t.word += *p++;
        }
        tokens.push_back(t);
    }
    return tokens;
}

bool SameName(const std::string& word, const char* name)
{
    // An empty locale name matches nothing, so it cannot claim a word by accident.
    if (!name || !*name) return false;
    if (strcmpUpper(word.c_str(), name) == 0) return true;
    // Abbreviations written with a full stop ("déc.") lose it as a separator.
    std::string bare = name;
    while (!bare.empty() && bare.back() == '.') bare.pop_back();
    return !bare.empty() && strcmpUpper(word.c_str(), bare.c_str()) == 0;
}

// Tries full and abbreviated names for each month. The answer 0 means no month, which lets the
// caller use the result as a condition.
int MonthOfWord(const std::string& word)
{
    for (int m = 1; m <= 12; ++m)
        if (SameName(word, MonthName(m, true)) || SameName(word, MonthName(m, false))) return m;
    return 0;
}

bool IsWeekdayWord(const std::string& word)
{
    for (int d = 0; d < 7; ++d)
        if (SameName(word, WeekdayName(d, true)) || SameName(word, WeekdayName(d, false))) return true;
    return false;
}

// A two-digit year falls in the hundred years that end ten years from now.
int64_t FullYear(const Token& t)
{
    // More than two digits are taken as written, which is how 0005 stays the year 5.
    if (t.digits > 2) return t.value;
    int present = PresentYear();
    // Starts in the present century and moves by a hundred years if needed. Seen from 2024, 34
    // stays 2034, while 35 would be 2035 and becomes 1935. Seen from 2095, 3 would be 2003 and
    // becomes 2103.
    int64_t year = (present / 100) * 100 + t.value;
    if (year > present + 10) year -= 100;
    if (year < present - 89) year += 100;
    return year;
}

} // namespace

void SetSystemDateTextSettings(int order, int twelveHour)
{
    // The test relies on the three orders having consecutive values between these two. Any other
    // number hands the decision back to the locale, as a negative clock setting does.
    gInjectedOrder = (order >= kDateOrderMonthDayYear && order <= kDateOrderYearMonthDay) ? order
                                                                                         : kDateOrderFromLocale;
    gInjectedTwelveHour = twelveHour < 0 ? -1 : (twelveHour ? 1 : 0);
}

int GetSystemDateFieldOrder()
{
    return LocaleDateTexts().order;
}

int GetSystemTimeIsTwelveHour()
{
    return LocaleDateTexts().twelveHour ? 1 : 0;
}

// ---------------------------------------------------------------- records

double GetTimeRecAsDFP(LongDateRec* r)
{
    if (!r) return UNDEFINED_VALUE;
    // Overwrites the date in the caller's record, so that the result is the time of day alone:
    // 13:30:00 gives 48600.
    r->year = 1904;
    r->month = 1;
    r->day = 1;
    return SecondsOf(r->year, r->month, r->day, r->hour, r->minute, r->second);
}

double GetDateRecAsDFP(LongDateRec* r)
{
    if (!r) return UNDEFINED_VALUE;
    // Clears the time in the caller's record as well, so the answer is midnight at the start of
    // the day.
    r->hour = 0;
    r->minute = 0;
    r->second = 0;
    return SecondsOf(r->year, r->month, r->day, 0, 0, 0);
}

void GetTimeRecFromDFP(double value, LongDateRec* r)
{
    if (!r) return;
    Broken b = BreakDown(value);
    *r = LongDateRec{};
    // The year fits 16 bits because WholeSeconds stops at the end of 32767.
    r->year = static_cast<int16_t>(b.year);
    r->month = static_cast<int16_t>(b.month);
    r->day = static_cast<int16_t>(b.day);
    r->hour = static_cast<int16_t>(b.hour);
    r->minute = static_cast<int16_t>(b.minute);
    r->second = static_cast<int16_t>(b.second);
    r->pm = static_cast<int16_t>(IsPastNoon(b.hour, b.minute));
}

void GetDateRecFromDFP(double value, LongDateRec* r)
{
    if (!r) return;
    GetTimeRecFromDFP(value, r);
    // The record counts weekdays from 1. GetTimeRecFromDFP has just reset the record, so this must
    // come after it.
    r->dayOfWeek = static_cast<int16_t>(BreakDown(value).weekday + 1);
}

// ---------------------------------------------------------------- texts

void GetTimeStringfromDFP(double value, Str255* text)
{
    CopyOut(TimeText(value, UserShowsSeconds()), text);
}

void GetDateStringfromDFP(double value, Str255* text)
{
    CopyOut(DateText(value, UserDateForm()), text);
}

void GetDateStringfromDFP(double value, Str255* text, DateForm form)
{
    CopyOut(DateText(value, form), text);
}

void GetDateStringfromDFP(double value, Str255* text, int menuNumber)
{
    // A plain int selects this overload and is read as a menu number, whereas a DateForm value
    // selects the one above.
    CopyOut(DateText(value, GetDateFormFromInt(menuNumber)), text);
}

void GetTimeCStringfromDFP(double value, char* text, size_t size)
{
    CopyOut(TimeText(value, UserShowsSeconds()), text, size);
}

void GetTimeCStringfromDFPWithSeconds(double value, char* text, size_t size)
{
    CopyOut(TimeText(value, true), text, size);
}

void GetDateCStringfromDFP(double value, char* text, size_t size)
{
    CopyOut(DateText(value, UserDateForm()), text, size);
}

void GetDateCStringfromDFPAbbreviated(double value, char* text, size_t size)
{
    CopyOut(DateText(value, abbrevDate), text, size);
}

void GetDateCStringfromDFPLong(double value, char* text, size_t size)
{
    CopyOut(DateText(value, longDate), text, size);
}

void GetDateCStringfromDFPShort(double value, char* text, size_t size)
{
    // The whole year goes in the year field, wherever the locale puts it, so that every
    // century keeps its own digits.
    if (value == UNDEFINED_VALUE || std::isnan(value)) {
        CopyOut(std::string(), text, size);
        return;
    }
    // DateText would write two digits for the short form, and reading them back through FullYear
    // could land in another century.
    CopyOut(ShortDateText(BreakDown(value), true), text, size);
}

void GetTimeCStringfromDFP(double value, char* text)
{
    // The overloads without a size assume a buffer of at least kDateStringMaximum bytes, which the
    // caller must provide.
    GetTimeCStringfromDFP(value, text, kDateStringMaximum);
}

void GetTimeCStringfromDFPWithSeconds(double value, char* text)
{
    GetTimeCStringfromDFPWithSeconds(value, text, kDateStringMaximum);
}

void GetDateCStringfromDFP(double value, char* text)
{
    GetDateCStringfromDFP(value, text, kDateStringMaximum);
}

void GetDateCStringfromDFPAbbreviated(double value, char* text)
{
    GetDateCStringfromDFPAbbreviated(value, text, kDateStringMaximum);
}

void GetDateCStringfromDFPLong(double value, char* text)
{
    GetDateCStringfromDFPLong(value, text, kDateStringMaximum);
}

void GetDateCStringfromDFPShort(double value, char* text)
{
    GetDateCStringfromDFPShort(value, text, kDateStringMaximum);
}

// ---------------------------------------------------------------- reading

double GetDFPRepresentationOfDateString(const char* text)
{
    if (!text || !*text) return UNDEFINED_VALUE;
    DateTexts d = LocaleDateTexts();
    std::vector<Token> tokens = Tokens(text, d.separator);
    std::vector<Token> numbers;
    int month = 0;
    bool complete = false;
    for (const Token& t : tokens) {
        if (t.number) {
            numbers.push_back(t);
        } else if (!month && MonthOfWord(t.word)) {
            month = MonthOfWord(t.word);
        } else if (!IsWeekdayWord(t.word)) {
            return UNDEFINED_VALUE;
        }
        // Checked after each token, so "5 March 2024 10:30" ends at 2024 and the time is never
        // looked at.
        complete = month ? numbers.size() >= 2 : numbers.size() >= 3;
        if (complete) break;   // what follows the date is left over
    }
    if (!complete) return UNDEFINED_VALUE;
    int64_t year = 0, day = 0;
    if (month) {
        const Token& a = numbers[0];
        const Token& b = numbers[1];
        // With a named month, the number of more than two digits is the year: in "March 5, 2024"
        // that is the second. If both are short, the first is the year only where the locale puts
        // the year first; if both are long, the second is.
        bool firstIsYear = a.digits > 2 && b.digits <= 2 ? true
                           : b.digits > 2                ? false
                                                         : d.order == kDateOrderYearMonthDay;
        year = FullYear(firstIsYear ? a : b);
        day = (firstIsYear ? b : a).value;
    } else if (numbers[0].digits > 2) {   // ISO yyyy-mm-dd
        year = numbers[0].value;
        month = static_cast<int>(numbers[1].value);
        day = numbers[2].value;
    } else if (d.order == kDateOrderDayMonthYear) {
        day = numbers[0].value;
        month = static_cast<int>(numbers[1].value);
        year = FullYear(numbers[2]);
    } else if (d.order == kDateOrderYearMonthDay) {
        year = FullYear(numbers[0]);
        month = static_cast<int>(numbers[1].value);
        day = numbers[2].value;
    } else {
        month = static_cast<int>(numbers[0].value);
        day = numbers[1].value;
        year = FullYear(numbers[2]);
    }
    // Must come before the calendar check, since this keeps the numbers within what the record and
    // the day calculation are given.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 32767) return UNDEFINED_VALUE;
    // A day the month does not have (31 April) is no date.
    BX_tm t;
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = static_cast<int32_t>(day);
    // Called for what it does to t and not for its answer: a day or month that comes back changed
    // did not exist in that year.
    DaysSince_Jan_1_4713_BC(&t);
    if (t.tm_mday != day || t.tm_mon != month - 1) return UNDEFINED_VALUE;
    return SecondsOf(year, month, day, 0, 0, 0);
}

// Reads up to three numbers as hour, minute and second, with missing ones as 0, and answers
// seconds since midnight. A full stop also separates, so 10.30 is half past ten.
double GetDFPRepresentationOfTimeString(const char* text)
{
    if (!text || !*text) return UNDEFINED_VALUE;
    std::vector<Token> tokens = Tokens(text, 0);
    int64_t parts[3] = {0, 0, 0};
    int count = 0;
    int half = -1;   // 0 AM, 1 PM
    for (const Token& t : tokens) {
        if (t.number) {
            if (half >= 0) break;
            if (count < 3) parts[count++] = t.value;
            continue;
        }
        // A word before the first number cannot be AM or PM for anything, so the text is rejected.
        if (count == 0) return UNDEFINED_VALUE;
        // The locale's own text and the English forms are both accepted, so a time typed as "5 pm"
        // is read in every locale.
        if (SameName(t.word, AMText()) || strcmpUpper(t.word.c_str(), "AM") == 0 ||
            strcmpUpper(t.word.c_str(), "A") == 0)
            half = 0;
        else if (SameName(t.word, PMText()) || strcmpUpper(t.word.c_str(), "PM") == 0 ||
                 strcmpUpper(t.word.c_str(), "P") == 0)
            half = 1;
        else
            return UNDEFINED_VALUE;
        break;   // anything after the AM or PM is left over
    }
    if (count == 0) return UNDEFINED_VALUE;
    int64_t hour = parts[0], minute = parts[1], second = parts[2];
    if (minute > 59 || second > 59) return UNDEFINED_VALUE;
    if (half >= 0) {
        if (hour > 12) return UNDEFINED_VALUE;
        // 5 PM becomes 17 and 12 PM stays 12, while 12 AM becomes 0. So 12:15 AM gives 900 seconds
        // and 5 PM gives 61200.
        if (half == 1 && hour < 12) hour += 12;
        if (half == 0 && hour == 12) hour = 0;
    } else if (hour > 23) {
        return UNDEFINED_VALUE;
    }
    return static_cast<double>(hour * 3600 + minute * 60 + second);
}

// Any number other than 1 and 2 means the long form, so an unknown menu number still gives a
// usable answer.
DateForm GetDateFormFromInt(int menuNumber)
{
    if (menuNumber == 1) return shortDate;
    if (menuNumber == 2) return abbrevDate;
    return longDate;
}

// The inverse of GetDateFormFromInt for 1 to 3; the two must be changed together.
int GetIntFromDateForm(DateForm form)
{
    if (form == shortDate) return 1;
    if (form == abbrevDate) return 2;
    return 3;
}

void SetCurrentTimeFormatTo(char* /*dateFormat*/, char* /*timeFormat*/)
{
}
