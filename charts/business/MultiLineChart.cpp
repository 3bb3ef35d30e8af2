// The multi-line multi-variable chart (128), a parallel-axis chart: every variable of list 0
// stands as its own vertical axis, side by side at equal spacing in the list's order (after
// the order guide), and every object with a value for all of them is one polyline crossing
// each axis at its value. Each axis runs from its variable's smallest value (bottom) to its
// largest (top), or all share one scale.
//
// One drawing, on screen and for output alike: the list (two or more numeric variables),
// the data (rows where all are defined), the ranges (widened by 1 where flat, after the
// optional logarithm or ranks), the world (axis p at x = p, each axis 0 .. 1), the axes
// under or over the lines, the lines in array or legend-group order with one hit entry per
// point, the selection discs, the object labels at the last axis, the marker-group legend.
// Output drawings build a scratch hit list.
#include "charts/business/MultiLineCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/LegendOrderMaps.h"
#include "charts/common/SeriesChartPasses.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/ControlUtilities.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/text/FontDescription.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/multivariate/Distances.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

// Picks the ticks of one axis: the caller's range and step as they are, or round values from
// AutoAxis pulled inside the data. If AutoAxis gives 0 .. 50 by 10 for data 3 .. 47, the ends walk
// in to 10 and 40 and the ticks are 10, 20, 30, 40. Whenever the rounding yields nothing usable,
// the plain ticks come back instead.
MultiLineTicks MultiLineAxisTicks(double lo0, double hi0, double st0, bool rounded)
{
    // The end lies a ten-thousandth of the range beyond the last value, because a tick is computed
    // as first + count * step and may land a hair too high. On 0 .. 0.3 by 0.1 the third step
    // gives 0.30000000000000004, which an end of 0.30003 still admits.
    const MultiLineTicks plain{lo0, st0, hi0 + 0.0001 * (hi0 - lo0)};
    if (!rounded) return plain;
    double lo = lo0, hi = hi0, st = (hi0 - lo0) / 10;
    AutoAxis axis;
    axis.get_autorange(lo0, hi0, &lo, &hi, &st);
    // Written as !(st > 0) so that a NaN step is turned away as well as a zero or negative one;
    // the walks below need a real positive step.
    if (!(st > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return plain;
    // A step of nearly half the range would leave too few ticks once the ends move inwards: 0 ..
    // 10 by 5 becomes 0 .. 10 by 2.5.
    if (st > 0.45 * (hi - lo)) st /= 2;
    // The ends inside the data; a step too small to move them leaves them (no endless walk).
    for (int guard = 0; lo < lo0 && guard < 64; guard++) lo += st;
    if (lo < hi0)
        for (int guard = 0; hi > hi0 && guard < 64; guard++) hi -= st;
    // With both ends pulled in there may be no room left between them, and then the plain ticks
    // serve.
    if (!(hi > lo)) return plain;
    // Tries the step, its half and its quarter until more than two steps fit between the ends. For
    // 10 .. 20 by 10, the steps 10 and 5 fail (20 is not above 30, nor above 20) and 2.5 passes,
    // giving 10, 12.5, 15, 17.5, 20.
    for (int halvings = 0; halvings <= 2; halvings++) {
        if (hi > lo + 2 * st) return MultiLineTicks{lo, st, hi + 0.0001 * (hi - lo)};
        st /= 2;
    }
    return plain;
}

namespace {

// The numbers are positions of check boxes as GetPallettesCheckBoxValue takes them, and they hold
// for the first chart alone: box 1 is the tick labels here, but the later versions read the same
// numbers through enums of their own.
enum MultiLineBox { kShowTitles = 0, kShowLabels = 1, kAxesBehind = 2, kTitlesAtTop = 3, kLegendOrder = 4 };

// What DrawTheMultiLineAxes needs of one drawing. The pointers are borrowed from the
// MultiLineDrawing of the calling function, which must outlive this record. The vectors min, max
// and step are indexed by list position, so an axis position has to go through order first.
struct MultiLineInput {
    ChartContext* c = nullptr;
    GraphicsPort* port = nullptr;
    long n = 0, W = 0;
    // Indexed as values[list position][object], the object counted in the defined arrays and not
    // by its row in the view.
    double** values = nullptr;
    std::vector<double> min, max, step;
    std::vector<int32_t> order;           // axis position -> list position
    std::vector<long> variables;          // list position -> view variable
    char** variableNames = nullptr;
    bool titles = false, labels = false, titlesAtTop = false;
};

// Where a value stands on its axis: 0 at the minimum, 1 at the maximum, the middle on a
// scale without height (or one too wide for doubles).
double AxisFraction(double x, double lo, double hi)
{
    // Without this test a scale of no height would divide by zero.
    if (hi == lo) return 0.5;
    const double y = (x - lo) / (hi - lo);
    // From -1e308 to 1e308 both differences overflow to infinity for x = 1e308 and their quotient
    // is NaN, so the middle is returned. Finite results are not clamped: a value outside the range
    // stands outside 0 .. 1.
    return std::isfinite(y) ? y : 0.5;
}

// Sets the step for every range, flat or not, to a fifth of its height, so it has to run even
// where nothing needs widening. A variable that is 5 throughout gets 4 .. 6 with a step of 0.4,
// and its value stands in the middle of the axis.
void WidenAFlatRange(double* lo, double* hi, double* st)
{
    if (*hi == *lo) {
        *hi += 1;
        *lo -= 1;
    }
    *st = 0.2 * (*hi - *lo);
    // Near 1e17 adding or subtracting 1 is lost in a double, so the range stays flat; the step
    // must still be positive for the tick loop.
    if (*st == 0) *st = 1;
}

// Procedure A: per axis its line, its variable's name and its ticks with their labels.
void DrawTheMultiLineAxes(const MultiLineInput& in)
{
    ChartContext& c = *in.c;
    GraphicsPort* port = in.port;
    SpiderAxisProperty& s = c.chart.spiderAxis;
    BXVirtualDataBase* view = c.chart.dataView;
    auto nameFont = std::make_unique<BxFontDescription>(s.nameFont, static_cast<BXFontStyle>(s.nameFontStyle),
                                                        s.nameTextSize, &s.nameColour);
    auto tickFont = std::make_unique<BxFontDescription>(s.scaleFont, GetFontStyleFromInteger(s.scaleFontStyle),
                                                        s.scaleTextSize, &s.scaleColour);
    // The fields belong to the record of the spider chart and are read differently here:
    // showScaleValues turns the axis lines on, tenthsWeb the tick marks, and the marks need the
    // lines. The tick labels follow the labels check box instead.
    const bool axisLines = s.showScaleValues != 0;
    const bool tickMarks = s.tenthsWeb != 0 && axisLines;
    port->SetFont(tickFont.get());
    const int hT = port->GetStringHeight("A"), halfT = static_cast<int>(hT * 0.5);
    port->SetFont(nameFont.get());
    const int hN = port->GetStringHeight("A"), halfN = static_cast<int>(hN * 0.5);
    for (long i = 0; i < in.n; i++) {
        // From here on l picks the variable's range, step and name, while i remains the x of the
        // axis. Mixing the two goes unnoticed as long as order is the identity.
        const long l = in.order[static_cast<size_t>(i)];
        const double lo = in.min[static_cast<size_t>(l)], hi = in.max[static_cast<size_t>(l)];
        // Pen and colour are set anew for every axis, so that nothing the names and labels of the
        // previous one did to the port shows in this line.
        port->PenThickness(s.axisLineThickness, s.axisLineThickness);
        port->RGBForeColor(&s.axisColour);
        if (axisLines) {
            port->PortMoveto(static_cast<double>(i), 0);
            port->Drawto(static_cast<double>(i), 1);
        }
        if (in.titles) {
            port->SetFont(nameFont.get());
            const char* name = in.variableNames && in.variableNames[l] ? in.variableNames[l] : "";
            const double w = port->GetStringWidth(name);
            const bool angled = s.labelPlacement == 1;
            port->SetTextRotationAngle(0);
            // Names at the top take their position from here whatever the placement setting says;
            // only the angle still follows labelPlacement. The moveR offsets are pixels counted
            // downwards, unlike the world's y, so -hN goes up from the top of the axis.
            if (in.titlesAtTop) {
                port->PortMoveto(static_cast<double>(i), 1);
                port->moveR(halfN, -hN);
            } else if (angled) {
                // Text turned by 45 degrees reaches w * sin 45 both across and up. A name 100
                // pixels wide gives sh = 71; with hN = 12 it starts 65 pixels left of the axis and
                // 83 below its foot, and rises to end just under it.
                const long sh = static_cast<long>(std::lround(w * std::sin(45 * M_PI / 180)));
                port->PortMoveto(static_cast<double>(i), 0);
                port->moveR(static_cast<long>(0.5 * hN - sh), hN + sh);
            } else {
                port->PortMoveto(static_cast<double>(i), 0);
                // Upright text needs its whole width below the axis: 100 pixels wide with hN = 12,
                // it starts 112 below the foot and ends 12 below it.
                port->moveR(halfN, static_cast<long>(std::lround(w)) + hN);
            }
            port->SetTextRotationAngle(angled ? 45 : 90);
            port->DrawCharStr(name);
            port->SetTextRotationAngle(0);
        }
        port->SetFont(tickFont.get());
        port->SetTextRotationAngle(0);
        // Round tick values are asked for only when they will be read as labels. Without labels
        // the marks keep the plain step, a fifth of the range, which makes six of them.
        const MultiLineTicks t = MultiLineAxisTicks(lo, hi, in.step[static_cast<size_t>(l)], in.labels);
        // Leaves out only the ticks of this axis; its line and name are already drawn and the next
        // axes follow as usual.
        if (!(t.step > 0) || !std::isfinite(t.first) || !std::isfinite(t.end)) continue;
        // Variables are kept in list order like the ranges, so the number format is chosen by l.
        // It is set once per axis, ahead of all its labels.
        if (in.labels && view && l < static_cast<long>(in.variables.size()))
            view->SetDFPFormatForVariable(in.variables[static_cast<size_t>(l)]);
        // At most a few thousand ticks however the step compares with the range.
        long count = 0;
        // Each tick is computed afresh from the count rather than by adding up steps, so rounding
        // errors do not accumulate. The count also ends the loop when the step is too small to
        // change the value of first at all.
        for (double tick = t.first; tick <= t.end && count < 4096; tick = t.first + (++count) * t.step) {
            // The fraction is taken on the full axis range and not between the first and last
            // tick: a tick of 10 on an axis of 3 .. 47 stands at 7 / 44 = 0.16.
            port->PortMoveto(static_cast<double>(i), AxisFraction(tick, lo, hi));
            if (tickMarks) {
                port->lineR(halfT, 0);
                port->moveR(halfT, halfT);
            } else {
                // Puts the label where it would stand with a mark, about one text height right of
                // the axis, and half a height down so that the figure is centred on its tick.
                port->moveR(hT, halfT);
            }
            if (in.labels) {
                char text[128] = {};
                if (!c.services.DFPtoCharStringLeadingZero(tick, text, sizeof text))
                    c.services.NumberFormat().realtostr(text, sizeof text, tick);
                port->DrawCharStr(text);
            }
            port->PenThickness(s.axisLineThickness, s.axisLineThickness);
            port->RGBForeColor(&s.axisColour);
        }
    }
    port->SetTextRotationAngle(0);
}

// The key of a marker look: symbol number, size and colour, as equivalence compares them.
uint64_t MarkerLookKey(const ObjectParameters* o)
{
    // Each part is shifted to bits of its own: symbol from 56, size from 48, red from 32, green
    // from 16, blue from 0. Symbol 1 of size 6 in full red gives 0x0106FFFF00000000. Legend groups
    // and objects must both be keyed here, or the look-up in LegendRankDrawOrder finds nothing.
    return static_cast<uint64_t>(static_cast<uint16_t>(GetEditableSymbol(o))) << 56 ^
           static_cast<uint64_t>(static_cast<uint8_t>(GetEditableSymbolSize(o))) << 48 ^
           static_cast<uint64_t>(GetObjectSymbolColor(o).red) << 32 ^ static_cast<uint64_t>(GetObjectSymbolColor(o).green) << 16 ^
           GetObjectSymbolColor(o).blue;
}

// The draw order by legend rank: each object's group found through a hash of its look (the
// groups are the distinct looks, so this is the first legend position showing its look).
std::vector<int32_t> LegendRankDrawOrder(ChartContext& c, ObjectParameters** objects, long W,
                                         ObjectParameters** unique, long u)
{
    std::vector<int32_t> order(static_cast<size_t>(W));
    // Array order is the answer when there are no groups to rank by.
    FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(W));
    if (!unique || u < 1) return order;
    std::unordered_map<uint64_t, long> groupOfLook;
    // Runs backwards so that, if two groups had the same key, the lower one is written last and
    // kept.
    for (long g = u - 1; g >= 0; g--)
        if (unique[g]) groupOfLook[MarkerLookKey(unique[g])] = g;
    // The -1 marks a group that no legend position shows; it is lifted to rank 0 when the objects
    // are ranked.
    std::vector<double> rankOfGroup(static_cast<size_t>(u), -1);
    const uint8_t* legend = c.chart.orderMaps[kOrderMapGlobalMarkers];
    // The map goes from legend position to group and is inverted here, backwards so that the first
    // position wins if a group occurs twice. With three groups and a map of 2, 0, 1, group 2 gets
    // rank 0, group 0 rank 1 and group 1 rank 2, so the lines of group 1 are drawn last and lie on
    // top.
    for (long j = u - 1; j >= 0; j--) {
        // The map is read for the first 256 positions only; beyond them a position stands for the
        // group of the same number. The clamp keeps an entry that exceeds the present number of
        // groups from indexing outside rankOfGroup.
        const long g = j < 256 ? std::clamp<long>(legend[j], 0, u - 1) : j;
        rankOfGroup[static_cast<size_t>(g)] = static_cast<double>(j);
    }
    // Objects without a record, or with a look that is not among the groups, keep rank 0 and are
    // drawn along with the first legend group.
    std::vector<double> rank(static_cast<size_t>(W), 0);
    for (long k = 0; k < W; k++) {
        if (!objects[k]) continue;
        auto it = groupOfLook.find(MarkerLookKey(objects[k]));
        if (it != groupOfLook.end()) rank[static_cast<size_t>(k)] = std::max(0.0, rankOfGroup[static_cast<size_t>(it->second)]);
    }
    SortDPFVectorIndex(rank.data(), order.data(), static_cast<int32_t>(W));
    return order;
}

// Procedure G: the marker groups with their colours.
void DrawTheMarkerGroupLegend(ChartContext& c, GraphicsPort* port, ObjectParameters** unique, long u,
                              int largest, ChartOutput output)
{
    if (!c.chart.legendOn) {
        c.pass.legendDrawn[0] = 0;
        return;
    }
    *c.pass.multiLineGroupCount = u;
    if (!unique || !c.services.EnsureThatTheLocalMarkerListIsLongEnaugh(u, unique)) return;
    SearchableBxNamedObjectList* names = c.chart.localMarkers[0];
    if (!names) return;
    // The legend is drawn through a port of its own, so its fonts, pens and world stay apart from
    // those of the chart. This function owns the copy and has to delete it.
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return;
    ViewerStandardLegendProperty& look = c.chart.standardLegend;
    longRect& box = c.chart.legendRect[0];
    // The legend keeps its upper left corner and is measured again on every drawing: the width
    // starts from 80, the height from the last one, and right and bottom are then set from what
    // the measuring returns.
    box.right = box.left + 80;
    long width = 80, height = box.bottom - box.top, itemHeight = 0;
    LocalMarkerLegendPreProcess(names, u, largest, &width, &height, 500, 500, look.fontName,
                                static_cast<BXFontStyle>(look.textStyle), look.textSize, &box,
                                c.services.GetWindowPtr(), copy, &itemHeight);
    c.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
    box.right = box.left + static_cast<int32_t>(width);
    box.bottom = box.top + static_cast<int32_t>(height);
    const bool screen = output == ChartOutput::Screen;
    longRect shown = ShowTheLegendInThePass(copy, box, screen, c.pass.globalOffset);
    DrawLocalMarkerGroupNameAndColorOnly(names, unique, u, largest, -1, c.services.GetPointerToLegendItemOutlineColor(),
                                         &shown, c.services.GetWindowPtr(), copy, &look, 1,
                                         c.chart.orderMaps[kOrderMapGlobalMarkers]);
    copy->EndDrawing();
    // The services have to let go of the copy before it is deleted, or they could be left with a
    // pointer to a port that no longer exists.
    c.services.ForgetThePort(copy);
    delete copy;
    c.pass.legendDrawn[0] = 1;
}

// What the three versions share of one drawing, from the list to the hit list.
struct MultiLineDrawing {
    // Has to live as long as the drawing: values, variableNames, names, objects and rows below are
    // pointers obtained from it, and nothing here frees them separately.
    std::unique_ptr<DefinedDataArrays> data;
    // View variables by list position, rewritten once the guide has put the list in order;
    // values[l] holds the data of variables[l].
    std::vector<int32_t> variables;
    long n = 0, W = 0;
    double** values = nullptr;
    char** variableNames = nullptr;
    char** names = nullptr;
    ObjectParameters** objects = nullptr;
    const int32_t* rows = nullptr;
    // Owns the array of u pointers only, not the records they point to. It stays null when there
    // are no objects, which the three charts take as having no lines or axes to draw.
    std::unique_ptr<ObjectParameters*[]> unique;
    long u = 0;
    int largest = 0;
    // Not freed by this record: each chart hands it to a SeriesHitListRelease right after a
    // successful start.
    ShortXYVectorWithDataPointer* hits = nullptr;
    long reference = -1;   // the third version's reference object (a data-view row)
};

// S2 to S9: the list (two or more numeric variables, in the guide's order), for the third
// version the reference object of list 7, the data, the marker looks and the hit list;
// false when the drawing ends there (pane messages on screen).
bool StartTheMultiLineDrawing(ChartContext& c, GraphicsPort* port, ChartOutput output, int version,
                              MultiLineDrawing* d)
{
    BXVirtualDataBase* view = c.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    if (c.chart.picks[0] < 0) {
        if (screen) c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return false;
    }
    long n = 0;
    // The list comes as an array that this function must delete, so every way out below either
    // deletes it or has done so already.
    long* list = c.services.GetViewerToolsSelectionList(0, &n);
    for (long j = 0; list && j < n; j++) d->variables.push_back(static_cast<int32_t>(list[j]));
    // Variables of the wrong type are handled by dropping the list, which leads into the same exit
    // as a list that is too short; on screen the kind of problem is noted first.
    if (list && view->DoWeHaveIncompatibleVariablesTypesInSelectionList(d->variables.data(), n)) {
        delete[] list;
        list = nullptr;
        if (screen) {
            *c.pass.paneProblemKind = 10;
            *c.pass.paneProblemSlot = 0;
        }
    }
    if (version == 3) {
        long k = 0;
        long* references = c.services.GetViewerToolsSelectionList(7, &k);
        // Only the first entry of list 7 counts as the reference; any further ones are ignored.
        // Without one the list is dropped and the drawing ends below.
        if (references && k > 0) d->reference = references[0];
        delete[] references;
        if (d->reference < 0) {
            delete[] list;
            list = nullptr;
        }
    }
    // Two variables are the least that make a chart: with n = 1 the world set later would run from
    // 0 to 0 across.
    if (!list || n < 2) {
        delete[] list;
        if (screen) c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return false;
    }
    // Reorders the list in place, so the copy in variables is filled again afterwards. Both must
    // happen before the data arrays are built, since these take their order from variables and the
    // axes take theirs from the arrays.
    c.services.ReorderSelectionListForSpiderIfGuideExist(list, n);
    for (long j = 0; j < n; j++) d->variables[static_cast<size_t>(j)] = static_cast<int32_t>(list[j]);
    delete[] list;
    d->data.reset(view->BuildDefinedDFPArrays(nullptr, -1, d->variables.data(), n, 1, 1, c.chart.nameVariable));
    if (!d->data) {
        if (screen) c.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return false;
    }
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    c.services.MoveThePortOntoTheChart(port, output);
    d->n = n;
    d->W = d->data->GetNumberOfDefinedObjects();
    *c.pass.multiLineObjectCount = d->W;
    d->values = d->data->GetDefinedDFPArrays();
    d->variableNames = d->data->GetDefinedVariableNames();
    d->names = d->data->GetDefinedObjectNames();
    d->objects = d->data->GetTheObjectList();
    d->rows = d->data->GetDefinedArrayIndex();
    if (d->W > 0 && d->objects && d->rows) {
        // The rows are copied because the service takes them as long while the data arrays hold
        // them as 32-bit numbers.
        std::vector<long> indexes(d->rows, d->rows + d->W);
        d->unique.reset(
            c.services.CreateListOfAllTheUniqueObjects(d->objects, d->W, indexes.data(), &d->u, &d->largest));
    }
    // Room for every point; without it nothing more than the background, and a word why.
    d->hits = c.services.TheChartHitList(d->W * n, output);
    // The list is asked to hold one entry per object and axis, 3000 for 500 objects on 6 axes.
    // When there were no points to hold, the drawing ends without a message.
    if (!d->hits) {
        if (screen && d->W * n > 0) c.services.DrawViewerGraphPaneTips(PaneTooManyPointsForChart, port);
        return false;
    }
    return true;
}

// S10: axis p at x = p, every axis from 0 to 1, and the plain text state.
void BeginTheMultiLineWorld(ChartContext& c, GraphicsPort* port, long n)
{
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    const double mx = c.chart.borderX, my = c.chart.borderY;
    // The borders are shares of the chart's width and height added on both sides: 5 axes with
    // borders of 0.1 give a world from -0.4 to 4.4 across and from -0.1 to 1.1 up.
    port->World(-(n - 1) * mx, -my, (n - 1) * (1 + mx), 1 + my);
    port->AxisOrientation(0, 0);
    TakeTheHelveticaText(port);
    TakeTheDefaultText(port);
}

// One object's line across the axes: its points into the hit list (as object `entry` of
// the defined arrays), a segment at a time with the chart's dash; y(p) gives the height at
// axis position p.
template <class Height>
void DrawTheObjectLine(ChartContext& c, GraphicsPort* port, const MultiLineDrawing& d, int32_t o,
                       const RGBColor& colour, int pen, Height y)
{
    const int lineType = c.chart.frameLineType;
    const char* mask = SeriesDashMask(c, lineType);
    // May be null. It goes into the hit list as it is, and FinishTheMultiLineDrawing skips such
    // entries.
    ObjectParameters* object = d.objects[o];
    port->RGBForeColor(&colour);
    port->RGBTextColor(&colour);
    port->PenThickness(pen, pen);
    double px = 0, py = 0;
    for (long p = 0; p < d.n; p++) {
        const double at = y(p);
        int h = 0, vv = 0;
        port->GetIntegerCoordinates(static_cast<double>(p), at, &h, &vv);
        // Runs for every axis even when no line is drawn, because FinishTheMultiLineDrawing counts
        // on n consecutive entries per object. The row goes in beside the array position, and it
        // is by the row that the name is found again.
        if (!d.hits->AddNewPair(h, vv, o, d.rows[o], object)) SendCharMessage("Mem err could not add pair");
        // The first axis has no point before it, so n axes make n - 1 segments.
        if (lineType != kNoSeriesLine && p > 0) {
            port->StartStackingLineDrawingCommands(px, py);
            port->StackNewLineNode(static_cast<double>(p), at);
            port->DrawPolyLine(mask);
        }
        px = static_cast<double>(p);
        py = at;
    }
}

// S19 to S21: the discs of selected objects (marker by `markerOf`), the names at the last
// axis found through their rows, the marker-group legend.
template <class MarkerOf>
void FinishTheMultiLineDrawing(ChartContext& c, GraphicsPort* port, ChartOutput output,
                               const MultiLineDrawing& d, MarkerOf markerOf)
{
    ShortXYVectorWithDataPointer* hits = d.hits;
    const RGBColor selection = c.services.SeriesSelectionColour();
    port->PenThickness(1, 1);
    port->RGBForeColor(&selection, static_cast<float>(c.window.translucentOpacity));
    // The names further down are found by stepping n entries at a time, which works only if each
    // object was drawn exactly once with all its points. A mismatch is reported, and the drawing
    // goes on.
    if (hits->HowMany() != d.W * d.n) SendCharMessage("@ multi-line hit list count");
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        int16_t h = 0, vv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
        if (!o || !IsSelected(o)) continue;
        // The marker of the object's own record is the default; markerOf may replace number and
        // size, as the similarity chart does. They decide how large the disc around the point
        // becomes.
        int number = GetEditableSymbol(o), size = GetEditableSymbolSize(o);
        markerOf(hits->GetObjectIndex(e), o, &number, &size);
        SymbolMod* symbol = GetMarkerForPort(number, port);
        if (!symbol) continue;
        Rect r{};
        symbol->FillInSymbolLocation(h, vv, size, &r);
        port->PaintCircleWithFixedTransparency(&r);
    }
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    if (d.names && d.rows && d.n > 0) {
        // Entries stand in drawing order, which by legend rank or distance differs from the array
        // order of the names. The map leads from an entry's row back to its array position without
        // a search for each label.
        std::unordered_map<int32_t, int32_t> positionOfRow;
        positionOfRow.reserve(static_cast<size_t>(d.W));
        for (int32_t k = 0; k < d.W; k++) positionOfRow.emplace(d.rows[k], k);
        // Entry n - 1 is the first object's point on the last axis, and every n-th after it is the
        // next object's: 3, 7, 11 with four axes. The test for n > 0 above also keeps this step
        // from being zero.
        for (int32_t e = static_cast<int32_t>(d.n) - 1; e < hits->HowMany(); e += static_cast<int32_t>(d.n)) {
            int16_t h = 0, vv = 0;
            auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
            if (!o || !IsNameToBeDrawn(o)) continue;
            auto it = positionOfRow.find(hits->GetObjectIndex(e));
            if (it == positionOfRow.end() || !d.names[it->second]) continue;
            c.services.DrawObjectLabel(h, vv, d.names[it->second], o, port, nullptr);
        }
    }
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    // The legend copies the port, so the linear mode has to be on before that call and is switched
    // off only after it. The chart's own drawing is ended first.
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheMarkerGroupLegend(c, port, d.unique.get(), d.u, d.largest, output);
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace

void DrawTheMultiLineChart(ChartContext& c, GraphicsPort* port)
{
    const ChartOutput output = c.output;
    if (!port || !c.chart.dataView) return;
    // Comes before anything that can end the drawing early, so that no hit entries of an earlier
    // drawing remain for points that are no longer shown.
    c.services.DiscardTheScreenHitList(output);
    MultiLineDrawing d;
    if (!StartTheMultiLineDrawing(c, port, output, 1, &d)) return;
    // Declared after d and therefore destroyed before it, while the data behind the entries still
    // exists.
    SeriesHitListRelease release{c, d.hits};
    const long n = d.n, W = d.W;

    // S7: the actual ranges, widened where flat.
    MultiLineInput in;
    in.c = &c;
    in.port = port;
    in.n = n;
    in.W = W;
    in.values = d.values;
    in.variableNames = d.variableNames;
    in.variables.assign(d.variables.begin(), d.variables.end());
    // A range of 0 .. 1 stands in wherever the data arrays cannot supply their smallest and
    // largest values.
    in.min.assign(static_cast<size_t>(n), 0);
    in.max.assign(static_cast<size_t>(n), 1);
    in.step.assign(static_cast<size_t>(n), 0.2);
    double *lo = nullptr, *hi = nullptr;
    if (d.data->GetActualMinMaxValues(&lo, &hi) && lo && hi)
        for (long l = 0; l < n; l++) {
            in.min[static_cast<size_t>(l)] = lo[l];
            in.max[static_cast<size_t>(l)] = hi[l];
        }
    for (long l = 0; l < n; l++)
        WidenAFlatRange(&in.min[static_cast<size_t>(l)], &in.max[static_cast<size_t>(l)], &in.step[static_cast<size_t>(l)]);
    BeginTheMultiLineWorld(c, port, n);

    // S11: the settings, the tick font repaired in the chart's own record.
    auto box = [&c](int k) { return c.services.GetPallettesCheckBoxValue(k) != 0; };
    in.titles = box(kShowTitles);
    in.labels = box(kShowLabels);
    in.titlesAtTop = box(kTitlesAtTop);
    const bool behind = box(kAxesBehind), legendOrder = box(kLegendOrder);
    const int transform = c.services.GetPallettesPopupMenuValue(0);
    RepairSpiderScaleSettings(&c.chart.spiderAxis);
    const bool drawAxes = c.chart.axes2DDrawn != 0;

    // S12 to S18: with objects, the values transformed, the scales, the axes and lines.
    if (W > 0 && d.unique && in.values) {
        // Axis and list position coincide here, since the list was put into the guide's order
        // before the arrays were built.
        in.order.resize(static_cast<size_t>(n));
        FillInAndOrderIndexListIncreasing(in.order.data(), static_cast<int32_t>(n));
        // Choice 2 is the logarithm and choice 3 the ranks, one lower than in the later versions,
        // which have standardising as their choice 2. The arrays are changed in place, so the
        // lines drawn from d.values show the transformed data.
        if (transform == 2 || transform == 3) {
            char report[128] = {};
            PreProcessVectors(in.values, W, n, transform == 2 ? 6 : 12, report, sizeof report);
        }
        // The ranges taken before the transform no longer fit the values, so they are computed and
        // widened again.
        if (transform > 1)
            for (long l = 0; l < n; l++) {
                in.min[static_cast<size_t>(l)] = CalculateMin(in.values[l], W);
                in.max[static_cast<size_t>(l)] = CalculateMax(in.values[l], W);
                WidenAFlatRange(&in.min[static_cast<size_t>(l)], &in.max[static_cast<size_t>(l)],
                                &in.step[static_cast<size_t>(l)]);
            }
        // One scale for all axes, from the smallest minimum to the largest maximum: variables of 0
        // .. 10 and 5 .. 200 both get 0 .. 200 with a step of 40. This must follow the transform,
        // whose ranges it combines.
        if (c.services.GetPallettesPopupMenuValue(1) == 1) {
            const double a = *std::min_element(in.min.begin(), in.min.end());
            const double b = *std::max_element(in.max.begin(), in.max.end());
            const double st = 0.2 * (b - a) == 0 ? 1 : 0.2 * (b - a);
            std::fill(in.min.begin(), in.min.end(), a);
            std::fill(in.max.begin(), in.max.end(), b);
            std::fill(in.step.begin(), in.step.end(), st);
        }
        // What is drawn later lies on top, so axes behind the lines are drawn here and all others
        // after the lines.
        if (drawAxes && behind) DrawTheMultiLineAxes(in);
        std::vector<int32_t> drawOrder(static_cast<size_t>(W));
        if (legendOrder)
            drawOrder = LegendRankDrawOrder(c, d.objects, W, d.unique.get(), d.u);
        else
            FillInAndOrderIndexListIncreasing(drawOrder.data(), static_cast<int32_t>(W));
        // Procedure L: one line per object in its marker colour.
        for (const int32_t o : drawOrder) {
            const RGBColor colour = d.objects[o] ? GetObjectSymbolColor(d.objects[o]) : c.chart.controlColour;
            DrawTheObjectLine(c, port, d, o, colour, c.chart.frameLineThickness, [&](long p) {
                const long l = in.order[static_cast<size_t>(p)];
                return AxisFraction(in.values[l][o], in.min[static_cast<size_t>(l)], in.max[static_cast<size_t>(l)]);
            });
        }
        if (drawAxes && !behind) DrawTheMultiLineAxes(in);
    }
    FinishTheMultiLineDrawing(c, port, output, d, [](long, ObjectParameters*, int*, int*) {});
}

namespace {

// ---- the band and similarity versions

// The second and third versions' transforms of "Use:" (2 standardised, 3 the logarithm,
// 4 ranks), then the ranges of what is drawn; no widening.
void TransformForTheLaterVersions(const MultiLineDrawing& d, int mode, std::vector<double>* min, std::vector<double>* max)
{
    if (mode >= 2 && mode <= 4) {
        char report[128] = {};
        PreProcessVectors(d.values, d.W, d.n, mode == 2 ? 2 : mode == 3 ? 6 : 12, report, sizeof report);
    }
    // No widening means that a constant variable keeps min equal to max. Both callers test for
    // that themselves and put its points at half height. In mode 1 the ranges stay as the caller
    // filled them.
    if (mode > 1)
        for (long l = 0; l < d.n; l++) {
            (*min)[static_cast<size_t>(l)] = CalculateMin(d.values[l], d.W);
            (*max)[static_cast<size_t>(l)] = CalculateMax(d.values[l], d.W);
        }
}

// The fonts and measures of the scales and names of the later versions; null fonts when
// either cannot be made (no scales, axes or names).
struct LaterVersionFonts {
    // Here hT is the height of the tick font, hN that of the name font and t the length of a tick
    // mark, all in pixels. The measures stay 0 if a font is missing, so Made() has to be asked
    // before they are used.
    std::unique_ptr<BxFontDescription> name, tick;
    int hT = 0, hN = 0, t = 0;
    bool Made() const { return name && tick; }
};

// Leaves the name font set in the port. The tick length is the width of an A, taken from the tick
// font for the band chart and from the name font for the similarity chart, hence the two tests on
// version between the SetFont calls.
LaterVersionFonts MakeTheLaterVersionFonts(ChartContext& c, GraphicsPort* port, int version)
{
    SpiderAxisProperty& s = c.chart.spiderAxis;
    LaterVersionFonts f;
    f.name.reset(new (std::nothrow) BxFontDescription(s.nameFont, static_cast<BXFontStyle>(s.nameFontStyle),
                                                      s.nameTextSize, &s.nameColour));
    f.tick.reset(new (std::nothrow) BxFontDescription(s.scaleFont, GetFontStyleFromInteger(s.scaleFontStyle),
                                                      s.scaleTextSize, &s.scaleColour));
    if (!f.Made()) return f;
    port->SetFont(f.tick.get());
    f.hT = port->GetStringHeight("A");
    if (version == 2) f.t = port->GetStringWidth("A");
    port->SetFont(f.name.get());
    f.hN = port->GetStringHeight("A");
    if (version == 3) f.t = port->GetStringWidth("A");
    return f;
}

// The percent scale of a band or panel from b to b + H at x = -0.2, with its labels.
void DrawThePercentScale(ChartContext& c, GraphicsPort* port, const LaterVersionFonts& f, double b, double H,
                         bool labels)
{
    SpiderAxisProperty& s = c.chart.spiderAxis;
    port->PenThickness(s.axisLineThickness, s.axisLineThickness);
    port->RGBForeColor(&s.axisColour);
    port->SetFont(f.tick.get());
    port->PortMoveto(-0.2, b);
    port->Drawto(-0.2, b + H);
    for (double at : {b, b + H / 2, b + H}) {
        port->PortMoveto(-0.2, at);
        port->lineR(-f.t, 0);
    }
    if (!labels) return;
    // The width of a zero is the space between label and tick. With a zero of 6 pixels, "50%" of
    // 22 and a tick of 8, the label starts 36 pixels left of the scale, so all three end at the
    // same distance from it.
    const int zero = port->GetStringWidth("0");
    // The last column lowers each label by a share of its height: 0% stands on its tick, 50% is
    // centred on it and 100% hangs below it. All three thus stay within their own band and do not
    // run into the scale of the next one.
    const struct {
        const char* text;
        double at;
        int down;
    } marks[] = {{"0%", b, 0}, {"50%", b + H / 2, static_cast<int>(f.hT * 0.5)}, {"100%", b + H, f.hT}};
    for (const auto& m : marks) {
        port->PortMoveto(-0.2, m.at);
        port->moveR(-(zero + port->GetStringWidth(m.text) + f.t), m.down);
        port->DrawCharStr(m.text);
    }
}

// The variable axes of a band or panel, the middle tick on the last.
void DrawTheBandAxes(ChartContext& c, GraphicsPort* port, const LaterVersionFonts& f, long n, double b,
                     double H)
{
    SpiderAxisProperty& s = c.chart.spiderAxis;
    if (!s.showScaleValues) return;
    port->PenThickness(255, 255);
    port->RGBForeColor(&s.axisColour);
    for (long p = 0; p < n; p++) {
        const double x = static_cast<double>(p);
        port->PortMoveto(x, b);
        port->Drawto(x, b + H);
        for (double at : {b, b + H}) {
            port->PortMoveto(x, at);
            port->lineR(f.t, 0);
        }
        if (p == n - 1) {
            port->PortMoveto(x, b + H / 2);
            port->lineR(f.t, 0);
        }
    }
}

// The variable names at 45 degrees above the top or below the bottom.
void DrawTheLaterVersionNames(ChartContext& c, GraphicsPort* port, const LaterVersionFonts& f,
                              const MultiLineDrawing& d, const std::vector<int32_t>& order, bool above)
{
    SpiderAxisProperty& s = c.chart.spiderAxis;
    for (long p = 0; p < d.n; p++) {
        // Names are stored by list position, so they go through order and follow the axes when the
        // similarity chart rearranges them.
        const long l = order[static_cast<size_t>(p)];
        const char* name = d.variableNames && d.variableNames[l] ? d.variableNames[l] : "";
        port->RGBTextColor(&s.axisColour);
        port->PenThickness(s.axisLineThickness, s.axisLineThickness);
        port->SetFont(f.name.get());
        port->SetTextRotationAngle(0);
        // Height 1 is the top of the uppermost band or panel and 0 the foot of the lowest, so the
        // names appear once for the whole chart and not once per band.
        if (above) {
            port->PortMoveto(static_cast<double>(p), 1);
            port->moveR(static_cast<long>(f.hN * 0.5), -f.hN);
        } else {
            // The same placement as for the angled names of the first chart: the text starts lower
            // left and rises to end under its axis.
            const long sh = std::lround(port->GetStringWidth(name) * std::sin(45 * M_PI / 180));
            port->PortMoveto(static_cast<double>(p), 0);
            port->moveR(static_cast<long>(0.5 * f.hN - sh), f.hN + sh);
        }
        port->SetTextRotationAngle(45);
        port->DrawCharStr(name);
        port->SetTextRotationAngle(0);
    }
}

// The world of the later versions, with room for the percent scales at x = -0.2.
void SetTheLaterVersionWorld(ChartContext& c, GraphicsPort* port, long n)
{
    // The border is a share of the width including the 0.2 for the scale: 5 axes with a border of
    // 0.1 give a reach of 0.42 and a world from -0.62 to 4.42.
    const double reach = (n - 1 + 0.2) * c.chart.borderX, my = c.chart.borderY;
    port->World(-0.2 - reach, -my, (n - 1) + reach, 1 + my);
}

// Box 0 means the variable names in both later charts; from box 1 on each has its own meanings, so
// a number must be read through the enum of the chart being drawn.
enum LaterBox { kLaterNames = 0, kBandLabels = 1, kBandNamesAbove = 2, kBandOwnScale = 3 };
enum SimilarityBox { kSimilarityNamesAbove = 1, kSimilarityCommon = 2, kReferenceLook = 3, kFromTheMean = 4 };

// The start value for a search of minima, and its negative for maxima. Where it survives the
// search, the group had no defined value for that variable, and the band chart then uses the
// middle.
constexpr double kNoBandValueYet = 1.7976931348623156e306;

}  // namespace

// Stacks one band per distinct marker look, the first group at the bottom, and draws in each the
// lines of the objects with that look. The bands share the ranges of the variables unless each is
// to have its own scale.
void DrawTheBandChart(ChartContext& c, GraphicsPort* port)
{
    const ChartOutput output = c.output;
    if (!port || !c.chart.dataView) return;
    c.services.DiscardTheScreenHitList(output);
    MultiLineDrawing d;
    if (!StartTheMultiLineDrawing(c, port, output, 2, &d)) return;
    SeriesHitListRelease release{c, d.hits};
    const long n = d.n, W = d.W;
    std::vector<double> min(static_cast<size_t>(n), 0), max(static_cast<size_t>(n), 1);
    double *lo = nullptr, *hi = nullptr;
    if (d.data->GetActualMinMaxValues(&lo, &hi) && lo && hi)
        for (long l = 0; l < n; l++) {
            min[static_cast<size_t>(l)] = lo[l];
            max[static_cast<size_t>(l)] = hi[l];
        }
    BeginTheMultiLineWorld(c, port, n);
    // Has to follow BeginTheMultiLineWorld, whose narrower world it replaces.
    SetTheLaterVersionWorld(c, port, n);
    auto box = [&c](int k) { return c.services.GetPallettesCheckBoxValue(k) != 0; };
    RepairSpiderScaleSettings(&c.chart.spiderAxis);
    if (W > 0 && d.unique && d.values) {
        std::vector<int32_t> order(static_cast<size_t>(n));
        FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(n));
        TransformForTheLaterVersions(d, c.services.GetPallettesPopupMenuValue(0), &min, &max);
        // G bands and G - 1 gaps fill 0 .. 1, each gap (s + 0.001) % of a band.
        const long G = d.u;
        // The height of a band measured in gaps. The 0.001 keeps the division possible with the
        // slider at 0, where the gaps all but vanish.
        const double r = 100 / (c.services.GetPallettesSliderValue(0) + 0.001);
        // Three bands with the slider at 25 give r = 4, a band height h of 1 / 3.5 = 0.286 and a
        // gap g of 0.071; three bands and two gaps add up to 1.
        const double h = 1 / (G + (G - 1) / r), g = h / r;
        SpiderAxisProperty& s = c.chart.spiderAxis;
        if (s.backdrop) {
            port->PenThickness(255, 255);
            // Fills the gaps, not the bands: each polygon reaches from the top of band j to the
            // foot of band j + 1 and from the percent scale to the last axis. A single band has no
            // gap and so no backdrop.
            for (long j = 0; j + 1 < G; j++) {
                const double top = j * (h + g) + h;
                if (!port->InsertPolygonInStream()) break;
                port->PortMoveto(-0.2, top);
                port->Drawto(static_cast<double>(n - 1), top);
                port->Drawto(static_cast<double>(n - 1), (j + 1) * (h + g));
                port->Drawto(-0.2, (j + 1) * (h + g));
                port->Drawto(-0.2, top);
                port->ClosePolygon();
                port->FillPolygon(&s.backdropColour, nullptr);
                port->DeletePolygon();
            }
        }
        const bool ownScale = box(kBandOwnScale);
        for (long j = 0; j < G; j++) {
            ObjectParameters* R = d.unique[j];
            if (!R) continue;
            // An object belongs to the band if colour, symbol and size all equal those of the
            // group's representative. As the groups are the distinct looks, each object falls into
            // one band and is drawn once, which keeps the hit list at n entries per object.
            auto member = [&](long k) {
                ObjectParameters* o = d.objects[k];
                if (!o) return false;
                const RGBColor own = GetObjectSymbolColor(o), group = GetObjectSymbolColor(R);
                return EqualColor(&own, &group) && GetEditableSymbol(o) == GetEditableSymbol(R) &&
                       GetEditableSymbolSize(o) == GetEditableSymbolSize(R);
            };
            // Copied afresh for every band, so that the narrowed ranges of one group do not carry
            // over to the next.
            std::vector<double> bmin = min, bmax = max;
            if (ownScale) {
                std::fill(bmin.begin(), bmin.end(), kNoBandValueYet);
                std::fill(bmax.begin(), bmax.end(), -kNoBandValueYet);
                for (long k = 0; k < W; k++)
                    if (member(k))
                        for (long l = 0; l < n; l++)
                            if (d.values[l][k] != UNDEFINED_VALUE) {
                                bmin[static_cast<size_t>(l)] = std::min(bmin[static_cast<size_t>(l)], d.values[l][k]);
                                bmax[static_cast<size_t>(l)] = std::max(bmax[static_cast<size_t>(l)], d.values[l][k]);
                            }
            }
            // With three bands of 0.286 and gaps of 0.071 the bands start at 0, 0.357 and 0.714.
            const double bottom = j * (h + g);
            for (long k = 0; k < W; k++) {
                if (!member(k)) continue;
                DrawTheObjectLine(c, port, d, static_cast<int32_t>(k), GetObjectSymbolColor(d.objects[k]),
                                  c.chart.frameLineThickness, [&](long p) {
                                      // The axis position p indexes ranges and values directly,
                                      // because the band chart never rearranges its axes.
                                      const double a = bmin[static_cast<size_t>(p)], b = bmax[static_cast<size_t>(p)];
                                      // Catches a constant variable, one without any value in the
                                      // group and one whose minimum is undefined; their points are
                                      // put at half the height of the band.
                                      const bool flat = a == b || a == kNoBandValueYet || a == UNDEFINED_VALUE;
                                      return bottom + (flat ? 0.5 : AxisFraction(d.values[p][k], a, b)) * h;
                                  });
            }
        }
        const LaterVersionFonts f = MakeTheLaterVersionFonts(c, port, 2);
        if (c.chart.axes2DDrawn && f.Made()) {
            for (long j = 0; j < G; j++) {
                DrawThePercentScale(c, port, f, j * (h + g), h, box(kBandLabels));
                DrawTheBandAxes(c, port, f, n, j * (h + g), h);
            }
            if (box(kLaterNames)) DrawTheLaterVersionNames(c, port, f, d, order, box(kBandNamesAbove));
        }
    }
    FinishTheMultiLineDrawing(c, port, output, d, [](long, ObjectParameters*, int*, int*) {});
}


// Splits the objects by their distance from a reference object, or from the mean profile, into a
// near panel above and a far panel below, and draws the lines of each panel from the farthest to
// the nearest. Distances, scales and the order of the axes all rest on the values after the
// transform, so that step comes first.
void DrawTheSimilarityChart(ChartContext& c, GraphicsPort* port)
{
    const ChartOutput output = c.output;
    if (!port || !c.chart.dataView) return;
    c.services.DiscardTheScreenHitList(output);
    MultiLineDrawing d;
    if (!StartTheMultiLineDrawing(c, port, output, 3, &d)) return;
    SeriesHitListRelease release{c, d.hits};
    const long n = d.n, W = d.W;
    std::vector<double> min(static_cast<size_t>(n), 0), max(static_cast<size_t>(n), 1);
    double *lo = nullptr, *hi = nullptr, *polishedLo = nullptr, *polishedHi = nullptr, *steps = nullptr;
    if (d.data->GetActualMinMaxValues(&lo, &hi) && lo && hi)
        for (long l = 0; l < n; l++) {
            min[static_cast<size_t>(l)] = lo[l];
            max[static_cast<size_t>(l)] = hi[l];
        }
    // These ranges replace the actual ones where the data arrays supply them. Either kind gives
    // way to freshly computed ranges when a transform is chosen.
    if (d.data->GetPolishedMinMaxAndStepValues(&polishedLo, &polishedHi, &steps) && polishedLo && polishedHi)
        for (long l = 0; l < n; l++) {
            min[static_cast<size_t>(l)] = polishedLo[l];
            max[static_cast<size_t>(l)] = polishedHi[l];
        }
    BeginTheMultiLineWorld(c, port, n);
    SetTheLaterVersionWorld(c, port, n);
    auto box = [&c](int k) { return c.services.GetPallettesCheckBoxValue(k) != 0; };
    RepairSpiderScaleSettings(&c.chart.spiderAxis);
    // Looks up the array position of the reference, which is known only by its view row. If that
    // row is not among the defined ones, r stays -1 and neither axes nor lines are drawn.
    long r = -1;
    for (long k = 0; d.rows && k < W && r < 0; k++)
        if (d.rows[k] == d.reference) r = k;
    if (W > 0 && d.unique && d.values && r >= 0) {
        TransformForTheLaterVersions(d, c.services.GetPallettesPopupMenuValue(0), &min, &max);
        if (box(kSimilarityCommon)) {
            const double a = *std::min_element(min.begin(), min.end()), b = *std::max_element(max.begin(), max.end());
            std::fill(min.begin(), min.end(), a);
            std::fill(max.begin(), max.end(), b);
        }
        // The distances from the reference, or from the mean profile.
        const bool fromMean = box(kFromTheMean);
        std::vector<double> mean(static_cast<size_t>(n));
        for (long l = 0; fromMean && l < n; l++) mean[static_cast<size_t>(l)] = CalculateMean(d.values[l], W);
        // The menu counts from 1, the distance measures from 0.
        const int measure = c.services.GetPallettesPopupMenuValue(1) - 1;
        std::vector<double> distance(static_cast<size_t>(W), 0);
        // Taken from the transformed values and not from their heights on the axes, so a common
        // scale changes the picture but not which objects are near. The reference gets distance 0
        // without a call.
        for (long k = 0; k < W; k++)
            distance[static_cast<size_t>(k)] =
                fromMean ? GetDistanceBetweenObjects(k, d.values, mean.data(), n, measure)
                         : (k == r ? 0 : GetDistanceBetweenObjects(k, r, d.values, n, measure));
        std::vector<int32_t> byDistance(static_cast<size_t>(W));
        SortDPFVectorIndex(distance.data(), byDistance.data(), static_cast<int32_t>(W));
        // The axes in the reference's order of values, when asked once.
        std::vector<int32_t> order(static_cast<size_t>(n));
        FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(n));
        // Sorts the axes by the reference's values: 5, 1, 3 give the order 1, 2, 0. The new order
        // is also passed to the services, and the request is cleared below so that it acts on one
        // drawing only.
        if (c.pass.actionRequests->multiLine == 1) {
            std::vector<double> referenceValues(static_cast<size_t>(n));
            for (long l = 0; l < n; l++) referenceValues[static_cast<size_t>(l)] = d.values[l][r];
            SortDPFVectorIndex(referenceValues.data(), order.data(), static_cast<int32_t>(n));
            std::vector<long> wide(order.begin(), order.end());
            c.services.ReorderVariableNameListForSpiderChart(wide.data(), n);
        }
        c.pass.actionRequests->multiLine = 0;
        // The slider is a percentage of all objects, rounded down: 25 of 90 objects gives 22. The
        // reference takes up one of these places although it is drawn separately, which leaves 21
        // others in the near panel.
        const long K = static_cast<long>(c.services.GetPallettesSliderValue(0) * W * 0.01);
        // The far panel covers 0 .. 0.475 and the near one 0.525 .. 1, with a gap of 0.05 between
        // them.
        constexpr double kPanel = 0.475, kNear = 0.525;
        const LaterVersionFonts f = MakeTheLaterVersionFonts(c, port, 3);
        if (c.chart.axes2DDrawn && f.Made()) {
            for (double bottom : {0.0, kNear}) {
                DrawThePercentScale(c, port, f, bottom, kPanel, true);
                DrawTheBandAxes(c, port, f, n, bottom, kPanel);
            }
            if (box(kLaterNames)) DrawTheLaterVersionNames(c, port, f, d, order, box(kSimilarityNamesAbove));
        }
        // Every object line of both panels passes through here; offset is the foot of the panel.
        // Halfway up its range a value stands at 0.525 + 0.2375 = 0.7625 in the near panel.
        auto drawIn = [&](int32_t o, double offset, const RGBColor& colour, int pen) {
            DrawTheObjectLine(c, port, d, o, colour, pen, [&](long p) {
                const long l = order[static_cast<size_t>(p)];
                const double a = min[static_cast<size_t>(l)], b = max[static_cast<size_t>(l)];
                return offset + (a == b ? kPanel / 2 : kPanel * (d.values[l][o] - a) / (b - a));
            });
        };
        auto colourOf = [&](int32_t o) {
            return d.objects[o] ? GetObjectSymbolColor(d.objects[o]) : c.chart.controlColour;
        };
        const int pen = c.chart.frameLineThickness;
        // Far panel, then near, each from the farthest to the nearest; the reference object
        // once, last in the near panel, thicker.
        for (long place = W - 1; place >= K && place >= 0; place--) {
            const int32_t o = byDistance[static_cast<size_t>(place)];
            // The reference is left out of both loops and drawn after them, so it appears in the
            // near panel even when the slider gives K = 0. Drawing it here as well would put its
            // points into the hit list twice.
            if (!fromMean && o == r) continue;
            drawIn(o, 0, colourOf(o), pen);
        }
        for (long place = std::min(K, W) - 1; place >= 0; place--) {
            const int32_t o = byDistance[static_cast<size_t>(place)];
            if (!fromMean && o == r) continue;
            drawIn(o, kNear, colourOf(o), pen);
        }
        if (!fromMean) {
            // One step thicker than the other lines, 1 becoming 2 and 3 becoming 4; a thickness of
            // 200 or more becomes 2 instead.
            const int thicker = pen >= 200 ? 2 : pen + 1;
            drawIn(static_cast<int32_t>(r), kNear, box(kReferenceLook) ? c.chart.controlColour : colourOf(r), thicker);
        } else {
            // The mean profile over the near panel, without entries.
            const int lineType = c.chart.frameLineType;
            port->PenThickness(pen + 1, pen + 1);
            port->RGBForeColor(&c.chart.controlColour);
            // Stays false until a first usable mean is found, as a segment needs a point to start
            // from. An undefined mean is passed over and the next segment bridges it: with the
            // third of four missing, the line runs 1 to 2 and then 2 to 4.
            bool open = false;
            double px = 0, py = 0;
            for (long p = 0; p < n; p++) {
                const long l = order[static_cast<size_t>(p)];
                const double m = mean[static_cast<size_t>(l)];
                if (m == UNDEFINED_VALUE || !std::isfinite(m)) continue;
                const double a = min[static_cast<size_t>(l)], b = max[static_cast<size_t>(l)];
                const double y = kNear + (a == b ? kPanel / 2 : kPanel * (m - a) / (b - a));
                if (open) {
                    port->StartStackingLineDrawingCommands(px, py);
                    port->StackNewLineNode(static_cast<double>(p), y);
                    // The profile is drawn even when the object lines are switched off, then
                    // without a dash mask. It adds nothing to the hit list, whose n entries per
                    // object would otherwise no longer hold.
                    port->DrawPolyLine(lineType == kNoSeriesLine ? nullptr : SeriesDashMask(c, lineType));
                }
                open = true;
                px = static_cast<double>(p);
                py = y;
            }
        }
    }
    BXVirtualDataBase* view = c.chart.dataView;
    const bool localMarkers = c.services.LocalMarkersAreInUse() == 1;
    // Unless local markers are in use, the discs are sized by the marker the view gives for the
    // row. A negative result leaves the number and size of the object's own record in place.
    FinishTheMultiLineDrawing(c, port, output, d, [&](long row, ObjectParameters*, int* number, int* size) {
        RGBColor colour{};
        int marker = 0, markerSize = 0;
        if (!localMarkers && view->GetOriginColorAndMarkerForObject(row, &colour, &marker, &markerSize) >= 0) {
            *number = marker;
            *size = markerSize;
        }
    });
}


