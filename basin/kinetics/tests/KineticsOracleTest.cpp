// Kinetic steps against closed-form isothermal conversion and quadrature of the rate
// integral along linear heating (scripts/oracles/basin_kinetics.py).
#include "basin/kinetics/Kinetics.h"

#include "basin/kinetics/tests/oracle/BasinKinetics.inc"

#include <gtest/gtest.h>

#include <iterator>

namespace {

TEST(KineticsOracle, AShortOrIsothermalStepIsTheConversionAlongItsPath)
{
    // The sub-steps keep the middle rule's error below 4e-6 relative.
    for (size_t k = 0; k < std::size(kIsothermalSteps); k += 8) {
        const double* r = kIsothermalSteps + k;
        Kinetics set("Iso", 1);
        set.AddParameters(r[0], r[1], r[2]);
        set.InitNewCalculations();
        double tr = 0, rate = 0;
        set.CalculateNewTr2(r[3], r[4], r[5], r[6], &tr, &rate);
        EXPECT_NEAR(tr, r[7], (r[5] == r[6] ? 1e-13 : 4e-6) * r[7]) << "row " << k / 8;
    }
}

TEST(KineticsOracle, LinearHeatingMatchesTheIntegratedRate)
{
    // Every sub-step within 4e-6 relative, so the whole history too.
    for (size_t k = 0; k < std::size(kLinearHeating); k += 8) {
        const double* r = kLinearHeating + k;
        Kinetics set("Heat", 1);
        set.AddParameters(1, r[0], r[1]);
        set.InitNewCalculations();
        const int steps = static_cast<int>(r[6]);
        double tr = 0, rate = 0;
        for (int s = 0; s < steps; s++) {
            const double t1 = r[2] + (r[3] - r[2]) * s / steps, t2 = r[2] + (r[3] - r[2]) * (s + 1) / steps;
            const double T1 = r[4] + (r[5] - r[4]) * s / steps, T2 = r[4] + (r[5] - r[4]) * (s + 1) / steps;
            set.CalculateNewTr2(t1, t2, T1, T2, &tr, &rate);
        }
        EXPECT_NEAR(tr, r[7], 4e-6 * r[7]) << "row " << k / 8;
    }
}

} // namespace
