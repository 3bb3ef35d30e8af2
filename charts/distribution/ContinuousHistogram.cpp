// The histogram and bihistogram of continuous data (charts 11 and 12): the bins of one or
// two variables, their counts and selected fractions, the value and count axes and the
// bars of the four bar kinds. The two forms mirror each other: chart 11 puts the value
// axis upright and the bars sideways, chart 12 the value axis across and the bars upright;
// positions below are (count, value) and the form turns them into (x, y).
//
// The core in order: defined values and the hit list; manual or integer bins; the range
// (a constant variable posts its condition); bins and their range for the bin dialog;
// counts; axes through the chart's axis description; bars with their selected parts; the
// count-0 line. A bihistogram's second variable grows the other way from count 0.
#include "charts/distribution/HistogramCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/distribution/PlainChartWorld.h"
#include "charts/distribution/HistogramBins.h"
#include "charts/distribution/WorksheetRows.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/draw/AxisDrawHelpers.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "viewer/core/ChartResultTables.h"
#include "graphics/tables/BXTableObjects.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "viewer/files/ChartRecordParts.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// One variable's bins.
struct ContinuousHistogramSeries {
    // Borrowed from the call. In integer mode the core rounds this array in place, so bins, curves
    // and points all read the same rounded numbers.
    const double* values = nullptr;
    // The whole for the percentages of the drawn bars, curves and points. The core returns before
    // drawing when it is 0, so the later divisions by it are sound.
    long defined = 0;
    std::vector<long> counts, selected;
    std::vector<int32_t> binOf;   // per object: its bin, negative without one (made for a marquee only)
};

// What the two public forms hand to the one core.
struct ContinuousHistogramCall {
    bool upright = true;
    long* variables = nullptr;
    double* values = nullptr;
    double* values2 = nullptr;
    long count = 0, binCount = 20;
    RGBColor *fillColour = nullptr, *lineColour = nullptr, *curveColour = nullptr;
    PatternMod* fillPattern = nullptr;
    WindowRef window = nullptr;
    // Index 0 belongs to the first variable and 1 to the second. An sd that is not above 0 leaves
    // out that variable's bell curve.
    double sd[2] = {0, 0}, mean[2] = {0, 0};
    const char *valueTitle = "", *countTitle = "";
    GraphicsPort* port = nullptr;
    // Kinds 1 to 4 are bars: counts, percentages, cumulative counts, cumulative percentages. Kinds
    // 5 and 6 draw a point per value instead, at its cumulative count or cumulative percentage.
    int kind = 1, curvePen = 1, showNormal = 0, showCumulativeCurve = 0, showCumulativePoints = 0;
    ObjectParameters** objects = nullptr;
    // Gives the worksheet row of each position in values. It may be null: the hit list then gets
    // row 0, the legend uses the position itself, and the data view is not asked for markers.
    int32_t* definedIndex = nullptr;
    char** names = nullptr;   // the objects' names, as the objects
};

// Looks up the stored bin settings by the name of the first picked variable. Whatever is absent on
// the way (pick, view, depot, name or entry) gives the record with its default values, so callers
// need only test its on field.
ManualHistogramBins TheManualBinsOfThePick(const TheViewersSwapSpace& chart)
{
    ManualHistogramBins manual;
    BXVirtualDataBase* view = chart.dataView;
    SearchableBxNamedObjectList* depot = chart.histogramRecords;
    if (chart.picks[0] == -1 || !view || !depot || depot->Howmany() == 0) return manual;
    const char* name = view->GetPointerToVariableName(chart.picks[0]);
    if (!name) return manual;
    // A binary search, so the depot has to be kept in the order of its names for an entry to be
    // found.
    const int32_t at = depot->DoesItExistReturnAbsolutePosBinarySearch(name);
    if (at < 0) return manual;
    // The cast is unchecked: the depot must hold this one entry type only.
    auto* entry = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(depot->GetPointerToDataAbsolutePos(at));
    if (!entry) return manual;
    manual.anchor = entry->binStart;
    manual.width = entry->binStep;
    manual.on = entry->binSwitch;
    return manual;
}

// The palette's integer mode, for the plain kinds only.
bool TheHistogramCountsIntegers(ChartServices& services)
{
    return services.GetPallettesCheckBoxValue(4) != 0 && services.GetPallettesPopupMenuValue(0) <= 6;
}

} // namespace

// Tells a caller beforehand whether the core will round the value arrays it is given. The
// condition has to stay the same as the one in step 2 of the core, or a caller would be told the
// wrong thing about its own data.
bool TheHistogramRewritesItsValues(ChartContext& context)
{
    return TheHistogramCountsIntegers(context.services) && !TheManualBinsOfThePick(context.chart).on;
}

