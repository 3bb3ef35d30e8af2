// Stereographics: density contours of a stereogram.
//
// Stages, each level at a time after the counting:
// 1. Count: every node of a 1° grid in colatitude (rows 1 to 91, the centre to the
//    primitive) and azimuth (columns 1 to 361, 0° to 360°) takes the percentage of the data
//    within a counting circle of 1 % of the hemisphere, tapered linearly over half a grid
//    step; data near the primitive also count, reflected, near the opposite border.
// 2. Levels 0.501 + k·CI up to the largest node value (at most kMaximumContourLevels).
// 3. Mark the grid edges each level crosses in two bit maps (row and column edges).
// 4. Trace from the grid's border inwards: each marked edge starts a contour, which walks
//    from edge to edge through the cells, clearing the bits it passes.
// 5. Smooth (a three-point mean), project, cut at the primitive and draw each contour
//    with the chart's line type, labelled at its middle point when asked.
#include "charts/structural/Stereographics.h"

#include "charts/structural/StereoAngles.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// The counting circle: the cap with 1 − cos ρ = 0.01.
constexpr double kCountingRadius = 0.1415394733;
// A stored interval of nearly zero would ask for levels without end.
constexpr int kMaximumContourLevels = 1000;

// The ten candidate edges of a step through the cells around the current edge, and the
// tables that resolve three and five candidates.
constexpr int kPairs[8][2] = {{4, 6}, {2, 4}, {8, 9}, {9, 10}, {3, 5}, {5, 7}, {9, 10}, {1, 10}};
constexpr int kQuads[8][4] = {{1, 5, 7, 10}, {5, 7, 9, 10}, {1, 3, 5, 10}, {3, 5, 9, 10},
                              {4, 6, 8, 9},  {4, 6, 3, 10}, {2, 4, 8, 9},  {2, 4, 9, 10}};

}  // namespace

void Stereographics::FreeTheContourGrid()
{
    if (densityGrid) {
        for (int32_t r = 1; r <= gridRows; ++r) delete[] densityGrid[r];
        delete[] densityGrid;
        densityGrid = nullptr;
    }
    delete rowCrossingMap;
    delete columnCrossingMap;
    rowCrossingMap = columnCrossingMap = nullptr;
}

int Stereographics::MakeTheContourGrid()
{
    FreeTheContourGrid();
    densityGrid = new (std::nothrow) double*[gridRows + 1]();
    if (!densityGrid) {
        SendCharMessage("Mem err 2xx1");
        return 0;
    }
    for (int32_t r = 1; r <= gridRows; ++r) {
        densityGrid[r] = new (std::nothrow) double[gridColumns + 1]();
        if (!densityGrid[r]) {
            SendCharMessage("Mem err X1");
            FreeTheContourGrid();
            return 0;
        }
    }
    int ok = 0;
    rowCrossingMap = new (std::nothrow) FlagMap(gridRows + 2, gridColumns + 2, &ok);
    if (!rowCrossingMap || !ok) {
        SendCharMessage(rowCrossingMap ? "Bit er asa 3" : "Bit er asa2 ");
        FreeTheContourGrid();
        return 0;
    }
    columnCrossingMap = new (std::nothrow) FlagMap(gridRows + 2, gridColumns + 2, &ok);
    if (!columnCrossingMap || !ok) {
        SendCharMessage(columnCrossingMap ? "Bit er asa 5" : "Bit er asa4 ");
        FreeTheContourGrid();
        return 0;
    }
    return 1;
}

int Stereographics::NHFIND(int row, int column, int edgeType)
{
    if (row > gridRows || column > gridColumns || row < 1 || column < 1) {
        Core_Sys_Beep(100);
        SendCharMessage("NHFIND: edge outside the grid");
        return 0;
    }
    FlagMap* map = edgeType == 1 ? rowCrossingMap : edgeType == 2 ? columnCrossingMap : nullptr;
    if (!map) {
        SendCharMessage("NHFIND: no map of this edge type");
        return 0;
    }
    return map->GetBit(row - 1, column - 1);
}

