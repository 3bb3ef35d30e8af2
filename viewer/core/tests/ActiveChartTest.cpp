// The active chart: switching, the click test, deleting charts back to the single-chart
// form with their anchors, swapping, and the palette set-up without a chart type.
#include "viewer/core/tests/PageLayersFixture.h"

#include "foundation/log/ErrorLog.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>

namespace {

using ActiveChartTest = PageLayersFixture;

// Tests the page operations that must keep two copies of a chart in step: the loaded record in
// viewer->chart and the record stored at the chart's position in the list. AddChart appends a
// chart and leaves it loaded and active, so after two calls chart 2 is active, and tests that need
// another active chart switch first. When a position is removed or swapped, the active position
// has to follow the chart that stays loaded, and the anchors have to go on matching the charts.
TEST_F(ActiveChartTest, AddingAChartToASingleChartPageGivesTwoOwnersWithTheNewOneActive)
{
    AddChart();
    EXPECT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2);
    EXPECT_EQ(viewer->pages.activeChart, 1);
    EXPECT_EQ(Names(), "c0 c1");
    EXPECT_EQ(Anchors(), 2);
}

TEST_F(ActiveChartTest, ChangingTheActiveChartStoresTheLoadedOne)
{
    AddChart();
    AddChart();
    // The edit exists only in the loaded record. The switch has to store it in the owner of chart
    // 2 before chart 0 is loaded over it, or it would be lost.
    std::strcpy(viewer->chart.name, "edited");
    // Cleared so that the 2 checked below can only come from the switch.
    viewer->pages.undoMode = 0;
    viewer->ChangeToThisChartAsActiveChart(0);
    EXPECT_STREQ(viewer->chart.name, "c0");
    EXPECT_STREQ(viewer->GetPointerToLiveCharsDataBlocktNo(2)->name, "edited");
    EXPECT_EQ(viewer->pages.undoMode, 2);
}

TEST_F(ActiveChartTest, TheFirstSelectedShownInactiveChartBecomesActive)
{
    AddChart();
    AddChart();   // 2 active
    // The active chart and a hidden chart are passed over.
    viewer->chart.frameSelected = 1;
    viewer->GetPointerToLiveCharsDataBlocktNo(0)->frameSelected = 1;
    viewer->GetPointerToLiveCharsDataBlocktNo(0)->chartShown = 0;
    // Chart 1 is not selected yet, so no candidate is left and chart 2 stays active.
    viewer->MakeCurrentInactiveSelectedChartTheActiveChart();
    EXPECT_EQ(viewer->pages.activeChart, 2);
    // Chart 0 is still selected but hidden, so the search passes it and reaches chart 1.
    viewer->GetPointerToLiveCharsDataBlocktNo(1)->frameSelected = 1;
    viewer->MakeCurrentInactiveSelectedChartTheActiveChart();
    EXPECT_EQ(viewer->pages.activeChart, 1);
}

TEST_F(ActiveChartTest, AClickGoesToTheFirstChartWhoseShiftedFrameHoldsIt)
{
    // The page has no list yet, so the loaded chart's own frame is tested and the answer is 0 or
    // -1.
    viewer->chart.frame = longRect{10, 50, 10, 50};
    Point inside{20, 20}, outside{60, 60};
    EXPECT_EQ(viewer->WasALiveChartClicked(&inside), 0);
    EXPECT_EQ(viewer->WasALiveChartClicked(&outside), -1);
    AddChart(24, longRect{0, 100, 0, 100});   // overlaps chart 0
    // The point lies in both frames. The lower position wins, although chart 1 is the active one.
    EXPECT_EQ(viewer->WasALiveChartClicked(&inside), 0);
    Point lower{90, 90};
    EXPECT_EQ(viewer->WasALiveChartClicked(&lower), 1);
    viewer->editing.scrollOffset[0] = 100;   // frames shift right by 100
    // Chart 1 now spans 100 to 200 across, so h = 90 misses it. Chart 0 spans 110 to 150 across
    // and ends at 50 downwards, so it is missed too.
    EXPECT_EQ(viewer->WasALiveChartClicked(&lower), -1);
    Point shifted;
    // The fields are set by name because h and v differ here. The earlier points have equal
    // coordinates, so their member order does not matter.
    shifted.h = 150;
    shifted.v = 90;
    EXPECT_EQ(viewer->WasALiveChartClicked(&shifted), 1);
}

TEST_F(ActiveChartTest, DeletingTheActiveFirstOfThreeMakesTheNextActiveAtPositionZero)
{
    AddChart();
    AddChart();
    viewer->ChangeToThisChartAsActiveChart(0);
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(0);
    EXPECT_EQ(Names(), "c1 c2");
    // Removing position 0 moves c1 from 1 to 0. The number stays the same while the chart behind
    // it changes, so the name check below is what shows that c1 was really loaded.
    EXPECT_EQ(viewer->pages.activeChart, 0);
    EXPECT_STREQ(viewer->chart.name, "c1");
    EXPECT_EQ(Anchors(), 2);
}

