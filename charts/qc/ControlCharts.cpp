// The control chart 110 in its twelve kinds: the driver (screen, print and page wrapper),
// the world ranges, the subgroup frame with its four charts and the eight single-series
// charts. The arithmetic is in ControlChartRules, the drawing they share in
// ControlChartFrame.
//
// Output rules: a print, picture, PDF or copy drawing fills a scratch hit list, posts no pane
// message, records no axis rectangles, sounds no beep and answers no rule request, so the
// screen's clicks and the user's requests are left as they were.
#include "charts/qc/ControlCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/qc/ControlChartFrame.h"
#include "charts/qc/ControlChartRules.h"
#include "charts/statcharts/ChosenPicks.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The hit list the current drawing fills: the viewer's on screen, a scratch list in print.
ShortXYVectorWithDataPointer* QcctDrawingHits = nullptr;

// Both tests are needed. The first drops the marker for an undefined value even if that marker is
// an ordinary finite number, and the second drops NaN and the infinities, which the inequality
// alone would let through.
bool QccKnown(double x) { return x != UNDEFINED_VALUE && std::isfinite(x); }

// The helpers below ask ctx.output, while the driver tests its own output argument. A caller
// therefore has to set both to the same target, or beeps, hit list and rule requests would follow
// a different target from the pane messages.
bool QccScreen(ChartContext& ctx) { return ctx.output == ChartOutput::Screen; }

// The subgroups of a compact split, packed: subgroup j's defined values in row order are
// values[start[j]] .. values[start[j + 1] - 1], each with its compacted row, so the whole
// takes one entry per value however many subgroups there are.
struct QccSubgroups {
    // Values and rows run in parallel. With categories 1, 0, 1 and values 5, 6, 7, lengths is {1,
    // 2}, start is {0, 1, 3}, values is {6, 5, 7} and rows is {1, 0, 2}. start holds one entry
    // more than there are subgroups, so start[j + 1] is valid for the last one too.
    std::vector<double> values;
    std::vector<long> rows;
    std::vector<long> start;
    // These point into the buffer of values, so values must not grow or be reassigned once they
    // are set. Moving the struct keeps them good because the buffer moves along, but a copy would
    // still point into the original's buffer.
    std::vector<const double*> arrays;   // subgroup j's first value
    std::vector<long> lengths;
    // Stays false for the empty result as well, so a caller that tests it alone already turns away
    // a set without subgroups.
    bool everyOneHasValues = false;
    long Count() const { return static_cast<long>(lengths.size()); }
};

// Empty unless the set is a compact split of one variable.
QccSubgroups QccSubgroupsOf(DefinedDataArrays* data)
{
    // Builds the packing by counting sort: count per category, turn the counts into start offsets,
    // then drop the values in place. That takes two passes over the rows and keeps row order
    // inside a subgroup. An early return leaves lengths empty, which callers recognise by Count()
    // being 0.
    QccSubgroups s;
    const long groups = data ? data->GetNumberOfCategories() : 0;
    const int32_t* category = data ? data->GetCategoryOfEachObject() : nullptr;
    double** arrays = data ? data->GetDefinedDFPArrays() : nullptr;
    if (groups <= 0 || !category || !arrays || !arrays[0]) return s;
    const double* a = arrays[0];
    const long n = data->GetNumberOfDefinedObjects();
    s.lengths.assign(static_cast<size_t>(groups), 0);
    // The test here and the one in the placing pass must stay identical. A value placed but not
    // counted would run over into the next subgroup, or past the end of values for the last one.
    for (long i = 0; i < n; i++)
        if (category[i] >= 0 && category[i] < groups && QccKnown(a[i])) s.lengths[static_cast<size_t>(category[i])]++;
    // Running sum of the lengths: {2, 0, 3} gives {0, 2, 2, 5}. The final entry is the total
    // number of kept values and sizes the two parallel arrays.
    s.start.assign(static_cast<size_t>(groups) + 1, 0);
    for (long j = 0; j < groups; j++)
        s.start[static_cast<size_t>(j) + 1] = s.start[static_cast<size_t>(j)] + s.lengths[static_cast<size_t>(j)];
    s.values.resize(static_cast<size_t>(s.start.back()));
    s.rows.resize(s.values.size());
    // One write position per subgroup, beginning at its start. The last entry of start is left out
    // because it is the total and belongs to no subgroup.
    std::vector<long> at(s.start.begin(), s.start.end() - 1);
    for (long i = 0; i < n; i++)
        if (category[i] >= 0 && category[i] < groups && QccKnown(a[i])) {
            const size_t to = static_cast<size_t>(at[static_cast<size_t>(category[i])]++);
            s.values[to] = a[i];
            s.rows[to] = i;
        }
    s.everyOneHasValues = true;
    s.arrays.resize(static_cast<size_t>(groups));
    for (long j = 0; j < groups; j++) {
        // A subgroup without values gets a pointer too, but it points at the next subgroup's first
        // value or at the end of the buffer. It may be read only as far as lengths[j] allows,
        // which is not at all here.
        s.arrays[static_cast<size_t>(j)] = s.values.data() + s.start[static_cast<size_t>(j)];
        if (s.lengths[static_cast<size_t>(j)] == 0) s.everyOneHasValues = false;
    }
    return s;
}

// A stored pop-up of 0 or above 12 reads the design's kind 1.
int QccKindOf(ChartContext& ctx)
{
    const int kind = ctx.services.GetPallettesPopupMenuValue(0);
    return kind >= 1 && kind <= 12 ? kind : kQCXBarR;
}

// The slider's k, held to the slider's range (3 outside it).
double QccKSigma(ChartContext& ctx)
{
    // A value outside the range is replaced, not clamped: 4.5 gives 3 and not 4. NaN fails both
    // comparisons and so gives 3 as well.
    const double k = ctx.services.GetPallettesSliderValue(0);
    return k >= 1.5 && k <= 4 ? k : 3;
}

