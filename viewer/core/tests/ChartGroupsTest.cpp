// Chart groups and thematic groups: joining, membership questions, leaving a group, the
// choice of the thematic master and the extremals stack of one drawing pass.
#include "viewer/core/tests/PageLayersFixture.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/records/ForeignRecords.h"
#include "viewer/records/ChartTypeTable.h"

namespace {

// Checks how charts on a page are joined into groups and leave them, and how a group containing a
// map chart becomes thematic with one master. Charts builds the page from a list of types, and the
// tests then join by list position, while removal and the same-group question take the unique ID
// that Id reads from the owner. A chart belongs to one group at most, and a group that would
// shrink to one chart is dropped. Joining a thematic group also changes the charts' axes, and a
// drawing pass finds a thematic group's extremals by the group's place in the list.
class ChartGroupsTest : public PageLayersFixture {
protected:
    // A page of charts of the given types (the first is the page's own chart).
    void Charts(std::initializer_list<int> types)
    {
        // The first type is read without a check, so the list must not be empty.
        auto type = types.begin();
        viewer->chart.chartType = *type;
        for (++type; type != types.end(); ++type) AddChart(*type);
        // The last chart added is still the loaded one. Its record is stored here so that its
        // owner holds the same values.
        viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    }
    uint64_t Id(long index)
    {
        return viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index)->GetTheUniqueIDForThisLiveChart();
    }
    // The group list may be null, which counts as no groups.
    long GroupCount() { return viewer->pages.groups ? viewer->pages.groups->Howmany() : 0; }
};

TEST_F(ChartGroupsTest, AChartJoinsOneGroupOnly)
{
    Charts({24, 24, 24});
    long first[2] = {0, 2}, second[2] = {1, 2};
    viewer->JoinTheseLiveCharts(first, 2);
    viewer->JoinTheseLiveCharts(second, 2);   // chart 2 is grouped already
    EXPECT_EQ(GroupCount(), 1);
    EXPECT_EQ(viewer->AreThesePArtOfTheSameGroup(Id(0), Id(2)), 1);
    // The refusal covers the whole request: chart 1 was free, yet it is neither grouped alone nor
    // added to the group of chart 2.
    EXPECT_EQ(viewer->IsThisLiveChartPartOfAGroup(Id(1)), 0);
    long outside[2] = {0, 3};
    // Frees chart 0 first, so that only the index 3, one past the three charts, can be the reason
    // for the next refusal.
    viewer->UnJoinTheseLiveCharts(first, 2);
    viewer->JoinTheseLiveCharts(outside, 2);   // an index past the list
    EXPECT_EQ(GroupCount(), 0);
}

TEST_F(ChartGroupsTest, SameGroupQuestionsInEitherOrderAndAChartWithItself)
{
    Charts({24, 24, 24, 24});
    long ab[2] = {0, 1}, cd[2] = {2, 3};
    viewer->JoinTheseLiveCharts(ab, 2);
    viewer->JoinTheseLiveCharts(cd, 2);
    EXPECT_EQ(viewer->AreThesePArtOfTheSameGroup(Id(0), Id(1)), 1);
    EXPECT_EQ(viewer->AreThesePArtOfTheSameGroup(Id(1), Id(0)), 1);
    EXPECT_EQ(viewer->AreThesePArtOfTheSameGroup(Id(0), Id(2)), 0);
    EXPECT_EQ(viewer->AreThesePArtOfTheSameGroup(Id(2), Id(0)), 0);
    // A grouped chart does not count as being in the same group as itself.
    EXPECT_EQ(viewer->AreThesePArtOfTheSameGroup(Id(0), Id(0)), 0);
    EXPECT_EQ(viewer->GetIndexForChartWithThisUniqueID(Id(3)), 3);
    // No chart here has the ID 0. Not found is -1, which must not be used as a position.
    EXPECT_EQ(viewer->GetIndexForChartWithThisUniqueID(0), -1);
}

