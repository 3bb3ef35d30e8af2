/*
 * Turns doubles and integers into display text and reads typed text back, with the user's
 * separator and grouping taken from the global flags at the moment of the call. Formatting goes
 * through a few shared routines that build the full-stop form first and swap the separator last.
 * Parsing runs the other way: the text is copied, brought to full-stop form and then read in the C
 * locale. The functions without a size forward to their sized twins, so behaviour is changed in
 * the sized ones. The strict parsers check the whole text before reading it, while the lenient
 * ones take whatever number stands at the start.
 */
#include "foundation/text/NumberText.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/StringUtilities.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// The raw setting, which may be any character; only the callers narrow it to the three supported
// marks. Without a flags object the full stop applies.
char UserSeparator()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
}

// Zero means that no grouping character is set, and LegalValue tests for it before removing
// anything.
char UserGrouping()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->groupingCharacter : 0;
}

// The separator the formatters write: the comma and the apostrophe are honoured, any
// other setting writes the full stop.
char WrittenSeparator()
{
    char s = UserSeparator();
    return (s == ',' || s == '\'') ? s : '.';
}

// Replaces every full stop in the text, so it must be given a number alone and not a number joined
// to other words.
void PutUserSeparator(char* text)
{
    char s = WrittenSeparator();
    if (s == '.') return;
    for (char* p = text; *p; ++p)
        if (*p == '.') *p = s;
}

