// The property evaluators: a hit, an interpolation in time and the cache; the mass-transfer
// rate at the retained share; the matrix viscosity at a kerogen fraction above 0.999 and the
// kerogen power law; water in the carriers; the constants still counted; carrier members
// reading the node number unchanged; a density between two steps from interpolated inputs.
#include "basin/section/Section.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"
#include "foundation/collections/StringLists.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace {

using basin_testing::FixtureText;

// The evaluators take a time and a node or depth but no rock index, so they work on the active
// source rock, and each test has to activate one first.
class SourceEvaluatorsTest : public basin_testing::SectionFixtureTest {
protected:
    std::unique_ptr<Section> Active()
    {
        // Building stops once the source rocks are prepared, so the tests set temperatures and
        // transformation ratios on the stored steps themselves.
        auto section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::SourceRocks);
        if (!section) return nullptr;
        EXPECT_EQ(section->ActivateSourceRock(0), 1);
        return section;
    }
    static double Top(SourceCarriers* step) { return StepTop(step); }
};

// An exact time reads the step itself, and a time between two steps is interpolated. Node 1 has
// 0.2 in one and 0.6 in the other, so halfway gives 0.4.
TEST_F(SourceEvaluatorsTest, StepsAreHitOrInterpolatedInTime)
{
    auto section = Active();
    ASSERT_TRUE(section);
    // Steps 2 and 3 are neighbours in time, so no other step lies between them to take over the
    // halfway time.
    SourceCarriers* a = section->GetStoredStep(0, 2);
    SourceCarriers* b = section->GetStoredStep(0, 3);
    for (int j = 0; j < 3; j++) {
        a->SetTrAndRate(j, 0.1 * (j + 1), 0);
        b->SetTrAndRate(j, 0.3 * (j + 1), 0);
    }
    const double ta = StepTime(a), tb = StepTime(b);
    EXPECT_EQ(section->SourceTransformationRatio(ta, 1), 0.2);
    EXPECT_DOUBLE_EQ(section->SourceTransformationRatio((ta + tb) / 2, 1), 0.4);
    EXPECT_DOUBLE_EQ(section->SourceTransformationRatio((ta + tb) / 2, 1), 0.4);   // from the cache
    // By position: the node's place in each step's own span.
    const double z = (a->GetGridPos(1) + b->GetGridPos(1)) / 2;
    // The two steps lie at different depths, so z has to be placed within each span before the
    // values are combined; the tolerance allows for that extra arithmetic.
    EXPECT_NEAR(section->SourceTransformationRatio((ta + tb) / 2, z), 0.4, 1e-9);
    EXPECT_EQ(section->SourceTransformationRatio(ta, a->GetGridPos(2)), 0.1 * 3);   // a node exactly
    TakeLog();
    // No stored step reaches this age. The depth and node overloads both return UNDEFINED_VALUE
    // but log different messages, so each is checked separately.
    EXPECT_EQ(section->SourceTransformationRatio(1000.0, z), UNDEFINED_VALUE);
    EXPECT_NE(TakeLog().find("No hit with this time: "), std::string::npos);
    EXPECT_EQ(section->SourceTransformationRatio(1000.0, 1), UNDEFINED_VALUE);
    EXPECT_NE(TakeLog().find("Wrong index return in SourceTransformationRatio#"), std::string::npos);
    EXPECT_EQ(section->TopCarrierWaterPressure(1000.0, 1), UNDEFINED_VALUE);
    EXPECT_NE(TakeLog().find("No hit with this time in TopCarrierWaterPressure#"), std::string::npos);
}

TEST_F(SourceEvaluatorsTest, MassLeavesTheKerogenOnlyBeyondTheRetainedShare)
{
    auto section = Active();
    ASSERT_TRUE(section);
    ReferenceScreeningdata* screening = section->GetReferenceScreeningdata(0);
    ASSERT_EQ(screening, nullptr);   // made by the generation step
    // A limit of 1.0 adds no steps, since Tr can't change by more, so index 2 below is still the
    // step that was prepared.
    ASSERT_EQ(section->CalculateGeneration(1.0), 1);
    screening = section->GetReferenceScreeningdata(0);
    // An initial fraction of 1 makes the threshold a plain transformation ratio, 0.15 / 1.15. It
    // must be loaded after the generation, which creates this record.
    for (int j = 0; j < 3; j++) screening->LoadTheInitialMassFractionReactiveKerogen(j, 1);
    SourceCarriers* step = section->GetStoredStep(0, 2);
    step->SetKerogenProperties(0, 0.1, 1.2, 0.1, 2.5);
    step->SetKerogenProperties(1, 0.1, 1.2, 0.1, 2.5);
    step->SetTrAndRate(0, 0.15 / 1.15, 1e-15);
    // Well above the threshold, yet the expected rate has no term for the excess: Tr decides
    // whether mass leaves, and the generation rate decides how much.
    step->SetTrAndRate(1, 0.5, 1e-15);
    const double t = StepTime(step);
    EXPECT_EQ(section->GetRateOfMassTransfer(t, 0), 0);
    EXPECT_DOUBLE_EQ(section->GetRateOfMassTransfer(t, 1), 1.15 * 1e-15 * 0.1 * 3.1536e13);
    EXPECT_DOUBLE_EQ(section->GetRateOfMassTransfer(t, step->GetGridPos(1)), 1.15 * 1e-15 * 0.1 * 3.1536e13);
}

