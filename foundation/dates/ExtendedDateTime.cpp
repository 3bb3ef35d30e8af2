/*
 * Turns instants into text and back into their parts. An instant is a double counting milliseconds
 * from day 0, and a negative value stands for a whole year instead. A format, predefined or
 * custom, is parsed once into a list of codes and a parallel list of separator characters, and the
 * writing methods walk both in step. Values are first broken down into a BX_tm record, which the
 * same walk then writes; other methods build a value from a record or shift it to the seconds of
 * the 1904 clock. The object keeps the current format, a default value with its parts and one
 * scratch string that the text methods share, so calls on one object must not overlap.
 */
#include "foundation/dates/ExtendedDateTime.h"
#include "platform/core/TextConversion.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "platform/core/Time.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr int64_t kMsPerDay = 86400000;
// The day numbers that are written as text, and those that break down into a record.
constexpr double kFirstUnwrittenValue = 31000001.0 * 86400000.0;
// Both bounds also keep the day number small enough for the 32-bit argument of GetDateFromDays,
// and they stop positive infinity before it is cast to an integer.
constexpr double kFirstUnsupportedValue = 107370542.0 * 86400000.0;
// Records of later years have day numbers beyond 32 bits.
constexpr int64_t kLatestEncodableYear = 5000000;

// A negative value is a whole year, year + 4713. Years come from texts of 32-bit numbers,
// so no whole year lies below this value; a value below it is a count of milliseconds
// before day 0 that arithmetic made (a date minus a span, an axis stepping back), and it is
// taken as the whole year holding that instant rather than as a year billions of years ago.
constexpr double kEarliestWholeYearValue = -2147483648.0 + 4713.0;

// The whole-year value of the year (Julian calendar) holding an instant before day 0. Day 0
// opens the leap year -4712; going back the years -4713, -4714 and -4715 have 365 days and
// -4716 has 366, every four years alike.
double WholeYearValueOfInstantBeforeDayZero(double milliseconds)
{
    // Counts whole days back from day 0, starting at 0. The instant -2160000001 ms lies in day
    // -26, so back is 25, still within the first 365 days, and the result is 0, which stands for
    // the year -4713.
    const double back = -std::floor(milliseconds / static_cast<double>(kMsPerDay)) - 1;   // 0: 31 Dec -4713
    // 1461 days are one round of 365 + 365 + 365 + 366. With back = 1461, cycles is 1 and rest is
    // 0, which gives the year -4717 and the value -4.
    const double cycles = std::floor(back / 1461);
    const double rest = back - cycles * 1461;
    const double offset = rest < 365 ? 0 : rest < 730 ? 1 : rest < 1095 ? 2 : 3;
    return -4713.0 - 4 * cycles - offset + 4713.0;
}

const char* const kLongMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kPersianMonths[12] = {"Farvardin", "Ordibehesht", "Khordad", "Tir",   "Mordad", "Shahrivar",
                                        "Mehr",      "Aban",        "Azar",    "Dey",   "Bahman", "Esfand"};
const char* const kLongDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The index is the format number, so the order is fixed: AppendTranslation singles out number 5 to
// group the digits of its years. Entry 0 only fills the place below the first number.
const char* const kPredefinedFormats[kBxHighestPredefinedFormat + 1] = {
    "",
    "m/d",          "m/d/yy",       "mm/dd/yy",      "mm/dd/yyyy",    "y,yyy AD",     "d/m",
    "d/m/yy",       "dd/mm/yy",     "dd/mm/yyyy",    "m-d",           "m-d-yy",       "mm-dd-yy",
    "mm-dd-yyyy",   "d-m",          "d-m-yy",        "dd-mm-yy",      "dd-mm-yyyy",   "mmm-dd",
    "mmm-dd-yy",    "mmm-dd-yyyy",  "mmm-dd, yyyy",  "dd-mmm",        "dd-mmm-yy",    "dd-mmm-yyyy",
    "dd-mmm, yyyy", "mmmm dd, yyyy", "m/d/yy h:nn:ss", "m/d/yy h:nn:ss AM/PM", "d/m/yy h:nn:ss",
    "d/m/yy h:nn:ss AM/PM"};

// Length of the longest start of text (of length n) that is at most max bytes and does
// not end inside a UTF-8 character.
size_t CutAtCharacter(const char* text, size_t n, size_t max)
{
    return UTF8CutLength(std::string_view(text, n), max);
}

void CopyToken(char* token, size_t size, const char* text)
{
    // One byte is kept for the NUL, and a token that is too long is cut between characters, so it
    // stays valid UTF-8.
    size_t n = CutAtCharacter(text, std::strlen(text), size - 1);
    std::memcpy(token, text, n);
    token[n] = 0;
}

// The rest of a token after its first letter, compared without regard to case.
int StartsWithToken(const char* text, const char* token)
{
    // The caller has already matched the first letter exactly, so a lower-case "am" starts no
    // token while "Am" does. The tokens must be stored in capitals, because only the text is
    // folded.
    for (size_t i = 1; token[i]; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!c) return 0;
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        if (c != static_cast<unsigned char>(token[i])) return 0;
    }
    return 1;
}

