// Contouring by gridding (chart 91): a regular grid of Z estimated from scattered X, Y, Z by
// local inverse-distance weights (the N nearest points within a search radius, plainly or
// balanced over four quadrants or eight octants), or the number of points per grid cell,
// shown as the points alone, the grid cells outlined, a 256-colour matrix with 32 contour
// lines, or one residual circle per point. On request the grid goes to the viewer's queue
// and becomes a worksheet at idle.
//
// Grids are nx columns (one per X node) of ny values, made with malloc so that the
// viewer's worksheet queue, which frees what it is given, can take them over.
#include "charts/contour/GridderChart.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/contour/ContourChartParts.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/contouring/ContourMatrixNew.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/plots/MatrixPlots.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "platform/core/Geometry.h"
#include "prefs/records/PreferenceRecords.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/SurfaceGrid.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace gridder_chart {

constexpr double kFarAway = 1.7976931348623156e306;

double** NewGrid(long nx, long ny, double fill)
{
    if (nx < 1 || ny < 1) return nullptr;
    auto** grid = static_cast<double**>(std::calloc(static_cast<size_t>(nx), sizeof(double*)));
    if (!grid) return nullptr;
    for (long i = 0; i < nx; i++) {
        grid[i] = static_cast<double*>(std::malloc(static_cast<size_t>(ny) * sizeof(double)));
        if (!grid[i]) {
            for (long k = 0; k < i; k++) std::free(grid[k]);
            std::free(grid);
            return nullptr;
        }
        std::fill(grid[i], grid[i] + ny, fill);
    }
    return grid;
}

// The sector of an offset, counter-clockwise from the positive X direction.
int Quadrant(double dx, double dy)
{
    if (dy >= 0) return dx >= 0 ? 0 : 1;
    return dx < 0 ? 2 : 3;
}
int Octant(double dx, double dy)
{
    if (dx >= 0 && dy >= 0) return dx >= dy ? 0 : 1;
    if (dx < 0 && dy >= 0) return dy > -dx ? 2 : 3;
    if (dx < 0) return -dy > -dx ? 5 : 4;
    return dx < -dy ? 6 : 7;
}

double Weight(double d, int function)
{
    switch (function) {
    case 1: return 1.0 / (d + 1.0);
    case 2: return 1.0 / (d * d + 1.0);
    case 3: return 1.0 / (std::pow(d, 4) + 1.0);
    case 4: return 1.0 / (std::pow(d, 6) + 1.0);
    default: return UNDEFINED_VALUE;
    }
}

}  // namespace gridder_chart

void FreeGridderMatrix(double** grid, long nx)
{
    if (!grid) return;
    for (long i = 0; i < nx; i++) std::free(grid[i]);
    std::free(grid);
}