// Numbers are read in the C locale whatever the process locale says.
locale_t CLocale()
{
    // Made once on the first call and kept for the life of the program, so callers must not free
    // it.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// "%lf" from the start of the text: leading whitespace skipped; 0 when nothing is read.
// A number too large for a double (1e400) and the words inf and nan read as infinity or
// not-a-number, which no cell, formula or file can hold: they are no number either.
int ScanDouble(const char* text, double* value)
{
    char* end = nullptr;
    double v = strtod_l(text, &end, CLocale());
    // Only the start of the text has to be a number: "12abc" gives 12. On failure the caller's
    // value is left untouched.
    if (end == text || !std::isfinite(v)) return 0;
    *value = v;
    return 1;
}

// Writes the form into the buffer when it fits whole; 0 otherwise (buffer untouched).
template <typename... Args>
int TryFormat(char* text, size_t size, const char* format, Args... args)
{
    // Formatting into a local buffer first is what keeps the caller's text whole when a form
    // fails, so that FixedForm can try the next one.
    char local[400];
    int n = std::snprintf(local, sizeof local, format, args...);
    // The count from snprintf leaves out the NUL, so a count equal to the size already means one
    // byte too many.
    if (n < 0 || static_cast<size_t>(n) >= sizeof local || static_cast<size_t>(n) >= size) return 0;
    std::memcpy(text, local, static_cast<size_t>(n) + 1);
    return 1;
}

// The fixed form with the given decimals; when it does not fit, the scientific form,
// then the general form; as a last resort the general form cut to the buffer.
void FixedForm(char* text, size_t size, double value, int decimals)
{
    if (!text || size == 0) return;
    // With 60 decimals the longest fixed form is 371 characters (sign, 309 digits, point,
    // decimals), which still fits TryFormat's local buffer.
    if (decimals > 60) decimals = 60;
    // The forms are tried in order of preference. With 1234567.891, 6 decimals and a 12-byte
    // buffer, "1234567.891000" and "1.234568e+06" are both too long with their NUL, and
    // "1.23457e+06" is written.
    if (!TryFormat(text, size, "%1.*f", decimals, value) && !TryFormat(text, size, "%6.6e", value) &&
        !TryFormat(text, size, "%g", value))
        std::snprintf(text, size, "%g", value);
    PutUserSeparator(text);
}

// The format must take exactly one double. The undefined value is not tested here, so callers that
// may hold it have to test it first.
void ScientificForm(char* text, size_t size, double value, const char* format)
{
    if (!text || size == 0) return;
    if (!TryFormat(text, size, format, value)) std::snprintf(text, size, "%g", value);
    PutUserSeparator(text);
}

// Shared by both p-value forms. The bounds are strict: with a lower bound of 0.001, a p of exactly
// 0.001 prints as "0.001" and one of exactly 0.5 as "0.500".
void PValue(char* text, size_t size, double p, double lower, const char* lowerText, int decimals)
{
    if (!text || size == 0) return;
    // Tested before the comparisons, which would otherwise print the undefined value as if it were
    // a probability.
    if (p == UNDEFINED_VALUE) {
        text[0] = 0;
        return;
    }
    if (p < lower) std::snprintf(text, size, "%s", lowerText);
    else if (p > 0.5) std::snprintf(text, size, "%s", "> 0.5");
    else {
        FixedForm(text, size, p, decimals);
        return;
    }
    // The fixed texts hold a full stop too, so a comma user sees "< 0,001". The branch above
    // returns early because FixedForm has already made the swap.
    PutUserSeparator(text);
}

// strtoreal's preparation: the text in full-stop form for the separator `separator`.
void ToFullStopForm(char* t, char separator)
{
    // The text is rewritten in place. The write position cannot overtake the read position, since
    // a character read yields at most one written.
    char* w = t;
    for (const char* r = t; *r; ++r) {
        char c = *r;
        // The marks that are not the separator are dropped and the separator becomes the full
        // stop: with the comma as separator, "1.234,5" loses its full stop and ends as "1234.5".
        switch (separator) {
        case '.':
            if (c == ',' || c == '\'' || c == ' ') continue;
            break;
        case ',':
            if (c == '.' || c == ' ' || c == '\'') continue;
            if (c == ',') c = '.';
            break;
        case '\'':
            if (c == '.' || c == ',' || c == ' ') continue;
            if (c == '\'') c = '.';
            break;
        // Any other separator leaves the text as it is, so the reading stops at the first
        // character that strtod does not accept.
        default: break;
        }
        *w++ = c;
    }
    *w = 0;
}

// The lenient reading behind strtoreal, also used by LegalValue once its checks have passed. With
// assumeDecimalPoint the separator argument plays no part: commas, apostrophes and spaces are
// dropped and the full stop stays.
double StrToRealWith(const char* text, char separator, bool assumeDecimalPoint)
{
    if (!text || !text[0]) return UNDEFINED_VALUE;
    char t[256];
    size_t n = std::strlen(text);
    // Text beyond 255 bytes is cut off, not refused.
    if (n > 255) n = 255;
    std::memcpy(t, text, n);
    t[n] = 0;
    if (assumeDecimalPoint) {
        char* w = t;
        for (const char* r = t; *r; ++r)
            if (*r != ',' && *r != '\'' && *r != ' ') *w++ = *r;
        *w = 0;
    } else {
        ToFullStopForm(t, separator);
    }
    double v;
    if (!ScanDouble(t, &v)) return UNDEFINED_VALUE;
    return v;
}

// A plain comparison does not depend on the locale, and it takes bytes above 0x7F, negative where
// char is signed, as ordinary non-digits.
inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Characters of `s` from `from` to before `to` are digits or the separator, with at most
// one separator.
bool DigitsWithOneSeparator(const char* s, long from, long to, char separator)
{
    // An empty range passes. LegalValue relies on the later reading to refuse a text such as "E5",
    // which has no digits before its exponent.
    int separators = 0;
    for (long i = from; i < to; ++i) {
        if (s[i] == separator) {
            if (++separators > 1) return false;
        } else if (!IsDigit(s[i])) {
            return false;
        }
    }
    return true;
}

bool AllDigits(const char* s, long from)
{
    for (long i = from; s[i]; ++i)
        if (!IsDigit(s[i])) return false;
    return true;
}

// The validator shared by both forms: `separator` and `grouping` as the user's (or the
// full stop and the comma), `turnD` for the exponent letter "D" of some sources.
int LegalValue(const char* text, double* value, char separator, char grouping, bool assumeDecimalPoint)
{
    // The output is set before any test, so each refusal below leaves the undefined value behind.
    if (value) *value = UNDEFINED_VALUE;
    if (!text || !value) return 0;
    size_t n = std::strlen(text);
    // Longer text is refused instead of cut, and the length counts before spaces and grouping are
    // taken out. The limit matches the 65-byte copy below.
    if (n == 0 || n > 64) return 0;
    char t[65];
    std::memcpy(t, text, n + 1);

    if (!assumeDecimalPoint) {
        // Done before the change to uppercase, so only a capital D counts: "1.5D3" becomes "1.5E3"
        // and reads as 1500, while "1.5d3" is refused by the character test below.
        if (CountNumberOfCharOccurrence(t, 'D') == 1) TextReplaceCharWithChar(t, 'D', 'E');
        if (separator != '.' && separator != ',' && separator != '\'') return 0;
    }
    // A grouping character equal to the separator would remove the separator itself.
    if (grouping != 0 && grouping != separator) RemoveAllOcurrencesOfCharInString(t, grouping);
    RemoveLeadingAndTrailingSpacesInString(t);
    // A space left inside the text has to be refused here, because StrToRealWith would drop it and
    // read "1 234" as 1234.
    if (!t[0] || std::strchr(t, ' ')) return 0;
    ChangeStringToUppercase(t);
    for (const char* p = t; *p; ++p) {
        if (!std::strchr("-+.E0123456789',", *p)) return 0;
        // A full stop, comma or apostrophe that is neither the separator nor the grouping
        // (already removed) would be dropped by the reading and multiply the number.
        if ((*p == '.' || *p == ',' || *p == '\'') && *p != separator) return 0;
    }

    // One leading sign is set aside. Any other sign must stand directly after the E, so "1E-5"
    // passes and "1-5" does not.
    const char* body = (t[0] == '-' || t[0] == '+') ? t + 1 : t;
    const char* minus = std::strchr(body, '-');
    const char* plus = std::strchr(body, '+');
    const char* e = std::strchr(body, 'E');
    if (minus && (!e || minus != e + 1 || plus)) return 0;
    if (plus && (!e || plus != e + 1)) return 0;
    // The -1 is not used as an index: a sign that survived the two tests above implies an E, and
    // the other use is guarded by e.
    long ePos = e ? e - body : -1;
    if (minus || plus) {
        // For "2.5E-3" ePos is 3: the part before it may hold digits and one separator, and the
        // exponent digits are checked from index 5, past the sign.
        if (!AllDigits(body, ePos + 2) || !DigitsWithOneSeparator(body, 0, ePos, separator)) return 0;
    } else if (e) {
        if (!AllDigits(body, ePos + 1) || !DigitsWithOneSeparator(body, 0, ePos, separator)) return 0;
    } else if (CountNumberOfCharOccurrence(body, separator) > 1) {
        return 0;
    }

    double v = StrToRealWith(t, separator, assumeDecimalPoint);
    // An overflowing exponent reads as infinity, which is no number a cell can hold.
    if (v == UNDEFINED_VALUE || !std::isfinite(v)) return 0;
    *value = v;
    return 1;
}

} // namespace

