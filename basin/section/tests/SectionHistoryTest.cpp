// The non-decompacted burial history: slices taken off the top at the file's ages, the
// hiatus, the history's start, eroded packages with given and generated later states
// sewn in at their hiatus, and the assemblies refused.
#include "basin/section/Section.h"

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/testing/SectionFixture.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;
using basin_testing::Replace;

class SectionHistoryTest : public basin_testing::SectionFixtureTest {
protected:
    // One state of a slice, as the tests compare it.
    struct State {
        std::string name;
        double top, bottom;
        bool operator==(const State&) const = default;
    };
    static std::vector<State> Slice(Formation* any)
    {
        std::vector<State> states;
        char name[kFormationNameSize];
        for (Formation* f = Section::GetTopFormation(any); f; f = f->GetTheNeighbourFormation(Below)) {
            double top = 0, bottom = 0;
            f->GetFormationTopAndBottom(&top, &bottom);
            f->GetFormationName(name);
            states.push_back({name, top, bottom});
        }
        return states;
    }
    // The times of a formation's states from its first to the present.
    static std::vector<double> Times(Formation* present)
    {
        std::vector<double> times;
        for (Formation* f = Section::GetFirstInChain(present); f; f = f->GetTheNeighbourFormation(LaterInTime))
            times.push_back(f->GetTime());
        return times;
    }
    static Formation* Earlier(Formation* f, int steps)
    {
        for (int i = 0; i < steps && f; i++) f = f->GetTheNeighbourFormation(EarlierInTime);
        return f;
    }
};

TEST_F(SectionHistoryTest, FormationsComeOffTheTopAtTheirAges)
{
    auto section = Read(FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->BuildNonDecompactedGeohistory(), 3);
    Formation* source = section->GetFormationAtPresentDay("Source");
    Formation* base = section->GetBottomFormationAtPresentDay();
    EXPECT_EQ(Times(base), (std::vector<double>{20, 10, 5, 0}));
    EXPECT_EQ(Times(source), (std::vector<double>{5, 0}));
    EXPECT_EQ(section->GetYoungestFormationAtPresentDay()->GetTheNeighbourFormation(EarlierInTime), nullptr);
    EXPECT_EQ(Slice(Earlier(base, 1)), (std::vector<State>{{"Source", 0, 500}, {"Base", 500, 1500}}));
    EXPECT_EQ(Slice(Earlier(base, 2)), (std::vector<State>{{"Base", 0, 1000}}));
    Formation* start = Earlier(base, 3);
    EXPECT_EQ(Slice(start), (std::vector<State>{{"Base", 0, 0}}));
    EXPECT_EQ(start->GetFormationStamp(), StampHistoryStart);
    double ageTop = 0, ageBase = 0;
    start->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
    EXPECT_EQ(ageTop, 20);
    EXPECT_EQ(ageBase, 20);
    // The copies carry the record and ages of the state they copy; old depths as depths.
    Formation* copy = Earlier(source, 1);
    EXPECT_EQ(copy->IsSourceRock(), 1);
    EXPECT_EQ(copy->GetFormationStamp(), StampAsRead);
    double oldTop = 0, oldBottom = 0;
    copy->GetFormationOldTopAndBottom(&oldTop, &oldBottom);
    EXPECT_EQ(oldTop, 0);
    EXPECT_EQ(oldBottom, 500);
}

TEST_F(SectionHistoryTest, APauseAndAHiatusGiveSlicesLikeTheOnesAfterThem)
{
    // The top formation's top 2 Ma old: the present column again at 2 Ma.
    auto paused = Read(Replace(FixtureText("section_a.txt"), "Age: 0 5", "Age: 2 5"));
    ASSERT_TRUE(paused);
    EXPECT_EQ(paused->BuildNonDecompactedGeohistory(), 4);
    Formation* top = paused->GetYoungestFormationAtPresentDay();
    EXPECT_EQ(Times(paused->GetBottomFormationAtPresentDay()), (std::vector<double>{20, 10, 5, 2, 0}));
    EXPECT_EQ(Slice(Earlier(top, 1)), Slice(top));
    EXPECT_EQ(Earlier(top, 1)->GetFormationStamp(), StampHistoryCopy);

    // A hiatus of 10 to 12 Ma below the top formation: two slices alike at 10 and 12 Ma.
    auto hiatus = Read(FixtureText("section_b_hiatus.txt"));
    ASSERT_TRUE(hiatus);
    Formation* middle = hiatus->GetBottomFormationAtPresentDay();
    hiatus->BuildNonDecompactedGeohistory();
    EXPECT_EQ(Times(middle), (std::vector<double>{25, 12, 10, 0}));
    EXPECT_EQ(Slice(Earlier(middle, 1)), (std::vector<State>{{"Middle", 0, 500}}));
    EXPECT_EQ(Slice(Earlier(middle, 2)), Slice(Earlier(middle, 1)));
    EXPECT_EQ(Earlier(middle, 1)->GetFormationStamp(), StampHistoryCopy);

    // One formation: nothing to take off, the step fails.
    auto single = Read("WellName: One Easting: 0 Northing: 0\n"
                       "Formation: Only { Bottom: 100 Age: 0 5 Lithology: { Sand 100 } }\n<EOF>\n");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->BuildNonDecompactedGeohistory(), 0);
}

