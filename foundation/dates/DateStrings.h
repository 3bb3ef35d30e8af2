#pragma once
// Date and time values of the system clock's kind: whole seconds since 1 January 1904
// 00:00 local time, held in a double (time-only values are seconds since midnight on
// 1 January 1904). They convert to and from the 16-bit date record and to text in the
// user's short, long or abbreviated date form. The texts come from the locale: its field
// order, separator and day and month names (nl_langinfo), and 12 or 24 hours as its time
// format has it. Every text the writers make reads back, and so does ISO yyyy-mm-dd.
//
// Values convert over their whole range; the 16-bit year of the record bounds them to the
// years 1 to 32767, and values beyond are taken at those ends. The undefined value gives
// empty text.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>

// The operating system's long date record: fourteen 16-bit fields.
struct LongDateRec {
    int16_t era = 0;
    int16_t year = 0;
    int16_t month = 0;        // 1-12
    int16_t day = 0;          // 1-31
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
    int16_t dayOfWeek = 0;    // 1 (Sunday) to 7
    int16_t dayOfYear = 0;
    int16_t weekOfYear = 0;
    int16_t pm = 0;           // 1 after noon: hour above 12, or 12 with minutes
    int16_t res1 = 0;
    int16_t res2 = 0;
    int16_t res3 = 0;
};

enum DateForm : int8_t { shortDate = 0, longDate = 1, abbrevDate = 2 };

// The order of the fields in numeric date texts. The locale decides unless a caller (a
// test) sets one; twelveHour likewise (-1: the locale's time format decides).
enum SystemDateFieldOrder : int {
    kDateOrderFromLocale = -1,
    kDateOrderMonthDayYear = 0,
    kDateOrderDayMonthYear = 1,
    kDateOrderYearMonthDay = 2
};
void SetSystemDateTextSettings(int order, int twelveHour);
int GetSystemDateFieldOrder();
int GetSystemTimeIsTwelveHour();

// Texts of the C-string forms hold at most this many bytes with the NUL.
inline constexpr size_t kDateStringMaximum = 256;

double GetTimeRecAsDFP(LongDateRec* record);   // the record's date becomes 1 January 1904
double GetDateRecAsDFP(LongDateRec* record);   // the record's time becomes 00:00:00
void GetTimeRecFromDFP(double value, LongDateRec* record);
void GetDateRecFromDFP(double value, LongDateRec* record);   // with the day of week

void GetTimeStringfromDFP(double value, Str255* text);   // seconds as the user's setting says
void GetDateStringfromDFP(double value, Str255* text);   // in the user's date form
void GetDateStringfromDFP(double value, Str255* text, DateForm form);
void GetDateStringfromDFP(double value, Str255* text, int menuNumber);   // 1 short, 2 abbreviated, else long
void GetTimeCStringfromDFP(double value, char* text);
void GetTimeCStringfromDFPWithSeconds(double value, char* text);
void GetDateCStringfromDFP(double value, char* text);
void GetDateCStringfromDFPAbbreviated(double value, char* text);
void GetDateCStringfromDFPLong(double value, char* text);
void GetDateCStringfromDFPShort(double value, char* text);   // the short form with a four-digit year
// The same texts into a buffer of the given size (cut at a character boundary).
void GetTimeCStringfromDFP(double value, char* text, size_t size);
void GetTimeCStringfromDFPWithSeconds(double value, char* text, size_t size);
void GetDateCStringfromDFP(double value, char* text, size_t size);
void GetDateCStringfromDFPAbbreviated(double value, char* text, size_t size);
void GetDateCStringfromDFPLong(double value, char* text, size_t size);
void GetDateCStringfromDFPShort(double value, char* text, size_t size);

// The seconds of a date text's midnight, or of a time text since midnight; the undefined
// value when the text is no date or time.
double GetDFPRepresentationOfDateString(const char* text);
double GetDFPRepresentationOfTimeString(const char* text);

DateForm GetDateFormFromInt(int menuNumber);   // 1 short, 2 abbreviated, any other long
int GetIntFromDateForm(DateForm form);         // short 1, abbreviated 2, any other 3
void SetCurrentTimeFormatTo(char* dateFormat, char* timeFormat);   // does nothing
