// The X-Y scatter (chart 24): one marker per object at its X and Y, with lines and areas
// through the points, group hulls, error bars, fits, labels, selection halos and the legend
// of the object groups. The core also draws the cells of the matrix scatter.
//
// The core in order: world with margins; axes by drawing mode; clip to the plot; object
// groups; area; halos of selected visible objects; lines; error bars; markers (filling the
// hit list); labels; fits; legend. Lines and areas go through the frame's clipped and
// thinned tracing, so points far off the axes never reach the pixel arithmetic.
#include "charts/scatter/ScatterCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartContextArrays.h"
#include "charts/common/SeriesChartPasses.h"

#include "charts/common/ChartDrawerFrame.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/ConvexHull.h"
#include "platform/core/Geometry.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <map>
#include <memory>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kNoLineType = 25;

// What the marker and halo passes need of a row record, read once with its look: the
// record's name is shown, it is shown as a label rather than a marker, it is selected and
// active (its halo is drawn). The visible bit is added when the pixels are known.
constexpr uint8_t kVisible = 1, kVisibleNamed = 2, kVisibleAsLabel = 4, kVisibleWithHalo = 8;

uint8_t TheRecordsBits(const ObjectParameters* o)
{
    if (!o) return 0;
    uint8_t bits = 0;
    if (HasObjectBits(o, kObjectNameToBeDrawnBit)) {
        bits |= kVisibleNamed;
        if (GetObjectConnectionType(o) >= 6 && GetObjectConnectionType(o) <= 12) bits |= kVisibleAsLabel;
    }
    constexpr uint16_t kSelectedAndActive = kObjectSelectedBit | kObjectActiveBit;
    if ((GetObjectFlags(o) & kSelectedAndActive) == kSelectedAndActive) bits |= kVisibleWithHalo;
    return bits;
}

// A marker as drawn: its number, size and colour.
struct MarkerLook {
    int marker = 0, size = 0;
    RGBColor colour = {0, 0, 0};
    bool operator==(const MarkerLook& o) const
    {
        return marker == o.marker && size == o.size && colour.red == o.colour.red &&
               colour.green == o.colour.green && colour.blue == o.colour.blue;
    }
};

// The distinct looks in order of first appearance, each object's entry among them. Most
// neighbours share a look, so the last one answers them without the map.
class MarkerLooks {
public:
    uint32_t Of(const MarkerLook& look)
    {
        if (!looks.empty() && look == looks[last]) return last;
        const uint64_t key = static_cast<uint64_t>(static_cast<uint16_t>(look.marker)) |
                             static_cast<uint64_t>(static_cast<uint16_t>(look.size)) << 16 |
                             static_cast<uint64_t>(look.colour.red) << 32 |
                             static_cast<uint64_t>(look.colour.green) << 48;
        auto range = index.equal_range(key);
        for (auto at = range.first; at != range.second; ++at)
            if (looks[at->second] == look) return last = at->second;
        last = static_cast<uint32_t>(looks.size());
        looks.push_back(look);
        index.emplace(key, last);
        return last;
    }
    const MarkerLook& operator[](uint32_t k) const { return looks[k]; }
    size_t size() const { return looks.size(); }

private:
    std::vector<MarkerLook> looks;
    std::unordered_multimap<uint64_t, uint32_t> index;
    uint32_t last = 0;

public:
    // An entry of its own, found by no look-up.
    uint32_t Apart(const MarkerLook& look)
    {
        looks.push_back(look);
        return static_cast<uint32_t>(looks.size() - 1);
    }
};

// A per-object table each entry of which is written before it is read, made without
// clearing: a million rows' tables cleared at every redraw cost about what filling them does.
template <typename T> class RowTable {
public:
    void Make(size_t n)
    {
        entries.reset(new T[n]);
        count = n;
    }
    size_t size() const { return count; }
    T* data() { return entries.get(); }
    T& operator[](size_t i) { return entries[i]; }
    const T& operator[](size_t i) const { return entries[i]; }

private:
    std::unique_ptr<T[]> entries;
    size_t count = 0;
};

// One drawn object's group and marker as the core uses them.
struct ScatterGroups {
    std::vector<int32_t> group;          // per object (NumberTheObjects fills it)
    std::vector<RGBColor> colour;        // per group number
    std::vector<std::vector<long>> members;
    RowTable<uint32_t> lookOf;           // per object: its entry of looks
    MarkerLooks looks;
    std::vector<int32_t> groupOfLook;    // local markers: the group of each look
    RowTable<uint8_t> bits;              // per object: what TheRecordsBits answers
    std::vector<long> lookIndex;         // per group number: its entry of the line look table
    bool numbered = true;                // group filled (local markers: from the looks, on demand)
    bool listed = false;                 // members filled (only the group lines and hulls read them)

    const MarkerLook& LookOf(size_t i) const { return looks[lookOf[i]]; }

    // Each object's group number: with local markers the group of its look; once.
    void NumberTheObjects()
    {
        if (numbered) return;
        numbered = true;
        group.resize(lookOf.size());
        for (size_t i = 0; i < lookOf.size(); i++) group[i] = groupOfLook[lookOf[i]];
    }

    // Each group's members in object order, from the group numbers; once.
    void ListTheMembers()
    {
        if (listed) return;
        listed = true;
        NumberTheObjects();
        std::vector<size_t> sizes(members.size(), 0);
        for (int32_t k : group)
            if (static_cast<size_t>(k) < sizes.size()) sizes[static_cast<size_t>(k)]++;
        for (size_t k = 0; k < members.size(); k++) members[k].reserve(sizes[k]);
        for (size_t i = 0; i < group.size(); i++)
            if (static_cast<size_t>(group[i]) < members.size())
                members[static_cast<size_t>(group[i])].push_back(static_cast<long>(i));
    }
};

bool InRange(const DFPRect& w, double x, double y)
{
    return x >= w.left && x <= w.right && y >= w.bottom && y <= w.top;
}

