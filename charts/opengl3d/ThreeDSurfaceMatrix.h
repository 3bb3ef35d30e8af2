// The 3-D surface matrix chart (18): the chosen variables are the columns of a grid, the
// objects its rows and the values its heights. The steps of the drawing that hold no
// OpenGL state are here, for the renderer and its tests.
#pragma once

#include <cstdint>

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

}  // namespace surface_matrix