namespace gridder_chart {

// The candidates of one node: the points within the radius, in the order of the points sorted
// by Y (their rank in that order), with distance, value and sector.
struct NodeCandidates {
    std::vector<int32_t> rank, order;
    std::vector<double> distance, value;
    std::vector<int32_t> sector;
    long m = 0;
    void Add(int32_t r, double d, double v, int32_t s)
    {
        rank[m] = r;
        distance[m] = d;
        value[m] = v;
        sector[m] = s;
        m++;
    }
};

// One at a time, the most crowded sector (the last of the counts' index sort) gives up a
// candidate. Where one sector is the most crowded it gives up all it has above the next;
// where k tie, every full round of k takes one from each whichever the sort puts last, so
// the rounds go at once and only a last partial round asks the sort, from the same counts.
void LevelTheSectorCounts(int32_t* counts, int sectors, long remove, int32_t* quota)
{
    std::fill(quota, quota + 8, 0);
    while (remove > 0) {
        int32_t top = counts[0];
        for (int s = 1; s < sectors; s++) top = std::max(top, counts[s]);
        int32_t next = -1;
        int tied = 0;
        for (int s = 0; s < sectors; s++) {
            if (counts[s] == top) tied++;
            else next = std::max(next, counts[s]);
        }
        if (top <= 0) return;
        const long rounds = std::min<long>(remove / tied, static_cast<long>(top) - std::max(next, 0));
        if (rounds > 0) {
            for (int s = 0; s < sectors; s++)
                if (counts[s] == top) {
                    counts[s] -= static_cast<int32_t>(rounds);
                    quota[s] += static_cast<int32_t>(rounds);
                }
            remove -= rounds * tied;
            continue;
        }
        // Fewer left than the tied sectors: the sort chooses, one at a time.
        int32_t sorted[8];
        for (; remove > 0; remove--) {
            SortlongVectorIndex(counts, sorted, sectors);
            const int s = sorted[sectors - 1];
            quota[s]++;
            counts[s]--;
        }
    }
}

int SectorOf(int selection, double ox, double oy)
{
    if (selection == 2) return Quadrant(ox, oy);
    if (selection >= 3) return Octant(ox, oy);
    return 0;
}

// How many of each sector's farthest candidates go (quota) and stay (counts) so that
// maxPoints remain: the most crowded sector gives up one at a time.
void SectorQuotas(const NodeCandidates& c, long maxPoints, int selection, int32_t* counts, int32_t* quota)
{
    const int sectors = selection == 2 ? 4 : 8;
    std::fill(counts, counts + 8, 0);
    for (long k = 0; k < c.m; k++) counts[c.sector[k]]++;
    LevelTheSectorCounts(counts, sectors, c.m - maxPoints, quota);
}

// Each sector's quota of its farthest candidates marked far away, as the walk down the sort
// of every distance marks them (the last of each sector in that order), when they are told
// apart by distance from those the sector keeps: then every order of the sort marks the same
// ones. False, with nothing marked, where a tie across a sector's cut (or a distance that is
// not a number) leaves the choice to the sort's order.
bool DropTheFarthestWithoutSorting(NodeCandidates& c, const int32_t* quota, int sectors)
{
    std::vector<int32_t> pool[8];
    for (long k = 0; k < c.m; k++) {
        if (std::isnan(c.distance[k])) return false;
        if (quota[c.sector[k]] > 0) pool[c.sector[k]].push_back(static_cast<int32_t>(k));
    }
    const auto closer = [&](int32_t a, int32_t b) { return c.distance[a] < c.distance[b]; };
    for (int s = 0; s < sectors; s++) {
        std::vector<int32_t>& p = pool[s];
        const long drop = quota[s], size = static_cast<long>(p.size());
        if (drop <= 0 || drop >= size) continue;
        std::nth_element(p.begin(), p.begin() + (size - drop), p.end(), closer);
        const int32_t nearestDropped = *std::min_element(p.begin() + (size - drop), p.end(), closer);
        const int32_t farthestKept = *std::max_element(p.begin(), p.begin() + (size - drop), closer);
        if (!(c.distance[farthestKept] < c.distance[nearestDropped])) return false;
    }
    for (int s = 0; s < sectors; s++) {
        const long drop = quota[s], size = static_cast<long>(pool[s].size());
        for (long k = std::max(0L, size - drop); k < size && drop > 0; k++) c.distance[pool[s][k]] = kFarAway;
    }
    return true;
}

// The kept candidates by the sort of every distance: the reference choice, whose tie order is
// the sort's. The candidates must be in rank order.
long SelectBySorting(NodeCandidates& c, long maxPoints, int selection)
{
    const long m = c.m;
    if (m <= maxPoints) {
        for (long k = 0; k < m; k++) c.order[k] = static_cast<int32_t>(k);
        return m;
    }
    if (selection >= 2) {
        int32_t counts[8], quota[8];
        SectorQuotas(c, maxPoints, selection, counts, quota);
        if (DropTheFarthestWithoutSorting(c, quota, selection == 2 ? 4 : 8)) {
            SortDPFVectorIndex(c.distance.data(), c.order.data(), static_cast<int32_t>(m));
            return maxPoints;
        }
        SortDPFVectorIndex(c.distance.data(), c.order.data(), static_cast<int32_t>(m));
        for (long k = m - 1; k >= 0; k--) {
            const int32_t q = c.order[k];
            if (quota[c.sector[q]] > 0) {
                quota[c.sector[q]]--;
                c.distance[q] = kFarAway;
            }
        }
    }
    SortDPFVectorIndex(c.distance.data(), c.order.data(), static_cast<int32_t>(m));
    return maxPoints;
}

// Sorts the candidates into rank order (those gathered from the index come by cell).
void PutInRankOrder(NodeCandidates& c)
{
    const long m = c.m;
    std::vector<int32_t> by(static_cast<size_t>(m));
    for (long k = 0; k < m; k++) by[k] = static_cast<int32_t>(k);
    std::sort(by.begin(), by.end(), [&](int32_t a, int32_t b) { return c.rank[a] < c.rank[b]; });
    NodeCandidates sorted;
    sorted.rank.resize(static_cast<size_t>(m));
    sorted.distance.resize(static_cast<size_t>(m));
    sorted.value.resize(static_cast<size_t>(m));
    sorted.sector.resize(static_cast<size_t>(m));
    for (long k = 0; k < m; k++) sorted.Add(c.rank[by[k]], c.distance[by[k]], c.value[by[k]], c.sector[by[k]]);
    std::copy(sorted.rank.begin(), sorted.rank.end(), c.rank.begin());
    std::copy(sorted.distance.begin(), sorted.distance.end(), c.distance.begin());
    std::copy(sorted.value.begin(), sorted.value.end(), c.value.begin());
    std::copy(sorted.sector.begin(), sorted.sector.end(), c.sector.begin());
}

// The `keep` nearest of the candidates listed in `pool` moved to its front, nearest first, when
// they are told apart from each other and from the next one by distance alone: then every
// correct sort, the reference one included, keeps the same points in the same order.
bool NearestWithoutTies(const NodeCandidates& c, std::vector<int32_t>& pool, long keep)
{
    const auto closer = [&](int32_t a, int32_t b) { return c.distance[a] < c.distance[b]; };
    if (keep <= 0) return true;
    const long size = static_cast<long>(pool.size());
    if (keep < size) std::nth_element(pool.begin(), pool.begin() + keep, pool.end(), closer);
    // Sorted with the next one, which stays put: none of the kept may equal it.
    const long checked = std::min(keep + 1, size);
    std::sort(pool.begin(), pool.begin() + std::min(keep, size), closer);
    for (long k = 1; k < checked; k++)
        if (!(c.distance[pool[k - 1]] < c.distance[pool[k]])) return false;
    return true;
}

// The same choice as SelectBySorting without sorting every candidate, or false where ties
// would leave the choice to the reference sort's order.
bool SelectWithoutSorting(NodeCandidates& c, long maxPoints, int selection)
{
    const long m = c.m;
    std::vector<int32_t> kept;
    if (selection >= 2) {
        const int sectors = selection == 2 ? 4 : 8;
        int32_t counts[8], quota[8];
        SectorQuotas(c, maxPoints, selection, counts, quota);
        // Each sector keeps its counts[s] nearest.
        std::vector<int32_t> pool[8];
        for (long k = 0; k < m; k++) pool[c.sector[k]].push_back(static_cast<int32_t>(k));
        for (int s = 0; s < sectors; s++) {
            if (!NearestWithoutTies(c, pool[s], counts[s])) return false;
            kept.insert(kept.end(), pool[s].begin(), pool[s].begin() + counts[s]);
        }
        const auto closer = [&](int32_t a, int32_t b) { return c.distance[a] < c.distance[b]; };
        std::sort(kept.begin(), kept.end(), closer);
        for (size_t k = 1; k < kept.size(); k++)
            if (!(c.distance[kept[k - 1]] < c.distance[kept[k]])) return false;
    } else {
        kept.resize(static_cast<size_t>(m));
        for (long k = 0; k < m; k++) kept[k] = static_cast<int32_t>(k);
        if (!NearestWithoutTies(c, kept, maxPoints)) return false;
    }
    std::copy(kept.begin(), kept.begin() + maxPoints, c.order.begin());
    return true;
}

// The node's estimate from its kept candidates, nearest first.
double EstimateOfTheNode(NodeCandidates& c, long kept, int weight, bool normalise)
{
    if (normalise) {
        double largest = 0;
        for (long k = 0; k < kept; k++) largest = std::max(largest, c.distance[c.order[k]]);
        if (largest > 0)
            for (long k = 0; k < kept; k++) c.distance[c.order[k]] /= largest;
    }
    if (weight < 1 || weight > 4) return UNDEFINED_VALUE;
    double sum = 0, total = 0;
    for (long k = 0; k < kept; k++) sum += Weight(c.distance[c.order[k]], weight);
    for (long k = 0; k < kept; k++) total += Weight(c.distance[c.order[k]], weight) / sum * c.value[c.order[k]];
    return total;
}

// A uniform grid of cells over the points' extent, each cell listing its points by rank.
struct PointCells {
    double x0 = 0, y0 = 0, width = 1, height = 1;
    long columns = 1, rows = 1;
    std::vector<int32_t> first, ranks;  // cell c holds ranks[first[c] .. first[c + 1])
    static long Clamped(double v, long last) { return static_cast<long>(std::clamp(std::floor(v), 0.0, static_cast<double>(last))); }
    long Column(double x) const { return Clamped((x - x0) / width, columns - 1); }
    long Row(double y) const { return Clamped((y - y0) / height, rows - 1); }
};

// The cells' size over the points' spans, then the points' ranks in the y order (byY)
// bucketed by cell: cells.first[c] is where cell c's ranks start in cells.ranks.
void FillThePointCells(PointCells& cells, const double* x, const double* y, const int32_t* byY, long n, double spanX,
                       double spanY)
{
    cells.width = spanX > 0 ? spanX / cells.columns : 1;
    cells.height = spanY > 0 ? spanY / cells.rows : 1;
    const size_t count = static_cast<size_t>(cells.columns * cells.rows);
    cells.first.assign(count + 1, 0);
    cells.ranks.resize(static_cast<size_t>(n));
    std::vector<int32_t> cellOf(static_cast<size_t>(n));
    for (long k = 0; k < n; k++) {
        const int32_t p = byY[k];
        cellOf[k] = static_cast<int32_t>(cells.Row(y[p]) * cells.columns + cells.Column(x[p]));
        cells.first[cellOf[k] + 1]++;
    }
    for (size_t c = 0; c < count; c++) cells.first[c + 1] += cells.first[c];
    std::vector<int32_t> fill(cells.first.begin(), cells.first.end() - 1);
    for (long k = 0; k < n; k++) cells.ranks[fill[cellOf[k]]++] = static_cast<int32_t>(k);
}

// Cells a quarter of the radius wide, so that a node looks at little more than the square
// around its circle, and no more cells than points. For the plain nearest (`nearest`), whose
// rings stop once the nearest points are found, the cells are also no wider than about two
// points' share of the area, however wide the radius.
void BuildPointCells(PointCells& cells, const double* x, const double* y, const int32_t* byY, long n, double radius,
                     bool nearest)
{
    const auto [xLow, xHigh] = std::minmax_element(x, x + n);
    const auto [yLow, yHigh] = std::minmax_element(y, y + n);
    cells.x0 = *xLow;
    cells.y0 = *yLow;
    const double spanX = *xHigh - *xLow, spanY = *yHigh - *yLow;
    const long limit = std::max(1L, static_cast<long>(std::sqrt(static_cast<double>(n))));
    double across = std::min(4 * spanX / radius, 1e6), down = std::min(4 * spanY / radius, 1e6);
    if (nearest && spanX > 0 && spanY > 0) {
        // Square cells of about two points each over the points' bounding box.
        const double side = std::sqrt(2 * spanX * spanY / static_cast<double>(n));
        across = std::max(across, std::min(spanX / side, 1e6));
        down = std::max(down, std::min(spanY / side, 1e6));
    }
    cells.columns = std::clamp(static_cast<long>(across), 1L, limit);
    cells.rows = std::clamp(static_cast<long>(down), 1L, limit);
    FillThePointCells(cells, x, y, byY, n, spanX, spanY);
}

// The balanced selections without visiting every candidate: a finer grid of cells (a 32nd
// of the radius wide) counts each sector's candidates, a cell that lies wholly inside the
// circle and inside one sector at once and the others point by point; then each sector's
// nearest (one more than it keeps, or all it has) are found ring by ring outward. The
// choice is then made as SelectWithoutSorting makes it from every candidate: the same kept
// points in the same order. False (nothing chosen) where ties leave the choice to the
// reference sort, or where a node has no more candidates than it keeps.
struct SectorCounter {
    PointCells cells;
    std::vector<int32_t> count;   // points per cell
    bool valid = false;
};

void BuildSectorCounter(SectorCounter& k, const double* x, const double* y, const int32_t* byY, long n, double radius)
{
    const auto [xLow, xHigh] = std::minmax_element(x, x + n);
    const auto [yLow, yHigh] = std::minmax_element(y, y + n);
    PointCells& g = k.cells;
    g.x0 = *xLow;
    g.y0 = *yLow;
    const double spanX = *xHigh - *xLow, spanY = *yHigh - *yLow;
    const double width = radius / 32;
    // About four points a cell at least: a cell looked at costs about as much as a point.
    const double most = std::max(64.0, static_cast<double>(n) / 4);
    g.columns = std::clamp(static_cast<long>(std::min(spanX / width, 1024.0)), 1L, 1024L);
    g.rows = std::clamp(static_cast<long>(std::min(spanY / width, 1024.0)), 1L, 1024L);
    while (static_cast<double>(g.columns) * static_cast<double>(g.rows) > most) {
        g.columns = std::max(1L, g.columns / 2);
        g.rows = std::max(1L, g.rows / 2);
    }
    FillThePointCells(g, x, y, byY, n, spanX, spanY);
    const size_t cellCount = static_cast<size_t>(g.columns * g.rows);
    k.count.resize(cellCount);
    for (size_t c = 0; c < cellCount; c++) k.count[c] = g.first[c + 1] - g.first[c];
    k.valid = true;
}

// Whether [a, b] and [c, d] share a point.
bool Overlap(double a, double b, double c, double d)
{
    return a <= d && c <= b;
}

long ChooseBalancedByCounting(const SectorCounter& k, NodeCandidates& c, const double* x, const double* y,
                              const double* z, const int32_t* byY, double nodeX, double nodeY, double radius,
                              long maxPoints, int selection)
{
    const PointCells& g = k.cells;
    const int sectors = selection == 2 ? 4 : 8;
    const double margin = 1e-9 * (std::fabs(nodeX) + std::fabs(nodeY) + g.columns * g.width + g.rows * g.height + radius);
    const long c0 = std::max(0L, g.Column(nodeX - radius) - 1), c1 = std::min(g.columns - 1, g.Column(nodeX + radius) + 1);
    const long r0 = std::max(0L, g.Row(nodeY - radius) - 1), r1 = std::min(g.rows - 1, g.Row(nodeY + radius) + 1);
    // The candidate test of the scan, point by point.
    const auto candidate = [&](int32_t rank, double* d, int* sector) {
        const int32_t p = byY[rank];
        if (y[p] < nodeY - radius || y[p] > nodeY + radius) return false;
        const double ox = x[p] - nodeX, oy = y[p] - nodeY;
        *d = std::sqrt(ox * ox + oy * oy);
        if (*d > radius) return false;
        *sector = SectorOf(selection, ox, oy);
        return true;
    };
    // 1. The counts.
    int32_t counts[8] = {};
    long m = 0;
    const double inside = radius * (1 - 1e-12) - margin;
    for (long r = r0; r <= r1; r++) {
        const double a = g.y0 + r * g.height - nodeY - margin, b = g.y0 + (r + 1) * g.height - nodeY + margin;
        for (long col = c0; col <= c1; col++) {
            const long cell = r * g.columns + col;
            if (k.count[cell] == 0) continue;
            const double l = g.x0 + col * g.width - nodeX - margin, h = g.x0 + (col + 1) * g.width - nodeX + margin;
            const double nearX = l > 0 ? l : h < 0 ? -h : 0, nearY = a > 0 ? a : b < 0 ? -b : 0;
            if (nearX * nearX + nearY * nearY > radius * radius * (1 + 1e-9) + margin) continue;
            const double farX = std::max(std::fabs(l), std::fabs(h)), farY = std::max(std::fabs(a), std::fabs(b));
            const bool within = farX * farX + farY * farY < inside * inside && inside > 0;
            bool oneSector = within && !Overlap(l, h, 0, 0) && !Overlap(a, b, 0, 0);
            if (oneSector && selection >= 3) oneSector = !Overlap(l, h, a, b) && !Overlap(l, h, -b, -a);
            if (oneSector) {
                counts[SectorOf(selection, (l + h) / 2, (a + b) / 2)] += k.count[cell];
                m += k.count[cell];
                continue;
            }
            for (int32_t e = g.first[cell]; e < g.first[cell + 1]; e++) {
                double d = 0;
                int sector = 0;
                if (candidate(g.ranks[e], &d, &sector)) {
                    counts[sector]++;
                    m++;
                }
            }
        }
    }
    if (m <= maxPoints) return 0;
    int32_t keep[8], quota[8];
    std::copy(counts, counts + 8, keep);
    LevelTheSectorCounts(keep, sectors, m - maxPoints, quota);
    long need[8] = {};
    for (int s = 0; s < sectors; s++) need[s] = keep[s] == 0 ? 0 : std::min<long>(keep[s] + 1L, counts[s]);
    // 2. Each sector's nearest, ring by ring from the node's cell.
    c.m = 0;
    std::vector<int32_t> pool[8];
    const long cc = std::clamp(g.Column(nodeX), c0, c1), rc = std::clamp(g.Row(nodeY), r0, r1);
    for (long ring = 0;; ring++) {
        for (long r = std::max(r0, rc - ring); r <= std::min(r1, rc + ring); r++) {
            const bool edgeRow = r == rc - ring || r == rc + ring;
            for (long col = std::max(c0, cc - ring); col <= std::min(c1, cc + ring); col++) {
                if (!edgeRow && col != cc - ring && col != cc + ring) continue;
                const long cell = r * g.columns + col;
                for (int32_t e = g.first[cell]; e < g.first[cell + 1]; e++) {
                    double d = 0;
                    int sector = 0;
                    if (!candidate(g.ranks[e], &d, &sector)) continue;
                    pool[sector].push_back(static_cast<int32_t>(c.m));
                    c.Add(g.ranks[e], d, z[byY[g.ranks[e]]], sector);
                }
            }
        }
        if (cc - ring <= c0 && cc + ring >= c1 && rc - ring <= r0 && rc + ring >= r1) break;
        // What no cell beyond this ring can come nearer than.
        double bound = INFINITY;
        if (cc - ring > c0) bound = std::min(bound, nodeX - (g.x0 + (cc - ring) * g.width));
        if (cc + ring < c1) bound = std::min(bound, g.x0 + (cc + ring + 1) * g.width - nodeX);
        if (rc - ring > r0) bound = std::min(bound, nodeY - (g.y0 + (rc - ring) * g.height));
        if (rc + ring < r1) bound = std::min(bound, g.y0 + (rc + ring + 1) * g.height - nodeY);
        bool done = true;
        for (int s = 0; s < sectors && done; s++) {
            const long found = static_cast<long>(pool[s].size());
            if (found >= counts[s] || need[s] == 0) continue;
            if (found < need[s]) {
                done = false;
                continue;
            }
            std::nth_element(pool[s].begin(), pool[s].begin() + (need[s] - 1), pool[s].end(),
                             [&](int32_t u, int32_t v) { return c.distance[u] < c.distance[v]; });
            if (!(c.distance[pool[s][need[s] - 1]] < bound - margin)) done = false;
        }
        if (done) break;
    }
    // 3. The choice from every candidate's point of view.
    std::vector<int32_t> kept;
    for (int s = 0; s < sectors; s++) {
        // The points found must agree with the counts, or the scan decides.
        const long found = static_cast<long>(pool[s].size());
        if (found < keep[s] || found > counts[s] || (found < counts[s] && found < need[s])) return 0;
        if (!NearestWithoutTies(c, pool[s], keep[s])) return 0;
        kept.insert(kept.end(), pool[s].begin(), pool[s].begin() + keep[s]);
    }
    const auto closer = [&](int32_t u, int32_t v) { return c.distance[u] < c.distance[v]; };
    std::sort(kept.begin(), kept.end(), closer);
    for (size_t e = 1; e < kept.size(); e++)
        if (!(c.distance[kept[e - 1]] < c.distance[kept[e]])) return 0;
    if (static_cast<long>(kept.size()) != maxPoints) return 0;
    std::copy(kept.begin(), kept.end(), c.order.begin());
    return maxPoints;
}

}  // namespace gridder_chart