const char* DashMask(ChartContext& ctx, int lineType)
{
    if (lineType < 1 || lineType > 24) return nullptr;
    return ctx.services.GetPointerToLineTypeCharArray(lineType - 1);
}


// Data-source groups: a group is a source, numbered by the source's number. The tables are
// sized by the largest number + 1, so that a source numbered beyond the count of distinct
// sources still gets its own lines, hull and colour.
bool AssignTheDataSourceGroups(BXVirtualDataBase* view, ObjectParameters** objects, const int32_t* arrayIndex,
                               long count, ScatterGroups* g)
{
    g->group.assign(static_cast<size_t>(count), 0);
    g->lookOf.Make(static_cast<size_t>(count));
    g->bits.Make(static_cast<size_t>(count));
    int32_t largest = 0;
    for (long i = 0; i < count; i++) {
        MarkerLook look;
        int source = view ? view->GetOriginColorAndMarkerForObject(arrayIndex[i], &look.colour, &look.marker, &look.size)
                          : 0;
        if (source < 0 || source > 65535) source = 0;
        g->group[static_cast<size_t>(i)] = source;
        g->lookOf[static_cast<size_t>(i)] = g->looks.Of(look);
        g->bits[static_cast<size_t>(i)] = objects ? TheRecordsBits(objects[i]) : 0;
        largest = std::max(largest, source);
    }
    g->colour.assign(static_cast<size_t>(largest) + 1, RGBColor{0, 0, 0});
    g->members.assign(static_cast<size_t>(largest) + 1, {});
    for (long i = 0; i < count; i++) {
        const auto k = static_cast<size_t>(g->group[static_cast<size_t>(i)]);
        if (g->members[k].empty()) g->colour[k] = g->LookOf(static_cast<size_t>(i)).colour;
        g->members[k].push_back(i);
    }
    g->lookIndex.resize(g->members.size());
    for (size_t k = 0; k < g->lookIndex.size(); k++) g->lookIndex[k] = static_cast<long>(k % 256);
    g->listed = true;
    return true;
}

// Local-marker groups: one per combination of marker, size and colour, numbered in order
// of first appearance (unique holds one representative each); an object matching none
// stays in group 0. Each object draws its own marker; a group's look is the place of its
// representative in the local-marker list (0 when it is not there). Both lookups go
// through maps, so many distinct markers cost no more than a sort; the walk over the
// objects reads each record once, for its look and its flags.
void AssignTheLocalMarkerGroups(ObjectParameters** objects, long count, ObjectParameters** unique, long uniqueCount,
                                SearchableBxNamedObjectList* markerList, ScatterGroups* g)
{
    auto lookOf = [](const ObjectParameters* o) {
        return MarkerLook{GetEditableSymbol(o), GetEditableSymbolSize(o), GetObjectSymbolColor(o)};
    };
    const auto n = static_cast<size_t>(uniqueCount);
    g->lookOf.Make(static_cast<size_t>(count));
    g->bits.Make(static_cast<size_t>(count));
    g->colour.assign(n, RGBColor{0, 0, 0});
    g->members.assign(n, {});
    g->lookIndex.assign(n, 0);
    std::unordered_map<const void*, long> listed;
    for (int32_t e = 0; markerList && e < markerList->Howmany(); e++)
        listed.emplace(markerList->GetPointerToDataAbsolutePos(e), e % 256);
    // The unique looks are entered first; each keeps the first group of its look.
    for (size_t k = 0; k < n; k++) {
        if (!unique[k]) continue;
        g->colour[k] = GetObjectSymbolColor(unique[k]);
        const uint32_t entry = g->looks.Of(lookOf(unique[k]));
        if (entry >= g->groupOfLook.size()) g->groupOfLook.resize(entry + 1, -1);
        if (g->groupOfLook[entry] < 0) g->groupOfLook[entry] = static_cast<int32_t>(k);
        if (!markerList) {
            g->lookIndex[k] = static_cast<long>(k % 256);
        } else if (auto at = listed.find(unique[k]); at != listed.end()) {
            g->lookIndex[k] = at->second;
        }
    }
    // An object without a record draws marker 0 at size 0 in black, in group 0 whatever
    // group that look has.
    uint32_t none = 0;
    bool haveNone = false;
    constexpr long kAhead = 16;  // records are read ahead of the walk, as the row walks do
    for (long i = 0; i < count; i++) {
        const auto at = static_cast<size_t>(i);
        if (i + kAhead < count) __builtin_prefetch(objects[i + kAhead]);
        const ObjectParameters* o = objects[i];
        if (o) {
            g->lookOf[at] = g->looks.Of(lookOf(o));
        } else {
            if (!haveNone) none = g->looks.Apart(MarkerLook{});
            haveNone = true;
            g->lookOf[at] = none;
        }
        g->bits[at] = TheRecordsBits(o);
    }
    // Looks met only among the objects (records of no unique style) stay in group 0.
    g->groupOfLook.resize(g->looks.size(), -1);
    for (int32_t& k : g->groupOfLook) k = std::max(k, 0);
    g->numbered = false;
}

void PolishThePolygon(GraphicsPort* port, const std::vector<DFPXYPoint>& v, bool smooth)
{
    port->PortMoveto(v[0].x, v[0].y);
    for (size_t i = 1; i < v.size(); i++) port->Drawto(v[i].x, v[i].y);
    port->Drawto(v[0].x, v[0].y);
    if (smooth) port->SmoothPolyLineBuilder(6);
}

