/*
 * Carries out the steps chart drawers share around their own drawing: fetching the data, deciding
 * whether to draw, setting the port's text, sizing the legend and cutting geometry down to what
 * the pixels can show. ThinnedPolyline passes each point through ClipSegmentToWorld, a one-pixel
 * distance test and a run of vertices in one pixel column or row before anything reaches the port.
 * ThinTheAreaVertices does the clipping and distance test for closed areas, and
 * KeepEachPixelRunsExtremes the run step. The safe box and the pixel size come from the port as it
 * stands, so its dimensions must be set before these are used. The text helpers hand nothing back:
 * they leave the port in the state they set.
 */
#include "charts/common/ChartDrawerFrame.h"

#include "charts/common/ChartContext.h"


#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/core/Geometry.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartSettingCodes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

// ---- the shared body

DefinedDataArrays* BuildChartDataArrays(ChartContext& context, int32_t* picks, int count, GraphicsPort* port,
                                        int compaction)
{
    BXVirtualDataBase* view = context.chart.dataView;
    // The caller owns the returned set and deletes it; ChartContextArraysToRead is the form for
    // drawers that only read.
    DefinedDataArrays* data =
        view ? view->BuildDefinedDFPArrays(nullptr, -1, picks, count, compaction, 1, context.chart.nameVariable)
             : nullptr;
    // A set without rows counts as no set, so callers need to test for null only and may rely on
    // at least one row.
    if (data && data->GetNumberOfDefinedObjects() < 1) {
        delete data;
        data = nullptr;
    }
    if (!data && context.output == ChartOutput::Screen)
        context.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
    return data;
}

ThePaintedArea::ThePaintedArea(ChartContext& context)
{
    // The region stays null for any other output, and Reaches then lets every shape through.
    if (context.output != ChartOutput::Screen) return;
    TakeThePaintedPartOf(context.services.GetBaseWindowPort());
}

void ThePaintedArea::TakeThePaintedPartOf(CGrafPtr port)
{
    GrafPtr current = nullptr;
    GetPort(&current);
    // GetClip reads the clip of the current port, so with another port current the clip and the
    // visible region would belong to different ports. The region then stays null and everything is
    // drawn.
    if (!port || current != port) return;
    RgnHandle clip = NewRgn(), visible = NewRgn();
    if (clip && visible) {
        GetClip(clip);
        GetPortVisibleRegion(port, visible);
        SectRgn(clip, visible, clip);
        GetRegionBounds(clip, &bounds);
        // The region now belongs to the object, and the null keeps the loop below from disposing
        // of it. When only one of the two regions could be made, the loop frees that one and the
        // area counts as wholly painted.
        region = clip;
        clip = nullptr;
    }
    for (RgnHandle r : {clip, visible})
        if (r) DisposeRgn(r);
}

ThePaintedArea::~ThePaintedArea()
{
    if (region) DisposeRgn(region);
}

bool ThePaintedArea::Reaches(const Rect& shape) const
{
    if (!region) return true;
    constexpr int kAround = 2;  // anti-aliasing and half an outline
    const Rect around{static_cast<int16_t>(shape.top - kAround), static_cast<int16_t>(shape.left - kAround),
                      static_cast<int16_t>(shape.bottom + kAround), static_cast<int16_t>(shape.right + kAround)};
    // The cheap test on the bounds settles most far-off shapes before the region itself is asked.
    // Right and bottom edges are exclusive: a shape ending at 100 grows to 102 and is left out
    // when the bounds begin at 102.
    if (around.left >= bounds.right || bounds.left >= around.right || around.top >= bounds.bottom ||
        bounds.top >= around.bottom)
        return false;
    return RectInRgn(&around, region);
}

OnePerPixelInALook::OnePerPixelInALook(const Rect& pixels) : area(pixels)
{
    // An inverted rectangle gets width 0; First then finds every pixel outside it and no table is
    // made.
    const long w = std::max(0, pixels.right - pixels.left);
    width = static_cast<int>(w);
}

