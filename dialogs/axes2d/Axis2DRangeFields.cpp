/*
 * Turns the text typed into a range field into axis values. The entry point drops a partner that
 * is the axis itself, then sends limits, step and bounds to their own readers, and the axis's
 * label format chooses how limits and steps are parsed. Each path reads the text completely before
 * it writes, so a failed read leaves both axes and their user-defined marks as they were. After a
 * successful read the axis is written, then the partner if there is one, and both are marked. The
 * outcome returned can be passed to the alert lookup for its two lines.
 */
#include "dialogs/axes2d/Axis2DRangeFields.h"

#include "dialogs/common/AxisRangeTexts.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/worksheet/VariableDescription.h"

namespace {

enum class AxisFieldKind { kNumber, kExtendedDate, kSystemDate, kTime };

// The order within dates matters to the callers: extended dates can carry a bound apart from the
// limit and get their step from the axis range, while system dates use one value for both and can
// fail on a bad interval.
AxisFieldKind KindOfAxisFields(AxisPropertyItem* axis)
{
    VariableFormatRec* format = axis->GetPointerToVarFormat();
    if (format->kind == kMenuTime) return AxisFieldKind::kTime;
    if (format->kind == kMenuDate)
        return IsDateFormatExtendedDateFormat(format) ? AxisFieldKind::kExtendedDate : AxisFieldKind::kSystemDate;
    return AxisFieldKind::kNumber;
}

void MarkAxisRangeByUser(AxisPropertyItem* axis, AxisPropertyItem* partner)
{
    axis->SetMinMaxStepDefinedByUser(1);
    if (partner) partner->SetMinMaxStepDefinedByUser(1);
}

// The minimum or maximum with its start or stop.
void SetAxisLimit(AxisPropertyItem* axis, bool minimum, double limit, double bound)
{
    if (minimum) axis->SetMin(limit, bound);
    else axis->SetMax(limit, bound);
}

AxisFieldOutcome ApplyAxisLimitText(AxisPropertyItem* axis, AxisPropertyItem* partner, bool minimum, const char* text,
                                    const AxisFieldContext& context, double* shownBound)
{
    // The limit is the minimum or maximum itself, the bound is the start or stop that goes with
    // it.
    double limit = 0, bound = 0;
    switch (KindOfAxisFields(axis)) {
    case AxisFieldKind::kNumber: {
        const RangeTextForm form = ReadNumericRangeText(text, context.boundFieldText, &limit, &bound);
        if (form == RangeTextForm::kUnreadable) return AxisFieldOutcome::kUnreadable;
        SetAxisLimit(axis, minimum, limit, bound);
        // A pair read as limit 100 and stop 90 for the maximum reaches the partner whole. A pair
        // read as limit 0 and start 5 for the minimum gives the partner 0 for both. Any other form
        // also gives the partner the limit twice, even where the axis got a different bound.
        if (partner) {
            // The pair form gives the partner's maximum its stop too, but its minimum no start.
            if (form == RangeTextForm::kPair && !minimum) SetAxisLimit(partner, false, limit, bound);
            else SetAxisLimit(partner, minimum, limit, limit);
        }
        // Left untouched for the other forms, so the caller can tell a new bound only by setting a
        // known value beforehand.
        if (form == RangeTextForm::kPair && shownBound) *shownBound = bound;
        break;
    }
    case AxisFieldKind::kTime:
        if (!ReadTimeRangeText(text, &limit)) return AxisFieldOutcome::kBadTime;
        // A time has no separate bound, so the limit serves as start or stop too.
        SetAxisLimit(axis, minimum, limit, limit);
        if (partner) SetAxisLimit(partner, minimum, limit, limit);
        break;
    case AxisFieldKind::kExtendedDate:
    case AxisFieldKind::kSystemDate: {
        bool read;
        if (KindOfAxisFields(axis) == AxisFieldKind::kExtendedDate) {
            // The date the axis had at installation for the same end is handed over as the
            // default, so the minimum and the maximum must not swap theirs.
            read = ReadExtendedDateRangeText(text, context.translator,
                                             minimum ? context.minimumAtInstall : context.maximumAtInstall,
                                             axis->GetExtendedDateFormatState(),
                                             axis->GetPointerToCustomFormatStringForNewDateFormat(), &limit, &bound);
        } else {
            read = ReadSystemDateRangeText(text, &limit);
            bound = limit;
        }
        if (!read) return AxisFieldOutcome::kBadDate;
        SetAxisLimit(axis, minimum, limit, bound);
        // As with numbers, the partner's minimum starts at the limit, while its maximum takes over
        // the stop.
        if (partner) SetAxisLimit(partner, minimum, limit, minimum ? limit : bound);
        break;
    }
    }
    MarkAxisRangeByUser(axis, partner);
    return AxisFieldOutcome::kApplied;
}

AxisFieldOutcome ApplyAxisStepText(AxisPropertyItem* axis, AxisPropertyItem* partner, const char* text)
{
    double step = 0;
    switch (KindOfAxisFields(axis)) {
    case AxisFieldKind::kNumber:
        if (!ReadNumericFieldText(text, &step)) return AxisFieldOutcome::kUnreadable;
        break;
    case AxisFieldKind::kExtendedDate:
        // This step depends on the axis's present minimum and maximum, so a new range has to be
        // stored before the interval is read. It has no failing outcome, unlike the other three
        // formats.
        step = ExtendedDateStepFromIntervalText(text, axis->GetMin(), axis->GetMax());
        break;
    case AxisFieldKind::kSystemDate:
        if (!ReadIntervalText(text, IntervalKind::kDate, &step)) return AxisFieldOutcome::kBadDateInterval;
        break;
    case AxisFieldKind::kTime:
        if (!ReadIntervalText(text, IntervalKind::kTime, &step)) return AxisFieldOutcome::kBadTimeInterval;
        break;
    }
    axis->SetStep(step);
    // The partner gets the step worked out for the axis, even if its own range differs.
    if (partner) partner->SetStep(step);
    MarkAxisRangeByUser(axis, partner);
    return AxisFieldOutcome::kApplied;
}

} // namespace

