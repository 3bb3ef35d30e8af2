// The water correlations against the IAPWS formulations and the iterative fluid solvers
// against roots found by brentq (scripts/oracles/basin_water.py, basin_fluids.py).
#include "basin/data/FluidComposition.h"
#include "basin/data/FluidCorrelations.h"
#include "basin/data/SourceMassBalance.h"

#include "basin/data/tests/oracle/BasinFluids.inc"
#include "basin/data/tests/oracle/BasinWater.inc"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

// Relative difference of a value from its reference.
double RelativeToWater(double value, double reference)
{
    return std::fabs(value - reference) / std::fabs(reference);
}

// Each row within the tolerance; rows whose reference is at least `wideFrom` (for the
// water volume: the light supercritical corner) within `wide`.
template <size_t N>
void ExpectWaterRows(const double (&rows)[N], double (*correlation)(double t, double p), double tolerance,
                     const char* what, double wideFrom = HUGE_VAL, double wide = 0)
{
    for (size_t k = 0; k + 2 < N; k += 3) {
        const double t = rows[k], p = rows[k + 1];
        const double allowed = rows[k + 2] >= wideFrom ? wide : tolerance;
        EXPECT_LT(RelativeToWater(correlation(t, p), rows[k + 2]), allowed) << what << " at " << t << " °C, " << p << " bar";
    }
}

double ViscosityAt(double t, double) { return GetWaterViscosity(t); }
double DensityAt(double t, double p) { return GetWaterDensity(p, t); }
double VolumeAt(double t, double p) { return specific_volume_of_water(p, t); }

TEST(FluidOracle, WaterViscosityAndDensityFollowTheFormulationBelowBoiling)
{
    ExpectWaterRows(kWaterViscosityCool, ViscosityAt, 0.006, "viscosity");
    ExpectWaterRows(kWaterViscosityHot, ViscosityAt, 0.035, "viscosity");
    ExpectWaterRows(kWaterDensityCool, DensityAt, 0.011, "density");
    ExpectWaterRows(kWaterDensityHot, DensityAt, 0.025, "density");
    // The mass balance repeats the density formula along its maturation path.
    SourceMassBalance rock(500, 5, 0.1, 0.2, 0.05, 2, 0.8);
    for (size_t k = 0; k < std::size(kWaterDensityPath) / 3; k++) {
        const double tr = 0.25 * k;
        EXPECT_NEAR(rock.GetTemp(tr), kWaterDensityPath[3 * k], 1e-9);
        EXPECT_LT(RelativeToWater(rock.GetWdensity(tr), kWaterDensityPath[3 * k + 2]), 0.025) << tr;
    }
    // Above 150 °C the simple forms drift from the formulation; recorded, not asserted.
    for (size_t k = 0; k < std::size(kWaterViscosityDrift); k += 3) {
        char key[64];
        std::snprintf(key, sizeof key, "drift_%g_C_percent", kWaterViscosityDrift[k]);
        const double v = 100 * RelativeToWater(GetWaterViscosity(kWaterViscosityDrift[k]), kWaterViscosityDrift[k + 2]);
        const double d = 100 * RelativeToWater(GetWaterDensity(kWaterDensityDrift[k + 1], kWaterDensityDrift[k]),
                                               kWaterDensityDrift[k + 2]);
        char value[64];
        std::snprintf(value, sizeof value, "viscosity %.2f, density %.2f", v, d);
        ::testing::Test::RecordProperty(key, value);
    }
}

TEST(FluidOracle, WaterVolumePolynomialFollowsTheFormulationToTenKilobars)
{
    // Where the water is lighter than 0.5 g/cm³ (1 kbar from 600 °C, 2 kbar at 1000 °C) the
    // polynomial's own fit swings by up to 4 %; everywhere else it holds 1 % (1.5 % above
    // 900 °C), which a mistyped coefficient of either table would break.
    ExpectWaterRows(kWaterVolumeLow, VolumeAt, 0.01, "specific volume", 2, 0.045);
    ExpectWaterRows(kWaterVolumeHigh, VolumeAt, 0.015, "specific volume", 2, 0.025);
}

TEST(FluidOracle, DeviationFactorMatchesTheRootOfItsEquation)
{
    // The iteration stops on an absolute residual, so Z = A / y is as exact, relative to
    // itself, as the tolerance over the reduced density: at reduced pressure 0.01 (y about
    // 1e-4) a tolerance of 1e-12 gives 1e-8.
    FluidComposition fluid("Dummy", 0);
    for (size_t k = 0; k < std::size(kDeviationFactor); k += 3) {
        const double ppr = kDeviationFactor[k], tpr = kDeviationFactor[k + 1], reference = kDeviationFactor[k + 2];
        double z = 0, y = 0;
        const int steps = fluid.GetZfactor0(ppr, 1 / tpr, 1e-12, &z, &y);
        EXPECT_LT(steps, 101) << ppr << " " << tpr;
        EXPECT_NEAR(z, reference, 1e-8 * reference) << "Ppr " << ppr << ", Tpr " << tpr;
        if (ppr == 0.01) {
            // Nearly ideal; closest to the critical temperature (0.997 at 1.05) the least.
            EXPECT_NEAR(z, 1, tpr >= 1.5 ? 0.002 : 0.004);
        }
    }
}

TEST(FluidOracle, SaturationRatioMatchesTheRootOfTheBubblePoint)
{
    FluidComposition fluid("Dummy", 0);
    for (size_t k = 0; k < std::size(kSaturationRatio); k += 5) {
        const double gg = kSaturationRatio[k], rho = kSaturationRatio[k + 1], t = kSaturationRatio[k + 2],
                     p = kSaturationRatio[k + 3], root = kSaturationRatio[k + 4];
        double mass = 0, gor = 0;
        ASSERT_EQ(fluid.GetGORAtPTMassMassNew(gg, rho, t, p, &mass, &gor), 1) << k;
        const double psi = kPsiPerBar * p;
        const bool closeInPressure = std::fabs(fluid.SaturationBubblePointPressureGlasoe(gor, gg, rho, t) - psi) < 0.1;
        const bool closeInRatio = std::fabs(gor - root) <= 0.001 * root;
        EXPECT_TRUE(closeInPressure || closeInRatio) << "ratio " << gor << " against " << root;
    }
}

} // namespace
