// The hidden boxes of a 3-D scatter: a coarse depth cover of the viewport built, nearest box
// first, from the fronts of the boxes found drawn, against which each box's front is tested.
#include "charts/opengl3d/ThreeDHiddenBoxes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The cells' side against the first box's shadow: about a third of its smaller half-axis
// (a box's inscribed shadow then holds a few cells across), within 1 to 8 pixels.
constexpr double kCellsPerHalfAxis = 3;
constexpr int kLargestCell = 8;
// Pixels kept off a shadow's outline: the rasteriser's fixed-point positions (1/256 pixel)
// and the boxes' corners rounded to single precision move an edge by far less.
constexpr double kMargin = 0.25;
// How much nearer (in normalised depth, -1 to 1) a covering centre must be than a box's
// nearest point: far above the depth buffer's steps and the interpolation's rounding.
constexpr double kDepthMargin = 1e-4;
// The cells a side of a block of the farthest covers, the first grid a box is tested against.
constexpr int32_t kBlockCells = 4;
// How far (in pixels) past its edge a face's pixels may lie: the rasteriser places corners
// to 1/256 pixel and takes the depth from the corners as given.
constexpr double kFaceReach = 1.0 / 64;
// How far past the last answered box the next asked one is looked for.
constexpr size_t kLookAhead = 64;

// The whole number at or below `value`, clamped to -1 ... count (a far-out box has no cell
// in the grid); the library's floor is a call, and these run for every row of every box.
int32_t CellFloor(double value, int32_t count)
{
    if (!(value > -1)) return -1;
    if (value >= count) return count;
    const auto whole = static_cast<int32_t>(value);
    return whole - (whole > value ? 1 : 0);
}

// The whole number at or above `value`, clamped alike.
int32_t CellCeiling(double value, int32_t count)
{
    if (!(value > -1)) return -1;
    if (value >= count) return count;
    const auto whole = static_cast<int32_t>(value);
    return whole + (whole < value ? 1 : 0);
}

double Dot3(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The column-major product a b.
void Multiply(const double* a, const double* b, double* out)
{
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = s;
        }
}

// The state under which the nearest box alone decides a pixel.
bool TheDepthStateKeepsTheNearest()
{
    // Feedback and selection hand on every primitive, seen or not.
    GLint renderMode = 0;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    if (renderMode != GL_RENDER) return false;
    if (!glIsEnabled(GL_DEPTH_TEST) || glIsEnabled(GL_STENCIL_TEST) || glIsEnabled(GL_ALPHA_TEST)) return false;
    GLint func = 0;
    GLboolean writes = GL_FALSE;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
    if ((func != GL_LESS && func != GL_LEQUAL) || !writes) return false;
    GLint polygonMode[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    if (polygonMode[0] != GL_FILL || polygonMode[1] != GL_FILL) return false;
    double range[2] = {0, 1};
    glGetDoublev(GL_DEPTH_RANGE, range);
    if (!(range[0] < range[1])) return false;
    if (glIsEnabled(GL_BLEND)) {
        // An opaque colour then replaces what lies under it.
        GLint source = 0, destination = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        if (source != GL_SRC_ALPHA || destination != GL_ONE_MINUS_SRC_ALPHA) return false;
        GLint equation = 0;
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
        if (equation != GL_FUNC_ADD) return false;
    }
    return true;
}

// The grids of the test that ended last on this thread, whose storage the next one takes:
// a live redraw tests every frame, and fresh grids of megabytes fault in every page each time.
struct SpareGrids {
    std::vector<float> cover, coarse, blocks;
    std::vector<ThreeDHiddenBoxes::Box> boxes;
    std::vector<ThreeDHiddenBoxes::Settled> settled;
    std::vector<uint32_t> steps, counts;
    std::vector<char> hidden;
};

SpareGrids& TheSpareGrids()
{
    static thread_local SpareGrids spare;
    return spare;
}

} // namespace

