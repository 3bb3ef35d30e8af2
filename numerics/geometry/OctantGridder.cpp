/*
 * Fills a grid from scattered points by inverse-distance weighting of the nearest point in each of
 * eight octants around a node. Initialisation derives the search distances from the point density
 * and files each sampled point under its nearest node in Locator. Each later call grids one node,
 * widening square rings of buckets until every side is exhausted, and moves the cursor on. The run
 * state is module-wide, so only one run can be in progress at a time. Density, edge and sampling
 * settings are read at initialisation and must be set before it.
 */
#include "numerics/geometry/OctantGridder.h"

#include "numerics/geometry/SurfaceGrid.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace OctantBasisGridder {
// The settings come first. Each percent value has a ratio beside it that the search uses, and the
// setters keep the two in step.
float ScanStopRatio = 16.0f;
int PercentDensityRatio = 150;
float DensityStopRatio = 1.5f;
int PercentEdgeFactor = 100;
float EdgeSenseFactor = 1.0f;
float UndefinedZ = -99999.0f;
int nSample = 1;

int NumXcoords = 0, NumYcoords = 0, TotalGridPoints = 0, NumDataPoints = 0;
float xGridMin = 0, xGridMax = 0, yGridMin = 0, yGridMax = 0;
float Radius = 0, Diameter = 0, DiameterSq = 0, xyStopDistSq = 0, EdgeSenseDistSq = 0;
// The cursor for the next node, followed by running totals for the statistics and the results of
// the latest node's search.
int xIndex = 0, yIndex = 0, NumberDone = 0, TotalRange = 0, TotalShells = 0, NoFound = 0;
float ClosestSquared = 0;
// Holds point indices, with -1 for an empty octant; the squared distance of such an octant means
// nothing.
int PointInOctant[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
float PointDistSquared[8] = {};
}  // namespace OctantBasisGridder

namespace {

namespace obg = OctantBasisGridder;

// The octants counter-clockwise from +x, and three more to see runs across the wrap.
constexpr int kOctantCircle[11] = {0, 1, 3, 2, 6, 7, 5, 4, 0, 1, 3};

// The grid's nearest coordinate to v by bisection, then the best of the last middle and
// its two neighbours (a tie keeps the middle).
int NearestOctantGridIndex(const float* coordinates, int count, float v)
{
    int low = 0, high = count - 1, middle = 0;
    while (high - low > 1) {
        middle = low + (high - low) / 2;
        if (v > coordinates[middle])
            low = middle;
        else
            high = middle;
    }
    // When the bisection stops, its last middle is one end of the final interval, so the nearest
    // coordinate is it or a neighbour. For 0, 10, 20, 30 and 12 the middle ends at 2, and index 1
    // wins with a distance of 2 against 8.
    int best = middle;
    for (int candidate : {middle + 1, middle - 1})
        if (candidate >= 0 && candidate < count &&
            std::fabs(coordinates[candidate] - v) < std::fabs(coordinates[best] - v))
            best = candidate;
    return best;
}

bool OctantGridUsable(const OverflateGrid& grid)
{
    return grid.nx > 0 && grid.ny > 0 && grid.x && grid.y && grid.z;
}

// The search of one node's neighbours, held apart from the module-wide run state while
// the buckets are examined: the state is written once the node's buckets are all seen,
// so the loop over them keeps it in registers.
struct NodeSearch {
    float nodeX, nodeY;
    int found;       // points examined for this node
    int examined;    // points examined since the state was last written
    float closest;   // the least squared distance among them
    int inOctant[8];
    float distSquared[8];