double** CreateMatrixForSimpleGridder(ChartContext& context, double* x, double* y, double* z, long n, long nx, long ny,
                                      long maxPoints, int selection, double radius, int weight, double x0, double y0,
                                      double dx, double dy)
{
    return gridder_chart::GridByInverseDistance(x, y, z, n, nx, ny, maxPoints, selection, radius, weight, x0, y0, dx,
                                                dy, context.services.GetPallettesCheckBoxValue(0) == 1, true);
}

double** gridder_chart::GridByInverseDistance(const double* x, const double* y, const double* z, long n, long nx,
                                              long ny, long maxPoints, int selection, double radius, int weight,
                                              double x0, double y0, double dx, double dy, bool normalise, bool indexed)
{
    if (n < 1 || n > INT32_MAX || maxPoints < 1) return nullptr;
    double** grid = NewGrid(nx, ny, UNDEFINED_VALUE);
    if (!grid) return nullptr;
    // The index needs finite points and a finite positive radius below the mark of dropped
    // points; anything else takes the scan of the Y band.
    indexed = indexed && std::isfinite(radius) && radius > 0 && radius < kFarAway && std::isfinite(x0) &&
              std::isfinite(y0) && std::isfinite(dx) && std::isfinite(dy) && std::isfinite(x0 + (nx - 1) * dx) &&
              std::isfinite(y0 + (ny - 1) * dy) && std::all_of(x, x + n, [](double v) { return std::isfinite(v); }) &&
              std::all_of(y, y + n, [](double v) { return std::isfinite(v); });
    // The points' order by Y ranks the candidates, and the reference choice among equally
    // near ones, or the order in which a node's few candidates are summed, follows the ranks
    // of points of equal Y as the index sort leaves them. Through the index most nodes choose
    // by distance alone, so the index is first built on a plain sort by (Y, point); only
    // when some node's estimate turns on the order of points of equal Y is the grid made
    // again on the index sort's order.
    int made = RunTheInverseDistanceGrid(grid, x, y, z, n, nx, ny, maxPoints, selection, radius, weight, x0, y0, dx, dy,
                                         normalise, indexed, !indexed);
    if (made == kGridRankTiesMattered) {
        for (long i = 0; i < nx; i++) std::fill(grid[i], grid[i] + ny, UNDEFINED_VALUE);
        made = RunTheInverseDistanceGrid(grid, x, y, z, n, nx, ny, maxPoints, selection, radius, weight, x0, y0, dx, dy,
                                         normalise, indexed, true);
    }
    if (made != kGridMade) {
        FreeGridderMatrix(grid, nx);
        return nullptr;
    }
    return grid;
}

