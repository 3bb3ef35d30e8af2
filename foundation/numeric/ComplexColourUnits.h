#pragma once
// Pure numeric conversions shared by drawing, charts and the basin model: complex
// arithmetic and elementary functions, RGB and HSL colour spaces (components from 0 to 1,
// hue a fraction of the circle), degrees and radians, compass bearings and mathematical
// angles, the viewer grid units, geological time and inverse-distance weighting.
#include <cstdint>

struct COMPLEX {
    double re;
    double im;
};

COMPLEX Cadd(COMPLEX a, COMPLEX b);
COMPLEX Csub(COMPLEX a, COMPLEX b);
COMPLEX Cmult(COMPLEX a, COMPLEX b);
COMPLEX Cmultd(COMPLEX a, double d);
// Smith's division; (0, 0) when a or b is exactly 0.
COMPLEX Cdiv(COMPLEX a, COMPLEX b);
// (0, 0) when d is 0 or a is exactly 0.
COMPLEX Cdivd(COMPLEX a, double d);
double Cabs(COMPLEX a);   // without overflow
COMPLEX Csqrt(COMPLEX a);
COMPLEX Clog(COMPLEX a);
COMPLEX Cexp(COMPLEX a);
COMPLEX Cpowd(COMPLEX a, double d);
COMPLEX Csin(COMPLEX a);
COMPLEX Ccos(COMPLEX a);
COMPLEX Ctan(COMPLEX a);
COMPLEX Casin(COMPLEX a);
COMPLEX Cacos(COMPLEX a);
COMPLEX Catan(COMPLEX a);
COMPLEX Csinh(COMPLEX a);
COMPLEX Ccosh(COMPLEX a);
COMPLEX Ctanh(COMPLEX a);
COMPLEX Casinh(COMPLEX a);
COMPLEX Cacosh(COMPLEX a);
COMPLEX Catanh(COMPLEX a);

// Fishkin's conversions. A hue outside 0 to 1 is first reduced to its fractional part (a
// hue of exactly 1 stays in the last sextant), so the three outputs are always written.
void HSL_to_RGB(double hue, double saturation, double lightness, double* red, double* green, double* blue);
// Lightness is always written; with lightness 0 or less nothing else is; for a grey the
// saturation 0 is written and the hue is left as it was.
void RGB_to_HSL(double red, double green, double blue, double* hue, double* saturation, double* lightness);

double SIN_DEG(double x);
double TAN_DEG(double x);
double AngleToRadians(double x);
double FromDegreesToRadians(double x);
double FromRadiansToDegrees(double x);
// Compass bearings (clockwise from north) and arithmetic angles (counter-clockwise from
// east); each conversion is its own inverse.
double GeometricAngleFromStructuralAngleDegrees(double x);
double StructuralAngleDegreesFromGeometricDegrees(double x);
// Brings x into 0..360 once, then converts as above.
double ConvertAngleFrom0_360_FromNorth_To_Regular_Arithmetic(double x);

enum Viewer_GridUnit : int { kGridUnitInches = 1, kGridUnitCentimetres = 2, kGridUnitMillimetres = 3 };
// Unchanged for equal units and for any other unit number.
double ChangeValueFromOldToNewGridUnit(int oldUnit, int newUnit, double x);

double SecondsFromMillionyears(double x);   // a year of 365 days
double MillionyearsFromSeconds(double x);

// The inverse-distance weighted mean; the value at the first distance below 1e-12 when
// there is one; the undefined value for no entries.
double EstimateZatXY(const double* distances, const double* values, int32_t count);
// A new vector of normalised inverse-distance weights (weight 1 at the first distance
// below 1e-12, if any, and 0 elsewhere); null for no entries or without memory.
double* DistContributionCoeff(const double* distances, int32_t count);
