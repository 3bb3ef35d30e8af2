// Decompaction from the deepest burial and the refinement of the burial history in time:
// solids kept through every state, uplift not undone, the time-step walks, history
// points, the checks of a refinement pair and the thickness threshold.
#include "basin/section/Section.h"

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/testing/SectionFixture.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;

class SectionRefinementTest : public basin_testing::SectionFixtureTest {
protected:
    // The section of the text with its history built, decompacted and assembled.
    std::unique_ptr<Section> Decompacted(const std::string& text)
    {
        auto section = Read(text);
        if (!section) return nullptr;
        EXPECT_GT(section->BuildNonDecompactedGeohistory(), 0);
        EXPECT_EQ(section->AssembleTheNonDecompactedBurialHistory(), 1);
        section->MakeInsertedSectionsReadyForCalculations();
        EXPECT_EQ(section->CreateInitialDecompactedGeoHistory(), 1);
        return section;
    }
    static std::vector<double> Times(Formation* present)
    {
        std::vector<double> times;
        for (Formation* f = present; f; f = f->GetTheNeighbourFormation(EarlierInTime)) times.push_back(f->GetTime());
        return times;
    }
    // The solids of a state under its formation's porosity law.
    static double Solids(const Formation* f)
    {
        double top = 0, bottom = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        const double phi0 = f->FormationSurfacePorosity(), c = f->FormationCompactionCoefficient();
        return (bottom - top) - phi0 / c * (std::exp(-c * top) - std::exp(-c * bottom));
    }
    static double Thickness(const Formation* f)
    {
        double top = 0, bottom = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        return bottom - top;
    }
};

// Two formations: a top of 0 to 3 Ma on a base of 3 to 4 Ma.
const char* const kTwoFormations = "WellName: Two Easting: 0 Northing: 0\n"
                                   "Formation: Top { Bottom: 300 Age: 0 3 Lithology: { Sand 100 } }\n"
                                   "Formation: Base { Bottom: 1000 Age: 3 4 Lithology: { Shale 100 } }\n<EOF>\n";

