// Translations between a caller's view of the active source rock and the section's: the
// time reference of expulsion, times to the stored steps around them (hits within the
// tolerance, brackets, the cache), reversed node numbering, and the same relative place
// in two stored steps and their carriers.
#include "basin/section/Section.h"

#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using basin_testing::FixtureText;

class SourceTranslationsTest : public basin_testing::SectionFixtureTest {
protected:
    std::unique_ptr<Section> Processed() { return ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::SourceRocks); }
    static double Time(SourceCarriers* step) { return StepTime(step); }
};

TEST_F(SourceTranslationsTest, TimesFindTheStoredStepsAroundThem)
{
    auto section = Processed();
    ASSERT_TRUE(section);
    int lower = 0, upper = 0;
    double lowerTime = 0, upperTime = 0, internal = 0;
    // Nothing active: nothing found; node numbers reversed need the active grid.
    EXPECT_EQ(section->TranslateTimeToGridIndices(1, &lower, &upper, &lowerTime, &upperTime, &internal), 0);
    section->SourceGridNumbering(NumberingReversed, 1);
    EXPECT_EQ(section->TranslateGridNumberingToInternal(1), -1);
    ASSERT_EQ(section->ActivateSourceRock(0), 1);
    const double t1 = Time(section->GetStoredStep(0, 1)), t2 = Time(section->GetStoredStep(0, 2));
    struct Case {
        double time;
        int result, lower, upper;
    };
    const Case cases[] = {
        {t1 + 1e-11, 1, 1, -1}, {t1, 1, 1, -1}, {(t1 + t2) / 2, 2, 1, 2}, {(t1 + t2) / 2, 2, 1, 2},
        {100, 0, 0, 0},          {-1, 0, 0, 0},  {t2, 1, 2, -1},
    };
    for (const Case& c : cases) {
        lower = upper = 0;
        const int result = section->TranslateTimeToGridIndices(c.time, &lower, &upper, &lowerTime, &upperTime, &internal);
        EXPECT_EQ(result, c.result) << c.time;
        if (result) {
            EXPECT_EQ(lower, c.lower) << c.time;
            EXPECT_EQ(upper, c.upper) << c.time;
            EXPECT_EQ(lowerTime, Time(section->GetStoredStep(0, c.lower)));
            EXPECT_EQ(upperTime, c.upper < 0 ? 0 : Time(section->GetStoredStep(0, c.upper)));
        }
    }
    EXPECT_EQ(section->TranslateTimeToGridIndex(t1), 1);
    EXPECT_EQ(section->TranslateTimeToGridIndex(-1), section->GetNumberOfStoredSteps(0));

    // Reversed with offset 1 on 3 nodes: 1 is the deepest, 3 the top.
    EXPECT_EQ(section->TranslateGridNumberingToInternal(1), 2);
    EXPECT_EQ(section->TranslateGridNumberingToInternal(3), 0);
    section->SourceGridNumbering(BaseOfLayer, 1);
    EXPECT_EQ(section->TranslateGridNumberingToInternal(3), 2);
    // The nearest node by distance from node 0.
    SourceCarriers* step = section->GetStoredStep(0, 1);
    EXPECT_EQ(section->TranslatePositionToIndex(1, step->GetGridPos(0)), 0);
    EXPECT_EQ(section->TranslatePositionToIndex(1, step->GetGridPos(2) + 1e6), 3);
}

TEST_F(SourceTranslationsTest, TimesCountFromExpulsionWhenAsked)
{
    auto section = Processed();
    ASSERT_TRUE(section);
    // Expulsion from step 3: reference time that of step 2, start index 2.
    SourceCarriers* first = section->GetStoredStep(0, 0);
    for (int j = 0; j < 3; j++) first->LoadGridZ2(j, 600, 2, 0.15);
    for (int t = 3; t < section->GetNumberOfStoredSteps(0); t++) section->GetStoredStep(0, t)->SetTrAndRate(0, 0.5, 0);
    ASSERT_EQ(section->ActivateSourceRock(0), 1);
    const double reference = Time(section->GetStoredStep(0, 2));
    int index = 0;
    double time = 0;
    section->TranslateSourceTimeAndIndexToInternal(2, 1, &index, &time);
    EXPECT_EQ(index, 2);   // real-world times pass through
    EXPECT_EQ(time, 1);
    section->SourceSetExpulsionTimeAsReference();
    section->TranslateSourceTimeAndIndexToInternal(2, 1, &index, &time);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(time, reference - 1);
    EXPECT_EQ(section->TranslateSourceTimeAndIndexToExternal(4, reference - 1, &index, &time), 2);
    EXPECT_EQ(time, 1);
    int lower = 0, upper = 0;
    double lowerTime = 0, upperTime = 0, internal = 0;
    EXPECT_EQ(section->TranslateTimeToGridIndices(0, &lower, &upper, &lowerTime, &upperTime, &internal), 1);
    EXPECT_EQ(lower, 2);
    EXPECT_EQ(internal, reference);
    section->SourceRealWorldTimeReference();
    section->TranslateSourceTimeAndIndexToInternal(2, 1, &index, &time);
    EXPECT_EQ(index, 2);
}

TEST(SourcePlacesTest, ThePlaceKeepsItsShareOfTheSpanInBothSteps)
{
    int ok = 0;
    SourceCarriers older(2, &ok), younger(2, &ok);
    older.PositionSource(10, 100, 200);
    younger.PositionSource(0, 300, 600);
    older.SetCarrierThicknesses(20, 40);
    younger.SetCarrierThicknesses(60, 80);
    double z1 = 0, z2 = 0;
    // At 5 Ma the source spans 200 to 400: 250 is a quarter down.
    Section::GetPositionsInTheTwoSources(250, 5, &older, &younger, &z1, &z2);
    EXPECT_DOUBLE_EQ(z1, 125);
    EXPECT_DOUBLE_EQ(z2, 375);
    // The carrier above at 5 Ma: 40 m above a top at 200; halfway is 180.
    Section::GetPositionsInTheTwoTopCarriers(180, 5, &older, &younger, &z1, &z2);
    EXPECT_DOUBLE_EQ(z1, 90);
    EXPECT_DOUBLE_EQ(z2, 270);
    // The carrier below at 5 Ma: 60 m below a base at 400; a quarter is 415.
    Section::GetPositionsInTheTwoBotCarriers(415, 5, &older, &younger, &z1, &z2);
    EXPECT_DOUBLE_EQ(z1, 210);
    EXPECT_DOUBLE_EQ(z2, 620);
}

} // namespace
