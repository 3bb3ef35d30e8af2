// Stereographics: construction, the conversion of the data kinds, the lower-hemisphere
// projections, the meridional and polar nets and planes drawn as great circles.
#include "charts/structural/Stereographics.h"

#include "charts/structural/StereoAngles.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/ParallelParts.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <cmath>
#include <cstdlib>
#include <new>

namespace {

using stereo::kDegreesToRadiansShort;
using stereo::kSqrt2;
using stereo::NetRadians;

// The quadrant letter of a strike's dip direction, or none.
enum DipLetter { kNoLetter, kNorth, kSouth, kEast, kWest };

// The azimuth of a plane's pole from its strike l (0 .. 360) and the letter of its dip
// direction: the strike's two directions are folded onto 0 .. 180 first, then turned a
// quarter towards the side the letter names.
double PoleAzimuthFromStrikeAndLetter(double l, DipLetter letter)
{
    if (l > 180) l = l - 180.000000000001;
    const bool northOrWest = letter == kNorth || letter == kWest;
    const bool northOrEast = letter == kNorth || letter == kEast;
    if (l <= 90)
        l += northOrWest ? 90 : 270;
    else if (l <= 180)
        l += northOrEast ? 90 : -90;
    else
        l = std::fmod(l, 180);
    return l;
}

// fmod(x, m), which is x itself for 0 <= x < m (most angles read): the library's call,
// exact as it is, cost as much as the rest of a pair's conversion.
inline double WrappedInto(double x, double m) { return x >= 0 && x < m ? x : std::fmod(x, m); }

// A dip or plunge as the data forms read it: values above 90 wrap (100 reads as 10), but 90
// itself is a vertical plane or line and stays 90, where the wrap would lay it flat (a vertical
// plane drawn as a horizontal one, a vertical line on the primitive).
double DipOrPlungeOf(double q) { return q == 90 ? 90 : WrappedInto(q, 90); }

// Steps 1 to 6 of both forms: the azimuth l in degrees and the signed complement r of the
// colatitude (r = 90 − colatitude before the sign rules of each form).
void AzimuthAndComplement(int kind, double first, double second, double* l, double* r)
{
    double p = first, q = second;
    if (p == UNDEFINED_VALUE || q == UNDEFINED_VALUE) p = q = 0;
    if (kind != kStereoStrikeQuadrantDip) q = DipOrPlungeOf(q);
    double a = WrappedInto(p, 360);
    switch (kind) {
    case kStereoStrikeDipRight: {
        const DipLetter letter = a < 90 ? kEast : a < 180 ? kSouth : a < 270 ? kWest : kNorth;
        a = PoleAzimuthFromStrikeAndLetter(a, letter);
        *r = 90 - q;
        break;
    }
    case kStereoStrikeQuadrantDip:
        if (q >= 101) {
            DipLetter letter = kNoLetter;
            double dip;
            if (q < 200) {
                letter = kNorth, dip = q - 101;
            } else if (q < 300) {
                letter = kSouth, dip = q - 201;
            } else if (q < 400) {
                letter = kEast, dip = q - 301;
            } else if (q < 500) {
                letter = kWest, dip = q - 401;
            } else {
                dip = std::fmod(q, 90);
            }
            a = PoleAzimuthFromStrikeAndLetter(a, letter);
            *r = 90 - dip;
        } else if (q > 0) {
            *r = 90 - DipOrPlungeOf(q);
        } else {
            *r = 90 - q;
        }
        break;
    case kStereoDipDirectionDip:
        a += 180;
        if (a > 360) a -= 360;
        *r = 90 - q;
        break;
    default:
        *r = q;
        break;
    }
    *l = a;
}

// The colatitude (degrees) of the plotting form: planes and lines dipping past the vertical
// take none.
double PlottedColatitude(int kind, double r)
{
    if ((kind == kStereoStrikeQuadrantDip || kind == kStereoDipDirectionDip) && (r < -90 || r > 90)) return 0;
    return 90 - std::fabs(r);
}

// The colatitude (degrees) of the statistics form, which keeps the sign of a negative dip.
double SignedColatitude(int kind, double r)
{
    if (kind == kStereoStrikeQuadrantDip || kind == kStereoDipDirectionDip) r = r < -90 ? -90 : r > 90 ? 90 : r;
    return r >= 0 ? 90 - r : r;
}

// part(from, to) over runs of the pairs [0, n) that together take each once: one run for a
// few pairs, else runs of about equal length shared among the program's helper threads.
template <class Part>
void InRunsOfPairs(long n, const Part& part)
{
    constexpr int64_t kPairsWorthThreads = int64_t{1} << 16;
    const long parts = PartsForValues(n, n, kPairsWorthThreads);
    RunParts(parts, [&](long p) { part(n * p / parts, n * (p + 1) / parts); });
}

}  // namespace

