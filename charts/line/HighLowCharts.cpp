// The X-Y high-low and range charts (88 columns, 89 bars): per object and series a bar at
// the object's position from the first to the last of two values (high-low) or three
// (range, with a dot at the middle one), optional end ticks and midpoint marks, and per
// series a line through the midpoints or middle values in position order.
//
// Series are runs of consecutive variables of the view: a position and one value
// variable per remaining member. The grouped list is block-major: block b holds member b
// of every series. The body in order: runs grouped; dates refused among the values of
// three or more series; arrays of every active row (missing values kept); every member
// with data; position and value ranges; axes and titles; legend names; per series its
// position order, connecting line, bars and marks, and its points into the hit list (a
// drawable object's points at their pixels, clipped or not); halos; the series legend.
#include "charts/line/LineCharts.h"

#include "charts/common/ChartContext.h"
#include "viewer/core/ViewerStateRecords.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/line/HighLowPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// OkDataForHighlowDFPCharts compares a minimum with this number and a maximum with its negative by
// plain equality, so every digit counts: a rounded literal would stop matching.
constexpr double kHighLowNeverSet = 1.7976931348623156e306;
// The values are the palette's check box numbers, passed as they stand to
// GetPallettesCheckBoxValue, so they must follow the order of the boxes there.
enum HighLowBox { kHighLowEndTicks = 0, kHighLowMidpoints = 1, kHighLowConnect = 2 };
// These are marker numbers for GetMarkerForPort. The H forms are used when the position runs along
// X and the V forms when it runs along Y.
enum HighLowMarker { kHighLowDot = 0, kHighLowTickH = 94, kHighLowTickV = 95, kHighLowMidV = 125, kHighLowMidH = 126 };

// Runs of k consecutive variables: a pick that continues an earlier kept pick's run is
// dropped; the rest become series, written block-major.
void GroupTheHighLowRuns(long** list, long* count, long k)
{
    // A null or empty list is left as it was, still owned by the caller.
    if (!list || !count || !*list || *count <= 0) return;
    long* old = *list;
    const long n = *count;
    std::vector<char> kept(static_cast<size_t>(n), 1);
    for (long f = 0; f < n; f++) {
        // A dropped pick must not start a run of its own. With k = 3 and picks 5, 6, 7, 8, pick 5
        // absorbs 6 and 7; if 6 were still examined it would absorb 8, which has to begin the
        // second series.
        if (!kept[static_cast<size_t>(f)]) continue;
        // The offset d starts at j but may exceed it, so a run picked with gaps is also
        // recognised: picks 5, 7 with k = 3 match at j = 1, d = 2. Offset 0 is not tried, so a
        // variable picked twice yields two series.
        for (long j = 1; j <= k - 1 && f + j < n; j++)
            for (long d = j; d <= k - 1; d++)
                if (old[f + j] == old[f] + d) kept[static_cast<size_t>(f + j)] = 0;
    }
    long s = 0;
    // The first pick is never dropped, so s is at least 1 here and a null result below means the
    // allocation failed.
    for (long i = 0; i < n; i++) s += kept[static_cast<size_t>(i)];
    long* grouped = s > 0 ? new (std::nothrow) long[static_cast<size_t>(k * s)] : nullptr;
    // On failure the old list is still freed and the caller gets null and zero, which
    // DrawTheHighLowChart reports as an insufficient selection.
    if (!grouped) {
        delete[] old;
        *list = nullptr;
        *count = 0;
        return;
    }
    long m = 0;
    for (long i = 0; i < n; i++) {
        if (!kept[static_cast<size_t>(i)]) continue;
        // Members after the first are computed from the kept pick, whether or not they were picked
        // themselves. With k = 3, picks 5, 6, 7, 10 keep 5 and 10 and give 5, 10, 6, 11, 7, 12.
        for (long b = 0; b < k; b++) grouped[b * s + m] = old[i] + b;
        m++;
    }
    // The incoming list must come from new long[], as its replacement does. It is freed only now
    // because the loop above still reads it.
    delete[] old;
    *list = grouped;
    *count = k * s;
}

// Half the difference is added to the smaller value, so the arguments may come in either order and
// the sum a + b is never formed: 2 and 10 give 2 + 4 = 6, as do 10 and 2. Missing values are not
// recognised here; callers must sort them out first.
double HighLowMid(double a, double b) { return b > a ? a + (b - a) * 0.5 : b + (a - b) * 0.5; }

}  // namespace

