// The four axes of a two-dimensional chart, decided by one call per drawing. The drawer
// hands in the automatic ranges of its data; the call turns them into the chart's working
// axis record, honouring in this order:
//   1. the shared axes of a thematic chart group (their ranges win outright);
//   2. the chart's plot template, which remembers what the user set (without one, a fresh
//      record from the viewer's default axis object, and a template after the first zoom);
//   3. the zoom tool: a box zooms in, a click unzooms (Option: rezooms);
//   4. logarithmic axes, which fall back to linear where the data have no positive values;
//   5. single-valued ranges, widened so the axis has a span;
//   6. ranges the user fixed, kept unless they no longer cover the data;
//   7. changes of the variable selection, titles by chart type, and the variables' formats.
// Ranges are (minimum, maximum, step) triples; LX, UX, LY, RY are the lower X, upper X, left
// Y and right Y items; UXr and RYr the working ranges of the upper X and right Y axes.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "viewer/services/ChartIdSets.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {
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

void ReadSecondAxes(AxisCall& c)
{
    for (int i = 0; i < 10; ++i) c.local[i] = c.second ? c.second[i] : UNDEFINED_VALUE;
    c.ux = {c.local[0], c.local[1], c.local[2]};
    c.ry = {c.local[3], c.local[4], c.local[5]};
}

struct Items {
    AxisPropertyItem *lx, *ux, *ly, *ry;
    bool Complete() const { return lx && ux && ly && ry; }
};

Items ItemsOf(AxisProperty* a)
{
    return {a->GetLowerXAxis(), a->GetUpperXAxis(), a->GetLeftYAxis(), a->GetRightYAxis()};
}

bool IsLog(const AxisPropertyItem* item)
{
    return item->GetTheScaleType() == kLogAxisScale;
}

void Take(AxisPropertyItem* item, const Range& r)
{
    item->SetMin(r.min);
    item->SetMax(r.max);
    item->SetStep(r.step);
}

void TakeWhereNotFixed(AxisPropertyItem* item, const Range& r)
{
    if (!item->IsMinMaxStepDefinedByUser()) Take(item, r);
}

Range RangeOf(const AxisPropertyItem* item)
{
    return {item->GetMin(), item->GetMax(), item->GetStep()};
}

void TitleWhereNotTyped(AxisPropertyItem* item, const char* title)
{
    if (item->IsTitleDefinedByUser() || !title) return;
    item->SetAxisTitle(const_cast<char*>(title));
}

// A range of one value gets a span around it: a seventh of it on each side for a value
// other than 0 (the widening keeps the order for negative values), and -1 .. 1 for 0.
void WidenDegenerate(Range& r)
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

void SaveRanges(AxisExtremalsWithID* saved, int32_t chartType, const Items& it)
{
    saved->chartTypeID = chartType;
    AxisExtremals* e[4] = {&saved->lowerX, &saved->upperX, &saved->leftY, &saved->rightY};
    AxisPropertyItem* items[4] = {it.lx, it.ux, it.ly, it.ry};
    for (int i = 0; i < 4; ++i)
        *e[i] = {items[i]->GetMin(), items[i]->GetMax(), items[i]->GetMinStart(), items[i]->GetMaxStop(),
                 items[i]->GetStep()};
}

void RestoreRanges(const AxisExtremalsWithID& saved, const Items& it)
{
    const AxisExtremals* e[4] = {&saved.lowerX, &saved.upperX, &saved.leftY, &saved.rightY};
    AxisPropertyItem* items[4] = {it.lx, it.ux, it.ly, it.ry};
    for (int i = 0; i < 4; ++i) {
        items[i]->SetMin(e[i]->minimum, e[i]->labelStart);
        items[i]->SetMax(e[i]->maximum, e[i]->labelStop);
        items[i]->SetStep(e[i]->step);
    }
}

int PushRanges(AxisExtremalsWithIDStack*& stack, int32_t chartType, const Items& it)
{
    if (!stack) stack = new (std::nothrow) AxisExtremalsWithIDStack;
    if (!stack) return 0;
    AxisExtremalsWithID saved{};
    SaveRanges(&saved, chartType, it);
    return stack->Push(&saved);
}

// Pops the top item; the stack goes when it is then empty. 0 without an item.
int PopRanges(AxisExtremalsWithIDStack*& stack, AxisExtremalsWithID* out)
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
void ZoomAxis(AxisPropertyItem* item, double a, double b)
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

void CopyZoom(AxisPropertyItem* to, const AxisPropertyItem* from)
{
    to->SetMin(from->GetMin(), from->GetMinStart());
    to->SetMax(from->GetMax(), from->GetMaxStop());
    to->SetStep(from->GetStep());
    to->SetMinMaxStepDefinedByUser(1);
}

// Zooms the four items to the box (with its frame); each X item by (fromLeft, fromRight),
// each Y item by (fromBottom, fromTop).
void ZoomToBox(const Items& it, const Rect& frame, const Rect& box)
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

