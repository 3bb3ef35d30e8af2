// The diffusion solvers: two discrete modes decaying as the closed form says, varying
// diffusivities against an independent banded solve (scripts/oracles/reservoir_diffusion.py), the summed
// concentration kept when nothing leaves through the top and bottom, calls that run no
// sub-step, the partition rules between gas cap, oil leg and water, and a failing solve
// leaving petroleum cells with petroleum-phase values.
#include "basin/reservoir/tests/ReservoirFixture.h"
#include "basin/reservoir/tests/oracle/ReservoirDiffusion.inc"
#include "foundation/numeric/BitMapsAndArrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace reservoir_testing;
using std::numbers::pi;

class ReservoirSolversTest : public ReservoirFixtureTest {
protected:
    static void Fill(SingleMatrixPlain* grid, int columns, int rows, float value)
    {
        for (int c = 0; c < columns; c++)
            for (int r = 0; r < rows; r++) grid->matrix[c][r] = value;
    }
};

TEST_F(ReservoirSolversTest, TwoDiscreteModesDecayAsTheClosedForm)
{
    // Uniform κ, no petroleum: s(iz) is a mode of the depth operator with its zero ghosts,
    // q(ix) one of the across operator with its closed walls. One pair of half-steps takes the
    // first mode by g0 = (1 − Eμ)/(1 + Eμ), the second by g1 = g0 (1 − Fν)/(1 + Fν); a
    // sub-step runs two pairs.
    struct Grid {
        int nx, nz, substeps;
    };
    for (const Grid& grid : {Grid{12, 9, 3}, Grid{40, 30, 2}}) {
        SCOPED_TRACE(grid.nx);
        int ok = 0;
        ReservoirMan model(&ok);
        const double dx = 100, dy = 50, kappa = 1e-7, interval = 0.01;
        ASSERT_EQ(model.MakeSolverGrid(grid.nx, grid.nz, dx, dy), 1);
        Fill(model.GetPressureGrid(), grid.nx, grid.nz, float(kappa));
        Fill(model.GetTemperatureGrid(), grid.nx, grid.nz, float(kappa));
        const double k = float(kappa);
        auto s = [&](int iz) { return std::sin(pi * (iz + 1) / (grid.nz + 1)); };
        auto q = [&](int ix) { return std::cos(pi * (ix + 0.5) / grid.nx); };
        double s0 = 0;
        for (int ix = 0; ix < grid.nx; ix++)
            for (int iz = 0; iz < grid.nz; iz++) {
                model.SetConcentration(ix, iz, s(iz) * (1 + 0.5 * q(ix)));
                s0 += model.GetConcentration(ix, iz);
            }
        double balance = -1;
        ASSERT_EQ(model.ADISolveNew(interval, grid.substeps, &balance), 1);
        const double dt = interval * 3.1536e13 / grid.substeps;
        const double E = dt / (4 * dy * dy), F = dt / (4 * dx * dx);
        const double mu = 4 * k * std::pow(std::sin(pi / (2 * (grid.nz + 1))), 2);
        const double nu = 4 * k * std::pow(std::sin(pi / (2 * grid.nx)), 2);
        const double g0 = (1 - E * mu) / (1 + E * mu), g1 = g0 * (1 - F * nu) / (1 + F * nu);
        const double a0 = std::pow(g0, 2 * grid.substeps), a1 = std::pow(g1, 2 * grid.substeps);
        ASSERT_LT(a0, 0.99);  // the modes do decay
        double s1 = 0;
        for (int ix = 0; ix < grid.nx; ix++)
            for (int iz = 0; iz < grid.nz; iz++) {
                const double expected = a0 * s(iz) + 0.5 * a1 * s(iz) * q(ix);
                EXPECT_NEAR(model.GetConcentration(ix, iz), expected, 1e-12 * std::fabs(expected)) << ix << " " << iz;
                s1 += expected;
            }
        EXPECT_NEAR(balance, std::fabs(s0 - s1) / (grid.nx * grid.nz), 1e-12 * balance);
    }
}