// The kind's stored values with the two check boxes; with beep, a check box that is on while
// its pair is incomplete beeps once for each change of the settings.
UserValues QccTheUserValues(ChartContext& ctx, int kind, bool beep)
{
    // The stored table is indexed by quantity first (mean, deviation, upper limit, lower limit)
    // and by kind second, counting from 0. Kind 7 therefore reads column 6, and a kind outside 1
    // to 12 reads column 0.
    const int at = kind >= 1 && kind <= 12 ? kind - 1 : 0;
    const auto& qc = ctx.mirrors.qualityControl;
    UserValues u;
    u.mean = qc[0][at];
    u.sd = qc[1][at];
    u.ucl = qc[2][at];
    u.lcl = qc[3][at];
    const bool meanOn = ctx.services.GetPallettesCheckBoxValue(1) == 1;
    const bool limitsOn = ctx.services.GetPallettesCheckBoxValue(2) == 1;
    const bool meanPair = QccKnown(u.mean) && QccKnown(u.sd), limitPair = QccKnown(u.ucl) && QccKnown(u.lcl);
    // Each flag means that its box is on and that both values of its pair are defined. Code that
    // has seen the flag can use the pair without testing it again; with the flag off, the stored
    // numbers may be undefined.
    u.predefined = meanOn && meanPair;
    u.userLimits = limitsOn && limitPair;
    const bool missing = (meanOn && !meanPair) || (limitsOn && !limitPair);
    // Just one caller, GetExtremeValuesForQC, can ask for the beep. The chart routines read the
    // same settings again with beep off, so the key is examined once in a drawing and not again by
    // each reader.
    if (!beep) return u;
    uint64_t* beepKey = ctx.pass.qualityControlBeepKey;
    if (!beepKey) return u;
    if (!missing) {
        *beepKey = 0;
        // The key was set back to 0 above, so if the same pair becomes incomplete again later,
        // that counts as a new change and beeps again.
        return u;
    }
    // The kind, the two boxes and the four values are folded into one number, so that a single
    // stored integer can tell whether anything changed since the last beep. Redrawing with the
    // same settings gives the same key and stays silent.
    uint64_t key = 1469598103934665603ULL;
    auto mix = [&key](uint64_t x) {
        key ^= x;
        key *= 1099511628211ULL;
    };
    mix(static_cast<uint64_t>(kind));
    mix(meanOn);
    mix(limitsOn);
    for (double x : {u.mean, u.sd, u.ucl, u.lcl}) {
        uint64_t bits = 0;
        // The bit pattern is mixed in and not the number, so an undefined or NaN value takes part
        // like any other and gives the same key on each redraw. Comparing NaN as a number would
        // report a change every time.
        std::memcpy(&bits, &x, sizeof bits);
        mix(bits);
    }
    // Setting the lowest bit keeps the key from being 0, the value that stands for nothing
    // missing. Without it, a key that happened to come out as 0 would match the cleared state and
    // the beep would be lost.
    key |= 1;
    if (key != *beepKey) {
        Core_Sys_Beep(100);
        *beepKey = key;
    }
    return u;
}

// The data view's number-to-text format set to the label variable's while the arrays are
// built, and the previous one back on every exit.
class QccLabelNumberFormat {
public:
    // The parameter hides the member of the same name, so switching the object off needs
    // this->view. A plain assignment would clear the parameter alone, and the destructor would
    // then put back a format that was never saved.
    QccLabelNumberFormat(BXVirtualDataBase* view, long variable) : view(view)
    {
        if (!view || variable < 0) {
            this->view = nullptr;
            return;
        }
        // The current format has to be read before the variable's own is set, since these two
        // members are the sole record of what the destructor puts back.
        view->GetTheNumericFormatForDFPVariablesInStrings(&format, &decimals);
        BXNumericFormat f = 0;
        unsigned d = 0;
        view->GetDFPFormatForVariable(variable, &f, &d);
        view->SetTheNumericFormatForDFPVariablesInStrings(f, static_cast<int>(d));
    }
    ~QccLabelNumberFormat()
    {
        if (view) view->SetTheNumericFormatForDFPVariablesInStrings(format, static_cast<int>(decimals));
    }
    // A copy would restore the saved format a second time when it is destroyed, possibly over a
    // format set in between.
    QccLabelNumberFormat(const QccLabelNumberFormat&) = delete;
    QccLabelNumberFormat& operator=(const QccLabelNumberFormat&) = delete;

private:
    BXVirtualDataBase* view;
    BXNumericFormat format = 0;
    unsigned decimals = 0;
};

// The frame of one routine over the viewer's state.
ControlChartFrame QccFrameOf(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin,
                          double yMax, int axisMode)
{
    // Axis mode and axis record are kept in step here: either the mode is not 0 and the frame
    // asked for the current axis, or an incomplete axis has turned the mode back to 0 and the
    // record to null. Code that passes the mode on should take it from the frame and not from its
    // own argument, as the subgroup frame does.
    ControlChartFrame f;
    f.context = &ctx;
    f.port = port;
    f.xMin = xMin;
    f.xMax = xMax;
    f.yMin = yMin;
    f.yMax = yMax;
    f.axisMode = axisMode;
    f.axes = axisMode != 0 ? ctx.services.CurrentAxis() : nullptr;
    if (f.axes && !f.axes->HasAllFourItems()) {
        f.axes = nullptr;
        f.axisMode = 0;
    }
    f.screen = QccScreen(ctx);
    return f;
}

// The pointer is set by the driver just around the call of a chart routine. A routine called from
// elsewhere finds it null and uses the window's own list on screen, or none at all in a print.
ShortXYVectorWithDataPointer* QccHitsOf(ChartContext& ctx)
{
    if (QcctDrawingHits) return QcctDrawingHits;
    return QccScreen(ctx) ? ctx.window.hitList : nullptr;
}

// Rule requests are answered by a screen drawing of the active chart only.
bool QccAnswersRequests(ChartContext& ctx) { return QccScreen(ctx) && ctx.pass.activeChart && *ctx.pass.activeChart; }

// The sample-order series of one array: sample i at i + 1.5.
std::vector<ControlPoint> QccSamplePoints(const double* y, long n, long first = 0)
{
    std::vector<ControlPoint> points;
    // Held at 0 because n - first can be negative, and a negative count turned into size_t would
    // ask for an enormous reserve.
    points.reserve(static_cast<size_t>(std::max(0L, n - first)));
    for (long i = first; i < n; i++) points.push_back({static_cast<double>(i) + 1.5, y[i], i});
    return points;
}

// With limits that vary from sample to sample no single number is true of the whole line, so the
// label then carries the name alone.
std::string QccLimitLabel(const char* name, bool constant, double value)
{
    return constant ? std::string(name) + " = " + ControlNumberText(value) : std::string(name);
}

// ---- the driver

struct QccAxisRanges {
    double xMin = 0, xMax = 1, xStep = 1, yMin = 0, yMax = 1, yStep = 0.1;
};

// The range goes to the axis service by address, so what is in r after the call is what the
// drawing must use. The logarithmic limits are worked out beforehand from the range as it stands
// on entry. The data extremes travel separately because the lag plot's axis range is wider than
// its data. The result is the axis mode handed to the chart routines.
int QccAskForTheAxes(ChartContext& ctx, QccAxisRanges* r, double dataXMin, double dataXMax, double dataYMin,
                  double dataYMax)
{
    double xl0 = 0, xl1 = 0, yl0 = 0, yl1 = 0;
    GetPolishedMinMaxValuesForLogScale(r->xMin, r->xMax, r->yMin, r->yMax, &xl0, &xl1, &yl0, &yl1);
    return ctx.services.GetNewAxisPropertyForBinaryAxis(&r->xMin, &r->xMax, &r->xStep, &r->yMin, &r->yMax, &r->yStep,
                                                        &xl0, &xl1, &yl0, &yl1, dataXMin, dataXMax, dataYMin, dataYMax,
                                                        1, -1, nullptr);
}