void Stereographics::NHSET(int row, int column, int edgeType, int on)
{
    if (row > gridRows || column > gridColumns || row < 1 || column < 1) {
        Core_Sys_Beep(100);
        SendCharMessage("NHSET: edge outside the grid");
        return;
    }
    FlagMap* map = edgeType == 1 ? rowCrossingMap : edgeType == 2 ? columnCrossingMap : nullptr;
    if (!map) {
        SendCharMessage("NHSET: no map of this edge type");
        return;
    }
    const int was = map->GetBit(row - 1, column - 1);
    if (on) {
        map->SetBit(row - 1, column - 1);
        markedEdges += !was;
    } else {
        map->ClearBit(row - 1, column - 1);
        markedEdges -= was;
    }
}

void Stereographics::PLOTX(GraphicsPort* port, double x, double y, int command)
{
    if (command == 2) {
        port->StackNewLineNode(x, y);
    } else if (command == 3) {
        port->DrawPolyLineIfSegmentKillAfterDrawAndSkipIfNullLinetype(contourLineType);
        port->StartStackingLineDrawingCommands(x, y);
    }
}

void CountStereogramDensity(const double* az, const double* col, long total, long n, double* const* grid, int rows,
                            int columns)
{
    const double step = std::acos(0.0) * 4 / (rows - 1) * 0.25;
    const double taper = step / 2 + 1e-5;
    const double share = 100.0 / n;
    // A node's distance d is acos of cosD below. A cheap bound on cosD (the cosine of the
    // azimuth difference from the sum formula, within 1e-14 of the direct one) passes over
    // the nodes plainly beyond the counting circle, and nodes plainly inside it need no
    // acos; the margins (1e-9) are far wider than either rounding, so every node gets the
    // same additions in the same order as by the plain formula.
    const double outside = std::cos(kCountingRadius + taper) - 1e-9;
    const double inside = std::cos(kCountingRadius - taper) + 1e-9;
    std::vector<double> cosPhi(static_cast<size_t>(columns) + 1), sinPhi(static_cast<size_t>(columns) + 1);
    for (int column = 1; column <= columns; ++column) {
        cosPhi[static_cast<size_t>(column)] = std::cos((column - 1) * step);
        sinPhi[static_cast<size_t>(column)] = std::sin((column - 1) * step);
    }
    for (long i = 1; i <= total; ++i) {
        const double a = az[i], c = col[i];
        if (!std::isfinite(a) || !std::isfinite(c) || std::fabs(a) > 100 || std::fabs(c) > 100) continue;
        const int f = (int)std::trunc(c / step + 1);
        const int firstRow = std::max(1, f - 10), lastRow = std::min(rows, f + 11);
        int firstColumn = 1, lastColumn = columns;
        if (f >= 16) {
            const int w = f < 31 ? 36 : f < 61 ? 18 : 12;
            firstColumn = (int)std::trunc(a / step - w - 2);
            if (firstColumn <= 1) firstColumn -= 1;
            lastColumn = (int)std::trunc(a / step + w + 2);
            if (lastColumn >= columns) lastColumn += 1;
        }
        const double sinC = std::sin(c), cosC = std::cos(c), sinA = std::sin(a), cosA = std::cos(a);
        for (int r = firstRow; r <= lastRow; ++r) {
            const double theta = (r - 1) * step, sinT = std::sin(theta), cosT = std::cos(theta);
            const double across = sinT * sinC, along = cosT * cosC;
            if (std::fabs(across) + along < outside) continue;
            double* row = grid[r];
            for (int k = firstColumn; k <= lastColumn; ++k) {
                int column = k;
                while (column <= 0) column += columns;
                while (column > columns) column -= columns;
                const size_t at = static_cast<size_t>(column);
                if (across * (cosA * cosPhi[at] + sinA * sinPhi[at]) + along < outside) continue;
                const double phi = (column - 1) * step;
                double cosD = sinT * sinC * std::cos(a - phi) + cosT * cosC;
                cosD = cosD > 1 ? 1 : cosD < -1 ? -1 : cosD;
                if (cosD > inside) {
                    row[column] += share;
                    continue;
                }
                const double d = std::acos(cosD);
                if (d <= kCountingRadius - taper)
                    row[column] += share;
                else if (d <= kCountingRadius + taper)
                    row[column] += (kCountingRadius + taper - d) / taper * 0.5 * share;
            }
        }
    }
}

