// The paired X-Y lines (charts 54 and 55): each picked variable is paired with the variable
// after it in the view's order, and every pair draws one line, its rows joined in the
// order of the partner's values or in data order. In chart 54 the picked member gives Y
// and the partner X; in chart 55 the picked member gives X and the partner Y. "Swap
// Variables in Pairs" exchanges the members.
//
// The body in order: the pair list and its types; arrays of every active row (missing
// values kept); each member with data; the two ranges; axes; per pair its fit; per pair its
// look, its points into the hit list (every defined point at its pixel, clipped or not)
// and its thinned line, joined over missing values; halos; error bars per pair; markers;
// labels; legend of the pairs under their first members' names.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <memory>
#include <new>
#include <vector>

// A minimum or maximum that no value ever set.
namespace {
constexpr double kPairedMinimumNeverSet = 1.7976931348623156e306;
enum PairedLineBox { kPairedObjectMarkers = 0, kPairedDataOrder = 1, kPairedSwap = 2 };

}  // namespace

void ViewerInteraction::ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap)
{
    if (!list || !count || !*list || *count <= 0) return;
    long* old = *list;
    const long n = *count;
    // A pick right after another pick is that one's partner and starts no pair.
    for (long i = 0; i + 1 < n; i++)
        if (old[i] != -1 && old[i + 1] == old[i] + 1) old[i + 1] = -1;
    long k = 0;
    for (long i = 0; i < n; i++) k += old[i] != -1;
    long* pairs = k > 0 ? new (std::nothrow) long[static_cast<size_t>(2 * k)] : nullptr;
    if (!pairs) {
        delete[] old;
        *list = nullptr;
        *count = 0;
        return;
    }
    long m = 0;
    for (long i = 0; i < n; i++) {
        if (old[i] == -1) continue;
        pairs[m] = swap ? old[i] + 1 : old[i];
        pairs[k + m] = swap ? old[i] : old[i] + 1;
        m++;
    }
    delete[] old;
    *list = pairs;
    *count = 2 * k;
}

int BXGraphicsViewerWindow::OkDataForPairedCharts(DefinedDataArrays* arrays, long pairs)
{
    if (!arrays) return 0;
    double *min = nullptr, *max = nullptr;
    arrays->GetActualMinMaxValues(&min, &max);
    if (!min || !max) return 0;
    if (pairs < 0 || 2 * pairs > arrays->GetNumberOfDefinedVariables()) return 0;
    for (long j = 0; j < pairs; j++)
        for (long a : {j, pairs + j}) {
            if (min[a] == max[a] && min[a] == UNDEFINED_VALUE) return 0;
            if (min[a] == kPairedMinimumNeverSet || max[a] == -kPairedMinimumNeverSet) return 0;
        }
    return 1;
}

