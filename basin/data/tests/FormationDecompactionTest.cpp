// Decompaction of formations under the exponential law, its limits without compaction or
// solids, and the solvers against brentq's roots (scripts/oracles/basin_fluids.py).
#include "basin/data/Formation.h"
#include "basin/data/LithologyEndMembers.h"

#include "basin/data/tests/oracle/BasinFluids.inc"
#include "graphics/color/RGBColMod.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>

namespace {

using ::testing::HasSubstr;

class DecompactionTest : public ScratchFolderTest {
protected:
    // A formation of one end member with surface porosity phi0 and compaction c per metre.
    std::unique_ptr<Formation> Layer(double phi0, double c, double top, double bottom)
    {
        auto database = std::make_unique<LithEndMemberDataBase>("Db", 0, 0);
        RGBColMod colour(0, 0, 0);
        database->CreateNewLithology("Rock", 2, 0, 2.7, phi0, c * 1000, 0, 0.8, 1, 1, 0, 0, 0, 0, 0, 0, 0, &colour, 1,
                                     1, 1, 1, 6000);
        auto f = std::make_unique<Formation>(database.get());
        double share = 1;
        char rock[] = "Rock";
        char* names[] = {rock};
        EXPECT_EQ(f->DefineFormation("Layer", "", "", "", 1, &share, names, MixArithmetic, MixArithmetic,
                                     MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic,
                                     MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic, RockTypeNonSource,
                                     nullptr, 0, 0),
                  1);
        f->SetFormationTopAndBottom(top, bottom);
        f->SetDeepestPositionOfTop(top);
        databases_.push_back(std::move(database));
        return f;
    }

    std::vector<std::unique_ptr<LithEndMemberDataBase>> databases_;
};

TEST_F(DecompactionTest, ALayerKeepsItsSolidsWhereverItMoves)
{
    auto f = Layer(0.5, 0.0005, 1000, 1100);
    EXPECT_NEAR(f->TopLayerSolidHeight(), 70.42, 0.005);
    // Moved to the surface (deepest top 0): its base comes to 136.30 m in three steps.
    f->SetFormationTopAndBottom(0, 0);
    f->SetDeepestPositionOfTop(0);
    int steps = 0;
    ASSERT_EQ(f->DecompactFormExponentialNew(1000, 1100, 0.001, 100, &steps), 1);
    double top = 0, bottom = 0;
    f->GetFormationTopAndBottom(&top, &bottom);
    EXPECT_NEAR(bottom, 136.30, 0.005);
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(f->TopLayerSolidHeight(), 70.42, 0.005);
    EXPECT_NEAR(f->TopLayerThickness(f->TopLayerSolidHeight()), bottom, 1e-6);
    // And back to 1000 m it is 100 m thick again.
    const double surfaceBase = bottom;
    f->SetFormationTopAndBottom(1000, 1000);
    f->SetDeepestPositionOfTop(1000);
    ASSERT_EQ(f->DecompactTheFormation(0, surfaceBase), 1);
    f->GetFormationTopAndBottom(&top, &bottom);
    EXPECT_NEAR(bottom - top, 100.00, 0.005);
    EXPECT_NEAR(f->DecompactedThicknessNew(0, 1000, 100), surfaceBase, 0.001);
    EXPECT_EQ(f->TopLayerThickness(0), 0);

    // Buried 1000 m deeper than now, a layer keeps the thickness it had down there.
    auto g = Layer(0.5, 0.0005, 500, 500);
    g->SetDeepestPositionOfTop(1500);
    ASSERT_EQ(g->DecompactFormExponentialNew(1000, 1100, 0.001, 100, &steps), 1);
    g->GetFormationTopAndBottom(&top, &bottom);
    const double atDepth = g->DecompactedThicknessNew(1500, 1000, 100) - 1500;
    EXPECT_NEAR(bottom - top, atDepth, 0.002);
    // The form without the deepest top moves the base to the solver's depth itself.
    auto h = Layer(0.5, 0.0005, 0, 0);
    ASSERT_EQ(h->DecompactFormExponential(1000, 1100, 0.001, 100, &steps), 1);
    h->GetFormationTopAndBottom(&top, &bottom);
    EXPECT_NEAR(bottom, surfaceBase, 0.001);
}

TEST_F(DecompactionTest, WithoutPorosityOneStepAndWithoutCompactionTheLimit)
{
    auto solid = Layer(0, 0.0005, 1000, 1100);
    EXPECT_DOUBLE_EQ(solid->TopLayerSolidHeight(), 100);
    solid->SetFormationTopAndBottom(200, 200);
    solid->SetDeepestPositionOfTop(200);
    int steps = 0;
    ASSERT_EQ(solid->DecompactFormExponentialNew(1000, 1100, 0.001, 100, &steps), 1);
    EXPECT_EQ(steps, 1);
    double top, bottom;
    solid->GetFormationTopAndBottom(&top, &bottom);
    EXPECT_DOUBLE_EQ(bottom, 300);

    // No compaction: the law's limit, a moved layer keeps its thickness.
    auto loose = Layer(0.4, 0, 1000, 1100);
    EXPECT_DOUBLE_EQ(loose->TopLayerSolidHeight(), 60);
    EXPECT_DOUBLE_EQ(loose->TopLayerThickness(60), 100);
    loose->SetFormationTopAndBottom(0, 0);
    loose->SetDeepestPositionOfTop(0);
    ASSERT_EQ(loose->DecompactFormExponentialNew(1000, 1100, 0.001, 100, &steps), 1);
    loose->GetFormationTopAndBottom(&top, &bottom);
    EXPECT_DOUBLE_EQ(bottom, 100);
    EXPECT_DOUBLE_EQ(loose->DecompactedThicknessNew(300, 1000, 100), 400);
    EXPECT_FALSE(std::isnan(loose->FormationPorosity(500)));

    // Nothing but pores: the solvers answer as if they had not converged.
    auto hollow = Layer(1, 0, 1000, 1100);
    EXPECT_EQ(hollow->DecompactFormExponentialNew(1000, 1100, 0.001, 100, &steps), 0);
    EXPECT_EQ(steps, 101);
    EXPECT_THAT(TakeLog(), HasSubstr("Formation::DecompactFormExponentialNew"));
    EXPECT_EQ(hollow->DecompactedThicknessNew(0, 1000, 100), -10000);
    EXPECT_EQ(hollow->TopLayerThickness(10), 1000);
    hollow->GetFormationTopAndBottom(&top, &bottom);
    EXPECT_EQ(bottom, 1100);   // unchanged

    EXPECT_EQ(loose->DecompactFormLinear(0, 1, 0.001, 7, &steps), 0);
    EXPECT_EQ(steps, 8);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("Formation::DecompactFormLinear"));
    EXPECT_THAT(log, HasSubstr("?"));
}

TEST_F(DecompactionTest, SolversMatchTheRootsOfTheSolidBalance)
{
    for (size_t k = 0; k < std::size(kDecompaction); k += 6) {
        const double* r = kDecompaction + k;
        auto f = Layer(r[0], r[1], r[4], r[4]);
        int steps = 0;
        EXPECT_NEAR(f->DecompactedThicknessExponentialNew(r[4], r[2], r[3] - r[2], 0.001, 100, &steps), r[5], 0.001)
            << "row " << k / 6;
        ASSERT_EQ(f->DecompactFormExponentialNew(r[2], r[3], 0.001, 100, &steps), 1);
        double top, bottom;
        f->GetFormationTopAndBottom(&top, &bottom);
        EXPECT_NEAR(bottom, r[5], 0.001) << "row " << k / 6;
    }
}

} // namespace
