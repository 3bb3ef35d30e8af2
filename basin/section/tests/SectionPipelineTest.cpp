// The burial-history pipeline end to end: a failing step named in the error log, a source
// rock that expels too early, the test well built whole with the invariants of its
// history, temperatures, maturities and expulsion window, the fixture wells' reference
// numbers, and the lookups of a built section answering as the slice-by-slice walk does.
#include "basin/section/Section.h"

#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;

class SectionPipelineTest : public basin_testing::SectionFixtureTest {
protected:
    // 5 heat-flow units, and the kerogen's carbon content in weight percent as the
    // expulsion set-up reads it (the test area gives fractions).
    void UseBuildableGlobalData()
    {
        UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 5 50 5 100 5 }"},
                       {"0.80 20", "80 20"},
                       {"0.85 22", "85 22"},
                       {"0.90 25", "90 25"}});
    }
    static int CountSlices(Section* section)
    {
        int slices = 0;
        for (Formation* s = section->GetBottomFormationAtPresentDay(); s; s = s->GetTheNeighbourFormation(EarlierInTime))
            slices++;
        return slices;
    }
};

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
    UseBuildableGlobalData();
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

TEST_F(SectionPipelineTest, TheFixtureWellsKeepTheirReferenceNumbers)
{
    // Numbers of the two fixture wells built whole with time steps of 0.25 Ma, frozen once
    // checked against the invariants above: slices, the source's stored steps and window,
    // temperature, water pressure and stress at times and depths, present-day reflectance
    // (below the column: −1; outside a slice: the undefined value).
    struct Field {
        double time, depth, temperature, pressure, stress;
    };
    struct Well {
        const char* file;
        int slices, steps;
        double reference;
        int first, last;
        std::vector<Field> fields;
        std::vector<std::pair<double, double>> reflectances;
    };
    const double U = UNDEFINED_VALUE;
    const Well wells[] = {
        {"section_a.txt", 129, 33, 2.34375, 17, 32,
         {{0, 100, 25.486949239272718, 20.927323138217432, 29.361406501208815},
          {0, 800, 139.5315037561833, 87.801011156438847, 158.20131274865631},
          {0, 1500, 231.16414921220942, 151.23978184990861, 300.07312008807776},
          {3.3, 450, 93.891005111086258, 61.357178796294932, 97.370261503160037},
          {9, 800, 132.5806044508162, 105.78145292882074, 175.00625516884753},
          {9, 1500, U, U, U},
          {11, 450, 77.388941586351734, 73.990330866199329, 112.06020834546888}},
         {{100, 0.21537559915568383}, {800, 2.785714806714843}, {1500, 6.6858944422791797}}},
        {"section_b_hiatus.txt", 143, -1, 0, 0, 0,
         {{0, 450, 81.692741989134078, 54.758751619087306, 92.00200533320546},
          {0, 800, 146.67906547938631, 87.620741230632461, 155.87500889103745},
          {3.3, 100, 26.767932924183842, 27.590523923436635, 35.727555254740565},
          {3.3, 800, U, U, U},
          {11, 450, 83.919492799358167, 74.030518696256792, 113.23925787636431},
          {11, 1500, U, U, U}},   // below the 11 Ma column (no extrapolation)
         {{100, 0.23395303005267934}, {800, 2.7879032247653122}, {1500, -1}}},
    };
    UseBuildableGlobalData();
    auto near = [](double value, double frozen) { return frozen == UNDEFINED_VALUE ? 0.0 : 1e-9 * std::fabs(frozen); };
    for (const Well& well : wells) {
        SCOPED_TRACE(well.file);
        auto section = Read(FixtureText(well.file));
        ASSERT_TRUE(section);
        ASSERT_EQ(section->BuildGeohistory(10, 0.2, 0.25), 1) << TakeLog();
        EXPECT_EQ(CountSlices(section.get()), well.slices);
        if (well.steps >= 0) {
            EXPECT_EQ(section->GetNumberOfStoredSteps(0), well.steps);
            double reference = 0, second = 0;
            int first = 0, last = 0;
            section->SourceSimulationTimespan(&reference, &second, &first, &last);
            EXPECT_EQ(reference, well.reference);
            EXPECT_EQ(first, well.first);
            EXPECT_EQ(last, well.last);
        } else {
            EXPECT_EQ(section->GetNumberOfSourceRocks(), 0);
        }
        for (const Field& f : well.fields) {
            SCOPED_TRACE(::testing::Message() << f.time << " Ma, " << f.depth << " m");
            EXPECT_NEAR(section->GetTemperature(f.time, f.depth), f.temperature, near(0, f.temperature));
            EXPECT_NEAR(section->GetWaterPressure(f.time, f.depth), f.pressure, near(0, f.pressure));
            EXPECT_NEAR(section->GetOverBurdenStressFromFormationGrid(f.time, f.depth), f.stress, near(0, f.stress));
        }
        for (const auto& [depth, ro] : well.reflectances)
            EXPECT_NEAR(section->GetReflectancePresentDay(depth), ro, 1e-9 * std::fabs(ro)) << depth;
    }
}

