#include "numerics/geometry/EllipseAngles.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <cmath>

double GetAngleCorrectedForEllipseShape(double angle, DFPRect ellipse)
{
    double a = angle - 90.0;
    if (a < 0) a += 360.0;
    // The degree sine and cosine: the cosine is exactly 0 at 90 and 270, so the ends of
    // the axes keep their directions.
    double phi = std::atan2((ellipse.bottom - ellipse.top) * SIN_DEG(a), (ellipse.right - ellipse.left) * COS_DEG(a)) *
                 (180.0 / M_PI);
    if (phi < 0) phi += 360.0;
    double result = phi + 90.0;
    if (result > 360.0) result -= 360.0;
    return result;
}
