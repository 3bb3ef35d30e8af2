// The stored steps of a source rock: defaults, the source and carrier searches (exact
// nodes, extrapolation, two nodes, the nearest node, a grid out of order), every node
// accessor outside the grid, the carrier builders, ranges, gradients, the true
// mass-transfer rate at its boundary, the steady temperature, save and restore, the copy
// of a step and the two companion records.
#include "basin/source/SourceCarriers.h"

#include "basin/kinetics/Kinetics.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

class SourceCarriersTest : public ScratchFolderTest {
protected:
    // A step of n nodes at 100 + 10 j m, values 2 j + 1 in the arrays under test.
    static std::unique_ptr<SourceCarriers> Step(int n)
    {
        // The span starts 5 m above the first node and ends 5 m below the last, so the nodes are
        // the centres of cells 10 m high. Three nodes at 100, 110 and 120 m lie in a source from
        // 95 to 125 m.
        int ok = 0;
        auto step = std::make_unique<SourceCarriers>(n, &ok);
        EXPECT_EQ(ok, 1);
        step->PositionSource(5, 95, 95 + 10 * n);
        for (int j = 0; j < n; j++) {
            step->LoadPosition(j, 100 + 10 * j);
            step->LoadTemperature(j, 2 * j + 1);
            step->SetTrAndRate(j, 0.1 * j, 1e-15 * j);
        }
        return step;
    }
};

