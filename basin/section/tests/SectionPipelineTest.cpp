// The burial-history pipeline end to end: a failing step named in the error log, a source
// rock that expels too early, and the test well built whole with the invariants of its
// history, temperatures, maturities and expulsion window.
#include "basin/section/Section.h"

#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;

class SectionPipelineTest : public basin_testing::SectionFixtureTest {};

TEST_F(SectionPipelineTest, AFailingStepIsNamed)
{
    auto single = Read("WellName: One Easting: 0 Northing: 0\n"
                       "Formation: Only { Bottom: 100 Age: 0 5 Lithology: { Sand 100 } }\n<EOF>\n");
    ASSERT_TRUE(single);
    TakeLog();
    EXPECT_EQ(single->BuildGeohistory(10, 0.2, 5), 0);
    ExpectInOrder(TakeLog(), {"Error in ", "Section::BuildGeohistory", " Could not ", "do Non-decomp Geohistory",
                              " Code: ", "0", "#"});
    // The test area's heat flow matures the source at once: it expels too close to the surface.
    auto hot = Read(FixtureText("section_a.txt"));
    ASSERT_TRUE(hot);
    TakeLog();
    EXPECT_EQ(hot->BuildGeohistory(10, 0.2, 1), 0);
    ExpectInOrder(TakeLog(), {"Too Close to surface", "Section::BuildGeohistory", "Make Source Ready"});
}

TEST_F(SectionPipelineTest, TheTestWellIsBuiltWhole)
{
    // 5 heat-flow units, and the kerogen's carbon content in weight percent as the
    // expulsion set-up reads it (the test area gives fractions).
    UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 5 50 5 100 5 }"},
                   {"0.80 20", "80 20"},
                   {"0.85 22", "85 22"},
                   {"0.90 25", "90 25"}});
    auto section = Read(FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    TakeLog();
    ASSERT_EQ(section->BuildGeohistory(10, 0.2, 0.25), 1) << TakeLog();
    const std::string log = TakeLog();
    ExpectInOrder(log, {"ErrorMeasure: ", "Expulsion started in "});

    // Each layer holds its solids in every state once deposited (within the solids tolerance
    // of the decompaction's Newton iteration, 0.001 m, taken twice by a refinement slice:
    // interpolated, then decompacted again).
    for (Formation* present = section->GetYoungestFormationAtPresentDay(); present;
         present = present->GetTheNeighbourFormation(Below)) {
        double ageTop = 0, ageBase = 0;
        present->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
        auto solids = [](const Formation* f) {
            double top = 0, bottom = 0;
            f->GetFormationTopAndBottom(&top, &bottom);
            const double phi0 = f->FormationSurfacePorosity(), c = f->FormationCompactionCoefficient();
            return (bottom - top) - phi0 / c * (std::exp(-c * top) - std::exp(-c * bottom));
        };
        for (Formation* f = present; f; f = f->GetTheNeighbourFormation(EarlierInTime)) {
            double top = 0, bottom = 0;
            f->GetFormationTopAndBottom(&top, &bottom);
            if (f->GetTime() > ageTop + 1e-9 || bottom - top <= 0) continue;
            EXPECT_NEAR(solids(f), solids(present), 0.002) << f->GetTime();
        }
    }
    // Temperatures rise with depth in every slice.
    int slices = 0;
    for (Formation* s = section->GetBottomFormationAtPresentDay(); s; s = s->GetTheNeighbourFormation(EarlierInTime)) {
        double last = -1e9;
        for (Formation* f = Section::GetTopFormation(s); f; f = f->GetTheNeighbourFormation(Below)) {
            int n = 0;
            const double* t = f->GetTempArr(&n);
            for (int j = 0; t && j < n; j++) {
                EXPECT_GE(t[j], last - 1e-9) << s->GetTime();
                last = t[j];
            }
        }
        slices++;
    }
    EXPECT_GT(slices, 40);
    // The source's transformation ratio never falls; every step's nodes lie in order inside it.
    double reference = 0, second = 0;
    int first = 0, end = 0;
    section->SourceSimulationTimespan(&reference, &second, &first, &end);
    EXPECT_GT(first, 3);
    for (int j = 0; j < 3; j++)
        for (int t = 1; t < section->GetNumberOfStoredSteps(0); t++)
            EXPECT_GE(section->GetStoredStep(0, t)->GetTransformationRatio(j),
                      section->GetStoredStep(0, t - 1)->GetTransformationRatio(j) - 1e-12);
    for (int t = 0; t < section->GetNumberOfStoredSteps(0); t++) {
        SourceCarriers* step = section->GetStoredStep(0, t);
        double time = 0, top = 0, bottom = 0;
        step->GetSourcePosition(&time, &top, &bottom);
        EXPECT_LT(top, step->GetGridPos(0)) << t;
        EXPECT_LT(step->GetGridPos(0), step->GetGridPos(1)) << t;
        EXPECT_LT(step->GetGridPos(1), step->GetGridPos(2)) << t;
        EXPECT_LT(step->GetGridPos(2), bottom) << t;
    }
    double low = 0, high = 0;
    section->GetMinMaxValuesSource(SourceRangeMassTransferRate, &low, &high);
    EXPECT_LE(high, 1 + 1e-12);
}

} // namespace
