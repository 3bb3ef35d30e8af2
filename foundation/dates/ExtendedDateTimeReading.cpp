// Reading text back into extended date-time values, clearing the units a format does not
// show, and stepping date axes to calendar ticks.
#include "foundation/dates/ExtendedDateTime.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtilities.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr int64_t kExtendedDateTimeReadingMsPerDay = 86400000;
// A copied code list with a separator between every two codes.
constexpr int kSeparatedListSlots = 2 * kBxDateTimeCodeSlots;

// One code outside this set makes the list rewrite below refuse the whole format, because a digit
// run can then not be cut at known columns.
int IsNumericUnambiguous(int code)
{
    switch (code) {
    case BxDT_mm:
    case BxDT_mmmm:
    case BxDT_d:
    case BxDT_dd:
    case BxDT_yyyy:
    case BxDT_hh:
    case BxDT_nn:
    case BxDT_ss:
    case BxDT_ss_s:
    case BxDT_ss_ss:
    case BxDT_ss_sss:
    case BxDT_Separator:
        return 1;
    default:
        return 0;
    }
}

// Numbers the units from coarse to fine: 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second, 7
// fraction, and 0 for codes without a unit. The stepping code compares these numbers, so their
// order matters. BxDT_y lies outside the run of the other year codes and needs its own test.
int UnitOfCode(int code)
{
    if (code >= BxDT_m && code <= BxDT_mmmm) return 2;
    if (code >= BxDT_d && code <= BxDT_dddd) return 3;
    if ((code >= BxDT_yy && code <= BxDT_y_yyy) || code == BxDT_y) return 1;
    if (code == BxDT_h || code == BxDT_hh) return 4;
    if (code == BxDT_n || code == BxDT_nn) return 5;
    if (code == BxDT_s || code == BxDT_ss) return 6;
    if (code >= BxDT_ss_s && code <= BxDT_ss_sss) return 7;
    return 0;
}

// The milliseconds of a fraction piece by place value: its first one, two or three digits
// in tenths, hundredths or thousandths; further digits are ignored. -1 when it is no number.
int FractionMilliseconds(const char* piece)
{
    if (!(piece[0] >= '0' && piece[0] <= '9')) return -1;
    int ms = 0, digits = 0;
    for (; digits < 3 && piece[digits] >= '0' && piece[digits] <= '9'; ++digits) ms = ms * 10 + (piece[digits] - '0');
    // Pads to three places, so "5" becomes 500 and "25" becomes 250, while "1239" has already
    // stopped at 123.
    for (int k = digits; k < 3; ++k) ms *= 10;
    return ms;
}

// Compares against the whole name, without regard to case. The result is 1-based, and *found stays
// as it was when nothing matches.
int FindName(const char* text, const std::string* names, int count, uint64_t* found)
{
    if (!text || !*text) return 0;
    for (int i = 0; i < count; ++i)
        if (strcmpUpper(text, names[i].c_str()) == 0) {
            *found = static_cast<uint64_t>(i + 1);
            return 1;
        }
    return 0;
}

// Lengthens the compared start of the text one character at a time until exactly one name fits.
// With English month names "Sept" is settled at "S", while "Ju" still fits June and July and needs
// a third letter. Characters after the deciding one are not compared.
int FindNameByStart(const char* text, const std::string* names, int count, uint64_t* found)
{
    if (!text || !*text) return 0;
    // Room for the twelve months; a larger count would overrun the array. The cast only serves the
    // parameter type, as the names are just read.
    char* list[12];
    for (int i = 0; i < count; ++i) list[i] = const_cast<char*>(names[i].c_str());
    long length = static_cast<long>(std::strlen(text));
    for (long n = 1; n <= length; ++n) {
        long index = -1;
        if (UniquelyIdentifiedUpperCaseByThisNumChars(text, n, list, count, &index)) {
            *found = static_cast<uint64_t>(index + 1);
            return 1;
        }
    }
    return 0;
}

} // namespace

// Null names are skipped but still count as positions, so the index fits the caller's array. No
// match and several matches both give 0 and leave *index alone.
int UniquelyIdentifiedUpperCaseByThisNumChars(const char* text, long n, char** names, long count, long* index)
{
    if (!text || !names || n <= 0) return 0;
    long matches = 0, at = -1;
    for (long i = 0; i < count; ++i) {
        if (names[i] && strcmpUpper(text, names[i], n) == 0) {
            ++matches;
            at = i;
        }
    }
    if (matches != 1) return 0;
    if (index) *index = at;
    return 1;
}