TEST_F(ChartGroupsTest, LeavingAGroupKeepsTheRestAndDropsAGroupOfOne)
{
    Charts({24, 24, 24, 24, 24});
    long abc[3] = {0, 1, 2}, de[2] = {3, 4};
    viewer->JoinTheseLiveCharts(abc, 3);
    viewer->JoinTheseLiveCharts(de, 2);
    // Three members become two, which is still a group.
    viewer->RemoveThisLiveChartfromAnyGroup(Id(0));
    EXPECT_EQ(GroupCount(), 2);
    EXPECT_EQ(viewer->AreThesePArtOfTheSameGroup(Id(1), Id(2)), 1);
    // Chart 4 would be left alone, so the whole group goes and chart 4 is free again.
    viewer->RemoveThisLiveChartfromAnyGroup(Id(3));
    EXPECT_EQ(GroupCount(), 1);
    EXPECT_EQ(viewer->IsThisLiveChartPartOfAGroup(Id(4)), 0);
    viewer->RemoveThisLiveChartfromAnyGroup(Id(0));   // in no group
    EXPECT_EQ(GroupCount(), 1);
}

TEST_F(ChartGroupsTest, TheThematicMasterIsChosenByMapKind)
{
    // The expected answer of the join, and the position of the master, or -1 where no group is
    // made.
    struct Case {
        std::initializer_list<int> types;
        int joins;
        long master;
    };
    // The map kind with the higher priority becomes master: 95 beats 103 in the first case and 103
    // beats 96 in the fifth, so both give position 0. Two maps of type 95 are refused, as is a set
    // without a map.
    const Case cases[] = {
        {{95, 103, 24}, 1, 0}, {{95, 95, 24}, 0, -1}, {{24, 96, 24}, 1, 1},
        {{24, 24, 24}, 0, -1}, {{103, 96, 14}, 1, 0}, {{24, 40, 95}, 0, -1},   // a survival chart cannot join
    };
    for (const Case& c : cases) {
        // The test framework sets the fixture up once per test, so each case tears down the page
        // before it and makes a new one. The last page is left to the framework's own TearDown.
        TearDown();
        SetUp();
        Charts(c.types);
        long all[3] = {0, 1, 2};
        // Asking changes nothing.
        EXPECT_EQ(viewer->TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(all, 3, 0,
                                                                                     static_cast<ContextIndicator>(1)),
                  c.joins);
        EXPECT_EQ(GroupCount(), 0);
        EXPECT_EQ(viewer->TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(all, 3, 1,
                                                                                     static_cast<ContextIndicator>(1)),
                  c.joins);
        if (!c.joins) {
            EXPECT_EQ(GroupCount(), 0);
            continue;
        }
        for (long k = 0; k < 3; ++k) {
            EXPECT_EQ(viewer->IsThisChartAThematicMaster(k), k == c.master ? 1 : 0);
            // The live values of the active chart are in viewer->chart, and its stored record may
            // be behind; the other charts are read from the list.
            const int axes = k == viewer->pages.activeChart ? viewer->chart.axes2DDrawn
                                                            : viewer->GetPointerToLiveCharsDataBlocktNo(k)->axes2DDrawn;
            // Only the master keeps its 2D axes. With types 24, 96, 24 chart 1 ends with 1 and
            // charts 0 and 2 with 0.
            EXPECT_EQ(axes, k == c.master ? 1 : 0) << k;
            EXPECT_EQ(viewer->IsThisLiveChartPartOfAThematicGroup(k), 1);
        }
    }
}

TEST_F(ChartGroupsTest, DissolvingKeepsTheMasterFlagAndTheSwitchedOffAxes)
{
    Charts({95, 24});
    long both[2] = {0, 1};
    viewer->TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(both, 2, 1, static_cast<ContextIndicator>(1));
    // Unjoining removes the group but does not roll back what the join wrote into the charts.
    viewer->UnJoinTheseLiveCharts(both, 2);
    EXPECT_EQ(GroupCount(), 0);
    EXPECT_EQ(viewer->IsThisChartAThematicMaster(0), 1);
    EXPECT_EQ(viewer->chart.axes2DDrawn, 0);   // chart 1, loaded
    // A plain join of the same charts is thematic again, with the same master.
    viewer->JoinTheseLiveCharts(both, 2);
    int inGroup = 0;
    // Both start at -1, so the zeros checked below must have been written by the call.
    long position = -1, master = -1;
    EXPECT_EQ(viewer->IsThisLiveChartPartOfAThematicGroup(Id(1), &inGroup, &position, &master), 1);
    // The master is a chart's position on the page, while position is the group's place in the
    // group list. Both are 0 here because chart 0 is master of the only group.
    EXPECT_EQ(master, 0);
    EXPECT_EQ(position, 0);
}

