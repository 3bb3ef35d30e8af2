// Formation grids and the steady state of the slices: cell counts that never fall going
// back in time, temperatures against the closed forms of a constant conductivity, and the
// water pressure and stress at the sea floor, also on grids of one cell.
#include "basin/section/Section.h"

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using basin_testing::FixtureText;

class SectionThermalTest : public basin_testing::SectionFixtureTest {
protected:
    // The test area's global data with the changes given, and a section of `well` on it
    // with its history built and decompacted.
    std::unique_ptr<Section> Built(const basin_testing::TextChanges& changes, const std::string& well)
    {
        UseGlobalData(changes);
        auto section = Read(well);
        if (!section) return nullptr;
        EXPECT_GT(section->BuildNonDecompactedGeohistory(), 0);
        EXPECT_EQ(section->CreateInitialDecompactedGeoHistory(), 1);
        EXPECT_EQ(section->BuildTheGrids(), 1);
        return section;
    }
    static std::vector<Formation*> States(Formation* present)
    {
        std::vector<Formation*> states;
        for (Formation* f = present; f; f = f->GetTheNeighbourFormation(EarlierInTime)) states.push_back(f);
        return states;
    }
};

const char* const kThreeLimestones = "WellName: L Easting: 0 Northing: 0\n"
                                     "Formation: A { Bottom: 50 Age: 0 5 Lithology: { Limestone 100 } }\n"
                                     "Formation: B { Bottom: 150 Age: 5 10 Lithology: { Limestone 100 } }\n"
                                     "Formation: C { Bottom: 400 Age: 10 20 Lithology: { Limestone 100 } }\n<EOF>\n";
// The western limestone without pores and with a grain conductivity of 2 W/(m K).
const std::pair<std::string, std::string> kSolidLimestone = {
    "SurfacePorosity: 0.5\n    CompactionCoefficcient_PrKmExp: 0.45\n    GrainconductivityAtRefTemp_W/m*degreeC: 2.9",
    "SurfacePorosity: 0\n    CompactionCoefficcient_PrKmExp: 0.45\n    GrainconductivityAtRefTemp_W/m*degreeC: 2\n"
    "    TCorrectionForGrainConductivity_PrDegree: 0"};

TEST_F(SectionThermalTest, CellsAreNeverFewerInEarlierStates)
{
    auto section = Built({{"MaximumDeltaZ: 25", "MaximumDeltaZ: 10"}}, kThreeLimestones);
    ASSERT_TRUE(section);
    // B: 100 m thick today, spacing 10, at least 5 cells: 11 cells now and before.
    Formation* b = section->GetFormationAtPresentDay("B");
    std::vector<Formation*> states = States(b);
    ASSERT_EQ(states.size(), 2u);   // today and 5 Ma
    for (Formation* f : states) {
        int n = 0;
        double* z = f->GetGridPosArr(&n);
        ASSERT_TRUE(z);
        EXPECT_EQ(n, 11) << f->GetTime();
        double top = 0, bottom = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        const double h = bottom - top > 1e-6 * n ? (bottom - top) / n : 0.1 / n;
        for (int j = 0; j < n; j++) EXPECT_NEAR(z[j], top + (j + 0.5) * h, 1e-9) << f->GetTime() << " " << j;
    }
    int n = 0;
    section->GetYoungestFormationAtPresentDay()->GetGridPosArr(&n);
    EXPECT_EQ(n, 5);   // 50 m in 5 cells is not above the spacing
}

TEST_F(SectionThermalTest, TemperaturesFollowTheHeatFluxThroughTheConductivity)
{
    struct Case {
        const char* heatFlux;
        double gradient;   // °C per metre inside a formation
    };
    for (const Case& c : {Case{"0", 0.0}, Case{"1", 0.02092}}) {
        auto section = Built({kSolidLimestone,
                              {"HeatFlowHistory 3 { 0 60 50 65 100 70 }",
                               std::string("HeatFlowHistory 3 { 0 ") + c.heatFlux + " 50 " + c.heatFlux + " 100 " +
                                   c.heatFlux + " }"}},
                             kThreeLimestones);
        ASSERT_TRUE(section);
        ASSERT_EQ(section->CalculateSteadyStateTemperature(), 1);
        int slices = 0;
        for (Formation* s = section->GetBottomFormationAtPresentDay(); s; s = s->GetTheNeighbourFormation(EarlierInTime)) {
            const double surface = 10 + s->GetTime() / 10;   // 10 °C today, 20 °C at 100 Ma
            ASSERT_DOUBLE_EQ(section->SurfaceTempAt(s->GetTime()), surface);
            double above = surface;
            for (Formation* f = Section::GetTopFormation(s); f; f = f->GetTheNeighbourFormation(Below)) {
                int n = 0;
                double* z = f->GetGridPosArr(&n);
                double* t = f->GetTempArr(&n);
                double top = 0, bottom = 0;
                f->GetFormationTopAndBottom(&top, &bottom);
                EXPECT_NEAR(t[0], above + c.gradient * (z[0] - top), 1e-12) << s->GetTime();
                for (int j = 1; j < n; j++)
                    EXPECT_NEAR(t[j] - t[j - 1], c.gradient * (z[j] - z[j - 1]), 1e-12) << s->GetTime() << " " << j;
                // On to the next formation over half of the way from the last centre.
                above = t[n - 1] + c.gradient * (bottom - z[n - 1]) / 2;
            }
            slices++;
        }
        EXPECT_EQ(slices, 4) << c.heatFlux;

        // The temperature-corrected variant steps a whole cell spacing from the top and
        // from each cell; without a temperature coefficient its conductivity is the same.
        ASSERT_EQ(section->CalculateSteadyStateTemperatureTcorr(), 1);
        double above = 10;
        for (Formation* f = section->GetYoungestFormationAtPresentDay(); f; f = f->GetTheNeighbourFormation(Below)) {
            int n = 0;
            double* z = f->GetGridPosArr(&n);
            double* t = f->GetTempArr(&n);
            const double r = z[1] - z[0];
            EXPECT_NEAR(t[0], above + c.gradient * r, 1e-12);
            for (int j = 1; j < n; j++) EXPECT_NEAR(t[j] - t[j - 1], c.gradient * r, 1e-12) << j;
            above = t[n - 1];
        }
    }
}