// ---------------------------------------------------------------- preparing the text

void ExtendedDateTimeObject::ReplaceAllSeparatorsWithSpace(char* text)
{
    if (!text) return;
    bool isSeparator[256] = {};
    // The cast to unsigned char keeps bytes above 127 from becoming negative indices where plain
    // char is signed.
    for (int i = 0; i < numSeparators; ++i) isSeparator[static_cast<unsigned char>(separators[i])] = true;
    for (char* p = text; *p; ++p)
        if (isSeparator[static_cast<unsigned char>(*p)]) *p = ' ';
}

// Works in place on a NUL-terminated buffer. A caller that holds the text in a std::string must
// correct the string's size afterwards, as TranslateToBitpattern does.
void ExtendedDateTimeObject::RemoveAllDuplicatesOfSpace(char* text)
{
    if (!text) return;
    RemoveAllDuplicatesOfThisCharacter(text, ' ');
    RemoveLeadingAndTrailingSpacesInString(text);
}

VoidPointerStack* ExtendedDateTimeObject::CreateStackForAllSubstrings(const char* text)
{
    if (!text || !*text) return nullptr;
    VoidPointerStack* stack = new (std::nothrow) VoidPointerStack;
    if (!stack) return nullptr;
    const char* p = text;
    while (*p) {
        while (*p == ' ') ++p;
        // Trailing blanks end here, so they produce no empty piece.
        if (!*p) break;
        const char* end = std::strchr(p, ' ');
        size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
        char* piece = new (std::nothrow) char[n + 1];
        // When the push fails the stack does not hold the new piece, so it is freed separately
        // before the stack releases the earlier ones. If the allocation itself failed, delete[] on
        // null does nothing.
        if (!piece || !stack->Push(piece)) {
            delete[] piece;
            DisposeStackOfSubstrings(stack);
            return nullptr;
        }
        std::memcpy(piece, p, n);
        piece[n] = 0;
        p += n;
    }
    // A text of blanks alone gives null, just as an empty text does, so a returned stack has at
    // least one piece.
    if (stack->Howmany() == 0) {
        delete stack;
        return nullptr;
    }
    return stack;
}

// Frees both the pieces and the stack. The pieces must come from new char[], as
// CreateStackForAllSubstrings makes them.
void ExtendedDateTimeObject::DisposeStackOfSubstrings(VoidPointerStack* stack)
{
    if (!stack) return;
    void* p = nullptr;
    while (stack->Pop(&p)) delete[] static_cast<char*>(p);
    delete stack;
}

// Cuts the text without copying: blanks are overwritten with NULs and the pieces point into the
// string's own buffer. "12 5" becomes "12", NUL, "5". The pieces are valid only while the string
// is neither changed nor destroyed. The end comes from size(), because the text contains NULs once
// cutting has begun.
int ExtendedDateTimeObject::SplitWork(std::string& work, std::vector<char*>* pieces)
{
    pieces->clear();
    char* p = work.data();
    char* end = p + work.size();
    while (p < end) {
        while (p < end && *p == ' ') *p++ = 0;
        if (p >= end) break;
        pieces->push_back(p);
        while (p < end && *p != ' ') ++p;
    }
    return static_cast<int>(pieces->size());
}

// ---------------------------------------------------------------- names

int ExtendedDateTimeObject::GetMonth(const char* text, uint64_t* month)
{
    // Whole names are tried before starts of names, so a name that is also the start of another
    // one is still found. Callers can change the names, which makes that possible.
    uint64_t found = 0;
    if (FindName(text, longMonth, 12, &found) || FindName(text, shortMonth, 12, &found) ||
        FindNameByStart(text, longMonth, 12, &found) || FindNameByStart(text, shortMonth, 12, &found)) {
        if (month) *month = found;
        return 1;
    }
    return 0;
}

