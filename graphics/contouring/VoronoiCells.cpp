// The cells of a Voronoi diagram: clipped edges kept once with both their sites and indexed
// by site, chained per site into its corners, open cells closed along the drawing box, areas
// and colouring ranges, and the cells filled through the palette and outlined in the line
// colour. A diagram of 10^6 sites has some 3 x 10^6 edges and 7 x 10^6 corners: they live
// in a few arrays, not an object each.
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/contouring/VoronoiDiagram.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/polygon/PlainPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <span>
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
    if (!closedFlags || outOfMemory) return 0;
    double x1, y1, x2, y2;
    if (!ClipEdge(e, &x1, &y1, &x2, &y2)) return 0;
    Site* upper = e->regions[1];
    Site* lower = e->regions[0];
    if (!upper || !lower) return 0;
    for (Site* region : {upper, lower})
        if (region->number < 0 || region->number >= (int32_t)numberOfSites) return 0;
    try {
        segments.push_back(VoronoiSegment{x1, y1, x2, y2, {upper->number, lower->number}});
    } catch (const std::bad_alloc&) {
        RunOutOfMemory();
        return 0;
    }
    return 1;
}

// Each site's segments by number, in the order the edges were completed (the upper site's
// filing before the lower one's, as each edge came).
int VoronoiDiagram::IndexTheCellsSegments()
{
    try {
        cellSegmentStart.assign((size_t)numberOfSites + 1, 0);
        for (const VoronoiSegment& s : segments) ++cellSegmentStart[(size_t)s.sites[0] + 1], ++cellSegmentStart[(size_t)s.sites[1] + 1];
        for (uint32_t site = 0; site < numberOfSites; ++site) cellSegmentStart[site + 1] += cellSegmentStart[site];
        cellSegments.resize(cellSegmentStart[numberOfSites]);
        segmentsDropped.assign(numberOfSites, 0);
    } catch (const std::bad_alloc&) {
        RunOutOfMemory();
        return 0;
    }
    // Each site's start serves as its cursor, then every start moves back to its place.
    for (size_t k = 0; k < segments.size(); ++k)
        for (int32_t site : segments[k].sites) cellSegments[cellSegmentStart[(size_t)site]++] = (uint32_t)k;
    for (uint32_t site = numberOfSites; site > 0; --site) cellSegmentStart[site] = cellSegmentStart[site - 1];
    cellSegmentStart[0] = 0;
    return 1;
}

// Closes an open chain along the box: from its last point round the box to its first,
// through every corner on the way, in the direction whose polygon holds the cell's site.
// A chain whose two ends are not both on the box is left to close by its chord.
void VoronoiDiagram::CloseAlongTheBox(size_t chainStart, int number, int* ok)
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
    const std::vector<VoronoiCorner> points(corners.begin() + (std::ptrdiff_t)chainStart, corners.end());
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
    try {
        corners.insert(corners.end(), best.begin(), best.end());
    } catch (const std::bad_alloc&) {
        *ok = 0;
    }
}

