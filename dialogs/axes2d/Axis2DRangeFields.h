#pragma once
// What the range fields of the two-dimensional axis dialog do to the axis shown: the
// minimum (12), maximum (13), step (14), start (17) and stop (18) fields, read by the axis's
// label format (numbers, extended dates, system dates, times; dialogs/common/AxisRangeTexts.h)
// and written into the axis and, while its direction is synchronised, into its partner.
// Every change marks the range as the user's.
//
// A text that cannot be read changes nothing; the outcome says whether the user is to be
// told (a bad time, a bad interval) or only hear a beep (a bad date). The dialog decides
// when: at every key an unreadable text is passed over silently, at the field's commit it
// is reported.
class AxisPropertyItem;
class ExtendedDateTimeObject;

enum class AxisRangeField : int { kMinimum = 12, kMaximum = 13, kStep = 14, kStart = 17, kStop = 18 };

enum class AxisFieldOutcome : int {
    kApplied = 0,
    kUnreadable,        // a number field: nothing changed, nothing to say
    kBadTime,           // alert "Not a valid time string"
    kBadDate,           // a beep
    kBadDateInterval,   // alert "Not a valid date interval string"
    kBadTimeInterval,   // alert "Not a valid time interval string"
};

struct AxisFieldContext {
    const char* boundFieldText = nullptr;   // the start field's text (for 12) or the stop field's (for 13)
    double minimumAtInstall = 0;             // the defaults of dates typed into 12 and 13
    double maximumAtInstall = 1000;
    ExtendedDateTimeObject* translator = nullptr;
};

// Applies the field's text to the axis and to the partner (null when the pair is not
// synchronised). *shownBound (may be null) gets the start or stop the "a;b" form of a
// number field set, for the start or stop field to show; it is left alone otherwise.
AxisFieldOutcome ApplyAxisRangeFieldText(AxisPropertyItem* axis, AxisPropertyItem* partner, AxisRangeField field,
                                         const char* text, const AxisFieldContext& context, double* shownBound);
// The alert's two lines for an outcome that has one; false for the others.
bool AxisFieldOutcomeAlert(AxisFieldOutcome outcome, const char** message, const char** explanation);
