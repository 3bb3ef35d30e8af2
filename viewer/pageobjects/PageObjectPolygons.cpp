// Polygons of page objects: the point list and its smoothing marks, the smoothed outline,
// the polygon hit test, point editing and the conversion into plain polygons.
//
// The smoothed outline, in order: control points at the inner points (a closed polygon
// also at point 0 when point 1 is smoothed); a span is curved only when the point it ends
// at is smoothed (cubic with control points on both sides, quadratic with one); each curve
// becomes 20 straight pieces. Drawing works in whole pixels through the port, the hit test
// in page units.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/polygon/Bezier.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/PolygonBuild.h"
#include "viewer/core/ViewerEditCommands.h"
#include "viewer/pageobjects/ChartPort.h"
#include "viewer/pageobjects/UndoStore.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
// ok stays false for a point without control points, and the span code then falls back to a
// simpler curve or a straight line. before lies on the side of the previous point, after on the
// side of the next one.
struct Control {
    bool ok = false;
    DFP_XY before{}, after{};
};

bool IsSmoothName(const char* name) { return name && name[0] == 'S'; }
} // namespace

// Returns the number of outline points and hands over two arrays that the caller must free with
// delete[]. When the polygon is missing or an allocation fails, the result is 0 and both pointers
// are null. With a port the points are pixels, without one page units.
int BXOtherPlotObjects::BuildOutline(GraphicsPort* port, bool closed, double** xs, double** ys)
{
    *xs = *ys = nullptr;
    if (!polygon) return 0;
    std::vector<DFP_XY> p;
    std::vector<bool> smooth;
    for (int32_t i = 0; i < polygon->Howmany(); ++i) {
        auto* q = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i));
        // A skipped entry adds to neither p nor smooth, so the two stay parallel and n can be
        // smaller than Howmany().
        if (!q) continue;
        if (port) {
            int h = 0, v = 0;
            PointToPixel(port, q, &h, &v);
            p.push_back({double(h), double(v)});
        } else {
            p.push_back({double(q->h), double(q->v)});
        }
        smooth.push_back(IsSmoothName(polygon->GetPointerToTextAbsolutePos(i)));
    }
    const int n = int(p.size());
    std::vector<DFP_XY> out;
    bool anySmooth = false;
    for (bool s : smooth) anySmooth = anySmooth || s;
    if (!anySmooth || n < 2) {
        out = p;
        if (closed && n > 0) out.push_back(p[0]);
    } else {
        std::vector<Control> c(static_cast<size_t>(n));
        // Inner points get control points whether smoothed or not, because the span leaving an
        // unsmoothed point still needs its after point when the next point is smoothed.
        for (int i = 1; i < n - 1; ++i)
            c[i].ok = GetControlPointBetweenFirstTwoPoints(&p[i - 1], &p[i], &p[i + 1], &c[i].before, &c[i].after);
        // The last point wraps round to p[0] as its next neighbour. With two points both
        // neighbours would be the same point, hence the minimum of three.
        if (closed && n >= 3) {
            c[n - 1].ok = GetControlPointBetweenFirstTwoPoints(&p[n - 2], &p[n - 1], &p[0], &c[n - 1].before,
                                                               &c[n - 1].after);
            // Point 0 gets control points only when the span from 0 to 1 is to be curved. With
            // point 0 smoothed and point 1 not, the closing span therefore has only cl to go by
            // and becomes quadratic.
            if (smooth[1]) c[0].ok = GetControlPointBetweenFirstTwoPoints(&p[n - 1], &p[0], &p[1], &c[0].before, &c[0].after);
        }
        auto curve = [&](auto point) {
            // k starts at 1 because the start of the span is already the last point in out; k = 20
            // gives t = 1, the end of the span.
            for (int k = 1; k <= 20; ++k) {
                DFP_XY q = point(k * 0.05);
                if (port) q = {std::trunc(q.x), std::trunc(q.y)};
                out.push_back(q);
            }
        };
        out.push_back(p[0]);
        // Each pass adds the span that ends at point i. An open polygon of three smoothed points,
        // with control points found for the middle one, gives 1 + 20 + 20 = 41 points, both spans
        // being quadratic.
        for (int i = 1; i < n; ++i) {
            const DFP_XY Q = p[i - 1], P = p[i];
            const Control &cq = c[i - 1], &cp = c[i];
            if (!smooth[i]) {
                out.push_back(P);
            } else if (closed && i == 1) {
                if (cq.ok && cp.ok)
                    curve([&](double t) { return Bezier4(Q, cq.after, cp.before, P, t); });
                else
                    out.push_back(P);
            } else if (cq.ok && cp.ok) {
                curve([&](double t) { return Bezier4(Q, cq.after, cp.before, P, t); });
            } else if (cp.ok) {
                curve([&](double t) { return Bezier3(Q, cp.before, P, t); });
            } else if (cq.ok && i == n - 1) {
                curve([&](double t) { return Bezier3(Q, cq.after, P, t); });
            } else {
                out.push_back(P);
            }
        }
        if (closed) {
            const DFP_XY L = p[n - 1], P0 = p[0];
            const Control &cl = c[n - 1], &c0 = c[0];
            // The closing span follows the mark of point 0 and ends there, which brings the
            // outline back to its start.
            if (!smooth[0])
                out.push_back(P0);
            else if (cl.ok && c0.ok)
                curve([&](double t) { return Bezier4(L, cl.after, c0.before, P0, t); });
            else if (cl.ok)
                curve([&](double t) { return Bezier3(L, cl.after, P0, t); });
            else if (c0.ok)
                curve([&](double t) { return Bezier3(L, c0.before, P0, t); });
            else
                out.push_back(P0);
        }
    }
    const int m = int(out.size());
    *xs = new (std::nothrow) double[size_t(m) + 1];
    *ys = new (std::nothrow) double[size_t(m) + 1];
    // Either allocation may have failed alone; delete[] accepts null, so both are released without
    // asking which.
    if (!*xs || !*ys) {
        delete[] *xs;
        delete[] *ys;
        *xs = *ys = nullptr;
        return 0;
    }
    for (int i = 0; i < m; ++i) (*xs)[i] = out[size_t(i)].x, (*ys)[i] = out[size_t(i)].y;
    return m;
}