namespace {

// The bin table's rows, one per bin in bin order, each a block of its own (the worksheet
// queue frees its entries so). A list cut short by a failed allocation is no table: it is
// emptied, logged, and false comes back.
bool BuildTheBinTableRows(const HistogramBinChoice& bins, const ContinuousHistogramSeries* series, bool two,
                          VoidPointerStack* rows)
{
    // Running totals, one for each variable, carried from row to row. Counts of 2, 3 and 5 give
    // cumulative fields of 2, 5 and 10.
    double cumulative[2] = {0, 0};
    for (long i = 0; i < bins.n; i++) {
        auto* row = static_cast<HistogramBinRecord*>(std::malloc(sizeof(HistogramBinRecord)));
        // The null test comes first, so a null row is never pushed. A row that could not be pushed
        // belongs to nobody yet and is freed here, before the rows already on the stack; std::free
        // accepts null.
        if (!row || !rows->Push(row)) {
            std::free(row);
            void* item = nullptr;
            while (rows->Pop(&item)) std::free(item);
            SendCharMessage("@ hist table memory");
            return false;
        }
        HistogramBinEdges(bins, i, &row->binStart, &row->binEnd);
        // Pointers to the row's six number fields, by variable and then by frequency, percentage
        // and cumulative, so one loop can fill both halves of the row.
        double* fields[2][3] = {{&row->frequency, &row->percentage, &row->cumulative},
                                {&row->frequency2, &row->percentage2, &row->cumulative2}};
        for (int s = 0; s < 2; s++) {
            // Without a second variable its three fields become undefined values, which differ
            // from a true count of 0.
            if (s == 1 && !two) {
                *fields[1][0] = *fields[1][1] = *fields[1][2] = UNDEFINED_VALUE;
                continue;
            }
            // The percentage is taken of the counted values, so values outside the bins do not
            // enter it, while the drawn bars divide by the number of defined values. With counts
            // 2, 3 and 5 the sum is 10 and the rows show 20, 30 and 50 percent.
            long sum = 0;
            for (long c : series[s].counts) sum += c;
            const double f = static_cast<double>(series[s].counts[static_cast<size_t>(i)]);
            cumulative[s] += f;
            *fields[s][0] = f;
            *fields[s][1] = sum > 0 ? f / static_cast<double>(sum) * 100 : 0;
            *fields[s][2] = cumulative[s];
        }
    }
    return true;
}

// Step 6: the active chart on screen serves the palette's table and worksheet requests;
// print, pictures, PDF and copies leave them for the next screen drawing.
void ServeTheBinTableRequests(ChartContext& c, const HistogramBinChoice& bins,
                              const ContinuousHistogramSeries* series, bool two, long* variables)
{
    if (c.output != ChartOutput::Screen || !*c.pass.activeChart) return;
    ViewerRequestsAndQueues& requests = *c.pass.requests;
    BXVirtualDataBase* view = c.chart.dataView;
    auto nameOf = [&](int s) -> void* {
        return view && variables ? view->GetPointerToVariableName(variables[s]) : nullptr;
    };
    if (requests.univariateHistogramTableRequest) {
        VoidPointerStack rows;
        // The variable names travel with the stack in its two pure pointers, apart from the rows,
        // so the loop that pops and frees rows does not meet them. The second is null for a single
        // variable.
        rows.SetPurePointer(nameOf(0), 0);
        rows.SetPurePointer(two ? nameOf(1) : nullptr, 1);
        if (BuildTheBinTableRows(bins, series, two, &rows)) BuildIfRequiredTheTableForUnivariateHist(c, &rows);
        // The rows stay this function's to free, whatever the table builder did with them. After a
        // failed build the stack is already empty and the loop ends at once.
        void* item = nullptr;
        while (rows.Pop(&item)) std::free(item);
        // The builder clears the request too, but it is not reached when the rows could not be
        // made. Without this the request would come back at the next drawing.
        requests.univariateHistogramTableRequest = 0;
    }
    if (c.pass.actionRequests->histogramWorksheet) {
        // These rows go to the worksheet queue together with std::free, which has to match the
        // malloc they were made with. The request is cleared even when there is no queue or the
        // rows failed.
        VoidPointerStack rows;
        if (requests.pendingWorksheets && BuildTheBinTableRows(bins, series, two, &rows))
            (void)QueueTheRowsForAWorksheet(c, &rows, std::free, "@ hist worksheet memory");
        c.pass.actionRequests->histogramWorksheet = 0;
    }
}

// The order of the steps matters: rounding comes before the range, the range before the bins, the
// bins before the counts, and the counts before the axes. Every return that gives up on the chart
// comes before BeginDrawing in step 8; the one after it follows EndDrawing and skips the legend
// alone.
void DrawTheContinuousHistogram(ChartContext& context, const ContinuousHistogramCall& call,
                                ShortXYVectorWithDataPointer* hits)
{
    ChartServices& services = context.services;
    const bool screen = context.output == ChartOutput::Screen;
    const bool upright = call.upright;
    double* values = call.values;
    double* values2 = call.values2;
    const long count = call.count;
    GraphicsPort* port = call.port;
    const int kind = call.kind;
    ObjectParameters** objects = call.objects;
    const char* valueTitle = call.valueTitle;
    const char* countTitle = call.countTitle;
    RGBColor* fillColour = call.fillColour;
    PatternMod* fillPattern = call.fillPattern;
    RGBColor* lineColour = call.lineColour;
    // 1. Defined values and their range; palette modes.
    if (!port || !values || count < 1 || !hits) return;
    const bool two = values2 != nullptr;
    ContinuousHistogramSeries series[2];
    DefinedValueSpan spans[2];
    series[0].values = values;
    spans[0] = TheDefinedSpanOf(values, count);
    series[0].defined = spans[0].defined;
    if (series[0].defined == 0) return;
    if (two) {
        series[1].values = values2;
        spans[1] = TheDefinedSpanOf(values2, count);
        series[1].defined = spans[1].defined;
        // A bihistogram needs at least one defined value in both variables; with one of them
        // empty, the other is not drawn alone.
        if (series[1].defined == 0) return;
    }
    const bool startAtMinimum = services.GetPallettesCheckBoxValue(3) != 0;
    const bool integerMode = TheHistogramCountsIntegers(services);

    // 2. Manual bins; integer values, whose range is taken again (rounding leaves the
    // defined values defined).
    const ManualHistogramBins manual = TheManualBinsOfThePick(context.chart);
    if (integerMode && !manual.on) {
        // Rounds in the caller's own arrays, so the change outlasts this drawing. Manual bins
        // switch the rounding off.
        for (long i = 0; i < count; i++) {
            values[i] = HistogramIntegerValue(values[i]);
            if (two) values2[i] = HistogramIntegerValue(values2[i]);
        }
        for (int s = 0; s < (two ? 2 : 1); s++) spans[s] = TheDefinedSpanOf(series[s].values, count);
    }

    // 3. The range of both variables together, the first variable's first of equal ends.
    double lo = spans[0].lo, hi = spans[0].hi;
    if (two) {
        lo = std::min(lo, spans[1].lo);
        hi = std::max(hi, spans[1].hi);
    }
    // No range means nothing to divide into bins. For two variables the joint range counts: values
    // of 5 alone beside values of 5 and 7 give 5 to 7 and are drawn.
    if (lo == hi) {
        services.DrawViewerGraphPaneTips(PaneNoDataVariability, port);
        return;
    }

    // 4. Bins.
    HistogramBinChoice bins;
    const bool fits = ChooseTheHistogramBins(lo, hi, call.binCount, manual, integerMode, startAtMinimum,
                                             upright ? 1000 : 5000, &bins);
    if (bins.manualRefused) Core_Sys_Beep(100);
    // Stored before the fit is tested, so the bin dialog's fields are updated even when the
    // drawing stops just below.
    context.chart.histogramBin[0] = bins.lower;
    context.chart.histogramBin[1] = bins.upper;
    if (!fits) {
        SendCharMessage("Numbar too small");
        return;
    }
    const double spacing = std::max(0.0, services.GetPallettesSliderValue(1));
    // The gap is taken off both sides of a bar. With a bin width of 6 and a slider value of 0.5 it
    // is 1, leaving a bar of 4; at 1 and above it is 2, so a third of the bin always remains.
    double g = bins.w / 3 * std::min(spacing, 1.0);

    // 5. Counts and selected counts, in one pass over the values and their objects; a
    // marquee waiting over the active chart (step 10) counts the selected after it acts.
    const bool marqueeWaits =
        screen && *context.pass.activeChart && kind <= 4 && context.click.rect->left != -1 && objects;
    bool selectedCounted = !marqueeWaits;
    // Each object's selection, read once from the rows' state for the counts below; made
    // again after a marquee changes it.
    std::vector<uint8_t> chosen;
    // Without objects the flags stay empty, so whoever indexes them must test objects first.
    auto readTheSelection = [&]() {
        if (!objects) return;
        chosen.resize(static_cast<size_t>(count));
        SelectionOfRecords(objects, call.definedIndex, static_cast<size_t>(count), chosen.data());
    };
    if (selectedCounted) readTheSelection();
    long largest[2] = {0, 0};
    for (int s = 0; s < (two ? 2 : 1); s++) {
        ContinuousHistogramSeries& h = series[s];
        h.counts.assign(static_cast<size_t>(bins.n), 0);
        h.selected.assign(static_cast<size_t>(bins.n), 0);
        // The flags are handed over only when the selection is final. With a marquee waiting, the
        // selected counts stay at 0 here and are made after step 10.
        const long outside = CountTheValuesIntoBins(bins, h.values, count, selectedCounted && objects ? chosen.data() : nullptr,
                                                    h.counts.data(), h.selected.data());
        // One log message for each value that found no bin; the drawing goes on with the others.
        for (long k = 0; k < outside; k++) SendCharMessage("Wrong pos");
        largest[s] = *std::max_element(h.counts.begin(), h.counts.end());
    }
    // Each object's bin, for a marquee's selection, and the selected counts after it.
    auto findTheBinOfEachObject = [&]() {
        for (int s = 0; s < (two ? 2 : 1); s++) {
            ContinuousHistogramSeries& h = series[s];
            h.binOf.resize(static_cast<size_t>(count));
            TheBinsOfTheValues(bins, h.values, count, h.binOf.data());
        }
    };
    // Needs binOf, so findTheBinOfEachObject has to run first. The flags are read again because a
    // marquee may just have changed them, and they are added as numbers, so a selected object must
    // have the flag 1.
    auto countTheSelected = [&]() {
        readTheSelection();
        for (int s = 0; s < (two ? 2 : 1); s++) {
            ContinuousHistogramSeries& h = series[s];
            h.selected.assign(static_cast<size_t>(bins.n), 0);
            for (long i = 0; i < count; i++) {
                const long b = h.binOf[static_cast<size_t>(i)];
                if (b >= 0 && objects) h.selected[static_cast<size_t>(b)] += chosen[static_cast<size_t>(i)];
            }
        }
    };
    // Stops when a variable has no value inside any bin. Kinds 1 and 2 would otherwise ask for a
    // count axis from 0 to 0.
    if (largest[0] == 0 || (two && largest[1] == 0)) return;

    // 6. The bin table when the palette asked for it.
    ServeTheBinTableRequests(context, bins, series, two, call.variables);

    // 7. Count and value ranges.
    auto share = [](long part, long whole) { return static_cast<double>(part) / static_cast<double>(whole) * 100; };
    double cMin = 0, cMax = 0;
    // With 40 defined values and 8 in the fullest bin, the axis has to reach 8 for kind 1, 20 for
    // kind 2, 40 for kinds 3 and 5, and 100 for kinds 4 and 6.
    switch (kind) {
    case 1: cMax = static_cast<double>(largest[0]); break;
    case 2: cMax = share(largest[0], series[0].defined); break;
    case 3:
    case 5: cMax = static_cast<double>(series[0].defined); break;
    default: cMax = 100; break;
    }
    // The second variable lies on the negative side of the same axis: its fullest bin of 6 makes
    // the lower end -6 for kind 1. The signs are hidden later, when the labels are drawn.
    if (two) switch (kind) {
        case 1: cMin = -static_cast<double>(largest[1]); break;
        case 2: cMin = -share(largest[1], series[1].defined); break;
        case 3:
        case 5: cMin = -static_cast<double>(series[1].defined); break;
        default: cMin = -100; break;
        }
    double vMin = 0, vMax = 0;
    HistogramValueRange(bins, kind, &vMin, &vMax);
    // Copies of the unrounded ranges, because get_autorange writes its rounded ones over the
    // variables. The log scale limits, the axis request and the integer bins still need the raw
    // ends.
    const double rawC[2] = {cMin, cMax}, rawV[2] = {vMin, vMax};
    AutoAxis axis;
    double cStep = 0, vStep = 0;
    axis.get_autorange(rawC[0], rawC[1], &cMin, &cMax, &cStep);
    axis.get_autorange(rawV[0], rawV[1], &vMin, &vMax, &vStep);
    // Cumulative percentages are marked at 25, 50, 75 and 100 in place of the automatic step.
    if (kind == 4 || kind == 6) cStep = 25;
    double cl0 = 0, cl1 = 0, vl0 = 0, vl1 = 0;
    if (upright)
        GetPolishedMinMaxValuesForLogScale(rawC[0], rawC[1], rawV[0], rawV[1], &cl0, &cl1, &vl0, &vl1);
    else
        GetPolishedMinMaxValuesForLogScale(rawV[0], rawV[1], rawC[0], rawC[1], &vl0, &vl1, &cl0, &cl1);
    // The request gets the addresses of the local ranges, not copies. The x and y pointers below
    // therefore stand for the count or the value variables according to the form, and a later
    // change to vMin or vMax also shows in the world and the plain axes.
    const SidewaysAxisRequest request(upright, {&cMin, &cMax, &cStep, &cl0, &cl1, rawC},
                                      {&vMin, &vMax, &vStep, &vl0, &vl1, rawV});
    double *xMin = request.x.min, *xMax = request.x.max, *xStep = request.x.step;
    double *yMin = request.y.min, *yMax = request.y.max, *yStep = request.y.step;
    const int result = request.Request(services);
    // Without an axis description the axes stay null, and the plain axes with their own titles are
    // drawn in step 8.
    AxisProperty* axes = result ? services.CurrentAxis() : nullptr;
    AxisPropertyItem* valueAxes[2] = {nullptr, nullptr};
    AxisPropertyItem* countAxes[2] = {nullptr, nullptr};
    if (axes) {
        // Entry 0 is the lower or left axis and entry 1 the one opposite. Any of them can be null,
        // hence the tests wherever they are used.
        valueAxes[0] = upright ? axes->GetLeftYAxis() : axes->GetLowerXAxis();
        valueAxes[1] = upright ? axes->GetRightYAxis() : axes->GetUpperXAxis();
        countAxes[0] = upright ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
        countAxes[1] = upright ? axes->GetUpperXAxis() : axes->GetRightYAxis();
        // Integer bins label the value axis from the first bin to the last.
        if (bins.integer && valueAxes[0] && !valueAxes[0]->IsMinMaxStepDefinedByUser()) {
            for (AxisPropertyItem* item : valueAxes)
                if (item) {
                    item->SetMin(rawV[0], bins.lower);
                    item->SetMax(rawV[1], bins.upper);
                    item->SetStep(vStep);
                }
            // The local range has to follow the axis, since the world, the test for bars beyond
            // the axis and the clipping of the curves all read it.
            vMin = rawV[0];
            vMax = rawV[1];
        }
        for (AxisPropertyItem* item : valueAxes)
            if (item && !item->IsTitleDefinedByUser()) item->SetAxisTitle(const_cast<char*>(valueTitle));
        for (AxisPropertyItem* item : countAxes)
            if (item && !item->IsTitleDefinedByUser()) item->SetAxisTitle(const_cast<char*>(countTitle));
        // The upper count axis follows the lower one.
        if (countAxes[0] && countAxes[1]) {
            countAxes[1]->SetMin(countAxes[0]->GetMin());
            countAxes[1]->SetMax(countAxes[0]->GetMax());
            countAxes[1]->SetStep(countAxes[0]->GetStep());
        }
    }
    if (BXVirtualDataBase* view = context.chart.dataView)
        view->SetPlotMinMaxStepForVariables(*xMin, *yMin, 0, *xMax, *yMax, 1, *xMin, *yMin, 0, *xMax, *yMax, 1);

    // 8. World and axes.
    port->BeginDrawing(call.window, 1);
    // The border is a fraction of the axis range: a range of 0 to 10 with a border of 0.1 gives a
    // world from -1 to 11.
    const double mx = (*xMax - *xMin) * context.chart.borderX, my = (*yMax - *yMin) * context.chart.borderY;
    port->World(*xMin - mx, *yMin - my, *xMax + mx, *yMax + my);
    TakeThePlainChartText(port);
    if (axes) {
        // In a bihistogram the labels on the second variable's side would show minus signs, though
        // a count of -6 stands for 6. The setting is on only while the axes are drawn and is taken
        // back below, so it does not stay with the axis records.
        if (two)
            for (AxisPropertyItem* item : countAxes)
                if (item) item->SetDoWeOnlyAllowPositiveValuesOnLabels(1);
        if (context.chart.axes2DDrawn) port->DrawXYAxis(axes);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        // The gap is a fixed distance in value units. On a scale that is not linear it would look
        // different from bar to bar, so the bars there touch.
        if (valueAxes[0] && valueAxes[0]->GetTheScaleType() != kLinearAxisScale) g = 0;
        for (AxisPropertyItem* item : countAxes)
            if (item) item->SetDoWeOnlyAllowPositiveValuesOnLabels(0);
    } else {
        port->DrawXYAxis(*xMin, *yMin, *xMax, *yMax, *xStep, *yStep);
        port->SetTextSize(14);
        port->DrawXYAxisLabels(*xMin, *yMin, *xMax, *yMax, *xStep, *yStep,
                               const_cast<char*>(upright ? countTitle : valueTitle),
                               const_cast<char*>(upright ? valueTitle : countTitle));
    }
    port->SetTextSize(10);
    port->SetFont(static_cast<short>(0));
    if (screen) services.BuildAxisRectangles(port, *xMin, *yMin, *xMax, *yMax);

    // 9. and 11. Bars with their selected parts.
    const RGBColor selection = services.SeriesSelectionColour();
    const RGBColor black{0, 0, 0};
    const RGBColor outline = lineColour ? *lineColour : black;
    // The line type counts from 1 and the table from 0, so type 1 takes entry 0. Type 0 leaves the
    // mask null.
    const char* mask =
        context.chart.frameLineType >= 1 ? services.GetPointerToLineTypeCharArray(context.chart.frameLineType - 1) : nullptr;
    // Takes count before value, like the rest of the drawing, and swaps them when the value axis
    // runs across. Callers pass a colour or a pattern and null for the other.
    auto square = [&](double c0, double a0, double c1, double a1, const RGBColor* colour, PatternMod* pattern) {
        if (upright)
            port->FillSquare(c0, a0, c1, a1, colour, pattern);
        else
            port->FillSquare(a0, c0, a1, c1, colour, pattern);
    };
    // An axis may run from high to low, so its ends are put in order before anything is compared
    // with them.
    const double vLow = std::min(vMin, vMax), vHigh = std::max(vMin, vMax);
    // The bar of bin i of variable s: along the value axis its bin less the spacing, along
    // the count axis from base to top by the kind; false when the bin lies beyond the value
    // axis's range.
    struct Bar {
        double start = 0, end = 0, base = 0, top = 0;
    };
    std::vector<long> running[2];
    for (int s = 0; s < (two ? 2 : 1); s++) {
        // One entry more than there are bins, so the last bin also has an end. Counts of 2, 3 and
        // 5 give 0, 2, 5, 10, and the cumulative bar of bin 1 runs from 2 to 5.
        running[s].assign(static_cast<size_t>(bins.n) + 1, 0);
        for (long i = 0; i < bins.n; i++)
            running[s][static_cast<size_t>(i) + 1] = running[s][static_cast<size_t>(i)] + series[s].counts[static_cast<size_t>(i)];
    }
    auto barOf = [&](int s, long i, Bar* bar) {
        // Tests the bin's one position and not its two edges, so a bar near the end of the axis
        // may reach beyond it. With lower 10 and width 5, bin 3 stands at 25 and is left out when
        // the axis ends at 24.
        const double position = bins.lower + static_cast<double>(i) * bins.w;
        if (position < vLow || position > vHigh) return false;
        HistogramBinEdges(bins, i, &bar->start, &bar->end);
        bar->start += g;
        bar->end -= g;
        const ContinuousHistogramSeries& h = series[s];
        const long c = h.counts[static_cast<size_t>(i)];
        const long before = running[s][static_cast<size_t>(i)], after = running[s][static_cast<size_t>(i) + 1];
        switch (kind) {
        case 1: bar->base = 0; bar->top = static_cast<double>(c); break;
        case 2: bar->base = 0; bar->top = share(c, h.defined); break;
        case 3:
            bar->base = static_cast<double>(before);
            bar->top = static_cast<double>(after);
            break;
        // Kind 4 alone arrives here, as kinds 5 and 6 draw no bars.
        default:
            bar->base = share(before, h.defined);
            bar->top = share(after, h.defined);
            break;
        }
        // Turning both ends over puts the second variable's bar on the other side of count 0 and
        // keeps its base nearer to 0 than its top.
        if (s == 1) {
            bar->base = -bar->base;
            bar->top = -bar->top;
        }
        return true;
    };
    auto barPixels = [&](const Bar& bar, longRect* r) {
        if (upright)
            port->FillInSquareInlongRect(bar.base, bar.start, bar.top, bar.end, r);
        else
            port->FillInSquareInlongRect(bar.start, bar.base, bar.end, bar.top, r);
    };

    // 10. A marquee over the active chart's bars selects their objects; without Shift or
    // Option the objects of the other bars are deselected. Output drawings leave it waiting.
    if (screen && *context.pass.activeChart && kind <= 4 && context.click.rect->left != -1 && objects) {
        *context.pass.delayedActionRequest |= 2;
        findTheBinOfEachObject();
        // The change flag means here that this marquee has already dealt with the object. Flags
        // left from an earlier action would make the loops below pass over objects.
        for (long i = 0; i < count; i++)
            if (objects[i]) ClearChangeFlag(objects[i]);
        longRect band = *context.click.rect;
        const bool add = *context.click.addToSelection != 0, remove = *context.click.removeFromSelection != 0;
        std::vector<uint8_t> touched[2];
        // The bars touched are worked out for both variables before any object changes. A bar
        // beyond the axis is not drawn, so it stays untouched and cannot be hit.
        for (int s = 0; s < (two ? 2 : 1); s++) {
            touched[s].assign(static_cast<size_t>(bins.n), 0);
            for (long b = 0; b < bins.n; b++) {
                Bar bar;
                longRect r{};
                if (!barOf(s, b, &bar)) continue;
                barPixels(bar, &r);
                touched[s][static_cast<size_t>(b)] = AnyOverlapBetweenTheTwoRects(&r, &band) != 0;
            }
        }
        // In a bihistogram an object has a bin in each variable and may be met twice. The change
        // flag set at the first meeting makes the second one leave it alone. When both modifiers
        // are set, removing wins because it is tested first.
        for (int s = 0; s < (two ? 2 : 1); s++)
            for (long i = 0; i < count; i++) {
                const long b = series[s].binOf[static_cast<size_t>(i)];
                ObjectParameters* o = objects[i];
                if (b < 0 || !o || !touched[s][static_cast<size_t>(b)]) continue;
                if (remove) {
                    if (IsSelected(o) && !IsChanged(o)) ClearSelectedFlag(o);
                } else if (!IsChanged(o)) {
                    SetSelectedFlag(o);
                }
                SetChangeFlag(o);
            }
        // Runs as a second pass, after all touched objects have their change flag. An object
        // touched in one variable and not in the other is thus kept selected. Objects without a
        // bin in either variable keep the selection they had.
        if (!add && !remove)
            for (int s = 0; s < (two ? 2 : 1); s++)
                for (long i = 0; i < count; i++) {
                    const long b = series[s].binOf[static_cast<size_t>(i)];
                    ObjectParameters* o = objects[i];
                    if (b < 0 || !o || touched[s][static_cast<size_t>(b)] || IsChanged(o)) continue;
                    ClearSelectedFlag(o);
                    SetChangeFlag(o);
                }
        // Brings the last-selected flag into line for the objects this marquee did not deal with;
        // those with the change flag are left out.
        for (long i = 0; i < count; i++)
            if (objects[i] && !IsChanged(objects[i])) SynchronizeSelectedAndLastSelectedFlag(objects[i]);
        // The bars below show the new selection, so the counts are made again from the changed
        // flags. The marquee is then set to -1, which keeps the next drawing from applying it a
        // second time.
        countTheSelected();
        selectedCounted = true;
        *context.click.rect = longRect{-1, -1, -1, -1};
    }
    // Catches the case where the count was put off for a marquee and step 10 did not take place,
    // so the bars never draw from counts that were not made.
    if (!selectedCounted) {
        findTheBinOfEachObject();
        countTheSelected();
    }

    // Remembered over all bars, so the notice in step 12 appears once however many are missing.
    bool leftOut = false;
    if (kind <= 4) {
        // Edges of neighbouring bars stay sharp without smoothing. The state saved here is put
        // back after the last bar, before curves and points are drawn.
        port->SaveAndSetCGGraphicsStateToNoAntialias();
        for (int s = 0; s < (two ? 2 : 1); s++) {
            const ContinuousHistogramSeries& h = series[s];
            for (long i = 0; i < bins.n; i++) {
                Bar bar;
                if (!barOf(s, i, &bar)) {
                    leftOut = true;
                    continue;
                }
                // A pattern takes precedence; the fill colour is used only without one.
                if (fillPattern)
                    square(bar.base, bar.start, bar.top, bar.end, nullptr, fillPattern);
                else
                    square(bar.base, bar.start, bar.top, bar.end, fillColour, nullptr);
                const long c = h.counts[static_cast<size_t>(i)];
                // Inside this loop the name chosen is a number of objects and hides the vector of
                // flags with the same name.
                const long chosen = h.selected[static_cast<size_t>(i)];
                if (c > 0 && chosen > 0) {
                    // The selected part grows from the base. With 2 of 8 objects selected, a bar
                    // from 10 to 18 is filled from 10 to 12. The same sum works for the second
                    // variable, whose top lies below its base.
                    const double f = static_cast<double>(chosen) / static_cast<double>(c);
                    square(bar.base, bar.start, bar.base + (bar.top - bar.base) * f, bar.end, &selection, nullptr);
                }
                int scaleOn = 0, previous = 1;
                const bool thin = context.chart.frameLineThickness == 255 && bins.n > 50;
                // The scaling state is switched for this one outline and switched again right
                // after it, so later lines are not affected.
                if (thin) port->SetPenThicknessScalingState(&scaleOn);
                port->PenThickness(context.chart.frameLineThickness, context.chart.frameLineThickness);
                port->RGBForeColor(&outline);
                if (upright)
                    port->DrawSquare(bar.base, bar.start, bar.top, bar.end, mask);
                else
                    port->DrawSquare(bar.start, bar.base, bar.end, bar.top, mask);
                if (thin) port->SetPenThicknessScalingState(&previous);
            }
        }
        port->RestoreCGGraphicsState();
    }

    // Overlays: a position is (count, value) and the form turns it into the port's (x, y).
    auto moveTo = [&](double c, double a, bool draw) {
        const double x = upright ? c : a, y = upright ? a : c;
        if (draw)
            port->Drawto(x, y);
        else
            port->PortMoveto(x, y);
    };
    const double countMargin = upright ? context.chart.borderX : context.chart.borderY;
    // The world as step 8 left it, for the overlays that run against another count range.
    const double worldLeft = *xMin - mx, worldBottom = *yMin - my, worldRight = *xMax + mx, worldTop = *yMax + my;
    // Changes the count range alone and keeps the value range, so an overlay can use its own scale
    // while its values still line up with the bars.
    auto setCountWorld = [&](double c0, double c1) {
        if (upright)
            port->World(c0, worldBottom, c1, worldTop);
        else
            port->World(worldLeft, c0, worldRight, c1);
    };
    // Setting the world is not enough when there is an axis description; its coordinate system has
    // to be attached again as in step 8.
    auto restoreWorld = [&]() {
        port->World(worldLeft, worldBottom, worldRight, worldTop);
        if (axes) port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    };
    AxisPropertyItem* lowerCount = countAxes[0];
    // The axis record comes first because it may hold a range set by the user. The local range
    // serves when the plain axes were drawn.
    const double countAxisMin = lowerCount ? lowerCount->GetMin() : (upright ? *xMin : *yMin);
    const double countAxisMax = lowerCount ? lowerCount->GetMax() : (upright ? *xMax : *yMax);
    // Ascending order of each variable's defined values: the ranks of the cumulative curve
    // and the points, sorted only when one of them is drawn (the bars and the bell need none).
    std::vector<std::vector<long>> ranked(two ? 2 : 1);
    const bool ranksNeeded = call.showCumulativeCurve || call.showCumulativePoints || kind >= 5;
    for (int s = 0; ranksNeeded && s < (two ? 2 : 1); s++) {
        const double* a = series[s].values;
        // Has to pick the same values as the count in defined. The curve divides ranks by that
        // count and would otherwise not end at exactly 100 percent.
        for (long i = 0; i < count; i++)
            if (a[i] != UNDEFINED_VALUE && std::isfinite(a[i])) ranked[s].push_back(i);
        // Equal values keep the order of their objects, so their ranks, and with them the points,
        // are the same at every drawing.
        std::stable_sort(ranked[s].begin(), ranked[s].end(), [a](long p, long q) { return a[p] < a[q]; });
    }
    const RGBColor curve = call.curveColour ? *call.curveColour : black;

    // The bell shape, its top at the tallest bar of the kind.
    if (call.showNormal) {
        port->PenThickness(call.curvePen, call.curvePen);
        port->RGBForeColor(&curve);
        // Bars that do not start at the minimum begin half a bin before the lower end, so the
        // curve is widened by half a bin at both ends. Kinds 5 and 6 have no bars and need no
        // widening.
        const double halfWidth = kind >= 5 ? 0 : bins.w / 2;
        const double from = bins.startAtMinimum ? bins.lower : bins.lower - halfWidth;
        const double to = bins.startAtMinimum ? bins.upper : bins.upper + halfWidth;
        for (int s = 0; s < (two ? 2 : 1); s++) {
            const double sd = call.sd[s], mean = call.mean[s];
            // Written as a negated test so that an sd that is not a number is refused too.
            if (!(sd > 0) || !std::isfinite(mean)) continue;
            double peak = 100;
            if (kind == 1) peak = static_cast<double>(largest[s]);
            if (kind == 2) peak = share(largest[s], series[s].defined);
            if (kind == 3 || kind == 5) peak = static_cast<double>(series[s].defined);
            if (s == 1) peak = -peak;
            // Dividing by the height at the mean makes the ratio 1 there, so the curve reaches
            // exactly the peak: 8 for kind 1 with 8 values in the fullest bin, and -8 when that is
            // the second variable.
            const double top = NormalFunction(mean, sd, mean);
            const double step = (to - from) / 100;
            bool first = true;
            for (int k = 0; k < 100; k++) {
                const double x = from + k * step;
                // The first point only moves the pen and is taken even outside the axis, so that
                // the next point has somewhere to be drawn from.
                if (!first && (x < vLow || x > vHigh)) continue;
                moveTo(NormalFunction(x, sd, mean) / top * peak, x, !first);
                first = false;
            }
        }
    }
    // The cumulative curve against the percentage scale, 30 percent darker.
    if (call.showCumulativeCurve) {
        // A copy is darkened; the curve colour itself is still the caller's and is shared with the
        // bell curve.
        RGBColor dark = curve;
        DimColor(&dark, 30);
        port->PenThickness(call.curvePen, call.curvePen);
        port->RGBForeColor(&dark);
        // A single variable gets a count range of 0 to 100 plus borders, -10 to 110 for a border
        // of 0.1. Two variables keep the range of the count axis, and the curves are scaled to its
        // ends instead.
        if (two) {
            const double span = countAxisMax - countAxisMin;
            setCountWorld(countAxisMin - span * countMargin, countAxisMax + span * countMargin);
        } else {
            setCountWorld(-100 * countMargin, 100 + 100 * countMargin);
        }
        for (int s = 0; s < (two ? 2 : 1); s++) {
            // With two variables the last rank reaches the end of the axis on the variable's own
            // side; the lower end is negative, which turns the second curve over. With one
            // variable and 4 values the curve goes through 25, 50, 75 and 100.
            const double scale = two ? (s == 0 ? countAxisMax : countAxisMin) : 100;
            const double n = static_cast<double>(series[s].defined);
            for (size_t k = 0; k < ranked[s].size(); k++) {
                const double x = series[s].values[ranked[s][k]];
                if (k > 0 && (x < vLow || x > vHigh)) continue;
                moveTo(static_cast<double>(k + 1) / n * scale, x, k > 0);
            }
        }
        // Points and names that follow are placed in the chart's own count range, so the world
        // must not stay changed.
        restoreWorld();
    }
    // Points: cumulative points of the bar kinds when asked, the chart itself for kinds 5
    // and 6; each defined value joins the hit list with its row.
    if (call.showCumulativePoints || kind >= 5) {
        // Kinds 1 to 3 and 5 need no other world: their points are placed in the one left by step
        // 8.
        if (kind == 4 || (kind == 6 && two)) {
            const double span = countAxisMax - countAxisMin;
            setCountWorld(countAxisMin - span * countMargin, countAxisMax + span * countMargin);
        } else if (kind == 6) {
            setCountWorld(-100 * countMargin, 100 + 100 * countMargin);
        }
        const bool local = services.LocalMarkersAreInUse() == 1;
        BXVirtualDataBase* view = context.chart.dataView;
        struct Look {
            int marker = 0, size = 0;
            RGBColor colour{0, 0, 0};
        };
        // An object's own marker is used when local markers are on, otherwise the one the data
        // view gives for its row. With neither, the look stays at marker 0, size 0 and black.
        auto lookOf = [&](long i) {
            Look look;
            ObjectParameters* o = objects ? objects[i] : nullptr;
            if (local && o) {
                look.marker = GetEditableSymbol(o);
                look.size = GetEditableSymbolSize(o);
                look.colour = GetObjectSymbolColor(o);
            } else if (view && call.definedIndex) {
                view->GetOriginColorAndMarkerForObject(call.definedIndex[i], &look.colour, &look.marker, &look.size);
            }
            return look;
        };
        // For rank 2 of 8, kind 5 gives 2, kind 6 gives 25, and points over bars stand at a
        // quarter of the count axis. The second variable needs no sign in the last case, because
        // the lower end of the axis is already negative.
        auto positionOf = [&](int s, size_t k) {
            const double rank = static_cast<double>(k + 1), n = static_cast<double>(series[s].defined);
            if (kind == 5) return s == 0 ? rank : -rank;
            if (kind == 6) return (s == 0 ? 1 : -1) * rank / n * 100;
            return rank / n * (s == 0 ? countAxisMax : countAxisMin);
        };
        // Pass 1: discs behind the selected objects.
        port->RGBForeColor(&selection, 0.6f);
        // A loop of its own over both variables, so that no disc covers a marker drawn before it.
        for (int s = 0; s < (two ? 2 : 1); s++)
            for (size_t k = 0; k < ranked[s].size(); k++) {
                const long i = ranked[s][k];
                if (!objects || !chosen[static_cast<size_t>(i)]) continue;
                const Look look = lookOf(i);
                SymbolMod* m = GetMarkerForPort(look.marker, port);
                // Without a marker there is no symbol outline to put a disc behind.
                if (!m) continue;
                int h = 0, pv = 0;
                const double c = positionOf(s, k), a = series[s].values[i];
                port->GetIntegerCoordinates(upright ? c : a, upright ? a : c, &h, &pv);
                Rect r{};
                m->FillInSymbolLocation(h, pv, look.size, &r);
                port->PaintCircleWithFixedTransparency(&r);
            }
        // Pass 2: the hit list and the markers.
        for (int s = 0; s < (two ? 2 : 1); s++)
            for (size_t k = 0; k < ranked[s].size(); k++) {
                const long i = ranked[s][k];
                int h = 0, pv = 0;
                const double c = positionOf(s, k), a = series[s].values[i];
                port->GetIntegerCoordinates(upright ? c : a, upright ? a : c, &h, &pv);
                // The hit list keeps short coordinates. A position of 40000 would wrap to -25536
                // and land on the wrong side; held at 32767 it stays beyond the same edge.
                h = std::clamp(h, -32768, 32767);
                pv = std::clamp(pv, -32768, 32767);
                // Added before the test for labels, so an object shown by its name can still be
                // found by a click. In a bihistogram an object defined in both variables gets two
                // entries, which is why the list is asked for with twice the count.
                if (!hits->AddNewPair(h, pv, static_cast<int32_t>(i), call.definedIndex ? call.definedIndex[i] : 0,
                                      objects ? objects[i] : nullptr))
                    SendCharMessage("could not add pair");
                if (objects && objects[i] && WillObjectBeDrawnAsALabelRatherThenSymbol(objects[i])) continue;
                Look look = lookOf(i);
                SymbolMod* m = GetMarkerForPort(look.marker, port);
                if (m) m->DrawSymbol(h, pv, look.size, &look.colour);
            }
        // The names of the objects that show theirs, over the markers.
        if (call.names) {
            port->SetTextRotationAngle(0);
            for (int s = 0; s < (two ? 2 : 1); s++)
                for (size_t k = 0; k < ranked[s].size(); k++) {
                    const long i = ranked[s][k];
                    if (!objects || !objects[i] || !IsNameToBeDrawn(objects[i]) || !call.names[i]) continue;
                    int h = 0, pv = 0;
                    const double c = positionOf(s, k), a = series[s].values[i];
                    port->GetIntegerCoordinates(upright ? c : a, upright ? a : c, &h, &pv);
                    services.DrawObjectLabel(h, pv, call.names[i], objects[i], port, nullptr);
                }
        }
        if (kind == 4 || (kind == 6 && two)) restoreWorld();
    }

    // The names of a bihistogram's two variables, placed by "Show:" at the outer ends of the
    // count axis (1, 2) or on either side of the count-0 line (3, 4), by the far end (1, 3)
    // or the near end (2, 4) of the value axis. Each name keeps inside the frame: with the
    // count axis across, the first name sits left of the count maximum's end or right of the
    // base line; with the count axis upright, the offsets turn with the axes, so the first
    // name sits below the top end or above the base line.
    const int namePlace = services.GetPallettesPopupMenuValue(3);
    BXVirtualDataBase* namesView = context.chart.dataView;
    if (two && namePlace >= 1 && namePlace <= 4 && namesView && call.variables) {
        const char* names[2] = {namesView->GetPointerToVariableName(call.variables[0]),
                                namesView->GetPointerToVariableName(call.variables[1])};
        // Odd places lie by the upper end of the value axis and take the upper x axis's title
        // font, even ones the lower's. Without an axis description the current font stays.
        AxisPropertyItem* titleAxis = axes ? (namePlace % 2 ? axes->GetUpperXAxis() : axes->GetLowerXAxis()) : nullptr;
        if (titleAxis) axis_draw::UseTitleFont(port, titleAxis);
        port->SetTextRotationAngle(0);
        // The letter A serves as the unit for the offsets, so the spacing grows with the font. It
        // has to be measured after the title font is set.
        const int h = port->GetStringHeight("A"), a = port->GetStringWidth("A");
        const bool far = namePlace % 2 == 1, ends = namePlace <= 2;
        const double value = far ? vMax : vMin;
        for (int s = 0; s < 2; s++) {
            if (!names[s]) continue;
            const int w = port->GetStringWidth(names[s]);
            const double countAt = ends ? (s == 0 ? cMax : cMin) : 0;
            // Inward along the count axis from its end, or to the series' side of count 0.
            const bool towardsMinimum = (s == 0) == ends;
            int right = 0, down = 0;
            if (upright) {
                // Towards the minimum the whole width of the name is taken off as well, so it ends
                // one letter before the point. The other way it simply begins one letter after it.
                right = towardsMinimum ? -a - w : a;
                down = far ? 2 * h : -h;
            } else {
                right = far ? -a - w : a;
                down = towardsMinimum ? 2 * h : -h;
            }
            port->PortMoveto(upright ? countAt : value, upright ? value : countAt);
            port->Move(right, down);
            port->DrawCharStr(names[s]);
        }
        // Puts back the text settings that the title font replaced, for whatever is drawn next.
        TakeThePlainChartText(port);
        port->SetTextSize(10);
        port->SetFont(static_cast<short>(0));
    }

    // 12. Left-out bars; the count-0 line in the colour and pen of its axis.
    if (leftOut) services.DrawViewerGraphPaneTips(PaneSomeDataNotPlottedInHistogram, port);
    // The line follows the axis record's own minimum and maximum, so it is as long as the axis,
    // and it is left out when that axis is switched off.
    AxisPropertyItem* along = axes ? (upright ? axes->GetLeftYAxis() : axes->GetLowerXAxis()) : nullptr;
    if (along && along->GetAxisState()) {
        RGBColor colour{};
        along->GetAxisColor(&colour);
        port->RGBForeColor(&colour);
        port->PenThickness(along->GetMajorPenthickness(), along->GetMajorPenthickness());
        if (upright)
            port->DrawLine(0, along->GetMin(), 0, along->GetMax());
        else
            port->DrawLine(along->GetMin(), 0, along->GetMax(), 0);
    }
    port->PenThickness(1, 1);
    port->RGBForeColor(&outline);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();

    // The legend of the points' groups (their local markers or their data sources), when
    // the chart shows its legend and points were drawn.
    context.pass.legendDrawn[0] = 0;
    if (!context.chart.legendOn || !(call.showCumulativePoints || kind >= 5)) return;
    std::vector<long> rows(static_cast<size_t>(count));
    // The legend wants worksheet rows; without an index the position in the values is taken as the
    // row.
    for (long i = 0; i < count; i++) rows[static_cast<size_t>(i)] = call.definedIndex ? call.definedIndex[i] : i;
    long uniqueCount = 0;
    int largestMarker = 0;
    // The returned array is this function's to delete, while the objects it points to are not.
    // Without objects it stays null with a count of 0, and delete[] accepts null.
    ObjectParameters** unique =
        objects ? services.CreateListOfAllTheUniqueObjects(objects, count, rows.data(), &uniqueCount, &largestMarker)
                : nullptr;
    services.DrawTheGroupLegendOfTheScatter(port, unique, uniqueCount, largestMarker,
                                            services.LocalMarkersAreInUse() == 1);
    delete[] unique;
}

}  // namespace

