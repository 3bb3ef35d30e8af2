#include "foundation/dates/DateStrings.h"
#include "foundation/dates/JulianDays.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

double Seconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    BX_tm t;
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return (_DaysSince_Jan_1_4713_BC_A(&t, jul_transition) - 2416481) * 86400.0 + hour * 3600 + minute * 60 + second;
}

// The C locale's names, a fixed present (15 June 2026) and a chosen field order.
class DateStrings : public ::testing::Test {
protected:
    void SetUp() override { PlatformUseFakeClock(0, static_cast<uint32_t>(Seconds(2026, 6, 15, 10, 20, 30))); }
    void TearDown() override
    {
        SetSystemDateTextSettings(kDateOrderFromLocale, -1);
        PlatformUseRealClock();
        TheGlobalApplicationFlags->dateForm = 0;
        TheGlobalApplicationFlags->showSeconds = 0;
    }
};

std::string Record(double value)
{
    LongDateRec r;
    GetTimeRecFromDFP(value, &r);
    char t[64];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d %02d:%02d:%02d", r.year, r.month, r.day, r.hour, r.minute, r.second);
    return t;
}

} // namespace

TEST_F(DateStrings, PmRule)
{
    struct Case {
        int hour, minute, second, pm;
    } cases[] = {{12, 30, 0, 1}, {12, 0, 0, 0}, {12, 0, 30, 0}, {13, 0, 0, 1}, {11, 59, 59, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        LongDateRec r;
        GetTimeRecFromDFP(Seconds(2008, 12, 25, c.hour, c.minute, c.second), &r);
        EXPECT_EQ(r.pm, c.pm) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(r.era, 0);
        EXPECT_EQ(r.dayOfWeek, 0);
    }
}

TEST_F(DateStrings, WholeRangeOfSeconds)
{
    // No clamping to 32 bits: the seconds after 6 February 2040 06:28:15 go on, and the
    // seconds before 1904 count back.
    EXPECT_EQ(Record(4294967295.0), "2040-02-06 06:28:15");
    EXPECT_EQ(Record(4294967296.0), "2040-02-06 06:28:16");
    EXPECT_EQ(Record(Seconds(2100, 3, 1, 8)), "2100-03-01 08:00:00");
    EXPECT_EQ(Record(-1), "1903-12-31 23:59:59");
    EXPECT_EQ(Record(0.75), "1904-01-01 00:00:00");
    // The record's 16-bit year bounds the rest.
    EXPECT_EQ(Record(1e300), "32767-12-31 23:59:59");
    EXPECT_EQ(Record(-1e300), "0001-01-01 00:00:00");
    char t[kDateStringMaximum];
    SetSystemDateTextSettings(kDateOrderMonthDayYear, 0);
    GetDateCStringfromDFPLong(Seconds(2100, 3, 1), t);
    EXPECT_STREQ(t, "Monday, March 1, 2100");
    EXPECT_EQ(GetDFPRepresentationOfDateString(t), Seconds(2100, 3, 1));
}

TEST_F(DateStrings, Records)
{
    LongDateRec r;
    r.year = 2008;
    r.month = 12;
    r.day = 25;
    r.hour = 15;
    r.minute = 30;
    EXPECT_EQ(GetTimeRecAsDFP(&r), 55800.0);
    EXPECT_EQ(r.year, 1904);
    EXPECT_EQ(r.month, 1);
    EXPECT_EQ(r.day, 1);
    EXPECT_EQ(r.hour, 15);
    LongDateRec d;
    d.year = 2008;
    d.month = 12;
    d.day = 25;
    d.hour = 15;
    EXPECT_EQ(GetDateRecAsDFP(&d), Seconds(2008, 12, 25));
    EXPECT_EQ(d.hour, 0);
    LongDateRec w;
    GetDateRecFromDFP(Seconds(2008, 12, 25, 15, 30), &w);
    EXPECT_EQ(w.dayOfWeek, 5);   // Thursday
    EXPECT_EQ(w.pm, 1);
    GetTimeRecFromDFP(Seconds(2008, 12, 25, 15, 30), &w);
    EXPECT_EQ(w.dayOfWeek, 0);
}

TEST_F(DateStrings, DateTextsInEachOrderReadBack)
{
    struct Case {
        int order;
        int year, month, day;
        const char* shortText;
        const char* abbreviated;
        const char* longText;
        const char* fourDigit;
    } cases[] = {
        {kDateOrderMonthDayYear, 2008, 12, 25, "12/25/08", "Thu, Dec 25, 2008", "Thursday, December 25, 2008",
         "12/25/2008"},
        {kDateOrderMonthDayYear, 1999, 1, 5, "01/05/99", "Tue, Jan 5, 1999", "Tuesday, January 5, 1999",
         "01/05/1999"},
        {kDateOrderMonthDayYear, 2000, 1, 5, "01/05/00", "Wed, Jan 5, 2000", "Wednesday, January 5, 2000",
         "01/05/2000"},
        {kDateOrderDayMonthYear, 2008, 12, 25, "25/12/08", "Thu, 25 Dec 2008", "Thursday, 25 December 2008",
         "25/12/2008"},
        {kDateOrderDayMonthYear, 2030, 7, 4, "04/07/30", "Thu, 4 Jul 2030", "Thursday, 4 July 2030", "04/07/2030"},
        {kDateOrderYearMonthDay, 2008, 12, 25, "08-12-25", "Thu, 2008 Dec 25", "Thursday, 2008 December 25",
         "2008-12-25"},
        // A short text keeps the year's own century however far back it lies.
        {kDateOrderMonthDayYear, 1850, 6, 1, "06/01/50", "Sat, Jun 1, 1850", "Saturday, June 1, 1850", "06/01/1850"},
        {kDateOrderMonthDayYear, 5, 3, 1, "03/01/05", "Sun, Mar 1, 0005", "Sunday, March 1, 0005", "03/01/0005"},
    };
    for (const Case& c : cases) {
        SetSystemDateTextSettings(c.order, 0);
        double v = Seconds(c.year, c.month, c.day, 13, 14, 15);
        double midnight = Seconds(c.year, c.month, c.day);
        char t[kDateStringMaximum];
        using Writer = void (*)(double, char*);
        const Writer shortWriter = GetDateCStringfromDFP;
        const struct {
            Writer write;
            const char* text;
        } forms[] = {{shortWriter, c.shortText},
                     {GetDateCStringfromDFPAbbreviated, c.abbreviated},
                     {GetDateCStringfromDFPLong, c.longText},
                     {GetDateCStringfromDFPShort, c.fourDigit}};
        for (const auto& f : forms) {
            f.write(v, t);
            EXPECT_STREQ(t, f.text);
            double read = GetDFPRepresentationOfDateString(t);
            if (c.year < 1937 && f.write == shortWriter) continue;   // "50" reads as 1950
            EXPECT_EQ(read, midnight) << t;
        }
        // ISO texts read in every order.
        std::snprintf(t, sizeof t, "%04d-%02d-%02d", c.year, c.month, c.day);
        EXPECT_EQ(GetDFPRepresentationOfDateString(t), midnight) << t;
    }
}

TEST_F(DateStrings, DateTextsThatDoNotRead)
{
    SetSystemDateTextSettings(kDateOrderMonthDayYear, 0);
    for (const char* text : {"", "hello", "13/25/08", "2/30/2008", "Feb 30, 2008", "12/25", "Dec 2008",
                             "12/0/08", "Xyz, Dec 25, 2008", "0000-01-01"})
        EXPECT_EQ(GetDFPRepresentationOfDateString(text), UNDEFINED_VALUE) << text;
    EXPECT_EQ(GetDFPRepresentationOfDateString(nullptr), UNDEFINED_VALUE);
    // Left-over text after a whole date is accepted.
    EXPECT_EQ(GetDFPRepresentationOfDateString("12/25/08 3:30 PM"), Seconds(2008, 12, 25));
    EXPECT_EQ(GetDFPRepresentationOfDateString("december 25 2008"), Seconds(2008, 12, 25));
    // Two-digit years fall in the hundred years ending ten years from the present.
    EXPECT_EQ(GetDFPRepresentationOfDateString("1/1/36"), Seconds(2036, 1, 1));
    EXPECT_EQ(GetDFPRepresentationOfDateString("1/1/37"), Seconds(1937, 1, 1));
}

TEST_F(DateStrings, TimeTexts)
{
    struct Case {
        int twelveHour;
        int hour, minute, second;
        const char* plain;
        const char* withSeconds;
    } cases[] = {
        {0, 15, 30, 5, "15:30", "15:30:05"},       {0, 0, 5, 0, "00:05", "00:05:00"},
        {1, 15, 30, 5, "3:30 PM", "3:30:05 PM"},   {1, 12, 0, 0, "12:00 PM", "12:00:00 PM"},
        {1, 0, 5, 9, "12:05 AM", "12:05:09 AM"},   {1, 11, 59, 59, "11:59 AM", "11:59:59 AM"},
    };
    for (const Case& c : cases) {
        SetSystemDateTextSettings(kDateOrderMonthDayYear, c.twelveHour);
        double v = Seconds(2008, 12, 25, c.hour, c.minute, c.second);
        char t[kDateStringMaximum];
        GetTimeCStringfromDFP(v, t);
        EXPECT_STREQ(t, c.plain);
        EXPECT_EQ(GetDFPRepresentationOfTimeString(t), c.hour * 3600 + c.minute * 60.0) << t;
        GetTimeCStringfromDFPWithSeconds(v, t);
        EXPECT_STREQ(t, c.withSeconds);
        EXPECT_EQ(GetDFPRepresentationOfTimeString(t), c.hour * 3600 + c.minute * 60.0 + c.second) << t;
        TheGlobalApplicationFlags->showSeconds = 1;
        Str255 p;
        GetTimeStringfromDFP(v, &p);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(p + 1), p[0]), c.withSeconds);
        TheGlobalApplicationFlags->showSeconds = 0;
    }
    for (const char* text : {"", "25:00", "3:30 XM", "13:00 PM", "12:60", "PM 3:30"})
        EXPECT_EQ(GetDFPRepresentationOfTimeString(text), UNDEFINED_VALUE) << text;
    EXPECT_EQ(GetDFPRepresentationOfTimeString("3 pm"), 15 * 3600.0);
}

