// The sequence alignment diagram (chart 104): each row maps a query interval (X, X + 1) onto
// one interval of every target (t, t + 1), the query along one horizontal axis and the
// targets along the other. A row draws a filled band per target, or one line between the
// starts, the ends or the centres of the query and the first target, then its markers,
// which are the chart's hits, and its labels. Positions are drawn in a unit square: each
// sequence's range spans 0 to 1 across, the query and target edges sit at fixed heights.
#include "charts/thematic/SequenceAlignment.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace sequence_alignment {

// Starts, ends and centres keep one colour and one marker each on both axes, so the two ends of a
// link look alike.
constexpr RGBColor kStartRed{0xFFFF, 0, 0}, kEndBlue{0, 0, 0xFFFF}, kCentreBlack{0, 0, 0};
constexpr RGBColor kCycle[5] = {{0xEFEF, 0x4343, 0x4343},
                                {0x5656, 0xD2D2, 0x5656},
                                {0, 0x6060, 0xFFFF},
                                {0xFFFF, 0xD8D8, 0},
                                {0x8FFF, 0x8FFF, 0x8FFF}};
constexpr int kStartMarker = 2, kEndMarker = 4, kCentreMarker = 5;

// The heights of the figures with the targets at the bottom; the other side mirrors them.
struct Heights {
    double queryEdge, queryStart, queryEnd, queryCentre, targetEdge, targetMarker;
};

Heights HeightsFor(bool targetsBelow, bool screen)
{
    // Only the query side differs by output: on screen its edge is at 0.85 with end markers at
    // 0.90 and start markers at 0.95, in print the edge is at 0.90 and both markers at 0.95.
    // Mirrored, 0.85 becomes 0.15 and the target edge goes from 0.10 to 0.90.
    Heights h{screen ? 0.85 : 0.90, 0.95, screen ? 0.90 : 0.95, 0.95, 0.10, 0.05};
    if (!targetsBelow)
        for (double* y : {&h.queryEdge, &h.queryStart, &h.queryEnd, &h.queryCentre, &h.targetEdge, &h.targetMarker})
            *y = 1 - *y;
    return h;
}

// A position within its sequence's range as 0 to 1; a range of no width puts every
// position at the middle.
double Normalised(double p, double lo, double hi) { return hi > lo ? (p - lo) / (hi - lo) : 0.5; }

// One horizontal axis (lower or upper) over a sequence's range, drawn alone.
void DrawOneSequenceAxis(ChartContext& c, GraphicsPort* port, AxisProperty* axes, bool lower, double lo,
                         double hi, const char* title, bool drawIt)
{
    // The other three axes are switched off around the drawing and every state is put back at the
    // end, because the same record serves the second axis and the caller's later use.
    AxisPropertyItem* item = lower ? axes->GetLowerXAxis() : axes->GetUpperXAxis();
    AxisPropertyItem* others[3] = {lower ? axes->GetUpperXAxis() : axes->GetLowerXAxis(), axes->GetLeftYAxis(),
                                   axes->GetRightYAxis()};
    const int own = item->GetAxisState();
    int saved[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = others[i]->GetAxisState();
        others[i]->SetAxisState(0);
    }
    item->SetAxisState(1);
    // An axis needs a width: a range of 5 to 5 becomes 4.5 to 5.5, which also puts the value at
    // the middle, where Normalised places it.
    if (!(hi > lo)) {
        lo -= 0.5;
        hi += 0.5;
    }
    double axisLo = lo, axisHi = hi, first = lo, last = hi, step = (hi - lo) / 10;
    GetAxisDFPParaWithExactEndPoints(lo, hi, &axisLo, &axisHi, &first, &last, &step);
    item->SetMin(axisLo, first);
    item->SetMax(axisHi, last);
    item->SetStep(step);
    if (!item->IsTitleDefinedByUser()) {
        std::string t(title);
        item->SetAxisTitle(t.data());
    }
    // Margins are fractions of the axis range, as they are of the unit square later, so positions
    // on the axis line up with the figures. For 200 to 600 and a border of 0.1 the world runs from
    // 160 to 640.
    const double mx = (axisHi - axisLo) * c.chart.borderX, my = c.chart.borderY;
    port->World(axisLo - mx, -my, axisHi + mx, 1 + my);
    port->AxisOrientation(0, 0);
    if (drawIt && c.chart.axes2DDrawn) port->DrawXYAxis(axes);
    item->SetAxisState(own);
    for (int i = 0; i < 3; ++i) others[i]->SetAxisState(saved[i]);
}

