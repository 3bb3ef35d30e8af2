/*
 * Works on complex numbers as pairs of doubles passed by value, then on colours, angles, units and
 * distance weights. The larger complex functions are built from the smaller ones: the hyperbolic
 * functions go through Cexp, their inverses through Csqrt and Clog, and these rest on Cabs. Exact
 * zeros and purely real arguments are mostly handled first, by early returns that keep divisions
 * by zero out or use the plain real function. Nothing is kept between calls, so they may come in
 * any order. DistContributionCoeff is the one function that allocates, and its caller owns the
 * result.
 */
#include "foundation/numeric/ComplexColourUnits.h"

#include "foundation/numeric/UndefinedValue.h"

#include <cmath>
#include <new>

namespace {

const double kPi = 3.141592653589793;

// Exact comparison, with no tolerance: a tiny non-zero number still goes through the full
// formulas. Negative zero counts as zero.
bool IsZero(COMPLEX a)
{
    return a.re == 0.0 && a.im == 0.0;
}

}  // namespace

// ---- complex numbers

COMPLEX Cadd(COMPLEX a, COMPLEX b)
{
    return {a.re + b.re, a.im + b.im};
}

COMPLEX Csub(COMPLEX a, COMPLEX b)
{
    return {a.re - b.re, a.im - b.im};
}

COMPLEX Cmult(COMPLEX a, COMPLEX b)
{
    return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}

COMPLEX Cmultd(COMPLEX a, double d)
{
    return {d * a.re, d * a.im};
}

COMPLEX Cdiv(COMPLEX a, COMPLEX b)
{
    if (IsZero(a) || IsZero(b)) return {0, 0};
    // Dividing by the larger part of b keeps the ratio r within -1..1, so b's parts are never
    // squared and cannot overflow that way. For (1, 2) / (3, 4) the second branch runs: r = 0.75,
    // den = 4 + 0.75 * 3 = 6.25, and the result is (2.75 / 6.25, 0.5 / 6.25) = (0.44, 0.08).
    if (std::fabs(b.re) >= std::fabs(b.im)) {
        double r = b.im / b.re, den = b.re + r * b.im;
        return {(a.re + r * a.im) / den, (a.im - r * a.re) / den};
    }
    double r = b.re / b.im, den = b.im + r * b.re;
    return {(r * a.re + a.im) / den, (r * a.im - a.re) / den};
}

COMPLEX Cdivd(COMPLEX a, double d)
{
    if (d == 0.0 || IsZero(a)) return {0, 0};
    return {a.re / d, a.im / d};
}

double Cabs(COMPLEX a)
{
    // The larger part is taken out of the root, so the squared ratio is at most 1. For (3, 4), t =
    // 0.75 and the result is 4 * sqrt(1.5625) = 5. The zero tests come first because (0, 0) would
    // otherwise divide 0 by 0.
    double x = std::fabs(a.re), y = std::fabs(a.im);
    if (x == 0.0) return y;
    if (y == 0.0) return x;
    if (x > y) {
        double t = y / x;
        return x * std::sqrt(1.0 + t * t);
    }
    double t = x / y;
    return y * std::sqrt(1.0 + t * t);
}

COMPLEX Csqrt(COMPLEX a)
{
    if (IsZero(a)) return {0, 0};
    if (a.im == 0.0 && a.re > 0.0) return {std::sqrt(a.re), 0};
    // Half-angle form: the real part is never negative and the imaginary part takes the sign of
    // a.im, which selects the principal root. For (3, 4), m = 5 and the root is (2, 1); for (-4,
    // 0) it is (0, 2).
    double m = Cabs(a);
    double im = std::sqrt((m - a.re) / 2);
    return {std::sqrt((m + a.re) / 2), a.im < 0 ? -im : im};
}

COMPLEX Clog(COMPLEX a)
{
    // The imaginary part is the angle in -pi..pi. Positive reals skip the angle, and a number on
    // the imaginary axis gets a quarter turn by sign alone.
    if (a.im == 0.0 && a.re > 0.0) return {std::log(a.re), 0};
    if (a.re != 0.0) return {std::log(Cabs(a)), std::atan2(a.im, a.re)};
    return {std::log(std::fabs(a.im)), a.im > 0 ? kPi / 2 : -kPi / 2};
}

COMPLEX Cexp(COMPLEX a)
{
    double e = std::exp(a.re);
    return {e * std::cos(a.im), e * std::sin(a.im)};
}