// Three variables a series: the position and the two ends of the bar. The last parameter is
// ignored.
void ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(long** list, long* count, int)
{
    GroupTheHighLowRuns(list, count, 3);
}

// Four variables a series: the position and three values. The last parameter is ignored.
void ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(long** list, long* count, int)
{
    GroupTheHighLowRuns(list, count, 4);
}

// One array without data refuses the whole chart, not just its own series. The arrays must stand
// in the block-major order that GroupTheHighLowRuns writes, and groups is the number of series,
// not of variables.
int OkDataForHighlowDFPCharts(DefinedDataArrays* arrays, long groups, int fourPerGroup)
{
    if (!arrays) return 0;
    double *min = nullptr, *max = nullptr;
    arrays->GetActualMinMaxValues(&min, &max);
    if (!min || !max) return 0;
    const long k = fourPerGroup ? 4 : 3;
    // This bounds the index a used below. Zero groups pass, and the function then returns 1
    // without looking at an array.
    if (groups < 0 || k * groups > arrays->GetNumberOfDefinedVariables()) return 0;
    for (long s = 0; s < groups; s++)
        for (long b = 0; b < k; b++) {
            // With 2 groups, the second series (s = 1) is checked at arrays 1, 3, 5 and, with four
            // a group, 7.
            const long a = b * groups + s;
            if (min[a] == max[a] && min[a] == UNDEFINED_VALUE) return 0;
            if (min[a] == kHighLowNeverSet || max[a] == -kHighLowNeverSet) return 0;
        }
    return 1;
}

// Only the first S items are read, which in the block-major list are the position variables. The
// returned vector holds the pointers the view gave, not copies of the text.
std::vector<char*> TheHighLowLegendNames(ChartContext& ctx, BXVirtualDataBase* view, const long* items,
                                         long S)
{
    std::vector<char*> names(static_cast<size_t>(S));
    for (long s = 0; s < S; s++) names[static_cast<size_t>(s)] = view->GetPointerToVariableName(items[s]);
    // The reference makes a newly created list stay in the chart, so later drawings update the
    // same list instead of making another.
    SearchableBxNamedObjectList*& legendNames = ctx.chart.localMarkers[1];
    if (!legendNames) legendNames = new (std::nothrow) SearchableBxNamedObjectList;
    ctx.services.EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(
        S, names.data(), ctx.chart.lineWidth, ctx.chart.lineType, ctx.chart.lineColour, ctx.mirrors.markerTables[0],
        ctx.chart.markersShown, reinterpret_cast<char*>(ctx.chart.markerSizeStep), ctx.chart.markerColour,
        legendNames);
    return names;
}

std::string TheJoinedVariableNames(BXVirtualDataBase* view, const long* items, long from, long to)
{
    std::string joined;
    for (long b = from; b < to; b++) {
        // A variable without a name adds empty text but keeps its separator, so the number of
        // parts still shows the number of variables.
        const char* name = view->GetPointerToVariableName(items[b]);
        if (b > from) joined += " - ";
        joined += name ? name : "";
    }
    return joined;
}

void TitleTheHighLowAxis(AxisPropertyItem* item, const std::string& text)
{
    if (!item || item->IsTitleDefinedByUser()) return;
    // The text is const, so the title is passed through a writable, zero-terminated copy that
    // lasts only until this function returns.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    item->SetAxisTitle(copy.data());
}

void DrawTheHighLowMark(GraphicsPort* port, int number, int h, int pv, RGBColor colour)
{
    SymbolMod* m = GetMarkerForPort(number, port);
    // A port without this marker draws nothing. The colour is a by-value parameter, so its address
    // can be passed on.
    if (m) m->DrawSymbol(h, pv, 0, &colour);
}

void AddTheHighLowPoint(ShortXYVectorWithDataPointer* hits, const SeriesPassInput& in, int32_t row, bool drawn, int h,
                        int pv)
{
    ObjectParameters* o = in.objectList ? in.objectList[row] : nullptr;
    // Point holds 16-bit coordinates. A bare cast would wrap a distant pixel back into view, 65636
    // becoming 100, so the value is clamped to 32767 instead. The hit list below is given the
    // unclamped pixel.
    const Point p{static_cast<int16_t>(std::clamp(pv, -32768, 32767)),
                  static_cast<int16_t>(std::clamp(h, -32768, 32767))};
    // One visible point is enough to clear the flag, whichever series or value it belongs to. The
    // flags must therefore be set for all rows before the first point is added.
    if (o && drawn && PtInRect(p, &in.hitRect)) ClearBelongsToOutOfValueRangeBitOn(o);
    // A failed add is logged and the drawing goes on.
    if (!hits->AddNewPair(h, pv, row, in.arrayIndex ? in.arrayIndex[row] : 0, o))
        SendCharMessage("Mem err could not add pair");
}

