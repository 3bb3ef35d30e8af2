/*
 * Checks the way from value to text and the conversions between values, date records, Mac seconds
 * and Persian dates. A value is milliseconds since day 0, but small negative values stand for
 * whole years, and several tests probe the border between the two. Other tests cover how a format
 * becomes codes and separators, when it is read again and where long input is cut. The object
 * keeps its format, names and tokens between calls, so steps within a test build on earlier ones.
 */
#include "foundation/dates/tests/DateTimeFixture.h"

#include <cstring>
#include <string>
#include <vector>

using namespace datetests;

TEST_F(ExtendedDateTime, FixedValues)
{
    EXPECT_EQ(Value(2000, 1, 1), 211813488000000.0);
    EXPECT_EQ(Value(1904, 1, 1), kBxMilliSecondsAt1904);
    BX_tm t;
    // The month is left unset and the result is 1 January 2000, so a new record must start with
    // month 0.
    t.tm_year = 100;
    t.tm_mday = 1;
    EXPECT_EQ(object->GetBittPatternFromBxDateTimeRecord(&t), 211813488000000.0);
    EXPECT_EQ(object->GetMilliSecondsFromYearAD(2000), 211813488000000ULL);
    // The Mac value is rounded down, not towards zero: 999 ms after 2000 are dropped, and 1 ms
    // before 1904 gives -1 rather than 0. The value -5 is a whole year with no second to name, so
    // it converts to UNDEFINED_VALUE.
    double v1904 = kBxMilliSecondsAt1904, v2000 = 211813488000000.0 + 999, before = v1904 - 1, negative = -5;
    EXPECT_EQ(object->GetMacOSBittPatternFromExtendedBitPattern(&v1904), 0.0);
    EXPECT_EQ(object->GetMacOSBittPatternFromExtendedBitPattern(&v2000), 3029529600.0);
    EXPECT_EQ(object->GetMacOSBittPatternFromExtendedBitPattern(&before), -1.0);   // whole seconds, before 1904 too
    EXPECT_EQ(object->GetMacOSBittPatternFromExtendedBitPattern(&negative), UNDEFINED_VALUE);
    double undefined = UNDEFINED_VALUE;
    EXPECT_EQ(object->GetMacOSBittPatternFromExtendedBitPattern(&undefined), UNDEFINED_VALUE);
    EXPECT_EQ(object->GetCurrentDateTimeAsExtendedBitPattern(), Value(2026, 6, 15, 10, 20, 30));
    // Century and two-digit year put together give the fixed year: 20 * 100 + 26 = 2026.
    EXPECT_EQ(object->GetCentury(), 20);
    EXPECT_EQ(object->GetTwoDigitYear(), 26);
}

TEST_F(ExtendedDateTime, RecordsAroundDayZero)
{
    BX_tm t;
    // A whole-year value -n names the year -4713 - n, so -1 is -4714 and -10000 is -14713.
    t.tm_year = -4714 - 1900;   // the year before the year -4713: a whole-year value
    t.tm_mon = 5;
    EXPECT_EQ(object->GetBittPatternFromBxDateTimeRecord(&t), -1.0);
    // The year -4713 would need n = 0, which is already day 0, so this record has no value.
    t.tm_year = -4713 - 1900;   // its days lie before day 0
    t.tm_mday = 1;
    EXPECT_EQ(object->GetBittPatternFromBxDateTimeRecord(&t), UNDEFINED_VALUE);
    BX_tm early;
    early.tm_year = -4712 - 1900;
    early.tm_mday = 1;
    // One hour before day 0 would be -3600000, a number that reads as a year; the record is
    // refused instead.
    early.tm_hour = -1;
    EXPECT_EQ(object->GetBittPatternFromBxDateTimeRecord(&early), UNDEFINED_VALUE);
    double minusOne = -1;
    BX_tm back;
    ASSERT_TRUE(object->FillInDateTimeRecordFromBitPattern(&minusOne, &back));
    EXPECT_EQ(back.tm_year + 1900, -4714);
    EXPECT_EQ(back.tm_mday, 1);
    double undefined = UNDEFINED_VALUE;
    EXPECT_FALSE(object->FillInDateTimeRecordFromBitPattern(&undefined, &back));
    BX_tm carried;
    carried.tm_year = 108;
    carried.tm_mon = 1;
    carried.tm_mday = 30;   // 30 February 2008 is 1 March
    EXPECT_EQ(object->GetBittPatternFromBxDateTimeRecord(&carried), Value(2008, 3, 1));
    // The conversion also normalises the caller's record in place; month 2 is March, counted from
    // 0.
    EXPECT_EQ(carried.tm_mon, 2);
    EXPECT_EQ(carried.tm_mday, 1);
}

