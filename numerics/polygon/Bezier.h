#pragma once
// Points of quadratic Bezier curves and the control points that smooth a polyline at an
// inner point.

struct DFP_XY {
    double x;
    double y;
};

// (1 - mu)^2 p1 + 2 mu (1 - mu) p2 + mu^2 p3.
DFP_XY Bezier3(DFP_XY p1, DFP_XY p2, DFP_XY p3, double mu);
// The control points before p1 (towards p0) and after it (towards p2), on the line through
// p1 parallel to the chord p0-p2, each a third of the way to its neighbour's projection.
// 0 (outputs untouched) for a vertical chord or when p1's foot on the chord lies outside
// the chord's box.
int GetControlPointBetweenFirstTwoPoints(const DFP_XY* p0, const DFP_XY* p1, const DFP_XY* p2, DFP_XY* before, DFP_XY* after);
