// The chart list of a page: positions, both shuffles (opacities, pie offsets, extras),
// the series copy, reordering with its refusals, and overlaying.

#include "viewer/core/tests/BareViewerLayersTest.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/labels/XYOffsetVector.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A viewer object with a page of charts made by hand: each owner borrows no view. The
// viewer's destructor frees the owners with their storage.
class ChartListTest : public BareViewerLayersTest {
protected:
    // n charts named c0, c1 ... with chart types 10, 11 ...; chart 0 loaded and active.
    void MakeCharts(int n)
    {
        // The bare viewer's own lists give way to the owners' storage.
        DeleteTheChartsDynamicStorage(&viewer->chart, 1);
        // From here the page has a list even for a single chart: MakeCharts(1) gives a count of 1,
        // while an untouched bare page gives 0.
        viewer->pages.chartList = new VoidPointerStack;
        for (int i = 0; i < n; ++i) {
            // Set anew in each round because it is passed by address, so a value written back
            // cannot reach the next owner.
            int result = kSwapSpaceBorrowedView;
            auto* owner = new TheViewersSwapSpaceClass(viewer, nullptr, &result, nullptr, nullptr);
            TheViewersSwapSpace* r = owner->GetPointerToViewerSwapSpace();
            std::snprintf(r->name, sizeof r->name, "c%d", i);
            // Distinct types show which record is loaded: chart 1 gets 11, which the shuffle test
            // expects under its named constant.
            r->chartType = 10 + i;
            // The bottom is i + 100, so it tells which chart a frame came from: 102 is chart 2's.
            r->frame = longRect{i, i + 100, i, i + 100};
            viewer->pages.chartList->Push(owner);
        }
        viewer->pages.activeChart = 0;
        // Loads without storing first, because the viewer's own storage was freed above and must
        // not be written into an owner.
        viewer->ShuffleInThisChartFromChartList(0);
    }
    std::string Names()
    {
        std::string names;
        // Reads the stored records, so a change to the loaded chart shows here only after it is
        // shuffled out. Each name is followed by a space, so the expected strings end in one.
        for (long i = 0; i < viewer->HowmanyViewerLiveChartsInSwapSpace(); ++i)
            names += std::string(viewer->GetPointerToLiveCharsDataBlocktNo(i)->name) + " ";
        return names;
    }
};

TEST_F(ChartListTest, ASinglePageChartHasNoList)
{
    // The count is that of the list. Zero does not mean that the page has no chart: it is in
    // viewer->chart.
    EXPECT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 0);
    EXPECT_EQ(viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(0), nullptr);
    viewer->ShuffleOutCurrentChartToChartList(0);   // nothing to do
    viewer->ShuffleInThisChartFromChartList(0);
}

TEST_F(ChartListTest, ShufflesMoveTheChartBetweenViewerAndOwner)
{
    MakeCharts(2);
    EXPECT_STREQ(viewer->chart.name, "c0");
    std::strcpy(viewer->chart.name, "renamed");
    viewer->mirrors.backdropColour = RGBColor{1, 2, 3};
    // Stores the new name and colour with chart 0. Without this step loading chart 1 would
    // overwrite both.
    viewer->ShuffleOutCurrentChartToChartList(0);
    viewer->ShuffleInThisChartFromChartList(1);
    EXPECT_STREQ(viewer->chart.name, "c1");
    EXPECT_EQ(viewer->chart.chartType, bxUnivariateHistHorisontalID);
    EXPECT_EQ(viewer->pages.loadedChart, 1);
    // The backdrop colour belongs to the chart: chart 1 brings its own full red, not the 1 set
    // while chart 0 was loaded.
    EXPECT_EQ(viewer->mirrors.backdropColour.red, 65535);
    viewer->ShuffleInThisChartFromChartList(0);
    EXPECT_STREQ(viewer->chart.name, "renamed");
    EXPECT_EQ(viewer->mirrors.backdropColour.green, 2);
    // With two charts, position 2 is one past the end and gives null.
    EXPECT_EQ(viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(2), nullptr);
}

TEST_F(ChartListTest, AnOpacityOutsideTheRangeKeepsTheOwnersValue)
{
    MakeCharts(1);
    viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(0)->SetOpaqnessValues(0.4, 0.4, 0.4, 0.4, 0.4);
    // Each opacity is judged by itself: 1.5 is not stored and the owner's 0.4 comes back, while
    // 0.2 replaces it.
    viewer->mirrors.opacities[0] = 1.5f;
    viewer->mirrors.opacities[1] = 0.2f;
    viewer->ShuffleOutCurrentChartToChartList(0);
    viewer->ShuffleInThisChartFromChartList(0);
    EXPECT_FLOAT_EQ(viewer->mirrors.opacities[0], 0.4f);
    EXPECT_FLOAT_EQ(viewer->mirrors.opacities[1], 0.2f);
}

