/*
 * Solves small plane problems in closed form, mostly through slope and intercept, with separate
 * branches where a line is vertical or a divisor vanishes. The line crossing routine is the base:
 * the centroid crosses two medians with it, and the triangle exits cross one line with all three
 * edge lines. The exit functions then choose between two candidate points, by plane height or by
 * distance from P. Most routines that can fail return 0 or 1, which callers should test before
 * using the outputs.
 */
#include "numerics/geometry/LinePlaneGeometry.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/fit/Interpolation.h"

#include <cmath>

namespace {

// One crossing with an edge line. The edge is named by the zero-based number of the vertex
// opposite it, so the edge from vertex 1 to vertex 2 carries 2.
struct Exit {
    int found = 0;
    double x = 0, y = 0;
    int edge = 0;
};

// The crossings of the line through P and R with the three edge lines, and the pair of
// them between which the line runs through the triangle; 0 when there is no such pair.
int ExitPair(double x1, double y1, double x2, double y2, double x3, double y3, double px, double py, double rx,
             double ry, Exit* first, Exit* second)
{
    Exit i1, i2, i3;
    int same = 0;
    i1.found = GetIntersectionfromCoor(px, py, rx, ry, x1, y1, x2, y2, &i1.x, &i1.y, &same);
    i1.edge = 2;
    i2.found = GetIntersectionfromCoor(px, py, rx, ry, x2, y2, x3, y3, &i2.x, &i2.y, &same);
    i2.edge = 0;
    i3.found = GetIntersectionfromCoor(px, py, rx, ry, x3, y3, x1, y1, &i3.x, &i3.y, &same);
    i3.edge = 1;

    // A line parallel to no edge crosses all three edge lines, but one crossing generally lies
    // outside its segment and is dropped. In the triangle (0,0), (4,0), (0,4) the line y = 2x - 1
    // meets the third edge's line at (0,-1), so the first two crossings are kept.
    if (i1.found && i2.found) {
        *first = i1;
        *second = i2;
        if (i3.found) {
            if (!IsBetweenBoundsOfSegment(i1.x, i1.y, x1, y1, x2, y2)) {
                *first = i2;
                *second = i3;
            } else if (!IsBetweenBoundsOfSegment(i2.x, i2.y, x2, y2, x3, y3)) {
                *first = i1;
                *second = i3;
            }
        }
        return 1;
    }
    // A missing crossing means the line is parallel to that edge, and the other two form the pair
    // without a bounds test.
    if (i1.found) {
        if (!i3.found)
            return 0;
        *first = i1;
        *second = i3;
        return 1;
    }
    if (i2.found && i3.found) {
        *first = i2;
        *second = i3;
        return 1;
    }
    return 0;
}

void Answer(const Exit& e, double* xo, double* yo, int* edge)
{
    *xo = e.x;
    *yo = e.y;
    *edge = e.edge;
}

void NoExit(double* xo, double* yo, int* edge)
{
    *xo = 0;
    *yo = 0;
    *edge = -1;
}

}   // namespace

int CalculateRootsForQuadraticEquation(double a, double b, double c, double* r1, double* r2)
{
    if (4 * a * c > b * b)
        return 0;
    double root = std::sqrt(b * b - 4 * a * c);
    // b and the root are added with the same sign, so nearly equal numbers are not subtracted and
    // small roots keep their digits. For 1, -3, 2 the root is 1, q is 2, and the answers are 2 and
    // 1.
    double q = b >= 0 ? -0.5 * (b + root) : -0.5 * (b - root);
    bool quadratic = std::fabs(a) >= 1e-32;
    *r1 = quadratic ? q / a : UNDEFINED_VALUE;
    // q is 0 only when b and the root are both 0, and c / q would then divide by zero. With a = 0,
    // b = 2, c = -6, q is -2 and the second answer is 3, the solution of the linear equation.
    if (q == 0)
        *r2 = quadratic ? 0 : UNDEFINED_VALUE;
    else
        *r2 = c / q;
    return 1;
}

int getlinfunc(double x1, double y1, double x2, double y2, double* slope, double* intercept)
{
    if (std::fabs(x1 - x2) < 1e-30)
        return 0;
    double m = (y2 - y1) / (x2 - x1);
    *slope = m;
    *intercept = y2 - x2 * m;
    return 1;
}