Box ReadTheZoomBox(const Rect& frame, const Rect& box)
{
    Rect i{std::max(frame.top, box.top), std::max(frame.left, box.left), std::min(frame.bottom, box.bottom),
           std::min(frame.right, box.right)};
    if (i.bottom > i.top + 4 && i.right > i.left + 4) return {i, ZoomGesture::ZoomIn};
    const bool noBox = box.right < box.left;
    if (!noBox && i.bottom >= i.top && i.right >= i.left) return {i, ZoomGesture::Click};
    return {i, ZoomGesture::None};
}

const char* kSelectedVariables = "Selected Variables";

const ChartIdSet& SetS1()
{
    static const ChartIdSet s{{0, 1},   {8, 8},   {12, 12}, {15, 16},   {24, 24},   {33, 39},   {44, 44},
                              {46, 46}, {52, 57}, {78, 78}, {80, 82},   {115, 115}, {127, 127}, {133, 133},
                              {139, 140}, {144, 144}};
    return s;
}

const ChartIdSet& SetSX()
{
    static const ChartIdSet s{{0, 1},   {8, 8},   {12, 12},   {15, 16},   {24, 24},   {33, 39},   {44, 44},
                              {46, 46}, {52, 57}, {78, 78},   {80, 82},   {95, 97},   {99, 99},   {103, 103},
                              {110, 110}, {115, 115}, {133, 133}, {139, 140}, {144, 144}};
    return s;
}

const ChartIdSet& SetSY()
{
    static const ChartIdSet s{{0, 1},     {9, 9},     {11, 11},   {15, 16},   {24, 24},   {33, 39},
                              {44, 44},   {46, 46},   {52, 57},   {78, 78},   {82, 82},   {95, 96},
                              {98, 98},   {100, 100}, {103, 103}, {105, 105}, {107, 107}, {110, 110},
                              {115, 115}, {133, 133}, {139, 140}, {144, 144}};
    return s;
}

const ChartIdSet& SetTX()
{
    static const ChartIdSet s{{0, 1},   {8, 8},   {15, 16}, {24, 24}, {33, 39},   {44, 44},   {46, 46},
                              {52, 57}, {78, 78}, {80, 82}, {91, 91}, {95, 97},   {99, 99},   {103, 103},
                              {110, 110}, {115, 115}, {133, 133}, {139, 140}, {144, 144}};
    return s;
}

const ChartIdSet& SetTY()
{
    static const ChartIdSet s{{0, 1},   {9, 9},   {15, 16}, {24, 24},   {33, 39},   {44, 44},   {46, 46},
                              {52, 57}, {78, 78}, {82, 82}, {91, 91},   {95, 96},   {98, 98},   {100, 100},
                              {103, 103}, {110, 110}, {115, 115}, {133, 133}, {139, 140}, {144, 144}};
    return s;
}

// The charts that title their axes after their first two variables' names.
const ChartIdSet& ChartsTitledByTheirTwoVariables()
{
    static const ChartIdSet s{{7, 7}, {14, 15}, {24, 24}, {46, 46}, {82, 82}, {91, 91}, {112, 113}, {115, 115}, {117, 117}};
    return s;
}

// The templates the axis dialogs make by chart type, after a first zoom.
const ChartIdSet& ChartsWhoseFirstZoomMakesAnIDTemplate()
{
    static const ChartIdSet s{{0, 3},     {8, 9},     {11, 12},   {16, 16},   {33, 41},   {45, 45},
                              {51, 57},   {80, 81},   {83, 84},   {88, 89},   {92, 93},   {95, 100},
                              {103, 108}, {110, 111}, {116, 116}, {118, 119}, {127, 127}, {129, 129},
                              {133, 133}, {135, 135}, {139, 140}, {144, 145}};
    return s;
}

bool In(long id, std::initializer_list<long> ids)
{
    for (long i : ids)
        if (i == id) return true;
    return false;
}

// The title of the popup charts (41, 84, 135): the statistic pop-up 0 shows.
const char* PopupTitle(int v, bool fourteenIsMean)
{
    if (v == 2) v = 1;
    if (v == 5 || v == 9 || (fourteenIsMean && v == 14)) return "Mean Value";
    if (v == 6 || v == 10) return "Maximum Value";
    if (v == 7 || v == 11) return "Minimum Value";
    if (v == 8 || v == 12) return "Median Value";
    return "Range";
}
} // namespace

int BXGraphicsViewerWindow::IsFirstListBoxX(long chartType)
{
    static const ChartIdSet first{{1, 1},   {3, 3},   {7, 8},   {14, 15}, {24, 24},   {34, 34},   {36, 36},
                                  {38, 38}, {41, 41}, {53, 53}, {57, 57}, {75, 76},   {82, 82},   {84, 84},
                                  {112, 113}, {115, 115}, {117, 117}, {125, 126}};
    static const ChartIdSet neither{{11, 12}, {16, 16}, {80, 81}, {127, 127}, {139, 139}};
    if (first.Has(chartType)) return 1;
    if (neither.Has(chartType)) return -1;
    return 0;
}

