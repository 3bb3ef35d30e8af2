#pragma once
// Extended date-time values: a double counting milliseconds from the start of day 0 of the
// Julian day count (1 January 4713 BC), or, when negative, a whole year before it
// (v = year + 4713). The undefined value is no date. ExtendedDateTimeObject holds one
// format at a time (a predefined number 1-30 or a custom format text), the month and
// weekday names, the AM and PM tokens and the default date that text reading starts from.
// The application keeps one shared object; every caller sets the format it needs right
// before each conversion. Asking again for the current predefined format costs nothing.
#include "foundation/collections/PointerList.h"
#include "foundation/dates/JulianDays.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One code per token of a format text; the list ends with BxDT_End.
enum Bx_DateTimeMnemonics : int32_t {
    BxDT_m = 0,            // month 1-12
    BxDT_mm = 1,           // month 01-12
    BxDT_mmm = 2,          // short month name
    BxDT_mmmm = 3,         // long month name
    BxDT_d = 4,            // day 1-31
    BxDT_dd = 5,           // day 01-31
    BxDT_ddd = 6,          // short weekday name
    BxDT_dddd = 7,         // long weekday name
    BxDT_yy = 8,           // last two digits of the year
    BxDT_yyyy = 9,         // whole year
    BxDT_y_yyy = 10,       // whole year with a thousands separator
    BxDT_h = 11,
    BxDT_hh = 12,
    BxDT_n = 13,           // minute
    BxDT_nn = 14,
    BxDT_s = 15,
    BxDT_ss = 16,
    BxDT_ss_s = 17,        // seconds and tenths
    BxDT_ss_ss = 18,       // seconds and hundredths
    BxDT_ss_sss = 19,      // seconds and milliseconds
    BxDT_AMPM = 20,
    BxDT_Era = 21,         // A.D. or B.C.
    BxDT_JAL = 22,         // Persian calendar marker, writes nothing
    BxDT_Separator = 23,   // a literal character
    BxDT_y = 24,           // last two digits without a leading zero
    BxDT_End = 25
};

inline constexpr int kBxDateTimeCodeSlots = 512;       // with the end code
inline constexpr int kBxDateTimeSeparatorSlots = 256;  // at most 255 separators are kept
inline constexpr int kBxAMTokenSize = 128;             // 127 bytes and the NUL
inline constexpr int kBxPMTokenSize = 124;             // 123 bytes and the NUL
inline constexpr int kBxHighestPredefinedFormat = 30;
// Texts written through the forms without a buffer size are cut to this many bytes
// with the NUL.
inline constexpr size_t kBxDateTimeTextMaximum = 256;
// 1 January 1904 00:00, the origin of the seconds of the operating system's clock.
inline constexpr double kBxMilliSecondsAt1904 = 208783958400000.0;

class ExtendedDateTimeObject {
public:
    ExtendedDateTimeObject(long format, char* custom, int* ok);
    ~ExtendedDateTimeObject() = default;
    ExtendedDateTimeObject(const ExtendedDateTimeObject&) = delete;
    ExtendedDateTimeObject& operator=(const ExtendedDateTimeObject&) = delete;

    // ---- names and tokens (indices are not tested by the getters)
    char* GetPointerToLongMonthString(int i) { return longMonth[i].data(); }
    char* GetPointerToShortMonthString(int i) { return shortMonth[i].data(); }
    char* GetPointerToLongDayString(int i) { return longDay[i].data(); }
    char* GetPointerToShortDayString(int i) { return shortDay[i].data(); }
    void ChangeLongMonthString(int i, const char* text);
    void ChangeShortMonthString(int i, const char* text);
    void ChangeLongDayString(int i, const char* text);
    void ChangeShortDayString(int i, const char* text);
    // A non-empty text replaces the token, cut to 127 (AM) or 123 (PM) bytes at a
    // character boundary.
    void ChangeAMToken(const char* text);
    void ChangePMToken(const char* text);
    char* GetPointerToAMToken() { return amToken; }
    char* GetPointerToPMToken() { return pmToken; }

    // ---- formats
    int SetNewTranslationParameters(long format, const char* custom);
    int ParseTranslationString();
    int HaveValidTranslationObject() const { return validTranslation; }
    static int GetNumCharactersFromMnemonic(int code);

    // ---- writing (the undefined value, NaN and days beyond 31,000,000 give empty text)
    char* CreateTranslation(double* value);        // new[] text owned by the caller
    char* CreateTranslation(uint64_t* bitPattern);
    void FillInTranslation(double* value, char* out);   // at most kBxDateTimeTextMaximum bytes
    void FillInTranslation(uint64_t* bitPattern, char* out);
    void FillInTranslation(double* value, char* out, size_t size);
    void FillInFormattedString(BX_tm* record, char* out);
    void FillInFormattedString(BX_tm* record, char* out, size_t size);