namespace {

// Gathers the long argument list of both forms into one record, gets the hit list and runs the
// core. The checks made here are ones the core relies on: titles that are not null and a kind
// between 1 and 6.
void RunTheContinuousHistogram(ChartContext& c, bool upright, long* variables, double* values,
                               double* values2, long count, long binCount, RGBColor* fill, PatternMod* pattern,
                               RGBColor* line, RGBColor* curve, WindowRef window, double sd1, double mean1,
                               double sd2, double mean2, const char* valueTitle, const char* countTitle,
                               GraphicsPort* port, int kind, int curvePen, int showNormal, int showCumulativeCurve,
                               int showCumulativePoints, ObjectParameters** objects, int32_t* definedIndex,
                               char** names)
{
    ContinuousHistogramCall call;
    call.upright = upright;
    call.variables = variables;
    call.values = values;
    call.values2 = values2;
    call.count = count;
    call.binCount = binCount;
    call.fillColour = fill;
    call.fillPattern = pattern;
    call.lineColour = line;
    call.curveColour = curve;
    call.window = window;
    call.sd[0] = sd1;
    call.mean[0] = mean1;
    call.sd[1] = sd2;
    call.mean[1] = mean2;
    call.valueTitle = valueTitle ? valueTitle : "";
    call.countTitle = countTitle ? countTitle : "";
    call.port = port;
    // An unknown kind is drawn as plain counts. The core's switches would otherwise take it for
    // cumulative percentages by their default branches.
    call.kind = kind >= 1 && kind <= 6 ? kind : 1;
    call.curvePen = curvePen;
    call.showNormal = showNormal;
    call.showCumulativeCurve = showCumulativeCurve;
    call.showCumulativePoints = showCumulativePoints;
    call.objects = objects;
    call.definedIndex = definedIndex;
    call.names = names;
    // The hit list: the viewer's on screen, a scratch one in print, pictures and copies.
    if (count < 1) return;
    const ChartOutput output = c.output;
    // Two variables can add two entries for each object, hence the doubled size.
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(values2 ? 2 * count : count, output);
    if (!hits) return;
    DrawTheContinuousHistogram(c, call, hits);
    if (output == ChartOutput::Print) c.services.ReleaseTheChartHitList(hits);
}

}  // namespace

