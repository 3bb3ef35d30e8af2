// Source-rock processing: the grid from the screening rows, one stored step per time
// instance bound to it, the kerogen volume fraction, a kinetic set unknown at one cell,
// sections without source rocks, activation, the expulsion time span and the call
// statistics.
#include "basin/section/Section.h"

#include "basin/data/SourceRockData.h"
#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"
#include "foundation/collections/StringLists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using basin_testing::FixtureText;
using basin_testing::Replace;

class SourceRockProcessingTest : public basin_testing::SectionFixtureTest {
protected:
    // The text's section with its history built and refined to steps of 1 Ma.
    std::unique_ptr<Section> Historied(const std::string& text) { return ReadAndBuild(text, BuiltTo::Refined); }
};

TEST_F(SourceRockProcessingTest, TheSourceRockGetsAStepForEveryTimeInstance)
{
    auto section = Historied(FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    ASSERT_EQ(section->ProcessTheSourceRocks(), 1) << TakeLog();
    Formation* source = section->GetFormationAtPresentDay("Source");
    EXPECT_EQ(section->GetSourceRockFormation(0), source);
    // Rows 150 m apart in 500 m: three cells.
    ASSERT_TRUE(section->GetSourceRockProperties(0));
    EXPECT_EQ(section->GetSourceRockProperties(0)->GetNumberOfCells(), 3);
    EXPECT_TRUE(section->GetSourceRockProperties(0)->KinParForGridCell(2));
    // The states of the source being deposited (refinement slices before its first state)
    // take no step.
    Formation* first = Section::GetFirstInChainNotInsertedDueToPrec(source);
    EXPECT_EQ(first->GetTime(), 5);
    EXPECT_EQ(Section::GetFirstInChain(source)->GetSourceGrid(), nullptr);
    int instances = 0;
    for (Formation* f = first; f; f = f->GetTheNeighbourFormation(LaterInTime), instances++) {
        SourceCarriers* step = section->GetStoredStep(0, instances);
        ASSERT_TRUE(step);
        EXPECT_EQ(f->GetSourceGrid(), step);
        double time = 0, top = 0, bottom = 0, above = 0, below = 0;
        step->GetSourcePosition(&time, &top, &bottom);
        step->GetCarrierThicknesses(&above, &below);
        double t = 0, b = 0;
        f->GetFormationTopAndBottom(&t, &b);
        EXPECT_EQ(time, f->GetTime());
        EXPECT_EQ(top, t);
        EXPECT_EQ(bottom, b);
        EXPECT_EQ(above, 10);
        EXPECT_NEAR(step->GetGridPos(1), t + 1.5 * (b - t) / 3, 1e-9);
        EXPECT_NEAR(step->GetWaterPorosity(1), f->FormationPorosity(step->GetGridPos(1)), 1e-12);
    }
    EXPECT_GE(instances, 6);   // 5 Ma to the present in steps of 1 Ma at most
    EXPECT_EQ(section->GetNumberOfStoredSteps(0), instances);
    double fraction = 0, conductivity = 0, third = 0;
    source->GetFormationKerogenThermalProperties(&fraction, &conductivity, &third);
    // From the mean TOC at the cell centres and the western TypeII set at Tr 0.5 (density
    // 1.30, carbon column 0.85, thermal values 0.50 and 0.25).
    SourceRockData* screening = section->GetSourceRockDataBase()->GetDataSet("Source");
    double toc = 0;
    for (int i = 0; i < 3; i++) {
        double hi = 0, value = 0, third = 0, tr = 0;
        screening->GetValuesAtPosition(500 + (i + 0.5) * 500 / 3.0, &hi, &value, &third, &tr);
        toc += value / 3;
    }
    const double w = toc / (0.85 / 100) / 100, grain = source->FormationGrainDensity();
    EXPECT_NEAR(fraction, (w / 1.3) / ((1 - w) / grain + w / 1.3), 1e-12);
    EXPECT_NEAR(conductivity, 0.5, 1e-12);
    EXPECT_NEAR(third, 0.25, 1e-12);
}

TEST_F(SourceRockProcessingTest, WhatCannotBePreparedFailsTheStep)
{
    struct Case {
        const char* what;
        std::string text;
        int result;
        const char* message;
    };
    const std::string well = FixtureText("section_a.txt");
    const std::string perRow = Replace(
        Replace(Replace(Replace(well, "MaturityLimits: 0.1 0.3", "OverideDefaultKerogenAtEachPosition: TRUE"),
                        "600 400 2.0 20", "600 400 2.0 20 Default TypeIIComp TypeII"),
                "750 380 2.2 25", "750 380 2.2 25 Nope TypeIIComp TypeII"),
        "900 350 1.8 30", "900 350 1.8 30 Default TypeIIComp TypeII");
    const Case cases[] = {
        {"no source rock", Replace(well, "RockType: SourceRock", ""), 0, nullptr},
        {"no screening data", Replace(well, "SourceRockData: Source", "SourceRockData: Base"), -1, nullptr},
        {"an unknown set at a cell", perRow, -1, "find named Kinetics"},
        {"an unknown set of the layer", Replace(well, "Kinetics: Default", "Kinetics: Nope"), -1, "find named Kinetics"},
    };
    for (const Case& c : cases) {
        auto section = Historied(c.text);
        ASSERT_TRUE(section) << c.what;
        TakeLog();
        EXPECT_EQ(section->ProcessTheSourceRocks(), c.result) << c.what;
        const std::string log = TakeLog();
        if (c.message) {
            EXPECT_NE(log.find(c.message), std::string::npos) << c.what << log;
        }
    }
    // The cell's own code: cell 1 names the unknown set.
    auto section = Historied(perRow);
    TakeLog();
    section->ProcessTheSourceRocks();
    const std::string log = TakeLog();
    EXPECT_NE(log.find("Section::ProcessTheValidSourceRock"), std::string::npos);
    EXPECT_NE(log.find(" Code: "), std::string::npos);
    EXPECT_NE(log.find("1"), std::string::npos);
}

TEST_F(SourceRockProcessingTest, ActivationFindsTheExpulsionSpanAndCountsItsCalls)
{
    auto section = Historied(FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    ASSERT_EQ(section->ProcessTheSourceRocks(), 1);
    EXPECT_EQ(section->ActivateSourceRock(1), -1);
    EXPECT_EQ(section->ActivateSourceRock(-1), -1);
    EXPECT_EQ(section->GetActiveSourceRock(), -1);
    // Nothing generated: no expulsion.
    ASSERT_EQ(section->ActivateSourceRock(0), 1);
    double reference = 0, second = 1;
    int start = 0, last = 0;
    section->GetExpulsionTimeSpan(&reference, &second, &start, &last);
    EXPECT_EQ(reference, -1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(last, section->GetNumberOfStoredSteps(0) - 1);
    // HIo 600 on step 0: a Tr of 0.5 expels (0.25 > 0.75 · 0.15).
    SourceCarriers* first = section->GetStoredStep(0, 0);
    for (int j = 0; j < 3; j++) first->LoadGridZ2(j, 600, 2, 0.15);
    struct Case {
        int expellingStep;
        int startIndex;
    };
    for (const Case& c : {Case{3, 2}, Case{0, -1}}) {
        for (int t = 0; t < section->GetNumberOfStoredSteps(0); t++)
            for (int j = 0; j < 3; j++) section->GetStoredStep(0, t)->SetTrAndRate(j, t >= c.expellingStep ? 0.5 : 0.01, 0);
        ASSERT_EQ(section->ActivateSourceRock(0), 1);
        section->GetExpulsionTimeSpan(&reference, &second, &start, &last);
        EXPECT_EQ(start, c.startIndex);
        double expected = 0;
        section->GetStoredStep(0, c.startIndex < 0 ? 0 : c.startIndex)->GetSourceTime(&expected);
        EXPECT_EQ(reference, expected);
    }
    section->DeactivateCurrentSourceRock();
    EXPECT_EQ(section->GetActiveSourceRock(), -1);
    // Each key once, however often it was called.
    TextList* statistics = section->GetCallStatistics();
    ASSERT_EQ(statistics->Howmany(), 2);
    EXPECT_STREQ(statistics->GetText(0), "ActivateSourceRock");
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_EQ(statistics->NumHits(0, &minX, &maxX, &minY, &maxY), 5);
    EXPECT_EQ(minX, -1);
    EXPECT_EQ(maxX, 1);
    EXPECT_EQ(section->GetCallCounter(), 6);
    EXPECT_EQ(section->Handshake_Counter("activatesourcerock", 0, 0), 1);   // keys are case-sensitive
    section->ClearPreviousHits();
    EXPECT_EQ(statistics->Howmany(), 3);
    EXPECT_EQ(statistics->NumHits(0, &minX, &maxX, &minY, &maxY), 0);
}

} // namespace