TEST_F(SectionHistoryTest, AnErodedPackageIsSewnIntoItsHiatus)
{
    auto section = Read(FixtureText("section_b_hiatus.txt"));
    ASSERT_TRUE(section);
    // Main: slices at 10 and 12 and the start at 25; package: one slice and its start.
    EXPECT_EQ(section->BuildNonDecompactedGeohistory(), 5);
    ASSERT_EQ(section->AssembleTheNonDecompactedBurialHistory(), 1);
    EXPECT_EQ(section->IsInsertedSectionAssembled(0), 1);
    Formation* middle = section->GetBottomFormationAtPresentDay();
    // Through the package's span the main formation lies under the package's states.
    EXPECT_EQ(Times(middle), (std::vector<double>{25, 12, 11.5, 11, 10.5, 10, 0}));
    EXPECT_EQ(Slice(Earlier(middle, 2)),
              (std::vector<State>{{"ErodedLower", 0, 150}, {"Middle", 150, 650}}));
    EXPECT_EQ(Slice(Earlier(middle, 3)),
              (std::vector<State>{{"ErodedUpper", 0, 200}, {"ErodedLower", 200, 300}, {"Middle", 300, 800}}));
    EXPECT_EQ(Slice(Earlier(middle, 4)), (std::vector<State>{{"ErodedLower", 0, 100}, {"Middle", 100, 600}}));
    EXPECT_EQ(Slice(Earlier(middle, 5)), (std::vector<State>{{"ErodedLower", 0, 0}, {"Middle", 0, 500}}));
    EXPECT_EQ(Earlier(middle, 2)->GetFormationStamp(), StampSewnBelowInserted);
    // Each link has its way back.
    for (Formation* f = middle; f->GetTheNeighbourFormation(EarlierInTime); f = f->GetTheNeighbourFormation(EarlierInTime))
        EXPECT_EQ(f->GetTheNeighbourFormation(EarlierInTime)->GetTheNeighbourFormation(LaterInTime), f);
    section->MakeInsertedSectionsReadyForCalculations();
    Formation* upper = Section::GetTopFormation(section->GetInsertedSection(0)->GetBaseOfSectionAtReferenceBurial());
    EXPECT_EQ(upper->GetDeepestPositionOfTop(), 0);
    EXPECT_EQ(upper->GetTheNeighbourFormation(Below)->GetDeepestPositionOfTop(), 200);

    // A package whose span is not a hiatus of the main history, and packages one within
    // the other, are refused.
    struct Case {
        const char* what;
        std::string text;
    };
    const std::string second = "InsertedSection: 10.5 11.5 { ReferenceBurial: 11 { Formation: Inner "
                               "{ Bottom: 50 Age: 11 11.4 Lithology: { Sand 100 } } } }\n<EOF>";
    const Case refused[] = {
        {"10 to 11", Replace(FixtureText("section_b_hiatus.txt"), "InsertedSection: 10 12", "InsertedSection: 10 11")},
        {"nested", Replace(FixtureText("section_b_hiatus.txt"), "<EOF>", second)},
    };
    for (const Case& c : refused) {
        auto bad = Read(c.text);
        ASSERT_TRUE(bad) << c.what;
        EXPECT_GT(bad->BuildNonDecompactedGeohistory(), 0) << c.what;
        EXPECT_EQ(bad->AssembleTheNonDecompactedBurialHistory(), 0) << c.what;
    }
}

TEST_F(SectionHistoryTest, APackageWithoutLaterStatesIsErodedAlongAStraightLine)
{
    const std::string package = R"(InsertedSection: 10 12
{
  ReferenceBurial: 11
  {
    Formation: P1 { Bottom: 100 Age: 11 11.2 Lithology: { Sand 100 } }
    Formation: P2 { Bottom: 200 Age: 11.2 11.6 Lithology: { Shale 100 } }
    Formation: P3 { Bottom: 300 Age: 11.6 12 Lithology: { Sand 100 } }
  }
}
<EOF>)";
    auto section = Read(Replace(FixtureText("section_b_hiatus.txt"),
                                FixtureText("section_b_hiatus.txt").substr(
                                    FixtureText("section_b_hiatus.txt").find("InsertedSection:")),
                                package));
    ASSERT_TRUE(section);
    EXPECT_GT(section->BuildNonDecompactedGeohistory(), 0);
    InsertedSection* p = section->GetInsertedSection(0);
    ASSERT_EQ(p->GetNumberOfLaterTimes(), 2);
    // From 11 Ma at 300 m to 10 Ma at nothing: 200 m at 10 + 2/3, 100 m at 10 + 1/3.
    const double times[] = {10 + 2.0 / 3, 10 + 1.0 / 3};
    const std::vector<State> columns[] = {{{"P2", 0, 100}, {"P3", 100, 200}}, {{"P3", 0, 100}}};
    for (int h = 0; h < 2; h++) {
        Formation* base = p->GetBaseOfSectionAtLaterTime(h);
        EXPECT_NEAR(base->GetTime(), times[h], 1e-12) << h;
        EXPECT_EQ(Slice(base), columns[h]) << h;
        EXPECT_EQ(Section::GetTopFormation(base)->GetFormationStamp(), StampLaterState) << h;
    }
    ASSERT_EQ(section->AssembleTheNonDecompactedBurialHistory(), 1);
    EXPECT_EQ(Times(section->GetBottomFormationAtPresentDay()).size(), 9u);   // 25, 12, 11.6, 11.2, 11, 2 later, 10, 0
}

} // namespace