void OnePerPixelInALook::Look(const void* marker, int size, const RGBColor& colour)
{
    // Repeating the same look continues the run, so callers may name the look before every marker
    // without freeing any pixel.
    if (marker == lookMarker && size == lookSize && colour.red == lookColour.red && colour.green == lookColour.green &&
        colour.blue == lookColour.blue)
        return;
    lookMarker = marker;
    lookSize = size;
    lookColour = colour;
    if (!byRuns) {
        if (taken.empty()) return;  // nothing taken yet
        // The first 64 changes after a marker was taken clear the bits; the 65th switches to run
        // numbers for the rest of the object's life.
        if (++clearings <= kBitClearings) {
            std::fill(taken.begin(), taken.end(), 0);
            return;
        }
        // Looks change often here: the run numbers take over, every pixel free.
        byRuns = true;
        taken = {};
        // Run numbers start at 1 because 0 in the table means a pixel that no run has taken.
        current = 1;
        return;
    }
    // After run 65,535 the 16-bit number wraps to 0. Without the clearing, entries left from old
    // runs would match the numbers as they come round again and hide markers.
    if (++current == 0) {  // the run numbers went round: every pixel is free again
        std::fill(run.begin(), run.end(), 0);
        current = 1;
    }
}

bool OnePerPixelInALook::First(int h, int v)
{
    if (h < area.left || h >= area.right || v < area.top || v >= area.bottom) return true;
    // Row by row from the area's corner: with left 10, top 20 and width 100, pixel (13, 22) is 2 *
    // 100 + 3 = 203, which is bit 11 of word 3.
    const size_t at = static_cast<size_t>(v - area.top) * static_cast<size_t>(width) + static_cast<size_t>(h - area.left);
    // The tables are made on the first marker inside: a pass that places none (no selected
    // object for the halos) costs none.
    if (!byRuns) {
        if (taken.empty()) {
            const long rows = std::max(0, area.bottom - area.top);
            // Adding 63 rounds up to whole words: 100 by 50 pixels need 5,000 bits, hence 79
            // words.
            taken.assign((static_cast<size_t>(width) * static_cast<size_t>(rows) + 63) / 64, 0);
        }
        const uint64_t bit = uint64_t{1} << (at % 64);
        uint64_t& word = taken[at / 64];
        if (word & bit) return false;
        word |= bit;
        return true;
    }
    if (run.empty()) {
        const long rows = std::max(0, area.bottom - area.top);
        run.assign(static_cast<size_t>(width) * static_cast<size_t>(rows), 0);
    }
    uint16_t& last = run[at];
    if (last == current) return false;
    last = current;
    return true;
}

// ---- points to pixels