// One making of the inverse-distance grid into `grid` (filled with the undefined value).
// `exactRanks`: the points ranked by the index sort of Y; otherwise by (Y, point), and the
// answer is kGridRankTiesMattered as soon as a node's estimate would depend on how points of
// equal Y are ranked.
int gridder_chart::RunTheInverseDistanceGrid(double** grid, const double* x, const double* y, const double* z, long n,
                                             long nx, long ny, long maxPoints, int selection, double radius,
                                             int weight, double x0, double y0, double dx, double dy, bool normalise,
                                             bool indexed, bool exactRanks)
{
    std::vector<int32_t> byY, pool;
    NodeCandidates c;
    PointCells cells;
    SectorCounter counter;
    try {
        byY.resize(static_cast<size_t>(n));
        c.rank.resize(static_cast<size_t>(n));
        c.distance.resize(static_cast<size_t>(n));
        c.value.resize(static_cast<size_t>(n));
        c.order.resize(static_cast<size_t>(n));
        c.sector.resize(static_cast<size_t>(n));
        if (exactRanks) {
            SortDPFVectorIndex(y, byY.data(), static_cast<int32_t>(n));
        } else {
            std::vector<std::pair<double, int32_t>> keyed(static_cast<size_t>(n));
            for (long k = 0; k < n; k++) keyed[k] = {y[k], static_cast<int32_t>(k)};
            std::sort(keyed.begin(), keyed.end());
            for (long k = 0; k < n; k++) byY[k] = keyed[k].second;
        }
        if (indexed) BuildPointCells(cells, x, y, byY.data(), n, radius, selection < 2);
        if (indexed && selection >= 2 && maxPoints < n) BuildSectorCounter(counter, x, y, byY.data(), n, radius);
    } catch (const std::bad_alloc&) {
        return kGridNoMemory;
    }
    for (long i = 0; i < nx; i++) {
        const double nodeX = x0 + i * dx;
        long start = 0;
        for (long j = 0; j < ny; j++) {
            const double nodeY = y0 + j * dy;
            c.m = 0;
            // A point is a candidate when it lies in the node's Y band and within the radius.
            const auto consider = [&](int32_t k) {
                const int32_t p = byY[k];
                if (y[p] < nodeY - radius || y[p] > nodeY + radius) return;
                const double ox = x[p] - nodeX, oy = y[p] - nodeY;
                const double d = std::sqrt(ox * ox + oy * oy);
                if (d > radius) return;
                c.Add(k, d, z[p], SectorOf(selection, ox, oy));
            };
            long kept = 0;
            if (indexed) {
                // The cells the radius reaches, one more on each side against rounding.
                if (!std::isfinite(nodeX) || !std::isfinite(nodeY)) continue;
                const long c0 = std::max(0L, cells.Column(nodeX - radius) - 1);
                const long c1 = std::min(cells.columns - 1, cells.Column(nodeX + radius) + 1);
                const long r0 = std::max(0L, cells.Row(nodeY - radius) - 1);
                const long r1 = std::min(cells.rows - 1, cells.Row(nodeY + radius) + 1);
                const auto visit = [&](long r, long col) {
                    const long cell = r * cells.columns + col;
                    for (int32_t e = cells.first[cell]; e < cells.first[cell + 1]; e++) consider(cells.ranks[e]);
                };
                if (selection < 2) {
                    // The plain nearest: rings of cells outward from the node's, until the
                    // (N + 1)th nearest found is nearer than any cell not yet looked at.
                    const long cc = cells.Column(nodeX), rc = cells.Row(nodeY);
                    const double margin = 1e-9 * (cells.columns * cells.width + cells.rows * cells.height +
                                                  std::fabs(nodeX) + std::fabs(nodeY));
                    bool chosen = false;
                    for (long ring = 0;; ring++) {
                        for (long r = std::max(r0, rc - ring); r <= std::min(r1, rc + ring); r++)
                            for (long col = std::max(c0, cc - ring); col <= std::min(c1, cc + ring); col++) {
                                if (std::max(std::labs(r - rc), std::labs(col - cc)) != ring) continue;
                                visit(r, col);
                            }
                        if (cc - ring <= c0 && cc + ring >= c1 && rc - ring <= r0 && rc + ring >= r1) break;
                        if (c.m <= maxPoints) continue;
                        // Cells beyond the outer ones at the grid's edge hold no points.
                        double bound = INFINITY;
                        if (cc - ring > 0) bound = std::min(bound, nodeX - (cells.x0 + (cc - ring) * cells.width));
                        if (cc + ring < cells.columns - 1)
                            bound = std::min(bound, cells.x0 + (cc + ring + 1) * cells.width - nodeX);
                        if (rc - ring > 0) bound = std::min(bound, nodeY - (cells.y0 + (rc - ring) * cells.height));
                        if (rc + ring < cells.rows - 1)
                            bound = std::min(bound, cells.y0 + (rc + ring + 1) * cells.height - nodeY);
                        pool.resize(static_cast<size_t>(c.m));
                        for (long k = 0; k < c.m; k++) pool[k] = static_cast<int32_t>(k);
                        std::nth_element(pool.begin(), pool.begin() + maxPoints, pool.end(),
                                         [&](int32_t a, int32_t b) { return c.distance[a] < c.distance[b]; });
                        if (!(c.distance[pool[maxPoints]] < bound - margin)) continue;
                        if (NearestWithoutTies(c, pool, maxPoints)) {
                            std::copy(pool.begin(), pool.begin() + maxPoints, c.order.begin());
                            chosen = true;
                        }
                        break;
                    }
                    if (chosen) {
                        grid[i][j] = EstimateOfTheNode(c, maxPoints, weight, normalise);
                        continue;
                    }
                    c.m = 0;
                }
                if (selection >= 2 && counter.valid) {
                    kept = ChooseBalancedByCounting(counter, c, x, y, z, byY.data(), nodeX, nodeY, radius, maxPoints,
                                                    selection);
                    if (kept > 0) {
                        grid[i][j] = EstimateOfTheNode(c, kept, weight, normalise);
                        continue;
                    }
                    c.m = 0;
                }
                for (long r = r0; r <= r1; r++)
                    for (long col = c0; col <= c1; col++) visit(r, col);
                if (c.m == 0) continue;
                if (c.m <= maxPoints || !SelectWithoutSorting(c, maxPoints, selection)) {
                    PutInRankOrder(c);
                    // Every candidate is kept and summed in rank order, which only points of
                    // equal Y (neighbours in that order) can tell apart; a choice among
                    // equally near candidates follows the ranks too.
                    if (!exactRanks) {
                        if (c.m > maxPoints) return kGridRankTiesMattered;
                        for (long k = 1; k < c.m; k++)
                            if (y[byY[c.rank[k]]] == y[byY[c.rank[k - 1]]]) return kGridRankTiesMattered;
                    }
                    kept = SelectBySorting(c, maxPoints, selection);
                } else {
                    kept = maxPoints;
                }
            } else {
                for (long k = start; k < n; k++) {
                    const int32_t p = byY[k];
                    if (y[p] < nodeY - radius) {
                        start = k + 1;
                        continue;
                    }
                    if (y[p] > nodeY + radius) break;
                    consider(static_cast<int32_t>(k));
                }
                if (c.m == 0) continue;
                kept = SelectBySorting(c, maxPoints, selection);
            }
            grid[i][j] = EstimateOfTheNode(c, kept, weight, normalise);
        }
    }
    return kGridMade;
}