// Length of the run of c at the start of text, at most most. The NUL ends a run by itself, so the
// count cannot pass the end of the text.
int RunOf(const char* text, char c, int most)
{
    int n = 0;
    while (n < most && text[n] == c) ++n;
    return n;
}

// Reads a format text into codes and separators. The walk ends at an "A", "B", "P" or "J"
// that starts no token, and at the first code that no longer fits the lists (codes past
// slot 511, separators past 255). Returns the number of codes.
int ParseFormat(const char* t, Bx_DateTimeMnemonics* codes, char* seps, int* numSeps)
{
    int n = 0, s = 0;
    size_t p = 0;
    // The last slot stays free for BxDT_End, which the loops over the list look for.
    const int maxCodes = kBxDateTimeCodeSlots - 1;
    const int maxSeps = kBxDateTimeSeparatorSlots - 1;
    while (t[p] && n < maxCodes) {
        const char* at = t + p;
        char sep = 0;
        int needsSep = 0;
        int code = BxDT_End;
        size_t used = 1;
        switch (at[0]) {
        case 'm':
        case 'd': {
            // A run longer than four splits: "mmmmm" gives mmmm and then m. Adding run - 1 needs
            // the codes for one to four letters to be consecutive in the enumeration; the same
            // holds for h, n and the fractional seconds.
            int run = RunOf(at, at[0], 4);
            code = (at[0] == 'm' ? BxDT_m : BxDT_d) + run - 1;
            used = static_cast<size_t>(run);
            break;
        }
        // Two letters give yy, and three or four both give yyyy. A single y followed by some
        // character and another y, as in "y,yyy", is one grouped year whose middle character goes
        // to the separator list.
        case 'y':
            if (at[1] == 'y') {
                int run = RunOf(at, 'y', 4);
                code = run == 2 ? BxDT_yy : BxDT_yyyy;
                used = static_cast<size_t>(run);
            } else if (at[1] && at[2] == 'y') {
                code = BxDT_y_yyy;
                needsSep = 1;
                sep = at[1];
                used = 2 + static_cast<size_t>(RunOf(at + 2, 'y', 3));
            } else {
                code = BxDT_y;
            }
            break;
        case 'h':
        case 'n': {
            int run = RunOf(at, at[0], 2);
            code = (at[0] == 'h' ? BxDT_h : BxDT_n) + run - 1;
            used = static_cast<size_t>(run);
            break;
        }
        case 's':
            if (at[1] == 's') {
                // "ss.sss" is read as one code: two letters, the separator and up to three more,
                // so used is 3 + 3 = 6. The number of letters after the separator picks the number
                // of decimals.
                if (at[2] && at[3] == 's') {
                    int run = RunOf(at + 3, 's', 3);
                    code = BxDT_ss_s + run - 1;
                    needsSep = 1;
                    sep = at[2];
                    used = 3 + static_cast<size_t>(run);
                } else {
                    code = BxDT_ss;
                    used = 2;
                }
            } else {
                code = BxDT_s;
            }
            break;
        case 'A':
        case 'B':
        case 'P':
        case 'J': {
            static const struct {
                const char* token;
                int code;
            } kTokens[] = {{"A.D./B.C.", BxDT_Era}, {"B.C./A.D.", BxDT_Era}, {"AM/PM", BxDT_AMPM},
                           {"AD/BC", BxDT_Era},     {"BC/AD", BxDT_Era},     {"PM/AM", BxDT_AMPM},
                           {"JAL", BxDT_JAL},       {"AM", BxDT_AMPM},       {"AD", BxDT_Era},
                           {"BC", BxDT_Era},        {"PM", BxDT_AMPM}};
            // The longer tokens stand before their own beginnings. With "AM" ahead of "AM/PM", the
            // text "AM/PM" would match too early and leave "/PM" to be read as a separator and
            // another token.
            for (const auto& k : kTokens) {
                if (k.token[0] == at[0] && StartsWithToken(at, k.token)) {
                    code = k.code;
                    used = std::strlen(k.token);
                    break;
                }
            }
            if (code == BxDT_End) {
                // No token starts here: the format ends at this letter.
                codes[n] = BxDT_End;
                *numSeps = s;
                return n;
            }
            break;
        }
        default:
            code = BxDT_Separator;
            needsSep = 1;
            sep = at[0];
            break;
        }
        if (needsSep) {
            // This leaves the whole loop, not just the test, so no code is stored without its
            // separator.
            if (s >= maxSeps) break;
            seps[s++] = sep;
        }
        // Codes that carry a separator add to both lists in the same step. The writer takes
        // separators in that order, which is how the two lists stay matched without indexes
        // between them.
        codes[n++] = static_cast<Bx_DateTimeMnemonics>(code);
        p += used;
    }
    codes[n] = BxDT_End;
    *numSeps = s;
    return n;
}

// The longest predefined text, "m/d/yy h:nn:ss AM/PM", makes 13 codes and 6 separators, so these
// short lists hold it with its end mark. A longer entry in the table of texts would need larger
// arrays here.
struct PredefinedFormat {
    Bx_DateTimeMnemonics codes[24];
    char separators[16];
    int numSeparators;
};

