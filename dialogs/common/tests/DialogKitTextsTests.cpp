// The pure parts of the dialog kit: the pop-up codings, the style markup edit, and the
// reading and writing of axis range, step and interval texts.
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/PopupCodings.h"
#include "dialogs/common/StyleMarkupEdit.h"

#include "foundation/dates/DateStrings.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <string>

TEST(DialogKitPopupCodings, EachCodingRoundTripsAndLeavesUnknownValuesAlone)
{
    // Thickness: the hairline at item 1, pens of k - 1 pixels after it.
    EXPECT_EQ(ThicknessPopupItem(255), 1);
    EXPECT_EQ(ThicknessPopupItem(0), 1 + 0);
    EXPECT_EQ(ThicknessPopupItem(3), 4);
    EXPECT_EQ(ThicknessFromPopupItem(1), 255);
    EXPECT_EQ(ThicknessFromPopupItem(4), 3);
    EXPECT_EQ(ThicknessPopupItem(-1), 0);
    // Styles in the menu's order: the item k gives the k-th of 0, 2, 1, 3, 4, 7, 6, 5.
    const int stylesInMenuOrder[8] = {0, 2, 1, 3, 4, 7, 6, 5};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(StyleFromPopupItem(k), stylesInMenuOrder[k - 1]) << k;
        EXPECT_EQ(StylePopupItem(stylesInMenuOrder[k - 1]), k) << k;
    }
    EXPECT_EQ(StylePopupItem(8), 0);   // no style: the pop-up stays
    EXPECT_EQ(StylePopupItem(-3), 0);
    // Shown and hidden.
    EXPECT_EQ(ShownPopupItem(1), 1);
    EXPECT_EQ(ShownPopupItem(0), 2);
    EXPECT_EQ(ShownFromPopupItem(2), 0);
    EXPECT_EQ(ShownFromPopupItem(3), 1);
    // Tick, grid, scale and direction menus.
    EXPECT_EQ(TickTypePopupItem(3), 4);
    EXPECT_EQ(TickTypePopupItem(4), 0);
    EXPECT_EQ(TickTypeFromPopupItem(1), 0);
    const int gridTypes[3] = {1, 0, 2};   // dotted, solid, none
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(GridTypeFromPopupItem(k), gridTypes[k - 1]);
        EXPECT_EQ(GridTypePopupItem(gridTypes[k - 1]), k);
    }
    EXPECT_EQ(GridTypePopupItem(7), 0);
    EXPECT_EQ(ScalePopupItem(0), 1);
    EXPECT_EQ(ScalePopupItem(1), 2);
    EXPECT_EQ(ScalePopupItem(2), 3);
    EXPECT_EQ(ScalePopupItem(9), 3);
    EXPECT_EQ(ScaleFromPopupItem(3), 2);
    EXPECT_EQ(DirectionPopupItem(1), 2);
    EXPECT_EQ(DirectionFromPopupItem(2), 1);
    // Marker sizes: steps -10 to 10 at items 1 to 21.
    EXPECT_EQ(MarkerSizeStepPopupItem(-10), 1);
    EXPECT_EQ(MarkerSizeStepPopupItem(0), 11);
    EXPECT_EQ(MarkerSizeStepPopupItem(11), 0);
    EXPECT_EQ(MarkerSizeStepFromPopupItem(21), 10);
}

TEST(DialogKitPopupCodings, SizeTextsReadWithATenthAddedAndTruncated)
{
    struct Case {
        const char* text;
        int ok;
        int size;
    } cases[] = {{"12", 1, 12}, {"9.95", 1, 10}, {"9.8", 1, 9}, {"0", 1, 0}, {"", 0, -1}, {"big", 0, -1},
                 {"1e300", 0, -1}};
    for (const Case& c : cases) {
        int size = -1;
        EXPECT_EQ(SizeFromPopupText(c.text, &size), c.ok) << c.text;
        EXPECT_EQ(size, c.size) << c.text;
    }
    char text[16];
    SizePopupText(12.7, text, sizeof text);
    EXPECT_STREQ(text, "12");
    SizePopupText(UNDEFINED_VALUE * 10, text, sizeof text);
    EXPECT_STREQ(text, "");
}

