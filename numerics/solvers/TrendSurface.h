#pragma once
// Polynomial trend surfaces z = f(x, y) of any order fitted to scattered points by least
// squares, and the small dense solver that goes with them. Arrays index from 0 and belong
// to the caller; both functions answer 1 on success and 0 on failure.
//
// The surface is fitted in coordinates mapped into [-1, 1] from the extremes of the data,
// so map eastings and northings of 10^5 to 10^6 keep their digits at any order: the raw
// powers (x^6 of a northing is 10^40) would leave nothing for the normal equations. The
// fit is the library's one least-squares solver (centred, scaled Householder QR), whose
// rank decides whether the data determine the surface; outputs stay untouched when they
// do not.

// Solves a x = b in place for an n by n matrix a (n row pointers) by Gauss-Jordan
// elimination with row exchanges: each column's pivot is the largest remaining entry. A
// pivot that is not finite or whose size is not above tolerance refuses the system (0; a
// and b are then partly reduced). On success b holds x and a the identity.
int CoreSolveSimultaneousEquations(double** a, double* b, long n, double tolerance);

// data[0], data[1], data[2]: the n x, y and z values, all defined. fitted receives the n
// values of the surface at the points. reservedOut is neither read nor written. grid,
// when not null, is gridRows row pointers to gridColumns doubles: node (B, C) holds the
// surface at x = xMin + B (xMax - xMin)/(gridRows - 1), y = yMin + C (yMax - yMin)/
// (gridColumns - 1), rows following x and columns following y, both ends included.
// Refused (0, outputs untouched): a negative order, x, y or z without a defined extreme
// or without spread, data that do not determine every term (rank below the number of
// terms), a grid of fewer than two rows or columns, or memory that ran out.
int CoreCalculateTrendSurface(double** data, long n, long order, double* fitted, double* reservedOut, double** grid,
                              long gridColumns, long gridRows, double xMin, double xMax, double yMin, double yMax);