int ExtendedDateTimeObject::GetDay(const char* text, uint64_t* weekday)
{
    // Same search order as GetMonth. The number is the 1-based position in the weekday table.
    uint64_t found = 0;
    if (FindName(text, longDay, 7, &found) || FindName(text, shortDay, 7, &found) ||
        FindNameByStart(text, longDay, 7, &found) || FindNameByStart(text, shortDay, 7, &found)) {
        if (weekday) *weekday = found;
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- reading

int ExtendedDateTimeObject::ReadPieces(const Bx_DateTimeMnemonics* list, std::vector<char*>& pieces,
                                       double* result)
{
    // The fields start from the default date, so a part that the format does not mention keeps its
    // default: a format with only hours and minutes reads a time on the default day.
    int64_t year = defaultYear, month = defaultMonth, day = defaultDay, hour = defaultHour, minute = defaultMinute,
            second = defaultSecond, millisecond = defaultMillisecond;
    // pm stays -1 when the format has no AM/PM code, and the hour is then taken as written.
    int pm = -1, bc = 0;
    size_t k = 0;
    // The loop has no other bound than the end code, so the list must contain one. k counts pieces
    // and moves separately from i, because separators use no piece and some codes use two.
    for (int i = 0;; ++i) {
        int code = list[i];
        if (code == BxDT_End) break;
        if (code == BxDT_Separator) continue;
        // Text with fewer pieces than the format needs is no date.
        if (k >= pieces.size()) return 0;
        const char* piece = pieces[k];
        int ok = 0;
        int n = 0;
        switch (code) {
        case BxDT_m:
        case BxDT_mm:
            n = strtoint(piece, &ok);
            if (!ok || n < 0 || n > 12) return 0;
            month = n;
            break;
        case BxDT_mmm:
        case BxDT_mmmm: {
            uint64_t m = 0;
            if (!GetMonth(piece, &m)) return 0;
            month = static_cast<int64_t>(m);
            break;
        }
        case BxDT_d:
        case BxDT_dd:
            n = strtoint(piece, &ok);
            // Checks the range alone, not the length of the month. A day such as 30 February
            // passes here and is left to the normalising of the record.
            if (!ok || n < 0 || n > 31) return 0;
            day = n;
            break;
        case BxDT_ddd:
        case BxDT_dddd: {
            uint64_t w = 0;
            // The weekday must be a known name, but it is not compared with the date and does not
            // change it.
            if (!GetDay(piece, &w)) return 0;
            break;
        }
        case BxDT_yy:
            n = strtoint(piece, &ok);
            if (!ok) return 0;
            // twoDigitYear is the last year placed in the current century; higher numbers go to
            // the one before. With century 20 and twoDigitYear 30, 25 gives 2025 and 85 gives
            // 1985.
            if (n < 0 || n <= twoDigitYear)
                year = static_cast<int64_t>(century) * 100 + n;
            else
                year = static_cast<int64_t>(century - 1) * 100 + n;
            break;
        case BxDT_yyyy:
            n = strtoint(piece, &ok);
            if (!ok) return 0;
            year = n;
            break;
        case BxDT_y_yyy: {
            n = strtoint(piece, &ok);
            if (!ok) return 0;
            year = n;
            // The thousands piece counts only when a number follows it: a year below 1000
            // has no separator, and the era after it is no part of the year.
            if (k + 1 < pieces.size()) {
                // With the comma turned into a blank, "2,345" arrives as "2" and "345" and gives 2
                // * 1000 + 345. The extra step of k uses up the second piece.
                int rest = strtoint(pieces[k + 1], &ok);
                if (ok) {
                    year = static_cast<int64_t>(n) * 1000 + rest;
                    ++k;
                }
            }
            break;
        }
        case BxDT_h:
        case BxDT_hh:
        case BxDT_n:
        case BxDT_nn:
        case BxDT_s:
        case BxDT_ss:
            n = strtoint(piece, &ok);
            if (!ok) return 0;
            // Relies on the order of the enum values: h and hh come before n and nn, and these
            // before s and ss. No range is tested for these units.
            if (code <= BxDT_hh)
                hour = n;
            else if (code <= BxDT_nn)
                minute = n;
            else
                second = n;
            break;
        case BxDT_ss_s:
        case BxDT_ss_ss:
        case BxDT_ss_sss:
            n = strtoint(piece, &ok);
            if (!ok) return 0;
            second = n;
            // Reset first, so a text that ends after the whole seconds gets 0 and not the default
            // milliseconds. With a following piece, "7" and "25" give 7 seconds and 250
            // milliseconds.
            millisecond = 0;
            if (k + 1 < pieces.size()) {
                ++k;
                int ms = FractionMilliseconds(pieces[k]);
                if (ms < 0) return 0;
                millisecond = ms;
            }
            break;
        case BxDT_AMPM:
            pm = (piece[0] == 'p' || piece[0] == 'P') ? 1 : 0;
            break;
        case BxDT_Era:
            bc = (piece[0] == 'b' || piece[0] == 'B');
            break;
        default:   // 22 and 24: the piece is passed over
            break;
        }
        ++k;
    }
    BX_tm r;
    r.tm_sec = static_cast<int32_t>(second);
    r.tm_min = static_cast<int32_t>(minute);
    r.tm_hour = static_cast<int32_t>(pm == 1 && hour != 12 ? hour + 12 : hour);
    r.tm_mday = static_cast<int32_t>(day);
    r.tm_mon = static_cast<int32_t>(month - 1);
    // tm_year counts from 1900: 2008 is stored as 108, and the year 44 B.C. becomes -44 - 1900 =
    // -1944.
    r.tm_year = (bc ? -year : year) - 1900;
    r.tm_msec = static_cast<int32_t>(millisecond);
    *result = GetBittPatternFromBxDateTimeRecord(&r);
    return 1;
}

// Cuts up the work text, so the caller's string is changed by the call. pieceScratch keeps
// pointing into that string until the next split and must not be used later.
double ExtendedDateTimeObject::ReadWork(const Bx_DateTimeMnemonics* list, std::string& work)
{
    SplitWork(work, &pieceScratch);
    double value = UNDEFINED_VALUE;
    if (!ReadPieces(list, pieceScratch, &value)) return UNDEFINED_VALUE;
    return value;
}

// Turns yyyy mm dd into yyyy, separator, mm, separator, dd. It checks every code first, so on a
// return of 0 the list is unchanged. Separators already present are not doubled.
int ExtendedDateTimeObject::EnsureThatAllMnemonicsAreSeparatedActionOnlyIfMnemonicsNumericUnAmbiguous(
    Bx_DateTimeMnemonics* list)
{
    if (!list) return 0;
    int n = 0;
    while (n < kBxDateTimeCodeSlots && list[n] != BxDT_End) {
        if (!IsNumericUnambiguous(list[n])) return 0;
        ++n;
    }
    // Built in a second array, since the result can be longer than the part of the list already
    // read. At most 512 codes with 511 separators between them and the end code fill the 1024
    // slots exactly.
    Bx_DateTimeMnemonics separated[kSeparatedListSlots];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && list[i] != BxDT_Separator && list[i - 1] != BxDT_Separator) separated[m++] = BxDT_Separator;
        separated[m++] = list[i];
    }
    separated[m++] = BxDT_End;
    std::memcpy(list, separated, sizeof(Bx_DateTimeMnemonics) * static_cast<size_t>(m));
    return 1;
}