namespace {

struct PairedLineList {
    long* items = nullptr;
    long count = 0;
    ~PairedLineList() { delete[] items; }
};

// Chart 54 (partnerAlongX) or 55 through the frame the output made.
void DrawThePairedLineChart(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output, bool partnerAlongX)
{
    if (!port || !v->chart.dataView) return;
    BXVirtualDataBase* view = v->chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    const int32_t box[1] = {v->chart.picks[0]};
    if (!ChartVariablesAreChosen(v, box, 1, output, port)) return;
    if (screen) v->DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    PairedLineList list;
    list.items = v->GetViewerToolsSelectionList(0, &list.count);
    v->ReProcessVlistWhichWeMustDisposeForPairedDiagram(&list.items, &list.count,
                                                         v->GetPallettesCheckBoxValue(kPairedSwap) == 1);
    if (!list.items || list.count < 2) {
        if (screen) v->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    const long n = list.count / 2;
    std::vector<int32_t> variables(list.items, list.items + list.count);
    if (view->DoWeHaveIncompatibleVariablesTypesInPairdedChartSelectionList(variables.data(), list.count)) {
        if (screen) {
            v->drawing.paneProblemKind = 10;
            v->drawing.paneProblemSlot = 0;
            v->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    // Every active row, missing values kept; a position past the last variable is refused.
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), list.count, 120, 1, v->chart.nameVariable));
    if (!data || data->GetNumberOfDefinedObjects() < 1 || !v->OkDataForPairedCharts(data.get(), n)) {
        if (screen) v->DrawViewerGraphPaneTips(PaneNoValidData, port);
        return;
    }
    MoveThePortOntoTheChart(v, port, output);
    SeriesArrayRange first, partner;
    RangeOverTheArrays(data.get(), 0, n, &first);
    RangeOverTheArrays(data.get(), n, n, &partner);
    const SeriesArrayRange& xr = partnerAlongX ? partner : first;
    const SeriesArrayRange& yr = partnerAlongX ? first : partner;
    SeriesChartRanges r{xr.min, xr.max, xr.step, yr.min, yr.max, yr.step, xr.logMin, xr.logMax, yr.logMin, yr.logMax,
                        0, 0, 0, 0, 0, 0, 0};
    AskForTheSeriesChartAxes(v, n, output, port, false, &r);
    AxisProperty* axes = r.axisMade ? v->drawing.currentAxis : nullptr;
    const long count = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    ShortXYVectorWithDataPointer* hits = TheChartHitList(v, count * n, output);
    if (!hits) return;
    SeriesHitListRelease release{v, hits};
    char* xTitle = v->chart.picks[0] >= 0 ? view->GetPointerToVariableName(v->chart.picks[0]) : nullptr;
    char* yTitle = v->chart.picks[1] >= 0 ? view->GetPointerToVariableName(v->chart.picks[1]) : nullptr;
    SetUpTheSeriesChartWorld(v, port, r, axes, output, xTitle, yTitle);
    // Each pair its own fit, the partner as the common variable; the refit flag is as
    // before afterwards, so the next chart does not refit for this one's sake.
    auto fits = [&]() {
        const int32_t pending = v->refitPending;
        v->MarkAllTextAsEquationOfThisChartPaneAsUnused();
        for (long j = 0; j < n; j++) {
            v->refitPending = 1;
            v->currentLinePairIndex = static_cast<int32_t>(j);
            double* pair[2] = {arrays[j], arrays[n + j]};
            long firstVariable = list.items[j];
            v->GenerateCurveFitIfRequired(pair, 1, 1, count, partnerAlongX ? 1 : 2, j, &firstVariable,
                                          list.items[n + j]);
            v->DrawCurveFits(r.xMin, r.xMax, r.yMin, r.yMax, port, partnerAlongX ? 1 : 2);
        }
        v->currentLinePairIndex = 0;
        v->refitPending = pending;
    };
    if (v->chart.curveFit.fittedCurveStep) fits();
    const RGBColor selection = SeriesSelectionColour();
    std::vector<char*> names(static_cast<size_t>(n));
    for (long j = 0; j < n; j++) names[static_cast<size_t>(j)] = view->GetPointerToVariableName(list.items[j]);
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), n);
    in.objectMarkers = v->GetPallettesCheckBoxValue(kPairedObjectMarkers) == 1;
    const bool dataOrder = v->GetPallettesCheckBoxValue(kPairedDataOrder) == 1;
    if (SeriesPlotClip plotClip(v, port, axes, &in); plotClip.Plots()) {
        std::vector<int32_t> order(static_cast<size_t>(count));
        FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(count));
        MarkTheRowsOutOfRange(in.objectList, order.data(), count);
        for (long j = 0; j < n; j++) {
            const int slot = static_cast<int>(j % 256);
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                list.items[j], list.items[n + j], slot, v->chart.lineWidth, v->chart.lineType, v->chart.lineColour,
                nullptr, v->chart.markerColour, nullptr, nullptr, v->mirrors.markerTables[0], v->chart.markerSizeStep,
                v->chart.markersShown);
            const double* a = arrays[j];
            const double* b = arrays[n + j];
            if (dataOrder)
                FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(count));
            else
                SortDPFVectorIndex(b, order.data(), static_cast<int32_t>(count));
            const int lineType = v->chart.lineType[slot];
            port->PenThickness(v->chart.lineWidth[slot], v->chart.lineWidth[slot]);
            port->RGBForeColor(&v->chart.lineColour[slot]);
            port->RGBTextColor(&v->chart.lineColour[slot]);
            ThinnedPolyline line(port, SeriesDashMask(lineType));
            for (long k = 0; k < count; k++) {
                const int32_t row = order[static_cast<size_t>(k)];
                const double x = partnerAlongX ? b[row] : a[row], y = partnerAlongX ? a[row] : b[row];
                PlotTheSeriesPoint(in, x, y, row, true);
                if (lineType != kNoSeriesLine && x != UNDEFINED_VALUE && y != UNDEFINED_VALUE) line.Add(x, y);
            }
        }
        if (hits->HowMany() != count * n) SendCharMessage("@ paired line hit list count");
    }
    port->PenThickness(1, 1);
    port->RGBForeColor(&selection, static_cast<float>(v->window.translucentOpacity));
    DrawTheSeriesHalos(v, in);
    for (long j = 0; j < n; j++)
        v->DrawErrorBarsOneByOneForPairs(n + j, j, list.items[n + j], list.items[j], partnerAlongX ? 1 : 0, data.get(),
                                         port, &in.hitRect);
    DrawTheSeriesMarkers(v, in);
    DrawTheSeriesLabels(v, in);
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    if (!v->chart.curveFit.fittedCurveStep) fits();
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    RGBColor colours[256];
    for (int i = 0; i < 256; i++) colours[i] = v->chart.lineColour[i];
    DrawTheSeriesLegendStep(v, in, names.data(), colours);
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace

void BXGraphicsViewerWindow::NewHorizontalLinePairChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ paired lines X without viewer",
                        &BXGraphicsViewerWindow::NewHorizontalLinePairChart, depth, flags, device);
}

void BXGraphicsViewerWindow::NewVerticalLinePairChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ paired lines Y without viewer",
                        &BXGraphicsViewerWindow::NewVerticalLinePairChart, depth, flags, device);
}

void BXGraphicsViewerWindow::NewHorizontalLinePairChart(int16_t depth, int16_t, GDHandle, int, long)
{
    SeriesLookBackup backup(this);
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawThePairedLineChart(this, frame.Port(), ChartOutput::Screen, true);
}

void BXGraphicsViewerWindow::NewVerticalLinePairChart(int16_t depth, int16_t, GDHandle, int, long)
{
    SeriesLookBackup backup(this);
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawThePairedLineChart(this, frame.Port(), ChartOutput::Screen, false);
}

void BXGraphicsViewerWindow::NewHorizontalLinePairChartPrintOrPict()
{
    SeriesLookBackup backup(this);
    ChartPrintFrame frame(this);
    DrawThePairedLineChart(this, frame.Port(), ChartOutput::Print, true);
}

void BXGraphicsViewerWindow::NewVerticalLinePairChartPrintOrPict()
{
    SeriesLookBackup backup(this);
    ChartPrintFrame frame(this);
    DrawThePairedLineChart(this, frame.Port(), ChartOutput::Print, false);
}