bool ClipSegmentToWorld(double& ax, double& ay, double& bx, double& by, const DFPRect& box)
{
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return false;
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0.0, t1 = 1.0;
    // For each side in the order left, right, bottom, top, the point at parameter t is inside
    // while p * t <= q. From (0, 0) to (10, 0) with a box from 2 to 6 in x, the left side gives t0
    // = 0.2 and the right t1 = 0.6, leaving 2 to 6.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - box.left, box.right - ax, ay - box.bottom, box.top - ay};
    for (int i = 0; i < 4; i++) {
        // The segment runs parallel to this side: it is either wholly beyond it or not limited by
        // it, and dividing by zero is avoided.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this side, which can only raise t0; a
        // positive one means it leaves, which can only lower t1. Once the two cross, nothing is
        // inside.
        if (p[i] < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double x0 = ax, y0 = ay;
    // An end that needs no clipping keeps its exact value. ThinnedPolyline::Add relies on this
    // when it compares the end with the original point to see whether the segment left the box.
    if (t1 < 1.0) {
        bx = x0 + t1 * dx;
        by = y0 + t1 * dy;
    }
    if (t0 > 0.0) {
        ax = x0 + t0 * dx;
        ay = y0 + t0 * dy;
    }
    return true;
}

DFPRect SafeDrawingBox(GraphicsPort* port)
{
    // The world of the port's pixel rectangle, widened by ten times its size each way: far
    // beyond any page and far within the range of device integers.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const longRect r = *port->GetGraphicsPortlongRect();
    port->GetWorldCoorX(r.left, &x0);
    port->GetWorldCoorX(r.right, &x1);
    port->GetWorldCoorY(r.top, &y0);
    port->GetWorldCoorY(r.bottom, &y1);
    // The sizes are absolute and the sides sorted by min and max, so an axis that runs backwards
    // still gives a proper box. A world from 0 to 100 becomes -1000 to 1100.
    const double w = std::fabs(x1 - x0), h = std::fabs(y1 - y0);
    DFPRect box;
    box.left = std::min(x0, x1) - 10 * w;
    box.right = std::max(x0, x1) + 10 * w;
    box.bottom = std::min(y0, y1) - 10 * h;
    box.top = std::max(y0, y1) + 10 * h;
    return box;
}

// The box is worked out once, here, so a later change of the port's dimensions is not followed.
// The mask pointer is kept as given and must stay valid until the last piece is stroked.
ThinnedPolyline::ThinnedPolyline(GraphicsPort* p, const char* dashMask) : port(p), mask(dashMask), box(SafeDrawingBox(p))
{
}

ThinnedPolyline::~ThinnedPolyline()
{
    // Strokes whatever is still pending, so the port must outlive the polyline.
    EndPiece();
}

void WorldSizeOfOnePixelAt(GraphicsPort* port, double x, double y, double* dx, double* dy)
{
    int h = 0, v = 0;
    port->GetIntegerCoordinates(x, y, &h, &v);
    // The neighbouring pixel on the side that exists: a point far out lands on the last one.
    const int h1 = h < INT_MAX ? h + 1 : h - 1, v1 = v < INT_MAX ? v + 1 : v - 1;
    double a = 0, b = 0;
    port->GetWorldCoorX(h1, &a);
    port->GetWorldCoorX(h, &b);
    *dx = std::fabs(a - b);
    port->GetWorldCoorY(v1, &a);
    port->GetWorldCoorY(v, &b);
    *dy = std::fabs(a - b);
}

void ThinnedPolyline::StartPiece(double x, double y)
{
    // Measured once and kept for all later pieces, even after Stroke.
    if (!stepKnown) {
        WorldSizeOfOnePixelAt(port, x, y, &dx, &dy);
        stepKnown = true;
    }
    port->PortMoveto(x, y);
    vx = x;
    vy = y;
    open = true;
    pieceVertices = 1;
    vertices++;
    // The start is a drawn vertex too, so its pixel is the anchor against which the next vertex
    // may begin a run.
    port->GetIntegerCoordinates(x, y, &anchorH, &anchorV);
    runAxis = -1;
}

void ThinnedPolyline::DrawVertex(double x, double y, int h, int v)
{
    port->Drawto(x, y);
    anchorH = h;
    anchorV = v;
    pieceVertices++;
    vertices++;
}

void ThinnedPolyline::FlushRun()
{
    // Points held in a run have not reached the port yet. For y values 5, 9, 2, 6 in one column,
    // the low is the third, the high the second and the last the fourth, so 9, 2 and 6 are drawn
    // and 5 is dropped.
    if (runAxis < 0) return;
    runAxis = -1;
    // The two extremes in the order they came, then the last point unless it is one of them.
    const RunPoint* first = runLow.order <= runHigh.order ? &runLow : &runHigh;
    const RunPoint* second = first == &runLow ? &runHigh : &runLow;
    DrawVertex(first->x, first->y, first->h, first->v);
    // A run of one point has the same order number for low, high and last, and is drawn once.
    if (second->order != first->order) DrawVertex(second->x, second->y, second->h, second->v);
    if (runLast.order != runLow.order && runLast.order != runHigh.order)
        DrawVertex(runLast.x, runLast.y, runLast.h, runLast.v);
}

void ThinnedPolyline::TakeVertex(double x, double y, int h, int v)
{
    // All points of a run share one column or row, so comparing with the last of them is enough.
    if (runAxis >= 0 && (runAxis == 0 ? h == runLast.h : v == runLast.v)) {
        const RunPoint p{x, y, ++runCount, h, v};
        // Across a column the extremes are by y, across a row by x.
        const double value = runAxis == 0 ? y : x;
        if (value < (runAxis == 0 ? runLow.y : runLow.x)) runLow = p;
        if (value > (runAxis == 0 ? runHigh.y : runHigh.x)) runHigh = p;
        runLast = p;
        return;
    }
    // Must come before the test below: flushing moves the anchor to the pixel of the run's last
    // point, which is where a new run would have to start. A column run can thus pass straight
    // into a row run.
    FlushRun();
    if (h == anchorH || v == anchorV) {
        // A vertex in the anchor's own pixel matches both ways and is taken as a column run.
        runAxis = h == anchorH ? 0 : 1;
        runLow = runHigh = runLast = RunPoint{x, y, ++runCount, h, v};
        return;
    }
    DrawVertex(x, y, h, v);
}

void ThinnedPolyline::EndPiece()
{
    // Makes a second call harmless, as when the destructor follows Stroke.
    if (!open) return;
    // Comes before the count is tested, because vertices waiting in a run are not counted until
    // they are drawn.
    FlushRun();
    // A piece with only its starting point has no segment to stroke, so the port's begun line is
    // discarded.
    if (pieceVertices > 1)
        port->DrawPolyLine(mask);
    else
        port->KillExistingPolyLineSegmentIfAny();
    open = false;
    pieceVertices = 0;
}

void ThinnedPolyline::Add(double x, double y)
{
    // The last point is left as it was, so the line joins the finite neighbours on both sides of a
    // dropped point instead of breaking there.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!haveLast) {
        lastX = x;
        lastY = y;
        haveLast = true;
        // A first point outside the box starts nothing; the piece begins where a later segment
        // enters.
        if (x >= box.left && x <= box.right && y >= box.bottom && y <= box.top) StartPiece(x, y);
        return;
    }
    double ax = lastX, ay = lastY, bx = x, by = y;
    // Kept unclipped, so that the next segment has its true slope and not one from the point where
    // this one was cut.
    lastX = x;
    lastY = y;
    if (!ClipSegmentToWorld(ax, ay, bx, by, box)) {
        EndPiece();
        return;
    }
    if (!open) StartPiece(ax, ay);
    // The distance is from the last vertex taken, not from the last point added, so small steps
    // add up. With a pixel 0.5 wide and points at 0, 0.3 and 0.6, the second is skipped and the
    // third taken.
    if (std::fabs(bx - vx) > dx || std::fabs(by - vy) > dy) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(bx, by, &h, &v);
        TakeVertex(bx, by, h, v);
        vx = bx;
        vy = by;
    }
    // A segment that leaves the box ends its piece; the next one starts where it enters.
    if (bx != x || by != y) EndPiece();
}

