// The ROC chart (chart 116): one or two curves of sensitivity against 1 - specificity from a
// test variable and a 0/1 state variable, with the diagonal, the cut-off variant (lines from
// each point to its cut-off's place on the diagonal and a scale of cut-offs along it), series
// or object markers, the hit list and the legend; the areas go to the summary table on
// request (RocStatistics.h holds the arithmetic).
//
// The body in order: the picks; each curve's data; the port on the chart; the settings; the
// axes on the unit square; the hit list; world, axes and diagonal; the curves with the
// series looks backed up around them; the table request; halos, object markers, labels;
// the legend.
#include "charts/statcharts/StatisticsCharts.h"

#include "charts/common/ChartContext.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/statcharts/RocStatistics.h"
#include "charts/statcharts/StatChartMarks.h"
#include "charts/statcharts/ChosenPicks.h"

#include "app/application/ApplicationNumberFormat.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/tables/BXTableObjects.h"
#include "graphics/text/FontDescription.h"
#include "model/view/DataView.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace roc_chart {

using namespace roc;

// What one curve needs from its arrays to its result. The test and state pointers lead into the
// arrays of data and are valid as long as it is held; a null data marks a curve that could not be
// built.
struct CurveData {
    std::unique_ptr<DefinedDataArrays> data;
    long n = 0;
    double* test = nullptr;
    double* state = nullptr;
    // Filled by DrawTheCurve, not by BuildTheArrays, so the area can be read only after the
    // drawing step.
    Curve curve;
};

// The list order makes array 0 the test variable and array 1 the state. On failure data is reset
// to null, which the later tests of two->data rely on, and the other fields keep their defaults.
bool BuildTheArrays(ChartContext& ctx, int32_t test, int32_t state, CurveData* out)
{
    int32_t list[2] = {test, state};
    out->data.reset(ctx.chart.dataView->BuildDefinedDFPArrays(nullptr, -1, list, 2, 221, 1, ctx.chart.nameVariable));
    double** arrays = out->data ? out->data->GetDefinedDFPArrays() : nullptr;
    if (!arrays || out->data->GetNumberOfDefinedObjects() < 1) {
        out->data.reset();
        return false;
    }
    out->n = out->data->GetNumberOfDefinedObjects();
    out->test = arrays[0];
    out->state = arrays[1];
    return true;
}

// The cut-off variant: a line from every point to its cut-off's place on the diagonal, and
// the polished cut-offs written across the diagonal.
void DrawTheCutOffs(ChartContext& ctx, GraphicsPort* port, const Curve& c, int slot, int32_t testVariable)
{
    // Needs at least one cut-off, and a first and last value that differ, since their difference
    // is the divisor below. The caller gets here only with a curve whose code is kCurveDrawn.
    const double vmin = c.values.front(), vmax = c.values.back();
    port->PenThickness(255, 255);
    port->RGBForeColor(&ctx.chart.lineColour[slot]);
    for (size_t k = 0; k < c.values.size(); ++k) {
        // The first cut-off maps to the corner (1, 1) and the last to (0, 0). With values from 10
        // to 50, cut-off 20 gives 1 - 10 / 40 = 0.75.
        const double t = 1 - (c.values[k] - vmin) / (vmax - vmin);
        // A new polyline for each point, so the lines are not joined to one another.
        ThinnedPolyline line(port, nullptr);
        line.Add(c.fpf[k], c.tpf[k]);
        line.Add(t, t);
    }
    port->PenThickness(1, 1);
    if (ctx.mirrors.rocFont) port->SetFont(ctx.mirrors.rocFont);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    port->GetIntegerCoordinates(0, 0, &x0, &y0);
    port->GetIntegerCoordinates(1, 1, &x1, &y1);
    // Turns the text at right angles to the diagonal as it appears in pixels, which is 45 degrees
    // only when the plot is square. There y0 - y1 equals x1 - x0, the arctangent is 45 and the
    // angle -45. Pixel Y grows downward, hence y0 - y1. Corners that share a column are skipped to
    // avoid dividing by zero.
    if (x1 > x0) port->SetTextRotationAngle(std::atan(static_cast<double>(y0 - y1) / (x1 - x0)) * 180 / M_PI - 90);
    const int w = port->GetStringWidth("A") / 2;
    AutoAxis axis;
    double amin = 0, amax = 1, step = 0.1;
    axis.get_autorange(vmin, vmax, &amin, &amax, &step);
    if (BXVirtualDataBase* view = ctx.chart.dataView) view->SetDFPFormatForVariable(testVariable);
    if (!(step > 0) || !(amax > amin)) return;
    // At most a few hundred labels, whatever the polished range.
    for (long i = 1; i < 1000; ++i) {
        // Computed from i instead of summed up, so rounding errors do not add up. Starting at 1
        // and stopping before amax leaves both ends without a label: 0 to 50 in steps of 10 writes
        // 10, 20, 30 and 40.
        const double c0 = amin + i * step;
        if (!(c0 < amax)) break;
        const double p = 1 - (c0 - amin) / (amax - amin);
        char text[256] = {0};
        // The application's own number format has priority; plain %g serves when there is none.
        if (TheApplicationNumberFormat())
            TheApplicationNumberFormat()->realtostr(text, sizeof text, c0);
        else
            std::snprintf(text, sizeof text, "%g", c0);
        port->PortMoveto(p, p);
        // Shifts the text off the diagonal by half the width of a letter, so the label does not
        // start on the line itself.
        port->Move(w, w);
        port->DrawCharStr(text);
    }
    // The port keeps its rotation, and the text drawn after this must be level again.
    port->SetTextRotationAngle(0);
}