// ---------------------------------------------------------------- formatting

void inttostrreplacedigitswithletters(char* text, int value)
{
    inttostrreplacedigitswithletters(text, kNumberTextMaximum, value);
}

void inttostrreplacedigitswithletters(char* text, size_t size, int value)
{
    if (!text || size == 0) return;
    inttostr(text, size, value);
    // 1205 becomes "BCAF" and -12 becomes "-BC".
    for (char* p = text; *p; ++p)
        if (IsDigit(*p)) *p = static_cast<char>('A' + (*p - '0'));
}

void EnumNumber(char* text, long n)
{
    EnumNumber(text, kNumberTextMaximum, n);
}

void EnumNumber(char* text, size_t size, long n)
{
    if (!text || size == 0) return;
    const char* suffix = "";
    if (n > 0) {
        long last = n % 10;
        // The teens are tested before the last digit, which would otherwise give 11st, 12nd and
        // 13rd.
        if (n == 11 || n == 12 || n == 13) suffix = "th";
        else if (last == 1) suffix = "st";
        else if (last == 2) suffix = "nd";
        else if (last == 3) suffix = "rd";
        else suffix = "th";
    }
    std::snprintf(text, size, "%ld%s", n, suffix);
}

void realtostr(char* text, double value, int decimals)
{
    realtostr(text, kNumberTextMaximum, value, decimals);
}

