// Contours of one time state of a reservoir grid (temperature, water pressure or a
// diffuser's concentration): each interior cell cut into eight triangles around its centre,
// each contoured, outlined in colour or filled in bands. x is across the section, y the
// depth; the cell centres lie at xoff + (c + ½)·dx, yoff + (r + ½)·dy, counted from the first
// column and row drawn.
#include "basin/reservoir/ReservoirMan.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/TriangleCrossing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

// The levels lo + j (hi - lo) / n, j = 0 … n - 1, with lo and hi set a level's spacing
// beyond zmin and zmax; empty for n below 1 or when they cannot be held.
std::unique_ptr<double[]> SpreadLevels(double zmin, double zmax, int n, double* lo, double* hi)
{
    if (n < 1) return nullptr;
    std::unique_ptr<double[]> levels(new (std::nothrow) double[n]);
    if (!levels) return nullptr;
    *lo = zmin - (zmax - zmin) / n;
    *hi = zmax + (zmax - *lo) / n;
    for (int j = 0; j < n; ++j) levels[j] = *lo + j * (*hi - *lo) / n;
    return levels;
}

// The eight triangles of cell (c, r) around its centre (xc, yc): each (corner, centre,
// edge midpoint), the corner holding the mean of the four cells that meet there and the
// midpoint that of the two cells beside it, so that neighbouring cells agree.
template <typename Value, typename Triangle>
void CellTriangles(Value g, int c, int r, double xc, double yc, double halfDx, double halfDy, Triangle triangle)
{
    const double v = g(c, r);
    auto corner = [&](int a, int b) { return (v + g(c + a, r) + g(c, r + b) + g(c + a, r + b)) / 4; };
    auto alongColumn = [&](int a) { return (v + g(c + a, r)) / 2; };
    auto alongRow = [&](int b) { return (v + g(c, r + b)) / 2; };
    struct Piece {
        int a, b;          // the corner
        bool rowMidpoint;  // the midpoint (0, b), else (a, 0)
    };
    static constexpr Piece kPieces[8] = {{-1, -1, true}, {-1, -1, false}, {-1, 1, false}, {-1, 1, true},
                                         {1, 1, true},   {1, 1, false},   {1, -1, false}, {1, -1, true}};
    for (const Piece& p : kPieces) {
        const double mx = p.rowMidpoint ? xc : xc + p.a * halfDx, my = p.rowMidpoint ? yc + p.b * halfDy : yc;
        const double mv = p.rowMidpoint ? alongRow(p.b) : alongColumn(p.a);
        triangle(xc + p.a * halfDx, yc + p.b * halfDy, corner(p.a, p.b), xc, yc, v, mx, my, mv);
    }
}

}  // namespace

template <typename Value, typename Triangle>
void ReservoirMan::ContourInteriorCells(Value g, int firstColumn, int lastColumn, int firstRow, int lastRow,
                                        double xoff, double yoff, bool petroleumOnly, Triangle triangle)
{
    // Cell firstColumn lies at xoff; the outermost cells serve only as neighbours.
    for (int c = firstColumn + 1; c <= lastColumn - 2; ++c)
        for (int r = firstRow + 1; r <= lastRow - 2; ++r) {
            if (petroleumOnly) {
                bool inside = true;
                for (int a = -1; a <= 1 && inside; ++a)
                    for (int b = -1; b <= 1 && inside; ++b) inside = reservoirCells_->GetBit(c + a, r + b) != 0;
                if (!inside) continue;
            }
            const double xc = xoff + (c - firstColumn + 0.5) * dx_, yc = yoff + (r - firstRow + 0.5) * dy_;
            CellTriangles(g, c, r, xc, yc, halfDx_, halfDy_, triangle);
        }
}

void ReservoirMan::PlotTimestep(GraphicsPort* port, float** grid, double zmin, double zmax, double xoff, double yoff, int)
{
    if (!port || !grid || columns_ < 3 || rows_ < 3) return;
    AutoAxis axis;
    double lo, hi, step;
    axis.get_autorange(zmin, zmax, &lo, &hi, &step);
    if (std::fabs(step - 10) < 1e-8) step = 5;
    for (int i = 0; i < 3 && (int)((hi - lo) / step) <= 7; ++i) step /= 2;
    const double steps = (hi - lo) / step;
    // A range of more levels than any picture shows is taken as none.
    if (!(steps >= 1 && steps < 1e6)) return;
    const int n = (int)steps;
    std::unique_ptr<double[]> levels(new (std::nothrow) double[n]);
    if (!levels) return;
    for (int j = 0; j < n; ++j) levels[j] = lo + j * step;
    RGBColMod lightGrey(65000, 65000, 65000);
    port->RGBPencolor(&lightGrey);
    triangle_crossing::LevelCursor passed(levels.get(), n);
    ContourInteriorCells([grid](int c, int r) { return (double)grid[c][r]; }, 0, columns_, 0, rows_, xoff, yoff,
                         false,
                         [&](double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                             double z3) {
                             const int k = passed.Passed(z1, z2, z3);
                             port->ContourTriangle(x1, y1, z1, x2, y2, z2, x3, y3, z3, levels.get() + k, n - k);
                         });
    port->FlushPort();
}