void ThinnedPolyline::Stroke()
{
    EndPiece();
    // The next point begins a separate line; without this it would be joined to the end of the one
    // just stroked.
    haveLast = false;
}

bool WorldRectToPixels(GraphicsPort* port, const DFPRect& world, Rect* pixels)
{
    // On failure the caller's pixel rectangle is left untouched.
    if (!std::isfinite(world.left) || !std::isfinite(world.right) || !std::isfinite(world.top) ||
        !std::isfinite(world.bottom))
        return false;
    port->GetRectFromWorldCoordinates(world.left, world.bottom, world.right, world.top, pixels);
    return true;
}

bool ThinTheAreaVertices(GraphicsPort* port, const double* x, const double* y, long n, std::vector<DFPXYPoint>* out,
                         bool thin)
{
    const DFPRect box = SafeDrawingBox(port);
    std::vector<DFPXYPoint> poly;
    poly.reserve(static_cast<size_t>(n > 0 ? n : 0));
    for (long i = 0; i < n; i++)
        if (std::isfinite(x[i]) && std::isfinite(y[i])) poly.push_back({x[i], y[i]});
    // Sutherland and Hodgman against the four sides of the box.
    for (int side = 0; side < 4 && !poly.empty(); side++) {
        auto inside = [&](const DFPXYPoint& p) {
            switch (side) {
            case 0: return p.x >= box.left;
            case 1: return p.x <= box.right;
            case 2: return p.y >= box.bottom;
            default: return p.y <= box.top;
            }
        };
        // Called only for an edge with one end inside and the other outside, so the two
        // coordinates differ and the divisor is not zero. With the left side at 0, an edge from
        // (-2, 0) to (6, 8) gives t = 0.25 and the point (0, 2).
        auto cross = [&](const DFPXYPoint& a, const DFPXYPoint& b) {
            double t = 0;
            switch (side) {
            case 0: t = (box.left - a.x) / (b.x - a.x); break;
            case 1: t = (box.right - a.x) / (b.x - a.x); break;
            case 2: t = (box.bottom - a.y) / (b.y - a.y); break;
            default: t = (box.top - a.y) / (b.y - a.y); break;
            }
            return DFPXYPoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        };
        std::vector<DFPXYPoint> kept;
        kept.reserve(poly.size() + 4);
        for (size_t i = 0; i < poly.size(); i++) {
            const DFPXYPoint& a = poly[i];
            // The index wraps, so the edge from the last vertex back to the first is clipped as
            // well and the input need not repeat its first point.
            const DFPXYPoint& b = poly[(i + 1) % poly.size()];
            const bool ia = inside(a), ib = inside(b);
            if (ia) kept.push_back(a);
            if (ia != ib) kept.push_back(cross(a, b));
        }
        // Each side works on the polygon the previous side left, and the loop stops early once
        // nothing remains.
        poly.swap(kept);
    }
    out->clear();
    if (poly.empty()) return false;
    double dx = 0, dy = 0;
    // Without thinning no pixel size is needed, and every clipped vertex is kept.
    if (thin) WorldSizeOfOnePixelAt(port, poly[0].x, poly[0].y, &dx, &dy);
    out->push_back(poly[0]);
    for (size_t i = 1; i < poly.size(); i++) {
        const DFPXYPoint& last = out->back();
        if (!thin || std::fabs(poly[i].x - last.x) > dx || std::fabs(poly[i].y - last.y) > dy) out->push_back(poly[i]);
    }
    // On false the output may still hold one or two points, so callers must go by the result and
    // not by whether it is empty.
    return out->size() >= 3;
}