int BXGraphicsViewerWindow::IsTheLoadedChartTheActiveChart()
{
    return pages.chartBeingDrawn < 0 || pages.chartBeingDrawn == pages.activeChart ? 1 : 0;
}

int BXGraphicsViewerWindow::ShouldThisChartUseDelayedAxisLineProperties()
{
    return In(chart.chartType, {0, 1, 2, 3, 37, 38, 52, 53, 54, 55, 115, 116, 133, 140, 144}) ? 1 : 0;
}

void BXGraphicsViewerWindow::SetDelayedAxisLineProperties(GraphicsPort* port)
{
    AxisProperty* axes = drawing.currentAxis;
    if (!axes) return;
    if (port) port->InitDelayedAxisDataRecord();
    const int on = ShouldThisChartUseDelayedAxisLineProperties();
    for (AxisPropertyItem* item : {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(), axes->GetRightYAxis()})
        if (item) item->SetDelayedAxisLineDrawing(on);
}

AxisProperty* BXGraphicsViewerWindow::GetPointerToExistingAxisPropertyForThisChart()
{
    PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    return t ? t->GetAxisProperty() : nullptr;
}

namespace {
// What both paths do at the end, on the working record made from `source`.
struct Finisher {
    BXGraphicsViewerWindow* v;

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

const char* NameOfPick(BXGraphicsViewerWindow* v, int k)
{
    const int32_t pick = v->chart.picks[k];
    return pick != -1 && v->chart.dataView ? v->chart.dataView->GetPointerToVariableName(pick) : nullptr;
}

const char* NameAfterFirst(BXGraphicsViewerWindow* v)
{
    const int32_t pick = v->chart.picks[0];
    return pick != -1 && v->chart.dataView ? v->chart.dataView->GetPointerToVariableName(pick + 1) : nullptr;
}

// Falls back to linear where an axis is logarithmic without positive data, and puts the
// logarithmic ranges in. With `fallBack` off (a fresh record), the record is left as it is
// and the fallback is the caller's.
void LogarithmicAxes(long id, const Items& it, AxisCall& c, bool fallBack)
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
    if (id == 37 || (a && In(id, {35, 105, 107, 118}))) {
        lowerX(true, true);
        leftY(false, false);
        rightY();
    } else if (id == 38 || (a && In(id, {36, 106, 108, 119}))) {
        leftY(true, true);
        lowerX(false, false);
        upperX();
    } else if (id == 52 || (a && id == 56)) {
        lowerX(false, false);
        upperX();
        leftY(false, false);
        rightY();
    } else if (id == 53 || (a && id == 57)) {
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

void WidenTheFourRanges(AxisCall& c)
{
    Range x = c.X(), y = c.Y();
    WidenDegenerate(x);
    WidenDegenerate(y);
    WidenDegenerate(c.ux);
    WidenDegenerate(c.ry);
    c.SetX(x);
    c.SetY(y);
}

void ReturnTheFinalRanges(AxisCall& c, const Items& it)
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
void CoverageOrReplace(BXGraphicsViewerWindow* v, AxisPropertyItem* low, AxisPropertyItem* high, double dataMin,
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
} // namespace

int BXGraphicsViewerWindow::GetNewAxisPropertyForBinaryAxis(double* xMin, double* xMax, double* xStep, double* yMin,
                                                            double* yMax, double* yStep, double* xLogMin,
                                                            double* xLogMax, double* yLogMin, double* yLogMax,
                                                            double dataXMin, double dataXMax, double dataYMin,
                                                            double dataYMax, long firstCount, long secondCount,
                                                            double* secondAxisRanges)
{
    delete drawing.currentAxis;
    drawing.currentAxis = nullptr;
    const long id = chart.chartType;

    // 2. The shared axes of a thematic chart group.
    if (editing.thematicExtremals && drawing.thematicGroup != -1) {
        ThematicPaneTransFormAndDFPRect* g = editing.thematicExtremals->GetItem(drawing.thematicGroup);
        if (g && g->xMin + g->xMax + g->yMin + g->yMax != -4 && g->axisProperty) {
            drawing.currentAxis = g->axisProperty->MakeACloneIncludingAllAxises();
            if (drawing.currentAxis) {
                if ((id == 16 || id == 139) && secondAxisRanges) {
                    secondAxisRanges[0] = g->xMin, secondAxisRanges[1] = g->xMax;
                    secondAxisRanges[2] = g->yMin, secondAxisRanges[3] = g->yMax;
                    PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
                    if (t && t->GetAxisProperty() && t->GetAxisProperty()->HasAllFourItems()) {
                        AxisProperty* a = t->GetAxisProperty();
                        *xMin = a->GetLowerXAxis()->GetMin(), *xMax = a->GetLowerXAxis()->GetMax();
                        *yMin = a->GetLeftYAxis()->GetMin(), *yMax = a->GetLeftYAxis()->GetMax();
                    }
                } else {
                    *xMin = g->xMin, *xMax = g->xMax, *yMin = g->yMin, *yMax = g->yMax;
                }
                ThematicMarginFractionX = g->xRangeOffset;
                ThematicMarginFractionY = g->yRangeOffset;
                return 1;
            }
        }
    }

    // 3-4. The chart's template; without one, a fresh record.
    ThematicMarginFractionX = ThematicMarginFractionY = -1.0;
    PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    if (!t)
        return GetNewAxisPropertyForBinaryAxisNoPreviousRecord(xMin, xMax, xStep, yMin, yMax, yStep, xLogMin, xLogMax,
                                                               yLogMin, yLogMax, dataXMin, dataXMax, dataYMin,
                                                               dataYMax, firstCount, secondCount, secondAxisRanges);
    AxisProperty* record = t->GetAxisProperty();
    if (!record || !record->HasAllFourItems()) return 0;
    AxisCall c{xMin, xMax, xStep, yMin, yMax, yStep, xLogMin, xLogMax, yLogMin, yLogMax, dataXMin, dataXMax,
               dataYMin, dataYMax, firstCount, secondCount, secondAxisRanges, {}, {}, {}};
    ReadSecondAxes(c);
    const Items it = ItemsOf(record);
    Finisher finish{this};

    // 5. Category axes follow their categories whatever the user fixed.
    if (id == 80 || id == 92) {
        Take(it.lx, c.X());
        Take(it.ux, c.X());
    } else if (id == 81 || id == 93) {
        Take(it.ly, c.Y());
        Take(it.ry, c.Y());
    }

    // 6. The zoom tool.
    const bool toolOn = controls.tools[kZoomTool] && GetControl32BitValue(controls.tools[kZoomTool]) != 0;
    if (IsTheLoadedChartTheActiveChart() && grid.zoomMode == 0 && toolOn && !IsLog(it.lx) && !IsLog(it.ux) &&
        !IsLog(it.ly) && !IsLog(it.ry)) {
        const Box box = ReadTheZoomBox(chart.axisHotRect, chart.secondAxisRect);
        AxisExtremalsWithIDStack*& unzoom = window.zoomExtremals[0];
        AxisExtremalsWithIDStack*& rezoom = window.zoomExtremals[1];
        if (box.gesture == ZoomGesture::ZoomIn) {
            PushRanges(unzoom, chart.chartType, it);
            delete rezoom;
            rezoom = nullptr;
            ZoomToBox(it, chart.axisHotRect, box.intersection);
        } else if (box.gesture == ZoomGesture::Click) {
            AxisExtremalsWithID item{};
            if (RezoomRequested) {
                if (PopRanges(rezoom, &item)) {
                    if (item.chartTypeID == chart.chartType) {
                        PushRanges(unzoom, chart.chartType, it);
                        RestoreRanges(item, it);
                    } else {
                        delete unzoom;
                        delete rezoom;
                        unzoom = rezoom = nullptr;
                    }
                }
            } else {
                bool restored = false;
                if (PopRanges(unzoom, &item)) {
                    if (item.chartTypeID == chart.chartType) {
                        PushRanges(rezoom, chart.chartType, it);
                        RestoreRanges(item, it);
                        restored = true;
                    } else {
                        delete unzoom;
                        delete rezoom;
                        unzoom = rezoom = nullptr;
                    }
                }
                if (!restored) {
                    for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) i->SetMinMaxStepDefinedByUser(0);
                    ResetAxesToAutomatic = 1;
                }
            }
        }
    }

    // 7-9. The box is consumed; logarithmic axes; ranges of one value.
    finish.ClearTheZoomBox();
    LogarithmicAxes(id, it, c, true);
    WidenTheFourRanges(c);

    // 10. Axes nobody fixed follow the data.
    if (!it.lx->IsMinMaxStepDefinedByUser() && !it.ux->IsMinMaxStepDefinedByUser()) {
        Take(it.lx, c.X());
        Take(it.ux, c.ux);
    }
    if (!it.ly->IsMinMaxStepDefinedByUser() && !it.ry->IsMinMaxStepDefinedByUser()) {
        Take(it.ly, c.Y());
        Take(it.ry, c.ry);
    }

    if (ResetAxesToAutomatic) {
        // 11. Everything back to automatic.
        Take(it.lx, c.X());
        Take(it.ux, c.ux);
        Take(it.ly, c.Y());
        Take(it.ry, c.ry);
        ResetAxesToAutomatic = 0;
    } else if (drawing.objectZoomChanged) {
        // 12. A new object subset: automatic where not fixed.
        TakeWhereNotFixed(it.lx, c.X());
        TakeWhereNotFixed(it.ux, c.ux);
        TakeWhereNotFixed(it.ly, c.Y());
        TakeWhereNotFixed(it.ry, c.ry);
        if (SetS1().Has(id)) {
            CoverageOrReplace(this, it.lx, it.ux, dataXMin, dataXMax, c.X(), true, 0, 0);
            CoverageOrReplace(this, it.ly, it.ry, dataYMin, dataYMax, c.Y(), true, 0, 0);
        }
    } else {
        // 13 D. Selection changes.
        const uint8_t* changed = chart.listChanged;
        const bool l1 = changed[0], l2 = changed[1], l3 = changed[2];
        const bool a = c.HasArray();
        if (l1) {
            TakeWhereNotFixed(it.lx, c.X());
            if (!In(id, {36, 38})) TakeWhereNotFixed(it.ux, c.ux);
        }
        if (l2) {
            if (!In(id, {35, 37})) TakeWhereNotFixed(it.ly, c.Y());
            TakeWhereNotFixed(it.ry, c.ry);
        }
        if (l1) {
            TakeWhereNotFixed(it.ly, c.Y());
            if (!In(id, {35, 37})) TakeWhereNotFixed(it.ry, c.ry);
        }
        if (id == 11 || id == 12) {
            for (auto [item, r] : {std::pair{it.lx, c.X()}, {it.ux, c.ux}, {it.ly, c.Y()}, {it.ry, c.ry}}) {
                if (l1) {
                    Take(item, r);
                    item->SetMinMaxStepDefinedByUser(0);
                } else {
                    TakeWhereNotFixed(item, r);
                }
            }
        }
        if (l2) {
            if (!In(id, {36, 38})) TakeWhereNotFixed(it.lx, c.X());
            TakeWhereNotFixed(it.ux, c.ux);
        }
        if (l3 && In(id, {35, 37, 52, 56})) {
            TakeWhereNotFixed(it.lx, c.X());
            Take(it.ux, RangeOf(it.lx));
            TitleWhereNotTyped(it.lx, NameOfPick(this, 2));
            TitleWhereNotTyped(it.ux, NameOfPick(this, 2));
        } else if (l3 && In(id, {36, 38, 53, 57})) {
            TakeWhereNotFixed(it.ly, c.Y());
            Take(it.ry, RangeOf(it.ly));
            TitleWhereNotTyped(it.ly, NameOfPick(this, 2));
            TitleWhereNotTyped(it.ry, NameOfPick(this, 2));
        }
        const char* byCount2 = secondCount < 2 ? NameOfPick(this, 1) : kSelectedVariables;
        const char* byCount1 = firstCount > 1 ? kSelectedVariables : NameOfPick(this, 0);
        if (l2 && In(id, {36, 38}) && a) {
            TakeWhereNotFixed(it.ux, c.ux);
            TitleWhereNotTyped(it.ux, byCount2);
        } else if (l2 && In(id, {35, 37, 52, 56}) && a) {
            TakeWhereNotFixed(it.ry, c.ry);
            TitleWhereNotTyped(it.ry, byCount2);
        }
        if (l1 && In(id, {35, 37, 52, 56}) && a) {
            TakeWhereNotFixed(it.ly, c.Y());
            TitleWhereNotTyped(it.ly, byCount1);
        } else if (l1 && In(id, {36, 38}) && a) {
            TakeWhereNotFixed(it.lx, c.X());
            TitleWhereNotTyped(it.lx, byCount1);
        }
        if (!In(id, {35, 36, 37, 38, 52, 56})) {
            const int firstIsX = IsFirstListBoxX(id);
            if (l1 && firstIsX == 1) {
                TitleWhereNotTyped(it.lx, byCount1);
                if (it.lx->IsTheAxisSynchronized()) TitleWhereNotTyped(it.ux, byCount1);
            }
            if (l2 && firstIsX == 0) {
                TitleWhereNotTyped(it.ly, NameOfPick(this, 1));
                if (it.ly->IsTheAxisSynchronized()) TitleWhereNotTyped(it.ry, NameOfPick(this, 1));
            }
        }

        // 13 E. Titles by chart type, where not typed.
        auto both = [](AxisPropertyItem* p, AxisPropertyItem* q, const char* title) {
            TitleWhereNotTyped(p, title);
            TitleWhereNotTyped(q, title);
        };
        auto patternA = [&]() {
            for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) TitleWhereNotTyped(i, kSelectedVariables);
        };
        auto patternP = [&]() {
            both(it.lx, it.ux, NameOfPick(this, 0));
            both(it.ly, it.ry, NameAfterFirst(this));
        };
        auto patternO = [&]() {
            both(it.lx, it.ux, NameAfterFirst(this));
            both(it.ly, it.ry, NameOfPick(this, 0));
        };
        auto popupYTitles = [&](bool fourteen) {
            both(it.ly, it.ry, PopupTitle(GetPallettesPopupMenuValue(0), fourteen));
            if (!it.ly->IsMinMaxStepDefinedByUser()) {
                Take(it.ly, c.Y());
                Take(it.ry, c.Y());
            }
        };
        switch (id) {
        case 52: case 56:
            TitleWhereNotTyped(it.lx, NameOfPick(this, 2));
            TitleWhereNotTyped(it.ux, NameOfPick(this, 3));
            TitleWhereNotTyped(it.ly, byCount1);
            TitleWhereNotTyped(it.ry, byCount2);
            break;
        case 53: case 57:
            TitleWhereNotTyped(it.ly, NameOfPick(this, 2));
            TitleWhereNotTyped(it.ry, NameOfPick(this, 3));
            TitleWhereNotTyped(it.lx, byCount1);
            TitleWhereNotTyped(it.ux, byCount2);
            break;
        case 54:
            if (firstCount > 1) patternA();
            else if (!GetPallettesCheckBoxValue(2)) patternO();
            else patternP();
            break;
        case 55:
            if (firstCount > 1) patternA();
            else if (!GetPallettesCheckBoxValue(2)) patternP();
            else patternO();
            break;
        case 88: firstCount > 1 ? patternA() : patternP(); break;
        case 89: firstCount > 1 ? patternA() : patternO(); break;
        case 0: case 33:
            both(it.ly, it.ry, byCount1);
            both(it.lx, it.ux, NameOfPick(this, 1));
            break;
        case 1: case 34:
            both(it.lx, it.ux, byCount1);
            both(it.ly, it.ry, NameOfPick(this, 1));
            break;
        case 35: case 37:
            TitleWhereNotTyped(it.ly, byCount1);
            TitleWhereNotTyped(it.ry, byCount2);
            both(it.lx, it.ux, NameOfPick(this, 2));
            break;
        case 36: case 38:
            TitleWhereNotTyped(it.lx, byCount1);
            TitleWhereNotTyped(it.ux, byCount2);
            both(it.ly, it.ry, NameOfPick(this, 2));
            break;
        case 41: popupYTitles(false); break;
        case 84: case 135: popupYTitles(true); break;
        case 2:
            both(it.lx, it.ux, NameOfPick(this, 1));
            both(it.ly, it.ry, byCount1);
            break;
        case 3:
            both(it.ly, it.ry, NameOfPick(this, 1));
            both(it.lx, it.ux, byCount1);
            break;
        case 8: case 97: case 99:
            both(it.lx, it.ux, NameOfPick(this, 1));
            both(it.ly, it.ry, byCount1);
            if (!it.ly->IsMinMaxStepDefinedByUser()) {
                Take(it.ly, c.Y());
                Take(it.ry, c.Y());
            }
            break;
        case 9: case 98: case 100:
            both(it.ly, it.ry, NameOfPick(this, 1));
            both(it.lx, it.ux, byCount1);
            if (!it.lx->IsMinMaxStepDefinedByUser()) {
                Take(it.lx, c.X());
                Take(it.ux, c.X());
            }
            break;
        default: break;
        }

        // 13 F. Data coverage: 1 % of the span at the low end, 10 % at the high end.
        CoverageOrReplace(this, it.lx, it.ux, dataXMin, dataXMax, c.X(), SetSX().Has(id), 0.01, 0.1);
        CoverageOrReplace(this, it.ly, it.ry, dataYMin, dataYMax, c.Y(), SetSY().Has(id), 0.01, 0.1);
    }