using QccSeriesRoutine = void (*)(ChartContext&, GraphicsPort*, double, double, double, double, DefinedDataArrays*,
                                  int);

// Serves kinds 5 to 12. The four subgroup kinds return from the driver before this is reached; if
// one were passed here it would fall into the default and be drawn as a lag plot.
QccSeriesRoutine QccRoutineOf(int kind)
{
    switch (kind) {
    case kQCLeveyJennings: return &PlotLeveyJenkinsChart;
    case kQCIndividuals: return &PlotIndividualMeasurementsChart;
    case kQCMovingRange: return &PlotMovingRangeMeasurementsChart;
    case kQCp: return &PlotQC_p_Chart;
    case kQCnp: return &PlotQC_np_Chart;
    case kQCc: return &PlotQC_c_Chart;
    case kQCu: return &PlotQC_u_Chart;
    default: return &PlotQC_Lag_Plot_Chart;
    }
}

}  // namespace

// Both branches go through the same order: build the data, move the port onto the chart, find the
// range, let the axis service adjust it, get a hit list and call the drawing routine. The range
// has to come before the axis question, and the hit list needs the number of objects. The data set
// belongs to this function and is deleted on each way out once it is built.
void QccDrawTheQualityControlChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    SeriesLookBackup backup(ctx);
    // A drawing that ends early leaves no clickable point of the last one behind.
    if (screen) (void)ctx.services.TheChartHitList(1, output);
    if (!ThePicksCanBeDrawn(ctx, ctx.chart.picks, 1, port)) return;
    const int kind = QccKindOf(ctx);
    int32_t* picks = ctx.chart.picks;
    DefinedDataArrays* data = nullptr;
    QccAxisRanges r;
    // In this branch both the list and the data set are owned here, so each return after they
    // exist has to release both. The list is freed with delete[], which is why the one-entry
    // replacement is made with new[] even for a single value.
    if (kind <= kQCStdDev) {
        long length = 0;
        long* list = ctx.services.GetViewerToolsSelectionList(0, &length);
        if (!list || length <= 0) {
            // Chart 110 has no cell of the chart-type grid, so a chart read from a file or
            // asked for by the analyser may have no list of its own: its X pick serves.
            delete[] list;
            list = new (std::nothrow) long[1]{picks[0]};
            length = 1;
        }
        if (!list) return;
        // Just the first entry of the list is charted; the subgroups come from splitting that
        // variable by picks[2]. Without a variable to split by, no data is built and the drawing
        // ends like one with no valid data.
        int32_t first = static_cast<int32_t>(list[0]);
        data = picks[2] >= 0 ? view->BuildDefinedDFPArraysSplitByVariableCompact(&first, 1, picks[2],
                                                                                    ctx.chart.nameVariable)
                             : nullptr;
        if (data && data->GetNumberOfDefinedObjects() < 1) {
            delete data;
            data = nullptr;
        }
        if (!data) {
            delete[] list;
            if (screen) ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
            return;
        }
        ctx.services.MoveThePortOntoTheChart(port, output);
        if (!GetExtremeValuesForQC(ctx, &r.xMin, &r.xMax, &r.yMin, &r.yMax, &r.xStep, &r.yStep, data)) {
            delete data;
            delete[] list;
            if (screen) ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
            return;
        }
        const int axisMode = QccAskForTheAxes(ctx, &r, r.xMin, r.xMax, r.yMin, r.yMax);
        ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(data->GetNumberOfDefinedObjects(), output);
        SeriesHitListRelease release{ctx, hits};
        if (hits) {
            // The pointer is cleared again directly after the call. If it stayed set, a later call
            // of a chart routine from outside the driver would write into this drawing's list and
            // not the one that belongs to it.
            QcctDrawingHits = hits;
            if (!DrawTheQC_ANALYSISByGroupEtc(ctx, port, r.xMin, r.xMax, r.yMin, r.yMax, r.xStep, r.yStep, data, list,
                                                 axisMode))
                SendCharMessage("Plot failed");
            QcctDrawingHits = nullptr;
        }
        delete data;
        delete[] list;
        return;
    }
    // Kinds 5 to 12: one series (and the sample sizes of the attribute charts).
    const bool attribute = kind >= kQCp && kind <= kQCu;
    // For kinds 5 to 11 picks[2] supplies the sample labels and must be chosen. The attribute
    // charts also need picks[1] for their sample sizes. The lag plot shows no labels and can do
    // without both.
    if (kind != kQCLag && (picks[2] < 0 || (attribute && picks[1] < 0))) return TellThePaneOnScreen(ctx.services, screen, PaneInsufficientSelections, port);
    {
        // The inner block ends the life of this object as soon as the arrays are built, so the
        // label format is in force for the build and gone again before the drawing starts. The lag
        // plot passes a null view, which makes the object do nothing.
        QccLabelNumberFormat format(kind == kQCLag ? nullptr : view, picks[2]);
        int32_t variables[2] = {picks[0], picks[1]};
        data = view->BuildDefinedDFPArrays(nullptr, -1, variables, attribute ? 2 : 1, attribute ? 223 : 1, 1,
                                           kind == kQCLag ? -1 : picks[2]);
    }
    if (data && data->GetNumberOfDefinedObjects() < 1) {
        delete data;
        data = nullptr;
    }
    if (!data) return;
    ctx.services.MoveThePortOntoTheChart(port, output);
    const long n = data->GetNumberOfDefinedObjects();
    double dataMin = 0, dataMax = 0;
    if (kind == kQCLag) {
        const double* x = data->GetDefinedDFPArrays()[0];
        // The extremes start crossed over, so a series without a finite value leaves low above
        // high. The test after the loop uses that to recognise it, with no separate count.
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (long i = 0; i < n; i++)
            if (std::isfinite(x[i])) {
                low = std::min(low, x[i]);
                high = std::max(high, x[i]);
            }
        if (!(low <= high)) {
            delete data;
            return;
        }
        dataMin = low;
        dataMax = high;
        // A constant series has no extent to scale. If every value is 7, the scaler is given 6 to
        // 8, while dataMin and dataMax keep the true 7 for the axis service.
        if (!(high > low)) {
            low -= 1;
            high += 1;
        }
        double a = low, b = high, step = (high - low) / 10;
        AutoAxis scaler;
        scaler.get_autorange(low, high, &a, &b, &step);
        // The scaler's answer is used only if it is finite, rising and has a positive step. The
        // test is written as a negated condition so that a NaN step fails it too. The fallback is
        // the plain data range in ten steps; 6 to 8 would get a step of 0.2.
        if (!(std::isfinite(a) && std::isfinite(b) && a < b && step > 0)) {
            a = low;
            b = high;
            step = (high - low) / 10;
        }
        // Both axes take one range because x and y of a lag point come from the same series, a
        // value and the one after it. Separate ranges would distort the slope of the cloud.
        r.xMin = r.yMin = a;
        r.xMax = r.yMax = b;
        r.xStep = r.yStep = step;
    } else {
        if (!GetExtremeValuesForQC(ctx, &r.xMin, &r.xMax, &r.yMin, &r.yMax, &r.xStep, &r.yStep, data)) {
            delete data;
            return;
        }
        dataMin = r.yMin;
        dataMax = r.yMax;
    }
    // The lag plot reports the true extremes of its data, as its axis range has been rounded
    // outwards. The other kinds report the rounded chart range itself, which has to hold limits
    // and lines as well as data.
    const int axisMode = kind == kQCLag ? QccAskForTheAxes(ctx, &r, dataMin, dataMax, dataMin, dataMax)
                                        : QccAskForTheAxes(ctx, &r, r.xMin, r.xMax, r.yMin, r.yMax);
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(n, output);
    SeriesHitListRelease release{ctx, hits};
    if (hits) {
        QcctDrawingHits = hits;
        QccRoutineOf(kind)(ctx, port, r.xMin, r.xMax, r.yMin, r.yMax, data, axisMode);
        QcctDrawingHits = nullptr;
    }
    delete data;
}


