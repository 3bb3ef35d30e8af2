#pragma once
// Plane analytic geometry on doubles: quadratic roots, lines through two points, crossings
// of lines, distance to a line, the plane through three points, triangle centroids,
// bounding-box tests, the normal density, and where a steepest-path line leaves a
// triangle. Everything goes by argument; nothing is allocated.

// Real roots of a*x*x + b*x + c: 0 (outputs untouched) when 4ac > b*b; else 1 with r1 = q/a
// (the undefined value when |a| < 1e-32) and r2 = c/q. Where q is 0 (b = c = 0) the
// second root is 0 too, or undefined with no quadratic term.
int CalculateRootsForQuadraticEquation(double a, double b, double c, double* r1, double* r2);
// y = slope*x + intercept through two points; 0 (outputs untouched) for |x1 - x2| < 1e-30.
int getlinfunc(double x1, double y1, double x2, double y2, double* slope, double* intercept);
// y at x on the line through two points; -1e32 for x1 == x2.
double YofX(double x1, double y1, double x2, double y2, double x);
// The same, with (y1 + y2)/2 for x1 == x2.
double YofXnew(double x1, double y1, double x2, double y2, double x);
// Crossing of the line through points 1, 2 with the line through points 3, 4: 1 and the
// point, or 0 for parallel lines with *same = 1 when they coincide.
int GetIntersectionfromCoor(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            double* xi, double* yi, int* same);
// Distance from P to the line through points 1, 2 and the foot of the perpendicular; a line
// with |x1 - x2| < 1e-6 counts as vertical.
void MinDistAndCoord(double px, double py, double x1, double y1, double x2, double y2, double* dist, double* xf,
                     double* yf);
// Plane z = a*x + b*y + c through three points; 0 (outputs untouched) when the three x or
// the three y coincide or the points lie on one line.
int GetFunctionForPlane(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                        double z3, double* a, double* b, double* c);
// Centroid as the crossing of two medians; (0, 0) and 0 when they do not cross.
int GetCenterOfTtriangle(double x1, double y1, double x2, double y2, double x3, double y3, double* cx, double* cy);
// 1 when v lies between a and b inclusive, in either order.
int IsBetweenX1andX2(double v, double a, double b);
// 1 when P lies inside the segment's bounding box (on the segment's line for a vertical or
// horizontal segment).
int IsBetweenBoundsOfSegment(double px, double py, double x1, double y1, double x2, double y2);
// Normal density with the constant sqrt(6.28318) = 2.5066272160016134, not sqrt(2 pi).
double NormalFunction(double x, double sigma, double mean);
// Where the line through P along the gradient (a, b) of z = a*x + b*y + c leaves the
// triangle; *edge names the vertex opposite the edge left through (0, 1 or 2), -2 for a
// flat plane (vertex 1 answered), -1 when no exit is found ((0, 0) answered).
void GetInterSectionAtMaxSlope(double x1, double y1, double x2, double y2, double x3, double y3, double a, double b,
                               double c, double px, double py, double* xo, double* yo, int* edge);
// The same; on a flat plane the line through P and Q is followed instead, and the exit
// farther from P is taken.
void GetInterSectionAtMaxSlopeUseDirectionIfNoSlope(double x1, double y1, double x2, double y2, double x3, double y3,
                                                    double a, double b, double c, double px, double py, double qx,
                                                    double qy, double* xo, double* yo, int* edge);