// The pixels of the unit square the curves run in; empty when its corners do not map.
Rect UnitSquarePixels(GraphicsPort* port)
{
    // The braces zero the whole rectangle, so just the two far sides need setting.
    DFPRect unit{};
    unit.right = unit.top = 1;
    Rect pixels{0, 0, 0, 0};
    // A failed mapping may have left values behind, so the rectangle is emptied again.
    if (!WorldRectToPixels(port, unit, &pixels)) pixels = Rect{0, 0, 0, 0};
    return pixels;
}

// One curve with series slot `slot`: the pane message of too few cut-offs, the polyline,
// the cut-offs, the series markers and the hit entries.
void DrawTheCurve(ChartContext& ctx, GraphicsPort* port, CurveData* d, int slot, int32_t testVariable,
                  bool mirror, bool cutOffs, bool objectMarkers, ShortXYVectorWithDataPointer* hits, ChartOutput output)
{
    // Stores the result in d, where the table request later finds the area.
    BuildTheCurve(d->test, d->state, d->n, mirror, &d->curve);
    const Curve& c = d->curve;
    if (c.code == kTooFewDistinctValues && output == ChartOutput::Screen)
        ctx.services.DrawViewerGraphPaneTips(PaneNoDataVariability, port);
    // Too few distinct values is the one case with a message, and that on the screen alone. Any
    // other undrawn curve is passed over silently, and neither kind adds hit entries.
    if (c.code != kCurveDrawn) return;
    // May overwrite the slot's looks in ctx.chart with those kept for the test variable. Widths,
    // colours and markers must therefore be read after this call, and the caller keeps a backup of
    // the looks around it.
    if (BXVirtualDataBase* view = ctx.chart.dataView)
        view->FillInIfAppropriateTheVariablesGraphicProperties(testVariable, slot, ctx.chart.lineWidth,
                                                               ctx.chart.lineType, ctx.chart.lineColour, nullptr,
                                                               ctx.chart.markerColour, nullptr, nullptr,
                                                               ctx.mirrors.markerTables[0], ctx.chart.markerSizeStep,
                                                               ctx.chart.markersShown);
    port->PenThickness(ctx.chart.lineWidth[slot], ctx.chart.lineWidth[slot]);
    port->RGBForeColor(&ctx.chart.lineColour[slot]);
    {
        ThinnedPolyline line(port, SeriesDashMask(ctx, ctx.chart.lineType[slot]));
        // The corners are added by hand, so the line spans the square even if the curve's points
        // do not reach them.
        line.Add(1, 1);
        for (size_t k = 0; k < c.fpf.size(); ++k) line.Add(c.fpf[k], c.tpf[k]);
        line.Add(0, 0);
    }
    port->PenThickness(1, 1);
    if (cutOffs) DrawTheCutOffs(ctx, port, c, slot, testVariable);
    // Pixel positions of the curve's points, worked out once for both the markers and the hit
    // entries.
    std::vector<int> h(c.fpf.size()), vv(c.fpf.size());
    for (size_t k = 0; k < c.fpf.size(); ++k) port->GetIntegerCoordinates(c.fpf[k], c.tpf[k], &h[k], &vv[k]);
    // Series markers give way to object markers, which the caller draws later from the hit
    // entries.
    if (!objectMarkers && ctx.chart.markersShown[slot])
        if (SymbolMod* marker = GetMarkerForPort(ctx.mirrors.markerTables[0][slot], port)) {
            RGBColor colour = ctx.chart.markerColour[slot];
            const int size = ctx.chart.markerSizeStep[slot];
            // One look for the whole curve: a long curve has many points to a pixel, and a
            // pixel that has the marker is not painted again.
            OnePerPixelInALook once(UnitSquarePixels(port));
            once.Look(marker, size, colour);
            for (size_t k = 0; k < c.fpf.size(); ++k)
                if (once.First(h[k], vv[k])) marker->DrawSymbol(h[k], vv[k], size, &colour);
        }
    ObjectParameters** objects = d->data->GetTheObjectList();
    const int32_t* rows = d->data->GetDefinedArrayIndex();
    for (long i = 0; i < d->n; ++i) {
        // Objects and curve points are counted separately: objects with the same test value can
        // share a point, so each object looks up its own and several entries may carry the same
        // pixel. The entry stores i, the object's place in this curve's data.
        const long k = c.pointOf[i];
        if (!hits->AddNewPair(h[k], vv[k], static_cast<int32_t>(i), rows ? rows[i] : 0, objects ? objects[i] : nullptr))
            SendCharMessage("could not add pair");
    }
}

