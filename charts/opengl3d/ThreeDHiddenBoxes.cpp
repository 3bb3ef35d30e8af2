// The hidden boxes of a 3-D scatter: a coarse depth cover of the viewport built from the
// boxes' inscribed spheres, against which each box's circumscribed sphere is tested.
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
}

ThreeDHiddenBoxes::ThreeDHiddenBoxes()
{
    // Empty, with the storage of the last grids (assign fills them before any use).
    SpareGrids& spare = TheSpareGrids();
    cover.swap(spare.cover);
    coarse.swap(spare.coarse);
    blocks.swap(spare.blocks);
    cover.clear();
    coarse.clear();
    blocks.clear();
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
    Placed c{};
    if (!usable || !(half > 0) || !Place(x, y, z, &c)) return;
    // A box the near or far plane cuts may not cover its shadow.
    if (std::fabs(c.depth) + std::sqrt(3.0) * half * length[2] >= 1) return;
    const double a = half * length[0], b = half * length[1];
    if (cover.empty()) {
        // Only whole cells inside the viewport.
        cell = static_cast<int32_t>(std::clamp(std::floor(std::min(a, b) / kCellsPerHalfAxis), 1.0, double(kLargestCell)));
        columns = width / cell;
        rows = height / cell;
        cover.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), std::numeric_limits<float>::infinity());
    }
    const double shrink = 1 - kMargin / std::min(a, b);
    if (!(shrink > 0)) return;
    // The ellipse shrunk about its centre by the margin (a convex shadow less its margin
    // holds it); a cell is inside when its corner pixels' centres are.
    const double af = a * shrink, bf = b * shrink;
    const double step = 1.0 / cell;
    const int32_t j0 = std::max(0, CellFloor((c.y - bf) * step, rows));
    const int32_t j1 = std::min(rows - 1, CellFloor((c.y + bf) * step, rows));
    const float depth = static_cast<float>(c.depth);
    // Each row's width from its offset's square and the axis's inverse square, found once.
    const double flatness = 1 / (bf * bf);
    const double left = (c.x - 0.5) * step, right = (c.x - cell + 0.5) * step, across = af * step;
    for (int32_t j = j0; j <= j1; ++j) {
        const double low = j * cell + 0.5 - c.y, high = j * cell + cell - 0.5 - c.y;
        const double edge = std::max(std::fabs(low), std::fabs(high));
        if (edge >= bf) continue;
        // The band's narrowest width is at one of its two lines, in cells.
        const double w = across * std::sqrt(1 - edge * edge * flatness);
        // The first cell whose left pixel centre is inside, the last whose right one is.
        const int32_t first = std::max(0, CellCeiling(left - w, columns));
        const int32_t last = std::min(columns - 1, CellFloor(right + w, columns));
        float* line = cover.data() + static_cast<size_t>(j) * static_cast<size_t>(columns);
        for (int32_t i = first; i <= last; ++i) line[i] = std::min(line[i], depth);
    }
}