ThreeDHiddenBoxes::~ThreeDHiddenBoxes()
{
    SpareGrids& spare = TheSpareGrids();
    spare.cover.swap(cover);
    spare.coarse.swap(coarse);
    spare.blocks.swap(blocks);
    spare.boxes.swap(boxes);
    spare.settled.swap(settled);
    spare.steps.swap(steps);
    spare.counts.swap(counts);
    spare.hidden.swap(hidden);
}

ThreeDHiddenBoxes::ThreeDHiddenBoxes()
{
    // Empty, with the storage of the last grids (assign fills them before any use).
    SpareGrids& spare = TheSpareGrids();
    cover.swap(spare.cover);
    coarse.swap(spare.coarse);
    blocks.swap(spare.blocks);
    boxes.swap(spare.boxes);
    settled.swap(spare.settled);
    steps.swap(spare.steps);
    counts.swap(spare.counts);
    hidden.swap(spare.hidden);
    cover.clear();
    coarse.clear();
    blocks.clear();
    boxes.clear();
    settled.clear();
    steps.clear();
    counts.clear();
    hidden.clear();
    if (!TheDepthStateKeepsTheNearest()) return;
    double projection[16], modelView[16], m[16];
    GLint viewport[4] = {0, 0, 0, 0};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetIntegerv(GL_VIEWPORT, viewport);
    Multiply(projection, modelView, m);
    for (double value : m)
        if (!std::isfinite(value)) return;
    // Orthographic only: w is 1 everywhere.
    if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return;
    if (viewport[2] < kLargestCell || viewport[3] < kLargestCell) return;
    const double scale[3] = {viewport[2] / 2.0, viewport[3] / 2.0, 1.0};
    const double offset[3] = {viewport[2] / 2.0, viewport[3] / 2.0, 0.0};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) row[r][c] = m[c * 4 + r] * scale[r];
        row[r][3] += offset[r];
        length[r] = std::sqrt(Dot3(row[r], row[r]));
        if (!(length[r] > 0)) return;
    }
    // Window axes that stay square to one another: a sphere's shadow is then an upright
    // ellipse, and the middles of its chords along the view lie at its centre's depth.
    // The renderer keeps its matrices in single precision, so they are square only to about
    // 1e-7; what is left moves an outline by far less than the pixel margin and a depth by
    // far less than the depth margin.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            if (std::fabs(Dot3(row[a], row[b])) > 1e-6 * length[a] * length[b]) return;
    // The front planes. The rows are square to one another, so the scene offset of a window
    // offset w is the sum of w[r] row[r] / length[r]^2; a cube's face across axis k lies where
    // that offset's k-th component is plus or minus the half-edge.
    double steepest = 0;
    for (int k = 0; k < 3; ++k) {
        const double toDepth = row[2][k];
        cornerReach += std::fabs(toDepth);
        if (!(std::fabs(toDepth) > 1e-9 * length[2])) {
            frontOffset[k] = std::numeric_limits<double>::infinity();
            continue;
        }
        const double depthSquare = length[2] * length[2];
        frontOffset[k] = depthSquare / std::fabs(toDepth);
        slopeX[k] = row[0][k] / (length[0] * length[0]) * depthSquare / toDepth;
        slopeY[k] = row[1][k] / (length[1] * length[1]) * depthSquare / toDepth;
        if (!std::isfinite(frontOffset[k]) || !std::isfinite(slopeX[k]) || !std::isfinite(slopeY[k])) return;
    }
    // A fragment of one face a little past its edge lies nearer than the front there by at
    // most the difference of the two faces' slopes over that reach (a far face's plane is
    // parallel to the near face of its axis).
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            steepest = std::max(steepest, std::fabs(slopeX[a] - slopeX[b]) + std::fabs(slopeY[a] - slopeY[b]));
    planeSlack = steepest * kFaceReach;
    // The shadow of a cube of half-edge h is the sum of the window segments its three edges
    // make, h (row[0][k], row[1][k]) either way: a hexagon, the box |X| <= h boxX,
    // |Y| <= h boxY about its centre cut by the bands |n_k . (X, Y)| <= h bandWidth[k],
    // n_k square to edge k.
    for (int k = 0; k < 3; ++k) {
        boxX += std::fabs(row[0][k]);
        boxY += std::fabs(row[1][k]);
        const double edge = std::hypot(row[0][k], row[1][k]);
        if (!(edge > 0)) continue;
        bandNormal[k][0] = -row[1][k] / edge;
        bandNormal[k][1] = row[0][k] / edge;
        for (int l = 0; l < 3; ++l)
            bandWidth[k] += std::fabs(bandNormal[k][0] * row[0][l] + bandNormal[k][1] * row[1][l]);
        bandAcross[k] = std::fabs(bandNormal[k][0]) > 1e-12 ? 1 / bandNormal[k][0] : 0;
        bandOn[k] = true;
    }
    width = viewport[2];
    height = viewport[3];
    usable = true;
}

