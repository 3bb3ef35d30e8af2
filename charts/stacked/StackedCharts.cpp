// The stacked column and bar charts (8 and 9): one category per kept object along the
// category axis, the selected variables' values stacked per object, side by side, as
// stacked areas or as lines with markers, as pop-up 0 chooses. Chart 9 is chart 8 turned on
// its side: the value axis is X and the slots run along pixel rows, the first object lowest
// on an upright Y axis.
//
// The body in order: the mode (stored as the chart's mode setting), the picks, the value
// list (dates refused, the user's order except for lines) with each variable's own look;
// the data arrays (every listed variable defined, or for lines every object with a
// category; percentages for 100 % stacks); at most 1,000 objects; the order (sort
// variable, numeric or text); the value range with the stacking test and the zero rule;
// the category range 0 .. N + 1; the axes with the category axes bare; the baseline; the
// slots; the category grid; per object its segments (hit list of rectangles), areas or
// lines (hit list of points, variable-major); error bars; markers and labels of the lines;
// the zero line and the axis lines; the swatch or line legend.
#include "charts/stacked/StackedCharts.h"

#include "charts/category_line/CategoryCore.h"
#include "charts/common/AxisStatesKept.h"
#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/LegendOrderMaps.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/pie/PieSlotBackup.h"
#include "charts/stacked/StackedCore.h"
#include "viewer/core/ViewerStateRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/records/ChartSettingCodes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

