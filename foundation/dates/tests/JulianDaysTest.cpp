#include "foundation/dates/JulianDays.h"

#include <gtest/gtest.h>

namespace {

BX_tm Date(int year, int month, int day)
{
    BX_tm t;
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return t;
}

} // namespace

TEST(JulianDays, Anchors)
{
    struct Case {
        int year, month, day;
        int32_t J;
        int weekday, dayOfYear;
    } cases[] = {
        {-4712, 1, 1, 0, 1, 0},
        {1, 1, 1, 1721424, 6, 0},   // a Saturday in the Julian calendar
        {1582, 10, 4, 2299160, 4, 276},
        {1582, 10, 15, 2299161, 5, 277},
        {1582, 12, 31, 2299238, 5, 354},
        {2000, 1, 1, 2451545, 6, 0},
    };
    for (const Case& c : cases) {
        BX_tm t = Date(c.year, c.month, c.day);
        EXPECT_EQ(_DaysSince_Jan_1_4713_BC_A(&t, jul_transition), c.J) << c.year;
        BX_tm* back = GetDateFromDays(c.J);
        EXPECT_EQ(back->tm_year + 1900, c.year);
        EXPECT_EQ(back->tm_mon + 1, c.month);
        EXPECT_EQ(back->tm_mday, c.day);
        EXPECT_EQ(back->tm_wday, c.weekday) << c.J;
        EXPECT_EQ(back->tm_yday, c.dayOfYear) << c.J;
        EXPECT_EQ(back->tm_hour, 0);
    }
    // 1 January 4713 BC as the record holds it: year field -6612.
    BX_tm first;
    first.tm_year = -6612;
    first.tm_mday = 1;
    EXPECT_EQ(DaysSince_Jan_1_4713_BC(&first), 0);
}

TEST(JulianDays, LeapRulesAndCarries)
{
    struct Case {
        int year, month, day;        // written into the record
        int toYear, toMonth, toDay;  // the record after normalising
    } cases[] = {
        {2000, 2, 29, 2000, 2, 29},   // 2000 is leap
        {2100, 2, 29, 2100, 3, 1},    // 2100 is not
        {4000, 2, 29, 4000, 3, 1},    // nor is 4000 (the 4000-year rule)
        {2400, 2, 29, 2400, 2, 29},
        {1500, 2, 29, 1500, 2, 29},   // Julian: every fourth year
        {2000, 13, 1, 2001, 1, 1},    // month 12 of the record carries into the year
        {2000, 0, 1, 1999, 12, 1},    // month -1: December of the year before
        {2000, 3, 0, 2000, 2, 29},    // day 0: the last day of the month before
        {2000, 1, 32, 2000, 2, 1},
        {1582, 10, 10, 1582, 10, 20}, // in the gap: read as a Julian date
    };
    for (const Case& c : cases) {
        BX_tm t = Date(c.year, c.month, c.day);
        t.tm_hour = 7;   // not read and not changed
        DaysSince_Jan_1_4713_BC(&t);
        EXPECT_EQ(t.tm_year + 1900, c.toYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.tm_mon + 1, c.toMonth) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.tm_mday, c.toDay) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.tm_hour, 7);
    }
    BX_tm gap = Date(1582, 10, 10);
    EXPECT_EQ(DaysSince_Jan_1_4713_BC(&gap), 2299166);
}

TEST(JulianDays, TransitionFromADate)
{
    BX_tm transition = Date(1582, 10, 15);
    for (int32_t J : {0, 1721424, 2299160, 2299161, 2451545, 100000000}) {
        BX_tm a = *GetDateFromDays(J);
        BX_tm b = *GetDateFromDays_3(J, &transition);
        EXPECT_EQ(a.tm_year, b.tm_year);
        EXPECT_EQ(a.tm_mon, b.tm_mon);
        EXPECT_EQ(a.tm_mday, b.tm_mday);
        EXPECT_EQ(a.tm_yday, b.tm_yday);
        BX_tm c = a;
        EXPECT_EQ(DaysSince_Jan_1_4713_BC_3(&c, &transition), J);
    }
}

TEST(JulianDays, RoundTripOverTheSupportedRange)
{
    int failures = 0;
    for (int64_t J = 0; J <= 107370541 && failures < 5; J += 997) {
        BX_tm t = *GetDateFromDays(static_cast<int32_t>(J));
        EXPECT_GE(t.tm_wday, 0);
        EXPECT_LE(t.tm_wday, 6);
        int32_t back = _DaysSince_Jan_1_4713_BC_A(&t, jul_transition);
        if (back != J) {
            ++failures;
            ADD_FAILURE() << "day " << J << " came back as " << back;
        }
    }
    BX_tm last = *GetDateFromDays(107370541);
    EXPECT_EQ(last.tm_year + 1900, 289258);
    EXPECT_EQ(last.tm_mon + 1, 8);
    EXPECT_EQ(last.tm_mday, 26);
}

TEST(JulianDays, OneSharedRecord)
{
    BX_tm* first = GetDateFromDays(2451545);
    BX_tm* second = GetDateFromDays(0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->tm_year, -6612);
}
