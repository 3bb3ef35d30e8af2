#pragma once
// Calendar dates as day numbers counted from 1 January 4713 BC of the Julian calendar (the
// astronomers' Julian Day Number). Dates before a transition day are Julian, dates from it
// on Gregorian; the Gregorian rule here also drops the leap day of every year divisible by
// 4000. Years are astronomical: year 0 is 1 BC. The supported range is day 0 to day
// 107,370,541 (26 August 289258); inside it each direction is the inverse of the other.
// The arithmetic runs in 64 bits, so nothing outside that range is undefined behaviour.
#include <cstdint>

// The broken-down date and time of the extended date-time values.
struct BX_tm {
    int32_t tm_sec = 0;        // 0-59
    int32_t tm_min = 0;        // 0-59
    int32_t tm_hour = 0;       // 0-23
    int32_t tm_mday = 0;       // 1-31
    int32_t tm_mon = 0;        // 0 (January) to 11
    int64_t tm_year = 0;       // year minus 1900; year 0 is 1 BC
    int32_t tm_wday = 0;       // 0 (Sunday) to 6
    int32_t tm_yday = 0;       // 0 for 1 January
    int32_t tm_reserved = 0;   // always 0
    int32_t tm_msec = 0;       // 0-999
};

// 15 October 1582, the first Gregorian day.
extern const int32_t jul_transition;

// Day number of the record's date under transition T; the record is not changed. Months
// outside 0-11 carry into the year, days outside the month into the neighbouring months.
int32_t _DaysSince_Jan_1_4713_BC_A(const BX_tm* date, int32_t T);
// The same day number; the record's year, month, day, weekday and day of year are then
// replaced by those of that day, so these also normalise a record.
int32_t DaysSince_Jan_1_4713_BC_2(BX_tm* date, int32_t T);
int32_t DaysSince_Jan_1_4713_BC(BX_tm* date);   // T = jul_transition
// T = the Gregorian day number of transitionDate.
int32_t DaysSince_Jan_1_4713_BC_3(BX_tm* date, const BX_tm* transitionDate);

// The date of day J in one static record, cleared and refilled by every call (time fields
// 0). Callers may change the record they get.
BX_tm* GetDateFromDays_2(int32_t J, int32_t T);
BX_tm* GetDateFromDays(int32_t J);
BX_tm* GetDateFromDays_3(int32_t J, const BX_tm* transitionDate);
