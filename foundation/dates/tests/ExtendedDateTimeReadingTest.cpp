/*
 * Checks the way from text to value, and the date arithmetic that rests on the format or on pairs
 * of dates. Use sets a format, then TranslateToBitpattern reads a text against it and takes units
 * the format lacks from the default value, here the fixture's present. Further tests clear the
 * units a format hides, pick the next axis tick and step dates by month or year. The last group
 * calls static functions that need neither the fixture nor its clock.
 */
#include "foundation/dates/tests/DateTimeFixture.h"

#include <cstring>
#include <string>
#include <vector>

using namespace datetests;

TEST_F(ExtendedDateTime, ReadingTable)
{
    // The time of day of the fixed present, 10:20:30 or 37230000 ms. Formats with date codes alone
    // leave the time to the default value, so their results carry it. The same rule gives "0930"
    // under "hhnn" the present day and its 30 seconds.
    const double defaultTime = Value(2026, 6, 15, 10, 20, 30) - Value(2026, 6, 15);
    // The rows mark how far reading is lenient. A day up to 31 is taken and carried, so 2/30/2008
    // becomes 1 March, while day 32 and month 13 are refused. Two-digit years turn on the present
    // year 26: "26" is 2026 and "27" is 1927, so month 0 of "27" is December 1926. Surplus
    // decimals are dropped, not rounded: .5678 gives 567 ms or, with tenths, 500 ms.
    struct Case {
        const char* format;
        const char* text;
        double value;   // UNDEFINED_VALUE when the text does not read
    } cases[] = {
        {"4", "12/25/2008", Value(2008, 12, 25) + defaultTime},
        {"4", "13/25/2008", UNDEFINED_VALUE},
        {"4", "2/30/2008", Value(2008, 3, 1) + defaultTime},
        {"4", "12/32/2008", UNDEFINED_VALUE},
        {"4", "12/x/2008", UNDEFINED_VALUE},
        {"4", "12/25", UNDEFINED_VALUE},   // fewer pieces than the format: no date
        {"4", "", UNDEFINED_VALUE},
        {"4", "  12 / 25 // 2008  ", Value(2008, 12, 25) + defaultTime},
        {"21", "Dec 25, 2008", Value(2008, 12, 25) + defaultTime},
        {"28", "1/2/08 12:00:00 PM", Value(2008, 1, 2, 12)},
        {"28", "1/2/08 12:00:00 AM", Value(2008, 1, 2, 12)},
        {"28", "1/2/08 0:05:00 pm", Value(2008, 1, 2, 12, 5)},
        {"28", "1/2/08 1:05:09 PM", Value(2008, 1, 2, 13, 5, 9)},
        {"28", "1/2/08 1:05:09", UNDEFINED_VALUE},
        {"yyyy AD", "100 B.C.", Value(-100, 6, 15, 10, 20, 30)},
        {"hh:nn:ss.s", "12:05:09.5", Value(2026, 6, 15, 12, 5, 9, 500)},
        {"hh:nn:ss.sss", "12:05:09.5678", Value(2026, 6, 15, 12, 5, 9, 567)},   // past the third digit
        {"hh:nn:ss.s", "12:05:09.5678", Value(2026, 6, 15, 12, 5, 9, 500)},     // the format's tenths
        {"hh:nn:ss.s", "12:05:09", Value(2026, 6, 15, 12, 5, 9)},
        {"hh:nn:ss.s", "12:05:09.x", UNDEFINED_VALUE},
        {"mmm d yyyy", "Mayo 5 2008", Value(2008, 5, 5) + defaultTime},
        {"mmm d yyyy", "SEPTEMBER 5 2008", Value(2008, 9, 5) + defaultTime},
        {"mmm d yyyy", "Ju 5 2008", UNDEFINED_VALUE},
        {"ddd mmm d yyyy", "Xyz May 5 2008", UNDEFINED_VALUE},
        {"m/d/yy", "1/2/26", Value(2026, 1, 2) + defaultTime},
        {"m/d/yy", "1/2/27", Value(1927, 1, 2) + defaultTime},
        {"m/d/yy", "0/2/27", Value(1926, 12, 2) + defaultTime},   // month 0 counts back
        {"y,yyy AD", "2008 AD", Value(2008, 6, 15, 10, 20, 30)},
        {"yyyymmdd", "20081225", Value(2008, 12, 25) + defaultTime},
        {"hhnn", "0930", Value(2026, 6, 15, 9, 30, 30)},
        {"Jan d", "1 2", Value(2026, 6, 15, 10, 20, 30)},   // no codes: the default value
    };
    for (const Case& c : cases) {
        Use(c.format);
        // Exact comparison of doubles holds here because the values are whole milliseconds far
        // below 2^53. It also needs UNDEFINED_VALUE to equal itself, which a NaN would not.
        EXPECT_EQ(object->TranslateToBitpattern(c.text), c.value) << c.format << " / " << c.text;
    }
    EXPECT_EQ(object->TranslateToBitpattern(nullptr), UNDEFINED_VALUE);
}