TEST(DialogKitStyleMarkup, RestylingASelectionKeepsTheMarksPaired)
{
    struct Case {
        const char* text;
        long s, e;
        const char* result;
        long styledStart, styledEnd;
    } cases[] = {
        // Outside every enclosure: enclosed.
        {"ab", 0, 1, "!Ba;b", 2, 3},
        {"ab!Icd;", 0, 2, "!Bab;!Icd;", 2, 4},
        // Inside one: the old marks are replaced.
        {"a!Ibc;d", 3, 5, "a!Bbc;d", 3, 5},
        {"a!Ibc;d", 3, 4, "a!Bb;cd", 3, 4},
        // From the start mark or the token letter: the new opening takes its place.
        {"a!Ibc;d", 1, 5, "a!Bbc;d", 3, 5},
        {"a!Ibc;d", 2, 5, "a!Bbc;d", 3, 5},
        // Ending on the end mark: the new one comes where it was.
        {"a!Ibc;d", 3, 6, "a!Bbc;d", 3, 5},
        {"a!Ibc;d", 1, 6, "a!Bbc;d", 3, 5},
        // Across an enclosure's edge, or around a whole one: nothing changes.
        {"a!Ibc;d", 0, 4, "a!Ibc;d", 0, 4},
        {"a!Ibc;d", 4, 7, "a!Ibc;d", 4, 7},
        {"xa!Ibc;d", 0, 8, "xa!Ibc;d", 0, 8},
        // An empty selection outside: an empty enclosure at the caret, nothing selected.
        {"ab", 1, 1, "a!B;b", 3, 3},
        {"a!Ibc;d", 4, 4, "a!Ibc;d", 4, 4},
        // Multi-byte text: positions inside a character move back to its start.
        {"\xC3\xA9t\xC3\xA9", 0, 4, "!B\xC3\xA9t;\xC3\xA9", 2, 5},
        {"\xC3\xA9t\xC3\xA9", 1, 5, "!B\xC3\xA9t\xC3\xA9;", 2, 7},
        // Out-of-range positions are kept within the text.
        {"ab", -4, 40, "!Bab;", 2, 4},
    };
    for (const Case& c : cases) {
        StyleMarkupEditResult r = ApplyStyleTokenToSelection(c.text, c.s, c.e, '!', 'B', ';');
        EXPECT_EQ(r.text, c.result) << c.text << " [" << c.s << ", " << c.e << ")";
        EXPECT_EQ(r.styledStart, c.styledStart) << c.text << " [" << c.s << ", " << c.e << ")";
        EXPECT_EQ(r.styledEnd, c.styledEnd) << c.text << " [" << c.s << ", " << c.e << ")";
    }
}

namespace {
// Restores the system date and time forms the date tests set.
class DialogKitRangeTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedOrder = GetSystemDateFieldOrder();
        savedTwelveHour = GetSystemTimeIsTwelveHour();
        SetSystemDateTextSettings(kDateOrderMonthDayYear, 0);
    }
    void TearDown() override { SetSystemDateTextSettings(savedOrder, savedTwelveHour); }
    int savedOrder = 0;
    int savedTwelveHour = 0;
};

constexpr double kDialogKitSecondsPerDay = 86400.0;
} // namespace

TEST_F(DialogKitRangeTexts, NumericRangeFieldsReadPairsAndTheStartField)
{
    struct Case {
        const char* text;
        const char* startField;
        RangeTextForm form;
        double limit, bound;
    } cases[] = {
        {"1;0.5", "", RangeTextForm::kPair, 1, 0.5},
        {"100;90", "7", RangeTextForm::kPair, 100, 90},
        {"5", "2", RangeTextForm::kOneNumber, 5, 2},
        {"5", "", RangeTextForm::kOneNumber, 5, 5},
        {"5", "x", RangeTextForm::kOneNumber, 5, 5},
        {"-", "", RangeTextForm::kUnreadable, -7, -7},
        {"1;x", "", RangeTextForm::kUnreadable, -7, -7},
        {"", "2", RangeTextForm::kUnreadable, -7, -7},
    };
    for (const Case& c : cases) {
        double limit = -7, bound = -7;
        EXPECT_EQ(ReadNumericRangeText(c.text, c.startField, &limit, &bound), c.form) << c.text;
        EXPECT_EQ(limit, c.limit) << c.text;
        EXPECT_EQ(bound, c.bound) << c.text;
    }
}

TEST_F(DialogKitRangeTexts, StepsOfDateAndTimeAxes)
{
    // Extended dates: a number of intervals, clamped to 2 to 360.
    EXPECT_EQ(ExtendedDateStepFromIntervalText("1", 0, 100), 50);
    EXPECT_EQ(ExtendedDateStepFromIntervalText("4", 0, 100), 25);
    EXPECT_EQ(ExtendedDateStepFromIntervalText("1000", 0, 100), 100.0 / 360);
    EXPECT_EQ(ExtendedDateStepFromIntervalText("x", 0, 100), 50);
    EXPECT_EQ(ExtendedDateIntervalCount(0, 100, 25), 4);
    EXPECT_EQ(ExtendedDateIntervalCount(0, 100, 0), 11);
    EXPECT_EQ(ExtendedDateIntervalCount(0, 100, 0.01), 360);
    EXPECT_EQ(ExtendedDateIntervalCount(0, 100, 100), 2);
    EXPECT_EQ(ExtendedDateIntervalCount(5, 5, 0), 2);

    // Date intervals d/m/y from 1 January 1904: "1 2 3" is day 2, month 3, year 1907.
    struct Case {
        const char* text;
        IntervalKind kind;
        int ok;
        double step;
    } cases[] = {
        {"1 2 3", IntervalKind::kDate, 1, (366 + 365 + 365 + 31 + 28 + 1) * kDialogKitSecondsPerDay},
        {"1/2/3", IntervalKind::kDate, 1, (366 + 365 + 365 + 31 + 28 + 1) * kDialogKitSecondsPerDay},
        {"2/0/1", IntervalKind::kDate, 1, (366 + 2) * kDialogKitSecondsPerDay},
        {"1|0;0", IntervalKind::kDate, 1, 1 * kDialogKitSecondsPerDay},
        {"2/0", IntervalKind::kDate, 0, -1},
        {"a/b/c", IntervalKind::kDate, 0, -1},
        {"1/2/99999", IntervalKind::kDate, 0, -1},
        {"", IntervalKind::kDate, 0, -1},
        {"1:30:15", IntervalKind::kTime, 1, 3600 + 30 * 60 + 15},
        {"0 0 5", IntervalKind::kTime, 1, 5},
        {"1:30", IntervalKind::kTime, 0, -1},
    };
    for (const Case& c : cases) {
        double step = -1;
        EXPECT_EQ(ReadIntervalText(c.text, c.kind, &step), c.ok) << c.text;
        EXPECT_EQ(step, c.step) << c.text;
    }
    char shown[64];
    IntervalText((366 + 365 + 365 + 31 + 28 + 1) * kDialogKitSecondsPerDay, IntervalKind::kDate, shown, sizeof shown);
    EXPECT_STREQ(shown, "1/2/3");
    IntervalText(3600 + 30 * 60 + 15, IntervalKind::kTime, shown, sizeof shown);
    EXPECT_STREQ(shown, "1/30/15");
}

