// The loaded chart's list-box rules, line detection over wrapped series, each chart's filter
// subscription through the window and its record, and the visibility check of updates.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "platform/draw/QuickDraw.h"

#include <cstring>
#include <string>

namespace {

using LiveChartsTest = HeadlessViewerLayersTest;

// Calls the headless viewer directly, with no screen pass, and compares its answers with fixed
// values. A chart's filter settings live in two places, the window's `mirrors` and the record
// owned by the chart list, and the middle tests trace which of the two a setter or getter reaches.
// That depends on how many charts the list holds, whether the index is the loaded chart's, and
// whether a record exists for it. The other tests vary one input at a time: the chart type, the
// series count or the port's visible region.
TEST_F(LiveChartsTest, ListBoxRulesFollowTheChartsAxes)
{
    // `firstIsX` has three outcomes: 1, 0, and -1 for types 11 and 139. The last check in the loop
    // expects 1 for every row, so even those two types let the first list box change X.
    const struct {
        int32_t type;
        int thirdX, thirdY, secondX2, secondY2, firstIsX;
    } cases[] = {
        {37, 1, 0, 0, 1, 0},  {36, 0, 1, 1, 0, 1},  {52, 1, 0, 0, 1, 0}, {53, 0, 1, 0, 0, 1},
        {11, 0, 0, 0, 0, -1}, {139, 0, 0, 0, 0, -1}, {0, 0, 0, 0, 0, 0},  {126, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        viewer->chart.chartType = c.type;
        EXPECT_EQ(viewer->TheDiagramMustRespondToThirdListBoxAsXChangeWithAxisUpdate(), c.thirdX);
        EXPECT_EQ(viewer->TheDiagramMustRespondToThirdListBoxAsYChangeWithAxisUpdate(), c.thirdY);
        EXPECT_EQ(viewer->TheDiagramMustRespondToSecondListBoxAsX2ChangeWithAxisUpdate(), c.secondX2);
        EXPECT_EQ(viewer->TheDiagramMustRespondToSecondListBoxAsY2ChangeWithAxisUpdate(), c.secondY2);
        EXPECT_EQ(viewer->IsFirstListBoxX(), c.firstIsX);
        EXPECT_EQ(viewer->TheDiagramMustRespondToFirstListBoxAsXChangeWithAxisUpdate(), 1);
    }
}

TEST_F(LiveChartsTest, LinesAreLookedForInSeriesTakenModulo256)
{
    unsigned char types[256];
    std::memset(types, 25, sizeof types);
    EXPECT_EQ(viewer->ShouldAnyLinesBeDrawn(types, 300), 0);   // reads no further than 256 entries
    EXPECT_EQ(viewer->ShouldAnyLinesBeDrawn(types, 0), 0);
    types[43] = 1;
    // The count is exclusive: 43 reads indexes 0 to 42 and misses the 1 stored at 43, while 44
    // takes it in.
    EXPECT_EQ(viewer->ShouldAnyLinesBeDrawn(types, 43), 0);
    EXPECT_EQ(viewer->ShouldAnyLinesBeDrawn(types, 44), 1);
    EXPECT_EQ(viewer->ShouldAnyLinesBeDrawn(types, -3), 0);
}

// With a single chart the index is not used to pick a record: values set through 7 are read back
// through 3, and the record stays unchanged until the chart is shuffled out.
TEST_F(LiveChartsTest, AListOfOneChartReadsAndWritesTheWindowsCopyOnly)
{
    ASSERT_TRUE(viewer->MakeTheChartListForTheLoadedChart());
    ASSERT_EQ(viewer->GetNumberOfLiveCharts(), 1);
    TheViewersSwapSpaceClass* owner = viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(0);
    ASSERT_NE(owner, nullptr);
    viewer->SetTheFilterActiveState(7, 1);
    char name[] = "Tall";
    viewer->SetNameOfFilterSubscribedByLiveChart(7, name);
    EXPECT_EQ(viewer->IsTheFilterActive(3), 1);
    EXPECT_EQ(owner->IsTheFilterActive(), 0);
    EXPECT_STREQ(owner->GetPointerToTheNameOfTheFilterWeSubscribeTo(), "");
    // The record takes them over when the chart is saved into the list.
    viewer->ShuffleOutCurrentChartToChartList(0);
    EXPECT_EQ(owner->IsTheFilterActive(), 1);
    EXPECT_STREQ(owner->GetPointerToTheNameOfTheFilterWeSubscribeTo(), "Tall");
}

TEST_F(LiveChartsTest, SettersChangeTheRecordAndForTheLoadedChartTheWindowToo)
{
    ASSERT_GE(AddChart(viewer), 0);
    ASSERT_GE(AddChart(viewer), 0);
    ASSERT_EQ(viewer->GetNumberOfLiveCharts(), 3);
    const long loaded = viewer->pages.loadedChart;
    // Two charts added to the one already loaded make three, and the last one added, at index 2,
    // is the loaded one.
    ASSERT_EQ(loaded, 2);
    EXPECT_EQ(viewer->GetActiveChartPos(), 2);

    viewer->SetTheFilterActiveState(0, 1);
    viewer->SetShouldWeDrawRegionsWhichMatchVariables(0, 1);
    EXPECT_EQ(viewer->IsTheFilterActive(0), 1);
    EXPECT_EQ(viewer->ShouldWeDrawRegionsWhichMatchVariables(0), 1);
    // Chart 0 is not the loaded one, so its record changes and the window's copy must stay at 0.
    EXPECT_EQ(viewer->mirrors.filterActive, 0);
    EXPECT_EQ(viewer->mirrors.drawMatchingRegions, 0);

    viewer->SetTheFilterActiveState(loaded, 1);
    EXPECT_EQ(viewer->mirrors.filterActive, 1);
    EXPECT_EQ(viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(loaded)->IsTheFilterActive(), 1);

    // A name is kept to 127 bytes in the record and in the window.
    std::string longName(300, 'f');
    viewer->SetNameOfFilterSubscribedByLiveChart(loaded, longName.data());
    char read[kFilterNameSize + 8];
    // The filler makes a missing terminator show up as x characters after the 127 f's.
    std::memset(read, 'x', sizeof read);
    viewer->GetNameOfFilterSubscribedByLiveChart(loaded, read);
    EXPECT_EQ(std::string(read), std::string(127, 'f'));
    EXPECT_EQ(std::strlen(viewer->mirrors.filterName), 127u);

    // A chart index without a record: the window's flags, "Untitled", and a log line.
    TakeLog();
    // Set to 1 so that the window's value can be told from a plain 0 returned for a missing
    // record.
    viewer->mirrors.drawMatchingRegions = 1;
    EXPECT_EQ(viewer->IsTheFilterActive(9), 1);
    EXPECT_EQ(viewer->ShouldWeDrawRegionsWhichMatchVariables(9), 1);
    viewer->GetNameOfFilterSubscribedByLiveChart(9, read);
    EXPECT_STREQ(read, "Untitled");
    viewer->SetTheFilterActiveState(9, 0);
    EXPECT_EQ(viewer->mirrors.filterActive, 1);
    EXPECT_NE(TakeLog().find("@hjAu9k0"), std::string::npos);
}

TEST_F(LiveChartsTest, AWindowWhoseVisibleRegionMissesItsContentIsNotSeen)
{
    CGrafPtr port = viewer->GetBaseWindowPort();
    ASSERT_NE(port, nullptr);
    // Checked first with the untouched region, so the later 0 can only come from the swap.
    EXPECT_EQ(viewer->IsContentRectVisible(), 1);
    RgnHandle saved = NewRgn(), none = NewRgn();
    GetPortVisibleRegion(port, saved);
    // NewRgn returns an empty region, so the port now has no visible area at all.
    SetPortVisibleRegion(port, none);
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(port);
    EXPECT_EQ(viewer->IsContentRectVisible(), 0);
    SetPort(previous);
    // The saved region goes back before both handles are disposed, leaving the window visible for
    // the fixture's teardown.
    SetPortVisibleRegion(port, saved);
    DisposeRgn(saved);
    DisposeRgn(none);
}

} // namespace
