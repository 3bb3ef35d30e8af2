// Legend patches for hot-linked variables: which positions take a variable's own look per
// chart family, the patch maps, the one restore per legend action, and the charts whose
// patch comes from pairs, from the X variable only or from the second list.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "model/records/VariableGraphicsProperties.h"
#include "model/view/DataView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each channel runs to 65535. The three colours have one full channel each, and HotLink gives red
// to the line, green to the fill and blue to the symbol, so a colour copied into the wrong array
// fails its check.
constexpr RGBColor kPatchRed{65535, 0, 0};
constexpr RGBColor kPatchGreen{0, 65535, 0};
constexpr RGBColor kPatchBlue{0, 0, 65535};

bool SamePatchColour(RGBColor a, RGBColor b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The tests share one sequence: HotLink gives a variable its look, Chart picks the type and lists
// and clears the maps, then the patch and the unpatch run on the viewer. The expected values are
// read straight from the chart's arrays.
class LegendPatchesTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    }
    // Variable `variable` of the chart's data view gets a look of its own.
    void HotLink(long variable)
    {
        // The numbers 3, 4, 9, 7 and 2 all differ, so each array checked later shows which
        // property it was filled from.
        VariableGraphicsProperties look;
        look.lineThickness = 3;
        look.lineType = 4;
        look.lineColour = kPatchRed;
        look.fillColour = kPatchGreen;
        look.fillPatternNumber = 9;
        look.usePattern = 1;
        look.symbolColour = kPatchBlue;
        look.symbolNumber = 7;
        look.symbolSize = 2;
        const char mask[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        viewer->chart.dataView->SetTheVariablesGraphicProperties(variable, 1, mask, &look);
    }
    // The maps are reset last, so a test starts its patch with entries of -1. A failed ASSERT here
    // returns from this helper alone; the calling test goes on.
    void Chart(int type, const std::vector<std::vector<long>>& lists)
    {
        SetChartTypeByID(viewer, type);
        ASSERT_EQ(SetSelectionLists(viewer, lists), 1);
        viewer->ResetTheLegendPatchMaps();
    }
    // Copies the first n entries of map k, so a whole map start can be compared in one check. With
    // the default of 3 it also covers positions next to the patched one.
    std::vector<int32_t> Map(int k, int n = 3)
    {
        return std::vector<int32_t>(viewer->legendPatches.maps[k], viewer->legendPatches.maps[k] + n);
    }
};