// ---- world ranges

int CalculateStatAndActualYExtremalValuesForXbar_R_S_QCChart(ChartContext& ctx, int kind, int predefined,
                                                                                  double* yMin, double* yMax,
                                                                                  DefinedDataArrays* data)
{
    // A subgroup without a defined value has no statistics: no chart.
    const QccSubgroups s = QccSubgroupsOf(data);
    const long groups = s.Count();
    if (groups <= 0 || !s.everyOneHasValues) return 0;
    const std::vector<SubgroupStatistics> stats = SubgroupStatisticsOf(s.arrays.data(), groups, s.lengths.data());
    UserValues user = QccTheUserValues(ctx, QccKindOf(ctx), false);
    // The argument can switch the user's values off but not on: they still need their check box
    // and a complete pair. A caller passing 1 with an incomplete pair gets the range of the data's
    // own statistics.
    user.predefined = predefined != 0 && user.predefined;
    const double grand = GrandMeanOfSubgroups(s.arrays.data(), groups, s.lengths.data());
    return SubgroupYRange(kind, stats, grand, QccKSigma(ctx), user, yMin, yMax) ? 1 : 0;
}

// The outputs are written after the last point of failure, so a result of 0 leaves the caller's
// numbers untouched. The lag plot is refused here because the driver works out its range, the same
// for both axes, by itself.
int GetExtremeValuesForQC(ChartContext& ctx, double* xMin, double* xMax, double* yMin, double* yMax,
                                                  double* xStep, double* yStep, DefinedDataArrays* data)
{
    if (!data) return 0;
    const int kind = QccKindOf(ctx);
    if (kind == kQCLag) return 0;
    const UserValues user = QccTheUserValues(ctx, kind, QccScreen(ctx));
    const long n = data->GetNumberOfDefinedObjects();
    double lo = 0, hi = 0;
    // One position per sample, or per subgroup for kinds 1 to 4. Positions stand at i + 1.5 in a
    // range from 1 to count + 1, so five samples lie at 1.5 to 5.5 between 1 and 6, with half a
    // unit free at each end.
    long count = n;
    if (kind <= kQCStdDev) {
        count = data->GetNumberOfCategories();
        if (!CalculateStatAndActualYExtremalValuesForXbar_R_S_QCChart(ctx, kind, user.predefined ? 1 : 0, &lo, &hi,
                                                                      data))
            return 0;
    } else {
        double** arrays = data->GetDefinedDFPArrays();
        const long variables = data->GetNumberOfDefinedVariables();
        const double* second = variables > 1 ? arrays[1] : nullptr;
        // The attribute kinds read the second array as sample sizes and cannot work without it.
        // For the kinds below them the second array is optional, and null is passed on.
        if (kind >= kQCp && !second) return 0;
        const bool proportions = ctx.services.GetPallettesCheckBoxValue(3) == 1;
        if (!SeriesYRange(kind, arrays[0], second, n, QccKSigma(ctx), proportions, user, &lo, &hi))
            return 0;
    }
    *xMin = 1;
    *xStep = 1;
    *xMax = static_cast<double>(count) + 1;
    RoundTheControlChartRange(&lo, &hi, yStep);
    *yMin = lo;
    *yMax = hi;
    return 1;
}

// ---- the subgroup frame