void ExtendedDateTimeObject::EnsureThatAllSubstringsAreSeparatedIfTheyCanUnambiguouslyBeEdited(
    const Bx_DateTimeMnemonics* list, std::string* work)
{
    if (!list || !work) return;
    // Column just behind the code being handled, counted in the text as already widened. Taking 4
    // columns for yyyy and 2 each for mm and dd, "20080315" gets a blank at 4 and then at 7,
    // giving "2008 03 15". The last code ends at the text's end and adds nothing.
    size_t position = 0;
    for (int i = 0; i < kSeparatedListSlots; ++i) {
        const int width = GetNumCharactersFromMnemonic(list[i]);
        // A month name or a separator (-2) takes one column here; any other code without a
        // fixed width ends the pass.
        if (width == -2) {
            position += 1;
            continue;
        }
        if (width < 0) return;
        position += static_cast<size_t>(width);
        if (position < work->size() && (*work)[position] != ' ') work->insert(position, 1, ' ');
    }
}

double ExtendedDateTimeObject::TranslateToBitpatternSeparatorDeficiencyDetected(char* work)
{
    if (!work) return UNDEFINED_VALUE;
    // The text is copied before its buffer is released; this method owns the buffer from the call
    // on, so the caller must not use or delete it again.
    workText.assign(work);
    delete[] work;
    Bx_DateTimeMnemonics list[kSeparatedListSlots];
    std::memcpy(list, codes, sizeof codes);
    // The copy fills only the first half of the list, so an end code has to stand within it for
    // the walks over the list to stop.
    list[kBxDateTimeCodeSlots - 1] = BxDT_End;
    // The result can be ignored: a refused list stays as copied, and the next step and the reading
    // go on with the plain codes.
    EnsureThatAllMnemonicsAreSeparatedActionOnlyIfMnemonicsNumericUnAmbiguous(list);
    EnsureThatAllSubstringsAreSeparatedIfTheyCanUnambiguouslyBeEdited(list, &workText);
    return ReadWork(list, workText);
}