TEST_F(DateStrings, FormsAndUndefined)
{
    EXPECT_EQ(GetDateFormFromInt(3), longDate);
    EXPECT_EQ(GetDateFormFromInt(0), longDate);
    EXPECT_EQ(GetDateFormFromInt(1), shortDate);
    EXPECT_EQ(GetDateFormFromInt(2), abbrevDate);
    EXPECT_EQ(GetIntFromDateForm(longDate), 3);
    EXPECT_EQ(GetIntFromDateForm(shortDate), 1);
    EXPECT_EQ(GetIntFromDateForm(abbrevDate), 2);

    SetSystemDateTextSettings(kDateOrderMonthDayYear, 0);
    double v = Seconds(2008, 12, 25);
    Str255 p;
    auto pascal = [&] { return std::string(reinterpret_cast<char*>(p + 1), p[0]); };
    GetDateStringfromDFP(v, &p, 1);
    EXPECT_EQ(pascal(), "12/25/08");
    GetDateStringfromDFP(v, &p, 2);
    EXPECT_EQ(pascal(), "Thu, Dec 25, 2008");
    GetDateStringfromDFP(v, &p, longDate);
    EXPECT_EQ(pascal(), "Thursday, December 25, 2008");
    TheGlobalApplicationFlags->dateForm = 2;
    GetDateStringfromDFP(v, &p);
    EXPECT_EQ(pascal(), "Thu, Dec 25, 2008");
    char t[kDateStringMaximum] = "x";
    GetDateCStringfromDFP(v, t);
    EXPECT_STREQ(t, "Thu, Dec 25, 2008");
    char small[5];
    GetDateCStringfromDFPLong(v, small, sizeof small);
    EXPECT_STREQ(small, "Thur");

    GetDateStringfromDFP(UNDEFINED_VALUE, &p);
    EXPECT_EQ(p[0], 0);
    GetTimeStringfromDFP(UNDEFINED_VALUE, &p);
    EXPECT_EQ(p[0], 0);
    using Writer = void (*)(double, char*);
    const Writer writers[] = {GetTimeCStringfromDFP,           GetTimeCStringfromDFPWithSeconds, GetDateCStringfromDFP,
                              GetDateCStringfromDFPAbbreviated, GetDateCStringfromDFPLong,        GetDateCStringfromDFPShort};
    for (Writer f : writers) {
        std::snprintf(t, sizeof t, "x");
        f(UNDEFINED_VALUE, t);
        EXPECT_STREQ(t, "");
    }
    SetCurrentTimeFormatTo(nullptr, nullptr);
}

TEST_F(DateStrings, LocaleOrderOfTheCLocale)
{
    // The C locale writes month, day, year with slashes and 24 hours.
    EXPECT_EQ(GetSystemDateFieldOrder(), kDateOrderMonthDayYear);
    EXPECT_EQ(GetSystemTimeIsTwelveHour(), 0);
    char t[kDateStringMaximum];
    GetDateCStringfromDFPShort(Seconds(1999, 12, 25), t);
    EXPECT_STREQ(t, "12/25/1999");
    GetDateCStringfromDFPShort(Seconds(2000, 12, 25), t);
    EXPECT_STREQ(t, "12/25/2000");
}
