// The survival chart (chart 40): survival values the worksheet already holds, one step
// curve per series variable against a time variable, with censor ticks from each series'
// companion "<name>_Censor" variable, series or object markers, labels and a legend. It
// computes no statistics.
//
// The body in order: the picks; the selection list (a date or time refuses it) less its
// censor variables; each series' censor variable; the censor and main arrays; the port on
// the chart; ranges and axes; the hit list; the series' own looks; hit entries and halos;
// the step curves from each series' first point; the ticks; the markers; the labels; the
// legend. The chart's own series set and its marker table are put back after every
// drawing, so a variable's own look lasts one drawing.
#include "charts/survival/SurvivalCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/core/Geometry.h"
#include "viewer/core/ViewerStateRecords.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace survival_chart {

// The marker numbers of the chart's series looks (the set its legend editor edits).
constexpr int kSurvivalMarkerTable = 6;
constexpr char kCensorSuffix[] = "_Censor";

// The palette's check boxes.
enum SurvivalBox { kShowCensorTicks = 0, kShowObjectMarkers = 1 };

// The chart's series set and marker numbers, copied on entry and put back on every exit.
class SurvivalLookBackup {
public:
    explicit SurvivalLookBackup(ChartContext& context) : ctx(context)
    {
        set = ctx.chart.survival;
        std::memcpy(numbers, ctx.mirrors.markerTables[kSurvivalMarkerTable], sizeof numbers);
    }
    ~SurvivalLookBackup()
    {
        ctx.chart.survival = set;
        std::memcpy(ctx.mirrors.markerTables[kSurvivalMarkerTable], numbers, sizeof numbers);
    }
    SurvivalLookBackup(const SurvivalLookBackup&) = delete;
    SurvivalLookBackup& operator=(const SurvivalLookBackup&) = delete;

private:
    ChartContext& ctx;
    SwapSeriesSet set;
    int16_t numbers[256];
};

bool EndsWithTheCensorSuffix(const char* name)
{
    const size_t n = name ? std::strlen(name) : 0, k = sizeof kCensorSuffix - 1;
    return n >= k && strcasecmp(name + n - k, kCensorSuffix) == 0;
}

// The variable named `name` + "_Censor" (the suffix in any case), or -1.
int32_t TheCensorVariableOf(BXVirtualDataBase* view, const char* name)
{
    SearchableBxNamedObjectList* variables = view->GetVariableList();
    const size_t n = std::strlen(name), k = sizeof kCensorSuffix - 1;
    for (int32_t i = 0, count = variables ? variables->Howmany() : 0; i < count; ++i) {
        const char* other = view->GetPointerToVariableName(i);
        if (other && std::strlen(other) == n + k && std::strncmp(other, name, n) == 0 &&
            strcasecmp(other + n, kCensorSuffix) == 0)
            return i;
    }
    return -1;
}

// The censor rows in time order: the time Q and the tick length per censor array, rows
// with either undefined left out per array.
struct CensorTicks {
    std::vector<std::vector<std::pair<double, double>>> byArray;   // (Q, length), sorted by Q
};

CensorTicks CollectTheCensorTicks(DefinedDataArrays* censor, long arrays)
{
    CensorTicks out;
    out.byArray.resize(static_cast<size_t>(arrays));
    if (!censor) return out;
    double** a = censor->GetDefinedDFPArrays();
    const long rows = censor->GetNumberOfDefinedObjects();
    if (!a) return out;
    const double* time = a[arrays];
    for (long c = 0; c < arrays; ++c) {
        auto& ticks = out.byArray[static_cast<size_t>(c)];
        for (long i = 0; i < rows; ++i)
            if (a[c][i] != UNDEFINED_VALUE && time[i] != UNDEFINED_VALUE) ticks.emplace_back(time[i], a[c][i]);
        std::stable_sort(ticks.begin(), ticks.end(),
                         [](const std::pair<double, double>& l, const std::pair<double, double>& r) {
                             return l.first < r.first;
                         });
    }
    return out;
}

bool Defined(double x) { return x != UNDEFINED_VALUE; }

void DrawTheSurvivalBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    if (!port || !ctx.chart.dataView) return;
    BXVirtualDataBase* view = ctx.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    // 1. Both picks; the Y pick is the time.
    const int32_t boxes[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
    if (!OpenTheChartDrawing(ctx, boxes, 2, output, port)) return;
    auto noData = [&] {
        if (screen) ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
    };
    // 2. The selection list; a date or time refuses it.
    ChartSelectionList list(ctx.services, 0);
    if (!list.items || list.count < 1) return noData();
    std::vector<int32_t> selected(list.items, list.items + list.count);
    if (view->DateOrTimeInSelectionList(selected.data(), static_cast<long>(selected.size()))) {
        *ctx.pass.paneProblemKind = 1;
        return noData();
    }
    // 3-4. The series (the list less its censor variables) and their censor variables.
    std::vector<int32_t> series, censorOf, censorVariables;
    for (int32_t variable : selected) {
        const char* name = view->GetPointerToVariableName(variable);
        if (!name) return noData();
        if (EndsWithTheCensorSuffix(name)) continue;
        series.push_back(variable);
    }
    if (series.empty()) return noData();
    for (int32_t variable : series) {
        const int32_t censor = TheCensorVariableOf(view, view->GetPointerToVariableName(variable));
        censorOf.push_back(censor < 0 ? -1 : static_cast<int32_t>(censorVariables.size()));
        if (censor >= 0) censorVariables.push_back(censor);
    }
    const long n = static_cast<long>(series.size());
    std::unique_ptr<DefinedDataArrays> censor;
    if (!censorVariables.empty()) {
        std::vector<int32_t> picks = censorVariables;
        picks.push_back(boxes[1]);
        censor.reset(view->BuildDefinedDFPArrays(nullptr, -1, picks.data(), static_cast<long>(picks.size()), 110, 1,
                                                 ctx.chart.nameVariable));
        if (!censor) return noData();
    }
    // 5. The main arrays: the series, then the time.
    std::vector<int32_t> picks = series;
    picks.push_back(boxes[1]);
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(ctx, picks.data(), static_cast<int>(picks.size()), port, 110));
    if (!data) return;
    double** arrays = data->GetDefinedDFPArrays();
    const long rows = data->GetNumberOfDefinedObjects();
    if (!arrays || rows < 1) return noData();
    // 6-7. Port, ranges and axes.
    ctx.services.MoveThePortOntoTheChart(port, output);
    SeriesChartRanges r;
    ObtainTheSeriesChartRanges(ctx, data.get(), n, true, nullptr, &r);
    AxisProperty* axes = r.axisMade ? ctx.services.CurrentAxis() : nullptr;
    // 8. The hit list: every defined point of every series.
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(rows * n, output);
    if (!hits) return;
    SeriesHitListRelease release{ctx, hits};
    char* xTitle = view->GetPointerToVariableName(boxes[0]);
    char* timeTitle = view->GetPointerToVariableName(boxes[1]);
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, xTitle, timeTitle);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);

    // The series' own looks, for this drawing only.
    SwapSeriesSet& look = ctx.chart.survival;
    int16_t* numbers = ctx.mirrors.markerTables[kSurvivalMarkerTable];
    for (long s = 0; s < n; ++s)
        view->FillInIfAppropriateTheVariablesGraphicProperties(series[s], s % 256, look.lineWidth, look.lineType,
                                                               look.lineColour, nullptr, look.markerColour, nullptr,
                                                               nullptr, numbers, look.markerSizeStep,
                                                               look.markersShown);

    const bool objectMarkers = ctx.services.GetPallettesCheckBoxValue(kShowObjectMarkers) == 1;
    const bool ticks = ctx.services.GetPallettesCheckBoxValue(kShowCensorTicks) == 1 && censor;
    const double* time = arrays[n];
    std::vector<int32_t> order(static_cast<size_t>(rows));
    SortDPFVectorIndex(time, order.data(), static_cast<int32_t>(rows));

    const RGBColor black{0, 0, 0};
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), n);
    in.objectMarkers = true;   // halos and labels take each object's own marker
    // The plot area's clip covers the curves, markers and labels, and ends before the
    // legend, which stands beside the plot area.
    SeriesPlotClip clip(ctx, port, axes, &in);
    if (clip.Plots()) {
        // Hit entries of every defined point, series-major in row order.
        MarkTheRowsOutOfRange(in.objectList, order.data(), rows);
        for (long s = 0; s < n; ++s)
            for (long i = 0; i < rows; ++i)
                if (Defined(time[i]) && Defined(arrays[s][i])) PlotTheSeriesPoint(in, time[i], arrays[s][i], i);
        // Halos of selected objects behind the curves.
        DrawTheSelectionHalos(ctx, in);

        // The step curves, each from its first point in time order, and their ticks.
        const CensorTicks censorTicks = ticks ? CollectTheCensorTicks(censor.get(), static_cast<long>(censorVariables.size()))
                                              : CensorTicks{};
        for (long s = 0; s < n; ++s) {
            const int slot = static_cast<int>(s % 256);
            const double* values = arrays[s];
            port->PenThickness(look.lineWidth[slot], look.lineWidth[slot]);
            port->RGBForeColor(&look.lineColour[slot]);
            if (look.lineType[slot] != kNoSeriesLine) {
                ThinnedPolyline curve(port, SeriesDashMask(ctx, look.lineType[slot]));
                bool started = false;
                double before = 0;
                for (int32_t i : order) {
                    if (!Defined(time[i]) || !Defined(values[i])) continue;
                    if (started) curve.Add(time[i], before);
                    curve.Add(time[i], values[i]);
                    before = values[i];
                    started = true;
                }
            }
            if (!ticks || censorOf[static_cast<size_t>(s)] < 0) continue;
            const auto& list = censorTicks.byArray[static_cast<size_t>(censorOf[static_cast<size_t>(s)])];
            bool started = false;
            double beforeTime = 0, before = 0;
            ThinnedPolyline tick(port, nullptr);
            for (int32_t i : order) {
                if (!Defined(time[i]) || !Defined(values[i])) continue;
                if (started) {
                    // Every censor time within the step, both ends included, at its level.
                    auto at = std::lower_bound(list.begin(), list.end(), beforeTime,
                                               [](const std::pair<double, double>& p, double t) { return p.first < t; });
                    for (; at != list.end() && at->first <= time[i]; ++at) {
                        tick.Add(at->first, before);
                        tick.Add(at->first, before + at->second);
                        tick.Stroke();
                    }
                }
                beforeTime = time[i];
                before = values[i];
                started = true;
            }
        }
        if (hits->HowMany() > rows * n) SendCharMessage("@ survival hit list count");
    }
    clip.Unclip();

    // The markers: by series at the step corners, or by object.
    port->PenThickness(1, 1);
    if (objectMarkers) {
        DrawTheSeriesMarkers(ctx, in);
    } else if (clip.Plots()) {
        auto corner = [&](SymbolMod* m, int slot, double x, double y) {
            if (!PtInDFPRect(x, y, &in.world)) return;
            int h = 0, pv = 0;
            port->GetIntegerCoordinates(x, y, &h, &pv);
            m->DrawSymbol(h, pv, look.markerSizeStep[slot], &look.markerColour[slot]);
        };
        for (long s = 0; s < n; ++s) {
            const int slot = static_cast<int>(s % 256);
            SymbolMod* m = look.markersShown[slot] ? GetMarkerForPort(numbers[slot], port) : nullptr;
            if (!m) continue;
            bool started = false;
            double before = 0;
            for (int32_t i : order) {
                if (!Defined(time[i]) || !Defined(arrays[s][i])) continue;
                if (started) corner(m, slot, time[i], before);
                corner(m, slot, time[i], arrays[s][i]);
                before = arrays[s][i];
                started = true;
            }
        }
    }
    DrawTheSeriesLabels(ctx, in);
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->SetFont("Helvetica");
    port->PenThickness(1, 1);
    port->EndDrawing();
    clip.End();
    port->SetPortTemporarilyIntoLinearMode();

    // The legend: the series by name in the chart's own looks, or the objects' groups.
    std::vector<char*> names(static_cast<size_t>(n));
    for (long s = 0; s < n; ++s) names[static_cast<size_t>(s)] = view->GetPointerToVariableName(series[s]);
    const SeriesLookTables tables{look.lineWidth,      look.lineType, look.markersShown,
                                  look.markerSizeStep, numbers,       look.markerColour};
    in.objectMarkers = objectMarkers;
    DrawTheSeriesLegendStep(ctx, in, names.data(), look.lineColour, &tables);
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace survival_chart

void DrawTheSurvivalChartInItsFrame(ChartContext& context)
{
    survival_chart::SurvivalLookBackup backup(context);
    DrawTheChartInThePaneFrame(context, [](ChartContext& c, GraphicsPort* port) {
        survival_chart::DrawTheSurvivalBody(c, port, c.output);
    });
}
