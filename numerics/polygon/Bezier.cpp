/*
 * Evaluates Bezier curves by weighting control points with Bernstein polynomials, and derives
 * smoothing control points for an inner polyline point. The quadratic and cubic forms write their
 * weights out, while the general form runs one template for both point types, each caller
 * supplying a zero start and an adder. For smoothing, the chord between the outer points gives a
 * slope, and a helper then steps along the parallel through the middle point, once towards each
 * neighbour. No state is kept between calls.
 */
#include "numerics/polygon/Bezier.h"

#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>

DFP_XY Bezier3(DFP_XY p1, DFP_XY p2, DFP_XY p3, double mu) {
    double m = 1.0 - mu;
    // The weights sum to 1, so the result is an affine mix of the points: mu = 0.25 gives 0.5625,
    // 0.375 and 0.0625.
    double a = m * m, b = 2.0 * m * mu, c = mu * mu;
    return DFP_XY{a * p1.x + b * p2.x + c * p3.x, a * p1.y + b * p2.y + c * p3.y};
}

XYZ Bezier3(XYZ p1, XYZ p2, XYZ p3, double mu) {
    double m = 1.0 - mu;
    double a = m * m, b = 2.0 * m * mu, c = mu * mu;
    return XYZ{a * p1.x + b * p2.x + c * p3.x, a * p1.y + b * p2.y + c * p3.y, a * p1.z + b * p2.z + c * p3.z};
}

namespace {

// One coordinate of the cubic.
inline double CubicBezierCoordinate(double c1, double c2, double c3, double c4, double mu) {
    const double m = 1.0 - mu;
    return m * m * m * c1 + 3 * m * m * mu * c2 + 3 * m * mu * mu * c3 + mu * mu * mu * c4;
}

// The curve of degree n, coordinate by coordinate through Add(point, blend).
template <typename Point, typename AddScaled>
Point GeneralBezier(const Point* p, int n, double mu, Point sum, AddScaled add) {
    // The caller's start value doubles as the result for empty input, so it has to be zero.
    if (!p || n < 0) return sum;
    // An exact comparison is enough, because 1.0 - mu is non-zero for every other finite mu.
    if (mu == 1.0) return p[n];
    double muk = 1.0, munk = std::pow(1.0 - mu, (double)n);
    for (int k = 0; k <= n; ++k) {
        int nn = n, kn = k, nkn = n - k;
        double blend = muk * munk;
        muk *= mu;
        munk /= 1.0 - mu;
        // Multiplies in n! / (k! (n - k)!) while alternating products and quotients, which keeps
        // the intermediate values small. For n = 3, k = 1 the steps are 3, 3 / 2, then times 2,
        // giving the factor 3.
        while (nn >= 1) {
            blend *= nn;
            --nn;
            if (kn > 1) {
                blend /= (double)kn;
                --kn;
            }
            if (nkn > 1) {
                blend /= (double)nkn;
                --nkn;
            }
        }
        add(sum, p[k], blend);
    }
    return sum;
}

}  // namespace

DFP_XY Bezier4(DFP_XY p1, DFP_XY p2, DFP_XY p3, DFP_XY p4, double mu) {
    return DFP_XY{CubicBezierCoordinate(p1.x, p2.x, p3.x, p4.x, mu), CubicBezierCoordinate(p1.y, p2.y, p3.y, p4.y, mu)};
}

XYZ Bezier4(XYZ p1, XYZ p2, XYZ p3, XYZ p4, double mu) {
    return XYZ{CubicBezierCoordinate(p1.x, p2.x, p3.x, p4.x, mu), CubicBezierCoordinate(p1.y, p2.y, p3.y, p4.y, mu),
               CubicBezierCoordinate(p1.z, p2.z, p3.z, p4.z, mu)};
}

DFP_XY Bezier(DFP_XY* p, int n, double mu) {
    return GeneralBezier(p, n, mu, DFP_XY{0, 0}, [](DFP_XY& s, const DFP_XY& q, double b) {
        s.x += q.x * b;
        s.y += q.y * b;
    });
}

XYZ Bezier(XYZ* p, int n, double mu) {
    return GeneralBezier(p, n, mu, XYZ{0, 0, 0}, [](XYZ& s, const XYZ& q, double b) {
        s.x += q.x * b;
        s.y += q.y * b;
        s.z += q.z * b;
    });
}

namespace {

// The control point beside p1 towards the projection of q onto the line y = s x + b through p1.
DFP_XY ControlPointTowards(const DFP_XY& q, const DFP_XY& p1, double s, double b) {
    double d = 0, fx = 0, fy = 0;
    // The line is passed as p1 and a second point 200 further along x. With s = 0.5, b = 1 and p1
    // = (2, 2) that point is (202, 102).
    MinDistAndCoord(q.x, q.y, p1.x, p1.y, p1.x + 200.0, s * (p1.x + 200.0) + b, &d, &fx, &fy);
    const double third = 1.0 / 3.0;
    double dx = std::fabs(p1.x - fx), dy = std::fabs(p1.y - fy);
    DFP_XY c;
    // Step a third along the axis with the larger offset and take the other coordinate from the
    // line equation, so a steep line is not solved through its small x offset.
    if (dx > dy) {
        c.x = p1.x > fx ? p1.x - dx * third : p1.x + dx * third;
        c.y = s * c.x + b;
    } else {
        c.y = p1.y > fy ? p1.y - dy * third : p1.y + dy * third;
        // When the foot falls on p1 both offsets are 0 and a flat line lands here too; fx then
        // equals p1.x and replaces the division by s.
        c.x = std::fabs(s) > 1e-32 ? (c.y - b) / s : fx;
    }
    return c;
}

}  // namespace

// before must not point at p1 or p2, since it is written before the second helper call reads them.
int GetControlPointBetweenFirstTwoPoints(const DFP_XY* p0, const DFP_XY* p1, const DFP_XY* p2, DFP_XY* before, DFP_XY* after) {
    if (!p0 || !p1 || !p2 || !before || !after) return 0;
    double s = 0, intercept = 0;
    if (!getlinfunc(p0->x, p0->y, p2->x, p2->y, &s, &intercept)) return 0;
    // Only the chord's slope is kept; the intercept is recomputed so the line passes through p1.
    // For p0 = (0, 0), p1 = (2, 3), p2 = (4, 2), s is 0.5 and b is 2.
    double b = p1->y - s * p1->x;
    double d = 0, fx = 0, fy = 0;
    MinDistAndCoord(p1->x, p1->y, p0->x, p0->y, p2->x, p2->y, &d, &fx, &fy);
    if (!IsBetweenBoundsOfSegment(fx, fy, p0->x, p0->y, p2->x, p2->y)) return 0;
    *before = ControlPointTowards(*p0, *p1, s, b);
    *after = ControlPointTowards(*p2, *p1, s, b);
    return 1;
}