TEST_F(ExtendedDateTime, ClearingHiddenUnits)
{
    double v = Value(2008, 3, 15, 13, 45, 10, 500);
    // Units finer than the smallest one shown go back to their first value: 15 March 13:45:10.500
    // becomes 1 March 00:00, not day 0 or the nearest month.
    EXPECT_EQ(object->PolishBitPatternAccordingToFormatState(v, 255, "mmm yyyy"), Value(2008, 3, 1));
    EXPECT_EQ(object->PolishBitPatternAccordingToFormatState(v, 255, "hh:nn:ss.s"), v);
    EXPECT_EQ(object->PolishBitPatternAccordingToFormatState(v, 255, "m/d/yyyy hh:nn"), Value(2008, 3, 15, 13, 45));
    EXPECT_EQ(object->PolishBitPatternAccordingToFormatState(v, 255, "yyyy"), Value(2008, 1, 1));
    // With no unit shown there is nothing to clear down to, so just the fraction of a millisecond
    // is lost.
    EXPECT_EQ(object->PolishBitPatternAccordingToFormatState(v + 0.25, 255, "Jan"), v);   // no unit shown
    // Asks about the "Jan" format left by the call above, so the order of these two lines matters;
    // 0 means that no unit is visible.
    EXPECT_EQ(object->FindSmallestTimeUnitVisible(), 0);
    EXPECT_EQ(object->PolishBitPatternAccordingToFormatState(UNDEFINED_VALUE, 255, "yyyy"), UNDEFINED_VALUE);
}

TEST_F(ExtendedDateTime, NextAxisTick)
{
    // The range is 366 days, so range / 366 is one day and range / 12 is 30.5 days. From 15
    // January that leads to noon on 14 February, which the "ss.sss" row expects exactly; the
    // "mm/dd/yyyy" row expects the whole date 15 February instead.
    const double min = Value(2008, 1, 1), max = Value(2009, 1, 1);
    const double v = Value(2008, 1, 15);
    struct Case {
        const char* format;
        double step;
        double next;
    } cases[] = {
        {"mmm yyyy", 31 * kDay, Value(2008, 2, 15)},
        {"mmm yyyy", 92 * kDay, Value(2008, 2, 15)},   // the year fitting brings it back
        {"yyyy", 400 * kDay, Value(2009, 1, 15)},
        {"mm/dd/yyyy", 1000, Value(2008, 2, 15)},        // below range / 366: range / 12
        {"mm/dd/yyyy", 2 * kDay, Value(2008, 1, 17)},
        {"ss.sss", 1, v + (max - min) / 12},             // too close: value + range / 12
    };
    for (const Case& c : cases)
        EXPECT_EQ(object->GetMostLikelyNextValue(v, c.step, min, max, 255, c.format), c.next) << c.format;
    EXPECT_EQ(object->GetMostLikelyNextValue(UNDEFINED_VALUE, kDay, min, max, 4, nullptr), UNDEFINED_VALUE);
    // Small negative values count years, so the step is added as a plain number: -5 + 2 = -3. The
    // step passes the spacing test because 732 / 366 is 2, and 2 is not below it.
    EXPECT_EQ(object->GetMostLikelyNextValue(-5, 2, 0, 732, 4, nullptr), -3);

    BX_tm a, b;
    struct Month {
        int year, month, day, nextMonth, nextDay;
    } months[] = {{2007, 1, 31, 2, 28}, {2008, 1, 31, 2, 29}, {2008, 1, 15, 2, 15}, {2008, 3, 31, 4, 30},
                  {2008, 12, 31, 1, 31}};
    // Unit 2 is the month. The day is held to the length of the new month, so 31 January gives 28
    // or 29 February and does not spill into March. December goes on to January, and the hour is
    // kept.
    for (const Month& m : months) {
        double from = Value(m.year, m.month, m.day, 6);
        object->FillInDateTimeRecordFromBitPattern(&from, &a);
        object->GetNextDateByUnit(&a, &b, 2);
        EXPECT_EQ(b.tm_mon + 1, m.nextMonth) << m.year << "-" << m.month << "-" << m.day;
        EXPECT_EQ(b.tm_mday, m.nextDay) << m.year << "-" << m.month << "-" << m.day;
        EXPECT_EQ(b.tm_hour, 6);
    }
    // Unit 1 is the year. The record a still holds the last row of the loop, 31 December 2008.
    object->GetNextDateByUnit(&a, &b, 1);
    EXPECT_EQ(b.tm_year, a.tm_year + 1);
    object->GetPreviousDateByUnit(&a, &b, 1);
    EXPECT_EQ(b.tm_year, a.tm_year - 1);
}