int VoronoiDiagram::TurnDisorderdSequenceOfEdgesInPolygonBuilderIntoPolygon()
{
    if (!closedFlags || !IndexTheCellsSegments()) return 0;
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

    try {
        // A chain takes its segments' count and one more, and at most four box corners.
        corners.reserve(cellSegments.size() + 5 * (size_t)numberOfSites);
        cellCornerStart.assign((size_t)numberOfSites + 1, 0);
    } catch (const std::bad_alloc&) {
        RunOutOfMemory();
        return 0;
    }
    std::vector<const VoronoiSegment*> list;   // the site's segments, the first one swapped in
    std::vector<uint8_t> used;
    int ok = 1;
    try {
        for (uint32_t site = 0; site < numberOfSites && ok; ++site) {
            cellCornerStart[site] = corners.size();
            const size_t from = cellSegmentStart[site], count = cellSegmentStart[site + 1] - from;
            if (count < 2) continue;
            list.clear();
            for (size_t k = 0; k < count; ++k) list.push_back(&segments[cellSegments[from + k]]);

            // Start: the segment nearest the box, so that an open cell's chain begins there.
            double nearest = kVoronoiFarAway;
            size_t winner = 0;
            bool haveWinner = false;
            for (size_t k = 0; k < count; ++k)
                for (int end = 0; end < 2; ++end) {
                    const double x = end ? list[k]->x2 : list[k]->x1, y = end ? list[k]->y2 : list[k]->y1;
                    double d;
                    if (toTheBox(x, y, &d) && d < nearest) nearest = d, winner = k, haveWinner = true;
                }
            if (haveWinner && winner != 0) std::swap(list[0], list[winner]);
            const VoronoiSegment* first = list[0];

            // Direction: the first segment's end nearest another segment is where the chain goes on.
            double closest = kVoronoiFarAway;
            int which = -1;
            for (size_t k = 1; k < count; ++k) {
                const VoronoiSegment* b = list[k];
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
                segmentsDropped[site] = 1;
                continue;
            }
            const size_t chainStart = corners.size();
            if (which >= 2)
                corners.push_back({first->x1, first->y1}), corners.push_back({first->x2, first->y2});
            else
                corners.push_back({first->x2, first->y2}), corners.push_back({first->x1, first->y1});
            used.assign(count, 0);
            used[0] = 1;

            // Chaining: the unused segment with the end nearest the last point, until all are used.
            double lastX = which >= 2 ? first->x2 : first->x1, lastY = which >= 2 ? first->y2 : first->y1;
            for (size_t round = 1; round < count; ++round) {
                double best = kVoronoiFarAway;
                size_t next = 0;
                bool fromSecond = false;
                for (size_t k = 1; k < count; ++k) {
                    if (used[k]) continue;
                    const VoronoiSegment* s = list[k];
                    const double d1 = VoronoiPointDistance(lastX, lastY, s->x1, s->y1);
                    if (d1 < best) best = d1, next = k, fromSecond = false;
                    const double d2 = VoronoiPointDistance(lastX, lastY, s->x2, s->y2);
                    if (d2 < best) best = d2, next = k, fromSecond = true;
                }
                if (!next) break;   // distances that are not numbers: the rest cannot be placed
                used[next] = 1;
                lastX = fromSecond ? list[next]->x1 : list[next]->x2;
                lastY = fromSecond ? list[next]->y1 : list[next]->y2;
                corners.push_back({lastX, lastY});
            }
            CloseAlongTheBox(chainStart, (int)site, &ok);
            for (size_t k = chainStart; k < corners.size(); ++k)
                if (onTheBox(corners[k].x, corners[k].y)) {
                    closedFlags[site] = 0;
                    break;
                }
        }
    } catch (const std::bad_alloc&) {
        ok = 0;
    }
    if (!ok) {
        RunOutOfMemory();
        return 0;
    }
    cellCornerStart[numberOfSites] = corners.size();
    return 1;
}

int VoronoiDiagram::AllPointsOfPolygonInsideClip(std::span<const VoronoiCorner> cell) const
{
    if (cell.empty()) return 0;
    for (const VoronoiCorner& c : cell)
        if (!(c.x >= clipXMin && c.x <= clipXMax && c.y >= clipYMin && c.y <= clipYMax)) return 0;
    return 1;
}