// The comparison the table makes of the curves.
int TheComparison(int type, const CurveData& one, const CurveData* two)
{
    // The answer is 0 for no comparison, 1 for menu type 2 and 2 for type 3 when the curves match
    // object by object. Negative answers say why type 3 failed: -1 for different counts, -2 for
    // different rows, -3 for different states.
    if (!two || !two->data) return 0;
    if (type == 2) return 1;
    if (type != 3) return 0;
    if (one.n != two->n) return -1;
    const int32_t* a = one.data->GetDefinedArrayIndex();
    const int32_t* b = two->data->GetDefinedArrayIndex();
    // Pairs are formed by position, so the first mismatch settles it. Without both row indexes
    // just the states are compared.
    for (long i = 0; i < one.n; ++i) {
        if (a && b && a[i] != b[i]) return -2;
        if (one.state[i] != two->state[i]) return -3;
    }
    return 2;
}

// Has to run after the curves are drawn, because the areas come from their results.
void ServeTheTableRequest(ChartContext& ctx, const CurveData& one, const CurveData* two, int type,
                          bool mirror, char* name1, char* name2)
{
    if ((ctx.output != ChartOutput::Screen) || !(*ctx.pass.activeChart) || !ctx.pass.actionRequests->rocSummary) return;
    // Cleared before the work starts, so a table that cannot be built is not asked for again on
    // the next draw.
    ctx.pass.actionRequests->rocSummary = 0;
    const int comparison = TheComparison(type, one, two);
    // With 0 or a negative answer the second curve's values are not passed on, though its area,
    // count and name still are.
    const bool both = comparison == 1 || comparison == 2;
    // With the curve mirrored the table counts the curve's own positives and negatives.
    auto states = [&](const CurveData& d) {
        // A copy, so that mirroring leaves the chart's own state array alone. States 1, 0, 1
        // become 0, 1, 0, and any value other than 0 counts as 1.
        std::vector<double> s(d.state, d.state + d.n);
        if (mirror)
            for (double& x : s) x = x != 0 ? 0 : 1;
        return s;
    };
    // The summary input holds bare pointers into these two vectors, so they must live until the
    // table is built.
    const std::vector<double> s1 = states(one), s2 = both ? states(*two) : std::vector<double>{};
    SummaryInput in;
    in.a1 = one.curve.area;
    in.a2 = two && two->data ? two->curve.area : UNDEFINED_VALUE;
    in.comparison = comparison;
    in.dataKind = ctx.services.GetPallettesPopupMenuValue(1);
    in.test1 = one.test;
    in.state1 = s1.data();
    in.n1 = one.n;
    if (both) {
        in.test2 = two->test;
        in.state2 = s2.data();
    }
    in.n2 = two && two->data ? two->n : 0;
    in.name1 = name1;
    in.name2 = two && two->data ? name2 : name1;
    const Summary s = SummariseTheAreas(in);
    // The table passes to the request list when the push succeeds; with no list or a failed push
    // it is deleted here.
    if (BXTableObjects* table = BuildTheRocSummaryTable(in, s))
        if (!ctx.pass.requests->newTables || !ctx.pass.requests->newTables->Push(table)) delete table;
}

