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
#include "charts/line/LineCharts.h"

#include "charts/common/ChartContext.h"
#include "viewer/core/ViewerStateRecords.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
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

void ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap)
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

int OkDataForPairedCharts(DefinedDataArrays* arrays, long pairs)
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


// Chart 54 (partnerAlongX) or 55 through the frame the output made.
void DrawThePairedLineChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output, bool partnerAlongX)
{
    if (!OpenTheListChartDrawing(ctx, output, port)) return;
    BXVirtualDataBase* view = ctx.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    ChartSelectionList list(ctx.services, 0);
    ctx.services.ReProcessVlistWhichWeMustDisposeForPairedDiagram(&list.items, &list.count,
                                                         ctx.services.GetPallettesCheckBoxValue(kPairedSwap) == 1);
    if (!list.items || list.count < 2) return TellThePaneOnScreen(ctx.services, screen, PaneInsufficientSelections, port);
    const long n = list.count / 2;
    std::vector<int32_t> variables(list.items, list.items + list.count);
    if (view->DoWeHaveIncompatibleVariablesTypesInPairdedChartSelectionList(variables.data(), list.count)) {
        if (screen) {
            *ctx.pass.paneProblemKind = 10;
            *ctx.pass.paneProblemSlot = 0;
            ctx.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    // Every active row, missing values kept; a position past the last variable is refused.
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), list.count, 120, 1, ctx.chart.nameVariable));
    if (!data || data->GetNumberOfDefinedObjects() < 1 || !OkDataForPairedCharts(data.get(), n)) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    ctx.services.MoveThePortOntoTheChart(port, output);
    SeriesArrayRange first, partner;
    RangeOverTheArrays(data.get(), 0, n, &first);
    RangeOverTheArrays(data.get(), n, n, &partner);
    const SeriesArrayRange& xr = partnerAlongX ? partner : first;
    const SeriesArrayRange& yr = partnerAlongX ? first : partner;
    SeriesChartRanges r{xr.min, xr.max, xr.step, yr.min, yr.max, yr.step, xr.logMin, xr.logMax, yr.logMin, yr.logMax,
                        0, 0, 0, 0, 0, 0, 0};
    AskForTheSeriesChartAxes(ctx, n, port, false, &r);
    AxisProperty* axes = r.axisMade ? ctx.services.CurrentAxis() : nullptr;
    const long count = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(count * n, output);
    if (!hits) return;
    SeriesHitListRelease release{ctx, hits};
    char* xTitle = ctx.chart.picks[0] >= 0 ? view->GetPointerToVariableName(ctx.chart.picks[0]) : nullptr;
    char* yTitle = ctx.chart.picks[1] >= 0 ? view->GetPointerToVariableName(ctx.chart.picks[1]) : nullptr;
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, xTitle, yTitle);
    // Each pair its own fit, the partner as the common variable; the refit flag is as
    // before afterwards, so the next chart does not refit for this one's sake.
    auto fits = [&]() {
        const int32_t pending = *ctx.pass.refitPending;
        ctx.services.MarkAllTextAsEquationOfThisChartPaneAsUnused();
        for (long j = 0; j < n; j++) {
            *ctx.pass.refitPending = 1;
            *ctx.pass.currentLinePairIndex = static_cast<int32_t>(j);
            double* pair[2] = {arrays[j], arrays[n + j]};
            long firstVariable = list.items[j];
            ctx.services.GenerateCurveFitIfRequired(pair, 1, 1, count, partnerAlongX ? 1 : 2, j, &firstVariable,
                                          list.items[n + j]);
            ctx.services.DrawCurveFits(r.xMin, r.xMax, r.yMin, r.yMax, port, partnerAlongX ? 1 : 2);
        }
        *ctx.pass.currentLinePairIndex = 0;
        *ctx.pass.refitPending = pending;
    };
    if (ctx.chart.curveFit.fittedCurveStep) fits();
    std::vector<char*> names(static_cast<size_t>(n));
    for (long j = 0; j < n; j++) names[static_cast<size_t>(j)] = view->GetPointerToVariableName(list.items[j]);
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), n);
    in.objectMarkers = ctx.services.GetPallettesCheckBoxValue(kPairedObjectMarkers) == 1;
    const bool dataOrder = ctx.services.GetPallettesCheckBoxValue(kPairedDataOrder) == 1;
    if (SeriesPlotClip plotClip(ctx, port, axes, &in); plotClip.Plots()) {
        std::vector<int32_t> order(static_cast<size_t>(count));
        FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(count));
        MarkTheRowsOutOfRange(in.objectList, order.data(), count);
        for (long j = 0; j < n; j++) {
            const int slot = static_cast<int>(j % 256);
            view->FillInIfAppropriateTheVariablesGraphicProperties(
                list.items[j], list.items[n + j], slot, ctx.chart.lineWidth, ctx.chart.lineType, ctx.chart.lineColour,
                nullptr, ctx.chart.markerColour, nullptr, nullptr, ctx.mirrors.markerTables[0],
                ctx.chart.markerSizeStep, ctx.chart.markersShown);
            const double* a = arrays[j];
            const double* b = arrays[n + j];
            if (dataOrder)
                FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(count));
            else
                SortDPFVectorIndex(b, order.data(), static_cast<int32_t>(count));
            const int lineType = ctx.chart.lineType[slot];
            port->PenThickness(ctx.chart.lineWidth[slot], ctx.chart.lineWidth[slot]);
            port->RGBForeColor(&ctx.chart.lineColour[slot]);
            port->RGBTextColor(&ctx.chart.lineColour[slot]);
            ThinnedPolyline line(port, SeriesDashMask(ctx, lineType));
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
    DrawTheSelectionHalos(ctx, in);
    for (long j = 0; j < n; j++)
        ctx.services.DrawErrorBarsOneByOneForPairs(n + j, j, list.items[n + j], list.items[j], partnerAlongX ? 1 : 0,
                                                   data.get(), port, &in.hitRect);
    DrawTheSeriesMarkers(ctx, in);
    DrawTheSeriesLabels(ctx, in);
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    if (!ctx.chart.curveFit.fittedCurveStep) fits();
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    RGBColor colours[256];
    for (int i = 0; i < 256; i++) colours[i] = ctx.chart.lineColour[i];
    DrawTheSeriesLegendStep(ctx, in, names.data(), colours);
    port->SwitchOffTeporaryLinearMode();
}