TEST_F(ExtendedDateTime, InstantsBeforeDayZeroAreWrittenAsTheirYear)
{
    // Milliseconds before day 0 (a date less a span) name the Julian year that holds them,
    // never a whole year billions of years back; the whole-year values keep their years.
    struct Case {
        const char* format;
        double value;
        const char* text;
        // The year expected in the record. The lowest whole-year row, -2147478935, gives
        // -2147483648; the day-based rows all lie below that value, the nearest being -30 days or
        // -2592000000 ms. Year lengths follow the Julian rule: -4713 to -4715 have 365 days each
        // and -4716 has 366, so day -1461 is still in -4716 and day -1462 is in -4717.
        int64_t year;
    } cases[] = {
        {"4", -400 * kDay, "4714 B.C.", -4714},
        {"m/d/yyyy AD", -400 * kDay + 3600000, "4714 B.C.", -4714},
        {"m/d/yyyy AD", -30 * kDay, "4713 B.C.", -4713},
        {"4", -365 * kDay, "4713 B.C.", -4713},
        {"4", -366 * kDay, "4714 B.C.", -4714},
        {"4", -(3 * 365 + 366) * kDay, "4716 B.C.", -4716},
        {"4", -(3 * 365 + 367) * kDay, "4717 B.C.", -4717},
        {"5", -(1461.0 * 1000 + 365) * kDay, "8,713 B.C.", -8713},
        {"4", -1, "4714 B.C.", -4714},
        {"5", -10000, "14,713 B.C.", -14713},
        {"4", -2147478935.0, "2147483648 B.C.", -2147483648LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.format << " " << c.value);
        Use(c.format);
        EXPECT_EQ(Write(c.value), c.text);
        BX_tm record;
        double v = c.value;
        ASSERT_TRUE(object->FillInDateTimeRecordFromBitPattern(&v, &record));
        // Adding 1900 must give -2147483648 in the last row, so tm_year has to hold less than a
        // 32-bit int can.
        EXPECT_EQ(record.tm_year + 1900, c.year);
    }
}

// Value and format to text.
TEST_F(ExtendedDateTime, WritingTable)
{
    for (const WritingCase& c : WritingCases()) {
        Use(c.format);
        EXPECT_EQ(Write(c.value), c.text) << c.format;
    }
}