TEST_F(ActiveChartTest, DeletingOneOfTwoReturnsToTheSingleChartForm)
{
    AddChart();   // c1 active
    // The deleted chart is the inactive one, so the loaded c1 has to survive the removal of the
    // list and of its own owner.
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(0);
    EXPECT_EQ(viewer->pages.chartList, nullptr);
    // Without a list there is no stored record, even for position 0; the chart is found only in
    // viewer->chart.
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0), nullptr);
    EXPECT_STREQ(viewer->chart.name, "c1");
    EXPECT_EQ(Anchors(), 1);
    // The click now tests the loaded chart's own frame.
    Point inside{20, 20};
    EXPECT_EQ(viewer->WasALiveChartClicked(&inside), 0);
    // The window holds the chart's storage and lists again: the chart still draws from them.
    EXPECT_NE(viewer->chart.paletteMemory[0], nullptr);
}

TEST_F(ActiveChartTest, TheLastChartIsNeverDeleted)
{
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(0);
    EXPECT_EQ(Anchors(), 1);
    EXPECT_NE(viewer->chart.paletteMemory[0], nullptr);
}

TEST_F(ActiveChartTest, AnAnchorIsRemovedOnlyWhenEveryChartHasOne)
{
    AddChart();
    AddChart();
    // One anchor short: every object stays.
    void* dropped = nullptr;
    viewer->pages.objects->Pop(&dropped);
    // Pop hands the object over as a void pointer. It is cast back to its type first, because
    // deleting through a void pointer is undefined.
    delete static_cast<BXOtherPlotObjects*>(dropped);
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(1);
    EXPECT_EQ(Names(), "c0 c2");
    // Three charts had two anchors, so a chart's position did not reliably name an anchor. The
    // chart goes and both anchors stay.
    EXPECT_EQ(Anchors(), 2);
}

TEST_F(ActiveChartTest, TheAnchorRemovedIsTheOneAtTheChartsPlaceAmongAnchors)
{
    AddChart();
    AddChart();
    auto anchorAt = [&](int32_t k) { return static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(k)); };
    // The pointers are kept from before the deletion, since the count alone would also be right if
    // the first or last anchor had gone.
    BXOtherPlotObjects* first = anchorAt(0);
    BXOtherPlotObjects* third = anchorAt(2);
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(1);
    ASSERT_EQ(viewer->pages.objects->Howmany(), 2);
    EXPECT_EQ(anchorAt(0), first);
    EXPECT_EQ(anchorAt(1), third);
}

TEST_F(ActiveChartTest, DeletingAGroupedChartTakesItOutOfItsGroup)
{
    AddChart();
    AddChart();
    long three[3] = {0, 1, 2};
    viewer->JoinTheseLiveCharts(three, 3);
    // Read before the deletion: afterwards position 0 belongs to another chart.
    const uint64_t id0 = viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(0)->GetTheUniqueIDForThisLiveChart();
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(0);
    EXPECT_EQ(viewer->IsThisLiveChartPartOfAGroup(id0), 0);
    // The two remaining members have moved to positions 0 and 1, and their group of three lives on
    // as a group of two.
    long two[2] = {0, 1};
    EXPECT_EQ(viewer->AreAnyOfTheseChartsPartOfAGroup(two, 2), 1);
}

TEST_F(ActiveChartTest, SwappingTwoChartsKeepsTheLoadedChartWithItsOwner)
{
    AddChart();   // c1 active at 1
    viewer->SwapFirstAndSecondIfPossible();
    // The swap exchanges positions, not the active chart: c1 stays active and its position goes
    // from 1 to 0.
    EXPECT_EQ(viewer->pages.activeChart, 0);
    EXPECT_EQ(Names(), "c1 c0");
    AddChart();
    viewer->SwapFirstAndSecondIfPossible();   // three charts: nothing
    EXPECT_EQ(Names(), "c1 c0 c2");
}

TEST_F(ActiveChartTest, WithoutAChartTypeThePaletteIsSetUpForNoChart)
{
    viewer->chart.chartType = kChartTypeNone;
    // These fields start with non-zero values so that the zeros checked below prove a reset.
    viewer->chart.browserCount = 3;
    viewer->chart.paletteLayout = 9;
    viewer->chart.axisHotRect = Rect{1, 2, 3, 4};
    viewer->HandlePossibleNoChartSelectedForViewerPalette();
    EXPECT_EQ(viewer->chart.browserCount, 0);
    EXPECT_EQ(viewer->chart.paletteLayout, 0);
    EXPECT_EQ(viewer->chart.axisHotRect.bottom, 0);
    // With a chart type loaded nothing changes.
    viewer->chart.chartType = bxBinaryScatterID;
    viewer->chart.browserCount = 2;
    viewer->HandlePossibleNoChartSelectedForViewerPalette();
    EXPECT_EQ(viewer->chart.browserCount, 2);
}

TEST_F(ActiveChartTest, ANewChartWithoutASourceViewIsRefusedAndTheStoredChartStaysLoaded)
{
    // The name marks the loaded chart, so that it can be recognised both in viewer->chart and in
    // the owner that the refused call leaves behind.
    std::strcpy(viewer->chart.name, "kept");
    viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    EXPECT_EQ(viewer->editing.paneLayoutRequest, 1);
    // The list made for the loaded chart stays; no chart is added.
    EXPECT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 1);
    EXPECT_STREQ(viewer->chart.name, "kept");
    EXPECT_STREQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->name, "kept");
}

} // namespace