void Stereographics::CountTheDensityGrid(const double* az, const double* col, long total, long n)
{
    CountStereogramDensity(az, col, total, n, densityGrid, gridRows, gridColumns);
}

int Stereographics::DrawContouredStructureDiagram(GraphicsPort* port, StructAxisProperty*, double contourInterval,
                                                 int labelContours, int, RGBColor* palette, int singleColour,
                                                 RGBColor* contourColour, RGBColor* labelColour)
{
    if (labelColour) contourLabelColour = *labelColour;
    port->KillExistingPolyLineSegmentIfAny();
    netRadius = 1.0;
    const long n = valueCount;
    if (!secondValues || n <= 0) return 0;
    // 1-based copies with room for the reflected ones.
    std::vector<double> az, col;
    try {
        az.assign(2 * n + 2, 0.0);
        col.assign(2 * n + 2, 0.0);
    } catch (...) {
        return 0;
    }
    long total = n;
    for (long i = 1; i <= n; ++i) {
        az[i] = firstValues[i - 1];
        col[i] = secondValues[i - 1];
    }
    for (long i = 1; i <= n; ++i)
        if (col[i] > 2 * stereo::kPi / 4.5) {
            ++total;
            az[total] = az[i] >= stereo::kPi ? az[i] - stereo::kPi : az[i] + stereo::kPi;
            col[total] = stereo::kPi - col[i];
        }
    if (!MakeTheContourGrid()) return 0;
    CountTheDensityGrid(az.data(), col.data(), total, n);
    double max = 0;
    for (int32_t r = 1; r <= gridRows; ++r)
        for (int32_t c = 1; c <= gridColumns; ++c) max = std::max(max, densityGrid[r][c]);

    // An interval of 0, below 0 or not a number draws no contour.
    if (!(contourInterval > 0) || !std::isfinite(contourInterval)) return 0;
    std::vector<CountedEdge> edges;
    try {
        edges = EdgesWithCounts();
    } catch (...) {
        return 0;
    }
    int levels = 0;
    for (double level = 0.501; level <= max && levels < kMaximumContourLevels; level += contourInterval, ++levels) {
        currentContourLevel = level;
        RGBColMod colour(0, 0, 0);
        const RGBColor* c = singleColour || !palette ? contourColour : &palette[levels % 256];
        if (c) colour.ChangeColor(c);
        port->RGBPencolor(&colour);
        if (!TraceTheLevel(port, level, labelContours, &colour, edges)) break;
    }
    port->KillExistingPolyLineSegmentIfAny();
    const RGBColor black = {0, 0, 0};
    port->RGBForeColor(&black);
    return levels;
}

std::vector<Stereographics::CountedEdge> Stereographics::EdgesWithCounts()
{
    // Only an edge with a count at one of its nodes can be crossed by a level (every level
    // is above 0), and most of the grid is empty: the levels look at these alone.
    std::vector<CountedEdge> edges;
    for (int r = 1; r <= gridRows; ++r)
        for (int c = 2; c <= gridColumns; ++c)
            if (densityGrid[r][c] + densityGrid[r][c - 1] > 0) edges.push_back({r, c, 1});
    for (int c = 1; c <= gridColumns; ++c)
        for (int r = 2; r <= gridRows; ++r)
            if (densityGrid[r][c] + densityGrid[r - 1][c] > 0) edges.push_back({r, c, 2});
    return edges;
}

