// Petroleum generation: the initial values on the first stored step, the kinetics through
// the steps, steps split until no Tr change exceeds the limit, the 20,000-step limit, and
// a step interpolated between two others with their carriers.
#include "basin/section/Section.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using basin_testing::FixtureText;

class PetroleumGenerationTest : public basin_testing::SectionFixtureTest {
protected:
    // The test well up to the temperatures of its source rock's stored steps, under a
    // heat flow that takes the source to about 150 °C.
    std::unique_ptr<Section> Heated()
    {
        // The heat flow must be in the global data before the section is read and built, because
        // the temperatures are computed during the build.
        UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 3 50 3 100 3 }"}});
        return ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Temperatures);
    }
    static double Time(SourceCarriers* step) { return StepTime(step); }
};

TEST_F(PetroleumGenerationTest, StepsAreSplitUntilNoneChangesTrTooMuch)
{
    struct Case {
        double limit;
        bool split;
    };
    for (const Case& c : {Case{1.0, false}, Case{0.05, true}}) {
        // Each case needs a fresh section, since the calculation adds steps to the stored ones and
        // would spoil the count taken before it.
        auto section = Heated();
        ASSERT_TRUE(section);
        const int before = section->GetNumberOfStoredSteps(0);

        ASSERT_EQ(section->CalculateGeneration(c.limit), 1) << TakeLog();
        const int steps = section->GetNumberOfStoredSteps(0);
        EXPECT_EQ(steps > before, c.split) << c.limit;
        SourceCarriers* first = section->GetStoredStep(0, 0);
        ReferenceScreeningdata* screening = section->GetReferenceScreeningdata(0);
        ASSERT_TRUE(screening);
        const double r = DefaultRetentionFraction();
        for (int j = 0; j < 3; j++) {
            // The first step: no conversion, the initial values of the screening data.
            double position = 0, hio = 0, toco = 0, retention = 0, hi = 0, toc = 0, third = 0, trRef = 0;
            first->GetGridZ1(j, &position, &hio, &toco, &retention);
            screening->GetReferenceScreeningdataAt(j, &hi, &toc, &third, &trRef);
            EXPECT_EQ(first->GetTransformationRatio(j), 0);
            EXPECT_EQ(first->GetGenerationRate(j), 0);
            // The screening values describe the rock at its reference Tr, so the expected initial
            // values are calculated back from there with the same retention.
            EXPECT_DOUBLE_EQ(hio, GetHIo(hi, trRef, r));
            EXPECT_DOUBLE_EQ(toco, GetTOCo(hio, toc, trRef, r));
            EXPECT_EQ(retention, r);
            // Matches the zero Tr just checked in step 0, so the first change is held to the limit
            // too.
            double last = 0;
            for (int t = 1; t < steps; t++) {
                SourceCarriers* step = section->GetStoredStep(0, t);
                // Times are ages, so they must fall strictly as the index rises; a split that
                // inserted a step in the wrong place or twice would fail here.
                ASSERT_LT(Time(step), Time(section->GetStoredStep(0, t - 1)));
                const double tr = step->GetTransformationRatio(j);
                EXPECT_GE(tr, last);
                // The small allowance covers rounding when a change lands on the limit itself.
                EXPECT_LE(tr - last, c.limit + 1e-12) << t << " " << j;
                double p = 0, stepHi = 0, stepToc = 0, stepRetention = 0;
                step->GetGridZ1(j, &p, &stepHi, &stepToc, &stepRetention);
                // Hydrogen index and TOC are derived from the initial values of step 0 at the
                // current Tr, not carried on from the step before, so no error builds up over many
                // splits.
                EXPECT_DOUBLE_EQ(stepHi, GetHIatTr(hio, tr, r));
                EXPECT_DOUBLE_EQ(stepToc, GetTOCatTr(hio, toco, tr, r));
                last = tr;
            }
            EXPECT_GT(last, j == 2 ? 0.2 : 0);   // the deepest node matures most
        }
    }
}

// With a limit of 0 any rise of Tr is too large, so splitting can't succeed and the run has to end
// at the step limit with a result of 0.
TEST_F(PetroleumGenerationTest, MoreThanTwentyThousandStepsAreRefused)
{
    auto section = Heated();
    ASSERT_TRUE(section);
    // Empties the log, so the message found below must come from the calculation.
    TakeLog();
    EXPECT_EQ(section->CalculateGeneration(0), 0);
    EXPECT_NE(TakeLog().find("Too many source rock times required to meet delta Tr criteria"), std::string::npos);
    // A refused run must still leave a usable series: within the limit and in order of time.
    EXPECT_LE(section->GetNumberOfStoredSteps(0), 20000);
    for (int t = 1; t < section->GetNumberOfStoredSteps(0); t++)
        ASSERT_LT(Time(section->GetStoredStep(0, t)), Time(section->GetStoredStep(0, t - 1)));
}

// Time 7 lies three quarters of the way from 10 to 6, so every interpolated value is earlier +
// 0.75 * (later - earlier). The top becomes 0.75 * 200 = 150 and the bottom 100 + 0.75 * 300 =
// 325.
TEST_F(PetroleumGenerationTest, AStepBetweenTwoIsInterpolatedInTime)
{
    auto section = Read(FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    int ok = 0;
    // The third step has 3 nodes instead of 2 and serves the refusal at the end.
    SourceCarriers earlier(2, &ok), later(2, &ok), other(3, &ok);
    earlier.PositionSource(10, 0, 100);
    later.PositionSource(6, 200, 400);
    for (int j = 0; j < 2; j++) {
        earlier.LoadPosition(j, 25 + 50 * j);
        later.LoadPosition(j, 250 + 100 * j);
        earlier.LoadTemperature(j, 20);
        later.LoadTemperature(j, 60);
    }
    // The carrier above lists its deepest node first, hence 0 before -10 and 200 before 180.
    const double za[] = {0, -10}, zb[] = {200, 180}, t[] = {10, 20}, p[] = {1, 2};
    ASSERT_EQ(earlier.BuildTopCarrier(za, 2, t, p), 1);
    ASSERT_EQ(later.BuildTopCarrier(zb, 2, t, p), 1);
    std::unique_ptr<SourceCarriers> middle(section->CreateNewSourceBetweenSources(7, &earlier, &later));
    ASSERT_TRUE(middle);
    double time = 0, top = 0, bottom = 0;
    middle->GetSourcePosition(&time, &top, &bottom);
    EXPECT_EQ(time, 7);
    EXPECT_DOUBLE_EQ(top, 150);
    EXPECT_DOUBLE_EQ(bottom, 325);
    // Node 1 moves from 75 to 350, which puts it at 281.25; the temperature of node 0 moves from
    // 20 to 60 and gives 50.
    EXPECT_DOUBLE_EQ(middle->GetGridPos(1), 75 + 0.75 * (350 - 75));
    EXPECT_DOUBLE_EQ(middle->GetTemperature(0), 50);
    int above = 0;
    const double* z = middle->GetTopCarrierZ(&above);
    ASSERT_EQ(above, 2);
    // The carrier is interpolated node by node as well: from -10 to 180 gives 132.5.
    EXPECT_DOUBLE_EQ(z[1], -10 + 0.75 * 190);
    EXPECT_EQ(middle->GetAPIAbove(1), 30);
    // Steps with different node counts can't be paired node by node, so the result is null.
    EXPECT_EQ(section->CreateNewSourceBetweenSources(7, &earlier, &other), nullptr);
}

} // namespace