void Stereo_TransformInternalRepStrikeAndDipToRadians(int kind, double first, double second, double* azimuth,
                                                      double* colatitude)
{
    double l, r;
    AzimuthAndComplement(kind, first, second, &l, &r);
    *azimuth = NetRadians(l);
    *colatitude = NetRadians(PlottedColatitude(kind, r));
}

void Stereo_TransformInternalRepStrikeAndDipToRadiansHonorNegativeDips(int kind, double first, double second,
                                                                       double* azimuth, double* colatitude)
{
    double l, r;
    AzimuthAndComplement(kind, first, second, &l, &r);
    *azimuth = NetRadians(l);
    *colatitude = NetRadians(SignedColatitude(kind, r));
}

double StereoProjectedRadius(ProjectionType type, double colatitude)
{
    return type == kEqualAngleProjection ? std::tan(colatitude / 2) : kSqrt2 * std::sin(colatitude / 2);
}

// ---------------------------------------------------------------------------------------
// Construction

Stereographics::Stereographics(double* values, long n, int* ok)
{
    *ok = 0;
    valueCount = (int32_t)n;
    for (long i = 0; i < n; ++i) {
        if (values[i] == UNDEFINED_VALUE) values[i] = 0;
        values[i] *= kDegreesToRadiansShort;
    }
    firstValues = values;
    *ok = 1;
}

Stereographics::Stereographics(double* first, double* second, long n, int* kindAndOk, bool statistics)
{
    dataKind = *kindAndOk;
    *kindAndOk = 0;
    if (statistics) {
        planeStrikeDegrees = new (std::nothrow) double[n > 0 ? n : 1];
        planeDipDegreesToRight = new (std::nothrow) double[n > 0 ? n : 1];
    }
    valueCount = (int32_t)n;
    // Both forms from one reading of each pair: the statistics form (negative dips kept)
    // where it is wanted and could be stored, and the plotting form in place of the pair.
    const bool statisticsForm = planeStrikeDegrees && planeDipDegreesToRight;
    InRunsOfPairs(n, [&](long from, long to) {
        for (long i = from; i < to; ++i) {
            double l, r;
            AzimuthAndComplement(dataKind, first[i], second[i], &l, &r);
            const double azimuth = NetRadians(l);
            if (statisticsForm) {
                planeStrikeDegrees[i] = azimuth;
                planeDipDegreesToRight[i] = NetRadians(SignedColatitude(dataKind, r));
            }
            first[i] = azimuth;
            second[i] = NetRadians(PlottedColatitude(dataKind, r));
        }
    });
    firstValues = first;
    secondValues = second;
    if (statistics) Calculate3DStatistics();
    *kindAndOk = 1;
}

Stereographics::~Stereographics()
{
    FreeTheContourGrid();
    delete[] planeStrikeDegrees;
    delete[] planeDipDegreesToRight;
}

// ---------------------------------------------------------------------------------------
// Projection