TEST_F(ExtendedDateTime, FormatCodesAndCaching)
{
    object->SetNewTranslationParameters(255, "y,yyy AD");
    // Copied at once, because the next format replaces the object's lists. Four entries take in
    // the end code.
    std::vector<int> custom(object->GetMnemonics(), object->GetMnemonics() + 4);
    std::string customSeps(object->GetSeparators(), object->GetNumSeparators());
    EXPECT_EQ(custom, (std::vector<int>{BxDT_y_yyy, BxDT_Separator, BxDT_Era, BxDT_End}));
    EXPECT_TRUE(object->IsSeparatorDeficient());
    object->SetNewTranslationParameters(5, nullptr);
    std::vector<int> five(object->GetMnemonics(), object->GetMnemonics() + 4);
    EXPECT_EQ(five, custom);
    EXPECT_EQ(std::string(object->GetSeparators(), object->GetNumSeparators()), customSeps);
    // The comma inside "y,yyy" is kept in the separator list although it has no separator code of
    // its own, so two characters stand against one BxDT_Separator.
    EXPECT_EQ(customSeps, ", ");

    // A predefined format asked for again does nothing: the default value stays.
    object->SetNewTranslationParameters(3, nullptr);
    // 1999 serves as a marker: it would be lost if the call below set the format up again.
    object->SetDefaultBitPattern(Value(1999, 1, 1));
    EXPECT_EQ(object->SetNewTranslationParameters(3, nullptr), 1);
    EXPECT_EQ(object->GetDefaultBitPattern(), Value(1999, 1, 1));
    // A custom format is read anew every time, and the default goes back to the present.
    object->SetNewTranslationParameters(255, "yyyy");
    object->SetDefaultBitPattern(Value(1999, 1, 1));
    object->SetNewTranslationParameters(255, "yyyy");
    EXPECT_EQ(object->GetDefaultBitPattern(), Value(2026, 6, 15, 10, 20, 30));
    EXPECT_EQ(object->GetCurrentFormatNumber(), 255);
    // So is a custom text under a number at or below 0, which is no predefined format.
    object->SetNewTranslationParameters(0, "yyyy");
    object->SetNewTranslationParameters(0, "mm");
    EXPECT_EQ(object->GetMnemonics()[0], BxDT_mm);
    // A custom format without a text falls back to "m/d".
    object->SetNewTranslationParameters(255, nullptr);
    EXPECT_STREQ(object->GetFormatText(), "m/d");
    // A positive result is a fixed width, as in "07.319" with 6 characters; a negative one marks a
    // width that depends on the value, such as a month name.
    EXPECT_EQ(ExtendedDateTimeObject::GetNumCharactersFromMnemonic(BxDT_ss_sss), 6);
    EXPECT_EQ(ExtendedDateTimeObject::GetNumCharactersFromMnemonic(BxDT_mmmm), -2);
    EXPECT_EQ(ExtendedDateTimeObject::GetNumCharactersFromMnemonic(BxDT_h), -1);
}

TEST_F(ExtendedDateTime, LimitsOfFormatsNamesAndTokens)
{
    // 600 separators: 255 are kept, and the format ends there.
    std::string many(600, '-');
    object->SetNewTranslationParameters(255, many.c_str());
    EXPECT_EQ(object->GetNumSeparators(), 255);
    EXPECT_EQ(Write(Value(2008, 1, 2)), std::string(255, '-'));
    // 600 codes without separators: 511 are kept before the end code.
    std::string codes;
    // The text splits into d and mm by turns, 600 codes in all. Of the 511 kept, even indices hold
    // d, so index 510 is a d and there are 256 d and 255 mm. For 2 January these write "2" and
    // "01", or 766 characters.
    for (int i = 0; i < 300; ++i) codes += "dmm";
    object->SetNewTranslationParameters(255, codes.c_str());
    EXPECT_EQ(object->GetMnemonics()[510], BxDT_d);
    EXPECT_EQ(object->GetMnemonics()[511], BxDT_End);
    EXPECT_EQ(Write(Value(2008, 1, 2)).size(), 256u * 1 + 255u * 2);

    std::string am(126, 'a');
    am += "\xC3\xA9x";   // a two-byte character across the 127th byte
    // The 127th byte would be the first half of the two-byte character, so the cut moves back to
    // 126 and leaves valid UTF-8.
    object->ChangeAMToken(am.c_str());
    EXPECT_EQ(std::strlen(object->GetPointerToAMToken()), 126u);
    // An empty text is ignored and the earlier token stays.
    object->ChangeAMToken("");
    EXPECT_EQ(std::strlen(object->GetPointerToAMToken()), 126u);
    std::string pm(200, 'p');
    object->ChangePMToken(pm.c_str());
    EXPECT_EQ(std::strlen(object->GetPointerToPMToken()), 123u);
    // Day indices run from 0 for Sunday to 6, so 7 is out of range; neither this call nor the null
    // text below may change Sunday's name.
    object->ChangeShortDayString(7, "X");
    object->ChangeShortDayString(0, nullptr);
    EXPECT_STREQ(object->GetPointerToShortDayString(0), "Sun");
    object->ChangeLongMonthString(11, "Dezember");
    object->SetNewTranslationParameters(255, "mmmm");
    EXPECT_EQ(Write(Value(2008, 12, 1)), "Dezember");

    // The bounded form cuts at the buffer.
    object->SetNewTranslationParameters(26, nullptr);
    double v = Value(2008, 12, 25);
    char small[6];
    // Format 26 now starts with the name changed above, "Dezember 25, 2008". Six bytes hold five
    // characters and the closing zero.
    object->FillInTranslation(&v, small, sizeof small);
    EXPECT_STREQ(small, "Dezem");
}