void VoronoiDiagram::CalculateRealVoronoiPolygonAreas()
{
    if (!closedFlags || cellCornerStart.size() != (size_t)numberOfSites + 1) return;
    delete[] areas;
    areas = new (std::nothrow) double[numberOfSites];
    if (!areas) return;
    std::fill(areas, areas + numberOfSites, UNDEFINED_VALUE);
    valueMin = valueMax = UNDEFINED_VALUE;
    std::vector<double> xs, ys;   // one cell's corners at a time, as the area takes them
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        const std::span<const VoronoiCorner> cell = CellCorners((int)site);
        if (closedFlags[site] != 1 || cell.size() < 3) continue;
        if (clipFlag && !AllPointsOfPolygonInsideClip(cell)) continue;
        try {
            xs.resize(cell.size()), ys.resize(cell.size());
        } catch (const std::bad_alloc&) {
            return;
        }
        for (size_t k = 0; k < cell.size(); ++k) xs[k] = cell[k].x, ys[k] = cell[k].y;
        areas[site] = PolygonArea(xs.data(), ys.data(), (int)cell.size());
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

void VoronoiDiagram::DrawCellPolygon(std::span<const VoronoiCorner> cell, const RGBColor* fill)
{
    if (!port->InsertPolygonInStream()) return;
    bool firstPoint = true;
    for (const VoronoiCorner& c : cell) {
        if (firstPoint)
            port->PortMoveto(c.x, c.y);
        else
            port->Drawto(c.x, c.y);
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
    if (segmentsDropped[(size_t)number]) return;
    for (size_t k = cellSegmentStart[(size_t)number]; k < cellSegmentStart[(size_t)number + 1]; ++k) {
        const VoronoiSegment& s = segments[cellSegments[k]];
        port->PortMoveto(s.x1, s.y1);
        port->Drawto(s.x2, s.y2);
        port->FlushPort();
    }
}

void VoronoiDiagram::BlastPolygonToGraphicsPort(int, int)
{
    if (!port || !CellsAreBuilt()) return;
    if (lineColour) port->RGBForeColor(lineColour);
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        const bool filled = closedFlags[site] == 1 && areas && areas[site] != UNDEFINED_VALUE && !CellCorners((int)site).empty();
        if (filled)
            DrawCellPolygon(CellCorners((int)site), palette ? &palette[PaletteEntry(areas[site], paletteMin, paletteMax)] : nullptr);
        else
            DrawCellSegments((int)site);
    }
}

void VoronoiDiagram::BlastPolygonToGraphicsPortUsingThirdVariableAndAreaNormalized(int, int)
{
    if (!port || !CellsAreBuilt()) return;
    if (lineColour) port->RGBForeColor(lineColour);
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        const double z = zValues ? zValues[indexMap[site]] : UNDEFINED_VALUE;
        const bool filled = closedFlags[site] == 1 && areas && areas[site] != UNDEFINED_VALUE && areas[site] > 0 &&
                            IsValueDefined(z) && !CellCorners((int)site).empty();
        if (filled)
            DrawCellPolygon(CellCorners((int)site),
                            palette ? &palette[PaletteEntry(z / areas[site], paletteMin, paletteMax)] : nullptr);
        else
            DrawCellSegments((int)site);
    }
}

void VoronoiDiagram::BlastPolygonToGraphicsPortUsingThirdVariable(int, int)
{
    if (!port || !CellsAreBuilt() || !zValues) return;
    if (lineColour) port->RGBForeColor(lineColour);
    for (uint32_t site = 0; site < numberOfSites; ++site) {
        const double z = zValues[indexMap[site]];
        const std::span<const VoronoiCorner> cell = CellCorners((int)site);
        if (!IsValueDefined(z) || cell.empty()) continue;
        DrawCellPolygon(cell, palette ? &palette[PaletteEntry(z, zMinimum, zMaximum)] : nullptr);
    }
}

void VoronoiDiagram::BlastPolygonBuilderEdgesToGraphicsPort()
{
    if (!port || !CellsAreBuilt()) return;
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
    // Swapped with empty ones, so that their blocks go now.
    std::vector<VoronoiSegment>().swap(segments);
    std::vector<size_t>().swap(cellSegmentStart);
    std::vector<uint32_t>().swap(cellSegments);
    std::vector<uint8_t>().swap(segmentsDropped);
    std::vector<VoronoiCorner>().swap(corners);
    std::vector<size_t>().swap(cellCornerStart);
}

bool VoronoiDiagram::CellsAreBuilt() const
{
    return closedFlags && cellSegmentStart.size() == (size_t)numberOfSites + 1 &&
           cellCornerStart.size() == (size_t)numberOfSites + 1;
}
