#include "numerics/polygon/Bezier.h"

#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>

DFP_XY Bezier3(DFP_XY p1, DFP_XY p2, DFP_XY p3, double mu) {
    double m = 1.0 - mu;
    double a = m * m, b = 2.0 * m * mu, c = mu * mu;
    return DFP_XY{a * p1.x + b * p2.x + c * p3.x, a * p1.y + b * p2.y + c * p3.y};
}

namespace {

// The control point beside p1 towards the projection of q onto the line y = s x + b through p1.
DFP_XY ControlPointTowards(const DFP_XY& q, const DFP_XY& p1, double s, double b) {
    double d = 0, fx = 0, fy = 0;
    MinDistAndCoord(q.x, q.y, p1.x, p1.y, p1.x + 200.0, s * (p1.x + 200.0) + b, &d, &fx, &fy);
    const double third = 1.0 / 3.0;
    double dx = std::fabs(p1.x - fx), dy = std::fabs(p1.y - fy);
    DFP_XY c;
    if (dx > dy) {
        c.x = p1.x > fx ? p1.x - dx * third : p1.x + dx * third;
        c.y = s * c.x + b;
    } else {
        c.y = p1.y > fy ? p1.y - dy * third : p1.y + dy * third;
        c.x = std::fabs(s) > 1e-32 ? (c.y - b) / s : fx;
    }
    return c;
}

}  // namespace

int GetControlPointBetweenFirstTwoPoints(const DFP_XY* p0, const DFP_XY* p1, const DFP_XY* p2, DFP_XY* before, DFP_XY* after) {
    if (!p0 || !p1 || !p2 || !before || !after) return 0;
    double s = 0, intercept = 0;
    if (!getlinfunc(p0->x, p0->y, p2->x, p2->y, &s, &intercept)) return 0;
    double b = p1->y - s * p1->x;
    double d = 0, fx = 0, fy = 0;
    MinDistAndCoord(p1->x, p1->y, p0->x, p0->y, p2->x, p2->y, &d, &fx, &fy);
    if (!IsBetweenBoundsOfSegment(fx, fy, p0->x, p0->y, p2->x, p2->y)) return 0;
    *before = ControlPointTowards(*p0, *p1, s, b);
    *after = ControlPointTowards(*p2, *p1, s, b);
    return 1;
}