// API, gas density and GOR start with usable values rather than zero, and the search cursor starts
// in the middle of the grid, at 2 for 4 nodes.
TEST_F(SourceCarriersTest, ANewStepHoldsItsDefaults)
{
    int ok = 0;
    SourceCarriers step(4, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(step.GetNumberOfGridNodes(), 4);
    EXPECT_EQ(step.GetSourceCursor(), 2);
    for (int j = 0; j < 4; j++) {
        EXPECT_EQ(step.GetAPI(j), 30);
        EXPECT_EQ(step.GetSurfGasDensity(j), 0.8);
        EXPECT_EQ(step.GetGOR(j), 300);
        EXPECT_EQ(step.GetTemperature(j), 0);
    }
    EXPECT_EQ(step.GetNumberOfCarrierGridNodesAbove(), 0);
    EXPECT_EQ(step.GetNumberOfCarrierGridNodesBelow(), 0);
}

// A depth passed as a double is searched in the grid, while an int is taken as a node number, so
// the type of the argument decides which overload is tested.
TEST_F(SourceCarriersTest, SearchesHitNodesAndExtrapolateFromTheEnds)
{
    auto step = Step(5);   // nodes 100 … 140, temperatures 1 … 9
    struct Case {
        double z, temperature;
    };
    // The line rises by 0.2 per metre. Between nodes 125 gives 6; beyond the ends the last segment
    // is extended, so 90 gives 1 - 2 = -1 and 160 gives 9 + 4 = 13.
    const Case cases[] = {{120, 5}, {100, 1}, {140, 9}, {125, 6}, {90, -1}, {160, 13}, {101, 1.2}, {139, 8.8}};
    for (const Case& c : cases) EXPECT_NEAR(step->GetTemperature(c.z), c.temperature, 1e-12) << c.z;
    // A node hit is the node's value itself, not a line through it.
    step->LoadTemperature(2, 1.0 / 3);
    // The exact comparison works because the stored value is returned without arithmetic. The
    // argument must be 120.0: an int 120 would be a node number far outside the grid.
    EXPECT_EQ(step->GetTemperature(120.0), 1.0 / 3);
    // Two nodes: the one segment everywhere.
    auto two = Step(2);
    // With nodes at 100 and 110 there is no inner segment to search, so 50 gives -9 and 200 gives
    // 21 from the same line.
    for (double z : {50.0, 105.0, 200.0}) EXPECT_NEAR(two->GetTemperature(z), 1 + 0.2 * (z - 100), 1e-12) << z;
    // The nearest node; a midpoint gives the deeper node.
    struct Nearest {
        double z;
        int node;
    };
    // 115 is midway between nodes 1 and 2 and gives 2. Depths far outside, 0 and 10000, give the
    // end nodes.
    for (const Nearest& c : {Nearest{115, 2}, Nearest{114, 1}, Nearest{120, 2}, Nearest{0, 0}, Nearest{1e4, 4}})
        EXPECT_EQ(step->GetNearestSourceGridPropertyIndex(c.z), c.node) << c.z;
    // Extrapolating is normal use, so none of the searches so far may have logged an index error.
    EXPECT_EQ(TakeLog().find("Index err"), std::string::npos);

    // A depth that brackets nowhere (not a number) runs the search off the grid.
    EXPECT_EQ(step->GetTemperature(std::nan("")), kSourceSearchFailed);
    // Every ordered comparison with a NaN is false, so no segment accepts the depth, and the
    // search has to end with its own failure value and a message.
    EXPECT_NE(TakeLog().find("Index err in GetSourceValueAtPos + #"), std::string::npos);
    // The failed search leaves the cursor at 3, where the last segment of the five nodes begins,
    // so it is still a valid index.
    EXPECT_EQ(step->GetSourceCursor(), 3);
}

// Both carriers are listed from the deepest node upward, so depths fall as the index rises, the
// opposite of the source grid. The searches must cope with that order for hits, interpolation and
// extrapolation.
TEST_F(SourceCarriersTest, CarriersAreSearchedFromTheirDeepestNode)
{
    auto step = Step(3);
    // Temperature changes by 0.05 per metre and pressure by 0.1. So 80 gives 3.5, and 100 and 40,
    // beyond the ends, give 4.5 and 1.5.
    const double above[] = {90, 70, 50}, temperatures[] = {4, 3, 2}, pressures[] = {9, 7, 5};
    ASSERT_EQ(step->BuildTopCarrier(above, 3, temperatures, pressures), 1);
    const double other[] = {1, 2};
    EXPECT_EQ(step->BuildTopCarrier(other, 2, other, other), 0);   // the first stays
    EXPECT_EQ(step->GetNumberOfCarrierGridNodesAbove(), 3);
    // The lower carrier starts at 250 and ends at 200. Halfway, 225 gives 17.5, and 300 extends
    // the pressure line to 25 + 5 = 30.
    const double below[] = {250, 200}, belowT[] = {20, 15}, belowP[] = {25, 20};
    ASSERT_EQ(step->BuildBottomCarrier(below, 2, belowT, belowP), 1);
    struct Case {
        double z, top;
    };
    for (const Case& c : {Case{70, 3}, Case{90, 4}, Case{80, 3.5}, Case{100, 4.5}, Case{40, 1.5}})
        EXPECT_NEAR(step->TopCarrierGetTemperature(c.z), c.top, 1e-12) << c.z;
    EXPECT_DOUBLE_EQ(step->TopCarrierGetWaterPressure(60.0), 6);
    EXPECT_DOUBLE_EQ(step->BotCarrierGetTemperature(225.0), 17.5);
    EXPECT_DOUBLE_EQ(step->BottomCarrierGetWaterPressure(300.0), 30);
    EXPECT_EQ(step->GetAPIAbove(1), 30);
    EXPECT_EQ(step->GetGORBelow(1), 300);
    EXPECT_EQ(step->GetSurfGasDensityBelow(2), 0);   // outside the carrier
    EXPECT_EQ(TakeLog().find("Index err"), std::string::npos);
}

// A wrong node number must be harmless in both directions: setters ignore it and getters return 0,
// so callers get no error to test for.
TEST_F(SourceCarriersTest, NodesOutsideTheGridReadZeroAndTakeNoWrites)
{
    auto step = Step(3);
    // One before the start, the first past the end, and one far beyond.
    for (int node : {-1, 3, 1000}) {
        step->SetTrAndRate(node, 0.5, 1);
        step->SetMassTransferRate(node, 1);
        step->SetWaterPorosity(node, 1);
        step->SetOverBurdenStress(node, 1);
        step->SetRelativeVelocity(node, 1);
        step->LoadPosition(node, 1);
        step->LoadTemperature(node, 1);
        step->LoadGridZ1(node, 1, 1, 1, 1);
        step->SetKerogenProperties(node, 1, 1, 1, 1);
        // Starting at -1 shows that the getter really writes zeros and does not just leave its
        // arguments alone.
        double t = -1, tr = -1;
        step->GetTandTr(node, &t, &tr);
        EXPECT_EQ(t, 0);
        EXPECT_EQ(tr, 0);
        EXPECT_EQ(step->GetTransformationRatio(node), 0);
        EXPECT_EQ(step->GetGenerationRate(node), 0);
        EXPECT_EQ(step->GetMassTransferRate(node), 0);
        EXPECT_EQ(step->GetWaterPorosity(node), 0);
        EXPECT_EQ(step->GetGridPos(node), 0);
        EXPECT_EQ(step->GetAPI(node), 0);
        EXPECT_EQ(step->GetMassFractionKerogen(node), 0);
        // No carrier was built for this step, so its node reads must give 0 as well.
        EXPECT_EQ(step->TopCarrierGetTemperature(node), 0);
    }
    // The last real node still has the value from Step, so no rejected write landed on it.
    EXPECT_DOUBLE_EQ(step->GetTransformationRatio(2), 0.2);
}

TEST_F(SourceCarriersTest, RangesGradientsAndTheTrueMassTransferRate)
{
    auto step = Step(3);
    struct Volume {
        double largest, maximum;
    };
    // The upper end of the kerogen range is rounded to a tenth: 0.39 becomes 0.4 and 0.31 becomes
    // 0.3. Testing both sides shows that it is rounded to the nearest tenth and not up.
    for (const Volume& v : {Volume{0.39, 0.4}, Volume{0.31, 0.3}}) {
        for (int j = 0; j < 3; j++) step->SetKerogenProperties(j, 0.1, 1.2, v.largest * j / 2, 2.5);
        double low = -1, high = -1;
        step->GetMinMaxValuesSource(SourceRangeKerogenVolumeFraction, &low, &high);
        EXPECT_EQ(low, 0);
        EXPECT_DOUBLE_EQ(high, v.maximum) << v.largest;
    }
    double low = -1, high = -1;
    step->GetMinMaxValuesSource(SourceRangeTemperature, &low, &high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 5);
    // An unknown selector must set both ends to 0 and not leave the temperature range from the
    // call before.
    step->GetMinMaxValuesSource(99, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
    // Node numbers outside the grid give a gradient here, not 0 as the plain accessors do. Nodes
    // are 10 m apart, so temperature gives 2 / 10 and Tr 0.1 / 10.
    EXPECT_DOUBLE_EQ(step->GetTemperatureGradient(-1), 0.2);
    EXPECT_DOUBLE_EQ(step->GetTemperatureGradient(2), 0.2);
    EXPECT_DOUBLE_EQ(step->GetTransformationRatioGradient(7), 0.01);

    // Generated kerogen up to the retained share (Tr·x0 = 0.15/1.15 with x0 = 1) expels
    // nothing; beyond it the rate per Ma.
    int ok = 0;
    ReferenceScreeningdata screening(3, &ok);
    ASSERT_EQ(ok, 1);
    for (int j = 0; j < 3; j++) screening.LoadTheInitialMassFractionReactiveKerogen(j, 1);
    step->SetTrAndRate(0, 0.15 / 1.15, 1e-15);
    // A margin of 1e-9 above the threshold of about 0.1304 is enough to switch expulsion on, which
    // fixes the boundary from both sides.
    step->SetTrAndRate(1, 0.15 / 1.15 + 1e-9, 1e-15);
    EXPECT_EQ(step->GetTrueMassTransferRate(0, &screening), 0);
    // The 0.1 is the first kerogen property set above, and 3.1536e13 is the number of seconds in a
    // million years of 365 days. The product is about 0.00363.
    EXPECT_DOUBLE_EQ(step->GetTrueMassTransferRate(1, &screening), 1.15 * 1e-15 * 0.1 * 3.1536e13);
    step->GetMinMaxValuesSourceNum2(SourceRangeTrueMassTransferRate, &low, &high, &screening);
    EXPECT_EQ(low, 0);
    EXPECT_GT(high, 0);
    // This variant does not serve the temperature selector and gives 0, although the step has
    // temperatures.
    step->GetMinMaxValuesSourceNum2(SourceRangeTemperature, &low, &high, &screening);
    EXPECT_EQ(high, 0);
}

TEST_F(SourceCarriersTest, TheSteadyTemperatureAndTheConductivity)
{
    auto step = Step(3);
    // Three stages of geometric mixing: kerogen into the matrix, water, petroleum.
    step->SetKerogenProperties(1, 0.1, 1.2, 0.2, 2.5);
    step->SetWaterPorosity(1, 0.3);
    step->SetPetroleumSaturation(1, 0.4);
    // Each stage raises the result so far to one minus the new share and multiplies by the new
    // material raised to its share. Here the shares are 0.2 kerogen, 0.3 water and 0.4 petroleum,
    // and the results are about 2.10, 1.44 and 0.65.
    const double solid = std::pow(3.0, 0.8) * std::pow(0.5, 0.2);
    const double wet = std::pow(solid, 0.7) * std::pow(0.6, 0.3);
    EXPECT_DOUBLE_EQ(step->SourceConductivity(1, 0.6, 0.2, 3, 0.5), std::pow(wet, 0.6) * std::pow(0.2, 0.4));
    // Without pores or kerogen the matrix conducts alone.
    auto plain = Step(3);
    // The steady profile is built downward from this temperature, so it has to be set before the
    // calculation.
    plain->SetTemperatureAtTopOfSource(20);
    plain->CalculateTemperatureSteadyState(1, 2, nullptr);
    const double q = 4.184 / 100;
    // Temperature rises by q times the distance from the source top at 95 m, divided by the
    // conductivity of 2. Node 0 is 5 m down, which adds about 0.105 degrees.
    for (int j = 0; j < 3; j++) EXPECT_NEAR(plain->GetTemperature(j), 20 + q * (100 + 10 * j - 95) / 2, 1e-12) << j;
    // A profile handed over is read at every node.
    const double depths[] = {0, 1000}, temperatures[] = {10, 40};
    plain->LoadTheTemperatureProfile(2, depths, temperatures);
    // The profile rises by 0.03 per metre, so node 1 at 110 m gets 13.3.
    EXPECT_DOUBLE_EQ(plain->GetTemperature(1), 10 + 0.03 * 110);
}

TEST_F(SourceCarriersTest, ASavedGridComesBackAndACopyIsItsOwn)
{
    auto step = Step(3);
    step->SetWaterPorosity(0, 0.25);
    // Saves positions, porosity, top and bottom; the changes that follow must all be undone by the
    // restoring call below.
    step->SetLastZtoZAndLastTopAndBottomToTopAndBottom();
    step->LoadPosition(0, 1);
    step->SetWaterPorosity(0, 0.5);
    step->PositionSource(5, 0, 1);
    step->SetZtoLastZAndTopAndBottomToLastTopAndBottom();
    double time = 0, top = 0, bottom = 0;
    step->GetSourcePosition(&time, &top, &bottom);
    EXPECT_EQ(top, 95);
    EXPECT_EQ(bottom, 125);
    EXPECT_EQ(step->GetGridPos(0), 100);
    EXPECT_EQ(step->GetWaterPorosity(0), 0.25);

    const double above[] = {90, 70}, t[] = {4, 3}, p[] = {9, 7};
    ASSERT_EQ(step->BuildTopCarrier(above, 2, t, p), 1);
    // The step serves as its own template. The caller owns the new step, hence the unique_ptr.
    std::unique_ptr<SourceCarriers> copy(step->BuildAndPopulateNewTimeStep(step.get()));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), step.get());
    EXPECT_EQ(copy->GetNumberOfGridNodes(), 3);
    EXPECT_EQ(copy->GetTemperature(2), 5);
    EXPECT_EQ(copy->GetTransformationRatio(2), step->GetTransformationRatio(2));
    EXPECT_EQ(copy->TopCarrierGetWaterPressure(1), 7);
    // A write to the copy must not reach the original, which it would if the two shared an array.
    copy->LoadTemperature(2, 50);
    EXPECT_EQ(step->GetTemperature(2), 5);
}