double** CreateFrequencyMatrixForSimpleGridder(double* x, double* y, double*, long n, long nx, long ny, double x0,
                                               double y0, double dx, double dy)
{
    if (n < 1 || n > INT32_MAX) return nullptr;
    double** grid = gridder_chart::NewGrid(nx, ny, 0);
    if (!grid) return nullptr;
    // Cells of no width hold no point.
    if (!(dx > 0) || !(dy > 0)) return grid;
    // A cell holds its lower and left boundaries, not its upper and right ones. Each point
    // is tested against the cells around the one its coordinates name, with the cells' own
    // bounds, so that a point on a boundary (where rounding may put it in both neighbours'
    // bounds, or in neither) counts exactly where the cells' bounds put it.
    const auto holds = [&](long i, long j, double px, double py) {
        const double nodeX = x0 + i * dx, nodeY = y0 + j * dy;
        return px >= nodeX - dx / 2 && px < nodeX + dx / 2 && py >= nodeY - dy / 2 && py < nodeY + dy / 2;
    };
    for (long k = 0; k < n; k++) {
        const double fi = (x[k] - x0) / dx, fj = (y[k] - y0) / dy;
        if (!(fi > -2 && fi < nx + 1.0 && fj > -2 && fj < ny + 1.0)) continue;
        const long ci = std::lround(fi), cj = std::lround(fj);
        for (long i = std::max(0L, ci - 1); i <= std::min(nx - 1, ci + 1); i++)
            for (long j = std::max(0L, cj - 1); j <= std::min(ny - 1, cj + 1); j++)
                if (holds(i, j, x[k], y[k])) grid[i][j] += 1;
    }
    return grid;
}