// The pointer two decides between one curve and two: it is null unless the second pair was asked
// for, picked and built. A second pair without valid data is therefore dropped without a message
// and the first curve is drawn alone.
void DrawTheRocBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    const bool screen = output == ChartOutput::Screen;
    ctx.services.DiscardTheScreenHitList(output);
    int32_t picks[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
    if (!ThePicksCanBeDrawn(ctx, picks, 2, port)) return;
    const int type = ctx.services.GetPallettesPopupMenuValue(0);
    CurveData one, second;
    CurveData* two = nullptr;
    if (!BuildTheArrays(ctx, picks[0], picks[1], &one)) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    if (type > 1 && ctx.chart.picks[2] >= 0 && ctx.chart.picks[3] >= 0 &&
        BuildTheArrays(ctx, ctx.chart.picks[2], ctx.chart.picks[3], &second))
        two = &second;
    ctx.services.MoveThePortOntoTheChart(port, output);
    double *actualMin = nullptr, *actualMax = nullptr;
    one.data->GetActualMinMaxValues(&actualMin, &actualMax);
    // These actual bounds go to the axis call and the data view; the curves themselves run on the
    // unit square.
    const double testMin = actualMin ? actualMin[0] : 0, testMax = actualMax ? actualMax[0] : 1;
    const double stateMin = actualMin ? actualMin[1] : 0, stateMax = actualMax ? actualMax[1] : 1;

    // Cut-offs need the single curve types and bring the diagonal with them, since their lines end
    // on it. Object markers are likewise limited to one curve.
    const bool cutOffs = ctx.services.GetPallettesCheckBoxValue(2) == 1 && type <= 1;
    const bool diagonal = ctx.services.GetPallettesCheckBoxValue(0) == 1 || cutOffs;
    const bool objectMarkers = ctx.services.GetPallettesCheckBoxValue(1) == 1 && !two;
    const bool mirror = ctx.services.GetPallettesCheckBoxValue(3) == 1;

    // The unit square, unless a template, group or zoom replaces it.
    SeriesChartRanges r;
    r.xMin = r.yMin = 0;
    r.xMax = r.yMax = 1;
    r.xStep = r.yStep = 0.25;
    r.xLogMin = r.xLogMax = r.yLogMin = r.yLogMax = UNDEFINED_VALUE;
    const int answer = ctx.services.GetNewAxisPropertyForBinaryAxis(
        &r.xMin, &r.xMax, &r.xStep, &r.yMin, &r.yMax, &r.yStep, &r.xLogMin, &r.xLogMax, &r.yLogMin, &r.yLogMax, testMin,
        testMax, stateMin, stateMax, -1, -1, nullptr);
    ctx.services.SetDelayedAxisLineProperties(port);
    AxisProperty* axes = TheCompleteCurrentAxis(ctx.services, answer != 0);
    if (axes) {
        AxisPropertyItem* four[4] = {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(),
                                     axes->GetRightYAxis()};
        for (AxisPropertyItem* item : four) {
            // Done for any answer of the axis call, while the titles and number format below are
            // set for answer 2 alone.
            item->SetMin(0);
            item->SetMax(1);
        }
        if (answer == 2) {
            // Local arrays because the setter takes a non-const char pointer, which a string
            // literal cannot supply.
            char left[] = "Sensitivity (TPF)", right[] = "Sensitivity TPF", x[] = "1 - Specificity (FPF)";
            axes->GetLeftYAxis()->SetAxisTitle(left);
            axes->GetRightYAxis()->SetAxisTitle(right);
            axes->GetLowerXAxis()->SetAxisTitle(x);
            axes->GetUpperXAxis()->SetAxisTitle(x);
            for (AxisPropertyItem* item : four) {
                VariableFormatRec* format = item->GetPointerToVarFormat();
                format->kind = kMenuNumber;
                // Two decimals suit the quarter steps: 0.25, 0.50, 0.75.
                format->decimals = 2;
                format->formatFlags &= static_cast<uint8_t>(~1u);
                item->SetLeadingZeroFlag(1);
            }
        }
    }
    if (BXVirtualDataBase* view = ctx.chart.dataView)
        view->SetPlotMinMaxStepForVariables(testMin, stateMin, 0, testMax, stateMax, 0, r.xMin, r.yMin, 0, r.xMax,
                                            r.yMax, 0);

    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(2 * one.n, output);
    if (!hits) return;
    SeriesHitListRelease release{ctx, hits};
    char** names1 = one.data->GetDefinedVariableNames();
    char** names2 = two ? two->data->GetDefinedVariableNames() : nullptr;
    char* name1 = names1 ? names1[0] : nullptr;
    char* name2 = names2 ? names2[0] : nullptr;
    std::string xTitle(name1 ? name1 : ""), yTitle(names1 && names1[1] ? names1[1] : "");
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, xTitle.data(), yTitle.data());
    // Without an axis record no diagonal is drawn, even if it was asked for.
    if (axes && diagonal) {
        const int thickness = ctx.chart.frameLineThickness;
        port->PenThickness(thickness, thickness);
        port->RGBForeColor(&ctx.chart.controlColour);
        {
            ThinnedPolyline line(port, SeriesDashMask(ctx, ctx.chart.frameLineType));
            line.Add(0, 0);
            line.Add(1, 1);
        }
        port->PenThickness(1, 1);
    }

    {
        // Kept in its own block so that the backup ends with the curves, whose drawing may change
        // the looks of slots 0 and 1.
        SeriesLookBackup looks(ctx);
        DrawTheCurve(ctx, port, &one, 0, picks[0], mirror, cutOffs, objectMarkers, hits, output);
        // Cut-offs and object markers are passed as false outright, as both exclude a second
        // curve.
        if (two) DrawTheCurve(ctx, port, two, 1, ctx.chart.picks[2], mirror, false, false, hits, output);
    }
    port->DrawDelayedAxesLines();
    ServeTheTableRequest(ctx, one, two, type, mirror, name1, name2);

    // Halos, object markers and labels of the hit entries (curve 1's, then curve 2's).
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, one.data.get(), 1);
    // Wide enough that no pixel position is turned away.
    in.hitRect = Rect{-32767, -32767, 32767, 32767};
    in.objectMarkers = true;
    DrawTheSelectionDiscsOfTheEntries(ctx, in);
    const Rect unitPixels = UnitSquarePixels(port);
    // Holds the address of a local, which must outlive the marker and legend steps. It is set
    // after the selection discs, so those are drawn without it.
    in.onePerPixel = &unitPixels;
    if (objectMarkers) DrawTheSeriesMarkers(ctx, in);
    char** objectNames1 = one.data->GetDefinedObjectNames();
    char** objectNames2 = two ? two->data->GetDefinedObjectNames() : nullptr;
    for (int32_t e = 0; e < hits->HowMany(); ++e) {
        int16_t h = 0, vv = 0;
        auto* object = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
        // Entries without an object record have no label, nor have objects not marked for naming.
        if (!object || !IsNameToBeDrawn(object)) continue;
        // Position within the entry's own curve, as stored by DrawTheCurve; it starts at 0 again
        // for the second curve and so differs from the entry number e.
        const long i = hits->GetDefinedDataIndex(e);
        char** names = e < one.n ? objectNames1 : objectNames2;
        if (names && names[i]) ctx.services.DrawObjectLabel(h, vv, names[i], object, port, nullptr);
    }
    EndTheChartTextDrawing(port);
    // Stays in force until the switch-off at the end, so the legend branches must not return
    // early.
    port->SetPortTemporarilyIntoLinearMode();
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
    } else if (objectMarkers) {
        DrawTheSeriesLegendStep(ctx, in, nullptr, nullptr);
    } else {
        // The order of the names is the order of the series slots, so each name meets the line
        // colour of its own slot.
        std::vector<char*> legendNames{name1};
        if (two) legendNames.push_back(name2);
        DrawTheSeriesLineLegend(ctx, port, static_cast<long>(legendNames.size()), legendNames.data(),
                                ctx.chart.lineColour, nullptr, false);
    }
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace roc_chart

