// The cells of a Voronoi diagram: clipped edges filed under both their sites, chained per
// site into one corner list, open cells closed along the drawing box, areas and colouring
// ranges, and the cells filled through the palette and outlined in the line colour.
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/contouring/VoronoiDiagram.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/polygon/PlainPolygon.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr double kVoronoiFarAway = 1.7976931348623156e306;

double VoronoiPointDistance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

// Whether (px, py) lies inside the polygon of the corners (even-odd rule).
bool VoronoiCornersHold(const std::vector<VoronoiCorner>& corners, double px, double py)
{
    bool inside = false;
    const size_t n = corners.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const VoronoiCorner& a = corners[i];
        const VoronoiCorner& b = corners[j];
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

int VoronoiDiagram::PaletteEntry(double value, double lo, double hi)
{
    if (!(hi > lo)) return 0;
    const double at = (value - lo) / (hi - lo) * 255;
    if (!(at > 0)) return 0;
    if (at >= 255) return 255;
    return (int)at;
}

int VoronoiDiagram::AddEdgeToPolygonBuilder(Edge* e)
{
    if (!segmentLists) return 0;
    double x1, y1, x2, y2;
    if (!ClipEdge(e, &x1, &y1, &x2, &y2)) return 0;
    Site* upper = e->regions[1];
    Site* lower = e->regions[0];
    if (!upper || !lower) return 0;
    for (Site* region : {upper, lower}) {
        const int32_t k = region->number;
        if (k < 0 || k >= (int32_t)numberOfSites || !segmentLists[k]) return 0;
        VoronoiSegment* segment = new (std::nothrow) VoronoiSegment{x1, y1, x2, y2, 0};
        if (!segment) return 0;
        if (!segmentLists[k]->Push(segment)) {
            delete segment;
            return 0;
        }
    }
    return 1;
}

// Closes an open chain along the box: from its last point round the box to its first,
// through every corner on the way, in the direction whose polygon holds the cell's site.
// A chain whose two ends are not both on the box is left to close by its chord.
void VoronoiDiagram::CloseAlongTheBox(VoidPointerStack* chain, int number, int* ok)
{
    const double X0 = (double)boxXMin, X1 = (double)boxXMax, Y0 = (double)boxYMin, Y1 = (double)boxYMax;
    const double tolLeft = 0.01 * (double)std::fabs(boxXMin - siteXMin), tolRight = 0.01 * (double)std::fabs(boxXMax - siteXMax);
    const double tolBottom = 0.01 * (double)std::fabs(boxYMin - siteYMin), tolTop = 0.01 * (double)std::fabs(boxYMax - siteYMax);
    const double width = X1 - X0, height = Y1 - Y0;
    if (!(width > 0) || !(height > 0)) return;
    // The position along the box, counter-clockwise from the bottom-left corner: the bottom
    // side in [0, 1], the right side [1, 2], the top [2, 3], the left [3, 4); −1 off the box.
    auto along = [&](const VoronoiCorner& p) {
        if (std::fabs(p.y - Y0) < tolBottom) return std::clamp((p.x - X0) / width, 0.0, 1.0);
        if (std::fabs(p.x - X1) < tolRight) return 1 + std::clamp((p.y - Y0) / height, 0.0, 1.0);
        if (std::fabs(p.y - Y1) < tolTop) return 2 + std::clamp((X1 - p.x) / width, 0.0, 1.0);
        if (std::fabs(p.x - X0) < tolLeft) return 3 + std::clamp((Y1 - p.y) / height, 0.0, 1.0);
        return -1.0;
    };
    std::vector<VoronoiCorner> points;
    for (void* p = chain->GetFirst(); p; p = chain->GetNext()) points.push_back(*static_cast<VoronoiCorner*>(p));
    if (points.size() < 2) return;
    const double tLast = along(points.back()), tFirst = along(points.front());
    if (tLast < 0 || tFirst < 0) return;
    const VoronoiCorner boxCorners[4] = {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
    // The corners passed going counter-clockwise (or clockwise) from the last point to the first.
    auto cornersOnTheWay = [&](bool counterClockwise) {
        std::vector<VoronoiCorner> way;
        double from = tLast, to = tFirst;
        if (counterClockwise) {
            if (to <= from) to += 4;
            for (int c = 1; c <= 8; ++c)
                if (c > from && c < to) way.push_back(boxCorners[c % 4]);
        } else {
            if (to >= from) to -= 4;
            for (int c = 4; c >= -4; --c)
                if (c < from && c > to) way.push_back(boxCorners[(c + 8) % 4]);
        }
        return way;
    };
    std::vector<VoronoiCorner> best;
    bool found = false;
    for (bool counterClockwise : {true, false}) {
        std::vector<VoronoiCorner> way = cornersOnTheWay(counterClockwise);
        std::vector<VoronoiCorner> polygon = points;
        polygon.insert(polygon.end(), way.begin(), way.end());
        if (VoronoiCornersHold(polygon, siteX[number], siteY[number])) {
            // Of two that both hold the site (a chain of no extent), the one with fewer corners.
            if (!found || way.size() < best.size()) best = way;
            found = true;
        }
    }
    for (const VoronoiCorner& c : best) {
        VoronoiCorner* corner = new (std::nothrow) VoronoiCorner(c);
        if (!corner || !chain->Push(corner)) {
            delete corner;
            *ok = 0;
            return;
        }
    }
}

int VoronoiDiagram::TurnDisorderdSequenceOfEdgesInPolygonBuilderIntoPolygon()
{
    if (!segmentLists || !polygonLists || !closedFlags) return 0;
    const double X0 = (double)boxXMin, X1 = (double)boxXMax, Y0 = (double)boxYMin, Y1 = (double)boxYMax;
    const double xMin = (double)siteXMin, xMax = (double)siteXMax, yMin = (double)siteYMin, yMax = (double)siteYMax;
    const double tolLeft = 0.01 * std::fabs(X0 - xMin), tolRight = 0.01 * std::fabs(X1 - xMax);
    const double tolBottom = 0.01 * std::fabs(Y0 - yMin), tolTop = 0.01 * std::fabs(Y1 - yMax);
    auto onTheBox = [&](double x, double y) {
        return std::fabs(x - X0) < tolLeft || std::fabs(x - X1) < tolRight || std::fabs(y - Y0) < tolBottom ||
               std::fabs(y - Y1) < tolTop;
    };
    // The distance from an end point outside the sites' extent to the box side beyond it.
    auto toTheBox = [&](double x, double y, double* d) {
        bool any = false;
        double best = 0;
        auto consider = [&](bool applies, double distance) {
            if (applies && (!any || distance < best)) best = distance, any = true;
        };
        consider(x < xMin, std::fabs(x - X0));
        consider(x > xMax, std::fabs(x - X1));
        consider(y < yMin, std::fabs(y - Y0));
        consider(y > yMax, std::fabs(y - Y1));
        *d = best;
        return any;
    };

    for (uint32_t site = 0; site < numberOfSites; ++site) {
        VoidPointerStack* list = segmentLists[site];
        if (!list || list->Howmany() < 2) continue;
        std::vector<VoronoiSegment*> segments;
        segments.reserve((size_t)list->Howmany());
        for (void* p = list->GetFirst(); p; p = list->GetNext()) segments.push_back(static_cast<VoronoiSegment*>(p));
        if (segments.size() < 2) continue;

        // Start: the segment nearest the box, so that an open cell's chain begins there.
        double nearest = kVoronoiFarAway;
        size_t winner = 0;
        bool haveWinner = false;
        for (size_t k = 0; k < segments.size(); ++k)
            for (int end = 0; end < 2; ++end) {
                const double x = end ? segments[k]->x2 : segments[k]->x1, y = end ? segments[k]->y2 : segments[k]->y1;
                double d;
                if (toTheBox(x, y, &d) && d < nearest) nearest = d, winner = k, haveWinner = true;
            }
        if (haveWinner && winner != 0) std::swap(segments[0], segments[winner]);
        VoronoiSegment* first = segments[0];

        // Direction: the first segment's end nearest another segment is where the chain goes on.
        double closest = kVoronoiFarAway;
        int which = -1;
        for (size_t k = 1; k < segments.size(); ++k) {
            const VoronoiSegment* b = segments[k];
            const double d[4] = {VoronoiPointDistance(first->x1, first->y1, b->x1, b->y1),
                                 VoronoiPointDistance(first->x1, first->y1, b->x2, b->y2),
                                 VoronoiPointDistance(first->x2, first->y2, b->x1, b->y1),
                                 VoronoiPointDistance(first->x2, first->y2, b->x2, b->y2)};
            int m = 0;
            for (int q = 1; q < 4; ++q)
                if (d[q] < d[m]) m = q;
            if (d[m] < closest) closest = d[m], which = m;
        }
        if (which < 0) {
            for (VoronoiSegment* s : segments) delete s;
            delete list;
            segmentLists[site] = nullptr;
            continue;
        }
        VoidPointerStack* chain = new (std::nothrow) VoidPointerStack;
        if (!chain) return 0;
        int ok = 1;
        auto append = [&](double x, double y) {
            VoronoiCorner* corner = new (std::nothrow) VoronoiCorner{x, y};
            if (!corner || !chain->Push(corner)) {
                delete corner;
                ok = 0;
            }
        };
        if (which >= 2)
            append(first->x1, first->y1), append(first->x2, first->y2);
        else
            append(first->x2, first->y2), append(first->x1, first->y1);
        first->used = 1;

        // Chaining: the unused segment with the end nearest the last point, until all are used.
        double lastX = which >= 2 ? first->x2 : first->x1, lastY = which >= 2 ? first->y2 : first->y1;
        for (size_t round = 1; round < segments.size() && ok; ++round) {
            double best = kVoronoiFarAway;
            VoronoiSegment* next = nullptr;
            bool fromSecond = false;
            for (size_t k = 1; k < segments.size(); ++k) {
                VoronoiSegment* s = segments[k];
                if (s->used) continue;
                const double d1 = VoronoiPointDistance(lastX, lastY, s->x1, s->y1);
                if (d1 < best) best = d1, next = s, fromSecond = false;
                const double d2 = VoronoiPointDistance(lastX, lastY, s->x2, s->y2);
                if (d2 < best) best = d2, next = s, fromSecond = true;
            }
            if (!next) break;   // distances that are not numbers: the rest cannot be placed
            next->used = 1;
            lastX = fromSecond ? next->x1 : next->x2;
            lastY = fromSecond ? next->y1 : next->y2;
            append(lastX, lastY);
        }
        if (ok) CloseAlongTheBox(chain, (int)site, &ok);
        for (void* p = chain->GetFirst(); p; p = chain->GetNext()) {
            const VoronoiCorner* c = static_cast<VoronoiCorner*>(p);
            if (onTheBox(c->x, c->y)) {
                closedFlags[site] = 0;
                break;
            }
        }
        polygonLists[site] = chain;
        if (!ok) return 0;
    }
    return 1;
}

int VoronoiDiagram::AllPointsOfPolygonInsideClip(VoidPointerStack* corners)
{
    if (!corners) return 0;
    for (void* p = corners->GetFirst(); p; p = corners->GetNext()) {
        const VoronoiCorner* c = static_cast<VoronoiCorner*>(p);
        if (!(c->x >= clipXMin && c->x <= clipXMax && c->y >= clipYMin && c->y <= clipYMax)) return 0;
    }
    return 1;
}

void VoronoiDiagram::CalculateRealVoronoiPolygonAreas()
{
    if (!polygonLists || !closedFlags) return;
    delete[] areas;
    areas = new (std::nothrow) double[numberOfSites];
    if (!areas) return;
    std::fill(areas, areas + numberOfSites, UNDEFINED_VALUE);
    valueMin = valueMax = UNDEFINED_VALUE;
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        VoidPointerStack* corners = polygonLists[site];
        if (closedFlags[site] != 1 || !corners || corners->Howmany() < 3) continue;
        if (clipFlag && !AllPointsOfPolygonInsideClip(corners)) continue;
        const int32_t count = corners->Howmany();
        double* xs = new (std::nothrow) double[(size_t)count];
        double* ys = new (std::nothrow) double[(size_t)count];
        if (!xs || !ys) {
            delete[] xs;
            delete[] ys;
            return;
        }
        int32_t read = 0;
        for (void* p = corners->GetFirst(); p && read < count; p = corners->GetNext(), ++read) {
            xs[read] = static_cast<VoronoiCorner*>(p)->x;
            ys[read] = static_cast<VoronoiCorner*>(p)->y;
        }
        if (read != count) {
            delete[] xs;
            delete[] ys;
            SendCharMessage("@ fgt yu8k");
            return;
        }
        PlainPolygon polygon(xs, ys, count, 1);
        areas[site] = polygon.GetPolygonArea();
    }
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        if (areas[site] == UNDEFINED_VALUE) continue;
        double value;
        if (type == VoronoiByThirdVariablePerArea) {
            const double z = zValues ? zValues[indexMap[site]] : UNDEFINED_VALUE;
            if (!(areas[site] > 0) || !IsValueDefined(z)) continue;
            value = z / areas[site];
        } else {
            value = areas[site];
        }
        if (valueMin == UNDEFINED_VALUE || value < valueMin) valueMin = value;
        if (valueMax == UNDEFINED_VALUE || value > valueMax) valueMax = value;
    }
    if (valueMin != UNDEFINED_VALUE && valueMin == valueMax) {
        valueMin -= std::fabs(0.05 * valueMin);
        valueMax += std::fabs(0.05 * valueMax);
    }
    paletteMin = valueMin, paletteMax = valueMax;
    if (widenRange && valueMin != UNDEFINED_VALUE) {
        paletteMin = std::min(paletteMin, zMinimum);
        paletteMax = std::max(paletteMax, zMaximum);
    }
}

