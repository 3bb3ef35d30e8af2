// Analysis and drawings of map grids: extremes, differences, classification, filling
// undefined nodes, smoothing, the ASCII grid matrix reader, contour lines, colour-filled
// contours and the colour-filled cell image.
#include "basin/data/MapGrids.h"

#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/platform/PlatformUtilities.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/TriangleCrossing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Starting value for the running extremes, so the first defined node replaces both.
constexpr float kFloatMax = 3.4028235e38f;
// Upper limit on the levels ContourLevels returns, which bounds both its allocation and the work
// done per triangle.
constexpr long kMostContourLevels = 1000;

}   // namespace

// Undefined nodes are left out of the extremes. A grid with no defined node still returns 1, with
// min at 3.4e38 and max at −3.4e38, so min > max is the sign of an empty grid.
int GridHolder::Getminmax(int index, float* min, float* max)
{
    if (!GridInMemory(index)) return 0;
    float lo = kFloatMax, hi = -kFloatMax;
    // Walking from row 0 relies on all rows lying in one contiguous block, where node (i, j) is
    // element i * ny_ + j.
    const float* v = grids_[(size_t)index][0];
    for (long k = 0; k < nx_ * ny_; ++k)
        if (def(v[k])) {
            lo = std::min(lo, v[k]);
            hi = std::max(hi, v[k]);
        }
    *min = lo;
    *max = hi;
    return 1;
}

// Undefined nodes are skipped, because adding c to their marker would turn it into an ordinary
// value.
int GridHolder::AddConstant(int index, float c)
{
    if (!GridInMemory(index)) return 0;
    float* v = grids_[(size_t)index][0];
    for (long k = 0; k < nx_ * ny_; ++k)
        if (def(v[k])) v[k] += c;
    return 1;
}