bool ThreeDHiddenBoxes::Place(double x, double y, double z, Placed* placed) const
{
    const double p[3] = {x, y, z};
    placed->x = Dot3(row[0], p) + row[0][3];
    placed->y = Dot3(row[1], p) + row[1][3];
    placed->depth = Dot3(row[2], p) + row[2][3];
    return std::isfinite(placed->x) && std::isfinite(placed->y) && std::isfinite(placed->depth);
}

void ThreeDHiddenBoxes::Cover(double x, double y, double z, double half)
{
    if (usable && hidden.empty()) boxes.push_back(Box{x, y, z, half});
}

bool ThreeDHiddenBoxes::Hidden(double x, double y, double z, double half)
{
    if (!usable) return false;
    if (hidden.empty() && !boxes.empty()) Settle();
    // The covered boxes are asked in the order they were covered (some left out); a box not
    // found among the next few is tested against the boxes that are drawn.
    const size_t look = std::min(boxes.size(), next + kLookAhead);
    for (size_t k = next; k < look; ++k) {
        const Box& b = boxes[k];
        if (b.x == x && b.y == y && b.z == z && b.half == half) {
            next = k + 1;
            return hidden[k] != 0;
        }
    }
    Placed c{};
    return Place(x, y, z, &c) && Covered(c, half);
}

void ThreeDHiddenBoxes::Settle()
{
    const size_t n = boxes.size();
    hidden.assign(n, 0);
    // Nearest first, by depth in steps (a counting sort keeps the covering order within a
    // step): a box is tested against the nearer boxes that are drawn and covers only when it
    // is drawn itself, so a hidden box never fills the cover, whose every value is then a
    // drawn box's. A box without a place is left out (its step past the last).
    constexpr uint32_t kSteps = 4096;
    counts.assign(kSteps + 2, 0);
    steps.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const Box& b = boxes[k];
        Placed p{};
        uint32_t at = kSteps;
        if (b.half > 0 && Place(b.x, b.y, b.z, &p)) {
            at = static_cast<uint32_t>(std::clamp((p.depth + 1) * 0.5 * kSteps, 0.0, double(kSteps - 1)));
            // Only whole cells inside the viewport, a few across the first box's inscribed
            // sphere's shadow.
            if (cover.empty() && std::fabs(p.depth) + std::sqrt(3.0) * b.half * length[2] < 1) {
                const double across = b.half * length[0], up = b.half * length[1];
                cell = static_cast<int32_t>(
                    std::clamp(std::floor(std::min(across, up) / kCellsPerHalfAxis), 1.0, double(kLargestCell)));
                columns = width / cell;
                rows = height / cell;
                const float none = std::numeric_limits<float>::infinity();
                cover.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), none);
                coarse.assign(static_cast<size_t>(columns / 2) * static_cast<size_t>(rows / 2) + 1, none);
                blockColumns = (columns + kBlockCells - 1) / kBlockCells;
                blocks.assign(static_cast<size_t>(blockColumns) * static_cast<size_t>((rows + kBlockCells - 1) / kBlockCells),
                              none);
            }
        }
        steps[k] = at;
        ++counts[at + 1];
    }
    if (cover.empty()) return;
    for (uint32_t t = 0; t <= kSteps; ++t) counts[t + 1] += counts[t];
    // The boxes in that order with their places, so that the walk reads them in turn.
    settled.resize(counts[kSteps]);
    for (size_t k = 0; k < n; ++k) {
        if (steps[k] == kSteps) continue;
        const Box& b = boxes[k];
        Placed p{};
        Place(b.x, b.y, b.z, &p);
        settled[counts[steps[k]]++] = Settled{p.x, p.y, p.depth, b.half, static_cast<uint32_t>(k)};
    }
    for (const Settled& b : settled) {
        const Placed p{b.x, b.y, b.depth};
        if (Covered(p, b.half)) {
            hidden[b.box] = 1;
            continue;
        }
        // A box the near or far plane cuts may not cover its shadow.
        if (std::fabs(p.depth) + std::sqrt(3.0) * b.half * length[2] < 1) Fill(p, b.half);
    }
}