    // ---- records and values
    // The value of a record (the record is normalised). A year below -4713 gives
    // year + 4713; a date-time before day 0 (the year -4713 among them) has no encoding and
    // gives the undefined value.
    double GetBittPatternFromBxDateTimeRecord(BX_tm* record);
    // Breaks a value down; 0 (record cleared to 1 January of year 0 field) for NaN,
    // infinities and values beyond the supported day range.
    int FillInDateTimeRecordFromBitPattern(double* value, BX_tm* record);
    void FillInRemainingMillisecondsInIntegerDay(BX_tm* record, uint64_t ms);
    void SetupDefaultDateTimeUnits();
    uint64_t GetMilliSecondsFromYearAD(long year);
    double GetMacOSBittPatternFromExtendedBitPattern(double* value);
    double GetMacOSBittPatternFromExtendedBitPattern(uint64_t* bitPattern);
    double GetCurrentDateTimeAsExtendedBitPattern();

    // ---- Persian calendar (months and days 1-based)
    static void GregorianToJalali(long* jy, long* jm, long* jd, long gy, long gm, long gd);
    static void JalaliToGregorian(long* gy, long* gm, long* gd, long jy, long jm, long jd);

    // ---- reading text back
    double TranslateToBitpattern(const char* text);
    double TranslateToBitpatternSeparatorDeficiencyDetected(char* work);   // takes a new[] copy
    void ReplaceAllSeparatorsWithSpace(char* text);
    void RemoveAllDuplicatesOfSpace(char* text);
    VoidPointerStack* CreateStackForAllSubstrings(const char* text);   // new[] pieces; null when empty
    static void DisposeStackOfSubstrings(VoidPointerStack* stack);
    int GetMonth(const char* text, uint64_t* month);
    int GetDay(const char* text, uint64_t* weekday);
    // The list has room for 2 x kBxDateTimeCodeSlots codes: a separator may go between any two.
    int EnsureThatAllMnemonicsAreSeparatedActionOnlyIfMnemonicsNumericUnAmbiguous(Bx_DateTimeMnemonics* list);
    // Inserts blanks into the work text (a std::string, so it grows as needed).
    void EnsureThatAllSubstringsAreSeparatedIfTheyCanUnambiguouslyBeEdited(const Bx_DateTimeMnemonics* list,
                                                                            std::string* work);

    // ---- default value
    void SetDefaultBitPattern();
    void SetDefaultBitPattern(double value);
    double GetDefaultBitPattern() const { return defaultValue; }

    // ---- axis stepping and polishing
    double ClearTimeUnitsSmallerThanVisible(double value);
    double PolishBitPatternAccordingToFormatState(double value, int format, const char* custom);
    double GetMostLikelyNextValue(double value, double step, double min, double max, int format,
                                  const char* custom);
    void GetNextDateByUnit(BX_tm* from, BX_tm* to, int unit);
    void GetPreviousDateByUnit(BX_tm* from, BX_tm* to, int unit);
    void AdjustTheNewDateToBestFitting(BX_tm* current, BX_tm* candidate, int unit, double value, double step);
    void EnshureThatTheSecondEqualsFirstWithRespectToUnitSmallerThanSmallestVisible(BX_tm* first, BX_tm* second,
                                                                                   int unit);
    void EnshureThatTheSecondExceedsTheFirstWithAtLeastTheSmallestTimeUnitVisible(BX_tm* first, BX_tm* second,
                                                                                 int unit);
    int FindSmallestTimeUnitVisible() const;