// Succeeds only if each grid does; on failure min and max stay unwritten. A grid without defined
// nodes does not disturb the result, since its extremes equal the starting values here.
int GridHolder::GetminmaxAllGrids(float* min, float* max)
{
    float lo = kFloatMax, hi = -kFloatMax;
    for (int i = 0; i < count_; ++i) {
        float a, b;
        if (!Getminmax(i, &a, &b)) return 0;
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    *min = lo;
    *max = hi;
    return 1;
}

// Success returns nx_, not 1, so callers should test for nonzero. The third grid may be the same
// as the first or second, because both inputs of a node are read before its result is written.
int GridHolder::SubtractSecondFromFirstPutInThird(int a, int b, int c)
{
    if (!GridInMemory(a) || !GridInMemory(b) || !GridInMemory(c)) return 0;
    const float* va = grids_[(size_t)a][0];
    const float* vb = grids_[(size_t)b][0];
    float* vc = grids_[(size_t)c][0];
    for (long k = 0; k < nx_ * ny_; ++k) {
        // Faults are tested first, so a fault in one grid and an undefined node in the other gives
        // a fault. Several values may count as fault or undefined; the first of each list is the
        // one written.
        if (IsFaultValue(va[k]) || IsFaultValue(vb[k]))
            vc[k] = faults_[0];
        else if (def(va[k]) && def(vb[k]))
            vc[k] = va[k] - vb[k];
        else
            vc[k] = undefined_[0];
    }
    return (int)nx_;
}

namespace {

// Finds where the surface is highest within the cell around node (i, j): codes 0 to 7 go round its
// corners and edge midpoints, 8 is the node itself. A corner is the mean of four nodes, a midpoint
// the mean of two. With the node and its neighbours at 10 except g[i][j + 1] = 14, the candidates
// are 11 at codes 2 and 4 and 12 at code 3, so the result is 3. All eight neighbours are read, so
// the node must not lie on the border.
template <typename T>
int ClassifyNode(SFPGrid g, long i, long j)
{
    const T v = g[i][j];
    const T candidates[9] = {
        (v + (T)g[i - 1][j - 1] + (T)g[i - 1][j] + (T)g[i][j - 1]) / 4,
        (v + (T)g[i - 1][j]) / 2,
        (v + (T)g[i - 1][j] + (T)g[i - 1][j + 1] + (T)g[i][j + 1]) / 4,
        (v + (T)g[i][j + 1]) / 2,
        (v + (T)g[i][j + 1] + (T)g[i + 1][j + 1] + (T)g[i + 1][j]) / 4,
        (v + (T)g[i + 1][j]) / 2,
        (v + (T)g[i + 1][j] + (T)g[i + 1][j - 1] + (T)g[i][j - 1]) / 4,
        (v + (T)g[i][j - 1]) / 2,
        v,
    };
    int best = 0;
    // The strict comparison keeps the lowest code on a tie, so a flat surface gives 0 and not 8.
    for (int k = 1; k < 9; ++k)
        if (candidates[k] > candidates[best]) best = k;
    return best;
}

}   // namespace

// −1 stands both for a border node and for a grid that is not in memory. The arithmetic is done in
// double here and in float in the overload below, so near ties may be classified differently.
int GridHolder::ClassifyGridPoint(int index, long i, long j)
{
    if (i <= 0 || i >= nx_ - 1 || j <= 0 || j >= ny_ - 1) return -1;
    if (!GridInMemory(index)) return -1;
    return ClassifyNode<double>(grids_[(size_t)index], i, j);
}

int GridHolder::ClassifyGridPoint(SFPGrid grid, long i, long j) const
{
    if (!grid || i <= 0 || i >= nx_ - 1 || j <= 0 || j >= ny_ - 1) return -1;
    return ClassifyNode<float>(grid, i, j);
}

// Estimates a node from the defined nodes around it, using their distances and values. The two
// vectors are scratch space owned by the caller, so a loop over many nodes can reuse their memory.
// When no neighbour qualifies the result is false and *estimate is not touched.
bool GridHolder::WindowEstimate(SFPGrid g, long i, long j, long w, bool offTheCross, std::vector<double>* distances,
                                std::vector<double>* values, float* estimate) const
{
    distances->clear();
    values->clear();
    // The window reaches w − 1 nodes to each side and is clipped at the grid border. With w = 1 it
    // holds only the node itself, so there is never an estimate.
    const long k0 = std::max(0L, i - w + 1), k1 = std::min(nx_ - 1, i + w - 1);
    const long m0 = std::max(0L, j - w + 1), m1 = std::min(ny_ - 1, j + w - 1);
    for (long k = k0; k <= k1; ++k)
        for (long m = m0; m <= m1; ++m) {
            // offTheCross leaves out the node's whole row and column: for w = 2 only the four
            // diagonal neighbours remain, otherwise all eight do.
            const bool skipped = offTheCross ? (k == i || m == j) : (k == i && m == j);
            if (skipped || !def(g[k][m])) continue;
            distances->push_back(
                std::hypot(xNodes_[(size_t)k] - xNodes_[(size_t)i], yNodes_[(size_t)m] - yNodes_[(size_t)j]));
            values->push_back(g[k][m]);
        }
    if (values->empty()) return false;
    *estimate = (float)EstimateZatXY(distances->data(), values->data(), (int32_t)values->size());
    return true;
}

// Fills the grid in place, so a node filled early in the scan can serve as input for later ones
// and the result depends on the scan order. A node without a usable neighbour stays undefined, and
// the return value is still 1.
int GridHolder::InterpolateUndefined(int index, long w)
{
    if (!GridInMemory(index)) return 0;
    SFPGrid g = grids_[(size_t)index];
    std::vector<double> distances, values;
    for (long i = 0; i < nx_; ++i)
        for (long j = 0; j < ny_; ++j) {
            if (def(g[i][j])) continue;
            WindowEstimate(g, i, j, w, true, &distances, &values, &g[i][j]);
        }
    return 1;
}

// Replaces each defined node by the estimate from its neighbours; undefined nodes are copied
// unchanged.
int GridHolder::Smooth(int index, long w)
{
    if (!GridInMemory(index)) return 0;
    SFPGrid g = grids_[(size_t)index];
    // The results go to a second grid so that every estimate reads original values, not already
    // smoothed ones.
    SFPGrid smoothed = AllocateGrid();
    if (!smoothed) return 0;
    std::vector<double> distances, values;
    bool lonely = false;
    for (long i = 0; i < nx_; ++i)
        for (long j = 0; j < ny_; ++j) {
            // Copied first, because WindowEstimate leaves its target alone when it finds no
            // neighbour.
            smoothed[i][j] = g[i][j];
            if (!def(g[i][j])) continue;
            // The node itself would stand at distance 0 and take all the weight.
            if (!WindowEstimate(g, i, j, w, false, &distances, &values, &smoothed[i][j]))
                lonely = true;   // keeps its own value
        }
    // Logged once however many nodes lacked neighbours; the smoothing still counts as done.
    if (lonely) SendCharMessage("error Smooth 2");
    // The old block is released only after the last read from it. Any SFPGrid pointer to this grid
    // taken before the call is invalid afterwards.
    FreeGrid(g);
    grids_[(size_t)index] = smoothed;
    return 1;
}

// ---------------------------------------------------------------------------- ASCII matrices

namespace {

// Fetches the file's error state and logs it with the message. The callers return its result
// directly as their own failure value.
int IrapReadError(FileObject* file)
{
    const int state = file->ErrorState();
    return RETURNZERO("ReadIrapMatrix", "Read error", state);
}

}   // namespace

// Reads a matrix into a new grid of this holder. The file's dimensions must already match nx_ and
// ny_, as the holder is not resized.
int GridHolder::ReadIrapMatrix(FileObject* file, const char* gridName)
{
    if (!file) return 0;
    char word[kFileObjectTokenSize];
    double header[9];
    if (!file->GetSubString(word, sizeof word)) return IrapReadError(file);
    for (double& v : header)
        if (!file->GetDFP(&v)) return IrapReadError(file);
    // The first header number is the row count and the ninth the column count, the positions
    // GetIrapMatrix reads them from.
    if (header[0] != (double)ny_ || header[8] != (double)nx_) return RETURNZERO("ReadIrapMatrix", "wrong dimension", 0);
    // Ten further words stand between the column count and the node values; they must be consumed
    // or the values would be read out of step.
    for (int k = 0; k < 10; ++k)
        if (!file->GetSubString(word, sizeof word)) return IrapReadError(file);
    int index = NewGrid(gridName);
    // A failed first attempt unloads all grids to free memory, then tries once more.
    if (index < 0) {
        UnloadAllGrids();
        index = NewGrid(gridName);
        if (index < 0) return RETURNZERO("ReadIrapMatrix", "No memory", index);
    }
    SFPGrid g = grids_[(size_t)index];
    // In the file x runs fastest, while in memory j does. With nx_ = 3 the first three values go
    // to g[0][0], g[1][0] and g[2][0], the fourth to g[0][1].
    for (long j = 0; j < ny_; ++j)
        for (long i = 0; i < nx_; ++i) {
            double v;
            if (!file->GetDFP(&v)) return IrapReadError(file);
            g[i][j] = (float)v;
        }
    // The fourth header number is registered as an undefined marker unless it already counts as
    // one.
    if (def(header[3])) DefineUndefined(header[3]);
    return 1;
}

// Reads only the leading header numbers, in the layout ReadIrapMatrix expects, and needs no
// holder. nx and ny are set only on success, but a to d are written as they are read, so some may
// have changed when the result is a failure.
int GetIrapMatrix(FileObject* file, long* nx, long* ny, double* a, double* b, double* c, double* d)
{
    if (!file) return 0;
    char word[kFileObjectTokenSize];
    double unused;
    int rows = 0, columns = 0;
    if (!file->GetSubString(word, sizeof word) || !file->GetInt(&rows) || !file->GetDFP(&unused) ||
        !file->GetDFP(&unused) || !file->GetDFP(&unused) || !file->GetDFP(a) || !file->GetDFP(b) ||
        !file->GetDFP(c) || !file->GetDFP(d) || !file->GetInt(&columns))
        return IrapReadError(file);
    *ny = rows;
    *nx = columns;
    return 1;
}

// ---------------------------------------------------------------------------- contours

std::vector<double> GridHolder::ContourLevels(float lo, float hi, double* start, double* end)
{
    AutoAxis axis;
    double step = 1;
    axis.get_autorange(lo, hi, start, end, &step);
    const double span = (double)(float)*end - (double)(float)*start;
    // Refines the axis step for contouring. A range of 0 to 100 with step 10 has 10 intervals, so
    // the step becomes 1; the 100 intervals then pass the second test. With 3 intervals both tests
    // apply and give 150.
    if (span / step < 20) step /= 10;
    if (span / step < 50) step /= 5;
    // Ends beyond the float range (or a step of nothing) give no levels; a count far beyond
    // what the automatic steps make is cut.
    const double count = span / step + 0.1;
    // The 0.1 in count keeps a quotient just below a whole number from losing a level when it is
    // truncated.
    const long n = std::isfinite(count) && count > 0 ? (long)std::min(count, (double)kMostContourLevels) : 0;
    std::vector<double> levels;
    levels.reserve((size_t)n);
    // Each level is computed from the start, so rounding does not accumulate. The end value itself
    // is not a level: 0 to 100 with step 1 gives 0 to 99.
    for (long k = 0; k < n; ++k) levels.push_back(*start + (double)k * step);
    return levels;
}

// Splits the cell around each interior node into eight triangles that meet at the node, and draws
// each one filled, with coloured lines or with lines in the pen colour. fill takes precedence over
// coloured. Border nodes only supply values, so the picture ends halfway between the border and
// the next node.
void GridHolder::ContourGrid(SFPGrid g, float lo, float hi, int fill, int coloured, RGBColMod* pen)
{
    GraphicsPort* port = port_;
    if (!g || !port || nx_ < 3 || ny_ < 3) return;
    double start, end;
    std::vector<double> levels = ContourLevels(lo, hi, &start, &end);
    const int n = (int)levels.size();
    const RGBColor black{0, 0, 0};
    RGBColor penColour = black;
    if (pen) pen->GetColorData(&penColour);
    bool penSet = false;
    triangle_crossing::LevelCursor passed(levels.data(), n);
    for (long i = 1; i < nx_ - 1; ++i)
        for (long j = 1; j < ny_ - 1; ++j) {
            const double v = g[i][j];
            if (!def(v)) continue;
            const double x = xNodes_[(size_t)i], y = yNodes_[(size_t)j];
            const double hx = (xNodes_[(size_t)i] - xNodes_[(size_t)(i - 1)]) / 2;
            const double hy = (yNodes_[(size_t)j] - yNodes_[(size_t)(j - 1)]) / 2;
            const double w = g[i - 1][j], e = g[i + 1][j], s = g[i][j - 1], nn = g[i][j + 1];
            const double sw = g[i - 1][j - 1], nw = g[i - 1][j + 1], ne = g[i + 1][j + 1], se = g[i + 1][j - 1];
            // Corners and edge points: x, y, value.
            const double SW[3] = {x - hx, y - hy, (sw + s + w + v) / 4};
            // Corner values average the same four nodes in each cell that shares the corner, so
            // neighbouring cells agree on the value there.
            const double NW[3] = {x - hx, y + hy, (w + v + nw + nn) / 4};
            const double NE[3] = {x + hx, y + hy, (v + nn + e + ne) / 4};
            const double SE[3] = {x + hx, y - hy, (e + v + se + s) / 4};
            const double S[3] = {x, y - hy, (v + s) / 2}, N[3] = {x, y + hy, (v + nn) / 2};
            const double W[3] = {x - hx, y, (v + w) / 2}, E[3] = {x + hx, y, (v + e) / 2};
            const double node[3] = {x, y, v};
            const bool quadrantDefined[4] = {def(sw) && def(s) && def(w), def(w) && def(nw) && def(nn),
                                             def(nn) && def(ne) && def(e), def(e) && def(se) && def(s)};
            // Two consecutive triangles belong to one quadrant, in the order of quadrantDefined,
            // which is why t / 2 selects the quadrant. Changing one order requires changing the
            // other.
            const double* triangles[8][2] = {{SW, S}, {SW, W}, {NW, W}, {NW, N}, {NE, N}, {NE, E}, {SE, E}, {SE, S}};
            for (int t = 0; t < 8; ++t) {
                const double* a = triangles[t][0];
                const double* c = triangles[t][1];
                // A quadrant with an undefined node is drawn as plain black triangles. This
                // changes the port's colour, so penSet is cleared and the next line triangle sets
                // the pen again.
                if (!quadrantDefined[t / 2]) {
                    port->RGBForeColor(&black);
                    penSet = false;
                    port->DrawTriangle(a[0], a[1], node[0], node[1], c[0], c[1]);
                } else if (fill) {
                    port->ContourTriangleColorFill(a[0], a[1], a[2], node[0], node[1], node[2], c[0], c[1], c[2],
                                                   levels.data(), n, 1, start, end, 0, saturation_, lightness_);
                } else if (coloured) {
                    port->ContourTriangleColor(a[0], a[1], a[2], node[0], node[1], node[2], c[0], c[1], c[2],
                                               levels.data(), n, 1, start, end);
                } else {
                    if (!penSet) {
                        port->RGBForeColor(&penColour);
                        penSet = true;
                    }
                    // Skips the first k levels for this triangle; the count shrinks by the same k,
                    // so the range still ends at the last level.
                    const int k = passed.Passed(a[2], node[2], c[2]);
                    port->ContourTriangle(a[0], a[1], a[2], node[0], node[1], node[2], c[0], c[1], c[2],
                                          levels.data() + k, n - k);
                }
            }
        }
}

// Draws on the holder's own port in two passes: fill or grey lines first, then coloured lines on
// top. The range spans all grids, so equal values look the same in each of them.
int GridHolder::ContourGrid(int index, int fill)
{
    float lo, hi;
    if (!port_ || !GridInMemory(index) || !GetminmaxAllGrids(&lo, &hi)) return 0;
    RGBColMod grey(65000, 65000, 65000);
    ContourGrid(grids_[(size_t)index], lo, hi, fill, 0, &grey);
    ContourGrid(grids_[(size_t)index], lo, hi, 0, 1, &grey);
    return 1;
}

// Prepares a port for one grid: world coordinates, axis orientation and colour scale. The range
// handed back is the one left by DrawColorScale, and callers draw with it so that picture and
// scale agree.
int GridHolder::Frame(int index, GraphicsPort* port, float* lo, float* hi)
{
    float min, max;
    if (!port || !GridInMemory(index) || !GetminmaxAllGrids(&min, &max)) return 0;
    const double w = xmax_ - xmin_, h = ymax_ - ymin_;
    // A margin of a tenth surrounds the map: an x range of 0 to 1000 shows −100 to 1100, and the
    // colour scale occupies 1000 to 1020 in the right margin.
    port->World(xmin_ - w / 10, ymin_ - h / 10, xmax_ + w / 10, ymax_ + h / 10);
    port->AxisOrientation(0, 0);
    double shownMin = min, shownMax = max;
    port->DrawColorScale(min, max, xmax_, xmax_ + w / 50, ymin_, ymax_, 1, &shownMin, &shownMax);
    *lo = (float)shownMin;
    *hi = (float)shownMax;
    return 1;
}

// The drawing overload works on port_, so the given port is swapped in and the holder's own put
// back at the end. Frame runs before the swap, so its failure leaves port_ unchanged.
int GridHolder::ContourGrid(int index, int fill, GraphicsPort* port)
{
    GraphicsPort* own = port_;
    float lo, hi;
    if (!Frame(index, port, &lo, &hi)) return 0;
    port_ = port;
    port->DrawXYAxis(xmin_, ymin_, xmax_, ymax_, (xmax_ - xmin_) / 10, (ymax_ - ymin_) / 10);
    RGBColMod grey(65000, 65000, 65000);
    ContourGrid(grids_[(size_t)index], lo, hi, fill, 1, &grey);
    // Grey lines go over the fill; without fill the first pass has already drawn coloured lines.
    if (fill) ContourGrid(grids_[(size_t)index], lo, hi, 0, 0, &grey);
    port_ = own;
    return 1;
}

// ---------------------------------------------------------------------------- the cell image

namespace {

// The device edges of the cells along one axis: nodes − half a cell, then the last + half.
template <typename ToDevice>
std::vector<int> CellEdges(const std::vector<double>& nodes, double half, ToDevice toDevice)
{
    // n nodes give n + 1 edges. Adjacent cells share one converted edge, so rounding to device
    // units leaves no gap or overlap between them.
    std::vector<int> edges(nodes.size() + 1);
    for (size_t k = 0; k < nodes.size(); ++k) edges[k] = toDevice(nodes[k] - half);
    edges[nodes.size()] = toDevice(nodes.back() + half);
    return edges;
}

bool SameColour(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

}   // namespace

// Paints one rectangle per cell, merging neighbours of equal colour into runs along x or y. The
// direction affects only the number of rectangles, not the picture.
void GridHolder::ColorFillImage(SFPGrid g, float lo, float hi, int alongX)
{
    GraphicsPort* port = port_;
    if (!g || !port) return;
    const double dx = (float)(0.5 * (xmax_ - xmin_) / nx_), dy = (float)(0.5 * (ymax_ - ymin_) / ny_);
    const std::vector<int> xe = CellEdges(xNodes_, dx, [port](double x) {
        int h;
        port->GetIntegerCoorX(x, &h);
        return h;
    });
    const std::vector<int> ye = CellEdges(yNodes_, dy, [port](double y) {
        int v;
        port->GetIntegerCoorY(y, &v);
        return v;
    });
    RGBColMod colour(0, 0, 0);
    auto colourOf = [&](long i, long j) {
        colour.ContourColor(lo, hi, g[i][j], colourIntervals_);
        return *colour.GetRGBolor();
    };
    // Device coordinates may run opposite to map coordinates, so the edges are put in ascending
    // order.
    auto fill = [port](int h0, int h1, int v0, int v1, const RGBColor& c) {
        port->RGBForeColor(&c);
        port->FillSquareDirect(std::min(h0, h1), std::min(v0, v1), std::max(h0, h1), std::max(v0, v1));
    };
    if (alongX) {
        for (long j = 0; j < ny_; ++j) {
            long runStart = 0;
            RGBColor run = colourOf(0, j);
            // Colours A A B in a row of three cells give A from edge 0 to 2, then B from edge 2 to
            // 3.
            for (long i = 1; i < nx_; ++i) {
                const RGBColor c = colourOf(i, j);
                if (SameColour(c, run)) continue;
                fill(xe[(size_t)runStart], xe[(size_t)i], ye[(size_t)j], ye[(size_t)j + 1], run);
                runStart = i;
                run = c;
            }
            // The last run has no colour change after it to trigger its fill, so it is drawn here.
            fill(xe[(size_t)runStart], xe[(size_t)nx_], ye[(size_t)j], ye[(size_t)j + 1], run);
        }
    } else {
        for (long i = 0; i < nx_; ++i) {
            long runStart = 0;
            RGBColor run = colourOf(i, 0);
            for (long j = 1; j < ny_; ++j) {
                const RGBColor c = colourOf(i, j);
                if (SameColour(c, run)) continue;
                fill(xe[(size_t)i], xe[(size_t)i + 1], ye[(size_t)runStart], ye[(size_t)j], run);
                runStart = j;
                run = c;
            }
            fill(xe[(size_t)i], xe[(size_t)i + 1], ye[(size_t)runStart], ye[(size_t)ny_], run);
        }
    }
}

int GridHolder::ColorFillImage(int index, GraphicsPort* port)
{
    GraphicsPort* own = port_;
    float lo, hi;
    if (!Frame(index, port, &lo, &hi)) return 0;
    port_ = port;
    ColorFillImage(grids_[(size_t)index], lo, hi, fillDirections_[(size_t)index]);
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->DrawXYAxis(xmin_, ymin_, xmax_, ymax_, (xmax_ - xmin_) / 10, (ymax_ - ymin_) / 10);
    port_ = own;
    return 1;
}

// Chooses the run direction ColorFillImage uses for this grid. Every equal neighbour pair saves
// one rectangle: two rows of three cells, each row in its own colour, give 4 pairs along x and
// none along y, hence 2 rectangles instead of 6.
int GridHolder::UpdateInfo(int index)
{
    float lo, hi;
    if (!GridInMemory(index) || !GetminmaxAllGrids(&lo, &hi)) return 0;
    SFPGrid g = grids_[(size_t)index];
    RGBColMod colour(0, 0, 0);
    auto colourOf = [&](long i, long j) {
        colour.ContourColor(lo, hi, g[i][j], colourIntervals_);
        return *colour.GetRGBolor();
    };
    long alongX = 0, alongY = 0;
    for (long j = 0; j < ny_; ++j)
        for (long i = 1; i < nx_; ++i)
            if (SameColour(colourOf(i, j), colourOf(i - 1, j))) ++alongX;
    for (long i = 0; i < nx_; ++i)
        for (long j = 1; j < ny_; ++j)
            if (SameColour(colourOf(i, j), colourOf(i, j - 1))) ++alongY;
    // A tie selects runs along y.
    fillDirections_[(size_t)index] = alongY < alongX ? 1 : 0;
    return 1;
}

long GridHolder::GetSuitableWindowSize(long* left, long* top, long* right, long* bottom) const
{
    const double w = xmax_ - xmin_, h = ymax_ - ymin_;
    const double width = (double)(*right - *left), height = (double)(*bottom - *top);
    // A map without extent has no aspect ratio, so the rectangle is left as it is.
    if (!(w > 0) || !(h > 0)) return *bottom;
    if (w > h) {
        const double r = w / h;
        if (height < r * width)
            *right = (long)(*left + height / (r * width) * width + 0.1);
        else
            *bottom = (long)(*top + r * height + 0.1);
    } else {
        const double r = h / w;
        if (r * height > width)
            *bottom = (long)(*top + width / (r * height) * height + 0.1);
        else
            *right = (long)(*left + r * width + 0.1);
    }
    return *bottom;
}