double ExtendedDateTimeObject::TranslateToBitpattern(const char* text)
{
    if (!text || !*text) return UNDEFINED_VALUE;
    workText.assign(text);
    // Separators become blanks first, so a comma followed by a blank turns into two blanks that
    // the next call merges. Otherwise the positions used for separator-deficient formats would
    // shift.
    ReplaceAllSeparatorsWithSpace(workText.data());
    RemoveAllDuplicatesOfSpace(workText.data());
    // The calls above edited the buffer through a char pointer, so the string still has its old
    // size. SplitWork goes by that size and would otherwise read leftover characters.
    workText.resize(std::strlen(workText.c_str()));
    if (separatorDeficiency) {
        // A separate copy is needed because the called method takes ownership of the buffer and
        // refills workText from it.
        char* copy = new (std::nothrow) char[workText.size() + 1];
        if (!copy) return UNDEFINED_VALUE;
        std::memcpy(copy, workText.c_str(), workText.size() + 1);
        return TranslateToBitpatternSeparatorDeficiencyDetected(copy);
    }
    return ReadWork(codes, workText);
}

// ---------------------------------------------------------------- units shown

int ExtendedDateTimeObject::FindSmallestTimeUnitVisible() const
{
    // Gives 0 both for an invalid format and for one without units. The highest unit number wins
    // wherever it stands, so "h:nn d/m" gives 5, the minute.
    if (!validTranslation) return 0;
    int unit = 0;
    for (int i = 0; i < kBxDateTimeCodeSlots && codes[i] != BxDT_End; ++i) {
        int u = UnitOfCode(codes[i]);
        if (u > unit) unit = u;
    }
    return unit;
}

double ExtendedDateTimeObject::ClearTimeUnitsSmallerThanVisible(double value)
{
    if (!validTranslation) return value;
    // A format with a fraction code returns the value as it is, so the clearing below deals with
    // whole seconds and coarser units.
    for (int i = 0; i < kBxDateTimeCodeSlots && codes[i] != BxDT_End; ++i)
        if (codes[i] >= BxDT_ss_s && codes[i] <= BxDT_ss_sss) return value;
    BX_tm r;
    if (!FillInDateTimeRecordFromBitPattern(&value, &r)) return value;   // no date: nothing to clear
    if (value < 0) return value;   // a whole year before day 0 has no smaller units
    int unit = FindSmallestTimeUnitVisible();
    if (unit > 0) {
        // Each finer unit goes to its lowest value: the day to 1, as it is 1-based, the month to
        // 0, as it is 0-based. With a format showing only the year, 15 March 2008 10:20 becomes 1
        // January 2008 00:00.
        r.tm_msec = 0;
        if (unit < 6) r.tm_sec = 0;
        if (unit < 5) r.tm_min = 0;
        if (unit < 4) r.tm_hour = 0;
        if (unit < 3) r.tm_mday = 1;
        if (unit < 2) r.tm_mon = 0;
    }
    return GetBittPatternFromBxDateTimeRecord(&r);
}

double ExtendedDateTimeObject::PolishBitPatternAccordingToFormatState(double value, int format, const char* custom)
{
    // The object keeps this format after the call, so the next conversion must set its own.
    SetNewTranslationParameters(format, custom);
    return ClearTimeUnitsSmallerThanVisible(value);
}

// ---------------------------------------------------------------- axis stepping

