// The decompacted burial history of a column of one lithology against independent root
// finding of the solids each layer holds, a steady column against quadrature of its
// conductivity, and the maturity of a cell of the test well along its built temperature
// history against quadrature of each reaction's rate (scripts/oracles/burial_history.py).
#include "basin/section/Section.h"

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/section/tests/oracle/BurialHistory.inc"
#include "basin/testing/SectionFixture.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

class BurialHistoryOracleTest : public ScratchFolderTest {};

TEST_F(BurialHistoryOracleTest, EarlierBasesHoldThePresentSolids)
{
    // The western limestone made the oracle's rock: surface porosity 0.55, 0.4 per km.
    std::string global = basin_testing::FixtureText("global_project.txt");
    const std::string limestone = "SurfacePorosity: 0.5\n    CompactionCoefficcient_PrKmExp: 0.45";
    ASSERT_NE(global.find(limestone), std::string::npos);
    global.replace(global.find(limestone), limestone.size(),
                   "SurfacePorosity: 0.55\n    CompactionCoefficcient_PrKmExp: 0.4");
    int code = -1;
    auto database = basin_testing::ReadGlobalProjectText(PathOf("global.txt"), global, &code);
    ASSERT_TRUE(database);
    ASSERT_EQ(code, 0);
    std::string well = "WellName: Oracle Easting: 0 Northing: 0\n";
    const int layers = sizeof kDecompactionPresentBottoms / sizeof kDecompactionPresentBottoms[0];
    for (int i = 0; i < layers; i++)
        well += "Formation: L" + std::to_string(i) + " { Bottom: " + std::to_string(kDecompactionPresentBottoms[i]) +
                " Age: " + std::to_string(i) + " " + std::to_string(i + 1) + " Lithology: { Limestone 100 } }\n";
    int ok = 0;
    auto section = basin_testing::ReadSectionText(database.get(), PathOf("well.txt"), well + "<EOF>\n", &ok);
    ASSERT_EQ(ok, 1) << TakeLog();
    Formation* top = section->GetYoungestFormationAtPresentDay();
    ASSERT_DOUBLE_EQ(top->FormationSurfacePorosity(), 0.55);
    ASSERT_DOUBLE_EQ(top->FormationCompactionCoefficient(), 0.4e-3);
    ASSERT_GT(section->BuildNonDecompactedGeohistory(), 0);
    ASSERT_EQ(section->CreateInitialDecompactedGeoHistory(), 1);

    // Slice after slice back in time, each from its top layer down. The layer's Newton
    // iteration stops once the solids it holds are within 0.001 m of the present ones; a
    // base moves solids by at least 1 − φ0 per metre, so the base is within 0.001/(1 − φ0).
    const double tolerance = 0.001 / (1 - 0.55);
    int k = 0;
    Formation* present = top;
    for (int removed = 1; removed < layers; removed++) {
        present = present->GetTheNeighbourFormation(Below);
        Formation* sliceTop = present;
        for (int r = 0; r < removed; r++) sliceTop = sliceTop->GetTheNeighbourFormation(EarlierInTime);
        ASSERT_EQ(sliceTop->GetTime(), removed);
        for (Formation* f = sliceTop; f; f = f->GetTheNeighbourFormation(Below), k++) {
            double t = 0, b = 0;
            f->GetFormationTopAndBottom(&t, &b);
            EXPECT_NEAR(b, kDecompactionEarlierBases[k], tolerance) << "slice " << removed << " layer " << k;
        }
    }
    EXPECT_EQ(k, (int)(sizeof kDecompactionEarlierBases / sizeof kDecompactionEarlierBases[0]));
}