// Written texts read back to values that write as the same texts.
TEST_F(ExtendedDateTime, WrittenTextsReadBack)
{
    // Compares texts, not values, because a text drops units: "2,008 A.D." stands for 4 July in
    // the table but reads back as 15 June 2008 at 10:20:30. Both write the same text.
    for (const WritingCase& c : WritingCases()) {
        if (!c.readsBack) continue;
        Use(c.format);
        double read = object->TranslateToBitpattern(c.text);
        ASSERT_NE(read, UNDEFINED_VALUE) << c.format << " " << c.text;
        EXPECT_EQ(Write(read), c.text) << c.format;
    }
}

// The step family makes the interval from the first date to the second whole in the first
// unit where they differ, or in the next finer one when less than one unit lies between them.
TEST(StepAdjusting, TheFirstDateTakesTheSecondsFinerComponents)
{
    using Parts = std::vector<int32_t>;   // year, month, day, hour, minute, second, millisecond
    using Adjuster = void (*)(int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                              int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int);
    // One row is one pair of dates. For 15 January 10:00 to 3 February 8:30:05.007 less than a
    // month lies between, so the first date keeps its day and takes the time alone, which leaves
    // 19 whole days.
    struct Case {
        const char* what;
        // The adjusters are static, so they fit a plain function pointer: seven pointers for the
        // first date, seven for the second, then wrap.
        Adjuster adjust;
        Parts first, second;
        // 1 when the second date lies in the next larger unit, so that its smaller number is still
        // the later one: month 1 after month 11, or hour 1 after hour 23.
        int wrap;
        Parts expected;
    } cases[] = {
        {"two months: whole months", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAYear,
         {2008, 1, 15, 10, 0, 0, 0}, {2008, 3, 3, 8, 30, 5, 7}, 0, {2008, 1, 3, 8, 30, 5, 7}},
        {"one month, second day earlier: whole days", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAYear,
         {2008, 1, 15, 10, 0, 0, 0}, {2008, 2, 3, 8, 30, 5, 7}, 0, {2008, 1, 15, 8, 30, 5, 7}},
        {"one month, second day later: whole months", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAYear,
         {2008, 1, 15, 10, 0, 0, 0}, {2008, 2, 20, 8, 0, 0, 0}, 0, {2008, 1, 20, 8, 0, 0, 0}},
        {"same month: handed on to days", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAYear,
         {2008, 3, 5, 10, 0, 0, 0}, {2008, 3, 9, 6, 30, 0, 0}, 0, {2008, 3, 5, 6, 30, 0, 0}},
        {"across the new year", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAYear,
         {2008, 11, 20, 0, 0, 0, 0}, {2009, 1, 10, 0, 0, 0, 0}, 1, {2008, 11, 10, 0, 0, 0, 0}},
        {"one day, second hour earlier: whole hours", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAMonth,
         {2008, 3, 5, 10, 20, 0, 0}, {2008, 3, 6, 9, 45, 0, 0}, 0, {2008, 3, 5, 10, 45, 0, 0}},
        {"across midnight", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanADay,
         {2008, 3, 5, 23, 30, 0, 0}, {2008, 3, 6, 1, 10, 0, 0}, 1, {2008, 3, 5, 23, 10, 0, 0}},
        {"minutes: whole minutes", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAnHour,
         {2008, 3, 5, 10, 20, 40, 500}, {2008, 3, 5, 10, 25, 10, 0}, 0, {2008, 3, 5, 10, 20, 10, 0}},
        {"one second, milliseconds earlier: unchanged", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAMinute,
         {2008, 3, 5, 10, 20, 40, 500}, {2008, 3, 5, 10, 20, 41, 100}, 0, {2008, 3, 5, 10, 20, 40, 500}},
        {"equal dates: unchanged", &ExtendedDateTimeObject::AdjustStepForIntervalLessThanAYear,
         {2008, 3, 5, 10, 20, 40, 500}, {2008, 3, 5, 10, 20, 40, 500}, 0, {2008, 3, 5, 10, 20, 40, 500}},
    };
    for (Case& c : cases) {
        // Worked on as copies, since the adjuster writes through the pointers. The first date is
        // its result; the second must come back unchanged.
        Parts a = c.first, b = c.second;
        const Parts secondBefore = b;
        c.adjust(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6],
                 c.wrap);
        EXPECT_EQ(a, c.expected) << c.what;
        EXPECT_EQ(b, secondBefore) << c.what;
    }
    Parts a = {2008, 1, 15, 10, 0, 0, 0}, b = {2008, 3, 3, 8, 0, 0, 0};
    // Null stands for the first date's milliseconds. With all components present this pair is two
    // months apart and would become 3 January 8:00.
    ExtendedDateTimeObject::AdjustStepForIntervalLessThanAYear(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], nullptr,
                                                               &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], 0);
    EXPECT_EQ(a, (Parts{2008, 1, 15, 10, 0, 0, 0})) << "a missing component changes nothing";
}
