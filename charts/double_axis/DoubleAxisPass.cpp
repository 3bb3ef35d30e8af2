// The pass of the double-axis charts, in order: chart variables; both sets' selection
// lists, type checks and data arrays; port geometry; ranges of both pairs; the hit list;
// the axes of both pairs; fits behind the data; names and row order; each set's lines in
// its own pair's clip; delayed axis lines; selection marks, error bars, markers and labels
// of both sets; fits in front; the two legends. Every exit puts back what the pass changed
// (the series tables, the clip, the axis states) and frees what it made.
#include "charts/double_axis/DoubleAxisPass.h"

#include "charts/common/AxisStatesKept.h"
#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/services/CurveFitHolder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

namespace {

DoubleAxisFailure forcedFailure = DoubleAxisFailure::None;

// Whether the allocations of `make` succeeded (false also where a test forces `point` to fail).
template <typename Make> bool Allocated(DoubleAxisFailure point, Make make)
{
    if (forcedFailure == point) return false;
    try {
        make();
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The palette's check boxes: the line types have "Show Curve Name", "Show Object Markers"
// and "Connect Points by Pipeline Order", the scatter types the last two.
int ObjectMarkersBox(const DoubleAxisType& t) { return t.line ? 1 : 0; }
int PipelineOrderBox(const DoubleAxisType& t) { return t.line ? 2 : 1; }

SeriesPlotClip::Pair SecondPairClip(const DoubleAxisType& t)
{
    switch (t.layout) {
    case DoubleAxisLayout::DoubleY: return SeriesPlotClip::LowerXRightY;
    case DoubleAxisLayout::DoubleX: return SeriesPlotClip::UpperXLeftY;
    default: return SeriesPlotClip::UpperXRightY;
    }
}

// A set's looks: its own series tables (line or scatter, first or second), worked on
// during the pass and loaded into the chart's series tables while the set is drawn. The
// chart's tables are put back by the drawer's backup; the set's own are never written.
struct SetLooks {
    SwapSeriesSet tables;
    int16_t numbers[256];
    void Load(ChartContext& c) const
    {
        std::memcpy(c.chart.lineWidth, tables.lineWidth, sizeof tables.lineWidth);
        std::memcpy(c.chart.lineType, tables.lineType, sizeof tables.lineType);
        std::memcpy(c.chart.markersShown, tables.markersShown, sizeof tables.markersShown);
        std::memcpy(c.chart.markerSizeStep, tables.markerSizeStep, sizeof tables.markerSizeStep);
        std::memcpy(c.chart.lineColour, tables.lineColour, sizeof tables.lineColour);
        std::memcpy(c.chart.markerColour, tables.markerColour, sizeof tables.markerColour);
        std::memcpy(c.mirrors.markerTables[0], numbers, sizeof numbers);
    }
    // Takes back what the lines step wrote (the variables' own looks).
    void Keep(ChartContext& c)
    {
        std::memcpy(tables.lineWidth, c.chart.lineWidth, sizeof tables.lineWidth);
        std::memcpy(tables.lineType, c.chart.lineType, sizeof tables.lineType);
        std::memcpy(tables.markersShown, c.chart.markersShown, sizeof tables.markersShown);
        std::memcpy(tables.markerSizeStep, c.chart.markerSizeStep, sizeof tables.markerSizeStep);
        std::memcpy(tables.lineColour, c.chart.lineColour, sizeof tables.lineColour);
        std::memcpy(tables.markerColour, c.chart.markerColour, sizeof tables.markerColour);
        std::memcpy(numbers, c.mirrors.markerTables[0], sizeof numbers);
    }
};

void TakeTheSetLooks(ChartContext& c, const DoubleAxisType& t, int set, SetLooks* out)
{
    const SwapSeriesSet& s = t.line ? c.chart.doubleAxisLine[set] : c.chart.doubleAxisScatter[set];
    std::memcpy(&out->tables, &s, sizeof s);
    std::memcpy(out->numbers, c.mirrors.markerTables[(t.line ? 1 : 3) + set], sizeof out->numbers);
}

// One series set through the pass.
struct SeriesSet {
    long* list = nullptr;   // the selection list copy
    long n = 0;
    std::vector<int32_t> variables;   // the value variables, then the sort variable
    std::unique_ptr<DefinedDataArrays> data;
    long m = 0;
    double** arrays = nullptr;
    std::vector<char*> names;
    std::vector<int32_t> order;
    SeriesPassInput in;
    SetLooks looks;
    int32_t sortVariable = -1;
    ~SeriesSet() { delete[] list; }
};

DefinedDataArrays* BuildTheSetArrays(ChartContext& c, std::vector<int32_t>& variables)
{
    DefinedDataArrays* d = c.chart.dataView->BuildDefinedDFPArrays(
        nullptr, -1, variables.data(), static_cast<long>(variables.size()), 110, 1, c.chart.nameVariable);
    if (d && d->GetNumberOfDefinedObjects() < 1) {
        delete d;
        d = nullptr;
    }
    return d;
}

// Both out-of-range flags cleared on every object of the view, so that no mark of an
// earlier pass stays; then set on the objects of both sets, to be cleared by their points.
void StartTheOutOfRangeMarks(BXVirtualDataBase* view, SeriesSet* sets)
{
    long count = 0;
    if (ObjectParameters** all = view->CreateListOfPointersToObjectParameters(&count)) {
        for (long i = 0; i < count; i++)
            if (all[i]) {
                ClearBelongsToOutOfValueRangeBitOn(all[i]);
                ClearBelongsToOutOfValueRangeBit2On(all[i]);
            }
        delete[] all;
    }
    for (int k = 0; k < 2; k++)
        for (long j = 0; j < sets[k].m; j++)
            if (ObjectParameters* o = sets[k].in.objectList ? sets[k].in.objectList[j] : nullptr) {
                SetBelongsToOutOfValueRangeBitOn(o);
                SetBelongsToOutOfValueRangeBit2On(o);
            }
}

// The fits of one family of the second set after the first set's, the second set's slot k
// at firstSlot + k (the first set's slots padded to firstSlot), so that slot and equation
// numbers agree. Without memory the first set's fits alone stay.
template <typename T>
void AppendTheFits(T**& into, long& intoCount, T**& from, long& fromCount, long firstSlot)
{
    if (!from || fromCount <= 0) return;
    const long start = std::max(intoCount, firstSlot);
    T** merged = new (std::nothrow) T*[static_cast<size_t>(start + fromCount)]();
    if (!merged) return;
    for (long i = 0; i < intoCount; i++) merged[i] = into ? into[i] : nullptr;
    for (long i = 0; i < fromCount; i++) merged[start + i] = from[i];
    delete[] into;
    into = merged;
    intoCount = start + fromCount;
    delete[] from;
    from = nullptr;
    fromCount = 0;
}

// Both sets' fits in one holder: the first set's, then the second's.
void KeepTheFitsOfBothSets(HolderForAssembliesOfDifferentCurveFits* first, HolderForAssembliesOfDifferentCurveFits* second,
                           long n1)
{
    AppendTheFits(first->linearTrends, first->numberOfLinearTrends, second->linearTrends, second->numberOfLinearTrends, n1);
    AppendTheFits(first->splines, first->numberOfSplines, second->splines, second->numberOfSplines, n1);
    AppendTheFits(first->regressions, first->numberOfRegressions, second->regressions, second->numberOfRegressions, n1);
    AppendTheFits(first->fftTrends, first->numberOfFFTTrends, second->fftTrends, second->numberOfFFTTrends, n1);
}

class DoubleAxisPass {
public:
    DoubleAxisPass(ChartContext& context, GraphicsPort* p, const DoubleAxisType& type)
        : c(context), port(p), output(context.output), t(type), screen(context.output == ChartOutput::Screen)
    {
    }
    void Run();

private:
    bool TakeTheSets();
    void PairCurrent(int k)
    {
        if (k == 0)
            MakeAxisPairCurrent(c, port, axes, r.x1Min, r.x1Max, r.y1Min, r.y1Max, kLowerXAxis, kLeftYAxis);
        else
            MakeAxisPairCurrent(c, port, axes, r.x2Min, r.x2Max, r.y2Min, r.y2Max, DoubleAxisSecondX(t),
                                DoubleAxisSecondY(t));
    }
    void DrawTheAxes();
    void CurveFits();
    void DrawTheLines(int k);
    void DrawThePoints();
    void DrawTheLegends();

    ChartContext& c;
    GraphicsPort* port;
    ChartOutput output;
    const DoubleAxisType& t;
    bool screen;
    SeriesSet sets[2];
    DoubleAxisRanges r;
    AxisProperty* axes = nullptr;
    bool objectMarkers = false;
    int fitOrientation = 1;
};

bool DoubleAxisPass::TakeTheSets()
{
    BXVirtualDataBase* view = c.chart.dataView;
    for (int k = 0; k < 2; k++) sets[k].list = c.services.GetViewerToolsSelectionList(k, &sets[k].n);
    for (int k = 0; k < 2; k++) {
        SeriesSet& s = sets[k];
        if (!s.list || s.n < 1) continue;
        if (!Allocated(DoubleAxisFailure::VariableNumbers, [&] { s.variables.resize(static_cast<size_t>(s.n) + 1); })) {
            if (screen) c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
            return false;
        }
        for (long i = 0; i < s.n; i++) s.variables[static_cast<size_t>(i)] = static_cast<int32_t>(s.list[i]);
        if (view->DoWeHaveIncompatibleVariablesTypesInSelectionList(s.variables.data(), s.n)) {
            if (screen) {
                *c.pass.paneProblemKind = 10;
                *c.pass.paneProblemSlot = k;
                c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
            }
            return false;
        }
    }
    for (int k = 0; k < 2; k++)
        if (!sets[k].list || sets[k].n < 1) {
            if (screen) c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
            return false;
        }
    sets[0].sortVariable = c.chart.picks[2];
    sets[1].sortVariable = t.layout == DoubleAxisLayout::DoubleXY ? c.chart.picks[3] : c.chart.picks[2];
    bool built = true;
    for (int k = 0; k < 2; k++) {
        SeriesSet& s = sets[k];
        s.variables[static_cast<size_t>(s.n)] = s.sortVariable;
        // Both are built, the second also when the first fails, as the data view expects.
        s.data.reset(k == 1 && forcedFailure == DoubleAxisFailure::DataArrays ? nullptr : BuildTheSetArrays(c, s.variables));
        built = built && s.data;
    }
    if (!built) {
        if (screen) c.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return false;
    }
    return true;
}

void DoubleAxisPass::DrawTheAxes()
{
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    PairCurrent(0);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    const bool draw = c.chart.axes2DDrawn != 0;
    if (axes) {
        axes->SetHonorAxisItemsEvenWhenOFF(1);
        AxisStatesKept states(axes);
        auto pass = [&](std::initializer_list<WhichAxisAreWeGoingToDraw> sides) {
            states.Only(sides);
            if (draw) port->DrawXYAxis(axes);
        };
        switch (t.layout) {
        case DoubleAxisLayout::DoubleY:
            pass({kLowerXAxis, kLeftYAxis, kUpperXAxis});
            PairCurrent(1);
            if (states.Saved(kRightYAxis)) pass({kRightYAxis});
            break;
        case DoubleAxisLayout::DoubleX:
            pass({kLowerXAxis, kLeftYAxis, kRightYAxis});
            PairCurrent(1);
            if (states.Saved(kUpperXAxis)) pass({kUpperXAxis});
            break;
        case DoubleAxisLayout::DoubleXY:
            pass({kLowerXAxis, kLeftYAxis});
            MakeAxisPairCurrent(c, port, axes, r.x1Min, r.x1Max, r.y2Min, r.y2Max, kLowerXAxis, kRightYAxis);
            if (states.Saved(kRightYAxis)) pass({kRightYAxis});
            MakeAxisPairCurrent(c, port, axes, r.x2Min, r.x2Max, r.y1Min, r.y1Max, kUpperXAxis, kLeftYAxis);
            if (states.Saved(kUpperXAxis)) pass({kUpperXAxis});
            break;
        }
        states.Restore();
        PairCurrent(0);
    } else {
        if (draw) port->DrawXYAxis(r.x1Min, r.y1Min, r.x1Max, r.y1Max, r.x1Step, r.y1Step);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(14);
        // The sort axis is titled by the sort variable, the value axis by the first value
        // variable, whichever way the chart runs.
        BXVirtualDataBase* view = c.chart.dataView;
        char empty[1] = {0};
        char* sortName = view->GetPointerToVariableName(c.chart.picks[2]);
        char* valueName = view->GetPointerToVariableName(c.chart.picks[0]);
        char* xTitle = t.horizontal ? sortName : valueName;
        char* yTitle = t.horizontal ? valueName : sortName;
        port->DrawXYAxisLabels(r.x1Min, r.y1Min, r.x1Max, r.y1Max, r.x1Step, r.y1Step, xTitle ? xTitle : empty,
                               yTitle ? yTitle : empty);
    }
    TakeTheDefaultTextAfterTheAxes(port);
    if (screen) c.services.BuildAxisRectangles(port, r.x1Min, r.y1Min, r.x1Max, r.y1Max);
}

void DoubleAxisPass::CurveFits()
{
    PairCurrent(0);
    c.services.MarkAllTextAsEquationOfThisChartPaneAsUnused();
    // Each set is fitted anew in its own pair; the second set's equations follow the first's,
    // and the chart keeps both sets' fits for its fit reports and clicks.
    HolderForAssembliesOfDifferentCurveFits* first = nullptr;
    for (int k = 0; k < 2; k++) {
        SeriesSet& s = sets[k];
        PairCurrent(k);
        *c.pass.refitPending = 1;
        // The second set's fits take the second set's fit-line looks.
        *c.pass.drawingSecondAxisPair = k;
        c.services.GenerateCurveFitIfRequired(s.arrays, s.n, s.n, s.m, fitOrientation, k == 0 ? 0 : sets[0].n, s.list,
                                      s.sortVariable);
        *c.pass.drawingSecondAxisPair = 0;
        if (k == 0) {
            c.services.DrawCurveFits(r.x1Min, r.x1Max, r.y1Min, r.y1Max, port, fitOrientation);
            first = c.chart.curveFits;
            c.chart.curveFits = nullptr;
        } else {
            c.services.DrawCurveFits(r.x2Min, r.x2Max, r.y2Min, r.y2Max, port, fitOrientation);
        }
    }
    if (first) {
        if (HolderForAssembliesOfDifferentCurveFits* second = c.chart.curveFits) {
            KeepTheFitsOfBothSets(first, second, sets[0].n);
            delete second;
        }
        c.chart.curveFits = first;
    }
    *c.pass.refitPending = 1;
    PairCurrent(0);
}

void DoubleAxisPass::DrawTheLines(int k)
{
    SeriesSet& s = sets[k];
    BXVirtualDataBase* view = c.chart.dataView;
    PairCurrent(k);
    s.looks.Load(c);
    SeriesPlotClip clip(c, port, axes, &s.in, k == 0 ? SeriesPlotClip::LowerXLeftY : SecondPairClip(t));
    if (clip.Plots()) {
        const bool curveNames = t.line && c.services.GetPallettesCheckBoxValue(0) == 1;
        const double* sort = s.arrays[s.n];
        for (long i = 0; i < s.n; i++) {
            const int slot = static_cast<int>(i % 256);
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                s.list[i], slot, c.chart.lineWidth, c.chart.lineType, c.chart.lineColour, nullptr,
                c.chart.markerColour, nullptr, nullptr, c.mirrors.markerTables[0], c.chart.markerSizeStep, nullptr);
            const int lineType = c.chart.lineType[slot];
            const RGBColor colour = c.chart.lineColour[slot];
            port->PenThickness(c.chart.lineWidth[slot], c.chart.lineWidth[slot]);
            port->RGBForeColor(&colour);
            port->RGBTextColor(&colour);
            const double* values = s.arrays[i];
            ThinnedPolyline line(port, SeriesDashMask(c, lineType));
            bool any = false;
            double lastX = 0, lastY = 0;
            for (long j = 0; j < s.m; j++) {
                const int32_t row = s.order[static_cast<size_t>(j)];
                const double x = t.horizontal ? sort[row] : values[row];
                const double y = t.horizontal ? values[row] : sort[row];
                PlotTheSeriesPoint(s.in, x, y, row);
                if (lineType == kNoSeriesLine || values[row] == UNDEFINED_VALUE || !std::isfinite(x) ||
                    !std::isfinite(y))
                    continue;
                line.Add(x, y);
                any = true;
                lastX = x;
                lastY = y;
            }
            line.Stroke();
            // The curve's name at its last point, where that lies on the pane.
            if (curveNames && any && s.names[static_cast<size_t>(i)] && PtInDFPRect(lastX, lastY, &s.in.world)) {
                port->PortMoveto(lastX, lastY);
                port->DrawCharStr(s.names[static_cast<size_t>(i)]);
            }
        }
    }
    s.looks.Keep(c);
}

void DoubleAxisPass::DrawThePoints()
{
    const RGBColor selection = c.services.SeriesSelectionColour();
    RGBColor black{0, 0, 0};
    port->PenThickness(1, 1);
    port->RGBForeColor(&selection, 0.6f);
    for (int k = 0; k < 2; k++) {
        PairCurrent(k);
        sets[k].looks.Load(c);
        DrawTheSeriesHalos(c, sets[k].in);
    }
    // The selection's opacity ends with the selection marks.
    port->RGBForeColor(&black);
    // Without an axis property the points were not placed, and the bars have no clip.
    if (axes)
        for (int k = 0; k < 2; k++) {
            SeriesSet& s = sets[k];
            PairCurrent(k);
            c.services.DrawErrorBars(s.n, s.n + 1, s.sortVariable, s.list, t.horizontal ? 1 : 0, s.data.get(), port,
                             &s.in.hitRect);
        }
    for (int k = 0; k < 2; k++) {
        PairCurrent(k);
        sets[k].looks.Load(c);
        DrawTheSeriesMarkers(c, sets[k].in);
    }
    for (int k = 0; k < 2; k++) {
        PairCurrent(k);
        DrawTheSeriesLabels(c, sets[k].in);
    }
    PairCurrent(0);
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
}

void DoubleAxisPass::DrawTheLegends()
{
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    if (!c.chart.legendOn) {
        c.pass.legendDrawn[0] = c.pass.legendDrawn[1] = 0;
    } else if (objectMarkers) {
        // Each set's group legend (its objects' own markers or the data sources): the first
        // set's in the chart's second legend, the second set's in its first. An object whose
        // points all lie off its set's pane (that set's out-of-range mark) forms no group.
        c.pass.legendDrawn[0] = c.pass.legendDrawn[1] = 0;
        const bool local = c.services.LocalMarkersAreInUse() == 1;
        for (int k = 0; k < 2; k++) {
            const SeriesSet& s = sets[k];
            ObjectParameters** unique = nullptr;
            long groups = 0;
            int largest = 0;
            if (local && s.in.objectList) {
                std::vector<long> rows(static_cast<size_t>(s.m));
                for (long i = 0; i < s.m; i++) rows[static_cast<size_t>(i)] = s.in.arrayIndex ? s.in.arrayIndex[i] : i;
                ChartServices& services = c.services;
                unique = k == 0
                             ? services.CreateListOfAllTheUniqueObjects(s.in.objectList, s.m, rows.data(), &groups,
                                                                        &largest)
                             : services.CreateListOfAllTheUniqueObjects2(s.in.objectList, s.m, rows.data(), &groups,
                                                                         &largest);
            }
            ChartGroupLegendPlace place;
            place.legend = k == 0 ? 1 : 0;
            place.markerList = k == 0 ? 0 : 1;
            place.groupOrder = k == 0 ? kOrderMapSecondGroup : kOrderMapGroup;
            place.sourceOrder = k == 0 ? kOrderMapSecondGlobalMarkers : kOrderMapGlobalMarkers;
            place.itemHeight = place.legend;
            c.services.DrawTheGroupLegendOfTheScatter(port, unique, groups, largest, local ? 1 : 0, place);
            delete[] unique;
        }
    } else {
        // The first set's legend is the chart's second legend, the second set's its first.
        for (int k = 0; k < 2; k++) {
            SeriesSet& s = sets[k];
            s.looks.Load(c);
            RGBColor colours[256];
            std::memcpy(colours, c.chart.lineColour, sizeof colours);
            const SeriesLegendPlace place = k == 0 ? SeriesLegendPlace{1, 2, 2} : SeriesLegendPlace{0, 1, 1};
            DrawTheSeriesLineLegend(c, port, s.n, s.names.data(), colours, nullptr, false, nullptr, &place);
        }
    }
    port->SwitchOffTeporaryLinearMode();
}

void DoubleAxisPass::Run()
{
    if (!port || !c.chart.dataView) return;
    const int32_t picks[4] = {c.chart.picks[0], c.chart.picks[1], c.chart.picks[2], c.chart.picks[3]};
    if (!c.services.ChartVariablesAreChosen(picks, t.layout == DoubleAxisLayout::DoubleXY ? 4 : 3, output, port))
        return;
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    if (!TakeTheSets()) return;
    c.services.MoveThePortOntoTheChart(port, output);
    ObtainTheDoubleAxisRanges(c, t, sets[0].data.get(), sets[0].n, sets[1].data.get(), sets[1].n, &r);
    if (t.line) c.services.SetDelayedAxisLineProperties(port);
    axes = r.axisMade ? c.services.CurrentAxis() : nullptr;
    long entries = 0;
    for (int k = 0; k < 2; k++) {
        SeriesSet& s = sets[k];
        s.m = s.data->GetNumberOfDefinedObjects();
        s.arrays = s.data->GetDefinedDFPArrays();
        entries += s.m * s.n;
    }
    // Every exit leaves the viewer a hit list: an empty one where none could be made.
    ShortXYVectorWithDataPointer* hits =
        forcedFailure == DoubleAxisFailure::HitList ? nullptr : c.services.TheChartHitList(entries, output);
    if (!hits) {
        if (ShortXYVectorWithDataPointer* empty = c.services.TheChartHitList(0, output))
            c.services.ReleaseTheChartHitList(empty);
        return;
    }
    SeriesHitListRelease release{c, hits};
    objectMarkers = c.services.GetPallettesCheckBoxValue(ObjectMarkersBox(t)) == 1;
    for (int k = 0; k < 2; k++) {
        SeriesSet& s = sets[k];
        FillTheSeriesPassInput(&s.in, port, hits, s.data.get(), s.n);
        s.in.firstEntry = k == 0 ? 0 : sets[0].m * sets[0].n;
        s.in.entryCount = s.m * s.n;
        s.in.secondSet = k == 1;
        s.in.objectMarkers = objectMarkers;
        TakeTheSetLooks(c, t, k, &s.looks);
    }
    DrawTheAxes();
    fitOrientation = t.horizontal ? 1 : 2;
    if (c.chart.curveFit.fittedCurveStep) CurveFits();
    BXVirtualDataBase* view = c.chart.dataView;
    const bool pipelineOrder = c.services.GetPallettesCheckBoxValue(PipelineOrderBox(t)) == 1;
    for (int k = 0; k < 2; k++) {
        SeriesSet& s = sets[k];
        if (!Allocated(DoubleAxisFailure::Names, [&] {
                s.names.resize(static_cast<size_t>(s.n));
                s.order.resize(static_cast<size_t>(s.m));
            })) {
            port->EndDrawing();
            return;
        }
        for (long i = 0; i < s.n; i++) s.names[static_cast<size_t>(i)] = view->GetPointerToVariableName(s.list[i]);
        if (pipelineOrder)
            std::iota(s.order.begin(), s.order.end(), 0);
        else
            SortDPFVectorIndex(s.arrays[s.n], s.order.data(), static_cast<int32_t>(s.m));
    }
    if (axes) {
        StartTheOutOfRangeMarks(view, sets);
        for (int k = 0; k < 2; k++) DrawTheLines(k);
        PairCurrent(0);
        if (hits->HowMany() != entries) SendCharMessage("@ double axis hit list count");
    }
    if (t.line) port->DrawDelayedAxesLines();
    DrawThePoints();
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    if (!c.chart.curveFit.fittedCurveStep) CurveFits();
    DrawTheLegends();
}

}  // namespace

void SetDoubleAxisFailureForTesting(DoubleAxisFailure failure) { forcedFailure = failure; }

void DrawTheDoubleAxisChart(ChartContext& context, GraphicsPort* port, const DoubleAxisType& t)
{
    if (context.output == ChartOutput::Print && forcedFailure == DoubleAxisFailure::PrintPort) port = nullptr;
    DoubleAxisPass pass(context, port, t);
    pass.Run();
}