    // ---- step adjusting between two dates given by their components
    // Each routine compares the two dates in its unit (month, day, hour, minute, second).
    // Equal, it hands on to the next finer routine. Otherwise the first date takes the second's
    // finer components, so that the interval from the first to the second becomes whole in
    // the unit; when the difference is one and the second's finer components come before the
    // first's (less than one whole unit lies between them), the first takes only the
    // components below the next finer unit, so the interval becomes whole in that unit. With
    // `wrap` set the second date lies past the next boundary of the unit (the next year, day
    // or hour): 12 months, 24 hours or 60 minutes or seconds are added to its unit. Years and
    // the second date are never changed.
    static void AdjustStepForIntervalLessThanAYear(int32_t* year1, int32_t* month1, int32_t* day1, int32_t* hour1,
                                                   int32_t* minute1, int32_t* second1, int32_t* millisecond1,
                                                   int32_t* year2, int32_t* month2, int32_t* day2, int32_t* hour2,
                                                   int32_t* minute2, int32_t* second2, int32_t* millisecond2,
                                                   int wrap);
    static void AdjustStepForIntervalLessThanAMonth(int32_t* year1, int32_t* month1, int32_t* day1, int32_t* hour1,
                                                    int32_t* minute1, int32_t* second1, int32_t* millisecond1,
                                                    int32_t* year2, int32_t* month2, int32_t* day2, int32_t* hour2,
                                                    int32_t* minute2, int32_t* second2, int32_t* millisecond2,
                                                    int wrap);
    static void AdjustStepForIntervalLessThanADay(int32_t* year1, int32_t* month1, int32_t* day1, int32_t* hour1,
                                                  int32_t* minute1, int32_t* second1, int32_t* millisecond1,
                                                  int32_t* year2, int32_t* month2, int32_t* day2, int32_t* hour2,
                                                  int32_t* minute2, int32_t* second2, int32_t* millisecond2,
                                                  int wrap);
    static void AdjustStepForIntervalLessThanAnHour(int32_t* year1, int32_t* month1, int32_t* day1, int32_t* hour1,
                                                    int32_t* minute1, int32_t* second1, int32_t* millisecond1,
                                                    int32_t* year2, int32_t* month2, int32_t* day2, int32_t* hour2,
                                                    int32_t* minute2, int32_t* second2, int32_t* millisecond2,
                                                    int wrap);
    static void AdjustStepForIntervalLessThanAMinute(int32_t* year1, int32_t* month1, int32_t* day1, int32_t* hour1,
                                                     int32_t* minute1, int32_t* second1, int32_t* millisecond1,
                                                     int32_t* year2, int32_t* month2, int32_t* day2, int32_t* hour2,
                                                     int32_t* minute2, int32_t* second2, int32_t* millisecond2,
                                                     int wrap);

    // ---- state, for callers and tests
    long GetCurrentFormatNumber() const { return currentFormat; }
    const char* GetFormatText() const { return formatText.c_str(); }
    const Bx_DateTimeMnemonics* GetMnemonics() const { return codes; }
    int GetNumSeparators() const { return numSeparators; }
    const char* GetSeparators() const { return separators; }
    int IsSeparatorDeficient() const { return separatorDeficiency; }
    int GetCentury() const { return century; }
    int GetTwoDigitYear() const { return twoDigitYear; }

private:
    void AppendFormatted(const BX_tm* record, std::string* out);
    void AppendTranslation(double value, std::string* out);
    int ReadPieces(const Bx_DateTimeMnemonics* list, std::vector<char*>& pieces, double* result);
    double ReadWork(const Bx_DateTimeMnemonics* list, std::string& work);
    int SplitWork(std::string& work, std::vector<char*>* pieces);
    double RecordValue(BX_tm record) { return GetBittPatternFromBxDateTimeRecord(&record); }
    int MoveForward(BX_tm* record, int64_t milliseconds);
    static void CopyBounded(const std::string& text, char* out, size_t size);

    long currentFormat = -1;
    std::string formatText = "m/d";
    std::string longMonth[12];
    std::string shortMonth[12];
    std::string persianMonth[12];
    std::string longDay[7];
    std::string shortDay[7];
    char amToken[kBxAMTokenSize] = "AM";
    char pmToken[kBxPMTokenSize] = "PM";
    Bx_DateTimeMnemonics codes[kBxDateTimeCodeSlots];
    char separators[kBxDateTimeSeparatorSlots] = {};
    int numSeparators = 0;
    int validTranslation = 0;
    int separatorDeficiency = 0;

    double defaultValue = 0;
    int64_t defaultYear = 0, defaultMonth = 1, defaultDay = 1, defaultHour = 0, defaultMinute = 0,
            defaultSecond = 0, defaultMillisecond = 0;
    int century = 20;
    int twoDigitYear = 0;

    // Reused by the conversions so that formatting and reading many cells allocates nothing.
    std::string scratch;
    std::string workText;
    std::vector<char*> pieceScratch;
};

// ---- helpers of the formatter (out holds at least 12 bytes)
void inttostr2digit(char* out, long n);
void inttostr3digit(char* out, long n);
void inttostr4digit(char* out, long n);
void inttostrLast2digit(char* out, long n);
void inttostrLast4digit(char* out, long n);
void chrcat(char* text, char c);
void chrcat(char* text, size_t size, char c);
// Groups the digits in threes from the right with sep between the groups (2008 gives
// 2,008; -1234 gives -1,234); texts of three characters or fewer stay.
void InsertAsThousandSeparatorInInteger(char* text, char sep);
void InsertAsThousandSeparatorInInteger(char* text, size_t size, char sep);
void InsertAsThousandSeparatorInInteger(std::string* text, char sep);
double MillisecondsFromDFPAndMenuUnit(double value, int unit);
double GetUnsignedBitPatternAsDFP(uint64_t bits);

// 1 and the index when exactly one of the names has the text's first n characters
// (compared without regard to case); else 0.
int UniquelyIdentifiedUpperCaseByThisNumChars(const char* text, long n, char** names, long count, long* index);