// The predefined formats, read once from their equivalent texts; installing one later
// only copies its lists.
const PredefinedFormat* PredefinedFormats()
{
    static PredefinedFormat table[kBxHighestPredefinedFormat + 1];
    // The initializer of a static local runs once, even when several threads arrive together, so
    // the table is complete before it is first returned. Entry 0 is not filled.
    static const bool made = [] {
        for (int f = 1; f <= kBxHighestPredefinedFormat; ++f) {
            Bx_DateTimeMnemonics codes[kBxDateTimeCodeSlots];
            char seps[kBxDateTimeSeparatorSlots];
            int numSeps = 0;
            int n = ParseFormat(kPredefinedFormats[f], codes, seps, &numSeps);
            // Slot n holds the end mark and is copied too; the slots after it are set to the same
            // mark because ParseFormat leaves them unwritten.
            for (int i = 0; i < 24; ++i) table[f].codes[i] = i <= n ? codes[i] : BxDT_End;
            std::memcpy(table[f].separators, seps, static_cast<size_t>(numSeps));
            table[f].numSeparators = numSeps;
        }
        return true;
    }();
    (void)made;
    return table;
}

void ExtendedDateTimeAppendNumber(std::string* out, int64_t n)
{
    char t[24];
    std::snprintf(t, sizeof t, "%lld", static_cast<long long>(n));
    out->append(t);
}

void AppendTwoDigits(std::string* out, int64_t n)
{
    // Pads only 0 to 9, so 7 gives "07"; a negative number keeps its plain form.
    if (n >= 0 && n < 10) out->push_back('0');
    ExtendedDateTimeAppendNumber(out, n);
}

// Looks only behind position i. A year or hour can thus learn whether an era or AM/PM code is
// still to come before its own digits are written.
int HasCodeLater(const Bx_DateTimeMnemonics* codes, int i, int code)
{
    for (int k = i + 1; k < kBxDateTimeCodeSlots && codes[k] != BxDT_End; ++k)
        if (codes[k] == code) return 1;
    return 0;
}

} // namespace

// ---------------------------------------------------------------- construction and names

ExtendedDateTimeObject::ExtendedDateTimeObject(long format, char* custom, int* ok)
{
    // The built-in English names are the starting set; the Change methods replace single entries
    // afterwards.
    for (int i = 0; i < 12; ++i) {
        longMonth[i] = kLongMonths[i];
        shortMonth[i] = kShortMonths[i];
        persianMonth[i] = kPersianMonths[i];
    }
    for (int i = 0; i < 7; ++i) {
        longDay[i] = kLongDays[i];
        shortDay[i] = kShortDays[i];
    }
    for (Bx_DateTimeMnemonics& c : codes) c = BxDT_End;
    double now = GetCurrentDateTimeAsExtendedBitPattern();
    BX_tm today;
    FillInDateTimeRecordFromBitPattern(&now, &today);
    int64_t year = today.tm_year + 1900;
    // The year 2024 gives century 20 and twoDigitYear 24.
    century = static_cast<int>(year / 100);
    twoDigitYear = static_cast<int>(year % 100);
    // No predefined format has this number, so the call below cannot take its shortcut for an
    // unchanged format and the lists are really filled.
    currentFormat = -1;
    int valid = SetNewTranslationParameters(format, custom);
    if (ok) *ok = valid;
}

void ExtendedDateTimeObject::ChangeLongMonthString(int i, const char* text)
{
    // A null or empty text or an index outside 0 to 11 leaves the present name in place. Names are
    // looked up while writing, so a change needs no new format call; the other name and token
    // methods work alike.
    if (text && *text && i >= 0 && i < 12) longMonth[i] = text;
}

void ExtendedDateTimeObject::ChangeShortMonthString(int i, const char* text)
{
    if (text && *text && i >= 0 && i < 12) shortMonth[i] = text;
}

void ExtendedDateTimeObject::ChangeLongDayString(int i, const char* text)
{
    if (text && *text && i >= 0 && i < 7) longDay[i] = text;
}

void ExtendedDateTimeObject::ChangeShortDayString(int i, const char* text)
{
    if (text && *text && i >= 0 && i < 7) shortDay[i] = text;
}

void ExtendedDateTimeObject::ChangeAMToken(const char* text)
{
    if (text && *text) CopyToken(amToken, sizeof amToken, text);
}

void ExtendedDateTimeObject::ChangePMToken(const char* text)
{
    if (text && *text) CopyToken(pmToken, sizeof pmToken, text);
}

// ---------------------------------------------------------------- formats