void realtostr(char* text, size_t size, double value, int decimals)
{
    if (!text || size == 0) return;
    // This must come before the test for negative decimals, because the scientific form prints
    // whatever number it is given.
    if (value == UNDEFINED_VALUE) {
        text[0] = 0;
        return;
    }
    if (decimals < 0) {
        realtostrScientificDecimalpoint(text, size, value);
        return;
    }
    FixedForm(text, size, value, decimals);
}

void realtostrScientificDecimalpoint(char* text, double value)
{
    realtostrScientificDecimalpoint(text, kNumberTextMaximum, value);
}

void realtostrScientificDecimalpoint(char* text, size_t size, double value)
{
    ScientificForm(text, size, value, "%6.6e");
}

void realtostrScientificDecimalpoint4dec(char* text, double value)
{
    realtostrScientificDecimalpoint4dec(text, kNumberTextMaximum, value);
}

void realtostrScientificDecimalpoint4dec(char* text, size_t size, double value)
{
    ScientificForm(text, size, value, "%6.4e");
}

void realtostrCleanIfPossible(char* text, double value)
{
    realtostrCleanIfPossible(text, kNumberTextMaximum, value);
}

// The clean-up leaves a text with a minus sign or an exponent alone, so those values keep the
// general form unchanged.
void realtostrCleanIfPossible(char* text, size_t size, double value)
{
    if (!text || size == 0) return;
    realtostr(text, size, value);
    RemoveTrailingZeroesAndDecimalPointInString(text);
}

void realtostr_NumDec_sizedependent(char* text, double value)
{
    realtostr_NumDec_sizedependent(text, kNumberTextMaximum, value);
}

void realtostr_NumDec_sizedependent(char* text, size_t size, double value)
{
    // 123.4 prints as "123", 12.34 as "12.3" and 1.234 as "1.23". Negative values fall below 1 and
    // so take the general form whatever their size.
    if (value >= 100) realtostr(text, size, value, 0);
    else if (value >= 10) realtostr(text, size, value, 1);
    else if (value >= 1) realtostr(text, size, value, 2);
    else realtostr(text, size, value);
}

void realtostrHonorIfLargerThen(char* text, double value, int decimals, double threshold)
{
    realtostrHonorIfLargerThen(text, kNumberTextMaximum, value, decimals, threshold);
}

// The comparison with the threshold is signed: a value equal to it takes the fixed form, and a
// negative value lies below any positive threshold.
void realtostrHonorIfLargerThen(char* text, size_t size, double value, int decimals, double threshold)
{
    if (!text || size == 0) return;
    // The undefined value is tested first, so that it never prints as a number.
    if (value == UNDEFINED_VALUE) text[0] = 0;
    else if (decimals < 0) realtostrScientificDecimalpoint(text, size, value);
    else if (value < threshold) realtostr(text, size, value);
    else FixedForm(text, size, value, decimals);
}

void realtostrP(char* text, double p)
{
    realtostrP(text, kNumberTextMaximum, p);
}

void realtostrP(char* text, size_t size, double p)
{
    // The bound, its text and the decimals belong together: the smallest p that reaches the fixed
    // form is 0.001, so three decimals do not show it as "0.000".
    PValue(text, size, p, 0.001, "< 0.001", 3);
}

void realtostrP2(char* text, double p)
{
    realtostrP2(text, kNumberTextMaximum, p);
}

void realtostrP2(char* text, size_t size, double p)
{
    PValue(text, size, p, 0.0001, "< 0.0001", 4);
}

char* ConcatenateAndReturnPtrToBuf(const char* prefix, double value, long decimals, char* destination)
{
    // The form without a size takes it that destination has room for the prefix and
    // kNumberTextMaximum bytes more.
    size_t size = (prefix ? std::strlen(prefix) : 0) + kNumberTextMaximum;
    return ConcatenateAndReturnPtrToBuf(prefix, value, decimals, destination, size);
}