COMPLEX Cpowd(COMPLEX a, double d)
{
    // A zero base gives zero whatever the exponent, which also keeps log(0) out of the modulus
    // below.
    if (IsZero(a)) return {0, 0};
    double theta;
    // atan alone covers just the right half-plane, so a negative real part needs half a turn added
    // or taken away to keep theta within -pi..pi. For (-1, 0) and d = 0.5, theta is pi and the
    // result is (0, 1) up to rounding.
    if (a.re > 0)
        theta = std::atan(a.im / a.re);
    else if (a.re < 0)
        theta = a.im >= 0 ? std::atan(a.im / a.re) + kPi : std::atan(a.im / a.re) - kPi;
    else
        theta = a.im > 0 ? kPi / 2 : -kPi / 2;
    // De Moivre's rule: the modulus is raised to the power d through its logarithm and the angle
    // is multiplied by d.
    double modulus = std::exp(std::log(Cabs(a)) * d);
    return {modulus * std::cos(theta * d), modulus * std::sin(theta * d)};
}

COMPLEX Csin(COMPLEX a)
{
    if (a.im == 0.0) return {std::sin(a.re), 0};
    return {std::sin(a.re) * std::cosh(a.im), std::cos(a.re) * std::sinh(a.im)};
}

COMPLEX Ccos(COMPLEX a)
{
    if (a.im == 0.0) return {std::cos(a.re), 0};
    return {std::cos(a.re) * std::cosh(a.im), -std::sin(a.re) * std::sinh(a.im)};
}

COMPLEX Ctan(COMPLEX a)
{
    if (a.im == 0.0) return {std::tan(a.re), 0};
    // Uses tan(x + iy) = (sin 2x + i sinh 2y) / (cos 2x + cosh 2y), which shares one real
    // denominator and needs no complex division.
    double D = std::cos(2 * a.re) + std::cosh(2 * a.im);
    return {std::sin(2 * a.re) / D, std::sinh(2 * a.im) / D};
}

namespace {

// Gives half the distances from a to -1 and to 1. Those points are 2 apart, so by the triangle
// inequality alpha + beta is at least 1 and alpha - beta lies within -1..1, the ranges that the
// root, the arcsine and the arccosine need.
void AlphaBeta(COMPLEX a, double* alpha, double* beta)
{
    *alpha = 0.5 * std::sqrt((a.re + 1) * (a.re + 1) + a.im * a.im);
    *beta = 0.5 * std::sqrt((a.re - 1) * (a.re - 1) + a.im * a.im);
}

// What the inverse sine and cosine of a share: alpha - beta, the argument of their real
// parts, and log(s + sqrt(s² - 1)) with s = alpha + beta, the size of their imaginary parts.
struct InverseSineCosineParts {
    double real, size;
};

InverseSineCosineParts InverseSineCosineOf(COMPLEX a)
{
    double alpha, beta;
    AlphaBeta(a, &alpha, &beta);
    const double s = alpha + beta;
    // For a = (0, 1) both halves are 0.7071, so real is 0 and size is log(1.4142 + 1) = 0.8814;
    // Casin then gives (0, 0.8814).
    return {alpha - beta, std::log(s + std::sqrt(s * s - 1))};
}

}  // namespace

COMPLEX Casin(COMPLEX a)
{
    if (a.im == 0.0) return {std::asin(a.re), 0};
    // The imaginary part's sign follows the argument's, or a number below the real axis
    // would land on its mirror image.
    const InverseSineCosineParts parts = InverseSineCosineOf(a);
    return {std::asin(parts.real), a.im < 0 ? -parts.size : parts.size};
}

COMPLEX Cacos(COMPLEX a)
{
    if (a.im == 0.0) return {std::acos(a.re), 0};
    const InverseSineCosineParts parts = InverseSineCosineOf(a);
    // The imaginary sign is the opposite of Casin's, because the arccosine is pi/2 minus the
    // arcsine. Change the two together.
    return {std::acos(parts.real), a.im < 0 ? parts.size : -parts.size};
}

COMPLEX Catan(COMPLEX a)
{
    if (a.im == 0.0) return {std::atan(a.re), 0};
    double r2 = a.re * a.re + a.im * a.im;
    return {0.5 * std::atan(2 * a.re / (1 - r2)), 0.25 * std::log((r2 + 2 * a.im + 1) / (r2 - 2 * a.im + 1))};
}