namespace gridder_chart {

// An integer slider: its value plus 0.1, truncated, within the slider's range.
long IntegerSlider(ChartContext& context, int index, long low, long high)
{
    const double s = context.services.GetPallettesSliderValue(index);
    if (!std::isfinite(s)) return low;
    return std::clamp(static_cast<long>(std::clamp(s + 0.1, -1e9, 1e9)), low, high);
}

// Hands the grid to the viewer's worksheet queue when the active chart on screen was asked
// for it (the request is then served), else frees it.
void ServeTheGridRequest(ChartContext& context, double** grid, long nx, long ny, double xMin, double xMax, double yMin,
                         double yMax)
{
    const bool asked = context.output == ChartOutput::Screen && context.pass.actionRequests->griddingWorksheet &&
                       *context.pass.activeChart;
    VoidPointerStack* queue = context.pass.requests->pendingWorksheets;
    if (asked && grid && queue) {
        PendingGridDescription d;
        d.xMin = xMin;
        d.xMax = xMax;
        d.yMin = yMin;
        d.yMax = yMax;
        d.codes[0] = -27;
        d.codes[1] = static_cast<int32_t>(nx);
        d.codes[2] = -27;
        d.codes[3] = static_cast<int32_t>(ny);
        d.columns = static_cast<int32_t>(nx);
        d.rows = static_cast<int32_t>(ny);
        context.pass.actionRequests->griddingWorksheet = 0;
        // A request still waiting is freed by its own layout before this one takes the queue;
        // the grid's description goes with the grid.
        if (context.services.HandTheWorksheetRecordsOver(grid, bxGridder)) {
            *context.pass.pendingGrid = d;
            return;
        }
        *context.pass.pendingGrid = PendingGridDescription{};
        FreeGridderMatrix(grid, nx);
        return;
    }
    FreeGridderMatrix(grid, nx);
    if (asked) context.pass.actionRequests->griddingWorksheet = 0;
    // The description stays while a grid waits in the queue: the queue frees it by its size.
    const int32_t waiting = context.pass.requests->pendingWorksheetChartType;
    if (!queue || queue->Howmany() == 0 || (waiting != bxGridder && waiting != bxTheDensitycatterID))
        *context.pass.pendingGrid = PendingGridDescription{};
}

void DrawTheGridderBody(ChartContext& context, GraphicsPort* port)
{
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = context.chart.dataView;
    if (!view) return;
    int32_t picks[3] = {context.chart.picks[0], context.chart.picks[1], context.chart.picks[2]};
    if (picks[0] < 0 || picks[1] < 0 || picks[2] < 0 || !context.services.OKToUseSelectedVariablesForChart()) return TellThePaneOnScreen(context.services, screen, PaneInsufficientSelections, port);
    if (screen) context.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(context, picks, 3, port));
    if (!data) return;
    context.services.MoveThePortOntoTheChart(port, output);
    BinaryChartRanges r;
    context.services.ObtainTheBinaryChartRanges(data.get(), output, &r);
    const long count = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = context.services.TheChartHitList(count, output);
    const SeriesHitListRelease release{context, hits};
    AxisProperty* axes = TheCompleteCurrentAxis(context.services, r.drawingMode != 0);
    if (!hits || !DrawTheGridderDiagram(context, port, r.xMin, r.xMax, r.yMin, r.yMax, r.xStep, r.yStep, "Helvetica",
                                        static_cast<BXFontStyle>(0), 10, axes, data->GetTheObjectList(),
                                        data->GetDefinedDFPArrays(), data->GetDefinedArrayIndex(),
                                        data->GetDefinedObjectNames(), axes ? 1 : 0, hits, count, data.get()))
        SendCharMessage("Plot failed");
}

}  // namespace gridder_chart