double YofX(double x1, double y1, double x2, double y2, double x)
{
    // The comparison is exact, so nearly vertical lines still go through the division and can give
    // very large values.
    if (x1 == x2)
        return -1e32;
    double m = (y2 - y1) / (x2 - x1);
    return y2 - x2 * m + m * x;
}

double YofXnew(double x1, double y1, double x2, double y2, double x)
{
    if (x1 == x2)
        return (y1 + y2) / 2;
    double m = (y2 - y1) / (x2 - x1);
    return y2 - x2 * m + m * x;
}

int GetIntersectionfromCoor(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            double* xi, double* yi, int* same)
{
    *same = 0;
    // Vertical lines have no slope, so they are sorted out first; m and k stay 0 for them and are
    // not used.
    bool vertical1 = std::fabs(x1 - x2) <= 1e-30;
    bool vertical2 = std::fabs(x3 - x4) <= 1e-30;
    double m1 = 0, k1 = 0, m2 = 0, k2 = 0;
    if (!vertical1) {
        m1 = (y2 - y1) / (x2 - x1);
        k1 = y2 - x2 * m1;
    }
    if (!vertical2) {
        m2 = (y4 - y3) / (x4 - x3);
        k2 = y4 - x4 * m2;
    }
    if (!vertical1 && !vertical2) {
        // Equal slopes mean no single crossing. The output point is left as it was, and equal
        // intercepts mark the lines as one.
        if (std::fabs(m1 - m2) < 1e-30) {
            if (std::fabs(k1 - k2) < 1e-30)
                *same = 1;
            return 0;
        }
        *xi = (k1 - k2) / (m2 - m1);
        // A crossing with a horizontal segment lies on its height exactly: computed from the
        // other line it comes out a rounding off, and bounds tests on that height then miss.
        *yi = y3 == y4 ? y3 : y1 == y2 ? y1 : k1 + m1 * *xi;
        return 1;
    }
    if (!vertical1) {
        *xi = x3;
        *yi = k1 + m1 * x3;
        return 1;
    }
    if (!vertical2) {
        *xi = x1;
        *yi = k2 + m2 * x1;
        return 1;
    }
    if (std::fabs(x1 - x3) < 1e-30)
        *same = 1;
    return 0;
}

void MinDistAndCoord(double px, double py, double x1, double y1, double x2, double y2, double* dist, double* xf,
                     double* yf)
{
    if (std::fabs(x1 - x2) >= 1e-6) {
        double m = (y2 - y1) / (x2 - x1);
        double k = y2 - x2 * m;
        // The x that minimises the squared distance from P to (x, k + m x). For y = x and P =
        // (0,2) it gives 1, so the foot is (1,1). The foot may lie beyond either given point.
        double fx = (2 * px + 2 * py * m - 2 * m * k) / (2 * m * m + 2);
        double fy = k + m * fx;
        *xf = fx;
        *yf = fy;
        *dist = std::sqrt((px - fx) * (px - fx) + (py - fy) * (py - fy));
        return;
    }
    *dist = std::fabs(px - x1);
    *xf = x1;
    *yf = py;
}

int GetFunctionForPlane(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                        double z3, double* a, double* b, double* c)
{
    auto allEqual = [](double p, double q, double r) {
        return std::fabs(p - q) < 1e-30 && std::fabs(q - r) < 1e-30 && std::fabs(p - r) < 1e-30;
    };
    if (allEqual(x1, x2, x3) || allEqual(y1, y2, y3))
        return 0;
    if (allEqual(z1, z2, z3)) {
        *a = 0;
        *b = 0;
        *c = (z1 + z2 + z3) / 3;
        return 1;
    }
    // Twice the signed area of the triangle in the xy plane, the common divisor of Cramer's rule.
    // Heights 1, 3, 4 over (0,0), (1,0), (0,1) give D = 1 and the plane z = 2x + 3y + 1.
    double D = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
    // Points on one line span no plane: the system has no solution.
    if (D == 0)
        return 0;
    double pa = (z1 * (y2 - y3) + z2 * (y3 - y1) + z3 * (y1 - y2)) / D;
    double pb = (x1 * (z2 - z3) + x2 * (z3 - z1) + x3 * (z1 - z2)) / D;
    double pc = z1 - pa * x1 - pb * y1;
    // Results are checked before any output is written, so a tiny D that overflows the quotients
    // leaves the caller's values intact.
    if (!std::isfinite(pa) || !std::isfinite(pb) || !std::isfinite(pc))
        return 0;
    *a = pa;
    *b = pb;
    *c = pc;
    return 1;
}