    // 14. The drawer works on a clone; the template keeps what was decided.
    drawing.currentAxis = record->MakeACloneIncludingAllAxises();
    if (!drawing.currentAxis) return 0;
    ReturnTheFinalRanges(c, it);
    InstallVariableFormatsInBinaryAxis(drawing.currentAxis, 1);
    if (IsTheLoadedChartTheActiveChart()) finish.ResetActualExtremes(drawing.currentAxis);
    finish.Conclude(drawing.currentAxis);
    return 1;
}

int BXGraphicsViewerWindow::GetNewAxisPropertyForBinaryAxisNoPreviousRecord(
    double* xMin, double* xMax, double* xStep, double* yMin, double* yMax, double* yStep, double* xLogMin,
    double* xLogMax, double* yLogMin, double* yLogMax, double dataXMin, double dataXMax, double dataYMin,
    double dataYMax, long firstCount, long secondCount, double* secondAxisRanges)
{
    AxisCall c{xMin, xMax, xStep, yMin, yMax, yStep, xLogMin, xLogMax, yLogMin, yLogMax, dataXMin, dataXMax,
               dataYMin, dataYMax, firstCount, secondCount, secondAxisRanges, {}, {}, {}};
    ReadSecondAxes(c);
    ResetAxesToAutomatic = 0;
    Finisher finish{this};
    const long id = chart.chartType;

    delete drawing.currentAxis;
    drawing.currentAxis = new (std::nothrow) AxisProperty;
    if (!drawing.currentAxis || !drawing.currentAxis->CloneFromThis(factory.binary) ||
        !drawing.currentAxis->HasAllFourItems()) {
        delete drawing.currentAxis;
        drawing.currentAxis = nullptr;
        finish.ClearChangeFlags();
        return 0;
    }
    AxisProperty* record = drawing.currentAxis;
    const Items it = ItemsOf(record);
    const bool active = IsTheLoadedChartTheActiveChart();
    if (active) finish.ResetActualExtremes(record);

    // 4. Logarithmic ranges. A logarithmic axis without positive data would be left with the
    // undefined value as its range, which no axis can draw: it falls back to linear as a
    // templated chart's does (this fresh record only; the defaults stay as they are).
    LogarithmicAxes(id, it, c, true);
    WidenTheFourRanges(c);

    // 6-7. Formats, extended-date minimums, the automatic ranges.
    InstallVariableFormatsInBinaryAxis(record, 0);
    PolishMinValuesIfExtendedDateFormat(c.xMin, &c.ux.min, c.yMin, &c.ry.min);
    it.lx->SetAxisExtremalValue(*xMin, *xMax, *xStep);
    it.ux->SetAxisExtremalValue(c.ux.min, c.ux.max, c.ux.step);
    it.ly->SetAxisExtremalValue(*yMin, *yMax, *yStep);
    it.ry->SetAxisExtremalValue(c.ry.min, c.ry.max, c.ry.step);

    auto titleByNames = [&]() {
        if (!ChartsTitledByTheirTwoVariables().Has(id) || chart.picks[0] == -1 || chart.picks[1] == -1) return;
        const char* first = NameOfPick(this, 0);
        const char* second = NameOfPick(this, 1);
        if (!first || !second) {
            SendCharMessage("bug gu 122");
            return;
        }
        it.lx->SetAxisTitle(const_cast<char*>(first));
        it.ux->SetAxisTitle(const_cast<char*>(first));
        it.ly->SetAxisTitle(const_cast<char*>(second));
        it.ry->SetAxisTitle(const_cast<char*>(second));
    };

    // 8-9. The zoom tool; the first zoom makes the chart's template.
    const bool toolOn = controls.tools[kZoomTool] && GetControl32BitValue(controls.tools[kZoomTool]) != 0;
    if (active && grid.zoomMode == 0 && toolOn && !IsLog(it.lx) && !IsLog(it.ux) && !IsLog(it.ly) && !IsLog(it.ry)) {
        const Box box = ReadTheZoomBox(chart.axisHotRect, chart.secondAxisRect);
        if (box.gesture == ZoomGesture::ZoomIn) {
            ZoomToBox(it, chart.axisHotRect, box.intersection);
            CoverageOrReplace(this, it.lx, it.ux, dataXMin, dataXMax, c.X(), SetTX().Has(id), 0, 0);
            CoverageOrReplace(this, it.ly, it.ry, dataYMin, dataYMax, c.Y(), SetTY().Has(id), 0, 0);
            c.SetX(RangeOf(it.lx));
            c.SetY(RangeOf(it.ly));
            c.ux = RangeOf(it.ux);
            c.ry = RangeOf(it.ry);
            titleByNames();

            PlotTemplateRecord* made = nullptr;
            int valid = 0;
            if (ChartsWhoseFirstZoomMakesAnIDTemplate().Has(id)) {
                made = new (std::nothrow) PlotTemplateRecord(id);
                valid = made != nullptr;
                if (made && ChartsWithTemplateSubIDs().Has(id)) made->SetSubID(GetPallettesPopupMenuValue(0));
            } else if (ChartsWithTemplatesByVariables().Has(id)) {
                made = new (std::nothrow) PlotTemplateRecord(NameOfPick(this, 0), NameOfPick(this, 1), nullptr, nullptr,
                                                             id, &valid);
            } else {
                SendCharMessage("BUG Axisdialog closing for undefined plotID");
                Core_Sys_Beep(500);
            }
            AxisProperty* kept = record->MakeACloneIncludingAllAxises();
            if (!kept) {
                delete made;
                finish.ClearChangeFlags();
                return 0;
            }
            if (made && valid) {
                made->InstallAxisProperty(kept);
                if (!InstallNewPlotTemplateRecord(made)) {
                    SendCharMessage("BSqqq");
                    delete made;
                }
            } else {
                SendCharMessage("BSAAqqq");
                delete kept;
                delete made;
            }
        } else if (box.gesture == ZoomGesture::Click) {
            for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) i->SetMinMaxStepDefinedByUser(0);
            it.lx->SetAxisExtremalValue(*xMin, *xMax, *xStep);
            it.ux->SetAxisExtremalValue(c.ux.min, c.ux.max, c.ux.step);
            it.ly->SetAxisExtremalValue(*yMin, *yMax, *yStep);
            it.ry->SetAxisExtremalValue(c.ry.min, c.ry.max, c.ry.step);
        }
    }
    finish.ClearTheZoomBox();