int ExtendedDateTimeObject::SetNewTranslationParameters(long format, const char* custom)
{
    // Only the predefined formats are cached: a custom text may differ from call to call.
    if (format >= 1 && format <= kBxHighestPredefinedFormat && format == currentFormat) return 1;
    // An unchanged predefined format has already returned, so in that case the default value stays
    // what it was. Any other call sets it back to the current time, which means a caller's own
    // default must be set after the format.
    SetDefaultBitPattern();
    // A predefined format overwrites only the first 24 slots, and the rest must not keep codes of
    // an earlier, longer format.
    for (Bx_DateTimeMnemonics& c : codes) c = BxDT_End;
    // The fallback makes a custom format without a text behave as "m/d" rather than fail.
    formatText = (custom && *custom) ? custom : "m/d";
    // Every number above the predefined range is stored as 255, and such formats are parsed again
    // on each call.
    currentFormat = format > kBxHighestPredefinedFormat ? 255 : format;
    separatorDeficiency = 0;
    validTranslation = 1;
    if (format >= 1 && format <= kBxHighestPredefinedFormat) {
        const PredefinedFormat& f = PredefinedFormats()[format];
        std::memcpy(codes, f.codes, sizeof f.codes);
        std::memcpy(separators, f.separators, sizeof f.separators);
        numSeparators = f.numSeparators;
    } else {
        validTranslation = ParseTranslationString();
    }
    return validTranslation;
}

int ExtendedDateTimeObject::ParseTranslationString()
{
    if (formatText.empty()) return 0;
    int numSeps = 0;
    int n = ParseFormat(formatText.c_str(), codes, separators, &numSeps);
    numSeparators = numSeps;
    // Tells whether fields and separators fail to alternate one by one. "m/d/yy" has 5 codes and 2
    // separators, and 2 * 2 + 1 = 5 gives 0; "mmddyy" has 3 codes and no separator, so 3 against 1
    // gives 1.
    separatorDeficiency = (n != 2 * numSeps + 1);
    return 1;
}

// Positive results count characters: ss_s is two digits, a separator and one decimal, hence 4.
// Negative results are markers, not lengths, and must not be added up as such.
int ExtendedDateTimeObject::GetNumCharactersFromMnemonic(int code)
{
    switch (code) {
    case BxDT_mm:
    case BxDT_dd:
    case BxDT_hh:
    case BxDT_nn:
    case BxDT_ss:
        return 2;
    case BxDT_d:
        return 1;
    case BxDT_yyyy:
    case BxDT_ss_s:
        return 4;
    case BxDT_ss_ss:
        return 5;
    case BxDT_ss_sss:
        return 6;
    case BxDT_mmmm:
    case BxDT_Separator:
        return -2;
    default:
        return -1;
    }
}

// ---------------------------------------------------------------- writing

void ExtendedDateTimeObject::AppendFormatted(const BX_tm* r, std::string* out)
{
    int sepIndex = 0;
    int eraKnown = 0, eraBC = 0, ampmKnown = 0;
    // Each code that stored a separator while parsing must call this exactly once, or every later
    // separator shifts by one place. An exhausted list yields 0, which writes nothing.
    auto nextSeparator = [&]() -> char { return sepIndex < numSeparators ? separators[sepIndex++] : 0; };
    for (int i = 0; i < kBxDateTimeCodeSlots; ++i) {
        int code = codes[i];
        if (code == BxDT_End) break;
        switch (code) {
        case BxDT_m:
            ExtendedDateTimeAppendNumber(out, r->tm_mon + 1);
            break;
        case BxDT_mm:
            AppendTwoDigits(out, r->tm_mon + 1);
            break;
        case BxDT_mmm:
        case BxDT_mmmm:
            // A month outside the table writes nothing, so a record filled in by a caller cannot
            // index past the names; weekdays are guarded the same way.
            if (r->tm_mon >= 0 && r->tm_mon < 12) out->append(code == BxDT_mmm ? shortMonth[r->tm_mon] : longMonth[r->tm_mon]);
            break;
        case BxDT_d:
            ExtendedDateTimeAppendNumber(out, r->tm_mday);
            break;
        case BxDT_dd:
            AppendTwoDigits(out, r->tm_mday);
            break;
        case BxDT_ddd:
        case BxDT_dddd:
            if (r->tm_wday >= 0 && r->tm_wday < 7) out->append(code == BxDT_ddd ? shortDay[r->tm_wday] : longDay[r->tm_wday]);
            break;
        case BxDT_yy:
        case BxDT_y: {
            // The year is first reduced to 32 bits and its sign dropped, then the last two digits
            // are taken: 2005 gives "05" for yy and "5" for y, and -44 gives "44".
            int64_t year = static_cast<int32_t>(static_cast<uint64_t>(r->tm_year + 1900));
            int64_t last = (year < 0 ? -year : year) % 100;
            if (code == BxDT_yy)
                AppendTwoDigits(out, last);
            else
                ExtendedDateTimeAppendNumber(out, last);
            break;
        }
        case BxDT_yyyy:
        case BxDT_y_yyy: {
            int64_t year = r->tm_year + 1900;
            // The answer is kept for the rest of the walk. With an era code still to come, the
            // year -44 is written as "44" and eraBC makes that code write "B.C."; otherwise the
            // text is "-44".
            if (!eraKnown) eraKnown = HasCodeLater(codes, i, BxDT_Era);
            std::string text;
            if (eraKnown && year < 0) {
                eraBC = 1;
                ExtendedDateTimeAppendNumber(&text, -year);
            } else {
                ExtendedDateTimeAppendNumber(&text, year);
            }
            if (code == BxDT_y_yyy) {
                // The separator is taken from the list even when the year is too short to be
                // grouped, since the next code expects the one after it. With ',' the year 2024
                // becomes "2,024".
                char sep = nextSeparator();
                if (sep) InsertAsThousandSeparatorInInteger(&text, sep);
            }
            out->append(text);
            break;
        }
        case BxDT_h:
        case BxDT_hh: {
            int64_t hour = r->tm_hour;
            if (!ampmKnown) ampmKnown = HasCodeLater(codes, i, BxDT_AMPM);
            // With an AM/PM code later in the format, 15 becomes 3 while 12 stays 12.
            if (ampmKnown && hour > 12) hour -= 12;
            if (code == BxDT_h)
                ExtendedDateTimeAppendNumber(out, hour);
            else
                AppendTwoDigits(out, hour);
            break;
        }
        case BxDT_n:
            ExtendedDateTimeAppendNumber(out, r->tm_min);
            break;
        case BxDT_nn:
            AppendTwoDigits(out, r->tm_min);
            break;
        case BxDT_s:
            ExtendedDateTimeAppendNumber(out, r->tm_sec);
            break;
        case BxDT_ss:
            AppendTwoDigits(out, r->tm_sec);
            break;
        case BxDT_ss_s:
        case BxDT_ss_ss:
        case BxDT_ss_sss: {
            AppendTwoDigits(out, r->tm_sec);
            char sep = nextSeparator();
            if (sep) out->push_back(sep);
            char ms[16];
            std::snprintf(ms, sizeof ms, "%03d", r->tm_msec < 0 ? 0 : r->tm_msec % 1000);
            // The decimals are the leading digits of the three-digit milliseconds, cut and not
            // rounded: 987 ms gives "9", "98" or "987". The zero padding matters, as 45 ms must
            // give "0" for one decimal.
            out->append(ms, static_cast<size_t>(code - BxDT_ss_s + 1));
            break;
        }
        case BxDT_AMPM:
            out->append(r->tm_hour < 12 ? amToken : pmToken);
            break;
        case BxDT_Era:
            out->append(eraBC ? "B.C." : "A.D.");
            break;
        case BxDT_JAL:
            break;
        case BxDT_Separator: {
            char sep = nextSeparator();
            if (sep) out->push_back(sep);
            break;
        }
        default:
            break;
        }
    }
}

