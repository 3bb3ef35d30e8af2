// Axis ranges, steps and the coordinate system of two axes: the side values a drawer uses
// for one side of an axis description (with the repairs of empty ranges and non-positive
// steps), the tick length scalers that make the ticks of all four sides equally long, the
// port's orientation and logarithmic modes for the data of two chosen axes, the next major
// position with its snap to zero and its calendar steps, and the guard of axis walks.
#include "app/application/ApplicationDates.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/draw/AxisWalk.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"

#include <cmath>

namespace {

// ValuesOf fills this by position, so the field order must stay min, max, step.
struct RangeAndStep {
    double min, max, step;
};

RangeAndStep ValuesOf(const AxisPropertyItem* item) { return {item->GetMin(), item->GetMax(), item->GetStep()}; }

// The item whose values stand for a direction when the side drawn is across it: a
// synchronized first item always; else the first that is on, the second that is on, or
// the first.
const AxisPropertyItem* ChooseAcross(const AxisPropertyItem* first, const AxisPropertyItem* second)
{
    // Synchronization is tested before the on state, so a synchronized first item counts even when
    // it is off.
    if (first->IsTheAxisSynchronized()) return first;
    if (first->GetAxisState()) return first;
    if (second->GetAxisState()) return second;
    return first;
}

} // namespace

// Guards a walk before its first step. It checks that the step moves the start, not that it still
// moves later positions, so loops also test that each position advances.
int AxisWalkCanStart(double start, double stop, double step, const char* what)
{
    const double positions = (stop - start) / step;
    // At 1e17 a step of 1 is lost in rounding and the walk would stay in place, hence start + step
    // != start. A zero step has already been divided by, but is refused here. A stop before the
    // start gives a negative count and passes; an ascending loop then simply draws nothing.
    if (std::isfinite(start) && std::isfinite(stop) && std::isfinite(step) && step != 0 && start + step != start && positions <= kMaxAxisWalkPositions) return 1;
    SendCharMessage(what ? what : "axis walk", " refused: an end is not finite or the walk is too long");
    return 0;
}

// Fills the side values in three stages: defaults from the first item present in each direction,
// the side's own choice when all four items exist, then repairs. The outputs are usable only when
// it returns 1.
int AxisProperty::GetAxisExtremalValuesAndStepAndMidpoints(WhichAxisAreWeGoingToDraw side, double* xmin, double* ymin, double* xmax,
                                                           double* ymax, double* xstep, double* ystep, double* xmid, double* ymid)
{
    *xmin = *ymin = *xmax = *ymax = *xstep = *ystep = *xmid = *ymid = UNDEFINED_VALUE;
    auto setX = [&](const RangeAndStep& v) { *xmin = v.min, *xmax = v.max, *xstep = v.step; };
    auto setY = [&](const RangeAndStep& v) { *ymin = v.min, *ymax = v.max, *ystep = v.step; };
    if (lowerX)
        setX(ValuesOf(lowerX));
    else if (upperX)
        setX(ValuesOf(upperX));
    if (leftY)
        setY(ValuesOf(leftY));
    else if (rightY)
        setY(ValuesOf(rightY));
    // A direction without an item still holds the undefined value here, so the side cannot be
    // drawn.
    if (*xmin == UNDEFINED_VALUE || *xmax == UNDEFINED_VALUE || *ymin == UNDEFINED_VALUE || *ymax == UNDEFINED_VALUE) return 0;

    // Only a complete description lets the side matter; otherwise the defaults above stand,
    // whichever side is asked for.
    if (lowerX && upperX && leftY && rightY) {
        switch (side) {
        case kLowerXAxis:
        case kUpperXAxis:
            // Along the axis the side's own item counts, on or off, so lower and upper X may have
            // different ranges. Only the direction across is chosen by state.
            setX(ValuesOf(side == kLowerXAxis ? lowerX : upperX));
            setY(ValuesOf(ChooseAcross(leftY, rightY)));
            break;
        case kLeftYAxis:
        case kRightYAxis:
            setY(ValuesOf(side == kLeftYAxis ? leftY : rightY));
            setX(ValuesOf(ChooseAcross(lowerX, upperX)));
            break;
        default:
            return 0;
        }
    }

    *xmid = *xmin + (*xmax - *xmin) * 0.5;
    *ymid = *ymin + (*ymax - *ymin) * 0.5;
    // An empty range of 5 to 5 becomes 4.5 to 5.5 with step 0.1, still centred on the midpoint
    // worked out above.
    if (*xmin >= *xmax) {
        SendCharMessage("DrawXYAxis xmin >= xmax");
        double high = *xmax;
        *xmin = high - 0.5;
        *xmax = high + 0.5;
        *xstep = 0.1;
    }
    if (*ymin >= *ymax) {
        SendCharMessage("DrawXYAxis ymin >= ymax");
        double high = *ymax;
        *ymin = high - 0.5;
        *ymax = high + 0.5;
        *ystep = 0.1;
    }
    // This must follow the range repairs, which make the difference positive. A range of 0 to 50
    // with step 0 or below gets step 10, so five steps.
    if (*xstep <= 0) {
        SendCharMessage("DrawXYAxis xstep == 0");
        *xstep = (*xmax - *xmin) * 0.2;
    }
    if (*ystep <= 0) {
        *ystep = (*ymax - *ymin) * 0.2;
        SendCharMessage("DrawXYAxis ystep == 0");
    }
    return 1;
}