void ThreeDHiddenBoxes::Fill(const Placed& c, double half)
{
    // The shadow less its margin (a hexagon: within each of three bands and the box about
    // it); a cell is inside when its corner pixels' centres are.
    const double acrossX = half * boxX - kMargin, acrossY = half * boxY - kMargin;
    if (!(acrossX > 0) || !(acrossY > 0)) return;
    double band[3];
    for (int k = 0; k < 3; ++k) {
        band[k] = half * bandWidth[k] - kMargin;
        if (bandOn[k] && !(band[k] > 0)) return;
    }
    const double step = 1.0 / cell;
    const int32_t j0 = std::max(0, CellCeiling((c.y - acrossY - 0.5) * step, rows));
    const int32_t j1 = std::min(rows - 1, CellFloor((c.y + acrossY - cell + 0.5) * step, rows));
    // Over its shadow a cube's front is the farthest of its front planes, each farthest over
    // a cell at a corner of it.
    double atFirst[3], perCell[3];
    const double corner = 0.5 * cell;
    for (int k = 0; k < 3; ++k) {
        perCell[k] = -slopeX[k] * cell;
        atFirst[k] = c.depth - half * frontOffset[k] + slopeX[k] * (c.x - corner) +
                     (std::fabs(slopeX[k]) + std::fabs(slopeY[k])) * corner;
    }
    int32_t filledFrom = columns, filledTo = -1, filledRows[2] = {rows, -1};
    for (int32_t j = j0; j <= j1; ++j) {
        // The pixel centres' lines of the row's bottom and top, from the centre.
        const double low = j * cell + 0.5 - c.y, high = j * cell + cell - 0.5 - c.y;
        double from = -acrossX, to = acrossX;
        for (int k = 0; k < 3 && from <= to; ++k) {
            if (!bandOn[k]) continue;
            if (bandAcross[k] == 0) {
                if (std::fabs(bandNormal[k][1] * low) > band[k] || std::fabs(bandNormal[k][1] * high) > band[k]) from = to + 1;
                continue;
            }
            for (double dy : {low, high}) {
                const double t1 = (-band[k] - bandNormal[k][1] * dy) * bandAcross[k],
                             t2 = (band[k] - bandNormal[k][1] * dy) * bandAcross[k];
                from = std::max(from, std::min(t1, t2));
                to = std::min(to, std::max(t1, t2));
            }
        }
        if (!(from <= to)) continue;
        // The first cell whose left pixel centre is inside, the last whose right one is.
        const int32_t first = std::max(0, CellCeiling((c.x + from - 0.5) * step, columns));
        const int32_t last = std::min(columns - 1, CellFloor((c.x + to - cell + 0.5) * step, columns));
        if (first > last) continue;
        filledFrom = std::min(filledFrom, first);
        filledTo = std::max(filledTo, last);
        filledRows[0] = std::min(filledRows[0], j);
        filledRows[1] = std::max(filledRows[1], j);
        float* line = cover.data() + static_cast<size_t>(j) * static_cast<size_t>(columns);
        const double down = (j * cell + corner) - c.y;
        const double from0 = atFirst[0] - slopeY[0] * down, from1 = atFirst[1] - slopeY[1] * down,
                     from2 = atFirst[2] - slopeY[2] * down;
        for (int32_t i = first; i <= last; ++i) {
            const double front = std::max(std::max(from0 + perCell[0] * i, from1 + perCell[1] * i), from2 + perCell[2] * i);
            line[i] = std::min(line[i], static_cast<float>(front));
        }
    }
    if (filledTo < filledFrom || filledRows[1] < filledRows[0]) return;
    // The pairs and the blocks over what changed take their cells' farthest cover again.
    const int32_t coarseColumns = columns / 2, coarseRows = rows / 2;
    for (int32_t J = filledRows[0] / 2; J <= filledRows[1] / 2 && J < coarseRows; ++J) {
        const float* top = cover.data() + static_cast<size_t>(2 * J) * static_cast<size_t>(columns);
        const float* under = top + columns;
        float* out = coarse.data() + static_cast<size_t>(J) * static_cast<size_t>(coarseColumns);
        for (int32_t I = filledFrom / 2; I <= filledTo / 2 && I < coarseColumns; ++I)
            out[I] = std::max(std::max(top[2 * I], top[2 * I + 1]), std::max(under[2 * I], under[2 * I + 1]));
    }
    for (int32_t J = filledRows[0] / kBlockCells; J <= filledRows[1] / kBlockCells; ++J) {
        float* out = blocks.data() + static_cast<size_t>(J) * static_cast<size_t>(blockColumns);
        const int32_t jEnd = std::min(rows, (J + 1) * kBlockCells);
        for (int32_t I = filledFrom / kBlockCells; I <= filledTo / kBlockCells; ++I) {
            const int32_t iEnd = std::min(columns, (I + 1) * kBlockCells);
            float farthest = -std::numeric_limits<float>::infinity();
            for (int32_t j = J * kBlockCells; j < jEnd; ++j) {
                const float* line = cover.data() + static_cast<size_t>(j) * static_cast<size_t>(columns);
                for (int32_t i = I * kBlockCells; i < iEnd; ++i) farthest = std::max(farthest, line[i]);
            }
            out[I] = farthest;
        }
    }
}