// The whole drawing; screen and print differ as the output says.
void DrawTheAlignment(ChartContext& c, GraphicsPort* port)
{
    // The checks that can end the drawing early all come before BeginDrawing, so none of them
    // leaves it without its EndDrawing. The axes come first, each in its sequence's own units,
    // then the figures in the unit square; the markers fill the hit list, and the labels are
    // placed from it before it is released.
    const ChartOutput output = c.output;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!view) return;
    auto tip = [&](ViewerPaneErrorCondition condition) {
        if (screen) c.services.DrawViewerGraphPaneTips(condition, port);
    };
    const int32_t x = c.chart.picks[0], y = c.chart.picks[1];
    if (x == -1 || y == -1) {
        tip(PaneInsufficientSelections);
        return;
    }
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    int type = c.services.GetPallettesPopupMenuValue(0);
    // Type 1 draws bands, 2 joins the starts, 3 the ends and 4 the centres; any other menu value
    // falls back to bands.
    if (type < 1 || type > 4) type = 1;
    const long variables = view->GetTheNumberOfVariables();
    // The targets: list 1 on screen, Y in print.
    std::vector<int32_t> targets;
    if (screen) {
        long count = 0;
        std::unique_ptr<long[]> list(c.services.GetViewerToolsSelectionList(1, &count));
        if (list)
            for (long i = 0; i < count; ++i) targets.push_back(static_cast<int32_t>(list[i]));
    } else {
        targets.push_back(y);
    }
    // Each picked column needs a right neighbour for the interval's end: with 10 columns the last
    // usable start is column 8.
    bool usable = !targets.empty() && x >= 0 && x + 1 < variables;
    for (int32_t t : targets) usable = usable && t >= 0 && t + 1 < variables;
    if (!usable) {
        tip(PaneNoValidData);
        return;
    }
    // Fixes the array layout used below: 0 and 1 are the query's start and end, 2 + 2j and 3 + 2j
    // those of target j. For query column 0 and targets 4 and 8 the picks are 0, 1, 4, 5, 8, 9, so
    // the second target is in arrays 4 and 5.
    std::vector<int32_t> picks{x, x + 1};
    for (int32_t t : targets) {
        picks.push_back(t);
        picks.push_back(t + 1);
    }
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(c, picks.data(), static_cast<int>(picks.size()), port, 1));
    if (!data) return;
    double *lo = nullptr, *hi = nullptr;
    if (!data->GetActualMinMaxValues(&lo, &hi) || !lo || !hi) {
        tip(PaneNoValidData);
        return;
    }
    c.services.MoveThePortOntoTheChart(port, output);
    const long k = static_cast<long>(targets.size());
    // Both columns count for both ends of the range, so an interval whose start exceeds its end
    // still fits. All targets share one range and thus one axis.
    double qmin = std::min(lo[0], lo[1]), qmax = std::max(hi[0], hi[1]);
    double tmin = lo[2], tmax = hi[2];
    for (long j = 2; j < 2 + 2 * k; ++j) {
        tmin = std::min(tmin, lo[j]);
        tmax = std::max(tmax, hi[j]);
    }
    if (!screen) {
        qmin = lo[0];
        qmax = hi[1];
        tmin = lo[2];
        tmax = hi[3];
    }
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    ObjectParameters** objects = data->GetTheObjectList();
    const int32_t* index = data->GetDefinedArrayIndex();
    char** names = data->GetDefinedObjectNames();
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(n * (type == 1 ? 4 : 2), output);
    if (!hits || n <= 0 || !arrays) {
        // The list was obtained before the row check, so this exit has to hand it back too.
        if (hits) c.services.ReleaseTheChartHitList(hits);
        return;
    }
    const bool targetsBelow = c.services.GetPallettesPopupMenuValue(1) == 1;
    const Heights h = HeightsFor(targetsBelow, screen);

    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    double xMin = 0, xMax = 1, xStep = 0.1, yMin = 0, yMax = 1, yStep = 0.1;
    double lx0 = UNDEFINED_VALUE, lx1 = UNDEFINED_VALUE, ly0 = UNDEFINED_VALUE, ly1 = UNDEFINED_VALUE;
    const int answer = c.services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &lx0,
                                                                  &lx1, &ly0, &ly1, 0, 1, 0, 1, -1, -1, nullptr);
    AxisProperty* axes = TheCompleteCurrentAxis(c.services, answer != 0);
    if (axes) {
        axes->SetActualMinMaxValues(0, 0, 1, 1, 0, 0, 1, 1, 0.1, 0.1, 0.1, 0.1);
        if (screen) c.services.BuildAxisRectangles(port, 0, 0, 1, 1);
        AxisPropertyItem* lower = axes->GetLowerXAxis();
        AxisPropertyItem* upper = axes->GetUpperXAxis();
        // Answer 2 switches both horizontal axes on with title, labels and outward ticks; with any
        // other answer each axis's own state decides.
        if (answer == 2)
            for (AxisPropertyItem* a : {lower, upper}) {
                a->SetAxisTitleAndLableState(1, 1);
                a->SetMajorAxisTickType(kTicksOutward);
                a->SetAxisState(1);
            }
        const bool drawLower = answer == 2 || lower->GetAxisState() != 0;
        const bool drawUpper = answer == 2 || upper->GetAxisState() != 0;
        DrawOneSequenceAxis(c, port, axes, true, targetsBelow ? tmin : qmin, targetsBelow ? tmax : qmax,
                            targetsBelow ? "Target" : "Query", drawLower);
        DrawOneSequenceAxis(c, port, axes, false, targetsBelow ? qmin : tmin, targetsBelow ? qmax : tmax,
                            targetsBelow ? "Query" : "Target", drawUpper);
        if (answer == 2) axes->GetLeftYAxis()->SetAxisState(0);
    }
    const double mx = c.chart.borderX, my = c.chart.borderY;
    // The axes left the port in sequence units; without this return to the unit square the figures
    // would be drawn at the wrong scale.
    port->World(-mx, -my, 1 + mx, 1 + my);
    port->AxisOrientation(0, 0);
    TakeTheHelveticaText(port);

    // The drawing order.
    int stack = c.services.GetPallettesPopupMenuValue(2);
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Menu values 2 to 5 sort by array 0 to 3, that is query start, query end, first target's
    // start and its end; other values keep the order of the data. Only the index is sorted, so r
    // stays a row number throughout.
    if (stack >= 2 && stack <= 5) {
        const int array = stack == 2 ? 0 : stack == 3 ? 1 : stack == 4 ? 2 : 3;
        SortDPFVectorIndex(arrays[array], order.data(), static_cast<int32_t>(n));
    }
    const int colouring = c.services.GetPallettesPopupMenuValue(3);
    const RGBColor lineColour = c.chart.lineColour[0], selection = c.services.SeriesSelectionColour();
    auto q = [&](double p) { return Normalised(p, qmin, qmax); };
    auto t = [&](double p) { return Normalised(p, tmin, tmax); };
    // The cycle follows the drawing position, not the row, so neighbours in the drawing order
    // differ and the sixth figure repeats the first colour. Row colours need a record; a row
    // without one gets the plain colour.
    auto figureColour = [&](long row, long position, const RGBColor& plain) {
        if (colouring == 2) return kCycle[position % 5];
        if (colouring == 3 && objects && objects[row]) return GetObjectSymbolColor(objects[row]);
        return plain;
    };

    // First pass: the bands or lines.
    port->PenThickness(1, 1);
    for (long position = 0; position < n; ++position) {
        const long r = order[static_cast<size_t>(position)];
        const double qs = q(arrays[0][r]), qe = q(arrays[1][r]);
        if (type == 1) {
            const bool selected = objects && objects[r] && IsSelected(objects[r]);
            // Selection overrides the colouring of bands; the lines keep theirs, and a selected
            // row shows there by its halos alone.
            const RGBColor fill = selected ? selection : figureColour(r, position, c.chart.fillColour);
            for (long j = 0; j < k; ++j) {
                const double ts = t(arrays[2 + 2 * j][r]), te = t(arrays[3 + 2 * j][r]);
                if (!port->InsertPolygonInStream()) continue;
                // The corners run start, start, end, end, so a target interval that runs backwards
                // crosses its sides: 0.2 to 0.4 mapped onto 0.6 to 0.3 draws as a twisted band.
                port->PortMoveto(qs, h.queryEdge);
                port->Drawto(ts, h.targetEdge);
                port->Drawto(te, h.targetEdge);
                port->Drawto(qe, h.queryEdge);
                port->Drawto(qs, h.queryEdge);
                port->ClosePolygon();
                port->FillAndStrokePolygon(&fill, static_cast<PatternMod*>(nullptr), &lineColour, 1.0f);
                port->DeletePolygon();
            }
        } else {
            // Lines use the first target only, however many are picked. For a centre line, 0.2 to
            // 0.6 gives 0.4.
            const double ts = t(arrays[2][r]), te = t(arrays[3][r]);
            const double a = type == 2 ? qs : type == 3 ? qe : qs + (qe - qs) / 2;
            const double b = type == 2 ? ts : type == 3 ? te : ts + (te - ts) / 2;
            const RGBColor colour = figureColour(r, position, lineColour);
            port->RGBForeColor(&colour);
            port->PortMoveto(a, h.queryEdge);
            port->Drawto(b, h.targetEdge);
        }
    }
    port->FlushPort();

    // Second pass: the markers, with halos on selected rows; each marker is a hit.
    const DFPRect safe = SafeDrawingBox(port);
    // Needs a non-null record for the row, which the loop below checks. The position is first held
    // inside the safe box in world units, then in the 16-bit range, because the hits are read back
    // as 16-bit coordinates: 40000 would become 32767.
    auto mark = [&](long r, double px, double py, int number, const RGBColor& colour) {
        int ph = 0, pv = 0;
        port->GetIntegerCoordinates(std::clamp(px, safe.left, safe.right), std::clamp(py, safe.bottom, safe.top), &ph,
                                    &pv);
        ph = std::clamp(ph, SHRT_MIN, SHRT_MAX);
        pv = std::clamp(pv, SHRT_MIN, SHRT_MAX);
        SymbolMod* marker = GetMarkerForPort(number, port);
        if (marker && IsSelected(objects[r])) {
            // The halo goes down before the symbol, so it shows around it and not over it.
            Rect box{};
            marker->FillInSymbolLocation(ph, pv, 0, &box);
            port->RGBForeColor(&selection);
            port->PaintCircleWithFixedTransparency(&box);
        }
        RGBColor c = colour;
        port->RGBForeColor(&c);
        if (marker) marker->DrawSymbol(ph, pv, 0, &c);
        // A hit is recorded even when no marker was found. It carries the row's place among the
        // defined rows, which finds its label later, and its index from the data arrays.
        if (!hits->AddNewPair(ph, pv, static_cast<int32_t>(r), index ? index[r] : static_cast<int32_t>(r), objects[r]))
            SendCharMessage("could not add pair");
    };
    for (long position = 0; position < n && objects; ++position) {
        const long r = order[static_cast<size_t>(position)];
        if (!objects[r]) continue;
        const double qs = q(arrays[0][r]), qe = q(arrays[1][r]);
        switch (type) {
        case 1:
            mark(r, qs, h.queryStart, kStartMarker, kStartRed);
            mark(r, qe, h.queryEnd, kEndMarker, kEndBlue);
            for (long j = 0; j < k; ++j) {
                mark(r, t(arrays[2 + 2 * j][r]), h.targetMarker, kStartMarker, kStartRed);
                mark(r, t(arrays[3 + 2 * j][r]), h.targetMarker, kEndMarker, kEndBlue);
            }
            break;
        case 2:
            mark(r, qs, h.queryStart, kStartMarker, kStartRed);
            mark(r, t(arrays[2][r]), h.targetMarker, kStartMarker, kStartRed);
            break;
        case 3:
            mark(r, qe, h.queryEnd, kEndMarker, kEndBlue);
            mark(r, t(arrays[3][r]), h.targetMarker, kEndMarker, kEndBlue);
            break;
        default: {
            const double ts = t(arrays[2][r]), te = t(arrays[3][r]);
            mark(r, qs + (qe - qs) / 2, h.queryCentre, kCentreMarker, kCentreBlack);
            mark(r, ts + (te - ts) / 2, h.targetMarker, kCentreMarker, kCentreBlack);
        }
        }
    }

    // Labels at every marker of a row whose label is shown.
    if (names)
        for (int32_t i = 0; i < hits->HowMany(); ++i) {
            int16_t ph = 0, pv = 0;
            // One hit per marker means one label per marker: a band row with one target is
            // labelled at four places, a line row at two.
            auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(i, &ph, &pv));
            const int32_t r = hits->GetDefinedDataIndex(i);
            if (o && IsNameToBeDrawn(o) && r >= 0 && r < n && names[r])
                c.services.DrawObjectLabel(ph, pv, names[r], o, port, nullptr);
        }
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    // Undoes the text mode set after BeginDrawing, which would otherwise stay on the port.
    port->SetPortATSUMode(0);
    port->SetFont(static_cast<short>(0));
    port->EndDrawing();
    c.services.ReleaseTheChartHitList(hits);
}

}  // namespace sequence_alignment