    void Keep() const
    {
        obg::NoFound = found;
        obg::ClosestSquared = closest;
        // The total grows only by the points examined since the last write, because found may have
        // started from an earlier count.
        obg::TotalRange += examined;
        std::copy(inOctant, inOctant + 8, obg::PointInOctant);
        std::copy(distSquared, distSquared + 8, obg::PointDistSquared);
    }
};

// Examines the points filed under node (ix, iy) for the search's node: the nearest in each
// octant (the first of equals) and the nearest of all.
inline void ExamineBucket(NodeSearch& search, int ix, int iy, const BufferFieldForXYZData& points)
{
    // Entries are sorted by key, so a node's points lie side by side and the scan stops at the
    // first different key. Locator must have been sorted before this is called.
    int32_t e = Locator.FirstEntry(ix, iy);
    if (e < 0) return;
    const GridXEntry* entries = Locator.Entries();
    const int32_t key = ix * GridXType::kRowsPerKey + iy, count = Locator.Count();
    for (; e < count && entries[e].key == key; ++e) {
        const int p = entries[e].index;
        if (p < 0 || p >= points.count) return;
        const float dx = points.x[p] - search.nodeX, dy = points.y[p] - search.nodeY;
        const float d2 = dx * dx + dy * dy;
        // closest starts at 0, which would beat every real distance, so the first point is taken
        // unconditionally.
        if (search.found == 0 || d2 < search.closest) search.closest = d2;
        ++search.found;
        ++search.examined;
        // The octant is built from three bits: 4 for below, 2 for left, 1 for steeper than 45
        // degrees. An offset of (-1, 3) gives 0 + 2 + 1 = 3.
        const int octant = (dy < 0 ? 4 : 0) + (dx < 0 ? 2 : 0) + (std::fabs(dy) > std::fabs(dx) ? 1 : 0);
        if (search.inOctant[octant] == -1 || search.distSquared[octant] > d2) {
            search.inOctant[octant] = p;
            search.distSquared[octant] = d2;
        }
    }
}

}  // namespace

int LocateGridX(int& ix, int& iy, float x, float y, OverflateGrid& grid)
{
    if (!OctantGridUsable(grid)) return 0;
    // The sign is tested before squaring, since a point inside the grid has negative gaps. Points
    // slightly outside are still filed under a border node.
    auto beyond = [](float gap) { return gap > 0 && gap * gap > obg::xyStopDistSq; };
    if (beyond(obg::xGridMin - x) || beyond(x - obg::xGridMax) || beyond(obg::yGridMin - y) || beyond(y - obg::yGridMax)) return 0;
    ix = NearestOctantGridIndex(grid.x, grid.nx, x);
    iy = NearestOctantGridIndex(grid.y, grid.ny, y);
    return 1;
}

void EnBasisMatBehandlerInit(OverflateGrid& grid, BufferFieldForXYZData& points)
{
    obg::NumXcoords = grid.nx;
    obg::NumYcoords = grid.ny;
    // The product is formed in 64 bits so that a large grid cannot overflow int; a total of 0
    // makes the node step return at once.
    obg::TotalGridPoints = OctantGridUsable(grid) && (long long)grid.nx * grid.ny <= INT_MAX ? grid.nx * grid.ny : 0;
    obg::xIndex = obg::yIndex = obg::NumberDone = obg::TotalRange = obg::TotalShells = 0;
    obg::NumDataPoints = points.x && points.y && points.z ? points.count : 0;
    if (obg::NumDataPoints < 3 || obg::TotalGridPoints == 0) return;
    obg::xGridMin = grid.x[0], obg::xGridMax = grid.x[grid.nx - 1];
    obg::yGridMin = grid.y[0], obg::yGridMax = grid.y[grid.ny - 1];
    const double indexed = (double)obg::NumDataPoints / obg::nSample;
    // The radius of a circle that holds one indexed point on average. With 100 points over a 10 by
    // 10 area it is about 0.564, so the squared diameter is 1.273 and, at the default ratio of
    // 1.5, the squared stop distance 2.865.
    obg::Radius = (float)std::sqrt((double)(points.xmax - points.xmin) * (points.ymax - points.ymin) / indexed / 3.141592653589793);
    obg::Diameter = 2 * obg::Radius;
    obg::DiameterSq = obg::Diameter * obg::Diameter;
    obg::xyStopDistSq = obg::DensityStopRatio * obg::DensityStopRatio * obg::DiameterSq;
    obg::EdgeSenseDistSq = obg::EdgeSenseFactor * obg::EdgeSenseFactor * obg::DiameterSq;
    Locator.New(obg::NumDataPoints, grid.nx, grid.ny);
    // LocateGridX reads the stop distance and the grid bounds, so both must be set before this
    // loop.
    for (int i = 0; i < obg::NumDataPoints; i += obg::nSample) {
        int ix = 0, iy = 0;
        if (LocateGridX(ix, iy, points.x[i], points.y[i], grid)) Locator.Append(ix, iy, i);
    }
    Locator.Sort();
}