// A group's convex hull (its points copied, since the hull shifts tied coordinates), the
// world size of one pixel at the group's first point as the tolerances.
bool HullOfGroup(GraphicsPort* port, double** arrays, const std::vector<long>& members, std::vector<DFPXYPoint>* out)
{
    std::vector<double> x, y;
    for (long i : members)
        if (std::isfinite(arrays[0][i]) && std::isfinite(arrays[1][i])) {
            x.push_back(arrays[0][i]);
            y.push_back(arrays[1][i]);
        }
    if (x.size() < 3) return false;
    // The tolerances at the group's first point that converts to pixels safely (on a
    // logarithmic axis a pixel's world size depends on where it is taken).
    const DFPRect box = SafeDrawingBox(port);
    size_t at = 0;
    while (at + 1 < x.size() && !InRange(box, x[at], y[at])) at++;
    double dx = 0, dy = 0;
    if (InRange(box, x[at], y[at])) WorldSizeOfOnePixelAt(port, x[at], y[at], &dx, &dy);
    long corners = 0;
    DFPXYPoint* hull = Get_Convex_Hull(x.data(), y.data(), static_cast<long>(x.size()), &corners, dx, dy);
    if (!hull) return false;
    std::vector<double> hx(static_cast<size_t>(corners)), hy(static_cast<size_t>(corners));
    for (long i = 0; i < corners; i++) {
        hx[static_cast<size_t>(i)] = hull[i].x;
        hy[static_cast<size_t>(i)] = hull[i].y;
    }
    DisposePtr(reinterpret_cast<Ptr>(hull));
    if (corners < 2) return false;
    // Hull corners are already a pixel apart; clip only.
    if (!ThinTheAreaVertices(port, hx.data(), hy.data(), corners, out, false)) {
        // Two corners (all points on a line) still make a visible outline.
        if (corners == 2) {
            *out = {{hx[0], hy[0]}, {hx[1], hy[1]}};
            return true;
        }
        return false;
    }
    return true;
}

void PrepareTheIntegrationVectors(ChartContext& ctx, double** arrays, const std::vector<int32_t>& order,
                                  ObjectParameters** objects, long count, const DFPRect& world)
{
    std::vector<long> wide(order.begin(), order.end());
    ctx.services.CreateVectorsForNumericalIntegration(arrays[0], arrays[1], wide.data(), objects, count, world.left, world.right);
}

}  // namespace

long VariableNamingTheLocalMarkerGroups(const ChartContext& ctx)
{
    if (ctx.chart.nameVariable != -1) return ctx.chart.nameVariable;
    return ctx.mirrors.markerGroupVariable >= 0 ? ctx.mirrors.markerGroupVariable : -1;
}

void NewBinaryScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ binary scatter without viewer", &NewBinaryScatter, depth, flags, device);
}