    // 11. The result, and the two-variable titles.
    const int result = In(id, {15, 24, 46, 82, 91}) ? 1 : 2;
    titleByNames();

    // 12. Titles by chart type on the fresh record.
    const char* byCount1 = firstCount > 1 ? kSelectedVariables : NameOfPick(this, 0);
    const char* byCount2 = secondCount > 1 ? kSelectedVariables : NameOfPick(this, 1);
    auto both = [](AxisPropertyItem* p, AxisPropertyItem* q, const char* title) {
        if (!title) return;
        p->SetAxisTitle(const_cast<char*>(title));
        q->SetAxisTitle(const_cast<char*>(title));
    };
    auto one = [](AxisPropertyItem* p, const char* title) {
        if (title) p->SetAxisTitle(const_cast<char*>(title));
    };
    auto noGrids = [&]() {
        for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) i->SetAxisGridType(AxisGridType(2), AxisGridType(2));
    };
    auto labelled = [](AxisPropertyItem* i) {
        i->SetLabelState(1);
        i->SetTitleState(1);
        i->SetMajorAxisTickType(AxisTickType(1));
    };
    switch (id) {
    case 0: case 133: case 140: case 144:
    case 40: case 2: case 8: case 97: case 99:
        both(it.lx, it.ux, NameOfPick(this, 1));
        both(it.ly, it.ry, byCount1);
        if (id == 8 || id == 97 || id == 99) it.lx->SetAxisLabelFontAngle(90);
        break;
    case 1: case 34: case 3: case 9: case 98: case 100:
        both(it.ly, it.ry, NameOfPick(this, 1));
        both(it.lx, it.ux, byCount1);
        break;
    case 33: {
        both(it.lx, it.ux, NameOfPick(this, 1));
        const char* first = NameOfPick(this, 0);
        if (firstCount <= 1) {
            both(it.ly, it.ry, first);
        } else if (firstCount == 2 && first && std::strstr(first, "Mahalanobis")) {
            both(it.ly, it.ry, first);
            it.ly->SetTitleDefinedByUser(1);
            it.ry->SetTitleDefinedByUser(1);
        } else {
            both(it.ly, it.ry, kSelectedVariables);
        }
        break;
    }
    case 35: case 37:
        both(it.lx, it.ux, NameOfPick(this, 2));
        noGrids();
        labelled(it.ly);
        labelled(it.ry);
        one(it.ly, byCount1);
        one(it.ry, byCount2);
        break;
    case 36: case 38:
        both(it.ly, it.ry, NameOfPick(this, 2));
        noGrids();
        labelled(it.lx);
        labelled(it.ux);
        one(it.lx, byCount1);
        one(it.ux, byCount2);
        break;
    case 41: case 84: case 135:
        both(it.ly, it.ry, PopupTitle(GetPallettesPopupMenuValue(0), id != 41));
        both(it.lx, it.ux, " ");
        break;
    case 51:
        both(it.ly, it.ry, "Survival");
        both(it.lx, it.ux, "Time");
        it.ry->SetAxisState(0);
        it.ux->SetAxisState(0);
        it.ly->SetAxisOffset(10);
        it.lx->SetAxisOffset(10);
        break;
    case 52: case 56:
        one(it.lx, NameOfPick(this, 2));
        one(it.ux, NameOfPick(this, 3));
        noGrids();
        for (AxisPropertyItem* i : {it.ly, it.ry, it.lx, it.ux}) labelled(i);
        one(it.ly, byCount1);
        one(it.ry, byCount2);
        break;
    case 53: case 57:
        one(it.ly, NameOfPick(this, 2));
        one(it.ry, NameOfPick(this, 3));
        noGrids();
        for (AxisPropertyItem* i : {it.ly, it.ry, it.lx, it.ux}) labelled(i);
        one(it.lx, byCount1);
        one(it.ux, byCount2);
        break;
    case 54: case 55: case 88: case 89: {
        // Pattern P titles X after the first variable and Y after the next; pattern O the
        // other way round. Check box 2 swaps them on the paired-line charts.
        const bool box = GetPallettesCheckBoxValue(2) != 0;
        const bool p = id == 88 || (id == 54 && box) || (id == 55 && !box);
        if (firstCount > 1) {
            for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) one(i, kSelectedVariables);
        } else if (p) {
            both(it.lx, it.ux, NameOfPick(this, 0));
            both(it.ly, it.ry, NameAfterFirst(this));
        } else {
            both(it.lx, it.ux, NameAfterFirst(this));
            both(it.ly, it.ry, NameOfPick(this, 0));
        }
        break;
    }
    default: break;
    }

    // 13. Finish: the ranges back to the drawer, the rest as on the template path.
    c.SetX(RangeOf(it.lx));
    c.SetY(RangeOf(it.ly));
    if (c.second) {
        c.second[0] = c.ux.min, c.second[1] = c.ux.max, c.second[2] = c.ux.step;
        c.second[3] = c.ry.min, c.second[4] = c.ry.max, c.second[5] = c.ry.step;
    }
    finish.Conclude(record);
    finish.ClearTheZoomBox();
    return result;
}