int DrawTheGridderDiagram(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                          double xStep, double yStep, const char* font, BXFontStyle style, int size, AxisProperty* axes,
                          ObjectParameters** objects, double** arrays, int32_t* objectIndex, char** names, int useAxes,
                          ShortXYVectorWithDataPointer* hits, long count, DefinedDataArrays* data)
{
    const ChartOutput output = context.output;
    TheViewersSwapSpace& chart = context.chart;
    if (!useAxes) axes = nullptr;
    // 1. and 2. World and axes.
    const SeriesChartRanges world{.xMin = xMin, .xMax = xMax, .xStep = xStep, .yMin = yMin, .yMax = yMax, .yStep = yStep};
    BXVirtualDataBase* view = chart.dataView;
    context.services.SetUpTheSeriesChartWorld(port, world, axes, output,
                                              view ? view->GetPointerToVariableName(chart.picks[0]) : nullptr,
                                              view ? view->GetPointerToVariableName(chart.picks[1]) : nullptr);
    (void)font;
    (void)style;
    (void)size;

    // 3. The clip of the plot.
    Rect clip{};
    DFPRect plotWorld{yMax, yMin, xMin, xMax};
    if (axes) {
        port->FillInAxisClipQuickDrawRect(axes, &clip, &plotWorld);
    } else {
        port->GetRectFromWorldCoordinates(xMin, yMin, xMax, yMax, &clip);
    }
    if (plotWorld.top < plotWorld.bottom) std::swap(plotWorld.top, plotWorld.bottom);
    if (plotWorld.right < plotWorld.left) std::swap(plotWorld.left, plotWorld.right);
    RgnHandle saved = NewRgn(), plot = NewRgn();
    if (!saved || !plot || !objectIndex) {
        if (saved) DisposeRgn(saved);
        if (plot) DisposeRgn(plot);
        port->EndDrawing();
        return 0;
    }
    GetClip(saved);
    RectRgn(plot, &clip);
    SectRgn(plot, saved, plot);
    SetClip(plot);
    context.services.AddRectangeToCGClippingPath(&clip);

    // 4. Filter regions over the same two variables.
    // The body draws only a chart with a data view.
    context.services.DrawTheFilterRegionsOfTheVariables(port, view->GetPointerToVariableName(chart.picks[0]),
                                                        view->GetPointerToVariableName(chart.picks[1]), "@ ty 6y");

    // 5. Marker groups for the local-marker legend.
    std::vector<long> indexes(static_cast<size_t>(count));
    for (long i = 0; i < count; i++) indexes[static_cast<size_t>(i)] = objectIndex[i];
    long uniqueCount = 0;
    int largestMarker = 0;
    ObjectParameters** unique =
        objects ? context.services.CreateListOfAllTheUniqueObjects(objects, count, indexes.data(), &uniqueCount,
                                                                   &largestMarker)
                : nullptr;
    if (unique && uniqueCount > 0) context.services.EnsureThatTheLocalMarkerListIsLongEnaugh(uniqueCount, unique);
    delete[] unique;

    // 6. The palette.
    const int selection = context.services.GetPallettesPopupMenuValue(0);
    const int mode = context.services.GetPallettesPopupMenuValue(1);
    const int weight = context.services.GetPallettesPopupMenuValue(2);
    const long maxPoints = gridder_chart::IntegerSlider(context, 0, 1, 100);
    const long nx = gridder_chart::IntegerSlider(context, 1, 2, 1000);
    const long ny = gridder_chart::IntegerSlider(context, 2, 2, 1000);
    const double radiusFactor = context.services.GetPallettesSliderValue(3);
    double** grid = nullptr;
    const double dx = (xMax - xMin) / (nx - 1), dy = (yMax - yMin) / (ny - 1);
    // A range without spread gives no grid: the points are still drawn.
    const bool spaced = std::isfinite(dx) && std::isfinite(dy) && dx > 0 && dy > 0;
    const RGBColor lineColour = chart.lineColour[0];
    if (mode >= 2 && spaced) {
        const double radius = (std::isfinite(radiusFactor) ? radiusFactor : 0.25) * (dx > dy ? xMax - xMin : yMax - yMin);
        if (mode == 2) {
            // 8. The cell outlines.
            port->RGBForeColor(&lineColour);
            port->PenThickness(255, 255);
            for (long i = 1; i <= nx - 1; i++) {
                ThinnedPolyline line(port, nullptr);
                line.Add(xMin + (i - 0.5) * dx, yMin);
                line.Add(xMin + (i - 0.5) * dx, yMin + (ny - 1) * dy);
            }
            for (long j = 1; j <= ny - 1; j++) {
                ThinnedPolyline line(port, nullptr);
                line.Add(xMin, yMin + (j - 0.5) * dy);
                line.Add(xMin + (nx - 1) * dx, yMin + (j - 0.5) * dy);
            }
            port->PenThickness(1, 1);
        } else {
            // 9. The packed points and the grid.
            std::vector<double> px(arrays[0], arrays[0] + count), py(arrays[1], arrays[1] + count),
                pz(arrays[2], arrays[2] + count);
            int32_t packed = 0;
            PackWithRespectToUndefinedAndDuplicatesAndAverageZForDuplicates(
                px.data(), py.data(), pz.data(), static_cast<int32_t>(count), &packed, mode == 6 ? 1 : 0);
            if (packed > 0) {
                grid = mode == 6 ? CreateFrequencyMatrixForSimpleGridder(px.data(), py.data(), pz.data(), packed, nx,
                                                                         ny, xMin, yMin, dx, dy)
                                 : CreateMatrixForSimpleGridder(context, px.data(), py.data(), pz.data(), packed, nx,
                                                                ny, maxPoints, selection, radius, weight, xMin, yMin,
                                                                dx, dy);
            }
            // 10. The range of the defined nodes.
            double zmin = UNSET_MINIMUM, zmax = UNSET_MAXIMUM;
            for (long i = 0; grid && i < nx; i++)
                for (long j = 0; j < ny; j++)
                    if (grid[i][j] != UNDEFINED_VALUE && std::isfinite(grid[i][j])) {
                        zmin = std::min(zmin, grid[i][j]);
                        zmax = std::max(zmax, grid[i][j]);
                    }
            const bool defined = grid && zmin <= zmax;
            if (defined && mode == 5) {
                // 11. Residuals: nodes without an estimate take no part; points off the grid
                // use their own value, with one beep for the drawing.
                std::vector<double> residual(static_cast<size_t>(packed), UNDEFINED_VALUE);
                double lo = UNSET_MINIMUM, hi = UNSET_MAXIMUM;
                bool beeped = false;
                for (int32_t k = 0; k < packed; k++) {
                    const double fi = (px[k] - xMin) / dx, fj = (py[k] - yMin) / dy;
                    double at = pz[k];
                    if (fi >= 0 && fj >= 0 && fi < nx && fj < ny && static_cast<long>(fi) <= nx - 1 &&
                        static_cast<long>(fj) <= ny - 1) {
                        at = grid[static_cast<long>(fi)][static_cast<long>(fj)];
                    } else if (!beeped) {
                        Core_Sys_Beep(1);
                        beeped = true;
                    }
                    if (at == UNDEFINED_VALUE) continue;
                    residual[k] = at - pz[k];
                    lo = std::min(lo, residual[k]);
                    hi = std::max(hi, residual[k]);
                }
                // Residuals of a uniform field differ only by rounding: they count as equal.
                double scale = 1;
                for (int32_t k = 0; k < packed; k++) scale = std::max(scale, std::fabs(pz[k]));
                const bool equal = !(hi - lo > 1e-12 * scale);
                for (int32_t k = 0; k < packed; k++) {
                    if (residual[k] == UNDEFINED_VALUE) continue;
                    const int index = equal ? 128 : std::clamp(static_cast<int>(std::floor((residual[k] - lo) / (hi - lo) * 255)), 0, 255);
                    port->RGBForeColor(&chart.zMapColours[index]);
                    port->PaintCircle(px[k], py[k], dx);
                }
            } else if (defined) {
                // 11.1 to 11.5: the colour matrix and its 32 contour lines.
                PlotMatrix256ColorsWithPaletteDFP(grid, nx, ny, port, xMin, yMin, xMax, yMax, zmin, zmax,
                                                  chart.zMapColours, 0, 0, 0, 0);
                OverflateGrid contourGrid(static_cast<int>(nx), static_cast<int>(ny));
                if (contourGrid.z) {
                    const double s = zmax > zmin ? 1.0 / (zmax - zmin) : 1.0;
                    for (long i = 0; i < nx; i++) {
                        contourGrid.xset(static_cast<int>(i), static_cast<float>(xMin + i * dx));
                        for (long j = 0; j < ny; j++)
                            contourGrid.zset(static_cast<int>(i), static_cast<int>(j),
                                             grid[i][j] == UNDEFINED_VALUE
                                                 ? -99999.0f
                                                 : static_cast<float>((grid[i][j] - zmin) * s));
                    }
                    for (long j = 0; j < ny; j++) contourGrid.yset(static_cast<int>(j), static_cast<float>(yMin + j * dy));
                    ContourMatrixNew tracer(port, xMin, yMin, xMax, yMax, zmin, zmax, 1, 0);
                    const int pen = std::clamp(static_cast<int>(chart.lineWidth[0]), 1, 255);
                    port->PenThickness(pen, pen);
                    const char* mask = SeriesDashMask(context, chart.lineType[0]);
                    if (!mask) mask = SeriesDashMask(context, 1);
                    RGBColor line = lineColour;
                    for (int l = 0; l <= 248; l += 8) {
                        port->RGBForeColor(&line);
                        tracer.DoContouringSinglePrec(contourGrid, static_cast<float>(l / 255.0),
                                                      static_cast<float>((l + 8) / 255.0), &line, &line,
                                                      const_cast<char*>(mask), 1, nullptr);
                    }
                    port->PenThickness(1, 1);
                }
            }
        }
    }
    // 12. The grid for a worksheet, or freed.
    gridder_chart::ServeTheGridRequest(context, grid, nx, ny, xMin, xMax, yMin, yMax);
    grid = nullptr;
    SetClip(saved);
    context.services.RestoreCGGraphicsState();
    DisposeRgn(plot);

    // 13. The axis frame over the grid.
    if (axes && chart.axes2DDrawn) port->DrawXYAxisFrameOnly(axes);

    // 14. to 17. Points within the plot grown by 3 pixels left and top and 2 right and
    // bottom; markers and names in modes 1 to 3 only.
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data, 1);
    in.objectMarkers = true;
    in.world = plotWorld;
    in.hitRect = Rect{static_cast<int16_t>(clip.top - 3), static_cast<int16_t>(clip.left - 3),
                      static_cast<int16_t>(clip.bottom + 2), static_cast<int16_t>(clip.right + 2)};
    const bool markers = mode <= 3;
    for (long i = 0; i < count; i++) {
        const double x = arrays[0][i], y = arrays[1][i];
        if (!PtInDFPRect(x, y, &plotWorld)) continue;
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, y, &h, &v);
        const Point p{static_cast<int16_t>(std::clamp(v, -32768, 32767)), static_cast<int16_t>(std::clamp(h, -32768, 32767))};
        if (!PtInRect(p, &in.hitRect)) continue;
        if (!hits->AddNewPair(h, v, static_cast<int32_t>(i), objectIndex[i], objects ? objects[i] : nullptr))
            SendCharMessage("could not add pair");
    }
    DrawTheSelectionHalos(context, in);
    if (markers) {
        DrawTheSeriesMarkers(context, in);
        DrawTheSeriesLabels(context, in);
    }
    (void)names;

    // 18. and 19. Plain state, then the legend of the marker groups.
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->SetFont(static_cast<short>(0));
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    if (markers) {
        DrawTheSeriesLegendStep(context, in, nullptr, nullptr);
    } else {
        context.pass.legendDrawn[0] = 0;
    }
    port->SwitchOffTeporaryLinearMode();
    DisposeRgn(saved);
    return 1;
}

