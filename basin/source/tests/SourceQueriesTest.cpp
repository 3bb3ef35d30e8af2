// The source-rock query interface: counts without an active source rock, the layer and
// its nodes in the caller's time reference and numbering, a time no step covers, the
// carriers from expulsion on, moving a stored step (unchanged, at step 0, between two
// steps, into a full table), mass-transfer rates between steps and ranges over all steps.
#include "basin/section/Section.h"

#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;

class SourceQueriesTest : public basin_testing::SectionFixtureTest {
protected:
    // The test well with its source rock processed, temperatures and pressures in place,
    // and expulsion made to start at stored step 3 (reference: step 2).
    std::unique_ptr<Section> Active()
    {
        auto section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Temperatures);
        if (!section) return nullptr;
        EXPECT_EQ(section->NumberOfSourceRockTimes(), -1);
        EXPECT_EQ(section->SourceNumberOfInitialZgridPoints(), -1);
        for (int j = 0; j < 3; j++) section->GetStoredStep(0, 0)->LoadGridZ2(j, 600, 2, 0.15);
        for (int t = 3; t < section->GetNumberOfStoredSteps(0); t++)
            section->GetStoredStep(0, t)->SetTrAndRate(1, 0.5, 0);
        EXPECT_EQ(section->ActivateSourceRock(0), 1);
        return section;
    }
    static double Time(SourceCarriers* step) { return StepTime(step); }
    static double Top(SourceCarriers* step) { return StepTop(step); }
};

TEST_F(SourceQueriesTest, TheLayerAndItsNodesInTheCallersView)
{
    auto section = Active();
    ASSERT_TRUE(section);
    const int steps = section->GetNumberOfStoredSteps(0);
    EXPECT_EQ(section->NumberOfSourceRocks(), 1);
    EXPECT_EQ(section->NumberOfSourceRockTimes(), steps);
    EXPECT_EQ(section->SourceNumberOfInitialZgridPoints(), 3);
    double reference = 0, second = 0;
    int start = 0, last = 0;
    section->SourceSimulationTimespan(&reference, &second, &start, &last);
    ASSERT_EQ(start, 2);
    SourceCarriers* step2 = section->GetStoredStep(0, 2);
    SourceCarriers* step3 = section->GetStoredStep(0, 3);
    EXPECT_EQ(section->TheSourcePosition(Time(step3), TopOfLayer), Top(step3));
    EXPECT_NEAR(section->TheSourcePosition((Time(step2) + Time(step3)) / 2, TopOfLayer), (Top(step2) + Top(step3)) / 2,
                1e-9);
    EXPECT_EQ(section->TheSourcePosition(3, BaseOfLayer), section->TheSourcePosition(Time(step3), BaseOfLayer));
    EXPECT_EQ(section->TheSourcePosition(3, Above), 0);
    TakeLog();
    EXPECT_EQ(section->TheSourcePosition(1000.0, TopOfLayer), UNDEFINED_VALUE);
    EXPECT_NE(TakeLog().find("No hit with this time: "), std::string::npos);
    // From expulsion: the caller's time 0 and step 0 are the reference step.
    section->SourceSetExpulsionTimeAsReference();
    EXPECT_EQ(section->TheSourcePosition(0.0, TopOfLayer), Top(step2));
    EXPECT_EQ(section->SourceGetTimePosOfGrid(2), 0);
    // Reversed numbering: the caller's node 0 is the deepest.
    section->SourceGridNumbering(NumberingReversed, 0);
    EXPECT_EQ(section->SourceZGridPosition(0, 0), step2->GetGridPos(2));
    section->SourceRealWorldTimeReference();
    EXPECT_EQ(section->SourceZGridPosition(-5, 0), UNDEFINED_VALUE);   // younger than every step
    EXPECT_EQ(section->CarrierThickness(1, Above), 10);
    EXPECT_EQ(section->CarrierThickness(1, TopOfLayer), 0);
    EXPECT_EQ(section->SourceInitialTotalReactiveKerogenAsMassFractionOfRockMatrix(2), 0.01);
    double first = 0, lastTime = 0, nodes = 0;
    ASSERT_EQ(section->GetLifeTimeOfActiveSourceRoc(&first, &lastTime, &nodes), 1);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(lastTime, 0);
    EXPECT_EQ(nodes, 3);
    double top = 0, bottom = 0, thickness = 0;
    ASSERT_EQ(section->GetMaxTopAndBotOfActiveSourceRoc(&top, &bottom, &thickness), 1);
    EXPECT_EQ(top, 500);   // the present, deepest top
    double low = 0, high = 0;
    section->GetMinMaxValuesSource(SourceRangeTemperature, &low, &high);
    EXPECT_LT(low, high);
    section->GetMinMaxValuesSource(1, &low, &high, section->GetFormationAtPresentDay("Source"));
    EXPECT_GT(low, 0);
    EXPECT_GE(high, low);
    EXPECT_GT(section->GetSourceConductivity(1, 1), 0);
}