TEST_F(SourceEvaluatorsTest, ViscositiesAndWater)
{
    auto section = Active();
    ASSERT_TRUE(section);
    SourceCarriers* step = section->GetStoredStep(0, 2);
    const double t = StepTime(step);
    // A kerogen fraction of 1 at 1 °C and at 150 °C: the kerogen's own power law.
    double v[8];
    // The second and third values are taken as the kerogen viscosities at 1 and 150 °C. They are
    // read at a Tr of 0.2, so the step has to be given the same Tr below.
    section->GetSourceRockProperties(0)->KerPropForGridCell(1)->GetValuesAtTr(0.2, &v[0], &v[1], &v[2], &v[3], &v[4],
                                                                               &v[5], &v[6], &v[7]);
    step->SetTrAndRate(1, 0.2, 0);
    step->SetKerogenProperties(1, 0.1, 1.2, 1.0, 2.5);
    const double matrix = section->GetSourceRockFormation(0)->FormationBulkMatrixViscosity();
    for (const auto& [celsius, eta] : {std::pair<double, double>{1, v[1]}, {150, v[2]}}) {
        step->LoadTemperature(1, celsius);
        // Even at a kerogen fraction of 1 the expected value keeps a millionth of the difference
        // to the matrix viscosity. The tolerance is relative to eta and tighter than that share.
        EXPECT_NEAR(section->SourceBulkMatrixViscosity(t, 1), eta + (matrix - eta) * 1e-6, std::fabs(eta) * 1e-9)
            << celsius;
    }
    // Water in the carriers.
    const double z[] = {Top(step) - 1, Top(step) - 5}, temperatures[] = {20, 25}, pressures[] = {1, 1};
    // The two nodes lie 1 and 5 above the top of the source, deepest first as the carrier
    // requires.
    ASSERT_EQ(step->BuildTopCarrier(z, 2, temperatures, pressures), 1);
    EXPECT_NEAR(section->TopCarrierWaterViscosity(t, 0, 1.0), 1, 1e-15);
    EXPECT_NEAR(section->TopCarrierWaterDensity(t, 1, 1.0), 1, 1e-15);
    EXPECT_EQ(section->TopCarrierWaterPressure(t, 1), 1);
    // Carriers read node numbers as given; source members translate them.
    section->SourceGridNumbering(NumberingReversed, 0);
    // With reversed numbering, caller node 0 of the three means stored node 2, so the temperature
    // is loaded there.
    step->LoadTemperature(2, 77);
    // The last argument, 1.0 or 5.0, has no influence on the viscosity.
    EXPECT_EQ(section->TopCarrierWaterViscosity(t, 0, 1.0), section->TopCarrierWaterViscosity(t, 0, 5.0));
    EXPECT_NEAR(section->TopCarrierWaterViscosity(t, 0, 1.0), 1, 1e-15);   // still carrier node 0 (20 °C)
    // The source's caller node 0 is its deepest node (77 °C).
    int flag = 0;
    // 30, 300 and 0.8 are the defaults of a new step and 77 is the temperature just loaded.
    // Without the translation the temperature of stored node 0 would be used.
    EXPECT_EQ(section->SourcePetroleumDensity(t, 0, 300.0), SubsurfaceOilDensity(30, 300, 0.8, 77, 300, &flag));
}

TEST_F(SourceEvaluatorsTest, ConstantsAreCountedAndDensitiesUseInterpolatedInputs)
{
    auto section = Active();
    ASSERT_TRUE(section);
    // The age of 1000 is beyond the stored steps, where other evaluators return UNDEFINED_VALUE,
    // so the constants are returned without a search in time.
    EXPECT_EQ(section->SourceSurfaceArea(1000.0, 1.0), 0.1);
    EXPECT_EQ(section->TopCarrierPorosity(1000.0, 1), 0.1);
    TextList* statistics = section->GetCallStatistics();
    bool counted = false;
    // Looks through the whole list, because the key's place depends on which calls were counted
    // before it.
    for (int i = 0; i < statistics->Howmany(); i++)
        counted = counted || std::string(statistics->GetText(i)) == "SourceSurfaceAreaDFP";
    EXPECT_TRUE(counted);
    SourceCarriers* a = section->GetStoredStep(0, 2);
    SourceCarriers* b = section->GetStoredStep(0, 3);
    a->LoadTemperature(1, 60);
    b->LoadTemperature(1, 100);
    const double t = (StepTime(a) + StepTime(b)) / 2;
    int flag = 0;
    // Halfway between 60 and 100 the temperature is 80, and the correlation is evaluated once with
    // it. Averaging the densities of the two steps would generally give another result, as the
    // correlation need not be linear.
    EXPECT_DOUBLE_EQ(section->SourcePetroleumDensity(t, 1, 300.0), SubsurfaceOilDensity(30, 300, 0.8, 80, 300, &flag));
    EXPECT_DOUBLE_EQ(section->SourcePetroleumViscosity(t, 1, 300.0), OilViscosity(30, 300, 0.8, 80, 300, &flag));
}

} // namespace