COMPLEX Csinh(COMPLEX a)
{
    // Both exponentials are needed: half of exp(a) - exp(-a) here, half of their sum in Ccosh.
    COMPLEX p = Cexp(a), n = Cexp({-a.re, -a.im});
    return {(p.re - n.re) / 2, (p.im - n.im) / 2};
}

COMPLEX Ccosh(COMPLEX a)
{
    COMPLEX p = Cexp(a), n = Cexp({-a.re, -a.im});
    return {(p.re + n.re) / 2, (p.im + n.im) / 2};
}

COMPLEX Ctanh(COMPLEX a)
{
    if (a.im == 0.0) return {std::tanh(a.re), 0};
    // The quotient of sinh and cosh with both multiplied by exp(-a), which leaves one exponential
    // to compute. As a.re grows, e fades to 0 and the result approaches 1.
    COMPLEX e = Cexp({-2 * a.re, -2 * a.im});
    return Cdiv({1 - e.re, -e.im}, {1 + e.re, e.im});
}

COMPLEX Casinh(COMPLEX a)
{
    // The argument is a squared plus 1, written out in parts; the result is log(a + root). For a =
    // 0 the root is 1 and the logarithm 0.
    COMPLEX root = Csqrt({a.re * a.re - a.im * a.im + 1, 2 * a.re * a.im});
    return Clog(Cadd(a, root));
}

COMPLEX Cacosh(COMPLEX a)
{
    COMPLEX root = Csqrt({a.re * a.re - a.im * a.im - 1, 2 * a.re * a.im});
    return Clog(Cadd(a, root));
}

COMPLEX Catanh(COMPLEX a)
{
    // Half the logarithm of (1 + a) / (1 - a). For a = (0.5, 0) the quotient is 3 and the result
    // is log(3) / 2 = 0.5493.
    COMPLEX l = Clog(Cdiv({1 + a.re, a.im}, {1 - a.re, -a.im}));
    return {l.re / 2, l.im / 2};
}

// ---- colour spaces

void HSL_to_RGB(double hue, double saturation, double lightness, double* red, double* green, double* blue)
{
    // Callers read all three outputs, so a hue off the circle is brought back onto it.
    if (!std::isfinite(hue))
        hue = 0;
    else if (hue < 0 || hue > 1)
        hue -= std::floor(hue);
    // v is the largest of the three components and m, below, the smallest; the remaining one
    // slides between them with the fraction of the sextant.
    double v = lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    if (!(v > 0)) {
        *red = *green = *blue = 0;
        return;
    }
    double m = 2 * lightness - v;
    // A factor just under 6 keeps a hue of 1 in sextant 5. Hue 0.5 with saturation 1 and lightness
    // 0.5 gives h = 2.999995, sextant 2, and so red 0, green 1 and blue 0.999995.
    double h = hue * 5.99999;
    int sextant = static_cast<int>(h);
    double fraction = h - sextant;
    double vsf = v * ((v - m) / v) * fraction;
    double mid1 = m + vsf, mid2 = v - vsf;
    switch (sextant) {
    case 0: *red = v; *green = mid1; *blue = m; break;
    case 1: *red = mid2; *green = v; *blue = m; break;
    case 2: *red = m; *green = v; *blue = mid1; break;
    case 3: *red = m; *green = mid2; *blue = v; break;
    case 4: *red = mid1; *green = m; *blue = v; break;
    default: *red = v; *green = m; *blue = mid2; break;
    }
}

void RGB_to_HSL(double red, double green, double blue, double* hue, double* saturation, double* lightness)
{
    double mx = std::fmax(red, std::fmax(green, blue));
    double mn = std::fmin(red, std::fmin(green, blue));
    double l = (mx + mn) / 2;
    *lightness = l;
    // Black returns before the saturation's division by mx + mn, which would be 0.
    if (!(l > 0)) return;
    double delta = mx - mn;
    if (delta == 0) {
        *saturation = 0;
        return;
    }
    *saturation = l <= 0.5 ? delta / (mx + mn) : delta / (2 - mx - mn);
    // Each value is the component's distance below the maximum as a share of the spread, from 0 to
    // 1. Pure green gives r2 = 1, h = 2 and hue 1/3; pure red gives h = 6 and hue 1, which
    // HSL_to_RGB accepts.
    double r2 = (mx - red) / delta, g2 = (mx - green) / delta, b2 = (mx - blue) / delta;
    double h;
    if (red == mx)
        h = green == mn ? 5 + b2 : 1 - g2;
    else if (green == mx)
        h = blue == mn ? 1 + r2 : 3 - b2;
    else
        h = red == mn ? 3 + g2 : 5 - r2;
    *hue = h / 6;
}