void VoronoiDiagram::DrawCellPolygon(VoidPointerStack* corners, const RGBColor* fill)
{
    if (!port->InsertPolygonInStream()) return;
    bool firstPoint = true;
    for (void* p = corners->GetFirst(); p; p = corners->GetNext()) {
        const VoronoiCorner* c = static_cast<VoronoiCorner*>(p);
        if (firstPoint)
            port->PortMoveto(c->x, c->y);
        else
            port->Drawto(c->x, c->y);
        firstPoint = false;
    }
    port->ClosePolygon();
    if (fill) port->FillPolygon(fill, (PatternMod*)nullptr);
    if (lineColour) port->RGBForeColor(lineColour);
    port->DrawPolygonOutline();
    port->DeletePolygon();
}

void VoronoiDiagram::DrawCellSegments(int number)
{
    VoidPointerStack* list = segmentLists[number];
    if (!list) return;
    for (void* p = list->GetFirst(); p; p = list->GetNext()) {
        const VoronoiSegment* s = static_cast<VoronoiSegment*>(p);
        port->PortMoveto(s->x1, s->y1);
        port->Drawto(s->x2, s->y2);
        port->FlushPort();
    }
}

void VoronoiDiagram::BlastPolygonToGraphicsPort(int, int)
{
    if (!port || !segmentLists || !polygonLists) return;
    if (lineColour) port->RGBForeColor(lineColour);
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        const bool filled = closedFlags[site] == 1 && areas && areas[site] != UNDEFINED_VALUE && polygonLists[site];
        if (filled)
            DrawCellPolygon(polygonLists[site], palette ? &palette[PaletteEntry(areas[site], paletteMin, paletteMax)] : nullptr);
        else
            DrawCellSegments((int)site);
    }
}