bool ThreeDHiddenBoxes::Covered(const Placed& c, double half) const
{
    if (cover.empty() || !(half > 0)) return false;
    // The shadow grown by the margin: the box about it, and three bands.
    const double acrossX = half * boxX + kMargin, acrossY = half * boxY + kMargin;
    const double step = 1.0 / cell;
    const int32_t i0 = CellFloor((c.x - acrossX) * step, columns), i1 = CellFloor((c.x + acrossX) * step, columns);
    const int32_t j0 = CellFloor((c.y - acrossY) * step, rows), j1 = CellFloor((c.y + acrossY) * step, rows);
    // Near the viewport's edge nothing is known.
    if (!(i0 >= 0 && j0 >= 0 && i1 < columns && j1 < rows)) return false;
    // Whether a window rectangle meets the grown shadow (their projections overlap on the
    // bands' normals; the rectangles tested lie over the box about it).
    auto meets = [&](double x0, double x1, double y0, double y1) {
        const double mx = 0.5 * (x0 + x1) - c.x, my = 0.5 * (y0 + y1) - c.y, hx = 0.5 * (x1 - x0), hy = 0.5 * (y1 - y0);
        for (int k = 0; k < 3; ++k)
            if (bandOn[k] && std::fabs(bandNormal[k][0] * mx + bandNormal[k][1] * my) >
                                 half * bandWidth[k] + kMargin + std::fabs(bandNormal[k][0]) * hx + std::fabs(bandNormal[k][1]) * hy)
                return false;
        return true;
    };
    // Every fragment of the cube lies behind its circumscribed sphere's nearest point and
    // (but for the snapped corners' reach) behind its nearest corner; over a rectangle of the
    // window, behind the nearest point of each front plane there.
    const double reach = std::sqrt(3.0) * half;
    const double farthest = std::max(c.depth - reach * length[2], c.depth - half * cornerReach - planeSlack);
    const double nearest = farthest - kDepthMargin;
    auto nearer = [&](float covered, double x0, double x1, double y0, double y1) {
        const double mx = 0.5 * (x0 + x1) - c.x, my = 0.5 * (y0 + y1) - c.y, hx = 0.5 * (x1 - x0), hy = 0.5 * (y1 - y0);
        double depth = farthest;
        for (int k = 0; k < 3; ++k)
            depth = std::max(depth, c.depth - half * frontOffset[k] - slopeX[k] * mx - slopeY[k] * my -
                                        std::fabs(slopeX[k]) * hx - std::fabs(slopeY[k]) * hy - planeSlack);
        return covered < depth - kDepthMargin;
    };
    // Most boxes deep in a pile are settled by the blocks over the cells their shadow meets,
    // each the farthest cover of its cells. Only what they cannot settle is read by pairs
    // and by cells.
    const double blockSide = static_cast<double>(kBlockCells) * cell;
    bool blocksNearer = true;
    for (int32_t J = j0 / kBlockCells; blocksNearer && J <= j1 / kBlockCells; ++J) {
        const float* line = blocks.data() + static_cast<size_t>(J) * static_cast<size_t>(blockColumns);
        for (int32_t I = i0 / kBlockCells; I <= i1 / kBlockCells; ++I) {
            const double x0 = I * blockSide, x1 = x0 + blockSide, y0 = J * blockSide, y1 = y0 + blockSide;
            if (!(line[I] < nearest) && meets(x0, x1, y0, y1) && !nearer(line[I], x0, x1, y0, y1)) {
                blocksNearer = false;
                break;
            }
        }
    }
    if (blocksNearer) return true;
    // Then the coarse grid's pairs of rows and columns, each the farthest of its four cells;
    // what it cannot settle the fine grid decides.
    const int32_t coarseColumns = columns / 2, coarseRows = rows / 2;
    const double pairSide = 2.0 * cell;
    bool settled = j1 / 2 < coarseRows && i1 / 2 < coarseColumns;
    for (int32_t J = j0 / 2; settled && J <= j1 / 2; ++J) {
        const float* line = coarse.data() + static_cast<size_t>(J) * static_cast<size_t>(coarseColumns);
        for (int32_t I = i0 / 2; I <= i1 / 2; ++I) {
            const double x0 = I * pairSide, x1 = x0 + pairSide, y0 = J * pairSide, y1 = y0 + pairSide;
            if (!(line[I] < nearest) && meets(x0, x1, y0, y1) && !nearer(line[I], x0, x1, y0, y1)) {
                settled = false;
                break;
            }
        }
    }
    if (settled) return true;
    for (int32_t j = j0; j <= j1; ++j) {
        const float* line = cover.data() + static_cast<size_t>(j) * static_cast<size_t>(columns);
        const double y0 = double(j) * cell, y1 = y0 + cell;
        for (int32_t i = i0; i <= i1; ++i) {
            const double x0 = double(i) * cell, x1 = x0 + cell;
            if (!(line[i] < nearest) && meets(x0, x1, y0, y1) && !nearer(line[i], x0, x1, y0, y1)) return false;
        }
    }
    return true;
}