// ---- angles and units

double SIN_DEG(double x)
{
    return std::sin(AngleToRadians(x));
}

double TAN_DEG(double x)
{
    return std::tan(AngleToRadians(x));
}

double AngleToRadians(double x)
{
    // The factor is 1/180 rounded, so results differ from FromDegreesToRadians from about the
    // ninth digit on. SIN_DEG and TAN_DEG inherit this.
    return x * 0.00555555556 * 3.141592653589793;
}

double FromDegreesToRadians(double x)
{
    return x / 180.0 * (2 * std::asin(1.0));
}

double FromRadiansToDegrees(double x)
{
    return x * 180.0 / (2 * std::asin(1.0));
}

double GeometricAngleFromStructuralAngleDegrees(double x)
{
    // Both branches compute 90 - x, and 450 adds a turn so that bearings from 0 to 360 stay in
    // that range: 0 gives 90, 90 gives 0 and 180 gives 270.
    return x > 90 ? 450 - x : 90 - x;
}

double StructuralAngleDegreesFromGeometricDegrees(double x)
{
    return x > 90 ? 450 - x : 90 - x;
}

double ConvertAngleFrom0_360_FromNorth_To_Regular_Arithmetic(double x)
{
    // One turn at most is added or removed: -90 becomes 270, which converts to 180.
    if (x < 0)
        x += 360;
    else if (x > 360)
        x -= 360;
    return GeometricAngleFromStructuralAngleDegrees(x);
}

double ChangeValueFromOldToNewGridUnit(int oldUnit, int newUnit, double x)
{
    if (oldUnit == newUnit) return x;
    switch (oldUnit) {
    case kGridUnitCentimetres:
        // The factors into inches are rounded, so a round trip is not exact: 1 inch becomes 2.54
        // cm and then 0.999998 inch.
        if (newUnit == kGridUnitInches) return x * 0.3937;
        if (newUnit == kGridUnitMillimetres) return x * 10;
        break;
    case kGridUnitMillimetres:
        if (newUnit == kGridUnitInches) return x * 0.03937;
        if (newUnit == kGridUnitCentimetres) return x * 0.1;
        break;
    case kGridUnitInches:
        if (newUnit == kGridUnitCentimetres) return x * 2.54;
        if (newUnit == kGridUnitMillimetres) return x * 25.4;
        break;
    default:
        break;
    }
    return x;
}

double SecondsFromMillionyears(double x)
{
    return x * 3.1536e13;
}

double MillionyearsFromSeconds(double x)
{
    return x / 3.1536e13;
}

double EstimateZatXY(const double* distances, const double* values, int32_t count)
{
    if (!distances || !values || count <= 0) return UNDEFINED_VALUE;
    double weighted = 0, weights = 0;
    for (int32_t k = 0; k < count; k++) {
        // Returning here keeps the division below away from zero. The sums gathered so far are
        // simply dropped, and a negative distance also ends the loop here.
        if (distances[k] < 1e-12) return values[k];
        weighted += values[k] / distances[k];
        weights += 1 / distances[k];
    }
    // Distances 1 and 3 with values 10 and 20 give 16.667 / 1.3333 = 12.5.
    return weighted / weights;
}

double* DistContributionCoeff(const double* distances, int32_t count)
{
    if (!distances || count <= 0) return nullptr;
    double* w = new (std::nothrow) double[count];
    if (!w) return nullptr;
    // The whole vector is searched before anything is divided, so the loops below meet no zero
    // distance. Release the result with delete[].
    for (int32_t k = 0; k < count; k++) {
        if (distances[k] < 1e-12) {
            for (int32_t j = 0; j < count; j++) w[j] = j == k ? 1 : 0;
            return w;
        }
    }
    double sum = 0;
    for (int32_t k = 0; k < count; k++) sum += 1 / distances[k];
    // Distances 1 and 3 give weights 0.75 and 0.25, which sum to 1; multiplying them by the values
    // and adding gives EstimateZatXY's answer.
    for (int32_t k = 0; k < count; k++) w[k] = (1 / distances[k]) / sum;
    return w;
}
