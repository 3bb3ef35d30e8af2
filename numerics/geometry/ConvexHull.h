#pragma once
// Convex hulls of point sets in world coordinates, as the list of their corners.
//
// A hull is a block from NewPtr holding `count` corners, released with DisposePtr; the
// first corner is not repeated at the end. Corners run counter-clockwise with y pointing
// up (clockwise on a screen), starting at a point of smallest x. Null means a work array
// could not be allocated, and the count is then left as it was.
//
// The sweep wants points in ascending x with no two x equal. The array form makes them so:
// it shifts tied x (then tied y) by up to half of the given jitter, which callers set to
// the world size of one device pixel. The jitter comes from a generator of the hull's own,
// seeded the same on every call, so the same data always shift alike and nobody else's
// random stream is touched. The shifts stay in the caller's arrays.
#include <cstdint>

struct DFPXYPoint {
    double x;
    double y;
};

DFPXYPoint* Get_Convex_Hull(double* x, double* y, long n, long* count, double jitterX, double jitterY);
DFPXYPoint* Get_Convex_Hull_Sweep(DFPXYPoint* points, long n, long* count);
// The divide-and-conquer form over points in ascending x: halves split between different
// x, hulled and merged. One point answers the input pointer itself (count 1, nothing to
// release); otherwise a new block. Nothing in the system draws with it.
DFPXYPoint* Get_Convex_Hull(DFPXYPoint* points, long n, long* count);
// The hull of two hulls (counter-clockwise) of which the first lies wholly left of the
// second: the right hull's corners from the lower tangent to the upper one, then the left
// hull's from the upper tangent to the lower one, counter-clockwise. Null when memory fails.
DFPXYPoint* Join_D_And_Conc(DFPXYPoint* left, long nLeft, DFPXYPoint* right, long nRight, long* count);