TEST_F(DialogKitRangeTexts, DateAndTimeRangeFields)
{
    double v = -1;
    EXPECT_EQ(ReadTimeRangeText("15:30:05", &v), 1);
    EXPECT_EQ(v, 15 * 3600 + 30 * 60 + 5);
    v = -1;
    EXPECT_EQ(ReadTimeRangeText("25:99", &v), 0);
    EXPECT_EQ(ReadTimeRangeText("", &v), 0);
    EXPECT_EQ(v, -1);

    char text[kDateStringMaximum];
    // 25 December 2008: 104 years from 1904 with 26 leap days, then 359 days into 2008.
    const double christmas = (104 * 365 + 26 + 359) * kDialogKitSecondsPerDay;
    GetDateCStringfromDFPShort(christmas, text, sizeof text);
    EXPECT_EQ(ReadSystemDateRangeText(text, &v), 1) << text;
    EXPECT_EQ(v, christmas);
    EXPECT_EQ(ReadSystemDateRangeText("no date", &v), 0);

    // Extended dates in a custom day format: "a;b" keeps b no earlier than a.
    int ok = 0;
    ExtendedDateTimeObject translator(28, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    translator.SetNewTranslationParameters(255, "yyyymmdd");
    // The day format keeps no time of day: the values are the days' midnights.
    const double early = translator.PolishBitPatternAccordingToFormatState(
        translator.TranslateToBitpattern("20080101"), 255, "yyyymmdd");
    const double late = translator.PolishBitPatternAccordingToFormatState(
        translator.TranslateToBitpattern("20081225"), 255, "yyyymmdd");
    ASSERT_NE(early, UNDEFINED_VALUE);
    ASSERT_LT(early, late);
    double limit = -1, bound = -1;
    EXPECT_EQ(ReadExtendedDateRangeText("20081225", &translator, early, 255, "yyyymmdd", &limit, &bound), 1);
    EXPECT_EQ(limit, late);
    EXPECT_EQ(bound, late);
    EXPECT_EQ(ReadExtendedDateRangeText("20080101;20081225", &translator, early, 255, "yyyymmdd", &limit, &bound), 1);
    EXPECT_EQ(limit, early);
    EXPECT_EQ(bound, late);
    EXPECT_EQ(ReadExtendedDateRangeText("20081225;20080101", &translator, early, 255, "yyyymmdd", &limit, &bound), 1);
    EXPECT_EQ(limit, late);
    EXPECT_EQ(bound, late);
    // What the fields show reads back as the same limits.
    char shown[kDateStringMaximum];
    ExtendedDateRangeFieldText(late, &translator, 255, "yyyymmdd", shown, sizeof shown);
    EXPECT_STREQ(shown, "20081225");
    for (DateForm form : {shortDate, abbrevDate, longDate}) {
        SystemDateRangeFieldText(christmas, form, shown, sizeof shown);
        EXPECT_EQ(ReadSystemDateRangeText(shown, &v), 1) << shown;
        EXPECT_EQ(v, christmas) << shown;
    }
    TimeRangeFieldText(15 * 3600 + 30 * 60 + 5, shown, sizeof shown);
    EXPECT_STREQ(shown, "15:30:05");
    TimeRangeFieldText(UNDEFINED_VALUE, shown, sizeof shown);
    EXPECT_STREQ(shown, "");
    limit = bound = -1;
    EXPECT_EQ(ReadExtendedDateRangeText("20081225;soon", &translator, early, 255, "yyyymmdd", &limit, &bound), 0);
    EXPECT_EQ(ReadExtendedDateRangeText("never", &translator, early, 255, "yyyymmdd", &limit, &bound), 0);
    EXPECT_EQ(limit, -1);
}