TEST_F(ChartListTest, ANullPieVectorLeavesTheOwnersEarlierOffsets)
{
    MakeCharts(1);
    int ok = 0;
    // The lengths 3 and 5 tell the two vectors apart after the round trip.
    viewer->mirrors.pieOffsets[0] = new Bx_XYOffset_Vector(3, &ok);
    viewer->mirrors.pieOffsets[1] = new Bx_XYOffset_Vector(5, &ok);
    viewer->ShuffleOutCurrentChartToChartList(0);
    delete viewer->mirrors.pieOffsets[1];
    // Cleared because the second store would otherwise read the deleted vector. The owner's
    // offsets are separate and are not touched by the deletion.
    viewer->mirrors.pieOffsets[1] = nullptr;
    // A null slot does not erase anything: the owner keeps the five offsets from the first store,
    // and the next load brings them back.
    viewer->ShuffleOutCurrentChartToChartList(0);
    viewer->ShuffleInThisChartFromChartList(0);
    ASSERT_NE(viewer->mirrors.pieOffsets[1], nullptr);
    EXPECT_EQ(viewer->mirrors.pieOffsets[1]->Howmany(), 5);
    EXPECT_EQ(viewer->mirrors.pieOffsets[0]->Howmany(), 3);
}

TEST_F(ChartListTest, ReorderingKeepsTheActiveChartLoaded)
{
    MakeCharts(3);
    // Entry k names the old position of the chart that goes to k, so 2, 0, 1 gives c2 c0 c1. The
    // active c0 moves from 0 to 1, and the active and loaded positions both follow it.
    long order[] = {2, 0, 1};
    viewer->ReOrderTheLiveCharts(order);
    EXPECT_EQ(Names(), "c2 c0 c1 ");
    EXPECT_EQ(viewer->pages.activeChart, 1);
    EXPECT_EQ(viewer->pages.loadedChart, 1);
    EXPECT_STREQ(viewer->chart.name, "c0");

    // Refusals: a repeat (so another position is missing) and a position outside the list.
    struct Case {
        std::vector<long> order;
    };
    for (const Case& c : {Case{{0, 0, 1}}, Case{{0, 1, 7}}, Case{{-1, 1, 2}}}) {
        // A copy is needed because c is const and the call takes a pointer to plain long.
        std::vector<long> o = c.order;
        viewer->ReOrderTheLiveCharts(o.data());
        EXPECT_EQ(Names(), "c2 c0 c1 ");
        EXPECT_EQ(viewer->pages.activeChart, 1);
    }
}

TEST_F(ChartListTest, OverlayingGivesTheFirstChartsFrame)
{
    MakeCharts(3);
    long one[] = {1};
    viewer->OverLayTheChartsInList(1, one);
    // A list of one has nothing to align, so chart 1 keeps 1 + 100 = 101.
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(1)->frame.bottom, 101);
    // The frame comes from the first entry of this list, not the first chart of the page: chart 2
    // has bottom 2 + 100 = 102.
    long three[] = {2, 0, 1};
    viewer->OverLayTheChartsInList(3, three);
    for (long i = 0; i < 3; ++i) EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(i)->frame.bottom, 102);
    EXPECT_EQ(viewer->chart.frame.bottom, 102);   // chart 0 is active and loaded
    long missing[] = {0, 5};
    // This value is only in the stored record, so it would be lost if the frame were written
    // before position 5 is found to be missing.
    viewer->GetPointerToLiveCharsDataBlocktNo(0)->frame.top = -7;
    viewer->OverLayTheChartsInList(2, missing);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->frame.top, -7);
}

TEST_F(ChartListTest, TheSeriesCopyLeavesEverythingElseOfTheRecord)
{
    TheViewersSwapSpace* target = NewZeroedViewersSwapSpace();
    // The line type and the map colours must be copied. The chart type and reservedSeries are
    // given different values in source and target to show that they are not.
    viewer->chart.lineType[3] = 9;
    viewer->chart.zMapColours[7] = RGBColor{4, 4, 4};
    viewer->chart.chartType = bxBinarySeriesHorisontal;
    viewer->chart.reservedSeries[0] = 5;
    target->chartType = bxUnivariateHistverticalID;
    EXPECT_EQ(viewer->CopyBaseMemoryLineEtcPropertiesToThisBlock(target), 1);
    EXPECT_EQ(target->lineType[3], 9);
    EXPECT_EQ(target->zMapColours[7].red, 4);
    EXPECT_EQ(target->chartType, bxUnivariateHistverticalID);
    // This array is left out of the copy despite its name, so the target keeps its zero instead of
    // the 5.
    EXPECT_EQ(target->reservedSeries[0], 0);
    EXPECT_EQ(viewer->CopyBaseMemoryLineEtcPropertiesToThisBlock(nullptr), 0);
    delete target;
}

} // namespace