void ReservoirMan::PlotTimestepDouble(GraphicsPort* port, const double* grid, double zmin, double zmax, double xoff,
                                      double yoff, int n)
{
    if (!port || !grid || columns_ < 3 || rows_ < 3) return;
    double lo, hi;
    auto levels = SpreadLevels(zmin, zmax, n, &lo, &hi);
    if (!levels) return;
    RGBColMod lightGrey(65000, 65000, 65000);
    port->RGBPencolor(&lightGrey);
    const int rows = rows_;
    triangle_crossing::LevelCursor passed(levels.get(), n);
    ContourInteriorCells([grid, rows](int c, int r) { return grid[int64_t{c} * rows + r]; }, 0, columns_, 0, rows_,
                         xoff, yoff, false,
                         [&](double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                             double z3) {
                             const int k = passed.Passed(z1, z2, z3);
                             port->ContourTriangle(x1, y1, z1, x2, y2, z2, x3, y3, z3, levels.get() + k, n - k);
                         });
    port->FlushPort();
}

void ReservoirMan::PlotTimestepDoubleZoomAs(GraphicsPort* port, const double* grid, double zmin, double zmax,
                                            double xoff, double yoff, int n, int allCells, bool filled)
{
    if (!port || !grid || columns_ < 3 || rows_ < 3 || !reservoirCells_) return;
    double lo, hi;
    auto levels = SpreadLevels(zmin, zmax, n, &lo, &hi);
    if (!levels) return;
    RGBColMod lightGrey(65000, 65000, 65000);
    port->RGBPencolor(&lightGrey);
    // The window, kept within the grid whatever it holds.
    const int c0 = std::max(0, zoomFirstColumn_), c1 = std::min(columns_, zoomLastColumn_);
    const int r0 = std::max(0, zoomFirstRow_), r1 = std::min(rows_, zoomLastRow_);
    const int rows = rows_;
    triangle_crossing::LevelCursor passed(levels.get(), n);
    // The first interior cell of the window is centred at (xoff + 1.5 dx, yoff + 1.5 dy).
    ContourInteriorCells(
        [grid, rows](int c, int r) { return grid[int64_t{c} * rows + r]; }, c0, c1, r0, r1, xoff, yoff, allCells == 0,
        [&](double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3) {
            if (filled) {
                port->ContourTriangleColorFill(x1, y1, z1, x2, y2, z2, x3, y3, z3, levels.get(), n, 1, lo, hi, 0, 0.9, 0.5);
            } else {
                const int k = passed.Passed(z1, z2, z3);
                port->ContourTriangle(x1, y1, z1, x2, y2, z2, x3, y3, z3, levels.get() + k, n - k);
            }
        });
    port->FlushPort();
}

void ReservoirMan::PlotTimestepDoubleZoom(GraphicsPort* port, const double* grid, double zmin, double zmax, double xoff,
                                          double yoff, int n, int allCells)
{
    PlotTimestepDoubleZoomAs(port, grid, zmin, zmax, xoff, yoff, n, allCells, false);
}

void ReservoirMan::PlotTimestepDoubleZoomCFILL(GraphicsPort* port, const double* grid, double zmin, double zmax,
                                               double xoff, double yoff, int n, int allCells)
{
    PlotTimestepDoubleZoomAs(port, grid, zmin, zmax, xoff, yoff, n, allCells, true);
}

double ReservoirMan::PP(int c, int r, SingleMatrixPlain* grid)
{
    const double value = grid->matrix[c][r];
    if (!reservoirCells_ || !reservoirCells_->GetBit(c, r)) return value;
    const double depth = geometry_.top + r * dy_ + halfDy_;
    const double spill = geometry_.spillX1 >= geometry_.left + c * dx_ + halfDx_ ? geometry_.spillDepth1 : geometry_.spillDepth2;
    return value + (spill - depth) * 0.03;
}

void ReservoirMan::PlotTimestepPwPP(GraphicsPort* port, SingleMatrixPlain* grid, double zmin, double zmax, double,
                                    double, int n)
{
    if (!port || !grid || !grid->matrix || columns_ < 3 || rows_ < 3 || !reservoirCells_) return;
    double lo, hi;
    auto levels = SpreadLevels(zmin, zmax, n, &lo, &hi);
    if (!levels) return;
    float** water = grid->matrix;
    auto pp = [this, grid](int c, int r) { return PP(c, r, grid); };
    ContourInteriorCells(
        [water](int c, int r) { return (double)water[c][r]; }, 0, columns_, 0, rows_, geometry_.left,
        geometry_.top, false,
        [&](double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3) {
            port->ContourTriangleColor(x1, y1, z1, x2, y2, z2, x3, y3, z3, levels.get(), n, 1, lo, hi);
        });
    // The petroleum-phase pressures over the reservoir cells, with a pen of 2 by 2.
    for (int c = 1; c <= columns_ - 2; ++c)
        for (int r = 1; r <= rows_ - 2; ++r) {
            if (!reservoirCells_->GetBit(c, r)) continue;
            const double xc = geometry_.left + (c + 0.5) * dx_, yc = geometry_.top + (r + 0.5) * dy_;
            CellTriangles(pp, c, r, xc, yc, halfDx_, halfDy_,
                          [&](double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                              double z3) {
                              port->PenThickness(2, 2);
                              port->ContourTriangleColor(x1, y1, z1, x2, y2, z2, x3, y3, z3, levels.get(), n, 1, lo, hi);
                              port->PenThickness(1, 1);
                          });
        }
    port->FlushPort();
}