// Vertical means the value axis, which stands upright while the bars run sideways. The rectangle
// is not read.
void GraViewDrawUnivariateHistogramVerticalNew(ChartContext& context, long* variables, double* values,
                                               double* values2, long count, long binCount, RGBColor* fill,
                                               PatternMod* pattern, RGBColor* line, RGBColor* curve, longRect*,
                                               WindowRef window, double sd1, double mean1, double sd2, double mean2,
                                               const char* valueTitle, const char* countTitle, GraphicsPort* port,
                                               int kind, int curvePen, int showNormal, int showCumulativeCurve,
                                               int showCumulativePoints, ObjectParameters** objects,
                                               int32_t* definedIndex, char** names)
{
    RunTheContinuousHistogram(context, true, variables, values, values2, count, binCount, fill, pattern, line, curve,
                              window, sd1, mean1, sd2, mean2, valueTitle, countTitle, port, kind, curvePen, showNormal,
                              showCumulativeCurve, showCumulativePoints, objects, definedIndex, names);
}

// Here the value axis runs across and the bars stand upright. The rectangle is not read in this
// form either.
void GraViewDrawUnivariateHistogramHorizontalNew(ChartContext& context, long* variables, double* values,
                                                 double* values2, long count, long binCount, RGBColor* fill,
                                                 PatternMod* pattern, RGBColor* line, RGBColor* curve, longRect*,
                                                 WindowRef window, double sd1, double mean1, double sd2,
                                                 double mean2, const char* valueTitle, const char* countTitle,
                                                 GraphicsPort* port, int kind, int curvePen, int showNormal,
                                                 int showCumulativeCurve, int showCumulativePoints,
                                                 ObjectParameters** objects, int32_t* definedIndex, char** names)
{
    RunTheContinuousHistogram(context, false, variables, values, values2, count, binCount, fill, pattern, line, curve,
                              window, sd1, mean1, sd2, mean2, valueTitle, countTitle, port, kind, curvePen, showNormal,
                              showCumulativeCurve, showCumulativePoints, objects, definedIndex, names);
}