TEST_F(SectionRefinementTest, EveryEarlierStateHoldsTheSolidsOfItsDeepestBurial)
{
    auto section = Decompacted(FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    int states = 0;
    for (Formation* present = section->GetYoungestFormationAtPresentDay(); present;
         present = present->GetTheNeighbourFormation(Below)) {
        const double solids = Solids(present);
        for (Formation* f = present->GetTheNeighbourFormation(EarlierInTime); f && Thickness(f) > 0;
             f = f->GetTheNeighbourFormation(EarlierInTime), states++) {
            EXPECT_NEAR(Solids(f), solids, 0.001) << f->GetTime();
            EXPECT_GT(Thickness(f), Thickness(present));   // shallower, so less compacted
        }
    }
    EXPECT_EQ(states, 3);   // Source at 5 Ma, Base at 5 and 10 Ma
    // The slices stay stacked: the base at 5 Ma starts where the source ends.
    Formation* source5 = section->GetFormationAtPresentDay("Source")->GetTheNeighbourFormation(EarlierInTime);
    double top = 0, bottom = 0, baseTop = 0, baseBottom = 0;
    source5->GetFormationTopAndBottom(&top, &bottom);
    source5->GetTheNeighbourFormation(Below)->GetFormationTopAndBottom(&baseTop, &baseBottom);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(baseTop, bottom);
}

TEST_F(SectionRefinementTest, AnUpliftedStateIsNotDecompacted)
{
    auto section = Read(kTwoFormations);
    ASSERT_TRUE(section);
    Formation* present = section->GetBottomFormationAtPresentDay();
    double ageTop = 0, ageBase = 0;
    GlobalFormationData* record = present->GetChildParameters(&ageTop, &ageBase);
    // Its states from the first: at the surface, then buried to 500 m, then uplifted to
    // 100 m today.
    Formation surface(nullptr), buried(nullptr), today(nullptr);
    surface.SetChildParameters(ageTop, ageBase, record);
    buried.SetChildParameters(ageTop, ageBase, record);
    today.SetChildParameters(ageTop, ageBase, record);
    surface.SetFormationTopAndBottom(0, 100);
    buried.SetFormationTopAndBottom(500, 600);
    today.SetFormationTopAndBottom(100, 200);
    today.AttachFormation(&buried, EarlierInTime);
    buried.AttachFormation(&surface, EarlierInTime);
    EXPECT_EQ(section->DecompactInsertedSection(&today), 1);
    EXPECT_DOUBLE_EQ(Thickness(&buried), 100);
    // The state at the surface holds what the layer held at its deepest burial.
    Formation deepest(nullptr);
    deepest.SetChildParameters(ageTop, ageBase, record);
    deepest.SetFormationTopAndBottom(500, 600);
    EXPECT_NEAR(Solids(&surface), Solids(&deepest), 0.001);
    EXPECT_GT(Thickness(&surface), 100);
    // Nothing else is linked to the stack formations.
    today.AttachFormation(nullptr, EarlierInTime);
    surface.AttachFormation(nullptr, LaterInTime);
    buried.AttachFormation(nullptr, EarlierInTime);
}

TEST_F(SectionRefinementTest, GapsAreHalvedUntilNoneExceedsTheTimeStep)
{
    struct Case {
        double maximumStep;
        std::vector<double> times;
    };
    const Case cases[] = {
        {5, {0, 3, 4}},
        {1, {0, 0.75, 1.5, 2.25, 3, 4}},
    };
    for (const Case& c : cases) {
        auto section = Decompacted(kTwoFormations);
        ASSERT_TRUE(section);
        ASSERT_EQ(section->EnshureRequiredResolution(1e9, c.maximumStep), 1) << TakeLog();
        EXPECT_EQ(Times(section->GetBottomFormationAtPresentDay()), c.times) << c.maximumStep;
        // The top formation takes a state in every slice inserted while it existed.
        EXPECT_EQ(Times(section->GetYoungestFormationAtPresentDay()).size(), c.times.size() - 2) << c.maximumStep;
    }
}

TEST_F(SectionRefinementTest, AWalkThatEndsOnASkippedGapIsWalkedAgain)
{
    // A package of 10 to 30 Ma with a later state at 15 Ma: the gaps next to the later
    // state are never split, and they come last in a walk.
    const std::string text = "WellName: Gap Easting: 0 Northing: 0\n"
                             "Formation: Top { Bottom: 400 Age: 0 10 Lithology: { Sand 100 } }\n"
                             "Formation: Middle { Bottom: 900 Age: 30 31 Lithology: { Shale 100 } }\n"
                             "InsertedSection: 10 30 {\n"
                             " ReferenceBurial: 29.5 {\n"
                             "  Formation: P1 { Bottom: 100 Age: 29.5 29.8 Lithology: { Sand 100 } }\n"
                             "  Formation: P2 { Bottom: 300 Age: 29.8 30 Lithology: { Shale 100 } } }\n"
                             " LaterState: 15 { Formation: P2 { Bottom: 100 Age: 29.8 30 Lithology: { Shale 100 } } }\n"
                             "}\n<EOF>\n";
    auto section = Decompacted(text);
    ASSERT_TRUE(section);
    ASSERT_EQ(section->EnshureRequiredResolution(1e9, 4), 1) << TakeLog();
    EXPECT_EQ(Times(section->GetBottomFormationAtPresentDay()),
              (std::vector<double>{0, 2.5, 5, 7.5, 10, 15, 29.5, 29.8, 30, 31}));
}

TEST_F(SectionRefinementTest, ASliceGoesInOnlyBetweenTwoSlicesAndWhereTheChecksPass)
{
    auto section = Decompacted(kTwoFormations);
    ASSERT_TRUE(section);
    // At a slice's own time, or within the tolerance of it, nothing goes in.
    EXPECT_EQ(section->InsertSubsectionsIfOtherDataRequire(3), 0);
    EXPECT_EQ(section->InsertSubsectionsIfOtherDataRequire(3 + 1e-11), 0);
    EXPECT_EQ(section->InsertSubsectionsIfOtherDataRequire(5), 0);
    Formation* top = section->GetYoungestFormationAtPresentDay();
    Formation* older = section->GetBottomFormationAtPresentDay()->GetTheNeighbourFormation(EarlierInTime);
    // The threshold decides without a time; a given time ignores it.
    EXPECT_EQ(section->InsertNewSubsectionIfTooBigError(top, older, 1e9, -1), 0);
    EXPECT_EQ(section->InsertNewSubsectionIfTooBigError(top, older, -1, 2), 1);
    EXPECT_EQ(section->GetNumberOfRefinementSlices(), 1);
    Formation* inserted = top->GetTheNeighbourFormation(EarlierInTime);
    EXPECT_EQ(inserted->GetTime(), 2);
    EXPECT_EQ(inserted->GetFormationStamp(), StampInsertedSubsection);
    EXPECT_EQ(top->GetRefinementMark(), 1);
    EXPECT_EQ(older->GetRefinementMark(), 1);
    // A third of the top layer's solids are still to come at 2 Ma.
    EXPECT_NEAR(Solids(inserted), Solids(top) / 3, 1e-6);
    EXPECT_EQ(section->InsertSubsectionsIfOtherDataRequire(1), 1);

    // A younger top not at depth 0 is a fault of the history.
    TakeLog();
    double t = 0, b = 0;
    top->GetFormationTopAndBottom(&t, &b);
    top->SetFormationTopAndBottom(1, b);
    EXPECT_EQ(section->InsertNewSubsectionIfTooBigError(top, top->GetTheNeighbourFormation(EarlierInTime), -1, 0.5),
              -1);
    EXPECT_NE(TakeLog().find("BUG16#"), std::string::npos);
    EXPECT_EQ(section->EnshureRequiredResolution(1e9, 1), -1);
    top->SetFormationTopAndBottom(0, b);
    EXPECT_EQ(section->DecompactSubsections(2, 3), 5);
}

} // namespace
