// The plot-object tree of a stratigraphic diagram: searches by identifier, moves, removals
// and the marker word.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Column = StratigraphicDiagramColumnDescription;

// The braces zero the whole record, so members is null until a test gives the column a list. The
// record comes from the heap because removing its entry frees it.
Column* NewColumn(int32_t id, int32_t kind)
{
    auto* c = new Column{};
    c->identifier = id;
    c->kind = kind;
    return c;
}

// Top level: A (1001), container "Line Graph" (1002) with members m1 (1003) and m2 (1004),
// B (1005), an empty container (1006) and a container without a list (1007).
class StratTree : public ::testing::Test {
protected:
    SearchableBxNamedObjectList* top = new SearchableBxNamedObjectList;
    void SetUp() override
    {
        // Insertion order is display order, so the top-level positions are 1001 at 0, 1002 at 1,
        // 1005 at 2, 1006 at 3 and 1007 at 4. The moves and index checks count on this.
        int ok = 0;
        top->Insert("A", NewColumn(1001, 0), &ok);
        Column* graph = NewColumn(1002, 3);
        graph->members = new SearchableBxNamedObjectList;
        graph->members->Insert("m1", NewColumn(1003, 7), &ok);
        graph->members->Insert("m2", NewColumn(1004, 7), &ok);
        top->Insert("Line Graph", graph, &ok);
        top->Insert("B", NewColumn(1005, 1), &ok);
        Column* empty = NewColumn(1006, 4);
        empty->members = new SearchableBxNamedObjectList;
        top->Insert("100% Stacked Area", empty, &ok);
        // Its members pointer stays null, while 1006 has a list with no entries; searches must
        // cope with both.
        top->Insert("100% Stacked Bar", NewColumn(1007, 5), &ok);
    }
    void TearDown() override
    {
        // Takes the first entry until none is left, so records and member lists are freed before
        // the list itself goes. The loop ends only because each identifier is found: one that
        // matched nothing would leave the count unchanged.
        while (top->Howmany() > 0)
            RemoveThisStratigraphyColumnFromTheStratList(top, static_cast<Column*>(top->GetPointerToDataAbsolutePos(0))->identifier);
        delete top;
    }
    std::vector<std::string> Names(SearchableBxNamedObjectList* list)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < list->Howmany(); ++i) names.push_back(list->GetPointerToTextAbsolutePos(i));
        return names;
    }
};

TEST_F(StratTree, SearchesFindTopLevelObjectsAndMembers)
{
    // 1004 exists only in the member list of 1002, so the search has to go down one level.
    EXPECT_EQ(GetPointerToStratPlotObjectByID(top, 1004)->kind, 7);
    EXPECT_STREQ(GetPointerToStratPlotObjectsNameByID(top, 1004), "m2");
    EXPECT_STREQ(GetPointerToStratPlotObjectsNameByID(top, 1005), "B");
    EXPECT_EQ(GetPointerToStratPlotObjectsParentByID(top, 1003)->identifier, 1002);
    // Being a container does not give 1002 a parent: it stands at top level, so the answer is
    // null.
    EXPECT_EQ(GetPointerToStratPlotObjectsParentByID(top, 1002), nullptr);
    EXPECT_EQ(GetTheMembersDaddysID(top, 1004), 1002);
    EXPECT_EQ(GetTheMembersDaddysID(top, 1005), -1);   // top level: -1, not its own identifier
    EXPECT_EQ(GetTheMembersDaddysID(top, 4711), -1);
    // B is the third top-level entry. Members are not counted, or the answer would be 4. An index
    // therefore means something only together with the object's own list.
    EXPECT_EQ(GetStratPlotObjectLocalIndexByID(top, 1005), 2);
    EXPECT_EQ(GetStratPlotObjectLocalIndexByID(top, 1004), 1);
    EXPECT_EQ(GetStratPlotObjectLocalIndexByID(top, 0), -1);
    EXPECT_EQ(GetPointerToStratPlotObjectByID(nullptr, 1001), nullptr);
    EXPECT_EQ(GetPointerToStratPlotObjectByID(top, 4711), nullptr);
    EXPECT_EQ(ChangeNameOfStratPlotObjectByID(top, 1003, "Quartz"), 1);
    EXPECT_EQ(Names(GetPointerToStratPlotObjectByID(top, 1002)->members), (std::vector<std::string>{"Quartz", "m2"}));
}