void KeepEachPixelRunsExtremes(GraphicsPort* port, std::vector<DFPXYPoint>* area, bool columns)
{
    const size_t n = area->size();
    // A run can keep up to four vertices, so an area this small has little to gain.
    if (n < 5) return;
    std::vector<double> x(n), y(n);
    for (size_t i = 0; i < n; i++) {
        x[i] = (*area)[i].x;
        y[i] = (*area)[i].y;
    }
    std::vector<int> h(n), v(n);
    port->GetIntegerCoordinatesOfPoints(x.data(), y.data(), static_cast<long>(n), h.data(), v.data());
    const std::vector<int>& key = columns ? h : v;
    const std::vector<int>& along = columns ? v : h;
    std::vector<DFPXYPoint> kept;
    kept.reserve(std::min(n, size_t{4096}));
    for (size_t first = 0; first < n;) {
        size_t last = first, low = first, high = first;
        // Only neighbours in the outline's order form a run. An outline that comes back to the
        // same column later starts a new run there, which keeps its upper and lower edges apart.
        while (last + 1 < n && key[last + 1] == key[first]) {
            last++;
            if (along[last] < along[low]) low = last;
            if (along[last] > along[high]) high = last;
        }
        size_t keep[4] = {first, low, high, last};
        // Sorting the indices restores the outline's order, and equal ones are then adjacent and
        // kept once. For vertices 10 to 14 with values 5, 9, 2, 6, 6 the indices 10, 12, 11, 14
        // become 10, 11, 12, 14.
        std::sort(keep, keep + 4);
        for (int k = 0; k < 4; k++)
            if (k == 0 || keep[k] != keep[k - 1]) kept.push_back((*area)[keep[k]]);
        first = last + 1;
    }
    area->swap(kept);
}

void TellThePaneOnScreen(ChartServices& services, bool screen, ViewerPaneErrorCondition condition, GraphicsPort* port)
{
    if (screen) services.DrawViewerGraphPaneTips(condition, port);
}

AxisProperty* TheCompleteCurrentAxis(ChartServices& services, bool made)
{
    // When the request made no axis, the service's current record is not looked at, since it would
    // not belong to this request.
    AxisProperty* axes = made ? services.CurrentAxis() : nullptr;
    return axes && axes->HasAllFourItems() ? axes : nullptr;
}

void TitleTheMatrixDirections(AxisProperty* axes, int axisMode)
{
    // In any other mode the titles are left as they stand.
    if (!axes || axisMode != 2) return;
    char variableDirection[] = "Variable Direction", objectDirection[] = "Object Direction";
    axes->GetLowerXAxis()->SetAxisTitle(variableDirection);
    axes->GetUpperXAxis()->SetAxisTitle(variableDirection);
    axes->GetLeftYAxis()->SetAxisTitle(objectDirection);
    axes->GetRightYAxis()->SetAxisTitle(objectDirection);
}

bool OpenTheChartDrawing(ChartContext& context, const int32_t* picks, int count, ChartOutput output, GraphicsPort* port,
                         bool suitableSelections)
{
    if (!context.services.ChartVariablesAreChosen(picks, count, output, port)) return false;
    if (suitableSelections && !context.services.OKToUseSelectedVariablesForChart()) {
        if (output == ChartOutput::Screen) context.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return false;
    }
    // Reached only when both checks passed, so a refused chart leaves this rectangle undrawn.
    if (output == ChartOutput::Screen) context.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    return true;
}