void ExtendedDateTimeObject::AppendTranslation(double value, std::string* out)
{
    // NaN has to leave here: it compares false with both range tests below and would reach the
    // cast to an integer.
    if (value == UNDEFINED_VALUE || std::isnan(value)) return;
    if (value < 0) {
        if (!std::isfinite(value)) return;
        if (value < kEarliestWholeYearValue) value = WholeYearValueOfInstantBeforeDayZero(value);
        char text[kNumberTextMaximum];
        // A whole-year value does not go through the format codes, as it has no month or day. The
        // value -1 gives 4713 + 1, written as "4714 B.C.".
        realtostr(text, sizeof text, 4713.0 - value, 0);
        std::string year = text;
        // Format 5 groups its years, so "4714" becomes "4,714". The size limits allow for exactly
        // one separator, which suits four to six digits.
        if (currentFormat == 5 && year.size() >= 4 && year.size() <= 6) year.insert(year.size() - 3, 1, ',');
        out->append(year);
        out->append(" B.C.");
        return;
    }
    if (value >= kFirstUnwrittenValue) return;
    uint64_t ms = static_cast<uint64_t>(value);
    BX_tm record = *GetDateFromDays(static_cast<int32_t>(ms / kMsPerDay));
    FillInRemainingMillisecondsInIntegerDay(&record, ms % kMsPerDay);
    AppendFormatted(&record, out);
}