int GetCenterOfTtriangle(double x1, double y1, double x2, double y2, double x3, double y3, double* cx, double* cy)
{
    int same = 0;
    // The medians run from vertex 3 to the middle of edge 1-2 and from vertex 1 to the middle of
    // edge 2-3.
    if (GetIntersectionfromCoor(x3, y3, (x1 + x2) / 2, (y1 + y2) / 2, x1, y1, (x2 + x3) / 2, (y2 + y3) / 2, cx, cy,
                                &same))
        return 1;
    *cx = 0;
    *cy = 0;
    return 0;
}

int IsBetweenX1andX2(double v, double a, double b)
{
    return IsBetween(v, a, b);
}

int IsBetweenBoundsOfSegment(double px, double py, double x1, double y1, double x2, double y2)
{
    double xl = std::fmin(x1, x2), xh = std::fmax(x1, x2);
    double yl = std::fmin(y1, y2), yh = std::fmax(y1, y2);
    // A box without width needs a tolerance across it, while the other direction is still tested
    // exactly.
    if (xh - xl < 1e-30)
        return std::fabs(px - xl) <= 1e-30 && yl <= py && py <= yh;
    if (yh - yl < 1e-30)
        return std::fabs(py - yl) <= 1e-30 && xl <= px && px <= xh;
    return xl <= px && px <= xh && yl <= py && py <= yh;
}

double NormalFunction(double x, double sigma, double mean)
{
    return (1 / (sigma * 2.5066272160016134)) * std::exp(-(x - mean) * (x - mean) / (2 * sigma * sigma));
}

void GetInterSectionAtMaxSlope(double x1, double y1, double x2, double y2, double x3, double y3, double a, double b,
                               double c, double px, double py, double* xo, double* yo, int* edge)
{
    if (std::fabs(a) < 1e-30 && std::fabs(b) < 1e-30) {
        *xo = x1;
        *yo = y1;
        *edge = -2;
        return;
    }
    Exit first, second;
    // Adding the gradient to P gives the second point that fixes the direction of the line.
    if (!ExitPair(x1, y1, x2, y2, x3, y3, px, py, px + a, py + b, &first, &second)) {
        NoExit(xo, yo, edge);
        return;
    }
    double zFirst = a * first.x + b * first.y + c;
    double zSecond = a * second.x + b * second.y + c;
    // The exit with the lower height wins, and equal heights give the second. For z = x and P =
    // (1,1) in the triangle (0,0), (4,0), (0,4), the exits (3,1) and (0,1) have heights 3 and 0,
    // so (0,1) with edge 1 is answered.
    Answer(zSecond > zFirst ? first : second, xo, yo, edge);
}

void GetInterSectionAtMaxSlopeUseDirectionIfNoSlope(double x1, double y1, double x2, double y2, double x3, double y3,
                                                    double a, double b, double c, double px, double py, double qx,
                                                    double qy, double* xo, double* yo, int* edge)
{
    if (!(std::fabs(a) < 1e-30 && std::fabs(b) < 1e-30)) {
        GetInterSectionAtMaxSlope(x1, y1, x2, y2, x3, y3, a, b, c, px, py, xo, yo, edge);
        return;
    }
    Exit first, second;
    if (!ExitPair(x1, y1, x2, y2, x3, y3, px, py, qx, qy, &first, &second)) {
        NoExit(xo, yo, edge);
        return;
    }
    // Heights cannot separate the exits on a flat plane. When P lies on an edge, one exit is P
    // itself at distance 0, and taking the farther one leads across the triangle. Which side Q
    // lies on does not matter.
    double dFirst = std::hypot(first.x - px, first.y - py);
    double dSecond = std::hypot(second.x - px, second.y - py);
    Answer(dFirst > dSecond ? first : second, xo, yo, edge);
}