// Unlike the side values, these are the stored ends without repair: min may equal or exceed max,
// and the on state is not looked at.
int AxisProperty::GetAxisExtremalValues(double* xmin, double* ymin, double* xmax, double* ymax)
{
    *xmin = *ymin = *xmax = *ymax = UNDEFINED_VALUE;
    if (AxisPropertyItem* x = lowerX ? lowerX : upperX) {
        *xmin = x->GetMin();
        *xmax = x->GetMax();
    }
    if (AxisPropertyItem* y = leftY ? leftY : rightY) {
        *ymin = y->GetMin();
        *ymax = y->GetMax();
    }
    return *xmin != UNDEFINED_VALUE && *xmax != UNDEFINED_VALUE && *ymin != UNDEFINED_VALUE && *ymax != UNDEFINED_VALUE;
}

// Tick lengths are a share of the range across the axis, so X ticks grow with the plot's height
// and Y ticks with its width. The longer direction is scaled down to match: 800 by 400 with
// margins of 0.1 leaves 640 by 320, and Y ticks get 0.5.
void AxisProperty::SetupTheTickLengthScaling(longRect* plotRect, double xMargin, double yMargin)
{
    AxisPropertyItem* const xs[2] = {lowerX, upperX};
    AxisPropertyItem* const ys[2] = {leftY, rightY};
    auto scale = [&](double xScale, double yScale) {
        for (AxisPropertyItem* item : xs)
            if (item) item->SetTickLengthScaler(xScale);
        for (AxisPropertyItem* item : ys)
            if (item) item->SetTickLengthScaler(yScale);
    };
    // Resetting first means a missing or empty rectangle, or a square plot, leaves no scaler from
    // an earlier layout.
    scale(1.0, 1.0);
    if (!plotRect) return;
    // Converting before subtracting keeps extreme rectangle edges from overflowing the integer
    // type.
    double width = double(plotRect->right) - plotRect->left;
    double height = double(plotRect->bottom) - plotRect->top;
    if (width <= 0 || height <= 0) return;
    double w = width - 2 * width * xMargin;
    double h = height - 2 * height * yMargin;
    if (w == h) return;
    if (w > h)
        scale(1.0, h / w);
    else
        scale(w / h, 1.0);
}

void GraphicsPort::SetAxisCoordinateSystem(AxisProperty* property, WhichAxisAreWeGoingToDraw xSide, WhichAxisAreWeGoingToDraw ySide)
{
    // A description left partial (a failed read) changes nothing.
    if (!property || !property->HasAllFourItems()) return;
    AxisPropertyItem* x = xSide == kLowerXAxis ? property->GetLowerXAxis() : property->GetUpperXAxis();
    AxisPropertyItem* y = ySide == kLeftYAxis ? property->GetLeftYAxis() : property->GetRightYAxis();
    // Both directions are set from their own items, so both may be logarithmic at once, unlike the
    // mode of a single side while it is drawn.
    AxisOrientation(x->IsAxisReversed() ? 1 : 0, y->IsAxisReversed() ? 1 : 0);
    SetGraphicsPortInLogarithmicModeForX(x->GetTheScaleType() == kLogAxisScale ? 1 : 0, x->GetMin(), x->GetMax());
    SetGraphicsPortInLogarithmicModeForY(y->GetTheScaleType() == kLogAxisScale ? 1 : 0, y->GetMin(), y->GetMax());
}

double GraphicsPort::GetNextMajorStepPosForAxis(AxisPropertyItem* item, double position, double step)
{
    // Calendar units differ in length, so extended dates ask the date code for the next value
    // instead of adding the step. A null item takes the plain addition.
    if (item && TheApplicationDates() && IsDateFormatExtendedDateFormat(item->GetPointerToVarFormat()))
        return TheApplicationDates()->GetMostLikelyNextValue(position, step, item->GetMin(), item->GetMax(),
                                                                 item->GetDateTimeFormatNumForNewDate(),
                                                                 item->GetPointerToCustomFormatStringForNewDateFormat());
    double next = position + step;
    if (step > 0) {
        // Repeated addition misses zero by rounding: from -0.3 in steps of 0.1 the third sum is
        // about 2.8e-17, which would be labelled as such. A result under a millionth of the step,
        // with its neighbours on either side of zero, becomes exactly 0.
        if (position - step < 0 && step + next > 0 && step / 1000000 > std::fabs(next)) return 0.0;
        return next;
    }
    // The same snap for a descending walk, with the signs turned round.
    if (step < 0) {
        if (position - step > 0 && step + next < 0 && std::fabs(step) / 1000000 > std::fabs(next)) return 0.0;
        return next;
    }
    // Reached for a step of zero or NaN: the position moves on by 1 rather than repeating.
    return position + 1;
}