TEST_F(ReservoirSolversTest, VaryingDiffusivitiesMatchAnIndependentSolve)
{
    const int nx = kDiffusionShape[0], nz = kDiffusionShape[1], count = kDiffusionShape[2];
    int ok = 0;
    ReservoirMan model(&ok);
    ASSERT_EQ(model.MakeSolverGrid(nx, nz, kDiffusionDx, kDiffusionDy), 1);
    for (int ix = 0; ix < nx; ix++)
        for (int iz = 0; iz < nz; iz++) {
            const int k = ix * nz + iz;
            model.GetPressureGrid()->matrix[ix][iz] = float(kDiffusionDz[k]);
            model.GetTemperatureGrid()->matrix[ix][iz] = float(kDiffusionDxs[k]);
            model.SetConcentration(ix, iz, kDiffusionStart[k]);
        }
    double balance = 0;
    ASSERT_EQ(model.ADISolveNew(kDiffusionInterval, count, &balance), 1);
    for (int ix = 0; ix < nx; ix++)
        for (int iz = 0; iz < nz; iz++) {
            const double expected = kDiffusionEnd[ix * nz + iz];
            EXPECT_NEAR(model.GetConcentration(ix, iz), expected, 1e-12 * expected) << ix << " " << iz;
        }
    EXPECT_GT(balance, 0);
}

TEST_F(ReservoirSolversTest, SideWallsKeepWhatTheTopAndBottomDoNotLetOut)
{
    // Vertical diffusivity 0 everywhere: no ghost takes anything, the walls keep the rest.
    int ok = 0;
    ReservoirMan model(&ok);
    ASSERT_EQ(model.MakeSolverGrid(12, 9, 100, 50), 1);
    double sum = 0;
    for (int ix = 0; ix < 12; ix++)
        for (int iz = 0; iz < 9; iz++) {
            model.GetTemperatureGrid()->matrix[ix][iz] = float(1e-9 * (1 + 0.3 * ((ix * 7 + iz * 3) % 5)));
            model.SetConcentration(ix, iz, 1 + ((ix * 5 + iz * 11) % 7));
            sum += model.GetConcentration(ix, iz);
        }
    double balance = 0;
    ASSERT_EQ(model.ADISolveNew(0.05, 4, &balance), 1);
    double after = 0;
    for (int ix = 0; ix < 12; ix++)
        for (int iz = 0; iz < 9; iz++) after += model.GetConcentration(ix, iz);
    EXPECT_NEAR(after, sum, 1e-12 * sum);
    EXPECT_NE(model.GetConcentration(0, 0), 1.0);  // something moved

    // No sub-step: a count of 0, a negative interval; an interval of 0 steps without change.
    const double kept = model.GetConcentration(3, 4);
    for (auto [interval, count] : {std::pair{0.05, 0}, std::pair{-1.0, 3}, std::pair{0.0, 3}}) {
        balance = -1;
        EXPECT_EQ(model.ADISolveNew(interval, count, &balance), 1);
        EXPECT_EQ(balance, 0);
        EXPECT_EQ(model.GetConcentration(3, 4), kept);
        EXPECT_EQ(model.ADISolve(interval, count, &balance), 1);
        EXPECT_EQ(model.GetConcentration(3, 4), kept);
    }
}