TEST_F(SectionPipelineTest, TheLookupsOfABuiltSectionAnswerAsTheWalk)
{
    // The pipeline indexes the slices by time once the history is complete; the same steps
    // called one by one leave the lookups walking the slices. Both answer alike everywhere:
    // on every slice, between slices, before the present, beyond the oldest, for a time
    // that is not a number, above, inside and below the column.
    UseBuildableGlobalData();
    auto indexed = Read(FixtureText("section_a.txt"));
    auto walked = Read(FixtureText("section_a.txt"));
    ASSERT_TRUE(indexed && walked);
    ASSERT_EQ(indexed->BuildGeohistory(10, 0.2, 0.25), 1);
    ASSERT_GT(walked->BuildNonDecompactedGeohistory(), 0);
    ASSERT_EQ(walked->AssembleTheNonDecompactedBurialHistory(), 1);
    ASSERT_EQ(walked->CreateInitialDecompactedGeoHistory(), 1);
    ASSERT_NE(walked->EnshureRequiredResolution(10, 0.25), 0);
    walked->MakeInsertedSectionsReadyForCalculations();
    ASSERT_NE(walked->ProcessTheSourceRocks(), -1);
    ASSERT_EQ(walked->BuildTheGrids(), 1);
    ASSERT_EQ(walked->CalculateSteadyStateTemperature(), 1);
    walked->CalculateInitialWaterPressureAndOverburdenStress();
    ASSERT_EQ(CountSlices(walked.get()), CountSlices(indexed.get()));

    std::vector<double> times = {-1, 1e6, std::nan("")};
    for (Formation* s = indexed->GetBottomFormationAtPresentDay(); s; s = s->GetTheNeighbourFormation(EarlierInTime)) {
        times.push_back(s->GetTime());
        if (Formation* e = s->GetTheNeighbourFormation(EarlierInTime)) times.push_back(0.5 * (s->GetTime() + e->GetTime()));
    }
    // Depths everywhere, and on every layer's top and bottom in some slice.
    std::vector<double> depths = {-10.0, 0.0, 120.0, 499.0, 750.0, 1000.0, 1999.0, 1e9, std::nan("")};
    auto eachState = [](Section* section, auto visit) {
        for (Formation* s = section->GetBottomFormationAtPresentDay(); s; s = s->GetTheNeighbourFormation(EarlierInTime))
            for (Formation* f = s; f; f = f->GetTheNeighbourFormation(Above)) visit(f);
    };
    int k = 0;
    eachState(indexed.get(), [&](Formation* f) {
        double top = 0, bottom = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        if (k++ % 7 == 0) depths.insert(depths.end(), {top, bottom, 0.5 * (top + bottom)});
    });
    int compared = 0;
    auto compare = [&] {
        for (double t : times)
            for (double z : depths) {
                SCOPED_TRACE(::testing::Message() << t << " Ma, " << z << " m");
                ASSERT_EQ(indexed->GetTemperature(t, z), walked->GetTemperature(t, z));
                ASSERT_EQ(indexed->GetWaterPressure(t, z), walked->GetWaterPressure(t, z));
                ASSERT_EQ(indexed->GetOverBurdenStressFromFormationGrid(t, z),
                          walked->GetOverBurdenStressFromFormationGrid(t, z));
                compared++;
            }
    };
    compare();
    EXPECT_GT(compared, 1000);
    EXPECT_FALSE(std::isnan(indexed->GetTemperature(times[4], 120.0)));

    // Grids laid out anew after the build (two cells each) and their fields computed again:
    // the lookups read the new grids, as the walk does.
    const double before = indexed->GetTemperature(times[4], 120.0);
    for (Section* section : {indexed.get(), walked.get()}) {
        eachState(section, [](Formation* f) {
            int cells = 0;
            ASSERT_EQ(f->SetupFormationGrid(2, 1e9, &cells), 1);
        });
        ASSERT_EQ(section->CalculateSteadyStateTemperature(), 1);
        section->CalculateInitialWaterPressureAndOverburdenStress();
    }
    EXPECT_NE(indexed->GetTemperature(times[4], 120.0), before);
    compare();
}

} // namespace