TEST_F(LegendPatchesTest, AHotLinkedVariableShowsItsLookAtItsPositionUntilTheUnpatch)
{
    HotLink(1);
    Chart(0, {{0, 1}});
    TheViewersSwapSpace& c = viewer->chart;
    // Both copies must be taken before the patch, which writes into the same arrays.
    const std::vector<uint8_t> widths(c.lineWidth, c.lineWidth + kSeriesCount);
    const RGBColor colour0 = c.lineColour[0];
    viewer->PatchTheLegendsWithRespectToHotLinkedVariableData();
    // Variable 1 stands at index 1 of the list {0, 1}, so entry 1 holds the variable's number.
    // Variable 0 has no look of its own and its entry stays -1.
    EXPECT_EQ(Map(0), (std::vector<int32_t>{-1, 1, -1}));
    EXPECT_EQ(Map(1), (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(c.lineWidth[1], 3);
    EXPECT_EQ(c.lineType[1], 4);
    EXPECT_TRUE(SamePatchColour(c.lineColour[1], kPatchRed));
    EXPECT_TRUE(SamePatchColour(c.markerColour[1], kPatchBlue));
    EXPECT_EQ(viewer->mirrors.markerTables[0][1], 7);
    EXPECT_EQ(c.markerSizeStep[1], 2);
    EXPECT_EQ(c.markersShown[1], 1);
    // The neighbour at position 0 keeps its colour: the patch touches the hot-linked position, not
    // the whole series.
    EXPECT_TRUE(SamePatchColour(c.lineColour[0], colour0));

    viewer->UnPatchTheLegendsWithRespectToHotLinkedVariableData();
    // The complete width array is compared, so a restore that missed or shifted a position would
    // show.
    EXPECT_EQ(std::vector<uint8_t>(c.lineWidth, c.lineWidth + kSeriesCount), widths);
    // What the action writes after the first unpatch survives a second one; the maps stay.
    c.lineWidth[1] = 9;
    // No patch ran since the last unpatch, so this call must restore nothing. A repeated restore
    // would turn the 9 back into the saved width.
    viewer->UnPatchTheLegendsWithRespectToHotLinkedVariableData();
    EXPECT_EQ(c.lineWidth[1], 9);
    EXPECT_EQ(Map(0), (std::vector<int32_t>{-1, 1, -1}));
}

TEST_F(LegendPatchesTest, WithoutDefinedPropertiesNothingIsPatchedAndTheUnpatchChangesNothing)
{
    Chart(2, {{0, 1}});
    // The image is compared as a whole, which also catches writes to arrays that the other tests
    // do not name.
    const std::vector<uint8_t> before = LoadedChartImage(viewer);
    viewer->PatchTheLegendsWithRespectToHotLinkedVariableData();
    EXPECT_EQ(LoadedChartImage(viewer), before);
    viewer->UnPatchTheLegendsWithRespectToHotLinkedVariableData();
    EXPECT_EQ(LoadedChartImage(viewer), before);
    // Both maps are walked to their full length here, not just over the first three entries that
    // Map returns.
    for (int k = 0; k < 2; ++k)
        for (int32_t entry : viewer->legendPatches.maps[k]) ASSERT_EQ(entry, -1);
}

TEST_F(LegendPatchesTest, EachFamilyPatchesItsOwnSetFromItsOwnList)
{
    HotLink(1);
    TheViewersSwapSpace& c = viewer->chart;
    // One row per chart type. The position is the index of variable 1 within the list that
    // supplies the patch, and the map tells which of the two records it.
    struct Case {
        int type;
        std::vector<std::vector<long>> lists;
        int map;                  // the patch map that records the variable
        long position;            // where it lands
        const uint8_t* widths;    // the thickness array it writes, or null
        const RGBColor* fills;    // the fill colour array it writes, or null
    };
    // In {35, {{0}, {1}}} variable 1 is first in the second list, hence map 1, position 0. Type
    // 105 appears twice: variable 1 in the first list fills a bar at position 0, while as second
    // entry of the second list it sets a line width at position 1. The array pointers refer to the
    // live chart, so they see each patch.
    const Case cases[] = {
        {1, {{1}}, 0, 0, c.lineWidth, nullptr},
        {33, {{0, 1}}, 0, 1, c.crossScatter.lineWidth, nullptr},
        {35, {{0}, {1}}, 1, 0, c.doubleAxisScatter[1].lineWidth, nullptr},
        {37, {{1}, {0}}, 0, 0, c.doubleAxisLine[0].lineWidth, nullptr},
        {40, {{0, 1}}, 0, 1, c.survival.lineWidth, nullptr},
        {8, {{1}}, 0, 0, c.lineWidth, c.barFillColour},
        {105, {{1}, {0, 1}}, 0, 0, nullptr, c.barFillColour},
        {105, {{0}, {0, 1}}, 1, 1, c.lineWidth, nullptr},
        {3, {{0, 1}}, 0, 1, nullptr, c.barFillColour},
        {41, {{1}}, 0, 0, nullptr, c.boxColour},
        {14, {{}, {}, {1}}, 0, 0, nullptr, c.pieSliceColour},
        {123, {{1}}, 0, 0, nullptr, c.pieSliceColour},
        {125, {{}, {}, {}, {0, 1}}, 0, 1, nullptr, c.pieSliceColour},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        Chart(k.type, k.lists);
        const std::vector<uint8_t> before = LoadedChartImage(viewer);
        viewer->PatchTheLegendsWithRespectToHotLinkedVariableData();
        EXPECT_EQ(viewer->legendPatches.maps[k.map][k.position], 1);
        // The other map must stay empty at that position, so a variable recorded in both maps
        // fails.
        EXPECT_EQ(viewer->legendPatches.maps[1 - k.map][k.position], -1);
        if (k.widths) {
            EXPECT_EQ(k.widths[k.position], 3);
        }
        if (k.fills) {
            EXPECT_TRUE(SamePatchColour(k.fills[k.position], kPatchGreen));
        }
        viewer->UnPatchTheLegendsWithRespectToHotLinkedVariableData();
        // The restore is checked on the whole chart, which also means that the next row starts
        // without traces of this one.
        EXPECT_EQ(LoadedChartImage(viewer), before);
    }
    // A chart type without a patch group writes nothing.
    Chart(24, {{0, 1}});
    viewer->PatchTheLegendsWithRespectToHotLinkedVariableData();
    EXPECT_EQ(Map(0), (std::vector<int32_t>{-1, -1, -1}));
}

TEST_F(LegendPatchesTest, PairsTakeTheSecondMembersLookAndTheXVariableChartPatchesPositionZeroOnly)
{
    HotLink(1);
    TheViewersSwapSpace& c = viewer->chart;
    // Pair (0, 1): the first member has no look of its own, the map still records it.
    Chart(54, {{0}});
    viewer->PatchTheLegendsWithRespectToHotLinkedVariableData();
    EXPECT_EQ(Map(0), (std::vector<int32_t>{0, -1, -1}));
    // The thickness 3 belongs to variable 1, though the map entry above names variable 0.
    EXPECT_EQ(c.lineWidth[0], 3);
    // Without this restore the width 3 left at position 0 could satisfy the check for the next
    // chart.
    viewer->UnPatchTheLegendsWithRespectToHotLinkedVariableData();

    Chart(110, {{0, 1}});
    // Variable 1 is now the first pick. It also stands at index 1 of the list, so a patch taken
    // from the list would land at position 1 instead of 0.
    SetVariablePicks(viewer, 1, 0);
    viewer->PatchTheLegendsWithRespectToHotLinkedVariableData();
    EXPECT_EQ(Map(0), (std::vector<int32_t>{1, -1, -1}));
    EXPECT_EQ(c.lineWidth[0], 3);
    EXPECT_NE(c.lineWidth[1], 3);
    viewer->UnPatchTheLegendsWithRespectToHotLinkedVariableData();
}

TEST_F(LegendPatchesTest, ALegendActionResetsTheMapsPatchesAndRestoresAfterItsWorker)
{
    HotLink(0);
    Chart(0, {{0}});
    // A leftover entry far from the single position used here. It can go back to -1 only if the
    // action resets the maps.
    viewer->legendPatches.maps[1][7] = 4;
    const std::vector<uint8_t> before = LoadedChartImage(viewer);
    Point where{10, 10};
    viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&where, 0, 0, 0, 0);
    // The map entry shows that a patch really ran; the unchanged image below would also hold if
    // nothing had been patched at all.
    EXPECT_EQ(viewer->legendPatches.maps[0][0], 0);
    EXPECT_EQ(viewer->legendPatches.maps[1][7], -1);
    EXPECT_EQ(viewer->legendPatches.unpatched, 1);
    EXPECT_EQ(LoadedChartImage(viewer), before);
}

} // namespace
