// Chart-type tests by number, and the user's variable order: applied when it fits, reset
// when it does not.
#include "viewer/interaction/ChartTypeTests.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/records/ChartTypeTable.h"

#include <vector>

namespace {

using ChartTypeServicesTest = HeadlessViewerLayersTest;

TEST_F(ChartTypeServicesTest, ChartTypesAnswerByTheirNumbers)
{
    struct Case {
        long type;
        int binary, any2D, higher;
    };
    // In these rows a type that counts as binary or higher also counts as any 2D, but 94 shows the
    // reverse need not hold. The numbers -1 and 255 must answer 0 to all three questions.
    const Case cases[] = {{0, 1, 1, 0},   {4, 0, 0, 0},   {24, 1, 1, 0},   {76, 1, 1, 0}, {94, 0, 1, 0},
                          {95, 1, 1, 1},  {103, 1, 1, 1}, {109, 0, 0, 0},  {145, 1, 1, 0}, {146, 0, 0, 0},
                          {255, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(viewer->UsesBinaryAxisClicks(c.type), c.binary);
        EXPECT_EQ(viewer->UseAnyTypeOf2DAxis(c.type), c.any2D);
        EXPECT_EQ(viewer->UseAViewertoolBasedHigherPriorityTypeOf2DAxis(c.type), c.higher);
    }
    // Without an argument, both tests read the viewer's current chart type.
    viewer->chart.chartType = bxMosaicMatrixChart;
    EXPECT_EQ(viewer->UsesBinaryAxisClicks(), 0);
    EXPECT_EQ(viewer->UseAnyTypeOf2DAxis(), 1);
    EXPECT_EQ(ShouldAllowAutoSelection(24), 0);
    double lo = 0, hi = 10;
    // Each end moves out by the fraction times the span: 0.1 of 10 is 1, giving -1 and 11.
    ExpandExtremal(&lo, &hi, 0.1);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 11);
}

TEST_F(ChartTypeServicesTest, TheUsersOrderAppliesOnlyWhenItFits)
{
    // Entry i names the position whose value moves to i, so 2, 0, 1 puts values[2] = 12 first; the
    // inverse reading would give 11, 12, 10.
    viewer->userVariableOrder.order[0] = 2;
    viewer->userVariableOrder.order[1] = 0;
    viewer->userVariableOrder.order[2] = 1;
    std::vector<long> values = {10, 11, 12};
    viewer->TryToReorderVariablesAccordingToUsersWishes(values.data(), 3);
    EXPECT_EQ(values, std::vector<long>({12, 10, 11}));
    // Two values: position 1 is never named among the first two entries (2, 0).
    std::vector<long> two = {10, 11};
    viewer->TryToReorderVariablesAccordingToUsersWishes(two.data(), 2);
    EXPECT_EQ(two, std::vector<long>({10, 11}));
    // A misfit leaves the values alone but overwrites the stored order, so later calls no longer
    // see 2, 0, 1.
    EXPECT_EQ(viewer->userVariableOrder.order[0], 0);   // reset to the identity
    viewer->userBoxOrder.order[0] = 1;
    viewer->userBoxOrder.order[1] = 0;
    // With no values at all, the box order still goes back to the identity.
    viewer->TryToReorderBoxVariablesAccordingToUsersWishes(nullptr, 0);
    EXPECT_EQ(viewer->userBoxOrder.order[0], 0);
    // The blocked form reorders both blocks with the same table.
    viewer->userVariableOrder.order[0] = 1;
    viewer->userVariableOrder.order[1] = 0;
    std::vector<long> blocks = {1, 2, 9, 3, 4};
    // Each block holds 2 values and the second starts at index 3, so the 9 between them stays put.
    viewer->TryToReorderVariablesAccordingToUsersWishesBlockedVersion(blocks.data(), 2, 3);
    EXPECT_EQ(blocks, std::vector<long>({2, 1, 9, 4, 3}));
}

TEST_F(ChartTypeServicesTest, TheLargestMarkerStepIsAtLeastZero)
{
    char negative[] = {-3, -1, -7};
    // The maximum never falls below 0, even when each step is negative.
    EXPECT_EQ(viewer->FindMaxSymbolSizeForLineDia(negative, 3), 0);
    char mixed[] = {-3, 4, 2};
    EXPECT_EQ(viewer->FindMaxSymbolSizeForLineDia(mixed, 3), 4);
}

} // namespace
