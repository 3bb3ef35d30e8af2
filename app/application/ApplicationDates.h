#pragma once
// The application object's dates: seconds since 1904 (the system's date values) and extended
// date-time values (milliseconds since 1 January 4713 BC), the shared date translator that
// turns them into texts and back, and the names and tokens it writes. The layer stands on the
// number format (GlobalApplicationClass derives from it) and calls nothing above it; the
// repository of name sets, kept in the user's preference files, belongs to the preferences.
#include "app/application/ApplicationNumberFormat.h"

#include <cstddef>

class ApplicationDates : public ApplicationNumberFormat {
public:
    // ---- dates: seconds since 1904 and extended date-time values (milliseconds since
    // 1 January 4713 BC). The whole second count is kept, so dates after 2040 convert too.
    double GetExtendedBitPatternFromMacOSBitPattern(double* systemValue);
    double GetMacOSBittPatternFromExtendedBitPattern(double* extendedValue);
    double GetMacOSBittPatternFromExtendedBitPattern(unsigned long long* extendedValue);
    // The shared date translator (format 28 at start).
    int SetNewTranslationParameters(long selector, char* customFormat);
    char* CreateTranslation(double* value);   // new[] text, freed by the caller
    double TranslateToBitpattern(char* text);
    void SetDefaultBitPattern(double value);
    double PolishBitPatternAccordingToFormatState(double value, int state, char* format);
    ExtendedDateTimeObject* GetDateTimeObject() { return TheDateTimeObject; }
    // The date text of a value into text (at least 256 bytes) and work: through the shared
    // extended formatter with selector and custom format when extended is set, else the
    // system date text by selector (1 short, 2 abbreviated, any other long). The sized
    // form never writes past size bytes.
    void GetDateStringfromDFPExtendedOrMacOS(double value, char* text, Str255* work, int extended, int selector,
                                             char* customFormat);
    void GetDateStringfromDFPExtendedOrMacOS(double value, char* text, size_t size, Str255* work, int extended,
                                             int selector, char* customFormat);
    // The same with the choice made by a variable's format: its extended date format through
    // the shared formatter, else the system date text in the form the format gives.
    void GetDateStringfromDFPExtendedOrMacOS(double value, char* text, Str255* work, VariableFormatRec* format,
                                             int selector, char* customFormat);
    void GetDateStringfromDFPExtendedOrMacOS(double value, char* text, size_t size, Str255* work,
                                             VariableFormatRec* format, int selector, char* customFormat);
    // The shared formatter's names and tokens (indices 0-6 for days, 0-11 for months; the
    // getters answer null outside them or without a formatter).
    void ChangeLongDayString(long index, char* text);
    void ChangeShortDayString(long index, char* text);
    void ChangeLongMonthString(long index, char* text);
    void ChangeShortMonthString(long index, char* text);
    char* GetPointerToLongDayString(long index);
    char* GetPointerToShortDayString(long index);
    char* GetPointerToLongMonthString(long index);
    char* GetPointerToShortMonthString(long index);
    void ChangeAMToken(char* text);
    void ChangePMToken(char* text);
    char* GetPointerToAMToken();
    char* GetPointerToPMToken();
    double GetCurrentDateTimeAsExtendedBitPattern();
    double GetMostLikelyNextValue(double value, double step, double min, double max, int formatType, char* pattern);
};

// The application object's dates; null while no application object exists.
ApplicationDates* TheApplicationDates();