void VoronoiDiagram::BlastPolygonToGraphicsPortUsingThirdVariableAndAreaNormalized(int, int)
{
    if (!port || !segmentLists || !polygonLists) return;
    if (lineColour) port->RGBForeColor(lineColour);
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        const double z = zValues ? zValues[indexMap[site]] : UNDEFINED_VALUE;
        const bool filled = closedFlags[site] == 1 && areas && areas[site] != UNDEFINED_VALUE && areas[site] > 0 &&
                            IsValueDefined(z) && polygonLists[site];
        if (filled)
            DrawCellPolygon(polygonLists[site],
                            palette ? &palette[PaletteEntry(z / areas[site], paletteMin, paletteMax)] : nullptr);
        else
            DrawCellSegments((int)site);
    }
}

void VoronoiDiagram::BlastPolygonToGraphicsPortUsingThirdVariable(int, int)
{
    if (!port || !segmentLists || !polygonLists || !zValues) return;
    if (lineColour) port->RGBForeColor(lineColour);
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        const double z = zValues[indexMap[site]];
        if (!IsValueDefined(z) || !polygonLists[site]) continue;
        DrawCellPolygon(polygonLists[site], palette ? &palette[PaletteEntry(z, zMinimum, zMaximum)] : nullptr);
    }
}