int DrawTheQC_ANALYSISByGroupEtc(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin,
                                                         double yMax, double xStep, double yStep,
                                                         DefinedDataArrays* data, long*, int axisMode)
{
    // Draws the outer frame, settles the order of the subgroups and leaves the rest to one of the
    // four chart routines. The checks that return 0 come before BeginTheControlChart, so a frame
    // that has been begun also reaches EndTheControlChart.
    if (!port || !data) return 0;
    const int kind = QccKindOf(ctx);
    if (!data->GetCategoryOfEachObject() && QccScreen(ctx)) Core_Sys_Beep(100);
    const QccSubgroups subgroups = QccSubgroupsOf(data);
    const long count = subgroups.Count();
    if (count <= 0) return 0;
    ControlChartFrame f = QccFrameOf(ctx, port, xMin, xMax, yMin, yMax, axisMode);
    f.xStep = xStep;
    f.yStep = yStep;
    const char* suffix = kind == kQCRange ? " Range" : kind == kQCStdDev ? " Std. Dev." : " Mean";
    BeginTheControlChart(&f, ControlTitles::Subgroup, suffix);
    // The display order.
    std::vector<int32_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    char** names = data->GetPointerToCatNameList();
    int sort = ctx.services.GetPallettesPopupMenuValue(1);
    BXVirtualDataBase* view = ctx.chart.dataView;
    const int32_t* firsts = data->GetPointerToFirstOccurenceList();
    // Sorts 4 and 5 go by the value of the grouping variable, rising and falling. That needs
    // numbers, so a text variable, or a missing list of first rows, turns them into the sorts by
    // name, 4 into 2 and 5 into 3.
    if (sort == 4 || sort == 5) {
        const bool text = !view || ctx.chart.picks[2] < 0 ||
                          view->GetVariableMenuIntegerTypeNumFromVariableList(ctx.chart.picks[2]) == kMenuText;
        if (!text && firsts) {
            std::vector<double> keys(static_cast<size_t>(count));
            // The rows of one subgroup share its category, so the value in the row where the
            // category first occurs can serve as the key for the whole subgroup.
            for (long j = 0; j < count; j++)
                keys[static_cast<size_t>(j)] = view->GetValue(firsts[j], ctx.chart.picks[2]);
            SortDPFVectorIndex(keys.data(), order.data(), static_cast<int32_t>(count));
            if (sort == 5) InvertSortIndexList(order.data(), static_cast<int32_t>(count));
            // Marks the order as settled. The sort by name below would otherwise have to be kept
            // from running over the numeric order, where "10" comes before "9".
            sort = 0;
        } else {
            sort = sort == 4 ? 2 : 3;
        }
    }
    if ((sort == 2 || sort == 3) && names) {
        if (ctx.services.GetPallettesCheckBoxValue(0) == 1)
            SortCharStringVectorIndexCaseSensitive(names, order.data(), static_cast<int32_t>(count));
        else
            SortCharStringVectorIndexCompareUpperCase(names, order.data(), static_cast<int32_t>(count));
        if (sort == 3) InvertSortIndexList(order.data(), static_cast<int32_t>(count));
    }
    // Equal sizes: every subgroup as many defined values as the first.
    const std::vector<SubgroupStatistics> stats =
        SubgroupStatisticsOf(subgroups.arrays.data(), count, subgroups.lengths.data());
    // Counts defined values, not rows: sizes 5, 5, 4 give 0, and so do three subgroups of five
    // rows if one value is undefined. The flag is passed to SubgroupChartLimits, where it bears on
    // whether one pair of limits can serve the whole chart.
    unsigned char equal = 1;
    for (const SubgroupStatistics& g : stats)
        if (g.n != stats[0].n) equal = 0;
    // The chart routines take the order as long, which can be wider than the 32-bit entries the
    // sorting functions need. The list is therefore copied entry by entry and not cast.
    std::vector<long> display(order.begin(), order.end());
    switch (kind) {
    case kQCXBarR: DrawXBarRChart(ctx, port, display.data(), data, equal, f.axisMode, xMin, yMin, xMax, yMax); break;
    case kQCXBarS: DrawXBarSChart(ctx, port, display.data(), data, equal, f.axisMode, xMin, yMin, xMax, yMax); break;
    case kQCRange: DrawRChart(ctx, port, display.data(), data, equal, f.axisMode, xMin, yMin, xMax, yMax); break;
    case kQCStdDev: DrawSChart(ctx, port, display.data(), data, equal, f.axisMode, xMin, yMin, xMax, yMax); break;
    default: break;
    }
    EndTheControlChart(&f);
    return 1;
}

namespace {

// Zones (when asked), the centre line and, when the chart has them, the two limits, each
// with its value.
void QccDrawTheConstantLines(ControlChartFrame* f, const CentreAndLimits& c, const ControlZones& zones,
                             bool bands)
{
    // The bands go first so that the lines and labels drawn afterwards lie on top of them. When
    // the limits do not exist the zones built from them are undefined, so a caller must ask for
    // bands only if c.limits is set, or pass false.
    if (bands) DrawTheZoneBands(f, zones);
    DrawTheReferenceLine(f, c.centre, kCentreLineSlot);
    DrawTheLineLabel(f, c.centre, "Avg = " + ControlNumberText(c.centre));
    if (!c.limits) return;
    DrawTheReferenceLine(f, c.ucl, kLimitLineSlot);
    DrawTheLineLabel(f, c.ucl, "UCL = " + ControlNumberText(c.ucl), LabelSide::Upper);
    DrawTheReferenceLine(f, c.lcl, kLimitLineSlot);
    DrawTheLineLabel(f, c.lcl, "LCL = " + ControlNumberText(c.lcl), LabelSide::Lower);
}

// The four subgroup charts: statistics, zones, centre line, limits, series, labels and,
// for the X-bar charts, the WECO request.
void QccDrawTheSubgroupChart(ChartContext& ctx, int kind, GraphicsPort* port, const long* order,
                          DefinedDataArrays* data, bool equal, int axisMode, double xMin, double yMin, double xMax,
                          double yMax)
{
    if (!port || !data || !order) return;
    const QccSubgroups s = QccSubgroupsOf(data);
    const long groups = s.Count();
    if (groups <= 0) return;
    ControlChartFrame f = QccFrameOf(ctx, port, xMin, xMax, yMin, yMax, axisMode);
    // This is a second frame beside the one begun in DrawTheQC_ANALYSISByGroupEtc, and
    // BeginTheControlChart is not called on it. The world lengths therefore have to be set here;
    // without w3 the step lines would be built with an unset width.
    f.w2 = port->GetWorldLengthInXFromPointsIntX(2);
    f.w3 = port->GetWorldLengthInXFromPointsIntX(3);
    const double k = QccKSigma(ctx);
    const std::vector<SubgroupStatistics> stats = SubgroupStatisticsOf(s.arrays.data(), groups, s.lengths.data());
    const UserValues user = QccTheUserValues(ctx, kind, false);
    const SubgroupChart c =
        SubgroupChartLimits(kind, stats, GrandMeanOfSubgroups(s.arrays.data(), groups, s.lengths.data()), k, equal,
                            user.predefined, user.mean, user.sd);
    const bool xbar = kind == kQCXBarR || kind == kQCXBarS;
    // Built from the single pair of limits, which exists only when the limits are constant. With
    // unequal subgroups these zones mean nothing, and both uses of them below, the bands and the
    // WECO check, test c.constant first.
    const ControlZones zones = SubgroupControlZones(c.centre, c.ucl, c.lcl);
    // The R and S charts with the user's mean and deviation in use draw those as their centre
    // and constant limits, as the range was made for them rather than for the data's own.
    const bool theUsers = user.predefined && !xbar;
    if (theUsers) {
        const CentreAndLimits u = PredefinedChartLimits(user.mean, user.sd, k);
        QccDrawTheConstantLines(&f, u, ControlZonesInThirds(u.centre, u.ucl, u.lcl), false);
    } else {
        if (xbar && c.constant && ctx.services.GetPallettesPopupMenuValue(2) == 2) DrawTheZoneBands(&f, zones);
        DrawTheReferenceLine(&f, c.centre, kCentreLineSlot);
        DrawTheLineLabel(&f, c.centre, "Avg = " + ControlNumberText(c.centre));
    }
    // The user's limits come in addition to the chart's own lines and do not replace them. That is
    // why their labels say "(User)" and why this is not part of the choice before or after it.
    if (user.userLimits) {
        DrawTheReferenceLine(&f, user.ucl, kLimitLineSlot);
        DrawTheLineLabel(&f, user.ucl, "UCL (User)", LabelSide::Upper);
        DrawTheReferenceLine(&f, user.lcl, kLimitLineSlot);
        DrawTheLineLabel(&f, user.lcl, "LCL (User)", LabelSide::Lower);
    }
    if (!theUsers && c.constant) {
        DrawTheReferenceLine(&f, c.ucl, kLimitLineSlot);
        DrawTheLineLabel(&f, c.ucl, QccLimitLabel("UCL", true, c.ucl), LabelSide::Upper);
        DrawTheReferenceLine(&f, c.lcl, kLimitLineSlot);
        DrawTheLineLabel(&f, c.lcl, QccLimitLabel("LCL", true, c.lcl), LabelSide::Lower);
    } else if (!theUsers) {
        // Upper side first, then lower. The levels are indexed by subgroup and the positions by
        // display order: with order {2, 0, 1}, subgroup 2's limit stands at x = 1.5. Subgroups
        // without a limit are left out, so the label goes to the last position that has one, not
        // simply the last position.
        for (int side = 0; side < 2; side++) {
            const std::vector<double>& level = side == 0 ? c.upper : c.lower;
            std::vector<std::pair<double, double>> qualifying;
            for (long p = 0; p < groups; p++)
                if (QccKnown(level[static_cast<size_t>(order[p])]))
                    qualifying.emplace_back(static_cast<double>(p) + 1.5, level[static_cast<size_t>(order[p])]);
            if (qualifying.empty()) continue;
            DrawTheSlotPolyline(&f, SubgroupStepLine(qualifying, f.w3), kLimitLineSlot);
            DrawTheLineLabel(&f, qualifying.back().second, side == 0 ? "UCL" : "LCL",
                             side == 0 ? LabelSide::Upper : LabelSide::Lower);
        }
    }
    // Every object at its subgroup's point; the line through the subgroups in order.
    std::vector<ControlPoint> objects;
    // Two lists with different lengths: line has one vertex per subgroup, while objects has one
    // entry per defined value, all at the subgroup's plotted y. Through the rows in objects, a
    // point in the hit list leads back to each of the values behind it.
    std::vector<std::pair<double, double>> line;
    for (long p = 0; p < groups; p++) {
        const long g = order[p];
        const double x = static_cast<double>(p) + 1.5, y = c.plotted[static_cast<size_t>(g)];
        line.emplace_back(x, QccKnown(y) ? y : UNDEFINED_VALUE);
        for (long i = s.start[static_cast<size_t>(g)]; i < s.start[static_cast<size_t>(g) + 1]; i++)
            objects.push_back({x, y, s.rows[static_cast<size_t>(i)]});
    }
    DrawTheControlSeries(&f, data, QccHitsOf(ctx), objects, line, data->GetPointerToCatNameList(), groups, order);
    // The WECO request of the X-bar charts.
    int32_t& request = ctx.pass.actionRequests->controlChart[0];
    if (xbar && request && QccAnswersRequests(ctx)) {
        if (c.constant) {
            std::vector<double> means;
            // The rules look at runs of neighbouring points, so the means have to be passed in the
            // order shown. Sorting the chart differently can therefore change which rule fires.
            for (long p = 0; p < groups; p++) means.push_back(c.plotted[static_cast<size_t>(order[p])]);
            const RuleOutcome outcome = WecoCheck(means.data(), static_cast<long>(means.size()), zones);
            QueueTheRuleTable(ctx, "WECO Procedure Warning Rules", &outcome, &request);
        } else {
            const RuleOutcome outcome{nullptr, "Not tested: the rules need equal subgroup sizes"};
            QueueTheRuleTable(ctx, "WECO Procedure Unavailable (Unequal Subgroup Sizes)", &outcome, &request);
        }
    }
}

}  // namespace