void ExtendedDateTimeObject::CopyBounded(const std::string& text, char* out, size_t size)
{
    if (!out || size == 0) return;
    size_t n = CutAtCharacter(text.data(), text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

// The caller owns the returned array and releases it with delete[]. A null or unwritable value
// gives an empty text, while a null result means that memory ran out.
char* ExtendedDateTimeObject::CreateTranslation(double* value)
{
    scratch.clear();
    if (value) AppendTranslation(*value, &scratch);
    char* text = new (std::nothrow) char[scratch.size() + 1];
    if (!text) return nullptr;
    std::memcpy(text, scratch.c_str(), scratch.size() + 1);
    return text;
}

char* ExtendedDateTimeObject::CreateTranslation(uint64_t* bitPattern)
{
    if (!bitPattern) return CreateTranslation(static_cast<double*>(nullptr));
    // The 64 bits are the image of a double, not an integer count of milliseconds, so they are
    // reinterpreted and not converted.
    double value = GetUnsignedBitPatternAsDFP(*bitPattern);
    return CreateTranslation(&value);
}

void ExtendedDateTimeObject::FillInTranslation(double* value, char* out, size_t size)
{
    scratch.clear();
    if (value) AppendTranslation(*value, &scratch);
    CopyBounded(scratch, out, size);
}

// Without a size the buffer is taken to hold kBxDateTimeTextMaximum bytes; a smaller one needs the
// form that takes its size.
void ExtendedDateTimeObject::FillInTranslation(double* value, char* out)
{
    FillInTranslation(value, out, kBxDateTimeTextMaximum);
}

void ExtendedDateTimeObject::FillInTranslation(uint64_t* bitPattern, char* out)
{
    if (!bitPattern) {
        if (out) out[0] = 0;
        return;
    }
    double value = GetUnsignedBitPatternAsDFP(*bitPattern);
    FillInTranslation(&value, out, kBxDateTimeTextMaximum);
}

void ExtendedDateTimeObject::FillInFormattedString(BX_tm* record, char* out, size_t size)
{
    scratch.clear();
    if (record) AppendFormatted(record, &scratch);
    CopyBounded(scratch, out, size);
}

void ExtendedDateTimeObject::FillInFormattedString(BX_tm* record, char* out)
{
    FillInFormattedString(record, out, kBxDateTimeTextMaximum);
}

// ---------------------------------------------------------------- records and values

double ExtendedDateTimeObject::GetBittPatternFromBxDateTimeRecord(BX_tm* r)
{
    if (!r) return UNDEFINED_VALUE;
    // Years before -4713 become whole-year values and the other fields are dropped: a tm_year of
    // -6614 is the year -4714 and gives -1. FillInDateTimeRecordFromBitPattern subtracts the same
    // 6613 on the way back.
    if (r->tm_year < -6613) return static_cast<double>(r->tm_year) + 1900.0 + 4713.0;
    // Years whose day numbers would not fit in 32 bits, and months or days that carry
    // that far, have no encoding.
    if (r->tm_year > kLatestEncodableYear) return UNDEFINED_VALUE;
    int64_t year = r->tm_year + 1900 + r->tm_mon / 12;
    // These limits keep the day number in 32 bits: the year 5000000 lies near day 1.83 billion,
    // and 100 million further days still stay below 2147483647.
    if (year > kLatestEncodableYear || year < -4714 ||
        r->tm_mday > 100000000 || r->tm_mday < -100000000)
        return UNDEFINED_VALUE;
    int32_t J = DaysSince_Jan_1_4713_BC(r);
    // The time fields need not be in range, as an hour of 25 simply adds 90000000 ms. They are
    // multiplied in 64 bits because 597 hours in milliseconds already exceed a 32-bit integer.
    double value = static_cast<double>(J) * static_cast<double>(kMsPerDay) +
                   static_cast<double>(static_cast<int64_t>(r->tm_hour) * 3600000 +
                                       static_cast<int64_t>(r->tm_min) * 60000 +
                                       static_cast<int64_t>(r->tm_sec) * 1000 + r->tm_msec);
    // Before day 0 (the year -4713 among these) lies no encodable instant: a negative
    // value would read as a whole year long before.
    if (value < 0) return UNDEFINED_VALUE;
    return value;
}

int ExtendedDateTimeObject::FillInDateTimeRecordFromBitPattern(double* value, BX_tm* r)
{
    if (!r) return 0;
    *r = BX_tm{};
    // Set before any test, so that even a failed call leaves a first day of the month.
    // SetupDefaultDateTimeUnits relies on the record without looking at the result.
    r->tm_mday = 1;
    if (!value || std::isnan(*value)) return 0;
    double v = *value;
    if (v < 0) {
        if (v < kEarliestWholeYearValue && std::isfinite(v)) v = WholeYearValueOfInstantBeforeDayZero(v);
        // The value -1 gives a tm_year of -6614, which is the year -4714 counted from 1900.
        double field = std::trunc(v) - 6613.0;
        // Keeps the cast within 64 bits for huge negative values and for negative infinity, which
        // skips the conversion above.
        if (field < -9.0e18) field = -9.0e18;
        r->tm_year = static_cast<int64_t>(field);
        return 1;
    }
    if (v >= kFirstUnsupportedValue) return 0;
    uint64_t ms = static_cast<uint64_t>(v);
    *r = *GetDateFromDays(static_cast<int32_t>(ms / kMsPerDay));
    FillInRemainingMillisecondsInIntegerDay(r, ms % kMsPerDay);
    return 1;
}

void ExtendedDateTimeObject::FillInRemainingMillisecondsInIntegerDay(BX_tm* r, uint64_t ms)
{
    if (!r) return;
    // Only the part within one day is accepted. Anything larger is reported and the record's time
    // fields stay untouched.
    if (ms >= static_cast<uint64_t>(kMsPerDay)) {
        SendCharMessage("@45 vbh8");
        return;
    }
    // Each step takes the largest unit and keeps the remainder: 3723004 ms gives 1 hour, 2
    // minutes, 3 seconds and 4 ms.
    r->tm_hour = static_cast<int32_t>(ms / 3600000);
    ms %= 3600000;
    r->tm_min = static_cast<int32_t>(ms / 60000);
    ms %= 60000;
    r->tm_sec = static_cast<int32_t>(ms / 1000);
    r->tm_msec = static_cast<int32_t>(ms % 1000);
}

void ExtendedDateTimeObject::SetupDefaultDateTimeUnits()
{
    BX_tm r;
    FillInDateTimeRecordFromBitPattern(&defaultValue, &r);
    // The defaults are kept in calendar terms, the full year and months from 1, unlike the
    // record's offsets. They must be rebuilt whenever defaultValue changes, which both
    // SetDefaultBitPattern methods do.
    defaultYear = r.tm_year + 1900;
    defaultMonth = r.tm_mon + 1;
    defaultDay = r.tm_mday;
    defaultHour = r.tm_hour;
    defaultMinute = r.tm_min;
    defaultSecond = r.tm_sec;
    defaultMillisecond = r.tm_msec;
}

uint64_t ExtendedDateTimeObject::GetMilliSecondsFromYearAD(long year)
{
    // The first instant of the year's 1 January is returned. A year out of range gives 0, which is
    // also the value of day 0, so a caller that must tell them apart has to check the range first.
    if (year < -4712 || year > kLatestEncodableYear) return 0;
    BX_tm r;
    r.tm_year = static_cast<int64_t>(year) - 1900;
    r.tm_mday = 1;
    int32_t J = DaysSince_Jan_1_4713_BC(&r);
    if (J < 0) return 0;
    return static_cast<uint64_t>(J) * static_cast<uint64_t>(kMsPerDay);
}

double ExtendedDateTimeObject::GetMacOSBittPatternFromExtendedBitPattern(double* value)
{
    // Whole seconds before or after 1904, as far as the extended range goes: only a value
    // before the extended origin has no date.
    if (!value || std::isnan(*value) || *value < 0 || *value >= 9.0e18) return UNDEFINED_VALUE;
    // Rounding goes down, not toward zero, so that seconds run evenly across the origin: half a
    // second before 1904 is -1, and half a second after it is 0.
    return std::floor((*value - kBxMilliSecondsAt1904) / 1000.0);
}

double ExtendedDateTimeObject::GetMacOSBittPatternFromExtendedBitPattern(uint64_t* bitPattern)
{
    if (!bitPattern) return UNDEFINED_VALUE;
    double value = GetUnsignedBitPatternAsDFP(*bitPattern);
    return GetMacOSBittPatternFromExtendedBitPattern(&value);
}

double ExtendedDateTimeObject::GetCurrentDateTimeAsExtendedBitPattern()
{
    uint32_t seconds = 0;
    GetDateTime(&seconds);
    // The multiplication is done in double, since a 32-bit count of seconds times 1000 would
    // overflow.
    return static_cast<double>(seconds) * 1000.0 + kBxMilliSecondsAt1904;
}

// ---------------------------------------------------------------- default value

void ExtendedDateTimeObject::SetDefaultBitPattern()
{
    defaultValue = GetCurrentDateTimeAsExtendedBitPattern();
    SetupDefaultDateTimeUnits();
}

void ExtendedDateTimeObject::SetDefaultBitPattern(double value)
{
    // The undefined value asks for the current time as the default.
    if (value == UNDEFINED_VALUE) {
        SetDefaultBitPattern();
        return;
    }
    defaultValue = value;
    SetupDefaultDateTimeUnits();
}

// ---------------------------------------------------------------- Persian calendar

void ExtendedDateTimeObject::GregorianToJalali(long* jy, long* jm, long* jd, long gy, long gm, long gd)
{
    static const long gLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static const long jLength[12] = {31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29};
    long gy2 = gy - 1600;
    // Days since 1 January 1600: 365 per year plus the leap days of the years before gy, by the
    // rule of 4, 100 and 400. The odd offsets round each division up, so that 1600 itself counts
    // for the years after it.
    long d = 365 * gy2 + (gy - 1597) / 4 - (gy - 1501) / 100 + (gy - 1201) / 400;
    for (long i = 0; i < gm - 1 && i < 12; ++i) d += gLength[i];
    bool leap = (gy % 4 == 0 && gy % 100 != 0) || gy % 400 == 0;
    if (gm > 2 && leap) d += 1;
    d += gd - 1;
    // Moves the origin to 20 March 1600, the first day of the Persian year 979. The divisions
    // below expect a count that is not negative, hence dates from that day on.
    d -= 79;
    // 12053 days are 33 years with 8 leap days. For 20 March 2024 the count is 154863: 12 cycles
    // leave 10227, which is exactly 7 times 1461, so the year is 979 + 396 + 28 = 1403 and the day
    // its first.
    long cycles = d / 12053;
    d %= 12053;
    long y = 979 + 33 * cycles + 4 * (d / 1461);
    d %= 1461;
    // The first year of each group of four is the long one with 366 days; taking one day off lets
    // the other three divide evenly by 365.
    if (d >= 366) {
        y += (d - 1) / 365;
        d = (d - 1) % 365;
    }
    long i = 0;
    // Stopping at the twelfth month leaves the extra day of a leap year there, as day 30 of a
    // month listed with 29.
    for (; i < 11 && d >= jLength[i]; ++i) d -= jLength[i];
    if (jy) *jy = y;
    if (jm) *jm = i + 1;
    if (jd) *jd = d + 1;
}

void ExtendedDateTimeObject::JalaliToGregorian(long* gy, long* gm, long* gd, long jy, long jm, long jd)
{
    static const long jLength[12] = {31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29};
    long jy2 = jy - 979;
    // The same cycle in reverse: 8 leap days for each full 33 years and one for each group of four
    // begun. The year 1403 gives 154760 + 96 + 7 = 154863 days.
    long g = 365 * jy2 + (jy2 / 33) * 8 + ((jy2 % 33) + 3) / 4;
    for (long i = 0; i < jm - 1 && i < 12; ++i) g += jLength[i];
    g += jd - 1;
    // Back to the origin of 1 January 1600, undoing the 79 days taken off in GregorianToJalali.
    g += 79;
    bool leap = true;
    long y = 1600 + 400 * (g / 146097);
    g %= 146097;
    // Within 400 years only the first century has 36525 days, as its opening year is a leap year;
    // the other three have 36524.
    if (g >= 36525) {
        g -= 1;
        y += 100 * (g / 36524);
        g %= 36524;
        // Later centuries open with a common year. Past that year one day is put back, so that the
        // groups of 1461 days below line up as if it had been a leap year; within it only the leap
        // flag is cleared.
        if (g >= 365)
            g += 1;
        else
            leap = false;
    }
    y += 4 * (g / 1461);
    g %= 1461;
    // Beyond the first year of a group of four the year is a common one, and February gets 28
    // days.
    if (g >= 366) {
        leap = false;
        y += (g - 1) / 365;
        g = (g - 1) % 365;
    }
    const long gLength[12] = {31, leap ? 29L : 28L, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    long i = 0;
    for (; i < 11 && g >= gLength[i]; ++i) g -= gLength[i];
    if (gy) *gy = y;
    if (gm) *gm = i + 1;
    if (gd) *gd = g + 1;
}

// ---------------------------------------------------------------- free helpers

void inttostr2digit(char* out, long n)
{
    if (!out) return;
    // The buffer must have room for 12 bytes, which holds any 32-bit number with its sign and NUL.
    std::snprintf(out, 12, "%ld", n);
    // Only a single character is padded: 5 becomes "05", while -5 already has two characters and
    // stays as it is.
    if (std::strlen(out) == 1) std::snprintf(out, 12, "0%ld", n);
}

void inttostr3digit(char* out, long n)
{
    // The 24 here is no check of the caller's buffer, which must hold the whole number; three
    // digits are a minimum width, so 1234 is written in full.
    if (out) std::snprintf(out, 24, "%03ld", n);
}

void inttostr4digit(char* out, long n)
{
    if (out) std::snprintf(out, 24, "%04ld", n);
}

void inttostrLast2digit(char* out, long n)
{
    if (!out) return;
    char t[24];
    std::snprintf(t, sizeof t, "%02ld", n);
    size_t len = std::strlen(t);
    // The padding guarantees at least two characters, so the start cannot fall before the text.
    // Three bytes take the NUL along: 2024 gives "24" and 5 gives "05".
    std::memcpy(out, t + len - 2, 3);
}

void inttostrLast4digit(char* out, long n)
{
    if (!out) return;
    char t[24];
    std::snprintf(t, sizeof t, "%04ld", n);
    size_t len = std::strlen(t);
    std::memcpy(out, t + len - 4, 5);
}

void chrcat(char* text, size_t size, char c)
{
    if (!text) return;
    size_t n = std::strlen(text);
    // Room is needed for the character and the NUL. In a buffer of 8 a text of 6 still grows, and
    // one of 7 is left unchanged without notice.
    if (n + 2 > size) return;
    text[n] = c;
    text[n + 1] = 0;
}

void chrcat(char* text, char c)
{
    if (!text) return;
    // The caller must have one spare byte behind the text's NUL.
    size_t n = std::strlen(text);
    text[n] = c;
    text[n + 1] = 0;
}

void InsertAsThousandSeparatorInInteger(std::string* text, char sep)
{
    if (!text || text->size() <= 3) return;
    // A leading minus is no digit: without this "-123456" would become "-,123,456" instead of
    // "-123,456".
    size_t start = (*text)[0] == '-' ? 1 : 0;
    size_t digits = text->size() - start;
    if (digits <= 3) return;
    // Works from the right, so an insertion does not move the places still to come. In "1234567"
    // the first goes in at 4 and the next at 1, giving "1,234,567"; the loop ends once fewer than
    // three digits are left.
    for (size_t at = text->size() - 3; at > start; at = at >= start + 3 ? at - 3 : start) {
        text->insert(at, 1, sep);
        if (at < start + 3) break;
    }
}

void InsertAsThousandSeparatorInInteger(char* text, size_t size, char sep)
{
    if (!text) return;
    std::string t = text;
    InsertAsThousandSeparatorInInteger(&t, sep);
    if (t.size() + 1 > size) return;   // does not fit: the text stays as it was
    std::memcpy(text, t.c_str(), t.size() + 1);
}

void InsertAsThousandSeparatorInInteger(char* text, char sep)
{
    // A grouped integer text is at most a third longer than the digits.
    if (!text) return;
    std::string t = text;
    InsertAsThousandSeparatorInInteger(&t, sep);
    std::memcpy(text, t.c_str(), t.size() + 1);
}

double MillisecondsFromDFPAndMenuUnit(double value, int /*unit*/)
{
    return value;
}

double GetUnsignedBitPatternAsDFP(uint64_t bits)
{
    double value;
    // Copying the bytes keeps the bits as they are and avoids reading an integer through a double
    // pointer, which the language's aliasing rules do not allow.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
