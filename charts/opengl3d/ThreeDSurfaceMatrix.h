// The 3-D surface matrix chart (18): the chosen variables are the columns of a grid, the
// objects its rows and the values its heights. The steps of the drawing that hold no
// OpenGL state are here, for the renderer and its tests.
#pragma once

#include <cstdint>
#include <vector>

struct ChartContext;
class GraphicsPort;

struct ThreeDAxisProperty;
struct MatrixCoordinates;

namespace surface_matrix {

// The "Mesh:" pop-up: item 1 no mesh; items 2 to 31 in ten groups of three (column lines,
// row lines, both) with the step of the group; any other item counts as item 1.
struct MeshChoice {
    int step = 1;
    bool columns = false;
    bool rows = false;
};
MeshChoice MeshOf(int item);

// One axis of a drawing: its range, step and first and last tick values.
struct MatrixAxis {
    double min = 0, max = 1, step = 1, first = 0, last = 1;
    bool fixed = false;
};

// The three axes (X the columns, Y the rows, Z the values) of an nv by no matrix whose
// values run from dataMin to dataMax, after the colour legend's own range (legend true
// with its bounds) and the grid coordinates of the sheet (null when there are none). The
// 3-D axis record's fixed ranges are honoured where they can be drawn, and everything not
// fixed is written back into it.
struct MatrixRanges {
    MatrixAxis x, y, z;
};
MatrixRanges ResolveTheMatrixRanges(ThreeDAxisProperty* record, long nv, long no, double dataMin, double dataMax,
                                    bool legend, double legendMin, double legendMax, const MatrixCoordinates* grid);

// The contour levels as scene heights over a value span zr with n palette steps per
// interval in a box of height h: levels stored while one below them still lies within the
// span (at most 264); the answer is the count drawn, the index of the last stored level.
int MatrixContourLevels(double zr, int n, double h, double* levels);

// The azimuth's quadrant, 1 to 4: up to 90, 180, 270 and above 270 degrees.
int MatrixQuadrant(double azimuth);

// Whether the box leaves room for its labels and titles: side S and height H at most 1.35
// each and S times H at most 1.4.
bool MatrixBoxFits(double S, double H);

// The scene places of an axis's grid lines and ticks on a side of the given length: from
// the first tick value by the step while not beyond a tenth of a step past the last one
// (none when the first lies above the last; bounded).
std::vector<double> MatrixGridPositions(const MatrixAxis& a, double length);

// The axis box of one drawing: its size, ranges and view.
struct MatrixBox {
    double S = 1, H = 1, azimuth = 0;
    MatrixRanges ranges;
};

// One projected tick: the two anchor points in port pixels and the tick's value.
struct MatrixTick {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double value = 0;
};
struct MatrixAnchor {
    int32_t x = 0, y = 0;
    bool set = false;
};
// The tick lists (Z on the vertical edges E1 to E4 at (x, z) = (-S/2, -S/2), (S/2, S/2),
// (-S/2, S/2) and (S/2, -S/2)) and the title anchors.
struct MatrixTickAnchors {
    std::vector<MatrixTick> x, y, z[4];
    MatrixAnchor xFront, xBack, yRight, yLeft, zEdge[4];
};

// In the current OpenGL context with the chart's view: the opaque floor and walls, the
// grids and the box edges; then the tick anchors when asked for. A tick the view clips has
// no record.
void DrawTheMatrixAxisBox(ChartContext& context, const MatrixBox& box, int edges, bool opaque,
                          MatrixTickAnchors* anchors);
// Through the port after the image reached it: the tick labels and axis titles of the
// azimuth's quadrant (only when the box fits; the axis regions regardless).
void DrawTheMatrixLabelsAndTitles(ChartContext& context, GraphicsPort* port, const MatrixBox& box,
                                  const MatrixTickAnchors& anchors, int32_t firstVariable);

}  // namespace surface_matrix