void CreateContourSegementnew(int ix, int iy, BufferFieldForXYZData& points, OverflateGrid& grid)
{
    // The search continues from the module state instead of starting empty, so buckets examined
    // one after another add up for the node under the cursor.
    NodeSearch search{grid.x[obg::xIndex], grid.y[obg::yIndex], obg::NoFound, 0, obg::ClosestSquared, {}, {}};
    std::copy(obg::PointInOctant, obg::PointInOctant + 8, search.inOctant);
    std::copy(obg::PointDistSquared, obg::PointDistSquared + 8, search.distSquared);
    ExamineBucket(search, ix, iy, points);
    search.Keep();
}

int IncludeGridPoint()
{
    if (obg::NoFound == 0 || obg::ClosestSquared > obg::xyStopDistSq) return 0;
    // A point this close is enough by itself. At the default factors the octants are consulted
    // only for a nearest distance from 1 to 1.5 diameters.
    if (obg::ClosestSquared < obg::EdgeSenseDistSq) return 1;
    int emptyRun = 0;
    // The three repeated octants reveal an empty run that crosses the end of the circle. Points in
    // octants 0 and 1 alone leave 3, 2, 6 and 7 empty, and the node is refused.
    for (int octant : kOctantCircle) {
        emptyRun = obg::PointInOctant[octant] == -1 ? emptyRun + 1 : 0;
        if (emptyRun >= 4) return 0;   // half the circle holds no point: data on one side only
    }
    return 1;
}

int EnBasisMatBehandlerPoint(OverflateGrid& grid, BufferFieldForXYZData& points)
{
    if (obg::NumDataPoints < 3 || obg::TotalGridPoints == 0 || obg::yIndex >= obg::NumYcoords) return 0;
    const int columns = obg::NumXcoords, rows = obg::NumYcoords, xIndex = obg::xIndex, yIndex = obg::yIndex;
    const float nodeX = grid.x[xIndex], nodeY = grid.y[yIndex];
    NodeSearch search{nodeX, nodeY, 0, 0, 0, {-1, -1, -1, -1, -1, -1, -1, -1}, {}};
    ExamineBucket(search, xIndex, yIndex, points);

    // A side is done once it leaves the grid or lies farther than the nearest point found
    // makes useful, or than the stop distance.
    const float scanStop = obg::ScanStopRatio, stopDistSq = obg::xyStopDistSq;
    // With a nearest squared distance of 4 and the default ratio of 16, a side ends once its
    // squared offset passes 64, four times the nearest distance.
    auto sideDone = [&](float offset) {
        const float o2 = offset * offset;
        return (search.found > 0 && o2 > search.closest * scanStop) || o2 > stopDistSq;
    };
    bool topDone = false, bottomDone = false, leftDone = false, rightDone = false;
    for (int j = 1;; ++j) {
        const int row0 = yIndex + j, row1 = yIndex - j, col0 = xIndex - j, col1 = xIndex + j;
        // The range test comes before the coordinate is read, so no row outside the grid is
        // touched. A finished side stays finished, as later rings lie farther out.
        if (!topDone) topDone = row0 >= rows || sideDone(grid.y[row0] - nodeY);
        if (!topDone)
            for (int c = std::max(0, xIndex - j); c < std::min(columns, xIndex + j + 1); ++c)
                ExamineBucket(search, c, row0, points);
        if (!bottomDone) bottomDone = row1 < 0 || sideDone(grid.y[row1] - nodeY);
        if (!bottomDone)
            for (int c = std::max(0, xIndex - j); c < std::min(columns, xIndex + j + 1); ++c)
                ExamineBucket(search, c, row1, points);
        // The columns leave out the ring's corners, which the rows already cover, so no bucket is
        // examined twice. The first ring has 3 + 3 + 1 + 1 = 8 buckets.
        if (!leftDone) leftDone = col0 < 0 || sideDone(grid.x[col0] - nodeX);
        if (!leftDone)
            for (int r = std::max(0, yIndex - j + 1); r < std::min(rows, yIndex + j); ++r)
                ExamineBucket(search, col0, r, points);
        if (!rightDone) rightDone = col1 >= columns || sideDone(grid.x[col1] - nodeX);
        if (!rightDone)
            for (int r = std::max(0, yIndex - j + 1); r < std::min(rows, yIndex + j); ++r)
                ExamineBucket(search, col1, r, points);
        if (topDone && bottomDone && leftDone && rightDone) {
            obg::TotalShells += j;
            break;
        }
    }
    // IncludeGridPoint and the weighting below read the module state, so the search must be
    // written back first.
    search.Keep();

    float value = obg::UndefinedZ;
    if (IncludeGridPoint()) {
        float weights = 0, weighted = 0;
        bool exact = false;
        for (int k = 0; k < 8 && !exact; ++k) {
            const int p = obg::PointInOctant[k];
            if (p < 0) continue;
            // A point exactly on the node gives its own value, which also avoids dividing by a
            // zero distance.
            if (obg::PointDistSquared[k] == 0) {
                value = points.z[p];
                exact = true;
                break;
            }
            // Weights fall with the squared distance. Values 10 and 20 at squared distances 1 and
            // 4 weigh 1 and 0.25 and give 15 / 1.25 = 12.
            const double w = 1.0 / (double)obg::PointDistSquared[k];
            weights += (float)w;
            weighted += (float)(points.z[p] * w);
        }
        if (!exact) value = weighted / weights;
    }
    grid.zset(obg::xIndex, obg::yIndex, value);

    // The cursor runs along a row before it moves to the next, and a return of 1 means that more
    // nodes remain.
    if (++obg::xIndex >= columns) obg::xIndex = 0, ++obg::yIndex;
    if (obg::yIndex < rows) {
        ++obg::NumberDone;
        return 1;
    }
    Locator.New(0, columns, rows);
    return 0;
}