TEST_F(BurialHistoryOracleTest, TheSteadyTemperatureIntegratesTheConductivity)
{
    // One formation of the western limestone (porosity 0.5 at the surface, 0.45 per km,
    // grain conductivity 2.9) under 1.5 heat-flow units, in cells of 10 m at most.
    std::string global = basin_testing::FixtureText("global_project.txt");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"MaximumDeltaZ: 25", "MaximumDeltaZ: 10"},
                                   {"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 1 { 0 1.5 }"}}) {
        ASSERT_NE(global.find(from), std::string::npos) << from;
        global.replace(global.find(from), from.size(), to);
    }
    int code = -1;
    auto database = basin_testing::ReadGlobalProjectText(PathOf("global.txt"), global, &code);
    ASSERT_EQ(code, 0);
    int ok = 0;
    auto section = basin_testing::ReadSectionText(
        database.get(), PathOf("well.txt"),
        "WellName: T Easting: 0 Northing: 0\n"
        "Formation: Column { Bottom: 1000 Age: 0 10 Lithology: { Limestone 100 } }\n<EOF>\n",
        &ok);
    ASSERT_EQ(ok, 1) << TakeLog();
    ASSERT_EQ(section->BuildTheGrids(), 1);
    ASSERT_EQ(section->CalculateSteadyStateTemperature(), 1);
    int n = 0;
    Formation* column = section->GetYoungestFormationAtPresentDay();
    const double* z = column->GetGridPosArr(&n);
    const double* t = column->GetTempArr(&n);
    ASSERT_EQ(n, (int)(sizeof kSteadyColumnCentres / sizeof kSteadyColumnCentres[0]));
    for (int j = 0; j < n; j++) {
        ASSERT_NEAR(z[j], kSteadyColumnCentres[j], 1e-9) << j;
        EXPECT_NEAR(t[j], kSteadyColumnTemperatures[j], 1e-3) << j;
    }
}

class SourceMaturityOracleTest : public basin_testing::SectionFixtureTest {};

TEST_F(SourceMaturityOracleTest, TheSourceCellMaturesAsItsIntegratedHistory)
{
    // The test well as the pipeline builds it whole (5 heat-flow units, carbon in weight
    // percent), time steps of 0.25 Ma at most.
    UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 5 50 5 100 5 }"},
                   {"0.80 20", "80 20"},
                   {"0.85 22", "85 22"},
                   {"0.90 25", "90 25"}});
    auto section = Read(basin_testing::FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    ASSERT_EQ(section->BuildGeohistory(10, 0.2, 0.25), 1) << TakeLog();
    Formation* source = section->GetYoungestFormationAtPresentDay()->GetTheNeighbourFormation(Below);
    Formation* start = Section::GetFirstInChain(source)->GetTheNeighbourFormation(LaterInTime);
    ASSERT_TRUE(start);
    int cells = 0;
    start->GetTempArr(&cells);
    const int j = cells / 2;
    const int slices = sizeof kSourceCellTimes / sizeof kSourceCellTimes[0];
    int k = 0;
    for (Formation* x = start; x; x = x->GetTheNeighbourFormation(LaterInTime), k++) {
        ASSERT_LT(k, slices);
        int n = 0;
        const double* t = x->GetTempArr(&n);
        const double* tr = x->GetTrArr(&n);
        const double* ro = x->GetReflectanceArr(&n);
        ASSERT_EQ(n, cells);
        // The history itself, frozen when the generator was written: a change of the build
        // shows here first.
        EXPECT_EQ(x->GetTime(), kSourceCellTimes[k]) << k;
        EXPECT_NEAR(t[j], kSourceCellTemperatures[k], 1e-9) << k;
        // The kinetics' sub-steps are fine enough for 4e-6 even on the cold early slices.
        EXPECT_NEAR(tr[j], kSourceCellTr[k], 2e-5 * kSourceCellTr[k]) << k;
        EXPECT_NEAR(ro[j], kSourceCellRo[k], 2e-5 * kSourceCellRo[k]) << k;
    }
    EXPECT_EQ(k, slices);
    EXPECT_NEAR(source->GetTrArr(&cells)[j], kSourceCellTr[slices - 1], 2e-5 * kSourceCellTr[slices - 1]);
}

} // namespace