TEST_F(ChartGroupsTest, TheExtremalsStackHasAnEntryPerGroupFilledOncePerPass)
{
    Charts({24, 24, 95, 24});
    long plain[2] = {0, 1}, thematic[2] = {2, 3};
    viewer->JoinTheseLiveCharts(plain, 2);
    EXPECT_EQ(viewer->GetNumberOfThematicGroups(), 0);   // no master on the page
    EXPECT_EQ(viewer->CreateDFPRectStackForThematicGroupsIfAny(), nullptr);
    viewer->TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(thematic, 2, 1,
                                                                       static_cast<ContextIndicator>(1));
    // Once one group has a master, the plain group is counted too: 1 + 1 = 2. The group's place in
    // the list can therefore serve as its index in the stack.
    EXPECT_EQ(viewer->GetNumberOfThematicGroups(), 2);
    viewer->editing.thematicExtremals = viewer->CreateDFPRectStackForThematicGroupsIfAny();
    ASSERT_NE(viewer->editing.thematicExtremals, nullptr);
    EXPECT_EQ(viewer->editing.thematicExtremals->Howmany(), 2);
    // Position starts at the valid value 0, so the -1 below shows that the call resets it for a
    // chart without a thematic group.
    long position = 0, master = 0;
    ThematicPaneTransFormAndDFPRect* entry = nullptr;
    // Chart 0 is grouped, but its group has no master, so it gets no entry.
    EXPECT_EQ(viewer->IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated(0, &position, &master, &entry), 0);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(viewer->IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated(3, &position, &master, &entry), 1);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(master, 2);
    ASSERT_EQ(entry, viewer->editing.thematicExtremals->GetItem(1));
    // Once the map has filled the entry, later members of the pass reuse it.
    entry->xMin = 0, entry->xMax = 10, entry->yMin = 0, entry->yMax = 5;
    // This time the master itself is asked about. A new calculation would replace the 10 set by
    // hand.
    EXPECT_EQ(viewer->IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated(2, &position, &master, &entry), 1);
    EXPECT_EQ(entry->xMax, 10);
    // The pass ends with the active chart loaded again.
    viewer->ShuffleBackActiveLiveChartFromChartList();
    // The stack handed out belongs to the caller. Clearing the pointer keeps later code from
    // reaching the freed stack.
    delete viewer->editing.thematicExtremals;
    viewer->editing.thematicExtremals = nullptr;
}

TEST_F(ChartGroupsTest, ThematicQuestionsAndBordersByChartType)
{
    for (int type : {95, 96, 103}) EXPECT_EQ(ViewerInteraction::CanThisBeAThematicMaster(type), 1);
    EXPECT_EQ(ViewerInteraction::CanThisBeAThematicMaster(24), 0);
    // The order 100, 50, 10 settles which map leads a mixed group, and 0 goes with a type that
    // cannot be master.
    EXPECT_EQ(ViewerInteraction::GetThematicPriority(95), 100);
    EXPECT_EQ(ViewerInteraction::GetThematicPriority(103), 50);
    EXPECT_EQ(ViewerInteraction::GetThematicPriority(96), 10);
    EXPECT_EQ(ViewerInteraction::GetThematicPriority(24), 0);
    viewer->chart.chartType = bxThematicPolygonChart;
    viewer->chart.checkBoxCount = 5;
    // The box has the opposite sense: ticked means that borders are off.
    viewer->chart.paletteCheckBoxes[3] = 1;
    EXPECT_EQ(viewer->AreBordersOnForActiveThisChart(), 0);
    viewer->chart.paletteCheckBoxes[3] = 0;
    EXPECT_EQ(viewer->AreBordersOnForActiveThisChart(), 1);
    viewer->chart.chartType = bxThematicPolylineChart;
    // For polylines the box is at index 2. Box 3 is 0 by now, so only box 2 can switch the borders
    // off.
    viewer->chart.paletteCheckBoxes[2] = 1;
    EXPECT_EQ(viewer->AreBordersOnForActiveThisChart(), 0);
    // Box 2 is still ticked, but it has no effect on this type, and borders count as on.
    viewer->chart.chartType = bxBinaryScatterID;
    EXPECT_EQ(viewer->AreBordersOnForActiveThisChart(), 1);
}

} // namespace
