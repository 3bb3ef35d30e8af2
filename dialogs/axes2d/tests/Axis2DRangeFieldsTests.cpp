// The range, start, stop and step fields of the two-dimensional axis dialog applied to the
// axis shown and its synchronised partner, for numbers, dates and times.
#include "dialogs/axes2d/Axis2DRangeFields.h"

#include "foundation/dates/DateStrings.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "graphics/axes/records/AxisItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds typed texts to ApplyAxisRangeFieldText and checks the outcome, the axis and its optional
// partner, first for plain numbers and then for dates and times. The label kind set on an axis
// decides how the same text is read, and the context supplies what the call needs besides: the
// text of the neighbouring start or stop field and the date translator. A null partner stands for
// a side that is not synchronised. The date test changes the system's date and time text settings,
// so it saves them first and puts them back at its end.
void UseAxisLabelKind(AxisPropertyItem& item, int kind, int flags = 0)
{
    VariableFormatRec* format = item.GetPointerToVarFormat();
    // In the tests below kind 12 with flag 8 is read as an extended date, kind 12 without flags as
    // a system date and kind 13 as a time.
    format->kind = kind;
    format->formatFlags = static_cast<uint8_t>(flags);
}

constexpr double kRangeFieldsSecondsPerDay = 86400.0;

} // namespace

TEST(Axis2DRangeFields, NumberFieldsSetTheAxisAndItsSynchronisedPartner)
{
    struct Case {
        const char* name;
        AxisRangeField field;
        const char* text;
        const char* boundField;
        bool synchronised;
        AxisFieldOutcome outcome;
        double axisLimit, axisBound, partnerLimit, partnerBound;   // min and start, or max and stop
        double shown;                                              // -7: the bound field is left alone
    } cases[] = {
        {"1;0.5 into the minimum", AxisRangeField::kMinimum, "1;0.5", "", true, AxisFieldOutcome::kApplied, 1, 0.5, 1, 1,
         0.5},
        {"100;90 into the maximum", AxisRangeField::kMaximum, "100;90", "", true, AxisFieldOutcome::kApplied, 100, 90,
         100, 90, 90},
        {"5 with a start of 2", AxisRangeField::kMinimum, "5", "2", true, AxisFieldOutcome::kApplied, 5, 2, 5, 5, -7},
        {"5 without a start", AxisRangeField::kMinimum, "5", "", true, AxisFieldOutcome::kApplied, 5, 5, 5, 5, -7},
        {"not synchronised", AxisRangeField::kMinimum, "5", "", false, AxisFieldOutcome::kApplied, 5, 5, 0, 0, -7},
        {"a text that is no number", AxisRangeField::kMinimum, "5x", "", true, AxisFieldOutcome::kUnreadable, 0, 0, 0,
         0, -7},
        {"a half-typed pair", AxisRangeField::kMaximum, "100;", "", true, AxisFieldOutcome::kUnreadable, 10, 10, 10, 10,
         -7},
    };
    for (const Case& c : cases) {
        // New items for each case, so that a value or user-defined mark from an earlier one cannot
        // pass for a result.
        AxisPropertyItem axis, partner;
        axis.SetMin(0, 0);
        axis.SetMax(10, 10);
        partner.SetMin(0, 0);
        partner.SetMax(10, 10);
        AxisFieldContext context;
        // With 2 in the start field, a minimum of 5 leaves the axis a start of 2. With the field
        // empty the start follows the minimum to 5.
        context.boundFieldText = c.boundField;
        // No case yields -7, so finding it afterwards proves that nothing was written for the
        // start or stop field.
        double shown = -7;
        EXPECT_EQ(ApplyAxisRangeFieldText(&axis, c.synchronised ? &partner : nullptr, c.field, c.text, context, &shown),
                  c.outcome)
            << c.name;
        const bool minimum = c.field == AxisRangeField::kMinimum;
        EXPECT_EQ(minimum ? axis.GetMin() : axis.GetMax(), c.axisLimit) << c.name;
        EXPECT_EQ(minimum ? axis.GetMinStart() : axis.GetMaxStop(), c.axisBound) << c.name;
        EXPECT_EQ(minimum ? partner.GetMin() : partner.GetMax(), c.partnerLimit) << c.name;
        // The two limits differ here. For 1;0.5 in the minimum the axis gets the start 0.5 but the
        // partner starts at 1, its minimum; for 100;90 in the maximum the partner takes the stop
        // 90 as well.
        EXPECT_EQ(minimum ? partner.GetMinStart() : partner.GetMaxStop(), c.partnerBound) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
        // A text that cannot be read must not mark the range as set by the user.
        EXPECT_EQ(axis.IsMinMaxStepDefinedByUser(), c.outcome == AxisFieldOutcome::kApplied ? 1 : 0) << c.name;
    }

    // Steps, starts and stops: a partner that is not synchronised keeps its own.
    AxisPropertyItem left, right;
    right.SetStep(3);
    AxisFieldContext context;
    EXPECT_EQ(ApplyAxisRangeFieldText(&left, nullptr, AxisRangeField::kStep, "2.5", context, nullptr),
              AxisFieldOutcome::kApplied);
    EXPECT_EQ(left.GetStep(), 2.5);
    // The right axis was not passed to the call above, so it keeps its 3.
    EXPECT_EQ(right.GetStep(), 3);
    EXPECT_EQ(ApplyAxisRangeFieldText(&left, &right, AxisRangeField::kStart, "1.5", context, nullptr),
              AxisFieldOutcome::kApplied);
    EXPECT_EQ(ApplyAxisRangeFieldText(&left, &right, AxisRangeField::kStop, "8", context, nullptr),
              AxisFieldOutcome::kApplied);
    EXPECT_EQ(right.GetMinStart(), 1.5);
    EXPECT_EQ(right.GetMaxStop(), 8);
    EXPECT_EQ(right.IsMinMaxStepDefinedByUser(), 1);
}