void DrawXBarRChart(ChartContext& ctx, GraphicsPort* port, long* order, DefinedDataArrays* data,
                                            unsigned char equal, int axisMode, double xMin, double yMin, double xMax,
                                            double yMax)
{
    QccDrawTheSubgroupChart(ctx, kQCXBarR, port, order, data, equal != 0, axisMode, xMin, yMin, xMax, yMax);
}

void DrawXBarSChart(ChartContext& ctx, GraphicsPort* port, long* order, DefinedDataArrays* data,
                                            unsigned char equal, int axisMode, double xMin, double yMin, double xMax,
                                            double yMax)
{
    QccDrawTheSubgroupChart(ctx, kQCXBarS, port, order, data, equal != 0, axisMode, xMin, yMin, xMax, yMax);
}

void DrawRChart(ChartContext& ctx, GraphicsPort* port, long* order, DefinedDataArrays* data, unsigned char equal,
                                        int axisMode, double xMin, double yMin, double xMax, double yMax)
{
    QccDrawTheSubgroupChart(ctx, kQCRange, port, order, data, equal != 0, axisMode, xMin, yMin, xMax, yMax);
}

void DrawSChart(ChartContext& ctx, GraphicsPort* port, long* order, DefinedDataArrays* data, unsigned char equal,
                                        int axisMode, double xMin, double yMin, double xMax, double yMax)
{
    QccDrawTheSubgroupChart(ctx, kQCStdDev, port, order, data, equal != 0, axisMode, xMin, yMin, xMax, yMax);
}

// ---- the single-series charts