char* ConcatenateAndReturnPtrToBuf(const char* prefix, double value, long decimals, char* destination, size_t size)
{
    if (!destination || size == 0) return destination;
    // The number is built apart from the prefix, so the separator swap does not touch full stops
    // in the prefix. The prefix must not lie inside destination, since snprintf may not copy
    // between overlapping buffers.
    char number[kNumberTextMaximum];
    // A long may be wider than an int, so it is clamped before narrowing; otherwise a huge count
    // could wrap to a negative one and select the scientific form.
    int d = decimals > INT_MAX ? INT_MAX : (decimals < INT_MIN ? INT_MIN : static_cast<int>(decimals));
    realtostr(number, sizeof number, value, d);
    std::snprintf(destination, size, "%s%s", prefix ? prefix : "", number);
    return destination;
}

int EnsureXDecimals(char* text, long n)
{
    if (!text) return 0;
    // The two extra bytes are a separator and the NUL. The caller's buffer must really have this
    // much room.
    size_t size = std::strlen(text) + static_cast<size_t>(n < 0 ? 0 : n) + 2;
    return EnsureXDecimals(text, size, n);
}

int EnsureXDecimals(char* text, size_t size, long n)
{
    if (!text || size == 0) return 0;
    if (n < 0) n = 0;
    const char separator = WrittenSeparator();
    size_t len = std::strlen(text);
    int at = FindPositionOfFirstOccurenceOfCharInString(text, separator);
    size_t need;
    if (at < 0) {
        // The length wanted, without the NUL: "3" with n = 2 needs 4 characters for "3.00", and so
        // a buffer of 5.
        need = len + 1 + static_cast<size_t>(n);
        if (need + 1 > size) return 0;
        text[len] = separator;
        std::memset(text + len + 1, '0', static_cast<size_t>(n));
        text[need] = 0;
        return 1;
    }
    // Everything after the separator counts as a decimal, so the text should be in fixed form
    // without an exponent.
    size_t after = len - static_cast<size_t>(at) - 1;
    size_t want = static_cast<size_t>(n);
    if (after >= want) {
        // "2.789" with n = 1 becomes "2.7", and with n = 0 the separator itself stays, as in "2.".
        text[static_cast<size_t>(at) + 1 + want] = 0;
        return 1;
    }
    need = static_cast<size_t>(at) + 1 + want;
    if (need + 1 > size) return 0;
    std::memset(text + len, '0', want - after);
    text[need] = 0;
    return 1;
}

int EnshureLeadingZero(char* text)
{
    if (!text) return 0;
    return EnshureLeadingZero(text, std::strlen(text) + 2);
}

int EnshureLeadingZero(char* text, size_t size)
{
    // Only the first character is looked at, so "-.5" is left alone and gives 0.
    if (!text || text[0] != WrittenSeparator()) return 0;
    return InsertCharAtPosition('0', text, size, 0);
}

void RemoveTrailingZeroesAndDecimalPointInString(char* text)
{
    if (!text) return;
    const char separator = WrittenSeparator();
    if (!std::strchr(text, separator)) return;
    // Any other character ends the work, because in a text such as "1.5e+10" the last zero belongs
    // to the exponent and dropping it would change the value.
    for (const char* p = text; *p; ++p)
        if (!IsDigit(*p) && *p != separator) return;
    // The zeros go before the separator, which also stops them: "100.00" becomes "100." and then
    // "100", with the zeros of the whole part kept.
    size_t len = std::strlen(text);
    while (len > 0 && text[len - 1] == '0') text[--len] = 0;
    if (len > 0 && text[len - 1] == separator) text[--len] = 0;
}

void DropTheSignOfAShownZero(char* text)
{
    if (!text || text[0] != '-') return;
    bool zero = false;
    // The scan ends at the exponent, so in "-0.00e+05" the 5 does not count as a digit of the
    // number.
    for (const char* p = text + 1; *p && *p != 'E' && *p != 'e'; ++p) {
        if (*p == '0') zero = true;
        else if (IsDigit(*p) || std::isalpha(static_cast<unsigned char>(*p))) return;
    }
    // Moving strlen(text) bytes from the second character takes the NUL along.
    if (zero) std::memmove(text, text + 1, std::strlen(text));
}