TEST(Axis2DRangeFields, DateAndTimeFieldsReadTheirFormsAndSayWhatTheyCannotRead)
{
    const int savedOrder = GetSystemDateFieldOrder(), savedTwelveHour = GetSystemTimeIsTwelveHour();
    // Fixes month, day, year as the order, so that 12/25/2008 below reads the same on a machine
    // with other settings.
    SetSystemDateTextSettings(kDateOrderMonthDayYear, 0);
    int ok = 0;
    ExtendedDateTimeObject translator(28, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    AxisFieldContext context;
    // The context holds just a pointer, so the translator has to live as long as the context is
    // used.
    context.translator = &translator;

    // Extended dates: the step is a number of intervals, 2 to 360.
    AxisPropertyItem extended;
    UseAxisLabelKind(extended, 12, 8);
    // Format 255 goes with the custom string set next; both are passed again below to work out the
    // expected minimum.
    extended.SetDateTimeFormatNumForNewDate(255);
    extended.SetCustomFormatStringForNewDateFormat(const_cast<char*>("yyyymmdd"));
    extended.SetMin(0);
    extended.SetMax(100);
    EXPECT_EQ(ApplyAxisRangeFieldText(&extended, nullptr, AxisRangeField::kStep, "1", context, nullptr),
              AxisFieldOutcome::kApplied);
    // The 1 is raised to 2 intervals, and the span of 100 divided by 2 gives 50. In the next call
    // 1000 is lowered to 360.
    EXPECT_EQ(extended.GetStep(), 50);
    ApplyAxisRangeFieldText(&extended, nullptr, AxisRangeField::kStep, "1000", context, nullptr);
    EXPECT_EQ(extended.GetStep(), 100.0 / 360);
    EXPECT_EQ(ApplyAxisRangeFieldText(&extended, nullptr, AxisRangeField::kMinimum, "20081225", context, nullptr),
              AxisFieldOutcome::kApplied);
    EXPECT_EQ(extended.GetMin(), translator.PolishBitPatternAccordingToFormatState(
                                     translator.TranslateToBitpattern("20081225"), 255, "yyyymmdd"));
    EXPECT_EQ(ApplyAxisRangeFieldText(&extended, nullptr, AxisRangeField::kMaximum, "soon", context, nullptr),
              AxisFieldOutcome::kBadDate);

    // System dates: the step as days/months/years.
    AxisPropertyItem dates, partner;
    UseAxisLabelKind(dates, 12, 0);
    EXPECT_EQ(ApplyAxisRangeFieldText(&dates, &partner, AxisRangeField::kStep, "1 2 3", context, nullptr),
              AxisFieldOutcome::kApplied);
    // One day, two months and three years counted from the start of 1904: the years 1904 to 1906,
    // then January and February, then a day, 1156 days in all.
    EXPECT_EQ(dates.GetStep(), (366 + 365 + 365 + 31 + 28 + 1) * kRangeFieldsSecondsPerDay);
    EXPECT_EQ(partner.GetStep(), dates.GetStep());
    // Two parts are not enough for an interval; days, months and years are all required.
    EXPECT_EQ(ApplyAxisRangeFieldText(&dates, nullptr, AxisRangeField::kStep, "2/0", context, nullptr),
              AxisFieldOutcome::kBadDateInterval);
    EXPECT_EQ(ApplyAxisRangeFieldText(&dates, nullptr, AxisRangeField::kMinimum, "12/25/2008", context, nullptr),
              AxisFieldOutcome::kApplied);
    // Seconds since the start of 1904: 104 years of 365 days, 26 leap days from 1904 to 2004, and
    // the 359 days of 2008 before 25 December.
    EXPECT_EQ(dates.GetMin(), (104 * 365 + 26 + 359) * kRangeFieldsSecondsPerDay);

    // Times.
    AxisPropertyItem times;
    UseAxisLabelKind(times, 13);
    EXPECT_EQ(ApplyAxisRangeFieldText(&times, nullptr, AxisRangeField::kMaximum, "10:00:00", context, nullptr),
              AxisFieldOutcome::kApplied);
    EXPECT_EQ(times.GetMax(), 36000);
    // The stop field is empty, so the stop follows the maximum, as it does for numbers.
    EXPECT_EQ(times.GetMaxStop(), 36000);
    EXPECT_EQ(ApplyAxisRangeFieldText(&times, nullptr, AxisRangeField::kMinimum, "25:99", context, nullptr),
              AxisFieldOutcome::kBadTime);
    EXPECT_EQ(ApplyAxisRangeFieldText(&times, nullptr, AxisRangeField::kStep, "1:30", context, nullptr),
              AxisFieldOutcome::kBadTimeInterval);

    struct Alert {
        AxisFieldOutcome outcome;
        const char* message;
        const char* explanation;
    } alerts[] = {
        {AxisFieldOutcome::kBadTime, "Not a valid time string", "Use the format defined in System Preferences"},
        {AxisFieldOutcome::kBadDateInterval, "Not a valid date interval string", "Use the Format: days/months/years"},
        {AxisFieldOutcome::kBadTimeInterval, "Not a valid time interval string",
         "Use the format: hours/minutes/seconds"},
    };
    for (const Alert& a : alerts) {
        // Cleared for each round, so that a text left by the previous outcome cannot satisfy the
        // comparison.
        const char* message = nullptr;
        const char* explanation = nullptr;
        ASSERT_TRUE(AxisFieldOutcomeAlert(a.outcome, &message, &explanation));
        EXPECT_STREQ(message, a.message);
        EXPECT_STREQ(explanation, a.explanation);
    }
    // Null pointers may be passed here, because an outcome without an alert has no texts to hand
    // back.
    EXPECT_FALSE(AxisFieldOutcomeAlert(AxisFieldOutcome::kBadDate, nullptr, nullptr)) << "a bad date only beeps";
    EXPECT_FALSE(AxisFieldOutcomeAlert(AxisFieldOutcome::kUnreadable, nullptr, nullptr));
    SetSystemDateTextSettings(savedOrder, savedTwelveHour);
}
