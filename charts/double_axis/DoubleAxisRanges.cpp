// The ranges of both axis pairs and the switch between the pairs.
#include "charts/double_axis/DoubleAxisPass.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"

#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <cmath>
#include <new>

namespace {

// The bounds an array without data carries.
constexpr double kUnsetBound = 1.7976931348623156e306;

// A bound that stands for a value: defined, set and finite.
bool IsAValue(double v) { return std::isfinite(v) && v != UNDEFINED_VALUE && std::fabs(v) != kUnsetBound; }

// Running extremes over the variables of one or two data arrays. While a flag is false, the
// numbers it guards are mere zeros, so the first value found replaces them instead of being
// compared; otherwise a first variable of 5 to 9 would give a lo of 0.
struct Extremes {
    bool any = false, anyLog = false, anyPositive = false;
    double lo = 0, hi = 0, logLo = 0, logHi = 0, positive = 0;
    // Adds variables first to first + count - 1 to what earlier calls gathered, so one call per
    // array yields the joint extremes. A null array or a count of 0 adds nothing; the caller keeps
    // the indexes within the arrays.
    void Take(DefinedDataArrays* d, long first, long count)
    {
        if (!d) return;
        double *amin = nullptr, *amax = nullptr, *lmin = nullptr, *lmax = nullptr;
        d->GetActualMinMaxValues(&amin, &amax);
        d->GetPolishedMinMaxValuesForLogScale(&lmin, &lmax);
        const double* pos = d->GetActualMinPositiveValues();
        for (long s = first; s < first + count; s++) {
            if (amin && amax && IsAValue(amin[s]) && IsAValue(amax[s])) {
                lo = any ? std::fmin(lo, amin[s]) : amin[s];
                hi = any ? std::fmax(hi, amax[s]) : amax[s];
                any = true;
            }
            // A variable without positive values has no logarithmic bounds; it must not
            // decide the largest of the others.
            if (lmin && lmax && IsAValue(lmin[s]) && IsAValue(lmax[s]) && lmin[s] > 0) {
                logLo = anyLog ? std::fmin(logLo, lmin[s]) : lmin[s];
                logHi = anyLog ? std::fmax(logHi, lmax[s]) : lmax[s];
                anyLog = true;
            }
            if (pos && IsAValue(pos[s]) && pos[s] > 0) {
                positive = anyPositive ? std::fmin(positive, pos[s]) : pos[s];
                anyPositive = true;
            }
        }
    }
};

// The polished range of one array, as the data arrays rounded it.
DoubleAxisRange PolishedRange(DefinedDataArrays* d, long k)
{
    // The computed range supplies the actual, logarithmic and positive fields and is the fallback
    // for the rest. The array's own min, max and step replace the computed ones only if all three
    // are values, so the two roundings do not mix. d must not be null.
    DoubleAxisRange r = DoubleAxisRangeOver(d, k, 1);
    double *min = nullptr, *max = nullptr, *step = nullptr;
    d->GetPolishedMinMaxAndStepValues(&min, &max, &step);
    if (min && max && step && IsAValue(min[k]) && IsAValue(max[k]) && IsAValue(step[k])) {
        r.min = min[k];
        r.max = max[k];
        r.step = step[k];
    }
    return r;
}

}  // namespace

// Joins two spans of variables, either of which may have a null array. The true extremes stay in
// actualMin and actualMax, while min, max and step are rounded from them. Without data the
// extremes are 0 and the logarithmic and positive fields are UNDEFINED_VALUE.
DoubleAxisRange DoubleAxisRangeOver(DefinedDataArrays* a, long aFirst, long aCount, DefinedDataArrays* b, long bFirst,
                                    long bCount)
{
    Extremes e;
    e.Take(a, aFirst, aCount);
    e.Take(b, bFirst, bCount);
    DoubleAxisRange r;
    r.actualMin = e.any ? e.lo : 0;
    r.actualMax = e.any ? e.hi : 0;
    r.logMin = e.anyLog ? e.logLo : UNDEFINED_VALUE;
    r.logMax = e.anyLog ? e.logHi : UNDEFINED_VALUE;
    r.positive = e.anyPositive ? e.positive : UNDEFINED_VALUE;
    if (auto* axis = new (std::nothrow) AutoAxis) {
        axis->get_autorange(r.actualMin, r.actualMax, &r.min, &r.max, &r.step);
        delete axis;
    } else {
        // Without memory for the AutoAxis the extremes serve unrounded, in ten steps: 0 to 50 gets
        // a step of 5.
        r.min = r.actualMin;
        r.max = r.actualMax;
        r.step = (r.actualMax - r.actualMin) / 10.0;
    }
    return r;
}

// Only the Double Y layout keeps the second set on the lower X axis. This choice must agree with
// the source of the x2 fields in ObtainTheDoubleAxisRanges.
WhichAxisAreWeGoingToDraw DoubleAxisSecondX(const DoubleAxisType& t)
{
    return t.layout == DoubleAxisLayout::DoubleY ? kLowerXAxis : kUpperXAxis;
}

WhichAxisAreWeGoingToDraw DoubleAxisSecondY(const DoubleAxisType& t)
{
    return t.layout == DoubleAxisLayout::DoubleX ? kLeftYAxis : kRightYAxis;
}

