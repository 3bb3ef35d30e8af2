/*
 * Tabulates porosity against depth for two pore pressures, one hydrostatic throughout and one that
 * climbs above it below 2.5 km, and appends the table to a text file. Each row derives the
 * lithostatic stress and the pore pressure from the depth and puts them through one exponential
 * law. Five pressure coefficients are compared: four constants, and one that depends on the
 * porosity itself and so needs iteration.
 */
#include "basin/data/PorosityModel.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlainTextFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kPorosityFixedPointRounds = 10000;

// phi = phi0·exp(−c·(S − (1 − (1 − phi)⁴)·u)) from `start` until two iterates are within
// 1e-9; the last iterate.
double PorosityFixedPoint(double phi0, double c, double stress, double pore, double start, double depthMetres)
{
    // Porosity stands on both sides of the equation, so each round feeds the last value back in.
    // The coefficient falls with it: 0.5 gives 0.9375, 0.2 gives 0.5904.
    double phi = start;
    for (int round = 0; round < kPorosityFixedPointRounds; round++) {
        const double next = phi0 * std::exp(-c * (stress - (1 - std::pow(1 - phi, 4)) * pore));
        if (std::fabs(phi - next) <= 1e-9) return next;
        phi = next;
    }
    char text[96];
    std::snprintf(text, sizeof text, "CalcPorosity: no convergence at depth %g#", depthMetres);
    SendCharMessage(text);
    return phi;
}

} // namespace

double hydrostaticp(double z) { return z; }
double lithostaticp(double z) { return 2.25 * z; }
double effectivestress(double totalStress, double a, double b) { return totalStress - a * b; }
double getalpha(double porosity, double exponent) { return 1 - std::pow(1 - porosity, exponent); }

void CalcPorosity(double phi0, double c, double)
{
    int ok = 0;
    NewPlainASCIIFileAppendobject file("PorosityModel.txt", &ok);
    file.WriteString("phi1\tphi2\tphi3\tphi4\tphi5\tphi6\tphi7\tphi8\tphi9\tphi10\tdiff1\tdiff2\tdiff3\tdiff4\tdiff5\tdepth");
    file.WriteCR();
    // Running minima: porosity never grows with depth.
    double m3 = UNDEFINED_VALUE, m4 = UNDEFINED_VALUE, m6 = UNDEFINED_VALUE, m8 = UNDEFINED_VALUE,
           m10 = UNDEFINED_VALUE;
    double z = 0.5;
    for (int row = 0; row < 46; row++, z += 0.1) {
        const double stress = lithostaticp(z);
        auto at = [&](double k, double pore) { return phi0 * std::exp(-c * (stress - k * pore)); };
        const double phi1 = at(1, z), phi5 = at(0.5, z), phi7 = at(0.75, z), phi9 = at(0.875, z);
        const double phi2 = PorosityFixedPoint(phi0, c, stress, z, phi1, z * 1000);
        double u;
        // At 2.8 km the stress is 6.3, so u = 0.6 × 5.04 + 0.4 × 2.8 = 4.144. The ramp meets its
        // neighbours at both ends, so rounding in the summed z causes no jump.
        if (z < 2.5)
            u = z;
        else if (z < 3)
            u = (2 * z - 5) * 0.8 * stress + (6 - 2 * z) * z;   // hydrostatic at 2.5 km to 0.8 S at 3 km
        else
            u = 0.8 * stress;
        const double q1 = at(1, u), q5 = at(0.5, u), q7 = at(0.75, u), q9 = at(0.875, u);
        const double q = PorosityFixedPoint(phi0, c, stress, u, q1, z * 1000);
        // S − u drops from 3.125 at 2.5 km to 1.35 at 3 km, which would let the computed porosity
        // rise again.
        m3 = std::min(m3, q1);
        m4 = std::min(m4, q);
        m6 = std::min(m6, q5);
        m8 = std::min(m8, q7);
        m10 = std::min(m10, q9);
        // The order must match the column titles written above.
        const double values[] = {phi1,      phi2,      m3,        m4,        phi5,      m6,
                                 phi7,      m8,        phi9,      m10,       m3 - phi1, m4 - phi2,
                                 m6 - phi5, m8 - phi7, m10 - phi9, z * 1000};
        const int n = sizeof values / sizeof values[0];
        for (int k = 0; k < n; k++) {
            file.WriteDFP(values[k]);
            if (k + 1 < n) file.WriteString("\t");
        }
        file.WriteCR();
    }
}