bool ThreeDHiddenBoxes::Hidden(double x, double y, double z, double half)
{
    Placed c{};
    if (cover.empty() || !(half > 0) || !Place(x, y, z, &c)) return false;
    const double reach = std::sqrt(3.0) * half;
    // The circumscribed sphere's shadow, an upright ellipse grown by the margin.
    const double a = reach * length[0] + kMargin, b = reach * length[1] + kMargin;
    const double nearest = c.depth - reach * length[2] - kDepthMargin;
    const double step = 1.0 / cell;
    const int32_t i0 = CellFloor((c.x - a) * step, columns), i1 = CellFloor((c.x + a) * step, columns);
    const int32_t j0 = CellFloor((c.y - b) * step, rows), j1 = CellFloor((c.y + b) * step, rows);
    // Near the viewport's edge nothing is known.
    if (!(i0 >= 0 && j0 >= 0 && i1 < columns && j1 < rows)) return false;
    // The cells of row j the shadow touches: its widest width across the rows first ... last.
    auto span = [&](int32_t first, int32_t last, int32_t* from, int32_t* to) {
        const double low = first * cell - c.y, high = (last + 1) * cell - c.y;
        const double edge = low <= 0 && high >= 0 ? 0.0 : std::min(std::fabs(low), std::fabs(high));
        const double w = edge >= b ? 0.0 : a * std::sqrt(1 - (edge / b) * (edge / b));
        *from = std::max(i0, CellFloor((c.x - w) * step, columns));
        *to = std::min(i1, CellFloor((c.x + w) * step, columns));
    };
    if (coarse.empty()) MakeTheCoarseGrid();
    // Most boxes deep in a pile are settled by the blocks over the cells that bound their
    // shadow, each the farthest cover of its cells: when every one is nearer, so is every
    // cell the shadow touches. Only what they cannot settle is read by pairs and by cells.
    bool blocksNearer = true;
    for (int32_t J = j0 / kBlockCells; blocksNearer && J <= j1 / kBlockCells; ++J) {
        const float* line = blocks.data() + static_cast<size_t>(J) * static_cast<size_t>(blockColumns);
        for (int32_t I = i0 / kBlockCells; I <= i1 / kBlockCells; ++I)
            if (!(line[I] < nearest)) {
                blocksNearer = false;
                break;
            }
    }
    if (blocksNearer) return true;
    // Then the coarse grid's pairs of rows and columns, each the farthest of its four cells;
    // what it cannot settle the fine grid decides.
    const int32_t coarseColumns = columns / 2, coarseRows = rows / 2;
    bool settled = j1 / 2 < coarseRows && i1 / 2 < coarseColumns;
    for (int32_t J = j0 / 2; settled && J <= j1 / 2; ++J) {
        int32_t from = 0, to = -1;
        span(std::max(j0, 2 * J), std::min(j1, 2 * J + 1), &from, &to);
        const float* line = coarse.data() + static_cast<size_t>(J) * static_cast<size_t>(coarseColumns);
        for (int32_t I = from / 2; I <= to / 2; ++I)
            if (!(line[I] < nearest)) {
                settled = false;
                break;
            }
    }
    if (settled) return true;
    for (int32_t j = j0; j <= j1; ++j) {
        int32_t first = 0, last = -1;
        span(j, j, &first, &last);
        const float* line = cover.data() + static_cast<size_t>(j) * static_cast<size_t>(columns);
        for (int32_t i = first; i <= last; ++i)
            if (!(line[i] < nearest)) return false;
    }
    return true;
}

void ThreeDHiddenBoxes::MakeTheCoarseGrid()
{
    const int32_t coarseColumns = columns / 2, coarseRows = rows / 2;
    coarse.assign(static_cast<size_t>(coarseColumns) * static_cast<size_t>(coarseRows) + 1, 0.0f);
    for (int32_t J = 0; J < coarseRows; ++J) {
        const float* top = cover.data() + static_cast<size_t>(2 * J) * static_cast<size_t>(columns);
        const float* under = top + columns;
        float* out = coarse.data() + static_cast<size_t>(J) * static_cast<size_t>(coarseColumns);
        for (int32_t I = 0; I < coarseColumns; ++I)
            out[I] = std::max(std::max(top[2 * I], top[2 * I + 1]), std::max(under[2 * I], under[2 * I + 1]));
    }
    // The blocks hold every cell, the last row and column of blocks those the grid has.
    blockColumns = (columns + kBlockCells - 1) / kBlockCells;
    const int32_t blockRows = (rows + kBlockCells - 1) / kBlockCells;
    blocks.assign(static_cast<size_t>(blockColumns) * static_cast<size_t>(blockRows), -std::numeric_limits<float>::infinity());
    for (int32_t j = 0; j < rows; ++j) {
        const float* line = cover.data() + static_cast<size_t>(j) * static_cast<size_t>(columns);
        float* out = blocks.data() + static_cast<size_t>(j / kBlockCells) * static_cast<size_t>(blockColumns);
        for (int32_t i = 0; i < columns; ++i) out[i / kBlockCells] = std::max(out[i / kBlockCells], line[i]);
    }
}