std::unique_ptr<PatternMod> TheChosenFillPattern(ChartServices& services, RGBColor* fill)
{
    FillSelection kind = kFillWithColour;
    int pattern = 0;
    services.GetACopyOfFillColorAndPatternSettings(&kind, fill, &pattern);
    PatternDepotCoveringAllTypesOfPatterns record{};
    // The kind is tested first, so the pattern number is looked up only when a pattern was chosen.
    if (kind != kFillWithPattern || !GetApplicationPattern(pattern, fill, &record)) return nullptr;
    // A failed allocation gives null, which callers already treat as a plain colour fill.
    return std::unique_ptr<PatternMod>(new (std::nothrow) PatternMod(&record));
}

bool OpenTheListChartDrawing(ChartContext& context, ChartOutput output, GraphicsPort* port)
{
    // Tested before the picks, so neither the checks nor the screen tip run without a port or
    // data.
    if (!port || !context.chart.dataView) return false;
    return OpenTheChartDrawing(context, context.chart.picks, 1, output, port);
}

void TakeThePlainText(GraphicsPort* port, const char* font, BXFontStyle style, int size)
{
    // Rotation is not touched here; text turned earlier stays turned unless the caller sets the
    // angle.
    port->SetPortATSUMode(0);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    port->PenThickness(1, 1);
    port->SetFont(font);
}

void TakeTheHelveticaText(GraphicsPort* port)
{
    // The pen's thickness is left alone, unlike in the plain and default text settings.
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->SetTextRotationAngle(0);
}

void TakeTheDefaultText(GraphicsPort* port)
{
    port->SetPortATSUMode(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    // The cast selects the overload that takes a font number; a bare 0 would fit the name's
    // pointer just as well.
    port->SetFont(static_cast<short>(0));
}

void TakeTheDefaultTextAfterTheAxes(GraphicsPort* port)
{
    port->SetTextRotationAngle(0);
    TakeTheDefaultText(port);
}

ColourBarEnds TheColourBarEnds(double least, double greatest)
{
    ColourBarEnds ends;
    // Entries 1 to 254 keep the zeros of the struct's initialisers, which also leaves them hidden.
    ends.values[0] = least;
    ends.values[255] = greatest;
    ends.shown[0] = ends.shown[255] = 1;
    return ends;
}

void TellTheLegendTheColourRange(ChartContext& context, double least, double greatest, int logarithmic)
{
    context.mirrors.colourLegendExtras.dataMinimum = least;
    context.mirrors.colourLegendExtras.dataMaximum = greatest;
    context.services.SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(least, greatest, logarithmic);
}

longRect SizeAndShowTheSwatchLegend(ChartContext& context, GraphicsPort* port, long count, char** entries, long width,
                                    long height, long least, bool screen)
{
    ViewerStandardLegendProperty& look = context.chart.standardLegend;
    // A reference into the chart's own record: the new right and bottom edges stay there after the
    // return, while the top left corner is kept.
    longRect& box = context.chart.legendRect[0];
    long itemHeight = 0;
    // Width and height go in as starting sizes and come back as measured, so the box's edges can
    // be set only after this call.
    DrawPieHistHeaderPreProcess(count, entries, &width, &height, least, least, look.fontName,
                                static_cast<BXFontStyle>(look.textStyle), look.textSize, &box,
                                context.services.GetWindowPtr(), port, &itemHeight);
    context.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
    box.right = box.left + static_cast<int32_t>(width);
    box.bottom = box.top + static_cast<int32_t>(height);
    return ShowTheLegendInThePass(port, box, screen, context.pass.globalOffset);
}

void MoveThePortOnto(GraphicsPort* port, longRect frame, DFPRect exact, int32_t dx, int32_t dy)
{
    // Both rectangles are copies, so the caller's stay unmoved and repeated calls do not add up.
    // They take the same offset to keep the whole-pixel and exact frames together.
    frame.left += dx;
    frame.right += dx;
    frame.top += dy;
    frame.bottom += dy;
    exact.left += dx;
    exact.right += dx;
    exact.top += dy;
    exact.bottom += dy;
    port->ChangeGraphicsPortDimensions(frame, exact);
}

void EndTheChartTextDrawing(GraphicsPort* port)
{
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->SetFont(static_cast<short>(0));
    // Comes last, after the port's pen colour and text are set back, so that the next drawing does
    // not inherit this chart's.
    port->EndDrawing();
}
