// Reservoir temperatures, pressures and fluid phases: a water column's temperatures as the
// closed-form sum of its conductivity steps now and at the next state (whose heat flux is
// taken at its own age), the phase states from undersaturated oil to gas only with their
// contacts and per-row values, and the buoyancy of the petroleum columns.
#include "basin/data/FluidCorrelations.h"
#include "basin/data/Formation.h"
#include "basin/reservoir/tests/ReservoirFixture.h"
#include "foundation/numeric/BitMapsAndArrays.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace reservoir_testing;

class ReservoirPressureTemperatureTest : public ReservoirFixtureTest {
protected:
    std::unique_ptr<ReservoirMan> Made(const std::string& text)
    {
        Section* section = BuildWell(text);
        if (!section) return nullptr;
        auto model = CutReservoir(ArgumentsOf(section));
        if (model) EXPECT_EQ(model->CreateReservoirPTData(section, 0), 1) << TakeLog();
        return model;
    }
    static std::string WithGor(const std::string& well, const char* gor)
    {
        return basin_testing::Replace(well, "35 500 0.7", std::string("35 ") + gor + " 0.7");
    }
};

TEST_F(ReservoirPressureTemperatureTest, AWaterColumnSumsItsConductivitySteps)
{
    // A heat flux that changes with age tells the next state's own age from any other.
    UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 1 10 2 100 3 }"}});
    auto model = Made(ReservoirWell());
    ASSERT_TRUE(model);
    const ReservoirGeometry& g = model->GetGeometry();
    const double dy = model->GetDy(), start = model->GetReservoirTime();
    struct State {
        const char* name;
        SingleMatrixPlain* grid;
        double topTemperature, shift, heatFlux;
        bool next;
    };
    const State states[] = {
        {"now", model->GetTemperatureGrid(), g.topTemperature, 0, section_->HeatFluxAt(start), false},
        {"next", model->GetNextTemperatureGrid(), g.nextTopTemperature, g.burialIncrement,
         section_->HeatFluxAt(start - g.stepLength), true},
    };
    ASSERT_NE(section_->HeatFluxAt(start - g.stepLength), section_->HeatFluxAt(start + g.stepLength));
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        // Column 0 holds no petroleum: water conductivity in every cell, half a cell to the
        // first centre, a whole one to each next.
        double t = s.topTemperature;
        for (int r = 0; r < model->GetRows(); r++) {
            ASSERT_FALSE(model->IsPetroleumCell(0, r));
            const double h = r == 0 ? dy / 2 : dy;
            Formation* f = model->GetFormation(model->GetCellFormation(0, r));
            if (s.next) f = f->GetTheNeighbourFormation(LaterInTime);
            const double k = f->FormationConductivity(g.top - g.waterDepth + s.shift + r * dy + h / 2,
                                                      WaterConductivity());
            t += h * s.heatFlux * 4.184 / 100 / k;
            // The grids keep floats.
            EXPECT_NEAR(s.grid->matrix[0][r], t, 2e-7 * t) << r;
        }
    }
    double low[4], high[4];
    ASSERT_EQ(model->GetReservoirMaxMinPT(&low[0], &high[0], &low[1], &high[1], &low[2], &high[2], &low[3], &high[3]),
              1);
    EXPECT_LT(low[0], high[0]);
    EXPECT_GT(low[1], g.topPressure);
}

TEST_F(ReservoirPressureTemperatureTest, TheFluidDecidesEachStructuresPhasesAndContact)
{
    struct Case {
        const char* gor;
        int state;
        int contact1;  // from the first row: −1 none, 0 gas in the first row only, 1 gas in both
    };
    const Case cases[] = {
        {"10", ReservoirOilOnly, -1},
        {"1200", ReservoirGasCapOverOil, 0},
        {"1e6", ReservoirGasOnly, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gor);
        auto model = Made(WithGor(ReservoirWell(2, 20, 10, 0.01, 300), c.gor));
        ASSERT_TRUE(model);
        for (int structure : {1, 2}) {
            SCOPED_TRACE(structure);
            EXPECT_EQ(model->GetPhaseState(structure), c.state);
            int first = 0, last = 0, contact = 0;
            model->GetStructureRows(structure, &first, &last, &contact);
            if (c.state == ReservoirOilOnly) EXPECT_EQ(contact, -1);
            if (c.state == ReservoirGasOnly) EXPECT_EQ(contact, last);
            if (structure == 1) EXPECT_EQ(contact, c.contact1 < 0 ? -1 : first + c.contact1);
            for (int r = first; r <= last; r++) {
                const bool gas = r <= contact;
                EXPECT_EQ(model->GetRowDensity(structure, r - first),
                          gas ? model->GetGasDensity(structure) : model->GetOilDensity(structure))
                    << r;
            }
            double f[4];
            model->GetPhaseFractions(structure, f);
            EXPECT_NEAR(f[0] + f[2], c.state == ReservoirGasOnly ? 0 : 1, 1e-12);
            EXPECT_NEAR(f[1] + f[3], c.state == ReservoirOilOnly ? 0 : 1, 1e-12);
        }
        if (c.state == ReservoirOilOnly) EXPECT_EQ(model->GetOilVolumeFraction(1), 1);
        if (c.state == ReservoirGasOnly) EXPECT_EQ(model->GetOilVolumeFraction(1), 0);
        if (c.state == ReservoirGasCapOverOil) {
            EXPECT_GT(model->GetOilVolumeFraction(1), 0);
            EXPECT_LT(model->GetOilVolumeFraction(1), 1);
            EXPECT_LT(model->GetGasDensity(1), model->GetOilDensity(1));
        }
    }
}

TEST_F(ReservoirPressureTemperatureTest, PetroleumColumnsAddTheirBuoyancy)
{
    // Structure 1 (rows 4 and 5) with a gas cap in row 4: the oil row is lifted by its half
    // cell of oil, the gas row by the oil column below it and its own half and a half of gas.
    auto model = Made(WithGor(ReservoirWell(2, 20, 10, 0.01, 300), "1200"));
    ASSERT_TRUE(model);
    int first = 0, last = 0, contact = 0;
    model->GetStructureRows(1, &first, &last, &contact);
    ASSERT_EQ(first, 4);
    ASSERT_EQ(last, 5);
    ASSERT_EQ(contact, 4);
    int ok = 0;
    SingleMatrixPlain added(model->GetColumns(), model->GetRows(), &ok);
    ASSERT_EQ(ok, 1);
    for (int c = 0; c < model->GetColumns(); c++)
        for (int r = 0; r < model->GetRows(); r++) added.matrix[c][r] = 0;
    model->CorrectMainFluidPhasePressure(&added);
    const double dy = model->GetDy(), oil = model->GetOilDensity(1), gas = model->GetGasDensity(1);
    const double spill = model->GetGeometry().spillX1;
    for (int c = 0; c < model->GetColumns(); c++)
        for (int r = 0; r < model->GetRows(); r++) {
            const double x = model->GetGeometry().left + (c + 0.5) * model->GetDx();
            double expected = 0;
            if (model->IsPetroleumCell(c, r) && x <= spill)
                expected = r == 5 ? 0.5 * dy * (1 - oil) * 0.1 : dy * (1 - oil) * 0.1 + 0.5 * dy * (1 - gas) * 0.1;
            if (model->IsPetroleumCell(c, r) && x > spill) EXPECT_GT(added.matrix[c][r], 0);
            if (x <= spill) EXPECT_NEAR(added.matrix[c][r], expected, 1e-6 * (1 + expected)) << c << " " << r;
        }
}

} // namespace