void BXOtherPlotObjects::ReplacePolygonWithThis(SearchableBxNamedObjectList* source)
{
    if (polygon) {
        // The undo record is given the old list while it still exists; FreePolygon destroys it
        // right after.
        if (reportChanges)
            if (ViewerEditCommands* v = Viewer()) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoPolygon, polygon);
        FreePolygon();
    }
    if (source) polygon = BXOtherObjectUndoDataStore::CopyPolygon(source);
}

int BXOtherPlotObjects::GetNumberOfSmoothedPoints() const
{
    if ((state != 8 && state != 9) || !polygon) return 0;
    int n = 0;
    for (int32_t i = 0; i < polygon->Howmany(); ++i) n += IsSmoothName(polygon->GetPointerToTextAbsolutePos(i));
    return n;
}

namespace {
// Point names are one character. They are renamed through the list (whose order is by
// position only), so its search keys and change stamp follow the new names.
int RenameAll(SearchableBxNamedObjectList* list, char mark)
{
    const char renamed[2] = {mark, '\0'};
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        const char* name = list->GetPointerToTextAbsolutePos(i);
        // An empty or missing name stops the renaming with 0, and names changed before it stay
        // changed. The unsmoothed mark therefore has to be a space and not an empty string, or a
        // second run would fail.
        if (!name || !name[0]) return 0;
        if (!list->ChangeTextAbsolutePosNoResort(i, renamed)) return 0;
    }
    return 1;
}
} // namespace

int BXOtherPlotObjects::SmoothAllPoints()
{
    // A group returns before the undo code below: it only passes the call on, and each member
    // makes its own record.
    if (IsGroup()) {
        int changed = 0;
        if (!ForEachMember("BSaq s88hh1122", "BS22aq s88hh1122",
                           [&](BXOtherPlotObjects* m) { changed += m->SmoothAllPoints(); }))
            return 0;
        return changed > 1;
    }
    if ((state != 8 && state != 9) || !polygon) return 0;
    // The record must come before the renaming, since the list it is given still carries the marks
    // to restore.
    if (reportChanges)
        if (ViewerEditCommands* v = Viewer()) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoSmooth, polygon);
    return RenameAll(polygon, 'S');
}

int BXOtherPlotObjects::UnSmoothAllPoints()
{
    if (IsGroup()) {
        int changed = 0;
        if (!ForEachMember("BSaq s88hh1122", "BS22aq s88hh1122",
                           [&](BXOtherPlotObjects* m) { changed += m->UnSmoothAllPoints(); }))
            return 0;
        return changed > 1;
    }
    if ((state != 8 && state != 9) || !polygon) return 0;
    if (reportChanges)
        if (ViewerEditCommands* v = Viewer()) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoUnSmooth, polygon);
    return RenameAll(polygon, ' ');
}

void BXOtherPlotObjects::OffsetPolygon(long dh, long dv)
{
    if (!polygon) return;
    for (int32_t i = 0; i < polygon->Howmany(); ++i)
        if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i)))
            p->h += int32_t(dh), p->v += int32_t(dv);
}

void BXOtherPlotObjects::SetFrameFromPolygon()
{
    if (!polygon) return;
    longRect r{9999999, -9999999, 9999999, -9999999};
    for (int32_t i = 0; i < polygon->Howmany(); ++i)
        if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i))) {
            r.left = std::min(r.left, p->h), r.right = std::max(r.right, p->h);
            r.top = std::min(r.top, p->v), r.bottom = std::max(r.bottom, p->v);
        }
    frame = r;
}