TEST_F(StratTree, MovesStayWithinOneList)
{
    EXPECT_EQ(CanIMoveFirstObjectBehindSecond(top, 1001, 1003), 0);   // top level and member
    EXPECT_EQ(CanIMoveFirstObjectBehindSecond(top, 1001, 1001), 0);
    EXPECT_EQ(CanIMoveFirstObjectBehindSecond(top, 1003, 1004), 1);
    EXPECT_EQ(MoveFirstObjectBehindSecond(top, 1001, 1003), 0);

    // The last behind the first: second place.
    ASSERT_EQ(MoveFirstObjectBehindSecond(top, 1007, 1001), 1);
    // 1007 goes from position 4 to 1, and the three entries that stood between move down one place
    // each.
    EXPECT_EQ(Names(top), (std::vector<std::string>{"A", "100% Stacked Bar", "Line Graph", "B", "100% Stacked Area"}));
    // The first behind the second: swapped.
    ASSERT_EQ(MoveFirstObjectBehindSecond(top, 1001, 1007), 1);
    // Taking A out of position 0 shifts 1007 from 1 to 0, so the place after it is 1. A target
    // worked out before that shift would be one too far.
    EXPECT_EQ(Names(top), (std::vector<std::string>{"100% Stacked Bar", "A", "Line Graph", "B", "100% Stacked Area"}));
    // Behind the entry just before it: nothing changes.
    ASSERT_EQ(MoveFirstObjectBehindSecond(top, 1002, 1001), 1);
    // 1002 already follows 1001, yet the call answers 1: success means the order holds, not that
    // something moved.
    EXPECT_EQ(Names(top), (std::vector<std::string>{"100% Stacked Bar", "A", "Line Graph", "B", "100% Stacked Area"}));
    // Members move among themselves, keeping their records.
    ASSERT_EQ(MoveFirstObjectBehindSecond(top, 1003, 1004), 1);
    EXPECT_EQ(Names(GetPointerToStratPlotObjectByID(top, 1002)->members), (std::vector<std::string>{"m2", "m1"}));
    // The position went from 0 to 1 while identifier and container stayed, so identifiers remain
    // good across a move and stored positions do not.
    EXPECT_EQ(GetStratPlotObjectLocalIndexByID(top, 1003), 1);
    EXPECT_EQ(GetTheMembersDaddysID(top, 1003), 1002);
}

TEST_F(StratTree, EmptyContainersAndContainersWithoutAListBehaveAlike)
{
    for (int32_t id : {1006, 1007}) {
        EXPECT_EQ(GetTheMembersDaddysID(top, id), -1);
        EXPECT_NE(GetPointerToStratPlotObjectByID(top, id), nullptr);
        EXPECT_EQ(GetPointerToStratPlotObjectsParentByID(top, id), nullptr);
    }
}

TEST_F(StratTree, RemovingAContainerTakesItsMembersAndTheLastMemberLeavesItEmpty)
{
    RemoveThisStratigraphyColumnFromTheStratList(top, 1003);
    RemoveThisStratigraphyColumnFromTheStratList(top, 1004);
    Column* graph = GetPointerToStratPlotObjectByID(top, 1002);
    ASSERT_TRUE(graph && graph->members);
    // The container keeps its list when the last member goes: it has no entries but is not null.
    EXPECT_EQ(graph->members->Howmany(), 0);
    EXPECT_EQ(top->Howmany(), 5);
    RemoveThisStratigraphyColumnFromTheStratList(top, 1002);
    EXPECT_EQ(top->Howmany(), 4);
    EXPECT_EQ(GetPointerToStratPlotObjectByID(top, 1002), nullptr);
    RemoveThisStratigraphyColumnFromTheStratList(top, 4711);   // unknown: nothing
    EXPECT_EQ(top->Howmany(), 4);
}

TEST(StratMarkerWord, OnBitAndSizeAreKeptApart)
{
    // 99 is 64 + 32 + 3. Setting size -10 clears the size bits, drops the 64 and keeps the 32;
    // turning the marker off then leaves 0.
    int32_t word = 99;
    SetStratColumnMarkerSize(-10, &word);
    SetStratColumnMarkerOn(0, &word);
    EXPECT_EQ(word, 0);
    SetStratColumnMarkerOn(1, &word);
    SetStratColumnMarkerSize(10, &word);
    // Size 10 is stored as 10 + 10 = 20, and the on bit adds 32.
    EXPECT_EQ(word, 52);
    EXPECT_EQ(IsStratColumnMarkerOn(word), 1);
    EXPECT_EQ(GetStratColumnMarkerSize(word), 10);
    SetStratColumnMarkerSize(3, &word);   // keeps the on bit
    // Size 3 is stored as 13, and 13 + 32 = 45.
    EXPECT_EQ(word, 45);
    SetStratColumnMarkerOn(0, &word);     // keeps the size
    EXPECT_EQ(GetStratColumnMarkerSize(word), 3);
    EXPECT_EQ(IsStratColumnMarkerOn(word), 0);
    // Unlimited, 25 + 10 = 35 would set bit 5 and switch the marker on; held to 10 it is stored as
    // 20.
    SetStratColumnMarkerSize(25, &word);  // held to 10: the on bit stays off
    EXPECT_EQ(word, 20);
    EXPECT_EQ(IsStratColumnMarkerOn(word), 0);
}

}  // namespace