namespace {

void QccDrawTheAttributeChart(ChartContext& ctx, int kind, GraphicsPort* port, double xMin, double xMax,
                           double yMin, double yMax, DefinedDataArrays* data, int axisMode)
{
    if (!port || !data) return;
    ControlChartFrame f = QccFrameOf(ctx, port, xMin, xMax, yMin, yMax, axisMode);
    BeginTheControlChart(&f, ControlTitles::SampleOrder);
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    if (n <= 0 || !arrays || data->GetNumberOfDefinedVariables() < 2) {
        // The frame has already been begun, so it is ended even with nothing to draw inside it.
        EndTheControlChart(&f);
        return;
    }
    const double* d = arrays[0];
    const double* sizes = arrays[1];
    const double k = QccKSigma(ctx);
    AttributeChart a;
    if (!AttributeChartLimits(kind, d, sizes, n, k, ctx.services.GetPallettesCheckBoxValue(3) == 1, &a)) {
        if (f.screen) ctx.services.DrawViewerGraphPaneTips(PaneNegativeOrZeroIllegalValues, port);
        port->EndDrawing();
        return;
    }
    if (a.proportionsRejected && f.screen) Core_Sys_Beep(100);
    const bool bands = kind == kQCnp && ctx.services.GetPallettesPopupMenuValue(2) == 2;
    // The user's mean and deviation, when in use, give constant limits in the plotted units,
    // as the range was made for them rather than for the data's own per-sample limits.
    const UserValues user = QccTheUserValues(ctx, kind, false);
    if (user.predefined) {
        const CentreAndLimits c = PredefinedChartLimits(user.mean, user.sd, k);
        QccDrawTheConstantLines(&f, c, ControlZonesInThirds(c.centre, c.ucl, c.lcl), bands);
    } else {
        // The np limits depend on the sample size, so zones exist only when the sizes agree, and
        // then the first size speaks for all of them. The user's constant limits above need no
        // such condition.
        if (bands && a.constantSizes) DrawTheZoneBands(&f, NpChartZones(a, sizes[0], k));
        DrawTheReferenceLine(&f, a.centre, kCentreLineSlot);
        DrawTheLineLabel(&f, a.centre, "Avg = " + ControlNumberText(a.centre));
    }
    // Runs once for the upper and once for the lower limits, and not at all when the user's values
    // have already supplied the lines. level.back() relies on n being above 0, which was checked
    // at the start; it places the label at the last sample's limit.
    for (int side = 0; side < 2 && !user.predefined; side++) {
        const std::vector<double>& level = side == 0 ? a.ucl : a.lcl;
        const auto line = kind == kQCnp ? NpStepLine(level.data(), n, f.w3, xMin, xMax)
                                        : SampleStepLine(level.data(), n, f.w3);
        DrawTheSlotPolyline(&f, line, kLimitLineSlot);
        DrawTheLineLabel(&f, level.back(), QccLimitLabel(side == 0 ? "UCL" : "LCL", a.constantSizes, level.back()),
                         side == 0 ? LabelSide::Upper : LabelSide::Lower);
    }
    const std::vector<ControlPoint> points = QccSamplePoints(a.plotted.data(), n);
    DrawTheControlSeries(&f, data, QccHitsOf(ctx), points, LineOfThePoints(points), data->GetDefinedObjectNames(), n);
    EndTheControlChart(&f);
}

}  // namespace

void PlotQC_p_Chart(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                                            DefinedDataArrays* data, int axisMode)
{
    QccDrawTheAttributeChart(ctx, kQCp, port, xMin, xMax, yMin, yMax, data, axisMode);
}

void PlotQC_np_Chart(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                                             DefinedDataArrays* data, int axisMode)
{
    QccDrawTheAttributeChart(ctx, kQCnp, port, xMin, xMax, yMin, yMax, data, axisMode);
}

void PlotQC_c_Chart(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                                            DefinedDataArrays* data, int axisMode)
{
    QccDrawTheAttributeChart(ctx, kQCc, port, xMin, xMax, yMin, yMax, data, axisMode);
}

void PlotQC_u_Chart(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                                            DefinedDataArrays* data, int axisMode)
{
    QccDrawTheAttributeChart(ctx, kQCu, port, xMin, xMax, yMin, yMax, data, axisMode);
}

namespace {

// Individuals (moving = false) and moving range.
void QccDrawTheMeasurementChart(ChartContext& ctx, bool moving, GraphicsPort* port, double xMin, double xMax,
                             double yMin, double yMax, DefinedDataArrays* data, int axisMode)
{
    if (!port || !data) return;
    ControlChartFrame f = QccFrameOf(ctx, port, xMin, xMax, yMin, yMax, axisMode);
    BeginTheControlChart(&f, ControlTitles::SampleOrder);
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    if (n <= 0 || !arrays) {
        EndTheControlChart(&f);
        return;
    }
    const double* x = arrays[0];
    const double k = QccKSigma(ctx);
    // The user's mean and deviation, when in use, give the chart its centre and limits, as
    // the range it is drawn in was made for them rather than for the data's own.
    const UserValues user = QccTheUserValues(ctx, moving ? kQCMovingRange : kQCIndividuals, false);
    // The user's pair takes precedence for both charts. Otherwise the data decide, and with a
    // single value just a centre may come back, which c.limits tells.
    const CentreAndLimits c = user.predefined ? PredefinedChartLimits(user.mean, user.sd, k)
                              : moving        ? MovingRangeChartLimits(x, n, k)
                                              : IndividualsChartLimits(x, n, k);
    // Computed even when the limits do not exist; the results are then unusable, and both the
    // bands and the rule check ask c.limits before using them.
    const ControlZones zones = ControlZonesInThirds(c.centre, c.ucl, c.lcl);
    QccDrawTheConstantLines(&f, c, zones, c.limits && ctx.services.GetPallettesPopupMenuValue(2) == 2);
    std::vector<double> plotted(x, x + n);
    if (moving) {
        const std::vector<double> ranges = MovingRanges(x, n);
        // Sample 0 has no predecessor and so no range, and the ranges move up by one to stand at
        // the later sample of their pair. Values 4, 7, 5 have the ranges 3 and 2, so plotted is
        // {undefined, 3, 2} and the points lie at x = 2.5 and 3.5.
        plotted.assign(static_cast<size_t>(n), UNDEFINED_VALUE);
        for (size_t i = 0; i < ranges.size(); i++) plotted[i + 1] = ranges[i];
    }
    const std::vector<ControlPoint> points = QccSamplePoints(plotted.data(), n, moving ? 1 : 0);
    DrawTheControlSeries(&f, data, QccHitsOf(ctx), points, LineOfThePoints(points), data->GetDefinedObjectNames(), n);
    EndTheControlChart(&f);
    int32_t& request = ctx.pass.actionRequests->controlChart[0];
    if (request && QccAnswersRequests(ctx)) {
        if (!c.limits) {
            QueueTheRuleTable(ctx, "WECO Procedure Unavailable (No Stats)", nullptr, &request);
        } else {
            // For moving ranges the check starts one entry in and takes n - 1 values, which keeps
            // the undefined first slot out of the runs.
            const RuleOutcome outcome = WecoCheck(plotted.data() + (moving ? 1 : 0), moving ? n - 1 : n, zones);
            QueueTheRuleTable(ctx, "WECO Procedure Warning Rules", &outcome, &request);
        }
    }
}

}  // namespace

void PlotIndividualMeasurementsChart(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax,
                                                             double yMin, double yMax, DefinedDataArrays* data,
                                                             int axisMode)
{
    QccDrawTheMeasurementChart(ctx, false, port, xMin, xMax, yMin, yMax, data, axisMode);
}

void PlotMovingRangeMeasurementsChart(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax,
                                                              double yMin, double yMax, DefinedDataArrays* data,
                                                              int axisMode)
{
    QccDrawTheMeasurementChart(ctx, true, port, xMin, xMax, yMin, yMax, data, axisMode);
}

