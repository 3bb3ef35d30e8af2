#pragma once
// The steps that the axis ranges of two-dimensional charts share between the template path
// and the fresh-record path (see AxisRanges.cpp for the order they run in): ranges and
// items, the zoom box and stacks, logarithmic fallbacks, widening, coverage checks, titles
// and the finish. Ranges are (minimum, maximum, step); LX, UX, LY, RY the four items.
#include "viewer/core/ViewerDrawingLoop.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/ChartIdSets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>
#include <utility>

namespace axisranges {
struct Range {
    double min, max, step;
};

// The call's arguments, so that both paths and their sections share them.
struct AxisCall {
    double *xMin, *xMax, *xStep, *yMin, *yMax, *yStep;
    double *xLogMin, *xLogMax, *yLogMin, *yLogMax;
    double dataXMin, dataXMax, dataYMin, dataYMax;
    long firstCount, secondCount;
    double* second;      // the caller's ten second-axis values, or null
    double local[10];    // their copies (undefined when missing)
    Range ux, ry;        // UXr, RYr

    Range X() const { return {*xMin, *xMax, *xStep}; }
    Range Y() const { return {*yMin, *yMax, *yStep}; }
    void SetX(const Range& r) { *xMin = r.min, *xMax = r.max, *xStep = r.step; }
    void SetY(const Range& r) { *yMin = r.min, *yMax = r.max, *yStep = r.step; }
    bool HasArray() const { return second != nullptr; }
};

inline void ReadSecondAxes(AxisCall& c)
{
    for (int i = 0; i < 10; ++i) c.local[i] = c.second ? c.second[i] : UNDEFINED_VALUE;
    c.ux = {c.local[0], c.local[1], c.local[2]};
    c.ry = {c.local[3], c.local[4], c.local[5]};
}

struct Items {
    AxisPropertyItem *lx, *ux, *ly, *ry;
    bool Complete() const { return lx && ux && ly && ry; }
};

inline Items ItemsOf(AxisProperty* a)
{
    return {a->GetLowerXAxis(), a->GetUpperXAxis(), a->GetLeftYAxis(), a->GetRightYAxis()};
}

inline bool IsLog(const AxisPropertyItem* item)
{
    return item->GetTheScaleType() == kLogAxisScale;
}

inline void Take(AxisPropertyItem* item, const Range& r)
{
    item->SetMin(r.min);
    item->SetMax(r.max);
    item->SetStep(r.step);
}

inline void TakeWhereNotFixed(AxisPropertyItem* item, const Range& r)
{
    if (!item->IsMinMaxStepDefinedByUser()) Take(item, r);
}

inline Range RangeOf(const AxisPropertyItem* item)
{
    return {item->GetMin(), item->GetMax(), item->GetStep()};
}

// Of two partner axes (lower and upper X, left and right Y) of which one is fixed by the
// user, the other takes its range.
inline void MirrorTheFixedAxis(AxisPropertyItem* a, AxisPropertyItem* b)
{
    const bool aFixed = a->IsMinMaxStepDefinedByUser() != 0, bFixed = b->IsMinMaxStepDefinedByUser() != 0;
    if (aFixed && !bFixed) Take(b, RangeOf(a));
    else if (bFixed && !aFixed) Take(a, RangeOf(b));
}

inline void TitleWhereNotTyped(AxisPropertyItem* item, const char* title)
{
    if (item->IsTitleDefinedByUser() || !title) return;
    item->SetAxisTitle(const_cast<char*>(title));
}

// A range of one value gets a span around it: a seventh of it on each side for a value
// other than 0 (the widening keeps the order for negative values), and -1 .. 1 for 0.
inline void WidenDegenerate(Range& r)
{
    if (r.min != r.max) return;
    const double v = r.min;
    if (v == 0) {
        r = {-1.0, 1.0, 2.0 / 7.0};
        return;
    }
    const double d = std::fabs(v) / 3.5;
    r.min = v - d;
    r.max = v + d;
    r.step = (r.max - r.min) / 7.0;
}

inline void SaveRanges(AxisExtremalsWithID* saved, int32_t chartType, const Items& it)
{
    saved->chartTypeID = chartType;
    AxisExtremals* e[4] = {&saved->lowerX, &saved->upperX, &saved->leftY, &saved->rightY};
    AxisPropertyItem* items[4] = {it.lx, it.ux, it.ly, it.ry};
    for (int i = 0; i < 4; ++i)
        *e[i] = {items[i]->GetMin(), items[i]->GetMax(), items[i]->GetMinStart(), items[i]->GetMaxStop(),
                 items[i]->GetStep()};
}

inline void RestoreRanges(const AxisExtremalsWithID& saved, const Items& it)
{
    const AxisExtremals* e[4] = {&saved.lowerX, &saved.upperX, &saved.leftY, &saved.rightY};
    AxisPropertyItem* items[4] = {it.lx, it.ux, it.ly, it.ry};
    for (int i = 0; i < 4; ++i) {
        items[i]->SetMin(e[i]->minimum, e[i]->labelStart);
        items[i]->SetMax(e[i]->maximum, e[i]->labelStop);
        items[i]->SetStep(e[i]->step);
    }
}

inline int PushRanges(AxisExtremalsWithIDStack*& stack, int32_t chartType, const Items& it)
{
    if (!stack) stack = new (std::nothrow) AxisExtremalsWithIDStack;
    if (!stack) return 0;
    AxisExtremalsWithID saved{};
    SaveRanges(&saved, chartType, it);
    return stack->Push(&saved);
}

// Pops the top item; the stack goes when it is then empty. 0 without an item.
inline int PopRanges(AxisExtremalsWithIDStack*& stack, AxisExtremalsWithID* out)
{
    if (!stack) return 0;
    const int popped = stack->Pop(out);
    if (stack->Howmany() == 0) {
        delete stack;
        stack = nullptr;
    }
    return popped;
}

// One axis zoomed to the box: a is the fraction cut from its minimum end, b from its maximum.
inline void ZoomAxis(AxisPropertyItem* item, double a, double b)
{
    if (item->IsAxisReversed()) std::swap(a, b);
    const double d = item->GetMax() - item->GetMin();
    double lo = item->GetMin() + d * a, hi = item->GetMax() - d * b;
    double start = lo, stop = hi, step = 0;
    GetAxisDFPParaWithExactEndPoints(lo, hi, &lo, &hi, &start, &stop, &step);
    item->SetMin(lo, start);
    item->SetMax(hi, stop);
    item->SetStep(step);
    item->SetMinMaxStepDefinedByUser(1);
}

inline void CopyZoom(AxisPropertyItem* to, const AxisPropertyItem* from)
{
    to->SetMin(from->GetMin(), from->GetMinStart());
    to->SetMax(from->GetMax(), from->GetMaxStop());
    to->SetStep(from->GetStep());
    to->SetMinMaxStepDefinedByUser(1);
}

// Zooms the four items to the box (with its frame); each X item by (fromLeft, fromRight),
// each Y item by (fromBottom, fromTop).
inline void ZoomToBox(const Items& it, const Rect& frame, const Rect& box)
{
    const double w = frame.right - frame.left, h = frame.bottom - frame.top;
    const double fromLeft = (box.left - frame.left) / w, fromRight = (frame.right - box.right) / w;
    const double fromTop = (box.top - frame.top) / h, fromBottom = (frame.bottom - box.bottom) / h;
    ZoomAxis(it.lx, fromLeft, fromRight);
    if (it.lx->IsTheAxisSynchronized())
        CopyZoom(it.ux, it.lx);
    else
        ZoomAxis(it.ux, fromLeft, fromRight);
    ZoomAxis(it.ly, fromBottom, fromTop);
    if (it.ly->IsTheAxisSynchronized())
        CopyZoom(it.ry, it.ly);
    else
        ZoomAxis(it.ry, fromBottom, fromTop);
}

enum class ZoomGesture { None, ZoomIn, Click };

struct Box {
    Rect intersection;
    ZoomGesture gesture;
};

inline Box ReadTheZoomBox(const Rect& frame, const Rect& box)
{
    Rect i{std::max(frame.top, box.top), std::max(frame.left, box.left), std::min(frame.bottom, box.bottom),
           std::min(frame.right, box.right)};
    if (i.bottom > i.top + 4 && i.right > i.left + 4) return {i, ZoomGesture::ZoomIn};
    const bool noBox = box.right < box.left;
    if (!noBox && i.bottom >= i.top && i.right >= i.left) return {i, ZoomGesture::Click};
    return {i, ZoomGesture::None};
}

inline constexpr const char* kSelectedVariables = "Selected Variables";

// The charts whose ranges the coverage checks look at, built up from what the sets share:
// S1 for a new object subset, SX and SY for the template path's selection changes, TX and
// TY for the fresh-record path, each X set for the X items and each Y set for the Y items.
struct CoverageCheckSets {
    ChartIdSet s1, sx, sy, tx, ty;
};

inline const CoverageCheckSets& TheCoverageCheckSets()
{
    static const CoverageCheckSets sets = [] {
        const ChartIdSet everySet{{bxHorizontalLineID, bxVerticalLineID},
                                  {bxContourXYID, bxContourMapID},
                                  {bxBinaryScatterID, bxBinaryScatterID},
                                  {bxBinarySeriesHorisontal, bxGeochemicalSpider},
                                  {bxTheMatrixScatterID, bxTheMatrixScatterID},
                                  {bxTheSecondScatterVectorPlotID, bxTheSecondScatterVectorPlotID},
                                  {bxHorizontalLineDiaDoubleYDoubleX, bxBinarySeriesVerticalDoubleXDoubleY},
                                  {bxTheBlandAltmanScatterID, bxTheBlandAltmanScatterID},
                                  {bxLogisticRegressionChart, bxLogisticRegressionChart},
                                  {bx_WaterFallLineSeriesDiagram, bx_WaterFallLineSeriesDiagram},
                                  {bxContourMapID_Thematic, bx_WaterFallAreaSeriesDiagram},
                                  {bx_WaterFallPseudoSurfaceDiagram, bx_WaterFallPseudoSurfaceDiagram}};
        // Both paths' selection checks add the polygon counts and the control charts, the
        // charts with their categories along the axis, the polygon charts and category lines.
        const ChartIdSet covered = everySet.With(
            {{bxPointFrequencyInPolygonID, bxPointFrequencyInPolygonID}, {bxQCChartFamilyChartID, bxQCChartFamilyChartID}});
        const ChartIdSet alongX =
            covered.With({{bxBarAreaLineCat_Y_Value_X_Cat_ID, bxBarAreaLineCat_Y_Value_X_Cat_ID},
                          {bxUnivariateCategoricalHistHorisontalID, bxVoronoiDiagramID},
                          {bxThematicPolygonChart, bxLineCat_Y_Val_X_Cat_ScatterSeries_ID},
                          {bxLineCat_Y_Val_X_Cat_Line_ID, bxLineCat_Y_Val_X_Cat_Line_ID}});
        const ChartIdSet alongY =
            covered.With({{bxBarAreaLineCat_X_Value_Y_Cat_ID, bxBarAreaLineCat_X_Value_Y_Cat_ID},
                          {bxVoronoiDiagramID, bxVoronoiDiagramID},
                          {bxThematicPolygonChart, bxThematicPolylineChart},
                          {bxLineCat_X_Val_Y_Cat_ScatterSeries_ID, bxLineCat_X_Val_Y_Cat_ScatterSeries_ID},
                          {bxLineCat_X_Val_Y_Cat_Line_ID, bxLineCat_X_Val_Y_Cat_Line_ID}});
        // The template path checks the histograms along their value axis too (and the
        // combination charts along Y); the fresh-record path checks the gridder instead.
        return CoverageCheckSets{
            everySet.With({{bxBarAreaLineCat_Y_Value_X_Cat_ID, bxBarAreaLineCat_Y_Value_X_Cat_ID},
                           {bxUnivariateHistverticalID, bxUnivariateHistverticalID},
                           {bxUnivariateCategoricalHistHorisontalID, bxVoronoiDiagramID},
                           {bxDotPlotDiagram, bxDotPlotDiagram}}),
            alongX.With({{bxUnivariateHistverticalID, bxUnivariateHistverticalID}}),
            alongY.With({{bxUnivariateHistHorisontalID, bxUnivariateHistHorisontalID},
                         {bxBarLineCombinationCat_Y_Value_X_Cat_ID, bxBarLineCombinationCat_Y_Value_X_Cat_ID},
                         {bxAreaLineCombinationCat_Y_Value_X_Cat_ID, bxAreaLineCombinationCat_Y_Value_X_Cat_ID}}),
            alongX.With({{bxGridder, bxGridder}}),
            alongY.With({{bxGridder, bxGridder}})};
    }();
    return sets;
}

inline const ChartIdSet& SetS1() { return TheCoverageCheckSets().s1; }
inline const ChartIdSet& SetSX() { return TheCoverageCheckSets().sx; }
inline const ChartIdSet& SetSY() { return TheCoverageCheckSets().sy; }
inline const ChartIdSet& SetTX() { return TheCoverageCheckSets().tx; }
inline const ChartIdSet& SetTY() { return TheCoverageCheckSets().ty; }

// The charts that title their axes after their first two variables' names.
inline const ChartIdSet& ChartsTitledByTheirTwoVariables()
{
    static const ChartIdSet s{{bxBubbleScatterID, bxBubbleScatterID},
                              {bxPieScatterID, bxContourXYID},
                              {bxBinaryScatterID, bxBinaryScatterID},
                              {bxTheSecondScatterVectorPlotID, bxTheSecondScatterVectorPlotID},
                              {bxVoronoiDiagramID, bxVoronoiDiagramID},
                              {bxGridder, bxGridder},
                              {bxTrianglePieScatterID, bxSquarePieScatterID},
                              {bxLogisticRegressionChart, bxLogisticRegressionChart},
                              {bxBarScatterID, bxBarScatterID}};
    return s;
}

inline bool In(long id, std::initializer_list<long> ids)
{
    for (long i : ids)
        if (i == id) return true;
    return false;
}

// The title of the popup charts (41, 84, 135): the statistic pop-up 0 shows. The by-group
// charts' category line (14) joins the cells' medians, so it is titled after them.
inline const char* PopupTitle(int v, bool fourteenIsTheMedianLine)
{
    if (v == 2) v = 1;
    if (v == 5 || v == 9) return "Mean Value";
    if (v == 6 || v == 10) return "Maximum Value";
    if (v == 7 || v == 11) return "Minimum Value";
    if (v == 8 || v == 12 || (fourteenIsTheMedianLine && v == 14)) return "Median Value";
    return "Range";
}
// What both paths do at the end, on the working record made from `source`.
struct Finisher {
    ViewerDrawingLoop* v;