int Stereographics::ExecuteProjections()
{
    if (!secondValues) return valueCount;
    if (!planeStrikeDegrees && !planeDipDegreesToRight) {
        planeStrikeDegrees = new (std::nothrow) double[valueCount > 0 ? valueCount : 1];
        planeDipDegreesToRight = new (std::nothrow) double[valueCount > 0 ? valueCount : 1];
    }
    // Each pair alone: runs of pairs shared among threads give every value as one thread does.
    InRunsOfPairs(valueCount, [this](long from, long to) {
        if (planeStrikeDegrees && planeDipDegreesToRight)
            for (long i = from; i < to; ++i) {
                double strike = FromRadiansToDegrees(firstValues[i]) + 90;
                if (strike > 360) strike -= 360;
                planeStrikeDegrees[i] = strike;
                planeDipDegreesToRight[i] = 90 - FromRadiansToDegrees(secondValues[i]);
            }
        for (long i = from; i < to; ++i) {
            const double c = std::fabs(secondValues[i]), a = firstValues[i];
            const double r = StereoProjectedRadius(projectionType, c);
            firstValues[i] = std::sin(a) * r;
            secondValues[i] = std::cos(a) * r;
        }
    });
    return valueCount;
}

void Stereographics::SetCentralLongAndLatDegrees(double longitude, double latitude)
{
    centralLongitude = longitude * kDegreesToRadiansShort;
    cosCentralLatitude = std::cos(latitude * kDegreesToRadiansShort);
    sinCentralLatitude = std::sin(latitude * kDegreesToRadiansShort);
}

void Stereographics::XYFromLongLat(double longitude, double latitude, double* x, double* y)
{
    const double lambda = longitude * kDegreesToRadiansShort, phi = latitude * kDegreesToRadiansShort;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi), cosDelta = std::cos(lambda - centralLongitude);
    const double d = 1 + sinPhi * sinCentralLatitude + cosPhi * cosCentralLatitude * cosDelta;
    const double k = projectionType == kEqualAngleProjection ? 1 / d : std::sqrt(1 / d);
    *x = k * cosPhi * std::sin(lambda - centralLongitude);
    *y = k * (sinPhi * cosCentralLatitude - cosPhi * sinCentralLatitude * cosDelta);
}

// ---------------------------------------------------------------------------------------
// Nets

void Stereographics::TraceMeridian(GraphicsPort* port, double longitude)
{
    double x, y;
    for (int latitude = -90; latitude <= 90; ++latitude) {
        XYFromLongLat(longitude, latitude, &x, &y);
        if (latitude == -90)
            port->PortMoveto(x, y);
        else
            port->Drawto(x, y);
    }
    port->FlushPort();
}

void Stereographics::TraceParallel(GraphicsPort* port, double latitude)
{
    double x, y;
    for (int longitude = -90; longitude <= 90; ++longitude) {
        XYFromLongLat(longitude, latitude, &x, &y);
        if (longitude == -90)
            port->PortMoveto(x, y);
        else
            port->Drawto(x, y);
    }
    port->FlushPort();
}

void Stereographics::DrawMeridionalNet(GraphicsPort* port, StructAxisProperty* settings)
{
    (void)port->IsPortInQuickDrawState();
    port->SetPortIntoAxisDrawnMode(1);
    SetCentralLongAndLatDegrees(0, 0);
    if (settings->drawGreatCircles) {
        port->PenThickness(settings->greatCirclePenWidth, settings->greatCirclePenWidth);
        port->RGBForeColor(&settings->greatCircleColour);
        for (int longitude = -80; longitude <= 80; longitude += 10) TraceMeridian(port, longitude);
    }
    if (settings->drawSmallCircles) {
        port->PenThickness(settings->smallCirclePenWidth, settings->smallCirclePenWidth);
        port->RGBForeColor(&settings->smallCircleColour);
        for (int latitude = -80; latitude <= 80; latitude += 10) TraceParallel(port, latitude);
    }
    port->SetPortIntoAxisDrawnMode(0);
}

void Stereographics::DrawEqualAreaNet(GraphicsPort* port, StructAxisProperty* settings)
{
    DrawMeridionalNet(port, settings);
}

void Stereographics::DrawEqualAngleNet(GraphicsPort* port, StructAxisProperty* settings)
{
    DrawMeridionalNet(port, settings);
}

void Stereographics::DrawRaysBetween(GraphicsPort* port, double innerRadius, bool upperHalfOnly)
{
    for (int azimuth = 0; azimuth <= 350; azimuth += 10) {
        if (upperHalfOnly && azimuth >= 100 && azimuth <= 260) continue;
        const double a = NetRadians(azimuth), s = std::sin(a), c = std::cos(a);
        port->DrawLine(s, c, innerRadius * s, innerRadius * c);
    }
}

