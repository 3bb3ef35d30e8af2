// Formations: decompaction under the exponential porosity-depth law.
//
// The solid thickness of a layer between zt and zb is S = (zb − zt) − k·(e^(−c·zt) −
// e^(−c·zb)), k = φ0/c. Moving a layer keeps S: Newton's iteration finds the base of the
// moved layer. Without compaction (|c| below 1e-12) the law's limit serves: S = (1 − φ0)·
// (zb − zt), a moved layer keeps its thickness; a layer of no solids (φ0 = 1) has no
// thickness to find and answers as an iteration that did not converge.
#include "basin/data/Formation.h"

#include "foundation/platform/PlatformUtilities.h"
#include "foundation/platform/StringTables.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kWithoutCompaction = 1e-12;

} // namespace

double Formation::SolidThickness(double top, double bottom) const
{
    const double phi0 = Data().surfacePorosity, c = Data().compaction;
    if (std::fabs(c) < kWithoutCompaction) return (1 - phi0) * (bottom - top);
    const double k = phi0 / c;
    return (bottom - top) - k * (std::exp(-c * top) - std::exp(-c * bottom));
}

double Formation::TopLayerSolidHeight() const
{
    return SolidThickness(top_, bottom_);
}

bool Formation::NewtonMovedBase(double newTop, double solid, double thickness, double tolerance, int maxIterations,
                                int* iterations, double* base) const
{
    const double phi0 = Data().surfacePorosity, c = Data().compaction;
    if (std::fabs(c) < kWithoutCompaction) {
        if (iterations) *iterations = phi0 < 1 ? 1 : maxIterations + 1;
        *base = newTop + thickness;
        return phi0 < 1;
    }
    // g(z) = S(newTop, z) − solid, as k·e^(−c·z) + z − E − newTop.
    const double k = phi0 / c;
    const double target = solid + k * std::exp(-c * newTop);
    double z = newTop + thickness;
    for (int j = 1; j <= maxIterations; j++) {
        const double g = k * std::exp(-c * z) + z - target - newTop;
        if (std::fabs(g) < tolerance) {
            if (iterations) *iterations = j;
            *base = z;
            return true;
        }
        z -= g / (1 - c * k * std::exp(-c * z));
    }
    if (iterations) *iterations = maxIterations + 1;
    return false;
}

int Formation::DecompactFormExponentialNew(double oldTop, double oldBottom, double tolerance, int maxIterations,
                                           int* iterations)
{
    // Hung from its present top with the thickness it has at its greatest burial.
    double base = 0;
    if (!NewtonMovedBase(deepestTop_, SolidThickness(oldTop, oldBottom), oldBottom - oldTop, tolerance,
                         maxIterations, iterations, &base))
        return RETURNZERO(g_str(3), g_str(2), 0);
    bottom_ = top_ + (base - deepestTop_);
    return 1;
}

int Formation::DecompactFormExponential(double oldTop, double oldBottom, double tolerance, int maxIterations,
                                        int* iterations)
{
    double base = 0;
    if (!NewtonMovedBase(top_, SolidThickness(oldTop, oldBottom), oldBottom - oldTop, tolerance, maxIterations,
                         iterations, &base))
        return RETURNZERO(g_str(1), g_str(2), 0);
    bottom_ = base;
    return 1;
}

int Formation::DecompactFormLinear(double, double, double, int maxIterations, int* iterations)
{
    if (iterations) *iterations = maxIterations + 1;
    return RETURNZERO(g_str(0), "?", 0);
}

int Formation::DecompactTheFormation(double oldTop, double oldBottom)
{
    const int law = Data().compactionLaw;
    if (law != 8 && law != 9) return law;
    int iterations = 0;
    return DecompactFormExponentialNew(oldTop, oldBottom, 0.001, 100, &iterations);
}

double Formation::DecompactedThicknessExponentialNew(double newTop, double oldTop, double oldThickness,
                                                     double tolerance, int maxIterations, int* iterations)
{
    double base = 0;
    if (!NewtonMovedBase(newTop, SolidThickness(oldTop, oldTop + oldThickness), oldThickness, tolerance,
                         maxIterations, iterations, &base))
        return 0;
    return base;
}

double Formation::DecompactedThicknessNew(double newTop, double oldTop, double oldThickness)
{
    const int law = Data().compactionLaw;
    if (law != 8 && law != 9) return std::numeric_limits<double>::quiet_NaN();
    int iterations = 0;
    const double z = DecompactedThicknessExponentialNew(newTop, oldTop, oldThickness, 0.001, 100, &iterations);
    return iterations > 100 ? -10000 : z;
}

double Formation::TopLayerThickness(double solidHeight) const
{
    const double phi0 = Data().surfacePorosity, c = Data().compaction;
    if (std::fabs(c) < kWithoutCompaction) return phi0 < 1 ? solidHeight / (1 - phi0) : 1000;
    const double k = phi0 / c;
    double t = solidHeight;
    for (int step = 0; step < 99; step++) {
        const double f = t - k + k * std::exp(-c * t) - solidHeight;
        if (std::fabs(f) < 1e-7) return t;
        t -= f / (1 - c * k * std::exp(-c * t));
    }
    return 1000;
}