// Returns 16 for a hit on a point or on the line, 17 for a hit inside and 0 for a miss. vertex
// leaves -1 only when a point was hit, which tells the two cases of 16 apart.
int BXOtherPlotObjects::AnyTypeOfPolygonHit(long x, long y, long tolerance, long* segment, long* vertex)
{
    if ((state != 8 && state != 9) || !polygon) return 0;
    if (segment) *segment = -1;
    if (vertex) *vertex = -1;
    // Points are tried before the line, otherwise a click on a corner would be reported as a line
    // hit. With tolerance 2 a point at 100 answers from 97 to 103.
    for (int32_t i = 0; i < polygon->Howmany(); ++i) {
        auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i));
        if (p && std::labs(p->h - x) <= tolerance + 1 && std::labs(p->v - y) <= tolerance + 1) {
            if (segment) *segment = i;
            if (vertex) *vertex = i;
            return 16;
        }
    }
    double *ox = nullptr, *oy = nullptr;
    const int m = BuildOutline(nullptr, false, &ox, &oy);
    std::unique_ptr<double[]> fx(ox), fy(oy);
    if (m <= 0) return 0;
    int edge = 0;
    double footX = 0, footY = 0;
    if (IsPointOnPolygonLineSegment(m, ox, oy, x, y, tolerance, &edge, &footX, &footY)) {
        // An edge of the outline may be one of the 20 pieces of a curve, which is no index into
        // the polygon. The listed points are searched again to name a segment between them.
        std::vector<double> px, py;
        for (int32_t i = 0; i < polygon->Howmany(); ++i)
            if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i)))
                px.push_back(p->h), py.push_back(p->v);
        int best = 0;
        FindPointIndexOfFirstPointOfBestFitHitSeg(int(px.size()), px.data(), py.data(), x, y, &best, &footX, &footY);
        if (segment) *segment = best;
        return 16;
    }
    return PointInPolygon(m, ox, oy, x, y) ? 17 : 0;
}

int BXOtherPlotObjects::EditHitPolygon(int x, int y, GraphicsPort*, BaseWindow* window, long dh, long dv, Rect* limit)
{
    if (memberFlag || (state != 8 && state != 9) || !polygon || !window) return 0;
    Rect bounds = limit ? *limit : Rect{-32000, -32000, 32000, 32000};
    RgnHandle region = NewRgn();
    RectRgn(region, &bounds);
    if (window->GetThePolygonForTracking()) SendCharMessage("Bug 456");
    if (reportChanges)
        if (ViewerEditCommands* v = Viewer()) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoPolygon, polygon);
    // The window tracks the object's own list, shifted by dh and dv for the time being. The shift
    // has to be taken back before SetFrameFromPolygon, or the frame would be off by the same
    // amount.
    OffsetPolygon(dh, dv);
    window->SetThePolyLineForTracking(polygon);
    const int changed = window->EditExistingLineSegments(Point{int32_t(y), int32_t(x)}, region, limit);
    OffsetPolygon(-dh, -dv);
    if (changed) SetFrameFromPolygon();
    window->SetThePolyLineForTracking(nullptr);
    DisposeRgn(region);
    return changed;
}

// Returns a new polygon in world coordinates that the caller owns, or null for fewer than three
// list entries, a missing port or a failed build.
PlainPolygon* BXOtherPlotObjects::CreatePlainPolygonFromPolygon(GraphicsPort* port)
{
    if (!polygon || !port || polygon->Howmany() < 3) return nullptr;
    PolygonBuild build;
    for (int32_t i = 0; i < polygon->Howmany(); ++i) {
        auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i));
        if (!p) continue;
        double x = 0, y = 0;
        port->GetWorldCoorX(p->h, &x);
        port->GetWorldCoorY(p->v, &y);
        // The first refusal ends the adding; PlainPolygon is then built from the points taken so
        // far and reports through ok whether that worked.
        if (!build.Add(x, y)) break;
    }
    int ok = 0;
    auto* plain = new (std::nothrow) PlainPolygon(&build, &ok);
    if (!plain || !ok) {
        delete plain;
        SendCharMessage("Could not build new PlainPolygon");
        return nullptr;
    }
    return plain;
}

PlainPolygon* BXOtherPlotObjects::CreatePlainPolygonFromPolygon(AxisProperty* axes, double marginX, double marginY,
                                                                longRect* paneRect, DFPRect* paneWorld,
                                                                double magnification)
{
    std::unique_ptr<GraphicsPort> port(MakeChartPort(axes, marginX, marginY, paneRect, paneWorld, magnification));
    return port ? CreatePlainPolygonFromPolygon(port.get()) : nullptr;
}