void Stereographics::DrawPolarNet(GraphicsPort* port, StructAxisProperty* settings)
{
    (void)port->IsPortInQuickDrawState();
    port->SetPortIntoAxisDrawnMode(1);
    if (settings->drawGreatCircles) {
        port->PenThickness(settings->greatCirclePenWidth, settings->greatCirclePenWidth);
        port->RGBForeColor(&settings->greatCircleColour);
        DrawRaysBetween(port, StereoProjectedRadius(projectionType, NetRadians(10)), false);
    }
    if (settings->drawSmallCircles) {
        port->PenThickness(settings->smallCirclePenWidth, settings->smallCirclePenWidth);
        port->RGBForeColor(&settings->smallCircleColour);
        for (int colatitude = 10; colatitude <= 80; colatitude += 10) {
            const double r = StereoProjectedRadius(projectionType, NetRadians(colatitude));
            port->DrawOval(-r, -r, r, r);
        }
    }
    port->SetPortIntoAxisDrawnMode(0);
}

void Stereographics::DrawPolarEqualAreaNet(GraphicsPort* port, StructAxisProperty* settings)
{
    DrawPolarNet(port, settings);
}

void Stereographics::DrawPolarEqualAngleNet(GraphicsPort* port, StructAxisProperty* settings)
{
    DrawPolarNet(port, settings);
}

void Stereographics::DrawPolarRays(GraphicsPort* port, StructAxisProperty* settings)
{
    port->PenThickness(settings->greatCirclePenWidth, settings->greatCirclePenWidth);
    port->RGBForeColor(&settings->greatCircleColour);
    DrawRaysBetween(port, kSqrt2 * std::sin(NetRadians(1)), false);
}

void Stereographics::DrawPolarRaysUpperHalfCircle(GraphicsPort* port, StructAxisProperty* settings)
{
    port->PenThickness(settings->greatCirclePenWidth, settings->greatCirclePenWidth);
    port->RGBForeColor(&settings->greatCircleColour);
    DrawRaysBetween(port, kSqrt2 * std::sin(NetRadians(1)), true);
}

void Stereographics::DrawMainCircleOnly(GraphicsPort* port, StructAxisProperty* settings)
{
    (void)port->IsPortInQuickDrawState();
    port->SetPortIntoAxisDrawnMode(1);
    port->PenThickness(settings->circlePenWidth, settings->circlePenWidth);
    port->RGBForeColor(&settings->circleColour);
    port->DrawOval(-1, -1, 1, 1);
    port->SetPortIntoAxisDrawnMode(0);
}

// ---------------------------------------------------------------------------------------
// Planes

void Stereographics::DrawPlaneProjection(GraphicsPort* port, double strike, double meridian, RGBColor* colour)
{
    SetCentralLongAndLatDegrees(0, 0);
    port->PenThickness(1, 1);
    port->RGBForeColor(colour);
    const double c = COS_DEG(strike), s = SIN_DEG(strike);
    double x, y;
    for (int latitude = -90; latitude <= 90; ++latitude) {
        XYFromLongLat(meridian, latitude, &x, &y);
        const double xr = c * x + s * y, yr = c * y - s * x;
        if (latitude == -90)
            port->PortMoveto(xr, yr);
        else
            port->Drawto(xr, yr);
    }
    port->FlushPort();
}

void Stereographics::DrawBestFitPlane(GraphicsPort* port, RGBColor* colour)
{
    if (!eigenAnalysisValid) return;
    (void)port->IsPortInQuickDrawState();
    port->SetPortIntoAxisDrawnMode(1);
    DrawPlaneProjection(port, bestFitPlaneStrike, bestFitPlaneMeridian, colour);
    port->SetPortIntoAxisDrawnMode(0);
}

void Stereographics::DrawMeanPlane(GraphicsPort* port, RGBColor* colour)
{
    DrawPlaneProjection(port, meanAzimuth, meanColatitude, colour);
}