int ExtendedDateTimeObject::MoveForward(BX_tm* record, int64_t milliseconds)
{
    // Going through the value lets carries into days, months and years come out by themselves. A
    // record without an encoding is left alone and gives 0.
    double v = RecordValue(*record);
    if (v == UNDEFINED_VALUE) return 0;
    v += static_cast<double>(milliseconds);
    return FillInDateTimeRecordFromBitPattern(&v, record);
}

void ExtendedDateTimeObject::GetNextDateByUnit(BX_tm* a, BX_tm* b, int unit)
{
    if (!a || !b) return;
    // Indexed by unit number; years and months have no fixed length and are handled by their own
    // branches.
    static const int64_t kUnitMs[8] = {0, 0, 0, kExtendedDateTimeReadingMsPerDay, 3600000, 60000, 1000, 1};
    if (unit == 1) {
        *b = *a;
        // Only the year number changes, so 29 February keeps its day and month until the record is
        // encoded.
        b->tm_year += 1;
    } else if (unit == 2) {
        double v = RecordValue(*a);
        if (v == UNDEFINED_VALUE) return;
        // A month later is 28 to 31 days later, so all four candidates are decoded and the one
        // with the same day of the month is taken: 15 February 2007 finds 15 March after 28 days.
        BX_tm later[4];
        for (int k = 0; k < 4; ++k) {
            double w = v + static_cast<double>((28 + k) * kExtendedDateTimeReadingMsPerDay);
            FillInDateTimeRecordFromBitPattern(&w, &later[k]);
        }
        int nextMonth = (a->tm_mon + 1) % 12;
        int pick = -1;
        for (int k = 0; k < 4 && pick < 0; ++k)
            if (later[k].tm_mday == a->tm_mday) pick = k;
        if (pick < 0) {
            if (a->tm_mday <= 28) {
                pick = 3;
            } else {
                // Days 29 to 31 may not exist in the next month. The last candidate still inside
                // it is taken: from 31 January 2007, 28 days lead to 28 February and 29 days
                // already to 1 March, so 28 February wins.
                for (int k = 0; k < 4; ++k)
                    if (later[k].tm_mon == nextMonth) pick = k;
                if (pick < 0) pick = 3;
            }
        }
        *b = later[pick];
    } else if (unit >= 3 && unit <= 7) {
        *b = *a;
        MoveForward(b, kUnitMs[unit]);
    }
}

// ---- step adjusting -----------------------------------------------------------------------------

namespace {
// The components of a date in order: 0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second,
// 6 millisecond.
using StepDateParts = int32_t* [7];

// The family's one rule, from the unit (1 month to 5 second) down.
void AdjustStepFromUnit(int unit, const StepDateParts& first, const StepDateParts& second, int wrap)
{
    // Indexed by the positions in StepDateParts. The day has 0 because month lengths differ, so
    // wrap adds nothing there.
    static const int kWrapOfUnit[6] = {0, 12, 0, 24, 60, 60};
    for (int k = 0; k < 7; ++k)
        if (!first[k] || !second[k]) return;
    // wrap belongs to the starting unit alone and is cleared on the way to a finer one. Dates that
    // agree down to the second leave the first date unchanged.
    for (; unit <= 5; ++unit, wrap = 0) {
        const int64_t difference =
            int64_t{*second[unit]} - *first[unit] + (wrap ? kWrapOfUnit[unit] : 0);
        if (difference == 0) continue;
        // The first finer component that differs decides which remainder comes earlier, as when
        // comparing clock times.
        bool secondFinerIsEarlier = false;
        for (int k = unit + 1; k < 7; ++k)
            if (*second[k] != *first[k]) {
                secondFinerIsEarlier = *second[k] < *first[k];
                break;
            }
        // From 10:50:20 to 12:10:05 in hours, the first date becomes 10:10:05, two whole hours
        // before. From 10:50:20 to 11:10:05 less than an hour lies between, so the minutes stay
        // and it becomes 10:50:05, twenty whole minutes before.
        const int from = difference == 1 && secondFinerIsEarlier ? unit + 2 : unit + 1;
        for (int k = from; k < 7; ++k) *first[k] = *second[k];
        return;
    }
}
} // namespace

