// Lookups of a built section: the present and an earlier slice exactly, times beyond the
// history, the interpolation halfway between two slices, the present-day profiles and
// extremes, and the vector normalisation.
#include "basin/section/Section.h"

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/testing/SectionFixture.h"
#include "foundation/numeric/UndefinedValue.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;

class SectionLookupsTest : public basin_testing::SectionFixtureTest {
protected:
    // The test well with its temperatures, pressures and stresses.
    std::unique_ptr<Section> Built()
    {
        auto section = Read(FixtureText("section_a.txt"));
        if (!section) return nullptr;
        EXPECT_GT(section->BuildNonDecompactedGeohistory(), 0);
        EXPECT_EQ(section->CreateInitialDecompactedGeoHistory(), 1);
        EXPECT_EQ(section->BuildTheGrids(), 1);
        section->CalculateSteadyStateTemperature();
        section->CalculateInitialWaterPressureAndOverburdenStress();
        return section;
    }
    static double Middle(const Formation* f)
    {
        double top = 0, bottom = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        return (top + bottom) / 2;
    }
};

TEST_F(SectionLookupsTest, FieldsAreReadFromTheSlicesAroundTheTime)
{
    auto section = Built();
    ASSERT_TRUE(section);
    Formation* base = section->GetBottomFormationAtPresentDay();
    Formation* base5 = base->GetTheNeighbourFormation(EarlierInTime);
    Formation* base10 = base5->GetTheNeighbourFormation(EarlierInTime);
    Formation* start = base10->GetTheNeighbourFormation(EarlierInTime);
    ASSERT_EQ(start->GetTime(), 20);
    // At a slice's own time, that slice's column; below its deepest formation, nothing: the
    // column lookup's extrapolation there is no answer of the section.
    auto column = [](Formation* state, double z, double (Formation::*lookup)(double)) {
        double top = 0, bottom = 0;
        state->GetFormationTopAndBottom(&top, &bottom);
        return z > bottom ? UNDEFINED_VALUE : (state->*lookup)(z);
    };
    double top = 0, bottom = 0, startBottom = 0;
    base->GetFormationTopAndBottom(&top, &bottom);
    start->GetFormationTopAndBottom(&top, &startBottom);
    ASSERT_LT(startBottom, 700);
    for (double z : {10.0, 700.0, 1500.0, bottom, bottom + 500, 1e6}) {
        SCOPED_TRACE(z);
        EXPECT_EQ(section->GetTemperature(0, z), column(base, z, &Formation::GetTempInColumnAt));
        EXPECT_EQ(section->GetTemperature(5, z), column(base5, z, &Formation::GetTempInColumnAt));
        EXPECT_EQ(section->GetWaterPressure(10, z), column(base10, z, &Formation::GetWaterPressureInColumnAt));
        EXPECT_EQ(section->GetOverBurdenStressFromFormationGrid(5, z),
                  column(base5, z, &Formation::GetOverBurdenStressInColumnAt));
        // Older than every slice, or younger than the present: the oldest slice.
        EXPECT_EQ(section->GetTemperature(25, z), column(start, z, &Formation::GetTempInColumnAt));
        EXPECT_EQ(section->GetTemperature(-1, z), column(start, z, &Formation::GetTempInColumnAt));
    }
    EXPECT_NE(section->GetTemperature(0, bottom), UNDEFINED_VALUE);
    EXPECT_EQ(section->GetTemperature(0, bottom + 500), UNDEFINED_VALUE);
    EXPECT_EQ(section->GetTemperature(25, 700), UNDEFINED_VALUE);
    // Halfway in time and halfway through the base: the mean of the two slices' values at
    // their own halfway depths.
    double t5 = 0, b5 = 0, t10 = 0, b10 = 0;
    base5->GetFormationTopAndBottom(&t5, &b5);
    base10->GetFormationTopAndBottom(&t10, &b10);
    const double depth = ((t5 + t10) / 2 + (b5 + b10) / 2) / 2;
    EXPECT_NEAR(section->GetTemperature(7.5, depth),
                (base5->GetTemperature(Middle(base5)) + base10->GetTemperature(Middle(base10))) / 2, 1e-9);
    EXPECT_NEAR(section->GetWaterPressure(7.5, depth),
                (base5->GetWaterPressure(Middle(base5)) + base10->GetWaterPressure(Middle(base10))) / 2, 1e-9);
    // Below every formation of both slices there is nothing to read.
    EXPECT_EQ(section->GetTemperature(7.5, 1e6), UNDEFINED_VALUE);

    // Present-day profiles and their extremes.
    EXPECT_EQ(section->GetTemperaturePresentDay(700), base->GetTempInColumnAt(700));
    EXPECT_EQ(section->GetTemperaturePresentDay(5000), -273.15);
    EXPECT_EQ(section->GetReflectancePresentDay(5000), -1);
    double low = 0, high = 0;
    section->GetMinMaxTemperaturePresentDay(&low, &high);
    int n = 0;
    EXPECT_EQ(low, section->GetYoungestFormationAtPresentDay()->GetTempArr(&n)[0]);
    double* deepest = base->GetTempArr(&n);
    EXPECT_EQ(high, deepest[n - 1]);
    section->SectionCallStatistics();
}

TEST_F(SectionLookupsTest, WithoutAHistoryNothingIsFound)
{
    auto section = Read(FixtureText("section_a.txt"));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetTemperature(0, 100), UNDEFINED_VALUE);
    EXPECT_EQ(section->GetWaterPressure(3, 100), UNDEFINED_VALUE);
    double low = 0, high = 0;
    section->GetMinMaxTemperaturePresentDay(&low, &high);
    EXPECT_EQ(low, 1e32);
    EXPECT_EQ(high, -1e32);
    section->GetMinMaxReflectancePresentDay(&low, &high);
    EXPECT_EQ(low, 1e32);
    EXPECT_EQ(high, -1e32);
}

TEST(SectionNormalizeTest, VectorsAreScaledTogetherOntoZeroToOne)
{
    struct Case {
        std::vector<double> a, b, expectedA, expectedB;
    };
    const Case cases[] = {
        {{2, 2, 2}, {}, {0, 0, 0}, {}},
        {{0.5, 0.5}, {}, {0.5, 0.5}, {}},
        {{1, 3}, {}, {0, 1}, {}},
        {{1, 2}, {5, 3}, {0, 0.25}, {1, 0.5}},
    };
    for (const Case& c : cases) {
        std::vector<double> a = c.a, b = c.b;
        if (b.empty())
            Section::NormalizeVector(a.data(), (int)a.size());
        else
            Section::NormalizeVector(a.data(), (int)a.size(), b.data(), (int)b.size());
        EXPECT_EQ(a, c.expectedA);
        EXPECT_EQ(b, c.expectedB);
    }
    std::vector<double> a = {4}, b = {6}, c = {8};
    Section::NormalizeVector(a.data(), 1, b.data(), 1, c.data(), 1);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(b[0], 0.5);
    EXPECT_EQ(c[0], 1);
}

} // namespace