TEST_F(ReservoirSolversTest, GasCapAndOilLegExchangeOnlyOutOfEquilibrium)
{
    // The two-fold well with a gas cap in row 4 over an oil leg in row 5 of structure 1.
    Section* section = BuildWell(basin_testing::Replace(ReservoirWell(2, 20, 10, 0.01, 300), "35 500 0.7", "35 1200 0.7"));
    ASSERT_TRUE(section);
    auto model = CutReservoir(ArgumentsOf(section));
    ASSERT_TRUE(model);
    ASSERT_EQ(model->CreateReservoirPTData(section, 0), 1);
    int first = 0, last = 0, contact = 0;
    model->GetStructureRows(1, &first, &last, &contact);
    ASSERT_EQ(contact, 4);
    int ix = 0;
    while (!(model->IsPetroleumCell(ix, 4) && model->IsPetroleumCell(ix, 5))) ix++;
    const double x = model->GetGeometry().left + (ix + 0.5) * model->GetDx();
    double f[4];
    model->GetPhaseFractions(1, f);
    const double e = model->GetRowDensity(1, 0) * f[3] / (model->GetRowDensity(1, 1) * f[2]);
    struct Case {
        const char* name;
        double gas, oil, factor;  // the concentrations, the share of the plain value
    };
    const Case cases[] = {
        {"at equilibrium", e, 1, 0},
        {"a deviation of 1", 2 * (1 + e), 2, 1},
        {"half out", 1.5 * e, 1, 0.5 * e < 1 ? 0.5 * e : 1},
        {"empty oil leg", 1, 0, 1},
        {"both empty", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->SetConcentration(ix, 4, c.gas);
        model->SetConcentration(ix, 5, c.oil);
        EXPECT_NEAR(model->CorrectDFugacity(ix, 5, ix, 4, 2e-9, x), c.factor * 2e-9, 1e-12 * 2e-9);
    }
    // Water beside petroleum: nothing in the petroleum pass; water beside water: the plain value.
    EXPECT_EQ(model->CorrectDFugacity(ix, 3, ix, 4, 2e-9, x), 0);
    EXPECT_EQ(model->CorrectDFugacity(0, 3, 0, 4, 2e-9, model->GetGeometry().left), 2e-9);
}

TEST_F(ReservoirSolversTest, AFailedWaterPassLeavesPetroleumValues)
{
    Section* section = BuildWell(ReservoirWell());
    ASSERT_TRUE(section);
    auto model = CutReservoir(ArgumentsOf(section));
    ASSERT_TRUE(model);
    ASSERT_EQ(model->CreateReservoirPTData(section, 0), 1);
    model->SetDiffuserMolweight(16.04);
    const int nx = model->GetColumns(), nz = model->GetRows();
    // An interval whose depth factor E is a power of two, so that a top-left diffusivity of
    // −1/(2E) makes the first pivot exactly 0 (1 + E·z + E·z).
    const double dy = model->GetDy();
    double interval = std::ldexp(1.0, 20) * 4 * dy * dy / 3.1536e13, e = 0;
    for (int tries = 0; tries < 200; tries++) {
        e = interval * 3.1536e13 / 1 / (4 * dy * dy);
        if (e == std::ldexp(1.0, 20)) break;
        interval = std::nextafter(interval, e > std::ldexp(1.0, 20) ? 0.0 : 1.0);
    }
    ASSERT_EQ(e, std::ldexp(1.0, 20));
    Fill(model->GetPressureGrid(), nx, nz, 1e-9f);
    Fill(model->GetTemperatureGrid(), nx, nz, 1e-9f);
    model->GetPressureGrid()->matrix[0][0] = model->GetPressureGrid()->matrix[0][1] = float(-0.5 / e);
    for (int c = 0; c < nx; c++)
        for (int r = 0; r < nz; r++) model->SetConcentration(c, r, model->IsPetroleumCell(c, r) ? 0.7 : 0.001);
    double balance = 0;
    TakeLog();
    EXPECT_EQ(model->ADISolveNew(interval, 1, &balance), 0);
    for (int c = 0; c < nx; c++)
        for (int r = 0; r < nz; r++)
            if (model->IsPetroleumCell(c, r)) EXPECT_EQ(model->GetConcentration(c, r), 0.7) << c << " " << r;
}

} // namespace
