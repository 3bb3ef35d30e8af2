#pragma once
// Points of quadratic, cubic and general Bezier curves in two and three coordinates, and the
// control points that smooth a polyline at an inner point. The parameter mu runs from 0
// (the first point) to 1 (the last).

struct DFP_XY {
    double x;
    double y;
};

struct XYZ {
    double x;
    double y;
    double z;
};

// (1 - mu)^2 p1 + 2 mu (1 - mu) p2 + mu^2 p3.
DFP_XY Bezier3(DFP_XY p1, DFP_XY p2, DFP_XY p3, double mu);
XYZ Bezier3(XYZ p1, XYZ p2, XYZ p3, double mu);
// (1 - mu)^3 p1 + 3 mu (1 - mu)^2 p2 + 3 mu^2 (1 - mu) p3 + mu^3 p4.
DFP_XY Bezier4(DFP_XY p1, DFP_XY p2, DFP_XY p3, DFP_XY p4, double mu);
XYZ Bezier4(XYZ p1, XYZ p2, XYZ p3, XYZ p4, double mu);
// The curve of degree n over the n + 1 points p[0] … p[n], its binomial factors folded in
// step by step. At mu = 1 it gives p[n] (the running factor (1 − mu)^(n − k) would divide by
// zero there); a negative degree or no points give the origin.
DFP_XY Bezier(DFP_XY* p, int n, double mu);
XYZ Bezier(XYZ* p, int n, double mu);
// The control points before p1 (towards p0) and after it (towards p2), on the line through
// p1 parallel to the chord p0-p2, each a third of the way to its neighbour's projection.
// 0 (outputs untouched) for a vertical chord or when p1's foot on the chord lies outside
// the chord's box.
int GetControlPointBetweenFirstTwoPoints(const DFP_XY* p0, const DFP_XY* p1, const DFP_XY* p2, DFP_XY* before, DFP_XY* after);