void VoronoiDiagram::BlastPolygonBuilderEdgesToGraphicsPort()
{
    if (!port || !segmentLists) return;
    if (lineColour) port->RGBForeColor(lineColour);
    for (uint32_t site = 0; site < numberOfSites; ++site) DrawCellSegments((int)site);
}

void VoronoiDiagram::GetAreaMinAndMax(double* min, double* max)
{
    *min = valueMin;
    *max = valueMax;
}

void VoronoiDiagram::GetColorPalletteCompensatedAreaMinAndMax(double* min, double* max)
{
    *min = paletteMin;
    *max = paletteMax;
}

double* VoronoiDiagram::CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(double* min, double* max)
{
    if (min) *min = valueMin;
    if (max) *max = valueMax;
    if (!areas || numberOfInputPoints <= 0) return nullptr;
    double* out = new (std::nothrow) double[(size_t)numberOfInputPoints];
    if (!out) return nullptr;
    std::fill(out, out + numberOfInputPoints, UNDEFINED_VALUE);
    for (uint32_t site = 0; site < numberOfSites; ++site) out[indexMap[site]] = areas[site];
    return out;
}

void VoronoiDiagram::ReleaseCells()
{
    delete[] areas;
    areas = nullptr;
    delete[] closedFlags;
    closedFlags = nullptr;
    for (VoidPointerStack** lists : {polygonLists, segmentLists}) {
        if (!lists) continue;
        for (uint32_t site = 0; site < numberOfSites; ++site) {
            VoidPointerStack* list = lists[site];
            if (!list) continue;
            for (void* p = list->GetFirst(); p; p = list->GetNext()) {
                if (lists == polygonLists)
                    delete static_cast<VoronoiCorner*>(p);
                else
                    delete static_cast<VoronoiSegment*>(p);
            }
            delete list;
        }
        delete[] lists;
    }
    polygonLists = segmentLists = nullptr;
}
