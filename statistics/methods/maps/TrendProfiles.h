#pragma once
// Profiles through gridded data: the cells of a digital straight line between two cells,
// and the values of a matrix along the line between two points given in grid positions.
// Arrays are allocated with new[] and belong to the caller (delete[]).
#include <cstdint>

// The cells of the straight line from (i0, j0) to (i1, j1), both ends included, in order
// from the first end: count = max(|i1 - i0|, |j1 - j0|) + 1 cells, each the pair (j, i),
// so cell k is out[2k] = j, out[2k + 1] = i. The axis of the larger extent advances every
// step (the second axis when both extents are equal); the other follows the usual integer
// error term. Null with count 0 when memory runs out.
int32_t* CreateLineSegmentPixels(int32_t i0, int32_t j0, int32_t i1, int32_t j1, long* count);

// The values of matrix[i][j] (i from 0 to lastI, j from 0 to lastJ) along the line from
// the point (a1, b1) to (a2, b2): a runs along the first axis, whose first and last cells
// lie at firstA and lastA (either order), b along the second likewise. A position maps to
// the nearest index of its fraction of the range (counted from the end of the first cell).
// Null with count 0 when either point lies outside the closed ranges, the matrix is
// missing or memory runs out.
double* CreateDFPVectorSliceFromMatrix(double** matrix, long lastI, long lastJ, double firstA, double lastA,
                                       double firstB, double lastB, double a1, double b1, double a2, double b2,
                                       long* count);

// The number of unit steps of a walk by (dx, dy, dz) from (x, y, z): |dx| + |dy| + |dz|.
// It touches nothing.
long TouchAllVoxelsAlongLine(long x, long y, long z, long dx, long dy, long dz);