int DecimalsRequiredToReflectRange(double range)
{
    double r = std::fabs(range);
    if (!(r > 0) || !std::isfinite(r)) return -1;
    double e = std::log10(r);
    // Truncation goes towards zero, so a negative logarithm needs the extra step: 0.05 gives
    // -1.30, then -2.30, then -2, and the answer is 2 decimals.
    if (e < 0) e -= 1;
    double k = std::trunc(e);
    // From 10,000,000 upwards the answer is -1, which realtostr takes as a request for the
    // scientific form.
    if (k > 6) return -1;
    if (k < 0) return static_cast<int>(-k);
    return 0;
}

char* LocalizedDecPointReplace(const char* text)
{
    static char buffer[256];
    buffer[0] = 0;
    if (!text) return buffer;
    size_t n = std::strlen(text);
    if (n > 255) n = 255;
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
    // Holds the last mark seen, so it is used only when the count is exactly one; "1,234.5" has
    // two marks and stays as typed.
    char* only = nullptr;
    int count = 0;
    for (char* p = buffer; *p; ++p)
        if (*p == '.' || *p == ',' || *p == '\'') {
            ++count;
            only = p;
        }
    const char separator = UserSeparator();
    if (count == 1 && (separator == '.' || separator == ',' || separator == '\'')) *only = separator;
    return buffer;
}

// ---------------------------------------------------------------- parsing

int LegalFloatingPointValue(const char* text, double* value)
{
    return LegalValue(text, value, UserSeparator(), UserGrouping(), false);
}

int LegalFloatingPointValueAssumeDecimalPoint(const char* text, double* value)
{
    // The last argument also turns off the D exponent and the check of the user's separator.
    return LegalValue(text, value, '.', ',', true);
}

double strtoreal(const char* text)
{
    return StrToRealWith(text, UserSeparator(), false);
}

double strtorealAssumeDecimalPoint(const char* text)
{
    return StrToRealWith(text, '.', true);
}

double StrtodFullStop(const char* text, char** end)
{
    // The digits (or the full stop) must come at once, after a minus sign at most: leading
    // white space, '+', "0x", "inf" and "nan" are std::strtod's to read.
    const char* first = text;
    const char* body = *first == '-' ? first + 1 : first;
    // Hexadecimal has to be kept away from from_chars, which would read "0x1F" as 0 and stop at
    // the x. The second character is read only after a digit or a full stop, so not beyond the
    // NUL.
    const bool plain = (*body >= '0' && *body <= '9' && !(body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))) ||
                       (*body == '.' && body[1] >= '0' && body[1] <= '9');
    if (plain) {
        double value = 0;
        const auto [stop, error] = std::from_chars(first, first + std::strlen(first), value, std::chars_format::general);
        // A number out of range falls through to strtod, which supplies both the value and the end
        // for that case.
        if (error == std::errc()) {
            if (end) *end = const_cast<char*>(stop);
            return value;
        }
    }
    return std::strtod(text, end);
}

