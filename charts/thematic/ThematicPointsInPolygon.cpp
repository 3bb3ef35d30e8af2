// The points-in-polygon frequency map (chart 103): the rows of two numeric variables as
// points over a base map of polygons, each polygon filled by how many points fall in it (or
// their share, the selected ones, their share of the polygon, or points per unit area), with
// the points as markers, halos and labels when asked and a colour bar.
//
// A point belongs to the first polygon of the pick order whose even-odd test holds it,
// tested on the polygon's defined nodes without the drawing's pixel thinning, so counts,
// stored values and memberships are the same on screen, in print and at every zoom. The
// store requests are served by the active chart's screen drawing, one a drawing: the values
// first; a membership request pending beside them waits for the next drawing.
#include "charts/thematic/ThematicPointsInPolygon.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/thematic/PolygonColumnPairs.h"
#include "charts/thematic/PolygonMeasures.h"
#include "charts/thematic/ThematicMapFrame.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/polygon/PlainPolygon.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace thematic_points_in_polygon {

// The minimum starts above and the maximum below ordinary data, so the first value compared
// replaces both. While nothing has been compared, the minimum stays greater than the maximum,
// which ColourIndex treats as having no range.
constexpr double kUnsetMinimum = 1.7976931348623156e306, kUnsetMaximum = -1.7976931348623156e306;

// The measure of pop-up 0's item.
int MeasureOfItem(int item)
{
    // Measure 1 means no counting: the map shows outlines only and gets no colour bar. Items not
    // listed here fall back to it. The numbers returned are those CountThePoints and
    // TitleOfMeasure switch on.
    switch (item) {
    case 3: return 3;
    case 4: return 2;
    case 5: return 5;
    case 6: return 4;
    case 8: return 6;
    default: return 1;
    }
}

const char* TitleOfMeasure(int measure)
{
    switch (measure) {
    case 3: return "Frequency";
    case 2: return "Frequency (% of Total)";
    case 5: return "No. of Selected Data Points in Polygon";
    case 4: return "Percent Selected Data Points in Polygon";
    case 6: return "Point Density";
    default: return "";
    }
}

// Points counted per polygon: the first polygon of the pick order that holds a point takes it.
struct PolygonCounts {
    // Both lists run parallel to the polygons. The first holds the number in the units of the
    // chosen measure, which picks the fill colour; the second holds the plain number of selected
    // points.
    std::vector<double> value, selected;
    std::vector<int32_t> polygonOf;   // per point, -1 for none
};