// The braces list the pointers from year to millisecond, and this order must match the positions
// that AdjustStepFromUnit uses.
#define QUOREL_STEP_ADJUSTER(Name, unit)                                                                              \
    void ExtendedDateTimeObject::Name(int32_t* y1, int32_t* mo1, int32_t* d1, int32_t* h1, int32_t* mi1, int32_t* s1, \
                                      int32_t* ms1, int32_t* y2, int32_t* mo2, int32_t* d2, int32_t* h2, int32_t* mi2, \
                                      int32_t* s2, int32_t* ms2, int wrap)                                             \
    {                                                                                                                  \
        AdjustStepFromUnit(unit, {y1, mo1, d1, h1, mi1, s1, ms1}, {y2, mo2, d2, h2, mi2, s2, ms2}, wrap);             \
    }
// The number is a position in StepDateParts, where the month is 1; it is one less than the unit
// number that UnitOfCode gives.
QUOREL_STEP_ADJUSTER(AdjustStepForIntervalLessThanAYear, 1)
QUOREL_STEP_ADJUSTER(AdjustStepForIntervalLessThanAMonth, 2)
QUOREL_STEP_ADJUSTER(AdjustStepForIntervalLessThanADay, 3)
QUOREL_STEP_ADJUSTER(AdjustStepForIntervalLessThanAnHour, 4)
QUOREL_STEP_ADJUSTER(AdjustStepForIntervalLessThanAMinute, 5)
#undef QUOREL_STEP_ADJUSTER

void ExtendedDateTimeObject::GetPreviousDateByUnit(BX_tm* a, BX_tm* b, int unit)
{
    // Steps back by years alone; for other units b is not written.
    if (!a || !b || unit != 1) return;
    *b = *a;
    b->tm_year -= 1;
}

void ExtendedDateTimeObject::EnshureThatTheSecondEqualsFirstWithRespectToUnitSmallerThanSmallestVisible(
    BX_tm* a, BX_tm* b, int unit)
{
    if (!a || !b) return;
    // Nothing lies below milliseconds, and unit 0 means that the format shows no unit. Otherwise b
    // takes a's hidden components, so with days visible the time of day carries over from tick to
    // tick.
    if (unit == 0 || unit >= 7) return;
    b->tm_msec = a->tm_msec;
    if (unit <= 5) b->tm_sec = a->tm_sec;
    if (unit <= 4) b->tm_min = a->tm_min;
    if (unit <= 3) b->tm_hour = a->tm_hour;
    if (unit <= 2) b->tm_mday = a->tm_mday;
    if (unit <= 1) b->tm_mon = a->tm_mon;
}

void ExtendedDateTimeObject::AdjustTheNewDateToBestFitting(BX_tm* a, BX_tm* b, int /*unit*/, double v, double d)
{
    if (!a || !b) return;
    // v is the value of a and d the distance to b. Above 30 days, a's date is placed in b's year
    // and the year after, and the distance closer to d wins. From 1 March 2007 with 400 days, 1
    // March 2008 is 366 days away and 1 March 2009 is 731, so 2008 is taken.
    if (d > 2592000000.0) {
        BX_tm T = *a;
        T.tm_year = b->tm_year;
        BX_tm T1 = T;
        T1.tm_year += 1;
        double tv = RecordValue(T), t1v = RecordValue(T1);
        *b = std::fabs(d - (tv - v)) < std::fabs(d - (t1v - v)) ? T : T1;
    } else if (d <= 2160000000.0) {
        // Up to 25 days the step is cut down to a whole unit that suits its size: 5,000,000 ms, a
        // little over 83 minutes, becomes 3,600,000, one hour. Steps up to one second leave b as
        // it is, and steps above 7 days are not rounded to a unit.
        int64_t D = static_cast<int64_t>(d);
        if (D <= 1000) return;
        if (D <= 60000)
            D -= D % 1000;
        else if (D <= 3600000)
            D -= D % 60000;
        else if (D <= kExtendedDateTimeReadingMsPerDay)
            D -= D % 3600000;
        else if (D <= 7 * kExtendedDateTimeReadingMsPerDay)
            D -= D % kExtendedDateTimeReadingMsPerDay;
        double w = std::trunc(v) + static_cast<double>(D);
        FillInDateTimeRecordFromBitPattern(&w, b);
    } else {
        // Between 25 and 30 days, a's day is tried in b's month and one month further. From 15
        // January with 28 days, b is 12 February, and 15 February at 31 days is closer than 15
        // March.
        BX_tm T = *a;
        T.tm_mon = b->tm_mon;
        if (b->tm_year > a->tm_year) T.tm_year = b->tm_year;
        BX_tm U1;
        GetNextDateByUnit(&T, &U1, 2);
        double tv = RecordValue(T), u1v = RecordValue(U1);
        *b = std::fabs(d - (tv - v)) < std::fabs(d - (u1v - v)) ? T : U1;
        // If the chosen date is not later than the start, it is moved on by a year.
        if (!(v < RecordValue(*b))) b->tm_year += 1;
    }
}