TEST_F(SectionThermalTest, ASourceRockHandsItsProfileToItsSourceGrid)
{
    auto section = Built({}, FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    // A step of three nodes in the source rock today, and one bound to the top formation,
    // which is no source rock.
    int ok = 0;
    SourceCarriers source(3, &ok), other(3, &ok);
    Formation* rock = section->GetFormationAtPresentDay("Source");
    Formation* top = section->GetYoungestFormationAtPresentDay();
    for (int j = 0; j < 3; j++) {
        source.LoadPosition(j, 600 + 100 * j);
        other.LoadPosition(j, 100 + 100 * j);
    }
    rock->BindSourceGridToFormation(&source);
    top->BindSourceGridToFormation(&other);
    ASSERT_EQ(section->CalculateSteadyStateTemperature(), 1);
    for (int j = 0; j < 3; j++) {
        EXPECT_NEAR(source.GetTemperature(j), rock->GetTemperature(600 + 100 * j), 1e-9) << j;
        EXPECT_EQ(other.GetTemperature(j), 0) << j;
    }
    // The source's top temperature lies between the last cell above and its first cell.
    int n = 0;
    const double* t = top->GetTempArr(&n);
    EXPECT_GT(source.GetTemperatureAtTopOfSource(), t[n - 1]);
    EXPECT_LT(source.GetTemperatureAtTopOfSource(), rock->GetTempArr(&n)[0]);
    rock->BindSourceGridToFormation(nullptr);
    top->BindSourceGridToFormation(nullptr);
}

TEST_F(SectionThermalTest, PressureAndStressStartFromTheSeaFloor)
{
    struct Case {
        const char* waterDepth;
        int cells;          // with spacing 1e6 the top formation's grid has that many
        double seaFloor;    // bar
    };
    const Case cases[] = {{"0", 5, 1}, {"1000", 5, 101.94}, {"1000", 1, 101.94}};
    for (const Case& c : cases) {
        const std::string w = c.waterDepth;
        auto section = Built({{"WaterDepthHistory 3 { 0 100 10 300 20 200 }",
                               "WaterDepthHistory 3 { 0 " + w + " 10 " + w + " 20 " + w + " }"},
                              {"MaximumDeltaZ: 25", "MaximumDeltaZ: 1e6"}},
                             FixtureText("section_a.txt"));
        ASSERT_TRUE(section);
        // The global data ask for 3 cells at least; a grid of one cell is laid by hand.
        int laid = 0;
        if (c.cells == 1) {
            ASSERT_EQ(section->GetYoungestFormationAtPresentDay()->SetupFormationGrid(1, 1e6, &laid), 1);
        }
        section->CalculateSteadyStateTemperature();
        section->CalculateInitialWaterPressureAndOverburdenStress();
        Formation* top = section->GetYoungestFormationAtPresentDay();
        int n = 0;
        double* z = top->GetGridPosArr(&n);
        ASSERT_EQ(n, c.cells);
        double* t = top->GetTempArr(&n);
        double* pw = top->GetWaterPressureArr(&n);
        double* sv = top->GetOverburdenStressArr(&n);
        // The first centre lies half a cell below the sea floor.
        double expected = 0;
        const double density = Section::NewWaterDensityDz(c.seaFloor, z[0], t[0], &expected);
        EXPECT_NEAR(pw[0], expected, 1e-9) << c.waterDepth << " " << c.cells;
        double stress = 0;
        section->NewGrainDensityDz(c.seaFloor, z[0], density, top->FormationGrainDensity(),
                                   top->FormationGrainThermalExpansivity(), top->FormationGrainCompressibility(),
                                   top->FormationPorosity(z[0]), t[0], &stress);
        EXPECT_NEAR(sv[0], stress, 1e-9) << c.waterDepth << " " << c.cells;
        // Down the column both grow, the stress faster.
        double lastP = 0, lastS = 0;
        for (Formation* f = top; f; f = f->GetTheNeighbourFormation(Below)) {
            double* p = f->GetWaterPressureArr(&n);
            double* s = f->GetOverburdenStressArr(&n);
            for (int j = 0; j < n; j++) {
                EXPECT_GT(p[j], lastP);
                EXPECT_GT(s[j], lastS);
                EXPECT_GT(s[j], p[j]);
                lastP = p[j];
                lastS = s[j];
            }
        }
    }
}

} // namespace