    void ClearChangeFlags()
    {
        std::memset(v->chart.selectionChanged, 0, sizeof v->chart.selectionChanged);
        std::memset(v->chart.listChanged, 0, sizeof v->chart.listChanged);
        v->drawing.objectZoomChanged = 0;
    }

    void ClearTheZoomBox()
    {
        v->chart.axisHotRect = Rect{0, 0, 0, 0};
        v->chart.secondAxisRect = Rect{0, 0, 0, -1};
    }

    void ResetActualExtremes(AxisProperty* a)
    {
        const double u = UNDEFINED_VALUE;
        a->SetActualMinMaxValues(u, u, u, u, u, u, u, u, u, u, u, u);
    }

    void Conclude(AxisProperty* a)
    {
        ClearChangeFlags();
        v->ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(a);
        a->SetupTheTickLengthScaling(&v->chart.frame, v->chart.borderX, v->chart.borderY);
        if (v->window.colourTheme != -1) v->PatchTheBinaryPlotAxisPropertyForTheme();
    }
};

inline const char* NameOfPick(ViewerDrawingLoop* v, int k)
{
    const int32_t pick = v->chart.picks[k];
    return pick != -1 && v->chart.dataView ? v->chart.dataView->GetPointerToVariableName(pick) : nullptr;
}

inline const char* NameAfterFirst(ViewerDrawingLoop* v)
{
    const int32_t pick = v->chart.picks[0];
    return pick != -1 && v->chart.dataView ? v->chart.dataView->GetPointerToVariableName(pick + 1) : nullptr;
}

// Falls back to linear where an axis is logarithmic without positive data, and puts the
// logarithmic ranges in. With `fallBack` off (a fresh record), the record is left as it is
// and the fallback is the caller's.
inline void LogarithmicAxes(long chartType, const Items& it, AxisCall& c, bool fallBack)
{
    const auto undefinedMin = [](double v) { return v == UNDEFINED_VALUE; };
    auto drop = [&](AxisPropertyItem* item) {
        if (fallBack) item->SetAxisScale(kLinearAxisScale);
    };
    auto lowerX = [&](bool dropUpperToo, bool upperTakesIt) {
        if (IsLog(it.lx) && undefinedMin(*c.xLogMin)) {
            drop(it.lx);
            if (dropUpperToo) drop(it.ux);
        }
        if (IsLog(it.lx)) {
            *c.xMin = *c.xLogMin, *c.xMax = *c.xLogMax;
            if (upperTakesIt) c.ux.min = *c.xLogMin, c.ux.max = *c.xLogMax;
        }
    };
    auto leftY = [&](bool dropRightToo, bool rightTakesIt) {
        if (IsLog(it.ly) && undefinedMin(*c.yLogMin)) {
            drop(it.ly);
            if (dropRightToo) drop(it.ry);
        }
        if (IsLog(it.ly)) {
            *c.yMin = *c.yLogMin, *c.yMax = *c.yLogMax;
            if (rightTakesIt) c.ry.min = *c.yLogMin, c.ry.max = *c.yLogMax;
        }
    };
    auto upperX = [&]() {
        if (IsLog(it.ux) && undefinedMin(c.local[6])) drop(it.ux);
        if (IsLog(it.ux)) c.ux.min = c.local[6], c.ux.max = c.local[7];
    };
    auto rightY = [&]() {
        if (IsLog(it.ry) && undefinedMin(c.local[8])) drop(it.ry);
        if (IsLog(it.ry)) c.ry.min = c.local[8], c.ry.max = c.local[9];
    };
    const bool a = c.HasArray();
    if (chartType == bxHorizontalLineDiaDoubleY ||
        (a &&
         In(chartType,
            {bxBinarySeriesHorizontalDoubleY, bxBarLineCombinationCat_Y_Value_X_Cat_ID,
             bxAreaLineCombinationCat_Y_Value_X_Cat_ID, bxLineCat_2Y_Val_X_Cat_Line_ID}))) {
        lowerX(true, true);
        leftY(false, false);
        rightY();
    } else if (chartType == bxVerticalLineDiaDoubleX ||
               (a &&
                In(chartType,
                   {bxBinarySeriesVerticalDoubleX, bxBarLineCombinationCat_X_Value_Y_Cat_ID,
                    bxAreaLineCombinationCat_X_Value_Y_Cat_ID, bxLineCat_2X_Val_Y_Cat_Line_ID}))) {
        leftY(true, true);
        lowerX(false, false);
        upperX();
    } else if (chartType == bxHorizontalLineDiaDoubleYDoubleX ||
               (a && chartType == bxBinarySeriesHorizontalDoubleYDoubleX)) {
        lowerX(false, false);
        upperX();
        leftY(false, false);
        rightY();
    } else if (chartType == bxVerticalLineDiaDoubleXDoubleY ||
               (a && chartType == bxBinarySeriesVerticalDoubleXDoubleY)) {
        leftY(false, false);
        rightY();
        lowerX(false, false);
        upperX();
    } else {
        lowerX(true, false);
        leftY(true, false);
        c.ux = c.X();
        c.ry = c.Y();
    }
}

inline void WidenTheFourRanges(AxisCall& c)
{
    Range x = c.X(), y = c.Y();
    WidenDegenerate(x);
    WidenDegenerate(y);
    WidenDegenerate(c.ux);
    WidenDegenerate(c.ry);
    c.SetX(x);
    c.SetY(y);
}

inline void ReturnTheFinalRanges(AxisCall& c, const Items& it)
{
    c.SetX(RangeOf(it.lx));
    c.SetY(RangeOf(it.ly));
    if (c.second) {
        const Range u = RangeOf(it.ux), r = RangeOf(it.ry);
        c.second[0] = u.min, c.second[1] = u.max, c.second[2] = u.step;
        c.second[3] = r.min, c.second[4] = r.max, c.second[5] = r.step;
    }
}

// A range that no longer covers the data goes back to automatic, for X (on LX and UX) or Y.
inline void CoverageOrReplace(ViewerDrawingLoop* v, AxisPropertyItem* low, AxisPropertyItem* high, double dataMin,
                       double dataMax, const Range& automatic, bool outsideIsOnlyMarked, double lowTolerance,
                       double highTolerance)
{
    if (outsideIsOnlyMarked) {
        if (dataMin != dataMax && (low->GetMin() > dataMin || dataMax > low->GetMax())) v->DataOutsideAxes = 1;
        return;
    }
    const double d = dataMax - dataMin;
    if (low->GetMin() > dataMin + lowTolerance * d || low->GetMax() < dataMax - highTolerance * d) {
        Take(low, automatic);
        Take(high, automatic);
        if (low->IsMinMaxStepDefinedByUser() || high->IsMinMaxStepDefinedByUser()) {
            v->UserAxisRangeReplaced = 1;
            low->SetMinMaxStepDefinedByUser(0);
            high->SetMinMaxStepDefinedByUser(0);
        }
    }
}
} // namespace axisranges