AxisFieldOutcome ApplyAxisRangeFieldText(AxisPropertyItem* axis, AxisPropertyItem* partner, AxisRangeField field,
                                         const char* text, const AxisFieldContext& context, double* shownBound)
{
    if (!axis || !text) return AxisFieldOutcome::kUnreadable;
    // Kept as its own partner, an axis would be written twice, and the second write could replace
    // its start with the limit.
    if (partner == axis) partner = nullptr;
    switch (field) {
    case AxisRangeField::kMinimum: return ApplyAxisLimitText(axis, partner, true, text, context, shownBound);
    case AxisRangeField::kMaximum: return ApplyAxisLimitText(axis, partner, false, text, context, shownBound);
    case AxisRangeField::kStep: return ApplyAxisStepText(axis, partner, text);
    case AxisRangeField::kStart:
    case AxisRangeField::kStop: {
        double v = 0;
        // Start and stop are read as plain numbers whatever the label format.
        if (!ReadNumericFieldText(text, &v)) return AxisFieldOutcome::kUnreadable;
        for (AxisPropertyItem* item : {axis, partner}) {
            if (!item) continue;
            if (field == AxisRangeField::kStart) item->SetMinStart(v);
            else item->SetMaxStop(v);
        }
        MarkAxisRangeByUser(axis, partner);
        return AxisFieldOutcome::kApplied;
    }
    }
    return AxisFieldOutcome::kUnreadable;
}

// A bad date, an unreadable number and a success have no lines: they return false and leave both
// outputs untouched. Either output may be null.
bool AxisFieldOutcomeAlert(AxisFieldOutcome outcome, const char** message, const char** explanation)
{
    const char* m = nullptr;
    const char* e = nullptr;
    switch (outcome) {
    case AxisFieldOutcome::kBadTime:
        m = "Not a valid time string";
        e = "Use the format defined in System Preferences";
        break;
    case AxisFieldOutcome::kBadDateInterval:
        m = "Not a valid date interval string";
        e = "Use the Format: days/months/years";
        break;
    case AxisFieldOutcome::kBadTimeInterval:
        m = "Not a valid time interval string";
        e = "Use the format: hours/minutes/seconds";
        break;
    default: return false;
    }
    if (message) *message = m;
    if (explanation) *explanation = e;
    return true;
}