TEST_F(ExtendedDateTime, FormatterHelpers)
{
    struct Case {
        const char* text;
        const char* grouped;
    } cases[] = {{"2008", "2,008"}, {"123456", "123,456"}, {"-1234", "-1,234"}, {"-123", "-123"},
                 {"123", "123"},   {"1234567", "1,234,567"}};
    for (const Case& c : cases) {
        // Grouping works in place, so the text needs a writable buffer with room to grow:
        // "1234567" goes from 7 to 9 characters. The minus sign is not counted as a digit, or
        // "-123" would get a comma.
        char t[32];
        std::strcpy(t, c.text);
        InsertAsThousandSeparatorInInteger(t, sizeof t, ',');
        EXPECT_STREQ(t, c.grouped);
    }
    char t[32];
    inttostr2digit(t, 5);
    EXPECT_STREQ(t, "05");
    inttostr3digit(t, 5);
    EXPECT_STREQ(t, "005");
    inttostr4digit(t, 12);
    EXPECT_STREQ(t, "0012");
    inttostrLast2digit(t, 2008);
    EXPECT_STREQ(t, "08");
    inttostrLast4digit(t, 123456);
    EXPECT_STREQ(t, "3456");
    std::strcpy(t, "ab");
    chrcat(t, sizeof t, 'c');
    EXPECT_STREQ(t, "abc");
    // The bits are taken over as a double, not converted as a number: this pattern is 1.0 in IEEE
    // 754.
    EXPECT_EQ(GetUnsignedBitPatternAsDFP(0x3FF0000000000000ULL), 1.0);
    uint64_t bits = 0;
    double v = Value(2000, 1, 1);
    // CreateTranslation reads the eight bytes behind its pointer as a double, so an integer
    // holding the same bits writes the same date.
    std::memcpy(&bits, &v, sizeof bits);
    object->SetNewTranslationParameters(4, nullptr);
    char* text = object->CreateTranslation(&bits);
    EXPECT_STREQ(text, "01/01/2000");
    delete[] text;
}

TEST_F(ExtendedDateTime, PersianRoundTrip)
{
    long jy = 0, jm = 0, jd = 0, gy = 0, gm = 0, gd = 0;
    // The first three arguments receive the Persian date, the last three give the Gregorian one.
    // 20 March 2008 is the Persian new year's day, 1 Farvardin 1387.
    ExtendedDateTimeObject::GregorianToJalali(&jy, &jm, &jd, 2008, 3, 20);
    EXPECT_EQ(jy, 1387);
    EXPECT_EQ(jm, 1);
    EXPECT_EQ(jd, 1);
    BX_tm first;
    first.tm_year = 1600 - 1900;
    first.tm_mday = 1;
    BX_tm last;
    last.tm_year = 2100 - 1900;
    last.tm_mon = 11;
    last.tm_mday = 31;
    int failures = 0;
    // Goes through each day from 1600 to 2100, about 183000, so leap years of both calendars are
    // met. It stops after five failures to keep the log short.
    for (int32_t J = DaysSince_Jan_1_4713_BC(&first); J <= DaysSince_Jan_1_4713_BC(&last) && failures < 5; ++J) {
        // Copied, because GetDateFromDays returns the same shared record on each call.
        BX_tm d = *GetDateFromDays(J);
        long y = d.tm_year + 1900, m = d.tm_mon + 1, day = d.tm_mday;
        ExtendedDateTimeObject::GregorianToJalali(&jy, &jm, &jd, y, m, day);
        ExtendedDateTimeObject::JalaliToGregorian(&gy, &gm, &gd, jy, jm, jd);
        if (gy != y || gm != m || gd != day) {
            ++failures;
            ADD_FAILURE() << y << "-" << m << "-" << day << " came back as " << gy << "-" << gm << "-" << gd;
        }
    }
}
