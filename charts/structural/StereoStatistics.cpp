// Stereographics: orientation statistics of the two-vector form (the orientation tensor of
// the unit vectors, its normalised eigenvalues and eigenvectors, the spherical variance,
// the mean azimuth and colatitude, the best-fit plane of a girdle) and the three
// eigenvector markers.
//
// Vectors are x east, y north, z down. The solver answers its eigenvalues in descending
// order with unit eigenvectors as rows; a vector pointing up is reported by its opposite,
// so every trend and plunge lies on the lower hemisphere.
#include "charts/structural/Stereographics.h"

#include "charts/structural/StereoAngles.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/eigen/SymmetricEigen.h"

#include <cmath>
#include <memory>
#include <new>

namespace {

using stereo::DegreesOfTurn;
using stereo::kDegreesToRadiansShort;
using stereo::NetRadians;

}  // namespace

void Stereographics::Calculate3DStatistics()
{
    meanAzimuth = meanColatitude = bestFitPlaneStrike = bestFitPlaneMeridian = 0;
    eigenAnalysisValid = 0;
    statisticsComputed = true;
    const long n = valueCount;
    if (n <= 0) return;
    std::unique_ptr<double[]> x(new (std::nothrow) double[n > 0 ? n : 1]);
    std::unique_ptr<double[]> y(new (std::nothrow) double[n > 0 ? n : 1]);
    std::unique_ptr<double[]> z(new (std::nothrow) double[n > 0 ? n : 1]);
    if (!x || !y || !z) return;

    // The statistics form when the constructor could store it, else the plotting form.
    const bool statisticsForm = planeStrikeDegrees && planeDipDegreesToRight;
    const double* azimuths = statisticsForm ? planeStrikeDegrees : firstValues;
    const double* colatitudes = statisticsForm ? planeDipDegreesToRight : secondValues;
    if (!azimuths || !colatitudes) return;

    double rx = 0, ry = 0, rz = 0, sumA = 0, sumC = 0;
    for (long i = 0; i < n; ++i) {
        const double a = azimuths[i], c = colatitudes[i];
        const double degrees = DegreesOfTurn(a);
        const double g = ((degrees > 90 ? 450 : 90) - degrees) * kDegreesToRadiansShort;
        x[i] = std::cos(g) * std::sin(c);
        y[i] = std::sin(g) * std::sin(c);
        z[i] = std::cos(c);
        // The resultant of the same unit vectors as the tensor. Summed as
        // (-sin a cos c, cos a cos c, sin c) it took the colatitude for a plunge: steep
        // lines of one orientation but different recorded trends came out widely spread.
        rx += x[i];
        ry += y[i];
        rz += z[i];
        sumA += a;
        sumC += c;
    }
    sphericalVariance = 1 - std::sqrt(rx * rx + ry * ry + rz * rz) / n;
    meanAzimuth = FromRadiansToDegrees(sumA / n);
    meanColatitude = FromRadiansToDegrees(sumC / n);
    if (dataKind == kStereoLineTrendPlunge) meanAzimuth = meanAzimuth > 90 ? meanAzimuth - 90 : meanAzimuth + 90;

    double t[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (long i = 0; i < n; ++i) {
        t[0][0] += x[i] * x[i];
        t[1][1] += y[i] * y[i];
        t[2][2] += z[i] * z[i];
        t[0][1] += x[i] * y[i];
        t[0][2] += x[i] * z[i];
        t[1][2] += y[i] * z[i];
    }
    t[1][0] = t[0][1], t[2][0] = t[0][2], t[2][1] = t[1][2];
    double v[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    double* tRows[3] = {t[0], t[1], t[2]};
    double* vRows[3] = {v[0], v[1], v[2]};

    const bool solved = CoreEigenJacobiNew(tRows, vRows, 3, 500) != 0;
    const double l = t[0][0] + t[1][1] + t[2][2];
    if (!solved || !std::isfinite(l) || !(l > 0)) {
        // The user is told by the beep; what the solver leaves is no answer, so nothing of
        // it is shown or drawn.
        Core_Sys_Beep(100);
        for (int k = 0; k < 3; ++k) {
            eigenvalueFractions[k] = eigenvalueLogRatios[k] = UNDEFINED_VALUE;
            eigenvectorTrends[k] = eigenvectorPlunges[k] = UNDEFINED_VALUE;
            for (int j = 0; j < 3; ++j) eigenvectorRows[k][j] = UNDEFINED_VALUE;
        }
        bestFitPlaneStrike = bestFitPlaneMeridian = UNDEFINED_VALUE;
        return;
    }
    for (int k = 0; k < 3; ++k) {
        eigenvalueFractions[k] = t[k][k] / l;
        for (int j = 0; j < 3; ++j) eigenvectorRows[k][j] = v[k][j];
    }
    const double* s = eigenvalueFractions;
    eigenvalueLogRatios[0] = s[1] > 0 ? std::log(s[0] / s[1]) : UNDEFINED_VALUE;
    eigenvalueLogRatios[1] = s[2] > 0 ? std::log(s[1] / s[2]) : UNDEFINED_VALUE;
    eigenvalueLogRatios[2] = s[2] > 0 ? std::log(s[0] / s[2]) : UNDEFINED_VALUE;

    for (int k = 0; k < 3; ++k) {
        const double ex = v[k][0], ey = v[k][1], ez = v[k][2];
        // acos of a component rounded just past 1 would be NaN.
        const double colatitude = DegreesOfTurn(std::acos(ez > 1 ? 1 : ez < -1 ? -1 : ez));
        const double geometric = DegreesOfTurn(std::atan2(ey, ex));
        double trend = (geometric > 90 ? 450 : 90) - geometric;
        double plunge;
        if (colatitude > 90) {
            plunge = colatitude - 90;
            trend += 180;
            if (trend > 360) trend -= 360;
        } else {
            plunge = 90 - colatitude;
        }
        eigenvectorTrends[k] = trend;
        eigenvectorPlunges[k] = plunge;
    }
    bestFitPlaneStrike = eigenvectorTrends[2] + 90;
    if (bestFitPlaneStrike > 360) bestFitPlaneStrike -= 360;
    bestFitPlaneMeridian = eigenvectorPlunges[2];
    eigenAnalysisValid = 1;
}

RGBColor Stereographics::EigenvectorMarkerColour(int k) const
{
    const double share = k >= 0 && k < 3 ? eigenvalueFractions[k] : 0;
    double q = std::trunc((1 - share) * 65536);
    q = q > 65535 ? 65535 : q < 0 ? 0 : q;
    const uint16_t pale = (uint16_t)q;
    switch (k) {
    case 0:
        return RGBColor{65535, pale, pale};
    case 1:
        return RGBColor{pale, 65535, pale};
    default:
        return RGBColor{pale, pale, 65535};
    }
}

void Stereographics::DrawEigenVectors(GraphicsPort* port, SymbolMod* marker)
{
    if (!eigenAnalysisValid || !marker) return;
    (void)port->IsPortInQuickDrawState();
    port->SetPortIntoAxisDrawnMode(1);
    const RGBColor black = {0, 0, 0};
    port->RGBForeColor(&black);
    for (int k = 0; k < 3; ++k) {
        const double a = NetRadians(eigenvectorTrends[k]);
        const double c = NetRadians(90 - eigenvectorPlunges[k]);
        const double r = StereoProjectedRadius(projectionType, c);
        int h, v;
        port->GetIntegerCoordinates(std::sin(a) * r, std::cos(a) * r, &h, &v);
        RGBColor colour = EigenvectorMarkerColour(k);
        marker->DrawSymbol(h, v, 1, &colour);
        port->RGBForeColor(&black);
    }
    port->SetPortIntoAxisDrawnMode(0);
}
