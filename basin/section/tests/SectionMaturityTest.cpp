// Transformation ratio and vitrinite reflectance of every cell: an isothermal section
// against the closed form of its reactions, the start states at 0, the "Default" set for
// an unknown name, the reference set missing, and a state with fewer cells than the start.
#include "basin/section/Section.h"

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/kinetics/Kinetics.h"
#include "basin/testing/SectionFixture.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using basin_testing::FixtureText;

class SectionMaturityTest : public basin_testing::SectionFixtureTest {
protected:
    // The test well on the test area with `changes` made to the global data, built up to
    // its temperatures, refined to time steps of 1 Ma when asked.
    std::unique_ptr<Section> Heated(const std::vector<std::pair<std::string, std::string>>& changes,
                                    bool refined = true)
    {
        // Every occurrence: the two kerogen objects carry the same sets.
        UseGlobalData(changes, true);
        auto section = Read(FixtureText("section_a.txt"));
        if (!section) return nullptr;
        EXPECT_GT(section->BuildNonDecompactedGeohistory(), 0);
        EXPECT_EQ(section->CreateInitialDecompactedGeoHistory(), 1);
        if (refined) {
            EXPECT_EQ(section->EnshureRequiredResolution(1e9, 1), 1);
        }
        EXPECT_EQ(section->BuildTheGrids(), 1);
        EXPECT_EQ(section->CalculateSteadyStateTemperature(), 1);
        return section;
    }
    // Σ fᵢ (1 − exp(−Aᵢ exp(−Eᵢ/(R T)) t)) of a set held at T (°C) for `ma` million years.
    static double IsothermalTr(Kinetics* k, double celsius, double ma)
    {
        double tr = 0;
        for (int i = 0; i < k->GetNumParDefined(); i++) {
            double f = 0, e = 0, a = 0;
            k->GetKineticParameterNo(i, &f, &e, &a);
            tr += f * (1 - std::exp(-a * std::exp(-e / (1.987 * (celsius + 273.15))) * ma * 3.1536e13));
        }
        return tr;
    }
};

const std::vector<std::pair<std::string, std::string>> kAt120 = {
    {"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 0 50 0 100 0 }"},
    {"SurfaceTemperature 2 { 0 10 100 20 }", "SurfaceTemperature 2 { 0 120 100 120 }"}};

TEST_F(SectionMaturityTest, AnIsothermalSectionMaturesAsItsReactionsInClosedForm)
{
    auto section = Heated(kAt120);
    ASSERT_TRUE(section);
    ASSERT_EQ(section->CalculateTrForAllFormations(), 1) << TakeLog();
    ASSERT_EQ(section->CalculateVitriniteReflectanceForAllFormations(), 1) << TakeLog();
    Kinetics* standard = section->GetKineticsDataBase()->GetDataSet("Default");
    Kinetics* reference = section->GetKineticsDataBase()->GetDataSet("BurnhamAndBraun");
    ASSERT_TRUE(standard && reference);
    // The source names "Default"; the base names none and falls back to it.
    for (const char* name : {"Source", "Base"}) {
        Formation* present = section->GetFormationAtPresentDay(name);
        Formation* start = Section::GetFirstInChain(present)->GetTheNeighbourFormation(LaterInTime);
        int states = 0;
        for (Formation* f = start; f; f = f->GetTheNeighbourFormation(LaterInTime), states++) {
            int n = 0;
            double* tr = f->GetTrArr(&n);
            double* ro = f->GetReflectanceArr(&n);
            const double ma = start->GetTime() - f->GetTime();
            const double expected = IsothermalTr(standard, 120, ma);
            const double expectedRo = f == start ? 0 : std::exp(3.5 * IsothermalTr(reference, 120, ma) - 1.6);
            for (int j = 0; j < n; j++) {
                ASSERT_NEAR(tr[j], expected, 1e-12) << name << " " << f->GetTime() << " " << j;
                ASSERT_NEAR(ro[j], expectedRo, 1e-12) << name << " " << f->GetTime() << " " << j;
            }
        }
        EXPECT_GE(states, 4) << name;
    }
    int n = 0;
    EXPECT_GT(section->GetBottomFormationAtPresentDay()->GetTrArr(&n)[0], 0.01);
}

TEST_F(SectionMaturityTest, ReflectanceNeedsItsReferenceSet)
{
    auto changes = kAt120;
    changes.push_back({"KineticParameters: BurnhamAndBraun", "KineticParameters: Other"});
    auto section = Heated(changes);
    ASSERT_TRUE(section);
    TakeLog();
    EXPECT_EQ(section->CalculateVitriniteReflectanceForAllFormations(), 0);
    const std::string log = TakeLog();
    EXPECT_NE(log.find("Section::CalculateVitriniteReflectanceForAllFormations"), std::string::npos) << log;
    EXPECT_NE(log.find("find the BurnhamAndBraun kinetic pararameter set in the database"), std::string::npos) << log;
    EXPECT_EQ(section->CalculateTrForAllFormations(), 1);
}

TEST_F(SectionMaturityTest, AStateWithFewerCellsFollowsTheStartCellsByDepth)
{
    auto section = Heated({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 2 50 2 100 2 }"}},
                          false);
    ASSERT_TRUE(section);
    // The base's present state thinned to 2 cells, against many more at its start.
    Formation* base = section->GetBottomFormationAtPresentDay();
    Formation* start = Section::GetFirstInChain(base)->GetTheNeighbourFormation(LaterInTime);
    int startCells = 0, cells = 0;
    start->GetGridPosArr(&startCells);
    ASSERT_EQ(base->SetupFormationGrid(2, 1e9, &cells), 1);
    ASSERT_EQ(cells, 2);
    ASSERT_GT(startCells, 4);
    ASSERT_EQ(section->CalculateSteadyStateTemperature(), 1);
    ASSERT_EQ(section->CalculateTrForAllFormations(), 1);
    double* tr = base->GetTrArr(&cells);
    // Deeper is hotter and more mature; each present cell has the deepest start cell that
    // falls on it.
    EXPECT_GT(tr[0], 0);
    EXPECT_GT(tr[1], tr[0]);
    Formation* before = base->GetTheNeighbourFormation(EarlierInTime);
    int beforeCells = 0;
    double* earlier = before->GetTrArr(&beforeCells);
    ASSERT_EQ(beforeCells, startCells);
    EXPECT_GT(tr[1], earlier[startCells - 1]);
    // Unrefined, the top formation exists in one state only and is left as it was.
    int n = 0;
    double* top = section->GetYoungestFormationAtPresentDay()->GetTrArr(&n);
    for (int j = 0; j < n; j++) EXPECT_EQ(top[j], 0);
}

} // namespace
