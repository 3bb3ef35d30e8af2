// Legend entries moved to a new place: the rotation of the order maps, moves that change
// nothing, and the per-entry attributes that travel with their slot.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LegendReorderTest : public HeadlessViewerLayersTest {
protected:
    std::vector<int> FirstFive(const uint8_t* map) { return {map[0], map[1], map[2], map[3], map[4]}; }
};

TEST_F(LegendReorderTest, AMoveRotatesTheSlotsBetweenTheTwoPositionsOnly)
{
    struct Case {
        long from, to;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {4, 1, {0, 4, 1, 2, 3}}, {0, 3, {1, 2, 3, 0, 4}}, {3, 3, {0, 1, 2, 3, 4}},
        {300, 2, {0, 1, 2, 3, 4}}, {2, -1, {0, 1, 2, 3, 4}},
    };
    // Each operation with the order map it moves.
    auto move = [this](int map, long from, long to) {
        ViewerInteraction* v = viewer;
        switch (map) {
        case 0: v->MoveVariableObjectIndicesForCurrentSpiderLineDiagramSelection(from, to); break;
        case 1: v->MoveVariableObjectIndicesForCurrentLineDiagramSelection(from, to); break;
        case 2: v->MoveVariableObjectIndicesForCurrentLineDiagramSelection2(from, to); break;
        case 3: v->MoveVariableObjectIndicesForCurrentGroupLegendSelection(from, to); break;
        case 4: v->MoveVariableObjectIndicesForCurrentGroupLegendSelection2(from, to); break;
        case 5: v->MoveVariableObjectIndicesForCurrentGlobalMarkerSelection(from, to); break;
        default: v->MoveVariableObjectIndicesForCurrentGlobalMarkerSelection2(from, to); break;
        }
    };
    for (int map = 0; map < 7; ++map) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "map " << map << " move " << c.from << " -> " << c.to);
            for (auto& m : viewer->chart.orderMaps)
                for (int i = 0; i < kSeriesCount; ++i) m[i] = static_cast<uint8_t>(i);
            move(map, c.from, c.to);
            EXPECT_EQ(FirstFive(viewer->chart.orderMaps[map]), c.expected);
            // The other maps and the slots beyond the rotation are untouched.
            for (int other = 0; other < 7; ++other) {
                if (other == map) continue;
                EXPECT_EQ(FirstFive(viewer->chart.orderMaps[other]), (std::vector<int>{0, 1, 2, 3, 4}));
            }
            EXPECT_EQ(viewer->chart.orderMaps[map][255], 255);
        }
    }
    // The last slot can be moved and reached.
    viewer->MoveVariableObjectIndicesForCurrentLineDiagramSelection(255, 0);
    EXPECT_EQ(viewer->chart.orderMaps[1][0], 255);
    EXPECT_EQ(viewer->chart.orderMaps[1][255], 254);
}

TEST_F(LegendReorderTest, TheAttributesOfEachOperationTravelWithTheirSlot)
{
    TheViewersSwapSpace& c = viewer->chart;
    for (int i = 0; i < 3; ++i) {
        const uint16_t v = static_cast<uint16_t>(100 + i);
        c.barFillColour[i] = c.pieSliceColour[i] = c.boxColour[i] = c.boxOutlineColour[i] = RGBColor{v, v, v};
        c.barFillPattern[i] = c.pieFillPattern[i] = c.boxFillPattern[i] = static_cast<int16_t>(10 + i);
        c.barSeriesByte[i] = c.pieSeriesByte[i] = c.boxByte[i] = static_cast<uint8_t>(20 + i);
        c.boxFlags[0][i] = static_cast<uint8_t>(30 + i);
        c.boxFlags[1][i] = static_cast<uint8_t>(40 + i);
        c.boxPercent[i] = static_cast<uint8_t>(50 + i);
    }
    viewer->MoveVariableObjectIndicesForCurrentSelection(0, 2);
    // The pie operation moves the same general order map: it starts again from the identity.
    EXPECT_EQ(FirstFive(c.orderMaps[0]), (std::vector<int>{1, 2, 0, 3, 4}));
    for (int i = 0; i < 3; ++i) c.orderMaps[0][i] = static_cast<uint8_t>(i);
    viewer->MoveVariableObjectIndicesForCurrentSelectionPieVersion(0, 2);
    viewer->MoveVariableObjectIndicesForCurrentBoxEtcSelection(0, 2);
    const int was[3] = {1, 2, 0};   // slot k now holds what slot was[k] held
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const uint16_t v = static_cast<uint16_t>(100 + was[k]);
        EXPECT_EQ(c.orderMaps[0][k], was[k]);
        EXPECT_EQ(c.boxOrder[k], was[k]);
        for (const RGBColor* colour : {c.barFillColour, c.pieSliceColour, c.boxColour, c.boxOutlineColour})
            EXPECT_EQ(colour[k].red, v);
        for (const int16_t* pattern : {c.barFillPattern, c.pieFillPattern, c.boxFillPattern})
            EXPECT_EQ(pattern[k], 10 + was[k]);
        for (const uint8_t* flag : {c.barSeriesByte, c.pieSeriesByte, c.boxByte}) EXPECT_EQ(flag[k], 20 + was[k]);
        EXPECT_EQ(c.boxFlags[0][k], 30 + was[k]);
        EXPECT_EQ(c.boxFlags[1][k], 40 + was[k]);
        EXPECT_EQ(c.boxPercent[k], 50 + was[k]);
    }
    // The line-diagram maps are not the general order's.
    EXPECT_EQ(c.orderMaps[1][0], 0);
}

} // namespace