namespace {

enum StackedBox { kStackedObjectNames = 0, kStackedSort = 1, kStackedEqualWidth = 2, kStackedPercent = 3, kStackedDatumLine = 4 };
// The separate-axes check box: 3 of the column and bar charts with lines, 2 of the area
// charts with lines.
constexpr int kStackedSeparateAxes = 3, kStackedAreaSeparateAxes = 2;
constexpr int kFillByObject = 2;   // pop-up 1

// The ten per-variable look tables, copied on entry and put back on every exit.
struct StackedLookBackup {
    explicit StackedLookBackup(ChartContext& ctx)
        : series(ctx), fills(ctx.chart.barFillColour, ctx.chart.barFillPattern, ctx.chart.barSeriesByte)
    {
    }
    SeriesLookBackup series;
    PieFamilySlotBackup fills;
};

// The fill of variable slot i: its colour and, where it uses one, its pattern in it.
struct StackedFill {
    RGBColor colour{};
    bool patterned = false;
    PatternDepotCoveringAllTypesOfPatterns pattern{};
};

StackedFill FillOfVariable(ChartContext& ctx, long i, const RGBColor* colourOverride = nullptr)
{
    const int slot = static_cast<int>(i % 256);
    StackedFill f;
    f.colour = colourOverride ? *colourOverride : ctx.chart.barFillColour[slot];
    if (ctx.chart.barSeriesByte[slot])
        f.patterned = GetApplicationPattern(ctx.chart.barFillPattern[slot], &f.colour, &f.pattern) != 0;
    return f;
}

// A segment takes its outline only when its fill still shows between the outline's edges:
// columns of many rows stand a pixel or two wide, and outlined they would all show the
// outline's colour, whatever series their legend swatches name.
bool TheFillShowsInsideTheOutline(GraphicsPort* port, const Rect& r)
{
    int w = 1, h = 1;
    port->GetPenSize(&w, &h);
    return r.right - r.left > 2 * w + 1 && r.bottom - r.top > 2 * h + 1;
}

void PaintTheSegment(GraphicsPort* port, const Rect& r, StackedFill& fill)
{
    if (fill.patterned) {
        port->FillCRect(&r, &fill.pattern);
    } else {
        port->RGBForeColor(&fill.colour);
        port->PaintRect(&r);
    }
}

// The value axes' (left and right Y) grid types switched off while it lives and put back.
class ValueGridsKept {
public:
    explicit ValueGridsKept(AxisProperty* axes)
    {
        if (!axes) return;
        items[0] = axes->GetLeftYAxis();
        items[1] = axes->GetRightYAxis();
        for (int i = 0; i < 2; i++)
            if (items[i]) {
                major[i] = items[i]->GetMajorGridType();
                minor[i] = items[i]->GetMinorGridType();
                items[i]->SetAxisGridType(kNoGrid, kNoGrid);
            }
    }
    ~ValueGridsKept()
    {
        for (int i = 0; i < 2; i++)
            if (items[i]) items[i]->SetAxisGridType(major[i], minor[i]);
    }
    ValueGridsKept(const ValueGridsKept&) = delete;
    ValueGridsKept& operator=(const ValueGridsKept&) = delete;

private:
    AxisPropertyItem* items[2] = {};
    AxisGridType major[2] = {}, minor[2] = {};
};

// The value axes drawn again with only their grids: labels, titles and ticks off, the
// category axes off, every state put back.
void DrawTheValueGridsAlone(GraphicsPort* port, AxisProperty* axes)
{
    AxisStatesKept states(axes);
    states.Only({kLeftYAxis, kRightYAxis});
    struct Kept {
        AxisPropertyItem* item;
        int label, title;
        AxisTickType major, minor;
    } kept[2] = {{axes->GetLeftYAxis(), 0, 0, kNoTicks, kNoTicks}, {axes->GetRightYAxis(), 0, 0, kNoTicks, kNoTicks}};
    for (Kept& k : kept) {
        k.label = k.item->GetLabelState();
        k.title = k.item->GetTitleState();
        k.major = k.item->GetMajorTickType();
        k.minor = k.item->GetMinorTickType();
        k.item->SetLabelState(0);
        k.item->SetTitleState(0);
        k.item->SetAxisTickType(kNoTicks, kNoTicks);
    }
    port->DrawXYAxis(axes);
    for (Kept& k : kept) {
        k.item->SetLabelState(k.label);
        k.item->SetTitleState(k.title);
        k.item->SetAxisTickType(k.major, k.minor);
    }
}

const char kStackedDottedGrid[] = "*   *   *   *   *   *   *   *   *   *   *   *   *   *   *   *   ";

// What one chart type of the family changes in the drawing.
struct StackedChart {
    ChartContext& ctx;
    GraphicsPort* port;
    ChartOutput output;
    bool bars;
    bool Screen() const { return output == ChartOutput::Screen; }
    void Post(ViewerPaneErrorCondition c) const
    {
        if (Screen()) ctx.services.DrawViewerGraphPaneTips(c, port);
    }
    // World and pixel along the two axes.
    int ValuePixel(double value, double category) const
    {
        int h = 0, pv = 0;
        if (bars)
            port->GetIntegerCoordinates(value, category, &h, &pv);
        else
            port->GetIntegerCoordinates(category, value, &h, &pv);
        return bars ? h : pv;
    }
    double CategoryWorld(int pixel) const
    {
        double w = 0;
        if (bars)
            port->GetWorldCoorY(pixel, &w);
        else
            port->GetWorldCoorX(pixel, &w);
        return w;
    }
    void MoveTo(double c, double value) const { bars ? port->PortMoveto(value, c) : port->PortMoveto(c, value); }
    void LineTo(double c, double value) const { bars ? port->Drawto(value, c) : port->Drawto(c, value); }
};

void DrawTheStackedChart(ChartContext& ctx, GraphicsPort* port, StackedVariant variant)
{
    const ChartOutput output = ctx.output;
    if (!port || !ctx.chart.dataView) return;
    const bool bars = variant.bars, combo = variant.lines;
    StackedChart g{ctx, port, output, bars};
    const bool screen = g.Screen();
    BXVirtualDataBase* view = ctx.chart.dataView;
    // The datum layout lays its columns out as the clustered ones.
    const int mode = variant.datum || variant.pairs ? kClusteredColumns
                                                    : (variant.areas ? kStackedAreas
                                                                     : ctx.services.GetPallettesPopupMenuValue(0));
    // The charts with lines keep no mode setting of their own; the datum layout keeps its 6
    // only from print.
    if (!combo && !variant.datum && !variant.pairs) ctx.chart.integerSettings[kChartModeSetting] = mode;
    if (variant.datum && !screen) ctx.chart.integerSettings[kChartModeSetting] = kStackedDatumLayout;
    ctx.services.DiscardTheScreenHitList(output);
    auto box = [&ctx](int k) { return ctx.services.GetPallettesCheckBoxValue(k) == 1; };
    const double spacing = ctx.services.GetPallettesSliderValue(0);
    const bool objectNames = box(kStackedObjectNames);
    const bool separate = combo && box(variant.areas ? kStackedAreaSeparateAxes : kStackedSeparateAxes);
    // Chart 8 and 9: X, then the category and sort variables; with lines: X and Y, then
    // the category and sort variables.
    const int32_t categoryVariable = ctx.chart.picks[combo ? 2 : 1], sortVariable = ctx.chart.picks[combo ? 3 : 2];
    const long known = view->GetTheNumberOfVariables();
    const bool sorting = box(kStackedSort) && sortVariable >= 0 && sortVariable < known;
    if (ctx.chart.picks[0] < 0 || (combo && ctx.chart.picks[1] < 0) ||
        (!objectNames && (categoryVariable < 0 || categoryVariable >= known)))
        return g.Post(PaneInsufficientSelections);
    if (screen) ctx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    ChartSelectionList list(ctx.services, 0);
    if (!list.items || list.count < 1) return g.Post(PaneInsufficientSelections);
    for (long i = 0; i < list.count; i++)
        if (list.items[i] < 0 || list.items[i] >= known) return g.Post(PaneInsufficientSelections);
    {
        std::vector<int32_t> chosen(list.items, list.items + list.count);
        if (view->DateOrTimeInSelectionList(chosen.data(), list.count)) {
            *ctx.pass.paneProblemKind = 1;
            return g.Post(PaneInsufficientSelections);
        }
    }
    // Floating columns: each pick with the variable after it, the k lower variables first,
    // then their k partners; a pick right after another is that one's partner. Without the
    // pair list there is nothing to draw.
    if (variant.pairs) {
        ctx.services.ReProcessVlistWhichWeMustDisposeForPairedDiagram(&list.items, &list.count, 0);
        if (!list.items || list.count < 2) return g.Post(PaneNoValidData);
        for (long i = 0; i < list.count; i++)
            if (list.items[i] >= known) return g.Post(PaneInsufficientSelections);
        ctx.services.TryToReorderVariablesAccordingToUsersWishesBlockedVersion(list.items, list.count / 2,
                                                                                list.count / 2);
    }
    const long n = list.count;
    // The columns: one a variable, or one a pair.
    const long columns = variant.pairs ? n / 2 : n;
    // The lines of a chart with lines: list 1, neither reordered nor tested for dates.
    ChartSelectionList lineList;
    if (combo) {
        lineList.items = ctx.services.GetViewerToolsSelectionList(1, &lineList.count);
        if (!lineList.items || lineList.count < 1) return g.Post(PaneInsufficientSelections);
        for (long k = 0; k < lineList.count; k++)
            if (lineList.items[k] < 0 || lineList.items[k] >= known) return g.Post(PaneInsufficientSelections);
    }
    const long L = combo ? lineList.count : 0;
    if ((mode != kStackedLines || combo) && !variant.pairs)
        ctx.services.TryToReorderVariablesAccordingToUsersWishes(list.items, n);
    auto isText = [&](int32_t variable) {
        return view->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText;
    };
    const bool textCategory = !objectNames && isText(categoryVariable);
    const bool textSort = sorting && isText(sortVariable);
    std::vector<int32_t> variables(list.items, list.items + n);
    for (long k = 0; k < L; k++) variables.push_back(static_cast<int32_t>(lineList.items[k]));
    long categoryArray = -1, sortArray = -1;
    if (!objectNames && !textCategory) {
        categoryArray = static_cast<long>(variables.size());
        variables.push_back(categoryVariable);
    }
    if (sorting && !textSort) {
        sortArray = static_cast<long>(variables.size());
        variables.push_back(sortVariable);
    }
    uint16_t* patterns = reinterpret_cast<uint16_t*>(ctx.chart.barFillPattern);
    if (!combo) {
        for (long p = 0; p < n; p++)
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                list.items[p], p % 256, ctx.chart.lineWidth, ctx.chart.lineType, ctx.chart.lineColour,
                ctx.chart.barFillColour, ctx.chart.markerColour, patterns, ctx.chart.barSeriesByte,
                ctx.mirrors.markerTables[0], ctx.chart.markerSizeStep, nullptr);
    } else {
        // Columns take their fills, lines their line and marker looks, each in its own slots.
        for (long p = 0; p < n; p++)
            view->FillInIfAppropriateTheVariablesGraphicProperties(list.items[p], p % 256, nullptr, nullptr, nullptr,
                                                                   ctx.chart.barFillColour, nullptr, patterns,
                                                                   ctx.chart.barSeriesByte, nullptr, nullptr, nullptr);
        for (long k = 0; k < L; k++)
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                lineList.items[k], k % 256, ctx.chart.lineWidth, ctx.chart.lineType, ctx.chart.lineColour, nullptr,
                ctx.chart.markerColour, nullptr, nullptr, ctx.mirrors.markerTables[0], ctx.chart.markerSizeStep,
                nullptr);
    }
    int dataMode = mode == kStackedLines && !combo ? 227 : 1;
    const long extras = static_cast<long>(variables.size()) - n;
    if (!combo && !variant.pairs && !variant.third && (mode == kStackedColumns || mode == kStackedAreas) &&
        box(kStackedPercent))
        dataMode = extras == 0 ? 225 : (extras == 1 ? 224 : 226);
    // The charts with lines keep every object, named or not.
    unsigned char* made = nullptr;
    const bool everyObject = combo || variant.datum || variant.pairs || variant.third;
    if (objectNames && !everyObject)
        made = view->CreateFlagListForNonEmptyObjectName();
    else if (textCategory && !everyObject)
        made = view->CreateFlagListForNonEmptyTextVariable(categoryVariable);
    std::unique_ptr<unsigned char[]> flags(made);
    std::unique_ptr<DefinedDataArrays> data(view->BuildDefinedDFPArrays(
        flags.get(), objectNames || textCategory || everyObject ? -1 : categoryVariable, variables.data(),
        static_cast<long>(variables.size()), dataMode, 1, ctx.chart.nameVariable));
    flags.reset();
    if (!data || !data->GetDefinedDFPArrays()) return g.Post(PaneNoValidData);
    ctx.services.MoveThePortOntoTheChart(port, output);
    const long N = data->GetNumberOfDefinedObjects();
    if (N > kStackedMostObjects) return g.Post(PaneTooManyPointsForChart);
    if (N < 1) return g.Post(PaneNoValidData);
    double** arrays = data->GetDefinedDFPArrays();
    int32_t* index = data->GetDefinedArrayIndex();
    ObjectParameters** objects = data->GetTheObjectList();
    // Slot k shows the object at defined position order[k].
    std::vector<int32_t> order(static_cast<size_t>(N));
    std::iota(order.begin(), order.end(), 0);
    if (sorting && !textSort) {
        SortDPFVectorIndex(arrays[sortArray], order.data(), static_cast<int32_t>(N));
    } else if (textSort) {
        static const char kNoText[] = "";
        std::vector<const char*> texts(static_cast<size_t>(N));
        for (long o = 0; o < N; o++) {
            const char* t = view->GetPointerToTextValue(index ? index[o] : o, sortVariable);
            texts[static_cast<size_t>(o)] = t ? t : kNoText;
        }
        SortCharStringVectorIndexCompareUpperCase(texts.data(), order.data(), static_cast<int32_t>(N));
    }
    double *minima = nullptr, *maxima = nullptr;
    data->GetActualMinMaxValues(&minima, &maxima);
    StackedRangeRequest rq;
    rq.mode = mode;
    rq.stackingTest = !bars && !combo;
    if (combo && !separate) {
        rq.extraCount = L;
        rq.extraMinima = minima ? minima + n : nullptr;
        rq.extraMaxima = maxima ? maxima + n : nullptr;
    }
    rq.variables = n;
    rq.objects = N;
    rq.values = arrays;
    rq.minima = minima;
    rq.maxima = maxima;
    const bool userFixed =
        ctx.services.DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(
            bars ? kLowerXAxis : kLeftYAxis) != 0;
    // The datum layout applies its own zero rule after the datum.
    rq.userFixedRange = userFixed || variant.datum;
    StackedRange range = StackedValueRange(rq);
    // The third layout's print refuses no signs: data that cannot be stacked are drawn each
    // from the baseline over the variables' extremes.
    if (variant.third && range.refused) {
        rq.mode = kClusteredColumns;
        range = StackedValueRange(rq);
        range.overlapOnly = 1;
    }
    if (variant.pairs) {
        // The floating columns span their pairs' extremes; 0 is not pulled in.
        range = StackedRange{};
        bool any = false;
        for (long i = 0; i < n && minima && maxima; i++) {
            if (!std::isfinite(minima[i]) || minima[i] == UNDEFINED_VALUE || !std::isfinite(maxima[i]) ||
                maxima[i] == UNDEFINED_VALUE)
                continue;
            range.min = any ? std::min(range.min, minima[i]) : minima[i];
            range.max = any ? std::max(range.max, maxima[i]) : maxima[i];
            any = true;
        }
        range.computed = any;
        range.negative = any && range.min < 0;
        range.positive = any && range.max > 0;
        if (!any) range.min = 0, range.max = 1;
    }
    if (range.refused) return g.Post(PaneNegativeStackedValues);
    StackedDatumRange datumRange;
    if (variant.datum) {
        // The X variable's datum, where its record switches it on.
        bool use = false;
        double datum = UNDEFINED_VALUE;
        const char* name = ctx.services.NameOfTheXVariable();
        SearchableBxNamedObjectList* records = ctx.chart.histogramRecords;
        const int32_t at = records && name ? records->DoesItExistReturnAbsolutePosBinarySearch(name) : -1;
        if (at >= 0)
            if (const auto* entry = static_cast<const VariableSpecificParametersUsedInvariablSpecificDepot*>(
                    records->GetPointerToDataAbsolutePos(at))) {
                use = entry->bytes[0] != 0;
                datum = entry->values[0];
            }
        datumRange = StackedRangeWithDatum(range.min, range.max, use, datum, userFixed);
        range.min = datumRange.min;
        range.max = datumRange.max;
    }
    double vMin = range.min, vMax = range.max, vStep = (vMax - vMin) / 10.0;
    {
        AutoAxis axis;
        axis.get_autorange(range.min, range.max, &vMin, &vMax, &vStep);
    }
    SeriesArrayRange logs;
    RangeOverTheArrays(data.get(), 0, n, &logs);
    const CategoryRange cat = CategoryRangeOf(N);
    const double catTop = static_cast<double>(N + 1);
    SeriesChartRanges r;
    if (!bars)
        r = {cat.min, cat.max, cat.step, vMin, vMax, vStep, cat.logMin, cat.logMax, logs.logMin, logs.logMax,
             0, catTop, range.min, range.max, 0, logs.positive, 0};
    else
        r = {vMin, vMax, vStep, cat.min, cat.max, cat.step, logs.logMin, logs.logMax, cat.logMin, cat.logMax,
             range.min, range.max, 0, catTop, logs.positive, 0, 0};
    // The lines' own range on the second value axis (right Y for columns, upper X for bars).
    double lineMin = 0, lineMax = 1, lineStep = 0.1;
    SeriesArrayRange lineLogs;
    if (combo) {
        RangeOverTheArrays(data.get(), n, L, &lineLogs);
        lineMin = lineLogs.min;
        lineMax = lineLogs.max;
        lineStep = lineLogs.step;
    }
    if (!combo) {
        AskForTheSeriesChartAxes(ctx, n, port, true, &r);
    } else {
        double block[10] = {cat.min, cat.max, cat.step, lineMin, lineMax, lineStep,
                            cat.logMin, cat.logMax, lineLogs.logMin, lineLogs.logMax};
        if (bars) {
            const double turned[10] = {lineMin, lineMax, lineStep, cat.min, cat.max, cat.step,
                                       lineLogs.logMin, lineLogs.logMax, cat.logMin, cat.logMax};
            std::copy(turned, turned + 10, block);
        }
        r.axisMade = ctx.services.GetNewAxisPropertyForBinaryAxis(
            &r.xMin, &r.xMax, &r.xStep, &r.yMin, &r.yMax, &r.yStep, &r.xLogMin, &r.xLogMax, &r.yLogMin, &r.yLogMax,
            r.actualXMin, r.actualXMax, r.actualYMin, r.actualYMax, n, separate ? L : -1, separate ? block : nullptr);
        ctx.services.SetDelayedAxisLineProperties(port);
        if (separate) {
            lineMin = block[bars ? 0 : 3];
            lineMax = block[bars ? 1 : 4];
            lineStep = block[bars ? 2 : 5];
        }
        if (BXVirtualDataBase* dv = ctx.chart.dataView)
            dv->SetPlotMinMaxStepForVariables(r.xMin, r.yMin, 0, r.xMax, r.yMax, 1, r.xMin, r.yMin, 0, r.xMax, r.yMax, 1);
    }
    AxisProperty* axes = TheCompleteCurrentAxis(ctx.services, r.axisMade);
    if (axes && combo && r.axisMade == 2) {
        // A new axis object: titles for the two lists, the line axis shown.
        AxisPropertyItem* valueAxis = bars ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
        AxisPropertyItem* lineAxis = bars ? axes->GetUpperXAxis() : axes->GetRightYAxis();
        char both[] = "Selected Variables", barTitle[] = "Selected Bar Variables", areaTitle[] = "Selected Area Variables",
             lineTitle[] = "Selected Line Variables";
        valueAxis->SetAxisTitle(separate ? (variant.areas ? areaTitle : barTitle) : both);
        lineAxis->SetAxisTitle(separate ? lineTitle : both);
        if (separate) {
            lineAxis->SetLabelState(1);
            lineAxis->SetTitleState(1);
            lineAxis->SetAxisState(1);
            lineAxis->SetAxisTickType(kTicksOutward, kNoTicks);
        }
        if (!bars) axes->GetLowerXAxis()->SetAxisLabelFontAngle(90);
        if (!objectNames)
            if (char* name = view->GetPointerToVariableName(categoryVariable)) {
                (bars ? axes->GetLeftYAxis() : axes->GetLowerXAxis())->SetAxisTitle(name);
                (bars ? axes->GetRightYAxis() : axes->GetUpperXAxis())->SetAxisTitle(name);
            }
    }
    if (axes) {
        if (objectNames) TitleTheCategoryAxesWithObjectNames(axes, !bars);
        // Stacks have no logarithmic value axis; lines keep one, and so do the charts with lines.
        if (!combo && !variant.datum && !variant.pairs && !variant.third && mode >= kStackedColumns &&
            mode <= kStackedAreas) {
            AxisPropertyItem* a = bars ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
            AxisPropertyItem* b = bars ? axes->GetUpperXAxis() : axes->GetRightYAxis();
            if (a->GetTheScaleType() == kLogAxisScale || b->GetTheScaleType() == kLogAxisScale) {
                a->SetAxisScale(kLinearAxisScale);
                b->SetAxisScale(kLinearAxisScale);
                Core_Sys_Beep(100);
            }
        }
    }
    const double cMin = bars ? r.yMin : r.xMin, cMax = bars ? r.yMax : r.xMax;
    vMin = bars ? r.xMin : r.yMin;
    vMax = bars ? r.xMax : r.yMax;
    // The category axis' major grid is drawn per slot, not at its ticks.
    AxisPropertyItem* catLow = axes ? (bars ? axes->GetLeftYAxis() : axes->GetLowerXAxis()) : nullptr;
    const AxisGridType catGrid = catLow ? catLow->GetMajorGridType() : kNoGrid;
    // The value world of the columns, or of the lines on their own axis.
    const WhichAxisAreWeGoingToDraw lineSide = bars ? kUpperXAxis : kRightYAxis;
    auto useWorld = [&](bool lineWorld) {
        double x0 = r.xMin, x1 = r.xMax, y0 = r.yMin, y1 = r.yMax;
        if (lineWorld && bars) x0 = lineMin, x1 = lineMax;
        if (lineWorld && !bars) y0 = lineMin, y1 = lineMax;
        const double mx = (x1 - x0) * ctx.chart.borderX, my = (y1 - y0) * ctx.chart.borderY;
        port->World(x0 - mx, y0 - my, x1 + mx, y1 + my);
        if (axes)
            port->SetAxisCoordinateSystem(axes, lineWorld && bars ? kUpperXAxis : kLowerXAxis,
                                          lineWorld && !bars ? kRightYAxis : kLeftYAxis);
    };
    {
        BareCategoryAxes bare(axes, !bars);
        char categoryTitle[] = "Category", valueTitle[] = "Selected Variables";
        if (separate && axes) {
            // The line axis is drawn alone in the lines' world; every state is put back.
            axes->SetHonorAxisItemsEvenWhenOFF(1);
            AxisStatesKept states(axes);
            if (bars)
                states.Only({kLowerXAxis, kLeftYAxis, kRightYAxis});
            else
                states.Only({kLowerXAxis, kUpperXAxis, kLeftYAxis});
            ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, bars ? valueTitle : categoryTitle,
                                     bars ? categoryTitle : valueTitle);
            if (states.Saved(lineSide)) {
                useWorld(true);
                states.Only({lineSide});
                if (ctx.chart.axes2DDrawn) port->DrawXYAxis(axes);
                port->SetTextRotationAngle(0);
                port->SetFontStyle(static_cast<BXFontStyle>(0));
                port->SetTextSize(10);
                port->SetFont(static_cast<short>(0));
            }
            states.Restore();
            useWorld(false);
        } else {
            // The floating columns' value grids come after the columns, over them.
            ValueGridsKept grids(variant.pairs ? axes : nullptr);
            ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, bars ? valueTitle : categoryTitle,
                                     bars ? categoryTitle : valueTitle);
        }
    }
    const bool valueReversed = axes && (bars ? axes->GetLowerXAxis() : axes->GetLeftYAxis())->IsAxisReversed();
    const double J = datumRange.datumInUse ? datumRange.datum : StackedBaseline(vMin, vMax);
    // The datum dialog offers the active chart's last baseline for a variable without one.
    if (variant.datum && *ctx.pass.activeChart) *ctx.pass.defaultDatum = J;
    // Slots.
    StackedSlotRequest sq;
    auto categoryPixel = [&](double c, double value) {
        int h = 0, pv = 0;
        if (bars)
            port->GetIntegerCoordinates(value, c, &h, &pv);
        else
            port->GetIntegerCoordinates(c, value, &h, &pv);
        return bars ? pv : h;
    };
    sq.a = categoryPixel(cMin, vMin);
    sq.b = categoryPixel(cMax, vMax);
    sq.objects = N;
    sq.variables = columns;
    sq.mode = mode;
    sq.equalWidth = box(kStackedEqualWidth);
    sq.spacing = spacing;
    std::vector<StackedSlot> slots;
    bool catReversed = false;
    const StackedSlotResult laid = LayTheStackedSlots(sq, &slots, &catReversed);
    if (laid == StackedSlotResult::NoExtent) return;
    if (laid == StackedSlotResult::TooNarrow) return g.Post(PaneBarsTooNarrow);
    const long gap = static_cast<long>(1.1 * port->GetPortMagnification());
    std::vector<char*> names(static_cast<size_t>(n));
    for (long i = 0; i < n; i++) names[static_cast<size_t>(i)] = view->GetPointerToVariableName(list.items[i]);
    // The category grid: between neighbouring slots for columns, through each slot's middle
    // otherwise.
    const bool segments = mode == kStackedColumns || mode == kClusteredColumns;
    if (catLow && catGrid != kNoGrid && N > 1) {
        RGBColor colour;
        catLow->GetMajorColor(&colour);
        port->RGBForeColor(&colour);
        port->PenThickness(catLow->GetMajorGridPenthickness(), catLow->GetMajorGridPenthickness());
        const int h = static_cast<int>((slots[1].low - slots[0].high) * 0.5);
        for (long k = segments ? 1 : 0; k < N; k++) {
            const int at = segments ? slots[static_cast<size_t>(k - 1)].high + h - (spacing == 0.0 ? 1 : 0)
                                    : slots[static_cast<size_t>(k)].Middle();
            ThinnedPolyline line(port, catGrid == kDottedGrid ? kStackedDottedGrid : nullptr);
            const double c = g.CategoryWorld(at);
            bars ? line.Add(vMin, c) : line.Add(c, vMin);
            bars ? line.Add(vMax, c) : line.Add(c, vMax);
        }
    }
    port->PenThickness(ctx.chart.frameLineThickness, ctx.chart.frameLineThickness);
    if (!objectNames && !textCategory) view->SetDFPFormatForVariable(categoryVariable);
    // Per slot: the object, its data-view row and its name, in drawing order.
    std::vector<ObjectParameters*> shownObjects(static_cast<size_t>(N));
    std::vector<int32_t> shownRows(static_cast<size_t>(N));
    std::vector<char*> shownNames(static_cast<size_t>(N));
    char** objectNamesList = data->GetDefinedObjectNames();
    for (long k = 0; k < N; k++) {
        const int32_t o = order[static_cast<size_t>(k)];
        shownObjects[static_cast<size_t>(k)] = objects ? objects[o] : nullptr;
        shownRows[static_cast<size_t>(k)] = index ? index[o] : o;
        shownNames[static_cast<size_t>(k)] = objectNamesList ? objectNamesList[o] : nullptr;
    }
    std::vector<double> at(static_cast<size_t>(N));
    for (long k = 0; k < N; k++) at[static_cast<size_t>(k)] = g.CategoryWorld(slots[static_cast<size_t>(k)].Middle());
    const RGBColor selection = ctx.services.SeriesSelectionColour();
    ShortXYVectorWithDataPointer* hits = nullptr;
    if (!combo && (segments || mode == kStackedLines)) {
        int32_t size = static_cast<int32_t>(std::clamp<long>(N * n, 1, INT32_MAX));
        hits = segments ? new (std::nothrow) ShortXYVectorWithDataPointer(&size, 1)
                        : new (std::nothrow) ShortXYVectorWithDataPointer(&size);
        if (hits && screen) ctx.window.hitList = hits;
    }
    SeriesHitListRelease release{ctx, hits};
    SeriesPassInput in;
    in.port = port;
    in.hits = hits;
    in.objects = N;
    in.series = n;
    in.arrayIndex = shownRows.data();
    in.objectList = shownObjects.data();
    in.names = shownNames.data();
    const bool fillByObject = ctx.services.GetPallettesPopupMenuValue(1) == kFillByObject;
    const RGBColor outline = ctx.chart.controlColour;
    const int lineType = ctx.chart.frameLineType;
    {
        SeriesPlotClip plotClip(ctx, port, axes, &in);
        if (!axes) {
            DFPRect w{};
            w.left = bars ? vMin : cMin;
            w.right = bars ? vMax : cMax;
            w.bottom = bars ? cMin : vMin;
            w.top = bars ? cMax : vMax;
            in.world = w;
        }
        if (variant.pairs && hits) {
            StackedFloatingInput fi;
            fi.pairs = columns;
            fi.gap = gap;
            fi.magnification = port->GetPortMagnification();
            fi.valueAxisReversed = valueReversed;
            fi.quartz = !port->IsPortInQuickDrawState();
            fi.valueLow = vMin;
            fi.valueHigh = vMax;
            std::vector<double> low(static_cast<size_t>(columns)), high(static_cast<size_t>(columns));
            std::vector<Rect> rects;
            port->PenThickness(ctx.chart.frameLineThickness, ctx.chart.frameLineThickness);
            for (long k = 0; k < N; k++) {
                const int32_t o = order[static_cast<size_t>(k)];
                ObjectParameters* object = objects ? objects[o] : nullptr;
                for (long j = 0; j < columns; j++) {
                    low[static_cast<size_t>(j)] = arrays[j][o];
                    high[static_cast<size_t>(j)] = arrays[columns + j][o];
                }
                StackedFloatingRectangles(fi, slots[static_cast<size_t>(k)], low.data(), high.data(),
                                          [&](double value) { return g.ValuePixel(value, cMin); }, &rects);
                // Every column is drawn and recorded, an empty one (equal values) too.
                for (long j = 0; j < columns; j++) {
                    const Rect& rect = rects[static_cast<size_t>(j)];
                    port->SaveAndSetCGGraphicsStateToNoAntialias();
                    const RGBColor objectColour = object ? GetObjectSymbolColor(object) : RGBColor{0, 0, 0};
                    StackedFill fill =
                        fillByObject && object ? FillOfVariable(ctx, j, &objectColour) : FillOfVariable(ctx, j);
                    PaintTheSegment(port, rect, fill);
                    if (lineType <= 23 && TheFillShowsInsideTheOutline(port, rect)) {
                        port->RGBForeColor(&outline);
                        port->FrameRect(&rect);
                    }
                    if (!hits->AddNewRect(&rect, static_cast<int32_t>(k), shownRows[static_cast<size_t>(k)], object))
                        SendCharMessage("@ zzQ");
                    if (object && IsSelected(object)) {
                        port->RGBForeColor(&selection);
                        port->PaintRect(&rect);
                    }
                    port->RestoreCGGraphicsState();
                }
            }
        } else if (segments && (hits || combo)) {
            StackedColumnInput ci;
            ci.bars = bars;
            ci.mode = mode;
            ci.variables = n;
            ci.fromBaseline = n == 1 || range.overlapOnly;
            ci.valueAxisReversed = valueReversed;
            ci.baseline = J;
            ci.valueLow = vMin;
            ci.valueHigh = vMax;
            ci.gap = gap;
            ci.quartz = !port->IsPortInQuickDrawState();
            ci.compareWithBaseline = variant.datum;
            std::vector<double> values(static_cast<size_t>(n));
            std::vector<Rect> rects;
            std::vector<StackedFill> fills;
            for (long i = 0; i < n; i++) fills.push_back(FillOfVariable(ctx, i));
            port->SaveAndSetCGGraphicsStateToNoAntialias();
            for (long k = 0; k < N; k++) {
                const int32_t o = order[static_cast<size_t>(k)];
                ObjectParameters* object = objects ? objects[o] : nullptr;
                for (long i = 0; i < n; i++) values[static_cast<size_t>(i)] = arrays[i][o];
                StackedObjectRectangles(ci, slots[static_cast<size_t>(k)], values.data(),
                                        [&](double value) { return g.ValuePixel(value, cMin); }, &rects);
                for (long i = 0; i < n; i++) {
                    const Rect& rect = rects[static_cast<size_t>(i)];
                    // The third layout's print draws and records every segment, empty or not.
                    const bool empty = !variant.third && (rect.right <= rect.left || rect.bottom <= rect.top);
                    if (!empty) {
                        if (fillByObject && object) {
                            const RGBColor objectColour = GetObjectSymbolColor(object);
                            StackedFill own = FillOfVariable(ctx, i, &objectColour);
                            PaintTheSegment(port, rect, own);
                        } else {
                            PaintTheSegment(port, rect, fills[static_cast<size_t>(i)]);
                        }
                        if (lineType <= 23 && TheFillShowsInsideTheOutline(port, rect)) {
                            port->RGBForeColor(&outline);
                            port->FrameRect(&rect);
                        }
                    }
                    // The charts with lines keep the lines' points, not the segments.
                    if (combo) continue;
                    if (!hits->AddNewRect(&rect, static_cast<int32_t>(k), shownRows[static_cast<size_t>(k)], object))
                        SendCharMessage("@ zzQ");
                    if (object && IsSelected(object)) {
                        port->RGBForeColor(&selection);
                        port->PaintRect(&rect);
                    }
                }
            }
            port->RestoreCGGraphicsState();
        } else if (mode == kStackedAreas) {
            const std::vector<std::vector<double>> cum = StackedCumulativeSums(arrays, n, N);
            // One object fills its slot: its bands run across it.
            std::vector<double> points = at;
            std::vector<int32_t> bandOrder = order;
            // The charts with lines end the bands at the last point, not at the axis end.
            double last = combo && !variant.areas ? at.back() : cMax;
            if (N == 1) {
                points = {g.CategoryWorld(slots[0].low), g.CategoryWorld(slots[0].high)};
                bandOrder = {order[0], order[0]};
                last = points[1];
            }
            for (long i = n - 1; i >= 0; i--) {
                StackedFill fill = FillOfVariable(ctx, i);
                const std::vector<StackedVertex> outline0 = StackedBandOutline(i, points, last, cum, bandOrder, J);
                std::vector<double> xs, ys;
                for (const StackedVertex& p : outline0) {
                    xs.push_back(bars ? p.v : p.c);
                    ys.push_back(bars ? p.c : p.v);
                }
                std::vector<DFPXYPoint> area;
                if (!ThinTheAreaVertices(port, xs.data(), ys.data(), static_cast<long>(xs.size()), &area, false)) continue;
                if (!port->InsertPolygonInStream()) break;
                port->PortMoveto(area[0].x, area[0].y);
                for (size_t p = 1; p < area.size(); p++) port->Drawto(area[p].x, area[p].y);
                port->Drawto(area[0].x, area[0].y);
                port->ClosePolygon();
                std::unique_ptr<PatternMod> pattern;
                if (fill.patterned) pattern.reset(new (std::nothrow) PatternMod(&fill.pattern));
                port->FillPolygon(&fill.colour, pattern.get());
                port->DeletePolygon();
                if (lineType <= 23) {
                    port->PenThickness(ctx.chart.frameLineThickness, ctx.chart.frameLineThickness);
                    port->RGBForeColor(&outline);
                    ThinnedPolyline edge(port, nullptr);
                    for (const DFPXYPoint& p : area) edge.Add(p.x, p.y);
                    edge.Add(area[0].x, area[0].y);
                }
            }
        } else if (mode == kStackedLines && combo) {
            // The column variables as lines, in their fill colours (the colours their
            // legend shows); the lines' points come from the second list.
            for (long i = 0; i < n; i++) {
                port->PenThickness(ctx.chart.frameLineThickness, ctx.chart.frameLineThickness);
                port->RGBForeColor(&ctx.chart.barFillColour[i % 256]);
                ThinnedPolyline line(port, nullptr);
                for (long k = 0; k < N; k++) {
                    const double value = arrays[i][order[static_cast<size_t>(k)]];
                    const double c = at[static_cast<size_t>(k)];
                    if (value != UNDEFINED_VALUE) bars ? line.Add(value, c) : line.Add(c, value);
                }
            }
        } else if (mode == kStackedLines && hits) {
            for (long k = 0; k < N; k++)
                if (ObjectParameters* o = shownObjects[static_cast<size_t>(k)]) ClearBelongsToOutOfValueRangeBitOn(o);
            for (long i = 0; i < n; i++) {
                const int slot = static_cast<int>(i % 256);
                port->PenThickness(ctx.chart.lineWidth[slot], ctx.chart.lineWidth[slot]);
                port->RGBForeColor(&ctx.chart.lineColour[slot]);
                const int type = ctx.chart.lineType[slot];
                ThinnedPolyline line(port, SeriesDashMask(ctx, type));
                for (long k = 0; k < N; k++) {
                    const double value = arrays[i][order[static_cast<size_t>(k)]];
                    const double c = at[static_cast<size_t>(k)];
                    PlotTheSeriesPoint(in, bars ? value : c, bars ? c : value, k);
                    if (type != kNoSeriesLine && value != UNDEFINED_VALUE) bars ? line.Add(value, c) : line.Add(c, value);
                }
            }
            if (hits->HowMany() != N * n) SendCharMessage("@ r56h7tl");
        }
        plotClip.Unclip();
    }
    if (variant.pairs && axes && ctx.chart.axes2DDrawn) DrawTheValueGridsAlone(port, axes);
    ShortXYVectorWithDataPointer* lineHits = combo ? ctx.services.TheChartHitList(N * L, output) : nullptr;
    SeriesHitListRelease lineRelease{ctx, lineHits};
    if (lineHits) {
        hits = lineHits;
        in.hits = lineHits;
        if (separate) useWorld(true);
        SeriesPlotClip lineClip(ctx, port, axes, &in,
                                separate ? (bars ? SeriesPlotClip::UpperXLeftY : SeriesPlotClip::LowerXRightY)
                                         : SeriesPlotClip::LowerXLeftY);
        if (!axes) {
            DFPRect w{};
            w.left = bars ? (separate ? lineMin : vMin) : cMin;
            w.right = bars ? (separate ? lineMax : vMax) : cMax;
            w.bottom = bars ? cMin : (separate ? lineMin : vMin);
            w.top = bars ? cMax : (separate ? lineMax : vMax);
            in.world = w;
        }
        for (long k = 0; k < N; k++)
            if (ObjectParameters* o = shownObjects[static_cast<size_t>(k)]) ClearBelongsToOutOfValueRangeBitOn(o);
        for (long line = 0; line < L; line++) {
            const int slot = static_cast<int>(line % 256);
            port->PenThickness(ctx.chart.lineWidth[slot], ctx.chart.lineWidth[slot]);
            port->RGBForeColor(&ctx.chart.lineColour[slot]);
            const int type = ctx.chart.lineType[slot];
            ThinnedPolyline polyline(port, SeriesDashMask(ctx, type));
            for (long k = 0; k < N; k++) {
                const double value = arrays[n + line][order[static_cast<size_t>(k)]];
                const double c = at[static_cast<size_t>(k)];
                PlotTheSeriesPoint(in, bars ? value : c, bars ? c : value, k);
                if (type != kNoSeriesLine && value != UNDEFINED_VALUE)
                    bars ? polyline.Add(value, c) : polyline.Add(c, value);
            }
        }
        if (lineHits->HowMany() != N * L) SendCharMessage("@ r56h7tl");
        lineClip.Unclip();
        Rect lineBarClip = in.hitRect;
        InsetRect(&lineBarClip, 4, 4);
        for (long k = 0; k < N; k++)
            for (long line = 0; line < L; line++) {
                const int32_t o = order[static_cast<size_t>(k)];
                const double value = arrays[n + line][o];
                if (value == UNDEFINED_VALUE) continue;
                const double c = at[static_cast<size_t>(k)];
                ctx.services.DrawErrorBars(bars ? value : c, bars ? c : value, n + line, lineList.items[line],
                                           bars ? 1 : 0, data.get(), port, &lineBarClip, o);
            }
        if (separate) useWorld(false);
    }
    const bool pointList = hits && (combo || mode == kStackedLines);
    if (pointList) {
        port->PenThickness(1, 1);
        port->RGBForeColor(&selection, static_cast<float>(ctx.window.translucentOpacity));
        DrawTheSeriesHalos(ctx, in);
    }
    // Error bars at the stack tops (or each value, side by side or on the lines).
    {
        Rect barClip = in.hitRect;
        if (!axes) port->GetRectFromWorldCoordinates(in.world.left, in.world.bottom, in.world.right, in.world.top, &barClip);
        else InsetRect(&barClip, 4, 4);
        for (long k = 0; k < N && variant.pairs; k++) {
            // Each floating column's ends: the lower variable's bar at its low end, the upper
            // variable's at its high end, in the middle of the pair's share of the slot.
            const int32_t o = order[static_cast<size_t>(k)];
            for (long j = 0; j < columns; j++) {
                const int slot = static_cast<int>(j % 256);
                if (!ctx.chart.barSeriesByte[slot]) port->RGBForeColor(&ctx.chart.barFillColour[slot]);
                const double where = g.CategoryWorld(
                    StackedPairMiddle(slots[static_cast<size_t>(k)], j, columns, gap, port->GetPortMagnification()));
                ctx.services.DrawErrorBars(where, arrays[j][o], j, list.items[j], 0, data.get(), port, &barClip, o);
                ctx.services.DrawErrorBars(where, arrays[columns + j][o], columns + j, list.items[columns + j], 0,
                                           data.get(), port, &barClip, o);
            }
        }
        for (long k = 0; k < N && !variant.pairs; k++) {
            const int32_t o = order[static_cast<size_t>(k)];
            double c = 0;
            for (long i = 0; i < n; i++) {
                const int slot = static_cast<int>(i % 256);
                if (!ctx.chart.barSeriesByte[slot]) port->RGBForeColor(&ctx.chart.barFillColour[slot]);
                const double value = arrays[i][o];
                double where = at[static_cast<size_t>(k)], top = value;
                if (mode == kStackedColumns || mode == kStackedAreas || (mode == kClusteredColumns && n == 1 && !variant.datum)) {
                    c = n == 1 ? value : c + value;
                    top = c;
                } else if (mode == kClusteredColumns) {
                    Rect part{};
                    StackedSlot s = slots[static_cast<size_t>(k)];
                    if (bars) {
                        part = {StackedSaturated(s.low), 0, StackedSaturated(s.high), 10};
                        AdjustRectHightToFitAsPartOf(&part, i, n, gap, 1.0);
                        where = g.CategoryWorld(static_cast<int>(part.top + (part.bottom - part.top) * 0.5));
                    } else {
                        part = {0, StackedSaturated(s.low), 10, StackedSaturated(s.high)};
                        AdjustRectWidthToFitAsPartOf(&part, i, n, gap, 1.0);
                        where = g.CategoryWorld(static_cast<int>(part.left + (part.right - part.left) * 0.5));
                    }
                } else if (mode != kStackedLines || value == UNDEFINED_VALUE) {
                    continue;
                }
                ctx.services.DrawErrorBars(bars ? top : where, bars ? where : top, i, list.items[i], bars ? 1 : 0,
                                           data.get(), port, &barClip, o);
            }
        }
    }
    if (pointList) {
        const SeriesLookTables look{ctx.chart.lineWidth, ctx.chart.lineType, ctx.chart.markersShown,
                                    ctx.chart.markerSizeStep, ctx.mirrors.markerTables[0], ctx.chart.markerColour};
        in.tables = &look;
        DrawTheSeriesMarkers(ctx, in);
        DrawTheSeriesLabels(ctx, in);
        in.tables = nullptr;
    }
    // The category labels and title.
    if (axes && ctx.chart.axes2DDrawn) {
        AxisPropertyItem* low = catLow;
        AxisPropertyItem* high = bars ? axes->GetRightYAxis() : axes->GetUpperXAxis();
        const AxisGridType lowGrid = low->GetMajorGridType(), lowMinor = low->GetMinorGridType();
        const AxisGridType highGrid = high->GetMajorGridType(), highMinor = high->GetMinorGridType();
        low->SetAxisGridType(kNoGrid, lowMinor);
        high->SetAxisGridType(kNoGrid, highMinor);
        // The third layout keeps the port as it is around its labels.
        const bool linearLabels = !variant.pairs && !variant.third;
        if (linearLabels) port->SetPortTemporarilyIntoLinearMode();
        double lowReach = UNDEFINED_VALUE, highReach = UNDEFINED_VALUE;
        for (long k = 0; k < N; k++) {
            const long row = shownRows[static_cast<size_t>(k)];
            char written[256] = {0};
            const char* label = nullptr;
            if (objectNames) {
                label = view->GetPointerToObjectName(row);
            } else if (textCategory) {
                label = view->GetPointerToTextValue(row, categoryVariable);
            } else {
                const double value = arrays[categoryArray][order[static_cast<size_t>(k)]];
                if (value != UNDEFINED_VALUE) {
                    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(low, value, written, sizeof written);
                    label = written;
                }
            }
            if (!label || !label[0]) continue;
            if (bars)
                ctx.services.DrawCategoryYLabel(port, at[static_cast<size_t>(k)], const_cast<char*>(label), k,
                                                &lowReach, &highReach);
            else
                ctx.services.DrawCategoryXLabel(port, at[static_cast<size_t>(k)], const_cast<char*>(label), k,
                                                &lowReach, &highReach);
        }
        if (bars)
            ctx.services.DrawCategoryYTitle(port, nullptr, lowReach, highReach);
        else
            ctx.services.DrawCategoryXTitle(port, nullptr, lowReach, highReach);
        if (linearLabels) port->SwitchOffTeporaryLinearMode();
        low->SetAxisGridType(lowGrid, kNoGrid);
        high->SetAxisGridType(highGrid, kNoGrid);
    }
    // The zero line.
    // The zero line, or the datum layout's baseline line.
    const bool baselineLine =
        variant.third ? false
        : variant.pairs ? range.negative && range.positive && axes
        : variant.datum ? (datumRange.below && datumRange.above) || (box(kStackedDatumLine) && J > vMin && J < vMax)
                      : range.computed && ((range.negative && range.positive) ||
                                           (!combo && box(kStackedDatumLine) && vMin < 0 && vMax > 0));
    const double lineAt = variant.datum ? J : 0;
    if (baselineLine) {
        AxisPropertyItem* across = axes ? catLow : nullptr;
        RGBColor colour{0, 0, 0};
        int pen = 1;
        if (across) {
            across->GetAxisColor(&colour);
            pen = across->GetMajorPenthickness();
        }
        port->RGBForeColor(&colour);
        port->PenThickness(pen, pen);
        ThinnedPolyline zero(port, nullptr);
        bars ? zero.Add(lineAt, cMin) : zero.Add(cMin, lineAt);
        bars ? zero.Add(lineAt, cMax) : zero.Add(cMax, lineAt);
    }
    if (axes && ctx.chart.axes2DDrawn) port->DrawDelayedAxesLines();
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    // The legend: line samples for lines, swatches otherwise, none when each segment takes
    // its object's colour.
    if (ctx.chart.legendOn && combo) {
        std::vector<char*> lineNames(static_cast<size_t>(L));
        for (long k = 0; k < L; k++) lineNames[static_cast<size_t>(k)] = view->GetPointerToVariableName(lineList.items[k]);
        const SeriesLegendPlace second{1, kOrderMapLine, 1};
        DrawTheSeriesLineLegend(ctx, port, L, lineNames.data(), ctx.chart.lineColour, ctx.chart.lineType, false,
                                nullptr, &second);
    }
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
    } else if (mode == kStackedLines && !combo) {
        DrawTheSeriesLineLegend(ctx, port, n, names.data(), ctx.chart.lineColour, ctx.chart.lineType, false);
    } else if (fillByObject &&
               (variant.pairs ? ctx.services.GetPallettesPopupMenuValue(0) : mode) <= kClusteredColumns) {
        ctx.pass.legendDrawn[0] = 0;
    } else {
        ViewerStandardLegendProperty& look = ctx.chart.standardLegend;
        longRect& legend = ctx.chart.legendRect[0];
        std::vector<unsigned short> patterns(kSeriesCount);
        for (int i = 0; i < kSeriesCount; i++)
            patterns[static_cast<size_t>(i)] = static_cast<unsigned short>(ctx.chart.barFillPattern[i]);
        if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
            legend.right = legend.left + 80;
            longRect shown = SizeAndShowTheSwatchLegend(ctx, copy, columns, names.data(), 80, legend.bottom - legend.top, 500, screen);
            DrawPieHistHeader(columns, names.data(), ctx.chart.barFillColour, patterns.data(), ctx.chart.barSeriesByte,
                              ctx.services.GetPointerToLegendItemOutlineColor(), -1, &shown,
                              ctx.services.GetWindowPtr(), copy, &look, 0);
            copy->EndDrawing();
            ctx.services.ForgetThePort(copy);
            delete copy;
            ctx.pass.legendDrawn[0] = 1;
        }
    }
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace

void DrawTheStackedChartOfForm(ChartContext& context, StackedVariant form)
{
    const bool plain = !form.lines && !form.datum && !form.pairs && !form.third;
    if (plain) {
        const int layout = context.services.GetPallettesPopupMenuValue(0);
        if (layout == kStackedDatumLayout)
            return DrawTheStackedChartOfForm(context, form.bars ? kBarsFromTheDatum : kColumnsFromTheDatum);
        // The bars' pop-up value 7 draws nothing and leaves every field as it was.
        if (layout == kStackedDrawsNothing && form.bars) return;
    }
    // The ten look tables come back on every exit; the screen and the print frame alike run
    // the drawing only over a port and a data view.
    StackedLookBackup backup(context);
    DrawTheChartInThePaneFrame(context, [form](ChartContext& c, GraphicsPort* port) { DrawTheStackedChart(c, port, form); });
}
