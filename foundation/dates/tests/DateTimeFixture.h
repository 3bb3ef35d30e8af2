/*
 * Holds the time still for the date tests and gives them short ways to set a format, write a value
 * and build an expected value. SetUp fakes the clock before it builds the object, so years,
 * defaults and "now" are the same on each run. Use must come before Write, because the object
 * keeps the format between calls. The table of writing cases serves two tests: one checks value to
 * text, the other reads the marked texts back.
 */
#pragma once
// The fixture of the extended date-time tests: a fixed present instant and helpers.
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>
#include <cstdlib>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace datetests {

constexpr double kDay = 86400000.0;

// Gives milliseconds since day 0, with the time of day added to a whole number of days.
// Value(2000, 1, 1) is 2451545 * 86400000 = 211813488000000. The year is signed, so -100 is the
// year written as 100 B.C.
inline double Value(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    BX_tm t;
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return _DaysSince_Jan_1_4713_BC_A(&t, jul_transition) * kDay + hour * 3600000.0 + minute * 60000.0 +
           second * 1000.0 + ms;
}

// Every test runs at the same instant: 15 June 2026 10:20:30 local time.
class ExtendedDateTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        double now = Value(2026, 6, 15, 10, 20, 30);
        // The clock takes seconds since 1904 as an unsigned 32-bit number. Mid-2026 is about 3.86
        // billion seconds, too many for a signed int but still in range here.
        PlatformUseFakeClock(0, static_cast<uint32_t>((now - kBxMilliSecondsAt1904) / 1000.0));
        int ok = 0;
        object = std::make_unique<ExtendedDateTimeObject>(28, nullptr, &ok);
        // A fatal failure in SetUp keeps the test body from running on an object that was not
        // built properly; TearDown still runs.
        ASSERT_EQ(ok, 1);
    }
    void TearDown() override { PlatformUseRealClock(); }

    // Formats 1-30 by number, anything else as a custom text.
    void Use(const char* format)
    {
        char* end = nullptr;
        long number = std::strtol(format, &end, 10);
        // The text counts as a number just when strtol has used all of it: "28" does, while
        // "yyyymmdd" stops at its first letter. The empty text goes the custom way.
        if (*format && !*end)
            object->SetNewTranslationParameters(number, nullptr);
        else
            object->SetNewTranslationParameters(255, format);
    }
    std::string Write(double value)
    {
        char* text = object->CreateTranslation(&value);
        // Copied before the buffer is freed, since the caller owns it. A null result shows as
        // "(null)" and so cannot pass for the empty text that some cases expect.
        std::string s = text ? text : "(null)";
        delete[] text;
        return s;
    }

    std::unique_ptr<ExtendedDateTimeObject> object;
};

struct WritingCase {
    const char* format;
    double value;
    const char* text;
    bool readsBack;   // reading knows every unit the text shows
};

// Value and format to text, shared by the writing and the reading tests.
inline const std::vector<WritingCase>& WritingCases()
{
    static const std::vector<WritingCase> cases = {
        {"m/d/yyyy AD", 0, "1/1/4712 B.C.", true},
        {"m/d/yyyy AD", Value(2000, 1, 1), "1/1/2000 A.D.", true},
        {"4", -1, "4714 B.C.", false},
        {"5", -10000, "14,713 B.C.", true},
        {"5", Value(2008, 7, 4), "2,008 A.D.", true},
        {"5", Value(800, 7, 4), "800 A.D.", true},
        {"4", 31000000 * kDay, "01/26/80163", false},
        {"4", 31000001 * kDay, "", false},
        {"4", UNDEFINED_VALUE, "", false},
        {"28", Value(2008, 1, 2, 13, 5, 9), "1/2/08 1:05:09 PM", true},
        {"28", Value(2008, 1, 2, 0, 30, 0), "1/2/08 0:30:00 AM", true},
        {"28", Value(2008, 1, 2, 12, 0, 0), "1/2/08 12:00:00 PM", true},
        {"27", Value(2008, 1, 2, 13, 5, 9), "1/2/08 13:05:09", true},
        {"21", Value(2008, 12, 25), "Dec-25, 2008", true},
        {"26", Value(2008, 12, 25), "December 25, 2008", true},
        {"dddd, mmmm d, yyyy", Value(2008, 12, 25), "Thursday, December 25, 2008", true},
        {"hh:nn:ss.s", Value(2008, 1, 2, 12, 5, 9, 987), "12:05:09.9", true},
        {"ss.sss", Value(2008, 1, 2, 12, 5, 0, 5), "00.005", true},
        {"ss.ss", Value(2008, 1, 2, 12, 5, 7, 319), "07.31", true},
        {"y,yyy", Value(2008, 1, 2), "2,008", true},
        {"y,yyy", Value(12345, 1, 2), "12,345", true},
        {"yyyy", Value(-100, 1, 2), "-100", true},
        {"yyyy AD", Value(-100, 1, 2), "100 B.C.", true},
        {"yyyy AD", Value(100, 1, 2), "100 A.D.", true},
        {"Jan d", Value(2008, 1, 2), "", false},
        {"JAxx", Value(2008, 1, 2), "", false},
        {"yyyymmdd", Value(2008, 12, 25), "20081225", true},
        {"hhnn", Value(2008, 12, 25, 9, 30), "0930", true},
        {"m/d/yy", Value(2026, 3, 4), "3/4/26", true},    // the year of construction
        {"m/d/yy", Value(1927, 3, 4), "3/4/27", true},    // above it: the century before
        {"m/d/yy", Value(2005, 3, 4), "3/4/05", true},
        {"m/d/y", Value(2005, 3, 4), "3/4/5", false},
        {"JAL yyyy", Value(2005, 3, 4), " 2005", false},
    };
    return cases;
}

} // namespace datetests