void ExtendedDateTimeObject::EnshureThatTheSecondExceedsTheFirstWithAtLeastTheSmallestTimeUnitVisible(
    BX_tm* a, BX_tm* b, int unit)
{
    if (!a || !b) return;
    switch (unit) {
    case 1:
        if (a->tm_year >= b->tm_year) b->tm_year = a->tm_year + 1;
        return;
    case 2:
        if (b->tm_year <= a->tm_year && a->tm_mon >= b->tm_mon) {
            b->tm_mon = a->tm_mon + 1;
            // Months are 0-based, so the step after December gives 12, which becomes January of
            // the next year.
            if (b->tm_mon > 11) {
                b->tm_mon = 0;
                b->tm_year += 1;
            }
        }
        return;
    default:
        break;
    }
    if (unit < 3 || unit > 7) return;
    // b is already later in a coarser field: nothing to do.
    if (b->tm_year > a->tm_year || b->tm_mon > a->tm_mon) return;
    static const int64_t kUnitMs[8] = {0, 0, 0, kExtendedDateTimeReadingMsPerDay, 3600000, 60000, 1000, 1};
    // Indexed by unit number; the empty entries are not reached, since units below 3 have returned
    // by now.
    int32_t BX_tm::*fields[8] = {nullptr, nullptr, nullptr, &BX_tm::tm_mday, &BX_tm::tm_hour, &BX_tm::tm_min,
                                 &BX_tm::tm_sec, &BX_tm::tm_msec};
    for (int u = 3; u < unit; ++u)
        if (b->*fields[u] > a->*fields[u]) return;
    int32_t af = a->*fields[unit], bf = b->*fields[unit];
    // Moves b just past a in this unit: day 10 in a and day 8 in b give 10 - 8 + 1 = 3 days, so b
    // reaches 11. Moving by value also carries over month ends.
    if (af >= bf) MoveForward(b, static_cast<int64_t>(af - bf + 1) * kUnitMs[unit]);
}

double ExtendedDateTimeObject::GetMostLikelyNextValue(double v, double step, double min, double max, int format,
                                                      const char* custom)
{
    if (v == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    double range = max - min;
    double small = range / 366.0;
    double twelfth = range / 12.0;
    // A step below 1/366 of the axis is replaced by a twelfth: on an axis of 366 days, 6 hours
    // becomes 30.5 days.
    if (step < small) step = twelfth;
    // Negative values count whole years, not milliseconds, so calendar fitting does not apply.
    // This comes before the format is set, which therefore stays as it was.
    if (v < 0) return v + step;
    SetNewTranslationParameters(format, custom);
    BX_tm a, b;
    double w = v + step;
    if (!FillInDateTimeRecordFromBitPattern(&v, &a) || !FillInDateTimeRecordFromBitPattern(&w, &b)) return v + step;
    int unit = FindSmallestTimeUnitVisible();
    // The order matters: hidden components are aligned first, the distance is measured from the
    // aligned date, and the last call then makes sure that the visible unit moves forward. If a
    // record has no encoding, the plain sum is returned.
    EnshureThatTheSecondEqualsFirstWithRespectToUnitSmallerThanSmallestVisible(&a, &b, unit);
    double bv = RecordValue(b);
    if (bv == UNDEFINED_VALUE) return v + step;
    AdjustTheNewDateToBestFitting(&a, &b, unit, v, bv - v);
    EnshureThatTheSecondExceedsTheFirstWithAtLeastTheSmallestTimeUnitVisible(&a, &b, unit);
    double r = RecordValue(b);
    if (r == UNDEFINED_VALUE) return v + step;
    // Fitting can pull the date back to v or close to it; a twelfth of the axis then keeps the
    // ticks moving forward.
    if (r - v < small) return v + twelfth;
    return r;
}