// Goes through the polygons in pick order and, for each, through the points not yet taken. vMin
// and vMax are only widened, so the caller must pass them at their unset values. The result is
// false only when the lists cannot be allocated, and then no point has been counted.
bool CountThePoints(DefinedDataArraysForPoly* polygons, long k, const double* px, const double* py,
                    ObjectParameters** objects, long n, int measure, PolygonCounts* out, double* vMin, double* vMax)
{
    try {
        out->value.assign(static_cast<size_t>(k), 0.0);
        out->selected.assign(static_cast<size_t>(k), 0.0);
        out->polygonOf.assign(static_cast<size_t>(n), -1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Unbounded ranges in the order top, bottom, left, right: the counting wants the nodes of
    // polygons outside the frame too, and does not look at the visible flag.
    const DFPRect everything{HUGE_VAL, -HUGE_VAL, -HUGE_VAL, HUGE_VAL};
    thematic::DefinedPoints nodes;
    for (long i = 0; i < k; ++i) {
        double count = 0, selected = 0, area = 0;
        // A polygon with fewer than three defined nodes takes no points but still gets the value
        // 0, which counts towards the minimum and maximum. The upper limit keeps the node count
        // within the int that PlainPolygon is given.
        if (thematic::ReadTheDefinedPoints(polygons, i, everything, &nodes) && nodes.x.size() > 2 &&
            nodes.x.size() <= static_cast<size_t>(INT32_MAX)) {
            PlainPolygon polygon(nodes.x.data(), nodes.y.data(), static_cast<int>(nodes.x.size()), 0);
            // The extremals have to be filled before the loop, whose box test reads them for each
            // remaining point.
            polygon.FillInExtremals();
            area = polygon.GetPolygonArea();
            for (long j = 0; j < n; ++j) {
                // A point lying in both polygon 0 and polygon 2 was marked by polygon 0 and is
                // skipped here, so no point is counted twice.
                if (out->polygonOf[static_cast<size_t>(j)] != -1) continue;
                const double x = px[j], y = py[j];
                // The box first: most points of a large map lie outside most polygons.
                if (x < polygon.xMin || x > polygon.xMax || y < polygon.yMin || y > polygon.yMax) continue;
                if (!polygon.IsPointInPolygon(x, y)) continue;
                count += 1;
                if (objects && objects[j] && IsSelected(objects[j])) selected += 1;
                // The index of the column pair, which ServeTheRequests later uses to look up the
                // polygon's name.
                out->polygonOf[static_cast<size_t>(j)] = static_cast<int32_t>(i);
            }
        }
        double v = count;
        // With 200 points, 50 of them in the polygon, 10 of those selected and an area of 25,
        // measure 2 gives 25, measure 4 gives 20, measure 5 gives 10 and measure 6 gives 2. Points
        // outside every polygon still count in n, so the shares of measure 2 can add up to less
        // than 100. An empty polygon or one without area gives 0 instead of a division by zero.
        switch (measure) {
        case 2: v = n > 0 ? count * 100.0 / static_cast<double>(n) : 0; break;
        case 4: v = count > 0 ? selected * 100.0 / count : 0; break;
        case 5: v = selected; break;
        case 6: v = area > 0 ? count / area : 0; break;
        default: break;
        }
        out->value[static_cast<size_t>(i)] = v;
        out->selected[static_cast<size_t>(i)] = selected;
        *vMin = std::min(*vMin, v);
        *vMax = std::max(*vMax, v);
    }
    return true;
}

char* CopyOfText(const char* text)
{
    // Null text gives an empty string, so a null result can only mean that memory ran out. The
    // copy comes from malloc because the records' names are released with free.
    const size_t length = text ? std::strlen(text) : 0;
    auto* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy) return nullptr;
    if (length) std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

void FreeTheRecords(VoidPointerStack* list)
{
    // Empties the list before deleting it, since the stack holds plain pointers and the names
    // belong to the records. A null pointName is fine for free.
    void* item = nullptr;
    while (list->Pop(&item)) {
        auto* r = static_cast<PointInPolygonRecord*>(item);
        if (r) {
            std::free(r->polygonName);
            std::free(r->pointName);
        }
        std::free(r);
    }
    delete list;
}

// A list onto the viewer's queue as chart 103's; false (the list freed) when the queue holds
// another chart's lists or cannot take it.
bool QueueTheList(ViewerRequestsAndQueues& q, VoidPointerStack* list)
{
    if (!q.pendingWorksheets) q.pendingWorksheets = new (std::nothrow) VoidPointerStack;
    // The list changes hands here whatever the outcome: it is either on the queue or already
    // freed, so callers must not touch it afterwards.
    if (!q.pendingWorksheets || !q.pendingWorksheets->Push(list)) {
        FreeTheRecords(list);
        return false;
    }
    // The type is set only once a list is on the queue; ServeTheRequests compares it to tell whose
    // lists are waiting.
    q.pendingWorksheetChartType = bxPointFrequencyInPolygonID;
    return true;
}

PointInPolygonRecord* NewRecord(const char* polygonName)
{
    // The zeroed memory leaves pointName null and hasParameters 0 until the caller fills them in.
    auto* r = static_cast<PointInPolygonRecord*>(std::calloc(1, sizeof(PointInPolygonRecord)));
    if (!r) return nullptr;
    r->polygonName = CopyOfText(polygonName);
    if (!r->polygonName) {
        std::free(r);
        return nullptr;
    }
    // Numbers a request does not supply stay undefined: a value record has no x and y, a
    // membership record no value.
    r->x = r->y = r->value = UNDEFINED_VALUE;
    return r;
}

// One drawing of the map. Draw fills the members step by step and the other methods read them, so
// they rely on its order: columns, polygons, points, frame, counts, then painting. An object
// serves a single drawing.
class ThePointsMap {
public:
    ThePointsMap(ChartContext& context, GraphicsPort* p)
        : c(context), port(p), output(context.output), screen(context.output == ChartOutput::Screen),
          view(context.chart.dataView)
    {
    }
    void Draw();

private:
    void Tip(ViewerPaneErrorCondition condition)
    {
        // Output for print or file stays silent; only the screen shows the reason for an empty or
        // reduced map.
        if (screen) c.services.DrawViewerGraphPaneTips(condition, port);
    }
    void DrawThePolygons();
    void DrawThePoints(const Rect& clip, const DFPRect& world);
    void ServeTheRequests();
    void DrawTheColourBar();
    int ColourIndex(double value) const;

    ChartContext& c;
    GraphicsPort* port;
    ChartOutput output;
    bool screen;
    BXVirtualDataBase* view;
    // The selection list, released with delete[]; two entries, x and y, make one polygon.
    std::unique_ptr<long[]> columns;
    // count is the number of list entries and k the number of polygons, half of it.
    long count = 0, k = 0;
    std::unique_ptr<DefinedDataArraysForPoly> polygons;
    std::unique_ptr<DefinedDataArrays> points;
    long n = 0;
    // px, py and objects come from points and are used only while it is held; n is their common
    // length.
    double* px = nullptr;
    double* py = nullptr;
    ObjectParameters** objects = nullptr;
    int measure = 1;
    // counted becomes true only after CountThePoints succeeded, so it tells whether counts may be
    // indexed.
    bool markers = false, counted = false;
    thematic::ThematicMapFrame frame;
    PolygonCounts counts;
    double vMin = kUnsetMinimum, vMax = kUnsetMaximum;
    int legendKind = 0, logarithmic = 0;
    bool rangeColours = false;
    // Borrowed from the chart services for the length of Draw, which hands it back on leaving.
    ShortXYVectorWithDataPointer* hits = nullptr;
};

int ThePointsMap::ColourIndex(double value) const
{
    // When all polygons share one value there is no range to divide by, and each takes the last
    // colour of the table.
    if (!(vMin < vMax)) return 255;
    // On the even scale from 0 to 50, a value of 25 gives 127.5, cut to 127. The clamp below keeps
    // either way of indexing within the table's 0 to 255.
    const int index = rangeColours ? c.services.RecodeFractionalIndexForRangeColors(value, vMin, vMax)
                                   : static_cast<int>((value - vMin) / (vMax - vMin) * 255.0);
    return std::clamp(index, 0, 255);
}

void ThePointsMap::DrawThePolygons()
{
    const DFPRect ranges = frame.Ranges();
    thematic::DefinedPoints nodes;
    std::vector<DFPXYPoint> outline;
    for (long i = 0; i < k; ++i) {
        // Skips a polygon with no defined node inside the frame. Its count is kept, so it still
        // has a share in the colour range.
        if (!thematic::ReadTheDefinedPoints(polygons.get(), i, ranges, &nodes) || !nodes.visible) continue;
        port->PenThickness(255, 255);
        port->RGBForeColor(&c.chart.controlColour);
        if (!counted) {
            // An open line through the nodes: it closes where the data repeat the first node.
            ThinnedPolyline line(port, nullptr);
            for (size_t j = 0; j < nodes.x.size(); ++j) line.Add(nodes.x[j], nodes.y[j]);
            continue;
        }
        if (!thematic::ThinnedOutline(port, nodes, &outline) || !thematic::RecordTheOutline(port, outline)) continue;
        // The polygons are walked in the same order as in CountThePoints, so i finds the polygon's
        // own value.
        const RGBColor fill = c.chart.zMapColours[ColourIndex(counts.value[static_cast<size_t>(i)])];
        port->FillAndStrokePolygon(&fill, static_cast<PatternMod*>(nullptr), &c.chart.controlColour);
        // Removes the outline RecordTheOutline left in the port before the next one is recorded.
        port->DeletePolygon();
    }
}

void ThePointsMap::DrawThePoints(const Rect& clip, const DFPRect& world)
{
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, points.get(), 1);
    in.objectMarkers = true;
    in.world = world;
    // The hit rectangle reaches four pixels past the clip on each side: a top of 100 becomes 96.
    in.hitRect = Rect{static_cast<int16_t>(clip.top - 4), static_cast<int16_t>(clip.left - 4),
                      static_cast<int16_t>(clip.bottom + 4), static_cast<int16_t>(clip.right + 4)};
    // All points pass through before the halos, markers and labels are drawn by the one call that
    // follows. The index j is the row's place in the point arrays.
    for (long j = 0; j < n; ++j) PlotTheSeriesPoint(in, px[j], py[j], j);
    DrawTheSeriesHalosMarkersAndLabels(c, in);
}

void ThePointsMap::ServeTheRequests()
{
    if (!c.pass.actionRequests || !c.pass.requests) return;
    auto& r = *c.pass.actionRequests;
    // Request 0 asks for the value of each polygon, request 1 for the polygon each point lies in.
    if (!r.pointsInPolygon[0] && !r.pointsInPolygon[1]) return;
    ViewerRequestsAndQueues& q = *c.pass.requests;
    // The queue holds one chart type's records at a time: another's wait for its idle step.
    if (q.pendingWorksheets && q.pendingWorksheets->Howmany() > 0 &&
        q.pendingWorksheetChartType != bxPointFrequencyInPolygonID) {
        // The request flags stay set, so the redraw asked for here tries them again.
        q.redrawRequest = 1;
        return;
    }
    struct Names {
        char** list;
        long k;
        // The destructor frees the names on each way out of the function, including the early
        // returns.
        ~Names() { thematic::DeletePolygonNameList(list, k); }
    } names{thematic::CreatePolygonNamelistFromPolygonXYLongList(c, columns.get(), k), k};
    // Covers a name list that could not be made as well as a single missing name.
    auto nameOf = [&](long i) -> const char* { return names.list && names.list[i] ? names.list[i] : "O"; };
    if (r.pointsInPolygon[0]) {
        // Cleared before the work, so a request that fails for lack of memory is dropped and not
        // repeated at every redraw.
        r.pointsInPolygon[0] = 0;
        auto* list = new (std::nothrow) VoidPointerStack;
        if (!list) return;
        for (long i = 0; i < k; ++i) {
            PointInPolygonRecord* record = NewRecord(nameOf(i));
            // Running out of memory ends the list early; the records made so far are still queued.
            if (!record) break;
            record->value = counts.value[static_cast<size_t>(i)];
            // A record that was not pushed belongs to no list, so it is released here.
            if (!list->Push(record)) {
                std::free(record->polygonName);
                std::free(record);
                break;
            }
        }
        // The label names the measure of the queued values, so it changes only when the list was
        // accepted.
        if (QueueTheList(q, list))
            CopyTextWithinSize(q.thematicValueLabel, sizeof q.thematicValueLabel, TitleOfMeasure(measure));
        // The idle step makes one worksheet from the first list: the membership waits.
        if (r.pointsInPolygon[1]) q.redrawRequest = 1;
        return;
    }
    r.pointsInPolygon[1] = 0;
    if (counts.polygonOf.empty()) return;
    auto* list = new (std::nothrow) VoidPointerStack;
    if (!list) return;
    char** pointNames = points ? points->GetDefinedObjectNames() : nullptr;
    for (long j = 0; j < n; ++j) {
        const int32_t i = counts.polygonOf[static_cast<size_t>(j)];
        // Points that no polygon holds get no record.
        if (i < 0) continue;
        PointInPolygonRecord* record = NewRecord(nameOf(i));
        if (!record) break;
        if (objects && objects[j]) {
            // The parameters are copied by value, because the record waits on the queue after this
            // drawing's points are gone.
            record->parameters = *objects[j];
            record->hasParameters = 1;
        }
        // A point without a name keeps a null pointName; its record is queued all the same.
        record->pointName = pointNames && pointNames[j] ? CopyOfText(pointNames[j]) : nullptr;
        record->x = px[j];
        record->y = py[j];
        if (!list->Push(record)) {
            std::free(record->polygonName);
            std::free(record->pointName);
            std::free(record);
            break;
        }
    }
    // The result needs no check, as a refused list has already been freed and no label depends on
    // it.
    QueueTheList(q, list);
}

void ThePointsMap::DrawTheColourBar()
{
    // Measure 1 has no values to explain. Draw falls back to it when the points are lacking or
    // could not be counted.
    if (!c.chart.legendOn || measure <= 1) return;
    const char* title = TitleOfMeasure(measure);
    ColourBarEnds ends = TheColourBarEnds(vMin, vMax);
    TellTheLegendTheColourRange(c, vMin, vMax, logarithmic);
    // The bar is measured and drawn through a port of its own, made from the map's port.
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return;
    longRect& rect = c.chart.legendRect[0];
    // The height is measured at a provisional width of 80; the measured width replaces it below.
    rect.right = rect.left + 80;
    rect.bottom = rect.top + static_cast<int32_t>(GetColorBarHeaderHeight(title, &rect, c.services.GetWindowPtr(), copy,
                                                                          &c.chart.colorLegend,
                                                                          &c.mirrors.colourLegendExtras));
    view->SetDFPFormatForVariable(0L);
    rect.right = rect.left + static_cast<int32_t>(GetColorBarHeaderWidth(&rect, c.services.GetWindowPtr(), copy, title, ends.values,
                                                                        ends.shown, &c.chart.colorLegend,
                                                                        &c.mirrors.colourLegendExtras));
    longRect where = ShowTheLegendInThePass(copy, rect, screen, c.pass.globalOffset);
    // Output away from the screen writes the colour stripe's place into a throwaway rectangle, so
    // the one stored for the window stays as the screen drawing left it.
    Rect scratchStripe{};
    DrawColorBarHeader(title, ends.values, ends.shown, c.chart.zMapColours, &where, c.services.GetWindowPtr(), copy,
                       screen ? &c.chart.colourScaleLegendRect : &scratchStripe, &c.chart.colorLegend, 1,
                       &c.mirrors.colourLegendExtras);
    copy->EndDrawing();
    // The services must let go of the port before it is deleted, or they could be left with a
    // dangling pointer.
    c.services.ForgetThePort(copy);
    delete copy;
    c.pass.legendDrawn[0] = 1;
}

void ThePointsMap::Draw()
{
    // Pick 0 is the base map's variable; without it there is nothing to draw.
    if (!view || c.chart.picks[0] == -1) {
        Tip(PaneInsufficientSelections);
        return;
    }
    long* list = c.services.GetViewerToolsSelectionList(0, &count);
    if (!list || count <= 0) {
        delete[] list;
        Tip(PaneInsufficientSelections);
        return;
    }
    // This call can change both the list and its length, so columns takes ownership only after it.
    ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&list, &count);
    columns.reset(list);
    std::vector<int32_t> pairs(list, list + count);
    // At least two columns are needed, as a polygon takes one for x and one for y.
    polygons.reset(list && count >= 2 ? view->BuildDefinedDFPArraysForPoly(pairs.data(), count) : nullptr);
    if (!polygons) {
        Tip(PaneNoValidData);
        return;
    }
    // Six columns give three polygons.
    k = count / 2;
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    c.services.MoveThePortOntoTheChart(port, output);

    // The points, when a measure or the markers need them; their ranges join the map's.
    measure = MeasureOfItem(c.services.GetPallettesPopupMenuValue(0));
    markers = c.services.GetPallettesCheckBoxValue(0) == 1;
    const int32_t xPick = c.chart.picks[1], yPick = c.chart.picks[2];
    double grow[4] = {kUnsetMinimum, kUnsetMaximum, kUnsetMinimum, kUnsetMaximum};
    bool grown = false;
    // Points are fetched only when something will use them; a plain map without markers leaves the
    // picks for X and Y unread here.
    const bool pointsNeeded = measure > 1 || markers;
    const bool pointsWanted = xPick >= 0 && yPick >= 0 && pointsNeeded;
    if (pointsWanted) {
        int32_t request[2] = {xPick, yPick};
        points.reset(view->BuildDefinedDFPArrays(nullptr, -1, request, 2, 1, 1, c.chart.nameVariable));
        double** arrays = points ? points->GetDefinedDFPArrays() : nullptr;
        objects = points ? points->GetTheObjectList() : nullptr;
        n = points ? points->GetNumberOfDefinedObjects() : 0;
        if (!arrays || !arrays[0] || !arrays[1] || !objects || n <= 0) {
            // Resets everything together, so that a non-null points means px, py, objects and n
            // can all be used.
            points.reset();
            n = 0;
            objects = nullptr;
        } else {
            px = arrays[0];
            py = arrays[1];
            double *mins = nullptr, *maxs = nullptr;
            points->GetActualMinMaxValues(&mins, &maxs);
            if (mins && maxs) {
                // The order is the one Set expects: x min, x max, y min, y max.
                grow[0] = mins[0], grow[1] = maxs[0], grow[2] = mins[1], grow[3] = maxs[1];
                grown = true;
            }
        }
    }
    // Without points nothing can be counted, so the map falls back to outlines.
    if (!points) measure = 1;
    // The map alone, when the points were asked for (X or Y not picked, a text variable, or
    // no row defined in both), would look like a drawing that lost them: the pane says why.
    if (pointsWanted && !points) Tip(PaneNoValidData);
    else if (pointsNeeded && !pointsWanted) Tip(PaneInsufficientSelections);
    // The hit list of the last drawing answers no click on this one.
    hits = c.services.TheChartHitList(points ? n : 0, output);
    // Hands the hit list back on each exit from here on, including the early return when the frame
    // has nothing to show.
    struct HitsBack {
        ChartServices& services;
        ShortXYVectorWithDataPointer* list;
        ~HitsBack() { services.ReleaseTheChartHitList(list); }
    } hitsBack{c.services, hits};

    // Not one defined node of polygons or points: the frame would run from -1.8e306 to
    // 1.8e306 around nothing.
    if (!frame.Set(c, polygons.get(), count, 1, 3, grown ? grow : nullptr)) {
        // Nothing has to be closed on this way out, since BeginDrawing is called only in
        // SetTheWorld below.
        Tip(PaneNoValidData);
        return;
    }
    // Check box 3 is the borders box, as in the call to Set above; box 2, passed to DrawTheAxes,
    // switches the axes.
    frame.SetTheWorld(c, port, 3, c.chart.borderX, c.chart.borderY);
    frame.DrawTheAxes(c, port, 2, view->GetPointerToVariableName(c.chart.picks[0]),
                      xPick >= 0 ? view->GetPointerToVariableName(xPick) : nullptr);

    Rect clip{};
    DFPRect world = frame.Ranges();
    if (frame.axes && port->FillInAxisClipQuickDrawRect(frame.axes, &clip, &world)) {
        // The outlines are drawn with the thinnest pen.
        clip = thematic::TheOutlineClip(clip, 1);
        // Clips the polygons and points drawn from here to the RestoreCGGraphicsState below; the
        // two calls must stay paired.
        c.services.AddRectangeToCGClippingPath(&clip);
        if (measure > 1) {
            // Counting comes before the painting, because the fills need both the values and their
            // full range.
            counted = CountThePoints(polygons.get(), k, px, py, objects, n, measure, &counts, &vMin, &vMax);
            if (!counted) {
                // Undoes the choice of measure, so that the outlines are drawn unfilled and no
                // colour bar follows.
                measure = 1;
                vMin = kUnsetMinimum;
                vMax = kUnsetMaximum;
            }
        }
        double legendMin = 0, legendMax = 0;
        GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&c.chart.colorLegend, &c.mirrors.colourLegendExtras,
                                                          &legendMin, &legendMax, &legendKind, &logarithmic);
        const ViewerColorLegendPropertyExtrasForVersion2& extras = c.mirrors.colourLegendExtras;
        // Needs the final vMax, so it too has to wait for the counting. Range colours apply only
        // when the classes give at least one range.
        rangeColours = std::abs(legendKind) == 4 && GetNumRanges(extras.classStart, extras.classWidth, vMax) >= 1;
        // The polygons go first, because their fills would cover the markers.
        DrawThePolygons();
        if (points && markers && hits) DrawThePoints(clip, world);
        // Requests are served only after a successful count and only by the window's active chart,
        // so printing never uses one up.
        if (counted && screen && c.pass.activeChart && *c.pass.activeChart) ServeTheRequests();
        c.services.RestoreCGGraphicsState();
    }
    port->EndDrawing();
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->PenThickness(1, 1);
    // The colour bar is drawn in linear mode, after the map's drawing and its clip have ended; the
    // mode is switched back right after it.
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheColourBar();
    port->SwitchOffTeporaryLinearMode();
    // Takes back the text mode SetTheWorld switched on.
    port->SetPortATSUMode(0);
}

void DrawThePointsMap(ChartContext& context, GraphicsPort* port)
{
    // The temporary lives until the end of this statement, which releases the columns, polygons
    // and points of the drawing.
    ThePointsMap(context, port).Draw();
}

}  // namespace thematic_points_in_polygon