// In each array the value variables come first and the sort variable follows them, so first is
// read at indexes 0 to n1 and second at 0 to n2.
void ObtainTheDoubleAxisRanges(ChartContext& c, const DoubleAxisType& t, DefinedDataArrays* first, long n1,
                               DefinedDataArrays* second, long n2, DoubleAxisRanges* out)
{
    const DoubleAxisRange value1 = DoubleAxisRangeOver(first, 0, n1), value2 = DoubleAxisRangeOver(second, 0, n2);
    DoubleAxisRange sort1, sort2;
    if (t.layout == DoubleAxisLayout::DoubleXY) {
        sort1 = PolishedRange(first, n1);
        sort2 = PolishedRange(second, n2);
    } else {
        // A shared sort axis has to span both sets: sort values of 1 to 5 and of 0 to 50 join to 0
        // to 50.
        sort1 = sort2 = DoubleAxisRangeOver(first, n1, 1, second, n2, 1);
    }
    // X and Y of each pair by orientation: the sort range along X in horizontal types.
    const DoubleAxisRange& x1 = t.horizontal ? sort1 : value1;
    const DoubleAxisRange& y1 = t.horizontal ? value1 : sort1;
    const DoubleAxisRange& x2 = t.horizontal ? sort2 : value2;
    const DoubleAxisRange& y2 = t.horizontal ? value2 : sort2;
    DoubleAxisRanges& r = *out;
    r.x1Min = x1.min, r.x1Max = x1.max, r.x1Step = x1.step;
    r.y1Min = y1.min, r.y1Max = y1.max, r.y1Step = y1.step;
    double xLogMin = x1.logMin, xLogMax = x1.logMax, yLogMin = y1.logMin, yLogMax = y1.logMax;
    // The second pair travels in one array whose order matters: X min, max and step at 0 to 2, Y
    // at 3 to 5, then the logarithmic bounds. The switch below reads 0 to 5 back by these
    // positions.
    double block[10] = {x2.min, x2.max, x2.step, y2.min, y2.max, y2.step, x2.logMin, x2.logMax, y2.logMin, y2.logMax};
    const bool shared = t.layout != DoubleAxisLayout::DoubleXY;
    const double ex[4] = {shared ? x1.actualMin : 0, shared ? x1.actualMax : 0, shared ? y1.actualMin : 0,
                          shared ? y1.actualMax : 0};
    r.axisMade = c.services.GetNewAxisPropertyForBinaryAxis(&r.x1Min, &r.x1Max, &r.x1Step, &r.y1Min, &r.y1Max,
                                                            &r.y1Step, &xLogMin, &xLogMax, &yLogMin, &yLogMax, ex[0],
                                                            ex[1], ex[2], ex[3], n1, n2, block);
    // This has to follow the axis call, which gets pointers to the first pair and the block and
    // may change both. A shared axis is copied from the first pair, not from the block, so both
    // sets keep one scale.
    switch (t.layout) {
    case DoubleAxisLayout::DoubleY:
        r.x2Min = r.x1Min, r.x2Max = r.x1Max, r.x2Step = r.x1Step;
        r.y2Min = block[3], r.y2Max = block[4], r.y2Step = block[5];
        break;
    case DoubleAxisLayout::DoubleX:
        r.x2Min = block[0], r.x2Max = block[1], r.x2Step = block[2];
        r.y2Min = r.y1Min, r.y2Max = r.y1Max, r.y2Step = r.y1Step;
        break;
    case DoubleAxisLayout::DoubleXY:
        r.x2Min = block[0], r.x2Max = block[1], r.x2Step = block[2];
        r.y2Min = block[3], r.y2Max = block[4], r.y2Step = block[5];
        break;
    }
    // The axis dialogs show the data's extremes of every axis; the data view keeps the
    // plotted ranges of the first pair, as the other two-dimensional charts leave them.
    AxisProperty* axes = c.services.CurrentAxis();
    // Only a screen pass with an active chart records the extremes, so printing leaves the axis
    // property's record alone.
    if (r.axisMade && axes && c.output == ChartOutput::Screen && *c.pass.activeChart)
        axes->SetActualMinMaxValues(x1.actualMin, y1.actualMin, x1.actualMax, y1.actualMax, x2.actualMin, y2.actualMin,
                                    x2.actualMax, y2.actualMax, x1.positive, y1.positive, x2.positive, y2.positive);
    if (BXVirtualDataBase* view = c.chart.dataView)
        view->SetPlotMinMaxStepForVariables(x1.actualMin, y1.actualMin, 0, x1.actualMax, y1.actualMax, 0, r.x1Min,
                                            r.y1Min, 0, r.x1Max, r.y1Max, 0);
}

void MakeAxisPairCurrent(ChartContext& c, GraphicsPort* port, AxisProperty* axes, double xMin, double xMax, double yMin,
                         double yMax, WhichAxisAreWeGoingToDraw xSide, WhichAxisAreWeGoingToDraw ySide)
{
    // The border widens the window at both ends by a fraction of the range: 0 to 50 with a borderX
    // of 0.1 becomes -5 to 55. The window stays in force until the next call, so switch pairs
    // before placing a set's points.
    const double dx = (xMax - xMin) * c.chart.borderX, dy = (yMax - yMin) * c.chart.borderY;
    port->World(xMin - dx, yMin - dy, xMax + dx, yMax + dy);
    if (axes) port->SetAxisCoordinateSystem(axes, xSide, ySide);
}