void DrawTheHighLowHalosAndLegend(ChartContext& ctx, GraphicsPort* port, ShortXYVectorWithDataPointer* hits,
                                  const Rect& hitRect, long perSeries, bool objectMarkers, bool connect, long series,
                                  char** names)
{
    // Halos at every point of a selected object, faint so overlapping points stay legible.
    const RGBColor selection = ctx.services.SeriesSelectionColour();
    port->PenThickness(1, 1);
    port->RGBForeColor(&selection, static_cast<float>(std::min(ctx.window.translucentOpacity, 0.2)));
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        int16_t h = 0, pv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &pv));
        const Point p{pv, h};
        // Entries of rows that could not be drawn carry kOffTheChart and are passed over, as are
        // points without an object.
        if (h == kOffTheChart || !PtInRect(p, &hitRect) || !o || !IsSelected(o)) continue;
        // The series is found from the entry's place alone, which works because each row adds the
        // same number of entries, drawn or not. With 10 rows of three values perSeries is 30, and
        // entry 65 belongs to series 2. The look tables have 256 slots, so series 256 shares slot
        // 0.
        const int slot = static_cast<int>((perSeries > 0 ? e / perSeries : 0) % 256);
        int number = GetEditableSymbol(o), size = GetEditableSymbolSize(o);
        if (ctx.chart.markersShown[slot] && !objectMarkers) {
            number = ctx.mirrors.markerTables[0][slot];
            size = ctx.chart.markerSizeStep[slot];
        }
        SymbolMod* m = GetMarkerForPort(number, port);
        if (!m) continue;
        Rect rect{};
        m->FillInSymbolLocation(h, pv, size, &rect);
        port->PaintCircleWithFixedTransparency(&rect);
    }
    RGBColor black{0, 0, 0};
    // Back to an opaque black before the legend, since the faint selection colour is still set on
    // the port.
    port->RGBForeColor(&black);
    port->EndDrawing();
    // Linear mode is switched on for both branches and switched off once after them; an early
    // return between the two would leave the port in it.
    port->SetPortTemporarilyIntoLinearMode();
    // The series legend: line samples of the series' own types only with the connecting lines.
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
    } else {
        unsigned char types[256];
        for (int i = 0; i < 256; i++) types[i] = connect ? ctx.chart.lineType[i] : 1;
        DrawTheSeriesLineLegend(ctx, port, series, names, ctx.chart.lineColour, types, true);
    }
    port->SwitchOffTeporaryLinearMode();
}