void PlotLeveyJenkinsChart(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin,
                                                   double yMax, DefinedDataArrays* data, int axisMode)
{
    if (!port || !data) return;
    ControlChartFrame f = QccFrameOf(ctx, port, xMin, xMax, yMin, yMax, axisMode);
    BeginTheControlChart(&f, ControlTitles::SampleOrder);
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    if (n <= 0 || !arrays) {
        EndTheControlChart(&f);
        return;
    }
    const double* first = arrays[0];
    const double* second = data->GetNumberOfDefinedVariables() > 1 ? arrays[1] : nullptr;
    const double k = QccKSigma(ctx);
    // The user's mean and deviation, when in use, give the lines, as the range was made for
    // them; the rules then judge the run by them too.
    const UserValues user = QccTheUserValues(ctx, kQCLeveyJennings, false);
    // The present Y range is passed along because, without statistics, some of the lines are
    // placed at its ends. The user's lines need neither the data nor the range.
    const LeveyJenningsLines l = user.predefined ? LeveyJenningsLinesAbout(user.mean, user.sd, k)
                                                 : LeveyJenningsChartLines(first, second, n, k, yMin, yMax);
    const int show = ctx.services.GetPallettesPopupMenuValue(2);
    if (l.statistics && (show == 2 || show == 3)) {
        // The thirds are carried over by hand because the chart already has them: the one-third
        // lines are the B boundaries and the two-thirds lines the A boundaries. Bands and dashed
        // lines therefore fall on the same levels.
        ControlZones z;
        z.centre = l.mean;
        z.ucl = l.ucl;
        z.lcl = l.lcl;
        z.upperA = l.upperTwoThirds;
        z.lowerA = l.lowerTwoThirds;
        z.upperB = l.upperThird;
        z.lowerB = l.lowerThird;
        DrawTheZoneBands(&f, z);
    }
    // Lines: mean, limits, then the dashed thirds (the two-thirds lines only with statistics).
    const char* dash = SeriesDashMask(ctx, 6);
    DrawTheReferenceLine(&f, l.mean, kCentreLineSlot);
    DrawTheReferenceLine(&f, l.ucl, kLimitLineSlot);
    DrawTheReferenceLine(&f, l.lcl, kLimitLineSlot);
    DrawTheReferenceLine(&f, l.upperTwoThirds, kLimitLineSlot, dash);
    DrawTheReferenceLine(&f, l.lowerTwoThirds, kLimitLineSlot, dash);
    DrawTheReferenceLine(&f, l.upperThird, kLimitLineSlot, dash);
    DrawTheReferenceLine(&f, l.lowerThird, kLimitLineSlot, dash);
    if (l.statistics) {
        const int vd = LeveyJenningsValueDecimals(l.sd), q = LeveyJenningsMultipleDecimals(k);
        DrawTheLineLabel(&f, l.mean, "Mean (" + ControlNumberText(l.mean, vd) + ")");
        const struct {
            double level;
            double multiple;
            const char* sign;
        } lines[] = {{l.upperThird, k / 3, "+"},  {l.upperTwoThirds, k / 1.5, "+"}, {l.ucl, k, "+"},
                     {l.lowerThird, k / 3, "-"},  {l.lowerTwoThirds, k / 1.5, "-"}, {l.lcl, k, "-"}};
        for (const auto& line : lines)
            DrawTheLineLabel(&f, line.level,
                             std::string(line.sign) + ControlNumberText(line.multiple, q) + "!Is; (" +
                                 ControlNumberText(line.level, vd) + ")",
                             *line.sign == '+' ? LabelSide::Upper : LabelSide::Lower);
    }
    // Each level's series with its own entries.
    std::vector<ControlPoint> points = QccSamplePoints(first, n);
    std::vector<std::pair<double, double>> line = LineOfThePoints(points);
    DrawTheControlSeries(&f, data, QccHitsOf(ctx), points, line, data->GetDefinedObjectNames(), n);
    if (second) {
        // The second level uses the same positions and rows as the first, so both points of a
        // sample share one x. The sample names go along with the first series alone, which keeps
        // them from being handed over twice.
        const std::vector<ControlPoint> more = QccSamplePoints(second, n);
        DrawTheControlSeries(&f, data, QccHitsOf(ctx), more, LineOfThePoints(more), nullptr, 0);
    }
    EndTheControlChart(&f);
    if (!QccAnswersRequests(ctx)) return;
    int32_t& westgard = ctx.pass.actionRequests->controlChart[1];
    // The Westgard request is handled before the WECO one. If its table cannot be queued the
    // routine returns, and a WECO request made at the same time is not looked at in this drawing.
    if (westgard) {
        if (!l.statistics) {
            if (!QueueTheRuleTable(ctx, "Westgard Procedure Unavailable (No Stats)", nullptr, &westgard)) return;
        } else if (second) {
            if (!QueueTheRuleTable(ctx, "Westgard Procedure Warning Rules (2 Levels)", nullptr, &westgard)) return;
        } else {
            const RuleOutcome outcome = WestgardCheck(first, n, l.mean, l.sd);
            if (!QueueTheRuleTable(ctx, "Westgard Procedure Warning Rules", &outcome, &westgard)) return;
        }
    }
    int32_t& weco = ctx.pass.actionRequests->controlChart[0];
    if (weco) {
        if (!l.statistics) {
            QueueTheRuleTable(ctx, "WECO Procedure Unavailable (No Stats)", nullptr, &weco);
        } else {
            // These zones lie at 1, 2 and 3 deviations whatever k is, so they can differ from the
            // lines on the chart. With mean 50, deviation 4 and k = 2 the chart draws its limits
            // at 58 and 42, while the rules test against 62 and 38. The zones used for the bands
            // must not be reused here.
            ControlZones z;
            z.centre = l.mean;
            z.ucl = l.mean + 3 * l.sd;
            z.lcl = l.mean - 3 * l.sd;
            z.upperA = l.mean + 2 * l.sd;
            z.lowerA = l.mean - 2 * l.sd;
            z.upperB = l.mean + l.sd;
            z.lowerB = l.mean - l.sd;
            const RuleOutcome outcome = WecoCheck(first, n, z, "Run Rejected: 1 point outside 3 SD");
            QueueTheRuleTable(ctx, "WECO Procedure Warning Rules", &outcome, &weco);
        }
    }
}

void PlotQC_Lag_Plot_Chart(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin,
                                                   double yMax, DefinedDataArrays* data, int axisMode)
{
    if (!port || !data) return;
    ControlChartFrame f = QccFrameOf(ctx, port, xMin, xMax, yMin, yMax, axisMode);
    BeginTheControlChart(&f, ControlTitles::Lag);
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    if (n > 0 && arrays) {
        const double* x = arrays[0];
        std::vector<ControlPoint> points;
        // Pairs a value with the one before it, so n values give n - 1 points: 3, 5, 4 gives (3,
        // 5) and (5, 4). The point carries the row of the later value, and a series of one value
        // leaves an empty frame.
        for (long i = 1; i < n; i++) points.push_back({x[i - 1], x[i], i});
        DrawTheControlSeries(&f, data, QccHitsOf(ctx), points, LineOfThePoints(points), nullptr, 0);
    }
    EndTheControlChart(&f);
}