TEST_F(SourceCarriersTest, TheCompanionRecordsKeepTheirCells)
{
    int ok = 0;
    SourceRockProperties properties(2, &ok);
    ASSERT_EQ(ok, 1);
    auto* kinetics = new Kinetics("Cell", 1);
    properties.LoadSourceRockProperties(1, kinetics, nullptr, nullptr);
    // The record has 2 cells, so loading cell 5 must be ignored and leave cell 1 untouched.
    properties.LoadSourceRockProperties(5, nullptr, nullptr, nullptr);
    // The same pointer comes back, so the record keeps the set it was given and not a duplicate.
    EXPECT_EQ(properties.KinParForGridCell(1), kinetics);
    EXPECT_EQ(properties.KinParForGridCell(0), nullptr);
    EXPECT_EQ(properties.KinParForGridCell(2), nullptr);
    ReferenceScreeningdata screening(2, &ok);
    screening.LoadReferenceScreeningdataAt(1, 400, 2, 30, 0.1);
    screening.LoadReferenceScreeningdataAt(2, 1, 1, 1, 1);
    double hi = 0, toc = 0, third = 0, tr = 0;
    screening.GetReferenceScreeningdataAt(1, &hi, &toc, &third, &tr);
    EXPECT_EQ(hi, 400);
    EXPECT_EQ(tr, 0.1);
    screening.GetReferenceScreeningdataAt(2, &hi, &toc, &third, &tr);
    // hi still held 400 from the read before, so 0 proves that a read outside the grid clears its
    // outputs.
    EXPECT_EQ(hi, 0);
    EXPECT_EQ(screening.GetTheInitialMassFractionReactiveKerogen(-1), 0);
}

} // namespace