// Chart 88 (positionAlongX) or 89 through the frame the output made.
void DrawTheHighLowChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output, bool positionAlongX)
{
    if (!OpenTheListChartDrawing(ctx, output, port)) return;
    BXVirtualDataBase* view = ctx.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    const int32_t box[1] = {ctx.chart.picks[0]};
    ChartSelectionList list(ctx.services, 0);
    // Choice 1 is the high-low chart with three variables a series, 2 the range chart with four,
    // and 3 the range chart with each row's three values sorted. Any other answer counts as 1.
    int subType = ctx.services.GetPallettesPopupMenuValue(0);
    if (subType < 1 || subType > 3) subType = 1;
    const long k = subType == 1 ? 3 : 4;
    const bool unordered = subType == 3;
    if (k == 3)
        ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(&list.items, &list.count, 0);
    else
        ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(&list.items, &list.count, 0);
    // This also catches a regrouping that ran out of memory, since that leaves a null list.
    if (!list.items || list.count < k) return TellThePaneOnScreen(ctx.services, screen, PaneInsufficientSelections, port);
    const long S = list.count / k;
    std::vector<int32_t> variables(list.items, list.items + list.count);
    // The offset S skips the position block, so dates remain allowed as positions. With S = 3 and
    // k = 3 the entries 3 to 8 are tested.
    if (S >= 3 && view->DateOrTimeInSelectionList(variables.data() + S, (k - 1) * S)) {
        if (screen) {
            *ctx.pass.paneProblemKind = 1;
            ctx.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), list.count, 120, 1, ctx.chart.nameVariable));
    // The order of the tests matters: data must be known to exist before its objects are counted
    // and its arrays checked.
    if (!data || data->GetNumberOfDefinedObjects() < 1 || !OkDataForHighlowDFPCharts(data.get(), S, k == 4)) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    ctx.services.MoveThePortOntoTheChart(port, output);
    SeriesArrayRange position, values;
    RangeOverTheArrays(data.get(), 0, S, &position);
    // All value blocks share one range, so every series is drawn on the same scale.
    RangeOverTheArrays(data.get(), S, (k - 1) * S, &values);
    // From here the two chart numbers differ only in which range goes to which axis; the same swap
    // is repeated for titles, pixels and lines.
    const SeriesArrayRange& xr = positionAlongX ? position : values;
    const SeriesArrayRange& yr = positionAlongX ? values : position;
    SeriesChartRanges r{xr.min, xr.max, xr.step, yr.min, yr.max, yr.step, xr.logMin, xr.logMax, yr.logMin, yr.logMax,
                        xr.actualMin, xr.actualMax, yr.actualMin, yr.actualMax, 0, 0, 0};
    AskForTheSeriesChartAxes(ctx, S, nullptr, false, &r);
    // Without an axis made above, axes stays null, the titles are skipped and the null is passed
    // on to the steps below.
    AxisProperty* axes = r.axisMade ? ctx.services.CurrentAxis() : nullptr;
    // Titles: the one series' names, else "Selected Variables"; a user's title is kept.
    if (axes) {
        std::string positionTitle = "Selected Variables", valueTitle = "Selected Variables";
        if (S == 1) {
            const char* p = view->GetPointerToVariableName(box[0]);
            positionTitle = p ? p : "";
            // Items 1 to k - 1 are the series' own values only because S is 1; with more series,
            // item 1 would be the second series' position.
            valueTitle = TheJoinedVariableNames(view, list.items, 1, k);
        }
        const std::string& xTitle = positionAlongX ? positionTitle : valueTitle;
        const std::string& yTitle = positionAlongX ? valueTitle : positionTitle;
        TitleTheHighLowAxis(axes->GetLowerXAxis(), xTitle);
        TitleTheHighLowAxis(axes->GetUpperXAxis(), xTitle);
        TitleTheHighLowAxis(axes->GetLeftYAxis(), yTitle);
        TitleTheHighLowAxis(axes->GetRightYAxis(), yTitle);
    }
    const long count = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(count * S, output);
    if (!hits) return;
    // Declared once hits is known not to be null, the guard covers every way out from here on.
    SeriesHitListRelease release{ctx, hits};
    char* first = view->GetPointerToVariableName(ctx.chart.picks[0]);
    char* second = ctx.chart.picks[1] >= 0 ? view->GetPointerToVariableName(ctx.chart.picks[1]) : nullptr;
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, first, second);
    // Legend names of the series, by their position variables.
    std::vector<char*> names = TheHighLowLegendNames(ctx, view, list.items, S);
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), S);
    const bool ticks = ctx.services.GetPallettesCheckBoxValue(kHighLowEndTicks) == 1;
    const bool midpoints = ctx.services.GetPallettesCheckBoxValue(kHighLowMidpoints) == 1;
    const bool connect = ctx.services.GetPallettesCheckBoxValue(kHighLowConnect) == 1;
    // plotClip lives only for this if statement, so the halos and the legend are drawn after it
    // has gone.
    if (SeriesPlotClip plotClip(ctx, port, axes, &in); plotClip.Plots()) {
        std::vector<int32_t> order(static_cast<size_t>(count));
        // The row list must hold valid indices before MarkTheRowsOutOfRange reads it, because the
        // first sort comes only inside the series loop.
        FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(count));
        MarkTheRowsOutOfRange(in.objectList, order.data(), count);
        const DFPRect box = SafeDrawingBox(port);
        // Coordinates are clamped to the safe box before conversion, so a value far outside the
        // axes still yields a usable pixel, on the box's edge.
        auto pixel = [&](double position, double value, int* h, int* pv) {
            const double x = positionAlongX ? position : value, y = positionAlongX ? value : position;
            port->GetIntegerCoordinates(std::clamp(x, box.left, box.right), std::clamp(y, box.bottom, box.top), h, pv);
        };
        auto mark = [&](int number, double position, double value, int dh, int dv, const RGBColor& colour) {
            int h = 0, pv = 0;
            pixel(position, value, &h, &pv);
            DrawTheHighLowMark(port, number, h + dh, pv + dv, colour);
        };
        for (long s = 0; s < S; s++) {
            const int slot = static_cast<int>(s % 256);
            const double* pos = arrays[s];
            // Each series has its own position variable, so the shared row list is sorted again
            // for every one.
            SortDPFVectorIndex(pos, order.data(), static_cast<int32_t>(count));
            const int lineType = ctx.chart.lineType[slot];
            const RGBColor colour = ctx.chart.lineColour[slot];
            const int width = ctx.chart.lineWidth[slot];
            // Fills out with the row's k - 1 values and tells whether the position and all of them
            // are defined. With S = 2 and k = 4, series 1 reads arrays 3, 5 and 7. When it returns
            // false, out may hold missing-value markers and must not be drawn.
            auto valuesOf = [&](int32_t row, double* out) {
                bool defined = pos[row] != UNDEFINED_VALUE;
                for (long b = 1; b < k; b++) {
                    out[b - 1] = arrays[b * S + s][row];
                    defined = defined && out[b - 1] != UNDEFINED_VALUE;
                }
                // Sorting waits until all three values are known to be defined, so a missing-value
                // marker is never ranked as a number. Values 7, 2, 5 become 2, 5, 7: the bar runs
                // from 2 to 7 and the dot stands at 5.
                if (defined && unordered) OrderValuesInIncrasingOrder(&out[0], &out[1], &out[2]);
                return defined;
            };
            port->PenThickness(width, width);
            port->RGBForeColor(&colour);
            // The connecting line comes before the bars, so bars and marks lie on top of it.
            if (connect && lineType != kNoSeriesLine) {
                ThinnedPolyline line(port, SeriesDashMask(ctx, lineType));
                for (long q = 0; q < count; q++) {
                    double val[3] = {0, 0, 0};
                    const int32_t row = order[static_cast<size_t>(q)];
                    // An incomplete row is skipped without breaking the line, which runs straight
                    // on to the next complete row.
                    if (!valuesOf(row, val)) continue;
                    const double middle = k == 3 ? HighLowMid(val[0], val[1]) : val[1];
                    if (positionAlongX)
                        line.Add(pos[row], middle);
                    else
                        line.Add(middle, pos[row]);
                }
            }
            for (long q = 0; q < count; q++) {
                const int32_t row = order[static_cast<size_t>(q)];
                double val[3] = {0, 0, 0};
                const bool drawable = valuesOf(row, val);
                // Every row adds k - 1 entries, incomplete ones at kOffTheChart, because the halo
                // pass derives the series from an entry's index. Skipping a row here would shift
                // all later series.
                for (long b = 0; b < k - 1; b++) {
                    int h = kOffTheChart, pv = kOffTheChart;
                    if (drawable) pixel(pos[row], val[b], &h, &pv);
                    AddTheHighLowPoint(hits, in, row, drawable, h, pv);
                }
                if (!drawable) continue;
                // The far end of the bar is val[1] with three variables and val[2] with four.
                const double last = val[k - 2];
                if (lineType != kNoSeriesLine) {
                    // Pen and colour are set again for each row, since the previous row's marks
                    // were drawn through the same port.
                    port->PenThickness(width, width);
                    port->RGBForeColor(&colour);
                    // The bar takes no dash mask, even where the series' connecting line has one.
                    ThinnedPolyline bar(port, nullptr);
                    if (positionAlongX) {
                        bar.Add(pos[row], val[0]);
                        bar.Add(pos[row], last);
                    } else {
                        bar.Add(val[0], pos[row]);
                        bar.Add(last, pos[row]);
                    }
                }
                // Ticks, dots and midpoint marks do not depend on the line type, so a series set
                // to no line still shows them.
                if (ticks) {
                    const int tick = positionAlongX ? kHighLowTickH : kHighLowTickV;
                    // The tick markers are shifted by one pixel along the position axis; the dot
                    // and the midpoint mark are not.
                    const int dh = positionAlongX ? 1 : 0, dv = positionAlongX ? 0 : 1;
                    mark(tick, pos[row], val[0], dh, dv, colour);
                    mark(tick, pos[row], last, dh, dv, colour);
                }
                if (k == 4) mark(kHighLowDot, pos[row], val[1], 0, 0, colour);
                // This is halfway between the bar's ends, not the middle value: for 2, 5, 10 the
                // mark stands at 6 and the dot at 5.
                if (midpoints)
                    mark(positionAlongX ? kHighLowMidH : kHighLowMidV, pos[row], HighLowMid(val[0], last), 0, 0,
                         colour);
            }
        }
    }
    // The entries per series must equal what the loop above added, count rows times k - 1 values.
    DrawTheHighLowHalosAndLegend(ctx, port, hits, in.hitRect, count * (k - 1), ticks, connect, S, names.data());
}


