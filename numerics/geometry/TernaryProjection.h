#pragma once
// Compositions (a, b, c) as points of the ternary diagram's unit triangle: the a corner at
// (0, 0), the b corner at (1, 0) and the c corner at (0.5, H). The three constants are used
// as written, never recomputed from the square root of 3, so that every caller (the diagram
// frame, the data views' ternary transform, selections by ternary range) lands on the same
// doubles.
//
// A composition that cannot be placed (all three undefined, a negative component, a sum
// that is not positive, an empty zoom window) answers 0 with both outputs undefined; the
// callers skip such rows. An undefined value that is not alone counts as its stored large
// positive number, as the data views hand it over.

inline constexpr double kTernaryH = 0.866025403784;   // height of the unit triangle
inline constexpr double kTernaryS = 1.732050807568;   // 2H
inline constexpr double kTernaryR = 0.577350269189;   // 1/(2H): x of the left edge per unit height

// The plain projection: 1 and the plane point.
int TernaryPlotGet2DXYProjection(double a, double b, double c, double* x, double* y);

// The zoomed projection: the window whose bounds are p (lower bound of a), q (upper bound
// of a) and r (upper bound of b) is stretched to fill the unit triangle. With the
// counter-clockwise flag set the diagram turns: the components become (c, a, b) and the
// window is mirrored accordingly. Points outside the window land outside the triangle.
int TernaryPlotGet2DXYProjectionZoomedUnitScaleAllowCounter(double a, double b, double c, double* x, double* y, double p,
                                                             double q, double r, int counterClockwise);
// The same without the flag.
int TernaryPlotGet2DXYProjectionZoomedUnitScale(double a, double b, double c, double* x, double* y, double p, double q,
                                                double r);