int PlainDecimalFullStop(const char* first, const char* last, double* value)
{
    // 1e22 is the largest power of ten that a double holds exactly, which is why the table ends
    // there.
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = first;
    const bool negative = p < last && *p == '-';
    p += negative;
    // Characters below '0' wrap to large unsigned numbers, so one comparison covers both ends. The
    // bound is tested first because the range needs no NUL.
    auto digit = [&](const char* at) { return at < last && static_cast<unsigned>(*at - '0') < 10; };
    // The digits on both sides of the full stop go into one integer: "12.50" gives 1250 with a
    // fraction of 2, read below as 1250 / 100.
    uint64_t whole = 0;
    int digits = 0, fraction = 0;
    for (; digit(p); ++p, ++digits) whole = whole * 10 + static_cast<unsigned>(*p - '0');
    if (p < last && *p == '.') {
        for (++p; digit(p); ++p, ++digits, ++fraction) whole = whole * 10 + static_cast<unsigned>(*p - '0');
    }
    if (digits == 0) return 0;
    int exponent = 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool down = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+')) ++p;
        if (!digit(p)) return 0;
        // The cap prevents an int overflow on a long exponent and is far outside the range of the
        // table, so such texts go to from_chars.
        for (; digit(p); ++p) exponent = std::min(exponent * 10 + (*p - '0'), 100000);
        if (down) exponent = -exponent;
    }
    if (p != last) return 0;
    // More than 19 digits may have wrapped the integer.
    const int scale = exponent - fraction;
    // Up to 2^53 the integer converts to double exactly. "1.5e3" gives 15 with a scale of 2, and
    // so 15 * 100.
    if (digits <= 19 && whole <= (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
        const double w = static_cast<double>(whole);
        // A negative scale divides by an exact power, because 0.01 and its like have no exact
        // double.
        const double v = scale < 0 ? w / kPowersOfTen[-scale] : w * kPowersOfTen[scale];
        *value = negative ? -v : v;
        return 1;
    }
    double v = 0;
    const auto [stop, error] = std::from_chars(first, last, v, std::chars_format::general);
    if (error != std::errc() || stop != last) return 0;
    *value = v;
    return 1;
}

int strtoint(const char* text)
{
    // The flag is thrown away here, so the caller cannot tell "0" from a text without a number.
    int ok = 0;
    return strtoint(text, &ok);
}

int strtoint(const char* text, int* ok)
{
    if (ok) *ok = 0;
    if (!text) return 0;
    char* end = nullptr;
    // Reading stops at the first non-digit, so "12.7" gives 12. A number too large for an int is
    // clamped to the limit and still counts as read.
    long v = std::strtol(text, &end, 10);
    if (end == text) return 0;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    if (ok) *ok = 1;
    return static_cast<int>(v);
}

int GetOneOrTwoFloatingPointValuesForAxisMinMax(const char* text, double* first, double* second)
{
    if (!text || !first || !second) return 0;
    size_t n = std::strlen(text);
    // Each half gets room for the whole text, so the split fits wherever the semicolon stands.
    std::string a(n + 1, '\0'), b(n + 1, '\0');
    // LegalFloatingPointValue writes its output even when it refuses, so the caller may rely on
    // first and second only when the answer is 1.
    if (GetTwoSubstringsFromStringDelimitedByChar(text, ';', a.data(), b.data()) &&
        LegalFloatingPointValue(a.c_str(), first) && LegalFloatingPointValue(b.c_str(), second))
        return 1;
    double v;
    if (LegalFloatingPointValue(text, &v)) {
        *first = v;
        *second = v;
        return 1;
    }
    return 0;
}

int LegalCharForStartingNumericEditSession(const char* text)
{
    if (!text || !text[0]) return 0;
    char c = text[0];
    // The raw setting is compared, so the user's own separator can start an entry such as ".5".
    return IsDigit(c) || c == '+' || c == '-' || c == UserSeparator() ? 1 : 0;
}

// Drops leading spaces in place. The count is returned only when nothing else was there: three
// spaces give 3, while "  5" becomes "5" and gives 0.
int TheNumericASCIIStrippedOfSuperfluous(char* text)
{
    if (!text) return 0;
    int n = 0;
    while (text[n] == ' ') ++n;
    if (n) std::memmove(text, text + n, std::strlen(text + n) + 1);
    return text[0] == 0 ? n : 0;
}

void realtostrShortestRoundTrip(char* text, size_t size, double value)
{
    if (!text || size == 0) return;
    text[0] = 0;
    if (value == UNDEFINED_VALUE || size < 2) return;
    // Called without a precision, to_chars gives the fewest digits that read back exactly. It
    // writes no NUL, so one byte is held back for it.
    const auto result = std::to_chars(text, text + size - 1, value);
    // A buffer that is too small yields the empty text, since part of a number would read back as
    // another number.
    if (result.ec != std::errc()) {
        text[0] = 0;
        return;
    }
    *result.ptr = 0;
    const char separator = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
    if (separator == ',' || separator == '\'')
        for (char* p = text; *p; ++p)
            if (*p == '.') *p = separator;
}