int EnBasisMatBehandler(OverflateGrid& grid, BufferFieldForXYZData& points)
{
    // The result is 0 even when initialisation finds fewer than three points, in which case the
    // grid is left unwritten.
    EnBasisMatBehandlerInit(grid, points);
    while (EnBasisMatBehandlerPoint(grid, points)) {
    }
    return 0;
}

int EnBasisMatBehandlerPercentDone()
{
    return obg::TotalGridPoints ? (int)((long long)obg::NumberDone * 100 / obg::TotalGridPoints) : 0;
}

int EnBasisMatBehandlerBandWidth()
{
    // The average number of points examined per counted node; the test avoids a division by zero
    // before any node is counted.
    return obg::NumberDone ? obg::TotalRange / obg::NumberDone : 0;
}

int EnBasisMatBehandlerPercentShell()
{
    return obg::NumberDone ? obg::TotalShells / obg::NumberDone : 0;
}

int EnkeltMatSetup1DataEval()
{
    return (int)obg::ScanStopRatio;
}

int EnkeltMatSetup1DataEval(int ratio)
{
    const int old = (int)obg::ScanStopRatio;
    // The node step reads this ratio afresh, so a change during a run takes effect from the next
    // node.
    obg::ScanStopRatio = (float)std::clamp(ratio, 1, 100);
    return old;
}

int TheTetthetsForhold()
{
    return obg::PercentDensityRatio;
}

int TheTetthetsForhold(int percent)
{
    const int old = obg::PercentDensityRatio;
    // Clamping to at least 1 keeps the stop distance from collapsing to zero; 150 percent becomes
    // a ratio of 1.5.
    obg::PercentDensityRatio = std::clamp(percent, 1, 10000);
    obg::DensityStopRatio = obg::PercentDensityRatio * 0.01f;
    return old;
}

int MatKantForholdsEval()
{
    return obg::PercentEdgeFactor;
}

int MatKantForholdsEval(int percent)
{
    const int old = obg::PercentEdgeFactor;
    obg::PercentEdgeFactor = std::clamp(percent, 1, 10000);
    obg::EdgeSenseFactor = obg::PercentEdgeFactor * 0.01f;
    return old;
}

float EnBasisMatBehandlerUndefinedZ()
{
    return obg::UndefinedZ;
}

float EnBasisMatBehandlerUndefinedZ(float z)
{
    const float old = obg::UndefinedZ;
    // Read as each node is gridded, so a change in mid-run would leave two different markers in
    // one grid.
    obg::UndefinedZ = z;
    return old;
}

long EnBasisMatBehandlerSample()
{
    return obg::nSample;
}

long EnBasisMatBehandlerSample(long every)
{
    const long old = obg::nSample;
    // The step must be at least 1, because initialisation divides by it and advances its loop with
    // it.
    obg::nSample = every <= 0 ? 1 : (int)std::min<long>(every, INT_MAX);
    return old;
}