int Stereographics::TraceTheLevel(GraphicsPort* port, double level, int labelContours, RGBColMod* colour,
                                  const std::vector<CountedEdge>& edges)
{
    rowCrossingMap->ZeroFlagMap();
    columnCrossingMap->ZeroFlagMap();
    markedEdges = 0;
    long marked = 0;
    for (const CountedEdge& edge : edges) {
        const int r = edge.row, c = edge.column;
        if (edge.type == 1) {
            // An exact hit marks a row edge but not a column edge.
            const double a = densityGrid[r][c], b = densityGrid[r][c - 1];
            if (a == level || (a < level && level < b) || (b < level && level < a)) {
                NHSET(r, c, 1, 1);
                ++marked;
            }
        } else {
            const double a = densityGrid[r][c], b = densityGrid[r - 1][c];
            if ((a < level && level < b) || (b < level && level < a)) {
                NHSET(r, c, 2, 1);
                ++marked;
            }
        }
    }
    std::vector<double> xs, ys;
    try {
        xs.assign(marked + 2, 0.0);
        ys.assign(marked + 2, 0.0);
    } catch (...) {
        SendCharMessage("XX BS");
        return 0;
    }
    // The scan reads the maps' words directly: its rows and columns are inside the grid.
    // Tracing only clears marks, so once none is left the rest of the scan would find none.
    const auto markedIn = [](const FlagMap* map, int32_t x, int32_t y) {
        const int64_t bit = static_cast<int64_t>(x) + static_cast<int64_t>(y) * map->width;
        return (map->data[bit / 32] >> (bit % 32)) & 1u;
    };
    const int sides = std::min(gridRows, gridColumns);
    for (int s = 1; s <= sides && marked > 0 && markedEdges > 0; ++s) {
        const int h = s / 2;
        const int row = s % 2 ? h + 1 : gridRows - h + 1;
        const int column = s % 2 ? h + 1 : gridColumns - h + 1;
        for (int j = std::min(gridColumns + 1 - column, column);
             j <= std::max(gridColumns + 1 - column, column) && markedEdges > 0; ++j)
            if (markedIn(rowCrossingMap, row - 1, j - 1)) Stereo_DO_CONTOUR(port, row, j, 1, 1, xs.data(), ys.data(), marked, labelContours, colour);
        for (int i = std::min(gridRows + 1 - row, row); i <= std::max(gridRows + 1 - row, row) && markedEdges > 0; ++i)
            if (markedIn(columnCrossingMap, i - 1, column - 1)) Stereo_DO_CONTOUR(port, i, column, 2, 1, xs.data(), ys.data(), marked, labelContours, colour);
    }
    return 1;
}