// Makes the table from rows that are already built. The rows remain the caller's, which frees what
// is left on the stack afterwards.
void BuildIfRequiredTheTableForUnivariateHist(ChartContext& context, VoidPointerStack* bins)
{
    ViewerRequestsAndQueues& requests = *context.pass.requests;
    const TheViewersSwapSpace& chart = context.chart;
    // The request is copied and cleared before anything is tested, so a call that then gives up
    // does not leave it standing. Its value is still needed, as it is passed on to the table
    // builder.
    const int request = requests.univariateHistogramTableRequest;
    requests.univariateHistogramTableRequest = 0;
    if (!request || !bins || !requests.newTables) return;
    // Format 0 with 2 decimals holds unless a variable is picked; then that variable's own format
    // and decimals replace it.
    ResultTableNumberFormat format{0, 2};
    if (chart.dataView && chart.picks[0] >= 0) {
        BXNumericFormat kind = 0;
        unsigned decimals = 2;
        chart.dataView->GetDFPFormatForVariable(chart.picks[0], &kind, &decimals);
        format = {static_cast<int>(kind), static_cast<int>(decimals)};
    }
    BXTableObjects* table = BuildTheTableForUnivariateHist(request, bins, format);
    // Once pushed, the table belongs to the queue. If the push fails nobody else holds it, so it
    // is deleted here.
    if (table && !requests.newTables->Push(table)) {
        SendCharMessage("@ hist table queue");
        delete table;
    }
}