TEST_F(SourceQueriesTest, CarriersHangFromTheLayerFromExpulsionOn)
{
    auto section = Active();
    ASSERT_TRUE(section);
    const double offsets[] = {495, 490};   // carrier depths at the reference step, deepest first
    SourceCarriers* step2 = section->GetStoredStep(0, 2);
    ASSERT_EQ(section->BuildSectionTopCarrier(offsets, 2), 1) << TakeLog();
    EXPECT_EQ(section->BuildSectionTopCarrier(offsets, 2), 0);   // built already
    const int last = section->GetNumberOfStoredSteps(0) - 1;
    SourceCarriers* present = section->GetStoredStep(0, last);
    int count = 0;
    const double* z = present->GetTopCarrierZ(&count);
    ASSERT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(z[0], Top(present) - Top(step2) + 495);
    EXPECT_DOUBLE_EQ(present->TopCarrierGetTemperature(0), section->GetTemperature(0, z[0]));
    EXPECT_EQ(section->GetStoredStep(0, 1)->GetNumberOfCarrierGridNodesAbove(), 0);   // before expulsion
    // No expulsion: nothing to hang them from.
    for (int t = 0; t < section->GetNumberOfStoredSteps(0); t++) section->GetStoredStep(0, t)->SetTrAndRate(1, 0, 0);
    ASSERT_EQ(section->ActivateSourceRock(0), 1);
    EXPECT_EQ(section->BuildSectionBotCarrier(offsets, 2), 0);
}

TEST_F(SourceQueriesTest, MovingAStoredStep)
{
    auto section = Active();
    ASSERT_TRUE(section);
    const int steps = section->GetNumberOfStoredSteps(0);
    auto reversed = [&](int k) {
        std::vector<double> z(3);
        for (int j = 0; j < 3; j++) z[2 - j] = section->GetStoredStep(0, k)->GetGridPos(j);
        return z;
    };
    const std::vector<double> saturations(3, 0.1);
    // The stored positions, or any at step 0: nothing changes.
    std::vector<double> same = reversed(2);
    const double t2 = Time(section->GetStoredStep(0, 2)), t3 = Time(section->GetStoredStep(0, 3));
    const double temperature = section->GetStoredStep(0, 2)->GetTemperature(1);
    section->AdjustSourceGridPosition(t2, same.data(), saturations.data(), 0);
    EXPECT_EQ(section->GetStoredStep(0, 2)->GetTemperature(1), temperature);
    std::vector<double> moved = reversed(0);
    for (double& z : moved) z += 5;
    section->AdjustSourceGridPosition(5, moved.data(), saturations.data(), 0);
    EXPECT_EQ(section->GetStoredStep(0, 0)->GetGridPos(0), moved[2] - 5);
    EXPECT_EQ(section->GetNumberOfStoredSteps(0), steps);
    // Between two steps: a step of its own at that time.
    moved = reversed(3);
    section->AdjustSourceGridPosition((t2 + t3) / 2, moved.data(), saturations.data(), 0);
    ASSERT_EQ(section->GetNumberOfStoredSteps(0), steps + 1);
    SourceCarriers* added = section->GetStoredStep(0, 3);
    EXPECT_EQ(Time(added), (t2 + t3) / 2);
    EXPECT_NE(added, section->GetStoredStep(0, 4));
    EXPECT_EQ(added->GetGridPos(0), moved[2]);

    // A full table takes no step; the stored steps stay and the program runs on.
    while (section->GetNumberOfStoredSteps(0) < 20000) {
        SourceCarriers* copy = section->GetStoredStep(0, 0)->BuildAndPopulateNewTimeStep(section->GetStoredStep(0, 0));
        ASSERT_EQ(section->InsertNewSourceCarrierAfter(section->GetNumberOfStoredSteps(0) - 1, copy), 1);
    }
    SourceCarriers* extra = section->GetStoredStep(0, 0)->BuildAndPopulateNewTimeStep(section->GetStoredStep(0, 0));
    EXPECT_EQ(section->InsertNewSourceCarrierAfter(0, extra), 0);
    delete extra;
    TakeLog();
    section->AdjustSourceGridPosition((t2 + Time(section->GetStoredStep(0, 2))) / 2 + 1e-3, moved.data(),
                                      saturations.data(), 0);
    EXPECT_EQ(section->GetNumberOfStoredSteps(0), 20000);
    EXPECT_NE(TakeLog().find("AdjustSourceGridPosition: Too Many Timesteps ! !#"), std::string::npos);
}

TEST_F(SourceQueriesTest, MassTransferRatesAreReadBetweenSteps)
{
    auto section = Active();
    ASSERT_TRUE(section);
    section->GetStoredStep(0, 2)->SetMassTransferRate(1, 4);
    section->GetStoredStep(0, 3)->SetMassTransferRate(1, 8);
    const double t2 = Time(section->GetStoredStep(0, 2)), t3 = Time(section->GetStoredStep(0, 3));
    EXPECT_EQ(section->SourceRateOfMassTransfer(t2, 1), 4);
    EXPECT_DOUBLE_EQ(section->SourceRateOfMassTransfer((t2 + t3) / 2, 1), 6);
    EXPECT_EQ(section->SourceRateOfMassTransfer(t2, 7), 0);
    EXPECT_EQ(section->SourceRateOfMassTransfer(1000, 1), UNDEFINED_VALUE);
}

} // namespace