void Stereographics::Stereo_DO_CONTOUR(GraphicsPort* port, int row, int column, int edgeType, int, double* xs,
                                       double* ys, long capacity, int labelContours, RGBColMod* colour)
{
    const double step = std::acos(0.0) * 4 / (gridRows - 1) * 0.25;
    const double level = currentContourLevel;
    long k = 0;
    int r = row, c = column, e = edgeType;
    for (;;) {
        if (k >= capacity) break;   // every step clears one marked edge: never reached
        ++k;
        double azimuth, colatitude;
        if (e == 1) {
            const double a = densityGrid[r][c], b = densityGrid[r][c - 1];
            colatitude = (r - 1) * step;
            azimuth = (c - 1) * step;
            if (a != b)
                azimuth -= (a - level) * step / (a - b);
            else
                SendCharMessage("DIV 0 1");
        } else {
            const double a = densityGrid[r][c], b = densityGrid[r - 1][c];
            azimuth = (c - 1) * step;
            colatitude = (r - 1) * step;
            if (a != b)
                colatitude -= (a - level) * step / (a - b);
            else
                SendCharMessage("DIV 0 2");
        }
        NHSET(r, c, e, 0);
        const double radius = StereoProjectedRadius(projectionType, colatitude);
        xs[k] = radius * std::sin(azimuth);
        ys[k] = radius * std::cos(azimuth);
        if (k >= 2) {
            if (c == 1) NHSET(r, gridColumns, e, 0);
            if (c == gridColumns) NHSET(r, 1, e, 0);
        }

        // The candidate edges of the two cells beside this one, in increasing code order.
        int codes[10], rows[10], columns[10], types[10], count = 0;
        auto consider = [&](int code, int cr, int cc, int ct) {
            if (NHFIND(cr, cc, ct)) {
                codes[count] = code, rows[count] = cr, columns[count] = cc, types[count] = ct;
                ++count;
            }
        };
        if (e == 1) {
            if (r < gridRows) {
                consider(2, r + 1, c - 1, 2);
                consider(4, r + 1, c, 1);
                consider(6, r + 1, c, 2);
            }
            if (r > 1) {
                consider(8, r, c, 2);
                consider(9, r - 1, c, 1);
                consider(10, r, c - 1, 2);
            }
        } else {
            const int left = c == 1 ? gridColumns : c;
            const int right = c == gridColumns ? 1 : c;
            consider(1, r, left, 1);
            consider(3, r, right + 1, 1);
            consider(5, r, right + 1, 2);
            consider(7, r - 1, right + 1, 1);
            consider(9, r - 1, left, 1);
            consider(10, r, left - 1, 2);
        }
        int chosen = -1;
        if (count == 1 || count == 2 || count == 4) {
            chosen = 0;
        } else if (count == 3) {
            for (const auto& p : kPairs) {
                if (p[0] == codes[0] && p[1] == codes[1]) {
                    chosen = 2;
                    break;
                }
                if (p[0] == codes[1] && p[1] == codes[2]) {
                    chosen = 0;
                    break;
                }
            }
        } else if (count == 5) {
            for (const auto& q : kQuads) {
                for (int skip = 0; skip < 5 && chosen < 0; ++skip) {
                    int m = 0;
                    bool same = true;
                    for (int j = 0; j < 5; ++j) {
                        if (j == skip) continue;
                        same = same && q[m++] == codes[j];
                    }
                    if (same) chosen = skip;
                }
                if (chosen >= 0) break;
            }
        }
        if (chosen < 0) break;
        r = rows[chosen], c = columns[chosen], e = types[chosen];
    }

    const double labelValue = std::trunc(level + 1);
    const long labelPoint = k / 2;
    const double closeness = 2.0 / (gridRows - 1);
    if (k >= 3 && std::fabs(xs[1] - xs[k]) <= closeness && std::fabs(ys[1] - ys[k]) <= closeness) {
        xs[k + 1] = (xs[1] + xs[2] + xs[k]) / 3;
        ys[k + 1] = (ys[1] + ys[2] + ys[k]) / 3;
        xs[1] = xs[k + 1];
        ys[1] = ys[k + 1];
        ++k;
    }
    bool previousOutside = true;
    double x = 0, y = 0;
    for (long l = 1; l <= k; ++l) {
        if (l == 1 || l == k) {
            x = xs[l] / netRadius;
            y = ys[l] / netRadius;
        } else {
            x = (xs[l - 1] + xs[l] + xs[l + 1]) / netRadius / 3;
            y = (ys[l - 1] + ys[l] + ys[l + 1]) / netRadius / 3;
        }
        const double rho = std::sqrt(x * x + y * y) * netRadius;
        if (rho >= 1) {
            x /= rho;
            y /= rho;
            PLOTX(port, x, y, previousOutside ? 3 : 2);
            previousOutside = true;
            continue;
        }
        if (l == 1) {
            PLOTX(port, x, y, 3);
        } else if (l == labelPoint) {
            if (labelContours) {
                port->DrawPolyLineIfSegmentKillAfterDrawAndSkipIfNullLinetype(contourLineType);
                port->Direct_Moveto(x, y);
                port->RGBTextColor(&contourLabelColour);
                port->DrawValue(labelValue);
                port->RGBPencolor(colour);
                port->StartStackingLineDrawingCommands(x, y);
            } else {
                PLOTX(port, x, y, 3);
            }
        } else {
            PLOTX(port, x, y, 2);
        }
        previousOutside = false;
    }
    PLOTX(port, x, y, 3);
    // The new line at the last point is never drawn: a later flush would stroke it alone.
    port->KillExistingPolyLineSegmentIfAny();
}