namespace {

// What the screen and the output drawings share once their frame has made the port: the
// picks and data checked, the port moved onto the chart, the ranges, the core. On screen
// the hit list is the viewer's and missing picks or data post their pane condition; in
// print, pictures, PDF and copies the hit list is a scratch one freed here, and nothing a
// later click reads is recorded.
void DrawTheScatterChart(ChartContext& ctx, GraphicsPort* port)
{
    const ChartOutput output = ctx.output;
    if (!port || !ctx.chart.dataView) return;
    int32_t picks[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
    if (!OpenTheChartDrawing(ctx, picks, 2, output, port)) return;
    // The drawing only reads its arrays (fits, hulls, areas and medians take copies).
    const ChartContextArraysToRead arrays(ctx, picks, 2, port);
    DefinedDataArrays* data = arrays.Get();
    if (!data) return;
    ctx.services.MoveThePortOntoTheChart(port, output);
    BinaryChartRanges r;
    ctx.services.ObtainTheBinaryChartRanges(data, output, &r);
    const long count = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(count, output);
    if (hits && count > 0 &&
        !DrawTheBinaryScatter(ctx, port, r.xMin, r.xMax, r.yMin, r.yMax, r.xStep, r.yStep, "Helvetica",
                              static_cast<BXFontStyle>(0), 10, data->GetTheObjectList(), data->GetDefinedDFPArrays(),
                              data->GetDefinedArrayIndex(), data->GetDefinedObjectNames(), r.drawingMode, hits,
                              count, data, output == ChartOutput::Screen ? 1 : 0))
        SendCharMessage("Plot failed");
    ctx.services.ReleaseTheChartHitList(hits);
}

}  // namespace

void NewBinaryScatter(ChartContext& context)
{
    DrawTheChartOnScreen(context, [](ChartContext& c, GraphicsPort* port) { DrawTheScatterChart(c, port); });
}

void NewBinaryScatterPrintOrPict(ChartContext& context)
{
    DrawTheChartForPrint(context, [](ChartContext& c, GraphicsPort* port) { DrawTheScatterChart(c, port); });
}

int DrawTheBinaryScatter(ChartContext& ctx, GraphicsPort* port, double xMin, double xMax, double yMin,
                                                 double yMax, double xStep, double yStep, const char* fontName,
                                                 BXFontStyle style, int textSize, ObjectParameters** objects,
                                                 double** arrays, int32_t* arrayIndex, char** names, int drawingMode,
                                                 ShortXYVectorWithDataPointer* hitList, long count,
                                                 DefinedDataArrays* data, int recordAxisRectangles)
{
    const int32_t type = ctx.chart.chartType;
    BXVirtualDataBase* view = ctx.chart.dataView;
    // Print, picture, PDF and copy drawings leave every one-shot request to the screen.
    const bool output = ctx.output != ChartOutput::Screen;
    // 1. World with the plot margins; a scatter in a chart group takes the group's.
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    const bool thematic = type == bxBinaryScatterID && (*ctx.pass.thematicMarginFractionX) >= 0;
    const double fx = thematic ? (*ctx.pass.thematicMarginFractionX) : ctx.chart.borderX;
    const double fy = thematic ? (*ctx.pass.thematicMarginFractionY) : ctx.chart.borderY;
    const double mx = (xMax - xMin) * fx, my = (yMax - yMin) * fy;
    port->World(xMin - mx, yMin - my, xMax + mx, yMax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont(fontName);
    port->SetFontStyle(style);
    port->SetTextSize(textSize);

    // 2. Axes by drawing mode.
    AxisProperty* axes = ctx.services.CurrentAxis();
    char* xName = view ? view->GetPointerToVariableName(ctx.chart.picks[0]) : nullptr;
    char* yName = view ? view->GetPointerToVariableName(ctx.chart.picks[1]) : nullptr;
    if (drawingMode == 0) {
        if (ctx.chart.axes2DDrawn) {
            port->DrawXYAxis(xMin, yMin, xMax, yMax, xStep, yStep);
            port->SetFont(fontName);
            port->SetFontStyle(style);
            port->SetTextSize(textSize);
            port->DrawXYAxisLabels(xMin, yMin, xMax, yMax, xStep, yStep, xName, yName);
        }
    } else if (axes) {
        if (ctx.chart.axes2DDrawn) {
            if (drawingMode == 1000) {
                // The cell shows its data in the frame without axes of its own.
                int states[4] = {0, 0, 0, 0};
                axes->SetAxisStateForAllAxisAndReturnPreviousState(&states[0], &states[1], &states[2], &states[3]);
                port->DrawXYAxis(axes);
                axes->SetAxisStateForAllAxisAndReturnPreviousState(&states[0], &states[1], &states[2], &states[3]);
            } else {
                port->DrawXYAxis(axes);
            }
            if (drawingMode == 200 && type == bxTheMatrixScatterID && ctx.services.GetPallettesPopupMenuValue(2) == 2)
                port->DrawLowerXVariableNameInCentre(axes);
        }
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    }
    // 3. The axes just drawn become click targets.
    if (recordAxisRectangles) ctx.services.BuildAxisRectangles(port, xMin, yMin, xMax, yMax);
    if (drawingMode == 100 || drawingMode == 200) {
        port->EndDrawing();
        return 1;
    }

    // 5. Clip and world rectangles; a point is in range inside the world rectangle.
    port->SetPortATSUMode(0);
    port->PenThickness(1, 1);
    Rect clip{};
    DFPRect world{yMax, yMin, xMin, xMax};
    if (drawingMode != 0 && axes) {
        port->FillInAxisClipQuickDrawRect(axes, &clip, &world);
    } else {
        port->GetRectFromWorldCoordinates(xMin, yMin, xMax, yMax, &clip);
    }
    if (world.top < world.bottom) std::swap(world.top, world.bottom);
    if (world.right < world.left) std::swap(world.left, world.right);

    // 6. The clip regions must exist for the drawing to go on.
    RgnHandle saved = NewRgn(), plot = NewRgn();
    if (!saved || !plot) {
        if (saved) DisposeRgn(saved);
        if (plot) DisposeRgn(plot);
        port->EndDrawing();
        return 0;
    }
    auto clipToPlot = [&]() {
        GetClip(saved);
        RectRgn(plot, &clip);
        SectRgn(plot, saved, plot);
        SetClip(plot);
        ctx.services.AddRectangeToCGClippingPath(&clip);
    };
    auto unclip = [&]() {
        SetClip(saved);
        ctx.services.RestoreCGGraphicsState();
    };

    // Filter regions drawn over the same two variables.
    ctx.services.DrawTheFilterRegionsInRegions(port, clip, saved, plot, xName, yName, "@ scatter regions without chart");

    // 7. Groups: by local marker when objects carry their own, else by data source.
    ScatterGroups groups;
    // The object indexes are read only for the names of the unique objects.
    std::vector<long> objectIndexes;
    if (VariableNamingTheLocalMarkerGroups(ctx) != -1) {
        objectIndexes.resize(static_cast<size_t>(count));
        for (long i = 0; i < count; i++) objectIndexes[static_cast<size_t>(i)] = arrayIndex ? arrayIndex[i] : i;
    }
    long uniqueCount = 0;
    int largestMarker = 0;
    ObjectParameters** unique =
        objects ? ctx.services.CreateListOfAllTheUniqueObjects(objects, count, objectIndexes.empty() ? nullptr : objectIndexes.data(),
                                                  &uniqueCount, &largestMarker)
                : nullptr;
    if (type == bxBinaryScatterID && unique) ctx.services.EnsureThatTheLocalMarkerListIsLongEnaugh(uniqueCount, unique);
    const bool local = ctx.services.LocalMarkersAreInUse() == 1 && unique && uniqueCount > 0;
    if (local)
        AssignTheLocalMarkerGroups(objects, count, unique, uniqueCount, ctx.chart.localMarkers[0], &groups);
    else
        AssignTheDataSourceGroups(view, objects, arrayIndex, count, &groups);
    if (local && (*ctx.pass.groupColourCopyRequest) && !output) {
        for (size_t g = 0; g < groups.colour.size(); g++) ctx.chart.binaryColour[g % 256] = groups.colour[g];
        (*ctx.pass.groupColourCopyRequest) = 0;
    }
    RGBColor selection = ctx.services.SeriesSelectionColour();

    // 8. and 18. Fits: per group or for the series, behind or in front of the data.
    auto fits = [&]() {
        Curve_Fit_Parameters& f = ctx.chart.curveFit;
        auto perGroup = [&]() {
            // The fits are made again only after a change; the group of every point is
            // handed over only then.
            if (!ctx.window.curveFitRefresh && !(*ctx.pass.refitPending)) return;
            groups.NumberTheObjects();
            std::vector<long> groupOf(groups.group.begin(), groups.group.end());
            std::vector<long> lookMap(groups.lookIndex.begin(), groups.lookIndex.end());
            lookMap.push_back(0);
            ctx.services.GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(arrays, count, 0, groupOf.data(),
                                                             static_cast<long>(groups.colour.size()),
                                                             groups.colour.data(), local ? lookMap.data() : nullptr);
        };
        auto forSeries = [&]() {
            long variables[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
            ctx.services.GenerateCurveFitIfRequired(arrays, 1, 1, count, 0, ctx.pass.equationCounters[1], variables, ctx.chart.picks[1]);
        };
        if (f.curveKindSource == 2 && f.refitAfterChanges) {
            char** names = data ? data->GetDefinedVariableNames() : nullptr;
            const int kind = names ? ctx.services.GetFirstTypeOfCurveFitFforThisPair(names[0], names[1]) : 0;
            if (kind != 0 && kind != 9) {
                const int32_t oldKind = f.curveKind, oldSource = f.curveKindSource;
                f.curveKind = kind;
                f.curveKindSource = 1;
                perGroup();
                f.curveKind = oldKind;
                f.curveKindSource = oldSource;
            }
        } else if (f.refitAfterChanges) {
            perGroup();
        } else {
            forSeries();
        }
        ctx.services.DrawCurveFits(xMin, xMax, yMin, yMax, port, 0);
    };
    if (ctx.chart.curveFit.fittedCurveStep) fits();

    // 9. Options.
    const bool smooth =
        (type == bxBinaryScatterID || type == bxTheMatrixScatterID) && ctx.services.GetPallettesCheckBoxValue(0) == 1;
    int lineMode = ctx.services.GetPallettesPopupMenuValue(0);
    const int areaMode = ctx.services.GetPallettesPopupMenuValue(1);
    if (areaMode > 1) lineMode = 1;
    bool markers = ctx.services.GetPallettesCheckBoxValue(type == bxTheMatrixScatterID ? 2 : 1) != 1;
    if (lineMode <= 1 && areaMode <= 1) markers = true;
    const int groupLineColour = ctx.services.GetPallettesPopupMenuValue(type == bxTheMatrixScatterID ? 4 : 2);

    std::vector<int32_t> xOrder(static_cast<size_t>(count)), yOrder;
    auto sortedBy = [&](int axis) {
        std::vector<int32_t> order(static_cast<size_t>(count));
        SortDPFVectorIndex(arrays[axis], order.data(), static_cast<int32_t>(count));
        return order;
    };
    auto look = [&](long k, int* thickness, const char** mask, RGBColor* colour, int* lineType) {
        const int i = static_cast<int>(k % 256);
        *thickness = ctx.chart.binaryLineType[i];
        *lineType = ctx.chart.binarySecondLineType[i];
        *mask = DashMask(ctx, *lineType);
        *colour = ctx.chart.binaryColour[i];
    };
    // A group's line pen: its look, in the group's own colour when `groupColour`; taken on
    // the port by takeThePen.
    struct GroupPen {
        int thickness = 1, lineType = 1;
        const char* mask = nullptr;
        RGBColor colour{};
    };
    auto groupPen = [&](size_t g, bool groupColour) {
        GroupPen pen;
        look(groups.lookIndex[g], &pen.thickness, &pen.mask, &pen.colour, &pen.lineType);
        if (groupColour) pen.colour = groups.colour[g];
        return pen;
    };
    auto takeThePen = [&](GroupPen& pen) {
        port->PenThickness(pen.thickness, pen.thickness);
        port->RGBForeColor(&pen.colour);
    };

    // The pen of the vectors from the origin and of the lines through the group centres:
    // the chart's drawing-tool line, whose colour also outlines the filled areas.
    struct {
        int thickness = 1, lineType = 1;
        RGBColor colour{0, 0, 0};
    } vectorPen{ctx.chart.frameLineThickness, ctx.chart.frameLineType, ctx.chart.controlColour};

    // 10. Area.
    if (areaMode > 1 && areaMode <= 7) {
        clipToPlot();
        if (areaMode <= 6) {
            std::vector<int32_t> order;
            if (areaMode <= 3)
                order = sortedBy(0);
            else if (areaMode <= 5)
                order = sortedBy(1);
            else {
                order.resize(static_cast<size_t>(count));
                std::iota(order.begin(), order.end(), 0);
            }
            if ((areaMode == 2 || areaMode == 3) && (*ctx.pass.activeChart) && type == bxBinaryScatterID &&
                !output) {
                if (ctx.services.GetSelectedActionSelButton() > 1)
                    ctx.services.KillAnyVectorsForNumericalIntegration();
                else
                    PrepareTheIntegrationVectors(ctx, arrays, order, objects, count, world);
            }
            std::vector<double> px, py;
            for (int32_t i : order) {
                px.push_back(arrays[0][i]);
                py.push_back(arrays[1][i]);
            }
            if (!order.empty()) {
                const double fx = arrays[0][order.front()], fy = arrays[1][order.front()];
                const double lx = arrays[0][order.back()], ly = arrays[1][order.back()];
                switch (areaMode) {
                case 2: px.insert(px.end(), {lx, fx}); py.insert(py.end(), {world.bottom, world.bottom}); break;
                case 3: px.insert(px.end(), {lx, fx}); py.insert(py.end(), {world.top, world.top}); break;
                case 4: px.insert(px.end(), {world.right, world.right}); py.insert(py.end(), {ly, fy}); break;
                case 5: px.insert(px.end(), {world.left, world.left}); py.insert(py.end(), {ly, fy}); break;
                default: break;
                }
            }
            std::vector<DFPXYPoint> v;
            if (ThinTheAreaVertices(port, px.data(), py.data(), static_cast<long>(px.size()), &v, true) &&
                port->InsertPolygonInStream()) {
                PolishThePolygon(port, v, smooth);
                port->ClosePolygon();
                port->SetRetainThePolyLineBuilderTo(1);
                RGBColor fill{};
                const std::unique_ptr<PatternMod> patternMod = TheChosenFillPattern(ctx.services, &fill);
                port->RGBForeColor(&fill);
                port->FillPolygon(patternMod.get());
                port->RGBForeColor(&vectorPen.colour);
                port->PenThickness(255, 255);
                port->DrawPolygonOutline();
                port->SetRetainThePolyLineBuilderTo(0);
                port->DeletePolygon();
            }
        } else {
            groups.ListTheMembers();
            for (size_t g = 0; g < groups.members.size(); g++) {
                std::vector<DFPXYPoint> v;
                if (groups.members[g].size() <= 2 || !HullOfGroup(port, arrays, groups.members[g], &v)) continue;
                if (port->InsertPolygonInStream()) {
                    PolishThePolygon(port, v, smooth);
                    port->ClosePolygon();
                    port->FillPolygon(&groups.colour[g], static_cast<PatternMod*>(nullptr), ctx.mirrors.opacities[0]);
                    port->DeletePolygon();
                }
                GroupPen pen = groupPen(g, false);
                if (pen.lineType == kNoLineType) continue;
                takeThePen(pen);
                PolishThePolygon(port, v, smooth);
                port->DrawPolyLine(pen.mask);
            }
        }
        unclip();
    }

    // 11. Visibility: in range and inside the point rectangle.
    Rect pointRect = clip;
    if (type == bxTheMatrixScatterID && ctx.services.GetPallettesCheckBoxValue(3) == 1) {
        InsetRect(&pointRect, 1, 1);
    } else {
        pointRect.top -= 3;
        pointRect.left -= 3;
        pointRect.bottom += 2;
        pointRect.right += 2;
    }
    // Every point is mapped in one call (a point outside the world saturates harmlessly);
    // only the visible ones are used. The rectangle test is PtInRect's: bottom and right
    // exclusive, on the pixel clamped to 16 bits.
    // The visible entry of an object keeps its record's bits (read with the groups), so the
    // passes below read no record.
    RowTable<int> ph, pv;
    ph.Make(static_cast<size_t>(count));
    pv.Make(static_cast<size_t>(count));
    RowTable<uint8_t>& visible = groups.bits;
    port->GetIntegerCoordinatesOfPoints(arrays[0], arrays[1], count, ph.data(), pv.data());
    for (long i = 0; i < count; i++) {
        const auto k = static_cast<size_t>(i);
        const int h = std::clamp(ph[k], -32768, 32767), v = std::clamp(pv[k], -32768, 32767);
        const bool in = InRange(world, arrays[0][i], arrays[1][i]) && v >= pointRect.top && v < pointRect.bottom &&
                        h >= pointRect.left && h < pointRect.right;
        visible[k] = in ? static_cast<uint8_t>(visible[k] | kVisible) : 0;
    }

    // On screen only what the update can change is painted: an update after a selection
    // of a few points repaints those, not a million markers (every point still joins the
    // hit list below).
    const ThePaintedArea painted(ctx);

    // 12. Halos of the selected visible objects, in one colour so they batch. The records'
    // flags were read with the groups (nothing between there and the labels writes one).
    port->RGBForeColor(&selection, 0.6f);
    OnePerPixelInALook halos(pointRect);
    for (long i = 0; i < count; i++) {
        const auto k = static_cast<size_t>(i);
        if ((visible[k] & (kVisible | kVisibleWithHalo)) != (kVisible | kVisibleWithHalo)) continue;
        const MarkerLook& look = groups.LookOf(k);
        SymbolMod* m = GetMarkerForPort(look.marker, port);
        if (!m) continue;
        halos.Look(m, look.size, selection);
        if (!halos.First(ph[k], pv[k])) continue;
        Rect r{};
        m->FillInSymbolLocation(ph[k], pv[k], look.size, &r);
        if (!painted.Reaches(r)) continue;
        port->PaintCircleWithFixedTransparency(&r);
    }

    // 13. Spoke defaults, applied once per chart and marked in entry 255.
    if ((lineMode == 11 || lineMode == 12) && ctx.chart.binaryLineType[255] != 6) {
        ctx.chart.binaryLineType[255] = 6;
        for (int i = 0; i < 255; i++) {
            ctx.chart.binarySecondLineType[i] = 1;
            ctx.chart.binaryLineType[i] = 255;
        }
    }

    // 14. Lines.
    if (lineMode <= 0) lineMode = 4;
    if (lineMode >= 2 && lineMode <= 4 && count > 1) {
        clipToPlot();
        std::vector<int32_t> order;
        if (lineMode == 2)
            order = sortedBy(0);
        else if (lineMode == 3)
            order = sortedBy(1);
        else {
            order.resize(static_cast<size_t>(count));
            std::iota(order.begin(), order.end(), 0);
        }
        if (lineMode == 2 && (*ctx.pass.activeChart) && type == bxBinaryScatterID && !output) {
            if (ctx.services.GetSelectedActionSelButton() > 1)
                ctx.services.KillAnyVectorsForNumericalIntegration();
            else
                PrepareTheIntegrationVectors(ctx, arrays, order, objects, count, world);
        }
        int thickness = 1, lineType = 1;
        const char* mask = nullptr;
        RGBColor colour{};
        look(0, &thickness, &mask, &colour, &lineType);
        if (lineType != kNoLineType) {
            port->PenThickness(thickness, thickness);
            port->RGBForeColor(&colour);
            ThinnedPolyline line(port, mask);
            for (int32_t i : order)
                if (InRange(world, arrays[0][i], arrays[1][i])) line.Add(arrays[0][i], arrays[1][i]);
        }
        unclip();
    } else if (lineMode >= 5 && lineMode <= 7 && count > 1) {
        clipToPlot();
        groups.ListTheMembers();
        for (size_t g = 0; g < groups.members.size(); g++) {
            std::vector<long> members = groups.members[g];
            if (members.empty()) continue;
            const int axis = lineMode == 5 ? 0 : 1;
            if (lineMode != 7)
                std::stable_sort(members.begin(), members.end(),
                                 [&](long a, long b) { return arrays[axis][a] < arrays[axis][b]; });
            GroupPen pen = groupPen(g, false);
            if (pen.lineType == kNoLineType) continue;
            takeThePen(pen);
            ThinnedPolyline line(port, pen.mask);
            for (long i : members) line.Add(arrays[0][i], arrays[1][i]);
        }
        unclip();
    } else if (lineMode == 10) {
        clipToPlot();
        groups.ListTheMembers();
        for (size_t g = 0; g < groups.members.size(); g++) {
            std::vector<DFPXYPoint> v;
            if (groups.members[g].size() <= 2 || !HullOfGroup(port, arrays, groups.members[g], &v)) continue;
            GroupPen pen = groupPen(g, groupLineColour == 1);
            if (pen.lineType == kNoLineType) continue;
            takeThePen(pen);
            PolishThePolygon(port, v, smooth);
            port->DrawPolyLine(pen.mask);
        }
        unclip();
    } else if ((lineMode == 8 || lineMode == 9) && xMin <= 0 && 0 <= xMax && yMin <= 0 && 0 <= yMax) {
        // Vectors from the origin, which lies within the axis ranges (not merely within
        // their offsets), so both ends convert safely.
        port->PenThickness(vectorPen.thickness, vectorPen.thickness);
        port->RGBForeColor(&vectorPen.colour);
        int oh = 0, ov = 0;
        port->GetIntegerCoordinates(0, 0, &oh, &ov);
        for (long i = 0; i < count; i++) {
            if (!visible[static_cast<size_t>(i)]) continue;
            const int h = ph[static_cast<size_t>(i)], v = pv[static_cast<size_t>(i)];
            if (lineMode == 9) {
                ctx.services.DrawConnectionArrow(port, oh, ov, h, v, 2, vectorPen.thickness);
            } else {
                ThinnedPolyline line(port, DashMask(ctx, vectorPen.lineType));
                line.Add(0, 0);
                line.Add(arrays[0][i], arrays[1][i]);
            }
        }
    } else if (lineMode >= 11 && lineMode <= 14) {
        clipToPlot();
        groups.ListTheMembers();
        // Each group's centre: its mean (11, 13) or its median of x and of y (12, 14), the
        // median only for groups of more than two points.
        const bool median = lineMode == 12 || lineMode == 14;
        ThinnedPolyline* centres = nullptr;
        if (lineMode >= 13) {
            port->PenThickness(vectorPen.thickness, vectorPen.thickness);
            port->RGBForeColor(&vectorPen.colour);
            centres = new (std::nothrow) ThinnedPolyline(port, DashMask(ctx, vectorPen.lineType));
        }
        for (size_t g = 0; g < groups.members.size(); g++) {
            const std::vector<long>& members = groups.members[g];
            if (members.empty() || (median && members.size() <= 2)) continue;
            double cx = 0, cy = 0;
            if (median) {
                std::vector<double> xs, ys;
                for (long i : members) {
                    xs.push_back(arrays[0][i]);
                    ys.push_back(arrays[1][i]);
                }
                auto mid = [](std::vector<double>& v) {
                    std::sort(v.begin(), v.end());
                    const size_t n = v.size();
                    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
                };
                cx = mid(xs);
                cy = mid(ys);
            } else {
                for (long i : members) {
                    cx += arrays[0][i];
                    cy += arrays[1][i];
                }
                cx /= static_cast<double>(members.size());
                cy /= static_cast<double>(members.size());
            }
            if (centres) {
                centres->Add(cx, cy);
                continue;
            }
            GroupPen pen = groupPen(g, groupLineColour == 1);
            takeThePen(pen);
            // A line type without a dash mask strokes the spokes solid.
            for (long i : members) {
                ThinnedPolyline spoke(port, pen.mask);
                spoke.Add(cx, cy);
                spoke.Add(arrays[0][i], arrays[1][i]);
            }
        }
        delete centres;
        unclip();
    }

    // 15. Error bars of the one Y series on the shared X column.
    long series[1] = {ctx.chart.picks[1]};
    ctx.services.DrawErrorBars(0, 2, ctx.chart.picks[0], series, 1, data, port, &clip);

    // 16. Markers and the hit list. The marker is fetched again only when its number
    // changes, so markers of one style reach the page as one batch.
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    SymbolMod* marker = nullptr;
    int markerNumber = -1;
    uint32_t lookNumber = UINT32_MAX;
    const MarkerLook* runLook = nullptr;
    int reach = 0;
    OnePerPixelInALook markersOnPixels(pointRect);
    // The objects whose names are shown, in hit-list order, for the labels after the markers.
    std::vector<long> labelled;
    for (long i = 0; i < count; i++) {
        const auto k = static_cast<size_t>(i);
        if (!visible[k]) continue;
        if (!hitList->AddNewPair(ph[k], pv[k], static_cast<int32_t>(i), arrayIndex ? arrayIndex[i] : 0,
                                 objects ? objects[i] : nullptr))
            SendCharMessage("could not add pair");
        else if ((visible[k] & kVisibleNamed) && names && names[i])
            labelled.push_back(i);
        // As WillObjectBeDrawnAsALabelRatherThenSymbol answers (read with the halos).
        if (!markers || (visible[k] & kVisibleAsLabel)) continue;
        // A run of one look asks for its marker and starts its pixel run once.
        if (groups.lookOf[k] != lookNumber || !marker) {
            lookNumber = groups.lookOf[k];
            runLook = &groups.LookOf(k);
            if (runLook->marker != markerNumber || !marker) {
                markerNumber = runLook->marker;
                marker = GetMarkerForPort(markerNumber, port);
            }
            if (marker) markersOnPixels.Look(marker, runLook->size, runLook->colour);
        }
        if (!marker) continue;
        if (!markersOnPixels.First(ph[k], pv[k])) continue;
        Rect r{};
        marker->FillInSymbolLocation(ph[k], pv[k], runLook->size, &r);
        reach = std::max({reach, ph[k] - r.left, r.right - ph[k], pv[k] - r.top, r.bottom - pv[k]});
        if (!painted.Reaches(r)) continue;
        RGBColor colour = runLook->colour;
        marker->DrawSymbol(ph[k], pv[k], runLook->size, &colour);
    }

    // What a redraw of changed points must cover around each (the reach plus the margin of
    // anti-aliasing and outline the painted area allows).
    if (!output && (*ctx.pass.activeChart)) (*ctx.pass.markerReach) = reach > 0 ? reach + 2 : 0;

    // 17. Labels of the objects whose names are shown, at their places in the hit list.
    for (long i : labelled) {
        const auto k = static_cast<size_t>(i);
        ctx.services.DrawObjectLabel(static_cast<int16_t>(ph[k]), static_cast<int16_t>(pv[k]), names[i], objects[i], port, nullptr);
    }

    // 18. Fits in front of the data.
    port->RGBForeColor(&black);
    port->SetFontStyle(style);
    port->SetTextSize(textSize);
    port->PenThickness(1, 1);
    port->SetFont(fontName);
    if (!ctx.chart.curveFit.fittedCurveStep) fits();

    // 19. Legend of the object groups: the local markers or the data sources. The box is
    // measured from its corner, drawn moved by the global offset, and stays where it was
    // measured. The drawn flag says whether a legend was drawn.
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    DisposeRgn(saved);
    DisposeRgn(plot);
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
        delete[] unique;
        return 1;
    }
    DrawTheGroupLegendOfTheScatter(ctx, port, unique, uniqueCount, largestMarker, ctx.services.LocalMarkersAreInUse() == 1);
    delete[] unique;
    return 1;
}

int DrawTheGroupLegendOfTheScatter(ChartContext& ctx, GraphicsPort* port, ObjectParameters** unique, long uniqueCount,
                                   int largestMarker, int localMarkers, const ChartGroupLegendPlace* place)
{
    const ChartGroupLegendPlace at = place ? *place : ChartGroupLegendPlace{};
    const int slot = at.legend == 1 ? 1 : 0;
    BXVirtualDataBase* view = ctx.chart.dataView;
    RGBColor black{0, 0, 0};
    ViewerStandardLegendProperty& legend = ctx.chart.standardLegend;
    longRect& rect = ctx.chart.legendRect[slot];
    auto keepItemHeight = [&](int index, long itemHeight) {
        if (index >= 0 && index < 2) ctx.chart.legendItemSize[index] = static_cast<int32_t>(itemHeight);
    };
    int drawn = 0;
    auto drawTheLegend = [&](auto measure, auto draw) {
        auto* copy = new (std::nothrow) GraphicsPort(port);
        if (!copy) return;
        rect.right = rect.left + 80;
        long width = 0, height = 0;
        measure(copy, &width, &height);
        rect.right = rect.left + static_cast<int32_t>(width);
        rect.bottom = rect.top + static_cast<int32_t>(height);
        longRect shown = ShowTheLegendOnThePort(copy, rect, ctx.pass.globalOffset);
        draw(copy, &shown);
        copy->EndDrawing();
        ctx.services.ForgetThePort(copy);
        delete copy;
        ctx.pass.legendDrawn[slot] = 1;
        drawn = 1;
    };
    const auto legendStyle = static_cast<BXFontStyle>(legend.textStyle);
    if (localMarkers) {
        const int list = at.markerList == 1 ? 1 : 0;
        const int kept = !unique || !ctx.chart.localMarkers[list] ? 0
                         : list == 1                          ? ctx.services.EnsureThatTheLocalMarkerListIsLongEnaugh2(uniqueCount, unique)
                                                              : ctx.services.EnsureThatTheLocalMarkerListIsLongEnaugh(uniqueCount, unique);
        // The list may be renewed while it is made long enough: read it afterwards.
        SearchableBxNamedObjectList* names = ctx.chart.localMarkers[list];
        if (kept && names)
            drawTheLegend(
                [&](GraphicsPort* copy, long* width, long* height) {
                    long itemHeight = 0;
                    LocalMarkerLegendPreProcess(names, uniqueCount, largestMarker, width, height, 0, 0,
                                                legend.fontName, legendStyle, legend.textSize, &rect, ctx.services.GetWindowPtr(),
                                                copy, &itemHeight);
                    keepItemHeight(at.itemHeight, itemHeight);
                },
                [&](GraphicsPort* copy, longRect* shown) {
                    DrawLocalMarkerGroupNameAndSymbol(names, unique, uniqueCount, largestMarker, -1, &black, shown,
                                                      ctx.services.GetWindowPtr(), copy, &legend, slot == 1 ? 2 : 1,
                                                      ctx.chart.orderMaps[std::clamp(at.groupOrder, 0, 6)]);
                });
        return drawn;
    }
    SearchableBxNamedObjectList* sources = view ? view->CreateNamelistForActiveOriginDataSourceNames() : nullptr;
    const long n = sources ? sources->Howmany() : 0;
    if (n > 0) {
        std::vector<RGBColor> colours(static_cast<size_t>(n));
        std::vector<unsigned short> numbers(static_cast<size_t>(n));
        std::vector<short> sizes(static_cast<size_t>(n));
        int largest = 0;
        for (long k = 0; k < n; k++) {
            int m = 0, size = 0;
            view->GetOriginColorAndMarkerForActiveStateDatasource(k, &colours[static_cast<size_t>(k)], &m, &size);
            numbers[static_cast<size_t>(k)] = static_cast<unsigned short>(m);
            sizes[static_cast<size_t>(k)] = static_cast<short>(size);
            largest = std::max(largest, size);
        }
        drawTheLegend(
            [&](GraphicsPort* copy, long* width, long* height) {
                long itemHeight = 0;
                DataSourceOriginNameAndSymbolPreProcess(sources, width, height, 0, 0, legend.fontName, legendStyle,
                                                        legend.textSize, &rect, ctx.services.GetWindowPtr(), copy, &itemHeight,
                                                        largest);
                keepItemHeight(at.itemHeight >= 0 ? 0 : -1, itemHeight);
            },
            [&](GraphicsPort* copy, longRect* shown) {
                DrawDataSourceOriginNameAndSymbol(sources, colours.data(), numbers.data(), sizes.data(), largest, -1,
                                                  &black, shown, ctx.services.GetWindowPtr(), copy, &legend, slot == 1 ? 2 : 1,
                                                  ctx.chart.orderMaps[std::clamp(at.sourceOrder, 0, 6)]);
            });
    }
    delete sources;
    return drawn;
}
