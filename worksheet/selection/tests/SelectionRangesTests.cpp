// The range lists of the row and column selections: removal, clean-up, inversion, the
// nearest end, and counts and sorted lists that name each row or column once.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/collections/PointerList.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

namespace {

using namespace tablewindowtest;

// Starts from a null list, which the first append has to create, and keeps the ranges in the order
// given, without sorting or merging. No ranges give a null list. The caller disposes of the
// result.
VoidPointerStack* Make(const Ranges& ranges)
{
    VoidPointerStack* list = nullptr;
    for (auto [first, last] : ranges) EXPECT_EQ(AppendSelectionRange(list, first, last), 1);
    return list;
}

struct ListCase {
    const char* name;
    Ranges before;
    Ranges after;
};

TEST(SelectionRanges, RemovingAValueSplitsOrShortensEveryRangeHoldingIt)
{
    struct Case {
        Ranges before;
        int32_t x;
        Ranges after;
    };
    // A range split in two keeps its lower part in place, and the upper part goes to the end of
    // the list. Removing 5 from 1..6, 4..8, 10..12 leaves 1..4, 4..4, 10..12 and then the tails
    // 6..6 and 6..8, so the order is no longer ascending.
    const Case cases[] = {
        {{{2, 9}}, 5, {{2, 4}, {6, 9}}},
        {{{2, 9}}, 2, {{3, 9}}},
        {{{2, 9}}, 9, {{2, 8}}},
        {{{4, 4}}, 4, {}},                              // the only range goes, and the list
        {{{1, 6}, {4, 8}, {10, 12}}, 5, {{1, 4}, {4, 4}, {10, 12}, {6, 6}, {6, 8}}},
        {{{3, 3}, {7, 9}}, 3, {{7, 9}}},
    };
    for (const Case& c : cases) {
        VoidPointerStack* list = Make(c.before);
        EXPECT_EQ(RemoveFromSelectionRanges(list, c.x), 1);
        EXPECT_EQ(ReadRanges(list), c.after) << "removing " << c.x;
        // The list pointer itself must become null, since a null list is how the window tells that
        // nothing is selected.
        if (c.after.empty()) {
            EXPECT_EQ(list, nullptr);
        }
        DisposeSelectionRangeList(list);
    }
}

TEST(SelectionRanges, CleanUpMergesOnlyTouchingNeighboursInListOrder)
{
    // Two neighbours merge when the second starts one past the end of the first. In the chain 1..1
    // takes in 2..2, and the grown 1..2 then takes in 3..5. With 4..6 before 1..3 the second
    // starts at 1 and not at 7, so both stay.
    const ListCase cases[] = {
        {"in order", {{1, 3}, {4, 6}}, {{1, 6}}},
        {"out of order", {{4, 6}, {1, 3}}, {{4, 6}, {1, 3}}},
        {"a chain", {{1, 1}, {2, 2}, {3, 5}, {9, 9}}, {{1, 5}, {9, 9}}},
        {"overlapping stay", {{1, 5}, {3, 8}}, {{1, 5}, {3, 8}}},
    };
    for (const ListCase& c : cases) {
        VoidPointerStack* list = Make(c.before);
        MergeTouchingSelectionRanges(list);
        EXPECT_EQ(ReadRanges(list), c.after) << c.name;
        DisposeSelectionRangeList(list);
    }
}

TEST(SelectionRanges, InversionGivesTheUnselectedRunsInOrder)
{
    // The bounds are 0 and 5. In the overlapping case the ranges together cover 1 to 5, so 0 alone
    // is left, whatever their order.
    const ListCase cases[] = {
        {"middle", {{2, 3}}, {{0, 1}, {4, 5}}},
        {"top", {{0, 4}}, {{5, 5}}},
        {"inner", {{1, 2}}, {{0, 0}, {3, 5}}},
        {"overlapping, out of order", {{4, 5}, {1, 2}, {2, 3}}, {{0, 0}}},
        {"everything", {{0, 5}}, {}},
    };
    for (const ListCase& c : cases) {
        VoidPointerStack* list = Make(c.before);
        EXPECT_EQ(InvertSelectionRanges(list, 0, 5), 1);
        EXPECT_EQ(ReadRanges(list), c.after) << c.name;
        DisposeSelectionRangeList(list);
    }
    // No list counts as nothing selected, so the inversion has to create a list holding the whole
    // of 1..4.
    VoidPointerStack* none = nullptr;
    EXPECT_EQ(InvertSelectionRanges(none, 1, 4), 1);
    EXPECT_EQ(ReadRanges(none), (Ranges{{1, 4}}));
    DisposeSelectionRangeList(none);
}

TEST(SelectionRanges, OverlappingRangesAreCountedAndListedOnce)
{
    struct Case {
        Ranges ranges;
        std::vector<long> sorted;
    };
    // Adding up the lengths would count shared values twice: 2..5, 4..6 and 5..5 have 4 + 3 + 1 =
    // 8 entries but hold five different values.
    const Case cases[] = {
        {{{7, 8}, {2, 3}}, {2, 3, 7, 8}},
        {{{2, 5}, {4, 6}, {5, 5}}, {2, 3, 4, 5, 6}},
        {{{9, 9}, {1, 2}, {1, 2}, {8, 10}}, {1, 2, 8, 9, 10}},
        {{{5, 3}, {4, 4}}, {4}},   // a reversed range holds nothing
    };
    for (const Case& c : cases) {
        VoidPointerStack* list = Make(c.ranges);
        // Starts at -1 so that a count the function failed to write would show.
        long count = -1;
        long* sorted = CreateSortedListOfSelectionRanges(list, &count);
        ASSERT_NE(sorted, nullptr);
        EXPECT_EQ(std::vector<long>(sorted, sorted + count), c.sorted);
        EXPECT_EQ(CountSelectedInRanges(list), static_cast<int64_t>(c.sorted.size()));
        EXPECT_EQ(ReadRanges(list), c.ranges) << "the stored ranges keep their order";
        // The sorted list is a new array belonging to the caller; the range list is disposed of
        // separately.
        delete[] sorted;
        DisposeSelectionRangeList(list);
    }
    long count = -1;
    // A null list gives a null result and a count of 0, so callers must be ready for null before
    // reading the array.
    EXPECT_EQ(CreateSortedListOfSelectionRanges(nullptr, &count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST(SelectionRanges, ExtremeValuesNeitherOverflowNorAllocateTheWorld)
{
    VoidPointerStack* list = Make({{INT32_MAX - 1, INT32_MAX}, {INT32_MIN, INT32_MIN}});
    EXPECT_EQ(CountSelectedInRanges(list), 3);
    // At the two ends of the 32-bit range a split must not work out x + 1 or x - 1 without care: a
    // tail after INT32_MAX or a head before INT32_MIN would wrap round into a huge range.
    EXPECT_EQ(RemoveFromSelectionRanges(list, INT32_MAX), 1);
    EXPECT_EQ(RemoveFromSelectionRanges(list, INT32_MIN), 1);
    EXPECT_EQ(ReadRanges(list), (Ranges{{INT32_MAX - 1, INT32_MAX - 1}}));
    DisposeSelectionRangeList(list);

    list = Make({{0, INT32_MAX}, {-5, -1}});
    long count = -1;
    // Here null does not mean an empty selection. The list is refused because of its size, while
    // the count below still works.
    EXPECT_EQ(CreateSortedListOfSelectionRanges(list, &count), nullptr) << "more values than a list can hold";
    EXPECT_EQ(count, 0);
    // 0..INT32_MAX holds INT32_MAX + 1 values and -5..-1 holds 5 more. The sum needs 64 bits.
    EXPECT_EQ(CountSelectedInRanges(list), int64_t{INT32_MAX} + 6);
    DisposeSelectionRangeList(list);
}

TEST(SelectionRanges, QueriesOverTheRanges)
{
    VoidPointerStack* list = Make({{10, 12}, {3, 4}, {20, 20}});
    EXPECT_TRUE(SelectionRangesHold(list, 4));
    EXPECT_FALSE(SelectionRangesHold(list, 5));
    EXPECT_EQ(SmallestSelectionRangeFirst(list), 3);
    EXPECT_EQ(LargestSelectionRangeLast(list), 20);
    // The range ending at 12 is skipped; 4 and 20 both lie 8 away, and the one met first
    // in list order wins the tie.
    EXPECT_EQ(NearestSelectionRangeEnd(list, 12), 4);
    // 10 lies two away and 4 lies four away.
    EXPECT_EQ(NearestSelectionRangeEnd(list, 8), 10);
    EXPECT_EQ(NearestSelectionRangeEnd(nullptr, 8), -1);
    // The range 3..4 also holds 4, which is enough.
    EXPECT_TRUE(SelectionRangesHoldOtherThan(list, 3));
    DisposeSelectionRangeList(list);

    list = Make({{6, 6}, {6, 6}});
    EXPECT_FALSE(SelectionRangesHoldOtherThan(list, 6));
    EXPECT_TRUE(SelectionRangesHoldOtherThan(list, 5));
    // Both ranges end at the value asked about and are skipped, so none is left to answer with.
    EXPECT_EQ(NearestSelectionRangeEnd(list, 6), -1);
    DisposeSelectionRangeList(list);
    EXPECT_EQ(SmallestSelectionRangeFirst(nullptr), -1);
    EXPECT_EQ(LargestSelectionRangeLast(nullptr), -1);
}

TEST(SelectionRanges, AnEmptyListIsLoggedAndDroppedByTheCleanUp)
{
    auto* list = new VoidPointerStack;
    MergeTouchingSelectionRanges(list);
    // The caller's pointer is set to null, so an emptied list and no list look the same to later
    // checks.
    EXPECT_EQ(list, nullptr);
}

} // namespace
